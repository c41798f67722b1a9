// bench-links: vk_testsupport_autoplay vk_model
// turn_bench.cpp: newGame on the largest galaxy; one end of turn at a given turn of a
// game on the largest galaxy (999 planets, all 30 owners) played by the autoplay driver,
// the same saved state restored before every timed turn, with each step's share; the
// check of the whole game state after 400 turns; the headless model's resident memory
// after 400 turns. Run from the repository (or with
// VK_SOURCE_DIR set) so that the game's data files are found.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "court/model/audience.h"
#include "court/model/court_services.h"
#include "game/flow/endturn.h"
#include "game/flow/state_check.h"
#include "empire/model/economy.h"
#include "empire/model/rebellion.h"
#include "game/model/planet_rules.h"
#include "game/model/records.h"
#include "game/model/report.h"
#include "menus/model/menus_services.h"
#include "military/model/ai_plans.h"
#include "tests/support/autoplay/autoplay.h"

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

/** A game on the largest galaxy played by the autoplay driver up to a turn, kept as its
 *  save, the game's dice and the policy's state, so that every timed turn starts from the
 *  same state. */
struct CTurnBenchGame {
    std::vector<uint8_t> save;
    uint32_t dice = 0;
    uint32_t policy = 0;
};

/** The game at turn t (played once per t and kept). */
const CTurnBenchGame* turnBenchGameAt(int32_t t)
{
    static std::map<int32_t, CTurnBenchGame> games;
    auto found = games.find(t);
    if (found != games.end()) return &found->second;
    CAutoplaySetup setup;
    setup.seed = 77u;
    setup.galaxySize = GALAXY_SIZE_MAX;
    setup.empireAge = EMPIREAGE_OLD;
    CAutoplay driver(11u);
    if (!driver.newGame(setup)) return nullptr;
    driver.play(t - game.turn);
    CTurnBenchGame g;
    g.save = driver.save();
    g.dice = randomGetState();
    g.policy = driver.policyState();
    return &games.emplace(t, std::move(g)).first->second;
}

/** One end of turn at turn T (the argument) on the largest galaxy, with the player's
 *  decisions of that turn taken first (not timed); the saved game, the dice and the
 *  policy are restored before every timed turn. The counters give each step's share of
 *  the turn in percent (steps of the turn only). */
void BM_EndTurnAtTurnLargest(benchmark::State& state)
{
    if (!turnBenchFindData()) {
        state.SkipWithError("data folder not found");
        return;
    }
    const CTurnBenchGame* g = turnBenchGameAt(static_cast<int32_t>(state.range(0)));
    if (g == nullptr || g->save.empty()) {
        state.SkipWithError("the game could not be played");
        return;
    }
    CAutoplay driver(g->policy);
    std::map<std::string, int64_t> steps;
    int64_t total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!driver.load(g->save)) {
            state.SkipWithError("the saved game did not load");
            return;
        }
        randomSetSeed(g->dice);
        driver.setPolicyState(g->policy);
        driver.decide();
        state.ResumeTiming();
        endTurn();
        for (const CEndTurnStepTime& t : endTurnStepTimes())
            if (t.depth == 0) {
                steps[t.name] += t.micros;
                total += t.micros;
            }
    }
    std::vector<std::pair<std::string, int64_t>> order(steps.begin(), steps.end());
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    for (size_t k = 0; k < order.size() && k < 8; ++k)
        state.counters[order[k].first] =
            total > 0 ? 100.0 * static_cast<double>(order[k].second) / static_cast<double>(total) : 0;
    state.counters["turn"] = game.turn;
}
BENCHMARK(BM_EndTurnAtTurnLargest)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

/** The check of the whole game state (game/flow/state_check.h, run by every load on the
 *  staged file and by the soak after every turn) on the largest galaxy after 400 turns
 *  played by the autoplay driver; the counters give the game's persons, audiences and
 *  AI plans it walks. */
void BM_StateCheckAfter400TurnsLargest(benchmark::State& state)
{
    if (!turnBenchFindData()) {
        state.SkipWithError("data folder not found");
        return;
    }
    const CTurnBenchGame* g = turnBenchGameAt(400);
    CAutoplay driver(11u);
    if (g == nullptr || g->save.empty() || !driver.load(g->save)) {
        state.SkipWithError("the game could not be played");
        return;
    }
    std::string broken;
    for (auto _ : state) {
        broken = gameStateCheck();
        benchmark::DoNotOptimize(broken.data());
    }
    if (!broken.empty()) state.SkipWithError(broken.c_str());
    state.counters["turn"] = game.turn;
    state.counters["persons"] = static_cast<double>(personnel.size());
    state.counters["audiences"] = static_cast<double>(audienceQueue.size());
    state.counters["plans"] = static_cast<double>(aiPlans.size());
}
BENCHMARK(BM_StateCheckAfter400TurnsLargest)->Unit(benchmark::kMillisecond);

/** The communication bands of the largest galaxy with a tower on the given percentage
 *  of its planets (every twentieth and every one). */
void BM_CommRangeBandsLargest(benchmark::State& state)
{
    if (!turnBenchFindData()) {
        state.SkipWithError("data folder not found");
        return;
    }
    turnBenchNewGame(77u);
    const int32_t every = static_cast<int32_t>(100 / state.range(0));
    int32_t towers = 0;
    for (int32_t i = 1; i <= lastPlanet; ++i) {
        CConstructionSlot& slot = planets[i].construction[CONSTRUCTION_COMMTOWER];
        const bool on = i % every == 0;
        slot.setWanted(on ? 1 : 0);
        slot.setStartFlag(on ? 1 : 0);
        towers += on ? 1 : 0;
    }
    for (auto _ : state) planetsCommRangeBands();
    state.counters["towers"] = towers;
}
BENCHMARK(BM_CommRangeBandsLargest)->Arg(5)->Arg(100)->Unit(benchmark::kMicrosecond);

/** Resident memory of the process in MB (Linux). */
double turnBenchRssMb()
{
    long pages = 0, resident = 0;
    FILE* f = std::fopen("/proc/self/statm", "r");
    if (f == nullptr) return 0;
    const int read = std::fscanf(f, "%ld %ld", &pages, &resident);
    std::fclose(f);
    if (read != 2) return 0;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/** The headless model's resident memory after 400 turns of the largest galaxy played by
 *  the autoplay driver (run alone: --benchmark_filter=BM_ModelRss, so that no other
 *  benchmark's memory counts). The time is that of the 400 turns. */
void BM_ModelRssAfter400TurnsLargest(benchmark::State& state)
{
    if (!turnBenchFindData()) {
        state.SkipWithError("data folder not found");
        return;
    }
    for (auto _ : state) {
        CAutoplaySetup setup;
        setup.seed = 77u;
        setup.galaxySize = GALAXY_SIZE_MAX;
        setup.empireAge = EMPIREAGE_OLD;
        CAutoplay driver(11u);
        driver.newGame(setup);
        driver.play(400);
    }
    state.counters["rss_mb"] = turnBenchRssMb();
    state.counters["heap_mb"] = static_cast<double>(autoplayHeapBytes()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_ModelRssAfter400TurnsLargest)->Iterations(1)->Unit(benchmark::kMillisecond);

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
