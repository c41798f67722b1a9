// gui_geom_scroll.cpp: scroller and progress-bar geometry (see gui_geom_scroll.h).
#include "gui/model/gui_geom_scroll.h"

#include <algorithm>
#include <cmath>

// [SECTION] Scroller

/** Track between the arrows, thumb proportional to view / range when the content is
 *  longer than the view, otherwise the whole travel (and not shown). */
GuiScrollerGeom guiGeomScroller(int32_t x, int32_t y1, int32_t y2, int32_t cur, int32_t min, int32_t total,
                                int32_t view)
{
    GuiScrollerGeom g;
    g.track = GuiRect{x + 4, y1 + 26, 14, std::max(0, y2 - y1 - 52)};
    g.travelTop = y1 + 23;
    g.travelLen = std::max(0, y2 - y1 - 45);
    g.up = GuiRect{x, y1, 22, 22};
    g.down = GuiRect{x, y2 - 22, 22, 22};
    const int64_t range = static_cast<int64_t>(total) - min;
    g.thumbTop = g.travelTop;
    g.thumbH = g.travelLen;
    if (view > 0 && range > 0 && view <= range && g.travelLen > 0) {
        const double L = g.travelLen;
        const double h = L / (static_cast<double>(range) / view);
        const double top = g.travelTop + (h / view) * (static_cast<double>(cur) - min);
        g.thumbH = std::max(1, static_cast<int32_t>(h));
        // Keep the thumb on the track whatever offset the caller passes.
        const double lo = g.travelTop, hi = g.travelTop + g.travelLen - g.thumbH;
        g.thumbTop = static_cast<int32_t>(std::clamp(top, lo, std::max(lo, hi)));
    }
    g.thumbShown = view > 0 && view < range && g.travelLen > 0;
    return g;
}

/** total - view, not below min. */
int32_t guiGeomScrollMax(int32_t min, int32_t total, int32_t view)
{
    const int64_t hi = static_cast<int64_t>(total) - view;
    return hi < min ? min : static_cast<int32_t>(std::min<int64_t>(hi, INT32_MAX));
}

/** Clamp into min..max. */
int32_t guiGeomScrollClamp(int32_t cur, int32_t min, int32_t total, int32_t view)
{
    return std::clamp(cur, min, guiGeomScrollMax(min, total, view));
}

/** Maps the mouse on the travel to an offset; no travel leaves the minimum. */
int32_t guiGeomScrollDrag(int32_t mouseY, int32_t travelTop, int32_t travelLen, int32_t grabOffset, int32_t min,
                          int32_t total, int32_t view)
{
    if (travelLen <= 0) return min;
    const double range = static_cast<double>(total) - min;
    const double v = (static_cast<double>(mouseY) - travelTop - grabOffset) / travelLen * range;
    const double lo = min, hi = guiGeomScrollMax(min, total, view);
    return static_cast<int32_t>(std::clamp(v + min, lo, hi));
}

/** Wheel and paging keys, then the clamp. Sums are done wide so no input overflows. */
int32_t guiGeomScrollApply(int32_t cur, int32_t min, int32_t total, int32_t view, int32_t step,
                           const GuiScrollInput& in, bool wheelOn, bool keysOn)
{
    int64_t v = std::max(cur, min);
    if (wheelOn) {
        if (in.wheel > 0) v -= step;
        if (in.wheel < 0) v += step;
    }
    if (keysOn) {
        if (in.pageUp) v -= step;
        if (in.pageDown) v += step;
        if (in.home) v = min;
        if (in.end) v = total;
    }
    const int64_t hi = guiGeomScrollMax(min, total, view);
    if (v > hi) v = hi;
    if (v < min) v = min;
    return static_cast<int32_t>(v);
}

// [SECTION] Progress bar

/** NaN and negatives show nothing, tiny positives one percent, overflow a full bar. */
float guiGeomProgressPercent(float percent)
{
    if (!(percent > 0.0f)) return 0.0f;
    if (percent < 1.0f) return 1.0f;
    if (percent > 100.0f) return 100.0f;
    return percent;
}

/** Border fill, inner track, bar from the inner left. */
GuiProgressGeom guiGeomProgress(float percent, int32_t x, int32_t y, int32_t w, int32_t h, int32_t border)
{
    GuiProgressGeom g;
    w = std::max(0, w);
    h = std::max(0, h);
    const int32_t b = std::clamp(border, 0, std::min(w, h) / 2);
    g.border = b;
    g.outer = GuiRect{x, y, w, h};
    g.inner = GuiRect{x + b, y + b, w - 2 * b, h - 2 * b};
    const float p = guiGeomProgressPercent(percent);
    const int32_t bw = static_cast<int32_t>(static_cast<double>(g.inner.w) * p / 100.0);
    g.bar = GuiRect{g.inner.x, g.inner.y, std::clamp(bw, 0, g.inner.w), g.inner.h};
    return g;
}

/** Segments 3 pixels apart, 4 wide, with a 2-wide inner part. */
void guiGeomProgressSegment(int32_t i, int32_t x, int32_t y, int32_t h, GuiRect* outer, GuiRect* inner)
{
    const int32_t sx = x + 3 * i;
    if (outer) *outer = GuiRect{sx, y, 4, std::max(0, h)};
    if (inner) *inner = GuiRect{sx + 1, y + 1, 2, std::max(0, h - 2)};
}
