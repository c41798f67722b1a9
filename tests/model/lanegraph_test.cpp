// lanegraph_test.cpp: the lane-graph toolkit on a hand-made map: distance, link
// operations, the lane passes, the jump floods and the route search.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/core/dice.h"
#include "engine/core/log.h"
#include "game/model/galaxy.h"
#include "game/model/records.h"

namespace {

/** A hand-made map. Planets 1..9 on a line of rows (x = 40 * column, y = 40 * row):
 *
 *     1 - 2 - 3 - 4        row 0
 *     |       |
 *     5 - 6 - 7            row 1      8 (alone)   9 special
 */
class LaneGraphTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 0; i < PLANET_HARD_NUM; i++) planetReset(planets[i], i);
        PLANET_NUM = 10;
        lastPlanet = 9;
        const int xy[10][2] = {{0, 0},  {0, 0},   {40, 0},  {80, 0},    {120, 0},
                               {0, 40}, {40, 40}, {80, 40}, {400, 400}, {200, 0}};
        for (int i = 1; i < PLANET_NUM; i++) {
            planets[i].x = xy[i][0];
            planets[i].y = xy[i][1];
            planets[i].systemKind = SYSTEMKIND_NORMAL;
        }
        planets[9].systemKind = SYSTEMKIND_SPECIAL;
        const int links[][2] = {{1, 2}, {2, 3}, {3, 4}, {1, 5}, {5, 6}, {6, 7}, {3, 7}};
        for (const auto& l : links) genStarmapConnectPlanet(l[0], l[1]);
        buildLanes();
        engineLog.stored.clear();
    }
    void TearDown() override
    {
        PLANET_NUM = 0;
        lastPlanet = 0;
    }
    /** Lane lists from the enabled slots, as the generator's last step builds them. */
    static void buildLanes()
    {
        for (int i = 1; i < PLANET_NUM; i++) {
            int n = 0;
            for (int s = 0; s < 8; s++) {
                planets[i].lanes[s] = 0;
            }
            for (int s = 0; s < 8; s++) {
                if (planets[i].laneSlots[s] != 0 && planets[i].laneEnabled[s] != 0)
                    planets[i].lanes[n++] = planets[i].laneSlots[s];
            }
            planets[i].laneCount = static_cast<uint8_t>(n);
        }
    }
    static int slotsHolding(int a, int b)
    {
        int n = 0;
        for (int s = 0; s < 8; s++) n += planets[a].laneSlots[s] == b;
        return n;
    }
    static bool enabled(int a, int b)
    {
        for (int s = 0; s < 8; s++) {
            if (planets[a].laneSlots[s] == b) return planets[a].laneEnabled[s] != 0;
        }
        return false;
    }
    static std::vector<int> levels()
    {
        std::vector<int> out;
        for (int i = 1; i < PLANET_NUM; i++) out.push_back(planets[i].scratch);
        return out;
    }
    static std::vector<int> route()
    {
        std::vector<int> out;
        for (int i = 1; i < PLANET_NUM; i++) {
            if (planets[i].frontier) out.push_back(i);
        }
        return out;
    }
    bool logged(const char* text) const
    {
        for (const CLogMessage& m : engineLog.stored) {
            if (m.text.find(text) != std::string::npos) return true;
        }
        return false;
    }
};

}  // namespace

TEST(LaneGraphDistance, TruncatesAndNeverOverflows)
{
    struct Case {
        int x1, y1, x2, y2, expected;
    };
    const Case cases[] = {{0, 0, 3, 4, 5},
                          {0, 0, 1, 1, 1},
                          {-5, -5, -5, -5, 0},
                          {0, 0, 0, -990, 990},
                          {0, 0, 46341, 0, 46341},
                          {0, 0, 46341, 46341, 65536},
                          {-1000000000, 0, 1000000000, 0, 2000000000},
                          {INT_MIN, INT_MIN, INT_MAX, INT_MAX, INT_MAX},
                          {0, 0, 99999, 99999, 141419}};
    for (const Case& c : cases) {
        EXPECT_EQ(getDistance(c.x1, c.y1, c.x2, c.y2), c.expected) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    }
}

TEST_F(LaneGraphTest, JumpDistancesFloodTheLaneLists)
{
    starmapJumpDistances(0, 0);
    EXPECT_EQ(levels(), (std::vector<int>{1, 2, 3, 4, 2, 3, 4, 0, 0}));
    // No ordinary planet there (the special one stands at 200,0): nothing but the clearing.
    starmapJumpDistances(200, 0);
    EXPECT_EQ(levels(), (std::vector<int>(9, 0)));
}

TEST_F(LaneGraphTest, FloodJumpsStartsFromEveryLevelOne)
{
    for (int i = 1; i < PLANET_NUM; i++) planets[i].scratch = 0;
    starmapFloodJumps();
    EXPECT_EQ(levels(), (std::vector<int>(9, 0)));
    planets[4].scratch = 1;
    planets[5].scratch = 1;
    starmapFloodJumps();
    EXPECT_EQ(levels(), (std::vector<int>{2, 3, 2, 1, 1, 2, 3, 0, 0}));
}

TEST_F(LaneGraphTest, EnabledLinksFloodIgnoresDisabledSlots)
{
    genStarmapDisableLink(3, 2);
    EXPECT_FALSE(enabled(2, 3));
    EXPECT_FALSE(enabled(3, 2));
    starmapFloodEnabledLinks(0, 0);
    EXPECT_EQ(levels(), (std::vector<int>{1, 2, 5, 6, 2, 3, 4, 0, 0}));
    // The lane lists still hold the link.
    starmapJumpDistances(0, 0);
    EXPECT_EQ(planets[3].scratch, 3);
}

TEST_F(LaneGraphTest, RouteMarksAShortestPath)
{
    starmapFindRoute(0, 0, 80, 40);  // 1 to 7: 1-2-3-7 and 1-5-6-7 are both three jumps
    // Walking back from 7 takes the first lane of each planet one level lower: 6, then 5.
    EXPECT_EQ(route(), (std::vector<int>{1, 5, 6, 7}));
    starmapFindRoute(120, 0, 0, 40);  // 4 to 5
    EXPECT_EQ(route(), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(LaneGraphTest, RouteToAnUnconnectedPlanetMarksNothing)
{
    starmapFindRoute(0, 0, 400, 400);
    EXPECT_TRUE(route().empty());
    EXPECT_TRUE(logged("Pathfinding route not found (the path should exist...)"));
    engineLog.stored.clear();
    starmapFindRoute(0, 0, 0, 0);      // the same planet
    starmapFindRoute(0, 0, 200, 0);    // a special system is no end of a route
    starmapFindRoute(0, 0, 999, 999);  // nobody there
    EXPECT_TRUE(route().empty());
    EXPECT_FALSE(logged("Pathfinding"));
}

TEST_F(LaneGraphTest, ConnectPlanetKeepsLinksSymmetricAndAtMostEight)
{
    genStarmapConnectPlanet(1, 9);  // special
    genStarmapConnectPlanet(9, 1);
    genStarmapConnectPlanet(1, 1);  // itself
    genStarmapConnectPlanet(1, 2);  // already linked
    genStarmapConnectPlanet(1, 0);
    genStarmapConnectPlanet(1, 5000);
    EXPECT_EQ(slotsHolding(1, 9), 0);
    EXPECT_EQ(slotsHolding(1, 1), 0);
    EXPECT_EQ(slotsHolding(1, 2), 1);
    EXPECT_EQ(slotsHolding(2, 1), 1);
    // Planet 3 gets links to everything; planets stop at eight slots.
    PLANET_NUM = 20;
    for (int i = 10; i < 20; i++) planets[i].systemKind = SYSTEMKIND_NORMAL;
    for (int i = 10; i < 20; i++) genStarmapConnectPlanet(3, i);
    int links = 0;
    for (int s = 0; s < 8; s++) links += planets[3].laneSlots[s] != 0;
    EXPECT_EQ(links, 8);
    for (int i = 10; i < 20; i++) EXPECT_EQ(slotsHolding(3, i), slotsHolding(i, 3));
}

TEST_F(LaneGraphTest, TriangleLinksCornersInOrderIntoFreeSlots)
{
    PLANET_NUM = 14;
    for (int i = 10; i < 14; i++) planets[i].systemKind = SYSTEMKIND_NORMAL;
    planets[13].systemKind = SYSTEMKIND_SPECIAL;
    // Nodes 9, 10, 11 are planets 10, 11, 12: links (10,11), (11,12), (12,10).
    delaunayLinkTriangle(0, 9, 10, 11);
    EXPECT_EQ(std::vector<int>(planets[10].laneSlots, planets[10].laneSlots + 3), (std::vector<int>{11, 12, 0}));
    EXPECT_EQ(std::vector<int>(planets[11].laneSlots, planets[11].laneSlots + 3), (std::vector<int>{10, 12, 0}));
    EXPECT_EQ(std::vector<int>(planets[12].laneSlots, planets[12].laneSlots + 3), (std::vector<int>{11, 10, 0}));
    // A special corner gets nothing; the ordinary pair of the triangle is already linked.
    delaunayLinkTriangle(1, 12, 9, 10);
    EXPECT_EQ(slotsHolding(13, 10) + slotsHolding(10, 13) + slotsHolding(13, 11) + slotsHolding(11, 13), 0);
    EXPECT_EQ(slotsHolding(10, 11), 1);
    for (int i = 10; i <= 12; i++) {
        for (int s = 0; s < 2; s++) EXPECT_EQ(planets[i].laneEnabled[s], 1);
    }
}

TEST_F(LaneGraphTest, EnableLinkOnlyReenablesExistingLinks)
{
    genStarmapDisableLink(1, 2);
    genStarmapEnableLink(1, 8);  // not linked: nothing made
    EXPECT_EQ(slotsHolding(1, 8), 0);
    genStarmapEnableLink(2, 1);
    EXPECT_TRUE(enabled(1, 2));
    EXPECT_TRUE(enabled(2, 1));
}

TEST_F(LaneGraphTest, PruneRandomLinksDrawsPerPlanetFromTwo)
{
    // Planets 2..9 each draw a percent and, above 50, a slot (empty slots change nothing).
    for (uint32_t seed = 1; seed <= 20; seed++) {
        SetUp();
        randomSetSeed(seed);
        std::vector<std::pair<int, int>> cut;
        for (int i = 2; i < PLANET_NUM; i++) {
            if (randomRange(1, 100) > 50) cut.emplace_back(i, planets[i].laneSlots[randomRange(0, 7)]);
        }
        const uint32_t after = randomGetState();
        randomSetSeed(seed);
        genStarmapPruneRandomLinks();
        EXPECT_EQ(randomGetState(), after) << "seed " << seed;
        for (int i = 1; i < PLANET_NUM; i++) {
            for (int j = 1; j < PLANET_NUM; j++) {
                if (slotsHolding(i, j) == 0) continue;
                bool pruned = false;
                for (const auto& c : cut)
                    pruned = pruned || (c.first == i && c.second == j) || (c.first == j && c.second == i);
                EXPECT_EQ(enabled(i, j), !pruned) << "seed " << seed << ": " << i << "-" << j;
            }
        }
    }
}

TEST_F(LaneGraphTest, PruneLongLinksDisablesOnlyLongLinksOfFarPlanets)
{
    genStarmapConnectPlanet(8, 4);  // 8 at (400,400) is far from the centre; the link is long
    genStarmapPruneLongLinks(100, 500);
    EXPECT_FALSE(enabled(8, 4));
    EXPECT_FALSE(enabled(4, 8));
    EXPECT_TRUE(enabled(1, 2));
    // Planets near the centre keep even long links.
    genStarmapEnableLink(8, 4);
    genStarmapPruneLongLinks(10, 1000);
    EXPECT_TRUE(enabled(8, 4));
    genStarmapPruneLongLinks(10, 0);
    EXPECT_FALSE(enabled(1, 2));
}

TEST_F(LaneGraphTest, AddLinksReenablesButNeverCreates)
{
    randomSetSeed(3);
    genStarmapDisableLink(1, 2);
    genStarmapDisableLink(1, 5);
    genStarmapAddLinks(1);
    EXPECT_TRUE(enabled(1, 2) || enabled(1, 5));
    EXPECT_EQ(slotsHolding(8, 1) + slotsHolding(8, 2) + slotsHolding(8, 3), 0);
    for (int i = 1; i < PLANET_NUM; i++) {
        for (int j = 1; j < PLANET_NUM; j++) EXPECT_EQ(enabled(i, j), enabled(j, i));
    }
}

TEST_F(LaneGraphTest, ConnectOrphanedJoinsThroughDisabledLinks)
{
    genStarmapDisableLink(3, 4);
    genStarmapDisableLink(6, 7);
    genStarmapDisableLink(3, 7);
    genStarmapConnectOrphaned();
    starmapFloodEnabledLinks(0, 0);
    for (int i = 1; i <= 7; i++) EXPECT_GT(planets[i].scratch, 0) << i;
    // Planet 8 has no link at all: it stays an orphan, and after 1000 repeats the pass gives up.
    EXPECT_EQ(planets[8].scratch, 0);
    EXPECT_TRUE(logged("genStarmapConnectOrphaned() run out of repeats. The map is broken."));
}

TEST_F(LaneGraphTest, TidyMovesEnabledLinksToTheFront)
{
    // Planet 3 holds 2, 4, 7 in slots 0..2; disable 2 and 4.
    genStarmapDisableLink(3, 2);
    genStarmapDisableLink(3, 4);
    genStarmapTidy();
    EXPECT_EQ(planets[3].laneSlots[0], 7);
    EXPECT_EQ(planets[3].laneEnabled[0], 1);
    EXPECT_EQ(planets[3].laneCount, 1);
    // The lane list is the slots' (the game walks the list; a count past it walked planet 0).
    EXPECT_EQ(planets[3].lanes[0], 7);
    EXPECT_EQ(planets[3].lanes[1], 0);
    genStarmapDisableLink(3, 7);
    genStarmapTidy();
    EXPECT_EQ(planets[3].laneCount, 0);
}

TEST_F(LaneGraphTest, ConnectNearNeverLinksAPlanetToItself)
{
    for (uint32_t seed = 1; seed <= 30; seed++) {
        randomSetSeed(seed);
        genStarmapConnectNear();
    }
    for (int i = 1; i < PLANET_NUM; i++) {
        EXPECT_EQ(slotsHolding(i, i), 0);
        for (int j = 1; j < PLANET_NUM; j++) EXPECT_EQ(slotsHolding(i, j), slotsHolding(j, i));
    }
    EXPECT_EQ(slotsHolding(9, 1) + slotsHolding(1, 9), 0);
}
