// save_fuzz.cpp: libFuzzer target of the saved-game loader. Every input is loaded as a
// save file; an input whose integrity trailer does not match is also loaded without it
// (as an older build's file), so that damage inside the blocks reaches the parser and
// the checks instead of stopping at the checksum. A file the loader accepts is saved again
// and the result loaded back, which must succeed: so both the refusals and the whole
// commit path (upgrades, rebuilt state) are exercised.
//
// Run from a folder that holds (or links) the game's data/ folder, which the rules'
// start-up and the first load read; the loader's log is kept in memory and started over for every input, so no
// input touches a file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/core/log.h"
#include "tests/fuzz/fuzz_support.h"
#include "game/flow/gamestate.h"
#include "game/flow/save.h"
#include "game/flow/startup.h"

namespace {

/** Loads bytes; when the game was replaced, saves it again and loads that back. Returns
 *  the first load's result. */
int32_t saveFuzzLoad(const uint8_t* data, size_t size)
{
    static std::vector<uint8_t> again;  // kept: a save reuses its memory
    const int32_t result = gameLoadFromMemory(data, size, "fuzz");
    if (result != GAMELOAD_OK && result != GAMELOAD_REPORTS) return result;
    if (gameSaveToMemory(again) == GAMESAVE_WRITE_FAILED) return result;
    const int32_t back = gameLoadFromMemory(again.data(), again.size(), "fuzz again");
    // What the game saves it loads again, whatever it loaded first.
    if (back != GAMELOAD_OK && back != GAMELOAD_REPORTS) std::abort();
    return result;
}

}  // namespace

/** Loads one input as a saved game (and without its trailer when it has one). */
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (fuzzInputStart()) {
        gameStateResetAll();
        gameRulesStartup();  // the balance and the tables, as the game has them before any load
    }
    // A file whose trailer does not match is loaded once more without it (a matching
    // trailer covers the same bytes: that load would repeat this one).
    const size_t t = sizeof(CSaveTrailer);
    if (saveFuzzLoad(data, size) == GAMELOAD_CHECKSUM && size >= t &&
        std::memcmp(data + size - t, SAVE_TRAILER_TAG, sizeof SAVE_TRAILER_TAG) == 0)
        saveFuzzLoad(data, size - t);
    logResetRun();
    return 0;
}
