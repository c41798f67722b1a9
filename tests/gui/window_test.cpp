// window_test.cpp: the window frame in real frames: content rectangles, tabs with their
// hotkeys (with and without a focused text input), sub-tabs, the close button, and the
// text style every window, box and menu of the kit begins with.
#include "tests/support/gl/gui_driver.h"

#include "engine/core/color.h"
#include "engine/gfx/layout_record.h"
#include "engine/gfx/window.h"
#include "gui/common.h"
#include "gui/model/util.h"
#include "tests/gui/window_text_support.h"

#include <algorithm>

#include <SDL2/SDL_keycode.h>

class WindowTest : public CGuiDriverTest {};

/** A window with n tabs whose sub-tab ids are 1..n. */
static std::function<void()> tabbedWindow(int32_t n, std::string* typed = nullptr)
{
    return [n, typed] {
        iWindowOpen(0, 0, -1, -1);
        CInterface::beginTabs();
        for (int32_t i = 1; i <= n; i++) CInterface::tab(i, i == 2 ? 1002 : 0, ("Tab " + std::to_string(i)).c_str());
        CInterface::endTabs();
        if (typed) *typed = guiTextInput(iWindowContent.x, iWindowContent.y + 40, 200, *typed, 20);
        iWindowEnd();
    };
}

TEST_F(WindowTest, OpensCentredBelowTheTopBar)
{
    driver().frame(tabbedWindow(0));
    const GuiRect r = iWindowGeomOpen(0, -1, -1, screenWidth, screenHeight);
    EXPECT_EQ(iWindowContent.x, r.x + 13);
    EXPECT_EQ(iWindowContent.y, 140);
    EXPECT_EQ(iWindowCurrent.right, iWindowContent.right);
    EXPECT_EQ(iWindowLastWidth, 1270);
}

TEST_F(WindowTest, TabHotkeysRespectTextFocus)
{
    inGameSubTab = 1;
    const auto screen = tabbedWindow(11);
    driver().frame(screen);
    // The tenth tab answers to "0"; the eleventh has no hotkey.
    driver().key(SDLK_0);
    driver().frame(screen);
    EXPECT_EQ(inGameSubTab, 10);
    EXPECT_TRUE(CInterface::tabChanged());
    driver().key(SDLK_3);
    driver().frame(screen);
    EXPECT_EQ(inGameSubTab, 3);
    // The selected tab's mini help is taken over at the end of the row.
    int32_t help = 0;
    driver().key(SDLK_2);
    driver().frame([&] {
        screen();
        help = interfaceFrame.miniHelpId;
    });
    EXPECT_EQ(help, 1002);

    // With a focused text input, a digit is typed, not a tab switch.
    std::string text = "ab";
    const auto typing = tabbedWindow(11, &text);
    driver().frame(typing);
    driver().click(iWindowContent.x + 20, iWindowContent.y + 50);
    driver().frame(typing);
    ASSERT_TRUE(guiTextInputState.focus);
    driver().key(SDLK_5);
    driver().frame(typing);
    driver().frame(typing);
    EXPECT_EQ(inGameSubTab, 2);
    EXPECT_EQ(text, "ab5");
    // Enter gives the focus back; the hotkeys work again.
    driver().key(SDLK_RETURN);
    driver().frame(typing);
    driver().frame(typing);
    driver().key(SDLK_5);
    driver().frame(typing);
    EXPECT_EQ(inGameSubTab, 5);
}

TEST_F(WindowTest, TabClickSelectsAndClearsSubSubTab)
{
    inGameSubTab = 2;
    inGameSubSubTab = 4;
    const auto screen = tabbedWindow(3);
    driver().frame(screen);
    // The first tab starts at the tab row and is 30 high.
    driver().click(interfaceFrame.tabRowX + 5, interfaceFrame.tabRowY + 10);
    driver().frame(screen);
    EXPECT_EQ(inGameSubTab, 1);
    EXPECT_EQ(inGameSubSubTab, 0);
    EXPECT_TRUE(CInterface::tabChanged());
}

TEST_F(WindowTest, SubTabsStepAndWrap)
{
    int32_t current = 3;
    auto screen = [&] {
        iWindowOpen(0, 0, -1, -1);
        CInterface::beginSubTabs(3, current, 120, 25);
        CInterface::addSubTab(1, "One");
        CInterface::addSubTab(2, "Two");
        CInterface::addSubTab(3, "Three");
        current = CInterface::getSubTab();
        iWindowEnd();
    };
    driver().frame(screen);
    driver().key('.');
    driver().frame(screen);
    EXPECT_EQ(current, 1);
    EXPECT_TRUE(CInterface::subTabChanged());
    driver().key(',');
    driver().frame(screen);
    EXPECT_EQ(current, 3);
    driver().frame(screen);
    EXPECT_FALSE(CInterface::subTabChanged());
}

TEST_F(WindowTest, CloseButtonClosesHelpFirstThenTheScreen)
{
    inGameScreenId = 13;
    inGameWindowId = 901;
    const auto screen = tabbedWindow(1);
    driver().frame(screen);
    int32_t bx = 0, by = 0;
    iWindowGeomCloseButton(interfaceFrame.frameX1, interfaceFrame.frameY1, interfaceFrame.frameX2, 0, 0, &bx, &by);
    driver().click(bx + 5, by + 5);
    driver().frame(screen);
    EXPECT_EQ(inGameWindowId, 0);
    EXPECT_EQ(inGameScreenId, 13);
    driver().click(bx + 5, by + 5);
    driver().frame(screen);
    EXPECT_EQ(inGameScreenId, 0);
    EXPECT_EQ(iWindowContent.w, 0);
    // No big window open: no close button.
    driver().frame([] {
        iWindowSmall(0, 100, 100, 200, 100);
        iWindowEnd();
    });
    EXPECT_EQ(driver().element(IWINDOW_ID_CLOSE), nullptr);
    EXPECT_EQ(iWindowCurrent.x, 106);
}

TEST_F(WindowTest, EveryWindowOfTheKitBeginsItsTextsInItsFramesStyle)
{
    // The frame's flow recorded its style (outlined, a colour, a size); then a part of the
    // frame left a loud style of its own. The first text a big window, small window or
    // popup box prints has the recorded style; the modal boxes and the quick menu print
    // plain white at 16; without a recorded style the windows begin plain white at the
    // small size.
    colorBuiltinInstall();  // the quick menu's title is in colour id 2 (white)
    layoutGuardInstall();
    const auto loud = [] {
        tSetEffect(TEXT_EFFECT_SHADOW);
        tSetColor(200, 30, 30);
        tSetAlpha(90);
        tSetFontSize(30);
    };
    const struct {
        const char* name;
        std::function<void()> open;  ///< draws the window and prints "First" in it
        int32_t modalKind, quickMenu;
        bool framesStyle;        ///< begins from the recorded style (else plain white at 16)
        bool smallFont = false;  ///< at the small font size, whatever size was recorded
    } windows[] = {
        {"big window",
         [] {
             iWindowOpen(0, 0, -1, -1);
             tPrint("First");
             iWindowEnd();
         },
         0, 0, true},
        {"small window",
         [] {
             iWindowSmall(0, 100, 100, 300, 200);
             tPrint("First");
             tEndMeasure();
         },
         0, 0, true, true},
        {"inset small window",
         [] {
             iWindowSmall(1, 100, 100, 300, 200);
             tPrint("First");
             tEndMeasure();
         },
         0, 0, true, true},
        {"popup box",
         [] {
             guiPopupBox(100, 100, 400, 300);
             tPrint("First");
         },
         0, 0, true},
        {"confirmation box", nullptr, MODALBOX_CONFIRM, 0, false},
        {"notification box", nullptr, MODALBOX_NOTIFY, 0, false},
        {"quick menu", nullptr, 0, QUICKMENU_OPEN, false},
    };
    const std::vector<int32_t> framesStyle({TEXT_EFFECT_OUTLINE, 250, 240, 10, 255, 18, 0, 0, 0});
    // A small window's at the small font size.
    const std::vector<int32_t> framesStyleSmall({TEXT_EFFECT_OUTLINE, 250, 240, 10, 255, 16, 0, 0, 0});
    const std::vector<int32_t> plain16({TEXT_EFFECT_NONE, 255, 255, 255, 255, 16, 0, 0, 0});
    for (const bool recorded : {true, false}) {
        for (const auto& w : windows) {
            modalBoxState.kind = w.modalKind;
            quickMenuPage = w.quickMenu;
            driver().frame([&] {
                if (recorded) {
                    tSetEffect(TEXT_EFFECT_OUTLINE);
                    tSetShadowColor(0, 0, 0);
                    tSetColor(250, 240, 10);
                    tSetAlpha(255);
                    tSetFontSize(18);
                    guiTextStyleBaseSet();
                } else {
                    guiTextStyleBaseClear();
                }
                loud();
                if (w.open) w.open();
            });
            // The small font size is 16 (wide font mode off).
            EXPECT_EQ(windowFirstTextStyle(w.name),
                      recorded && w.framesStyle ? (w.smallFont ? framesStyleSmall : framesStyle) : plain16)
                << w.name << (recorded ? ", the frame's style recorded" : ", no style recorded");
        }
    }
    modalBoxState = CModalBoxState();
    quickMenuPage = 0;

    CTextStyle before, after;
    driver().frame([&] {
        loud();
        before = tGetStyle();
        guiTextInput(100, 100, 200, "Typed", 20);
        after = tGetStyle();
    });
    const CLayoutItem typed = layoutGuardFindText("Typed");
    ASSERT_EQ(typed.kind, LAYOUT_TEXT);
    EXPECT_EQ(typed.effect, TEXT_EFFECT_NONE);
    EXPECT_EQ(std::vector<int32_t>({typed.red, typed.green, typed.blue, typed.alpha}),
              std::vector<int32_t>({0, 0, 0, 255}));
    EXPECT_EQ(after.effect, before.effect);
    EXPECT_EQ(std::vector<int32_t>({after.red, after.green, after.blue, after.alpha}),
              std::vector<int32_t>({before.red, before.green, before.blue, before.alpha}));
    EXPECT_EQ(after.effectSet, before.effectSet);  // the screen's own calls, not the input's
    EXPECT_EQ(after.colorSet, before.colorSet);
    EXPECT_EQ(after.fontSize, 16);  // the input leaves its font size
    layoutGuardRemove();
    colorSetFallbackSelector(nullptr);
}

TEST_F(WindowTest, ASmallWindowBeginsAtTheSmallFontSizeInEitherFontMode)
{
    // The frame records its style at 16 (as the in-game frame does after its top bar). A
    // small window begins its texts at the small font size, 16 and 14 with the wide font
    // mode; a big window at the recorded size until its tab row ends at 16 (14 wide).
    layoutGuardInstall();
    const struct {
        bool wide;
        int32_t small, big, afterTabs;
    } modes[] = {{false, 16, 16, 16}, {true, 14, 16, 14}};
    for (const auto& m : modes) {
        wideFontMode = m.wide;
        const auto base = [] {
            tSetEffect(TEXT_EFFECT_OUTLINE);
            tSetFontSize(16);
            guiTextStyleBaseSet();
            tSetFontSize(30);  // what the frame drew since
        };
        driver().frame([&] {
            base();
            iWindowSmall(0, 100, 100, 300, 200);
            tPrint("Small");
            tEndMeasure();
        });
        EXPECT_EQ(layoutGuardFindText("Small").size, m.small) << (m.wide ? "wide" : "normal");
        driver().frame([&] {
            base();
            iWindowOpen(0, 0, -1, -1);
            tPrint("Big");
            CInterface::beginTabs();
            CInterface::tab(1, 0, "Tab");
            CInterface::endTabs();
            tPrint("Content");
            iWindowEnd();
        });
        EXPECT_EQ(layoutGuardFindText("Big").size, m.big) << (m.wide ? "wide" : "normal");
        EXPECT_EQ(layoutGuardFindText("Content").size, m.afterTabs) << (m.wide ? "wide" : "normal");
    }
    wideFontMode = false;
    guiTextStyleBaseClear();
    layoutGuardRemove();
}
