// layout_guard_test.cpp: every in-game window, tab and page at the game's own window
// size (1280 x 768) keeps its texts and controls inside their windows and panels and
// apart from each other (tests/support/gl/layout_guard.h), and the guard's own rules.
#include "court/ui/politics_screens.h"
#include "empire/model/research.h"
#include "empire/ui/empire_screens.h"
#include "game/ui/empire_window.h"
#include "game/ui/reports_window.h"
#include "engine/gfx/draw.h"
#include "gui/icon.h"
#include "gui/model/gui_services.h"
#include "gui/model/iarea_store.h"
#include "menus/model/dev_data.h"
#include "menus/ui/dev_panel.h"
#include "menus/ui/help_screen.h"
#include "military/ui/aliens_screen.h"
#include "military/ui/battle_sim_screen.h"
#include "military/model/fleets.h"
#include "military/model/military_turn.h"
#include "military/ui/fleets_tab.h"
#include "military/ui/high_command_tab.h"
#include "military/ui/military_screens.h"
#include "military/ui/ships_tab.h"
#include "military/ui/squadrons_tab.h"
#include "court/model/audience.h"
#include "court/model/card_rules.h"
#include "court/model/court.h"
#include "court/model/court_actions.h"
#include "court/model/court_services.h"
#include "court/model/laws.h"
#include "court/model/reforms.h"
#include "court/ui/audience_screen.h"
#include "court/ui/portrait.h"
#include "tests/screens/dev_panel_test_support.h"
#include "tests/screens/frontend_test_support.h"
#include "tests/screens/planet_screens_test_support.h"
#include "tests/screens/screens_reset_support.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

namespace {

/** One view: its name and how to open it. */
struct CLayoutView {
    // Shown in the failure message of checkViews, so it should tell one view from another.
    const char* name;
    // Runs when checkViews reaches the view, not when the list is built. Lambdas stored here
    // therefore read globals such as game.capitalPlanet at that moment and must capture the test's
    // own locals by value.
    std::function<void()> open;
};

/** Opens a screen on a tab with the selections cleared. */
void openScreen(int32_t screen, int32_t tab, int32_t subSubTab = 0) { ingameOpenScreen(screen, tab, subSubTab); }

/** The first planet passing the test. */
int32_t firstPlanet(const std::function<bool(const CPlanet&)>& test) { return planetScreensFirst(test); }

/** The first civilized race other than the Empire. */
int32_t firstRace()
{
    // The search begins at slot 2, so slots 0 and 1 are never returned. A slot counts only if its
    // race exists, is civilized and is marked major or minor.
    for (int32_t o = 2; o < ownerCount; ++o)
        if (owners[o].exists && owners[o].civilized && (owners[o].majorRace || owners[o].minorRace)) return o;
    // Zero stands for no such race. AliensScreen and EveryCardOfAWindowLooksLikeItsFirst assert
    // that the result is not 0 before they build a view from it.
    return 0;
}

}  // namespace

// [SECTION] The guard's rules, on records made by hand

namespace {
// Builds one record by hand, with defaults for what a case doesn't care about. A layer item passes
// its LAYOUT_LAYER flags through id. An item with labelOf -1 is no button's label. In the label
// cases the control stands at index 1 of the list and also has id 1, so keep both when adding
// another.
CLayoutItem item(int32_t kind, int32_t x, int32_t y, int32_t w, int32_t h, const char* text = "", int32_t id = 0,
                 int32_t type = 0, int32_t labelOf = -1, int32_t inkBottom = 0)
{
    CLayoutItem i;
    i.inkTop = y + 3;  // a letter's ink starts a little below the line's top
    // The bottom is exclusive and 0 means the whole box. A label at y 120 with inkBottom 139 has
    // ink from 123 to 138, the rows its expected message names, and two of them lie on a bar that
    // starts at 137. With inkBottom 137 the last inked row is 136, just above the bar, and the
    // case passes.
    i.inkBottom = inkBottom > 0 ? inkBottom : y + h;
    i.kind = kind;
    i.x = x, i.y = y, i.w = w, i.h = h;
    i.text = text;
    i.id = id;
    i.type = type;
    i.labelOf = labelOf;
    return i;
}

/** A text that an automatic line break put on a new line; offRow: the broken line was a
 *  row printed at set places. */
CLayoutItem wrappedText(int32_t x, int32_t y, int32_t w, const char* text, bool offRow)
{
    // The height is fixed at 16, one line. Both kinds of text are marked as wrapped and differ
    // only in wrappedRow, so the paragraph case (false, no fault) and the row case (true, one
    // fault) show that this flag alone decides whether the break is reported.
    CLayoutItem i = item(LAYOUT_TEXT, x, y, w, 16, text);
    i.wrapped = true;
    i.wrappedRow = offRow;
    return i;
}
}  // namespace

// Runs the guard's geometry rules over a table of small records, without opening a window or
// drawing. Each case states the exact number of faults and, where there are some, a part of the
// first message. Most rules have a pair of cases, one just inside the limit and one just past it,
// so a change of tolerance shows up as a failed case.
TEST(LayoutGuardRulesTest, FaultsOfHandMadeRecords)
{
    // The cases are read against these two boxes: the window covers x 100 to 500 and y 100 to 400,
    // the panel x 110 to 310 and y 150 to 250. A text at x 250 that is 80 wide ends at 330 and so
    // leaves the panel by 20, while the one at 120 ends at 200 and fits.
    const CLayoutItem window = item(LAYOUT_WINDOW, 100, 100, 400, 300, "window");
    const CLayoutItem panel = item(LAYOUT_PANEL, 110, 150, 200, 100, "panel");
    // Marks the place in the record where the window is finished, so it needs no position or size.
    // A text recorded after it faults when it lies over the window, as at (120, 380), and passes
    // beside it, as at (10, 20).
    const CLayoutItem end = item(LAYOUT_WINDOW_END, 0, 0, 0, 0);
    // The layer item comes before what it contains: the text recorded after it may cover an
    // earlier text without a fault, which is how the tooltip case passes with two different texts
    // at the same place.
    const CLayoutItem tooltip = item(LAYOUT_LAYER, 0, 0, 0, 0, "tooltip", LAYOUT_LAYER_FREE | LAYOUT_LAYER_ON_TOP);
    // Covers y 110 to 136, so row 136 is the row of its shadow. The cases that place a small
    // window under it count from that row.
    const CLayoutItem tab = item(LAYOUT_CONTROL, 120, 110, 80, 26, " Fleets ", 100, 1);
    // A small window's border line runs 2 above the y given here. At y 138 the line is on row 136,
    // the shadow itself (0 rows under the tab); at 140 it is on row 138 (2 rows); at 141 it is on
    // row 139, which leaves rows 137 and 138 clear and passes. At x 204 the line is at 202, right
    // of the tab's edge at 200, so the height no longer matters.
    const auto smallWindowAt = [](int32_t x, int32_t y) { return item(LAYOUT_PANEL, x, y, 200, 100, "small window"); };
    const struct {
        // Printed with a failed expectation, as the loop below runs through the whole table in one
        // test.
        const char* name;
        // Listed in drawing order, which is part of what is tested. A crest recorded after a line
        // "is drawn over text", while the same two items the other way round give "covers
        // picture". The window comes first so that later items have something to belong to.
        std::vector<CLayoutItem> items;
        // The exact count, not a minimum. The row of three crests shows why: the last one starts
        // at 312, wholly past the panel's edge at 310, and must be reported once, while the
        // second, ending at 306, must not be reported at all.
        int32_t faults;
        // Part of the first fault's message; left empty where no fault is expected, since it is
        // then not looked at.
        const char* says;
    } cases[] = {
        {"a text inside its panel", {window, panel, item(LAYOUT_TEXT, 120, 160, 80, 16, "Taxes")}, 0, ""},
        {"a text past its panel's right edge",
         {window, panel, item(LAYOUT_TEXT, 250, 160, 80, 16, "Taxes")},
         1,
         "leaves panel"},
        {"a line whose last piece starts past the panel",
         {window, panel, item(LAYOUT_TEXT, 120, 160, 150, 16, "Researching:"),
          item(LAYOUT_TEXT, 315, 160, 60, 16, "(9 turns)")},
         1,
         "leaves panel"},
        {"a line whose first piece starts left of the panel",
         {window, panel, item(LAYOUT_TEXT, 104, 160, 8, 16, "S"), item(LAYOUT_TEXT, 113, 160, 60, 16, "PACE")},
         1,
         "leaves panel"},
        {"a window past the screen", {item(LAYOUT_WINDOW, 600, 100, 400, 300, "window")}, 1, "leaves the screen"},
        {"a text over a text",
         {window, item(LAYOUT_TEXT, 120, 120, 80, 16, "Crew"), item(LAYOUT_TEXT, 130, 124, 80, 16, "Point")},
         1,
         "covers text"},
        {"the same text drawn twice",
         {window, item(LAYOUT_TEXT, 120, 120, 80, 16, "A"), item(LAYOUT_TEXT, 120, 120, 80, 16, "A")},
         0,
         ""},
        {"texts touching by one unit",
         {window, item(LAYOUT_TEXT, 120, 120, 80, 16, "A"), item(LAYOUT_TEXT, 199, 120, 80, 16, "B")},
         0,
         ""},
        {"a button over a button",
         {window, item(LAYOUT_CONTROL, 120, 120, 80, 26, "+1", 1, 1),
          item(LAYOUT_CONTROL, 190, 120, 80, 26, "+2", 2, 1)},
         1,
         "covers control"},
        {"a button's own label",
         {window, item(LAYOUT_CONTROL, 120, 120, 80, 26, "Back", 1, 1),
          item(LAYOUT_TEXT, 140, 125, 40, 16, "Back", 0, 0, 1)},
         0,
         ""},
        {"a label wider than its button",
         {window, item(LAYOUT_CONTROL, 120, 120, 40, 26, "Very long", 1, 1),
          item(LAYOUT_TEXT, 115, 125, 60, 10, "Very long", 0, 0, 1)},
         1,
         "wider than its button"},
        {"a panel drawn over a tab",
         {window, item(LAYOUT_CONTROL, 120, 120, 80, 30, "Taxes", 100, 1), item(LAYOUT_PANEL, 110, 145, 200, 100)},
         1,
         "is drawn over control"},
        {"a text after the window's end over it",
         {window, end, item(LAYOUT_TEXT, 120, 380, 80, 16, "Version")},
         1,
         "drawn over the finished window"},
        {"a text after the window's end beside it", {window, end, item(LAYOUT_TEXT, 10, 20, 80, 16, "Version")}, 0, ""},
        {"a tooltip over everything",
         {window, item(LAYOUT_TEXT, 120, 120, 80, 16, "A"), tooltip, item(LAYOUT_TEXT, 120, 120, 90, 16, "B")},
         0,
         ""},
        {"a box written past its edge",
         {window, item(LAYOUT_CONTROL, 120, 120, 100, 40, "", 7, 1),
          item(LAYOUT_TEXT, 130, 130, 100, 16, "Organic matter")},
         1,
         "leaves control"},
        {"a crest over a line",
         {window, item(LAYOUT_TEXT, 120, 120, 200, 16, "Progress"), item(LAYOUT_PICTURE, 150, 118, 30, 30, "crest")},
         1,
         "is drawn over text"},
        {"a line over a crest",
         {window, item(LAYOUT_PICTURE, 150, 118, 30, 30, "crest"), item(LAYOUT_TEXT, 120, 120, 200, 16, "Progress")},
         1,
         "covers picture"},
        {"a crest over a crest",
         {window, item(LAYOUT_PICTURE, 150, 118, 30, 30, "crest"), item(LAYOUT_PICTURE, 170, 118, 30, 30, "crest")},
         1,
         "covers picture"},
        {"crests side by side after a line",
         {window, item(LAYOUT_TEXT, 120, 120, 200, 16, "Progress"), item(LAYOUT_PICTURE, 330, 118, 30, 30, "crest"),
          item(LAYOUT_PICTURE, 362, 118, 30, 30, "crest")},
         0,
         ""},
        {"a crest as a button's face",
         {window, item(LAYOUT_CONTROL, 120, 120, 30, 30, "", 1, 1), item(LAYOUT_PICTURE, 122, 122, 25, 25, "crest")},
         0,
         ""},
        {"a crest past its panel's edge",
         {window, panel, item(LAYOUT_PICTURE, 290, 160, 30, 30, "crest")},
         1,
         "leaves panel"},
        {"a row of crests that fits its box",
         {window, panel, item(LAYOUT_PICTURE, 120, 160, 30, 30, "crest"),
          item(LAYOUT_PICTURE, 156, 160, 30, 30, "crest")},
         0,
         ""},
        {"a row of crests whose last stands wholly past its box",
         {window, panel, item(LAYOUT_PICTURE, 240, 160, 30, 30, "crest"),
          item(LAYOUT_PICTURE, 276, 160, 30, 30, "crest"), item(LAYOUT_PICTURE, 312, 160, 30, 30, "crest")},
         1,
         "leaves panel"},
        {"a label's descender on a bar under it",
         {window, item(LAYOUT_TEXT, 120, 120, 80, 16, "Progress", 0, 0, -1, 139),
          item(LAYOUT_BAR, 120, 137, 100, 8, "bar")},
         1,
         "has letters in rows 123 to 138 partly on bar"},
        {"a label ending above a bar",
         {window, item(LAYOUT_TEXT, 120, 120, 80, 16, "Progress", 0, 0, -1, 137),
          item(LAYOUT_BAR, 120, 137, 100, 8, "bar")},
         0,
         ""},
        {"a value printed on its bar",
         {window, item(LAYOUT_BAR, 120, 116, 100, 16, "bar"), item(LAYOUT_TEXT, 130, 115, 40, 12, "50%")},
         0,
         ""},
        {"a value printed past its bar's end",
         {window, item(LAYOUT_BAR, 120, 116, 100, 16, "bar"), item(LAYOUT_TEXT, 200, 115, 40, 12, "50%")},
         1,
         "partly on bar"},
        // A box framed by a border line holds what starts in it.
        {"a heading inside its framed column",
         {window, item(LAYOUT_FRAME, 110, 150, 170, 200, "frame"), item(LAYOUT_TEXT, 120, 160, 150, 14, "Squadrons")},
         0,
         ""},
        {"a heading past its framed column's right border",
         {window, item(LAYOUT_FRAME, 110, 150, 170, 200, "frame"), item(LAYOUT_TEXT, 120, 160, 163, 14, "Squadrons")},
         1,
         "leaves frame"},
        {"a highlight framed around a button",
         {window, item(LAYOUT_CONTROL, 120, 120, 44, 44, "", 1, 1), item(LAYOUT_FRAME, 118, 118, 48, 48)},
         0,
         ""},
        {"a frame whose line runs through a text",
         {window, item(LAYOUT_TEXT, 120, 120, 80, 16, "Loyalty"), item(LAYOUT_FRAME, 150, 110, 100, 40)},
         1,
         "is drawn over text"},
        {"a value on its badge, another at the line's far end",
         {window, item(LAYOUT_AREA, 200, 120, 64, 26, "image box"), item(LAYOUT_TEXT, 214, 124, 36, 16, "2.49"),
          item(LAYOUT_TEXT, 460, 124, 30, 16, "+19")},
         0,
         ""},
        // Pictures against controls.
        {"a crest partly under an order button",
         {window, item(LAYOUT_CONTROL, 212, 120, 40, 40, "", 1, 99), item(LAYOUT_PICTURE, 172, 170, 30, 30, "crest"),
          item(LAYOUT_PICTURE, 190, 130, 30, 30, "crest")},
         1,
         "lies partly on control"},
        {"a button drawn over a crest",
         {window, item(LAYOUT_PICTURE, 210, 125, 30, 30, "crest"),
          item(LAYOUT_CONTROL, 212, 120, 60, 26, "Attack", 1, 1)},
         1,
         "covers picture"},
        {"a button placed on a large picture",
         {window, item(LAYOUT_PICTURE, 120, 120, 200, 100, "picture"),
          item(LAYOUT_CONTROL, 130, 130, 40, 26, "Find", 1, 1)},
         0,
         ""},
        {"an icon of a button's label inside it",
         {window, item(LAYOUT_CONTROL, 120, 120, 80, 26, "+5", 1, 1),
          item(LAYOUT_PICTURE, 170, 125, 16, 16, "icon", 0, 0, 1)},
         0,
         ""},
        {"an icon of a button's label past its edge",
         {window, item(LAYOUT_CONTROL, 120, 120, 80, 26, "+5", 1, 1),
          item(LAYOUT_PICTURE, 195, 125, 16, 16, "icon", 0, 0, 1)},
         1,
         "lies past the edge of its button"},
        {"an icon over another",
         {window, item(LAYOUT_PICTURE, 150, 118, 32, 32, "icon"), item(LAYOUT_PICTURE, 140, 133, 16, 16, "icon")},
         1,
         "covers picture"},
        // A wrapped text.
        {"a paragraph wrapped to its next line",
         {window, item(LAYOUT_TEXT, 110, 120, 380, 16, "The fleet"), wrappedText(110, 136, 120, "withdrew.", false)},
         0,
         ""},
        {"a row's amount wrapped to the next line's left edge",
         {window, item(LAYOUT_TEXT, 110, 120, 100, 16, "House"), item(LAYOUT_TEXT, 360, 120, 100, 16, "Shares:"),
          wrappedText(110, 136, 60, "1,024", true)},
         1,
         "wraps off its row"},
        // A small window under a tab: its border line (2 outside what it holds) clear of the
        // tab's shadow (the row under the tab) by two rows.
        {"a small window's border line on the row under a tab",
         {window, tab, smallWindowAt(112, 138)},
         1,
         "0 row(s) under control"},
        {"a small window's border line in the two clear rows under a tab's shadow",
         {window, tab, smallWindowAt(112, 140)},
         1,
         "2 row(s) under control"},
        {"a small window under a tab's shadow and two clear rows", {window, tab, smallWindowAt(112, 141)}, 0, ""},
        {"a small window beside a tab's shadow", {window, tab, smallWindowAt(204, 138)}, 0, ""},
    };
    // Some limits the table fixes: texts that share one unit (one ends at 200, the next starts at
    // 199) don't collide, but buttons that share ten do. A heading 150 wide from x 120 ends at 270
    // inside a frame that ends at 280, and one 163 wide ends at 283 and leaves it. A value on a
    // bar ending at 220 may not run on to 240.
    for (const auto& c : cases) {
        CLayoutRecord record;
        record.items = c.items;
        // The last two arguments are the screen's size. The window at x 600 with a width of 400
        // would end at 1000, past 800, which is the fault its case expects.
        const std::vector<std::string> faults = layoutFaults(record, 800, 600);
        EXPECT_EQ(static_cast<int32_t>(faults.size()), c.faults) << c.name;
        // EXPECT_EQ lets the test go on after a wrong count, so the list may be empty here
        // although faults were expected; reading faults[0] without this check would then be out of
        // range.
        if (c.faults > 0 && !faults.empty()) {
            EXPECT_NE(faults[0].find(c.says), std::string::npos) << c.name << ": " << faults[0];
        }
    }
    // A stretch marked free is left out.
    CLayoutRecord record;
    // The second text is shifted by 1 and 4 units, which sets it apart from the table's case of
    // one text drawn twice at the same place, a case that passes without being marked free.
    record.items = {window, item(LAYOUT_TEXT, 120, 120, 80, 16, "A"), item(LAYOUT_TEXT, 121, 124, 80, 16, "A")};
    // Index 2 is the later of the two texts. Marking just one of the pair is enough for the
    // overlap to be ignored.
    record.items[2].free = true;
    EXPECT_TRUE(layoutFaults(record, 800, 600).empty());
}

// A text is judged by the innermost box with styleScope that holds it. Whatever gives the text its
// effect, colour or size must have a serial later than that box's, otherwise the style leaked in
// from outside. An old effect serial is harmless when the effect is TEXT_EFFECT_NONE, as there is
// nothing to see; old colours and sizes are faults either way.
TEST(LayoutGuardRulesTest, ATextTakesItsStyleFromItsOwnWindow)
{
    // Serials: the top bar set the outline at 5; the window began at 10, set a colour and a
    // size at 11 and 12; a small window began at 20; a text input at 30.
    CLayoutItem window = item(LAYOUT_WINDOW, 100, 100, 400, 300, "window");
    // Makes the box a boundary for styles: texts inside are expected to be styled after
    // styleSerial.
    window.styleScope = true;
    window.styleSerial = 10;
    CLayoutItem small = item(LAYOUT_PANEL, 110, 150, 200, 100, "small window");
    small.styleScope = true;
    small.styleSerial = 20;
    CLayoutItem input = item(LAYOUT_AREA, 320, 150, 150, 22, "text input");
    input.styleScope = true;
    input.styleSerial = 30;
    // Its serial of 40 is later than the text's serials, yet the text at (120, 310) passes with 11
    // to 13. As styleScope is not set here, the text is measured against the window behind it,
    // which began at 10.
    CLayoutItem panel = item(LAYOUT_PANEL, 110, 300, 200, 50, "panel");  // a plain painter
    panel.styleSerial = 40;
    // The position picks the box that judges the text: (120, 120) lies in the window alone, (120,
    // 160) in the small window, (322, 152) in the text input and (120, 310) in the plain panel.
    const auto text = [](int32_t x, int32_t y, int32_t effect, uint64_t effectSet, uint64_t colorSet,
                         uint64_t sizeSet) {
        CLayoutItem t = item(LAYOUT_TEXT, x, y, 40, 16, "Text");
        // White keeps the rule on dark letters out of this test. Dark letters with an outline
        // would add a fault of their own and spoil the exact counts.
        t.red = t.green = t.blue = t.alpha = 255;  // white letters, black copies
        t.effect = effect;
        t.effectSet = effectSet;
        t.colorSet = colorSet;
        t.sizeSet = sizeSet;
        return t;
    };
    const struct {
        const char* name;
        CLayoutItem text;
        int32_t faults;
        const char* says;
    } cases[] = {
        {"the window's own style", text(120, 120, TEXT_EFFECT_OUTLINE, 13, 11, 12), 0, ""},
        {"the top bar's outline in the window", text(120, 120, TEXT_EFFECT_OUTLINE, 5, 11, 12), 1,
         "carries the text effect 1 set before window"},
        {"no effect from anywhere", text(120, 120, TEXT_EFFECT_NONE, 5, 11, 12), 0, ""},
        {"a colour from before the window", text(120, 120, TEXT_EFFECT_NONE, 5, 8, 12), 1, "keeps a colour set before"},
        {"a size from before the window", text(120, 120, TEXT_EFFECT_NONE, 5, 11, 8), 1,
         "keeps a font size set before"},
        {"the window's colour in its small window", text(120, 160, TEXT_EFFECT_NONE, 5, 11, 21), 1,
         "keeps a colour set before panel \"small window\""},
        {"the small window's own style", text(120, 160, TEXT_EFFECT_SHADOW, 22, 21, 21), 0, ""},
        {"the window's outline in a text input", text(322, 152, TEXT_EFFECT_OUTLINE, 13, 31, 31), 1,
         "carries the text effect 1 set before panel \"text input\""},
        {"the window's style under a plain panel", text(120, 310, TEXT_EFFECT_OUTLINE, 13, 11, 12), 0, ""},
    };
    // The small window's case shows the nesting: a colour set at 11 is later than the window's 10
    // but earlier than the small window's 20, so the text faults there, although the same colour
    // is right in the window itself.
    for (const auto& c : cases) {
        CLayoutRecord record;
        // The four boxes are in each record and the text comes last, so one text at a time is
        // tested against the same surroundings.
        record.items = {window, small, input, panel, c.text};
        const std::vector<std::string> faults = layoutFaults(record, 800, 600);
        EXPECT_EQ(static_cast<int32_t>(faults.size()), c.faults) << c.name;
        if (c.faults > 0 && !faults.empty()) {
            EXPECT_NE(faults[0].find(c.says), std::string::npos) << c.name << ": " << faults[0];
        }
    }
}

// Compares the effect a text shows with the one its frame gives, passed to layoutFaults as the
// base effect. Two kinds of fault are told apart: a text that set nothing and kept a wrong effect
// its box began with ("keeps"), and a text left without effect by a reset after the box began
// ("drops"). An effect the text chose itself, plain included, passes.
TEST(LayoutGuardRulesTest, ATextThatSetsNoEffectShowsItsFramesEffect)
{
    // Serials: the window was recorded at 10 and began from its frame's style at 11; a small
    // window inside it began at 21; a text input set its own plain style at 31. A text
    // without effect is plain on purpose (tSetEffectPlain, a plain style) or was left
    // plain by a reset of the effect (tSetEffect (TEXT_EFFECT_NONE)).
    CLayoutItem window = item(LAYOUT_WINDOW, 100, 100, 400, 300, "window");
    window.styleScope = true;
    window.styleSerial = 10;
    // A text whose effectSet equals this number has set no effect since the window began, so it
    // shows what the window began with. With 11 and an outline it passes in an outlining frame;
    // with 11 and no effect it is a fault there.
    window.beginSerial = 11;
    CLayoutItem small = item(LAYOUT_PANEL, 110, 150, 200, 100, "small window");
    small.styleScope = true;
    small.styleSerial = 20;
    // The row at y 360 also carries serial 21 but stands below the small window, which ends at y
    // 250. It is still a fault: the effect that the small window began with has stayed on for the
    // window's later rows.
    small.beginSerial = 21;
    CLayoutItem input = item(LAYOUT_AREA, 320, 150, 150, 22, "text input");
    input.styleScope = true;
    // beginSerial is not set for the input, unlike for the two windows. Text typed into it keeps
    // its own style, so both a plain style (31) and a reset (35) pass there even in an outlining
    // frame.
    input.styleSerial = 30;
    constexpr bool RESET = false;  // a text left plain by a reset (the default: plain on purpose)
    // plain tells how a text came to have no effect: true for one made plain on purpose, RESET for
    // one left so by clearing the effect. The two look the same on the screen, so only this flag
    // can separate them.
    const auto text = [](int32_t x, int32_t y, int32_t effect, uint64_t effectSet, bool plain = true) {
        CLayoutItem t = item(LAYOUT_TEXT, x, y, 40, 16, "Text");
        t.red = t.green = t.blue = t.alpha = 255;
        t.effect = effect;
        t.effectSet = effectSet;
        // The flag is set only together with TEXT_EFFECT_NONE, so a case that passes an outline or
        // a shadow can leave the last argument at its default.
        t.effectPlain = effect == TEXT_EFFECT_NONE && plain;
        // Later than the serials of the three boxes (10, 20 and 30), so the rule on leaked colours
        // and sizes finds nothing and the counts hold faults of the effect alone.
        t.colorSet = t.sizeSet = 40;
        return t;
    };
    const struct {
        const char* name;
        CLayoutItem text;
        // baseEffect is what the surrounding frame gives: the outline in the game, none on the
        // title screen. LAYOUT_BASE_EFFECT_ANY expects nothing and switches the comparison off, as
        // the last two cases show with texts that fault under an outlining frame.
        int32_t baseEffect, faults;
        const char* says;
    } cases[] = {
        {"the window's title, outlined as the frame gives", text(120, 120, TEXT_EFFECT_OUTLINE, 11),
         TEXT_EFFECT_OUTLINE, 0, ""},
        {"the window's title begun plain in an outlining frame", text(120, 120, TEXT_EFFECT_NONE, 11),
         TEXT_EFFECT_OUTLINE, 1, "keeps the text effect 0 that window \"window\""},
        {"a row of the small window begun plain", text(120, 160, TEXT_EFFECT_NONE, 21), TEXT_EFFECT_OUTLINE, 1,
         "that panel \"small window\" (110,150 200x100) began with; its frame gives 1"},
        {"the window's effect on a row printed after its small window", text(120, 360, TEXT_EFFECT_NONE, 21),
         TEXT_EFFECT_OUTLINE, 1, "began with"},
        {"a row that sets its own plain style", text(120, 120, TEXT_EFFECT_NONE, 35), TEXT_EFFECT_OUTLINE, 0, ""},
        {"a row after a helper that reset the effect to none", text(120, 120, TEXT_EFFECT_NONE, 35, RESET),
         TEXT_EFFECT_OUTLINE, 1, "drops its frame's text effect 1 in window \"window\""},
        {"a row of the small window after such a reset", text(120, 160, TEXT_EFFECT_NONE, 25, RESET),
         TEXT_EFFECT_OUTLINE, 1, "drops its frame's text effect 1 in panel \"small window\""},
        {"a row that sets an effect of its own", text(120, 160, TEXT_EFFECT_SHADOW, 25), TEXT_EFFECT_OUTLINE, 0, ""},
        {"the text typed into an input", text(322, 152, TEXT_EFFECT_NONE, 31), TEXT_EFFECT_OUTLINE, 0, ""},
        {"the text typed into an input after a reset (its own style)", text(322, 152, TEXT_EFFECT_NONE, 35, RESET),
         TEXT_EFFECT_OUTLINE, 0, ""},
        {"a plain title on the title screen", text(120, 120, TEXT_EFFECT_NONE, 11), TEXT_EFFECT_NONE, 0, ""},
        {"a reset on the title screen (it prints plain)", text(120, 120, TEXT_EFFECT_NONE, 35, RESET), TEXT_EFFECT_NONE,
         0, ""},
        {"an outlined title on the title screen", text(120, 120, TEXT_EFFECT_OUTLINE, 11), TEXT_EFFECT_NONE, 1,
         "its frame gives 0"},
        {"no frame's effect expected", text(120, 120, TEXT_EFFECT_NONE, 11), LAYOUT_BASE_EFFECT_ANY, 0, ""},
        {"no frame's effect expected, a reset", text(120, 120, TEXT_EFFECT_NONE, 35, RESET), LAYOUT_BASE_EFFECT_ANY, 0,
         ""},
    };
    for (const auto& c : cases) {
        CLayoutRecord record;
        record.items = {window, small, input, c.text};
        // The same text can pass or fail depending on this last argument: a plain title with
        // serial 11 is a fault under TEXT_EFFECT_OUTLINE and right under TEXT_EFFECT_NONE.
        const std::vector<std::string> faults = layoutFaults(record, 800, 600, c.baseEffect);
        EXPECT_EQ(static_cast<int32_t>(faults.size()), c.faults) << c.name;
        if (c.faults > 0 && !faults.empty()) {
            EXPECT_NE(faults[0].find(c.says), std::string::npos) << c.name << ": " << faults[0];
        }
    }
}

// Outline, shadow and block shadow draw dark copies around the letters, which smear letters that
// are dark themselves. The table pins the limit for the letters between grey 80 (a fault) and 81
// (none) and shows that the copies count too: with white ones black letters pass.
TEST(LayoutGuardRulesTest, DarkLettersHaveNoDarkOutline)
{
    // styleScope is left unset, so the texts below need no serials: the rules on leaked styles
    // have no box to measure them against.
    const CLayoutItem window = item(LAYOUT_WINDOW, 100, 100, 400, 300, "window");
    // One grey value sets all three channels of the letters and another those of the copies, so a
    // case is described by two numbers.
    const auto text = [](int32_t effect, uint8_t grey, uint8_t shadow) {
        CLayoutItem t = item(LAYOUT_TEXT, 120, 120, 40, 16, "Text");
        t.effect = effect;
        t.red = t.green = t.blue = grey;
        t.shadowRed = t.shadowGreen = t.shadowBlue = shadow;
        t.alpha = 255;
        return t;
    };
    const struct {
        const char* name;
        CLayoutItem text;
        int32_t faults;
    } cases[] = {
        {"black letters outlined in black", text(TEXT_EFFECT_OUTLINE, 0, 0), 1},
        {"dark grey letters with a black shadow", text(TEXT_EFFECT_SHADOW, 80, 0), 1},
        {"black letters in a black block shadow", text(TEXT_EFFECT_BLOCKSHADOW, 0, 20), 1},
        {"black letters, plain", text(TEXT_EFFECT_NONE, 0, 0), 0},
        {"grey letters outlined in black", text(TEXT_EFFECT_OUTLINE, 81, 0), 0},
        {"white letters outlined in black", text(TEXT_EFFECT_OUTLINE, 255, 0), 0},
        {"black letters outlined in white", text(TEXT_EFFECT_OUTLINE, 0, 255), 0},
    };
    for (const auto& c : cases) {
        CLayoutRecord record;
        record.items = {window, c.text};
        const std::vector<std::string> faults = layoutFaults(record, 800, 600);
        EXPECT_EQ(static_cast<int32_t>(faults.size()), c.faults) << c.name;
        if (c.faults > 0 && !faults.empty()) {
            // All faulty cases break the same rule, so one fixed message replaces the column of
            // expected words that the other tables have.
            EXPECT_NE(faults[0].find("dark text is drawn plain"), std::string::npos) << c.name << ": " << faults[0];
        }
    }
}

// Draws real screens of a running game and hands the recorded frame to the guard. Tests describe
// their screens as views, an opening function each, and checkViews goes through them. Views work
// on the game's global state, so a test that changes shared selections or data puts them back at
// its end.
class LayoutGuardTest : public CGameSizeScreensTest {
protected:
    void SetUp() override
    {
        // The base fixture has to be set up first: the values below are written into the game it
        // has prepared and would otherwise be at the mercy of its setup.
        CGameSizeScreensTest::SetUp();
        // Both flags are cleared so that no waiting audience or council is pending while the views
        // are drawn.
        game.audienceNotViewed = 0;
        game.councilScreenPending = 0;
        // Fixed figures give the views the same numbers to print whatever the base fixture left
        // here.
        game.treasury = 60000;
        game.adminPoints = 900;
        game.focusPoints = 12.0f;
    }
    /** Opens each view, runs two frames with the mouse in a corner and checks the second. */
    void checkViews(const std::vector<CLayoutView>& views)
    {
        // Nothing is reset between two views: what one sets stays for the next unless its own open
        // puts it back. That is why the audience views each write audienceDayFlag, also when the
        // value is 0.
        for (const CLayoutView& v : views) {
            v.open();
            // Keeps the pointer off the view's controls, so that what is checked is the view
            // itself and not a control in its hovered state.
            driver().mouseMove(2, screenHeight - 2);
            // The first frame takes in the change of screen; the record checked is that of the
            // second, when the view has settled.
            gameFrames(2);
            EXPECT_LAYOUT_CLEAN(v.name);
            // Colour problems collected by the fixture fail the view as well. Other kinds of
            // problem line are passed over in this loop.
            for (const std::string& line : problems())
                EXPECT_EQ(line.find("[color]"), std::string::npos) << v.name << ": " << line;
        }
    }
};

// A new game doesn't offer each state of the planet screen, so the test first edits a few planets
// into a colony, a border world, a scouted alien world and an explored empty one. The searches
// depend on each other: a later one sees what the earlier edits have marked.
TEST_F(LayoutGuardTest, PlanetScreensAndTheListOfPlanets)
{
    const int32_t capital = game.capitalPlanet;
    const auto planet = [](int32_t p, int32_t tab) {
        return [p, tab] {
            // The screen is opened before the planet is chosen, as opening clears the selections.
            // In the other order the choice would be lost.
            openScreen(INGAME_SCREEN_PLANET, tab);
            inGameSelectedPlanet = p;
        };
    };
    // The first neighbour of the capital is turned into a colony. Owner and shown owner are
    // written together, so that the planet the player sees agrees with the one the game holds.
    const int32_t colony = planets[capital].lanes[0];
    planets[colony].owner = planets[colony].shownOwner = OWNER_EMPIRE;
    planets[colony].colonized = planets[colony].explored = 1;
    // The colony borders a major race: its military section shows that race's border priority.
    const int32_t border = planets[colony].lanes[planets[colony].lanes[0] == capital ? 1 : 0];
    // The neighbour taken is never reached through the lane back to the capital: if the colony's
    // lane 0 leads there, lane 1 is used. Otherwise the capital itself could be handed to the
    // alien race, and the capital's views would show a foreign planet.
    planets[border].owner = planets[border].shownOwner = firstRace();
    // Both ends are exclusive: owners above the rebels and below OWNER_SLOTS. The search runs
    // after the border planet has changed hands, so it may return that very planet.
    const int32_t alien = firstPlanet([](const CPlanet& p) {
        return p.systemKind == SYSTEMKIND_NORMAL && p.owner > OWNER_REBELS && p.owner < OWNER_SLOTS;
    });
    // Marked before the search for an unexplored planet, so that search can't return this planet
    // and the two views stay different.
    planets[alien].explored = planets[alien].recon = 1;
    const int32_t unexplored =
        firstPlanet([](const CPlanet& p) { return p.systemKind == SYSTEMKIND_NORMAL && !p.explored; });
    const int32_t singularity = firstPlanet([](const CPlanet& p) { return p.systemKind == SYSTEMKIND_SPECIAL; });
    // Leaves out the planet chosen as unexplored. This one is marked explored just below, and if
    // both were the same planet the unexplored view would no longer show an unexplored one.
    const int32_t uninhabited = firstPlanet([unexplored](const CPlanet& p) {
        return p.systemKind == SYSTEMKIND_NORMAL && p.owner == OWNER_NONE && &p != &planets[unexplored];
    });
    planets[uninhabited].explored = 1;
    checkViews({
        {"planet overview (capital)", planet(capital, 0)},
        {"planet overview (colony)", planet(colony, 0)},
        {"planet overview (alien)", planet(alien, 0)},
        {"planet overview (unexplored)", planet(unexplored, 0)},
        {"planet overview (singularity)", planet(singularity, 0)},
        {"planet construction", planet(capital, 2)},
        {"planet governor", planet(capital, 4)},
        {"planet orders", planet(capital, 7)},
        {"planet orders (alien)", planet(alien, 7)},
        {"planet orders (uninhabited)", planet(uninhabited, 7)},
        {"planet strategic actions", planet(alien, 8)},
        {"planet rename", planet(capital, 9)},
        {"list of planets", [] { openScreen(INGAME_SCREEN_PLANET_LIST, 0); }},
        {"list of planets with a search",
         [] {
             openScreen(INGAME_SCREEN_PLANET_LIST, 0);
             planetListView.search = "a";
         }},
    });
    // The last view left "a" in the list's search, which is global and would go on filtering the
    // list.
    planetListView.search.clear();
    // The crests of the fleets operating in the capital's sector stand in the military
    // section's box, three of them and four (as long games have them).
    const std::vector<CFleet> fleets = militaryFleets;
    // The whole fleet list has been copied just above, because the views below rewrite a sector
    // entry of each fleet.
    const int32_t sector = militaryPlanetSector(capital);
    // Gives a view in which exactly n fleets operate in the sector. With n = 3 the fleets
    // FLEET_FIRST to FLEET_FIRST + 2 get 1 and the rest 0, so the count doesn't depend on how the
    // game had placed them. The entries are written when the view opens.
    const auto operating = [planet, sector, capital](int32_t n) {
        return [planet, sector, capital, n] {
            for (int32_t f = FLEET_FIRST; f <= FLEET_LAST; ++f)
                militaryFleets[static_cast<size_t>(f)].sectors[sector] = f < FLEET_FIRST + n ? 1 : 0;
            planet(capital, 0)();
        };
    };
    checkViews({
        {"planet overview (capital, three fleets in its sector)", operating(3)},
        {"planet overview (capital, four fleets in its sector)", operating(4)},
    });
    // Puts back the copy, and with it the sector entries the two views have overwritten.
    militaryFleets = fleets;
}

// Sends a click and key presses through the driver instead of writing planetListView.search, so
// the field's focus, its handling of keys and its drawing are all exercised. The field's place is
// read from the guard's record, which keeps the test independent of where the screen puts it.
TEST_F(LayoutGuardTest, TheSearchTypedIntoTheListOfPlanets)
{
    // Typed into the focused field, as the player types it.
    openScreen(INGAME_SCREEN_PLANET_LIST, 0);
    // Starts from an empty search, since the assertion below compares the whole string with "ter".
    planetListView.search.clear();
    driver().mouseMove(2, screenHeight - 2);
    gameFrames(2);
    // Stays a default item if the loop finds no text input; the assertion on its kind then stops
    // the test before a click goes to a meaningless place.
    CLayoutItem input;
    for (const CLayoutItem& i : layoutGuardRecord().items)
        if (i.kind == LAYOUT_AREA && i.text == "text input") input = i;
    ASSERT_EQ(input.kind, LAYOUT_AREA);
    // Aims a little inside the field's top left corner rather than at its edge.
    driver().click(input.x + 20, input.y + 10);
    // The click needs a frame of its own to give the field the focus before the first key arrives.
    // The keys follow one per frame for the same reason.
    gameFrame();
    for (const int32_t k : {SDLK_t, SDLK_e, SDLK_r}) {
        key(k);
        gameFrame();
    }
    ASSERT_EQ(planetListView.search, "ter");
    // Draws once more with the three letters already in the search, so that the record checked
    // next holds the complete word.
    gameFrame();
    EXPECT_LAYOUT_CLEAN("list of planets, \"ter\" typed into its search");
    const CLayoutItem typed = layoutGuardFindText("ter");
    ASSERT_EQ(typed.kind, LAYOUT_TEXT);
    // The search field is a light box with black letters, so the outline of the surrounding frame
    // must not reach them.
    EXPECT_EQ(typed.effect, TEXT_EFFECT_NONE);
    EXPECT_EQ(std::vector<int32_t>({typed.red, typed.green, typed.blue, typed.alpha}),
              std::vector<int32_t>({0, 0, 0, 255}));
    driver().click(2, screenHeight - 2);  // the field lets go of the keys
    gameFrame();
    planetListView.search.clear();
}

TEST_F(LayoutGuardTest, EmpireNoblesAndTasksWindows)
{
    // A reform under way for a turn with every house and the people behind it: its row
    // holds the progress line, the bar and the most crests.
    game.lawFlags[LAW_REFORMS_ACT] = 1;
    // The steps depend on each other: the act is in force, the reform gets its supporters, it is
    // begun, and a turn passes so that there is progress to draw.
    const int32_t reform = reformAtOrder(1);
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) reformSetHouseSupport(reform, h);
    reformSetPopularSupport(reform);
    // Stops the test if the reform can't begin; the laws page would then be checked without the
    // row it is opened for.
    ASSERT_TRUE(reformInitiate(reform));
    reformsTurn();
    // Proves that the turn moved the reform on, as the bar and progress line are the point of the
    // view.
    ASSERT_GT(reforms[static_cast<size_t>(reform)].progress, 0);
    checkViews({
        {"Empire: court", [] { openScreen(INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_COURT); }},
        {"Empire: ministries", [] { openScreen(INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_MINISTRIES); }},
        {"Empire: laws (a reform in progress)", [] { openScreen(INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_LAWS); }},
        {"Empire: reforms", [] { openScreen(INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_LAWS, LAWPAGE_REFORMS); }},
        {"Empire: summary", [] { openScreen(INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_SUMMARY); }},
        {"Noble houses", [] { openScreen(INGAME_SCREEN_NOBLES, INGAME_SUBTAB_NOBLES_HOUSE); }},
        {"Noble house", [] { openScreen(INGAME_SCREEN_NOBLES, INGAME_SUBTAB_NOBLES_HOUSE, 3); }},
        {"Great Council", [] { openScreen(INGAME_SCREEN_NOBLES, INGAME_SUBTAB_NOBLES_COUNCIL); }},
        {"Tasks", [] { openScreen(INGAME_SCREEN_TASKS, INGAME_SUBTAB_TASKS_VICTORY); }},
        {"Reports", [] { openScreen(INGAME_SCREEN_REPORTS, 0); }},
    });
}

// Fills the research queues with long names and later the share lists with large numbers, because
// texts that fit with a new game's short values may not fit with these.
TEST_F(LayoutGuardTest, ResearchFinancesAndIndustry)
{
    const auto research = [](int32_t tab, int32_t field) {
        return [tab, field] {
            openScreen(INGAME_SCREEN_RESEARCH, tab);
            // Set after openScreen, which clears selections. Field 0 is the overview and 1 to 5
            // are the trees.
            researchSelection = field;
        };
    };
    // Every field researching its longest-named technology of the next levels (the
    // overview prints its name), with three of them queued in the trees.
    for (int32_t f = RESEARCHFIELD_CONSTRUCTION; f <= RESEARCHFIELD_LAST; ++f) {
        // Zero means that nothing has been found yet. It can't be mistaken for a technology, as
        // the loop starts at id 1.
        int32_t longest = 0;
        for (size_t id = 1; id < researchTechs.size(); ++id) {
            const CResearch& t = researchTechs[id];
            // Passes over other fields, finished technologies and those more than one level above
            // the field's highest. With a highest level of 2, level 3 is still considered and
            // level 4 is not.
            if (t.field != f || t.researched || t.level > researchFields[static_cast<size_t>(f)].highestLevel + 1)
                continue;
            // The first hit is taken as it is; after that only a strictly longer name replaces it,
            // so the lowest id wins among names of equal length.
            if (longest == 0 || std::strlen(t.name) > std::strlen(researchTechs[static_cast<size_t>(longest)].name))
                longest = static_cast<int32_t>(id);
        }
        // Queued before the others so that it stands first and is the one whose name the overview
        // prints.
        if (longest != 0) researchQueueAdd(longest);
        // Adds at most two more technologies under the same limits of field and level. A
        // queuePosition other than 0 means already queued, which keeps the longest-named one from
        // being added twice.
        for (size_t id = 1, n = 0; id < researchTechs.size() && n < 2; ++id)
            if (researchTechs[id].field == f && !researchTechs[id].researched && researchTechs[id].queuePosition == 0 &&
                researchTechs[id].level <= researchFields[static_cast<size_t>(f)].highestLevel + 1) {
                researchQueueAdd(static_cast<int32_t>(id));
                ++n;
            }
    }
    checkViews({
        {"Research overview", research(10, 0)},
        {"Research tree 1", research(10, 1)},
        {"Research tree 2", research(10, 2)},
        {"Research tree 3", research(10, 3)},
        {"Research tree 4", research(10, 4)},
        {"Research tree 5", research(10, 5)},
        {"Research bonuses", research(11, 0)},
        {"Finances: taxes", [] { openScreen(INGAME_SCREEN_FINANCES, FINANCES_TAB_TAXES); }},
        {"Finances: budget", [] { openScreen(INGAME_SCREEN_FINANCES, FINANCES_TAB_BUDGET); }},
        {"Finances: trade", [] { openScreen(INGAME_SCREEN_FINANCES, FINANCES_TAB_TRADE); }},
        {"Finances: F.E.D. income", [] { openScreen(INGAME_SCREEN_FINANCES, FINANCES_TAB_FED); }},
        {"Industry: production", [] { openScreen(INGAME_SCREEN_ECONOMY, ECONOMY_TAB_ECONOMY); }},
        {"Industry: rare resources", [] { openScreen(INGAME_SCREEN_ECONOMY, ECONOMY_TAB_RARE); }},
        {"Industry: projects", [] { openScreen(INGAME_SCREEN_ECONOMY, ECONOMY_TAB_PROJECTS); }},
    });
    // A late game's shareholders: every house holds a thousand shares or more.
    std::vector<int32_t> shares;
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) {
        // Read before it is overwritten, one value per house in the order of the loop, for the
        // restoring loop below.
        shares.push_back(houseGetAttribute(h, HOUSEATTR_FED_SHARES));
        // Gives each house a different number of four digits or more: house 3 gets 1750, for
        // example.
        houseSetAttribute(h, HOUSEATTR_FED_SHARES, 1000 + 250 * h);
    }
    // A separate call, as the shares have to be in place before the frame is drawn, while the list
    // above needed the original ones.
    checkViews({{"Finances: F.E.D. income (1,000 shares and more)",
                 [] { openScreen(INGAME_SCREEN_FINANCES, FINANCES_TAB_FED); }}});
    // The first saved value belongs to HOUSE_ROYAL, hence the index h - HOUSE_ROYAL.
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h)
        houseSetAttribute(h, HOUSEATTR_FED_SHARES, shares[static_cast<size_t>(h - HOUSE_ROYAL)]);
}

TEST_F(LayoutGuardTest, MilitaryScreen)
{
    const auto page = [](int32_t p) {
        return [p] {
            openScreen(INGAME_SCREEN_MILITARY, MILITARY_TAB_HIGH_COMMAND_ID);
            // Kept outside the screen and tab numbers, so it is set by hand after opening the tab.
            highCommandPage = p;
        };
    };
    checkViews({
        {"High Command: allocation", page(HIGHCOMMAND_PAGE_ALLOCATION)},
        {"High Command: orders", page(HIGHCOMMAND_PAGE_ORDERS)},
        {"High Command: crews", page(HIGHCOMMAND_PAGE_CREWS)},
        {"High Command: weapons", page(HIGHCOMMAND_PAGE_WEAPONS)},
        {"Fleets", [] { openScreen(INGAME_SCREEN_MILITARY, MILITARY_TAB_FLEETS_ID); }},
        {"Fleet window",
         [] {
             openScreen(INGAME_SCREEN_MILITARY, MILITARY_TAB_FLEETS_ID);
             // A selected fleet replaces the list by that fleet's window. The squadron template
             // and the ship below are reached in the same way, through the selection of their
             // tab's state.
             fleetsTabState.selectedFleet = 1;
         }},
        {"Squadrons", [] { openScreen(INGAME_SCREEN_MILITARY, MILITARY_TAB_SQUADRONS_ID); }},
        {"Squadron template",
         [] {
             openScreen(INGAME_SCREEN_MILITARY, MILITARY_TAB_SQUADRONS_ID);
             squadronsTabState.selectedDesign = owners[OWNER_EMPIRE].designTemplate;
         }},
        {"Battle simulation",
         [] { openScreen(INGAME_SCREEN_MILITARY, MILITARY_TAB_SQUADRONS_ID, SQUADRONS_BATTLE_SIMULATION); }},
        {"Ships", [] { openScreen(INGAME_SCREEN_MILITARY, MILITARY_TAB_SHIPS_ID); }},
        {"Ship",
         [] {
             openScreen(INGAME_SCREEN_MILITARY, MILITARY_TAB_SHIPS_ID);
             shipsTabState.selectedShip = 2;
         }},
    });
    // The page is global and would otherwise stay on weapons, the last one opened.
    highCommandPage = HIGHCOMMAND_PAGE_ALLOCATION;
}

TEST_F(LayoutGuardTest, AliensScreen)
{
    const int32_t race = firstRace();
    // Without a race the views below would select race 0, which shows the list, and five of them
    // would pass without testing a race's window.
    ASSERT_NE(race, 0);
    const auto view = [race](int32_t owner, int32_t tab) {
        return [race, owner, tab] {
            (void)race;
            openScreen(INGAME_SCREEN_ALIENS, ALIENS_SUBTAB, tab);
            // Owner 0 means no race chosen and gives the list; another number opens that race on
            // the tab given. It follows openScreen because opening clears the selection.
            aliensSelectedRace = owner;
        };
    };
    checkViews({
        {"Aliens: list", view(0, 0)},
        {"Aliens: overview", view(race, ALIENS_TAB_OVERVIEW)},
        {"Aliens: diplomacy", view(race, ALIENS_TAB_DIPLOMACY)},
        {"Aliens: espionage", view(race, ALIENS_TAB_ESPIONAGE)},
        {"Aliens: mass orders", view(race, ALIENS_TAB_MASS_ORDERS)},
        {"Aliens: relations", view(race, ALIENS_TAB_RELATIONS)},
    });
}

TEST_F(LayoutGuardTest, HelpAndDeveloperWindows)
{
    const auto help = [](int32_t window, int32_t page) {
        return [window, page] {
            // Help is a window over a screen and not a screen itself, so the view sets the map as
            // the ground and then the window and page directly.
            inGameScreenId = INGAME_SCREEN_MAP;
            inGameWindowId = window;
            ingameHelpPage = page;
        };
    };
    checkViews({
        {"Help: index", help(IWINDOW_ID_HELP_INDEX, 0)},
        {"Help: chapter", help(HELP_WINDOW_VIEWER_FIRST, 2)},
        {"Help: hot keys", help(HELP_WINDOW_HOTKEYS, 0)},
        {"Help: galaxy map", help(HELP_WINDOW_GALAXY_MAP, 0)},
    });
    // Closes the help window, which would otherwise lie over the screens opened afterwards.
    inGameWindowId = 0;
}

TEST_F(LayoutGuardTest, PoliticsWindowsCardsAndDialogs)
{
    houseAddWealth(HOUSE_ROYAL, 50000);
    int32_t holders[COURT_SEATS + 1];
    courtSeatHolders(holders);
    // Seat 5's holder stands for a courtier of the court; both courtier views use this same
    // person.
    const int32_t courtier = holders[5];
    checkViews({
        {"courtier window",
         [courtier] {
             openScreen(INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_COURT);
             // The window opens because a courtier is selected, so this has to come after
             // openScreen. The minister and house member windows below work the same way.
             politicsScreens.courtSelectedCourtier = courtier;
         }},
        {"courtier window: ministries",
         [courtier] {
             openScreen(INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_COURT);
             politicsScreens.courtSelectedCourtier = courtier;
             politicsScreens.courtierWindowPage = COURTIERPAGE_MINISTRY;
         }},
        {"minister window",
         [] {
             openScreen(INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_MINISTRIES);
             // Looked up when the view opens, so it is the minister in office at that time.
             politicsScreens.ministrySelectedMinister = departmentGetMinister(2);
             politicsScreens.ministerWindowPage = MINISTERPAGE_EXPANSION;
         }},
        {"house member card",
         [] {
             openScreen(INGAME_SCREEN_NOBLES, INGAME_SUBTAB_NOBLES_HOUSE, 3);
             politicsScreens.houseSelectedMember = houses[3].head;
         }},
        {"house rename dialog",
         [] {
             openScreen(INGAME_SCREEN_NOBLES, INGAME_SUBTAB_NOBLES_HOUSE, 3);
             // Puts the dialog straight into its editing state, with a long name already in the
             // field to test its width.
             politicsScreens.houseRenaming = true;
             politicsScreens.houseRenameText = "House of the Long Name";
         }},
        {"Great Council agenda",
         [] {
             openScreen(INGAME_SCREEN_NOBLES, INGAME_SUBTAB_NOBLES_COUNCIL);
             game.councilAgendaOpen = 1;
             // Called after the agenda is marked open, so that the window has its content ready in
             // the first frame.
             councilPrepareAgenda();
         }},
        {"reforms",
         [] {
             openScreen(INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_LAWS, LAWPAGE_REFORMS);
             // The act is put in force before a frame is drawn, so the page is laid out with
             // reforms available.
             game.lawFlags[LAW_REFORMS_ACT] = 1;
         }},
    });
}

TEST_F(LayoutGuardTest, DeveloperWindowsOverlayAndAreaEditor)
{
    // The three switches are global. They are turned on before the pages are opened and off again
    // at the end, so later tests run as for a normal player.
    devMode = 1;
    testerMode = 1;
    testerAccess = 1;
    // Both resets give the developer windows a known starting state here, and remove what the
    // views have changed when they are called again below.
    devDataResetAll();
    devPanelResetAll();
    std::vector<CLayoutView> views;
    // One view per entry of the table, so a page added to DEV_PANEL_PAGES is covered without a
    // change here. The entry is captured by value, since the view runs after the loop has moved
    // on.
    for (const CDevPanelPage& p : DEV_PANEL_PAGES)
        views.push_back({p.shot, [p] {
                             openScreen(INGAME_SCREEN_DEV_PANEL, p.section, p.page);
                             // The graphics page alone gets an id to inspect, so it is checked
                             // with its inspector filled.
                             if (p.section == DEVPANEL_TOOLS && p.page == DEVTOOLS_GRAPHICS) devPanel.inspectId = 1;
                         }});
    views.push_back({"interface test page", [] { openScreen(INGAME_SCREEN_DEV_TEST, 1); }});
    // The area editor in each corner, with the entries of the window frame's domain, with
    // more options and with its help.
    for (int32_t corner = 0; corner < 4; ++corner)
        for (int32_t state = 0; state < 3; ++state)
            views.push_back({"area editor", [corner, state] {
                                 // Four corners times three states make twelve views: state 0 is
                                 // the plain editor, 1 shows more options and 2 the help.
                                 openScreen(INGAME_SCREEN_MAP, 0);
                                 devData.showOverlay = 1;
                                 devData.showAreaEditor = 1;
                                 devData.areaEditorCorner = corner;
                                 // This line and the next write both switches in each view, true
                                 // or false, so that the state of the previous view is switched
                                 // off as well.
                                 areaStore().moreOptions = state == 1;
                                 areaStore().helpShown = state == 2;
                             }});
    checkViews(views);
    areaStore().moreOptions = areaStore().helpShown = false;
    devMode = testerMode = testerAccess = 0;
    devDataResetAll();
    devPanelResetAll();
}

// Draws the bars directly, without a screen, for each office code and both sexes, laid out on a
// grid so that one frame holds them without touching each other. A label too wide for its bar then
// is the only thing left for the guard to find.
TEST_F(LayoutGuardTest, EveryOfficeBarLabelFitsItsBar)
{
    driver().frame([] {
        for (int32_t code = 1; code <= OFFICEBAR_DIPLOMAT_POSITION; ++code)
            for (int32_t sex = 0; sex <= 1; ++sex) {
                // Numbers the bars from 0, two per code, ten to a row. Code 6 with sex 1 gives k =
                // 11, which is column 1 of row 1: x 140 and y 30.
                const int32_t k = (code - 1) * 2 + sex;
                portraitDrawOfficeBar(code, 1, sex, 20 + (k % 10) * 120, 10 + (k / 10) * 20);
            }
    });
    EXPECT_LAYOUT_CLEAN("office bars");
}

namespace {
/** The effect of the first printed run that is the text or starts with it (words of a
 *  wrapped block are runs of their own: a text's first word will do); -1 when none. */
int32_t printedEffect(const std::string& text)
{
    // Only the start of a run is compared, and the first match in drawing order wins. A word that
    // also begins an earlier run, such as a tab's label, would give the effect of that run
    // instead.
    for (const CLayoutItem& i : layoutGuardRecord().items)
        if (i.kind == LAYOUT_TEXT && i.text.compare(0, text.size(), text) == 0) return i.effect;
    // Matches none of the effects the tests expect, so a text that was not printed at all fails
    // the comparison.
    return -1;
}
}  // namespace

// Checks one known text per window for the effect it really has on the screen, where checkViews
// only reports what breaks a rule.
TEST_F(LayoutGuardTest, InGameWindowsOutlineTheirTextsAndDarkTextOnALightBoxIsPlain)
{
    // Titles and rows whose own drawing names no effect show the frame's outline (the top
    // bar's "text effect 1, black shadow"); black text on a light box is plain.
    audienceSpeakersEnsure();
    int32_t holders[COURT_SEATS + 1];
    courtSeatHolders(holders);
    const int32_t courtier = holders[5];
    const struct {
        const char* view;
        std::function<void()> open;
        // Must be the beginning of a printed run, as printedEffect looks for it there.
        const char* text;
        int32_t effect;
    } cases[] = {
        {"Finances", [] { openScreen(INGAME_SCREEN_FINANCES, FINANCES_TAB_BUDGET); }, "Finances", TEXT_EFFECT_OUTLINE},
        {"Military", [] { openScreen(INGAME_SCREEN_MILITARY, MILITARY_TAB_HIGH_COMMAND_ID); }, "Military",
         TEXT_EFFECT_OUTLINE},
        {"Tasks", [] { openScreen(INGAME_SCREEN_TASKS, INGAME_SUBTAB_TASKS_VICTORY); }, "Tasks", TEXT_EFFECT_OUTLINE},
        {"Tasks: a row of its small window", [] { openScreen(INGAME_SCREEN_TASKS, INGAME_SUBTAB_TASKS_VICTORY); },
         "Required", TEXT_EFFECT_OUTLINE},
        {"Empire", [] { openScreen(INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_SUMMARY); }, "Empire",
         TEXT_EFFECT_OUTLINE},
        {"Help",
         [] {
             inGameScreenId = INGAME_SCREEN_MAP;
             inGameWindowId = IWINDOW_ID_HELP_INDEX;
         },
         "Help - Manual", TEXT_EFFECT_OUTLINE},
        {"Help: the index box",
         [] {
             inGameScreenId = INGAME_SCREEN_MAP;
             inGameWindowId = IWINDOW_ID_HELP_INDEX;
         },
         "How to Play", TEXT_EFFECT_OUTLINE},
        {"Research: a field block",
         [] {
             openScreen(INGAME_SCREEN_RESEARCH, RESEARCH_TAB_TECHNOLOGIES);
             researchSelection = 0;
         },
         "Nothing queued for research", TEXT_EFFECT_OUTLINE},
        {"Squadrons: the new design's card", [] { openScreen(INGAME_SCREEN_MILITARY, MILITARY_TAB_SQUADRONS_ID); },
         "Enters", TEXT_EFFECT_OUTLINE},
        {"Squadrons: a design's card", [] { openScreen(INGAME_SCREEN_MILITARY, MILITARY_TAB_SQUADRONS_ID); },
         "Age:", TEXT_EFFECT_OUTLINE},
        {"Review imperial officials",
         [] { openScreen(INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_AUDIENCE, AUDIENCE_TAB_REVIEW); }, "Ready",
         TEXT_EFFECT_NONE},
        {"Banquet", [] { openScreen(INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_AUDIENCE, AUDIENCE_TAB_BANQUET); },
         "Banquet", TEXT_EFFECT_NONE},
        {"courtier window",
         [courtier] {
             openScreen(INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_COURT);
             politicsScreens.courtSelectedCourtier = courtier;
         },
         "Courtier management", TEXT_EFFECT_NONE},
    };
    for (const auto& c : cases) {
        c.open();
        driver().mouseMove(2, screenHeight - 2);
        gameFrames(2);
        EXPECT_EQ(printedEffect(c.text), c.effect) << c.view << ": \"" << c.text << "\"";
        // Closes a help window and resets the screens after each case, so a case doesn't begin
        // with the window of the one before.
        inGameWindowId = 0;
        screensReset();
    }
}

namespace {
/** The effect of each office bar's label in the last frame, in drawing order: the label's
 *  letters are the texts printed right after the bar, on it; -1 for a label whose letters
 *  differ. */
std::vector<int32_t> officeLabelEffects()
{
    // Goes through the record once per bar: an office bar is an area of that name, and its label
    // is the unbroken run of text items right after it.
    std::vector<int32_t> effects;
    const std::vector<CLayoutItem>& items = layoutGuardRecord().items;
    for (size_t b = 0; b < items.size(); ++b) {
        const CLayoutItem& bar = items[b];
        if (bar.kind != LAYOUT_AREA || bar.text != "office bar") continue;
        // Three kinds of value are kept apart: -2 before the first letter, an effect while the
        // letters agree, and -1 once they differ.
        int32_t effect = -2;  // no letter
        // Ends at the first item that is not a text, so letters of the next card aren't counted
        // with this bar.
        for (size_t k = b + 1; k < items.size() && items[k].kind == LAYOUT_TEXT; ++k) {
            const CLayoutItem& t = items[k];
            // The text must start in one of the bar's rows, from bar.y up to but not including
            // bar.y + bar.h. A line printed right under the bar ends the label.
            if (t.y < bar.y || t.y >= bar.y + bar.h) break;
            // For letters with effects 1, 1 and 0 the value goes 1, 1, -1. It then stays at -1, as
            // no later letter has that as its effect.
            effect = effect == -2 || effect == t.effect ? t.effect : -1;
        }
        // A bar without letters is left out, so the size of the result is the number of labelled
        // bars.
        if (effect != -2) effects.push_back(effect);
    }
    return effects;
}
}  // namespace

// Drawing one card can leave a changed text effect behind, which shows only from the second card
// on. The test therefore looks at the label of each card drawn in a window, and at some texts
// printed after a badge or card.
TEST_F(LayoutGuardTest, EveryCardOfAWindowLooksLikeItsFirst)
{
    // An office label sets no effect of its own: on every card of a window it carries the
    // window's, the frame's outline, as on the first card (the stats boxes, a race card's
    // name and an audience card's band print in their own style and put the line's back).
    // The lines after the planet's development badge and after a race card go on in the
    // window's style too.
    audienceSpeakersEnsure();
    // Fills the queue so that the audience view has cards to draw; the queue is cleared again at
    // the end.
    audienceTestQueueDay();
    audienceAddToQueue(AUDIENCETYPE_DIPLOMACY, 0, 0, 0, 17, 1);
    const int32_t race = firstRace();
    ASSERT_NE(race, 0);
    const struct {
        const char* view;
        std::function<void()> open;
        size_t cards;                    ///< at least this many labelled bars
        std::vector<const char*> texts;  ///< texts that go on in the window's outline
    } views[] = {
        {"Empire: court", [] { openScreen(INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_COURT); }, COURT_SEATS, {}},
        {"Empire: ministries",
         [] { openScreen(INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_MINISTRIES); },
         DEPARTMENT_LAST,
         {}},
        {"Noble house", [] { openScreen(INGAME_SCREEN_NOBLES, INGAME_SUBTAB_NOBLES_HOUSE, 3); }, 3, {}},
        {"Fleet window",
         [] {
             openScreen(INGAME_SCREEN_MILITARY, MILITARY_TAB_FLEETS_ID);
             fleetsTabState.selectedFleet = 1;
         },
         2,
         {}},
        {"planet overview (capital)",
         [] {
             openScreen(INGAME_SCREEN_PLANET, 0);
             inGameSelectedPlanet = game.capitalPlanet;
         },
         2,
         {"Core", "World"}},
        {"Empire: audience cards",
         [] {
             openScreen(INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_AUDIENCE);
             game.audienceDayFlag = 1;
         },
         3,
         {}},
        {"Aliens: a race's window",
         [race] {
             openScreen(INGAME_SCREEN_ALIENS, ALIENS_SUBTAB, ALIENS_TAB_OVERVIEW);
             aliensSelectedRace = race;
         },
         1,
         {"Civilized", "Status:", "Description:"}},
    };
    for (const auto& v : views) {
        v.open();
        driver().mouseMove(2, screenHeight - 2);
        gameFrames(2);
        const std::vector<int32_t> effects = officeLabelEffects();
        // Without this minimum a view that draws no bars would pass, as the loop below would have
        // nothing to compare.
        EXPECT_GE(effects.size(), v.cards) << v.view;
        for (size_t k = 0; k < effects.size(); ++k)
            EXPECT_EQ(effects[k], TEXT_EFFECT_OUTLINE) << v.view << ": the label of card " << k + 1;
        for (const char* text : v.texts)
            EXPECT_EQ(printedEffect(text), TEXT_EFFECT_OUTLINE) << v.view << ": \"" << text << "\"";
        inGameWindowId = 0;
        screensReset();
    }
    // The audience view sets this flag and leaves it on, so it is taken back here together with
    // the queue.
    game.audienceDayFlag = 0;
    audienceQueueClear();
}

TEST_F(LayoutGuardTest, ASmallWindowHoldsWhatLiesInsideItsBorderLine)
{
    // The frame's border line is no room for the window's texts and controls: the panel
    // recorded is the frame without it (the inset style shows from one cell down).
    driver().frame([] {
        // The first argument picks the style: 0 is the plain small window and 1 the inset one.
        // They are drawn 100 apart so that each gives a panel of its own.
        iWindowSmall(0, 100, 100, 300, 200);
        iWindowSmall(1, 100, 400, 300, 200);
    });
    std::vector<CLayoutItem> panels;
    for (const CLayoutItem& i : layoutGuardRecord().items)
        if (i.kind == LAYOUT_PANEL) panels.push_back(i);
    ASSERT_EQ(panels.size(), 2u);
    const int32_t b = IWINDOW_SMALL_BORDER, cell = IWINDOW_SMALL_CELL;
    // The plain window loses one border width on each side: x and y move in by b, and the width
    // and height shrink by 2 * b.
    EXPECT_EQ(std::vector<int32_t>({panels[0].x, panels[0].y, panels[0].w, panels[0].h}),
              std::vector<int32_t>({100 + b, 100 + b, 300 - 2 * b, 200 - 2 * b}));
    // The inset style is narrower by 8 on each side, so x is 108 and the width 284 before the
    // border is taken off. Its top starts one cell down from 391, and its height is shorter by
    // that cell.
    EXPECT_EQ(std::vector<int32_t>({panels[1].x, panels[1].y, panels[1].w, panels[1].h}),
              std::vector<int32_t>({108 + b, 391 + cell + b, 284 - 2 * b, 200 - cell - 2 * b}));
    EXPECT_EQ(panels[0].text, "small window");
    EXPECT_EQ(panels[1].text, "inset small window");  // no border line along its top
}

namespace {
/** The faults of the guard's record that say the text. */
std::vector<std::string> faultsSaying(const std::string& says)
{
    // Filters the faults of the last drawn frame by their wording, so that a test can count one
    // rule without being disturbed by faults of another.
    std::vector<std::string> found;
    for (const std::string& f : layoutGuardFaults())
        if (f.find(says) != std::string::npos) found.push_back(f);
    return found;
}
}  // namespace

TEST_F(LayoutGuardTest, ABigWindowHoldsWhatLiesInsideItsBorderLine)
{
    // The big frame's border line is no room for the window's texts: a last line printed
    // on it leaves the window, one a row higher stays in it.
    layoutGuardExpectBaseEffect(LAYOUT_BASE_EFFECT_ANY);
    const int32_t x = 100, y = 100, w = 600, h = 400, b = IWINDOW_BIG_BORDER;
    // With y 100 and h 400 the frame ends at 500. The lines start at 482 and 460: the first is
    // still within the frame's outer size but reaches its border line, the second stays clear of
    // it.
    for (const int32_t lineY : {y + h - 18, y + h - 40}) {
        // Only lineY is captured. x, y, w and h are constants known at compile time and used by
        // value, which a lambda may do without a capture.
        driver().frame([lineY] {
            iWindowBig(0, x, y, w, h);
            tSetFontSize(16);
            tSetPosition(x + 20, lineY);
            tPrint("denied.");
            iWindowEnd();
        });
        const auto it = std::find_if(layoutGuardRecord().items.begin(), layoutGuardRecord().items.end(),
                                     [](const CLayoutItem& i) { return i.kind == LAYOUT_WINDOW; });
        // Checked before the iterator is read below; without a window in the record it would be
        // the end of the list.
        ASSERT_NE(it, layoutGuardRecord().items.end());
        EXPECT_EQ(std::vector<int32_t>({it->x, it->y, it->w, it->h}),
                  std::vector<int32_t>({x + b, y + b, w - 2 * b, h - 2 * b}));
        // One fault for the line at 482 and none for the one at 460.
        EXPECT_EQ(faultsSaying("text \"denied.\"").size(), lineY == y + h - 18 ? 1u : 0u)
            << layoutGuardReport("the window");
    }
}

TEST_F(LayoutGuardTest, OutlinedBoxesIconsPicturesAndImageBoxesReachTheRecord)
{
    layoutGuardExpectBaseEffect(LAYOUT_BASE_EFFECT_ANY);
    // A column drawn with the screen's own fill and outline holds its heading: one a few
    // units wider than the column leaves it, one that fits stays in it.
    for (const int32_t overrun : {3, -10}) {
        driver().frame([overrun] {
            iWindowSmall(0, 20, 100, 700, 500);
            tSetFontSize(14);
            // The column's width is derived from the measured heading, so the test holds whatever
            // the font's letter widths are.
            const int32_t len = tGetStringLen("Squadrons in this Fleet");
            // The fill and the outline share one rectangle. The guard is expected to take such a
            // box for a frame, which is why the fault is looked for as "leaves frame".
            gFill(40, 150, len + 10 - overrun, 300, 90, 90, 90, 60);
            gRectColor(40, 150, len + 10 - overrun, 300, 0, 0, 0, 120);
            tSetPosition(50, 400);
            tPrint("Squadrons in this Fleet");
        });
        EXPECT_EQ(faultsSaying("leaves frame").size(), overrun > 0 ? 1u : 0u) << layoutGuardReport("the column");
    }
    // An icon in a line, a picture and an image box placed by a screen.
    driver().frame([] {
        iWindowSmall(0, 20, 100, 700, 500);
        fontSizeSmall();
        tSetPosition(50, 150);
        tPrint("Fertility");
        iDrawIcon(ICON_FOOD_OUTLINE);
        iDrawPicture("data/images/interface/frontierplanet.png", 300, 150, 24, 24);
        iDrawImageBox("data/images/interface/frontierplanet.png", 400, 150, 64, 26);
    });
    // Pointers into the guard's record, good only until another frame is recorded. They are read
    // before the next one is drawn.
    std::vector<const CLayoutItem*> pictures, boxes;
    for (const CLayoutItem& i : layoutGuardRecord().items) {
        if (i.kind == LAYOUT_PICTURE) pictures.push_back(&i);
        if (i.kind == LAYOUT_AREA && i.text == "image box") boxes.push_back(&i);
    }
    ASSERT_EQ(pictures.size(), 2u);
    const CLayoutItem fertility = layoutGuardFindText("Fertility");
    // The icon follows its text without a gap: it begins exactly where the printed word ends.
    EXPECT_EQ(pictures[0]->x, fertility.x + fertility.w);
    EXPECT_EQ(pictures[0]->w, ICON_SIZE);
    EXPECT_EQ(std::vector<int32_t>({pictures[1]->x, pictures[1]->y, pictures[1]->w}),
              std::vector<int32_t>({300, 150, 24}));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(std::vector<int32_t>({boxes[0]->x, boxes[0]->y, boxes[0]->w, boxes[0]->h}),
              std::vector<int32_t>({400, 150, 64, 26}));
    EXPECT_LAYOUT_CLEAN("an icon, a picture and an image box apart");
    // Icons printed over a picture cover it.
    driver().frame([] {
        iWindowSmall(0, 20, 100, 700, 500);
        fontSizeSmall();
        // The picture covers x 100 to 124. The two icons are printed one after the other from x
        // 90, and both reach into it, so two faults are expected below.
        iDrawPicture("data/images/interface/frontierplanet.png", 100, 150, 24, 24);
        tSetPosition(90, 160);
        iDrawIcon(ICON_MINERALS_OUTLINE);
        iDrawIcon(ICON_MINERALS_OUTLINE);
    });
    EXPECT_EQ(faultsSaying("covers picture").size(), 2u) << layoutGuardReport("icons over a picture");
}

TEST_F(LayoutGuardTest, APictureOnAnotherIsOneOnlyWhenTheScreenNamesTheKitsPicture)
{
    layoutGuardExpectBaseEffect(LAYOUT_BASE_EFFECT_ANY);
    // A picture the kit records as it draws it (iDrawPicture) and the screen then names is
    // one picture; a picture drawn exactly on another, by the kit or named by the screen,
    // hides it.
    constexpr const char* IMAGE = "data/images/interface/frontierplanet.png";
    // Draws at the same place and size as the named picture below. That exact match is what lets
    // the two count as one picture.
    const auto kitPicture = [] { iDrawPicture(IMAGE, 300, 150, 24, 24); };
    // Records a picture without drawing it, as a screen does to give a name to what it has just
    // drawn.
    const auto named = [] { layoutRecordAdd(LAYOUT_PICTURE, 300, 150, 24, 24, "crest"); };
    const struct {
        const char* name;
        // Run in this order inside one frame. The order matters: a name joins the kit's picture
        // recorded right before it, while a kit picture that follows a name counts as a second
        // one.
        std::vector<std::function<void()>> draws;
        // A name can be given once. In the third case the first name joins the kit's picture and
        // the second is a picture of its own on top of it, which makes two pictures and one fault.
        size_t pictures, faults;
    } cases[] = {
        {"the kit's picture, named by the screen", {kitPicture, named}, 1, 0},
        {"the kit's picture drawn twice", {kitPicture, kitPicture}, 2, 1},
        {"a named picture named again", {kitPicture, named, named}, 2, 1},
        {"the kit's picture drawn on a named one", {kitPicture, named, kitPicture}, 2, 1},
        {"a picture the screen names without the kit, twice", {named, named}, 2, 1},
    };
    for (const auto& c : cases) {
        driver().frame([&c] {
            iWindowSmall(0, 20, 100, 700, 500);
            for (const std::function<void()>& draw : c.draws) draw();
        });
        size_t pictures = 0;
        for (const CLayoutItem& i : layoutGuardRecord().items) pictures += i.kind == LAYOUT_PICTURE ? 1 : 0;
        EXPECT_EQ(pictures, c.pictures) << c.name;
        EXPECT_EQ(faultsSaying("covers picture").size(), c.faults) << c.name << ": " << layoutGuardReport(c.name);
    }
    // The name replaces the kit's.
    driver().frame([&] {
        iWindowSmall(0, 20, 100, 700, 500);
        kitPicture();
        named();
    });
    // The picture is the last thing drawn, so it ends the list, and it must carry the screen's
    // name after the two were joined.
    EXPECT_EQ(layoutGuardRecord().items.back().text, "crest");
}

TEST_F(LayoutGuardTest, ARowPrintedAtSetPlacesKeepsToItsLine)
{
    layoutGuardExpectBaseEffect(LAYOUT_BASE_EFFECT_ANY);
    // A row whose amount is printed at a column and runs past the block's right edge wraps
    // to the next line's left edge: the guard sees it. A paragraph that wraps, and a row
    // that fits, are fine.
    const struct {
        const char* name;
        const char* amount;
        // Distance from the window's left edge to the amount. A value of -1 means no column: the
        // text then goes on after a space, as in a paragraph.
        int32_t column;
        size_t faults;
    } rows[] = {
        {"a row that fits", "Shares: 999", 260, 0},
        {"a row whose amount wraps", "Shares: 1,000 Wealth: 20,000", 260, 1},
        {"a paragraph", "The fleet withdrew from the sector before the enemy could reach it.", -1, 0},
    };
    for (const auto& r : rows) {
        driver().frame([&r] {
            iWindowSmall(0, 100, 100, 400, 300);
            tSetFontSize(16);
            tSetPosition(iWindowCurrent.x, 150);
            tPrint("House Norvan");
            // This is what makes a row: text printed after a jump to a set column may not break to
            // the next line, while the same break in running text is an ordinary wrap.
            if (r.column > 0) tSetCursor(iWindowCurrent.x + r.column, tGetY());
            else tPrint(" ");
            tPrint(r.amount);
            tNewLine();
            // Puts a second row under the first, as in a list, so that a wrapped amount has
            // something following it.
            tPrint("House Ossary");
            iWindowEnd();
        });
        EXPECT_EQ(faultsSaying("wraps off its row").size(), r.faults) << r.name << "\n" << layoutGuardReport(r.name);
    }
}

/** The front end's pages at the game's own window size. */
class LayoutGuardFrontendTest : public CFrontendTest {
protected:
    void SetUp() override
    {
        // Comes first because the window opened next replaces the one the base fixture works with.
        CFrontendTest::SetUp();
        ASSERT_TRUE(glFixtureOpenWindow(APP_SAFE_MODE_WIDTH, APP_SAFE_MODE_HEIGHT));
        layoutGuardExpectBaseEffect(TEXT_EFFECT_NONE);  // the title screen prints plain
        // Called before and after each test, so no help page or state of the help passes from one
        // test to another.
        helpResetAll();
    }
    void TearDown() override
    {
        helpResetAll();
        // Goes back to the fixture's default window before the base class cleans up, so that its
        // teardown and the next tests find the size they started with.
        glFixtureOpenWindow();
        CFrontendTest::TearDown();
    }
};

// Walks through the front end by writing the page variables directly, without clicking through the
// menus. Each entry sets the same five variables, so a page doesn't inherit the sub-page, window
// or chapter of the one before.
TEST_F(LayoutGuardFrontendTest, EveryTitlePage)
{
    const struct {
        const char* name;
        // These go to titleMenuPage, inGameSubTab, inGameWindowId and ingameHelpPage in that
        // order; 0 means none or the first.
        int32_t page, tab, window, chapter;
    } pages[] = {
        {"title", TITLEPAGE_MAIN, 0, 0, 0},
        {"new game", TITLEPAGE_NEWGAME, 0, 0, 0},
        {"new game: extra rules", TITLEPAGE_NEWGAME, SETUP_SUBPAGE_EXTRA_RULES, 0, 0},
        {"dynasty", TITLEPAGE_DYNASTY, 0, 0, 0},
        {"load list", TITLEPAGE_LOAD, 0, 0, 0},
        {"credits", TITLEPAGE_CREDITS, 0, 0, 0},
        {"high scores", TITLEPAGE_HIGHSCORE, 0, 0, 0},
        {"help: index", TITLEPAGE_HELP, 0, IWINDOW_ID_HELP_INDEX, 0},
        {"help: chapter", TITLEPAGE_HELP, 0, HELP_WINDOW_VIEWER_FIRST, 1},
    };
    for (const auto& p : pages) {
        appState = APPSTATE_TITLE;
        appScreenEntered = 1;
        titleMenuPage = p.page;
        inGameSubTab = p.tab;
        inGameWindowId = p.window;
        ingameHelpPage = p.chapter;
        // The dynasty page's buttons need preparing, and as the page is set directly here, the
        // test has to do that itself.
        if (p.page == TITLEPAGE_DYNASTY) newgameStartButtonsPrepare();
        driver().mouseMove(2, 2);
        appFrames(2);
        EXPECT_LAYOUT_CLEAN(p.name);
    }
    // The help opened from the title screen begins its texts plain, as the screen prints.
    appState = APPSTATE_TITLE;
    titleMenuPage = TITLEPAGE_HELP;
    inGameWindowId = IWINDOW_ID_HELP_INDEX;
    appFrames(2);
    // Words the help index is known to print. The in-game test expects the same text outlined, so
    // together they show that the style comes from the surrounding frame.
    const CLayoutItem title = layoutGuardFindText("How to Play");
    ASSERT_EQ(title.kind, LAYOUT_TEXT);
    EXPECT_EQ(title.effect, TEXT_EFFECT_NONE);
    testerMode = testerAccess = 1;  // the Tester tab
    for (int32_t tab = 1; tab <= 6; ++tab) {
        titleMenuPage = TITLEPAGE_OPTIONS;
        optionsTab = tab;
        appFrames(2);
        EXPECT_LAYOUT_CLEAN(("options tab " + std::to_string(tab)).c_str());
    }
    // These are globals shared with the game's own screens, so they are cleared before the end
    // screens are drawn.
    optionsTab = 0;
    testerMode = testerAccess = 0;
    inGameSubTab = 0;
    inGameWindowId = 0;
    // Both end screens are states of the application and not title pages, so they are reached
    // through appState.
    for (const int32_t state : {APPSTATE_GAMEOVER, APPSTATE_VICTORY}) {
        appState = state;
        appScreenEntered = 1;
        appFrames(2);
        EXPECT_LAYOUT_CLEAN(state == APPSTATE_GAMEOVER ? "game over" : "victory");
    }
}

TEST_F(LayoutGuardTest, AudienceTabAndThroneRoom)
{
    audienceSpeakersEnsure();
    checkViews({
        {"Empire: audience",
         [] {
             openScreen(INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_AUDIENCE);
             // Written although it may already be 0: the views after this one turn it on, and each
             // states the value it needs.
             game.audienceDayFlag = 0;
         }},
        {"Empire: audience day",
         [] {
             openScreen(INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_AUDIENCE);
             game.audienceDayFlag = 1;
         }},
        {"Empire: audience review",
         [] {
             openScreen(INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_AUDIENCE, AUDIENCE_TAB_REVIEW);
             game.audienceDayFlag = 0;
         }},
        {"Empire: audience banquet",
         [] {
             openScreen(INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_AUDIENCE, AUDIENCE_TAB_BANQUET);
             game.audienceDayFlag = 0;
         }},
        // On an audience day nothing of the room's own drawing sets the text effect before
        // the boxes: they begin from the frame's outline and print their black text plain.
        {"Empire: audience day, Review imperial officials",
         [] {
             openScreen(INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_AUDIENCE, AUDIENCE_TAB_REVIEW);
             game.audienceDayFlag = 1;
         }},
        {"Empire: audience day, Banquet",
         [] {
             openScreen(INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_AUDIENCE, AUDIENCE_TAB_BANQUET);
             game.audienceDayFlag = 1;
         }},
    });
    game.audienceDayFlag = 0;
    // A day of audiences: the cards, then one audience's decision panel.
    audienceTestQueueDay();
    // Adds a diplomatic audience to the day's list, so that its kind of card is drawn next to the
    // others.
    audienceAddToQueue(AUDIENCETYPE_DIPLOMACY, 0, 0, 0, 17, 1);
    checkViews({
        {"Empire: audience cards",
         [] {
             openScreen(INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_AUDIENCE);
             game.audienceDayFlag = 1;
         }},
    });
    // The queue is part of the game's global state and would leave waiting audiences behind.
    audienceQueueClear();
}

// The decision panel of an audience with many options: its buttons stay clear of the note
// and the "Do not auto close" box under them.
TEST_F(LayoutGuardTest, AudienceDecisionPanel)
{
    audienceSpeakersEnsure();
    // Has to come before the view opens, as the selection below points to one of the audiences
    // queued here.
    audienceTestQueueDay();
    checkViews({
        {"Empire: audience decision",
         [] {
             openScreen(INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_AUDIENCE);
             // A selected audience replaces the cards by its decision panel. It is set after
             // openScreen for the same reason as the other selections.
             SELECTED_AUDIENCE = 4;
         }},
    });
    // Zero closes the panel. The selection is dropped together with the queue, so it doesn't point
    // to an audience that is gone.
    SELECTED_AUDIENCE = 0;
    audienceQueueClear();
}
