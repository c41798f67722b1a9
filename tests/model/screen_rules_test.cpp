// screen_rules_test.cpp: the rules the research, finances and economy screens act by:
// laboratories, the research queue by hand with its view level, hidden technologies,
// the turns estimate, budget editability, the investments and the minerals availability.
#include <gtest/gtest.h>

#include <string>

#include "empire/model/economy.h"
#include "empire/model/research.h"
#include "engine/core/log.h"
#include "game/flow/gamestate.h"
#include "game/model/deftables.h"
#include "game/model/records.h"
#include "game/model/rules.h"

namespace {

// Runs the research and economy rule functions against the program's global state and checks their
// answers at the limits. The fixture resets that state, then defines and prices the technology
// tree. Each test writes just the globals its rule reads, such as researchFields, game or owners,
// calls the rule and compares the result. Because the state is shared, later checks within a test
// depend on what earlier calls left behind.
class ScreenRulesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gameStateResetAll();
        logResetRun();
        projectsDefineAll();
        // The rules are in place before the tree is defined and priced. Manual research must be 1
        // for the queue test to add and cancel by hand.
        rules.coreRules[CORERULE_RANDOM_TECHNOLOGIES] = 0;
        rules.coreRules[CORERULE_MANUAL_RESEARCH] = 1;
        researchDefineTechnologies();
        researchComputeTechCosts();
    }
    void TearDown() override { gameStateResetAll(); }
    static void labs(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e)
    {
        // The leading 0 pads index 0, so n[f] lines up with the field ids 1 to 5. The counts are
        // written directly, without the limit check or recomputation of researchSetLaboratories.
        const int32_t n[] = {0, a, b, c, d, e};
        for (int32_t f = 1; f <= 5; ++f) researchFields[static_cast<size_t>(f)].laboratories = n[f];
    }
    /** The technologies of a field at a level, in id order. */
    static std::vector<int32_t> techsAt(int32_t field, int32_t level)
    {
        std::vector<int32_t> out;
        // Ids start at 1 and disabled technologies are skipped. The result can be empty, so taking
        // its first element needs a technology at that level.
        for (size_t id = 1; id < researchTechs.size(); ++id)
            if (researchTechs[id].field == field && researchTechs[id].level == level && researchTechs[id].enabled)
                out.push_back(static_cast<int32_t>(id));
        return out;
    }
};

}  // namespace

TEST_F(ScreenRulesTest, LaboratoriesOfElevenLeaveNoAddButtonEnabled)
{
    labs(5, 3, 1, 1, 1);
    EXPECT_EQ(researchLaboratoriesFree(), 0);
    for (int32_t f = 1; f <= 5; ++f)
        for (int32_t k = 1; k <= 5; ++k) {
            const int32_t current = researchFields[static_cast<size_t>(f)].laboratories;
            // With none free, a field can only keep or lower its count: field 2 has 3, so buttons
            // 1 to 3 are enabled and 4 and 5 are not.
            EXPECT_EQ(researchLaboratoryButtonEnabled(f, k), k <= current) << f << " " << k;
        }
    EXPECT_FALSE(researchSetLaboratories(3, 2));
    // Lowering a field from 5 to 2 frees three.
    EXPECT_TRUE(researchSetLaboratories(1, 2));
    EXPECT_EQ(researchLaboratoriesFree(), 3);
    // Field 3 has 1 laboratory and three are free, so 4 is the most it can reach.
    EXPECT_TRUE(researchLaboratoryButtonEnabled(3, 4));
    EXPECT_FALSE(researchLaboratoryButtonEnabled(3, 5));
    EXPECT_EQ(researchFields[1].efficiencyPercent, 80 + 20 * 2);  // the points were recomputed
    EXPECT_FALSE(researchLaboratoryButtonEnabled(0, 1));
    EXPECT_FALSE(researchLaboratoryButtonEnabled(6, 1));
    EXPECT_FALSE(researchLaboratoryButtonEnabled(1, 6));
}

TEST_F(ScreenRulesTest, QueueLocksLevelsAndCancelDropsTheRest)
{
    const int32_t F = 1;
    // With level 2 reached, level 3 can be queued at once, while level 4 stays locked until a
    // level 3 technology is queued.
    researchFields[F].highestLevel = 2;
    const std::vector<int32_t> l3 = techsAt(F, 3), l4 = techsAt(F, 4), l5 = techsAt(F, 5);
    ASSERT_FALSE(l3.empty());
    ASSERT_FALSE(l4.empty());
    ASSERT_FALSE(l5.empty());
    EXPECT_TRUE(researchTechLocked(l4[0]));
    EXPECT_FALSE(researchQueueAdd(l4[0]));
    EXPECT_TRUE(researchQueueAdd(l3[0]));  // a queued level 3 unlocks level 4 at once
    EXPECT_FALSE(researchTechLocked(l4[0]));
    EXPECT_TRUE(researchQueueAdd(l4[0]));
    EXPECT_TRUE(researchQueueAdd(l5[0]));
    EXPECT_FALSE(researchQueueAdd(l5[0]));  // already queued
    EXPECT_EQ(researchQueueLast(F), 3);
    EXPECT_EQ(researchViewLevel(F), 5);
    // Cancelling the second of three also removes the third; the first keeps position 1.
    EXPECT_TRUE(researchQueueCancel(l4[0]));
    EXPECT_EQ(researchTechs[static_cast<size_t>(l3[0])].queuePosition, 1);
    // Position 0 means not queued; queued entries count from 1.
    EXPECT_EQ(researchTechs[static_cast<size_t>(l4[0])].queuePosition, 0);
    EXPECT_EQ(researchTechs[static_cast<size_t>(l5[0])].queuePosition, 0);
    EXPECT_EQ(researchViewLevel(F), 3);
    EXPECT_TRUE(researchTechLocked(l5[0]));
    EXPECT_FALSE(researchQueueCancel(l4[0]));
    // Throne Mode: no queueing by hand.
    rules.coreRules[CORERULE_MANUAL_RESEARCH] = 0;
    // The first technology is still queued, so level 4 is unlocked and only the changed rule can
    // cause this refusal. The cancel below would likewise have succeeded before.
    EXPECT_FALSE(researchQueueAdd(l4[0]));
    EXPECT_FALSE(researchQueueCancel(l3[0]));
    // The view level is computed: the saved field is never written.
    EXPECT_EQ(researchFields[F].viewLevel, 0);
}

TEST_F(ScreenRulesTest, HiddenBeyondTwoLevelsUnlessTechnologiesAreVisible)
{
    const int32_t F = 2;
    // From level 1, level 3 is two ahead and still shown; level 4 is three ahead and hidden.
    researchFields[F].highestLevel = 1;
    EXPECT_FALSE(researchTechHidden(techsAt(F, 3)[0]));
    EXPECT_TRUE(researchTechHidden(techsAt(F, 4)[0]));
    rules.extraRules[EXTRARULE_VISIBLE_TECHNOLOGIES] = 1;
    EXPECT_FALSE(researchTechHidden(techsAt(F, 4)[0]));
    // Ids that name no technology count as hidden and locked, even with the visibility rule on.
    EXPECT_TRUE(researchTechHidden(0));
    EXPECT_TRUE(researchTechLocked(-5));
}

TEST_F(ScreenRulesTest, TurnsEstimateUsesThePriceAndNeverDividesByZero)
{
    const int32_t F = 1;
    const int32_t t = techsAt(F, 1)[0];
    CResearchField& field = researchFields[F];
    researchTechs[static_cast<size_t>(t)].cost = 1000;
    field.costPercent = 50;  // price 500
    field.accumulated = 100;
    field.pointsPerTurn = 100;
    EXPECT_EQ(researchTurnsToComplete(t), 4);  // 400 more at 100 a turn
    field.pointsPerTurn = 150;
    // 400 / 150 is 2.67, rounded up to 3 turns.
    EXPECT_EQ(researchTurnsToComplete(t), 3);
    field.pointsPerTurn = 0;
    EXPECT_EQ(researchTurnsToComplete(t), -1);
    field.accumulated = 500;
    // The price is fully covered, so the answer is 1 turn although no points come in. The -1 for
    // zero income applies only while something remains to be paid.
    EXPECT_EQ(researchTurnsToComplete(t), 1);
    EXPECT_EQ(researchTurnsToComplete(9999), -1);
}

TEST_F(ScreenRulesTest, BudgetEditableWhileChangesAreLeftOrTheTreasuryIsNegative)
{
    struct Case {
        int32_t allowed, used, treasury;
        bool editable;
    };
    // Editable means used < allowed or treasury < 0. A treasury of exactly 0 does not qualify, and
    // neither does having used more changes than allowed.
    const Case cases[] = {{2, 0, 100, true}, {2, 1, 100, true}, {2, 2, 100, false}, {2, 2, 0, false},
                          {2, 2, -1, true},  {0, 0, -50, true}, {1, 3, 10, false}};
    for (const Case& c : cases) {
        game.budgetChangesAllowed = c.allowed;
        game.budgetChangesUsed = c.used;
        game.treasury = c.treasury;
        EXPECT_EQ(economyBudgetEditable(), c.editable) << c.allowed << " " << c.used << " " << c.treasury;
    }
}

TEST_F(ScreenRulesTest, InvestmentsCostTheirCountAndTheLastReasonWins)
{
    COwner& empire = owners[OWNER_EMPIRE];
    empire.foodProcessingInvestments = 1;
    // The default is set before researchRecalculate, and the assertion below confirms that the
    // maximum became 2 before the refusals rely on it.
    empire.OSTATDefault[OSTAT_FOOD_PROCESSORS_MAX] = 2;  // the rebuild after an investment keeps it
    researchRecalculate();
    ASSERT_EQ(economyInvestMax(INVEST_FOOD_PROCESSORS), 2);
    game.treasury = 100000;
    game.adminPoints = 200;
    // The price is 10000 times the current count: 10000 with one investment, 20000 after the
    // second. Each purchase also takes 50 administrative points.
    EXPECT_EQ(economyInvestPrice(INVEST_FOOD_PROCESSORS), 10000);
    EXPECT_EQ(economyInvestRefusal(INVEST_FOOD_PROCESSORS), nullptr);
    EXPECT_TRUE(economyInvest(INVEST_FOOD_PROCESSORS));
    EXPECT_EQ(game.treasury, 90000);
    EXPECT_EQ(game.adminPoints, 150);
    EXPECT_EQ(economyInvestPrice(INVEST_FOOD_PROCESSORS), 20000);
    // At the maximum: refused even with money and points.
    EXPECT_STREQ(economyInvestRefusal(INVEST_FOOD_PROCESSORS), "Maximum allowed by our technology.");
    EXPECT_FALSE(economyInvest(INVEST_FOOD_PROCESSORS));
    EXPECT_EQ(game.treasury, 90000);
    game.treasury = 5000;
    EXPECT_STREQ(economyInvestRefusal(INVEST_FOOD_PROCESSORS), "Not enough money");
    // All three obstacles now hold: maximum reached, too little money and 49 points where 50 are
    // needed. The points message replaces the money message, which had replaced the maximum.
    game.adminPoints = 49;
    EXPECT_STREQ(economyInvestRefusal(INVEST_FOOD_PROCESSORS), "Not enough administrative points");
    // An unknown kind yields a reason rather than nullptr, since nullptr means the investment is
    // allowed.
    EXPECT_NE(economyInvestRefusal(0), nullptr);
    EXPECT_FALSE(economyInvest(3));
}

TEST_F(ScreenRulesTest, AvailabilityWordsAndManufacturingOutput)
{
    struct Case {
        float ratio;
        const char* word;
    };
    // Pairs such as 0.149 and 0.15 show that a bound belongs to the higher word. Ratios above 1
    // stay at Maximum.
    const Case cases[] = {{0.0f, "Very Low"}, {0.149f, "Very Low"}, {0.15f, "Low"},    {0.5f, "Moderate"},
                          {0.6f, "High"},     {0.99f, "High"},      {1.0f, "Maximum"}, {7.0f, "Maximum"}};
    for (const Case& c : cases) EXPECT_STREQ(economyMineralsAvailabilityWord(c.ratio).word, c.word) << c.ratio;
    // Refined minerals equal to the capacity give the capacity; half of it gives 0.75 of it.
    EXPECT_EQ(manufacturingOutputOf(1000, 1000), 1000);
    EXPECT_EQ(manufacturingOutputOf(500, 1000), 750);
    EXPECT_EQ(manufacturingOutputOf(0, 1000), 0);
    // Zero capacity gives zero output, whatever the minerals.
    EXPECT_EQ(manufacturingOutputOf(1000, 0), 0);
    COwner& empire = owners[OWNER_EMPIRE];
    empire.economyPoints = 200000;  // capacity 1000
    empire.refinedMinerals = 500;
    EXPECT_EQ(economyManufacturingCapacity(), 1000);
    // 500 refined minerals over a capacity of 1000 give the ratio 0.5.
    EXPECT_STREQ(economyMineralsAvailabilityWord(economyMineralsAvailability()).word, "Moderate");
    EXPECT_EQ(economyManufacturingOutputNow(), 750);
}
