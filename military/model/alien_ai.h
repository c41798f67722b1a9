// alien_ai.h: the alien races' turn: the threat map and the tension step, the civilized
// races' offensive budgets, reserves and plans (CAIplan, ai_plans.h), the execution of
// plans by placing squadrons on their targets, the special factions' turns, and the
// combat bonuses of every alien owner from the game's progress and difficulty.
//
// The rules take a CDiceSource so that tests can script the planning; the services
// header's entries use the game's dice. The current turn in here is the one the end of
// turn hands over (one less than the turn being started).
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/dice.h"

// [SECTION] Constants

/** Reserves: the threshold is min(planet slots / 5, 12), 4 for a minor race; they are
 *  demobilized at one and a half times it. The emergency pool's cap: 12 major, 6 other. */
constexpr int32_t AI_RESERVE_DIVISOR = 5;
constexpr int32_t AI_RESERVE_MAX = 12;
constexpr int32_t AI_RESERVE_MINOR = 4;
constexpr int32_t AI_EMERGENCY_CAP_MAJOR = 12;
constexpr int32_t AI_EMERGENCY_CAP_OTHER = 6;
/** Planning chance per turn since the last offensive, percent. */
constexpr int32_t AI_PLAN_CHANCE_PER_TURN = 20;
/** Turns from which the budget grows (x1.25 each) and major races plan more; an old
 *  empire counts EMPIREAGE_OLD_TURNS older. */
constexpr int32_t AI_LATE_TURN = 100;
constexpr int32_t AI_LATER_TURN = 300;
constexpr int32_t AI_BIG_OFFENSIVE_TURN = 200;
/** Target choice: chance of no target owner, the bonus of a planet next to the race's own. */
constexpr int32_t AI_ANY_OWNER_CHANCE = 25;
constexpr int32_t AI_ADJACENT_BONUS = 9999;
constexpr int32_t AI_SCORE_FLOOR = -999;
/** Squadrons per point of power (aiCreateMilitary). */
constexpr int32_t AI_SQUADRONS_PER_POWER = 30;
/** Above the strongest offensive the planner makes: the highest roll 10 x 0.3, against the
 *  Empire at the highest difficulty x 1.5, tripled late in the game: 13.5. */
constexpr float AI_PLAN_POWER_MAX = 14.0f;
/** The largest claim an owner holds on a planet (claims are 1..5 and only halve or grow
 *  up to it). */
constexpr float AI_CLAIM_MAX = 5.0f;
/** Above the largest military budget of a race: the industry at the int32 limit without
 *  luxury, 2147483647 / 100 x 0.05 + 0.05 = 1073741.9. */
constexpr float AI_BUDGET_MAX = 1.1e6f;
/** Above the most one budget step adds to the offensives: the largest budget x 1.25 x 1.25. */
constexpr float AI_OFFENSIVES_PER_TURN_MAX = AI_BUDGET_MAX * 1.5625f;
/** The offensives an owner holds after its reset. */
constexpr float AI_OFFENSIVES_RESET = 3.0f;

// [SECTION] The turn

/** The alien turn with the given dice (aiRunTurn uses the game's). */
void aiRunTurnWith(CDiceSource& dice, int32_t first);
/** The tension step, then the offensives. */
void aiRunDiplomacyAndMilitary(CDiceSource& dice, int32_t first);
/** Planning (unless the game is still being set up), execution and the budgets. */
void aiRunOffensives(CDiceSource& dice, int32_t first);
/** Makes one plan of the race (the caller has paid the offensive); true when a plan was
 *  made. A plan without a target, a race that does not exist or is inactive, and a plan
 *  beyond the slots a save holds (SAVEBLOCK_AIPLAN_MAX, all in use) are logged. */
bool aiMakePlan(CDiceSource& dice, int32_t owner);
/** Places the forces of the plans whose attack turn is now, warns of those of next turn
 *  and frees the past ones. */
void aiExecutePlans();
/** The combat bonuses of every alien owner. */
void aiCombatBonusStep();
/** Whether a race plans offensives (exists, active, race kind 21 or 22). */
bool aiPlansOffensives(int32_t owner);
/** The reserve threshold of a race (planets below which its reserves mobilize). */
int32_t aiReserveThreshold(int32_t owner);
/** The military factor of an alien owner (Border Guard targets of its planets): 10, 5 for
 *  a minor race; x1.5 The Hive, x3 the Mechatrons. */
float aiOwnerMilitaryFactor(int32_t owner);

// [SECTION] Developer views

/** The five budget values of a race as the budget print shows them. */
std::string aiBudgetText(int32_t owner);
