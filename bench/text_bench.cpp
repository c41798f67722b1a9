// bench-links: vk_engine_gfx
// text_bench.cpp: font cache costs that screens pay every frame: selecting a font by
// name and size, and measuring a line of text (glyphs already made).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "engine/gfx/font.h"
#include "engine/gfx/text.h"

namespace {

/** Runs in the repository so that data/fonts/ is found; starts the fonts once. */
void benchFonts()
{
    static bool started = false;
    if (started) return;
    started = true;
    const char* source = std::getenv("VK_SOURCE_DIR");
    std::string repo = source != nullptr && source[0] != '\0' ? source : std::string(__FILE__);
    if (repo == __FILE__) repo.erase(repo.rfind("/bench/"));
    if (chdir(repo.c_str()) != 0) std::abort();
    fontInit();
}

/** setFont with a name and size already open: one hash lookup. */
void BM_SetFontCached(benchmark::State& state)
{
    benchFonts();
    const int32_t sizes[] = {12, 14, 16, 18, 20, 24};
    for (int32_t size : sizes) setFont("DejaVuSans", size);
    int32_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(setFont("DejaVuSans", sizes[i]));
        i = (i + 1) % 6;
    }
}
BENCHMARK(BM_SetFontCached);

/** Width of a 60-character line in the current font. */
void BM_StringLen60(benchmark::State& state)
{
    benchFonts();
    setFont("DejaVuSans", 16);
    const char* line = "Stability of the Empire rises by 2 each turn (Imperial Court)";
    benchmark::DoNotOptimize(tGetStringLen(line));
    for (auto _ : state) benchmark::DoNotOptimize(tGetStringLen(line));
}
BENCHMARK(BM_StringLen60);

}  // namespace

BENCHMARK_MAIN();
