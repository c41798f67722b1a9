// empire_standins.cpp: stand-ins for planets, economy and research functions that
// other modules call before their real code exists. Each does the least its callers need.
#include "empire/model/empire_services.h"
#include "gui/model/richtext.h"

#include <algorithm>
#include <iterator>

#include "game/model/planet_rules.h"
#include "game/model/records.h"
#include "game/model/rules.h"
#include "gui/model/richtext.h"

/** Stand-in: no economy policies yet. */
void economyPoliciesTurn() {}
/** Stand-in: no income and no expenses yet. */
int32_t economyTurnBalance() { return 0; }
/** Stand-in: no bureaucracy upkeep until the economy exists. */
int32_t economyBureaucracyCost() { return 0; }
/** Stand-in: no F.E.D. yet. */
void economyFedDividendsTurn() {}
/** Stand-in: no rebellion yet. */
void rebellionSetReadinessMax() {}
/** Stand-in: no rebellion yet. */
void rebellionAddPower(int32_t /*power*/) {}
/** Stand-in: projects do not advance yet. */
void projectsTurn() {}
/** Stand-in: projects 1..3 (available at the start) become available when locked. */
void projectSyncUnlocked()
{
    for (int32_t id = 1; id <= 3; ++id)
        if (game.projectState[id] == PROJECTSTATE_LOCKED) game.projectState[id] = PROJECTSTATE_AVAILABLE;
}
/** Stand-in: no rebellion yet. */
void rebellionPreparationTurn() {}
/** Stand-in: no rebellion yet. */
void rebellionTurn() {}
/** Stand-in: no rebellion yet. */
void rebellionCrushed() {}

/** Stand-in: habitability is the planet type's base habitability. */
void planetComputeHabitability(CPlanet& planet) { planet.habitability = planetTypeRow(planet.type).baseHabitability; }
/** Stand-in: development grows with the mean infrastructure level (0.1 at least). */
void planetComputeDevelopmentLevel(CPlanet& planet)
{
    int32_t sum = 0;
    for (int32_t s = 0; s < 10; ++s) sum += planet.infrastructure[s];
    planet.developmentLevel = std::max(0.1f, static_cast<float>(sum) / 1000.0f);
}
/** Stand-in: a flat 10 points per turn. */
float planetComputeInfrastructurePoints(const CPlanet& /*planet*/) { return 10.0f; }
/** Stand-in: no robots perk yet, so no robots. */
int32_t planetRobotsPerCityMax(const CPlanet& /*planet*/) { return 0; }
/** Stand-in: governors give no bonus yet. */
int32_t planetGovernorOutputBonus(const CPlanet& /*planet*/) { return 0; }
/** Stand-in: governors give no bonus yet. */
int32_t planetGovernorLoyaltyBonus(const CPlanet& /*planet*/) { return 0; }
/** Stand-in: no governor infrastructure bonus yet. */
int32_t planetGovernorInfrastructureBonus(const CPlanet& /*planet*/) { return 0; }

/** Stand-in: no planet markers yet. */
void planetDefineMarkers() {}

// [SECTION] Names shown on the star map
/** Stand-in: no sectors yet; every planet lies in sector 0. */
int32_t planetGetSector(int32_t /*planet*/) { return 0; }
/** Stand-in: one name for the one sector there is. */
std::string planetGetSectorName(int32_t /*sector*/) { return "Core"; }
/** Stand-in: the names of the planet-type table. */
std::string planetGetPlanetTypeName(int32_t type)
{
    static const char* const names[] = {"???",    "Terran", "Steppe", "Jungle", "Swamp",  "Desert",
                                        "Lava",   "Tundra", "Ice",    "Barren", "Toxic",  "Mega City"};
    if (type >= 1 && type <= 11) return names[type];
    if (type == PLANETTYPE_BLACKHOLE) return "Black Hole";
    if (type == PLANETTYPE_PULSAR) return "Pulsar";
    return names[0];
}

/** Stand-in: no developer planet inspector yet, so no planet is marked. */
bool planetDeveloperMarker(int32_t /*planet*/) { return false; }

// [SECTION] What the audience effects change

/** Stand-in: the rebels' readiness or, during a rebellion, their power (no turn's events
 *  counter yet). */
void rebellionAddEventPoints(int32_t points)
{
    int32_t& target = game.rebellionActive ? game.rebelPower : game.rebellionReadiness;
    target = truncateToInt32(static_cast<double>(target) + points);
}

// [SECTION] Effect texts

/** Stand-in: the effect texts are not written yet; a neutral line names the effect. */
void tooltipAutoAudienceEffectBulleted(bool flag, int32_t /*zero*/, CRichText& rt, int32_t effect, int32_t a,
                                       int32_t /*b*/, int32_t /*c*/, int32_t /*d*/)
{
    if (effect == 0) return;
    if (flag || rt.hasContent) richTextNewLine(rt);
    richTextPrintf(rt, " * Audience effect %d (%d)", effect, a);
}
/** Stand-in: a neutral line names the group and the action. */
void tooltipAutoOfficialsSystemEffect(bool newLine, int32_t /*index*/, CRichText& rt, int32_t action,
                                      int32_t actionValue, int32_t who, int32_t /*whoValue*/, int32_t, int32_t,
                                      int32_t, int32_t, int32_t, int32_t, int32_t, int32_t)
{
    if (newLine || rt.hasContent) richTextNewLine(rt);
    richTextPrintf(rt, " * Officials %d: action %d (%d)", who, action, actionValue);
}
