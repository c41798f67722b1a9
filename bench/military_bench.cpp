// bench-links: vk_model
// military_bench.cpp: the Ship Design Bureau's turn for every owner on a mid-game largest
// galaxy, and one battle of two full 12-slot designs. Run from the repository (or with
// VK_SOURCE_DIR set) so that the game's data files are found.
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"
#include "game/flow/endturn.h"
#include "menus/model/menus_services.h"
#include "military/model/battle_sim.h"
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

/** battleSimRun of two full 12-slot designs (the Empire's ready hulls against an alien
 *  owner's five classes), no logging, one battle per iteration. */
void BM_BattleSimRunFull(benchmark::State& state)
{
    if (!turnBenchFindData()) {
        state.SkipWithError("data folder not found");
        return;
    }
    turnBenchNewGame(77u);
    int32_t alien = 0;
    for (int32_t o = 2; o < OWNER_SLOTS && alien == 0; ++o)
        if (owners[o].exists && shipModelOfOwner(o, 5) != 0) alien = o;
    CSquadron a{}, b{};
    a.owner = OWNER_EMPIRE;
    b.owner = alien;
    for (int32_t k = 0; k < SQUADRON_SLOTS; ++k) {
        a.slots[k].ship = 1 + k % 8;
        b.slots[k].ship = shipModelOfOwner(alien, 1 + k % 5);
    }
    militarySquadrons.push_back(a);
    militarySquadrons.push_back(b);
    const int32_t da = static_cast<int32_t>(militarySquadrons.size()) - 2, db = da + 1;
    squadronComputeStats(da);
    squadronComputeStats(db);
    CLocalDice dice(5);
    CBattleSideParams pa, pb;
    pb.extraWeapons = 10;
    int64_t rounds = 0;
    for (auto _ : state) {
        CBattleSim sim(dice);
        float ra = 0, rb = 0;
        sim.run(da, db, pa, pb, ra, rb);
        rounds += sim.roundsFought;
        benchmark::DoNotOptimize(ra);
    }
    state.counters["rounds"] = benchmark::Counter(static_cast<double>(rounds), benchmark::Counter::kAvgIterations);
    state.counters["battles/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BattleSimRunFull)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
