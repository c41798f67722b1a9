// military_screens_standins.cpp: stand-ins for the military and aliens screens until
// their real code exists. Each draws nothing.
#include "military/ui/military_screens.h"

int32_t aliensSelectedRace = 0;

/** Stand-in: draws nothing. */
void militaryScreen() {}
/** Stand-in: draws nothing. */
void runAliens() {}
/** Stand-in: draws nothing. */
void militaryWarReport(int32_t /*value*/) {}
/** Stand-in: draws nothing. */
void militaryReportPlanetForces(int32_t /*planet*/) {}
