// gui_geom_scroll.h: plain geometry and clamps of scrollers and progress bars.
//
// Pure functions shared by gui/scroller.cpp, gui/progress.cpp and the headless tests.
// Every function is safe for degenerate input: zero, tiny or negative views, tracks
// and bars, and percentages that are negative or not a number.
#pragma once
#include "gui/model/gui_geom.h"

#include <cstdint>

// [SECTION] Scroller

/** Key and wheel input that moves a scroller in one frame. */
struct GuiScrollInput {
    int32_t wheel = 0;  ///< positive: away from the user (scroll up)
    bool pageUp = false;
    bool pageDown = false;
    bool home = false;
    bool end = false;
};

/** Track, travel and thumb of a scroller drawn from y1 to y2 at x. */
struct GuiScrollerGeom {
    GuiRect track;          ///< the coloured track between the arrows
    int32_t travelTop = 0;  ///< T: top of the thumb's travel
    int32_t travelLen = 0;  ///< L: length of the travel (0 when there is none)
    int32_t thumbTop = 0;
    int32_t thumbH = 0;
    bool thumbShown = false;  ///< view < range: the thumb is drawn
    GuiRect up, down;         ///< the two arrow buttons
};

/** Computes the scroller's parts for offset cur in min..total with a view of `view`. */
GuiScrollerGeom guiGeomScroller(int32_t x, int32_t y1, int32_t y2, int32_t cur, int32_t min, int32_t total,
                                int32_t view);

/** Largest offset: total - view, but never below min. */
int32_t guiGeomScrollMax(int32_t min, int32_t total, int32_t view);

/** The offset clamped to min..guiGeomScrollMax. */
int32_t guiGeomScrollClamp(int32_t cur, int32_t min, int32_t total, int32_t view);

/** Offset while the thumb is dragged: ((mouse y - T - grab offset) / L) x range, clamped. */
int32_t guiGeomScrollDrag(int32_t mouseY, int32_t travelTop, int32_t travelLen, int32_t grabOffset, int32_t min,
                          int32_t total, int32_t view);

/** Applies wheel and keys (each enabled separately) by `step`: wheel up, Page Up -step;
 *  wheel down, Page Down +step; Home the minimum; End the total; then the clamp. */
int32_t guiGeomScrollApply(int32_t cur, int32_t min, int32_t total, int32_t view, int32_t step,
                           const GuiScrollInput& in, bool wheelOn, bool keysOn);

// [SECTION] Progress bar

/** The percentage a bar shows: not a number or negative 0; between 0 and 1 exclusive 1;
 *  above 100 100. */
float guiGeomProgressPercent(float percent);

/** Border, track and bar rectangles of a bar; the border width is limited to half the
 *  bar's smaller side and no rectangle has a negative size. */
struct GuiProgressGeom {
    GuiRect outer, inner, bar;
    int32_t border = 0;
};
/** The rectangles of a bar showing `percent` at (x, y, w, h) with a border width. */
GuiProgressGeom guiGeomProgress(float percent, int32_t x, int32_t y, int32_t w, int32_t h, int32_t border);

/** Number of segments of a segmented bar. */
constexpr int32_t GUI_PROGRESS_SEGMENTS = 9;
/** Segment i's rectangle (4 wide, 3 pixels after the previous one) and its inner part. */
void guiGeomProgressSegment(int32_t i, int32_t x, int32_t y, int32_t h, GuiRect* outer, GuiRect* inner);
