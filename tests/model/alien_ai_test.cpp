// alien_ai_test.cpp: the alien races' planning chance, offensive counts and payment,
// target choice with scripted dice, reserves, budgets, combat bonuses, plan execution and
// warnings, the threat map's scores and the new game's desire and claims.
#include <gtest/gtest.h>

#include "military/model/ai_plans.h"
#include "military/model/alien_ai.h"
#include "military/model/diplomacy.h"
#include "military/model/space_forces.h"
#include "military/model/threatmap.h"
#include "tests/model/battle_test_support.h"
#include "tests/model/military_test_support.h"

namespace {

class AlienAiTest : public MilitaryTest {
protected:
    void SetUp() override
    {
        MilitaryTest::SetUp();
        aiPlans.clear();
        COwner& race = owners[TEST_RACE];
        race.raceIndex = OWNERTYPE_MINOR;
        race.minorRace = 1;
        race.offensivesStored = 0.0f;
        race.emergencyStored = 0.0f;
        race.lastOffensiveTurn = 9;
        race.planetCount = 10;  // above the reserve threshold
        game.turn = 10;
        game.startTurn = 1;
        game.newGameRunning = 0;
        game.empireAge = EMPIREAGE_YOUNG;
        game.difficulty = 4;
        game.relativeDifficulty = 1.0f;
        PLANET_NUM = 400;  // as the reserve threshold reads it; the map itself stays small
    }
    void TearDown() override
    {
        aiPlans.clear();
        MilitaryTest::TearDown();
    }
    /** The race holds the planet; the planet's neighbours lie on its border. */
    static void raceHolds(int32_t planet)
    {
        own(planet, TEST_RACE);
        for (int32_t l = 0; l < planets[planet].laneCount; ++l)
            planetOwners[planets[planet].lanes[l]][TEST_RACE].borderDistance = 1;
    }
    /** Active plans of the race. */
    static int32_t plansOf(int32_t owner)
    {
        int32_t n = 0;
        for (const CAIplan& p : aiPlans) n += p.active && p.owner == owner;
        return n;
    }
};

// [SECTION] Planning

TEST_F(AlienAiTest, PlanningChanceGrowsByTwentyPerTurnSinceTheLastOffensive)
{
    struct Case {
        int32_t since, roll;
        bool plans;
    };
    const Case cases[] = {{1, 20, true}, {1, 21, false}, {2, 40, true}, {2, 41, false}, {5, 100, true}, {9, 100, true}};
    for (const Case& c : cases) {
        owners[TEST_RACE].lastOffensiveTurn = game.turn - c.since;
        CScriptedDice dice(CScriptedDice::HIGHEST);
        dice.push({c.roll});
        aiRunOffensives(dice, 0);
        EXPECT_EQ(owners[TEST_RACE].lastOffensiveTurn == game.turn, c.plans) << c.since << " " << c.roll;
    }
}

TEST_F(AlienAiTest, UnpaidOffensivesMakeNoPlanButCountAsPlanned)
{
    // 0.4 offensives stored, reserves not mobilized, two offensives drawn.
    owners[TEST_RACE].offensivesStored = 0.4f;
    owners[TEST_RACE].lastOffensiveTurn = 5;
    raceHolds(1);
    planetOwners[2][TEST_RACE].desireScore = 50;
    CScriptedDice dice;
    dice.push({1, 33});  // planning, then two offensives for a minor race
    aiRunOffensives(dice, 0);
    EXPECT_EQ(plansOf(TEST_RACE), 0);
    EXPECT_EQ(owners[TEST_RACE].lastOffensiveTurn, 10);
    EXPECT_FLOAT_EQ(owners[TEST_RACE].offensivesStored, 0.4f + owners[TEST_RACE].offensivesLastTurn);
}

TEST_F(AlienAiTest, AnOffensiveIsPaidBeforeItsPlanEvenWithoutATarget)
{
    owners[TEST_RACE].offensivesStored = 2.0f;
    owners[TEST_RACE].lastOffensiveTurn = 5;
    own(1, TEST_RACE);  // nothing on its border: no target anywhere
    CScriptedDice dice;
    EXPECT_FALSE(aiMakePlan(dice, TEST_RACE));
    EXPECT_TRUE(logged("[ai] Owner16 found no target for an offensive"));
    game.turn = 11;  // the budget step below adds its share
    const float before = owners[TEST_RACE].offensivesStored;
    dice.push({1, 34});  // plan, one offensive
    aiRunOffensives(dice, 0);
    EXPECT_EQ(plansOf(TEST_RACE), 0);
    // The offensive was spent although no plan came of it: 2 - 1 left, plus the budget.
    EXPECT_FLOAT_EQ(owners[TEST_RACE].offensivesStored, before - 1.0f + owners[TEST_RACE].offensivesLastTurn);

    // With a target the offensive is paid and planned, and executed in the same pass.
    raceHolds(1);
    planetOwners[2][TEST_RACE].desireScore = 10;
    game.turn = 16;
    const float stored = owners[TEST_RACE].offensivesStored;
    dice.push({1, 34, 1, 5, 4});  // plan, one offensive, any owner, score x5, power 4 x 0.3
    aiRunOffensives(dice, 0);
    ASSERT_EQ(plansOf(TEST_RACE), 1);
    EXPECT_FLOAT_EQ(owners[TEST_RACE].offensivesStored, stored - 1.0f + owners[TEST_RACE].offensivesLastTurn);
    EXPECT_EQ(aiPlans[0].target, 2);
    EXPECT_EQ(aiPlans[0].attackTurn, 16);
    EXPECT_FLOAT_EQ(aiPlans[0].power, 1.2f);
    EXPECT_EQ(planetSfGet(2, TEST_RACE, SPACEFORCE_OFFENSIVE), 36);  // int(1.2 x 30)
}

TEST_F(AlienAiTest, MajorRacesPlanMoreOffensivesLateInTheGame)
{
    COwner& race = owners[TEST_RACE];
    race.raceIndex = OWNERTYPE_MAJOR;
    race.minorRace = 0;
    race.majorRace = 1;
    race.offensivesStored = 10.0f;
    race.lastOffensiveTurn = 0;
    game.empireAge = EMPIREAGE_OLD;
    game.turn = 100;  // 200 for an old empire
    raceHolds(3);
    for (int32_t p : {2, 4}) planetOwners[p][TEST_RACE].desireScore = 10;
    CScriptedDice dice(CScriptedDice::HIGHEST);
    // Plan; +1 (99), +1 (33), +0 (34), +3 (33): six offensives; each plan draws the owner
    // pick (any), the two candidates' scores, the power and the major race's late roll.
    dice.push({1, 99, 33, 34, 33});
    dice.push({1, 2, 3, 10, 21});
    dice.push({1, 2, 10, 21});
    aiRunOffensives(dice, 0);
    EXPECT_EQ(plansOf(TEST_RACE), 2);  // two border planets; the others found no target
    EXPECT_FLOAT_EQ(race.offensivesStored, 4.0f + race.offensivesLastTurn) << "all six are spent";
    EXPECT_EQ(aiPlans[0].target, 4);
    EXPECT_EQ(aiPlans[1].target, 2);
}

TEST_F(AlienAiTest, TargetChoiceWeighsThreatAndPrefersPlanetsNextToTheRace)
{
    raceHolds(3);
    own(2, TEST_BUGS);
    own(4, OWNER_EMPIRE);
    for (int32_t p : {2, 4}) planetOwners[p][TEST_RACE].desireScore = 10;
    war(TEST_RACE, TEST_BUGS);
    war(TEST_RACE, OWNER_EMPIRE);
    for (int32_t o : {TEST_BUGS, OWNER_EMPIRE}) {
        diplomacy[TEST_RACE][o].borderTension = 1;
        diplomacy[o][TEST_RACE].borderTension = 1;
    }
    diplomacy[TEST_RACE][TEST_BUGS].tension = 10;
    diplomacy[TEST_RACE][OWNER_EMPIRE].tension = 30;
    for (auto& row : diplomacy)
        for (CDiplomacy& d : row) diplomacyRecompute(d);
    struct Case {
        int32_t roll, owner;
    };
    // The owners in order: the Empire holds 1..30 of the draw, the bugs 31..40.
    for (const Case c : {Case{10, OWNER_EMPIRE}, Case{30, OWNER_EMPIRE}, Case{31, TEST_BUGS}, Case{40, TEST_BUGS}}) {
        aiPlans.clear();
        CScriptedDice dice;
        dice.push({26, c.roll, 2, 1});
        ASSERT_TRUE(aiMakePlan(dice, TEST_RACE)) << c.roll;
        EXPECT_EQ(planets[aiPlans[0].target].owner, c.owner) << c.roll;
    }
    // Against the Empire the power grows with the difficulty: 3 x 0.3 x (10 x 6 + 60) / 100.
    aiPlans.clear();
    game.difficulty = 6;
    CScriptedDice dice;
    dice.push({26, 10, 2, 3});
    ASSERT_TRUE(aiMakePlan(dice, TEST_RACE));
    EXPECT_NEAR(aiPlans[0].power, 0.9f * 1.2f, 1e-6);

    // No hostile owner at all: the pick yields owner 0 and the plan aims at a free planet.
    aiPlans.clear();
    owners[OWNER_EMPIRE].exists = 0;
    owners[TEST_BUGS].exists = 0;
    own(2, OWNER_NONE);
    dice.push({26, 2, 1});
    ASSERT_TRUE(aiMakePlan(dice, TEST_RACE));
    EXPECT_EQ(aiPlans[0].target, 2);

    // A planet next to the race's own always wins over a more desired one further away.
    aiPlans.clear();
    own(4, OWNER_NONE);
    planetOwners[4][TEST_RACE].desireScore = 1000;
    planetOwners[5][TEST_RACE].borderDistance = 1;
    planetOwners[5][TEST_RACE].desireScore = 1000;
    dice.push({1, 2, 5, 5, 1});
    ASSERT_TRUE(aiMakePlan(dice, TEST_RACE));
    EXPECT_EQ(aiPlans[0].target, 4);  // 5000 + 9999 against 2 x 10 + 9999 and 5000
    // A planet already targeted is skipped.
    dice.push({1, 2, 5, 1});
    ASSERT_TRUE(aiMakePlan(dice, TEST_RACE));
    EXPECT_EQ(aiPlans[1].target, 2);
}

TEST_F(AlienAiTest, InactiveRacesAreRefused)
{
    owners[TEST_RACE].aiActive = 0;
    CScriptedDice dice;
    EXPECT_FALSE(aiMakePlan(dice, TEST_RACE));
    EXPECT_TRUE(logged("aiMakePlan(16) owner should be disabled/inactive!"));
    EXPECT_TRUE(dice.calls.empty());
}

// [SECTION] Reserves and budgets

TEST_F(AlienAiTest, ReservesMobilizeBelowTheThresholdAndDemobilizeAtOneAndAHalf)
{
    struct Case {
        int32_t slots;
        bool minor;
        int32_t threshold, mobilizeBelow, demobilizeAt;
    };
    const Case cases[] = {{400, true, 4, 4, 6}, {1024, false, 12, 12, 18}, {40, false, 8, 8, 12}};
    for (const Case& c : cases) {
        PLANET_NUM = c.slots;
        COwner& race = owners[TEST_RACE];
        race.minorRace = c.minor ? 1 : 0;
        race.majorRace = c.minor ? 0 : 1;
        race.raceIndex = c.minor ? OWNERTYPE_MINOR : OWNERTYPE_MAJOR;
        race.emergencyReserves = 0;
        EXPECT_EQ(aiReserveThreshold(TEST_RACE), c.threshold);
        CScriptedDice dice;
        race.planetCount = c.mobilizeBelow;
        aiRunOffensives(dice, 1);
        EXPECT_EQ(race.emergencyReserves, 0) << c.slots;
        race.planetCount = c.mobilizeBelow - 1;
        reportsClear();
        aiRunOffensives(dice, 1);
        EXPECT_EQ(race.emergencyReserves, 1) << c.slots;
        ASSERT_EQ(reportPage.count, 1);
        EXPECT_EQ(reportPage.reports[1].title, "Owner16 reserves mobilized");
        EXPECT_EQ(reportPage.reports[1].kind, REPORT_KIND_INTELLIGENCE);
        race.planetCount = c.demobilizeAt - 1;
        aiRunOffensives(dice, 1);
        EXPECT_EQ(race.emergencyReserves, 1) << c.slots;
        race.planetCount = c.demobilizeAt;
        aiRunOffensives(dice, 1);
        EXPECT_EQ(race.emergencyReserves, 0) << c.slots;
        EXPECT_EQ(reportPage.reports[reportPage.count].title, "Owner16 reserves demobilized");
    }
    EXPECT_TRUE(logged("[ai] Owner16 Reserves mobilized (3/4 planets)."));
}

TEST_F(AlienAiTest, BudgetFillsTheEmergencyPoolUntilItsCap)
{
    COwner& race = owners[TEST_RACE];
    race.planetCount = 10;
    race.offensivesStored = 1.0f;
    race.emergencyStored = 5.0f;  // a minor race's cap is 6
    CScriptedDice dice;
    aiRunOffensives(dice, 1);
    EXPECT_EQ(race.industry, 200);  // 10 planets x 10 + 100
    EXPECT_FLOAT_EQ(race.budget, 0.5f * (2.0f * 0.05f + 0.05f));
    EXPECT_FLOAT_EQ(race.budgetCopy, race.budget);
    EXPECT_FLOAT_EQ(race.offensivesLastTurn, 0.0375f);
    EXPECT_FLOAT_EQ(race.emergencyLastTurn, 0.0375f);
    EXPECT_FLOAT_EQ(race.offensivesStored, 1.0375f);
    EXPECT_FLOAT_EQ(race.emergencyStored, 5.0375f);
    // At the cap the whole budget goes to the offensives; from turn 100 x1.25, from 300
    // x1.25 again.
    race.emergencyStored = 7.0f;
    game.turn = 300;
    aiRunOffensives(dice, 1);
    EXPECT_FLOAT_EQ(race.offensivesLastTurn, 0.075f * 1.25f * 1.25f);
    EXPECT_FLOAT_EQ(race.emergencyLastTurn, 0.0f);
    EXPECT_FLOAT_EQ(race.emergencyStored, 6.0f);
    // The Empire gets its industry and budget, nothing more.
    EXPECT_EQ(owners[OWNER_EMPIRE].industry, 100);
    EXPECT_FLOAT_EQ(owners[OWNER_EMPIRE].offensivesStored, 3.0f);
}

TEST_F(AlienAiTest, CombatBonusesGrowWithTheAudienceDays)
{
    game.audienceDayCounter = 1;
    owners[TEST_RACE].militaryFactor = 1.0f;
    aiCombatBonusStep();
    for (int32_t k = 1; k <= 11; ++k) EXPECT_EQ(owners[TEST_RACE].COMBATBONUS[k], 0) << k;
    // d = 10 x 1.0 x 1.0 x 0.3 = 3: the weights 7.5, 11, 15, 8, 2.5, 3, 13, 10, 6, 3.5, 4.
    game.audienceDayCounter = 11;
    aiCombatBonusStep();
    const int32_t expected[12] = {0, 22, 33, 45, 24, 7, 9, 39, 30, 18, 10, 12};
    for (int32_t k = 1; k <= 11; ++k) EXPECT_EQ(owners[TEST_RACE].COMBATBONUS[k], expected[k]) << k;
    // Conqueror of Stars: x1.5 (d = 4.5).
    game.gameMode = GAMEMODE_CONQUEROR;
    aiCombatBonusStep();
    const int32_t conqueror[12] = {0, 33, 49, 67, 36, 11, 13, 58, 45, 27, 15, 18};
    for (int32_t k = 1; k <= 11; ++k) EXPECT_EQ(owners[TEST_RACE].COMBATBONUS[k], conqueror[k]) << k;
    EXPECT_EQ(owners[OWNER_EMPIRE].COMBATBONUS[1], 0);  // never the Empire
}

TEST_F(AlienAiTest, MilitaryFactorOfTheAlienOwners)
{
    owners[TEST_RACE].raceIndex = OWNERTYPE_MINOR;
    EXPECT_FLOAT_EQ(aiOwnerMilitaryFactor(TEST_RACE), 5.0f);
    owners[TEST_RACE].raceIndex = OWNERTYPE_MAJOR;
    EXPECT_FLOAT_EQ(aiOwnerMilitaryFactor(TEST_RACE), 10.0f);
    EXPECT_FLOAT_EQ(aiOwnerMilitaryFactor(OWNER_HIVE), 15.0f);
    EXPECT_FLOAT_EQ(aiOwnerMilitaryFactor(OWNER_MECHATRONS), 30.0f);
    EXPECT_FLOAT_EQ(aiOwnerMilitaryFactor(31), 0.0f);
}

// [SECTION] Execution

TEST_F(AlienAiTest, PlansArePlacedWarnedAndFreed)
{
    own(2, OWNER_EMPIRE);
    CAIplan plan{};
    plan.active = 1;
    plan.owner = TEST_RACE;
    plan.type = 1;
    plan.target = 2;
    plan.power = 2.5f;
    for (int32_t at : {9, 10, 11}) {
        plan.attackTurn = at;
        aiPlans.push_back(plan);
    }
    aiExecutePlans();
    EXPECT_EQ(aiPlans[0].active, 0);  // past
    EXPECT_EQ(aiPlans[1].active, 1);  // placed now, freed next turn
    EXPECT_EQ(aiPlans[2].warned, 1);
    EXPECT_EQ(planetSfGet(2, TEST_RACE, SPACEFORCE_OFFENSIVE), 75);
    ASSERT_EQ(reportPage.count, 1);
    EXPECT_EQ(reportPage.reports[1].kind, REPORT_KIND_ATTACK_IMMINENT);
    EXPECT_EQ(reportPage.reports[1].title, "Attack imminent!");
    EXPECT_EQ(reportPage.reports[1].text,
              "Enemy forces (Owner16) are going to attack planet P2 in the next turn! Estimated power 2.");
    // A freed slot is reused by the next plan.
    raceHolds(3);
    planetOwners[4][TEST_RACE].desireScore = 5;
    CScriptedDice dice;
    ASSERT_TRUE(aiMakePlan(dice, TEST_RACE));
    EXPECT_EQ(aiPlans.size(), 3u);
    EXPECT_EQ(aiPlans[0].target, 4);
}

TEST_F(AlienAiTest, TheNewGamesTurnPlansNothing)
{
    owners[TEST_RACE].offensivesStored = 5.0f;
    owners[TEST_RACE].lastOffensiveTurn = 0;
    raceHolds(1);
    planetOwners[2][TEST_RACE].desireScore = 10;
    CScriptedDice dice;
    aiRunTurnWith(dice, 1);
    EXPECT_EQ(plansOf(TEST_RACE), 0);
    game.newGameRunning = 1;
    aiRunTurnWith(dice, 0);
    EXPECT_EQ(plansOf(TEST_RACE), 0);
}

// [SECTION] Threat map

TEST_F(AlienAiTest, ThreatMapScoresFromClaimsLanesAndDanger)
{
    // Row 1-2-3-4-5; the race holds 2 (its homeworld) and 3, the bugs 4.
    own(2, TEST_RACE);
    own(3, TEST_RACE);
    own(4, TEST_BUGS);
    planetOwners[2][TEST_RACE].standing = PLANETSTATUS_HOMEWORLD;
    planetOwners[3][TEST_RACE].historicalDesire = 40;
    planetOwners[3][TEST_RACE].claim = 2.0f;
    planetOwners[3][TEST_BUGS].claim = 3.0f;
    planetOwners[3][OWNER_EMPIRE].claim = 4.0f;
    planetOwners[4][TEST_RACE].claim = 1.0f;
    aiUpdateThreatMap();
    const CPlanetOwner& p3 = planetOwners[3][TEST_RACE];
    // Civilized: 5 x 2 - 2 x 4 + 40 = 42; lanes: one own (+3), one foreign (-2).
    EXPECT_EQ(p3.desireScore, 43);
    // Danger: 2 per foreign lane + 3; defence (43 / 5) x (1 + 5).
    EXPECT_EQ(p3.dangerScore, 5);
    EXPECT_EQ(p3.defenceScore, 8 * 6);
    const CPlanetOwner& p2 = planetOwners[2][TEST_RACE];
    EXPECT_EQ(p2.desireScore, 3 - 1);   // lanes: 3 own, 1 free
    EXPECT_EQ(p2.dangerScore, 1);       // a free neighbour only
    EXPECT_EQ(p2.defenceScore, 6 + 1);  // the homeworld's base
    // On 4 the race's own claim is the largest, so no other claim counts against it; a
    // lane to its own planet and one to a free planet. The bugs are not civilized: the
    // historical desire and the lanes only.
    EXPECT_EQ(planetOwners[4][TEST_RACE].desireScore, 5 * 1 + 3 - 1);
    EXPECT_EQ(planetOwners[4][TEST_BUGS].desireScore, 0 - 2 - 1);
    // Distances: both sides of the border are at level 1.
    EXPECT_EQ(planetOwners[4][TEST_RACE].borderDistance, 1);
    EXPECT_EQ(planetOwners[3][TEST_RACE].borderDistance, 1);
    EXPECT_EQ(planetOwners[2][TEST_RACE].HWDistance, 0);
    EXPECT_EQ(planetOwners[5][TEST_RACE].HWDistance, 3);
}

TEST_F(AlienAiTest, NewGameDesireAndClaimsReachOnlyWhatTheHomeworldReaches)
{
    makeMap(8);                // 1..7 in a row; 7 is cut off
    planets[6].laneCount = 1;  // 6 keeps its lane to 5 only
    planets[7].laneCount = 0;
    own(2, TEST_RACE);
    own(3, TEST_RACE);
    planetOwners[2][TEST_RACE].standing = PLANETSTATUS_HOMEWORLD;
    aiInitNewGame();
    EXPECT_EQ(planetOwners[2][TEST_RACE].historicalDesire, 120 + 29);
    EXPECT_FLOAT_EQ(planetOwners[2][TEST_RACE].claim, 5.0f);
    EXPECT_EQ(planetOwners[3][TEST_RACE].historicalDesire, 10 + 28);
    EXPECT_FLOAT_EQ(planetOwners[3][TEST_RACE].claim, 3.0f);  // 2.0, raised near the homeworld
    EXPECT_FLOAT_EQ(planetOwners[1][TEST_RACE].claim, 3.0f);  // one jump from the homeworld
    EXPECT_EQ(planetOwners[4][TEST_RACE].historicalDesire, 27);
    EXPECT_FLOAT_EQ(planetOwners[4][TEST_RACE].claim, 1.0f);  // two jumps away
    EXPECT_FLOAT_EQ(planetOwners[5][TEST_RACE].claim, 0.0f);
    EXPECT_EQ(planetOwners[6][TEST_RACE].historicalDesire, 25);
    // An unreached planet gets neither desire nor a claim.
    EXPECT_EQ(planetOwners[7][TEST_RACE].historicalDesire, 0);
    EXPECT_FLOAT_EQ(planetOwners[7][TEST_RACE].claim, 0.0f);
}

}  // namespace
