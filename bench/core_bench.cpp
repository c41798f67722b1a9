// bench-links: vk_engine_core
// core_bench.cpp: costs of the engine core's hot calls: a log line (open, append, close),
// an ini read from the cached document, a switch between two ini files, a variable, the
// text cache lookup and the CRC-32 of a saved game's size.
#include <benchmark/benchmark.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/checksum.h"
#include "engine/core/color.h"
#include "engine/core/engine.h"
#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "engine/core/textcache.h"

namespace {

/** A temporary working folder with two small ini files. */
struct CBenchFolder {
    std::string dir;
    CBenchFolder()
    {
        char pattern[] = "/tmp/vk-bench-XXXXXX";
        dir = mkdtemp(pattern);
        if (chdir(dir.c_str()) != 0) abort();
        for (const char* name : {"a.ini", "b.ini"}) {
            FILE* f = fopen(name, "wb");
            for (int i = 0; i < 40; ++i) fprintf(f, "[section%d]\nkey = %d\nother = text %d\n", i, i, i);
            fclose(f);
        }
        mkdir("data", 0755);
        FILE* v = fopen("data/variable.ini", "wb");
        fprintf(v, "[speed]\nv = 7\n");
        fclose(v);
        logsInGameFolder = 1;
    }
    ~CBenchFolder()
    {
        logResetRun();
        for (const char* name : {"a.ini", "b.ini", "data/variable.ini", "logs.txt", "data"}) remove(name);
        rmdir(dir.c_str());
    }
};

CBenchFolder& benchFolder()
{
    static CBenchFolder folder;
    return folder;
}

void BM_LogNotice(benchmark::State& state)
{
    benchFolder();
    for (auto _ : state) logNotice("[bench] message %d\n", 42);
    logResetRun();
    logsInGameFolder = 1;
}
BENCHMARK(BM_LogNotice);

void BM_IniGetIntCached(benchmark::State& state)
{
    benchFolder();
    iniGetInt("a.ini", "section1", "key");
    for (auto _ : state) benchmark::DoNotOptimize(iniGetInt("a.ini", "section20", "key"));
}
BENCHMARK(BM_IniGetIntCached);

void BM_IniSwitchFiles(benchmark::State& state)
{
    benchFolder();
    for (auto _ : state) {
        benchmark::DoNotOptimize(iniGetInt("a.ini", "section20", "key"));
        benchmark::DoNotOptimize(iniGetInt("b.ini", "section20", "key"));
    }
}
BENCHMARK(BM_IniSwitchFiles);

void BM_VariableGetCached(benchmark::State& state)
{
    benchFolder();
    variableGet("speed");
    for (auto _ : state) benchmark::DoNotOptimize(variableGet("speed"));
}
BENCHMARK(BM_VariableGetCached);

void BM_TextCacheFind(benchmark::State& state)
{
    for (int i = 0; i < 200; ++i) textCacheFind(("text number " + std::to_string(i)).c_str());
    for (auto _ : state) benchmark::DoNotOptimize(textCacheFind("text number 199"));
}
BENCHMARK(BM_TextCacheFind);

void BM_Crc32SaveSized(benchmark::State& state)
{
    std::vector<uint8_t> bytes(static_cast<size_t>(state.range(0)));
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 2654435761u >> 24);
    for (auto _ : state) benchmark::DoNotOptimize(crc32Update(0, bytes.data(), bytes.size()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
// The largest saved game (6.7 MB) and a small one.
BENCHMARK(BM_Crc32SaveSized)->Arg(6730280)->Arg(370245);

}  // namespace

BENCHMARK_MAIN();
