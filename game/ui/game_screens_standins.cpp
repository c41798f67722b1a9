// game_screens_standins.cpp: stand-in for the in-game screen until its real code exists.
#include "game/ui/game_screens.h"

#include "court/ui/audience_screen.h"
#include "court/ui/court_screens.h"
#include "game/model/app_values.h"
#include "engine/gfx/text.h"
#include "game/ui/ingame.h"
#include "game/ui/screens_table.h"
#include "gui/gui_host.h"
#include "gui/window.h"

/** Stand-in: the Empire window with its five tabs: Audience, Court, Ministries and Laws
 *  draw the court's screens; Summary draws nothing yet. */
void empireWindow()
{
    // Sub-tab 0 (the window just opened) shows the first tab.
    iWindowOpen(0, 0, IWINDOW_SIZE_STANDARD, IWINDOW_SIZE_STANDARD);
    CInterface::beginTabs();
    CInterface::tab(INGAME_SUBTAB_EMPIRE_AUDIENCE, 1110, "Audience");
    CInterface::tab(INGAME_SUBTAB_EMPIRE_COURT, 1120, "Court");
    CInterface::tab(INGAME_SUBTAB_EMPIRE_MINISTRIES, 1130, "Ministries");
    CInterface::tab(INGAME_SUBTAB_EMPIRE_LAWS, 1140, "Laws");
    CInterface::tab(INGAME_SUBTAB_EMPIRE_SUMMARY, 1190, "Summary");
    CInterface::endTabs();
    if (CInterface::tabChanged() && inGameSubTab == INGAME_SUBTAB_EMPIRE_LAWS) inGameSubSubTab = 0;
    switch (inGameSubTab) {
    case INGAME_SUBTAB_EMPIRE_COURT: courtTab(); break;
    case INGAME_SUBTAB_EMPIRE_MINISTRIES: ministriesTab(); break;
    case INGAME_SUBTAB_EMPIRE_LAWS: lawScreen(); break;
    case INGAME_SUBTAB_EMPIRE_SUMMARY: break;
    default: audienceScreen(); break;
    }
    iWindowEnd();
}
/** Stand-in: the Tasks window is not built yet; draws nothing. */
void tasksWindow() {}
/** Stand-in: of the status items left of the top bar's centre only the rebels item is
 *  built; it is drawn right-aligned at x (measured off screen first). */
void topBarEmpireStatus(int32_t x, int32_t y)
{
    tSetPosition(0, -1000);
    INGAME_FRAME_PARTS.rebelsItem();
    tPrint("  ");
    const int32_t width = tGetX();
    tSetPosition(x - width, y);
    INGAME_FRAME_PARTS.rebelsItem();
    tPrint("  ");
}
/** Stand-in: the status items right of the top bar's centre are not built yet. */
void topBarRulerResources(int32_t /*x*/, int32_t /*y*/) {}
