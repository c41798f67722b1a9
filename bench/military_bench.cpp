// bench-links: vk_model
// military_bench.cpp: the Ship Design Bureau's turn for every owner on a mid-game largest
// galaxy, one battle of two full 12-slot designs, and the whole military turn of a
// mid-game largest galaxy at war (about 300 battles, and a stress case of 5,000). Run from the repository (or with
// VK_SOURCE_DIR set) so that the game's data files are found.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench/bench_support.h"
#include "game/flow/endturn.h"
#include "game/model/report.h"
#include "menus/model/menus_services.h"
#include "military/model/battle_sim.h"
#include "military/model/fleets.h"
#include "military/model/military_services.h"
#include "military/model/military_turn.h"
#include "military/model/space_battle.h"
#include "military/model/ships.h"
#include "military/model/space_forces.h"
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
    state.counters["battles/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BattleSimRunFull)->Unit(benchmark::kMicrosecond);

/** The records the military turn changes, kept to put the war back before each turn. */
struct CMilitarySnapshot {
    CGame game{};
    std::vector<COwner> owners;
    std::vector<CPlanet> planets;
    std::vector<CPlanetOwner> planetOwners;
    std::vector<CSquadron> squadrons;
    std::vector<CFleet> fleets;
    CHighCommand highCommand{};

    void take()
    {
        game = ::game;
        owners.assign(::owners, ::owners + OWNER_SLOTS);
        planets.assign(::planets, ::planets + PLANET_HARD_NUM);
        planetOwners.assign(&::planetOwners[0][0], &::planetOwners[0][0] + PLANET_HARD_NUM * OWNER_SLOTS);
        squadrons = militarySquadrons;
        fleets = militaryFleets;
        highCommand = ::highCommand;
    }
    void restore() const
    {
        ::game = game;
        std::memcpy(::owners, owners.data(), sizeof ::owners);
        std::memcpy(::planets, planets.data(), sizeof ::planets);
        std::memcpy(::planetOwners, planetOwners.data(), sizeof ::planetOwners);
        militarySquadrons = squadrons;
        militaryFleets = fleets;
        ::highCommand = highCommand;
        planetSfMarkAllDirty();
    }
};

/** A mid-game largest galaxy (100 turns) where every owner that has a production design
 *  is active and at war with every other; on owned planets, attackers of perPlanet other
 *  owners each bring 400 squadrons against 400 defenders, on planets enough for about
 *  battles battles. Returns the owners at war. */
int32_t militaryWarSetUp(int32_t battles, int32_t perPlanet)
{
    turnBenchNewGame(77u);
    devNoDefeat = true;
    autosaveInterval = 0;
    for (int n = 0; n < 100; ++n) endTurn();
    std::vector<int32_t> fighters;
    for (int32_t o = 1; o < OWNER_SLOTS; ++o)
        if (owners[o].exists && squadronIndexValid(owners[o].productionDesign)) {
            owners[o].aiActive = 1;
            fighters.push_back(o);
        }
    for (int32_t a : fighters)
        for (int32_t b : fighters) diplomacy[a][b].war = a != b ? 1 : 0;
    int32_t placed = 0;
    size_t next = 0;
    for (int32_t i = 1; i <= lastPlanet && placed < battles; ++i) {
        CPlanet& p = planets[i];
        const int32_t o = p.owner;
        if (p.systemKind != SYSTEMKIND_NORMAL || o <= 0 || !squadronIndexValid(owners[o].productionDesign)) continue;
        p.shownOwner = o;
        planetSfAdd(i, o, SPACEFORCE_DEFENSIVE, 400);
        for (int32_t k = 0; k < perPlanet && placed < battles; ++k) {
            int32_t a = fighters[next++ % fighters.size()];
            if (a == o) a = fighters[next++ % fighters.size()];
            planetSfAdd(i, a, SPACEFORCE_OFFENSIVE, 400);
            ++placed;
        }
    }
    return static_cast<int32_t>(fighters.size());
}

/** The whole military turn (starbase ranges, fleets, squadrons, Bureau, crews, High
 *  Command, planetary war) on the war set up above; the war is put back before each
 *  turn, outside the timing. */
void militaryEndTurnBench(benchmark::State& state, int32_t battles, int32_t perPlanet)
{
    if (!turnBenchFindData()) {
        state.SkipWithError("data folder not found");
        return;
    }
    const int32_t atWar = militaryWarSetUp(battles, perPlanet);
    CMilitarySnapshot snapshot;
    snapshot.take();
    int64_t fought = 0, turns = 0;
    for (auto _ : state) {
        state.PauseTiming();
        snapshot.restore();
        reportsClear();
        state.ResumeTiming();
        militaryEndTurn();
        state.PauseTiming();
        for (int32_t i = 1; i <= lastPlanet; ++i) fought += planets[i].spaceBattle;
        ++turns;
        state.ResumeTiming();
    }
    state.counters["owners"] = atWar;
    state.counters["battles placed"] = battles;
    state.counters["planets fighting"] = turns > 0 ? static_cast<double>(fought) / static_cast<double>(turns) : 0.0;
}

/** About 300 battles: one attacker on each of 300 planets. */
void BM_MilitaryEndTurnMidGameWar(benchmark::State& state) { militaryEndTurnBench(state, 300, 1); }
BENCHMARK(BM_MilitaryEndTurnMidGameWar)->Unit(benchmark::kMillisecond);

/** Stress: 5,000 battles, six attackers on each owned planet. */
void BM_MilitaryEndTurnStress5000(benchmark::State& state) { militaryEndTurnBench(state, 5000, 6); }
BENCHMARK(BM_MilitaryEndTurnStress5000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
