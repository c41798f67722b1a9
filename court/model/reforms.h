// reforms.h: the seven reforms: their definitions, the reform state CReform (its bytes
// are the save format), the houses' and the people's support, the reform turn that
// implements one reform at a time over many turns, the list order the player keeps,
// and the initiation with its refusals, which the reforms panel calls.
//
// A reform is idle, then in progress (one at a time), then implemented for good; each
// implemented reform grants centralization and stability and unlocks one project.
// reformNormalizeOrder keeps the list implemented first, then the one in progress, then
// the idle ones.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

// [SECTION] Ids and constants

/** Each implemented reform grants this centralization and stability. */
constexpr int32_t REFORM_CENTRALIZATION = 1;
constexpr int32_t REFORM_STABILITY = 3;

/** Progress points that implement a reform, and the points of a turn at speed 1. */
constexpr int32_t REFORM_COMPLETE_POINTS = 300000;
constexpr int32_t REFORM_POINTS_PER_TURN = 2000;
/** The terms of a reform's speed (1 + the terms), as points of a turn: 2000 x 5 % per
 *  point of centralization, x 0.5 with popular support, x 0.25 more with the Will Of The
 *  People Act, x 0.3 per supporting house. Kept in whole points so that no rounding of
 *  the fractions loses a point. */
constexpr int32_t REFORM_POINTS_PER_CENTRALIZATION = 100;
constexpr int32_t REFORM_POINTS_POPULAR = 1000;
constexpr int32_t REFORM_POINTS_POPULAR_LAW = 500;
constexpr int32_t REFORM_POINTS_PER_HOUSE = 600;
/** Houses (of the houses 1..7: the Royal House and the great houses) that must support a
 *  reform before it can be initiated. */
constexpr int32_t REFORM_INITIATE_HOUSES = 3;
/** Reforms that get popular support at new game, and the chance of each. */
constexpr int32_t REFORM_POPULAR_MAX = 2;
constexpr int32_t REFORM_POPULAR_CHANCE = 15;

/** Why initiating or moving a reform is refused (0: allowed). */
constexpr int32_t REFORMREFUSAL_NONE = 0;
constexpr int32_t REFORMREFUSAL_BAD_REFORM = 1;      ///< not a reform 1..7
constexpr int32_t REFORMREFUSAL_NO_REFORMS_ACT = 2;  ///< the Reforms Act is not passed
constexpr int32_t REFORMREFUSAL_NOT_IDLE = 3;        ///< implemented or in progress already
constexpr int32_t REFORMREFUSAL_ONE_AT_A_TIME = 4;   ///< "Only one reform can be initiated at once."
constexpr int32_t REFORMREFUSAL_SUPPORT = 5;         ///< "A reform needs to be supported by at least %d ..."
constexpr int32_t REFORMREFUSAL_NIHIL_NOVI = 6;      ///< "Nihil Novi bill in effect. ..."
constexpr int32_t REFORMREFUSAL_IMPLEMENTED = 7;     ///< an implemented reform is not moved
constexpr int32_t REFORMREFUSAL_AT_TOP = 8;          ///< at or above the first idle reform
constexpr int32_t REFORMREFUSAL_AT_BOTTOM = 9;       ///< the last in the list

// [SECTION] Records

/** One reform definition (defined at start-up, never saved). */
struct CReformDefine {
    uint8_t defined = 0;          ///< 1 for reforms 1..7
    std::string name;             ///< at most 31 characters
    int32_t unlockedProject = 0;  ///< the project the reform unlocks (0 none)
    std::string effectLines;      ///< " * " text "\n" per line
    std::string description;      ///< at most 255 characters
};

/** The state of one reform (24 bytes, saved raw, one per definition). */
struct CReform {
    uint8_t implemented;  ///< 0: 1 once in force
    uint8_t inProgress;   ///< 1: 1 while being implemented
    uint8_t pad2[2];
    int32_t progress;         ///< 4: progress points
    int32_t order;            ///< 8: position in the list 1..7 (0 for reform 0)
    uint8_t popularSupport;   ///< 12
    uint8_t houseSupport[8];  ///< 13: by house 1..7 (index 0 is no house)
    uint8_t pad21[3];
};
static_assert(sizeof(CReform) == 24 && std::is_trivial<CReform>::value, "CReform is saved raw");
static_assert(offsetof(CReform, progress) == 4 && offsetof(CReform, order) == 8, "CReform layout");
static_assert(offsetof(CReform, popularSupport) == 12 && offsetof(CReform, houseSupport) == 13, "CReform layout");

/** The reform definitions, index = reform id. */
extern std::vector<CReformDefine> reformDefs;
/** The reform state, index = reform id (one entry per definition after a new game). */
extern std::vector<CReform> reforms;

// [SECTION] Definitions (start-up)

/** Appends a reform definition and makes it the one being defined. */
void reformDefine(int32_t id, const char* name, const char* description);
/** Appends an effect line " * text\n" to the reform being defined. */
void reformDefineAddEffect(const char* text);
/** Sets the project the reform being defined unlocks and appends its line. */
void reformDefineAddEffectUnlockProject(int32_t project);

// [SECTION] Queries

/** Whether the house (0..7) supports the reform. */
bool isReformSupportedByHouse(int32_t reform, int32_t house);
/** The house (0..7) comes to support the reform. */
void reformSetHouseSupport(int32_t reform, int32_t house);
/** Whether the reform has popular support. */
bool reformHasPopularSupport(int32_t reform);
/** The first reform by list order that is defined, not implemented and not supported
 *  by the house; 0 when none. */
int32_t reformNextUnsupportedByHouse(int32_t house);
/** Whether any reform is in progress. */
bool reformIsInProgress();
/** The reform in progress; 0 when none. */
int32_t reformInProgress();
/** The reform's effect lines and description ("" for another id). */
const char* reformGetEffectLines(int32_t reform);
const char* reformGetDescription(int32_t reform);
/** Number of the houses 1..7 supporting the reform. */
int32_t reformHouseSupporters(int32_t reform);
/** The reform at list position order; 0 when none. */
int32_t reformAtOrder(int32_t order);
/** The progress points the reform gains in a turn now (0 when it is not in progress). */
int32_t reformPointsPerTurn(int32_t reform);

// [SECTION] New game and turn

/** Advances the reform in progress, completes it at 300000 points (a completion rebuilds
 *  the bonus tables at once, as a passed law does); answers whether a reform is still in
 *  progress. */
bool reformsTurn();
/** Orders the list: implemented reforms first, then the one in progress, then the rest. */
void reformNormalizeOrder();
/** Centralization and stability from the implemented reforms. */
void reformUpdateTotals();

// [SECTION] The player's actions (the reforms panel)

/** Why the reform cannot be initiated now (REFORMREFUSAL_). */
int32_t reformInitiateRefusal(int32_t reform);
/** Initiates the reform. False (logged) when refused. */
bool reformInitiate(int32_t reform);
/** Why the reform cannot move up (or down) the list now (REFORMREFUSAL_). */
int32_t reformMoveUpRefusal(int32_t reform);
int32_t reformMoveDownRefusal(int32_t reform);
/** Swaps the reform's order with the reform one place higher (lower). False (logged)
 *  when refused. */
bool reformMoveUp(int32_t reform);
bool reformMoveDown(int32_t reform);
/** Developer: the reform's progress becomes at least the points that complete it (it
 *  completes at the next reform turn; the points never overflow). */
void reformDevFinish(int32_t reform);
/** Developer: houses 1..7 support every reform. */
void reformDevAllHousesSupport();
