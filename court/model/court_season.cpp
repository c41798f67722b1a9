// court_season.cpp: the start of a new season, which the Great Council's gathering
// begins: the seasonal counters, the houses' seasonal gifts and the relations.
#include "court/model/council.h"
#include "court/model/court_services.h"
#include "court/model/house.h"
#include "game/model/records.h"
#include "game/model/rules.h"
#include "military/model/military_services.h"

/** A new season: counters cleared, the houses' seasonal gifts reset, relations recomputed. */
void seasonStart()
{
    game.season = addSat(game.season, 1);
    game.seasonAudience = 0;
    game.seasonal5888 = 0;
    game.budgetChangesUsed = 0;
    game.seasonal1156 = 0;
    game.strategicWeaponBatches = 0;
    game.seasonal1160 = 0;
    for (int32_t h = 1; h <= 7; ++h) houseResetSeasonalGifts(h);
    diplomacyRecomputeAll();
}
