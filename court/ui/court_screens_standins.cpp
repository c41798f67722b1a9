// court_screens_standins.cpp: stand-ins for court drawing calls until their real code exists.
#include "court/ui/court_screens.h"

// [SECTION] Noble houses window and house tooltips
#include "court/model/court_services.h"
#include "gui/model/richtext.h"

/** Stand-in: the noble houses window is not built yet; draws nothing. */
void noblesTabScreen() {}

/** Stand-in: no scenario events yet; draws nothing. */
void scenarioDevPanel() {}
