// projects.h: great projects: their state per project, the money they cost each turn,
// their progress at the end of turn, and the actions of the projects tab.
//
// A project is locked (0), available (1: not started or paused), in progress (2) or
// completed (3, final). One step per turn in progress (two when boosted); 50 steps
// complete it. A treasury at 0 or below pauses every running project at the turn.
#pragma once
#include <cstdint>

#include "empire/model/empire_services.h"

/** Steps that complete a project. */
constexpr int32_t PROJECT_STEPS = 50;
/** Steps per turn, and boosted. */
constexpr int32_t PROJECT_SPEED = 1;
constexpr int32_t PROJECT_SPEED_BOOSTED = 2;
/** Credits per turn in progress, and boosted. */
constexpr int32_t PROJECT_COST = 1000;
constexpr int32_t PROJECT_COST_BOOSTED = 3000;
/** Progress the developer button gives every running project (it completes at the next turn). */
constexpr int32_t PROJECT_PROGRESS_DEV_COMPLETE = 9999;
/** The most steps a project holds: a running project stops at its completing step, at
 *  most one boosted step past the developer button's progress. */
constexpr int32_t PROJECT_PROGRESS_MAX = PROJECT_PROGRESS_DEV_COMPLETE + PROJECT_SPEED_BOOSTED;

/** Whether the project id is a defined project (1..255). */
bool projectIsDefined(int32_t project);
/** The project's state (PROJECTSTATE_), locked for a bad id. */
int32_t projectGetState(int32_t project);
/** Whether the project is completed. */
bool projectIsCompleted(int32_t project);
/** Steps per turn of the project (1, or 2 while boosted). */
int32_t projectSpeed(int32_t project);
/** Credits per turn of the project while in progress (1000, or 3000 while boosted). */
int32_t projectCostPerTurn(int32_t project);
/** Turns a project takes from the start at its speed (50 or 25). */
int32_t projectTurnsTotal(int32_t project);
/** Turns left to complete at its speed, rounded up; 0 once the steps are done. */
int32_t projectTurnsRemaining(int32_t project);
/** Money per turn of all projects in progress (0 while the treasury is negative). */
int32_t projectsUpkeep();

/** Starts or unpauses an available project (state 1 -> 2); false when it is not available. */
bool projectStart(int32_t project);
/** Pauses a project in progress (state 2 -> 1, progress and boost kept); false otherwise. */
bool projectPause(int32_t project);
/** Sets or clears the boost of a project in progress; false when it is not in progress. */
bool projectSetBoost(int32_t project, bool boosted);
/** Developer: every project in progress completes at the next turn. */
void projectsCompleteAllInProgress();
