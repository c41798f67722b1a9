// bench-links: vk_engine_gfx vk_testsupport_gl
// frame_bench.cpp: a busy frame (300 small images, each with a ten-letter label: 3,000
// glyphs) drawn with the texture atlas off and on; reports the time per frame and the
// texture binds per frame counted by the renderer.
//
// Run (Release, offscreen): SDL_VIDEODRIVER=offscreen LIBGL_ALWAYS_SOFTWARE=1 build-bench/bench/frame_bench
#include "engine/core/engine.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/font.h"
#include "engine/gfx/image.h"
#include "engine/gfx/text.h"
#include "engine/gfx/window.h"
#include "tests/support/gl/gl_fixture.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

constexpr int32_t BENCH_ITEMS = 300;         ///< small images per frame
constexpr int32_t BENCH_LABEL_LETTERS = 10;  ///< glyphs per image label

/** The window, font and images shared by both cases. */
struct BenchScene {
    std::unique_ptr<CTempFolders> folders;
    std::vector<int32_t> images;
    bool ready = false;
};

/** The scene's storage (made on first use by scene()). */
BenchScene& sceneStorage()
{
    static BenchScene s;
    return s;
}

/** The scene, set up on first use. */
BenchScene& scene()
{
    BenchScene& s = sceneStorage();
    if (s.ready) return s;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    s.folders = std::make_unique<CTempFolders>(true);
    engineSettings.vsync = 0;
    engineSettings.basicoptimization = 1;
    if (!glFixtureOpenWindow(GL_FIXTURE_WIDTH, GL_FIXTURE_HEIGHT)) std::abort();
    fontInit();
    for (int32_t i = 0; i < BENCH_ITEMS; i++) {
        const int32_t side = 12 + i % 9;
        std::vector<uint8_t> px(static_cast<size_t>(side * side * 4));
        for (size_t p = 0; p < px.size(); p += 4) {
            px[p] = static_cast<uint8_t>(i * 7);
            px[p + 1] = static_cast<uint8_t>(p * 3 + static_cast<size_t>(i));
            px[p + 2] = static_cast<uint8_t>(200 - i % 100);
            px[p + 3] = 255;
        }
        const int32_t id = gCreateNewImage(side, side, "");
        gSetImagePixels(id, side, side, std::move(px));
        s.images.push_back(id);
    }
    s.ready = true;
    return s;
}

/** One busy frame: every item is an icon followed by its label. */
void drawBusyFrame(const BenchScene& s)
{
    static const char* const labels[] = {"Tarkessa 7", "Orbital Yd", "Noble Hall", "Fleet Cmdr", "Trade Hub!",
                                         "Rebel Zone", "Lab Vault3", "Crown Seat", "Mine Shaft", "Star Lanes"};
    glFixtureBeginFrame();
    gFill(0, 0, screenWidth, screenHeight, 10, 16, 34, 255);
    tSetFont("DejaVuSans", 12);
    for (int32_t i = 0; i < BENCH_ITEMS; i++) {
        const int32_t x = (i % 10) * 100 + 4;
        const int32_t y = (i / 10) * 25 + 4;
        gBlit(s.images[static_cast<size_t>(i)], x, y);
        tSetPosition(x + 22, y);
        tPrint(labels[i % 10]);
    }
    glFixtureEndFrame();
}

/** Draws busy frames with the atlas off (0) or on (1). */
void BM_BusyFrame(benchmark::State& state)
{
    BenchScene& s = scene();
    engineSettings.experimentaloptimization = static_cast<uint8_t>(state.range(0));
    drawBusyFrame(s);  // glyphs made, images placed; the atlas page is built at this frame's end
    drawBusyFrame(s);
    int64_t binds = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        drawBusyFrame(s);
        binds += renderer.bindsLastFrame;
        frames++;
    }
    state.counters["binds_per_frame"] = frames ? static_cast<double>(binds) / static_cast<double>(frames) : 0.0;
    state.counters["glyphs_per_frame"] = BENCH_ITEMS * BENCH_LABEL_LETTERS;
    state.counters["images_per_frame"] = BENCH_ITEMS;
    state.SetLabel(state.range(0) ? "atlas on" : "atlas off");
}
BENCHMARK(BM_BusyFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

/** Runs the benchmarks, then removes the temporary game folder before static objects go. */
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    sceneStorage().folders.reset();
    return 0;
}
