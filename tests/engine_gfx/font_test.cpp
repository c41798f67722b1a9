// font_test.cpp: the font cache in a real GL context: opening and falling back, glyphs of
// every byte, measured width against drawn pixels, font settings, unloading.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/font.h"
#include "engine/gfx/image.h"
#include "engine/gfx/text.h"
#include "tests/support/gl/gl_fixture.h"

namespace {

/** Log messages of at least a level whose text contains a part. */
int32_t countLog(int32_t level, const std::string& part)
{
    int32_t n = 0;
    // An empty part is found in every text, so countLog(LOG_ERROR, "") counts all messages of at
    // least that level.
    for (const CLogMessage& m : engineLog.stored)
        if (m.level >= level && m.text.find(part) != std::string::npos) n++;
    return n;
}

/** Slots holding a font. */
int32_t loadedSlots()
{
    int32_t n = 0;
    for (const CEngineFontCache::CFont& f : fontCache.fonts) n += f.loaded ? 1 : 0;
    return n;
}

/** Leftmost and rightmost window columns with a lit pixel in rows y0..y1 (-1 when none). */
struct CSpan {
    int32_t left = -1;
    int32_t right = -1;
};
// Reads the whole window back once and scans it row by row. Rows outside the window are skipped,
// so a caller may pass a range that reaches past its edges.
CSpan litSpan(int32_t y0, int32_t y1)
{
    const std::vector<uint8_t> rgb = glFixtureReadWindow();
    CSpan span;
    for (int32_t y = std::max(0, y0); y <= y1 && y < GL_FIXTURE_HEIGHT; y++)
        for (int32_t x = 0; x < GL_FIXTURE_WIDTH; x++) {
            const size_t at = (static_cast<size_t>(y) * GL_FIXTURE_WIDTH + static_cast<size_t>(x)) * 3;
            // The cleared background is black, so a pixel with any colour counts as lit, including
            // the faint edge of a smoothed glyph.
            if (rgb[at] + rgb[at + 1] + rgb[at + 2] == 0) continue;
            if (span.left < 0 || x < span.left) span.left = x;
            span.right = std::max(span.right, x);
        }
    return span;
}

/** Draws a text in white at (x, y) on a cleared frame and returns its lit columns. */
CSpan drawAndMeasure(const char* text, int32_t x, int32_t y)
{
    // Starting a new frame removes earlier text, which would otherwise be measured as well.
    glFixtureEndFrame();
    glFixtureBeginFrame();
    tSetColor(255, 255, 255);
    tSetAlpha(255);
    tSetEffect(TEXT_EFFECT_NONE);
    tSetPosition(x, y);
    tPrint(text);
    // The rows reach 4 above and 8 below the font size, so that tall letters and descenders count
    // too: at y 60 and size 16 the scan covers rows 56 to 84.
    return litSpan(y - 4, y + tGetFontSize() + 8);
}

/** Window, temporary game folder with the repository's data, fonts started. */
class FontTest : public CGLTest {
protected:
    void SetUp() override
    {
        CGLTest::SetUp();
        // Fonts start after the base class has made the window and the game folder, and TearDown
        // stops them before those go away.
        fontInit();
    }
    void TearDown() override
    {
        fontQuit();
        CGLTest::TearDown();
    }
};

/** The same with a data folder of the test's own (font files copied in). */
class FontOwnDataTest : public CGLTest {
protected:
    bool linkData() const override { return false; }
    // Leaves fontInit to the test, so that a test can first write the settings files or the font
    // table it wants to be read.
    void SetUp() override
    {
        CGLTest::SetUp();
        // The repository's folder comes from the environment, or else from this source file's
        // path, cut at the last "/tests/": "/a/tests/engine_gfx/font_test.cpp" becomes "/a".
        const char* source = getenv("VK_SOURCE_DIR");
        std::string repo = source != nullptr && source[0] != '\0' ? source : std::string(__FILE__);
        if (repo == __FILE__) repo.erase(repo.rfind("/tests/"));
        std::ifstream in(repo + "/data/fonts/DejaVuSans.ttf", std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        fontBytes = bytes.str();
        // A file that could not be opened reads as empty, so this stops the test here rather than
        // letting it fail later for an unclear reason.
        ASSERT_GT(fontBytes.size(), 1000u) << "DejaVuSans.ttf under " << repo;
        folders().writeFile("data/fonts/DejaVuSans.ttf", fontBytes);
        // The same font under a name with a folder and another extension, for the test of names
        // that contain a dot.
        folders().writeFile("data/fonts/Sub/Plain.otf", fontBytes);
        folders().writeFile("data/fonts/fonts.ini", "[default]\nfont = DejaVuSans\nsize = 16\n");
    }
    void TearDown() override
    {
        fontQuit();
        CGLTest::TearDown();
    }
    // Kept so that tests can write further copies of the font under other names.
    std::string fontBytes;
};

}  // namespace

TEST(FontPaths, NameToPath)
{
    // A name without a dot gets ".ttf" added; a name with a dot is taken as a file name as it
    // stands, folders included.
    EXPECT_EQ(fontPathOf("arial"), "data/fonts/arial.ttf");
    EXPECT_EQ(fontPathOf("DejaVuSans"), "data/fonts/DejaVuSans.ttf");
    EXPECT_EQ(fontPathOf("Roboto/Roboto-Medium.ttf"), "data/fonts/Roboto/Roboto-Medium.ttf");
    EXPECT_EQ(fontPathOf("Orbitron-Medium-Extended.otf"), "data/fonts/Orbitron-Medium-Extended.otf");
}

TEST(FontVerticalOffset, SignOfTheMismatchFromSizeTen)
{
    // The d values fit size - (ascent - descent + 1): for the first row 16 - (15 + 3 + 1 - 3 + 0)
    // is not needed, since 16 - 15 - 3 + 1 = -1. The offset is just the sign of d, so -2 gives -1
    // and 3 gives 1, and sizes below 10 get none.
    const struct {
        int32_t size, ascent, descent, offset;
    } cases[] = {
        {16, 15, -3, -1},  // d = -1
        {16, 13, -3, 1},   // d = 1
        {16, 14, -3, 0},   // d = 0
        {9, 15, -3, 0},    // below 10: no offset
        {10, 10, -1, 0},   // d = 0
        {10, 12, -1, -1},  // d = -2
        {12, 9, -1, 1},    // d = 3
    };
    for (const auto& c : cases)
        EXPECT_EQ(fontVerticalOffset(c.size, c.ascent, c.descent), c.offset) << c.size << " " << c.ascent;
}

TEST_F(FontTest, DefaultFontFromFontsIni)
{
    EXPECT_STREQ(tGetFontName(), "DejaVuSans");
    EXPECT_EQ(tGetFontSize(), 16);
    EXPECT_EQ(tGetLineHeight(), 16);
    // The default font has a reserved slot of its own, which is why the first font opened later
    // can take slot 0.
    EXPECT_EQ(fontCache.current, FONT_DEFAULT_SLOT);
    EXPECT_EQ(fontCache.fonts[FONT_DEFAULT_SLOT].loaded, 1);
    EXPECT_GT(tGetStringLen("Vaskaron"), 40);
}

TEST_F(FontTest, SameNameAndSizeOpensOnce)
{
    const int32_t before = loadedSlots();
    ASSERT_EQ(setFont("DejaVuSans-Bold", 20), 1);
    const int32_t slot = fontCache.current;
    EXPECT_EQ(loadedSlots(), before + 1);
    EXPECT_EQ(slot, 0) << "the first free slot";
    // A slot holds one font at one size, so changing the size opens a second slot for the same
    // name. Going back to 20 finds the first slot again, leaving the total at two more than
    // before.
    tSetFontSize(12);
    EXPECT_STREQ(tGetFontName(), "DejaVuSans-Bold");
    EXPECT_EQ(tGetLineHeight(), 12);
    ASSERT_EQ(setFont("DejaVuSans-Bold", 20), 1);
    EXPECT_EQ(fontCache.current, slot);
    EXPECT_EQ(loadedSlots(), before + 2);
    EXPECT_EQ(tGetLineHeight(), 20);
}

TEST_F(FontTest, MissingFontFallsBackToTheDefaultOnce)
{
    const int32_t before = loadedSlots();
    // setFont still reports success, because the default font at the wanted size stands in. Size
    // 16 is already open in the default slot, so no slot is added.
    EXPECT_EQ(setFont("Roboto/Roboto-Medium.ttf", 16), 1);
    EXPECT_STREQ(tGetFontName(), "DejaVuSans");
    EXPECT_EQ(fontCache.current, FONT_DEFAULT_SLOT) << "served by the default font's slot of that size";
    EXPECT_EQ(loadedSlots(), before);
    EXPECT_EQ(setFont("NoSuchFont", 22), 1);
    EXPECT_STREQ(tGetFontName(), "DejaVuSans");
    EXPECT_EQ(tGetFontSize(), 22);
    EXPECT_GT(tGetStringLen("abc"), 0);
    // Taken after both names have failed once, so the repeated calls below, like those of a screen
    // that sets its font each frame, must add no line.
    const size_t lines = engineLog.stored.size();
    for (int32_t frame = 0; frame < 100; frame++) {
        setFont("NoSuchFont", 22);
        setFont("Roboto/Roboto-Medium.ttf", 16);
    }
    EXPECT_EQ(engineLog.stored.size(), lines) << "a failed font is not tried again";
    EXPECT_EQ(countLog(LOG_WARNING, "'NoSuchFont' (size 22) could not be opened"), 1);
    // A failed name must not label a loaded slot; the font there goes by the name of the default.
    for (const CEngineFontCache::CFont& f : fontCache.fonts)
        if (f.loaded) {
            EXPECT_EQ(f.name.find("NoSuch"), std::string::npos);
        }
}

TEST_F(FontTest, EveryByteMeasuresAndDrawsSafely)
{
    const int32_t errors = countLog(LOG_ERROR, "");
    std::string all;
    // Starts at 1 because a zero byte would end the C string, and counts in a wide integer because
    // an 8-bit one could never exceed 255.
    for (int32_t b = 1; b <= 255; b++) all += static_cast<char>(b);
    const int32_t width = tGetStringLen(all.c_str());
    EXPECT_GT(width, 0);
    tSetPosition(0, 100);
    tPrint(all.c_str());  // wraps off-screen; only safety matters here
    EXPECT_EQ(countLog(LOG_ERROR, ""), errors);
    // Control bytes count nothing; the typographic quotes measure as straight ones.
    EXPECT_EQ(tGetStringLen("a\x01\x1f"
                            "b"),
              tGetStringLen("ab"));
    // In Windows-1252 the bytes 0x93 and 0x94 are the curly double quotes, and 0x91 and 0x92 the
    // single ones.
    EXPECT_EQ(tGetStringLen("\x93"), tGetStringLen("\""));
    EXPECT_EQ(tGetStringLen("\x94\x91\x92"), tGetStringLen("\"''"));
}

TEST_F(FontTest, DrawnGlyphsSpanTheMeasuredWidth)
{
    const int32_t x = 40, y = 60;
    for (const char* text : {"Hello", "Vaskaron 2", "Imperial Court", "jW.m"}) {
        const int32_t width = tGetStringLen(text);
        const CSpan span = drawAndMeasure(text, x, y);
        ASSERT_GE(span.left, 0) << text;
        // Drawing moves the pen by exactly the measured width, so text printed next continues
        // without a gap or overlap.
        EXPECT_EQ(tGetX(), x + width) << text;
        // Ink starts within the first glyph's left bearing and ends within the last one's
        // right side bearing: never outside the measured box, never far inside it.
        EXPECT_GE(span.left, x - 1) << text;
        // With x at 40 the first lit column must lie between 39 and 42.
        EXPECT_LE(span.left, x + 2) << text;
        EXPECT_LE(span.right, x + width - 1) << text;
        EXPECT_GE(span.right, x + width - 4) << text;
    }
    // Glyphs abut exactly: a second "H" ends one measured "H" further right.
    const int32_t h = tGetStringLen("H");
    // Equal to twice the single width, so no kerning is applied between the two letters.
    EXPECT_EQ(tGetStringLen("HH"), 2 * h);
    const CSpan one = drawAndMeasure("H", x, y);
    const CSpan two = drawAndMeasure("HH", x, y);
    EXPECT_EQ(two.left, one.left);
    // Both texts start at the same column, so the distance between their right edges is the
    // advance of one letter.
    EXPECT_EQ(two.right - one.right, h);
}

TEST_F(FontTest, UnloadAllFreesGlyphImagesAndRemakesThem)
{
    const CSpan before = drawAndMeasure("Glyphs", 10, 30);
    // A reference into the cache, not a copy, so the checks after the unload see the entry's new
    // state.
    const CEngineFontCache::CGlyph& g = fontCache.fonts[fontCache.current].glyphs[static_cast<uint8_t>('G')];
    ASSERT_EQ(g.status, FONT_GLYPH_READY);
    // Copied as a number, to look up the same image table entry after the glyph has been unloaded.
    const int32_t image = g.imageId;
    ASSERT_GT(image, 0);
    const int32_t highest = HighestImageIDUsed;

    fontUnloadAll();
    // Unloading returns the glyph to its unmade state and empties both its pixels and its image,
    // texture included; the next draw makes it again.
    EXPECT_EQ(g.status, FONT_GLYPH_NOT_MADE);
    EXPECT_TRUE(g.pixels.empty());
    EXPECT_TRUE(engineImages[static_cast<size_t>(image)].pixels.empty());
    EXPECT_EQ(engineImages[static_cast<size_t>(image)].textureNearest, 0u);
    EXPECT_EQ(countLog(LOG_NOTICE, "[font] Unload cache, all fonts, all glyphs."), 1);

    // Several rounds, because a leak of image IDs would raise the highest used ID with each one.
    for (int32_t round = 0; round < 3; round++) {
        const CSpan after = drawAndMeasure("Glyphs", 10, 30);
        EXPECT_EQ(after.left, before.left);
        EXPECT_EQ(after.right, before.right);
        fontUnloadAll();
    }
    EXPECT_EQ(HighestImageIDUsed, highest) << "glyph images are reused, the table does not grow";
    EXPECT_EQ(countLog(LOG_WARNING, "[CEngineFontCache] unload()"), 0);
}

TEST_F(FontOwnDataTest, SettingsFileCentresJAndKeepsTheAdvance)
{
    fontInit();
    // Measured with the font that has no settings file, as the reference for the centred copy
    // below.
    const int32_t plainJ = tGetStringLen("j");
    const CSpan plain = drawAndMeasure("j", 100, 50);
    // 106 is the character code of "j", which indexes the glyph table.
    const int32_t widthJ = fontCache.fonts[fontCache.current].glyphs[106].width;

    folders().writeFile("data/fonts/Centred.ttf", fontBytes);
    // Settings belong to a font file and carry its full name plus ".settings.ini". The file is
    // written before setFont first opens this font.
    folders().writeFile("data/fonts/Centred.ttf.settings.ini",
                        "[font]\ncenterLetter_J = 1\noverrideAdvanceWithWidth = 1\n");
    ASSERT_EQ(setFont("Centred", 16), 1);
    EXPECT_EQ(tGetStringLen("j"), plainJ) << "the pen still advances by the advance";
    const CSpan centred = drawAndMeasure("j", 100, 50);
    // Centring moves the picture left by half the glyph's width, in whole pixels: a width of 5
    // would move it by 2. The pen's advance is not affected.
    EXPECT_EQ(centred.left, plain.left - widthJ / 2);
    EXPECT_EQ(tGetX(), 100 + plainJ);
}

TEST_F(FontOwnDataTest, AdvanceFromTheFontWhenNotOverridden)
{
    folders().writeFile("data/fonts/DejaVuSans.ttf.settings.ini", "[font]\noverrideAdvanceWithWidth = 0\n");
    fontInit();
    const CEngineFontCache::CFont& font = fontCache.fonts[fontCache.current];
    // Measuring makes the glyph, so this comes before its status and advance are read.
    const int32_t jj = tGetStringLen("jj");
    const CEngineFontCache::CGlyph& j = font.glyphs[106];
    ASSERT_EQ(j.status, FONT_GLYPH_READY);
    EXPECT_EQ(jj, 2 * j.advance);
    EXPECT_NE(j.advance, j.width) << "the glyph's image is wider than its advance at this size";

    // A name with a dot is opened as it is, in a sub-folder too; it reads its own settings
    // (none here: the advance is the rendered width again).
    ASSERT_EQ(setFont("Sub/Plain.otf", 16), 1);
    EXPECT_STREQ(tGetFontName(), "Sub/Plain.otf");
    const int32_t plainJJ = tGetStringLen("jj");
    // Without a settings file the rendered width serves as the advance, so two letters measure
    // twice the width.
    EXPECT_EQ(plainJJ, 2 * fontCache.fonts[fontCache.current].glyphs[106].width);
}

TEST_F(FontOwnDataTest, DefaultSizeOutsideTheRangeOpensAtSixteen)
{
    // One size far too large, one zero and one negative; all must lead to 16 instead of a font
    // that fails to open.
    for (const char* size : {"100000000", "0", "-5"}) {
        SCOPED_TRACE(size);
        folders().writeFile("data/fonts/fonts.ini", std::string("[default]\nfont = DejaVuSans\nsize = ") + size + "\n");
        iniResetStore();  // the table is read again
        fontInit();
        ASSERT_EQ(fontCache.fonts[FONT_DEFAULT_SLOT].loaded, 1);
        EXPECT_EQ(fontCache.fonts[FONT_DEFAULT_SLOT].size, 16);
        // Stops the fonts in each round, so that the next fontInit begins without a default font
        // left open.
        fontQuit();
    }
}

TEST_F(FontOwnDataTest, NoDefaultFontDrawsNothingAndMeasuresZero)
{
    // The named default does not exist, so there is nothing for any other font to fall back on.
    folders().writeFile("data/fonts/fonts.ini", "[default]\nfont = Missing\nsize = 16\n");
    fontInit();
    EXPECT_EQ(fontCache.fonts[FONT_DEFAULT_SLOT].loaded, 0);
    EXPECT_EQ(tGetStringLen("abc"), 0);
    // Fails as well, and the calls after it must cope with having no font at all.
    setFont("AlsoMissing", 12);
    tSetPosition(5, 5);
    tPrint("abc\nxyz");
    // Nothing was drawn, so the pen is still at its starting column even after the line break.
    EXPECT_EQ(tGetX(), 5);
    EXPECT_EQ(countLog(LOG_ERROR, "[font] fontInit - the default font 'Missing' (size 16) could not be opened."), 1);
}
