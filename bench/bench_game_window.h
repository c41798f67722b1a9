// bench_game_window.h: the offscreen window that the benchmarks of in-game screens share:
// fresh temporary game folders with a tmp/ for the triangulation files, software GL without
// vsync, the fonts, colours and interface style, and the rules' start-up a new game needs.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "engine/core/engine.h"
#include "engine/gfx/font.h"
#include "game/flow/gamestate.h"
#include "game/flow/startup.h"
#include "game/model/deftables.h"
#include "game/model/delaunay.h"
#include "gui/gui.h"
#include "gui/model/util.h"
#include "tests/support/core/temp_folders.h"
#include "tests/support/gl/gl_fixture.h"

/** Opens the offscreen window at width x height in fresh temporary game folders (kept in
 *  `folders` for the process) with the texture atlas on or off, and loads the fonts, the
 *  built-in colours and the interface style. False when no window opens. */
inline bool benchOpenGameWindow(std::unique_ptr<CTempFolders>& folders, int32_t width, int32_t height, bool atlas)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    folders = std::make_unique<CTempFolders>(true);
    folders->writeFile("tmp/keep.txt", "");
    delaunaySetTempFolder(folders->gameFolder() + "tmp");
    engineSettings.vsync = 0;
    if (atlas) engineSettings.experimentaloptimization = 1;  // the texture atlas, as in the game's defaults
    if (!glFixtureOpenWindow(width, height)) return false;
    fontInit();
    colorBuiltinInstall();
    guiLoadStyle();
    return true;
}

/** A clean game state and the rules' start-up, as the game runs it before a new game. */
inline void benchDefineGameTables()
{
    gameStateResetAll();
    gameRulesStartup();
}
