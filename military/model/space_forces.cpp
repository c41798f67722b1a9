// space_forces.cpp: an owner's space forces on a planet (the three kinds of
// CPlanetOwner::spaceForces, plus the imperial fleets' counters for the Empire), read and
// changed only through these calls so the cached total stays true. Every change marks
// the total for recomputation; planetSfTotal recomputes it on the next read.
#include "military/model/space_forces.h"

#include <algorithm>
#include <cstring>

#include "engine/core/log.h"
#include "game/model/records.h"
#include "game/model/rules.h"
#include "military/model/military_services.h"
#include "military/model/space_battle.h"

namespace {

/** Totals checked since the last load or reset: a saved total is not trusted until it
 *  was recomputed once (not saved, so a load leaves the file's bytes as they were). */
uint8_t g_sfChecked[PLANET_HARD_NUM][OWNER_SLOTS];

/** Whether planet, owner and kind are usable; logs at fatal level otherwise. */
bool sfArgsValid(int32_t planet, int32_t owner, int32_t kind, const char* op)
{
    if (kind < SPACEFORCE_DEFENSIVE || kind > SPACEFORCE_RESERVE) {
        logFatalError("CPlanet::sfGet/Add/Set - invalid sf\n");
        return false;
    }
    if (planet < 0 || planet >= PLANET_HARD_NUM || owner < 0 || owner >= OWNER_SLOTS) {
        logError("%s() invalid planet %d or owner %d - ABORTED\n", op, planet, owner);
        return false;
    }
    return true;
}

/** Whether planet and owner are usable. */
bool sfPlanetOwnerValid(int32_t planet, int32_t owner)
{
    return planet >= 0 && planet < PLANET_HARD_NUM && owner >= 0 && owner < OWNER_SLOTS;
}

}  // namespace

/** One kind of the owner's space forces on the planet. */
int32_t planetSfGet(int32_t planet, int32_t owner, int32_t kind)
{
    if (!sfArgsValid(planet, owner, kind, "planetSfGet")) return 0;
    return planetOwners[planet][owner].spaceForces[kind];
}

/** Adds n (may be negative) to one kind; returns n. */
int32_t planetSfAdd(int32_t planet, int32_t owner, int32_t kind, int32_t amount)
{
    if (!sfArgsValid(planet, owner, kind, "planetSfAdd")) return 0;
    CPlanetOwner& po = planetOwners[planet][owner];
    po.spaceForces[kind] = truncateToInt32(static_cast<double>(po.spaceForces[kind]) + amount);
    po.sfDirty = 1;
    return amount;
}

/** Sets one kind. */
void planetSfSet(int32_t planet, int32_t owner, int32_t kind, int32_t value)
{
    if (!sfArgsValid(planet, owner, kind, "planetSfSet")) return;
    CPlanetOwner& po = planetOwners[planet][owner];
    po.spaceForces[kind] = value;
    po.sfDirty = 1;
}

/** The owner's squadrons on the planet, cached until the next change. */
int32_t planetSfTotal(int32_t planet, int32_t owner)
{
    if (!sfPlanetOwnerValid(planet, owner)) return 0;
    CPlanetOwner& po = planetOwners[planet][owner];
    if (!po.sfDirty && g_sfChecked[planet][owner]) return po.sfTotal;
    int64_t total = static_cast<int64_t>(po.spaceForces[0]) + po.spaceForces[1] + po.spaceForces[2];
    if (owner == OWNER_EMPIRE) {
        const CPlanet& p = planets[planet];
        for (int32_t f = 1; f <= BATTLE_FLEETS; ++f) {
            const CPlanetFleetCounters& c = p.fleets[f];
            total += static_cast<int64_t>(c.defensive) + c.patrol + c.third + c.offensive;
        }
    }
    po.sfTotal = truncateToInt32(static_cast<double>(total));
    po.sfDirty = 0;
    g_sfChecked[planet][owner] = 1;
    return po.sfTotal;
}

/** Zeroes the owner's ground and space forces on the planet (and, for the Empire, its
 *  fleets' counters there). */
void planetSfClear(int32_t planet, int32_t owner)
{
    if (!sfPlanetOwnerValid(planet, owner)) {
        logError("planetSfClear() invalid planet %d or owner %d - ABORTED\n", planet, owner);
        return;
    }
    CPlanetOwner& po = planetOwners[planet][owner];
    po.groundForces = 0;
    std::memset(po.spaceForces, 0, sizeof po.spaceForces);
    po.sfDirty = 1;
    if (owner == OWNER_EMPIRE)
        for (int32_t f = 1; f <= BATTLE_FLEETS; ++f) planets[planet].fleets[f] = CPlanetFleetCounters{};
}

/** Every cached total is recomputed on its next read (after a load or a reset); the
 *  records' bytes stay as they are. */
void planetSfMarkAllDirty() { std::memset(g_sfChecked, 0, sizeof g_sfChecked); }

/** Marks the Empire's cached total on the planet for recomputation (after a direct
 *  change of a fleet counter there). */
void planetSfMarkDirty(int32_t planet, int32_t owner)
{
    if (sfPlanetOwnerValid(planet, owner)) planetOwners[planet][owner].sfDirty = 1;
}
