// bench-links: vk_model
// save_bench.cpp: saving and loading a largest-galaxy game with a full report page
// (511 reports), in memory and through the file (temporary file, flush, rename). Run
// from the repository (or with VK_SOURCE_DIR set) so that the game's data files are
// found.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "game/flow/save.h"
#include "game/model/report.h"

namespace {

/** A largest-galaxy game, a few turns in, with a full report page. */
bool saveBenchGame()
{
    static bool built = false;
    if (built) return true;
    if (!turnBenchFindData()) return false;
    turnBenchNewGame(3u);
    for (int t = 0; t < 3; ++t) endTurn();
    for (int32_t i = reportPage.count; i < REPORT_MAX; ++i)
        reportAddPlanet(REPORT_KIND_EXPLORATION, 1 + i % lastPlanet, "Exploration",
                        "Explored '%s' (report %d), a long enough line of text.", planets[1 + i % lastPlanet].name, i);
    built = true;
    return true;
}

/** gameSaveToMemory of the largest game. */
void BM_SaveToMemoryLargest(benchmark::State& state)
{
    if (!saveBenchGame()) {
        state.SkipWithError("data folder not found");
        return;
    }
    std::vector<uint8_t> bytes;
    for (auto _ : state) {
        gameSaveToMemory(bytes);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_SaveToMemoryLargest)->Unit(benchmark::kMillisecond);

/** gameSave of the largest game: memory, temporary file, flush, rename. */
void BM_SaveToFileLargest(benchmark::State& state)
{
    if (!saveBenchGame()) {
        state.SkipWithError("data folder not found");
        return;
    }
    const std::string path = turnBenchFolder() + "bench.sav";
    for (auto _ : state) benchmark::DoNotOptimize(gameSave(path.c_str()));
}
BENCHMARK(BM_SaveToFileLargest)->Unit(benchmark::kMillisecond);

/** gameLoadFromMemory of the largest game: parse, checks, commit and rebuild. */
void BM_LoadFromMemoryLargest(benchmark::State& state)
{
    if (!saveBenchGame()) {
        state.SkipWithError("data folder not found");
        return;
    }
    std::vector<uint8_t> bytes;
    gameSaveToMemory(bytes);
    for (auto _ : state) benchmark::DoNotOptimize(gameLoadFromMemory(bytes.data(), bytes.size(), "bench"));
}
BENCHMARK(BM_LoadFromMemoryLargest)->Unit(benchmark::kMillisecond);

/** gameLoad of the largest game from its file. */
void BM_LoadFromFileLargest(benchmark::State& state)
{
    if (!saveBenchGame()) {
        state.SkipWithError("data folder not found");
        return;
    }
    const std::string path = turnBenchFolder() + "bench.sav";
    gameSave(path.c_str());
    for (auto _ : state) benchmark::DoNotOptimize(gameLoad(path.c_str()));
}
BENCHMARK(BM_LoadFromFileLargest)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
