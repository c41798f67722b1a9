// planetsetup_test.cpp: the opening map: homeworld placement, the pre-game spread,
// named systems, the Toxic cluster, megalopolises, diplomacy and the race order from the
// shuffle source (the system's random device; the test seed makes it repeat).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "engine/core/dice.h"
#include "engine/core/engine.h"
#include "engine/core/shuffle.h"
#include "game/flow/planetsetup.h"
#include "game/flow/state_check.h"
#include "game/model/galaxy.h"
#include "tests/model/turn_test_support.h"
#include "tests/support/start/shuffle_seed.h"

namespace {

class PlanetSetupTest : public TurnTest {};

/** Planets of an owner. */
int32_t planetsOf(int32_t owner)
{
    int32_t n = 0;
    for (int32_t i = 1; i <= lastPlanet; ++i)
        n += planets[i].systemKind == SYSTEMKIND_NORMAL && planets[i].owner == owner;
    return n;
}

/** The home planets of the drawn races 16..28 (0 for a race not in the game). */
std::vector<int32_t> raceHomes()
{
    std::vector<int32_t> homes;
    for (int32_t o = 16; o <= 28; ++o) homes.push_back(owners[o].exists ? owners[o].homePlanet : 0);
    return homes;
}

/** The homeworld planets of races first..last, in planet order. */
std::vector<int32_t> homeworldPlanets(const std::vector<int32_t>& homes, int32_t first, int32_t last)
{
    std::vector<int32_t> out;
    for (int32_t o = first; o <= last; ++o)
        if (homes[static_cast<size_t>(o - 16)] != 0) out.push_back(homes[static_cast<size_t>(o - 16)]);
    std::sort(out.begin(), out.end());
    return out;
}

/** The galaxy's star positions and lanes. */
std::vector<int32_t> galaxyShape()
{
    std::vector<int32_t> shape;
    for (int32_t i = 1; i <= lastPlanet; ++i) {
        const CPlanet& p = planets[i];
        shape.insert(shape.end(), {p.x, p.y, p.systemKind, p.laneCount});
        for (int32_t l = 0; l < p.laneCount && l < 8; ++l) shape.push_back(p.lanes[l]);
    }
    return shape;
}

/** "" when the opening map holds: the records' invariants, the whole state's check, and
 *  every drawn race on its own homeworld away from the capital. */
std::string openingMapBroken()
{
    std::string broken = turnCheckInvariants();
    if (broken.empty()) broken = gameStateCheck();
    for (int32_t o = 16; o <= 28 && broken.empty(); ++o) {
        if (!owners[o].exists) continue;
        const CPlanet& home = planets[owners[o].homePlanet];
        if (home.owner != o || home.status != PLANETSTATUS_HOMEWORLD || home.jumpsFromPlanet1 <= 2)
            broken = "race " + std::to_string(o) + " homeworld " + std::to_string(owners[o].homePlanet);
    }
    return broken;
}

TEST_F(PlanetSetupTest, TheRaceOrderComesFromTheShuffleSourceAndMovesNoDraw)
{
    newGameWith(606u, 3, 1);
    const std::vector<int32_t> homes = raceHomes();
    const std::vector<int32_t> shape = galaxyShape();
    // The same game seed with another seed of the shuffle source: another race order.
    uint32_t other = TEST_SHUFFLE_SEED;
    std::vector<int32_t> otherHomes = homes;
    while (otherHomes == homes && other < TEST_SHUFFLE_SEED + 20) {
        shuffleSeedForTests(++other);
        startAgain();
        newGameWith(606u, 3, 1);
        otherHomes = raceHomes();
    }
    shuffleSeedForTests(TEST_SHUFFLE_SEED);
    ASSERT_NE(otherHomes, homes);
    EXPECT_EQ(openingMapBroken(), "");
    EXPECT_EQ(galaxyShape(), shape);
    // The shuffles draw nothing from the game's dice, so the homeworld draws after them
    // fall on the same planets; only the races that get them differ.
    EXPECT_EQ(homeworldPlanets(otherHomes, 16, 20), homeworldPlanets(homes, 16, 20));
    EXPECT_EQ(homeworldPlanets(otherHomes, 21, 28), homeworldPlanets(homes, 21, 28));
    EXPECT_EQ(homeworldPlanets(homes, 16, 20).size(), 3u);
    EXPECT_EQ(homeworldPlanets(homes, 21, 28).size(), 4u);
}

TEST_F(PlanetSetupTest, WithTheDefaultSeedTheGalaxyRepeatsAndTheHomeworldsCanDiffer)
{
    // config.ini [gameplay] CreateWithDefaultSeed = 1, and the race order from the system's
    // random device as in the game.
    folders->writeFile("config.ini", "[gameplay]\nCreateWithDefaultSeed=1\n");
    std::snprintf(ConfigFilePath, sizeof(ConfigFilePath), "%sconfig.ini", folders->gameFolder().c_str());
    const CShuffleDeviceScope device;
    newGameWith(1u, 3, 1);
    ASSERT_TRUE(newgameUsedDefaultSeed);
    ASSERT_EQ(game.seed, 1);
    ASSERT_EQ(openingMapBroken(), "");
    const std::vector<int32_t> homes = raceHomes();
    const std::vector<int32_t> shape = galaxyShape();
    // Another new game: the same stars and lanes, each map sound, and the races on other
    // homeworlds (the same race order twice comes once in 100,800 games: three tries).
    bool differs = false;
    for (uint32_t n = 0; n < 3 && !differs; ++n) {
        startAgain();
        newGameWith(900u + n, 3, 1);
        ASSERT_EQ(game.seed, 1);
        EXPECT_EQ(galaxyShape(), shape);
        EXPECT_EQ(openingMapBroken(), "");
        differs = raceHomes() != homes;
    }
    EXPECT_TRUE(differs);
    ConfigFilePath[0] = '\0';
}

TEST_F(PlanetSetupTest, SameSeedPlacesTheSameRaces)
{
    // With the shuffle source's test seed (every test program sets it), the same game seed
    // gives the same race order.
    newGameWith(606u, 3, 1);
    std::vector<int32_t> homes;
    for (int32_t o = 16; o <= 30; ++o) homes.push_back(owners[o].exists ? owners[o].homePlanet : -1);
    startAgain();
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
        EXPECT_EQ(home.population[ownerRaceOf(o)], home.popCapacity) << "a homeworld starts full";
    }
    EXPECT_EQ(planets[owners[OWNER_ARACHNIDS].homePlanet].alienFortress, 1);
    EXPECT_EQ(planets[owners[OWNER_SPREADING_B].homePlanet].alienFortress, 1);
    EXPECT_STREQ(planets[0].name, "in warp");
    // Every Empire planet is claimed, the capital has its tower and a yellow star.
    for (int32_t i = 1; i <= lastPlanet; ++i)
        if (planets[i].owner == OWNER_EMPIRE) {
            EXPECT_EQ(planets[i].claimed, 1) << i;
        }
    EXPECT_TRUE(planetConstructionStands(planets[1], CONSTRUCTION_COMMTOWER));
    EXPECT_EQ(planets[1].starColour, STAR_YELLOW);
    EXPECT_EQ(planets[1].commBand, 1);
}

TEST_F(PlanetSetupTest, YoungEmpireStartsWithItsCapitalOldEmpireWithFifty)
{
    newGameWith(808u, 2, 1, EMPIREAGE_YOUNG);
    EXPECT_EQ(planetsOf(OWNER_EMPIRE), 1);
    startAgain();
    newGameWith(808u, 2, 1, EMPIREAGE_OLD);
    EXPECT_EQ(planetsOf(OWNER_EMPIRE), 50);
    // Pre-game conquests are explored.
    for (int32_t i = 1; i <= lastPlanet; ++i)
        if (planets[i].owner == OWNER_EMPIRE) {
            EXPECT_EQ(planets[i].explored, 1) << i;
        }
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
    // A planet is near a pulsar within 150, near a black hole within 90; it is marked
    // exactly when it is (this galaxy has planets of both kinds).
    int32_t nearPulsars = 0, nearBlackHoles = 0;
    for (int32_t i = 1; i <= lastPlanet; ++i) {
        const CPlanet& p = planets[i];
        if (p.systemKind != SYSTEMKIND_NORMAL) continue;
        bool nearPulsar = false, nearBlackHole = false;
        for (int32_t s = 1; s <= lastPlanet; ++s) {
            const CPlanet& sp = planets[s];
            if (sp.systemKind != SYSTEMKIND_SPECIAL) continue;
            const int32_t d = getDistance(sp.x, sp.y, p.x, p.y);
            nearPulsar = nearPulsar || (sp.type == PLANETTYPE_PULSAR && d < 150);
            nearBlackHole = nearBlackHole || (sp.type == PLANETTYPE_BLACKHOLE && d < 90);
        }
        EXPECT_EQ(p.features[PLANETFEATURE_NEAR_PULSAR], nearPulsar ? 1 : 0) << i;
        EXPECT_EQ(p.features[PLANETFEATURE_NEAR_BLACKHOLE], nearBlackHole ? 1 : 0) << i;
        nearPulsars += nearPulsar;
        nearBlackHoles += nearBlackHole;
    }
    EXPECT_GT(nearPulsars, 0);
    EXPECT_GT(nearBlackHoles, 0);
    int32_t rim = 0;
    for (int32_t i = 1; i <= lastPlanet; ++i) {
        if (planets[i].systemKind != SYSTEMKIND_NORMAL) continue;
        const bool far = getDistance(planets[i].x, planets[i].y, 0, 0) > 800;
        EXPECT_EQ(planets[i].features[PLANETFEATURE_COSMIC_RADIATION] != 0, far) << i;
        rim += far;
    }
    EXPECT_GT(rim, 0);
}

TEST_F(PlanetSetupTest, DiplomacyStartsWithTheRebelsAndTheBeastsAtWar)
{
    newGameWith(1111u, 2, 1);
    EXPECT_TRUE(diplomacy[OWNER_EMPIRE][OWNER_REBELS].war && diplomacy[OWNER_REBELS][OWNER_EMPIRE].war);
    EXPECT_TRUE(diplomacy[OWNER_HIVE][OWNER_EMPIRE].war && diplomacy[16][OWNER_HIVE].war);
    for (int32_t o = 16; o <= 30; ++o)
        if (owners[o].exists) {
            EXPECT_FALSE(diplomacy[o][OWNER_EMPIRE].war) << "mode 1 starts at peace with " << o;
        }
    EXPECT_EQ(diplomacy[16][17].minOffensivePowerDiff, 300);
}

TEST_F(PlanetSetupTest, SetPlanetOwnerTakesTheLowestPlanetOfTheBestBand)
{
    // Planets by distance from the centre and jumps from planet 1; 5 is owned, 6 is a
    // singularity. A planet scores 1 in [near, far), 0 at far or beyond, -1 below near;
    // among the planets with enough jumps the lowest id of the best score wins.
    const struct {
        int32_t distance, jumps, owner, systemKind;
    } map[] = {
        {0, 0, OWNER_EMPIRE, SYSTEMKIND_NORMAL},  // 1, the capital
        {150, 3, 0, SYSTEMKIND_NORMAL},           // 2
        {700, 3, 0, SYSTEMKIND_NORMAL},           // 3
        {450, 2, 0, SYSTEMKIND_NORMAL},           // 4
        {300, 4, 16, SYSTEMKIND_NORMAL},          // 5
        {500, 3, 0, SYSTEMKIND_SPECIAL},          // 6
        {250, 5, 0, SYSTEMKIND_NORMAL},           // 7
        {350, 3, 0, SYSTEMKIND_NORMAL},           // 8
    };
    const struct {
        const char* name;
        int32_t nearDistance, farDistance, minJumps, expected;
    } cases[] = {
        {"in the band: 7 before 8 (4 too close, 5 owned, 6 no planet)", 200, 600, 3, 7},
        {"two jumps allowed: 4 is in the band first", 200, 600, 2, 4},
        {"none in the band: beyond it (3) beats short of it (2)", 600, 650, 3, 3},
        {"every one short of the band: the lowest, 2", 800, 900, 3, 2},
        {"only 2 in the band", 100, 200, 3, 2},
        {"no planet has the jumps", 0, 10, 30000, 0},
    };
    for (const auto& c : cases) {
        gameStateResetAll();
        PLANET_NUM = 9;
        lastPlanet = 8;
        for (int32_t i = 0; i < PLANET_NUM; ++i) planetReset(planets[i], i);
        for (int32_t i = 1; i <= lastPlanet; ++i) {
            planetGeometry[i].distance = map[i - 1].distance;
            planets[i].jumpsFromPlanet1 = map[i - 1].jumps;
            planets[i].owner = map[i - 1].owner;
            planets[i].systemKind = map[i - 1].systemKind;
        }
        EXPECT_EQ(newgameSetPlanetOwner(OWNER_FACTION_15, c.nearDistance, c.farDistance, c.minJumps), c.expected)
            << c.name;
        for (int32_t i = 1; i <= lastPlanet; ++i) {
            const bool home = i == c.expected;
            EXPECT_EQ(planets[i].owner, home ? OWNER_FACTION_15 : map[i - 1].owner) << c.name << ", planet " << i;
            if (home) {
                EXPECT_EQ(planets[i].status, 10) << c.name;
            }
        }
        if (c.expected != 0) {
            EXPECT_EQ(owners[OWNER_FACTION_15].homePlanet, c.expected) << c.name;
        }
    }
    // No planet qualified: nothing was written, 0 was returned and logged.
    EXPECT_TRUE(logged("newGame: set invalid planet (0) owner #15."));
    // The logger writes the level's prefix itself: the text must not carry it again.
    EXPECT_FALSE(logged("[fatal error]"));
}

TEST_F(PlanetSetupTest, MechatronSitesAreSpacedAndHaveRuins)
{
    newGameWith(1313u, 5, 1);
    int32_t sites = 0;
    for (int32_t i = 1; i <= lastPlanet; ++i) {
        if (planetOwners[i][OWNER_MECHATRONS].standing != PLANETSTATUS_MECHATRON_SITE) continue;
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

/** A chain of ordinary planets 1 - 2 - 3 - 4 - 5 without owners, for one pre-game step. */
void spreadMap()
{
    gameStateResetAll();
    PLANET_NUM = 6;
    lastPlanet = 5;
    for (int32_t i = 0; i < PLANET_NUM; ++i) {
        planetReset(planets[i], i);
        planets[i].systemKind = i > 0 ? SYSTEMKIND_NORMAL : 0;
        planets[i].x = 100 * i;
    }
    for (int32_t i = 1; i < 5; ++i) {
        planets[i].lanes[planets[i].laneCount++] = static_cast<int16_t>(i + 1);
        planets[i + 1].lanes[planets[i + 1].laneCount++] = static_cast<int16_t>(i);
    }
    game.turn = 1;
    game.newGameRunning = 1;
    pregamePlanets = 1;
}

TEST_F(PlanetSetupTest, PreGameSpreadRulesByOwner)
{
    // Planet 2 (owner, status) next to planet 3 (owner, status); one step at turn 2.
    const struct {
        const char* name;
        int32_t owner, status, nextOwner, nextStatus;
        bool spreads;
    } cases[] = {
        {"faction 15 above 3", 15, 4, 0, 0, true},
        {"faction 15 at 3", 15, 3, 0, 0, false},
        {"owner 8 above 7", 8, 8, 0, 0, true},
        {"owner 8 at 7", 8, 7, 0, 0, false},
        {"Hive above 5", 5, 6, 0, 0, true},
        {"Hive at 5", 5, 5, 0, 0, false},
        {"owner 6 above 2", 6, 3, 0, 0, true},
        {"owner 6 at 2", 6, 2, 0, 0, false},
        {"major race above 4", 16, 5, 0, 0, true},
        {"major race at 4", 16, 4, 0, 0, false},
        {"minor race above 8", 21, 9, 0, 0, true},
        {"minor race at 8", 21, 8, 0, 0, false},
        {"a taken neighbour is not spread to", 8, 10, 16, 3, false},
        {"Arachnids take a weak planet of any owner", 4, 10, 16, 7, true},
        {"but not a strong one", 4, 10, 16, 8, false},
        {"nor the Empire's", 4, 10, OWNER_EMPIRE, 1, false},
    };
    for (const auto& c : cases) {
        spreadMap();
        owners[c.owner].exists = 1;
        planets[2].owner = c.owner;
        planets[2].status = c.status;
        planets[3].owner = c.nextOwner;
        planets[3].status = c.nextStatus;
        newgameAutoConquestStep();
        EXPECT_EQ(game.turn, 2) << c.name;
        const CPlanet& n = planets[3];
        if (!c.spreads) {
            EXPECT_EQ(n.owner, c.nextOwner) << c.name;
            EXPECT_EQ(n.status, c.nextStatus) << c.name;
        } else if (c.owner == OWNER_ARACHNIDS) {
            EXPECT_EQ(n.owner, OWNER_ARACHNIDS) << c.name;
            EXPECT_EQ(n.status, 0) << c.name;
        } else {
            // Races keep a marked planet with a chance of one half; the others always.
            if (c.owner >= OWNER_MAJOR_FIRST) EXPECT_TRUE(n.owner == c.owner || n.owner == 0) << c.name;
            else EXPECT_EQ(n.owner, c.owner) << c.name;
            EXPECT_EQ(n.status, c.status - 1) << c.name;
        }
        EXPECT_EQ(planets[2].owner, c.owner) << c.name;
        EXPECT_EQ(planetOwners[2][c.owner].standing, c.status) << c.name;
        EXPECT_EQ(planets[4].owner, 0) << c.name << ": a planet marked this step does not spread";
    }
    // An owner that does not exist does not spread; a minor race stops at 8 planets.
    spreadMap();
    planets[2].owner = 15;
    planets[2].status = 9;
    newgameAutoConquestStep();
    EXPECT_EQ(planets[3].owner, 0);
    spreadMap();
    PLANET_NUM = 12;
    lastPlanet = 11;
    for (int32_t i = 6; i < PLANET_NUM; ++i) {
        planetReset(planets[i], i);
        planets[i].systemKind = SYSTEMKIND_NORMAL;
    }
    owners[21].exists = 1;
    for (int32_t i : {2, 6, 7, 8, 9, 10, 11, 5}) {
        planets[i].owner = 21;
        planets[i].status = 9;
    }
    newgameAutoConquestStep();
    EXPECT_EQ(planets[3].owner, 0);
    EXPECT_EQ(planets[3].status, 0);
}

TEST_F(PlanetSetupTest, PreGameEmpireGrowthArachnidRetreatAndTheEnd)
{
    // The Empire takes free neighbours until it holds pregamePlanets; they are explored
    // with status 1.
    spreadMap();
    owners[OWNER_EMPIRE].exists = 1;
    planets[3].owner = OWNER_EMPIRE;
    planets[3].status = PLANETSTATUS_HOMEWORLD;
    pregamePlanets = 2;
    newgameAutoConquestStep();
    EXPECT_EQ(planets[2].owner, OWNER_EMPIRE);
    EXPECT_EQ(planets[2].status, 1);
    EXPECT_EQ(planets[2].explored, 1);
    EXPECT_EQ(planets[4].owner, 0);
    pregamePlanets = 5;
    newgameAutoConquestStep();
    EXPECT_EQ(planets[4].owner, OWNER_EMPIRE);
    EXPECT_EQ(planets[1].owner, OWNER_EMPIRE);
    EXPECT_EQ(planets[5].owner, 0) << "one ring per step";

    // Every tenth turn the Arachnids leave all but their homeworld.
    const struct {
        int32_t turnBefore;
        bool retreat;
    } turns[] = {{8, false}, {9, true}, {14, false}, {15, true}};
    for (const auto& t : turns) {
        spreadMap();
        owners[OWNER_ARACHNIDS].exists = 1;
        planets[1].owner = OWNER_ARACHNIDS;
        planets[1].status = PLANETSTATUS_HOMEWORLD;
        planets[5].owner = OWNER_ARACHNIDS;
        planets[5].status = 9;
        game.turn = t.turnBefore;
        newgameAutoConquestStep();
        EXPECT_EQ(planets[1].owner, OWNER_ARACHNIDS) << t.turnBefore;
        EXPECT_EQ(planets[5].owner, t.retreat ? 0 : OWNER_ARACHNIDS) << t.turnBefore;
        // The step after turn 15 ends the spread and puts the turn back to 1.
        EXPECT_EQ(game.newGameRunning, t.turnBefore >= 15 ? 0 : 1) << t.turnBefore;
        EXPECT_EQ(game.turn, t.turnBefore >= 15 ? 1 : t.turnBefore + 1) << t.turnBefore;
    }
}

}  // namespace
