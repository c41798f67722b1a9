// wholegame_saveload_test.cpp: a game saved and loaded after any turn plays on as the game
// that was not saved. Several real-balance games of the autoplay driver (galaxy sizes 1 to
// 5, game modes 1 to 4, difficulties 1 to 9, both empire ages, some with extra rules) are
// saved, loaded into a state reset as at a program start and saved again right after the
// new game and after every turn: the two saves must be the same bytes (whatever a load
// rebuilds, the running game already holds), and the game goes on from the loaded state.
// Turn by turn it must stay the game played without a save (the same save bytes).
//
// CI plays every game SAVELOAD_TURNS_DEFAULT turns; tools/soak.sh plays them long
// (VK_SAVELOAD_TURNS, 1,000 by default), long enough for laws, reforms and rebellions.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "court/model/court_services.h"
#include "court/model/reforms.h"
#include "tests/model/save_test_support.h"
#include "tests/support/autoplay/autoplay.h"

namespace {

/** Turns every game plays in CI. */
constexpr int32_t SAVELOAD_TURNS_DEFAULT = 30;

/** One game of the table. */
struct CSaveLoadGame {
    const char* name;
    uint32_t seed;
    int32_t galaxySize, gameMode, difficulty, empireAge;
    uint32_t policy;
    std::vector<int32_t> extraRules;
};

const CSaveLoadGame SAVELOAD_GAMES[] = {
    {"Size5Mode4Difficulty9", 1212u, 5, 4, 9, EMPIREAGE_OLD, 99u, {}},
    {"Size1Mode1Difficulty1", 2026u, 1, 1, 1, EMPIREAGE_YOUNG, 7u, {}},
    {"Size2Mode2Difficulty3", 77u, 2, 2, 3, EMPIREAGE_OLD, 11u, {}},
    {"Size3Mode3Difficulty5", 303u, 3, 3, 5, EMPIREAGE_YOUNG, 13u, {}},
    {"Size4Mode4Difficulty7", 4242u, 4, 4, 7, EMPIREAGE_OLD, 21u, {}},
    {"Size4Mode2ComplexLawsVisibleTechnologies",
     303u,
     4,
     2,
     7,
     EMPIREAGE_YOUNG,
     17u,
     {EXTRARULE_COMPLEX_LAWS, EXTRARULE_VISIBLE_TECHNOLOGIES}},
    {"Size1Mode4BigBellyMineralsIntense",
     404u,
     1,
     4,
     3,
     EMPIREAGE_OLD,
     18u,
     {EXTRARULE_BIG_BELLY, EXTRARULE_MINERALS_INTENSE}},
    {"Size3Mode3Difficulty8RebelsEverywhere",
     505u,
     3,
     3,
     8,
     EMPIREAGE_YOUNG,
     19u,
     {EXTRARULE_TINY_BELLY, EXTRARULE_REBELS_EVERYWHERE}},
    {"Size5Mode1Difficulty1BrinkOfRebellion",
     606u,
     5,
     1,
     1,
     EMPIREAGE_OLD,
     20u,
     {EXTRARULE_BRINK_OF_REBELLION, EXTRARULE_VISIBLE_TECHNOLOGIES, EXTRARULE_MINERALS_INTENSE}},
};

/** The number of turns: VK_SAVELOAD_TURNS, else the CI default. */
int32_t saveLoadTurns()
{
    const char* env = std::getenv("VK_SAVELOAD_TURNS");
    const int32_t n = env != nullptr ? std::atoi(env) : 0;
    return n > 0 ? n : SAVELOAD_TURNS_DEFAULT;
}

/** A hash of a save without its stamp. */
uint64_t saveLoadHash(const std::vector<uint8_t>& bytes)
{
    const std::vector<uint8_t> comparable = autoplayComparableSave(bytes);
    return saveTestHash(14695981039346656037ull, comparable.data(), comparable.size());
}

class WholeGameSaveLoadTest : public TurnTest, public ::testing::WithParamInterface<size_t> {
protected:
    static CAutoplaySetup setupOf(const CSaveLoadGame& g)
    {
        CAutoplaySetup setup;
        setup.seed = g.seed;
        setup.galaxySize = g.galaxySize;
        setup.gameMode = g.gameMode;
        setup.difficulty = g.difficulty;
        setup.empireAge = g.empireAge;
        setup.extraRules = g.extraRules;
        return setup;
    }
};

TEST_P(WholeGameSaveLoadTest, SavedLoadedAndSavedAgainAfterEveryTurnIsTheSameGame)
{
    const CSaveLoadGame& g = SAVELOAD_GAMES[GetParam()];
    const CAutoplaySetup setup = setupOf(g);
    const int32_t turns = saveLoadTurns();

    // The game played without a save: its save after the new game and after every turn.
    std::vector<uint64_t> unsaved;
    {
        CAutoplay driver(g.policy);
        ASSERT_TRUE(driver.newGame(setup));
        unsaved.push_back(saveLoadHash(driver.save()));
        for (int32_t n = 1; n <= turns; ++n) {
            driver.playTurn();
            unsaved.push_back(saveLoadHash(driver.save()));
        }
    }

    CAutoplay driver(g.policy);
    ASSERT_TRUE(driver.newGame(setup));
    int32_t reformsDone = 0;
    for (int32_t n = 0; n <= turns; ++n) {
        if (n > 0) driver.playTurn();
        const std::vector<uint8_t> saved = driver.save();
        ASSERT_FALSE(saved.empty());
        ASSERT_TRUE(driver.load(saved)) << "turn " << game.turn;
        const std::vector<uint8_t> again = driver.save();
        ASSERT_EQ(saveTestDifferences(autoplayComparableSave(saved), autoplayComparableSave(again)), "")
            << "saved, loaded and saved again at turn " << game.turn;
        ASSERT_EQ(saveLoadHash(again), unsaved[static_cast<size_t>(n)])
            << "turn " << game.turn << ": the game saved and loaded every turn is no longer the game played without";
        int32_t implemented = 0;
        for (size_t r = REFORM_FIRST; r < reforms.size(); ++r) implemented += reforms[r].implemented != 0;
        reformsDone = implemented;
    }
    const CAutoplayStats& stats = driver.stats();
    std::printf("[ saveload ] %s: %d turns, laws passed %d, reforms implemented %d, rebellions crushed %d\n", g.name,
                turns, stats.lawsPassed, reformsDone, game.rebellionsCrushed);
}

/** A game's test name. */
std::string saveLoadGameName(const ::testing::TestParamInfo<size_t>& row) { return SAVELOAD_GAMES[row.param].name; }

INSTANTIATE_TEST_SUITE_P(Games, WholeGameSaveLoadTest,
                         ::testing::Range<size_t>(0, sizeof(SAVELOAD_GAMES) / sizeof(SAVELOAD_GAMES[0])),
                         saveLoadGameName);

}  // namespace
