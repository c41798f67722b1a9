// galaxy_test.cpp: whole galaxies: the same seed and size give the same bytes, and every
// galaxy of every size keeps the placement, lane and jump rules.
#include "game/model/galaxy.h"

#include <gtest/gtest.h>

#include <cstring>
#include <queue>
#include <string>
#include <vector>

#include "engine/core/dice.h"
#include "engine/core/file.h"
#include "engine/core/log.h"
#include "game/model/delaunay.h"
#include "game/model/records.h"
#include "tests/support/core/temp_folders.h"

namespace {

/** A test with its own temp folder for the node and triangle files. */
class GalaxyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folders = std::make_unique<CTempFolders>(false);
        // Writing a file makes the tmp folder exist; the node and triangle files go there.
        folders->writeFile("tmp/keep.txt", "");
        delaunaySetTempFolder(folders->gameFolder() + "tmp");
    }
    // The triangulation's folder is unset before the temp folder goes away, and the planet counts
    // go back to 0, since these are globals that would outlive the test.
    void TearDown() override
    {
        delaunaySetTempFolder("");
        PLANET_NUM = 0;
        lastPlanet = 0;
        folders.reset();
    }
    /** Generates the galaxy of a seed and size as a new game does. */
    void generate(uint32_t seed, int size)
    {
        // Size 1 gives 400 records and size 5 gives 1000, unless the hard limit is lower. Record 0
        // is not a planet, so the loops run from 1 to PLANET_NUM - 1.
        PLANET_NUM = std::min(size * 150 + 250, PLANET_HARD_NUM);
        lastPlanet = PLANET_NUM - 1;
        // Seeded directly before the generation; a draw in between would give another galaxy.
        randomSetSeed(seed);
        genStarmap();
    }
    /** True when the log of this test holds a message containing the text. */
    bool logged(const char* text) const
    {
        for (const CLogMessage& m : engineLog.stored) {
            if (m.text.find(text) != std::string::npos) return true;
        }
        return false;
    }
    std::unique_ptr<CTempFolders> folders;
};

/** The special systems a seed gives: the first draws of genStarmap repeated. */
void expectedSpecials(uint32_t seed, int& pulsars, int& blackHoles)
{
    // Repeats the draws in the generator's order, black holes first. The sums run from 3 to 7;
    // below 6 one more system is added, a pulsar one time in three, so the total is 4 to 7. The
    // call reseeds the dice, so it must not come between seeding and generating.
    randomSetSeed(seed);
    blackHoles = randomRange(2, 4);
    pulsars = randomRange(1, 3);
    if (blackHoles + pulsars < 6) {
        if (randomRange(1, 3) == 1) pulsars++;
        else blackHoles++;
    }
}

/** Jumps from planet 1 over the lane lists, -1 where unreached. */
std::vector<int> referenceJumps()
{
    // A breadth-first search: planets leave the queue in order of distance, so the first number
    // written to a planet is its smallest. The -1 doubles as the mark for not yet visited.
    std::vector<int> jumps(PLANET_NUM, -1);
    std::queue<int> open;
    jumps[1] = 0;
    open.push(1);
    while (!open.empty()) {
        int i = open.front();
        open.pop();
        for (int k = 0; k < planets[i].laneCount; k++) {
            int j = planets[i].lanes[k];
            if (jumps[j] < 0) {
                jumps[j] = jumps[i] + 1;
                open.push(j);
            }
        }
    }
    return jumps;
}

}  // namespace

TEST_F(GalaxyTest, SameSeedAndSizeGiveTheSameBytes)
{
    for (int size : {1, 3, 5}) {
        for (uint32_t seed : {1u, 4242u, 32767u}) {
            generate(seed, size);
            std::vector<CPlanet> first(planets, planets + PLANET_HARD_NUM);
            std::string firstTriangles = folders->readFile("tmp/DT.out.txt");
            // Another galaxy overwrites the records and files first, so leftovers from it would
            // show up in the comparison.
            generate(seed + 1, size);  // something else in between
            generate(seed, size);
            // The comparison covers the whole array, unused records and padding bytes included, so
            // the generator must leave no byte of a record from an earlier run.
            EXPECT_EQ(std::memcmp(first.data(), planets, sizeof(CPlanet) * PLANET_HARD_NUM), 0)
                << "seed " << seed << " size " << size;
            EXPECT_EQ(folders->readFile("tmp/DT.out.txt"), firstTriangles);
        }
    }
}

TEST_F(GalaxyTest, EveryGalaxyKeepsTheRules)
{
    for (int size = 1; size <= 5; size++) {
        for (uint32_t seed = 1; seed <= 12; seed++) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " size " << size);
            // Cleared for each galaxy, so that the checks for log messages below speak of this one
            // alone.
            engineLog.stored.clear();
            generate(seed * 977, size);
            int pulsars = 0, blackHoles = 0;
            expectedSpecials(seed * 977, pulsars, blackHoles);
            const int specials = pulsars + blackHoles;
            ASSERT_GE(specials, 4);
            ASSERT_LE(specials, 7);
            EXPECT_FALSE(logged("GenStarSystem"));

            // Planet 1 at the centre; the specials right after it, without links.
            EXPECT_EQ(planets[1].x, galaxyCentreX);
            EXPECT_EQ(planets[1].y, galaxyCentreY);
            for (int n = 1; n < PLANET_NUM; n++) {
                const CPlanet& p = planets[n];
                int d = getDistance(p.x, p.y, galaxyCentreX, galaxyCentreY);
                // With 2 pulsars and 3 black holes, planets 2 to 6 are special: 2 and 3 are the
                // pulsars, 4 to 6 the black holes.
                bool special = n >= 2 && n <= specials + 1;
                if (special) {
                    bool pulsar = n <= pulsars + 1;
                    EXPECT_EQ(p.systemKind, SYSTEMKIND_SPECIAL);
                    EXPECT_STREQ(p.name, pulsar ? "Pulsar" : "Black Hole");
                    EXPECT_EQ(p.type, pulsar ? PLANETTYPE_PULSAR : PLANETTYPE_BLACKHOLE);
                    EXPECT_EQ(p.typeCopy, p.type);
                    EXPECT_EQ(p.explored, 1);
                    EXPECT_GE(d, GALAXY_SPECIAL_MIN);
                    EXPECT_LE(d, GALAXY_SPECIAL_MAX);
                    EXPECT_EQ(p.laneCount, 0);
                    for (int s = 0; s < GALAXY_LINK_SLOTS; s++) EXPECT_EQ(p.laneSlots[s], 0);
                    EXPECT_EQ(p.jumpsFromPlanet1, -1);
                } else {
                    EXPECT_EQ(p.systemKind, SYSTEMKIND_NORMAL);
                    EXPECT_STREQ(p.name, "NoName");
                    EXPECT_LE(d, GALAXY_RING_OUTER);
                }
                // Spacing against the planets placed before it.
                int b = static_cast<int>(d * 0.01 + 12.0);
                for (int k = 1; k < n; k++) {
                    int dk = getDistance(p.x, p.y, planets[k].x, planets[k].y);
                    bool otherSpecial = planets[k].systemKind == SYSTEMKIND_SPECIAL;
                    if (!special) {
                        EXPECT_GE(dk, k == 1 ? GALAXY_CENTRAL_SPACING : b + 20) << n << " vs " << k;
                    } else if (k == 1) {
                        EXPECT_GE(dk, b + 20);
                    } else if (otherSpecial) {
                        EXPECT_GE(dk, (b + 20) * 6);
                    }
                }
            }

            // Lanes: at most eight, symmetric, never to a special system, from enabled slots.
            std::vector<int> jumps = referenceJumps();
            int reachable = 0;
            for (int n = 1; n < PLANET_NUM; n++) {
                const CPlanet& p = planets[n];
                ASSERT_LE(p.laneCount, GALAXY_LINK_SLOTS);
                int enabled = 0;
                // A slot counts when it names a planet and is enabled. The lanes list is the
                // packed form of these slots, so the two counts must agree.
                for (int s = 0; s < GALAXY_LINK_SLOTS; s++) enabled += p.laneSlots[s] != 0 && p.laneEnabled[s] != 0;
                EXPECT_EQ(p.laneCount, enabled);
                for (int k = 0; k < p.laneCount; k++) {
                    int j = p.lanes[k];
                    ASSERT_GE(j, 1);
                    ASSERT_LT(j, PLANET_NUM);
                    EXPECT_NE(j, n);
                    EXPECT_EQ(planets[j].systemKind, SYSTEMKIND_NORMAL);
                    bool back = false;
                    // Looks for the way back, because a lane stored at one end alone could be
                    // travelled in one direction but not in the other.
                    for (int m = 0; m < planets[j].laneCount; m++) back = back || planets[j].lanes[m] == n;
                    EXPECT_TRUE(back) << n << " -> " << j;
                }
                EXPECT_EQ(p.jumpsFromPlanet1, jumps[n]) << n;
                if (p.systemKind == SYSTEMKIND_NORMAL && p.jumpsFromPlanet1 >= 0) reachable++;
            }
            // Every ordinary planet is joined to planet 1.
            EXPECT_EQ(reachable, PLANET_NUM - 1 - specials);
            EXPECT_EQ(planets[1].jumpsFromPlanet1, 0);
            EXPECT_FALSE(logged("run out of repeats"));
        }
    }
}

namespace {

/** The ring test of one placement try at distance d, with its draws. */
bool ringKeeps(int d)
{
    // Even a certain refusal uses up two draws. Leaving them out would shift the numbers behind
    // later tries, and the positions would no longer match.
    if (d > GALAXY_RING_OUTER) {
        randomRange(1, 100);
        randomRange(1, 2);
        return false;
    }
    if (d > GALAXY_RING_MIDDLE) {
        int percent = randomRange(1, 100);
        // The percentage is drawn first and the coin stands left of the &&, so both draws happen
        // whatever they give. Half of a half is kept: one try in four. The next ring in keeps one
        // in two, and the innermost keeps a try without drawing.
        return randomRange(1, 2) == 2 && percent <= 50;
    }
    if (d > GALAXY_RING_INNER) return randomRange(1, 2) == 2;
    return true;
}

}  // namespace

TEST_F(GalaxyTest, OpeningDrawsPlaceTheCentreAndTheFirstPulsar)
{
    // The draws of the special counts (a third only below six), then planet 1's tries, then
    // planet 2's tries decide where the first pulsar stands.
    int withThird = 0, withoutThird = 0;
    for (uint32_t seed = 1; seed <= 24; seed++) {
        randomSetSeed(seed);
        int blackHoles = randomRange(2, 4), pulsars = randomRange(1, 3);
        if (blackHoles + pulsars < 6) {
            randomRange(1, 3);
            withThird++;
        } else {
            withoutThird++;
        }
        // C++ does not fix which argument is drawn first. That does no harm here, as swapping x
        // and y leaves the distance to 0,0 the same. Below, x and y themselves are compared, so
        // they are drawn in separate statements.
        while (!ringKeeps(getDistance(randomRange(-990, 990), randomRange(-990, 990), 0, 0))) {}
        int x = 0, y = 0;
        while (true) {
            x = randomRange(-990, 990);
            y = randomRange(-990, 990);
            int d = getDistance(x, y, 0, 0);
            // ringKeeps must come first because it draws. Behind the distance tests it would be
            // skipped for some tries, and the dice would run out of step.
            if (ringKeeps(d) && d >= GALAXY_SPECIAL_MIN && d <= GALAXY_SPECIAL_MAX) break;
        }
        generate(seed, 1);
        EXPECT_EQ(planets[2].x, x) << "seed " << seed;
        EXPECT_EQ(planets[2].y, y) << "seed " << seed;
        EXPECT_STREQ(planets[2].name, "Pulsar");
    }
    // Makes sure that the 24 seeds cover both openings, with and without the third draw; otherwise
    // one of them could go untested unnoticed.
    EXPECT_GT(withThird, 0);
    EXPECT_GT(withoutThird, 0);
}

TEST_F(GalaxyTest, NodeFileHoldsEveryPlanetInOrder)
{
    generate(99, 2);
    std::string text = folders->readFile("tmp/DT.in.txt");
    std::string expected;
    // Planet 0 is not written, so line n of the file belongs to planet n.
    for (int n = 1; n < PLANET_NUM; n++)
        expected += std::to_string(planets[n].x) + "," + std::to_string(planets[n].y) + "\n";
    EXPECT_EQ(text, expected);
}

TEST_F(GalaxyTest, NodeAndTriangleFilesAreScratchWrittenWithoutASync)
{
    const int64_t before = fileSyncCount();
    generate(99, 5);
    EXPECT_EQ(fileSyncCount(), before);
    // The files must really have been written, or the unchanged sync count would prove nothing.
    EXPECT_FALSE(folders->readFile("tmp/DT.in.txt").empty());
    EXPECT_FALSE(folders->readFile("tmp/DT.out.txt").empty());
}

TEST_F(GalaxyTest, FileFailuresStillGiveLanes)
{
    generate(5, 2);
    std::vector<CPlanet> withFiles(planets, planets + PLANET_HARD_NUM);
    // A temp folder that does not exist: neither file can be written.
    delaunaySetTempFolder(folders->gameFolder() + "no-such-folder");
    engineLog.stored.clear();
    generate(5, 2);
    EXPECT_TRUE(logged("D.Triangulation - file problem!"));
    // The same seed gives the same records byte for byte, so the result does not depend on the
    // files being written.
    EXPECT_EQ(std::memcmp(withFiles.data(), planets, sizeof(CPlanet) * PLANET_HARD_NUM), 0);
    int lanes = 0;
    for (int n = 1; n < PLANET_NUM; n++) lanes += planets[n].laneCount;
    // A lane is counted at both of its ends, so the sum is twice the number of lanes.
    EXPECT_GT(lanes, PLANET_NUM);
}

TEST_F(GalaxyTest, FindRandomEmptyPlanetSkipsOwnedAndSpecialPlanets)
{
    generate(31, 1);
    for (int k = 0; k < 50; k++) {
        int p = findRandomEmptyPlanet();
        ASSERT_GT(p, 0);
        EXPECT_EQ(planets[p].systemKind, SYSTEMKIND_NORMAL);
        EXPECT_EQ(planets[p].owner, 0);
    }
    // Only the last ordinary planet is free: every start finds it.
    for (int n = 1; n < PLANET_NUM; n++) planets[n].owner = 1;
    // The last number is an ordinary planet, as the specials stand right behind planet 1.
    planets[PLANET_NUM - 1].owner = 0;
    for (int k = 0; k < 20; k++) EXPECT_EQ(findRandomEmptyPlanet(), PLANET_NUM - 1);
    planets[PLANET_NUM - 1].owner = 3;
    engineLog.stored.clear();
    // 0 can stand for no planet found because record 0 is not in use. The search must also end
    // when nothing is free, instead of going round without end.
    EXPECT_EQ(findRandomEmptyPlanet(), 0);
    EXPECT_TRUE(logged("findRandomEmptyPlanet() No planet found!"));
}
