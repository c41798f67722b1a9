// delaunay_test.cpp: the triangulator on small fixtures: node-file parsing, the
// three-point, two-point and square cases, frame points never written, clockwise corners,
// repeatable output, and the file round trip with its failures.
#include "game/model/delaunay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/dice.h"
#include "game/model/records.h"
#include "tests/support/core/temp_folders.h"

namespace {

/** Points with node ids 0..n-1 from integer pairs. */
std::vector<CDelaunayPoint> makePoints(const std::vector<std::pair<int, int>>& xy) {
  std::vector<CDelaunayPoint> points;
  for (size_t i = 0; i < xy.size(); i++) {
    CDelaunayPoint p;
    p.id = static_cast<int32_t>(i);
    p.x = xy[i].first;
    p.y = xy[i].second;
    points.push_back(p);
  }
  return points;
}

/** Triangulates integer points; returns the triangles (node indexes). */
std::vector<CDelaunayTriangle> triangulate(const std::vector<std::pair<int, int>>& xy) {
  std::vector<CDelaunayPoint> points = makePoints(xy);
  std::vector<CDelaunayTriangle> triangles;
  delaunayTriangulatePoints(points, triangles);
  return triangles;
}

/** Twice the signed area of the triangle (positive counter-clockwise). */
long long cross(const std::vector<std::pair<int, int>>& xy, const CDelaunayTriangle& t) {
  const auto& a = xy[t.corner[0]];
  const auto& b = xy[t.corner[1]];
  const auto& c = xy[t.corner[2]];
  return static_cast<long long>(b.first - a.first) * (c.second - a.second) -
         static_cast<long long>(b.second - a.second) * (c.first - a.first);
}

/** Random integer points in a square (the game's dice, fixed seed). */
std::vector<std::pair<int, int>> randomPoints(uint32_t seed, int count, int range) {
  randomSetSeed(seed);
  std::vector<std::pair<int, int>> xy;
  for (int i = 0; i < count; i++) xy.emplace_back(randomRange(-range, range), randomRange(-range, range));
  return xy;
}

}  // namespace

TEST(DelaunayNodes, ParsesFieldsBlanksAndSkippedLines) {
  std::vector<CDelaunayNode> nodes;
  delaunayParseNodes("5,6\n  7 ,\t8,9\n42\n\n1.5,-2.25xyz,3\n,\n", nodes);
  ASSERT_EQ(nodes.size(), 4u);
  EXPECT_EQ(nodes[0].index, 0);
  EXPECT_DOUBLE_EQ(nodes[0].x, 5.0);
  EXPECT_DOUBLE_EQ(nodes[0].y, 6.0);
  EXPECT_DOUBLE_EQ(nodes[1].x, 7.0);
  EXPECT_DOUBLE_EQ(nodes[1].y, 8.0);
  EXPECT_DOUBLE_EQ(nodes[1].z, 9.0);
  // "42" (one field) and the empty line get no index.
  EXPECT_EQ(nodes[2].index, 2);
  EXPECT_DOUBLE_EQ(nodes[2].x, 1.5);
  EXPECT_DOUBLE_EQ(nodes[2].y, -2.25);
  EXPECT_EQ(nodes[3].index, 3);
  EXPECT_DOUBLE_EQ(nodes[3].x, 0.0);
}

TEST(DelaunayNodes, RefusesUnusableCoordinatesAndSplitsLongLines) {
  std::vector<CDelaunayNode> nodes;
  std::string longLine(300, ' ');
  longLine += "1,2\n";
  delaunayParseNodes("nan,1\n1e300,2\ninf,3\n3,4\n" + longLine, nodes);
  // The 300 blanks are read as a piece of 255 (no field) and a piece ending in "1,2".
  ASSERT_EQ(nodes.size(), 2u);
  EXPECT_DOUBLE_EQ(nodes[0].x, 3.0);
  EXPECT_EQ(nodes[0].index, 0);
  EXPECT_DOUBLE_EQ(nodes[1].x, 1.0);
  EXPECT_DOUBLE_EQ(nodes[1].y, 2.0);
}

TEST(DelaunayNodes, FormatsIntegersWithoutBlanks) {
  std::vector<CDelaunayNode> nodes(2);
  nodes[0].x = -12;
  nodes[0].y = 0;
  nodes[1].x = 990;
  nodes[1].y = -990;
  EXPECT_EQ(delaunayFormatNodes(nodes), "-12,0\n990,-990\n");
}

TEST(DelaunayFixtures, ThreePointsGiveOneClockwiseTriangle) {
  std::vector<std::pair<int, int>> xy = {{0, 0}, {10, 0}, {3, 8}};
  std::vector<CDelaunayTriangle> t = triangulate(xy);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_LT(cross(xy, t[0]), 0);
  std::set<int> corners(t[0].corner, t[0].corner + 3);
  EXPECT_EQ(corners, (std::set<int>{0, 1, 2}));
}

TEST(DelaunayFixtures, FewerThanThreeDistinctPointsGiveNothing) {
  const std::vector<std::vector<std::pair<int, int>>> cases = {
      {}, {{1, 1}}, {{1, 1}, {5, 5}}, {{1, 1}, {5, 5}, {1, 1}, {5, 5}, {5, 5}}};
  for (const auto& xy : cases) {
    std::vector<CDelaunayPoint> points = makePoints(xy);
    std::vector<CDelaunayTriangle> triangles;
    EXPECT_EQ(delaunayTriangulatePoints(points, triangles), 0);
    EXPECT_TRUE(triangles.empty());
  }
}

TEST(DelaunayFixtures, SquareGivesTwoTrianglesOnOneDiagonal) {
  std::vector<std::pair<int, int>> xy = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
  std::vector<CDelaunayTriangle> t = triangulate(xy);
  ASSERT_EQ(t.size(), 2u);
  std::set<std::pair<int, int>> edges;
  for (const CDelaunayTriangle& tri : t) {
    EXPECT_LT(cross(xy, tri), 0);
    for (int k = 0; k < 3; k++) {
      int a = tri.corner[k], b = tri.corner[(k + 1) % 3];
      edges.insert({std::min(a, b), std::max(a, b)});
    }
  }
  // Four sides and exactly one diagonal.
  EXPECT_EQ(edges.size(), 5u);
  EXPECT_NE(edges.count({0, 2}) + edges.count({1, 3}), 0u);
  EXPECT_EQ(edges.count({0, 2}) + edges.count({1, 3}), 1u);
}

TEST(DelaunayFixtures, DuplicatesKeepTheFirstNode) {
  std::vector<std::pair<int, int>> xy = {{0, 0}, {10, 0}, {10, 0}, {3, 8}, {0, 0}};
  std::vector<CDelaunayTriangle> t = triangulate(xy);
  ASSERT_EQ(t.size(), 1u);
  std::set<int> corners(t[0].corner, t[0].corner + 3);
  EXPECT_EQ(corners, (std::set<int>{0, 1, 3}));
}

TEST(DelaunayFixtures, CollinearPointsGiveNoTriangle) {
  for (auto xy : {std::vector<std::pair<int, int>>{{0, 5}, {3, 5}, {9, 5}, {20, 5}},
                  std::vector<std::pair<int, int>>{{7, -3}, {7, 0}, {7, 40}}}) {
    std::vector<CDelaunayPoint> points = makePoints(xy);
    std::vector<CDelaunayTriangle> triangles;
    EXPECT_EQ(delaunayTriangulatePoints(points, triangles), 1);
    EXPECT_TRUE(triangles.empty());
  }
}

TEST(DelaunayFixtures, RandomPointsGiveCornersBelowCountAndClockwise) {
  for (uint32_t seed : {1u, 2u, 3u}) {
    std::vector<std::pair<int, int>> xy = randomPoints(seed, 300, 990);
    std::vector<CDelaunayTriangle> t = triangulate(xy);
    ASSERT_FALSE(t.empty());
    std::set<std::vector<int>> seen;
    for (const CDelaunayTriangle& tri : t) {
      for (int c : tri.corner) {
        EXPECT_GE(c, 0);
        EXPECT_LT(c, 300);
      }
      EXPECT_LT(cross(xy, tri), 0);
      std::vector<int> key(tri.corner, tri.corner + 3);
      std::sort(key.begin(), key.end());
      EXPECT_TRUE(seen.insert(key).second) << "triangle made twice";
    }
  }
}

TEST(DelaunayFixtures, SamePointsGiveSameTrianglesLineForLine) {
  std::vector<std::pair<int, int>> xy = randomPoints(77, 400, 990);
  std::string first = delaunayFormatTriangles(triangulate(xy));
  std::string second = delaunayFormatTriangles(triangulate(xy));
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(first, second);
}

TEST(DelaunayFixtures, FrameHasTwelvePointsAroundTheInput) {
  std::vector<CDelaunayPoint> points = makePoints({{0, 0}, {30, 0}, {0, 60}});
  std::vector<CDelaunayPoint> frame = delaunayFramePoints(points);
  ASSERT_EQ(frame.size(), 12u);
  EXPECT_DOUBLE_EQ(frame[0].x, -15.0);
  EXPECT_DOUBLE_EQ(frame[0].y, -30.0);
  EXPECT_DOUBLE_EQ(frame[6].x, 45.0);
  EXPECT_DOUBLE_EQ(frame[6].y, 90.0);
  EXPECT_EQ(frame[0].id, 3);
  EXPECT_EQ(frame[11].id, 14);
}

// [SECTION] File round trip

class DelaunayFiles : public ::testing::Test {
protected:
  void SetUp() override {
    folders = std::make_unique<CTempFolders>(false);
    delaunaySetTempFolder(folders->gameFolder() + "tmp");
    folders->writeFile("tmp/keep.txt", "");
    for (int i = 0; i < PLANET_HARD_NUM; i++) planetReset(planets[i], i);
    PLANET_NUM = 5;
    for (int i = 1; i < PLANET_NUM; i++) planets[i].systemKind = SYSTEMKIND_NORMAL;
  }
  void TearDown() override {
    delaunaySetTempFolder("");
    PLANET_NUM = 0;
    folders.reset();
  }
  std::unique_ptr<CTempFolders> folders;
};

TEST_F(DelaunayFiles, WritesTriangleFileAndLinksEveryTriangle) {
  folders->writeFile("tmp/DT.in.txt", "0,0\n100,0\n100,100\n0,100\n");
  delaunayTriangulate();
  std::string out = folders->readFile("tmp/DT.out.txt");
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 2);
  // A square's two triangles give each planet two or three links.
  for (int i = 1; i < 5; i++) {
    int links = 0;
    for (int s = 0; s < 8; s++) links += planets[i].laneSlots[s] != 0;
    EXPECT_GE(links, 2);
    EXPECT_LE(links, 3);
  }
}

TEST_F(DelaunayFiles, TwoDistinctPointsWriteAnEmptyFile) {
  folders->writeFile("tmp/DT.in.txt", "1,1\n1,1\n2,2\n");
  EXPECT_TRUE(delaunayTriangulateFile(folders->gameFolder() + "tmp/DT.in.txt", folders->gameFolder() + "tmp/DT.out.txt"));
  EXPECT_TRUE(folders->exists("tmp/DT.out.txt"));
  EXPECT_EQ(folders->readFile("tmp/DT.out.txt"), "");
}

TEST_F(DelaunayFiles, MissingOrChangedNodeFileFallsBackToThePositionsWritten) {
  std::vector<CDelaunayNode> written(4);
  const int xy[4][2] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
  for (int i = 0; i < 4; i++) {
    written[i].index = i;
    written[i].x = xy[i][0];
    written[i].y = xy[i][1];
  }
  const std::string in = folders->gameFolder() + "tmp/DT.in.txt";
  const std::string out = folders->gameFolder() + "tmp/DT.out.txt";
  // Missing file: a failure, but the triangles of the positions in memory.
  EXPECT_FALSE(delaunayTriangulateFile(in, out, &written));
  std::string fromMemory = folders->readFile("tmp/DT.out.txt");
  EXPECT_EQ(std::count(fromMemory.begin(), fromMemory.end(), '\n'), 2);
  // A file that does not hold the positions written: the same.
  folders->writeFile("tmp/DT.in.txt", "0,0\n100,0\n");
  EXPECT_FALSE(delaunayTriangulateFile(in, out, &written));
  EXPECT_EQ(folders->readFile("tmp/DT.out.txt"), fromMemory);
  // The right file: success and the same triangles.
  folders->writeFile("tmp/DT.in.txt", delaunayFormatNodes(written));
  EXPECT_TRUE(delaunayTriangulateFile(in, out, &written));
  EXPECT_EQ(folders->readFile("tmp/DT.out.txt"), fromMemory);
}

TEST_F(DelaunayFiles, UnwritableTriangleFileStillLinks) {
  folders->writeFile("tmp/DT.in.txt", "0,0\n100,0\n50,80\n");
  EXPECT_FALSE(delaunayTriangulateFile(folders->gameFolder() + "tmp/DT.in.txt",
                                       folders->gameFolder() + "missing-folder/DT.out.txt"));
  int links = 0;
  for (int i = 1; i < 4; i++) {
    for (int s = 0; s < 8; s++) links += planets[i].laneSlots[s] != 0;
  }
  EXPECT_EQ(links, 6);
}
