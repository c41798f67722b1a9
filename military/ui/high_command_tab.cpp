// high_command_tab.cpp: the High Command tab of the military screen and the small
// widgets of the military screens (see high_command_tab.h).
#include "game/model/rules.h"
#include "military/ui/high_command_tab.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "court/ui/court_screens.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/image.h"
#include "engine/gfx/text.h"
#include "game/model/records.h"
#include "game/ui/ingame_util.h"
#include "gui/gui.h"
#include "gui/icon.h"
#include "gui/model/format.h"
#include "gui/model/icon_table.h"
#include "gui/model/util.h"
#include "gui/model/value_line.h"
#include "gui/tooltip.h"
#include "gui/window.h"
#include "military/model/fleets.h"
#include "military/model/high_command_actions.h"
#include "military/model/ship_texts.h"
#include "military/model/squadrons.h"
#include "military/ui/military_screens.h"
#include "military/ui/military_widgets.h"

// Page number from 1 to HIGHCOMMAND_PAGES. pageButtons writes it on a click, highCommandTabReset
// puts it back to the allocation page, and militaryHighCommandTab corrects an out-of-range value
// before it picks the page to draw.
int32_t highCommandPage = HIGHCOMMAND_PAGE_ALLOCATION;

namespace {

/** Layout of the tab: the page column, the page's left margin and the number column. */
constexpr int32_t PAGE_BUTTON_SIZE = 56;
// 56 + 16 = 72 pixels: militaryHighCommandTab places the buttons 8 pixels in from the left, which
// leaves the same 8 on the right.
constexpr int32_t PAGE_COLUMN_W = PAGE_BUTTON_SIZE + 16;
// Width kept free at the right of the tab for the picture. It enters both the panel width and
// g_area.right, so text and panel shrink together when it changes.
constexpr int32_t BIG_PICTURE_W = 270;
// Numbers of the force rows end this far from the left margin, so the squadron icons after them
// line up in one column.
constexpr int32_t FORCE_NUMBER_W = 70;
constexpr int32_t PURCHASE_W = 500;
// militaryPurchaseButton also uses this height to move the pen on, so buttons below follow a
// change by themselves.
constexpr int32_t PURCHASE_H = 24;
// pageOrders adds another 60 to this, so the widgets start 260 pixels from the left margin. A
// crest and name wider than that would run under them.
constexpr int32_t ORDERS_WIDGET_OFFSET = 200;
constexpr int32_t ROW_CREST = 16;
/** The crew grades as the crews page lists them (best first) with their badges. */
const struct {
    // Index into game.crewPercent, game.crewPool and game.crewCount, so it must be a CREWGRADE
    // value and not the position of the row in this table.
    int32_t grade;
    // Number in the badge's file name: 4 loads crew4.png. It is kept apart from the grade, so the
    // picture numbering need not follow the grade values.
    int32_t icon;
    const char* name;
} CREW_ROWS[CREWGRADE_COUNT] = {
    {CREWGRADE_ELITE, 4, "Elite"}, {CREWGRADE_VETERAN, 3, "Veteran"},     {CREWGRADE_REGULAR, 2, "Regular"},
    {CREWGRADE_GREEN, 1, "Green"}, {CREWGRADE_UNTRAINED, 0, "Untrained"},
};

// Scratch tooltip shared by the purchase buttons of the crews and weapons pages. It must be
// cleared before each filling, otherwise a button would also show the text of the one before it.
CRichText g_tip;

/** The content column of a page: from the page buttons to the big picture. */
struct CPageArea {
    int32_t x = 0, y = 0, right = 0;
};
// Set by militaryHighCommandTab before a page is drawn and read by pageLine, the section header,
// the force rows and the purchase button. Those widgets therefore rely on the tab having set it
// first; the border priority and M.O.P.D. widgets do not read it.
CPageArea g_area;

/** The owner's crest and name with its colour, for a tooltip line. */
void ownerIconName(CRichText& rt, int32_t owner) { richTextAppendOwnerCrestName(rt, owner); }

/** The M.O.P.D. shown: the stored value plus the game-wide modifier (64-bit safe). */
int32_t mopdShown(int32_t race)
{
    // The stored value is widened before the modifier is added, so the sum cannot wrap around. A
    // stored 2147483600 with a modifier of 100 is clamped to 2147483647. The modifier is added for
    // showing only and is not written back here.
    const int64_t v = static_cast<int64_t>(diplomacy[OWNER_EMPIRE][race].minOffensivePowerDiff) + game.mopdModifier;
    return clampToInt32(v);
}

/** A text with its one "%d" replaced by the number. */
std::string withCount(const char* text, int32_t value)
{
    // The text is searched, not used as a format string, so other percent signs come through as
    // they are. "Nuclear bombs (%d available)" with 12 gives "Nuclear bombs (12 available)". A
    // translation without "%d" is returned unchanged.
    std::string s = text;
    const size_t at = s.find("%d");
    if (at != std::string::npos) s.replace(at, 2, std::to_string(value));
    return s;
}

/** Starts a line of the page at its left margin. */
void pageLine() { tSetPosition(g_area.x, tGetY()); }

// [SECTION] Page 1: space forces allocation

/** "label: " then a grey value and the squadron icon, with a tooltip; then a new line. */
void squadronLine(const char* label, const std::string& value, const std::function<void(CRichText&)>& tip)
{
    // The mark is taken at the margin before the label and closed after the icon, so label, value
    // and icon share one tooltip. The new line comes after the closing, while the pen still stands
    // at the end of the row.
    pageLine();
    const CMilitaryTip mark = militaryTipBegin();
    tPrintf("%s: ", textTranslate(label));
    tSetColorById(COLID_GREY);
    tPrintString(value);
    tSetColorById(COLID_WHITE);
    iDrawIcon(ICON_SPACE_FORCES);
    militaryTipEnd(mark, tip);
    tNewLine();
}

/** One directive check box with its label and tooltip; returns the box's state. */
bool directiveBox(int32_t index, uint8_t value, const char* label, const char* tooltip, int32_t indent)
{
    // The index is added to the GUI id, so each box on the page needs its own. A non-zero byte
    // counts as ticked. The function stores nothing: it hands back the state and the caller
    // decides whether to write.
    tSetPosition(g_area.x + indent, tGetY());
    const CMilitaryTip mark = militaryTipBegin();
    const bool state = guiCheckbox(HIGHCOMMAND_ID_DIRECTIVE + index, value != 0);
    tPrint(" ");
    tPrint(textTranslate(label));
    militaryTipEnd(mark, [tooltip](CRichText& rt) { richTextAppend(rt, textTranslate(tooltip)); });
    guiNextLine();
    return state;
}

// Apart from the three directives at the bottom, the page only displays values. The directives are
// edited in place, in the same pass that draws them.
void pageAllocation()
{
    militarySectionHeader("Space forces allocation",
                          "Squadrons are allocated to various forces by the Imperial High Command taking into account "
                          "both military and political considerations.");
    // The count is split at the command capacity. With 120 squadrons and a capacity of 100 the
    // page shows "100 / 100" and 20 in storage; with 80 it shows "80 / 100" and 0 in storage.
    const int32_t available = militarySquadronCountActive();
    // A negative total is treated as no capacity, which puts all squadrons in storage instead of
    // showing a negative maximum.
    const int32_t capacity = std::max(0, game.commandCapacityTotal);
    squadronLine("Active squadrons", formatThousands(std::min(available, capacity)) + " / " + formatThousands(capacity),
                 [](CRichText& rt) {
                     richTextAppend(rt,
                                    textTranslate("Active squadrons ready to be distributed between forces / Maximum "
                                                  "number of active squadrons allowed by Command & Control "
                                                  "capacity."));
                 });
    squadronLine(
        "Inactive squadrons in storage", formatThousands(std::max(0, available - capacity)), [](CRichText& rt) {
            richTextAppend(
                rt, textTranslate("Inactive squadrons stored in reserve, those will be brought to duty as combat "
                                  "casualties arise."));
        });
    {
        pageLine();
        const CMilitaryTip mark = militaryTipBegin();
        tPrint(textTranslate("Shipyards output (last turn):"));
        tSetColorById(COLID_GREY);
        tPrintf(" +%s", formatThousands(highCommand.producedLastTurn).c_str());
        tSetColorById(COLID_WHITE);
        iDrawIcon(ICON_SPACE_FORCES);
        tPrint(textTranslate(" per turn"));
        militaryTipEnd(mark, [](CRichText& rt) {
            // Appends one label, number and icon. The last entry leaves out the line break, so the
            // tooltip does not end with an empty line.
            const auto line = [&rt](const char* label, int32_t value, bool last) {
                richTextAppend(rt, textTranslate(label));
                richTextAppendInt(rt, value);
                richTextAppendIcon(rt, ICON_SPACE_FORCES);
                if (!last) richTextNewLine(rt);
            };
            line(" Manufactured last turn ", highCommand.producedLastTurn, false);
            // Losses are kept as positive counts and negated for display: 3 decommissioned
            // squadrons appear as -3 beside the positive production figure. The combat losses
            // below are treated the same way.
            line(" Decommissioned (due to old age) last turn ", -highCommand.decommissionedLastTurn, false);
            line(" Lost in combat last turn ", -owners[OWNER_EMPIRE].squadronsLostLastTurn, true);
        });
        tNewLine();
    }
    tNewLine();
    const COwner& empire = owners[OWNER_EMPIRE];
    // Kind 0 with fleet 0 selects the Border Guard Command wording in the tooltip, and the final
    // -1 leaves out the line about deployed squadrons.
    militaryForceRow(
        "Border Guard", 0, 0, empire.borderGuardInUse,
        "Border Guard will use their squadrons to strengthen imperial borders. Those squadrons are used in "
        "a purely defensive role.",
        -1);
    // The reserve passes a real deployed count, so its tooltip gains the line about squadrons sent
    // to strengthen fleets. The line appears for a count of 0 as well, since only negative values
    // suppress it.
    militaryForceRow("Strategic Reserve Forces", 1, 0, empire.strategicReserveInUse,
                     "Fleet admirals can request additional squadrons from the strategic reserve pool if they lack "
                     "squadrons for an offensive.",
                     highCommand.reserveDeployed);
    // Both ends of the range are included. Fleets that fail the validity check leave no gap,
    // because a row moves the pen only when it is drawn.
    for (int32_t f = FLEET_FIRST; f <= FLEET_LAST; ++f) {
        if (!militaryFleetValid(f)) continue;
        char title[32];
        std::snprintf(title, sizeof title, "Fleet #%d", f);
        militaryForceRow(title, 2, f, militaryFleetGet(f).size,
                         "Fleets will split their squadrons to defense, offense and missions. Each fleet operates in a "
                         "certain sector of the galaxy.",
                         -1);
    }
    tNewLine();
    militarySectionHeader("Directives for the Imperial High Command",
                          "You can give the Imperial High Command specific directives for them to act on.");
    // A directive is written only when its box was clicked: viewing keeps the stored byte.
    const bool admirals =
        directiveBox(0, highCommand.admiralsRequestReinforcements, "Admirals can request reinforcements",
                     "Fleet Admirals can request additional forces from the strategic reserve for their "
                     "offensive operations.",
                     0);
    // Both sides are compared as yes or no, not as bytes. A stored 2 with a ticked box counts as
    // equal and stays 2; a click that clears the box writes 0, and one that ticks it writes 1.
    if (admirals != (highCommand.admiralsRequestReinforcements != 0))
        highCommand.admiralsRequestReinforcements = admirals ? 1 : 0;
    const bool guard =
        directiveBox(1, highCommand.borderGuardRequestReinforcements, "Border Guard can request reinforcements",
                     "Border Guard can request additional forces from the strategic reserve to defend "
                     "Imperial planets under invasion.",
                     0);
    // Taken before the next line may overwrite the byte, because the priority box below needs to
    // know the state from before the click.
    const bool guardWas = highCommand.borderGuardRequestReinforcements != 0;
    if (guard != guardWas) highCommand.borderGuardRequestReinforcements = guard ? 1 : 0;
    // The priority box needs the directive to be on both before and after this pass. Ticking the
    // directive therefore reveals the box at the next drawing, while clearing it hides the box at
    // once. The stored priority is not touched when the box is hidden, so it returns with its
    // former value.
    if (guardWas && guard) {
        const bool high = directiveBox(2, highCommand.borderGuardHighPriority, "  High priority for Border Guard",
                                       "Imperial High Command will be more likely to respond to reinforcement requests "
                                       "from the Border Guard.",
                                       0);
        if (high != (highCommand.borderGuardHighPriority != 0)) highCommand.borderGuardHighPriority = high ? 1 : 0;
    }
}

// [SECTION] Page 2: orders against alien races

void pageOrders()
{
    militarySectionHeader("Orders vs target alien race", "Specific orders vs specific alien races can be issued here.");
    // Starts at 2, the lowest index that the two widgets of the row accept. The second bound keeps
    // the index inside the owner tables even if ownerCount were larger than OWNER_SLOTS.
    for (int32_t o = 2; o < ownerCount && o < OWNER_SLOTS; ++o) {
        if (!owners[o].exists) continue;
        pageLine();
        // Remembered because the crest and the name move the pen. The widgets and the step to the
        // next row are both placed from this height.
        const int32_t y = tGetY();
        const CMilitaryTip mark = militaryTipBegin();
        iDrawOwnerCrestSized(o, ROW_CREST);
        tPrint(" ");
        // The name is white for a race with which the empire has border tension and grey for one
        // without, so the races where the orders matter now stand out.
        tSetColorById(diplomacy[OWNER_EMPIRE][o].borderTension != 0 ? COLID_WHITE : COLID_GREY);
        tPrintf("%s ", owners[o].name);
        tSetColorById(COLID_WHITE);
        // The row's tooltip is closed before the widgets are drawn, since each of them opens and
        // closes a tooltip of its own. The race index is captured by value, and the figures are
        // read from the diplomacy table when the text is built.
        militaryTipEnd(mark, [o](CRichText& rt) {
            ownerIconName(rt, o);
            richTextAppend(rt, "\n\n");
            richTextAppendOwnerCrest(rt, o);
            richTextPrintf(rt, "%s: %+d", textTranslate("Border Priority"), diplomacy[OWNER_EMPIRE][o].borderPriority);
            richTextNewLine(rt);
            richTextAppendOwnerCrest(rt, o);
            richTextPrintf(rt, "%s: %d%%", textTranslate("Minimum Offensive Power Difference"), mopdShown(o));
            richTextAppend(rt, "\n\n");
            richTextAppend(rt, textTranslate("Defensive Space Forces are distributed based on the border priority vs a "
                                             "given alien race."));
        });
        tSetPosition(g_area.x + ORDERS_WIDGET_OFFSET + 60, y);
        militaryMopdWidget(o);
        tPrint("   ");
        militaryBorderPriorityWidget(o);
        // The row is at least 26 pixels high, to leave room for the buttons where the text line is
        // lower. A line height of 18 gives a step of 26, one of 30 gives 30.
        tSetPosition(g_area.x, y + std::max(tGetLineHeight(), 26));
    }
}

// [SECTION] Page 3: crews

void pageCrews()
{
    militarySectionHeader("Crew for ships",
                          "Spaceships require crew to operate. Here the crew is recruited and trained.");
    {
        pageLine();
        const CMilitaryTip mark = militaryTipBegin();
        tPrintf("%s: ", textTranslate("Total crew"));
        tSetColorById(COLID_GREY);
        tPrintString(formatThousands(game.crewRequired));
        tSetColorById(COLID_WHITE);
        iDrawIcon(ICON_CREW);
        militaryTipEnd(mark, [](CRichText& rt) {
            richTextAppend(rt, textTranslate("Total crew needed to man all ships in all active squadrons."));
            richTextAppend(rt, "\n\n");
            richTextAppendNote(rt, textTranslate("It's best to minimize the number of crew needed so only the best "
                                                 "recruits are drafted and put on duty which results in better average "
                                                 "crew skill."));
        });
        tNewLine();
    }
    {
        pageLine();
        const CMilitaryTip mark = militaryTipBegin();
        tPrintf("%s: ", textTranslate("Crew skill"));
        tSetColorById(COLID_GREY);
        tPrintString(formatThousands(game.averageCrewSkill));
        tSetColorById(COLID_WHITE);
        iDrawIcon(ICON_CREW_SKILL);
        militaryTipEnd(mark, [](CRichText& rt) {
            richTextAppend(rt, textTranslate("Average skill of crew put on active duty on imperial ships."));
            richTextAppend(rt, "\n\n");
            richTextAppend(rt, textTranslate("Effects:"));
            richTextNewLine(rt);
            crewEventsHelpText(rt);
            richTextAppend(rt, "\n\n");
            richTextAppendNote(rt,
                               textTranslate("The recruits are drafted from the space academy starting from the most "
                                             "qualified. Therefore if there is a small crew needed the space forces "
                                             "tends to use more elite crew than a huge space forces with high crew "
                                             "required."));
        });
        tNewLine();
    }
    tNewLine();
    pageLine();
    tPrint(textTranslate("Crew quality:"));
    tNewLine();
    // The table order decides the order on screen, best grade first. Each call draws one complete
    // row and leaves the pen on the next line.
    for (const auto& row : CREW_ROWS) militaryCrewGradeRow(row.grade, row.icon, row.name);
    tNewLine();
    {
        pageLine();
        const CMilitaryTip mark = militaryTipBegin();
        tPrint(textTranslate("Space Academy - "));
        tPrintf("Level %d", game.spaceAcademyLevel);
        // The two bonus parts are widened before they are added, so large values cannot overflow.
        // Parts of 10 and 5 print "(+15)"; when both are zero the suffix is left out.
        const int64_t bonus = static_cast<int64_t>(game.recruitBonus[0]) + game.recruitBonus[1];
        if (game.recruitBonus[0] != 0 || game.recruitBonus[1] != 0) tPrintf(" (+%lld)", static_cast<long long>(bonus));
        militaryTipEnd(mark, [](CRichText& rt) {
            richTextAppend(rt, textTranslate("Space Academy provide recruits to be drafted as crew for imperial ship"));
            richTextAppend(rt, "\n\n");
            richTextAppend(rt, textTranslate("The number and skill of recruits that graduate depends on the population "
                                             "size (citizens) and level of the Space Academy."));
        });
        tNewLine();
    }
    pageLine();
    richTextClear(g_tip);
    richTextAppend(g_tip,
                   textTranslate("Space Academy increases the quality and quantity of recruits per population."));
    // The button returns true only for a click while both costs can be paid, so the enlargement
    // needs no further check at this place.
    if (militaryPurchaseButton(HIGHCOMMAND_ID_ACADEMY, textTranslate("Enlarge Space Academy"),
                               militaryAcademyMoneyCost(), militaryAcademyAdminCost(), g_tip))
        militaryAcademyEnlarge();
}

// [SECTION] Page 4: strategic weapons

void pageWeapons()
{
    militarySectionHeader("Strategic weapons", "Strategic weapons can be used for strategic bombardment of planets.");
    const COwner& empire = owners[OWNER_EMPIRE];
    const struct {
        const char* line;
        int32_t slot;
    } arsenal[] = {{"Nuclear bombs (%d available)", SPECIALWEAPON_NUCLEAR},
                   {"Bio-chemical bombs (%d available)", SPECIALWEAPON_BIOCHEMICAL},
                   {"Interstellar strategic missiles (%d available)", SPECIALWEAPON_MISSILE}};
    // Each entry ties a text to its slot in the empire's specialWeapons. The count goes in through
    // withCount, so a translation may place the number anywhere in its sentence.
    for (const auto& a : arsenal) {
        pageLine();
        tDrawImageFile(INTERFACE_DOT_IMAGE, tGetFontSize());
        tPrint(" ");
        tPrintString(withCount(textTranslate(a.line), empire.specialWeapons[a.slot]));
        tNewLine();
    }
    tNewLine();
    // The prices of the frame, computed before any click of it.
    int32_t prices[STRATEGIC_KINDS];
    // A click in the button loop buys at once, while later buttons are still to be drawn. With the
    // prices taken beforehand, all buttons of one pass show and check amounts from the same
    // moment.
    for (int32_t k = 0; k < STRATEGIC_KINDS; ++k) prices[k] = militaryStrategicPrice(k);
    const struct {
        const char* caption;
        const char* tooltip;
        const char* note;
    } buttons[STRATEGIC_KINDS] = {
        {"Produce Nuclear bombs", "Will add %d Nuclear bombs to the imperial arsenal.", nullptr},
        {"Produce Bio-chemical bombs", "Will add %d Bio-chemical bombs to the imperial arsenal.", nullptr},
        {"Produce Interstellar strategic missiles (I.S.M.)",
         "Will add %d interstellar strategic missiles (I.S.M.) to the imperial arsenal.",
         "Interstellar strategic missile equipped with a bomb (nuclear or bio-chemical) can deliver it to another "
         "system in range of imperial starbases without the need to control the orbit. Note that some races might have "
         "countermeasures to interstellar strategic missiles."},
    };
    // One index serves the prices, the captions, STRATEGIC_WEAPONS, the GUI id and the production
    // call. The rows of the caption table must keep the order of STRATEGIC_WEAPONS, or a button
    // would produce something other than it says.
    for (int32_t k = 0; k < STRATEGIC_KINDS; ++k) {
        pageLine();
        richTextClear(g_tip);
        richTextAppendString(g_tip, withCount(textTranslate(buttons[k].tooltip), STRATEGIC_WEAPONS[k].perBatch));
        // Only the missiles carry a note. The null pointer of the other two skips the extra
        // paragraph.
        if (buttons[k].note) {
            richTextAppend(g_tip, "\n\n");
            richTextAppend(g_tip, textTranslate(buttons[k].note));
        }
        // The administration cost is passed as 0, so money alone decides whether the button can be
        // used.
        if (militaryPurchaseButton(HIGHCOMMAND_ID_WEAPON + k, textTranslate(buttons[k].caption), prices[k], 0, g_tip))
            militaryStrategicProduce(k);
    }
    tNewLine();
    pageLine();
    // One mark spans both sentences, so the tooltip explaining the surcharge belongs to the batch
    // count as well as to the percentage.
    const CMilitaryTip mark = militaryTipBegin();
    tPrintf("We procured %d strategic weapons this season.", game.strategicWeaponBatches);
    tNewLine();
    pageLine();
    // Read after the buttons, so it uses the batch count as a click above has left it. The format
    // prints the sign itself: a surcharge of 20 reads "+20%".
    const int64_t surcharge = militaryStrategicSurcharge(game.strategicWeaponBatches);
    tPrintf("The cost to produce the next batch is increased by %+lld%%.", static_cast<long long>(surcharge));
    tNewLine();
    militaryTipEnd(mark, [](CRichText& rt) {
        richTextAppend(rt, textTranslate("Our imperial war laboratories have limited capacity, we can stretch it a bit "
                                         "but it will incur an additional cost which soon can become prohibitive. This "
                                         "counter resets each season (the turn after The Great Council gathering). In "
                                         "addition the base cost of strategic weapons increases each season."));
    });
}

/** The page buttons in the left column. */
void pageButtons(int32_t x, int32_t y)
{
    // Pages count from 1 and so do their picture files, while the offset counts from 0. With a
    // step of 56 + 8 = 64 pixels, page 3 loads 3.png and sits 128 pixels below the first button.
    for (int32_t page = 1; page <= HIGHCOMMAND_PAGES; ++page) {
        char file[64];
        std::snprintf(file, sizeof file, "data/images/interface/military/%d.png", page);
        const int32_t by = y + (page - 1) * (PAGE_BUTTON_SIZE + 8);
        if (guiImageButton(HIGHCOMMAND_ID_PAGE + page, x, by, PAGE_BUTTON_SIZE, PAGE_BUTTON_SIZE,
                           gGetImageIdFromFilename(file)))
            highCommandPage = page;
        // Tested after the click has been handled, so a button just clicked gets its frame in the
        // same pass.
        if (page == highCommandPage) {
            // Two nested rectangles, 2 pixels and 1 pixel outside the button, together make a
            // thicker frame. It fits into the 8 pixels between neighbouring buttons.
            gRectColor(x - 2, by - 2, PAGE_BUTTON_SIZE + 4, PAGE_BUTTON_SIZE + 4, 222, 176, 64, 255);
            gRectColor(x - 1, by - 1, PAGE_BUTTON_SIZE + 2, PAGE_BUTTON_SIZE + 2, 222, 176, 64, 255);
        }
    }
}

}  // namespace

/** See high_command_tab.h. */
void militaryCrewGradeRow(int32_t grade, int32_t icon, const char* name)
{
    // The grade indexes three crew arrays, so a value outside them draws nothing and leaves the
    // pen where it was. The icon number is not checked, as it only forms a file name.
    if (grade < 0 || grade >= CREWGRADE_COUNT) return;
    pageLine();
    const CMilitaryTip mark = militaryTipBegin();
    tPrint(" * ");
    char file[48];
    std::snprintf(file, sizeof file, "data/images/icon/crew%d.png", icon);
    tDrawImageFile(file, 16);
    tSetColorById(COLID_YELLOW);
    tPrintf(" %d%%", game.crewPercent[grade]);
    tSetColorById(COLID_WHITE);
    tPrintf(" %s ", textTranslate(name));
    militaryTipEnd(mark, [grade, name](CRichText& rt) {
        richTextAppend(rt, textTranslate("Crew ("));
        richTextAppendColored(rt, COLID_GREY, textTranslate(name));
        richTextAppend(rt, ") ");
        richTextAppend(rt, textTranslate("skill "));
        richTextAppend(rt, "(");
        richTextAppendIntColored(rt, COLID_GREEN, gameCrewSkill(grade));
        richTextAppend(rt, ") \n\n");
        richTextAppend(rt, textTranslate(" Recruits (maximum available): "));
        // Untrained crew has no upper limit, so the word replaces the number and the pool entry of
        // that grade is not read.
        if (grade == CREWGRADE_UNTRAINED) richTextAppend(rt, textTranslate("infinite"));
        else richTextAppendInt(rt, game.crewPool[grade]);
        richTextNewLine(rt);
        richTextAppend(rt, textTranslate(" Drafted (recruits in active duty on imperial ships): "));
        richTextAppendInt(rt, game.crewCount[grade]);
        richTextAppend(rt, "\n\n");
        richTextAppendNote(rt, textTranslate("Recruits are drafted from Terran population and trained in the Space "
                                             "Academy. They end their training and get graded as Elite/Veteran/Regular/"
                                             "Green then the best available become selected as Crew for spaceships. If "
                                             "there is a big shortage of recruits even Untrained, who never graduated "
                                             "from the Space Academy, can be drafted as spaceships Crew but that's a "
                                             "desperate measure."));
    });
    tNewLine();
}

/** See high_command_tab.h. */
void highCommandTabReset() { highCommandPage = HIGHCOMMAND_PAGE_ALLOCATION; }

/** See military_screens.h. */
void militaryHighCommandTab()
{
    const IWindowRect& c = iWindowContent;
    iWindowSmall(0, c.x, c.y, PAGE_COLUMN_W, c.h);
    // The buttons run before the page is chosen, so a click opens the new page in the same pass.
    pageButtons(c.x + 8, c.y + 8);
    // Must stand before the switch and after the buttons. It also repairs the variable itself, so
    // an invalid number set elsewhere does not remain; without it the allocation page would be
    // drawn with no button framed.
    if (highCommandPage < 1 || highCommandPage > HIGHCOMMAND_PAGES) highCommandPage = HIGHCOMMAND_PAGE_ALLOCATION;

    // The panel drawn below starts at PAGE_COLUMN_W + 4, so the text begins 12 pixels inside it.
    // The panel is 342 pixels narrower than the content, which leaves 12 pixels at the right edge
    // too.
    g_area.x = c.x + PAGE_COLUMN_W + 16;
    g_area.y = c.y + 8;
    g_area.right = c.right - BIG_PICTURE_W - 8;
    iWindowSmall(0, c.x + PAGE_COLUMN_W + 4, c.y, c.w - PAGE_COLUMN_W - BIG_PICTURE_W, c.h);
    // Sets the base font of the page. Section headers enlarge it for their title and then restore
    // it, so the rows after them keep this size.
    fontSizeSmall();
    tSetColorById(COLID_WHITE);
    tSetPosition(g_area.x, g_area.y);
    // The allocation page is the default case, so there is a page to draw for a value without a
    // case of its own.
    switch (highCommandPage) {
    case HIGHCOMMAND_PAGE_ORDERS: pageOrders(); break;
    case HIGHCOMMAND_PAGE_CREWS: pageCrews(); break;
    case HIGHCOMMAND_PAGE_WEAPONS: pageWeapons(); break;
    default: pageAllocation(); break;
    }
    interfaceDrawBigPicture("screen_highcommand.png");
}

// [SECTION] Widgets

/** See high_command_tab.h. */
void militarySectionHeader(const char* title, const char* tooltip)
{
    pageLine();
    // Saved so that the header can be used under any font size. The restore comes after tNewLine,
    // so the step down is made while the title's larger font is still set.
    const int32_t size = tGetFontSize();
    tSetFontSize(20);
    const CMilitaryTip mark = militaryTipBegin();
    tPrint(textTranslate(title));
    militaryTipEnd(mark, [tooltip](CRichText& rt) { richTextAppend(rt, textTranslate(tooltip)); });
    tNewLine();
    tSetFontSize(size);
    const int32_t y = tGetY() + 2;
    // The rule spans the content column. The width is held at 0 or more, because in a very narrow
    // window the right edge could fall left of the margin.
    gFill(g_area.x, y, std::max(0, g_area.right - g_area.x), 1, 150, 150, 150, 160);
    tSetPosition(g_area.x, y + 6);
}

/** See high_command_tab.h. */
void militaryForceRow(const char* title, int32_t kind, int32_t fleet, int32_t squadrons, const char* tooltip,
                      int32_t deployed)
{
    pageLine();
    const CMilitaryTip mark = militaryTipBegin();
    const std::string number = formatThousands(squadrons);
    // Right-aligns the number by starting it at the column's end minus its width: a number 30
    // pixels wide starts at 40 and ends at 70. It must be measured in the font it is printed with.
    tSetPosition(g_area.x + FORCE_NUMBER_W - tGetStringLen(number.c_str()), tGetY());
    tSetColorById(COLID_GREY);
    tPrintString(number);
    tSetColorById(COLID_WHITE);
    iDrawIcon(ICON_SPACE_FORCES);
    tPrintf(" %s ", title);
    // The fleet record is looked up only for a real fleet number; the Border Guard and the reserve
    // pass 0 and get house 0. The value is kept outside the block because the tooltip needs it
    // too.
    const int32_t house = fleet > 0 ? militaryFleetGet(fleet).sponsorHouse : 0;
    if (fleet > 0) {
        const int32_t x = tGetX(), y = tGetY();
        houseDrawCrestPlain(house, x, y, ROW_CREST);
        // The crest is drawn at given coordinates, so the pen is moved past its 16 pixels by hand
        // before the name follows.
        tSetPosition(x + ROW_CREST, y);
        tPrint(" (");
        tSetColorById(COLID_GREY);
        tPrint(militaryFleetName(fleet));
        tSetColorById(COLID_WHITE);
        tPrint(") ");
    }
    // The area starts at the left margin, not at the right-aligned number, so the blank space
    // before a short number also shows the tooltip.
    const CMilitaryTip area{g_area.x, mark.y};
    militaryTipEnd(area, [=](CRichText& rt) {
        richTextAppend(rt, title);
        richTextAppend(rt, "\n\n");
        richTextAppend(rt, textTranslate(tooltip));
        richTextAppend(rt, "\n\n");
        richTextAppendInt(rt, squadrons);
        richTextAppendIcon(rt, ICON_SPACE_FORCES);
        richTextAppend(rt, textTranslate(" squadrons commanded by "));
        // A fleet number above 0 takes precedence and names the sponsoring house. The kind is
        // consulted only without a fleet: 0 is the Border Guard, and other values mean the
        // reserve.
        if (fleet > 0) richTextAppendHouseCrestName(rt, house);
        else richTextAppend(rt, textTranslate(kind == 0 ? "Border Guard Command" : "Strategic Reserve Forces Command"));
        if (deployed >= 0) {
            richTextNewLine(rt);
            richTextAppendInt(rt, deployed);
            richTextAppendIcon(rt, ICON_SPACE_FORCES);
            richTextAppend(rt, textTranslate(" squadrons deployed to strengthen fleet operations"));
        }
        richTextAppend(rt, "\n\n");
        richTextAppendNote(rt, textTranslate("Intended number of squadrons. The real number of squadrons in line might "
                                             "differ due to combat casualties, in transit squadrons, reallocations in "
                                             "progress, etc."));
    });
    tNewLine();
}

/** See high_command_tab.h. */
int32_t militaryOptionButton(int32_t id, int32_t current, int32_t option, const char* caption)
{
    // One button of a choice, highlighted when it is the current option. It returns its own option
    // on a click and otherwise passes the current one through, so a row of calls can be chained.
    // The colour is reset afterwards so that the highlight does not reach later buttons.
    if (current == option) guiSetButtonColorById(COLID_LIGHTBLUE);
    const bool clicked = guiButtonAuto(id, caption);
    guiButtonColorReset();
    return clicked ? option : current;
}

/** See high_command_tab.h. */
bool militaryPurchaseButton(int32_t id, const char* caption, int32_t money, int32_t admin, const CRichText& tooltip)
{
    // Kept between calls and shared by all purchase buttons, so it has to be emptied before the
    // caption and costs of this one are set.
    static CValueTextLine label;
    label.clear();
    label.setTextValues(caption, money, 0, 0, admin);
    const bool disabled = !militaryCostsPayable(money, admin);
    // Applies to the next widget, so nothing else that draws a widget may come between this line
    // and the button.
    if (disabled) guiDisableNext();
    const int32_t y = tGetY();
    const bool clicked = guiButtonValueLine(id, tGetX(), y, PURCHASE_W, PURCHASE_H, label);
    // Set for a disabled button too, so the player can still read what it is for when the costs
    // cannot be paid. An empty tooltip is not registered.
    if (tooltip.hasContent) setTooltip(id, tooltip);
    // Returns the pen to the page margin, 24 + 4 = 28 pixels below the button's top, so callers
    // can continue without a new line of their own.
    tSetPosition(g_area.x, y + PURCHASE_H + 4);
    // The disabled state is checked here again, so callers can spend on a true result without
    // relying on how the GUI reports clicks on disabled buttons.
    return clicked && !disabled;
}

/** See high_command_tab.h. */
void militaryBorderPriorityWidget(int32_t race)
{
    if (race < 2 || race >= OWNER_SLOTS) return;
    const CMilitaryTip mark = militaryTipBegin();
    const int32_t stored = diplomacy[OWNER_EMPIRE][race].borderPriority;
    static const char* const captions[] = {"-2", "-1", " = ", "+1", "+2"};
    int32_t chosen = stored;
    // Each race owns five consecutive ids: race 3 uses offsets 15 to 19 and race 4 starts at 20.
    // The chosen value runs through the calls, so after a click on "-1" the later buttons compare
    // themselves with -1 and the former choice to its right loses its highlight in the same pass.
    for (int32_t v = BORDER_PRIORITY_MIN; v <= BORDER_PRIORITY_MAX; ++v)
        chosen = militaryOptionButton(MILITARY_ID_BORDER_PRIORITY + race * 5 + v + 2, chosen, v,
                                      captions[v - BORDER_PRIORITY_MIN]);
    // Written only on a real change; a click on the option already set does nothing.
    if (chosen != stored) militarySetBorderPriority(race, chosen);
    militaryTipEnd(mark, [race](CRichText& rt) {
        richTextAppend(rt, textTranslate("Border priority "));
        richTextAppend(rt, "(");
        ownerIconName(rt, race);
        richTextAppend(rt, ")\n\n");
        richTextAppendOwnerCrest(rt, race);
        richTextPrintf(rt, "%s: %+d", textTranslate("Border priority"), diplomacy[OWNER_EMPIRE][race].borderPriority);
        richTextAppend(rt, "\n\n");
        richTextAppend(rt,
                       textTranslate("Defensive Space Forces are distributed based on the border priority vs a given "
                                     "alien race. It affects all planets bordering that race. If a planet borders "
                                     "more than one race the highest priority is used."));
    });
}

/** See high_command_tab.h. */
void militaryMopdWidget(int32_t race)
{
    // Ignores an index below 2 or beyond the diplomacy table, before the value is read or an id is
    // formed from it.
    if (race < 2 || race >= OWNER_SLOTS) return;
    const CMilitaryTip mark = militaryTipBegin();
    // The stored value is stepped and written only on a click; viewing never clamps it.
    if (guiButtonAuto(MILITARY_ID_MOPD + race * 2, " < ")) militaryMopdStep(race, -1);
    // Shows the value with the game-wide modifier, while the arrows step the stored one. Standing
    // between the two buttons, it already reflects a click on "<", whereas a click on ">" appears
    // in the number at the next drawing.
    tPrintf(" %d%% ", mopdShown(race));
    if (guiButtonAuto(MILITARY_ID_MOPD + race * 2 + 1, " > ")) militaryMopdStep(race, 1);
    militaryTipEnd(mark, [race](CRichText& rt) {
        // Computed again here, so the tooltip text also includes a click on ">". A shown value of
        // 150 reads as 150 imperial squadrons for every 100 of the race.
        const int32_t shown = mopdShown(race);
        richTextAppend(rt, textTranslate("Minimum Offensive Power Difference "));
        richTextAppend(rt, "(");
        ownerIconName(rt, race);
        richTextAppend(rt, ")\n\n");
        richTextAppendOwnerCrest(rt, race);
        richTextPrintf(rt, "%s: %d%%", textTranslate("Minimum Offensive Power Difference"), shown);
        richTextNewLine(rt);
        richTextAppend(rt, textTranslate("Every "));
        richTextPrintf(rt, "%d ", 100);
        richTextAppendOwnerCrest(rt, race);
        richTextAppend(rt, textTranslate("squadrons"));
        richTextAppend(rt, textTranslate(" there will be "));
        richTextPrintf(rt, "%d ", shown);
        richTextAppendOwnerCrest(rt, OWNER_EMPIRE);
        richTextAppend(rt, textTranslate("squadrons"));
        richTextAppend(rt, ".\n\n");
        richTextAppend(rt,
                       textTranslate("Minimum Offensive Power Difference (M.O.P.D.) when launching offensives vs this "
                                     "alien race. It affects all planets of that race. At 200% it means the "
                                     "offensive forces will be twice numeric compared to the defender at the initial "
                                     "stage of the operation. If imperial forces are of lower quality than the target "
                                     "race then increase the number. If fighting an inferior opponent then lower "
                                     "it."));
    });
}

/** See military_screens.h. */
void militaryDrawBorderPriority(int32_t race) { militaryBorderPriorityWidget(race); }

/** See military_screens.h. */
void militaryDrawMopd(int32_t race) { militaryMopdWidget(race); }
