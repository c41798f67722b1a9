// shuffle_test.cpp: the shuffle source: the unbiased draw, the uniform Fisher-Yates
// shuffle from the front, twisters that never touch the game's dice, the random device
// (not repeatable) and the test hook (repeatable with the dice state), which every test
// program sets at its start.
#include "engine/core/shuffle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <utility>

#include "engine/core/dice.h"
#include "tests/support/start/shuffle_seed.h"

TEST(Shuffle, EveryTestProgramStartsWithTheTestSeed) { EXPECT_TRUE(shuffleSeededForTests()); }

TEST(Shuffle, BelowStaysInRangeAndSmallBoundsDoNotDraw)
{
    std::mt19937 twister(7u);
    const std::mt19937 untouched = twister;
    EXPECT_EQ(shuffleBelow(twister, 0), 0u);
    EXPECT_EQ(shuffleBelow(twister, 1), 0u);
    EXPECT_TRUE(twister == untouched);
    // 2^31 + 1 rejects almost half of the draws: still in range.
    for (uint32_t bound : {2u, 3u, 32u, 399u, 0x80000001u, UINT32_MAX}) {
        for (int n = 0; n < 2000; ++n) ASSERT_LT(shuffleBelow(twister, bound), bound) << bound;
    }
}

TEST(Shuffle, FisherYatesFromTheFront)
{
    // For each position i from 1 on: j uniform in 0..i, then i and j exchanged.
    std::mt19937 twister(2024u);
    std::mt19937 replay = twister;
    int32_t values[6] = {10, 11, 12, 13, 14, 15};
    int32_t expected[6] = {10, 11, 12, 13, 14, 15};
    shuffleValues(twister, values, 6);
    for (uint32_t i = 1; i < 6; ++i) std::swap(expected[i], expected[shuffleBelow(replay, i + 1)]);
    EXPECT_TRUE(std::equal(values, values + 6, expected));
    EXPECT_TRUE(twister == replay);
    // Nothing or one value: no draw.
    const std::mt19937 before = twister;
    shuffleValues(twister, values, 1);
    shuffleValues(twister, values, 0);
    shuffleValues(twister, nullptr, 6);
    EXPECT_TRUE(twister == before);
    EXPECT_TRUE(std::equal(values, values + 6, expected));
}

TEST(Shuffle, EveryOrderEquallyLikely)
{
    // 60,000 shuffles of three values: each of the six orders near 10,000 (about 100 is
    // one standard deviation).
    std::mt19937 twister(99u);
    std::map<std::array<int32_t, 3>, int32_t> seen;
    for (int n = 0; n < 60000; ++n) {
        std::array<int32_t, 3> v = {1, 2, 3};
        shuffleValues(twister, v.data(), v.size());
        ++seen[v];
    }
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen) {
        EXPECT_GT(count, 9500);
        EXPECT_LT(count, 10500);
    }
}

TEST(Shuffle, TwistersNeverDrawFromTheGameDice)
{
    randomSetSeed(123u);
    (void)shuffleTwister();
    EXPECT_EQ(randomGetState(), 123u);
    {
        const CShuffleDeviceScope device;
        (void)shuffleTwister();
        EXPECT_EQ(randomGetState(), 123u);
    }
}

TEST(Shuffle, TheDeviceDoesNotRepeatTheTestSeedDoes)
{
    {
        const CShuffleDeviceScope device;
        EXPECT_FALSE(shuffleSeededForTests());
        // Two twisters from the device: the same 32-bit seed, and so the same first 64
        // bits, once in 2^32.
        randomSetSeed(5u);
        std::mt19937 a = shuffleTwister();
        std::mt19937 b = shuffleTwister();
        EXPECT_FALSE(a() == b() && a() == b());
    }
    EXPECT_TRUE(shuffleSeededForTests());
    // With the test seed: the same dice state, the same twister; another state or another
    // test seed, another twister.
    randomSetSeed(5u);
    std::mt19937 a = shuffleTwister();
    std::mt19937 b = shuffleTwister();
    EXPECT_TRUE(a == b);
    randomSetSeed(6u);
    EXPECT_FALSE(shuffleTwister() == a);
    randomSetSeed(5u);
    shuffleSeedForTests(TEST_SHUFFLE_SEED + 1);
    EXPECT_FALSE(shuffleTwister() == a);
    shuffleSeedForTests(TEST_SHUFFLE_SEED);
    EXPECT_TRUE(shuffleTwister() == a);
}
