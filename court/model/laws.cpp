// laws.cpp: the law kinds, the law tree, the cost of a law and passing it, the effects of
// the passed laws, the legislation turn and the edicts' names (see laws.h).
#include "court/model/laws.h"

#include <algorithm>
#include <cstdio>

#include "court/model/council.h"
#include "court/model/court_services.h"
#include "court/model/reforms.h"
#include "empire/model/empire_services.h"
#include "engine/core/dice.h"
#include "engine/core/log.h"
#include "game/model/bonus_tables.h"
#include "game/model/invariants.h"
#include "game/model/records.h"
#include "game/model/report.h"
#include "game/model/rules.h"
#include "menus/model/menus_services.h"

// Builds the table of law kinds at start-up, fills an 18-slot tree from it, and lets the player
// spend legislation points to pass the laws standing in that tree. The definitions go through a
// shared cursor: each defineLaw() call selects a law, and the defineLawEffect() calls after it
// append to that law. From then on the passed flags in game are the source of truth, and the count
// and bureaucracy term are derived from them by lawRecount(). Passing a law triggers a bonus
// rebuild, in which lawApplyEffects() feeds the stored effects to the research code. The
// legislation turn gathers the points that lawPass() later spends. The kinds must be defined
// before the tree is generated.
std::vector<CLawKind> lawKinds;
CLawDefiner lawDefiner;

namespace {

/** Laws needed per row of the tree. */
constexpr int32_t LAW_ROW_NEEDS[LAW_TREE_ROWS] = {0, 1, 3, 5, 7, 9};
/** The fixed laws and their slots (first in each row). */
constexpr int32_t LAW_FIXED_SLOTS[LAW_TREE_ROWS] = {1, 4, 7, 10, 13, 16};
// Runs parallel to LAW_FIXED_SLOTS: entry r is the law standing in the first slot of row r, so
// both arrays must keep the same order.
constexpr int32_t LAW_FIXED_LAWS[LAW_TREE_ROWS] = {LAW_CIVIL_SERVICE,       LAW_REFORMS_ACT,
                                                   LAW_CITY_RIGHTS,         LAW_BUDGET_RESTRUCTURING,
                                                   LAW_COMMON_CONSCRIPTION, LAW_IMPERIAL_SUPREMACY};
/** Law kinds fewer than this make the effects step refuse to run. */
constexpr int32_t LAW_KINDS_SANE = 10;

/** The empty description of a law not defined. */
const CRichText EMPTY_DESCRIPTION;

/** The tier a tree slot holds: 1 for slots 1..6, 2 for 7..12, 3 for 13..18. */
int32_t slotTier(int32_t slot) { return (slot - 1) / 6 + 1; }

/** Whether the law id stands in a tree slot. */
bool lawInTree(int32_t law)
{
    // Slot 0 is left out of the search because it is not part of the tree.
    for (int32_t s = LAW_TREE_FIRST; s <= LAW_TREE_LAST; ++s)
        if (game.lawSlots[s] == law) return true;
    return false;
}

/** Whether a slot of the tree holds a fixed law. */
bool slotFixed(int32_t slot)
{
    // lawGenerate() uses this to leave the fixed laws where it has just placed them.
    return std::find(std::begin(LAW_FIXED_SLOTS), std::end(LAW_FIXED_SLOTS), slot) != std::end(LAW_FIXED_SLOTS);
}

}  // namespace

// [SECTION] Definitions

/** Defines one law kind. */
void defineLaw(int32_t id, int32_t tier, const char* name, const char* description)
{
    // An id of -1 continues from the law defined last. After a reset currentId is -1, so the first
    // automatic id would be 0.
    if (id == -1) id = lawDefiner.currentId + 1;
    // Counts calls, not distinct ids. Other code uses the count as an upper bound for ids, which
    // holds only while the ids run from 0 without gaps or repeats.
    ++lawDefiner.definedNum;
    if (lawDefiner.definedNum > LAW_KINDS_MAX || id >= LAW_KINDS_MAX || id < 0) {
        logFatalError("defineLaw() - too many laws defined! - CRASH possible\n");
        // With no current law, the defineLawEffect() calls that follow a refused definition are
        // dropped instead of landing on the previous law.
        lawDefiner.currentId = -1;
        return;
    }
    // Growing the vector can move its entries, so the reference is taken only afterwards. Ids
    // skipped over become default entries with defined at 0.
    if (lawKinds.size() < static_cast<size_t>(id) + 1) lawKinds.resize(static_cast<size_t>(id) + 1);
    CLawKind& k = lawKinds[static_cast<size_t>(id)];
    // Starts from a blank record, so defining an id again leaves no effects or text of the earlier
    // definition behind.
    k = CLawKind{};
    k.defined = 1;
    k.tier = tier;
    k.name = std::string(name != nullptr ? name : "").substr(0, 127);
    // The given text becomes the first bullet. Further bullets inside it carry their own "\n * ",
    // and an empty text adds no bullet at all.
    if (description != nullptr && description[0] != '\0') {
        richTextAppend(k.description, "\n * ");
        richTextAppend(k.description, description);
    }
    lawDefiner.currentId = id;
    lawDefiner.effectCount = 0;
}

/** Adds an effect to the law being defined. */
void defineLawEffect(int32_t kind, int32_t subtype, int32_t value)
{
    // Returns without logging: after a refused definition the error has been reported already.
    if (lawDefiner.currentId < 0 || static_cast<size_t>(lawDefiner.currentId) >= lawKinds.size()) return;
    if (lawDefiner.effectCount >= LAW_EFFECTS_MAX) {
        logFatalError("[defineLawEffect] out of effect Ids!\n");
        return;
    }
    CLawKind& k = lawKinds[static_cast<size_t>(lawDefiner.currentId)];
    // Effects fill the slots from 0 upwards, and the three arrays share the index, so kind,
    // subtype and value of one effect stay together.
    const int32_t slot = lawDefiner.effectCount++;
    k.kinds[slot] = kind;
    k.subtypes[slot] = subtype;
    k.values[slot] = value;
}

/** The 26 law kinds. */
void lawDefineAll()
{
    // Clearing both the table and the cursor makes a second call produce the same ids and counts
    // as the first.
    lawKinds.clear();
    lawDefiner = CLawDefiner{};
    // Takes up id 0, so that 0 can mean "no law" in the tree slots. The loops over real laws
    // therefore start at 1.
    defineLaw(0, 0, "NULL", "");
    defineLaw(LAW_CIVIL_SERVICE, 0, "Civil Service Law", "");
    defineLawEffect(TECHEFFECT_OSTAT, OSTAT_TAX_EFFICIENCY, 10);
    // One effect for each of the departments 1 to 5. With the tax effect above, this law uses 6 of
    // its 12 effect slots.
    for (int32_t d = 1; d <= 5; ++d) defineLawEffect(TECHEFFECT_DEPARTMENTUPGRADECOST, d, -5);
    defineLaw(LAW_REFORMS_ACT, 0, "Reforms Act", "Unlocks reforms.");
    defineLaw(LAW_CITY_RIGHTS, 0, "City Rights Act", "");
    defineLawEffect(TECHEFFECT_OSTAT, OSTAT_CITIES_OUTPUT, 8);
    defineLawEffect(TECHEFFECT_OSTAT, OSTAT_TAX_EFFICIENCY, 3);
    defineLawEffect(TECHEFFECT_OSTAT, OSTAT_TRADE_EFFICIENCY, 20);
    defineLawEffect(TECHEFFECT_GBONUS, GBONUS_MEGALOPOLIS_MAX, 2);
    defineLaw(LAW_BUDGET_RESTRUCTURING, 0, "Budget Restructurisation Act", "");
    defineLawEffect(TECHEFFECT_EMPIREPERK, 0, 3);
    defineLawEffect(TECHEFFECT_DEPARTMENTUPGRADECOST, 1, 10);
    defineLaw(LAW_COMMON_CONSCRIPTION, 0, "Common Conscription Law", "");
    defineLawEffect(TECHEFFECT_COMBATBONUS, COMBATBONUS_GROUND, 12);
    defineLawEffect(TECHEFFECT_OSTAT, OSTAT_TAX_EFFICIENCY, -2);
    defineLaw(LAW_IMPERIAL_SUPREMACY, 0, "Imperial Supremacy Act", "");
    defineLawEffect(TECHEFFECT_OSTAT, OSTAT_CITIES_OUTPUT, 20);
    defineLawEffect(TECHEFFECT_GBONUS, GBONUS_ADVISORS, 1);
    defineLawEffect(TECHEFFECT_GBONUS, GBONUS_MEGALOPOLIS_MAX, 2);
    // Has no effect entries: lawPassCost() and lawsCountedForRows() test for this law by its id,
    // so the text here must be kept in step with them.
    defineLaw(LAW_DRAFTING_ACT, 2, "Law Drafting Act",
              "Allows to see drafts of all laws.\n * Passing laws requires only 3/4 of the standard amount of "
              "legislation points.\n * Counts as two laws for the purpose of unlocking higher complexity laws.");
    defineLaw(LAW_WILL_OF_THE_PEOPLE, 2, "Will Of The People Act",
              "Reforms which have popular support can be always initiated regardless of houses support.\n * Popular "
              "Support makes reform being implemented faster by an additional +25%.");
    // Also without effect entries; lawApplyEffects() sets the diplomats' term from the law's id,
    // 20 alone or 30 with the Education reform.
    defineLaw(LAW_DIPLOMATS_ACADEMY, 3, "Diplomats Academy Act",
              "Diplomats Efficiency +20%. Additional +10% if Education reform implemented.");
    // From here the ids are automatic: this law follows id 9 and gets 10, and the last one gets
    // 25. The order matters, because game.lawFlags and game.lawSlots refer to laws by id;
    // inserting a law in the middle would shift all the ids after it.
    defineLaw(-1, 1, "Peace Keeping Act", "");
    defineLawEffect(TECHEFFECT_DEPARTMENTUPGRADECOST, 3, -20);
    defineLawEffect(TECHEFFECT_SPECOPS, 0, 25);
    defineLaw(-1, 1, "Interstellar Colonization Act", "");
    defineLawEffect(TECHEFFECT_OSTAT, OSTAT_COLONY_SHIPS, 1);
    defineLawEffect(TECHEFFECT_COMMRANGE, 0, 10);
    defineLaw(-1, 1, "Reach The Stars Act", "");
    defineLawEffect(TECHEFFECT_OSTAT, OSTAT_COLONY_SHIPS, 1);
    defineLawEffect(TECHEFFECT_RESEARCHFIELD, 0, 2);
    defineLawEffect(TECHEFFECT_DEPARTMENTUPGRADECOST, 4, -5);
    defineLaw(-1, 1, "Imperial Academia of Science Act", "");
    defineLawEffect(TECHEFFECT_RESEARCHFIELD, 0, 4);
    defineLawEffect(TECHEFFECT_RESEARCHFIELD, 0, 5);
    defineLaw(-1, 1, "Agricultural Standards Act", "");
    defineLawEffect(TECHEFFECT_OSTAT, OSTAT_FOOD_PROCESSING, 100);
    defineLaw(-1, 1, "Mining Standards Act", "");
    defineLawEffect(TECHEFFECT_OSTAT, OSTAT_MINERAL_REFINING, 50);
    defineLaw(-1, 2, "Communications Inspectorate Law", "");
    defineLawEffect(TECHEFFECT_COMMRANGE, 0, 20);
    defineLaw(-1, 2, "War Administration Act", "");
    defineLawEffect(TECHEFFECT_DEPARTMENTUPGRADECOST, 2, -50);
    defineLaw(-1, 2, "Public Order Act", "");
    defineLawEffect(TECHEFFECT_DEPARTMENTUPGRADECOST, 3, -25);
    defineLawEffect(TECHEFFECT_DEPARTMENTUPGRADECOST, 5, -25);
    defineLawEffect(TECHEFFECT_SPECOPS, 0, 10);
    defineLaw(-1, 2, "Financial Control Act", "");
    defineLawEffect(TECHEFFECT_CORRUPTION, 0, -3);
    defineLawEffect(TECHEFFECT_OSTAT, OSTAT_TAX_EFFICIENCY, 5);
    defineLawEffect(TECHEFFECT_DEPARTMENTUPGRADECOST, 1, -5);
    defineLaw(-1, 3, "Tax Avoidance Act", "");
    defineLawEffect(TECHEFFECT_OSTAT, OSTAT_TAX_EFFICIENCY, 12);
    defineLawEffect(TECHEFFECT_OSTAT, OSTAT_TRADE_EFFICIENCY, -1);
    defineLaw(-1, 3, "Imperial Security Act", "");
    defineLawEffect(TECHEFFECT_SPECOPS, 0, 25);
    defineLawEffect(TECHEFFECT_GBONUS, GBONUS_PALACE_GUARDS, 10);
    defineLaw(-1, 3, "Anti Corruption Act", "");
    defineLawEffect(TECHEFFECT_CORRUPTION, 0, -5);
    defineLaw(-1, 3, "Public Servants Act", "");
    defineLawEffect(TECHEFFECT_CORRUPTION, 0, -2);
    defineLawEffect(TECHEFFECT_GBONUS, GBONUS_ADVISORS, 1);
    defineLaw(-1, 3, "Industrialization Act", "");
    defineLawEffect(TECHEFFECT_RESEARCHFIELD, 0, 1);
    defineLawEffect(TECHEFFECT_OSTAT, OSTAT_MINERAL_REFINING, 10);
    defineLaw(-1, 3, "Cybernetics Act", "");
    defineLawEffect(TECHEFFECT_RESEARCHFIELD, 0, 3);
    defineLawEffect(TECHEFFECT_RESEARCHPOINTS, 0, 1);
    // Runs after all the definitions because it reads the finished effect lists. The generated
    // lines come after any given text, so a law with neither keeps an empty description.
    for (size_t id = 1; id < lawKinds.size(); ++id) {
        CLawKind& k = lawKinds[id];
        for (int32_t e = 0; e < LAW_EFFECTS_MAX; ++e) {
            if (k.kinds[e] == TECHEFFECT_NONE) continue;
            richTextAppend(k.description, "\n * ");
            tooltipAutoTechEffect(k.description, k.kinds[e], k.subtypes[e], k.values[e]);
        }
    }
}

// [SECTION] Queries

/** Whether the law id is defined. */
bool lawDefined(int32_t law)
{
    // Id 0 counts as defined too, since the "NULL" entry holds it; callers that need a real law
    // must test for 0 themselves.
    return law >= 0 && static_cast<size_t>(law) < lawKinds.size() && lawKinds[static_cast<size_t>(law)].defined;
}

/** Whether the law id is passed. */
bool lawIsPassed(int32_t law) { return law > 0 && law < LAW_KINDS_MAX && game.lawFlags[law] != 0; }

/** The law's name. */
const char* lawGetName(int32_t law)
{
    // The returned pointer belongs to the table entry, so it must not be kept across a new run of
    // the definitions.
    if (!lawDefined(law)) {
        logError("[lawGetName] law %d not defined\n", law);
        return "???";
    }
    return lawKinds[static_cast<size_t>(law)].name.c_str();
}

/** The law's description. */
const CRichText& lawGetDescription(int32_t law)
{
    // Returns a reference, so the fallback has to be an object that outlives the call, not a
    // temporary.
    return lawDefined(law) ? lawKinds[static_cast<size_t>(law)].description : EMPTY_DESCRIPTION;
}

/** The law's tier. */
int32_t lawGetTier(int32_t law) { return lawDefined(law) ? lawKinds[static_cast<size_t>(law)].tier : 0; }

/** The law in tree slot 1..18. */
int32_t lawInSlot(int32_t slot) { return slot >= LAW_TREE_FIRST && slot <= LAW_TREE_LAST ? game.lawSlots[slot] : 0; }

/** Laws needed for a row. */
int32_t lawRowLawsNeeded(int32_t row) { return row >= 0 && row < LAW_TREE_ROWS ? LAW_ROW_NEEDS[row] : 0; }

/** Laws that count for the rows. */
int32_t lawsCountedForRows() { return game.lawsPassed + (lawIsPassed(LAW_DRAFTING_ACT) ? 1 : 0); }

/** Whether a row is unlocked. */
bool lawRowUnlocked(int32_t row)
{
    // The Law Drafting Act counts twice: with two laws passed, one of them that act, the count is
    // 3 and row 2, which needs 3, is open.
    return row >= 0 && row < LAW_TREE_ROWS && lawsCountedForRows() >= LAW_ROW_NEEDS[row];
}

/** Legislation points needed to pass a law now. */
int32_t lawPassCost()
{
    const int64_t passed = std::max(0, game.lawsPassed);
    // Example with 3 laws passed: 4 x 3 + 20 = 32, or 64 with the complex laws rule.
    int64_t base = static_cast<int64_t>((LAW_COST_PER_LAW * passed + LAW_COST_BASE) * 1.0);
    if (rules.extraRules[EXTRARULE_COMPLEX_LAWS]) base *= 2;
    // Each point of centralization takes 5 % off: at 4 the factor is 0.8 and 64 becomes 51.2. At
    // 20 the factor reaches 0, and beyond that it turns negative, while a negative centralization
    // makes laws dearer.
    const float factor = (100.0f + static_cast<float>(gameCentralization()) * LAW_COST_PER_CENTRALIZATION) / 100.0f;
    float cost = static_cast<float>(base) * factor;
    // The fraction is cut before the reduction and again on return: 51.2 becomes 51, then 38.25,
    // and the cost is 38. The upper clamp of 2.0e9 keeps the conversion within the range of
    // int32_t.
    if (lawIsPassed(LAW_DRAFTING_ACT)) cost = static_cast<float>(static_cast<int64_t>(cost)) * LAW_COST_DRAFTING;
    // A high centralization would make laws cost nothing or less: never below 0.
    return static_cast<int32_t>(std::clamp(cost, 0.0f, 2.0e9f));
}

// [SECTION] The law tree

/** Fills the law tree. */
void lawGenerate()
{
    // The tree must be empty and the fixed laws placed before the draw, because lawInTree() judges
    // duplicates by what the slots hold at that moment. The passed flags are not cleared here.
    std::fill(std::begin(game.lawSlots), std::end(game.lawSlots), 0);
    for (int32_t r = 0; r < LAW_TREE_ROWS; ++r) game.lawSlots[LAW_FIXED_SLOTS[r]] = LAW_FIXED_LAWS[r];
    const int32_t kinds = static_cast<int32_t>(lawKinds.size());
    for (int32_t slot = LAW_TREE_FIRST; slot <= LAW_TREE_LAST; ++slot) {
        if (slotFixed(slot)) continue;
        // The slot's place decides the tier: slot 8 gives (8 - 1) / 6 + 1 = 2, so each tier covers
        // two rows.
        const int32_t tier = slotTier(slot);
        int32_t chosen = 0;
        // A draw is kept only if it has the right tier and is not in the tree yet. Fixed laws and
        // undefined ids report tier 0, so they can never match a tier of 1 to 3.
        for (int32_t t = 0; t < LAW_GENERATE_TRIES && chosen == 0; ++t) {
            const int32_t c = randomRange(1, kinds - 1);
            if (lawGetTier(c) == tier && !lawInTree(c)) chosen = c;
        }
        // Takes the lowest fitting id when the draws found nothing. Each tier has four free slots,
        // and the definitions give six laws for tier 1, six for tier 2 and seven for tier 3, so
        // one is always left over. Removing laws from a tier must not bring it below four.
        for (int32_t c = 1; chosen == 0 && c < lawDefiner.definedNum; ++c)
            if (lawDefined(c) && lawGetTier(c) == tier && !lawInTree(c)) chosen = c;
        if (chosen == 0)
            logError("[Law] Law generator failed to found a law! (NumDef:%d,SlotsNum:%d,t:%d)\n", lawDefiner.definedNum,
                     LAW_TREE_SLOTS, tier);
        // A slot left at 0 counts as empty, and lawPassRefusal() answers LAWREFUSAL_BAD_SLOT for
        // it.
        game.lawSlots[slot] = chosen;
    }
    // The switch grants the Reforms Act without cost or refusal checks. The recount is needed
    // because the flag is set directly, which would otherwise leave the number of laws passed and
    // the bureaucracy term behind.
    if (devSwitchOn(DEVSWITCH_ENABLE_REFORMS)) {
        game.lawFlags[LAW_REFORMS_ACT] = 1;
        lawRecount();
    }
}

// [SECTION] Passing a law

/** Why the law in a slot cannot be passed now. */
int32_t lawPassRefusal(int32_t slot)
{
    const int32_t law = lawInSlot(slot);
    // The test for 0 is needed besides lawDefined(), since the "NULL" entry is defined. An
    // out-of-range slot also arrives here as 0 from lawInSlot().
    if (!lawDefined(law) || law == 0) return LAWREFUSAL_BAD_SLOT;
    if (lawIsPassed(law)) return LAWREFUSAL_PASSED;
    // The strongest reason first: the council's stop, then the row, then the points.
    if (councilBillInEffect(BILL_LEGISLATIVE_STOP)) return LAWREFUSAL_LEGISLATIVE_STOP;
    // Turns the slot into a row counted from 0: slot 8 gives (8 - 1) / 3 = 2, the row that needs 3
    // laws.
    if (!lawRowUnlocked((slot - 1) / LAW_TREE_COLUMNS)) return LAWREFUSAL_ROW_LOCKED;
    // Having exactly the cost is enough.
    if (game.legislation < static_cast<float>(lawPassCost())) return LAWREFUSAL_POINTS;
    return LAWREFUSAL_NONE;
}

/** Recounts the laws passed and their bureaucracy term. */
void lawRecount()
{
    // Counts the flags afresh instead of adjusting a counter, so the result agrees with them
    // however they were changed. Any code that sets a flag must call this afterwards.
    int32_t n = 0;
    for (int32_t law = 0; law < LAW_KINDS_MAX; ++law)
        if (game.lawFlags[law] != 0) ++n;
    game.lawsPassed = n;
    game.bureaucracyFromLaws = LAW_BUREAUCRACY * n;
}

/** Passes the law in a tree slot. */
bool lawPass(int32_t slot)
{
    const int32_t refusal = lawPassRefusal(slot);
    if (refusal != LAWREFUSAL_NONE) {
        logWarning("[lawPass] slot %d refused (%d)\n", slot, refusal);
        return false;
    }
    // The cost must be taken before the flag is set. With no centralization or complex laws rule,
    // the first law costs 20; after the recount the same call would give 24, or 18 if the law just
    // passed were the Law Drafting Act.
    game.legislation -= static_cast<float>(lawPassCost());
    game.lawFlags[lawInSlot(slot)] = 1;
    lawRecount();
    // Comes last because the rebuild reads the new flag and the new bureaucracy term through
    // lawApplyEffects().
    researchRecalculate();
    return true;
}

// [SECTION] Effects and the legislation turn

/** The effects of the passed laws. */
void lawApplyEffects()
{
    COwner& empire = owners[OWNER_EMPIRE];
    // Adds to the current stat instead of setting it, so this step must run only once on each
    // freshly reset bonus table; a second run would charge the upkeep twice.
    empire.OSTAT[OSTAT_BUREAUCRACY] = addSat(empire.OSTAT[OSTAT_BUREAUCRACY], game.bureaucracyFromLaws);
    // Zeroed before the effects are applied, so that a value from an earlier rebuild does not
    // carry over.
    game.corruptionFromLaws = 0.0f;
    const int32_t defined = lawDefiner.definedNum;
    // Either failed check skips only the effects of the laws; the reform totals and the diplomats'
    // term below are still brought up to date.
    if (static_cast<int32_t>(lawKinds.size()) < defined) {
        logFatalError("LawKind.size()=%d - invalid! (LAW_DEFINED_NUM=%d) - CTD protect - ABORTED\n",
                      static_cast<int32_t>(lawKinds.size()), defined);
    } else if (static_cast<int32_t>(lawKinds.size()) < LAW_KINDS_SANE) {
        logFatalError("LawKind.size() - invalid! (<10) - CTD protect - ABORTED\n");
    } else {
        // Goes by the passed flags and not by the tree, so a flagged law takes effect whether or
        // not it stands in a slot.
        for (int32_t law = 1; law < defined && law < LAW_KINDS_MAX; ++law) {
            if (!lawDefined(law) || !lawIsPassed(law)) continue;
            const CLawKind& k = lawKinds[static_cast<size_t>(law)];
            for (int32_t e = 0; e < LAW_EFFECTS_MAX; ++e)
                if (k.kinds[e] != TECHEFFECT_NONE) researchApplyEffect(k.kinds[e], k.subtypes[e], k.values[e]);
        }
    }
    reformUpdateTotals();
    // Set anew at each run: 0 without the act, 20 with it. The 30 for the Education reform
    // replaces the 20 and is not added to it.
    game.diplomatsFromLaws = 0;
    if (lawIsPassed(LAW_DIPLOMATS_ACADEMY)) {
        game.diplomatsFromLaws = LAW_DIPLOMATS_ACADEMY_EFFICIENCY;
        // The size is checked before isReform() is asked, so a reform table too short to hold the
        // Education entry is logged and the term stays at 20.
        if (reforms.size() < static_cast<size_t>(REFORM_EDUCATION) + 1) logFatalError("isReform - invalid size!\n");
        else if (isReform(REFORM_EDUCATION)) game.diplomatsFromLaws = LAW_DIPLOMATS_ACADEMY_EDUCATION;
    }
}

/** The legislation points and the reforms of the turn. */
void legislationTurn()
{
    // Taken once at the start and used for both the achievement and the notice at the end. The
    // tree has 18 slots, hence the comparison with its last slot number.
    const bool allPassed = game.lawsPassed >= LAW_TREE_LAST;
    game.centralizationCounters[CENTRALIZATIONTERM_AMENDMENTS] =
        councilAmendmentsPassedCount() * COUNCIL_AMENDMENT_CENTRALIZATION;
    if (allPassed) achievementUnlock(ACHIEVEMENT_ALL_LAWS);
    // The reforms are run before the points are gathered, because whether one is in progress
    // decides if this turn's gain is halved.
    const bool inProgress = reformsTurn();

    game.legislationBase = LEGISLATION_BASE;
    float housesTotal = 0.0f;
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) {
        // Two levels above neutral give 0.1 points; levels below neutral give a negative term,
        // which lowers the total. The term is also kept for each house on its own.
        houses[h].legislationTerm =
            static_cast<float>(houseRelationsLevel(h) - RELATIONS_NEUTRAL) * LEGISLATION_PER_RELATIONS;
        housesTotal += houses[h].legislationTerm;
    }
    game.legislationFromHouses = housesTotal;
    // The bonus is all or nothing: stability 70 already earns the full 0.5, and 69 earns none.
    game.legislationFromStability =
        gameStability() >= LEGISLATION_STABILITY_THRESHOLD ? LEGISLATION_STABILITY_BONUS : 0.0f;
    float council = 0.0f;
    // The two bills are tested separately, so their points add up when both are in effect.
    if (councilBillInEffect(BILL_IMPERIAL_LEGISLATORS)) council += COUNCIL_LEGISLATION_IMPERIAL;
    if (councilBillInEffect(BILL_LOCAL_LEGISLATORS)) council += COUNCIL_LEGISLATION_LOCAL;
    game.legislationFromCouncil = council;

    // Example: base 1.0, houses together four levels above neutral for 0.2 and the stability bonus
    // of 0.5 give 1.7 with no other terms, or 0.85 while a reform is in progress.
    float gain = game.legislationBase + game.legislationFromHouses + game.legislationFromStability +
                 (game.legislationPointsBonus + game.legislationFromCouncil);
    // Halves the whole sum, base and bonuses alike, and before it is stored, so legislationGain
    // shows what the turn really adds.
    if (inProgress) gain /= 2.0f;
    game.legislationGain = gain;
    // The stock is added to with a limit, so points left unspent for a long time cannot grow past
    // STATEFLOAT_STOCK_LIMIT.
    game.legislation = floatAddSat(game.legislation, gain, STATEFLOAT_STOCK_LIMIT);
    // Tested after the gain is added, so the notice can come in the same turn the cost is reached.
    // It depends on the points alone, not on open rows or a legislative stop.
    if (!allPassed && game.legislation >= static_cast<float>(lawPassCost()) && !optionNewLawNoticeDisabled())
        reportAdd(REPORT_KIND_LEGISLATION, "Legislators ready to pass another law",
                  "Imperial legislators accumulated sufficient legislation points and are ready to pass a new law.");
}

// [SECTION] Edicts

/** An edict's name. */
std::string edictGetName(int32_t edict)
{
    // The fixed text and the longest 32-bit number fit well within 40 characters. The result is
    // copied into the returned string, so the local buffer does not outlive its use.
    char buf[40];
    std::snprintf(buf, sizeof buf, "EDICTNAME #%d", edict);
    return buf;
}
