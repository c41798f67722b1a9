// bench-links: vk_screens vk_testsupport_gl
// help_bench.cpp: the manual's viewer on a 30 KB chapter: one frame of the viewer once the
// page is wrapped and its text area kept as a picture (the steady state), with the lines
// kept but every glyph drawn, with nothing kept (wrapped and drawn every frame), and with
// the renderer's output off; the mark-up and word wrap alone; and a whole offscreen frame
// with the viewer (clear, draw, swap) for reference.
//
// Run (Release, offscreen): SDL_VIDEODRIVER=offscreen LIBGL_ALWAYS_SOFTWARE=1 build-bench/bench/help_bench
#include "engine/core/engine.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/font.h"
#include "engine/gfx/text.h"
#include "engine/gfx/window.h"
#include "gui/gui.h"
#include "gui/window.h"
#include "menus/model/help_manual.h"
#include "menus/ui/help_screen.h"
#include "tests/support/gl/gl_fixture.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

namespace {

/** Bytes of the chapter. */
constexpr size_t BENCH_CHAPTER_BYTES = 30 * 1024;

/** The window, the font and the chapter. */
struct HelpBenchScene {
    std::unique_ptr<CTempFolders> folders;
    bool ready = false;
};

/** The scene's storage. */
HelpBenchScene& sceneStorage()
{
    static HelpBenchScene s;
    return s;
}

/** A chapter of about 30 KB: headings, paragraphs of prose and bold runs. */
std::string benchChapter()
{
    static const char* const WORDS[] = {"the",    "Emperor", "rules",  "over",    "many",  "worlds",   "while",
                                        "houses", "plot",    "within", "council", "votes", "bills",    "and",
                                        "fleets", "guard",   "lanes",  "between", "stars", "research", "advances"};
    std::string text;
    uint32_t seed = 7;
    int32_t paragraph = 0;
    while (text.size() < BENCH_CHAPTER_BYTES) {
        text += "[h1]Section " + std::to_string(++paragraph) + "[/h1]\n";
        for (int32_t w = 0; w < 90; w++) {
            seed = seed * 1103515245u + 12345u;
            if (w == 30) text += "[b]";
            text += WORDS[(seed >> 16) % 21];
            if (w == 36) text += "[/b]";
            text += w == 89 ? ".\n\n" : " ";
        }
    }
    text.resize(BENCH_CHAPTER_BYTES);
    return text;
}

/** The scene: a 1600 x 900 window, the fonts, and the chapter as page 1 of manual 2. */
HelpBenchScene& scene()
{
    HelpBenchScene& s = sceneStorage();
    if (s.ready) return s;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    s.folders = std::make_unique<CTempFolders>(true);
    engineSettings.vsync = 0;
    engineSettings.basicoptimization = 1;
    engineSettings.experimentaloptimization = 1;  // the texture atlas, as the game's settings have it
    // Opened at the fixture's size, then resized (the first opening keeps to the display).
    if (!glFixtureOpenWindow() || !glFixtureOpenWindow(1600, 900)) std::abort();
    fontInit();
    guiLoadStyle();
    s.folders->writeFile("bench/toc.ini", "[manual]\nchapters=1\nchapter1=A long chapter\n");
    s.folders->writeFile("bench/page1.txt", benchChapter());
    helpManuals[2].configure("bench/toc.ini", "bench/page");
    s.ready = true;
    return s;
}

/** CPU time of this thread in seconds (the viewer's own work, whatever else runs). */
double threadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

/** The viewer in the standard window's content rectangle. */
void drawViewer() { helpManualViewer(helpManuals[2], 1, 178, 140, 1420, 800); }

/** What a frame of the viewer keeps from the frame before. */
enum HelpBenchCase : int64_t {
    KEEP_ALL = 0,           ///< the wrapped lines and the picture of the text area (the steady state)
    KEEP_LINES = 1,         ///< the wrapped lines only: every visible glyph drawn
    KEEP_NOTHING = 2,       ///< wrapped and drawn glyph by glyph every frame
    KEEP_ALL_NO_QUADS = 3,  ///< as KEEP_ALL with the renderer's quad output off
};

/** The viewer's own time in a frame (wall time of the call) for each case. */
void BM_HelpViewerFrame(benchmark::State& state)
{
    scene();
    const int64_t c = state.range(0);
    int64_t pictures = 0, frames = 0;
    double cpu = 0.0;
    for (int32_t warm = 0; warm < 3; warm++) {  // page read and wrapped, glyphs made, picture kept
        glFixtureBeginFrame();
        drawViewer();
        guiEndFrame();
        glFixtureEndFrame();
    }
    for (auto _ : state) {
        glFixtureBeginFrame();
        if (c == KEEP_LINES || c == KEEP_NOTHING) helpPictureForget();
        if (c == KEEP_NOTHING) helpManuals[2].pages[1].wrapped.made = false;
        if (c == KEEP_ALL_NO_QUADS) gDisableRendering();
        const double cpuStart = threadCpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        drawViewer();
        const auto end = std::chrono::steady_clock::now();
        cpu += threadCpuSeconds() - cpuStart;
        if (c == KEEP_ALL_NO_QUADS) gEnableRendering();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        pictures += helpPictureShown() ? 1 : 0;
        frames++;
        guiEndFrame();
        glFixtureEndFrame();
    }
    state.counters["lines"] = static_cast<double>(helpManuals[2].pages[1].wrapped.lines.size());
    state.counters["viewer_cpu_us"] = frames ? cpu / static_cast<double>(frames) * 1e6 : 0.0;
    state.counters["picture_frames"] = frames ? static_cast<double>(pictures) / static_cast<double>(frames) : 0.0;
    static const char* const LABELS[] = {"lines and picture kept", "lines kept, glyphs drawn",
                                         "wrapped and drawn every frame", "lines and picture kept, quad output off"};
    state.SetLabel(LABELS[c]);
}
BENCHMARK(BM_HelpViewerFrame)
    ->Arg(KEEP_ALL)
    ->Arg(KEEP_LINES)
    ->Arg(KEEP_NOTHING)
    ->Arg(KEEP_ALL_NO_QUADS)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

/** A whole offscreen frame with the viewer (clear, draw, flush, swap). */
void BM_HelpViewerWholeFrame(benchmark::State& state)
{
    scene();
    for (auto _ : state) {
        glFixtureBeginFrame();
        drawViewer();
        guiEndFrame();
        glFixtureEndFrame();
    }
}
BENCHMARK(BM_HelpViewerWholeFrame)->Unit(benchmark::kMillisecond);

/** The mark-up and the word wrap of the chapter alone. */
void BM_HelpWrapChapter(benchmark::State& state)
{
    const std::string text = benchChapter();
    HelpGlyphWidths widths{};
    for (int32_t b = 32; b < 256; b++) widths[static_cast<size_t>(b)] = 9;
    std::vector<HelpLine> lines;
    for (auto _ : state) {
        CHelpRichText walker;
        HelpStyledText styled;
        walker.parse(text, styled);
        helpWrapLines(styled, widths, 1190, lines);
        benchmark::DoNotOptimize(lines.data());
    }
    state.counters["lines"] = static_cast<double>(lines.size());
}
BENCHMARK(BM_HelpWrapChapter)->Unit(benchmark::kMicrosecond);

}  // namespace

/** Runs the benchmarks, then removes the temporary game folder before static objects go. */
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    helpManualsResetAll();
    sceneStorage().folders.reset();
    return 0;
}
