// screenshot_capture_test.cpp: a screenshot holds exactly the frame drawn, also for
// windows whose rows are not a multiple of four bytes.
#include "engine/gfx/draw.h"
#include "engine/gfx/image.h"
#include "engine/gfx/window.h"
#include "tests/support/gl/gl_fixture.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>

namespace {

class ScreenshotTest : public CGLTest {};

TEST_F(ScreenshotTest, OddWidthScreenshotIsExact)
{
    glFixtureEndFrame();
    ASSERT_TRUE(glFixtureOpenWindow(1025, 771));  // 1025 * 3 bytes per row: not aligned to 4
    glFixtureBeginFrame();
    for (int32_t i = 0; i < 40; i++) {
        gFill(i * 25, (i * 37) % 700, 13 + i, 9 + (i % 7), (i * 53) % 256, (i * 97) % 256, (i * 31) % 256, 255);
    }
    gFill(1024, 0, 1, 771, 255, 255, 255, 255);  // the last column
    gFill(0, 770, 1025, 1, 0, 255, 0, 255);      // the last row
    const std::vector<uint8_t> expected = glFixtureReadWindow();
    const std::string path = folders().gameFolder() + "shot.png";
    ASSERT_TRUE(gTakeScreenshot(path.c_str()));

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->w, 1025);
    ASSERT_EQ(s->h, 771);
    int32_t mismatches = 0;
    for (int32_t y = 0; y < s->h; y++) {
        const uint8_t* row =
            static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * static_cast<size_t>(s->pitch);
        mismatches += std::memcmp(row, expected.data() + static_cast<size_t>(y) * 1025 * 3, 1025 * 3) != 0 ? 1 : 0;
    }
    SDL_FreeSurface(s);
    EXPECT_EQ(mismatches, 0);
    // Spot checks against what was drawn.
    EXPECT_EQ(expected[(0 * 1025 + 1024) * 3], 255);
    EXPECT_EQ(expected[(770 * 1025 + 5) * 3 + 1], 255);
}

}  // namespace
