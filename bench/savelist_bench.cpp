// bench-links: vk_screens vk_testsupport_gl
// savelist_bench.cpp: the load list over a save folder of 500 saved games: a frame of the
// list drawn from its cached entries, a rescan that finds every file unchanged (one
// folder listing and one stat per file), and a rescan that probes every header (the
// first opening of the list, or after every file changed).
//
// Run (Release, offscreen): SDL_VIDEODRIVER=offscreen LIBGL_ALWAYS_SOFTWARE=1 build-bench/bench/savelist_bench
#include "engine/core/engine.h"
#include "engine/core/file.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/font.h"
#include "engine/gfx/window.h"
#include "game/flow/save.h"
#include "gui/gui.h"
#include "gui/modal.h"
#include "game/flow/savelist.h"
#include "menus/ui/frontend_screens.h"
#include "tests/support/gl/gl_fixture.h"

#include <benchmark/benchmark.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int32_t BENCH_SAVES = 500;

/** The window, the font and the save folder with its files. */
struct BenchSaves {
    std::unique_ptr<CTempFolders> folders;
    bool ready = false;
};

BenchSaves& storage()
{
    static BenchSaves s;
    return s;
}

/** Writes BENCH_SAVES files with a loadable header and a short body. */
void writeSaves()
{
    std::vector<uint8_t> bytes(SAVE_HEADER_SIZE + 4096, 0);
    for (int32_t i = 0; i < BENCH_SAVES; ++i) {
        CSaveHeader h{};
        std::memcpy(h.magic, SAVE_MAGIC, sizeof h.magic);
        h.saveVersion = SAVE_VERSION_WRITTEN;
        const int32_t when[6] = {2026, 1 + i % 12, 1 + i % 28, i % 24, i % 60, (i * 7) % 60};
        std::memcpy(h.dateTime, when, sizeof when);
        h.gameMode = 1 + i % 4;
        h.turn = i;
        std::memcpy(bytes.data(), &h, sizeof h);
        char name[32];
        std::snprintf(name, sizeof name, "save %03d.sav", i);
        if (!fileWriteAtomic((std::string(SavePath) + name).c_str(), bytes.data(), bytes.size())) std::abort();
    }
}

/** The window, the font and the folder, made on first use. */
BenchSaves& saves()
{
    BenchSaves& s = storage();
    if (s.ready) return s;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    s.folders = std::make_unique<CTempFolders>(true);
    const std::string folder = s.folders->gameFolder() + "save/";
    mkdir(folder.c_str(), 0755);
    std::snprintf(SavePath, sizeof SavePath, "%s", folder.c_str());
    engineSettings.vsync = 0;
    if (!glFixtureOpenWindow(GL_FIXTURE_WIDTH, GL_FIXTURE_HEIGHT)) std::abort();
    fontInit();
    guiLoadStyle();
    writeSaves();
    s.ready = true;
    return s;
}

/** One frame of the load list from its cached entries: the list's own calls (rows,
 *  texts, buttons, scroller); beginning and presenting the frame are not timed. With
 *  argument 1 the renderer's quad output is off, which leaves the list's own work (as
 *  the interface kit's benchmarks measure it); with 0 the software renderer draws. */
void BM_LoadListCachedFrame(benchmark::State& state)
{
    saves();
    saveListResetAll();
    saveListRescan();
    saveListSelect(3);
    const bool renderingOff = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        glFixtureBeginFrame();
        if (renderingOff) gDisableRendering();
        state.ResumeTiming();
        modalBoxInputBegin(false);
        loadSaveScreen('l', 212, 64, 600, 640);
        modalBoxFrame();
        guiEndFrame();
        state.PauseTiming();
        gEnableRendering();
        glFixtureEndFrame();
        state.ResumeTiming();
    }
    state.counters["entries"] = static_cast<double>(saveList.entries.size());
    state.SetLabel(renderingOff ? "rendering off" : "drawn");
}
BENCHMARK(BM_LoadListCachedFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

/** A rescan that finds every file unchanged. */
void BM_LoadListRescanUnchanged(benchmark::State& state)
{
    saves();
    saveListResetAll();
    saveListRescan();
    for (auto _ : state) saveListRescan();
    state.counters["probes"] = saveList.probesLastScan;
    state.counters["entries"] = static_cast<double>(saveList.entries.size());
}
BENCHMARK(BM_LoadListRescanUnchanged)->Unit(benchmark::kMillisecond);

/** A rescan that probes every file (nothing cached). */
void BM_LoadListRescanAllProbed(benchmark::State& state)
{
    saves();
    for (auto _ : state) {
        saveListResetAll();
        saveListRescan();
    }
    state.counters["probes"] = saveList.probesLastScan;
}
BENCHMARK(BM_LoadListRescanAllProbed)->Unit(benchmark::kMillisecond);

}  // namespace

/** Runs the benchmarks, then removes the temporary game folder before static objects go. */
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    storage().folders.reset();
    return 0;
}
