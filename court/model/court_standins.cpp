// court_standins.cpp: stand-ins for court functions that other modules call before
// their real code exists. Each does the least its callers need.
#include "court/model/court_services.h"
#include "engine/core/log.h"
#include "game/model/records.h"

/** Stand-in: no reform is in force until the reforms exist. */
bool isReform(int32_t /*reform*/) { return false; }
/** Stand-in: no house supports a reform until the reforms exist. */
bool isReformSupportedByHouse(int32_t /*reform*/, int32_t /*house*/) { return false; }
/** Stand-in: the support is dropped until the reforms exist. */
void reformSetHouseSupport(int32_t /*reform*/, int32_t /*house*/) {}
/** Stand-in: the popular support is dropped until the reforms exist. */
void reformSetPopularSupport(int32_t /*reform*/) {}
/** Stand-in: no reform has popular support until the reforms exist. */
bool reformHasPopularSupport(int32_t /*reform*/) { return false; }
/** Stand-in: no reform to support until the reforms exist. */
int32_t reformNextUnsupportedByHouse(int32_t /*house*/) { return 0; }

/** Stand-in: no heraldic bureau yet. */
void heraldicBureauTurn() {}
/** Stand-in: no heraldic bureau yet. */
void heraldicBureauNewGame() {}
/** Stand-in: no laws yet. */
void legislationTurn() {}
/** Stand-in: no reforms yet. */
void reformNewGame() {}

/** Stand-in: no laws or reforms yet. */
void reformDefineAll() {}
/** Stand-in: no honorary titles yet. */
void honoraryTitleDefineAll() {}

// [SECTION] Upgrades of older saved games
/** Stand-in: no laws yet. */
void lawApplyEffects() {}

/** Stand-in: the honorary titles' names, until the heraldic bureau's table exists. */
const char* honoraryTitleGetName(int32_t title)
{
    static const char* const NAMES[5] = {"Guardian of the Empire", "Knight of the Blue Nebula", "Champion of Chivalry",
                                         "The Most Renowed Starlord", "The Grand Champion of the Imperial Fist"};
    return title >= 7 && title <= 11 ? NAMES[title - 7] : "???";
}
