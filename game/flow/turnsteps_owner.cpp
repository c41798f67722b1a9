// turnsteps_owner.cpp: the owner-level and map-level turn steps: happiness, recon,
// governors, planetary troops and installations, quadrants and planet counts.
#include <algorithm>
#include <cmath>

#include "court/model/court_services.h"
#include "empire/model/empire_services.h"
#include "engine/core/log.h"
#include "game/flow/turnsteps.h"
#include "game/model/bonus_tables.h"
#include "game/model/galaxy.h"
#include "game/model/rules.h"
#include "gui/model/util.h"
#include "military/model/military_services.h"

// [SECTION] Happiness

/** Recomputes the base, decadence, consumer-goods and luxuries sources and sums the nine. */
void stabilityCompute()
{
    int32_t* s = game.happinessSources;
    s[0] = (14 - game.difficulty) * 5;
    s[1] = -(std::min(game.turn, 500) / 10);
    s[3] = 0;
    int32_t luxuries = 0;
    for (int32_t id = 1; id < RARERESOURCE_COUNT; ++id) {
        if (rareResources[id].kind != RARERESOURCEKIND_FOOD) continue;
        luxuries += rareResourceBonusValue(RAREBONUS_LUXURY, owners[OWNER_EMPIRE].rareResourceSources[id]);
    }
    s[4] = luxuries;
    // Sources 6540..6576: base, decadence, food, consumer goods, luxuries, taxes,
    // (6564 unused), courtiers, governors, other.
    int64_t sum = 0;
    for (int32_t k : {0, 1, 2, 3, 4, 5, 7, 8, 9}) sum += s[k];
    game.happiness = clampToInt32(sum);
}

// [SECTION] Recon and governors

/** Recon flags: owned planets of recon-sharing owners and their explored neighbours. */
void planetsUpdateReachable()
{
    for (int32_t i = 1; i <= lastPlanet; ++i) planets[i].recon = 0;
    for (int32_t i = 1; i <= lastPlanet; ++i) {
        CPlanet& p = planets[i];
        if (p.systemKind != SYSTEMKIND_NORMAL) continue;
        const int32_t o = p.owner;
        if (!ownerIdValid(o)) continue;
        const COwner& ow = owners[o];
        if (ow.infiltrationPerks[INFILTRATIONPERK_SATELLITES] != 0) p.recon = 1;
        if (o == OWNER_EMPIRE || o == OWNER_REBELS || ow.treaty[TREATY_RECON] != 0) {
            p.recon = 1;
            for (int32_t l = 0; l < p.laneCount && l < 8; ++l) {
                const int32_t q = p.lanes[l];
                if (q > 0 && q < PLANET_HARD_NUM && planets[q].explored) planets[q].recon = 1;
            }
        }
    }
}

/** Every Empire planet that is no other race's protectorate and has no governor gets one. */
void governorsEnsureAssigned()
{
    for (int32_t i = 1; i <= lastPlanet; ++i) {
        const CPlanet& p = planets[i];
        if (p.systemKind != SYSTEMKIND_NORMAL || p.owner != OWNER_EMPIRE) continue;
        if (p.protectorateRace != 0 && p.protectorateRace != 1) continue;
        if (personnelGovernorOfPlanet(i) != 0) continue;
        personnelCreateGovernor(i);
    }
}

// [SECTION] Troops and installations

/** Ground troops and defensive installations grow on planets held by their owner. */
void endTurnPlanetOwners()
{
    const int32_t v = game.armyReinforcementSpeed;
    for (int32_t i = 1; i <= lastPlanet; ++i) {
        CPlanet& p = planets[i];
        const int32_t o = p.owner;
        if (p.systemKind != SYSTEMKIND_NORMAL) continue;
        if (o == 0 || o != p.shownOwner || p.heavyRadiationTurns != 0) continue;
        if (!ownerIdValid(o)) continue;
        int32_t& T = planetOwners[i][o].groundForces;
        const int32_t M = p.maxTroops;
        const bool fortress = planetConstructionStands(p, CONSTRUCTION_FORTRESS);
        int64_t inc;
        if (o == OWNER_EMPIRE) {
            inc = 3LL * v;
            if (T < M / 2) inc *= 2;
            if (fortress) inc *= 5;
        } else {
            inc = (T < M / 2) ? 12 : 6;
            if (p.alienFortress) inc *= 5;
            if (M >= 200) inc *= 3;
        }
        T = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(T) + inc, M));
        int64_t inst;
        if (o == OWNER_EMPIRE) inst = fortress ? 3LL * v : v;
        else inst = p.alienFortress ? 6 : 2;
        p.defences = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(p.defences) + inst, p.maxDefences));
    }
}

// [SECTION] Quadrants

/** Distance from the centre, quadrant and sector of every planet slot; the capital has none. */
void planetsAssignQuadrants()
{
    const int32_t cx = galaxyCentreX, cy = galaxyCentreY;
    for (int32_t i = 0; i < PLANET_NUM && i < PLANET_HARD_NUM; ++i) {
        const CPlanet& p = planets[i];
        CPlanetGeometry& g = planetGeometry[i];
        const int32_t gN = getDistance(p.x, p.y, cx, cy - 1000);
        const int32_t gE = getDistance(p.x, p.y, cx + 1000, cy);
        const int32_t gS = getDistance(p.x, p.y, cx, cy + 1000);
        const int32_t gW = getDistance(p.x, p.y, cx - 1000, cy);
        g.distance = getDistance(p.x, p.y, cx, cy);
        if (gW <= gN && gW <= gE && gW <= gS) g.quadrant = 4;
        else if (gS <= gN && gS <= gE && gS <= gW) g.quadrant = 3;
        else if (gE <= gN && gE <= gS && gE <= gW) g.quadrant = 2;
        else g.quadrant = 1;
        auto side = [&](int32_t bx, int32_t by) { return lineSideTest(cx, cy, bx, by, p.x, p.y); };
        switch (g.quadrant) {
        case 1:
            g.sector = 2;
            if (side(cx + 450, cy - 1000)) g.sector = side(cx - 450, cy - 1000) ? 8 : 1;
            break;
        case 2:
            g.sector = 4;
            if (side(cx + 1000, cy + 450)) g.sector = side(cx + 1000, cy - 450) ? 2 : 3;
            break;
        case 3:
            g.sector = 6;
            if (side(cx - 450, cy + 1000)) g.sector = side(cx + 450, cy + 1000) ? 4 : 5;
            break;
        default:
            g.sector = 8;
            if (side(cx - 1000, cy - 450)) g.sector = side(cx - 1000, cy + 450) ? 6 : 7;
            break;
        }
    }
    const int32_t cap = game.capitalPlanet;
    if (cap > 0 && cap < PLANET_HARD_NUM) {
        planetGeometry[cap].quadrant = 0;
        planetGeometry[cap].sector = 0;
    }
}

/** Quadrants at new game and after a load. */
void planetsAssignQuadrantsAll() { planetsAssignQuadrants(); }

// [SECTION] Planet counts

/** Planet counts, cities and population totals of owners 1..ownerCount-1. */
void ownersPlanetStats()
{
    for (int32_t o = 1; o < ownerCount && o < OWNER_SLOTS; ++o) {
        COwner& ow = owners[o];
        ow.planetCount = ow.cityCount = ow.populationOwnRace = ow.populationOtherRaces = 0;
        ow.planetStatTotal = ow.populationRobots = 0;
    }
    for (int32_t i = 1; i <= lastPlanet; ++i) {
        CPlanet& p = planets[i];
        if (p.systemKind != SYSTEMKIND_NORMAL) continue;
        const int32_t o = p.owner;
        if (!ownerIdValid(o)) {
            logFatalError("Planet owner id (%d) out of range.\n", o);
            continue;
        }
        if (o == 0) continue;  // owner 0 keeps the counts of the end of turn's first count
        COwner& ow = owners[o];
        ++ow.planetCount;
        ow.cityCount = addSat(ow.cityCount, p.cities);
        if (p.shownOwner == 0) p.shownOwner = o;
        // Saturating sums: a loaded game's populations may lie anywhere up to the int32 range.
        const int32_t race = ownerRaceOf(o);
        ow.populationOwnRace = addSat(ow.populationOwnRace, p.population[race]);
        for (int32_t j = 1; j <= 16; ++j)
            if (j != race) ow.populationOtherRaces = addSat(ow.populationOtherRaces, p.population[j]);
        for (int32_t j = 17; j <= 19; ++j)
            if (j != race) ow.populationRobots = addSat(ow.populationRobots, p.population[j]);
    }
}
