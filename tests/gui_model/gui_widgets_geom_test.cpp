// gui_widgets_geom_test.cpp: scroller and progress geometry, the text-edit rules and the
// modal-box and quick-menu flows, without a window.
#include "gui/model/gui_geom_modal.h"
#include "gui/model/gui_geom_scroll.h"
#include "gui/model/gui_geom_textedit.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

// [SECTION] Scroller

TEST(GuiGeomScroller, ThumbFollowsOffsetAndStaysOnTrack)
{
    // Track from 100 to 400: travel 255 from 123; content 1000, view 250.
    GuiScrollerGeom g = guiGeomScroller(10, 100, 400, 0, 0, 1000, 250);
    EXPECT_EQ(g.travelTop, 123);
    EXPECT_EQ(g.travelLen, 255);
    EXPECT_TRUE(g.thumbShown);
    EXPECT_EQ(g.thumbH, 63);
    EXPECT_EQ(g.thumbTop, 123);
    g = guiGeomScroller(10, 100, 400, 750, 0, 1000, 250);
    EXPECT_EQ(g.thumbTop + g.thumbH, 123 + 255 - 1);
    // An offset beyond the end keeps the thumb on the track.
    g = guiGeomScroller(10, 100, 400, 99999, 0, 1000, 250);
    EXPECT_LE(g.thumbTop + g.thumbH, 123 + 255);
}

TEST(GuiGeomScroller, OffsetsAboveAMinimumStartAtTheTopOfTheTravel)
{
    // Offsets run from 100 to 300 (range 200, view 50): the thumb sits at the top of its
    // travel at the minimum and at the bottom at the end, and dragging maps back into range.
    struct Case {
        int32_t cur;
        int32_t wantTop;
    };
    const Case cases[] = {{100, 123}, {200, 123 + 100}, {250, 123 + 150}, {40, 123}};
    for (const Case& c : cases) {
        const GuiScrollerGeom g = guiGeomScroller(0, 100, 345, c.cur, 100, 300, 50);
        ASSERT_EQ(g.travelLen, 200);
        EXPECT_EQ(g.thumbH, 50) << c.cur;
        EXPECT_EQ(g.thumbTop, c.wantTop) << c.cur;
    }
    EXPECT_EQ(guiGeomScrollDrag(123, 123, 200, 0, 100, 300, 50), 100);
    EXPECT_EQ(guiGeomScrollDrag(223, 123, 200, 0, 100, 300, 50), 200);
    EXPECT_EQ(guiGeomScrollDrag(400, 123, 200, 0, 100, 300, 50), 250);
}

TEST(GuiGeomScroller, DegenerateSizesNeverDivideByZero)
{
    struct Case {
        int32_t y1, y2, total, view;
    };
    const Case cases[] = {{0, 400, 1000, 0}, {0, 400, 0, 300},    {0, 400, 100, 300}, {0, 20, 1000, 100},
                          {0, 0, 1000, 100}, {50, 10, 1000, 100}, {0, 400, 1000, -5}};
    for (const Case& c : cases) {
        const GuiScrollerGeom g = guiGeomScroller(0, c.y1, c.y2, 0, 0, c.total, c.view);
        EXPECT_GE(g.travelLen, 0);
        EXPECT_GE(g.thumbH, 0);
        EXPECT_GE(g.track.h, 0);
        EXPECT_FALSE(g.thumbShown && c.view <= 0);
    }
    EXPECT_EQ(guiGeomScrollDrag(300, 23, 0, 0, 0, 1000, 100), 0);
}

TEST(GuiGeomScroller, ShortContentStaysAtTopAndClampsEveryInput)
{
    // Content shorter than the view: the offset stays 0 whatever the input.
    GuiScrollInput in;
    in.end = true;
    EXPECT_EQ(guiGeomScrollApply(0, 0, 100, 300, 128, in, true, true), 0);
    EXPECT_EQ(guiGeomScrollClamp(-50, 0, 100, 300), 0);
    EXPECT_FALSE(guiGeomScroller(0, 0, 400, 0, 0, 100, 300).thumbShown);
    // End jumps to the content height, which the clamp turns into C - H.
    EXPECT_EQ(guiGeomScrollApply(0, 0, 1000, 300, 128, in, true, true), 700);
    struct Case {
        const char* name;
        int32_t cur;
        GuiScrollInput in;
        bool wheelOn, keysOn;
        int32_t want;
    };
    GuiScrollInput wheelUp, wheelDown, pageDown, home;
    wheelUp.wheel = 1;
    wheelDown.wheel = -2;
    pageDown.pageDown = true;
    home.home = true;
    const Case cases[] = {
        {"wheel up", 300, wheelUp, true, true, 172},
        {"wheel up at top", 50, wheelUp, true, true, 0},
        {"wheel down", 300, wheelDown, true, true, 428},
        {"wheel off", 300, wheelDown, false, true, 300},
        {"page down near end", 650, pageDown, true, true, 700},
        {"keys off", 650, pageDown, true, false, 650},
        {"home", 650, home, true, true, 0},
        {"negative entry", -40, GuiScrollInput{}, true, true, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(guiGeomScrollApply(c.cur, 0, 1000, 300, 128, c.in, c.wheelOn, c.keysOn), c.want) << c.name;
    // Extreme values do not overflow.
    GuiScrollInput up;
    up.pageUp = true;
    EXPECT_EQ(guiGeomScrollApply(INT32_MIN, 0, INT32_MAX, 0, INT32_MAX, up, true, true), 0);
}

TEST(GuiGeomScroller, DragMapsTravelToRange)
{
    // Travel 200 from 100, content 1000, view 200: the middle of the travel is 500, clamped to 800 at the end.
    EXPECT_EQ(guiGeomScrollDrag(200, 100, 200, 0, 0, 1000, 200), 500);
    EXPECT_EQ(guiGeomScrollDrag(400, 100, 200, 0, 0, 1000, 200), 800);
    EXPECT_EQ(guiGeomScrollDrag(0, 100, 200, 0, 0, 1000, 200), 0);
    // A grab offset keeps the thumb where it was taken.
    EXPECT_EQ(guiGeomScrollDrag(220, 100, 200, 20, 0, 1000, 200), 500);
}

// [SECTION] Progress bar

TEST(GuiGeomProgress, PercentagesAndDegenerateBars)
{
    struct Case {
        float p;
        float want;
    };
    const Case cases[] = {{0.5f, 1.0f},      {150.0f, 100.0f}, {-3.0f, 0.0f},
                          {0.0f, 0.0f},      {42.0f, 42.0f},   {std::numeric_limits<float>::quiet_NaN(), 0.0f},
                          {INFINITY, 100.0f}};
    for (const Case& c : cases) EXPECT_EQ(guiGeomProgressPercent(c.p), c.want) << c.p;
    GuiProgressGeom g = guiGeomProgress(50.0f, 10, 10, 102, 12, 1);
    EXPECT_EQ(g.inner.w, 100);
    EXPECT_EQ(g.bar.w, 50);
    g = guiGeomProgress(0.5f, 10, 10, 102, 12, 1);
    EXPECT_EQ(g.bar.w, 1);
    // Zero, tiny and negative bars and absurd borders give no negative rectangles.
    const int32_t sizes[][3] = {{0, 0, 1}, {1, 1, 1}, {3, 20, 5}, {-10, 5, 1}, {50, 10, -4}, {50, 10, 1000}};
    for (const auto& s : sizes) {
        g = guiGeomProgress(100.0f, 0, 0, s[0], s[1], s[2]);
        EXPECT_GE(g.inner.w, 0);
        EXPECT_GE(g.inner.h, 0);
        EXPECT_GE(g.bar.w, 0);
        EXPECT_LE(g.bar.w, g.inner.w);
    }
    GuiRect outer, inner;
    guiGeomProgressSegment(8, 100, 5, 10, &outer, &inner);
    EXPECT_EQ(outer.x, 124);
    EXPECT_EQ(inner.x, 125);
    EXPECT_EQ(inner.h, 8);
}

// [SECTION] Text edit

/** Types a sequence of keys and returns the buffer. */
static std::string typeKeys(std::string start, std::initializer_list<int32_t> keys, bool shift, int32_t maxLen)
{
    for (int32_t k : keys) guiTextEditKey(&start, k, shift, maxLen);
    return start;
}

TEST(GuiTextEdit, KeysShiftAndRefusedCharacters)
{
    struct Case {
        const char* name;
        const char* start;
        std::initializer_list<int32_t> keys;
        bool shift;
        const char* want;
    };
    const Case cases[] = {
        {"letters and digits", "", {'a', 'b', '1'}, false, "ab1"},
        {"keypad digits", "", {SDLK_KP_1, SDLK_KP_9, SDLK_KP_0}, false, "190"},
        {"shift capitals letters", "", {'a', 'z'}, true, "AZ"},
        {"shift refuses digits", "", {'1', SDLK_KP_5, '-'}, true, ""},
        {"path separators", "save", {'/', '\\', 'x'}, false, "savex"},
        {"control keys", "n", {9, 13, 27, 127, SDLK_F1, SDLK_LEFT}, false, "n"},
        {"backspace", "abc", {GUI_KEY_BACKSPACE, GUI_KEY_BACKSPACE}, false, "a"},
        {"backspace on empty", "", {GUI_KEY_BACKSPACE}, false, ""},
        {"backspace removes a whole character", "a\xc3\xa9", {GUI_KEY_BACKSPACE}, false, "a"},
    };
    for (const Case& c : cases) EXPECT_EQ(typeKeys(c.start, c.keys, c.shift, 999), c.want) << c.name;
}

TEST(GuiTextEdit, ABoxKeepsExactlyItsMaximum)
{
    // Typed up to the maximum, every character is kept; the next one is refused, and
    // Backspace makes room for one again.
    for (const int32_t maxLen : {1, 20}) {
        std::string buf;
        for (int32_t i = 0; i < maxLen; i++) EXPECT_TRUE(guiTextEditKey(&buf, 'a' + i % 26, false, maxLen)) << i;
        EXPECT_FALSE(guiTextEditKey(&buf, 'z', false, maxLen)) << maxLen;
        EXPECT_EQ(static_cast<int32_t>(buf.size()), maxLen);
        EXPECT_TRUE(guiTextEditKey(&buf, GUI_KEY_BACKSPACE, false, maxLen));
        EXPECT_TRUE(guiTextEditKey(&buf, 'z', false, maxLen));
        EXPECT_EQ(buf.back(), 'z');
    }
    // The hard limit holds for any maximum.
    std::string below(GUI_TEXTINPUT_TYPE_LIMIT - 1, 'x');
    EXPECT_TRUE(guiTextEditKey(&below, 'y', false, 100000));
    EXPECT_FALSE(guiTextEditKey(&below, 'y', false, 100000));
    EXPECT_EQ(static_cast<int32_t>(below.size()), GUI_TEXTINPUT_TYPE_LIMIT);
    // The caller's text is kept to 999 bytes, never splitting a character.
    EXPECT_EQ(guiTextEditRefill(std::string(5000, 'q')).size(), 999u);
    std::string utf(998, 'q');
    utf += "\xc3\xa9";
    EXPECT_EQ(guiTextEditRefill(utf).size(), 998u);
    EXPECT_EQ(guiTextEditRefill("%s%n"), "%s%n");
}

// [SECTION] Modal boxes and quick menu

TEST(GuiModalFlow, BlockingAndEndPlansNeverLeaveTheBoxWithoutClicks)
{
    const int32_t kinds[] = {MODALBOX_NONE, MODALBOX_CONFIRM, MODALBOX_NOTIFY, 5, MODALBOX_ANSWERED_YES};
    const int32_t pages[] = {QUICKMENU_CLOSED, QUICKMENU_OPEN, QUICKMENU_LOAD, QUICKMENU_OPTIONS};
    for (int32_t kind : kinds)
        for (int32_t page : pages)
            for (bool allowed : {false, true}) {
                const bool blocked = modalGeomBlocksAtBegin(kind, allowed, page);
                const ModalEndPlan p = modalGeomEndPlan(kind, allowed, page);
                // A box always gets its clicks, drawn last.
                EXPECT_EQ(p.drawBox, kind > 0);
                EXPECT_EQ(p.unblockForBox, kind > 0);
                // Whatever was taken from the screens is given back.
                if (blocked) {
                    EXPECT_TRUE(p.restoreMouse) << kind << " " << page << " " << allowed;
                }
                // The quick menu reacts only while no box is up and no answer waits.
                if (p.drawQuickMenu) {
                    EXPECT_EQ(p.unblockForQuickMenu, kind == MODALBOX_NONE);
                }
                EXPECT_EQ(p.drawQuickMenu, allowed && page != QUICKMENU_CLOSED);
            }
}

TEST(GuiModalFlow, YesNoAndAnswerRecognition)
{
    CModalBoxState s;
    s.kind = MODALBOX_CONFIRM;
    s.purpose = 42;
    s.line1 = "100% sure?";
    modalGeomAnswerYes(&s);
    EXPECT_TRUE(modalGeomAnsweredYes(s, 42));
    EXPECT_FALSE(modalGeomAnsweredYes(s, 1));
    EXPECT_TRUE(s.line1.empty());
    s.kind = MODALBOX_CONFIRM;
    modalGeomAnswerClose(&s);
    EXPECT_EQ(s.kind, MODALBOX_NONE);
    EXPECT_EQ(s.purpose, 42);
    EXPECT_FALSE(modalGeomAnsweredYes(s, 42));
}

TEST(GuiModalFlow, QuickMenuButtonsAndLeaving)
{
    struct Case {
        int32_t id;
        int32_t value, windowId, kind, purpose;
    };
    const Case cases[] = {
        {QUICKMENU_BTN_RETURN, 0, -1, -1, -1},  {QUICKMENU_BTN_LOAD, 2, -1, -1, -1},
        {QUICKMENU_BTN_SAVE, 3, -1, -1, -1},    {QUICKMENU_BTN_HELP, 0, 900, -1, -1},
        {QUICKMENU_BTN_OPTIONS, 8, -1, -1, -1}, {QUICKMENU_BTN_MAINMENU, -1, -1, 1, 2},
        {QUICKMENU_BTN_QUIT, -1, -1, 1, 1},
    };
    for (const Case& c : cases) {
        const QuickMenuEffect e = quickMenuGeomButton(c.id);
        EXPECT_EQ(e.value, c.value) << c.id;
        EXPECT_EQ(e.windowId, c.windowId) << c.id;
        EXPECT_EQ(e.kind, c.kind) << c.id;
        EXPECT_EQ(e.purpose, c.purpose) << c.id;
    }
    EXPECT_TRUE(quickMenuGeomButton(QUICKMENU_BTN_LOAD).rebuildSaveList);
    EXPECT_TRUE(quickMenuGeomButton(QUICKMENU_BTN_HELP).helpFromQuickMenu);

    CModalBoxState s;
    s.kind = MODALBOX_CONFIRM;
    s.purpose = MODALPURPOSE_MAINMENU;
    EXPECT_EQ(quickMenuGeomLeave(s, false), 0);                     // the box is asked first
    EXPECT_EQ(quickMenuGeomLeave(s, true), MODALPURPOSE_MAINMENU);  // quick exit leaves at once
    modalGeomAnswerYes(&s);
    EXPECT_EQ(quickMenuGeomLeave(s, false), MODALPURPOSE_MAINMENU);
    s.purpose = MODALPURPOSE_QUIT;
    EXPECT_EQ(quickMenuGeomLeave(s, false), MODALPURPOSE_QUIT);
    s.kind = MODALBOX_NONE;  // answered No: nothing happens, the menu stays
    EXPECT_EQ(quickMenuGeomLeave(s, true), 0);
}

TEST(GuiModalFlow, BoxSizes)
{
    EXPECT_EQ(modalGeomBoxRect(MODALBOX_NOTIFY, MODALPURPOSE_SHORTNOTE, 1920, 1080).h, 180);
    EXPECT_EQ(modalGeomBoxRect(3, 0, 1920, 1080).h, 500);
    const GuiRect c = modalGeomBoxRect(MODALBOX_CONFIRM, 1, 1920, 1080);
    EXPECT_EQ(c.x, 760);
    EXPECT_EQ(c.y, 465);
    EXPECT_EQ(quickMenuGeomRect(1920, 1080).x, 770);
}
