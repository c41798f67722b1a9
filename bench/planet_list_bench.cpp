// bench-links: vk_model
// planet_list_bench.cpp: the list of planets' work per frame on the largest galaxy (999
// planets, all explored, so every row is listed): collect, filter and sort by each key,
// the Empire's tab, and a search. The screen collects its rows once per frame into a
// vector it keeps, so the figure is the list's cost per frame.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "empire/model/planet_list.h"

namespace {

/** The largest galaxy with every planet explored (built once). */
void listBenchPrepare()
{
    static bool ready = false;
    if (ready) return;
    if (!turnBenchFindData()) return;
    turnBenchNewGame(20261217);
    for (int32_t i = 1; i <= lastPlanet; ++i) planets[i].explored = 1;
    ready = true;
}

/** One frame's collect: range(0) the tab, range(1) the sort key, range(2) 1 with a search. */
void BM_PlanetListFrame(benchmark::State& state)
{
    listBenchPrepare();
    const int32_t tab = static_cast<int32_t>(state.range(0));
    const int32_t key = static_cast<int32_t>(state.range(1));
    const std::string search = state.range(2) ? "a" : "";
    std::vector<int32_t> rows;
    rows.reserve(1024);
    for (auto _ : state) {
        planetListCollect(tab, search, key, rows);
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["rows"] = static_cast<double>(rows.size());
    state.counters["planets"] = static_cast<double>(lastPlanet);
}

}  // namespace

BENCHMARK(BM_PlanetListFrame)
    ->ArgsProduct({{PLANETLIST_TAB_ALL},
                   {PLANETLIST_SORT_RANGE, PLANETLIST_SORT_POPULATION, PLANETLIST_SORT_RARE, PLANETLIST_SORT_LOYALTY,
                    PLANETLIST_SORT_OWNER},
                   {0}})
    ->Args({PLANETLIST_TAB_ALL, PLANETLIST_SORT_RANGE, 1})
    ->Args({PLANETLIST_TAB_EMPIRE, PLANETLIST_SORT_POPULATION, 0})
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
