// topbar_status.cpp: the top bar's status items and their tooltips (see topbar_status.h).
#include "game/ui/topbar_status.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "court/model/court.h"
#include "court/model/court_services.h"
#include "court/model/heraldry.h"
#include "court/model/house.h"
#include "court/model/laws.h"
#include "court/model/reforms.h"
#include "court/model/scenario.h"
#include "empire/model/economy.h"
#include "empire/model/empire_services.h"
#include "empire/model/rebellion.h"
#include "engine/core/input.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/text.h"
#include "game/model/bonus_tables.h"
#include "game/model/planet_rules.h"
#include "game/model/records.h"
#include "game/model/rules.h"
#include "game/ui/screens_table.h"
#include "gui/icon.h"
#include "gui/model/format.h"
#include "gui/model/icon_table.h"
#include "gui/model/richtext.h"
#include "gui/model/tooltip_model.h"
#include "gui/tooltip.h"

namespace {

/** The gap printed after an item. */
constexpr const char* TOPBAR_GAP = "  ";
/** Food coverage from which it is shown green, and below which red (yellow between). */
constexpr int32_t TOPBAR_FOOD_COVERED = 100;
// Both bounds are inclusive: coverage of 100 is green, 99 and 50 are yellow, 49 is red. The upper
// bound is also what topBarFoodCoverage returns when nothing is consumed.
constexpr int32_t TOPBAR_FOOD_SHORT = 50;
/** A reform in progress halves the legislation gain. */
constexpr int32_t TOPBAR_REFORM_LEGISLATION_PERCENT = -50;

/** The heraldic bureau's estimate and what it was computed from. */
struct CHeraldryEstimate {
    // False until the first estimate is stored. It forces that first computation even when the
    // zeros below happen to equal the game's values.
    bool known = false;
    // The inputs the stored estimate belongs to; a change in one of them makes
    // topBarHeraldryTurnsToNext compute again. If the estimate comes to depend on another value,
    // add it here and to that comparison, or an outdated number would be shown.
    int32_t turn = 0, progress = 0, budgetBonus = 0, stability = 0;
    int32_t turns = 0;
    // Counts the computations, not the requests, so that the effect of the cache can be observed.
    // topBarStatusReset sets it back to 0.
    int32_t computed = 0;
};
CHeraldryEstimate heraldryEstimate;

/** The tooltip text of the frame (kept, so a tooltip shown frame after frame allocates
 *  nothing new). */
CRichText& frameTooltip()
{
    // Built on the first call and kept until the program ends. All items share this one object, so
    // each tooltip builder has to start with richTextClear, or the previous item's text would stay
    // in front of its own.
    static CRichText rt;
    return rt;
}

/** Registers the area printed since the origin with the builder's tooltip, building it
 *  only when the mouse is over the area (what the tooltip would show anyway). */
void offerTooltip(void (*build)(CRichText&))
{
    // The origin is the one statusItem marked before printing, and the other corner comes from the
    // text cursor and font size. This must therefore run after the item is printed and before
    // anything else moves the cursor.
    const CTooltipManager& m = tooltipManager();
    const CTooltipRect r = tooltipRectFromOrigin(m.originX, m.originY, tGetX(), tGetY(), tGetFontSize());
    const int32_t mx = engineInput.mouseX, my = engineInput.mouseY;
    // The right and bottom edges are the last pixels inside the area: x 10 and width 20 give 29,
    // so a mouse at 30 is outside. A width of 0 gives an edge left of x, which no position can
    // satisfy. The 64-bit sum cannot overflow.
    const int64_t right = static_cast<int64_t>(r.x) + r.w - 1;
    const int64_t bottom = static_cast<int64_t>(r.y) + r.h - 1;
    // Leaving here skips both the building and the registration, so an item that is not hovered
    // costs only this test. It also keeps the measuring pass of topBarEmpireStatus quiet, because
    // that pass prints far above the screen.
    if (mx < r.x || my < r.y || mx > right || my > bottom) return;
    CRichText& rt = frameTooltip();
    build(rt);
    tooltipRegisterAreaRich(r.x, r.y, r.w, r.h, rt);
}

/** One item: an icon (or a picture file), its number, its tooltip and, unless it is the
 *  last of the left group, the gap. */
void statusItem(int32_t icon, const char* image, const std::string& number, void (*tooltip)(CRichText&), bool gap)
{
    // Has to come before the icon, so that the tooltip area covers the icon as well as the number.
    tooltipMarkOrigin();
    // A picture file takes precedence over the icon number; callers with a picture pass 0 as the
    // icon.
    if (image != nullptr) iDrawImageSmall(image);
    else iDrawIcon(icon);
    tPrintString(number);
    // Comes before the gap on purpose: the area reaches to the text cursor, so printing the gap
    // first would make the empty space after the number react to the mouse too.
    offerTooltip(tooltip);
    if (gap) tPrint(TOPBAR_GAP);
}

/** The left group at the text cursor. */
void empireStatusItems()
{
    // topBarEmpireStatus runs this function twice, once to measure and once to draw. Everything
    // printed here must take the same width both times, so no step may change a value that is
    // printed or depend on whether rendering is on.
    statusItem(ICON_CENTRALIZATION, nullptr, formatThousands(gameCentralization()), topBarCentralizationTooltip, true);
    statusItem(ICON_STABILITY, nullptr, formatThousands(gameStability()), topBarStabilityTooltip, true);
    // The rebels item is supplied through a function pointer that may be null, in which case the
    // item is left out. The gap after it is printed either way, so without the item the stability
    // and population items stand two gaps apart.
    if (INGAME_FRAME_PARTS.rebelsItem != nullptr) INGAME_FRAME_PARTS.rebelsItem();
    tPrint(TOPBAR_GAP);
    statusItem(0, TOPBAR_IMAGE_POPULATION, formatThousands(topBarPopulation()), topBarPopulationTooltip, true);
    statusItem(0, topBarHappinessImage(game.happiness), formatThousands(game.happiness), topBarHappinessTooltip, true);
    statusItem(ICON_MONEY, nullptr, formatThousands(game.treasury), topBarTreasuryTooltip, true);
    // No gap after the last item: it would count towards the measured width and leave the group
    // ending short of x.
    statusItem(ICON_NOBLE_MONEY, nullptr, formatThousands(houseGetWealth(HOUSE_ROYAL)), topBarRoyalTreasuryTooltip,
               false);
}

// [SECTION] Tooltip pieces

/** label, the value signed, the icon, a line break. */
void signedLine(CRichText& rt, const char* label, int32_t value, int32_t icon)
{
    richTextAppend(rt, label);
    richTextAppendIntSigned(rt, value);
    richTextAppendIcon(rt, icon);
    richTextNewLine(rt);
}

/** label, the value as a float coloured by its sign, the legislation icon, a line break. */
void legislationLine(CRichText& rt, const char* label, float value)
{
    richTextAppend(rt, label);
    richTextAppendFloatSignColored(rt, value);
    richTextAppendIcon(rt, ICON_LEGISLATION_POINTS);
    richTextNewLine(rt);
}

/** "\n" label, the value signed, the administrative points icon, " per turn ". */
void adminLine(CRichText& rt, const char* label, int32_t value, bool newLine)
{
    // The line break goes in front of the line instead of behind it, so a list made of these lines
    // ends without an open empty line. The first line passes false because the heading has already
    // ended its own line.
    if (newLine) richTextNewLine(rt);
    richTextAppend(rt, label);
    richTextAppendIntSigned(rt, value);
    richTextAppendIcon(rt, ICON_ADMIN_POINTS);
    richTextAppend(rt, " per turn ");
}

/** One line of the stability bonuses: the threshold in green once reached, then the text. */
void stabilityBonusHead(CRichText& rt, int32_t threshold, int32_t stability)
{
    // Reaching the threshold exactly counts: with a threshold of 60, stability 60 is green and 59
    // is grey. The colour is reset at the end, so the text the caller adds afterwards is not
    // tinted.
    richTextSetColorId(rt, stability >= threshold ? COLID_GREEN : COLID_GREY);
    richTextPrintf(rt, " %d+", threshold);
    richTextAppendIcon(rt, ICON_STABILITY);
    richTextColorReset(rt);
}

}  // namespace

// [SECTION] The items

/** See topbar_status.h. */
void topBarEmpireStatus(int32_t x, int32_t y)
{
    // Measured first, off screen with nothing drawn, so that the last item ends at x.
    const int32_t rendering = renderer.rendering;
    // The previous state was saved and is put back after measuring, instead of rendering simply
    // being switched on. A caller that had already turned drawing off therefore keeps it off.
    gDisableRendering();
    // Starting at 0 makes the cursor position after the items equal to their width. The negative y
    // keeps the tooltip areas of this pass away from the mouse.
    tSetPosition(0, -1000);
    empireStatusItems();
    const int32_t width = tGetX();
    renderer.rendering = rendering;
    // Starts far enough left for the group to end at x: for x 900 and a measured width of 400,
    // printing starts at 500.
    tSetPosition(x - width, y);
    empireStatusItems();
}

/** See topbar_status.h. */
void topBarRulerResources(int32_t x, int32_t y)
{
    // This group runs rightwards from x, so unlike the left group it needs no measuring pass, and
    // the gap after its last item does no harm to its position.
    tSetPosition(x, y);
    // Focus points are a float and are shown here as a whole number, while the tooltip prints the
    // float itself. Legislation points below are treated the same way.
    statusItem(ICON_FOCUS_POINTS, nullptr, formatThousands(truncateToInt32(game.focusPoints)), topBarFocusPointsTooltip,
               true);
    statusItem(ICON_ADMIN_POINTS, nullptr, formatThousands(game.adminPoints), topBarAdminPointsTooltip, true);
    statusItem(ICON_HONORARY_TITLES, nullptr, formatThousands(honoraryTitleStockTotal()), topBarHeraldryTooltip, true);
    statusItem(ICON_LEGISLATION_POINTS, nullptr, formatThousands(truncateToInt32(game.legislation)),
               topBarLegislationTooltip, true);
}

// [SECTION] Values

/** See topbar_status.h. */
const char* topBarHappinessImage(int32_t happiness)
{
    // Both comparisons are strict, so a happiness equal to either bound still gets the neutral
    // picture.
    if (happiness < HAPPINESS_NEUTRAL) return TOPBAR_IMAGE_UNHAPPY;
    if (happiness > TOPBAR_HAPPY_ABOVE) return TOPBAR_IMAGE_HAPPY;
    return TOPBAR_IMAGE_NEUTRAL;
}

/** See topbar_status.h. */
int32_t topBarPopulation()
{
    const COwner& e = owners[OWNER_EMPIRE];
    // Widening the first operand makes the whole sum 64-bit, so four large counts cannot overflow.
    // The division comes after the adding to keep the remainders: 600 and 600 give 1, while
    // dividing each one first would give 0.
    const int64_t sum = int64_t{e.populationOwnRace} + e.populationOtherRaces + e.planetStatTotal + e.populationRobots;
    return clampToInt32(sum / 1000);
}

/** See topbar_status.h. */
int32_t topBarProcessedFood()
{
    const COwner& e = owners[OWNER_EMPIRE];
    // The processing bonus is a percentage on top of the raw food: 250 raw with a bonus of 20
    // gives 250 * 120 / 100 = 300. Multiplying first in 64 bits keeps precision and avoids
    // overflow; the fraction is dropped, so 33 raw with a bonus of 10 gives 36.
    const int64_t food = int64_t{e.rawFood} * (100 + int64_t{e.OSTAT[OSTAT_FOOD_PROCESSING]}) / 100;
    return clampToInt32(food);
}

/** See topbar_status.h. */
int32_t topBarFoodCoverage(int32_t processed, int32_t consumption)
{
    // Without consumption there is nothing to cover, so it counts as fully covered; this also
    // keeps zero out of the division below.
    if (consumption <= 0) return TOPBAR_FOOD_COVERED;
    // Rounds down, so 199 food for a consumption of 200 gives 99 and is not yet shown as covered.
    // A tiny consumption with much food can exceed 32 bits, hence the clamp.
    const int64_t percent = int64_t{processed} * 100 / consumption;
    return clampToInt32(percent);
}

/** See topbar_status.h. */
int32_t topBarHeraldryTurnsToNext()
{
    CHeraldryEstimate& e = heraldryEstimate;
    // Read once, so that the value compared and the value stored are the same.
    const int32_t stability = gameStability();
    // The estimate is computed again when none exists yet or when one of the stored inputs
    // differs. Because the turn is among them, a new turn refreshes it even if progress, budget
    // and stability stayed the same.
    if (!e.known || e.turn != game.turn || e.progress != game.heraldicProgress ||
        e.budgetBonus != game.heraldicBudgetPercent || e.stability != stability) {
        e.known = true;
        e.turn = game.turn;
        e.progress = game.heraldicProgress;
        e.budgetBonus = game.heraldicBudgetPercent;
        e.stability = stability;
        // The result may be HERALDIC_NEVER. It is cached like a number of turns, so callers must
        // test for it before printing.
        e.turns = heraldicBureauTurnsToNext();
        ++e.computed;
    }
    return e.turns;
}

/** See topbar_status.h. */
int32_t topBarHeraldryEstimates() { return heraldryEstimate.computed; }

/** See topbar_status.h. */
void topBarStatusReset()
{
    // The default values include known = false, so the next request computes again whatever the
    // game's values are, and the computation count restarts at 0.
    heraldryEstimate = CHeraldryEstimate();
    richTextClear(frameTooltip());
}

// [SECTION] Tooltips of the left group

/** See topbar_status.h. */
void topBarCentralizationTooltip(CRichText& rt)
{
    richTextClear(rt);
    const int32_t* c = game.centralizationCounters;
    richTextAppend(rt, "Centralization");
    richTextAppend(rt, "\n\n");
    richTextAppend(rt, "Sources of Centralization:");
    richTextNewLine(rt);
    signedLine(rt, " From the Great Imperial Charter ", c[CENTRALIZATIONTERM_CHARTER], ICON_CENTRALIZATION);
    signedLine(rt, " From Amendments to the Great Imperial Charter ", c[CENTRALIZATIONTERM_AMENDMENTS],
               ICON_CENTRALIZATION);
    signedLine(rt, " From Reforms ", c[CENTRALIZATIONTERM_REFORMS], ICON_CENTRALIZATION);
    // Events and other sources get a line only when they contribute; the three sources above are
    // listed even at 0.
    if (c[CENTRALIZATIONTERM_EVENTS] != 0)
        signedLine(rt, " From Events ", c[CENTRALIZATIONTERM_EVENTS], ICON_CENTRALIZATION);
    if (c[CENTRALIZATIONTERM_OTHER] != 0)
        signedLine(rt, " From Other ", c[CENTRALIZATIONTERM_OTHER], ICON_CENTRALIZATION);
    richTextNewLine(rt);
    richTextAppend(rt, "Effects of Centralization:");
    richTextNewLine(rt);
    // The thresholds come from the scenario constants, so the text follows them when they change.
    // The lines are printed whatever the current centralization is.
    const struct {
        int32_t at;
        const char* event;
    } events[3] = {{SCENARIO_CENTRALIZATION_1_AT, "Imperial Institutions"},
                   {SCENARIO_CENTRALIZATION_2_AT, "Modern Aristocracy"},
                   {SCENARIO_CENTRALIZATION_3_AT, "Absolute Monarchy"}};
    for (const auto& e : events) {
        richTextAppend(rt, " Requires ");
        richTextAppendInt(rt, e.at);
        richTextAppendIcon(rt, ICON_CENTRALIZATION);
        richTextAppend(rt, " to trigger \"");
        richTextAppend(rt, e.event);
        richTextAppend(rt, "\" event.");
        richTextNewLine(rt);
    }
    // The sign mode says which sign counts as good for the signed numbers that follow, and it
    // holds until the next change. Cheaper laws are good, so minus is the good sign here; each
    // effect below switches the mode where its meaning differs.
    richTextSetSignMode(rt, RICHTEXT_SIGN_GOODMINUS);
    richTextAppend(rt, " Reduces Legislation points needed for passing laws by ");
    richTextAppendPercentSigned(rt, static_cast<int32_t>(LAW_COST_PER_CENTRALIZATION));
    richTextAppendIcon(rt, ICON_LEGISLATION_POINTS);
    richTextAppend(rt, " per ");
    richTextAppendIcon(rt, ICON_CENTRALIZATION);
    richTextNewLine(rt);
    richTextSetSignMode(rt, RICHTEXT_SIGN_GOODPLUS);
    richTextAppend(rt, " Increases Reforms adoption speed by ");
    // Expresses the extra reform points as a percentage of the basic points per turn. Multiplying
    // by 100 first matters with whole numbers: 1 point against 20 gives 5, while dividing first
    // would give 0.
    richTextAppendPercentSigned(rt, REFORM_POINTS_PER_CENTRALIZATION * 100 / REFORM_POINTS_PER_TURN);
    richTextAppend(rt, " per ");
    richTextAppendIcon(rt, ICON_CENTRALIZATION);
    richTextNewLine(rt);
    // Upkeep is a cost, so an increase has to appear as bad; the mode goes back to plus for the
    // Core Worlds line below.
    richTextSetSignMode(rt, RICHTEXT_SIGN_GOODMINUS);
    richTextAppend(rt, " Increases Bureaucracy upkeep by ");
    richTextAppendPercentSigned(rt, ECONOMY_CENTRALIZATION_WEIGHT);
    richTextAppend(rt, " per ");
    richTextAppendIcon(rt, ICON_CENTRALIZATION);
    richTextNewLine(rt);
    richTextSetSignMode(rt, RICHTEXT_SIGN_GOODPLUS);
    richTextAppend(rt, " Increases maximum number of Core Worlds by ");
    richTextAppendIntSigned(rt, CORE_WORLDS_PER_CENTRALIZATION);
    richTextAppend(rt, " per ");
    richTextAppendIcon(rt, ICON_CENTRALIZATION);
    richTextNewLine(rt);
    richTextAppend(rt, " Decreases Noble Houses Opinion by ");
    richTextAppendIntSigned(rt, HOUSE_OPINION_PER_CENTRALIZATION);
    richTextAppend(rt, " per ");
    richTextAppendIcon(rt, ICON_CENTRALIZATION);
    richTextNewLine(rt);
    richTextSetSignMode(rt, RICHTEXT_SIGN_NONE);
    richTextNewLine(rt);
    richTextAppendNote(rt,
                       "Centralization of power in the Empire. The higher it gets the more actual power the Emperor "
                       "and imperial institutions have compared to Noble Houses.");
}

/** See topbar_status.h. */
void topBarStabilityTooltip(CRichText& rt)
{
    richTextClear(rt);
    const int32_t* s = game.stabilityTerms;
    const int32_t stability = gameStability();
    richTextAppend(rt, "Stability");
    richTextAppend(rt, "\n\n");
    richTextAppend(rt, "Sources of Stability:");
    richTextNewLine(rt);
    // The order of the rows is the order of the lines. A source marked as always is listed even at
    // 0, the others only when they contribute. A new stability term needs a row here to appear in
    // the tooltip.
    const struct {
        const char* label;
        int32_t term;
        bool always;
    } sources[8] = {{" Base ", STABILITYTERM_BASE, true},
                    {" From Monarchism of Noble Houses ", STABILITYTERM_NOBLE_MONARCHISM, true},
                    {" From the Imperial Court ", STABILITYTERM_IMPERIAL_COURT, true},
                    {" From Reforms ", STABILITYTERM_REFORMS, true},
                    {" From Penalties ", STABILITYTERM_PENALTIES, false},
                    {" From Lost Core Worlds ", STABILITYTERM_LOST_CORE_WORLDS, false},
                    {" From Events ", STABILITYTERM_EVENTS, false},
                    {" From Other ", STABILITYTERM_OTHER, false}};
    for (const auto& source : sources) {
        if (!source.always && s[source.term] == 0) continue;
        richTextAppend(rt, source.label);
        richTextAppendIntSigned(rt, s[source.term]);
        richTextAppendIcon(rt, ICON_STABILITY);
        richTextAppend(rt, " ");
        richTextNewLine(rt);
    }
    richTextNewLine(rt);
    richTextAppend(rt, "Bonuses from Stability:");
    richTextNewLine(rt);
    // Automatic number colouring is off for the whole bonus list, so that the green or grey of
    // stabilityBonusHead is what tells reached and unreached bonuses apart. It has to be switched
    // on again after the last line.
    richTextNumberColorOff(rt);
    stabilityBonusHead(rt, REBELLION_STABLE_EMPIRE, stability);
    richTextPrintf(rt, " %+d", REBELLION_STABILITY_POINTS);
    richTextAppendIcon(rt, ICON_REBELS);
    richTextAppend(rt, " per turn");
    richTextNewLine(rt);
    stabilityBonusHead(rt, COURT_STABILITY_THRESHOLD, stability);
    richTextPrintf(rt, " %+d", COURT_STABILITY_POINTS);
    richTextAppendIcon(rt, ICON_ADMIN_POINTS);
    richTextAppend(rt, " per turn");
    richTextNewLine(rt);
    // The heraldry tooltip tests the same constant for its line about doubled output, so both
    // tooltips change at the same stability.
    stabilityBonusHead(rt, HERALDIC_STABILITY_DOUBLED, stability);
    richTextAppend(rt, " Double output of Heraldic Bureau");
    richTextNewLine(rt);
    stabilityBonusHead(rt, LEGISLATION_STABILITY_THRESHOLD, stability);
    richTextPrintf(rt, " %+.2f", static_cast<double>(LEGISLATION_STABILITY_BONUS));
    richTextAppendIcon(rt, ICON_LEGISLATION_POINTS);
    richTextAppend(rt, " per turn");
    richTextNewLine(rt);
    stabilityBonusHead(rt, HOUSE_ROYAL_STABILITY_THRESHOLD, stability);
    richTextAppend(rt, " ");
    richTextAppendHouseCrest(rt, HOUSE_ROYAL);
    richTextAppend(rt, "Royal House Authority");
    richTextPrintf(rt, " %+d", HOUSE_ROYAL_STABILITY_AUTHORITY);
    richTextNewLine(rt);
    richTextNumberColorOn(rt);
    richTextAppend(rt, "\n\n");
    richTextAppendNote(rt, "Internal unity of the Empire. When stability reaches 0 the Empire will fall apart.");
}

/** See topbar_status.h. */
void topBarPopulationTooltip(CRichText& rt)
{
    richTextClear(rt);
    const COwner& e = owners[OWNER_EMPIRE];
    richTextAppend(rt, "Population");
    const struct {
        const char* image;
        int32_t count;
        const char* label;
    } groups[3] = {{TOPBAR_IMAGE_CITIZENS, e.populationOwnRace, "Terrans (citizens)"},
                   {TOPBAR_IMAGE_RESIDENTS, e.populationOtherRaces, "Alien humanoids (residents)"},
                   {TOPBAR_IMAGE_ROBOTS, e.populationRobots, "Robots & Androids (intelligent mechanic servants)"}};
    for (const auto& g : groups) {
        richTextAppend(rt, "\n ");
        richTextAppendImage(rt, g.image, 16);
        richTextSetColorId(rt, COLID_GREY);
        // The string made by formatThousands lives until the end of this statement, so its
        // characters stay valid during the call. Keeping the pointer for later use would not work.
        richTextPrintf(rt, " %sm ", formatThousands(g.count).c_str());
        richTextColorReset(rt);
        richTextAppend(rt, g.label);
    }
    richTextAppend(rt, "\n\n");
    richTextAppend(rt, "Essentials");
    richTextNewLine(rt);
    // Kept in a variable because both the printed amount and the coverage use it, so the two
    // cannot disagree.
    const int32_t processed = topBarProcessedFood();
    const int32_t consumption = e.foodRequired;
    richTextAppend(rt, " ");
    richTextAppend(rt, "Food ");
    richTextAppendInt(rt, processed);
    richTextAppend(rt, " / ");
    richTextAppendInt(rt, consumption);
    richTextAppendIcon(rt, ICON_FOOD_PROCESSED);
    // Switched off so that the percentage shows the colour chosen below, and switched on again
    // once the bracket is closed.
    richTextNumberColorOff(rt);
    richTextAppend(rt, " (");
    richTextAppend(rt, "consumption ");
    const int32_t coverage = topBarFoodCoverage(processed, consumption);
    // For example, 90 raw food with a processing bonus of 20 gives 108; against a consumption of
    // 120 that is 90 percent, which is yellow.
    const int32_t colour =
        coverage >= TOPBAR_FOOD_COVERED ? COLID_GREEN : (coverage >= TOPBAR_FOOD_SHORT ? COLID_YELLOW : COLID_RED);
    richTextSetColorId(rt, colour);
    richTextPrintf(rt, "%d%%", coverage);
    richTextColorReset(rt);
    richTextAppend(rt, ")");
    richTextNewLine(rt);
    richTextNumberColorOn(rt);
    richTextAppend(rt, "\n");
    richTextAppendNote(rt, "Terrans are granted full citizenship of the empire and are the most productive subjects of "
                           "the Emperor. Other humanoid races are granted resident status since we are a civilized "
                           "Empire and we do not look down on inferior beings.");
}

/** See topbar_status.h. */
void topBarHappinessTooltip(CRichText& rt)
{
    richTextClear(rt);
    const int32_t* s = game.happinessSources;
    richTextAppend(rt, "Happiness");
    richTextAppend(rt, "\n\n");
    richTextAppend(rt, "Current ");
    richTextAppendInt(rt, game.happiness);
    richTextAppendIcon(rt, ICON_HAPPINESS);
    richTextAppend(rt, "\n\n");
    richTextSetSignMode(rt, RICHTEXT_SIGN_GOODPLUS);
    richTextAppend(rt, "Sources of Happiness:");
    richTextAppendListItemValue(rt, "Base", s[HAPPINESSSOURCE_BASE]);
    richTextAppend(rt, " From Decadence ");
    richTextAppendIntSigned(rt, s[HAPPINESSSOURCE_DECADENCE]);
    richTextAppendListItemValue(rt, "From Food", s[HAPPINESSSOURCE_FOOD]);
    // Consumer goods are the one source left out at 0; the others are listed even when they add
    // nothing.
    if (s[HAPPINESSSOURCE_CONSUMER_GOODS] != 0)
        richTextAppendListItemValue(rt, "From Consumer goods", s[HAPPINESSSOURCE_CONSUMER_GOODS]);
    richTextAppendListItemValue(rt, "From Luxuries", s[HAPPINESSSOURCE_LUXURIES]);
    richTextAppendListItemValue(rt, "From Taxes", s[HAPPINESSSOURCE_TAXES]);
    richTextAppendListItemValue(rt, "From Government (Courtiers)", s[HAPPINESSSOURCE_COURTIERS]);
    richTextAppend(rt, "  (courtiers Charisma)");
    richTextAppendListItemValue(rt, "From Government (Governors)", s[HAPPINESSSOURCE_GOVERNORS]);
    richTextAppend(rt, "  (governors Charisma)");
    richTextAppendListItemValue(rt, "From Other", s[HAPPINESSSOURCE_OTHER]);
    richTextAppend(rt, "  (technologies, modifiers, etc)");
    richTextAppend(rt, "\n\n");
    richTextAppend(rt, "Effects: ");
    richTextNewLine(rt);
    richTextAppend(rt, " Planets loyalty ");
    // Both effects are worked out from the current happiness while the tooltip is built, so they
    // match the value printed at the top.
    richTextAppendPercentSigned(rt, planetHappinessLoyalty(game.happiness));
    richTextNewLine(rt);
    richTextAppend(rt, " Cities output ");
    richTextAppendPercentSigned(rt, planetHappinessCitiesOutput(game.happiness));
    richTextNewLine(rt);
    richTextAppend(rt, "\n");
    richTextAppendNote(rt, "Population happiness can be influenced by various sources. Food & luxuries availability, "
                           "charisma of the government, taxes, laws, etc. Over time decadence of the population "
                           "grows which makes them harder to please.");
}

/** See topbar_status.h. */
void topBarTreasuryTooltip(CRichText& rt)
{
    richTextClear(rt);
    richTextAppend(rt, "The imperial treasury");
    richTextAppend(rt, "\n\n");
    richTextAppend(rt, "Treasury ");
    // The amount held uses the warning mode, while the balance below is a change and uses the mode
    // where plus is good. Each mode must be set before its number is appended.
    richTextSetSignMode(rt, RICHTEXT_SIGN_WARNING);
    richTextAppendInt(rt, game.treasury);
    richTextAppendIcon(rt, ICON_MONEY);
    richTextAppend(rt, "\n");
    richTextSetSignMode(rt, RICHTEXT_SIGN_GOODPLUS);
    richTextAppend(rt, "Previous turn balance ");
    richTextAppendIntSigned(rt, game.lastBalance);
    richTextAppendIcon(rt, ICON_MONEY);
    richTextAppend(rt, " (excluding events)");
    richTextAppend(rt, "\n\n");
    richTextAppendNote(rt, "Money in the disposal of the imperial administration.");
}

/** See topbar_status.h. */
void topBarRoyalTreasuryTooltip(CRichText& rt)
{
    richTextClear(rt);
    const CHouse& royal = houses[HOUSE_ROYAL];
    richTextAppend(rt, "The Royal House private treasury");
    richTextAppend(rt, "\n\n");
    richTextAppend(rt, "Treasury ");
    richTextSetSignMode(rt, RICHTEXT_SIGN_WARNING);
    richTextAppendInt(rt, royal.wealth);
    richTextAppendIcon(rt, ICON_NOBLE_MONEY);
    richTextAppend(rt, "\n");
    richTextSetSignMode(rt, RICHTEXT_SIGN_GOODPLUS);
    richTextAppend(rt, "Previous turn income ");
    richTextAppendIntSigned(rt, royal.income);
    richTextAppendIcon(rt, ICON_NOBLE_MONEY);
    richTextAppend(rt, "\n");
    // Ends the good-plus mode of the income line. No other mode is set afterwards, so this one
    // also applies to the share percentage and to the two income parts further down.
    richTextSetSignMode(rt, RICHTEXT_SIGN_NONE);
    richTextNewLine(rt);
    richTextAppend(rt, "Shares in Feudal Economic Directorate ");
    richTextAppendInt(rt, royal.attributes[HOUSEATTR_FED_SHARES]);
    richTextAppendIcon(rt, ICON_FED_SHARES);
    richTextAppend(rt, "  (");
    richTextAppendPercentFloat(rt, houseFedSharePercent(HOUSE_ROYAL));
    richTextAppend(rt, ")");
    richTextAppend(rt, "\n\n");
    richTextAppend(rt, "Previous turn income ");
    richTextAppend(rt, "(from rank) ");
    richTextAppendIntSigned(rt, royal.rankIncome);
    richTextAppendIcon(rt, ICON_NOBLE_MONEY);
    richTextAppend(rt, "\n");
    richTextAppend(rt, "Previous turn income ");
    richTextAppend(rt, "(from F.E.D. shares) ");
    richTextAppendIntSigned(rt, royal.fedDividend);
    richTextAppendIcon(rt, ICON_NOBLE_MONEY);
    richTextAppend(rt, "\n");
    richTextNewLine(rt);
    richTextAppendNote(rt, "Private money of the ruling Royal House. Directly at the disposal of the Head of The Royal "
                           "House.");
}

// [SECTION] Tooltips of the right group

/** See topbar_status.h. */
void topBarFocusPointsTooltip(CRichText& rt)
{
    richTextClear(rt);
    richTextAppend(rt, "Emperor's Focus points");
    richTextAppend(rt, "\n\n");
    richTextAppend(rt, "Current ");
    richTextAppendFloat(rt, game.focusPoints);
    richTextAppendIcon(rt, ICON_FOCUS_POINTS);
    richTextAppend(rt, " (maximum ");
    richTextAppendFloat(rt, static_cast<float>(focusPointsMaxStored()));
    richTextAppend(rt, ")");
    richTextAppend(rt, "\n");
    richTextSetSignMode(rt, RICHTEXT_SIGN_GOODPLUS);
    richTextAppendFloatSigned(rt, static_cast<float>(focusPointsPerAudience()));
    richTextAppendIcon(rt, ICON_FOCUS_POINTS);
    richTextAppend(rt, " each audience");
    richTextAppend(rt, "\n\n");
    richTextAppendNote(rt, "Represents the personal focus and attention of the Emperor. A healthy, well rested Emperor "
                           "with good advisors can do more directly. Still, no human is capable of doing everything "
                           "personally.");
}

/** See topbar_status.h. */
void topBarAdminPointsTooltip(CRichText& rt)
{
    richTextClear(rt);
    richTextAppend(rt, "Administrative points");
    richTextAppend(rt, "\n\n");
    richTextAppend(rt, "Current ");
    richTextAppendInt(rt, game.adminPoints);
    richTextAppendIcon(rt, ICON_ADMIN_POINTS);
    richTextNewLine(rt);
    richTextSetSignMode(rt, RICHTEXT_SIGN_NONE);
    richTextNewLine(rt);
    richTextAppend(rt, "Sources of Administrative points:");
    richTextAppend(rt, "\n");
    // The court's line is listed even at 0, so the list of sources is not left empty.
    adminLine(rt, " From the Imperial Court ", game.adminPointsCourt, false);
    // The budget's part is computed when the tooltip is built, while the other three are values
    // stored in the game state.
    const struct {
        const char* label;
        int32_t value;
    } optional[4] = {{" From Budget (Administration) ", courtAdminPointsFromBudget()},
                     {" From Stability ", game.adminPointsStability},
                     {" From the Great Council bill ", game.adminPointsBills},
                     {" From Technologies ", game.adminPointsTechnologies}};
    // Each line brings its own line break, so a source that is skipped leaves no empty line
    // behind.
    for (const auto& o : optional)
        if (o.value != 0) adminLine(rt, o.label, o.value, true);
    richTextAppend(rt, "\n\n");
    richTextAppendNote(rt, "Represents the imperial government's attention. The bulk of tasks is not done by the "
                           "Emperor himself but by the group of trusted and hardworking courtiers.");
}

/** See topbar_status.h. */
void topBarHeraldryTooltip(CRichText& rt)
{
    richTextClear(rt);
    richTextAppend(rt, "Heraldic Bureau");
    richTextAppend(rt, "\n");
    richTextSetSignMode(rt, RICHTEXT_SIGN_WARNING);
    richTextAppend(rt, "\n");
    richTextAppend(rt, "Honorary titles available to grant ");
    richTextAppend(rt, " (");
    richTextAppendColored(rt, COLID_GREY, "minor nobles");
    richTextAppend(rt, ")");
    // The range includes both ends. Titles out of stock are skipped, so with no stock at all the
    // heading is followed directly by the sentence about new titles.
    for (int32_t title = HONORARYTITLE_FIRST; title <= HONORARYTITLE_LAST; ++title) {
        const int32_t stock = honoraryTitleGetStock(title);
        if (stock == 0) continue;
        richTextAppend(rt, "\n - ");
        richTextAppendInt(rt, stock);
        richTextAppend(rt, " honorary title");
        richTextAppend(rt, " \"");
        richTextAppend(rt, honoraryTitleGetName(title));
        richTextAppend(rt, "\"");
    }
    richTextAppend(rt, "\n\n");
    // Goes through the cache, so keeping the mouse on the item does not compute the estimate again
    // each frame while its inputs stay the same.
    const int32_t turns = topBarHeraldryTurnsToNext();
    // HERALDIC_NEVER is a marker and not a number of turns, so it must be caught before the value
    // is printed.
    if (turns == HERALDIC_NEVER) {
        richTextAppend(rt, "No new titles will be available while the Heraldic Bureau makes no progress.");
    } else {
        richTextAppend(rt, "New titles will be available in ");
        richTextAppendInt(rt, turns);
        richTextAppend(rt, " turns.");
    }
    richTextAppend(rt, "\n\n");
    richTextAppend(rt, "Heraldic Bureau budget bonus: ");
    richTextAppendPercentSigned(rt, game.heraldicBudgetPercent);
    richTextNewLine(rt);
    if (gameStability() >= HERALDIC_STABILITY_DOUBLED) {
        richTextAppend(rt, "Heraldic Bureau output doubled (stability bonus).");
        richTextNewLine(rt);
    }
    richTextNewLine(rt);
    richTextAppendNote(rt, "Over time new honorary titles are created by the Heraldic Bureau. Those can be granted to "
                           "noble born. Increase Palace budget to boost the Heraldic Bureau output.");
}

/** See topbar_status.h. */
void topBarLegislationTooltip(CRichText& rt)
{
    richTextClear(rt);
    richTextAppend(rt, "Legislation points");
    richTextAppend(rt, "\n\n");
    richTextAppend(rt, "Current ");
    richTextAppendFloat(rt, game.legislation);
    richTextAppendIcon(rt, ICON_LEGISLATION_POINTS);
    richTextAppend(rt, "\n\n");
    richTextAppend(rt, "Last turn:");
    richTextNewLine(rt);
    legislationLine(rt, " Base ", game.legislationBase);
    legislationLine(rt, " From Technologies ", game.legislationPointsBonus);
    // The exact comparison hides the line only for a true zero; a small contribution such as 0.01
    // still gets its line.
    if (game.legislationFromCouncil != 0.0f)
        legislationLine(rt, " From the Great Council ", game.legislationFromCouncil);
    if (game.legislationFromStability != 0.0f) legislationLine(rt, " From Stability ", game.legislationFromStability);
    // Relies on the house ids running without gaps from the royal house to the last one, since
    // each id is also the index into houses. Houses with a term of 0 are listed too, because the
    // relations shown beside it are of interest as well.
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) {
        richTextAppend(rt, " From House ");
        richTextAppendHouseCrestName(rt, h);
        richTextAppend(rt, " ");
        richTextAppendFloatSignColored(rt, houses[h].legislationTerm);
        richTextAppendIcon(rt, ICON_LEGISLATION_POINTS);
        richTextAppend(rt, "  (");
        richTextAppendColored(rt, houseGetRelationsColor(h), houseGetRelationsName(h));
        richTextAppend(rt, ")");
        richTextNewLine(rt);
    }
    // Both totals are read from the game state and not added up from the lines above, so a new
    // source needs its own line here as well as its share in the stored total.
    legislationLine(rt, " Noble Houses total: ", game.legislationFromHouses);
    legislationLine(rt, " Total: ", game.legislationGain);
    // Points from events are counted separately from the gain, so they come after the total and
    // are labelled as not included.
    const float events = game.turnCounters.legislationFromEvents;
    if (events != 0.0f) legislationLine(rt, " Events (not included above) ", events);
    if (reformIsInProgress()) {
        richTextNewLine(rt);
        richTextAppend(rt, "Reform in progress");
        richTextAppend(rt, " (");
        richTextSetColorId(rt, COLID_RED);
        // The minus sign comes from the constant itself. The constant serves only this text: the
        // figures above are printed as stored and are not reduced here.
        richTextPrintf(rt, "%d%% ", TOPBAR_REFORM_LEGISLATION_PERCENT);
        richTextAppend(rt, "legislation points");
        richTextColorReset(rt);
        richTextAppend(rt, ")");
        richTextAppend(rt, "\n\n");
    }
    richTextAppend(rt, "\n");
    richTextAppendNote(rt, "Imperial legislators work hard and diligently to draw the best laws possible. Later their "
                           "drafts can be turned into laws. An important source of legislators are noble houses, note "
                           "that those can both help or hinder legislation process.");
}
