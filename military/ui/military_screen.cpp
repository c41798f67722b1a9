// military_screen.cpp: the military screen's frame: its window, the tab row (High
// Command, Fleets, Squadrons, Ships) and the dispatch to the tab of the in-game sub-tab,
// and the screen's selection as the in-game frame reads it (see military_screens.h).
#include "military/ui/military_screens.h"

#include "gui/gui_host.h"
#include "gui/model/util.h"
#include "gui/window.h"
#include "military/ui/fleets_tab.h"
#include "military/ui/ships_tab.h"
#include "military/ui/squadrons_tab.h"

namespace {
/** Mini-help pages of the four tabs. */
constexpr int32_t MINIHELP_HIGH_COMMAND = 1610;
constexpr int32_t MINIHELP_FLEETS = 1620;
constexpr int32_t MINIHELP_SQUADRONS = 1630;
constexpr int32_t MINIHELP_SHIPS = 1640;
}  // namespace

/** See military_screens.h. */
void militaryScreen()
{
    iWindowOpen(0, 3, IWINDOW_SIZE_STANDARD, IWINDOW_SIZE_STANDARD);
    iWindowTitle(textTranslate("Military"));
    CInterface::beginTabs();
    CInterface::tab(MILITARY_TAB_HIGH_COMMAND_ID, MINIHELP_HIGH_COMMAND, textTranslate("High Command"));
    CInterface::tab(MILITARY_TAB_FLEETS_ID, MINIHELP_FLEETS, textTranslate("Fleets"));
    CInterface::tab(MILITARY_TAB_SQUADRONS_ID, MINIHELP_SQUADRONS, textTranslate("Squadrons"));
    CInterface::tab(MILITARY_TAB_SHIPS_ID, MINIHELP_SHIPS, textTranslate("Ships"));
    CInterface::endTabs();
    // A tab's selector inside it (rename mode, battle simulation) belongs to that tab.
    if (CInterface::tabChanged()) inGameSubSubTab = 0;
    switch (inGameSubTab) {
    case MILITARY_TAB_FLEETS_ID: fleetsScreen(); break;
    case MILITARY_TAB_SQUADRONS_ID: squadronsScreen(); break;
    case MILITARY_TAB_SHIPS_ID: shipsTab(); break;
    default: militaryHighCommandTab(); break;
    }
    iWindowEnd();
}

/** See military_screens.h. */
int32_t militarySelection()
{
    switch (inGameSubTab) {
    case MILITARY_TAB_FLEETS_ID: return fleetsTabState.selectedFleet;
    case MILITARY_TAB_SQUADRONS_ID: return squadronsTabState.selectedDesign;
    case MILITARY_TAB_SHIPS_ID: return shipsTabState.selectedShip;
    default: return 0;
    }
}

/** See military_screens.h. */
void militarySetSelection(int32_t value)
{
    switch (inGameSubTab) {
    case MILITARY_TAB_FLEETS_ID:
        fleetsTabState.selectedFleet = value;
        fleetsTabState.selectedOfficer = 0;
        fleetsTabState.renaming = false;
        break;
    case MILITARY_TAB_SQUADRONS_ID: squadronsTabState.selectedDesign = value; break;
    case MILITARY_TAB_SHIPS_ID: shipsTabState.selectedShip = value; break;
    default:
        if (value == 0) {
            fleetsTabReset();
            squadronsTabState.selectedDesign = 0;
            shipsTabState.selectedShip = 0;
        }
        break;
    }
}
