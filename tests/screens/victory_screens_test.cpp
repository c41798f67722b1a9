// victory_screens_test.cpp: the top bar's status items, the Empire window and the Tasks
// window in real offscreen frames: every item's tooltip under the mouse, the lines the
// tooltips show or leave out by their thresholds, the heraldic estimate asked once
// per change, the Summary tab's sub-tabs and officials (an empty group too), the Victory
// tab's achievements, and viewing that changes nothing.
#include "court/model/court_services.h"
#include "court/model/heraldry.h"
#include "empire/model/empire_services.h"
#include "tests/screens/ingame_test_support.h"

#include "game/flow/victory.h"
#include "game/model/modifiers.h"
#include "game/ui/empire_window.h"
#include "game/ui/game_screens.h"
#include "game/ui/topbar_status.h"
#include "gui/model/richtext.h"
#include "gui/model/tooltip_model.h"
#include "menus/model/dynasty.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

/** The plain text of a rich text. */
std::string plain(const CRichText& rt) { return richTextPlain(rt); }

/** The text of the tooltip a builder makes. */
std::string tip(void (*build)(CRichText&))
{
    CRichText rt;
    build(rt);
    return plain(rt);
}

/** Whether the text holds the part. */
bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

/** The colour id set right before the first text run that starts with the text (0 none). */
int32_t colourBefore(const CRichText& rt, const std::string& text)
{
    // The scan keeps the last colour id seen, so a colour holds for the text runs after it until
    // the next colour run. 0 comes back both when no run starts with the text and when no colour
    // stood before it.
    int32_t colour = 0;
    for (const CRichTextRun& r : rt.runs) {
        if (r.op == RICHTEXT_OP_COLORID) colour = r.a;
        // rfind with position 0 matches at the start of the run only, so this is a prefix test and
        // not a search through the text.
        if (r.op == RICHTEXT_OP_TEXT && r.text.rfind(text, 0) == 0) return colour;
    }
    return 0;
}

/** Copies of the records a screen could change, to compare after viewing. */
struct CGameSnapshot {
    // The raw memory of the records one after another, in the order take() adds them; two
    // snapshots compare only because both are filled in that same order.
    std::vector<uint8_t> bytes;
    static void add(std::vector<uint8_t>& out, const void* p, size_t n)
    {
        const uint8_t* b = static_cast<const uint8_t*>(p);
        out.insert(out.end(), b, b + n);
    }
    // Copies object memory byte by byte, so a change in any field counts without naming the field.
    // What a record holds through a pointer is compared by its address, not by its contents.
    static CGameSnapshot take()
    {
        CGameSnapshot s;
        add(s.bytes, &game, sizeof game);
        add(s.bytes, &rules, sizeof rules);
        add(s.bytes, owners, sizeof owners);
        add(s.bytes, planets, sizeof planets);
        add(s.bytes, houses, sizeof houses);
        // The elements are copied through data() because sizeof on the container would not cover
        // them. A person added or removed thus changes the length of the snapshot.
        add(s.bytes, personnel.data(), personnel.size() * sizeof(CPersonnel));
        // Only the number of reports is kept, so a view that adds or drops a report is noticed,
        // while a changed report text is not.
        add(s.bytes, &reportPage.count, sizeof reportPage.count);
        return s;
    }
};

}  // namespace

// Fixture for the status items, the Empire window and the Tasks window. Its helpers move the mouse
// over a screen in small steps and collect the tooltips met, so the tests find items by their text
// and not by fixed positions.
class VictoryScreensTest : public CIngameTest {
protected:
    void SetUp() override
    {
        CIngameTest::SetUp();
        // A pending audience or council gives the End Turn button another face and target, so both
        // are cleared before the first frame.
        game.audienceNotViewed = 0;
        game.councilScreenPending = 0;
        // Both resets come before the first frame, so that neither the window's nor the status
        // items' remembered state carries over from an earlier test.
        empireWindowReset();
        topBarStatusReset();
        // The tests here read tooltips, layout items and game values; the one test that compares
        // pixels turns the capture on again itself.
        driver().capturePixels = false;
        gameFrame();
    }
    /** One frame of the two status groups as the top bar draws them. */
    static void statusBar()
    {
        // The groups are drawn here without the rest of the top bar, so the font size is set
        // first: the widths of the numbers, and with them the places of the items, depend on it.
        tSetFontSize(16);
        // The two groups leave a gap of 68 pixels on each side of the screen's middle: the left
        // one ends at W/2 - 68, the right one starts at W/2 + 68.
        topBarEmpireStatus(screenWidth / 2 - 68, 3);
        topBarRulerResources(screenWidth / 2 + 68, 3);
    }
    /** The first line of each tooltip met along a row, with the x it was first met at. */
    std::map<std::string, int32_t> scanRow(const std::function<void()>& screen, int32_t x1, int32_t x2, int32_t y,
                                           int32_t step)
    {
        // Each step draws the screen with the mouse at x and reads the tooltip. An item narrower
        // than the step can be missed. The map is sorted by text and not by place, so callers that
        // check the order compare the stored x values.
        std::map<std::string, int32_t> seen;
        for (int32_t x = x1; x <= x2; x += step) {
            const std::string t = hoverTip(screen, x, y);
            if (t.empty()) continue;
            // Without a line break find gives npos and substr then returns the whole text, so
            // tooltips of one line work too.
            const std::string first = t.substr(0, t.find('\n'));
            // Keeps the leftmost x of an item; later hits on the same item must not overwrite it,
            // as the order checks compare where items begin.
            if (!seen.count(first)) seen[first] = x;
        }
        return seen;
    }
    /** The same down a column. */
    std::map<std::string, int32_t> scanColumn(const std::function<void()>& screen, int32_t x, int32_t y1, int32_t y2,
                                              int32_t step)
    {
        // The key here is the whole tooltip, not its first line, so rows with the same title but
        // different text stay apart and a caller must look up the full text, line breaks included.
        std::map<std::string, int32_t> seen;
        for (int32_t y = y1; y <= y2; y += step) {
            const std::string t = hoverTip(screen, x, y);
            if (!t.empty() && !seen.count(t)) seen[t] = y;
        }
        return seen;
    }
    /** The Empire window on a tab (and the Summary on a sub-tab). */
    static void openEmpire(int32_t tab, int32_t summary = SUMMARY_OVERVIEW)
    {
        // Sets the screen state directly; nothing is drawn until the caller runs a frame, and that
        // frame may replace tab 0 by the window's first tab.
        inGameScreenId = INGAME_SCREEN_EMPIRE;
        inGameSubTab = tab;
        empireSummarySubTab = summary;
    }
};

// [SECTION] Status items

TEST_F(VictoryScreensTest, EveryStatusItemShowsItsTooltipAndTheLeftGroupEndsAtTheEagle)
{
    const int32_t W = screenWidth;
    const std::map<std::string, int32_t> seen = scanRow(statusBar, W / 2 - 520, W / 2 + 420, 11, 5);
    const char* left[] = {"Centralization",
                          "Stability",
                          "Population",
                          "Happiness",
                          "The imperial treasury",
                          "The Royal House private treasury"};
    const char* right[] = {"Emperor's Focus points", "Administrative points", "Heraldic Bureau", "Legislation points"};
    // Carried over from the left loop into the right one, so the order is checked across the whole
    // bar. Starting at 0 only asks the first item to lie right of the screen's edge.
    int32_t previous = 0;
    for (const char* name : left) {
        ASSERT_TRUE(seen.count(name)) << name;
        EXPECT_LT(seen.at(name), W / 2 - 68) << name;
        EXPECT_GT(seen.at(name), previous) << name << " in its order";
        previous = seen.at(name);
    }
    for (const char* name : right) {
        ASSERT_TRUE(seen.count(name)) << name;
        EXPECT_GT(seen.at(name), W / 2 + 68) << name;
        EXPECT_GT(seen.at(name), previous) << name << " in its order";
        previous = seen.at(name);
    }
    // Right-aligned: the Royal House's number ends at the eagle's left edge.
    EXPECT_FALSE(hoverTip(statusBar, W / 2 - 70, 11).empty());
    // The two probes stand 2 pixels to either side of the edge at W/2 - 68: W/2 - 70 still hits
    // the last item, W/2 - 66 hits nothing.
    EXPECT_TRUE(hoverTip(statusBar, W / 2 - 66, 11).empty());
    EXPECT_FALSE(logged("[error]"));
}

TEST_F(VictoryScreensTest, TooltipsBuiltOnlyUnderTheMouseAndTheHeraldicEstimateOncePerChange)
{
    const int32_t W = screenWidth;
    const std::map<std::string, int32_t> seen = scanRow(statusBar, W / 2 + 68, W / 2 + 420, 11, 5);
    ASSERT_TRUE(seen.count("Heraldic Bureau"));
    const int32_t x = seen.at("Heraldic Bureau");
    // The scan above has already hovered over the bureau's item, so the count of estimates is put
    // back to 0 before the counting starts.
    topBarStatusReset();
    // Frames away from the item never ask for the estimate.
    for (int32_t i = 0; i < 3; i++) EXPECT_FALSE(has(hoverTip(statusBar, W / 2 - 300, 300), "Heraldic"));
    // Drawing the bar must not be enough to cause an estimate: the mouse was far below the bar in
    // all three frames.
    EXPECT_EQ(topBarHeraldryEstimates(), 0);
    // Ten frames over the item: asked once.
    for (int32_t i = 0; i < 10; i++) EXPECT_TRUE(has(hoverTip(statusBar, x, 11), "New titles will be available in "));
    EXPECT_EQ(topBarHeraldryEstimates(), 1);
    // The bureau's progress changes: asked once more.
    game.heraldicProgress += 100;
    // Three more frames, but only the first sees a changed progress; the next two reuse the new
    // estimate, which gives 1 + 1 = 2 in total.
    for (int32_t i = 0; i < 3; i++) hoverTip(statusBar, x, 11);
    EXPECT_EQ(topBarHeraldryEstimates(), 2);
}

TEST_F(VictoryScreensTest, CentralizationAndStabilityShowTheirOptionalSourcesOnlyWhenNotZero)
{
    // Both passes run the same checks: with zero sources the optional lines must be missing, with
    // sources of 2, -1 and -2 they must be there, hence the comparisons with !zero.
    for (const bool zero : {true, false}) {
        SCOPED_TRACE(zero ? "zero" : "not zero");
        // Reforms stays 0 in both passes, because its line is not optional: it must read +0
        // instead of vanishing.
        game.centralizationCounters[CENTRALIZATIONTERM_REFORMS] = 0;
        game.centralizationCounters[CENTRALIZATIONTERM_EVENTS] = zero ? 0 : 2;
        game.centralizationCounters[CENTRALIZATIONTERM_OTHER] = zero ? 0 : -1;
        const std::string c = tip(topBarCentralizationTooltip);
        EXPECT_TRUE(has(c, " From Reforms +0"));
        EXPECT_EQ(has(c, " From Events "), !zero);
        EXPECT_EQ(has(c, " From Other "), !zero);
        EXPECT_TRUE(has(c, " to trigger \"Absolute Monarchy\" event."));
        EXPECT_TRUE(has(c, " Reduces Legislation points needed for passing laws by -5%"));
        EXPECT_TRUE(has(c, " Increases Reforms adoption speed by +5%"));
        EXPECT_TRUE(has(c, " Increases maximum number of Core Worlds by +3 per "));
        EXPECT_TRUE(has(c, " Decreases Noble Houses Opinion by -15 per "));
        for (int32_t t :
             {STABILITYTERM_PENALTIES, STABILITYTERM_LOST_CORE_WORLDS, STABILITYTERM_EVENTS, STABILITYTERM_OTHER})
            game.stabilityTerms[t] = zero ? 0 : -2;
        game.stabilityTerms[STABILITYTERM_REFORMS] = 0;
        const std::string s = tip(topBarStabilityTooltip);
        EXPECT_TRUE(has(s, " From Reforms +0"));
        for (const char* line : {" From Penalties ", " From Lost Core Worlds ", " From Events ", " From Other "})
            EXPECT_EQ(has(s, line), !zero) << line;
    }
}

TEST_F(VictoryScreensTest, StabilityBonusesTurnGreenExactlyAtTheirThresholds)
{
    for (const int32_t threshold : {10, 30, 50, 70, 90}) {
        // Tests both sides of each limit: for 30, stability 29 must leave the line grey and 30
        // must turn it green, so a comparison with > instead of >= would fail.
        for (const int32_t stability : {threshold - 1, threshold}) {
            // With all other terms cleared the base alone is the total; a term left over from the
            // game's start would shift it off the threshold.
            std::fill(std::begin(game.stabilityTerms), std::end(game.stabilityTerms), 0);
            game.stabilityTerms[STABILITYTERM_BASE] = stability;
            CRichText rt;
            topBarStabilityTooltip(rt);
            // Builds the start of the bonus line, for example \" 30+\" for threshold 30;
            // colourBefore needs the leading space because it compares from the first character of
            // the run.
            const std::string head = " " + std::to_string(threshold) + "+";
            EXPECT_EQ(colourBefore(rt, head), stability >= threshold ? COLID_GREEN : COLID_GREY)
                << "threshold " << threshold << " at stability " << stability;
        }
    }
    // The loops end with stability at 90, the highest threshold, so these lines are read with
    // every bonus reached.
    const std::string s = tip(topBarStabilityTooltip);
    EXPECT_TRUE(has(s, " -5"));
    EXPECT_TRUE(has(s, " +10"));
    EXPECT_TRUE(has(s, " Double output of Heraldic Bureau"));
    EXPECT_TRUE(has(s, " +0.50"));
    EXPECT_TRUE(has(s, "Royal House Authority +9"));
}

TEST_F(VictoryScreensTest, HappinessPictureAndEffectsFollowTheTotal)
{
    // Happiness 100 gives (100 - 50) x 0.5 = 25, capped to 20, and (100 - 50) x 0.25 = 12.5, cut
    // to 12. At 89 the results 19.5 and 9.75 become 19 and 9, and at 49 both fractions are cut to
    // 0. The pairs 49/50 and 100/101 stand on the limits of the pictures: unhappy below 50, happy
    // above 100. At 250 the output reaches 50 since it has no cap.
    struct Case {
        int32_t happiness;
        const char* image;
        int32_t loyalty, output;
    } cases[] = {
        {49, TOPBAR_IMAGE_UNHAPPY, 0, 0},  {50, TOPBAR_IMAGE_NEUTRAL, 0, 0},     {100, TOPBAR_IMAGE_NEUTRAL, 20, 12},
        {101, TOPBAR_IMAGE_HAPPY, 20, 12}, {90, TOPBAR_IMAGE_NEUTRAL, 20, 10},   {89, TOPBAR_IMAGE_NEUTRAL, 19, 9},
        {250, TOPBAR_IMAGE_HAPPY, 20, 50}, {10, TOPBAR_IMAGE_UNHAPPY, -20, -10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.happiness);
        EXPECT_STREQ(topBarHappinessImage(c.happiness), c.image);
        EXPECT_EQ(planetHappinessLoyalty(c.happiness), c.loyalty);
        EXPECT_EQ(planetHappinessCitiesOutput(c.happiness), c.output);
        game.happiness = c.happiness;
        char line[64];
        // %+d writes the sign for zero as well, so a happiness of 49 or 50 must show \"+0%\" and
        // not leave the line out.
        std::snprintf(line, sizeof line, " Planets loyalty %+d%%", c.loyalty);
        EXPECT_TRUE(has(tip(topBarHappinessTooltip), line)) << line;
    }
    game.happinessSources[HAPPINESSSOURCE_CONSUMER_GOODS] = 0;
    EXPECT_FALSE(has(tip(topBarHappinessTooltip), "From Consumer goods"));
    game.happinessSources[HAPPINESSSOURCE_CONSUMER_GOODS] = 4;
    EXPECT_TRUE(has(tip(topBarHappinessTooltip), "\n From Consumer goods +4"));
}

TEST_F(VictoryScreensTest, FoodCoverageNeverDividesByZero)
{
    COwner& e = owners[OWNER_EMPIRE];
    // Without processed food the supply is the raw food alone, so the percentages follow directly
    // from the table: 49 of 100 is 49%, 300 of 200 is 150%.
    e.OSTAT[OSTAT_FOOD_PROCESSING] = 0;
    struct Case {
        int32_t rawFood, required;
        const char* text;
    } cases[] = {{0, 0, "Food 0 / 0"},
                 {500, 0, "Food 500 / 0"},
                 {49, 100, "(consumption 49%)"},
                 {100, 100, "(consumption 100%)"},
                 {300, 200, "(consumption 150%)"}};
    for (const Case& c : cases) {
        e.rawFood = c.rawFood;
        e.foodRequired = c.required;
        const std::string t = tip(topBarPopulationTooltip);
        EXPECT_TRUE(has(t, c.text)) << t;
        // When nothing is required the coverage counts as 100%, whether there is food (500 / 0) or
        // none (0 / 0).
        if (c.required == 0) {
            EXPECT_TRUE(has(t, "(consumption 100%)")) << t;
        }
    }
    // The rule is also called directly, because a negative requirement is not among the tooltip
    // cases: it too counts as 100. 99 of 100 must stay 99 and not be rounded up.
    EXPECT_EQ(topBarFoodCoverage(10, 0), 100);
    EXPECT_EQ(topBarFoodCoverage(0, -5), 100);
    EXPECT_EQ(topBarFoodCoverage(99, 100), 99);
}

TEST_F(VictoryScreensTest, HeraldryListsOnlyTitlesInStockAndSaysWhenNoneWillCome)
{
    // With an empty stock the heading must be followed at once by a blank line and \"New titles\";
    // the expected text spans both, so a stray title line between them would break the match.
    std::fill(std::begin(game.honoraryTitleStock), std::end(game.honoraryTitleStock), 0);
    std::string t = tip(topBarHeraldryTooltip);
    EXPECT_TRUE(has(t, "Honorary titles available to grant  (minor nobles)\n\nNew titles")) << t;
    // The stock is indexed from the first honorary title, while the name is looked up by the
    // title's own id, so id 9 needs the offset here but not below.
    game.honoraryTitleStock[9 - HONORARYTITLE_FIRST] = 2;
    t = tip(topBarHeraldryTooltip);
    EXPECT_TRUE(has(t, std::string("\n - 2 honorary title \"") + honoraryTitleGetName(9) + "\"")) << t;
    // A budget bonus of -100 stops the bureau: no turn count but a sentence.
    game.heraldicBudgetPercent = -100;
    t = tip(topBarHeraldryTooltip);
    EXPECT_TRUE(has(t, "No new titles will be available")) << t;
    EXPECT_FALSE(has(t, "-1 turns"));
    // Stability 50 announces the doubled output, which the bureau's rule gives.
    std::fill(std::begin(game.stabilityTerms), std::end(game.stabilityTerms), 0);
    // The -100 from the step above must go first, or the bureau would stand still and there would
    // be no output to double. At 0 it makes 100 per turn, and 200 from stability 50 on.
    game.heraldicBudgetPercent = 0;
    game.stabilityTerms[STABILITYTERM_BASE] = 50;
    EXPECT_TRUE(has(tip(topBarHeraldryTooltip), "Heraldic Bureau output doubled (stability bonus)."));
    EXPECT_EQ(heraldicBureauProgressPerTurn(), 200);
    game.stabilityTerms[STABILITYTERM_BASE] = 49;
    EXPECT_FALSE(has(tip(topBarHeraldryTooltip), "output doubled"));
    EXPECT_EQ(heraldicBureauProgressPerTurn(), 100);
}

TEST_F(VictoryScreensTest, LegislationShowsEventsAndTheReformOnlyWhenTheyCount)
{
    // With all three sources at 0 their lines must be missing, while the noble houses' total and
    // the line of each house are shown in any case.
    game.turnCounters.legislationFromEvents = 0.0f;
    game.legislationFromCouncil = 0.0f;
    game.legislationFromStability = 0.0f;
    std::string t = tip(topBarLegislationTooltip);
    EXPECT_FALSE(has(t, "Events (not included above)"));
    EXPECT_FALSE(has(t, " From the Great Council "));
    EXPECT_FALSE(has(t, " From Stability "));
    EXPECT_TRUE(has(t, " Noble Houses total: "));
    int32_t houseLines = 0;
    // Counts the lines by searching on from one character after the last hit; without the + 1 the
    // same hit would be found forever.
    for (size_t at = t.find(" From House "); at != std::string::npos; at = t.find(" From House ", at + 1)) ++houseLines;
    EXPECT_EQ(houseLines, 7);
    game.turnCounters.legislationFromEvents = 30.0f;
    // The expected text shows two decimals and a sign, so 0.5 must read +0.50, and the events' 30
    // must read +30.00.
    game.legislationFromStability = 0.5f;
    t = tip(topBarLegislationTooltip);
    EXPECT_TRUE(has(t, " Events (not included above) +30.00"));
    EXPECT_TRUE(has(t, " From Stability +0.50"));
}

TEST_F(VictoryScreensTest, AdministrativePointsShowTheBudgetOnlyWhenItGivesPoints)
{
    // Level 1 of the administration budget gives no points, so its line is left out; level 3 below
    // gives +10 per turn and brings the line back.
    game.budgetLevels[BUDGET_ADMINISTRATION] = 1;
    game.adminPointsStability = 0;
    EXPECT_FALSE(has(tip(topBarAdminPointsTooltip), "From Budget"));
    game.budgetLevels[BUDGET_ADMINISTRATION] = 3;
    game.adminPointsStability = 10;
    const std::string t = tip(topBarAdminPointsTooltip);
    EXPECT_TRUE(has(t, "\n From Budget (Administration) +10 per turn ")) << t;
    EXPECT_TRUE(has(t, "\n From Stability +10 per turn ")) << t;
}

// [SECTION] Empire window

TEST_F(VictoryScreensTest, EveryTabOfTheEmpireWindowRendersAndTheSummarySubTabsSwitch)
{
    for (int32_t tab = INGAME_SUBTAB_EMPIRE_AUDIENCE; tab <= INGAME_SUBTAB_EMPIRE_SUMMARY; ++tab) {
        openEmpire(tab);
        gameFrame();
        gameFrame();
        EXPECT_EQ(inGameScreenId, INGAME_SCREEN_EMPIRE) << tab;
        EXPECT_EQ(inGameSubTab, tab);
    }
    // Sub-tab 0 opens the first tab.
    openEmpire(0);
    gameFrame();
    EXPECT_EQ(inGameSubTab, INGAME_SUBTAB_EMPIRE_AUDIENCE);
    // The Summary's sub-tabs by click: the others are in the column above the last
    // (Bonuses).
    openEmpire(INGAME_SUBTAB_EMPIRE_SUMMARY);
    gameFrame();
    const CLayoutItem* bonuses = labelled("Bonuses");
    ASSERT_NE(bonuses, nullptr);
    const int32_t top = iWindowContent.y;
    // The column starts at the top of the content and Bonuses is its last button, so the distance
    // between them holds SUMMARY_SUBTABS - 1 steps. With six buttons and Bonuses 200 pixels down,
    // the step would be 40.
    const int32_t step = (bonuses->y - top) / (SUMMARY_SUBTABS - 1);
    EXPECT_GE(step, 32);
    const int32_t bx = bonuses->x + bonuses->w / 2;
    // Goes from the last button up to the first. The window opened on the overview, so each click
    // asks for another sub-tab than the one shown and a dead button cannot pass unnoticed.
    for (int32_t k = SUMMARY_SUBTABS; k >= 1; --k) {
        driver().click(bx, top + (k - 1) * step + 16);
        gameFrame();
        gameFrame();
        EXPECT_EQ(empireSummarySubTab, k);
    }
    // The attribute buttons of an officials' page.
    empireSummarySubTab = SUMMARY_COURTIERS;
    gameFrame();
    const CLayoutItem* loyalty = labelled(" Loyalty ");
    ASSERT_NE(loyalty, nullptr);
    driver().click(loyalty->x + 5, loyalty->y + 5);
    gameFrame();
    EXPECT_EQ(empireSummaryAttribute, SUMMARY_LOYALTY);
    EXPECT_FALSE(logged("[error]"));
}

TEST_F(VictoryScreensTest, EmpireTabsKeepTheirPlacesAfterOtherScreens)
{
    // The tab row as first drawn, then after the finances window (its tax buttons set a
    // minimum width) and after leaked interface settings.
    // Compared by the pixels of the tab row (the tabs share one element id).
    driver().capturePixels = true;
    const auto tabRow = [this]() {
        openEmpire(INGAME_SUBTAB_EMPIRE_AUDIENCE);
        gameFrame();
        gameFrame(true);
        const int32_t y0 = interfaceFrame.tabRowY, w = windowWidth;
        // The picture has 3 bytes per pixel and windowWidth pixels per row, so row y0 starts at y0
        // * w * 3. The 30 rows from there are the tab row: at a width of 1000 that is 90000 bytes.
        return std::vector<uint8_t>(pixels.begin() + static_cast<std::ptrdiff_t>(y0) * w * 3,
                                    pixels.begin() + static_cast<std::ptrdiff_t>(y0 + 30) * w * 3);
    };
    const std::vector<uint8_t> first = tabRow();
    ingameOpenScreen(INGAME_SCREEN_FINANCES, 0, 0);
    gameFrames(2);
    EXPECT_TRUE(first == tabRow());
    // These settings are left in force on purpose while the next row is drawn; the window has to
    // set its own width and font size instead of taking over what it finds.
    guiSetMinWidth(150);
    guiSetFontSize(22);
    EXPECT_TRUE(first == tabRow());
    // Puts both settings back to 0, so that they do not reach the tests that run afterwards.
    guiSetMinWidth(0);
    guiSetFontSize(0);
}

TEST_F(VictoryScreensTest, OfficialsSpreadCountsEveryValueAndAnEmptyGroupDividesByNothing)
{
    const CAttributeSpread courtiers = empireAttributeSpread(SUMMARY_COURTIERS, SUMMARY_COMPETENCE);
    // Stops the test for an empty group, since the average below is checked by dividing by the
    // number of persons counted.
    ASSERT_GT(courtiers.persons, 0);
    int32_t counted = 0, sum = 0;
    // Each person must stand in exactly one line from 1 to SUMMARY_VALUE_TOP: the lines add up to
    // the persons, and the weighted sum divided by them gives the average.
    for (int32_t v = 1; v <= SUMMARY_VALUE_TOP; ++v) {
        counted += courtiers.count[v];
        sum += courtiers.count[v] * v;
    }
    EXPECT_EQ(counted, courtiers.persons);
    EXPECT_NEAR(courtiers.average, static_cast<double>(sum) / counted, 1e-9);
    // Values of 26 and more share the top line and count as 26 in the average.
    for (CPersonnel& p : personnel)
        if (p.alive && p.office == OFFICE_COURTIER) {
            // 40 lies above the top line, so this person must land in the last one. Changing the
            // first living courtier is enough.
            p.competence = 40;
            break;
        }
    const CAttributeSpread high = empireAttributeSpread(SUMMARY_COURTIERS, SUMMARY_COMPETENCE);
    EXPECT_GE(high.count[SUMMARY_VALUE_TOP], 1);
    EXPECT_LE(high.average, SUMMARY_VALUE_TOP);
    // No governor alive: every line 0%, the average 0.00, and the page draws.
    for (CPersonnel& p : personnel)
        if (p.office == OFFICE_GOVERNOR) p.alive = 0;
    // The governors keep their office and only lose the alive flag, so a count of 0 shows that the
    // spread leaves out the dead.
    const CAttributeSpread none = empireAttributeSpread(SUMMARY_GOVERNORS, SUMMARY_CHARISMA);
    EXPECT_EQ(none.persons, 0);
    EXPECT_EQ(none.average, 0.0);
    for (int32_t v = 1; v <= SUMMARY_VALUE_TOP; ++v) EXPECT_EQ(empireSpreadPercent(none, v), 0);
    openEmpire(INGAME_SUBTAB_EMPIRE_SUMMARY, SUMMARY_GOVERNORS);
    empireSummaryAttribute = SUMMARY_CHARISMA;
    gameFrame();
    gameFrame();
    EXPECT_FALSE(logged("[error]"));
}

TEST_F(VictoryScreensTest, OverviewTellsThePlanetsModifiersAndPerksInTheirTooltips)
{
    game.customDynasty.dynastyPerkFlags[DYNASTYPERK_TRADERS] = 1;
    int32_t modifier = 0;
    // The table may have undefined entries, so the first defined id is searched for. Id 0 is left
    // out because 0 here means that none was found.
    for (int32_t id = 1; id < MODIFIER_COUNT && modifier == 0; ++id)
        if (modifierTable[id].defined) modifier = id;
    ASSERT_GT(modifier, 0);
    game.modifierActive[modifier] = 1;
    // An end turn 7 turns ahead keeps the modifier running while the window is viewed.
    game.modifierEndTurn[modifier] = game.turn + 7;
    openEmpire(INGAME_SUBTAB_EMPIRE_SUMMARY, SUMMARY_OVERVIEW);
    gameFrame();
    // Taken after a frame has drawn the window, because the scan positions below are offsets from
    // this content rectangle.
    const IWindowRect c = iWindowContent;
    const auto frame = [] { empireWindow(); };
    const std::map<std::string, int32_t> left = scanColumn(frame, c.x + 330, c.y + 4, c.y + 140, 4);
    const CEmpirePlanetSummary s = empirePlanetSummary();
    char planetsTip[160];
    // scanColumn stores whole tooltips, so this text must match to the letter, with the share
    // written to two decimals.
    std::snprintf(planetsTip, sizeof planetsTip,
                  "The Empire controls %d planets.\nWhich is %.2f%% of planets in the galaxy.", s.planets,
                  static_cast<double>(s.share));
    EXPECT_TRUE(left.count(planetsTip)) << planetsTip;
    EXPECT_TRUE(left.count("Summary of imperial planets."));
    EXPECT_TRUE(left.count("Core Worlds (important)"));
    EXPECT_TRUE(left.count("Non core worlds (not so important)"));
    const std::map<std::string, int32_t> right = scanColumn(frame, c.x + 310 + 420, c.y + 4, c.y + 300, 4);
    bool modifierTip = false, perkTip = false;
    for (const auto& kv : right) {
        // The modifier's tooltip is compared by its beginning only, as more text may follow the
        // name; the perk's tooltip has to be the bare name.
        if (kv.first.rfind(std::string("Modifier: ") + modifierTable[modifier].name, 0) == 0) modifierTip = true;
        if (kv.first == dynastyPerkGetName(DYNASTYPERK_TRADERS)) perkTip = true;
    }
    EXPECT_TRUE(modifierTip);
    EXPECT_TRUE(perkTip);
    EXPECT_GT(s.galaxyPlanets, 0);
    EXPECT_EQ(s.planets, owners[OWNER_EMPIRE].planetCount);
}

// [SECTION] Tasks window

TEST_F(VictoryScreensTest, TasksWindowListsTheAchievementsWithTheirStateAndTheScore)
{
    // The conditions are evaluated before the window is drawn, so the window and the expected
    // texts below read the same evaluated achievements.
    victoryCheck();
    inGameScreenId = INGAME_SCREEN_TASKS;
    inGameSubTab = 0;
    gameFrame();
    EXPECT_EQ(inGameSubTab, INGAME_SUBTAB_TASKS_VICTORY);
    const IWindowRect c = iWindowContent;
    // The right column is probed 40 pixels past this width: with a content width of 1000 it is 500
    // - 53 = 447, so the mouse goes down at 487 from the left edge.
    const int32_t leftW = c.w / 2 - 53;
    const auto frame = [] { tasksWindow(); };
    const std::map<std::string, int32_t> right = scanColumn(frame, c.x + leftW + 40, c.y + 4, c.bottom - 10, 6);
    int32_t achievements = 0;
    for (int32_t id = 1; id < VICTORYSLOTS; ++id) {
        // Slots that are not listed have no row in the window, so they are neither looked up nor
        // counted towards the 21.
        if (!gloriousAchievementListed(id)) continue;
        const CGloriousAchievement& a = gloriousAchievements[id];
        const std::string expected =
            a.name + "  (" + (gloriousAchievementAchieved(id) ? "Completed" : "not completed") + ")\n" + a.state;
        EXPECT_TRUE(right.count(expected)) << expected;
        ++achievements;
    }
    EXPECT_EQ(achievements, 21);
    // The left frame: the conditions and the score with the difficulty's multiplier.
    const std::map<std::string, int32_t> left = scanColumn(frame, c.x + 40, c.y + 4, c.bottom - 6, 4);
    bool score = false, capital = false;
    for (const auto& kv : left) {
        if (has(kv.first, "Score multiplier from difficulty x")) score = true;
        if (has(kv.first, "Imperial capital is the heart of the Empire.")) capital = true;
    }
    EXPECT_TRUE(score);
    EXPECT_TRUE(capital);
    // A game mode without victory conditions lists no achievements.
    rules.victoryConditionType = 0;
    const std::map<std::string, int32_t> none = scanColumn(frame, c.x + leftW + 40, c.y + 4, c.y + 200, 8);
    for (const auto& kv : none) EXPECT_FALSE(has(kv.first, "completed")) << kv.first;
    EXPECT_FALSE(logged("[error]"));
}

TEST_F(VictoryScreensTest, TasksTooltipsTellTheValuesOfNowAsTheTopBarDoes)
{
    // The evaluation of the last end of turn found one stability; a law or an audience
    // effect since moved it by 1. The achievements' tooltips read as the top bar does.
    victoryCheck();
    // Read before the base term moves, to have the value of the evaluation at hand next to the
    // value of now.
    const int32_t evaluated = gameStability();
    game.stabilityTerms[STABILITYTERM_BASE] += 1;
    const int32_t now = gameStability();
    // Makes sure the change reaches the total. If both were equal, the rows could show the old
    // value and the test would still pass.
    ASSERT_EQ(evaluated + 1, now);
    inGameScreenId = INGAME_SCREEN_TASKS;
    inGameSubTab = 0;
    gameFrame();
    const IWindowRect c = iWindowContent;
    const auto frame = [] { tasksWindow(); };
    const std::map<std::string, int32_t> right = scanColumn(frame, c.x + c.w / 2 - 53 + 40, c.y + 4, c.bottom - 10, 6);
    int32_t stabilityRows = 0;
    for (const auto& kv : right) {
        // The two spaces and the bracket belong to the title format of the achievements, so only
        // rows whose title ends in \"Stability\" are taken.
        if (!has(kv.first, "Stability  (")) continue;
        ++stabilityRows;
        EXPECT_TRUE(has(kv.first, "\nCurrent stability " + std::to_string(now))) << kv.first;
    }
    // Without this count the loop would also pass if it had met no stability row at all.
    EXPECT_EQ(3, stabilityRows);
    game.stabilityTerms[STABILITYTERM_BASE] -= 1;
}

// [SECTION] Viewing never changes the game

TEST_F(VictoryScreensTest, ViewingTheWindowsAndTooltipsChangesNothing)
{
    ASSERT_TRUE(glFixtureOpenWindow(1280, 768));  // the game's own size: the windows fit
    layoutChecked = true;
    // Runs before the first snapshot, so that whatever the evaluation writes is not taken for a
    // change made by viewing.
    victoryCheck();
    const CGameSnapshot before = CGameSnapshot::take();
    const int32_t W = screenWidth;
    for (int32_t x = W / 2 - 500; x <= W / 2 + 400; x += 40) hoverTip(statusBar, x, 11);
    // The range starts at the court tab, so the audience tab is not part of this check.
    for (int32_t tab = INGAME_SUBTAB_EMPIRE_COURT; tab <= INGAME_SUBTAB_EMPIRE_SUMMARY; ++tab) {
        for (int32_t sub = SUMMARY_OVERVIEW; sub <= (tab == INGAME_SUBTAB_EMPIRE_SUMMARY ? SUMMARY_SUBTABS : 1);
             ++sub) {
            openEmpire(tab, sub);
            // Puts the mouse over the window's content, so that hover and tooltip code runs as
            // well as plain drawing.
            driver().mouseMove(iWindowContent.x + 400, iWindowContent.y + 60);
            gameFrames(2);
        }
    }
    inGameScreenId = INGAME_SCREEN_TASKS;
    inGameSubTab = INGAME_SUBTAB_TASKS_VICTORY;
    gameFrames(3);
    const CGameSnapshot after = CGameSnapshot::take();
    // Must stop the test on a difference, because memcmp below reads as many bytes from both
    // snapshots as the first one has.
    ASSERT_EQ(before.bytes.size(), after.bytes.size());
    EXPECT_EQ(std::memcmp(before.bytes.data(), after.bytes.data(), before.bytes.size()), 0);
    // Opens the window again at the fixture's default size, so that the tests after this one do
    // not run at 1280 x 768.
    ASSERT_TRUE(glFixtureOpenWindow());
}
