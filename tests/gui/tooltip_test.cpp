// tooltip_test.cpp: tooltips in real frames: the hovered one is drawn last, over the
// content, once; a window drawn over the mouse cancels it; the box stays on screen.
#include "gui/model/util.h"
#include "gui/tooltip.h"
#include "tests/support/gl/gui_driver.h"

#include <gtest/gtest.h>

namespace {

/** Counts the light pixels (text) in a rectangle of the last frame. */
int32_t lightPixels(const CGuiDriver& d, int32_t x, int32_t y, int32_t w, int32_t h)
{
    int32_t n = 0;
    for (int32_t yy = y; yy < y + h; ++yy)
        for (int32_t xx = x; xx < x + w; ++xx) {
            const CPixel p = d.pixel(xx, yy);
            if (p.r > 150 && p.g > 150 && p.b > 150) ++n;
        }
    return n;
}

class TooltipDrawTest : public CGuiDriverTest {
protected:
    void SetUp() override
    {
        CGuiDriverTest::SetUp();
        colorBuiltinInstall();
        driver().frameEnd = [] { tooltipDrawActive(); };
    }
};

}  // namespace

TEST_F(TooltipDrawTest, HoveredTooltipIsDrawnLastOverTheContent)
{
    bool cover = false;
    auto screen = [&] {
        guiButton(7, 100, 100, 80, 25, "Go");
        setTooltipText(7, "Launches the fleet");
        // Content drawn after the button, under where the box will appear.
        gFill(0, 120, 1024, 200, 200, 0, 0, 255);
        if (cover) {
            gFill(90, 90, 200, 60, 0, 0, 200, 255);
            tooltipHoverCheck(90, 90, 290, 150);
        }
    };
    driver().mouseMove(20, 20);
    driver().frame(screen);
    EXPECT_EQ(driver().pixel(110, 140), (CPixel{200, 0, 0}));  // not hovered: no box

    driver().mouseMove(120, 110);
    driver().frame(screen);
    // The box starts 3 pixels below the button (anchor y 124): its inner fill is dark grey.
    const CPixel inner = driver().pixel(106, 133);
    EXPECT_LT(inner.r, 60);
    EXPECT_LT(inner.g, 60);
    EXPECT_GT(lightPixels(driver(), 108, 135, 200, 20), 10) << "tooltip text drawn in the box";
    EXPECT_FALSE(tooltipManager().active) << "drawn once, then dropped";

    cover = true;
    driver().frame(screen);
    EXPECT_EQ(driver().pixel(110, 160), (CPixel{200, 0, 0})) << "a window over the mouse cancels the tooltip";
}

TEST_F(TooltipDrawTest, LastAreaWinsAndTheBoxStaysOnScreen)
{
    auto screen = [] {
        gFill(0, 0, 1024, 768, 0, 0, 160, 255);
        tooltipArea(900, 700, 120, 60, "first");
        tooltipArea(990, 740, 30, 20, "second area with a much longer text that needs room");
    };
    driver().mouseMove(1000, 750);
    driver().frame(screen);
    // The second area won: its wide box was flipped above the area and shifted left so
    // that its right edge is the screen's; the short first text would not reach x 700.
    for (const int32_t x : {700, 1020}) {
        const CPixel p = driver().pixel(x, 715);
        EXPECT_LT(p.b, 80) << x;
    }
    EXPECT_EQ(driver().pixel(1010, 765), (CPixel{0, 0, 160})) << "nothing below the area";
}

TEST_F(TooltipDrawTest, AreaFromOriginCoversThePrintedText)
{
    bool hit = false;
    auto screen = [&] {
        tSetPosition(300, 300);
        tPrint("Tax ");
        tooltipMarkOrigin();
        tPrint("12,000");
        tooltipAreaFromOrigin("Income of the turn");
        hit = tooltipManager().active;
        tooltipMarkOrigin();
        tooltipAreaFromOrigin("nothing printed");  // zero width: never shows
    };
    driver().frameEnd = nullptr;
    driver().mouseMove(300 + tGetStringLen("Tax ") + 3, 305);
    driver().frame(screen);
    EXPECT_TRUE(hit);
    EXPECT_EQ(richTextPlain(tooltipManager().text), "Income of the turn");
    tooltipReset();
}
