// screens_reset_support.h: the in-game screens' own view states (selections, pages, open
// panels) back to their start, so that a fixture's views begin as a new player's do.
#pragma once
#include "court/ui/audience_screen.h"
#include "court/ui/court_screens.h"
#include "court/ui/politics_screens.h"
#include "empire/ui/empire_screens.h"
#include "empire/ui/planet_screen_parts.h"
#include "game/ui/empire_window.h"
#include "menus/ui/help_screen.h"
#include "military/ui/aliens_screen.h"
#include "military/ui/battle_sim_screen.h"
#include "military/ui/fleets_tab.h"
#include "military/ui/high_command_tab.h"
#include "military/ui/ships_tab.h"
#include "military/ui/squadrons_tab.h"

inline void screensViewStatesReset()
{
    planetScreenReset();
    planetListReset();
    politicsScreensReset();
    empireWindowReset();
    audienceScreenReset();
    audienceDecisionSetSelection(0);
    highCommandTabReset();
    fleetsTabReset();
    shipsTabReset();
    squadronsTabReset();
    battleSimScreenReset();
    aliensScreenReset();
    helpResetAll();
    researchSelection = 0;
}
