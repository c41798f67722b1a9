// military_screen.cpp: the military screen's frame: its window, the tab row (High
// Command, Fleets, Squadrons, Ships) and the dispatch to the tab of the in-game sub-tab,
// and the selections of the tabs that the in-game frame reads and clears (see
// military_screens.h).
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
    case MILITARY_TAB_FLEETS_ID: return militaryFleetSelection();
    case MILITARY_TAB_SQUADRONS_ID: return militaryDesignSelection();
    case MILITARY_TAB_SHIPS_ID: return militaryShipSelection();
    default: return 0;
    }
}

/** See military_screens.h. */
void militarySetSelection(int32_t value)
{
    switch (inGameSubTab) {
    case MILITARY_TAB_FLEETS_ID: militaryFleetSetSelection(value); break;
    case MILITARY_TAB_SQUADRONS_ID: militaryDesignSetSelection(value); break;
    case MILITARY_TAB_SHIPS_ID: militaryShipSetSelection(value); break;
    default:
        if (value == 0) {
            fleetsTabReset();
            militaryDesignSetSelection(0);
            militaryShipSetSelection(0);
        }
        break;
    }
}

/** See military_screens.h. */
int32_t militaryFleetSelection() { return fleetsTabState.selectedFleet; }

/** See military_screens.h. */
void militaryFleetSetSelection(int32_t fleet)
{
    fleetsTabState.selectedFleet = fleet;
    fleetsTabState.selectedOfficer = 0;
    fleetsTabState.renaming = false;
}

/** See military_screens.h. */
int32_t militaryOfficerSelection() { return fleetsTabState.selectedOfficer; }

/** See military_screens.h. */
void militaryOfficerSetSelection(int32_t person) { fleetsTabState.selectedOfficer = person; }

/** See military_screens.h. */
int32_t militaryDesignSelection() { return squadronsTabState.selectedDesign; }

/** See military_screens.h. */
void militaryDesignSetSelection(int32_t design) { squadronsTabState.selectedDesign = design; }

/** See military_screens.h. */
int32_t militaryShipSelection() { return shipsTabState.selectedShip; }

/** See military_screens.h. */
void militaryShipSetSelection(int32_t ship) { shipsTabState.selectedShip = ship; }
