// military_screens.h: the military and aliens screens the in-game frame runs, and the
// military pages of the report reader. Not built yet: stand-ins
// (military_screens_standins.cpp).
#pragma once
#include <cstdint>

/** The military screen (in-game screen 16), once per frame. */
void militaryScreen();
/** The aliens screen (in-game screen 17), once per frame. */
void runAliens();
/** The aliens screen's selected race (0 none); the top bar reads and clears it. */
extern int32_t aliensSelectedRace;
/** The war report page of a war report's value, at the text cursor. */
void militaryWarReport(int32_t value);
/** The forces of a space or ground battle at the planet, at the text cursor. */
void militaryReportPlanetForces(int32_t planet);
