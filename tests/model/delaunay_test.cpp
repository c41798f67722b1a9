// delaunay_test.cpp: the triangulator on small fixtures: node-file parsing, the
// three-point, two-point and square cases, frame points never written, clockwise corners,
// repeatable output, and the file round trip with its failures.
#include "game/model/delaunay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "engine/core/dice.h"
#include "engine/core/log.h"
#include "game/model/records.h"
#include "tests/support/core/temp_folders.h"

namespace {

/** Points with node ids 0..n-1 from integer pairs. */
std::vector<CDelaunayPoint> makePoints(const std::vector<std::pair<int, int>>& xy)
{
    // Ids equal positions in the list, so a triangle corner returned by the triangulator can be
    // used directly as an index into the integer pairs that were passed in.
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
std::vector<CDelaunayTriangle> triangulate(const std::vector<std::pair<int, int>>& xy)
{
    // The triangulator takes its points by non-const reference, so it works on this local list and
    // the caller's pairs stay as they were. The return code is dropped here; tests that care about
    // it call the function themselves.
    std::vector<CDelaunayPoint> points = makePoints(xy);
    std::vector<CDelaunayTriangle> triangles;
    delaunayTriangulatePoints(points, triangles);
    return triangles;
}

/** Twice the signed area of the triangle (positive counter-clockwise). */
long long cross(const std::vector<std::pair<int, int>>& xy, const CDelaunayTriangle& t)
{
    // Corners index the pair list directly, which holds because makePoints numbers nodes by
    // position. A frame point as a corner would read past the end.
    const auto& a = xy[t.corner[0]];
    const auto& b = xy[t.corner[1]];
    const auto& c = xy[t.corner[2]];
    // The first factor of each product is widened, so the multiplication runs in 64 bits. For
    // (0,0), (10,0), (3,8) in that order the result is 10*8 - 0*3 = 80, counter-clockwise;
    // swapping the last two corners gives -80, clockwise.
    return static_cast<long long>(b.first - a.first) * (c.second - a.second) -
           static_cast<long long>(b.second - a.second) * (c.first - a.first);
}

/** Random integer points in a square (the game's dice, fixed seed). */
std::vector<std::pair<int, int>> randomPoints(uint32_t seed, int count, int range)
{
    // Reseeding the shared dice on each call makes the list depend on the arguments alone, not on
    // what ran before. Duplicates may occur, as nothing filters them.
    randomSetSeed(seed);
    std::vector<std::pair<int, int>> xy;
    for (int i = 0; i < count; i++) xy.emplace_back(randomRange(-range, range), randomRange(-range, range));
    return xy;
}

}  // namespace

// [SECTION] Literal reference construction
//
// A slow, literal form of the per-point construction: angles from the arctangent, the
// search circles stepped outward by 2.5 edge lengths, a full nearest-first sort per point.
// For points in general position the fast triangulator must give the same triangles in
// the same order with the same corner order.

namespace ref {

const double PI = 3.14159265358979323846;

/** Direction angle of q seen from p, in [0, 2 pi]; exactly along +x gives 2 pi. */
double direction(const CDelaunayPoint& p, const CDelaunayPoint& q)
{
    // Equal x is handled apart because the slope would divide by zero. The arctangent covers only
    // the right half plane, so the other quadrants are shifted: q at (1,-1) from the origin gives
    // -pi/4 + 2 pi = 7 pi/4, and q at (-1,1) gives -pi/4 + pi = 3 pi/4.
    if (p.x != q.x) {
        double angle = std::atan((q.y - p.y) / (q.x - p.x));
        if (q.x > p.x && q.y <= p.y) angle += 2.0 * PI;
        if (q.x < p.x) angle += PI;
        return angle;
    }
    if (q.y > p.y) return PI / 2.0;
    if (q.y < p.y) return 3.0 * PI / 2.0;
    // Reached only when both points coincide, where no direction exists.
    return 0.0;
}

/** Angle at v for u, v, w, in [0, 2 pi]. */
double angleAt(const CDelaunayPoint& u, const CDelaunayPoint& v, const CDelaunayPoint& w)
{
    // Adding pi to the difference turns the direction from u to v into the direction from v back
    // to u, so this is the counter-clockwise turn at v from u to w. With v at the origin, u (1,0)
    // and w (0,1): pi/2 - pi + pi = pi/2. The loops then bring the value into range.
    double angle = direction(v, w) - direction(u, v) + PI;
    while (angle < 0.0) angle += 2.0 * PI;
    while (angle > 2.0 * PI) angle -= 2.0 * PI;
    return angle;
}

/** Working side of the directed line a->b (the side of a negative cross product). */
bool workingSide(const CDelaunayPoint& a, const CDelaunayPoint& b, const CDelaunayPoint& p)
{
    // The two ends must differ, since the line's length is a divisor. The working side is the
    // right-hand side when looking from a to b.
    double dx = b.x - a.x, dy = b.y - a.y;
    double length = std::sqrt(dx * dx + dy * dy);
    dx /= length;
    dy /= length;
    if (dx != 0.0) {
        // s is the height of p above the line at p's own x. From (0,0) to (10,0), the point (3,-4)
        // gives s = -4 with dx positive, so it is on the working side. A point exactly on the line
        // gives 0 and is refused, so a collinear point never becomes a third corner.
        double s = (p.y - a.y) - (p.x - a.x) * (dy / dx);
        return (s < 0.0 && dx > 0.0) || (s > 0.0 && dx < 0.0);
    }
    // A vertical line has no slope, so x alone decides: going up, the right-hand side is the
    // larger x; going down, the smaller.
    return (dy > 0.0 && p.x > a.x) || (dy < 0.0 && p.x < a.x);
}

/** Closed circle test with the bounding-box pre-test. */
bool inCircle(double cx, double cy, double r, const CDelaunayPoint& p)
{
    if (p.x < cx - r || p.x > cx + r || p.y < cy - r || p.y > cy + r) return false;
    // Points on the rim count as inside. Four corners of a square therefore all qualify for the
    // same circle, and the choice among them is left to the caller.
    return r * r >= (p.x - cx) * (p.x - cx) + (p.y - cy) * (p.y - cy);
}

/** The reference triangulation: triangles with node-index corners, in creation order. */
std::vector<CDelaunayTriangle> triangulate(std::vector<CDelaunayPoint> points)
{
    // The count before duplicates are removed is kept, because it is the limit that tells real
    // nodes from frame points at the end.
    const int input = static_cast<int>(points.size());
    // Maps a position in the reduced list back to the original node index, with 12 more entries
    // for the frame. If nodes 2 and 4 of five are duplicates, the map becomes 0, 1, 3, 5, 6 and so
    // on: position 2 is node 3, and position 3, the first frame point, maps to 5, which is not
    // below the input count.
    std::vector<int> indexList(input + 12);
    for (int i = 0; i < input + 12; i++) indexList[i] = i;
    for (size_t i = 0; i < points.size(); i++) {
        for (size_t j = i + 1; j < points.size();) {
            // The earlier of two equal points stays. Point and map entry are erased together so
            // they keep matching, and j does not advance because the next point has slid into its
            // place.
            if (points[j].x == points[i].x && points[j].y == points[i].y) {
                points.erase(points.begin() + static_cast<long>(j));
                indexList.erase(indexList.begin() + static_cast<long>(j));
            } else {
                j++;
            }
        }
    }
    const int n = static_cast<int>(points.size());
    std::vector<CDelaunayTriangle> out;
    if (n < 3) return out;
    // The frame is built from the distinct points and appended after them, so positions n to n +
    // 11 are frame points and the loops to n below see real points only.
    std::vector<CDelaunayPoint> frame = delaunayFramePoints(points);
    points.insert(points.end(), frame.begin(), frame.end());
    const int m = n + 12;

    double minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
    for (int i = 0; i < n; i++) {
        minX = std::min(minX, points[i].x);
        maxX = std::max(maxX, points[i].x);
        minY = std::min(minY, points[i].y);
        maxY = std::max(maxY, points[i].y);
    }
    // The cell is a tenth of the shorter side of the box. It fixes the order in which points get
    // their stars, and with it the order in which triangles are created.
    double cell = std::min(maxX - minX, maxY - minY) / 10.0;
    std::vector<int> order(n);
    for (int i = 0; i < n; i++) order[i] = i;
    // Points go by rows of cells from the bottom, then left to right in a row. In a box 100 wide
    // and 200 high the cell is 10, so a point (35,12) from the corner is in row 1, column 3. The
    // stable sort keeps list order inside a cell, which the comparison with the fast triangulator
    // depends on.
    std::stable_sort(order.begin(), order.end(), [&](int p, int q) {
        double rp = std::floor((points[p].y - minY) / cell), rq = std::floor((points[q].y - minY) / cell);
        if (rp != rq) return rp < rq;
        return std::floor((points[p].x - minX) / cell) < std::floor((points[q].x - minX) / cell);
    });

    // Shared by the stars of all points: a triangle made for one point is found again through its
    // corners when a neighbour's turn comes, so it is not made twice.
    std::vector<CDelaunayTriangle> created;
    std::vector<std::vector<int>> incident(m);
    // Builds the star of a: its neighbours in clockwise order, one edge after another. Frame
    // points get no star of their own; they only serve as neighbours.
    for (int a : order) {
        const CDelaunayPoint& pa = points[a];
        std::vector<int> sorted(m);
        std::vector<double> d2(m);
        for (int i = 0; i < m; i++) {
            sorted[i] = i;
            d2[i] = (points[i].x - pa.x) * (points[i].x - pa.x) + (points[i].y - pa.y) * (points[i].y - pa.y);
        }
        // With duplicates gone, a is the one point at distance zero and comes first, so entry 1 is
        // its nearest neighbour. Equal distances keep index order.
        std::stable_sort(sorted.begin(), sorted.end(), [&](int p, int q) { return d2[p] < d2[q]; });
        // The row holds a itself, then the first neighbour, then the following ones. Entry 1 is
        // the mark the walk must return to for the star to close.
        std::vector<int> row = {a};
        std::vector<char> visited(m, 0);
        visited[a] = 1;
        int e = sorted[1];
        // Looks for an edge whose circle, with the edge as diameter, holds no other point; such an
        // edge belongs to the triangulation. A point found inside is nearer to a than e was, so
        // the search must end. As e starts as the nearest point, it usually stands at once.
        for (bool again = true; again;) {
            again = false;
            double cx = (pa.x + points[e].x) / 2.0, cy = (pa.y + points[e].y) / 2.0;
            double r = std::sqrt(d2[e]) / 2.0;
            for (int p : sorted) {
                if (p == a || p == e || !inCircle(cx, cy, r, points[p])) continue;
                e = p;
                again = true;
                break;
            }
        }
        row.push_back(e);
        visited[e] = 1;
        // Each round moves from the edge a-e to the next neighbour, by an existing triangle if
        // there is one and by a new one otherwise. The limit stops the walk once the row could
        // hold every point.
        while (static_cast<int>(row.size()) < m) {
            int next = -1;
            bool closed = false;
            for (int id : incident[e]) {
                const CDelaunayTriangle& t = created[id];
                if (t.corner[0] != a && t.corner[1] != a && t.corner[2] != a) continue;
                // The third corner is what remains of the sum: corners 4, 9 and 2 with a = 4 and e
                // = 9 leave 2.
                int mm = t.corner[0] + t.corner[1] + t.corner[2] - a - e;
                // A triangle leading back to the first neighbour closes the star. The exception is
                // the second neighbour, whose triangle with the first is the one the walk has just
                // come through; without it the star would close after a single triangle.
                if (mm == row[1] && !(row.size() >= 3 && e == row[2])) {
                    closed = true;
                    break;
                }
                // An edge can have a triangle on both sides. The angle test takes the one ahead in
                // the clockwise turn, and the visited mark refuses to step back.
                if (!visited[mm] && angleAt(pa, points[e], points[mm]) < PI) {
                    next = mm;
                    break;
                }
            }
            if (closed) break;
            // No triangle lies ahead of this edge yet, so the third corner is searched among the
            // points on the working side. If there are none, the edge is on the outer border and
            // the star stays open.
            if (next < 0) {
                std::vector<int> marked;
                for (int p = 0; p < m; p++) {
                    if (p != a && p != e && workingSide(pa, points[e], points[p])) marked.push_back(p);
                }
                if (marked.empty()) break;
                // A quarter turn clockwise from the edge points straight into the working side: an
                // edge along +x has direction 2 pi, giving 3 pi/2, straight down.
                double theta = direction(pa, points[e]) - PI / 2.0;
                if (theta < 0.0) theta += 2.0 * PI;
                double ux = std::cos(theta), uy = std::sin(theta);
                // Circle centres move away along that perpendicular and each circle passes through
                // both edge ends. For an edge of length 10 the first centre is 25 away with radius
                // about 25.5, the second 50 away with radius about 50.2. The part on the working
                // side grows with each step.
                double step = 2.5 * std::sqrt(d2[e]);
                double mx = (pa.x + points[e].x) / 2.0, my = (pa.y + points[e].y) / 2.0;
                // The step limit ends the search for points so close to the edge's line that the
                // circle would have to become enormous. The star is then left open.
                for (int k = 1; next < 0 && k < 10000000; k++) {
                    double cx = mx + k * step * ux, cy = my + k * step * uy;
                    double r = std::sqrt((cx - pa.x) * (cx - pa.x) + (cy - pa.y) * (cy - pa.y));
                    double best = -1.0;
                    for (int p : marked) {
                        if (!inCircle(cx, cy, r, points[p])) continue;
                        // The point that sees the edge under the widest angle has a circle through
                        // it and both edge ends with no other working-side point inside. Points
                        // still outside the present circle see it under a smaller angle, so the
                        // first circle with a hit is enough.
                        double angle = angleAt(points[e], points[p], pa);
                        // On equal angles the point with the higher index wins, since the marked
                        // points run in rising order. The start value of -1 lets the first hit
                        // through whatever its angle.
                        if (angle >= best) {
                            best = angle;
                            next = p;
                        }
                    }
                }
                if (next < 0) break;
                CDelaunayTriangle t;
                // The id is the position in the created list, because the incident lists store ids
                // and look triangles up by them.
                t.id = static_cast<int>(created.size());
                t.corner[0] = a;
                t.corner[1] = e;
                t.corner[2] = next;
                created.push_back(t);
                incident[a].push_back(t.id);
                incident[e].push_back(t.id);
                incident[next].push_back(t.id);
                // A new triangle that ends at the first neighbour closes the star, and that
                // neighbour must not enter the row a second time.
                if (next == row[1]) break;
            }
            row.push_back(next);
            visited[next] = 1;
            e = next;
        }
    }
    // Corners go back to original node indexes, and a triangle with even one frame corner is
    // dropped whole. Ids are copied unchanged, so the ids kept can have gaps.
    for (const CDelaunayTriangle& t : created) {
        CDelaunayTriangle o = t;
        bool real = true;
        for (int c = 0; c < 3; c++) {
            o.corner[c] = indexList[t.corner[c]];
            if (o.corner[c] >= input) real = false;
        }
        if (real) out.push_back(o);
    }
    return out;
}

}  // namespace ref

namespace {

/** Random points in general position: integers plus irregular fractions. */
std::vector<CDelaunayPoint> generalPoints(uint32_t seed, int count, int range)
{
    randomSetSeed(seed);
    std::vector<CDelaunayPoint> points;
    for (int i = 0; i < count; i++) {
        CDelaunayPoint p;
        p.id = i;
        // The integer part spreads the points, the second term adds a fraction in steps of
        // 1/32768, and the third shifts it by at most about 0.00003. This makes three points on a
        // line or four on a circle very unlikely, so the result does not hang on how ties are
        // broken.
        p.x = randomRange(-range, range) + randomRange(0, 32767) / 32768.0 + randomRange(0, 32767) * 1.0e-9;
        p.y = randomRange(-range, range) + randomRange(0, 32767) / 32768.0 + randomRange(0, 32767) * 1.0e-9;
        points.push_back(p);
    }
    return points;
}

}  // namespace

TEST(DelaunayReference, LiteralConstructionGivesTheSameLines)
{
    // Both seeds are included in the range, so {false, 1, 12, 3} runs twelve sets of three points.
    struct Case {
        bool integer;
        uint32_t firstSeed, lastSeed;
        int count;
    };
    // Many small sets exercise stars made up mostly of frame points, while the few large ones
    // limit the time taken by the slow construction. Integer sets add duplicates and ties.
    const Case cases[] = {{false, 1, 12, 3},   {false, 1, 12, 4}, {false, 1, 12, 5},
                          {false, 1, 12, 10},  {false, 1, 8, 50}, {false, 1, 4, 200},
                          {false, 1, 2, 1035}, {true, 1, 3, 400}, {true, 4, 5, 1035}};
    for (const Case& c : cases) {
        for (uint32_t seed = c.firstSeed; seed <= c.lastSeed; seed++) {
            std::vector<CDelaunayPoint> points =
                c.integer ? makePoints(randomPoints(seed, c.count, 990)) : generalPoints(seed, c.count, 990);
            // The reference takes its points by value and runs first, so both constructions see
            // the same input even if the fast one changes the list it is given.
            std::string expected = delaunayFormatTriangles(ref::triangulate(points));
            std::vector<CDelaunayTriangle> got;
            delaunayTriangulatePoints(points, got);
            // For large sets an empty text would mean two empty results being compared. Smaller
            // sets are not held to this.
            if (c.count >= 50) {
                EXPECT_FALSE(expected.empty());
            }
            EXPECT_EQ(delaunayFormatTriangles(got), expected) << "seed " << seed << " count " << c.count;
        }
    }
}

TEST(DelaunayReference, WholeTriangulationGivesTheSameStarsAsTheSearches)
{
    // Inputs full of common circles and lines as well as random ones: lattices, the lattice
    // points of circles, rows with a few points off them, near duplicates, big coordinates.
    std::vector<std::vector<CDelaunayPoint>> inputs;
    for (uint32_t seed = 1; seed <= 6; seed++) {
        inputs.push_back(makePoints(randomPoints(seed, 30 * static_cast<int>(seed), 990)));
        inputs.push_back(generalPoints(seed + 50, 40 * static_cast<int>(seed), 500));
        inputs.push_back(makePoints(randomPoints(seed + 90, 200, 12)));  // dense: many ties
    }
    std::vector<std::pair<int, int>> lattice, circles, rows;
    for (int x = 0; x < 9; x++) {
        for (int y = 0; y < 7; y++) lattice.emplace_back(x * 10, y * 10);
    }
    // Whole-number points exactly on a circle, such as (3,4) for radius 5, so many points share
    // one empty circle. The shift by three radii puts the centres at 15, 75 and 195 and keeps the
    // circles apart.
    for (int r : {5, 25, 65}) {
        for (int x = -r; x <= r; x++) {
            for (int y = -r; y <= r; y++) {
                if (x * x + y * y == r * r) circles.emplace_back(x + 3 * r, y);
            }
        }
    }
    // Forty points on one line, with one point above and one below, give long thin triangles on
    // both sides of the row.
    for (int x = 0; x < 40; x++) rows.emplace_back(x * 7, 0);
    rows.emplace_back(50, 33);
    rows.emplace_back(120, -8);
    inputs.push_back(makePoints(lattice));
    inputs.push_back(makePoints(circles));
    inputs.push_back(makePoints(rows));
    inputs.push_back(makePoints({{0, 0}, {1, 0}, {0, 1}, {1, 1}, {100000000, 1}, {-100000000, 3}, {5, 99999999}}));
    // Cleared so that the search through the log at the end sees only messages from the runs
    // below.
    engineLog.stored.clear();
    for (const std::vector<CDelaunayPoint>& input : inputs) {
        // Separate copies, so that one run cannot pass a changed list to the other.
        std::vector<CDelaunayPoint> a = input, b = input;
        std::vector<CDelaunayTriangle> fromMesh, fromSearch;
        delaunaySetStarSearch(false);
        EXPECT_EQ(delaunayTriangulatePoints(a, fromMesh), 1);
        delaunaySetStarSearch(true);
        EXPECT_EQ(delaunayTriangulatePoints(b, fromSearch), 1);
        // The switch outlives the call, so it is put back before the assertion below that can
        // leave the test early.
        delaunaySetStarSearch(false);
        EXPECT_EQ(delaunayFormatTriangles(fromMesh), delaunayFormatTriangles(fromSearch)) << input.size() << " points";
        // Stops here on a difference in size, because the loop below reads both lists with one
        // index.
        ASSERT_EQ(fromMesh.size(), fromSearch.size());
        for (size_t k = 0; k < fromMesh.size(); k++) EXPECT_EQ(fromMesh[k].id, fromSearch[k].id);
    }
    // The whole triangulation never had to fall back on the searches.
    for (const CLogMessage& message : engineLog.stored)
        EXPECT_EQ(message.text.find("whole triangulation"), std::string::npos);
}

TEST(DelaunayNodes, ParsesFieldsBlanksAndSkippedLines)
{
    std::vector<CDelaunayNode> nodes;
    // Six lines ended by a newline plus blanks inside fields: blanks and tabs around a number are
    // skipped, and a line needs at least two fields to become a node.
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
    // Letters after a number end it without spoiling the field, so "-2.25xyz" reads as -2.25.
    EXPECT_DOUBLE_EQ(nodes[2].x, 1.5);
    EXPECT_DOUBLE_EQ(nodes[2].y, -2.25);
    // A lone comma makes two empty fields, which is enough for a node, and an empty field reads as
    // zero.
    EXPECT_EQ(nodes[3].index, 3);
    EXPECT_DOUBLE_EQ(nodes[3].x, 0.0);
}

TEST(DelaunayNodes, RefusesUnusableCoordinatesAndSplitsLongLines)
{
    std::vector<CDelaunayNode> nodes;
    // 300 blanks and "1,2" exceed one piece of 255, so 45 blanks and the numbers remain for the
    // second piece.
    std::string longLine(300, ' ');
    longLine += "1,2\n";
    delaunayParseNodes("nan,1\n1e300,2\ninf,3\n1e999,3\n-4,-1e999\n3,4\n1e-999,5\n" + longLine, nodes);
    // The 300 blanks are read as a piece of 255 (no field) and a piece ending in "1,2".
    ASSERT_EQ(nodes.size(), 3u);
    EXPECT_DOUBLE_EQ(nodes[0].x, 3.0);
    // The five lines refused before this one take no index either, so the first accepted node is
    // number 0.
    EXPECT_EQ(nodes[0].index, 0);
    // A number too small to hold reads as zero, like any tiny number.
    EXPECT_DOUBLE_EQ(nodes[1].x, 0.0);
    EXPECT_DOUBLE_EQ(nodes[1].y, 5.0);
    EXPECT_DOUBLE_EQ(nodes[2].x, 1.0);
    EXPECT_DOUBLE_EQ(nodes[2].y, 2.0);
}

TEST(DelaunayNodes, FormatsIntegersWithoutBlanks)
{
    std::vector<CDelaunayNode> nodes(2);
    nodes[0].x = -12;
    nodes[0].y = 0;
    nodes[1].x = 990;
    nodes[1].y = -990;
    // Whole numbers come out without a decimal part, one node to a line. The same format serves as
    // the node file in the round trip below.
    EXPECT_EQ(delaunayFormatNodes(nodes), "-12,0\n990,-990\n");
}

TEST(DelaunayFixtures, ThreePointsGiveOneClockwiseTriangle)
{
    std::vector<std::pair<int, int>> xy = {{0, 0}, {10, 0}, {3, 8}};
    std::vector<CDelaunayTriangle> t = triangulate(xy);
    ASSERT_EQ(t.size(), 1u);
    // The input order 0, 1, 2 runs counter-clockwise with a cross product of 80, so the
    // triangulator must order the corners itself to pass.
    EXPECT_LT(cross(xy, t[0]), 0);
    // A set, because the corner the triangle starts with is not part of the promise.
    std::set<int> corners(t[0].corner, t[0].corner + 3);
    EXPECT_EQ(corners, (std::set<int>{0, 1, 2}));
}

TEST(DelaunayFixtures, FewerThanThreeDistinctPointsGiveNothing)
{
    const std::vector<std::vector<std::pair<int, int>>> cases = {
        {}, {{1, 1}}, {{1, 1}, {5, 5}}, {{1, 1}, {5, 5}, {1, 1}, {5, 5}, {5, 5}}};
    for (const auto& xy : cases) {
        std::vector<CDelaunayPoint> points = makePoints(xy);
        std::vector<CDelaunayTriangle> triangles;
        // Zero means too few distinct points. The last case has five entries but only two
        // different positions.
        EXPECT_EQ(delaunayTriangulatePoints(points, triangles), 0);
        EXPECT_TRUE(triangles.empty());
    }
}

TEST(DelaunayFixtures, SquareGivesTwoTrianglesOnOneDiagonal)
{
    std::vector<std::pair<int, int>> xy = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    std::vector<CDelaunayTriangle> t = triangulate(xy);
    ASSERT_EQ(t.size(), 2u);
    std::set<std::pair<int, int>> edges;
    for (const CDelaunayTriangle& tri : t) {
        EXPECT_LT(cross(xy, tri), 0);
        for (int k = 0; k < 3; k++) {
            int a = tri.corner[k], b = tri.corner[(k + 1) % 3];
            // Each edge is stored with the smaller index first, so the shared diagonal, met once
            // from either side, counts once: six sides become five edges.
            edges.insert({std::min(a, b), std::max(a, b)});
        }
    }
    // Four sides and exactly one diagonal.
    EXPECT_EQ(edges.size(), 5u);
    EXPECT_NE(edges.count({0, 2}) + edges.count({1, 3}), 0u);
    // The four corners lie on one circle, so either diagonal is correct and the test accepts both.
    EXPECT_EQ(edges.count({0, 2}) + edges.count({1, 3}), 1u);
}

TEST(DelaunayFixtures, DuplicatesKeepTheFirstNode)
{
    std::vector<std::pair<int, int>> xy = {{0, 0}, {10, 0}, {10, 0}, {3, 8}, {0, 0}};
    std::vector<CDelaunayTriangle> t = triangulate(xy);
    ASSERT_EQ(t.size(), 1u);
    std::set<int> corners(t[0].corner, t[0].corner + 3);
    // Nodes 2 and 4 repeat nodes 1 and 0. The last corner is still called 3, so removing
    // duplicates must not renumber the nodes in the result.
    EXPECT_EQ(corners, (std::set<int>{0, 1, 3}));
}

TEST(DelaunayFixtures, CollinearPointsGiveNoTriangle)
{
    for (auto xy : {std::vector<std::pair<int, int>>{{0, 5}, {3, 5}, {9, 5}, {20, 5}},
                    std::vector<std::pair<int, int>>{{7, -3}, {7, 0}, {7, 40}}}) {
        std::vector<CDelaunayPoint> points = makePoints(xy);
        std::vector<CDelaunayTriangle> triangles;
        // Unlike the case of too few points this counts as done, so the return value is 1 although
        // no triangle without a frame point exists.
        EXPECT_EQ(delaunayTriangulatePoints(points, triangles), 1);
        EXPECT_TRUE(triangles.empty());
    }
}

TEST(DelaunayFixtures, RandomPointsGiveCornersBelowCountAndClockwise)
{
    for (uint32_t seed : {1u, 2u, 3u}) {
        std::vector<std::pair<int, int>> xy = randomPoints(seed, 300, 990);
        std::vector<CDelaunayTriangle> t = triangulate(xy);
        ASSERT_FALSE(t.empty());
        std::set<std::vector<int>> seen;
        for (const CDelaunayTriangle& tri : t) {
            for (int c : tri.corner) {
                EXPECT_GE(c, 0);
                // Frame points are numbered from the input count up, so an index of 300 or more
                // would be a frame corner that leaked out.
                EXPECT_LT(c, 300);
            }
            EXPECT_LT(cross(xy, tri), 0);
            // Sorted, so that the same triangle found from another of its corners gives the same
            // key.
            std::vector<int> key(tri.corner, tri.corner + 3);
            std::sort(key.begin(), key.end());
            EXPECT_TRUE(seen.insert(key).second) << "triangle made twice";
        }
    }
}

TEST(DelaunayFixtures, SamePointsGiveSameTrianglesLineForLine)
{
    std::vector<std::pair<int, int>> xy = randomPoints(77, 400, 990);
    std::string first = delaunayFormatTriangles(triangulate(xy));
    // A second run in the same process would differ if anything left by the first one influenced
    // the order.
    std::string second = delaunayFormatTriangles(triangulate(xy));
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, second);
}

TEST(DelaunayFixtures, FrameHasTwelvePointsAroundTheInput)
{
    std::vector<CDelaunayPoint> points = makePoints({{0, 0}, {30, 0}, {0, 60}});
    std::vector<CDelaunayPoint> frame = delaunayFramePoints(points);
    ASSERT_EQ(frame.size(), 12u);
    // Box (0,0)-(30,60) widened by 15 and 30 on each side: x0 -15, x1 45, y0 -30, y1 90;
    // clockwise (y up) from the lower left corner, up the left side, at thirds of each side.
    const double expected[12][2] = {{-15, -30}, {-15, 10}, {-15, 50}, {-15, 90}, {5, 90},   {25, 90},
                                    {45, 90},   {45, 50},  {45, 10},  {45, -30}, {25, -30}, {5, -30}};
    for (int i = 0; i < 12; i++) {
        EXPECT_DOUBLE_EQ(frame[i].x, expected[i][0]) << i;
        EXPECT_DOUBLE_EQ(frame[i].y, expected[i][1]) << i;
        // Frame ids go on after the three input points, from 3 to 14.
        EXPECT_EQ(frame[i].id, 3 + i);
    }
}

// [SECTION] File round trip

class DelaunayFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The fixture gives each test its own folder and its own small galaxy, because the file
        // functions work on shared planet data and a shared folder setting.
        folders = std::make_unique<CTempFolders>(false);
        delaunaySetTempFolder(folders->gameFolder() + "tmp");
        // Makes sure the tmp folder is there for tests that write the triangle file before any
        // node file.
        folders->writeFile("tmp/keep.txt", "");
        for (int i = 0; i < PLANET_HARD_NUM; i++) planetReset(planets[i], i);
        // Planets 1 to 4 are in use and match nodes 0 to 3; entry 0 is no planet.
        PLANET_NUM = 5;
        for (int i = 1; i < PLANET_NUM; i++) planets[i].systemKind = SYSTEMKIND_NORMAL;
    }
    void TearDown() override
    {
        // The shared settings are cleared before the folder goes, so later tests do not point at a
        // folder that is gone.
        delaunaySetTempFolder("");
        PLANET_NUM = 0;
        folders.reset();
    }
    std::unique_ptr<CTempFolders> folders;
};

TEST_F(DelaunayFiles, WritesTriangleFileAndLinksEveryTriangle)
{
    folders->writeFile("tmp/DT.in.txt", "0,0\n100,0\n100,100\n0,100\n");
    delaunayTriangulate();
    std::string out = folders->readFile("tmp/DT.out.txt");
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 2);
    // A square's two triangles give each planet two or three links.
    for (int i = 1; i < 5; i++) {
        int links = 0;
        // On the square a planet off the diagonal has its two sides as links, and a planet on it
        // has the diagonal as a third.
        for (int s = 0; s < 8; s++) links += planets[i].laneSlots[s] != 0;
        EXPECT_GE(links, 2);
        EXPECT_LE(links, 3);
    }
}

TEST_F(DelaunayFiles, TwoDistinctPointsWriteAnEmptyFile)
{
    folders->writeFile("tmp/DT.in.txt", "1,1\n1,1\n2,2\n");
    // Too few points is still a success here: the file is made, with nothing in it.
    EXPECT_TRUE(
        delaunayTriangulateFile(folders->gameFolder() + "tmp/DT.in.txt", folders->gameFolder() + "tmp/DT.out.txt"));
    EXPECT_TRUE(folders->exists("tmp/DT.out.txt"));
    EXPECT_EQ(folders->readFile("tmp/DT.out.txt"), "");
    for (int i = 1; i < PLANET_NUM; i++) {
        for (int s = 0; s < 8; s++) EXPECT_EQ(planets[i].laneSlots[s], 0);
    }
}

TEST_F(DelaunayFiles, ThirdFieldIsReadButChangesNothing)
{
    const std::string in = folders->gameFolder() + "tmp/DT.in.txt";
    const std::string out = folders->gameFolder() + "tmp/DT.out.txt";
    // The fourth point lies outside the circle through the other three, so one diagonal is clearly
    // right and both runs must choose it.
    folders->writeFile("tmp/DT.in.txt", "0,0\n100,0\n100,90\n5,100\n");
    ASSERT_TRUE(delaunayTriangulateFile(in, out));
    std::string flat = folders->readFile("tmp/DT.out.txt");
    folders->writeFile("tmp/DT.in.txt", "0,0,7\n100,0,-300,1\n100,90,0.5\n5,100,99999\n");
    std::vector<CDelaunayNode> nodes;
    ASSERT_TRUE(delaunayReadNodes(in, nodes));
    ASSERT_EQ(nodes.size(), 4u);
    // Shows that the third field really reaches the node, so the equal output below is not due to
    // the field being lost on reading.
    EXPECT_DOUBLE_EQ(nodes[1].z, -300.0);
    ASSERT_TRUE(delaunayTriangulateFile(in, out));
    EXPECT_EQ(folders->readFile("tmp/DT.out.txt"), flat);
    EXPECT_EQ(std::count(flat.begin(), flat.end(), '\n'), 2);
}

TEST_F(DelaunayFiles, MissingOrChangedNodeFileFallsBackToThePositionsWritten)
{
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
    // Two nodes were read where four were written, so the file is not believed and the result
    // comes from memory.
    EXPECT_FALSE(delaunayTriangulateFile(in, out, &written));
    EXPECT_EQ(folders->readFile("tmp/DT.out.txt"), fromMemory);
    // The right file: success and the same triangles.
    folders->writeFile("tmp/DT.in.txt", delaunayFormatNodes(written));
    EXPECT_TRUE(delaunayTriangulateFile(in, out, &written));
    EXPECT_EQ(folders->readFile("tmp/DT.out.txt"), fromMemory);
}

TEST_F(DelaunayFiles, UnwritableTriangleFileStillLinks)
{
    folders->writeFile("tmp/DT.in.txt", "0,0\n100,0\n50,80\n");
    // The output folder does not exist, so the file cannot be opened, yet the lanes in memory must
    // still be laid.
    EXPECT_FALSE(delaunayTriangulateFile(folders->gameFolder() + "tmp/DT.in.txt",
                                         folders->gameFolder() + "missing-folder/DT.out.txt"));
    int links = 0;
    for (int i = 1; i < 4; i++) {
        for (int s = 0; s < 8; s++) links += planets[i].laneSlots[s] != 0;
    }
    // Three planets, each linked to the other two, fill six slots.
    EXPECT_EQ(links, 6);
}
