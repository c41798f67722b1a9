// bench-links: vk_model
// turn_bench.cpp: newGame on the largest galaxy, and one end of turn on a mid-game
// largest galaxy. Run from the repository (or with VK_SOURCE_DIR set) so that the
// game's data files are found.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "engine/core/dice.h"
#include "game/model/deftables.h"
#include "game/model/delaunay.h"
#include "game/model/endturn.h"
#include "game/model/gamestate.h"
#include "game/model/newgame.h"
#include "game/model/records.h"
#include "menus/model/menus_services.h"

namespace {

/** Finds the repository's data folder (VK_SOURCE_DIR, else up from here) and moves to a
 *  temporary game folder that links it, so that the log and the triangulation files
 *  stay out of the repository. */
bool turnBenchFindData()
{
    static bool ready = false;
    if (ready) return true;
    if (const char* dir = std::getenv("VK_SOURCE_DIR")) {
        if (chdir(dir) != 0) return false;
    }
    bool found = false;
    for (int up = 0; up < 6 && !found; ++up) {
        found = access("data/owner.ini", R_OK) == 0;
        if (!found && chdir("..") != 0) return false;
    }
    if (!found) return false;
    char source[4096];
    if (!getcwd(source, sizeof(source))) return false;
    char folder[] = "/tmp/vk-turnbench-XXXXXX";
    if (!mkdtemp(folder)) return false;
    const std::string data = std::string(source) + "/data";
    if (chdir(folder) != 0 || symlink(data.c_str(), "data") != 0) return false;
    delaunaySetTempFolder(folder);
    ready = true;
    return true;
}

/** A clean state set up for a new game of the largest size, seeded. */
void turnBenchPrepare(uint32_t seed)
{
    gameStateResetAll();
    rareResourcesDefineAll();
    megastructuresDefineAll();
    projectsDefineAll();
    galaxySize = GALAXY_SIZE_MAX;
    game.gameMode = 1;
    game.empireAge = EMPIREAGE_OLD;
    game.difficulty = 4;
    randomSetSeed(seed);
}

/** A clean state and a new game of the largest size. */
void turnBenchNewGame(uint32_t seed)
{
    turnBenchPrepare(seed);
    newGame();
}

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
