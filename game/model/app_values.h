// app_values.h: the application shell's values that the whole game reads: the
// application state, the build version, the storefront kind, the tester and developer
// switches, the controls settings and the balance values of "data/balance.ini".
//
// The shell (game/app) writes them at start-up; they live here, in the model library,
// so that headless game code and its tests can read them.
#pragma once
#include <cstdint>
#include <string>

/** Application state: 1 intro, 2 to title, 3 title, 4 in game, 5 game over, 6 victory.
 *  The application and its screens write it; the game's rules never do (the flow reports
 *  a finished game through its hooks, game/flow/flow_hooks.h). */
extern int32_t appState;
/** Set with a change of appState; the new state's screen initialises itself. */
extern uint8_t appScreenEntered;
/** Build version (major, minor, patch, developer build) copied into new games. */
extern int32_t buildVersion[4];
/** Relative difficulty of difficulty levels 1..9 ("data/balance.ini"); 0 unused. */
extern float difficultyFactor[10];
/** Score multiplier of difficulty levels 1..9 ("data/balance.ini"); 0 unused. */
extern float scoreMultiplier[10];

/** Application states (appState). */
constexpr int32_t APPSTATE_INTRO = 1;
constexpr int32_t APPSTATE_TO_TITLE = 2;
constexpr int32_t APPSTATE_TITLE = 3;
constexpr int32_t APPSTATE_INGAME = 4;
constexpr int32_t APPSTATE_GAMEOVER = 5;
constexpr int32_t APPSTATE_VICTORY = 6;

/** Storefront kinds (storefrontKind). */
constexpr int32_t STOREFRONT_NONE = 0;
constexpr int32_t STOREFRONT_VARNET = 1;
constexpr int32_t STOREFRONT_NERRIN = 2;

/** Difficulty levels with balance values (entries 1..9; entry 0 unused). */
constexpr int32_t BALANCE_LEVELS = 9;
/** The balance file. */
constexpr const char* BALANCE_FILE = "data/balance.ini";

/** The version text of the build ("1.17.0 - Nerrin"); made on first use and never
 *  destroyed (safe during static destruction at exit). */
std::string& appVersionText();
/** The version text (the object appVersionText returns). */
extern std::string& gameVersionText;
/** Which storefront build this is (0 none, 1, 2). */
extern int32_t storefrontKind;
/** Tester access, tester mode and developer mode. */
extern uint8_t testerAccess;
extern uint8_t testerMode;
extern uint8_t devMode;
/** Set once audio and the launch settings are done. */
extern uint8_t engineStarted;
/** Factor on every technology's cost. */
extern float researchCostMultiplier;
/** Factor on ship production costs. */
extern float shipsManufacturingCostMultiplier;

/** "config.ini" [controls]: map zoom and scroll speed (percent), wheel direction. */
struct CControlsSettings {
    int32_t zoomspeed = 100;
    int32_t scrollspeed = 100;
    uint8_t invertmousewheel = 0;
};
extern CControlsSettings controlsSettings;

/** Reads "data/balance.ini" [balance]: the nine difficulty factors, the nine score
 *  multipliers, then the two cost multipliers (missing: 0, 0, 1.00, 1.00). */
void balanceLoad();
/** Puts every value above back to its start value (tests). */
void appValuesReset();
