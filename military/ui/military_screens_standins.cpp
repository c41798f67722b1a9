// military_screens_standins.cpp: stand-in for the aliens screen until its real code
// exists.
#include "military/ui/military_screens.h"

int32_t aliensSelectedRace = 0;

/** Stand-in: draws nothing. */
void runAliens() {}
