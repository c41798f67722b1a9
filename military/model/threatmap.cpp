// threatmap.cpp: breadth-first lane floods for the homeworld jumps and border levels, and
// the desire, danger and defence scores of the alien threat map.
//
// The planet records are large and the planet-owner records lie planet by planet, so the
// floods run over a compact copy of the lanes and owners taken once per update, keep
// their levels owner by owner, and every planet-owner record is then written in one pass
// planet by planet together with its scores.
#include "military/model/threatmap.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <tuple>

#include "game/model/records.h"
#include "game/model/rules.h"
#include "military/model/military_services.h"

namespace {

/** Weights of the desire score: own claim, the largest other claim, and per lane to a
 *  planet of the owner, of another owner and without owner. */
constexpr double THREAT_CLAIM_WEIGHT = 5.0;
constexpr double THREAT_OTHER_CLAIM_WEIGHT = 2.0;
constexpr int32_t THREAT_LANE_OWN = 3;
constexpr int32_t THREAT_LANE_FOREIGN = -2;
constexpr int32_t THREAT_LANE_FREE = -1;
/** Danger and defence: a home planet's base, a planet's base, per lane to another owner,
 *  the danger of a frontier with another owner or with unowned planets. */
constexpr int32_t THREAT_BASE_HOME = 6;
constexpr int32_t THREAT_BASE = 1;
constexpr int32_t THREAT_DANGER_PER_FOREIGN_LANE = 2;
constexpr int32_t THREAT_DANGER_FOREIGN = 3;
constexpr int32_t THREAT_DANGER_FREE = 1;
/** Danger and desire beyond which the defence grows with the desire. */
constexpr int32_t THREAT_DANGER_HIGH = 2;
constexpr int32_t THREAT_DESIRE_HIGH = 5;

/** The compact map of one update: lanes (valid ids only), owners and ordinary planets. */
struct CThreatMapGraph {
    int16_t lanes[PLANET_HARD_NUM][8];
    uint8_t laneCount[PLANET_HARD_NUM];
    int32_t owner[PLANET_HARD_NUM];  ///< -1 for an owner id outside the table
    uint8_t normal[PLANET_HARD_NUM];
};
CThreatMapGraph g_graph;
/** Levels of every owner (1 on a seed, d + 1 at d jumps, 0 unreached). A row is longer
 *  than the planet table so that one planet's entries of the owners do not all fall on
 *  the same cache set (rows of exactly 4 KiB would). */
constexpr int32_t THREAT_LEVEL_ROW = PLANET_HARD_NUM + 16;
int32_t g_homeLevel[OWNER_SLOTS][THREAT_LEVEL_ROW];
int32_t g_borderLevel[OWNER_SLOTS][THREAT_LEVEL_ROW];
/** The flood's queue. */
int32_t g_queue[PLANET_HARD_NUM];

/** The last planet of the map within the table. */
int32_t threatmapLast() { return std::min(lastPlanet, PLANET_HARD_NUM - 1); }

/** Copies the lanes (ids within the map), owners and kinds of the planets. */
void threatmapBuildGraph()
{
    const int32_t n = threatmapLast();
    for (int32_t i = 0; i <= n; ++i) {
        const CPlanet& p = planets[i];
        uint8_t count = 0;
        for (int32_t l = 0; l < p.laneCount && l < 8; ++l) {
            const int32_t q = p.lanes[l];
            if (q > 0 && q <= n) g_graph.lanes[i][count++] = static_cast<int16_t>(q);
        }
        g_graph.laneCount[i] = i == 0 ? 0 : count;
        g_graph.owner[i] = p.owner >= 0 && p.owner < OWNER_SLOTS ? p.owner : -1;
        g_graph.normal[i] = i > 0 && p.systemKind == SYSTEMKIND_NORMAL ? 1 : 0;
    }
}

/** Breadth-first flood along the compact lanes. level[] holds 0 for unreached and the
 *  start level on the planets already queued (g_queue[0..count)). */
void threatmapFlood(int32_t* level, int32_t count)
{
    for (int32_t head = 0; head < count; ++head) {
        const int32_t i = g_queue[head];
        const int32_t next = level[i] + 1;
        for (int32_t l = 0; l < g_graph.laneCount[i]; ++l) {
            const int32_t q = g_graph.lanes[i][l];
            if (level[q] != 0) continue;
            level[q] = next;
            g_queue[count++] = q;
        }
    }
}

/** The flood seeds of every owner, found in one pass planet by planet: the planets with
 *  a standing of 10 or more (homeworlds), and the planets on either side of the owner's
 *  border (its planets with a lane to a planet it does not own, and the planets it does
 *  not own with a lane to one it does). */
struct CThreatMapSeeds {
    int32_t home[OWNER_SLOTS][PLANET_HARD_NUM];
    int32_t homeCount[OWNER_SLOTS];
    int32_t border[OWNER_SLOTS][PLANET_HARD_NUM];
    int32_t borderCount[OWNER_SLOTS];
};
CThreatMapSeeds g_seeds;

void threatmapScorePlanet(int32_t i, int32_t ownerSlots);

/** Fills the seeds of owners 1..ownerSlots-1 (the graph must be built); each planet's
 *  scores are written in the same pass. */
void threatmapFindSeeds(int32_t ownerSlots)
{
    const int32_t n = threatmapLast();
    std::fill(std::begin(g_seeds.homeCount), std::end(g_seeds.homeCount), 0);
    std::fill(std::begin(g_seeds.borderCount), std::end(g_seeds.borderCount), 0);
    int32_t lastSeen[OWNER_SLOTS];
    std::fill(std::begin(lastSeen), std::end(lastSeen), 0);
    for (int32_t i = 1; i <= n; ++i) {
        threatmapScorePlanet(i, ownerSlots);
        if (!g_graph.normal[i]) continue;
        const CPlanetOwner* row = planetOwners[i];
        for (int32_t o = 1; o < ownerSlots; ++o)
            if (row[o].standing >= PLANETSTATUS_HOMEWORLD) g_seeds.home[o][g_seeds.homeCount[o]++] = i;
        const int32_t a = g_graph.owner[i];
        for (int32_t l = 0; l < g_graph.laneCount[i]; ++l) {
            const int32_t b = g_graph.owner[g_graph.lanes[i][l]];
            if (b == a) continue;
            for (const int32_t o : {a, b})
                if (o >= 1 && o < ownerSlots && lastSeen[o] != i) {
                    lastSeen[o] = i;
                    g_seeds.border[o][g_seeds.borderCount[o]++] = i;
                }
        }
    }
}

/** The levels of one owner from its seeds (graph and seeds must be found). */
void threatmapFloodOwner(int32_t owner)
{
    const int32_t n = threatmapLast();
    int32_t* home = g_homeLevel[owner];
    int32_t* border = g_borderLevel[owner];
    std::memset(home, 0, sizeof(int32_t) * static_cast<size_t>(n + 1));
    std::memset(border, 0, sizeof(int32_t) * static_cast<size_t>(n + 1));
    if (!owners[owner].exists) return;
    for (const auto& [level, seeds, count] :
         {std::make_tuple(home, g_seeds.home[owner], g_seeds.homeCount[owner]),
          std::make_tuple(border, g_seeds.border[owner], g_seeds.borderCount[owner])}) {
        for (int32_t k = 0; k < count; ++k) {
            level[seeds[k]] = 1;
            g_queue[k] = seeds[k];
        }
        threatmapFlood(level, count);
    }
}

/** Stores a value only when it differs, so that unchanged records stay clean in the
 *  cache (most scores and distances do not change from one turn to the next). */
inline void threatmapStore(int32_t& field, int32_t value)
{
    if (field != value) field = value;
}

/** Writes one planet's distances of owners 1..ownerSlots-1 from the levels. */
void threatmapWriteDistances(int32_t planet, int32_t ownerSlots)
{
    CPlanetOwner* row = planetOwners[planet];
    for (int32_t o = 1; o < ownerSlots; ++o) {
        threatmapStore(row[o].HWDistance, g_homeLevel[o][planet] - 1);
        threatmapStore(row[o].borderDistance, g_borderLevel[o][planet]);
    }
}

/** Desire, danger and defence of one planet for owners 1..ownerSlots-1. The largest other
 *  claim comes from the planet's two largest claims, found once. */
void threatmapScorePlanet(int32_t i, int32_t ownerSlots)
{
    CPlanetOwner* row = planetOwners[i];
    float best = 0.0f, second = 0.0f;
    int32_t bestOwner = -1;
    for (int32_t o = 0; o < ownerSlots; ++o) {
        const float c = row[o].claim;
        if (bestOwner < 0 || c > best) {
            if (bestOwner >= 0) second = std::max(second, best);
            best = c;
            bestOwner = o;
        } else if (c > second) {
            second = c;
        }
    }

    // Lanes by the neighbour's owner (lanes to any planet of the map count).
    int32_t lanesOf[OWNER_SLOTS] = {};
    int32_t lanes = 0;
    for (int32_t l = 0; l < g_graph.laneCount[i]; ++l) {
        const int32_t qo = g_graph.owner[g_graph.lanes[i][l]];
        if (qo < 0) continue;
        ++lanesOf[qo];
        ++lanes;
    }
    const int32_t free = lanesOf[OWNER_NONE];
    const int32_t planetOwner = g_graph.owner[i];

    for (int32_t e = 1; e < ownerSlots; ++e) {
        CPlanetOwner& po = row[e];
        int32_t desire = po.historicalDesire;
        if (owners[e].civilized) {
            const float other = std::max(0.0f, e == bestOwner ? second : best);
            desire = truncateToInt32(THREAT_CLAIM_WEIGHT * po.claim - THREAT_OTHER_CLAIM_WEIGHT * other +
                                     po.historicalDesire);
        }
        const int32_t own = lanesOf[e];
        const int32_t foreign = lanes - own - free;
        desire = truncateToInt32(static_cast<double>(desire) + THREAT_LANE_OWN * own + THREAT_LANE_FOREIGN * foreign +
                                 THREAT_LANE_FREE * free);
        int32_t danger = 0, defence = 0;
        if (planetOwner == e) {
            const int32_t base = po.standing >= PLANETSTATUS_HOMEWORLD ? THREAT_BASE_HOME : THREAT_BASE;
            const int32_t c = foreign > 0 ? THREAT_DANGER_FOREIGN : (free > 0 ? THREAT_DANGER_FREE : 0);
            danger = THREAT_DANGER_PER_FOREIGN_LANE * foreign + c;
            defence = base + danger;
            if (danger > THREAT_DANGER_HIGH && desire > THREAT_DESIRE_HIGH) defence = mulSat(desire / 5, base + danger);
        }
        threatmapStore(po.sourceofDanger, 0);
        threatmapStore(po.sourceofSafety, 0);
        threatmapStore(po.desireScore, desire);
        threatmapStore(po.dangerScore, danger);
        threatmapStore(po.defenceScore, defence);
    }
}

}  // namespace

/** Jump levels from one planet. */
void threatmapJumpsFrom(int32_t planet, int32_t* level)
{
    std::memset(level, 0, sizeof(int32_t) * PLANET_HARD_NUM);
    if (planet < 1 || planet > threatmapLast()) return;
    threatmapBuildGraph();
    level[planet] = 1;
    g_queue[0] = planet;
    threatmapFlood(level, 1);
}

/** The whole threat map: one pass planet by planet finding the flood seeds and writing
 *  the scores (they do not depend on the distances), the floods, then one pass writing
 *  the distances. */
void aiUpdateThreatMap()
{
    const int32_t ownerSlots = std::min(ownerCount, OWNER_SLOTS);
    threatmapBuildGraph();
    threatmapFindSeeds(ownerSlots);
    for (int32_t o = 1; o < ownerSlots; ++o) threatmapFloodOwner(o);
    const int32_t n = threatmapLast();
    for (int32_t i = 1; i <= n; ++i) threatmapWriteDistances(i, ownerSlots);
}
