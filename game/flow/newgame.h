// newgame.h: building a new game from the set-up choices and the data files
// "data/gamemode.ini", "data/owner.ini" and "data/pop.ini", and the refresh after a load.
//
// newGame checks the set-up first and refuses one it cannot build before anything is
// reset; then it resets the records, builds the opening map, lets every subsystem set
// itself up in a fixed order, plays one end of turn with the new-game flag set (the
// set-up turn, which skips among others the exploration, the research turn, the
// storylines and the audience day, the alien turn and the autosave), makes the first
// turn's loyalty, houses, court and rebels' total again from what that turn left, and
// greets the ruler with a report.
#pragma once

#include <cstdint>
#include <string>

#include "game/model/records.h"

// [SECTION] Set-up values (program settings, not saved)

/** Planets the Empire holds at the start: 1, 50 for an old empire. */
extern int32_t pregamePlanets;
/** Systems explored for free at the start. */
extern int32_t setupFreeExploration;
/** Starting technology level and research points. */
extern int32_t researchlevel;
extern int32_t researchpoints;
/** Tester game mode ("testermode" of the game mode). */
extern int32_t testerGameMode;
/** Turn from which the Annihilators may appear. */
extern int32_t annihilatorsStartTurn;
/** Verbose set-up log (the "[newgame]" notices). */
extern bool newgameVerbose;
/** config.ini [gameplay] CreateWithDefaultSeed was set for the last new game. */
extern bool newgameUsedDefaultSeed;

/** The developer switches the new game reads are the menus' (devSwitchOn,
 *  menus_services.h); the reform-speed factor it sets is the court's (reformSpeedFactor). */

/** Data files of the new game (relative to the game folder; the owner file,
 *  NEWGAME_OWNER_FILE, is declared with the records). */
extern const char* NEWGAME_GAMEMODE_FILE;
extern const char* NEWGAME_POP_FILE;

// [SECTION] Owner descriptions

/** Lore texts of an owner description read from the owner file (texts 0..4). */
constexpr int32_t NEWGAME_OWNER_DESCRIPTION_KEYS = 5;
/** One owner's description: five lore texts, the homeworld name, the named-homeworld
 *  flag and the homeworld planet type (0 = untyped). Shown by the aliens screen. */
struct COwnerDescription {
    std::string texts[6];  ///< 0 description, 1 biology, 2 society, 3 history, 4 technology, 5 homeworld
    uint8_t namedHomeworld = 0;
    int32_t homeworldType = 0;
};
extern COwnerDescription ownerDescriptions[OWNER_SLOTS];

// [SECTION] Operations

/** Builds a new game; refused (logged, nothing reset, false) when the set-up cannot be
 *  built. True when the new game stands. */
bool newGame();
/** Reads the game mode, sizes the galaxy, resets and loads the owners and the races. */
void newgameLoadSetup();
/** Reads the owner sections of the file; without loadAll a section of type 0 is skipped. */
void newgameLoadOwners(const char* file, bool loadAll);
/** Re-reads the owner descriptions (also after a load). */
void ownerReloadDescriptions();
/** Clears the screen selections and recomputes the rebellion threshold. */
void newgameResetCounters();
/** The research reset that a load runs before reading the saved blocks. */
void gameLoadResetResearch();
/** Rebuilds the derived state a save file does not hold. */
void gameLoadRefreshDefinitions();
/** The planet count a galaxy size gives (galaxySize x 150 + 250), before trimming. */
int32_t newgamePlanetCountFor(int32_t size);
/** Puts the set-up values and switches back to their program-start state (tests). */
void newgameResetSettings();
