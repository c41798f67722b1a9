// scenario_dev.cpp: the scenario's developer views drawn into the developer panel.
#include "court/model/scenario.h"
#include "court/ui/court_screens.h"
#include "engine/gfx/text.h"

/** Prints the events scheduled to trigger at audience numbers 1..140, one line each. */
void scenarioDevPrintSchedule() { tPrint(scenarioDevScheduleText().c_str()); }
