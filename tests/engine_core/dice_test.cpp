// dice_test.cpp: the game's common dice.
#include "engine/core/dice.h"

#include <gtest/gtest.h>

TEST(Dice, RangeRulesAndRepeatability)
{
    randomSetSeed(5);
    const uint32_t before = randomGetState();
    EXPECT_EQ(randomRange(7, 3), 7);  // min > max: no draw
    EXPECT_EQ(randomGetState(), before);
    // Equal bounds still advance the state, unlike reversed ones, so later rolls of a seeded
    // sequence depend on this call.
    EXPECT_EQ(randomRange(5, 5), 5);  // one draw, fixed result
    EXPECT_NE(randomGetState(), before);

    randomSetSeed(1234);
    int32_t first[50];
    for (int32_t& v : first) v = randomRange(1, 6);
    randomSetSeed(1234);
    for (int32_t v : first) EXPECT_EQ(randomRange(1, 6), v);
}

TEST(Dice, FifteenBitRangeAndWideSpans)
{
    randomSetSeed(99);
    for (int i = 0; i < 10000; i++) {
        const int32_t r = randomRand();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, RANDOM_MAX);
        // The span, 2^32 - 1, does not fit in int32_t. The result stays within RANDOM_MAX of the
        // minimum, so such a wide range is reached only at its low end.
        const int32_t w = randomRange(INT32_MIN, INT32_MAX);  // no overflow in the span
        ASSERT_LE(w, INT32_MIN + RANDOM_MAX);
        const int32_t n = randomRange(-3, 3);
        ASSERT_GE(n, -3);
        ASSERT_LE(n, 3);
    }
}
