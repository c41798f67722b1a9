// engine_log_test.cpp: the log level icon, and the window's error lines in the log.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/gfx/engine_log.h"
#include "engine/gfx/window.h"
#include "tests/support/core/temp_folders.h"
#include "tests/support/gl/gl_fixture.h"

namespace {

// Level 0 has no icon, so its file name is empty, and a level above 4 shares the fatal error icon
// instead of running past the end.
TEST(EngineLogTest, IconFollowsTheHighestLevel)
{
    const struct {
        int32_t level;
        const char* file;
    } cases[] = {{0, ""},
                 {1, "data/images/system/notice.bmp"},
                 {2, "data/images/system/warning.bmp"},
                 {3, "data/images/system/error.bmp"},
                 {4, "data/images/system/fatalerror.bmp"},
                 {5, "data/images/system/fatalerror.bmp"}};
    for (const auto& c : cases) EXPECT_STREQ(logLevelIconFile(c.level), c.file) << c.level;
}

TEST(EngineLogTest, NoIconWhileNothingWorseThanNoticesWasLogged)
{
    CTempFolders folders(false);
    logsInGameFolder = 1;
    logNotice("fine\n");
    // The table does name a file for notices, but a log holding nothing worse gives 0, meaning no
    // icon.
    EXPECT_EQ(logGetLevelIcon(), 0);
}

class EngineLogWindowTest : public CGLTest {};

TEST_F(EngineLogWindowTest, APendingWindowErrorIsALineOfItsOwn)
{
    logsInGameFolder = 1;
    logResetRun();
    // Set by hand to stand for an SDL call that failed earlier; gUpdateWindow finds it, logs it
    // and clears it.
    SDL_SetError("That operation is not supported");
    gUpdateWindow();
    // The following message shows that the error line brings its own line break.
    logNotice("next\n");
    const std::string file = folders().readFile("logs.txt");
    EXPECT_NE(file.find("[error] [gUpdateWindow] 'That operation is not supported'\nnext\n"), std::string::npos)
        << file;
    EXPECT_STREQ(SDL_GetError(), "") << "the error is cleared once logged";
}

}  // namespace
