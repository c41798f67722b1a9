// turnsteps_test.cpp: the edge cases of the planet and owner turn steps on small
// hand-made maps: communication bands, exploration, colonization, growth, early bonus
// and decadence, loyalty, quadrants, planet counts and the season start.
#include <gtest/gtest.h>

#include "game/model/gamestate.h"
#include "game/model/galaxy.h"
#include "game/model/records.h"
#include "game/model/report.h"
#include "game/model/threatmap.h"
#include "game/model/turnsteps.h"

namespace {

/** A small map of ordinary planets 1..n-1, with the Empire's capital at planet 1. */
class TurnStepsTest : public ::testing::Test {
protected:
    void SetUp() override { makeMap(8); }
    void TearDown() override { gameStateResetAll(); }

    void makeMap(int32_t n)
    {
        gameStateResetAll();
        PLANET_NUM = n;
        lastPlanet = n - 1;
        for (int32_t i = 0; i < n; ++i) {
            planetReset(planets[i], i);
            planets[i].systemKind = i > 0 ? SYSTEMKIND_NORMAL : 0;
            planets[i].x = 100 * i;
            planets[i].y = 0;
            planets[i].type = 1;
        }
        game.capitalPlanet = 1;
        game.explorationCentre = 1;
        owners[OWNER_EMPIRE].exists = 1;
        owners[OWNER_EMPIRE].civilized = 1;
        owners[OWNER_EMPIRE].race = 1;
    }
    /** Joins two planets by a lane. */
    static void lane(int32_t a, int32_t b)
    {
        planets[a].lanes[planets[a].laneCount++] = static_cast<int16_t>(b);
        planets[b].lanes[planets[b].laneCount++] = static_cast<int16_t>(a);
    }
    /** Builds a communication tower on a planet. */
    static void tower(int32_t p)
    {
        planets[p].construction[CONSTRUCTION_COMMTOWER].bytes[0] = 1;
        planets[p].construction[CONSTRUCTION_COMMTOWER].bytes[2] = 1;
    }
};

TEST_F(TurnStepsTest, CommunicationBandsByTowerDistance)
{
    const struct {
        int32_t x;
        uint8_t band;
    } cases[] = {{99, 1}, {100, 2}, {250, 3}, {399, 4}, {400, 5}, {2000, 5}};
    game.budgetLevels[5] = 4;  // R0 = 100
    tower(1);
    planets[1].x = 0;
    for (size_t k = 0; k < 6; ++k) planets[2 + k].x = cases[k].x;
    planetsCommRangeBands();
    EXPECT_EQ(game.commRange, 100);
    for (size_t k = 0; k < 6; ++k) EXPECT_EQ(planets[2 + k].commBand, cases[k].band) << "x " << cases[k].x;
    // A range bonus widens the bands; a pulsar nearby worsens one band by one.
    game.commRangeBonus = 100;
    planets[4].features[1] = 1;
    planetsCommRangeBands();
    EXPECT_EQ(planets[4].commBand, 3);  // 250 < 2R = 400 gives band 2, +1 near the pulsar
    EXPECT_EQ(planets[7].commBand, 5);
}

TEST_F(TurnStepsTest, ExplorationPrefersThePriorityFlagAndReportsOwners)
{
    for (int32_t i = 1; i < 7; ++i) lane(i, i + 1);
    planets[1].explored = 1;
    planets[1].owner = OWNER_EMPIRE;
    exploreNextSystem();
    EXPECT_EQ(planets[2].explored, 1);
    ASSERT_EQ(reportPage.count, 1);
    EXPECT_NE(reportPage.reports[1].text.find("(uninhabited)"), std::string::npos);
    EXPECT_NE(reportPage.reports[1].text.find("'  ("), std::string::npos);  // two blanks
    EXPECT_EQ(reportPage.reports[1].value, 2);

    // Planet 5 is not a frontier planet yet; once 4 is explored, its priority flag wins
    // over the nearer frontier.
    planets[3].explored = 1;
    planets[4].explored = 1;
    lane(1, 7);
    planets[5].explorationPriority = 1;
    planets[5].owner = 2;
    std::snprintf(owners[2].name, sizeof(owners[2].name), "%s", "Rebels");
    reportsClear();
    exploreNextSystem();
    EXPECT_EQ(planets[5].explored, 1);
    EXPECT_EQ(planets[5].explorationPriority, 0);
    EXPECT_NE(reportPage.reports[1].text.find("(controlled by 'Rebels')"), std::string::npos);
}

TEST_F(TurnStepsTest, NoColonyShipsNoColonizationButOutpostsGrow)
{
    lane(1, 2);
    lane(1, 3);
    planets[1].owner = OWNER_EMPIRE;
    planets[1].colonized = 1;
    planets[2].claimed = 1;
    planets[3].owner = OWNER_EMPIRE;
    owners[OWNER_EMPIRE].OSTAT[OSTAT_COLONY_SHIPS] = 0;
    for (int n = 0; n < 3; ++n) colonizationTurn();
    EXPECT_EQ(planets[3].colonized, 0);
    EXPECT_EQ(planets[3].colonizationProgress, 0);
    EXPECT_EQ(planets[2].owner, OWNER_EMPIRE);  // 40 per turn next to a colonized Empire planet
    EXPECT_EQ(planets[2].outpostProgress, 100);

    // One ship at speed 25 colonizes in four turns.
    owners[OWNER_EMPIRE].OSTAT[OSTAT_COLONY_SHIPS] = 1;
    for (int n = 0; n < 4; ++n) colonizationTurn();
    EXPECT_TRUE(planets[3].colonized || planets[2].colonized);
}

TEST_F(TurnStepsTest, PopulationCapacityByHabitability)
{
    owners[OWNER_EMPIRE].growthFactor = 1.0f;
    owners[OWNER_EMPIRE].foodCoverage = 100;
    const struct {
        int32_t habitability;
        bool mega;
        int32_t capacity;
    } cases[] = {{9, false, 900}, {12, false, 1800}, {12, true, 4600}, {0, false, 10}};
    for (const auto& c : cases) {
        planets[2].owner = OWNER_EMPIRE;
        planets[2].habitability = c.habitability;
        planets[2].megalopolis = c.mega ? 1 : 0;
        endTurnPopulationGrowth();
        EXPECT_EQ(planets[2].popCapacity, c.capacity) << c.habitability << " " << c.mega;
    }
}

TEST_F(TurnStepsTest, GrowthAndDecline)
{
    owners[OWNER_EMPIRE].growthFactor = 1.0f;
    owners[OWNER_EMPIRE].foodCoverage = 100;
    CPlanet& p = planets[2];
    p.owner = OWNER_EMPIRE;
    p.colonized = 1;
    p.habitability = 9;
    p.population[1] = 100;
    p.population[25] = 100;  // an alien race declines on civilized planets
    endTurnPopulationGrowth();
    EXPECT_EQ(p.population[1], 100 + 21);  // (0 + 100) x (2 x 9 + 3) / 100
    EXPECT_EQ(p.population[25], 70);       // 0.8 x 100 - 10
    // A planet without owner loses a fifth plus one of every race; never below 0.
    CPlanet& q = planets[3];
    q.population[16] = 10;
    q.population[5] = 1;
    endTurnPopulationGrowth();
    EXPECT_EQ(q.population[16], 7);
    EXPECT_EQ(q.population[5], 0);
    // Heavy radiation takes a quarter.
    p.heavyRadiationTurns = 3;
    p.population[1] = 800;
    p.population[25] = 0;
    endTurnPopulationGrowth();
    EXPECT_EQ(p.population[1], static_cast<int32_t>(0.75 * std::min(800 + 10, 900)));
}

TEST_F(TurnStepsTest, EarlyBonusAndDecadence)
{
    const struct {
        int32_t turn, age, bonus;
    } cases[] = {{0, EMPIREAGE_YOUNG, 6 * 101 * 100}, {100, EMPIREAGE_YOUNG, 600}, {101, EMPIREAGE_YOUNG, 0},
                 {1, EMPIREAGE_OLD, 0},            {0, EMPIREAGE_OLD, 600}};
    game.difficulty = 4;
    for (const auto& c : cases) {
        game.turn = c.turn;
        game.empireAge = c.age;
        EXPECT_EQ(ownerEarlyGameBonus(), c.bonus) << c.turn << " " << c.age;
    }
    const struct {
        int32_t turn, decadence;
    } dec[] = {{0, 0}, {100, -10}, {500, -50}, {900, -50}};
    for (const auto& c : dec) {
        game.turn = c.turn;
        stabilityCompute();
        EXPECT_EQ(game.happinessSources[1], c.decadence) << c.turn;
    }
}

TEST_F(TurnStepsTest, LoyaltyAndRebelSupport)
{
    CPlanet& p = planets[2];
    p.owner = OWNER_EMPIRE;
    p.commBand = 1;
    game.happiness = 60;
    planetComputeLoyalty(2);
    EXPECT_EQ(p.loyalty, 30 + 10 + 5);
    EXPECT_EQ(p.rebelSupport, static_cast<int32_t>(85 / 100.0f * (100 - 45)));
    EXPECT_EQ(planetGeometry[2].governorValue, 1);
    game.happiness = -200;  // loyalty never falls below 0
    planetComputeLoyalty(2);
    EXPECT_EQ(p.loyalty, 0);
    EXPECT_EQ(p.rebelSupport, 85);
}

TEST_F(TurnStepsTest, QuadrantsAndSectors)
{
    makeMap(6);
    const struct {
        int32_t x, y;
        uint8_t quadrant, sector;
    } cases[] = {{0, -500, 1, 2}, {500, 0, 2, 4}, {0, 500, 3, 6}, {-500, 0, 4, 8}};
    for (size_t k = 0; k < 4; ++k) {
        planets[2 + k].x = cases[k].x;
        planets[2 + k].y = cases[k].y;
    }
    planetsAssignQuadrants();
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(planetGeometry[2 + k].quadrant, cases[k].quadrant) << k;
        EXPECT_EQ(planetGeometry[2 + k].distance, 500) << k;
    }
    EXPECT_EQ(planetGeometry[1].quadrant, 0);  // the capital
    EXPECT_EQ(planetGeometry[1].sector, 0);
}

TEST_F(TurnStepsTest, PlanetCountsSkipBadOwnersAndKeepOwnerZero)
{
    planets[2].owner = OWNER_EMPIRE;
    planets[2].cities = 4;
    planets[3].owner = 77;
    owners[0].planetCount = 5;
    ownersPlanetStats();
    EXPECT_EQ(owners[OWNER_EMPIRE].planetCount, 1);
    EXPECT_EQ(owners[OWNER_EMPIRE].cityCount, 4);
    EXPECT_EQ(owners[0].planetCount, 5);
    EXPECT_EQ(planets[2].shownOwner, OWNER_EMPIRE);
}

TEST_F(TurnStepsTest, SeasonStartClearsTheSeasonalCounters)
{
    game.season = 2;
    game.seasonAudience = 3;
    game.seasonal1156 = 7;
    game.seasonal9572 = 7;
    seasonStart();
    EXPECT_EQ(game.season, 3);
    EXPECT_EQ(game.seasonAudience, 0);
    EXPECT_EQ(game.seasonal1156, 0);
    EXPECT_EQ(game.seasonal9572, 0);
}

TEST_F(TurnStepsTest, ThreatMapFloodsHomeworldJumpsAndBorders)
{
    for (int32_t i = 1; i < 7; ++i) lane(i, i + 1);
    for (int32_t i = 1; i <= 3; ++i) planets[i].owner = OWNER_EMPIRE;
    planetOwners[1][OWNER_EMPIRE].standing = 10;
    threatmapUpdateDistances();
    EXPECT_EQ(planetOwners[1][OWNER_EMPIRE].HWDistance, 0);
    EXPECT_EQ(planetOwners[4][OWNER_EMPIRE].HWDistance, 3);
    EXPECT_EQ(planetOwners[3][OWNER_EMPIRE].borderDistance, 1);
    EXPECT_EQ(planetOwners[1][OWNER_EMPIRE].borderDistance, 3);
    EXPECT_EQ(planetOwners[5][OWNER_EMPIRE].borderDistance, 3);
    // An owner that does not exist is unreached everywhere.
    EXPECT_EQ(planetOwners[1][16].HWDistance, -1);
    EXPECT_EQ(planetOwners[1][16].borderDistance, 0);
}

TEST_F(TurnStepsTest, MaximumCitiesByStatus)
{
    CPlanet& p = planets[2];
    p.owner = OWNER_EMPIRE;
    p.type = 1;  // 7 base cities
    const struct {
        bool core, mega, moon;
        int32_t cities;
    } cases[] = {{false, false, false, 7}, {true, false, false, 14}, {true, true, true, 65}};
    for (const auto& c : cases) {
        p.coreWorld = c.core;
        p.megalopolis = c.mega;
        p.moon = c.moon;
        planetComputeRating(2);
        EXPECT_EQ(p.maxCities, c.cities);
    }
    p.owner = 3;  // not civilized
    planetComputeRating(2);
    EXPECT_EQ(p.maxCities, 0);
}

}  // namespace
