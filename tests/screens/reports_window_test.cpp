// reports_window_test.cpp: the reports window and the category panel in real offscreen
// frames: the reader's wrapping, categories chosen in the panel and hidden by a right
// click, the planet of a report, and the action buttons.
#include "court/ui/portrait_cache.h"
#include "military/model/military_turn.h"
#include "military/model/space_battle.h"
#include "military/ui/military_screens.h"
#include "tests/screens/ingame_test_support.h"

class ReportsWindowTest : public CIngameTest {
protected:
    void SetUp() override
    {
        CIngameTest::SetUp();
        game.audienceNotViewed = 0;
        game.councilScreenPending = 0;
        reportsClear();
    }
    /** Frame of the reports window on a category. */
    void openReader(int32_t category)
    {
        inGameScreenId = INGAME_SCREEN_REPORTS;
        reportPage.selectedCategory = category;
        reportPage.readerPosition = 1;
        gameFrame();
    }
    /** y of a panel row's middle. */
    static int32_t panelRowY(int32_t row) { return 65 + REPORTS_PANEL_ROW * row + REPORTS_PANEL_BUTTON_H / 2; }
};

TEST_F(ReportsWindowTest, ReaderWrapsBothWays)
{
    reportAdd(1, "A", "first");
    reportAdd(1, "B", "second");
    reportAdd(1, "C", "third");
    openReader(REPORT_CAT_ALL);
    EXPECT_EQ(reportPage.readerPosition, 1);
    key(SDLK_COMMA);
    gameFrame();
    EXPECT_EQ(reportPage.readerPosition, 3);
    key(SDLK_PERIOD);
    gameFrame();
    EXPECT_EQ(reportPage.readerPosition, 1);
    key(SDLK_PERIOD);
    gameFrame();
    EXPECT_EQ(reportPage.readerPosition, 2);
    EXPECT_EQ(reportPage.categories[REPORT_CAT_ALL].position, 2);
}

TEST_F(ReportsWindowTest, PanelClickOpensTheReaderAndRightClickHides)
{
    reportAdd(1, "Misc", "misc report");     // Misc (6)
    reportAdd(6, "Found", "exploration");    // Exploration (10)
    gameFrame();
    gameFrame();
    // Rows: All, Misc, Exploration.
    driver().click(screenWidth - 60, panelRowY(2));
    gameFrame();
    EXPECT_EQ(inGameScreenId, INGAME_SCREEN_REPORTS);
    EXPECT_EQ(reportPage.selectedCategory, 10);
    // Right click on Misc hides it until its next report.
    inGameScreenId = INGAME_SCREEN_MAP;
    gameFrame();
    driver().mouseMove(screenWidth - 60, panelRowY(1));
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_RIGHT;
    e.button.x = screenWidth - 60;
    e.button.y = panelRowY(1);
    SDL_PushEvent(&e);
    e.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&e);
    gameFrame();
    EXPECT_EQ(reportPage.categories[REPORT_CAT_MISC].hidden, 1);
    reportAdd(1, "Again", "another misc report");
    EXPECT_EQ(reportPage.categories[REPORT_CAT_MISC].hidden, 0);
}

TEST_F(ReportsWindowTest, UnfiledCategoriesNeverShow)
{
    for (int32_t kind = 0; kind <= REPORT_KIND_LAST; kind++) reportAdd(kind, "T", "text %d", kind);
    gameFrame();
    for (int32_t cat : {1, 11, 16, 22, 24}) EXPECT_EQ(reportPage.categories[cat].count, 0) << cat;
}

TEST_F(ReportsWindowTest, OnlyPlanetReportsNameTheirPlanet)
{
    int32_t planet = 0;
    for (int32_t p = 1; p < PLANET_NUM && planet == 0; p++)
        if (planets[p].systemKind == SYSTEMKIND_NORMAL) planet = p;
    ASSERT_GT(planet, 0);
    reportAddValues(1, planet, 0, "Values", "a value that is a planet id");
    reportAddPlanet(6, planet, "Planet", "a planet report");
    openReader(REPORT_CAT_ALL);
    EXPECT_EQ(reportsReaderPlanet, 0);
    key(SDLK_PERIOD);
    gameFrame();
    EXPECT_EQ(reportsReaderPlanet, planet);
}

TEST_F(ReportsWindowTest, PlanetOutOfRangeIsLogged)
{
    reportAddPlanet(6, PLANET_NUM + 5, "Bad", "a damaged report");
    openReader(REPORT_CAT_ALL);
    EXPECT_TRUE(logged("Report planet ID out of range"));
    EXPECT_EQ(reportsReaderPlanet, 0);
}

TEST_F(ReportsWindowTest, ActionButtonsLeadToTheirScreens)
{
    struct Case {
        int32_t kind, screen, subTab;
    } cases[] = {{28, INGAME_SCREEN_NOBLES, INGAME_SUBTAB_NOBLES_COUNCIL},
                 {29, INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_AUDIENCE},
                 {5, INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_LAWS},
                 {20, INGAME_SCREEN_MILITARY, INGAME_SUBTAB_MILITARY_FLEETS},
                 {36, INGAME_SCREEN_RESEARCH, 0}};  // a research report without a technology
    for (const Case& c : cases) {
        reportsClear();
        reportAdd(c.kind, "Title", "text");
        openReader(REPORT_CAT_ALL);
        key(SDLK_SPACE);
        gameFrame();
        EXPECT_EQ(inGameScreenId, c.screen) << c.kind;
        EXPECT_EQ(inGameSubTab, c.subTab) << c.kind;
    }
}

TEST_F(ReportsWindowTest, AFinishedTechnologyLeadsToItsFieldByClickOnly)
{
    reportAddValues(36, 2, 17, "Technology", "researched");
    openReader(REPORT_CAT_ALL);
    // "Go to Research (...)" does not take the space key.
    key(SDLK_SPACE);
    gameFrame();
    EXPECT_EQ(inGameScreenId, INGAME_SCREEN_REPORTS);
    // It is the one scratch button inside the window below the position strip.
    const CGUIElement* button = nullptr;
    for (const CGUIElement& e : placedElements)
        if (e.id == GUI_ID_SCRATCH && e.x < screenWidth - 250 && e.y > 250 && e.y < screenHeight - 240) button = &e;
    ASSERT_NE(button, nullptr);
    driver().click(button->x + button->w / 2, button->y + button->h / 2);
    gameFrame();
    EXPECT_EQ(inGameScreenId, INGAME_SCREEN_RESEARCH);
    EXPECT_EQ(inGameSubTab, 0);
}

TEST_F(ReportsWindowTest, PersonReportsShowTheirCardOrFace)
{
    int32_t courtier = 0;
    for (int32_t i = 1; i < static_cast<int32_t>(personnel.size()) && courtier == 0; i++)
        if (personnel[static_cast<size_t>(i)].courtier) courtier = i;
    ASSERT_GT(courtier, 0);
    portraitCacheClear();
    reportAddValues(35, 0, courtier, "A courtier", "The courtier's report.");
    openReader(REPORT_CAT_ALL);
    gameFrame();
    EXPECT_EQ(1, portraitCacheComposites());  // the card's face
    reportsClear();
    reportAddValues(34, 0, courtier, "A face", "The face's report.");
    openReader(REPORT_CAT_ALL);
    gameFrame();
    EXPECT_EQ(1, portraitCacheComposites());  // the same look, kept
    // A fleet's report shows its admiral's card; a fleet without one (no such fleet)
    // shows no card, only its button.
    reportsClear();
    reportAddValues(20, 0, 1, "A fleet", "The fleet's report.");
    portraitCacheClear();
    openReader(REPORT_CAT_ALL);
    gameFrame();
    EXPECT_EQ(1, portraitCacheComposites());
    reportsClear();
    reportAddValues(20, 0, 9, "No fleet", "A report of a fleet that does not exist.");
    portraitCacheClear();
    openReader(REPORT_CAT_ALL);
    gameFrame();
    EXPECT_EQ(0, portraitCacheComposites());
}

TEST_F(ReportsWindowTest, WarReportPageShowsTheCrestTitleAndCounters)
{
    int32_t enemy = 0;
    for (int32_t o = 2; o < ownerCount && enemy == 0; o++)
        if (owners[o].exists && owners[o].crest[0] != '\0') enemy = o;
    ASSERT_GT(enemy, 0);
    owners[enemy].warCounters[WARCOUNTER_ATTACKED_BY_EMPIRE] = 2;
    owners[enemy].warCounters[WARCOUNTER_LOST_AGAINST_EMPIRE] = 12345;
    // Differing pixels of a box between a blank frame and the page drawn at (40, 100).
    const auto changed = [this](int32_t bx, int32_t by, int32_t bw, int32_t bh, int32_t owner) {
        screenFrame([] { tSetPosition(40, 100); }, true);
        const std::vector<uint8_t> blank = pixels;
        screenFrame(
            [owner] {
                tSetPosition(40, 100);
                militaryWarReport(owner);
            },
            true);
        int32_t n = 0;
        for (int32_t y = by; y < by + bh; y++)
            for (int32_t x = bx; x < bx + bw; x++) {
                const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(windowWidth) + static_cast<size_t>(x)) * 3;
                n += blank[i] != pixels[i] || blank[i + 1] != pixels[i + 1] || blank[i + 2] != pixels[i + 2];
            }
        return n;
    };
    logResetRun();
    // The crest centred over the 500-pixel column, the title and text below it.
    EXPECT_GT(changed(40 + 218, 100, 64, 64, enemy), 200);
    EXPECT_EQ(changed(40, 100, 200, 60, enemy), 0) << "nothing left of the crest";
    EXPECT_GT(changed(40, 168, 400, 120, enemy), 200);
    EXPECT_FALSE(logged("militaryWarReport"));
    // The reader draws it for a war report (kind 11 without title) as its page.
    reportAddValues(11, enemy, 0, "", "%s", "");
    openReader(REPORT_CAT_ALL);
    gameFrame();
    EXPECT_FALSE(logged("militaryWarReport"));
    // A bad owner is refused with a log line and draws nothing.
    EXPECT_EQ(changed(40, 100, 500, 300, 31), 0);
    EXPECT_TRUE(logged("militaryWarReport - invalid owner (31) - ABORTED"));
}
