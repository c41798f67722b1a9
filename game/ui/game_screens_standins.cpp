// game_screens_standins.cpp: stand-in for the in-game screen until its real code exists.
#include "game/ui/game_screens.h"

#include "game/model/app_values.h"

/** Stand-in: the Empire window is not built yet; draws nothing. */
void empireWindow() {}
/** Stand-in: the Tasks window is not built yet; draws nothing. */
void tasksWindow() {}
/** Stand-in: the status items left of the top bar's centre are not built yet. */
void topBarEmpireStatus(int32_t /*x*/, int32_t /*y*/) {}
/** Stand-in: the status items right of the top bar's centre are not built yet. */
void topBarRulerResources(int32_t /*x*/, int32_t /*y*/) {}
