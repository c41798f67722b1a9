// ini_fuzz.cpp: libFuzzer target of the ini store. Every input is taken as the document of
// an ini file and read with the typed getters of the settings the game reads; a value is
// then set, the document rendered as its write-back would write it and taken again, which
// must give the value set. Nothing touches a file: the log is kept in memory.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

const char* const INI_FUZZ_FILE = "fuzz.ini";

/** Sections and keys the game reads (config.ini, launchsettings.ini, the data tables). */
const char* const INI_FUZZ_KEYS[][2] = {
    {"screen", "width"},
    {"screen", "height"},
    {"screen", "fullscreen"},
    {"audio", "mastervolume"},
    {"config", "load"},
    {"config", "skiptomode"},
    {"files", "SaveFilesInRootFolder"},
    {"run", "safemode"},
    {"1", "name"},
    {"1", "crest"},
    {"colors", "1"},
    {"SCREEN", "WIDTH"},
    {"", ""},
};

}  // namespace

/** Takes one input as an ini document and reads, sets, renders and takes it again. */
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzInputStart();
    const bool readable = iniAdoptBytes(INI_FUZZ_FILE, reinterpret_cast<const char*>(data), size);
    for (const auto& k : INI_FUZZ_KEYS) {
        (void)iniGetString(INI_FUZZ_FILE, k[0], k[1], nullptr);
        (void)iniGetInt(INI_FUZZ_FILE, k[0], k[1], "768");
        (void)iniGetFloat(INI_FUZZ_FILE, k[0], k[1], "1.5");
    }
    // Set a value and take the rendered document again: it must give the value set
    // (unless the input could not be read: the store never writes such a document back).
    iniSetString(INI_FUZZ_FILE, "fuzz", "key", "value = 1");
    std::string text;
    if (readable) {
        if (!iniRenderCurrent(text) || !iniAdoptBytes(INI_FUZZ_FILE, text.data(), text.size())) {
            std::fprintf(stderr, "a document read and changed does not render to one that reads again\n");
            std::abort();
        }
        const std::string back = iniGetString(INI_FUZZ_FILE, "fuzz", "key", "");
        if (back != "value = 1") {
            std::fprintf(stderr, "a value set and rendered read back as \"%s\"\n", back.c_str());
            std::abort();
        }
    }
    iniResetStore();
    return 0;
}
