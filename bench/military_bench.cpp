// bench-links: vk_model
// military_bench.cpp: the Ship Design Bureau's turn for every owner on a mid-game largest
// galaxy. Run from the repository (or with VK_SOURCE_DIR set) so that the game's data
// files are found.
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"
#include "game/flow/endturn.h"
#include "menus/model/menus_services.h"
#include "military/model/ships.h"
#include "military/model/squadrons.h"

namespace {

/** The Bureau's turn (every ship model recomputed, automatic modernization of the
 *  Empire's ready models, every design recomputed) after 100 turns on the largest galaxy. */
void BM_DesignBureauTurnLargest(benchmark::State& state)
{
    if (!turnBenchFindData()) {
        state.SkipWithError("data folder not found");
        return;
    }
    turnBenchNewGame(77u);
    devNoDefeat = true;
    autosaveInterval = 0;
    rules.coreRules[CORERULE_HULL_MODERNIZATION] = 0;  // the Bureau modernizes every turn
    game.GBONUSDefault[GBONUS_MODERNIZATION_POINTS] = 300;
    for (int n = 0; n < 100; ++n) endTurn();
    for (auto _ : state) militaryShipDesignBureauTurn();
    state.counters["ships"] = static_cast<double>(militaryShips.size());
    state.counters["designs"] = static_cast<double>(militarySquadrons.size());
}
BENCHMARK(BM_DesignBureauTurnLargest)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
