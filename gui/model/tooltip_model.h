// tooltip_model.h: the one tooltip of a frame: the election of the area under the mouse
// and the placement of its box, as plain functions (the drawing is gui/tooltip.cpp).
//
// Areas registered during a frame compete: the last one under the mouse wins; windows
// drawn later can cancel it; the frame's end draws it once and clears it.
#pragma once
#include "gui/model/richtext.h"

#include <cstdint>

/** The one tooltip manager's state. */
struct CTooltipManager {
    int32_t originX = 0;  // text cursor remembered by tooltipMarkOrigin
    int32_t originY = 0;
    bool active = false;  // a tooltip is waiting to be drawn
    int32_t anchorX = 0;  // left edge of the rectangle that set it
    int32_t anchorY = 0;  // bottom edge (y + h - 1) of that rectangle
    CRichText text;       // the tooltip's text (a copy; meaningful only while active)
};

/** A rectangle in layout pixels. */
struct CTooltipRect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t w = 0;
    int32_t h = 0;
};

/** Inner padding and gap of the tooltip box. */
constexpr int32_t TOOLTIP_BOX_PAD = 18;      // box size = text size + this
constexpr int32_t TOOLTIP_BOX_GAP = 3;       // gap below the rectangle
constexpr int32_t TOOLTIP_BOX_FLIP = 30;     // moved up by this much (plus its height) when flipped above
constexpr int32_t TOOLTIP_WRAP_WIDTH = 600;  // tooltip lines wrap at this width

/** The one tooltip manager. */
CTooltipManager& tooltipManager();
/** Registers an area for a mouse at (mx, my): when inside x..x+w-1, y..y+h-1 it becomes the active tooltip. */
bool tooltipOfferArea(int32_t mx, int32_t my, int32_t x, int32_t y, int32_t w, int32_t h, const CRichText& text);
/** Drops the active tooltip when (mx, my) lies in x1..x2, y1..y2 (corners included). */
void tooltipHoverCheckAt(int32_t mx, int32_t my, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
/** Drops the active tooltip. */
void tooltipReset();
/** Moves the active tooltip's text into out (by swapping: out's earlier text is left in the
 *  manager as spare memory) and drops it; false when none was active. */
bool tooltipTakeActive(CRichText& out);
/** The rectangle printed since the origin: w = cursor x - origin x, h = cursor y - origin y + font size. */
CTooltipRect tooltipRectFromOrigin(int32_t originX, int32_t originY, int32_t cursorX, int32_t cursorY,
                                   int32_t fontSize);
/** Places a box for a text of tw x th below the anchor, kept inside layoutW x layoutH on both axes. */
CTooltipRect tooltipPlaceBox(int32_t anchorX, int32_t anchorY, int32_t tw, int32_t th, int32_t layoutW,
                             int32_t layoutH);
