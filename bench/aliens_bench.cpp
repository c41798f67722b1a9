// bench-links: vk_model
// aliens_bench.cpp: the alien turn's parts on a mid-game largest galaxy (1000 planet
// slots, 100 turns played): the threat map, the tension step, the progress step, the
// whole alien turn, and the whole end of turn with every subsystem's step. Run from the
// repository (or with VK_SOURCE_DIR set) so that the game's data files are found.
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"
#include "engine/core/dice.h"
#include "game/flow/endturn.h"
#include "game/model/records.h"
#include "military/model/alien_ai.h"
#include "military/model/diplomacy.h"
#include "military/model/military_services.h"

namespace {

/** The whole threat map: distances and scores for every owner and planet. */
void BM_ThreatMapMidGameLargest(benchmark::State& state)
{
    if (!turnBenchMidGame(state)) return;
    for (auto _ : state) aiUpdateThreatMap();
    int32_t existing = 0;
    for (int32_t o = 1; o < ownerCount && o < OWNER_SLOTS; ++o) existing += owners[o].exists ? 1 : 0;
    state.counters["owners"] = existing;
    state.counters["planets"] = lastPlanet;
}
BENCHMARK(BM_ThreatMapMidGameLargest)->Unit(benchmark::kMicrosecond);

/** The tension step (every active owner's claims, desires and border lanes). */
void BM_DiplomacyTensionMidGameLargest(benchmark::State& state)
{
    if (!turnBenchMidGame(state)) return;
    for (auto _ : state) diplomacyRunTurn();
}
BENCHMARK(BM_DiplomacyTensionMidGameLargest)->Unit(benchmark::kMicrosecond);

/** The progress step (every race's diplomat, meters, infiltration and treaty points) with
 *  a private generator. */
void BM_DiplomacyProgressMidGameLargest(benchmark::State& state)
{
    if (!turnBenchMidGame(state)) return;
    CLocalDice dice(9);
    for (auto _ : state) diplomacyRunEspionageWith(dice);
}
BENCHMARK(BM_DiplomacyProgressMidGameLargest)->Unit(benchmark::kMicrosecond);

/** The alien turn (threat map, tension, offensives, factions, combat bonuses) with a
 *  private generator, so the game's dice are left alone. */
void BM_AlienTurnMidGameLargest(benchmark::State& state)
{
    if (!turnBenchMidGame(state)) return;
    CLocalDice dice(5);
    for (auto _ : state) aiRunTurnWith(dice, 0);
}
BENCHMARK(BM_AlienTurnMidGameLargest)->Unit(benchmark::kMicrosecond);

/** One whole end of turn with every subsystem built so far. */
void BM_EndTurnAllSubsystemsMidGameLargest(benchmark::State& state)
{
    if (!turnBenchMidGame(state)) return;
    for (auto _ : state) endTurn();
    state.counters["turn"] = game.turn;
}
BENCHMARK(BM_EndTurnAllSubsystemsMidGameLargest)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
