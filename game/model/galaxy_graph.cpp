// galaxy_graph.cpp: the star-lane graph toolkit: distance, link operations, the lane
// passes of the generator and the jump, flood and route searches.
//
// A link is kept symmetric: whatever sets, enables or disables the link from a to b does
// the same for b to a. Planet numbers read from the records are checked against the
// slots in use before they index anything.
#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/dice.h"
#include "engine/core/log.h"
#include "game/model/galaxy.h"
#include "game/model/records.h"

namespace {

/** Planet slots in use, kept within the record table. */
int32_t graphPlanetCount() { return std::clamp(PLANET_NUM, 0, PLANET_HARD_NUM); }

/** True for a planet number of the current map (1..PLANET_NUM-1). */
bool validPlanet(int32_t id) { return id >= 1 && id < graphPlanetCount(); }

/** True for an ordinary system of the current map. */
bool ordinaryPlanet(int32_t id) { return validPlanet(id) && planets[id].systemKind == SYSTEMKIND_NORMAL; }

/** Last slot of a holding b, or -1. */
int32_t lastSlotHolding(int32_t a, int32_t b)
{
    for (int32_t s = GALAXY_LINK_SLOTS - 1; s >= 0; s--) {
        if (planets[a].laneSlots[s] == b) return s;
    }
    return -1;
}

/** First free slot (value 0) of a, or -1. */
int32_t firstFreeSlot(int32_t a)
{
    for (int32_t s = 0; s < GALAXY_LINK_SLOTS; s++) {
        if (planets[a].laneSlots[s] == 0) return s;
    }
    return -1;
}

/** The ordinary planet standing exactly at (x, y) (the last one when several do), or 0. */
int32_t planetAt(int32_t x, int32_t y)
{
    int32_t found = 0;
    for (int32_t i = 1; i < graphPlanetCount(); i++) {
        if (planets[i].systemKind == SYSTEMKIND_NORMAL && planets[i].x == x && planets[i].y == y) found = i;
    }
    return found;
}

/** Neighbours of a planet for a flood: its lane list, or its enabled link slots. */
int32_t neighbours(int32_t i, bool enabledSlots, int32_t out[GALAXY_LINK_SLOTS])
{
    int32_t n = 0;
    const CPlanet& p = planets[i];
    if (enabledSlots) {
        for (int32_t s = 0; s < GALAXY_LINK_SLOTS; s++) {
            if (p.laneSlots[s] != 0 && p.laneEnabled[s] >= 1 && validPlanet(p.laneSlots[s])) out[n++] = p.laneSlots[s];
        }
    } else {
        int32_t lanes = std::min<int32_t>(p.laneCount, GALAXY_LINK_SLOTS);
        for (int32_t k = 0; k < lanes; k++) {
            if (validPlanet(p.lanes[k])) out[n++] = p.lanes[k];
        }
    }
    return n;
}

/** Level-by-level flood from every planet at level 1: a planet not yet reached (0) that is
 *  linked from a planet at level d gets d + 1; ends when no planet has the current level.
 *  With a goal, stops right after the planet whose link reached the goal; returns whether
 *  the goal was reached (always false without one). */
bool flood(bool enabledSlots, int32_t goal)
{
    const int32_t count = graphPlanetCount();
    int32_t linked[GALAXY_LINK_SLOTS];
    for (int32_t level = 1; level < INT32_MAX; level++) {
        bool any = false;
        for (int32_t i = 1; i < count; i++) {
            if (planets[i].scratch != level) continue;
            any = true;
            int32_t n = neighbours(i, enabledSlots, linked);
            for (int32_t k = 0; k < n; k++) {
                if (planets[linked[k]].scratch == 0) planets[linked[k]].scratch = level + 1;
            }
            if (goal > 0 && planets[goal].scratch != 0) return true;
        }
        if (!any) break;
    }
    return false;
}

/** Number of link flags above 0. */
int32_t enabledFlags(int32_t i)
{
    int32_t n = 0;
    for (int32_t s = 0; s < GALAXY_LINK_SLOTS; s++) {
        if (planets[i].laneEnabled[s] > 0) n++;
    }
    return n;
}

}  // namespace

// [SECTION] Distance

/** Truncated Euclidean distance from the exact integer sum of squares. */
int32_t getDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    // 64-bit differences and a 128-bit sum: no square can overflow for any int32 input.
    int64_t dx = static_cast<int64_t>(x1) - x2;
    int64_t dy = static_cast<int64_t>(y1) - y2;
    uint64_t ax = static_cast<uint64_t>(dx < 0 ? -dx : dx);
    uint64_t ay = static_cast<uint64_t>(dy < 0 ? -dy : dy);
    unsigned __int128 sum = static_cast<unsigned __int128>(ax) * ax + static_cast<unsigned __int128>(ay) * ay;
    // The estimate from a double is close enough for the correction below.
    uint64_t r = static_cast<uint64_t>(std::sqrt(static_cast<double>(sum)));
    // The square root of the exact integer sum, truncated: correct the floating rounding.
    while (r > 0 && static_cast<unsigned __int128>(r) * r > sum) r--;
    while (static_cast<unsigned __int128>(r + 1) * (r + 1) <= sum) r++;
    return r > static_cast<uint64_t>(INT32_MAX) ? INT32_MAX : static_cast<int32_t>(r);
}

// [SECTION] Link operations

/** Links ordinary planets a and b in the first free slot of each. */
void genStarmapConnectPlanet(int32_t a, int32_t b)
{
    if (a == b || !ordinaryPlanet(a) || !ordinaryPlanet(b)) return;
    if (lastSlotHolding(a, b) >= 0) return;
    int32_t sa = firstFreeSlot(a);
    int32_t sb = firstFreeSlot(b);
    if (sa >= 0 && sb >= 0) {
        planets[a].laneSlots[sa] = static_cast<int16_t>(b);
        planets[a].laneEnabled[sa] = 1;
        planets[b].laneSlots[sb] = static_cast<int16_t>(a);
        planets[b].laneEnabled[sb] = 1;
    } else if (galaxyDevLog) {
        logNotice("[genStarmap] genStarmapConnectPlanet: (%d)#%d (%d)#%d - out of links (but that's OK).\n",
                  sa >= 0 ? 1 : 0, a, sb >= 0 ? 1 : 0, b);
    }
}

/** Enables the existing link between ordinary planets a and b both ways. */
void genStarmapEnableLink(int32_t a, int32_t b)
{
    if (!ordinaryPlanet(a) || !ordinaryPlanet(b)) return;
    int32_t sa = lastSlotHolding(a, b);
    int32_t sb = lastSlotHolding(b, a);
    if (sa < 0 || sb < 0) return;
    planets[a].laneEnabled[sa] = 1;
    planets[b].laneEnabled[sb] = 1;
}

/** Disables every slot of a holding b and of b holding a. */
void genStarmapDisableLink(int32_t a, int32_t b)
{
    if (!validPlanet(a) || !validPlanet(b)) return;  // an empty slot (0) changes nothing
    for (int32_t s = 0; s < GALAXY_LINK_SLOTS; s++) {
        if (planets[a].laneSlots[s] == b) planets[a].laneEnabled[s] = 0;
        if (planets[b].laneSlots[s] == a) planets[b].laneEnabled[s] = 0;
    }
}

// [SECTION] Lane passes

/** Disables a random slot of about half the planets from planet 2 on. */
void genStarmapPruneRandomLinks()
{
    for (int32_t i = 2; i < graphPlanetCount(); i++) {
        if (randomRange(1, 100) > 50) {
            int32_t other = planets[i].laneSlots[randomRange(0, GALAXY_LINK_SLOTS - 1)];
            genStarmapDisableLink(i, other);
        }
    }
}

/** Disables the long links of planets far from the centre. */
void genStarmapPruneLongLinks(int32_t minLength, int32_t minCentreDistance)
{
    for (int32_t i = 1; i < graphPlanetCount(); i++) {
        const CPlanet& p = planets[i];
        if (getDistance(p.x, p.y, galaxyCentreX, galaxyCentreY) < minCentreDistance) continue;
        for (int32_t s = 0; s < GALAXY_LINK_SLOTS; s++) {
            int32_t other = p.laneSlots[s];
            if (other == 0 || p.laneEnabled[s] == 0 || !validPlanet(other)) continue;
            if (getDistance(p.x, p.y, planets[other].x, planets[other].y) > minLength) genStarmapDisableLink(i, other);
        }
    }
}

/** Re-enables one link per pass of planets with too few enabled links. */
void genStarmapAddLinks(int32_t minimum)
{
    for (int32_t pass = 0; pass < 10; pass++) {
        for (int32_t i = 1; i < graphPlanetCount(); i++) {
            if (planets[i].systemKind != SYSTEMKIND_NORMAL || enabledFlags(i) >= minimum) continue;
            for (int32_t draw = 0; draw < 120; draw++) {
                int32_t other = planets[i].laneSlots[randomRange(0, GALAXY_LINK_SLOTS - 1)];
                if (other == 0) continue;
                genStarmapEnableLink(i, other);
                break;
            }
        }
    }
}

/** Joins unreachable ordinary planets to planet 1 through their link slots. */
void genStarmapConnectOrphaned()
{
    const int32_t count = graphPlanetCount();
    if (count < 2) return;
    for (int32_t repeat = 0; repeat < GALAXY_ORPHAN_REPEATS; repeat++) {
        starmapFloodEnabledLinks(planets[1].x, planets[1].y);
        int32_t limit = repeat < 100 ? 100 : repeat < 200 ? 200 : INT32_MAX;
        bool orphans = false;
        for (int32_t o = 1; o < count; o++) {
            if (planets[o].systemKind != SYSTEMKIND_NORMAL || planets[o].scratch != 0) continue;
            orphans = true;
            for (int32_t s = 0; s < GALAXY_LINK_SLOTS; s++) {
                int32_t other = planets[o].laneSlots[s];
                if (!validPlanet(other) || planets[other].scratch == 0) continue;
                if (getDistance(planets[o].x, planets[o].y, planets[other].x, planets[other].y) > limit) continue;
                genStarmapEnableLink(o, other);
                break;
            }
        }
        if (!orphans) return;
    }
    logFatalError("genStarmapConnectOrphaned() run out of repeats. The map is broken.\n");
}

/** Adds random links between near ordinary planets. */
void genStarmapConnectNear()
{
    const int32_t count = graphPlanetCount();
    for (int32_t i = 1; i < count; i++) {
        if (planets[i].systemKind != SYSTEMKIND_NORMAL) continue;
        if (randomRange(1, 100) > 10) continue;
        for (int32_t attempt = 1; attempt <= 1000; attempt++) {
            int32_t a = randomRange(1, 200);
            if (a >= count) continue;
            int32_t d = getDistance(planets[i].x, planets[i].y, planets[a].x, planets[a].y);
            if (d < 200) {
                // Drawing the planet itself ends the tries like any near planet, without a link:
                // a planet is never linked to itself.
                if (a != i && planets[a].systemKind == SYSTEMKIND_NORMAL && lastSlotHolding(i, a) < 0) {
                    int32_t si = firstFreeSlot(i), sa = firstFreeSlot(a);
                    if (si >= 0 && sa >= 0) {
                        planets[i].laneSlots[si] = static_cast<int16_t>(a);
                        planets[i].laneEnabled[si] = 1;
                        planets[a].laneSlots[sa] = static_cast<int16_t>(i);
                        planets[a].laneEnabled[sa] = 1;
                    } else if (galaxyDevLog) {
                        logNotice(
                            "[genStarmap] genStarmapConnectPlanet: (%d)#%d (%d)#%d - out of links (but that's OK).\n",
                            si >= 0 ? 1 : 0, i, sa >= 0 ? 1 : 0, a);
                    }
                }
                break;
            }
            if ((d < 500 && attempt > 50) || attempt > 500) {
                genStarmapConnectPlanet(i, a);
                break;
            }
        }
    }
}

/** Moves the enabled links to the front of the slots and rebuilds the lanes. */
void genStarmapTidy()
{
    for (int32_t i = 1; i < graphPlanetCount(); i++) {
        CPlanet& p = planets[i];
        for (int32_t s = 0; s < GALAXY_LINK_SLOTS; s++) {
            if (p.laneEnabled[s] != 0) continue;
            int32_t last = -1;
            for (int32_t t = GALAXY_LINK_SLOTS - 1; t > s; t--) {
                if (p.laneEnabled[t] != 0) {
                    last = t;
                    break;
                }
            }
            if (last < 0) continue;
            std::swap(p.laneSlots[s], p.laneSlots[last]);
            std::swap(p.laneEnabled[s], p.laneEnabled[last]);
        }
        genStarmapBuildLaneList(p);
    }
}

/** The lane list from the enabled slots. */
void genStarmapBuildLaneList(CPlanet& p)
{
    int32_t lanes = 0;
    std::fill(std::begin(p.lanes), std::end(p.lanes), 0);
    for (int32_t s = 0; s < GALAXY_LINK_SLOTS; s++) {
        if (p.laneSlots[s] != 0 && p.laneEnabled[s] != 0) p.lanes[lanes++] = p.laneSlots[s];
    }
    p.laneCount = static_cast<uint8_t>(lanes);
}

// [SECTION] Searches

/** Jump levels over the lane lists from the ordinary planet at (x, y). */
void starmapJumpDistances(int32_t x, int32_t y)
{
    for (int32_t i = 1; i < graphPlanetCount(); i++) planets[i].scratch = 0;
    int32_t start = planetAt(x, y);
    if (start == 0) return;
    planets[start].scratch = 1;
    flood(false, 0);
}

/** Floods the lane lists from every planet at level 1. */
void starmapFloodJumps()
{
    bool seeded = false;
    for (int32_t i = 1; i < graphPlanetCount(); i++) {
        if (planets[i].systemKind == SYSTEMKIND_NORMAL && planets[i].scratch == 1) seeded = true;
    }
    if (seeded) flood(false, 0);
}

/** Jump levels over the enabled link slots from the ordinary planet at (x, y). */
void starmapFloodEnabledLinks(int32_t x, int32_t y)
{
    for (int32_t i = 1; i < graphPlanetCount(); i++) planets[i].scratch = 0;
    int32_t start = planetAt(x, y);
    if (start == 0) return;
    planets[start].scratch = 1;
    flood(true, 0);
}

/** Marks a shortest route between the ordinary planets at the two positions. */
void starmapFindRoute(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    for (int32_t i = 1; i < graphPlanetCount(); i++) {
        planets[i].scratch = 0;
        planets[i].frontier = 0;
    }
    int32_t start = planetAt(x1, y1);
    int32_t goal = planetAt(x2, y2);
    if (start == 0 || goal == 0 || start == goal) return;
    planets[start].scratch = 1;
    if (!flood(false, goal)) {
        logError("Pathfinding route not found (the path should exist...)\n");
        return;
    }
    int32_t current = goal;
    planets[current].frontier = 1;
    int32_t linked[GALAXY_LINK_SLOTS];
    while (planets[current].scratch > 1) {
        int32_t n = neighbours(current, false, linked);
        int32_t previous = 0;
        for (int32_t k = 0; k < n; k++) {
            if (planets[linked[k]].scratch == planets[current].scratch - 1) {
                previous = linked[k];
                break;
            }
        }
        if (previous == 0) break;  // a lane list that is not symmetric; keep what is marked
        planets[previous].frontier = 1;
        current = previous;
    }
}

/** An ordinary planet without owner from a random start, or 0. */
int32_t findRandomEmptyPlanet()
{
    const int32_t count = graphPlanetCount();
    int32_t start = randomRange(1, count - 1);
    for (int32_t i = std::max(start, 1); i < count; i++) {
        if (planets[i].systemKind == SYSTEMKIND_NORMAL && planets[i].owner == 0) return i;
    }
    for (int32_t i = 1; i < count; i++) {
        if (planets[i].systemKind == SYSTEMKIND_NORMAL && planets[i].owner == 0) return i;
    }
    logNotice("[notice] findRandomEmptyPlanet() No planet found!\n");
    return 0;
}
