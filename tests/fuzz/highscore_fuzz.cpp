// highscore_fuzz.cpp: libFuzzer target of the high-score file ("highscore.dat"). Every
// input is read as the file's bytes: a refused file leaves the list as it was and logs
// its reason; an accepted one holds only entries whose texts end inside their fields,
// and writes bytes that read back to the same list. Nothing touches a file: the log is
// kept in memory.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/core/log.h"
#include "tests/fuzz/fuzz_support.h"
#include "menus/model/highscore.h"

namespace {

/** Stops the fuzzer with a message. */
void highScoreFuzzFail(const char* what)
{
    std::fprintf(stderr, "highscore.dat: %s\n", what);
    std::abort();
}

/** Whether a text field ends inside its bytes. */
bool highScoreFuzzTerminated(const char* text, size_t bytes) { return std::memchr(text, 0, bytes) != nullptr; }

}  // namespace

/** Reads one input as "highscore.dat". */
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static HighScoreEntry sentinel;
    if (fuzzInputStart()) {
        std::memset(&sentinel, 0, sizeof(sentinel));
        sentinel.used = 1;
        sentinel.score = -123456;
    }
    highScoreResetAll();
    highScores.assign(1, sentinel);
    const int32_t result = highScoreLoadBytes(data, size, "fuzz");
    if (result != HIGHSCORE_LOAD_OK) {
        if (highScores.size() != 1 || std::memcmp(&highScores[0], &sentinel, sizeof(sentinel)) != 0)
            highScoreFuzzFail("a refused file changed the list");
        if (engineLog.stored.empty()) highScoreFuzzFail("a refused file logged no reason");
        return 0;
    }
    for (const HighScoreEntry& e : highScores) {
        if (!highScoreFuzzTerminated(e.gameModeName, sizeof(e.gameModeName)) ||
            !highScoreFuzzTerminated(e.rulerFirstName, sizeof(e.rulerFirstName)) ||
            !highScoreFuzzTerminated(e.rulerSurname, sizeof(e.rulerSurname)))
            highScoreFuzzFail("an accepted entry holds a text without its end");
        for (int32_t rule = 0; rule <= HIGHSCORE_RULE_FLAGS + 1; ++rule) (void)highScoreEntryHasRule(e, rule);
    }
    const std::vector<uint8_t> again = highScoreSerialize(highScores);
    std::vector<HighScoreEntry> back;
    if (highScoreParse(again.data(), again.size(), back) != HIGHSCORE_LOAD_OK || back.size() != highScores.size() ||
        (!back.empty() && std::memcmp(back.data(), highScores.data(), back.size() * sizeof(HighScoreEntry)) != 0))
        highScoreFuzzFail("the bytes written for an accepted file do not read back to the same list");
    highScoreResetAll();
    return 0;
}
