// text_test.cpp: the text output cursor: positions, line feeds, wrapped blocks, measuring,
// the position stack, colours and effects, and the style kept around a stretch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/color.h"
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
    for (const CLogMessage& m : engineLog.stored)
        if (m.level >= level && m.text.find(part) != std::string::npos) n++;
    return n;
}

/** Window, game folder with the repository's data, fonts started, text state fresh. */
class TextTest : public CGLTest {
protected:
    void SetUp() override
    {
        CGLTest::SetUp();
        textCursor = CTextCursor();
        textPositionStack = CTextPositionStack();
        fontInit();
    }
    void TearDown() override
    {
        fontQuit();
        CGLTest::TearDown();
    }
};

}  // namespace

TEST_F(TextTest, NewLineReturnsToTheMarginOfTheLastPosition)
{
    tSetLineSpacing(3);
    tSetPosition(100, 50);
    tPrint("Word");
    EXPECT_EQ(tGetX(), 100 + tGetStringLen("Word"));
    tNewLine();
    EXPECT_EQ(tGetX(), 100);
    EXPECT_EQ(tGetY(), 50 + 16 + 3);
    EXPECT_EQ(tGetLineHeight(), 19);

    tSetCursor(200, 10);
    tNewLine();
    EXPECT_EQ(tGetX(), 100) << "the margin stays at the last tSetPosition";
    EXPECT_EQ(tGetY(), 10 + 19);
}

TEST_F(TextTest, LineFeedsSplitThePrintedText)
{
    const struct {
        const char* text;
        int32_t lines;
        const char* last;
    } cases[] = {{"A\nB", 1, "B"}, {"A\n", 1, ""}, {"\n\nxy", 2, "xy"}, {"plain", 0, "plain"}, {"", 0, ""}};
    for (const auto& c : cases) {
        tSetPosition(20, 30);
        tPrint(c.text);
        EXPECT_EQ(tGetY(), 30 + 16 * c.lines) << c.text;
        EXPECT_EQ(tGetX(), 20 + tGetStringLen(c.last)) << c.text;
    }
    tSetPosition(0, 0);
    tPrintf("%d-%s\n%c", 42, "x", 'y');
    EXPECT_EQ(tGetY(), 16);
    EXPECT_EQ(tGetX(), tGetStringLen("y"));
    tPrintf(nullptr);
    EXPECT_EQ(tGetX(), tGetStringLen("y"));
}

TEST_F(TextTest, WrappedBlockBreaksBeforeTheWordThatPassesTheRightEdge)
{
    const char* word = "abc";
    const int32_t w = tGetStringLen(word);
    const int32_t blank = tGetStringLen(" ");
    ASSERT_GT(w, 0);
    ASSERT_GT(blank, 0);
    const int32_t left = 10;
    const int32_t right = left + 3 * w + 2 * blank;  // exactly three words and two blanks
    tSetPosition(left, 40);
    tBeginMeasure(left, right);
    tPrint("abc abc abc abc");
    EXPECT_EQ(tGetY(), 40 + 16) << "the fourth word starts the second line";
    EXPECT_EQ(tGetX(), left + w);
    EXPECT_EQ(tGetParam(TEXT_PARAM_WIDESTX, 0), left + 3 * w + 3 * blank) << "the blank after the third word counts";
    tEndMeasure();

    // A word wider than the block moves to a new line even at the line's start.
    tSetPosition(left, 100);
    tBeginMeasure(left, left + 5);
    tPrint("abc");
    EXPECT_EQ(tGetY(), 116);
    EXPECT_EQ(tGetX(), left + w);
    tEndMeasure();
}

TEST_F(TextTest, MeasuringWithDrawingOffGivesTheWidestLine)
{
    const char* text = "short\nthe longest line here\nmid line";
    gDisableRendering();
    tSetPosition(30, 0);
    tBeginMeasure(30, 2000);
    tPrint(text);
    const int32_t widest = tGetParam(TEXT_PARAM_WIDESTX, 0);
    tEndMeasure();
    gEnableRendering();
    EXPECT_EQ(widest, 30 + tGetStringLen("the longest line here"));
    for (int32_t y = 0; y < 60; y++)
        for (int32_t x = 30; x < widest; x += 3) ASSERT_EQ(glFixturePixel(x, y), (CPixel{0, 0, 0}));
}

TEST_F(TextTest, PositionStackKeepsThirtyTwoAndWarnsOnce)
{
    for (int32_t i = 0; i < 33; i++) {
        tSetPosition(i, i * 2);
        tSavePosition();
    }
    EXPECT_EQ(textPositionStack.depth, TEXT_POSITION_STACK);
    EXPECT_EQ(countLog(LOG_WARNING, "[engine] tSavePosition() stack exceeded! Maximum 32 nesting supported."), 1);
    tRestorePosition();
    EXPECT_EQ(tGetX(), 32) << "the 33rd position replaced the 32nd";
    EXPECT_EQ(tGetY(), 64);
    tRestorePosition();
    EXPECT_EQ(tGetX(), 30);
    while (textPositionStack.depth > 0) tRestorePosition();
    tSetPosition(500, 500);
    tRestorePosition();
    EXPECT_EQ(countLog(LOG_WARNING, "[engine] tRestorePosition() invalid stack!"), 1);
    EXPECT_EQ(tGetX(), 0) << "an empty stack applies the first entry";
    EXPECT_EQ(textCursor.marginY, 0);
}

TEST_F(TextTest, ColoursClampAndShadowIsAThird)
{
    tSetColor(300, -5, 128);
    EXPECT_EQ(tGetParam(TEXT_PARAM_RED, 0), 255);
    EXPECT_EQ(tGetParam(TEXT_PARAM_GREEN, 0), 0);
    EXPECT_EQ(tGetParam(TEXT_PARAM_BLUE, 0), 128);
    tSetAlpha(77);
    EXPECT_EQ(tGetParam(TEXT_PARAM_ALPHA, 0), 77);
    EXPECT_EQ(textCursor.shadowAlpha, 77);

    tSetColorAndShadow(200, 100, 30, 2.0f);
    EXPECT_EQ(textCursor.red, 255);
    EXPECT_EQ(textCursor.green, 200);
    EXPECT_EQ(textCursor.blue, 60);
    EXPECT_EQ(textCursor.shadowRed, 85);
    EXPECT_EQ(textCursor.shadowGreen, 66);
    EXPECT_EQ(textCursor.shadowBlue, 20);
    tSetShadowColor(300, -1, 256);  // the shadow takes the low byte of each value
    EXPECT_EQ(textCursor.shadowRed, 44);
    EXPECT_EQ(textCursor.shadowGreen, 255);
    EXPECT_EQ(textCursor.shadowBlue, 0);

    colorDefine(7, 10, 20, 30);
    tSetColorById(7);
    EXPECT_EQ(textCursor.red, 10);
    EXPECT_EQ(textCursor.blue, 30);
    tSetShadowColorById(7);
    EXPECT_EQ(textCursor.shadowGreen, 20);

    EXPECT_EQ(tGetParam(-1, 5), 0);
    EXPECT_EQ(countLog(LOG_ERROR, "[tGetParam] invalid param requested (-1,5)"), 1);
}

TEST_F(TextTest, EffectsDrawTheShadowPasses)
{
    // A vertical bar glyph: its ink column (anti-aliased white), shadowed one unit right and down.
    const char* text = "l";
    tSetColor(255, 255, 255);
    tSetShadowColor(0, 0, 255);
    tSetEffect(TEXT_EFFECT_SHADOW);
    tSetPosition(50, 50);
    tPrint(text);
    int32_t inkX = -1, inkY = -1;
    for (int32_t y = 40; y < 80 && inkX < 0; y++)
        for (int32_t x = 45; x < 60; x++)
            if (glFixturePixel(x, y).r > 200) {
                inkX = x;
                inkY = y;
                break;
            }
    ASSERT_GE(inkX, 0) << "white ink of the text pass";
    EXPECT_EQ(glFixturePixel(inkX - 2, inkY), (CPixel{0, 0, 0})) << "no shadow left of the ink";
    bool shadowSeen = false;
    for (int32_t y = inkY; y < inkY + 20; y++)
        if (glFixturePixel(inkX + 1, y + 1).b > 200 && glFixturePixel(inkX + 1, y + 1).r < 50) shadowSeen = true;
    EXPECT_TRUE(shadowSeen) << "blue shadow one unit right and down";
    EXPECT_EQ(tGetX(), 50 + tGetStringLen(text)) << "effects do not move the cursor further";

    // An unknown effect draws nothing but still moves the cursor.
    glFixtureEndFrame();
    glFixtureBeginFrame();
    tSetEffect(9);
    tSetPosition(50, 50);
    tPrint(text);
    EXPECT_EQ(tGetX(), 50 + tGetStringLen(text));
    for (int32_t y = 40; y < 80; y++)
        for (int32_t x = 45; x < 60; x++) ASSERT_EQ(glFixturePixel(x, y), (CPixel{0, 0, 0}));
}

TEST_F(TextTest, AStyleScopePutsTheStyleBackWithTheCallsThatSetIt)
{
    // Every call that sets a part of the style takes the next serial; a scope puts the
    // colours, effect and size back with the serials they had, so a style kept around a
    // stretch still tells where it was set.
    tSetColor(10, 20, 30);
    tSetShadowColor(1, 2, 3);
    tSetAlpha(200);
    tSetEffect(TEXT_EFFECT_SHADOW);
    tSetFontSize(22);
    const CTextStyle before = tGetStyle();
    EXPECT_LT(before.effectSet, before.sizeSet);
    EXPECT_LT(before.colorSet, before.effectSet);  // the alpha was set last of the colours
    EXPECT_EQ(before.sizeSet, textStyleSerial);
    {
        const CTextStyleScope keep;
        tSetColorByIdAndShadow(5, 0.5f);
        tSetAlpha(10);
        tSetEffect(TEXT_EFFECT_OUTLINE);
        tSetFontSize(12);
        EXPECT_EQ(tGetFontSize(), 12);
        EXPECT_GT(textCursor.effectSet, before.sizeSet);
    }
    const CTextStyle after = tGetStyle();
    EXPECT_EQ(std::vector<int32_t>({after.red, after.green, after.blue, after.alpha, after.shadowRed, after.shadowGreen,
                                    after.shadowBlue, after.shadowAlpha, after.effect, after.fontSize}),
              std::vector<int32_t>({10, 20, 30, 200, 1, 2, 3, 200, TEXT_EFFECT_SHADOW, 22}));
    EXPECT_EQ(tGetLineHeight(), 22);
    EXPECT_EQ(std::vector<uint64_t>({after.effectSet, after.colorSet, after.sizeSet}),
              std::vector<uint64_t>({before.effectSet, before.colorSet, before.sizeSet}));
    const uint64_t serial = textStyleSerial;
    tSetEffect(TEXT_EFFECT_NONE);
    EXPECT_EQ(textCursor.effectSet, serial + 1) << "the next call goes on from the highest serial";
}

TEST_F(TextTest, APlainTextIsToldFromAResetOfTheEffect)
{
    // No effect asked for (tSetEffectPlain, the plain style) is noted as the text's own
    // choice; a tSetEffect, none included, only sets the effect. A scope puts the note back
    // with the effect.
    tSetEffect(TEXT_EFFECT_OUTLINE);
    EXPECT_FALSE(textCursor.effectPlain);
    tSetEffectPlain();
    EXPECT_EQ(textCursor.effect, TEXT_EFFECT_NONE);
    EXPECT_TRUE(textCursor.effectPlain);
    {
        const CTextStyleScope keep;
        tSetEffect(TEXT_EFFECT_NONE);
        EXPECT_FALSE(textCursor.effectPlain);
    }
    EXPECT_TRUE(textCursor.effectPlain);
    tSetEffect(TEXT_EFFECT_SHADOW);
    tApplyStyle(CTextStyle());
    EXPECT_EQ(textCursor.effect, TEXT_EFFECT_NONE);
    EXPECT_TRUE(textCursor.effectPlain) << "the default style is the plain one";
}

TEST_F(TextTest, AnAppliedStyleIsOneCallOfItsOwn)
{
    // A style put in force as a call of its own (a window beginning from its frame's
    // style) takes its colours, effect and size, all three under one new serial; a size of
    // 0 keeps the current one.
    tSetFontSize(22);
    CTextStyle style;
    style.red = 9, style.green = 8, style.blue = 7, style.alpha = 250;
    style.shadowRed = 1;
    style.effect = TEXT_EFFECT_OUTLINE;
    style.fontSize = 14;
    style.effectSet = style.colorSet = style.sizeSet = 1;  // an old style's serials are not kept
    const uint64_t before = textStyleSerial;
    EXPECT_EQ(tApplyStyle(style), before + 1);
    const CTextStyle now = tGetStyle();
    EXPECT_EQ(std::vector<int32_t>({now.red, now.green, now.blue, now.alpha, now.shadowRed, now.effect, now.fontSize}),
              std::vector<int32_t>({9, 8, 7, 250, 1, TEXT_EFFECT_OUTLINE, 14}));
    EXPECT_EQ(std::vector<uint64_t>({now.effectSet, now.colorSet, now.sizeSet}),
              std::vector<uint64_t>({before + 1, before + 1, before + 1}));
    style.fontSize = 0;
    tApplyStyle(style);
    EXPECT_EQ(tGetFontSize(), 14);
}

TEST_F(TextTest, InlineImagesMoveTheCursor)
{
    tSetPosition(10, 10);
    tDrawImage(0, 5, 5);
    EXPECT_EQ(countLog(LOG_ERROR, "[tDrawImage] Image Id=0!"), 1);
    EXPECT_EQ(tGetX(), 10);
    tDrawImageSquare(1, 12);
    EXPECT_EQ(tGetX(), 22);
    EXPECT_EQ(tGetParam(TEXT_PARAM_WIDESTX, 0), 22);
}

TEST_F(TextTest, ImagesDrawnByNameAreTheImagesOfThoseNames)
{
    // More names than the id cache of tDrawImageFile has slots, drawn twice (the second
    // pass is served from the cache): each draws its own colour.
    constexpr int32_t count = 100;
    const auto colourOf = [](int32_t i) {
        return CPixel{static_cast<uint8_t>(20 + i * 2), static_cast<uint8_t>(255 - i), 90};
    };
    std::vector<std::string> names;
    for (int32_t i = 0; i < count; i++) {
        names.push_back(":swatch-" + std::to_string(i));
        const int32_t id = gCreateNewImage(1, 1, names.back().c_str());
        ASSERT_GT(id, 0);
        const CPixel c = colourOf(i);
        gSetImagePixels(id, 1, 1, {c.r, c.g, c.b, 255});
    }
    for (int32_t pass = 0; pass < 2; pass++) {
        SCOPED_TRACE(pass);
        tSetPosition(10, 100 + pass * 20);
        for (int32_t i = 0; i < count; i++) tDrawImageFile(names[static_cast<size_t>(i)].c_str(), 4);
        EXPECT_EQ(tGetX(), 10 + count * 4);
        for (int32_t i = 0; i < count; i++)
            ASSERT_EQ(glFixturePixel(10 + i * 4 + 2, 100 + pass * 20 + 2), colourOf(i)) << i;
    }
}
