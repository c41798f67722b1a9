// court_services.h: what the rest of the game calls of the court, politics and
// audiences model: the persons, the houses, the court and the ministries, the audiences
// and scenario events, the Great Council, the laws and reforms and the heraldic bureau
// (their own headers, included here).
#pragma once
#include <cstdint>
#include <string>

#include "court/model/council.h"
#include "court/model/audience.h"
#include "court/model/audience_generate.h"
#include "court/model/court.h"
#include "court/model/court_actions.h"
#include "court/model/heraldry.h"
#include "court/model/house.h"
#include "court/model/house_actions.h"
#include "court/model/laws.h"
#include "court/model/personnel.h"
#include "court/model/reforms.h"
#include "court/model/scenario.h"

// [SECTION] Focus points (court/model/focus_points.cpp)

/** Dynasty perk that adds one focus point per audience. */
constexpr int32_t DYNASTYPERK_FOCUS_POINT = 11;
/** Focus points granted per audience: 7, +3 with the reform, +1 with the dynasty perk. */
int32_t focusPointsPerAudience();
/** Focus points that can be stored: 24, +6 with the reform. */
int32_t focusPointsMaxStored();

// [SECTION] The check of the whole game state (court/model/court_check.cpp)

/** The court's part of the check of the whole game state (game/flow/state_check.h) on
 *  either copy (STATECOPY_, game/model/invariants.h): the rules of every record of the
 *  court's blocks, the same ones their loads run (court_save.h: houses, persons, audiences,
 *  council bills, reforms, storylines, with the blocks' count caps), then the persons (base
 *  attributes 1..25, or 0 in a record out of play, effective attributes within what the
 *  stats update makes of them, only living courtiers leaving the court, seats, ministries,
 *  governors both ways), the noble houses (their living heads, relations levels 1..7, vote
 *  bonuses), the audience queue, the scenario events and the audience days' counters (one
 *  audience day a turn at most, the noble visits 0..8, the house-politics audiences 0..10).
 *  "" or the first broken invariant. */
std::string courtStateBroken(int32_t copy);

// [SECTION] Turn steps of the end of turn and the new game

/** Starts a new season: counters cleared, the houses' seasonal gifts reset, relations
 *  recomputed (court/model/court_season.cpp). */
void seasonStart();

// [SECTION] What the research effects call

/** updateStats for every person; mode 2 first raises every officer's Competence by 1
 *  (a technology's personnel unlock calls it with its value); returns the count. */
int32_t personnelUpdateAll(int32_t mode);

// [SECTION] The throne room (throne_room.h)

/** Creates the chancellor and the feast master where nobody holds their office (the
 *  throne room's speakers; new game and load). */
void audienceSpeakersEnsure();
