// screens_reset_support.h: the in-game screens' own view states (selections, pages, open
// panels) back to their start, so that a fixture's views begin as a new player's do; and the
// fixture that draws the in-game screens at the game's own window size with them reset.
#pragma once
#include "game/app/app.h"
#include "tests/screens/ingame_test_support.h"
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

/** In-game screens drawn at the game's own window size (the smallest the window takes, the
 *  review shots' size), under the layout guard with the in-game frame's outline, every
 *  screen's view state reset before and after. */
class CGameSizeScreensTest : public CIngameTest {
protected:
    void SetUp() override
    {
        CIngameTest::SetUp();
        ASSERT_TRUE(glFixtureOpenWindow(APP_SAFE_MODE_WIDTH, APP_SAFE_MODE_HEIGHT));
        layoutGuardExpectBaseEffect(TEXT_EFFECT_OUTLINE);  // the in-game frame outlines its windows' texts
        screensReset();
    }
    void TearDown() override
    {
        screensReset();
        inGameWindowId = 0;
        glFixtureOpenWindow();
        CIngameTest::TearDown();
    }
    /** The screens' own states (selections, pages) back to their start. */
    static void screensReset() { screensViewStatesReset(); }
};
