// soak_test.cpp: 300 turns on the largest galaxy with every invariant checked after
// every turn (ids in range, counts consistent, no NaN, no negative populations, the
// court's persons, seats, ministers and houses).
#include <gtest/gtest.h>

#include "tests/model/court_test_support.h"

namespace {

class SoakTest : public TurnTest {};

TEST_F(SoakTest, ThreeHundredTurnsOnTheLargestGalaxy)
{
    newGameWith(4242u, GALAXY_SIZE_MAX, 1, EMPIREAGE_OLD);
    ASSERT_EQ(turnCheckInvariants(), "");
    ASSERT_EQ(courtCheckInvariants(), "");
    devNoDefeat = true;  // the stand-in economy cannot keep the empire stable for 300 turns
    const int32_t start = game.turn;
    for (int n = 1; n <= 300; ++n) {
        endTurn();
        ASSERT_EQ(game.turn, start + n);
        const std::string broken = turnCheckInvariants();
        ASSERT_EQ(broken, "") << "turn " << game.turn;
        const std::string court = courtCheckInvariants();
        ASSERT_EQ(court, "") << "turn " << game.turn;
        const std::string counts = turnCheckOwnerCounts();
        ASSERT_EQ(counts, "") << "turn " << game.turn;
        ASSERT_LE(reportPage.count, 511);
    }
    // Exploration went on: with 1000 planet slots, three systems a turn.
    EXPECT_GT(game.exploredSystems, 300);
}

}  // namespace
