// bench-links: vk_model
// research_bench.cpp: the rebuild of the Empire's bonus tables with every technology
// researched, every event modifier active, every project completed and every rare
// resource owned (the worst case of the finances screen's every frame), and one
// research turn. Counts the heap allocations of the rebuild.
#include <benchmark/benchmark.h>

#include "bench/bench_alloc_counter.h"
#include "empire/model/research.h"
#include "game/flow/gamestate.h"
#include "game/model/deftables.h"
#include "game/model/modifiers.h"
#include "game/model/records.h"

namespace {

/** Every source of effects at its largest. */
void researchBenchPrepare()
{
    gameStateResetAll();
    projectsDefineAll();
    for (int32_t id = 0; id < MODIFIER_COUNT; ++id) {
        modifierDefine(id, 'p', 1.0f, "Bench modifier", "");
        for (int32_t s = 0; s < MODIFIER_EFFECTS; ++s)
            modifierDefineAddEffect(TECHEFFECT_OSTAT, OSTAT_CITIES_OUTPUT, 1);
        game.modifierActive[id] = 1;
    }
    for (int32_t id = 0; id < PROJECT_COUNT; ++id) game.projectState[id] = PROJECTSTATE_COMPLETED;
    for (int32_t r = 0; r < RARERESOURCE_COUNT; ++r) owners[OWNER_EMPIRE].rareResourceSources[r] = 2;
    game.budgetLevels[BUDGET_ADMINISTRATION] = 3;
    game.budgetLevels[BUDGET_PALACE] = 2;
    rules.coreRules[CORERULE_RANDOM_TECHNOLOGIES] = 0;
    researchDefineTechnologies();
    researchAllTechsUpToLevel(RESEARCH_LEVEL_MAX);
    researchRecalculateTurn();
}

/** researchRecalculate: the whole rebuild and the research points. */
void BM_ResearchRecalculateEverything(benchmark::State& state)
{
    researchBenchPrepare();
    const int64_t before = allocations.load();
    for (auto _ : state) {
        researchRecalculate();
        benchmark::DoNotOptimize(owners[OWNER_EMPIRE].OSTAT[OSTAT_CITIES_OUTPUT]);
    }
    state.counters["allocs/rebuild"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ResearchRecalculateEverything)->Unit(benchmark::kMicrosecond);

/** researchEndTurn with every field queued (costs, queue, completions, rebuilds). */
void BM_ResearchEndTurn(benchmark::State& state)
{
    researchBenchPrepare();
    for (auto _ : state) {
        state.PauseTiming();
        for (CResearch& t : researchTechs)
            if (t.field != 0) t.researched = 0, t.queuePosition = 0;
        for (int32_t f = 1; f <= RESEARCHFIELD_LAST; ++f) {
            researchFields[static_cast<size_t>(f)].accumulated = 100000;
            researchTechs[static_cast<size_t>(RESEARCH_FIRST_ID[f])].queuePosition = 1;
        }
        state.ResumeTiming();
        researchEndTurn();
    }
}
BENCHMARK(BM_ResearchEndTurn)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
