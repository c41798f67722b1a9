// app_run_test.cpp: the whole program in a real offscreen window: start-up, a few
// frames, a quit event as Ctrl+C sends it, the normal shutdown.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/gfx/mainloop.h"
#include "game/app/app.h"
#include "game/model/app_values.h"
#include "tests/support/core/temp_folders.h"

namespace {

int g_frames = 0;

/** Counts frames, presses Escape in the first (skipping the intro) and asks to quit after
 *  three, as the window system does on Ctrl+C. */
void countingFrame()
{
    if (g_frames == 0) {
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = SDLK_ESCAPE;
        SDL_PushEvent(&key);
    }
    appFrame();
    if (++g_frames == 3) {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    }
}

/** The real loop with the counting frame function. */
void loopWithQuit()
{
    engineSetFrameFunction(countingFrame);
    engineLoop();
}

TEST(AppRunTest, RunsUntilTheQuitEventAndShutsDownNormally)
{
    CTempFolders folders;
    appStepsReset();
    appSteps.engineLoop = loopWithQuit;
    char name[] = "vaskaron2";
    char* argv[] = {name, nullptr};
    EXPECT_EQ(appMain(1, argv), 0);
    appStepsReset();
    EXPECT_EQ(g_frames, 3);
    const std::string pref = folders.prefFolder();
    const std::string log = folders.readFile(pref + "logs.txt");
    EXPECT_EQ(log.rfind("INITIALIZE \"Pallendor Engine\"\n", 0), 0u);
    EXPECT_NE(log.find("\nRUN\n"), std::string::npos);
    EXPECT_EQ(log.substr(log.size() - 4), "QUIT");
    // Every data file the start reads ships with the game: no file error at start-up.
    EXPECT_EQ(log.find("[CFile]"), std::string::npos) << log;
    EXPECT_EQ(folders.readFile(pref + "config.ini"), folders.readFile("data/defaultconfig.ini"));
    EXPECT_TRUE(folders.exists(pref + "save"));
    EXPECT_TRUE(folders.exists(pref + "temp"));
    // The shipped config starts with the intro; Escape leads to the title menu.
    EXPECT_NE(folders.readFile("data/defaultconfig.ini").find("skiptomode = 0"), std::string::npos);
    EXPECT_EQ(appState, APPSTATE_TITLE);
    appValuesReset();
}

}  // namespace
