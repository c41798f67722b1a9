// military_turn.cpp: the military step of the end of turn in its order, the starbase
// ranges and tactical bonuses, the defensive priorities and the military part of a new
// game (see military_turn.h).
#include "military/model/military_turn.h"

#include <algorithm>
#include <iterator>

#include "engine/core/log.h"
#include "game/model/galaxy.h"
#include "game/model/planet_rules.h"
#include "game/model/rules.h"
#include "military/model/ai_plans.h"
#include "military/model/fleets.h"
#include "military/model/military_services.h"
#include "military/model/ships.h"
#include "military/model/space_battle.h"
#include "military/model/space_forces.h"
#include "military/model/special_factions.h"
#include "military/model/squadrons.h"

CMilitaryPlanetTurn militaryPlanetTurn[PLANET_HARD_NUM];

// [SECTION] Planets

/** The planet's sector. */
int32_t militaryPlanetSector(int32_t planet)
{
    if (planet < 0 || planet >= PLANET_HARD_NUM) return 0;
    const int32_t sector = planetGeometry[planet].sector;
    return sector >= 0 && sector < FLEET_SECTORS ? sector : 0;
}

/** Tactical bonus of a range class. */
int32_t militaryStarbaseRangeTactical(int32_t jumps)
{
    if (planetStarbaseJumpsInRange(jumps, STARBASE_FULL_RANGE_JUMPS)) return STARBASE_FULL_RANGE_TACTICAL;
    if (planetStarbaseJumpsInRange(jumps, STARBASE_EXTENDED_RANGE_JUMPS)) return STARBASE_EXTENDED_RANGE_TACTICAL;
    return STARBASE_OUTSIDE_TACTICAL;
}

/** Invasion troops bonus of a range class. */
int32_t militaryStarbaseRangeTroops(int32_t jumps)
{
    if (planetStarbaseJumpsInRange(jumps, STARBASE_FULL_RANGE_JUMPS)) return STARBASE_FULL_RANGE_TROOPS;
    if (planetStarbaseJumpsInRange(jumps, STARBASE_EXTENDED_RANGE_JUMPS)) return STARBASE_EXTENDED_RANGE_TROOPS;
    return 0;
}

/** Fleets 1..7 that operate in the sector. */
int32_t militaryFleetsInSector(int32_t sector)
{
    int32_t n = 0;
    for (int32_t f = FLEET_FIRST; f <= FLEET_LAST; ++f)
        if (militaryFleetValid(f) && militaryFleets[static_cast<size_t>(f)].operatesIn(sector)) ++n;
    return n;
}

/** Image of an owner's defensive-installations gun. */
const char* militaryGroundForcesGunIcon(int32_t owner)
{
    if (owner == OWNER_EMPIRE) return "data/images/interface/military/playergun.png";
    if (owner > 0 && owner < OWNER_SLOTS && owners[owner].civilized)
        return "data/images/interface/military/civilizedgun.png";
    return "data/images/interface/military/xenogun.png";
}

/** Image of an owner's ground army. */
const char* militaryGroundForcesArmyIcon(int32_t owner)
{
    if (owner == OWNER_EMPIRE) return "data/images/interface/military/playerarmy.png";
    if (owner > 0 && owner < OWNER_SLOTS && owners[owner].civilized)
        return "data/images/interface/military/civilizedarmy.png";
    return "data/images/interface/military/xenoarmy.png";
}

// [SECTION] Starbase ranges and defensive priorities

/** Every construction slot's built flag := its wanted flag. */
void militaryConstructionHistory()
{
    for (int32_t i = 0; i < PLANET_NUM && i < PLANET_HARD_NUM; ++i)
        for (CConstructionSlot& slot : planets[i].construction) slot.setBuilt(slot.wanted());
}

namespace {
/** The tactical terms of a planet with its starbase jumps and the fleets of its sector. */
CMilitaryTacticalTerms tacticalTerms(const CPlanet& p, int32_t fleetsInSector)
{
    CMilitaryTacticalTerms t;
    t.ministry = game.warTacticalBonus;
    t.starbase = militaryStarbaseRangeTactical(p.jumpsToStarbase);
    t.commRange = (5 - p.commBand) * TACTICAL_PER_COMM_CLASS;
    t.fleets =
        fleetsInSector > TACTICAL_FLEETS_FREE ? (fleetsInSector - TACTICAL_FLEETS_FREE) * TACTICAL_PER_EXTRA_FLEET : 0;
    return t;
}
}  // namespace

/** Jumps to the nearest starbase and the tactical bonus of every planet. */
void militaryStarbaseRangeUpdate()
{
    const int32_t count = std::min(PLANET_NUM, PLANET_HARD_NUM);
    for (int32_t i = 0; i < count; ++i) {
        CPlanet& p = planets[i];
        p.scratch = p.systemKind == SYSTEMKIND_NORMAL && planetConstructionWanted(p, CONSTRUCTION_STARBASE) ? 1 : 0;
    }
    starmapFloodJumps();
    int32_t fleetsInSector[FLEET_SECTORS];
    for (int32_t s = 0; s < FLEET_SECTORS; ++s) fleetsInSector[s] = militaryFleetsInSector(s);
    for (int32_t i = 1; i < count; ++i) {
        CPlanet& p = planets[i];
        if (p.systemKind != SYSTEMKIND_NORMAL) continue;
        const int32_t jumps = std::clamp(p.scratch - 1, -1, 32767);
        p.jumpsToStarbase = static_cast<int16_t>(jumps);
        const CMilitaryTacticalTerms t = tacticalTerms(p, fleetsInSector[militaryPlanetSector(i)]);
        const int64_t bonus = static_cast<int64_t>(t.ministry) + t.starbase + t.commRange + t.fleets;
        p.tacticalBonus = truncateToInt32(static_cast<double>(bonus));
    }
}

/** See military_services.h. */
CMilitaryTacticalTerms militaryPlanetTacticalTerms(int32_t planet)
{
    if (planet <= 0 || planet >= PLANET_HARD_NUM) return CMilitaryTacticalTerms();
    return tacticalTerms(planets[planet], militaryFleetsInSector(militaryPlanetSector(planet)));
}

namespace {

/** Step 1 of the defensive priority for a planet the Empire does not own. */
int32_t defensivePriorityForeign(int32_t planet, int32_t owner)
{
    // An unowned planet is nobody's: no owner has distances to it.
    if (owner == OWNER_NONE) return 0;
    const CPlanetOwner& po = planetOwners[planet][owner];
    const int32_t b = po.borderDistance, h = po.HWDistance;
    int32_t p = b == 1 ? 3 : b == 2 ? 2 : b == 3 ? 1 : 0;
    if (h == 1) p = 5;
    if (h == 0) p = 9;
    if (owner == OWNER_MECHATRONS) {
        p = 3;
        if (po.standing >= FACTION_BURROW_STANDING) return 9;
    }
    if (owner == OWNER_SPREADING_B) {
        // "At most 2" as the distance reads: -1 (not reached) is at most 2 too.
        if (h <= 2) p += 5;
        if (h == 0) p += 5;
    }
    return p;
}

/** Step 2 of the defensive priority for a planet of the Empire. */
int32_t defensivePriorityEmpire(int32_t planet)
{
    const CPlanet& pl = planets[planet];
    const CPlanetOwner& po = planetOwners[planet][OWNER_EMPIRE];
    const int32_t b = po.borderDistance;
    int32_t p = b == 1 ? 4 : b == 2 ? 2 : b == 3 ? 1 : 0;
    if (po.HWDistance == 0) p = 10;
    int32_t m = -2;
    bool war = false;
    for (int32_t l = 0; l < pl.laneCount && l < 8; ++l) {
        const int32_t q = pl.lanes[l];
        if (q <= 0 || q >= PLANET_HARD_NUM) continue;
        const int32_t o = planets[q].owner;
        if (o <= OWNER_EMPIRE || o >= OWNER_SLOTS) continue;
        const CDiplomacy& d = diplomacy[OWNER_EMPIRE][o];
        m = std::max<int32_t>(m, d.borderPriority);
        war = war || d.war;
    }
    p += 2 + m;
    if (war) p += 2;
    if (planetConstructionWanted(pl, CONSTRUCTION_STARBASE)) p += 2;
    if (planetConstructionWanted(pl, CONSTRUCTION_FORTRESS)) p += 6;
    if (pl.features[PLANETFEATURE_COSMIC_RADIATION]) p = std::max(p, 3);
    if (pl.defendOrder) p = DEFENSIVE_PRIORITY_MAX;
    if (pl.withdrawOrder) p = 0;
    return p;
}

}  // namespace

/** The defensive priority of every planet. */
void militaryDefensivePriorityUpdate()
{
    for (int32_t i = 1; i <= lastPlanet && i < PLANET_HARD_NUM; ++i) {
        CPlanet& pl = planets[i];
        const int32_t owner = pl.owner >= 0 && pl.owner < OWNER_SLOTS ? pl.owner : OWNER_NONE;
        const int32_t p = owner == OWNER_EMPIRE ? defensivePriorityEmpire(i) : defensivePriorityForeign(i, owner);
        pl.defensivePriority = static_cast<int8_t>(std::clamp(p, 0, DEFENSIVE_PRIORITY_MAX));
    }
}

// [SECTION] The military turn

/** The steps of the military turn in their order. */
const std::vector<CMilitaryTurnStep>& militaryTurnSteps()
{
    static const std::vector<CMilitaryTurnStep> steps = {
        {"militaryConstructionHistory", militaryConstructionHistory},
        {"militaryStarbaseRangeUpdate", militaryStarbaseRangeUpdate},
        {"militaryFleetMissionsTurn", militaryFleetMissionsTurn},
        {"militarySquadronTurn", militarySquadronTurn},
        {"militaryShipDesignBureauTurn", militaryShipDesignBureauTurn},
        {"militaryCrewUpdate", militaryCrewUpdate},
        {"militaryHighCommandTurn", militaryHighCommandTurn},
        {"militaryPlanetBattles", militaryPlanetBattles},
    };
    return steps;
}

/** The military turn, ending with the planetary war. */
void militaryEndTurn()
{
    for (const CMilitaryTurnStep& step : militaryTurnSteps()) step.run();
}

/** The planetary war with the game's dice. */
void militaryPlanetBattles()
{
    CGameDice dice;
    militaryPlanetBattlesWith(dice);
}

// [SECTION] New game

namespace {

/** The first ordinary imperial planet beyond a starbase's extended range (more than 4
 *  jumps; one no starbase reaches, -1, is not beyond it). */
int32_t starbaseCoverFirstUncovered()
{
    for (int32_t i = 1; i <= lastPlanet && i < PLANET_HARD_NUM; ++i) {
        const CPlanet& p = planets[i];
        if (p.systemKind == SYSTEMKIND_NORMAL && p.owner == OWNER_EMPIRE &&
            !planetStarbaseJumpsInRange(p.jumpsToStarbase, STARBASE_EXTENDED_RANGE_JUMPS))
            return i;
    }
    return 0;
}

/** Where the starbase covering an uncovered planet goes: an imperial neighbour off the
 *  border, else any imperial neighbour, else the planet itself. */
int32_t starbaseCoverSite(int32_t planet)
{
    const CPlanet& p = planets[planet];
    int32_t anyImperial = 0;
    for (int32_t l = 0; l < p.laneCount && l < 8; ++l) {
        const int32_t q = p.lanes[l];
        if (q <= 0 || q >= PLANET_HARD_NUM || planets[q].owner != OWNER_EMPIRE) continue;
        if (!militaryOnBorder(planetOwners[q][OWNER_EMPIRE].borderDistance)) return q;
        if (anyImperial == 0) anyImperial = q;
    }
    return anyImperial != 0 ? anyImperial : planet;
}

}  // namespace

/** The military part of a new game. */
void militaryNewGame()
{
    highCommand = CHighCommand{};
    aiPlans.clear();
    for (CMilitaryPlanetTurn& t : militaryPlanetTurn) t = CMilitaryPlanetTurn{};
    militaryHighCommandNewGame();
    militaryFleetNewGame();
    militaryShipNewGame();
    militarySquadronNewGame();
    militaryStarbaseRangeUpdate();
    aiUpdateThreatMap();
    // Every imperial planet within extended range of a starbase; each placement covers at
    // least the planet it was made for, so the loop ends.
    for (int32_t guard = 0; guard < PLANET_HARD_NUM; ++guard) {
        const int32_t planet = starbaseCoverFirstUncovered();
        if (planet == 0) break;
        CConstructionSlot& slot = planets[starbaseCoverSite(planet)].construction[CONSTRUCTION_STARBASE];
        slot.setWanted(1);
        slot.setBuilt(1);
        militaryStarbaseRangeUpdate();
    }
}

/** Puts the fleets, the High Command, the plans and the turn values back to their
 *  program-start state, and empties the ship models and designs. */
void militaryShipsResetAll()
{
    militaryShipsClear();
    militarySquadronsClear();
    militaryFleetsResetAll();
    aiPlans.clear();
    for (CMilitaryPlanetTurn& t : militaryPlanetTurn) t = CMilitaryPlanetTurn{};
    planetSfMarkAllDirty();
}
