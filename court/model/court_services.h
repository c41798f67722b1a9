// court_services.h: what the rest of the game calls of the court, politics and
// audiences model: the persons, the houses, the court and the ministries (their own
// headers, included here), and the functions of the parts not built yet, which are
// stand-ins (court_standins.cpp).
#pragma once
#include <cstdint>

#include "court/model/council.h"
#include "court/model/audience.h"
#include "court/model/audience_generate.h"
#include "court/model/court.h"
#include "court/model/house.h"
#include "court/model/personnel.h"
#include "court/model/scenario.h"

/** Whether the reform is implemented (in force). */
bool isReform(int32_t reform);
/** Whether house h supports reform n. */
bool isReformSupportedByHouse(int32_t reform, int32_t house);
/** House h comes to support reform n. */
void reformSetHouseSupport(int32_t reform, int32_t house);
/** The reform gains popular support. */
void reformSetPopularSupport(int32_t reform);
/** Whether the reform has popular support. */
bool reformHasPopularSupport(int32_t reform);
/** The first reform, in reform order, that is defined, not implemented and not supported
 *  by the house; 0 when none (or the reforms are switched off). */
int32_t reformNextUnsupportedByHouse(int32_t house);
/** Reform "Education": research points +33 % (the bonus rebuild reads it). */
constexpr int32_t REFORM_EDUCATION = 4;

// [SECTION] Focus points (court/model/focus_points.cpp)

/** Reform that raises the focus points ("in force" through isReform). */
constexpr int32_t REFORM_FOCUS_POINTS = 7;
/** Dynasty perk that adds one focus point per audience. */
constexpr int32_t DYNASTYPERK_FOCUS_POINT = 11;
/** Focus points granted per audience: 7, +3 with the reform, +1 with the dynasty perk. */
int32_t focusPointsPerAudience();
/** Focus points that can be stored: 24, +6 with the reform. */
int32_t focusPointsMaxStored();

// [SECTION] Turn steps of the end of turn and the new game

/** Starts a new season: counters cleared, the houses' seasonal gifts reset, relations
 *  recomputed (court/model/court_season.cpp). */
void seasonStart();
/** The heraldic bureau's turn. */
void heraldicBureauTurn();
/** The heraldic bureau's starting stock. */
void heraldicBureauNewGame();
/** The legislation turn. */
void legislationTurn();
/** Reforms at new game. */
void reformNewGame();

// [SECTION] Start-up definitions (called by gameDefinitionsInit)

/** Defines all laws and reforms. */
void reformDefineAll();
/** Defines the honorary titles. */
void honoraryTitleDefineAll();

// [SECTION] What the research effects call

/** updateStats for every person; mode 2 first raises every officer's Competence by 1
 *  (a technology's personnel unlock calls it with its value); returns the count. */
int32_t personnelUpdateAll(int32_t mode);

// [SECTION] Upgrades of older saved games (called by gameLoad)

/** Applies the effects of every law in force. */
void lawApplyEffects();

// [SECTION] Honorary titles (the heraldic bureau)

/** The name of honorary title 7..11 ("???" for another id). */
const char* honoraryTitleGetName(int32_t title);

// [SECTION] The throne room (throne_room.h)

/** Creates the chancellor and the feast master where nobody holds their office (the
 *  throne room's speakers; new game and load). */
void audienceSpeakersEnsure();
