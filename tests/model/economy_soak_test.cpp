// economy_soak_test.cpp: whole games of 300 turns with the economy, projects and rebellion
// running: the capital is never taken by the rebels, rebel-held planets stay imperial, the
// treasury saturates instead of wrapping, and no money or rebellion value becomes NaN.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "empire/model/economy.h"
#include "empire/model/projects.h"
#include "empire/model/rebellion.h"
#include "tests/model/turn_test_support.h"

namespace {

class EconomySoakTest : public TurnTest {};

/** The first broken economy or rebellion invariant, or "". */
std::string economyCheckInvariants()
{
    const float floats[] = {game.corruptionPercent,
                            game.corruptionBase,
                            game.treatiesCost,
                            game.planetsRebelSupport,
                            game.rebelPrepLastTotal,
                            game.turnCounters.rebelEventsThisTurn,
                            game.turnCounters.rebelSuppressionThisTurn,
                            game.bureaucracyFromOfficials};
    for (float f : floats)
        if (std::isnan(f)) return "NaN in the economy or the rebellion";
    if (game.corruptionPercent < 0.0f) return "negative corruption";
    if (game.bureaucracyCost < 0) return "negative bureaucracy";
    if (game.rebellionReadiness < 0 || game.rebelPower < 0) return "negative readiness or power";
    const int32_t cap = game.capitalPlanet;
    if (cap >= 1 && cap < PLANET_HARD_NUM && planets[cap].rebelHeld) return "capital held by the rebels";
    for (int32_t i = 1; i <= lastPlanet; ++i)
        if (planets[i].rebelHeld && planets[i].owner != OWNER_EMPIRE && game.rebellionActive)
            return "rebel planet not imperial";
    if (!game.rebellionActive && rebellionPlanetsHeld() != 0 && !game.tribunalPending)
        return "rebels hold planets in peace";
    return "";
}

TEST_F(EconomySoakTest, ThreeHundredTurnsOfMoneyProjectsAndRebellion)
{
    const uint32_t seeds[] = {11u, 2027u, 90210u};
    for (uint32_t seed : seeds) {
        startAgain();
        newGameWith(seed, 1, 1, seed % 2 ? EMPIREAGE_OLD : EMPIREAGE_YOUNG, 4 + static_cast<int32_t>(seed % 5));
        devNoDefeat = true;
        projectStart(1);
        projectStart(3);
        int32_t rebellions = 0;
        float rebelSupportSeen = 0.0f;
        for (int n = 1; n <= 300; ++n) {
            // Push the empire into a rebellion early and again later; force the treasury to
            // its limits so the money step must saturate both ways.
            if (n == 20 || n == 170)
                game.rebellionReadiness = rebellionThreshold + 500;  // survives to the audience day
            if (n == 100) game.treasury = INT32_MAX - 5;
            if (n == 101) {
                EXPECT_EQ(game.treasury, game.lastBalance >= 5 ? INT32_MAX : INT32_MAX - 5 + game.lastBalance);
            }
            if (n == 200) game.treasury = INT32_MIN + 5;
            if (n == 201) {
                EXPECT_EQ(game.treasury, game.lastBalance <= -5 ? INT32_MIN : INT32_MIN + 5 + game.lastBalance);
            }
            if (n == 150 && game.rebellionActive) game.rebelPower = 0;  // collapse: crushed on the next audience day
            const bool wasActive = game.rebellionActive;
            endTurn();
            if (!wasActive && game.rebellionActive) ++rebellions;
            rebelSupportSeen = std::max(rebelSupportSeen, game.planetsRebelSupport);
            ASSERT_EQ(turnCheckInvariants(), "") << "seed " << seed << " turn " << game.turn;
            ASSERT_EQ(economyCheckInvariants(), "") << "seed " << seed << " turn " << game.turn;
        }
        EXPECT_GE(rebellions, 1) << "seed " << seed;
        EXPECT_GT(rebelSupportSeen, 0.0f) << "the planets step sums the rebel support, seed " << seed;
        EXPECT_GE(game.rebellionsCrushed, 1) << "seed " << seed;
    }
}

}  // namespace
