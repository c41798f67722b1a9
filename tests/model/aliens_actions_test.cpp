// aliens_actions_test.cpp: the aliens screen's actions with their prices: the ambassador
// invitation (its seasonal price, minor races, race kind 20, pending), declaring war for
// administrative points on both records of the pair, cancelling a truce, the embassy
// subsidy, and the developer's treaty, tribute and protectorate actions.
#include <limits>

#include "military/model/aliens_actions.h"
#include "military/model/diplomacy.h"
#include "tests/model/military_test_support.h"

namespace {

// Checks the aliens screen's actions by writing owner, diplomacy and planet records directly,
// calling one action, then reading back the records and the empire's purse. The set-up turns one
// test race into a civilized major race with no invitations made or pending, and each test changes
// only what its rule needs. The paid actions are mostly tried one point short of the price and
// then at exactly the price, so a balance of 0 afterwards proves the amount charged. The developer
// actions are checked for their effects on the records alone.
class AliensActionsTest : public MilitaryTest {
protected:
    void SetUp() override
    {
        MilitaryTest::SetUp();
        COwner& o = owners[TEST_RACE];
        // Inviting is refused while this flag is 0, so the tests need it set before they can reach
        // the price.
        o.civilizedFlag = 1;
        o.majorRace = 1;
        o.ambassadorInvitations = 0;
        o.ambassadorInvited = 0;
    }
};

TEST_F(AliensActionsTest, AmbassadorPriceRisesWithTheSeasonsInvitations)
{
    // A minor race pays half the major price (900 becomes 450) and race kind 20 pays five times it
    // (900 becomes 4500); together they give 900 x 5 / 2 = 2250. The last row requires the price
    // to stop at the largest int32_t instead of wrapping round.
    const struct {
        int32_t invitations;
        bool minor;
        int32_t raceKind, cost;
    } cases[] = {
        {0, false, 0, 10},
        {1, false, 0, 50},
        {2, false, 0, 200},
        {3, false, 0, 900},
        {4, false, 0, 1100},
        {3, true, 0, 450},
        {0, true, 0, 5},
        {1, true, 0, 25},
        {3, false, 20, 4500},
        {3, true, 20, 2250},
        {std::numeric_limits<int32_t>::max(), false, 20, std::numeric_limits<int32_t>::max()},
    };
    // Every row rewrites all the fields it varies, so no row depends on the one before it.
    for (const auto& c : cases) {
        COwner& o = owners[TEST_RACE];
        o.ambassadorInvitations = c.invitations;
        o.minorRace = c.minor ? 1 : 0;
        o.majorRace = c.minor ? 0 : 1;
        o.raceIndex = static_cast<uint8_t>(c.raceKind);
        EXPECT_EQ(aliensAmbassadorCost(TEST_RACE), c.cost) << c.invitations << " " << c.minor << " " << c.raceKind;
    }
    // The empire itself and an index one past the last slot cost nothing.
    EXPECT_EQ(aliensAmbassadorCost(OWNER_EMPIRE), 0);
    EXPECT_EQ(aliensAmbassadorCost(OWNER_SLOTS), 0);
}

TEST_F(AliensActionsTest, InvitingPaysMarksPendingAndCounts)
{
    COwner& o = owners[TEST_RACE];
    o.ambassadorInvitations = 3;
    // With three invitations made the price is 900, so 899 is one point short.
    game.adminPoints = 899;
    EXPECT_FALSE(aliensAmbassadorInvite(TEST_RACE));
    game.adminPoints = 900;
    ASSERT_TRUE(aliensAmbassadorInvite(TEST_RACE));
    EXPECT_EQ(game.adminPoints, 0);
    EXPECT_EQ(o.ambassadorInvited, 1);
    EXPECT_EQ(o.ambassadorInvitations, 4);
    // The next price is 1100, so 5000 points leave the pending invitation as the only ground for
    // refusal.
    game.adminPoints = 5000;
    EXPECT_FALSE(aliensAmbassadorInvite(TEST_RACE)) << "one is pending already";
    // Clearing the pending mark leaves the missing relations as the sole reason for the next
    // refusal.
    o.ambassadorInvited = 0;
    o.civilizedFlag = 0;
    EXPECT_FALSE(aliensAmbassadorInvite(TEST_RACE)) << "no diplomatic relations";
    EXPECT_EQ(game.adminPoints, 5000);
}

TEST_F(AliensActionsTest, DeclaringWarCostsTwentyFivePointsAndTouchesBothRecords)
{
    // A signed treaty is needed beforehand, or its absence after the declaration would prove
    // nothing.
    owners[TEST_RACE].treaty[TREATY_TRADE] = 1;
    game.adminPoints = 24;
    EXPECT_FALSE(aliensDeclareWar(TEST_RACE));
    EXPECT_EQ(diplomacy[OWNER_EMPIRE][TEST_RACE].war, 0);
    game.adminPoints = 25;
    ASSERT_TRUE(aliensDeclareWar(TEST_RACE));
    EXPECT_EQ(game.adminPoints, 0);
    EXPECT_EQ(diplomacy[OWNER_EMPIRE][TEST_RACE].war, 1);
    EXPECT_EQ(diplomacy[TEST_RACE][OWNER_EMPIRE].war, 1);
    EXPECT_EQ(owners[TEST_RACE].treaty[TREATY_TRADE], 0) << "war cancels the treaties";
    game.adminPoints = 100;
    EXPECT_FALSE(aliensDeclareWar(TEST_RACE)) << "at war already";
    EXPECT_EQ(game.adminPoints, 100);

    // No truce is signed yet, so there is nothing to cancel.
    EXPECT_FALSE(aliensCancelTruce(TEST_RACE));
    diplomacySignTruce(OWNER_EMPIRE, TEST_RACE);
    ASSERT_TRUE(aliensCancelTruce(TEST_RACE));
    EXPECT_EQ(diplomacy[OWNER_EMPIRE][TEST_RACE].truce, 0);
    EXPECT_EQ(diplomacy[TEST_RACE][OWNER_EMPIRE].truce, 0);
    // Ending the truce leaves the war standing.
    EXPECT_EQ(diplomacy[TEST_RACE][OWNER_EMPIRE].war, 1);
}

TEST_F(AliensActionsTest, SubsidyAddsTwentyToEachMeter)
{
    COwner& o = owners[TEST_RACE];
    // Starting at 5 rather than 0 shows that the subsidy adds to a meter: 5 + 20 = 25.
    for (float& p : o.diplomacyProgress) p = 5.0f;
    // The money covers exactly one subsidy, so the later success also shows that the refused call
    // took none of it.
    game.treasury = 25000;
    game.adminPoints = 99;
    EXPECT_FALSE(aliensSubsidizeEmbassy(TEST_RACE));
    game.adminPoints = 100;
    ASSERT_TRUE(aliensSubsidizeEmbassy(TEST_RACE));
    EXPECT_EQ(game.treasury, 0);
    EXPECT_EQ(game.adminPoints, 0);
    for (float p : o.diplomacyProgress) EXPECT_FLOAT_EQ(p, 25.0f);
}

TEST_F(AliensActionsTest, DeveloperTreatiesTributeAndProtectorate)
{
    COwner& o = owners[TEST_RACE];
    // The price of 15 exceeds these 3 points on purpose: 3 - 15 = -12.
    o.treatyPoints = 3;
    aliensDevSetTreaty(TEST_RACE, TREATY_RESOURCES, true, 15);
    EXPECT_EQ(o.treaty[TREATY_RESOURCES], 1);
    EXPECT_EQ(o.treatyPoints, -12) << "the panel checks no balance";
    aliensDevSetTreaty(TEST_RACE, TREATY_RESOURCES, false, 0);
    EXPECT_EQ(o.treaty[TREATY_RESOURCES], 0);
    aliensDevSetTribute(TEST_RACE, true);
    EXPECT_EQ(o.payingTribute, 1);
    aliensDevAddRelations(TEST_RACE);
    EXPECT_EQ(diplomacy[TEST_RACE][OWNER_EMPIRE].relationsBonusFromEvents, 50);
    EXPECT_EQ(diplomacy[OWNER_EMPIRE][TEST_RACE].relationsBonusFromEvents, 50);

    own(3, TEST_RACE);
    // The garrison stands on the race's record so that its move to the empire's record can be
    // seen.
    planetOwners[3][TEST_RACE].groundForces = 40;
    planetOwners[3][TEST_RACE].claim = 4.0f;
    // An empire claim of 4 makes the gain of 2 run into the upper limit.
    planetOwners[3][OWNER_EMPIRE].claim = 4.0f;
    aliensDevMakeProtectorate(TEST_RACE);
    EXPECT_EQ(o.protectorOwner, OWNER_EMPIRE);
    EXPECT_EQ(planets[3].owner, OWNER_EMPIRE);
    EXPECT_EQ(planets[3].protectorateRace, TEST_RACE);
    EXPECT_EQ(planetOwners[3][OWNER_EMPIRE].groundForces, 40);
    EXPECT_EQ(planetOwners[3][TEST_RACE].groundForces, 0);
    EXPECT_FLOAT_EQ(planetOwners[3][OWNER_EMPIRE].claim, 5.0f);  // 4 + 2, at most 5
    EXPECT_FLOAT_EQ(planetOwners[3][TEST_RACE].claim, 2.0f);
}

}  // namespace
