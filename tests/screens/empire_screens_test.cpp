// empire_screens_test.cpp: the research, finances and industry screens and the top bar's
// rebels item in real in-game frames: every tab draws with no warning or error and with
// unique element ids; the research screen writes nothing while viewed; clicks act through
// the model's rules (laboratories, the queue, taxes, budget levels only while editable,
// investments, projects).
#include <algorithm>
#include <cctype>
#include <sstream>
#include <string>
#include <cstring>
#include <set>
#include <vector>

#include "court/model/court_actions.h"
#include "court/model/court_services.h"
#include "empire/model/economy.h"
#include "empire/model/projects.h"
#include "empire/model/rebellion.h"
#include "empire/model/research.h"
#include "empire/ui/empire_screens.h"
#include "engine/core/dice.h"
#include "game/ui/screens_table.h"
#include "gui/model/format.h"
#include "gui/model/gui_geom.h"
#include "gui/model/gui_services.h"
#include "gui/model/tooltip_model.h"
#include "gui/model/window_geom.h"
#include "gui/tooltip.h"
#include "tests/screens/ingame_test_support.h"

namespace {

/** The last whole number of a tooltip line ("+2,300" gives 2300, "-21%" gives -21). */
int64_t lineValue(const std::string& line)
{
    const size_t end = line.find_last_of("0123456789");
    if (end == std::string::npos) return 0;
    size_t begin = end;
    while (begin > 0 && (std::isdigit(static_cast<unsigned char>(line[begin - 1])) || line[begin - 1] == ',')) --begin;
    std::string digits;
    for (size_t i = begin; i <= end; ++i)
        if (line[i] != ',') digits += line[i];
    const int64_t v = std::stoll(digits);
    return begin > 0 && line[begin - 1] == '-' ? -v : v;
}

/** What the rebels' tooltip of the top bar says while no rebellion runs: its text, the sum
 *  of its " From " lines, of its percent modifiers, and its total. */
struct CRebelsTip {
    std::string text;
    int64_t points = 0, percent = 0, total = 0;
    int32_t terms = 0;
    /** The total the lines make with their modifiers (a favouring modifier slows a fall). */
    int64_t linesTotal() const
    {
        const int64_t factor = points >= 0 ? 100 + percent : 100 - percent;
        return factor * points / 100;
    }
};

class EmpireScreensTest : public CIngameTest {
protected:
    void SetUp() override
    {
        CIngameTest::SetUp();
        ASSERT_TRUE(glFixtureOpenWindow(1600, 900));
        researchSelection = 0;
        engineLog.stored.clear();
    }
    void TearDown() override
    {
        researchSelection = 0;
        ingameCheatPanel = 0;
        testerMode = 0;
        guiServicesReset();
        glFixtureOpenWindow();
        CIngameTest::TearDown();
    }
    void open(int32_t screen, int32_t tab)
    {
        ingameOpenScreen(screen, tab, 0);
        gameFrames(2);
    }
    /** Warnings and errors logged since the test began. */
    static std::vector<std::string> problems()
    {
        std::vector<std::string> out;
        for (const CLogMessage& m : engineLog.stored)
            if (m.level >= LOG_WARNING) out.push_back(m.text);
        return out;
    }
    /** No two elements of the last frame share an id (the kit keeps one per id). */
    bool idsUnique() const
    {
        std::set<int32_t> seen;
        for (const CGUIElement& e : placedElements)
            if (e.id != 9 && !seen.insert(e.id).second) {
                ADD_FAILURE() << "id placed twice: " << e.id;
                return false;
            }
        return true;
    }
    /** Moves the mouse over a spread of the last frame's elements and down two columns
     *  of text lines (their tooltips are built and drawn). */
    void hoverAll()
    {
        const std::vector<CGUIElement> elements = placedElements;
        const size_t step = std::max<size_t>(1, elements.size() / 6);
        for (size_t i = 0; i < elements.size(); i += step) {
            const CGUIElement& e = elements[i];
            driver().mouseMove(e.x + e.w / 2, e.y + e.h / 2);
            gameFrame();
        }
        for (int32_t y = 110; y < 800; y += 122) {
            driver().mouseMove(screenWidth / 2 - 400, y);
            gameFrame();
            driver().mouseMove(screenWidth / 2 - 200, y + 30);
            gameFrame();
        }
    }
    /** The rebels' tooltip as a frame of the top bar's item shows it, read line by line. */
    CRebelsTip rebelsTip()
    {
        CRebelsTip tip;
        tip.text = hoverTip(
            [] {
                tSetFontSize(16);
                tSetPosition(100, 10);
                rebellionDrawPanel();
            },
            112, 18);
        std::istringstream lines(tip.text);
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind(" From ", 0) == 0) {
                tip.points += lineValue(line);
                ++tip.terms;
            }
            if (line.rfind(" Modified by ", 0) == 0) tip.percent += lineValue(line);
            if (line.rfind(" Total (all above including modifiers) ", 0) == 0) tip.total = lineValue(line);
        }
        return tip;
    }
    /** Everything the research screen could write, and the dice. */
    static std::vector<uint8_t> researchSnapshot()
    {
        std::vector<uint8_t> b;
        snapshotAdd(b, &game, sizeof game);
        snapshotAdd(b, owners, sizeof(COwner) * OWNER_SLOTS);
        snapshotAdd(b, researchFields.data(), researchFields.size() * sizeof(CResearchField));
        snapshotAdd(b, researchTechs.data(), researchTechs.size() * sizeof(CResearch));
        const uint32_t dice = randomGetState();
        snapshotAdd(b, &dice, sizeof dice);
        return b;
    }
};

}  // namespace

TEST_F(EmpireScreensTest, ResearchViewsDrawWithoutErrorsAndWriteNothing)
{
    layoutChecked = true;
    const std::vector<uint8_t> before = researchSnapshot();
    open(INGAME_SCREEN_RESEARCH, RESEARCH_TAB_TECHNOLOGIES);
    for (int32_t f = 1; f <= RESEARCHFIELD_LAST; ++f) EXPECT_NE(find(RESEARCHID_FIELD + f), nullptr);
    EXPECT_TRUE(idsUnique());
    hoverAll();
    for (int32_t f = 1; f <= RESEARCHFIELD_LAST; ++f) {
        researchSelection = f;
        gameFrames(2);
        EXPECT_TRUE(idsUnique());
        if (f == 3) hoverAll();
    }
    open(INGAME_SCREEN_RESEARCH, RESEARCH_TAB_BONUSES);
    hoverAll();
    EXPECT_EQ(problems(), std::vector<std::string>());
    EXPECT_TRUE(researchSnapshot() == before) << "viewing the research screen changed the game";
}

TEST_F(EmpireScreensTest, LaboratoriesAndQueueByClicks)
{
    const int32_t labs[] = {0, 5, 3, 1, 1, 1};
    for (int32_t f = 1; f <= 5; ++f) researchFields[static_cast<size_t>(f)].laboratories = labs[f];
    open(INGAME_SCREEN_RESEARCH, RESEARCH_TAB_TECHNOLOGIES);
    clickElement(RESEARCHID_LAB + 10 * 3 + 2);  // none free: refused
    EXPECT_EQ(researchFields[3].laboratories, 1);
    clickElement(RESEARCHID_LAB + 10 * 1 + 2);  // 5 -> 2 frees three
    EXPECT_EQ(researchFields[1].laboratories, 2);
    gameFrame();
    clickElement(RESEARCHID_LAB + 10 * 3 + 4);
    EXPECT_EQ(researchFields[3].laboratories, 4);

    // A field's tree: queue its first open technology of the next level by a click.
    clickElement(RESEARCHID_FIELD + 2);
    EXPECT_EQ(researchSelection, 2);
    gameFrame();
    int32_t target = 0;
    for (size_t id = 1; id < researchTechs.size() && target == 0; ++id) {
        const CResearch& t = researchTechs[id];
        if (t.field == 2 && t.enabled && !t.researched && t.queuePosition == 0 &&
            !researchTechLocked(static_cast<int32_t>(id)) &&
            find(RESEARCHID_QUEUE + static_cast<int32_t>(id)) != nullptr)
            target = static_cast<int32_t>(id);
    }
    ASSERT_NE(target, 0);
    clickElement(RESEARCHID_QUEUE + target);
    EXPECT_GT(researchTechs[static_cast<size_t>(target)].queuePosition, 0);
    gameFrame();
    clickElement(RESEARCHID_QUEUE + target);
    EXPECT_EQ(researchTechs[static_cast<size_t>(target)].queuePosition, 0);
    EXPECT_EQ(problems(), std::vector<std::string>());
}

TEST_F(EmpireScreensTest, FinancesTabsDrawAndTaxClicksStore)
{
    layoutChecked = true;
    const uint32_t dice = randomGetState();
    for (int32_t tab = 0; tab <= 4; ++tab) {
        open(INGAME_SCREEN_FINANCES, tab);
        EXPECT_EQ(inGameSubTab, tab == 0 ? 1 : tab);
        EXPECT_TRUE(idsUnique());
        hoverAll();
    }
    open(INGAME_SCREEN_FINANCES, FINANCES_TAB_TAXES);
    clickElement(FINANCESID_TAX + TAX_POPULATION * 10 + 5);
    EXPECT_EQ(economyTaxLevel(TAX_POPULATION), 5);
    clickElement(FINANCESID_TAX + TAX_ARISTOCRACY * 10 + 1);
    EXPECT_EQ(economyTaxLevel(TAX_ARISTOCRACY), 1);
    EXPECT_EQ(randomGetState(), dice) << "the finances screen drew from the game's dice";
    EXPECT_EQ(problems(), std::vector<std::string>());
}

TEST_F(EmpireScreensTest, BudgetClicksOnlyWhileEditable)
{
    game.treasury = 1000;
    game.budgetChangesAllowed = 2;
    game.budgetChangesUsed = 2;
    const int32_t fleet = economyBudgetLevel(BUDGET_FLEET);
    const int32_t other = fleet == 2 ? 3 : 2;
    open(INGAME_SCREEN_FINANCES, FINANCES_TAB_BUDGET);
    clickElement(FINANCESID_BUDGET + BUDGET_FLEET * 100 + other);
    EXPECT_EQ(economyBudgetLevel(BUDGET_FLEET), fleet);
    EXPECT_EQ(game.budgetChangesUsed, 2);
    game.treasury = -1;  // a negative treasury always allows a change, and counts it
    clickElement(FINANCESID_BUDGET + BUDGET_FLEET * 100 + other);
    EXPECT_EQ(economyBudgetLevel(BUDGET_FLEET), other);
    EXPECT_EQ(game.budgetChangesUsed, 3);
    EXPECT_EQ(problems(), std::vector<std::string>());
}

TEST_F(EmpireScreensTest, IndustryTabsInvestmentsAndProjects)
{
    layoutChecked = true;
    for (int32_t tab = 0; tab <= 3; ++tab) {
        open(INGAME_SCREEN_ECONOMY, tab);
        EXPECT_TRUE(idsUnique());
        hoverAll();
    }
    open(INGAME_SCREEN_ECONOMY, ECONOMY_TAB_ECONOMY);
    game.treasury = 50000;
    game.adminPoints = 120;
    owners[OWNER_EMPIRE].foodProcessingInvestments = 1;
    gameFrame();
    clickElement(ECONOMYID_INVEST + INVEST_FOOD_PROCESSORS);
    EXPECT_EQ(owners[OWNER_EMPIRE].foodProcessingInvestments, 2);
    EXPECT_EQ(game.treasury, 40000);
    EXPECT_EQ(game.adminPoints, 70);

    open(INGAME_SCREEN_ECONOMY, ECONOMY_TAB_PROJECTS);
    const int32_t p = PROJECT_PALACE_EXPANSION;
    ASSERT_EQ(projectGetState(p), PROJECTSTATE_AVAILABLE);
    clickElement(ECONOMYID_PROJECT + 2 * p);
    EXPECT_EQ(projectGetState(p), PROJECTSTATE_INPROGRESS);
    gameFrame();
    clickElement(ECONOMYID_PROJECT + 2 * p + 1);
    EXPECT_EQ(game.projectBoost[p], 1);
    EXPECT_TRUE(idsUnique());
    EXPECT_EQ(problems(), std::vector<std::string>());
}

TEST_F(EmpireScreensTest, RefinedMineralsFollowTheRefiningEfficiencyAtOnce)
{
    // The new game refines at +35 %: 104 raw minerals give (35 + 100) x 104 / 100 = 140.
    // Two refineries (+10 % each) make it +55 %, and the line gives 161 at once, while the
    // manufacturing still works on the 140 the last turn left available.
    COwner& empire = owners[OWNER_EMPIRE];
    game.treasury = 100000;
    game.adminPoints = 200;
    open(INGAME_SCREEN_ECONOMY, ECONOMY_TAB_ECONOMY);
    empire.rawMinerals = 104;
    empire.refinedMinerals = 140;
    gameFrame();
    ASSERT_EQ(empire.OSTAT[OSTAT_MINERAL_REFINING], 35);
    ASSERT_GE(empire.OSTAT[OSTAT_MINERAL_REFINERIES_MAX], 3);
    EXPECT_TRUE(layoutGuardShowsLine("Minerals refining efficiency +35%"));
    EXPECT_TRUE(layoutGuardShowsLine("Refined minerals 140"));
    clickElement(ECONOMYID_INVEST + INVEST_MINERAL_REFINERIES);
    gameFrame();
    clickElement(ECONOMYID_INVEST + INVEST_MINERAL_REFINERIES);
    gameFrame();
    EXPECT_EQ(empire.mineralRefiningInvestments, 3);
    EXPECT_TRUE(layoutGuardShowsLine("Minerals refining efficiency +55%"));
    EXPECT_TRUE(layoutGuardShowsLine("Refined minerals 161"));
    // The manufacturing output's tooltip counts what is available: still the 140.
    const CLayoutItem output = layoutGuardFindText("Output");
    ASSERT_EQ(output.kind, LAYOUT_TEXT);
    const std::string tip = hoverTip(economyTab, output.x + 2, output.y + output.h / 2);
    EXPECT_NE(tip.find(" Refined minerals 140"), std::string::npos) << tip;
    EXPECT_EQ(empire.refinedMinerals, 140);  // drawing writes no saved value
    EXPECT_EQ(empire.rawMinerals, 104);
    EXPECT_EQ(problems(), std::vector<std::string>());
}

TEST_F(EmpireScreensTest, RebelsItemInTheTopBar)
{
    gameFrames(2);
    for (int32_t x = screenWidth / 2 - 200; x < screenWidth / 2; x += 10) {
        driver().mouseMove(x, 12);
        gameFrame();
    }
    game.rebellionActive = 1;
    game.rebelPower = 12000;
    game.rebellionTurns = 40;
    for (int32_t x = screenWidth / 2 - 200; x < screenWidth / 2; x += 10) {
        driver().mouseMove(x, 12);
        gameFrame();
    }
    EXPECT_EQ(problems(), std::vector<std::string>());
}

TEST_F(EmpireScreensTest, RebelsTooltipShowsTheOfficersTermAndItsLinesMakeTheTotal)
{
    // The fleets' officers term +6, the court +4 and the planets' 40: the tooltip lists the
    // terms the step counted, and with its two percent modifiers they make its total.
    game.rebellionActive = 0;
    game.rebelPrepOfficers = 6;
    game.rebelPrepCourt = 4;
    game.rebelPrepNobles = 0;
    game.planetsRebelSupport = 40.0f;
    game.rebelPrepMinistryPercent = -10;
    rebellionPreparationTurn();
    const CRebelsTip tip = rebelsTip();
    ASSERT_NE(tip.text.find("Rebellion preparation: "), std::string::npos) << tip.text;
    EXPECT_NE(tip.text.find(" From Officers +6"), std::string::npos) << tip.text;
    EXPECT_GE(tip.terms, 3);
    EXPECT_EQ(tip.points, 6 + 4 + 40 + game.rebelPrepStability + game.rebelPrepDifficulty);
    EXPECT_EQ(tip.total, tip.linesTotal());
    EXPECT_EQ(tip.total, static_cast<int64_t>(game.rebelPrepLastTotal));
}

TEST_F(EmpireScreensTest, RebelsTooltipOfTheFirstTurnAddsUp)
{
    // The new game's first turn, as the player finds it: the court and the houses were made
    // again after the set-up turn, and the lines of the last turn with their modifiers
    // still make the total shown.
    ASSERT_EQ(game.turn, 1);
    const CRebelsTip tip = rebelsTip();
    ASSERT_NE(tip.text.find("Rebellion preparation: "), std::string::npos) << tip.text;
    EXPECT_GE(tip.terms, 3);
    EXPECT_EQ(tip.total, tip.linesTotal()) << tip.text;
}

TEST_F(EmpireScreensTest, DeveloperMoneyButtonSaturatesTheTreasury)
{
    ingameCheatPanel = 1;
    testerMode = 1;
    open(INGAME_SCREEN_ECONOMY, ECONOMY_TAB_ECONOMY);
    game.treasury = 5;
    clickElement(ECONOMYID_DEV_MONEY);
    EXPECT_EQ(game.treasury, 1000005);
    game.treasury = INT32_MAX - 10;
    gameFrame();
    clickElement(ECONOMYID_DEV_MONEY);
    EXPECT_EQ(game.treasury, INT32_MAX);
}

namespace {

TEST_F(EmpireScreensTest, QueueButtonsHaveATooltipOnlyInThroneMode)
{
    // With manual research a queue button shows no tooltip at all (no empty box); in
    // Throne Mode it is disabled and its tooltip says why.
    researchSelection = 2;
    open(INGAME_SCREEN_RESEARCH, RESEARCH_TAB_TECHNOLOGIES);
    const CGUIElement* button = nullptr;
    for (const CGUIElement& e : placedElements)
        if (e.id > RESEARCHID_QUEUE && e.id < RESEARCHID_QUEUE + 1000 && button == nullptr) button = &e;
    ASSERT_NE(button, nullptr) << "no queue button in the tree";
    const int32_t mx = button->x + button->w / 2, my = button->y + button->h / 2;
    const auto tooltipOverButton = [&](std::string& text) {
        driver().mouseMove(mx, my);
        bool active = false;
        driver().frame([&] {
            researchScreen();
            const CTooltipManager& m = tooltipManager();
            active = m.active;
            text = m.active ? richTextPlain(m.text) : std::string();
            tooltipReset();
        });
        return active;
    };
    std::string text;
    ASSERT_NE(rules.coreRules[CORERULE_MANUAL_RESEARCH], 0);
    EXPECT_FALSE(tooltipOverButton(text)) << "a tooltip \"" << text << "\" over the queue button";
    rules.coreRules[CORERULE_MANUAL_RESEARCH] = 0;
    EXPECT_TRUE(tooltipOverButton(text));
    EXPECT_NE(text.find("Throne Mode"), std::string::npos) << text;
    EXPECT_NE(text.find("You can not manually select technologies to research."), std::string::npos) << text;
    rules.coreRules[CORERULE_MANUAL_RESEARCH] = 1;
}

TEST_F(EmpireScreensTest, TwelveProcessorsAndRefineriesStayInsideTheirPanels)
{
    // Twelve of each built and allowed: every icon of the two rows lies inside its panel
    // (the layout guard checks each frame), the last one included, and the tooltip counts them.
    layoutChecked = true;
    COwner& empire = owners[OWNER_EMPIRE];
    empire.foodProcessingInvestments = 12;
    empire.mineralRefiningInvestments = 12;
    for (const int32_t s : {OSTAT_FOOD_PROCESSORS_MAX, OSTAT_MINERAL_REFINERIES_MAX})
        empire.OSTAT[s] = empire.OSTATDefault[s] = 12;
    open(INGAME_SCREEN_ECONOMY, ECONOMY_TAB_ECONOMY);
    int32_t processors = 0, refineries = 0;
    for (const CLayoutItem& item : layoutGuardRecord().items) {
        if (item.kind != LAYOUT_PICTURE) continue;
        if (item.text == "Food Processors") ++processors;
        if (item.text == "Minerals Refineries") ++refineries;
    }
    EXPECT_EQ(processors, 12);
    EXPECT_EQ(refineries, 12);
    // Each row keeps its icons 51 apart.
    for (const char* row : {"Food Processors", "Minerals Refineries"}) {
        std::vector<int32_t> xs;
        for (const CLayoutItem& item : layoutGuardRecord().items)
            if (item.kind == LAYOUT_PICTURE && item.text == row) xs.push_back(item.x);
        for (size_t i = 1; i < xs.size(); ++i) EXPECT_EQ(xs[i] - xs[i - 1], 51) << row << " " << i;
    }
    CLayoutItem last;
    for (const CLayoutItem& item : layoutGuardRecord().items)
        if (item.kind == LAYOUT_PICTURE && item.text == "Minerals Refineries") last = item;
    ASSERT_EQ(last.kind, LAYOUT_PICTURE);
    const std::string tip = hoverTip(economyTab, last.x + last.w / 2, last.y + last.h / 2);
    EXPECT_NE(tip.find(" * Existing: 12"), std::string::npos) << tip;
    EXPECT_NE(tip.find(" * Maximum: 12"), std::string::npos) << tip;
    EXPECT_EQ(problems(), std::vector<std::string>());
}

TEST_F(EmpireScreensTest, TheEconomyPanelsStandClearOfTheTabRowsShadow)
{
    // The tab buttons end above the window's content and cast their shadow on the row under
    // them: the Economy tab's first panel begins its border line with clear rows after that
    // shadow, at the game's own size and a larger one, in both font modes (the layout guard
    // checks the panels stay inside the window).
    layoutChecked = true;
    for (const bool wide : {false, true})
        for (const int32_t height : {768, 900}) {
            SCOPED_TRACE(std::string(wide ? "wide font mode, " : "normal font mode, ") + std::to_string(height));
            ASSERT_TRUE(glFixtureOpenWindow(height == 768 ? 1280 : 1600, height));
            wideFontMode = wide;
            open(INGAME_SCREEN_ECONOMY, ECONOMY_TAB_ECONOMY);
            int32_t shadowBottom = 0;
            const CLayoutItem* panel = nullptr;
            std::vector<GuiFill> fills;
            for (const CLayoutItem& item : layoutGuardRecord().items) {
                if (item.kind == LAYOUT_CONTROL &&
                    (item.text == " Economy " || item.text == " Rare resources " || item.text == " Projects ")) {
                    guiGeomBevel(GuiRect{item.x, item.y, item.w, item.h}, GuiRgb{}, false, false, &fills);
                    for (const GuiFill& f : fills) shadowBottom = std::max(shadowBottom, f.r.y + f.r.h);
                }
                if (item.kind == LAYOUT_PANEL && item.text == "small window" && shadowBottom > 0 && panel == nullptr)
                    panel = &item;
            }
            ASSERT_GT(shadowBottom, 0) << "the tabs";
            ASSERT_NE(panel, nullptr) << "the Economy panel";
            // The record holds what lies inside the panel's border line.
            EXPECT_GE(panel->y - IWINDOW_SMALL_BORDER - shadowBottom, GUI_BEVEL_SHADOW_CLEAR);
        }
    wideFontMode = false;
    EXPECT_EQ(problems(), std::vector<std::string>());
}

TEST_F(EmpireScreensTest, EveryShareholderStaysOnItsLineWhateverItHolds)
{
    // Shares from 1,000 up and wealth up to nine digits: each house's crest, name, shares
    // and wealth make one line, the lines one under another (the guard checks each frame
    // that nothing leaves the inner window or covers another).
    layoutChecked = true;
    const int32_t shares[] = {1000, 12345, 250000, 1234567, 9999, 100000, 54321};
    const int32_t wealth[] = {10619, 250000, 98765432, 0, 1234567, 5, 123456789};
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) {
        houses[h].attributes[HOUSEATTR_FED_SHARES] = shares[h - HOUSE_ROYAL];
        houses[h].wealth = wealth[h - HOUSE_ROYAL];
    }
    open(INGAME_SCREEN_FINANCES, FINANCES_TAB_FED);
    // The inner window's lines (the star map's names behind it may stand level with a row).
    const std::vector<CLayoutItem>& items = layoutGuardRecord().items;
    size_t inner = items.size();
    for (size_t k = 0; k < items.size(); ++k)
        if (items[k].kind == LAYOUT_PANEL && items[k].text == "inset small window") inner = k;
    ASSERT_LT(inner, items.size()) << "the inner window";
    const std::vector<std::string> lines = layoutGuardTextLinesIn(inner);
    std::vector<int32_t> rowY;
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) {
        const std::string name = houseGetName(h);
        const std::string want = "Shares: " + formatThousands(shares[h - HOUSE_ROYAL]) +
                                 " Wealth: " + formatThousands(wealth[h - HOUSE_ROYAL]);
        bool found = false;
        for (const std::string& line : lines)
            if (line.rfind(name + " ", 0) == 0 && line.find(want) != std::string::npos) found = true;
        EXPECT_TRUE(found) << name << " with \"" << want << "\" is not one line";
        rowY.push_back(layoutGuardFindText(name).y);
    }
    for (size_t i = 1; i < rowY.size(); ++i) EXPECT_EQ(rowY[i] - rowY[i - 1], rowY[1] - rowY[0]) << i;
    EXPECT_TRUE(layoutGuardShowsLine("F.E.D. income:"));
    EXPECT_EQ(problems(), std::vector<std::string>());
}

TEST_F(EmpireScreensTest, TheIncomeAndExpensesHeadingsCarryNoTooltip)
{
    open(INGAME_SCREEN_FINANCES, FINANCES_TAB_TAXES);
    for (const char* heading : {"INCOME", "EXPENSES"}) {
        const CLayoutItem h = layoutGuardFindText(heading);
        ASSERT_EQ(h.kind, LAYOUT_TEXT) << heading;
        EXPECT_EQ(hoverTip(financesScreen, h.x + h.w / 2, h.y + h.h / 2), "") << heading;
    }
    // The lines under them keep theirs.
    const CLayoutItem corruption = layoutGuardFindText("Corruption:");
    ASSERT_EQ(corruption.kind, LAYOUT_TEXT);
    EXPECT_NE(hoverTip(financesScreen, corruption.x + 4, corruption.y + corruption.h / 2), "");
}

}  // namespace

TEST_F(EmpireScreensTest, ViewingTheFinancesLeavesTheMinistriesAsTheTurnLeftThem)
{
    // The end of a turn recomputes the ministries before the money balance sets the new
    // bureaucracy cost, which the Treasury's savings take: seen later, every tab leaves the
    // savings the turn computed; a budget level put into effect recomputes the ministries.
    game.treasury = 1000;
    game.budgetChangesAllowed = 2;
    game.budgetChangesUsed = 0;
    departmentUpdateAll();
    game.bureaucracyCost += 5000;
    const int32_t savings = game.treasurySavings;
    const float treasuryEfficiency = game.departments[DEPARTMENT_TREASURY].efficiency;
    for (int32_t tab = FINANCES_TAB_TAXES; tab <= FINANCES_TAB_FED; ++tab) {
        open(INGAME_SCREEN_FINANCES, tab);
        EXPECT_EQ(game.treasurySavings, savings) << "tab " << tab;
        EXPECT_EQ(game.departments[DEPARTMENT_TREASURY].efficiency, treasuryEfficiency) << "tab " << tab;
    }
    const int32_t level = economyBudgetLevel(BUDGET_ADMINISTRATION);
    open(INGAME_SCREEN_FINANCES, FINANCES_TAB_BUDGET);
    clickElement(FINANCESID_BUDGET + BUDGET_ADMINISTRATION * 100 + (level == 1 ? 2 : 1));
    EXPECT_NE(economyBudgetLevel(BUDGET_ADMINISTRATION), level);
    EXPECT_EQ(game.departments[DEPARTMENT_TREASURY].efficiency,
              departmentEfficiencyNow(DEPARTMENT_TREASURY).efficiency);
    EXPECT_NE(game.treasurySavings, savings);
    EXPECT_EQ(problems(), std::vector<std::string>());
}
