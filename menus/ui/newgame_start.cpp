// newgame_start.cpp: the two starts of the new-game pages, Quick Start and "Start a new
// Dynasty": the new game is built, and only when it stands does the title screen give
// way to the running game and the dynasty points become starting stability.
#include "engine/core/log.h"
#include "game/flow/newgame.h"
#include "game/flow/victory.h"
#include "game/model/app_values.h"
#include "game/model/records.h"
#include "game/model/rules.h"
#include "gui/gui_host.h"
#include "menus/model/dynasty.h"
#include "menus/model/frontend.h"
#include "menus/model/newgame_setup.h"
#include "menus/ui/frontend_screens.h"

namespace {

/** The running game from the title screen: page 0, quick menu closed, state 4. */
void enterRunningGame()
{
    titleMenuPage = TITLEPAGE_MAIN_ENTRY;
    quickMenuPage = 0;
    appState = APPSTATE_INGAME;
    appScreenEntered = 1;
}

}  // namespace

/** Quick Start. */
bool menuQuickStart()
{
    dynastyPerkDefineOnce();
    game.ethnicGroup = ethnicGroupSetting;
    const int32_t d = game.difficulty;
    dynastyRecordReset();
    game.rulerIsEmpress = 0;
    logNotice("Menu newGame (QuickStart) game mode #%d\n", game.gameMode);
    if (!newGame()) return false;
    enterRunningGame();
    game.stabilityTerms[STABILITYTERM_BASE] =
        truncateToInt32(static_cast<double>(game.stabilityTerms[STABILITYTERM_BASE]) + dynastyPointsPool(d));
    scoreCompute();
    return true;
}

/** "Start a new Dynasty". */
bool menuDynastyStart(int32_t pointsLeft)
{
    if (pointsLeft < 0) return false;
    if (game.customDynasty.houseName[0] == '\0') dynastySetName(game.customDynasty.houseName, DYNASTY_DEFAULT_HOUSE);
    logNotice("Menu newGame game mode #%d\n", game.gameMode);
    if (!newGame()) return false;
    enterRunningGame();
    dynastyApplyToNewGame(pointsLeft);
    scoreCompute();
    return true;
}
