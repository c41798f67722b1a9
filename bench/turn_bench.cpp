// bench-links: vk_model
// turn_bench.cpp: newGame on the largest galaxy, and one end of turn on a mid-game
// largest galaxy. Run from the repository (or with VK_SOURCE_DIR set) so that the
// game's data files are found.
#include <benchmark/benchmark.h>

#include <cstring>

#include "bench/bench_support.h"
#include "game/flow/endturn.h"
#include "empire/model/economy.h"
#include "empire/model/rebellion.h"
#include "game/model/records.h"
#include "game/model/report.h"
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
    if (!turnBenchMidGame(state)) return;
    for (auto _ : state) endTurn();
    state.counters["turn"] = game.turn;
}
BENCHMARK(BM_EndTurnMidGameLargest)->Unit(benchmark::kMillisecond);

/** The economy's two steps of a turn on the mid-game largest galaxy: the policies (budget
 *  levels, aristocracy roll) and the money balance with the F.E.D. dividends. */
void BM_EconomyStepsMidGameLargest(benchmark::State& state)
{
    if (!turnBenchMidGame(state)) return;
    int64_t sum = 0;
    for (auto _ : state) {
        economyPoliciesTurn();
        sum += economyTurnBalance();
        economyFedDividendsTurn();
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_EconomyStepsMidGameLargest)->Unit(benchmark::kMicrosecond);

/** One turn of a running rebellion on the largest galaxy (suppression, ministers, the
 *  planets changing hands with their reports and the planet statistics). */
void BM_RebellionTurnLargest(benchmark::State& state)
{
    if (!turnBenchFindData()) {
        state.SkipWithError("data folder not found");
        return;
    }
    turnBenchNewGame(77u);
    game.rebellionActive = 1;
    game.rebellionTurns = 2;
    for (auto _ : state) {
        state.PauseTiming();
        game.rebelPower = 30000;  // above the pivot: planets change hands every turn
        std::memset(&game.turnCounters, 0, sizeof(game.turnCounters));  // as each end of turn does
        reportsClear();
        state.ResumeTiming();
        rebellionTurn();
    }
    state.counters["held"] = rebellionPlanetsHeld();
}
BENCHMARK(BM_RebellionTurnLargest)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
