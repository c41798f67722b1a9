// dev_tools.cpp: the developer window's tools: the log viewer, the graphics inspector,
// the text performance test, the colour editor, and the interface test page (in-game
// screen 96) with its fixed sample content.
#include "menus/ui/dev_panel.h"

#include "engine/core/color.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/timing.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/image.h"
#include "engine/gfx/layout_record.h"
#include "engine/gfx/text.h"
#include "engine/gfx/window.h"
#include "game/model/app_values.h"
#include "game/ui/ingame_util.h"
#include "gui/common.h"
#include "gui/gui.h"
#include "gui/model/format.h"
#include "gui/model/icon_table.h"
#include "gui/model/richtext.h"
#include "gui/textinput.h"
#include "gui/tooltip.h"
#include "gui/window.h"
#include "menus/ui/dev_panel_widgets.h"

#include <algorithm>
#include <cstdio>

// [SECTION] Log viewer

/** Level buttons, search, paging and the page's lines. */
void devLogViewer(int32_t bottom)
{
    CDevPanelState& s = devPanel;
    // This pass counts instead of printing. The search text is left out, so the total and the page
    // count follow the level filter alone. A level clicked below changes the count from the next
    // frame on.
    const int32_t total = logPrintStored(false, 0, -1, s.logMinLevel, "");
    tPrintf("%d logs total (this filter) ", total);
    static const char* const LEVELS[5] = {"Any", "Notice", "Warning", "Error", "Fatal Error"};
    for (int32_t level = 0; level < 5; level++) {
        // The four levels not in use are drawn in the inactive colour. The reset after each button
        // keeps that colour from reaching the next widget.
        if (s.logMinLevel != level) guiSetInactiveColor();
        if (devButtonInline(LEVELS[level], nullptr)) s.logMinLevel = level;
        guiButtonColorReset();
    }
    if (devButtonInline(" C ", "Clear edit box")) s.logSearch.clear();
    s.logSearch = guiTextInput(tGetX(), tGetY(), 300, s.logSearch, 999);
    tSetCursor(tGetX() + 306, tGetY());
    // The steps stand in two tables so that the page label can be drawn between the backward and
    // the forward buttons. Clicks are only added up here and applied once the page count is known.
    static const struct {
        const char* label;
        int32_t step;
    } BACK[] = {{" << ", -10}, {" < ", -1}}, FORWARD[] = {{" > ", 1}, {" >> ", 10}};
    int32_t step = 0;
    for (const auto& b : BACK)
        if (devButtonInline(b.label, nullptr)) step += b.step;
    char page[48];
    // The label shows the page and count stored by the previous frame, because both are worked out
    // further down, after the buttons have set the cursor.
    snprintf(page, sizeof page, " page: %d/%d ", s.logPage, s.logPageCount);
    tPrint(page);
    for (const auto& b : FORWARD)
        if (devButtonInline(b.label, nullptr)) step += b.step;
    const int32_t right = iWindowContent.right;
    tSetCursor(right - guiButtonWidthForText("Clear status") - 4, tGetY());
    if (devButtonInline("Clear status", "Clears error/warning status")) logClearHighestLevel();
    guiNextLine();

    // At least 1, since the line height is a divisor on the next line.
    const int32_t lineHeight = std::max(1, tGetLineHeight());
    // The lines that fit between the cursor and the bottom, with one font size kept free. With
    // bottom 700, cursor 200, font size 16 and line height 20 it is 484 / 20 = 24. A panel too low
    // for any line still gets one, which keeps the divisions below valid.
    const int32_t perPage = std::max(1, (bottom - tGetY() - tGetFontSize()) / lineHeight);
    // The added 1 covers a partly filled last page, so 50 lines at 24 a page give 3 pages. It also
    // makes an empty log one page, so the clamp below never has an upper bound under its lower
    // one.
    s.logPageCount = total / perPage + 1;
    s.logPage = std::clamp(s.logPage + step, 1, s.logPageCount);
    const int32_t first = (s.logPage - 1) * perPage;
    // The log's lines plain; the panel goes on in the style it had.
    const CTextStyleScope keepStyle;
    tSetEffectPlain();
    logPrintStored(true, first, first + perPage - 1, s.logMinLevel, s.logSearch.c_str());
}

// [SECTION] Graphics inspector

/** Steps through the image table and shows the image. */
void devGraphicsInspector(int32_t x, int32_t y, int32_t right, int32_t bottom)
{
    (void)right;
    (void)bottom;
    CDevPanelState& s = devPanel;
    tSetPosition(x, y);
    tPrint("GraphicsInspector\n");
    // The tables are split by direction so that the id label sits between them. The sign of the
    // delta also becomes the search direction when the wanted image does not pass the filter.
    static const struct {
        const char* label;
        int32_t delta;
    } DOWN[] = {{" <<<< ", -1000}, {" <<< ", -100}, {" << ", -10}, {" < ", -1}},
      UP[] = {{" > ", 1}, {" >> ", 10}, {" >>> ", 100}, {" >>>> ", 1000}};
    int32_t delta = 0;
    for (const auto& b : DOWN)
        if (devButtonInline(b.label, nullptr)) delta = b.delta;
    char label[48];
    snprintf(label, sizeof label, " Inspect Image ID #%d ", s.inspectId);
    tPrint(label);
    for (const auto& b : UP)
        if (devButtonInline(b.label, nullptr)) delta = b.delta;
    guiNextLine();
    static const char* const FILTERS[3] = {"Filter: All", "Filter: Except glyphs", "Filter: Atlas only"};
    bool filterChanged = false;
    for (int32_t f = 0; f < 3; f++) {
        if (s.inspectFilter != f) guiSetInactiveColor();
        // A click on the filter already in use is ignored, as it would otherwise start a new
        // search from the image on show.
        if (devButtonInline(FILTERS[f], nullptr) && s.inspectFilter != f) {
            s.inspectFilter = f;
            filterChanged = true;
        }
        guiButtonColorReset();
    }
    guiNextLine();
    // The engine steps from the id to the next image that passes the filters; a step
    // button lands on id + delta (or the next image beyond it), an id outside the table
    // is shown as such.
    int32_t step = 0;
    if (delta != 0) {
        // The direction is remembered so that a later change of filter searches the same way as
        // the last step.
        s.inspectStep = delta < 0 ? -1 : 1;
        const int32_t target = s.inspectId + delta;
        const int32_t size = static_cast<int32_t>(engineImages.size());
        if (target >= 1 && target < size) {
            // The id is set one short of the target, because the engine moves on at least one
            // image before it tests. From 50 with +10 the target is 60, so the search starts at 59
            // going up and can land on 60 itself. With -10 it starts at 41 going down and can land
            // on 40.
            s.inspectId = target - s.inspectStep;
            step = s.inspectStep;
        } else {
            s.inspectId = target;
        }
    } else if (filterChanged) {
        // One step back, so that the image on show is tested first against the new filter and
        // stays if it passes. At 50 with direction 1 the search starts at 49 and tries 50 before
        // anything later.
        s.inspectId -= s.inspectStep;
        step = s.inspectStep;
    }
    const int32_t onlyType = s.inspectFilter == 2 ? IMAGE_SPECIAL_ATLAS : -1;
    // The id goes in by address because the search moves it, so the status check and the picture
    // below must come after this call. A step of 0 describes the given id without searching.
    s.inspectText = gDevGetStringObjectInspector(&s.inspectId, step, onlyType, s.inspectFilter == 1);
    tPrintString(s.inspectText);
    // An image that has not got past the defined state has no picture to show, so just its
    // description is printed. The others are drawn into a fixed square of 256 over a dark grey
    // ground, whatever their own size.
    if (gDevGetImageStatus(s.inspectId) > IMAGE_STATUS_DEFINED) {
        const int32_t top = tGetY() + 4;
        gFill(x, top, 256, 256, 40, 40, 40, 255);
        gBlitScaled(s.inspectId, x, top, 256, 256);
        tSetPosition(x, top + 260);
    }
}

// [SECTION] Performance test

/** 100 lines of text drawn with an effect, then the draw statistics. */
void devPerformanceTest()
{
    CDevPanelState& s = devPanel;
    tSetColorById(COLID_RED);
    tPrint("PERFORMANCE TESTING - BEGIN\n");
    tSetColorById(COLID_WHITE);
    if (s.perfVariant != 0) guiSetInactiveColor();
    if (devButtonInline("Various", nullptr)) s.perfVariant = 0;
    guiButtonColorReset();
    if (s.perfVariant != 1) guiSetInactiveColor();
    if (devButtonInline("Long line", nullptr)) s.perfVariant = 1;
    guiButtonColorReset();
    guiNextLine();
    static const char* const TEXTS[2] = {
        "The quick brown fox 0123456789 !?%& Vaskaron - Imperial Court - Great Council",
        "A long line of text for measuring glyph throughput, repeated a hundred times, each one pixel further right "
        "and four pixels lower than the last one."};
    // The start is taken after the buttons, so the block of lines begins beneath them and the
    // closing text can be placed from the same corner.
    const int32_t x = tGetX();
    const int32_t y = tGetY();
    tSetEffect(2);
    layoutRecordFree(true);  // the lines lie over each other on purpose
    for (int32_t i = 0; i < 100; i++) {
        tSetPosition(x + i, y + 4 * i);
        // Any variant other than 0 uses the second text, which keeps the index inside the table.
        tPrint(TEXTS[s.perfVariant != 0 ? 1 : 0]);
    }
    layoutRecordFree(false);
    tSetEffect(TEXT_EFFECT_OUTLINE);
    // The last of the hundred lines starts at y + 396, so the closing text goes one line height
    // below y + 400 to stay clear of the block.
    tSetPosition(x, y + 4 * 100 + tGetLineHeight());
    tPrint("PERFORMANCE TESTING - END\n");
    tPrintString(gDevGetStatistics());
    tNewLine();
    tPrintf("%.0f FPS%s  ", static_cast<double>(timeGetFPS()), engineSettings.vsync ? " (vsync)" : "");
}

// [SECTION] Colour editor

/** R, G and B of palette colour 0 with its sample texts and swatch. */
void devColorEdit(int32_t right)
{
    CDevPanelState& s = devPanel;
    static const char* const NAMES[3] = {"R", "G", "B"};
    for (int32_t c = 0; c < 3; c++) {
        // A reference into the panel state, so the buttons edit the stored component directly and
        // the value lasts to the next frame.
        int32_t& v = s.color[c];
        if (devButtonInline(" 0 ", nullptr)) v = 0;
        if (devButtonInline(" < ", nullptr)) v -= 10;
        if (devButtonInline(" - ", nullptr)) v -= 1;
        // Clamped before printing so that the label never shows a value out of range: 5 lowered by
        // 10 is shown as 0, not -5. The second clamp does the same for the raising buttons before
        // the colour is defined.
        v = std::clamp(v, 0, 255);
        tPrintf("%s:%d", NAMES[c], v);
        if (devButtonInline(" + ", nullptr)) v += 1;
        if (devButtonInline(" > ", nullptr)) v += 10;
        if (devButtonInline(" 255 ", nullptr)) v = 255;
        v = std::clamp(v, 0, 255);
        guiNextLine();
    }
    // Palette colour 0 is the editor's own; it is defined again after a palette reset.
    colorDefine(0, s.color[0], s.color[1], s.color[2]);
    s.colorDefined = 1;
    // The first row shows the colour under each of the three effects. The second row repeats the
    // two real effects with a black shadow set after the effect, so the two shadows can be
    // compared.
    for (int32_t effect = 0; effect < 3; effect++) {
        if (effect == TEXT_EFFECT_NONE) tSetEffectPlain();  // the sample without effect
        else tSetEffect(effect);
        tSetColorById(0);
        tPrint("Hello World! 123  ");
    }
    tNewLine();
    for (int32_t effect = 1; effect < 3; effect++) {
        tSetEffect(effect);
        tSetShadowColor(0, 0, 0);
        tSetColorById(0);
        tPrint("Hello World! 123  ");
    }
    tNewLine();
    // The swatch hangs on the right edge of the panel: a black block of 56 by 300 with the colour
    // inset by 2 pixels, which leaves a thin frame.
    const int32_t fx = right - 60;
    const int32_t fy = iWindowContent.y + 40;
    gFill(fx, fy, 56, 300, 0, 0, 0, 255);
    gFill(fx + 2, fy + 2, 52, 296, s.color[0], s.color[1], s.color[2], 255);
    // The label is printed inside the swatch, so the cursor is saved and restored to let the
    // panel's text go on in the left column.
    tSavePosition();
    tSetEffect(TEXT_EFFECT_OUTLINE);
    tSetColorById(COLID_WHITE);
    tSetPosition(fx + 4, fy + 4);
    tPrint("Color\n[test]");
    tRestorePosition();
}

// [SECTION] Interface test page

namespace {
/** A box of value lines. */
void testBox(const char* title, int32_t x, int32_t y, int32_t w, int32_t h, int32_t scale)
{
    iWindowSmall(0, x, y, w, h);
    tSetPosition(iWindowCurrent.x, iWindowCurrent.y);
    tSetColorById(COLID_LIGHTBLUE);
    tPrintf("%s\n", title);
    tSetColorById(COLID_WHITE);
    tPrint("Income: ");
    tSetColorById(COLID_GREEN);
    // The scale multiplies the sample numbers to try wider text: 12500 becomes 125000 at scale 10,
    // and the research value goes from 42.5 to 425.0.
    tPrintf("+%s\n", formatThousands(12500 * scale).c_str());
    tSetColorById(COLID_WHITE);
    tPrint("Research: ");
    tSetColorById(COLID_LIGHTBLUE);
    tPrintf("%.1f\n", 42.5 * scale);
    tSetColorById(COLID_WHITE);
    tPrint("Population   ");
    tPrintf("%sm\n", formatThousands(3400 * scale).c_str());
    interfaceTextWrapped("Filler text to see how words wrap inside a small box of the interface kit, with a few more "
                         "words to reach the second and third lines.",
                         w - 20, false);
}
}  // namespace

/** The interface kit's samples. */
void devInterfaceTest()
{
    // A copy taken before the sample boxes open their own windows, so the positions below keep
    // being measured from the page.
    const IWindowRect c = iWindowContent;
    devWidgetsBegin(DEVTEST_ID_FIRST);
    tSetEffect(TEXT_EFFECT_OUTLINE);
    tSetShadowColor(0, 0, 0);
    tSetFontSize(16);
    tSetPosition(c.x, c.y);
    static const struct {
        const char* name;
        int32_t r, g, b;
    } COLOURS[] = {{"COL_TEAL", 0, 128, 128}, {"COL_TORQUOISE", 64, 224, 208}, {"COL_AQUAMARINE", 127, 255, 212},
                   {"COL_LIME", 50, 205, 50}, {"COL_PEACH", 255, 218, 185},    {"COL_LEMON", 255, 250, 205}};
    for (const auto& colour : COLOURS) {
        tSetColor(colour.r, colour.g, colour.b);
        tPrintf("%s ", colour.name);
    }
    tNewLine();
    tSetColorById(COLID_YELLOW);
    tPrint("Color test  ");
    tSetColor(194, 178, 128);
    tPrint("SAND Color test\n");
    tSetColorById(COLID_WHITE);
    tPrint("TEST CFatText:\n");
    // The pieces are collected first and drawn by one call, which tests coloured words, icons, an
    // image, a crest and a signed number together on one line.
    CRichText rich;
    richTextAppendColored(rich, COLID_GREEN, "green ");
    richTextAppendColored(rich, COLID_RED, "red ");
    richTextAppendColored(rich, COLID_YELLOW, "yellow ");
    richTextAppendIcon(rich, ICON_COMPETENCE);
    richTextAppend(rich, " icon ");
    richTextAppendImage(rich, "data/images/planet-megalopolis.png", 16);
    richTextAppend(rich, " image ");
    richTextAppendOwnerCrest(rich, 1);
    richTextAppend(rich, " crest ");
    richTextAppendIntSigned(rich, 1234);
    richTextDraw(rich);
    tNewLine();
    tNewLine();
    // The corner is kept because printing the label moves the cursor. The fill and the tooltip
    // area must use the same corner and size, or the tooltip would not match the visible block.
    const int32_t ax = tGetX();
    const int32_t ay = tGetY();
    gFill(ax, ay, 200, 40, 60, 60, 90, 255);
    tPrint("TOOLTIP AREA\n");
    CRichText tip;
    richTextAppend(tip, "A tooltip of the test page.");
    tooltipAreaRich(ax, ay, 200, 40, tip);
    tSetPosition(ax, ay + 46);
    tPrintf("HIGHEST X: %d\n", c.right);
    tPrint("INTERFACE TEST\n\n");
    tPrintf("Cash: %s\n", formatThousands(1234567).c_str());
    tPrintf("Income +%s %.2f%%\n", formatThousands(4321).c_str(), 3.25);
    // The right column starts halfway across the page, but no more than 620 pixels in: a width of
    // 1000 gives 500, a width of 1400 gives 620.
    const int32_t boxX = c.x + std::min(620, c.w / 2);
    // Each box is cut to the room left before the right edge. The first one ends at 240 below the
    // page's top, so the second, starting at 260, leaves a gap of 20.
    testBox("iBox Testing", boxX, c.y + 20, std::min(300, c.right - boxX), 220, 1);
    testBox("iBox (BIG) Testing", boxX, c.y + 260, std::min(500, c.right - boxX), 300, 10);
}

/** The "Test" window. */
void devInterfaceTestPage()
{
    iWindowOpen(0, 0, IWINDOW_SIZE_FULL, IWINDOW_SIZE_FULL);
    iWindowTitle("Test");
    CInterface::beginTabs();
    CInterface::tab(1, 1201, "Test");
    CInterface::endTabs();
    // Only the content depends on the mode. The window is opened before and closed after in both
    // cases, so the open and end calls stay paired.
    if (devMode) devInterfaceTest();
    else tPrint("DEV MODE not enabled (ACCESS DENIED).\n");
    iWindowEnd();
}
