// options_fuzz.cpp: libFuzzer target of the options file ("options.cfg"). Every input is
// read as the file's bytes: a refused file leaves the options block as it was and logs
// its reason; an accepted one writes bytes that read back to the same block. Nothing
// touches a file: the log is kept in memory.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/core/log.h"
#include "tests/fuzz/fuzz_support.h"
#include "menus/model/options.h"

namespace {

/** Stops the fuzzer with a message. */
void optionsFuzzFail(const char* what)
{
    std::fprintf(stderr, "options.cfg: %s\n", what);
    std::abort();
}

}  // namespace

/** Reads one input as "options.cfg". */
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzInputStart();
    // A block no default holds, so that a partial read shows.
    optionsCustom.reset();
    std::memset(optionsCustom.optionsBlock, 0xA5, sizeof(optionsCustom.optionsBlock));
    const COptionsCustom before = optionsCustom;
    if (!optionsCustom.loadFromBytes(data, size)) {
        if (std::memcmp(&before, &optionsCustom, sizeof(before)) != 0)
            optionsFuzzFail("a refused file changed the block");
        if (engineLog.stored.empty()) optionsFuzzFail("a refused file logged no reason");
    } else {
        const COptionsCustom read = optionsCustom;
        const std::vector<uint8_t> again = optionsCustom.serialize();
        optionsCustom.reset();
        if (!optionsCustom.loadFromBytes(again.data(), again.size()) ||
            std::memcmp(&read, &optionsCustom, sizeof(read)) != 0)
            optionsFuzzFail("the bytes written for an accepted file do not read back to the same block");
    }
    optionsCustom.reset();
    return 0;
}
