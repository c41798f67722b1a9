// tooltip_model.cpp: tooltip election ("last area under the mouse wins") and box placement.
#include "gui/model/tooltip_model.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {
CTooltipManager gTooltip;
}

/** The one tooltip manager. */
CTooltipManager& tooltipManager() { return gTooltip; }

/** Registers an area; a later area under the mouse replaces an earlier one. */
bool tooltipOfferArea(int32_t mx, int32_t my, int32_t x, int32_t y, int32_t w, int32_t h, const CRichText& text)
{
    // 64-bit edges: an area near the int32 limits must not wrap round.
    const int64_t right = static_cast<int64_t>(x) + w - 1;
    const int64_t bottom = static_cast<int64_t>(y) + h - 1;
    if (mx < x || my < y || mx > right || my > bottom) return false;
    gTooltip.active = true;
    gTooltip.anchorX = x;
    gTooltip.anchorY = static_cast<int32_t>(std::clamp<int64_t>(bottom, INT32_MIN, INT32_MAX));
    if (&gTooltip.text != &text) gTooltip.text = text;
    return true;
}

/** Drops the active tooltip when the mouse lies in the rectangle. */
void tooltipHoverCheckAt(int32_t mx, int32_t my, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    if (mx >= x1 && mx <= x2 && my >= y1 && my <= y2) gTooltip.active = false;
}

/** Drops the active tooltip. */
void tooltipReset() { gTooltip.active = false; }

/** Swaps the active tooltip's text out and drops it: no copy, and both texts keep their
 *  memory for the next frames. */
bool tooltipTakeActive(CRichText& out)
{
    if (!gTooltip.active) return false;
    gTooltip.active = false;
    std::swap(out, gTooltip.text);
    return true;
}

/** The rectangle printed since the origin. */
CTooltipRect tooltipRectFromOrigin(int32_t originX, int32_t originY, int32_t cursorX, int32_t cursorY, int32_t fontSize)
{
    CTooltipRect r;
    r.x = originX;
    r.y = originY;
    r.w = cursorX - originX;
    r.h = cursorY - originY + fontSize;
    return r;
}

/** Below the anchor; shifted left at the right edge, flipped above at the bottom, never off
 *  the top or left. An anchor far below the layout (an area reaching past its bottom) still
 *  gives a box inside it. Worked in 64 bits, so areas near the int32 limits cannot wrap. */
CTooltipRect tooltipPlaceBox(int32_t anchorX, int32_t anchorY, int32_t tw, int32_t th, int32_t layoutW, int32_t layoutH)
{
    const int64_t w = static_cast<int64_t>(tw) + TOOLTIP_BOX_PAD;
    const int64_t h = static_cast<int64_t>(th) + TOOLTIP_BOX_PAD;
    int64_t x = anchorX;
    int64_t y = static_cast<int64_t>(anchorY) + TOOLTIP_BOX_GAP;
    if (x + w > layoutW) x = layoutW - w;
    if (y + h > layoutH) y = std::min(y - TOOLTIP_BOX_FLIP - h, static_cast<int64_t>(layoutH) - h);
    x = std::max<int64_t>(x, 0);
    y = std::max<int64_t>(y, 0);
    auto narrow = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
    CTooltipRect r;
    r.x = narrow(x);
    r.y = narrow(y);
    r.w = narrow(w);
    r.h = narrow(h);
    return r;
}
