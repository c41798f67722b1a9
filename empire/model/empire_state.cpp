// empire_state.cpp: the program-start state of the planets, economy and rebellion model.
#include "empire/model/empire_services.h"
#include "empire/model/planet_helpers.h"
#include "empire/model/rebellion.h"

/** Empties the planet marker table and puts the rebellion threshold back to its default. */
void empireModelReset()
{
    for (CPlanetMarker& marker : planetMarkers) planetMarkerFree(marker);
    rebellionThreshold = REBELLION_THRESHOLD;
}
