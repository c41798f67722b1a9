// galaxy.cpp: the galaxy generator (placement, triangulation, lane passes, jumps).
//
// The lane operations, passes and searches it uses live in galaxy_graph.cpp. Every
// random draw is made through randomRange in the order below; changing the order or the
// number of draws changes every galaxy of a seed.
#include "game/model/galaxy.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/core/dice.h"
#include "engine/core/file.h"
#include "engine/core/log.h"
#include "engine/core/timing.h"
#include "engine/core/utf8.h"
#include "game/model/delaunay.h"
#include "game/model/records.h"

int32_t galaxyCentreX = 0;
int32_t galaxyCentreY = 0;
int32_t galaxyLaneStyle = 1;
uint8_t galaxyDevLog = 0;

namespace {

/** Planet slots in use, kept within the record table. */
int32_t galaxyPlanetCount() { return std::clamp(PLANET_NUM, 0, PLANET_HARD_NUM); }

/** True when two positions are closer than the required spacing (integer distance). */
bool closerThan(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t spacing)
{
    // getDistance truncates, so "distance < spacing" is "squared sum < spacing squared".
    int64_t dx = static_cast<int64_t>(x1) - x2;
    int64_t dy = static_cast<int64_t>(y1) - y2;
    int64_t s = static_cast<int64_t>(spacing);
    return dx * dx + dy * dy < s * s;
}

/** Places planet n (GenStarSystem): up to 1000 tries against the rings and spacing rules. */
void genStarSystem(int32_t n, int32_t pulsars, int32_t blackHoles, int32_t count)
{
    CPlanet& p = planets[n];
    const bool pulsar = n >= 2 && n <= pulsars + 1;
    const bool blackHole = n >= pulsars + 2 && n <= pulsars + blackHoles + 1;
    const bool special = pulsar || blackHole;
    p.systemKind = SYSTEMKIND_NORMAL;
    for (int32_t attempt = 0; attempt < GALAXY_PLACE_TRIES; attempt++) {
        int32_t x = randomRange(galaxyCentreX - GALAXY_DRAW_HALF, galaxyCentreX + GALAXY_DRAW_HALF);
        int32_t y = randomRange(galaxyCentreY - GALAXY_DRAW_HALF, galaxyCentreY + GALAXY_DRAW_HALF);
        int32_t d = getDistance(x, y, galaxyCentreX, galaxyCentreY);
        bool failed = false;
        if (d > GALAXY_RING_OUTER) {
            randomRange(1, 100);
            randomRange(1, 2);
            failed = true;
        } else if (d > GALAXY_RING_MIDDLE) {
            int32_t percent = randomRange(1, 100);
            int32_t coin = randomRange(1, 2);
            if (!(percent <= 50 && coin == 2)) failed = true;
        } else if (d > GALAXY_RING_INNER) {
            if (randomRange(1, 2) != 2) failed = true;
        }
        int32_t b = static_cast<int32_t>(d * 0.01 + 12.0);
        if (n == 1) {
            x = galaxyCentreX;
            y = galaxyCentreY;
        }
        if (special) {
            if (d < GALAXY_SPECIAL_MIN || d > GALAXY_SPECIAL_MAX) failed = true;
            utf8CopyTerminated(p.name, pulsar ? "Pulsar" : "Black Hole");
            p.type = p.typeCopy = pulsar ? PLANETTYPE_PULSAR : PLANETTYPE_BLACKHOLE;
            p.systemKind = SYSTEMKIND_SPECIAL;
            p.explored = 1;
        }
        if (!failed) {
            for (int32_t k = 1; k < count; k++) {
                const CPlanet& other = planets[k];
                if (k == n || other.systemKind == 0) continue;
                int32_t spacing;
                if (!special) {
                    spacing = k == 1 ? GALAXY_CENTRAL_SPACING : b + 20;
                } else if (k == 1) {
                    spacing = b + 20;
                } else if (other.systemKind == SYSTEMKIND_SPECIAL) {
                    spacing = (b + 20) * 6;
                } else {
                    continue;
                }
                if (closerThan(x, y, other.x, other.y, spacing)) {
                    failed = true;
                    break;
                }
            }
        }
        p.x = x;
        p.y = y;
        if (!failed) return;
    }
    logError("GenStarSystem: #%d Failed.\n", n);
}

/** Clears the lanes, link slots and link flags of records 0..count-1. */
void clearLinks(int32_t count)
{
    for (int32_t i = 0; i < count; i++) {
        CPlanet& p = planets[i];
        p.laneCount = 0;
        std::memset(p.lanes, 0, sizeof(p.lanes));
        std::memset(p.laneSlots, 0, sizeof(p.laneSlots));
        std::memset(p.laneEnabled, 0, sizeof(p.laneEnabled));
    }
}

/** Builds every lane list from the enabled link slots, in slot order. */
void buildLaneLists(int32_t count)
{
    for (int32_t i = 0; i < count; i++) genStarmapBuildLaneList(planets[i]);
}

}  // namespace

// [SECTION] Generation

/** Generates the galaxy: placement, triangulation, lane passes, lane lists, jumps. */
void genStarmap()
{
    timerStart(0);
    const int32_t laneStyle = galaxyLaneStyle;
    const int32_t count = galaxyPlanetCount();

    int32_t blackHoles = randomRange(2, 4);
    int32_t pulsars = randomRange(1, 3);
    if (blackHoles + pulsars < 6) {
        if (randomRange(1, 3) == 1) pulsars++;
        else blackHoles++;
    }

    for (int32_t i = 1; i < PLANET_HARD_NUM; i++) planetReset(planets[i], i);
    for (int32_t n = 1; n < count; n++) genStarSystem(n, pulsars, blackHoles, count);
    clearLinks(count);

    // Node file: planet n is node n-1. The positions stay in memory as well, so a file
    // that cannot be written or read back never leaves the galaxy without lanes.
    std::vector<CDelaunayNode> nodes;
    nodes.reserve(count > 0 ? count - 1 : 0);
    for (int32_t n = 1; n < count; n++) {
        CDelaunayNode node;
        node.index = n - 1;
        node.x = planets[n].x;
        node.y = planets[n].y;
        nodes.push_back(node);
    }
    std::string nodeText = delaunayFormatNodes(nodes);
    std::string nodePath = delaunayTempFolder() + DELAUNAY_NODE_FILE;
    if (!fileWriteScratch(nodePath.c_str(), nodeText.data(), nodeText.size())) {
        logError("[genStarmap] cannot write the node file \"%s\"\n", nodePath.c_str());
    }
    delaunayTriangulate(&nodes);

    // Far systems lose two random links.
    for (int32_t i = 1; i < count; i++) {
        if (getDistance(planets[i].x, planets[i].y, galaxyCentreX, galaxyCentreY) < GALAXY_FAR_DISTANCE) continue;
        for (int32_t k = 0; k < 2; k++) {
            int32_t other = planets[i].laneSlots[randomRange(0, GALAXY_LINK_SLOTS - 1)];
            genStarmapDisableLink(i, other);
        }
    }

    // Lane passes.
    genStarmapPruneRandomLinks();
    genStarmapConnectOrphaned();
    genStarmapPruneRandomLinks();
    genStarmapConnectOrphaned();
    genStarmapAddLinks(3);
    genStarmapPruneRandomLinks();
    genStarmapPruneRandomLinks();
    genStarmapConnectOrphaned();
    genStarmapPruneRandomLinks();
    genStarmapPruneRandomLinks();
    genStarmapConnectOrphaned();
    genStarmapPruneRandomLinks();
    genStarmapPruneRandomLinks();
    genStarmapConnectOrphaned();
    genStarmapAddLinks(3);
    genStarmapConnectOrphaned();
    if (laneStyle == 1) {
        genStarmapPruneLongLinks(100, 850);
        genStarmapAddLinks(3);
        genStarmapPruneLongLinks(150, 850);
        genStarmapAddLinks(2);
        genStarmapConnectOrphaned();
    } else if (laneStyle == 2) {
        genStarmapPruneLongLinks(100, 850);
        genStarmapPruneRandomLinks();
        genStarmapPruneRandomLinks();
        genStarmapConnectOrphaned();
        genStarmapAddLinks(2);
        genStarmapConnectOrphaned();
    } else if (laneStyle == 3) {
        genStarmapPruneLongLinks(100, 850);
        genStarmapPruneRandomLinks();
        genStarmapConnectOrphaned();
        genStarmapAddLinks(2);
        genStarmapPruneRandomLinks();
        genStarmapConnectOrphaned();
    }
    genStarmapConnectOrphaned();

    buildLaneLists(count);

    // Jumps from planet 1.
    for (int32_t i = 1; i < count; i++) planets[i].scratch = 0;
    if (count > 1) planets[1].scratch = 1;
    starmapFloodJumps();
    for (int32_t i = 1; i < count; i++) planets[i].jumpsFromPlanet1 = static_cast<int16_t>(planets[i].scratch - 1);

    logNotice("GenStarmap execution time: %dms\n", timerGetElapsed(0));
}

/** Links the ordinary corners of one triangle pairwise. */
void delaunayLinkTriangle(int32_t index, int32_t a, int32_t b, int32_t c)
{
    genStarmapConnectPlanet(a + 1, b + 1);
    genStarmapConnectPlanet(b + 1, c + 1);
    genStarmapConnectPlanet(c + 1, a + 1);
}
