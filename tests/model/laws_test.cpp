// laws_test.cpp: the laws and the legislation: the law tree over many seeds, the cost of
// a law, the rows, passing a law with its refusals, the law effects in the bonus
// rebuild, the legislation turn; and the heraldic bureau's issues and estimate.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>

#include "court/model/council.h"
#include "court/model/court_services.h"
#include "court/model/heraldry.h"
#include "court/model/laws.h"
#include "court/model/reforms.h"
#include "engine/core/dice.h"
#include "game/model/bonus_tables.h"
#include "menus/model/achievements.h"
#include "menus/model/menus_services.h"
#include "menus/model/options.h"
#include "tests/model/turn_test_support.h"

namespace {

// Fixture for the law, legislation and heraldic bureau tests. Each test gets its own game from the
// same seed, with the inputs that change a law's price or the legislation gain put to zero, so the
// expected numbers can be worked out by hand.
class LawsTest : public TurnTest {
protected:
    void SetUp() override
    {
        TurnTest::SetUp();
        newGameWith(21, 1, 1);
        std::fill(std::begin(game.centralizationCounters), std::end(game.centralizationCounters), 0);
        std::memset(game.lawFlags, 0, sizeof game.lawFlags);
        // The count of passed laws and the bureaucracy they bring are stored values derived from
        // the flags, so they must be recounted whenever the flags are written directly.
        lawRecount();
        // A passed bill can refuse every law or shift the legislation gain, so none may carry over
        // from the new game.
        for (CCouncilBill& b : councilBills) b.passed = 0;
    }
    void TearDown() override
    {
        // The custom options are global; one test here switches a notice off, and that must not
        // reach the next test.
        optionsCustom.reset();
        TurnTest::TearDown();
    }
    /** Marks laws passed (flags only) and recounts. */
    static void passed(std::initializer_list<int32_t> laws)
    {
        // Nothing is paid and no refusal is checked here. The laws' effects on the bonuses appear
        // only after a following researchRecalculate().
        for (int32_t law : laws) game.lawFlags[law] = 1;
        lawRecount();
    }
    /** Reports of the turn with that title. */
    static int32_t reportsTitled(const char* title)
    {
        int32_t n = 0;
        for (const Report& r : turnReports()) n += r.title == title;
        return n;
    }
};

// The tree has 18 slots in rows of three. The first slot of each row is fixed: slot 7 holds law (7
// - 1) / 3 + 1 = 3, of tier 0. The other slots are drawn, with one tier for every two rows: slot 8
// needs tier (8 - 1) / 6 + 1 = 2.
TEST_F(LawsTest, TheLawTreeHoldsItsFixedLawsAndOneLawOfTheRightTierPerSlotOverAThousandSeeds)
{
    const int32_t fixedSlots[6] = {1, 4, 7, 10, 13, 16};
    for (uint32_t seed = 1; seed <= 1000; ++seed) {
        SCOPED_TRACE(seed);
        randomSetSeed(seed);
        lawGenerate();
        std::set<int32_t> seen;
        for (int32_t slot = 1; slot <= 18; ++slot) {
            const int32_t law = lawInSlot(slot);
            // The insert reports false for a value already in the set, so a law drawn twice stops
            // the test, and so do two slots left at 0.
            ASSERT_TRUE(seen.insert(law).second) << "law " << law << " twice";
            const bool fixed = std::find(std::begin(fixedSlots), std::end(fixedSlots), slot) != std::end(fixedSlots);
            if (fixed) {
                ASSERT_EQ(law, (slot - 1) / 3 + 1) << slot;
                ASSERT_EQ(lawGetTier(law), 0);
            } else {
                ASSERT_EQ(lawGetTier(law), (slot - 1) / 6 + 1) << "slot " << slot << " law " << law;
            }
        }
        for (int32_t slot = 19; slot < 256; ++slot) ASSERT_EQ(game.lawSlots[slot], 0);
    }
}

// Slots 2, 3, 5 and 6 draw from tier 1. With three laws left for four slots, exactly one slot must
// stay 0, and the generator must log it and finish instead of searching on.
TEST_F(LawsTest, ATierWithTooFewLawsLeavesSlotsEmptyWithTheGeneratorsLogLine)
{
    for (int32_t law : {10, 11, 12}) lawKinds[static_cast<size_t>(law)].tier = 9;  // tier 1 keeps three laws
    logResetRun();
    randomSetSeed(4);
    lawGenerate();
    int32_t empty = 0;
    for (int32_t slot = 1; slot <= 6; ++slot) empty += lawInSlot(slot) == 0;
    EXPECT_EQ(empty, 1);
    EXPECT_TRUE(logged("[Law] Law generator failed to found a law! (NumDef:26,SlotsNum:19,t:1)"));
    // The changed tiers sit in the global law table, so the laws are defined again before another
    // test generates a tree.
    lawDefineAll();
}

// The expected costs fit (20 + 4 per law passed), less 5 percent per point of centralization,
// doubled by complex laws, cut to three quarters by the drafting act, and truncated. Five laws at
// centralization 2 give 40 x 0.90 = 36; one point with the act gives 19 x 0.75 = 14.25, so 14.
// From 20 points on the cost stays at 0 and does not turn negative.
TEST_F(LawsTest, LawCostByLawsPassedCentralizationComplexLawsAndTheDraftingAct)
{
    struct Case {
        int32_t passed, centralization;
        bool complex, drafting;
        int32_t cost;
    } cases[] = {
        {0, 0, false, false, 20},   {0, 0, false, true, 15},   {0, 0, true, false, 40},  {0, 0, true, true, 30},
        {0, 1, false, false, 19},   {0, 1, false, true, 14},   {5, 2, false, false, 36}, {3, 0, false, true, 24},
        {10, 10, false, false, 30}, {10, 10, true, false, 60}, {10, 10, true, true, 45}, {0, 19, false, false, 1},
        {0, 20, false, false, 0},   {0, 25, false, false, 0},  {4, 30, true, true, 0},
    };
    for (const Case& c : cases) {
        // The count is written directly, with no recount, so it can vary apart from the flags;
        // lawRecount() would overwrite it from them.
        game.lawsPassed = c.passed;
        game.centralizationCounters[CENTRALIZATIONTERM_CHARTER] = c.centralization;
        rules.extraRules[EXTRARULE_COMPLEX_LAWS] = c.complex ? 1 : 0;
        game.lawFlags[LAW_DRAFTING_ACT] = c.drafting ? 1 : 0;
        EXPECT_EQ(lawPassCost(), c.cost) << c.passed << " passed, centralization " << c.centralization
                                         << (c.complex ? ", complex" : "") << (c.drafting ? ", drafting" : "");
    }
}

// Law 7 is the one that weighs double: laws 1 and 10 open two rows, while 1 and 7 count as three
// and open a third. The first row is open with no law at all.
TEST_F(LawsTest, RowsOpenWithTheLawsPassedAndTheDraftingActCountsTwice)
{
    struct Case {
        std::vector<int32_t> laws;
        int32_t rowsOpen;
    } cases[] = {
        {{}, 1},
        {{1}, 2},
        {{1, 10}, 2},
        {{1, 7}, 3},
        {{1, 10, 11}, 3},
        {{1, 2, 3, 4, 7}, 4},
        {{1, 2, 3, 4, 5, 6, 7, 10, 11}, 6},
    };
    for (const Case& c : cases) {
        std::memset(game.lawFlags, 0, sizeof game.lawFlags);
        for (int32_t law : c.laws) game.lawFlags[law] = 1;
        lawRecount();
        int32_t open = 0;
        for (int32_t row = 0; row < LAW_TREE_ROWS; ++row) open += lawRowUnlocked(row);
        EXPECT_EQ(open, c.rowsOpen) << c.laws.size() << " laws";
        // The double weight holds for the rows only. Bureaucracy is 2 for each law, law 7
        // included, so laws 1 and 7 give 4.
        EXPECT_EQ(game.bureaucracyFromLaws, 2 * static_cast<int32_t>(c.laws.size()));
    }
    // Rows are numbered from 0, so this is the sixth. The last case reaches it with nine laws that
    // count as ten.
    EXPECT_EQ(lawRowLawsNeeded(5), 9);
}

TEST_F(LawsTest, PassingALawPaysAppliesItsEffectsAndIsRefusedWhereTheScreenRefusesIt)
{
    randomSetSeed(8);
    lawGenerate();
    // Brings the bonuses up to date before the starting values are copied, so the later
    // differences come from the laws alone.
    researchRecalculate();
    // A reference, so the checks below read the live statistics, while tax, bureaucracy and
    // expansion keep the values from before the law.
    const COwner& empire = owners[OWNER_EMPIRE];
    const int32_t tax = empire.OSTAT[OSTAT_TAX_EFFICIENCY];
    const int32_t bureaucracy = empire.OSTAT[OSTAT_BUREAUCRACY];
    const int32_t expansion = game.departments[2].expansionCostPercent;
    // Enough for the first law at 20, so the refusal of slot 4 can only come from its locked row.
    game.legislation = 20.5f;
    EXPECT_EQ(lawPassRefusal(4), LAWREFUSAL_ROW_LOCKED);  // the Reforms Act needs one law first
    EXPECT_STREQ(lawGetName(lawInSlot(4)), "Reforms Act");
    ASSERT_EQ(lawPassRefusal(1), LAWREFUSAL_NONE);
    ASSERT_TRUE(lawPass(1));  // Civil Service Law for 20
    EXPECT_FLOAT_EQ(game.legislation, 0.5f);
    EXPECT_TRUE(lawIsPassed(LAW_CIVIL_SERVICE));
    EXPECT_EQ(game.lawsPassed, 1);
    EXPECT_EQ(game.bureaucracyFromLaws, 2);
    EXPECT_EQ(empire.OSTAT[OSTAT_TAX_EFFICIENCY], tax + 10);
    EXPECT_EQ(empire.OSTAT[OSTAT_BUREAUCRACY], bureaucracy + 2);
    EXPECT_EQ(game.departments[2].expansionCostPercent, expansion - 5);
    // Only 0.5 points are left, yet the answer is that the law is passed: that reason comes before
    // the lack of points.
    EXPECT_EQ(lawPassRefusal(1), LAWREFUSAL_PASSED);
    EXPECT_FALSE(lawPass(1));
    EXPECT_EQ(lawPassRefusal(0), LAWREFUSAL_BAD_SLOT);
    EXPECT_EQ(lawPassRefusal(19), LAWREFUSAL_BAD_SLOT);

    // The second law costs 24: points below it are refused; under "Legislative stop"
    // nothing passes whatever the points.
    game.legislation = 23.9f;
    EXPECT_EQ(lawPassRefusal(2), LAWREFUSAL_POINTS);
    game.legislation = 500.0f;
    // With 500 points on hand and an open row, the bill is the only thing left that can refuse
    // slot 2.
    councilBills[BILL_LEGISLATIVE_STOP].passed = 1;
    EXPECT_EQ(lawPassRefusal(2), LAWREFUSAL_LEGISLATIVE_STOP);
    EXPECT_FALSE(lawPass(2));
    councilBills[BILL_LEGISLATIVE_STOP].passed = 0;
    ASSERT_TRUE(lawPass(2));
    EXPECT_FLOAT_EQ(game.legislation, 476.0f);

    // The rebuild applies the laws once, however often it runs.
    researchRecalculate();
    // Each rebuild must start from cleared values. If it added to the last result, tax would grow
    // by 10 per run. Bureaucracy is up by 4 for two laws, and the law that seed 8 puts in slot 2
    // leaves tax alone.
    researchRecalculate();
    EXPECT_EQ(empire.OSTAT[OSTAT_TAX_EFFICIENCY], tax + 10);
    EXPECT_EQ(empire.OSTAT[OSTAT_BUREAUCRACY], bureaucracy + 4);
}

TEST_F(LawsTest, LawEffectsResetTheirCorruptionAndGiveTheDiplomatsTheirEfficiency)
{
    const int32_t antiCorruption = 22;
    // The id has no named constant, so the name is checked first; a renumbered law then fails here
    // and not in the numbers below.
    ASSERT_STREQ(lawGetName(antiCorruption), "Anti Corruption Act");
    passed({antiCorruption, LAW_DIPLOMATS_ACADEMY});
    researchRecalculate();
    // The second rebuild shows that the law terms are reset first: corruption must be -5 and not
    // -10.
    researchRecalculate();
    EXPECT_FLOAT_EQ(game.corruptionFromLaws, -5.0f);
    EXPECT_EQ(game.diplomatsFromLaws, 20);
    // The education reform raises the academy's 20 to 30.
    reforms[REFORM_EDUCATION].implemented = 1;
    researchRecalculate();
    EXPECT_EQ(game.diplomatsFromLaws, 30);
    EXPECT_EQ(game.centralizationCounters[CENTRALIZATIONTERM_REFORMS], 1);
    EXPECT_EQ(game.stabilityTerms[STABILITYTERM_REFORMS], 3);
    // The reform stays implemented while the laws go. The diplomats' term still falls to 0, so the
    // reform's 10 counts only together with the academy.
    std::memset(game.lawFlags, 0, sizeof game.lawFlags);
    lawRecount();
    researchRecalculate();
    EXPECT_EQ(game.diplomatsFromLaws, 0);
    EXPECT_FLOAT_EQ(game.corruptionFromLaws, 0.0f);
}

// The gain is a base of 1, plus the houses' terms, 0.5 from stability 70 up, the points bonus and
// the council bill's share. A reform in progress halves the whole sum, not just the base: in the
// last case 3.75 / 2 = 1.875.
TEST_F(LawsTest, LegislationTurnGainsByHousesStabilityCouncilAndReforms)
{
    // Neutral relations add nothing, so only the two houses set next count: 0.15 - 0.10 = 0.05.
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) houses[h].attributes[HOUSEATTR_RELATIONS] = RELATIONS_NEUTRAL;
    houses[HOUSE_ROYAL].attributes[HOUSEATTR_RELATIONS] = 7;  // +0.15
    houses[3].attributes[HOUSEATTR_RELATIONS] = 2;            // -0.10
    // With the other terms at 0, the base term set in each case is the whole stability.
    std::fill(std::begin(game.stabilityTerms), std::end(game.stabilityTerms), 0);
    for (CReform& r : reforms) r.inProgress = 0;
    struct Case {
        int32_t stability;
        int32_t bill;
        bool reform;
        float gain;
    } cases[] = {
        {69, 0, false, 1.0f + 0.05f + 0.2f},
        {70, 0, false, 1.0f + 0.05f + 0.5f + 0.2f},
        {10, BILL_IMPERIAL_LEGISLATORS, false, 1.0f + 0.05f + 0.2f + 2.0f},
        {10, BILL_LOCAL_LEGISLATORS, false, 1.0f + 0.05f + 0.2f - 0.5f},
        {90, BILL_IMPERIAL_LEGISLATORS, true, (1.0f + 0.05f + 0.5f + 0.2f + 2.0f) / 2},
    };
    for (const Case& c : cases) {
        game.stabilityTerms[STABILITYTERM_BASE] = c.stability;
        for (CCouncilBill& b : councilBills) b.passed = 0;
        if (c.bill != 0) councilBills[c.bill].passed = 1;
        reforms[REFORM_JUDICIAL].inProgress = c.reform ? 1 : 0;
        reforms[REFORM_JUDICIAL].progress = 0;
        game.legislationPointsBonus = 0.2f;
        // The turn adds its gain to the stored points, so each case starts again from 1 and must
        // end at 1 plus the gain.
        game.legislation = 1.0f;
        legislationTurn();
        EXPECT_NEAR(game.legislationGain, c.gain, 1e-5) << c.stability << " " << c.bill << " " << c.reform;
        EXPECT_NEAR(game.legislation, 1.0f + c.gain, 1e-5);
        EXPECT_NEAR(game.legislationFromHouses, 0.05f, 1e-6);
        EXPECT_NEAR(houses[3].legislationTerm, -0.1f, 1e-6);
        EXPECT_FLOAT_EQ(game.legislationBase, 1.0f);
    }
    // Two amendments are marked directly; the centralization counter follows when the legislation
    // turn runs.
    game.amendmentsPassed[1] = game.amendmentsPassed[2] = 1;
    legislationTurn();
    EXPECT_EQ(game.centralizationCounters[CENTRALIZATIONTERM_AMENDMENTS], 2);
}

TEST_F(LawsTest, LegislatorsReportWhenALawCanBePassedUntilAllEighteenAre)
{
    // Achievements are kept outside the game state, so an unlock from an earlier test would spoil
    // the check for none below.
    achievementsResetAll();
    achievementRegister(ACHIEVEMENT_ALL_LAWS, "ACHIEVEMENT_LAWS");
    reportsClear();
    // With neutral houses, no stability and no bonus, a turn adds exactly the base of 1, which
    // lets the test stop just below or above the price.
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) houses[h].attributes[HOUSEATTR_RELATIONS] = RELATIONS_NEUTRAL;
    std::fill(std::begin(game.stabilityTerms), std::end(game.stabilityTerms), 0);
    game.legislationPointsBonus = 0.0f;
    ASSERT_EQ(lawPassCost(), 20);
    game.legislation = 18.0f;  // the turn adds 1: not yet 20
    legislationTurn();
    EXPECT_EQ(reportsTitled("Legislators ready to pass another law"), 0);
    game.legislation = 19.5f;
    legislationTurn();
    EXPECT_EQ(reportsTitled("Legislators ready to pass another law"), 1);
    // The points stay above the price, so a report would be due. The reports are not cleared in
    // between, so an unchanged count of 1 means that no second one was made.
    optionsCustom.set(OPTION_NO_NEW_LAW_NOTICE, true);
    legislationTurn();
    EXPECT_EQ(reportsTitled("Legislators ready to pass another law"), 1);
    optionsCustom.set(OPTION_NO_NEW_LAW_NOTICE, false);
    EXPECT_EQ(achievementsData().unlocked.count(ACHIEVEMENT_ALL_LAWS), 0u);
    for (int32_t slot = 1; slot <= 18; ++slot) game.lawFlags[lawInSlot(slot)] = 1;
    lawRecount();
    ASSERT_EQ(game.lawsPassed, 18);
    // Far more than any price here, so the missing report comes from there being no law left, not
    // from a lack of points.
    game.legislation = 1000.0f;
    reportsClear();
    legislationTurn();
    EXPECT_EQ(reportsTitled("Legislators ready to pass another law"), 0);
    EXPECT_EQ(achievementsData().unlocked.count(ACHIEVEMENT_ALL_LAWS), 1u);
}

// Ids run from 0 to 25, and a name outside them falls back to question marks. An effect is spread
// over parallel arrays: its kind, subtype and value share one index.
TEST_F(LawsTest, LawDefinitionsAndEdicts)
{
    EXPECT_EQ(lawDefiner.definedNum, 26);
    EXPECT_EQ(lawKinds.size(), 26u);
    EXPECT_STREQ(lawGetName(25), "Cybernetics Act");
    EXPECT_STREQ(lawGetName(10), "Peace Keeping Act");
    EXPECT_EQ(lawKinds[1].kinds[5], TECHEFFECT_DEPARTMENTUPGRADECOST);
    EXPECT_EQ(lawKinds[1].subtypes[5], 5);
    EXPECT_EQ(lawKinds[1].values[5], -5);
    const std::string drafting = richTextPlain(lawGetDescription(LAW_DRAFTING_ACT));
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix:
    // the effect line comes before any other text.
    EXPECT_EQ(drafting.rfind("\n * Allows to see drafts of all laws.", 0), 0u);
    // One line per effect after the given text.
    const std::string city = richTextPlain(lawGetDescription(LAW_CITY_RIGHTS));
    EXPECT_EQ(std::count(city.begin(), city.end(), '*'), 4);
    EXPECT_STREQ(lawGetName(26), "???");
    EXPECT_EQ(edictGetName(7), "EDICTNAME #7");

    logResetRun();
    // An id of -1 takes the next free one, here 26.
    defineLaw(-1, 1, "Extra", "");
    // A law holds twelve effects. The thirteenth is logged and dropped, while index 11, the last
    // one, is still filled.
    for (int32_t e = 0; e < 13; ++e) defineLawEffect(TECHEFFECT_OSTAT, 1, 1);
    EXPECT_TRUE(logged("[defineLawEffect] out of effect Ids!"));
    EXPECT_EQ(lawKinds[26].kinds[11], TECHEFFECT_OSTAT);
    // Rebuilds the global table, which must drop the extra law and not append to it.
    lawDefineAll();
    EXPECT_EQ(lawKinds.size(), 26u);
}

// [SECTION] The heraldic bureau

TEST_F(LawsTest, TheHeraldicBureauIssuesEveryFiftyTurnsWithoutBudget)
{
    std::fill(std::begin(game.stabilityTerms), std::end(game.stabilityTerms), 0);
    game.stabilityTerms[STABILITYTERM_BASE] = 49;
    game.heraldicBudgetPercent = 0;
    game.heraldicProgress = 0;
    // The stock and the issued count must both start at 0, since they are compared with each other
    // at the end.
    std::memset(game.honoraryTitleStock, 0, sizeof game.honoraryTitleStock);
    game.honoraryTitlesIssued = 0;
    int32_t issues = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        randomSetSeed(seed);
        for (int32_t t = 1; t <= 50; ++t) {
            // Asked before the turn runs: 50 at t = 1, down to 1 just before the issue.
            EXPECT_EQ(heraldicBureauTurnsToNext(), 51 - t);
            reportsClear();
            // The stock grows over all the cycles, so a copy from before the turn is needed to see
            // what this one issue added.
            const int32_t before[5] = {game.honoraryTitleStock[0], game.honoraryTitleStock[1],
                                       game.honoraryTitleStock[2], game.honoraryTitleStock[3],
                                       game.honoraryTitleStock[4]};
            heraldicBureauTurn();
            if (t < 50) {
                ASSERT_EQ(game.heraldicProgress, 100 * t);
                continue;
            }
            ++issues;
            ASSERT_EQ(game.heraldicProgress, 0);
            EXPECT_EQ(reportsTitled("Heraldic bureau"), 1);
            // Stock index 0 belongs to title 7, the lowest title id, and index 1 to title 8.
            const int32_t got7 = game.honoraryTitleStock[0] - before[0];
            const int32_t got8 = game.honoraryTitleStock[1] - before[1];
            EXPECT_EQ(got7, 2);
            EXPECT_TRUE(got8 == 1 || got8 == 2) << got8;
            for (int32_t k = 2; k < 5; ++k) {
                const int32_t got = game.honoraryTitleStock[k] - before[k];
                EXPECT_TRUE(got >= 0 && got <= 2) << k << " " << got;
            }
        }
    }
    EXPECT_EQ(game.heraldicIssues, issues);
    // Nothing hands titles out in this test, so every title issued must still be in stock.
    EXPECT_EQ(game.honoraryTitlesIssued, honoraryTitleStockTotal());
}

// The turns left are the missing progress over the gain per turn, rounded up. The gain is 100 plus
// the budget percent, doubled from stability 50 up: a budget of 45 gives 5000 / 145, so 35 turns.
// A gain of 0 or less means never, but progress already at 5000 answers 0 even then.
TEST_F(LawsTest, TheBureausEstimateFollowsBudgetAndStabilityAndEndsWithoutProgress)
{
    std::fill(std::begin(game.stabilityTerms), std::end(game.stabilityTerms), 0);
    struct Case {
        int32_t progress, budget, stability, turns;
    } cases[] = {
        {0, 0, 0, 50},
        {4950, 0, 0, 1},
        {5000, 0, 0, 0},
        {6000, -100, 0, 0},
        {0, 45, 0, 35},
        {0, 0, 50, 25},
        {100, 0, 49, 49},
        {0, -100, 0, HERALDIC_NEVER},
        {0, -150, 70, HERALDIC_NEVER},
        {4999, -99, 0, 1},
    };
    for (const Case& c : cases) {
        game.heraldicProgress = c.progress;
        game.heraldicBudgetPercent = c.budget;
        game.stabilityTerms[STABILITYTERM_BASE] = c.stability;
        EXPECT_EQ(heraldicBureauTurnsToNext(), c.turns) << c.progress << " " << c.budget << " " << c.stability;
    }
}

// Valid title ids are 7 to 11; the neighbours on both sides give question marks.
TEST_F(LawsTest, HonoraryTitlesAndTheStartingStock)
{
    EXPECT_STREQ(honoraryTitleGetName(7), "Guardian of the Empire");
    EXPECT_STREQ(honoraryTitleGetName(11), "The Grand Champion of the Imperial Fist");
    EXPECT_STREQ(honoraryTitleGetName(6), "???");
    EXPECT_STREQ(honoraryTitleGetName(12), "???");
    EXPECT_EQ(honoraryTitleStockTotal(), 0);  // a young empire starts without titles
    startAgain();
    newGameWith(21, 1, 1, EMPIREAGE_OLD);
    EXPECT_EQ(honoraryTitleGetStock(7), 2);
    EXPECT_EQ(honoraryTitleGetStock(8), 1);
    // The total equals the stock of titles 7 and 8, so an old empire starts with none of the three
    // higher titles.
    EXPECT_EQ(honoraryTitleStockTotal(), 3);
}

}  // namespace
