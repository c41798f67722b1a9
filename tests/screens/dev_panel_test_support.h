// dev_panel_test_support.h: what the developer panel's tests and screenshots share: the
// window's pages with a button of each, and the developer tools' state at a test's start
// and end.
#pragma once
#include "court/ui/court_screens.h"
#include "game/model/app_values.h"
#include "game/model/records.h"
#include "menus/model/dev_cheats.h"
#include "menus/model/dev_data.h"
#include "menus/ui/dev_panel.h"

/** One page of the developer window: section, Tools page, a button it shows, a name. */
struct CDevPanelPage {
    int32_t section, page;
    const char* label;
    const char* shot;
};
inline const CDevPanelPage DEV_PANEL_PAGES[] = {
    {DEVPANEL_CONTROL, 0, "EndTurn(=500)", "dev_01_control"},
    {DEVPANEL_RELOAD, 0, "Reload owner (visuals only) .ini", "dev_02_reload_vars"},
    {DEVPANEL_TOOLS, DEVTOOLS_GRAPHICS, " <<<< ", "dev_03_tools_graphics_inspector"},
    {DEVPANEL_TOOLS, DEVTOOLS_PERFORMANCE, "Various", "dev_04_tools_performance"},
    {DEVPANEL_TOOLS, DEVTOOLS_COLOR, " 255 ", "dev_05_tools_color_edit"},
    {DEVPANEL_LOGS, 0, "Clear status", "dev_06_logs"},
    {DEVCHEATS_ENABLE, 0, "Disable expansions #1-#3", "dev_07_tab_enable_disable"},
    {DEVCHEATS_CHEATS, 0, "Research all techs", "dev_08_tab_cheats_and_tester"},
    {DEVCHEATS_MORE, 0, "Tidy map (starmap)", "dev_09_tab_more"},
    {DEVCHEATS_AIPLANS, 0, "Close", "dev_10_tab_aiplans"},
    {DEVCHEATS_DATA, 0, "Invalidate", "dev_11_tab_data"},
    {DEVCHEATS_AUDIENCES, 0, "Audience each turn (frequency=1)", "dev_12_tab_audiences"},
};

/** The developer tools as the program starts them, in a started engine, with no audience
 *  or council waiting to be shown (a test's start, after the game's). */
inline void devPanelTestBegin()
{
    devDataResetAll();
    devPanelResetAll();
    devCheatsResetAll();
    scenarioDevPanelReset();
    engineStarted = 1;
    game.audienceNotViewed = 0;
    game.councilScreenPending = 0;
}

/** The developer tools back to their program start (a test's end, before the game's). */
inline void devPanelTestEnd()
{
    devDataResetAll();
    devPanelResetAll();
    devCheatsResetAll();
    scenarioDevPanelReset();
}
