// threatmap.cpp: breadth-first lane floods for the homeworld jumps and border levels.
#include "military/model/threatmap.h"

#include <algorithm>
#include <vector>

#include "game/model/records.h"

namespace {

/** Breadth-first flood along the lane lists. level[] must hold 0 for unreached and the
 *  start level on the planets already in the queue; reached planets get level + 1. */
void threatmapFlood(std::vector<int32_t>& level, std::vector<int32_t>& queue)
{
    for (size_t head = 0; head < queue.size(); ++head) {
        const int32_t i = queue[head];
        const CPlanet& p = planets[i];
        for (int32_t l = 0; l < p.laneCount && l < 8; ++l) {
            const int32_t q = p.lanes[l];
            if (q <= 0 || q > lastPlanet || q >= PLANET_HARD_NUM || level[q] != 0) continue;
            level[q] = level[i] + 1;
            queue.push_back(q);
        }
    }
}

}  // namespace

/** Homeworld jumps and border levels of one owner. */
void threatmapUpdateOwner(int32_t owner)
{
    if (owner <= 0 || owner >= OWNER_SLOTS || owner >= ownerCount) return;
    const int32_t n = PLANET_HARD_NUM;
    std::vector<int32_t> level(n, 0);
    std::vector<int32_t> queue;
    queue.reserve(n);
    const bool exists = owners[owner].exists != 0;

    // Jumps from the homeworlds: flooded from every planet whose standing is 10 or more.
    if (exists) {
        for (int32_t i = 1; i <= lastPlanet && i < n; ++i)
            if (planets[i].systemKind == SYSTEMKIND_NORMAL && planetOwners[i][owner].standing >= 10) {
                level[i] = 1;
                queue.push_back(i);
            }
        threatmapFlood(level, queue);
    }
    for (int32_t i = 1; i <= lastPlanet && i < n; ++i) planetOwners[i][owner].HWDistance = level[i] - 1;

    // Border levels: 1 on both sides of the border (the owner's planets with a lane to a
    // planet it does not own, and the planets it does not own with a lane to one it does).
    std::fill(level.begin(), level.end(), 0);
    queue.clear();
    if (exists) {
        for (int32_t i = 1; i <= lastPlanet && i < n; ++i) {
            const CPlanet& p = planets[i];
            if (p.systemKind != SYSTEMKIND_NORMAL) continue;
            const bool own = p.owner == owner;
            for (int32_t l = 0; l < p.laneCount && l < 8; ++l) {
                const int32_t q = p.lanes[l];
                if (q > 0 && q < n && (planets[q].owner == owner) != own) {
                    level[i] = 1;
                    queue.push_back(i);
                    break;
                }
            }
        }
        threatmapFlood(level, queue);
    }
    for (int32_t i = 1; i <= lastPlanet && i < n; ++i) planetOwners[i][owner].borderDistance = level[i];
}

/** Both distances for every owner slot 1..ownerCount-1. */
void threatmapUpdateDistances()
{
    for (int32_t o = 1; o < ownerCount && o < OWNER_SLOTS; ++o) threatmapUpdateOwner(o);
}
