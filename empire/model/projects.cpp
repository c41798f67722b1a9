// projects.cpp: great projects: state, upkeep, the turn's progress and the tab's actions.
#include "empire/model/projects.h"

#include <algorithm>

#include "court/model/court_services.h"
#include "engine/core/log.h"
#include "game/model/deftables.h"
#include "game/model/records.h"
#include "game/model/report.h"
#include "gui/model/util.h"

namespace {

/** Whether the id lies in the project table. */
bool projectIdOk(int32_t project) { return project >= 0 && project < PROJECT_COUNT; }

/** Whether the defined project is in the state; logs a bad id for the operation. */
bool projectInState(int32_t project, uint8_t state, const char* operation)
{
    if (!projectIsDefined(project)) {
        logError("%s: project %d is not defined - ABORTED\n", operation, project);
        return false;
    }
    return game.projectState[project] == state;
}

}  // namespace

// [SECTION] Queries

/** Whether the project id is a defined project. */
bool projectIsDefined(int32_t project)
{
    return project >= 1 && projectIdOk(project) && projectDefines[project].defined;
}

/** The project's state; locked for a bad id. */
int32_t projectGetState(int32_t project)
{
    return projectIdOk(project) ? game.projectState[project] : PROJECTSTATE_LOCKED;
}

/** Whether the project is completed. */
bool projectIsCompleted(int32_t project) { return projectGetState(project) == PROJECTSTATE_COMPLETED; }

/** 1 step per turn, 2 while boosted. */
int32_t projectSpeed(int32_t project)
{
    return projectIdOk(project) && game.projectBoost[project] ? PROJECT_SPEED_BOOSTED : PROJECT_SPEED;
}

/** 1000 credits per turn, 3000 while boosted. */
int32_t projectCostPerTurn(int32_t project)
{
    return projectIdOk(project) && game.projectBoost[project] ? PROJECT_COST_BOOSTED : PROJECT_COST;
}

/** 50 / speed turns. */
int32_t projectTurnsTotal(int32_t project) { return PROJECT_STEPS / projectSpeed(project); }

/** (50 - progress) / speed, rounded up; 0 once the steps are done. */
int32_t projectTurnsRemaining(int32_t project)
{
    if (!projectIdOk(project)) return 0;
    const int32_t left = PROJECT_STEPS - std::min(game.projectProgress[project], PROJECT_STEPS);
    const int32_t speed = projectSpeed(project);
    return std::max(0, (left + speed - 1) / speed);
}

// [SECTION] Turn

/** Every defined project still locked becomes available. */
void projectSyncUnlocked()
{
    for (int32_t id = 1; id < PROJECT_COUNT; ++id)
        if (projectDefines[id].defined && game.projectState[id] == PROJECTSTATE_LOCKED)
            game.projectState[id] = PROJECTSTATE_AVAILABLE;
}

/** Money per turn of the projects in progress; nothing while the treasury is negative. */
int32_t projectsUpkeep()
{
    if (game.treasury < 0) return 0;
    int32_t total = 0;
    for (int32_t id = 1; id < PROJECT_COUNT; ++id)
        if (projectDefines[id].defined && game.projectState[id] == PROJECTSTATE_INPROGRESS)
            total += projectCostPerTurn(id);
    return total;
}

/** One turn of the projects: pause all when the treasury is empty, else advance and complete. */
void projectsTurn()
{
    bool completed = false;
    bool paused = false;
    const bool empty = game.treasury <= 0;
    for (int32_t id = 1; id < PROJECT_COUNT; ++id) {
        const CProjectDefine& def = projectDefines[id];
        if (!def.defined || game.projectState[id] != PROJECTSTATE_INPROGRESS) continue;
        if (empty) {
            game.projectState[id] = PROJECTSTATE_AVAILABLE;
            paused = true;
            continue;
        }
        int32_t& progress = game.projectProgress[id];
        progress =
            static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(progress) + projectSpeed(id), INT32_MAX));
        if (progress >= PROJECT_STEPS) {
            game.projectState[id] = PROJECTSTATE_COMPLETED;
            reportAdd(REPORT_KIND_PROJECT_COMPLETED, "Project completed", "Project \"%s\" has been completed.",
                      textTranslate(def.name.c_str()));
            completed = true;
        }
    }
    if (completed) personnelUpdateStatsAll();
    if (paused)
        reportAdd(REPORT_KIND_INDUSTRY, "All projects paused",
                  "Due to negative imperial treasury all projects have been paused.");
}

// [SECTION] Actions of the projects tab

/** Available -> in progress; starting needs no money. */
bool projectStart(int32_t project)
{
    if (!projectInState(project, PROJECTSTATE_AVAILABLE, "projectStart")) return false;
    game.projectState[project] = PROJECTSTATE_INPROGRESS;
    return true;
}

/** In progress -> available, progress and boost kept. */
bool projectPause(int32_t project)
{
    if (!projectInState(project, PROJECTSTATE_INPROGRESS, "projectPause")) return false;
    game.projectState[project] = PROJECTSTATE_AVAILABLE;
    return true;
}

/** Boost on or off while in progress. */
bool projectSetBoost(int32_t project, bool boosted)
{
    if (!projectInState(project, PROJECTSTATE_INPROGRESS, "projectSetBoost")) return false;
    game.projectBoost[project] = boosted ? 1 : 0;
    return true;
}

/** Developer: the running projects get the progress that completes them at the next turn. */
void projectsCompleteAllInProgress()
{
    for (int32_t id = 1; id < PROJECT_COUNT; ++id)
        if (projectDefines[id].defined && game.projectState[id] == PROJECTSTATE_INPROGRESS)
            game.projectProgress[id] = PROJECT_PROGRESS_DEV_COMPLETE;
}
