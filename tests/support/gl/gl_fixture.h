// gl_fixture.h: a real game window with an OpenGL context for tests that draw.
//
// Tests run with SDL_VIDEODRIVER=offscreen and LIBGL_ALWAYS_SOFTWARE=1 (set by CTest), so
// the window is invisible and Mesa's software renderer draws into it. One window is
// opened per test process (gInit, the game's own start-up call) and kept for the
// following tests; asking for another size changes the resolution as the options
// screen does. Drawing happens between glFixtureBeginFrame and glFixtureEndFrame; read
// pixels of the frame being drawn BEFORE ending it (the back buffer is read).
//
// Typical test:
//   class MyDrawTest : public CGLTest {};        // temp game folder (data linked) + window + frame begun
//   TEST_F(MyDrawTest, FillLands) {
//       gFill(10, 20, 5, 5, 255, 0, 0, 255);
//       EXPECT_EQ(glFixturePixel(12, 22), (CPixel{255, 0, 0}));
//       EXPECT_EQ(glFixturePixel(9, 22), (CPixel{0, 0, 0}));
//   }
// Coordinates of glFixturePixel are window pixels from the top left (at uiScale 1 they
// equal layout units).
#pragma once
#include "tests/support/core/temp_folders.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

/** Window size the fixture opens by default. */
constexpr int32_t GL_FIXTURE_WIDTH = 1024;
constexpr int32_t GL_FIXTURE_HEIGHT = 768;

/** One window pixel's colour (alpha is not compared: the window may have none). */
struct CPixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    bool operator==(const CPixel& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const CPixel& o) const { return !(*this == o); }
};
/** Prints a pixel in test failures. */
std::ostream& operator<<(std::ostream& os, const CPixel& p);

/** Opens the window (once per process) at the given size, or changes the resolution to
 *  it; recomputes uiScale and the layout size from the current settings. False when no
 *  window or GL context could be made. */
bool glFixtureOpenWindow(int32_t width = GL_FIXTURE_WIDTH, int32_t height = GL_FIXTURE_HEIGHT);
/** Puts the renderer back to its start state: graphics modes 0, colour white, rendering
 *  on, scissor off, screen cleared. */
void glFixtureResetRenderer();
/** Starts a frame as the main loop does (gBeginFrame) on a cleared screen. */
void glFixtureBeginFrame();
/** Ends a frame as the main loop does: gEndFrame, gSwapWindow, gClearScreen. */
void glFixtureEndFrame();
/** Colour of window pixel (x, y), origin top left, of the frame being drawn. */
CPixel glFixturePixel(int32_t x, int32_t y);
/** The whole window as RGB bytes, rows top to bottom (windowWidth * 3 per row). */
std::vector<uint8_t> glFixtureReadWindow();
/** Writes an RGBA image (rows top to bottom) as a file: 32-bit PNG, or a 24-bit BMP
 *  (alpha dropped) when the path ends in ".bmp". */
bool glFixtureWriteImage(const std::string& path, int32_t width, int32_t height, const std::vector<uint8_t>& rgba);

/** Fixture: a fresh temporary game folder (repository data linked), the window open at
 *  the default size, the renderer reset and a frame begun. */
class CGLTest : public CTempFoldersTest {
protected:
    void SetUp() override;
    void TearDown() override;
};
