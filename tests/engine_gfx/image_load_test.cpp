// image_load_test.cpp: registering, loading, reading, creating, copying, saving, encoding
// and decoding images.
#include "engine/core/log.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/image.h"
#include "tests/support/gl/gl_fixture.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <cstring>
#include <fstream>

namespace {

// Writes small pictures with known pixels, runs them through the engine's image calls, and
// compares the pixels, statuses, ids and log messages that come back. A lookup by file name
// registers an image in engineImages and loads it, so a test writes its file first and then refers
// to the image by id. A first lookup that fails returns 0 although the entry exists, so tests look
// up a second time to reach its FAILED status. Log counts rely on messages kept in
// engineLog.stored, and settings such as imagePreload and the copy modes are put back after use.
class ImageLoadTest : public CGLTest {
protected:
    /** An RGBA image of width x height where pixel (x, y) = (x * 10, y * 10, 7, alpha). */
    static std::vector<uint8_t> ramp(int32_t w, int32_t h, uint8_t alpha = 255)
    {
        std::vector<uint8_t> px(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
        for (int32_t y = 0; y < h; y++) {
            for (int32_t x = 0; x < w; x++) {
                // Rows are stored top to bottom without padding, four bytes a pixel. In a 5 x 3
                // image, pixel (4, 2) starts at byte (2 * 5 + 4) * 4 = 56.
                uint8_t* p = &px[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
                // The cast wraps past 255: x = 26 gives 260, stored as 4. Tests that compare
                // colours stay below that width, while the 8192-wide picture is checked by its
                // size alone.
                p[0] = static_cast<uint8_t>(x * 10);
                p[1] = static_cast<uint8_t>(y * 10);
                p[2] = 7;
                p[3] = alpha;
            }
        }
        return px;
    }
    std::string path(const std::string& name) { return folders().gameFolder() + name; }
    /** Messages logged containing text. */
    static int32_t logged(const std::string& text)
    {
        int32_t n = 0;
        // Counts messages, not occurrences, so a message holding the text twice adds 1. The text
        // may be any part of a message, so it must be specific enough not to match unrelated ones.
        for (const CLogMessage& m : engineLog.stored) n += m.text.find(text) != std::string::npos ? 1 : 0;
        return n;
    }
    /** RGBA of pixel (x, y) of an image. */
    static std::array<int32_t, 4> pixel(int32_t id, int32_t x, int32_t y)
    {
        // Each channel is a separate call. A refused read also yields 0, so {0, 0, 0, 0} can mean
        // a clear pixel or coordinates outside the image.
        return {gGetImageVariable(IMAGE_VAR_RED, id, x, y), gGetImageVariable(IMAGE_VAR_GREEN, id, x, y),
                gGetImageVariable(IMAGE_VAR_BLUE, id, x, y), gGetImageVariable(IMAGE_VAR_ALPHA, id, x, y)};
    }
};

TEST_F(ImageLoadTest, SamePathTwiceIsOneImageLoadedOnce)
{
    // Pixel (1, 1) of this ramp is {10, 10, 7, 255}, while the replacement file is 200 throughout,
    // so a second read of the file would show up in the final comparison.
    ASSERT_TRUE(glFixtureWriteImage(path("twice.png"), 2, 2, ramp(2, 2)));
    const int32_t a = gGetImageIdFromFilename(path("twice.png").c_str());
    ASSERT_GT(a, 0);
    // Replacing the file does not reload: the pixels of the first load stay.
    ASSERT_TRUE(glFixtureWriteImage(path("twice.png"), 2, 2, std::vector<uint8_t>(16, 200)));
    EXPECT_EQ(gGetImageIdFromFilename(path("twice.png").c_str()), a);
    EXPECT_EQ(pixel(a, 1, 1), (std::array<int32_t, 4>{10, 10, 7, 255}));
}

TEST_F(ImageLoadTest, MissingFileLogsOnceAndKeepsItsId)
{
    const std::string p = path("missing.png");
    // The first failing lookup returns 0, yet the path stays registered. The second returns the
    // positive id of the failed entry without trying the file again, which is why the log count
    // stays at 1.
    EXPECT_EQ(gGetImageIdFromFilename(p.c_str()), 0);
    EXPECT_EQ(logged("probably missing file (" + p + ")"), 1);
    const int32_t again = gGetImageIdFromFilename(p.c_str());
    EXPECT_GT(again, 0);
    EXPECT_EQ(engineImages[static_cast<size_t>(again)].status, IMAGE_STATUS_FAILED);
    EXPECT_EQ(logged("probably missing file (" + p + ")"), 1);
    // A failed image has a valid id but nothing to draw, so the blit has to report false.
    EXPECT_FALSE(gBlit(again, 0, 0));
}

TEST_F(ImageLoadTest, OddWidthsKeepEveryRowInPlace)
{
    // Widths whose rows are not a multiple of four bytes in 24-bit files.
    for (int32_t w : {1, 3, 5, 7, 13}) {
        // At three bytes a pixel, width 5 needs 15 bytes and a BMP row is padded to 16; width 7
        // needs 21, padded to 24. Treating the padding as pixels would shift the rows after the
        // first, so all three rows are compared.
        for (const char* ext : {".bmp", ".png"}) {
            const std::string p = path("odd" + std::to_string(w) + ext);
            ASSERT_TRUE(glFixtureWriteImage(p, w, 3, ramp(w, 3)));
            const int32_t id = gGetImageIdFromFilename(p.c_str());
            ASSERT_GT(id, 0) << p;
            EXPECT_EQ(gGetImageVariable(IMAGE_VAR_WIDTH, id, 0, 0), w);
            EXPECT_EQ(gGetImageVariable(IMAGE_VAR_HEIGHT, id, 0, 0), 3);
            for (int32_t y = 0; y < 3; y++) {
                for (int32_t x = 0; x < w; x++) {
                    EXPECT_EQ(pixel(id, x, y), (std::array<int32_t, 4>{x * 10, y * 10, 7, 255}))
                        << p << " " << x << "," << y;
                }
            }
        }
    }
}

// The same pixels go into a format that drops alpha and one that keeps it. Without alpha, magenta
// becomes clear and the rest opaque, so blue's 128 reads as 255. With alpha, magenta is an
// ordinary colour, and a fully transparent pixel loses its colour too: {255, 0, 0, 0} reads as {0,
// 0, 0, 0}.
TEST_F(ImageLoadTest, ColourKeyAndAlphaRules)
{
    // Pixel 0 magenta, pixel 1 half-transparent blue, pixel 2 fully transparent red.
    const std::vector<uint8_t> px = {255, 0, 255, 255, 0, 0, 255, 128, 255, 0, 0, 0};
    struct Case {
        const char* file;
        bool keyed;  // no alpha channel: magenta -> transparent, everything else opaque
    };
    for (const Case& c : {Case{"key.bmp", true}, Case{"alpha.png", false}}) {
        ASSERT_TRUE(glFixtureWriteImage(path(c.file), 3, 1, px));
        const int32_t id = gGetImageIdFromFilename(path(c.file).c_str());
        ASSERT_GT(id, 0);
        if (c.keyed) {
            EXPECT_EQ(pixel(id, 0, 0), (std::array<int32_t, 4>{0, 0, 0, 0}));
            EXPECT_EQ(pixel(id, 1, 0), (std::array<int32_t, 4>{0, 0, 255, 255}));
            EXPECT_EQ(pixel(id, 2, 0), (std::array<int32_t, 4>{255, 0, 0, 255}));
        } else {
            EXPECT_EQ(pixel(id, 0, 0), (std::array<int32_t, 4>{255, 0, 255, 255}));
            EXPECT_EQ(pixel(id, 1, 0), (std::array<int32_t, 4>{0, 0, 255, 128}));
            EXPECT_EQ(pixel(id, 2, 0), (std::array<int32_t, 4>{0, 0, 0, 0}));
        }
    }
}

TEST_F(ImageLoadTest, RgbPngUsesTheColourKey)
{
    // A 24-bit surface produces a PNG without an alpha channel. This shows that the colour key
    // depends on the missing channel, not on the file extension.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 24, SDL_PIXELFORMAT_RGB24);
    ASSERT_NE(s, nullptr);
    const uint8_t rgb[6] = {255, 0, 255, 1, 2, 3};
    // One copy is enough because there is a single row: two pixels of three bytes make 6. With
    // more rows, each would have to start at a multiple of the surface's pitch.
    std::memcpy(s->pixels, rgb, 6);
    ASSERT_EQ(IMG_SavePNG(s, path("rgb.png").c_str()), 0);
    SDL_FreeSurface(s);
    const int32_t id = gGetImageIdFromFilename(path("rgb.png").c_str());
    ASSERT_GT(id, 0);
    EXPECT_EQ(pixel(id, 0, 0), (std::array<int32_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(pixel(id, 1, 0), (std::array<int32_t, 4>{1, 2, 3, 255}));
}

TEST_F(ImageLoadTest, MagentaTurnsTransparentOnScreen)
{
    const std::vector<uint8_t> px = {255, 0, 255, 255, 255, 255, 0, 255};
    ASSERT_TRUE(glFixtureWriteImage(path("screen_key.bmp"), 2, 1, px));
    // The green background is what must show through at (4, 4), where the magenta pixel lands. The
    // yellow pixel beside it at (5, 4) proves that the blit really drew.
    gFill(0, 0, 10, 10, 0, 128, 0, 255);
    ASSERT_TRUE(gBlitFile(path("screen_key.bmp").c_str(), 4, 4));
    EXPECT_EQ(glFixturePixel(4, 4), (CPixel{0, 128, 0}));
    EXPECT_EQ(glFixturePixel(5, 4), (CPixel{255, 255, 0}));
}

TEST_F(ImageLoadTest, UnreadableFileFailsWithStatus)
{
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the lookup opens it.
    std::ofstream(path("garbage.png"), std::ios::binary) << "not an image at all";
    EXPECT_EQ(gGetImageIdFromFilename(path("garbage.png").c_str()), 0);
    const int32_t id = gGetImageIdFromFilename(path("garbage.png").c_str());
    EXPECT_EQ(engineImages[static_cast<size_t>(id)].status, IMAGE_STATUS_FAILED);
}

TEST_F(ImageLoadTest, ImageVariableChecksItsArguments)
{
    ASSERT_TRUE(glFixtureWriteImage(path("var.png"), 10, 20, ramp(10, 20)));
    const int32_t id = gGetImageIdFromFilename(path("var.png").c_str());
    EXPECT_EQ(gGetImageVariable(IMAGE_VAR_RED, id, 3, 1), 30);
    EXPECT_EQ(gGetImageVariable(IMAGE_VAR_GREEN, id, 3, 1), 10);
    // Valid x runs from 0 to 9 here, so 10 is the first column outside. The refused read returns 0
    // and logs the coordinates.
    EXPECT_EQ(gGetImageVariable(IMAGE_VAR_RED, id, 10, 0), 0);
    EXPECT_EQ(logged("gGetImageVariable invalid x,y (10,0)"), 1);
    EXPECT_EQ(gGetImageVariable(IMAGE_VAR_RED, id, 0, -1), 0);
    EXPECT_EQ(gGetImageVariable(1999, id, 0, 0), 0);
    EXPECT_EQ(logged("gGetImageVariable: invalid command (1999)"), 1);
    EXPECT_EQ(gGetImageVariable(IMAGE_VAR_WIDTH, 0, 0, 0), 0);
    EXPECT_EQ(gGetImageVariable(IMAGE_VAR_WIDTH, 1 << 20, 0, 0), 0);
}

TEST_F(ImageLoadTest, CreateNewImageNamesAndSizes)
{
    // A custom name has to start with a colon to be accepted. It then works as a lookup key like a
    // file path, and the new pixels start out as all zeros.
    const int32_t named = gCreateNewImage(4, 2, ":canvas_test");
    ASSERT_GT(named, 0);
    EXPECT_EQ(gGetImageIdFromFilename(":canvas_test"), named);
    EXPECT_EQ(pixel(named, 3, 1), (std::array<int32_t, 4>{0, 0, 0, 0}));

    // A bad name does not stop the creation: the image gets an id but an empty name, so it can be
    // reached by id alone.
    const int32_t unnamed = gCreateNewImage(2, 2, "tmp");
    EXPECT_GT(unnamed, 0);
    EXPECT_EQ(logged("gCreateNewImage(tmp) - invalid custom name"), 1);
    EXPECT_TRUE(engineImages[static_cast<size_t>(unnamed)].name.empty());

    // Zero by zero is allowed and gives an entry that is defined but has no pixels. A single zero
    // side or a negative side is refused with 0.
    const int32_t empty = gCreateNewImage(0, 0, "");
    EXPECT_GT(empty, 0);
    EXPECT_EQ(engineImages[static_cast<size_t>(empty)].status, IMAGE_STATUS_DEFINED);
    EXPECT_EQ(gCreateNewImage(-1, 5, ""), 0);
    EXPECT_EQ(gCreateNewImage(0, 5, ""), 0);
}

TEST_F(ImageLoadTest, CopyRespectsBoundsAndModes)
{
    // Source: magenta, clear, green.
    const int32_t src = gCreateNewImage(3, 1, "");
    const int32_t dst = gCreateNewImage(3, 1, "");
    std::vector<uint8_t> px = {255, 0, 255, 255, 9, 9, 9, 0, 0, 255, 0, 255};
    gSetImagePixels(src, 3, 1, px);
    gSetImagePixels(dst, 3, 1, std::vector<uint8_t>(12, 50));

    struct Case {
        int32_t mode;
        // Expected destination pixels 0 and 1 after the copy. The third pixel is opaque green and
        // is copied in all four cases.
        std::array<int32_t, 4> first, second;
    };
    const Case cases[] = {
        {0, {255, 0, 255, 255}, {9, 9, 9, 0}},
        {GFX_MODE_COPYSKIPMAGENTA, {50, 50, 50, 50}, {9, 9, 9, 0}},
        {GFX_MODE_COPYSKIPCLEAR, {255, 0, 255, 255}, {50, 50, 50, 50}},
        {GFX_MODE_COPYMAGENTATOALPHA, {255, 0, 255, 0}, {9, 9, 9, 0}},
    };
    for (const Case& c : cases) {
        // Refilling with 50 makes a skipped pixel recognisable: {50, 50, 50, 50} means the copy
        // left it alone. It also removes the result of the previous case.
        gSetImagePixels(dst, 3, 1, std::vector<uint8_t>(12, 50));
        // A mode stays on until it is switched off, so it is cleared right after the copy;
        // otherwise it would still be active in the next case. Mode 0 stands for a plain copy and
        // sets nothing.
        if (c.mode) EngineGraphics::setMode(c.mode, 1);
        EXPECT_TRUE(gCopyImageToImage(src, 0, 0, 3, 1, dst, 0, 0));
        if (c.mode) EngineGraphics::setMode(c.mode, 0);
        EXPECT_EQ(pixel(dst, 0, 0), c.first) << c.mode;
        EXPECT_EQ(pixel(dst, 1, 0), c.second) << c.mode;
        EXPECT_EQ(pixel(dst, 2, 0), (std::array<int32_t, 4>{0, 255, 0, 255})) << c.mode;
    }
    // Columns 1 to 3 would be needed, but the source ends at column 2. A block that does not fit
    // is refused whole rather than clipped.
    EXPECT_FALSE(gCopyImageToImage(src, 1, 0, 3, 1, dst, 0, 0));  // source block too wide
    EXPECT_FALSE(gCopyImageToImage(src, 0, 0, 2, 1, dst, 2, 0));  // does not fit at (2, 0)
    EXPECT_FALSE(gCopyImageToImage(src, 0, 0, 0, 1, dst, 0, 0));
    EXPECT_FALSE(gCopyImageToImage(src, 0, 0, 1, 1, dst, 3, 0));
    EXPECT_FALSE(gCopyImageToImage(0, 0, 0, 1, 1, dst, 0, 0));
}

TEST_F(ImageLoadTest, ImageWithFreedPixelsIsRefusedEverywhere)
{
    // A glyph image keeps its size and status after its pixels are freed (a font unload).
    const int32_t glyph = gCreateGlyphImage(0);
    gSetImagePixels(glyph, 4, 4, std::vector<uint8_t>(64, 200));
    const int32_t other = gCreateNewImage(4, 4, "");
    // The same copy succeeds before the pixels are freed, so the later refusals come from the
    // missing pixels and not from the ids or sizes.
    ASSERT_TRUE(gCopyImageToImage(glyph, 0, 0, 4, 4, other, 0, 0));
    gFreeImagePixels(glyph);
    ASSERT_EQ(engineImages[static_cast<size_t>(glyph)].status, IMAGE_STATUS_LOADED);
    ASSERT_EQ(engineImages[static_cast<size_t>(glyph)].width, 4);

    const struct {
        const char* name;
        // The lambdas capture by reference and run while glyph and other are still in scope. Each
        // returns false when the call is refused; the pixel read does so by comparing its 0
        // result.
        std::function<bool()> call;
        const char* line;
    } cases[] = {
        {"copy from", [&] { return gCopyImageToImage(glyph, 0, 0, 4, 4, other, 0, 0); },
         "gCopyImageToImage - invalid src #"},
        {"copy into", [&] { return gCopyImageToImage(other, 0, 0, 4, 4, glyph, 0, 0); },
         "gCopyImageToImage - invalid dst #"},
        {"save", [&] { return gSaveImage(glyph, path("freed.png").c_str()); }, "gExCreateImageFromImage(#"},
        {"blit", [&] { return gBlit(glyph, 0, 0); }, "graphics_internal_CreateTextureNearest(#"},
        {"pixel", [&] { return gGetImageVariable(IMAGE_VAR_RED, glyph, 1, 1) != 0; }, "gGetImageVariable invalid x,y"},
    };
    for (const auto& c : cases) {
        // Counting before and after isolates the one message this call must add, whatever was
        // logged earlier.
        const int32_t before = logged(c.line);
        EXPECT_FALSE(c.call()) << c.name;
        EXPECT_EQ(logged(c.line) - before, 1) << c.name;
    }
    // New pixels make it usable again.
    gSetImagePixels(glyph, 2, 2, std::vector<uint8_t>(16, 90));
    // The 2 x 2 block lands on (1, 1) to (2, 2), so other's pixel (2, 2) is the glyph's pixel (1,
    // 1), now 90 instead of the earlier 200.
    EXPECT_TRUE(gCopyImageToImage(glyph, 0, 0, 2, 2, other, 1, 1));
    EXPECT_EQ(pixel(other, 2, 2), (std::array<int32_t, 4>{90, 90, 90, 90}));
}

TEST_F(ImageLoadTest, AtlasPartBlitLoadsADefinedImage)
{
    ASSERT_TRUE(glFixtureWriteImage(path("part_late.png"), 2, 2, ramp(2, 2)));
    imagePreload = 0;  // registered during start-up: defined, not loaded
    const int32_t id = gGetImageIdFromFilename(path("part_late.png").c_str());
    // Put back at once because the flag is global and later lookups depend on it to load their
    // files.
    imagePreload = 1;
    ASSERT_EQ(engineImages[static_cast<size_t>(id)].status, IMAGE_STATUS_DEFINED);
    // The blit itself has to load the image first. It draws image pixel (1, 1) at screen (0, 0),
    // hence the colour {10, 10, 7} below.
    EXPECT_TRUE(graphics_internal_gBlitPart(id, 0, 0, 1, 1, 1, 1, 1, 1));
    EXPECT_EQ(engineImages[static_cast<size_t>(id)].status, IMAGE_STATUS_LOADED);
    EXPECT_EQ(glFixturePixel(0, 0), (CPixel{10, 10, 7}));
    // A zero-sized image has no file to load from, so it cannot leave the defined state and the
    // blit fails with one message.
    EXPECT_FALSE(graphics_internal_gBlitPart(gCreateNewImage(0, 0, ""), 0, 0, 1, 1, 0, 0, 0, 0));
    EXPECT_EQ(logged("failed to propagate to status OK3!"), 1);
}

TEST_F(ImageLoadTest, SaveWritesColoursWithoutAlpha)
{
    ASSERT_TRUE(glFixtureWriteImage(path("save_src.png"), 5, 3, ramp(5, 3, 100)));
    const int32_t id = gGetImageIdFromFilename(path("save_src.png").c_str());
    for (const char* name : {"saved.png", "saved.bmp"}) {
        ASSERT_TRUE(gSaveImage(id, path(name).c_str()));
        SDL_Surface* s = IMG_Load(path(name).c_str());
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->w, 5);
        EXPECT_EQ(s->format->Amask, 0u) << name;
        // IMG_Load may return a different pixel layout for each file type. Converting to RGBA32
        // fixes the byte order as red, green, blue, alpha, so the same checks serve both files.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        // Rows are stepped by pitch because a surface may pad them. This is pixel (4, 2), whose
        // ramp colour is {40, 20, 7}.
        const uint8_t* p = static_cast<const uint8_t*>(rgba->pixels) + 2 * rgba->pitch + 4 * 4;
        EXPECT_EQ(p[0], 40);
        EXPECT_EQ(p[1], 20);
        EXPECT_EQ(p[2], 7);
        SDL_FreeSurface(rgba);
        SDL_FreeSurface(s);
    }
    EXPECT_FALSE(gSaveImage(0, path("x.png").c_str()));
}

TEST_F(ImageLoadTest, EncodedBytesAreWhatSaveWritesAndDecodeAsALoad)
{
    ASSERT_TRUE(glFixtureWriteImage(path("encode_src.png"), 5, 3, ramp(5, 3, 100)));
    const int32_t id = gGetImageIdFromFilename(path("encode_src.png").c_str());
    for (const bool png : {true, false}) {
        const std::string name = png ? "encoded.png" : "encoded.bmp";
        std::string bytes;
        ASSERT_TRUE(gEncodeImage(id, png, bytes));
        ASSERT_TRUE(gSaveImage(id, path(name).c_str()));
        // Saving and encoding must agree byte for byte, so a change to one that is not made to the
        // other fails here.
        EXPECT_EQ(bytes, folders().readFile(path(name))) << name;
        // Colours without alpha come back keyed as a load keys them: opaque, same colours.
        std::vector<uint8_t> pixels;
        int32_t w = 0, h = 0;
        ASSERT_TRUE(gDecodeImage(bytes, "test", pixels, &w, &h)) << name;
        ASSERT_EQ(w, 5);
        ASSERT_EQ(h, 3);
        // Decoded rows are tightly packed, so pixel (4, 2) is at (2 * 5 + 4) * 4 = 56. Its source
        // alpha of 100 was dropped by the encoding and comes back as 255.
        const uint8_t* p = pixels.data() + (2 * 5 + 4) * 4;
        EXPECT_EQ((std::array<int32_t, 4>{p[0], p[1], p[2], p[3]}), (std::array<int32_t, 4>{40, 20, 7, 255})) << name;
    }
    // Starts non-empty to prove that a failed decode clears the caller's buffer. The string
    // "stale" does the same for a failed encode.
    std::vector<uint8_t> pixels(4, 1);
    EXPECT_FALSE(gDecodeImage("not an image", "test", pixels, nullptr, nullptr));
    EXPECT_TRUE(pixels.empty());
    EXPECT_EQ(logged("[gDecodeImage][test]: not a PNG or BMP picture, not loaded (bytes read)"), 1);
    std::string bytes = "stale";
    EXPECT_FALSE(gEncodeImage(0, true, bytes));
    EXPECT_TRUE(bytes.empty());
}

TEST_F(ImageLoadTest, DevUnloadReloadsFilesAndKeepsIds)
{
    ASSERT_TRUE(glFixtureWriteImage(path("unload.png"), 2, 1, ramp(2, 1)));
    const int32_t file = gGetImageIdFromFilename(path("unload.png").c_str());
    const int32_t made = gCreateNewImage(2, 2, ":unload_made");
    // Drawing once takes the image through texture creation, so the zero textureNearest after the
    // unload shows that the texture was let go.
    ASSERT_TRUE(gBlit(file, 0, 0));
    ASSERT_GT(file, 0);

    // The file changes on disk (same size); a developer unload reads it again on next use.
    ASSERT_TRUE(glFixtureWriteImage(path("unload.png"), 2, 1, std::vector<uint8_t>(8, 99)));
    gDevUnload();
    EXPECT_EQ(engineImages[static_cast<size_t>(file)].status, IMAGE_STATUS_DEFINED);
    EXPECT_EQ(engineImages[static_cast<size_t>(file)].textureNearest, 0u);
    // An image made in memory has no file to be read from again, so the unload must leave it
    // loaded.
    EXPECT_EQ(engineImages[static_cast<size_t>(made)].status, IMAGE_STATUS_LOADED);
    glFixtureEndFrame();  // the name index is rebuilt here
    glFixtureBeginFrame();
    EXPECT_EQ(gGetImageIdFromFilename(path("unload.png").c_str()), file);
    EXPECT_EQ(gGetImageIdFromFilename(":unload_made"), made);
    // The first version had {10, 0, 7, 255} here, so 99 in all channels proves the file was read
    // again under the same id.
    EXPECT_EQ(pixel(file, 1, 0), (std::array<int32_t, 4>{99, 99, 99, 99}));
}

TEST_F(ImageLoadTest, PictureLargerThanTheCapIsRefusedBeforeDecoding)
{
    // A picture file's header is read first: sides up to 8192 load, a larger claim is
    // refused without decoding and the picture counts as missing.
    const auto patched = [&](const std::string& name, int32_t w, int32_t h, int32_t claimW, int32_t claimH) {
        EXPECT_TRUE(glFixtureWriteImage(path(name), w, h, ramp(w, h)));
        // Opening for both reading and writing keeps the existing contents, so just the eight size
        // bytes change. The stream closes when the lambda returns, before the file is looked up.
        std::fstream f(path(name), std::ios::in | std::ios::out | std::ios::binary);
        const bool png = name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0;
        const auto put = [&](std::streamoff at, uint32_t v, bool bigEndian) {
            char b[4];
            // Writes the number byte by byte in the order the format needs. 30000 is 0x7530:
            // big-endian gives 00 00 75 30, little-endian gives 30 75 00 00.
            for (int32_t k = 0; k < 4; k++) b[k] = static_cast<char>(v >> (bigEndian ? 24 - 8 * k : 8 * k));
            f.seekp(at);
            f.write(b, 4);
        };
        // A PNG holds its width at byte 16 and height at byte 20, big-endian; a BMP holds them at
        // 18 and 22, little-endian. The PNG header's checksum is not updated, so the size has to
        // be judged before a decoder gets to verify it.
        put(png ? 16 : 18, static_cast<uint32_t>(claimW), png);
        put(png ? 20 : 22, static_cast<uint32_t>(claimH), png);
    };
    ASSERT_TRUE(glFixtureWriteImage(path("wide.png"), IMAGE_FILE_SIDE_MAX, 1, ramp(IMAGE_FILE_SIDE_MAX, 1)));
    const int32_t wide = gGetImageIdFromFilename(path("wide.png").c_str());
    ASSERT_GT(wide, 0);
    EXPECT_EQ(gGetImageVariable(IMAGE_VAR_WIDTH, wide, 0, 0), IMAGE_FILE_SIDE_MAX);

    struct Case {
        const char* name;
        int32_t w, h;
    };
    // 8193 is one past the limit, tried on each side separately. A negative BMP height is a legal
    // way to store rows top-down, so its magnitude must be checked, and -1 in a PNG is stored as
    // 4294967295.
    for (const Case& c : {Case{"huge.png", 30000, 30000}, Case{"tall.png", 1, 8193}, Case{"wider.png", 8193, 1},
                          Case{"huge.bmp", 30000, -30000}, Case{"negative.png", -1, 1}}) {
        SCOPED_TRACE(c.name);
        patched(c.name, 2, 2, c.w, c.h);
        EXPECT_EQ(gGetImageIdFromFilename(path(c.name).c_str()), 0);
        const int32_t id = gGetImageIdFromFilename(path(c.name).c_str());
        EXPECT_EQ(engineImages[static_cast<size_t>(id)].status, IMAGE_STATUS_FAILED);
        // Still one message after two lookups, because the failed entry is not tried again.
        EXPECT_EQ(logged("is larger than 8192 a side, not loaded (" + path(c.name) + ")"), 1);
        EXPECT_EQ(logged("probably missing file (" + path(c.name) + ")"), 0);  // the refusal said why
        // The same bytes read by a caller (the image slicer) are refused the same way.
        std::vector<uint8_t> pixels;
        const std::string refusal = "is larger than 8192 a side, not loaded (bytes read)";
        // This message carries no file name, so matches from earlier cases add up and the count
        // has to be compared with its previous value.
        const int32_t before = logged(refusal);
        EXPECT_FALSE(gDecodeImage(folders().readFile(path(c.name)), "test", pixels, nullptr, nullptr));
        EXPECT_EQ(logged(refusal), before + 1);
    }
    // Neither a PNG nor a BMP: refused the same way.
    std::ofstream(path("other.png"), std::ios::binary) << "GIF89a and more bytes than a header needs";
    // The contents decide the format: a .png name does not help a file that starts like a GIF.
    EXPECT_EQ(gGetImageIdFromFilename(path("other.png").c_str()), 0);
    EXPECT_EQ(logged("not a PNG or BMP picture, not loaded (" + path("other.png") + ")"), 1);
}

}  // namespace
