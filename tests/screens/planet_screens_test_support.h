// planet_screens_test_support.h: what the planet screens' tests and screenshots share:
// the wider window the standard planet window needs, the planet screen's and the list of
// planets' own state reset with no audience or council screen waiting, and the first
// planet that passes a test.
#pragma once
#include <functional>

#include "empire/model/planet_helpers.h"
#include "empire/ui/empire_screens.h"
#include "tests/screens/ingame_test_support.h"

/** Prepares real frames of the planet screens on the new game: the window 1600 x 900, the
 *  planet screen and the list of planets reset, no audience or council screen pending;
 *  false when the window could not be opened. */
inline bool planetScreensPrepare()
{
    if (!glFixtureOpenWindow(1600, 900)) return false;  // the standard window is 1270 wide
    planetScreenReset();
    planetListReset();
    game.audienceNotViewed = 0;
    game.councilScreenPending = 0;
    return true;
}

/** The first planet 1..the last planet passing the test (0 when none). */
inline int32_t planetScreensFirst(const std::function<bool(const CPlanet&)>& test)
{
    for (int32_t i = 1; i <= lastPlanet; ++i)
        if (test(planets[i])) return i;
    return 0;
}
