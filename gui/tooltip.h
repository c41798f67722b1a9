// tooltip.h: tooltips of GUI elements and screen areas, the one tooltip drawn at the end
// of the frame, and drawing rich texts and rich-text blocks at the text cursor.
//
// While a screen draws it registers hover rectangles, each with a text; the last one
// under the mouse wins (gui/model/tooltip_model.h), windows drawn later may cancel it
// (tooltipHoverCheck), and tooltipDrawActive draws it once at the end of the frame.
#pragma once
#include "gui/model/richtext.h"
#include "gui/model/richtext_block.h"

#include <cstdint>
#include <string>

/** Developer switch: outline every tooltip area in red while a tooltip is active. */
extern bool tooltipShowBounds;

// [SECTION] tooltips of GUI elements
/** Copies the tooltip into this frame's element with the id and registers its rectangle. */
void setTooltip(int32_t id, const CRichText& tooltip);
/** setTooltip with a plain text. */
void setTooltipText(int32_t id, const char* text);
/** Same as setTooltipText. */
void guiSetTooltip(int32_t id, const char* text);
/** setTooltip with a string. */
void guiSetTooltipString(int32_t id, const std::string& text);
/** Same as setTooltip. */
void guiSetTooltipRich(int32_t id, const CRichText& tooltip);

// [SECTION] tooltip areas
/** Registers a rectangle with a rich tooltip (the core of every area call). */
void tooltipRegisterAreaRich(int32_t x, int32_t y, int32_t w, int32_t h, const CRichText& tooltip);
/** Registers a rectangle with a plain text. */
void tooltipRegisterArea(int32_t x, int32_t y, int32_t w, int32_t h, const char* text);
/** Registers a rectangle with a rich tooltip. */
void tooltipAreaRich(int32_t x, int32_t y, int32_t w, int32_t h, const CRichText& tooltip);
/** Registers a rectangle with a plain text. */
void tooltipArea(int32_t x, int32_t y, int32_t w, int32_t h, const char* text);
/** Registers a rectangle with a string. */
void tooltipAreaString(int32_t x, int32_t y, int32_t w, int32_t h, const std::string& text);
/** Remembers the text cursor as the origin of the next area. */
void tooltipMarkOrigin();
/** Registers the area printed since the origin with a plain text. */
void tooltipAreaFromOrigin(const char* text);
/** Registers the area printed since the origin with a string. */
void tooltipAreaFromOriginString(const std::string& text);
/** Registers the area printed since the origin with a rich tooltip. */
void tooltipAreaFromOriginRich(const CRichText& tooltip);
/** Drops the active tooltip when the mouse lies in x1..x2, y1..y2 (windows drawn over it). */
void tooltipHoverCheck(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
/** Draws the active tooltip in its box and drops it. */
void tooltipDraw();
/** Draws the active tooltip, once, at the end of a frame. */
void tooltipDrawActive();

// [SECTION] rich text drawing
/** Draws the runs at the text cursor; the last colour stays in force. */
void richTextDraw(const CRichText& rt);
/** Draws the block at the text cursor, registering the tooltip areas of its parts. */
void richTextBlockDraw(const CRichTextBlock& block);
/** Same as richTextBlockDraw. */
void richTextBlockRender(const CRichTextBlock& block);
/** Width of a one-line block (drawn with rendering off below the screen; cursor restored). */
int32_t richTextBlockMeasure(const CRichTextBlock& block);
/** Draws the block centred on the text cursor x. */
void richTextBlockDrawCentered(const CRichTextBlock& block);
