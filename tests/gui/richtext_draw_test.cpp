// richtext_draw_test.cpp: rich texts and rich-text blocks drawn at the text cursor.
#include "gui/model/gui_services.h"
#include "gui/model/util.h"
#include "gui/tooltip.h"
#include "tests/support/gl/gui_driver.h"

#include <gtest/gtest.h>

namespace {
// At namespace scope because the crest callback captures nothing and can only reach a global. It
// outlives a single test, so SetUp sets it back to zero.
int32_t gCrestCalls = 0;

class RichTextDrawTest : public CGuiDriverTest {
protected:
    void SetUp() override
    {
        CGuiDriverTest::SetUp();
        colorBuiltinInstall();
        gCrestCalls = 0;
        CGuiServices s;
        s.drawHouseCrest = [](int32_t, int32_t, int32_t, int32_t) { ++gCrestCalls; };
        guiServicesSet(s);
    }
    void TearDown() override
    {
        guiServicesReset();
        // The block test ends with a tooltip still active in the shared manager, so it is dropped
        // here before another test runs.
        tooltipReset();
        CGuiDriverTest::TearDown();
    }
};
}  // namespace

TEST_F(RichTextDrawTest, RunsAdvanceTheCursorAndLeaveTheLastColour)
{
    CRichText rt;
    richTextAppend(rt, "ab");
    richTextAppendIcon(rt, 1);
    richTextAppendHouseCrest(rt, 3);
    richTextAppendHouseCrest(rt, 9);  // not a house: nothing, no move
    richTextSetColorId(rt, 5);
    driver().frame([&] {
        tSetFontSize(16);
        tSetPosition(10, 10);
        richTextDraw(rt);
        // The icon and the crest of house 3 add 16 each at font size 16; house 9 adds no width.
        EXPECT_EQ(tGetX(), 10 + tGetStringLen("ab") + 16 + 16);
        // Colour id 5 is appended after all the visible runs, so only the cursor's colour after
        // the draw can show that it was applied.
        EXPECT_EQ(textCursor.red, 255);
        EXPECT_EQ(textCursor.green, 29);
    });
    EXPECT_EQ(gCrestCalls, 1);
}

TEST_F(RichTextDrawTest, BlockMeasuresAndRegistersItsTooltips)
{
    CRichTextBlock block;
    richTextBlockAppendText(block, "Tax ");
    richTextBlockTooltipBegin(block);
    richTextBlockAppendInt(block, 12000);
    CRichText why;
    richTextSet(why, "Income of the turn");
    richTextBlockTooltipEnd(block, why);
    richTextBlockAppendIcon(block, 1);

    int32_t measured = 0;
    int32_t drawnWidth = 0;
    auto screen = [&] {
        tSetFontSize(16);
        tSetPosition(400, 300);
        measured = richTextBlockMeasure(block);
        EXPECT_EQ(tGetX(), 400);
        EXPECT_FALSE(tooltipManager().active) << "measuring registers nothing";
        richTextBlockDraw(block);
        // Drawing leaves the cursor at the block's right end, so its distance from the start at
        // 400 is the drawn width.
        drawnWidth = tGetX() - 400;
    };
    // Five pixels past "Tax " lies inside the number, the only part between the tooltip's begin
    // and end.
    driver().mouseMove(400 + tGetStringLen("Tax ") + 5, 305);
    driver().frame(screen);
    EXPECT_EQ(measured, drawnWidth);
    EXPECT_EQ(measured, tGetStringLen("Tax ") + tGetStringLen("12,000") + 16);
    ASSERT_TRUE(tooltipManager().active);
    EXPECT_EQ(richTextPlain(tooltipManager().text), "Income of the turn");

    driver().frame([&] {
        tooltipArea(0, 0, 2000, 2000, "Earlier area");  // under the mouse, registered before the measure
        tooltipMarkOrigin();
        tSetPosition(500, 400);
        richTextBlockDrawCentered(block);
        // The halving truncates: a width of 101 starts at 450 and ends at 551, not at 550.
        EXPECT_EQ(tGetX(), 500 - measured / 2 + measured);
    });
    // The centred block's own tooltip lies elsewhere; the earlier area survived its measure.
    ASSERT_TRUE(tooltipManager().active);
    EXPECT_EQ(richTextPlain(tooltipManager().text), "Earlier area");
}
