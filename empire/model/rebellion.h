// rebellion.h: the rebellion against the Emperor: preparation points gathered every turn,
// the audience-day check that starts or ends a rebellion, the turns of a running
// rebellion with its rebel power and the planets changing hands, and the tribunal.
//
// Preparing (readiness moves each turn) -> running (an audience day finds the readiness
// at the threshold; power (difficulty + 10) x 1000) -> collapsed (power 0) -> crushed on
// the next audience day (planets freed, readiness 0, threshold raised, tribunal pending)
// -> tribunal on the same turn's rebellion step -> preparing again.
//
// A rebel-held planet keeps the Empire as its owner and is marked by CPlanet::rebelHeld.
#pragma once
#include <cstdint>

#include "empire/model/empire_services.h"

// [SECTION] Constants

/** Rebellion threshold: 5000, 2500 with "Rebels Everywhere"; x3 in game mode 2; x2 once a
 *  rebellion was crushed. */
constexpr int32_t REBELLION_THRESHOLD = 5000;
constexpr int32_t REBELLION_THRESHOLD_EVERYWHERE = 2500;
constexpr int32_t REBELLION_THRESHOLD_MODE = 2;
/** Rebel power at the start: (difficulty + this) x 1000. */
constexpr int32_t REBELLION_START_POWER_DIFFICULTY = 10;
/** From this power the rebels take planets; below it the loyalists win them back. */
constexpr int32_t REBELLION_PIVOT_POWER = 10000;
/** Preparation points: per house supporting or opposing the rebels (percent). */
constexpr int32_t REBELLION_HOUSE_SUPPORT = 20;
constexpr int32_t REBELLION_HOUSE_OPPOSITION = -3;
/** Stability from which the preparation and the rebels lose points, and how many. */
constexpr int32_t REBELLION_STABLE_EMPIRE = 10;
constexpr int32_t REBELLION_STABILITY_POINTS = -5;
/** Spec Ops suppression per turn: 250, 200 from difficulty 6. */
constexpr int32_t REBELLION_SUPPRESSION = 250;
constexpr int32_t REBELLION_SUPPRESSION_HARD = 200;
/** Fleet loyalty that neither helps nor hinders the suppression. */
constexpr float REBELLION_FLEET_LOYALTY_NEUTRAL = 12.0f;
/** Imperial fleets 1..7 whose loyalty counts. */
constexpr int32_t REBELLION_FLEETS = 7;
/** Ministries whose ministers weigh on the rebels (1..5; 6, Protocol, weighs nothing). */
constexpr int32_t REBELLION_MINISTRIES = 5;

// [SECTION] State outside the game record

// rebellionThreshold and rebellionResetThreshold: empire_services.h (the new game sets the
// readiness from the threshold).

// [SECTION] Turn steps

/** One turn of a running rebellion (from its second turn on). */
void rebellionOngoingTurn();
/** Moves planets between the rebels and the Empire: takes count planets (or retakes one
 *  when the rebels would hold more than highest), or retakes count (or takes one when
 *  the loyalists would go below lowest). Never the capital; at power 0 never takes. */
void rebellionSetPlanets(bool take, int32_t count, int32_t lowest, int32_t highest);

// [SECTION] Queries for the screens and the rest of the game

/** Readiness in percent of the threshold. */
float rebellionReadinessPercent();
/** Spec Ops suppression efficiency in percent (100 + ministry, laws, technologies, fleets). */
int32_t rebellionSuppressionPercent();
/** The fleets' part of the suppression efficiency (percent). */
int32_t rebellionFleetsSuppressionPercent();
/** Base suppression per turn of the difficulty and the game speed chosen at set-up. */
int32_t rebellionBaseSuppression();
/** Turn of a running rebellion after which every turn costs stability (3 x audience frequency + 1). */
int32_t rebellionProlongedAfter();
/** Imperial planets held by the rebels. */
int32_t rebellionPlanetsHeld();
/** Whether house 1..7 supports the rebels (it counts +20 % to their preparation). */
bool rebellionHouseSupportsRebels(int32_t house);
