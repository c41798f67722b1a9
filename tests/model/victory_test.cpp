// victory_test.cpp: the glorious achievements at their thresholds, the victory points
// and the coronation (possible at the required number, won at the full length, canceled
// with one report when an achievement is lost), the score (halved first, the victory
// bonus by turn), the storefront achievements, and whole games played headless to a
// victory and to a defeat.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "court/model/audience.h"
#include "court/model/court_services.h"
#include "empire/model/research.h"
#include "game/flow/flow_hooks.h"
#include "game/flow/victory.h"
#include "game/model/app_values.h"
#include "menus/model/achievements.h"
#include "menus/model/dev_cheats.h"
#include "menus/model/highscore.h"
#include "tests/model/turn_test_support.h"

namespace {

/** A small world of 100 planet slots (S = 100) where nothing is achieved but the two
 *  achievements of no rebellion, in the standard rules: 15 required, 15 turns. */
class VictoryRulesTest : public TurnTest {
protected:
    void SetUp() override
    {
        TurnTest::SetUp();
        world();
    }
    void TearDown() override
    {
        achievementsResetAll();
        TurnTest::TearDown();
    }
    /** The game state back to the start, then the world (each case of a table). */
    void resetWorld()
    {
        startAgain();
        world();
    }
    /** The small world. */
    void world()
    {
        PLANET_NUM = 100;
        lastPlanet = 99;
        for (int32_t i = 1; i <= lastPlanet; ++i) {
            planetReset(planets[i], i);
            planets[i].systemKind = SYSTEMKIND_NORMAL;
            planets[i].owner = 0;
        }
        game.newGameRunning = 0;
        game.turn = 100;
        game.scoreMultiplier = 1.0f;
        rules.victoryConditionType = VICTORYCONDITION_ACHIEVEMENTS;
        rules.victoryPointsReq = 15;
        rules.coronationLength = 15;
        std::fill(std::begin(game.centralizationCounters), std::end(game.centralizationCounters), 0);
        std::fill(std::begin(game.stabilityTerms), std::end(game.stabilityTerms), 0);
        for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) houses[h].attributes[HOUSEATTR_RELATIONS] = 3;
        achievementsResetAll();
        achievementsInit();
    }
    /** Centralization c and stability s through one term each. */
    static void setCentralization(int32_t c) { game.centralizationCounters[CENTRALIZATIONTERM_EVENTS] = c; }
    static void setStability(int32_t s) { game.stabilityTerms[STABILITYTERM_EVENTS] = s; }
    /** Exactly 15 achievements: centralization 11 (3), stability 70 (3), 40 planets (3),
     *  a population of S x 1000 (3), loyalty 80 (2) and one rebellion so far (1 of 2). */
    static void achieveFifteen()
    {
        setCentralization(11);
        setStability(70);
        owners[OWNER_EMPIRE].planetCount = 40;
        owners[OWNER_EMPIRE].populationOwnRace = 100000;
        game.avgLoyalty = 80.0f;
        game.rebellionsCrushed = 1;
    }
    /** Reports of kind 30 titled as the canceled ceremony. */
    static int32_t cancelReports()
    {
        int32_t n = 0;
        for (const Report& r : turnReports())
            if (r.kind == REPORT_KIND_STABILITY && r.title == "Coronation ceremony canceled") ++n;
        return n;
    }
    /** The evaluations one end of turn makes: the coronation, the victory test, the score. */
    static bool turnEvaluations()
    {
        coronationAdvance();
        const bool won = victoryPointsUpdate();
        scoreCompute();
        return won;
    }
};

}  // namespace

TEST_F(VictoryRulesTest, EveryAchievementHoldsFromItsThresholdAndNotBelow)
{
    // S = 100: planets 20 / 30 / 40, population 10,000 / 50,000 / 100,000 (millions).
    struct Case {
        int32_t id;
        std::function<void(bool)> set;  ///< at the threshold (true) or just below it
    };
    const auto civilized = [](bool at) {
        owners[5].civilized = 1;
        // 99 normal planets: 80% needs 80 of them (79 is 79%).
        for (int32_t i = 1; i <= lastPlanet; ++i) planets[i].owner = i <= (at ? 80 : 79) ? 5 : 0;
    };
    const auto science = [](bool at) {
        for (int32_t f = RESEARCHFIELD_CONSTRUCTION; f <= RESEARCHFIELD_LAST; ++f)
            researchFields[static_cast<size_t>(f)].highestLevel = 10;
        if (!at) researchFields[RESEARCHFIELD_SOCIOLOGY].highestLevel = 9;
    };
    const std::vector<Case> cases = {
        {1, [](bool at) { setCentralization(at ? 5 : 4); }},
        {2, [](bool at) { setCentralization(at ? 9 : 8); }},
        {3, [](bool at) { setCentralization(at ? 11 : 10); }},
        {4, [](bool at) { setStability(at ? 30 : 29); }},
        {5, [](bool at) { setStability(at ? 50 : 49); }},
        {6, [](bool at) { setStability(at ? 70 : 69); }},
        {7, [](bool at) { owners[OWNER_EMPIRE].planetCount = at ? 20 : 19; }},
        {8, [](bool at) { owners[OWNER_EMPIRE].planetCount = at ? 30 : 29; }},
        {9, [](bool at) { owners[OWNER_EMPIRE].planetCount = at ? 40 : 39; }},
        {10, [](bool at) { owners[OWNER_EMPIRE].populationOwnRace = at ? 10000 : 9999; }},
        {11, [](bool at) { owners[OWNER_EMPIRE].populationOwnRace = at ? 50000 : 49999; }},
        {12, [](bool at) { owners[OWNER_EMPIRE].populationOwnRace = at ? 100000 : 99999; }},
        {13, [](bool at) { game.avgLoyalty = at ? 60.0f : 59.9f; }},
        {14, [](bool at) { game.avgLoyalty = at ? 80.0f : 79.9f; }},
        {15, [](bool at) { game.rebellionActive = at ? 0 : 1; }},
        {16, [](bool at) { game.rebellionsCrushed = at ? 1 : 2; }},
        {16, [](bool at) { game.rebellionsCrushed = at ? 0 : 1, game.rebellionActive = 1; }},
        {22, civilized},
        {23, science},
        {24,
         [](bool at) {
             for (int32_t h = 2; h <= 7; ++h) houses[h].attributes[HOUSEATTR_RELATIONS] = 4;
             if (!at) houses[7].attributes[HOUSEATTR_RELATIONS] = 3;
         }},
        {25,
         [](bool at) {
             for (int32_t h = 2; h <= (at ? 5 : 4); ++h) houses[h].attributes[HOUSEATTR_RELATIONS] = 6;
             houses[HOUSE_ROYAL].attributes[HOUSEATTR_RELATIONS] = 7;  // the Royal House does not count
         }},
        {26, [](bool at) { houses[HOUSE_ROYAL].attributes[HOUSEATTR_AUTHORITY] = at ? 99 : 98; }},
    };
    for (const Case& c : cases) {
        for (const bool at : {false, true}) {
            SCOPED_TRACE(testing::Message() << "id " << c.id << (at ? " at" : " below") << " its threshold");
            resetWorld();
            c.set(at);
            victoryPointsUpdate();
            EXPECT_EQ(gloriousAchievementAchieved(c.id), at);
            EXPECT_TRUE(gloriousAchievementListed(c.id));
        }
    }
}

TEST_F(VictoryRulesTest, TableNamesTheAchievementsWithTheirThresholdsAndCurrentValues)
{
    achieveFifteen();
    victoryPointsUpdate();
    EXPECT_EQ(gloriousAchievements[0].name, "NULL");
    EXPECT_FALSE(gloriousAchievementListed(0));
    EXPECT_EQ(gloriousAchievements[2].name, "Have 9 Centralization");
    EXPECT_EQ(gloriousAchievements[2].state, "Current centralization 11");
    EXPECT_EQ(gloriousAchievements[6].name, "Have 70 Stability");
    EXPECT_EQ(gloriousAchievements[7].name, "Control 20 planets");
    EXPECT_EQ(gloriousAchievements[9].state, "Currently controlled 40 planets");
    EXPECT_EQ(gloriousAchievements[12].name, "Terran population 100,000m");
    EXPECT_EQ(gloriousAchievements[10].state, "Current Terran population 100,000m");
    EXPECT_EQ(gloriousAchievements[14].state, "Current average planets' loyalty 80%");
    EXPECT_EQ(gloriousAchievements[22].state, "Planets controlled by civilized races 0 out of 99 planets (0%)");
    EXPECT_EQ(gloriousAchievements[25].name, "At least 4 Friendly noble houses");
    // The undefined ids are neither named nor listed.
    for (int32_t id : {17, 18, 19, 20, 21, 27, 99}) {
        EXPECT_TRUE(gloriousAchievements[id].name.empty()) << id;
        EXPECT_FALSE(gloriousAchievementListed(id)) << id;
    }
    // 21 listed in all.
    int32_t listed = 0;
    for (int32_t id = 0; id < VICTORYSLOTS; ++id) listed += gloriousAchievementListed(id) ? 1 : 0;
    EXPECT_EQ(listed, 21);
}

TEST_F(VictoryRulesTest, FifteenOfFifteenMakeTheCoronationPossibleAndTheFullLengthWins)
{
    achieveFifteen();
    game.avgLoyalty = 79.0f;  // 14
    victoryPointsUpdate();
    EXPECT_EQ(victoryPoints(), 14);
    EXPECT_FALSE(coronationPossible());
    game.avgLoyalty = 80.0f;  // 15
    victoryPointsUpdate();
    EXPECT_EQ(victoryPoints(), 15);
    EXPECT_TRUE(coronationPossible());
    // No ceremony yet: the counter stays 0 and nothing is won.
    EXPECT_FALSE(turnEvaluations());
    EXPECT_EQ(coronationTurn(), 0);
    // The ceremony starts at 1 (the audience's effect) and grows by one a turn; the game is
    // won in the turn the counter reaches 15, not before.
    game.victoryCounters[VICTORYCOUNTER_CORONATION_TURN] = 1;
    for (int32_t counter = 2; counter <= 15; ++counter) {
        const bool won = turnEvaluations();
        ASSERT_EQ(coronationTurn(), counter);
        EXPECT_EQ(won, counter == 15) << counter;
    }
    EXPECT_EQ(cancelReports(), 0);
}

TEST_F(VictoryRulesTest, LosingAnAchievementCancelsARunningCeremonyWithOneReport)
{
    struct Case {
        const char* what;
        int32_t ceremony;
        int32_t reports;
    } cases[] = {{"ceremony under way", 6, 1}, {"ceremony not started", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetWorld();
        achieveFifteen();
        victoryPointsUpdate();
        ASSERT_TRUE(coronationPossible());
        game.victoryCounters[VICTORYCOUNTER_CORONATION_TURN] = c.ceremony;
        setStability(69);  // "Have 70 Stability" lost: 14 achievements
        EXPECT_FALSE(turnEvaluations());
        EXPECT_FALSE(coronationPossible());
        EXPECT_EQ(coronationTurn(), 0);
        EXPECT_EQ(cancelReports(), c.reports);
        if (c.reports == 1) {
            const std::vector<Report> page = turnReports();
            EXPECT_EQ(page.back().text,
                      "Glorious achievement lost, therefore we had to cancel the coronation ceremony.");
        }
    }
}

TEST_F(VictoryRulesTest, EventsMarkingUndefinedIdsGiveNoPoints)
{
    for (int32_t id : {17, 18, 19, 20, 21, 30, 99}) game.victorySlots[id].setAchieved(1);
    game.victorySlots[5].setAchieved(1);  // a defined id is judged again
    victoryPointsUpdate();
    EXPECT_EQ(victoryPoints(), 2);  // ids 15 and 16 (no rebellion)
    EXPECT_FALSE(gloriousAchievementAchieved(5));
    EXPECT_TRUE(gloriousAchievementAchieved(17));
    EXPECT_FALSE(gloriousAchievementAchieved(100));
    EXPECT_FALSE(gloriousAchievementAchieved(-1));
}

TEST_F(VictoryRulesTest, OtherGameModesAndBadLengthsNeverWinWithoutACeremony)
{
    achieveFifteen();
    rules.victoryConditionType = 0;
    game.victoryCounters[VICTORYCOUNTER_CORONATION_TURN] = 20;
    EXPECT_FALSE(victoryPointsUpdate());
    EXPECT_FALSE(coronationPossible());
    rules.victoryConditionType = VICTORYCONDITION_ACHIEVEMENTS;
    rules.coronationLength = 0;
    game.victoryCounters[VICTORYCOUNTER_CORONATION_TURN] = 0;
    EXPECT_FALSE(victoryPointsUpdate());  // a length of 0 still needs a ceremony
    game.victoryCounters[VICTORYCOUNTER_CORONATION_TURN] = 1;
    EXPECT_TRUE(victoryPointsUpdate());
}

TEST_F(VictoryRulesTest, ScoreIsHalvedFirstThenMultipliedByTheTurnOfTheVictory)
{
    // Centralization 5 and stability 51: (10 x 5 + 51) x 1.0 = 101.
    setCentralization(5);
    setStability(51);
    struct Case {
        int32_t turn;
        bool won, lost, newGame;
        float multiplier;
        int32_t score;
    } cases[] = {
        {100, false, false, false, 1.0f, 101},
        {100, false, true, false, 1.0f, 50},
        {400, true, false, false, 1.0f, 404},
        {401, true, false, false, 1.0f, 303},
        {500, true, false, false, 1.0f, 303},
        {501, true, false, false, 1.0f, 202},
        {600, true, false, false, 1.0f, 202},
        {601, true, false, false, 1.0f, 101},
        {400, true, true, false, 1.0f, 200},    // 101 / 2 = 50, then x4 (not 101 x 4 / 2 = 202)
        {400, true, false, true, 1.0f, 101},    // no victory bonus in the pre-game turns
        {100, false, false, false, 1.5f, 151},  // trunc(101 x 1.5)
        {100, false, false, false, std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "turn " << c.turn << " won " << c.won << " lost " << c.lost);
        game.turn = c.turn;
        game.defeated = c.lost ? 1 : 0;
        game.newGameRunning = c.newGame ? 1 : 0;
        game.scoreMultiplier = c.multiplier;
        rules.victoryPointsReq = 0;
        game.victoryCounters[VICTORYCOUNTER_CORONATION_TURN] = c.won ? rules.coronationLength : 0;
        scoreCompute();
        EXPECT_EQ(game.score, c.score);
    }
}

TEST_F(VictoryRulesTest, StorefrontAchievementsFollowTheirThresholds)
{
    struct Case {
        const char* what;
        std::function<void()> set;
        std::vector<int32_t> unlocked;
    } cases[] = {
        {"nothing", [] {}, {}},
        {"centralization 11", [] { setCentralization(11); }, {11}},
        {"stability 89", [] { setStability(89); }, {}},
        {"stability 90", [] { setStability(90); }, {12}},
        {"a rebellion running", [] { game.rebellionActive = 1; }, {6}},
        {"every field at 6",
         [] {
             for (int32_t f = 1; f <= RESEARCHFIELD_LAST; ++f) researchFields[static_cast<size_t>(f)].highestLevel = 6;
         },
         {7}},
        {"every field at 12 but one at 11",
         [] {
             for (int32_t f = 1; f <= RESEARCHFIELD_LAST; ++f) researchFields[static_cast<size_t>(f)].highestLevel = 12;
             researchFields[2].highestLevel = 11;
         },
         {7}},
        {"every field at 12",
         [] {
             for (int32_t f = 1; f <= RESEARCHFIELD_LAST; ++f) researchFields[static_cast<size_t>(f)].highestLevel = 12;
         },
         {7, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetWorld();
        c.set();
        victoryPointsUpdate();
        const std::set<int32_t>& got = achievementsData().unlocked;
        EXPECT_EQ(std::vector<int32_t>(got.begin(), got.end()), c.unlocked);
    }
}

// [SECTION] Whole games

namespace {

std::vector<int32_t> g_ends;

/** A new game on a small galaxy whose end is told through the flow's hook. */
class VictoryGameTest : public TurnTest {
protected:
    void SetUp() override
    {
        TurnTest::SetUp();
        newGameWith(31337u, 1, 1);
        g_ends.clear();
        CFlowHooks hooks;
        hooks.gameEnded = [](int32_t outcome) { g_ends.push_back(outcome); };
        flowHooksSet(hooks);
        highScores.clear();
        appState = APPSTATE_INGAME;
    }
    void TearDown() override
    {
        flowHooksSet(CFlowHooks());
        TurnTest::TearDown();
    }
    /** The score the turn's end should have given, from the centralization and stability it left. */
    static int32_t expectedScore(bool lost, int32_t victoryFactor)
    {
        int32_t s = static_cast<int32_t>(static_cast<float>(10 * gameCentralization() + gameStability()) *
                                         game.scoreMultiplier);
        if (lost) s /= 2;
        return s * victoryFactor;
    }
    /** Chooses "Yes, start the ceremony." on every pending coronation audience. */
    static int32_t acceptCoronations()
    {
        int32_t accepted = 0;
        for (int32_t i = 1; i < audienceQueueCount(); ++i) {
            const CAudience& a = audienceQueue[static_cast<size_t>(i)];
            if (a.active && !a.done && a.type == AUDIENCETYPE_CORONATION && audienceChoose(i, 1)) ++accepted;
        }
        return accepted;
    }
    /** Reports of the turn with a title. */
    static int32_t reportsTitled(const char* title)
    {
        int32_t n = 0;
        for (const Report& r : turnReports()) n += r.title == title ? 1 : 0;
        return n;
    }
};

}  // namespace

TEST_F(VictoryGameTest, GamePlayedToVictoryEndsCrownedWithTheVictoryScore)
{
    devCheatRequireOneAchievement();  // "Required Glorious Achievements=1"
    game.scoreMultiplier = 1.5f;
    int32_t ceremonyStart = 0;  // the turn whose end started the ceremony
    for (int32_t t = 0; t < 80 && g_ends.empty(); ++t) {
        const int32_t accepted = acceptCoronations();
        endTurn();
        if (accepted > 0 && ceremonyStart == 0) {
            ceremonyStart = game.turn;
            EXPECT_EQ(coronationTurn(), 2);  // 1 from the audience, + 1 at the turn's end
        }
        ASSERT_TRUE(turnCheckInvariants().empty()) << turnCheckInvariants();
    }
    ASSERT_GT(ceremonyStart, 0) << "no coronation audience came";
    ASSERT_EQ(g_ends, std::vector<int32_t>({GAMEEND_VICTORY}));
    // The counter reached the full length 15 thirteen ends of turn after the one that began it.
    EXPECT_EQ(game.turn, ceremonyStart + 13);
    EXPECT_EQ(coronationTurn(), rules.coronationLength);
    EXPECT_EQ(reportsTitled("CONGRATULATIONS"), 1);
    EXPECT_EQ(game.defeated, 0);
    EXPECT_EQ(game.score, expectedScore(false, 4));  // won before turn 400: x4
    EXPECT_GT(game.score, 0);
    ASSERT_EQ(highScores.size(), 1u);
    EXPECT_EQ(highScores[0].score, game.score);
    // The flow told the application; it never switched the state itself.
    EXPECT_EQ(appState, APPSTATE_INGAME);
}

TEST_F(VictoryGameTest, GamePlayedToDefeatEndsLostWithTheScoreHalved)
{
    game.scoreMultiplier = 1.5f;
    endTurn();
    endTurn();
    ASSERT_TRUE(g_ends.empty());
    // The capital falls to the rebels.
    planets[game.capitalPlanet].owner = OWNER_REBELS;
    endTurn();
    ASSERT_EQ(g_ends, std::vector<int32_t>({GAMEEND_DEFEAT}));
    EXPECT_EQ(game.defeated, 1);
    EXPECT_EQ(reportsTitled("GAME OVER"), 1);
    EXPECT_EQ(game.score, expectedScore(true, 1));
    ASSERT_EQ(highScores.size(), 1u);
    EXPECT_EQ(highScores[0].score, game.score);
    EXPECT_EQ(appState, APPSTATE_INGAME);
}

TEST_F(VictoryGameTest, LosingAnAchievementMidCeremonyInAnEndOfTurnGivesOneReport)
{
    // Ask for exactly the achievements the new game holds (the two of no rebellion among
    // them), start the ceremony, then a second rebellion so far takes those two away.
    victoryCheck();
    rules.victoryPointsReq = victoryPoints();
    ASSERT_TRUE(gloriousAchievementAchieved(15));
    ASSERT_TRUE(gloriousAchievementAchieved(16));
    victoryCheck();
    ASSERT_TRUE(coronationPossible());
    game.victoryCounters[VICTORYCOUNTER_CORONATION_TURN] = 3;
    game.rebellionsCrushed = 2;
    endTurn();
    EXPECT_EQ(coronationTurn(), 0);
    EXPECT_FALSE(coronationPossible());
    int32_t canceled = 0;
    for (const Report& r : turnReports())
        if (r.kind == REPORT_KIND_STABILITY && r.title == "Coronation ceremony canceled") ++canceled;
    EXPECT_EQ(canceled, 1);  // the turn evaluates three times, the loss is told once
    EXPECT_TRUE(g_ends.empty());
}
