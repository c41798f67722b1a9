// court.h: the Imperial Court and the ministries: the 24 ranked seats given by court
// influence, the court's weighted Competence, Loyalty and Charisma and its dominant
// personality, the houses' court influence, the six ministries (CDepartment in CGame)
// with their efficiency and contributions, and the court's and ministries' turns.
//
// courtUpdate and departmentUpdateAll recompute their derived values from scratch, so
// calling them again changes nothing.
#pragma once
#include <cstdint>

#include "court/model/court_services.h"
#include "game/model/records.h"

/** Seats of the Imperial Court (1..24; 0 = none). */
constexpr int32_t COURT_SEATS = 24;

/** Balance constants of the ministries. */
constexpr int32_t DEPARTMENT_MODIFIER_LIMIT = 70;
/** Stability from which the court earns administrative points, and how many a turn. */
constexpr int32_t COURT_STABILITY_THRESHOLD = 30;
constexpr int32_t COURT_STABILITY_POINTS = 10;
/** Administrative points per turn per Administration budget level above 1. */
constexpr int32_t COURT_ADMIN_POINTS_PER_BUDGET_LEVEL = 5;
constexpr int32_t DEPARTMENT_NOT_APPROVED = COUNCIL_MINISTRIES_PENALTY;  ///< without "Ministers approval"
constexpr int32_t DEPARTMENT_EVENT_CHANCE_MIN = 10;
constexpr int32_t DEPARTMENT_EVENT_CHANCE_MAX = 90;

// [SECTION] The court

/** Appends courtiers until 24 alive courtiers exist, then assigns the seats. */
void courtFill();
/** Administrative points a turn from the Administration budget: (level - 1) x 5. */
int32_t courtAdminPointsFromBudget();
/** Gives seats 1..24 by descending influence (ties: the first in vector order). */
void courtAssignPositions();
/** Each house's court influence from its courtiers' seats, and the stability term. */
void courtComputeHouseInfluence();
/** Court rank of a seat: 1 for seats 1..7, 2 for 8..15, 3 for 16..24, 0 for none. */
int32_t courtRankOfSeat(int32_t seat);
/** "1st Rank Elder Courtier" .. "3rd Rank Junior Courtier" for ranks 1..3, else "???". */
const char* courtRankGetName(int32_t rank);
/** Name of court group 1..5 ("???" otherwise). */
const char* courtGroupGetName(int32_t group);

// [SECTION] The ministries

/** Recomputes one ministry and the ministries' contributions. */
void departmentUpdate(int32_t id);
/** The minister loses the ministry (and 1 Loyalty unless the Administration reform is
 *  in force); the ministry is recomputed. The screen closes its minister window. */
void departmentFireMinister(int32_t id);
