// empire_screens.h: the planet, finances, research, economy and planet-list screens the
// in-game frame runs, their tabs and the pieces other screens call (the research
// summary of the report reader, the rebels item of the top bar, the planet panels of the
// report reader, the military panels and the aliens screen).
#pragma once
#include <cstdint>
#include <string>

struct CRichText;

/** The planet screen (in-game screen 1) for the selected planet, once per frame. */
void planetScreen();
/** The planet screen's own state (the rename text, the inspector's switch) back to its start. */
void planetScreenReset();
/** The list of planets (in-game screen 56), once per frame. */
void planetListScreen();
/** GUI ids of the list of planets, each + its index: the tabs, the sort keys, the rows (a
 *  name button and a find button per visible row). */
constexpr int32_t PLANETLISTID_TAB_FIRST = 300;
constexpr int32_t PLANETLISTID_SORT_FIRST = 320;
constexpr int32_t PLANETLISTID_ROW_FIRST = 400;
/** The list's view state, kept between frames and games: tab (0 "All known"), sort key,
 *  search text and the first row shown. */
struct CPlanetListView {
    int32_t tab = 0;
    int32_t sortKey = 0;
    std::string search;
    int32_t scroll = 0;
};
extern CPlanetListView planetListView;
/** The list's search matches the start of a name: it takes as many characters as a planet's
 *  name holds. */
constexpr int32_t PLANETLIST_SEARCH_MAX = 31;
/** The list's view and cached rows back to their start (tests). */
void planetListReset();
/** The planet picture panel of a planet at the text cursor (the report reader); the
 *  cursor ends below it. */
void planetDrawFeatures(int32_t planet);
/** The planet's special features (ruins, larvae, alien eggs, Mechatrons) as 24-pixel icons
 *  from the text cursor rightwards, each with its tooltip. */
void planetDrawSpecialFeatures(int32_t planet);
/** A rare resource's icon in its colour at the text cursor with its tooltip. */
void planetDrawRareResourceIcon(int32_t resource, int32_t size);
/** The defences line of a planet at the text cursor: the owner's installations. */
void planetDrawDefences(int32_t planet);
/** The space forces line of a planet at the text cursor: each owner's squadrons there. */
void planetDrawSpaceForces(int32_t planet);
/** The ground forces line of a planet at the text cursor: each owner's troops there. */
void planetDrawGroundForces(int32_t planet);
/** The mass-orders panel against an owner (the aliens screen's Mass Orders tab). */
void planetDrawMassOrdersForRace(int32_t owner);

// [SECTION] Research (research_screen.cpp)

/** The research screen's tabs (in-game sub-tabs). */
constexpr int32_t RESEARCH_TAB_TECHNOLOGIES = 10;
constexpr int32_t RESEARCH_TAB_BONUSES = 11;
/** The research screen (in-game screen 14), once per frame. */
void researchScreen();
/** GUI ids of the research screen: the field blocks 2001..2005, the laboratories 2100 +
 *  10 x field + k, the queue buttons 3000 + technology id (one per row). */
constexpr int32_t RESEARCHID_FIELD = 2000;
constexpr int32_t RESEARCHID_LAB = 2100;
constexpr int32_t RESEARCHID_QUEUE = 3000;
/** The research screen's selected field (0 the overview of all fields, 1..5 a field's
 *  tree); the top bar reads and clears it. Kept between frames, never saved. */
extern int32_t researchSelection;
/** The overview of the five fields. */
void researchDrawFieldPanel();
/** The technology tree of the selected field. */
void researchDrawTechTree();
/** The science perk cards of a field, right to left from the text cursor's row. */
void researchDrawSciencePerks(int32_t field);
/** The Bonuses tab; the Empire window's summary draws the same panel. */
void researchDrawBonusesPanel();
void researchDrawEmpireBonuses();
/** The combat bonus lines of an owner. */
void researchDrawCombatBonuses(int32_t owner);
/** The technology's effects as bulleted lines with their tooltips (the report reader). */
void researchListTechEffects(int32_t technology);
/** The technology's name and its effects at the text cursor (the report reader). */
void researchDrawTechnologySummary(int32_t technology);
/** The research screen selects a field of science when it opens next. */
void researchScreenSelectField(int32_t field);

// [SECTION] Finances (finances_screen.cpp)

/** The finances screen's tabs (in-game sub-tabs), in the order of the tab row. */
constexpr int32_t FINANCES_TAB_TAXES = 1;
constexpr int32_t FINANCES_TAB_BUDGET = 2;
constexpr int32_t FINANCES_TAB_TRADE = 3;
constexpr int32_t FINANCES_TAB_FED = 4;
/** The finances screen (in-game screen 13), once per frame. */
void financesScreen();
/** GUI ids of the finances screen: the tax level buttons 1000 + tax x 10 + level, the
 *  budget level buttons 1000 + row x 100 + level (unique per row). */
constexpr int32_t FINANCESID_TAX = 1000;
constexpr int32_t FINANCESID_BUDGET = 1000;
/** The tabs: Taxes, Budget, Trade, F.E.D. Income. */
void financesDrawTaxes();
void financesDrawBudget();
void financesDrawTrade();
void financesDrawFedIncome();
/** What every frame of the finances screen puts into effect: the budget levels, the
 *  communication range bands, the bonus tables, the ministries (in a frame that puts a
 *  changed budget level into effect) and the stability. */
void financesRecompute();
/** One tax row: its title and five level buttons; the level clicked, else current. */
int32_t taxLevelRow(int32_t tax, int32_t current);
/** The tooltip of one level of a tax. */
void taxLevelTooltip(int32_t tax, int32_t level, CRichText& rt, const char* title, const char* description,
                     int32_t happiness, int32_t localBudget, int32_t opinionChance);
/** A budget row's caption centred with its tooltip. */
void budgetRowHeader(const char* caption, const char* title, const char* description);
/** One budget level button (id 1000 + row x 100 + level, unique per row); true when clicked. */
bool budgetLevelButton(int32_t row, int32_t levels, int32_t level, int32_t cost, const CRichText& tooltip);
/** Stores the level clicked in the row (-1 none) while the budget is editable. */
void budgetRowEnd(int32_t row, int32_t clickedLevel);
/** The tooltip of an army budget level. */
void budgetArmyLevelTooltip(int32_t level, int32_t maxTroops, CRichText& rt);

// [SECTION] Economy (economy_screen.cpp)

/** The Industry window's tabs (in-game sub-tabs), in the order of the tab row. */
constexpr int32_t ECONOMY_TAB_ECONOMY = 1;
constexpr int32_t ECONOMY_TAB_RARE = 2;
constexpr int32_t ECONOMY_TAB_PROJECTS = 3;
/** The Industry window (in-game screen 15), once per frame: Economy, Rare resources, Projects. */
void economyTab();
/** GUI ids of the Industry window: the investments 1500 + kind (1501..1502), the projects
 *  1600 + 2 x project (+ 1), the developer's buttons from 1590 (its "Money +" at 1593). */
constexpr int32_t ECONOMYID_INVEST = 1500;
constexpr int32_t ECONOMYID_PROJECT = 1600;
constexpr int32_t ECONOMYID_DEV = 1590;
constexpr int32_t ECONOMYID_DEV_MONEY = ECONOMYID_DEV + 3;
/** The tabs, each in an inner window of the given width. */
void productionScreen(int32_t width);
void rareResourcesScreen(int32_t width);
void projectsScreen(int32_t width);
/** One investment button (INVEST_ kind); makes the investment on a click. */
void economyInvestButtons(int32_t kind);

// [SECTION] Rebellion (rebellion_panel.cpp)

/** The top bar's rebels item at the text cursor with its tooltip. */
void rebellionDrawPanel();
