// ships_tab.h: the Ships tab of the military screen: the hull list of the Empire's ship
// models with its filter row and developer strip, and the ship window of one model with
// its statistics and abilities, the blueprint promotion, the prototype tests and the
// modernizations. Every action is a rule of military/model/ship_actions.h; drawing the
// tab changes nothing of the game.
#pragma once
#include <cstdint>

/** The rename mode's sub-sub-tab id. */
constexpr int32_t SHIPS_RENAME_MODE = 10;
/** GUI ids of the tab: the hull list's cells (+ ship model index), the ship window's
 *  modernizations (+ modernization id) and its reset of them. */
constexpr int32_t SHIPSID_CELL = 1000;
constexpr int32_t SHIPSID_MODERNIZATION = 30;
constexpr int32_t SHIPSID_RESET = 29;

/** What the tab keeps for the run. */
struct CShipsTabState {
    int32_t selectedShip = 0;  ///< 0: the hull list is shown
    int32_t filter = 0;        ///< hull list filter 0..7
};
extern CShipsTabState shipsTabState;

/** The tab: the ship window when a model is selected, else the hull list and the
 *  developer strip. */
void shipsTab();
/** The ship window of the selected model. */
void shipsScreen();
/** The hull list with its filter row. */
void shipsHullList();
/** One button of the filter row; a click sets the filter. */
void shipsHullFilterButton(int32_t filter, const char* label, const char* tooltip);
/** The developer strip below the hull list (developer mode only). */
void shipsDevButtons();
/** The modernization panel of a ready model at the text cursor. */
void shipsModernizationPanel(int32_t ship);
/** One modernization button: "Install" or "Uninstall" ("Locked" when another installed
 *  modernization needs it), height units high (0: the font size + 8); true when clicked
 *  and allowed. */
bool shipsModernizationButton(int32_t upgrade, int32_t ship, int32_t cost, const char* name, int32_t height = 0);
/** The statistics panel at the text cursor; detail level 0..3 (tiny font from 2). */
void shipsStatsPanel(int32_t ship, int32_t level);
/** The abilities panel at the text cursor; detail level 0..3 (tiny font from 1,
 *  comma-separated from 3). */
void shipsAbilitiesPanel(int32_t ship, int32_t level);
/** Puts the tab's state back to its start (the screens' tests; a new game clears only the
 *  selected ship model, militarySetSelection). */
void shipsTabReset();
