// military_screens_standins.cpp: stand-ins for the aliens screen and the developer's
// plan viewer until their real code exists.
#include "military/ui/military_screens.h"

#include "engine/gfx/text.h"

int32_t aliensSelectedRace = 0;

/** Stand-in: draws nothing. */
void runAliens() {}
/** Stand-in: no alien plans yet; says so. */
void aiPlanViewer() { tPrint("No AI plans yet.\n"); }
