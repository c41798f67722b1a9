// window_text_support.h: what the kit's tests read of a window's texts in the layout
// record (installed by layoutGuardInstall).
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/gfx/layout_record.h"

/** The style of the first text inside the first window (or style-scoped panel) the frame
 *  recorded: effect, red, green, blue, alpha, size, shadow red, green, blue. Empty, with a
 *  failure naming the window, when there is no such window or text. */
inline std::vector<int32_t> windowFirstTextStyle(const char* name)
{
    const std::vector<CLayoutItem>& items = layoutGuardRecord().items;
    const auto window = std::find_if(items.begin(), items.end(), [](const CLayoutItem& i) {
        return i.kind == LAYOUT_WINDOW || (i.kind == LAYOUT_PANEL && i.styleScope);
    });
    EXPECT_NE(window, items.end()) << name;
    const auto first = std::find_if(window, items.end(), [](const CLayoutItem& i) { return i.kind == LAYOUT_TEXT; });
    EXPECT_NE(first, items.end()) << name;
    if (first == items.end()) return std::vector<int32_t>();
    return std::vector<int32_t>({first->effect, first->red, first->green, first->blue, first->alpha, first->size,
                                 first->shadowRed, first->shadowGreen, first->shadowBlue});
}
