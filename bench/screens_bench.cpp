// bench-links: vk_app vk_screens vk_testsupport_gl vk_testsupport_autoplay vk_model
// screens_bench.cpp: whole in-game frames (runGame: star map, interface and the open
// screen) with the busiest screens open, on the largest galaxy (999 planets, all 30
// owners) after 100 turns played by the autoplay driver, on Mesa's software renderer at
// 1600 x 900: the planet screen of the capital, the military screen's High Command tab,
// the finances window, the court tab of the Empire window and the star map alone. Before
// measuring, every screen and sub-tab and the planet screen of every imperial planet are
// drawn once, as a long game shows them, so the texture atlas holds what such a game puts
// on it. Frames are waited for (glFinish), so the renderer's work is counted in full.
//
// Run (Release, offscreen): SDL_VIDEODRIVER=offscreen LIBGL_ALWAYS_SOFTWARE=1 build-bench/bench/screens_bench
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/gfx/atlas.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/font.h"
#include "engine/gfx/window.h"
#include "game/app/app_services.h"
#include "game/model/app_values.h"
#include "game/model/delaunay.h"
#include "game/model/records.h"
#include "game/ui/ingame.h"
#include "game/ui/starmap_state.h"
#include "gui/gui.h"
#include "gui/gui_host.h"
#include "gui/model/util.h"
#include "tests/support/autoplay/autoplay.h"
#include "bench/bench_game_window.h"
#include "tests/support/gl/gl_fixture.h"

namespace {

constexpr int32_t BENCH_WIDTH = 1600;
constexpr int32_t BENCH_HEIGHT = 900;

/** The window and the played game, made on first use. */
bool screensBenchReady()
{
    static std::unique_ptr<CTempFolders> folders;
    static bool ready = false;
    if (ready) return true;
    if (!benchOpenGameWindow(folders, BENCH_WIDTH, BENCH_HEIGHT, true)) return false;
    CAutoplaySetup setup;
    setup.seed = 77u;
    setup.galaxySize = GALAXY_SIZE_MAX;
    setup.empireAge = EMPIREAGE_OLD;
    CAutoplay driver(11u);
    if (!driver.newGame(setup)) return false;
    driver.play(100);
    appInstallServices();
    ingameResetAll();
    ingameInstallHooks();
    appState = APPSTATE_INGAME;
    for (int32_t i = 1; i <= lastPlanet; ++i) planets[i].explored = 1;  // every planet drawn
    ready = true;
    return true;
}

/** One in-game frame, waited for. */
void screensFrame()
{
    glFixtureBeginFrame();
    runGame();
    guiEndFrame();
    glFixtureEndFrame();
    glFinish();
}

/** Every screen and sub-tab, and the planet screen of every imperial planet, drawn once. */
void screensVisitAll()
{
    const int32_t screens[] = {INGAME_SCREEN_EMPIRE,     INGAME_SCREEN_NOBLES,  INGAME_SCREEN_FINANCES,
                               INGAME_SCREEN_RESEARCH,   INGAME_SCREEN_ECONOMY, INGAME_SCREEN_MILITARY,
                               INGAME_SCREEN_ALIENS,     INGAME_SCREEN_TASKS,   INGAME_SCREEN_REPORTS,
                               INGAME_SCREEN_PLANET_LIST};
    for (const int32_t screen : screens)
        for (int32_t tab = 1; tab <= 8; tab++) {
            ingameOpenScreen(screen, tab, 0);
            screensFrame();
        }
    for (int32_t i = 1; i <= lastPlanet; ++i) {
        if (planets[i].owner != OWNER_EMPIRE) continue;
        inGameSelectedPlanet = i;
        ingameOpenScreen(INGAME_SCREEN_PLANET, 0, 0);
        screensFrame();
    }
}

/** Images the atlas had to leave out for lack of room since the start. */
int32_t atlasImagesLeftOut()
{
    int32_t n = 0;
    for (const CLogMessage& m : engineLog.stored) n += m.text.find("probably out of space") != std::string::npos;
    return n;
}

/** range(0): the in-game screen (0: the star map alone), range(1) its sub-tab. */
void BM_InGameFrameLargest(benchmark::State& state)
{
    if (!screensBenchReady()) {
        state.SkipWithError("no window or no game");
        return;
    }
    static bool visited = false;
    if (!visited) {
        visited = true;
        screensVisitAll();
    }
    const int32_t screen = static_cast<int32_t>(state.range(0));
    inGameSelectedPlanet = game.capitalPlanet;
    if (screen == 0) ingameOpenScreen(INGAME_SCREEN_MAP, 0, 0);
    else ingameOpenScreen(screen, static_cast<int32_t>(state.range(1)), 0);
    for (int32_t i = 0; i < 5; i++) screensFrame();  // images loaded, caches filled
    for (auto _ : state) screensFrame();
    state.counters["binds/frame"] = renderer.bindsLastFrame;
    state.counters["atlas_left_out"] = atlasImagesLeftOut();
    int32_t pages = 0;
    for (const textureAtlas::Atlas& a : textureAtlasManager.atlases) pages += a.imageId != 0;
    state.counters["atlas_pages"] = pages;
}

}  // namespace

BENCHMARK(BM_InGameFrameLargest)
    ->Args({0, 0})
    ->Args({INGAME_SCREEN_PLANET, 0})
    ->Args({INGAME_SCREEN_MILITARY, 0})
    ->Args({INGAME_SCREEN_FINANCES, 0})
    ->Args({INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_COURT})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK_MAIN();
