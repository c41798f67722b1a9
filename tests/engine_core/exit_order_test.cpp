// exit_order_test.cpp: the engine's global state survives static destruction at exit,
// so that a static object made before it may still reset or use it from its destructor.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/color.h"
#include "engine/core/engine.h"
#include "engine/core/file.h"
#include "engine/core/ini.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/textcache.h"
#include "tests/support/core/temp_folders.h"

namespace {

/** A static made at program start, before any engine state exists; it is destroyed
 *  after that state's own statics would be, and resets and reads the engine then. */
struct CResetAtExit {
    /** Resets every piece of headless engine state and reads from it once more. */
    ~CResetAtExit()
    {
        CTempFolders::resetEngineState();
        iniIsCurrentFile("player-settings-for-exit.ini");
        inputIsKeyDown(1);
        textCacheFind("after");
    }
};
CResetAtExit g_resetAtExit;

/** Fills every piece of engine state (log, ini store, file slots, colours, variables,
 *  input, text cache) in the current game folder, then ends the process normally. The
 *  ini store keeps an unsaved change and its parsed nodes until the statics go away. */
[[noreturn]] void fillStateAndExit()
{
    iniGetInt("player-settings-for-exit.ini", "screen", "width");
    iniSetInt("player-settings-for-exit.ini", "screen", "width", 800);
    colorSelectByName("sky");
    variableGet("speed");
    colorDefine(3, 1, 2, 3);
    logNotice("filled\n");
    fOpenRead("missing.bin");
    fListDirectory(".");
    textCacheFind("Cancel");
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_a;
    inputApplyEvent(key);
    std::exit(0);
}

TEST(ExitOrderDeathTest, StaticResetAfterTheEngineStateIsSafe)
{
    // The child is forked from here: it shares this temporary game folder, which is
    // removed when this test ends.
    CTempFolders folders(false);
    logsInGameFolder = 1;
    folders.writeFile("player-settings-for-exit.ini", "[screen]\nwidth = 1280\nheight = 768\n");
    folders.writeFile("data/color.ini", "[sky]\nr = 1\n");
    EXPECT_EXIT(fillStateAndExit(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
