// nobles_screen.cpp: the Noble Houses window (in-game screen 12): the list of house
// cards, the screen of one house with its crest, standing, fiefs, squadrons, income,
// wealth, agendas and member row, the rename dialog and the tester buttons; its second
// tab is the Great Council (council_screen.cpp). See politics_screens.h.
#include "court/model/court_services.h"
#include "court/model/house.h"
#include "court/model/house_actions.h"
#include "court/model/house_texts.h"
#include "court/ui/court_screens.h"
#include "court/ui/court_ui_util.h"
#include "court/ui/official_cards.h"
#include "court/ui/politics_screens.h"
#include "engine/core/color_ids.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/text.h"
#include "game/model/records.h"
#include "game/model/rules.h"
#include "game/ui/ingame.h"
#include "game/ui/ingame_util.h"
#include "gui/common.h"
#include "gui/gui.h"
#include "gui/icon.h"
#include "gui/model/format.h"
#include "gui/model/icon_table.h"
#include "gui/model/richtext_block.h"
#include "gui/model/util.h"
#include "gui/window.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

// Draws the Noble Houses window: a tab with a grid of house cards or the screen of one house, and
// a tab handed to councilTab. inGameSubSubTab decides between grid and house: a valid house id
// opens nobleHouseScreen, and 0 leads back to the cards. politicsScreens holds the selected member
// and the rename state between frames; both are cleared when the grid is shown or the tab changes,
// and the house screen drops a member who does not belong to it. The line helpers print at the
// text cursor and attach tooltips that are built by callbacks reading the house's record.
constexpr const char* ORNAMENTAL_BAR = "data/images/noblehouse/tradition/ornamentalbar.png";
constexpr int32_t ORNAMENTAL_BAR_W = 600;
constexpr int32_t ORNAMENTAL_BAR_H = 24;
/** Mini help pages of the two tabs. */
constexpr int32_t MINIHELP_HOUSES = 1210;
constexpr int32_t MINIHELP_COUNCIL = 1220;
/** Agendas in the order of the agendas panel (the feud before the rivalry). */
constexpr int32_t AGENDA_ORDER[] = {28, 29, 31, 30, 32, 33, 34, 35, 38};
/** Developer: the titles issued and the agendas given. */
constexpr int32_t DEV_TITLES_ISSUED = 30;

/** "The Royal House %s" or "House %s". */
std::string houseTitle(int32_t house)
{
    char buf[96];
    // Both formats take exactly one string, the house name, so the choice of format needs no
    // second call. A name too long for the buffer is cut off, not overrun.
    std::snprintf(buf, sizeof buf, house == HOUSE_ROYAL ? "The Royal House %s" : "House %s", houseGetName(house));
    return buf;
}

/** Prints "<label>: " and then value in a colour, with a lazily built tooltip over both. */
template <class Build> void labelled(const char* label, const char* value, int32_t colour, Build build)
{
    // The start is saved before the label is printed so that the tooltip spans label and value.
    // The colour afterwards is white, whatever it was before the call.
    const int32_t x0 = tGetX(), y0 = tGetY();
    tPrintf("%s: ", label);
    tSetColorById(colour);
    tPrint(value);
    tSetColorById(COLID_WHITE);
    courtTooltipSince(x0, y0, build);
}

/** The "Political: " line: favors, vote bonuses (and secrets on the card). */
void politicalLine(int32_t house, bool withSecrets)
{
    const CHouse& h = houses[house];
    // Text, numbers and icons are collected first and drawn in one go at the end; the cursor
    // therefore still marks the start of the line when the mouse is tested below.
    CRichTextBlock block;
    richTextBlockTooltipBegin(block);
    richTextBlockAppendText(block, "Political: ");
    richTextBlockAppendInt(block, h.attributes[HOUSEATTR_FAVORS]);
    richTextBlockAppendIcon(block, ICON_FAVORS);
    // The house screen passes false because its "Extra: " line already shows the secrets; the card
    // has no such line.
    if (withSecrets) {
        richTextBlockAppendText(block, " ");
        richTextBlockAppendInt(block, h.attributes[HOUSEATTR_SECRETS]);
        richTextBlockAppendIcon(block, ICON_SECRETS);
    }
    richTextBlockAppendText(block, " ");
    richTextBlockAppendPercentSigned(block, h.billVoteBonus);
    richTextBlockAppendIcon(block, ICON_VOTE_CHANCE_REGULAR);
    richTextBlockAppendText(block, " ");
    richTextBlockAppendPercentSigned(block, h.amendmentVoteBonus);
    richTextBlockAppendIcon(block, ICON_VOTE_CHANCE_AMENDMENT);
    CRichText tip;
    // The tooltip text is built only while the mouse is over the line, taken as 400 pixels wide
    // whatever the real length. Otherwise the text stays empty, and it is still handed over to
    // close the section opened by Begin.
    if (courtMouseIn(tGetX(), tGetY(), 400, tGetLineHeight())) houseFavorsTooltip(house, tip);
    richTextBlockTooltipEnd(block, tip);
    richTextBlockDraw(block);
}

/** Relations and opinion lines of a house. */
void relationsAndOpinion(int32_t house, bool sameLine)
{
    // Not const, because the same pair is reused as the start point of the opinion text after the
    // relations have been printed.
    int32_t x0 = tGetX(), y0 = tGetY();
    tPrint("Relations: ");
    housePrintRelations(house);
    courtTooltipSince(x0, y0, [house](CRichText& rt) { houseRelationsTooltip(house, rt); });
    // The card has room for both on one line; the house screen puts them on two and counts on that
    // when it places the political line two lines down.
    if (sameLine) tPrint("   ");
    else tNewLine();
    x0 = tGetX();
    y0 = tGetY();
    tPrintf("Opinion: %s", formatThousands(houseGetOpinion(house)).c_str());
    courtTooltipSince(x0, y0, [house](CRichText& rt) { houseOpinionTooltip(house, rt); });
}

/** The "Extra: " line of grudges and secrets with its tooltip. */
void extraLine(int32_t house)
{
    const CHouse& h = houses[house];
    // Both numbers are copied so that the tooltip can capture them by value and show what the line
    // shows.
    const int32_t grudges = h.attributes[HOUSEATTR_GRUDGES], secrets = h.attributes[HOUSEATTR_SECRETS];
    const int32_t x0 = tGetX(), y0 = tGetY();
    tPrint("Extra: ");
    // Only a count above zero is red. White is restored before the icon and the secrets.
    if (grudges > 0) tSetColorById(COLID_RED);
    tPrintf("%d", grudges);
    tSetColorById(COLID_WHITE);
    iDrawIcon(ICON_GRUDGES);
    tPrintf(" %d", secrets);
    iDrawIcon(ICON_SECRETS);
    courtTooltipSince(x0, y0, [grudges, secrets](CRichText& rt) {
        richTextAppend(rt, "Grudges: ");
        // With this mode a larger number counts as bad, the opposite of GOODPLUS. It is reset
        // before the text goes on.
        richTextSetSignMode(rt, RICHTEXT_SIGN_GOODMINUS);
        richTextAppendInt(rt, grudges);
        richTextSetSignMode(rt, RICHTEXT_SIGN_NONE);
        richTextAppendIcon(rt, ICON_GRUDGES);
        if (grudges > 0) {
            // Each grudge lowers the best reachable relation level by one, down to 2: one grudge
            // gives 6, three give 4, five or more give 2. The value is worked out here for
            // display, so it has to follow the rule if that changes.
            const int32_t cap = std::max(2, 7 - grudges);
            richTextAppend(rt, " (relations capped at: ");
            richTextAppendColored(rt, houseRelationLevelColor(cap), houseRelationLevelName(cap));
            richTextAppend(rt, ")");
        }
        richTextAppend(rt, "\nSecrets: ");
        richTextSetColorId(rt, COLID_GREY);
        richTextPrintf(rt, "%d", secrets);
        richTextColorReset(rt);
        richTextAppendIcon(rt, ICON_SECRETS);
        richTextNewLine(rt);
        richTextAppendNote(rt, "Grudges are things a house can not forget, unless dealt with by extraordinary means. "
                               "Secrets is the imperial spymaster knowledge of the given house.");
    });
}

/** The rank's title in the fiefs tooltip. */
const char* rankTitle(int32_t rank)
{
    const char* t = houseRankTitle(rank);
    return t[0] != '\0' ? t : "???";
}

// Lists the guaranteed and the extra fiefs and then the target total, each fetched separately and
// not added up here.
void fiefsTooltip(CRichText& rt, int32_t house)
{
    const CHouse& h = houses[house];
    richTextAppend(rt, "Fiefs\n\nShare of fiefs guaranteed by the Great Imperial Charter ");
    richTextAppendPercent(rt, houseFiefSharePercent(house));
    richTextPrintf(rt, " (%s)\n\nGuaranteed fiefs ", rankTitle(h.rank));
    richTextAppendInt(rt, h.attributes[HOUSEATTR_FIEF_QUOTA]);
    richTextAppend(rt, "\nExtra fiefs ");
    richTextAppendInt(rt, houseGetExtraFiefs(house));
    richTextAppend(rt, "\nTotal fiefs ");
    richTextAppendInt(rt, houseGetFiefTarget(house));
    // The number of planets really held is mentioned only when it differs from the target; when
    // both agree the extra line would say nothing new.
    if (h.fiefsHeld != houseGetFiefTarget(house)) {
        richTextAppend(rt, "\n\nPhysical planetary fiefs under house control ");
        richTextAppendInt(rt, h.fiefsHeld);
    }
    richTextAppend(rt, "\n\n");
    richTextAppendNote(rt,
                       "The Great Imperial Charter specifies the rightfully guaranteed quota of fiefs based on rank "
                       "of the noble house. Extra fiefs can be granted by the Emperor. The exact planetary fiefs are "
                       "assigned by the Fiefs Registration Bureau.");
}

// Breaks the squadron limit down into its sources. The lines explain the total but do not produce
// it: that is read from the house's stored attribute at the end.
void squadronsTooltip(CRichText& rt, int32_t house)
{
    const CHouse& h = houses[house];
    richTextAppend(rt, "Maximum commanded squadrons\n\nSources:\n Base ");
    richTextAppendInt(rt, game.baseCommandedSquadrons);
    richTextAppend(rt, "\n From Authority ");
    richTextAppendIntSigned(rt, h.attributes[HOUSEATTR_AUTHORITY]);
    richTextAppend(rt, "\n From Cities in the house Fiefs ");
    // The product is cut to a whole number: 3 cities give 4.5, shown as +4. The factor is written
    // out here, so a change to the rule for cities must be made here too.
    richTextAppendIntSigned(rt, truncateToInt32(h.fiefCities * 1.5));
    // The reform's line appears only once the reform is in force, while the fleet budget line
    // below is shown even at zero.
    if (isReform(REFORM_OFFICER_CORPS)) {
        richTextAppend(rt, "\n Bonus from Officer Corps Reform ");
        richTextAppendPercentSigned(rt, REFORM_OFFICER_SQUADRONS);
    }
    richTextAppend(rt, "\n Bonus from Fleet Budget ");
    richTextAppendPercentSigned(rt, game.fleetBudgetSquadrons);
    richTextAppend(rt, "\n\n Total ");
    richTextAppendInt(rt, h.attributes[HOUSEATTR_SQUADRONS]);
    richTextAppendIcon(rt, ICON_SPACE_FORCES);
    richTextAppend(rt, "\n\n");
    richTextAppendNote(rt, "Nobles excel at commanding military. They provide the much needed command and control of "
                           "squadrons for their fleets. Each house fleet, while nominally owned by the house, is in "
                           "practice under operational control of the Imperial High Command.");
}

// Shows last turn's income as three stored values: the total and its two sources. The total is not
// summed here.
void incomeTooltip(CRichText& rt, int32_t house)
{
    const CHouse& h = houses[house];
    // Gives the three lines one wording and one icon. It holds rt by reference, which is fine
    // because it is used only inside this function; the flag asks for a printed sign, used for the
    // total alone.
    const auto line = [&rt](const char* part, int32_t value, bool sign) {
        richTextAppend(rt, "Previous turn income ");
        richTextAppend(rt, part);
        if (sign) richTextAppendIntSigned(rt, value);
        else richTextAppendInt(rt, value);
        richTextAppendIcon(rt, ICON_NOBLE_MONEY);
        richTextNewLine(rt);
    };
    richTextAppend(rt, "Income of the noble house\n\n");
    line("(total) ", h.income, true);
    line("(from rank) ", h.rankIncome, false);
    line("(from F.E.D. shares) ", h.fedDividend, false);
    richTextNewLine(rt);
    richTextAppendNote(rt, "Noble houses generally draw income from two sources. From their ventures tied directly to "
                           "their noble rank and from imperial fiefs which have income distributed by the Feudal "
                           "Economic Directorate based on shares each house holds.");
}

// Covers the three numbers of the "Wealth: " line in the same order: treasury, shares and estate
// level, and adds the percentage the shares amount to.
void wealthTooltip(CRichText& rt, int32_t house)
{
    const CHouse& h = houses[house];
    richTextAppend(rt, "Wealth of the Noble House\n\nNoble house treasury: ");
    richTextAppendInt(rt, h.wealth);
    richTextAppendIcon(rt, ICON_NOBLE_MONEY);
    richTextAppend(rt, "\nShares in Feudal Economic Directorate ");
    richTextAppendInt(rt, h.attributes[HOUSEATTR_FED_SHARES]);
    richTextAppendIcon(rt, ICON_FED_SHARES);
    richTextAppend(rt, "  (");
    richTextAppendPercentFloat(rt, houseFedSharePercent(house));
    richTextAppend(rt, ")\nHouse estate level: ");
    richTextAppendInt(rt, h.estateLevel);
    richTextAppendIcon(rt, ICON_ESTATE);
    richTextAppend(rt, "\n\n");
    richTextAppendNote(rt, "The major source of income for Noble Houses the income from shares in the Feudal Economic "
                           "Directorate. Portion of all income from all fiefs and colonies is divided and distributed "
                           "between houses according to very precise regulations of the Great Imperial Charter.");
}

/** The four value lines, labels right-aligned to end at x. */
void valueLines(int32_t house, int32_t x, int32_t y)
{
    const CHouse& h = houses[house];
    const char* labels[4] = {"Fiefs: ", "Squadrons: ", "Income: ", "Wealth: "};
    int32_t widest = 0;
    for (const char* l : labels) widest = std::max(widest, tGetStringLen(l));
    // The same step as the lines right of the crest in nobleHouseScreen, and both blocks start at
    // the same height, so the rows line up. A change to one needs the other.
    const int32_t step = tGetLineHeight() + 2;
    for (int32_t k = 0; k < 4; ++k) {
        const int32_t ly = y + k * step;
        // The label's width is taken off x so that every value begins at x: a label 50 wide with x
        // = 300 starts at 250.
        tSetPosition(x - tGetStringLen(labels[k]), ly);
        // The label's start is kept for the tooltip, which therefore covers the label, the value
        // and its icons.
        const int32_t x0 = tGetX();
        tPrint(labels[k]);
        switch (k) {
        case 0:
            tSetColorById(COLID_LIGHTGREY);
            // This is the number of fiefs the house is entitled to, not the number it holds; the
            // tooltip names the latter when they differ.
            tPrintf("%d", houseGetFiefTarget(house));
            courtTooltipSince(x0, ly, [house](CRichText& rt) { fiefsTooltip(rt, house); });
            break;
        case 1:
            tPrint(formatThousands(h.attributes[HOUSEATTR_SQUADRONS]).c_str());
            courtTooltipSince(x0, ly, [house](CRichText& rt) { squadronsTooltip(rt, house); });
            break;
        case 2:
            tSetColorById(COLID_LIGHTGREY);
            tPrintf("+%s", formatThousands(h.income).c_str());
            iDrawIcon(ICON_NOBLE_MONEY);
            courtTooltipSince(x0, ly, [house](CRichText& rt) { incomeTooltip(rt, house); });
            break;
        default:
            // The last line carries three values: treasury, shares and estate level, each followed
            // by its own icon.
            tPrint(formatThousands(h.wealth).c_str());
            iDrawIcon(ICON_NOBLE_MONEY);
            tPrintf("  %s", formatThousands(h.attributes[HOUSEATTR_FED_SHARES]).c_str());
            iDrawIcon(ICON_FED_SHARES);
            tPrintf("  %s", formatThousands(h.estateLevel).c_str());
            iDrawIcon(ICON_ESTATE);
            courtTooltipSince(x0, ly, [house](CRichText& rt) { wealthTooltip(rt, house); });
            break;
        }
        // Undoes the light grey of the fiefs and income lines, so the next label is white again.
        tSetColorById(COLID_WHITE);
    }
}

/** The member row and the selected member's card. */
void memberRow(int32_t house, int32_t mid, int32_t y)
{
    struct CPlaced {
        int32_t person, x, y;
    };
    // Positions are worked out once and stored, because both drawing passes below need the same
    // ones.
    CPlaced placed[32];
    int32_t count = 0, left = 0, right = 0;
    // Index 0 is skipped, as 0 stands for no person in the selection. The count test ends the
    // search at 32 entries, so the array cannot overflow; members found later in the list are not
    // shown.
    for (size_t i = 1; i < personnel.size() && count < 32; ++i) {
        const CPersonnel& p = personnel[i];
        // Only living members of this house get a place. Skipped people do not use up a slot, so
        // the row has no gaps.
        if (!p.alive || !p.houseMember || p.house != house) continue;
        CPlaced c{static_cast<int32_t>(i), 0, y};
        if (p.memberRole == MEMBERROLE_HEAD) {
            // Head and spouse have fixed places either side of the middle, 128 pixels apart, and
            // the head's place stays empty if there is none.
            c.x = mid - 124;
        } else if (p.memberRole == MEMBERROLE_SPOUSE) {
            c.x = mid + 4;
        } else {
            c.y = y + 8;
            // The others alternate outwards, beginning on the left: the first is at mid - 288, the
            // second at mid + 160, the third at mid - 416, the fourth at mid + 288. They stand 8
            // pixels lower than the couple.
            if (left <= right) c.x = mid - 160 - 128 * ++left;
            else c.x = mid + 32 + 128 * ++right;
        }
        placed[count++] = c;
    }
    officialPickerInit(politicsScreens.houseSelectedMember, 4);
    // All cards finish the first pass before the second begins, with the same order in both.
    for (int32_t pass = 1; pass <= 2; ++pass)
        for (int32_t k = 0; k < count; ++k) officialPickerCard(placed[k].person, pass, placed[k].x, placed[k].y, false);
    // Stores the choice, including one made in this frame. The click flag is not needed here,
    // hence the null pointer.
    politicsScreens.houseSelectedMember = officialPickerEnd(nullptr);
}

/** The tester buttons of the house screen. */
void houseDevPanel(int32_t house)
{
    // Nothing below is drawn or can change the game unless the tester panel is showing.
    if (!devMiniCheatPanel(false)) return;
    if (guiButtonId9Auto("Issue honorary titles"))
        for (int32_t& stock : game.honoraryTitleStock)
            stock = truncateToInt32(stock + static_cast<double>(DEV_TITLES_ISSUED));
    // Runs the bureau's turn thirty times within one frame, without the rest of a game turn.
    if (guiButtonId9Auto("Heraldic Bureau end turn x30"))
        for (int32_t k = 0; k < 30; ++k) heraldicBureauTurn();
    if (guiButtonId9Auto("Add wealth (all houses)"))
        for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) houseAddWealth(h, 100000);
    if (guiButtonId9Auto("Add secrets (all houses)"))
        for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h)
            houses[h].attributes[HOUSEATTR_SECRETS] = addSat(houses[h].attributes[HOUSEATTR_SECRETS], 5);
    if (guiButtonId9Auto("Add grudges (all houses)"))
        for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h)
            houses[h].attributes[HOUSEATTR_GRUDGES] = addSat(houses[h].attributes[HOUSEATTR_GRUDGES], 2);
    // The button is drawn first and the id checked after a click, before it is used as an index.
    // The value is 1 because housePoliticalAgendaEntry lists an agenda only when its attribute is
    // exactly 1.
    if (guiButtonId9Auto("Add pol.agendas (this houses)") && houseIdValid(house)) {
        houses[house].attributes[AGENDA_FEUD] = 1;
        houses[house].attributes[AGENDA_ALLY] = 1;
    }
}

}  // namespace

// [SECTION] The window

/** The Noble Houses window. */
void noblesTabScreen()
{
    iWindowOpen(0, 3, IWINDOW_SIZE_STANDARD, IWINDOW_SIZE_STANDARD);
    iWindowTitle(textTranslate("Noble Houses"));
    // A sub-tab of 0 means none has been chosen yet, so the houses tab is set before the tabs are
    // drawn.
    if (inGameSubTab == 0) inGameSubTab = INGAME_SUBTAB_NOBLES_HOUSE;
    CInterface::beginTabs();
    CInterface::tab(INGAME_SUBTAB_NOBLES_HOUSE, MINIHELP_HOUSES, "Noble Houses");
    CInterface::tab(INGAME_SUBTAB_NOBLES_COUNCIL, MINIHELP_COUNCIL, "The Great Council");
    CInterface::endTabs();
    // Changing the tab drops the opened house too, so coming back to the first tab shows the grid
    // and not the house seen before.
    if (CInterface::tabChanged()) {
        inGameSubSubTab = 0;
        politicsScreens.houseSelectedMember = 0;
        politicsScreens.houseRenaming = false;
    }
    if (inGameSubTab == INGAME_SUBTAB_NOBLES_HOUSE) {
        if (houseIdValid(inGameSubSubTab)) {
            nobleHouseScreen(inGameSubSubTab);
        } else {
            // Cleared in each frame that shows the grid, so a house opened from it starts without
            // a selected member or an open rename dialog.
            politicsScreens.houseSelectedMember = 0;
            politicsScreens.houseRenaming = false;
            // A copy, so the grid's measures stay fixed while the loop opens small windows inside
            // the content area.
            const IWindowRect c = iWindowContent;
            // Four rows and the three gaps of 8 fill the height: 4 * (h / 4 - 6) + 24 = h. In the
            // same way two cards of width w and one gap of 8 fill the width.
            const int32_t h = c.h / 4 - 6, w = c.w / 2 - 4;
            for (int32_t house = HOUSE_ROYAL; house <= HOUSE_LAST; ++house) {
                if (!houseIsActive(house)) continue;
                // The place follows from the id: 1 is in row 0, 2 and 3 share row 1, 6 and 7 share
                // row 3, with odd ids from 3 on the right. An inactive house therefore leaves its
                // place empty instead of moving the others up.
                const int32_t row = house / 2, second = house >= 2 && house % 2 == 1;
                const int32_t x = c.x + (second ? w + 8 : 0), y = c.y + row * (h + 8);
                iWindowSmall(0, x, y, house == HOUSE_ROYAL ? c.w : w, h);
                // The card takes its place from iWindowCurrent, so it has to be drawn straight
                // after its small window is opened.
                royalHousePanel(house);
                tEndMeasure();
            }
        }
    } else {
        councilTab();
    }
    iWindowEnd();
}

/** One house card of the list. */
void royalHousePanel(int32_t house)
{
    const IWindowRect c = iWindowCurrent;
    const bool royal = house == HOUSE_ROYAL;
    // 22 - 18 is 4, the same top offset as the tooltip area on the next line; both are 96 pixels
    // square and must be moved together.
    houseDrawCrestPlain(house, c.x, c.y + 22 - 18, 96);
    courtTooltipLazy(c.x, c.y + 4, 96, 96, [house](CRichText& rt) { houseSummaryTooltip(house, rt); });
    const int32_t tx = c.x + 104;
    tSetPosition(tx, c.y + 4);
    fontSizeText();
    tSetColorById(COLID_WHITE);
    tPrint(houseTitle(house).c_str());
    tSetPosition(tx, tGetY() + tGetLineHeight() + 2);
    fontSizeSmall();
    // The house id is added to the base so that each card's button has an id of its own.
    if (guiButton(NOBLESID_OPEN_HOUSE + house, tx, tGetY(), GUI_AUTO, 20, royal ? " Manage " : " Interact ")) {
        ingameOpenScreen(INGAME_SCREEN_NOBLES, INGAME_SUBTAB_NOBLES_HOUSE, house);
        // Keeps the click that opened the house from being taken by another control later in the
        // same frame.
        guiBlockInputThisFrame();
    }
    // Moves past the button, which is 20 high, and leaves a gap of 6.
    tSetPosition(tx, tGetY() + 26);
    char value[32];
    std::snprintf(value, sizeof value, "%d", houses[house].attributes[HOUSEATTR_AUTHORITY]);
    labelled("Authority", value, COLID_AUTHORITY, [house](CRichText& rt) { houseAuthorityTooltip(house, rt); });
    tPrint("   ");
    // The buffer can be reused since the first value is already printed and its tooltip captures
    // the house id, not the text.
    std::snprintf(value, sizeof value, "%d", houses[house].attributes[HOUSEATTR_MONARCHISM]);
    labelled("Monarchism", value, COLID_MONARCHISM, [house](CRichText& rt) { houseMonarchismTooltip(house, rt); });
    // The royal card ends here: relations, opinion and the political line are shown for the other
    // houses only.
    if (royal) return;
    tSetPosition(tx, tGetY() + tGetLineHeight());
    relationsAndOpinion(house, true);
    tSetPosition(tx, tGetY() + tGetLineHeight());
    politicalLine(house, true);
}

/** Prints the relations level name in its colour with a shadow; the text after it goes on
 *  in the style the line had. */
void housePrintRelations(int32_t house)
{
    const CTextStyleScope keepStyle;
    tSetColorByIdAndShadow(houseGetRelationsColor(house), 1.0f);
    tSetEffect(TEXT_EFFECT_SHADOW);
    tPrint(houseGetRelationsName(house));
}

/** The screen of one house. */
void nobleHouseScreen(int32_t house)
{
    CPoliticsScreensState& s = politicsScreens;
    const int32_t member = s.houseSelectedMember;
    // A selection can outlive a change of house or the person's membership. The id is checked
    // before it is used as an index, and a member of another house is dropped so that his card is
    // not shown on this screen.
    if (member != 0 && (!courtPersonValid(member) || personnel[static_cast<size_t>(member)].house != house))
        s.houseSelectedMember = 0;
    const IWindowRect c = iWindowContent;
    // While renaming, the dialog replaces the whole screen. The new name is applied when the
    // dialog reports true, and the early return closes the measuring first.
    if (s.houseRenaming) {
        if (guiRenameDialog("Rename Noble House", s.houseRenameText)) {
            houseRename(house, s.houseRenameText);
            s.houseRenaming = false;
        }
        tEndMeasure();
        return;
    }
    if (guiBackButtonAt(c.right, c.y)) {
        // 0 is not a valid house id, so noblesTabScreen shows the grid from the next frame on.
        inGameSubSubTab = 0;
        s.houseSelectedMember = 0;
        return;
    }
    const int32_t mid = c.x + c.w / 2;
    // The title and the rename button beside it.
    fontSizeLarge();
    tSetColorById(COLID_WHITE);
    const std::string title = houseTitle(house);
    // Measured after the large font is set. The width both centres the title and places the rename
    // button 10 pixels to its right, so the button follows names of different length.
    const int32_t titleW = tGetStringLen(title.c_str());
    tSetPosition(mid - titleW / 2, c.y + 2);
    tPrint(title.c_str());
    tSetPosition(mid + titleW / 2 + 10, c.y + 8);
    if (guiRenameButton()) {
        s.houseRenaming = true;
        // The dialog edits a copy that starts as the current name. It appears in the next frame,
        // because the test for it lies above this point.
        s.houseRenameText = houseGetName(house);
    }
    // The ornament in the house's colour at half brightness, and the crest below it.
    int32_t rgb[3] = {};
    houseGetColour(house, 0, rgb);
    // Half of each channel plus 64 keeps the tint in a middle range: 0 becomes 64 and 255 becomes
    // 191, so the bar of a black house can still be seen.
    gSetColor(rgb[0] / 2 + 64, rgb[1] / 2 + 64, rgb[2] / 2 + 64);
    gBlitFileScaled(ORNAMENTAL_BAR, mid - ORNAMENTAL_BAR_W / 2, c.y + 38, ORNAMENTAL_BAR_W, ORNAMENTAL_BAR_H);
    // Back to white, or the crest would be drawn in the ornament's tint.
    gSetColor(255, 255, 255);
    const int32_t crestY = c.y + 66;
    houseDrawCrestPlain(house, mid - 48, crestY, 96);
    // Beside the crest: relations and opinion, the political capital and the grudges.
    fontSizeSmall();
    const int32_t line = tGetLineHeight() + 2;
    tSetPosition(mid + 64, crestY + 6);
    relationsAndOpinion(house, false);
    if (house != HOUSE_ROYAL) {
        // Relations and opinion take the first two lines, so the political line is the third and
        // the extra line the fourth. The royal house leaves both out.
        tSetPosition(mid + 64, crestY + 6 + 2 * line);
        politicalLine(house, false);
        tSetPosition(mid + 64, crestY + 6 + 3 * line);
        extraLine(house);
    }
    // Left of the crest: fiefs, squadrons, income and wealth.
    valueLines(house, mid - 260, crestY + 6);
    housePoliticalAgendasPanel(house);
    memberRow(house, mid, c.y + 220);
    houseDevPanel(house);
    // The selection is read again from the shared state, not from the copy made at the top, so a
    // member clicked in memberRow gets his card in this frame and it lies over the row.
    if (s.houseSelectedMember != 0) houseMemberCard();
}

/** The political agendas block. */
void housePoliticalAgendasPanel(int32_t house)
{
    const IWindowRect& c = iWindowContent;
    const int32_t mid = c.x + c.w / 2;
    fontSizeText();
    tSetColorById(COLID_WHITE);
    tSetPosition(mid, c.y + 420);
    const int32_t y0 = tGetY();
    const char* head = "Political Agendas:";
    // The heading's start is worked out from its width, and the tooltip is given the same point.
    // Font and text have to stay the same between the two calculations.
    tSetCursor(mid - tGetStringLen(head) / 2, y0);
    tPrint(head);
    courtTooltipSince(mid - tGetStringLen(head) / 2, y0, [](CRichText& rt) {
        richTextAppend(rt, "Noble houses have their own political agendas.\n\nThose agendas heavily influence how the "
                           "house behaves. Political agendas frequently take precedence over relations and opinions or "
                           "at least make those regarded as less important.");
    });
    tNewLine();
    fontSizeSmall();
    // An entry that does not apply returns without moving the cursor, so the agendas shown follow
    // each other without blank lines, in the order of the table.
    for (int32_t agenda : AGENDA_ORDER) housePoliticalAgendaEntry(house, agenda);
}

/** One agenda line with its full tooltip. */
void housePoliticalAgendaEntry(int32_t house, int32_t agenda)
{
    // Just the value 1 counts as an active agenda; 0 and any other value are left out.
    if (houseGetAttribute(house, agenda) != 1) return;
    const IWindowRect& c = iWindowContent;
    const int32_t mid = c.x + c.w / 2;
    const char* name = houseAgendaGetName(agenda);
    // A name 120 wide starts at mid - 60. The y comes from the cursor, which the heading or the
    // entry before has already moved to a new line.
    const int32_t x0 = mid - tGetStringLen(name) / 2, y0 = tGetY();
    tSetCursor(x0, y0);
    tSetColorById(houseAgendaGetColor(agenda));
    tPrint(name);
    tSetColorById(COLID_WHITE);
    courtTooltipSince(x0, y0, [house, agenda](CRichText& rt) { houseAgendaLine(agenda, AGENDA_MODE_FULL, house, rt); });
    // Moves down only after something was printed, which is what lets the next entry use the
    // cursor as it finds it.
    tNewLine();
}
