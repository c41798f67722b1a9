// richtext_block.cpp: building CRichTextBlock items (text, colours, numbers, tooltip marks).
#include "gui/model/richtext_block.h"

#include "gui/model/format.h"

#include <cstdarg>
#include <cstdio>

static_assert(RTBLOCK_OP_TEXT == RICHTEXT_OP_TEXT, "text items share the rich-text append");

namespace {

/** Pushes a non-text item; it ends text continuation. Returns the new item. */
CRichTextBlockItem& pushItem(CRichTextBlock& block, uint8_t op, int32_t value, int32_t size)
{
    CRichTextBlockItem item;
    item.op = op;
    item.value = value;
    item.size = size;
    block.items.push_back(std::move(item));
    block.continueText = false;
    block.hasContent = true;
    return block.items.back();
}

/** Appends text of a known length. */
void appendText(CRichTextBlock& block, const char* text, size_t len)
{
    richTextAppendBytes(block, block.items, text, len);
}

/** A number's text, wrapped in colour 3 while number colouring is on. */
void appendNumber(CRichTextBlock& block, const std::string& text)
{
    if (block.numberColor) pushItem(block, RTBLOCK_OP_COLORID, COLID_GREY, 0);
    appendText(block, text.data(), text.size());
    if (block.numberColor) pushItem(block, RTBLOCK_OP_COLORRESET, 0, 0);
}

}  // namespace

/** Removes all items and resets the flags. */
void richTextBlockClear(CRichTextBlock& block)
{
    block.items.clear();
    block.continueText = false;
    block.numberColor = true;
    block.hasContent = false;
}

/** Clear, then append the text. */
void richTextBlockSet(CRichTextBlock& block, const char* text)
{
    richTextBlockClear(block);
    richTextBlockAppendText(block, text);
}

/** Appends text; a null text counts as empty. */
void richTextBlockAppendText(CRichTextBlock& block, const char* text)
{
    if (!text) text = "";
    appendText(block, text, std::char_traits<char>::length(text));
}

/** Same as richTextBlockAppendText. */
void richTextBlockAppendTextItem(CRichTextBlock& block, const char* text) { richTextBlockAppendText(block, text); }

/** printf-style, then append; a short text is formatted on the stack (no temporary string). */
void richTextBlockPrintf(CRichTextBlock& block, const char* format, ...)
{
    if (!format) return;
    char small[512];
    std::string spill;
    va_list args;
    va_start(args, format);
    const std::string_view text = textFormatInto(small, sizeof small, spill, format, args);
    va_end(args);
    appendText(block, text.data(), text.size());
}

/** Appends "\n". */
void richTextBlockNewLine(CRichTextBlock& block) { richTextBlockAppendText(block, "\n"); }

/** Colour id for what follows. */
void richTextBlockSetColorId(CRichTextBlock& block, int32_t colorId)
{
    pushItem(block, RTBLOCK_OP_COLORID, colorId, 0);
}

/** Text colour back to white. */
void richTextBlockColorReset(CRichTextBlock& block) { pushItem(block, RTBLOCK_OP_COLORRESET, 0, 0); }

/** Colour id, the text, colour reset. */
void richTextBlockAppendColored(CRichTextBlock& block, int32_t colorId, const char* text)
{
    richTextBlockSetColorId(block, colorId);
    richTextBlockAppendText(block, text);
    richTextBlockColorReset(block);
}

/** Appends one item of any kind. */
void richTextBlockPushItem(CRichTextBlock& block, uint8_t op, int32_t value, int32_t size)
{
    pushItem(block, op, value, size);
}

/** formatThousands. */
void richTextBlockAppendInt(CRichTextBlock& block, int32_t value) { appendNumber(block, formatThousands(value)); }

/** "+" above 0 (a zero has no sign), then formatThousands. */
void richTextBlockAppendIntSigned(CRichTextBlock& block, int32_t value)
{
    appendNumber(block, (value > 0 ? "+" : "") + formatThousands(value));
}

/** "%.2f". */
void richTextBlockAppendFloat(CRichTextBlock& block, float value) { appendNumber(block, formatFloat2(value)); }

/** Same as richTextBlockAppendFloat. */
void richTextBlockAppendFloatValue(CRichTextBlock& block, float value) { richTextBlockAppendFloat(block, value); }

/** "%.2f%%". */
void richTextBlockAppendPercentFloat(CRichTextBlock& block, float value)
{
    appendNumber(block, textFormat("%.2f%%", static_cast<double>(value)));
}

/** "%+d%%". */
void richTextBlockAppendPercentSigned(CRichTextBlock& block, int32_t value)
{
    appendNumber(block, textFormat("%+d%%", value));
}

/** "%+.2f%%". */
void richTextBlockAppendPercentFloatSigned(CRichTextBlock& block, float value)
{
    appendNumber(block, textFormat("%+.2f%%", static_cast<double>(value)));
}

/** An interface icon. */
void richTextBlockAppendIcon(CRichTextBlock& block, int32_t iconId) { pushItem(block, RTBLOCK_OP_ICON, iconId, 0); }

/** An owner crest. */
void richTextBlockAppendOwnerCrest(CRichTextBlock& block, int32_t owner, int32_t size)
{
    pushItem(block, RTBLOCK_OP_OWNERCREST, owner, size);
}

/** A house crest. */
void richTextBlockAppendHouseCrest(CRichTextBlock& block, int32_t house, int32_t size)
{
    pushItem(block, RTBLOCK_OP_HOUSECREST, house, size);
}

/** Marks where the next tooltip area begins. */
void richTextBlockTooltipBegin(CRichTextBlock& block) { pushItem(block, RTBLOCK_OP_TOOLTIPBEGIN, 0, 0); }

/** Closes a tooltip area with a plain text. */
void richTextBlockTooltipEndText(CRichTextBlock& block, const char* text)
{
    pushItem(block, RTBLOCK_OP_TOOLTIPTEXT, 0, 0).text = text ? text : "";
}

/** Closes a tooltip area with a rich text. */
void richTextBlockTooltipEnd(CRichTextBlock& block, const CRichText& tooltip)
{
    CRichText copy = tooltip;  // tooltip may live inside this block's vector
    pushItem(block, RTBLOCK_OP_TOOLTIPRICH, 0, 0).tooltip = std::move(copy);
}

/** Numbers of the block are no longer coloured. */
void richTextNumberColorOff(CRichTextBlock& block) { block.numberColor = false; }

/** Numbers of the block are coloured again. */
void richTextNumberColorOn(CRichTextBlock& block) { block.numberColor = true; }
