// window_resolution_test.cpp: the interface scale, resolution changes, display modes and
// GL queries of the game window.
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/image.h"
#include "engine/gfx/window.h"
#include "tests/support/gl/gl_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>

namespace {

// Opens real windows through the engine and compares what it stored with what SDL and OpenGL
// report. Most checks follow one path: set a global such as engineSettings, forcedBorderless or
// the minimum window size, open or resize the window, then read the resulting globals, the pixels
// and the stored log. Tests on this fixture start with a window already open and replace it
// through reopen or gChangeResolution. WindowStartTest instead runs gInit itself, with a
// replaceable window creation function that can refuse or widen windows. The settings are
// process-wide, so a test that changes the window minimums or the forced mode puts them back.
class WindowResolutionTest : public CGLTest {
protected:
    /** Messages logged containing text. */
    static int32_t logged(const std::string& text)
    {
        // Counts messages, not occurrences: a message that holds the text twice adds one. The
        // count covers everything stored so far, so a test that repeats an action compares the
        // counts before and after it.
        int32_t n = 0;
        for (const CLogMessage& m : engineLog.stored) n += m.text.find(text) != std::string::npos ? 1 : 0;
        return n;
    }
    /** Ends the fixture's frame, opens the window at w x h and begins a new frame. */
    void reopen(int32_t w, int32_t h)
    {
        // The running frame belongs to the old window, so it ends before the window is replaced,
        // and a new one begins only once the new window is open. A failed ASSERT_TRUE returns from
        // this helper only, not from the calling test.
        glFixtureEndFrame();
        ASSERT_TRUE(glFixtureOpenWindow(w, h));
        glFixtureResetRenderer();
        glFixtureBeginFrame();
    }
    const CPixel RED{255, 0, 0};
    const CPixel BLACK{0, 0, 0};
};

TEST_F(WindowResolutionTest, LargeWindowScalesLayoutAndDrawing)
{
    engineSettings.enablescreenrescale = 1;
    reopen(1920, 1080);
    EXPECT_FLOAT_EQ(uiScale, 1.4f);
    // The layout size is the window size divided by the scale: 1920 / 1.4 = 1371.4 and 1080 / 1.4
    // = 771.4, stored as 1371 and 771.
    EXPECT_EQ(screenWidth, 1371);
    EXPECT_EQ(screenHeight, 771);
    gFill(100, 100, 10, 10, 255, 0, 0, 255);  // window pixels 140..153
    // The probes stand one or two pixels inside and outside the scaled edges, so the exact
    // rounding of an edge pixel does not decide the test.
    EXPECT_EQ(glFixturePixel(141, 141), RED);
    EXPECT_EQ(glFixturePixel(152, 152), RED);
    EXPECT_EQ(glFixturePixel(138, 141), BLACK);
    EXPECT_EQ(glFixturePixel(155, 152), BLACK);
    // Scaled images are filtered linearly.
    const int32_t id = gCreateNewImage(4, 4, "");
    gBlit(id, 0, 0);
    // An image keeps a separate texture for each filter, and 0 means that one was not made.
    // Drawing at scale 1.4 makes only the linear one.
    EXPECT_NE(engineImages[static_cast<size_t>(id)].textureLinear, 0u);
    EXPECT_EQ(engineImages[static_cast<size_t>(id)].textureNearest, 0u);
}

TEST_F(WindowResolutionTest, SmallerWindowClearsTheRescaleSetting)
{
    engineSettings.enablescreenrescale = 1;
    reopen(1600, 900);
    EXPECT_EQ(engineSettings.enablescreenrescale, 0);
    EXPECT_FLOAT_EQ(uiScale, 1.0f);
    EXPECT_EQ(screenWidth, 1600);
    EXPECT_EQ(screenHeight, 900);
}

TEST_F(WindowResolutionTest, DrawingStaysRightAfterResolutionChange)
{
    // Two RGBA pixels side by side, red then blue, so a shifted or mirrored draw shows up as a
    // wrong colour.
    const std::vector<uint8_t> px = {255, 0, 0, 255, 0, 0, 255, 255};
    ASSERT_TRUE(glFixtureWriteImage(folders().gameFolder() + "res.png", 2, 1, px));
    const int32_t id = gGetImageIdFromFilename((folders().gameFolder() + "res.png").c_str());
    ASSERT_TRUE(gBlit(id, 0, 0));
    // Proves that the texture existed before the resize. The draw after reopen therefore tests an
    // image whose texture had been made for the earlier window, not a first upload.
    ASSERT_NE(engineImages[static_cast<size_t>(id)].textureNearest, 0u);

    reopen(1100, 800);
    EXPECT_EQ(windowWidth, 1100);
    EXPECT_EQ(screenHeight, 800);
    EXPECT_GE(logged("gInvalidateTextureAll() called."), 1);
    // The 2 x 1 image covers x 1097 and 1098 in row 798. The black probes at x 1099 and in row 799
    // show that it is neither stretched nor offset at the new size.
    ASSERT_TRUE(gBlit(id, 1097, 798));  // near the new bottom-right corner
    EXPECT_EQ(glFixturePixel(1097, 798), RED);
    EXPECT_EQ(glFixturePixel(1098, 798), (CPixel{0, 0, 255}));
    EXPECT_EQ(glFixturePixel(1099, 798), BLACK);
    EXPECT_EQ(glFixturePixel(1097, 799), BLACK);
    gFill(1099, 799, 1, 1, 255, 0, 0, 255);
    EXPECT_EQ(glFixturePixel(1099, 799), RED);
}

TEST_F(WindowResolutionTest, MonitorOutOfRangeOpensOnTheFirstDisplay)
{
    engineSettings.monitor = 3;
    reopen(1030, 770);
    // The setting itself is corrected, not just the display used for this one opening.
    EXPECT_EQ(engineSettings.monitor, 0);
    EXPECT_EQ(logged("[gChangeResolution] screenDisplay out or range! Set to 0."), 1);
}

TEST_F(WindowResolutionTest, FullScreenModesAndForcedBorderless)
{
    // The offscreen display's desktop is 1024 x 768: a borderless window takes that size.
    struct Case {
        // Copied to forcedBorderless before the change. With 1, a full screen request must end as
        // a borderless window and log one line.
        uint8_t forced;
        int32_t mode;
        uint32_t wantFlag;
        uint32_t unwantedFlag;
        int32_t forcedLogs;
    };
    const Case cases[] = {
        {1, WINDOW_MODE_FULLSCREEN, SDL_WINDOW_BORDERLESS, SDL_WINDOW_FULLSCREEN, 1},
        {0, WINDOW_MODE_BORDERLESS, SDL_WINDOW_BORDERLESS, SDL_WINDOW_RESIZABLE, 0},
        {0, WINDOW_MODE_WINDOWED, SDL_WINDOW_RESIZABLE, SDL_WINDOW_BORDERLESS, 0},
    };
    const char* forcedLine = "[gChangeResolution] Fullscreen changed to Borderless Window (Config setting).";
    for (const Case& c : cases) {
        // The log keeps the lines of earlier cases, so only the difference counts for this one.
        const int32_t before = logged(forcedLine);
        forcedBorderless = c.forced;
        engineSettings.fullscreen = c.mode;
        glFixtureEndFrame();
        ASSERT_TRUE(gChangeResolution(1030, 770));
        glFixtureBeginFrame();
        const uint32_t flags = SDL_GetWindowFlags(gWindow);
        EXPECT_TRUE(flags & c.wantFlag) << c.mode;
        EXPECT_FALSE(flags & c.unwantedFlag) << c.mode;
        EXPECT_EQ(logged(forcedLine) - before, c.forcedLogs) << c.mode;
        if (c.mode == WINDOW_MODE_WINDOWED) {
            EXPECT_EQ(windowWidth, 1030);
        } else {
            EXPECT_EQ(windowWidth, 1024);
            EXPECT_EQ(windowHeight, 768);
        }
    }
    forcedBorderless = 0;
    engineSettings.fullscreen = WINDOW_MODE_WINDOWED;
    // Returns to the fixture's usual size with the forced mode off, which also covers the way back
    // from a borderless or resized window to a resizable one.
    reopen(GL_FIXTURE_WIDTH, GL_FIXTURE_HEIGHT);
    EXPECT_TRUE(SDL_GetWindowFlags(gWindow) & SDL_WINDOW_RESIZABLE);
}

TEST(WindowModeFilterTest, OneEntryPerSizeAndMinimums)
{
    auto mode = [](uint32_t format, int w, int h, int hz) {
        SDL_DisplayMode m{};
        m.format = format;
        m.w = w;
        m.h = h;
        m.refresh_rate = hz;
        return m;
    };
    // The order matters, because an entry is dropped as a duplicate only when it has the size of
    // the last entry that passed. The RGB565 entry is missing even from the list without minimums,
    // so its colour depth removes it, not its size.
    const std::vector<SDL_DisplayMode> modes = {
        mode(SDL_PIXELFORMAT_RGB888, 1920, 1080, 144), mode(SDL_PIXELFORMAT_RGB888, 1920, 1080, 60),
        mode(SDL_PIXELFORMAT_RGB565, 1600, 900, 60),  // 16 bits per pixel
        mode(SDL_PIXELFORMAT_RGB888, 1280, 720, 60),   mode(SDL_PIXELFORMAT_RGB888, 800, 600, 60),
        mode(SDL_PIXELFORMAT_RGB888, 1920, 1080, 30),  // same size again, after other passing sizes
    };
    // At least 1024 x 768: 1920 x 1080 once (the 30 Hz entry follows the 144 Hz one that passed).
    const std::vector<SDL_DisplayMode> large = gFilterVideoModes(modes, 1024, 768, 0);
    ASSERT_EQ(large.size(), 1u);
    EXPECT_EQ(large[0].refresh_rate, 144);
    // No minimum: 1920@144, 1280, 800, then 1920@30 again (the mode before it was 800 x 600).
    const std::vector<SDL_DisplayMode> all = gFilterVideoModes(modes, 0, 0, 0);
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[3].w, 1920);
    EXPECT_EQ(all[3].refresh_rate, 30);
    // Only the 144 Hz entry reaches a refresh rate of 100.
    EXPECT_EQ(gFilterVideoModes(modes, 0, 0, 100).size(), 1u);
}

TEST_F(WindowResolutionTest, DisplayModeCallsAndExtensions)
{
    const int32_t count = gCountCompatibleVideoModes(0, 0, 0);
    ASSERT_GE(count, 0);
    // Starting at -1 shows that the failing call really writes 0 to the width and height. The
    // index count is one past the last valid one, which gives -2.
    int32_t w = -1, h = -1, hz = -1;
    EXPECT_EQ(gGetCompatibleVideoMode(count, 0, 0, 0, &w, &h, &hz), -2);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(gCountCompatibleVideoModes(100000, 100000, 0), 0);

    EXPECT_TRUE(gIsGLExtensionSupported("GL_ARB_texture_non_power_of_two"));
    // Only a whole extension name may match. A plain substring search would accept this prefix of
    // a longer name, the empty string, and two names joined by a blank.
    EXPECT_FALSE(gIsGLExtensionSupported("GL_ARB_texture"));
    EXPECT_FALSE(gIsGLExtensionSupported(""));
    EXPECT_FALSE(gIsGLExtensionSupported("GL_ARB_texture_non_power_of_two GL_ARB_texture_rectangle"));
}

TEST_F(WindowResolutionTest, ContextIsCompatibilityGl)
{
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    ASSERT_NE(version, nullptr);
    int major = 0, minor = 0;
    ASSERT_EQ(std::sscanf(version, "%d.%d", &major, &minor), 2);
    // Major and minor are joined into one number, so 2.1 becomes 21 and 4.6 becomes 46.
    EXPECT_GE(major * 10 + minor, 21) << version;
    // Contexts older than 3.2 do not know this query and leave the variable untouched, so it must
    // start at 0 for them to pass as not core.
    GLint profile = 0;
    glGetIntegerv(GL_CONTEXT_PROFILE_MASK, &profile);
    EXPECT_EQ(profile & GL_CONTEXT_CORE_PROFILE_BIT, 0);
}

TEST_F(WindowResolutionTest, StartSizesTheDisplayCannotShowFallBackToTheSafeSize)
{
    // The offscreen display's desktop (and only mode) is 1024 x 768; the smallest
    // window here is 800 x 600.
    const int32_t minW = minWindowWidth, minH = minWindowHeight;
    // The fallback size follows these minimums, hence the 800 x 600 in the table. The checks below
    // are all EXPECT, so a failure still reaches the lines that restore the old values.
    minWindowWidth = 800;
    minWindowHeight = 600;
    const struct {
        // One unusable side replaces both: 1024 x -5 becomes 800 x 600 with a warning. A size that
        // is merely too small is raised side by side without one: 640 x 700 becomes 800 x 700.
        int32_t w, h, mode;
        int32_t wantW, wantH;
        bool warned;
    } cases[] = {
        {1024, 768, WINDOW_MODE_WINDOWED, 1024, 768, false},
        {0, 768, WINDOW_MODE_WINDOWED, 800, 600, true},
        {1024, -5, WINDOW_MODE_WINDOWED, 800, 600, true},
        {INT32_MIN, INT32_MIN, WINDOW_MODE_WINDOWED, 800, 600, true},
        {100000, 768, WINDOW_MODE_WINDOWED, 800, 600, true},
        {INT32_MAX, INT32_MAX, WINDOW_MODE_WINDOWED, 800, 600, true},  // "99999999999" reads so
        {1025, 768, WINDOW_MODE_WINDOWED, 800, 600, true},             // wider than the desktop
        {640, 480, WINDOW_MODE_WINDOWED, 800, 600, false},             // raised to the smallest
        {640, 700, WINDOW_MODE_WINDOWED, 800, 700, false},
        {1024, 768, WINDOW_MODE_FULLSCREEN, 1024, 768, false},
        // The offscreen display lists no sized mode: full screen knows only the hard limit.
        {2048, 768, WINDOW_MODE_FULLSCREEN, 2048, 768, false},
        {WINDOW_SIZE_LIMIT + 1, 768, WINDOW_MODE_FULLSCREEN, 800, 600, true},
        {0, 0, WINDOW_MODE_BORDERLESS, 0, 0, false},  // takes the desktop's size
    };
    for (const auto& c : cases) {
        const int32_t warnings = logged("cannot be shown");
        int32_t w = c.w, h = c.h;
        // Width and height are changed in place, so each case works on copies and keeps the asked
        // size for the failure message.
        gCheckStartSize(w, h, c.mode, 0);
        EXPECT_EQ(w, c.wantW) << c.w << "x" << c.h << " mode " << c.mode;
        EXPECT_EQ(h, c.wantH) << c.w << "x" << c.h << " mode " << c.mode;
        EXPECT_EQ(logged("cannot be shown") - warnings, c.warned ? 1 : 0) << c.w << "x" << c.h;
    }
    // The safe size itself always opens, even on a display smaller than it.
    minWindowWidth = 1280;
    minWindowHeight = 768;
    // 1280 is wider than the 1024 desktop, just as 1025 was above, but here it equals the minimum
    // and must come back unchanged.
    int32_t w = 1280, h = 768;
    gCheckStartSize(w, h, WINDOW_MODE_WINDOWED, 0);
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 768);
    minWindowWidth = minW;
    minWindowHeight = minH;
}

TEST_F(WindowResolutionTest, AResolutionBelowTheSmallestWindowOpensTheSmallest)
{
    reopen(640, 480);
    EXPECT_EQ(windowWidth, minWindowWidth);
    EXPECT_EQ(windowHeight, minWindowHeight);
    EXPECT_EQ(screenWidth, minWindowWidth);
    int realW = 0, realH = 0;
    // Asks SDL for the real size, so the engine's globals are checked against the window and not
    // only against each other.
    SDL_GetWindowSize(gWindow, &realW, &realH);
    EXPECT_EQ(realW, windowWidth);
    EXPECT_EQ(realH, windowHeight);
}

// Each test on WindowStartTest sets both before calling gInit. g_refusals counts down with every
// refused window.
int g_refusals = 0;
int g_grow = 0;
/** A window system that refuses the first g_refusals windows, then makes every window
 *  g_grow pixels wider than asked (as a window manager may). */
SDL_Window* testCreateWindow(const char* title, int x, int y, int w, int h, Uint32 flags)
{
    if (g_refusals > 0) {
        --g_refusals;
        // This text must reach the log: the tests look for it in the message that gInit writes.
        SDL_SetError("refused by the test");
        return nullptr;
    }
    return SDL_CreateWindow(title, x, y, w + g_grow, h, flags);
}

/** The start of a window-less process: gInit itself, under the test's window system. */
class WindowStartTest : public CTempFoldersTest {
protected:
    void SetUp() override
    {
        CTempFoldersTest::SetUp();
        logsInGameFolder = 1;
        minWindowWidth = 800;
        minWindowHeight = 600;
        windowCreateFunction = testCreateWindow;
    }
    // The context goes before its window, and both before SDL_Quit. Either may be null after a
    // refused start. Clearing the pointers keeps later tests from seeing destroyed handles.
    void TearDown() override
    {
        windowCreateFunction = SDL_CreateWindow;
        if (gGLContext) SDL_GL_DeleteContext(gGLContext);
        if (gWindow) SDL_DestroyWindow(gWindow);
        gGLContext = nullptr;
        gWindow = nullptr;
        SDL_Quit();
        minWindowWidth = 1024;
        minWindowHeight = 768;
        CTempFoldersTest::TearDown();
    }
    static bool logged(const char* text)
    {
        for (const CLogMessage& m : engineLog.stored)
            if (m.text.find(text) != std::string::npos) return true;
        return false;
    }
};

TEST_F(WindowStartTest, AWindowThatCannotBeCreatedIsTriedOnceMoreAtTheSafeSize)
{
    // The first attempt, full screen, is refused and the second succeeds. The second must be a
    // plain window of the minimum size, and the stored setting must change with it.
    g_refusals = 1;
    g_grow = 0;
    engineSettings.fullscreen = WINDOW_MODE_FULLSCREEN;
    ASSERT_TRUE(gInit(1000, 700, WINDOW_MODE_FULLSCREEN, false));
    EXPECT_TRUE(logged("[gInit] Could not create window: refused by the test; trying the safe window 800x600."));
    EXPECT_EQ(windowWidth, 800);
    EXPECT_EQ(screenHeight, 600);
    EXPECT_EQ(engineSettings.fullscreen, WINDOW_MODE_WINDOWED);
    EXPECT_TRUE(SDL_GetWindowFlags(gWindow) & SDL_WINDOW_RESIZABLE);
}

TEST_F(WindowStartTest, TwoRefusalsGiveUp)
{
    g_refusals = 2;
    g_grow = 0;
    EXPECT_FALSE(gInit(1000, 700, WINDOW_MODE_WINDOWED, false));
    EXPECT_EQ(gWindow, nullptr);
    // The line break right after the error text shows that the final message offers no further
    // attempt.
    EXPECT_TRUE(logged("[gInit] Could not create window: refused by the test\n"));
}

TEST_F(WindowStartTest, TheLayoutFollowsTheSizeTheWindowReallyGot)
{
    g_refusals = 0;
    // 900 asked plus 24 gives a window 924 wide, while the height stays 700.
    g_grow = 24;
    ASSERT_TRUE(gInit(900, 700, WINDOW_MODE_WINDOWED, false));
    EXPECT_TRUE(logged("[gInit] Window size inconsistent! HighDPI problem?"));
    EXPECT_TRUE(logged("[gInit] Layout follows the window's real size 924x700 (asked for 900x700)."));
    EXPECT_EQ(windowWidth, 924);
    EXPECT_EQ(screenWidth, 924);
    EXPECT_EQ(screenHeight, 700);
    EXPECT_EQ(forcedBorderless, 0);  // a window is no failed full screen
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    // Element 2 of the viewport is its width, so drawing covers the real window and not the 900
    // asked for.
    EXPECT_EQ(viewport[2], 924);
}

}  // namespace
