// high_command_test.cpp: the High Command turn on small hand-made galaxies: capacities
// scaled to the squadrons in service, fleet targets, garrisons of the Empire and of an
// alien owner, reinforcements, conquest orders and their permission checks, and fleet
// offensives with their required forces, helpers and the order of attacks.
#include "game/model/report.h"
#include "military/model/space_forces.h"
#include "military/model/squadrons.h"
#include "tests/model/military_test_support.h"

#include <string>

namespace {

class HighCommandTest : public MilitaryTest {
protected:
    void SetUp() override
    {
        MilitaryTest::SetUp();
        makeFleets();
        for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) houses[h].attributes[HOUSEATTR_SQUADRONS] = 100;
        reportsClear();
    }
    /** The Empire's squadrons in service (one produced design) and the total capacity. */
    static void setSquadrons(int32_t available, int32_t capacity)
    {
        militarySquadrons.assign(2, CSquadron{});
        militarySquadrons[1].owner = OWNER_EMPIRE;
        militarySquadrons[1].available = available;
        game.commandCapacityTotal = capacity;
    }
    /** A race planet the Empire may conquer: on the Empire's border, at war. */
    static void conquerable(int32_t planet, int32_t defenders)
    {
        own(planet, TEST_RACE);
        war(OWNER_EMPIRE, TEST_RACE);
        planetOwners[planet][OWNER_EMPIRE].borderDistance = 1;
        planetOwners[planet][OWNER_EMPIRE].HWDistance = 3;
        planetSfSet(planet, TEST_RACE, SPACEFORCE_DEFENSIVE, defenders);
        planets[planet].conquestOrder = 1;
        planets[planet].claimed = 1;
    }
    /** A fleet's offensive target and nothing deployed. */
    static void fleetOffensive(int32_t fleet, int32_t target)
    {
        militaryFleets[static_cast<size_t>(fleet)].targets[FLEETFORCE_OFFENSIVE] = target;
        militaryFleets[static_cast<size_t>(fleet)].offensiveDeployed = 0;
        militaryFleets[static_cast<size_t>(fleet)].offensiveLaunched = 0;
    }
};

TEST_F(HighCommandTest, CapacitiesAndFleetSizesScaleToTheSquadronsInService)
{
    setSquadrons(500, 1000);
    game.borderGuardCapacity = 300;
    game.strategicReserveCapacity = 201;
    militaryHighCommandAllocateForces();
    EXPECT_EQ(owners[OWNER_EMPIRE].borderGuardInUse, 150);
    EXPECT_EQ(owners[OWNER_EMPIRE].strategicReserveInUse, 100);
    for (int32_t f = 1; f <= 7; ++f) EXPECT_EQ(militaryFleets[static_cast<size_t>(f)].size, 50);
    // Enough squadrons (or no capacity at all): nothing is scaled.
    setSquadrons(1500, 1000);
    militaryHighCommandAllocateForces();
    EXPECT_EQ(owners[OWNER_EMPIRE].borderGuardInUse, 300);
    setSquadrons(0, 0);
    militaryHighCommandAllocateForces();
    EXPECT_EQ(militaryFleets[3].size, 100);
}

TEST_F(HighCommandTest, FleetTargetsMoveAFifthPerTurn)
{
    setSquadrons(0, 0);
    CFleet& balanced = militaryFleets[1];
    CFleet& attack = militaryFleets[2];
    attack.focus = FLEETFOCUS_ATTACK;
    CFleet& mission = militaryFleets[3];
    mission.mission = 1;
    const int32_t balancedTargets[] = {10, 20, 30, 40, 50, 50};
    const int32_t attackTargets[] = {14, 28, 42, 56, 70, 70};
    for (int32_t turn = 0; turn < 6; ++turn) {
        militaryHighCommandAllocateForces();
        EXPECT_EQ(balanced.targets[FLEETFORCE_OFFENSIVE], balancedTargets[turn]) << turn;
        EXPECT_EQ(balanced.targets[FLEETFORCE_DEFENSIVE], balancedTargets[turn]) << turn;
        EXPECT_EQ(attack.targets[FLEETFORCE_OFFENSIVE], attackTargets[turn]) << turn;
        EXPECT_EQ(attack.targets[FLEETFORCE_DEFENSIVE], balancedTargets[turn] * 3 / 5) << turn;
    }
    // On a mission half the fleet is away and the shares are halved: 25 each.
    EXPECT_EQ(mission.squadronsOnMission, 50);
    EXPECT_EQ(mission.targets[FLEETFORCE_OFFENSIVE], 25);
    // A fleet whose size drops to 0 keeps its targets (a fifth of 0 is 0).
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) houses[h].attributes[HOUSEATTR_SQUADRONS] = 0;
    militaryHighCommandAllocateForces();
    EXPECT_EQ(balanced.size, 0);
    EXPECT_EQ(balanced.targets[FLEETFORCE_OFFENSIVE], 50);
    // A smaller size lowers them by a fifth of the new target a turn: 50 -> 46 (T = 20).
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) houses[h].attributes[HOUSEATTR_SQUADRONS] = 40;
    militaryHighCommandAllocateForces();
    EXPECT_EQ(balanced.targets[FLEETFORCE_OFFENSIVE], 46);
}

TEST_F(HighCommandTest, GarrisonsMoveTowardTheirTargets)
{
    setSquadrons(0, 0);
    // Planet 1: the Empire's homeworld, priority 10, the only imperial planet: with a
    // Border Guard of 50 its target is 50. Planet 3: the race's, on its border (priority
    // 3): target (3 + 2) x 10 = 50.
    own(1, OWNER_EMPIRE);
    planetOwners[1][OWNER_EMPIRE].HWDistance = 0;
    own(3, TEST_RACE);
    planetOwners[3][TEST_RACE].borderDistance = 1;
    planetOwners[3][TEST_RACE].HWDistance = 4;
    game.borderGuardCapacity = 50;
    planetSfSet(1, OWNER_EMPIRE, SPACEFORCE_RESERVE, 0);
    const int32_t empire[] = {20, 40, 50, 50};
    const int32_t alien[] = {12, 24, 36, 48, 50};
    for (int32_t turn = 0; turn < 5; ++turn) {
        militaryHighCommandTurn();
        EXPECT_EQ(planets[1].borderGuardTarget, 50);
        EXPECT_EQ(planets[3].borderGuardTarget, 50);
        if (turn < 4) {
            EXPECT_EQ(planetSfGet(1, OWNER_EMPIRE, SPACEFORCE_DEFENSIVE), empire[turn]) << turn;
        }
        EXPECT_EQ(planetSfGet(3, TEST_RACE, SPACEFORCE_DEFENSIVE), alien[turn]) << turn;
    }
    // The reserve and an alien owner's offensive squadrons join the garrison.
    planetSfSet(1, OWNER_EMPIRE, SPACEFORCE_RESERVE, 7);
    planetSfSet(3, TEST_RACE, SPACEFORCE_OFFENSIVE, 4);
    // A lower target takes effect at once.
    game.borderGuardCapacity = 20;
    militaryHighCommandTurn();
    EXPECT_EQ(planetSfGet(1, OWNER_EMPIRE, SPACEFORCE_DEFENSIVE), 20);
    EXPECT_EQ(planetSfGet(1, OWNER_EMPIRE, SPACEFORCE_RESERVE), 0);
    EXPECT_EQ(planetSfGet(3, TEST_RACE, SPACEFORCE_DEFENSIVE), 50);
    EXPECT_EQ(planetSfGet(3, TEST_RACE, SPACEFORCE_OFFENSIVE), 0);
    // Nothing moves while the orbit is contested.
    game.borderGuardCapacity = 50;
    planets[1].spaceBattle = 1;
    militaryHighCommandTurn();
    EXPECT_EQ(planetSfGet(1, OWNER_EMPIRE, SPACEFORCE_DEFENSIVE), 20);
}

TEST_F(HighCommandTest, FleetCountersOnImperialPlanets)
{
    setSquadrons(0, 0);
    own(1, OWNER_EMPIRE);
    planetOwners[1][OWNER_EMPIRE].HWDistance = 0;  // priority 10, the whole sum of fleet 2
    militaryFleets[2].targets[FLEETFORCE_DEFENSIVE] = 120;
    militaryFleets[2].targets[FLEETFORCE_PATROL] = 8;
    planets[1].fleets[1].patrol = 14;  // fleet 1 does not operate in sector 1
    planets[1].fleets[1].third = 3;
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) houses[h].attributes[HOUSEATTR_SQUADRONS] = 0;
    militaryHighCommandTurn();
    // Targets min(50, 10 x 120 / 10) = 50 and 8: counters move 5 a turn and stop there.
    EXPECT_EQ(planets[1].fleets[2].defensive, 5);
    EXPECT_EQ(planets[1].fleets[2].patrol, 5);
    militaryHighCommandTurn();
    EXPECT_EQ(planets[1].fleets[2].patrol, 8);
    EXPECT_EQ(planets[1].fleets[1].patrol, 0);  // 14 - 10 - 10, not below 0
    EXPECT_EQ(planets[1].fleets[1].third, 0);
    EXPECT_EQ(planetSfTotal(1, OWNER_EMPIRE), 10 + 8);
}

TEST_F(HighCommandTest, ReinforcementsFromTheStrategicReserve)
{
    setSquadrons(0, 0);
    game.strategicReserveCapacity = 100;
    struct Case {
        int32_t imperial, enemy, sent;
    };
    for (const Case& c : {Case{10, 30, 20}, Case{30, 30, 0}, Case{10, 200, 0}}) {
        makeMap(6);
        makeFleets();
        setSquadrons(0, 0);
        game.strategicReserveCapacity = 100;  // 100 free: 190 are denied
        highCommand.borderGuardRequestReinforcements = 1;
        own(1, OWNER_EMPIRE);
        planets[1].spaceBattle = 1;
        planetSfSet(1, OWNER_EMPIRE, SPACEFORCE_DEFENSIVE, c.imperial);
        planetSfSet(1, TEST_RACE, SPACEFORCE_OFFENSIVE, c.enemy);
        reportsClear();
        militaryHighCommandTurn();
        EXPECT_EQ(planetSfGet(1, OWNER_EMPIRE, SPACEFORCE_RESERVE), c.sent) << c.imperial << "/" << c.enemy;
        EXPECT_EQ(highCommand.reserveDeployed, c.sent);
        if (c.sent == 0) {
            EXPECT_EQ(reportOfKind(REPORT_KIND_REINFORCEMENTS).title, "");
            continue;
        }
        const Report r = reportOfKind(REPORT_KIND_REINFORCEMENTS);
        EXPECT_EQ(r.title, "Reinforcements for P1");
        EXPECT_EQ(r.text,
                  "The Imperial High Command decided to send 20 squadrons from the strategic reserve to reinforce P1.");
    }
}

TEST_F(HighCommandTest, ConquestPermissionsAndOrders)
{
    setSquadrons(0, 0);
    own(1, OWNER_EMPIRE);
    own(2, OWNER_EMPIRE);
    own(3, TEST_RACE);
    own(4, TEST_BUGS);
    for (int32_t i = 3; i <= 5; ++i) planets[i].claimed = 1;
    planetOwners[3][OWNER_EMPIRE].borderDistance = 1;
    planetOwners[4][OWNER_EMPIRE].borderDistance = 2;  // beyond the border
    planetOwners[5][OWNER_EMPIRE].borderDistance = 0;  // not reached: never "within 1"
    war(OWNER_EMPIRE, TEST_BUGS);
    // The race is not at war with the Empire: no order.
    militaryHighCommandTurn();
    EXPECT_EQ(planets[3].conquestOrder, 0);
    EXPECT_EQ(planets[4].conquestOrder, 0);
    EXPECT_FALSE(militaryPlanetConquestAllowed(5));
    EXPECT_EQ(reportPage.count, 0);
    // At war: the order and its report; a truce cancels it again.
    war(OWNER_EMPIRE, TEST_RACE);
    militaryHighCommandTurn();
    EXPECT_EQ(planets[3].conquestOrder, 1);
    const Report r = reportOfKind(REPORT_KIND_ORDERS);
    EXPECT_EQ(r.title, "Conquest of P3 ordered");
    EXPECT_EQ(r.text, "Imperial High Command ordered conquest of P3 since this planet is claimed by the Empire.");
    war(OWNER_EMPIRE, TEST_RACE, true);
    militaryHighCommandTurn();
    EXPECT_EQ(planets[3].conquestOrder, 0);
    // The Withdraw order keeps the High Command from ordering it.
    war(OWNER_EMPIRE, TEST_RACE);
    planets[3].withdrawOrder = 1;
    militaryHighCommandTurn();
    EXPECT_EQ(planets[3].conquestOrder, 0);
    // Attack permission of an alien owner: on its border, at war with the owner, and at
    // war with the Empire where the Empire has squadrons (planet 1 excepted).
    planetOwners[2][TEST_BUGS].borderDistance = 1;
    planetOwners[1][TEST_BUGS].borderDistance = 1;
    planetOwners[5][TEST_BUGS].borderDistance = 1;
    EXPECT_TRUE(militaryPlanetAttackAllowed(2, TEST_BUGS));
    EXPECT_FALSE(militaryPlanetAttackAllowed(2, TEST_RACE));
    EXPECT_TRUE(militaryPlanetAttackAllowed(5, TEST_BUGS));
    planetSfSet(5, OWNER_EMPIRE, SPACEFORCE_OFFENSIVE, 3);
    diplomacy[OWNER_EMPIRE][TEST_BUGS].truce = 1;
    EXPECT_FALSE(militaryPlanetAttackAllowed(5, TEST_BUGS));
}

TEST_F(HighCommandTest, OffensiveRequiresTheMinimumOffensivePowerDifference)
{
    struct Case {
        int32_t defenders, target, sent;
        const char* title;
    };
    // 40 defenders x 300 % = 120; 3 defenders x 300 % = 9, raised to the minimum of 10.
    const Case cases[] = {{40, 120, 120, "Conquest ordered"},
                          {40, 119, 0, "Unable to Conquer"},
                          {3, 10, 10, "Conquest ordered"},
                          {3, 9, 0, "Unable to Conquer"}};
    for (const Case& c : cases) {
        makeMap(6);
        makeFleets();
        highCommand.admiralsRequestReinforcements = 0;
        for (int32_t f = 1; f <= 7; ++f) fleetOffensive(f, 0);
        conquerable(3, c.defenders);
        fleetOffensive(2, c.target);
        reportsClear();
        EXPECT_EQ(militaryFleetOffensive(3), c.sent > 0) << c.defenders << "/" << c.target;
        EXPECT_EQ(planets[3].fleets[2].offensive, c.sent);
        EXPECT_EQ(militaryFleets[2].offensiveDeployed, c.sent);
        EXPECT_EQ(militaryFleets[2].offensiveLaunched, 1);
        const Report r = reportOfKind(REPORT_KIND_ADMIRAL);
        EXPECT_EQ(r.title, c.title);
        EXPECT_EQ(r.value2, 2);
    }
    // The game-wide modifier adds to the difference: 40 x 350 % = 140.
    makeMap(6);
    makeFleets();
    game.mopdModifier = 50;
    conquerable(3, 40);
    fleetOffensive(2, 139);
    highCommand.admiralsRequestReinforcements = 0;
    EXPECT_FALSE(militaryFleetOffensive(3));
}

TEST_F(HighCommandTest, EveryFleetThatFailsFilesItsOwnReport)
{
    // Fleets 2 and 5 operate in the sector. 40 defenders need 40 x 300 % = 120: fleet 2
    // sends 100 and fleet 5 (15, at least 10) assists with 15, 5 short; then fleet 5 sends
    // 15 and fleet 2 assists with 100, 5 short again. No reserves are asked for.
    highCommand.admiralsRequestReinforcements = 0;
    for (int32_t f = 1; f <= 7; ++f) {
        fleetOffensive(f, 0);
        militaryFleets[static_cast<size_t>(f)].sectors[1] = f == 2 || f == 5 ? 1 : 0;
    }
    fleetOffensive(2, 100);
    fleetOffensive(5, 15);
    conquerable(3, 40);
    conquerable(4, 40);
    reportsClear();
    // A report of the turn about the same owner's other planet stays as it was filed.
    reportAddPlanetValue(REPORT_KIND_ADMIRAL, 4, 2, "Unable to Conquer", "%s", "An earlier report.");
    EXPECT_FALSE(militaryFleetOffensive(3));
    ASSERT_EQ(reportPage.count, 3);
    EXPECT_EQ(reportPage.reports[1].text, "An earlier report.");
    const int32_t fleets[] = {2, 5};
    for (int32_t i = 0; i < 2; ++i) {
        const Report& r = reportPage.reports[2 + i];
        EXPECT_EQ(r.kind, REPORT_KIND_ADMIRAL);
        EXPECT_EQ(r.planetFlag, 1);
        EXPECT_EQ(r.value, 3);
        EXPECT_EQ(r.value2, fleets[i]);
        EXPECT_EQ(r.title, "Unable to Conquer");
        EXPECT_EQ(r.text, "Fleet #" + std::to_string(fleets[i]) +
                              " planned to launch an attack on P3, currently held by Owner16 but had not enough forces "
                              "and sufficient strategic reserve reinforcements were denied.");
        EXPECT_EQ(militaryFleets[static_cast<size_t>(fleets[i])].offensiveLaunched, 1);
        EXPECT_EQ(planets[3].fleets[fleets[i]].offensive, 0);
        EXPECT_EQ(militaryFleets[static_cast<size_t>(fleets[i])].offensiveDeployed, 0);
    }
    // Both fleets have tried this turn: the owner's next planet files nothing.
    EXPECT_FALSE(militaryFleetOffensive(4));
    EXPECT_EQ(reportPage.count, 3);
}

TEST_F(HighCommandTest, OffensiveWithAnAssistingFleetAndTheReserve)
{
    // 40 defenders need 120: fleet 2 has 100, fleet 4 has 15 (fewer than the 20 missing,
    // but at least 10: it assists), the last 5 come from the Strategic Reserve.
    highCommand.admiralsRequestReinforcements = 1;
    owners[OWNER_EMPIRE].strategicReserveInUse = 50;
    conquerable(3, 40);
    fleetOffensive(2, 100);
    fleetOffensive(4, 15);
    reportsClear();
    ASSERT_TRUE(militaryFleetOffensive(3));
    EXPECT_EQ(planets[3].fleets[2].offensive, 100);
    EXPECT_EQ(planets[3].fleets[4].offensive, 15);
    EXPECT_EQ(militaryFleets[4].offensiveDeployed, 15);
    EXPECT_EQ(planetSfGet(3, OWNER_EMPIRE, SPACEFORCE_RESERVE), 5);
    EXPECT_EQ(highCommand.reserveDeployed, 5);
    EXPECT_EQ(planetSfTotal(3, OWNER_EMPIRE), 120);
    EXPECT_EQ(reportOfKind(REPORT_KIND_ADMIRAL).text,
              "Fleet #2 commenced an attack on P3, currently held by Owner16, as instructed by the imperial order.\n\n"
              "Enemy presence (40 squadrons). We have sent (100 squadrons). Since the fleet offensive forces were "
              "insufficient for this offensive, imperial strategic reserves were requested to assist (+5 squadrons). "
              "In addition fleet #4 assisted us with additional forces (+15 squadrons).");
    // The Empire now holds squadrons there: no second offensive.
    EXPECT_FALSE(militaryFleetOffensive(3));
}

TEST_F(HighCommandTest, OffensivesGoByScoreInRounds)
{
    setSquadrons(0, 0);
    own(1, OWNER_EMPIRE);
    own(2, OWNER_EMPIRE);
    conquerable(3, 10);
    conquerable(5, 10);
    own(4, TEST_RACE);
    planetOwners[3][OWNER_EMPIRE].HWDistance = 2;
    planetOwners[5][OWNER_EMPIRE].HWDistance = 4;
    planets[5].operationalPriority = 1;
    planets[3].spaceBattle = planets[5].spaceBattle = 1;  // contested: the garrisons stay at 10
    highCommand.admiralsRequestReinforcements = 0;
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) houses[h].attributes[HOUSEATTR_SQUADRONS] = 0;
    for (int32_t f = 1; f <= 7; ++f) fleetOffensive(f, 0);
    fleetOffensive(2, 200);
    militaryHighCommandTurn();
    // Planet 3: 100 - 2 + 3 x 1 - 1 + 100 (one foreign neighbour) = 200; planet 5:
    // 100 - 4 - 1 + 100 + 100000 = 100195, attacked first, in the first round.
    EXPECT_EQ(militaryPlanetTurn[3].offensiveScore, 200);
    EXPECT_EQ(militaryPlanetTurn[5].offensiveScore, 100195);
    std::vector<int32_t> order;
    for (int32_t n = 1; n <= reportPage.count; ++n)
        if (reportPage.reports[n].kind == REPORT_KIND_ADMIRAL) order.push_back(reportPage.reports[n].value);
    EXPECT_EQ(order, (std::vector<int32_t>{5, 3}));
    EXPECT_EQ(planets[5].fleets[2].offensive, 30);
    // Fleet 2 had launched already; fleet 4 leads the second attack with fleet 2's help.
    EXPECT_EQ(planets[3].fleets[2].offensive, 30);
    EXPECT_EQ(reportOfKind(REPORT_KIND_ADMIRAL).value2, 2);
}

TEST_F(HighCommandTest, AnUnreachedHomeworldDistanceScoresAsItReads)
{
    setSquadrons(0, 0);
    own(2, OWNER_EMPIRE);
    conquerable(3, 10);
    own(4, TEST_RACE);
    planetOwners[3][OWNER_EMPIRE].HWDistance = -1;
    militaryHighCommandTurn();
    // 100 - (-1) + 3 x 1 imperial neighbour - 1 foreign neighbour + 100 for exactly one.
    EXPECT_EQ(militaryPlanetTurn[3].offensiveScore, 203);
}

}  // namespace
