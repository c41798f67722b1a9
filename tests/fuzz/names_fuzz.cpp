// names_fuzz.cpp: libFuzzer target of the name files (data/ng_planet*.txt and the
// people's name lists). Every input is loaded as each of the tables a people and the
// planet sets use, through the game's loader; every name kept must be a run of printable
// bytes of a permitted length, and names are then drawn from the tables in every mode.
//
// Run from a folder of its own: the input is written there as fuzz-names.txt.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/dice.h"
#include "engine/core/log.h"
#include "game/model/namegen.h"

namespace {
const char* const NAMES_FUZZ_FILE = "fuzz-names.txt";
}  // namespace

/** Loads one input as name lists and draws names from them. */
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    logResetRun();
    FILE* f = std::fopen(NAMES_FUZZ_FILE, "wb");
    if (f == nullptr) std::abort();
    if (size > 0) std::fwrite(data, 1, size, f);
    std::fclose(f);

    nameGen.reset();
    const int32_t tables[] = {NAMEGEN_PLANETS_INNER, NAMEGEN_PLANETS_OUTER, nameGenLastNameTable(1),
                              nameGenMaleTable(1), nameGenFemaleTable(1)};
    for (int32_t t : tables) nameGen.loadTable(t, NAMES_FUZZ_FILE);
    for (const std::string& name : nameGen.tables[NAMEGEN_PLANETS_INNER]) {
        bool printable = !name.empty() && name.size() <= static_cast<size_t>(NAMEGEN_NAME_MAX);
        for (char c : name) printable = printable && static_cast<unsigned char>(c) >= 32 && static_cast<unsigned char>(c) <= 127;
        if (!printable) {
            std::fprintf(stderr, "a kept name holds a byte outside 32..127 or has a bad length\n");
            std::abort();
        }
    }
    nameGen.loaded = 1;
    randomSetSeed(static_cast<uint32_t>(size));
    for (int32_t gender = 0; gender <= 1; ++gender)
        for (int32_t mode = 0; mode <= 3; ++mode) {
            const char* name = nameGenerator(gender, 1, mode);
            if (name == nullptr || std::strlen(name) > 2 * static_cast<size_t>(NAMEGEN_NAME_MAX) + 1) std::abort();
        }
    nameGen.reset();
    logResetRun();
    return 0;
}
