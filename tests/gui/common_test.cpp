// common_test.cpp: the common widgets in real frames: costs disable action buttons,
// disable reasons become tooltips, cost buttons pay, keys drive previous/next and find.
#include "gui/common.h"
#include "gui/iarea.h"
#include "gui/model/iarea_store.h"
#include "gui/model/gui_services.h"
#include "gui/model/util.h"
#include "gui/textinput.h"
#include "gui/tooltip.h"
#include "gui/window.h"
#include "tests/support/gl/gui_driver.h"

#include <gtest/gtest.h>

namespace {
int32_t gTreasury = 0;
int32_t gAdmin = 0;
int32_t gCentred = 0;

class CommonWidgetTest : public CGuiDriverTest {
protected:
    void SetUp() override
    {
        CGuiDriverTest::SetUp();
        colorBuiltinInstall();
        gTreasury = 100;
        gAdmin = 10;
        gCentred = 0;
        CGuiServices s;
        s.treasury = [] { return gTreasury; };
        s.setTreasury = [](int32_t v) { gTreasury = v; };
        s.adminPoints = [] { return gAdmin; };
        s.setAdminPoints = [](int32_t v) { gAdmin = v; };
        s.mapCenterOnPlanet = [](int32_t planet) { gCentred = planet; };
        guiServicesSet(s);
    }
    void TearDown() override
    {
        guiServicesReset();
        CGuiDriverTest::TearDown();
    }
    /** Clicks (x, y) in a frame of the screen after laying it out once; returns the screen's last result. */
    template <typename Screen> void clickOn(int32_t x, int32_t y, Screen screen)
    {
        driver().frame(screen);
        driver().click(x, y);
        driver().frame(screen);
    }
};
}  // namespace

TEST_F(CommonWidgetTest, ActionButtonsAreDisabledOnlyByACostTheyCannotPay)
{
    const struct {
        int32_t money;
        int32_t treasury;
        bool clickable;
    } cases[] = {{50, 100, true}, {200, 100, false}, {0, -5, true}, {1, -5, false}};
    for (const auto& c : cases) {
        gTreasury = c.treasury;
        bool clicked = false;
        clickOn(100, 110, [&] {
            tSetPosition(20, 100);
            clicked = guiActionButtonCosts("Build a shipyard", c.money, 0, 0, 0, "");
            EXPECT_EQ(tGetY(), 135);
        });
        EXPECT_EQ(clicked, c.clickable) << c.money << " vs " << c.treasury;
        EXPECT_EQ(gTreasury, c.treasury) << "action buttons take nothing";
    }
}

TEST_F(CommonWidgetTest, DisableReasonBecomesTheTooltipOfTheNextActionButton)
{
    bool clicked = true;
    std::string tooltip;
    clickOn(100, 110, [&] {
        tSetPosition(20, 100);
        guiActionButtonDisableNext("Only once per season");
        clicked = guiActionButtonText("Hold a feast", "A feast for the court");
        const CGUIElement* e = guiFindElement(COMMON_ID_ACTION);
        tooltip = e ? richTextPlain(e->tooltip) : "";
    });
    EXPECT_FALSE(clicked);
    EXPECT_EQ(tooltip, "Only once per season");
    EXPECT_FALSE(guiContext.disableReason.pending);
    clickOn(100, 110, [&] {
        tSetPosition(20, 100);
        clicked = guiActionButtonText("Hold a feast", "A feast for the court");
        const CGUIElement* e = guiFindElement(COMMON_ID_ACTION);
        tooltip = e ? richTextPlain(e->tooltip) : "";
    });
    EXPECT_TRUE(clicked) << "the reason is used up by one button";
    EXPECT_EQ(tooltip, "A feast for the court");
}

TEST_F(CommonWidgetTest, AReasonNoButtonUsedIsGoneAfterTheFrameEndOrAReset)
{
    // A screen disables the next action button with a reason but draws none (its list was
    // empty); the next screen's button, with its own tooltip, must not show that reason
    // nor be disabled by it.
    const struct {
        const char* name;
        bool reset;  // guiResetAll between the two frames; else only the frame's end
    } cases[] = {{"frame end", false}, {"guiResetAll", true}};
    for (const auto& c : cases) {
        if (c.reset) {
            guiActionButtonDisableNext("Reason left by an earlier screen");
            guiResetAll();
            guiLoadStyle();
        } else {
            driver().frame([] { guiActionButtonDisableNext("Reason left by an earlier screen"); });
        }
        EXPECT_FALSE(guiContext.disableReason.pending) << c.name;
        EXPECT_FALSE(guiContext.disableNext) << c.name;
        bool clicked = false;
        std::string tooltip;
        clickOn(100, 110, [&] {
            tSetPosition(20, 100);
            clicked = guiActionButtonText("Hold a feast", "A feast for the court");
            const CGUIElement* e = guiFindElement(COMMON_ID_ACTION);
            tooltip = e ? richTextPlain(e->tooltip) : "";
        });
        EXPECT_EQ(tooltip, "A feast for the court") << c.name;
        EXPECT_TRUE(clicked) << c.name;
    }
}

TEST_F(CommonWidgetTest, CostButtonPaysWhenClicked)
{
    bool clicked = false;
    int32_t x = 0, y = 0;
    auto screen = [&] {
        tSetPosition(30, 200);
        CRichText tip;
        clicked = guiCostButton("Recruit", tip, 40, 3);
        const CGUIElement* e = guiFindElement(1);
        if (e) {
            x = e->x + e->w / 2;
            y = e->y + e->h / 2;
        }
    };
    driver().frame(screen);
    driver().click(x, y);
    driver().frame(screen);
    EXPECT_TRUE(clicked);
    EXPECT_EQ(gTreasury, 60);
    EXPECT_EQ(gAdmin, 7);
}

TEST_F(CommonWidgetTest, PrevNextButtonsAndKeys)
{
    int32_t result = 0;
    auto screen = [&] { result = guiPrevNextButtons(5, 4, 6, 100, 400, 50, true); };
    driver().frame(screen);
    EXPECT_EQ(result, 5);
    driver().key(SDLK_LEFTBRACKET);
    driver().frame(screen);
    EXPECT_EQ(result, 4);
    driver().key(SDLK_PERIOD);
    driver().frame(screen);
    EXPECT_EQ(result, 6);
    // The "<" button clicked and the next key pressed in one frame: next wins.
    driver().click(110, 60);
    driver().key(SDLK_RIGHTBRACKET);
    driver().frame(screen);
    EXPECT_EQ(result, 6);
    driver().click(110, 60);
    driver().frame(screen);
    EXPECT_EQ(result, 4);

    // While a text input has the keys, the comma, the period and the brackets are letters
    // typed into it, drawn after the buttons or before them.
    std::string name;
    for (const bool inputFirst : {false, true}) {
        SCOPED_TRACE(inputFirst ? "the input drawn first" : "the input drawn last");
        guiTextInputReset();
        name.clear();
        auto typing = [&] {
            const auto input = [&] {
                guiTextInputFocusWhenOpened();
                name = guiTextInput(100, 200, 200, name, 20);
            };
            if (inputFirst) input();
            result = guiPrevNextButtons(5, 4, 6, 100, 400, 50, true);
            if (!inputFirst) input();
        };
        driver().frame(typing);
        for (const int32_t key : {SDLK_COMMA, SDLK_PERIOD, SDLK_LEFTBRACKET, SDLK_RIGHTBRACKET}) {
            driver().key(key);
            driver().frame(typing);
            EXPECT_EQ(result, 5) << static_cast<char>(key);
        }
        EXPECT_EQ(name, ",.[]");
    }
    guiTextInputReset();
}

TEST_F(CommonWidgetTest, FindPlanetTabsAndBack)
{
    bool found = false;
    auto find = [&] {
        tSetPosition(10, 10);
        found = guiFindPlanetButton(42, true);
    };
    driver().frame(find);
    EXPECT_FALSE(found);
    driver().key(SDLK_f);
    driver().frame(find);
    EXPECT_TRUE(found);
    EXPECT_EQ(gCentred, 42);

    iWindowCurrent = iWindowGeomRect(100, 100, 702, 600);
    int32_t tab = 1;
    auto tabs = [&] {
        tSetPosition(101, 100);
        guiTabBarBegin(tab, 3, 30);
        guiTabButton(1, "One");
        guiTabButton(2, "Two");
        guiTabButton(3, "Three");
        tab = guiTabBarEnd();
    };
    driver().frame(tabs);
    EXPECT_EQ(guiTabBar.width, 200);
    clickOn(101 + 200 + 100, 110, tabs);
    EXPECT_EQ(tab, 2);

    bool back = false;
    bool blockedAfter = false;
    clickOn(702 - 40 + 10, 110, [&] {
        back = guiBackButton();
        blockedAfter = guiInputBlocked();
    });
    EXPECT_TRUE(back);
    EXPECT_TRUE(blockedAfter);
}

TEST_F(CommonWidgetTest, FittingTheFontSize)
{
    driver().frame([] {
        const char* caption = "A rather long caption for a narrow card";
        tSetFontSize(17);
        const int32_t width17 = tGetStringLen(caption);
        textFitFontSize(caption, width17, 24);  // tries 24, 22, 20, 18, then fits at 17
        EXPECT_EQ(tGetFontSize(), 17);
        textFitFontSize("Short", 500, 24);
        EXPECT_EQ(tGetFontSize(), 24);
        EXPECT_EQ(guiButtonWidthForText("Short"), tGetStringLen("Short") + 12);
    });
}

TEST_F(CommonWidgetTest, FittingANameShrinksItThenCutsIt)
{
    driver().frame([] {
        const char* name = "The Glorious Imperial Home Defense Fleet";
        tSetFontSize(14);
        const int32_t width14 = tGetStringLen(name);
        EXPECT_EQ(textFitLine(name, width14, 14), name);  // fits at its own size
        EXPECT_EQ(tGetFontSize(), 14);
        tSetFontSize(TEXT_FIT_SMALLEST_SIZE);
        const int32_t smallest = tGetStringLen(name);
        EXPECT_EQ(textFitLine(name, smallest, 14), name);  // fits smaller, whole
        EXPECT_EQ(tGetFontSize(), TEXT_FIT_SMALLEST_SIZE);
        // From a title's size too: every step down to the smallest, not eleven of them.
        EXPECT_EQ(textFitLine(name, smallest, 30), name);
        EXPECT_EQ(tGetFontSize(), TEXT_FIT_SMALLEST_SIZE);
        // Narrower than the smallest size holds: cut, and the cut fits.
        const std::string cut = textFitLine(name, smallest / 2, 14);
        EXPECT_EQ(tGetFontSize(), TEXT_FIT_SMALLEST_SIZE);
        ASSERT_GT(cut.size(), std::string(TEXT_FIT_ELLIPSIS).size());
        EXPECT_EQ(cut.substr(cut.size() - 3), TEXT_FIT_ELLIPSIS);
        EXPECT_EQ(cut.compare(0, cut.size() - 3, name, cut.size() - 3), 0);
        EXPECT_LE(tGetStringLen(cut.c_str()), smallest / 2);
    });
}

TEST_F(CommonWidgetTest, FittingANameInLinesShrinksItThenCutsItsLastLine)
{
    driver().frame([] {
        // Two lines for a name of six words, in widths measured on its first three words.
        const char* name = "The Glorious Imperial Home Defense Fleet";
        const auto width = [](int32_t size, const char* s) {
            tSetFontSize(size);
            return tGetStringLen(s);
        };
        const int32_t small = TEXT_FIT_SMALLEST_SIZE;
        ASSERT_LE(width(small, "Home Defense Fleet"), width(small, "The Glorious Imperial"));
        ASSERT_LE(width(14, "Home Defense Fleet"), width(14, "The Glorious Imperial"));
        const std::vector<std::string> wrapped = {"The Glorious Imperial", "Home Defense Fleet"};
        // Wraps at its own size, and at the smallest only (the smallest size is never tried
        // on the way down: its lines are the ones wrapped at it).
        EXPECT_EQ(textFitLines(name, width(14, "The Glorious Imperial"), 2, 14), wrapped);
        EXPECT_EQ(tGetFontSize(), 14);
        const int32_t atSmallest = width(small, "The Glorious Imperial");
        ASSERT_GT(width(small + 1, "The Glorious Imperial"), atSmallest);
        EXPECT_EQ(textFitLines(name, atSmallest, 2, 14), wrapped);
        EXPECT_EQ(tGetFontSize(), small);

        // One pixel narrower, the first line holds two words and the rest does not fit on the
        // second even at the smallest size: it ends with the ellipsis and no word is lost
        // without one.
        const int32_t narrow = atSmallest - 1;
        tSetFontSize(small);
        const auto measure = [](const std::string& s) { return tGetStringLenString(s); };
        ASSERT_LE(width(small, "The Glorious"), narrow);
        const std::string rest = textFitCut("Imperial Home Defense Fleet", narrow, measure);
        ASSERT_EQ(rest.substr(rest.size() - 3), TEXT_FIT_ELLIPSIS);
        const std::vector<std::string> cut = {"The Glorious", rest};
        EXPECT_EQ(textFitLines(name, narrow, 2, 14), cut);
        EXPECT_EQ(tGetFontSize(), small);
    });
}

TEST_F(CommonWidgetTest, AreaEditorKeysChangeTheSelectedEntry)
{
    areaStore().clear();
    areaEditorReset();
    areaSelectDomain("iWindow");
    int32_t v = 0;
    areaGetVariable("tabs:y", &v);
    areaGetVariable("exitButton:pos", &v);
    auto editor = [] { areaEditor(); };
    driver().frame(editor);
    EXPECT_EQ(areaEditorState.entry, 0);

    driver().key(SDLK_COMMA);  // previous entry wraps from the first to the last
    driver().frame(editor);
    EXPECT_EQ(areaEditorState.entry, 1);

    driver().key(SDLK_RIGHT);
    driver().frame(editor);
    driver().key(SDLK_UP, KMOD_LSHIFT);  // Shift: ten times the step
    driver().frame(editor);
    EXPECT_EQ(areaStore().getValue(0, 1, 0), 1 + 100);

    driver().key(SDLK_w);  // another value's letter first only makes it active
    driver().frame(editor);
    EXPECT_EQ(areaEditorState.active, 1);
    EXPECT_EQ(areaStore().getValue(0, 1, 1), 0);
    driver().key(SDLK_s);
    driver().frame(editor);
    EXPECT_EQ(areaStore().getValue(0, 1, 1), -1);
    areaStore().clear();
    areaStore().editorCorner = 0;
}
