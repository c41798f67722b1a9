// planet_rules.h: the planet-type table, the per-planet geometry and the small planet
// and owner rules that the turn, the new game and every subsystem share: id checks,
// constructions, lane neighbours, an owner's race, the starbase range, the maximum cities
// and the communication range bands. None of them calls anything above the base.
#pragma once
#include <cstdint>

#include "game/model/bonus_tables.h"
#include "game/model/deftables.h"
#include "game/model/records.h"

// [SECTION] Tables

/** One row of the planet-type table: base cities, base habitability, fertility, ore. */
struct CPlanetTypeRow {
    int32_t baseCities;
    int32_t baseHabitability;
    int32_t fertility;
    int32_t ore;
};

/** Rows of the planet-type table (types 0..11; row 0 is empty). */
constexpr int32_t PLANETTYPE_ROWS = 12;
/** Ordinary planet types. */
constexpr uint8_t PLANETTYPE_TERRAN = 1;
constexpr uint8_t PLANETTYPE_STEPPE = 2;
constexpr uint8_t PLANETTYPE_JUNGLE = 3;
constexpr uint8_t PLANETTYPE_SWAMP = 4;
constexpr uint8_t PLANETTYPE_DESERT = 5;
constexpr uint8_t PLANETTYPE_LAVA = 6;
constexpr uint8_t PLANETTYPE_TUNDRA = 7;
constexpr uint8_t PLANETTYPE_ICE = 8;
constexpr uint8_t PLANETTYPE_BARREN = 9;
constexpr uint8_t PLANETTYPE_TOXIC = 10;
constexpr uint8_t PLANETTYPE_MEGACITY = 11;
/** The highest ordinary planet type. */
constexpr uint8_t PLANETTYPE_LAST = 11;

/** Race ids with rules of their own. */
constexpr int32_t RACE_NATIVES = 16;
constexpr int32_t RACE_ROBOTS = 17;
/** Races 20..31 decline on civilized owners' planets. */
constexpr int32_t RACE_DECLINING_FIRST = 20;

/** Communication range bands: 1 best .. 5 out of range. */
constexpr uint8_t COMMBAND_NONE = 5;

// [SECTION] Happiness, loyalty and rebel support: the rule's terms and the ends of its range

/** The lowest effective Loyalty a person holds: base 1 (ATTRIBUTE_MIN), -3 from a house at
 *  the lowest relations play gives (1 against neutral 4). Nothing lowers Charisma, so it
 *  stays at 1 or more: the governors' happiness source is bounded by this value too, with
 *  room to spare. */
constexpr int32_t PLANET_PERSON_STAT_MIN = -2;
/** The lowest value play gives each happiness source (HAPPINESSSOURCE_): the base
 *  (14 - 9) x 5 at difficulty 9; decadence -50 from turn 500 on; food -100 with nothing to
 *  eat; consumer goods and luxuries never below 0; taxes 2 x (20 - 5 x 5 - 4 x 5 - 5) with
 *  every tax at its top level 5; slot 6 unused; the courtiers (0 - 900) x 0.2 for a court
 *  without Charisma; the governors' average Charisma, which play keeps at 1 or more, bounded
 *  here by the lowest Loyalty (PLANET_PERSON_STAT_MIN); the other sources -73, the event
 *  modifiers' happiness effects together (technologies, science perks and house perks only
 *  add). */
constexpr int32_t happinessSourceMin(int32_t source)
{
    switch (source) {
    case HAPPINESSSOURCE_BASE: return 25;
    case HAPPINESSSOURCE_DECADENCE: return -50;
    case HAPPINESSSOURCE_FOOD: return -100;
    case HAPPINESSSOURCE_CONSUMER_GOODS: return 0;
    case HAPPINESSSOURCE_LUXURIES: return 0;
    case HAPPINESSSOURCE_TAXES: return -60;
    case HAPPINESSSOURCE_COURTIERS: return -180;
    case HAPPINESSSOURCE_GOVERNORS: return PLANET_PERSON_STAT_MIN;
    case HAPPINESSSOURCE_OTHER: return -73;
    default: return 0;  // the unused slot
    }
}
/** The lowest happiness: every source at its lowest at once (-440). */
constexpr int32_t happinessMinSum()
{
    int32_t sum = 0;
    for (int32_t k = 0; k < HAPPINESSSOURCE_COUNT; k++) sum += happinessSourceMin(k);
    return sum;
}
constexpr int32_t HAPPINESS_MIN = happinessMinSum();
static_assert(HAPPINESS_MIN == -440, "the lowest happiness is the sum of the sources' lowest");
/** The happiness at which it adds nothing to a planet's loyalty and output. */
constexpr int32_t HAPPINESS_NEUTRAL = 50;
/** What happiness adds to every planet's loyalty, (happiness - HAPPINESS_NEUTRAL) x 0.5 at
 *  most 20, and to every Empire planet's cities-output bonus, (happiness -
 *  HAPPINESS_NEUTRAL) x 0.25 with no cap, both truncated (the rules are
 *  planetHappinessLoyalty and planetHappinessCitiesOutput, empire/model/empire_services.h). */
constexpr float HAPPINESS_LOYALTY_FACTOR = 0.5f;
constexpr int32_t HAPPINESS_LOYALTY_MAX = 20;
constexpr float HAPPINESS_OUTPUT_FACTOR = 0.25f;
/** The loyalty rule's base, the fief house's relations term (+ above neutral, - below)
 *  and the top of a planet's loyalty. */
constexpr int32_t PLANET_LOYALTY_BASE = 30;
constexpr int32_t PLANET_LOYALTY_FIEF = 10;
constexpr int32_t PLANET_LOYALTY_MAX = 100;
/** The lowest loyalty of a planet: the rule has no floor of its own, so it is the base
 *  with every term at its lowest: no communication range, half of (HAPPINESS_MIN - 50)
 *  from happiness, the governor's lowest Loyalty, a hostile fief house, no Propaganda
 *  Center: 30 - 245 - 2 - 10 = -227. */
constexpr int32_t PLANET_LOYALTY_MIN =
    PLANET_LOYALTY_BASE + static_cast<int32_t>((HAPPINESS_MIN - HAPPINESS_NEUTRAL) * HAPPINESS_LOYALTY_FACTOR) +
    PLANET_PERSON_STAT_MIN - PLANET_LOYALTY_FIEF;
/** The suppression of rebel support before perks and projects (percent). */
constexpr int32_t PLANET_SUPPRESSION_BASE = 15;
/** The highest rebel support of a planet: (100 - 15) / 100 x (100 - PLANET_LOYALTY_MIN),
 *  truncated (277). */
constexpr int32_t PLANET_REBEL_SUPPORT_MAX = (100 - PLANET_SUPPRESSION_BASE) * (100 - PLANET_LOYALTY_MIN) / 100;

/** The planet-type table, filled by planetRatingTableInit. */
extern CPlanetTypeRow planetTypeTable[PLANETTYPE_ROWS];

/** Fills the planet-type table (start-up). */
void planetRatingTableInit();
/** The row of a planet type; the empty row for types outside 1..11. */
const CPlanetTypeRow& planetTypeRow(int32_t type);

/** Per-planet geometry, not saved: distance from the galaxy centre, quadrant, sector,
 *  and the governor value written by the loyalty step. */
struct CPlanetGeometry {
    int32_t distance;
    uint8_t quadrant;  ///< 1..4, 0 for the capital
    uint8_t sector;    ///< 1..8, 0 for the capital
    int32_t governorValue;
};
/** The geometry of planets 0..1023. */
extern CPlanetGeometry planetGeometry[PLANET_HARD_NUM];

// [SECTION] Helpers shared by the turn, set-up and tests

/** Whether a planet id is within 1..lastPlanet. */
bool planetIdValid(int32_t planet);
/** Whether an owner id is within 0..ownerCount-1. */
bool ownerIdValid(int32_t owner);
/** Whether the construction of slot k (CONSTRUCTION_) of a planet is wanted: ordered or
 *  standing (CConstructionSlot::wanted). False for a slot out of range. */
bool planetConstructionWanted(const CPlanet& p, int32_t slot);
/** Whether the construction of slot k of a planet stands (CConstructionSlot::stands). False
 *  for a slot out of range. */
bool planetConstructionStands(const CPlanet& p, int32_t slot);
/** Whether a lane neighbour of a planet is owned by the owner. */
bool planetHasNeighbourOwnedBy(int32_t planet, int32_t owner);
/** The race of an owner's people (its race id, its own id when 0), within 0..31. */
int32_t ownerRaceOf(int32_t owner);
/** Whether a planet whose jumps to the nearest imperial starbase are `jumps` lies within
 *  `maxJumps` of one. Every range reader (battles, tactical bonus, invasion troops, the new
 *  game's starbase cover, strategic missiles) asks this. A planet no starbase reaches has
 *  -1, as every planet has while the Empire has no starbase at all: -1 is not above any
 *  range, so it counts as within it. */
bool planetStarbaseJumpsInRange(int32_t jumps, int32_t maxJumps);

// [SECTION] Rules shared by the turn and the subsystems

/** Sets the maximum cities of a planet. */
void planetComputeRating(int32_t planet);
/** Communication range bands from the communication towers. */
void planetsCommRangeBands();
