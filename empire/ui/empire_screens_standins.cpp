// empire_screens_standins.cpp: stand-ins for the planet screens until their real code
// exists. Each draws the least its caller needs.
#include "empire/ui/empire_screens.h"

#include "engine/gfx/text.h"
#include "game/model/records.h"
#include "gui/icon.h"
#include "gui/model/format.h"
#include "military/model/military_services.h"

/** Stand-in: draws nothing. */
void planetScreen() {}
/** Stand-in: draws nothing. */
void planetListScreen() {}
/** Stand-in: draws nothing. */
void planetDrawFeatures(int32_t /*planet*/) {}
/** Stand-in: each owner's crest and squadrons on the planet, no tooltips. */
void planetDrawSpaceForces(int32_t planet)
{
    if (planet <= 0 || planet >= PLANET_HARD_NUM) return;
    for (int32_t o = 1; o < ownerCount && o < OWNER_SLOTS; ++o) {
        const int32_t n = planetSfTotal(planet, o);
        if (n <= 0) continue;
        iDrawOwnerCrestSized(o, 18);
        tPrintf(" %s  ", formatThousands(n).c_str());
    }
}
/** Stand-in: each owner's crest and ground troops on the planet, no tooltips. */
void planetDrawGroundForces(int32_t planet)
{
    if (planet <= 0 || planet >= PLANET_HARD_NUM) return;
    for (int32_t o = 1; o < ownerCount && o < OWNER_SLOTS; ++o) {
        const int32_t n = planetOwners[planet][o].groundForces;
        if (n <= 0) continue;
        iDrawOwnerCrestSized(o, 18);
        tPrintf(" %s  ", formatThousands(n).c_str());
    }
}
/** Stand-in: draws nothing. */
void planetDrawMassOrdersForRace(int32_t /*owner*/) {}
