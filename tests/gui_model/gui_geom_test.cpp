// gui_geom_test.cpp: layout, click rules, shades and id lookup of the widget core, and the
// window frame's geometry, without a window.
#include "gui/model/gui_geom.h"
#include "gui/model/window_geom.h"

#include <gtest/gtest.h>

#include <unordered_map>
#include <vector>

// [SECTION] Layout flow and automatic sizes

struct ResolveCase {
    const char* name;
    GuiPlaceInput in;
    GuiRect want;
    // Whether the resolver must report an alignment code used where it has no meaning. The code is
    // then taken as a plain number, as in the last two table rows, where y comes out as -2 and w
    // as -3.
    bool misusedRight, misusedBottom;
};

/** Builds an input with the text cursor at (104, 50), font 16, check size 24. */
static GuiPlaceInput at(int32_t type, int32_t x, int32_t y, int32_t w, int32_t h, int32_t label, int32_t minW = 0)
{
    // cursorX is 100 while the text cursor stands at 104, so an automatic x has to come out as
    // 104: the resolver adds the 4 back.
    GuiPlaceInput in;
    in.type = type;
    in.x = x;
    in.y = y;
    in.w = w;
    in.h = h;
    in.cursorX = 100;  // text cursor x - 4
    in.cursorY = 50;
    in.labelWidth = label;
    in.fontSize = 16;
    in.minWidth = minW;
    in.checkSize = 24;
    return in;
}

TEST(GuiGeomLayout, ResolvesAutomaticAndAlignedRectangles)
{
    // A -1 asks for an automatic value. Label 50 gives width 50 + 10 = 60 and font 16 gives height
    // 16 + 7 = 23, but an empty label gets no padding and stays at 0 unless a minimum applies.
    // Right alignment ends the button at cursorX, 100 - 60 = 40, and bottom alignment ends it at
    // cursorY, 50 - 23 = 27. A checkbox falls back to its check size of 24 for both an automatic
    // and a zero width.
    const ResolveCase cases[] = {
        {"auto button label 50", at(GUI_TYPE_BUTTON, -1, -1, -1, -1, 50), {104, 50, 60, 23}, false, false},
        {"no label no minimum", at(GUI_TYPE_BUTTON, -1, -1, -1, -1, 0), {104, 50, 0, 23}, false, false},
        {"no label with minimum", at(GUI_TYPE_BUTTON, -1, -1, -1, -1, 0, 120), {104, 50, 120, 23}, false, false},
        {"label wider than minimum", at(GUI_TYPE_BUTTON, -1, -1, -1, -1, 200, 120), {104, 50, 210, 23}, false, false},
        {"fixed rectangle", at(GUI_TYPE_BUTTON, 5, 6, 70, 30, 50), {5, 6, 70, 30}, false, false},
        {"checkbox auto", at(GUI_TYPE_CHECKBOX, -1, -1, -1, -1, 0), {104, 50, 24, 23}, false, false},
        {"checkbox with minimum", at(GUI_TYPE_CHECKBOX, -1, -1, -1, -1, 0, 200), {104, 50, 200, 23}, false, false},
        {"checkbox zero width", at(GUI_TYPE_CHECKBOX, 10, 10, 0, 30, 0), {10, 10, 24, 30}, false, false},
        {"align right", at(GUI_TYPE_BUTTON, GUI_ALIGNTORIGHT, -1, -1, -1, 50), {40, 50, 60, 23}, false, false},
        {"align bottom", at(GUI_TYPE_BUTTON, -1, GUI_ALIGNTOBOTTOM, -1, -1, 50), {104, 27, 60, 23}, false, false},
        {"right code on y", at(GUI_TYPE_BUTTON, -1, GUI_ALIGNTORIGHT, 40, 20, 0), {104, -2, 40, 20}, true, false},
        {"bottom code on w", at(GUI_TYPE_BUTTON, 0, 0, GUI_ALIGNTOBOTTOM, 20, 0), {0, 0, -3, 20}, false, true},
    };
    for (const ResolveCase& c : cases) {
        const GuiPlaceResult r = guiGeomResolve(c.in);
        EXPECT_EQ(r.r.x, c.want.x) << c.name;
        EXPECT_EQ(r.r.y, c.want.y) << c.name;
        EXPECT_EQ(r.r.w, c.want.w) << c.name;
        EXPECT_EQ(r.r.h, c.want.h) << c.name;
        EXPECT_EQ(r.misusedRight, c.misusedRight) << c.name;
        EXPECT_EQ(r.misusedBottom, c.misusedBottom) << c.name;
    }
}

TEST(GuiGeomLayout, RowsFlowRightThenNextLineDropsNinePixels)
{
    // Three automatic buttons in a row: each starts 2 pixels after the previous one's
    // right edge (the text cursor goes to x + w + 2 after a bevelled element).
    int32_t textX = 20;
    const int32_t labels[] = {30, 50, 10};
    // Widths are 40, 60 and 20, so the starts are 20, then 20 + 40 + 2 = 62, then 62 + 60 + 2 =
    // 124.
    int32_t expectX[] = {20, 62, 124};
    for (int i = 0; i < 3; i++) {
        GuiPlaceInput in = at(GUI_TYPE_BUTTON, -1, -1, -1, -1, labels[i]);
        // Takes off the 4 that the resolver adds, so that each button starts exactly at textX.
        in.cursorX = textX - 4;
        const GuiRect r = guiGeomResolve(in).r;
        EXPECT_EQ(r.x, expectX[i]);
        textX = r.x + r.w + 2;
    }
    // Next line: the new text line is 16 lower; a row of automatic buttons (h 23) adds 9.
    EXPECT_EQ(guiGeomNextLineY(66, 23, 16), 66 + 9);
}

/** Measuring hook: a label 10 units wide per font point. */
static int32_t widthShrinking(int32_t size, void* ctx)
{
    (void)ctx;
    // Being linear, this makes the expected sizes easy to work out: size 16 needs 160 units and
    // size 14 needs 140.
    return size * 10;
}

TEST(GuiGeomLayout, LabelShrinksAtMostThreeStepsAndNeverBelowMinimum)
{
    // w - 10 = 140 fits size 14; 120 fits 12; 100 fits 10; 20 would need 2 but stops at 10.
    EXPECT_EQ(guiGeomFitFontSize(16, 170, widthShrinking, nullptr), 16);
    // An exact fit is enough. Of the 150 units 140 are left for the label; size 16 needs 160, and
    // one reduction of two points gives 14, which needs exactly 140.
    EXPECT_EQ(guiGeomFitFontSize(16, 150, widthShrinking, nullptr), 14);
    EXPECT_EQ(guiGeomFitFontSize(16, 130, widthShrinking, nullptr), 12);
    EXPECT_EQ(guiGeomFitFontSize(16, 110, widthShrinking, nullptr), 10);
    EXPECT_EQ(guiGeomFitFontSize(16, 30, widthShrinking, nullptr), 10);
    // Already tiny fonts never go below the minimum (or negative).
    EXPECT_EQ(guiGeomFitFontSize(8, 0, widthShrinking, nullptr), GUI_FONT_MIN);
    // A font that starts below the minimum is returned as it is, not raised to GUI_FONT_MIN.
    EXPECT_EQ(guiGeomFitFontSize(4, 0, widthShrinking, nullptr), 4);
}

TEST(GuiGeomLayout, LabelIsCentredWithTruncatedHalves)
{
    int32_t x = 0, y = 0;
    guiGeomCentreLabel(GuiRect{10, 20, 61, 23}, 50, 16, &x, &y);
    EXPECT_EQ(x, 15);  // 10 + 11 / 2
    EXPECT_EQ(y, 23);  // 20 + 7 / 2
    // A label wider than its element hangs over on both sides. Here -11 / 2 must give -5 and so x
    // = 5; a right shift or a floored division would give -6 and move the label one pixel left.
    guiGeomCentreLabel(GuiRect{10, 20, 40, 23}, 51, 16, &x, &y);
    EXPECT_EQ(x, 5);  // 10 + (-11) / 2, rounded toward zero
}

// [SECTION] Click rules

TEST(GuiGeomClick, PressAndReleaseRules)
{
    // The hit area covers x from 100 to 159 and y from 100 to 122; the right and bottom edges are
    // exclusive, which is why x = 160 counts as outside and (159, 122) as inside.
    const GuiRect r{100, 100, 60, 23};
    struct Case {
        const char* name;
        GuiMouse m;
        // The two flags differ in strength: blocked leaves only the hover, while disableNext still
        // shows the press and withholds just the click.
        bool blocked, disableNext;
        GuiHit want;
    };
    // Keeps the press position apart from the current one, since a click needs both inside the
    // rectangle. Starting at x = 99 and releasing inside therefore gives a hover without a click.
    auto mouse = [](int32_t x, int32_t y, int32_t px, int32_t py, bool held, bool released) {
        GuiMouse m;
        m.x = x;
        m.y = y;
        m.pressX = px;
        m.pressY = py;
        m.held = held;
        m.released = released;
        return m;
    };
    // The last two rows set held and released together so that one mouse state shows which of
    // press and click each flag suppresses.
    const Case cases[] = {
        {"idle outside", mouse(10, 10, 10, 10, false, false), false, false, {false, false, false}},
        {"hover", mouse(120, 110, 0, 0, false, false), false, false, {true, false, false}},
        {"held inside", mouse(120, 110, 101, 101, true, false), false, false, {true, true, false}},
        {"released inside", mouse(120, 110, 101, 101, false, true), false, false, {true, false, true}},
        {"press outside release inside", mouse(120, 110, 99, 101, false, true), false, false, {true, false, false}},
        {"press inside release outside", mouse(160, 110, 101, 101, false, true), false, false, {false, false, false}},
        {"last pixel inside", mouse(159, 122, 159, 122, false, true), false, false, {true, false, true}},
        {"blocked shows hover only", mouse(120, 110, 101, 101, true, true), true, false, {true, false, false}},
        {"disable next keeps press no click", mouse(120, 110, 101, 101, true, true), false, true, {true, true, false}},
    };
    for (const Case& c : cases) {
        const GuiHit h = guiGeomHit(r, c.m, c.blocked, c.disableNext);
        EXPECT_EQ(h.hovered, c.want.hovered) << c.name;
        EXPECT_EQ(h.pressed, c.want.pressed) << c.name;
        EXPECT_EQ(h.clicked, c.want.clicked) << c.name;
    }
    // A zero-width element is never hit.
    EXPECT_FALSE(guiGeomHit(GuiRect{100, 100, 0, 23}, mouse(100, 110, 100, 110, false, true), false, false).clicked);
}

// [SECTION] Shades

TEST(GuiGeomShade, FactorsTruncateAndClamp)
{
    EXPECT_EQ(guiGeomShade(100, 1.2f), 120);
    // 99 x 0.8 is 79.2 and is cut to 79. The next two lines check the limits: 200 x 1.4 = 280 is
    // held at 255, and a negative channel becomes 0.
    EXPECT_EQ(guiGeomShade(99, 0.8f), 79);
    EXPECT_EQ(guiGeomShade(200, 1.4f), 255);
    EXPECT_EQ(guiGeomShade(-5, 1.0f), 0);
}

TEST(GuiGeomShade, BevelEndsWithPressShadeAndEdgesInside)
{
    // The checks below address fills by position, with the shadow at 1 and the hover and press
    // shades at 3 and 4, so changing the order in which the bevel adds them breaks this test.
    std::vector<GuiFill> fills;
    const GuiRect r{10, 10, 60, 23};
    guiGeomBevel(r, GuiRgb{60, 80, 120}, true, true, &fills);
    // The base, the shadow, three body fills, six light strokes and two dark edges.
    ASSERT_EQ(fills.size(), 13u);
    // A hovered and pressed body shades c x 1.2 (fill 3), then c x 1.4 (fill 4), each
    // channel on its own: 72, 96, 144, then 84, 112, 168.
    EXPECT_EQ(std::vector<int32_t>({fills[3].c.r, fills[3].c.g, fills[3].c.b}), std::vector<int32_t>({72, 96, 144}));
    // The press shade starts from the base colour, not from the hover shade: 60 x 1.4 = 84,
    // whereas 72 x 1.4 would give 100.
    EXPECT_EQ(std::vector<int32_t>({fills[4].c.r, fills[4].c.g, fills[4].c.b}), std::vector<int32_t>({84, 112, 168}));
    EXPECT_EQ(fills[1].a, 100);
    // The soft shadow reaches GUI_BEVEL_SHADOW past the right and bottom edges (the room the
    // windows' tabs and the layout guard keep under a bevel).
    EXPECT_EQ(fills[1].r.x + fills[1].r.w, r.x + r.w + GUI_BEVEL_SHADOW);
    EXPECT_EQ(fills[1].r.y + fills[1].r.h, r.y + r.h + GUI_BEVEL_SHADOW);
    // Apart from the soft shadow, nothing leaves the element's rectangle.
    for (size_t i = 0; i < fills.size(); i++) {
        if (i == 1) continue;
        EXPECT_GE(fills[i].r.x, r.x);
        EXPECT_LE(fills[i].r.x + fills[i].r.w, r.x + r.w);
        EXPECT_LE(fills[i].r.y + fills[i].r.h, r.y + r.h);
    }
    std::vector<GuiFill> panel;
    guiGeomPanel(0, 0, 100, 50, 1, GuiRgb{100, 100, 100}, &panel);
    // Must be an ASSERT, because back() on an empty vector is undefined behaviour.
    ASSERT_EQ(panel.size(), 5u);
    EXPECT_EQ(panel.back().c.r, 110);
    EXPECT_EQ(panel.back().r.w, 96);
}

// [SECTION] Id lookup

TEST(GuiGeomIndex, MatchesAMapOverManyFramesAndIds)
{
    // One index serves all the frames, so an entry that survived clear() would show up as a wrong
    // result in a later frame.
    CGuiIdIndex index;
    for (int frame = 0; frame < 5; frame++) {
        std::unordered_map<int32_t, int32_t> want;
        for (int32_t i = 0; i < 900; i++) {
            // Ids run from -300 to 699. They recur from one frame to the next with different
            // values of i, because the frame number shifts the sequence.
            const int32_t id = (i * 7919 + frame) % 1000 - 300;  // repeats and negatives
            index.put(id, i);
            want[id] = i;
        }
        EXPECT_EQ(index.size(), static_cast<int32_t>(want.size()));
        // ASSERT stops at the first mismatch instead of reporting hundreds of ids.
        for (const auto& kv : want) ASSERT_EQ(index.find(kv.first), kv.second);
        // 5000 lies outside the range of generated ids, so it must miss, and a miss is reported as
        // -1.
        EXPECT_EQ(index.find(5000), -1);
        index.clear();
        // Takes whichever id the map happens to list first; it was found a moment ago and must be
        // gone after clear().
        EXPECT_EQ(index.find(want.begin()->first), -1);
    }
}

// [SECTION] Window frame

TEST(WindowGeom, StandardWindowOnFullHdLayout)
{
    // The window is centred across the layout, (1920 - 1270) / 2 = 325, but starts at a
    // fixed-looking 60 from the top, not at the vertical middle.
    const GuiRect r = iWindowGeomOpen(0, IWINDOW_SIZE_STANDARD, IWINDOW_SIZE_STANDARD, 1920, 1080);
    EXPECT_EQ(r.x, 325);
    EXPECT_EQ(r.y, 60);
    EXPECT_EQ(r.w, 1270);
    EXPECT_EQ(r.h, 704);
    // The frame's last pixel column is 325 + 1270 - 1 = 1594, so the content is inset by 13 on
    // both sides: 325 + 13 = 338 and 1594 - 13 = 1581.
    const IWindowRect c = iWindowGeomBigContent(r.x, r.y, r.w, r.h);
    EXPECT_EQ(c.x, 338);
    EXPECT_EQ(c.y, 140);
    EXPECT_EQ(c.right, 1581);
    EXPECT_EQ(c.bottom, 736);
    EXPECT_EQ(c.w, 1581 - 338);
}

TEST(WindowGeom, SizeCodesAndAlignments)
{
    struct Case {
        int32_t align, w, h;
        GuiRect want;
    };
    // Negative sizes are codes, not pixels; both codes here fill the 1280 width. Alignment 2
    // centres in both directions, so 400 by 300 lands at (1280 - 400) / 2 = 440 and (720 - 300) /
    // 2 = 210, while alignment 7 leaves the window at the top left corner.
    const Case cases[] = {
        {1, -2, -2, {0, 60, 1280, 656}},
        {2, -3, -3, {0, 30, 1280, 660}},
        {2, 400, 300, {440, 210, 400, 300}},
        {7, 400, 300, {0, 0, 400, 300}},
    };
    for (const Case& c : cases) {
        const GuiRect r = iWindowGeomOpen(c.align, c.w, c.h, 1280, 720);
        EXPECT_EQ(r.x, c.want.x);
        EXPECT_EQ(r.y, c.want.y);
        EXPECT_EQ(r.w, c.want.w);
        EXPECT_EQ(r.h, c.want.h);
    }
}

TEST(WindowGeom, SmallFrameInsetStyle)
{
    // Style 0 insets the content by 6 on each side, from 106 to 300 - 6 = 294.
    const IWindowSmall s0 = iWindowGeomSmall(0, 100, 100, 200, 80);
    EXPECT_EQ(s0.content.x, 106);
    EXPECT_EQ(s0.content.right, 294);
    EXPECT_EQ(s0.textY, 106);
    // Style 1 narrows the frame by 8 on each side, 200 - 16 = 184, and lifts its top 9 pixels
    // above the requested y.
    const IWindowSmall s1 = iWindowGeomSmall(1, 100, 100, 200, 80);
    EXPECT_EQ(s1.frame.x, 108);
    EXPECT_EQ(s1.frame.y, 91);
    EXPECT_EQ(s1.frame.w, 184);
    EXPECT_EQ(s1.textY, 101);
}

TEST(WindowGeom, NineSlicesCoverTheFrameAndClampWhenSmall)
{
    // Reused by every call below. The counts go 9, 6, 4 and 0, so each call has to replace the
    // previous slices instead of adding to them.
    std::vector<IWindowSlice> s;
    iWindowGeomSlices(0, 128, 325, 60, 1594, 763, &s);
    ASSERT_EQ(s.size(), 9u);
    int64_t area = 0;
    // The call takes the frame as left, top, right and bottom edges, so the slices' total area has
    // to equal (1594 - 325) x (763 - 60).
    for (const IWindowSlice& p : s) area += static_cast<int64_t>(p.dst.w) * p.dst.h;
    EXPECT_EQ(area, static_cast<int64_t>(1594 - 325) * (763 - 60));
    // The inset style has no top row.
    iWindowGeomSlices(1, 8, 0, 0, 100, 50, &s);
    EXPECT_EQ(s.size(), 6u);
    // Smaller than two cells: corners shrink to half, no middle, nothing negative.
    iWindowGeomSlices(0, 128, 0, 0, 100, 40, &s);
    // Two cells of 128 need 256 pixels, more than the 100 by 40 available, so only the four
    // corners remain.
    ASSERT_EQ(s.size(), 4u);
    for (const IWindowSlice& p : s) {
        EXPECT_GT(p.dst.w, 0);
        EXPECT_GT(p.dst.h, 0);
        EXPECT_LE(p.dst.x + p.dst.w, 100);
        EXPECT_LE(p.dst.y + p.dst.h, 40);
    }
    // Equal left and right edges leave no width, and the call after this one has its edges
    // reversed; both must yield no slices.
    iWindowGeomSlices(0, 8, 10, 10, 10, 50, &s);
    EXPECT_TRUE(s.empty());
    iWindowGeomSlices(0, 8, 10, 10, 5, 5, &s);
    EXPECT_TRUE(s.empty());
}

TEST(WindowGeom, TabHotkeysAndSubTabWrap)
{
    // Tabs are counted from 0 here while their keys start at '1', so counter 9 gets '0' and later
    // tabs get 0, meaning no key. Sub-tabs, tested next, are numbered from 1.
    EXPECT_EQ(iWindowGeomTabHotkey(0), '1');
    EXPECT_EQ(iWindowGeomTabHotkey(8), '9');
    EXPECT_EQ(iWindowGeomTabHotkey(9), '0');
    EXPECT_EQ(iWindowGeomTabHotkey(10), 0);
    EXPECT_EQ(iWindowGeomSubTabStep(3, 3, +1), 1);
    EXPECT_EQ(iWindowGeomSubTabStep(1, 3, -1), 3);
    EXPECT_EQ(iWindowGeomSubTabStep(2, 3, 0), 2);
    // A sub-tab number below 1 wraps to the last one even without a step, and the next line shows
    // that an empty set gives 1, not 0.
    EXPECT_EQ(iWindowGeomSubTabStep(0, 3, 0), 3);
    EXPECT_EQ(iWindowGeomSubTabStep(5, 0, 1), 1);
    int32_t x = 0, y = 0;
    iWindowGeomCloseButton(325, 60, 1594, 2, -3, &x, &y);
    EXPECT_EQ(x, 1548);
    EXPECT_EQ(y, 81);
}

TEST(WindowGeom, TabAndSubTabKeysOnlyWhileNobodyTypes)
{
    struct Case {
        const char* name;
        int32_t counter;
        // The value 0 stands for no key pressed and differs from the character '0', which selects
        // the tenth tab.
        int32_t key;
        bool textFocus;
        bool hit;
    };
    const Case cases[] = {
        {"first tab, 1", 0, '1', false, true},
        {"first tab, 2", 0, '2', false, false},
        {"ninth tab, 9", 8, '9', false, true},
        {"tenth tab, 0", 9, '0', false, true},
        {"eleventh tab has no key", 10, '0', false, false},
        {"eleventh tab, 1", 10, '1', false, false},
        {"no key pressed", 0, 0, false, false},
        {"typing a 1", 0, '1', true, false},
        {"typing a 0", 9, '0', true, false},
    };
    for (const Case& c : cases) EXPECT_EQ(iWindowGeomTabHotkeyHit(c.counter, c.key, c.textFocus), c.hit) << c.name;

    struct KeyCase {
        int32_t key;
        bool textFocus;
        int32_t delta;
    };
    // Comma steps back and full stop steps forward, using the same -1 and +1 that
    // iWindowGeomSubTabStep takes. While a text field has the focus both give 0, so typing
    // punctuation does not switch sub-tabs.
    const KeyCase keys[] = {{',', false, -1}, {'.', false, +1}, {'[', false, 0},
                            {0, false, 0},    {',', true, 0},   {'.', true, 0}};
    for (const KeyCase& k : keys)
        EXPECT_EQ(iWindowGeomSubTabKeyDelta(k.key, k.textFocus), k.delta) << k.key << " " << k.textFocus;
}
