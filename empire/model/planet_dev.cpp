// planet_dev.cpp: the developer inspector's cheats on one planet (see planet_dev.h).
#include "empire/model/planet_dev.h"

#include <algorithm>

#include "empire/model/empire_services.h"
#include "engine/core/dice.h"
#include "engine/core/log.h"
#include "game/model/deftables.h"
#include "game/model/planet_rules.h"
#include "game/model/records.h"
#include "game/model/report.h"
#include "game/model/rules.h"
#include "military/model/military_services.h"

namespace {

/** Squadrons and people the ownership cheats add. */
constexpr int32_t DEV_SQUADRONS = 100;
constexpr int32_t DEV_EMPIRE_PEOPLE = 10;
constexpr int32_t DEV_PLAYER_RESERVE = 50;

/** The planet gets a new owner who also holds its orbit; the old owner's forces go. */
void changeOwner(int32_t planet, int32_t owner)
{
    CPlanet& p = planets[planet];
    // This must run before the owner is overwritten, because p.owner still names whose forces to
    // clear. Unowned planets and owners outside the slot range are skipped. A planet given to its
    // present owner loses that owner's forces too.
    if (p.owner > 0 && p.owner < OWNER_SLOTS) planetSfClear(planet, p.owner);
    p.owner = owner;
    p.shownOwner = owner;
}

}  // namespace

/** The highest defined rare resource (0 when none is defined). */
int32_t planetDevFeatureResource()
{
    // Scans down from the last index and stops before 0, so with only 2 and 5 defined the result
    // is 5, and 0 can only mean none.
    for (int32_t r = RARERESOURCE_COUNT - 1; r > 0; --r)
        if (rareResources[r].defined) return r;
    return 0;
}

/** See planet_dev.h. */
bool planetDevCheat(int32_t planet, int32_t cheat, int32_t focusOwner)
{
    if (!planetIdValid(planet)) {
        logError("planetDevCheat: bad planet (%d) - ABORTED\n", planet);
        return false;
    }
    // Worked out for every cheat but tested only by the two that use the focus owner; the others
    // ignore a bad one.
    const bool focusValid = focusOwner > 0 && focusOwner < ownerCount && focusOwner < OWNER_SLOTS;
    CPlanet& p = planets[planet];
    switch (cheat) {
    case PLANETDEV_OWNER_ALIENS:
    case PLANETDEV_TAKEOVER:
        if (!focusValid) {
            logError("planetDevCheat: bad focus owner (%d) - ABORTED\n", focusOwner);
            return false;
        }
        // The conquest is left to the military rule and returns here, so neither changeOwner nor
        // the squadrons below apply to it.
        if (cheat == PLANETDEV_TAKEOVER) {
            reportAdd(REPORT_KIND_DEV, "Planet Taken Over", "Dev option has been used.");
            militaryPlanetOwnerChanged(planet, focusOwner);
            return true;
        }
        // The squadrons must come after the change of owner: if the focus owner already holds the
        // planet, changeOwner would clear them again.
        changeOwner(planet, focusOwner);
        planetSfAdd(planet, focusOwner, SPACEFORCE_DEFENSIVE, DEV_SQUADRONS);
        return true;
    case PLANETDEV_OWNER_EMPTY: changeOwner(planet, OWNER_NONE); return true;
    case PLANETDEV_OWNER_EMPIRE:
        changeOwner(planet, OWNER_EMPIRE);
        p.population[1] = addSat(p.population[1], DEV_EMPIRE_PEOPLE);
        planetSfAdd(planet, OWNER_EMPIRE, SPACEFORCE_DEFENSIVE, DEV_SQUADRONS);
        return true;
    case PLANETDEV_DECOLONIZE: p.colonized = 0; return true;
    case PLANETDEV_COLONIZE: p.colonized = 1; return true;
    case PLANETDEV_MAKE_BARREN: p.type = PLANETTYPE_BARREN; return true;
    case PLANETDEV_MAKE_TERRAN: p.type = 1; return true;
    // Adds to the turns still running, saturating: 4 left and a roll of 3 make 7.
    case PLANETDEV_RADIATE: p.radiationTurns = addSat(p.radiationTurns, randomRange(3, 5)); return true;
    case PLANETDEV_ALL_FEATURES:
        p.moon = 1;
        p.satelliteLevel = 3;
        p.ruins = 1;
        p.larvae = 9;
        p.rareResource = static_cast<uint8_t>(planetDevFeatureResource());
        return true;
    case PLANETDEV_RANDOM_DEVELOPMENT:
        // The roll is in hundredths and divided as a float, so 237 becomes level 2.37.
        p.developmentLevel = static_cast<float>(randomRange(10, 500)) / 100.0f;
        return true;
    case PLANETDEV_GENOCIDE: std::fill(std::begin(p.population), std::end(p.population), 0); return true;
    case PLANETDEV_SPAWN_POPS:
        // Slots without a name are passed over and keep their count.
        for (int32_t r = 0; r < POP_SLOTS; ++r)
            if (pops[r].name[0] != 0) p.population[r] = addSat(p.population[r], randomRange(1, 100));
        return true;
    case PLANETDEV_SPAWN_OVERMIND:
        p.owner = p.shownOwner = OWNER_HIVE;
        p.status = PLANETSTATUS_HOMEWORLD;  // an overmind: the Hive's homeworld
        // The strike rule in planet_helpers.cpp looks at this standing, not at p.status, to decide
        // whether an overmind is killed, so both are set.
        planetOwners[planet][OWNER_HIVE].standing = PLANETSTATUS_HOMEWORLD;
        return true;
    case PLANETDEV_SPAWN_HIVE_FORCES:
        planetSfAdd(planet, OWNER_HIVE, SPACEFORCE_OFFENSIVE, randomRange(30, 100));
        return true;
    case PLANETDEV_PLAYER_MILITARY:
        planetSfAdd(planet, OWNER_EMPIRE, SPACEFORCE_RESERVE, DEV_PLAYER_RESERVE);
        planetSfAdd(planet, OWNER_EMPIRE, SPACEFORCE_DEFENSIVE, DEV_SQUADRONS);
        return true;
    case PLANETDEV_REMOVE_MILITARY:
        // Only the current owner's forces go; those of other owners stay, and an unowned planet is
        // left as it is.
        if (p.owner > 0 && p.owner < OWNER_SLOTS) planetSfClear(planet, p.owner);
        return true;
    case PLANETDEV_RANDOM_CLAIMS:
        for (int32_t o = 1; o < ownerCount && o < OWNER_SLOTS; ++o) {
            CPlanetOwner& po = planetOwners[planet][o];
            // An existing claim is kept, and skipped owners use no dice roll.
            if (!ownerIsActive(owners[o]) || !owners[o].civilized || po.claim != 0.0f) continue;
            if (randomRange(0, 100) >= 30) continue;
            // The integer division comes before the cast, so claims are whole numbers: 250 gives
            // 2.0 and 300 gives 3.0.
            po.claim = static_cast<float>(randomRange(100, 300) / 100);
        }
        return true;
    default: logError("planetDevCheat: bad cheat (%d) - ABORTED\n", cheat); return false;
    }
}
