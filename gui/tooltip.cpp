// tooltip.cpp: tooltip areas read against the mouse, the tooltip box, and drawing of
// rich texts and rich-text blocks.
#include "gui/tooltip.h"

#include "engine/core/color.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/layout_record.h"
#include "engine/gfx/text.h"
#include "engine/gfx/window.h"
#include "gui/gui.h"
#include "gui/icon.h"
#include "gui/model/gui_services.h"
#include "gui/model/tooltip_model.h"

#include <utility>

bool tooltipShowBounds = false;

namespace {
/** Size of a house crest drawn inline in a rich text. */
constexpr int32_t RICHTEXT_HOUSE_CREST_SIZE = 16;
/** Measuring is done this far below the layout, out of sight. */
constexpr int32_t TOOLTIP_MEASURE_BELOW = 100;
constexpr int32_t BLOCK_MEASURE_BELOW = 1000;

/** A house crest at the cursor (houses 1..7), then the cursor moves right by the size. */
void drawHouseCrestInline(int32_t house, int32_t size)
{
    if (house < 1 || house > GUI_HOUSE_LAST) return;
    if (size == 0) size = RICHTEXT_HOUSE_CREST_SIZE;
    guiDrawHouseCrest(house, tGetX(), tGetY(), size);
    tSetCursor(tGetX() + size, tGetY());
}

/** Set while a block is measured off-screen: its tooltip areas are not offered. */
bool measuringBlock = false;

/** The plain texts of the calls below, made rich one at a time in this one buffer, which
 *  keeps its memory (each call has copied it before it returns, and none re-enters). */
CRichText plainTooltipBuffer;

/** A plain text as a rich text, in the shared buffer. */
const CRichText& plainTooltip(const char* text)
{
    richTextSet(plainTooltipBuffer, text);
    return plainTooltipBuffer;
}

/** The same with a string. */
const CRichText& plainTooltipString(const std::string& text)
{
    richTextSetString(plainTooltipBuffer, text);
    return plainTooltipBuffer;
}

/** The text cursor, margin and rendering switch, put back by restore(). */
struct CCursorKeep {
    int32_t x = tGetX();
    int32_t y = tGetY();
    int32_t marginX = textCursor.marginX;
    int32_t marginY = textCursor.marginY;
    uint8_t rendering = renderer.rendering;
    /** Puts everything back. */
    void restore() const
    {
        textCursor.marginX = marginX;
        textCursor.marginY = marginY;
        tSetCursor(x, y);
        if (rendering) gEnableRendering();
        else gDisableRendering();
    }
};
}  // namespace

// [SECTION] tooltips of GUI elements

/** Copies the tooltip into the element and registers the element's rectangle. */
void setTooltip(int32_t id, const CRichText& tooltip)
{
    CGUIElement* e = guiFindElement(id);
    if (!e) {
        logError("[GUI] setTooltip wrong id  (id %d, oid %d)\n", -1, id);
        return;
    }
    // Copied over the element's earlier tooltip (set aside when the element was placed):
    // its runs and texts keep their memory.
    if (e->tooltip.runs.empty() && &tooltip != &e->tooltip && &tooltip != &e->spareTooltip)
        std::swap(e->tooltip, e->spareTooltip);
    richTextCopy(e->tooltip, tooltip);
    tooltipRegisterAreaRich(e->x, e->y, e->w, e->h, e->tooltip);
}

/** setTooltip with a plain text. */
void setTooltipText(int32_t id, const char* text) { setTooltip(id, plainTooltip(text)); }

/** Same as setTooltipText. */
void guiSetTooltip(int32_t id, const char* text) { setTooltipText(id, text); }

/** setTooltip with a string. */
void guiSetTooltipString(int32_t id, const std::string& text) { setTooltip(id, plainTooltipString(text)); }

/** Same as setTooltip. */
void guiSetTooltipRich(int32_t id, const CRichText& tooltip) { setTooltip(id, tooltip); }

// [SECTION] tooltip areas

/** Offers the area against the mouse; the developer switch outlines it. */
void tooltipRegisterAreaRich(int32_t x, int32_t y, int32_t w, int32_t h, const CRichText& tooltip)
{
    if (measuringBlock) return;
    tooltipOfferArea(engineInput.mouseX, engineInput.mouseY, x, y, w, h, tooltip);
    if (tooltipShowBounds && tooltipManager().active) gRectColor(x, y, w, h, 200, 50, 50, 255);
}

/** Registers a rectangle with a plain text. */
void tooltipRegisterArea(int32_t x, int32_t y, int32_t w, int32_t h, const char* text)
{
    tooltipRegisterAreaRich(x, y, w, h, plainTooltip(text));
}

/** Registers a rectangle with a rich tooltip. */
void tooltipAreaRich(int32_t x, int32_t y, int32_t w, int32_t h, const CRichText& tooltip)
{
    tooltipRegisterAreaRich(x, y, w, h, tooltip);
}

/** Registers a rectangle with a plain text. */
void tooltipArea(int32_t x, int32_t y, int32_t w, int32_t h, const char* text)
{
    tooltipRegisterArea(x, y, w, h, text);
}

/** Registers a rectangle with a string. */
void tooltipAreaString(int32_t x, int32_t y, int32_t w, int32_t h, const std::string& text)
{
    tooltipRegisterAreaRich(x, y, w, h, plainTooltipString(text));
}

/** Remembers the text cursor. */
void tooltipMarkOrigin()
{
    tooltipManager().originX = tGetX();
    tooltipManager().originY = tGetY();
}

/** Registers the area printed since the origin. */
void tooltipAreaFromOriginRich(const CRichText& tooltip)
{
    const CTooltipManager& m = tooltipManager();
    const CTooltipRect r = tooltipRectFromOrigin(m.originX, m.originY, tGetX(), tGetY(), tGetFontSize());
    tooltipRegisterAreaRich(r.x, r.y, r.w, r.h, tooltip);
}

/** Registers the area printed since the origin with a plain text. */
void tooltipAreaFromOrigin(const char* text) { tooltipAreaFromOriginRich(plainTooltip(text)); }

/** Registers the area printed since the origin with a string. */
void tooltipAreaFromOriginString(const std::string& text) { tooltipAreaFromOriginRich(plainTooltipString(text)); }

/** Drops the active tooltip when the mouse lies in the rectangle. */
void tooltipHoverCheck(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    tooltipHoverCheckAt(engineInput.mouseX, engineInput.mouseY, x1, y1, x2, y2);
}

/** Measures the text, places the box beside its area and draws both. */
void tooltipDraw()
{
    CTooltipManager& m = tooltipManager();
    if (!m.active) return;
    if (layoutRecording())
        layoutRecordAdd(LAYOUT_LAYER, 0, 0, 0, 0, "tooltip", LAYOUT_LAYER_FREE | LAYOUT_LAYER_ON_TOP);
    // The text being drawn; it trades buffers with the manager each time, so a tooltip
    // shown frame after frame is never copied or allocated again.
    static CRichText text;
    const int32_t anchorX = m.anchorX;
    const int32_t anchorY = m.anchorY;
    tooltipTakeActive(text);

    const int32_t fontSize = tGetFontSize();
    const int32_t lineSpacing = textCursor.lineSpacing;
    tSetEffectPlain();
    tSetColorByName("tooltip-text");
    fontSizeSmall();
    tSetLineSpacing(3);

    // Measure with rendering off, below the layout, wrapping at the tooltip width.
    const CCursorKeep keep;
    gDisableRendering();
    const int32_t top = screenHeight + TOOLTIP_MEASURE_BELOW;
    tSetPosition(0, top);
    tBeginMeasure(0, TOOLTIP_WRAP_WIDTH);
    richTextDraw(text);
    tNewLine();
    tEndMeasure();
    const int32_t tw = tGetParam(TEXT_PARAM_WIDESTX, 0);
    const int32_t th = tGetY() - top;
    keep.restore();
    gEnableRendering();

    const CTooltipRect box = tooltipPlaceBox(anchorX, anchorY, tw, th, screenWidth, screenHeight);
    gFill(box.x, box.y, box.w, box.h, 0, 0, 0, 150);
    gFill(box.x + 5, box.y + 5, tw + 8, th + 8, 30, 30, 30, 225);
    gRectColor(box.x + 2, box.y + 2, tw + 14, th + 14, 40, 40, 40, 200);
    gRectColor(box.x + 3, box.y + 3, tw + 12, th + 12, 80, 80, 80, 200);
    gRectColor(box.x + 4, box.y + 4, tw + 10, th + 10, 40, 40, 40, 200);
    gSetColor(255, 255, 255);

    tSetColorByName("tooltip-text");
    tSetPosition(box.x + 9, box.y + 9);
    tBeginMeasure(box.x + 9, box.x + 9 + TOOLTIP_WRAP_WIDTH);
    richTextDraw(text);
    tEndMeasure();

    tSetLineSpacing(lineSpacing);
    tSetFontSize(fontSize);
    if (!keep.rendering) gDisableRendering();
}

/** Draws the active tooltip once. */
void tooltipDrawActive() { tooltipDraw(); }

// [SECTION] rich text drawing

/** Draws the runs in order at the text cursor. */
void richTextDraw(const CRichText& rt)
{
    for (const CRichTextRun& run : rt.runs) {
        switch (run.op) {
        case RICHTEXT_OP_TEXT: tPrintString(run.text); break;
        case RICHTEXT_OP_RGB: tSetColor(run.b, run.c, run.d); break;
        case RICHTEXT_OP_COLORID: tSetColorById(run.a); break;
        case RICHTEXT_OP_IMAGE: tDrawImageFile(run.text.c_str(), run.a); break;
        case RICHTEXT_OP_TINTEDIMAGE:
            gSetColor(run.b, run.c, run.d);
            tDrawImageFile(run.text.c_str(), run.a);
            gSetColor(255, 255, 255);
            break;
        case RICHTEXT_OP_ICON: iDrawIcon(run.a); break;
        case RICHTEXT_OP_OWNERCREST: iDrawOwnerCrest(run.a); break;
        case RICHTEXT_OP_HOUSECREST: drawHouseCrestInline(run.a, RICHTEXT_HOUSE_CREST_SIZE); break;
        default: break;
        }
    }
}

/** Draws the block's items, registering the tooltip areas of its parts. */
void richTextBlockDraw(const CRichTextBlock& block)
{
    for (const CRichTextBlockItem& item : block.items) {
        switch (item.op) {
        case RTBLOCK_OP_TEXT: tPrintString(item.text); break;
        case RTBLOCK_OP_COLORID: tSetColorById(item.value); break;
        case RTBLOCK_OP_COLORRESET: tSetColor(255, 255, 255); break;
        case RTBLOCK_OP_TOOLTIPBEGIN: tooltipMarkOrigin(); break;
        case RTBLOCK_OP_TOOLTIPRICH: tooltipAreaFromOriginRich(item.tooltip); break;
        case RTBLOCK_OP_TOOLTIPTEXT: tooltipAreaFromOriginString(item.text); break;
        case RTBLOCK_OP_ICON: iDrawIcon(item.value); break;
        case RTBLOCK_OP_OWNERCREST:
            if (item.size == 0) iDrawOwnerCrest(item.value);
            else iDrawOwnerCrestSized(item.value, item.size);
            break;
        case RTBLOCK_OP_HOUSECREST: drawHouseCrestInline(item.value, item.size); break;
        default: break;
        }
    }
}

/** Same as richTextBlockDraw. */
void richTextBlockRender(const CRichTextBlock& block) { richTextBlockDraw(block); }

/** Width of a one-line block; the cursor and rendering are put back. */
int32_t richTextBlockMeasure(const CRichTextBlock& block)
{
    const CCursorKeep keep;
    // Measuring registers no tooltip and leaves the origin of tooltipMarkOrigin alone;
    // nothing is copied, so measuring every frame allocates nothing.
    CTooltipManager& m = tooltipManager();
    const int32_t originX = m.originX;
    const int32_t originY = m.originY;
    const bool wasMeasuring = measuringBlock;
    measuringBlock = true;
    gDisableRendering();
    tSetCursor(0, screenHeight + BLOCK_MEASURE_BELOW);
    richTextBlockDraw(block);
    const int32_t width = tGetX();
    measuringBlock = wasMeasuring;
    m.originX = originX;
    m.originY = originY;
    keep.restore();
    return width;
}

/** Draws the block centred on the cursor x. */
void richTextBlockDrawCentered(const CRichTextBlock& block)
{
    const int32_t width = richTextBlockMeasure(block);
    tSetCursor(tGetX() - width / 2, tGetY());
    richTextBlockDraw(block);
}
