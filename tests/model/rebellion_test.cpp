// rebellion_test.cpp: preparation, the start and the end of a rebellion, the planets that
// change hands by the power band, the stability penalty of a prolonged rebellion and the
// ministers' weight; values worked out by hand from the rules.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "court/model/court_services.h"
#include "empire/model/rebellion.h"
#include "engine/core/dice.h"
#include "game/flow/gamestate.h"
#include "game/model/records.h"
#include "game/model/report.h"

namespace {

/** Difficulty 4 and 40 imperial planets 1..40 (the capital is planet 1), 60 planet slots. */
class RebellionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gameStateResetAll();
        PLANET_NUM = 61;
        lastPlanet = 60;
        for (int32_t i = 0; i < PLANET_NUM; ++i) {
            planetReset(planets[i], i);
            planets[i].systemKind = i > 0 ? SYSTEMKIND_NORMAL : 0;
            planets[i].owner = (i >= 1 && i <= 40) ? OWNER_EMPIRE : 0;
        }
        owners[OWNER_EMPIRE].planetCount = 40;
        game.capitalPlanet = 1;
        game.difficulty = 4;
        game.gameMode = GAMEMODE_ENLIGHTENED;
        game.gameSpeed = GAMESPEED_STANDARD;
        rules.audienceFrequency = 12;
        rebellionResetThreshold();
    }
    void TearDown() override { gameStateResetAll(); }
    /** Marks the planets first..last rebel-held. */
    static void holdRebel(int32_t first, int32_t last)
    {
        for (int32_t i = first; i <= last; ++i) planets[i].rebelHeld = 1;
    }
    static int32_t reportsTitled(const char* title)
    {
        int32_t n = 0;
        for (int32_t i = 1; i <= reportPage.count; ++i)
            if (reportPage.reports[i].title == title) ++n;
        return n;
    }
};

TEST_F(RebellionTest, ThresholdByRulesModeAndCrushedRebellions)
{
    struct Case {
        bool everywhere;
        int32_t mode, crushed, threshold;
    } cases[] = {
        {false, 1, 0, 5000}, {true, 1, 0, 2500}, {false, 2, 0, 15000}, {false, 1, 1, 10000}, {true, 2, 3, 15000}};
    for (const Case& c : cases) {
        rules.extraRules[EXTRARULE_REBELS_EVERYWHERE] = c.everywhere;
        game.gameMode = c.mode;
        game.rebellionsCrushed = c.crushed;
        rebellionResetThreshold();
        EXPECT_EQ(rebellionThreshold, c.threshold) << c.everywhere << " " << c.mode << " " << c.crushed;
    }
}

TEST_F(RebellionTest, StartsAtTheThresholdAndTakesThirteenOfFortyPlanetsButNotTheCapital)
{
    game.rebellionReadiness = 4999;
    rebellionCrushed();
    EXPECT_EQ(game.rebellionActive, 0);
    EXPECT_EQ(personnelFindByOffice(OFFICE_REBEL_LEADER), 0);
    game.rebellionReadiness = 5000;
    game.rebellionAudienceFlag = 1;
    rebellionCrushed();
    EXPECT_EQ(game.rebellionActive, 1);
    // The rebels' leader is created when the rebellion starts (the planet screen only reads it).
    const int32_t leader = personnelFindByOffice(OFFICE_REBEL_LEADER);
    EXPECT_NE(leader, 0);
    EXPECT_EQ(game.rebellionAudienceFlag, 0);
    EXPECT_EQ(game.rebelPower, 14000);
    EXPECT_EQ(rebellionPlanetsHeld(), 0);  // nothing else on the audience day
    rebellionTurn();
    EXPECT_EQ(game.rebellionTurns, 1);
    EXPECT_EQ(rebellionPlanetsHeld(), 13);  // (14 + 20) x 40 / 100
    EXPECT_EQ(planets[1].rebelHeld, 0);
    EXPECT_EQ(planets[2].rebelHeld, 1);  // the first ones found after the capital
    EXPECT_EQ(planets[14].rebelHeld, 1);
    EXPECT_EQ(planets[15].rebelHeld, 0);
    EXPECT_EQ(planets[2].owner, OWNER_EMPIRE);  // rebel-held planets stay imperial
    EXPECT_EQ(reportsTitled("Rebellion has started!"), 1);
    EXPECT_EQ(reportsTitled("Planet under rebel control"), 13);
    EXPECT_EQ(personnelFindByOffice(OFFICE_REBEL_LEADER), leader);  // one leader for the whole rebellion
}

TEST_F(RebellionTest, TheCapitalIsNeverTakenEvenWhenEveryPlanetWouldBe)
{
    game.rebellionActive = 1;
    game.rebelPower = 1000000;  // (1000 + 20) x 40 / 100 planets, more than there are
    rebellionTurn();
    EXPECT_EQ(rebellionPlanetsHeld(), 39);
    EXPECT_EQ(planets[1].rebelHeld, 0);
}

TEST_F(RebellionTest, PowerBandDecidesWhoWinsPlanets)
{
    game.rebellionActive = 1;
    // Power 12000: highest 48 x 40 / 100 = 19; 17 held + 3 would exceed it, so the
    // loyalists retake one instead.
    game.rebelPower = 12000;
    holdRebel(2, 18);
    rebellionSetPlanets(true, 3, 10, 19);
    EXPECT_EQ(rebellionPlanetsHeld(), 16);
    EXPECT_EQ(planets[2].rebelHeld, 0);
    rebellionSetPlanets(true, 3, 10, 19);  // 16 + 3 fits: taken
    EXPECT_EQ(rebellionPlanetsHeld(), 19);

    // Power 3000: lowest max(5, 6) x 40 / 100 = 2; 3 held - 2 would go below it, so the
    // rebels take one instead.
    for (int32_t i = 1; i <= 40; ++i) planets[i].rebelHeld = 0;
    game.rebelPower = 3000;
    holdRebel(2, 4);
    rebellionSetPlanets(false, 2, 2, 4);
    EXPECT_EQ(rebellionPlanetsHeld(), 4);
    rebellionSetPlanets(false, 2, 2, 4);  // 4 - 2 = 2 stays at the floor: retaken
    EXPECT_EQ(rebellionPlanetsHeld(), 2);
    EXPECT_EQ(reportsTitled("Planet under loyalists control"), 3);
}

TEST_F(RebellionTest, RebelsWithoutPowerNeverTakeAPlanet)
{
    game.rebellionActive = 1;
    game.rebelPower = 0;
    rebellionSetPlanets(false, 2, 0, 0);  // nothing held: the fallback would take one
    EXPECT_EQ(rebellionPlanetsHeld(), 0);
    rebellionSetPlanets(true, 2, 0, 100);
    EXPECT_EQ(rebellionPlanetsHeld(), 0);
    holdRebel(2, 4);
    rebellionSetPlanets(false, 5, 0, 0);  // only three to win back
    EXPECT_EQ(rebellionPlanetsHeld(), 0);
    // An ongoing turn at power 0 reports the collapse and takes nothing.
    randomSetSeed(5);
    game.rebellionTurns = 5;
    rebellionTurn();
    EXPECT_EQ(game.rebelPower, 0);
    EXPECT_EQ(rebellionPlanetsHeld(), 0);
    EXPECT_EQ(reportsTitled("No more rebels"), 1);
    EXPECT_EQ(reportsTitled("Empire starts to crumble!"), 0);
}

TEST_F(RebellionTest, ProlongedRebellionCostsStabilityFromTurnThirtyEight)
{
    game.rebellionActive = 1;
    game.rebelPower = 50000000;
    game.rebellionTurns = 36;
    randomSetSeed(9);
    rebellionTurn();  // turn 37
    EXPECT_EQ(game.stabilityTerms[STABILITYTERM_PENALTIES], 0);
    EXPECT_EQ(rebellionProlongedAfter(), 37);
    rebellionTurn();  // turn 38
    EXPECT_EQ(game.stabilityTerms[STABILITYTERM_PENALTIES], -1);
    EXPECT_EQ(reportsTitled("Empire starts to crumble!"), 1);
    rebellionTurn();
    EXPECT_EQ(game.stabilityTerms[STABILITYTERM_PENALTIES], -2);
    // A penalty term at its type's lowest (a forged save) stays there.
    game.stabilityTerms[STABILITYTERM_PENALTIES] = INT32_MIN;
    rebellionTurn();
    EXPECT_EQ(game.stabilityTerms[STABILITYTERM_PENALTIES], INT32_MIN);
}

TEST_F(RebellionTest, OngoingTurnWearsThePowerDown)
{
    // Suppression 100 % x 250 at difficulty 4, standard length; the five vacant ministries
    // count as loyal: -(10 + 20 + 40 + 10 + 10) = -90; stability 0 adds nothing; court +7.
    game.rebellionActive = 1;
    game.rebellionTurns = 1;
    game.rebelPower = 14000;
    game.rebelPrepCourt = 7;
    randomSetSeed(3);
    rebellionTurn();
    EXPECT_EQ(game.rebelMinistriesControl, -90);
    EXPECT_FLOAT_EQ(game.turnCounters.rebelSuppressionThisTurn, -250.0f);
    EXPECT_EQ(game.rebelPower, 14000 - 250 - 90 + 7);
    // Laws, technologies and Internal Affairs scale the suppression; a quick game x 1.2,
    // difficulty 6 and up 200.
    game.specOpsFromLaws = 20;
    game.specOpsFromOther = 10;
    game.rebelSuppressMinistryPercent = -30;
    EXPECT_EQ(rebellionSuppressionPercent(), 100);
    game.gameSpeed = GAMESPEED_QUICK;
    EXPECT_EQ(rebellionBaseSuppression(), 300);
    game.difficulty = 6;
    game.gameSpeed = GAMESPEED_LONG;
    EXPECT_EQ(rebellionBaseSuppression(), 160);
}

TEST_F(RebellionTest, MinistersWeighByMinistryAndLoyalty)
{
    const int32_t weights[] = {10, 20, 40, 10, 10, 0};
    for (int32_t m = 1; m <= 6; ++m) {
        EXPECT_EQ(rebellionMinistryModifier(m, true), weights[m - 1]) << m;
        EXPECT_EQ(rebellionMinistryModifier(m, false), -weights[m - 1]) << m;
    }
    EXPECT_EQ(rebellionMinistryModifier(7, true), 0);
    EXPECT_EQ(rebellionMinistryModifier(0, false), 0);
}

TEST_F(RebellionTest, PreparationScaledByMinistryAndHouses)
{
    // Difficulty 7: +20; planets' rebel support 33.9: +33; stability 10: -5; officers +2,
    // court +4, nobles 0: 54 points. No house supports the rebels: 7 x -3 = -21 %, and
    // Internal Affairs -10 %: factor 100 - 31 = 69 while points rise: trunc(69 x 54 / 100) = 37.
    game.difficulty = 7;
    game.planetsRebelSupport = 33.9f;
    game.stabilityTerms[STABILITYTERM_BASE] = 10;
    game.rebelPrepOfficers = 2;
    game.rebelPrepCourt = 4;
    game.rebelPrepMinistryPercent = -10;
    game.rebellionReadiness = 100;
    rebellionPreparationTurn();
    EXPECT_EQ(game.rebelPrepDifficulty, 20);
    EXPECT_EQ(game.rebelPrepPlanets, 33);
    EXPECT_EQ(game.rebelPrepStability, -5);
    EXPECT_EQ(game.rebelPrepHousesPercent, -21);
    EXPECT_FLOAT_EQ(game.rebelPrepLastTotal, 37.0f);
    EXPECT_EQ(game.rebellionReadiness, 137);
    // Falling points (2 - 57 - 5 = -60) with the same modifiers, which favour the loyalists:
    // factor 100 + 31 speeds the fall: trunc(131 x -60 / 100) = -78; the readiness stops at 0.
    game.difficulty = 4;
    game.planetsRebelSupport = 0.0f;
    game.rebelPrepCourt = -57;
    rebellionPreparationTurn();
    EXPECT_FLOAT_EQ(game.rebelPrepLastTotal, -78.0f);
    EXPECT_EQ(game.rebellionReadiness, 59);
    rebellionPreparationTurn();
    EXPECT_EQ(game.rebellionReadiness, 0);
    // While a rebellion runs, only the terms are refreshed.
    game.rebellionActive = 1;
    game.rebellionReadiness = 500;
    rebellionPreparationTurn();
    EXPECT_EQ(game.rebellionReadiness, 500);
}

TEST_F(RebellionTest, RecountMakesTheTotalOfTheTermsAsTheyStandAndLeavesTheReadiness)
{
    // The set-up turn counts difficulty 6: +10, planets +3,398, stability -5, court -12,
    // officers 0 and nobles +7: 3,398 points; Internal Affairs -22 % and seven opposing
    // houses -21 %: factor 57, trunc(57 x 3,398 / 100) = 1,936 on a readiness of 1,250.
    game.difficulty = 6;
    game.planetsRebelSupport = 3398.0f;
    game.stabilityTerms[STABILITYTERM_BASE] = 10;
    game.rebelPrepCourt = -12;
    game.rebelPrepNobles = 7;
    game.rebelPrepMinistryPercent = -22;
    game.rebellionReadiness = 1250;
    rebellionPreparationTurn();
    EXPECT_FLOAT_EQ(game.rebelPrepLastTotal, 1936.0f);
    EXPECT_EQ(game.rebellionReadiness, 3186);
    // The houses are made again before the first turn and no noble supports the rebels in
    // secret any more: the lines give (3,398 - 5 - 12 + 0 + 10) x 0.57 = 1,932.87, and the
    // total is that; the readiness keeps what the turn gave it.
    game.rebelPrepNobles = 0;
    rebellionPreparationRecount();
    EXPECT_FLOAT_EQ(game.rebelPrepLastTotal, 1932.0f);
    EXPECT_EQ(game.rebelPrepHousesPercent, -21);
    EXPECT_EQ(game.rebellionReadiness, 3186);
    // While a rebellion runs there is no preparation total to make.
    game.rebellionActive = 1;
    game.rebelPrepCourt = 100;
    rebellionPreparationRecount();
    EXPECT_FLOAT_EQ(game.rebelPrepLastTotal, 1932.0f);
}

TEST_F(RebellionTest, CrushedOnTheAudienceDayThenTheTribunal)
{
    game.rebellionActive = 1;
    game.rebellionTurns = 20;
    game.rebelPower = 0;
    game.rebellionReadiness = 77;
    holdRebel(5, 9);
    rebellionCrushed();
    EXPECT_EQ(game.rebellionActive, 0);
    EXPECT_EQ(game.rebellionsCrushed, 1);
    EXPECT_EQ(game.tribunalPending, 1);
    EXPECT_EQ(game.rebellionTurns, 0);
    EXPECT_EQ(game.rebellionReadiness, 0);
    EXPECT_EQ(rebellionThreshold, 10000);
    EXPECT_EQ(rebellionPlanetsHeld(), 0);
    EXPECT_EQ(reportsTitled("Rebellion was crushed!"), 1);
    rebellionTurn();
    EXPECT_EQ(game.tribunalPending, 0);
    // A rebellion with power left is not crushed.
    game.rebellionActive = 1;
    game.rebelPower = 1;
    rebellionCrushed();
    EXPECT_EQ(game.rebellionActive, 1);
}

TEST_F(RebellionTest, EventPointsGoToReadinessOrPowerAndAreCounted)
{
    game.rebellionReadiness = 10;
    rebellionAddEventPoints(-25);
    EXPECT_EQ(game.rebellionReadiness, 0);
    rebellionAddEventPoints(40);
    EXPECT_EQ(game.rebellionReadiness, 40);
    game.rebellionActive = 1;
    game.rebelPower = 100;
    rebellionAddEventPoints(50);
    EXPECT_EQ(game.rebelPower, 150);
    EXPECT_EQ(game.rebellionReadiness, 40);
    EXPECT_FLOAT_EQ(game.turnCounters.rebelEventsThisTurn, 65.0f);
    EXPECT_FLOAT_EQ(rebellionReadinessPercent(), 0.8f);
}

}  // namespace
