// empire_window.cpp: the Empire window and its Summary tab (see empire_window.h).
#include "game/ui/empire_window.h"

#include <algorithm>
#include <string>

#include "court/model/court_services.h"
#include "court/ui/audience_screen.h"
#include "court/ui/court_screens.h"
#include "empire/model/empire_services.h"
#include "empire/ui/empire_screens.h"
#include "engine/gfx/text.h"
#include "game/model/bonus_tables.h"
#include "game/model/modifiers.h"
#include "game/model/records.h"
#include "game/model/rules.h"
#include "game/ui/game_screens.h"
#include "game/ui/ingame.h"
#include "game/ui/ingame_util.h"
#include "gui/gui.h"
#include "gui/gui_host.h"
#include "gui/icon.h"
#include "gui/model/format.h"
#include "gui/model/richtext.h"
#include "gui/progress.h"
#include "gui/tooltip.h"
#include "gui/window.h"
#include "menus/model/dynasty.h"

// Draws the Empire window and computes the figures its Summary tab shows. empireWindow draws the
// tab bar and hands the content to the chosen tab; Summary goes through summaryTab to
// empireOverviewPanel, which draws the Overview, an attribute spread of one group of officials, or
// the bonuses. The drawing code takes its figures from empirePlanetSummary, empireAttributeSpread
// and empireSpreadPercent, which recount the game's records on each call, so nothing here caches
// them. The chosen sub-tab and attribute are globals that last between draws until
// empireWindowReset restores them.
int32_t empireSummarySubTab = SUMMARY_OVERVIEW;
// One choice shared by the three officials' pages, so switching from governors to officers keeps
// the attribute. It indexes ATTRIBUTE_NAMES unchecked and must stay within competence to charisma.
int32_t empireSummaryAttribute = SUMMARY_COMPETENCE;

namespace {

/** Mini-help pages of the tabs. */
constexpr int32_t MINIHELP_AUDIENCE = 1110;
constexpr int32_t MINIHELP_COURT = 1120;
constexpr int32_t MINIHELP_MINISTRIES = 1130;
constexpr int32_t MINIHELP_LAWS = 1140;
constexpr int32_t MINIHELP_SUMMARY = 1190;
/** The Summary tab's sub-tab column and the frame right of it. */
constexpr int32_t SUMMARY_SUBTAB_W = 300;
constexpr int32_t SUMMARY_SUBTAB_H = 32;
// Measured from the left edge of the content area: the 300 wide column plus a gap of 10.
constexpr int32_t SUMMARY_FRAME_DX = 310;
/** The Overview's right column and the officials' bars. */
constexpr int32_t OVERVIEW_RIGHT_DX = 400;
constexpr int32_t SPREAD_BAR_DX = 250;
constexpr int32_t SPREAD_BAR_W = 500;
constexpr int32_t SPREAD_BAR_H = 13;
/** The percentage printed on its bar, one unit below its line: its letters' outline stays
 *  on the bar (the bar starts two units below the line). */
constexpr int32_t SPREAD_VALUE_DY = 1;
/** Lines of the officials' summaries, and their bars' colours. */
constexpr int32_t SPREAD_LINE_H = 16;
constexpr int32_t SPREAD_FONT = 14;
constexpr int32_t SPREAD_BAR_RGB[3] = {36, 187, 214};
constexpr int32_t SPREAD_TRACK_RGB[3] = {11, 40, 52};
/** Ids of the attribute buttons. */
constexpr int32_t ID_ATTRIBUTE_FIRST = 20;

/** Names of the attributes and of the groups, by their constants. */
const char* const ATTRIBUTE_NAMES[4] = {"", "Competence", "Loyalty", "Charisma"};
// Indexed directly by the group's sub-tab constant, with empty entries below the first group.
// Renumbering those constants means reordering this table too.
const char* const GROUP_NAMES[5] = {"", "", "Governors", "Courtiers", "Officers"};

/** Whether a person belongs to a group of the officials' summaries. */
bool inGroup(const CPersonnel& p, int32_t group)
{
    switch (group) {
    case SUMMARY_GOVERNORS: return p.office == OFFICE_GOVERNOR;
    case SUMMARY_COURTIERS: return p.office == OFFICE_COURTIER;
    case SUMMARY_OFFICERS:
        // Three ranks form one group, so an officer moving between them stays in the same summary.
        return p.office == OFFICE_ADMIRAL || p.office == OFFICE_VICE_ADMIRAL || p.office == OFFICE_COMMODORE;
    default: return false;
    }
}

/** The effective attribute of a person. */
int32_t attributeOf(const CPersonnel& p, int32_t attribute)
{
    switch (attribute) {
    case SUMMARY_LOYALTY: return p.loyalty;
    case SUMMARY_CHARISMA: return p.charisma;
    default: return p.competence;
    }
}

/** A line of the Overview: the dot, the label, ":" and the value in colour 3, with the
 *  tooltip over the whole line. */
void overviewLine(const char* label, const std::string& value, const std::string& tooltip)
{
    // The origin has to be marked before anything is drawn and the tooltip area closed before the
    // new line, because the area spans from the origin to where the text cursor stands.
    tooltipMarkOrigin();
    iDrawImageSmall(INTERFACE_DOT_IMAGE);
    tSetColorById(COLID_WHITE);
    tPrint(label);
    tPrint(":");
    tSetColorById(COLID_GREY);
    tPrintString(value);
    tSetColorById(COLID_WHITE);
    tooltipAreaFromOriginString(tooltip);
    tNewLine();
}

/** A heading with its tooltip. */
void heading(const char* text, const char* tooltip)
{
    tSetColorById(COLID_WHITE);
    tooltipMarkOrigin();
    tPrint(text);
    tooltipAreaFromOrigin(tooltip);
    tNewLine();
}

/** The active modifiers, each with its turns and its effects as tooltip. */
void overviewModifiers()
{
    heading("Modifiers", "List of Empire wide modifiers. Permanent or temporary.");
    static CRichText tip;
    for (int32_t id = 0; id < MODIFIER_COUNT; ++id) {
        // An active modifier without a table entry gets a red error line instead of being skipped,
        // so the gap in the table shows up in play.
        if (!game.modifierActive[id]) continue;
        const CModifierDefine& m = modifierTable[id];
        if (!m.defined) {
            tSetColorById(COLID_RED);
            tPrintf("ERROR: modifier #%d not defined.", id);
            tSetColorById(COLID_WHITE);
            tNewLine();
            continue;
        }
        tooltipMarkOrigin();
        tPrint(" - ");
        tPrintString(m.name);
        tPrint(" ");
        // A negative end turn means permanent. Otherwise the turns left are the end minus the
        // current turn, held at 0: end 120 on turn 117 prints 3 turns, and an end already passed
        // prints 0.
        const int32_t end = game.modifierEndTurn[id];
        if (end < 0) {
            tSetColorById(COLID_GREEN);
            tPrint("(permanent)");
        } else {
            tSetColorById(COLID_YELLOW);
            tPrintf("(%d turns)", std::max(0, end - game.turn));
        }
        tSetColorById(COLID_WHITE);
        // The tooltip text is static and reused for every modifier, so it must be emptied here or
        // each tooltip would also carry the effects of the ones before it.
        richTextClear(tip);
        richTextAppend(tip, "Modifier: ");
        richTextAppendString(tip, m.name);
        richTextAppend(tip, "\n\n");
        for (int32_t k = 0; k < MODIFIER_EFFECTS; ++k) {
            // Kind 0 marks an unused effect slot. The loop goes on past it, so used slots need not
            // be contiguous.
            if (m.kinds[k] == 0) continue;
            tooltipAutoTechEffect(tip, m.kinds[k], m.subtypes[k], m.values[k]);
            richTextNewLine(tip);
        }
        richTextNewLine(tip);
        richTextAppendNote(tip, m.description.c_str());
        tooltipAreaFromOriginRich(tip);
        tNewLine();
    }
}

/** The dynasty perks the ruling dynasty owns, each with its name as tooltip. */
void overviewDynastyPerks()
{
    tNewLine();
    heading("Dynastic perks", "Perks provided by the ruling dynasty.");
    for (int32_t id = 1; id < DYNASTYPERK_IDS; ++id) {
        if (!game.customDynasty.dynastyPerkFlags[id]) continue;
        tooltipMarkOrigin();
        tPrint(" - ");
        tPrint(dynastyPerkGetEffect(id));
        tooltipAreaFromOrigin(dynastyPerkGetName(id));
        tNewLine();
    }
}

/** The Overview: the Empire's planets on the left, modifiers and perks on the right. */
void overviewPage()
{
    const IWindowRect& w = iWindowCurrent;
    // Kept before the left column moves the cursor down, so that the right column can start at the
    // same height.
    const int32_t top = tGetY();
    const CEmpirePlanetSummary s = empirePlanetSummary();
    heading("Empire", "Summary of imperial planets.");
    // The line cuts the share to a whole number while the tooltip keeps two decimals: 53 of 140
    // planets shows 37% on the line and 37.86% in the tooltip.
    overviewLine("Planets", textFormat(" %d (%d%%)", s.planets, static_cast<int32_t>(s.share)),
                 textFormat("The Empire controls %d planets.\nWhich is %.2f%% of planets in the galaxy.", s.planets,
                            static_cast<double>(s.share)));
    overviewLine("Megalopolises", textFormat(" %d / %d", s.megalopolises, s.megalopolisesMax),
                 "Megalopolises (the most important planets)");
    overviewLine("Core worlds", textFormat(" %d / %d", s.coreWorlds, s.coreWorldsMax), "Core Worlds (important)");
    overviewLine("Non core worlds", textFormat(" %d", s.nonCoreWorlds), "Non core worlds (not so important)");

    tSetPosition(w.x + OVERVIEW_RIGHT_DX, top);
    tBeginMeasure(w.x + OVERVIEW_RIGHT_DX, w.right);
    overviewModifiers();
    overviewDynastyPerks();
    tBeginMeasure(w.x, w.right);
}

/** The attribute buttons: the chosen one drawn normally, the others inactive. */
void attributeButtons()
{
    for (int32_t a = SUMMARY_COMPETENCE; a <= SUMMARY_CHARISMA; ++a) {
        // The inactive colour is set before a button and reset after it, so it does not carry over
        // to the next one.
        if (a != empireSummaryAttribute) guiSetInactiveColor();
        const std::string caption = std::string(" ") + ATTRIBUTE_NAMES[a] + " ";
        if (guiButtonAuto(ID_ATTRIBUTE_FIRST + a, caption.c_str())) empireSummaryAttribute = a;
        guiButtonColorReset();
        tPrint(" ");
    }
    guiNextLine();
}

/** A summary of the officials: how many have each value of the chosen attribute. */
void spreadPage(int32_t group)
{
    const IWindowRect& w = iWindowCurrent;
    const int32_t left = tGetX();
    tSetColorById(COLID_WHITE);
    tPrintf("Summary %s", GROUP_NAMES[group]);
    tNewLine();
    attributeButtons();
    // Read only after attributeButtons has run, so a click changes the counts, the names and the
    // average in the same draw.
    const int32_t attribute = empireSummaryAttribute;
    const CAttributeSpread spread = empireAttributeSpread(group, attribute);
    const char* attributeName = ATTRIBUTE_NAMES[attribute];
    tSetPosition(left, tGetY());
    tPrint(attributeName);
    tNewLine();
    guiProgressBarReset();
    guiProgressBarBarRgb(SPREAD_BAR_RGB[0], SPREAD_BAR_RGB[1], SPREAD_BAR_RGB[2]);
    guiProgressBarTrackRgb(SPREAD_TRACK_RGB[0], SPREAD_TRACK_RGB[1], SPREAD_TRACK_RGB[2]);
    int32_t y = tGetY();
    // The rows use a smaller font; the size found here is put back after the loop so that the
    // average line keeps the page's own size.
    const int32_t fontSize = tGetFontSize();
    tSetFontSize(SPREAD_FONT);
    // Every value gets a row, even with nobody in it, so rows keep their places when the group or
    // attribute changes. The row position is advanced by hand in steps of 16, independent of the
    // font's line height.
    for (int32_t v = 1; v <= SUMMARY_VALUE_TOP; ++v, y += SPREAD_LINE_H) {
        const int32_t n = spread.count[v];
        tSetPosition(left, y);
        tSetColorById(n == 0 ? COLID_GREY : COLID_WHITE);
        // The last row gathers everyone at or above the top value. Its label is fixed text and has
        // to change together with SUMMARY_VALUE_TOP.
        const std::string value = v == SUMMARY_VALUE_TOP ? std::string("26+") : std::to_string(v);
        tPrintf(" %dx %s of %s %s", n, GROUP_NAMES[group], attributeName, value.c_str());
        const int32_t percent = empireSpreadPercent(spread, v);
        const int32_t barX = w.x + SPREAD_BAR_DX;
        guiProgressBar(static_cast<float>(percent), barX, y + 2, SPREAD_BAR_W, SPREAD_BAR_H);
        const std::string label = textFormat(" %d%% ", percent);
        // Right-aligns the percentage inside the bar by subtracting the text's width: a label 40
        // wide starts at 460 of the bar's 500. The width must be measured with the row font still
        // set.
        tSetPosition(barX + SPREAD_BAR_W - tGetStringLenString(label), y + SPREAD_VALUE_DY);
        tPrintString(label);
    }
    guiProgressBarReset();
    tSetFontSize(fontSize);
    tSetPosition(left, y);
    tSetColorById(COLID_WHITE);
    tNewLine();
    tPrintf("Average %s of %s ", attributeName, GROUP_NAMES[group]);
    tSetColorById(COLID_YELLOW);
    tPrintf("%.2f", spread.average);
    tSetColorById(COLID_WHITE);
    tNewLine();
    if (group == SUMMARY_OFFICERS) {
        tSetColorById(COLID_GREY);
        tPrint("All regular officers (excluding political officers)");
        tSetColorById(COLID_WHITE);
        tNewLine();
    }
}

/** The Summary tab: the sub-tab column and the frame of the chosen page. */
void summaryTab()
{
    const IWindowRect c = iWindowContent;
    tSetPosition(c.x, c.y);
    CInterface::beginSubTabs(SUMMARY_SUBTABS, empireSummarySubTab, SUMMARY_SUBTAB_W, SUMMARY_SUBTAB_H);
    CInterface::addSubTab(SUMMARY_OVERVIEW, "Overview");
    CInterface::addSubTab(SUMMARY_GOVERNORS, "Summary Governors");
    CInterface::addSubTab(SUMMARY_COURTIERS, "Summary Courtiers");
    CInterface::addSubTab(SUMMARY_OFFICERS, "Summary Officers");
    CInterface::addSubTab(SUMMARY_BONUSES, "Bonuses");
    // Read back before the page is drawn, so a click on a sub-tab shows its page in the same draw.
    empireSummarySubTab = CInterface::getSubTab();
    iWindowSmall(0, c.x + SUMMARY_FRAME_DX, c.y, c.w - SUMMARY_FRAME_DX, c.h);
    // The panel takes a sub-tab number one lower than the SUMMARY constants and adds the 1 back in
    // its switch; both sides must change together.
    empireOverviewPanel(empireSummarySubTab - 1);
}

}  // namespace

// [SECTION] The window

/** The Empire window (in-game screen 11). */
void empireWindow()
{
    // 0 stands for no tab chosen yet and is replaced before the tab bar is drawn, so that Audience
    // appears as selected.
    if (inGameSubTab == 0) inGameSubTab = INGAME_SUBTAB_EMPIRE_AUDIENCE;
    iWindowOpen(0, 0, IWINDOW_SIZE_STANDARD, IWINDOW_SIZE_STANDARD);
    iWindowTitle("Empire");
    CInterface::beginTabs();
    CInterface::tab(INGAME_SUBTAB_EMPIRE_AUDIENCE, MINIHELP_AUDIENCE, "Audience");
    CInterface::tab(INGAME_SUBTAB_EMPIRE_COURT, MINIHELP_COURT, "Court");
    CInterface::tab(INGAME_SUBTAB_EMPIRE_MINISTRIES, MINIHELP_MINISTRIES, "Ministries");
    CInterface::tab(INGAME_SUBTAB_EMPIRE_LAWS, MINIHELP_LAWS, "Laws");
    CInterface::tab(INGAME_SUBTAB_EMPIRE_SUMMARY, MINIHELP_SUMMARY, "Summary");
    CInterface::endTabs();
    // Laws starts at its first level only when the player has just switched to it. Resetting on
    // each draw would undo any choice made inside the tab.
    if (CInterface::tabChanged() && inGameSubTab == INGAME_SUBTAB_EMPIRE_LAWS) inGameSubSubTab = 0;
    switch (inGameSubTab) {
    case INGAME_SUBTAB_EMPIRE_COURT: courtTab(); break;
    case INGAME_SUBTAB_EMPIRE_MINISTRIES: ministriesTab(); break;
    case INGAME_SUBTAB_EMPIRE_LAWS: lawScreen(); break;
    case INGAME_SUBTAB_EMPIRE_SUMMARY: summaryTab(); break;
    default: audienceScreen(); break;
    }
    iWindowEnd();
}

/** See empire_window.h. */
void empireOverviewPanel(int32_t subTab)
{
    fontSizeSmall();
    tSetColorById(COLID_WHITE);
    switch (subTab + 1) {
    case SUMMARY_GOVERNORS:
    case SUMMARY_COURTIERS:
    case SUMMARY_OFFICERS: spreadPage(subTab + 1); break;
    case SUMMARY_BONUSES:
        tPrint("Bonuses");
        tNewLine();
        researchDrawEmpireBonuses();
        break;
    default: overviewPage(); break;
    }
}

/** See empire_window.h. */
void empireWindowReset()
{
    empireSummarySubTab = SUMMARY_OVERVIEW;
    empireSummaryAttribute = SUMMARY_COMPETENCE;
}

// [SECTION] What the Summary counts

/** See empire_window.h. */
CAttributeSpread empireAttributeSpread(int32_t group, int32_t attribute)
{
    CAttributeSpread s;
    int64_t sum = 0;
    for (size_t i = 1; i < personnel.size(); ++i) {
        const CPersonnel& p = personnel[i];
        if (!p.alive || !inGroup(p, group)) continue;
        ++s.persons;
        // Values above the top are capped before both the count and the sum, so the average is one
        // of capped values: with a top of 26, people at 30 and 20 average 23. Someone below 1 has
        // no row but still counts among the persons and in the average.
        const int32_t v = std::min(attributeOf(p, attribute), SUMMARY_VALUE_TOP);
        if (v >= 1) ++s.count[v];
        sum += v;
    }
    // An empty group has no average: 0, never a division by zero.
    if (s.persons > 0) s.average = static_cast<double>(sum) / s.persons;
    return s;
}

/** See empire_window.h. */
int32_t empireSpreadPercent(const CAttributeSpread& spread, int32_t value)
{
    if (spread.persons <= 0 || value < 1 || value > SUMMARY_VALUE_TOP) return 0;
    // Widened to 64 bits before multiplying, so a large count cannot overflow. The division rounds
    // down, so the rows may total less than 100: three people with different values give 33 each.
    return static_cast<int32_t>(int64_t{spread.count[value]} * 100 / spread.persons);
}

/** See empire_window.h. */
CEmpirePlanetSummary empirePlanetSummary()
{
    CEmpirePlanetSummary s;
    // Counting starts at 1, leaving out planet 0, and the second bound keeps the index inside the
    // planet table whatever lastPlanet holds.
    for (int32_t p = 1; p <= lastPlanet && p < PLANET_HARD_NUM; ++p) {
        const CPlanet& planet = planets[p];
        if (planet.systemKind != SYSTEMKIND_NORMAL) continue;
        // Counted before the owner test, so the share is taken over the normal systems of all
        // owners, not just the Empire's.
        ++s.galaxyPlanets;
        if (planet.owner != OWNER_EMPIRE) continue;
        ++s.planets;
        if (planet.megalopolis) ++s.megalopolises;
        if (planet.coreWorld) ++s.coreWorlds;
    }
    // Megalopolis and core world are separate flags, and only the core flag matters here: a
    // megalopolis without it counts as a non core world.
    s.nonCoreWorlds = s.planets - s.coreWorlds;
    if (s.galaxyPlanets > 0) s.share = static_cast<float>(s.planets) * 100.0f / static_cast<float>(s.galaxyPlanets);
    s.megalopolisesMax = game.GBONUS[GBONUS_MEGALOPOLIS_MAX];
    s.coreWorldsMax = coreWorldsMax();
    return s;
}
