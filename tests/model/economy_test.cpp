// economy_test.cpp: economy points, taxes, trade, tribute, the money balance of a turn on a
// worked fixture, budget levels and points, upkeep, F.E.D. dividends and the aristocracy
// roll; values worked out by hand from the rules' numbers.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

#include "empire/model/economy.h"
#include "empire/model/projects.h"
#include "engine/core/log.h"
#include "game/model/bonus_tables.h"
#include "game/model/deftables.h"
#include "game/flow/gamestate.h"
#include "military/model/military_services.h"
#include "game/model/records.h"

namespace {

/** A young empire at difficulty 4 on turn 1 with 10 planets and 20 cities, the new-game
 *  budget levels and taxes, and the default tax, trade and bureaucracy statistics. */
class EconomyTest : public ::testing::Test {
protected:
    // The reset comes first so that the values below land on a clean state. Tax levels are not set
    // here, yet the tests count on a base tax of 4900 at 100000 points, which is what levels 3/4/1
    // give.
    void SetUp() override
    {
        gameStateResetAll();
        projectsDefineAll();
        game.difficulty = 4;
        game.turn = 1;
        game.empireAge = EMPIREAGE_YOUNG;
        game.treasury = 5000;
        // These levels use exactly the 12 points available, so they add no exerted cost to the
        // worked balances. Slot 0 is a placeholder: economySetBudgetLevel refuses it.
        const uint8_t levels[BUDGET_COUNT] = {0, 3, 1, 2, 1, 1, 2};
        std::copy(std::begin(levels), std::end(levels), game.budgetLevels);
        game.budgetChangesAllowed = 4;
        COwner& empire = owners[OWNER_EMPIRE];
        // The counts are written straight into the record without creating planets. They give the
        // bureaucracy size 2 x (20 + 3 x 10) = 100.
        empire.planetCount = 10;
        empire.cityCount = 20;
        // Without "Taxes approval" 20 points come off, so the balance taxes at 30 %. The trade
        // efficiency below is used as it stands.
        empire.OSTAT[OSTAT_TAX_EFFICIENCY] = 50;
        empire.OSTAT[OSTAT_TRADE_EFFICIENCY] = 30;
        empire.OSTAT[OSTAT_BUREAUCRACY] = 0;
    }
    // The game state is global, so it is reset again to keep one test's values out of the next.
    void TearDown() override { gameStateResetAll(); }

    /** Makes an owner a civilized, active race with relations with the Empire. */
    static void partner(int32_t o, bool major, int32_t output)
    {
        // These fields are the ones economyIsTradePartner depends on. The trade test below breaks
        // them one at a time.
        COwner& ow = owners[o];
        ow.aiActive = 1;
        ow.civilized = 1;
        ow.civilizedFlag = 1;
        ow.majorRace = major;
        ow.minorRace = !major;
        ow.economyPoints = output;
        // The trade value is stored, not worked out on reading. A test that sets a treaty
        // afterwards must call this again, or the old value stays in use.
        ownerUpdateDiplomacyModifiers(ow);  // its trade value with the Empire
    }
    static bool logged(const char* text)
    {
        // Matches any part of a stored message. An earlier message matches too, so check that the
        // text is absent before the step that should log it.
        for (const CLogMessage& m : engineLog.stored)
            if (m.text.find(text) != std::string::npos) return true;
        return false;
    }
};

TEST_F(EconomyTest, EconomyPointsInTiersTruncatedAfterEachTier)
{
    // Points count in full up to 100000, then 3/4 up to 200000, 1/2 up to 300000, 1/4 up to 500000
    // and 1/5 above. So 250000 gives 100000 + 75000 + 25000 = 200000. At 100001 the extra 0.75 is
    // cut to 0, at 100002 the extra 1.5 to 1. Negative output passes through unchanged.
    const int32_t cases[][2] = {
        {0, 0},
        {-50, -50},
        {100000, 100000},
        {100001, 100000},
        {100002, 100001},
        {150000, 137500},
        {200000, 175000},
        {250000, 200000},
        {300000, 225000},
        {400000, 250000},
        {500000, 275000},
        {600000, 295000},
        {INT32_MAX, 275000 + static_cast<int32_t>((INT32_MAX - 500000LL) / 5)},
    };
    for (const auto& c : cases) EXPECT_EQ(economyPointsOf(c[0]), c[1]) << c[0];
    // economyPoints() takes the Empire's raw output and applies the same tiers, so callers must
    // not apply them a second time.
    owners[OWNER_EMPIRE].economyPoints = 150000;
    EXPECT_EQ(economyPoints(), 137500);
}

TEST_F(EconomyTest, BaseTaxByLevelsAndDifficulty)
{
    // 100000 is the top of the full-value tier, so points equal output and the products below can
    // be checked directly.
    owners[OWNER_EMPIRE].economyPoints = 100000;
    // A tax level counts as level + 3, so 1 gives 4 and 5 gives 8. The weights 0.5, 0.4 and 0.3
    // add up to 1.2, which is why equal levels reduce to one product.
    struct Case {
        uint8_t p, i, a;
        int32_t difficulty, expected;
    } cases[] = {
        {3, 4, 1, 4, 4900},  // (6 x 0.5 + 7 x 0.4 + 4 x 0.3) x 100000 x 0.007
        {1, 1, 1, 4, 3360},  // 4 x 1.2 x 100000 x 0.007
        {5, 5, 5, 4, 6720},  // 8 x 1.2: twice the tax of 1/1/1
        {5, 5, 5, 9, 5040},  // difficulty 9: x 0.75
        {5, 5, 5, 2, 7392},  // difficulty 2: x 1.1
    };
    for (const Case& c : cases) {
        game.taxLevels[TAX_POPULATION] = c.p;
        game.taxLevels[TAX_INDUSTRY] = c.i;
        game.taxLevels[TAX_ARISTOCRACY] = c.a;
        game.difficulty = c.difficulty;
        // The casts make the levels print as numbers; a uint8_t would be streamed as a character.
        EXPECT_EQ(economyBaseTax(), c.expected) << int(c.p) << int(c.i) << int(c.a) << " " << c.difficulty;
    }
    // The last case left difficulty 2, whose factor of 1.1 would spoil the total expected at the
    // end of this test.
    game.difficulty = 4;
    EXPECT_EQ(economyBaseTaxPart(TAX_POPULATION, 3), 2100);  // 6 x 100000 x 0.5 x 0.007
    EXPECT_EQ(economyBaseTaxPart(TAX_ARISTOCRACY, 1), 840);  // 4 x 100000 x 0.3 x 0.007
    // A tax number that does not exist yields 0 instead of reading outside the tables.
    EXPECT_EQ(economyBaseTaxPart(7, 1), 0);
    // Stored levels outside 1..5 are read as the nearest level.
    game.taxLevels[TAX_POPULATION] = 0;
    // 200 counts as level 5 and the 0 above as level 1, so the sum is 2 + 3.2 + 1.2 = 6.4, about
    // 4480 after the multiplication by 700.
    game.taxLevels[TAX_INDUSTRY] = 200;
    game.taxLevels[TAX_ARISTOCRACY] = 1;
    EXPECT_EQ(economyBaseTax(), static_cast<int32_t>((4 * 0.5 + 8 * 0.4 + 4 * 0.3) * 100000 * 0.007));
}

TEST_F(EconomyTest, TaxEfficiencyCapShownAgainstItsTooltip)
{
    // OSTAT 9 at 100 without "Taxes approval": 80 before the cap; 70 without the Fiscal
    // reform, 80 with it (cap 100).
    EXPECT_EQ(economyTaxEfficiencyUncapped(100, false), 80);
    EXPECT_EQ(economyTaxEfficiencyCap(false), 70);
    EXPECT_EQ(economyTaxEfficiencyCap(true), 100);
    // With the reform the cap of 100 no longer binds, and the 20 points lost without approval
    // decide the result.
    EXPECT_EQ(std::min(economyTaxEfficiencyUncapped(100, false), economyTaxEfficiencyCap(true)), 80);
    EXPECT_EQ(economyTaxEfficiencyUncapped(80, false), 60);
    EXPECT_EQ(economyTaxEfficiencyUncapped(80, true), 80);
    // In the balance, the efficiency is clamped to 0..cap.
    owners[OWNER_EMPIRE].economyPoints = 100000;
    CEconomyBalance b;
    // 100 - 20 = 80 is then held to the cap of 70, so both limits show up in one computation.
    owners[OWNER_EMPIRE].OSTAT[OSTAT_TAX_EFFICIENCY] = 100;
    economyBalanceCompute(b);
    EXPECT_EQ(b.taxEfficiencyUncapped, 80);
    EXPECT_EQ(b.taxEfficiencyCap, 70);
    EXPECT_EQ(b.taxEfficiency, 70);
    EXPECT_EQ(b.effectiveTax, 4900 * 70 / 100);
    // 10 - 20 is below zero. Without the lower clamp the tax would turn into a loss.
    owners[OWNER_EMPIRE].OSTAT[OSTAT_TAX_EFFICIENCY] = 10;
    economyBalanceCompute(b);
    EXPECT_EQ(b.taxEfficiency, 0);
    EXPECT_EQ(b.effectiveTax, 0);
}

TEST_F(EconomyTest, TradeAndTributeOfThePartnersOnly)
{
    partner(16, true, 200000);
    owners[16].treaty[TREATY_TRADE] = 1;  // trade agreement: trade value 80
    // partner() worked out the trade value before the treaty existed. This second call raises it
    // from 30 to 80.
    ownerUpdateDiplomacyModifiers(owners[16]);
    partner(21, false, 10000);
    owners[21].payingTribute = 1;
    partner(17, true, 500000);
    owners[17].aiActive = 0;  // inactive: no partner
    partner(18, true, 500000);
    owners[18].civilizedFlag = 0;  // no relations with the Empire
    partner(19, true, 500000);
    owners[19].civilized = 0;
    partner(3, true, 500000);
    // partner() has already cleared minorRace for a major race, so clearing majorRace leaves the
    // owner with neither flag.
    owners[3].majorRace = 0;  // neither major nor minor
    EXPECT_TRUE(economyIsTradePartner(16));
    EXPECT_TRUE(economyIsTradePartner(21));
    // 3, 17, 18 and 19 each miss a single condition, so each condition is shown to matter by
    // itself. 0, 1 and 31 were not set up as partners.
    for (int32_t o : {0, 1, 3, 17, 18, 19, 31}) EXPECT_FALSE(economyIsTradePartner(o)) << o;
    EXPECT_EQ(economyTradeValue(16), 1600);  // 200000 x 0.01 x 0.8
    EXPECT_EQ(economyTradeValue(21), 30);    // 10000 x 0.01 x 0.3
    EXPECT_EQ(economyTradeIncome(), 1630 * 30 / 100);
    // Tribute is 5 % of the 10000 output of owner 21. Owner 16 pays none, and the trade efficiency
    // does not reduce it.
    EXPECT_EQ(economyTributeIncome(), 500);
    // War does not exclude a partner; diplomacy gives it no trade value then.
    diplomacyDeclareWar(OWNER_EMPIRE, 16);
    EXPECT_TRUE(economyIsTradePartner(16));
    // Only the 30 of owner 21 is left, and 30 % of it is 9.
    EXPECT_EQ(economyTradeIncome(), 30 * 30 / 100);
    // Negative outputs never make negative incomes.
    owners[21].economyPoints = -1000000;
    // The trade value of owner 21 is now far below zero and owner 16 adds nothing, so the sum
    // itself must be floored at 0.
    EXPECT_EQ(economyTradeIncome(), 0);
    EXPECT_EQ(economyTributeIncome(), 0);
}

TEST_F(EconomyTest, TurnBalanceOnAWorkedFixture)
{
    owners[OWNER_EMPIRE].economyPoints = 100000;  // base tax 4900 at 3/4/1
    partner(16, true, 200000);
    owners[16].treaty[TREATY_TRADE] = 1;
    ownerUpdateDiplomacyModifiers(owners[16]);
    partner(21, false, 10000);
    owners[21].payingTribute = 1;
    game.extraIncome = 100;
    game.activeSquadronsUpkeep = 200;
    // The fraction is dropped when the treaties are charged: 12.7 costs 12.
    game.treatiesCost = 12.7f;
    game.pairs[CONSTRUCTION_STARBASE].count = 4;
    game.pairs[CONSTRUCTION_COMMTOWER].count = 2;
    game.pairs[CONSTRUCTION_FORTRESS].count = 1;
    game.projectState[3] = PROJECTSTATE_INPROGRESS;
    // Must run before the balance, because it sets how many constructions are free of upkeep from
    // the infrastructure level: here 3 starbases, 1 tower and no fortress.
    economyApplyBudgetLevels();
    const int32_t balance = economyTurnBalance();

    // Income: tax 4900 x 30 % = 1470; trade 1630 x 30 % = 489; tribute 500; extra 100.
    // Corruption 15 + 0.02 x 1 = 15.02 %: trunc 15, net = 2559 x 85 / 100 = 2175.
    EXPECT_NEAR(game.corruptionPercent, 15.02f, 1e-4f);
    // No event adds corruption here, so the final percentage equals the base.
    EXPECT_NEAR(game.corruptionBase, 15.02f, 1e-4f);
    // Bureaucracy: 2 x (20 + 3 x 10) x 1.007 x (3 x 1 centralization + 100) % = 103.721.
    EXPECT_EQ(game.bureaucracyCost, 103);
    EXPECT_EQ(game.budgetExertedCost, 0);  // the new-game levels use exactly 12 points
    // Expenses: 103 + 200 squadrons + 90 infrastructure (25 + 15 + 50) + 1000 project + 12 treaties.
    CEconomyBalance b;
    // The turn balance returns just the total. This computes its parts from the same state, and
    // the last check ties the two together.
    economyBalanceCompute(b);
    EXPECT_EQ(b.effectiveTax, 1470);
    EXPECT_EQ(b.trade, 489);
    EXPECT_EQ(b.tribute, 500);
    EXPECT_EQ(b.grossIncome, 2559);
    EXPECT_EQ(b.netIncome, 2175);
    // The loss is the gross less the truncated net, 2559 - 2175, so net and loss add up to the
    // gross with no unit lost to rounding.
    EXPECT_EQ(b.corruptionLoss, 384);
    EXPECT_EQ(b.infrastructure, 90);
    EXPECT_EQ(b.projects, 1000);
    EXPECT_EQ(b.treaties, 12);
    EXPECT_EQ(b.expenses, 1405);
    // 2175 net income less 1405 expenses.
    EXPECT_EQ(balance, 770);
    EXPECT_EQ(b.balance, balance);
}

TEST_F(EconomyTest, BureaucracyAndCorruptionBases)
{
    // 10 planets, 20 cities, difficulty 4, turn 1: size 100, age 1.007.
    EXPECT_DOUBLE_EQ(economyBureaucracyBase(10, 20, 4, 1, 0, false), 100.7);
    // Each step of the fifth argument doubles the base: 1 gives x 2 and 3 gives x 8. The last
    // argument, tried further down, halves it.
    EXPECT_DOUBLE_EQ(economyBureaucracyBase(10, 20, 4, 1, 1, false), 201.4);
    EXPECT_DOUBLE_EQ(economyBureaucracyBase(10, 20, 4, 1, 3, false), 805.6);
    // Has to stand before the call with 9. Together with the check after it, this shows that the
    // step beyond the table logs the message and that valid steps do not.
    EXPECT_FALSE(logged("out of range!"));
    EXPECT_DOUBLE_EQ(economyBureaucracyBase(10, 20, 4, 1, 9, false), 805.6);  // stays at x 8
    EXPECT_TRUE(logged("baseBureaucracy GVAL_BUREAUCRACY_RAMPARTBUREUCRACYINEFFECT_COUNT out of range!"));
    EXPECT_DOUBLE_EQ(economyBureaucracyBase(10, 20, 4, 1, 0, true), 50.35);
    // Planets and cities stop counting at 500 and 2000; difficulty 9 adds 50 %.
    EXPECT_DOUBLE_EQ(economyBureaucracyBase(900, 9000, 9, 0, 0, false), 2.0 * (2000 + 1500) * 1.5);
    // 15 + 0.02 x 500 = 25; the flag halves the result.
    EXPECT_FLOAT_EQ(economyCorruptionBase(500, false), 25.0f);
    EXPECT_FLOAT_EQ(economyCorruptionBase(500, true), 12.5f);
    // An old empire counts 100 turns more, the age stops at 500 turns.
    game.empireAge = EMPIREAGE_OLD;
    // 450 + 100 = 550 turns are held to 500. Without that stop the base would be 26.
    game.turn = 450;
    economyTurnBalance();
    EXPECT_FLOAT_EQ(game.corruptionBase, 25.0f);
}

TEST_F(EconomyTest, CorruptionNeverBelowZeroAndAboveHundredMakesTheIncomeNegative)
{
    owners[OWNER_EMPIRE].economyPoints = 100000;
    // 15.02 - 100 would be negative and would add to the income, so the percentage is floored at
    // 0.
    game.corruptionFromEvents = -100.0f;
    economyTurnBalance();
    EXPECT_EQ(game.corruptionPercent, 0.0f);
    // There is no upper limit: 215.02 is truncated to 215, so a gross income of 1000 would become
    // 1000 x (100 - 215) / 100 = -1150.
    game.corruptionFromEvents = 200.0f;
    economyTurnBalance();
    CEconomyBalance b;
    economyBalanceCompute(b);
    EXPECT_LT(b.netIncome, 0);
    EXPECT_EQ(b.netIncome, b.grossIncome * (100 - static_cast<int32_t>(game.corruptionPercent)) / 100);
}

TEST_F(EconomyTest, FreeUpkeepOfStarbasesTowersAndFortresses)
{
    game.budgetLevels[BUDGET_INFRASTRUCTURE] = 1;
    // The level has no effect on the free counts until it is applied, so each change of level in
    // this test is followed by this call.
    economyApplyBudgetLevels();
    game.pairs[CONSTRUCTION_STARBASE].count = 3;
    EXPECT_EQ(economyInfrastructureUpkeepOf(CONSTRUCTION_STARBASE).cost, 0);  // 3 free
    game.pairs[CONSTRUCTION_STARBASE].count = 4;
    EXPECT_EQ(economyInfrastructureUpkeepOf(CONSTRUCTION_STARBASE).cost, 25);
    game.pairs[CONSTRUCTION_COMMTOWER].count = 2;
    EXPECT_EQ(economyInfrastructureUpkeepOf(CONSTRUCTION_COMMTOWER).cost, 15);  // 1 free
    game.pairs[CONSTRUCTION_FORTRESS].count = 2;
    EXPECT_EQ(economyInfrastructureUpkeepOf(CONSTRUCTION_FORTRESS).cost, 100);  // none free
    EXPECT_EQ(economyInfrastructureUpkeep(), 140);
    game.budgetLevels[BUDGET_INFRASTRUCTURE] = 4;
    economyApplyBudgetLevels();
    EXPECT_EQ(economyInfrastructureUpkeepOf(CONSTRUCTION_STARBASE).free, 6);
    EXPECT_EQ(economyInfrastructureUpkeepOf(CONSTRUCTION_COMMTOWER).free, 3);
    // 4 starbases and 2 towers now fall within the 6 and 3 free ones. The two fortresses at 50
    // each remain, since no level frees them.
    EXPECT_EQ(economyInfrastructureUpkeep(), 100);
    EXPECT_EQ(economyInfrastructureUpkeepOf(9).cost, 0);
}

TEST_F(EconomyTest, ExcessBudgetPointsCost)
{
    EXPECT_EQ(economyBudgetPointsUsed(), 12);
    EXPECT_EQ(economyBudgetPointsAvailable(), 12);
    EXPECT_EQ(economyBudgetExertedCost(), 0);
    // Army 4 + fleet 2 x 4 + administration 5 + infrastructure 2 = 19: an excess of 7 at
    // 10 planets costs 360 x (7 + 4 + 1).
    const uint8_t levels[BUDGET_COUNT] = {0, 4, 4, 5, 0, 2, 0};
    std::copy(std::begin(levels), std::end(levels), game.budgetLevels);
    EXPECT_EQ(economyBudgetPointsUsed(), 19);
    // The excess is charged again in steps of 3 for as long as it stays positive: 7, then 4, then
    // 1, which is 12 x 360.
    EXPECT_EQ(economyBudgetExertedCost(), 4320);
    game.projectState[PROJECT_BUDGET_ACCOUNTING] = PROJECTSTATE_COMPLETED;
    // The completed project halves the cost and leaves the points as they are. It is undone next
    // so that the perk can be seen alone.
    EXPECT_EQ(economyBudgetExertedCost(), 2160);
    game.projectState[PROJECT_BUDGET_ACCOUNTING] = PROJECTSTATE_AVAILABLE;
    game.EMPIREPERK[EMPIREPERK_FREE_BUDGET_POINT] = 1;  // excess 6: 360 x (6 + 3)
    EXPECT_EQ(economyBudgetExertedCost(), 3240);
    // An army level costs one point and a fleet level two. Going from 4 to 1 saves 3 of the 19
    // points, leaving 16 against 13 available.
    game.budgetLevels[BUDGET_ARMY] = 1;  // excess 3: 360 x 3
    EXPECT_EQ(economyBudgetExertedCost(), 1080);
    game.budgetLevels[BUDGET_FLEET] = 0;  // 5 points unused: no refund
    EXPECT_EQ(economyBudgetExertedCost(), 0);
    // The balance charges the cost of the levels in force, whether a screen was open or not.
    game.budgetLevels[BUDGET_FLEET] = 4;
    game.budgetLevels[BUDGET_ARMY] = 4;
    // Clearing the stored cost proves that the turn balance works it out afresh. The perk is still
    // on, so the excess is 6 again.
    game.budgetExertedCost = 0;
    economyTurnBalance();
    EXPECT_EQ(game.budgetExertedCost, 3240);
}

TEST_F(EconomyTest, BudgetLevelsPutIntoEffect)
{
    // One row for each army level from 0 to 4. Troops equal the percentage, the home planet gets
    // three times the troops and twice the defences.
    struct Army {
        int32_t percent, speed, troops, home, defences, homeDefences, invasion, installations;
    } army[] = {
        {50, 1, 50, 150, 5, 10, 10, 5},     {80, 2, 80, 240, 10, 20, 15, 10},   {100, 2, 100, 300, 15, 30, 20, 15},
        {120, 2, 120, 360, 20, 40, 25, 20}, {150, 4, 150, 450, 25, 50, 30, 25},
    };
    const COwner& empire = owners[OWNER_EMPIRE];
    for (int32_t level = 0; level <= 4; ++level) {
        game.budgetLevels[BUDGET_ARMY] = static_cast<uint8_t>(level);
        economyApplyBudgetLevels();
        const Army& a = army[level];
        EXPECT_EQ(game.armyBudgetPercent, a.percent) << level;
        EXPECT_EQ(game.armyReinforcementSpeed, a.speed) << level;
        EXPECT_EQ(empire.maxTroops, a.troops) << level;
        EXPECT_EQ(empire.maxTroopsHome, a.home) << level;
        EXPECT_EQ(empire.maxDefences, a.defences) << level;
        EXPECT_EQ(empire.maxDefencesHome, a.homeDefences) << level;
        EXPECT_EQ(game.invasionTroopsPerTurn, a.invasion) << level;
        EXPECT_EQ(game.maxDefenceInstallations, a.installations) << level;
    }
    const int32_t fleet[] = {-30, 0, 10, 20, 30};
    const int32_t science[] = {-30, 0, 10, 20};
    // Runs to 6 for the palace, which has the most levels. The others are held to their own top
    // level here, so this loop does not depend on the clamp tested at the end.
    for (int32_t level = 0; level <= 6; ++level) {
        game.budgetLevels[BUDGET_FLEET] = static_cast<uint8_t>(std::min(level, 4));
        game.budgetLevels[BUDGET_SCIENCE] = static_cast<uint8_t>(std::min(level, 3));
        game.budgetLevels[BUDGET_ADMINISTRATION] = static_cast<uint8_t>(std::min(level, 5));
        game.budgetLevels[BUDGET_INFRASTRUCTURE] = static_cast<uint8_t>(std::min(level, 5));
        game.budgetLevels[BUDGET_PALACE] = static_cast<uint8_t>(level);
        economyApplyBudgetLevels();
        EXPECT_EQ(game.fleetBudgetSquadrons, fleet[std::min(level, 4)]);
        EXPECT_EQ(game.scienceBudgetPercent, science[std::min(level, 3)]);
        // Level 1 is neutral for administration and infrastructure, and level 0 is a penalty: -8
        // and -5.
        EXPECT_EQ(game.ministriesBudgetModifier, (std::min(level, 5) - 1) * 8);
        EXPECT_EQ(game.infrastructureBudgetPercent, (std::min(level, 5) - 1) * 5);
        EXPECT_EQ(game.heraldicBudgetPercent, level * 15);
        EXPECT_EQ(game.pairs[CONSTRUCTION_FORTRESS].freeUpkeep, 0);
    }
    // A stored level beyond its budget's top is read as the top level.
    game.budgetLevels[BUDGET_ARMY] = 250;
    economyApplyBudgetLevels();
    EXPECT_EQ(game.armyBudgetPercent, 150);
    // The applied copy must match the stored levels after the call, because later choices are
    // compared with it to decide whether anything changed.
    for (int32_t b = 0; b < BUDGET_COUNT; ++b) EXPECT_EQ(game.budgetLevelsApplied[b], game.budgetLevels[b]);
}

TEST_F(EconomyTest, TaxLevelsSetHappinessAndLocalBudget)
{
    // With the other two taxes at "Low" (2), each tax's own steps show.
    const int32_t popHappiness[] = {10, 0, -10, -20, -30}, popLocal[] = {5, 0, -5, -10, -15};
    const int32_t indHappiness[] = {8, 0, -8, -16, -24}, indLocal[] = {15, 0, -15, -30, -45};
    const int32_t aristocracyHappiness[] = {2, 0, -2, -4, -6};
    for (int32_t level = 1; level <= 5; ++level) {
        const uint8_t l = static_cast<uint8_t>(level);
        game.taxLevels[TAX_POPULATION] = l;
        game.taxLevels[TAX_INDUSTRY] = game.taxLevels[TAX_ARISTOCRACY] = 2;
        economyApplyBudgetLevels();
        EXPECT_EQ(game.happinessSources[HAPPINESSSOURCE_TAXES], popHappiness[level - 1]);
        EXPECT_EQ(game.taxLocalBudgetPercent, popLocal[level - 1]);
        game.taxLevels[TAX_INDUSTRY] = l;
        game.taxLevels[TAX_POPULATION] = game.taxLevels[TAX_ARISTOCRACY] = 2;
        economyApplyBudgetLevels();
        EXPECT_EQ(game.happinessSources[HAPPINESSSOURCE_TAXES], indHappiness[level - 1]);
        EXPECT_EQ(game.taxLocalBudgetPercent, indLocal[level - 1]);
        game.taxLevels[TAX_ARISTOCRACY] = l;
        game.taxLevels[TAX_POPULATION] = game.taxLevels[TAX_INDUSTRY] = 2;
        economyApplyBudgetLevels();
        EXPECT_EQ(game.happinessSources[HAPPINESSSOURCE_TAXES], aristocracyHappiness[level - 1]);
        EXPECT_EQ(game.taxLocalBudgetPercent, 0);
    }
    EXPECT_TRUE(economySetTaxLevel(TAX_INDUSTRY, 5));
    EXPECT_EQ(game.taxLevels[TAX_INDUSTRY], 5);
    // The setter refuses a level out of range, while reading a stored one clamps it. Tax number 3
    // is refused as well.
    EXPECT_FALSE(economySetTaxLevel(TAX_INDUSTRY, 6));
    EXPECT_FALSE(economySetTaxLevel(3, 1));
}

TEST_F(EconomyTest, BudgetChangesPerSeasonUnlessTheTreasuryIsNegative)
{
    // SetUp writes budgetLevels alone. Copying them makes the fleet level set below the one
    // difference from the levels in force.
    std::copy(std::begin(game.budgetLevels), std::end(game.budgetLevels), std::begin(game.budgetLevelsApplied));
    game.budgetChangesAllowed = 1;
    EXPECT_TRUE(economySetBudgetLevel(BUDGET_FLEET, 2));
    EXPECT_EQ(game.budgetChanged, 1);
    // Choosing a level just marks a change as pending. Applying it uses up one of the allowed
    // changes and clears the mark.
    economyApplyBudgetLevels();
    EXPECT_EQ(game.budgetChangesUsed, 1);
    EXPECT_EQ(game.budgetChanged, 0);
    EXPECT_FALSE(economyBudgetEditable());
    EXPECT_FALSE(economySetBudgetLevel(BUDGET_FLEET, 1));
    // A refused choice must leave the chosen level untouched.
    EXPECT_EQ(game.budgetLevels[BUDGET_FLEET], 2);
    game.treasury = -1;  // always allowed, still counted
    EXPECT_TRUE(economySetBudgetLevel(BUDGET_FLEET, 1));
    economyApplyBudgetLevels();
    // The count goes past the single change allowed, because a negative treasury lifts the limit
    // without stopping the count.
    EXPECT_EQ(game.budgetChangesUsed, 2);
    // Choosing the applied level again is no change.
    EXPECT_TRUE(economySetBudgetLevel(BUDGET_FLEET, 1));
    EXPECT_EQ(game.budgetChanged, 0);
    // The treasury is still negative, so the limit on changes cannot be the reason for the refusal
    // here; the level itself is. The same holds for budget 0 below.
    EXPECT_FALSE(economySetBudgetLevel(BUDGET_SCIENCE, 4));  // above the top level
    EXPECT_FALSE(economySetBudgetLevel(0, 0));
}

TEST_F(EconomyTest, FedDividendsShareThePoolInSixtyFourBits)
{
    // The arguments are the house's shares, the pool and all shares. A total of 0 must return
    // before the division.
    EXPECT_EQ(economyFedSharePart(0, 1000, 0), 0);  // no shares anywhere: rank income only
    EXPECT_EQ(economyFedSharePart(30, 1000, 100), 300);
    EXPECT_EQ(economyFedSharePart(-5, 1000, 100), 0);                    // a house without positive shares
    // The product 2000000 x 2000000 is 4 x 10^12 and needs 64 bits before it is divided back into
    // range.
    EXPECT_EQ(economyFedSharePart(2000000, 2000000, 2000000), 2000000);  // no 32-bit overflow
    // Ranks 2 to 4 add 20 for each rank above 1. Rank 5 lies past the table and falls back to the
    // basic 100.
    const int32_t ranks[][2] = {{0, 100}, {1, 100}, {2, 120}, {3, 140}, {4, 160}, {5, 100}};
    for (const auto& r : ranks) EXPECT_EQ(economyFedRankIncome(r[0]), r[1]) << r[0];
    owners[OWNER_EMPIRE].economyPoints = 150000;
    // The pool is taken from the points after the tiers; 2 % of the raw 150000 would be 3000.
    EXPECT_EQ(economyFedPool(), 2750);  // 2 % of 137500 points
}

TEST_F(EconomyTest, AristocracyRollMatchesItsTooltip)
{
    const int32_t chances[] = {0, 10, 20, 30, 40};
    for (int32_t level = 1; level <= 5; ++level) {
        const int32_t chance = economyAristocracyOpinionChance(level);
        EXPECT_EQ(chance, chances[level - 1]);
        int32_t losing = 0;
        // Tries all 100 possible rolls instead of drawing random ones, so the share is exact. With
        // < instead of <=, a chance of 10 would lose on just 9 rolls.
        for (int32_t roll = 1; roll <= 100; ++roll) losing += roll <= chance ? 1 : 0;
        EXPECT_EQ(losing, chances[level - 1]) << "of the 100 rolls " << level;
    }
}

TEST_F(EconomyTest, ExtremeValuesSaturateInsteadOfWrapping)
{
    // Fills all owner slots from 2 up with the largest output, a trade treaty and tribute, so the
    // sums leave the 32-bit range well before the efficiency is applied.
    for (int32_t o = 2; o < OWNER_SLOTS; ++o) {
        partner(o, true, INT32_MAX);
        owners[o].treaty[TREATY_TRADE] = 1;
        ownerUpdateDiplomacyModifiers(owners[o]);
        owners[o].payingTribute = 1;
    }
    owners[OWNER_EMPIRE].economyPoints = INT32_MAX;
    owners[OWNER_EMPIRE].OSTAT[OSTAT_TRADE_EFFICIENCY] = INT32_MAX;
    game.extraIncome = INT32_MAX;
    // A NaN passes through ordinary arithmetic and makes comparisons false, so the turn must catch
    // it explicitly before the percentage is used.
    game.corruptionFromEvents = NAN;
    const int32_t balance = economyTurnBalance();
    EXPECT_FALSE(std::isnan(game.corruptionPercent));
    EXPECT_EQ(balance, INT32_MAX);
    game.extraIncome = 0;
    game.activeSquadronsUpkeep = INT32_MAX;
    // Greater than INT32_MAX. Converting it directly to int32_t would be undefined, so it has to
    // be clamped first, as the last check shows.
    game.treatiesCost = 3e9f;
    // Set by hand because economyTurnBalance would work it out anew; for this reason the test
    // calls economyBalanceCompute directly.
    game.bureaucracyCost = INT32_MAX;
    owners[OWNER_EMPIRE].economyPoints = 0;
    // With all outputs at 0 no tax, trade or tribute offsets the expenses, and the balance has to
    // stop at INT32_MIN.
    for (int32_t o = 2; o < OWNER_SLOTS; ++o) owners[o].economyPoints = 0;
    CEconomyBalance b;
    economyBalanceCompute(b);
    EXPECT_EQ(b.balance, INT32_MIN);
    EXPECT_EQ(b.treaties, INT32_MAX);
}

TEST_F(EconomyTest, ManufacturingWithoutCapacityIsNoDivision)
{
    owners[OWNER_EMPIRE].economyPoints = 0;
    owners[OWNER_EMPIRE].refinedMinerals = 500;
    // No output means no capacity. The availability must then be 0 despite the 500 minerals, where
    // 500 / 0 would give infinity.
    EXPECT_EQ(economyManufacturingCapacity(), 0);
    EXPECT_EQ(economyMineralsAvailability(), 0.0f);
    owners[OWNER_EMPIRE].economyPoints = 200000;  // capacity 1000
    EXPECT_EQ(economyManufacturingCapacity(), 1000);
    // 500 minerals against a capacity of 1000.
    EXPECT_FLOAT_EQ(economyMineralsAvailability(), 0.5f);
}

}  // namespace
