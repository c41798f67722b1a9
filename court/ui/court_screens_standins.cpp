// court_screens_standins.cpp: stand-ins for court drawing calls until their real code exists.
#include "court/ui/court_screens.h"

// [SECTION] Noble houses window and house tooltips
#include "court/model/court_services.h"
#include "game/model/records.h"
#include "game/ui/ingame.h"
#include "gui/gui_host.h"
#include "gui/model/richtext.h"
#include "engine/gfx/text.h"

/** Stand-in: the noble houses window is not built yet; it draws nothing, but its council
 *  tab counts as seen, so the End Turn button leads there once, not for ever. */
void noblesTabScreen()
{
    if (inGameSubTab == INGAME_SUBTAB_NOBLES_COUNCIL) game.councilScreenPending = 0;
}

/** Stand-in: no scenario events yet; draws nothing. */
void scenarioDevPanel() {}

