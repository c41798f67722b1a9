// richtext_block_test.cpp: rich-text block items, number wrapping and tooltip marks.
#include "gui/model/richtext_block.h"

#include <gtest/gtest.h>

namespace {
/** The items as a compact text. */
std::string describe(const CRichTextBlock& b)
{
    std::string out;
    // An item that isn't text shows only its op and value. A text or tooltip it carries is left
    // out, so tests check those on the item itself.
    for (const CRichTextBlockItem& it : b.items) {
        if (it.op == RTBLOCK_OP_TEXT) out += "'" + it.text + "'";
        else out += "<" + std::to_string(it.op) + ":" + std::to_string(it.value) + ">";
    }
    return out;
}
}  // namespace

TEST(RichTextBlock, NumbersAreWrappedWhileColouringIsOn)
{
    // With colouring on, a number gets an item before and after it; with it off, only the text is
    // added. Zero differs by function: the signed integer gives "0", the signed percentage "+0%".
    const struct {
        bool numberColor;
        void (*append)(CRichTextBlock&);
        const char* expected;
    } cases[] = {
        {true, [](CRichTextBlock& b) { richTextBlockAppendIntSigned(b, 0); }, "<2:3>'0'<9:0>"},
        {true, [](CRichTextBlock& b) { richTextBlockAppendIntSigned(b, 1500); }, "<2:3>'+1,500'<9:0>"},
        {false, [](CRichTextBlock& b) { richTextBlockAppendIntSigned(b, -2); }, "'-2'"},
        {false, [](CRichTextBlock& b) { richTextBlockAppendPercentSigned(b, 0); }, "'+0%'"},
        {false, [](CRichTextBlock& b) { richTextBlockAppendPercentFloat(b, 12.5f); }, "'12.50%'"},
        {false, [](CRichTextBlock& b) { richTextBlockAppendFloatValue(b, 3.0f); }, "'3.00'"},
    };
    for (const auto& c : cases) {
        CRichTextBlock b;
        // Has to come before the append, because the wrapping items are added together with the
        // number.
        if (!c.numberColor) richTextNumberColorOff(b);
        c.append(b);
        EXPECT_EQ(describe(b), c.expected);
    }
}

TEST(RichTextBlock, TooltipItemsCarryTheirTextsAndEndContinuation)
{
    CRichTextBlock b;
    richTextBlockAppendText(b, "Tax ");
    richTextBlockTooltipBegin(b);
    richTextBlockAppendText(b, "5");
    CRichText tip;
    richTextSet(tip, "why");
    richTextBlockTooltipEnd(b, tip);
    richTextBlockAppendText(b, " and ");
    richTextBlockAppendText(b, "more");
    richTextBlockTooltipEndText(b, "plain");
    // " and " and "more" join into one item, while the tooltip marks keep "5" separate. That puts
    // the first end mark at index 3 and the second at 5, the indices used below.
    EXPECT_EQ(describe(b), "'Tax '<10:0>'5'<11:0>' and more'<12:0>");
    EXPECT_EQ(richTextPlain(b.items[3].tooltip), "why");
    EXPECT_EQ(b.items[5].text, "plain");

    richTextBlockClear(b);
    EXPECT_TRUE(b.items.empty());
    EXPECT_FALSE(b.hasContent);
    // A null format adds no item and leaves hasContent false.
    richTextBlockPrintf(b, nullptr);
    EXPECT_FALSE(b.hasContent);
    const std::string longText(3000, 'w');
    richTextBlockPrintf(b, "%d:", 7);
    richTextBlockPrintf(b, "%s%%", longText.c_str());
    // Both calls extend one item of 2 + 3000 + 1 = 3003 characters, so a long result must not be
    // cut.
    ASSERT_EQ(b.items.size(), 1u);
    EXPECT_EQ(b.items[0].text, "7:" + longText + "%");
    richTextBlockClear(b);
    // A crest without any text already counts as content.
    richTextBlockAppendHouseCrest(b, 3, 0);
    EXPECT_TRUE(b.hasContent);
}
