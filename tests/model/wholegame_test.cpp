// wholegame_test.cpp: the whole game played by the autoplay driver: the same set-up, seed
// and policy give the same save bytes across two runs and across a save and load every 25
// turns (the loaded game goes on exactly as the unsaved one); and the soak on the largest
// galaxy with every faction, the check of the whole game state that every load runs
// (game/flow/state_check.h) after the player's decisions and after the end of every turn,
// the save checks every 50 turns, the special factions and the races fielding attacking
// forces, space battles fought and planets changing hands, and the heap not growing with
// the turn number beyond what the records and reports hold.
//
// Bounded for CI; tools/soak.sh plays them in full (VK_DETERMINISM_TURNS=500,
// VK_SOAK_TURNS=1000).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/model/save_test_support.h"
#include "tests/model/turn_test_support.h"
#include "tests/support/autoplay/autoplay.h"
#include "tests/support/autoplay/war_watch.h"

namespace {

/** Turns from the environment, or the default. */
int32_t wholeGameTurns(const char* name, int32_t def)
{
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return def;
    const int32_t n = std::atoi(value);
    return n > 0 ? n : def;
}

/** Where two saves first differ: the offset and the block it lies in. */
std::string wholeGameFirstDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
{
    size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
    std::string block = "header";
    for (const CSaveTestBlock& k : saveTestLayout(a))
        if (at >= k.start && at < k.end) block = k.name;
    return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size()) + ", first difference at " +
           std::to_string(at) + " in block " + block;
}

class WholeGameTest : public TurnTest {
protected:
    /** Plays the game; with saveLoadEvery above 0 the game is saved and loaded into a
     *  clean state that often. Returns the comparable save at the end; the policy's
     *  decisions and the game's wars go to stats and war when given. */
    std::vector<uint8_t> play(const CAutoplaySetup& setup, uint32_t policy, int32_t turns, int32_t saveLoadEvery,
                              CAutoplayStats* stats = nullptr, CWarWatch* war = nullptr)
    {
        logResetRun();
        CAutoplay driver(policy);
        EXPECT_TRUE(driver.newGame(setup));
        CWarWatch watch;
        watch.begin();
        for (int32_t n = 1; n <= turns; ++n) {
            driver.playTurn();
            watch.observe();
            if (saveLoadEvery > 0 && n % saveLoadEvery == 0) {
                const std::vector<uint8_t> bytes = driver.save();
                EXPECT_TRUE(driver.load(bytes)) << "turn " << game.turn;
            }
        }
        if (stats != nullptr) *stats = driver.stats();
        if (war != nullptr) *war = watch;
        return autoplayComparableSave(driver.save());
    }
};

TEST_F(WholeGameTest, SameSetUpSeedAndPolicyGiveTheSameSaveAcrossRunsAndLoads)
{
    const int32_t turns = wholeGameTurns("VK_DETERMINISM_TURNS", 100);
    CAutoplaySetup setup;
    setup.seed = 2026u;
    setup.galaxySize = wholeGameTurns("VK_DETERMINISM_GALAXY", 1);
    setup.empireAge = EMPIREAGE_OLD;
    CAutoplayStats stats;
    CWarWatch war;
    const std::vector<uint8_t> first = play(setup, 99u, turns, 0, &stats, &war);
    ASSERT_GT(first.size(), sizeof(CSaveHeader));
    // The game it plays is a real one: the special factions and the races fight.
    EXPECT_EQ(war.fightBroken(), "");
    // The policy took decisions of every kind the game offered it.
    EXPECT_GT(stats.audienceChoices, 0);
    EXPECT_GT(stats.techsQueued, 0);
    EXPECT_GT(stats.militaryOrders, 0);
    EXPECT_GT(stats.speeches + stats.favours + stats.gatheringRequests, 0);
    EXPECT_GT(stats.taxChanges + stats.budgetChanges, 0);

    CWarWatch loadedWar;
    const std::vector<uint8_t> loaded = play(setup, 99u, turns, 25, nullptr, &loadedWar);
    EXPECT_TRUE(first == loaded) << "saved and loaded every 25 turns: " << wholeGameFirstDifference(first, loaded);
    EXPECT_EQ(loadedWar.summary(), war.summary());
    const std::vector<uint8_t> again = play(setup, 99u, turns, 0);
    EXPECT_TRUE(first == again) << "a second run: " << wholeGameFirstDifference(first, again);
    // Another policy plays another game.
    EXPECT_FALSE(first == play(setup, 100u, turns, 0));
}

TEST_F(WholeGameTest, SoakOnTheLargestGalaxyKeepsEveryInvariant)
{
    const int32_t turns = wholeGameTurns("VK_SOAK_TURNS", 200);
    CAutoplaySetup setup;
    setup.seed = 4243u;
    setup.galaxySize = GALAXY_SIZE_MAX;
    setup.empireAge = EMPIREAGE_OLD;
    CAutoplay driver(7u);
    driver.checkDecisions(true);
    ASSERT_TRUE(driver.newGame(setup));
    ASSERT_EQ(autoplayInvariantBroken(), "");
    const int32_t start = game.turn;
    const int32_t settled = turns / 4;  // the heap is measured from here on
    size_t heapSettled = 0;
    size_t recordsSettled = 0;
    CWarWatch war;
    war.begin();
    for (int32_t n = 1; n <= turns; ++n) {
        driver.playTurn();
        war.observe();
        ASSERT_EQ(game.turn, start + n);
        const std::string broken = autoplayInvariantBroken();
        ASSERT_EQ(broken, "") << "turn " << game.turn;
        ASSERT_EQ(driver.decisionsBroken(), "") << "after the player's decisions";
        // Every block's own checks (ids, counts, values no game holds) on the live game:
        // what it saves it loads, and goes on from.
        if (n % 50 == 0 || n == turns) {
            ASSERT_TRUE(driver.load(driver.save())) << "turn " << game.turn;
            ASSERT_EQ(autoplayInvariantBroken(), "") << "loaded at turn " << game.turn;
        }
        if (n == settled) {
            logResetRun();  // the log's messages are kept in memory: not the game's
            heapSettled = autoplayHeapBytes();
            recordsSettled = autoplayRecordBytes();
        }
    }
    logResetRun();
    const size_t heapEnd = autoplayHeapBytes();
    const size_t recordsEnd = autoplayRecordBytes();
    const size_t recordsGrowth = recordsEnd > recordsSettled ? recordsEnd - recordsSettled : 0;
    constexpr size_t SLACK = 8u << 20;  // allocator pages and caches that come and go
    EXPECT_LE(heapEnd, heapSettled + recordsGrowth + SLACK)
        << "heap " << heapSettled << " at turn " << start + settled << ", " << heapEnd
        << " at the end; records grew by " << recordsGrowth;
    // The special factions, the races, the battles and the conquests of a real game.
    EXPECT_EQ(war.fightBroken(), "");
    std::printf("[ war      ] %s\n", war.summary().c_str());
    const CAutoplayStats& stats = driver.stats();
    EXPECT_EQ(stats.turns, turns);
    EXPECT_GT(stats.audienceChoices, 0);
    EXPECT_GT(stats.diplomacyActions, 0);
    EXPECT_GT(stats.planetOrders, 0);
    EXPECT_GT(game.exploredSystems, 100);
}

}  // namespace
