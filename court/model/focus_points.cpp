// focus_points.cpp: the Emperor's focus points: how many an audience grants and how
// many can be stored, by the reforms and dynasty perks in force.
#include "court/model/court_services.h"
#include "game/model/records.h"

namespace {
// Focus-point constants are data of the game; the float ones are truncated when read.
const float FOCUS_POINTS_PER_AUDIENCE = 7.0f;
const float FOCUS_POINTS_MAX_STORED = 24.0f;
}  // namespace

/** Focus points granted per audience. */
int32_t focusPointsPerAudience()
{
    int32_t points = static_cast<int32_t>(FOCUS_POINTS_PER_AUDIENCE);
    if (isReform(REFORM_FOCUS_POINTS)) points += REFORM_PROTOCOL_FOCUS_PER_AUDIENCE;
    if (game.customDynasty.dynastyPerkFlags[DYNASTYPERK_FOCUS_POINT]) points += 1;
    return points;
}

/** Focus points that can be stored. */
int32_t focusPointsMaxStored()
{
    int32_t points = static_cast<int32_t>(FOCUS_POINTS_MAX_STORED);
    if (isReform(REFORM_FOCUS_POINTS)) points += REFORM_PROTOCOL_FOCUS_STORED;
    return points;
}
