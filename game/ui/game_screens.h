// game_screens.h: the in-game screen the application shell runs in state 4 (runGame,
// game/ui/ingame.cpp) and the game-core screens it runs (the Empire and Tasks windows:
// empire_window.cpp, tasks_window.cpp).
#pragma once

/** The in-game frame, star map and screens, once per frame. */
void runGame();

#include <cstdint>

/** Centres the star map on the planet. */
void mapCenterOnPlanet(int32_t planet);

/** The Empire window (in-game screen 11), once per frame. */
void empireWindow();
/** The Tasks window (in-game screen 18), once per frame. */
void tasksWindow();
