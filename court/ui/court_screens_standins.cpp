// court_screens_standins.cpp: stand-ins for court drawing calls until their real code exists.
#include "court/ui/court_screens.h"

// [SECTION] Scenario events
/** Stand-in: no scenario events yet; draws nothing. */
void scenarioDevPanel() {}

