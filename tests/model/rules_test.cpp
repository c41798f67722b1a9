// rules_test.cpp: the shared rule functions over their edge cases and whole input range.
#include "court/model/court_services.h"
#include "game/flow/gamestate.h"
#include "game/model/records.h"
#include "game/model/report.h"
#include "game/model/rules.h"
#include "military/model/military_services.h"
#include "tests/support/core/temp_folders.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace {

// These tests call the shared rule functions directly and compare the results with fixed values,
// mostly at limits: the ends of int32_t, the turn where growth stops, unknown modes. Many of the
// functions take their input from the global game and owners, so a test writes those fields just
// before the call, and the fixture resets them before and after each test. The rifts test reads
// its outcome from the report page, and the Escape test passes a state that the function changes
// in place.
class RulesTest : public ::testing::Test {
protected:
    // As a member it is built before SetUp and destroyed after TearDown, so the folders outlast
    // both resets.
    CTempFolders folders_{false};
    /** A clean game and an empty report page. */
    void SetUp() override
    {
        gameStateResetAll();
        reportsClear();
    }
    void TearDown() override { gameStateResetAll(); }
};

}  // namespace

TEST_F(RulesTest, RoundToSignificantKeepsTwoDigitsTowardZero)
{
    // Each pair is input and expected result. The step grows with the number of digits, 10 for 123
    // and 1000 for 12345, but these cases show none above 10000: INT32_MAX, 2147483647, keeps
    // 214748 and loses only its last four digits. Negative values are cut toward zero as well.
    // INT32_MIN has no positive counterpart in int32_t, so it would expose a plain change of sign.
    const int32_t cases[][2] = {
        {0, 0},
        {99, 99},
        {-99, -99},
        {100, 100},
        {123, 120},
        {999, 990},
        {1234, 1200},
        {9999, 9900},
        {12345, 12000},
        {-12345, -12000},
        {99999, 99000},
        {100000, 100000},
        {123456, 120000},
        {INT32_MAX, 2147480000},
        {INT32_MIN, -2147480000},
    };
    for (const auto& c : cases) EXPECT_EQ(c[1], roundToSignificant(c[0])) << c[0];
}

TEST_F(RulesTest, ScaleByTurnGrowsUntilTurn300)
{
    // The growth is 0.3 % of the value per turn up to turn 300: at turn 100, 100 becomes 130, and
    // from turn 300 on it stays at 190. 2000000000 x 1.9 = 3800000000 does not fit in int32_t and
    // ends at the limit.
    const int32_t cases[][3] = {
        // value, turn, result
        {100, 0, 100},
        {100, 100, 130},
        {100, 300, 190},
        {100, 1000, 190},
        {100, INT32_MAX, 190},
        {-100, 100, -130},
        {0, 200, 0},
        {2000000000, 300, INT32_MAX},
        {-2000000000, 300, INT32_MIN},  // clamped, no overflow
    };
    for (const auto& c : cases) {
        game.turn = c[1];
        EXPECT_EQ(c[2], scaleByTurn(c[0])) << c[0] << " at turn " << c[1];
    }
    game.turn = 100;
    // 1234 x 1.3 = 1604.2 is first cut to 1604 and then rounded to two digits.
    EXPECT_EQ(1600, scaleByTurnRounded(1234));  // 1604 -> 1600
}

TEST_F(RulesTest, CoreWorldsMaxIsTheSmallerLimit)
{
    EXPECT_EQ(0, coreWorldsMax());  // no Empire planets
    owners[OWNER_EMPIRE].planetCount = 7;
    // One limit is half the planets, rounded down: 7 gives 3. With 500 planets it would be 250, so
    // the other limit of 33 decides.
    EXPECT_EQ(3, coreWorldsMax());
    owners[OWNER_EMPIRE].planetCount = 500;
    EXPECT_EQ(33, coreWorldsMax());  // the charter term at its default 1
    game.centralizationCounters[2] = 4;
    // Each step of this counter is worth 4 worlds here: going from 1 to 4 gives 33 + 3 x 4 = 45.
    EXPECT_EQ(45, coreWorldsMax());
    // Two counters at INT32_MAX would overflow a 32-bit sum. With a correct sum this limit is
    // huge, and half of the 500 planets decides.
    game.centralizationCounters[0] = INT32_MAX;
    game.centralizationCounters[1] = INT32_MAX;
    EXPECT_EQ(250, coreWorldsMax());  // no overflow in the sum
}

TEST_F(RulesTest, CouncilDayIsEveryFourthAudience)
{
    // The days are those with remainder 3 when divided by 4, such as 103 = 25 x 4 + 3.
    for (int32_t n : {3, 7, 11, 103}) EXPECT_TRUE(audienceIsCouncilDay(n)) << n;
    // Negative numbers are never council days. In C++ -1 % 4 is -1, but a bit mask, -1 & 3, would
    // give 3 and wrongly match.
    for (int32_t n : {0, 1, 4, -1, -5, INT32_MIN}) EXPECT_FALSE(audienceIsCouncilDay(n)) << n;
}

TEST_F(RulesTest, GameModeNames)
{
    EXPECT_STREQ("Enlightened Ruler", gameModeGetName(1));
    EXPECT_STREQ("Conqueror of Stars", gameModeGetName(2));
    EXPECT_STREQ("Unifier of the Empire", gameModeGetName(3));
    EXPECT_STREQ("Defender of the Galaxy", gameModeGetName(4));
    EXPECT_STREQ("GameMode:7", gameModeGetName(7));
    // This is the longest number an int32_t can print, 11 characters with the sign, so it tests
    // the room for the text.
    EXPECT_STREQ("GameMode:-2147483648", gameModeGetName(INT32_MIN));
}

TEST_F(RulesTest, FocusPointsFollowPerkAndReform)
{
    EXPECT_EQ(7, focusPointsPerAudience());
    EXPECT_EQ(24, focusPointsMaxStored());
    // The perk raises the points gained per audience from 7 to 8 but leaves the store's limit at
    // 24.
    game.customDynasty.dynastyPerkFlags[DYNASTYPERK_FOCUS_POINT] = 1;
    EXPECT_EQ(8, focusPointsPerAudience());
    EXPECT_EQ(24, focusPointsMaxStored());
}

TEST_F(RulesTest, RulerTitleAndDifficulty)
{
    EXPECT_STREQ("Emperor", rulerGetTitle());
    game.rulerIsEmpress = 1;
    EXPECT_STREQ("Empress", rulerGetTitle());
    game.difficulty = 5;
    EXPECT_FALSE(difficultyIsHard());
    // The border lies between 5 and 6, so both sides are checked.
    game.difficulty = 6;
    EXPECT_TRUE(difficultyIsHard());
}

TEST_F(RulesTest, OpeningTheRiftsFilesItsReport)
{
    actionOpenRifts(1);
    // The action's own report, then the invasion's.
    ASSERT_EQ(2, reportPage.count);
    // Reports count from 1 in the order they were filed; the check of the count above stops the
    // test before a slot that was not filled is read.
    const Report& r = reportPage.reports[1];
    EXPECT_EQ(4, r.kind);
    EXPECT_EQ(432, r.picture);
    EXPECT_EQ("Transdimensional rifts opened!", r.title);
    // A position of 0 means that the text starts with these words.
    EXPECT_EQ(0u, r.text.find("By an imperial order"));
    EXPECT_EQ("Transdimensional invasion started!", reportPage.reports[2].title);
    EXPECT_EQ(431, reportPage.reports[2].picture);
    actionOpenRifts(2);
    ASSERT_EQ(3, reportPage.count);
    EXPECT_EQ("All Transdimensional rifts sealed!", reportPage.reports[3].title);
    // An argument of 3 files nothing, so the count stays at 3.
    actionOpenRifts(3);
    EXPECT_EQ(3, reportPage.count);
}

TEST_F(RulesTest, EscapeRulesApplyInOrder)
{
    using Flag = bool CGoBackState::*;
    // One case holds the state before the key, the number of the rule that must apply and the
    // expected tabs. Rules that only move between tabs or screens leave closed at nullptr.
    struct Case {
        CGoBackState before;
        int32_t rule;
        int32_t screen, subTab, subSubTab;
        Flag closed = nullptr;  ///< the one view the rule closes
    };
    // Screen S, sub-tab T, sub-sub-tab U and the views that are open.
    auto state = [](int32_t s, int32_t t, int32_t u, std::initializer_list<Flag> open = {}) {
        CGoBackState g;
        g.screen = s;
        g.subTab = t;
        g.subSubTab = u;
        for (const Flag f : open) g.*f = true;
        return g;
    };
    using G = CGoBackState;
    // Views may be open together, and one call closes only the first that applies. With a fleet
    // selected and its second-level view open on 16/14, rule 6 closes the view and keeps the
    // selection; the resulting state is the one rule 11 handles in a later row. When nothing else
    // applies, rule 15 sets the screen to 0 and keeps the tabs.
    const std::vector<Case> cases = {
        {state(11, 1, 2, {&G::audienceDecisionOpen}), 1, 11, 1, 2, &G::audienceDecisionOpen},
        // The other tab's window is no concern of this tab.
        {state(11, 2, 0, {&G::courtierWindowOpen, &G::ministerWindowOpen}), 2, 11, 2, 0, &G::courtierWindowOpen},
        {state(11, 3, 0, {&G::ministerWindowOpen}), 3, 11, 3, 0, &G::ministerWindowOpen},
        {state(12, 6, 3, {&G::houseMemberCardOpen}), 4, 12, 6, 3, &G::houseMemberCardOpen},
        {state(16, 13, 0, {&G::highCommandSelectionOpen}), 5, 16, 13, 0, &G::highCommandSelectionOpen},
        {state(16, 14, 0, {&G::fleetSecondLevelOpen, &G::fleetSelected}), 6, 16, 14, 0, &G::fleetSecondLevelOpen},
        // The second-level view stays open: continue at rule 9, then the later rules.
        {state(16, 13, 0, {&G::fleetSecondLevelOpen}), 15, 0, 13, 0},
        {state(16, 15, 0, {&G::fleetSecondLevelOpen, &G::designSelected}), 12, 16, 15, 0, &G::designSelected},
        {state(1, 3, 0), 7, 1, 1, 0},
        {state(11, 1, 5), 8, 11, 1, 0},
        {state(11, 4, 2), 8, 11, 4, 0},
        {state(11, 4, 3), 15, 0, 4, 3},
        {state(12, 6, 1), 9, 12, 6, 0},
        {state(14, 10, 0, {&G::technologySelected}), 10, 14, 10, 0, &G::technologySelected},
        {state(16, 14, 0, {&G::fleetSelected}), 11, 16, 14, 0, &G::fleetSelected},
        // Another tab's selection is no concern of this tab.
        {state(16, 16, 0, {&G::shipSelected, &G::designSelected}), 13, 16, 16, 0, &G::shipSelected},
        {state(17, 17, 0, {&G::raceSelected}), 14, 17, 17, 0, &G::raceSelected},
        {state(13, 2, 0), 15, 0, 2, 0},
    };
    for (const Case& c : cases) {
        // The call changes its argument, so it works on a copy and the original stays for the
        // comparison below.
        CGoBackState g = c.before;
        EXPECT_EQ(c.rule, screenGoBackRule(g)) << c.before.screen << "/" << c.before.subTab;
        EXPECT_EQ(c.screen, g.screen);
        EXPECT_EQ(c.subTab, g.subTab);
        EXPECT_EQ(c.subSubTab, g.subSubTab);
        // Each listed view must be as it was before, except the one named in closed, which must
        // now be shut. With nullptr no view matches, so none may change.
        for (const Flag f :
             {&G::audienceDecisionOpen, &G::courtierWindowOpen, &G::ministerWindowOpen, &G::houseMemberCardOpen,
              &G::highCommandSelectionOpen, &G::fleetSecondLevelOpen, &G::fleetSelected, &G::technologySelected,
              &G::designSelected, &G::shipSelected, &G::raceSelected})
            EXPECT_EQ(g.*f, c.before.*f && f != c.closed) << "rule " << c.rule;
    }
}
