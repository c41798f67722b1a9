// bench-links: vk_model
// turn_bench.cpp: newGame on the largest galaxy, and one end of turn on a mid-game
// largest galaxy. Run from the repository (or with VK_SOURCE_DIR set) so that the
// game's data files are found.
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"
#include "game/flow/endturn.h"
#include "menus/model/menus_services.h"

namespace {

/** newGame on the largest galaxy (1000 planet slots). */
void BM_NewGameLargest(benchmark::State& state)
{
    if (!turnBenchFindData()) {
        state.SkipWithError("data folder not found");
        return;
    }
    uint32_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        turnBenchPrepare(seed++);
        state.ResumeTiming();
        newGame();
    }
}
BENCHMARK(BM_NewGameLargest)->Unit(benchmark::kMillisecond);

/** One end of turn on the largest galaxy after 100 turns. */
void BM_EndTurnMidGameLargest(benchmark::State& state)
{
    if (!turnBenchFindData()) {
        state.SkipWithError("data folder not found");
        return;
    }
    turnBenchNewGame(77u);
    devNoDefeat = true;
    autosaveInterval = 0;  // the turn's own steps; saving is measured by the save benchmarks
    for (int n = 0; n < 100; ++n) endTurn();
    for (auto _ : state) endTurn();
    state.counters["turn"] = game.turn;
}
BENCHMARK(BM_EndTurnMidGameLargest)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
