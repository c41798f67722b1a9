// game_screens_standins.cpp: stand-in for the in-game screen until its real code exists.
#include "game/ui/game_screens.h"

#include "game/model/app_values.h"

/** Stand-in: draws nothing; only takes the screen-entered flag. */
void runGame() { appScreenEntered = 0; }

// [SECTION] Interface kit hooks
#include "court/ui/court_screens.h"
#include "game/model/game_services.h"
#include "gui/model/gui_services.h"

/** Stand-in: the star map does not exist yet, so there is nothing to centre. */
void mapCenterOnPlanet(int32_t /*planet*/) {}

/** Installs the model's hooks, then the screens' own. */
void gameScreensGuiServicesInstall()
{
    gameGuiServicesInstall();
    CGuiServices s = guiServices();
    s.mapCenterOnPlanet = mapCenterOnPlanet;
    s.drawHouseCrest = houseDrawCrestPlain;
    guiServicesSet(s);
}
