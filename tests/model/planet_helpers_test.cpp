// planet_helpers_test.cpp: governor bonuses, infrastructure points, robots quota,
// development level, habitability, Make Core cost, strategic strikes, and the sector,
// planet type and marker vocabularies, with values worked out by hand from the rules.
#include <gtest/gtest.h>

#include <string>

#include "empire/model/planet_helpers.h"
#include "engine/core/log.h"
#include "game/model/bonus_tables.h"
#include "game/model/deftables.h"
#include "game/flow/gamestate.h"
#include "game/model/records.h"
#include "game/model/planet_rules.h"

namespace {

/** A clean state with planet 2 an ordinary Terran planet of the Empire. */
class PlanetHelpersTest : public ::testing::Test {
protected:
    // The model lives in globals, so each test starts from a full reset. Only planet 2 then gets
    // an owner and a type. Its star stays unset, which is why the strike tests count no star bonus
    // in habitability.
    void SetUp() override
    {
        gameStateResetAll();
        projectsDefineAll();
        // PLANET_NUM is the exclusive bound of the loop below and lastPlanet the highest index, so
        // the two must change together.
        PLANET_NUM = 8;
        lastPlanet = 7;
        for (int32_t i = 0; i < PLANET_NUM; ++i) planetReset(planets[i], i);
        p().owner = OWNER_EMPIRE;
        p().type = PLANETTYPE_TERRAN;
    }
    // Resets the globals again so that no owner, perk or project state reaches the next test in
    // the same process.
    void TearDown() override { gameStateResetAll(); }
    static CPlanet& p() { return planets[2]; }
    // Matches a substring, so a caller may pass just a function name or a whole message with its
    // value.
    static bool logged(const char* text)
    {
        for (const CLogMessage& m : engineLog.stored)
            if (m.text.find(text) != std::string::npos) return true;
        return false;
    }
};

// The -18 found here is the same one that lowers the 100 percent in the imperial rows of the
// infrastructure test below.
TEST_F(PlanetHelpersTest, WithoutAGovernorTheBonusesAreThoseOfCompetenceAndLoyaltyOne)
{
    p().governor = 0;
    EXPECT_EQ(planetGovernorOutputBonus(p()), -36);
    EXPECT_EQ(planetGovernorInfrastructureBonus(p()), -18);
    EXPECT_EQ(planetGovernorLoyaltyBonus(p()), 1);
}

// The base is 50, or 100 for a core world or another owner, plus labour x 0.01 truncated: 250
// gives 2. For the Empire, the governor, tax and budget percentages are added to 100 before one
// multiplication, and the result is truncated again.
TEST_F(PlanetHelpersTest, InfrastructurePointsByOwnerCoreWorldAndModifiers)
{
    struct Case {
        int32_t owner;
        bool core;
        int32_t labour, tax, budget, expected;
    } cases[] = {
        {OWNER_EMPIRE, false, 250, 0, 0, 42},     // (50 + 2) x (100 - 18) / 100 = 42.64
        {OWNER_EMPIRE, true, 250, 0, 0, 83},      // (100 + 2) x 82 / 100 = 83.64
        {OWNER_EMPIRE, false, 250, 5, 10, 50},    // 52 x 97 / 100 = 50.44
        {OWNER_EMPIRE, false, 99, 0, 0, 41},      // 99 x 0.01 truncates to 0: 50 x 82 / 100
        {16, false, 250, 5, 10, 102},             // other owners: 100 + 2, no modifiers
        {OWNER_EMPIRE, false, 250, -45, -5, 16},  // 52 x (100 - 18 - 45 - 5) / 100 = 16.64
    };
    // One planet serves all rows, so each row sets every input that varies; a new column needs its
    // own assignment here.
    for (const Case& c : cases) {
        p().owner = c.owner;
        p().coreWorld = c.core;
        p().labour = c.labour;
        game.taxLocalBudgetPercent = c.tax;
        game.infrastructureBudgetPercent = c.budget;
        EXPECT_EQ(planetComputeInfrastructurePoints(p()), c.expected) << c.owner << " " << c.core << " " << c.labour;
    }
}

// The steps build on each other: the state set by one line still holds for the next expectations.
TEST_F(PlanetHelpersTest, RobotsPerCityNeedThePerkAndAnImperialPlanet)
{
    EXPECT_EQ(planetRobotsPerCityMax(p()), 0);  // no perk
    game.EMPIREPERK[EMPIREPERK_ROBOTS_ALLOWED] = 1;
    EXPECT_EQ(planetRobotsPerCityMax(p()), 20);
    // The bonus is a percentage: 20 + 50 % = 30.
    game.GBONUS[GBONUS_ROBOTS_PER_CITY] = 50;
    EXPECT_EQ(planetRobotsPerCityMax(p()), 30);
    game.projectState[PROJECT_ROBOTS_FACTORY] = PROJECTSTATE_COMPLETED;
    EXPECT_EQ(planetRobotsPerCityMax(p()), 60);
    // Only a completed factory doubles the quota, so going back to in progress returns it from 60
    // to 30.
    game.projectState[PROJECT_ROBOTS_FACTORY] = PROJECTSTATE_INPROGRESS;
    EXPECT_EQ(planetRobotsPerCityMax(p()), 30);
    // Perk and bonus are still set, so the 0 comes from the owner alone.
    p().owner = 16;
    EXPECT_EQ(planetRobotsPerCityMax(p()), 0);
}

// Units are taken from level 9 downwards until 100 are used, and the weighted sum is divided by
// 100. In the first row all 60 of level 9 count but only 40 of the 80 at level 4: (300 + 150) /
// 100 = 4.5.
TEST_F(PlanetHelpersTest, DevelopmentCountsOnlyTheBestHundredUnits)
{
    struct Case {
        int16_t units[10];
        float expected;
    } cases[] = {
        {{0, 0, 0, 0, 80, 0, 0, 0, 0, 60}, 4.5f},  // 60 x 5.0 + 40 x 3.75
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 100}, 5.0f},   {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0.0f},
        {{500, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0.0f},    // level 0 never counts
        {{0, 50, 0, 0, 0, 0, 0, 0, 0, 0}, 1.5f},     // fewer than 100 units: proportionally less
        {{0, 100, 0, 0, 0, 0, 0, 0, 0, 100}, 5.0f},  // the level-1 units are not among the best 100
        {{0, 30, 30, 0, 0, 0, 0, 0, 0, 0}, 1.875f},  // 30 x 3.0 + 30 x 3.25
    };
    for (const Case& c : cases) {
        // Overwrites all ten levels, so nothing is left of the previous row. The copy checks no
        // bounds: the planet's array must hold at least as many entries as the row.
        std::copy(std::begin(c.units), std::end(c.units), p().infrastructure);
        planetComputeDevelopmentLevel(p());
        EXPECT_FLOAT_EQ(p().developmentLevel, c.expected);
    }
}

// Each hazard costs a fixed amount however many turns remain. The clamp to 0..18 comes after the
// penalties: the first row gives 20 - 7 = 13, where clamping 18 + 2 first would give 11.
TEST_F(PlanetHelpersTest, HabitabilityFromTypeStarAndHazardsClamped)
{
    struct Case {
        uint8_t type, star;
        bool cosmic;
        int32_t radiation, heavy, biohazard, expected;
    } cases[] = {
        {PLANETTYPE_TERRAN, STAR_YELLOW, false, 5, 5, 0, 13},  // 18 + 2 - 3 - 4
        {PLANETTYPE_BARREN, STAR_RED, false, 0, 0, 3, 0},      // 2 - 1 - 5 = -4, stored as 0
        {PLANETTYPE_TERRAN, STAR_YELLOW, false, 0, 0, 0, 18},  // 20 is clamped to 18
        {PLANETTYPE_JUNGLE, STAR_ORANGE, true, 0, 0, 0, 12},   // 13 + 1 - 2
        {PLANETTYPE_DESERT, STAR_WHITE, false, 0, 0, 0, 11},
        {PLANETTYPE_DESERT, STAR_BROWN, false, 0, 0, 0, 10},
        {PLANETTYPE_DESERT, STAR_BLUE, false, 0, 0, 0, 10},
        {PLANETTYPE_BLACKHOLE, STAR_YELLOW, false, 0, 0, 0, 2},  // no row: base 0
    };
    for (const Case& c : cases) {
        p().type = c.type;
        p().starColour = c.star;
        p().features[PLANETFEATURE_COSMIC_RADIATION] = c.cosmic;
        p().radiationTurns = c.radiation;
        p().heavyRadiationTurns = c.heavy;
        p().biohazardTurns = c.biohazard;
        planetComputeHabitability(p());
        // The casts make a failure print numbers; a uint8_t would be streamed as a character.
        EXPECT_EQ(p().habitability, c.expected) << int(c.type) << " " << int(c.star);
    }
}

// The distance is read from the Empire's record of the planet. A distance of -1 would give -20 by
// plain multiplication, so the cost is held at 0.
TEST_F(PlanetHelpersTest, MakeCoreCostsTwentyPerJumpAndIsNeverFreeOrPaid)
{
    planetOwners[2][OWNER_EMPIRE].HWDistance = 4;
    EXPECT_EQ(planetMakeCoreCost(2), 80);
    planetOwners[2][OWNER_EMPIRE].HWDistance = -1;  // not reached from the homeworld
    EXPECT_EQ(planetMakeCoreCost(2), 0);
    planetOwners[2][OWNER_EMPIRE].HWDistance = 0;
    EXPECT_EQ(planetMakeCoreCost(2), 0);
    EXPECT_EQ(planetMakeCoreCost(0), 0);
    EXPECT_EQ(planetMakeCoreCost(PLANET_HARD_NUM), 0);
    EXPECT_TRUE(logged("planetMakeCoreCost"));
}

// The limit itself is in range, and -1 passes because it is numerically below any limit. Code that
// needs a starbase to exist must test for -1 separately.
TEST_F(PlanetHelpersTest, NoStarbaseInReachIsNotAboveAnyRange)
{
    const struct {
        int32_t jumps, range;
        bool within;
    } cases[] = {{-1, 2, true}, {0, 2, true}, {2, 2, true}, {3, 2, false}, {-1, 4, true}, {4, 4, true}, {5, 4, false}};
    for (const auto& c : cases)
        EXPECT_EQ(planetStarbaseJumpsInRange(c.jumps, c.range), c.within) << c.jumps << " " << c.range;
}

TEST_F(PlanetHelpersTest, NuclearStrike)
{
    p().radiationTurns = 150;
    p().heavyRadiationTurns = 3;
    p().defences = 21;
    p().infrastructure[1] = 1;
    p().infrastructure[9] = 10;
    p().population[1] = 1000;
    // Small odd amounts show truncation: 3 x 0.75 = 2.25 leaves 2, and the 7 troops below become
    // 4.9, stored as 4, where rounding would give 5.
    p().population[17] = 3;
    planetOwners[2][OWNER_EMPIRE].groundForces = 100;
    planetOwners[2][16].groundForces = 7;
    // The strike also refreshes development and habitability itself; the test calls neither
    // compute function. Development has to follow the infrastructure loss, or it would still count
    // 10 units and give 0.5.
    planetApplyStrategicStrike(2, SPECIALWEAPON_NUCLEAR, OWNER_EMPIRE);
    EXPECT_EQ(p().radiationTurns, 150);  // already above 100
    EXPECT_EQ(p().heavyRadiationTurns, 10);
    EXPECT_EQ(p().defences, 10);                   // halved, truncated
    EXPECT_EQ(p().infrastructure[1], 0);           // 0.8 truncates to 0, nothing subtracted
    EXPECT_EQ(p().infrastructure[9], 7);           // 8 - 1
    EXPECT_FLOAT_EQ(p().developmentLevel, 0.35f);  // 7 units of level 9
    EXPECT_EQ(p().population[1], 750);
    EXPECT_EQ(p().population[17], 2);
    EXPECT_EQ(planetOwners[2][OWNER_EMPIRE].groundForces, 70);
    EXPECT_EQ(planetOwners[2][16].groundForces, 4);
    EXPECT_EQ(p().habitability, 18 - 3 - 4);  // the radiation applies at once (no star set)
}

TEST_F(PlanetHelpersTest, BioChemicalStrikesAddBiohazardAndSpareTheInstallations)
{
    p().defences = 20;
    p().infrastructure[2] = 10;
    planetApplyStrategicStrike(2, SPECIALWEAPON_BIOCHEMICAL, OWNER_EMPIRE);
    // The second strike adds to the biohazard turns, while the habitability penalty stays a single
    // 5. Infrastructure goes 7 x 0.8 = 5.6, truncated to 5, less 1 = 4.
    planetApplyStrategicStrike(2, SPECIALWEAPON_BIOCHEMICAL, OWNER_EMPIRE);
    EXPECT_EQ(p().biohazardTurns, 20);
    EXPECT_EQ(p().radiationTurns, 0);
    EXPECT_EQ(p().defences, 20);
    EXPECT_EQ(p().infrastructure[2], 4);  // 10 -> 7 -> 4
    EXPECT_EQ(p().habitability, 18 - 5);
}

TEST_F(PlanetHelpersTest, ANuclearStrikeKillsAnOvermind)
{
    // The standing is set in the hive's record although the Empire owns the planet, so the strike
    // clears it whoever the owner is.
    planetOwners[2][OWNER_HIVE].standing = PLANETSTATUS_HOMEWORLD;
    planetApplyStrategicStrike(2, SPECIALWEAPON_NUCLEAR, OWNER_EMPIRE);
    EXPECT_EQ(planetOwners[2][OWNER_HIVE].standing, 0);
    planetApplyStrategicStrike(2, 5, OWNER_EMPIRE);  // no such weapon
    EXPECT_TRUE(logged("planetApplyStrategicStrike"));
}

TEST_F(PlanetHelpersTest, SectorTypeAndStarNames)
{
    const char* sectors[] = {"Center", "N", "NE", "E", "SE", "S", "SW", "W", "NW"};
    // The table above must keep one name per sector, in index order, or this loop reads past its
    // end.
    for (int32_t s = 0; s < SECTOR_COUNT; ++s) EXPECT_EQ(planetGetSectorName(s), sectors[s]);
    EXPECT_EQ(planetGetSectorName(-1), "???");
    EXPECT_EQ(planetGetSectorName(9), "???");
    EXPECT_EQ(planetGetPlanetTypeName(1), "Terran");
    EXPECT_EQ(planetGetPlanetTypeName(11), "Mega City");
    EXPECT_EQ(planetGetPlanetTypeName(100), "Black Hole");
    EXPECT_EQ(planetGetPlanetTypeName(101), "Pulsar");
    // Has to come before the lookup of type 12, whose message would match this text. It shows that
    // 100 and 101 are accepted although 12 is not.
    EXPECT_FALSE(logged("planetGetPlanetTypeName wrong type!"));
    EXPECT_EQ(planetGetPlanetTypeName(12), " ??? ");
    EXPECT_TRUE(logged("planetGetPlanetTypeName wrong type! (type:12)"));
    EXPECT_EQ(planetGetStarName(STAR_BROWN), "Brown Star");
    EXPECT_EQ(planetGetStarName(STAR_BLUE), "Blue Star");
    EXPECT_EQ(planetGetStarName(0), "???");
    planetGeometry[3].sector = 6;
    EXPECT_EQ(planetGetSector(3), 6);
    // A bad index yields 0, which is also the index of the Center sector, so callers cannot tell
    // the two apart.
    EXPECT_EQ(planetGetSector(-4), 0);
}

TEST_F(PlanetHelpersTest, MarkerKindsAreDefinedOnceWithDefaultsForTheRest)
{
    planetDefineMarkers();
    EXPECT_EQ(planetMarkers[PLANETMARKER_PEACE_KEEPERS].name, "Peace Keepers");
    EXPECT_EQ(planetMarkers[PLANETMARKER_PEACE_KEEPERS].image, "data/images/planet_marker/peacekeepers.png");
    EXPECT_EQ(planetMarkers[PLANETMARKER_PATRIOTIC_MILITIA].note,
              "Military order made up of vigilant citizens who swore to protect the Emperor.");
    EXPECT_TRUE(planetMarkers[PLANETMARKER_PEACE_KEEPERS].note.empty());
    // Colour tells the groups apart: 7 up to the Trade Consortium, 5 for the later defined kinds,
    // and 8 for the default entries checked below.
    for (int32_t k = 1; k <= PLANETMARKER_LAST_DEFINED; ++k)
        EXPECT_EQ(planetMarkers[k].colour, k <= PLANETMARKER_TRADE_CONSORTIUM ? 7 : 5) << k;
    // A description is stored as a list of text runs, so they are joined first; the check then
    // does not depend on where the text is split.
    std::string consortium;
    for (const CRichTextRun& run : planetMarkers[PLANETMARKER_TRADE_CONSORTIUM].description.runs)
        consortium += run.text;
    EXPECT_EQ(consortium,
              "If at least 25% imperial planets have Trade Consortium the empire gets +10% to Trade efficiency.\n"
              "If at least 50% imperial planets have Trade Consortium the empire gets +15% to Trade efficiency.");
    for (int32_t k : {0, 15, 31}) {
        EXPECT_EQ(planetMarkers[k].name, "-??"
                                         "?-");
        EXPECT_EQ(planetMarkers[k].image, "data/images/planet_marker/generic_personnel.png");
        EXPECT_EQ(planetMarkers[k].colour, 8);
        // ASSERT rather than EXPECT: it leaves the test before runs[0] is read from an empty list.
        ASSERT_FALSE(planetMarkers[k].description.runs.empty());
        EXPECT_EQ(planetMarkers[k].description.runs[0].text, "(no description)");
    }
    EXPECT_EQ(planetMarkers[PLANETMARKER_RIOTS].description.runs[0].text, "(no description)");
    // Freeing leaves the entry empty; it does not put the default name and description back.
    planetMarkerFree(planetMarkers[1]);
    EXPECT_TRUE(planetMarkers[1].name.empty());
    EXPECT_TRUE(planetMarkers[1].description.runs.empty());
}

}  // namespace
