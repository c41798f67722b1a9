// delaunay_cgal_test.cpp: the triangulator against CGAL's Delaunay triangulation of the
// same points with the same frame points.
//
// Inputs in general position have one Delaunay triangulation: the triangle sets must be
// equal. Inputs with four or more points on one empty circle have several; there every
// triangle must have no point strictly inside its circumcircle, the triangles must not
// overlap (each directed edge once) and their number must equal CGAL's.
#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "engine/core/dice.h"
#include "game/model/delaunay.h"

namespace {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using VertexBase = CGAL::Triangulation_vertex_base_with_info_2<int, Kernel>;
using Tds = CGAL::Triangulation_data_structure_2<VertexBase>;
using Triangulation = CGAL::Delaunay_triangulation_2<Kernel, Tds>;
using Point = Kernel::Point_2;
using Triple = std::array<int, 3>;

/** One test input: integer points (node index = position). */
using Input = std::vector<std::pair<int, int>>;

/** The first node of every distinct position, in node order. */
std::vector<int> distinctNodes(const Input& xy)
{
    std::set<std::pair<int, int>> seen;
    std::vector<int> nodes;
    for (size_t i = 0; i < xy.size(); i++) {
        if (seen.insert(xy[i]).second) nodes.push_back(static_cast<int>(i));
    }
    return nodes;
}

/** Sorted corner triple. */
Triple key(int a, int b, int c)
{
    Triple t = {a, b, c};
    std::sort(t.begin(), t.end());
    return t;
}

/** CGAL's triangulation of distinct points plus our frame points: the triangles whose
 *  corners are all input points, as sorted id triples. */
std::set<Triple> cgalReference(const std::vector<CDelaunayPoint>& distinct)
{
    std::vector<std::pair<Point, int>> input;
    for (const CDelaunayPoint& p : distinct) input.emplace_back(Point(p.x, p.y), p.id);
    for (const CDelaunayPoint& f : delaunayFramePoints(distinct)) input.emplace_back(Point(f.x, f.y), -1);
    Triangulation dt;
    dt.insert(input.begin(), input.end());
    std::set<Triple> out;
    for (auto face = dt.finite_faces_begin(); face != dt.finite_faces_end(); ++face) {
        int a = face->vertex(0)->info(), b = face->vertex(1)->info(), c = face->vertex(2)->info();
        if (a >= 0 && b >= 0 && c >= 0) out.insert(key(a, b, c));
    }
    return out;
}

/** CGAL's triangles of the distinct points plus our frame points whose corners are all
 *  input nodes, as sorted node triples. */
std::set<Triple> cgalTriangles(const Input& xy)
{
    std::vector<int> nodes = distinctNodes(xy);
    std::vector<CDelaunayPoint> distinct;
    for (int node : nodes) {
        CDelaunayPoint p;
        p.id = node;
        p.x = xy[node].first;
        p.y = xy[node].second;
        distinct.push_back(p);
    }
    return cgalReference(distinct);
}

/** Our triangles of the same input. */
std::vector<CDelaunayTriangle> ourTriangles(const Input& xy)
{
    std::vector<CDelaunayPoint> points;
    for (size_t i = 0; i < xy.size(); i++) {
        CDelaunayPoint p;
        p.id = static_cast<int32_t>(i);
        p.x = xy[i].first;
        p.y = xy[i].second;
        points.push_back(p);
    }
    std::vector<CDelaunayTriangle> triangles;
    delaunayTriangulatePoints(points, triangles);
    return triangles;
}

/** Exact in-circle determinant of integer points (positive: d inside counter-clockwise a, b, c). */
__int128 incircle(const std::pair<int, int>& a, const std::pair<int, int>& b, const std::pair<int, int>& c,
                  const std::pair<int, int>& d)
{
    __int128 adx = a.first - d.first, ady = a.second - d.second;
    __int128 bdx = b.first - d.first, bdy = b.second - d.second;
    __int128 cdx = c.first - d.first, cdy = c.second - d.second;
    return (adx * adx + ady * ady) * (bdx * cdy - cdx * bdy) + (bdx * bdx + bdy * bdy) * (cdx * ady - adx * cdy) +
           (cdx * cdx + cdy * cdy) * (adx * bdy - bdx * ady);
}

/** Checks one input: equal sets when no input point lies on a triangle's circumcircle,
 *  else empty circles, no overlap and CGAL's count. Returns true when it was degenerate. */
bool compareWithCgal(const Input& xy)
{
    std::vector<CDelaunayTriangle> ours = ourTriangles(xy);
    std::set<Triple> reference = cgalTriangles(xy);
    std::vector<int> nodes = distinctNodes(xy);
    bool degenerate = false;
    std::set<std::pair<int, int>> directed;
    std::set<Triple> ourSet;
    for (const CDelaunayTriangle& t : ours) {
        const auto& a = xy[t.corner[0]];
        const auto& b = xy[t.corner[1]];
        const auto& c = xy[t.corner[2]];
        for (int k = 0; k < 3; k++) {
            EXPECT_TRUE(directed.insert({t.corner[k], t.corner[(k + 1) % 3]}).second) << "overlapping triangles";
        }
        EXPECT_TRUE(ourSet.insert(key(t.corner[0], t.corner[1], t.corner[2])).second);
        for (int node : nodes) {
            if (node == t.corner[0] || node == t.corner[1] || node == t.corner[2]) continue;
            // Corners are clockwise, so a point strictly inside gives a negative determinant.
            __int128 value = incircle(a, b, c, xy[node]);
            int s = value > 0 ? 1 : value < 0 ? -1 : 0;
            EXPECT_GE(s, 0) << "point " << node << " inside the circumcircle of " << t.corner[0] << "," << t.corner[1]
                            << "," << t.corner[2];
            if (s == 0) degenerate = true;
        }
    }
    if (degenerate) {
        EXPECT_EQ(ourSet.size(), reference.size());
    } else {
        EXPECT_EQ(ourSet, reference);
    }
    return degenerate;
}

/** Random integer points (the game's dice). */
Input randomInput(uint32_t seed, int count, int range)
{
    randomSetSeed(seed);
    Input xy;
    for (int i = 0; i < count; i++) xy.emplace_back(randomRange(-range, range), randomRange(-range, range));
    return xy;
}

/** Our triangle set and CGAL's for points with any double coordinates (distinct); returns
 *  the number of triangles. */
size_t compareDoubles(const std::vector<std::pair<double, double>>& xy)
{
    std::vector<CDelaunayPoint> points;
    for (size_t i = 0; i < xy.size(); i++) {
        CDelaunayPoint p;
        p.id = static_cast<int32_t>(i);
        p.x = xy[i].first;
        p.y = xy[i].second;
        points.push_back(p);
    }
    std::vector<CDelaunayPoint> distinct = points;
    std::vector<CDelaunayTriangle> triangles;
    delaunayTriangulatePoints(points, triangles);
    std::set<Triple> ours;
    for (const CDelaunayTriangle& t : triangles) ours.insert(key(t.corner[0], t.corner[1], t.corner[2]));
    EXPECT_EQ(ours, cgalReference(distinct));
    return ours.size();
}

}  // namespace

TEST(DelaunayCgal, NearlyDegenerateDoublesMatch)
{
    // Points almost on one circle and almost on one line: every decision is a near tie that
    // only exact predicates get right.
    for (int count : {8, 50, 300}) {
        std::vector<std::pair<double, double>> xy;
        for (int i = 0; i < count; i++) {
            double angle = 2.0 * M_PI * i / count + 0.001 * (i % 7);
            xy.emplace_back(500.0 * std::cos(angle) + 0.1, 500.0 * std::sin(angle) - 0.3);
        }
        xy.emplace_back(0.5, 0.25);
        SCOPED_TRACE(count);
        EXPECT_GE(compareDoubles(xy), static_cast<size_t>(count));
    }
    std::vector<std::pair<double, double>> line;
    for (int i = 0; i < 200; i++) line.emplace_back(i * 0.1, i * 0.1 * (1.0 / 3.0) + (i % 3) * 1e-12);
    compareDoubles(line);  // thin triangles: most of them reach the frame points
    // Fractional random points.
    for (uint32_t seed = 1; seed <= 20; seed++) {
        randomSetSeed(seed);
        std::vector<std::pair<double, double>> xy;
        for (int i = 0; i < 200; i++) xy.emplace_back(randomRand() / 7.0 - 2000.0, randomRand() / 13.0 + 0.125);
        SCOPED_TRACE(seed);
        EXPECT_GT(compareDoubles(xy), 200u);
    }
}

TEST(DelaunayCgal, RandomInputsMatch)
{
    int degenerate = 0;
    for (uint32_t seed = 1; seed <= 200; seed++) {
        int count = 3 + static_cast<int>((seed * 37) % 400);
        int range = seed % 3 == 0 ? 990 : 30000;
        Input xy = randomInput(seed, count, range);
        SCOPED_TRACE(seed);
        if (compareWithCgal(xy)) degenerate++;
    }
    // The wide range makes cocircular points rare: most inputs are compared set for set.
    EXPECT_LT(degenerate, 100);
}

TEST(DelaunayCgal, GalaxySizedInputsMatch)
{
    for (uint32_t seed = 500; seed < 510; seed++) {
        SCOPED_TRACE(seed);
        compareWithCgal(randomInput(seed, 1035, 990));
    }
}

TEST(DelaunayCgal, CocircularSquares)
{
    for (int size : {2, 3, 5, 8, 13}) {
        Input xy;
        for (int row = 0; row < size; row++) {
            for (int col = 0; col < size; col++) xy.emplace_back(col * 40, row * 40);
        }
        SCOPED_TRACE(size);
        EXPECT_TRUE(compareWithCgal(xy));
    }
    // Lattice points of one circle (65^2 = 4225 has 36 of them) with and without the centre.
    Input circle;
    for (int x = -65; x <= 65; x++) {
        for (int y = -65; y <= 65; y++) {
            if (x * x + y * y == 4225) circle.emplace_back(x, y);
        }
    }
    ASSERT_EQ(circle.size(), 36u);
    EXPECT_TRUE(compareWithCgal(circle));
    circle.emplace_back(0, 0);
    compareWithCgal(circle);
    // Squares scattered among random points, several of them rotated.
    for (uint32_t seed = 1; seed <= 60; seed++) {
        Input xy = randomInput(seed + 1000, 40, 2000);
        randomSetSeed(seed);
        for (int k = 0; k < 6; k++) {
            int x = randomRange(-2000, 2000), y = randomRange(-2000, 2000), dx = randomRange(5, 90),
                dy = randomRange(0, 40);
            xy.emplace_back(x, y);
            xy.emplace_back(x + dx, y + dy);
            xy.emplace_back(x + dx - dy, y + dy + dx);
            xy.emplace_back(x - dy, y + dx);
        }
        SCOPED_TRACE(seed);
        compareWithCgal(xy);
    }
}

TEST(DelaunayCgal, CollinearRows)
{
    for (uint32_t seed = 1; seed <= 60; seed++) {
        randomSetSeed(seed);
        Input xy;
        int rows = randomRange(2, 6);
        for (int r = 0; r < rows; r++) {
            int y = randomRange(-500, 500);
            int count = randomRange(2, 30);
            for (int k = 0; k < count; k++) xy.emplace_back(randomRange(-500, 500), y);
        }
        // Some inputs also get a vertical and a diagonal row.
        if (seed % 2 == 0) {
            for (int k = 0; k < 10; k++) xy.emplace_back(77, randomRange(-500, 500));
        }
        if (seed % 3 == 0) {
            for (int k = -5; k <= 5; k++) xy.emplace_back(k * 31, k * 31 + 3);
        }
        SCOPED_TRACE(seed);
        compareWithCgal(xy);
    }
}

TEST(DelaunayCgal, NearDuplicatesAndTinyInputs)
{
    for (uint32_t seed = 1; seed <= 60; seed++) {
        Input xy = randomInput(seed + 3000, 20 + static_cast<int>(seed), 990);
        randomSetSeed(seed);
        size_t base = xy.size();
        for (size_t k = 0; k < base; k++) {
            int pick = randomRange(0, 3);
            if (pick == 0) xy.push_back(xy[k]);                                 // duplicate
            if (pick == 1) xy.emplace_back(xy[k].first + 1, xy[k].second);      // neighbour
            if (pick == 2) xy.emplace_back(xy[k].first + 1, xy[k].second - 1);  // diagonal neighbour
        }
        SCOPED_TRACE(seed);
        compareWithCgal(xy);
    }
    const std::vector<Input> tiny = {{{0, 0}, {10, 0}, {3, 8}},
                                     {{0, 0}, {0, 0}, {10, 0}, {3, 8}},
                                     {{0, 0}, {1, 0}, {0, 1}},
                                     {{0, 0}, {1000, 1}, {2000, 0}},
                                     {{5, 5}, {6, 6}, {7, 7}, {5, 6}}};
    for (const Input& xy : tiny) compareWithCgal(xy);
}
