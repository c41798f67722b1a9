// window_geom.cpp: plain geometry of the in-game window frame (see window_geom.h).
#include "gui/model/window_geom.h"

#include <algorithm>

/** Corners to rectangle with derived sizes. */
IWindowRect iWindowGeomRect(int32_t x, int32_t y, int32_t right, int32_t bottom)
{
    IWindowRect r;
    r.x = x;
    r.y = y;
    r.right = right;
    r.bottom = bottom;
    r.w = right - x;
    r.h = bottom - y;
    return r;
}

/** Size codes first, then the alignment: 0 centred below the top bar, 1 left below the
 *  top bar, 2 centred on the layout, anything else the top-left corner. */
GuiRect iWindowGeomOpen(int32_t alignment, int32_t w, int32_t h, int32_t layoutW, int32_t layoutH)
{
    if (w == IWINDOW_SIZE_STANDARD) w = IWINDOW_STANDARD_W;
    else if (w == IWINDOW_SIZE_FULL || w == IWINDOW_SIZE_FULL_BAR) w = layoutW;
    if (h == IWINDOW_SIZE_STANDARD) h = IWINDOW_STANDARD_H;
    else if (h == IWINDOW_SIZE_FULL) h = layoutH - 64;
    else if (h == IWINDOW_SIZE_FULL_BAR) h = layoutH - 60;
    GuiRect r{0, 0, w, h};
    switch (alignment) {
    case 0:
        r.x = layoutW / 2 - w / 2;
        r.y = 60;
        break;
    case 1:
        r.x = 0;
        r.y = 60;
        break;
    case 2:
        r.x = layoutW / 2 - w / 2;
        r.y = layoutH / 2 - h / 2;
        break;
    default: break;
    }
    return r;
}

/** 13 pixels of frame at the sides, 80 above (title and tabs), 27 below. */
IWindowRect iWindowGeomBigContent(int32_t x, int32_t y, int32_t w, int32_t h)
{
    const int32_t x2 = x + w - 1, y2 = y + h - 1;
    return iWindowGeomRect(x + 13, y + 80, x2 - 13, y2 - 27);
}

/** Style 1 is inset by 8 at the sides and lifted by 9, with the text 4 lower. */
IWindowSmall iWindowGeomSmall(int32_t style, int32_t x, int32_t y, int32_t w, int32_t h)
{
    IWindowSmall s;
    int32_t textDown = 0;
    if (style == 1) {
        x += 8;
        y -= 9;
        w -= 16;
        textDown = 4;
    }
    s.frame = GuiRect{x, y, w, h};
    s.content = iWindowGeomRect(x + 6, y + 6, x + 6 + (w - 12), y + 6 + (h - 12));
    s.textX = x + 6;
    s.textY = y + 6 + textDown;
    return s;
}

/** Appends one slice. */
static void addSlice(std::vector<IWindowSlice>* out, int32_t x, int32_t y, int32_t w, int32_t h, int32_t col,
                     int32_t row)
{
    if (w <= 0 || h <= 0) return;
    IWindowSlice s;
    s.dst = GuiRect{x, y, w, h};
    s.col = col;
    s.row = row;
    out->push_back(s);
}

/** Left, centre and right column of each drawn row; the corner cells are narrowed when
 *  the frame is smaller than two of them, so the parts never overlap or turn negative. */
void iWindowGeomSlices(int32_t style, int32_t c, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                       std::vector<IWindowSlice>* out)
{
    if (!out) return;
    out->clear();
    if (c <= 0 || x2 <= x1 || y2 <= y1) return;
    const int32_t cw = std::min(c, (x2 - x1) / 2);
    const int32_t ch = std::min(c, (y2 - y1) / 2);
    const int32_t mw = x2 - 2 * cw - x1;
    const int32_t mh = y2 - 2 * ch - y1;
    // Middle row.
    addSlice(out, x1, y1 + ch, cw, mh, 0, 1);
    addSlice(out, x1 + cw, y1 + ch, mw, mh, 1, 1);
    addSlice(out, x2 - cw, y1 + ch, cw, mh, 2, 1);
    // Top row (the inset style has none) and bottom row.
    if (style != 1) {
        addSlice(out, x1, y1, cw, ch, 0, 0);
        addSlice(out, x1 + cw, y1, mw, ch, 1, 0);
        addSlice(out, x2 - cw, y1, cw, ch, 2, 0);
    }
    addSlice(out, x1, y2 - ch, cw, ch, 0, 2);
    addSlice(out, x1 + cw, y2 - ch, mw, ch, 1, 2);
    addSlice(out, x2 - cw, y2 - ch, cw, ch, 2, 2);
}

/** 48 left of the right edge, 24 below the top, plus the stored offset. */
void iWindowGeomCloseButton(int32_t x1, int32_t y1, int32_t x2, int32_t dx, int32_t dy, int32_t* outX, int32_t* outY)
{
    if (outX) *outX = x2 - 48 + dx;
    if (outY) *outY = y1 + 24 + dy;
}

/** Digits 1..9 then 0 for the first ten tabs. */
char iWindowGeomTabHotkey(int32_t counter)
{
    if (counter >= 0 && counter <= 8) return static_cast<char>('1' + counter);
    if (counter == 9) return '0';
    return 0;
}

/** The tab's own digit, while nobody types. */
bool iWindowGeomTabHotkeyHit(int32_t counter, int32_t key, bool textFocus)
{
    const char hotkey = iWindowGeomTabHotkey(counter);
    return hotkey != 0 && !textFocus && key == hotkey;
}

/** "," steps back, "." forward, while nobody types. */
int32_t iWindowGeomSubTabKeyDelta(int32_t key, bool textFocus)
{
    if (textFocus) return 0;
    if (key == ',') return -1;
    if (key == '.') return +1;
    return 0;
}

/** Steps and wraps; a maximum below 1 leaves the value at 1. */
int32_t iWindowGeomSubTabStep(int32_t current, int32_t maximum, int32_t delta)
{
    if (maximum < 1) return 1;
    int32_t v = current + delta;
    if (v < 1) v = maximum;
    if (v > maximum) v = 1;
    return v;
}
