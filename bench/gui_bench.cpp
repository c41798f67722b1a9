// bench-links: vk_gui vk_testsupport_gl
// gui_bench.cpp: a busy interface screen drawn in real frames (offscreen window): N text
// buttons (200 or 800), 50 value-line buttons with amounts, 30 tooltip areas and a
// 300-line scroll area, with the mouse over a tooltip area. Reports the time per frame
// (median of the repetitions) and the heap allocations of a steady frame.
//
// Run (Release, offscreen): SDL_VIDEODRIVER=offscreen LIBGL_ALWAYS_SOFTWARE=1 build-bench/bench/gui_bench
#include "engine/core/engine.h"
#include "gui/tooltip.h"
#include "tests/support/gl/gui_driver.h"

#include <benchmark/benchmark.h>

#include "bench/bench_alloc_counter.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

namespace {

// [SECTION] The scene

constexpr int32_t BENCH_VALUE_LINES = 50;
constexpr int32_t BENCH_TOOLTIP_AREAS = 30;
constexpr int32_t BENCH_SCROLL_LINES = 300;

/** Window, fonts and the driver, made once. */
struct GuiBenchScene {
    std::unique_ptr<CTempFolders> folders;
    std::unique_ptr<CGuiDriver> driver;
    std::vector<std::string> labels;
    std::vector<CValueTextLine> valueLines;
    CRichText tooltip;
};

/** The scene, made on first use. */
GuiBenchScene& scene()
{
    static GuiBenchScene s;
    if (s.driver) return s;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    s.folders = std::make_unique<CTempFolders>(true);
    engineSettings.vsync = 0;
    if (!glFixtureOpenWindow(1280, 800)) std::abort();
    fontInit();
    s.driver = std::make_unique<CGuiDriver>();
    s.driver->capturePixels = false;
    s.driver->frameEnd = [] { tooltipDrawActive(); };
    for (int32_t i = 0; i < 800; i++) s.labels.push_back("B" + std::to_string(i));
    for (int32_t i = 0; i < BENCH_VALUE_LINES; i++) {
        CValueTextLine line;
        line.init();
        line.setTextValues("Build", 100 + i, i % 3, 0, i % 5);
        s.valueLines.push_back(line);
    }
    richTextSet(s.tooltip, "A tooltip of a busy screen");
    return s;
}

/** One frame's screen with n buttons. */
void busyScreen(GuiBenchScene& s, int32_t n)
{
    tSetFontSize(12);
    for (int32_t i = 0; i < n; i++) {
        const int32_t col = i % 40, row = i / 40;
        guiButton(1000 + i, 10 + col * 31, 10 + row * 16, 30, 15, s.labels[static_cast<size_t>(i)].c_str());
    }
    tSetFontSize(14);
    for (int32_t i = 0; i < BENCH_VALUE_LINES; i++) {
        const int32_t col = i % 5, row = i / 5;
        guiButtonValueLine(5000 + i, 10 + col * 150, 360 + row * 20, 145, 18, s.valueLines[static_cast<size_t>(i)]);
    }
    for (int32_t i = 0; i < BENCH_TOOLTIP_AREAS; i++)
        tooltipAreaRich(800 + (i % 6) * 70, 360 + (i / 6) * 30, 60, 25, s.tooltip);
    guiScrollArea(
        800, 520, 1250, 790,
        [] {
            for (int32_t i = 0; i < BENCH_SCROLL_LINES; i++) {
                tPrint("A line of the scroll area");
                tNewLine();
            }
        },
        false);
}

/** Frames of the busy screen; counters: allocations per steady frame, elements per frame. */
void BM_GuiBusyScreen(benchmark::State& state)
{
    GuiBenchScene& s = scene();
    const int32_t n = static_cast<int32_t>(state.range(0));
    const auto screen = [&s, n] { busyScreen(s, n); };
    s.driver->mouseMove(810, 365);
    s.driver->frames(5, screen);  // warm caches, glyphs and every reused vector
    const int64_t before = allocations.load();
    int64_t frames = 0;
    for (auto _ : state) {
        s.driver->frame(screen);
        frames++;
    }
    state.counters["allocs/frame"] = frames ? static_cast<double>(allocations.load() - before) / frames : 0.0;
    state.counters["elements"] = n + BENCH_VALUE_LINES;
}
BENCHMARK(BM_GuiBusyScreen)
    ->Arg(200)
    ->Arg(800)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

/** The same frames with rendering off: the interface's own work (placing, text layout and
 *  measuring, value lines, tooltips) without the software renderer's drawing. */
void BM_GuiBusyScreenLayout(benchmark::State& state)
{
    GuiBenchScene& s = scene();
    const int32_t n = static_cast<int32_t>(state.range(0));
    const auto screen = [&s, n] {
        gDisableRendering();
        busyScreen(s, n);
    };
    s.driver->mouseMove(810, 365);
    s.driver->frames(5, screen);
    const int64_t before = allocations.load();
    int64_t frames = 0;
    for (auto _ : state) {
        s.driver->frame(screen);
        frames++;
    }
    gEnableRendering();
    state.counters["allocs/frame"] = frames ? static_cast<double>(allocations.load() - before) / frames : 0.0;
}
BENCHMARK(BM_GuiBusyScreenLayout)
    ->Arg(200)
    ->Arg(800)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

/** The core alone, without drawing: placing and reading back n ids (rendering off). */
void BM_GuiPlaceOnly(benchmark::State& state)
{
    GuiBenchScene& s = scene();
    const int32_t n = static_cast<int32_t>(state.range(0));
    gDisableRendering();
    for (int32_t i = 0; i < n; i++) guiButton(1000 + i, 10, 10, 30, 15, "warm");
    guiEndFrame();
    const int64_t before = allocations.load();
    for (auto _ : state) {
        for (int32_t i = 0; i < n; i++)
            guiButton(1000 + i, 10 + (i % 40) * 31, 10 + (i / 40) * 16, 30, 15,
                      s.labels[static_cast<size_t>(i % 800)].c_str());
        for (int32_t i = 0; i < n; i++) benchmark::DoNotOptimize(guiClicked(1000 + i));
        guiEndFrame();
    }
    gEnableRendering();
    state.counters["allocs/element"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations() * n);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_GuiPlaceOnly)->Arg(200)->Arg(800)->Arg(3200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
