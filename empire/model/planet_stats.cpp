// planet_stats.cpp: the planet rules of the turn that other subsystems call too: the
// cities-output bonus of every planet, a planet's loyalty and rebel support, and the
// annexation of a planet to the core worlds.
#include <algorithm>

#include "court/model/court_services.h"
#include "empire/model/empire_services.h"
#include "empire/model/planet_actions.h"
#include "game/model/planet_rules.h"
#include "game/model/rules.h"

// [SECTION] Happiness's terms

/** See empire_services.h. */
int32_t planetHappinessLoyalty(int32_t happiness)
{
    const float v = static_cast<float>(int64_t{happiness} - HAPPINESS_NEUTRAL) * HAPPINESS_LOYALTY_FACTOR;
    return truncateToInt32(std::min(v, static_cast<float>(HAPPINESS_LOYALTY_MAX)));
}

/** See empire_services.h. */
int32_t planetHappinessCitiesOutput(int32_t happiness)
{
    return truncateToInt32(static_cast<float>(int64_t{happiness} - HAPPINESS_NEUTRAL) * HAPPINESS_OUTPUT_FACTOR);
}

// [SECTION] Cities-output bonus

/** The cities-output bonus of every planet: 100 by default, a sum of terms on Empire planets. */
void endTurnPlanetStats()
{
    const int32_t happinessTerm = planetHappinessCitiesOutput(game.happiness);
    for (int32_t i = 1; i <= lastPlanet; ++i) {
        CPlanet& p = planets[i];
        p.citiesOutputBonus = 100;
        if (p.systemKind != SYSTEMKIND_NORMAL || p.owner != OWNER_EMPIRE) continue;
        int32_t* t = p.citiesOutputTerms;
        t[CITYTERM_HABITABILITY] = (p.habitability - 9) * 5;
        t[CITYTERM_CORE] = p.coreWorld ? 25 : 0;
        t[CITYTERM_COLONY] = p.coreWorld ? 0 : -50;
        t[CITYTERM_MEGALOPOLIS] = p.megalopolis ? 100 : 0;
        t[CITYTERM_NON_CORE_NEIGHBOURS] = 0;
        t[CITYTERM_MEGALOPOLIS_NEIGHBOUR] = 0;
        bool megaNeighbour = false;
        for (int32_t l = 0; l < p.laneCount && l < 8; ++l) {
            const int32_t q = p.lanes[l];
            if (q <= 0 || q >= PLANET_HARD_NUM) continue;
            if (p.coreWorld && !planets[q].coreWorld) t[CITYTERM_NON_CORE_NEIGHBOURS] -= 20;
            if (planets[q].megalopolis) megaNeighbour = true;
        }
        if (!p.megalopolis && megaNeighbour) t[CITYTERM_MEGALOPOLIS_NEIGHBOUR] = 25;
        t[CITYTERM_LABOUR] = planetLabourBonus(p);
        t[CITYTERM_COMM_RANGE] = (3 - p.commBand) * 5;
        t[CITYTERM_REBELS] = p.rebelHeld ? -100 : 0;
        t[CITYTERM_HAPPINESS] = happinessTerm;
        t[CITYTERM_CAPITAL] = (i == game.capitalPlanet) ? 100 : 0;
        int32_t sum = 0;
        for (int32_t k = 0; k < CITYTERM_COUNT; ++k) sum += t[k];
        sum = addSat(sum, planetGovernorOutputBonus(p));
        p.citiesOutputBonus = std::max(sum, -90);
    }
}

// [SECTION] Loyalty and annexation

/** Loyalty, rebel support and governor value of an Empire planet. */
void planetComputeLoyalty(int32_t planet)
{
    if (planet < 0 || planet >= PLANET_HARD_NUM) return;
    CPlanet& p = planets[planet];
    const int32_t gov = p.governor;
    planetGeometry[planet].governorValue = gov != 0 ? personnelGetCharisma(gov) : 1;
    if (p.owner != OWNER_EMPIRE) return;
    // No floor: a starving, overtaxed or decadent Empire has planets below 0, and their
    // dissidents (100 - loyalty) feed the rebel support beyond 100.
    const int32_t loyalty = planetLoyaltyTerms(planet).total;
    p.loyalty = loyalty;
    int32_t u = game.EMPIREPERK[EMPIREPERK_SUPPRESSION] ? 30 : PLANET_SUPPRESSION_BASE;
    if (game.EMPIREPERK[EMPIREPERK_SATELLITE_SUPPRESSION]) u += 5 * p.satelliteLevel;
    if (game.projectState[PROJECT_LAW_ENFORCEMENT] == PROJECTSTATE_COMPLETED) u += 10;
    const float dissidents = static_cast<float>(int64_t{100} - loyalty);
    p.rebelSupport = std::max(0, truncateToInt32((100 - u) / 100.0f * dissidents));
}

/** Makes a planet a core world; the houses share the fiefs again. */
void planetAnnex(int32_t planet)
{
    if (!planetIdValid(planet)) return;
    ++game.coreWorlds;
    planets[planet].coreWorld = 1;
    planets[planet].fiefHouse = 0;
    houseDistributeFiefs();
    houseUpdateAll();
    planetComputeRating(planet);
    endTurnPlanetStats();
}
