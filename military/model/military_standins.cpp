// military_standins.cpp: stand-ins for military, aliens and diplomacy functions that
// other modules call before their real code exists. Each does the least its callers need.
#include "military/model/military_services.h"

/** Stand-in: no diplomacy modifiers exist yet, so there is nothing to recompute. */
void ownerUpdateDiplomacyModifiers(COwner& /*owner*/) {}

#include "engine/core/log.h"

/** Stand-in: logs only; the aliens do not exist yet. */
void aliensOpenRifts() { logDev("[aliensOpenRifts] stand-in: nothing opened\n"); }
/** Stand-in: logs only; the aliens do not exist yet. */
void aliensSealRifts() { logDev("[aliensSealRifts] stand-in: nothing sealed\n"); }
/** Stand-in: logs only; the planets hold no rifts yet. */
void aliensSealAllRiftPlanets() { logDev("[aliensSealAllRiftPlanets] stand-in: no rifts on the planets yet\n"); }
/** Stand-in: logs only; no special factions yet. */
void aliensSpawnOvermind() { logDev("[aliensSpawnOvermind] stand-in: no overmind spawned\n"); }

#include "game/model/records.h"
#include "game/model/rules.h"
#include "military/model/threatmap.h"
#include "military/model/ships.h"
#include "military/model/squadrons.h"

/** Stand-in: the aliens do not act yet. */
void aiRunTurn(int32_t /*first*/) {}
/** Stand-in: no squadrons or capacities until the military exists. */
void militaryCommandControlCapacity() {}
/** Stand-in: the real lane floods (border levels, homeworld jumps); no threat values yet. */
void aiUpdateThreatMap() { threatmapUpdateDistances(); }
/** Stand-in: no alien planning values yet; the threat map is built. */
void aiInitNewGame() { aiUpdateThreatMap(); }
/** Stand-in: no alien production yet. */
void aiSetProductionDefaults() {}
/** Stand-in (complete as far as the caller needs): clears the computer-turn flag and logs. */
void aiDeactivateOwner(int32_t owner)
{
    if (owner < 0 || owner >= OWNER_SLOTS) return;
    owners[owner].aiActive = 0;
    logNotice("aiDeactivateOwner(#%d - %s)\n", owner, owners[owner].name);
}
/** Stand-in: no relations yet. */
void diplomacyDecayAndRecompute() {}
/** Stand-in: no espionage yet. */
void diplomacyRunEspionage() {}
/** Stand-in: no relations yet. */
void diplomacyRecomputeAll() {}
/** Stand-in: of the military turn only the squadron turn and the Ship Design Bureau run. */
void militaryEndTurn()
{
    militarySquadronTurn();
    militaryShipDesignBureauTurn();
}
/** Stand-in: of the military set-up only the ship models and squadron designs are made. */
void militaryNewGame()
{
    militaryShipNewGame();
    militarySquadronNewGame();
}

// [SECTION] After a load
/** Stand-in: no High Command yet. */
void militaryHighCommandAfterLoad() {}

/** Stand-in: no High Command record yet; the count is not kept. */
void militaryHighCommandSetProduced(int32_t /*squadrons*/) {}
/** Stand-in: no High Command record yet; the count is not kept. */
void militaryHighCommandSetDecommissioned(int32_t /*squadrons*/) {}

/** Stand-in: no fleet records yet; a fleet's averages keep their reset value 10. */
float militaryFleetCompetence(int32_t /*fleet*/) { return 10.0f; }
/** Stand-in: no fleet records yet; a fleet's averages keep their reset value 10. */
float militaryFleetCharisma(int32_t /*fleet*/) { return 10.0f; }
/** Stand-in: no fleet records yet, so there are no totals to change. */
void militaryFleetAddForce(int32_t /*fleet*/, int32_t /*kind*/, int32_t /*delta*/) {}

// [SECTION] Star map queries

/** Stand-in: the cached total of the planet-owner record (no fleets add to it yet). */
int32_t planetSfTotal(int32_t planet, int32_t owner)
{
    if (planet < 1 || planet >= PLANET_HARD_NUM || owner < 0 || owner >= OWNER_SLOTS) return 0;
    return planetOwners[planet][owner].sfTotal;
}
/** Stand-in: adds to the planet-owner record's forces and its cached total, kept within
 *  the int32 range (no fleets yet). */
void planetSfAdd(int32_t planet, int32_t owner, int32_t kind, int32_t amount)
{
    if (planet < 1 || planet >= PLANET_HARD_NUM || owner < 0 || owner >= OWNER_SLOTS || kind < 0 || kind > 2) {
        logError("planetSfAdd() invalid planet %d, owner %d or kind %d - ABORTED\n", planet, owner, kind);
        return;
    }
    CPlanetOwner& po = planetOwners[planet][owner];
    po.spaceForces[kind] = truncateToInt32(static_cast<double>(po.spaceForces[kind]) + amount);
    po.sfTotal = truncateToInt32(static_cast<double>(po.sfTotal) + amount);
}
/** Stand-in: no wars yet, so no conquest is allowed. */
bool militaryPlanetConquestAllowed(int32_t /*planet*/) { return false; }
/** Stand-in: no imperial fleets yet. */
int32_t militaryFleetHouseInSector(int32_t /*fleet*/, int32_t /*sector*/) { return 0; }

/** Stand-in: no fleet records yet, so no fleet has an admiral. */
int32_t militaryFleetAdmiral(int32_t /*fleet*/) { return 0; }

/** Stand-in: the High Command staff gives no tactical bonus yet. */
int32_t militaryStaffTacticalBonus(int32_t /*owner*/) { return 0; }

/** Stand-in: the owner holding a major-race position is not looked up yet. */
const char* diplomatGetPositionName(int32_t position)
{
    static const char* const NAMES[5] = {"???", "All Minor Races", "?A", "?B", "?C"};
    return position >= 1 && position <= 4 ? NAMES[position] : "???";
}
