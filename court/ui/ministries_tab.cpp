// ministries_tab.cpp: the Ministries tab of the Empire window: six columns with each
// ministry's minister, efficiency (read, never written), event chance and contribution,
// the ministries' hall under them, and the minister window (see politics_screens.h).
#include "court/model/court_actions.h"
#include "court/model/court_services.h"
#include "court/ui/court_screens.h"
#include "court/ui/court_ui_util.h"
#include "court/ui/official_cards.h"
#include "court/ui/politics_screens.h"
#include "empire/model/empire_services.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/text.h"
#include "game/model/records.h"
#include "gui/common.h"
#include "gui/icon.h"
#include "gui/model/icon_table.h"
#include "gui/model/richtext_block.h"
#include "gui/tooltip.h"
#include "gui/window.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Draws one column per ministry and, for the selected minister, a window with his actions.
// ministriesTab walks the departments twice, once per pass of the card picker, and hangs
// ministryEfficiencyPanel under each card in the second pass; the panel takes its centre from the
// text cursor and moves down line by line. The picker's answer is kept in
// politicsScreens.ministrySelectedMinister, which opens ministerWindow and which that window sets
// to 0 to close itself. ministerWindow turns the current page's actions into buttons and either
// changes the page or passes the action on.
constexpr const char* MINISTRY_PICTURE = "data/images/big/ministry.png";
// Distance between the left edges of two neighbouring columns. With the offset of 50 used in
// ministriesTab, department 1 starts at 50 and department 6 at 1050 from the content's left edge.
constexpr int32_t COLUMN_STEP = 200;

/** "Ministry of <name>" in the ministry's colour. */
void ministryName(CRichText& rt, int32_t d)
{
    // The colour is set before the name and reset after it, so callers can go on appending plain
    // text.
    richTextSetColorId(rt, departmentGetColor(d));
    richTextPrintf(rt, "Ministry of %s", departmentGetName(d));
    richTextColorReset(rt);
}

/** One "%+d%%" line of the efficiency tooltip. */
void termLine(CRichText& rt, const char* label, int32_t value)
{
    // The label goes in by plain append and the value by format. The sign is printed for zero too:
    // 5 gives "+5%", 0 gives "+0%".
    richTextAppend(rt, label);
    richTextPrintf(rt, "%+d%%\n", value);
}

/** The efficiency tooltip: the minister's Competence and every term of the formula. */
void efficiencyTooltip(CRichText& rt, int32_t d, const CDepartmentEfficiency& e)
{
    richTextAppend(rt, "Efficiency of the ");
    ministryName(rt, d);
    richTextAppend(rt, "\n\nMinister's Competence ");
    richTextAppendInt(rt, e.competence);
    richTextNewLine(rt);
    if (e.traitor) {
        richTextAppendColored(rt, COLID_RED, "Traitor!");
        richTextAppend(rt, " (");
        richTextAppendColored(rt, COLID_GREY, "traitor ministers provide no Competence");
        richTextAppend(rt, ")\n");
    }
    richTextAppend(rt, "\nBonuses:\n");
    // This term is listed only while the bill is not in effect; the budget, size and difficulty
    // lines below appear even when they are zero.
    if (!councilBillInEffect(BILL_MINISTERS_APPROVAL))
        termLine(rt, " Ministers not approved by the Great Council: ", e.notApproved);
    termLine(rt, " Expansion of the ministry: ", e.expansion);
    termLine(rt, " Budget (Administration): ", e.budget);
    // Courtiers are the one term dropped at zero, so the list has no such line for a ministry that
    // gets nothing from them.
    if (e.courtiers != 0) termLine(rt, " Courtiers (Competence): ", e.courtiers);
    termLine(rt, " Empire size: ", e.empireSize);
    termLine(rt, " Difficulty: ", e.difficulty);
    // The total comes from the record and is not added up from the lines above. The cap named in
    // the brackets is fixed text, so a change of the limit in the formula has to be repeated here.
    richTextPrintf(rt, " Total bonus: %+d%%", e.total);
    richTextAppend(rt, " (");
    richTextAppendColored(rt, COLID_GREY, "capped at +/-70%");
    richTextAppend(rt, ")\n\nEffective Minister's Competence: ");
    richTextPrintf(rt, "%.2f", static_cast<double>(e.efficiency));
    richTextAppend(rt, "\n\n");
    richTextAppendNote(rt, d == DEPARTMENT_PROTOCOL
                               ? "Ministry of Protocol has no effect on the Empire whatsoever and it's used to put on "
                                 "ministerial positions incompetent people you need around for political reasons. "
                                 "Competence of this ministry is totally irrelevant."
                               : "Minister's Competence determines how well the ministry is run. But there are many "
                                 "other factors that can hinder or help the Minister.");
}

/** Prints text centred on x at the cursor's line, with a lazily built tooltip. */
template <class Build> void centred(int32_t x, const char* text, Build build)
{
    // The line's y is read first and the start is x less half the text width: a text 80 wide
    // centred on 500 starts at 460. The font must be set before the call, as the width depends on
    // it. The same start point goes to the tooltip, so its area begins with the text.
    const int32_t y = tGetY();
    const int32_t x0 = x - tGetStringLen(text) / 2;
    tSetCursor(x0, y);
    tPrint(text);
    courtTooltipSince(x0, y, build);
}

/** The block of what a ministry gives the empire, centred on x. */
void contributionBlock(int32_t d, int32_t x)
{
    static CRichTextBlock block;
    static CRichText tip;
    // The block and the tooltip are static and shared by the calls for all ministries, so both are
    // emptied before anything is added.
    richTextBlockClear(block);
    // Begin and End enclose the parts that belong to the tooltip; text appended to the block
    // before this point would fall outside it.
    richTextBlockTooltipBegin(block);
    richTextClear(tip);
    richTextAppend(tip, "Ministry of ");
    richTextAppendColored(tip, departmentGetColor(d), departmentGetName(d));
    const char* note = "";
    char buf[64];
    // Each handled ministry fills three things: the visible block, the middle of the tooltip and
    // the closing note, which is appended once after the switch.
    switch (d) {
    case DEPARTMENT_TREASURY:
        richTextBlockAppendText(block, "Savings ");
        richTextBlockAppendIntSigned(block, game.treasurySavings);
        richTextBlockAppendIcon(block, ICON_MONEY);
        richTextAppend(tip, " provides additional funds each turn. Especially governments with high bureaucracy costs "
                            "can benefit from those savings.\n\nListed on finances under Extra Income.");
        note = "Each microcredit counts!";
        break;
    case DEPARTMENT_WAR:
        std::snprintf(buf, sizeof buf, "Tactical Bonus %+d%%", game.warTacticalBonus);
        richTextBlockAppendText(block, buf);
        richTextAppend(tip, " provides additional Tactical Bonus.");
        note =
            "Orderly distribution of food rations, holotapes and toilet paper to all starbases, depots and garrisons "
            "allows soldiers and space navigators to focus on their duties. Let the Ministry of War handle the "
            "logistical burdens!";
        break;
    case DEPARTMENT_INTERNAL_AFFAIRS:
        // The ministry's figure depends on the state of the Empire: during a rebellion the
        // suppression percentage with the Spec Ops icon, otherwise the preparation percentage with
        // the rebels icon.
        if (game.rebellionActive) {
            std::snprintf(buf, sizeof buf, "Spec Ops %+d%%", game.rebelSuppressMinistryPercent);
            richTextBlockAppendText(block, buf);
            richTextBlockAppendIcon(block, ICON_SPEC_OPS);
        } else {
            std::snprintf(buf, sizeof buf, "%+d%%", game.rebelPrepMinistryPercent);
            richTextBlockAppendText(block, buf);
            richTextBlockAppendIcon(block, ICON_REBELS);
        }
        richTextAppend(tip, " tracks and eliminates rebels.");
        note = "There shall be no dissident, rebel or other alien agent who oppose our beloved Emperor!";
        break;
    case DEPARTMENT_FOREIGN_AFFAIRS:
        std::snprintf(buf, sizeof buf, "Diplomats %+d%%", game.diplomatEfficiencyMinistry);
        richTextBlockAppendText(block, buf);
        richTextAppend(tip, " provides bonus to Diplomats' Efficiency.");
        note = "Alien customs tables and behavior patters predictions. Tailored individually to each alien race.";
        break;
    case DEPARTMENT_JUSTICE:
        // Two decimals and a forced sign, so a value of -1.5 is shown as "-1.50%".
        std::snprintf(buf, sizeof buf, "Corruption %+.2f%%", static_cast<double>(game.justiceCorruption));
        richTextBlockAppendText(block, buf);
        richTextAppend(tip, " reduces Corruption.");
        note = "Swift justice, especially to those in high places who would want to abuse their position for their "
               "personal gain.";
        break;
    // A department without a contribution, such as Protocol, draws nothing and leaves the cursor
    // where it was. The half-built block is cleared by the next call.
    default: return;
    }
    richTextAppend(tip, "\n\n");
    richTextAppendNote(tip, note);
    richTextBlockTooltipEnd(block, tip);
    // The block is centred on the cursor, so the cursor is moved to the column's centre x while
    // its line is kept.
    tSetCursor(x, tGetY());
    richTextBlockDrawCentered(block);
}

/** The greeting of the minister window. */
std::string ministerGreeting(const CPersonnel& p, int32_t page)
{
    const char* name = departmentGetName(p.ministry);
    char buf[512];
    // Rebellion is tested before the page, so during one the same greeting is shown on each page.
    // A traitor speaks openly only in this branch; at other times his text is that of a loyal
    // minister.
    if (game.rebellionActive) {
        if (p.traitor)
            return "I don't think I'm going to take any orders from you... Yes, you heard it right, my former liege.";
        std::snprintf(buf, sizeof buf, "I'm %s %s, minister of %s.", p.firstName, p.surname, name);
        return std::string(buf) +
               " It's a grave time for the Empire and our ministry operations are heavily disrupted.";
    }
    if (page == MINISTERPAGE_EXPANSION) {
        // The bonus is the level times MINISTRY_EXPANSION_PERCENT, so level 0 reads "+0%" and
        // level 3 gives three times the constant.
        const int32_t level = game.departments[p.ministry].expansionLevel;
        std::snprintf(buf, sizeof buf,
                      "Whom should we contract to carry on the expansion of the Ministry of %s? The current level of "
                      "offices expansion of the Ministry is %d which increases effective Competence of the minister by "
                      "%+d%%.",
                      name, level, level * MINISTRY_EXPANSION_PERCENT);
        return buf;
    }
    if (page == MINISTERPAGE_GREETING) {
        std::snprintf(buf, sizeof buf, "How ministry of %s can be of service my liege?", name);
        return buf;
    }
    // Reached by the main and transfer pages, which have no greeting of their own.
    std::snprintf(buf, sizeof buf, "I'm %s %s, minister of %s.", p.firstName, p.surname, name);
    return std::string(buf) + " ";
}

/** The firing text of the tooltips. */
constexpr const char* FIRE_TEXT = "Character will be removed from the Ministry position, the position will be vacant.\n"
                                  "Loyalty -1 (unless \"Administration reform\" is completed).";

/** The label and tooltip of a minister action. */
std::string ministerActionText(const CCourtAction& a, int32_t d, CRichText& tip)
{
    // The caller hands in the same rich text for each action, so the previous action's text has to
    // go first.
    richTextClear(tip);
    char buf[160];
    // The meaning of a.target depends on the action: for an expansion it is the contract, for a
    // transfer the ministry to move to. The other cases do not read it.
    switch (a.action) {
    case MINISTERACTION_PAGE_EXPANSION:
        richTextPrintf(tip, "Expansion of the ministry of %s", departmentGetName(d));
        return "Expand Ministry offices";
    case MINISTERACTION_PAGE_TRANSFER:
        richTextAppend(tip, "Move character to another Ministry.");
        return "Transfer Minister to another Ministry";
    case MINISTERACTION_FIRE: richTextAppend(tip, FIRE_TEXT); return "Fire Minister";
    case MINISTERACTION_PURGE:
        richTextAppend(tip,
                       "Purging a ministry is a drastic measure to get rid of a treacherous minister.\n\nStability ");
        // The sign mode colours the stability change as good when positive. It is switched back
        // right after the number so that it does not reach the text that follows.
        richTextSetSignMode(tip, RICHTEXT_SIGN_GOODPLUS);
        richTextAppendIntSigned(tip, MINISTRY_PURGE_STABILITY);
        richTextSetSignMode(tip, RICHTEXT_SIGN_NONE);
        richTextAppendIcon(tip, ICON_STABILITY);
        richTextAppend(tip, "\n\n");
        richTextAppend(tip, FIRE_TEXT);
        return "Purge Ministry";
    case MINISTERACTION_EXPAND:
        richTextAppend(tip, "+1 expansion of the ministry.\n\nEach expansion increases effective Competence of the "
                            "minister by ");
        richTextAppendPercentSigned(tip, MINISTRY_EXPANSION_PERCENT);
        richTextAppend(tip, ".\n\n");
        richTextAppendNote(tip, ministryContractNote(a.target));
        return ministryContractName(a.target);
    case MINISTERACTION_TRANSFER:
        richTextAppend(tip, "Transfer this character to another ministry. If the other ministry has a minister the "
                            "ministers will be swapped.");
        std::snprintf(buf, sizeof buf, "Transfer to ministry of %s", departmentGetName(a.target));
        // The local buffer is copied into the returned string here, so nothing points to it after
        // the return.
        return buf;
    default: return "???";
    }
}

}  // namespace

// [SECTION] The tab

/** The Ministries tab. */
void ministriesTab()
{
    const IWindowRect& c = iWindowContent;
    tSetPosition(c.x, tGetY());
    const int32_t y0 = tGetY() + 8;
    int32_t ministers[DEPARTMENT_LAST + 1] = {};
    // Looked up once and indexed by department id, so both passes below work with the same
    // minister for a column. Entries below DEPARTMENT_FIRST stay 0.
    for (int32_t d = DEPARTMENT_FIRST; d <= DEPARTMENT_LAST; ++d) ministers[d] = departmentGetMinister(d);
    // The hall first, under everything else of the tab.
    iWindowSmall(0, c.x - 4, c.bottom - 309, c.w + 8, 308);
    tEndMeasure();
    // The draw colour tints pictures, so it is set to white to show the hall in its own colours.
    gSetColor(255, 255, 255);
    // The picture sits inside the small window: that one begins at bottom - 309 and c.x - 4, the
    // picture 4 pixels further in on both axes.
    gBlitFileScaled(MINISTRY_PICTURE, c.x, c.bottom - 305, c.w - 1, 299);
    officialPickerInit(politicsScreens.ministrySelectedMinister, 3);
    // All cards go through pass 1 before the first one gets pass 2, so what a column draws in pass
    // 2 lies over the first pass of its neighbours. Merging the passes into one loop body would
    // change that order.
    for (int32_t pass = 1; pass <= 2; ++pass) {
        for (int32_t d = DEPARTMENT_FIRST; d <= DEPARTMENT_LAST; ++d) {
            // Department 3, for example, starts at c.x + 50 + 400. The x is the left edge of both
            // the coloured band and the card.
            const int32_t x = c.x + 50 + COLUMN_STEP * (d - 1);
            if (pass == 2) {
                int32_t r = 0, g = 0, b = 0;
                courtPaletteRgb(departmentGetColor(d), r, g, b);
                gFill(x, y0, 122, 20, r, g, b, 255);
                // Black on the ministry's band: plain; the card below carries the window's style.
                const CTextStyleScope keepStyle;
                tSetFontSize(12);
                tSetEffectPlain();
                tSetColor(0, 0, 0);
                const char* name = departmentGetName(d);
                // 61 is half of the band's width of 122, so a name 80 wide starts 21 pixels from
                // the band's edge. The width is measured after the font size is set above.
                tSetPosition(x + 61 - tGetStringLen(name) / 2, y0 + 3);
                tPrint(name);
            }
            officialPickerCard(ministers[d], pass, x, y0 + 20, true);
            if (pass == 2) {
                tSetColorById(COLID_WHITE);
                fontSizeSmall();
                // The cursor is how the panel learns its place: it reads x from here as its centre
                // line, not as a left edge.
                tSetPosition(x + 60, y0 + 196);
                ministryEfficiencyPanel(d, ministers[d]);
            }
        }
    }
    bool picked = false;
    // Ends the picking begun by officialPickerInit and stores the selection for the next frame.
    // The flag tells ministerWindow whether the choice was made by a click in this frame.
    politicsScreens.ministrySelectedMinister = officialPickerEnd(&picked);
    tSetColorById(COLID_WHITE);
    fontSizeSmall();
    // Comes after all columns, so the window lies over them, and uses the selection as it stands
    // after this frame's click.
    if (politicsScreens.ministrySelectedMinister != 0) ministerWindow(picked);
}

/** The column under a ministry's card: its lines outlined; the style around it is kept. */
void ministryEfficiencyPanel(int32_t d, int32_t /*minister*/)
{
    const CTextStyleScope keepStyle;
    tSetEffect(TEXT_EFFECT_OUTLINE);
    // Kept before the first print, because printing moves the cursor and every line below is
    // centred on this x.
    const int32_t x = tGetX();
    const CDepartmentEfficiency e = departmentEfficiencyNow(d);  // read, never written
    // Captures by value: the tooltip shows the same record as the number in the column, without a
    // second calculation.
    const auto tooltip = [d, e](CRichText& rt) { efficiencyTooltip(rt, d, e); };
    int32_t r = 0, g = 0, b = 0;
    courtPaletteRgb(departmentGetColor(d), r, g, b);
    tSetFontSize(25);
    tSetColorAndShadow(r, g, b, 1.0f);
    char buf[64];
    // Protocol gets a dash in place of a number, but keeps the full efficiency tooltip.
    if (d == DEPARTMENT_PROTOCOL) std::snprintf(buf, sizeof buf, "-");
    else std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(e.efficiency));
    centred(x, buf, tooltip);
    tNewLine();
    fontSizeSmall();
    tSetColorByIdAndShadow(COLID_WHITE, 1.0f);
    if (d == DEPARTMENT_PROTOCOL) {
        centred(x, "irrelevant", [d](CRichText& rt) {
            ministryName(rt, d);
            richTextAppend(rt, " has no effect on the Empire whatsoever.\n\nIt's a good position to keep incompetent "
                               "people you need around for political reasons. Also Loyalty and Charisma is used "
                               "normally, only Competence is irrelevant.\n\n");
            richTextAppendNote(rt, "It's the highest honor to serve the Empire as a Minister, no matter how silly, "
                                   "useless or obsolete the Ministry might be. It still grants you the prime seats in "
                                   "banquets and holotheaters.");
        });
    } else {
        // One stored number gives both halves, which therefore add up to 100: a chance of 65 is
        // printed as "65% / 35%".
        const int32_t chance = game.departments[d].eventChance;
        std::snprintf(buf, sizeof buf, "%d%% / %d%%", chance, 100 - chance);
        centred(x, buf, [d, chance](CRichText& rt) {
            richTextAppend(rt, "Chance of a good/bad audience event related to ");
            ministryName(rt, d);
            richTextAppend(rt, ".\n\n");
            // Automatic number colours are switched off since the two percentages below get their
            // own green and red.
            richTextNumberColorOff(rt);
            richTextAppend(rt, " Chance for a good audience event: ");
            richTextSetColorId(rt, COLID_GREEN);
            richTextPrintf(rt, "%d%%", chance);
            richTextColorReset(rt);
            richTextAppend(rt, "\n Chance for a bad audience event: ");
            richTextSetColorId(rt, COLID_RED);
            richTextPrintf(rt, "%d%%", 100 - chance);
            richTextColorReset(rt);
        });
    }
    tNewLine();
    contributionBlock(d, x);
    // The line is advanced even when contributionBlock drew nothing, so the space below does not
    // depend on the ministry.
    tNewLine();
    if (game.rebellionActive && d != DEPARTMENT_PROTOCOL) {
        const int32_t rebels = rebellionMinistryModifier(d, e.traitor);
        std::snprintf(buf, sizeof buf, "%+d", rebels);
        const int32_t y = tGetY();
        // The 16 extra pixels make room for the icon, so number and icon are centred together: a
        // text 24 wide gives w = 40 and a start at x - 20.
        const int32_t w = tGetStringLen(buf) + 16;
        tSetCursor(x - w / 2, y);
        tPrint(buf);
        iDrawIcon(ICON_REBELS);
        const bool traitor = e.traitor;
        // Uses an explicit rectangle of the same width w, so that the tooltip covers the icon as
        // well as the number.
        courtTooltipLazy(x - w / 2, y, w, tGetLineHeight(), [d, traitor](CRichText& rt) {
            ministryName(rt, d);
            richTextAppend(rt, traitor ? " is lead by a traitor minister!" : " is lead by a loyalist minister.");
            richTextAppend(rt, "\n\n");
            richTextAppendNote(rt, "Control of ministries can hinder or help suppressing rebels. Especially Internal "
                                   "Affairs and War ministry are critical.");
        });
    }
    tSetColorById(COLID_WHITE);
}

// [SECTION] The minister window

/** The minister window. */
void ministerWindow(bool justClicked)
{
    CPoliticsScreensState& s = politicsScreens;
    // A fresh click starts on the main page; otherwise the window would open on the page left open
    // for another minister.
    if (justClicked) s.ministerWindowPage = MINISTERPAGE_MAIN;
    const int32_t person = s.ministrySelectedMinister;
    // The id is checked before it is used as an index. Someone who lost his ministry since the
    // last frame is deselected here, before anything is drawn.
    if (!courtPersonValid(person) || personnel[static_cast<size_t>(person)].ministry == 0) {
        s.ministrySelectedMinister = 0;
        return;
    }
    const CPersonnel& p = personnel[static_cast<size_t>(person)];
    const int32_t d = p.ministry;
    char title[96];
    std::snprintf(title, sizeof title, "Minister of %s", departmentGetName(d));
    // On an audience day the window still opens and can be closed, but it shows a fixed text and
    // neither actions nor a back button.
    const bool audienceDay = game.audienceDayFlag != 0;
    const std::string text = audienceDay ? "Audience in progress. No Ministry actions allowed this turn (you are too "
                                           "busy dealing with the audience)."
                                         : ministerGreeting(p, s.ministerWindowPage);
    // The close result is acted on at the end of the function, so the rest of the window is still
    // drawn in that frame.
    const bool closed = officialSalaryBox(person, 3, title, text.c_str());
    if (!audienceDay) {
        // The list and the tooltip are static to keep their storage between frames; the list is
        // requested anew for the current page each time.
        static std::vector<CCourtAction> actions;
        static CRichText tip;
        ministerActions(person, s.ministerWindowPage, actions);
        for (const CCourtAction& a : actions) {
            const std::string label = ministerActionText(a, d, tip);
            // These two actions only switch the page of this window; everything else goes to
            // ministerActionDo.
            const bool folder = a.action == MINISTERACTION_PAGE_EXPANSION || a.action == MINISTERACTION_PAGE_TRANSFER;
            if (!politicsActionButton(label.c_str(), a, tip, folder)) continue;
            if (a.action == MINISTERACTION_PAGE_EXPANSION) s.ministerWindowPage = MINISTERPAGE_EXPANSION;
            else if (a.action == MINISTERACTION_PAGE_TRANSFER) s.ministerWindowPage = MINISTERPAGE_TRANSFER;
            else ministerActionDo(person, a.action, a.target);
            break;  // the list is stale after a click
        }
        // The page is tested first, so the back button is not drawn on the main page.
        if (s.ministerWindowPage != MINISTERPAGE_MAIN && politicsBackButton()) s.ministerWindowPage = MINISTERPAGE_MAIN;
    }
    // A fired or purged minister heads no ministry: the window closes.
    if (closed || personnel[static_cast<size_t>(person)].ministry == 0) {
        // The page is reset together with the selection. A transferred minister still has a
        // nonzero ministry, so his window stays open.
        s.ministrySelectedMinister = 0;
        s.ministerWindowPage = MINISTERPAGE_MAIN;
    }
}
