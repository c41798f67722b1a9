// bench_support.h: what the game benchmarks share: finding the repository's data from a
// temporary game folder, a clean, seeded state for a new game of the largest size, and
// the mid-game largest galaxy.
#pragma once
#include <unistd.h>

#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/core/dice.h"
#include "game/flow/endturn.h"
#include "game/model/deftables.h"
#include "game/model/delaunay.h"
#include "game/flow/gamestate.h"
#include "game/flow/newgame.h"
#include "game/flow/startup.h"
#include "game/model/records.h"
#include "menus/model/menus_services.h"

/** The temporary game folder the benchmarks run in, with a closing '/' ("" until
 *  turnBenchFindData has found the data). */
inline std::string& turnBenchFolder()
{
    static std::string folder;
    return folder;
}

/** Finds the repository's data folder (VK_SOURCE_DIR, else up from here) and moves to a
 *  temporary game folder that links it, so that the log and the triangulation files
 *  stay out of the repository. */
inline bool turnBenchFindData()
{
    if (!turnBenchFolder().empty()) return true;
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
    turnBenchFolder() = std::string(folder) + "/";
    return true;
}

/** A clean state and the rules' start-up, set up for a new game of the largest size,
 *  seeded. */
inline void turnBenchPrepare(uint32_t seed)
{
    gameStateResetAll();
    gameRulesStartup();
    galaxySize = GALAXY_SIZE_MAX;
    game.gameMode = 1;
    game.empireAge = EMPIREAGE_OLD;
    game.difficulty = 4;
    randomSetSeed(seed);
}

/** A clean state and a new game of the largest size. */
inline void turnBenchNewGame(uint32_t seed)
{
    turnBenchPrepare(seed);
    newGame();
}

/** The largest galaxy after 100 turns (seed 77, autosave off: the turn's own steps; saving
 *  is measured by the save benchmarks); false, with the benchmark skipped, without data. */
inline bool turnBenchMidGame(benchmark::State& state)
{
    if (!turnBenchFindData()) {
        state.SkipWithError("data folder not found");
        return false;
    }
    turnBenchNewGame(77u);
    devNoDefeat = true;
    autosaveInterval = 0;
    for (int n = 0; n < 100; ++n) endTurn();
    return true;
}
