// game_services.h: game-core functions that modules call before their real code
// exists; the stand-ins are in game_standins.cpp and move out when the real code lands.
#pragma once
#include <cstdint>

#include "engine/core/log.h"

// The report adders (reportAddPicture among them) are in the reports module.
#include "game/model/report.h"

// [SECTION] Application shell values the game model reads and writes
// (defined with the rest of the shell's values in game/model/app_values.cpp)

/** Application state: 1 intro, 2 to title, 3 title, 4 in game, 5 game over, 6 victory. */
extern int32_t appState;
/** Set with a change of appState; the new state's screen initialises itself. */
extern uint8_t appScreenEntered;
/** Build version (major, minor, patch, developer build) copied into new games. */
extern int32_t buildVersion[4];
/** Relative difficulty of difficulty levels 1..9 ("data/balance.ini"); 0 unused. */
extern float difficultyFactor[10];
/** Score multiplier of difficulty levels 1..9 ("data/balance.ini"); 0 unused. */
extern float scoreMultiplier[10];

// [SECTION] Victory, score and saves

/** Evaluates the glorious achievements; true when the game is won. */
bool victoryPointsUpdate();
/** victoryPointsUpdate (new game, after a load). */
void victoryCheck();
/** Advances the coronation. */
void coronationAdvance();
/** The score: (10 x centralization + stability) x the score multiplier, halved after a
 *  defeat, multiplied by the victory bonus of the turn; written to the game record. */
void scoreCompute();
/** Saves the game to a file; returns the save status (0 = saved). */
int32_t gameSave(const char* path);

// [SECTION] In-game navigation

/** Clears the map's highlighted planet and closes the views that refer to last turn's
 *  state (audience decision, second-level fleet view, High Command selection, house
 *  member card, minister window, courtier window). */
void ingameCloseTurnViews();
/** In-game screen and in-game window := 0; the screen selections are cleared. */
void ingameResetScreen();

// [SECTION] Interface kit

/** Installs the game's answers into the interface kit's hooks (gui/model/gui_services.h):
 *  owner names and crests, the treasury, Focus and administration points, the Royal
 *  House's money and the persons' summons. Called once at start-up. */
void gameGuiServicesInstall();
