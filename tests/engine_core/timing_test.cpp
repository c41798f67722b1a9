// timing_test.cpp: frame timing samples and the start-up timer.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/timing.h"
#include "tests/support/core/temp_folders.h"

namespace {

TEST(TimingTest, FpsIsSampledOneFrameLateAndShownEveryTwentyFrames)
{
    frameTiming = CFrameTiming();
    uint32_t now = 1000;
    timeUpdateFrameAt(now);  // first call: elapsed 1000 ms -> 1 fps
    for (int i = 0; i < 25; ++i) {
        now += 16;
        timeUpdateFrameAt(now);
        EXPECT_FLOAT_EQ(frameTiming.frameDelta, 16.0f);
        EXPECT_FLOAT_EQ(frameTiming.fps, 62.0f);  // 1000 / 16 in integers
    }
    // 26 calls: the ring wrapped once; position 0 was written by the 20th call with the
    // value of the 19th (62).
    EXPECT_FLOAT_EQ(timeGetFPS(), 62.0f);
    EXPECT_EQ(frameTiming.samplePosition, 26 % TIMING_FPS_SAMPLES);
    timeUpdateFrameAt(now);  // no time passed: fps 0
    EXPECT_FLOAT_EQ(frameTiming.fps, 0.0f);
}

TEST(TimingTest, LocalDateTimeIsInRange)
{
    int32_t y, mo, d, h, mi, s;
    timeGetLocalDateTime(&y, &mo, &d, &h, &mi, &s);
    EXPECT_GE(y, 2020);
    EXPECT_TRUE(mo >= 1 && mo <= 12 && d >= 1 && d <= 31 && h >= 0 && h <= 23 && mi >= 0 && mi <= 59);
}

TEST(TimingTest, OnlyTrackerZeroExists)
{
    CTempFolders folders(false);
    logsInGameFolder = 1;
    timerStart(0);
    EXPECT_GE(timerGetElapsed(0), 0);
    EXPECT_TRUE(engineLog.stored.empty());
    timerStart(3);
    ASSERT_EQ(engineLog.stored.size(), 1u);
    EXPECT_EQ(engineLog.stored[0].text, "[Timer] Timer does not support multiple trackers! id:3\n");
}

}  // namespace
