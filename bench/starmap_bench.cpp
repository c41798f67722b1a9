// bench-links: vk_screens vk_testsupport_gl
// starmap_bench.cpp: the star map of the largest galaxy drawn in every map mode, offscreen
// at 1280 x 768 on Mesa's software renderer; time per frame, heap allocations per frame
// and the growth of live heap objects over the measured frames (operator new minus
// operator delete; steady frames must not grow it).
//
// Run (Release, offscreen): SDL_VIDEODRIVER=offscreen LIBGL_ALWAYS_SOFTWARE=1 build-bench/bench/starmap_bench
// The replacement operator new and delete below allocate with malloc and free with free,
// which is matched; the compiler cannot see that through the replaced operator new, also
// where the headers' own new and delete are inlined into this file.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "engine/core/dice.h"
#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/font.h"
#include "engine/gfx/window.h"
#include "game/flow/gamestate.h"
#include "game/flow/newgame.h"
#include "game/model/deftables.h"
#include "game/model/delaunay.h"
#include "game/model/records.h"
#include "game/ui/starmap.h"
#include "gui/gui.h"
#include "gui/model/util.h"
#include "gui/tooltip.h"
#include "bench/bench_game_window.h"
#include "tests/support/gl/gl_fixture.h"

// [SECTION] Allocation counter

/** Heap allocations and frees made through operator new and delete (replaced here). */
static std::atomic<int64_t> allocations{0};
static std::atomic<int64_t> frees{0};

/** Counts every allocation, then allocates with malloc. */
void* operator new(size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
/** Counts every free of a non-null pointer, then frees it. */
void operator delete(void* p) noexcept
{
    if (p) frees.fetch_add(1, std::memory_order_relaxed);
    std::free(p);
}
/** The sized delete: the same as the plain one. */
void operator delete(void* p, size_t) noexcept
{
    if (p) frees.fetch_add(1, std::memory_order_relaxed);
    std::free(p);
}

namespace {

constexpr int32_t BENCH_WIDTH = 1280;
constexpr int32_t BENCH_HEIGHT = 768;

/** The window and the largest galaxy, made on first use. */
struct BenchMap {
    std::unique_ptr<CTempFolders> folders;
    bool ready = false;
};

/** The offscreen window and the explored largest galaxy, set up on the first call. */
BenchMap& benchMap()
{
    static BenchMap m;
    if (m.ready) return m;
    if (!benchOpenGameWindow(m.folders, BENCH_WIDTH, BENCH_HEIGHT, false)) std::abort();
    benchDefineGameTables();
    galaxySize = GALAXY_SIZE_MAX;
    game.gameMode = 1;
    game.empireAge = EMPIREAGE_OLD;
    game.difficulty = 4;
    randomSetSeed(4242);
    newGame();
    for (int32_t i = 1; i <= lastPlanet; i++) planets[i].explored = 1;
    m.ready = true;
    return m;
}

/** One frame of the map as the in-game frame draws it: full view, minimap, tooltip. */
void mapFrame()
{
    glFixtureBeginFrame();
    mapScreen();
    mapDrawMinimap(screenWidth - 208, screenHeight - 204, 203, 198);
    mapHandleClick();
    tooltipDrawActive();
    guiEndFrame();
    glFixtureEndFrame();
}

/** Frames of one map mode at one zoom, the mouse over the capital; the camera stays. */
void BM_StarmapFrame(benchmark::State& state)
{
    benchMap();
    mapResetView();
    inGameMapMode = static_cast<int32_t>(state.range(0));
    mouseOverFreeMap = 1;
    mapCenterOnPlanet(game.capitalPlanet);
    mapView.zoom = static_cast<float>(state.range(1)) / 100.0f;
    engineInput.mouseX = screenWidth / 2 + 3;
    engineInput.mouseY = screenHeight / 2 + 2;
    for (int32_t i = 0; i < 5; i++) mapFrame();  // warm: images loaded, caches filled
    const int64_t before = allocations.load();
    const int64_t liveBefore = allocations.load() - frees.load();
    const int32_t rebuildsBefore = mapBackgroundRebuilds;
    int64_t frames = 0;
    for (auto _ : state) {
        mapFrame();
        frames++;
    }
    state.counters["allocs/frame"] = frames ? static_cast<double>(allocations.load() - before) / frames : 0.0;
    state.counters["live growth"] = static_cast<double>(allocations.load() - frees.load() - liveBefore);
    state.counters["bg rebuilds"] = mapBackgroundRebuilds - rebuildsBefore;
}

/** Frames in which the camera moves every frame: the background is drawn anew each time
 *  (not copied into the cache while the camera keeps moving). Argument 1 = 1 waits for the
 *  renderer to finish every frame (glFinish), so its fill is counted in full. */
void BM_StarmapFramePanning(benchmark::State& state)
{
    const bool finish = state.range(1) != 0;
    benchMap();
    mapResetView();
    inGameMapMode = MAPMODE_OVERVIEW;
    mouseOverFreeMap = 1;
    mapCenterOnPlanet(game.capitalPlanet);
    mapView.zoom = static_cast<float>(state.range(0)) / 100.0f;
    for (int32_t i = 0; i < 5; i++) mapFrame();
    float step = 1.0f;
    for (auto _ : state) {
        mapView.centreX += step;
        step = -step;
        mapFrame();
        if (finish) glFinish();
    }
}

/** The floor: a frame that draws nothing (begin, end, swap of the offscreen window). */
void BM_EmptyFrame(benchmark::State& state)
{
    benchMap();
    for (auto _ : state) {
        glFixtureBeginFrame();
        glFixtureEndFrame();
    }
}

/** Pieces of the Overview frame at zoom 1: 0 the cached background alone, 1 the full view
 *  without the minimap, 2 the minimap alone, 3 the full view with every text printed
 *  directly (no text pictures). */
void BM_StarmapPart(benchmark::State& state)
{
    benchMap();
    mapResetView();
    inGameMapMode = MAPMODE_OVERVIEW;
    mouseOverFreeMap = 1;
    mapCenterOnPlanet(game.capitalPlanet);
    mapView.zoom = 1.0f;
    const int64_t part = state.range(0);
    mapTextCacheEnabled = part != 3;
    const auto frame = [part] {
        glFixtureBeginFrame();
        if (part == 0) mapDrawBackground();
        if (part == 1 || part == 3) mapScreen();
        if (part == 2) mapDrawMinimap(screenWidth - 208, screenHeight - 204, 203, 198);
        guiEndFrame();
        glFixtureEndFrame();
    };
    for (int32_t i = 0; i < 5; i++) frame();
    for (auto _ : state) frame();
    mapTextCacheEnabled = true;
}

}  // namespace

BENCHMARK(BM_StarmapPart)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
// Map modes 1 Overview, 3 Communication, 4 Resources, 6 Astronomy, 8 Starbases, 9 Noble
// Houses at zoom 1.0 (the starting zoom), and the whole galaxy at zoom 0.1.
BENCHMARK(BM_StarmapFrame)
    ->ArgsProduct({{1, 3, 4, 6, 8, 9}, {100}})
    ->Args({1, 10})
    ->Args({6, 10})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_StarmapFramePanning)->ArgsProduct({{100, 10}, {0, 1}})->Unit(benchmark::kMillisecond)->UseRealTime();

/** Runs the benchmarks, then removes the temporary game folder while the engine's
 *  caches still exist (static destruction order would reach them first). */
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    benchMap().folders.reset();
    return 0;
}
