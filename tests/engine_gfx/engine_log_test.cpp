// engine_log_test.cpp: the log level icon.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/gfx/engine_log.h"
#include "tests/support/core/temp_folders.h"

namespace {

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
    EXPECT_EQ(logGetLevelIcon(), 0);
}

}  // namespace
