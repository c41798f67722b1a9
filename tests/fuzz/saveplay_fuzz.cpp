// saveplay_fuzz.cpp: libFuzzer target of what a loaded game does next. Every input is
// loaded as a saved game without its integrity trailer (a file sealed again over its
// forgery passes the checksum, so the fuzzer's changes reach the loader's checks as an
// edited file would); a file the loader accepts is played on for a few turns by the
// autoplay policy, and the check of the whole game state (game/flow/state_check.h) must
// hold after every turn. A sanitizer report, a broken invariant of our own or a failed
// check is a crash: whatever a load accepts, the rules must keep within their reach.
//
// Run from a folder that holds (or links) the game's data/ folder, which the rules'
// start-up reads before every input. The log is kept in memory and started over for every input,
// autosaves are off, and the game is played on past a victory (no high-score entry is
// written) and past a defeat: no input touches a file.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/dice.h"
#include "engine/core/log.h"
#include "game/flow/endturn.h"
#include "game/flow/gamestate.h"
#include "game/flow/save.h"
#include "game/flow/startup.h"
#include "game/flow/state_check.h"
#include "game/model/records.h"
#include "menus/model/menus_services.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/support/autoplay/autoplay.h"

namespace {

/** Turns played after an accepted load. */
constexpr int32_t SAVEPLAY_TURNS = 3;
/** The game's dice and the policy's seed for every input, so that an input replays. */
constexpr uint32_t SAVEPLAY_DICE_SEED = 4242u;
constexpr uint32_t SAVEPLAY_POLICY_SEED = 7u;

/** Plays the loaded game on; aborts when the state fails its check. */
void saveplayTurns()
{
    devNoDefeat = true;
    game.continueAfterVictory = 1;
    randomSetSeed(SAVEPLAY_DICE_SEED);
    CAutoplay driver(SAVEPLAY_POLICY_SEED);
    for (int32_t t = 1; t <= SAVEPLAY_TURNS; ++t) {
        driver.playTurn();
        const std::string broken = gameStateCheck();
        if (!broken.empty()) {
            std::fprintf(stderr, "saveplay: turn %d after the load breaks the state check: %s\n", t, broken.c_str());
            std::abort();
        }
    }
}

}  // namespace

/** Loads one input as a saved game (its trailer left out) and plays on when accepted. */
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzInputStart();
    // Every input starts from the state the game has before its first load (not from what
    // the previous input left), so that an input replays alone as it ran here.
    gameStateResetAll();
    gameRulesStartup();
    autosaveInterval = 0;
    const size_t t = sizeof(CSaveTrailer);
    if (size >= t && std::memcmp(data + size - t, SAVE_TRAILER_TAG, sizeof SAVE_TRAILER_TAG) == 0) size -= t;
    const int32_t result = gameLoadFromMemory(data, size, "fuzz");
    if (result == GAMELOAD_OK || result == GAMELOAD_REPORTS) saveplayTurns();
    logResetRun();
    return 0;
}
