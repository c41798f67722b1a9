// draw_blit_test.cpp: images and fills land where and as they should in a real GL context.
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/image.h"
#include "engine/gfx/window.h"
#include "tests/support/gl/gl_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Draws small images and fills into an offscreen GL window and reads single pixels back to check
// position, size, colour and filtering. The tests share one 3 x 2 pattern, written to the
// temporary game folder and loaded by path, whose texels all differ, so a shift, flip or swapped
// row shows as a wrong colour. Draw modes and the current colour are global state: a test sets
// them before the draw they should affect. Some tests also read the renderer's counters, the image
// table and the log, where pixels alone would not show the difference.
class DrawBlitTest : public CGLTest {
protected:
    /** A 3 x 2 PNG with six distinct opaque colours; returns its path. */
    std::string writePattern(const std::string& name)
    {
        // Four bytes per pixel, row by row: red, green, blue in the upper row and yellow, cyan,
        // white in the lower one.
        const std::vector<uint8_t> rgba = {
            255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 0, 255, 0, 255, 255, 255, 255, 255, 255, 255,
        };
        const std::string path = folders().gameFolder() + name;
        // A non-fatal check, because gtest's ASSERT macros return without a value and so cannot be
        // used in a function that returns a string.
        EXPECT_TRUE(glFixtureWriteImage(path, 3, 2, rgba));
        return path;
    }
};

// Black is also what pixels nobody drew on read as, so the tests use it to mean untouched.
const CPixel BLACK{0, 0, 0};
const CPixel RED{255, 0, 0};
const CPixel GREEN{0, 255, 0};
const CPixel BLUE{0, 0, 255};
const CPixel YELLOW{255, 255, 0};
const CPixel CYAN{0, 255, 255};
const CPixel WHITE{255, 255, 255};

TEST_F(DrawBlitTest, BlitLandsPixelExactWithNeighboursUntouched)
{
    const int32_t id = gGetImageIdFromFilename(writePattern("pattern.png").c_str());
    ASSERT_GT(id, 0);
    ASSERT_TRUE(gBlit(id, 10, 20));
    EXPECT_EQ(glFixturePixel(10, 20), RED);
    EXPECT_EQ(glFixturePixel(11, 20), GREEN);
    EXPECT_EQ(glFixturePixel(12, 20), BLUE);
    EXPECT_EQ(glFixturePixel(10, 21), YELLOW);
    EXPECT_EQ(glFixturePixel(11, 21), CYAN);
    EXPECT_EQ(glFixturePixel(12, 21), WHITE);
    // The image covers x 10 to 12 and y 20 to 21, so these are the nearest pixels outside it:
    // left, right, above, below and the lower right diagonal.
    for (auto [x, y] : {std::pair{9, 20}, {13, 20}, {10, 19}, {10, 22}, {13, 22}}) {
        EXPECT_EQ(glFixturePixel(x, y), BLACK) << x << "," << y;
    }
}

TEST_F(DrawBlitTest, FlipsTurnTheImage)
{
    const int32_t id = gGetImageIdFromFilename(writePattern("flip.png").c_str());
    EngineGraphics::setMode(GFX_MODE_FLIPHORIZONTAL, 1);
    EngineGraphics::setMode(GFX_MODE_FLIPVERTICAL, 1);
    ASSERT_TRUE(gBlit(id, 0, 0));
    // Both flips together are a half turn: the pixel at (x, y) shows texel (2 - x, 1 - y), so (0,
    // 0) shows the white texel (2, 1) and (1, 0) the cyan texel (1, 1).
    EXPECT_EQ(glFixturePixel(0, 0), WHITE);
    EXPECT_EQ(glFixturePixel(2, 1), RED);
    EXPECT_EQ(glFixturePixel(1, 0), CYAN);
}

TEST_F(DrawBlitTest, ScaledBlitAndTintByCurrentColour)
{
    const int32_t id = gGetImageIdFromFilename(writePattern("scaled.png").c_str());
    ASSERT_TRUE(gBlitScaled(id, 100, 100, 30, 20));  // each texel becomes 10 x 10
    EXPECT_EQ(glFixturePixel(100, 100), RED);
    // The last pixel of the red block; the next column, 110, already belongs to green. In the same
    // way (129, 119) is the last pixel of the whole image and 130 lies outside.
    EXPECT_EQ(glFixturePixel(109, 109), RED);
    EXPECT_EQ(glFixturePixel(110, 100), GREEN);
    EXPECT_EQ(glFixturePixel(129, 119), WHITE);
    EXPECT_EQ(glFixturePixel(130, 119), BLACK);
    // The current colour multiplies the image channel by channel, so with pure red just the red
    // part of each texel is left.
    gSetColor(255, 0, 0);
    ASSERT_TRUE(gBlit(id, 200, 200));
    EXPECT_EQ(glFixturePixel(202, 201), RED);    // white tinted red
    EXPECT_EQ(glFixturePixel(201, 200), BLACK);  // green tinted red
}

TEST_F(DrawBlitTest, ModeSixFiltersOnlyImagesDrawnAtAnotherWidth)
{
    // Two files with the same pixels, so that each image gets its own table entry and its own
    // textures.
    const int32_t same = gGetImageIdFromFilename(writePattern("filter_same.png").c_str());
    const int32_t wider = gGetImageIdFromFilename(writePattern("filter_wider.png").c_str());
    EngineGraphics::setMode(GFX_MODE_LINEARSCALE, 1);
    gBlitScaled(same, 0, 0, 3, 20);  // same width, other height: still nearest
    gBlitScaled(wider, 0, 0, 6, 2);
    // An image holds one texture per filter, and 0 means that none was made. Which one exists
    // after a single draw therefore tells which filter was chosen: width 3 drawn at 3 stays
    // nearest, 3 drawn at 6 becomes linear.
    EXPECT_NE(engineImages[static_cast<size_t>(same)].textureNearest, 0u);
    EXPECT_EQ(engineImages[static_cast<size_t>(same)].textureLinear, 0u);
    EXPECT_NE(engineImages[static_cast<size_t>(wider)].textureLinear, 0u);
    EXPECT_EQ(engineImages[static_cast<size_t>(wider)].textureNearest, 0u);
}

TEST_F(DrawBlitTest, PartBlitDrawsTheChosenTexels)
{
    const int32_t id = gGetImageIdFromFilename(writePattern("part.png").c_str());
    // Texels (1,0)..(2,1) drawn 2 x 2: exclusive corner (3, 2).
    ASSERT_TRUE(gBlitPart(id, 50, 50, 2, 2, 1, 0, 3, 2));
    EXPECT_EQ(glFixturePixel(50, 50), GREEN);
    EXPECT_EQ(glFixturePixel(51, 51), WHITE);
    // The internal variant counts the end corner as part of the piece, so 2, 1, 2, 1 names the
    // single white texel; read as an exclusive corner it would be empty.
    ASSERT_TRUE(graphics_internal_gBlitPart(id, 60, 60, 1, 1, 2, 1, 2, 1));  // inclusive corners
    EXPECT_EQ(glFixturePixel(60, 60), WHITE);
}

TEST_F(DrawBlitTest, FillRectAndGradient)
{
    // Width 4 and height 3 from (5, 5) cover x 5 to 8 and y 5 to 7, so column 9 and row 8 must
    // stay black.
    gFill(5, 5, 4, 3, 255, 0, 0, 255);
    EXPECT_EQ(glFixturePixel(5, 5), RED);
    EXPECT_EQ(glFixturePixel(8, 7), RED);
    EXPECT_EQ(glFixturePixel(9, 7), BLACK);
    EXPECT_EQ(glFixturePixel(8, 8), BLACK);

    gSetColor(0, 255, 0);
    // The outline lies inside its size: 5 x 4 from (20, 20) has its last corner at (24, 23).
    gRect(20, 20, 5, 4);
    EXPECT_EQ(glFixturePixel(20, 20), GREEN);
    EXPECT_EQ(glFixturePixel(24, 23), GREEN);
    EXPECT_EQ(glFixturePixel(22, 21), BLACK);  // inside stays empty

    EngineGraphics::setMode(GFX_MODE_GRADIENT, 1);
    gSetGradientColor(0, 0, 255);
    // The colour runs from the fill's own red in the top row to the gradient colour in the bottom
    // row.
    gFill(100, 100, 10, 100, 255, 0, 0, 255);
    const CPixel top = glFixturePixel(105, 100);
    const CPixel bottom = glFixturePixel(105, 199);
    // The limits leave some room because colours are taken at pixel centres: half a row into 100
    // rows, red is already about 253.7 and blue about 1.3.
    EXPECT_GT(top.r, 245);
    EXPECT_LT(top.b, 10);
    EXPECT_LT(bottom.r, 10);
    EXPECT_GT(bottom.b, 245);
}

TEST_F(DrawBlitTest, OneUnitRectIsFourOverlappingFills)
{
    // The triangle counter keeps running, so the test compares the difference rather than the
    // value.
    const int32_t before = renderer.triangles;
    gSetColor(255, 255, 0);
    gRect(40, 40, 1, 1);
    // Four edges of two triangles each make 8, even though all of them land on the same pixel.
    EXPECT_EQ(renderer.triangles - before, 8);
    EXPECT_EQ(glFixturePixel(40, 40), YELLOW);
    EXPECT_EQ(glFixturePixel(41, 40), BLACK);
    EXPECT_EQ(glFixturePixel(40, 41), BLACK);
}

TEST_F(DrawBlitTest, YDownOnlyFeaturesRefuseOrWarnOutsideIt)
{
    const int32_t id = gGetImageIdFromFilename(writePattern("ydown.png").c_str());
    ASSERT_GT(id, 0);
    auto logged = [](const std::string& text) {
        int32_t n = 0;
        for (const CLogMessage& m : engineLog.stored) n += m.text.find(text) != std::string::npos ? 1 : 0;
        return n;
    };
    // Each case makes one call that depends on the y-down mode. The part blit must refuse and
    // return false; the others still draw. All of them must log their own line exactly once.
    const struct {
        const char* name;
        std::function<bool()> call;  // false when the call refused to draw
        bool draws;
        const char* line;
    } cases[] = {
        {"part", [&] { return gBlitPart(id, 0, 0, 3, 2, 0, 0, 3, 2); }, false,
         "gBlitPart This function works with glfliporthomode only."},
        {"clip",
         [] {
             gClipping(0, 0, 5, 5);
             return true;
         },
         true, "gClipping() - supports glfliporthomode only."},
        {"gradient",
         [] {
             EngineGraphics::setMode(GFX_MODE_GRADIENT, 1);
             gFill(0, 0, 5, 5, 255, 0, 0, 255);
             // Turned off again inside the case so that the cases after it do not draw with a
             // gradient.
             EngineGraphics::setMode(GFX_MODE_GRADIENT, 0);
             return true;
         },
         true, "gFill gradient supported only in glfliporthomode, rendered incorrectly."},
        {"flip",
         [&] {
             EngineGraphics::setMode(GFX_MODE_FLIPVERTICAL, 1);
             const bool drawn = gBlit(id, 0, 0);
             EngineGraphics::setMode(GFX_MODE_FLIPVERTICAL, 0);
             return drawn;
         },
         true, "gBlit FLIP only supported in glfliporthomode mode. Rendered incorrectly (no flip)."},
    };
    for (const auto& c : cases) {
        // The log keeps growing through the test, so each case compares with the count taken just
        // before its call.
        const int32_t before = logged(c.line);
        renderer.glfliporthomode = 0;
        const bool drew = c.call();
        // Restored before the checks, so that the mode is off for nothing but the call itself.
        renderer.glfliporthomode = 1;
        EXPECT_EQ(drew, c.draws) << c.name;
        EXPECT_EQ(logged(c.line) - before, 1) << c.name;
    }
}

TEST_F(DrawBlitTest, ScissorClipsWhileModeFiveIsOn)
{
    // This sets the rectangle; the clipping applies while the scissor mode is on. Size 5 from (10,
    // 10) keeps x and y 10 to 14, so 15 and 9 are the first pixels cut off.
    gClipping(10, 10, 5, 5);
    EngineGraphics::setMode(GFX_MODE_SCISSOR, 1);
    gFill(0, 0, 50, 50, 255, 255, 255, 255);
    EngineGraphics::setMode(GFX_MODE_SCISSOR, 0);
    EXPECT_EQ(glFixturePixel(10, 10), WHITE);
    EXPECT_EQ(glFixturePixel(14, 14), WHITE);
    EXPECT_EQ(glFixturePixel(15, 14), BLACK);
    EXPECT_EQ(glFixturePixel(9, 10), BLACK);
    // Mode 5 set to 2 is stored and changes nothing in GL.
    EngineGraphics::setMode(GFX_MODE_SCISSOR, 2);
    EXPECT_EQ(EngineGraphics::getMode(GFX_MODE_SCISSOR), 2);
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
}

TEST_F(DrawBlitTest, DisabledRenderingDrawsNothingButMakesTextures)
{
    const int32_t id = gGetImageIdFromFilename(writePattern("measure.png").c_str());
    gDisableRendering();
    // The call reports success although no pixel changes, so a caller cannot tell from the result
    // that rendering is off.
    EXPECT_TRUE(gBlit(id, 0, 0));
    gFill(0, 0, 10, 10, 255, 255, 255, 255);
    gEnableRendering();
    EXPECT_EQ(glFixturePixel(0, 0), BLACK);
    EXPECT_EQ(glFixturePixel(5, 5), BLACK);
    // The texture was still made, so the first draw after rendering is enabled again finds it
    // ready.
    EXPECT_NE(engineImages[static_cast<size_t>(id)].textureNearest, 0u);
}

TEST_F(DrawBlitTest, BindsCountedOnlyOnChange)
{
    const int32_t a = gGetImageIdFromFilename(writePattern("binds_a.png").c_str());
    const int32_t b = gGetImageIdFromFilename(writePattern("binds_b.png").c_str());
    gBlit(a, 0, 0);
    gBlit(b, 0, 0);
    // Read after both images were drawn once, which leaves b as the bound texture. The next two
    // draws of b need no bind, and going back to a adds one.
    const int32_t before = gGetVariable(GFX_VAR_BINDS, 0);
    gBlit(b, 10, 0);
    gBlit(b, 20, 0);
    EXPECT_EQ(gGetVariable(GFX_VAR_BINDS, 0), before);
    gBlit(a, 30, 0);
    EXPECT_EQ(gGetVariable(GFX_VAR_BINDS, 0), before + 1);
    // An index that does not belong to this variable gives -1 instead of a count.
    EXPECT_EQ(gGetVariable(GFX_VAR_BINDS, 10), -1);
}

TEST(DrawColourTest, SettersClampAndBrightnessTruncates)
{
    // 300 is cut to 255 and -5 raised to 0. The version without an alpha argument sets alpha to
    // 255.
    gSetColor(300, -5, 128);
    EXPECT_EQ(gGetVariable(GFX_VAR_COLOR_R, 0), 255);
    EXPECT_EQ(gGetVariable(GFX_VAR_COLOR_G, 0), 0);
    EXPECT_EQ(gGetVariable(GFX_VAR_COLOR_B, 0), 128);
    EXPECT_EQ(gGetVariable(GFX_VAR_COLOR_A, 0), 255);
    gSetColorRGBA(1, 2, 3, 999);
    EXPECT_EQ(gGetVariable(GFX_VAR_COLOR_A, 0), 255);
    gSetColorRGBA(255, 100, 7, 40);
    // Results are cut, not rounded: 255 * 0.5 = 127.5 gives 127 and 7 * 0.5 = 3.5 gives 3. Alpha
    // keeps its 40.
    gSetColorBrightness(0.5f);
    EXPECT_EQ(gGetVariable(GFX_VAR_COLOR_R, 0), 127);
    EXPECT_EQ(gGetVariable(GFX_VAR_COLOR_G, 0), 50);
    EXPECT_EQ(gGetVariable(GFX_VAR_COLOR_B, 0), 3);
    EXPECT_EQ(gGetVariable(GFX_VAR_COLOR_A, 0), 40);
    // A large factor stops at 255 instead of wrapping around in the colour byte.
    gSetColorBrightness(9.0f);
    EXPECT_EQ(gGetVariable(GFX_VAR_COLOR_R, 0), 255);
}

}  // namespace
