// finances_screen.cpp: the finances screen: its window and four tabs, Taxes (the three tax
// rows and the whole money balance), Budget (the six budget rows, the budget points and
// the changes left), Trade (the partners and the trade income) and F.E.D. Income (the
// shareholders and the pool). Every number comes from the economy model; each frame the
// screen puts the budget levels into effect and rebuilds the tables, so a click shows at
// once.
#include <algorithm>
#include <iterator>
#include <cstdio>
#include <string>

#include "court/model/court_services.h"
#include "court/model/house.h"
#include "court/ui/court_screens.h"
#include "empire/model/economy.h"
#include "empire/model/projects.h"
#include "empire/model/research.h"
#include "empire/ui/empire_screens.h"
#include "empire/ui/empire_ui.h"
#include "engine/gfx/text.h"
#include "game/flow/turnsteps.h"
#include "game/model/bonus_tables.h"
#include "game/model/planet_rules.h"
#include "game/model/records.h"
#include "gui/gui_host.h"
#include "game/ui/ingame_util.h"
#include "gui/common.h"
#include "gui/gui.h"
#include "gui/icon.h"
#include "gui/model/format.h"
#include "gui/model/icon_table.h"
#include "gui/model/util.h"
#include "gui/window.h"
#include "military/model/military_services.h"

namespace {

/** The window and its tabs. */
constexpr int32_t FINANCES_W = 858;
constexpr int32_t INNER_W = 560;
constexpr int32_t MINIHELP_TAXES = 1310, MINIHELP_BUDGET = 1320, MINIHELP_TRADE = 1330, MINIHELP_FED = 1340;
/** Tax level buttons (FINANCESID_TAX): 34 high, at least 107 wide, one unit apart (the row
 *  of five fits inside the inner window's border line). */
constexpr int32_t TAX_BUTTON_H = 34;
// A row of five takes 5 * 107 + 4 * 1 = 539 units of INNER_W's 560, so widening a button by more
// than 4 would push the row past the inner window.
constexpr int32_t TAX_BUTTON_W = 107;
constexpr int32_t TAX_BUTTON_GAP = 1;
/** Budget level buttons (FINANCESID_BUDGET): 60 x 33. */
constexpr int32_t BUDGET_BUTTON_W = 60;
constexpr int32_t BUDGET_BUTTON_H = 33;
// Distance from one button's left edge to the next: 60 of button and 5 of gap.
constexpr int32_t BUDGET_BUTTON_PITCH = 65;

const char* T(const char* text) { return textTranslate(text); }

/** Left edge of level button L of a row of n levels, so that the row is centred. */
int32_t budgetButtonX(int32_t L, int32_t n)
{
    // The row takes n * 65 units and is centred about 276 units from the inner window's left edge.
    // With n = 5 the integer division gives 325 / 2 = 162, so level 0 starts at 276 - 162 = 114
    // and level 4 at 114 + 260 = 374.
    return iWindowCurrent.x + BUDGET_BUTTON_PITCH * L + 276 - n * BUDGET_BUTTON_PITCH / 2;
}

/** The inner window of a tab at the window's text position; the cursor inside it. */
void innerWindow(int32_t height)
{
    iWindowSmall(1, iWindowContent.x, iWindowContent.y, INNER_W, height);
    // The 8 is the left margin the rest of the screen relies on: taxLevelRow and budgetRowEnd put
    // the cursor back to it, and financesDrawFedIncome measures it from the cursor to set its
    // right margin.
    tSetPosition(iWindowCurrent.x + 8, iWindowCurrent.y + 6);
}

/** "+N" with thousands separators. */
std::string plus(int32_t v) { return "+" + formatThousands(v); }

// [SECTION] Taxes

/** One tax: its title, description and per-level effects. */
struct CTaxRow {
    // The TAX_ id by which taxLevelRow finds the row; it also goes into the button ids.
    int32_t tax;
    const char* title;
    const char* description;
    // Indexed by level - 1, because tax levels run from 1 to 5.
    int32_t happiness[5];
    int32_t localBudget[5];  ///< percent (population and industry)
};
// The order here is the order of the rows on the Taxes tab. Level 2 is the neutral one, with 0 in
// each effect. These numbers reach only the tooltips, so changing one changes what the player
// reads and not the economy's own calculation. The aristocracy row leaves localBudget at zeros
// because its tooltip shows the chance of losing Opinion instead.
const CTaxRow TAX_ROWS[] = {
    {TAX_POPULATION,
     "Population Tax",
     "All population is taxed, affects heavily happiness.",
     {10, 0, -10, -20, -30},
     {5, 0, -5, -10, -15}},
    {TAX_INDUSTRY,
     "Industry & Commerce Tax",
     "Taxation of industry & commerce, affects heavily planetary development",
     {8, 0, -8, -16, -24},
     {15, 0, -15, -30, -45}},
    {TAX_ARISTOCRACY, "Aristocracy Tax", "Taxation of extravagance, affects noble houses", {2, 0, -2, -4, -6}, {}},
};
// Indexed by level - 1, like the effects in CTaxRow.
const char* const TAX_LEVEL_NAMES[] = {"Very low", "Low", "Average", "High", "Very high"};

}  // namespace

/** See empire_screens.h. */
void taxLevelTooltip(int32_t tax, int32_t level, CRichText& rt, const char* title, const char* description,
                     int32_t happiness, int32_t localBudget, int32_t opinionChance)
{
    // The title and description are appended as they come, so the caller passes them already
    // translated; the fixed labels are translated here.
    richTextAppend(rt, title);
    richTextAppend(rt, "\n");
    richTextAppend(rt, description);
    richTextAppend(rt, "\n\n");
    richTextAppend(rt, T("Base tax: "));
    richTextAppendInt(rt, economyBaseTaxPart(tax, level));
    richTextAppendIcon(rt, ICON_MONEY);
    richTextAppend(rt, "\n\n");
    richTextAppend(rt, T("Effects:"));
    richTextAppend(rt, "\n * ");
    richTextAppend(rt, T("Happiness "));
    richTextAppendIntSigned(rt, happiness);
    richTextAppendIcon(rt, ICON_HAPPINESS);
    richTextAppend(rt, "\n * ");
    // Only one of the last two parameters is used: opinionChance for the aristocracy tax,
    // localBudget for the others. The caller passes both and need not know which one applies.
    if (tax == TAX_ARISTOCRACY) {
        richTextAppend(rt, T("Each noble house has "));
        richTextAppendPercent(rt, opinionChance);
        richTextAppend(rt, T(" chance each turn to get Opinion -1"));
    } else {
        richTextAppend(rt, T("Local planetary budget (governors spend it on infrastructure) "));
        richTextAppendPercentSigned(rt, localBudget);
    }
}

/** See empire_screens.h. */
int32_t taxLevelRow(int32_t tax, int32_t current)
{
    // The row is searched by its id and not by its position, so TAX_ROWS can be reordered freely.
    // The pointer stays valid in the tooltip lambdas because the table is static.
    const CTaxRow* row = nullptr;
    for (const CTaxRow& r : TAX_ROWS)
        if (r.tax == tax) row = &r;
    // An id without a row draws nothing and hands back the level it came with, so storing the
    // result changes nothing.
    if (row == nullptr) return current;
    fontSizeText();
    const int32_t left = iWindowCurrent.x, width = iWindowCurrent.w;
    // The width is measured after fontSizeText, in the font the title is printed with; measured
    // earlier, the title could end up off centre.
    const int32_t titleW = tGetStringLen(T(row->title));
    tSetCursor(left + (width - titleW) / 2, tGetY());
    const CEmpireTip mark = empireTipBegin();
    tPrint(T(row->title));
    // This has to come before tNewLine. While the cursor is still on the title's line,
    // empireTipEnd takes the printed width as the hover area; one line lower it would stretch the
    // area to the window's right edge.
    empireTipEnd(mark, [row](CRichText& rt) {
        richTextAppend(rt, T(row->title));
        richTextAppend(rt, "\n\n");
        richTextAppend(rt, T(row->description));
    });
    tNewLine();
    const int32_t y = tGetY();
    // With a window 560 wide the row of 539 leaves 21, and the integer division starts it 10 units
    // from the left edge.
    const int32_t x0 = left + (width - (5 * TAX_BUTTON_W + 4 * TAX_BUTTON_GAP)) / 2;
    // Starts as the current level, so that a frame without a click returns it unchanged and the
    // caller can store the result without checking.
    int32_t chosen = current;
    for (int32_t level = 1; level <= 5; ++level) {
        const int32_t x = x0 + (level - 1) * (TAX_BUTTON_W + TAX_BUTTON_GAP);
        // The colour marks the level in force. It compares with current and not with chosen, so
        // the highlight moves to a clicked button on the next frame.
        if (level == current) guiButtonColorReset();
        else guiSetInactiveColor();
        guiSetMinWidth(TAX_BUTTON_W);
        // The reference points to the one text shared by the buttons, or to the empty one. The
        // next call for a hovered button refills it, so it must be handed to guiButtonRich before
        // the loop goes on. Capturing the locals by reference is fine because the fill runs inside
        // this call or not at all.
        const CRichText& tip = empireButtonTip(x, y, TAX_BUTTON_W, TAX_BUTTON_H, [&](CRichText& rt) {
            taxLevelTooltip(tax, level, rt, T(row->title), T(row->description), row->happiness[level - 1],
                            row->localBudget[level - 1], economyAristocracyOpinionChance(level));
        });
        // Ten ids are set aside for each tax, and levels 1 to 5 fit in them without meeting the
        // next tax's ids. The loop goes on after a click, so the remaining buttons are still drawn
        // in that frame.
        if (guiButtonRich(FINANCESID_TAX + tax * 10 + level, x, y, TAX_BUTTON_W, TAX_BUTTON_H,
                          T(TAX_LEVEL_NAMES[level - 1]), tip))
            chosen = level;
    }
    // The colour and the minimum width are settings that outlive the loop; without these two
    // resets they would carry over to whatever buttons are drawn next.
    guiButtonColorReset();
    guiSetMinWidth(0);
    // Buttons are placed by coordinates, so the cursor is moved below them by hand: 34 of height
    // and 6 of gap, which puts the next title 40 units under the top of the buttons.
    tSetCursor(left + 8, y + TAX_BUTTON_H + 6);
    return chosen;
}

namespace {

/** The corruption tooltip: the income sums and every source. */
void corruptionTip(CRichText& rt, const CEconomyBalance& b)
{
    // snprintf cuts the text at the buffer's size, so a longer wording would lose its end and not
    // overrun. The buffer must grow if the block gets more lines.
    char buf[512];
    snprintf(buf, sizeof buf,
             "Tax, Trade and Tribute is reduced by Corruption.\n\nTax: +%s\nTrade: +%s\nTribute: +%s\nExtra income: "
             "+%s\nCorruption: -%s\nTotal: %s",
             formatThousands(b.effectiveTax).c_str(), formatThousands(b.trade).c_str(),
             formatThousands(b.tribute).c_str(), formatThousands(b.extraIncome).c_str(),
             formatThousands(b.corruptionLoss).c_str(), formatThousands(b.netIncome).c_str());
    richTextAppend(rt, buf);
    richTextAppend(rt, "\n\n");
    richTextAppend(rt, T("Sources of Corruption:"));
    // A source that is exactly zero is left out unless always is set, which keeps the list to what
    // matters now while the fixed sources stay visible even at +0.00%. The colour is the caller's
    // choice, since the sign alone is not judged here.
    const auto line = [&rt](const char* label, float v, int32_t colour, bool always) {
        if (!always && v == 0.0f) return;
        richTextAppend(rt, "\n");
        richTextAppend(rt, T(label));
        char n[32];
        snprintf(n, sizeof n, "%+.2f%%", static_cast<double>(v));
        richTextAppendColored(rt, colour, n);
    };
    richTextAppend(rt, "\n");
    richTextAppend(rt, T(" Base corruption "));
    char base[32];
    // The base is printed without a sign, unlike the sources below it, which are shown as
    // additions to it or reductions of it.
    snprintf(base, sizeof base, "%.2f%%", static_cast<double>(game.corruptionBase));
    richTextAppendColored(rt, COLID_RED, base);
    richTextAppend(rt, T(" (increases over time)"));
    line(" Corruption from Courtiers ", game.corruptionFromCourtiers, COLID_RED, true);
    line(" Corruption from Governors ", game.corruptionFromGovernors, COLID_RED, true);
    line(" Corruption from Officers ", game.corruptionFromOfficers, COLID_RED, true);
    line(" Corruption from ??? ", game.corruptionFromOthers, COLID_RED, false);
    line(" Corruption from Technologies ", game.corruptionFromTechnologies, COLID_GREEN, false);
    // Events can push corruption either way, so the colour follows the sign: above zero is red,
    // below is green.
    line(" Corruption from Events ", game.corruptionFromEvents,
         game.corruptionFromEvents > 0.0f ? COLID_RED : COLID_GREEN, false);
    line(" Corruption from ??? (UNKNOWN) ", game.corruptionFromUnknown, COLID_RED, false);
    line(" Corruption from Laws ", game.corruptionFromLaws, COLID_GREEN, false);
    // The bill either applies in full or not at all, so the condition decides whether the line
    // exists and the amount is the constant COUNCIL_CORRUPTION.
    if (councilBillInEffect(BILL_JUDICIAL_PREROGATIVES))
        line(" Corruption from The Great Council ", static_cast<float>(COUNCIL_CORRUPTION), COLID_GREEN, true);
    // Always listed, even at zero, and zero counts as green because only a value above it is red.
    line(" Corruption from Ministry of Justice ", game.justiceCorruption,
         game.justiceCorruption > 0.0f ? COLID_RED : COLID_GREEN, true);
}

/** The bureaucracy tooltip with its modifiers. */
void bureaucracyTip(CRichText& rt)
{
    richTextAppend(rt, T("Administrative overhead to running an Empire.\nDepends on size of the Empire but also "
                         "increases over time."));
    // Unlike the helper in corruptionTip this one prints zeros too; a line that should vanish at
    // zero is guarded by its caller, as for the officials and Centralization.
    const auto line = [&rt](const char* label, float v, int32_t colour) {
        richTextAppend(rt, "\n");
        richTextAppend(rt, T(label));
        char n[32];
        snprintf(n, sizeof n, "%+.2f%%", static_cast<double>(v));
        richTextAppendColored(rt, colour, n);
    };
    // The limit is 1 and not 0, so a modifier of zero is green: -5 and 0 give green, 5 gives red.
    const auto goodBelowOne = [](float v) { return v < 1.0f ? COLID_GREEN : COLID_RED; };
    if (game.bureaucracyFromOfficials != 0.0f)
        line("Bureaucracy modifier from imperial officials ", game.bureaucracyFromOfficials, COLID_GREEN);
    // Level 1 is neutral and each step above it takes off 5 points: level 0 gives +5, level 3
    // gives (3 - 1) * -5 = -10. This must match the Administration case of budgetLevelTip. The
    // product is taken in integers, so level 1 prints as +0.00%; in floats it would be a negative
    // zero and print as -0.00%.
    const float administration = static_cast<float>((economyBudgetLevel(BUDGET_ADMINISTRATION) - 1) * -5);
    line("Bureaucracy modifier from Budget (Administration) ", administration, goodBelowOne(administration));
    const int32_t centralization = gameCentralization();
    if (centralization != 0)
        line("Bureaucracy modifier from Centralization ",
             static_cast<float>(ECONOMY_CENTRALIZATION_WEIGHT * centralization), COLID_RED);
    const float laws = static_cast<float>(game.bureaucracyFromLaws);
    line("Bureaucracy modifier from Laws ", laws, goodBelowOne(laws));
    // The remainder of the empire's bureaucracy stat once the administration and laws parts are
    // taken out. With a stat of 12, administration at -10 and laws at 5 it is 12 + 10 - 5 = 17. A
    // new part that is counted in the stat and gets its own line must be subtracted here too, or
    // it would appear twice.
    const float other = static_cast<float>(owners[OWNER_EMPIRE].OSTAT[OSTAT_BUREAUCRACY]) - administration - laws;
    line("Bureaucracy modifier from Other (technologies, modifiers, etc) ", other, goodBelowOne(other));
}

/** The infrastructure upkeep tooltip: each kind with its free allowance. */
void infrastructureTip(CRichText& rt)
{
    richTextAppend(rt, T("Upkeep paid for all imperial starbases, fortresses and communication towers."));
    richTextAppend(rt, "\n");
    // The order is the order of the lines. The total below covers just the kinds in this table, so
    // a further kind with upkeep needs an entry here to be counted.
    static const struct {
        int32_t construction;
        const char* name;
    } KINDS[] = {{CONSTRUCTION_COMMTOWER, "Communication towers"},
                 {CONSTRUCTION_STARBASE, "Starbases"},
                 {CONSTRUCTION_FORTRESS, "Fortress worlds"}};
    int32_t total = 0;
    for (const auto& k : KINDS) {
        const CEconomyUpkeep u = economyInfrastructureUpkeepOf(k.construction);
        // The total is added up from the very costs that are printed, so the last line agrees with
        // the ones above it. Costs are kept positive and negated only when shown.
        total += u.cost;
        richTextAppend(rt, "\n ");
        richTextAppendInt(rt, u.count);
        richTextAppend(rt, " ");
        richTextAppend(rt, T(k.name));
        richTextAppend(rt, " (");
        richTextAppend(rt, T("free upkeep for "));
        richTextAppendInt(rt, u.free);
        richTextAppend(rt, ") ");
        richTextAppendIntSigned(rt, -u.cost);
        richTextAppendIcon(rt, ICON_MONEY);
    }
    richTextAppend(rt, "\n");
    richTextAppend(rt, T("Total"));
    richTextAppend(rt, " ");
    richTextAppendIntSigned(rt, -total);
    richTextAppendIcon(rt, ICON_MONEY);
}

/** One expense line "-N" in red with the money icon. */
void expenseLine(const char* label, int32_t v, const CEmpireTipFill& fill)
{
    // Expects the expense as a positive amount, since the minus is put in front of the formatted
    // number whatever its sign.
    empireValueLine(label, "-" + formatThousands(v), COLID_RED, ICON_MONEY, fill);
}

}  // namespace

/** See empire_screens.h. */
void financesDrawTaxes()
{
    innerWindow(iWindowContent.h);
    // Each row is drawn with the stored level and its result is stored at once, clicked or not.
    // All three are stored before economyBalanceCompute runs, so the balance is computed after
    // this frame's clicks and not before them.
    for (const CTaxRow& r : TAX_ROWS) economySetTaxLevel(r.tax, taxLevelRow(r.tax, economyTaxLevel(r.tax)));

    // The tooltip lambdas below hold b by reference. That works because empireValueLine runs a
    // fill before it returns, if it runs it at all; a fill kept for later would outlive b.
    CEconomyBalance b;
    economyBalanceCompute(b);
    tNewLine();
    empireHeading("INCOME");
    empireValueLine("Base tax", formatThousands(b.baseTax), COLID_YELLOW, ICON_MONEY, [](CRichText& rt) {
        richTextAppend(rt, T("Potential maximum tax (at 100% tax collector's efficiency)"));
    });
    // The line shows the smaller of the two figures and the tooltip shows both: with a cap of 80
    // and 93 uncapped, the player sees 80% and can read why.
    empireValueLine("Tax efficiency", std::to_string(std::min(b.taxEfficiencyCap, b.taxEfficiencyUncapped)) + "%",
                    COLID_GREEN, 0, [&b](CRichText& rt) {
                        richTextAppend(rt, T("How effective imperial tax collectors are."));
                        richTextPrintf(rt, "\nTax Efficiency %d%%", b.taxEfficiencyUncapped);
                        richTextPrintf(rt, "\nCapped at %d%% (requires Fiscal reform to reach 100%%)",
                                       b.taxEfficiencyCap);
                    });
    empireValueLine("Effective tax", plus(b.effectiveTax), COLID_WHITE, ICON_MONEY, [&b](CRichText& rt) {
        richTextPrintf(rt, "Imperial tax collectors were able to collect %d%% of the base tax.", b.taxEfficiency);
    });
    empireValueLine("Trade", plus(b.trade), COLID_WHITE, ICON_MONEY, [](CRichText& rt) {
        richTextAppend(rt, T("Trade with other civilized races."));
        richTextPrintf(rt, "\nTrade efficiency: %s%%",
                       formatThousands(owners[OWNER_EMPIRE].OSTAT[OSTAT_TRADE_EFFICIENCY]).c_str());
    });
    // Tribute and extra income appear only when there are any, while Trade keeps its line even at
    // zero. The exerted budget and the treaties among the expenses follow the same rule.
    if (b.tribute != 0)
        empireValueLine("Tribute", plus(b.tribute), COLID_WHITE, ICON_MONEY,
                        [](CRichText& rt) { richTextAppend(rt, T("Tribute paid by other civilized races.")); });
    if (b.extraIncome != 0)
        empireValueLine("Extra income", plus(b.extraIncome), COLID_WHITE, ICON_MONEY, [](CRichText& rt) {
            richTextAppend(rt, T("Extra income from various sources (like savings in the Ministry of Treasury)."));
        });
    char corruption[32];
    snprintf(corruption, sizeof corruption, "%.2f%%", static_cast<double>(game.corruptionPercent));
    // The line shows the overall percentage from game, while the tooltip also needs the sums in b,
    // so b is passed through the lambda.
    empireValueLine("Corruption", corruption, COLID_RED, 0, [&b](CRichText& rt) { corruptionTip(rt, b); });

    tNewLine();
    empireHeading("EXPENSES");
    expenseLine("Bureaucracy upkeep", b.bureaucracy, bureaucracyTip);
    if (b.budgetExerted != 0)
        expenseLine("Budget exerted", b.budgetExerted, [](CRichText& rt) {
            richTextAppend(rt, T("Cost per turn of excess budget points. Remove some budget positions to reduce this "
                                 "cost."));
        });
    expenseLine("Squadrons upkeep", b.squadrons,
                [](CRichText& rt) { richTextAppend(rt, T("Upkeep paid for all ships in the active squadrons.")); });
    expenseLine("Infrastructure upkeep", b.infrastructure, infrastructureTip);
    // The line takes b.salaries, while the tooltip's parts come from the three salary fields in
    // game and its total is added up from them. The last flag keeps a line break off the end of
    // the tooltip.
    expenseLine("Salaries", b.salaries, [](CRichText& rt) {
        const auto line = [&rt](const char* label, int32_t v, bool last) {
            richTextAppend(rt, T(label));
            richTextAppendInt(rt, v);
            richTextAppendIcon(rt, ICON_MONEY);
            if (!last) richTextAppend(rt, "\n");
        };
        line("Governors salaries ", game.salaryGovernors, false);
        line("Courtiers salaries ", game.salaryCourtiers, false);
        line("Officers salaries ", game.salaryOfficers, false);
        line("Total salaries ", game.salaryGovernors + game.salaryCourtiers + game.salaryOfficers, true);
    });
    expenseLine("Projects", b.projects, [](CRichText& rt) { richTextAppend(rt, T("Projects in progress.")); });
    if (b.treaties != 0)
        expenseLine("Treaties", b.treaties,
                    [](CRichText& rt) { richTextAppend(rt, T("Some treaties have a recurring cost while active.")); });

    // The balance goes on in the small font of the lines above it.
    tNewLine();
    // plus puts its sign before any number, so a negative balance has to go to formatThousands
    // directly or it would show two signs. Zero counts as positive: it shows as +0 in green.
    empireValueLine("Balance", b.balance >= 0 ? plus(b.balance) : formatThousands(b.balance),
                    b.balance >= 0 ? COLID_GREEN : COLID_RED, ICON_MONEY, [&b](CRichText& rt) {
                        richTextPrintf(rt,
                                       "And finally, after all bureaucracy, corruption, cuts, etc, that's how much "
                                       "money you get per turn.\n\nIncome: %s\nExpenses: %s",
                                       formatThousands(b.netIncome).c_str(), formatThousands(b.expenses).c_str());
                    });
    // Shown only with the cheat panel on: the points stored for the empire, then in brackets those
    // of the balance just computed, so that the two can be compared.
    if (ingameCheatPanel) {
        tPrintf("[dev] EcoPts: %d (%d)", owners[OWNER_EMPIRE].economyPoints, b.economyPoints);
        tNewLine();
    }
}

// [SECTION] Budget

namespace {

/** One budget row: its texts and how its level tooltips read. */
struct CBudgetRow {
    // The BUDGET_ id handed to the economy calls, which also selects the case in budgetLevelTip
    // and goes into the button ids.
    int32_t budget;
    // The caption is printed above the buttons; title and description appear only in the caption's
    // tooltip.
    const char* caption;
    const char* title;
    const char* description;
};
const CBudgetRow BUDGET_ROWS[] = {
    {BUDGET_ARMY, "Army", "Army budget",
     "Affects planetary defensive installations and ground troops stationed on planets."},
    {BUDGET_FLEET, "Fleet", "Fleet budget", "Affects the number of active squadrons."},
    {BUDGET_ADMINISTRATION, "Administration", "Administration budget", "Affects Bureaucracy and Tax Efficiency."},
    {BUDGET_SCIENCE, "Science", "Science budget", "Affects research."},
    {BUDGET_INFRASTRUCTURE, "Infrastructure", "Infrastructure budget",
     "Affects local planetary infrastructure points, free upkeep, range of communication broadcast towers, etc."},
    {BUDGET_PALACE, "Imperial Palace", "Imperial Palace budget",
     "Affects palace guards and institutions directly tied to the imperial court."},
};
// These three tables are indexed directly by budget level, starting at 0, and budgetLevelTip does
// not check the range. Each needs economyBudgetLevelMax + 1 entries for its budget, so raising a
// maximum above 4 for the army or fleet, or above 3 for science, calls for a longer table.
const int32_t ARMY_TROOPS[] = {50, 80, 100, 120, 150};
const int32_t FLEET_PERCENT[] = {-30, 0, 10, 20, 30};
const int32_t SCIENCE_PERCENT[] = {-30, 0, 10, 20};

/** A signed percent line of a level tooltip ("No effect" at 0 when asked). */
void percentLine(CRichText& rt, int32_t v, const char* text)
{
    // Zero gets no special wording here; a case that wants "No effect" tests for it before
    // calling. The text is translated here, so callers pass it raw and with its leading space.
    richTextAppendPercentSigned(rt, v);
    richTextAppend(rt, T(text));
}

}  // namespace

/** See empire_screens.h. */
void budgetArmyLevelTooltip(int32_t level, int32_t maxTroops, CRichText& rt)
{
    // The troop limit comes from the caller, while the other figures follow from the level:
    // invasion troops go from 10 at level 0 to 30 at level 4, and installations from 5 to 25.
    richTextAppend(rt, T("Maximum ground troops on planets "));
    richTextAppendInt(rt, maxTroops);
    richTextAppend(rt, "\n");
    richTextAppend(rt, T("Ground invasion troops per turn "));
    richTextAppendIntSigned(rt, 5 * level + 10);
    richTextAppend(rt, T(" (dropped on enemy planets)"));
    richTextAppend(rt, "\n");
    richTextAppend(rt, T("Maximum defensive installations on planets "));
    richTextAppendInt(rt, 5 * level + 5);
    // Only the two ends of the scale change the reinforcement speed; levels 1 to 3 add no such
    // line.
    if (level == 0) richTextAppend(rt, T("\n\nHalved ground troops & defensive installations reinforcement speed"));
    if (level == 4) richTextAppend(rt, T("\n\nDoubled ground troops & defensive installations reinforcement speed"));
}

namespace {

/** The tooltip of one level of a budget row. */
void budgetLevelTip(int32_t budget, int32_t L, CRichText& rt)
{
    switch (budget) {
    case BUDGET_ARMY: budgetArmyLevelTooltip(L, ARMY_TROOPS[L], rt); return;
    case BUDGET_FLEET:
        if (FLEET_PERCENT[L] == 0) richTextAppend(rt, T("No effect"));
        else percentLine(rt, FLEET_PERCENT[L], " max commanded squadrons");
        return;
    case BUDGET_ADMINISTRATION:
        // Level 1 is the neutral point, so the formulas below use L - 1. Level 0 therefore turns
        // each effect round (+5% upkeep, -5% tax efficiency, -8% ministries, -5 points), and level
        // 3 gives -10%, +10%, +16% and +10.
        if (L == 1) {
            richTextAppend(rt, T("No effect"));
            return;
        }
        percentLine(rt, (L - 1) * -5, " to Bureaucracy upkeep");
        richTextAppend(rt, "\n");
        percentLine(rt, (L - 1) * 5, " to Tax Efficiency");
        richTextAppend(rt, "\n");
        percentLine(rt, (L - 1) * 8, " to All Ministries Efficiency");
        richTextAppend(rt, "\n");
        richTextAppendIntSigned(rt, (L - 1) * 5);
        richTextAppendIcon(rt, ICON_ADMIN_POINTS);
        richTextAppend(rt, T(" per turn"));
        return;
    case BUDGET_SCIENCE:
        if (SCIENCE_PERCENT[L] == 0) richTextAppend(rt, T("No effect"));
        else percentLine(rt, SCIENCE_PERCENT[L], " research points generation");
        return;
    case BUDGET_INFRASTRUCTURE:
        // Level 1 gives 0% here but gets no "No effect" shortcut, because the lines below still
        // have something to tell at that level.
        percentLine(rt, (L - 1) * 5, " to planetary infrastructure points (governors spend it on improvements)");
        // The integer division raises the free towers at every second level: 1 at levels 0 and 1,
        // 2 at levels 2 and 3, 3 at level 4. Starbases and range grow with each level, so level 2
        // frees 4 starbases and reaches 80 parsecs.
        richTextPrintf(rt, "\nFree upkeep for %d Communication Broadcast Towers", L / 2 + 1);
        richTextPrintf(rt, "\nFree upkeep for %d Starbases", L + 2);
        richTextPrintf(rt, "\nRange of Communication Broadcast Towers %d parsecs", 60 + 10 * L);
        return;
    case BUDGET_PALACE:
        // Here the lowest level is the neutral one, so the effects scale with L itself: level 3
        // gives 45% and 6%.
        if (L == 0) {
            richTextAppend(rt, T("No effect"));
            return;
        }
        percentLine(rt, 15 * L, " to Heraldic Bureau output (generating charters/titles/medals)");
        richTextAppend(rt, "\n");
        percentLine(rt, 2 * L, " to Palace Guards");
        return;
    default: return;
    }
}

}  // namespace

/** See empire_screens.h. */
void budgetRowHeader(const char* caption, const char* title, const char* description)
{
    // The size is set before the caption is measured, as the centring needs the width in the font
    // it is printed with. The three texts are expected already translated.
    tSetFontSize(16);
    const int32_t w = tGetStringLen(caption);
    tSetCursor(iWindowCurrent.x + (iWindowCurrent.w - w) / 2, tGetY());
    const CEmpireTip mark = empireTipBegin();
    tPrint(caption);
    empireTipEnd(mark, [title, description](CRichText& rt) {
        richTextAppend(rt, title);
        richTextAppend(rt, "\n\n");
        richTextAppend(rt, description);
    });
    tNewLine();
}

/** See empire_screens.h. */
bool budgetLevelButton(int32_t row, int32_t levels, int32_t level, int32_t cost, const CRichText& tooltip)
{
    // Position and height come from budgetButtonX and the text cursor, which this function leaves
    // where it is, so that the buttons of a row share one line. budgetRowEnd moves the cursor down
    // afterwards.
    const int32_t x = budgetButtonX(level, levels);
    const int32_t y = tGetY();
    // Three looks: a level not in force is inactive, the one in force is normal, and the one in
    // force turns to the disabled colour while the budget cannot be edited.
    if (level != economyBudgetLevel(row)) guiSetInactiveColor();
    else if (!economyBudgetEditable()) guiSetDisabledColor();
    else guiButtonColorReset();
    char caption[16];
    snprintf(caption, sizeof caption, "%d", cost);
    // A hundred ids are set aside for each row, so levels below 100 cannot meet the next row's
    // ids.
    const bool clicked =
        guiButtonRich(FINANCESID_BUDGET + row * 100 + level, x, y, BUDGET_BUTTON_W, BUDGET_BUTTON_H, caption, tooltip);
    guiButtonColorReset();
    return clicked;
}

/** See empire_screens.h. */
void budgetRowEnd(int32_t row, int32_t clickedLevel)
{
    // Minus one stands for no click. The test is >= 0 because level 0 is a real choice.
    if (clickedLevel >= 0) economySetBudgetLevel(row, clickedLevel);
    // The cursor is still at the top of the buttons here, so it goes down by their height and a
    // gap: 33 + 6 = 39 units.
    tSetCursor(iWindowCurrent.x + 8, tGetY() + BUDGET_BUTTON_H + 6);
    // Takes back the larger font the caller set for the button captions.
    tSetFontSize(16);
}

/** See empire_screens.h. */
void financesDrawBudget()
{
    innerWindow(iWindowContent.h);
    // The two lines above the rows in the size the tab row leaves (16, 14 in wide font mode).
    fontSizeSmall();
    // Read before the rows below handle their clicks, so the points in this header follow a click
    // one frame later.
    const int32_t available = economyBudgetPointsAvailable(), used = economyBudgetPointsUsed();
    const int32_t exerted = economyBudgetExertedCost();
    CEmpireTip mark = empireTipBegin();
    tPrint(T("Unallocated budget points "));
    tSetColorById(COLID_YELLOW);
    // Goes below zero when more is spent than available: 10 available and 12 used shows -2. The
    // cost in brackets appears when that excess has a price.
    tPrintf("%d", available - used);
    tSetColorById(COLID_WHITE);
    if (exerted != 0) {
        tPrintf(" (cost %s", formatThousands(exerted).c_str());
        iDrawIcon(ICON_MONEY);
        tPrint(T(" per turn)"));
    }
    // Placed after the optional cost, so that the hover area covers the whole line, whichever form
    // it took.
    empireTipEnd(mark, [=](CRichText& rt) {
        richTextPrintf(rt,
                       "Available budget points %d\nUsed budget points %d\nUnallocated budget points %d\n\nYou can "
                       "use more budget points than you have but you will need to spend credits per turn.",
                       available, used, available - used);
    });
    tNewLine();
    const int32_t allowed = game.budgetChangesAllowed, left = game.budgetChangesAllowed - game.budgetChangesUsed;
    mark = empireTipBegin();
    tPrint(T("Number of budget changes this season left "));
    tSetColorById(COLID_GREY);
    tPrintf("%d", left);
    tSetColorById(COLID_WHITE);
    empireTipEnd(mark, [=](CRichText& rt) {
        richTextPrintf(rt,
                       "You are allowed %d budget changes per season.\nYou can still change budget %d times this "
                       "season.\nYou can always adjust budget if you have negative treasury.",
                       allowed, left);
        richTextAppend(rt, "\n");
        richTextAppend(rt, T("New season starts at each Great Council Gathering."));
    });
    tNewLine();
    tNewLine();
    for (const CBudgetRow& r : BUDGET_ROWS) {
        budgetRowHeader(T(r.caption), T(r.title), T(r.description));
        // Level 0 is a choice as well, so a maximum of 4 means five buttons.
        const int32_t levels = economyBudgetLevelMax(r.budget) + 1;
        int32_t clicked = -1;
        tSetFontSize(24);
        for (int32_t L = 0; L < levels; ++L) {
            // The same position budgetLevelButton works out for itself, and the same cursor line,
            // so the hover area and the button coincide. A change to one must be made to the
            // other.
            const int32_t x = budgetButtonX(L, levels);
            const CRichText& tip = empireButtonTip(x, tGetY(), BUDGET_BUTTON_W, BUDGET_BUTTON_H,
                                                   [&](CRichText& rt) { budgetLevelTip(r.budget, L, rt); });
            // A click is only noted here and applied by budgetRowEnd after the loop. Applied at
            // once, it could change the level in force halfway through the row, and the buttons
            // would be coloured by two different levels.
            if (budgetLevelButton(r.budget, levels, L, economyBudgetLevelCost(r.budget, L), tip)) clicked = L;
        }
        budgetRowEnd(r.budget, clicked);
    }
}

// [SECTION] Trade and F.E.D. income

/** See empire_screens.h. */
void financesDrawTrade()
{
    innerWindow(iWindowContent.h);
    fontSizeText();
    tPrint(T("Trade partners:"));
    tNewLine();
    fontSizeSmall();
    // 64 bits wide, since many large trade values added together could exceed 32 bits.
    int64_t sum = 0;
    for (int32_t o = 1; o < OWNER_SLOTS; ++o) {
        if (!economyIsTradePartner(o)) continue;
        const int32_t value = economyTradeValue(o);
        // Added before the war check, so a partner marked WAR still counts with whatever value
        // economyTradeValue gives for it.
        sum += value;
        interfaceDrawOwnerCrest(o, 0);
        tPrintf(" %s  (", owners[o].name);
        tSetColorById(COLID_GREY);
        tPrintString(formatThousands(value));
        tSetColorById(COLID_WHITE);
        tPrint(")");
        if (diplomacy[OWNER_EMPIRE][o].war != 0) {
            tSetColorById(COLID_RED);
            tPrint(T(" WAR"));
            tSetColorById(COLID_WHITE);
        }
        tNewLine();
    }
    tNewLine();
    // Limited to the largest 32-bit value before the cast, so a huge sum shows as that maximum and
    // does not wrap. Only this line is limited; the income below works from the full sum.
    const int32_t base = static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX));
    const int32_t efficiency = owners[OWNER_EMPIRE].OSTAT[OSTAT_TRADE_EFFICIENCY];
    empireValueLine("Trade base", formatThousands(base), COLID_YELLOW, ICON_MONEY,
                    [](CRichText& rt) { richTextAppend(rt, T("Base trade income (at 100% efficiency).")); });
    empireValueLine("Trade efficiency", std::to_string(efficiency) + "%", COLID_YELLOW, 0, [](CRichText& rt) {
        richTextAppend(rt, T("Percentage of trade imperial merchants can collect."));
    });
    // Multiplied before dividing, to lose as little as possible: 1250 at 85% is 106250 / 100 =
    // 1062, while dividing first would give 12 * 85 = 1020. The fraction is dropped.
    const int64_t trade = sum * efficiency / 100;
    empireValueLine("Trade", formatThousands64(trade), COLID_YELLOW, ICON_MONEY,
                    [](CRichText& rt) { richTextAppend(rt, T("Total income from trade.")); });
}

/** See empire_screens.h. */
void financesDrawFedIncome()
{
    innerWindow(iWindowContent.h);
    fontSizeText();
    CEmpireTip mark = empireTipBegin();
    tPrint(T("Shareholders of Feudal Economic Directorate:"));
    empireTipEnd(mark, [](CRichText& rt) {
        richTextAppend(rt, T("Feudal Economic Directorate controls and distributes income from all imperial fiefs and "
                             "colonies according to the percentage of shares each house controls."));
    });
    tNewLine();
    fontSizeSmall();
    // The rows make a table that holds any amount and any name on its line: the crest and
    // the name at the left, then the shares and the wealth columns, each label at its
    // column's left and the amount with its icon right-aligned, the wealth column ending at
    // the inner window's right margin (as wide as the left one). The amounts give the
    // columns their widths; the name takes what is left before the shares, made smaller or
    // cut to fit it (the shares' label begins with its own spaces).
    const std::string sharesLabel = textWithString("   %s:", T("Shares"));
    const std::string wealthLabel = textWithString("  %s:", T("Wealth"));
    // A first pass over the houses finds the widest amounts, as the columns must be placed before
    // the first row is drawn. It measures the same strings, leading space included, and in the
    // same font as the drawing loop; if one differs, the amounts no longer fit their columns.
    int32_t sharesW = 0, wealthW = 0;
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) {
        const int32_t shares = houseGetAttribute(h, HOUSEATTR_FED_SHARES);
        sharesW = std::max(sharesW, tGetStringLenString(" " + formatThousands(shares)));
        wealthW = std::max(wealthW, tGetStringLenString(" " + formatThousands(houseGetWealth(h))));
    }
    // Taken from the cursor, which is at the start of a line here; further along the line it would
    // not be the left margin.
    const int32_t margin = tGetX() - iWindowCurrent.x;
    const int32_t wealthEnd = iWindowCurrent.right - margin;
    // The columns are worked out from right to left. With a right end at 552, a label of 50 and
    // amounts up to 60 wide, the wealth column starts at 552 - ICON_SIZE - 110, and the shares
    // column ends exactly there.
    const int32_t wealthX = wealthEnd - ICON_SIZE - wealthW - tGetStringLenString(wealthLabel);
    const int32_t sharesEnd = wealthX;
    const int32_t sharesX = sharesEnd - ICON_SIZE - sharesW - tGetStringLenString(sharesLabel);
    const auto column = [](int32_t x, int32_t end, const std::string& label, const std::string& amount, int32_t icon) {
        tSetCursor(x, tGetY());
        tPrintString(label);
        // The amount is placed by its own width so that it ends ICON_SIZE before the column's end,
        // which leaves room for the icon drawn right after it.
        tSetCursor(end - ICON_SIZE - tGetStringLenString(amount), tGetY());
        tSetColorById(COLID_GREY);
        tPrintString(amount);
        tSetColorById(COLID_WHITE);
        iDrawIcon(icon);
    };
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) {
        const CHouse& house = houses[h];
        const int32_t shares = houseGetAttribute(h, HOUSEATTR_FED_SHARES);
        const int32_t wealth = houseGetWealth(h);
        mark = empireTipBegin();
        // The crest is drawn at given coordinates, so the cursor is moved past it separately. Both
        // use the font size plus 4, 20 units for a font of 16, and have to change together.
        houseDrawCrestPlain(h, tGetX(), tGetY(), tGetFontSize() + 4);
        tSetCursor(tGetX() + tGetFontSize() + 4, tGetY());
        tPrint("    ");
        // The room left is measured from the cursor after the crest and the spaces, so the name
        // ends before sharesX however long it is.
        textPrintFitted(houseGetName(h), sharesX - tGetX());
        column(sharesX, sharesEnd, sharesLabel, " " + formatThousands(shares), ICON_FED_SHARES);
        column(wealthX, wealthEnd, wealthLabel, " " + formatThousands(wealth), ICON_NOBLE_MONEY);
        // The mark was taken before the crest and the line is not yet ended, so hovering anywhere
        // from the crest to the wealth icon brings up the tooltip.
        empireTipEnd(mark, [h, shares, wealth, &house](CRichText& rt) {
            richTextAppend(rt, T("Treasury of noble house "));
            richTextAppendHouseCrestName(rt, h);
            richTextAppend(rt, "\n\n");
            richTextAppend(rt, T("Shares in Feudal Economic Directorate "));
            richTextAppendInt(rt, shares);
            richTextAppendIcon(rt, ICON_FED_SHARES);
            richTextAppend(rt, "  (");
            richTextAppendPercentFloat(rt, houseFedSharePercent(h));
            richTextAppend(rt, ")\n\n");
            const auto line = [&rt](const char* label, int32_t v, bool last) {
                richTextAppend(rt, T(label));
                richTextAppendIntSigned(rt, v);
                richTextAppendIcon(rt, ICON_MONEY);
                if (!last) richTextAppend(rt, "\n");
            };
            line("Income from F.E.D. shares (last turn) ", house.fedDividend, false);
            line("Income from rank (last turn) ", house.rankIncome, false);
            // The total is read from the house's own field and not added up from the two lines
            // above.
            line("Income total (last turn) ", house.income, true);
            richTextAppend(rt, "\n\n");
            richTextAppend(rt, T("Wealth "));
            richTextAppendInt(rt, wealth);
            richTextAppendIcon(rt, ICON_NOBLE_MONEY);
            richTextAppend(rt, "\n\n");
            richTextAppendNote(rt, T("Income from all imperial fiefs and colonies is transfered to Feudal Economic "
                                     "Directorate and then redistributed back to noble houses according to percentage "
                                     "of shares they control. This system was invented to prevent quarrels on planet "
                                     "quality and to encourage taking over distant worlds which the Empire should "
                                     "control for strategic rather than economic reasons."));
        });
        tNewLine();
    }
    tNewLine();
    empireValueLine("F.E.D. income", plus(economyFedPool()), COLID_WHITE, ICON_MONEY, [](CRichText& rt) {
        richTextAppend(rt, T("Total income from imperial fiefs and colonies at disposal of the Feudal Economic "
                             "Directorate."));
        richTextAppend(rt, "\n\n");
        richTextAppend(rt, T("This income will be redistributed back to noble houses based on the percentage of shares "
                             "they control."));
    });
}

// [SECTION] The window

/** See empire_screens.h. */
void financesRecompute()
{
    // The ministries take the budget (the Administration level), so they are recomputed in
    // the frame a changed level is put into effect (the budget's changed flag, which putting
    // the levels into effect clears). Only then: the end of a turn recomputes them before
    // the money balance, whose new bureaucracy cost their savings would take up if a frame
    // that changes nothing recomputed them, and viewing changes nothing.
    const bool levelsChanged = game.budgetChanged != 0;
    // Has to stay below the reading of levelsChanged: read after this call the flag would already
    // be cleared, and departmentUpdateAll would not run for a changed budget.
    economyApplyBudgetLevels();
    planetsCommRangeBands();
    researchRecalculate();
    if (levelsChanged) departmentUpdateAll();
    stabilityCompute();
}

/** See empire_screens.h. */
void financesScreen()
{
    iWindowOpen(0, 3, FINANCES_W, IWINDOW_SIZE_STANDARD);
    iWindowTitle(T("Finances"));
    // The range test relies on the tab constants being consecutive from Taxes to F.E.D. Any other
    // value falls back to Taxes before the tab row and the switch read it.
    if (inGameSubTab < FINANCES_TAB_TAXES || inGameSubTab > FINANCES_TAB_FED) inGameSubTab = FINANCES_TAB_TAXES;
    CInterface::beginTabs();
    CInterface::tab(FINANCES_TAB_TAXES, MINIHELP_TAXES, T("Taxes"));
    CInterface::tab(FINANCES_TAB_BUDGET, MINIHELP_BUDGET, T("Budget"));
    CInterface::tab(FINANCES_TAB_TRADE, MINIHELP_TRADE, T("Trade"));
    CInterface::tab(FINANCES_TAB_FED, MINIHELP_FED, T("F.E.D. Income"));
    CInterface::endTabs();
    interfaceDrawBigPicture("screen_finances.png");
    // A further tab needs a case here and a place inside the range tested above; otherwise its
    // number is reset or ends up drawing Taxes.
    switch (inGameSubTab) {
    case FINANCES_TAB_BUDGET: financesDrawBudget(); break;
    case FINANCES_TAB_TRADE: financesDrawTrade(); break;
    case FINANCES_TAB_FED: financesDrawFedIncome(); break;
    default: financesDrawTaxes(); break;
    }
    // Runs after the tab is drawn, so it takes in this frame's clicks, and for whichever tab is
    // open. Figures already drawn from the tables it rebuilds catch up on the next frame.
    financesRecompute();
    iWindowEnd();
}
