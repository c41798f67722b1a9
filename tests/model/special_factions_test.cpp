// special_factions_test.cpp: the special factions with scripted dice: the Mechatrons'
// warnings, wake and invasion schedule, The Hive's overmind limit and its five-turn
// schedule, the Arachnids' hibernation, retreat and infestation, the spreading cycle,
// the raiders, owner 8's zone, overminds, rifts, and forces created on planets.
#include <gtest/gtest.h>

#include "military/model/alien_ai.h"
#include "military/model/space_forces.h"
#include "military/model/special_factions.h"
#include "tests/model/battle_test_support.h"
#include "tests/model/military_test_support.h"

namespace {

class FactionsTest : public MilitaryTest {
protected:
    void SetUp() override
    {
        MilitaryTest::makeMap(12);  // 1..11 in a row
        for (int32_t o : {OWNER_HIVE, OWNER_MECHATRONS, OWNER_RAIDERS, OWNER_SPREADING_A, OWNER_SPREADING_B}) {
            owners[o].exists = owners[o].aiActive = 1;
            std::snprintf(owners[o].name, sizeof owners[o].name, "Owner%d", o);
        }
        owners[OWNER_MECHATRONS].aiActive = 0;
        owners[OWNER_HIVE].reserved1308[OWNERTRAIT_BIO_SHIPS] = 1;
        owners[OWNER_HIVE].reserved1308[OWNERTRAIT_AVOIDS_FEARSOME] = 1;
        owners[OWNER_ARACHNIDS].reserved1308[OWNERTRAIT_FEARSOME] = 1;
        game.startTurn = 1;
        game.difficulty = 4;
        game.relativeDifficulty = 1.0f;
        game.newGameRunning = 0;
    }
    /** Offensive squadrons of an owner on a planet. */
    static int32_t attackers(int32_t planet, int32_t owner) { return planetSfGet(planet, owner, SPACEFORCE_OFFENSIVE); }
};

// [SECTION] Forces

TEST_F(FactionsTest, ForcesAreThirtySquadronsPerPointOfPowerAndNoneAtZero)
{
    aiCreateMilitary(OWNER_HIVE, 2, 1.5f, SPACEFORCE_OFFENSIVE);
    EXPECT_EQ(attackers(2, OWNER_HIVE), 45);
    aiCreateMilitary(OWNER_HIVE, 3, 0.0f, SPACEFORCE_OFFENSIVE);
    aiCreateMilitary(OWNER_HIVE, 3, 0.03f, SPACEFORCE_OFFENSIVE);
    aiCreateMilitary(OWNER_HIVE, 3, -2.0f, SPACEFORCE_OFFENSIVE);
    EXPECT_EQ(planetSfTotal(3, OWNER_HIVE), 0);
    aiCreateMilitary(OWNER_HIVE, 2, 1.0f, 3);
    EXPECT_TRUE(logged("aiCreateMilitary(5, 2, 3) - invalid arguments - ABORTED"));
}

// [SECTION] The Mechatrons

TEST_F(FactionsTest, MechatronInvasionScheduleAfterWakeTurn100)
{
    struct Case {
        int32_t turn;
        bool invades;
    };
    const Case cases[] = {{100, false}, {104, false}, {105, true}, {106, true},  {107, true}, {108, true},
                          {109, false}, {149, false}, {150, true}, {151, false}, {200, true}, {250, true}};
    for (const Case& c : cases) EXPECT_EQ(mechatronsInvasionTurn(c.turn, 100), c.invades) << c.turn;
}

TEST_F(FactionsTest, MechatronsWarnWakeAndInvadeFromTheirBurrows)
{
    COwner& m = owners[OWNER_MECHATRONS];
    m.aiStartTurn = 100;
    own(2, OWNER_EMPIRE);
    planetOwners[2][OWNER_MECHATRONS].standing = PLANETSTATUS_MECHATRON_SITE;
    planetOwners[6][OWNER_MECHATRONS].standing = PLANETSTATUS_MECHATRON_SITE;
    CScriptedDice dice(CScriptedDice::HIGHEST);

    game.turn = 0;  // d = 100
    dice.push({3});
    aiRunMechatrons(dice);
    EXPECT_EQ(m.factionWarningStage, 0);
    dice.push({2});
    aiRunMechatrons(dice);
    EXPECT_EQ(m.factionWarningStage, 1);
    EXPECT_EQ(reportPage.reports[1].title, "Mechatrons about to activate?");
    EXPECT_EQ(reportPage.reports[1].kind, REPORT_KIND_EVENT);
    game.turn = 69;  // d = 31: too early for the second warning
    aiRunMechatrons(dice);
    EXPECT_EQ(m.factionWarningStage, 1);
    game.turn = 91;  // d = 9: certain
    aiRunMechatrons(dice);
    EXPECT_EQ(m.factionWarningStage, 2);
    EXPECT_EQ(reportPage.reports[2].title, "Mechatrons are almost ready to activate!");

    game.turn = 100;
    reportsClear();
    aiRunMechatrons(dice);
    EXPECT_EQ(m.aiActive, 1);
    EXPECT_EQ(attackers(2, OWNER_MECHATRONS), 270);  // 3 x p = 9
    EXPECT_EQ(attackers(6, OWNER_MECHATRONS), 270);
    ASSERT_EQ(reportPage.count, 2);
    EXPECT_EQ(reportPage.reports[1].title, "Mechatrons wake up!");
    EXPECT_EQ(reportPage.reports[2].kind, REPORT_KIND_BATTLE);
    EXPECT_EQ(reportPage.reports[2].value, 2);
    EXPECT_EQ(reportPage.reports[2].text, "Mechatrons emerged on P2. They were burred there for eons it seems!");

    // Planet 6 fell to them; on turn 105 its neighbours are invaded with (1 - 0.2) x 3,
    // doubled with a roll of 25 or less.
    own(6, OWNER_MECHATRONS);
    game.turn = 104;
    aiRunMechatrons(dice);
    EXPECT_EQ(attackers(5, OWNER_MECHATRONS), 0);
    game.turn = 105;
    reportsClear();
    dice.push({26, 25});
    aiRunMechatrons(dice);
    EXPECT_EQ(m.factionWarningStage, 3);
    EXPECT_EQ(reportPage.reports[1].title, "Mechatrons are preparing to invade nearby planets!");
    EXPECT_EQ(attackers(5, OWNER_MECHATRONS), 72);   // int(2.4 x 30)
    EXPECT_EQ(attackers(7, OWNER_MECHATRONS), 144);  // doubled
    // Stage 3 from now on: (1 - 0.3) x 3 = 2.1, which in floating point falls a hair
    // short of 63 squadrons.
    dice.push({26, 26});
    game.turn = 106;
    aiRunMechatrons(dice);
    EXPECT_EQ(attackers(5, OWNER_MECHATRONS), 72 + 62);
}

// [SECTION] The Hive

TEST_F(FactionsTest, OvermindLimitFollowsTheDifficulty)
{
    struct Case {
        int32_t difficulty, limit;
    };
    for (const Case c : {Case{4, 4}, Case{9, 6}, Case{1, 3}}) {
        makeMap(12);
        SetUp();
        game.difficulty = c.difficulty;
        game.turn = 12;  // not a waking turn
        for (int32_t k = 0; k < c.limit - 1; ++k) {
            own(1 + k, OWNER_HIVE);
            planetOwners[1 + k][OWNER_HIVE].standing = PLANETSTATUS_HOMEWORLD;
        }
        CScriptedDice dice;
        dice.push({33});
        aiRunTheHive(dice);
        int32_t overminds = 0;
        for (int32_t i = 1; i <= lastPlanet; ++i)
            overminds +=
                planets[i].owner == OWNER_HIVE && planetOwners[i][OWNER_HIVE].standing == PLANETSTATUS_HOMEWORLD;
        EXPECT_EQ(overminds, c.limit) << c.difficulty;
        EXPECT_EQ(reportPage.reports[1].title, "Young overmind spawned");
        // At the limit no roll is made at all.
        dice.calls.clear();
        aiRunTheHive(dice);
        EXPECT_TRUE(dice.calls.empty()) << c.difficulty;
    }
}

TEST_F(FactionsTest, HiveWakesEveryFifthTurnForTwoTurns)
{
    game.difficulty = 1;  // limit 3; one overmind, the spawn roll fails below
    own(6, OWNER_HIVE);
    planetOwners[6][OWNER_HIVE].standing = PLANETSTATUS_HOMEWORLD;
    planetOwners[6][OWNER_HIVE].HWDistance = 0;
    planetSfAdd(3, OWNER_HIVE, SPACEFORCE_OFFENSIVE, 11);
    CScriptedDice dice(CScriptedDice::HIGHEST);
    game.turn = 10;
    dice.push({34, 1, 150});  // no spawn; neighbour 5; power 150 / 100 in 100..300
    aiRunTheHive(dice);
    EXPECT_EQ(attackers(3, OWNER_HIVE), 0);  // the waking turn recalls the offensive squadrons
    EXPECT_EQ(attackers(5, OWNER_HIVE), 45);
    game.turn = 11;
    dice.push({34, 2, 100});
    aiRunTheHive(dice);
    EXPECT_EQ(attackers(7, OWNER_HIVE), 30);
    EXPECT_EQ(owners[OWNER_HIVE].factionAwake, 0);
    game.turn = 12;
    dice.push({34});
    dice.calls.clear();
    aiRunTheHive(dice);
    EXPECT_EQ(dice.calls.size(), 1u);  // the spawn roll only: asleep
    EXPECT_EQ(attackers(5, OWNER_HIVE), 45);
}

TEST_F(FactionsTest, HivePlanetsBeyondFourJumpsOfAnOvermindSendNothing)
{
    game.difficulty = 1;
    game.relativeDifficulty = 1.1f;  // g = 2 x 1.1 = 2.2
    own(6, OWNER_HIVE);
    planetOwners[6][OWNER_HIVE].standing = PLANETSTATUS_HOMEWORLD;
    struct Case {
        int32_t jumps;
        int32_t low, high;  ///< the power draw, in hundredths
        int32_t draw;
        int32_t squadrons;
    };
    // base = (1 - 0.15 x jumps) x 2.2 x 100, drawn in int(0.5 x base)..int(1.5 x base); the
    // power is 0 only beyond four jumps. A planet no overmind's fill reached (-1) counts
    // as at most four jumps: base (1 + 0.15) x 220 = 253.
    const Case cases[] = {{-1, 126, 379, 200, 60}, {0, 110, 330, 200, 60}, {4, 44, 132, 100, 30}, {5, 27, 82, 50, 0}};
    for (const Case& c : cases) {
        own(2, OWNER_HIVE);
        planetOwners[2][OWNER_HIVE].HWDistance = c.jumps;
        planetOwners[6][OWNER_HIVE].HWDistance = 0;
        planets[6].laneCount = 0;  // the overmind itself sends nothing here
        planetSfSet(1, OWNER_HIVE, SPACEFORCE_OFFENSIVE, 0);
        planetSfSet(3, OWNER_HIVE, SPACEFORCE_OFFENSIVE, 0);
        game.turn = 10;
        CScriptedDice dice(CScriptedDice::HIGHEST);
        dice.push({34, 1, c.draw});  // no spawn; the first neighbour (planet 1); the power
        aiRunTheHive(dice);
        ASSERT_EQ(dice.calls.size(), 3u) << c.jumps;
        EXPECT_EQ(dice.calls[2], std::make_pair(c.low, c.high)) << c.jumps;
        EXPECT_EQ(attackers(1, OWNER_HIVE), c.squadrons) << c.jumps;
        EXPECT_EQ(attackers(3, OWNER_HIVE), 0) << c.jumps;
    }
}

TEST_F(FactionsTest, TheHiveAvoidsFearsomeOwnersAndBioShipsNeedALivingWorld)
{
    own(4, OWNER_HIVE);
    own(3, OWNER_ARACHNIDS);
    CScriptedDice dice;
    EXPECT_EQ(aiPickNeighbourTarget(dice, OWNER_HIVE, 4), 5);  // 3 is fearsome: only 5 is left
    planets[4].type = PLANETTYPE_TOXIC;
    EXPECT_EQ(aiPickNeighbourTarget(dice, OWNER_HIVE, 4), 0);
    planets[4].type = PLANETTYPE_TERRAN;
    planets[4].radiationTurns = 3;
    EXPECT_EQ(aiPickNeighbourTarget(dice, OWNER_HIVE, 4), 0);
    // The Arachnids themselves are not afraid and have no bio ships restriction here.
    own(5, OWNER_ARACHNIDS);
    dice.push({2});
    EXPECT_EQ(aiPickNeighbourTarget(dice, OWNER_ARACHNIDS, 4), 0);  // both neighbours of 4 are their own
    EXPECT_EQ(aiPickNeighbourTarget(dice, OWNER_ARACHNIDS, 5), 6);
}

TEST_F(FactionsTest, OvermindsAreSpawnedFarFromTheCentreAndKilled)
{
    for (int32_t i = 1; i <= lastPlanet; ++i) planetGeometry[i].distance = 500;
    planetGeometry[3].distance = 900;  // -8
    planetGeometry[4].distance = 250;  // -2
    planets[5].type = PLANETTYPE_BARREN;
    own(1, OWNER_EMPIRE);
    own(2, OWNER_HIVE);
    planetOwners[2][OWNER_HIVE].standing = 2;  // -700 for a Hive planet
    for (int32_t i = 1; i <= lastPlanet; ++i) planetOwners[i][OWNER_HIVE].borderDistance = i == 7 ? 2 : 0;
    EXPECT_EQ(aliensSpawnOvermindAt(), 7);
    EXPECT_EQ(planets[7].owner, OWNER_HIVE);
    EXPECT_EQ(planets[7].shownOwner, OWNER_HIVE);
    EXPECT_EQ(planets[7].status, 10);
    EXPECT_EQ(planetOwners[7][OWNER_HIVE].standing, 10);
    ASSERT_EQ(reportPage.count, 1);
    EXPECT_EQ(reportPage.reports[1].picture, REPORT_PIC_HIVE);
    EXPECT_EQ(reportPage.reports[1].kind, REPORT_KIND_EVENT_ALERT);

    aliensOvermindKilled(7, OWNER_EMPIRE);
    EXPECT_EQ(planetOwners[7][OWNER_HIVE].standing, 0);
    EXPECT_EQ(reportPage.reports[2].title, "Overmind killed");
    EXPECT_EQ(reportPage.reports[2].text, "Owner1 have eradicated the overmind on planet P7.");
    EXPECT_EQ(reportPage.reports[2].value, 7);
}

// [SECTION] The Arachnids

TEST_F(FactionsTest, ArachnidsWakeAtTheStartTurnPlusFiveEvenWhenAwake)
{
    COwner& a = owners[OWNER_ARACHNIDS];
    a.homePlanet = 3;
    own(3, OWNER_ARACHNIDS);
    a.factionAwake = 1;
    a.factionCycle = 10;
    game.turn = game.startTurn + 5;
    CScriptedDice dice;
    aiRunArachnids(dice);
    EXPECT_EQ(a.factionAwake, 1);
    EXPECT_EQ(a.factionCycle, 0);
    ASSERT_EQ(reportPage.count, 1);
    EXPECT_EQ(reportPage.reports[1].title, "Arachnians wake up");
    EXPECT_EQ(reportPage.reports[1].picture, REPORT_PIC_ARACHNIDS);
    // After 25 turns awake they sleep; after 50 asleep in the nest they wake.
    game.turn = 30;
    a.factionCycle = 24;
    aiRunArachnids(dice);
    EXPECT_EQ(a.factionAwake, 0);
    EXPECT_EQ(reportPage.reports[2].title, "Arachnians hibernated");
    a.factionCycle = 49;
    aiRunArachnids(dice);
    EXPECT_EQ(a.factionAwake, 1);
}

TEST_F(FactionsTest, SleepingArachnidsRetreatFromTheirBorderColonies)
{
    COwner& a = owners[OWNER_ARACHNIDS];
    a.homePlanet = 3;
    game.turn = 20;
    struct Case {
        int32_t border, roll;
        bool abandoned;
    };
    const Case cases[] = {{1, 50, true}, {1, 51, false}, {2, 10, true}, {2, 11, false}, {3, 1, false}};
    for (const Case& c : cases) {
        own(3, OWNER_ARACHNIDS);
        own(5, OWNER_ARACHNIDS);
        planetOwners[5][OWNER_ARACHNIDS].borderDistance = c.border;
        planetOwners[3][OWNER_ARACHNIDS].borderDistance = 1;  // the nest is never abandoned
        planetSfSet(5, OWNER_ARACHNIDS, SPACEFORCE_DEFENSIVE, 5);
        planetSfSet(3, OWNER_ARACHNIDS, SPACEFORCE_DEFENSIVE, 5);
        planetOwners[5][OWNER_ARACHNIDS].groundForces = 7;
        a.factionAwake = 0;
        a.factionCycle = 0;
        CScriptedDice dice(CScriptedDice::HIGHEST);
        dice.push({c.roll});
        aiRunArachnids(dice);
        EXPECT_EQ(planets[5].owner == OWNER_NONE, c.abandoned) << c.border << " " << c.roll;
        EXPECT_EQ(planets[5].shownOwner == OWNER_NONE, c.abandoned);
        EXPECT_EQ(planetSfTotal(5, OWNER_ARACHNIDS), 0);
        EXPECT_EQ(planetOwners[5][OWNER_ARACHNIDS].groundForces, 0);
        EXPECT_EQ(planets[3].owner, OWNER_ARACHNIDS);
        EXPECT_EQ(planetSfTotal(3, OWNER_ARACHNIDS), 5);
    }
}

TEST_F(FactionsTest, AwakeArachnidsInfestNeighboursAndAttackFromNearTheNest)
{
    COwner& a = owners[OWNER_ARACHNIDS];
    a.homePlanet = 3;
    a.factionAwake = 1;
    game.turn = 20;
    own(3, OWNER_ARACHNIDS);
    own(4, OWNER_ARACHNIDS);
    own(5, OWNER_EMPIRE);
    planets[2].shownOwner = OWNER_EMPIRE;  // an unowned planet keeps what the map showed
    planetOwners[2][OWNER_ARACHNIDS].borderDistance = 1;
    planetOwners[5][OWNER_ARACHNIDS].borderDistance = 1;
    planetOwners[5][OWNER_ARACHNIDS].HWDistance = 1;
    planetSfSet(8, OWNER_ARACHNIDS, SPACEFORCE_OFFENSIVE, 9);  // far from the border: recalled
    CScriptedDice dice;
    aiRunArachnids(dice);
    EXPECT_EQ(planets[2].owner, OWNER_ARACHNIDS);
    EXPECT_EQ(planets[2].shownOwner, OWNER_EMPIRE);
    // (1 - 0.15 x 1) x 6, doubled within two jumps: 10.2 -> 306 squadrons.
    EXPECT_EQ(attackers(5, OWNER_ARACHNIDS), 306);
    EXPECT_EQ(attackers(8, OWNER_ARACHNIDS), 0);
    // Squadrons already there: none added. Six jumps from the nest: power 0.6, none.
    aiRunArachnids(dice);
    EXPECT_EQ(attackers(5, OWNER_ARACHNIDS), 306);
    planetSfSet(5, OWNER_ARACHNIDS, SPACEFORCE_OFFENSIVE, 0);
    planetOwners[5][OWNER_ARACHNIDS].HWDistance = 6;
    aiRunArachnids(dice);
    EXPECT_EQ(attackers(5, OWNER_ARACHNIDS), 0);
    // A neighbour that is Barren infests nothing.
    planets[4].type = PLANETTYPE_BARREN;
    planetOwners[5][OWNER_ARACHNIDS].HWDistance = 1;
    aiRunArachnids(dice);
    EXPECT_EQ(attackers(5, OWNER_ARACHNIDS), 0);
}

TEST_F(FactionsTest, ArachnidPowerFollowsTheJumpsFromTheNest)
{
    COwner& a = owners[OWNER_ARACHNIDS];
    a.homePlanet = 3;
    a.factionAwake = 1;
    game.turn = 20;
    game.relativeDifficulty = 1.1f;  // g = 6 x 1.1 = 6.6
    own(3, OWNER_ARACHNIDS);
    own(4, OWNER_ARACHNIDS);
    own(5, OWNER_EMPIRE);
    planetOwners[5][OWNER_ARACHNIDS].borderDistance = 1;
    struct Case {
        int32_t jumps;
        int32_t squadrons;
    };
    // (1 - 0.15 x jumps) x 6.6, doubled at two jumps or fewer, x 30: a planet the nest's
    // fill never reached (-1) counts as the nearest, 1.15 x 6.6 x 2 = 15.18.
    for (const Case& c : {Case{-1, 455}, Case{0, 396}, Case{4, 79}, Case{5, 49}}) {
        planetSfSet(5, OWNER_ARACHNIDS, SPACEFORCE_OFFENSIVE, 0);
        planetOwners[5][OWNER_ARACHNIDS].HWDistance = c.jumps;
        CScriptedDice dice;
        aiRunArachnids(dice);
        EXPECT_EQ(attackers(5, OWNER_ARACHNIDS), c.squadrons) << c.jumps;
    }
}

TEST_F(FactionsTest, ArachnidsWithoutTheirNestRetreatForGood)
{
    COwner& a = owners[OWNER_ARACHNIDS];
    a.homePlanet = 3;
    a.factionAwake = 1;
    own(3, OWNER_EMPIRE);
    own(4, OWNER_ARACHNIDS);
    planetSfSet(4, OWNER_ARACHNIDS, SPACEFORCE_OFFENSIVE, 9);
    planetOwners[2][OWNER_ARACHNIDS].borderDistance = 1;
    game.turn = 20;
    CScriptedDice dice;
    aiRunArachnids(dice);
    EXPECT_EQ(attackers(4, OWNER_ARACHNIDS), 0);
    EXPECT_EQ(planets[2].owner, OWNER_NONE);
}

// [SECTION] Spreading owners and raiders

TEST_F(FactionsTest, SpreadingCycleAttacksOnItsFirstSecondAndEighthTurn)
{
    own(4, OWNER_SPREADING_A);
    COwner& s = owners[OWNER_SPREADING_A];
    CScriptedDice dice(CScriptedDice::LOWEST);
    const int32_t expected[9] = {0, 60, 30, 0, 0, 0, 0, 0, 60};  // by cycle turn, power 2.0
    for (int32_t turn = 1; turn <= 8; ++turn) {
        planetSfSet(3, OWNER_SPREADING_A, SPACEFORCE_OFFENSIVE, 0);
        aiSpreadFromPlanets(dice, OWNER_SPREADING_A, 2.0f);
        EXPECT_EQ(s.factionCycle, turn);
        EXPECT_EQ(attackers(3, OWNER_SPREADING_A), expected[turn]) << turn;
    }
    // The cycle cannot end before 12; at 12 the chance is 12 %.
    CScriptedDice never(CScriptedDice::HIGHEST);
    for (int32_t turn = 9; turn <= 11; ++turn) aiSpreadFromPlanets(never, OWNER_SPREADING_A, 2.0f);
    EXPECT_EQ(s.factionCycle, 11);
    EXPECT_TRUE(never.calls.empty());
    never.push({13});
    aiSpreadFromPlanets(never, OWNER_SPREADING_A, 2.0f);
    EXPECT_EQ(s.factionCycle, 12);
    s.factionCycle = 11;
    dice.push({12});
    aiSpreadFromPlanets(dice, OWNER_SPREADING_A, 2.0f);
    EXPECT_EQ(s.factionCycle, 0);
    // A new cycle attacks again on its first turn.
    planetSfSet(3, OWNER_SPREADING_A, SPACEFORCE_OFFENSIVE, 0);
    aiSpreadFromPlanets(dice, OWNER_SPREADING_A, 2.0f);
    EXPECT_EQ(attackers(3, OWNER_SPREADING_A), 60);
}

TEST_F(FactionsTest, OwnerSixSpreadsAtAFifthAndGrows)
{
    own(4, OWNER_SPREADING_A);
    own(6, OWNER_SPREADING_A);
    planets[4].growthCounter = 48;
    planets[6].growthCounter = 98;
    game.relativeDifficulty = 5.0f;
    CScriptedDice dice;
    aiRunSpecialOwner6(dice);
    EXPECT_EQ(attackers(3, OWNER_SPREADING_A), 30);  // 5 x 0.2 at the cycle's first turn
    EXPECT_EQ(planets[4].growthCounter, 54);
    EXPECT_EQ(planets[6].growthCounter, 100);
    aiRunSpecialOwner6(dice);
    EXPECT_EQ(planets[6].growthCounter, 100);
}

TEST_F(FactionsTest, OwnerEightKeepsItsZoneAndSpreadsOnlyInIt)
{
    COwner& e = owners[OWNER_SPREADING_B];
    e.homePlanet = 2;
    own(2, OWNER_SPREADING_B);
    const int32_t jumps[12] = {0, 1, 0, 1, 2, 3, 4, 5, 6, 3, 3, 3};
    for (int32_t i = 1; i <= lastPlanet; ++i) planetOwners[i][OWNER_SPREADING_B].HWDistance = jumps[i];
    planetOwners[9][OWNER_SPREADING_B].standing = 3;  // higher marks are left alone
    CScriptedDice dice;
    aiRunSpecialOwner8(dice);
    const int8_t zone[12] = {0, 1, 1, 1, 1, 1, 1, 0, 0, 3, 1, 1};
    for (int32_t i = 1; i <= lastPlanet; ++i) EXPECT_EQ(planetOwners[i][OWNER_SPREADING_B].standing, zone[i]) << i;
    EXPECT_EQ(attackers(1, OWNER_SPREADING_B) + attackers(3, OWNER_SPREADING_B), 30);
    // Outside its zone it sends nothing.
    own(7, OWNER_SPREADING_B);
    EXPECT_EQ(aiPickNeighbourTarget(dice, OWNER_SPREADING_B, 7), 6);
    planetOwners[6][OWNER_SPREADING_B].standing = 0;
    EXPECT_EQ(aiPickNeighbourTarget(dice, OWNER_SPREADING_B, 7), 0);
    // Without its home planet there is no spread.
    own(2, OWNER_EMPIRE);
    e.factionCycle = 0;
    planetSfSet(1, OWNER_SPREADING_B, SPACEFORCE_OFFENSIVE, 0);
    planetSfSet(3, OWNER_SPREADING_B, SPACEFORCE_OFFENSIVE, 0);
    aiRunSpecialOwner8(dice);
    EXPECT_EQ(e.factionCycle, 0);
}

TEST_F(FactionsTest, OwnerEightsZoneIsEveryPlanetAtMostFourJumpsFromItsHome)
{
    owners[OWNER_SPREADING_B].homePlanet = 2;
    own(2, OWNER_EMPIRE);  // no spread: only the zone is drawn
    struct Case {
        int32_t jumps;
        int8_t zone;
    };
    // A planet its homeworld's fill never reached (-1) is at most four jumps too.
    for (const Case& c : {Case{-1, 1}, Case{0, 1}, Case{4, 1}, Case{5, 0}}) {
        for (int8_t before : {int8_t{0}, int8_t{1}}) {
            planetOwners[5][OWNER_SPREADING_B].HWDistance = c.jumps;
            planetOwners[5][OWNER_SPREADING_B].standing = before;
            CScriptedDice dice;
            aiRunSpecialOwner8(dice);
            EXPECT_EQ(planetOwners[5][OWNER_SPREADING_B].standing, c.zone) << c.jumps << " from " << int{before};
        }
    }
}

TEST_F(FactionsTest, RaidersAttackFarImperialPlanetsOnRaidTurns)
{
    COwner& r = owners[OWNER_RAIDERS];
    for (int32_t p : {2, 4}) {
        own(p, OWNER_EMPIRE);
        planets[p].features[PLANETFEATURE_COSMIC_RADIATION] = 1;
    }
    own(6, OWNER_EMPIRE);  // near the centre: never raided
    game.relativeDifficulty = 2.0f;
    CScriptedDice dice(CScriptedDice::HIGHEST);
    // The raid starts (11 <= 1 + 10), then a roll of 25 or less attacks nothing.
    dice.push({11, 25});
    aiRunSpecialOwner11(dice);
    EXPECT_EQ(r.factionAwake, 1);
    EXPECT_EQ(r.factionCycle, 0);
    EXPECT_EQ(planetSfTotal(2, OWNER_RAIDERS) + planetSfTotal(4, OWNER_RAIDERS), 0);
    // A raid turn: each planet with a chance of a half, power 1..4 drawn.
    dice.push({100, 26, 50, 3, 51});
    aiRunSpecialOwner11(dice);
    EXPECT_EQ(r.factionCycle, 1);
    EXPECT_EQ(attackers(2, OWNER_RAIDERS), 90);
    EXPECT_EQ(attackers(4, OWNER_RAIDERS), 0);
    EXPECT_EQ(attackers(6, OWNER_RAIDERS), 0);
    // The raid goes on while the counter stays at 2 or below, then ends.
    dice.push({100, 25});
    aiRunSpecialOwner11(dice);
    EXPECT_EQ(r.factionAwake, 1);
    dice.push({100});
    aiRunSpecialOwner11(dice);
    EXPECT_EQ(r.factionAwake, 0);
    // A counter at the top of its range (a save can hold any) grows no further and raids at once.
    r.factionCycle = INT32_MAX;
    dice.push({100});
    aiRunSpecialOwner11(dice);
    EXPECT_EQ(r.factionAwake, 1);
    EXPECT_EQ(r.factionCycle, 0);
}

// [SECTION] Rifts

TEST_F(FactionsTest, RiftsOpenAndAreSealed)
{
    EXPECT_FALSE(aliensRiftsOpen());
    aliensOpenRifts();
    EXPECT_TRUE(aliensRiftsOpen());
    EXPECT_TRUE(owners[OWNER_ANNIHILATORS].exists);
    EXPECT_TRUE(owners[OWNER_ANNIHILATORS].aiActive);
    EXPECT_EQ(game.riftState[0], 1);
    EXPECT_EQ(game.riftState[3], 999);
    EXPECT_EQ(reportPage.reports[1].picture, REPORT_PIC_INVASION);
    EXPECT_TRUE(
        logged("Trans dimensional aliens: base spawn power 1 (other factors not included), spawn squadrons limit 120"));
    const int32_t stability = game.stabilityTerms[STABILITYTERM_BASE];
    aliensSealRifts();
    EXPECT_TRUE(aliensRiftsSealed());
    EXPECT_EQ(game.stabilityTerms[STABILITYTERM_BASE], stability + 10);
    EXPECT_EQ(reportPage.reports[2].title, "All Transdimensional rifts sealed!");
    EXPECT_EQ(reportPage.reports[2].picture, REPORT_PIC_STABILITY_GAIN);

    planets[3].riftValue = RIFT_OPEN;
    planets[4].riftValue = 12;
    planets[5].riftValue = 8;
    EXPECT_EQ(aliensOpenRiftPlanets(), 2);
    aliensSealAllRiftPlanets();
    EXPECT_EQ(aliensOpenRiftPlanets(), 0);
    EXPECT_EQ(planets[3].riftValue, 1);
    EXPECT_EQ(planets[5].riftValue, 8);
}

TEST_F(FactionsTest, FactionsRunInTheirOrderOnlyAfterTheSetUp)
{
    COwner& h = owners[OWNER_HIVE];
    game.turn = 1;  // the set-up's own turn
    CScriptedDice dice;
    aiRunTurnWith(dice, 0);
    EXPECT_EQ(h.factionAwake, 0);
    EXPECT_EQ(owners[OWNER_SPREADING_A].factionCycle, 0);
    game.turn = 5;
    aiRunTurnWith(dice, 0);
    EXPECT_EQ(owners[OWNER_SPREADING_A].factionCycle, 1);
    EXPECT_EQ(owners[OWNER_RAIDERS].factionCycle, 0);  // the raid started at once
    EXPECT_EQ(owners[OWNER_RAIDERS].factionAwake, 1);
}

}  // namespace
