// laws.h: the laws and the legislation: the law kinds defined at start-up, the law tree
// of 18 slots drawn at new game, the cost of passing a law, passing one (which the law
// screen calls) with its refusals, the effects of the passed laws inside every bonus
// rebuild, and the legislation turn that gathers legislation points and runs the
// reforms. Edicts exist only as names.
//
// Passed laws live in CGame (legislation points, laws passed, the passed flag by law id,
// the law tree, the bureaucracy and diplomats terms); the law kinds are never saved.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "gui/model/richtext.h"

// [SECTION] Ids and constants

/** Law ids: the six fixed laws and the three laws without effect triples. */
constexpr int32_t LAW_CIVIL_SERVICE = 1;         ///< "Civil Service Law"
constexpr int32_t LAW_REFORMS_ACT = 2;           ///< "Reforms Act": unlocks the reforms
constexpr int32_t LAW_CITY_RIGHTS = 3;           ///< "City Rights Act"
constexpr int32_t LAW_BUDGET_RESTRUCTURING = 4;  ///< "Budget Restructurisation Act"
constexpr int32_t LAW_COMMON_CONSCRIPTION = 5;   ///< "Common Conscription Law"
constexpr int32_t LAW_IMPERIAL_SUPREMACY = 6;    ///< "Imperial Supremacy Act"
constexpr int32_t LAW_DRAFTING_ACT = 7;          ///< "Law Drafting Act"
constexpr int32_t LAW_WILL_OF_THE_PEOPLE = 8;    ///< "Will Of The People Act"
constexpr int32_t LAW_DIPLOMATS_ACADEMY = 9;     ///< "Diplomats Academy Act"

/** Law kinds at most, and effects per law. */
constexpr int32_t LAW_KINDS_MAX = 256;
constexpr int32_t LAW_EFFECTS_MAX = 12;
/** The law tree: slots 1..18 in six rows of three (slot 0 unused); the fixed laws stand
 *  first in each row. */
constexpr int32_t LAW_TREE_SLOTS = 19;
constexpr int32_t LAW_TREE_FIRST = 1;
constexpr int32_t LAW_TREE_LAST = 18;
constexpr int32_t LAW_TREE_ROWS = 6;
constexpr int32_t LAW_TREE_COLUMNS = 3;
/** Tries the tree generator makes for each free slot before it takes the lowest law. */
constexpr int32_t LAW_GENERATE_TRIES = 10;

/** The cost of a law: (4 x laws passed + 20), x2 with "Complex Laws", -5 % per point of
 *  centralization, x3/4 with the Law Drafting Act. */
constexpr int32_t LAW_COST_PER_LAW = 4;
constexpr int32_t LAW_COST_BASE = 20;
constexpr float LAW_COST_PER_CENTRALIZATION = -5.0f;
constexpr float LAW_COST_DRAFTING = 0.75f;
/** Bureaucracy upkeep per passed law. */
constexpr int32_t LAW_BUREAUCRACY = 2;
/** Diplomats' efficiency of the Diplomats Academy Act, and with the Education reform. */
constexpr int32_t LAW_DIPLOMATS_ACADEMY_EFFICIENCY = 20;
constexpr int32_t LAW_DIPLOMATS_ACADEMY_EDUCATION = 30;

/** Legislation points of a turn: the base, per relations level above neutral for each
 *  house, the stability bonus from stability 70. */
constexpr float LEGISLATION_BASE = 1.0f;
constexpr float LEGISLATION_PER_RELATIONS = 0.05f;
constexpr float LEGISLATION_STABILITY_BONUS = 0.5f;
constexpr int32_t LEGISLATION_STABILITY_THRESHOLD = 70;

/** Why a law cannot be passed (0: allowed). */
constexpr int32_t LAWREFUSAL_NONE = 0;
constexpr int32_t LAWREFUSAL_BAD_SLOT = 1;    ///< not a tree slot 1..18, or no law in it
constexpr int32_t LAWREFUSAL_PASSED = 2;      ///< passed already
constexpr int32_t LAWREFUSAL_ROW_LOCKED = 3;  ///< "Imperial legislators need to pass additional %d laws ..."
constexpr int32_t LAWREFUSAL_POINTS = 4;      ///< "Insufficient legislation points."
constexpr int32_t LAWREFUSAL_LEGISLATIVE_STOP =
    5;  ///< "The Great Council bill preventing passing any new laws in effect."

// [SECTION] Records

/** One law kind (defined at start-up, never saved). */
struct CLawKind {
    uint8_t defined = 0;
    int32_t tier = 0;                     ///< 0 for the six fixed laws, else 1..3
    std::string name;                     ///< at most 127 characters
    CRichText description;                ///< given text and one line per effect
    int32_t kinds[LAW_EFFECTS_MAX] = {};  ///< TECHEFFECT_; 0 marks an empty slot
    int32_t subtypes[LAW_EFFECTS_MAX] = {};
    int32_t values[LAW_EFFECTS_MAX] = {};
};

/** The law definer: what the definitions are counting. */
struct CLawDefiner {
    int32_t definedNum = 0;   ///< laws defined (LAW_DEFINED_NUM)
    int32_t currentId = -1;   ///< the law being defined
    int32_t effectCount = 0;  ///< effects given to it so far
};

/** The law kinds by id. */
extern std::vector<CLawKind> lawKinds;
extern CLawDefiner lawDefiner;

// [SECTION] Definitions (start-up)

/** Clears the law kinds, defines the 26 laws and their effects, then the effect lines of
 *  every description. */
void lawDefineAll();
/** Defines one law kind and makes it the one being defined; id -1 takes the last id + 1. */
void defineLaw(int32_t id, int32_t tier, const char* name, const char* description);
/** Adds an effect to the law being defined (the thirteenth is logged and dropped). */
void defineLawEffect(int32_t kind, int32_t subtype, int32_t value);

// [SECTION] Queries

/** Whether the law id is defined. */
bool lawDefined(int32_t law);
/** Whether the law id is passed. */
bool lawIsPassed(int32_t law);
/** The law's name; "???" (logged) for a law not defined. */
const char* lawGetName(int32_t law);
/** The law's description; an empty text for a law not defined. */
const CRichText& lawGetDescription(int32_t law);
/** The law's tier (0 for a law not defined). */
int32_t lawGetTier(int32_t law);
/** The law in tree slot 1..18 (0 for none or another slot). */
int32_t lawInSlot(int32_t slot);
/** Laws needed for row 0..5 of the tree: 0, 1, 3, 5, 7, 9. */
int32_t lawRowLawsNeeded(int32_t row);
/** The laws that count for unlocking rows: laws passed, +1 with the Law Drafting Act. */
int32_t lawsCountedForRows();
/** Whether row 0..5 of the tree is unlocked. */
bool lawRowUnlocked(int32_t row);
/** Legislation points needed to pass a law now (never below 0). */
int32_t lawPassCost();

// [SECTION] The law tree, passing and the effects

/** Fills the law tree: the fixed laws first in each row, the others drawn by tier. */
void lawGenerate();
/** Why the law in tree slot 1..18 cannot be passed now (LAWREFUSAL_). */
int32_t lawPassRefusal(int32_t slot);
/** Passes the law in tree slot 1..18: points - cost, passed, laws passed recounted,
 *  bureaucracy, the bonus tables rebuilt. False (logged) when refused. */
bool lawPass(int32_t slot);
/** Recounts the laws passed and their bureaucracy term from the passed flags. */
void lawRecount();

// [SECTION] Edicts
