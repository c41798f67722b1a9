// bench-links: vk_model CGAL::CGAL
// galaxy_bench.cpp: whole-galaxy generation at every size, and the triangulator alone
// beside CGAL's Delaunay triangulation of the same points (with the same frame points),
// in memory and with the node/triangle file round trip.
#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/core/dice.h"
#include "engine/core/file.h"
#include "game/model/delaunay.h"
#include "game/model/galaxy.h"
#include "game/model/records.h"

namespace {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using Triangulation = CGAL::Delaunay_triangulation_2<Kernel>;

/** Distinct random integer points of the galaxy's square. */
std::vector<CDelaunayPoint> benchPoints(int count)
{
    randomSetSeed(static_cast<uint32_t>(count));
    std::set<std::pair<int, int>> seen;
    std::vector<CDelaunayPoint> points;
    while (static_cast<int>(points.size()) < count) {
        int x = randomRange(-990, 990), y = randomRange(-990, 990);
        if (!seen.insert({x, y}).second) continue;
        CDelaunayPoint p;
        p.id = static_cast<int32_t>(points.size());
        p.x = x;
        p.y = y;
        points.push_back(p);
    }
    return points;
}

/** The whole generator at galaxy size state.range(0). */
void BM_GenStarmap(benchmark::State& state)
{
    const int size = static_cast<int>(state.range(0));
    uint32_t seed = 1;
    for (auto _ : state) {
        PLANET_NUM = std::min(size * 150 + 250, PLANET_HARD_NUM);
        lastPlanet = PLANET_NUM - 1;
        randomSetSeed(seed++);
        genStarmap();
        benchmark::DoNotOptimize(planets[1].laneCount);
    }
    state.counters["planets"] = PLANET_NUM - 1;
}
BENCHMARK(BM_GenStarmap)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);

/** The triangulator in memory. */
void BM_TriangulateOurs(benchmark::State& state)
{
    const std::vector<CDelaunayPoint> input = benchPoints(static_cast<int>(state.range(0)));
    std::vector<CDelaunayTriangle> triangles;
    for (auto _ : state) {
        std::vector<CDelaunayPoint> points = input;
        delaunayTriangulatePoints(points, triangles);
        benchmark::DoNotOptimize(triangles.data());
    }
    state.counters["triangles"] = static_cast<double>(triangles.size());
}
BENCHMARK(BM_TriangulateOurs)->Arg(400)->Arg(700)->Arg(1035)->Unit(benchmark::kMicrosecond);

/** CGAL on the same points with the same frame points. */
void BM_TriangulateCgal(benchmark::State& state)
{
    const std::vector<CDelaunayPoint> input = benchPoints(static_cast<int>(state.range(0)));
    std::vector<Kernel::Point_2> points;
    for (const CDelaunayPoint& p : input) points.emplace_back(p.x, p.y);
    for (const CDelaunayPoint& f : delaunayFramePoints(input)) points.emplace_back(f.x, f.y);
    size_t faces = 0;
    for (auto _ : state) {
        Triangulation dt;
        dt.insert(points.begin(), points.end());
        faces = dt.number_of_faces();
        benchmark::DoNotOptimize(faces);
    }
    state.counters["faces"] = static_cast<double>(faces);
}
BENCHMARK(BM_TriangulateCgal)->Arg(400)->Arg(700)->Arg(1035)->Unit(benchmark::kMicrosecond);

/** The triangulator with the file round trip: node file written, read, triangle file
 *  written and read back (linking goes to an empty map). */
void BM_TriangulateWithFiles(benchmark::State& state)
{
    const std::vector<CDelaunayPoint> input = benchPoints(static_cast<int>(state.range(0)));
    std::vector<CDelaunayNode> nodes;
    for (const CDelaunayPoint& p : input) {
        CDelaunayNode n;
        n.index = p.id;
        n.x = p.x;
        n.y = p.y;
        nodes.push_back(n);
    }
    PLANET_NUM = 0;
    const std::string folder = delaunayTempFolder();
    const std::string in = folder + DELAUNAY_NODE_FILE, out = folder + DELAUNAY_TRIANGLE_FILE;
    for (auto _ : state) {
        std::string text = delaunayFormatNodes(nodes);
        fileWriteScratch(in.c_str(), text.data(), text.size());
        benchmark::DoNotOptimize(delaunayTriangulateFile(in, out, &nodes));
    }
}
BENCHMARK(BM_TriangulateWithFiles)->Arg(400)->Arg(1035)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    // Node, triangle and log files go to a folder of their own.
    char folder[] = "/tmp/vk-galaxy-bench-XXXXXX";
    if (mkdtemp(folder) == nullptr || chdir(folder) != 0) return 1;
    delaunaySetTempFolder(folder);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    return 0;
}
