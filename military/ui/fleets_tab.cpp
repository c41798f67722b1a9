// fleets_tab.cpp: the Fleets tab of the military screen (see fleets_tab.h).
#include "military/ui/fleets_tab.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "court/model/court_services.h"
#include "court/ui/court_screens.h"
#include "court/ui/official_cards.h"
#include "court/ui/portrait.h"
#include "empire/model/empire_services.h"
#include "engine/core/color.h"
#include "engine/core/color_ids.h"
#include "engine/core/dice.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/image.h"
#include "engine/gfx/text.h"
#include "game/model/records.h"
#include "game/ui/ingame_util.h"
#include "gui/common.h"
#include "gui/gui.h"
#include "gui/icon.h"
#include "gui/model/format.h"
#include "gui/model/icon_table.h"
#include "gui/model/util.h"
#include "gui/textinput.h"
#include "gui/tooltip.h"
#include "gui/window.h"
#include "military/model/battle_sim.h"
#include "military/model/fleets.h"
#include "military/model/high_command_actions.h"
#include "military/model/military_turn.h"
#include "military/model/ship_texts.h"
#include "military/model/space_battle.h"
#include "military/ui/military_screens.h"
#include "military/ui/military_widgets.h"

// Draws the military screen's fleet views afresh each frame: a row of fleet panels, or one fleet's
// window with its officers once a fleet is selected, and an officer's window over that. The state
// below decides which view fleetsScreen draws, so a click only changes state or calls a model
// function. Orders to a fleet go through the militaryFleet and militaryOfficer functions; only the
// developer strip writes a fleet's fields directly. The drawing helpers share the current font
// size and colour, so the order of the calls matters: several of them print in whatever size their
// caller has set.
CFleetsTabState fleetsTabState;

namespace {

/** Layout of the fleet panels. */
constexpr int32_t PANEL_GAP = 6;
// Sizes in pixels. fleetPanel centres its rows with them, so its width sums must follow any change
// of the 4 pixel gaps used inside focusButtons and fleetSectorGrid.
constexpr int32_t CREST_SIZE = 48;
constexpr int32_t FOCUS_SIZE = 44;
constexpr int32_t SECTOR_SIZE = 40;
// Used for drawing a row, for its hover area and for the callers' step past all three rows (3 * 18
// = 54 plus their own gap), so these stay in step.
constexpr int32_t STAT_ROW_H = 18;
constexpr int32_t PORTRAIT_GAP = 8;
/** The squadrons heading, printed 10 in from the panel's left, ends at least this far in
 *  from its right. */
constexpr int32_t HEADING_RIGHT_MARGIN = 4;
/** The panel's title size: the panel's texts after it keep it. */
constexpr int32_t PANEL_FONT_SIZE = 14;
/** A fleet's name takes at most this many lines of its panel, this far in from each side. */
constexpr size_t PANEL_NAME_LINES = 2;
// Taken off twice when the name is fitted: a panel 136 wide leaves 124 for each line.
constexpr int32_t PANEL_NAME_MARGIN = 6;
/** The fleet focuses in the order of the buttons, with their images and shares. */
const struct {
    // The place in this table gives the button's column and its widget id.
    uint8_t focus;
    const char* name;
    const char* image;
    // Percentages for the tooltip text only; changing them here does not change what
    // militaryFleetSetFocus does with the focus.
    int32_t offensive, defensive;
} FOCUSES[] = {
    {FLEETFOCUS_ATTACK, "Attack", "data/images/interface/fleet_att.png", 70, 30},
    {FLEETFOCUS_BALANCED, "Balanced", "data/images/interface/fleet_bal.png", 50, 50},
    {FLEETFOCUS_DEFEND, "Defend", "data/images/interface/fleet_def.png", 30, 70},
};
/** The sector buttons row by row: labels and sectors. */
const struct {
    // The label is drawn as it stands, without translation.
    const char* label;
    // Sectors run clockwise from 1 in the north to 8 in the north west, with 0 for the centre. The
    // place in the table gives the cell: entry 5 is row 1, column 2, so "E" with sector 3.
    int32_t sector;
} SECTOR_GRID[9] = {{"NW", 8}, {"N", 1}, {"NE", 2}, {"W", 7}, {"C", 0}, {"E", 3}, {"SW", 6}, {"S", 5}, {"SE", 4}};
/** Colours of the three officer statistics (as their icons are drawn). */
constexpr int32_t STAT_COLOURS[3] = {COLID_LIGHTBLUE, COLID_GREEN, COLID_YELLOW};
// Index 0 to 2 is the stat number that fleetOfficerStatRow branches on, so the names, the colours
// and the values in fleetOfficerStats must keep one order.
constexpr const char* STAT_NAMES[3] = {"Competence", "Loyalty", "Charisma"};
/** Crew events the officers' averages drive: 4 by Competence, 5 and 6 by Charisma. */
constexpr int32_t CREW_EVENT_COMPETENCE = 4;
constexpr int32_t CREW_EVENT_CHARISMA_A = 5;
constexpr int32_t CREW_EVENT_CHARISMA_B = 6;
/** Tech effect kind of the Loyalty line (the officers' rebel points). */
constexpr int32_t TECHEFFECT_KIND_OFFICER_LOYALTY = 13;

// One buffer shared by the tooltips built in this file. Whoever fills it must clear it first, or
// the text of the previous tooltip stays in front.
CRichText g_tip;

/** The palette colour of an id as r, g, b. */
void paletteRgb(int32_t colId, int32_t& r, int32_t& g, int32_t& b)
{
    // Works by selecting the colour and reading it back, so the current drawing colour is changed
    // on return and callers must set their own afterwards.
    colorSelectById(colId);
    r = colorCurrentR();
    g = colorCurrentG();
    b = colorCurrentB();
}

/** The lost-control line appended to a tooltip. */
void lostControlLine(CRichText& rt)
{
    // Starts with a blank line, so it belongs after text that is already in the tooltip.
    richTextAppend(rt, "\n\n");
    richTextAppendColored(rt, COLID_RED, textTranslate("Lost control of the fleet!"));
}

/** The focus buttons of a fleet in a row from (x, y). */
void focusButtons(int32_t fleet, int32_t x, int32_t y)
{
    // Draws each button, frames the current focus, and passes a click to the model last, so the
    // frame and tooltip of this pass show the focus as it was before the click.
    const CFleet& f = militaryFleetGet(fleet);
    const bool control = f.underControl != 0;
    // A stored value other than attack or defend counts as balanced, so exactly one of the three
    // buttons is framed.
    const uint8_t current =
        f.focus == FLEETFOCUS_ATTACK || f.focus == FLEETFOCUS_DEFEND ? f.focus : FLEETFOCUS_BALANCED;
    for (int32_t k = 0; k < 3; ++k) {
        const int32_t bx = x + k * (FOCUS_SIZE + 4);
        // Four ids are set aside per fleet and three used, so panels drawn in the same frame never
        // share one: fleet 1 has offsets 4 to 6, fleet 2 has 8 to 10.
        const int32_t id = FLEETS_ID_FOCUS + fleet * 4 + k;
        // Applies to the next widget only, so it has to stand directly before the button and be
        // repeated for each one.
        if (!control) guiDisableNext();
        const bool clicked =
            guiImageButton(id, bx, y, FOCUS_SIZE, FOCUS_SIZE, gGetImageIdFromFilename(FOCUSES[k].image));
        guiButtonColorReset();
        if (FOCUSES[k].focus == current) {
            // Two nested rectangles make a frame 2 pixels thick outside the image. The gap between
            // buttons is 4, so it does not reach into the neighbouring button.
            gRectColor(bx - 2, y - 2, FOCUS_SIZE + 4, FOCUS_SIZE + 4, 222, 176, 64, 255);
            gRectColor(bx - 1, y - 1, FOCUS_SIZE + 2, FOCUS_SIZE + 2, 222, 176, 64, 255);
        }
        if (militaryMouseIn(bx, y, FOCUS_SIZE, FOCUS_SIZE)) {
            richTextClear(g_tip);
            richTextAppend(g_tip, textTranslate("Focus on: "));
            richTextAppend(g_tip, textTranslate(FOCUSES[k].name));
            richTextAppend(g_tip, "\n\n");
            richTextAppend(g_tip, textTranslate("Offensive Squadrons: "));
            richTextAppendPercent(g_tip, FOCUSES[k].offensive);
            richTextNewLine(g_tip);
            richTextAppend(g_tip, textTranslate("Defensive Squadrons: "));
            richTextAppendPercent(g_tip, FOCUSES[k].defensive);
            richTextAppend(g_tip, "\n\n");
            richTextAppend(g_tip,
                           textTranslate("If the Fleet is on Mission half of the squadrons will be unavailable."));
            if (!control) lostControlLine(g_tip);
            tooltipAreaRich(bx, y, FOCUS_SIZE, FOCUS_SIZE, g_tip);
        }
        // Control is tested again here, so the order does not depend on the disabled button alone.
        if (clicked && control) militaryFleetSetFocus(fleet, FOCUSES[k].focus);
    }
}

/** "Squadrons in this Fleet" and the fleet size with its tooltip, at (x, y), in the
 *  panel's size; the heading shrinks to the width when it would not fit in it. */
void squadronsLine(int32_t fleet, int32_t x, int32_t y, int32_t width)
{
    // Prints between militaryTipBegin and militaryTipEnd, which together attach the tooltip to the
    // printed text; whatever should be covered must be printed between the two calls.
    const CFleet& f = militaryFleetGet(fleet);
    tSetPosition(x, y);
    const CMilitaryTip mark = militaryTipBegin();
    {
        // The scope ends before the line break, so a shrunken heading does not change the size of
        // the number below, nor the line height by which fleetPanel steps on.
        const CTextStyleScope panelSize;
        const char* heading = textTranslate("Squadrons in this Fleet");
        textFitFontSize(heading, width, tGetFontSize());
        tPrint(heading);
    }
    tNewLine();
    // Keeps the new line's height but returns to the panel's own left edge, since the panels stand
    // side by side in one window.
    tSetPosition(x, tGetY());
    tSetColorById(COLID_GREY);
    tPrintString(formatThousands(f.size));
    tSetColorById(COLID_WHITE);
    iDrawIcon(ICON_SPACE_FORCES);
    // Captures the fleet number by value and looks the fleet up again inside, so the callback
    // holds no reference to this function's locals.
    militaryTipEnd(mark, [fleet](CRichText& rt) {
        const CFleet& fl = militaryFleetGet(fleet);
        richTextAppend(rt, textTranslate("House's maximum commanded squadrons: "));
        richTextAppendInt(rt, houseGetCommandedSquadrons(fl.sponsorHouse));
        richTextAppend(rt, textTranslate(" (potential maximum)"));
        richTextNewLine(rt);
        richTextAppend(rt, textTranslate("Available operational squadrons: "));
        richTextAppendInt(rt, fl.size);
        richTextAppend(rt, textTranslate(" (operational maximum)"));
        richTextAppend(rt, "\n\n");
        richTextAppend(rt, textTranslate("Squadrons in line"));
        richTextAppend(rt, " (");
        richTextAppendColored(rt, COLID_GREY, textTranslate("at the moment"));
        richTextAppend(rt, "):\n");
        richTextAppend(rt, textTranslate(" Defend (on imperial planets): "));
        richTextAppendInt(rt, fl.targets[FLEETFORCE_DEFENSIVE]);
        richTextAppendIcon(rt, ICON_SPACE_FORCES);
        richTextNewLine(rt);
        richTextAppend(rt, textTranslate(" Attack (ready or commencing Conquest order): "));
        richTextAppendInt(rt, fl.targets[FLEETFORCE_OFFENSIVE]);
        richTextAppendIcon(rt, ICON_SPACE_FORCES);
        // The mission line appears only when squadrons are away; the two lines above it are shown
        // even at zero.
        if (fl.squadronsOnMission != 0) {
            richTextNewLine(rt);
            richTextAppend(rt, textTranslate(" On mission: "));
            richTextAppendInt(rt, fl.squadronsOnMission);
            richTextAppendIcon(rt, ICON_SPACE_FORCES);
        }
        richTextAppend(rt, "\n\n");
        richTextAppendNote(rt, textTranslate("The numbers might differ from the operational maximum due to transits, "
                                             "casualties, etc."));
    });
}

/** A fleet's name as its panel prints it: its lines and their size. */
struct CPanelName {
    std::vector<std::string> lines;
    int32_t size = PANEL_FONT_SIZE;
};

/** A fleet's name in a panel of the width. */
CPanelName panelName(int32_t fleet, int32_t panelWidth)
{
    // Puts the caller's text size back on return. The fitting changes the current size, and
    // without this the next panel's name would be measured from a shrunken one.
    const CTextStyleScope keepStyle;
    CPanelName name;
    // Broken between words into up to two lines, made smaller as far as the smallest size,
    // and only then cut.
    name.lines =
        textFitLines(militaryFleetName(fleet), panelWidth - 2 * PANEL_NAME_MARGIN, PANEL_NAME_LINES, PANEL_FONT_SIZE);
    // textFitLines leaves the size it settled on as the current one; it has to be read here,
    // before the scope restores the old size.
    name.size = tGetFontSize();
    return name;
}

/** One fleet's panel in a column; its name takes nameLines lines of the panel's size. */
void fleetPanel(int32_t fleet, int32_t x, int32_t y, int32_t w, int32_t h, const CPanelName& name, size_t nameLines)
{
    // Lays the panel out from top to bottom with yy as the running edge: each block is drawn at yy
    // and then adds its own height and gap. A new block needs both steps, or the later ones
    // overlap it.
    const CFleet& f = militaryFleetGet(fleet);
    const bool control = f.underControl != 0;
    int32_t r = 0, g = 0, b = 0;
    paletteRgb(COLID_GREY, r, g, b);
    // A fleet out of control gets a fainter background.
    gFill(x, y, w, h, r, g, b, control ? 60 : 36);
    gRectColor(x, y, w, h, 0, 0, 0, 120);
    const int32_t cx = x + w / 2;

    tSetFontSize(PANEL_FONT_SIZE);
    char title[32];
    std::snprintf(title, sizeof title, "Fleet #%d", fleet);
    tSetColorById(COLID_WHITE);
    tSetPosition(cx, y + 6);
    textPrintCentered(title);
    // Treason is tested first, so a traitor fleet's name is red even though it is usually out of
    // control too. The name of an obedient fleet keeps the title's white.
    if (f.traitor) {
        tSetColorById(COLID_RED);
    } else if (!control) {
        tSetColorById(COLID_GREY);
        tSetAlpha(204);
    }
    // Measured at the panel's size before the name may shrink, so the lines stay evenly spaced in
    // all panels.
    const int32_t lineH = tGetLineHeight();
    {
        const CTextStyleScope panelSize;
        tSetFontSize(name.size);
        for (size_t k = 0; k < name.lines.size(); ++k) {
            tSetPosition(cx, textFitFootY(y + 6 + static_cast<int32_t>(k + 1) * lineH, PANEL_FONT_SIZE));
            textPrintCentered(name.lines[k].c_str());
        }
    }
    // Undoes the fading of an uncontrolled fleet's name, which would otherwise carry over to the
    // rest of the panel.
    tSetAlpha(255);
    tSetColorById(COLID_WHITE);

    // Counts the lines reserved for every panel, not those this name uses. With a line height of
    // 16 and two reserved lines the crest starts 10 + 3 * 16 = 58 below the top, even beside a
    // one-line name.
    int32_t yy = y + 10 + static_cast<int32_t>(1 + nameLines) * lineH;
    const int32_t house = f.sponsorHouse;
    // The sponsor's text is put together only while the mouse is over the crest; otherwise the
    // plain crest is drawn at the same place and size.
    if (militaryMouseIn(cx - CREST_SIZE / 2, yy, CREST_SIZE, CREST_SIZE)) {
        richTextClear(g_tip);
        richTextPrintf(g_tip,
                       "Fleet sponsored by House %s.\n\nUnder normal circumstances all fleets are under a "
                       "direct control of the Imperial High Command.\n\nBut a noble house can decide to "
                       "ignore the orders or even outright join the rebel forces. In such event "
                       "individual officers will decide if they stay loyal to the Emperor or turn traitor "
                       "which will determine what portion of the fleet stays loyal.",
                       houseGetName(house));
        houseDrawCrestWithTooltip(house, cx - CREST_SIZE / 2, yy, CREST_SIZE, g_tip);
    } else {
        houseDrawCrestPlain(house, cx - CREST_SIZE / 2, yy, CREST_SIZE);
    }
    yy += CREST_SIZE + 6;

    if (!control) guiDisableNext();
    // At most 120 wide, and in a narrow panel 8 pixels clear of each side: a panel 110 wide gives
    // a button of 94.
    const int32_t bw = std::min(w - 16, 120);
    if (guiButton(FLEETS_ID_INSPECT + fleet, cx - bw / 2, yy, bw, 26, textTranslate("Inspect")) && control) {
        militaryFleetSetSelection(fleet);
    }
    yy += 34;

    // The averages and the squadrons line go on in the title's size.
    fleetOfficerStats(x + 10, w - 20, yy, fleet);
    yy += 3 * STAT_ROW_H + 8;

    // Three buttons and two gaps of 4 are 3 * 44 + 8 = 140 wide, so the row starts 70 left of the
    // centre.
    focusButtons(fleet, cx - (3 * FOCUS_SIZE + 8) / 2, yy);
    yy += FOCUS_SIZE + 10;

    squadronsLine(fleet, x + 10, yy, w - 10 - HEADING_RIGHT_MARGIN);
    // Two lines: the heading and the number under it.
    yy += 2 * tGetLineHeight() + 10;

    // The grid is 3 * 40 + 8 = 128 wide and starts 64 left of the centre.
    fleetSectorGrid(fleet, cx - (3 * SECTOR_SIZE + 8) / 2, yy);
}

/** The living officers of a fleet, split in the upper row (Admirals and Vice Admirals)
 *  and the lower row (the others), each in personnel order. */
void fleetOfficers(int32_t fleet, std::vector<int32_t>& upper, std::vector<int32_t>& lower)
{
    // Emptied first because fleetWindow passes the same two vectors every frame; without this the
    // officers would pile up.
    upper.clear();
    lower.clear();
    // Starts at 1: entry 0 is never listed.
    for (int32_t i = 1; i < personnelCount(); ++i) {
        const CPersonnel& p = personnel[static_cast<size_t>(i)];
        if (!p.alive || p.fleet != fleet || !p.isFleetOfficer()) continue;
        if (p.office == OFFICE_ADMIRAL || p.office == OFFICE_VICE_ADMIRAL) upper.push_back(i);
        else lower.push_back(i);
    }
}

/** A centred row of officer portraits at y; slot numbers the clickable areas. */
void portraitRow(const std::vector<int32_t>& people, int32_t cx, int32_t y, int32_t& slot)
{
    const int32_t n = static_cast<int32_t>(people.size());
    // The gaps lie between portraits only. Three people take three frames and 16 pixels; an empty
    // row is 0 wide instead of -8.
    const int32_t width = n * PORTRAIT_FRAME_W + std::max(0, n - 1) * PORTRAIT_GAP;
    int32_t x = cx - width / 2;
    for (int32_t person : people) {
        tSetPosition(x, y);
        portraitDraw(person);
        // The counter belongs to the caller and runs on through both rows, so the lower row's ids
        // begin where the upper row's ended and no two portraits share one.
        const int32_t id = FLEETS_ID_PORTRAIT + slot++;
        // An empty label over the portrait serves as its click area.
        guiLabelAt(id, x, y, PORTRAIT_FRAME_W, PORTRAIT_FRAME_H, "");
        if (guiClicked(id)) militaryOfficerSetSelection(person);
        x += PORTRAIT_FRAME_W + PORTRAIT_GAP;
    }
}

/** The developer strip of the fleet window (flags, control and mission buttons). */
void fleetDevStrip(int32_t fleet)
{
    // Nothing below is drawn or can change the fleet unless the developer panel is on.
    if (!devMiniCheatPanel(false)) return;
    CFleet& f = militaryFleets[static_cast<size_t>(fleet)];
    if (f.underControl) tPrint("[C] ");
    if (f.lockedFlag) tPrint("[L] ");
    if (f.traitor) tPrint("[T] ");
    tNewLine();
    int32_t id = FLEETS_ID_DEV;
    if (guiButtonAuto(id++, "[Dev] Make Traitor")) {
        // Treason and control are set as a pair: a traitor loses control, and regaining control
        // ends the treason. The plain "Lose Control" button leaves the traitor flag alone.
        f.traitor = 1;
        f.underControl = 0;
    }
    if (guiButtonAuto(id++, "[Dev] Gain Control")) {
        f.underControl = 1;
        f.traitor = 0;
    }
    if (guiButtonAuto(id++, "[Dev] Lose Control")) f.underControl = 0;
    if (guiButtonAuto(id++, "[Dev] Random stats (Readiness, Morale)")) {
        f.readiness = randomRange(0, 100);
        f.morale = randomRange(0, 100);
    }
    // The mission buttons come last because they are not always there: the ids are counted up in
    // order, so a conditional button further up would shift the ids of those after it.
    if (f.underControl && !f.lockedFlag && f.mission == 0) {
        if (guiButtonAuto(id++, "Send on a mission (short)")) {
            f.mission = 1;
            // Counted from the current turn: sent in turn 10, the fleet gets return turn 12 here
            // and 24 from the long mission.
            f.missionReturnTurn = game.turn + 2;
        }
        if (guiButtonAuto(id++, "Send on a mission (long)")) {
            f.mission = 1;
            f.missionReturnTurn = game.turn + 14;
        }
    }
    guiNextLine();
}

}  // namespace

/** See fleets_tab.h. */
void fleetsTabReset() { fleetsTabState = CFleetsTabState(); }

/** See military_screens.h. */
void fleetsScreen()
{
    // A reference to the shared state, so changes made by the windows called below are seen here
    // at once.
    CFleetsTabState& st = fleetsTabState;
    // If the selected fleet is no longer valid, the whole state is reset, so no officer selection
    // or half-typed name is left from it.
    if (st.selectedFleet != 0 && !militaryFleetValid(st.selectedFleet)) st = CFleetsTabState();
    if (st.selectedFleet != 0) {
        fleetWindow(st.selectedFleet);
        // Read after fleetWindow has run: its back button clears the state, and then no officer
        // window is drawn in that frame. The order also puts the officer's window on top.
        if (st.selectedOfficer != 0) fleetOfficerWindow();
        return;
    }
    const IWindowRect& c = iWindowContent;
    iWindowSmall(0, c.x, c.y, c.w, c.h);
    // A copy, taken after the window was opened, so the layout below keeps this window's
    // rectangle.
    const IWindowRect w = iWindowCurrent;
    const int32_t columns = FLEET_LAST - FLEET_FIRST + 1;
    // One gap before each column and one after the last. Seven columns in a window 1000 wide give
    // (1000 - 8 * 6) / 7 = 136.
    const int32_t colW = (w.w - (columns + 1) * PANEL_GAP) / columns;
    const int32_t colH = std::min(w.h - 2 * PANEL_GAP, 480);
    // Every panel keeps as many lines for its name as the longest name takes, so that the
    // panels stay side by side row for row.
    tSetFontSize(PANEL_FONT_SIZE);
    // Indexed by fleet number, hence the extra element. Entries of invalid fleets stay empty and
    // are not drawn.
    CPanelName names[FLEET_LAST + 1];
    size_t nameLines = 1;
    // All names are fitted in a pass of their own, because the tallest must be known before the
    // first panel is drawn.
    for (int32_t f = FLEET_FIRST; f <= FLEET_LAST; ++f) {
        if (!militaryFleetValid(f)) continue;
        names[f] = panelName(f, colW);
        nameLines = std::max(nameLines, names[f].lines.size());
    }
    for (int32_t f = FLEET_FIRST; f <= FLEET_LAST; ++f) {
        if (!militaryFleetValid(f)) continue;
        // The column follows from the fleet number, so an invalid fleet leaves a gap and the
        // others keep their places.
        fleetPanel(f, w.x + PANEL_GAP + (f - FLEET_FIRST) * (colW + PANEL_GAP), w.y + PANEL_GAP, colW, colH, names[f],
                   nameLines);
    }
    // The panels leave their own text size behind; what is drawn next starts from the usual size
    // and white.
    fontSizeSmall();
    tSetColorById(COLID_WHITE);
}

// [SECTION] Officer averages

/** See fleets_tab.h. */
void fleetOfficerStats(int32_t x, int32_t width, int32_t y, int32_t fleet)
{
    // Sets no text size: the rows appear in the caller's, which is the panel's size in the
    // overview and the small font in the fleet window.
    const CFleet& f = militaryFleetGet(fleet);
    const float values[3] = {f.competence, f.loyalty, f.charisma};
    for (int32_t k = 0; k < 3; ++k)
        fleetOfficerStatRow(x, width, y + k * STAT_ROW_H, STAT_NAMES[k], k, values[k], fleet);
}

/** See fleets_tab.h. */
void fleetOfficerStatRow(int32_t x, int32_t widthOffset, int32_t y, const char* name, int32_t stat, float value,
                         int32_t fleet)
{
    // Prints the name at the left and the number at the right, then builds the tooltip if the
    // mouse is over the row. The text comes first, so the early return below skips only the
    // tooltip.
    tSetPosition(x, y);
    tSetColorById(COLID_WHITE);
    tPrintf("%s", textTranslate(name));
    char number[32];
    std::snprintf(number, sizeof number, "  %.2f", static_cast<double>(value));
    // widthOffset is the full width of the row, and the number ends at its right edge: with x 10,
    // width 200 and a number 40 wide it starts at 170.
    tSetPosition(x + widthOffset - tGetStringLen(number), y);
    tSetColorById(STAT_COLOURS[stat]);
    tPrint(number);
    tSetColorById(COLID_WHITE);
    if (!militaryMouseIn(x, y, widthOffset, STAT_ROW_H)) return;
    richTextClear(g_tip);
    richTextAppend(g_tip, textTranslate("Average officers' "));
    richTextAppendColored(g_tip, STAT_COLOURS[stat], textTranslate(name));
    richTextPrintf(g_tip, " %.2f", static_cast<double>(value));
    richTextAppend(g_tip, "\n\n");
    if (stat == 0) {
        richTextAppend(g_tip, "* ");
        richTextAppend(g_tip, textTranslate("Tactical bonus "));
        // An average of 13 is neutral and each point above or below counts 4 percent, with the
        // fraction dropped: 15.5 shows +10, while 12.9 gives -0.4 and shows 0.
        richTextAppendPercentSigned(g_tip, trunc32((value - 13.0f) * 4.0f));
        richTextNewLine(g_tip);
        crewEventHelpLine(g_tip, battleSimEventName(CREW_EVENT_COMPETENCE),
                          battleSimEventChance(CREW_EVENT_COMPETENCE, OWNER_EMPIRE, fleet));
    } else if (stat == 1) {
        richTextAppend(g_tip, "* ");
        richTextAppend(g_tip, textTranslate("Affects generation of rebel points"));
        richTextNewLine(g_tip);
        richTextAppend(g_tip, "* ");
        // Here the neutral average is 12, and only whole points count: 14.7 passes 2, and anything
        // between 11 and 13 passes 0.
        tooltipAutoTechEffect(g_tip, TECHEFFECT_KIND_OFFICER_LOYALTY, 0, trunc32(value - 12.0f));
        richTextAppend(g_tip, "\n\n");
        richTextAppend(g_tip, textTranslate("Note: Loyalty might drop drastically during rebellion due to officers "
                                            "turning traitor (traitors have zero Loyalty)."));
        richTextNewLine(g_tip);
    } else {
        // Charisma drives two crew events, so the tooltip gets one line for each, with the chance
        // worked out for this fleet.
        for (int32_t kind : {CREW_EVENT_CHARISMA_A, CREW_EVENT_CHARISMA_B})
            crewEventHelpLine(g_tip, battleSimEventName(kind), battleSimEventChance(kind, OWNER_EMPIRE, fleet));
    }
    richTextNewLine(g_tip);
    richTextPrintf(g_tip, "Average %s of officers in this fleet. High rank officers affect it more.",
                   textTranslate(name));
    tooltipAreaRich(x, y, widthOffset, STAT_ROW_H, g_tip);
}

// [SECTION] Sectors

/** See fleets_tab.h. */
void fleetSectorGrid(int32_t fleet, int32_t x, int32_t y)
{
    const int32_t selected = militaryFleetSectorCount(fleet);
    // The remainder gives the column and the quotient the row, in steps of 44: entry 5 stands at x
    // + 88, y + 44.
    for (int32_t k = 0; k < 9; ++k)
        fleetSectorButton(fleet, SECTOR_GRID[k].sector, selected, SECTOR_GRID[k].label, x + (k % 3) * (SECTOR_SIZE + 4),
                          y + (k / 3) * (SECTOR_SIZE + 4), SECTOR_SIZE);
}

/** See fleets_tab.h. */
void fleetSectorButton(int32_t fleet, int32_t sector, int32_t selected, const char* label, int32_t x, int32_t y,
                       int32_t size)
{
    // Reads the sector's state and the model's verdict before the button is drawn, and toggles
    // only at the end, so button and tooltip agree within a frame.
    const CFleet& f = militaryFleetGet(fleet);
    const bool on = f.operatesIn(sector);
    const int32_t check = militaryFleetSectorCheck(fleet, sector);
    const bool disabled = check != FLEETSECTOR_OK;
    // The tint marks a sector the fleet already covers. It must be set before the button and is
    // taken back after it, or the next buttons would be tinted too.
    if (on) guiSetButtonColorById(COLID_LIGHTBLUE);
    if (disabled) guiDisableNext();
    // Ten ids per fleet hold sectors 0 to 8: fleet 3 and sector 3 give offset 33.
    const int32_t id = FLEETS_ID_SECTOR + fleet * 10 + sector;
    const bool clicked = guiButton(id, x, y, size, size, label);
    guiButtonColorReset();
    if (militaryMouseIn(x, y, size, size)) {
        richTextClear(g_tip);
        richTextAppend(g_tip, textTranslate("Select sector of operations for this fleet."));
        // Shown from a count of three upwards. It is only a warning: whether the button can be
        // pressed depends on the check above.
        if (militaryFleetsInSector(sector) > 2) {
            richTextAppend(g_tip, "\n\n");
            richTextAppendColored(
                g_tip, COLID_ORANGE,
                textTranslate("Warning!\nThis would result in an excessive number of fleets operating "
                              "in the sector and would lead to a negative Tactical Bonus due to "
                              "coordination problems and inevitable quarrels between admirals."));
        }
        richTextAppend(g_tip, "\n\n");
        if (on) {
            richTextAppend(g_tip, textTranslate("The fleet is operating in that sector."));
            richTextAppend(g_tip, "\n\n");
        }
        if (sector == 0) {
            richTextAppend(g_tip, textTranslate("This is a special sector, it covers only "));
            richTextAppendColored(g_tip, COLID_LIGHTBLUE, textTranslate("Terra"));
            richTextAppend(g_tip, ". ");
        }
        richTextAppend(g_tip, textTranslate("The galactic plane is divided into North, North East, East, South East, "
                                            "South, South West, West and North West sectors. Star systems are "
                                            "designated their sectors based on their relative position to the view "
                                            "from the throne room on Terra the day the first Emperor ascended the "
                                            "throne. When a new dynasty takes over the throne all star systems get a "
                                            "new designation."));
        // Only these two refusals are explained in red. Any other result that is not OK still
        // disables the button, but without a reason in the tooltip.
        if (check == FLEETSECTOR_TOO_MANY || check == FLEETSECTOR_LOST_CONTROL) {
            richTextAppend(g_tip, "\n\n");
            richTextAppendColored(g_tip, COLID_RED,
                                  textTranslate(check == FLEETSECTOR_TOO_MANY
                                                    ? "Maximum 3 sectors can be covered by a fleet."
                                                    : "Lost control of the fleet!"));
        }
        tooltipAreaRich(x, y, size, size, g_tip);
    }
    (void)selected;
    // The same call switches a sector on or off, so it must run once per click.
    if (clicked && !disabled) militaryFleetToggleSector(fleet, sector);
}

// [SECTION] Fleet window

namespace {

/** The fleet window's header row: the title's size and place, the rename field and its OK,
 *  the gaps after the title and between the field and OK, and the room the back arrow takes
 *  at the window's right (guiBackButton). */
constexpr int32_t WINDOW_TITLE_SIZE = 20;
// Leaves room for the two arrow buttons at the left, the second of which ends at 44 + 32 = 76.
constexpr int32_t WINDOW_TITLE_X = 90;
constexpr int32_t WINDOW_TITLE_Y = 8;
// While renaming, the controls take 300 + 8 + 60 = 368 pixels, which the name has to give up.
constexpr int32_t RENAME_INPUT_W = 300;
constexpr int32_t RENAME_OK_W = 60;
constexpr int32_t RENAME_OK_H = 26;
constexpr int32_t TITLE_CONTROLS_GAP = 16;
constexpr int32_t RENAME_OK_GAP = 8;
/** The controls end this far before the back arrow (guiBackButton). */
constexpr int32_t BACK_ARROW_ROOM = COMMON_BACK_BUTTON_INSET + 8;

/** The title " Fleet #n  (name)" and after it "Rename Fleet", or the rename field and its OK
 *  while renaming. The name is made smaller, down to the smallest text size, then cut, so
 *  that the controls after it end before the back arrow at any name's length. */
void fleetWindowHeader(int32_t fleet, const IWindowRect& w)
{
    // Works out the room for the name from the right edge inwards before printing anything, then
    // places the controls where the title really ended.
    CFleetsTabState& st = fleetsTabState;
    const int32_t titleY = w.y + WINDOW_TITLE_Y;
    // The label is measured in the font its button is drawn with, so this must come before the
    // switch to the title's size.
    fontSizeSmall();
    const char* renameLabel = textTranslate("Rename Fleet");
    // "Rename Fleet" is placed at its label's width (guiButtonWidthForText is at least that).
    const int32_t controlsW =
        st.renaming ? RENAME_INPUT_W + RENAME_OK_GAP + RENAME_OK_W : guiButtonWidthForText(renameLabel);

    tSetFontSize(WINDOW_TITLE_SIZE);
    tSetColorById(COLID_WHITE);
    char prefix[64];
    std::snprintf(prefix, sizeof prefix, " %s #%d  (", textTranslate("Fleet"), fleet);
    const int32_t titleX = w.x + WINDOW_TITLE_X;
    const int32_t nameX = titleX + tGetStringLen(prefix);
    // What is left between the prefix and the back arrow once the controls, their gap and the
    // closing bracket are taken off. In a narrow window it can fall below zero, hence the limit
    // where the name is printed.
    const int32_t nameRoom = w.right - BACK_ARROW_ROOM - controlsW - TITLE_CONTROLS_GAP - tGetStringLen(")") - nameX;
    tSetPosition(titleX, titleY);
    tPrint(prefix);
    int32_t nameEnd = nameX;
    {
        // The name in light grey; made smaller, it stands on the title's foot.
        const CTextStyleScope keepColour;
        tSetColorById(COLID_LIGHTGREY);
        tSetPosition(nameX, titleY);
        textPrintFitted(militaryFleetName(fleet), std::max(0, nameRoom));
        // The end of the name as printed, possibly shrunk or cut. The bracket goes there on the
        // title's own height, because fitting may have moved the text down.
        nameEnd = tGetX();
    }
    tSetPosition(nameEnd, titleY);
    tPrint(")");

    fontSizeSmall();
    const int32_t x = tGetX() + TITLE_CONTROLS_GAP;
    if (st.renaming) {
        // The field the player has just opened takes the keys at once.
        guiTextInputFocusWhenOpened();
        // The typed text is kept in the state from frame to frame and reaches the fleet only with
        // OK.
        st.renameText = guiTextInput(x, titleY, RENAME_INPUT_W, st.renameText, static_cast<int32_t>(FLEET_NAME_SIZE));
        if (guiButton(FLEETS_ID_RENAME_OK, x + RENAME_INPUT_W + RENAME_OK_GAP, titleY, RENAME_OK_W, RENAME_OK_H,
                      textTranslate("OK"))) {
            militaryFleetRename(fleet, st.renameText.c_str());
            st.renaming = false;
        }
    } else if (guiButton(FLEETS_ID_RENAME, x, titleY + 2, GUI_AUTO, GUI_AUTO, renameLabel)) {
        st.renaming = true;
        // The field opens with the current name, ready to be edited; it is first drawn in the next
        // frame.
        st.renameText = militaryFleetName(fleet);
    }
}

}  // namespace

/** See fleets_tab.h. */
void fleetWindow(int32_t fleet)
{
    // Handles navigation first, then draws the header, the averages, the portraits and the
    // developer strip for the fleet number it was given.
    CFleetsTabState& st = fleetsTabState;
    const IWindowRect& c = iWindowContent;
    iWindowSmall(0, c.x + 40, c.y, c.w - 80, c.h - 10);
    const IWindowRect w = iWindowCurrent;
    if (guiBackButton()) {
        // Clears the officer and any unfinished rename along with the fleet. The return keeps the
        // rest from being drawn for a fleet that is no longer selected.
        st = CFleetsTabState();
        return;
    }
    const int32_t cx = w.x + w.w / 2;
    if (guiButton(FLEETS_ID_WINDOW_PREV, w.x + 8, w.y + 6, 32, 28, "<")) {
        // The parameter still names the old fleet after this call, so the frame ends here and the
        // neighbour is drawn in the next one.
        militaryFleetSetSelection(militaryFleetStep(fleet, -1));
        return;
    }
    if (guiButton(FLEETS_ID_WINDOW_NEXT, w.x + 44, w.y + 6, 32, 28, ">")) {
        militaryFleetSetSelection(militaryFleetStep(fleet, 1));
        return;
    }
    fleetWindowHeader(fleet, w);

    // "Officers" and the averages in the size the window's texts begin with (16, 14 in wide
    // font mode), as the rename button beside the title.
    int32_t y = w.y + 56;
    fontSizeSmall();
    tSetPosition(cx, y);
    richTextClear(g_tip);
    richTextAppend(g_tip,
                   textTranslate("Average statistics of all officers in the fleet (weighted, high rank officers' "
                                 "impact is higher)."));
    textPrintCenteredTooltip(textTranslate("Officers"), g_tip);
    y += tGetLineHeight() + 4;
    // 220 wide and centred, so it starts half of that to the left of the middle.
    fleetOfficerStats(cx - 110, 220, y, fleet);
    y += 3 * STAT_ROW_H + 14;

    // Static so that their memory is reused from frame to frame; the contents are rebuilt by the
    // next line each time.
    static std::vector<int32_t> upper, lower;
    fleetOfficers(fleet, upper, lower);
    int32_t slot = 0;
    portraitRow(upper, cx, y, slot);
    // The lower row keeps its height even when the fleet has no admirals and the upper row is
    // empty.
    portraitRow(lower, cx, y + PORTRAIT_FRAME_H + 12, slot);
    fleetDevStrip(fleet);
}

/** See fleets_tab.h. */
void fleetOfficerWindow()
{
    CFleetsTabState& st = fleetsTabState;
    // Copied, because closing the window sets the state's field to 0 while this function still
    // needs the number.
    const int32_t person = st.selectedOfficer;
    // The officer may have died or gone since the window was opened; then it closes. The id is
    // tested first, as it is used as an index right after.
    if (!personnelIdValid(person) || !personnel[static_cast<size_t>(person)].alive) {
        st.selectedOfficer = 0;
        return;
    }
    const CPersonnel& p = personnel[static_cast<size_t>(person)];
    // These texts hold for the offices that have no case of their own below.
    const char* who = "a commodore";
    const char* duty = "I lead one of the flotillas during battle. ";
    switch (p.office) {
    case OFFICE_ADMIRAL:
        who = "the admiral";
        duty = "I lead the fleet. ";
        break;
    case OFFICE_VICE_ADMIRAL:
        who = "a vice admiral";
        duty = "My duty is to assist the admiral and be ready to take over his duties when the need arises. ";
        break;
    case OFFICE_COLONEL:
        who = "a colonel";
        duty = "I'm responsible for all ground troops assigned to the fleet and for coordinating tactical planetary "
               "bombardments during invasions on enemy planets. ";
        break;
    case OFFICE_POLITICAL_OFFICER:
        who = "a political officer";
        duty = "My duty is to track and investigate potential traitors among the officers of this fleet. ";
        break;
    default: break;
    }
    char text[1024];
    int32_t n = std::snprintf(text, sizeof text, "I'm %s in fleet #%d. ", textTranslate(who), p.fleet);
    // snprintf returns the length it wanted, which may be negative or beyond the buffer. A result
    // of 1100 becomes 1023, so the next write stays inside and still has one byte for the
    // terminator.
    n = std::clamp(n, 0, static_cast<int32_t>(sizeof text) - 1);
    // Printed through "%s", so a percent sign in a translated text is not taken as a format.
    std::snprintf(text + n, sizeof text - static_cast<size_t>(n), "%s", textTranslate(duty));
    const int32_t blocked = militaryOfficersBlocked();
    std::string body = text;
    // The reason is appended to a string, so it is not subject to the buffer's limit. The window
    // opens even when actions are blocked and says why.
    if (blocked == OFFICERS_REBELLION) {
        body += "\n\n";
        body +=
            textTranslate("Rebellion in progress. No officers related actions allowed till the rebel threat is dealt "
                          "with.");
    } else if (blocked == OFFICERS_AUDIENCE) {
        body += "\n\n";
        body += textTranslate("Audience in progress. No officers related actions allowed this turn (you are too busy "
                              "dealing with the audience).");
    }
    // The box reports that it is to be closed; returning here leaves out the dismissal button in
    // that frame.
    if (officialSalaryBox(person, 0, "", body.c_str())) {
        st.selectedOfficer = 0;
        return;
    }
    // During a rebellion or an audience the dismissal button is not drawn at all, whereas an
    // officer outside the rules below gets a disabled one with a reason.
    if (blocked != OFFICERS_FREE) return;
    const bool allowed = militaryOfficerDismissAllowed(person);
    richTextClear(g_tip);
    richTextAppend(g_tip, textTranslate("Remove the officer. Replacement will arrive next turn."));
    if (!allowed)
        guiActionButtonDisableNext(textTranslate("Allowed to fire officers from the royal house fleet only (unless "
                                                 "officers corps reform is passed)."));
    // The dismissal runs only on a click, because && stops at the first false. The window closes
    // only if it succeeded, and otherwise stays open on the same officer.
    if (guiActionButtonCostsRich(textTranslate("You have failed me."), 0, 0, militaryOfficerDismissCost(person), 0,
                                 g_tip) &&
        militaryOfficerDismiss(person))
        st.selectedOfficer = 0;
}
