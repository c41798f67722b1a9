// late_game_screens_test.cpp: a long game on the largest galaxy, played on headless by the
// autoplay driver, with every in-game screen drawn under the layout guard at a few turns of
// it (the sweep of screen_sweep_support.h): every tab and sub-tab of the in-game screens,
// the planet screens of the capital and of the imperial planets with the most fleets
// operating in their sector, every race of the aliens screen, the day's audiences and the
// council, and every report of the turn in the reports reader. A late game holds what the
// fixtures' new games don't (seven generations of produced designs, many report categories,
// long reports, houses with thousands of shares, crowded sectors), so these states stay
// covered.
//
// Each turn of the list is a test of its own (ctest runs them side by side); each plays the
// same seeded game from its start to that turn. The drawing happens at the start of the
// turn, before the player's decisions, and changes nothing of the game: the save and the
// dice after it are those before it (the flags of what the player has seen, which viewing
// sets as in play, put back first), so the game goes on as it would have undrawn.
#include "tests/screens/screen_sweep_support.h"
#include "tests/support/autoplay/autoplay.h"

#include <string>

namespace {

/** The game: the largest galaxy, seeded, played by a seeded policy. */
constexpr uint32_t LATE_GAME_SEED = 77u;
constexpr uint32_t LATE_GAME_POLICY = 11u;

class LateGameScreensTest : public CScreenSweepTest, public ::testing::WithParamInterface<int32_t> {};

}  // namespace

TEST_P(LateGameScreensTest, EveryScreenTabRaceAudienceAndReportStaysInItsPanel)
{
    const int32_t turn = GetParam();
    CAutoplaySetup setup;
    setup.seed = LATE_GAME_SEED;
    setup.galaxySize = GALAXY_SIZE_MAX;
    setup.empireAge = EMPIREAGE_OLD;
    CAutoplay autoplay(LATE_GAME_POLICY);
    ASSERT_TRUE(autoplay.newGame(setup));
    while (game.turn < turn) autoplay.playTurn();
    ASSERT_EQ(game.turn, turn);
    sweepUnchanged(autoplay);
}

// The first turn, then audience days (every twelfth turn from the third: the turns with the
// most report categories, and the day's audiences to answer): a council day by which the
// seventh generation of produced designs has come, a council day of a crowded middle game
// (four fleets in a sector, thirteen report categories, the longest admiral's report), a
// dozen categories in a rebellion, and a late day with the newest ship models.
INSTANTIATE_TEST_SUITE_P(Turns, LateGameScreensTest, ::testing::Values(1, 39, 135, 171, 291),
                         [](const ::testing::TestParamInfo<int32_t>& turn) {
                             return "Turn" + std::to_string(turn.param);
                         });
