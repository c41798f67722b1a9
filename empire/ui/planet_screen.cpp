// planet_screen.cpp: the planet screen (in-game screen 1): its window, title and buttons,
// the picture panel on top, the tab of the in-game sub-tab (overview, construction,
// governor, orders, strategic actions, rename, developer inspector), the overview's first
// three panels and the rename dialog. The status and military sections, the picture panel
// and the inspector live in their own files (planet_screen_parts.h).
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "court/model/court_services.h"
#include "empire/model/planet_actions.h"
#include "empire/model/planet_helpers.h"
#include "empire/ui/empire_screens.h"
#include "empire/ui/planet_screen_parts.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/text.h"
#include "game/model/app_values.h"
#include "game/model/bonus_tables.h"
#include "game/model/planet_rules.h"
#include "game/model/records.h"
#include "game/model/rules.h"
#include "game/ui/ingame.h"
#include "game/ui/ingame_util.h"
#include "game/ui/starmap.h"
#include "gui/common.h"
#include "gui/gui.h"
#include "gui/icon.h"
#include "gui/model/format.h"
#include "gui/model/icon_table.h"
#include "gui/model/util.h"
#include "gui/textinput.h"
#include "gui/tooltip.h"
#include "gui/window.h"
#include "military/ui/military_widgets.h"

#include <SDL2/SDL_keycode.h>

namespace {

/** The picture panel's height and where the tabs begin below the content top. */
constexpr int32_t OVERVIEW_TOP = 150;
/** Heights of the overview's panels and the gap between them. */
constexpr int32_t PANEL_CITIES_H = 30;
constexpr int32_t PANEL_PEOPLE_H = 30;
// Added to the current font size to give the height of the races panel, so that panel grows with
// the font while the others keep fixed heights. A font size of 12 would give 12 + 17 = 29.
constexpr int32_t PANEL_RACES_EXTRA_H = 17;
constexpr int32_t PANEL_STATUS_H = 209;
constexpr int32_t PANEL_MILITARY_H = 129;
constexpr int32_t PANEL_GAP = 2;
/** Width of the small windows of the tabs (construction, orders, strategic actions). */
constexpr int32_t TAB_WINDOW_W = 640;
/** Height of the orders tab's window: a race's seven mass orders and their notes. */
constexpr int32_t ORDERS_WINDOW_H = 450;
/** Spacing between the lines of the overview: its own, set for its panels and put back to 0
 *  after them, not the frame's INGAME_LINE_SPACING, which it happens to equal. */
constexpr int32_t OVERVIEW_LINE_SPACING = 3;
/** The right-aligned groups end this far inside the panel. */
constexpr int32_t RIGHT_GROUP_MARGIN = 6;
/** Images of the overview. */
constexpr const char* DEV_LEVEL_IMAGE = "data/images/interface/planet-dev-level.png";
constexpr const char* LABOUR_IMAGE = "data/images/icon/labour.png";
constexpr const char* HOSTILE_POP_IMAGE = "data/images/icon/pophostile.png";
/** Races 1..16 are humanoids; race 17 the robots and androids. */
constexpr int32_t RACE_HUMANOID_LAST = 16;
/** The infrastructure points one unit costs (the development tooltip). */
constexpr int32_t INFRASTRUCTURE_UNIT_COST = 50;

// Scratch text shared by planetButtonTip and planetTipArea. Both clear it before filling it, so
// nothing may rely on its content after a later tip has been built.
CRichText g_tip;
/** The rename dialog's text: filled when the dialog opens, copied into the planet's name
 *  only when the player edits it. */
std::string g_renameBuffer;
// The planet whose name is in g_renameBuffer, or 0 for none. Zero is free for this because
// planetScreen rejects planet ids of 0 and below.
int32_t g_renamePlanet = 0;
/** The last bad selected planet logged (0 none). */
int32_t g_badPlanetLogged = 0;

/** The name of a planet (the record may fill all 32 bytes). */
std::string nameOf(const CPlanet& p) { return std::string(p.name, strnlen(p.name, sizeof p.name)); }

/** A number with thousands separators and a suffix. */
std::string thousands(int32_t v, const char* suffix) { return formatThousands(v) + suffix; }

/** Sum of the population of races first..last. */
int32_t populationOf(const CPlanet& p, int32_t first, int32_t last, int32_t except)
{
    // Added up in 64 bits and clamped at the end, so large populations cannot wrap around a 32-bit
    // sum.
    int64_t sum = 0;
    // Both ends of the range are limited to real slots, so a caller may pass a wider range. An
    // "except" that matches no slot, such as -1, leaves nothing out.
    for (int32_t r = std::max(first, 0); r <= last && r < POP_SLOTS; ++r)
        if (r != except) sum += p.population[r];
    return clampToInt32(sum);
}

/** The width of a right-aligned group of texts and inline icons. */
int32_t groupWidth(std::initializer_list<const char*> texts, int32_t icons)
{
    // Text is measured in the font set at the moment of the call, so the font must be the one the
    // group is then printed in, or its right edge will miss the margin. "icons" counts the
    // pictures drawn ICON_SIZE wide.
    int32_t w = icons * ICON_SIZE;
    for (const char* t : texts) w += tGetStringLen(t);
    return w;
}

// [SECTION] Tooltips of the overview

void citiesTooltip(CRichText& rt, const CPlanet& p)
{
    richTextAppend(rt, textTranslate("Cities"));
    richTextPrintf(rt, "\n * %s%d", textTranslate("Cities "), p.cities);
    richTextPrintf(rt, "\n * %s%d%s", textTranslate("Abandoned cities "), p.abandonedCities,
                   textTranslate(" (can be repopulated)"));
    richTextPrintf(rt, "\n * %s%d%s", textTranslate("Ruined cities "), p.ruinedCities,
                   textTranslate(" (can be rebuilt)"));
    // The output breakdown is added for imperial planets only, because it starts from the empire's
    // own base output. Other owners get the three city counts and the closing note.
    if (p.owner == OWNER_EMPIRE) {
        const int32_t base = owners[OWNER_EMPIRE].OSTAT[OSTAT_CITIES_OUTPUT];
        // Worked out by the planet rules from the empire's base. The bonus and development level
        // printed below explain this figure but are not multiplied again here.
        const int32_t perCity = planetOutputPerCity(p, base);
        richTextAppend(rt, "\n\n");
        richTextAppend(rt, textTranslate("Base cities output "));
        richTextAppendInt(rt, base);
        richTextAppendIcon(rt, ICON_ECONOMY_POINTS);
        richTextNewLine(rt);
        richTextAppend(rt, textTranslate("Local cities output bonus "));
        richTextAppendPercentSigned(rt, p.citiesOutputBonus);
        richTextNewLine(rt);
        richTextAppend(rt, textTranslate("Planetary Development Level "));
        richTextAppendMultiplier(rt, p.developmentLevel);
        richTextNewLine(rt);
        richTextAppend(rt, textTranslate("Output per city "));
        richTextAppendInt(rt, perCity);
        richTextAppendIcon(rt, ICON_ECONOMY_POINTS);
        richTextNewLine(rt);
        richTextAppend(rt, textTranslate("Total output "));
        richTextPrintf(rt, "(%d%s) ", p.cities, textTranslate(" cities"));
        // The product is widened to 64 bits before multiplying and clamped afterwards. With 32-bit
        // operands it could overflow before the clamp saw it.
        richTextAppendInt(rt, clampToInt32(static_cast<int64_t>(perCity) * p.cities));
        richTextAppendIcon(rt, ICON_ECONOMY_POINTS);
    }
    planetTipNote(rt, "Cities are the base of economy, those provide economy points which determine taxes and "
                      "manufacturing capacity.");
}

void outputBonusTooltip(CRichText& rt, const CPlanet& p)
{
    richTextAppend(rt, textTranslate("Bonus to cities output"));
    richTextPrintf(rt, "\n%s:", textTranslate("Affected by"));
    // These are the terms stored on the planet. The governor's share is not read from this array:
    // planetGovernorOutputBonus works it out when the tooltip is built.
    const int32_t* t = p.citiesOutputTerms;
    // "always" marks the terms that are listed even at +0%. The rest are special conditions and
    // show up only when they contribute something.
    const struct {
        const char* name;
        int32_t value;
        bool always;
    } terms[] = {
        {"Core", t[CITYTERM_CORE], false},
        {"Colony", t[CITYTERM_COLONY], false},
        {"Megalopolis", t[CITYTERM_MEGALOPOLIS], false},
        {"Capital", t[CITYTERM_CAPITAL], false},
        {"Adjacent megalopolis", t[CITYTERM_MEGALOPOLIS_NEIGHBOUR], false},
        {"Adjacent non core (cumulative)", t[CITYTERM_NON_CORE_NEIGHBOURS], false},
        {"Governor's Competence", planetGovernorOutputBonus(p), true},
        {"Labor", t[CITYTERM_LABOUR], true},
        {"Happiness", t[CITYTERM_HAPPINESS], false},
        {"Habitability of the planet", t[CITYTERM_HABITABILITY], true},
        {"Communication range", t[CITYTERM_COMM_RANGE], true},
        {"Under rebel control", t[CITYTERM_REBELS], false},
    };
    int64_t sum = 0;
    for (const auto& term : terms) {
        // Added before the skip below, so the sum covers the whole table and does not depend on
        // which rows are shown.
        sum += term.value;
        if (!term.always && term.value == 0) continue;
        richTextPrintf(rt, "\n * %s ", textTranslate(term.name));
        richTextAppendPercentSigned(rt, term.value);
    }
    // The sum decides only whether the note appears; the rows keep their uncapped values. Terms of
    // -60 and -40 give -100 and bring up the note, while exactly -90 does not.
    if (sum < -90) {
        richTextNewLine(rt);
        richTextAppendColored(rt, COLID_RED, textTranslate("Penalty capped at -90%"));
    }
    planetTipNote(rt, "Various local modifiers affect the final output of cities.");
}

void developmentTooltip(CRichText& rt, const CPlanet& p)
{
    // Indexes owners without a check of its own. It relies on planetScreen having turned away
    // planets whose owner id is outside the table.
    const COwner& o = owners[p.owner];
    richTextAppend(rt, textTranslate("Planetary Development Level"));
    richTextAppend(rt, textTranslate("\n * Affects cities output."));
    richTextAppend(rt, textTranslate("\n * Affects food and minerals extraction output."));
    richTextAppend(rt, "\n\n");
    richTextAppend(rt, textTranslate("Maximum infrastructure level "));
    richTextAppendInt(rt, o.maxInfrastructureLevel);
    richTextAppend(rt, " (");
    richTextAppendOwnerCrestName(rt, p.owner);
    richTextAppend(rt, ")");
    // Grey for the list of levels; the reset after the loop puts the colour back for the
    // explanation that follows.
    richTextAppendColor(rt, 160, 160, 160);
    // Infrastructure levels run from 1 to 9 and index the array directly, so slot 0 is not listed.
    for (int32_t i = 1; i <= 9; ++i) {
        richTextPrintf(rt, "\n x%d%s%d", p.infrastructure[i], textTranslate(" units of infrastructure level "), i);
        richTextAppend(rt, textTranslate(" (potential planetary development "));
        // The potential development starts at 3.00 for level 1 and rises by 0.25 a level: level 5
        // gives 3 + 0.25 * 4 = 4.00 and level 9 gives 5.00.
        richTextPrintf(rt, "%.2f)", static_cast<double>(3.0f + 0.25f * static_cast<float>(i - 1)));
    }
    richTextColorReset(rt);
    richTextAppend(rt, "\n\n");
    richTextAppend(rt, textTranslate("The best 100 units of infrastructure is used to determine the planetary "
                                     "development level."));
    richTextNewLine(rt);
    richTextAppend(rt, textTranslate("Required "));
    richTextAppendInt(rt, INFRASTRUCTURE_UNIT_COST);
    richTextAppendIcon(rt, ICON_INFRASTRUCTURE);
    richTextAppend(rt, textTranslate(" to construct one unit of infrastructure."));
    richTextAppend(rt, textTranslate(" The best possible infrastructure is auto built."));
    planetTipNote(rt, "Advancement of the planet affect both resources and economy gain. Some aliens races can "
                      "devastate a planet they occupy, in such case it will take a while to restore the development "
                      "level.");
}

/** The raw food or minerals tooltip. */
void harvestTooltip(CRichText& rt, const CPlanet& p, bool food)
{
    // One function serves both resources. The flag has to pick the icon, the labels, the planet's
    // field and the rule function alike, or the tooltip would mix food and minerals.
    const int32_t icon = food ? ICON_FOOD : ICON_MINERALS;
    richTextAppend(rt, textTranslate(food ? "Raw food harvest" : "Raw minerals extraction"));
    richTextNewLine(rt);
    richTextAppend(rt, textTranslate(food ? "Fertility " : "Ore deposits "));
    richTextAppendInt(rt, food ? p.fertility : p.ore);
    richTextAppendIcon(rt, icon);
    richTextNewLine(rt);
    richTextAppend(rt, textTranslate("Planetary Development Level "));
    richTextAppendMultiplier(rt, p.developmentLevel);
    richTextNewLine(rt);
    richTextAppend(rt, textTranslate(food ? "Raw food " : "Raw minerals "));
    // Calls the same rule functions as panelCities, so the tooltip and the number it explains
    // agree.
    richTextAppendInt(rt, food ? planetRawFood(p) : planetRawMinerals(p));
    richTextAppendIcon(rt, icon);
    planetTipNote(rt, food ? "Raw food is harvested, then processed. Processed food is consumed by population."
                           : "Raw minerals are extracted, then refined. Refined minerals are used by industry for "
                             "manufacturing.");
}

/** Points of a population tooltip: " * " lines. */
void points(CRichText& rt, std::initializer_list<const char*> lines)
{
    // Each line is a translation key and goes in through %s, so a percent sign in a translated
    // text is printed and not read as a format.
    for (const char* l : lines) richTextPrintf(rt, "\n * %s", textTranslate(l));
}

void citizensTooltip(CRichText& rt)
{
    richTextAppend(rt, textTranslate("Population - Citizens  (Terrans)"));
    points(rt, {"Counts as a full citizen for all purposes (labor, recruits, etc)."});
    planetTipNote(rt, "Terrans are the backbone of the imperial population. They are full citizens tasked with the "
                      "most important tasks and duties available to commoners.");
}

void residentsTooltip(CRichText& rt)
{
    richTextAppend(rt, textTranslate("Population - Residents  (other humanoid races)"));
    points(rt, {"Each pop counts as 1/2 of productive population (labor only).", "Does not provide recruits.",
                "Consume half of the food per population.",
                "Will stop breeding if the planet is half way to being overcrowded.",
                "Will start emigrating if the planet is overcrowded."});
    planetTipNote(rt, "Humanoid aliens living on imperial planets are granted residency and the right to do pursue any "
                      "career they wish from the list of designated careers for alien residents.");
}

void robotsTooltip(CRichText& rt, const CPlanet& p)
{
    // The limit per city is fetched once and used for both numbers of the sentence below, the one
    // per city and the planet's total.
    const int32_t n = planetRobotsPerCityMax(p);
    richTextAppend(rt, textTranslate("Population - Robots & Androids (intelligent mechanical servants)"));
    points(rt, {"Each pop counts as 3x of productive population (labor only).", "Does not provide recruits.",
                "Consume no food."});
    // Written out piece by piece instead of through points(), because numbers and icons stand in
    // the middle of the sentence.
    richTextPrintf(rt, "\n * %s", textTranslate("Manufactured automatically up to "));
    richTextAppendInt(rt, n);
    richTextAppendIcon(rt, ICON_POP_ROBOTS);
    richTextAppend(rt, textTranslate(" per city ("));
    // Multiplied in 64 bits, then held between 0 and INT32_MAX so the cast back is in range. A
    // negative product would show as 0.
    richTextAppendInt(rt, static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(n) * p.cities, 0, INT32_MAX)));
    richTextAppendIcon(rt, ICON_POP_ROBOTS);
    richTextAppend(rt, textTranslate(" total)."));
    // The perk belongs to the empire, so the line is left out on other owners' planets, whose
    // robots use this tooltip too.
    if (p.owner == OWNER_EMPIRE && game.EMPIREPERK[EMPIREPERK_ROBOTS_DOUBLE_LABOUR])
        points(rt, {"Advanced robots technology (doubled robots and androids productivity)."});
    planetTipNote(rt, "Mechanical servants made into form of humanoids which will eagerly work no matter the "
                      "conditions.");
}

void labourTooltip(CRichText& rt)
{
    richTextAppend(rt, textTranslate("Labor bonus (ratio of productive population to number of cities)"));
    points(rt, {"Provides bonus to cities output."});
    planetTipNote(rt, "Citizens and alien residents work in harmony to provide the highest output from all industries "
                      "located in cities on the planet.");
}

void infrastructureTooltip(CRichText& rt, const CPlanet& p)
{
    // A core world brings 100 points a turn and any other planet 50. These figures are for display
    // and are not passed to the function that computes the total.
    const int32_t base = p.coreWorld ? 100 : 50;
    // One point for each full 100 of productive population, with the fraction dropped: 250 gives
    // 2.5 and shows as 2.
    const int32_t fromPeople = truncateToInt32(static_cast<float>(p.labour) * 0.01f);
    // Prints one source on its own line. The flag chooses between a signed percentage, for
    // modifiers, and a signed amount of points.
    const auto line = [&rt](const char* label, int32_t value, bool percent) {
        richTextNewLine(rt);
        richTextAppend(rt, textTranslate(label));
        if (percent) richTextAppendPercentSigned(rt, value);
        else richTextAppendIntSigned(rt, value);
        richTextAppendIcon(rt, ICON_INFRASTRUCTURE);
    };
    richTextAppend(rt, textTranslate("Infrastructure points per turn"));
    richTextNewLine(rt);
    richTextAppend(rt, textTranslate("Sources of Infrastructure points:"));
    line(" From planet ", base, false);
    line(" From productive population ", fromPeople, false);
    line(" Modified by governor's Competence ", planetGovernorInfrastructureBonus(p), true);
    line(" Modified by tax ", game.taxLocalBudgetPercent, true);
    line(" Modified by budget ", game.infrastructureBudgetPercent, true);
    // The total comes from planetComputeInfrastructurePoints and is not added up from the lines
    // above. If that rule changes, the planet and population lines here have to be changed by hand
    // to go on explaining it.
    line(" Total infrastructure points gain per turn ", planetComputeInfrastructurePoints(p), false);
    richTextAppend(rt, "\n\n");
    richTextAppend(rt, textTranslate("Stored infrastructure points: "));
    // The stored amount is cut to a whole number for display; the planet's own value is left as it
    // is.
    richTextAppendInt(rt, truncateToInt32(p.storedInfrastructure));
    planetTipNote(rt, "Infrastructure points are used by the planetary governor to improve planetary infrastructure "
                      "(which determines planetary development level and grant bonuses to cities output).");
}

// [SECTION] The overview's panels

/** An icon and a value with its tooltip. */
void iconValue(int32_t icon, const std::string& text, const std::function<void(CRichText&)>& fill)
{
    // The icon and the text are printed inside one planetTip call, so they share a single tooltip.
    planetTip(
        [&] {
            iDrawIcon(icon);
            tPrintString(text);
        },
        fill);
}

/** The development badge centred on the panel. */
void developmentBadge(const CPlanet& p, const CPlanetPanel& panel)
{
    const int32_t w = 64, h = 26;
    // Half of the space left over goes on either side. In a panel 640 wide the badge starts (640 -
    // 64) / 2 = 288 from its left edge, and in one 30 high it starts 2 below the top.
    const int32_t x = panel.x + (panel.w - w) / 2, y = panel.y + (panel.h - h) / 2;
    iDrawImageBox(DEV_LEVEL_IMAGE, x, y, w, h);
    char text[16];
    planetDevelopmentText(p.developmentLevel, text, sizeof text);
    // The badge is drawn in the middle of a line that is still being printed. Without saving and
    // restoring the position, later text would go on from the badge.
    tSavePosition();
    {
        // The value in its own font, colour and shadow; the line goes on in its own style.
        const CTextStyleScope keepStyle;
        fontSizeText();
        tSetEffect(TEXT_EFFECT_SHADOW);
        tSetShadowColor(0, 0, 0);
        // The colour depends on the owner's maximum infrastructure level as well as on the
        // planet's own development, so equal levels may look different under different owners.
        tSetColorById(planetDevelopmentColour(p.developmentLevel, owners[p.owner].maxInfrastructureLevel));
        tSetPosition(x + (w - tGetStringLen(text)) / 2, y + (h - tGetFontSize()) / 2);
        tPrint(text);
    }
    tRestorePosition();
    // The badge sits at a fixed place outside the flow of the line, so its tooltip is tied to a
    // rectangle and not to printed text.
    planetTipArea(x, y, w, h, [&p](CRichText& rt) { developmentTooltip(rt, p); });
}

void panelCities(int32_t planet, const CPlanet& p, const CPlanetPanel& panel)
{
    // A planet without a colony gets its own short line and leaves here, so the city count,
    // development badge, food and minerals below are for colonized planets.
    if (!p.colonized) {
        // The owner id is checked against the table before it is used as an index. Owner 0 and
        // owners that are not civilized get no "Outpost" prefix.
        if (p.owner > 0 && p.owner < OWNER_SLOTS && owners[p.owner].civilized)
            planetTip([] { tPrintf("%s, ", textTranslate("Outpost")); },
                      [](CRichText& rt) { richTextAppend(rt, "..."); });
        planetTip(
            [&p] {
                tPrint(textTranslate("Not colonized"));
                tPrintf(" (%s %d)", textTranslate("potential cities"), planetTypeRow(p.type).baseCities);
            },
            [](CRichText& rt) {
                richTextAppend(rt, textTranslate("Only colonized planets produce food and minerals."));
            });
        return;
    }
    iconValue(ICON_CITY, std::to_string(p.cities) + "/" + std::to_string(p.maxCities),
              [&p](CRichText& rt) { citiesTooltip(rt, p); });
    if (p.owner == OWNER_EMPIRE) {
        tPrint(" ");
        planetTip([&p] { planetPrintSignedPercent(p.citiesOutputBonus, COLID_WHITE); },
                  [&p](CRichText& rt) { outputBonusTooltip(rt, p); });
    }
    developmentBadge(p, panel);
    (void)planet;
    // Food and minerals at the panel's right edge.
    const std::string food = " +" + std::to_string(planetRawFood(p)) + " ";
    const std::string minerals = " +" + std::to_string(planetRawMinerals(p)) + " ";
    const int32_t w = groupWidth({food.c_str(), minerals.c_str()}, 2);
    // The start is counted back from the panel's right edge: margin, then the width of both texts
    // and two icons. An item added to the group must be added to groupWidth as well, or the group
    // will run past the margin.
    tSetCursor(panel.right() - RIGHT_GROUP_MARGIN - w, tGetY());
    planetTip(
        [&food] {
            tPrintString(food);
            iDrawIcon(ICON_FOOD);
        },
        [&p](CRichText& rt) { harvestTooltip(rt, p, true); });
    planetTip(
        [&minerals] {
            tPrintString(minerals);
            iDrawIcon(ICON_MINERALS);
        },
        [&p](CRichText& rt) { harvestTooltip(rt, p, false); });
}

void panelPeople(const CPlanet& p, const CPlanetPanel& panel)
{
    const int32_t owner = p.owner;
    if (owner == OWNER_EMPIRE) {
        // The empire's main race is counted as citizens, so it is passed as the exception to the
        // residents' sum and is not counted twice.
        const int32_t main = ownerRaceOf(OWNER_EMPIRE);
        iconValue(ICON_POP_CITIZENS, thousands(p.population[main], "m  "), citizensTooltip);
        iconValue(ICON_POP_RESIDENTS, thousands(populationOf(p, 1, RACE_HUMANOID_LAST, main), "m  "), residentsTooltip);
        iconValue(ICON_POP_ROBOTS, thousands(p.population[RACE_ROBOTS], "m"),
                  [&p](CRichText& rt) { robotsTooltip(rt, p); });
        // Labour bonus and infrastructure income are left out for planets without a colony; the
        // three population figures before this still appear.
        if (!p.colonized) return;
        const std::string labour = "+" + std::to_string(planetLabourBonus(p)) + "%  ";
        const std::string points = "+" + formatThousands(planetComputeInfrastructurePoints(p)) + " ";
        const char* perTurn = textTranslate(" per turn");
        // The two icons counted here are the labour image, drawn at ICON_SIZE, and the
        // infrastructure icon.
        const int32_t w = groupWidth({labour.c_str(), points.c_str(), perTurn}, 2);
        tSetCursor(panel.right() - RIGHT_GROUP_MARGIN - w, tGetY());
        planetTip(
            [&labour] {
                tDrawImageFile(LABOUR_IMAGE, ICON_SIZE);
                tPrintString(labour);
            },
            [](CRichText& rt) { labourTooltip(rt); });
        planetTip(
            [&points, perTurn] {
                tPrintString(points);
                iDrawIcon(ICON_INFRASTRUCTURE);
                tPrint(perTurn);
            },
            [&p](CRichText& rt) { infrastructureTooltip(rt, p); });
        return;
    }
    // Other civilized owners show their humanoids as one figure. The -1 matches no race, so nobody
    // is taken out as the main race, as happens for the empire.
    if (owner > 0 && owner < OWNER_SLOTS && owners[owner].civilized) {
        iconValue(ICON_POP_RESIDENTS, thousands(populationOf(p, 1, RACE_HUMANOID_LAST, -1), "m  "),
                  [](CRichText& rt) { richTextAppend(rt, textTranslate("Population - Humanoids")); });
        iconValue(ICON_POP_ROBOTS, thousands(p.population[RACE_ROBOTS], "m"),
                  [&p](CRichText& rt) { robotsTooltip(rt, p); });
        return;
    }
    // Whatever is left, including owner 0 and owners that are not civilized, shows one figure: the
    // population of the owner's race. Other races living there appear in the races panel.
    const int32_t race = ownerRaceOf(owner);
    planetTip(
        [&p, race] {
            tDrawImageFile(HOSTILE_POP_IMAGE, ICON_SIZE);
            tPrintString(thousands(p.population[race], "m"));
        },
        [](CRichText& rt) { richTextAppend(rt, textTranslate("Population - Aliens")); });
}

void panelRaces(const CPlanet& p)
{
    tPrint(textTranslate("Population"));
    tPrint("  ");
    // Goes through every population slot, starting at 0, so races the people panel sums up or
    // leaves out get a figure of their own here. Empty slots are skipped.
    for (int32_t r = 0; r < POP_SLOTS; ++r) {
        if (p.population[r] <= 0) continue;
        // The length is limited to the array because a plural name may fill it to the last byte
        // with no terminator.
        const std::string plural(pops[r].namePlural, strnlen(pops[r].namePlural, sizeof pops[r].namePlural));
        iconValue(ICON_POPULATION, " " + plural + " " + thousands(p.population[r], "m  "),
                  [](CRichText& rt) { richTextAppend(rt, textTranslate("Population")); });
    }
}

/** The overview's developer buttons under the mini cheat panel. */
void overviewDevButtons(int32_t planet)
{
    // When the panel is not shown, the buttons and the closing iWindowEnd are skipped together.
    if (!devMiniCheatPanel(false)) return;
    // The overview receives the planet as const, so the buttons take a writable reference from the
    // table.
    CPlanet& p = planets[planet];
    if (guiButtonAutoTooltip(PLANETID_DEV_CHEAT_FIRST, "MakeCore", "Make Core")) {
        // Owner, core flag and fief house are set first and houseUpdateAll runs last, so the
        // update works from the new values.
        p.owner = OWNER_EMPIRE;
        p.coreWorld = 1;
        p.fiefHouse = HOUSE_ROYAL;
        houseUpdateAll();
    }
    if (guiButtonAutoTooltip(PLANETID_DEV_CHEAT_FIRST + 1, "MakeColony", "Remove Core/Megalopolis status")) {
        p.coreWorld = p.megalopolis = 0;
        p.fiefHouse = 0;
        houseUpdateAll();
    }
    if (guiButtonAutoTooltip(PLANETID_DEV_CHEAT_FIRST + 2, "MakeMegalopolis", "MakeMegalopolis"))
        p.coreWorld = p.megalopolis = 1;
    iWindowEnd();
}

/** Draws the overview below the picture panel. */
void planetDrawOverview(int32_t planet, const CPlanet& p, int32_t x, int32_t y)
{
    fontSizeSmall();
    tSetLineSpacing(OVERVIEW_LINE_SPACING);
    const int32_t w = iWindowContent.w;
    // The height of 60 serves the single panel of a singularity or an unexplored planet. An
    // explored planet sets a height for each panel before drawing it.
    CPlanetPanel panel{x, y, w, 60};
    // Tested before exploration, so a black hole or pulsar is named even if it has not been
    // explored.
    if (p.systemKind != SYSTEMKIND_NORMAL) {
        planetPanelBegin(panel);
        tPrint(textTranslate(p.type == PLANETTYPE_BLACKHOLE ? "Singularity - Black Hole - affects nearby systems."
                                                            : "Singularity - Pulsar - affects nearby systems."));
        return;
    }
    if (!p.explored) {
        planetPanelBegin(panel);
        tPrint(textTranslate("Unexplored."));
        tNewLine();
        const char* label = p.explorationPriority ? "Cancel Exploration Priority" : "Exploration Priority";
        // The click is kept and handled further down, because the tooltip has to be attached right
        // after the button exists and under the label it was drawn with.
        const bool clicked = guiButtonAuto(PLANETID_EXPLORE, textTranslate(label));
        planetButtonTip(PLANETID_EXPLORE, [](CRichText& rt) {
            richTextAppend(rt, textTranslate("Exploration Priority"));
            richTextNewLine(rt);
            richTextAppend(rt, textTranslate("Mark this planet as a priority target for imperial space surveyors."));
            richTextAppendHotkey(rt, "Q");
        });
        // The click and the Q key share one condition, so using both in the same frame toggles
        // once and does not cancel itself out. Q is ignored while a text field has the keyboard.
        if (clicked || (!guiTextInputActive && engineInput.keyPressed == SDLK_q))
            planetToggleExplorationPriority(planet);
        return;
    }
    panel.h = PANEL_CITIES_H;
    planetPanelBegin(panel);
    panelCities(planet, p, panel);
    // One panel object is moved down the screen: y is set from the old bottom before h changes.
    // The other way round, the next panel would be placed by its own height and not by that of the
    // panel above.
    panel.y = panel.bottom() + PANEL_GAP;
    panel.h = PANEL_PEOPLE_H;
    planetPanelBegin(panel);
    panelPeople(p, panel);
    panel.y = panel.bottom() + PANEL_GAP;
    panel.h = tGetFontSize() + PANEL_RACES_EXTRA_H;
    planetPanelBegin(panel);
    panelRaces(p);
    panel.y = panel.bottom() + PANEL_GAP;
    panel.h = PANEL_STATUS_H;
    planetPanelBegin(panel);
    planetDrawStatusSection(planet, panel);
    panel.y = panel.bottom() + PANEL_GAP;
    panel.h = PANEL_MILITARY_H;
    planetPanelBegin(panel);
    planetDrawMilitary(p, planet, panel);
    tSetLineSpacing(0);
    overviewDevButtons(planet);
}

// [SECTION] Small windows of the tabs

/** The rename dialog: an imperial planet's new name, copied when the player edits it. */
void planetRenameDialog(int32_t planet, CPlanet& p)
{
    // The rename tab can still be open when the selected planet is not imperial. The sub-tab is
    // put back to the overview and nothing is drawn in this frame.
    if (p.owner != OWNER_EMPIRE) {
        inGameSubTab = PLANETTAB_OVERVIEW;
        return;
    }
    if (planetTabWindow("Rename", 120)) return;
    // The buffer is loaded when the dialog meets a new planet, not in each frame, which would
    // overwrite what is being typed. planetScreen sets g_renamePlanet to 0 on other tabs, so
    // reopening the dialog for the same planet loads its current name again.
    if (g_renamePlanet != planet) {
        g_renamePlanet = planet;
        g_renameBuffer = nameOf(p);
    }
    fontSizeTiny();
    tPrint(textTranslate("Enter new planet name:"));
    tNewLine();
    tSetFontSize(16);
    // The dialog the player has just opened takes the keys at once.
    guiTextInputFocusWhenOpened();
    const std::string edited = guiTextInput(tGetX(), tGetY(), 350, g_renameBuffer, PLANET_RENAME_MAX);
    // The field returns its text in each frame. Comparing it with the buffer means planetRename
    // runs only in frames where the text has changed, and merely opening the dialog leaves the
    // name alone.
    if (edited != g_renameBuffer) {
        g_renameBuffer = edited;
        planetRename(planet, g_renameBuffer.c_str());
    }
}

/** The title, the rename and find buttons, and the developer's buttons. */
void titleRow(int32_t planet, CPlanet& p)
{
    // snprintf cuts the title to this size, so a long translation shortens what is shown and does
    // not overrun the array.
    char title[96];
    std::snprintf(title, sizeof title, "%s - %s ",
                  textTranslate(p.systemKind == SYSTEMKIND_NORMAL ? "Planet" : "Singularity"), nameOf(p).c_str());
    iWindowTitle(title);
    fontSizeTiny();
    // Taken once, so the whole row of buttons keeps the same height even if drawing one of them
    // moves the cursor.
    const int32_t y = tGetY() + 2;
    tSetCursor(tGetX(), y);
    // The ownership test comes first, so the button is not even drawn for other owners.
    // planetScreen has already copied the sub-tab for this frame, so the dialog opens in the next
    // one.
    if (p.owner == OWNER_EMPIRE && guiRenameButton()) inGameSubTab = PLANETTAB_RENAME;
    tSetCursor(tGetX() + 22, y);
    guiFindPlanetButton(planet, false);
    if (devMode && testerMode && !ingameCleanScreen) {
        tSetCursor(tGetX() + 22, y);
        if (guiButton(PLANETID_DEV_TAB, tGetX(), y, 18, 18, "D")) inGameSubTab = PLANETTAB_DEVELOPER;
        char label[32];
        // The label is made before the click is handled, so a toggled marker shows its new value
        // from the next frame on.
        std::snprintf(label, sizeof label, "DevMarker (%d)", p.devMarker);
        if (!p.devMarker) guiSetInactiveColor();
        if (guiButton(PLANETID_DEV_MARKER, tGetX() + 24, y, GUI_AUTO, 18, label)) p.devMarker = p.devMarker ? 0 : 1;
        // Undoes the dimming used for an unset marker; without it, buttons drawn later would look
        // inactive too.
        guiButtonColorReset();
    }
}

}  // namespace

// [SECTION] Shared parts

/** See planet_screen_parts.h. */
void planetPanelBegin(const CPlanetPanel& panel)
{
    // Opens the panel and then sets font and colour again, so a panel does not inherit the style
    // left by the one before it.
    iWindowSmall(0, panel.x, panel.y, panel.w, panel.h);
    fontSizeSmall();
    tSetColorById(COLID_WHITE);
}

/** See planet_screen_parts.h. */
void planetTip(const std::function<void()>& print, const std::function<void(CRichText&)>& fill)
{
    const CMilitaryTip mark = militaryTipBegin();
    print();
    // Content may set its own colour. White is restored before the tip is closed, so the rest of
    // the line does not take that colour over.
    tSetColorById(COLID_WHITE);
    militaryTipEnd(mark, fill);
}

/** See planet_screen_parts.h. */
void planetButtonTip(int32_t id, const std::function<void(CRichText&)>& fill)
{
    // Looks the button up by id, so it has to be called after the button was drawn. A button that
    // is missing or not under the mouse gets no tip, and the fill function is not run for it.
    const CGUIElement* e = guiFindElement(id);
    if (e == nullptr || !e->hovered) return;
    richTextClear(g_tip);
    fill(g_tip);
    setTooltip(id, g_tip);
}

/** See planet_screen_parts.h. */
void planetTipArea(int32_t x, int32_t y, int32_t w, int32_t h, const std::function<void(CRichText&)>& fill)
{
    // Leaves early for an empty area or when the mouse is elsewhere, so the cost of building the
    // text is paid only for the area being pointed at.
    if (w <= 0 || h <= 0 || !militaryMouseIn(x, y, w, h)) return;
    richTextClear(g_tip);
    fill(g_tip);
    tooltipAreaRich(x, y, w, h, g_tip);
}

/** See planet_screen_parts.h. */
void planetTipNote(CRichText& rt, const char* text)
{
    // Notes are passed in English and translated here. A caller that translated the text first
    // would have it looked up twice.
    richTextAppend(rt, "\n\n");
    richTextAppendNote(rt, textTranslate(text));
}

/** See planet_screen_parts.h. */
void planetPrintSignedPercent(int32_t value, int32_t zeroColour)
{
    // The sign picks the colour, and the caller picks the one for zero: 5 prints as a green "+5%",
    // -5 as a red "-5%" and 0 as "+0%" in zeroColour.
    tSetColorById(value > 0 ? COLID_GREEN : value < 0 ? COLID_RED : zeroColour);
    tPrintf("%+d%%", value);
    tSetColorById(COLID_WHITE);
}

/** See planet_screen_parts.h. */
bool planetTabWindow(const char* title, int32_t h)
{
    iWindowSmall(0, iWindowContent.x, iWindowContent.y + OVERVIEW_TOP, TAB_WINDOW_W, h);
    fontSizeText();
    tPrint(textTranslate(title));
    tNewLine();
    tNewLine();
    fontSizeSmall();
    // True means the player has pressed back and the sub-tab is already the overview. Callers must
    // then leave out the tab's content for this frame.
    const bool back = guiBackButton();
    if (back) inGameSubTab = PLANETTAB_OVERVIEW;
    return back;
}

// [SECTION] The screen

/** See empire_screens.h. */
void planetScreen()
{
    // A local copy decides what this frame draws. Buttons and keys write to inGameSubTab, so a
    // change of tab takes effect in the next frame and not halfway through this one.
    int32_t tab = inGameSubTab;
    if (tab == PLANETTAB_OVERVIEW_ALIAS) tab = PLANETTAB_OVERVIEW;  // the Escape rule's "back to the overview"
    const bool known = tab == PLANETTAB_OVERVIEW || tab == PLANETTAB_CONSTRUCTION || tab == PLANETTAB_GOVERNOR ||
                       tab == PLANETTAB_ORDERS || tab == PLANETTAB_STRATEGIC || tab == PLANETTAB_RENAME;
    // The inspector is a developer tool: without developer mode any other tab shows the
    // overview (the sub-tab itself stays for the Escape rule).
    if (!known && !devMode) tab = PLANETTAB_OVERVIEW;
    const bool inspector = !known;
    const int32_t size = inspector ? IWINDOW_SIZE_FULL : IWINDOW_SIZE_STANDARD;
    // Opened before the planet is checked, so each return below has to call iWindowEnd itself.
    iWindowOpen(0, 3, size, size);
    const int32_t planet = inGameSelectedPlanet;
    // lastPlanet is the last id in use and PLANET_HARD_NUM is the size limit of the table. Testing
    // both keeps the index inside the table even if lastPlanet is too large.
    if (planet <= 0 || planet > lastPlanet || planet >= PLANET_HARD_NUM) {
        // The empty window stays (Escape leaves it); the id is logged once, not every frame.
        if (planet != g_badPlanetLogged) logError("[Planet] Selected planet id (%d) out of range.\n", planet);
        g_badPlanetLogged = planet;
        iWindowEnd();
        return;
    }
    // A valid planet clears the memory, so the same bad id is logged again if it comes back later.
    g_badPlanetLogged = 0;
    if (mapView.lastCentred != planet) mapView.lastCentred = 0;
    CPlanet& p = planets[planet];
    // The development badge and its tooltip index owners with this id unchecked, so it has to be
    // tested before any tab is drawn.
    if (p.owner < 0 || p.owner >= OWNER_SLOTS) {
        logFatalError("[Planet] Planet owner id (%d) out of range.\n", p.owner);
        iWindowEnd();
        return;
    }
    if (tab != PLANETTAB_RENAME) g_renamePlanet = 0;  // the dialog fills its text again when it opens
    titleRow(planet, p);
    fontSizeSmall();
    const int32_t x = iWindowContent.x, y = iWindowContent.y;
    if (!inspector) planetDrawFeaturesAt(planet, x, y);
    // Puts the cursor below the picture panel, wherever drawing that panel left it.
    tSetPosition(x, y + OVERVIEW_TOP);
    switch (tab) {
    case PLANETTAB_OVERVIEW: planetDrawOverview(planet, p, x, y + OVERVIEW_TOP); break;
    case PLANETTAB_CONSTRUCTION:
        CInterface::setMiniHelp(PLANET_MINIHELP_CONSTRUCTION);
        if (!planetTabWindow("Construction", 240)) planetDrawConstructionTab(planet);
        break;
    case PLANETTAB_GOVERNOR:
        CInterface::setMiniHelp(PLANET_MINIHELP_GOVERNOR);
        planetDrawGovernor(planet, p, x, y + OVERVIEW_TOP);
        break;
    case PLANETTAB_ORDERS:
        CInterface::setMiniHelp(PLANET_MINIHELP_ORDERS);
        // T closes the orders tab unless a text field has the keyboard. The break comes before the
        // tab's window is opened, so no orders are drawn or clicked in the closing frame.
        if (!guiTextInputActive && engineInput.keyPressed == SDLK_t) {
            inGameSubTab = PLANETTAB_OVERVIEW;
            break;
        }
        if (!planetTabWindow(p.owner == OWNER_NONE ? "Uninhabited planet" : "Orders", ORDERS_WINDOW_H))
            planetDrawMassOrders(p.owner);
        break;
    case PLANETTAB_STRATEGIC:
        CInterface::setMiniHelp(PLANET_MINIHELP_ORDERS);
        // Unlike the orders tab, which still lists orders for an uninhabited planet, this one
        // shows just a low window with the back button. The result can be ignored because nothing
        // is drawn after it.
        if (p.owner == OWNER_NONE) {
            planetTabWindow("Uninhabited planet", 80);
            break;
        }
        if (!planetTabWindow("Strategic Actions", 420)) planetDrawStrategicTab(planet);
        break;
    case PLANETTAB_RENAME: planetRenameDialog(planet, p); break;
    // Reached in developer mode alone, since other unknown tabs were turned into the overview
    // above. The inspector starts at the content top, not below the picture panel.
    default: planetDrawDevInspect(planet, p, x, y); break;
    }
    // Also covers the overview's early returns for singularities and unexplored planets, which
    // leave its own line spacing set.
    tSetLineSpacing(0);
    iWindowEnd();
}

/** See empire_screens.h. */
void planetDrawFeatures(int32_t planet)
{
    // Only the limits of the table are tested here, not lastPlanet. For an id outside them nothing
    // is drawn and the cursor stays where it was.
    if (planet <= 0 || planet >= PLANET_HARD_NUM) return;
    const int32_t x = tGetX(), y = tGetY();
    planetDrawFeaturesAt(planet, x, y);
    // Leaves the cursor at the same x and just below the picture, so the caller can go on printing
    // there.
    tSetPosition(x, y + OVERVIEW_TOP);
}

/** See empire_screens.h. */
void planetScreenReset()
{
    // The rename dialog recognises its text by planet id alone. If the id were kept while the
    // planets changed, it could offer the old name for a new planet with the same number.
    g_renameBuffer.clear();
    g_renamePlanet = 0;
    g_badPlanetLogged = 0;
    planetDevInspectReset();
}
