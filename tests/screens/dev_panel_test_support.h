// dev_panel_test_support.h: what the developer panel's tests and screenshots share: the
// window's pages with a button of each, and the owners' crests bound as the application
// binds them.
#pragma once
#include "game/model/records.h"
#include "gui/model/gui_services.h"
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

/** The owners' crests for the kit, as the application binds them. */
inline void devPanelTestInstallCrests()
{
    CGuiServices services = guiServices();
    services.ownerCrest = [](int32_t owner, CGuiOwnerCrest& out) {
        if (owner < 1 || owner >= ownerCount) return false;
        out.largeFile = owners[owner].crest;
        out.smallFile = owners[owner].crestSmall;
        out.fullColor = owners[owner].crestFixedColours != 0;
        return true;
    };
    guiServicesSet(services);
}
