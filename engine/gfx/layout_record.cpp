// layout_record.cpp: the record of where a frame drew (see layout_record.h).
#include "engine/gfx/layout_record.h"

#include <algorithm>
#include <cstring>

#include "engine/gfx/draw.h"
#include "engine/gfx/font.h"

CLayoutRecord* layoutRecord = nullptr;

/** See layout_record.h. */
int32_t layoutRecordAdd(int32_t kind, int32_t x, int32_t y, int32_t w, int32_t h, const char* text, int32_t id,
                        int32_t type)
{
    if (layoutRecord == nullptr) return -1;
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
    if (text != nullptr) item.text = text;
    layoutRecord->items.push_back(std::move(item));
    return static_cast<int32_t>(layoutRecord->items.size()) - 1;
}

/** See layout_record.h. */
void layoutRecordFree(bool on)
{
    if (layoutRecord == nullptr) return;
    layoutRecord->freeDepth = std::max(0, layoutRecord->freeDepth + (on ? 1 : -1));
}

/** See layout_record.h. */
void layoutRecordText(const char* run, int32_t x, int32_t y)
{
    if (layoutRecord == nullptr || !renderer.rendering || run == nullptr) return;
    const size_t n = std::strlen(run);
    size_t first = 0, last = n;
    while (first < n && run[first] == ' ') first++;
    while (last > first && run[last - 1] == ' ') last--;
    if (first == last) return;
    const std::string lead(run, first), ink(run + first, last - first);
    int32_t x1 = x + (first > 0 ? fontCache.getStringLen(lead.c_str()) : 0);
    int32_t x2 = x1 + fontCache.getStringLen(ink.c_str());
    int32_t y1 = y, y2 = y + fontCache.fonts[fontCache.current].size;
    if (renderer.modes[GFX_MODE_SCISSOR] == 1) {
        x1 = std::max(x1, renderer.clipX);
        y1 = std::max(y1, renderer.clipY);
        x2 = std::min(x2, renderer.clipX + renderer.clipW);
        y2 = std::min(y2, renderer.clipY + renderer.clipH);
        if (x2 <= x1 || y2 <= y1) return;
    }
    layoutRecordAdd(LAYOUT_TEXT, x1, y1, x2 - x1, y2 - y1, ink.c_str());
}
