// layout_record.cpp: the record of where a frame drew (see layout_record.h).
#include "engine/gfx/layout_record.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/gfx/draw.h"
#include "engine/gfx/font.h"
#include "engine/gfx/text.h"

CLayoutRecord* layoutRecord = nullptr;

namespace {

/** Adds an item to the installed record; returns its index. */
int32_t recordItem(int32_t kind, int32_t x, int32_t y, int32_t w, int32_t h, const char* text, int32_t id, int32_t type)
{
    layoutRecord->kitPicture = -1;
    CLayoutItem item;
    item.kind = kind;
    item.x = x;
    item.y = y;
    item.w = w;
    item.h = h;
    item.id = id;
    item.type = type;
    if (kind == LAYOUT_TEXT || kind == LAYOUT_PICTURE) item.labelOf = layoutRecord->labelOf;
    item.free = layoutRecord->freeDepth > 0;
    item.styleScope = kind == LAYOUT_WINDOW;
    item.styleSerial = textStyleSerial;
    if (text != nullptr) item.text = text;
    layoutRecord->items.push_back(std::move(item));
    return static_cast<int32_t>(layoutRecord->items.size()) - 1;
}

}  // namespace

/** See layout_record.h. */
int32_t layoutRecordAdd(int32_t kind, int32_t x, int32_t y, int32_t w, int32_t h, const char* text, int32_t id,
                        int32_t type)
{
    if (layoutRecord == nullptr) return -1;
    // A picture that the kit recorded as it drew it (an icon) and the screen then names is
    // one picture: the name replaces the kit's. Any other picture at the same place is a
    // second one, stacked on the first.
    const int32_t kit = layoutRecord->kitPicture;
    if (kind == LAYOUT_PICTURE && kit >= 0 && kit == static_cast<int32_t>(layoutRecord->items.size()) - 1) {
        CLayoutItem& last = layoutRecord->items.back();
        if (last.x == x && last.y == y && last.w == w && last.h == h) {
            if (text != nullptr) last.text = text;
            if (id != 0) last.id = id;
            layoutRecord->kitPicture = -1;
            return kit;
        }
    }
    return recordItem(kind, x, y, w, h, text, id, type);
}

/** See layout_record.h. */
int32_t layoutRecordStyleScope(int32_t kind, int32_t x, int32_t y, int32_t w, int32_t h, const char* text)
{
    const int32_t at = layoutRecordAdd(kind, x, y, w, h, text);
    if (at >= 0) layoutRecord->items[static_cast<size_t>(at)].styleScope = true;
    return at;
}

/** See layout_record.h. */
void layoutRecordStyleBegun(uint64_t serial)
{
    if (layoutRecord == nullptr) return;
    for (size_t k = layoutRecord->items.size(); k-- > 0;) {
        CLayoutItem& item = layoutRecord->items[k];
        if (!item.styleScope) continue;
        item.beginSerial = serial;
        return;
    }
}

/** See layout_record.h. */
void layoutRecordFree(bool on)
{
    if (layoutRecord == nullptr) return;
    layoutRecord->freeDepth = std::max(0, layoutRecord->freeDepth + (on ? 1 : -1));
}

namespace {

/** The rows the letters of a text cover: from the highest row with ink of any of its
 *  glyph images to one below the lowest, the images drawn from glyphTop down; false when
 *  no letter has ink. */
bool inkRowsOf(const char* ink, int32_t glyphTop, int32_t* top, int32_t* bottom)
{
    bool any = false;
    for (const char* p = ink; *p != '\0'; p++) {
        const CEngineFontCache::CGlyph* g = fontCache.glyphOf(static_cast<uint8_t>(*p));
        if (g == nullptr || g->status != FONT_GLYPH_READY || g->width <= 0) continue;
        // The glyph's own copy runs bottom-up (row 0 is the image's lowest row).
        const size_t rowBytes = static_cast<size_t>(g->width) * 4;
        const auto inked = [&](int32_t r) {
            const uint8_t* row = g->pixels.data() + static_cast<size_t>(r) * rowBytes;
            for (size_t a = 3; a < rowBytes; a += 4)
                if (row[a] != 0) return true;
            return false;
        };
        int32_t low = 0, high = g->height - 1;
        while (low < g->height && !inked(low)) low++;
        if (low == g->height) continue;
        while (!inked(high)) high--;
        const int32_t t = glyphTop + g->height - 1 - high, b = glyphTop + g->height - low;
        *top = any ? std::min(*top, t) : t;
        *bottom = any ? std::max(*bottom, b) : b;
        any = true;
    }
    return any;
}

/** Clips a box to the scissor rectangle while clipping is on; false when nothing is left. */
bool clipToScissor(int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2)
{
    if (renderer.modes[GFX_MODE_SCISSOR] != 1) return x2 > x1 && y2 > y1;
    x1 = std::max(x1, renderer.clipX);
    y1 = std::max(y1, renderer.clipY);
    x2 = std::min(x2, renderer.clipX + renderer.clipW);
    y2 = std::min(y2, renderer.clipY + renderer.clipH);
    return x2 > x1 && y2 > y1;
}

bool containerKind(int32_t kind) { return kind == LAYOUT_PANEL || kind == LAYOUT_AREA || kind == LAYOUT_FRAME; }

}  // namespace

/** See layout_record.h. */
void layoutRecordText(const char* run, int32_t x, int32_t y, int32_t glyphTop)
{
    if (layoutRecord == nullptr || !renderer.rendering || run == nullptr) return;
    layoutRecord->printedY = y;
    const size_t n = std::strlen(run);
    size_t first = 0, last = n;
    while (first < n && run[first] == ' ') first++;
    while (last > first && run[last - 1] == ' ') last--;
    if (first == last) return;
    const std::string lead(run, first), ink(run + first, last - first);
    int32_t x1 = x + (first > 0 ? fontCache.getStringLen(lead.c_str()) : 0);
    int32_t x2 = x1 + fontCache.getStringLen(ink.c_str());
    int32_t y1 = y, y2 = y + fontCache.fonts[fontCache.current].size;
    if (!clipToScissor(x1, y1, x2, y2)) return;
    const int32_t at = layoutRecordAdd(LAYOUT_TEXT, x1, y1, x2 - x1, y2 - y1, ink.c_str());
    CLayoutItem& item = layoutRecord->items[static_cast<size_t>(at)];
    const CTextCursor& c = textCursor;
    item.effect = c.effect;
    item.red = c.red;
    item.green = c.green;
    item.blue = c.blue;
    item.alpha = c.alpha;
    item.shadowRed = c.shadowRed;
    item.shadowGreen = c.shadowGreen;
    item.shadowBlue = c.shadowBlue;
    item.size = fontCache.fonts[fontCache.current].size;
    // Where its letters reach, their effect's copies included (the outline one unit up and
    // down, the shadows one down); a text without ink keeps its box.
    int32_t inkTop = y1, inkBottom = y2;
    if (inkRowsOf(ink.c_str(), glyphTop, &inkTop, &inkBottom)) {
        if (c.effect == TEXT_EFFECT_OUTLINE) inkTop -= c.effectDistance;
        if (c.effect >= TEXT_EFFECT_OUTLINE && c.effect <= TEXT_EFFECT_BLOCKSHADOW) inkBottom += c.effectDistance;
    }
    item.inkTop = inkTop;
    item.inkBottom = inkBottom;
    item.effectSet = c.effectSet;
    item.colorSet = c.colorSet;
    item.sizeSet = c.sizeSet;
    item.effectPlain = c.effect == TEXT_EFFECT_NONE && c.effectPlain;
    if (layoutRecord->wrapPending) {
        item.wrapped = true;
        item.wrappedRow = layoutRecord->wrapRow;
        layoutRecord->wrapPending = layoutRecord->wrapRow = false;
    }
}

/** See layout_record.h. */
void layoutRecordPicture(int32_t x, int32_t y, int32_t w, int32_t h, const char* what)
{
    if (layoutRecord == nullptr || !renderer.rendering) return;
    int32_t x1 = x, y1 = y, x2 = x + w, y2 = y + h;
    if (!clipToScissor(x1, y1, x2, y2)) return;
    layoutRecord->kitPicture = recordItem(LAYOUT_PICTURE, x1, y1, x2 - x1, y2 - y1, what, 0, 0);
}

/** See layout_record.h. */
void layoutRecordFrame(int32_t x, int32_t y, int32_t w, int32_t h)
{
    if (layoutRecord == nullptr || !renderer.rendering || w <= 0 || h <= 0) return;
    int32_t x1 = x, y1 = y, x2 = x + w, y2 = y + h;
    if (!clipToScissor(x1, y1, x2, y2)) return;
    if (!layoutRecord->items.empty()) {
        const CLayoutItem& last = layoutRecord->items.back();
        if ((containerKind(last.kind) || last.kind == LAYOUT_WINDOW) && last.x == x && last.y == y && last.w == w &&
            last.h == h)
            return;
    }
    layoutRecordAdd(LAYOUT_FRAME, x, y, w, h, "frame");
}

/** See layout_record.h. */
void layoutRecordCursorMove(int32_t fromX, int32_t fromY, int32_t x, int32_t y)
{
    if (layoutRecord == nullptr) return;
    if (layoutRecord->breakMove) {  // the break's own move to the block's left edge
        layoutRecord->breakMove = false;
        return;
    }
    // A unit up or down stays on the line (an icon raised to its letters and put back). A
    // move along a line on which nothing was printed yet sets where the line starts (an
    // indented paragraph), not a column.
    if (std::abs(y - fromY) > 1) layoutRecord->rowY = INT32_MIN;
    else if (x != fromX && layoutRecord->printedY != INT32_MIN && std::abs(layoutRecord->printedY - fromY) <= 1)
        layoutRecord->rowY = y;
}

/** See layout_record.h. */
void layoutRecordLineBreak(int32_t y)
{
    if (layoutRecord == nullptr) return;
    layoutRecord->wrapPending = true;
    layoutRecord->wrapRow = layoutRecord->rowY != INT32_MIN && std::abs(layoutRecord->rowY - y) <= 1;
    layoutRecord->rowY = INT32_MIN;
    layoutRecord->breakMove = true;
}
