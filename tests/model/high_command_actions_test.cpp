// high_command_actions_test.cpp: the military screen's actions with their prices and
// permissions: the Space Academy, the strategic weapons' seasonal surcharge and batch
// prices (64-bit safe), border priority and M.O.P.D. toward a race, a fleet's sectors,
// focus, name and neighbours, and the dismissal of officers.
#include <cstring>
#include <limits>
#include <string>

#include "military/model/aliens_actions.h"
#include "military/model/high_command_actions.h"
#include "tests/model/military_test_support.h"

namespace {

class HighCommandActionsTest : public MilitaryTest {
protected:
    void SetUp() override
    {
        MilitaryTest::SetUp();
        makeFleets();
        game.spaceAcademyLevel = 1;
        game.season = 0;
        game.strategicWeaponBatches = 0;
    }
    /** The first living officer of the office in the fleet. */
    static int32_t officer(int32_t fleet, int32_t office)
    {
        for (int32_t i = 1; i < personnelCount(); ++i) {
            const CPersonnel& p = personnel[static_cast<size_t>(i)];
            if (p.alive && p.fleet == fleet && p.office == office) return i;
        }
        return 0;
    }
};

TEST_F(HighCommandActionsTest, AcademyCostsLevelTimesPricesAndRaisesTheLevel)
{
    const struct {
        int32_t level, treasury, admin;
        bool enlarged;
    } cases[] = {
        {1, 10000, 20, true},   // exactly the price: paid to 0
        {1, 9999, 20, false},   // a credit short
        {1, 10000, 19, false},  // a point short
        {3, 30000, 60, true},  {3, 29999, 1000, false},
    };
    for (const auto& c : cases) {
        game.spaceAcademyLevel = c.level;
        game.treasury = c.treasury;
        game.adminPoints = c.admin;
        EXPECT_EQ(militaryAcademyMoneyCost(), c.level * 10000);
        EXPECT_EQ(militaryAcademyAdminCost(), c.level * 20);
        EXPECT_EQ(militaryAcademyAffordable(), c.enlarged) << c.level << " " << c.treasury << " " << c.admin;
        EXPECT_EQ(militaryAcademyEnlarge(), c.enlarged);
        EXPECT_EQ(game.spaceAcademyLevel, c.enlarged ? c.level + 1 : c.level);
        EXPECT_EQ(game.treasury, c.enlarged ? c.treasury - c.level * 10000 : c.treasury);
        EXPECT_EQ(game.adminPoints, c.enlarged ? c.admin - c.level * 20 : c.admin);
    }
    // A level from a damaged save: the price is bounded, never negative.
    game.spaceAcademyLevel = std::numeric_limits<int32_t>::max();
    EXPECT_EQ(militaryAcademyMoneyCost(), std::numeric_limits<int32_t>::max());
}

TEST_F(HighCommandActionsTest, ZeroCostsNeverBlockAgainstNegativeStocks)
{
    // The cost buttons' rule and the actions behind them: a stock below 0 blocks only a
    // non-zero cost of its own kind.
    const struct {
        int32_t money, admin, treasury, points;
        bool payable;
    } costs[] = {
        {0, 0, -1, -1, true},  {0, 25, -1, 25, true},     {0, 25, std::numeric_limits<int32_t>::min(), 25, true},
        {0, 25, 0, 24, false}, {6000, 0, 6000, -1, true}, {6000, 0, 5999, 0, false},
        {1, 0, 0, 0, false},   {0, 1, 0, 0, false},
    };
    for (const auto& c : costs) {
        game.treasury = c.treasury;
        game.adminPoints = c.points;
        EXPECT_EQ(militaryCostsPayable(c.money, c.admin), c.payable)
            << c.money << "/" << c.admin << " against " << c.treasury << "/" << c.points;
    }
    // Each action with a zero cost, against that stock below 0.
    owners[TEST_RACE].civilizedFlag = 1;
    owners[TEST_RACE].majorRace = 1;
    game.treasury = -1;
    game.adminPoints = 25;
    EXPECT_TRUE(aliensDeclareWar(TEST_RACE)) << "25 points, no money";
    EXPECT_EQ(game.adminPoints, 0);
    EXPECT_EQ(game.treasury, -1);
    game.adminPoints = 10;
    EXPECT_TRUE(aliensAmbassadorInvite(TEST_RACE)) << "10 points, no money";
    game.treasury = 6000;
    game.adminPoints = -500;
    EXPECT_TRUE(militaryStrategicProduce(SPECIALWEAPON_NUCLEAR)) << "money, no points";
    EXPECT_EQ(game.treasury, 0);
    EXPECT_EQ(game.adminPoints, -500);
    game.spaceAcademyLevel = 0;  // a damaged save: the academy costs nothing
    game.treasury = -1;
    game.adminPoints = -1;
    EXPECT_TRUE(militaryAcademyAffordable());
}

TEST_F(HighCommandActionsTest, StrategicSurchargeAndBatchPrices)
{
    // 25n, + 50(n - 2) from 3, + 100(n - 5) from 6, + 150(n - 8) from 9, + 200(n - 11) from 12.
    const struct {
        int32_t n;
        int64_t surcharge;
    } surcharges[] = {{-3, 0}, {0, 0}, {1, 25}, {2, 50}, {3, 125}, {4, 200}, {5, 275}, {6, 450}, {9, 1125}, {12, 2300}};
    for (const auto& c : surcharges) EXPECT_EQ(militaryStrategicSurcharge(c.n), c.surcharge) << c.n;

    const struct {
        int32_t base, n, season, price;
    } prices[] = {
        {6000, 0, 0, 6000},    // nuclear, first batch of the first season
        {12000, 0, 0, 12000},  // missiles
        {6000, 1, 5, 15000},   // trunc(7500 x 2)
        {5000, 0, 3, 8000},    // 5000 x 1.6
        {6000, 3, 1, 16200},   // trunc(13500 x 1.2)
        {5000, 2, 2, 10500},   // 7500 x 1.4
    };
    for (const auto& c : prices)
        EXPECT_EQ(militaryStrategicBatchPrice(c.base, c.n, c.season), c.price)
            << c.base << " " << c.n << " " << c.season;
    // Huge counters from a long game or a damaged save: bounded, no overflow.
    EXPECT_EQ(militaryStrategicBatchPrice(12000, 2000000000, 2000000000), std::numeric_limits<int32_t>::max());
    EXPECT_GT(militaryStrategicBatchPrice(12000, 40, 200), 0);
}

TEST_F(HighCommandActionsTest, ProducingABatchPaysAddsWeaponsAndRaisesTheSurcharge)
{
    game.treasury = 20000;
    owners[OWNER_EMPIRE].specialWeapons[SPECIALWEAPON_NUCLEAR] = 2;
    ASSERT_TRUE(militaryStrategicProduce(0));
    EXPECT_EQ(game.treasury, 14000);
    EXPECT_EQ(owners[OWNER_EMPIRE].specialWeapons[SPECIALWEAPON_NUCLEAR], 4);
    EXPECT_EQ(game.strategicWeaponBatches, 1);
    // The second batch of the season costs 25 % more: missiles 15000.
    EXPECT_EQ(militaryStrategicPrice(2), 15000);
    EXPECT_FALSE(militaryStrategicProduce(2));  // 14000 is short
    EXPECT_EQ(game.strategicWeaponBatches, 1);
    EXPECT_EQ(owners[OWNER_EMPIRE].specialWeapons[SPECIALWEAPON_MISSILE], 0);
    ASSERT_TRUE(militaryStrategicProduce(1));  // bio-chemical 6250
    EXPECT_EQ(game.treasury, 7750);
    EXPECT_EQ(owners[OWNER_EMPIRE].specialWeapons[SPECIALWEAPON_BIOCHEMICAL], 3);
    EXPECT_FALSE(militaryStrategicProduce(3));  // no such kind
}

TEST_F(HighCommandActionsTest, BorderPriorityRerunsDefensivePrioritiesOnlyWhenChanged)
{
    own(1, OWNER_EMPIRE);
    own(2, TEST_RACE);
    planets[1].defensivePriority = 99;                      // marks whether the priorities ran
    EXPECT_FALSE(militarySetBorderPriority(TEST_RACE, 0));  // already 0
    EXPECT_EQ(planets[1].defensivePriority, 99);
    EXPECT_TRUE(militarySetBorderPriority(TEST_RACE, 2));
    EXPECT_EQ(diplomacy[OWNER_EMPIRE][TEST_RACE].borderPriority, 2);
    EXPECT_LE(planets[1].defensivePriority, DEFENSIVE_PRIORITY_MAX);
    EXPECT_FALSE(militarySetBorderPriority(TEST_RACE, 3));  // out of range
    EXPECT_FALSE(militarySetBorderPriority(OWNER_EMPIRE, 1));
    EXPECT_EQ(diplomacy[OWNER_EMPIRE][TEST_RACE].borderPriority, 2);
}

TEST_F(HighCommandActionsTest, MopdStepsStayWithin25And500)
{
    const struct {
        int32_t stored, direction, result;
    } cases[] = {{25, -1, 25},  {50, -1, 25}, {300, 1, 325},  {490, 1, 500},
                 {500, 1, 500}, {10, -1, 25}, {600, -1, 500}, {std::numeric_limits<int32_t>::max(), 1, 500}};
    for (const auto& c : cases) {
        diplomacy[OWNER_EMPIRE][TEST_RACE].minOffensivePowerDiff = c.stored;
        EXPECT_EQ(militaryMopdStep(TEST_RACE, c.direction), c.result) << c.stored << " " << c.direction;
        EXPECT_EQ(diplomacy[OWNER_EMPIRE][TEST_RACE].minOffensivePowerDiff, c.result);
    }
    EXPECT_EQ(militaryMopdStep(TEST_RACE, 2), 0);
    EXPECT_EQ(militaryMopdStep(1, 1), 0);
}

TEST_F(HighCommandActionsTest, AFleetCoversAtMostThreeSectors)
{
    // Fleet 1 covers Center, E and W after a new game.
    ASSERT_EQ(militaryFleetSectorCount(1), 3);
    EXPECT_EQ(militaryFleetSectorCheck(1, 1), FLEETSECTOR_TOO_MANY);
    EXPECT_FALSE(militaryFleetToggleSector(1, 1));
    EXPECT_EQ(militaryFleets[1].sectors[1], 0);
    EXPECT_TRUE(militaryFleetToggleSector(1, 3));  // removing one is allowed
    EXPECT_EQ(militaryFleetSectorCount(1), 2);
    EXPECT_TRUE(militaryFleetToggleSector(1, 1));  // and then another fits
    EXPECT_EQ(militaryFleets[1].sectors[1], 1);
    militaryFleets[2].underControl = 0;
    EXPECT_EQ(militaryFleetSectorCheck(2, 1), FLEETSECTOR_LOST_CONTROL);
    EXPECT_FALSE(militaryFleetToggleSector(2, 1));
    EXPECT_EQ(militaryFleetSectorCheck(8, 1), FLEETSECTOR_BAD);
    EXPECT_EQ(militaryFleetSectorCheck(1, 9), FLEETSECTOR_BAD);
}

TEST_F(HighCommandActionsTest, ToggledSectorsMoveTheTacticalBonusAtOnce)
{
    // Every planet of the fixture lies in sector 1, which fleets 2 and 4 cover. Two more
    // fleets there make four: one above the free three costs 5 points.
    own(1, OWNER_EMPIRE);
    militaryStarbaseRangeUpdate();
    const int32_t before = planets[1].tacticalBonus;
    ASSERT_TRUE(militaryFleetToggleSector(5, 4));  // fleet 5 drops SE to make room
    ASSERT_TRUE(militaryFleetToggleSector(5, 1));
    EXPECT_EQ(planets[1].tacticalBonus, before);  // three fleets: no penalty
    ASSERT_TRUE(militaryFleetToggleSector(6, 1));
    EXPECT_EQ(militaryFleetsInSector(1), 4);
    EXPECT_EQ(planets[1].tacticalBonus, before - 5);
}

TEST_F(HighCommandActionsTest, FocusNameAndNeighbours)
{
    EXPECT_TRUE(militaryFleetSetFocus(3, FLEETFOCUS_ATTACK));
    EXPECT_EQ(militaryFleets[3].focus, FLEETFOCUS_ATTACK);
    EXPECT_FALSE(militaryFleetSetFocus(3, 7));
    militaryFleets[3].underControl = 0;
    EXPECT_FALSE(militaryFleetSetFocus(3, FLEETFOCUS_DEFEND));
    EXPECT_EQ(militaryFleets[3].focus, FLEETFOCUS_ATTACK);

    // The field keeps a whole name as long as itself (no terminator then), cuts a longer
    // one on a character boundary, and clears what a shorter one leaves.
    const std::string full = "The Glorious Imperial Home Defense Fleet";
    ASSERT_EQ(full.size(), FLEET_NAME_SIZE);
    const std::string accented = std::string(FLEET_NAME_SIZE - 1, 'e') + "\xc3\xa9";
    const struct {
        std::string name, kept;
    } names[] = {{full, full},
                 {std::string(60, 'x'), std::string(FLEET_NAME_SIZE, 'x')},
                 {accented, std::string(FLEET_NAME_SIZE - 1, 'e')},
                 {"Home Guard", "Home Guard"}};
    for (const auto& n : names) {
        ASSERT_TRUE(militaryFleetRename(2, n.name.c_str())) << n.name;
        EXPECT_EQ(std::string(militaryFleetName(2)), n.kept);
        const std::string field(militaryFleets[2].name, FLEET_NAME_SIZE);
        EXPECT_EQ(field, n.kept + std::string(FLEET_NAME_SIZE - n.kept.size(), '\0')) << n.name;
    }
    EXPECT_FALSE(militaryFleetRename(9, "Ghosts"));
    EXPECT_FALSE(militaryFleetRename(2, nullptr));

    EXPECT_EQ(militaryFleetStep(7, 1), 1);
    EXPECT_EQ(militaryFleetStep(1, -1), 7);
    EXPECT_EQ(militaryFleetStep(4, 1), 5);
}

TEST_F(HighCommandActionsTest, DismissalCostsAndPermissions)
{
    const struct {
        int32_t fleet, office, cost;
        bool allowed;
    } cases[] = {
        {1, OFFICE_ADMIRAL, 3, true},           {2, OFFICE_ADMIRAL, 6, false},
        {1, OFFICE_COMMODORE, 2, true},         {3, OFFICE_VICE_ADMIRAL, 4, false},
        {5, OFFICE_POLITICAL_OFFICER, 1, true}, {1, OFFICE_POLITICAL_OFFICER, 1, true},
        {6, OFFICE_COLONEL, 4, false},
    };
    for (const auto& c : cases) {
        const int32_t person = officer(c.fleet, c.office);
        ASSERT_NE(person, 0) << c.fleet << " " << c.office;
        EXPECT_EQ(militaryOfficerDismissCost(person), c.cost) << c.fleet << " " << c.office;
        EXPECT_EQ(militaryOfficerDismissAllowed(person), c.allowed) << c.fleet << " " << c.office;
    }
    EXPECT_EQ(militaryOfficerDismissCost(0), 0);
    EXPECT_FALSE(militaryOfficerDismissAllowed(personnelCount()));
}

TEST_F(HighCommandActionsTest, DismissingPaysRemovesAndRecomputesTheAverages)
{
    const int32_t admiral = officer(1, OFFICE_ADMIRAL);
    ASSERT_NE(admiral, 0);
    personnel[static_cast<size_t>(admiral)].competence = 25;
    militaryFleetOfficersUpdate();
    const float before = militaryFleets[1].competence;

    game.focusPoints = 2.5f;  // short of 3
    EXPECT_FALSE(militaryOfficerDismiss(admiral));
    EXPECT_TRUE(personnel[static_cast<size_t>(admiral)].alive);
    game.focusPoints = 5.0f;
    game.audienceDayFlag = 1;
    EXPECT_EQ(militaryOfficersBlocked(), OFFICERS_AUDIENCE);
    EXPECT_FALSE(militaryOfficerDismiss(admiral));
    game.rebellionActive = 1;
    EXPECT_EQ(militaryOfficersBlocked(), OFFICERS_REBELLION);
    game.audienceDayFlag = 0;
    game.rebellionActive = 0;

    ASSERT_TRUE(militaryOfficerDismiss(admiral));
    EXPECT_FLOAT_EQ(game.focusPoints, 2.0f);
    EXPECT_FALSE(personnel[static_cast<size_t>(admiral)].alive);
    EXPECT_EQ(officer(1, OFFICE_ADMIRAL), 0);
    EXPECT_NE(militaryFleets[1].competence, before);
    // The fleet's upkeep of the next turn brings a replacement.
    militaryFleetMissionsTurn();
    EXPECT_NE(officer(1, OFFICE_ADMIRAL), 0);
}

}  // namespace
