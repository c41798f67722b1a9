// color_image_test.cpp: colours taken by position from the first row of an image.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/gfx/engine_color_image.h"
#include "tests/support/gl/gl_fixture.h"

namespace {

/** An offscreen window; the colour image is forgotten after each test. */
class ColorImageTest : public CGLTest {
protected:
    /** Forgets the loaded colour image. */
    void TearDown() override
    {
        colorFromImageReset();
        CGLTest::TearDown();
    }
};

TEST_F(ColorImageTest, SixteenPixelStripGivesPositionsZeroToFifteen)
{
    logsInGameFolder = 1;
    std::vector<uint8_t> rgba(16 * 2 * 4, 255);
    for (int x = 0; x < 16; ++x) {
        rgba[static_cast<size_t>(x) * 4 + 0] = static_cast<uint8_t>(x * 10);
        rgba[static_cast<size_t>(x) * 4 + 1] = static_cast<uint8_t>(x);
        rgba[static_cast<size_t>(x) * 4 + 2] = 7;
    }
    const std::string file = folders().gameFolder() + "strip.png";
    ASSERT_TRUE(glFixtureWriteImage(file, 16, 2, rgba));
    EXPECT_EQ(colorFromImageGetR(), 0);  // nothing selected yet
    EXPECT_EQ(colorFromImage(file.c_str(), 15), 15);
    EXPECT_EQ(colorFromImageGetR(), 150);
    EXPECT_EQ(colorFromImageGetG(), 15);
    EXPECT_EQ(colorFromImageGetB(), 7);
    EXPECT_EQ(colorFromImage(file.c_str(), 16), 15);  // invalid: the selection stays
    EXPECT_EQ(colorFromImage(file.c_str(), -1), 15);
    const auto invalid = std::count_if(engineLog.stored.begin(), engineLog.stored.end(), [](const CLogMessage& m) {
        return m.text.find("[colorFromImage][select] Invalid slot (") != std::string::npos;
    });
    EXPECT_EQ(invalid, 2);
    EXPECT_EQ(colorFromImage(file.c_str(), 0), 0);
    EXPECT_EQ(colorFromImageGetR(), 0);
    EXPECT_EQ(colorFromImageGetB(), 7);
}

}  // namespace
