// ship_actions_test.cpp: the player's actions on ship models and design templates with
// their prices (promotions, ending tests early, modernizations and their lock), the hull
// list's filter and order, the template steps, the developer design list, and the ship
// and combat-help texts where they must say what the battle rules do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/dice.h"
#include "game/flow/gamestate.h"
#include "game/model/bonus_tables.h"
#include "game/model/records.h"
#include "game/model/report.h"
#include "military/model/ship_actions.h"
#include "military/model/ship_tables.h"
#include "military/model/ship_texts.h"
#include "military/model/ships.h"
#include "military/model/squadrons.h"

namespace {

/** Imperial models of the new game by hull row: 1 Hawk Eye (corvette, recon), 2 Falcon
 *  (frigate, assault), 6 Star Princess (cruiser, command), 7 Augen Star (cruiser,
 *  support), 8 Emperor's Fist (battleship), 9 Space Mouse (a blueprint, not ready). */
constexpr int32_t FALCON = 2;
constexpr int32_t STAR_PRINCESS = 6;
constexpr int32_t AUGEN_STAR = 7;
constexpr int32_t SPACE_MOUSE = 9;
/** Modernizations the tests use besides the ones with effects of their own (SHIPUPGRADE_*). */
constexpr int32_t MOD_DATALINK = 5;
constexpr int32_t MOD_ENCRYPTED = 6;
constexpr int32_t MOD_TACTICAL_NET = 7;
constexpr int32_t MOD_FIGHTERS_COMMAND = 74;

class ShipActionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gameStateResetAll();
        for (int32_t o : {1, 4, 7}) owners[o].exists = 1;
        game.seed = 77;
        randomSetSeed(5);
        militaryShipNewGame();
        militarySquadronNewGame();
        reportsClear();
        rules.coreRules[CORERULE_HULL_MODERNIZATION] = 1;
    }
    void TearDown() override { gameStateResetAll(); }
    static CShip& ship(int32_t i) { return militaryShips[static_cast<size_t>(i)]; }
};

TEST_F(ShipActionsTest, PromotionsAreCountedAndPricedAsTheyAreBought)
{
    EXPECT_EQ(shipPromotionsAvailable(), 0);
    EXPECT_EQ(shipPromotionPrice(), 50000);
    ASSERT_TRUE(shipCanPromote(SPACE_MOUSE));
    EXPECT_FALSE(shipPromoteBlueprint(SPACE_MOUSE)) << "no promotion available";
    EXPECT_EQ(ship(SPACE_MOUSE).promoted, 0);

    game.treasury = 49999;
    EXPECT_FALSE(shipBuyPromotion());
    EXPECT_EQ(game.treasury, 49999);
    game.treasury = 200000;
    ASSERT_TRUE(shipBuyPromotion());
    EXPECT_EQ(game.treasury, 150000);
    EXPECT_EQ(shipPromotionsAvailable(), 1) << "buying one makes exactly one available";
    EXPECT_EQ(shipPromotionPrice(), 75000) << "the second purchase costs 75000";

    ASSERT_TRUE(shipPromoteBlueprint(SPACE_MOUSE));
    EXPECT_EQ(ship(SPACE_MOUSE).promoted, 1);
    EXPECT_EQ(game.promotionsUsed, 1);
    EXPECT_EQ(shipPromotionsAvailable(), 0);
    EXPECT_FALSE(shipCanPromote(SPACE_MOUSE)) << "a prototype is not promoted twice";
    EXPECT_FALSE(shipCanPromote(FALCON)) << "a ready model has nothing to promote";

    ASSERT_TRUE(shipBuyPromotion());
    EXPECT_EQ(game.treasury, 75000);
    EXPECT_EQ(shipPromotionPrice(), 100000);
    // Research adds promotions through the game bonus.
    game.GBONUS[GBONUS_PROTOTYPES] = 2;
    EXPECT_EQ(shipPromotionsAvailable(), 3);
}

TEST_F(ShipActionsTest, EndingTestsEarlyCostsTwoHundredFiftyLessProgressTimesAHundred)
{
    const struct {
        int16_t progress;
        int32_t price;
    } cases[] = {{0, 25000}, {60, 19000}, {95, 15500}, {99, 15100}, {240, 5000}};
    for (const auto& c : cases) {
        ship(SPACE_MOUSE).testProgress = c.progress;
        EXPECT_EQ(shipEndTestsPrice(SPACE_MOUSE), c.price) << c.progress;
    }
    ship(SPACE_MOUSE).testProgress = 60;
    game.treasury = 1000000;
    EXPECT_FALSE(shipEndTestsEarly(SPACE_MOUSE)) << "a blueprint has no tests to end";
    ship(SPACE_MOUSE).promoted = 1;
    game.treasury = 18999;
    EXPECT_FALSE(shipEndTestsEarly(SPACE_MOUSE));
    EXPECT_EQ(ship(SPACE_MOUSE).ready, 0);
    game.treasury = 20000;
    ASSERT_TRUE(shipEndTestsEarly(SPACE_MOUSE));
    EXPECT_EQ(ship(SPACE_MOUSE).ready, 1);
    EXPECT_EQ(game.treasury, 1000);
    EXPECT_FALSE(shipEndTestsEarly(SPACE_MOUSE)) << "a ready model is not paid for twice";
    EXPECT_EQ(game.treasury, 1000);
}

TEST_F(ShipActionsTest, ModernizationCostsAndPointsLeft)
{
    const struct {
        int32_t upgrade, ship, cost;
    } costs[] = {
        {SHIPUPGRADE_STRUCTURE, FALCON, 40},        // compatible with its field (Construction)
        {SHIPUPGRADE_SHIELDS, FALCON, 50},          // not compatible
        {MOD_TACTICAL_NET, STAR_PRINCESS, 40},      // compatible with the Command role
        {MOD_FIGHTERS_COMMAND, STAR_PRINCESS, 80},  // a squadron ability: doubled
        {MOD_FIGHTERS_COMMAND, AUGEN_STAR, 90},     // on a Support hull x 1.8
    };
    for (const auto& c : costs)
        EXPECT_EQ(shipModernizationCost(c.upgrade, c.ship), c.cost) << c.upgrade << "/" << c.ship;

    game.GBONUS[GBONUS_MODERNIZATION_POINTS] = 120;
    EXPECT_EQ(shipModernizationPointsLeft(FALCON), 120);
    ASSERT_TRUE(shipToggleModernization(FALCON, SHIPUPGRADE_STRUCTURE));
    EXPECT_EQ(ship(FALCON).modernizationCount, 1);
    EXPECT_EQ(shipModernizationPointsLeft(FALCON), 80);
    EXPECT_EQ(shipModernizationPointsLeft(STAR_PRINCESS), 120) << "each model has the whole budget for itself";
    ASSERT_TRUE(shipToggleModernization(FALCON, SHIPUPGRADE_SHIELDS));
    EXPECT_EQ(shipModernizationPointsLeft(FALCON), 30);
    EXPECT_FALSE(shipModernizationInstallable(FALCON, MOD_DATALINK)) << "50 points with 30 left";
    EXPECT_FALSE(shipToggleModernization(FALCON, MOD_DATALINK));
    EXPECT_FALSE(shipModernizationInstalled(FALCON, MOD_DATALINK));
    EXPECT_FALSE(shipModernizationAvailable(FALCON));

    const int32_t hpWithMod = ship(FALCON).stats[SHIPSTAT_HP];
    shipResetModernizations(FALCON);
    EXPECT_EQ(ship(FALCON).modernizationCount, 0);
    EXPECT_EQ(shipModernizationPointsLeft(FALCON), 120);
    EXPECT_LT(ship(FALCON).stats[SHIPSTAT_HP], hpWithMod);
    EXPECT_TRUE(shipModernizationAvailable(FALCON));
    EXPECT_FALSE(shipModernizationAvailable(SPACE_MOUSE)) << "not ready";
}

TEST_F(ShipActionsTest, AModernizationAnotherRequiresCannotBeUninstalled)
{
    game.GBONUS[GBONUS_MODERNIZATION_POINTS] = 100;
    ASSERT_FALSE(shipModernizationInstallable(FALCON, MOD_ENCRYPTED)) << "needs Datalink first";
    ASSERT_TRUE(shipToggleModernization(FALCON, MOD_DATALINK));
    EXPECT_FALSE(shipModernizationLocked(FALCON, MOD_DATALINK));
    ASSERT_TRUE(shipToggleModernization(FALCON, MOD_ENCRYPTED));
    EXPECT_TRUE(shipModernizationLocked(FALCON, MOD_DATALINK));
    EXPECT_FALSE(shipModernizationLocked(FALCON, MOD_ENCRYPTED));
    EXPECT_FALSE(shipToggleModernization(FALCON, MOD_DATALINK)) << "locked";
    EXPECT_TRUE(shipModernizationInstalled(FALCON, MOD_DATALINK));
    EXPECT_EQ(ship(FALCON).modernizationCount, 2);
    // Removing the dependant frees it.
    ASSERT_TRUE(shipToggleModernization(FALCON, MOD_ENCRYPTED));
    EXPECT_FALSE(shipModernizationLocked(FALCON, MOD_DATALINK));
    ASSERT_TRUE(shipToggleModernization(FALCON, MOD_DATALINK));
    EXPECT_EQ(ship(FALCON).modernizationCount, 0);
    EXPECT_EQ(ship(FALCON).systems[SHIPABILITY_DATALINK], 0);
    // Bad ids change nothing.
    EXPECT_FALSE(shipToggleModernization(FALCON, 0));
    EXPECT_FALSE(shipToggleModernization(FALCON, 999));
    EXPECT_FALSE(shipToggleModernization(9999, SHIPUPGRADE_STRUCTURE));
}

TEST_F(ShipActionsTest, HullFilterAndBlueprintOrder)
{
    const struct {
        int32_t filter;
        bool passes[6];  // classes 0..5
    } filters[] = {
        {0, {true, true, true, true, true, true}},       {1, {false, true, true, true, false, false}},
        {2, {false, false, false, false, true, true}},   {3, {false, true, false, false, false, false}},
        {5, {false, false, false, true, false, false}},  {7, {false, false, false, false, false, true}},
        {8, {false, false, false, false, false, false}},
    };
    for (const auto& f : filters)
        for (int32_t c = 0; c <= 5; ++c)
            EXPECT_EQ(shipHullFilterPasses(f.filter, c), f.passes[c]) << f.filter << "/" << c;

    // The imperial blueprints are models 1..9; an obsolete one leaves the sequence.
    EXPECT_EQ(shipBlueprintStep(1, +1), 2);
    EXPECT_EQ(shipBlueprintStep(9, +1), 1) << "wraps";
    EXPECT_EQ(shipBlueprintStep(1, -1), 9);
    shipSetObsolete(2, true);
    EXPECT_EQ(shipBlueprintStep(1, +1), 3);
    shipSetObsolete(2, false);
    EXPECT_EQ(shipBlueprintStep(1, +1), 2);
}

TEST_F(ShipActionsTest, RenameKeepsThirtyTwoBytesAndWholeCharacters)
{
    shipRename(FALCON, "Glory");
    EXPECT_EQ(shipName(FALCON), "Glory");
    shipRename(FALCON, std::string(40, 'x'));
    EXPECT_EQ(shipName(FALCON), std::string(32, 'x'));
    // 31 ASCII bytes then a two-byte character: the character does not fit and is left out.
    shipRename(FALCON, std::string(31, 'a') + "\xC3\xA9");
    EXPECT_EQ(shipName(FALCON), std::string(31, 'a'));
}

TEST_F(ShipActionsTest, TemplateClassAndModelSteps)
{
    const int32_t t = owners[OWNER_EMPIRE].designTemplate;
    ASSERT_TRUE(squadronIndexValid(t));
    CSquadron& d = militarySquadrons[static_cast<size_t>(t)];
    // Slot 2 holds model 2 (a frigate). Stepping down gives the newest ready corvette.
    ASSERT_EQ(d.slots[2].ship, 2);
    ASSERT_TRUE(squadronTemplateStepClass(t, 2, -1));
    EXPECT_EQ(d.slots[2].hullClass, 1);
    EXPECT_EQ(d.slots[2].ship, 1) << "Hawk Eye is the only ready corvette";
    EXPECT_EQ(squadronReadyModelsOfClass(1), 1);
    // Down from class 1 empties the slot; its class stays stepped (0).
    ASSERT_TRUE(squadronTemplateStepClass(t, 2, -1));
    EXPECT_EQ(d.slots[2].ship, 0);
    EXPECT_EQ(d.slots[2].hullClass, 0);
    EXPECT_FALSE(squadronTemplateStepClass(t, 2, -1)) << "no class below 0";
    // Up from 5 is not possible.
    d.slots[6].hullClass = 5;
    EXPECT_FALSE(squadronTemplateStepClass(t, 6, +1));
    // A class without ready models empties the slot and keeps its class.
    ship(8).ready = 0;  // the only ready battleship
    d.slots[3].ship = 6;
    d.slots[3].hullClass = 4;
    ASSERT_TRUE(squadronTemplateStepClass(t, 3, +1));
    EXPECT_EQ(d.slots[3].ship, 0);
    EXPECT_EQ(d.slots[3].hullClass, 5);
    ship(8).ready = 1;

    // Models of a class step with wrapping: cruisers 6 and 7 are ready.
    EXPECT_EQ(squadronReadyModelsOfClass(4), 2);
    EXPECT_EQ(squadronShipOfClassStep(4, 6, +1), 7);
    EXPECT_EQ(squadronShipOfClassStep(4, 7, +1), 6);
    EXPECT_EQ(squadronShipOfClassStep(4, 6, -1), 7);
    EXPECT_EQ(squadronShipOfClassStep(3, 4, +1), 5);
    EXPECT_EQ(squadronShipOfClassStep(5, 8, +1), 8) << "a lone model steps to itself";
    d.slots[4].ship = 6;
    d.slots[4].hullClass = 4;
    ASSERT_TRUE(squadronTemplateStepModel(t, 4, +1));
    EXPECT_EQ(d.slots[4].ship, 7);
    EXPECT_EQ(d.tonnage, squadronGet(t).tonnage);
    // A slot the production step emptied keeps its class; its model steps start from no
    // model: up gives the lowest, down the highest.
    d.slots[4].ship = 0;
    ASSERT_TRUE(squadronTemplateStepModel(t, 4, +1));
    EXPECT_EQ(d.slots[4].ship, 6);
    d.slots[4].ship = 0;
    ASSERT_TRUE(squadronTemplateStepModel(t, 4, -1));
    EXPECT_EQ(d.slots[4].ship, 7);

    // Produced designs are never edited here.
    const int32_t produced = owners[OWNER_EMPIRE].productionDesign;
    EXPECT_FALSE(squadronTemplateStepClass(produced, 4, -1));
    EXPECT_FALSE(squadronTemplateStepModel(produced, 4, +1));
    EXPECT_FALSE(squadronTemplateStepClass(t, 12, -1));
    EXPECT_FALSE(squadronTemplateStepClass(t, -1, +1));
}

TEST_F(ShipActionsTest, DeveloperListNeverLeavesTheDesigns)
{
    const int32_t n = static_cast<int32_t>(militarySquadrons.size());
    const int32_t produced = owners[OWNER_EMPIRE].productionDesign;
    EXPECT_EQ(squadronDevListDesign(produced, 0), produced);
    EXPECT_EQ(squadronDevListDesign(0, produced), produced);
    EXPECT_EQ(squadronDevListDesign(owners[OWNER_EMPIRE].designTemplate, 0), 0) << "templates are not listed";
    const int32_t outside[][2] = {{0, 0}, {n, 0}, {1, n}, {-5, 0}, {3, -7}, {2147483647, 7}, {-2147483647 - 1, -7}};
    for (const auto& c : outside) EXPECT_EQ(squadronDevListDesign(c[0], c[1]), 0) << c[0] << "+" << c[1];
    EXPECT_EQ(squadronDevListOffset(0, -7), 0);
    EXPECT_EQ(squadronDevListOffset(0, 7), std::min(7, n - 1));
    EXPECT_EQ(squadronDevListOffset(2147483647, 7), n - 1);
    EXPECT_EQ(squadronDevListOffset(-2147483647 - 1, -7), 0);
}

TEST_F(ShipActionsTest, AgeClassesAndBridgeGrades)
{
    const int32_t ages[][2] = {{0, SQUADRONAGE_MODERN}, {44, SQUADRONAGE_MODERN},   {45, SQUADRONAGE_OLD},
                               {69, SQUADRONAGE_OLD},   {70, SQUADRONAGE_VERY_OLD}, {500, SQUADRONAGE_VERY_OLD}};
    for (const auto& a : ages) EXPECT_EQ(squadronAgeClass(a[0]), a[1]) << a[0];
    const char* grades[] = {"NONE", "I", "II", "III", "IV", "V", "NONE"};
    for (int32_t g = 0; g <= 6; ++g) EXPECT_STREQ(squadronBridgeGradeName(g), grades[g]);
    EXPECT_STREQ(squadronBridgeGradeName(-1), "NONE");
}

TEST_F(ShipActionsTest, DescriptionListsOnlyTheBestDataLink)
{
    ship(FALCON).systems[SHIPABILITY_DATALINK] = 1;
    ship(FALCON).systems[SHIPABILITY_ENCRYPTED_DATALINK] = 1;
    CRichText rt;
    shipDescribe(true, rt, FALCON);
    const std::string text = richTextPlain(rt);
    EXPECT_NE(text.find("Encrypted Data Link"), std::string::npos);
    EXPECT_EQ(text.find(" * Data Link"), std::string::npos);
    EXPECT_NE(text.find("Falcon"), std::string::npos);
    std::vector<int32_t> ids;
    shipAbilityIds(ship(FALCON).systems, SHIPSCOPE_DATALINK, SHIPSCOPE_ENEMY, false, ids);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), SHIPABILITY_DATALINK), 0);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), SHIPABILITY_ENCRYPTED_DATALINK), 1);
    shipAbilityIds(ship(FALCON).systems, SHIPSCOPE_DATALINK, SHIPSCOPE_ENEMY, true, ids);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), SHIPABILITY_ENCRYPTED_DATALINK), 0);
}

TEST_F(ShipActionsTest, CombatHelpSaysWhatTheBattleRulesDo)
{
    const auto text = [](auto fill) {
        CRichText rt;
        fill(rt);
        return richTextPlain(rt);
    };
    // Beam damage against raised shields is split in halves, never thirds.
    for (const std::string& t : {text([](CRichText& rt) { militaryCombatHelpText(COMBATBONUS_SHIELDS, 0, rt); }),
                                 text([](CRichText& rt) { militaryCombatHelpText(COMBATBONUS_BEAM_DAMAGE, 0, rt); }),
                                 text([](CRichText& rt) { shipStatHelpText(OWNER_EMPIRE, SHIPSTAT_SHIELDS, rt); }),
                                 text([](CRichText& rt) { shipStatHelpText(OWNER_EMPIRE, SHIPSTAT_DAMAGE, rt); })}) {
        EXPECT_EQ(t.find("1/3"), std::string::npos) << t;
        EXPECT_NE(t.find("half"), std::string::npos) << t;
    }
    // Any hull damage halves the beams, not only damage below half of the hit points.
    for (const std::string& t : {text([](CRichText& rt) { militaryCombatHelpText(COMBATBONUS_HP, 0, rt); }),
                                 text([](CRichText& rt) { shipStatHelpText(OWNER_EMPIRE, SHIPSTAT_HP, rt); })}) {
        EXPECT_EQ(t.find("50%"), std::string::npos) << t;
        EXPECT_NE(t.find("damaged"), std::string::npos) << t;
    }
    // Armor Piercing is stopped by Hardened Armor.
    const std::string armor = text([](CRichText& rt) { shipStatHelpText(OWNER_EMPIRE, SHIPSTAT_ARMOR, rt); });
    EXPECT_NE(armor.find("unless the ship has Hardened Armor"), std::string::npos);
    EXPECT_EQ(armor.find("Hardened Shields"), std::string::npos);
    // Decoys mislead guided missiles too (rarely).
    const std::string decoys = shipAbilities[SHIPABILITY_DECOYS].description;
    EXPECT_EQ(decoys.find("Does not affect guided"), std::string::npos);
    EXPECT_NE(decoys.find("guided missiles only rarely"), std::string::npos);
    // The missile damage is the simulator's constant.
    EXPECT_NE(text([](CRichText& rt) { shipSystemHelpText(OWNER_EMPIRE, SHIPSYS_MISSILES, rt); }).find("20%"),
              std::string::npos);
    // Crew events: levels 3, 2, 1 with the Empire's chances from the average crew skill.
    game.averageCrewSkill = 110;
    const std::string crew = text([](CRichText& rt) { crewEventsHelpText(rt); });
    const size_t flawless = crew.find(" * 20% chance for Flawless crew performance");
    const size_t excellent = crew.find(" * 55% chance for Excellent crew performance");
    const size_t outstanding = crew.find(" * 99% chance for Outstanding crew performance");
    ASSERT_NE(flawless, std::string::npos) << crew;
    ASSERT_NE(excellent, std::string::npos) << crew;
    ASSERT_NE(outstanding, std::string::npos) << crew;
    EXPECT_LT(flawless, excellent);
    EXPECT_LT(excellent, outstanding);
    EXPECT_EQ(text([](CRichText& rt) { militaryCombatHelpText(99, 0, rt); }), "??? no tooltip yet ???");
}

}  // namespace
