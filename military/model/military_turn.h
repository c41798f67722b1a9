// military_turn.h: the military step of the end of turn and its parts: the starbase
// ranges and tactical bonuses, the defensive priorities, the High Command's turn with its
// fleet offensives, and the planetary war that ends the step (space battles for the
// orbit, dropships, ground combat, change of owner, war reports). The per-planet values
// of one turn (CMilitaryPlanetTurn) are rebuilt every turn and not saved.
//
// Distances read here come from the threat map: a border distance of 0 and a homeworld
// distance of -1 mean "not reached", never "near"; the predicates below say so once. The
// starbase range is read through planetStarbaseJumpsInRange (game/model/planet_rules.h).
#pragma once
#include <cstdint>

#include "engine/core/dice.h"
#include "game/model/records.h"

// [SECTION] Constants

/** Starbase range: full up to 2 jumps, extended up to 4, tactical bonus of each class and
 *  outside, the invasion troops bonus (percent) of each class. */
constexpr int32_t STARBASE_FULL_RANGE_JUMPS = 2;
constexpr int32_t STARBASE_EXTENDED_RANGE_JUMPS = 4;
constexpr int32_t STARBASE_FULL_RANGE_TACTICAL = 60;
constexpr int32_t STARBASE_EXTENDED_RANGE_TACTICAL = 30;
constexpr int32_t STARBASE_OUTSIDE_TACTICAL = -10;
constexpr int32_t STARBASE_FULL_RANGE_TROOPS = 200;
constexpr int32_t STARBASE_EXTENDED_RANGE_TROOPS = 50;
/** Tactical bonus per class of communication range, per fleet beyond three in a sector. */
constexpr int32_t TACTICAL_PER_COMM_CLASS = 5;
constexpr int32_t TACTICAL_PER_EXTRA_FLEET = -5;
constexpr int32_t TACTICAL_FLEETS_FREE = 3;

/** Defensive priority bounds; the Defend order gives the highest. */
constexpr int32_t DEFENSIVE_PRIORITY_MAX = 21;

/** Ground combat: attrition of troops without orbit or squadrons, installations lost. */
constexpr double GROUND_ATTRITION_KEEP = 0.75;
constexpr int32_t GROUND_ATTRITION_LOSS = 5;
constexpr double GROUND_INSTALLATIONS_LOSS = 0.1;
/** Dropships without the orbit: a quarter of the troops, needing twice the defenders. */
constexpr double DROPSHIPS_QUARTER = 0.25;
constexpr int32_t DROPSHIPS_QUARTER_SUPERIORITY = 2;

/** War counters 3 and 4 of an owner (the first three are space_battle.h's). */
constexpr int32_t WARCOUNTER_ATTACKED_BY_EMPIRE = 3;  ///< this owner's orbits the Empire attacked
constexpr int32_t WARCOUNTER_ATTACKS_ON_EMPIRE = 4;   ///< imperial orbits this owner attacked

// [SECTION] Per-planet values of one turn

/** One planet's values of the turn in progress (not saved). */
struct CMilitaryPlanetTurn {
    int32_t ownerAtStart = 0;          ///< owner at the start of the planetary war
    uint8_t reportSpaceBattle = 0;     ///< a space battle with the Empire
    uint8_t reportDropships = 0;       ///< dropships with the Empire
    uint8_t reportControlChanged = 0;  ///< the owner changed with the Empire taking part
    int32_t offensiveScore = 0;
    uint8_t offensiveLaunched = 0;  ///< already attacked this turn
    uint8_t reinforcementRequest = 0;
};
extern CMilitaryPlanetTurn militaryPlanetTurn[PLANET_HARD_NUM];

// [SECTION] Predicates on distances

/** On the owner's border (border distance 1); 0 means not reached. */
inline bool militaryOnBorder(int32_t borderDistance) { return borderDistance == 1; }

// [SECTION] Planets

/** The planet's sector 0..8 (0 the home system); 0 for a bad planet. */
int32_t militaryPlanetSector(int32_t planet);
/** Tactical bonus of the range class of a jump count (full, extended, outside). */
int32_t militaryStarbaseRangeTactical(int32_t jumps);
/** Invasion troops bonus (percent) of the range class of a jump count. */
int32_t militaryStarbaseRangeTroops(int32_t jumps);
/** Number of fleets 1..7 that operate in the sector. */
int32_t militaryFleetsInSector(int32_t sector);
/** Whether an owner may attack the planet (the alien plans). */
bool militaryPlanetAttackAllowed(int32_t planet, int32_t attacker);

// [SECTION] Steps of the military turn

/** The military turn in one call: every step of militaryTurnSteps in order (the end of
 *  turn runs the steps one by one instead, each traced). */
void militaryEndTurn();
/** Step 1: every construction slot's built flag := its wanted flag (planet slots
 *  0..count-1). */
void militaryConstructionHistory();
/** The planetary war with the battles' dice (the turn uses the game's dice). */
void militaryPlanetBattlesWith(CDiceSource& dice);
/** The High Command turn: allocation, garrisons, conquest orders, reinforcements, offensives. */
void militaryHighCommandTurn();
/** The High Command turn's first two steps. */
void militaryHighCommandAllocateForces();
void militaryHighCommandPrepareTurn();
/** The planetary war (the last step of the military turn). */
void militaryPlanetBattles();
/** Launches a fleet offensive against the planet; true when an attack went. */
bool militaryFleetOffensive(int32_t planet);
