// game_screens.h: the in-game screen the application shell runs in state 4 (runGame,
// game/ui/ingame.cpp) and the game-core screens it runs; those not built yet are
// stand-ins (game_screens_standins.cpp).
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
/** The top bar's status items left of the centre, right-aligned to x. */
void topBarEmpireStatus(int32_t x, int32_t y);
/** The top bar's status items right of the centre, from x rightwards. */
void topBarRulerResources(int32_t x, int32_t y);
