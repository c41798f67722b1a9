// guicore_test.cpp: the widget core in real frames: clicks of both shapes, check boxes,
// ids placed twice, blocked input, disabled elements, the button shades on screen, and
// what the end of a frame and guiResetAll put back.
#include "tests/support/gl/gui_driver.h"

#include "engine/core/log.h"
#include "engine/gfx/layout_record.h"
#include "engine/gfx/text.h"
#include "engine/gfx/window.h"
#include "gui/common.h"
#include "gui/iarea.h"
#include "tests/gui/window_text_support.h"

#include <vector>

class GuiCoreTest : public CGuiDriverTest {};

/** The body pixel probed on a button: inside the body, clear of its edges and label. */
static CPixel bodyPixel(const CGuiDriver& d, const CGuiDriverElement& e) { return d.pixel(e.x + 3, e.y + e.h - 4); }

TEST_F(GuiCoreTest, ButtonClickInBothShapes)
{
    int clicks = 0;
    auto screen = [&] {
        if (guiButton(7, 100, 100, 80, 25, "Go")) clicks++;
    };
    driver().frame(screen);
    ASSERT_NE(driver().element(7), nullptr);
    EXPECT_EQ(driver().element(7)->w, 80);

    // Press and release in separate frames: pressed shade first, the click on release.
    driver().mouseDown(120, 110);
    driver().frame(screen);
    EXPECT_TRUE(driver().element(7)->pressed);
    EXPECT_EQ(clicks, 0);
    driver().mouseUp(120, 110);
    driver().frame(screen);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(driver().element(7)->clicked);

    // Press and release within one frame.
    driver().click(130, 112);
    driver().frame(screen);
    EXPECT_EQ(clicks, 2);

    // A press outside that is released inside is no click; nor is a release outside.
    driver().mouseDown(60, 110);
    driver().frame(screen);
    driver().mouseUp(120, 110);
    driver().frame(screen);
    driver().mouseDown(120, 110);
    driver().frame(screen);
    driver().mouseUp(300, 300);
    driver().frame(screen);
    EXPECT_EQ(clicks, 2);
    // The next frame reports nothing: clicks last one frame.
    driver().frame(screen);
    EXPECT_FALSE(driver().element(7)->clicked);
}

TEST_F(GuiCoreTest, CheckboxTogglesAndCallerKeepsState)
{
    bool on = false;
    auto screen = [&] {
        tSetPosition(200, 200);
        on = guiCheckbox(3, on);
    };
    driver().frame(screen);
    const CGuiDriverElement* e = driver().element(3);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->w, 24);
    EXPECT_EQ(e->h, tGetFontSize() + 7);
    driver().click(210, 210);
    driver().frame(screen);
    EXPECT_TRUE(on);
    driver().frame(screen);
    EXPECT_TRUE(on);
    driver().click(210, 210);
    driver().frame(screen);
    EXPECT_FALSE(on);
    // A minimum width widens the hit area.
    guiSetMinWidth(200);
    driver().frame(screen);
    EXPECT_EQ(driver().element(3)->w, 200);
    driver().click(390, 210);
    driver().frame(screen);
    EXPECT_TRUE(on);
}

TEST_F(GuiCoreTest, SameIdTwiceIsOneElementAtTheSecondPlace)
{
    bool first = false, second = false, later = false;
    auto screen = [&] {
        first = guiButton(5, 100, 100, 60, 20, "A");
        second = guiButton(5, 300, 100, 60, 20, "B");
        later = guiClicked(5);
    };
    driver().click(110, 110);
    driver().frame(screen);
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    EXPECT_FALSE(later);
    EXPECT_EQ(driver().elements().size(), 1u);
    EXPECT_EQ(driver().element(5)->x, 300);
    driver().click(310, 110);
    driver().frame(screen);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    EXPECT_TRUE(later);
}

TEST_F(GuiCoreTest, BlockedInputHoversButNeverPressesOrClicks)
{
    bool clicked = false;
    auto screen = [&] { clicked = guiButton(4, 100, 100, 80, 25, "Blocked"); };
    guiBlockInput(true);
    driver().mouseDown(120, 110);
    driver().frame(screen);
    EXPECT_TRUE(driver().element(4)->hovered);
    EXPECT_FALSE(driver().element(4)->pressed);
    driver().mouseUp(120, 110);
    driver().frame(screen);
    EXPECT_FALSE(clicked);
    guiBlockInput(false);

    // The frame block lasts for the rest of its frame only.
    auto afterBack = [&] {
        guiBlockInputThisFrame();
        clicked = guiButton(4, 100, 100, 80, 25, "Blocked");
    };
    driver().click(120, 110);
    driver().frame(afterBack);
    EXPECT_FALSE(clicked);
    driver().click(120, 110);
    driver().frame(screen);
    EXPECT_TRUE(clicked);
}

TEST_F(GuiCoreTest, DisableNextIsConsumedByAnyElement)
{
    bool a = false, b = false;
    auto screen = [&] {
        guiDisableNext();
        tSetPosition(10, 10);
        guiLabel(20, "label");
        a = guiButton(21, 100, 100, 80, 25, "A");
        guiDisableNext();
        b = guiButton(22, 300, 100, 80, 25, "B");
    };
    driver().click(120, 110);
    driver().frame(screen);
    EXPECT_TRUE(a);
    driver().click(320, 110);
    driver().frame(screen);
    EXPECT_FALSE(b);
    EXPECT_TRUE(driver().element(22)->pressed || !driver().element(22)->clicked);
}

TEST_F(GuiCoreTest, ButtonShadesOnScreen)
{
    guiSetButtonColor(60, 80, 120);
    auto screen = [&] { guiButton(8, 100, 100, 120, 30, "Shade"); };
    driver().mouseMove(500, 500);
    driver().frame(screen);
    const CGuiDriverElement e = *driver().element(8);
    EXPECT_EQ(bodyPixel(driver(), e), (CPixel{60, 80, 120}));
    driver().mouseMove(e.x + 40, e.y + 10);
    driver().frame(screen);
    EXPECT_EQ(bodyPixel(driver(), e), (CPixel{72, 96, 144}));  // x 1.2
    driver().mouseDown(e.x + 40, e.y + 10);
    driver().frame(screen);
    EXPECT_EQ(bodyPixel(driver(), e), (CPixel{84, 112, 168}));  // x 1.4
    // The black frame and the top light edge.
    EXPECT_EQ(driver().pixel(e.x, e.y + 10), (CPixel{0, 0, 0}));
    EXPECT_EQ(driver().pixel(e.x + 30, e.y + 1), (CPixel{78, 104, 156}));  // x 1.3
    driver().mouseUp(e.x + 40, e.y + 10);
    driver().frame(screen);
}

TEST_F(GuiCoreTest, AutomaticRowAndNextLine)
{
    auto screen = [&] {
        tSetFontSize(16);
        tSetPosition(50, 60);
        guiButtonAuto(1, "One");
        guiButtonAuto(2, "Two");
        guiNextLine();
        guiButtonAuto(3, "Three");
    };
    driver().frame(screen);
    const CGuiDriverElement a = *driver().element(1), b = *driver().element(2), c = *driver().element(3);
    EXPECT_EQ(a.x, 50);
    EXPECT_EQ(a.h, 23);
    EXPECT_EQ(b.x, a.x + a.w + 2);
    EXPECT_EQ(c.x, 50);
    EXPECT_EQ(c.y, 60 + tGetLineHeight() + 9);
    // A button without a label is 0 wide and never clicked.
    bool clicked = true;
    driver().click(50, 70);
    driver().frame([&] {
        tSetPosition(50, 60);
        clicked = guiButtonAuto(4, "");
    });
    EXPECT_EQ(driver().element(4)->w, 0);
    EXPECT_FALSE(clicked);
}

TEST_F(GuiCoreTest, AlignmentCodesFlowLeftAndLogMisuse)
{
    auto screen = [&] {
        tSetFontSize(16);
        tSetPosition(600, 100);
        guiButton(1, GUI_ALIGNTORIGHT, -1, 80, -1, "Right");
        guiButton(2, GUI_ALIGNTORIGHT, -1, 50, -1, "Left of it");
        guiButton(3, 10, GUI_ALIGNTOBOTTOM, 40, 20, "Up");
        guiButton(4, 10, 10, GUI_ALIGNTOBOTTOM, 20, "Bad");
    };
    driver().frame(screen);
    driver().frame(screen);
    const CGuiDriverElement a = *driver().element(1), b = *driver().element(2);
    EXPECT_EQ(a.x + a.w, 600 - 4);
    EXPECT_EQ(b.x + b.w, a.x - 4);
    EXPECT_EQ(logPrintStored(false, 0, 0, 0, "GUI_ALIGNTOBOTTOM not fully implemented"), 1);
    EXPECT_EQ(logPrintStored(false, 0, 0, 0, "GUI_ALIGNTOBOTTOM can be set for y argument only"), 2);
}

TEST_F(GuiCoreTest, EveryBevelledElementMovesTheCursorRightOfIt)
{
    // Text and image buttons leave the text cursor 2 pixels right of their rectangle at
    // the line's y; a plain image button does not move it.
    struct Case {
        const char* name;
        int32_t type;
        int32_t wantX;
    };
    const Case cases[] = {
        {"text button", GUI_TYPE_BUTTON, 40 + 30 + 2},
        {"image button", GUI_TYPE_IMAGEBUTTON, 40 + 30 + 2},
        {"plain image", GUI_TYPE_IMAGE, 40},
    };
    for (const Case& c : cases) {
        int32_t afterX = 0, afterY = 0;
        driver().frame([&] {
            tSetPosition(40, 50);
            guiElement(c.type, 6, 0, GUI_AUTO, GUI_AUTO, 30, 20, "", 0);
            afterX = tGetX();
            afterY = tGetY();
        });
        EXPECT_EQ(afterX, c.wantX) << c.name;
        EXPECT_EQ(afterY, 50) << c.name;
    }
}

TEST_F(GuiCoreTest, ResetAllPutsEveryPieceOfTheInterfaceBackToItsStart)
{
    // Every piece of the kit's state changed as screens change it ...
    guiSetFontSize(22);
    guiSetMinWidth(140);
    guiBlockInput(true);
    guiDisableNext();
    guiActionButtonDisableNext("Only once per season");
    guiPanelBgR = 40;
    guiTabBar.current = 3;
    iWindowContent.w = 500;
    iWindowCurrent.x = 70;
    wideFontMode = true;
    interfaceFrame.bigWindowOpen = true;
    guiTextInputState.buffer = "Tarsis";
    guiTextInputState.focus = true;
    guiTextInputActive = true;
    guiScrollAreaState.offset = 90;
    guiProgressBarStyle.borderWidth = 4;
    modalBoxState.kind = MODALBOX_NOTIFY;
    modalBoxState.line1 = "Saved";
    tooltipManager().active = true;
    areaEditorState.step = 5;
    driver().frame([] {
        tSetEffect(TEXT_EFFECT_SHADOW);
        tSetColor(200, 30, 30);
        tSetAlpha(90);
        tSetFontSize(30);
        guiTextStyleBaseSet();
        guiPopupBox(300, 200, 120, 80);
        guiTabBarBegin(2, 4, 30);
    });
    // ... and all of it at its start after the reset.
    guiResetAll();
    const CGUIContext fresh;
    EXPECT_EQ(guiContext.fontSize, fresh.fontSize);
    EXPECT_EQ(guiContext.minWidth, fresh.minWidth);
    EXPECT_FALSE(guiContext.modalBlock);
    EXPECT_FALSE(guiContext.disableNext);
    EXPECT_FALSE(guiContext.disableReason.pending);
    EXPECT_FALSE(guiContext.disableReason.text.hasContent);
    EXPECT_EQ(guiPanelBgR, 0);
    EXPECT_EQ(guiTabBar.current, 0);
    EXPECT_EQ(guiTabBar.width, 0);
    EXPECT_EQ(iWindowContent.w, 0);
    EXPECT_EQ(iWindowCurrent.x, 0);
    EXPECT_FALSE(wideFontMode);
    EXPECT_FALSE(interfaceFrame.bigWindowOpen);
    EXPECT_EQ(guiTextInputState.buffer, "");
    EXPECT_FALSE(guiTextInputState.focus);
    EXPECT_FALSE(guiTextInputActive);
    EXPECT_EQ(guiScrollAreaState.offset, 0);
    EXPECT_EQ(guiProgressBarStyle.borderWidth, CGuiProgressBarStyle().borderWidth);
    EXPECT_EQ(modalBoxState.kind, MODALBOX_NONE);
    EXPECT_EQ(modalBoxState.line1, "");
    EXPECT_FALSE(tooltipManager().active);
    EXPECT_EQ(areaEditorState.step, 1);
    // The popup box's close button sits on the forgotten box: at the start rectangle's corner.
    guiLoadStyle();
    driver().frame([] { guiPopupBoxClose(); });
    ASSERT_NE(driver().element(COMMON_ID_POPUPCLOSE), nullptr);
    EXPECT_EQ(driver().element(COMMON_ID_POPUPCLOSE)->x, -29);
    EXPECT_EQ(driver().element(COMMON_ID_POPUPCLOSE)->y, 6);
    // The recorded text style is forgotten: a window begins its texts plain white at the
    // small size (16), not in the loud style recorded before, whatever the frame left.
    layoutGuardInstall();
    driver().frame([] {
        tSetEffect(TEXT_EFFECT_SHADOW);
        tSetColor(200, 30, 30);
        tSetAlpha(90);
        tSetFontSize(30);
        iWindowOpen(0, 0, -1, -1);
        tPrint("First");
        iWindowEnd();
    });
    EXPECT_EQ(windowFirstTextStyle("big window"),
              std::vector<int32_t>({TEXT_EFFECT_NONE, 255, 255, 255, 255, 16, 0, 0, 0}));
    layoutGuardRemove();
}

TEST_F(GuiCoreTest, ADisableNoElementTookEndsWithItsFrame)
{
    bool clicked = false;
    driver().frame([] { guiDisableNext(); });
    driver().click(120, 110);
    driver().frame([&] { clicked = guiButton(21, 100, 100, 80, 25, "A"); });
    EXPECT_TRUE(clicked);
}
