// planet_rules.cpp: the planet-type table, the planet geometry, the shared planet and
// owner helpers (the starbase range among them), the maximum cities and the
// communication range bands (see planet_rules.h).
#include "game/model/planet_rules.h"

#include <algorithm>
#include <vector>

#include "game/model/galaxy.h"
#include "game/model/rules.h"

// [SECTION] Tables and helpers

namespace {

/** One planet type's row of the table. */
struct CPlanetTypeDefinition {
    uint8_t type;
    CPlanetTypeRow row;  ///< base cities, base habitability, fertility, ore
};

/** The ordinary planet types; row 0 (not a type) stays empty. */
constexpr CPlanetTypeDefinition PLANET_TYPE_DEFINITIONS[] = {
    {PLANETTYPE_TERRAN, {7, 18, 7, 4}}, {PLANETTYPE_STEPPE, {5, 15, 4, 0}},   {PLANETTYPE_JUNGLE, {6, 13, 3, 2}},
    {PLANETTYPE_SWAMP, {5, 12, 2, 3}},  {PLANETTYPE_DESERT, {3, 10, 1, 4}},   {PLANETTYPE_LAVA, {1, 4, 0, 7}},
    {PLANETTYPE_TUNDRA, {2, 5, 1, 2}},  {PLANETTYPE_ICE, {1, 4, 0, 2}},       {PLANETTYPE_BARREN, {0, 2, 0, 0}},
    {PLANETTYPE_TOXIC, {0, 0, 0, 0}},   {PLANETTYPE_MEGACITY, {9, 18, 0, 0}},
};
static_assert(sizeof PLANET_TYPE_DEFINITIONS / sizeof PLANET_TYPE_DEFINITIONS[0] == PLANETTYPE_LAST,
              "one row per ordinary planet type");

}  // namespace

CPlanetTypeRow planetTypeTable[PLANETTYPE_ROWS] = {};
CPlanetGeometry planetGeometry[PLANET_HARD_NUM];

/** Fills the planet-type table: base cities, base habitability, fertility, ore. */
void planetRatingTableInit()
{
    for (CPlanetTypeRow& row : planetTypeTable) row = CPlanetTypeRow{0, 0, 0, 0};
    for (const CPlanetTypeDefinition& d : PLANET_TYPE_DEFINITIONS) planetTypeTable[d.type] = d.row;
}

/** The row of a planet type; the empty row outside 1..11. */
const CPlanetTypeRow& planetTypeRow(int32_t type)
{
    if (type < 1 || type > PLANETTYPE_LAST) return planetTypeTable[0];
    return planetTypeTable[type];
}

/** Whether a planet id is within 1..lastPlanet. */
bool planetIdValid(int32_t planet) { return planet >= 1 && planet <= lastPlanet && planet < PLANET_HARD_NUM; }

/** Whether an owner id is within 0..ownerCount-1. */
bool ownerIdValid(int32_t owner) { return owner >= 0 && owner < ownerCount && owner < OWNER_SLOTS; }

namespace {
/** Whether k is one of a planet's construction slots. */
bool constructionSlotValid(int32_t slot) { return slot >= 0 && slot < CONSTRUCTION_SLOTS; }
}  // namespace

/** Whether the construction of slot k is wanted: ordered or standing (its wanted flag). */
bool planetConstructionWanted(const CPlanet& p, int32_t slot)
{
    return constructionSlotValid(slot) && p.construction[slot].wanted() != 0;
}

/** Whether the construction of slot k stands (its built word). */
bool planetConstructionStands(const CPlanet& p, int32_t slot)
{
    return constructionSlotValid(slot) && p.construction[slot].stands();
}

/** Whether a lane neighbour of the planet is owned by the owner. */
bool planetHasNeighbourOwnedBy(int32_t planet, int32_t owner)
{
    const CPlanet& p = planets[planet];
    for (int32_t l = 0; l < p.laneCount && l < 8; ++l) {
        const int32_t q = p.lanes[l];
        if (q > 0 && q < PLANET_HARD_NUM && planets[q].owner == owner) return true;
    }
    return false;
}

/** The race of an owner's people (0 in the record means the owner's own id). */
int32_t ownerRaceOf(int32_t owner)
{
    if (!ownerIdValid(owner)) return 0;
    int32_t race = owners[owner].race;
    if (race == 0) race = owner;
    if (race < 0 || race >= POP_SLOTS) return 0;
    return race;
}

/** Jumps up to maxJumps, -1 (no starbase reaches the planet) among them. */
bool planetStarbaseJumpsInRange(int32_t jumps, int32_t maxJumps) { return jumps <= maxJumps; }

// [SECTION] Maximum cities

/** Sets the maximum cities of a planet from its type, core and megalopolis status. */
void planetComputeRating(int32_t planet)
{
    if (!planetIdValid(planet)) return;
    CPlanet& p = planets[planet];
    if (!ownerIdValid(p.owner)) return;
    int32_t b = planetTypeRow(p.type).baseCities;
    if (p.owner == OWNER_EMPIRE) {
        if (p.coreWorld) b *= 2;
        if (p.megalopolis) b += 50;
        if (planet == game.capitalPlanet) b += 30;
        if (p.coreWorld && p.moon) b += 1;
    } else {
        b *= 2;
        if (planetOwners[planet][p.owner].standing >= PLANETSTATUS_HOMEWORLD) b += 20;
    }
    p.maxCities = owners[p.owner].civilized ? b : 0;
}

// [SECTION] Communication range bands

/** The squared band limits of a range: (kR)^2 for k = 1..4; 0 (no planet inside) for a
 *  range of 0 or less. */
static void planetsCommBandLimits(int32_t R, unsigned __int128 limits[4])
{
    for (int32_t k = 0; k < 4; ++k) {
        const int64_t kr = static_cast<int64_t>(R) * (k + 1);
        limits[k] = kr > 0 ? static_cast<unsigned __int128>(kr) * static_cast<unsigned __int128>(kr) : 0;
    }
}

/** The squared distance of two points, exact for any int32 coordinates. */
static unsigned __int128 planetsSquaredDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    const int64_t dx = static_cast<int64_t>(x1) - x2;
    const int64_t dy = static_cast<int64_t>(y1) - y2;
    const uint64_t ax = static_cast<uint64_t>(dx < 0 ? -dx : dx);
    const uint64_t ay = static_cast<uint64_t>(dy < 0 ? -dy : dy);
    return static_cast<unsigned __int128>(ax) * ax + static_cast<unsigned __int128>(ay) * ay;
}

/** Communication range bands. A planet's band is 1..4 when its nearest tower lies below
 *  1..4 times the range (the truncated distance d below kR is the exact squared distance
 *  below (kR)^2, so no square root is taken), else 5. The towers are sorted by x once, so
 *  each planet looks only at the towers of the strip within 4R of it: the pass stays
 *  near planets x log towers however many towers stand. */
void planetsCommRangeBands()
{
    const int32_t R0 = (game.budgetLevels[BUDGET_INFRASTRUCTURE] + 6) * 10;
    game.commRange = R0;
    for (int32_t i = 1; i <= lastPlanet; ++i) planets[i].commBand = COMMBAND_NONE;
    const int32_t R =
        truncateToInt32((100.0f + static_cast<float>(game.commRangeBonus)) / 100.0f * static_cast<float>(R0));
    struct CTowerAt {
        int32_t x, y;
    };
    static std::vector<CTowerAt> towers;  // kept: the turn reuses its memory
    towers.clear();
    for (int32_t t = 1; t <= lastPlanet; ++t) {
        const CPlanet& tower = planets[t];
        if (tower.systemKind == 0 || !planetConstructionStands(tower, CONSTRUCTION_COMMTOWER)) continue;
        towers.push_back({tower.x, tower.y});
    }
    unsigned __int128 limits[4];
    planetsCommBandLimits(R, limits);
    if (!towers.empty() && R > 0) {
        std::sort(towers.begin(), towers.end(), [](const CTowerAt& a, const CTowerAt& b) { return a.x < b.x; });
        const int64_t reach = 4 * static_cast<int64_t>(R);
        for (int32_t i = 1; i <= lastPlanet; ++i) {
            CPlanet& p = planets[i];
            if (p.systemKind != SYSTEMKIND_NORMAL) continue;
            // Towers with x in (p.x - 4R, p.x + 4R): any other lies at 4R or more.
            const int64_t low = static_cast<int64_t>(p.x) - reach;
            auto it = std::lower_bound(towers.begin(), towers.end(), low,
                                       [](const CTowerAt& t, int64_t x) { return static_cast<int64_t>(t.x) <= x; });
            uint8_t band = COMMBAND_NONE;
            for (; it != towers.end() && static_cast<int64_t>(it->x) - p.x < reach && band > 1; ++it) {
                const unsigned __int128 d2 = planetsSquaredDistance(p.x, p.y, it->x, it->y);
                for (uint8_t k = 0; k < band - 1 && k < 4; ++k)
                    if (d2 < limits[k]) {
                        band = static_cast<uint8_t>(k + 1);
                        break;
                    }
            }
            p.commBand = band;
        }
    }
    for (int32_t i = 1; i <= lastPlanet; ++i) {
        CPlanet& p = planets[i];
        if (p.systemKind == SYSTEMKIND_NORMAL && p.features[PLANETFEATURE_NEAR_PULSAR])
            p.commBand = static_cast<uint8_t>(std::min(p.commBand + 1, int32_t{COMMBAND_NONE}));
    }
}
