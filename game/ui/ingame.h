// ingame.h: the in-game frame of application state 4: the navigation state every
// in-game screen reads and writes, the mouse-capture areas that keep the star map from
// reacting under panels and windows, and the frame itself (runGame, interfaceDraw).
//
// Navigation: the screen id, its sub-tab and sub-sub-tab, the window id and the quick
// menu live with the interface kit (gui/gui_host.h: inGameScreenId, inGameSubTab,
// inGameSubSubTab, inGameWindowId, quickMenuPage, optionsTab), because the kit's
// windows and quick menu write them; the rest of the state is here. Screens move
// between each other by writing these values; the frame acts on them in the next frame.
//
// Mouse capture: every panel and window registers its rectangle each frame; at the
// start of the next frame interfaceAreasUpdate decides whether the mouse is over the
// free map. The map therefore reacts to the areas of the previous frame.
#pragma once
#include "game/ui/starmap_state.h"
#include "gui/gui_host.h"
#include "gui/model/gui_geom_modal.h"

#include <cstdint>
#include <vector>

// [SECTION] Screen ids

constexpr int32_t INGAME_SCREEN_MAP = 0;
constexpr int32_t INGAME_SCREEN_PLANET = 1;
constexpr int32_t INGAME_SCREEN_EMPIRE = 11;
constexpr int32_t INGAME_SCREEN_NOBLES = 12;
constexpr int32_t INGAME_SCREEN_FINANCES = 13;
constexpr int32_t INGAME_SCREEN_RESEARCH = 14;
constexpr int32_t INGAME_SCREEN_ECONOMY = 15;
constexpr int32_t INGAME_SCREEN_MILITARY = 16;
constexpr int32_t INGAME_SCREEN_ALIENS = 17;
constexpr int32_t INGAME_SCREEN_TASKS = 18;
constexpr int32_t INGAME_SCREEN_REPORTS = 54;       ///< the reports window, opened by the player
constexpr int32_t INGAME_SCREEN_REPORTS_TURN = 55;  ///< the reports window, opened at turn start
constexpr int32_t INGAME_SCREEN_PLANET_LIST = 56;
constexpr int32_t INGAME_SCREEN_DEV_TEST = 96;
constexpr int32_t INGAME_SCREEN_DEV_PANEL = 97;
constexpr int32_t INGAME_SCREEN_NO_MAP = 98;    ///< from here up: no star map, no interface
constexpr int32_t INGAME_SCREEN_TO_TITLE = 99;  ///< leaves the game for the title menu

/** Sub-tabs other screens are opened on (the military screen's tabs are its own,
 *  MILITARY_TAB_*_ID in military/ui/military_screens.h). */
constexpr int32_t INGAME_SUBTAB_EMPIRE_AUDIENCE = 1;
constexpr int32_t INGAME_SUBTAB_EMPIRE_COURT = 2;
constexpr int32_t INGAME_SUBTAB_EMPIRE_MINISTRIES = 3;
constexpr int32_t INGAME_SUBTAB_EMPIRE_LAWS = 4;
constexpr int32_t INGAME_SUBTAB_EMPIRE_SUMMARY = 5;
constexpr int32_t INGAME_SUBTAB_NOBLES_HOUSE = 6;
constexpr int32_t INGAME_SUBTAB_NOBLES_COUNCIL = 7;
constexpr int32_t INGAME_SUBTAB_TASKS_VICTORY = 18;

/** Help windows: window ids from the help index (IWINDOW_ID_HELP_INDEX, 900) to this one
 *  are help pages. */
constexpr int32_t INGAME_WINDOW_HELP_LAST = 999;

// [SECTION] Navigation state (besides the kit's values of gui_host.h)
// The map mode, the selected planet, the three mouse flags and the developer owner focus
// are declared with the star map's view (starmap_state.h: inGameMapMode,
// inGameSelectedPlanet, mouseOverFreeMap, mouseOverWindow, mouseOverMapModeStrip,
// devOwnerFocusOn, devOwnerFocus); the frame writes the mouse flags each frame.

extern int32_t ingameHelpPage;  ///< page of the help window; 0 when "?" opens it

/** Switches to a screen (or back to the map when it is already shown); sub-tabs and
 *  the window are cleared. */
void ingameToggleScreen(int32_t screen);
/** Opens a screen on a sub-tab and sub-sub-tab; the window is closed. */
void ingameOpenScreen(int32_t screen, int32_t subTab, int32_t subSubTab);

// [SECTION] Settings the frame reads (the options screens write them; the stored
// options are menus/model/options.h: frames per second, experimental features,
// "Reports auto find planet")

extern uint8_t ingameAudienceFirst;  ///< End Turn leads to a pending audience first (default on)
extern uint8_t ingameCouncilFirst;   ///< End Turn leads to a pending council first (default on)
extern uint8_t ingameAutoEndTurn;    ///< automatic end-turn mode: End Turn acts every frame
extern uint8_t ingameCleanScreen;    ///< developer clean-screen mode: no developer overlays
extern float ingameDevTrack[3];      ///< the developer tracking values of the status corner
extern uint8_t ingameDevVariables;   ///< developer variables are active

// [SECTION] Mouse-capture areas

constexpr int32_t IAREA_KIND_PANEL = 1;
constexpr int32_t IAREA_KIND_WINDOW = 2;

/** One capture area (corners inclusive). */
struct CIngameArea {
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int32_t kind = 0;
    int32_t active = 0;
    int32_t parity = 0;
};
/** The area store: inactive entries are reused before the list grows. */
struct CIngameAreaStore {
    std::vector<CIngameArea> areas;
    int32_t parity = 0;
};
extern CIngameAreaStore ingameAreas;

/** Start of the frame: the mouse-over flags from the areas of the last frame; areas of
 *  the frame before that are dropped. */
void interfaceAreasUpdate();
/** Registers an area for this frame. */
void interfaceAreaAdd(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t kind);
/** Registers a window area and cancels a tooltip lying under it. */
void interfaceAreaAddWindow(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
/** Registers a panel area and cancels a tooltip lying under it. */
void interfaceAreaAddPanel(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
/** 1 when the mouse lies within x..x + w and y..y + h (both ends included). */
int32_t interfaceMouseInRect(int32_t x, int32_t y, int32_t w, int32_t h);

// [SECTION] The frame

/** The frame of application state 4, once per frame. */
void runGame();
/** The interface around the star map: top bar, minimap panel, report panel, planet box. */
void interfaceDraw();
/** The minimap panel with the map-mode strip and the zoom buttons (bottom right). */
void interfaceMinimapPanel();
/** Ids of the minimap panel's buttons: zoom out, zoom in, the list of planets. */
constexpr int32_t INGAME_ID_ZOOM_OUT = 82;
constexpr int32_t INGAME_ID_ZOOM_IN = 83;
constexpr int32_t INGAME_ID_PLANET_LIST = 84;
/** The box naming the planet under the mouse (above the minimap). */
void interfacePlanetInfo();
/** Escape on a screen other than the map: the step back of the navigation rule. */
void screenGoBack();
/** Installs the frame's answers into the kit (window areas, free-map flag), into the game
 *  model (turn-view closing, screen reset, report navigation) and into the developer data
 *  (the saved view's restore and capture, the End Turn options). The app runs it at
 *  start-up and runGame at the start of every frame; calling it again changes nothing. */
void ingameInstallHooks();
/** Puts the navigation state, the settings and the areas back to their start (tests). */
void ingameResetAll();
