// heraldry.h: the honorary titles (five kinds, ids 7..11, that the Emperor grants to
// minor nobles) and the heraldic bureau, which issues new titles into the stocks of
// CGame over time: every 5000 progress points, at 100 points a turn changed by the
// palace budget's bonus, and twice as fast while stability is 50 or more.
#pragma once
#include <cstdint>

#include "court/model/court_services.h"

/** The bureau's rate per turn, the progress of one issue, and the stability from which
 *  its output is doubled. */
constexpr int32_t HERALDIC_RATE = 100;
constexpr int32_t HERALDIC_THRESHOLD = 5000;
constexpr int32_t HERALDIC_STABILITY_DOUBLED = 50;
/** heraldicBureauTurnsToNext when the bureau makes no progress. */
constexpr int32_t HERALDIC_NEVER = -1;

/** The name of title 7..11; "???" (logged) for another id. */
const char* honoraryTitleGetName(int32_t title);
/** The stock of title 7..11 (0 for another id). */
int32_t honoraryTitleGetStock(int32_t title);
/** The sum of the five stocks. */
int32_t honoraryTitleStockTotal();

/** The bureau's progress in a turn now: int((100 + B) x 100 / 100) for the heraldic
 *  budget bonus B, doubled at stability 50 or more. */
int32_t heraldicBureauProgressPerTurn();
/** Turns until the next issue (0 when it is due); HERALDIC_NEVER when the bureau makes
 *  no progress. */
int32_t heraldicBureauTurnsToNext();
