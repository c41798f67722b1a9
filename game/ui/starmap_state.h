// starmap_state.h: the in-game navigation values the star map reads and writes, and the
// map modes.
//
// The in-game frame owns these values (the screens set the map mode and the selected
// planet; the frame's mouse-capture areas decide the three mouse flags at the start of
// each frame); they are declared here so that the star map and its tests have them.
#pragma once
#include <cstdint>

// [SECTION] Map modes

constexpr int32_t MAPMODE_OVERVIEW = 1;
constexpr int32_t MAPMODE_COMMUNICATION = 3;
constexpr int32_t MAPMODE_RESOURCES = 4;
constexpr int32_t MAPMODE_ASTRONOMY = 6;
constexpr int32_t MAPMODE_STARBASES = 8;
constexpr int32_t MAPMODE_HOUSES = 9;
/** Developer modes: numbers at the planets, every lane slot drawn. */
constexpr int32_t MAPMODE_DEV_FIRST = 100;
constexpr int32_t MAPMODE_DEV_PATH = 101;
constexpr int32_t MAPMODE_DEV_DESIRE = 102;
constexpr int32_t MAPMODE_DEV_BORDER = 103;

// [SECTION] Navigation values

/** Star-map colouring mode; 0 is read as MAPMODE_OVERVIEW. */
extern int32_t inGameMapMode;
/** The planet the planet screen shows; ringed on the map (0 none). */
extern int32_t inGameSelectedPlanet;
/** 1 when the mouse is over none of the last frame's mouse-capture areas. */
extern uint8_t mouseOverFreeMap;
/** 1 when one of the areas under the mouse was a window area. */
extern uint8_t mouseOverWindow;
/** Set by the minimap panel while the mouse is over the map-mode strip. */
extern uint8_t mouseOverMapModeStrip;
/** Developer owner focus: while the flag is set, the developer map modes show that owner. */
extern uint8_t devOwnerFocusOn;
extern int32_t devOwnerFocus;

/** The map mode in force (0 read as the Overview). */
int32_t mapModeCurrent();
/** The owner whose values the developer map modes show (the focus, else the Empire). */
int32_t mapFocusedOwner();
/** Navigation values back to their start (tests, new session). */
void starmapStateReset();
