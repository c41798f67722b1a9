// app_services.h: what the application installs at start-up so that the layers below
// it can reach the game without including it: the interface kit's hooks (owner names
// and crests, the treasury and points, summons, map centring, house crests) and the
// flow's hooks that change the application state (a finished game, a loaded game).
#pragma once
#include <cstdint>

/** Installs the kit's hooks and the flow's application hooks. Called once by appMain
 *  before anything can load or play a game. */
void appInstallServices();
/** The flow's game-ended hook: defeat shows the game-over screen, victory the victory
 *  screen (each with appScreenEntered set). */
void appGameEnded(int32_t outcome);
/** The flow's game-entered hook: the in-game state, with appScreenEntered set. */
void appGameEntered();
