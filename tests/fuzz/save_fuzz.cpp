// save_fuzz.cpp: libFuzzer target of the saved-game loader. Every input is loaded as a
// save file; a file the loader accepts is saved again and the result loaded back, so
// both the refusals and the whole commit path (upgrades, rebuilt state) are exercised.
//
// Run from a folder that holds (or links) the game's data/ folder; the loader's log
// goes to logs.txt there and is started over for every input.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/log.h"
#include "game/flow/gamestate.h"
#include "game/flow/save.h"

/** Loads one input as a saved game. */
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool started = false;
    if (!started) {
        started = true;
        gameStateResetAll();
    }
    logResetRun();
    const int32_t result = gameLoadFromMemory(data, size, "fuzz");
    if (result == GAMELOAD_OK || result == GAMELOAD_REPORTS) {
        std::vector<uint8_t> again;
        if (gameSaveToMemory(again) != GAMESAVE_WRITE_FAILED) gameLoadFromMemory(again.data(), again.size(), "fuzz again");
    }
    logResetRun();
    return 0;
}
