// audience_cards.cpp: the day's audiences as cards, paged 18 at a time, and the decision
// panel of the audience opened from a card (see audience_screen.h).
//
// The content of an audience is rebuilt from its queue record by the audience model each
// time the panel is drawn (audiencePrepare writes nothing); only a click on an option
// records a choice (audienceChoose). The click that opens a panel never picks an option:
// the panel is drawn behind a modal input block in that frame.
#include "court/model/audience.h"
#include "court/model/court_services.h"
#include "court/model/house.h"
#include "court/model/house_texts.h"
#include "court/model/throne_room.h"
#include "court/ui/audience_screen.h"
#include "court/ui/court_ui_util.h"
#include "court/ui/official_cards.h"
#include "court/ui/politics_screens.h"
#include "engine/core/color.h"
#include "engine/core/log.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/text.h"
#include "game/model/app_values.h"
#include "game/model/records.h"
#include "game/ui/ingame.h"
#include "gui/common.h"
#include "gui/gui.h"
#include "gui/gui_host.h"
#include "gui/icon.h"
#include "gui/model/gui_services.h"
#include "gui/model/icon_table.h"
#include "gui/tooltip.h"
#include "gui/window.h"
#include "menus/model/options.h"
#include "military/ui/military_screens.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr const char* TICK_FILE = "data/images/interface/tick.png";
/** GUI id of the panel's button (its other ids are in audience_screen.h). */
constexpr int32_t ID_PANEL_BUTTON = 1;
/** Height of an option button (its width is AUDIENCE_OPTION_W) and the step between options. */
constexpr int32_t OPTION_H = 28;
constexpr int32_t OPTION_STEP = 31;
/** The decision panel: its size, its place under the Empire window's content top, the
 *  width of its text blocks, and the room its footer (the note on the next turn, Prev,
 *  Next and "Do not auto close") takes above the panel's bottom edge. */
constexpr int32_t PANEL_W = 900;
constexpr int32_t PANEL_H = 420;
constexpr int32_t PANEL_TOP = 145;
constexpr int32_t PANEL_TEXT_W = 670;
constexpr int32_t PANEL_FOOTER_GAP = 4;

/** Whether a queue record is listed: active, its subject alive or none (done ones too). */
bool listed(const CAudience& rec)
{
    if (!rec.active) return false;
    return rec.iPerson == 0 || (courtPersonValid(rec.iPerson) && personnel[static_cast<size_t>(rec.iPerson)].alive);
}

/** The card zone of the Empire window's content. */
int32_t zoneTop() { return iWindowContent.y + variableGet("audiencezone:sy"); }
int32_t zoneBottom() { return iWindowContent.y + variableGet("audiencezone:ey"); }

/** The hovered card of this frame: its record and raised place. */
struct CHover {
    int32_t index = 0, x = 0, y = 0;
};

/** Puts the text cursor at x under the element placed last (a button of the left column),
 *  so that the next line does not run into it. */
void lineBelowLastElement(int32_t x) { tSetPosition(x, guiContext.layoutY + guiContext.rowHeight + 2); }

/** The alien owner's line under the subject's card. */
void alienLines(const CAudience& rec)
{
    const int32_t owner = rec.owner;
    if (owner <= 1 || owner >= OWNER_SLOTS) return;
    const COwner& o = owners[owner];
    fontSizeTiny();
    const int32_t x = tGetX();
    if (guiButton(ID_PANEL_BUTTON, x, tGetY(), 120, -1, "Intelligence")) {
        aliensSelectedRace = owner;
        inGameScreenId = INGAME_SCREEN_ALIENS;
        inGameSubTab = 0;
        inGameSubSubTab = 0;
    }
    lineBelowLastElement(x);
    tooltipMarkOrigin();
    tPrint("Planets ");
    const int32_t home = o.homePlanet > 0 && o.homePlanet < PLANET_HARD_NUM ? o.homePlanet : 0;
    char planetImage[64];
    std::snprintf(planetImage, sizeof(planetImage), "data/images/planet/planet%dmap.png",
                  home ? planets[home].type : 1);
    tDrawImageFile(planetImage, 16);
    tPrintf("%d", o.planetCount);
    char tip[320];
    const float share =
        PLANET_NUM > 1 ? 100.0f * static_cast<float>(o.planetCount) / static_cast<float>(PLANET_NUM - 1) : 0.0f;
    if (home) {
        std::snprintf(tip, sizeof(tip),
                      "%d planets under %s control\n%.2f%% of galaxy under this race control\nHomeworld \"%s\"",
                      o.planetCount, o.name, static_cast<double>(share), planets[home].name);
    } else {
        std::snprintf(tip, sizeof(tip), "%d planets under %s control\n%.2f%% of galaxy under this race control",
                      o.planetCount, o.name, static_cast<double>(share));
    }
    tooltipAreaFromOrigin(tip);
    tNewLine();
    if (o.majorRace) {
        tooltipMarkOrigin();
        tPrint("Major");
        tooltipAreaFromOrigin("Major race");
        tNewLine();
    }
    if (o.minorRace) {
        tooltipMarkOrigin();
        tPrint("Minor");
        tooltipAreaFromOrigin("Minor race");
        tNewLine();
    }
    // The relation in its colour, outlined; the panel's plain black lines go on after it.
    const CTextStyleScope keepStyle;
    fontSizeText();
    tSetEffect(TEXT_EFFECT_OUTLINE);
    const CDiplomacy& d = diplomacy[1][owner];
    tooltipMarkOrigin();
    if (d.war && d.truce) {
        tSetColorById(COLID_YELLOW);
        tPrint("Truce");
        tooltipAreaFromOrigin("We have a truce with this race.");
    } else if (d.war) {
        tSetColorById(COLID_RED);
        tPrint("War");
        tooltipAreaFromOrigin("We are at war with this race.");
    } else {
        tSetColorById(COLID_GREEN);
        tPrint("Peace");
        tooltipAreaFromOrigin("We have peaceful relations with this race.");
    }
    tNewLine();
}

/** The house lines of a subject who belongs to a great house. */
void houseLines(int32_t h)
{
    static CRichText tip;
    richTextClear(tip);
    const int32_t x = tGetX();
    if (courtMouseIn(x, tGetY(), 120, 26)) houseSummaryTooltip(h, tip);
    if (guiButtonRich(ID_PANEL_BUTTON, x, tGetY(), 120, -1, "Noble House", tip)) {
        inGameScreenId = INGAME_SCREEN_NOBLES;
        inGameSubTab = INGAME_SUBTAB_NOBLES_HOUSE;
        inGameSubSubTab = h;
    }
    lineBelowLastElement(x);
    // The relations level in its colour; on the grey panel a dark plate behind it keeps
    // the light colours (yellow, light blue) readable.
    const int32_t plateW = tGetStringLen(houseGetRelationsName(h));
    gFill(x - 2, tGetY(), plateW + 6, tGetLineHeight(), 30, 30, 36, 230);
    gSetColor(255, 255, 255);
    tooltipMarkOrigin();
    housePrintRelations(h);
    richTextClear(tip);
    houseRelationsTooltipOf(h, tip);
    tooltipAreaFromOriginRich(tip);
    tNewLine();
    tSetColorById(COLID_BLACK);
    fontSizeTiny();
    tooltipMarkOrigin();
    tPrintf("%s: %d", "Opinion", houseGetOpinion(h));
    richTextClear(tip);
    houseOpinionTooltipOf(h, tip);
    tooltipAreaFromOriginRich(tip);
    tNewLine();
    tooltipMarkOrigin();
    tPrintf("%s: %+d", "Favors", houseGetAttribute(h, HOUSEATTR_FAVORS));
    iDrawIcon(ICON_FAVORS);
    tooltipAreaFromOrigin("Favors (if positive the house owes a favor).");
    tNewLine();
    fontSizeSmall();
}

/** The GOOD or BAD badge of a ministry audience. */
void ministryBadge(const CAudience& rec, int32_t X, int32_t TY)
{
    // The panel's texts after the badge go on in the style they had before it.
    const CTextStyleScope keepStyle;
    const int32_t m = rec.type - 21;
    const bool good = rec.value == -1;
    const int32_t colour = good ? COLID_LIGHTBLUE : COLID_RED;
    const int32_t centre = X + 823;
    tSetFontSize(16);
    tSetEffect(TEXT_EFFECT_OUTLINE);
    tSetColorById(colour);
    const char* word = good ? "GOOD" : "BAD";
    tSetPosition(centre - tGetStringLen(word) / 2, TY - 5);
    tPrint(word);
    tSetEffectPlain();  // "Event" in the dimmed colour, plain like the panel's lines
    tSetFontSize(12);
    tSetColorByIdAndShadow(colour, good ? 0.3f : 0.5f);
    tSetPosition(centre - tGetStringLen("Event") / 2, TY + 11);
    tPrint("Event");
    const int32_t c = m >= 1 && m <= 6 ? game.departments[m].eventChance : 0;
    char tip[512];
    std::snprintf(
        tip, sizeof(tip),
        "Ministry of %s event\nEach ministry has two types of events \"Good\" and \"Bad\".\nIf the event is from "
        "the good or the bad pool depends on the efficiency of the ministry.\n\nMinistry of %s event chance: "
        "Good %d%%, Bad %d%%",
        departmentGetName(m), departmentGetName(m), c, 100 - c);
    tooltipArea(X + 793, TY - 5, 60, 30, tip);
}

/** The title and the text of the current audience from (TX, TY), and the two new lines
 *  before the options. */
void decisionPrintText(int32_t TX, int32_t TY)
{
    tSetPosition(TX, TY);
    if (!audienceCurrent.title.empty()) {
        tSetFontSize(18);
        tPrintf("%s\n\n", audienceCurrent.title.c_str());
    }
    fontSizeSmall();
    tBeginMeasure(TX, TX + PANEL_TEXT_W);
    tPrintString(audienceCurrent.text);
    tEndMeasure();
    tNewLine();
    tNewLine();
}

/** The note under the options, from the text cursor, when the audience has one. */
void decisionPrintNote()
{
    if (audienceCurrent.note.empty()) return;
    fontSizeTiny();
    const int32_t x = tGetX();
    tBeginMeasure(x, x + PANEL_TEXT_W);
    tPrintString(audienceCurrent.note);
    tEndMeasure();
    tNewLine();
}

/** How far below the panel's top the title, the text, the options and the note of the
 *  current audience reach (measured without drawing). */
int32_t decisionContentHeight()
{
    const int32_t top = 10;
    const uint8_t rendering = renderer.rendering;
    gDisableRendering();
    decisionPrintText(0, top);
    int32_t y = tGetY();
    for (int32_t o = 1; o <= AUDIENCE_OPTIONS_MAX; o++)
        if (audienceCurrent.options[o].used) y += OPTION_STEP;
    tSetPosition(0, y);
    decisionPrintNote();
    y = tGetY();
    if (rendering) gEnableRendering();
    return y;
}

}  // namespace

// [SECTION] a card

/** Draws one audience card at (x, y): the type's band and label, the subject, the tick of
 *  a done audience. */
void audienceTypeLabel(int32_t x, int32_t y, int32_t index, bool highlighted)
{
    if (!audienceIdValid(index)) return;
    const CAudience& rec = audienceQueue[static_cast<size_t>(index)];
    if (highlighted) {
        gFill(x - 2, y - 2, 126, 194, 255, 255, 255, 100);
        gFill(x - 1, y - 1, 124, 192, 255, 255, 255, 200);
    }
    const int32_t a = rec.done ? 200 : 255;
    const CAudienceBand band = audienceBandColor(rec.type);
    int32_t r = band.r, g = band.g, b = band.b;
    if (band.colorId > 0) courtPaletteRgb(band.colorId, r, g, b);
    gFill(x, y, AUDIENCE_CARD_W, AUDIENCE_CARD_BAND_H, r, g, b, a / 2);
    gFill(x + 2, y + 2, AUDIENCE_CARD_W - 4, AUDIENCE_CARD_BAND_H, r, g, b, a);
    const bool ministry = rec.type >= AUDIENCETYPE_MINISTRY_FIRST && rec.type <= AUDIENCETYPE_MINISTRY_LAST;
    const char* label = ministry ? departmentGetName(rec.type - 21) : audienceTypeLabel(rec.type);
    {
        // Black on the band: plain; the card below goes on in the style the card began in.
        const CTextStyleScope keepStyle;
        tSetEffectPlain();
        tSetColor(0, 0, 0);
        tSetAlpha(a);
        tSetFontSize(rec.done ? 11 : 12);
        tSetPosition(x + 61 - tGetStringLen(label) / 2, y + 3);
        tPrint(label);
    }
    if (rec.alienSubject) raceTypeLabel(rec.owner, x, y + AUDIENCE_CARD_BAND_H, OFFICIALCARD_MODE_AUDIENCE);
    else officialCard(rec.iPerson, x, y + AUDIENCE_CARD_BAND_H, OFFICIALCARD_MODE_AUDIENCE);
    if (rec.done) {
        gSetColorById(COLID_GREEN);
        gBlitFile(TICK_FILE, x + 96, y + 113);
        gSetColorById(COLID_WHITE);
        if (courtMouseIn(x + 96, y + 113, 24, 24)) tooltipArea(x + 96, y + 113, 24, 24, "Done");
    }
    gSetColor(255, 255, 255);
    tSetColor(0, 0, 0);
    tSetAlpha(255);
}

// [SECTION] the card list

/** The day's cards, one page, with the paging arrows; the hovered card is drawn raised
 *  and a release over it opens its panel. */
void audienceCardList()
{
    CAudienceScreenState& st = audienceScreenState;
    const int32_t count = audienceQueueCount();
    int32_t n = 0;
    for (int32_t i = 1; i < count; i++) n += listed(audienceQueue[static_cast<size_t>(i)]);
    const int32_t pages = audienceListPages(n);
    if (st.page > pages) st.page = pages;
    const int32_t zt = zoneTop(), zb = zoneBottom(), h = variableGet("audiencescroll:h");
    const int32_t arrowY = zt + (zb - zt) / 2 - h / 2 - 50;
    if (st.page > 1 &&
        guiButton(AUDIENCEID_PAGE_BACK, iWindowContent.x + variableGet("audiencescrollprev:x"), arrowY, 20, h, "<"))
        st.page--;
    if (st.page < pages &&
        guiButton(AUDIENCEID_PAGE_ON, iWindowContent.x + variableGet("audiencescrollnext:x") - 20, arrowY, 20, h, ">"))
        st.page++;
    if (st.page < 1) st.page = 1;

    int32_t first = 0, last = 0;
    audiencePageRange(st.page, &first, &last);
    CHover hover;
    for (int32_t pass = 1; pass <= 2; pass++) {
        int32_t k = 0, j = 0;
        for (int32_t i = 1; i < count; i++) {
            if (!listed(audienceQueue[static_cast<size_t>(i)])) continue;
            k++;
            if (k < first || k > last) continue;
            int32_t x = 0, y = 0;
            audienceCardPlace(j++, n, iWindowContent.x, zt, &x, &y);
            if (pass == 1) {
                if (courtMouseIn(x, y, AUDIENCE_CARD_HOVER_W, AUDIENCE_CARD_HOVER_H)) hover = CHover{i, x - 5, y - 5};
            } else if (i != hover.index) {
                audienceTypeLabel(x, y, i, false);
            }
        }
    }
    tSetColorById(COLID_WHITE);
    tSetFontSize(16);
    tSetPosition(iWindowContent.x + 8, iWindowContent.y + 8);
    if (hover.index > 0) {
        audienceTypeLabel(hover.x, hover.y, hover.index, true);
        if (engineInput.mouseReleased && !guiInputBlocked()) {
            SELECTED_AUDIENCE = hover.index;
            st.openedThisFrame = 1;
        }
    }
}

// [SECTION] the decision panel

/** See audience_screen.h. */
void audienceDrawDecision()
{
    const int32_t R = SELECTED_AUDIENCE;
    if (!audienceIdValid(R)) return;
    const CAudience& rec = audienceQueue[static_cast<size_t>(R)];
    const int32_t P = rec.iPerson;
    // The audience, rebuilt from its record, and the panel's height: twelve options with
    // a long text need more than the usual box, which then grows and, when the window's
    // content ends, moves up; the footer stays under the options.
    audiencePrepare(R);
    const int32_t X = iWindowContent.x + iWindowContent.w / 2 - PANEL_W / 2;
    const int32_t footer = variableGet("audiencedecisionbottombuttons:y");
    const int32_t needed = decisionContentHeight() + PANEL_FOOTER_GAP + 20 + (PANEL_H - footer);
    const int32_t H = std::max(PANEL_H, needed);
    int32_t Y = iWindowContent.y + PANEL_TOP;
    Y = std::max(iWindowContent.y, std::min(Y, iWindowContent.y + iWindowContent.h - H));
    guiPopupBox(X, Y, PANEL_W, H);
    const bool closed = guiPopupBoxClose();
    audienceTypeLabel(X + 10, Y + 10, R, false);
    // The panel's texts are black on its light box: plain (the GOOD or BAD badge of a
    // ministry audience and the relations of a house set their own effect).
    tSetEffectPlain();

    tSetPosition(X + 10, Y + 206);
    if (rec.owner != 0 && rec.owner != 1) alienLines(rec);
    if (courtPersonValid(P)) {
        const CPersonnel& p = personnel[static_cast<size_t>(P)];
        if (p.office == OFFICE_GOVERNOR && p.planet > 0 && !p.isSpecial()) {
            tSetFontSize(12);
            if (guiButtonAuto(ID_PANEL_BUTTON, "Find planet")) guiMapCenterOnPlanet(p.planet);
            guiNextLine();
        }
        tSetColor(0, 0, 0);
        if ((p.houseMember || p.houseServant) && p.house > HOUSE_ROYAL && p.house <= HOUSE_LAST) houseLines(p.house);
        if (testerMode && !ingameCleanScreen) {
            fontSizeTiny();
            tPrintf("AUD[status:%d\ndone:%d]\n", rec.active, rec.done);
            tPrintf("AudID:%d\n", R);
            tPrintf("PersID:%d\n", P);
            if (p.isSpecial()) tPrint("isSpecial\n");
        }
    }

    const int32_t TX = X + 158, TY = Y + 10;
    if (rec.type >= AUDIENCETYPE_MINISTRY_FIRST && rec.type <= AUDIENCETYPE_MINISTRY_LAST) ministryBadge(rec, X, TY);
    tSetColor(0, 0, 0);
    decisionPrintText(TX, TY);

    // The options: the one that applies carries the Empire's crest, the chosen one and,
    // until one is chosen, the default (which the end of turn records as the choice). Read
    // at each option: a click on an option above chooses it in this frame.
    static CValueTextLine line;
    static CGuiOwnerCrest empire;
    const int32_t ox = tGetX();
    int32_t oy = tGetY();
    for (int32_t o = 1; o <= AUDIENCE_OPTIONS_MAX; o++) {
        const CAudienceOption& opt = audienceCurrent.options[o];
        if (!opt.used) continue;
        char mark[2] = {0, 0};
        const std::string text = audienceOptionText(opt.text.c_str(), &mark[0]);
        line.clear();
        line.setTextValuesSuffix(text.c_str(), opt.costs[AUDIENCE_COST_MONEY], opt.costs[AUDIENCE_COST_ROYALMONEY],
                                 opt.costs[AUDIENCE_COST_FOCUS], opt.costs[AUDIENCE_COST_ADMIN], mark);
        line.values[5] = opt.costs[AUDIENCE_COST_DIPLOMATIC];
        if (line.values[5] != 0) line.hasValues = true;
        const bool clicked = guiButtonValueLine(o, ox, oy, AUDIENCE_OPTION_W, OPTION_H, line);
        const int32_t applies = rec.chosenOption != 0 ? rec.chosenOption : audienceCurrent.defaultOption;
        if (applies == o && guiOwnerCrest(1, empire)) {
            if (empire.fullColor) gSetColor(255, 255, 255);
            else gSetColor(empire.r, empire.g, empire.b);
            gBlitFileScaled(empire.smallFile.c_str(), ox + 5, oy - 4, 32, 32);
            gSetColor(255, 255, 255);
        }
        // Every option with a tooltip shows it: its own text, the lines of its effects, or both.
        if (opt.tooltipHasText || opt.tooltip.hasContent) tooltipAreaRich(ox, oy, AUDIENCE_OPTION_W, 32, opt.tooltip);
        if (clicked && audienceChoose(R, o)) {
            audiencePrepare(R);
            if (!optionsCustom.on(OPTION_KEEP_AUDIENCE_WINDOW)) SELECTED_AUDIENCE = 0;
        }
        oy += OPTION_STEP;
    }
    tSetPosition(ox, oy);
    tSetColor(0, 0, 0);
    decisionPrintNote();

    const int32_t bottom = Y + footer + (H - PANEL_H);
    tSetFontSize(12);
    tSetColor(0, 0, 0);
    tSetPosition(X + 10, bottom - 20);
    tPrint("All audience effects & decisions will be applied next turn.");
    tSetFontSize(14);
    tSetPosition(X + 10, bottom - 5);
    guiSetFontSize(14);
    if (guiButtonAuto(AUDIENCEID_DECISION_PREV, "Prev")) SELECTED_AUDIENCE = audienceFindNextPending(-1);
    if (guiButtonAuto(AUDIENCEID_DECISION_NEXT, "Next")) SELECTED_AUDIENCE = audienceFindNextPending(+1);
    const bool keep = guiCheckbox(AUDIENCEID_DECISION_KEEP_OPEN, optionsCustom.on(OPTION_KEEP_AUDIENCE_WINDOW));
    guiSetTooltip(AUDIENCEID_DECISION_KEEP_OPEN, "Do not auto close audience window after you have made a choice.");
    optionsCustom.set(OPTION_KEEP_AUDIENCE_WINDOW, keep);
    tPrint(" Do not auto close");
    guiSetFontSize(0);
    if (closed) SELECTED_AUDIENCE = 0;
}
