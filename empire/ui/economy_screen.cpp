// economy_screen.cpp: the Industry window: the Economy tab (cities and economy points,
// agriculture, mining and manufacturing, the two investment buttons), the Rare resources
// tab and the Projects tab with the great projects' rows, bars and buttons.
#include <algorithm>
#include <cstdio>
#include <string>

#include "empire/model/economy.h"
#include "empire/model/effect_texts.h"
#include "empire/model/projects.h"
#include "empire/model/research.h"
#include "empire/ui/empire_screens.h"
#include "empire/ui/empire_ui.h"
#include "engine/core/color_ids.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/layout_record.h"
#include "engine/gfx/text.h"
#include "game/model/bonus_tables.h"
#include "game/model/deftables.h"
#include "game/model/records.h"
#include "game/model/rules.h"
#include "game/ui/ingame_util.h"
#include "gui/common.h"
#include "gui/gui.h"
#include "gui/gui_host.h"
#include "gui/icon.h"
#include "gui/model/format.h"
#include "gui/model/icon_table.h"
#include "gui/model/util.h"
#include "gui/model/value_line.h"
#include "gui/progress.h"
#include "gui/window.h"
#include "menus/model/dev_cheats.h"

namespace {

// The window is 300 units wider than the inner panels: economyTab opens it at INDUSTRY_W and hands
// TAB_W to whichever tab it draws.
constexpr int32_t INDUSTRY_W = 930;
constexpr int32_t TAB_W = 630;
constexpr int32_t MINIHELP_ECONOMY = 1510, MINIHELP_RARE = 1520, MINIHELP_PROJECTS = 1530;
/** Minerals mined from the asteroids every turn (the planets step adds them). */
constexpr int32_t ASTEROID_MINERALS = 50;
/** Building icons: at most 12 a row, 48 pixels, 51 apart. */
constexpr int32_t BUILDING_ICONS = 12;
// Twelve icons at full pitch take 11 * 51 + 48 = 609 units, so a change to the size, the pitch or
// the count has to be weighed against TAB_W.
constexpr int32_t BUILDING_ICON_SIZE = 48;
constexpr int32_t BUILDING_ICON_PITCH = 51;
constexpr const char* FOOD_PROCESSOR_ICON = "data/images/building/foodprocessor48.png";
constexpr const char* REFINERY_ICON = "data/images/building/mineralsprocessor48.png";
/** What "Processors/Refineries tech up" adds to the two limits and their defaults. */
constexpr int32_t DEV_PROCESSORS_STEP = 10;
/** Project rows. */
constexpr int32_t PROJECT_ROW_PITCH = 45;
// The height is 3 less than the pitch, which leaves a narrow gap between the filled backgrounds of
// neighbouring rows.
constexpr int32_t PROJECT_ROW_H = 42;
constexpr const char* PROJECT_PICTURE = "data/images/interface/projects/building1.png";

const char* T(const char* text) { return textTranslate(text); }

/** "caption value" with thousands separators and an icon, the tooltip over the line. */
void productionLine(const char* caption, int32_t value, int32_t icon, const CEmpireTipFill& fill)
{
    // The mark is taken before the text and closed after the icon, so the tooltip covers both. The
    // line break has to come last, because it moves the cursor off the line being measured. An
    // icon of 0 means none.
    const CEmpireTip mark = empireTipBegin();
    tPrintf("%s %s", T(caption), formatThousands(value).c_str());
    if (icon != 0) iDrawIcon(icon);
    empireTipEnd(mark, fill);
    tNewLine();
}

/** An inner window of the tab, w x h at (x, y) (the plain small window: its frame is the
 *  rectangle, so a row of twelve building icons fits inside its border), the cursor inside
 *  with a heading. */
void panel(int32_t x, int32_t y, int32_t w, int32_t h, const char* heading, const char* tooltip)
{
    // The small window becomes iWindowCurrent, and the cursor position below and the right edge in
    // buildingIconPitch are both read from it. Anything drawn for the panel therefore has to
    // follow this call.
    iWindowSmall(0, x, y, w, h);
    tSetPosition(iWindowCurrent.x + 8, iWindowCurrent.y + 4);
    empireHeading(heading, tooltip);
}

/** The pitch of a row of building icons from x0 that ends inside the panel's content:
 *  51 where the panel holds it (twelve icons take 609 units; from the lines' left edge the
 *  Economy tab's panels 630 wide hold 610), closer in a narrower panel. */
int32_t buildingIconPitch(int32_t x0)
{
    // The room left for the steps between icons excludes the last icon's own width, so that icon
    // ends inside the right edge. With 610 units from x0 the room is 562, and 562 / 11 gives 51.
    // With 500 units it is 452, which gives a pitch of 41 and overlapping icons. A panel too
    // narrow for one icon gives 0, which stacks them all at x0.
    const int32_t room = iWindowCurrent.right - x0 - BUILDING_ICON_SIZE;
    return std::clamp(room / (BUILDING_ICONS - 1), 0, BUILDING_ICON_PITCH);
}

/** The row of 12 building icons: built in full colour, allowed in grey, beyond dark. */
void buildingIcons(const char* file, int32_t built, int32_t maximum, const char* title, int32_t step, const char* what)
{
    // The start is saved because the icons, the tooltip area and the final cursor are all placed
    // from it.
    const int32_t x0 = tGetX(), y = tGetY();
    const int32_t pitch = buildingIconPitch(x0);
    for (int32_t i = 1; i <= BUILDING_ICONS; ++i) {
        // The built count is tested first, so a built icon stays bright even when the maximum is
        // lower. With 3 built and a maximum of 5, icons 1 to 3 are white, 4 and 5 grey, and 6 to
        // 12 dark. Counts above 12 add no icons, but the tooltip still gives the true numbers.
        if (i <= built) gSetColor(255, 255, 255);
        else if (i <= maximum) gSetColor(100, 100, 100);
        else gSetColor(50, 50, 50);
        const int32_t x = x0 + (i - 1) * pitch;
        gBlitFileScaled(file, x, y, BUILDING_ICON_SIZE, BUILDING_ICON_SIZE);
        // Each icon tells a count: the layout checks keep it inside its panel.
        if (layoutRecording()) layoutRecordAdd(LAYOUT_PICTURE, x, y, BUILDING_ICON_SIZE, BUILDING_ICON_SIZE, title);
    }
    // The draw colour stays set between calls, so it goes back to white here; otherwise later
    // pictures would take the shade of the last icon.
    gSetColor(255, 255, 255);
    // The width follows the pitch actually used, so the tooltip area matches the drawn row in a
    // narrow panel too.
    const int32_t rowW = (BUILDING_ICONS - 1) * pitch + BUILDING_ICON_SIZE;
    empireTipArea(x0, y, rowW, BUILDING_ICON_SIZE, [=](CRichText& rt) {
        richTextAppend(rt, T(title));
        richTextPrintf(rt, ":\n * Existing: %d\n * Maximum: %d", built, maximum);
        richTextAppend(rt, "\n\n");
        richTextAppend(rt, T(what));
        richTextAppendPercentSigned(rt, step);
    });
    // The cursor returns to the row's left edge, 4 units below it, which is where
    // economyInvestButtons then places its button.
    tSetCursor(x0, y + BUILDING_ICON_SIZE + 4);
}

}  // namespace

// [SECTION] Investments

/** See empire_screens.h. */
void economyInvestButtons(int32_t kind)
{
    // Any kind other than the food processors gets the refinery texts, so a third investment kind
    // would need its own label and tooltip here.
    const bool food = kind == INVEST_FOOD_PROCESSORS;
    const char* label = food ? "Invest in Food Processors" : "Invest in Minerals Refineries";
    // Null means the investment is allowed. Otherwise this text both disables the button and
    // replaces the normal tooltip with the reason.
    const char* refusal = economyInvestRefusal(kind);
    CValueTextLine line;
    line.setTextValues(T(label), economyInvestPrice(kind), 0, 0, INVEST_ADMIN_POINTS);
    fontSizeSmall();
    // The label is measured after the small font is set, since its width depends on the font;
    // measured earlier, the button would not fit its text. The extra 24 units are padding.
    const int32_t x = tGetX(), y = tGetY(), w = guiLabelWidth(line) + 24, h = 26;
    // This acts on the next control, so nothing else may be drawn between it and the button.
    if (refusal != nullptr) guiDisableNext();
    const bool clicked = guiButtonValueLine(ECONOMYID_INVEST + kind, x, y, w, h, line);
    // The tooltip is a separate area over the same rectangle and does not depend on the button
    // being enabled, so the refusal can be read on a disabled one.
    empireTipArea(x, y, w, h, [food, refusal](CRichText& rt) {
        if (refusal != nullptr) {
            richTextAppend(rt, T(refusal));
            return;
        }
        richTextAppend(rt, food ? T("Invest in Food Processors\n\nFood Processors increase Food Processing efficiency.")
                                : T("Invest in Minerals Refineries\n\nMinerals Refineries increase Minerals Refining "
                                    "efficiency."));
    });
    // The investment is made after the button and its tooltip are set up, so in the frame of the
    // click both still show the price and refusal read before it.
    if (clicked) economyInvest(kind);
    tSetCursor(x, y + h + 4);
}

// [SECTION] Production

/** See empire_screens.h. */
void productionScreen(int32_t width)
{
    // The picture goes first so that the panels are drawn over it.
    interfaceDrawBigPicture("screen_production.png");
    const COwner& empire = owners[OWNER_EMPIRE];
    // The content origin is copied once, before the first inner window opens, and all three panels
    // are placed from it.
    const int32_t x = iWindowContent.x, y = iWindowContent.y;
    const int32_t output = empire.economyPoints;
    const int32_t capacity = economyManufacturingCapacity();

    // The panels are stacked with gaps of 6: this one is 105 high and the next starts at 111; that
    // one is 240 high and the third starts at 357. Adding a line to one panel means raising its
    // height and moving those below.
    panel(x, y, width, 105, "Economy", "Cites output");
    productionLine("Cities", empire.cityCount, ICON_CITY, [](CRichText& rt) {
        richTextAppend(rt, T("Number of cities Empire-wide"));
        richTextAppend(rt, "\n\n");
        richTextAppendNote(rt, T("Cities provide economic output which is the basis of other calculations like taxes "
                                 "and manufacturing."));
    });
    productionLine("Economy points", output, ICON_ECONOMY_POINTS, [output](CRichText& rt) {
        // The early-game bonus is already part of the output, so it is subtracted to get the
        // cities' share. An output of 120 with a bonus of 20 reads +100 from cities, 20 extra and
        // 120 in total. Without a bonus the extra line is left out.
        const int32_t extra = ownerEarlyGameBonus();
        richTextAppend(rt, T("Economy points"));
        richTextAppend(rt, "\n\n");
        richTextAppend(rt, T(" Cities output: "));
        richTextAppendIntSigned(rt, output - extra);
        if (extra > 0) {
            richTextAppend(rt, "\n");
            richTextAppend(rt, T(" Extra output: "));
            richTextAppendInt(rt, extra);
            richTextAppend(rt, T(" (will shrink over time)"));
        }
        richTextAppend(rt, "\n");
        richTextAppend(rt, T(" Total: "));
        richTextAppendInt(rt, output);
        richTextAppend(rt, "\n\n");
        richTextAppendNote(rt, T("Total economic output of all cities (all bonuses included) and from other sources. "
                                 "This value is the base for other calculations like Taxes and Manufacturing "
                                 "Capacity."));
    });
    productionLine("Manufacturing Capacity", capacity, ICON_MANUFACTURING_MAX, [](CRichText& rt) {
        richTextAppend(rt, T("Maximum Manufacturing Capacity"));
        richTextAppend(rt, "\n\n");
        richTextAppend(rt, T("Economy points determine Maximum Manufacturing Capacity (maximum amount of minerals that "
                             "can be processed per turn)."));
    });

    // This is a percentage on top of 100, not a factor: 25 means 125 percent of the raw food, and
    // a negative value means a loss.
    const int32_t food = empire.OSTAT[OSTAT_FOOD_PROCESSING];
    panel(x, y + 111, width, 240, "Agriculture", "Food");
    productionLine("Raw food", empire.rawFood, ICON_FOOD,
                   [](CRichText& rt) { richTextAppend(rt, T("Raw food harvested on planets.")); });
    // This line is built by hand because productionLine prints a plain number, while here a sign
    // and a percent mark are needed.
    CEmpireTip mark = empireTipBegin();
    tPrintf("%s %+d%%", T("Food processing efficiency"), food);
    empireTipEnd(mark, [](CRichText& rt) {
        richTextAppend(rt, T("Food processing efficiency."));
        richTextAppend(rt, "\n\n");
        richTextAppend(rt, T("Processed food = Raw food * Food processing efficiency."));
    });
    tNewLine();
    // The product is taken in 64 bits because it can exceed 32 bits before the division, and the
    // result is clamped when shown. Multiplying first keeps the precision: 350 raw food at +25
    // gives 43750 / 100 = 437, with the fraction dropped.
    const int64_t processed = (int64_t{food} + 100) * empire.rawFood / 100;
    productionLine("Processed food", clampToInt32(processed), ICON_FOOD_PROCESSED, [](CRichText& rt) {
        richTextAppend(rt, T("Raw food is processed to enhance the quantity and quality.\nThen it's "
                             "ready to be eaten by the population."));
    });
    productionLine("Food required", empire.foodRequired, ICON_FOOD_PROCESSED, [](CRichText& rt) {
        richTextAppend(rt, T("Processed food required by population last turn.\nCitizens consume more than alien "
                             "residents."));
    });
    // The one mark variable is reused line after line, so each tooltip has to be ended before the
    // next one begins.
    mark = empireTipBegin();
    tPrint(T("Food coverage"));
    const int32_t coverage = empire.foodCoverage;
    // Below 50 percent the figure is red, from 50 to 99 yellow, and from 100 white. The colour is
    // put back to white afterwards because it carries over to later text.
    tSetColorById(coverage < 50 ? COLID_RED : (coverage < 100 ? COLID_YELLOW : COLID_WHITE));
    tPrintf(" %d%%", coverage);
    tSetColorById(COLID_WHITE);
    empireTipEnd(
        mark, [](CRichText& rt) { richTextAppend(rt, T("Ratio of food availability to desired consumption rate.")); });
    tNewLine();
    // The counts are read before the button below is handled, so a processor bought in this frame
    // appears in the row on the next one.
    buildingIcons(FOOD_PROCESSOR_ICON, economyInvestCount(INVEST_FOOD_PROCESSORS),
                  economyInvestMax(INVEST_FOOD_PROCESSORS), "Food Processors", INVEST_FOOD_PROCESSING_STEP,
                  "Each Food Processor increases Food processing efficiency by ");
    economyInvestButtons(INVEST_FOOD_PROCESSORS);

    // Read after the food button has run, and again a percentage on top of 100, as with food
    // processing.
    const int32_t refining = empire.OSTAT[OSTAT_MINERAL_REFINING];
    // What the refineries make of the raw minerals now (an investment shows at once); the
    // manufacturing works on what the last turn left available.
    const int32_t refinedNow = clampToInt32((int64_t{refining} + 100) * empire.rawMinerals / 100);
    // This stored amount appears in the manufacturing tooltip but not on the "Refined minerals"
    // line, which shows refinedNow, so the two figures can differ. The developer's mineral buttons
    // change this one.
    const int32_t available = empire.refinedMinerals;
    panel(x, y + 111 + 246, width, 239, "Mining & Manufacturing", "Minerals");
    // The stored raw minerals include the asteroids' fixed share, so the planets' part is found by
    // subtraction: a total of 350 reads as 300 from planets and 50 from asteroids.
    // ASTEROID_MINERALS has to stay equal to what the turn adds, or this split is wrong.
    productionLine("Raw minerals", empire.rawMinerals, ICON_MINERALS, [&empire](CRichText& rt) {
        richTextAppend(rt, T("Raw minerals"));
        richTextAppend(rt, "\n\n");
        richTextAppend(rt, T(" Mined from planets "));
        richTextAppendInt(rt, empire.rawMinerals - ASTEROID_MINERALS);
        richTextAppend(rt, "\n");
        richTextAppend(rt, T(" Mined from asteroids "));
        richTextAppendInt(rt, ASTEROID_MINERALS);
        richTextAppend(rt, "\n\n");
        richTextAppendNote(rt, T("Raw minerals are refined and then used by factories."));
    });
    mark = empireTipBegin();
    tPrintf("%s %+d%%", T("Minerals refining efficiency"), refining);
    empireTipEnd(mark, [](CRichText& rt) {
        richTextAppend(rt, T("Minerals refining efficiency."));
        richTextAppend(rt, "\n\n");
        richTextAppend(rt, T("Refined minerals = Raw minerals * Minerals refining efficiency."));
    });
    tNewLine();
    productionLine("Refined minerals", refinedNow, ICON_MINERALS_REFINED, [](CRichText& rt) {
        richTextAppend(rt, T("Raw minerals are purified.\nThen minerals are ready to used for manufacturing by "
                             "factories."));
    });
    const int32_t manufacturing = economyManufacturingOutputNow();
    // Written out by hand because one tooltip has to span two numbers in different colours: the
    // output in green, then the capacity in white.
    mark = empireTipBegin();
    tPrint(T("Manufacturing Output"));
    tSetColorById(COLID_GREEN);
    tPrintString(" " + formatThousands(manufacturing));
    tSetColorById(COLID_WHITE);
    tPrintString(" / " + formatThousands(capacity));
    iDrawIcon(ICON_MANUFACTURING);
    empireTipEnd(mark, [=](CRichText& rt) {
        richTextAppend(rt, T("Manufacturing Output"));
        richTextAppend(rt, "\n\n");
        richTextAppend(rt, T(" Refined minerals "));
        richTextAppendInt(rt, available);
        richTextAppend(rt, "\n");
        richTextAppend(rt, T(" Maximum amount of minerals that can be processed "));
        richTextAppendInt(rt, capacity);
        richTextAppend(rt, "\n");
        richTextAppend(rt, T(" Manufacturing output "));
        richTextAppendInt(rt, manufacturing);
        richTextAppend(rt, "\n\n");
        richTextAppendNote(rt, T("Cities process refined minerals and produce Manufacturing Points. The amount of "
                                 "minerals needed for 1 Manufacturing Point is non linear."));
    });
    tNewLine();
    // The availability is turned into a record that holds both word and colour, so the two cannot
    // disagree on this line.
    const CMineralsAvailability& a = economyMineralsAvailabilityWord(economyMineralsAvailability());
    mark = empireTipBegin();
    tPrintf("%s: ", T("Minerals Availability"));
    tSetColorByIdAndShadow(a.colour, 1.0f);
    tPrint(T(a.word));
    tSetColorById(COLID_WHITE);
    empireTipEnd(mark, [](CRichText& rt) {
        richTextAppend(rt, T("Minerals are required for manufacturing. Optimum manufacturing is reached when the "
                             "amount of refined minerals equals the potential manufacturing capacity."));
    });
    tNewLine();
    buildingIcons(REFINERY_ICON, economyInvestCount(INVEST_MINERAL_REFINERIES),
                  economyInvestMax(INVEST_MINERAL_REFINERIES), "Minerals Refineries", INVEST_MINERAL_REFINING_STEP,
                  "Each Minerals Refinery increases Minerals refining efficiency by ");
    economyInvestButtons(INVEST_MINERAL_REFINERIES);
}

// [SECTION] Rare resources

/** See empire_screens.h. */
void rareResourcesScreen(int32_t width)
{
    interfaceDrawBigPicture("screen_rareresources.png");
    // Unlike the Economy tab, this one uses a single panel over the full content height, and the
    // resources flow down it from the cursor.
    iWindowSmall(1, iWindowContent.x, iWindowContent.y, width, iWindowContent.h);
    tSetPosition(iWindowCurrent.x + 8, iWindowCurrent.y + 6);
    // Indexed by the resource's kind. Entry 0 is the fallback for a kind outside 1 to 4 and is
    // printed without a colon.
    static const char* const TYPE_NAMES[] = {"---", "Luxury resources", "Metal resources", "Energy resources",
                                             "Unique resources"};
    const COwner& empire = owners[OWNER_EMPIRE];
    // No named kind equals -1, so the first resource of a named kind gets a heading. A heading is
    // printed whenever the kind changes, so the table has to keep resources of one kind together;
    // otherwise the same heading would come up again.
    int32_t previousType = -1;
    for (int32_t r = 1; r < RARERESOURCE_COUNT; ++r) {
        const CRareResource& res = rareResources[r];
        if (res.defined == 0) continue;
        int32_t total = 0, explored = 0, colonized = 0, uncolonized = 0;
        // Planets are numbered from 1 and lastPlanet is included. The scan is repeated for every
        // defined resource in each frame, so the counts follow the map without any cache.
        for (int32_t p = 1; p <= lastPlanet; ++p) {
            const CPlanet& planet = planets[p];
            if (planet.rareResource != r) continue;
            ++total;
            // The explored count ignores the owner, while the next two split the empire's own
            // planets into settled and unsettled. A planet held by someone else adds to the total,
            // and to the explored count if it has been explored.
            if (planet.explored) ++explored;
            if (planet.owner == OWNER_EMPIRE && planet.colonized) ++colonized;
            if (planet.owner == OWNER_EMPIRE && !planet.colonized) ++uncolonized;
        }
        const int32_t sources = empire.rareResourceSources[r];
        // Sources beyond those on colonized planets came by other means: 3 sources with 2
        // colonized planets leaves 1. The floor at 0 keeps the tooltip from showing a negative
        // number when the stored count is lower than the planets counted now.
        const int32_t other = std::max(0, sources - colonized);
        if (res.kind != previousType) {
            fontSizeTiny();
            const int32_t t = res.kind >= 1 && res.kind <= 4 ? res.kind : 0;
            tPrintf("%s%s", T(TYPE_NAMES[t]), t != 0 ? ":" : "");
            tNewLine();
            previousType = res.kind;
        }
        // The size is set for every row because a heading just above leaves the tiny font in
        // force.
        tSetFontSize(16);
        // Brightness follows the colonized planets and not the number printed, so a resource
        // obtained purely by other means shows its count but stays grey.
        const bool dim = colonized == 0;
        const int32_t x0 = tGetX(), y0 = tGetY();
        tSetColor(dim ? 150 : 255, dim ? 150 : 255, dim ? 150 : 255);
        char count[16];
        snprintf(count, sizeof count, "%dx", sources);
        // The count is right-aligned to end at x0 + 40, so the icons and names line up whatever
        // its number of digits. It has to be measured in the font it is printed in.
        tSetCursor(x0 + 40 - tGetStringLen(count), y0);
        tPrint(count);
        tSetCursor(x0 + 44, y0);
        // The picture is drawn in the resource's own colour, and white is restored so that the
        // tint does not spread to later pictures.
        gSetColor(res.red, res.green, res.blue);
        gBlitFileScaled(res.image.c_str(), x0 + 44, y0, 20, 20);
        gSetColor(255, 255, 255);
        tSetCursor(x0 + 70, y0);
        tPrint(T(res.name.c_str()));
        tSetColorById(COLID_WHITE);
        // The counts are copied into the tooltip's function, since they are locals of this loop
        // pass. The resource is held by reference, which works because it lives in the global
        // table. The area is 16 narrower than the panel, for a margin of 8 on either side.
        empireTipArea(x0, y0, width - 16, tGetLineHeight(), [=, &res](CRichText& rt) {
            richTextAppend(rt, T(res.name.c_str()));
            richTextAppend(rt, "\n\n");
            tooltipRareResourceEffect(rt, r);
            richTextAppend(rt, T("\n\nOur scientists estimate that there are:"));
            richTextPrintf(rt, "\n %d sources of this resource in the entire galaxy.", total);
            richTextPrintf(rt, "\n %d sources of this resource on explored planets.", explored);
            if (uncolonized != 0)
                richTextPrintf(rt, "\n %d sources of this resource on planets we control but have not colonized yet.",
                               uncolonized);
            richTextPrintf(rt, "\n %d sources of this resource on planets we colonized and control.", colonized);
            if (other != 0)
                richTextPrintf(rt,
                               "\n %d sources of this resource we acquired by other means (synthetic resource, "
                               "treaties, etc).",
                               other);
        });
        // The next row is placed from the saved corner, since the cursor now stands after the
        // name.
        tSetCursor(x0, y0 + tGetLineHeight() + 2);
    }
}

// [SECTION] Projects

namespace {

/** The cost text of a project's tooltips. */
void projectCostText(CRichText& rt, int32_t project)
{
    const int32_t turns = projectTurnsTotal(project), cost = projectCostPerTurn(project);
    richTextPrintf(rt, " It will take %d turns to complete.", turns);
    richTextAppend(rt, "\n");
    richTextAppend(rt, T(" It will cost "));
    richTextAppendInt(rt, cost);
    richTextAppendIcon(rt, ICON_MONEY);
    richTextAppend(rt, T(" per turn."));
    richTextAppend(rt, "\n");
    richTextAppend(rt, T(" Total cost of the project "));
    // The product is widened to 64 bits before multiplying, so a long and costly project does not
    // overflow: 20 turns at 1500 shows 30000 with separators.
    richTextAppendString(rt, formatThousands64(int64_t{turns} * cost));
    richTextAppendIcon(rt, ICON_MONEY);
    richTextAppend(rt, ".");
    richTextAppend(rt, "\n\n");
    richTextPrintf(rt, " Remaining %d turns to complete.", projectTurnsRemaining(project));
}

/** The name's tooltip: state, effects and the description. */
void projectNameTip(CRichText& rt, int32_t project)
{
    const CProjectDefine& p = projectDefines[project];
    // Any state other than completed or in progress reads "Unlocked", and that includes a paused
    // project, which projectRow marks in red instead.
    const int32_t state = projectGetState(project);
    richTextAppend(rt, T(p.name.c_str()));
    richTextAppend(rt, "  (");
    richTextAppendColored(rt, COLID_GREY,
                          state == PROJECTSTATE_COMPLETED    ? T("Completed")
                          : state == PROJECTSTATE_INPROGRESS ? T("In progress")
                                                             : T("Unlocked"));
    richTextAppend(rt, ")\n\n");
    richTextAppend(rt, T("Effects:"));
    for (int32_t i = 0; i < PROJECT_EFFECTS; ++i) {
        // An empty slot is skipped and does not end the loop, so a project's effects may have gaps
        // between them.
        if (p.kinds[i] == TECHEFFECT_NONE) continue;
        richTextAppend(rt, "\n * ");
        tooltipAutoTechEffect(rt, p.kinds[i], p.subtypes[i], p.values[i]);
    }
    if (!p.description.empty()) {
        richTextAppend(rt, "\n\n");
        richTextAppendNote(rt, T(p.description.c_str()));
    }
}

/** One project's row at y. */
void projectRow(int32_t project, int32_t x, int32_t y, int32_t w)
{
    const int32_t state = projectGetState(project);
    const int32_t progress = game.projectProgress[project];
    // Grey is a project not yet begun, green a completed one and yellow a running one. There is no
    // state for a pause: it is recognised as an available project that already has progress, and
    // shown in red.
    int32_t colour = COLID_GREY;
    if (state == PROJECTSTATE_COMPLETED) colour = COLID_GREEN;
    if (state == PROJECTSTATE_INPROGRESS) colour = COLID_YELLOW;
    if (state == PROJECTSTATE_AVAILABLE && progress > 0) colour = COLID_RED;
    // The colour id serves as a key here: each one is mapped to a darker shade for the row's
    // background.
    const CIngameRgb rgb = colour == COLID_GREEN    ? CIngameRgb{40, 110, 60}
                           : colour == COLID_YELLOW ? CIngameRgb{120, 100, 30}
                           : colour == COLID_RED    ? CIngameRgb{120, 40, 40}
                                                    : CIngameRgb{50, 56, 70};
    gFill(x, y, w, PROJECT_ROW_H, rgb.r, rgb.g, rgb.b, 160);
    gBlitFileScaled(PROJECT_PICTURE, x + 2, y + 2, PROJECT_ROW_H - 4, PROJECT_ROW_H - 4);
    // The name and the buttons in the size the tab row leaves (16, 14 in wide font mode).
    fontSizeSmall();
    tSetCursor(x + PROJECT_ROW_H + 6, y + 3);
    const CEmpireTip mark = empireTipBegin();
    tPrint(T(projectDefines[project].name.c_str()));
    empireTipEnd(mark, [project](CRichText& rt) { projectNameTip(rt, project); });
    // A completed project needs no bar or buttons, so its row ends with the name.
    if (state == PROJECTSTATE_COMPLETED) return;
    const int32_t bx = x + PROJECT_ROW_H + 6, by = y + 24;
    guiProgressBarColorById(COLID_ORANGE);
    // The progress is capped at PROJECT_STEPS so that the bar cannot run past 100 percent, and the
    // arithmetic is in floating point so that small progress is not rounded down to nothing.
    guiProgressBar(100.0f * static_cast<float>(std::min(progress, PROJECT_STEPS)) / PROJECT_STEPS, bx, by, 300, 12);
    empireTipArea(bx, by, 300, 12, [project](CRichText& rt) {
        richTextAppend(rt, T("Project construction progress:"));
        richTextAppend(rt, "\n\n");
        projectCostText(rt, project);
    });
    // Buttons at the right end, each id unique to the project and the button.
    const int32_t bw = 90, bh = 26, by2 = y + (PROJECT_ROW_H - bh) / 2;
    // Room for two buttons of 90 plus a gap of 6 is reserved, 192 units in all, even when one is
    // drawn. The first button therefore stays in place when the boost button appears or goes.
    int32_t bx2 = x + w - 2 * (bw + 6);
    const bool running = state == PROJECTSTATE_INPROGRESS;
    const char* caption = running ? "Pause" : (progress == 0 ? "Start" : "Unpause");
    // The tip is given the same rectangle as the button below, so both have to be changed
    // together.
    const CRichText& tip = empireButtonTip(bx2, by2, bw, bh, [=](CRichText& rt) {
        richTextAppend(rt, running ? T("Pause the project") : T("Start the project"));
        richTextAppend(rt, "\n\n");
        projectCostText(rt, project);
        richTextAppend(rt, "\n\n");
        richTextAppendNote(rt, running ? T("You can unpause anytime.")
                                       : T("You can pause the project anytime. Also if the imperial treasury reach "
                                           "zero all projects will be automatically paused."));
    });
    // Two ids are set aside per project: project 3 has 1606 for start and pause and 1607 for the
    // boost. Numbering begins at project 1, so the lowest is 1602, above the developer's buttons
    // at 1590 to 1593.
    if (guiButtonRich(ECONOMYID_PROJECT + 2 * project, bx2, by2, bw, bh, T(caption), tip)) {
        if (running) projectPause(project);
        else projectStart(project);
    }
    // This tests the state read at the top of the row, so a click on "Pause" just above still lets
    // the boost button be drawn in that frame.
    if (!running) return;
    bx2 += bw + 6;
    const bool boosted = game.projectBoost[project] != 0;
    const CRichText& boostTip = empireButtonTip(bx2, by2, bw, bh, [boosted](CRichText& rt) {
        if (boosted) {
            richTextAppend(rt, T("Cancel boost of the project"));
            richTextAppend(rt, "\n\n");
            richTextAppendNote(rt, T("Project goes back to standard funding."));
            return;
        }
        richTextAppend(rt, T("Boost the project"));
        richTextAppend(rt, "\n\n");
        richTextAppend(rt, T("Project progress "));
        // The two multipliers are written out here and not read from the model, so they have to be
        // changed along with the actual boost rules. By these figures, double progress at triple
        // cost makes the boosted part of a project 1.5 times as expensive.
        richTextAppendMultiplier(rt, 2.0f);
        richTextAppend(rt, "\n");
        richTextAppend(rt, T("Cost per turn "));
        richTextAppendMultiplier(rt, 3.0f);
        richTextAppend(rt, "\n\n");
        richTextAppendNote(rt, T("You can boost the project to make it progress faster for additional funding. Can be "
                                 "canceled anytime."));
    });
    // One button serves both ways: the flag read before it picks the caption, and a click stores
    // the opposite value.
    if (guiButtonRich(ECONOMYID_PROJECT + 2 * project + 1, bx2, by2, bw, bh, boosted ? T("Unboost") : T("Boost"),
                      boostTip))
        projectSetBoost(project, !boosted);
}

}  // namespace

/** See empire_screens.h. */
void projectsScreen(int32_t width)
{
    interfaceDrawBigPicture("screen_projects.png");
    iWindowSmall(1, iWindowContent.x, iWindowContent.y, width, iWindowContent.h);
    const int32_t x = iWindowCurrent.x + 6, w = iWindowCurrent.w - 12;
    int32_t y = iWindowCurrent.y + 6;
    // One pass over the table per state puts running projects first, then completed ones, then
    // those available. A project in any other state is not listed.
    for (const uint8_t state : {PROJECTSTATE_INPROGRESS, PROJECTSTATE_COMPLETED, PROJECTSTATE_AVAILABLE})
        for (int32_t p = 1; p < PROJECT_COUNT; ++p) {
            if (!projectIsDefined(p) || projectGetState(p) != state) continue;
            projectRow(p, x, y, w);
            // The position advances for drawn rows alone, so skipped projects leave no holes.
            y += PROJECT_ROW_PITCH;
        }
    // The rows are placed by coordinates, so the text position is moved below the last one here;
    // the developer's controls drawn afterwards start from it.
    tSetPosition(x, y + 4);
}

// [SECTION] The window

/** See empire_screens.h. */
void economyTab()
{
    // The sub-tab variable is shared with other in-game screens, so it can hold a number from
    // another one, such as 10 from the research screen. Anything outside 1 to 3 falls back to the
    // Economy tab.
    if (inGameSubTab < ECONOMY_TAB_ECONOMY || inGameSubTab > ECONOMY_TAB_PROJECTS) inGameSubTab = ECONOMY_TAB_ECONOMY;
    iWindowOpen(0, 3, INDUSTRY_W, IWINDOW_SIZE_STANDARD);
    iWindowTitle(T("Industry"));
    CInterface::beginTabs();
    CInterface::tab(ECONOMY_TAB_ECONOMY, MINIHELP_ECONOMY, T("Economy"));
    CInterface::tab(ECONOMY_TAB_RARE, MINIHELP_RARE, T("Rare resources"));
    CInterface::tab(ECONOMY_TAB_PROJECTS, MINIHELP_PROJECTS, T("Projects"));
    CInterface::endTabs();
    // The choice is made after the tab row, so a sub-tab changed there is drawn in the same frame.
    switch (inGameSubTab) {
    case ECONOMY_TAB_RARE: rareResourcesScreen(TAB_W); break;
    case ECONOMY_TAB_PROJECTS: projectsScreen(TAB_W); break;
    default: productionScreen(TAB_W); break;
    }
    // The sub-tab is tested first, so the developer's panel is not even opened on the Rare
    // resources tab, which has no such buttons.
    if (inGameSubTab != ECONOMY_TAB_RARE && devMiniCheatPanel(false)) {
        COwner& empire = owners[OWNER_EMPIRE];
        if (inGameSubTab == ECONOMY_TAB_ECONOMY) {
            // The body of the tab is already drawn, so a change made here becomes visible on the
            // next frame.
            if (guiButtonAuto(ECONOMYID_DEV, "+ Minerals")) empire.refinedMinerals += 1000;
            // The stock stops at zero: taking 1000 from 400 leaves 0, not -600.
            if (guiButtonAuto(ECONOMYID_DEV + 1, "- Minerals"))
                empire.refinedMinerals = std::max(0, empire.refinedMinerals - 1000);
            if (guiButtonAuto(ECONOMYID_DEV + 2, "Processors/Refineries tech up")) {
                // Both the current limit and its default are raised by 10. The first stops at the
                // integer range, the second at the tighter bound of the bonus tables.
                for (int32_t s : {OSTAT_FOOD_PROCESSORS_MAX, OSTAT_MINERAL_REFINERIES_MAX}) {
                    empire.OSTAT[s] = addSat(empire.OSTAT[s], DEV_PROCESSORS_STEP);
                    empire.OSTATDefault[s] =
                        addSatWithin(empire.OSTATDefault[s], DEV_PROCESSORS_STEP, BONUSTABLE_DEFAULT_LIMIT);
                }
            }
        } else {
            // These ids repeat those of the Economy tab's buttons, which works because the two
            // branches never run in the same frame.
            if (guiButtonAuto(ECONOMYID_DEV, "Unlock all projects")) projectSyncUnlocked();
            if (guiButtonAuto(ECONOMYID_DEV + 1, "Complete (progress+) all projects in progress"))
                projectsCompleteAllInProgress();
        }
        // This button is shared by both tabs and has its own id, 1593, after the three that the
        // Economy branch uses.
        if (guiButtonAuto(ECONOMYID_DEV_MONEY, inGameSubTab == ECONOMY_TAB_ECONOMY ? "Money +" : "Money+"))
            devCheatAddMoney();
    }
    iWindowEnd();
}
