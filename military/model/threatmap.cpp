// threatmap.cpp: breadth-first lane floods for the homeworld jumps and border levels, and
// the desire, danger and defence scores of the alien threat map.
#include "military/model/threatmap.h"

#include <algorithm>
#include <cstring>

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

/** Flood scratch shared by the owners (one thread; no allocation per turn). */
int32_t g_level[PLANET_HARD_NUM];
int32_t g_queue[PLANET_HARD_NUM];

/** Breadth-first flood along the lane lists. level[] holds 0 for unreached and the start
 *  level on the planets already queued (queue[0..count)); reached planets get level + 1. */
void threatmapFlood(int32_t* level, int32_t* queue, int32_t count)
{
    for (int32_t head = 0; head < count; ++head) {
        const int32_t i = queue[head];
        const CPlanet& p = planets[i];
        for (int32_t l = 0; l < p.laneCount && l < 8; ++l) {
            const int32_t q = p.lanes[l];
            if (q <= 0 || q > lastPlanet || q >= PLANET_HARD_NUM || level[q] != 0) continue;
            level[q] = level[i] + 1;
            queue[count++] = q;
        }
    }
}

}  // namespace

/** Jump levels from one planet. */
void threatmapJumpsFrom(int32_t planet, int32_t* level)
{
    std::memset(level, 0, sizeof(int32_t) * PLANET_HARD_NUM);
    if (planet < 1 || planet > lastPlanet || planet >= PLANET_HARD_NUM) return;
    level[planet] = 1;
    g_queue[0] = planet;
    threatmapFlood(level, g_queue, 1);
}

/** Homeworld jumps and border levels of one owner. */
void threatmapUpdateOwner(int32_t owner)
{
    if (owner <= 0 || owner >= OWNER_SLOTS || owner >= ownerCount) return;
    const int32_t n = std::min(lastPlanet, PLANET_HARD_NUM - 1);
    const bool exists = owners[owner].exists != 0;
    int32_t count = 0;

    // Jumps from the homeworlds: flooded from every planet whose standing is 10 or more.
    std::memset(g_level, 0, sizeof g_level);
    if (exists) {
        for (int32_t i = 1; i <= n; ++i)
            if (planets[i].systemKind == SYSTEMKIND_NORMAL && planetOwners[i][owner].standing >= 10) {
                g_level[i] = 1;
                g_queue[count++] = i;
            }
        threatmapFlood(g_level, g_queue, count);
    }
    for (int32_t i = 1; i <= n; ++i) planetOwners[i][owner].HWDistance = g_level[i] - 1;

    // Border levels: 1 on both sides of the border (the owner's planets with a lane to a
    // planet it does not own, and the planets it does not own with a lane to one it does).
    std::memset(g_level, 0, sizeof g_level);
    count = 0;
    if (exists) {
        for (int32_t i = 1; i <= n; ++i) {
            const CPlanet& p = planets[i];
            if (p.systemKind != SYSTEMKIND_NORMAL) continue;
            const bool own = p.owner == owner;
            for (int32_t l = 0; l < p.laneCount && l < 8; ++l) {
                const int32_t q = p.lanes[l];
                if (q > 0 && q < PLANET_HARD_NUM && (planets[q].owner == owner) != own) {
                    g_level[i] = 1;
                    g_queue[count++] = i;
                    break;
                }
            }
        }
        threatmapFlood(g_level, g_queue, count);
    }
    for (int32_t i = 1; i <= n; ++i) planetOwners[i][owner].borderDistance = g_level[i];
}

/** Both distances for every owner slot 1..ownerCount-1. */
void threatmapUpdateDistances()
{
    for (int32_t o = 1; o < ownerCount && o < OWNER_SLOTS; ++o) threatmapUpdateOwner(o);
}

/** Desire, danger and defence of every planet and owner. The largest other claim on a
 *  planet comes from the two largest claims, found once per planet. */
void threatmapUpdateScores()
{
    const int32_t ownerSlots = std::min(ownerCount, OWNER_SLOTS);
    const int32_t n = std::min(lastPlanet, PLANET_HARD_NUM - 1);
    for (int32_t i = 1; i <= n; ++i) {
        const CPlanet& p = planets[i];
        CPlanetOwner* row = planetOwners[i];

        // The two largest claims (the second may equal the first).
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
        if (ownerSlots < 2) second = 0.0f;

        // Lanes by the neighbour's owner.
        int32_t lanesOf[OWNER_SLOTS] = {};
        int32_t lanes = 0;
        for (int32_t l = 0; l < p.laneCount && l < 8; ++l) {
            const int32_t q = p.lanes[l];
            if (q <= 0 || q >= PLANET_HARD_NUM) continue;
            const int32_t qo = planets[q].owner;
            if (qo < 0 || qo >= OWNER_SLOTS) continue;
            ++lanesOf[qo];
            ++lanes;
        }
        const int32_t free = lanesOf[OWNER_NONE];

        for (int32_t e = 1; e < ownerSlots; ++e) {
            CPlanetOwner& po = row[e];
            po.sourceofDanger = 0;
            po.sourceofSafety = 0;
            po.dangerScore = 0;
            po.defenceScore = 0;
            po.desireScore = po.historicalDesire;
            if (owners[e].civilized) {
                const float other = std::max(0.0f, e == bestOwner ? second : best);
                po.desireScore = truncateToInt32(THREAT_CLAIM_WEIGHT * po.claim - THREAT_OTHER_CLAIM_WEIGHT * other +
                                                 po.historicalDesire);
            }
            const int32_t own = lanesOf[e];
            const int32_t foreign = lanes - own - free;
            po.desireScore = truncateToInt32(static_cast<double>(po.desireScore) + THREAT_LANE_OWN * own +
                                             THREAT_LANE_FOREIGN * foreign + THREAT_LANE_FREE * free);
            if (p.owner != e) continue;
            const int32_t base = po.standing >= 10 ? THREAT_BASE_HOME : THREAT_BASE;
            const int32_t c = foreign > 0 ? THREAT_DANGER_FOREIGN : (free > 0 ? THREAT_DANGER_FREE : 0);
            po.dangerScore = THREAT_DANGER_PER_FOREIGN_LANE * foreign + c;
            po.defenceScore = base + po.dangerScore;
            if (po.dangerScore > THREAT_DANGER_HIGH && po.desireScore > THREAT_DESIRE_HIGH)
                po.defenceScore = (po.desireScore / 5) * (base + po.dangerScore);
        }
    }
}

/** The whole threat map: distances, then scores. */
void aiUpdateThreatMap()
{
    threatmapUpdateDistances();
    threatmapUpdateScores();
}
