// atlas_draw_test.cpp: small images drawn from the texture atlas look exactly as drawn on
// their own, from the frame after their first draw, and save texture binds.
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/gfx/atlas.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/image.h"
#include "tests/support/gl/gl_fixture.h"

#include <gtest/gtest.h>

namespace {

class AtlasDrawTest : public CGLTest {
protected:
    void SetUp() override
    {
        CGLTest::SetUp();
        engineSettings.basicoptimization = 1;
        engineSettings.experimentaloptimization = 1;
        textureAtlasManager.recreateAllAtlases();
    }
    /** A w x h image with a distinct colour per pixel (some translucent). */
    static int32_t patterned(int32_t w, int32_t h, int32_t seed)
    {
        std::vector<uint8_t> px;
        for (int32_t y = 0; y < h; y++) {
            for (int32_t x = 0; x < w; x++) {
                px.insert(px.end(), {static_cast<uint8_t>(x * 17 + seed * 29), static_cast<uint8_t>(y * 23 + seed),
                                     static_cast<uint8_t>((x + y) * 11 + seed * 7),
                                     static_cast<uint8_t>((x + y) % 3 == 0 ? 128 : 255)});
            }
        }
        const int32_t id = gCreateNewImage(w, h, "");
        gSetImagePixels(id, w, h, px);
        return id;
    }
    /** The window's pixels in a rectangle. */
    static std::vector<CPixel> region(int32_t x, int32_t y, int32_t w, int32_t h)
    {
        std::vector<CPixel> out;
        for (int32_t j = 0; j < h; j++)
            for (int32_t i = 0; i < w; i++) out.push_back(glFixturePixel(x + i, y + j));
        return out;
    }
    /** The current atlas page's texture (0 until it is built). */
    static GLuint pageTexture()
    {
        const int32_t page = textureAtlasManager.atlases[static_cast<size_t>(textureAtlasManager.currentAtlas)].imageId;
        return engineImages[static_cast<size_t>(page)].textureNearest;
    }
    /** Messages logged containing text. */
    static int32_t logged(const std::string& text)
    {
        int32_t n = 0;
        for (const CLogMessage& m : engineLog.stored) n += m.text.find(text) != std::string::npos ? 1 : 0;
        return n;
    }
};

TEST_F(AtlasDrawTest, AtlasDrawEqualsDirectDraw)
{
    const int32_t a = patterned(7, 5, 1);
    const int32_t b = patterned(13, 9, 2);
    struct Draw {
        int32_t id, x, y, w, h;
    };
    const Draw draws[] = {{a, 10, 10, 7, 5}, {b, 30, 10, 13, 9}, {a, 60, 10, 21, 10}, {b, 100, 10, 26, 27}};
    auto drawAll = [&] {
        gFill(0, 0, 200, 60, 20, 40, 80, 255);
        for (const Draw& d : draws) ASSERT_TRUE(gBlitScaled(d.id, d.x, d.y, d.w, d.h));
    };

    engineSettings.experimentaloptimization = 0;
    drawAll();
    const std::vector<CPixel> direct = region(0, 0, 200, 60);
    EXPECT_EQ(engineImages[static_cast<size_t>(a)].atlasId, 0);
    glFixtureEndFrame();

    engineSettings.experimentaloptimization = 1;
    glFixtureBeginFrame();
    drawAll();  // first frame: copied into the atlas, drawn on their own
    EXPECT_EQ(region(0, 0, 200, 60), direct);
    glFixtureEndFrame();

    glFixtureBeginFrame();
    drawAll();  // from now on drawn from the atlas page
    ASSERT_NE(pageTexture(), 0u);
    EXPECT_EQ(renderer.boundTexture, pageTexture());
    EXPECT_EQ(region(0, 0, 200, 60), direct);
}

TEST_F(AtlasDrawTest, LargeImagesAndFlipsDrawOnTheirOwn)
{
    const int32_t wide = patterned(200, 20, 3);
    const int32_t small = patterned(4, 4, 4);
    gBlit(wide, 0, 0);
    gBlit(small, 0, 30);
    glFixtureEndFrame();
    glFixtureBeginFrame();
    const auto& slots = textureAtlasManager.atlases[static_cast<size_t>(textureAtlasManager.currentAtlas)].slots;
    EXPECT_TRUE(slots[static_cast<size_t>(engineImages[static_cast<size_t>(wide)].atlasSlot)].ignored);
    ASSERT_TRUE(gBlit(wide, 0, 0));
    EXPECT_EQ(renderer.boundTexture, engineImages[static_cast<size_t>(wide)].textureNearest);

    EngineGraphics::setMode(GFX_MODE_FLIPHORIZONTAL, 1);
    ASSERT_TRUE(gBlit(small, 0, 30));
    EXPECT_EQ(renderer.boundTexture, engineImages[static_cast<size_t>(small)].textureNearest);
    EngineGraphics::setMode(GFX_MODE_FLIPHORIZONTAL, 0);
    ASSERT_TRUE(gBlit(small, 0, 30));
    EXPECT_EQ(renderer.boundTexture, pageTexture());
}

TEST_F(AtlasDrawTest, AFullPageOpensTheNextAndTheLastFullPageIgnoresFurtherImages)
{
    const int32_t size = textureAtlasManager.atlasSize;
    const int32_t fit = (size / TEXTUREATLAS_MAX_IMAGE_SIZE) * (size / TEXTUREATLAS_MAX_IMAGE_SIZE);
    const int32_t first = textureAtlasManager.currentAtlas;
    const auto fill = [&] {
        for (int32_t i = 0; i < fit; i++) {
            const int32_t id = gCreateNewImage(TEXTUREATLAS_MAX_IMAGE_SIZE, TEXTUREATLAS_MAX_IMAGE_SIZE, "");
            gBlit(id, 0, 0);
            ASSERT_NE(engineImages[static_cast<size_t>(id)].atlasSlot, 0);
        }
    };
    // A full first page: the next image opens a second page of the same size, quietly.
    fill();
    const int32_t second = patterned(8, 8, 5);
    gBlit(second, 300, 300);
    EXPECT_EQ(engineImages[static_cast<size_t>(second)].atlasId, first + 1);
    EXPECT_EQ(textureAtlasManager.atlases[static_cast<size_t>(first + 1)].width, size);
    EXPECT_EQ(logged("probably out of space"), 0);
    glFixtureEndFrame();
    glFixtureBeginFrame();
    gBlit(second, 300, 300);
    EXPECT_EQ(renderer.boundTexture, pageTexture());  // drawn from the new page
    // Filling on: pages open up to the limit; then an image finds no room, is ignored
    // with the warning and draws from its own texture.
    int32_t extra = 0;
    for (int32_t n = 0; n < (TEXTUREATLAS_MAX_PAGES + 1) * fit && logged("probably out of space") == 0; n++) {
        extra = gCreateNewImage(TEXTUREATLAS_MAX_IMAGE_SIZE, TEXTUREATLAS_MAX_IMAGE_SIZE, "");
        gBlit(extra, 0, 0);
    }
    EXPECT_EQ(logged("probably out of space"), 1);
    EXPECT_EQ(textureAtlasManager.currentAtlas, first + TEXTUREATLAS_MAX_PAGES - 1);
    glFixtureEndFrame();
    glFixtureBeginFrame();
    ASSERT_TRUE(gBlit(extra, 300, 300));
    EXPECT_EQ(renderer.boundTexture, engineImages[static_cast<size_t>(extra)].textureNearest);
}

TEST_F(AtlasDrawTest, ManySmallImagesNeedOneBind)
{
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < 50; i++) ids.push_back(patterned(6 + i % 5, 6, i));
    for (int32_t i = 0; i < 50; i++) gBlit(ids[static_cast<size_t>(i)], (i % 10) * 12, (i / 10) * 12);
    glFixtureEndFrame();
    glFixtureBeginFrame();
    for (int32_t i = 0; i < 50; i++) gBlit(ids[static_cast<size_t>(i)], (i % 10) * 12, (i / 10) * 12);
    EXPECT_EQ(gGetVariable(GFX_VAR_BINDS, 0), 1);
}

TEST_F(AtlasDrawTest, ResolutionChangePutsImagesBackOnThePage)
{
    const int32_t id = patterned(5, 5, 9);
    gBlit(id, 0, 0);
    glFixtureEndFrame();
    ASSERT_TRUE(glFixtureOpenWindow(1040, 780));
    glFixtureBeginFrame();
    gFill(0, 0, 20, 20, 0, 0, 0, 255);
    ASSERT_TRUE(gBlit(id, 0, 0));  // not on the new texture yet: drawn on its own
    const std::vector<CPixel> first = region(0, 0, 5, 5);
    glFixtureEndFrame();
    glFixtureBeginFrame();
    ASSERT_TRUE(gBlit(id, 0, 0));
    EXPECT_EQ(renderer.boundTexture, pageTexture());
    EXPECT_EQ(region(0, 0, 5, 5), first);
}

TEST_F(AtlasDrawTest, NewPixelsReachTheAtlasCopy)
{
    const int32_t id = patterned(4, 4, 11);
    gBlit(id, 0, 0);
    glFixtureEndFrame();
    glFixtureBeginFrame();
    ASSERT_TRUE(gBlit(id, 0, 0));
    ASSERT_EQ(renderer.boundTexture, pageTexture());

    // Same size: the page copy is refreshed. Another size: the image is placed again.
    for (int32_t size : {4, 6}) {
        gSetImagePixels(id, size, size, std::vector<uint8_t>(static_cast<size_t>(size * size * 4), 255));
        glFixtureEndFrame();
        glFixtureBeginFrame();
        gBlit(id, 0, 0);
        glFixtureEndFrame();
        glFixtureBeginFrame();
        gFill(0, 0, 10, 10, 0, 0, 0, 255);
        ASSERT_TRUE(gBlit(id, 0, 0));
        EXPECT_EQ(renderer.boundTexture, pageTexture()) << size;
        EXPECT_EQ(glFixturePixel(size - 1, size - 1), (CPixel{255, 255, 255})) << size;
        EXPECT_EQ(glFixturePixel(size, size), (CPixel{0, 0, 0})) << size;
    }
}

}  // namespace
