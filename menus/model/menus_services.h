// menus_services.h: what the rest of the game calls of the menus, options, help and
// tools. Functions not built yet are stand-ins (menus_standins.cpp).
#pragma once
#include <cstdint>

/** Builds a high-score entry from the finished game and saves the list. */
void highScoreAdd();
/** Unlocks a storefront achievement once per run. */
void achievementUnlock(int32_t id);
/** Restores the developer's saved view (new game, after a load). */
void devRestoreViewState();
/** Applies the developer cheat switches at the end of a new game. */
void devNewGameApplyCheats();
/** The autosave interval in turns (5; 0 switches autosave off), set by the options. */
extern int32_t autosaveInterval;

// [SECTION] Start-up and shutdown (called by the application shell)

/** Reads "data/dev.dat" (the developer block) at start-up. */
void devLoadData();
/** Writes "data/dev.dat" at shutdown. */
void devSaveData();
/** Reads "config.ini" [gameplay] and the in-game options block at start-up. */
void optionsLoadGameplay();
/** Writes "options.cfg" at shutdown. */
void optionsSave();
/** Starts the storefront achievements layer and its sign-in. */
void achievementsInit();
/** Stops the storefront achievements layer. */
void achievementsShutdown();
/** Defines the dynasty perks at start-up. */
void dynastyPerksInit();

// [SECTION] Options and developer switches the star map reads

/** The option "Screen edge panning" (on by default). */
bool optionScreenEdgePanning();
/** Developer switch: reveal everything. */
bool devRevealSwitch();
/** The tester switch "Draw mouse marker (mouse problems)". */
bool devMouseMarker();
