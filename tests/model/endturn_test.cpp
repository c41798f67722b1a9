// endturn_test.cpp: the order of the end-of-turn steps for a normal and a pre-game
// turn, the turn number around the alien turn, and the decision phase's edge cases.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "court/model/court_services.h"
#include "engine/core/engine.h"
#include "game/flow/endturn.h"
#include "game/flow/flow_hooks.h"
#include "game/flow/victory.h"
#include "menus/model/menus_services.h"
#include "military/model/fleets.h"
#include "military/model/military_turn.h"
#include "tests/model/turn_test_support.h"

namespace {

/** What the end of turn reported upward through the flow's hook. */
std::vector<int32_t> g_gameEnds;

class EndTurnTest : public TurnTest {
protected:
    void SetUp() override
    {
        TurnTest::SetUp();
        newGameWith(2024u, 1, 1);
        g_gameEnds.clear();
        CFlowHooks hooks;
        hooks.gameEnded = [](int32_t outcome) { g_gameEnds.push_back(outcome); };
        flowHooksSet(hooks);
    }
    void TearDown() override
    {
        flowHooksSet(CFlowHooks());
        TurnTest::TearDown();
    }
    /** Runs one end of turn and returns the names of its steps in call order. */
    std::vector<std::string> tracedTurn()
    {
        std::vector<std::string> trace;
        endTurnTrace = &trace;
        endTurn();
        endTurnTrace = nullptr;
        return trace;
    }
    /** Index of a step in a trace (-1 when absent). */
    static int at(const std::vector<std::string>& t, const char* name, int from = 0)
    {
        for (size_t i = static_cast<size_t>(from); i < t.size(); ++i)
            if (t[i] == name) return static_cast<int>(i);
        return -1;
    }
    /** Reports of the turn with a title. */
    static int reportsTitled(const char* title)
    {
        const std::vector<Report> page = turnReports();
        return static_cast<int>(
            std::count_if(page.begin(), page.end(), [title](const Report& r) { return r.title == title; }));
    }
};

/** The steps of the planet phase after the parts a pre-game turn skips. */
#define ENDTURN_PLANET_STEPS                                                                                           \
    "endTurnPopulationGrowth", "endTurnPlanetStats", "endTurnPlanetDevelopment", "endTurnOwnerTotals",                 \
        "defenceAndLoyalty", "projectsTurn"
/** The steps of the politics phase that always run. */
#define ENDTURN_POLITICS_STEPS                                                                                         \
    "stabilityCompute", "heraldicBureauTurn", "governorsEnsureAssigned", "personnelUpdateStatsAll", "courtEndTurn",    \
        "departmentEndTurn", "houseEndTurn", "personnelUpdateStatsAll", "rebellionPreparationTurn", "rebellionTurn",   \
        "legislationTurn"
// The military turn's steps in their order: construction history, starbase ranges, fleet
// upkeep, squadron turn, Design Bureau, crews, High Command, and last the planetary war.
#define ENDTURN_MILITARY_STEPS                                                                                         \
    "militaryEndTurn", "militaryConstructionHistory", "militaryStarbaseRangeUpdate", "militaryFleetMissionsTurn",      \
        "militarySquadronTurn", "militaryShipDesignBureauTurn", "militaryCrewUpdate", "militaryHighCommandTurn",       \
        "militaryPlanetBattles"

TEST_F(EndTurnTest, EveryKindOfTurnCallsItsStepsInOrder)
{
    // The whole call order of an ordinary turn, an audience day that is also a council
    // day, the turn that resolves both, and a pre-game turn.
    const struct {
        const char* name;
        bool pregame;
        bool audienceDay;
        std::vector<std::string> steps;
    } cases[] = {
        {"normal",
         false,
         false,
         {"reportsClear",
          "countPlanets",
          "modifiersExpire",
          "economyPoliciesTurn",
          "researchEndTurn",
          "planetsCommRangeBands",
          "researchRecalculate",
          "endTurnPlanets",
          "exploration",
          "colonizationTurn",
          "countSystems",
          "planetsUpdateReachable",
          ENDTURN_PLANET_STEPS,
          "researchRecalculate",
          "endTurnPolitics",
          "storylineProgressTurn",
          ENDTURN_POLITICS_STEPS,
          "ownersPlanetStats",
          "researchComputePoints",
          "aiRunTurn",
          "diplomacyRunEspionage",
          ENDTURN_MILITARY_STEPS,
          "endTurnPlanetOwners",
          "aiUpdateThreatMap",
          "planetsAssignQuadrants",
          "money",
          "endTurnCheckVictory",
          "coronationAdvance",
          "victoryPointsUpdate",
          "score",
          "ingameCloseTurnViews",
          "reportsTurnStart"}},
        {"council and audience day",
         false,
         true,
         {"reportsClear",
          "countPlanets",
          "modifiersExpire",
          "economyPoliciesTurn",
          "researchEndTurn",
          "planetsCommRangeBands",
          "researchRecalculate",
          "endTurnPlanets",
          "exploration",
          "colonizationTurn",
          "countSystems",
          "planetsUpdateReachable",
          ENDTURN_PLANET_STEPS,
          "researchRecalculate",
          "endTurnPolitics",
          "storylineProgressTurn",
          "rebellionCrushed",
          "councilPrepareAgenda",
          "diplomacyDecayAndRecompute",
          "audienceDayBegin",
          ENDTURN_POLITICS_STEPS,
          "ownersPlanetStats",
          "researchComputePoints",
          "aiRunTurn",
          "diplomacyRunEspionage",
          ENDTURN_MILITARY_STEPS,
          "endTurnPlanetOwners",
          "aiUpdateThreatMap",
          "planetsAssignQuadrants",
          "money",
          "endTurnCheckVictory",
          "coronationAdvance",
          "victoryPointsUpdate",
          "score",
          "ingameCloseTurnViews",
          "reportsTurnStart"}},
        {"after the audience day",
         false,
         false,
         {"reportsClear",
          "audienceResolveAll",
          "councilGathering",
          "countPlanets",
          "modifiersExpire",
          "economyPoliciesTurn",
          "researchEndTurn",
          "planetsCommRangeBands",
          "researchRecalculate",
          "endTurnPlanets",
          "exploration",
          "colonizationTurn",
          "countSystems",
          "planetsUpdateReachable",
          ENDTURN_PLANET_STEPS,
          "researchRecalculate",
          "endTurnPolitics",
          "storylineProgressTurn",
          ENDTURN_POLITICS_STEPS,
          "ownersPlanetStats",
          "researchComputePoints",
          "aiRunTurn",
          "diplomacyRunEspionage",
          ENDTURN_MILITARY_STEPS,
          "endTurnPlanetOwners",
          "aiUpdateThreatMap",
          "planetsAssignQuadrants",
          "money",
          "endTurnCheckVictory",
          "coronationAdvance",
          "victoryPointsUpdate",
          "score",
          "ingameCloseTurnViews",
          "reportsTurnStart"}},
        // No modifier expiry, research, exploration, colonization, audience part of the
        // politics, alien turn or victory; the planet steps, military and defeat checks run.
        {"pre-game", true, true, {"reportsClear",          "countPlanets",           "economyPoliciesTurn",
                                  "planetsCommRangeBands", "researchRecalculate",    "endTurnPlanets",
                                  ENDTURN_PLANET_STEPS,    "researchRecalculate",    "endTurnPolitics",
                                  ENDTURN_POLITICS_STEPS,  "ownersPlanetStats",      "researchComputePoints",
                                  "diplomacyRunEspionage", ENDTURN_MILITARY_STEPS,   "endTurnPlanetOwners",
                                  "aiUpdateThreatMap",     "planetsAssignQuadrants", "money",
                                  "endTurnCheckVictory",   "coronationAdvance",      "score",
                                  "ingameCloseTurnViews",  "reportsTurnStart"}},
    };
    const int32_t savedInterval = autosaveInterval;
    autosaveInterval = 0;
    for (const auto& c : cases) {
        game.newGameRunning = c.pregame ? 1 : 0;
        if (c.audienceDay) {
            game.nextAudienceTurn = game.turn + 1;
            game.audienceNumber = 3;  // a council day
        }
        EXPECT_EQ(tracedTurn(), c.steps) << c.name;
    }
    autosaveInterval = savedInterval;
}

#undef ENDTURN_PLANET_STEPS
#undef ENDTURN_POLITICS_STEPS

/** The turn number the alien turn saw, and its argument. */
std::vector<int32_t> g_aiTurnSeen;
void recordAiTurn(int32_t first) { g_aiTurnSeen = {game.turn, first}; }

TEST_F(EndTurnTest, TurnAdvancesByOneAndTheAlienTurnSeesItOneLower)
{
    endTurnAiRunner = recordAiTurn;
    const int32_t before = game.turn;
    g_aiTurnSeen.clear();
    endTurn();
    EXPECT_EQ(game.turn, before + 1);
    // Inside the call the turn is the one before the increment; afterwards it is back.
    EXPECT_EQ(g_aiTurnSeen, std::vector<int32_t>({before, 0}));
    g_aiTurnSeen.clear();
    endTurnRunAiTurn(1);
    EXPECT_EQ(g_aiTurnSeen, std::vector<int32_t>({before, 1}));
    EXPECT_EQ(game.turn, before + 1);
    // A pre-game turn has no alien turn.
    game.newGameRunning = 1;
    g_aiTurnSeen.clear();
    endTurn();
    EXPECT_TRUE(g_aiTurnSeen.empty());
}

TEST_F(EndTurnTest, VerboseLogWritesTheTimingAndBalanceLines)
{
    endTurnVerbose = true;
    const int32_t turn = game.turn;
    endTurn();
    char begin[64];
    std::snprintf(begin, sizeof(begin), "[endturn] Begin (turn %d)", turn);
    EXPECT_TRUE(logged(begin));
    char balance[64];
    std::snprintf(balance, sizeof(balance), "[endturn] money balance %+dcr", game.lastBalance);
    EXPECT_TRUE(logged(balance)) << balance;
    EXPECT_TRUE(logged("[endturn] End (execution time: "));
}

TEST_F(EndTurnTest, EveryStepIsTimedAndLoggedWithTheVerboseLog)
{
    std::vector<std::string> trace;
    endTurnTrace = &trace;
    endTurnVerbose = true;
    const auto start = std::chrono::steady_clock::now();
    endTurn();
    const int64_t total =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
    endTurnTrace = nullptr;
    const std::vector<CEndTurnStepTime>& times = endTurnStepTimes();
    // Every traced step has its time (a step ends after the steps inside it, so the two
    // lists hold the same names in another order), and no step outlasts the whole turn.
    std::vector<std::string> timed;
    for (const CEndTurnStepTime& t : times) {
        timed.push_back(t.name);
        EXPECT_LE(t.micros, total) << t.name;
        EXPECT_TRUE(logged((std::string("[endturn] step ") + t.name + ": ").c_str())) << t.name;
    }
    std::vector<std::string> traced = trace;
    std::sort(traced.begin(), traced.end());
    std::sort(timed.begin(), timed.end());
    EXPECT_EQ(timed, traced);
    // The turn ends with its slowest steps: the slowest step of the turn comes first, and
    // a step run inside the military turn is never named there.
    const CEndTurnStepTime* slowest = nullptr;
    for (const CEndTurnStepTime& t : times) {
        if (t.depth != 0) {
            EXPECT_EQ(t.depth, 1) << t.name;
            continue;
        }
        if (slowest == nullptr || t.micros > slowest->micros) slowest = &t;
    }
    ASSERT_NE(slowest, nullptr);
    EXPECT_TRUE(logged((std::string("[endturn] slowest steps: ") + slowest->name + " ").c_str())) << slowest->name;
    for (const CEndTurnStepTime& t : times) {
        if (t.depth == 1) {
            EXPECT_FALSE(logged((std::string("slowest steps: ") + t.name + " ").c_str())) << t.name;
        }
    }
    endTurnVerbose = false;
    endTurn();  // a new turn starts a new table
    EXPECT_FALSE(endTurnStepTimes().empty());
}

TEST_F(EndTurnTest, AutosaveEveryFifthTurnOnly)
{
    autosaveInterval = 5;
    std::vector<int32_t> saved;
    for (int n = 0; n < 11; ++n) {
        const std::vector<std::string> t = tracedTurn();
        if (at(t, "gameSave") >= 0) saved.push_back(game.turn);
    }
    EXPECT_EQ(saved, (std::vector<int32_t>{5, 10}));
    EXPECT_TRUE(logged("Autosave (status:"));
    autosaveInterval = 0;
    EXPECT_EQ(at(tracedTurn(), "gameSave"), -1);
    autosaveInterval = 5;
}

/** While it lives, this process cannot write where the file permissions say no, even as
 *  root: the effective capabilities lose the permission override, and get it back after. */
class CNoPermissionOverride {
public:
    CNoPermissionOverride()
    {
        if (syscall(SYS_capget, &header_, saved_) != 0) return;
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        changed_ = syscall(SYS_capset, &header_, lowered) == 0;
    }
    ~CNoPermissionOverride()
    {
        if (changed_) syscall(SYS_capset, &header_, saved_);
    }
    CNoPermissionOverride(const CNoPermissionOverride&) = delete;
    CNoPermissionOverride& operator=(const CNoPermissionOverride&) = delete;

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2] = {};
    bool changed_ = false;
};

TEST_F(EndTurnTest, FailedAutosaveIsReportedAndTheOldOneKept)
{
    autosaveInterval = 1;
    const std::string folder = folders->gameFolder() + "saves/";
    const std::string notFolder = folders->gameFolder() + "notafolder";
    folders->writeFile(folder + "keep.txt", "");
    folders->writeFile(notFolder, "a file");
    const std::string autosave = folder + ENDTURN_AUTOSAVE_FILE;
    std::snprintf(SavePath, sizeof SavePath, "%s", folder.c_str());
    endTurn();  // a good autosave first
    const std::string before = folders->readFile(autosave);
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(reportsTitled(ENDTURN_AUTOSAVE_FAILED_TITLE), 0);

    /** The turn's failed-autosave reports' texts. */
    const auto failedTexts = [] {
        std::vector<std::string> texts;
        for (const Report& r : turnReports()) {
            if (r.title != ENDTURN_AUTOSAVE_FAILED_TITLE) continue;
            EXPECT_EQ(r.kind, REPORT_KIND_EVENT_ALERT);
            texts.push_back(r.text);
        }
        return texts;
    };
    const auto expected = [](const char* reason) {
        return std::vector<std::string>{"The game of turn " + std::to_string(game.turn) +
                                        " could not be saved automatically: " + reason +
                                        ".\n\nThe previous autosave has been kept. Save the game yourself once the "
                                        "save folder can be written to again."};
    };

    // A file where the folder should be.
    std::snprintf(SavePath, sizeof SavePath, "%s/", notFolder.c_str());
    endTurn();
    EXPECT_EQ(failedTexts(), expected("Not a directory"));
    EXPECT_EQ(folders->readFile(notFolder), "a file");
    EXPECT_TRUE(logged("Autosave (status:-7)"));

    // The folder read-only (as root too: the permission override is dropped meanwhile).
    std::snprintf(SavePath, sizeof SavePath, "%s", folder.c_str());
    ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
    bool readOnly = false;
    {
        CNoPermissionOverride noOverride;
        readOnly = faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) != 0;
        if (readOnly) endTurn();
    }
    chmod(folder.c_str(), 0755);
    if (readOnly) {
        EXPECT_EQ(failedTexts(), expected("Permission denied"));
        EXPECT_EQ(folders->readFile(autosave), before);
    }
    SavePath[0] = '\0';
    autosaveInterval = 5;
    if (!readOnly) GTEST_SKIP() << "this process writes into read-only folders: that case was not played";
}

TEST_F(EndTurnTest, NegativeTreasuryCostsStabilityAndWarnsOnlyWhenLow)
{
    game.treasury = -100000000;  // far below anything one turn's balance can pay back
    std::fill(std::begin(game.stabilityTerms), std::end(game.stabilityTerms), 0);
    // The houses' and the court's terms are recomputed by the turn: start from them.
    courtUpdate();
    houseUpdateAll();
    game.stabilityTerms[STABILITYTERM_BASE] += 40 - gameStability();
    endTurn();
    EXPECT_EQ(game.stabilityTerms[STABILITYTERM_PENALTIES], -1);
    EXPECT_EQ(reportsTitled("Stability loss"), 1);
    EXPECT_EQ(reportsTitled("WARNIG!"), 0);
    EXPECT_EQ(game.negativeTreasuryTurns, 1);
    // The next turn loses one more: stability 9 then.
    game.stabilityTerms[STABILITYTERM_BASE] += 9 - gameStability() + 1;
    endTurn();
    EXPECT_EQ(gameStability(), 9);
    EXPECT_EQ(reportsTitled("WARNIG!"), 1);
    EXPECT_EQ(game.negativeTreasuryTurns, 2);
}

TEST_F(EndTurnTest, CollapseAndFallenCapitalGiveTwoReportsAndOneHighScore)
{
    std::fill(std::begin(game.stabilityTerms), std::end(game.stabilityTerms), 0);
    game.stabilityTerms[STABILITYTERM_BASE] = -1000;  // whatever the houses and the court add this turn
    planets[game.capitalPlanet].owner = OWNER_REBELS;
    const std::vector<std::string> t = tracedTurn();
    EXPECT_EQ(reportsTitled("GAME OVER"), 2);
    EXPECT_EQ(std::count(t.begin(), t.end(), std::string("highScoreAdd")), 1);
    // Each defeat tells the application (which shows the game-over screen); the game is
    // left once.
    EXPECT_EQ(g_gameEnds, std::vector<int32_t>({GAMEEND_DEFEAT, GAMEEND_DEFEAT}));
    EXPECT_EQ(game.defeated, 1);
}

TEST_F(EndTurnTest, NoDefeatSwitchKeepsTheGameGoing)
{
    std::fill(std::begin(game.stabilityTerms), std::end(game.stabilityTerms), 0);
    devNoDefeat = true;
    const std::vector<std::string> t = tracedTurn();
    EXPECT_EQ(reportsTitled("GAME OVER"), 0);
    EXPECT_EQ(at(t, "highScoreAdd"), -1);
    EXPECT_TRUE(g_gameEnds.empty());
    EXPECT_EQ(game.defeated, 0);
}

TEST_F(EndTurnTest, ContinueAfterVictoryFreezesTheScore)
{
    game.continueAfterVictory = 1;
    game.score = 1234;
    std::fill(std::begin(game.stabilityTerms), std::end(game.stabilityTerms), 0);
    devNoDefeat = true;
    const std::vector<std::string> t = tracedTurn();
    EXPECT_EQ(game.score, 1234);
    EXPECT_EQ(at(t, "score"), -1);
    EXPECT_EQ(at(t, "highScoreAdd"), -1);
}

TEST_F(EndTurnTest, ScoreIsCentralizationAndStabilityTimesTheMultiplier)
{
    std::fill(std::begin(game.stabilityTerms), std::end(game.stabilityTerms), 0);
    std::fill(std::begin(game.centralizationCounters), std::end(game.centralizationCounters), 0);
    game.stabilityTerms[STABILITYTERM_BASE] = 25;
    game.centralizationCounters[0] = 3;
    game.scoreMultiplier = 1.5f;
    // The houses' and the court's terms are recomputed by the turn: start from them.
    courtUpdate();
    houseUpdateAll();
    game.stabilityTerms[STABILITYTERM_BASE] += 25 - gameStability();
    endTurn();
    // The court's turn may move a seat or two (its own dice): the score follows the terms.
    ASSERT_EQ(gameCentralization(), 3);
    ASSERT_NEAR(gameStability(), 25, 2);
    EXPECT_EQ(game.score, static_cast<int32_t>((10 * 3 + gameStability()) * 1.5f));
    game.defeated = 1;
    devNoDefeat = true;
    endTurn();
    ASSERT_EQ(gameCentralization(), 3);
    EXPECT_EQ(game.score, static_cast<int32_t>((10 * 3 + gameStability()) * 1.5f) / 2);
}

TEST_F(EndTurnTest, AudienceDayAndCouncilDayAreQueuedAndResolvedNextTurn)
{
    game.nextAudienceTurn = game.turn + 1;
    game.audienceNumber = 3;  // a council day
    endTurn();
    EXPECT_EQ(reportsTitled("Audience day!"), 1);
    EXPECT_EQ(reportsTitled("Council day!"), 1);
    EXPECT_EQ(game.audiencePending, 1);
    EXPECT_EQ(game.gatheringPending, 1);
    EXPECT_EQ(game.nextAudienceTurn, game.turn + rules.audienceFrequency);
    const int32_t season = game.season;
    const std::vector<std::string> t = tracedTurn();
    EXPECT_GE(at(t, "audienceResolveAll"), 0);
    EXPECT_GE(at(t, "councilGathering"), 0);
    EXPECT_LT(at(t, "audienceResolveAll"), at(t, "councilGathering"));
    EXPECT_EQ(game.audiencePending, 0);
    EXPECT_EQ(game.gatheringPending, 0);
    EXPECT_EQ(game.season, season + 1);  // the gathering starts the season
}

TEST_F(EndTurnTest, OwnersWithoutPlanetsAreSwitchedOffUnlessTheyCanSurvive)
{
    owners[OWNER_ARACHNIDS].aiActive = 1;
    owners[OWNER_RAIDERS].aiActive = 1;  // keeps going without planets
    for (int32_t i = 1; i <= lastPlanet; ++i)
        if (planets[i].owner == OWNER_ARACHNIDS) planets[i].owner = 0;
    endTurn();
    EXPECT_EQ(owners[OWNER_ARACHNIDS].aiActive, 0);
    EXPECT_EQ(owners[OWNER_RAIDERS].aiActive, 1);
    EXPECT_TRUE(logged("aiDeactivateOwner(#4 - Arachnids)"));
}

TEST_F(EndTurnTest, SameSeedGivesTheSameTurnsByteForByte)
{
    for (int n = 0; n < 5; ++n) endTurn();
    const std::vector<uint8_t> first(reinterpret_cast<const uint8_t*>(planets),
                                     reinterpret_cast<const uint8_t*>(planets) + sizeof(planets));
    const CGame firstGame = game;
    startAgain();
    newGameWith(2024u, 1, 1);
    for (int n = 0; n < 5; ++n) endTurn();
    EXPECT_EQ(std::memcmp(first.data(), planets, sizeof(planets)), 0);
    EXPECT_EQ(std::memcmp(&firstGame, &game, sizeof(game)), 0);
}

}  // namespace
