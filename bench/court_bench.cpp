// bench-links: vk_screens vk_testsupport_gl
// court_bench.cpp: the court's faces on Mesa's software renderer at 1600 x 900: a screen
// of 24 portraits (the court's cards, three rows of eight), the throne room with the
// Audience tab open, and the CPU composite of one new face. Frames are waited for
// (glFinish), so the renderer's work is counted in full.
//
// Run (Release, offscreen): SDL_VIDEODRIVER=offscreen LIBGL_ALWAYS_SOFTWARE=1 build-bench/bench/court_bench
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "court/model/court_services.h"
#include "court/model/portrait_plan.h"
#include "court/ui/audience_screen.h"
#include "court/ui/official_cards.h"
#include "court/ui/portrait_cache.h"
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
#include "game/ui/ingame_util.h"
#include "gui/gui.h"
#include "gui/gui_host.h"
#include "gui/model/util.h"
#include "gui/tooltip.h"
#include "gui/window.h"
#include "bench/bench_game_window.h"
#include "tests/support/gl/gl_fixture.h"

namespace {

constexpr int32_t BENCH_WIDTH = 1600;
constexpr int32_t BENCH_HEIGHT = 900;

/** The window and a new game, made on first use. */
struct BenchCourt {
    std::unique_ptr<CTempFolders> folders;
    std::vector<int32_t> court;  ///< the 24 courtiers by seat
    bool ready = false;
};

BenchCourt& benchCourt()
{
    static BenchCourt c;
    if (c.ready) return c;
    if (!benchOpenGameWindow(c.folders, BENCH_WIDTH, BENCH_HEIGHT, true)) std::abort();
    benchDefineGameTables();
    galaxySize = 1;
    randomSetSeed(4242);
    newGame();
    for (int32_t i = 1; i < static_cast<int32_t>(personnel.size()); i++) {
        const CPersonnel& p = personnel[static_cast<size_t>(i)];
        if (p.alive && p.courtier && p.courtSeat >= 1) c.court.push_back(i);
    }
    c.ready = true;
    return c;
}

/** A page of 24 official cards, the mouse over one stats box (its tooltip drawn). */
void courtFrame(const BenchCourt& c)
{
    glFixtureBeginFrame();
    gFill(0, 0, screenWidth, screenHeight, 8, 12, 24, 255);
    for (size_t k = 0; k < c.court.size() && k < 24; k++)
        officialCard(c.court[k], 40 + static_cast<int32_t>(k % 8) * 190, 60 + static_cast<int32_t>(k / 8) * 250, 2);
    tooltipDrawActive();
    guiEndFrame();
    glFixtureEndFrame();
    glFinish();
}

/** The Empire window on its Audience tab: the throne room of an audience day. */
void throneFrame()
{
    glFixtureBeginFrame();
    iWindowOpen(0, 0, -1, -1);
    audienceScreen();
    iWindowEnd();
    tooltipDrawActive();
    guiEndFrame();
    glFixtureEndFrame();
    glFinish();
}

void BM_CourtScreen24Portraits(benchmark::State& state)
{
    const BenchCourt& c = benchCourt();
    engineInput.mouseX = 40 + 13 + 10;
    engineInput.mouseY = 60 + 128 + 10;
    for (int32_t i = 0; i < 5; i++) courtFrame(c);  // faces composited, images loaded
    const int32_t composites = portraitCacheComposites();
    for (auto _ : state) courtFrame(c);
    state.counters["binds/frame"] = renderer.bindsLastFrame;
    state.counters["new faces"] = portraitCacheComposites() - composites;
    state.counters["portraits"] = static_cast<double>(c.court.size());
}
BENCHMARK(BM_CourtScreen24Portraits)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ThroneRoom(benchmark::State& state)
{
    benchCourt();
    game.audienceDayFlag = 1;
    inGameSubSubTab = 0;
    engineInput.mouseX = screenWidth / 2;
    engineInput.mouseY = screenHeight / 2;
    for (int32_t i = 0; i < 5; i++) throneFrame();
    for (auto _ : state) throneFrame();
    state.counters["binds/frame"] = renderer.bindsLastFrame;
}
BENCHMARK(BM_ThroneRoom)->Unit(benchmark::kMillisecond)->UseRealTime();

/** Pieces of the throne-room frame: 0 the Empire window and the small frame alone, 1 with
 *  the room (background and figures) drawn in it. */
void BM_ThroneRoomPart(benchmark::State& state)
{
    benchCourt();
    game.audienceDayFlag = 1;
    const bool room = state.range(0) != 0;
    const auto frame = [room] {
        glFixtureBeginFrame();
        iWindowOpen(0, 0, -1, -1);
        iWindowSmall(0, iWindowContent.x, iWindowContent.y, iWindowContent.w, iWindowContent.h);
        if (room) audienceDrawThroneRoom(iWindowCurrent.x, iWindowCurrent.y, iWindowCurrent.w, iWindowCurrent.h);
        iWindowEnd();
        guiEndFrame();
        glFixtureEndFrame();
        glFinish();
    };
    for (int32_t i = 0; i < 5; i++) frame();
    for (auto _ : state) frame();
}
BENCHMARK(BM_ThroneRoomPart)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseRealTime();

/** The floor: a frame that only fills the screen (begin, fill, end, swap, wait). */
void BM_FilledFrame(benchmark::State& state)
{
    benchCourt();
    for (auto _ : state) {
        glFixtureBeginFrame();
        gFill(0, 0, screenWidth, screenHeight, 8, 12, 24, 255);
        glFixtureEndFrame();
        glFinish();
    }
}
BENCHMARK(BM_FilledFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

/** One new face: its layer plan and the CPU composite of its layers (images loaded). */
void BM_FaceComposite(benchmark::State& state)
{
    benchCourt();
    CPortraitSubject s;
    s.office = 2;
    uint32_t seed = 1;
    for (auto _ : state) {
        s.seed = seed++;
        s.sex = static_cast<int32_t>(seed % 2);
        CPortraitPlan plan;
        portraitLayerPlan(portraitConfig(s.sex), s, portraitSlimCache(), plan);
        std::vector<uint8_t> rgba;
        portraitComposite(plan, rgba);
        benchmark::DoNotOptimize(rgba.data());
    }
}
BENCHMARK(BM_FaceComposite)->Unit(benchmark::kMicrosecond);

}  // namespace

/** Runs the benchmarks, then removes the temporary game folder before static objects go. */
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delaunaySetTempFolder("");
    benchCourt().folders.reset();
    return 0;
}
