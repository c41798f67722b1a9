// scroller_test.cpp: the scroll area, the caller-owned scroller and the progress bars in
// real frames: wheel, paging keys, arrows, thumb drag, clamps and bar pixels.
#include "tests/support/gl/gui_driver.h"

#include "engine/core/log.h"

#include <SDL2/SDL_keycode.h>

#include <cmath>
#include <limits>

class ScrollerTest : public CGuiDriverTest {};

/** A scroll area from (100, 100) to (500, 400) holding n lines of text. */
static std::function<void()> scrollArea(int32_t lines, bool* reset = nullptr)
{
    return [lines, reset] {
        tSetFontSize(16);
        guiScrollArea(
            100, 100, 500, 400,
            [lines] {
                for (int32_t i = 0; i < lines; i++) {
                    tPrint("line");
                    tNewLine();
                }
            },
            reset && *reset);
        if (reset) *reset = false;
    };
}

TEST_F(ScrollerTest, WheelKeysAndEndClampToContent)
{
    const auto screen = scrollArea(100);
    driver().frame(screen);
    const int32_t C = guiScrollAreaState.contentHeight, H = guiScrollAreaState.viewHeight;
    EXPECT_EQ(H, 300);
    EXPECT_GT(C, H);
    const int32_t step = 8 * tGetLineHeight();
    driver().wheel(-1);
    driver().frame(screen);
    EXPECT_EQ(guiScrollAreaState.offset, step);
    driver().key(SDLK_PAGEDOWN);
    driver().frame(screen);
    EXPECT_EQ(guiScrollAreaState.offset, 2 * step);
    driver().key(SDLK_END);
    driver().frame(screen);
    EXPECT_EQ(guiScrollAreaState.offset, C - H);
    driver().wheel(1);
    driver().frame(screen);
    EXPECT_EQ(guiScrollAreaState.offset, C - H - step);
    driver().key(SDLK_HOME);
    driver().frame(screen);
    EXPECT_EQ(guiScrollAreaState.offset, 0);
    // Input blocked (a box is up): the wheel does nothing.
    guiBlockInput(true);
    driver().wheel(-1);
    driver().frame([&] {
        guiBlockInput(true);
        screen();
    });
    guiBlockInput(false);
    EXPECT_EQ(guiScrollAreaState.offset, 0);
}

TEST_F(ScrollerTest, ShortContentHasNoThumbAndDisabledArrows)
{
    const auto screen = scrollArea(2);
    driver().key(SDLK_END);
    driver().frame(screen);
    EXPECT_EQ(guiScrollAreaState.offset, 0);
    EXPECT_EQ(driver().element(GUI_ID_SCRATCH), nullptr);  // no thumb
    driver().click(105, 390);                              // the down arrow
    driver().frame(screen);
    EXPECT_EQ(guiScrollAreaState.offset, 0);
}

TEST_F(ScrollerTest, ArrowsAndThumbDrag)
{
    bool reset = false;
    const auto screen = scrollArea(200, &reset);
    driver().frame(screen);
    const int32_t step = 8 * tGetLineHeight();
    driver().click(105, 390);
    driver().frame(screen);
    EXPECT_EQ(guiScrollAreaState.offset, step);
    driver().click(105, 105);
    driver().frame(screen);
    EXPECT_EQ(guiScrollAreaState.offset, 0);

    // Take the thumb at its top and drag it down: the offset follows without a jump.
    driver().frame(screen);
    ASSERT_NE(driver().element(GUI_ID_SCRATCH), nullptr);
    const CGuiDriverElement thumb = *driver().element(GUI_ID_SCRATCH);
    const int32_t grabY = thumb.y + 2;
    driver().mouseDown(110, grabY);
    driver().frame(screen);
    EXPECT_EQ(guiScrollAreaState.offset, 0);
    driver().mouseMove(110, grabY + 60);
    driver().frame(screen);
    const int32_t dragged = guiScrollAreaState.offset;
    EXPECT_GT(dragged, 0);
    EXPECT_NEAR(driver().element(GUI_ID_SCRATCH)->y, thumb.y + 60, 1);  // truncation of the offset
    driver().mouseUp(110, grabY + 60);
    driver().frame(screen);
    driver().mouseMove(110, grabY + 200);
    driver().frame(screen);
    EXPECT_EQ(guiScrollAreaState.offset, dragged);
    // Reset returns to the top.
    reset = true;
    driver().frame(screen);
    EXPECT_EQ(guiScrollAreaState.offset, 0);
}

TEST_F(ScrollerTest, RendererClampsAndRefusesOtherTypes)
{
    CGUIScrollerRenderer s;
    int32_t cur = 0;
    auto screen = [&] {
        cur = s.render(GUI_SCROLLER_TYPE_PNG, 1.0f, 50, 50, 300, cur, 0, 1000, 200, 50, true, true, false, true);
    };
    driver().key(SDLK_END);
    driver().frame(screen);
    EXPECT_EQ(cur, 800);
    cur = -30;  // logged, then clamped
    driver().frame(screen);
    EXPECT_EQ(cur, 0);
    driver().frame([&] { cur = s.render(7, 1.0f, 50, 50, 300, 40, 0, 1000, 200, 50, true, true, false, true); });
    EXPECT_EQ(cur, 40);
    EXPECT_EQ(driver().element(GUI_SCROLLER_ID_UP), nullptr);
    // Degenerate views and tracks draw and clamp without faults.
    for (const int32_t view : {0, -5, 1, 5000}) {
        driver().frame([&] {
            cur = s.render(GUI_SCROLLER_TYPE_PNG, 1.0f, 50, 50, 60, 10, 0, 100, view, 8, true, true, false, true);
        });
        EXPECT_GE(cur, 0);
        EXPECT_LE(cur, std::max(0, 100 - view));
    }
}

TEST_F(ScrollerTest, ProgressBarPixels)
{
    guiProgressBarBarRgb(200, 100, 40);
    guiProgressBarTrackRgb(20, 30, 40);
    guiProgressBarBorderRgb(255, 255, 255);
    guiProgressBarOption(GUI_PROGRESS_OPT_BEVELBAR, 0);
    auto bars = [] {
        guiProgressBar(50.0f, 100, 100, 102, 12);
        guiProgressBar(0.5f, 100, 200, 102, 12);
        guiProgressBar(std::numeric_limits<float>::quiet_NaN(), 100, 300, 102, 12);
        guiProgressBar(-20.0f, 100, 320, 0, 0);
        guiProgressBarSegments(3, 100, 400, 0, 10);
    };
    driver().frame(bars);
    EXPECT_EQ(driver().pixel(100, 105), (CPixel{255, 255, 255}));  // border
    EXPECT_EQ(driver().pixel(150, 105), (CPixel{200, 100, 40}));   // bar up to 50 %
    EXPECT_EQ(driver().pixel(151, 105), (CPixel{20, 30, 40}));     // track after it
    EXPECT_EQ(driver().pixel(101, 205), (CPixel{200, 100, 40}));   // 0.5 % shows 1 %
    EXPECT_EQ(driver().pixel(102, 205), (CPixel{20, 30, 40}));
    EXPECT_EQ(driver().pixel(101, 305), (CPixel{20, 30, 40}));   // NaN shows an empty bar
    EXPECT_EQ(driver().pixel(107, 402), (CPixel{160, 80, 32}));  // third segment, inner part
    EXPECT_EQ(driver().pixel(110, 402), (CPixel{16, 24, 32}));   // fourth segment: track
}
