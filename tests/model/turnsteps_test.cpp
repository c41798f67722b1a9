// turnsteps_test.cpp: the edge cases of the planet and owner turn steps on small
// hand-made maps: communication bands, exploration, colonization, growth, early bonus
// and decadence, loyalty, quadrants, planet counts and the season start.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "court/model/council.h"
#include "court/model/court_services.h"
#include "engine/core/dice.h"
#include "game/flow/gamestate.h"
#include "game/flow/turnsteps.h"
#include "game/model/galaxy.h"
#include "game/model/records.h"
#include "game/model/report.h"
#include "military/model/military_services.h"
#include "tests/model/small_map_support.h"

namespace {

/** The small map with the report and tower helpers of these tests. */
class TurnStepsTest : public SmallMapTest {
protected:
    /** Titles of the reports of the page, in order. */
    static std::vector<std::string> reportTitles()
    {
        std::vector<std::string> out;
        for (int32_t n = 1; n <= reportPage.count && n < REPORT_SLOTS; ++n) out.push_back(reportPage.reports[n].title);
        return out;
    }
    /** Builds a communication tower on a planet. */
    static void tower(int32_t p)
    {
        planets[p].construction[CONSTRUCTION_COMMTOWER].setWanted(1);
        planets[p].construction[CONSTRUCTION_COMMTOWER].setStartFlag(1);
    }
};

TEST_F(TurnStepsTest, CommunicationBandsByTowerDistance)
{
    const struct {
        int32_t x;
        uint8_t band;
    } cases[] = {{99, 1}, {100, 2}, {250, 3}, {399, 4}, {400, 5}, {2000, 5}};
    game.budgetLevels[BUDGET_INFRASTRUCTURE] = 4;  // R0 = 100
    tower(1);
    planets[1].x = 0;
    for (size_t k = 0; k < 6; ++k) planets[2 + k].x = cases[k].x;
    planetsCommRangeBands();
    EXPECT_EQ(game.commRange, 100);
    for (size_t k = 0; k < 6; ++k) EXPECT_EQ(planets[2 + k].commBand, cases[k].band) << "x " << cases[k].x;
    // A range bonus widens the bands; a pulsar nearby worsens one band by one.
    game.commRangeBonus = 100;
    planets[4].features[PLANETFEATURE_NEAR_PULSAR] = 1;
    planetsCommRangeBands();
    EXPECT_EQ(planets[4].commBand, 3);  // 250 < 2R = 400 gives band 2, +1 near the pulsar
    EXPECT_EQ(planets[7].commBand, 5);
}

TEST_F(TurnStepsTest, CommunicationBandsMatchTheDistanceRuleOnRandomGalaxies)
{
    // The bands compare squared distances over the towers near each planet; the rule is
    // the truncated distance to every tower: both must agree on every planet, with few
    // and many towers, planets on the band edges, sunken and huge coordinates, ranges of
    // 0 and below and galaxies of other system kinds.
    CLocalDice dice(31u);
    for (int32_t round = 0; round < 60; ++round) {
        makeMap(PLANET_HARD_NUM - 1 - dice.range(0, 800));
        const int32_t spread = round % 10 == 9 ? 2000000000 : dice.range(200, 6000);
        const int32_t towerChance = dice.range(0, 100);
        for (int32_t i = 1; i <= lastPlanet; ++i) {
            CPlanet& p = planets[i];
            p.x = dice.range(-spread / 2, spread / 2);
            p.y = dice.range(-spread / 2, spread / 2);
            p.systemKind = static_cast<uint8_t>(dice.range(0, 9) == 0 ? 2 : SYSTEMKIND_NORMAL);
            if (dice.range(0, 20) == 0) p.systemKind = 0;
            p.features[PLANETFEATURE_NEAR_PULSAR] = static_cast<uint8_t>(dice.range(0, 15) == 0);
            if (dice.range(1, 100) <= towerChance / 8) tower(i);
        }
        game.budgetLevels[BUDGET_INFRASTRUCTURE] = dice.range(0, 6);
        game.commRangeBonus = round % 7 == 6 ? -dice.range(100, 300) : dice.range(-50, 400);
        // A planet exactly on each band edge of the first tower.
        const int32_t r = static_cast<int32_t>((100.0f + static_cast<float>(game.commRangeBonus)) / 100.0f *
                                               static_cast<float>((game.budgetLevels[BUDGET_INFRASTRUCTURE] + 6) * 10));
        int32_t first = 0;
        for (int32_t i = 1; i <= lastPlanet && first == 0; ++i)
            if (planets[i].systemKind != 0 && planetConstructionStands(planets[i], CONSTRUCTION_COMMTOWER)) first = i;
        for (int32_t k = 1; first > 0 && k <= 4 && first + k <= lastPlanet; ++k) {
            planets[first + k].x = planets[first].x + k * r - (k % 2);
            planets[first + k].y = planets[first].y;
        }
        planetsCommRangeBands();
        for (int32_t i = 1; i <= lastPlanet; ++i) {
            const CPlanet& p = planets[i];
            uint8_t band = COMMBAND_NONE;
            if (p.systemKind == SYSTEMKIND_NORMAL)
                for (int32_t t = 1; t <= lastPlanet; ++t) {
                    if (planets[t].systemKind == 0 || !planetConstructionStands(planets[t], CONSTRUCTION_COMMTOWER))
                        continue;
                    const int64_t d = getDistance(p.x, p.y, planets[t].x, planets[t].y);
                    uint8_t b = 5;
                    for (int32_t k = 4; k >= 1; --k)
                        if (d < static_cast<int64_t>(k) * r) b = static_cast<uint8_t>(k);
                    band = std::min(band, b);
                }
            if (p.systemKind == SYSTEMKIND_NORMAL && p.features[PLANETFEATURE_NEAR_PULSAR])
                band = static_cast<uint8_t>(std::min(band + 1, 5));
            ASSERT_EQ(p.commBand, band) << "round " << round << " planet " << i;
        }
    }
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
    } cases[] = {{0, EMPIREAGE_YOUNG, 6 * 101 * 100},
                 {100, EMPIREAGE_YOUNG, 600},
                 {101, EMPIREAGE_YOUNG, 0},
                 {1, EMPIREAGE_OLD, 0},
                 {0, EMPIREAGE_OLD, 600}};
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
        EXPECT_EQ(game.happinessSources[HAPPINESSSOURCE_DECADENCE], c.decadence) << c.turn;
    }
}

TEST_F(TurnStepsTest, LoyaltyAndRebelSupport)
{
    CPlanet& p = planets[2];
    p.owner = OWNER_EMPIRE;
    p.commBand = 1;
    game.happiness = 60;
    planetComputeLoyalty(2);
    EXPECT_EQ(p.loyalty, 30 + 10 + 5 + 1);  // + 1: a planet without a governor counts Loyalty 1
    EXPECT_EQ(p.rebelSupport, static_cast<int32_t>(85 / 100.0f * (100 - 46)));
    EXPECT_EQ(planetGeometry[2].governorValue, 1);
    // Loyalty has no floor: 30 + 10 + (-200 - 50) x 0.5 + 1 = -84; rebel support
    // int(0.85 x 184) = 156.
    game.happiness = -200;
    planetComputeLoyalty(2);
    EXPECT_EQ(p.loyalty, -84);
    EXPECT_EQ(p.rebelSupport, 156);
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
    game.seasonal1160 = 7;
    game.seasonal5888 = 7;
    game.strategicWeaponBatches = 7;
    game.budgetChanged = 7;
    game.pad1206[1] = 7;
    game.budgetChangesUsed = 7;
    seasonStart();
    EXPECT_EQ(game.season, 3);
    EXPECT_EQ(game.seasonAudience, 0);
    EXPECT_EQ(game.seasonal1156, 0);
    EXPECT_EQ(game.seasonal1160, 0);
    EXPECT_EQ(game.seasonal5888, 0);
    EXPECT_EQ(game.strategicWeaponBatches, 0);
    int32_t at1208 = -1;
    std::memcpy(&at1208, reinterpret_cast<const uint8_t*>(&game) + 1208, sizeof(at1208));
    EXPECT_EQ(at1208, 0);
    EXPECT_EQ(game.budgetChangesUsed, 0);
    EXPECT_EQ(game.pad1206[1], 7) << "byte 1207 is not a seasonal counter";
    EXPECT_EQ(game.budgetChanged, 7) << "byte 1205 is not a seasonal counter";
}

TEST_F(TurnStepsTest, ThreatMapFloodsHomeworldJumpsAndBorders)
{
    for (int32_t i = 1; i < 7; ++i) lane(i, i + 1);
    for (int32_t i = 1; i <= 3; ++i) planets[i].owner = OWNER_EMPIRE;
    planetOwners[1][OWNER_EMPIRE].standing = PLANETSTATUS_HOMEWORLD;
    aiUpdateThreatMap();
    EXPECT_EQ(planetOwners[1][OWNER_EMPIRE].HWDistance, 0);
    EXPECT_EQ(planetOwners[4][OWNER_EMPIRE].HWDistance, 3);
    // The border runs between planets 3 and 4: both sides are on it.
    EXPECT_EQ(planetOwners[3][OWNER_EMPIRE].borderDistance, 1);
    EXPECT_EQ(planetOwners[4][OWNER_EMPIRE].borderDistance, 1);
    EXPECT_EQ(planetOwners[1][OWNER_EMPIRE].borderDistance, 3);
    EXPECT_EQ(planetOwners[5][OWNER_EMPIRE].borderDistance, 2);
    EXPECT_EQ(planetOwners[7][OWNER_EMPIRE].borderDistance, 4);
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

TEST_F(TurnStepsTest, CommunicationBandsTakeTheNearestTowerAndOnlyOrdinaryPlanets)
{
    game.budgetLevels[BUDGET_INFRASTRUCTURE] = 4;  // R0 = 100
    for (int32_t i = 1; i <= lastPlanet; ++i) planets[i].x = planets[i].y = 5000;
    planets[1].x = 0;  // tower A
    planets[1].y = 0;
    planets[2].x = 250;  // band 3 from A, band 2 from B
    planets[2].y = 0;
    planets[3].x = 370;  // tower B, on a singularity: any system kind but 0 serves
    planets[3].y = 0;
    planets[3].systemKind = SYSTEMKIND_SPECIAL;
    planets[4].x = 50;  // a singularity right by a tower keeps band 5
    planets[4].y = 0;
    planets[4].systemKind = SYSTEMKIND_SPECIAL;
    planets[5].x = 5000;  // no tower within 4 R, near a pulsar: stays 5
    planets[5].features[PLANETFEATURE_NEAR_PULSAR] = 1;
    planets[6].x = 5100;  // a tower on a system of kind 0 does not count
    planets[6].systemKind = 0;
    tower(1);
    tower(3);
    tower(6);
    planets[7].x = 5050;
    planetsCommRangeBands();
    EXPECT_EQ(planets[1].commBand, 1);
    EXPECT_EQ(planets[2].commBand, 2);
    EXPECT_EQ(planets[3].commBand, COMMBAND_NONE);
    EXPECT_EQ(planets[4].commBand, COMMBAND_NONE);
    EXPECT_EQ(planets[5].commBand, COMMBAND_NONE);
    EXPECT_EQ(planets[7].commBand, COMMBAND_NONE);
}

TEST_F(TurnStepsTest, ExplorationScoresDistanceEmpireNeighboursAndIds)
{
    // Planet 1 (explored, at the centre of exploration) has lanes to 2 and 3; planet 4
    // hangs off 3. Each case places 2 and 3 and may give planet 4 to the Empire.
    const struct {
        const char* name;
        int32_t x2, y2, x3, y3;
        bool empireBehind3;
        bool lanes;
        int32_t explored;  // 0: nothing explored
    } cases[] = {
        {"nearest frontier", 0, 100, 0, 200, false, true, 2},
        {"equal distance: lowest id", 0, 100, 100, 0, false, true, 2},
        {"Empire neighbour adds 500", 0, 100, 0, 400, true, true, 3},
        {"Empire neighbour is not enough at 600 more", 0, 100, 0, 700, true, true, 2},
        {"no frontier: nothing happens", 0, 100, 0, 200, false, false, 0},
    };
    for (const auto& c : cases) {
        makeMap(8);
        reportsClear();
        for (int32_t i = 1; i <= lastPlanet; ++i) planets[i].x = planets[i].y = 3000 + 10 * i;
        planets[1].x = planets[1].y = 0;
        planets[1].explored = 1;
        planets[2].x = c.x2;
        planets[2].y = c.y2;
        planets[3].x = c.x3;
        planets[3].y = c.y3;
        if (c.lanes) {
            lane(1, 2);
            lane(1, 3);
            lane(3, 4);
        }
        if (c.empireBehind3) planets[4].owner = OWNER_EMPIRE;
        exploreNextSystem();
        for (int32_t i = 2; i <= 3; ++i) EXPECT_EQ(planets[i].explored, i == c.explored ? 1 : 0) << c.name << " " << i;
        EXPECT_EQ(planets[4].explored, 0) << c.name;
        EXPECT_EQ(reportPage.count, c.explored ? 1 : 0) << c.name;
    }
}

TEST_F(TurnStepsTest, OutpostsGrowByTheEmpiresNeighbours)
{
    const struct {
        bool colonizedNeighbour;
        int32_t speedBonus;
        int32_t progress;
    } cases[] = {{false, 0, 20}, {true, 0, 40}, {false, 50, 30}, {true, -50, 20}};
    for (const auto& c : cases) {
        makeMap(8);
        lane(1, 2);
        planets[1].owner = OWNER_EMPIRE;
        planets[1].colonized = c.colonizedNeighbour;
        planets[2].claimed = 1;
        owners[OWNER_EMPIRE].OSTAT[OSTAT_OUTPOST_SPEED] = c.speedBonus;
        colonizationTurn();
        EXPECT_EQ(planets[2].outpostProgress, c.progress) << c.colonizedNeighbour << " " << c.speedBonus;
        EXPECT_EQ(planets[2].owner, 0);
    }
    // An unclaimed planet or one without an Empire neighbour does not grow.
    makeMap(8);
    lane(1, 2);
    planets[1].owner = OWNER_EMPIRE;
    planets[3].claimed = 1;
    colonizationTurn();
    EXPECT_EQ(planets[2].outpostProgress, 0);
    EXPECT_EQ(planets[3].outpostProgress, 0);
    // At 100 the Empire takes it; colonization progress left on it still decays this turn.
    planets[2].claimed = 1;
    planets[2].outpostProgress = 90;
    planets[2].expansionTarget = 1;
    planets[2].colonizationProgress = 30;
    reportsClear();
    colonizationTurn();
    EXPECT_EQ(planets[2].owner, OWNER_EMPIRE);
    EXPECT_EQ(planets[2].shownOwner, OWNER_EMPIRE);
    EXPECT_EQ(planets[2].outpostProgress, 100);
    EXPECT_EQ(planets[2].expansionTarget, 0);
    EXPECT_EQ(planets[2].colonizationProgress, 20);
    EXPECT_EQ(reportTitles(), std::vector<std::string>{"Outpost established"});
}

TEST_F(TurnStepsTest, AlienColonizationAndDecay)
{
    const int32_t alien = 16;
    owners[alien].civilized = 1;
    owners[alien].race = 18;
    const struct {
        int32_t owner;
        uint8_t colonized;
        int16_t progress;
        uint8_t colonizedAfter;
        int16_t progressAfter;
    } cases[] = {
        {alien, 0, 50, 0, 75},   // a civilized alien owner colonizes 25 a turn
        {alien, 0, 80, 1, 100},  // and completes at 100
        {0, 1, 80, 0, 40},       // without owner: above 50 drops to 40
        {0, 0, 50, 0, 40},       // 50 or less loses 10
        {0, 0, 5, 0, 0},         // never below 0
        {3, 1, 100, 0, 40},      // an owner that is not civilized decays the same way
    };
    for (const auto& c : cases) {
        planets[2].owner = c.owner;
        planets[2].colonized = c.colonized;
        planets[2].colonizationProgress = c.progress;
        planets[2].population[18] = 3;
        colonizationTurn();
        EXPECT_EQ(planets[2].colonized, c.colonizedAfter) << c.owner << " " << c.progress;
        EXPECT_EQ(planets[2].colonizationProgress, c.progressAfter) << c.owner << " " << c.progress;
        if (c.colonizedAfter) {
            EXPECT_EQ(planets[2].population[18], 10);
        }
    }
}

TEST_F(TurnStepsTest, ColonizationShipsPickTheBestTargetOncePerTurn)
{
    for (int32_t i = 2; i <= 4; ++i) planets[i].owner = OWNER_EMPIRE;
    planets[1].owner = OWNER_EMPIRE;
    planets[1].colonized = 1;
    owners[OWNER_EMPIRE].OSTAT[OSTAT_COLONY_SHIPS] = 2;
    planets[3].colonizationFirst = 1;  // wins whatever else scores
    planets[4].rareResource = 1;       // + 200: the second ship's target
    planets[4].colonizationProgress = 80;
    reportsClear();
    colonizationTurn();
    EXPECT_EQ(planets[3].colonizationProgress, 25);
    EXPECT_EQ(planets[3].colonized, 0);
    EXPECT_EQ(planets[2].colonizationProgress, 0);
    // The second ship completes planet 4: flags cleared, the Empire's people settle.
    EXPECT_EQ(planets[4].colonized, 1);
    EXPECT_EQ(planets[4].population[1], 10);
    EXPECT_EQ(reportTitles(), (std::vector<std::string>{"Colonization in progress", "Planet Colonized"}));
    EXPECT_NE(reportPage.reports[1].text.find("Completed 25%."), std::string::npos);
    // Speed follows the bonus: (100 + 60) x 0.25 = 40.
    owners[OWNER_EMPIRE].OSTAT[OSTAT_COLONY_SPEED] = 60;
    owners[OWNER_EMPIRE].OSTAT[OSTAT_COLONY_SHIPS] = 1;
    colonizationTurn();
    EXPECT_EQ(planets[3].colonizationProgress, 65);
}

TEST_F(TurnStepsTest, GrowthTerms)
{
    // Habitability 9: capacity 900; growth factor 1; (r + 100) x 21 / 100.
    const int32_t alien = 20, beast = 3;
    const struct {
        const char* name;
        int32_t owner, habitability, people, coverage;
        bool radiation, colonized;
        int32_t after;
    } cases[] = {
        {"fed", OWNER_EMPIRE, 9, 100, 100, false, true, 121},
        {"radiation", OWNER_EMPIRE, 9, 100, 100, true, true, 110},
        {"half full", OWNER_EMPIRE, 9, 450, 100, false, true, 460},
        {"full", OWNER_EMPIRE, 9, 900, 100, false, true, 900},
        {"food surplus counts up to 200", OWNER_EMPIRE, 9, 100, 500, false, true, 142},
        {"starving", OWNER_EMPIRE, 9, 100, 0, false, true, 100},
        {"not colonized", OWNER_EMPIRE, 9, 100, 100, false, false, 100},
        {"tiny Empire capacity shrinks", OWNER_EMPIRE, 0, 100, 100, false, true, 10},
        {"civilized alien is capped", alien, 9, 895, 100, false, true, 900},
        {"beasts are not capped", beast, 9, 895, 100, false, false, 905},
    };
    for (const auto& c : cases) {
        makeMap(8);
        owners[alien].civilized = 1;
        owners[alien].race = 18;
        owners[beast].race = 3;
        CPlanet& p = planets[2];
        COwner& ow = owners[c.owner];
        ow.growthFactor = 1.0f;
        ow.foodCoverage = c.coverage;
        p.owner = c.owner;
        p.habitability = c.habitability;
        p.colonized = c.colonized;
        p.radiationTurns = c.radiation ? 5 : 0;
        const int32_t race = c.owner == OWNER_EMPIRE ? 1 : ow.race;
        p.population[race] = c.people;
        endTurnPopulationGrowth();
        EXPECT_EQ(p.population[race], c.after) << c.name;
    }
}

TEST_F(TurnStepsTest, LabourCountsOwnPeopleOtherPeopleAndRobots)
{
    CPlanet& p = planets[2];
    p.owner = OWNER_EMPIRE;
    p.habitability = 9;
    p.population[5] = 40;  // residents count half
    p.population[RACE_ROBOTS] = 10;
    endTurnPopulationGrowth();
    EXPECT_EQ(p.labour, 20 + 10 * 3);
    game.EMPIREPERK[EMPIREPERK_ROBOTS_DOUBLE_LABOUR] = 1;
    endTurnPopulationGrowth();
    EXPECT_EQ(p.labour, 20 + 10 * 6);
}

TEST_F(TurnStepsTest, LoyaltyTerms)
{
    const struct {
        uint8_t band;
        int32_t happiness;
        bool propaganda, suppression, satellites, lawEnforcement;
        int32_t loyalty, rebels;
    } cases[] = {
        // Loyalty 30 + band + happiness + 1 (no governor counts Loyalty 1) + projects.
        {5, 50, false, false, false, false, 31, 58},  // int(0.85 x 69)
        {3, 50, false, false, false, false, 31, 58},
        {2, 50, false, false, false, false, 34, 56},
        {1, 50, true, false, false, false, 46, 45},
        {2, 100, false, false, false, false, 54, 39},  // the happiness term stops at 20
        {5, 40, false, true, false, false, 26, 51},    // u = 30
        {5, 50, false, false, true, true, 31, 44},     // u = 15 + 5 x 2 + 10
        {5, 500, true, false, false, false, 56, 37},
    };
    CPlanet& p = planets[2];
    p.owner = OWNER_EMPIRE;
    p.satelliteLevel = 2;
    for (const auto& c : cases) {
        p.commBand = c.band;
        game.happiness = c.happiness;
        game.projectState[PROJECT_PROPAGANDA_CENTER] = c.propaganda ? PROJECTSTATE_COMPLETED : PROJECTSTATE_INPROGRESS;
        game.EMPIREPERK[EMPIREPERK_SUPPRESSION] = c.suppression;
        game.EMPIREPERK[EMPIREPERK_SATELLITE_SUPPRESSION] = c.satellites;
        game.projectState[PROJECT_LAW_ENFORCEMENT] = c.lawEnforcement ? PROJECTSTATE_COMPLETED : PROJECTSTATE_LOCKED;
        planetComputeLoyalty(2);
        EXPECT_EQ(p.loyalty, c.loyalty) << int(c.band) << " " << c.happiness;
        EXPECT_EQ(p.rebelSupport, c.rebels) << int(c.band) << " " << c.happiness;
    }
    // Other owners' planets keep their values; the governor value is still written.
    planets[3].owner = 16;
    planets[3].loyalty = 77;
    planetGeometry[3].governorValue = 0;
    planetComputeLoyalty(3);
    EXPECT_EQ(planets[3].loyalty, 77);
    EXPECT_EQ(planetGeometry[3].governorValue, 1);
}

TEST_F(TurnStepsTest, QuadrantTiesAndSectors)
{
    makeMap(16);
    galaxyCentreX = 0;
    galaxyCentreY = 0;
    // Sectors run clockwise from the north: 1 N, 2 NE, 3 E, 4 SE, 5 S, 6 SW, 7 W, 8 NW.
    const struct {
        int32_t x, y;
        uint8_t quadrant, sector;
    } cases[] = {
        {0, -500, 1, 1},    {300, -500, 1, 2},  {-300, -500, 1, 8}, {500, -300, 2, 2}, {500, 0, 2, 3},
        {500, 300, 2, 4},   {300, 500, 3, 4},   {0, 500, 3, 5},     {-300, 500, 3, 6}, {-500, 300, 4, 6},
        {-500, 0, 4, 7},    {-500, -300, 4, 8}, {500, -500, 2, 2},  // ties: west before south before east before north
        {-500, -500, 4, 8}, {0, 0, 4, 8},                           // the centre lies on every line: the default sector
    };
    const int32_t n = static_cast<int32_t>(sizeof(cases) / sizeof(cases[0]));
    planets[1].x = 7;  // the capital has neither
    for (int32_t k = 0; k < n; ++k) {
        planets[1 + k].x = cases[k].x;
        planets[1 + k].y = cases[k].y;
    }
    game.capitalPlanet = 0;
    planetsAssignQuadrants();
    for (int32_t k = 0; k < n; ++k) {
        EXPECT_EQ(planetGeometry[1 + k].quadrant, cases[k].quadrant) << cases[k].x << "," << cases[k].y;
        EXPECT_EQ(planetGeometry[1 + k].sector, cases[k].sector) << cases[k].x << "," << cases[k].y;
    }
    EXPECT_EQ(planetGeometry[1].distance, 500);
    EXPECT_EQ(planetGeometry[2].distance, 583);
    game.capitalPlanet = 3;
    planetsAssignQuadrants();
    EXPECT_EQ(planetGeometry[3].quadrant, 0);
    EXPECT_EQ(planetGeometry[3].sector, 0);
}

}  // namespace
