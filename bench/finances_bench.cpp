// bench-links: vk_model
// finances_bench.cpp: the model work of one frame of the finances screen on the largest
// galaxy (999 planets) after 30 turns: the budget levels put into effect, the
// communication range bands, the bonus rebuild, the ministries, the stability and every
// term of the Taxes tab; and the rare-resource counts of the Rare resources tab. Run from
// the repository (or with VK_SOURCE_DIR set) so that the game's data files are found.
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"
#include "court/model/court_services.h"
#include "empire/model/economy.h"
#include "empire/model/research.h"
#include "game/flow/endturn.h"
#include "game/flow/turnsteps.h"
#include "game/model/deftables.h"
#include "game/model/planet_rules.h"
#include "game/model/records.h"
#include "menus/model/menus_services.h"

namespace {

/** The largest galaxy after 30 turns; false, with the benchmark skipped, without data. */
bool financesBenchGame(benchmark::State& state)
{
    if (!turnBenchFindData()) {
        state.SkipWithError("data folder not found");
        return false;
    }
    turnBenchNewGame(91u);
    devNoDefeat = true;
    autosaveInterval = 0;
    for (int n = 0; n < 30; ++n) endTurn();
    return true;
}

/** One finances frame's model work in a frame that puts a budget level into effect (what
 *  financesRecompute and the Taxes tab call then). */
void BM_FinancesFrameModel(benchmark::State& state)
{
    if (!financesBenchGame(state)) return;
    CEconomyBalance b;
    for (auto _ : state) {
        economyApplyBudgetLevels();
        planetsCommRangeBands();
        researchRecalculate();
        departmentUpdateAll();
        stabilityCompute();
        economyBalanceCompute(b);
        benchmark::DoNotOptimize(b.balance);
    }
    state.counters["planets"] = static_cast<double>(lastPlanet);
}
BENCHMARK(BM_FinancesFrameModel)->Unit(benchmark::kMicrosecond);

/** The Rare resources tab's counts: every resource over every planet. */
void BM_RareResourcesCounts(benchmark::State& state)
{
    if (!financesBenchGame(state)) return;
    for (auto _ : state) {
        int32_t total = 0;
        for (int32_t r = 1; r < RARERESOURCE_COUNT; ++r) {
            if (rareResources[r].defined == 0) continue;
            for (int32_t p = 1; p <= lastPlanet; ++p)
                if (planets[p].rareResource == r) total += planets[p].explored + planets[p].colonized;
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_RareResourcesCounts)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
