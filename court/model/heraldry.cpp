// heraldry.cpp: the honorary titles' table and the heraldic bureau (see heraldry.h).
#include "court/model/heraldry.h"

#include <algorithm>

#include "engine/core/dice.h"
#include "engine/core/log.h"
#include "game/model/records.h"
#include "game/model/report.h"
#include "game/model/rules.h"
#include "gui/model/util.h"

namespace {

/** The titles' table, ids 7..11 (texts empty). */
CMiniText g_titleTable;

/** The stock entry of a title. */
int32_t& stockOf(int32_t title) { return game.honoraryTitleStock[title - HONORARYTITLE_FIRST]; }

}  // namespace

/** Fills the title table. */
void honoraryTitleDefineAll()
{
    g_titleTable.clear();
    g_titleTable.create(7, "Guardian of the Empire", "");
    g_titleTable.create(8, "Knight of the Blue Nebula", "");
    g_titleTable.create(9, "Champion of Chivalry", "");
    g_titleTable.create(10, "The Most Renowed Starlord", "");
    g_titleTable.create(11, "The Grand Champion of the Imperial Fist", "");
}

/** The name of a title. */
const char* honoraryTitleGetName(int32_t title)
{
    if (title < HONORARYTITLE_FIRST || title > HONORARYTITLE_LAST ||
        static_cast<size_t>(title) >= g_titleTable.entries.size() || !g_titleTable.entries[title].inUse) {
        logError("[honoraryTitleGetName] title %d - ???\n", title);
        return "???";
    }
    return g_titleTable.entries[static_cast<size_t>(title)].title.c_str();
}

/** The stock of a title. */
int32_t honoraryTitleGetStock(int32_t title)
{
    return title >= HONORARYTITLE_FIRST && title <= HONORARYTITLE_LAST ? stockOf(title) : 0;
}

/** The sum of the stocks. */
int32_t honoraryTitleStockTotal()
{
    int64_t sum = 0;
    for (int32_t s : game.honoraryTitleStock) sum += s;
    return clampToInt32(sum);
}

/** The bureau's progress in a turn now. */
int32_t heraldicBureauProgressPerTurn()
{
    int64_t step = (int64_t{100} + game.heraldicBudgetPercent) * HERALDIC_RATE / 100;
    // The stability bonus the top bar announces: output doubled from stability 50.
    if (gameStability() >= HERALDIC_STABILITY_DOUBLED) step *= 2;
    return clampToInt32(step);
}

/** The bureau's turn. */
void heraldicBureauTurn()
{
    const int64_t progress = int64_t{game.heraldicProgress} + heraldicBureauProgressPerTurn();
    game.heraldicProgress = clampToInt32(progress);
    if (game.heraldicProgress < HERALDIC_THRESHOLD) return;
    game.heraldicIssues = addSat(game.heraldicIssues, 1);
    game.heraldicProgress -= HERALDIC_THRESHOLD;
    int32_t issued[HONORARYTITLE_KINDS] = {};  // titles 7..11
    const int32_t r1 = randomRange(1, 100);
    issued[8 - HONORARYTITLE_FIRST] = r1 <= 60 ? 1 : 2;
    issued[9 - HONORARYTITLE_FIRST] = r1 <= 60 ? 1 : 0;
    if (randomRange(1, 100) <= 40) issued[10 - HONORARYTITLE_FIRST] = 1;
    if (randomRange(1, 100) <= 30) issued[11 - HONORARYTITLE_FIRST] = 1;
    if (randomRange(1, 100) <= 50) {
        const int32_t g = randomRange(1, 10);
        const int32_t title = g <= 5 ? 9 : (g <= 8 ? 10 : 11);
        ++issued[title - HONORARYTITLE_FIRST];
    }
    issued[7 - HONORARYTITLE_FIRST] = 2;
    for (int32_t k = 0; k < HONORARYTITLE_KINDS; ++k) {
        game.honoraryTitleStock[k] = addSat(game.honoraryTitleStock[k], issued[k]);
        game.honoraryTitlesIssued = addSat(game.honoraryTitlesIssued, issued[k]);
    }
    reportAdd(REPORT_KIND_MISC, "Heraldic bureau",
              "Heraldic bureau issued new honorary titles which are now ready to be granted to worthy nobles.");
}

/** Turns until the next issue. */
int32_t heraldicBureauTurnsToNext()
{
    if (game.heraldicProgress >= HERALDIC_THRESHOLD) return 0;
    const int64_t step = heraldicBureauProgressPerTurn();
    if (step <= 0) return HERALDIC_NEVER;
    const int64_t missing = int64_t{HERALDIC_THRESHOLD} - game.heraldicProgress;
    return static_cast<int32_t>((missing + step - 1) / step);
}

/** The starting stock. */
void heraldicBureauNewGame()
{
    if (game.empireAge != EMPIREAGE_OLD) return;
    stockOf(7) += 2;
    stockOf(8) += 1;
}
