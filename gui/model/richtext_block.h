// richtext_block.h: CRichTextBlock, a line of text whose parts carry their own tooltips.
//
// Besides text, colours, icons and crests it holds items that mark a tooltip origin and
// close a tooltip area, so drawing the block (richTextBlockDraw, gui/tooltip.cpp)
// both prints the line and registers the tooltips of its parts. Plain data: built and
// inspected without a window.
#pragma once
#include "engine/core/log.h"
#include "gui/model/richtext.h"

#include <cstdint>
#include <string>
#include <vector>

// Item kinds.
constexpr uint8_t RTBLOCK_OP_TEXT = 0;
constexpr uint8_t RTBLOCK_OP_COLORID = 2;        // value = colour id
constexpr uint8_t RTBLOCK_OP_COLORRESET = 9;     // text colour 255, 255, 255
constexpr uint8_t RTBLOCK_OP_TOOLTIPBEGIN = 10;  // tooltipMarkOrigin
constexpr uint8_t RTBLOCK_OP_TOOLTIPRICH = 11;   // area from the origin with the item's rich text
constexpr uint8_t RTBLOCK_OP_TOOLTIPTEXT = 12;   // area from the origin with the item's text
constexpr uint8_t RTBLOCK_OP_ICON = 100;         // value = icon id
constexpr uint8_t RTBLOCK_OP_OWNERCREST = 101;   // value = owner, size (0 = 16 / font size)
constexpr uint8_t RTBLOCK_OP_HOUSECREST = 102;   // value = house, size (0 = 16)

/** One item of a rich-text block. */
struct CRichTextBlockItem {
    uint8_t op = RTBLOCK_OP_TEXT;
    int32_t value = 0;
    int32_t size = 0;
    std::string text;
    CRichText tooltip;
};

/** A block of items; a default-constructed one is empty. */
struct CRichTextBlock {
    std::vector<CRichTextBlockItem> items;
    bool continueText = false;
    bool numberColor = true;
    bool hasContent = false;
};

/** Removes all items; continue text off, number colouring on, has content off. */
void richTextBlockClear(CRichTextBlock& block);
/** Clear, then append the text. */
void richTextBlockSet(CRichTextBlock& block, const char* text);
/** Appends text, extending the last text item while continuation is on. */
void richTextBlockAppendText(CRichTextBlock& block, const char* text);
/** Same as richTextBlockAppendText. */
void richTextBlockAppendTextItem(CRichTextBlock& block, const char* text);
/** printf-style, then append; a null format appends nothing. */
void richTextBlockPrintf(CRichTextBlock& block, const char* format, ...) VK_PRINTF(2, 3);
/** Appends "\n". */
void richTextBlockNewLine(CRichTextBlock& block);
/** Colour id for what follows. */
void richTextBlockSetColorId(CRichTextBlock& block, int32_t colorId);
/** Text colour back to white. */
void richTextBlockColorReset(CRichTextBlock& block);
/** Colour id, the text, colour reset. */
void richTextBlockAppendColored(CRichTextBlock& block, int32_t colorId, const char* text);
/** Appends one item of any kind (ends text continuation). */
void richTextBlockPushItem(CRichTextBlock& block, uint8_t op, int32_t value, int32_t size);
/** formatThousands, in colour 3 when number colouring is on. */
void richTextBlockAppendInt(CRichTextBlock& block, int32_t value);
/** "+" above 0, then formatThousands. */
void richTextBlockAppendIntSigned(CRichTextBlock& block, int32_t value);
/** "%.2f". */
void richTextBlockAppendFloat(CRichTextBlock& block, float value);
/** Same as richTextBlockAppendFloat. */
void richTextBlockAppendFloatValue(CRichTextBlock& block, float value);
/** "%.2f%%". */
void richTextBlockAppendPercentFloat(CRichTextBlock& block, float value);
/** "%+d%%". */
void richTextBlockAppendPercentSigned(CRichTextBlock& block, int32_t value);
/** "%+.2f%%". */
void richTextBlockAppendPercentFloatSigned(CRichTextBlock& block, float value);
/** An interface icon. */
void richTextBlockAppendIcon(CRichTextBlock& block, int32_t iconId);
/** An owner crest at the size (0: the default size). */
void richTextBlockAppendOwnerCrest(CRichTextBlock& block, int32_t owner, int32_t size);
/** A house crest at the size (0 = 16). */
void richTextBlockAppendHouseCrest(CRichTextBlock& block, int32_t house, int32_t size);
/** Marks where the next tooltip area begins. */
void richTextBlockTooltipBegin(CRichTextBlock& block);
/** Closes a tooltip area with a plain text. */
void richTextBlockTooltipEndText(CRichTextBlock& block, const char* text);
/** Closes a tooltip area with a rich text (copied). */
void richTextBlockTooltipEnd(CRichTextBlock& block, const CRichText& tooltip);
/** Numbers of the block are no longer wrapped in colour 3. */
void richTextNumberColorOff(CRichTextBlock& block);
/** Numbers of the block are wrapped in colour 3 again. */
void richTextNumberColorOn(CRichTextBlock& block);
