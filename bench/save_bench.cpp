// bench-links: vk_model
// save_bench.cpp: saving and loading a largest-galaxy game with a full report page
// (511 reports), in memory and through the file (temporary file, flush, rename). Run
// from the repository (or with VK_SOURCE_DIR set) so that the game's data files are
// found.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/dice.h"
#include "game/flow/endturn.h"
#include "game/flow/gamestate.h"
#include "game/flow/newgame.h"
#include "game/flow/save.h"
#include "game/flow/startup.h"
#include "game/model/deftables.h"
#include "game/model/delaunay.h"
#include "game/model/records.h"
#include "game/model/report.h"

namespace {

/** The temporary game folder the benchmark runs in ("" until found). */
std::string g_folder;

/** Finds the repository's data folder (VK_SOURCE_DIR, else up from here) and moves to a
 *  temporary game folder that links it. */
bool saveBenchFindData()
{
    if (!g_folder.empty()) return true;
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
    char folder[] = "/tmp/vk-savebench-XXXXXX";
    if (!mkdtemp(folder)) return false;
    const std::string data = std::string(source) + "/data";
    if (chdir(folder) != 0 || symlink(data.c_str(), "data") != 0) return false;
    delaunaySetTempFolder(folder);
    g_folder = std::string(folder) + "/";
    return true;
}

/** A largest-galaxy game, a few turns in, with a full report page. */
bool saveBenchGame()
{
    static bool built = false;
    if (built) return true;
    if (!saveBenchFindData()) return false;
    gameStateResetAll();
    gameRulesStartup();
    galaxySize = GALAXY_SIZE_MAX;
    game.gameMode = 1;
    game.empireAge = EMPIREAGE_OLD;
    game.difficulty = 4;
    randomSetSeed(3);
    newGame();
    for (int t = 0; t < 3; ++t) endTurn();
    for (int32_t i = reportPage.count; i < REPORT_MAX; ++i)
        reportAddPlanet(REPORT_KIND_EXPLORATION, 1 + i % lastPlanet, "Exploration", "Explored '%s' (report %d), a long enough line of text.",
                        planets[1 + i % lastPlanet].name, i);
    built = true;
    return true;
}

/** gameSaveToMemory of the largest game. */
void BM_SaveToMemoryLargest(benchmark::State& state)
{
    if (!saveBenchGame()) {
        state.SkipWithError("data folder not found");
        return;
    }
    std::vector<uint8_t> bytes;
    for (auto _ : state) {
        gameSaveToMemory(bytes);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_SaveToMemoryLargest)->Unit(benchmark::kMillisecond);

/** gameSave of the largest game: memory, temporary file, flush, rename. */
void BM_SaveToFileLargest(benchmark::State& state)
{
    if (!saveBenchGame()) {
        state.SkipWithError("data folder not found");
        return;
    }
    const std::string path = g_folder + "bench.sav";
    for (auto _ : state) benchmark::DoNotOptimize(gameSave(path.c_str()));
}
BENCHMARK(BM_SaveToFileLargest)->Unit(benchmark::kMillisecond);

/** gameLoadFromMemory of the largest game: parse, checks, commit and rebuild. */
void BM_LoadFromMemoryLargest(benchmark::State& state)
{
    if (!saveBenchGame()) {
        state.SkipWithError("data folder not found");
        return;
    }
    std::vector<uint8_t> bytes;
    gameSaveToMemory(bytes);
    for (auto _ : state) benchmark::DoNotOptimize(gameLoadFromMemory(bytes.data(), bytes.size(), "bench"));
}
BENCHMARK(BM_LoadFromMemoryLargest)->Unit(benchmark::kMillisecond);

/** gameLoad of the largest game from its file. */
void BM_LoadFromFileLargest(benchmark::State& state)
{
    if (!saveBenchGame()) {
        state.SkipWithError("data folder not found");
        return;
    }
    const std::string path = g_folder + "bench.sav";
    gameSave(path.c_str());
    for (auto _ : state) benchmark::DoNotOptimize(gameLoad(path.c_str()));
}
BENCHMARK(BM_LoadFromFileLargest)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
