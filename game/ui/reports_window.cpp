// reports_window.cpp: the "Reports" window, its reader and the report category panel
// (see reports_window.h).
#include "game/ui/reports_window.h"

#include "court/ui/official_cards.h"
#include "court/ui/portrait.h"
#include "empire/model/empire_services.h"
#include "empire/ui/empire_screens.h"
#include "engine/core/input.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/text.h"
#include "engine/gfx/window.h"
#include "game/model/records.h"
#include "game/model/report.h"
#include "game/ui/game_screens.h"
#include "game/ui/ingame.h"
#include "game/ui/ingame_util.h"
#include "gui/common.h"
#include "gui/gui.h"
#include "gui/icon.h"
#include "gui/model/util.h"
#include "gui/textinput.h"
#include "gui/tooltip.h"
#include "gui/window.h"
#include "menus/model/options.h"
#include "military/model/military_services.h"
#include "military/ui/military_screens.h"

#include <SDL2/SDL_keycode.h>

#include <algorithm>
#include <string>

int32_t reportsReaderPlanet = 0;

namespace {
/** Wheel steps not yet turned into moves. */
float wheelAccumulator = 0.0f;
/** The panel's rectangle as last drawn (the reader takes Page keys and the wheel over it). */
int32_t panelX0 = 0, panelY0 = 0, panelX1 = -1, panelY1 = -1;

/** Ids of the reader's elements. */
constexpr int32_t ID_PREVIOUS = 1;
constexpr int32_t ID_NEXT = 2;
constexpr int32_t ID_AUTOFIND = 3;
/** Ids of the reader's category buttons (one per category). */
constexpr int32_t ID_CATEGORY_FIRST = 200;

/** Kinds with the planet picture panel in the reader. */
bool kindShowsPlanet(int32_t kind)
{
    switch (kind) {
    case REPORT_KIND_EXPLORATION:
    case REPORT_KIND_COLONIZING:
    case REPORT_KIND_COLONIZED:
    case REPORT_KIND_OUTPOST:
    case REPORT_KIND_BATTLE:
    case REPORT_KIND_SPACE_BATTLE:
    case REPORT_KIND_INVASION:
    case REPORT_KIND_PLANET_LOST:
    case REPORT_KIND_PLANET_WON:
    case REPORT_KIND_BATTLE_ALT1:
    case REPORT_KIND_BATTLE_ALT2:
    case REPORT_KIND_REINFORCEMENTS:
    case REPORT_KIND_PLANET_REBELS:
    case REPORT_KIND_PLANET_LOYALISTS:
    case REPORT_KIND_PIRATES:
    case REPORT_KIND_TERRAFORM:
    case REPORT_KIND_SATELLITE:
    case REPORT_KIND_ORDERS: return true;
    default: return false;
    }
}

/** Opens another screen from a reader button (the sub-sub-tab is cleared). */
void openFromReader(int32_t screen, int32_t subTab) { ingameOpenScreen(screen, subTab, 0); }

/** The translated name of a category ("All" for 0 and below). */
std::string categoryName(int32_t category)
{
    if (category <= 0 || category >= REPORT_CATEGORY_SLOTS) return "All";
    return reportPage.categories[category].name;
}

/** Selects a category in the reader. */
void selectCategory(int32_t category)
{
    CReportPage& page = reportPage;
    page.selectedCategory = category;
    const int32_t c = category > 0 ? category : 0;
    page.readerPosition = page.categories[c].position;
    page.changed = 1;
}
}  // namespace

// [SECTION] Window and reader

/** The "Reports" window. */
void reportsWindow()
{
    iWindowOpen(0, 0, REPORTS_WINDOW_W, IWINDOW_SIZE_STANDARD);
    iWindowTitle(textTranslate("Reports"));
    CInterface::beginTabs();
    CInterface::endTabs();
    reportsList();
    iWindowEnd();
}

namespace {
/** The official card of a person in the reader, centred 30 pixels below the cursor;
 *  the cursor goes below it, in the small font the card ends with. Nobody draws
 *  nothing. */
void reportsOfficialCard(int32_t person)
{
    const int32_t y = tGetY() + 30;
    officialCard(person, iWindowContent.x + iWindowContent.w / 2 - 61, y, 0);
    tSetCursor(iWindowContent.x, y + OFFICIAL_CARD_H + 8);
}

/** The category buttons, three per row, from the top of the content: "All", then every
 *  category with new reports. Returns the y below them. */
int32_t readerCategoryButtons(const IWindowRect& c)
{
    const CReportPage& page = reportPage;
    tSetFontSize(14);
    int32_t column = 0;
    int32_t y = c.y;
    for (int32_t cat = 0; cat < REPORT_CATEGORY_NAMED; cat++) {
        if (cat != REPORT_CAT_ALL && !page.categories[cat].isNew) continue;
        const int32_t count = cat == REPORT_CAT_ALL ? page.count : page.categories[cat].count;
        char label[96];
        snprintf(label, sizeof label, "%s (%d)", categoryName(cat).c_str(), count);
        // A category without reports is greyed.
        if (count == 0)
            guiSetInactiveColor();
        else
            ingameSetButtonColour("GUI-frontbutton");
        if (guiButton(ID_CATEGORY_FIRST + cat, c.x + 174 * column, y, 171, 24, label)) selectCategory(cat);
        guiButtonColorReset();
        if (++column == 3) {
            column = 0;
            y += 27;
        }
    }
    if (column != 0) y += 27;
    return y + 4;
}

/** The buttons of the position strip used this frame. */
struct CReaderStripButtons {
    bool previous = false;
    bool next = false;
};

/** The position strip at y: the selected category's name, "position/n" and the " < " and
 *  " > " buttons. */
CReaderStripButtons readerPositionStrip(const IWindowRect& c, int32_t y, int32_t n)
{
    const CReportPage& page = reportPage;
    interfaceImportantTextArea(c.x, y, 501, 48);
    tSetEffect(TEXT_EFFECT_OUTLINE);
    tSetShadowColor(0, 0, 0);
    tSetFontSize(12);
    const std::string name = categoryName(page.selectedCategory);
    tSetPosition(c.x + 250 - tGetStringLenString(name) / 2, y + 3);
    tPrintString(name);
    tSetFontSize(20);
    char counter[32];
    snprintf(counter, sizeof counter, "%d/%d", page.readerPosition, n);
    tSetPosition(c.x + 250 - tGetStringLen(counter) / 2, y + 20);
    tPrint(counter);
    // The buttons beside the counter keep its size.
    CReaderStripButtons used;
    CRichText tip;
    richTextAppend(tip, "Previous");
    richTextAppendHotkey(tip, "<");
    used.previous = guiButtonRich(ID_PREVIOUS, c.x + 8, y + 10, 36, 28, " < ", tip);
    richTextClear(tip);
    richTextAppend(tip, "Next");
    richTextAppendHotkey(tip, ">");
    used.next = guiButtonRich(ID_NEXT, c.x + 501 - 44, y + 10, 36, 28, " > ", tip);
    return used;
}

/** The move asked for in this frame: the strip's buttons, comma and full stop, and while
 *  the pointer is over the window or the category panel Page Up, Page Down and the wheel
 *  (its steps gathered in the accumulator). */
int32_t readerMoveAsked(const IWindowRect& c, const CReaderStripButtons& used)
{
    const int32_t key = guiTextInputActive ? 0 : engineInput.keyPressed;
    int32_t move = 0;
    if (used.previous || key == SDLK_COMMA) move--;
    if (used.next || key == SDLK_PERIOD) move++;
    const int32_t mx = engineInput.mouseX;
    const int32_t my = engineInput.mouseY;
    const bool overWindow = interfaceMouseInRect(c.x, c.y, c.w, c.h) != 0;
    const bool overPanel = mx >= panelX0 && mx <= panelX1 && my >= panelY0 && my <= panelY1;
    if (overWindow || overPanel) {
        if (key == SDLK_PAGEUP) move--;
        if (key == SDLK_PAGEDOWN) move++;
        if (engineInput.wheel > 0) wheelAccumulator -= 1.0f;
        if (engineInput.wheel < 0) wheelAccumulator += 1.0f;
        if (wheelAccumulator <= -1.0f) {
            move++;
            wheelAccumulator += 1.0f;
        }
        if (wheelAccumulator >= 1.0f) {
            move--;
            wheelAccumulator -= 1.0f;
        }
    }
    return move;
}

/** Moves the reader by move reports among n, wrapping both ways, and keeps the position
 *  as the selected category's. */
void readerMove(int32_t move, int32_t n)
{
    CReportPage& page = reportPage;
    int32_t& pos = page.readerPosition;
    if (move != 0) {
        pos += move;
        page.changed = 1;
    }
    if (pos < 1) pos = n;
    if (pos > n) pos = 1;
    page.categories[page.selectedCategory > 0 ? page.selectedCategory : 0].position = pos;
}

/** The report's picture at y over its background, in three fading frames; the text
 *  continues below it. */
void readerPicture(const IWindowRect& c, int32_t y, int32_t picture)
{
    gSetColor(255, 255, 255);
    gBlitFileScaled(REPORTS_PICTURE_BACKGROUND, c.x, y, 500, 200);
    gBlitFileScaled(reportPictureFile(picture), c.x, y, 500, 200);
    gRectColor(c.x, y, 500, 200, 0, 0, 0, 150);
    gRectColor(c.x + 1, y + 1, 498, 198, 0, 0, 0, 100);
    gRectColor(c.x + 2, y + 2, 496, 196, 0, 0, 0, 50);
    tSetPosition(c.x, y + 206);
}

/** The title (a war report without one draws its war page first), the planet's find
 *  button and the text. Returns the planet the report names (0 none), or -1 when that
 *  lies out of range (logged; the reader ends there). */
int32_t readerTitleAndText(const Report& r)
{
    tSetColor(248, 227, 116);
    if (r.kind == REPORT_KIND_WAR && r.title.empty()) militaryWarReport(r.value);
    tSetFontSize(20);
    tPrintString(r.title);
    int32_t planet = 0;
    if (r.planetFlag == 1 && r.value != 0) {
        if (r.value < 0 || r.value > PLANET_NUM - 1) {
            logError("[error] Report planet ID out of range %d.\n", r.value);
            return -1;
        }
        planet = r.value;
        reportsReaderPlanet = planet;
        tPrint(" ");
        guiFindPlanetButton(r.value, false);
        if (optionsCustom.on(OPTION_REPORTS_AUTO_FIND) && reportPage.changed) mapCenterOnPlanet(r.value);
    }
    tNewLine();
    tSetCursor(tGetX(), tGetY() + 5);
    // The text's size stays in force for what the report leads to.
    tSetFontSize(18);
    tSetColor(248, 227, 116);
    tPrintString(r.text);
    tNewLine();
    tSetColorById(COLID_WHITE);
    return planet;
}

/** What the report leads to, below its text (the cursor stands at the line after it): a
 *  card or a face 30 pixels lower, a button to another screen, a finished technology, or
 *  the planet's forces and picture panel. Each leaves the cursor below what it drew. */
void readerAdditions(const Report& r)
{
    switch (r.kind) {
    case REPORT_KIND_ADMIRAL:
        reportsOfficialCard(militaryFleetAdmiral(r.value2));
        if (reportsActionButton(true, true, "Fleets")) openFromReader(INGAME_SCREEN_MILITARY, MILITARY_TAB_FLEETS_ID);
        break;
    case REPORT_KIND_PERSON_CARD:
        reportsOfficialCard(r.value2);
        break;
    case REPORT_KIND_PERSON_FACE: {
        // The person's face in its small frame.
        const int32_t fx = tGetX() + 179, fy = tGetY() + 30;
        gBlitFile(REPORTS_PORTRAIT_MINIFRAME, fx, fy);
        CPortraitLook(r.value2).draw(fx + 7, fy + 7);
        tSetCursor(tGetX(), fy + 110 + 5);
        break;
    }
    case REPORT_KIND_COUNCIL:
        if (reportsActionButton(true, true, "Council")) openFromReader(INGAME_SCREEN_NOBLES, INGAME_SUBTAB_NOBLES_COUNCIL);
        break;
    case REPORT_KIND_AUDIENCE:
        if (reportsActionButton(true, true, "Audience"))
            openFromReader(INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_AUDIENCE);
        break;
    case REPORT_KIND_RESEARCH:
        if (r.value != 0) {
            // A finished technology: what it brings, the way to its field, the next in line.
            researchDrawTechnologySummary(r.value2);
            const std::string field = researchFieldName(r.value);
            char label[160];
            snprintf(label, sizeof label, "Go to Research (%s)", field.c_str());
            if (reportsActionButton(true, false, label)) {
                openFromReader(INGAME_SCREEN_RESEARCH, 0);
                researchScreenSelectField(r.value);
            }
            const int32_t queued = researchFieldLastQueued(r.value);
            if (queued > 0) {
                tPrint("Next queued: ");
                tPrintString(researchTechnologyName(queued));
                tNewLine();
            }
        } else if (reportsActionButton(true, true, "Research")) {
            openFromReader(INGAME_SCREEN_RESEARCH, 0);
        }
        break;
    case REPORT_KIND_LEGISLATION:
        if (reportsActionButton(true, true, "Laws")) openFromReader(INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_LAWS);
        break;
    default:
        if (kindShowsPlanet(r.kind) && r.planetFlag == 1 && r.value > 0) {
            const CPlanet& p = planets[r.value];
            if (p.spaceBattle || p.groundBattle) militaryReportPlanetForces(r.value);
            planetDrawFeatures(r.value);
        }
        break;
    }
}

/** The "Reports auto find planet" check box in the small font at the bottom left of the
 *  content, or right below the report when that reaches further down, so that the
 *  report's last element never lies under it. The small font stays in force. */
void readerAutoFindCheckbox(const IWindowRect& c, int32_t reportBottom)
{
    fontSizeSmall();
    tSetPosition(c.x, std::max(c.bottom - 26, reportBottom));
    const bool on = guiCheckbox(ID_AUTOFIND, optionsCustom.on(OPTION_REPORTS_AUTO_FIND));
    guiSetTooltip(ID_AUTOFIND, "When opening a new report the starmap will automatically locate the planet as "
                               "if you had clicked the 'Find' button.");
    optionsCustom.set(OPTION_REPORTS_AUTO_FIND, on);
    tPrint(" Reports auto find planet");
}
}  // namespace

/** The reader: category buttons, the position strip, the move asked for, the report with
 *  what it leads to, and the planet option. */
void reportsList()
{
    CReportPage& page = reportPage;
    reportsReaderPlanet = 0;
    if (page.count <= 0) return;
    page.defineCategories();
    const IWindowRect c = iWindowContent;

    int32_t y = readerCategoryButtons(c);
    const int32_t n = reportsCountInCategory(page.selectedCategory);
    const CReaderStripButtons used = readerPositionStrip(c, y, n);
    readerMove(readerMoveAsked(c, used), n);

    const int32_t slot = reportsSlotAt(page.selectedCategory, page.readerPosition);
    if (slot <= 0) {
        page.changed = 0;
        return;
    }
    const Report& r = page.reports[slot];
    y += 56;
    tSetPosition(c.x, y);
    tBeginMeasure(c.x, c.right - 8);
    if (r.picture != REPORT_PIC_NONE) readerPicture(c, y, r.picture);
    const int32_t planet = readerTitleAndText(r);
    if (planet < 0) {
        tEndMeasure();
        return;
    }
    readerAdditions(r);
    tEndMeasure();
    if (planet > 0) readerAutoFindCheckbox(c, tGetY());
    page.changed = 0;
}

/** A reader button. */
bool reportsActionButton(bool centre, bool spaceKey, const char* label)
{
    const std::string text = std::string(" ") + label + " ";
    if (centre) {
        const int32_t middle = iWindowContent.x + iWindowContent.w / 2;
        tSetCursor(middle - (tGetStringLenString(text) / 2 + 12), tGetY());
    }
    CRichText tip;
    richTextAppend(tip, label);
    if (spaceKey) richTextAppendHotkey(tip, "SPACE");
    bool used = spaceKey ? guiButtonAutoRich(GUI_ID_SCRATCH, text.c_str(), tip)
                         : guiButtonAuto(GUI_ID_SCRATCH, text.c_str());
    if (spaceKey && !guiTextInputActive && engineInput.keyPressed == SDLK_SPACE) used = true;
    // The next line begins below the button, not one text line below its top.
    guiNextLine();
    return used;
}

// [SECTION] Category panel

/** The panel at the right edge of the map: "All", then every shown category. */
void reportsCategoryPanel(int32_t x0, int32_t y0, int32_t x1, int32_t y1)
{
    CReportPage& page = reportPage;
    page.defineCategories();
    panelX0 = x0;
    panelY0 = y0;
    panelX1 = x1;
    panelY1 = y0 - 1;
    int32_t row = 0;
    const auto fits = [&](int32_t r) { return y0 + REPORTS_PANEL_ROW * r + REPORTS_PANEL_BUTTON_H <= y1; };
    if (!fits(0)) return;
    reportsCategoryButton(REPORT_CAT_ALL, row++, x0, y0, x1, "All", page.count);
    for (int32_t cat = 1; cat < REPORT_CATEGORY_NAMED && fits(row); cat++) {
        const ReportCategory& rc = page.categories[cat];
        if (rc.count <= 0 || rc.hidden) continue;
        reportsCategoryButton(cat, row++, x0, y0, x1, rc.name.c_str(), rc.count);
    }
    panelY1 = y0 + REPORTS_PANEL_ROW * (row - 1) + REPORTS_PANEL_BUTTON_H;
}

/** One button of the category panel. */
void reportsCategoryButton(int32_t category, int32_t row, int32_t x0, int32_t y0, int32_t x1, const char* label,
                           int32_t count)
{
    CReportPage& page = reportPage;
    ReportCategory& rc = page.categories[category];
    const int32_t y = y0 + REPORTS_PANEL_ROW * row;
    const int32_t w = x1 - x0;
    const int32_t h = REPORTS_PANEL_BUTTON_H;
    interfaceAreaAddPanel(x0, y, x1, y + h);

    int32_t size = 12;
    if (category == page.selectedCategory) {
        ingameSetButtonColour("reportbuttonimportant");
        size = 16;
    } else if (rc.isNew && category != REPORT_CAT_ALL) {
        ingameSetButtonColour("reportbuttonimportant");
        size = 14;
    } else {
        ingameSetButtonColour("reportbutton");
    }
    const bool clicked = guiButton(GUI_ID_SCRATCH, x0, y, w, h, "");
    guiButtonColorReset();

    {
        // The label and the count in the button's own style, put back after them.
        const CTextStyleScope keepStyle;
        tSetEffect(TEXT_EFFECT_OUTLINE);
        tSetShadowColor(0, 0, 0);
        tSetFontSize(size);
        for (int32_t i = 0; i < 7 && tGetStringLen(label) > 90; i++) tSetFontSize(--size);
        if (gameplaySettings.experimentalFeatures != 0) {
            gSetColorById(rc.colour > 0 ? rc.colour : COLID_WHITE);
            gFillCurrentColor(x0 + 4, y + 4, 8, 28);
            gRectColor(x0 + 4, y + 4, 8, 28, 0, 0, 0, 128);
            gSetColor(255, 255, 255);
        }
        tSetColorById(COLID_WHITE);
        tSetPosition(x0 + (w - 20) / 2 - tGetStringLen(label) / 2, y + h / 2 - size / 2 - 1);
        tPrint(label);
        tSetFontSize(12);
        char number[16];
        snprintf(number, sizeof number, "%d", count);
        tSetColorById(COLID_GREY);
        tSetPosition(x1 - 4 - tGetStringLen(number), y + h / 2 - 7);
        tPrint(number);
    }

    if (clicked) {
        inGameScreenId = INGAME_SCREEN_REPORTS;
        inGameWindowId = 0;
        page.selectedCategory = category;
        page.readerPosition = rc.position;
        page.changed = 1;
    }
    const bool inside = interfaceMouseInRect(x0, y, w, h) != 0;
    if (inside && engineInput.mouseReleased == INPUT_BUTTON_RIGHT && category != REPORT_CAT_ALL) rc.hidden = 1;
}

/** The reader's state back to its start. */
void reportsWindowReset()
{
    wheelAccumulator = 0.0f;
    panelX0 = panelY0 = 0;
    panelX1 = panelY1 = -1;
    reportsReaderPlanet = 0;
}
