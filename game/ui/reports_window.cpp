// reports_window.cpp: the "Reports" window, its reader and the report category panel
// (see reports_window.h).
#include "game/ui/reports_window.h"

#include "court/ui/official_cards.h"
#include "court/ui/portrait.h"
#include "empire/model/empire_services.h"
#include "empire/ui/empire_screens.h"
#include "engine/core/input.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/layout_record.h"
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
// The reader's category buttons and the report take the forms given by default while they
// fit the window. A report that would not fit under the buttons packs tighter (the official
// card beside the text, a half-size picture); one that does not fit even so takes the tight
// buttons as well (four a row in a smaller size).

/** The category buttons' grids: three a row at font size 14, and the tight one four a row
 *  at 12 (their widths and step in reports_window.h). Both leave the same gap between two
 *  buttons, along a row and between the rows. */
constexpr int32_t READER_BUTTON_GAP = REPORTS_READER_BUTTON_STEP - REPORTS_READER_BUTTON_W;
constexpr int32_t READER_BUTTONS_PER_ROW = 3;
constexpr int32_t READER_BUTTON_H = 24;
constexpr int32_t READER_BUTTON_FONT = 14;
constexpr int32_t READER_TIGHT_BUTTONS_PER_ROW = 4;
constexpr int32_t READER_TIGHT_BUTTON_STEP = REPORTS_READER_TIGHT_BUTTON_W + READER_BUTTON_GAP;
constexpr int32_t READER_TIGHT_BUTTON_H = 18;
constexpr int32_t READER_TIGHT_BUTTON_FONT = 12;
/** Room below the buttons. */
constexpr int32_t READER_BUTTONS_GAP = 4;
/** The position strip (501 x 48) with the room below it, and its " < " and " > " buttons,
 *  8 in from its ends. */
constexpr int32_t READER_STRIP_W = 501;
constexpr int32_t READER_STRIP_H = 48;
constexpr int32_t READER_STRIP_STEP = 56;
constexpr int32_t READER_STRIP_BUTTON_W = 36;
constexpr int32_t READER_STRIP_BUTTON_H = 28;
constexpr int32_t READER_STRIP_BUTTON_INSET = 8;
/** The report picture's size (the tight form draws it at half size) and the room below it. */
constexpr int32_t READER_PICTURE_W = 500;
constexpr int32_t READER_PICTURE_H = 200;
constexpr int32_t READER_PICTURE_GAP = 6;
/** The row the planet option takes at the bottom of the content. */
constexpr int32_t READER_OPTION_ROW = 26;
/** The tight form's card: at the right end of the report's column, the text wrapping this
 *  far left of it. */
constexpr int32_t READER_CARD_GAP = 12;

/** The official card of a person in the reader, centred 30 pixels below the cursor;
 *  the cursor goes below it, in the small font the card ends with. Nobody draws
 *  nothing. */
void reportsOfficialCard(int32_t person)
{
    const int32_t y = tGetY() + 30;
    officialCard(person, iWindowContent.x + iWindowContent.w / 2 - 61, y, 0);
    tSetCursor(iWindowContent.x, y + OFFICIAL_CARD_H + 8);
}

/** Whether the reader's buttons show the category: "All" and every category with new
 *  reports. */
bool readerShowsCategory(int32_t cat) { return cat == REPORT_CAT_ALL || reportPage.categories[cat].isNew; }

/** The number of category buttons the reader shows. */
int32_t readerButtonCount()
{
    int32_t shown = 0;
    for (int32_t cat = 0; cat < REPORT_CATEGORY_NAMED; cat++) shown += readerShowsCategory(cat) ? 1 : 0;
    return shown;
}

/** The y below the category buttons in a form (they start at the top of the content). */
int32_t readerButtonsBottom(const IWindowRect& c, bool tight)
{
    const int32_t perRow = tight ? READER_TIGHT_BUTTONS_PER_ROW : READER_BUTTONS_PER_ROW;
    const int32_t rowStep = (tight ? READER_TIGHT_BUTTON_H : READER_BUTTON_H) + READER_BUTTON_GAP;
    const int32_t rows = (readerButtonCount() + perRow - 1) / perRow;
    return c.y + rows * rowStep + READER_BUTTONS_GAP;
}

/** The category buttons from the top of the content: "All", then every category with new
 *  reports. Returns the y below them. */
int32_t readerCategoryButtons(const IWindowRect& c, bool tight)
{
    const CReportPage& page = reportPage;
    const int32_t perRow = tight ? READER_TIGHT_BUTTONS_PER_ROW : READER_BUTTONS_PER_ROW;
    const int32_t w = tight ? REPORTS_READER_TIGHT_BUTTON_W : REPORTS_READER_BUTTON_W;
    const int32_t step = tight ? READER_TIGHT_BUTTON_STEP : REPORTS_READER_BUTTON_STEP;
    const int32_t h = tight ? READER_TIGHT_BUTTON_H : READER_BUTTON_H;
    tSetFontSize(tight ? READER_TIGHT_BUTTON_FONT : READER_BUTTON_FONT);
    int32_t column = 0;
    int32_t y = c.y;
    for (int32_t cat = 0; cat < REPORT_CATEGORY_NAMED; cat++) {
        if (!readerShowsCategory(cat)) continue;
        const int32_t count = cat == REPORT_CAT_ALL ? page.count : page.categories[cat].count;
        char label[96];
        snprintf(label, sizeof label, "%s (%d)", categoryName(cat).c_str(), count);
        // A category without reports is greyed.
        if (count == 0) guiSetInactiveColor();
        else ingameSetButtonColour("GUI-frontbutton");
        if (guiButton(REPORTS_READER_ID_CATEGORY + cat, c.x + step * column, y, w, h, label)) selectCategory(cat);
        guiButtonColorReset();
        if (++column == perRow) {
            column = 0;
            y += h + READER_BUTTON_GAP;
        }
    }
    return readerButtonsBottom(c, tight);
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
    interfaceImportantTextArea(c.x, y, READER_STRIP_W, READER_STRIP_H);
    tSetEffect(TEXT_EFFECT_OUTLINE);
    tSetShadowColor(0, 0, 0);
    tSetFontSize(12);
    const std::string name = categoryName(page.selectedCategory);
    const int32_t middle = c.x + READER_STRIP_W / 2;
    tSetPosition(middle - tGetStringLenString(name) / 2, y + 3);
    tPrintString(name);
    tSetFontSize(20);
    char counter[32];
    snprintf(counter, sizeof counter, "%d/%d", page.readerPosition, n);
    tSetPosition(middle - tGetStringLen(counter) / 2, y + 20);
    tPrint(counter);
    // The buttons beside the counter keep its size.
    CReaderStripButtons used;
    CRichText tip;
    richTextAppend(tip, "Previous");
    richTextAppendHotkey(tip, "<");
    const int32_t by = y + 10;
    used.previous = guiButtonRich(ID_PREVIOUS, c.x + READER_STRIP_BUTTON_INSET, by, READER_STRIP_BUTTON_W,
                                  READER_STRIP_BUTTON_H, " < ", tip);
    richTextClear(tip);
    richTextAppend(tip, "Next");
    richTextAppendHotkey(tip, ">");
    const int32_t nextX = c.x + READER_STRIP_W - READER_STRIP_BUTTON_INSET - READER_STRIP_BUTTON_W;
    used.next = guiButtonRich(ID_NEXT, nextX, by, READER_STRIP_BUTTON_W, READER_STRIP_BUTTON_H, " > ", tip);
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

/** The report's picture at y over its background, in three fading frames (at half size,
 *  centred over the column, in the tight form); the text continues below it. */
void readerPicture(const IWindowRect& c, int32_t y, int32_t picture, bool tight)
{
    const int32_t w = tight ? READER_PICTURE_W / 2 : READER_PICTURE_W;
    const int32_t h = tight ? READER_PICTURE_H / 2 : READER_PICTURE_H;
    const int32_t x = c.x + (READER_PICTURE_W - w) / 2;
    gSetColor(255, 255, 255);
    gBlitFileScaled(REPORTS_PICTURE_BACKGROUND, x, y, w, h);
    gBlitFileScaled(reportPictureFile(picture), x, y, w, h);
    gRectColor(x, y, w, h, 0, 0, 0, 150);
    gRectColor(x + 1, y + 1, w - 2, h - 2, 0, 0, 0, 100);
    gRectColor(x + 2, y + 2, w - 4, h - 4, 0, 0, 0, 50);
    tSetPosition(c.x, y + h + READER_PICTURE_GAP);
}

/** Whether the report names a planet out of range (the reader logs it and ends there). */
bool readerPlanetOutOfRange(const Report& r)
{
    return r.planetFlag == 1 && r.value != 0 && (r.value < 0 || r.value > PLANET_NUM - 1);
}

/** The title (a war report without one draws its war page first), the planet's find
 *  button and the text. Returns the planet the report names (0 none), or -1 when that
 *  lies out of range (logged; the reader ends there). While measuring, the map stays. */
int32_t readerTitleAndText(const Report& r, bool measuring)
{
    tSetColor(248, 227, 116);
    if (r.kind == REPORT_KIND_WAR && r.title.empty()) militaryWarReport(r.value);
    tSetFontSize(20);
    tPrintString(r.title);
    int32_t planet = 0;
    if (r.planetFlag == 1 && r.value != 0) {
        if (readerPlanetOutOfRange(r)) {
            logError("[error] Report planet ID out of range %d.\n", r.value);
            return -1;
        }
        planet = r.value;
        if (!measuring) reportsReaderPlanet = planet;
        tPrint(" ");
        guiFindPlanetButton(r.value, false);
        if (!measuring && optionsCustom.on(OPTION_REPORTS_AUTO_FIND) && reportPage.changed) mapCenterOnPlanet(r.value);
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

/** A reader button (" label ") centred on x (at the cursor when x is 0); with the space
 *  key allowed it also acts on Space. The next line begins below it. */
bool readerActionButton(int32_t middle, bool spaceKey, const char* label)
{
    const std::string text = std::string(" ") + label + " ";
    if (middle != 0) tSetCursor(middle - (tGetStringLenString(text) / 2 + 12), tGetY());
    CRichText tip;
    richTextAppend(tip, label);
    if (spaceKey) richTextAppendHotkey(tip, "SPACE");
    bool used =
        spaceKey ? guiButtonAutoRich(GUI_ID_SCRATCH, text.c_str(), tip) : guiButtonAuto(GUI_ID_SCRATCH, text.c_str());
    if (spaceKey && !guiTextInputActive && engineInput.keyPressed == SDLK_SPACE) used = true;
    // The next line begins below the button, not one text line below its top.
    guiNextLine();
    return used;
}

/** Whether the report shows an official card (which the tight form sets beside the text). */
bool readerShowsCard(const Report& r) { return r.kind == REPORT_KIND_ADMIRAL || r.kind == REPORT_KIND_PERSON_CARD; }

/** The tight form's card beside the text: at the top of the report, at the right end of
 *  its column, with "Fleets" for an admiral's report under it; the cursor goes below the
 *  text or the card, whichever ends lower. */
bool readerCardBeside(const Report& r, const IWindowRect& c, int32_t top, int32_t textBottom)
{
    const int32_t x = c.x + READER_PICTURE_W - OFFICIAL_CARD_W;
    const bool admiral = r.kind == REPORT_KIND_ADMIRAL;
    officialCard(admiral ? militaryFleetAdmiral(r.value2) : r.value2, x, top, 0);
    tSetCursor(c.x, top + OFFICIAL_CARD_H + 8);
    bool used = false;
    if (admiral) used = readerActionButton(x + OFFICIAL_CARD_W / 2, true, "Fleets");
    tSetCursor(c.x, std::max(textBottom, tGetY()));
    return used;
}

/** What the report leads to, below its text (the cursor stands at the line after it): a
 *  card or a face 30 pixels lower, a button to another screen, a finished technology, or
 *  the planet's forces and picture panel. Each leaves the cursor below what it drew. While
 *  measuring, the buttons lead nowhere. */
void readerAdditions(const Report& r, bool measuring)
{
    switch (r.kind) {
    case REPORT_KIND_ADMIRAL:
        reportsOfficialCard(militaryFleetAdmiral(r.value2));
        if (reportsActionButton(true, true, "Fleets") && !measuring)
            openFromReader(INGAME_SCREEN_MILITARY, MILITARY_TAB_FLEETS_ID);
        break;
    case REPORT_KIND_PERSON_CARD: reportsOfficialCard(r.value2); break;
    case REPORT_KIND_PERSON_FACE: {
        // The person's face in its small frame.
        const int32_t fx = tGetX() + 179, fy = tGetY() + 30;
        gBlitFile(REPORTS_PORTRAIT_MINIFRAME, fx, fy);
        CPortraitLook(r.value2).draw(fx + 7, fy + 7);
        tSetCursor(tGetX(), fy + 110 + 5);
        break;
    }
    case REPORT_KIND_COUNCIL:
        if (reportsActionButton(true, true, "Council") && !measuring)
            openFromReader(INGAME_SCREEN_NOBLES, INGAME_SUBTAB_NOBLES_COUNCIL);
        break;
    case REPORT_KIND_AUDIENCE:
        if (reportsActionButton(true, true, "Audience") && !measuring)
            openFromReader(INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_AUDIENCE);
        break;
    case REPORT_KIND_RESEARCH:
        if (r.value != 0) {
            // A finished technology: what it brings, the way to its field, the next in line.
            researchDrawTechnologySummary(r.value2);
            const std::string field = researchFieldName(r.value);
            char label[160];
            snprintf(label, sizeof label, "Go to Research (%s)", field.c_str());
            if (reportsActionButton(true, false, label) && !measuring) {
                openFromReader(INGAME_SCREEN_RESEARCH, 0);
                researchScreenSelectField(r.value);
            }
            const int32_t queued = researchFieldLastQueued(r.value);
            if (queued > 0) {
                tPrint("Next queued: ");
                tPrintString(researchTechnologyName(queued));
                tNewLine();
            }
        } else if (reportsActionButton(true, true, "Research") && !measuring) {
            openFromReader(INGAME_SCREEN_RESEARCH, 0);
        }
        break;
    case REPORT_KIND_LEGISLATION:
        if (reportsActionButton(true, true, "Laws") && !measuring)
            openFromReader(INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_LAWS);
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

/** The report from y in a form: its picture, title and text and what it leads to. Returns
 *  the planet it names (0 none, -1 out of range: the reader ends there); the cursor stands
 *  below the report. While measuring, nothing the report offers acts. */
int32_t readerReport(const Report& r, const IWindowRect& c, int32_t y, bool tight, bool measuring)
{
    const bool cardBeside = tight && readerShowsCard(r);
    tSetPosition(c.x, y);
    tBeginMeasure(c.x, cardBeside ? c.x + READER_PICTURE_W - OFFICIAL_CARD_W - READER_CARD_GAP : c.right - 8);
    if (r.picture != REPORT_PIC_NONE) readerPicture(c, y, r.picture, tight);
    const int32_t planet = readerTitleAndText(r, measuring);
    if (planet >= 0 && !cardBeside) readerAdditions(r, measuring);
    tEndMeasure();
    // The card stands right of the text's column, outside its wrapping.
    if (planet >= 0 && cardBeside && readerCardBeside(r, c, y, tGetY()) && !measuring)
        openFromReader(INGAME_SCREEN_MILITARY, MILITARY_TAB_FLEETS_ID);
    return planet;
}

/** How far below y the report reaches in a form, measured with drawing off below the
 *  screen (the frame's record of what is drawn leaves it out). */
int32_t readerReportHeight(const Report& r, const IWindowRect& c, bool tight)
{
    const CTextStyleScope keepStyle;
    CLayoutRecord* const record = layoutRecord;
    layoutRecord = nullptr;
    const uint8_t wasRendering = renderer.rendering;
    gDisableRendering();
    const int32_t top = screenHeight + 10;
    readerReport(r, c, top, tight, true);
    const int32_t height = tGetY() - top;
    if (wasRendering) gEnableRendering();
    layoutRecord = record;
    return height;
}

/** Whether the report, drawn from top in a form, ends inside the content and, when it
 *  names a planet, leaves the planet option's row below it. A report naming a planet out of
 *  range draws no more than its title (the reader ends there). */
bool readerReportFits(const Report& r, const IWindowRect& c, int32_t top, bool tight)
{
    if (readerPlanetOutOfRange(r)) return true;
    const bool option = r.planetFlag == 1 && r.value != 0;
    const int32_t room = c.bottom + 1 - top - (option ? READER_OPTION_ROW : 0);
    return readerReportHeight(r, c, tight) <= room;
}

/** The forms of the buttons and of the report. */
struct CReaderForm {
    bool buttonsTight = false;
    bool reportTight = false;
};

/** The forms the report takes: the default ones while it fits under the buttons' grid of
 *  three, else its own tight form under that grid, else the tight buttons, with the
 *  report in its default form when that fits under them. */
CReaderForm readerFormFor(const Report& r, const IWindowRect& c)
{
    const int32_t top = readerButtonsBottom(c, false) + READER_STRIP_STEP;
    if (readerReportFits(r, c, top, false)) return CReaderForm{false, false};
    if (readerReportFits(r, c, top, true)) return CReaderForm{false, true};
    const int32_t tightTop = readerButtonsBottom(c, true) + READER_STRIP_STEP;
    return CReaderForm{true, !readerReportFits(r, c, tightTop, false)};
}

/** The "Reports auto find planet" check box in the small font at the bottom left of the
 *  content, or right below the report when that reaches further down, so that the
 *  report's last element never lies under it. The small font stays in force. */
void readerAutoFindCheckbox(const IWindowRect& c, int32_t reportBottom)
{
    fontSizeSmall();
    tSetPosition(c.x, std::max(c.bottom - READER_OPTION_ROW, reportBottom));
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

    // The buttons take the form of the report on show, where the player clicked.
    const int32_t shownSlot = reportsSlotAt(page.selectedCategory, page.readerPosition);
    CReaderForm form = shownSlot > 0 ? readerFormFor(page.reports[shownSlot], c) : CReaderForm{};
    const int32_t y = readerCategoryButtons(c, form.buttonsTight);
    const int32_t n = reportsCountInCategory(page.selectedCategory);
    const CReaderStripButtons used = readerPositionStrip(c, y, n);
    readerMove(readerMoveAsked(c, used), n);

    const int32_t slot = reportsSlotAt(page.selectedCategory, page.readerPosition);
    if (slot <= 0) {
        page.changed = 0;
        return;
    }
    const Report& r = page.reports[slot];
    const int32_t top = y + READER_STRIP_STEP;
    if (slot != shownSlot) {
        // The reader moved: the new report's form under the buttons as they stand. One that
        // needs the tight buttons shows from the next frame on, under them (it stays marked
        // as just reached, for the map to find its planet then).
        form.reportTight = !readerReportFits(r, c, top, false);
        if (form.reportTight && !form.buttonsTight && !readerReportFits(r, c, top, true)) return;
    }
    const int32_t planet = readerReport(r, c, top, form.reportTight, false);
    if (planet < 0) return;
    if (planet > 0) readerAutoFindCheckbox(c, tGetY());
    page.changed = 0;
}

/** A reader button. */
bool reportsActionButton(bool centre, bool spaceKey, const char* label)
{
    return readerActionButton(centre ? iWindowContent.x + iWindowContent.w / 2 : 0, spaceKey, label);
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
