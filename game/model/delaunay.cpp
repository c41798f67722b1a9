// delaunay.cpp: the Delaunay triangulation of the star-system positions.
//
// Every point builds its own star: starting from its nearest neighbour it walks around
// itself clockwise, reusing the triangles that earlier stars made and otherwise finding
// the next neighbour as the point that sees the current edge under the largest angle.
// The stars are normally read off the whole triangulation, built once by inserting the
// points one by one; the circle searches on a uniform grid give the same stars and take
// over when that cannot be built (input on one line). Exact predicates (double
// arithmetic with an error bound, exact expansion arithmetic when the bound is not met)
// make every decision the same in every star, on every machine. Failures are reported
// by the results (no triangles, a file not written); the game has no console, so the
// triangulator prints no progress.
#include "game/model/delaunay.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <new>

#include "engine/core/engine.h"
#include "engine/core/file.h"
#include "engine/core/log.h"
#include "game/model/galaxy.h"

namespace {

// [SECTION] Settings

bool delaunayStarSearchOn = false;
std::string delaunayFolderOverride;

// [SECTION] Exact arithmetic
//
// An expansion is a sum of doubles of increasing magnitude that do not overlap; its sign
// is the sign of its last (largest) component. Only the rare uncertain cases get here.

using Expansion = std::vector<double>;

/** a + b = x + y exactly. */
inline void twoSum(double a, double b, double& x, double& y)
{
    x = a + b;
    double bv = x - a;
    double av = x - bv;
    y = (a - av) + (b - bv);
}

/** a * b = x + y exactly (fma gives the rounding error of the product). */
inline void twoProduct(double a, double b, double& x, double& y)
{
    x = a * b;
    y = std::fma(a, b, -x);
}

/** Adds one double to an expansion. */
Expansion expGrow(const Expansion& e, double b)
{
    Expansion out;
    out.reserve(e.size() + 1);
    double q = b;
    for (double component : e) {
        double sum, err;
        twoSum(q, component, sum, err);
        if (err != 0.0) out.push_back(err);
        q = sum;
    }
    if (q != 0.0 || out.empty()) out.push_back(q);
    return out;
}

/** Sum of two expansions. */
Expansion expAdd(const Expansion& e, const Expansion& f)
{
    Expansion out = e;
    for (double component : f) out = expGrow(out, component);
    return out;
}

/** Expansion times a double. */
Expansion expScale(const Expansion& e, double b)
{
    Expansion out;
    for (double component : e) {
        double p, err;
        twoProduct(component, b, p, err);
        out = expGrow(out, err);
        out = expGrow(out, p);
    }
    return out;
}

/** Product of two expansions. */
Expansion expMul(const Expansion& e, const Expansion& f)
{
    Expansion out{0.0};
    for (double component : f) out = expAdd(out, expScale(e, component));
    return out;
}

/** a - b exactly. */
Expansion expDiff(double a, double b)
{
    double x, y;
    twoSum(a, -b, x, y);
    return Expansion{y, x};
}

/** Negated expansion. */
Expansion expNeg(Expansion e)
{
    for (double& component : e) component = -component;
    return e;
}

/** Sign of an expansion: -1, 0 or 1. */
int expSign(const Expansion& e)
{
    for (size_t i = e.size(); i-- > 0;) {
        if (e[i] > 0.0) return 1;
        if (e[i] < 0.0) return -1;
    }
    return 0;
}

// [SECTION] Predicates

/** Exact sign of the cross product (b - a) x (c - a). */
__attribute__((noinline)) int orientExact(const CDelaunayPoint& a, const CDelaunayPoint& b, const CDelaunayPoint& c)
{
    Expansion l = expMul(expDiff(b.x, a.x), expDiff(c.y, a.y));
    Expansion r = expMul(expDiff(b.y, a.y), expDiff(c.x, a.x));
    return expSign(expAdd(l, expNeg(r)));
}

/** Sign of the cross product (b - a) x (c - a): 1 counter-clockwise, -1 clockwise. */
inline int orientSign(const CDelaunayPoint& a, const CDelaunayPoint& b, const CDelaunayPoint& c)
{
    double left = (b.x - a.x) * (c.y - a.y);
    double right = (b.y - a.y) * (c.x - a.x);
    double det = left - right;
    double bound = 1.0e-15 * (std::fabs(left) + std::fabs(right));
    if (det > bound) return 1;
    if (-det > bound) return -1;
    return orientExact(a, b, c);
}

/** Exact sign of the in-circle determinant. */
__attribute__((noinline)) int incircleExact(const CDelaunayPoint& a, const CDelaunayPoint& b, const CDelaunayPoint& c,
                                            const CDelaunayPoint& d)
{
    Expansion eax = expDiff(a.x, d.x), eay = expDiff(a.y, d.y);
    Expansion ebx = expDiff(b.x, d.x), eby = expDiff(b.y, d.y);
    Expansion ecx = expDiff(c.x, d.x), ecy = expDiff(c.y, d.y);
    Expansion ealift = expAdd(expMul(eax, eax), expMul(eay, eay));
    Expansion eblift = expAdd(expMul(ebx, ebx), expMul(eby, eby));
    Expansion eclift = expAdd(expMul(ecx, ecx), expMul(ecy, ecy));
    Expansion ebc = expAdd(expMul(ebx, ecy), expNeg(expMul(ecx, eby)));
    Expansion eca = expAdd(expMul(ecx, eay), expNeg(expMul(eax, ecy)));
    Expansion eab = expAdd(expMul(eax, eby), expNeg(expMul(ebx, eay)));
    Expansion total = expAdd(expAdd(expMul(ealift, ebc), expMul(eblift, eca)), expMul(eclift, eab));
    return expSign(total);
}

/** Sign of the in-circle determinant: positive when d lies inside the circle through
 *  a, b, c taken counter-clockwise (negative for a clockwise a, b, c). */
inline int incircleSign(const CDelaunayPoint& a, const CDelaunayPoint& b, const CDelaunayPoint& c,
                        const CDelaunayPoint& d)
{
    double adx = a.x - d.x, ady = a.y - d.y;
    double bdx = b.x - d.x, bdy = b.y - d.y;
    double cdx = c.x - d.x, cdy = c.y - d.y;
    double alift = adx * adx + ady * ady;
    double blift = bdx * bdx + bdy * bdy;
    double clift = cdx * cdx + cdy * cdy;
    double bc = bdx * cdy - cdx * bdy;
    double ca = cdx * ady - adx * cdy;
    double ab = adx * bdy - bdx * ady;
    double det = alift * bc + blift * ca + clift * ab;
    double permanent = (std::fabs(bdx * cdy) + std::fabs(cdx * bdy)) * alift +
                       (std::fabs(cdx * ady) + std::fabs(adx * cdy)) * blift +
                       (std::fabs(adx * bdy) + std::fabs(bdx * ady)) * clift;
    double bound = 4.0e-15 * permanent;
    if (det > bound) return 1;
    if (-det > bound) return -1;
    return incircleExact(a, b, c, d);
}

/** Sign of (a - p) . (e - p): not positive when p lies in the closed disk whose diameter is
 *  the segment a-e. */
int diameterSign(const CDelaunayPoint& a, const CDelaunayPoint& e, const CDelaunayPoint& p)
{
    double t1 = (a.x - p.x) * (e.x - p.x);
    double t2 = (a.y - p.y) * (e.y - p.y);
    double dot = t1 + t2;
    double bound = 1.0e-15 * (std::fabs(t1) + std::fabs(t2));
    if (dot > bound) return 1;
    if (-dot > bound) return -1;
    Expansion e1 = expMul(expDiff(a.x, p.x), expDiff(e.x, p.x));
    Expansion e2 = expMul(expDiff(a.y, p.y), expDiff(e.y, p.y));
    return expSign(expAdd(e1, e2));
}

// [SECTION] Triangulation state

/** Uniform grid over the distinct input points (frame points are checked apart). */
struct CDelaunayGrid {
    double minX = 0.0, minY = 0.0, cell = 1.0;
    double maxX = 0.0, maxY = 0.0;  ///< bounding box of the input points
    double inverse = 1.0;           ///< 1 / cell
    int32_t nx = 1, ny = 1;
    std::vector<int32_t> start;  ///< first item of each cell, nx * ny + 1 entries
    std::vector<int32_t> items;  ///< point positions, cell by cell, in list order
    std::vector<double> itemXY;  ///< the items' coordinates, x and y, in the same order
};

/** Everything one triangulation run works on. */
struct CDelaunayRun {
    std::vector<CDelaunayPoint>* points = nullptr;
    int32_t n = 0;  ///< distinct input points (positions 0..n-1); frame points follow
    int32_t m = 0;  ///< n + 12
    CDelaunayGrid grid;
    std::vector<int32_t> incidentFlat;               ///< per point: the first ids of the triangles touching it
    std::vector<int32_t> incidentCount;              ///< per point: number of triangles touching it
    std::vector<std::vector<int32_t>> incidentMore;  ///< per point: the ids beyond the flat slots
    std::vector<CDelaunayTriangle> created;          ///< corners are point positions
    std::vector<int32_t> row;                        ///< the star being built: the point, then its neighbours
    std::vector<int32_t> visitedStamp;               ///< star number that visited each point
    int32_t stamp = 0;
    std::vector<int32_t> scratch;  ///< candidate positions of one query
    bool exactDistances = false;   ///< squared distances are exact (small integers)
};

const CDelaunayPoint& pointAt(const CDelaunayRun& run, int32_t pos) { return (*run.points)[pos]; }

/** Flat slots of the incident-triangle lists per point; more go to incidentMore. */
constexpr int32_t DELAUNAY_INCIDENT_SLOTS = 12;

/** The k-th triangle id incident to point p (k below its count). */
inline int32_t incidentAt(const CDelaunayRun& run, int32_t p, int32_t k)
{
    if (k < DELAUNAY_INCIDENT_SLOTS) return run.incidentFlat[static_cast<size_t>(p) * DELAUNAY_INCIDENT_SLOTS + k];
    return run.incidentMore[p][k - DELAUNAY_INCIDENT_SLOTS];
}

/** Appends a triangle id to point p's incident list. */
void incidentAdd(CDelaunayRun& run, int32_t p, int32_t id)
{
    int32_t k = run.incidentCount[p]++;
    if (k < DELAUNAY_INCIDENT_SLOTS) run.incidentFlat[static_cast<size_t>(p) * DELAUNAY_INCIDENT_SLOTS + k] = id;
    else run.incidentMore[p].push_back(id);
}

/** Cell index of a coordinate along one axis, clamped to the grid. */
inline int32_t gridCell(double value, double origin, double inverse, int32_t count)
{
    double c = (value - origin) * inverse;
    if (!(c >= 0.0)) return 0;  // also NaN
    if (c >= count - 1) return count - 1;
    return static_cast<int32_t>(c);  // truncation is the floor of a value >= 0
}

/** Builds the grid over positions 0..n-1. */
void gridBuild(CDelaunayRun& run)
{
    CDelaunayGrid& g = run.grid;
    double minX = pointAt(run, 0).x, maxX = minX, minY = pointAt(run, 0).y, maxY = minY;
    for (int32_t i = 1; i < run.n; i++) {
        minX = std::min(minX, pointAt(run, i).x);
        maxX = std::max(maxX, pointAt(run, i).x);
        minY = std::min(minY, pointAt(run, i).y);
        maxY = std::max(maxY, pointAt(run, i).y);
    }
    double side = std::max(maxX - minX, maxY - minY);
    int32_t perSide = std::max(1, static_cast<int32_t>(std::sqrt(static_cast<double>(run.n))));
    g.minX = minX;
    g.minY = minY;
    g.cell = side > 0.0 ? side / perSide : 1.0;
    g.inverse = 1.0 / g.cell;
    g.maxX = maxX;
    g.maxY = maxY;
    g.nx = std::min(perSide, static_cast<int32_t>((maxX - minX) / g.cell)) + 1;
    g.ny = std::min(perSide, static_cast<int32_t>((maxY - minY) / g.cell)) + 1;
    g.start.assign(static_cast<size_t>(g.nx) * g.ny + 1, 0);
    std::vector<int32_t> cellOf(run.n);
    for (int32_t i = 0; i < run.n; i++) {
        int32_t cx = gridCell(pointAt(run, i).x, g.minX, g.inverse, g.nx);
        int32_t cy = gridCell(pointAt(run, i).y, g.minY, g.inverse, g.ny);
        cellOf[i] = cy * g.nx + cx;
        g.start[cellOf[i] + 1]++;
    }
    for (size_t c = 1; c < g.start.size(); c++) g.start[c] += g.start[c - 1];
    g.items.assign(run.n, 0);
    std::vector<int32_t> fill(g.start.begin(), g.start.end() - 1);
    for (int32_t i = 0; i < run.n; i++) g.items[fill[cellOf[i]]++] = i;
    g.itemXY.resize(static_cast<size_t>(2) * run.n);
    for (int32_t k = 0; k < run.n; k++) {
        g.itemXY[2 * k] = pointAt(run, g.items[k]).x;
        g.itemXY[2 * k + 1] = pointAt(run, g.items[k]).y;
    }
}

/** Collects into run.scratch every point that may lie in the closed disk (centre cx, cy,
 *  radius r): the input points of the grid cells that meet the disk, then the frame points
 *  near it. With an edge a->e (a >= 0), only cells that reach the working side of the
 *  edge's line are taken. Row by row, the disk and the half-plane give the range of cells
 *  directly. The tests are generous by a small margin; the exact predicates decide. */
void diskQuery(CDelaunayRun& run, double cx, double cy, double r, int32_t a, int32_t e)
{
    const CDelaunayGrid& g = run.grid;
    run.scratch.clear();
    const double gridX1 = g.minX + g.nx * g.cell;
    double reach = r + 1.0e-9 * (r + std::fabs(cx) + std::fabs(cy)) + 1.0e-9;
    double reach2 = reach * reach;
    bool sideFilter = a >= 0;
    double ax = 0.0, ay = 0.0, ex = 0.0, ey = 0.0, tolerance = 0.0, inverseEy = 0.0;
    if (sideFilter) {
        ax = pointAt(run, a).x;
        ay = pointAt(run, a).y;
        ex = pointAt(run, e).x - ax;
        ey = pointAt(run, e).y - ay;
        double scale = std::fabs(ax) + std::fabs(ay) + std::fabs(g.minX) + std::fabs(g.minY) + g.cell * (g.nx + g.ny);
        tolerance = 1.0e-9 * (std::fabs(ex) + std::fabs(ey)) * scale;
        if (ey != 0.0) inverseEy = 1.0 / ey;
    }
    bool everything = !(std::isfinite(cx) && std::isfinite(cy) && std::isfinite(reach2));
    int32_t cy0 = everything ? 0 : gridCell(cy - reach, g.minY, g.inverse, g.ny);
    int32_t cy1 = everything ? g.ny - 1 : gridCell(cy + reach, g.minY, g.inverse, g.ny);
    for (int32_t gy = cy0; gy <= cy1; gy++) {
        double y0 = g.minY + gy * g.cell, y1 = y0 + g.cell;
        double lo = g.minX, hi = gridX1;
        if (!everything) {
            double dy = cy < y0 ? y0 - cy : (cy > y1 ? cy - y1 : 0.0);
            if (dy * dy > reach2) continue;
            double w = std::sqrt(reach2 - dy * dy);
            lo = std::max(lo, cx - w);
            hi = std::min(hi, cx + w);
            if (sideFilter) {
                // Points (x, y) of the row with ex * (y - ay) - ey * (x - ax) <= tolerance.
                double lowest = std::min(ex * (y0 - ay), ex * (y1 - ay));
                if (ey == 0.0) {
                    if (lowest > tolerance) continue;
                } else {
                    // One part in 1e9 of slack covers the rounding of the reciprocal.
                    double bound = ax + (lowest - tolerance) * inverseEy;
                    if (ey > 0.0) lo = std::max(lo, bound - 1.0e-9 * (std::fabs(bound) + g.cell));
                    else hi = std::min(hi, bound + 1.0e-9 * (std::fabs(bound) + g.cell));
                }
            }
            if (!(lo <= hi)) continue;
        }
        int32_t cx0 = gridCell(lo, g.minX, g.inverse, g.nx), cx1 = gridCell(hi, g.minX, g.inverse, g.nx);
        for (int32_t k = g.start[gy * g.nx + cx0]; k < g.start[gy * g.nx + cx1 + 1]; k++) {
            double px = g.itemXY[2 * k] - cx, py = g.itemXY[2 * k + 1] - cy;
            if (everything || px * px + py * py <= reach2) run.scratch.push_back(g.items[k]);
        }
    }
    // The frame points lie outside the input's bounding box: a disk inside it holds none.
    if (!everything && cx - reach > g.minX && cx + reach < g.maxX && cy - reach > g.minY && cy + reach < g.maxY) return;
    for (int32_t f = run.n; f < run.m; f++) {
        double fx = pointAt(run, f).x - cx, fy = pointAt(run, f).y - cy;
        if (everything || fx * fx + fy * fy <= reach2) run.scratch.push_back(f);
    }
}

/** Collects every point (input and frame) into run.scratch. */
void allQuery(CDelaunayRun& run)
{
    run.scratch.clear();
    for (int32_t i = 0; i < run.m; i++) run.scratch.push_back(i);
}

/** Squared distance between two positions. */
double distance2(const CDelaunayRun& run, int32_t i, int32_t j)
{
    double dx = pointAt(run, i).x - pointAt(run, j).x;
    double dy = pointAt(run, i).y - pointAt(run, j).y;
    return dx * dx + dy * dy;
}

/** Nearest-first order: by distance, equal distances by position. */
bool nearer(const CDelaunayRun& run, int32_t a, int32_t p, int32_t q)
{
    double dp = distance2(run, a, p), dq = distance2(run, a, q);
    if (dp != dq) return dp < dq;
    return p < q;
}

/** The nearest other point of a (the second point of a's nearest-first order). Sets
 *  alone when no other point comes within a rounding error of its distance. */
int32_t nearestPoint(CDelaunayRun& run, int32_t a, bool& alone)
{
    const CDelaunayGrid& g = run.grid;
    int32_t best = -1;
    double bestD2 = 0.0, secondD2 = std::numeric_limits<double>::infinity();
    const double ax0 = pointAt(run, a).x, ay0 = pointAt(run, a).y;
    auto consider = [&](int32_t p, double px, double py) {
        if (p == a) return;
        double d2 = (ax0 - px) * (ax0 - px) + (ay0 - py) * (ay0 - py);
        if (best < 0 || d2 < bestD2 || (d2 == bestD2 && p < best)) {
            if (best >= 0) secondD2 = std::min(secondD2, bestD2);
            best = p;
            bestD2 = d2;
        } else {
            secondD2 = std::min(secondD2, d2);
        }
    };
    for (int32_t f = run.n; f < run.m; f++) consider(f, pointAt(run, f).x, pointAt(run, f).y);
    alone = false;
    if (a >= run.n) return best;
    int32_t ax = gridCell(pointAt(run, a).x, g.minX, g.inverse, g.nx);
    int32_t ay = gridCell(pointAt(run, a).y, g.minY, g.inverse, g.ny);
    int32_t rings = std::max(g.nx, g.ny);
    double reach2 = 0.0;
    for (int32_t r = 0; r <= rings; r++) {
        for (int32_t cy = ay - r; cy <= ay + r; cy++) {
            if (cy < 0 || cy >= g.ny) continue;
            bool edgeRow = (cy == ay - r || cy == ay + r);
            for (int32_t cx = ax - r; cx <= ax + r; cx += (edgeRow || r == 0) ? 1 : 2 * r) {
                if (cx < 0 || cx >= g.nx) continue;
                int32_t c = cy * g.nx + cx;
                for (int32_t k = g.start[c]; k < g.start[c + 1]; k++)
                    consider(g.items[k], g.itemXY[2 * k], g.itemXY[2 * k + 1]);
            }
        }
        double reach = r * g.cell;
        reach2 = reach * reach;
        if (best >= 0 && bestD2 * (1.0 + 1.0e-9) < reach2) break;
    }
    // Every point outside the rings searched is farther than reach.
    double near = bestD2 * (1.0 + 1.0e-9);
    alone = best >= 0 && secondD2 > near && reach2 > near;
    return best;
}

/** In-circle sign of a, b, c, d (positions) with symbolic lifting: a point's lifted height
 *  is raised by an infinitesimal that shrinks with its position, so four points on one
 *  circle still get one consistent answer. Never 0 for four distinct cocircular points. */
int incirclePerturbed(const CDelaunayRun& run, int32_t a, int32_t b, int32_t c, int32_t d)
{
    const CDelaunayPoint &pa = pointAt(run, a), &pb = pointAt(run, b), &pc = pointAt(run, c), &pd = pointAt(run, d);
    int s = incircleSign(pa, pb, pc, pd);
    if (s != 0) return s;
    int32_t first = std::min(std::min(a, b), std::min(c, d));
    if (first == a) return orientSign(pb, pc, pd);
    if (first == b) return -orientSign(pa, pc, pd);
    if (first == c) return orientSign(pa, pb, pd);
    return -orientSign(pa, pb, pc);
}

/** True when q sees the edge a-e under a larger angle than p (both on the working side):
 *  q lies inside the circle through a, e, p. Equal angles are decided symbolically. */
bool seesWider(const CDelaunayRun& run, int32_t a, int32_t e, int32_t p, int32_t q)
{
    return incirclePerturbed(run, a, e, p, q) < 0;
}

/** The working side of a->e is its right-hand side (clockwise turn). */
bool onWorkingSide(const CDelaunayRun& run, int32_t a, int32_t e, int32_t p)
{
    return orientSign(pointAt(run, a), pointAt(run, e), pointAt(run, p)) < 0;
}

/** Best candidate of run.scratch for the edge a->e, folded into best. */
void pickWidest(CDelaunayRun& run, int32_t a, int32_t e, int32_t& best)
{
    for (int32_t p : run.scratch) {
        if (p == a || p == e || p == best) continue;
        if (!onWorkingSide(run, a, e, p)) continue;
        if (best < 0 || seesWider(run, a, e, best, p)) best = p;
    }
}

/** The point on the working side of a->e that sees the edge under the largest angle, or
 *  -1 when no point lies on that side. Circles through a and e are searched, their centres
 *  ever farther into the working side, until one holds a point; the circle through a, e
 *  and the widest point found then holds the answer, and is searched too unless the circle
 *  already searched covers it on the working side. */
int32_t searchNeighbour(CDelaunayRun& run, int32_t a, int32_t e)
{
    const CDelaunayPoint& pa = pointAt(run, a);
    const CDelaunayPoint& pe = pointAt(run, e);
    double dx = pe.x - pa.x, dy = pe.y - pa.y;
    double length = std::sqrt(dx * dx + dy * dy);
    double ux = dy / length, uy = -dx / length;  // unit vector into the working side
    double midX = (pa.x + pe.x) * 0.5, midY = (pa.y + pe.y) * 0.5;
    const double frameX0 = pointAt(run, run.n).x, frameY0 = pointAt(run, run.n).y;
    const double frameX1 = pointAt(run, run.n + 6).x, frameY1 = pointAt(run, run.n + 6).y;
    int32_t best = -1;
    double searched = 0.0;
    // Offset of the circle centre from the edge's midpoint: first a little beyond that of
    // an equilateral triangle on the edge (0.29 edge lengths), then doubling.
    double t = 0.6 * length;
    for (int32_t k = 0;; k++, t *= 2.0) {
        double cx = midX + t * ux, cy = midY + t * uy;
        double r = std::sqrt((cx - pa.x) * (cx - pa.x) + (cy - pa.y) * (cy - pa.y));
        // Once the circle holds the whole frame it holds every point: search them all.
        double r2 = r * r;
        double fx0 = (frameX0 - cx) * (frameX0 - cx), fx1 = (frameX1 - cx) * (frameX1 - cx);
        double fy0 = (frameY0 - cy) * (frameY0 - cy), fy1 = (frameY1 - cy) * (frameY1 - cy);
        bool everything =
            !std::isfinite(r) || k > 60 || (fx0 + fy0 < r2 && fx1 + fy0 < r2 && fx0 + fy1 < r2 && fx1 + fy1 < r2);
        if (everything) {
            allQuery(run);
            pickWidest(run, a, e, best);
            return best;
        }
        diskQuery(run, cx, cy, r, a, e);
        pickWidest(run, a, e, best);
        searched = t;
        if (best >= 0) break;
    }
    // Circumcentre of a, e, best: its offset along u tells whether the searched circle
    // covers the circle through best on the working side.
    const CDelaunayPoint& pb = pointAt(run, best);
    double bx = pb.x - pa.x, by = pb.y - pa.y;
    double d = 2.0 * (dx * by - dy * bx);
    double ex2 = dx * dx + dy * dy, bx2 = bx * bx + by * by;
    double ox = (by * ex2 - dy * bx2) / d, oy = (dx * bx2 - bx * ex2) / d;
    double cx = pa.x + ox, cy = pa.y + oy;
    double tBest = (cx - midX) * ux + (cy - midY) * uy;
    double r = std::sqrt(ox * ox + oy * oy);
    if (!(std::isfinite(tBest) && std::isfinite(r))) {
        allQuery(run);
    } else {
        // Generous margins: the circumcentre of a flat triangle carries a larger rounding error.
        if (tBest + 1.0e-6 * (std::fabs(tBest) + length) <= searched) return best;
        diskQuery(run, cx, cy, r * (1.0 + 1.0e-6) + 1.0e-6 * length, a, e);
    }
    pickWidest(run, a, e, best);
    return best;
}

/** First neighbour of a: its nearest point, replaced while another point lies in the closed
 *  circle whose diameter is a-E (the first such point in nearest-first order). */
int32_t firstNeighbour(CDelaunayRun& run, int32_t a)
{
    bool alone = false;
    int32_t e = nearestPoint(run, a, alone);
    if (e < 0) return -1;
    // The closed disk on a and its strict nearest point holds no other point.
    if (alone) return e;
    for (int32_t guard = 0; guard < run.m; guard++) {
        const CDelaunayPoint& pa = pointAt(run, a);
        const CDelaunayPoint& pe = pointAt(run, e);
        double cx = (pa.x + pe.x) * 0.5, cy = (pa.y + pe.y) * 0.5;
        double r = 0.5 * std::sqrt(distance2(run, a, e));
        diskQuery(run, cx, cy, r * (1.0 + 1.0e-6) + 1.0e-6, -1, -1);
        int32_t inside = -1;
        for (int32_t p : run.scratch) {
            if (p == a || p == e) continue;
            if (diameterSign(pa, pe, pointAt(run, p)) > 0) continue;
            if (inside < 0 || nearer(run, a, p, inside)) inside = p;
        }
        if (inside < 0) break;
        e = inside;
    }
    return e;
}

/** Makes triangle (a, e, mm) and records it as incident to its corners. */
bool makeTriangle(CDelaunayRun& run, int32_t a, int32_t e, int32_t mm)
{
    int32_t id = static_cast<int32_t>(run.created.size());
    int32_t corners[3] = {a, e, mm};
    for (int32_t c : corners) {
        if (run.incidentCount[c] >= 2 * run.m) return false;
    }
    CDelaunayTriangle t;
    t.id = id;
    t.corner[0] = a;
    t.corner[1] = e;
    t.corner[2] = mm;
    run.created.push_back(t);
    for (int32_t c : corners) incidentAdd(run, c, id);
    return true;
}

/** Builds the star of point a; returns the length of its neighbour row (neighbours + 1). */
int32_t delaunayInsertPoint(CDelaunayRun& run, int32_t a)
{
    run.stamp++;
    run.row.clear();
    run.row.push_back(a);
    run.visitedStamp[a] = run.stamp;
    int32_t e = firstNeighbour(run, a);
    if (e < 0) return static_cast<int32_t>(run.row.size());
    run.row.push_back(e);
    run.visitedStamp[e] = run.stamp;
    while (true) {
        if (static_cast<int32_t>(run.row.size()) >= run.m) {
            logError("[delaunay] star of point %d does not close; it is left open\n", pointAt(run, a).id);
            break;
        }
        // Reuse a triangle that an earlier star made on the working side of a->e.
        int32_t next = -1;
        bool closed = false;
        for (int32_t k = 0; k < run.incidentCount[e]; k++) {
            const CDelaunayTriangle& t = run.created[incidentAt(run, e, k)];
            // e is a corner; the triangle counts when a is another one.
            if (t.corner[0] != a && t.corner[1] != a && t.corner[2] != a) continue;
            int32_t third = t.corner[0] + t.corner[1] + t.corner[2] - a - e;
            if (third == run.row[1] && (run.row.size() < 3 || e != run.row[2])) {
                closed = true;
                break;
            }
            if (run.visitedStamp[third] != run.stamp && onWorkingSide(run, a, e, third)) {
                next = third;
                break;
            }
        }
        if (closed) break;
        if (next < 0) {
            next = searchNeighbour(run, a, e);
            if (next < 0) break;  // nothing on that side
            if (!makeTriangle(run, a, e, next)) {
                logError("[delaunay] too many triangles at point %d\n", pointAt(run, a).id);
                break;
            }
            if (next == run.row[1]) break;  // the star is closed
        }
        run.row.push_back(next);
        run.visitedStamp[next] = run.stamp;
        e = next;
    }
    return static_cast<int32_t>(run.row.size());
}

// [SECTION] Stars read off the whole triangulation
//
// The same stars, in the same order, come cheaper from the Delaunay triangulation of all
// points built once: each point is inserted by removing the triangles whose circles hold
// it and joining it to the outline of the hole. The same predicates (with the same rule
// for points on a common circle) decide, so the triangulation is the one the stars
// describe; a star is then a walk around its point, clockwise from its first neighbour.
// A frame that is too thin, or a mesh that fails its checks, falls back to the searches.

/** One triangle of the mesh: corners counter-clockwise, the neighbour across from each
 *  corner (-1 on the frame's outline), the star triangle made from it (-1 none yet). */
struct CMeshTriangle {
    int32_t v[3];
    int32_t nb[3];
    int32_t created;
    uint8_t alive;
};

/** The mesh and the scratch of its insertions. */
struct CMesh {
    std::vector<CMeshTriangle> tri;
    std::vector<int32_t> mark;     ///< per triangle: insertion that took it into the hole
    std::vector<int32_t> cavity;   ///< triangles of the current hole
    std::vector<int32_t> byStart;  ///< per point: new triangle whose outline edge starts there
    std::vector<int32_t> byEnd;    ///< per point: new triangle whose outline edge ends there
    std::vector<int32_t> corner;   ///< per point: one live triangle touching it, or -1
    int32_t last = 0;              ///< a live triangle at the last insertion
    int32_t stamp = 0;
};

/** Adds the triangle (a, b, c), counter-clockwise, without neighbours; returns its number. */
int32_t meshAdd(CMesh& mesh, int32_t a, int32_t b, int32_t c)
{
    CMeshTriangle t;
    t.v[0] = a;
    t.v[1] = b;
    t.v[2] = c;
    t.nb[0] = t.nb[1] = t.nb[2] = -1;
    t.created = -1;
    t.alive = 1;
    mesh.tri.push_back(t);
    mesh.mark.push_back(0);
    return static_cast<int32_t>(mesh.tri.size()) - 1;
}

/** Corner index of point a in triangle t, or -1. */
inline int32_t meshSlot(const CMesh& mesh, int32_t t, int32_t a)
{
    const CMeshTriangle& tr = mesh.tri[t];
    return tr.v[0] == a ? 0 : tr.v[1] == a ? 1 : tr.v[2] == a ? 2 : -1;
}

/** A live triangle whose closed area holds point p (a walk from the last insertion), or
 *  -1 when the walk leaves the outline or does not end. */
int32_t meshLocate(const CDelaunayRun& run, const CMesh& mesh, int32_t p)
{
    const CDelaunayPoint& pp = pointAt(run, p);
    int32_t t = mesh.last;
    const int32_t limit = static_cast<int32_t>(mesh.tri.size()) + 16;
    for (int32_t step = 0; step < limit; step++) {
        const CMeshTriangle& tr = mesh.tri[t];
        int32_t across = -1;
        for (int32_t i = 0; i < 3; i++) {
            int32_t k = (i + step) % 3;  // another first edge each step, so the walk cannot cycle
            if (orientSign(pointAt(run, tr.v[(k + 1) % 3]), pointAt(run, tr.v[(k + 2) % 3]), pp) < 0) {
                across = k;
                break;
            }
        }
        if (across < 0) return t;  // on the inner side of all three edges
        t = tr.nb[across];
        if (t < 0) return -1;
    }
    return -1;
}

/** Inserts point p: the triangles whose circles hold it go, and p is joined to every
 *  edge of the hole's outline (a frame edge through p itself is left out: p splits it).
 *  False when no triangle holds p. */
bool meshInsert(const CDelaunayRun& run, CMesh& mesh, int32_t p)
{
    int32_t start = meshLocate(run, mesh, p);
    if (start < 0) return false;
    mesh.stamp++;
    mesh.cavity.clear();
    mesh.cavity.push_back(start);
    mesh.mark[start] = mesh.stamp;
    for (size_t k = 0; k < mesh.cavity.size(); k++) {
        const CMeshTriangle tr = mesh.tri[mesh.cavity[k]];
        for (int32_t i = 0; i < 3; i++) {
            int32_t o = tr.nb[i];
            if (o < 0 || mesh.mark[o] == mesh.stamp) continue;
            const CMeshTriangle& ot = mesh.tri[o];
            if (incirclePerturbed(run, ot.v[0], ot.v[1], ot.v[2], p) <= 0) continue;
            mesh.mark[o] = mesh.stamp;
            mesh.cavity.push_back(o);
        }
    }
    const CDelaunayPoint& pp = pointAt(run, p);
    const int32_t first = static_cast<int32_t>(mesh.tri.size());
    for (int32_t c : mesh.cavity) {
        for (int32_t i = 0; i < 3; i++) {
            int32_t o = mesh.tri[c].nb[i];
            if (o >= 0 && mesh.mark[o] == mesh.stamp) continue;
            int32_t s = mesh.tri[c].v[(i + 1) % 3], e = mesh.tri[c].v[(i + 2) % 3];
            // Only a frame point can lie on the outline; the input lies strictly inside.
            if (p >= run.n && orientSign(pointAt(run, s), pointAt(run, e), pp) <= 0) continue;
            int32_t t = meshAdd(mesh, s, e, p);
            mesh.tri[t].nb[2] = o;
            if (o >= 0) {
                for (int32_t j = 0; j < 3; j++) {
                    if (mesh.tri[o].nb[j] == c) mesh.tri[o].nb[j] = t;
                }
            }
            mesh.byStart[s] = t;
            mesh.byEnd[e] = t;
        }
    }
    for (int32_t c : mesh.cavity) mesh.tri[c].alive = 0;
    const int32_t end = static_cast<int32_t>(mesh.tri.size());
    // Across from s lies the edge e-p, shared with the new triangle starting at e; across
    // from e lies p-s, shared with the one ending at s (none beside a split frame edge).
    for (int32_t t = first; t < end; t++) {
        CMeshTriangle& tr = mesh.tri[t];
        tr.nb[0] = mesh.byStart[tr.v[1]];
        tr.nb[1] = mesh.byEnd[tr.v[0]];
    }
    for (int32_t t = first; t < end; t++) {
        mesh.byStart[mesh.tri[t].v[0]] = -1;
        mesh.byEnd[mesh.tri[t].v[1]] = -1;
    }
    if (end > first) mesh.last = first;
    return end > first;
}

/** True when every side of the frame runs strictly from corner to corner through its
 *  two points (not so for input on one line, whose frame has no height or width). */
bool meshFrameUsable(const CDelaunayRun& run)
{
    const CDelaunayPoint* f = &pointAt(run, run.n);
    return f[0].y < f[1].y && f[1].y < f[2].y && f[2].y < f[3].y && f[3].x < f[4].x && f[4].x < f[5].x &&
           f[5].x < f[6].x && f[6].y > f[7].y && f[7].y > f[8].y && f[8].y > f[9].y && f[9].x > f[10].x &&
           f[10].x > f[11].x && f[11].x > f[0].x;
}

/** Builds the mesh on a usable frame: two triangles on the frame's corners, the other
 *  frame points, then the input points in the processing order. False when a point cannot
 *  be placed or the result fails its checks (2m - 14 triangles for m points with all 12
 *  frame points on the outline, every point touched). */
bool meshBuild(const CDelaunayRun& run, CMesh& mesh, const std::vector<int32_t>& order)
{
    const int32_t n = run.n;
    mesh.tri.reserve(static_cast<size_t>(run.m) * 8);
    mesh.mark.reserve(static_cast<size_t>(run.m) * 8);
    mesh.byStart.assign(run.m, -1);
    mesh.byEnd.assign(run.m, -1);
    // Corners n (x0,y0), n+9 (x1,y0), n+6 (x1,y1), n+3 (x0,y1) run counter-clockwise; the
    // diagonal is the one the circle rule keeps.
    const int32_t c0 = n, c1 = n + 9, c2 = n + 6, c3 = n + 3;
    if (incirclePerturbed(run, c0, c1, c2, c3) > 0) {
        int32_t t0 = meshAdd(mesh, c0, c1, c3);
        int32_t t1 = meshAdd(mesh, c1, c2, c3);
        mesh.tri[t0].nb[0] = t1;  // across from c0: the edge c1-c3
        mesh.tri[t1].nb[1] = t0;  // across from c2: the edge c3-c1
    } else {
        int32_t t0 = meshAdd(mesh, c0, c1, c2);
        int32_t t1 = meshAdd(mesh, c0, c2, c3);
        mesh.tri[t0].nb[1] = t1;  // across from c1: the edge c2-c0
        mesh.tri[t1].nb[2] = t0;  // across from c3: the edge c0-c2
    }
    mesh.last = 0;
    const int32_t sides[8] = {n + 1, n + 2, n + 4, n + 5, n + 7, n + 8, n + 10, n + 11};
    for (int32_t s : sides) {
        if (!meshInsert(run, mesh, s)) return false;
    }
    for (int32_t p : order) {
        if (!meshInsert(run, mesh, p)) return false;
    }
    mesh.corner.assign(run.m, -1);
    int32_t alive = 0;
    for (int32_t t = 0; t < static_cast<int32_t>(mesh.tri.size()); t++) {
        if (!mesh.tri[t].alive) continue;
        alive++;
        for (int32_t k = 0; k < 3; k++) mesh.corner[mesh.tri[t].v[k]] = t;
    }
    if (alive != 2 * run.m - 14) return false;
    for (int32_t i = 0; i < run.m; i++) {
        if (mesh.corner[i] < 0) return false;
    }
    return true;
}

/** First neighbour of a from the mesh: the nearest of its neighbours (equal distances by
 *  position). Exact distances make it the nearest point of all, as the search finds it;
 *  otherwise, or with a near tie, the search decides. */
int32_t meshFirstNeighbour(CDelaunayRun& run, const CMesh& mesh, int32_t a)
{
    if (!run.exactDistances) return firstNeighbour(run, a);
    int32_t best = -1;
    double bestD2 = 0.0;
    const int32_t start = mesh.corner[a];
    int32_t t = start;
    for (int32_t guard = 0; guard < run.m; guard++) {
        int32_t i = meshSlot(mesh, t, a);
        if (i < 0) return firstNeighbour(run, a);
        int32_t p = mesh.tri[t].v[(i + 1) % 3];
        double d2 = distance2(run, a, p);
        if (best < 0 || d2 < bestD2 || (d2 == bestD2 && p < best)) {
            best = p;
            bestD2 = d2;
        }
        t = mesh.tri[t].nb[(i + 2) % 3];
        if (t < 0) return firstNeighbour(run, a);
        if (t == start) return best;
    }
    return firstNeighbour(run, a);
}

/** The star of point a read off the mesh: clockwise around a from its first neighbour E,
 *  each triangle (a, E, M) not made by an earlier star is made now, in this order.
 *  False when the mesh does not close around a. */
bool meshStar(CDelaunayRun& run, CMesh& mesh, int32_t a)
{
    int32_t first = meshFirstNeighbour(run, mesh, a);
    int32_t t = mesh.corner[a];
    if (first < 0 || t < 0) return false;
    // Counter-clockwise a triangle is (a, M, E): turn clockwise (across the edge a-M) until
    // E is the first neighbour.
    int32_t i = meshSlot(mesh, t, a);
    for (int32_t guard = 0; i >= 0 && mesh.tri[t].v[(i + 2) % 3] != first; guard++) {
        t = mesh.tri[t].nb[(i + 2) % 3];
        if (t < 0 || guard > run.m) return false;
        i = meshSlot(mesh, t, a);
    }
    if (i < 0) return false;
    int32_t e = first;
    for (int32_t guard = 0; guard <= run.m; guard++) {
        CMeshTriangle& tr = mesh.tri[t];
        int32_t mm = tr.v[(i + 1) % 3];
        if (tr.created < 0) {
            tr.created = static_cast<int32_t>(run.created.size());
            CDelaunayTriangle made;
            made.id = tr.created;
            made.corner[0] = a;
            made.corner[1] = e;
            made.corner[2] = mm;
            run.created.push_back(made);
        }
        if (mm == first) return true;
        t = tr.nb[(i + 2) % 3];
        if (t < 0) return false;
        i = meshSlot(mesh, t, a);
        if (i < 0) return false;
        e = mm;
    }
    return false;
}

/** Leading floating-point number of a field; 0 when there is none. */
double parseLeadingNumber(const char* begin, const char* end)
{
    if (begin < end && *begin == '+') begin++;
    double value = 0.0;
    auto result = std::from_chars(begin, end, value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        // Too large reads as infinite (the line is then refused), too small as zero.
        std::string field(begin, result.ptr);
        return std::strtod(field.c_str(), nullptr);
    }
    if (result.ec != std::errc()) return 0.0;
    return value;
}

/** Text of one coordinate: an integer when it is one, else the shortest exact form. */
void appendCoordinate(std::string& out, double v)
{
    char buffer[64];
    if (v == std::floor(v) && std::fabs(v) < 2.0e9) {
        std::snprintf(buffer, sizeof(buffer), "%d", static_cast<int32_t>(v));
    } else {
        std::snprintf(buffer, sizeof(buffer), "%.17g", v);
    }
    out += buffer;
}

}  // namespace

// [SECTION] Folder and star search

/** The folder of the node and triangle files. */
std::string delaunayTempFolder()
{
    if (!delaunayFolderOverride.empty()) return delaunayFolderOverride;
    return std::string(TempPath);
}

/** Sets or clears the folder override (a trailing slash is added). */
void delaunaySetTempFolder(const std::string& folder)
{
    delaunayFolderOverride = folder;
    if (!folder.empty() && folder.back() != '/') delaunayFolderOverride += '/';
}

/** Switches between the stars read off the whole triangulation and the circle searches. */
void delaunaySetStarSearch(bool on) { delaunayStarSearchOn = on; }

// [SECTION] Node and triangle files

/** Parses node-file text into nodes, numbering the accepted lines from 0. */
void delaunayParseNodes(const std::string& text, std::vector<CDelaunayNode>& nodes)
{
    size_t pos = 0;
    int32_t index = 0;
    while (pos < text.size()) {
        // One piece as a line reader with a 256-byte buffer returns it.
        size_t end = pos;
        int32_t count = 0;
        while (end < text.size() && count < DELAUNAY_LINE_PIECE) {
            char c = text[end++];
            count++;
            if (c == '\n') break;
        }
        std::string piece;
        for (size_t i = pos; i < end; i++) {
            if (text[i] == '\0') break;
            if (text[i] != '\n') piece += text[i];
        }
        pos = end;
        size_t start = 0;
        while (start < piece.size() && (piece[start] == ' ' || piece[start] == '\t')) start++;
        if (start >= piece.size()) continue;  // no field
        double values[3] = {0.0, 0.0, 0.0};
        int32_t fields = 0;
        size_t fieldStart = start;
        while (true) {
            while (fieldStart < piece.size() && (piece[fieldStart] == ' ' || piece[fieldStart] == '\t')) fieldStart++;
            size_t comma = piece.find(',', fieldStart);
            size_t fieldEnd = comma == std::string::npos ? piece.size() : comma;
            if (fields < 3) values[fields] = parseLeadingNumber(piece.data() + fieldStart, piece.data() + fieldEnd);
            fields++;
            if (comma == std::string::npos) break;
            fieldStart = comma + 1;
        }
        if (fields < 2) continue;
        bool usable = true;
        for (int32_t i = 0; i < 2; i++) {
            if (!std::isfinite(values[i]) || std::fabs(values[i]) > DELAUNAY_COORD_LIMIT) usable = false;
        }
        if (!usable) {
            logError("[delaunay] node line with an unusable coordinate skipped: %.60s\n", piece.c_str());
            continue;
        }
        CDelaunayNode node;
        node.index = index++;
        node.x = values[0];
        node.y = values[1];
        node.z = fields >= 3 ? values[2] : 0.0;
        nodes.push_back(node);
    }
}

/** Reads and parses a node file; false when it cannot be read. */
bool delaunayReadNodes(const std::string& path, std::vector<CDelaunayNode>& nodes)
{
    std::string text;
    if (!fileReadAll(path.c_str(), text)) return false;
    nodes.clear();
    delaunayParseNodes(text, nodes);
    return true;
}

/** Node-file text: "x,y\n" per node, integers without a fraction. */
std::string delaunayFormatNodes(const std::vector<CDelaunayNode>& nodes)
{
    std::string out;
    out.reserve(nodes.size() * 12);
    for (const CDelaunayNode& node : nodes) {
        appendCoordinate(out, node.x);
        out += ',';
        appendCoordinate(out, node.y);
        out += '\n';
    }
    return out;
}

/** Triangle-file text: "a,b,c\n" per triangle. */
std::string delaunayFormatTriangles(const std::vector<CDelaunayTriangle>& triangles)
{
    std::string out;
    out.reserve(triangles.size() * 16);
    char line[48];
    for (const CDelaunayTriangle& t : triangles) {
        std::snprintf(line, sizeof(line), "%d,%d,%d\n", t.corner[0], t.corner[1], t.corner[2]);
        out += line;
    }
    return out;
}

/** Writes and verifies the triangle file, then links every triangle in order. */
bool bSaveTriFile_TRI(const std::string& path, const std::vector<CDelaunayTriangle>& triangles)
{
    std::string text = delaunayFormatTriangles(triangles);
    bool ok = fileWriteScratch(path.c_str(), text.data(), text.size());
    if (ok) {
        std::string back;
        if (!fileReadAll(path.c_str(), back) || back != text) {
            logError("[delaunay] triangle file \"%s\" does not read back as written\n", path.c_str());
            ok = false;
        }
    }
    // The lanes come from the triangles in memory, so a file problem never costs them.
    for (size_t i = 0; i < triangles.size(); i++) {
        const CDelaunayTriangle& t = triangles[i];
        delaunayLinkTriangle(static_cast<int32_t>(i), t.corner[0], t.corner[1], t.corner[2]);
    }
    return ok;
}

// [SECTION] Triangulation

/** The 12 frame points around the points, in the order they are appended. */
std::vector<CDelaunayPoint> delaunayFramePoints(const std::vector<CDelaunayPoint>& points)
{
    std::vector<CDelaunayPoint> frame;
    if (points.empty()) return frame;
    double minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
    for (const CDelaunayPoint& p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    double halfW = (maxX - minX) * 0.5, halfH = (maxY - minY) * 0.5;
    double x0 = minX - halfW, x1 = maxX + halfW, y0 = minY - halfH, y1 = maxY + halfH;
    double w = x1 - x0, h = y1 - y0;
    const double xy[DELAUNAY_FRAME_POINTS][2] = {
        {x0, y0}, {x0, y0 + h / 3},     {x0, y0 + 2 * h / 3}, {x0, y1}, {x0 + w / 3, y1},     {x0 + 2 * w / 3, y1},
        {x1, y1}, {x1, y0 + 2 * h / 3}, {x1, y0 + h / 3},     {x1, y0}, {x0 + 2 * w / 3, y0}, {x0 + w / 3, y0}};
    int32_t n = static_cast<int32_t>(points.size());
    for (int32_t i = 0; i < DELAUNAY_FRAME_POINTS; i++) {
        CDelaunayPoint p;
        p.id = n + i;
        p.x = xy[i][0];
        p.y = xy[i][1];
        frame.push_back(p);
    }
    return frame;
}

/** Triangulates the points; the triangles of input nodes go to triangles. */
int32_t delaunayTriangulatePoints(std::vector<CDelaunayPoint>& points, std::vector<CDelaunayTriangle>& triangles)
{
    triangles.clear();
    int32_t inputCount = static_cast<int32_t>(points.size());
    std::vector<int32_t> indexList;
    CDelaunayRun run;
    try {
        indexList.resize(static_cast<size_t>(inputCount) + DELAUNAY_FRAME_POINTS);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    for (size_t i = 0; i < indexList.size(); i++) indexList[i] = static_cast<int32_t>(i);

    // Duplicates: the first of equal positions stays.
    {
        struct CKey {
            double x, y;
            int32_t pos;
        };
        std::vector<CKey> keys(inputCount);
        for (int32_t i = 0; i < inputCount; i++) keys[i] = {points[i].x, points[i].y, i};
        std::sort(keys.begin(), keys.end(), [](const CKey& p, const CKey& q) {
            if (p.x != q.x) return p.x < q.x;
            if (p.y != q.y) return p.y < q.y;
            return p.pos < q.pos;
        });
        std::vector<uint8_t> removed(inputCount, 0);
        for (int32_t k = 1; k < inputCount; k++) {
            if (keys[k].x == keys[k - 1].x && keys[k].y == keys[k - 1].y) removed[keys[k].pos] = 1;
        }
        size_t kept = 0;
        for (int32_t i = 0; i < inputCount; i++) {
            if (removed[i]) continue;
            points[kept] = points[i];
            indexList[kept] = indexList[i];
            kept++;
        }
        points.resize(kept);
        for (int32_t f = 0; f < DELAUNAY_FRAME_POINTS; f++) indexList[kept + f] = inputCount + f;
        indexList.resize(kept + DELAUNAY_FRAME_POINTS);
    }
    int32_t n = static_cast<int32_t>(points.size());
    if (n < 3) {
        return 0;
    }

    int32_t m = n + DELAUNAY_FRAME_POINTS;
    std::vector<CDelaunayPoint> frame = delaunayFramePoints(points);
    try {
        points.insert(points.end(), frame.begin(), frame.end());
    } catch (const std::bad_alloc&) {
        return 0;
    }
    run.points = &points;
    run.n = n;
    run.m = m;
    try {
        run.incidentFlat.assign(static_cast<size_t>(m) * DELAUNAY_INCIDENT_SLOTS, 0);
        run.incidentCount.assign(m, 0);
        run.incidentMore.assign(m, std::vector<int32_t>());
        run.visitedStamp.assign(m, 0);
        run.row.reserve(64);
        run.created.reserve(static_cast<size_t>(2) * m);
        gridBuild(run);
    } catch (const std::bad_alloc&) {
        return 0;
    }

    // Processing order: grid rows of a tenth of the smaller side, then columns, then list order.
    std::vector<int32_t> order;
    try {
        order.resize(n);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    {
        double minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
        for (int32_t i = 1; i < n; i++) {
            minX = std::min(minX, points[i].x);
            maxX = std::max(maxX, points[i].x);
            minY = std::min(minY, points[i].y);
            maxY = std::max(maxY, points[i].y);
        }
        double cell = std::min(maxX - minX, maxY - minY) / 10.0;
        // A collinear row has no height (or width): the larger side gives the cells then.
        if (!(cell > 0.0)) cell = std::max(maxX - minX, maxY - minY) / 10.0;
        if (!(cell > 0.0)) cell = 1.0;
        struct CKey {
            double row, col;
            int32_t pos;
        };
        std::vector<CKey> keys(n);
        for (int32_t i = 0; i < n; i++) {
            keys[i] = {std::floor((points[i].y - minY) / cell), std::floor((points[i].x - minX) / cell), i};
        }
        double rows = std::floor((maxY - minY) / cell) + 1.0, cols = std::floor((maxX - minX) / cell) + 1.0;
        if (rows * cols <= 4.0 * n + 64.0) {
            // Few cells: a stable counting sort by cell gives the same order as the sort below.
            int32_t columns = static_cast<int32_t>(cols);
            std::vector<int32_t> start(static_cast<size_t>(rows * cols) + 1, 0);
            for (const CKey& k : keys) start[static_cast<size_t>(k.row * columns + k.col) + 1]++;
            for (size_t c = 1; c < start.size(); c++) start[c] += start[c - 1];
            for (const CKey& k : keys) order[start[static_cast<size_t>(k.row * columns + k.col)]++] = k.pos;
        } else {
            std::sort(keys.begin(), keys.end(), [](const CKey& p, const CKey& q) {
                if (p.row != q.row) return p.row < q.row;
                if (p.col != q.col) return p.col < q.col;
                return p.pos < q.pos;
            });
            for (int32_t i = 0; i < n; i++) order[i] = keys[i].pos;
        }
    }

    // Squared distances of integers up to 2^25 are exact in a double.
    run.exactDistances = true;
    for (int32_t i = 0; i < n && run.exactDistances; i++) {
        const double limit = 33554432.0;
        const CDelaunayPoint& p = points[i];
        run.exactDistances =
            p.x == std::floor(p.x) && p.y == std::floor(p.y) && std::fabs(p.x) <= limit && std::fabs(p.y) <= limit;
    }
    bool searched = delaunayStarSearchOn || !meshFrameUsable(run);
    if (!searched) {
        CMesh mesh;
        bool meshed = false;
        try {
            meshed = meshBuild(run, mesh, order);
            for (int32_t k = 0; meshed && k < n; k++) {
                meshed = meshStar(run, mesh, order[k]);
            }
        } catch (const std::bad_alloc&) {
            meshed = false;
        }
        if (!meshed) {
            // The searches give the same stars, only slower.
            logError("[delaunay] the whole triangulation of %d points failed; searching every star\n", n);
            run.created.clear();
            searched = true;
        }
    }
    for (int32_t k = 0; searched && k < n; k++) {
        try {
            delaunayInsertPoint(run, order[k]);
        } catch (const std::bad_alloc&) {
            break;
        }
    }

    for (const CDelaunayTriangle& t : run.created) {
        CDelaunayTriangle out;
        out.id = t.id;
        bool real = true;
        for (int32_t c = 0; c < 3; c++) {
            int32_t node = indexList[t.corner[c]];
            if (node >= inputCount) real = false;
            out.corner[c] = node;
        }
        if (real) triangles.push_back(out);
    }
    return 1;
}

// [SECTION] Runs over the files

/** Reads the nodes, triangulates, writes the triangles; false on a file problem. */
bool delaunayTriangulateFile(const std::string& nodePath, const std::string& triPath,
                             const std::vector<CDelaunayNode>* written)
{
    bool filesOk = true;
    std::vector<CDelaunayNode> nodes;
    bool read = delaunayReadNodes(nodePath, nodes);
    if (!read) {
        logError("[delaunay] cannot read the node file \"%s\"\n", nodePath.c_str());
        filesOk = false;
    }
    if (written != nullptr) {
        bool same = read && nodes.size() == written->size();
        for (size_t i = 0; same && i < nodes.size(); i++) {
            same = nodes[i].x == (*written)[i].x && nodes[i].y == (*written)[i].y;
        }
        if (!same) {
            if (read)
                logError("[delaunay] the node file \"%s\" does not hold the positions written\n", nodePath.c_str());
            logError("[delaunay] triangulating the %d positions kept in memory\n",
                     static_cast<int32_t>(written->size()));
            nodes = *written;
            filesOk = false;
        }
    }
    std::vector<CDelaunayPoint> points;
    points.reserve(nodes.size() + DELAUNAY_FRAME_POINTS);
    for (const CDelaunayNode& node : nodes) {
        CDelaunayPoint p;
        p.id = node.index;
        p.x = node.x;
        p.y = node.y;
        points.push_back(p);
    }
    std::vector<CDelaunayTriangle> triangles;
    delaunayTriangulatePoints(points, triangles);
    if (!bSaveTriFile_TRI(triPath, triangles)) {
        filesOk = false;
    }
    return filesOk;
}

/** Triangulates the node file of the temp folder, logging the run. */
void delaunayTriangulate(const std::vector<CDelaunayNode>* written)
{
    logNotice("D.Triangulation - Begin\n");
    std::string folder = delaunayTempFolder();
    std::string nodePath = folder + DELAUNAY_NODE_FILE;
    std::string triPath = folder + DELAUNAY_TRIANGLE_FILE;
    if (!delaunayTriangulateFile(nodePath, triPath, written)) logError("D.Triangulation - file problem!\n");
    logNotice("D.Triangulation - End\n");
}
