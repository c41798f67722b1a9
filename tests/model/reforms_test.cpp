// reforms_test.cpp: the reforms: the points of a turn by centralization, support, laws,
// the dynasty perk and the council's bills; a whole reform from start to completion; the
// start rules; the list order and moving in it; the queries the audiences use; the
// developer's finish; the reforms at new game; and the reform block of a saved game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <numeric>
#include <vector>

#include "court/model/council.h"
#include "court/model/court_services.h"
#include "court/model/laws.h"
#include "court/model/reforms.h"
#include "engine/core/dice.h"
#include "menus/model/achievements.h"
#include "menus/model/menus_services.h"
#include "tests/model/save_test_support.h"

namespace {

// Drives the reform rules by writing the global reforms, bills, law flags and counters directly
// and then calling the reform functions, so each expected number can be worked out by hand. SetUp
// levels a new game to one baseline: no centralization, no bill passed, the Reforms Act as the
// only law, the Royal House as the only supporter of each reform, and list order equal to reform
// number. The tests then move single inputs away from that baseline, play reform turns or whole
// turns, and check progress, refusals, list order and the saved bytes.
class ReformsTest : public SaveTest {
protected:
    void SetUp() override
    {
        SaveTest::SetUp();
        // The new game fills in its own support and orders, so the levelling below has to come
        // after it.
        newGameWith(33, 1, 1);
        std::fill(std::begin(game.centralizationCounters), std::end(game.centralizationCounters), 0);
        for (CCouncilBill& b : councilBills) b.passed = 0;
        std::memset(game.lawFlags, 0, sizeof game.lawFlags);
        game.lawFlags[LAW_REFORMS_ACT] = 1;
        // The flags were written directly, without the law functions, so the recount runs once the
        // last of them is set.
        lawRecount();
        // Entry 0 is a placeholder, not a reform: real reforms are 1 to 7, so the loop starts at
        // 1.
        for (size_t n = 1; n < reforms.size(); ++n) {
            CReform& r = reforms[n];
            std::memset(r.houseSupport, 0, sizeof r.houseSupport);
            r.houseSupport[HOUSE_ROYAL] = 1;
            r.popularSupport = 0;
            r.order = static_cast<int32_t>(n);
        }
    }
    /** Reform n supported by the Royal House and the first k great houses. */
    static void supportedBy(int32_t n, int32_t greatHouses)
    {
        CReform& r = reforms[static_cast<size_t>(n)];
        // Clears what an earlier case left, so a table can go from six great houses back to none.
        std::memset(r.houseSupport, 0, sizeof r.houseSupport);
        r.houseSupport[HOUSE_ROYAL] = 1;
        // The argument counts great houses only. With 2, the reform has three supporters, since
        // the Royal House is set above.
        for (int32_t h = HOUSE_FIRST_GREAT; h < HOUSE_FIRST_GREAT + greatHouses; ++h) r.houseSupport[h] = 1;
    }
    /** Reports of the turn with that title. */
    static int32_t reportsTitled(const char* title)
    {
        int32_t n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const Report& r : turnReports()) n += r.title == title;
        return n;
    }
};

// The expected points follow from 2600 with the Royal House alone: 600 more for each great house,
// 100 for each step of centralization, 1000 for popular support and 500 on top when the Act joins
// it. Reformers and Fast reforms each double the sum and Slow reforms halves it, so both doublings
// give 2600 * 2 * 2 = 10400, and centralization 1 under Slow reforms gives 2700 / 2 = 1350.
TEST_F(ReformsTest, PointsOfATurnByCentralizationSupportLawsPerkAndBills)
{
    struct Case {
        const char* what;
        // greatHouses leaves out the Royal House, so the case named "three houses" has 2 here.
        int32_t centralization, greatHouses;
        bool popular, willOfThePeople, reformers;
        // 0 means that no bill is passed in the case.
        int32_t bill;
        int32_t points;
    } cases[] = {
        {"only the Royal House", 0, 0, false, false, false, 0, 2600},
        {"three houses", 0, 2, false, false, false, 0, 3800},
        {"all seven houses", 0, 6, false, false, false, 0, 6200},
        {"centralization 2", 2, 0, false, false, false, 0, 2800},
        {"centralization -4", -4, 0, false, false, false, 0, 2200},
        {"popular support", 0, 0, true, false, false, 0, 3600},
        {"popular support and the Will Of The People Act", 0, 0, true, true, false, 0, 4100},
        {"the Act without popular support", 0, 0, false, true, false, 0, 2600},
        {"Reformers", 0, 0, false, false, true, 0, 5200},
        {"Fast reforms", 0, 0, false, false, false, BILL_FAST_REFORMS, 5200},
        {"Fast reforms with Reformers", 0, 0, false, false, true, BILL_FAST_REFORMS, 10400},
        {"Slow reforms", 1, 0, false, false, false, BILL_SLOW_REFORMS, 1350},
        {"Slow reforms with Reformers", 0, 0, false, false, true, BILL_SLOW_REFORMS, 2600},
    };
    for (const Case& c : cases) {
        // SetUp zeroed the other counters, so this one term carries the whole centralization of
        // the case.
        game.centralizationCounters[CENTRALIZATIONTERM_CHARTER] = c.centralization;
        supportedBy(REFORM_FISCAL, c.greatHouses);
        reforms[REFORM_FISCAL].popularSupport = c.popular ? 1 : 0;
        // Needed for any points at all: a reform that is not in progress earns 0, as checked after
        // the loop.
        reforms[REFORM_FISCAL].inProgress = 1;
        game.lawFlags[LAW_WILL_OF_THE_PEOPLE] = c.willOfThePeople ? 1 : 0;
        game.customDynasty.dynastyPerkFlags[DYNASTYPERK_REFORMERS] = c.reformers ? 1 : 0;
        // Without this the bill of the previous case would still count, and Slow reforms would be
        // measured together with Fast reforms.
        for (CCouncilBill& b : councilBills) b.passed = 0;
        if (c.bill != 0) councilBills[c.bill].passed = 1;
        EXPECT_EQ(reformPointsPerTurn(REFORM_FISCAL), c.points) << c.what;
    }
    reforms[REFORM_FISCAL].inProgress = 0;
    EXPECT_EQ(reformPointsPerTurn(REFORM_FISCAL), 0);
    // The last case left Reformers and Slow reforms on. Back at the plain 2600 a turn, the 26000
    // below comes from the speed factor alone.
    game.customDynasty.dynastyPerkFlags[DYNASTYPERK_REFORMERS] = 0;
    for (CCouncilBill& b : councilBills) b.passed = 0;
    game.centralizationCounters[CENTRALIZATIONTERM_CHARTER] = 0;
    supportedBy(REFORM_FISCAL, 0);
    reformSpeedFactor = 10.0f;  // the developer's fast progress
    reforms[REFORM_FISCAL].inProgress = 1;
    EXPECT_EQ(reformPointsPerTurn(REFORM_FISCAL), 26000);
    // The factor is a global variable, so it is put back by hand for the tests that run
    // afterwards.
    reformSpeedFactor = 1.0f;
}

// At 2600 points a turn, 115 turns give 299000 and 116 give 301600, and the completion threshold
// lies between the two. A change to the base points or to the threshold moves the expected 116.
TEST_F(ReformsTest, AReformWithOnlyTheRoyalHouseTakes116TurnsAndThenActs)
{
    // The achievement is expected to be missing after one reform and present after seven, so
    // nothing may be unlocked beforehand.
    achievementsResetAll();
    achievementRegister(ACHIEVEMENT_ALL_REFORMS, "ACHIEVEMENT_REFORMS");
    ASSERT_EQ(game.projectState[PROJECT_CIVIL_SERVICE], PROJECTSTATE_LOCKED);
    ASSERT_TRUE(reformInitiate(REFORM_ADMINISTRATION) == false);  // only the Royal House supports it
    // The regular start was just refused, so the flag is set directly. Support is checked at the
    // start only; the turn goes on adding points with a single supporter.
    reforms[REFORM_ADMINISTRATION].inProgress = 1;
    int32_t turns = 0;
    // The limit of 500 turns ends the loop if the reform never completes; the check for 116 then
    // fails instead of the test hanging.
    while (!isReform(REFORM_ADMINISTRATION) && turns < 500) {
        // Cleared before each turn, so after the loop the page holds only the reports of the
        // completing turn.
        reportsClear();
        const bool going = reformsTurn();
        ++turns;
        // reformsTurn tells whether a reform is still under way after the turn, so it already
        // returns false on the turn that completes one.
        EXPECT_EQ(going, !isReform(REFORM_ADMINISTRATION));
        if (!isReform(REFORM_ADMINISTRATION)) {
            ASSERT_EQ(reforms[REFORM_ADMINISTRATION].progress, 2600 * turns);
        }
    }
    EXPECT_EQ(turns, 116);
    EXPECT_FALSE(reforms[REFORM_ADMINISTRATION].inProgress);
    EXPECT_EQ(reformInProgress(), 0);
    EXPECT_EQ(reportsTitled("Reform completed"), 1);
    EXPECT_EQ(turnReports().back().text, "Reform Administration reform has been completed.");
    // Completion moves the project from locked to available; it is not finished or started by the
    // reform.
    EXPECT_EQ(game.projectState[PROJECT_CIVIL_SERVICE], PROJECTSTATE_AVAILABLE);
    EXPECT_EQ(game.centralizationCounters[CENTRALIZATIONTERM_REFORMS], 1);
    // Each implemented reform is worth 3 stability, so one gives 3.
    EXPECT_EQ(game.stabilityTerms[STABILITYTERM_REFORMS], 3);
    EXPECT_EQ(reforms[REFORM_ADMINISTRATION].order, 1);
    EXPECT_EQ(achievementsData().unlocked.count(ACHIEVEMENT_ALL_REFORMS), 0u);

    // A project already further along keeps its state; all seven unlock the achievement.
    game.projectState[PROJECT_BUDGET_ACCOUNTING] = PROJECTSTATE_COMPLETED;
    // Administration is already implemented from the loop above. This marks the ones between it
    // and the last, and the lines below take Fiscal out again so that it alone is missing.
    for (int32_t n = REFORM_FISCAL; n < REFORM_LAST; ++n) reforms[static_cast<size_t>(n)].implemented = 1;
    reforms[REFORM_FISCAL].implemented = 0;
    reforms[REFORM_FISCAL].inProgress = 1;
    // One point short, so the next turn completes it whatever the exact points of that turn.
    reforms[REFORM_FISCAL].progress = REFORM_COMPLETE_POINTS - 1;
    reforms[REFORM_LAST].implemented = 1;
    EXPECT_FALSE(reformsTurn());
    EXPECT_EQ(game.projectState[PROJECT_BUDGET_ACCOUNTING], PROJECTSTATE_COMPLETED);
    // 7 * 3 = 21. Five of the reforms were marked by hand without their completion step, so the
    // term has to be counted anew from the implemented flags; adding 3 to the earlier value would
    // give only 6.
    EXPECT_EQ(game.stabilityTerms[STABILITYTERM_REFORMS], 21);
    EXPECT_EQ(achievementsData().unlocked.count(ACHIEVEMENT_ALL_REFORMS), 1u);
}

TEST_F(ReformsTest, AReformCompletedInTheTurnActsAtOnceAndTheGameSavedThenLoadsAsItIs)
{
    // The reform turn is the last step of the politics phase, after the turn's last bonus
    // rebuild: the completed reform must reach the bonus tables there, as a load rebuilds them.
    game.lawFlags[LAW_DIPLOMATS_ACADEMY] = 1;
    // Both rebuilds run before the baseline is read, so the later differences come from the reform
    // and not from the law flag set by hand.
    lawRecount();
    researchRecalculate();
    ASSERT_EQ(game.diplomatsFromLaws, 20);  // the Diplomats Academy Act without Education
    // Other sources may add to the research bonus, so the test remembers the value and checks only
    // the difference of 33.
    const int32_t bonus = game.researchBonusPercent;
    reforms[REFORM_EDUCATION].inProgress = 1;
    reforms[REFORM_EDUCATION].progress = REFORM_COMPLETE_POINTS - 1;
    // A whole turn rather than reformsTurn alone, because the test is about where in the turn the
    // effects arrive.
    endTurn();
    ASSERT_TRUE(isReform(REFORM_EDUCATION));
    EXPECT_EQ(game.diplomatsFromLaws, 30);             // +10 with Education
    EXPECT_EQ(game.researchBonusPercent, bonus + 33);  // cities +33% research points

    const std::vector<uint8_t> saved = saveBytes();
    ASSERT_EQ(GAMELOAD_OK, loadBytes(saved));
    // An empty result means no differences: saving, loading and saving again must give the same
    // game.
    EXPECT_EQ(saveTestDifferences(autoplayComparableSave(saved), autoplayComparableSave(saveBytes())), "");
}

// Support means three houses counting the Royal House, or all seven while the Legislative Stop is
// passed. Popular support together with the Will Of The People Act replaces the houses altogether,
// even under the stop; either one alone does not.
TEST_F(ReformsTest, StartRulesNeedThreeHousesAllSevenUnderLegislativeStopOrThePeople)
{
    struct Case {
        const char* what;
        int32_t greatHouses;
        // will is the Will Of The People Act, stop the Legislative Stop bill, and otherInProgress
        // a second reform already under way.
        bool popular, will, stop, reformsAct, otherInProgress;
        int32_t refusal;
    } cases[] = {
        {"two houses", 1, false, false, false, true, false, REFORMREFUSAL_SUPPORT},
        {"three houses", 2, false, false, false, true, false, REFORMREFUSAL_NONE},
        {"three houses under the stop", 2, false, false, true, true, false, REFORMREFUSAL_NIHIL_NOVI},
        {"six houses under the stop", 5, false, false, true, true, false, REFORMREFUSAL_NIHIL_NOVI},
        {"all seven under the stop", 6, false, false, true, true, false, REFORMREFUSAL_NONE},
        {"the people without the Act", 0, true, false, false, true, false, REFORMREFUSAL_SUPPORT},
        {"the people with the Act", 0, true, true, false, true, false, REFORMREFUSAL_NONE},
        {"the people with the Act under the stop", 0, true, true, true, true, false, REFORMREFUSAL_NONE},
        {"the Act without the people", 0, false, true, false, true, false, REFORMREFUSAL_SUPPORT},
        {"no Reforms Act", 6, false, false, false, false, false, REFORMREFUSAL_NO_REFORMS_ACT},
        {"another in progress", 6, false, false, false, true, true, REFORMREFUSAL_ONE_AT_A_TIME},
    };
    for (const Case& c : cases) {
        // Each case writes every input of the rule again, so the order of the cases does not
        // matter.
        supportedBy(REFORM_JUDICIAL, c.greatHouses);
        reforms[REFORM_JUDICIAL].popularSupport = c.popular ? 1 : 0;
        game.lawFlags[LAW_WILL_OF_THE_PEOPLE] = c.will ? 1 : 0;
        game.lawFlags[LAW_REFORMS_ACT] = c.reformsAct ? 1 : 0;
        councilBills[BILL_LEGISLATIVE_STOP].passed = c.stop ? 1 : 0;
        // A different reform is put in progress, so Judicial itself stays idle and the answer is
        // one at a time rather than not idle.
        reforms[REFORM_SPACE_FORCES].inProgress = c.otherInProgress ? 1 : 0;
        EXPECT_EQ(reformInitiateRefusal(REFORM_JUDICIAL), c.refusal) << c.what;
    }
    // The last case left this reform in progress, which would block the real start below.
    reforms[REFORM_SPACE_FORCES].inProgress = 0;
    game.lawFlags[LAW_REFORMS_ACT] = 1;
    councilBills[BILL_LEGISLATIVE_STOP].passed = 0;
    // Two great houses and the Royal House: the smallest support that is enough without the
    // people.
    supportedBy(REFORM_JUDICIAL, 2);
    reforms[REFORM_ADMINISTRATION].implemented = 1;
    ASSERT_TRUE(reformInitiate(REFORM_JUDICIAL));
    EXPECT_TRUE(reformIsInProgress());
    EXPECT_EQ(reformInProgress(), REFORM_JUDICIAL);
    // The list: the implemented reform first, then the one in progress.
    reformNormalizeOrder();
    EXPECT_EQ(reforms[REFORM_ADMINISTRATION].order, 1);
    EXPECT_EQ(reforms[REFORM_JUDICIAL].order, 2);
    // Idleness is checked before the rule of one reform at a time: Administration is refused as
    // not idle although Judicial is in progress.
    EXPECT_EQ(reformInitiateRefusal(REFORM_JUDICIAL), REFORMREFUSAL_NOT_IDLE);
    EXPECT_EQ(reformInitiateRefusal(REFORM_ADMINISTRATION), REFORMREFUSAL_NOT_IDLE);
    // 0 and 8 are the first numbers outside the valid 1 to 7 on either side.
    EXPECT_EQ(reformInitiateRefusal(0), REFORMREFUSAL_BAD_REFORM);
    EXPECT_EQ(reformInitiateRefusal(8), REFORMREFUSAL_BAD_REFORM);
}

TEST_F(ReformsTest, NormalizingKeepsImplementedThenInProgressThenIdleOverManySeeds)
{
    for (uint32_t seed = 1; seed <= 500; ++seed) {
        SCOPED_TRACE(seed);
        // Dice of its own for each seed, so a failing seed named by the trace can be replayed by
        // itself.
        CLocalDice dice(seed);
        std::vector<int32_t> orders(7);
        std::iota(orders.begin(), orders.end(), 1);
        // Shuffles by swapping, so the orders stay a permutation of 1 to 7 with no place used
        // twice.
        for (int32_t k = 6; k > 0; --k)
            std::swap(orders[static_cast<size_t>(k)], orders[static_cast<size_t>(dice.range(0, k))]);
        // 0 matches no reform, which covers a list with nothing in progress.
        const int32_t progressing = dice.range(0, 7);
        for (int32_t n = 1; n <= 7; ++n) {
            CReform& r = reforms[static_cast<size_t>(n)];
            r.order = orders[static_cast<size_t>(n - 1)];
            r.inProgress = n == progressing ? 1 : 0;
            // A reform is never both in progress and implemented, a state the save checks refuse
            // too.
            r.implemented = !r.inProgress && dice.range(0, 2) == 0 ? 1 : 0;
        }
        reformNormalizeOrder();
        std::vector<int32_t> sorted;
        int32_t lastClass = 0;
        for (int32_t o = 1; o <= 7; ++o) {
            const int32_t n = reformAtOrder(o);
            // 0 means that no reform stands at this place. With seven reforms and seven places, a
            // doubled order would leave such a gap, so this also catches duplicates.
            ASSERT_NE(n, 0) << o;
            const CReform& r = reforms[static_cast<size_t>(n)];
            const int32_t cls = r.implemented ? 0 : (r.inProgress ? 1 : 2);
            // The class may stay or rise down the list but never fall: 0, 0, 1, 2, 2, 2, 2 passes,
            // while an idle reform above the one in progress fails.
            ASSERT_GE(cls, lastClass) << "order " << o;
            lastClass = cls;
        }
    }
}

TEST_F(ReformsTest, MovingInTheListStaysAmongTheIdleReforms)
{
    // Set directly without normalizing, since the baseline orders already put these two reforms at
    // places 1 and 2.
    reforms[REFORM_ADMINISTRATION].implemented = 1;
    reforms[REFORM_FISCAL].inProgress = 1;
    // Orders: 1 implemented, 2 in progress, 3..7 idle.
    EXPECT_EQ(reformMoveUpRefusal(REFORM_ADMINISTRATION), REFORMREFUSAL_IMPLEMENTED);
    EXPECT_EQ(reformMoveUpRefusal(REFORM_FISCAL), REFORMREFUSAL_AT_TOP);
    EXPECT_EQ(reformMoveUpRefusal(REFORM_JUDICIAL), REFORMREFUSAL_AT_TOP);  // the first idle one
    // REFORM_LAST holds place 7, so nothing is below it to change places with.
    EXPECT_EQ(reformMoveDownRefusal(REFORM_LAST), REFORMREFUSAL_AT_BOTTOM);
    // Education starts at 4 and changes places with Judicial at 3. The two moves down then take it
    // to 4 and on to 5, where it passes Space Forces.
    ASSERT_TRUE(reformMoveUp(REFORM_EDUCATION));
    EXPECT_EQ(reforms[REFORM_EDUCATION].order, 3);
    EXPECT_EQ(reforms[REFORM_JUDICIAL].order, 4);
    ASSERT_TRUE(reformMoveDown(REFORM_EDUCATION));
    ASSERT_TRUE(reformMoveDown(REFORM_EDUCATION));
    EXPECT_EQ(reforms[REFORM_EDUCATION].order, 5);
    EXPECT_EQ(reforms[REFORM_SPACE_FORCES].order, 4);
    // Judicial is back at place 3, the first idle one, and a move up would put it above the reform
    // in progress.
    EXPECT_FALSE(reformMoveUp(REFORM_JUDICIAL));

    // The support events ask about the highest reform a house does not support yet.
    EXPECT_EQ(reformNextUnsupportedByHouse(3), REFORM_FISCAL);
    reforms[REFORM_FISCAL].houseSupport[3] = 1;
    EXPECT_EQ(reformNextUnsupportedByHouse(3), REFORM_JUDICIAL);
    // 0 means that nothing is left to ask for, as the Royal House supports every reform.
    EXPECT_EQ(reformNextUnsupportedByHouse(HOUSE_ROYAL), 0);
    reformDevAllHousesSupport();
    EXPECT_EQ(reformNextUnsupportedByHouse(5), 0);
    // The Royal House and the six great houses.
    EXPECT_EQ(reformHouseSupporters(REFORM_LAST), 7);
}

TEST_F(ReformsTest, TheDevelopersFinishNeverOverflowsTheProgress)
{
    reforms[REFORM_EDUCATION].inProgress = 1;
    reforms[REFORM_EDUCATION].progress = 1000;
    reformDevFinish(REFORM_EDUCATION);
    // Finishing raises the progress to the threshold instead of adding the threshold to it, which
    // is why a second press changes nothing.
    EXPECT_EQ(reforms[REFORM_EDUCATION].progress, REFORM_COMPLETE_POINTS);
    reformDevFinish(REFORM_EDUCATION);  // a second press
    EXPECT_EQ(reforms[REFORM_EDUCATION].progress, REFORM_COMPLETE_POINTS);
    // Finishing only fills the progress; the next reform turn does the completing.
    EXPECT_FALSE(reformsTurn());
    EXPECT_TRUE(isReform(REFORM_EDUCATION));

    // Progress near the top of the int32 range saturates instead of wrapping.
    reforms[REFORM_FOCUS_POINTS].inProgress = 1;
    reforms[REFORM_FOCUS_POINTS].progress = INT32_MAX - 100;
    reformDevFinish(REFORM_FOCUS_POINTS);
    // Progress already above the threshold is left alone, not lowered to it.
    EXPECT_EQ(reforms[REFORM_FOCUS_POINTS].progress, INT32_MAX - 100);
    reformsTurn();
    // Only 100 points are left below the limit and the turn brings 2600, so a plain addition would
    // overflow.
    EXPECT_EQ(reforms[REFORM_FOCUS_POINTS].progress, INT32_MAX);
    EXPECT_TRUE(isReform(REFORM_FOCUS_POINTS));
    // Base of 7, plus 3 from the reform, plus the dynasty's perk flag, read from the game because
    // its value is not fixed here.
    EXPECT_EQ(focusPointsPerAudience(), 7 + 3 + game.customDynasty.dynastyPerkFlags[DYNASTYPERK_FOCUS_POINT]);
}

TEST_F(ReformsTest, NewGameGivesEveryReformItsPlaceTheRoyalHouseAndFewPopularSupports)
{
    int32_t popularGames = 0;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        randomSetSeed(seed);
        reformNewGame();
        // Seven reforms and the placeholder at 0.
        ASSERT_EQ(reforms.size(), 8u);
        int32_t popular = 0;
        for (size_t n = 0; n < reforms.size(); ++n) {
            const CReform& r = reforms[n];
            ASSERT_EQ(r.order, static_cast<int32_t>(n));
            // One sum checks three fields: with none of them negative, 0 means idle, not
            // implemented and without progress.
            ASSERT_EQ(r.implemented + r.inProgress + r.progress, 0);
            ASSERT_EQ(r.houseSupport[HOUSE_ROYAL], n == 0 ? 0 : 1);
            popular += r.popularSupport;
        }
        // At most two reforms have popular support in one game.
        ASSERT_LE(popular, 2);
        popularGames += popular > 0;
    }
    // Guards the limit above, which would also hold if popular support were never given.
    EXPECT_GT(popularGames, 0);
    EXPECT_STREQ(reformGetName(REFORM_OFFICER_CORPS), "Officer corps reform");
    EXPECT_STREQ(reformGetName(0), "???");
    EXPECT_STREQ(reformGetName(8), "???");
    // Searches for the whole line with its bullet and line end, so a changed layout of the effect
    // text fails as well as a changed number.
    EXPECT_NE(std::string(reformGetEffectLines(REFORM_OFFICER_CORPS)).find(" * +25% max commanded squadrons.\n"),
              std::string::npos);
    EXPECT_NE(std::string(reformGetEffectLines(REFORM_ADMINISTRATION))
                  .find(" * Unlock project \"College of Civil Service\"\n"),
              std::string::npos);
    // 9 lies beyond the 8 entries: the queries answer false instead of reading past the end.
    EXPECT_FALSE(reformHasPopularSupport(9));
    EXPECT_FALSE(isReform(9));
}

// [SECTION] The reform block of a saved game

TEST_F(ReformsTest, ReformsSurviveSaveAndLoadAndDamagedBlocksAreRefused)
{
    reforms[REFORM_ADMINISTRATION].implemented = 1;
    reforms[REFORM_EDUCATION].inProgress = 1;
    reforms[REFORM_EDUCATION].progress = 12345;
    reforms[REFORM_JUDICIAL].popularSupport = 1;
    reforms[REFORM_JUDICIAL].houseSupport[6] = 1;
    // Brings Education up to place 2 behind Administration, so the saved orders differ from the
    // defaults and a load that ignored them would be noticed.
    reformNormalizeOrder();
    const std::vector<CReform> saved = reforms;
    const std::vector<uint8_t> good = saveBytes();
    const CSaveTestBlock block = saveTestBlock(good, "reforms");
    ASSERT_EQ(saveTestInt(good, block.start), 8);
    // The block is a 4-byte count followed by the CReform records as they lie in memory, so a
    // change to the struct changes the file format.
    ASSERT_EQ(block.end - block.start, 4u + 8u * sizeof(CReform));

    // Replaces the reforms in memory, so the values compared below can only come from the file.
    playGame(34, 1);  // another game
    ASSERT_EQ(GAMELOAD_OK, loadBytes(good));
    ASSERT_EQ(reforms.size(), saved.size());
    EXPECT_EQ(std::memcmp(reforms.data(), saved.data(), sizeof(CReform) * saved.size()), 0);
    EXPECT_TRUE(isReform(REFORM_ADMINISTRATION));
    EXPECT_EQ(game.stabilityTerms[STABILITYTERM_REFORMS], 3);  // the rebuild after the load

    // A file from before the reforms (count 0) starts every reform idle in its place.
    std::vector<uint8_t> old(good.begin(), good.begin() + static_cast<long>(block.start));
    // Four zero bytes form the count 0 and stand in for the whole block; the rest of the file
    // follows unchanged.
    for (int k = 0; k < 4; ++k) old.push_back(0);
    old.insert(old.end(), good.begin() + static_cast<long>(block.end), good.end());
    ASSERT_EQ(GAMELOAD_OK, loadBytes(saveTestResealed(old)));
    ASSERT_EQ(reforms.size(), 8u);
    for (size_t n = 0; n < 8; ++n) EXPECT_EQ(reforms[n].order, static_cast<int32_t>(n));
    EXPECT_FALSE(reformIsInProgress());

    // Damage: every case is refused and leaves the game untouched.
    ASSERT_EQ(GAMELOAD_OK, loadBytes(good));
    // Byte position of a field in a saved record, after the 4-byte count. The offsets used below
    // are 0 for implemented, 1 for in progress, 8 for order, 12 for popular support and 13 onwards
    // for the houses, so they must follow any change to CReform.
    const auto at = [&](size_t reform, size_t field) { return block.start + 4 + sizeof(CReform) * reform + field; };
    struct Case {
        const char* what;
        int32_t code;
        std::function<void(std::vector<uint8_t>&)> damage;
    };
    // Education was saved in progress: marking it implemented makes a contradiction, and setting
    // the flag of reform 7 makes a second one in progress.
    const size_t education = REFORM_EDUCATION;
    const std::vector<Case> cases = {
        {"count 7", GAMELOAD_BAD_COUNT, [&](std::vector<uint8_t>& b) { saveTestSetInt(b, block.start, 7); }},
        {"count 9", GAMELOAD_BAD_COUNT, [&](std::vector<uint8_t>& b) { saveTestSetInt(b, block.start, 9); }},
        {"count negative", GAMELOAD_BAD_COUNT, [&](std::vector<uint8_t>& b) { saveTestSetInt(b, block.start, -1); }},
        {"implemented flag 2", GAMELOAD_BAD_INDEX, [&](std::vector<uint8_t>& b) { b[at(3, 0)] = 2; }},
        {"implemented and in progress", GAMELOAD_BAD_INDEX, [&](std::vector<uint8_t>& b) { b[at(education, 0)] = 1; }},
        {"two in progress", GAMELOAD_BAD_INDEX, [&](std::vector<uint8_t>& b) { b[at(7, 1)] = 1; }},
        {"order 8", GAMELOAD_BAD_INDEX, [&](std::vector<uint8_t>& b) { saveTestSetInt(b, at(2, 8), 8); }},
        {"order 0", GAMELOAD_BAD_INDEX, [&](std::vector<uint8_t>& b) { saveTestSetInt(b, at(2, 8), 0); }},
        {"order twice", GAMELOAD_BAD_INDEX,
         [&](std::vector<uint8_t>& b) { saveTestSetInt(b, at(2, 8), saveTestInt(b, at(3, 8))); }},
        {"house support 3", GAMELOAD_BAD_INDEX, [&](std::vector<uint8_t>& b) { b[at(5, 13 + 4)] = 3; }},
        {"popular support 9", GAMELOAD_BAD_INDEX, [&](std::vector<uint8_t>& b) { b[at(5, 12)] = 9; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy each time, so every case carries exactly one kind of damage.
        std::vector<uint8_t> bytes = good;
        c.damage(bytes);
        const uint64_t before = saveTestGameHash();
        // The reforms are kept and compared on their own, in addition to the game hash.
        const std::vector<CReform> kept = reforms;
        // Sealed again over the damage: the checks refuse it, not the integrity trailer.
        EXPECT_EQ(c.code, loadBytes(saveTestResealed(bytes)));
        EXPECT_EQ(before, saveTestGameHash());
        EXPECT_EQ(std::memcmp(reforms.data(), kept.data(), sizeof(CReform) * kept.size()), 0);
    }
}

}  // namespace
