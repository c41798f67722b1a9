// ini_fuzz.cpp: libFuzzer target of the ini store. Every input is an ini file that the
// store loads and reads with the typed getters of the settings the game reads; a value is
// then set, written back with the document and read again after a fresh load, which must
// give the value set.
//
// Run from a folder of its own: the input is written there as fuzz.ini.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/ini.h"
#include "engine/core/log.h"

namespace {

const char* const INI_FUZZ_FILE = "fuzz.ini";
const char* const INI_FUZZ_OTHER = "fuzz-other.ini";

/** Sections and keys the game reads (config.ini, launchsettings.ini, the data tables). */
const char* const INI_FUZZ_KEYS[][2] = {
    {"screen", "width"},   {"screen", "height"},      {"screen", "fullscreen"}, {"audio", "mastervolume"},
    {"config", "load"},    {"config", "skiptomode"},  {"files", "SaveFilesInRootFolder"},
    {"run", "safemode"},   {"1", "name"},             {"1", "crest"},           {"colors", "1"},
    {"SCREEN", "WIDTH"},   {"", ""},
};

}  // namespace

/** Loads one input as an ini file and reads, sets, saves and reloads it. */
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool started = false;
    if (!started) {
        // The other file exists, so that switching to it logs nothing.
        started = true;
        FILE* other = std::fopen(INI_FUZZ_OTHER, "wb");
        if (other == nullptr) std::abort();
        std::fputs("[a]\nb = c\n", other);
        std::fclose(other);
    }
    logResetRun();
    iniResetStore();
    FILE* f = std::fopen(INI_FUZZ_FILE, "wb");
    if (f == nullptr) std::abort();
    if (size > 0) std::fwrite(data, 1, size, f);
    std::fclose(f);

    for (const auto& k : INI_FUZZ_KEYS) {
        (void)iniGetString(INI_FUZZ_FILE, k[0], k[1], nullptr);
        (void)iniGetInt(INI_FUZZ_FILE, k[0], k[1], "768");
        (void)iniGetFloat(INI_FUZZ_FILE, k[0], k[1], "1.5");
    }
    // Set a value and write the document back by switching to another file; a fresh
    // load must give the value set (unless the file could not be read: then the store
    // never writes it back).
    iniSetString(INI_FUZZ_FILE, "fuzz", "key", "value = 1");
    bool readable = true;
    for (const CLogMessage& m : engineLog.stored) readable = readable && m.text.find("[ini]") == std::string::npos;
    (void)iniGetString(INI_FUZZ_OTHER, "a", "b", "");
    const std::string back = iniGetString(INI_FUZZ_FILE, "fuzz", "key", "");
    if (readable && back != "value = 1") {
        std::fprintf(stderr, "a value set and saved loaded back as \"%s\"\n", back.c_str());
        std::abort();
    }
    iniResetStore();
    logResetRun();
    return 0;
}
