// planetsetup_test.cpp: the opening map: homeworld placement, the pre-game spread,
// named systems, the Toxic cluster, megalopolises, diplomacy and the repeatable race
// shuffle.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/dice.h"
#include "game/model/galaxy.h"
#include "game/model/planetsetup.h"
#include "tests/model/turn_test_support.h"

namespace {

class PlanetSetupTest : public TurnTest {};

/** Planets of an owner. */
int32_t planetsOf(int32_t owner)
{
    int32_t n = 0;
    for (int32_t i = 1; i <= lastPlanet; ++i) n += planets[i].systemKind == SYSTEMKIND_NORMAL && planets[i].owner == owner;
    return n;
}

TEST_F(PlanetSetupTest, ShuffleIsARepeatablePermutation)
{
    int32_t a[8] = {21, 22, 23, 24, 25, 26, 27, 28};
    int32_t b[8] = {21, 22, 23, 24, 25, 26, 27, 28};
    randomSetSeed(99u);
    setupShuffle(a, 8);
    randomSetSeed(99u);
    setupShuffle(b, 8);
    EXPECT_TRUE(std::equal(a, a + 8, b));
    std::set<int32_t> seen(a, a + 8);
    EXPECT_EQ(seen.size(), 8u);
    EXPECT_EQ(*seen.begin(), 21);
    EXPECT_EQ(*seen.rbegin(), 28);
}

TEST_F(PlanetSetupTest, SameSeedPlacesTheSameRaces)
{
    newGameWith(606u, 3, 1);
    std::vector<int32_t> homes;
    for (int32_t o = 16; o <= 30; ++o) homes.push_back(owners[o].exists ? owners[o].homePlanet : -1);
    gameStateResetAll();
    rareResourcesDefineAll();
    megastructuresDefineAll();
    projectsDefineAll();
    newGameWith(606u, 3, 1);
    for (int32_t o = 16; o <= 30; ++o) EXPECT_EQ(owners[o].exists ? owners[o].homePlanet : -1, homes[o - 16]) << o;
    int32_t majors = 0, minors = 0;
    for (int32_t o = 16; o <= 20; ++o) majors += owners[o].exists;
    for (int32_t o = 21; o <= 30; ++o) minors += owners[o].exists;
    EXPECT_EQ(majors, 3);
    EXPECT_EQ(minors, 4);
    for (int32_t o = 29; o <= 30; ++o) EXPECT_FALSE(owners[o].exists) << "only 21..28 are drawn";
}

TEST_F(PlanetSetupTest, HomeworldsAreNamedTypedAndGuarded)
{
    newGameWith(707u, 4, 1);
    for (int32_t o = 16; o <= 30; ++o) {
        if (!owners[o].exists) continue;
        const CPlanet& home = planets[owners[o].homePlanet];
        EXPECT_EQ(home.owner, o);
        EXPECT_EQ(home.status, 10);
        EXPECT_EQ(std::string(home.name), ownerDescriptions[o].texts[5]) << o;
        EXPECT_EQ(home.type, ownerDescriptions[o].homeworldType) << o;
        EXPECT_GT(home.jumpsFromPlanet1, 2) << "no race starts next to the capital";
        EXPECT_EQ(home.population[owners[o].race], home.popCapacity) << "a homeworld starts full";
    }
    EXPECT_EQ(planets[owners[OWNER_ARACHNIDS].homePlanet].alienFortress, 1);
    EXPECT_EQ(planets[owners[OWNER_SPREADING_B].homePlanet].alienFortress, 1);
    EXPECT_STREQ(planets[0].name, "in warp");
    // Every Empire planet is claimed, the capital has its tower and a yellow star.
    for (int32_t i = 1; i <= lastPlanet; ++i)
        if (planets[i].owner == OWNER_EMPIRE) { EXPECT_EQ(planets[i].claimed, 1) << i; }
    EXPECT_TRUE(planetHasConstruction(planets[1], CONSTRUCTION_COMMTOWER));
    EXPECT_EQ(planets[1].starColour, STAR_YELLOW);
    EXPECT_EQ(planets[1].commBand, 1);
}

TEST_F(PlanetSetupTest, YoungEmpireStartsWithItsCapitalOldEmpireWithFifty)
{
    newGameWith(808u, 2, 1, EMPIREAGE_YOUNG);
    EXPECT_EQ(planetsOf(OWNER_EMPIRE), 1);
    gameStateResetAll();
    rareResourcesDefineAll();
    megastructuresDefineAll();
    projectsDefineAll();
    newGameWith(808u, 2, 1, EMPIREAGE_OLD);
    EXPECT_EQ(planetsOf(OWNER_EMPIRE), 50);
    // Pre-game conquests are explored.
    for (int32_t i = 1; i <= lastPlanet; ++i)
        if (planets[i].owner == OWNER_EMPIRE) { EXPECT_EQ(planets[i].explored, 1) << i; }
}

TEST_F(PlanetSetupTest, NamedSystemsAndOneToxicCluster)
{
    newGameWith(909u, 5, 1);
    std::set<std::string> names;
    int32_t toxicWithRuins999 = 0;
    for (int32_t i = 1; i <= lastPlanet; ++i) {
        const CPlanet& p = planets[i];
        if (p.systemKind != SYSTEMKIND_NORMAL) continue;
        names.insert(p.name);
        if (p.type == PLANETTYPE_TOXIC && p.radiationTurns >= 990) ++toxicWithRuins999;
    }
    for (const char* n : {"Altair", "Trantor", "Ragnarok", "Regis III", "Soror", "Hoth", "Narnia", "Hydros"})
        EXPECT_EQ(names.count(n), 1u) << n;
    EXPECT_GE(toxicWithRuins999, 1);
    // Planet names are unique.
    int32_t ordinary = 0;
    for (int32_t i = 1; i <= lastPlanet; ++i) ordinary += planets[i].systemKind == SYSTEMKIND_NORMAL;
    EXPECT_EQ(static_cast<int32_t>(names.size()), ordinary);
}

TEST_F(PlanetSetupTest, SingularitiesMarkTheirNeighbours)
{
    newGameWith(1010u, 3, 1);
    for (int32_t s = 1; s <= lastPlanet; ++s) {
        const CPlanet& sp = planets[s];
        if (sp.systemKind != SYSTEMKIND_SPECIAL) continue;
        for (int32_t i = 1; i <= lastPlanet; ++i) {
            const CPlanet& p = planets[i];
            if (p.systemKind != SYSTEMKIND_NORMAL) continue;
            const int32_t d = getDistance(sp.x, sp.y, p.x, p.y);
            if (sp.type == PLANETTYPE_PULSAR && d < 150) { EXPECT_EQ(p.features[1], 1) << i; }
            if (sp.type == PLANETTYPE_BLACKHOLE && d < 90) { EXPECT_EQ(p.features[2], 1) << i; }
        }
    }
    for (int32_t i = 1; i <= lastPlanet; ++i) {
        if (planets[i].systemKind != SYSTEMKIND_NORMAL) continue;
        EXPECT_EQ(planets[i].features[3] != 0, getDistance(planets[i].x, planets[i].y, 0, 0) > 800) << i;
    }
}

TEST_F(PlanetSetupTest, DiplomacyStartsWithTheRebelsAndTheBeastsAtWar)
{
    newGameWith(1111u, 2, 1);
    EXPECT_TRUE(diplomacy[OWNER_EMPIRE][OWNER_REBELS].war && diplomacy[OWNER_REBELS][OWNER_EMPIRE].war);
    EXPECT_TRUE(diplomacy[OWNER_HIVE][OWNER_EMPIRE].war && diplomacy[16][OWNER_HIVE].war);
    for (int32_t o = 16; o <= 30; ++o)
        if (owners[o].exists) { EXPECT_FALSE(diplomacy[o][OWNER_EMPIRE].war) << "mode 1 starts at peace with " << o; }
    EXPECT_EQ(diplomacy[16][17].minOffensivePowerDiff, 300);
}

TEST_F(PlanetSetupTest, SetPlanetOwnerTakesTheLowestPlanetOfTheBestBand)
{
    newGameWith(1212u, 1, 3);
    const int32_t home = newgameSetPlanetOwner(OWNER_FACTION_15, 200, 600, 3);
    ASSERT_GT(home, 0);
    EXPECT_EQ(planets[home].owner, OWNER_FACTION_15);
    EXPECT_EQ(planets[home].status, 10);
    const int32_t d = planetGeometry[home].distance;
    for (int32_t i = 1; i < home; ++i) {
        const CPlanet& p = planets[i];
        if (p.systemKind != SYSTEMKIND_NORMAL || p.owner != 0 || p.jumpsFromPlanet1 < 3) continue;
        const int32_t di = planetGeometry[i].distance;
        EXPECT_FALSE(di >= 200 && di < 600) << "planet " << i << " was in the band first";
    }
    if (d >= 200 && d < 600) SUCCEED();
    // No planet qualifies: nothing is written, 0 is returned and logged.
    EXPECT_EQ(newgameSetPlanetOwner(OWNER_FACTION_15, 0, 10, 30000), 0);
    EXPECT_TRUE(logged("newGame: set invalid planet (0) owner #15."));
}

TEST_F(PlanetSetupTest, MechatronSitesAreSpacedAndHaveRuins)
{
    newGameWith(1313u, 5, 1);
    int32_t sites = 0;
    for (int32_t i = 1; i <= lastPlanet; ++i) {
        if (planetOwners[i][OWNER_MECHATRONS].standing != 8) continue;
        ++sites;
        EXPECT_EQ(planets[i].ruins, 1);
        for (int32_t l = 0; l < planets[i].laneCount; ++l)
            EXPECT_NE(planetOwners[planets[i].lanes[l]][OWNER_MECHATRONS].standing, 8);
    }
    EXPECT_GE(sites, 1);
    EXPECT_LE(sites, 2 * (PLANET_NUM / 100) + 1);
    EXPECT_GE(owners[OWNER_MECHATRONS].aiStartTurn, 100);
    EXPECT_EQ(owners[OWNER_MECHATRONS].aiActive, 0);
}

}  // namespace
