// bench-links: vk_screens vk_testsupport_gl
// topbar_bench.cpp: the top bar's status items, the work of one frame with rendering off
// (the values read, the numbers formatted, the text laid out and measured, the left group
// twice): with the mouse away from the bar, with the mouse over an item (its tooltip
// built), and, for comparison, the ten tooltips built every frame as if none were hovered
// lazily. A new game on the middle galaxy at 1600 x 900.
//
// Run (Release, offscreen): SDL_VIDEODRIVER=offscreen LIBGL_ALWAYS_SOFTWARE=1 build-bench/bench/topbar_bench
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "engine/core/dice.h"
#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/font.h"
#include "engine/gfx/text.h"
#include "engine/gfx/window.h"
#include "game/flow/gamestate.h"
#include "game/flow/newgame.h"
#include "game/model/deftables.h"
#include "game/model/delaunay.h"
#include "game/model/records.h"
#include "game/ui/topbar_status.h"
#include "gui/gui.h"
#include "gui/model/richtext.h"
#include "gui/model/tooltip_model.h"
#include "gui/model/util.h"
#include "gui/tooltip.h"
#include "bench/bench_game_window.h"
#include "tests/support/gl/gl_fixture.h"

namespace {

constexpr int32_t BENCH_WIDTH = 1600;
constexpr int32_t BENCH_HEIGHT = 900;

/** The window and a new game, made on first use. */
struct BenchTopBar {
    std::unique_ptr<CTempFolders> folders;
    bool ready = false;
};

BenchTopBar& benchTopBar()
{
    static BenchTopBar b;
    if (b.ready) return b;
    if (!benchOpenGameWindow(b.folders, BENCH_WIDTH, BENCH_HEIGHT, true)) std::abort();
    benchDefineGameTables();
    galaxySize = 2;
    randomSetSeed(4242);
    newGame();
    b.ready = true;
    return b;
}

/** The bar's two groups, as the top bar draws them, rendering off. */
void statusFrame()
{
    gDisableRendering();
    tSetFontSize(16);
    topBarEmpireStatus(screenWidth / 2 - 68, 3);
    topBarRulerResources(screenWidth / 2 + 68, 3);
    tooltipReset();
    guiEndFrame();
    gEnableRendering();
}

/** Where the mouse is: 0 away from the bar, 1 over the stability item, 2 over the
 *  legislation item (the longest tooltip). */
void placeMouse(int32_t where)
{
    engineInput.mouseX = 5;
    engineInput.mouseY = 500;
    if (where == 0) return;
    const char* wanted = where == 1 ? "Stability" : "Legislation points";
    for (int32_t x = screenWidth / 2 - 520; x <= screenWidth / 2 + 420; x += 4) {
        engineInput.mouseX = x;
        engineInput.mouseY = 11;
        gDisableRendering();
        tSetFontSize(16);
        topBarEmpireStatus(screenWidth / 2 - 68, 3);
        topBarRulerResources(screenWidth / 2 + 68, 3);
        gEnableRendering();
        const CTooltipManager& m = tooltipManager();
        const bool found = m.active && richTextPlain(m.text).rfind(wanted, 0) == 0;
        tooltipReset();
        guiEndFrame();
        if (found) return;
    }
    std::abort();
}

void BM_TopBarStatusItems(benchmark::State& state)
{
    benchTopBar();
    placeMouse(static_cast<int32_t>(state.range(0)));
    for (int32_t i = 0; i < 5; i++) statusFrame();
    for (auto _ : state) statusFrame();
}
BENCHMARK(BM_TopBarStatusItems)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

/** All ten tooltips built, as a bar that built them every frame would. */
void BM_TopBarAllTooltipsBuilt(benchmark::State& state)
{
    benchTopBar();
    CRichText rt;
    void (*const builders[])(CRichText&) = {
        topBarCentralizationTooltip, topBarStabilityTooltip,     topBarPopulationTooltip,  topBarHappinessTooltip,
        topBarTreasuryTooltip,       topBarRoyalTreasuryTooltip, topBarFocusPointsTooltip, topBarAdminPointsTooltip,
        topBarHeraldryTooltip,       topBarLegislationTooltip};
    for (auto _ : state) {
        for (auto build : builders) {
            build(rt);
            benchmark::DoNotOptimize(rt.runs.data());
        }
    }
}
BENCHMARK(BM_TopBarAllTooltipsBuilt)->Unit(benchmark::kMicrosecond);

}  // namespace

/** Runs the benchmarks, then removes the temporary game folder before static objects go. */
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delaunaySetTempFolder("");
    benchTopBar().folders.reset();
    return 0;
}
