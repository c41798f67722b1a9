// tooltip_model_test.cpp: "last area under the mouse wins", cancelling, and box placement.
#include "gui/model/tooltip_model.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {
/** A rich text holding one string. */
CRichText text(const char* s)
{
    CRichText rt;
    richTextSet(rt, s);
    return rt;
}
}  // namespace

TEST(TooltipElection, LastAreaUnderTheMouseWins)
{
    tooltipReset();
    EXPECT_TRUE(tooltipOfferArea(50, 50, 0, 0, 100, 100, text("first")));
    EXPECT_FALSE(tooltipOfferArea(50, 50, 200, 0, 100, 100, text("elsewhere")));
    EXPECT_TRUE(tooltipOfferArea(50, 50, 40, 40, 20, 20, text("second")));
    CRichText shown;
    ASSERT_TRUE(tooltipTakeActive(shown));
    EXPECT_EQ(richTextPlain(shown), "second");
    EXPECT_EQ(tooltipManager().anchorX, 40);
    EXPECT_EQ(tooltipManager().anchorY, 59);
    EXPECT_FALSE(tooltipTakeActive(shown));  // drawn once per frame
}

TEST(TooltipElection, EdgesAndCancelling)
{
    const struct {
        int32_t mx, my;
        bool inside;
    } cases[] = {{10, 10, true}, {19, 19, true}, {20, 10, false}, {10, 20, false}, {9, 10, false}};
    for (const auto& c : cases) {
        tooltipReset();
        EXPECT_EQ(tooltipOfferArea(c.mx, c.my, 10, 10, 10, 10, text("t")), c.inside) << c.mx << "," << c.my;
    }
    // A zero-width area (nothing printed since the origin) never shows.
    const CTooltipRect empty = tooltipRectFromOrigin(30, 40, 30, 40, 16);
    EXPECT_EQ(empty.w, 0);
    EXPECT_EQ(empty.h, 16);
    EXPECT_FALSE(tooltipOfferArea(30, 45, empty.x, empty.y, empty.w, empty.h, text("t")));

    // A window drawn over the area, covering the mouse (corners included), cancels it.
    tooltipReset();
    tooltipOfferArea(100, 100, 90, 90, 20, 20, text("under"));
    tooltipHoverCheckAt(100, 100, 0, 0, 99, 99);
    EXPECT_TRUE(tooltipManager().active);
    tooltipHoverCheckAt(100, 100, 100, 100, 300, 300);
    EXPECT_FALSE(tooltipManager().active);
}

TEST(TooltipPlacement, StaysOnScreenOnBothAxes)
{
    const struct {
        int32_t ax, ay, tw, th;
        CTooltipRect expected;
    } cases[] = {
        {100, 100, 200, 50, {100, 103, 218, 68}},        // plenty of room: just below
        {1200, 100, 400, 50, {862, 103, 418, 68}},       // right edge: right side at 1280
        {100, 700, 200, 50, {100, 605, 218, 68}},        // bottom: top at anchor y - 27 - h
        {100, 60, 200, 700, {100, 0, 218, 718}},         // too tall for either side: top of the screen
        {-50, 100, 2000, 50, {0, 103, 2018, 68}},        // wider than the screen: left edge
        {100, 5000, 200, 50, {100, 652, 218, 68}},       // area reaching far below: bottom of the screen
        {100, INT32_MAX, 200, 50, {100, 652, 218, 68}},  // at the int32 limit: no wrap-round
    };
    for (const auto& c : cases) {
        const CTooltipRect r = tooltipPlaceBox(c.ax, c.ay, c.tw, c.th, 1280, 720);
        EXPECT_EQ(r.x, c.expected.x) << c.ax << "," << c.ay;
        EXPECT_EQ(r.y, c.expected.y) << c.ax << "," << c.ay;
        EXPECT_EQ(r.w, c.expected.w);
        EXPECT_EQ(r.h, c.expected.h);
    }
}
