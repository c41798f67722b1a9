// aliens_screen.cpp: the aliens screen's driver, the race list, the race window with its
// overview, lore and espionage tabs, the race card and the developer panel (see
// aliens_screen.h; the diplomacy tab, relations panel and action strip are
// aliens_diplomacy.cpp).
#include "military/ui/aliens_screen.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "court/ui/official_cards.h"
#include "court/ui/portrait.h"
#include "empire/ui/empire_screens.h"
#include "engine/core/log.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/image.h"
#include "engine/gfx/text.h"
#include "engine/gfx/window.h"
#include "game/flow/newgame.h"
#include "game/model/app_values.h"
#include "game/model/records.h"
#include "game/ui/ingame.h"
#include "game/ui/ingame_util.h"
#include "game/ui/starmap_state.h"
#include "gui/common.h"
#include "gui/gui.h"
#include "gui/gui_host.h"
#include "gui/icon.h"
#include "gui/model/format.h"
#include "gui/model/gui_services.h"
#include "gui/model/icon_table.h"
#include "gui/model/util.h"
#include "gui/tooltip.h"
#include "gui/window.h"
#include "military/model/alien_ai.h"
#include "military/model/aliens_actions.h"
#include "military/model/diplomacy.h"
#include "military/model/military_services.h"
#include "military/model/squadrons.h"
#include "military/ui/military_screens.h"
#include "military/ui/military_widgets.h"
#include "military/ui/squadrons_tab.h"

// Draws the aliens screen and takes its clicks in the same pass, so drawing and state changes are
// interleaved. runAliens opens the frame, handles the sub tab, checks aliensSelectedRace and then
// draws either the race list or one race's window followed by its actions. The list's buttons set
// aliensSelectedRace; the window's buttons step it, clear it or change inGameSubSubTab, which
// picks the tab's body. The code shares one text cursor with its font, colour and line spacing, so
// the order of calls matters. Stance and developer edits go straight into the owners records.
CAliensScreenState aliensScreenState;
// 0 means that the list is shown; a value from 1 up is the index of the open race in owners,
// checked by runAliens before anything is drawn with it.
int32_t aliensSelectedRace = 0;

namespace {

/** Layout of the list and the window. */
constexpr int32_t LIST_ROW_H = 36;
// The step to the right when the list runs out of height and goes on in a new column.
constexpr int32_t LIST_COLUMN_W = 760;
constexpr int32_t RACE_BUTTON_W = 220;
/** A row's class ends it in this size, and the rows after the first go on in it. */
constexpr int32_t RACE_CLASS_FONT_SIZE = 14;
constexpr int32_t HEADER_H = 52;
// The width the lore is wrapped to, whatever the width of the tab's window.
constexpr int32_t LORE_WIDTH = 900;
constexpr int32_t TAB_H = 28;
/** The gap before each section of the Espionage tab, and where its lines are closed up. */
constexpr int32_t SECTION_GAP = 8;
constexpr int32_t SECTION_GAP_CLOSED = 2;
/** The race window leaves the mini cheat panel under it its room and this margin above
 *  the frame's developer status lines. */
constexpr int32_t STRIP_MARGIN = 4;

// One scratch tooltip shared by the whole screen. Its text holds only until the next user, so each
// one clears it first, fills it and hands it on before another line is drawn.
CRichText g_tip;

/** The selected race's record (the list has none). */
int32_t selectedRace() { return aliensSelectedRace; }

/** The share of the galaxy in percent of an owner's planets. */
float galaxyShare(int32_t planets)
{
    // Slot 0 is no planet, so the divisor is one less than PLANET_NUM: with PLANET_NUM at 401, 12
    // planets give 12 / 400 = 3 percent. The test keeps the division from being by zero.
    return PLANET_NUM > 1 ? static_cast<float>(planets) / static_cast<float>(PLANET_NUM - 1) * 100.0f : 0.0f;
}

/** The status word of a race toward the Empire: truce first, then war or peace. */
struct CRaceStatus {
    // The word and the tooltip are kept untranslated; whoever prints them puts them through the
    // translation.
    const char* word;
    // A colour id for tSetColorById, not an RGB value.
    int32_t colour;
    const char* tooltip;
};
CRaceStatus raceStatus(int32_t race)
{
    // Read from the Empire's row of the table, so the answer is the Empire's standing toward the
    // race and means nothing for the Empire itself; the callers leave it out for OWNER_EMPIRE.
    const CDiplomacy& d = diplomacy[OWNER_EMPIRE][race];
    // Tested before war because both flags may be set: a race at war under a truce shows as
    // "Truce".
    if (d.truce) return {"Truce", COLID_YELLOW, "We have a temporary truce with this race."};
    if (!d.war) return {"Peace", COLID_GREEN, "We have peaceful relations with this race."};
    return {"War", COLID_RED, "We are at war with this race."};
}

/** The class tooltips. */
const char* civilizedTooltip()
{
    return "Civilized races are considered sentient, frequently humanoid.\n * Can do diplomacy.\n * Using nuclear, "
           "biological or chemical weapon against civilized races is an unthinkable barbarian act.";
}
const char* xenoTooltip()
{
    return "Primitive xeno races are considered non sentient and the scum of the galaxy.\n * Extremely vicious, they "
           "exterminate humanoids upon conquest.\n * Allowed to deal with by any means available (genocide "
           "preferable).";
}

/** The major/minor tooltip of a race. */
const char* aliensComposeMinorMajorTooltip(const COwner& o)
{
    // Major wins when both flags are set, the same choice the callers make for the label, so label
    // and tooltip agree.
    if (o.majorRace)
        return "Major races typically rule bigger territories and prefer to maintain the profitable Status Quo.\n * "
               "Relations +10% as long as they have more planets than Empire.";
    if (o.minorRace)
        return "Minor races have limited ambition and small territory. Frequently aggressive and unstable "
               "politically.\n * Ambition limited to 12 planets.";
    // Reached only with neither flag set. The callers test the two flags before they ask for this
    // text.
    return "ERROR! (aliensComposeMinorMajorTooltip)";
}

/** A printed piece with a plain tooltip. */
void printWithTip(const char* text, const char* tooltip)
{
    // The mark is taken before the print and closed after it, so the tooltip belongs to just what
    // was printed between. The text is printed as given and must come translated, while the
    // tooltip is translated here.
    const CMilitaryTip mark = militaryTipBegin();
    tPrint(text);
    militaryTipEnd(mark, [tooltip](CRichText& rt) { richTextAppend(rt, textTranslate(tooltip)); });
}

/** The homeworld's name, or "" without one. */
std::string homeworldName(const COwner& o)
{
    // Both bounds matter: 0 stands for no homeworld, and the upper one keeps the index inside the
    // planet table.
    return o.homePlanet > 0 && o.homePlanet < PLANET_HARD_NUM ? planetNameOf(o.homePlanet) : std::string();
}

/** Whether the developer's action strip is drawn under the race window. */
bool aliensStripShown() { return aliensSelectedRace != 0 && devMiniCheatPanelShown(); }

/** The race window's height with the developer's action strip under it (the text size the
 *  strip's lines take in force): the full height less what the strip takes past the
 *  margin above the frame's developer status lines at the screen's bottom. */
int32_t windowHeightWithStrip()
{
    // Works the full-size geometry out without opening a window, since the height has to be known
    // before iWindowOpen is called.
    const GuiRect full = iWindowGeomOpen(0, IWINDOW_SIZE_FULL, IWINDOW_SIZE_FULL, screenWidth, screenHeight);
    const IWindowRect c = iWindowGeomBigContent(full.x, full.y, full.w, full.h);
    // Depends on the current font through tGetLineHeight, so the caller must set the strip's text
    // size first.
    const int32_t stripBottom = c.bottom + CHEATPANEL_GAP + CHEATPANEL_LINES * tGetLineHeight() + CHEATPANEL_PAD;
    // Only the overshoot is taken off: a strip that would end 30 pixels below the limit makes the
    // window 30 shorter, and one that ends above the limit leaves the full height.
    return full.h - std::max(0, stripBottom - (screenHeight - INGAME_DEV_STATUS_H - STRIP_MARGIN));
}

// [SECTION] The list

/** One row of the list at (x, y). */
void raceRow(int32_t o, int32_t x, int32_t y)
{
    const COwner& ow = owners[o];
    // The row's sizes and colours (the status word's, the class's) end with it; the list
    // then sets the class's size for the next row (aliensDrawRaceList).
    const CTextStyleScope listStyle;
    tSetPosition(x, y);
    interfaceDrawOwnerCrest(o, 32);
    // The owner's index is added to the base id, which gives each row's button an id of its own.
    if (guiButton(ALIENS_ID_RACE + o, x + 38, y + 2, RACE_BUTTON_W, 28, ow.name)) {
        aliensSelectedRace = o;
        // Clears the tab left from the race seen before; aliensDrawWindow takes 0 as the overview
        // tab.
        inGameSubSubTab = 0;
    }
    int32_t cx = x + 38 + RACE_BUTTON_W + 8;
    // The route mark: the Empire's crest, grey when no border joins the race to it.
    const bool neighbour = o == OWNER_EMPIRE || diplomacy[OWNER_EMPIRE][o].borderTension != 0;
    const int32_t my = y + 7;
    tSetPosition(cx, my);
    interfaceDrawOwnerCrest(OWNER_EMPIRE, 18);
    // No route: the crest greyed under a dark veil.
    if (!neighbour) gFill(cx, my, 18, 18, 30, 30, 30, 170);
    // The tooltip is put together only while the mouse is over the mark, and its text follows the
    // same test that greys the crest.
    if (militaryMouseIn(cx, my, 18, 18)) {
        richTextClear(g_tip);
        richTextAppend(g_tip, textTranslate(neighbour ? "Neighbor of the Empire" : "No direct route to the Empire"));
        tooltipAreaRich(cx, my, 18, 18, g_tip);
    }
    cx += 26;
    // Homeworld picture and planet count.
    const int32_t home = ow.homePlanet > 0 && ow.homePlanet < PLANET_HARD_NUM ? ow.homePlanet : 0;
    char file[64];
    // Types 1 to 11 pick their own picture: type 4 gives planet4map.png. No homeworld, or a type
    // outside that range, falls back to planet1map.png.
    std::snprintf(file, sizeof file, "data/images/planet/planet%dmap.png",
                  home != 0 && planets[home].type >= 1 && planets[home].type <= 11 ? planets[home].type : 1);
    const int32_t px = cx;
    tSetPosition(cx, my);
    tDrawImageFile(file, 16);
    // A race without planets has its count dimmed; white is set again right after the number.
    if (ow.planetCount == 0) tSetColor(150, 150, 150);
    tPrintf(" %d", ow.planetCount);
    tSetColorById(COLID_WHITE);
    // The hover area runs from the picture to where the cursor stopped after the number, so it
    // grows with the number of digits.
    if (militaryMouseIn(px, my, tGetX() - px, 18)) {
        richTextClear(g_tip);
        const std::string hw = homeworldName(ow);
        // The share is a float and is cast to double for the printf-style call.
        richTextPrintf(g_tip, "%d planets under %s control\n%.2f%% of galaxy under this race control", ow.planetCount,
                       ow.name, static_cast<double>(galaxyShare(ow.planetCount)));
        if (!hw.empty()) richTextPrintf(g_tip, "\nHomeworld \"%s\"", hw.c_str());
        tooltipAreaRich(px, my, tGetX() - px, 18, g_tip);
    }
    // Keeps the status words in line at 70 pixels from the picture unless the count is wide. With
    // px at 300, a count ending at 340 gives max(352, 370) = 370, and one ending at 365 gives 377.
    cx = std::max(tGetX() + 12, px + 70);
    tSetPosition(cx, my);
    if (o != OWNER_EMPIRE) {
        // A civilized race with its AI off is shown as extinct in place of its war or peace state.
        // Xeno races don't take this branch and keep the status word.
        if (ow.civilized && !ow.aiActive) {
            tSetColorById(COLID_YELLOW);
            printWithTip(textTranslate("Extinct"), "This civilized race has lost all planets.");
        } else {
            const CRaceStatus st = raceStatus(o);
            tSetColorById(st.colour);
            printWithTip(textTranslate(st.word), st.tooltip);
        }
    }
    tSetFontSize(RACE_CLASS_FONT_SIZE);
    tSetColorById(COLID_GREY);
    // The class starts at least 60 pixels after the start of the status, which lines it up below
    // short words and for the Empire, whose row has no status; a longer word pushes it on.
    tSetPosition(std::max(tGetX(), cx + 60), my);
    tPrint(" (");
    if (ow.civilized) printWithTip(textTranslate("Civilized"), civilizedTooltip());
    else printWithTip(textTranslate("Xeno"), xenoTooltip());
    if (ow.majorRace || ow.minorRace) {
        tPrint(", ");
        printWithTip(textTranslate(ow.majorRace ? "Major race" : "Minor race"), aliensComposeMinorMajorTooltip(ow));
    }
    tPrint(")");
}

// [SECTION] Lore

/** The race lore at (x, y), or only its height with measure (nothing drawn). */
int32_t loreBody(int32_t x, int32_t y, int32_t width, int32_t titleSize, int32_t textSize, bool measure)
{
    // The race comes from aliensSelectedRace and not from an argument, so the lore can be drawn
    // only for the race that is open.
    const int32_t race = selectedRace();
    // Slot 0 and indexes past the tables have no lore; the height is then 0 and the cursor is not
    // moved.
    if (race <= 0 || race >= OWNER_SLOTS) return 0;
    const COwnerDescription& d = ownerDescriptions[race];
    tSetPosition(x, y);
    tSetColorById(COLID_WHITE);
    tSetFontSize(titleSize + 2);
    // Measuring skips the print but not the font changes, the new lines or the moves. Both passes
    // must move the cursor alike, or the measured height would not fit the drawn text.
    if (!measure) tPrint(owners[race].name);
    tNewLine();
    tSetPosition(x, tGetY());
    tSetFontSize(textSize);
    // The first text is the introduction and has no heading; texts 1 to 4 belong to the headings
    // below.
    interfaceTextWrapped(d.texts[0].c_str(), width, measure);
    static const char* const headings[4] = {"Biology:", "Society:", "History:", "Technology:"};
    for (int32_t k = 1; k <= 4; ++k) {
        // A section without text is left out with its heading and takes no height.
        if (d.texts[k].empty()) continue;
        tSetPosition(x, tGetY() + 6);
        tSetFontSize(titleSize);
        if (!measure) tPrint(textTranslate(headings[k - 1]));
        tNewLine();
        tSetPosition(x + 10, tGetY());
        tSetFontSize(textSize);
        // The body is indented by 10 and its width cut by 10, so its right edge stays level with
        // the introduction's: at 900 wide it wraps at 890.
        interfaceTextWrapped(d.texts[k].c_str(), width - 10, measure);
    }
    // The height is how far the cursor went down from y, gaps included.
    return tGetY() - y;
}

// [SECTION] Line widgets' shared body

/** Dot, label, icon, then the tooltip over the line and a new line. */
void infoLine(const char* label, const CRichText* tooltip, const char* plain, int32_t icon)
{
    // Callers give either a ready rich tooltip or a plain text, and the other pointer is null. The
    // rich one is appended as it is and the plain one is translated here; the label is printed as
    // given, so it has to come translated.
    const CMilitaryTip mark = militaryTipBegin();
    tDrawImageFile(INTERFACE_DOT_IMAGE, 12);
    tPrint(" ");
    tPrint(label);
    // Icon 0 means that the line has none.
    if (icon) iDrawIcon(icon);
    militaryTipEnd(mark, [tooltip, plain](CRichText& rt) {
        if (tooltip) richTextAppendRich(rt, *tooltip);
        else richTextAppend(rt, textTranslate(plain));
    });
    tNewLine();
}

}  // namespace

/** See aliens_screen.h. */
void aliensScreenReset()
{
    // Assigning a fresh value puts each field back to its default, so a field added to the state
    // later is reset here as well.
    aliensScreenState = CAliensScreenState();
    aliensSelectedRace = 0;
}

// [SECTION] Driver

/** See military_screens.h. */
void runAliens()
{
    // The developer's action strip is drawn under the window: the window leaves it room.
    fontSizeSmall();
    const bool devStrip = aliensStripShown();
    // The font has to be the small one by now, since windowHeightWithStrip measures the strip's
    // lines with the font in force.
    iWindowOpen(0, 3, IWINDOW_SIZE_FULL, devStrip ? windowHeightWithStrip() : IWINDOW_SIZE_FULL);
    iWindowTitle(textTranslate("Aliens"));
    const int32_t subSubTab = inGameSubSubTab;  // the tab's click clears it
    CInterface::beginTabs();
    CInterface::tab(ALIENS_SUBTAB, ALIENS_MINIHELP, textTranslate("Diplomacy & Intelligence"));
    CInterface::endTabs();
    // A click on the sub tab leaves any open race for the list. The tab value saved before the
    // click decides what is kept: a nonzero one becomes the relations tab, and zero stays zero.
    if (CInterface::tabChanged()) {
        inGameSubSubTab = subSubTab != 0 ? ALIENS_TAB_RELATIONS : 0;
        aliensSelectedRace = 0;
    }
    if (inGameSubTab == 0) inGameSubTab = ALIENS_SUBTAB;
    // Read after the tab was handled, so a click that cleared the race shows the list in this same
    // frame.
    const int32_t race = aliensSelectedRace;
    // Checked against the number of owners in play and the size of the tables, because the value
    // indexes owners and diplomacy without further checks in the drawing code.
    if (race < 0 || race >= ownerCount || race >= OWNER_SLOTS) {
        logFatalError("runAliens invalid owner ID %d\n", race);
        // Back to the list, so that the line is not repeated every frame.
        aliensSelectedRace = 0;
        // The early way out must close the window too, to pair with the iWindowOpen above.
        iWindowEnd();
        return;
    }
    if (race == 0) {
        aliensDrawRaceList();
    } else {
        // Its buttons may step or clear aliensSelectedRace, so by the time the actions are drawn
        // it can differ from the race tested above.
        aliensDrawWindow();
        aliensDrawActions();
    }
    iWindowEnd();
}

// [SECTION] Race list

/** See aliens_screen.h. */
void aliensDrawRaceList()
{
    const IWindowRect& c = iWindowContent;
    iWindowSmall(0, c.x, c.y, c.w, c.h);
    // The small window just opened is the current one; its rectangle is copied and gives the
    // bounds for the columns.
    const IWindowRect w = iWindowCurrent;
    int32_t x = w.x + 8, y = w.y + 6;
    // Places rows downward through the shared x and y, and moves to the top of the next column
    // when a whole row no longer fits. With w.y at 100 and the bottom at 500, rows stand at 106 to
    // 430; the next would start at 466 and end at 502, so it goes to 106 in the new column.
    const auto place = [&](int32_t o) {
        if (y + LIST_ROW_H > w.bottom) {
            x += LIST_COLUMN_W;
            y = w.y + 6;
        }
        raceRow(o, x, y);
        // Each row ends with its class in the class's size, and the next row goes on in it.
        tSetFontSize(RACE_CLASS_FONT_SIZE);
        y += LIST_ROW_H;
    };
    bool firstMinor = true, firstOther = true;
    // Owner 0 is no race, so both passes start at 1. This one takes major and minor races in the
    // order of their indexes, without sorting them.
    for (int32_t o = 1; o < ownerCount && o < OWNER_SLOTS; ++o) {
        const COwner& ow = owners[o];
        if (!ow.exists || !(ow.majorRace || ow.minorRace)) continue;
        // A wider gap goes in once, before the first race that is minor and not also major.
        if (ow.minorRace && !ow.majorRace && firstMinor) {
            firstMinor = false;
            // No gap when owner 1 itself is minor, as there would be nothing above it to set it
            // apart from.
            if (o != 1) y += 18;
        }
        place(o);
    }
    // A second pass for the races that are neither major nor minor puts them after the others,
    // whatever their indexes. Each existing race meets just one of the two filters, so none is
    // listed twice.
    for (int32_t o = 1; o < ownerCount && o < OWNER_SLOTS; ++o) {
        const COwner& ow = owners[o];
        if (!ow.exists || ow.majorRace || ow.minorRace) continue;
        if (firstOther) {
            firstOther = false;
            y += 18;
        }
        place(o);
    }
}

// [SECTION] Race window

/** See aliens_screen.h. */
void aliensDrawWindow()
{
    // The developer panel takes the place of the whole race window, header and tabs included.
    if (aliensScreenState.devSelectedOwnerMode) {
        aliensDrawDevPanel();
        return;
    }
    const int32_t race = selectedRace();
    COwner& o = owners[race];
    const IWindowRect& c = iWindowContent;
    // Header: crest, name, back and previous/next.
    iWindowSmall(0, c.x, c.y, c.w, HEADER_H);
    // Kept as a copy because iWindowCurrent changes with each small window opened further down.
    const IWindowRect h = iWindowCurrent;
    const bool tinted = !o.crestFixedColours;
    // The tint goes on only for crests that take the race's first colour, and it is set back to
    // white after the crest so that nothing drawn later is coloured by it.
    if (tinted) gSetColor(o.colour[0][0], o.colour[0][1], o.colour[0][2]);
    tSetPosition(h.x + 8, h.y + 8);
    interfaceDrawOwnerCrest(race, 32);
    gSetColor(255, 255, 255);
    tSetFontSize(25);
    tSetColorById(COLID_WHITE);
    tSetPosition(h.x + 52, h.y + 8);
    tPrint(o.name);
    if (guiButton(ALIENS_ID_PREV, h.right - 150, h.y + 10, 40, 28, "<")) {
        // Looks from this race through 1 to ownerCount - 1 for one that ownerIsValid accepts. A
        // result of 0 or less leaves the selection as it is.
        const int32_t prev = prevNextFinderPrev(race, 1, ownerCount - 1, ownerIsValid);
        if (prev > 0) aliensSelectedRace = prev;
    }
    if (guiButton(ALIENS_ID_NEXT, h.right - 104, h.y + 10, 40, 28, ">")) {
        const int32_t next = prevNextFinderNext(race, 1, ownerCount - 1, ownerIsValid);
        if (next > 0) aliensSelectedRace = next;
    }
    if (guiButton(ALIENS_ID_BACK, h.right - 56, h.y + 10, 48, 28, textTranslate("Back"))) {
        // Returns at once, because the columns below would otherwise be drawn for a race that is
        // no longer open.
        aliensSelectedRace = 0;
        guiBlockInputThisFrame();
        return;
    }
    // After a step to another race the rest of the frame is skipped, since race and o still stand
    // for the old one. The next frame draws the new race whole.
    if (aliensSelectedRace != race) return;

    // Under the developer's strip the window is shorter: its columns close up their lines
    // to keep inside it, as far as the icons in the lines (ICON_SIZE high) let them in the
    // columns' size (the wide font's is smaller).
    const int32_t spacing = textCursor.lineSpacing;
    if (aliensStripShown()) {
        int32_t size = 0;
        {
            // The scope lets the small font's size be read and then gives back the font that was
            // in force.
            const CTextStyleScope measure;
            fontSizeSmall();
            size = tGetFontSize();
        }
        // Text and spacing together come to at least the icon's height, so icons on neighbouring
        // lines don't overlap: a 20 pixel icon with 14 pixel text would leave 6. Text taller than
        // the icon gives 0 and not a negative spacing.
        tSetLineSpacing(std::max(0, ICON_SIZE - size));
    }

    // Left column: race label, diplomat card, overview.
    const int32_t top = c.y + HEADER_H + 6;
    // A quarter of the content less 40: a content 1600 wide gives a left column of 360, and the
    // right one gets the rest.
    const int32_t leftW = c.w / 4 - 40;
    iWindowSmall(0, c.x, top, leftW, c.bottom - top);
    const IWindowRect l = iWindowCurrent;
    // The race's label and its diplomat's card side by side, the overview below.
    raceTypeLabel(race, l.x + 6, l.y + 6, 0);
    // A result of 0 or less means that no diplomat was found, and the place beside the race's
    // label stays empty.
    const int32_t diplomat = ownerFindDiplomat(o);
    if (diplomat > 0) officialCard(diplomat, l.x + 6 + PORTRAIT_FRAME_W + 8, l.y + 6, 0);
    // Must run while the left window is still the current one, because the overview takes its
    // width from iWindowCurrent.
    aliensDrawOverviewTab(l.x + 6, l.y + 6 + PORTRAIT_FRAME_H + 14);

    // Right: the tab bar and the tab.
    const int32_t rx = c.x + leftW + 6;
    iWindowSmall(0, rx, top, c.right - rx, c.bottom - top);
    const IWindowRect r = iWindowCurrent;
    const bool civ = o.civilized != 0;
    // Goes by the same index as names below, so an entry added to one must be added to the other,
    // and the loop and count changed with them.
    const int32_t tabs[4] = {ALIENS_TAB_OVERVIEW, ALIENS_TAB_DIPLOMACY, ALIENS_TAB_ESPIONAGE, ALIENS_TAB_MASS_ORDERS};
    static const char* const names[4] = {"Overview", "Diplomacy", "Espionage", "Mass Orders"};
    // Xeno races have no Diplomacy tab and the other three share the bar: with r.w at 1208 a tab
    // takes 300 pixels of four, or 400 of three.
    const int32_t count = civ ? 4 : 3;
    const int32_t tabW = (r.w - 8) / count;
    int32_t tx = r.x + 4;
    // Held for the whole bar, so a click in the middle of the loop doesn't light two tabs in one
    // frame.
    const int32_t current = inGameSubSubTab;
    for (int32_t k = 0; k < 4; ++k) {
        // Skipped before tx is moved, so no hole is left in the bar.
        if (tabs[k] == ALIENS_TAB_DIPLOMACY && !civ) continue;
        if (tabs[k] != current) guiSetInactiveColor();
        if (guiButton(ALIENS_ID_TAB + tabs[k], tx, r.y + 4, tabW - 4, TAB_H, textTranslate(names[k])))
            inGameSubSubTab = tabs[k];
        // The inactive colour would otherwise carry over to the next button.
        guiButtonColorReset();
        tx += tabW;
    }
    // Read again after the bar, so the clicked tab's body is drawn in the same frame.
    int32_t tab = inGameSubSubTab;
    // Stepping from a civilized race to a xeno one can leave Diplomacy selected. Only the local
    // value falls back to the overview; inGameSubSubTab is kept, so stepping on to a civilized
    // race shows Diplomacy again.
    if (tab == 0 || (tab == ALIENS_TAB_DIPLOMACY && !civ)) tab = ALIENS_TAB_OVERVIEW;
    const int32_t contentY = r.y + TAB_H + 14;
    fontSizeSmall();
    tSetColorById(COLID_WHITE);
    // The tabs' bodies start from the cursor: aliensDrawMilitaryEconomy reads its left edge from
    // it.
    tSetPosition(r.x + 10, contentY);
    switch (tab) {
    // Has no button in the bar above; it is shown only when inGameSubSubTab already holds this
    // value.
    case ALIENS_TAB_RELATIONS: aliensDrawRelations(); break;
    case ALIENS_TAB_DIPLOMACY: aliensDrawDiplomacyTab(); break;
    case ALIENS_TAB_ESPIONAGE: aliensDrawMilitaryEconomy(); break;
    case ALIENS_TAB_MASS_ORDERS: planetDrawMassOrdersForRace(race); break;
    default: {
        int32_t ly = contentY;
        // The warning line takes room above the lore, so the lore's start is moved below it before
        // the height is measured.
        if (!o.aiActive) {
            tSetColorById(COLID_RED);
            printWithTip(textTranslate("Dormant alien race"),
                         "This race has not activated yet or has lost all planets.");
            tSetColorById(COLID_WHITE);
            tNewLine();
            ly = tGetY() + 4;
        }
        // Measured first with the larger fonts; the smaller ones when that runs past the bottom.
        const int32_t height = loreBody(r.x + 10, ly, LORE_WIDTH, 22, 18, true);
        // With ly at 200, a height of 700 and the bottom at 880, 900 is past 872 and the sizes 18
        // and 14 are taken. The smaller sizes are not measured in turn.
        if (ly + height > r.bottom - 8) aliensDrawRaceLore(r.x + 10, ly, LORE_WIDTH, 18, 14);
        else aliensDrawRaceLore(r.x + 10, ly, LORE_WIDTH, 22, 18);
        break;
    }
    }
    // Gives back the spacing saved before the columns were closed up. The returns further up all
    // come before that change, so they have nothing to restore.
    tSetLineSpacing(spacing);
}

/** See aliens_screen.h. */
void aliensDrawRaceLore(int32_t x, int32_t y, int32_t width, int32_t titleSize, int32_t textSize)
{
    loreBody(x, y, width, titleSize, textSize, false);
}

// [SECTION] Overview

/** See aliens_screen.h. */
void aliensDrawOverviewTab(int32_t x, int32_t y)
{
    const int32_t race = selectedRace();
    COwner& o = owners[race];
    // Measured to the right edge of the window that is current at the call, less a margin of 6.
    const int32_t width = iWindowCurrent.right - x - 6;
    tSetPosition(x, y);
    fontSizeSmall();
    tSetColorById(COLID_WHITE);
    // 1. The stance selector (a race with relations, not the Empire).
    if (race != OWNER_EMPIRE && o.civilizedFlag) {
        // A local, clamped copy: a stored value outside the range still gets a valid name, and a
        // click shows its new stance in the next frame.
        const int32_t stance = std::clamp<int32_t>(o.stance, DIPLOSTANCE_WAR_PREPARATIONS, DIPLOSTANCE_CULTURAL);
        // The button at the end of the range is drawn disabled, and the test after the click also
        // keeps the stored stance inside the range.
        if (stance <= DIPLOSTANCE_WAR_PREPARATIONS) guiDisableNext();
        if (guiButton(ALIENS_ID_STANCE_PREV, x, y, 26, 24, "<") && stance > DIPLOSTANCE_WAR_PREPARATIONS)
            o.stance = static_cast<uint8_t>(stance - 1);
        if (stance >= DIPLOSTANCE_CULTURAL) guiDisableNext();
        if (guiButton(ALIENS_ID_STANCE_NEXT, x + width - 26, y, 26, 24, ">") && stance < DIPLOSTANCE_CULTURAL)
            o.stance = static_cast<uint8_t>(stance + 1);
        const char* name = textTranslate(diplomacyStanceName(stance));
        const int32_t inner = width - 60;
        int32_t size = 14;
        // Takes the first size at which the name fits between the buttons. At a width of 260 there
        // are 200 pixels: a name 230 long at 14 and 197 long at 12 is printed in 12. If none fits,
        // 10 stays.
        for (int32_t s : {14, 12, 10}) {
            size = s;
            tSetFontSize(s);
            if (tGetStringLen(name) <= inner) break;
        }
        tSetColorById(stance == DIPLOSTANCE_WAR_PREPARATIONS ? COLID_RED
                      : stance == DIPLOSTANCE_IGNORE         ? COLID_GREY
                                                             : COLID_GREEN);
        // Centred across the row, and down by half of what the 24 pixel row leaves: size 14 starts
        // at y + 5.
        tSetPosition(x + width / 2, y + (24 - size) / 2);
        // The hover area is what lies between the two 26 pixel buttons, hence the width less 52.
        if (militaryMouseIn(x + 26, y, width - 52, 24)) {
            richTextClear(g_tip);
            diplomacyStanceTooltip(stance, g_tip);
            textPrintCenteredTooltip(name, g_tip);
        } else {
            textPrintCentered(name);
        }
        tSetColorById(COLID_WHITE);
        // The lines below go on in the size the name was fitted in.
        y += 30;
    }
    tSetPosition(x, y);
    // 2. Status.
    if (race != OWNER_EMPIRE) {
        tPrint(textTranslate("Status: "));
        const CRaceStatus st = raceStatus(race);
        tSetColorById(st.colour);
        printWithTip(textTranslate(st.word), st.tooltip);
        tSetColorById(COLID_WHITE);
        tNewLine();
        tSetPosition(x, tGetY());
    }
    // 3. Description.
    char info[96];
    // Built once for both headings, Description and Information. A long name is cut to the buffer
    // and can't run over it.
    std::snprintf(info, sizeof info, "Information about the race (%s).", o.name);
    const std::string infoText = info;
    {
        const CMilitaryTip mark = militaryTipBegin();
        tPrint(textTranslate("Description:"));
        militaryTipEnd(mark, [&infoText](CRichText& rt) { richTextAppendString(rt, infoText); });
        tNewLine();
    }
    // Sets the cursor back to the column's left edge and translates the label; the tooltip is
    // translated further down, in infoLine.
    const auto line = [x](const char* label, const char* tooltip) {
        tSetPosition(x, tGetY());
        aliensDrawInfoLineText(textTranslate(label), tooltip, 0);
    };
    if (o.civilized) {
        line("Civilized", civilizedTooltip());
        // The two fields are separate: civilized gives the class, while civilizedFlag also decides
        // whether the stance selector is shown. A race with the first and not the second gets this
        // line to explain it.
        if (!o.civilizedFlag)
            line("No diplomatic relations",
                 "Even through this race is civilized they won't do diplomacy with the Empire "
                 "(from another galaxy, non humanoid, etc).");
        if (o.majorRace || o.minorRace)
            line(o.majorRace ? "Major race" : "Minor race", aliensComposeMinorMajorTooltip(o));
    } else {
        line("Xeno", xenoTooltip());
    }
    // Traits that go with a fixed owner index. Other races get no lines here and go on to the
    // flags below.
    switch (race) {
    case OWNER_EMPIRE:
        line("Expert diplomats",
             "Can initiate some diplomatic deals other races can't.\nCan see allegiance of all planets "
             "in the galaxy, even unexplored ones.\nCan contact all civilized races in the galaxy "
             "even if not discovered their homeworld.\n(note: espionage and some diplomatic options "
             "are available vs neighbors only)");
        break;
    case OWNER_HIVE:
        line("Cyclic attacks", "Totally mindless attacks, they just breed forces and launch to nearby planets.");
        line("Overminds",
             "They are controlled by so called 'Overminds' which reside on planets inside their "
             "territory.\nThe distance to the nearest overmind can affect their combat capabilities.\nNote "
             "that young overminds can spawn anytime in almost any place in the galaxy so getting rid of "
             "the Hive is almost impossible.");
        break;
    case OWNER_SPREADING_A:
        line("Cyclic attacks", "Totally mindless attacks, they just breed forces and launch to nearby planets.");
        line("Biohazardous", "Spread biohazard on planets they occupy. Truly disgusting.");
        break;
    case OWNER_ARACHNIDS:
        line("Hibernating",
             "This race hibernates most of the time on their homeworld.\nPeriodically they wake up and go "
             "on a breeding spree infesting nearby planets.\nOnce the cycle is complete they return to "
             "their homeworld and hibernate.");
        line("Rapid conquest", "They spawn space units and attack all border planets.");
        break;
    default: break;
    }
    // Traits that don't depend on the index are flags in this array, looked up by the OWNERTRAIT
    // constants.
    if (o.reserved1308[OWNERTRAIT_BIO_SHIPS])
        line("Bio Ships", "This race uses bio ships which are vulnerable to some harsh conditions.\n * Suppressed on "
                          "Toxic, Barren and radiated planets (will not launch offensives from those planets).");
    {
        char label[48];
        std::snprintf(label, sizeof label, "Infrastructure level %d", o.maxInfrastructureLevel);
        tSetPosition(x, tGetY());
        // Called directly and not through line, which would look the label up for translation with
        // the number already in it.
        aliensDrawInfoLineText(
            label,
            "Maximum level of planetary infrastructure.\nLevel depends on race and affects efficiency "
            "of industries (agriculture, mining, etc).\n * This race will slowly upgrade planetary "
            "infrastructure level to their maximum.",
            0);
    }
    if (o.reserved1308[OWNERTRAIT_DEVASTATES])
        line("Devastate planets",
             "This race devastates planets they live on.\n * Demolish planetary infrastructure over "
             "time.");
    // 4. Information.
    tSetPosition(x, tGetY() + 4);
    {
        const CMilitaryTip mark = militaryTipBegin();
        tPrint(textTranslate("Information:"));
        militaryTipEnd(mark, [&infoText](CRichText& rt) { richTextAppendString(rt, infoText); });
        tNewLine();
    }
    tSetPosition(x, tGetY());
    {
        char label[64];
        // With 12 planets and PLANET_NUM at 401 this reads "Planets: 12  (3.00%)".
        std::snprintf(label, sizeof label, "%s: %d  (%.2f%%)", textTranslate("Planets"), o.planetCount,
                      static_cast<double>(galaxyShare(o.planetCount)));
        richTextClear(g_tip);
        richTextAppend(g_tip, textTranslate("Planets"));
        richTextAppend(g_tip, "\n\n");
        richTextAppend(g_tip, textTranslate("Number of planets controlled and percentage of galaxy controlled."));
        aliensDrawInfoLine(label, g_tip, 0);
    }
    // Fills the shared tooltip anew for each value, and the line uses it up before the next call
    // clears it.
    const auto value = [x](const char* label, int32_t v, const char* tip, int32_t icon) {
        tSetPosition(x, tGetY());
        richTextClear(g_tip);
        richTextAppend(g_tip, textTranslate(tip));
        aliensDrawValueLine(textTranslate(label), v, g_tip, icon);
    };
    if (o.civilized) {
        value("Food: ", o.processedFood, "Food", ICON_FOOD);
        value("Minerals: ", o.refinedMinerals, "Minerals", ICON_MINERALS);
        value("Economy Points: ", o.economyPoints, "Economy Points", ICON_ECONOMY_POINTS);
    }
    if (race != OWNER_EMPIRE) {
        tSetPosition(x, tGetY());
        richTextClear(g_tip);
        // One call does both jobs: it writes the explanation into the tooltip and returns the sum
        // shown, so it has to come before the line is drawn.
        const int32_t trade = diplomacyTradeTooltip(o, g_tip);
        aliensDrawValueLine(textTranslate("Trade: "), trade, g_tip, ICON_MONEY);
    }
    // 5. The homeworld.
    if (o.homePlanet > 0 && o.homePlanet < PLANET_HARD_NUM) {
        tSetPosition(x, tGetY() + 6);
        richTextClear(g_tip);
        richTextAppend(g_tip, textTranslate("Find homeworld of this race."));
        if (guiButtonAutoRich(ALIENS_ID_FIND_HOME, textTranslate("Find Homeworld"), g_tip))
            guiServices().mapCenterOnPlanet(o.homePlanet);
        guiNextLine();
    }
}

// [SECTION] Espionage tab

/** See aliens_screen.h. */
void aliensDrawMilitaryEconomy()
{
    const int32_t race = selectedRace();
    const COwner& o = owners[race];
    // The left edge comes from where the caller put the cursor, and each line goes back to it.
    const int32_t x = tGetX();
    // The headings and their lines all in the size the tab begins with.
    tPrint(textTranslate("Military"));
    tNewLine();
    tSetPosition(x, tGetY());
    {
        const CMilitaryTip mark = militaryTipBegin();
        tPrintf("%s%.2f", textTranslate("Average squadron tonnage: "), static_cast<double>(o.averageSquadronTonnage));
        iDrawIcon(ICON_TONNAGE);
        militaryTipEnd(mark, [](CRichText& rt) {
            richTextAppend(rt,
                           textTranslate("While imperfect, average tonnage can give you a rough estimate of power of "
                                         "the squadrons of that race. Note that high tech races can have much higher "
                                         "combat performance per tonnage point than low tech races."));
        });
        tNewLine();
    }
    tSetPosition(x, tGetY());
    squadronSummaryLine(o.productionDesign);
    // The sections' gap closes up with the lines (the window under the developer's strip).
    const int32_t sectionGap = textCursor.lineSpacing < INGAME_LINE_SPACING ? SECTION_GAP_CLOSED : SECTION_GAP;
    tSetPosition(x, tGetY() + sectionGap);
    tPrint(textTranslate("Technology"));
    tNewLine();
    tSetPosition(x, tGetY());
    researchDrawCombatBonuses(race);
    // The economy section is for foreign civilized races; for xenos and the Empire the tab ends
    // here.
    if (!o.civilized || race == OWNER_EMPIRE) return;
    tSetPosition(x, tGetY() + sectionGap);
    tPrint(textTranslate("Economy"));
    tNewLine();
    // Prints the text as given and translates only the tooltip, as the numbers are already in the
    // text.
    const auto row = [x](const std::string& text, const char* tip) {
        tSetPosition(x, tGetY());
        const CMilitaryTip mark = militaryTipBegin();
        tPrintString(text);
        militaryTipEnd(mark, [tip](CRichText& rt) { richTextAppend(rt, textTranslate(tip)); });
        tNewLine();
    };
    // One buffer serves all the rows: row gets its own std::string made from it, so refilling it
    // can't change a row already printed.
    char text[96];
    std::snprintf(text, sizeof text, "Economy Rating: %d", o.industry);
    row(text, "Overall rating of this race's economy.\nDetermines military budget.");
    std::snprintf(text, sizeof text, "Luxury percentage: %d%%", o.luxuryRatio);
    row(text, "What percentage of their economy goes to luxuries, civilian applications, etc. It reduces the military "
              "budget.");
    std::snprintf(text, sizeof text, "Military budget: %.2f", static_cast<double>(o.budget));
    row(text,
        "Number of military production cycles per turn.\nNote that only civilized races (and not all of them) have "
        "military budget (some just spawn/breed units).");
    std::snprintf(text, sizeof text, "Military offensives available: %.2f", static_cast<double>(o.offensivesStored));
    row(text, "Number of military offensives which can be used to launch attacks.\nNote that only civilized races (and "
              "not all of them) have military offensives (some just spawn/breed units).");
    std::snprintf(text, sizeof text, "Military reserves available: %.2f", static_cast<double>(o.emergencyStored));
    row(text, "Number of military offensives which can be used to launch attacks only if the situation of this race is "
              "grim.\nNote that only civilized races (and not all of them) have military offensives (some just "
              "spawn/breed units).");
}

// [SECTION] Race card

/** See aliens_screen.h. */
void aliensDrawRaceCard(int32_t planet, int32_t x, int32_t y, int32_t width, int32_t height)
{
    // Callers may pass any planet: without a valid planet, or with one that has no owner, nothing
    // is drawn.
    if (planet <= 0 || planet >= PLANET_HARD_NUM) return;
    const int32_t owner = planets[planet].owner;
    if (owner <= 0 || owner >= OWNER_SLOTS) return;
    const COwner& o = owners[owner];
    (void)height;
    fontSizeText();
    tSetColorById(COLID_WHITE);
    // The name is centred, so the cursor goes to the middle of the card; the lines further down
    // start again at x.
    tSetPosition(x + width / 2, y);
    textPrintCentered(o.name);
    tNewLine();
    // The status and the lines go on in the name's text font.
    if (owner != OWNER_EMPIRE) {
        const CRaceStatus st = raceStatus(owner);
        tSetColorById(st.colour);
        tSetPosition(x + width / 2, tGetY());
        richTextClear(g_tip);
        richTextAppend(g_tip, textTranslate(st.tooltip));
        textPrintCenteredTooltip(textTranslate(st.word), g_tip);
        tSetColorById(COLID_WHITE);
        tNewLine();
    }
    tSetPosition(x, tGetY());
    // The label is translated here because infoLine prints it as it comes, while the tooltip is
    // left for infoLine to translate.
    aliensDrawInfoLineText(textTranslate(o.civilized ? "Civilized" : "Xeno"),
                           o.civilized ? civilizedTooltip() : xenoTooltip(), 0);
    if (o.majorRace || o.minorRace) {
        tSetPosition(x, tGetY());
        aliensDrawInfoLineText(textTranslate(o.majorRace ? "Major race" : "Minor race"),
                               aliensComposeMinorMajorTooltip(o), 0);
    }
    if (owner != OWNER_EMPIRE) {
        richTextClear(g_tip);
        // The call fills the tooltip and returns the trade value, so it must run before the label
        // is built.
        const int32_t trade = diplomacyTradeTooltip(owners[owner], g_tip);
        char label[48];
        std::snprintf(label, sizeof label, "Trade: %s", formatThousands(trade).c_str());
        tSetPosition(x, tGetY());
        aliensDrawInfoLine(label, g_tip, 0);
    }
}

/** See aliens_screen.h. */
void aliensDrawRaceCardForPlanet(int32_t planet, int32_t x, int32_t y, int32_t width, int32_t height)
{
    aliensDrawRaceCard(planet, x, y, width, height);
}

// [SECTION] Line widgets

/** See aliens_screen.h. */
void aliensDrawInfoLine(const char* label, const CRichText& tooltip, int32_t icon)
{
    infoLine(label, &tooltip, nullptr, icon);
}
/** See aliens_screen.h. */
void aliensDrawInfoLineNoIcon(const char* label, const CRichText& tooltip) { infoLine(label, &tooltip, nullptr, 0); }
/** See aliens_screen.h. */
void aliensDrawInfoLineText(const char* label, const char* tooltip, int32_t icon)
{
    infoLine(label, nullptr, tooltip, icon);
}

/** See aliens_screen.h. */
void aliensDrawValueLine(const char* label, int32_t value, const CRichText& tooltip, int32_t icon)
{
    // The mark spans dot, label, number and icon, so the tooltip answers over the whole line. The
    // number comes between label and icon, which is why infoLine can't be used here.
    const CMilitaryTip mark = militaryTipBegin();
    tDrawImageFile(INTERFACE_DOT_IMAGE, 12);
    tPrint(" ");
    tPrint(label);
    tPrintString(formatThousands(value));
    if (icon) iDrawIcon(icon);
    militaryTipEnd(mark, [&tooltip](CRichText& rt) { richTextAppendRich(rt, tooltip); });
    tNewLine();
}

// [SECTION] Developer panel

/** See aliens_screen.h. */
void aliensDrawDevPanel()
{
    const int32_t race = selectedRace();
    // Not const: the buttons below change the live record, and the game uses the new values from
    // then on.
    COwner& o = owners[race];
    const IWindowRect& c = iWindowContent;
    iWindowSmall(0, c.x, c.y, c.w, c.h);
    tSetFontSize(12);
    tSetColorById(COLID_WHITE);
    tPrintf("IsActive: %d, aiStartTurn: %d\n", o.aiActive, o.aiStartTurn);
    tPrintf("Industry: %d\n", o.industry);
    tPrintf("Industry (base): %d\n", o.industryBase);
    tPrintf("Industry (per planet): %d x%d\n", o.industryPerPlanet, o.planetCount);
    {
        const CMilitaryTip mark = militaryTipBegin();
        tPrintf("Luxury ratio %d%%\n", o.luxuryRatio);
        militaryTipEnd(mark, [](CRichText& rt) {
            richTextAppend(rt, "What percentage of industry is wasted on luxury\nand other useless hedonistic stuff.");
        });
    }
    // The generator's state is static and goes on from click to click. The remainder by 255 is 0
    // to 254 and one is added, so a component is 1 to 255 and never 0: a draw of 1000 leaves 235
    // and gives 236.
    if (guiButtonAuto(ALIENS_ID_DEV_COLOUR, "Owner(random color)")) {
        // A developer's recolouring: the screen's own generator, never the game's dice.
        static uint32_t state = 0x2545f491u;
        for (int32_t k = 0; k < 3; ++k) {
            state = state * 1103515245u + 12345u;
            o.colour[0][k] = 1 + static_cast<int32_t>((state >> 16) % 255u);
        }
    }
    tPrintf(" (%d, %d, %d)", o.colour[0][0], o.colour[0][1], o.colour[0][2]);
    guiNextLine();
    if (guiButtonAuto(ALIENS_ID_DEV_ACTIVE_OFF, "isActive OFF(0)")) o.aiActive = 0;
    if (guiButtonAuto(ALIENS_ID_DEV_ACTIVE_ON, "isActive ON(1)")) o.aiActive = 1;
    guiNextLine();
    // Printed after the two buttons, so it shows a change in the frame of the click, while the
    // IsActive line at the top follows in the next.
    tPrintf("isActive: %d (owner)\n", o.aiActive);
    if (guiButtonAuto(ALIENS_ID_DEV_RESISTANCE_NONE, "Cultural Resistance (0%)")) o.culturalResistance = 0;
    if (guiButtonAuto(ALIENS_ID_DEV_RESISTANCE_HIGH, "Cultural Resistance (90%)")) o.culturalResistance = 90;
    if (guiButtonAuto(ALIENS_ID_DEV_CULTURAL_POWER, "Cultural Power (+1.0)")) aliensDevAddCulturalPower(race);
    guiNextLine();
    aiPrintBudget(race);
    tNewLine();
    aiPlanViewer(race);
    // Sets both the race and the switch; the note below needs both, so it shows only on the panel
    // of the race in focus.
    if (guiButtonAuto(ALIENS_ID_DEV_FOCUS, "Set OwnerFocus(THIS) & Set FocusMode")) {
        devOwnerFocus = race;
        devOwnerFocusOn = 1;
    }
    guiNextLine();
    if (devOwnerFocusOn && devOwnerFocus == race)
        tPrint("OwnerFocus set to this owner. \nGalaxy is viewed from the point of view of this owner.");
}
