// names_fuzz.cpp: libFuzzer target of the name files (data/ng_planet*.txt and the
// people's name lists). Every input is loaded as each of the tables a people and the
// planet sets use, through the game's parser of the name files; every name kept must be a
// run of printable bytes of a permitted length, and names are then drawn from the tables
// in every mode. Nothing touches a file: the log is kept in memory.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/dice.h"
#include "engine/core/log.h"
#include "tests/fuzz/fuzz_support.h"
#include "game/model/namegen.h"

/** Loads one input as name lists and draws names from them. */
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzInputStart();

    nameGen.reset();
    const int32_t tables[] = {NAMEGEN_PLANETS_INNER, NAMEGEN_PLANETS_OUTER, nameGenLastNameTable(1),
                              nameGenMaleTable(1), nameGenFemaleTable(1)};
    // Every table is loaded from the same bytes: parsed once, copied to the others.
    nameGen.tables[tables[0]].clear();
    nameGenParse(reinterpret_cast<const char*>(data), size, nameGen.tables[tables[0]]);
    for (int32_t t : tables)
        if (t != tables[0]) nameGen.tables[t] = nameGen.tables[tables[0]];
    for (const std::string& name : nameGen.tables[NAMEGEN_PLANETS_INNER]) {
        bool printable = !name.empty() && name.size() <= static_cast<size_t>(NAMEGEN_NAME_MAX);
        for (char c : name)
            printable = printable && static_cast<unsigned char>(c) >= 32 && static_cast<unsigned char>(c) <= 127;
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
