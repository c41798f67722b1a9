// game_screens.h: the in-game screen the application shell runs in state 4.
// Not built yet: a stand-in (game_screens_standins.cpp).
#pragma once

/** The in-game frame, star map and screens, once per frame. */
void runGame();

#include <cstdint>

/** Centres the star map on the planet. */
void mapCenterOnPlanet(int32_t planet);
/** Installs the game's hooks into the interface kit: the model's (gameGuiServicesInstall)
 *  and the screens' (star map centring, house crests). Called once at start-up. */
void gameScreensGuiServicesInstall();
