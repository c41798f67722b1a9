// starmap_state.cpp: the navigation values the star map shares with the in-game frame.
#include "game/ui/starmap_state.h"

#include "game/model/records.h"

int32_t inGameMapMode = MAPMODE_OVERVIEW;
int32_t inGameSelectedPlanet = 0;
uint8_t mouseOverFreeMap = 1;
uint8_t mouseOverWindow = 0;
uint8_t mouseOverMapModeStrip = 0;
uint8_t devOwnerFocusOn = 0;
int32_t devOwnerFocus = 0;

/** The map mode in force; 0 means the Overview. */
int32_t mapModeCurrent() { return inGameMapMode == 0 ? MAPMODE_OVERVIEW : inGameMapMode; }

/** The developer focus owner when set and valid, else the Empire. */
int32_t mapFocusedOwner()
{
    if (devOwnerFocusOn && devOwnerFocus > 0 && devOwnerFocus < OWNER_SLOTS) return devOwnerFocus;
    return OWNER_EMPIRE;
}

/** Every navigation value to its start. */
void starmapStateReset()
{
    inGameMapMode = MAPMODE_OVERVIEW;
    inGameSelectedPlanet = 0;
    mouseOverFreeMap = 1;
    mouseOverWindow = 0;
    mouseOverMapModeStrip = 0;
    devOwnerFocusOn = 0;
    devOwnerFocus = 0;
}
