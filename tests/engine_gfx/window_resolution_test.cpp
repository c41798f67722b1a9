// window_resolution_test.cpp: the interface scale, resolution changes, display modes and
// GL queries of the game window.
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/image.h"
#include "engine/gfx/window.h"
#include "tests/support/gl/gl_fixture.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

class WindowResolutionTest : public CGLTest {
protected:
    /** Messages logged containing text. */
    static int32_t logged(const std::string& text)
    {
        int32_t n = 0;
        for (const CLogMessage& m : engineLog.stored) n += m.text.find(text) != std::string::npos ? 1 : 0;
        return n;
    }
    /** Ends the fixture's frame, opens the window at w x h and begins a new frame. */
    void reopen(int32_t w, int32_t h)
    {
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
    EXPECT_EQ(screenWidth, 1371);
    EXPECT_EQ(screenHeight, 771);
    gFill(100, 100, 10, 10, 255, 0, 0, 255);  // window pixels 140..153
    EXPECT_EQ(glFixturePixel(141, 141), RED);
    EXPECT_EQ(glFixturePixel(152, 152), RED);
    EXPECT_EQ(glFixturePixel(138, 141), BLACK);
    EXPECT_EQ(glFixturePixel(155, 152), BLACK);
    // Scaled images are filtered linearly.
    const int32_t id = gCreateNewImage(4, 4, "");
    gBlit(id, 0, 0);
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
    const std::vector<uint8_t> px = {255, 0, 0, 255, 0, 0, 255, 255};
    ASSERT_TRUE(glFixtureWriteImage(folders().gameFolder() + "res.png", 2, 1, px));
    const int32_t id = gGetImageIdFromFilename((folders().gameFolder() + "res.png").c_str());
    ASSERT_TRUE(gBlit(id, 0, 0));
    ASSERT_NE(engineImages[static_cast<size_t>(id)].textureNearest, 0u);

    reopen(1100, 800);
    EXPECT_EQ(windowWidth, 1100);
    EXPECT_EQ(screenHeight, 800);
    EXPECT_GE(logged("gInvalidateTextureAll() called."), 1);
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
    EXPECT_EQ(engineSettings.monitor, 0);
    EXPECT_EQ(logged("[gChangeResolution] screenDisplay out or range! Set to 0."), 1);
}

TEST_F(WindowResolutionTest, FullScreenModesAndForcedBorderless)
{
    // The offscreen display's desktop is 1024 x 768: a borderless window takes that size.
    struct Case {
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
    EXPECT_EQ(gFilterVideoModes(modes, 0, 0, 100).size(), 1u);
}

TEST_F(WindowResolutionTest, DisplayModeCallsAndExtensions)
{
    const int32_t count = gCountCompatibleVideoModes(0, 0, 0);
    ASSERT_GE(count, 0);
    int32_t w = -1, h = -1, hz = -1;
    EXPECT_EQ(gGetCompatibleVideoMode(count, 0, 0, 0, &w, &h, &hz), -2);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(gCountCompatibleVideoModes(100000, 100000, 0), 0);

    EXPECT_TRUE(gIsGLExtensionSupported("GL_ARB_texture_non_power_of_two"));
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
    EXPECT_GE(major * 10 + minor, 21) << version;
    GLint profile = 0;
    glGetIntegerv(GL_CONTEXT_PROFILE_MASK, &profile);
    EXPECT_EQ(profile & GL_CONTEXT_CORE_PROFILE_BIT, 0);
}

}  // namespace
