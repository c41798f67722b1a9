// mainloop_test.cpp: the main loop's frames and events, and the cursors, in a real
// offscreen window.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/gfx/cursor.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/mainloop.h"
#include "engine/gfx/window.h"
#include "tests/support/gl/gl_fixture.h"

namespace {

int g_frames = 0;
int g_quitAfter = 0;

/** Counts frames; requests a quit in frame g_quitAfter. */
void frame()
{
    ++g_frames;
    if (g_frames == g_quitAfter) engineInput.quitRequest = 1;
}

/** Pushes a window event. */
void pushWindowEvent(Uint8 kind, int a = 0, int b = 0)
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = kind;
    e.window.windowID = 1;
    e.window.data1 = a;
    e.window.data2 = b;
    SDL_PushEvent(&e);
}

/** Stored messages containing a text. */
int countLog(const char* text)
{
    return static_cast<int>(std::count_if(engineLog.stored.begin(), engineLog.stored.end(), [&](const CLogMessage& m) {
        return m.text.find(text) != std::string::npos;
    }));
}

/** An offscreen window whose frames the loop begins and ends itself. */
class MainLoopTest : public CGLTest {
protected:
    /** Hands the frame to the loop and installs the counting frame function. */
    void SetUp() override
    {
        CGLTest::SetUp();
        glFixtureEndFrame();  // the loop begins its own frames
        logsInGameFolder = 1;
        g_frames = 0;
        g_quitAfter = 0;
        engineSetFrameFunction(frame);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    /** Removes the frame function and puts the settings back. */
    void TearDown() override
    {
        engineSetFrameFunction(nullptr);
        engineInput.quitRequest = 0;
        engineSettings.fullscreen = 0;
        glFixtureBeginFrame();
        CGLTest::TearDown();
    }
};

TEST_F(MainLoopTest, QuitRequestEndsTheLoopAfterThatFrame)
{
    g_quitAfter = 3;
    engineLoop();
    EXPECT_EQ(g_frames, 3);
}

TEST_F(MainLoopTest, QuitRequestedBeforeTheLoopDrawsNothing)
{
    engineInput.quitRequest = 1;
    engineLoop();
    EXPECT_EQ(g_frames, 0);
}

TEST_F(MainLoopTest, QuitEventEndsTheLoopAndEventsReachTheInput)
{
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_q;
    SDL_PushEvent(&key);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    engineLoop();
    EXPECT_EQ(g_frames, 1);
    EXPECT_EQ(engineInput.keyPressed, SDLK_q);
}

TEST_F(MainLoopTest, ResizeIsIgnoredInFullScreenAndFocusIsTracked)
{
    engineSettings.fullscreen = WINDOW_MODE_BORDERLESS;
    const int32_t width = windowWidth;
    pushWindowEvent(SDL_WINDOWEVENT_RESIZED, 800, 600);
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    g_quitAfter = 2;
    engineLoop();
    EXPECT_EQ(windowWidth, width);
    EXPECT_EQ(countLog("[system] Window resize event ignored (because fullscreen mode is on)\n"), 1);
    EXPECT_EQ(windowFocusLost, 1);
    EXPECT_EQ(countLog("[system] Window 1 lost keyboard focus\n"), 1);
    windowFocusLost = 0;
}

TEST_F(MainLoopTest, MissingCursorIsLoggedOnceNotEveryFrame)
{
    cursorSelect(12);
    g_quitAfter = 5;
    engineLoop();
    EXPECT_EQ(countLog("[cursor] Cursor #12 not loaded!\n"), 1);
    cursorSelect(40);
    g_frames = 0;
    engineInput.quitRequest = 0;
    engineLoop();
    EXPECT_EQ(countLog("[cursor] Cursor ID out of range 40\n"), 1);
    EXPECT_EQ(cursorGetCurrent(), 40);
    cursorSelect(CURSOR_ARROW);
}

TEST_F(MainLoopTest, CustomCursorIdsAreChecked)
{
    cursorLoad(5, "data/images/system/mouse.png", 0, 0);
    cursorLoad(-1, "data/images/system/mouse.png", 0, 0);
    cursorLoad(33, "data/images/system/mouse.png", 0, 0);
    cursorLoad(11, "no-such-cursor.png", 0, 0);
    EXPECT_EQ(countLog("[cursor] Invalid ID. Custom Mouse Cursor must be defined with 10-ENGINE_CURSOR_MAX range (#5)"),
              1);
    EXPECT_EQ(countLog("[cursor] Cursor ID out of range -1\n"), 1);
    EXPECT_EQ(countLog("[cursor] Cursor ID out of range 33\n"), 1);
    EXPECT_EQ(countLog("[cursor] load failed (#11) - surface is NULL (file not found?)\n"), 1);
    EXPECT_FALSE(cursorIsLoaded(11));
}

TEST_F(MainLoopTest, RepeatedPlatformErrorIsLoggedOnce)
{
    for (int i = 0; i < 3; ++i) {
        SDL_SetError("same problem");
        engineCheckPlatformError("A");
    }
    EXPECT_EQ(countLog("[engineLoop][A] error: 'same problem'\n"), 1);
    EXPECT_STREQ(SDL_GetError(), "");
}

TEST(EnginePaceTest, SleepsOutTheRestOfTheRefreshPeriod)
{
    const struct {
        double elapsed;
        int32_t hz;
        int32_t sleep;
    } cases[] = {
        {3.0, 60, 14},                          // 16.67 ms period: 13.67 left, rounded up
        {14.6, 60, 3},                          // 2.07 left
        {15.0, 60, 0},                          // 1.67 left: the swap waited for the display
        {16.6, 60, 0},         {40.0, 60, 0},   // a slow frame
        {2.0, 144, 5},                          // 6.94 ms period
        {5.5, 144, 0},         {0.0, 0, 17},    // unknown rate: 60 Hz
        {3.0, -5, 14},         {-1.0, 60, 18},  // a clock that went back
        {std::nan(""), 60, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(enginePaceDelayMs(c.elapsed, c.hz), c.sleep) << c.elapsed << " ms " << c.hz;
}

TEST_F(MainLoopTest, FramesWhoseSwapReturnsEarlyArePacedToTheRefreshRate)
{
    // The offscreen swap never waits for a display, and it reports no refresh rate.
    EXPECT_EQ(windowRefreshRate, WINDOW_REFRESH_DEFAULT);
    engineSettings.vsync = 0;
    g_quitAfter = 13;
    const uint64_t start = SDL_GetTicks64();
    engineLoop();
    const uint64_t took = SDL_GetTicks64() - start;
    engineSettings.vsync = 1;
    EXPECT_EQ(g_frames, 13);
    // Twelve paced frame gaps of at least 16.67 ms each (sleeping never takes less than asked).
    EXPECT_GE(took, 200u) << took << " ms";
}

}  // namespace
