// fleets_tab.h: the Fleets tab of the military screen: the seven fleets side by side
// (name, sponsor, officers' averages, focus, squadrons, sectors of operation), the fleet
// window of an inspected fleet with its officers and the rename field, and the officer
// window with the dismissal.
#pragma once
#include <cstdint>
#include <string>

/** The tab's selections (kept while the program runs). */
struct CFleetsTabState {
    int32_t selectedFleet = 0;    ///< the fleet inspected (0: the panels)
    int32_t selectedOfficer = 0;  ///< the officer whose window is open (0 none)
    bool renaming = false;        ///< the rename field is open
    std::string renameText;       ///< the text being typed
};
extern CFleetsTabState fleetsTabState;
/** Nothing selected (new game, tests). */
void fleetsTabReset();

/** GUI ids of the tab (tests click them). */
constexpr int32_t FLEETS_ID_INSPECT = 1600;      ///< + fleet
constexpr int32_t FLEETS_ID_FOCUS = 1610;        ///< + fleet x 4 + focus
constexpr int32_t FLEETS_ID_SECTOR = 1650;       ///< + fleet x 10 + sector
constexpr int32_t FLEETS_ID_WINDOW_PREV = 1731;  ///< the fleet window's "<"
constexpr int32_t FLEETS_ID_WINDOW_NEXT = 1732;  ///< its ">"
constexpr int32_t FLEETS_ID_RENAME = 1733;       ///< "Rename Fleet"
constexpr int32_t FLEETS_ID_RENAME_OK = 1734;    ///< the rename field's OK
constexpr int32_t FLEETS_ID_PORTRAIT = 1740;     ///< + officer slot 0..15
constexpr int32_t FLEETS_ID_DEV = 1770;          ///< + developer button 0..7

/** The three officer-average rows of a fleet at (x, y), values right-aligned in width. */
void fleetOfficerStats(int32_t x, int32_t width, int32_t y, int32_t fleet);
/** One officer-average row: the name, the value right-aligned at x + widthOffset, and its
 *  tooltip (stat 0 Competence, 1 Loyalty, 2 Charisma). */
void fleetOfficerStatRow(int32_t x, int32_t widthOffset, int32_t y, const char* name, int32_t stat, float value,
                         int32_t fleet);
/** The 3 x 3 sector buttons of a fleet at (x, y). */
void fleetSectorGrid(int32_t fleet, int32_t x, int32_t y);
/** One sector button; selected is the number of sectors the fleet covers. */
void fleetSectorButton(int32_t fleet, int32_t sector, int32_t selected, const char* label, int32_t x, int32_t y,
                       int32_t size);
/** The fleet window of the selected fleet. */
void fleetWindow(int32_t fleet);
/** The window of the selected officer, over the fleet window. */
void fleetOfficerWindow();
