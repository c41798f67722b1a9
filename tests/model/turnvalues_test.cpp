// turnvalues_test.cpp: the turn formulas by value. Each step runs on a small hand-made
// map whose expected numbers are worked out by hand from the rules (the working is in
// the comments): owner totals, the cities-output bonus, cities and infrastructure,
// troops and installations, recon, annexation, and the defence limits with the Empire's
// averages.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "court/model/court.h"
#include "empire/model/economy.h"
#include "empire/model/empire_services.h"
#include "empire/model/planet_actions.h"
#include "engine/core/log.h"
#include "game/flow/endturn.h"
#include "game/flow/gamestate.h"
#include "game/flow/planetsetup.h"
#include "game/flow/turnsteps.h"
#include "game/model/planet_rules.h"
#include "game/model/records.h"
#include "tests/model/court_test_support.h"
#include "tests/model/small_map_support.h"

namespace {

/** The small map, logs cleared, with a helper that builds a construction. */
class TurnValuesTest : public SmallMapTest {
protected:
    void SetUp() override
    {
        SmallMapTest::SetUp();
        logResetRun();
    }
    /** Marks a construction slot of a planet built. */
    static void build(int32_t planet, int32_t slot) { planets[planet].construction[slot].setBuilt(1); }
};

// [SECTION] Owner totals

TEST_F(TurnValuesTest, OwnerTotalsFoodMineralsOutputAndManufacturing)
{
    // Turn 51, difficulty 4, a young empire: early bonus (10 - 4) x (101 - 51) x 100 = 30000.
    game.turn = 51;
    game.difficulty = 4;
    game.empireAge = EMPIREAGE_YOUNG;
    COwner& empire = owners[OWNER_EMPIRE];
    empire.OSTAT[OSTAT_CITIES_OUTPUT] = 30;
    empire.OSTAT[OSTAT_FOOD_PROCESSING] = 50;
    empire.OSTAT[OSTAT_MINERAL_REFINING] = 25;
    // Planet 1: Empire core world, development 1.5, fertility 7, ore 4, 3 cities, bonus 20.
    CPlanet& a = planets[1];
    a.owner = OWNER_EMPIRE;
    a.colonized = 1;
    a.coreWorld = 1;
    a.developmentLevel = 1.5f;
    a.fertility = 7;
    a.ore = 4;
    a.cities = 3;
    a.citiesOutputBonus = 20;
    a.rareResource = 2;
    a.population[1] = 2500;   // own race: 25 hundreds
    a.population[3] = 400;    // another race counts half: 200, 2 hundreds
    a.population[17] = 5000;  // robots eat nothing
    a.starColour = STAR_BLUE;
    a.ruins = 1;
    build(1, CONSTRUCTION_FORTRESS);
    build(1, CONSTRUCTION_COMMTOWER);
    // Planet 2: Empire colony, development 0.5, fertility 3, ore 2, 2 cities, bonus -50.
    CPlanet& b = planets[2];
    b.owner = OWNER_EMPIRE;
    b.colonized = 1;
    b.developmentLevel = 0.5f;
    b.fertility = 3;
    b.ore = 2;
    b.cities = 2;
    b.citiesOutputBonus = -50;
    b.population[1] = 999;  // 9 hundreds
    b.starColour = STAR_BLUE;
    b.features[PLANETFEATURE_NEAR_BLACKHOLE] = 1;  // a black hole nearby
    build(2, CONSTRUCTION_COMMTOWER);
    // Planet 3: a major race with the research treaty, ruins, fertility 4, ore 5, one city.
    const int32_t major = OWNER_MAJOR_FIRST;
    owners[major].OSTAT[OSTAT_CITIES_OUTPUT] = 10;
    owners[major].treaty[TREATY_EXCAVATION] = 1;
    CPlanet& c = planets[3];
    c.owner = major;
    c.colonized = 1;
    c.developmentLevel = 1.0f;
    c.fertility = 4;
    c.ore = 5;
    c.cities = 1;
    c.citiesOutputBonus = 100;
    c.ruins = 1;
    // Planet 4: ruins of a race without the treaty count for no one.
    planets[4].owner = major + 1;
    planets[4].ruins = 1;
    // Planets 5 and 6: owner ids the step must skip (their tower is not counted).
    planets[5].owner = -1;
    planets[6].owner = 40;
    build(6, CONSTRUCTION_COMMTOWER);

    // Food required: 2 x (25 + 2 + 9) = 72 (consumption percent 100: x 2), x 1.2 = 86.4;
    // Big Belly x 1.5 = 129.6; Tiny Belly x 0.5 = 43.2. Raw food int(7 x 1.5) = 10, then
    // int(10 + 3 x 0.5) = 11; processed (100 + 50) x 11 / 100 = 16; coverage
    // int(16 / required x 100); food happiness coverage - 100 (below 100).
    const struct {
        int32_t rule;
        int32_t foodRequired, coverage, foodHappiness;
    } rulesCases[] = {
        {0, 86, 18, -82},
        {EXTRARULE_BIG_BELLY, 129, 12, -88},
        {EXTRARULE_TINY_BELLY, 43, 37, -63},
    };
    for (const auto& rc : rulesCases) {
        SCOPED_TRACE(rc.rule);
        std::memset(rules.extraRules, 0, sizeof rules.extraRules);
        if (rc.rule != 0) rules.extraRules[rc.rule] = 1;
        std::memset(empire.rareResourceSources, 0, sizeof empire.rareResourceSources);
        logResetRun();
        endTurnOwnerTotals();
        EXPECT_EQ(empire.foodRequired, rc.foodRequired);
        EXPECT_EQ(empire.foodCoverage, rc.coverage);
        EXPECT_EQ(game.happinessSources[HAPPINESSSOURCE_FOOD], rc.foodHappiness);
    }

    EXPECT_EQ(empire.rawFood, 11);
    EXPECT_EQ(empire.processedFood, 16);
    // Minerals: int(4 x 1.5) = 6, int(6 + 2 x 0.5) = 7, + 50 from the asteroids = 57;
    // refined (100 + 25) x 57 / 100 = 71.
    EXPECT_EQ(empire.rawMinerals, 57);
    EXPECT_EQ(empire.refinedMinerals, 71);
    // Cities output: int(30 x 1.5 x 120 / 100) x 3 = 162 (a core world), int(30 x 0.5 x
    // 50 / 100) = int(7.5) = 7, x 2 = 14; economy 30000 + 176.
    EXPECT_EQ(empire.citiesOutput, 176);
    EXPECT_EQ(empire.coreCitiesOutput, 162);
    EXPECT_EQ(empire.coreOutput, 162);
    EXPECT_EQ(empire.economyPoints, 30176);
    // Manufacturing: g = int(30176 x 0.005) = 150, F = 71: (2 x 71 + 106.5 + 142 + 150) =
    // 540.5, truncated 540, / 5 = 108.
    EXPECT_EQ(empire.manufacturingOutput, 108);
    // The major race: output int(10 x 1 x 200 / 100) = 20, economy 30020, g = 150; F = 5:
    // (10 + 7.5 + 10 + 25) = 52.5, 52 / 5 = 10; food coverage of every other owner 100.
    const COwner& m = owners[major];
    EXPECT_EQ(m.citiesOutput, 20);
    EXPECT_EQ(m.economyPoints, 30020);
    EXPECT_EQ(m.rawFood, 4);
    EXPECT_EQ(m.refinedMinerals, 5);
    EXPECT_EQ(m.manufacturingOutput, 10);
    EXPECT_EQ(m.foodCoverage, 100);
    EXPECT_EQ(owners[0].foodCoverage, 100);
    // Rare resource 2 counts one source; buildings on the counted planets only.
    EXPECT_EQ(empire.rareResourceSources[2], 1);
    EXPECT_EQ(game.pairs[CONSTRUCTION_COMMTOWER].count, 2);
    EXPECT_EQ(game.pairs[CONSTRUCTION_FORTRESS].count, 1);
    // Research: two blue stars 0.2 each, one black hole 0.5; ruins: one of the Empire's,
    // one of a race with the treaty.
    EXPECT_FLOAT_EQ(game.researchFromBlueSuns, 0.4f);
    EXPECT_FLOAT_EQ(game.researchFromBlackHoles, 0.5f);
    EXPECT_EQ(game.researchSource700, 1);
    EXPECT_EQ(game.researchSource704, 1);
    EXPECT_TRUE(logged("[endTurn] owner negative! Skipped. #5 -1"));
    EXPECT_TRUE(logged("Planet owner id (40) out of range."));
    // With empire perk 13 a blue star gives 0.4.
    game.EMPIREPERK[EMPIREPERK_BLUE_STARS] = 1;
    endTurnOwnerTotals();
    EXPECT_FLOAT_EQ(game.researchFromBlueSuns, 0.8f);
}

TEST_F(TurnValuesTest, FoodHappinessByCoverage)
{
    // Required: 1000 people of the own race, 10 hundreds x 2 x 1.2 = 24. Processed food =
    // raw food = the fertility (development 1, no processing bonus).
    planets[1].owner = OWNER_EMPIRE;
    planets[1].colonized = 1;
    planets[1].developmentLevel = 1.0f;
    planets[1].population[1] = 1000;
    const struct {
        int32_t fertility, coverage, happiness;
    } cases[] = {
        {0, 0, -100},                   // nothing to eat
        {23, 95, -5},                   // 95.8
        {24, 100, 0},  {26, 108, 0},    // 108.3: (108 - 100) / 10 = 0
        {27, 112, 1},                   // 112.5
        {60, 250, 15}, {100, 416, 20},  // 41, capped at 20
    };
    for (const auto& c : cases) {
        planets[1].fertility = c.fertility;
        endTurnOwnerTotals();
        EXPECT_EQ(owners[OWNER_EMPIRE].foodRequired, 24);
        EXPECT_EQ(owners[OWNER_EMPIRE].foodCoverage, c.coverage) << c.fertility;
        EXPECT_EQ(game.happinessSources[HAPPINESSSOURCE_FOOD], c.happiness) << c.fertility;
    }
}

TEST_F(TurnValuesTest, AStarvingOvertaxedEmpireHasPlanetsBelowZeroLoyalty)
{
    // Planet 1, a colony out of communication range without a governor: 1000 people need
    // 24 food and fertility 12 gives 12, a coverage of 50 %: food -50.
    CPlanet& p = planets[1];
    p.owner = OWNER_EMPIRE;
    p.colonized = 1;
    p.coreWorld = 0;
    p.commBand = COMMBAND_NONE;
    p.developmentLevel = 1.0f;
    p.population[1] = 1000;
    p.fertility = 12;
    endTurnOwnerTotals();
    EXPECT_EQ(game.happinessSources[HAPPINESSSOURCE_FOOD], -50);
    // Every tax at its top level 5: 2 x (20 - 5 x 5 - 4 x 5 - 5) = -60.
    for (uint8_t& level : game.taxLevels) level = 5;
    economyApplyBudgetLevels();
    EXPECT_EQ(game.happinessSources[HAPPINESSSOURCE_TAXES], -60);
    // Difficulty 4, turn 200: base (14 - 4) x 5 = 50, decadence -20; nothing else.
    game.difficulty = 4;
    game.turn = 200;
    stabilityCompute();
    EXPECT_EQ(game.happiness, 50 - 20 - 50 - 60);
    // Loyalty 30 + (-80 - 50) x 0.5 + 1 (no governor counts Loyalty 1) = -34; rebel
    // support int(0.85 x (100 + 34)) = 113, where a floor at 0 gave 85.
    endTurnDefenceAndLoyalty();
    EXPECT_EQ(p.loyalty, -34);
    EXPECT_EQ(p.rebelSupport, 113);
    EXPECT_FLOAT_EQ(game.avgLoyalty, -34.0f);
    EXPECT_FLOAT_EQ(game.avgRebelSupport, 113.0f);
    rebellionPreparationTurn();
    EXPECT_EQ(game.rebelPrepPlanets, 113) << "the rebels gain from every dissident";

    // Every source at its lowest that play reaches: difficulty 9, turn 500, nothing to eat
    // and the taxes above give the base (14 - 9) x 5 = 25, decadence -50, food -100 and
    // taxes -60; consumer goods and luxuries give nothing.
    p.fertility = 0;
    endTurnOwnerTotals();
    EXPECT_EQ(game.happinessSources[HAPPINESSSOURCE_FOOD], -100);
    game.difficulty = 9;
    game.turn = 500;
    // A full court of the lowest Charisma, 1: seats 1..7 weigh 4, 8..15 2, 16..24 1, 53
    // in all: (53 - 900) x 0.2 = -169.4, cut to -169.
    for (int32_t k = 0; k < 24; ++k) {
        CPersonnel c = courtPlainPerson(OFFICE_COURTIER, 10, 10, ATTRIBUTE_MIN);
        c.courtier = 1;
        c.influence = 100 - k;
        courtAppend(c);
    }
    courtAssignPositions();
    courtComputeTotals();
    EXPECT_EQ(game.courtCharisma, 53);
    EXPECT_EQ(game.happinessSources[HAPPINESSSOURCE_COURTIERS], -169);
    // A court without anybody in it has no Charisma at all: (0 - 900) x 0.2 = -180.
    for (CPersonnel& c : personnel) c.courtier = 0;
    courtComputeTotals();
    EXPECT_EQ(game.courtCharisma, 0);
    EXPECT_EQ(game.happinessSources[HAPPINESSSOURCE_COURTIERS], -180);
    // A governor of base Loyalty and Charisma 1 from a house at the lowest relations play
    // gives (1, neutral 4): Loyalty 1 + 1 - 4 = -2, but Charisma is never lowered and stays
    // 1, so the governors' average is 1 (their bound, -2, is the lowest Loyalty's).
    houses[2].attributes[HOUSEATTR_RELATIONS] = 1;
    CPersonnel g = courtPlainPerson(OFFICE_GOVERNOR, 10, ATTRIBUTE_MIN, ATTRIBUTE_MIN);
    g.house = 2;
    g.planet = 1;
    p.governor = courtAppend(g);
    CPersonnel& governor = personnel[static_cast<size_t>(p.governor)];
    governor.updateStats();
    EXPECT_EQ(governor.loyalty, PLANET_PERSON_STAT_MIN);
    EXPECT_EQ(governor.charisma, ATTRIBUTE_MIN);
    endTurnDefenceAndLoyalty();
    EXPECT_EQ(game.happinessSources[HAPPINESSSOURCE_GOVERNORS], 1);
    // The other sources: the five event modifiers that cost happiness, -10 - 15 - 10 - 30
    // - 8 = -73, all at once (the start-up test sums them from their definitions).
    game.happinessSources[HAPPINESSSOURCE_OTHER] = -73;
    stabilityCompute();
    // 25 - 50 - 100 - 60 - 180 + 1 - 73 = -437: within the bound, 3 above it.
    EXPECT_EQ(game.happiness, -437);
    EXPECT_GE(game.happiness, HAPPINESS_MIN);
    for (int32_t k = 0; k < HAPPINESSSOURCE_COUNT; ++k) {
        if (k != HAPPINESSSOURCE_OTHER) {
            EXPECT_GE(game.happinessSources[k], happinessSourceMin(k)) << k;
        }
    }
    for (int32_t k : {0, 1, 2, 3, 4, 5, 6, HAPPINESSSOURCE_COURTIERS})
        EXPECT_EQ(game.happinessSources[k], happinessSourceMin(k)) << k;
    // The planet at that happiness: 30 + trunc((-437 - 50) x 0.5) - 2 = 30 - 243 - 2 = -215;
    // rebel support int(0.85 x (100 + 215)) = 267. Both within the bounds a load accepts.
    endTurnDefenceAndLoyalty();
    EXPECT_EQ(p.loyalty, -215);
    EXPECT_EQ(p.rebelSupport, 267);
    EXPECT_GE(p.loyalty, PLANET_LOYALTY_MIN);
    EXPECT_LE(p.rebelSupport, PLANET_REBEL_SUPPORT_MAX);
}

// [SECTION] Cities-output bonus

TEST_F(TurnValuesTest, CitiesOutputBonusTerms)
{
    // Planet 2: a core world next to the capital (1, a megalopolis) and to two colonies
    // (3, 4); planet 5: a megalopolis colony next to a megalopolis; planet 6: everything bad.
    lane(2, 1);
    lane(2, 3);
    lane(2, 4);
    lane(5, 1);
    for (int32_t i : {1, 2, 3, 4, 5, 6}) planets[i].owner = OWNER_EMPIRE;
    planets[1].coreWorld = 1;
    planets[1].megalopolis = 1;
    CPlanet& p = planets[2];
    p.coreWorld = 1;
    p.habitability = 13;
    p.labour = 5000;
    p.cities = 4;
    p.commBand = 1;
    p.rebelHeld = 1;
    CPlanet& q = planets[5];
    q.megalopolis = 1;
    q.habitability = 4;
    q.labour = 30;
    q.cities = 2;
    q.commBand = 5;
    CPlanet& r = planets[6];
    r.habitability = 0;
    r.commBand = 5;
    r.rebelHeld = 1;
    planets[7].owner = OWNER_MAJOR_FIRST;
    planets[7].citiesOutputBonus = 55;
    game.happiness = 70;  // int((70 - 50) x 0.25) = 5 on every planet
    endTurnPlanetStats();

    // The bonus is the sum of the terms and the governor's (Competence - 10) x 4: -36 for a
    // planet without a governor (Competence 1).
    const struct {
        int32_t planet;
        int32_t terms[11];
        int32_t bonus;
    } cases[] = {
        // habitability (13 - 9) x 5, core, colony, megalopolis, two non-core neighbours of a
        // core world -40, a megalopolis neighbour 25, labour min(int(5000 x 0.1 / 5), 40),
        // band 1: (3 - 1) x 5, rebels -100, happiness 5, not the capital: -15 - 36.
        {2, {20, 25, 0, 0, -40, 25, 40, 10, -100, 5, 0}, -51},
        // (4 - 9) x 5, a colony -50, its own megalopolis 100 (so no neighbour bonus),
        // labour int(30 x 0.1 / 3) = 1, band 5: -10; 21 - 36.
        {5, {-25, 0, -50, 100, 0, 0, 1, -10, 0, 5, 0}, -15},
        // -45 - 50 - 10 - 100 + 5 - 36 = -236: held at -90.
        {6, {-45, 0, -50, 0, 0, 0, 0, -10, -100, 5, 0}, -90},
    };
    for (const auto& c : cases) {
        for (int32_t k = 0; k < 11; ++k)
            EXPECT_EQ(planets[c.planet].citiesOutputTerms[k], c.terms[k]) << "planet " << c.planet << " term " << k;
        EXPECT_EQ(planets[c.planet].citiesOutputBonus, c.bonus) << c.planet;
    }
    // The capital gets its 100; other owners' planets 100 flat.
    EXPECT_EQ(planets[1].citiesOutputTerms[CITYTERM_CAPITAL], 100);
    EXPECT_EQ(planets[7].citiesOutputBonus, 100);
    // The happiness term truncates toward zero: 47 and 53 both give 0, 45 gives -1.
    for (const auto& h : {std::make_pair(47, 0), std::make_pair(53, 0), std::make_pair(45, -1)}) {
        game.happiness = h.first;
        endTurnPlanetStats();
        EXPECT_EQ(planets[2].citiesOutputTerms[CITYTERM_HAPPINESS], h.second) << h.first;
    }
}

// [SECTION] Cities and infrastructure

TEST_F(TurnValuesTest, CitiesGrowFromAbandonedThenRuinedAndShrinkToTheMaximum)
{
    // Planet 2 of the Empire, Terran, not a core world: at most 7 cities. Planet 3 of an
    // owner that is not civilized: at most 0, and one city a turn falls to ruin.
    planets[2].owner = OWNER_EMPIRE;
    const int32_t beasts = OWNER_ARACHNIDS;
    owners[beasts].civilized = 0;
    planets[3].owner = beasts;
    const struct {
        int32_t planet;
        int32_t cities, abandoned, ruined;
        int32_t wantCities, wantAbandoned, wantRuined;
    } cases[] = {
        {2, 5, 2, 1, 6, 1, 1},   // an abandoned city is settled first
        {2, 5, 0, 2, 6, 0, 1},   // then a ruined one
        {2, 5, 0, 0, 6, 0, 0},   // else a new city
        {2, 7, 1, 1, 7, 1, 1},   // at the maximum
        {2, 10, 0, 0, 7, 3, 0},  // above it: abandoned one by one
        {3, 2, 0, 0, 0, 1, 1},   // abandoned to fit 0, then one falls to ruin
        {3, 0, 0, 3, 0, 0, 3},
    };
    for (const auto& c : cases) {
        CPlanet& p = planets[c.planet];
        p.cities = c.cities;
        p.abandonedCities = c.abandoned;
        p.ruinedCities = c.ruined;
        endTurnPlanetDevelopment();
        EXPECT_EQ(p.maxCities, c.planet == 2 ? 7 : 0);
        EXPECT_EQ(p.cities, c.wantCities) << c.planet << " " << c.cities << "/" << c.abandoned << "/" << c.ruined;
        EXPECT_EQ(p.abandonedCities, c.wantAbandoned) << c.planet << " " << c.cities;
        EXPECT_EQ(p.ruinedCities, c.wantRuined) << c.planet << " " << c.cities;
    }
}

TEST_F(TurnValuesTest, InfrastructureIsPaidOnceAndDecays)
{
    // A civilized owner gets the planet's infrastructure points of the turn: an imperial
    // planet that is not a core world, without labour, governor, tax or budget modifier,
    // earns 50 x (100 - 18) / 100 = 41; n = int(stored / 50) levels are spread over slots
    // 1..slots, the amount shrinking to each raise; only the first raise is paid.
    planets[2].owner = OWNER_EMPIRE;
    ASSERT_EQ(planetComputeInfrastructurePoints(planets[2]), 41);
    const struct {
        float stored;
        int32_t slots;
        int16_t level1, level2;
        float wantStored;
        int16_t want1, want2;
    } cases[] = {
        // 109 + 41 = 150, n = 3: slot 1 gains min(3, 1) = 1 (paid: 150 - 50), slot 2
        // min(1, 60) = 1 more.
        {109.0f, 2, 99, 40, 100.0f, 100, 41},    {5.0f, 2, 0, 0, 46.0f, 0, 0},  // n = 0
        {995.0f, 1, 0, 0, 0.0f, 20, 0},                                         // capped at 1000: n = 20, paid 1000
        {109.0f, 0, 0, 0, 150.0f, 0, 0},          // no slots: nothing raised, nothing paid
        {109.0f, 2, 100, 100, 150.0f, 100, 100},  // all full
    };
    for (const auto& c : cases) {
        CPlanet& p = planets[2];
        p.storedInfrastructure = c.stored;
        owners[OWNER_EMPIRE].maxInfrastructureLevel = c.slots;
        std::memset(p.infrastructure, 0, sizeof p.infrastructure);
        p.infrastructure[1] = c.level1;
        p.infrastructure[2] = c.level2;
        endTurnPlanetDevelopment();
        EXPECT_FLOAT_EQ(p.storedInfrastructure, c.wantStored) << c.stored << " " << c.slots;
        EXPECT_EQ(p.infrastructure[1], c.want1) << c.stored << " " << c.slots;
        EXPECT_EQ(p.infrastructure[2], c.want2) << c.stored << " " << c.slots;
    }

    // Decay: a planet without owner loses 1 on every level, an owner that devastates 2;
    // an owner that is not civilized gets no points.
    const int32_t devastator = OWNER_MAJOR_FIRST;
    owners[devastator].civilized = 1;
    owners[devastator].reserved1308[OWNERTRAIT_DEVASTATES] = 1;
    planets[3].owner = 0;
    planets[4].owner = devastator;
    planets[5].owner = OWNER_ARACHNIDS;  // not civilized
    for (int32_t i : {3, 4, 5}) {
        std::memset(planets[i].infrastructure, 0, sizeof planets[i].infrastructure);
        planets[i].infrastructure[0] = 3;
        planets[i].infrastructure[1] = 1;
        planets[i].infrastructure[9] = 2;
        planets[i].storedInfrastructure = 20.0f;
    }
    endTurnPlanetDevelopment();
    EXPECT_EQ(planets[3].infrastructure[0], 2);
    EXPECT_EQ(planets[3].infrastructure[1], 0);
    EXPECT_EQ(planets[3].infrastructure[9], 1);
    EXPECT_EQ(planets[4].infrastructure[0], 1);
    EXPECT_EQ(planets[4].infrastructure[1], 0);
    EXPECT_EQ(planets[4].infrastructure[9], 0);
    EXPECT_FLOAT_EQ(planets[4].storedInfrastructure, 120.0f);  // civilized alien: + 100 (no slots raised)
    EXPECT_EQ(planets[5].infrastructure[0], 3);                // no decay for this owner
    EXPECT_FLOAT_EQ(planets[5].storedInfrastructure, 20.0f);   // no points
}

// [SECTION] Troops and installations

TEST_F(TurnValuesTest, TroopsAndInstallationsGrowOnHeldPlanets)
{
    game.armyReinforcementSpeed = 4;
    const int32_t alien = OWNER_MAJOR_FIRST;
    const struct {
        int32_t owner;
        bool fortress;       // the Empire's Fortress World, or an alien fortress
        int32_t shownOwner;  // -1: the owner itself
        int32_t heavyRadiation;
        int32_t troops, maxTroops, defences, maxDefences;
        int32_t wantTroops, wantDefences;
    } cases[] = {
        // Empire: 3 v = 12, doubled below half the maximum; installations + v.
        {OWNER_EMPIRE, false, -1, 0, 10, 100, 10, 50, 34, 14},
        {OWNER_EMPIRE, false, -1, 0, 60, 100, 48, 50, 72, 50},
        // Fortress World: x 5 (60, capped at 100); installations + 3 v.
        {OWNER_EMPIRE, true, -1, 0, 60, 100, 10, 50, 100, 22},
        // Others: 12 below half, else 6; x 5 on an alien fortress, x 3 from 200 troops;
        // installations + 2, or + 6 on an alien fortress.
        {alien, false, -1, 0, 10, 100, 10, 50, 22, 12},
        {alien, false, -1, 0, 60, 100, 10, 50, 66, 12},
        {alien, true, -1, 0, 160, 300, 10, 50, 250, 16},  // 6 x 5 x 3 = 90
        // Not held (shown owner differs), under heavy radiation, or without owner: nothing.
        {OWNER_EMPIRE, false, alien, 0, 10, 100, 10, 50, 10, 10},
        {OWNER_EMPIRE, false, -1, 2, 10, 100, 10, 50, 10, 10},
        {0, false, -1, 0, 10, 100, 10, 50, 10, 10},
    };
    for (const auto& c : cases) {
        CPlanet& p = planets[2];
        planetReset(p, 2);
        p.systemKind = SYSTEMKIND_NORMAL;
        p.owner = c.owner;
        p.shownOwner = c.shownOwner < 0 ? c.owner : c.shownOwner;
        p.heavyRadiationTurns = c.heavyRadiation;
        if (c.fortress && c.owner == OWNER_EMPIRE) build(2, CONSTRUCTION_FORTRESS);
        p.alienFortress = c.fortress && c.owner != OWNER_EMPIRE ? 1 : 0;
        planetOwners[2][c.owner].groundForces = c.troops;
        p.maxTroops = c.maxTroops;
        p.defences = c.defences;
        p.maxDefences = c.maxDefences;
        endTurnPlanetOwners();
        EXPECT_EQ(planetOwners[2][c.owner].groundForces, c.wantTroops) << c.owner << " " << c.troops;
        EXPECT_EQ(p.defences, c.wantDefences) << c.owner << " " << c.defences;
    }
}

// [SECTION] Recon

TEST_F(TurnValuesTest, ReconFromOwnedPlanetsTreatiesAndPerks)
{
    // 1 - 2 - 3 - 4 - 5 - 6 - 7 in a row.
    for (int32_t i = 1; i < 7; ++i) lane(i, i + 1);
    for (int32_t i = 1; i <= 7; ++i) planets[i].explored = 1;
    planets[3].explored = 0;
    const int32_t sharer = OWNER_MAJOR_FIRST;     // treaty byte 4422: shares its recon
    const int32_t spied = OWNER_MAJOR_FIRST + 1;  // perk byte 4505: its planets only
    const int32_t stranger = OWNER_MAJOR_FIRST + 2;
    owners[sharer].treaty[TREATY_RECON] = 1;
    owners[spied].infiltrationPerks[INFILTRATIONPERK_SATELLITES] = 1;
    planets[2].owner = OWNER_EMPIRE;  // recon on 2 and its explored neighbour 1 (3 is unexplored)
    planets[5].owner = sharer;        // 5 and its neighbours 4 and 6
    planets[7].owner = spied;         // 7 alone
    planets[3].owner = stranger;
    for (int32_t i = 1; i <= 7; ++i) planets[i].recon = 1;  // cleared first
    planetsUpdateReachable();
    const uint8_t want[8] = {0, 1, 1, 0, 1, 1, 1, 1};
    for (int32_t i = 1; i <= 7; ++i) EXPECT_EQ(planets[i].recon, want[i]) << i;
    // Rebels share like the Empire; a special system gets no recon of its own.
    planets[5].owner = OWNER_REBELS;
    planets[6].systemKind = SYSTEMKIND_SPECIAL;
    planets[6].owner = OWNER_REBELS;
    planets[7].owner = stranger;
    planetsUpdateReachable();
    EXPECT_EQ(planets[4].recon, 1);
    EXPECT_EQ(planets[6].recon, 1);  // the explored neighbour of planet 5
    EXPECT_EQ(planets[7].recon, 0);
}

// [SECTION] Annexation

TEST_F(TurnValuesTest, AnnexationMakesACoreWorldWithItsRatingAndTerms)
{
    planets[3].owner = OWNER_EMPIRE;
    planets[3].fiefHouse = 4;
    planets[3].moon = 1;
    game.coreWorlds = 5;
    game.happiness = 50;
    planetAnnex(3);
    EXPECT_EQ(game.coreWorlds, 6);
    EXPECT_EQ(planets[3].coreWorld, 1);
    // The planet lost its fief; the houses' distribution, run by the annexation, decides
    // the new one among the houses in play (house 4 is not one here).
    EXPECT_NE(planets[3].fiefHouse, 4);
    EXPECT_EQ(planets[3].maxCities, 15);  // Terran 7 x 2 as a core world, + 1 with a moon
    EXPECT_EQ(planets[3].citiesOutputTerms[CITYTERM_CORE], 25);
    EXPECT_EQ(planets[3].citiesOutputTerms[CITYTERM_COLONY], 0);
    // Ids outside the galaxy change nothing.
    for (int32_t bad : {0, -1, PLANET_NUM, PLANET_HARD_NUM}) planetAnnex(bad);
    EXPECT_EQ(game.coreWorlds, 6);
}

// [SECTION] Defence limits and averages

TEST_F(TurnValuesTest, DefenceLimitsAndTheEmpiresAverages)
{
    COwner& empire = owners[OWNER_EMPIRE];
    empire.maxDefences = 50;
    empire.maxDefencesHome = 100;
    empire.maxTroops = 100;
    empire.maxTroopsHome = 300;
    const int32_t alien = OWNER_MAJOR_FIRST;
    owners[alien].maxDefences = 20;
    owners[alien].maxDefencesHome = 60;
    owners[alien].maxTroops = 70;
    owners[alien].maxTroopsHome = 200;
    game.happiness = 60;  // loyalty term int(min((60 - 50) x 0.5, 20)) = 5
    const struct {
        int32_t planet, owner, standing;
        bool fortress;
        uint8_t band;
        int32_t maxDefences, maxTroops;
    } cases[] = {
        {1, OWNER_EMPIRE, 10, false, 1, 100, 300},  // home: the home values
        {2, OWNER_EMPIRE, 11, false, 2, 50, 100},   // 11 is not 10: the standard values
        {3, OWNER_EMPIRE, 0, true, 5, 150, 500},    // Fortress World: x 3.0 and x 5.0
        {4, alien, 10, true, 5, 60, 200},           // only the Empire's fortress multiplies
        {5, alien, 0, false, 5, 20, 70},
    };
    for (const auto& c : cases) {
        planets[c.planet].owner = c.owner;
        planets[c.planet].commBand = c.band;
        planetOwners[c.planet][c.owner].standing = static_cast<int8_t>(c.standing);
        if (c.fortress) build(c.planet, CONSTRUCTION_FORTRESS);
    }
    endTurnDefenceAndLoyalty();
    for (const auto& c : cases) {
        EXPECT_EQ(planets[c.planet].maxDefences, c.maxDefences) << c.planet;
        EXPECT_EQ(planets[c.planet].maxTroops, c.maxTroops) << c.planet;
    }
    // Loyalty 30 + band (10, 3, 0) + 5 + 1 (no governor counts Loyalty 1): 46, 39, 36;
    // rebel support int(0.85 x (100 - loyalty)): 45, 51, 54, summed for the rebellion.
    // Averages over the three Empire planets; every governor value is 1 (no governors), so
    // the governors' happiness source is 1.
    const int32_t loyalty[3] = {46, 39, 36};
    const int32_t rebels[3] = {45, 51, 54};
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(planets[i + 1].loyalty, loyalty[i]) << i + 1;
        EXPECT_EQ(planets[i + 1].rebelSupport, rebels[i]) << i + 1;
    }
    EXPECT_FLOAT_EQ(game.avgLoyalty, static_cast<float>(121.0 / 3));
    EXPECT_FLOAT_EQ(game.avgRebelSupport, 50.0f);
    EXPECT_FLOAT_EQ(game.planetsRebelSupport, 150.0f);
    EXPECT_EQ(game.happinessSources[HAPPINESSSOURCE_GOVERNORS], 1);

    // No Empire planet: all three are 0.
    for (int32_t i = 1; i <= 3; ++i) planets[i].owner = alien;
    endTurnDefenceAndLoyalty();
    EXPECT_EQ(game.avgLoyalty, 0.0f);
    EXPECT_EQ(game.avgRebelSupport, 0.0f);
    EXPECT_EQ(game.happinessSources[HAPPINESSSOURCE_GOVERNORS], 0);
}

}  // namespace
