// projects_test.cpp: the great projects' state machine, their cost per turn, progress,
// completion and the pause of an empty treasury.
#include <gtest/gtest.h>

#include <string>

#include "empire/model/projects.h"
#include "game/model/deftables.h"
#include "game/flow/gamestate.h"
#include "game/model/records.h"
#include "game/model/report.h"

namespace {

class ProjectsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gameStateResetAll();
        projectsDefineAll();
        game.treasury = 1000000;
        for (int32_t id = 1; id <= 13; ++id) game.projectState[id] = PROJECTSTATE_AVAILABLE;
    }
    void TearDown() override { gameStateResetAll(); }
    /** Reports of the page with the title. */
    static int32_t reportsTitled(const char* title)
    {
        int32_t n = 0;
        for (int32_t i = 1; i <= reportPage.count; ++i)
            if (reportPage.reports[i].title == title) ++n;
        return n;
    }
    /** Runs turns as the end of turn does: the progress, then the upkeep paid. Returns the
     *  turns until the project completes (0 when it does not within the limit). */
    static int32_t turnsToComplete(int32_t project, int64_t* paid, int32_t limit = 200)
    {
        for (int32_t turn = 1; turn <= limit; ++turn) {
            reportsClear();
            projectsTurn();
            *paid += projectsUpkeep();
            if (projectIsCompleted(project)) return turn;
        }
        return 0;
    }
};

TEST_F(ProjectsTest, FiftyTurnsAtAThousandOrTwentyFiveBoostedAtThreeThousand)
{
    // The money step of a turn comes after the projects' progress, so the turn that
    // completes a project no longer pays for it: 49 of the 50 turns are charged.
    int64_t paid = 0;
    ASSERT_TRUE(projectStart(3));
    EXPECT_EQ(projectTurnsTotal(3), 50);
    EXPECT_EQ(turnsToComplete(3, &paid), 50);
    EXPECT_EQ(paid, 49 * 1000);

    paid = 0;
    ASSERT_TRUE(projectStart(2));
    ASSERT_TRUE(projectSetBoost(2, true));
    EXPECT_EQ(projectTurnsTotal(2), 25);
    EXPECT_EQ(turnsToComplete(2, &paid), 25);
    EXPECT_EQ(paid, 24 * 3000);
    EXPECT_EQ(reportsTitled("Project completed"), 1);
    EXPECT_EQ(reportPage.reports[1].text, "Project \"Propaganda Center\" has been completed.");
    EXPECT_EQ(reportPage.reports[1].kind, REPORT_KIND_PROJECT_COMPLETED);
}

TEST_F(ProjectsTest, PauseKeepsProgressAndBoost)
{
    ASSERT_TRUE(projectStart(1));
    ASSERT_TRUE(projectSetBoost(1, true));
    game.projectProgress[1] = 30;
    ASSERT_TRUE(projectPause(1));
    EXPECT_EQ(projectGetState(1), PROJECTSTATE_AVAILABLE);
    projectsTurn();
    EXPECT_EQ(game.projectProgress[1], 30);
    EXPECT_EQ(projectsUpkeep(), 0);
    ASSERT_TRUE(projectStart(1));  // "Unpause"
    EXPECT_EQ(game.projectBoost[1], 1);
    EXPECT_EQ(projectTurnsRemaining(1), 10);
    projectsTurn();
    EXPECT_EQ(game.projectProgress[1], 32);
    EXPECT_EQ(projectTurnsRemaining(1), 9);
    ASSERT_TRUE(projectSetBoost(1, false));
    EXPECT_EQ(projectTurnsRemaining(1), 18);
}

TEST_F(ProjectsTest, AnEmptyTreasuryPausesEveryRunningProjectWithOneReport)
{
    ASSERT_TRUE(projectStart(1));
    ASSERT_TRUE(projectStart(2));
    ASSERT_TRUE(projectStart(3));
    game.treasury = 0;
    projectsTurn();
    for (int32_t id : {1, 2, 3}) {
        EXPECT_EQ(projectGetState(id), PROJECTSTATE_AVAILABLE);
        EXPECT_EQ(game.projectProgress[id], 0);
    }
    EXPECT_EQ(reportsTitled("All projects paused"), 1);
    EXPECT_EQ(reportPage.reports[1].kind, REPORT_KIND_INDUSTRY);
    // Starting needs no money; a negative treasury charges nothing.
    ASSERT_TRUE(projectStart(1));
    game.treasury = -5;
    EXPECT_EQ(projectsUpkeep(), 0);
    game.treasury = 0;
    EXPECT_EQ(projectsUpkeep(), 1000);
}

TEST_F(ProjectsTest, TwoCompletionsInOneTurnAndABoostedFinishOverFifty)
{
    ASSERT_TRUE(projectStart(3));
    ASSERT_TRUE(projectStart(2));
    ASSERT_TRUE(projectSetBoost(2, true));
    game.projectProgress[3] = 49;
    game.projectProgress[2] = 49;
    projectsTurn();
    EXPECT_TRUE(projectIsCompleted(3));
    EXPECT_TRUE(projectIsCompleted(2));
    EXPECT_EQ(game.projectProgress[2], 51);
    EXPECT_EQ(reportsTitled("Project completed"), 2);
    // Completed is final: no pause, no boost, no start.
    EXPECT_FALSE(projectPause(2));
    EXPECT_FALSE(projectSetBoost(2, false));
    EXPECT_FALSE(projectStart(2));
    EXPECT_EQ(projectsUpkeep(), 0);
}

TEST_F(ProjectsTest, StateMachineRefusesWhatTheStateDoesNotAllow)
{
    game.projectState[5] = PROJECTSTATE_LOCKED;
    EXPECT_FALSE(projectStart(5));
    EXPECT_FALSE(projectPause(4));  // available, not in progress
    EXPECT_FALSE(projectSetBoost(4, true));
    EXPECT_FALSE(projectStart(14));  // not defined
    EXPECT_FALSE(projectStart(-1));
    EXPECT_FALSE(projectStart(PROJECT_COUNT));
    EXPECT_EQ(projectGetState(PROJECT_COUNT), PROJECTSTATE_LOCKED);
    EXPECT_TRUE(projectStart(4));
    EXPECT_FALSE(projectStart(4));  // already in progress
}

TEST_F(ProjectsTest, SyncUnlocksEveryDefinedLockedProjectOnly)
{
    for (int32_t id = 0; id < PROJECT_COUNT; ++id) game.projectState[id] = PROJECTSTATE_LOCKED;
    game.projectState[6] = PROJECTSTATE_COMPLETED;
    game.projectState[7] = PROJECTSTATE_INPROGRESS;
    projectSyncUnlocked();
    for (int32_t id = 1; id <= 13; ++id) {
        if (id == 6 || id == 7) continue;
        EXPECT_EQ(game.projectState[id], PROJECTSTATE_AVAILABLE) << id;
    }
    EXPECT_EQ(game.projectState[6], PROJECTSTATE_COMPLETED);
    EXPECT_EQ(game.projectState[7], PROJECTSTATE_INPROGRESS);
    EXPECT_EQ(game.projectState[0], PROJECTSTATE_LOCKED);
    EXPECT_EQ(game.projectState[14], PROJECTSTATE_LOCKED);
}

TEST_F(ProjectsTest, DeveloperCompletionFinishesAtTheNextTurn)
{
    ASSERT_TRUE(projectStart(8));
    projectsCompleteAllInProgress();
    EXPECT_EQ(game.projectProgress[8], PROJECT_PROGRESS_DEV_COMPLETE);
    projectsTurn();
    EXPECT_TRUE(projectIsCompleted(8));
    // Boosted, the completing turn takes it two steps past the button's: the most steps a
    // project holds (and its load check allows).
    ASSERT_TRUE(projectStart(9));
    ASSERT_TRUE(projectSetBoost(9, true));
    projectsCompleteAllInProgress();
    projectsTurn();
    EXPECT_TRUE(projectIsCompleted(9));
    EXPECT_EQ(game.projectProgress[9], 10001);
    EXPECT_EQ(game.projectProgress[9], PROJECT_PROGRESS_MAX);
}

}  // namespace
