// squadrons_tab.h: the Squadrons tab of the military screen: the overview of the Empire's
// squadrons (command capacity, storage, shipyards, upkeep, crews) with the list of its
// design template and newest produced designs, the design view in which the player
// composes the template, the design statistics panel, and the developer panel. The battle
// simulator (battle_sim_screen.h) opens from here. Drawing the tab changes nothing of the
// game: designs change only through the template's class and model selectors.
#pragma once
#include <cstdint>

#include "gui/common.h"

/** The battle simulation mode's sub-sub-tab id. */
constexpr int32_t SQUADRONS_BATTLE_SIMULATION = 1;
/** Cards of the design list, and of the developer AI view. */
constexpr int32_t SQUADRON_CARD_W = 611;
constexpr int32_t SQUADRON_CARD_H = 51;
constexpr int32_t SQUADRON_DEV_CARDS = 12;
/** The clear room between a card's shadow and the card under it. */
constexpr int32_t SQUADRON_CARD_CLEAR = 2;
/** The room the statistics box takes at the right of the overview, the design view and the
 *  battle simulator (the box itself 4 narrower). */
constexpr int32_t SQUADRON_STATS_BOX_W = 620;
/** The statistics box beside a window's Back button (the design view, the simulator)
 *  starts this far below the window's top: its frame begins under the button. */
constexpr int32_t SQUADRON_STATS_TOP = COMMON_BACK_ROOM + 8;
/** GUI ids of the tab: the battle simulator's button, the design list's cards (+ design
 *  index), the template's selectors (+ slot x 4: class "<", ">", model "<", ">"). */
constexpr int32_t SQUADRONSID_SIM = 40;
constexpr int32_t SQUADRONSID_CARD = 2000;
constexpr int32_t SQUADRONSID_SLOT = 300;

/** What the tab keeps for the run. */
struct CSquadronsTabState {
    int32_t selectedDesign = 0;  ///< 0: the overview is shown
    uint8_t aiView = 0;          ///< developer: every owner's produced designs
    uint8_t devInfo = 0;         ///< developer: design numbers and generations on the cards
    uint8_t ownerFilter = 0;     ///< developer AI view: 0 all, 1 civilized owners, 2 the others
    int32_t listOffset = 0;      ///< developer: offset of the listed design indexes (steps of 7)
};
extern CSquadronsTabState squadronsTabState;

/** The developer switch of the simulator button (on; nothing turns it off). */
extern uint8_t battleSimulatorSwitch;

/** The tab: the battle simulator in simulation mode, else the design view of the
 *  selected design, else the overview. */
void squadronsScreen();
/** One design card at the text cursor; a click selects the design. True while the mouse
 *  is over it. */
bool squadronDesignCard(int32_t design);
/** The design view of the selected design. */
void squadronDesignScreen();
/** The statistics panel of a design at the text cursor (compact: tiny rows). */
void squadronStatsPanel(int32_t design, bool compact);
/** The panel, drawn compact when the normal size would run past the window's bottom. */
void squadronStatsFitted(int32_t design);
/** The developer panel (developer mode only). */
void squadronsDevPanel();
/** The " Battle simulation " button at the window's top right; a click opens the
 *  simulator on the shown design. */
void squadronsBattleSimButton();
/** Puts the tab's state back to its start (the screens' tests; a new game clears only the
 *  selected design, militarySetSelection). */
void squadronsTabReset();
