// frame_alloc_test.cpp: a steady frame of a busy screen makes no heap allocation.
//
// The screen holds what interface screens are made of: text buttons (short and long
// labels), buttons labelled by value lines in every style, buttons with rich and plain
// tooltips, rich and plain tooltip areas, icons and numbers in a line of text, a scroll
// area of lines with blanks and a wrapped block. After a few warm-up frames (glyphs made, images loaded, buffers
// grown) the next frames must not allocate: every buffer the kit and the text output use
// is kept and reused. This file replaces the global operator new to count the main
// thread's allocations while counting is on.
#include "engine/core/input.h"
#include "engine/gfx/mainloop.h"
#include "gui/icon.h"
#include "gui/model/util.h"
#include "gui/model/value_line.h"
#include "gui/tooltip.h"
#include "tests/support/gl/gui_driver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>
#include <vector>

// [SECTION] Allocation counter

namespace {
/** Allocations counted so far (main thread only, while counting is on). */
int64_t allocCount = 0;
/** On in the thread whose allocations are counted (the renderer's own threads are not). */
thread_local bool allocCounting = false;

/** Counts, then allocates with malloc. */
void* countedAlloc(size_t size)
{
    if (allocCounting) allocCount++;
    return std::malloc(size == 0 ? 1 : size);
}
}  // namespace

// Every plain and nothrow form is replaced (the array forms too), so a block is always
// freed by the allocator that made it, also under the address sanitizer.
void* operator new(size_t size)
{
    if (void* p = countedAlloc(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](size_t size)
{
    if (void* p = countedAlloc(size)) return p;
    throw std::bad_alloc();
}
void* operator new(size_t size, const std::nothrow_t&) noexcept { return countedAlloc(size); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return countedAlloc(size); }
// The replacement pairs allocate with malloc and free with free, which is matched; the
// compiler cannot see that through the replaced operator new.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

// [SECTION] The busy screen

/** Where the mouse rests while the frames run (each hovers a different part). */
struct CHoverCase {
    const char* name;
    int32_t x, y;
    bool tooltip;  // a tooltip is shown there
};

class FrameAllocTest : public CGuiDriverTest {
protected:
    void SetUp() override
    {
        CGuiDriverTest::SetUp();
        colorBuiltinInstall();
        for (int32_t i = 0; i < 60; i++)
            labels.push_back(i % 3 ? "B" + std::to_string(i) : "A longer label number " + std::to_string(i));
        const char* const texts[] = {"Build", "Build a space station over the capital", "Pay", "Recruit an army"};
        for (int32_t i = 0; i < 12; i++) {
            CValueTextLine line;
            line.init();
            const char* text = texts[i % 4];
            switch (i % 5) {
            case 0: line.setTextValues(text, 1500 + i, i % 3, 0, 7); break;
            case 1:
                line.setTextValues(text, 100 * i, 0, 25, 0);
                line.style = VALUELINE_STYLE_PERIOD;
                break;
            case 2: line.setTextValuesSuffix(text, 40, 3, 0, 0, " at the end of the turn"); break;
            case 3: line.setValuesBare({3, 0, 1234567, 0, 0, 7}); break;
            default: line.setText(text); break;
            }
            valueLines.push_back(line);
        }
        richTextSet(areaTooltip, "A tooltip area whose text is long enough to be wrapped at the width of the "
                                 "tooltip box, so that the measuring pass breaks it at its blanks into several "
                                 "lines before the box is drawn around them.");
        richTextAppendRich(areaTooltip, areaTooltip);
        richTextSet(buttonTooltip, "Launches the fleet towards the selected star");
    }

    /** One frame's screen. */
    void screen()
    {
        tSetFontSize(12);
        for (size_t i = 0; i < labels.size(); i++) {
            const int32_t col = static_cast<int32_t>(i % 6), row = static_cast<int32_t>(i / 6);
            guiButton(1000 + static_cast<int32_t>(i), 10 + col * 130, 10 + row * 18, 125, 16, labels[i].c_str());
        }
        tSetFontSize(14);
        for (size_t i = 0; i < valueLines.size(); i++) {
            const int32_t col = static_cast<int32_t>(i % 2), row = static_cast<int32_t>(i / 2);
            guiButtonValueLine(5000 + static_cast<int32_t>(i), 10 + col * 400, 200 + row * 22, 390, 20, valueLines[i]);
        }
        guiButtonRich(7, 10, 340, 120, 25, "Launch", buttonTooltip);
        for (int32_t i = 0; i < 12; i++) tooltipAreaRich(820 + (i % 4) * 100, 10 + (i / 4) * 40, 90, 30, areaTooltip);
        tSetPosition(10, 380);
        tPrint("Treasury ");
        iDrawIcon(1);
        iPrintThousands(1234567);
        tPrintf(" gold in %d systems, %s", 14, "all of them quiet");
        tNewLine();
        guiLabelDraw(valueLines[0]);
        guiScrollArea(
            820, 200, 1180, 420,
            [] {
                for (int32_t i = 0; i < 80; i++) {
                    tPrint("A line of the scroll area with blanks in it\nand a second line");
                    tNewLine();
                }
            },
            false);
        guiButton(8, 10, 480, 120, 25, "Recall");
        setTooltipText(8, "Recalls the fleet to the nearest friendly star");
        tooltipArea(150, 480, 100, 25, "A plain tooltip area with a text of some length");
        tSetPosition(300, 485);
        tooltipMarkOrigin();
        tPrint("12,000 gold");
        tooltipAreaFromOrigin("Income of the turn, before the upkeep of the fleet");
        tSetPosition(10, 440);
        tBeginMeasure(10, 300);
        tPrint("A wrapped block of text breaks at the blanks between its words when a word would cross "
               "the right edge of the block.");
        tEndMeasure();
    }

    /** One frame as the in-game frame runs it, without the driver's recording of elements
     *  (which copies labels for the tests that read them back). */
    void frame()
    {
        gClearScreen();
        gBeginFrame();
        modalBoxInputBegin(true);
        screen();
        tooltipShown = tooltipManager().active;
        modalBoxFrame();
        tooltipDrawActive();
        guiUpdateCursor();
        guiEndFrame();
        CInterface::reset();
        engineRenderFrame();
    }

    std::vector<std::string> labels;
    std::vector<CValueTextLine> valueLines;
    CRichText areaTooltip;
    CRichText buttonTooltip;
    bool tooltipShown = false;  // a tooltip was active at the end of the last frame's screen
};

}  // namespace

TEST_F(FrameAllocTest, SteadyFramesAllocateNothing)
{
    const CHoverCase cases[] = {
        {"over a tooltip area", 830, 20, true},
        {"over the button with a tooltip", 20, 350, true},
        {"over the button with a plain tooltip", 20, 490, true},
        {"over a plain tooltip area", 160, 490, true},
        {"over printed text with a tooltip", 305, 490, true},
        {"over a value-line button", 20, 205, false},
        {"over the scroll area", 900, 300, false},
    };
    for (const CHoverCase& c : cases) {
        SCOPED_TRACE(c.name);
        driver().mouseMove(c.x, c.y);
        driver().frames(3, [this] { screen(); });  // polls the move; makes glyphs and buffers
        for (int32_t i = 0; i < 2; i++) frame();
        allocCount = 0;
        allocCounting = true;
        for (int32_t i = 0; i < 5; i++) frame();
        allocCounting = false;
        EXPECT_EQ(allocCount, 0);
        EXPECT_EQ(tooltipShown, c.tooltip);
    }
}
