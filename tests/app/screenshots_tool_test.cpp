// screenshots_tool_test.cpp: starts as the application starts (its version text and its
// installations) and writes review screenshots of a new game: the star map in every map
// mode, the top bar's tooltips and status items, the reports window, the politics screens,
// the Empire and Tasks windows (victory_*), the developer panel, and of every page of the
// front end (named frontend_*). It writes files only when VK_SCREENSHOT_DIR names a folder
// (tools/screenshots.sh sets it); otherwise the test only checks that the frames run.
#include "court/model/audience.h"
#include "court/model/court.h"
#include "court/model/court_actions.h"
#include "court/model/court_services.h"
#include "court/model/house.h"
#include "court/model/house_actions.h"
#include "court/model/laws.h"
#include "court/model/reforms.h"
#include "court/ui/audience_screen.h"
#include "court/ui/court_screens.h"
#include "court/ui/official_cards.h"
#include "court/ui/portrait.h"
#include "court/ui/politics_screens.h"
#include "empire/model/economy.h"
#include "empire/model/planet_actions.h"
#include "empire/model/planet_helpers.h"
#include "empire/model/planet_list.h"
#include "empire/model/projects.h"
#include "empire/model/research.h"
#include "empire/ui/empire_screens.h"
#include "empire/ui/planet_screen_parts.h"
#include "engine/core/color.h"
#include "game/app/app.h"
#include "game/model/app_values.h"
#include "game/flow/victory.h"
#include "game/model/modifiers.h"
#include "game/ui/empire_window.h"
#include "game/ui/topbar_status.h"
#include "gui/common.h"
#include "gui/model/format.h"
#include "gui/model/gui_services.h"
#include "gui/window.h"
#include "menus/model/dev_data.h"
#include "menus/ui/dev_panel.h"
#include "menus/ui/help_screen.h"
#include "military/model/ship_actions.h"
#include "military/model/ships.h"
#include "military/model/space_forces.h"
#include "military/model/squadrons.h"
#include "military/model/fleets.h"
#include "military/model/high_command_actions.h"
#include "military/model/military_services.h"
#include "military/model/military_turn.h"
#include "military/model/space_battle.h"
#include "military/ui/aliens_screen.h"
#include "military/ui/battle_sim_screen.h"
#include "military/ui/fleets_tab.h"
#include "military/ui/high_command_tab.h"
#include "military/ui/military_screens.h"
#include "military/ui/ships_tab.h"
#include "military/ui/squadrons_tab.h"
#include "menus/model/dynasty.h"
#include "tests/screens/dev_panel_test_support.h"
#include "tests/screens/frontend_test_support.h"
#include "tests/screens/long_names_support.h"
#include "tests/screens/military_test_support.h"
#include "tests/screens/planet_screens_test_support.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

namespace {
/** Writes window pixels (RGB rows) as name.png into the folder, when there is one. */
void writeShot(const std::string& dir, const std::string& name, const std::vector<uint8_t>& pixels)
{
    if (dir.empty()) return;
    std::vector<uint8_t> rgba(static_cast<size_t>(windowWidth) * windowHeight * 4);
    for (size_t i = 0, n = static_cast<size_t>(windowWidth) * windowHeight; i < n; i++) {
        rgba[i * 4] = pixels[i * 3];
        rgba[i * 4 + 1] = pixels[i * 3 + 1];
        rgba[i * 4 + 2] = pixels[i * 3 + 2];
        rgba[i * 4 + 3] = 255;
    }
    EXPECT_TRUE(glFixtureWriteImage(dir + "/" + name + ".png", windowWidth, windowHeight, rgba)) << name;
}
/** The folder to write into, or "" (no files). */
std::string screenshotFolder()
{
    const char* dir = std::getenv("VK_SCREENSHOT_DIR");
    return dir ? std::string(dir) : std::string();
}
}  // namespace

/** The game's own window size (data/defaultconfig.ini): the shots show what it shows. */
constexpr int32_t SHOT_W = 1280;
constexpr int32_t SHOT_H = 768;

/** Starts as the application starts: the version text (its installations, the kit's and
 *  the flow's hooks with the owners' and houses' names and crests and the front end's,
 *  are the fixture's), in the game's own window size. */
static void screenshotsStartAsTheApp()
{
    versionBuildString();
    ASSERT_TRUE(glFixtureOpenWindow(SHOT_W, SHOT_H));
}

class ScreenshotsTool : public CIngameTest {
protected:
    void SetUp() override
    {
        CIngameTest::SetUp();
        screenshotsStartAsTheApp();
    }
    void TearDown() override
    {
        guiServicesReset();
        glFixtureOpenWindow();
        CIngameTest::TearDown();
    }
    /** Runs two frames with the mouse at (x, y) and writes the second as name.png. */
    void shot(const std::string& name, int32_t x = -1, int32_t y = -1)
    {
        if (x >= 0) driver().mouseMove(x, y);
        gameFrame();
        gameFrame(true);
        ASSERT_EQ(pixels.size(), static_cast<size_t>(windowWidth) * windowHeight * 3);
        writePixels(name);
    }
    /** Two kit frames of a drawing (and the tooltip) with the mouse at (x, y); writes the second. */
    void drawnShot(const std::string& name, const std::function<void()>& draw, int32_t x = 0, int32_t y = 0)
    {
        driver().mouseMove(x, y);
        const auto frame = [&] {
            gFill(0, 0, screenWidth, screenHeight, 8, 12, 24, 255);
            draw();
            tooltipDrawActive();
            pixels = glFixtureReadWindow();
        };
        driver().frame(frame);
        driver().frame(frame);
        writePixels(name);
    }
    /** Writes the captured pixels as name.png when a folder is given. */
    void writePixels(const std::string& name) { writeShot(screenshotFolder(), name, pixels); }
    /** Runs a frame and finds the middle of the first text of it that starts with the prefix
     *  (what the frame drew, from the layout record); false when there is none. */
    bool textAt(const char* prefix, int32_t& x, int32_t& y)
    {
        gameFrame();
        for (const CLayoutItem& i : layoutGuardRecord().items)
            if (i.kind == LAYOUT_TEXT && i.text.rfind(prefix, 0) == 0) {
                x = i.x + i.w / 2;
                y = i.y + i.h / 2;
                return true;
            }
        ADD_FAILURE() << "no text \"" << prefix << "\" in the frame";
        return false;
    }
    /** A shot with the mouse over the first text that starts with the prefix. */
    void textShot(const std::string& name, const char* prefix)
    {
        int32_t x = 0, y = 0;
        if (textAt(prefix, x, y)) shot(name, x, y);
    }
    /** The top bar's status items from left to right: each tooltip's first line and an x
     *  over the item (found with light frames of the two groups alone). */
    std::vector<std::pair<std::string, int32_t>> statusItems()
    {
        const auto bar = [] {
            tSetFontSize(16);
            topBarEmpireStatus(screenWidth / 2 - 68, 3);
            topBarRulerResources(screenWidth / 2 + 68, 3);
        };
        std::vector<std::pair<std::string, int32_t>> items;
        for (int32_t x = screenWidth / 2 - 560; x <= screenWidth / 2 + 420; x += 5) {
            const std::string text = hoverTip(bar, x, 11);
            const std::string first = text.substr(0, text.find('\n'));
            if (!first.empty() && (items.empty() || items.back().first != first)) items.emplace_back(first, x + 2);
        }
        return items;
    }
};

/** The front end's pages. */
class FrontendShots : public CFrontendTest {
protected:
    void SetUp() override
    {
        CFrontendTest::SetUp();
        screenshotsStartAsTheApp();
    }
    void TearDown() override
    {
        guiServicesReset();
        glFixtureOpenWindow();
        CFrontendTest::TearDown();
    }
    /** Two frames of the application's screen with the mouse at (x, y); the second as name.png. */
    void shot(const std::string& name, int32_t x = -1, int32_t y = -1)
    {
        if (x >= 0) driver().mouseMove(x, y);
        appFrameOnce();
        appFrameOnce(true);
        ASSERT_EQ(pixels.size(), static_cast<size_t>(windowWidth) * windowHeight * 3);
        writeShot(screenshotFolder(), "frontend_" + name, pixels);
    }
    /** The centre of an element of the last frame. */
    void hover(int32_t id, int32_t& x, int32_t& y)
    {
        const CGUIElement* e = find(id);
        x = e ? e->x + e->w / 2 : 0;
        y = e ? e->y + e->h / 2 : 0;
    }
};

/** The shots see what the game shows: its version text, the houses' names and crests. */
TEST_F(ScreenshotsTool, StartsAsTheApplicationStarts)
{
    const std::string version = std::to_string(APP_VERSION_MAJOR) + "." + std::to_string(APP_VERSION_MINOR) + "." +
                                std::to_string(APP_VERSION_PATCH);
    EXPECT_EQ(gameVersionText.rfind(version, 0), 0u) << gameVersionText;
    ASSERT_TRUE(static_cast<bool>(guiServices().houseName));
    EXPECT_EQ(guiServices().houseName(HOUSE_ROYAL), std::string(houseGetName(HOUSE_ROYAL)));
    EXPECT_FALSE(guiServices().houseName(HOUSE_ROYAL).empty());
    EXPECT_TRUE(static_cast<bool>(guiServices().drawHouseCrest));
    EXPECT_TRUE(static_cast<bool>(guiServices().ownerCrest));
}

TEST_F(ScreenshotsTool, NewGameMapModesTooltipsAndReports)
{
    gameStateResetAll();
    gameRulesStartup();
    randomSetSeed(20261217);
    galaxySize = 2;
    newGame();
    game.audienceNotViewed = 0;
    game.councilScreenPending = 0;
    const int32_t W = screenWidth;
    const int32_t H = screenHeight;
    driver().mouseMove(W / 2, H / 2);
    key(SDLK_HOME);
    gameFrames(2);

    const struct {
        int32_t mode;
        const char* name;
    } modes[] = {{MAPMODE_OVERVIEW, "map_1_overview"},   {MAPMODE_COMMUNICATION, "map_3_communication"},
                 {MAPMODE_RESOURCES, "map_4_resources"}, {MAPMODE_ASTRONOMY, "map_6_astronomy"},
                 {MAPMODE_STARBASES, "map_8_starbases"}, {MAPMODE_HOUSES, "map_9_houses"}};
    for (const auto& m : modes) {
        inGameMapMode = m.mode;
        shot(m.name, W / 2, H / 2 + 150);
    }
    inGameMapMode = MAPMODE_OVERVIEW;

    // The planet box above the minimap, for the capital under the mouse.
    int32_t sx = 0, sy = 0;
    mapProject(planets[game.capitalPlanet].x, planets[game.capitalPlanet].y, &sx, &sy);
    shot("planet_box_capital", sx, sy);

    // Top bar tooltips.
    const char* categories[8] = {"empire", "nobles", "finances", "research", "industry", "military", "aliens", "tasks"};
    for (int32_t i = 0; i < 8; i++) shot(std::string("tooltip_category_") + categories[i], 35 + 58 * i + 28, 40);
    shot("tooltip_next_audience_bar", W - 60, 41);
    shot("tooltip_audience_day_1", W - 121 + 7, 43 + 7);
    shot("tooltip_audience_day_4", W - 121 + 26 * 3 + 7, 43 + 7);
    shot("tooltip_house_7", W - 128 - 33 + 15, 24 + 15);
    shot("tooltip_mapmode_resources", W - 206 + 32 * 4 + 16, H - 228 + 8);
    shot("tooltip_zoom_in", W - 227 + 9, H - 49 + 9);

    // End two turns; the reports window and the category panel.
    for (int32_t t = 0; t < 2; t++) {
        driver().click(W - 62, 20);
        gameFrame();
    }
    inGameScreenId = INGAME_SCREEN_MAP;
    shot("reports_panel", W / 2, H / 2);
    if (reportPage.count == 0) reportAdd(REPORT_KIND_EVENT, "No reports", "The turn brought no reports.");
    reportAddPicture(REPORT_KIND_EVENT, REPORT_PIC_NEWS, "News from the capital",
                     "A picture report for the review: the reader shows its picture above the text.");
    inGameScreenId = INGAME_SCREEN_REPORTS;
    reportPage.selectedCategory = REPORT_CAT_ALL;
    reportPage.readerPosition = 1;
    shot("reports_window_first", W / 2, H / 2);
    reportPage.readerPosition = reportPage.count;
    shot("reports_window_picture", W / 2, H / 2);
    // A war report's page: the enemy's crest, the title and the turn's counters.
    for (int32_t o = 16; o < ownerCount; o++)
        if (owners[o].exists) {
            owners[o].warCounters[3] = 2;
            owners[o].warCounters[4] = 1;
            owners[o].warCounters[1] = 1234;
            owners[o].warCounters[0] = 56;
            reportAddValues(11, o, 0, "", "%s", "");
            break;
        }
    reportPage.readerPosition = reportPage.count;
    shot("reports_window_war", W / 2, H / 2);
    // An admiral's long report on a planet: the text, the admiral's card, "Fleets" and the
    // planet option below them.
    const std::string offensive = "Fleet #1 planned to launch an attack on a planet held by the Hive but had not "
                                  "enough forces and sufficient strategic reserve reinforcements were denied.";
    reportAddPlanetValue(REPORT_KIND_ADMIRAL, game.capitalPlanet, 1, "Unable to Conquer", "%s", offensive.c_str());
    reportPage.readerPosition = reportPage.count;
    shot("reports_window_admiral", W / 2, H / 2);
    // A late turn: the longest admiral's report, with reserves and an assisting fleet, under
    // five rows of categories, then under every category the game files (the buttons in
    // their tight form) with a finished technology's picture report.
    reportAddPlanetValue(
        REPORT_KIND_ADMIRAL, game.capitalPlanet, 1, "Conquest ordered",
        "Fleet #1 commenced an attack on %s, currently held by the Hive, as instructed by the imperial "
        "order.\n\nEnemy presence (412 squadrons). We have sent (1080 squadrons). Since the fleet "
        "offensive forces were insufficient for this offensive, imperial strategic reserves were "
        "requested to assist (+96 squadrons). In addition fleet #4 assisted us with additional forces "
        "(+60 squadrons).",
        planets[game.capitalPlanet].name);
    const int32_t late[] = {REPORT_KIND_LEGISLATION,    REPORT_KIND_COLONIZED,    REPORT_KIND_OUTPOST,
                            REPORT_KIND_BATTLE,         REPORT_KIND_PLANET_LOST,  REPORT_KIND_PLANET_WON,
                            REPORT_KIND_REINFORCEMENTS, REPORT_KIND_INTELLIGENCE, REPORT_KIND_PLANET_REBELS};
    for (const int32_t kind : late) reportAdd(kind, "A late turn", "One of a late turn's many reports.");
    reportPage.readerPosition = reportPage.count - static_cast<int32_t>(sizeof late / sizeof late[0]);
    shot("reports_window_late_admiral", W / 2, H / 2);
    for (int32_t kind = 0; kind <= REPORT_KIND_LAST; kind++)
        if (kind != REPORT_KIND_DEV && kind != REPORT_KIND_WAR) reportAdd(kind, "A late turn", "Another report.");
    reportAddPictureValues(REPORT_KIND_RESEARCH, REPORT_PIC_RESEARCH, RESEARCHFIELD_ENERGY, 17, "Research",
                           "New technology '%s' from the %s field has been researched.", "Fusion Drives", "Energy");
    reportPage.readerPosition = reportPage.count;
    shot("reports_window_all_categories", W / 2, H / 2);

    // The warnings and errors of the run, for the reviewer (the status corner's icon).
    if (!screenshotFolder().empty())
        for (const CLogMessage& m : engineLog.stored)
            if (m.level >= LOG_WARNING) std::printf("logged (level %d): %s", m.level, m.text.c_str());
}

TEST_F(ScreenshotsTool, CourtPortraitsAndCards)
{
    // A sheet of portraits: the court, house members and servants, officers and characters.
    std::vector<int32_t> people;
    for (int32_t i = 1; i < static_cast<int32_t>(personnel.size()) && people.size() < 16; i++)
        if (personnel[static_cast<size_t>(i)].alive &&
            (personnel[static_cast<size_t>(i)].houseMember || personnel[static_cast<size_t>(i)].houseServant))
            people.push_back(i);
    const int32_t offices[] = {12, 13, 15, 17, 18, 41, 42, 45, 39, 40, 52, 66, 1, 3, 4, 24};
    for (int32_t office : offices) people.push_back(personnelCreateByOffice(office));
    personnel[static_cast<size_t>(people[20])].alive = 0;  // one of the dead
    personnel[static_cast<size_t>(people[17])].leaving = 1;
    drawnShot("court_portrait_sheet", [&] {
        for (size_t k = 0; k < people.size() && k < 32; k++) {
            tSetPosition(12 + static_cast<int32_t>(k % 8) * 125, 8 + static_cast<int32_t>(k / 8) * 188);
            portraitDraw(people[k]);
        }
    });
    // A page of official cards: the 24 seats of the court, one traitor minister among them.
    std::vector<int32_t> court(COURT_SEATS + 1, 0);
    for (int32_t i = 1; i < static_cast<int32_t>(personnel.size()); i++) {
        const CPersonnel& p = personnel[static_cast<size_t>(i)];
        if (p.alive && p.courtier && p.courtSeat >= 1 && p.courtSeat <= COURT_SEATS)
            court[static_cast<size_t>(p.courtSeat)] = i;
    }
    if (court[2] > 0) personnel[static_cast<size_t>(court[2])].traitor = 1;
    const auto page = [&] {
        for (int32_t seat = 1; seat <= COURT_SEATS; seat++) {
            const int32_t k = seat - 1;
            officialCard(court[static_cast<size_t>(seat)], 12 + (k % 8) * 125, 40 + (k / 8) * 235, 2, false, true);
        }
    };
    drawnShot("court_card_page", page);
    drawnShot("court_card_page_competence", page, 12 + 13 + 10, 40 + 128 + 10);
    drawnShot("court_card_page_influence", page, 12 + 125 + 90, 40 + 14);
    drawnShot("court_card_page_house", page, 12 + 250 + 20, 40 + 22);
    // The top bar's house crest with its summary tooltip.
    shot("court_house_tooltip", screenWidth - 128 - 33 - 32 * 2 + 15, 24 + 15);
}

TEST_F(ScreenshotsTool, ThroneRoom)
{
    audienceSpeakersEnsure();
    game.focusPoints = 12.0f;
    game.adminPoints = 900;
    houseAddWealth(HOUSE_ROYAL, 50000);
    const auto room = [] {
        iWindowOpen(0, 0, -1, -1);
        audienceScreen();
        iWindowEnd();
    };
    game.audienceDayFlag = 0;
    inGameSubSubTab = AUDIENCE_TAB_LIST;
    drawnShot("throne_room_waiting", room);
    game.audienceDayFlag = 1;
    drawnShot("throne_room_audience_day", room);
    inGameSubSubTab = AUDIENCE_TAB_REVIEW;
    drawnShot("throne_room_review", room, screenWidth / 2, 312);
    inGameSubSubTab = AUDIENCE_TAB_BANQUET;
    drawnShot("throne_room_banquet", room, screenWidth / 2, 312);
    // The review already planned and the banquet already organized.
    game.reviewRequested = 1;
    inGameSubSubTab = AUDIENCE_TAB_REVIEW;
    drawnShot("throne_room_review_planned", room, 5, 5);
    game.reviewRequested = 0;
    game.banquetOrganized = 1;
    game.banquetGrandness = 5;
    inGameSubSubTab = AUDIENCE_TAB_BANQUET;
    drawnShot("throne_room_banquet_organized", room, 5, 5);
    game.banquetOrganized = 0;
    inGameSubSubTab = AUDIENCE_TAB_LIST;
    // An audience day: the cards of the day, one hovered, then one audience opened.
    audienceTestQueueDay();
    audienceAddToQueue(AUDIENCETYPE_DIPLOMACY, 0, 0, 0, 17, 1);
    if (audienceQueueCount() > 2) audienceChoose(2, 1);
    drawnShot("throne_room_cards", room, iWindowContent.x + 125 * 3 - 65 + 40, iWindowContent.y + 210 + 60);
    SELECTED_AUDIENCE = 4;
    drawnShot("throne_room_decision", room, screenWidth / 2, 200);
    // An option's tooltip: the lines of its effects.
    if (const CGuiDriverElement* option = driver().element(3))
        drawnShot("throne_room_decision_effects", room, option->x + 300, option->y + 10);
    SELECTED_AUDIENCE = 0;
    // In the game's frame on an audience day (the top bar drawn before the window): the
    // officials review and the banquet.
    ingameOpenScreen(INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_AUDIENCE, AUDIENCE_TAB_REVIEW);
    shot("throne_room_audience_day_review_window", 5, 5);
    ingameOpenScreen(INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_AUDIENCE, AUDIENCE_TAB_BANQUET);
    shot("throne_room_audience_day_banquet_window", 5, 5);
    // In the game's frame: the decision open, then Escape closes it alone.
    ingameOpenScreen(INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_AUDIENCE, AUDIENCE_TAB_LIST);
    SELECTED_AUDIENCE = 4;
    shot("throne_room_decision_window", 5, 5);
    key(SDLK_ESCAPE);
    shot("throne_room_decision_escape", 5, 5);
    inGameScreenId = INGAME_SCREEN_MAP;
    // More than a page of cards: the second page with its arrow back.
    for (int32_t i = 1, more = 0; i < static_cast<int32_t>(personnel.size()) && more < 12; i++) {
        const CPersonnel& p = personnel[static_cast<size_t>(i)];
        if (!p.alive || !p.houseMember) continue;
        audienceAdd(AUDIENCETYPE_VISIT, 0, 0, i);
        more++;
    }
    audienceScreenState.page = 2;
    drawnShot("throne_room_cards_page_2", room, 5, 5);
    audienceScreenState.page = 1;
    // The developer strip under the window needs a taller screen than the game's own:
    // it stands 30 units below the window's content.
    ASSERT_TRUE(glFixtureOpenWindow(1920, 1080));
    ingameCheatPanel = 1;
    testerMode = 1;
    drawnShot("throne_room_dev_strip_1920x1080", room, 5, 5);
    ingameCheatPanel = 0;
    testerMode = 0;
    ASSERT_TRUE(glFixtureOpenWindow(SHOT_W, SHOT_H));
    audienceQueueClear();
}

/** The help window: the index, a chapter at its top and scrolled, the hot keys, the
 *  galaxy map, and the index from the title menu. */
TEST_F(ScreenshotsTool, HelpWindow)
{
    helpResetAll();
    game.audienceNotViewed = 0;
    game.councilScreenPending = 0;
    inGameWindowId = IWINDOW_ID_HELP_INDEX;
    shot("help_1_index", 5, 5);
    inGameWindowId = HELP_WINDOW_VIEWER_FIRST;
    ingameHelpPage = 2;
    shot("help_2_chapter", 5, 5);
    helpView.scroll = 40;
    shot("help_3_chapter_scrolled", 5, 5);
    helpView.fontSize = HELP_FONT_MIN;
    ingameHelpPage = 12;
    shot("help_4_chapter_small_font", 5, 5);
    inGameWindowId = HELP_WINDOW_HOTKEYS;
    shot("help_5_hotkeys", 5, 5);
    inGameWindowId = HELP_WINDOW_GALAXY_MAP;
    shot("help_6_galaxy_map", 5, 5);
    inGameWindowId = 0;
    helpResetAll();
}

/** The developer panel's sections, tools and cheat tabs, the overlay with its log lines
 *  and the area editor, and the interface test page. */
TEST_F(ScreenshotsTool, DeveloperPanel)
{
    devMode = 1;
    testerMode = 1;
    testerAccess = 1;
    devDataResetAll();
    devPanelResetAll();
    game.audienceNotViewed = 0;
    game.councilScreenPending = 0;
    // The scenario events as at a new game, one of them brought to the next audience (its
    // trigger button disabled).
    scenarioNewGame();
    scenarioTriggerNextAudience(3);
    scenarioDevPanelReset();
    logWarning("A warning line for the log viewer and the overlay\n");
    for (const CDevPanelPage& p : DEV_PANEL_PAGES) {
        inGameScreenId = INGAME_SCREEN_DEV_PANEL;
        inGameSubTab = p.section;
        inGameSubSubTab = p.page;
        if (p.section == DEVPANEL_TOOLS && p.page == DEVTOOLS_GRAPHICS) devPanel.inspectId = 1;
        shot(p.shot, 5, 5);
    }
    inGameScreenId = INGAME_SCREEN_DEV_TEST;
    shot("dev_13_interface_test_page", 5, 5);
    inGameScreenId = INGAME_SCREEN_MAP;
    devData.showOverlay = 1;
    devPanel.logOverlay = 1;
    devData.showAreaEditor = 1;
    devData.areaEditorCorner = 2;
    shot("dev_14_overlay_logs_area_editor", screenWidth / 2, screenHeight / 2);
}

TEST_F(FrontendShots, EveryPage)
{
    const int32_t W = screenWidth;
    const int32_t H = screenHeight;
    // Intro and title.
    appState = APPSTATE_INTRO;
    appScreenEntered = 1;
    shot("01_intro", 0, 0);
    appState = APPSTATE_TITLE;
    appScreenEntered = 1;
    titleMenuPage = TITLEPAGE_MAIN;
    shot("02_title", W / 2, 300);
    shot("03_title_expansion_tooltip", W / 2 - 36, H - 144);
    // New-game set-up and its tooltips.
    titleMenuPage = TITLEPAGE_NEWGAME;
    shot("04_setup", 5, 5);
    int32_t x = 0, y = 0;
    hover(GAMEMODE_ENLIGHTENED, x, y);
    shot("05_setup_mode_tooltip", x, y);
    hover(SETUP_ID_DIFFICULTY + 4 - 1, x, y);
    shot("06_setup_difficulty_tooltip", x, y);
    hover(SETUP_ID_RULES_MODE, x, y);
    shot("07_setup_rules_tooltip", x, y);
    hover(SETUP_ID_EMPIRE_AGE + EMPIREAGE_YOUNG - 1, x, y);
    shot("08_setup_empire_tooltip", x, y);
    game.difficulty = 9;
    gameplaySettings.experimentalFeatures = 1;
    rules.extraRules[EXTRARULE_BIG_BELLY] = 1;
    shot("09_setup_insane_extra", 5, 5);
    inGameSubTab = SETUP_SUBPAGE_EXTRA_RULES;
    shot("10_setup_extra_rules", 5, 5);
    hover(SETUP_ID_EXTRA_RULE + EXTRARULE_MINERALS_INTENSE, x, y);
    shot("11_setup_extra_rule_tooltip", x + 60, y);
    inGameSubTab = SETUP_SUBPAGE_MAIN;
    game.difficulty = 4;
    // Dynasty page: the three tabs and the ethnic page.
    titleMenuPage = TITLEPAGE_DYNASTY;
    newgameStartButtonsPrepare();
    shot("12_dynasty_house", 5, 5);
    if (const CGUIElement* tab = find(DYNASTY_BTN_TAB + DYNASTY_TAB_RULER - 1)) {
        driver().click(tab->x + 5, tab->y + 5);
        appFrameOnce();
    }
    shot("13_dynasty_ruler", 5, 5);
    if (const CGUIElement* tab = find(DYNASTY_BTN_TAB + DYNASTY_TAB_PERKS - 1)) {
        driver().click(tab->x + 5, tab->y + 5);
        appFrameOnce();
    }
    game.customDynasty.dynastyPerkFlags[DYNASTYPERK_REFORMERS] = 1;
    game.customDynasty.dynastyPerkFlags[DYNASTYPERK_WEALTHY] = 1;
    shot("14_dynasty_perks", 5, 5);
    inGameSubTab = DYNASTY_SUBPAGE_ETHNIC;
    shot("15_dynasty_ethnic", 5, 5);
    inGameSubTab = DYNASTY_SUBPAGE_TABS;
    gameplaySettings.experimentalFeatures = 0;
    // The tabbed window: options tabs, credits, high scores, load list.
    titleMenuPage = TITLEPAGE_OPTIONS;
    const char* tabs[5] = {"16_options_gameplay", "17_options_controls", "18_options_video", "19_options_audio",
                           "20_options_expansions"};
    for (int32_t t = OPTIONSTAB_GAMEPLAY; t <= OPTIONSTAB_EXPANSIONS; ++t) {
        optionsTab = t;
        shot(tabs[t - OPTIONSTAB_GAMEPLAY], 5, 5);
    }
    // The Tester tab, shown in tester mode with tester access.
    testerMode = testerAccess = 1;
    optionsTab = OPTIONSTAB_TESTER;
    shot("20b_options_tester", 5, 5);
    testerMode = testerAccess = 0;
    optionsTab = 0;
    titleMenuPage = TITLEPAGE_CREDITS;
    shot("21_credits", 5, 5);
    HighScoreEntry e{};
    e.used = 1;
    e.version[1] = 17;
    e.gameMode = GAMEMODE_ENLIGHTENED;
    std::snprintf(e.gameModeName, sizeof e.gameModeName, "Enlightened Ruler");
    std::snprintf(e.rulerFirstName, sizeof e.rulerFirstName, "Aurelia");
    std::snprintf(e.rulerSurname, sizeof e.rulerSurname, "Celestio");
    e.year = 2026;
    e.month = 12;
    e.day = 17;
    e.difficulty = 4;
    e.score = 123456;
    e.turn = 412;
    highScoreListEnsureLoaded();
    highScores.push_back(e);
    e.customized = 1;
    e.extraRules[EXTRARULE_BIG_BELLY - 1] = 1;
    e.score = 45210;
    e.difficulty = 8;
    highScores.push_back(e);
    titleMenuPage = TITLEPAGE_HIGHSCORE;
    shot("22_highscores", 5, 5);
    saveListSave("The first empire");
    game.turn += 12;
    saveListSave("Border wars");
    folders().writeFile(std::string(SavePath) + "damaged.sav", "");
    saveListResetAll();
    saveListRebuild();
    titleMenuPage = TITLEPAGE_LOAD;
    shot("23_load_list", 5, 5);
    saveListSelect(0);
    hover(SAVELIST_ID_ROW + 2, x, y);
    shot("24_load_list_damaged_tooltip", x, y);
    // In game: the quick menu's save list with a name typed.
    titleMenuPage = TITLEPAGE_MAIN_ENTRY;
    appState = APPSTATE_INGAME;
    quickMenuPage = QUICKMENU_SAVE;
    saveList.saveName = "Autumn of the empire";
    shot("25_ingame_save_list", W / 2, H / 2);
    quickMenuPage = 0;
    // Game over and victory.
    appState = APPSTATE_GAMEOVER;
    appScreenEntered = 1;
    shot("26_game_over", 5, 5);
    appState = APPSTATE_VICTORY;
    appScreenEntered = 1;
    shot("27_victory", 5, 5);
}

/** The help from the title menu, in the default window of the game's settings: the index, a
 *  chapter, the hot keys and their Back to the main menu. */
TEST_F(FrontendShots, HelpFromTheTitle)
{
    helpResetAll();
    appState = APPSTATE_TITLE;
    appScreenEntered = 1;
    titleMenuPage = TITLEPAGE_HELP;
    inGameWindowId = IWINDOW_ID_HELP_INDEX;
    shot("28_help_index", 5, 5);
    inGameWindowId = HELP_WINDOW_VIEWER_FIRST;
    ingameHelpPage = 1;
    shot("29_help_chapter", 5, 5);
    // The hot keys, and their Back to the title's main menu.
    inGameWindowId = HELP_WINDOW_HOTKEYS;
    shot("30_help_hotkeys", 5, 5);
    int32_t x = 0, y = 0;
    hover(HELP_ID_BACK, x, y);
    driver().click(x, y);
    shot("31_help_hotkeys_back");
    inGameWindowId = 0;
    helpResetAll();
}

TEST_F(ScreenshotsTool, MilitaryShipsSquadronsAndSimulator)
{
    shipsTabReset();
    squadronsTabReset();
    battleSimScreenReset();
    game.treasury = 120000;
    game.GBONUS[GBONUS_MODERNIZATION_POINTS] = 120;
    shipToggleModernization(2, SHIPUPGRADE_STRUCTURE);
    shipToggleModernization(2, 5);
    shipSetFavored(2, true);
    shipUnlockHulls(11, 1, 1, 2);
    militaryShips[10].promoted = 1;
    militaryShips[10].testProgress = 35;
    ingameOpenScreen(INGAME_SCREEN_MILITARY, MILITARY_TAB_SHIPS_ID, 0);
    gameFrames(2);
    const CGUIElement* cell = find(SHIPSID_CELL + 2);
    ASSERT_NE(cell, nullptr);
    shot("military_ships_hull_list", cell->x + 150, cell->y + 30);
    shipsTabState.selectedShip = 2;
    gameFrames(2);
    const CGUIElement* mod = find(SHIPSID_MODERNIZATION + 5);
    ASSERT_NE(mod, nullptr);
    shot("military_ships_modernizations", mod->x + 100, mod->y + 5);
    shipsTabState.selectedShip = 9;
    shot("military_ships_blueprint", 10, 10);
    shipsTabState.selectedShip = 10;
    shot("military_ships_prototype", 10, 10);
    shipsTabState.selectedShip = 7;  // twenty modernizations to choose from
    shot("military_ships_many_modernizations", 10, 10);
    inGameSubSubTab = SHIPS_RENAME_MODE;  // the ship window's rename dialog
    shot("military_ships_rename", 10, 10);
    inGameSubSubTab = 0;
    shipsTabState.selectedShip = 0;

    ingameOpenScreen(INGAME_SCREEN_MILITARY, MILITARY_TAB_SQUADRONS_ID, 0);
    gameFrames(2);
    const CGUIElement* card = find(SQUADRONSID_CARD + owners[OWNER_EMPIRE].productionDesign);
    ASSERT_NE(card, nullptr);
    shot("military_squadrons_overview", card->x + 300, card->y + 8);
    squadronsTabState.selectedDesign = owners[OWNER_EMPIRE].designTemplate;
    shot("military_squadrons_template", 10, 10);
    squadronsTabState.selectedDesign = 0;
    inGameSubSubTab = SQUADRONS_BATTLE_SIMULATION;
    battleSimRecalculate = 1;
    shot("military_battle_simulator", 10, 10);
    battleSimState.fullScreenOpen = 1;
    battleSimState.runRequested = 1;
    gameFrames(2);
    battleSimState.selectedRound = std::min(2, battleSimScreenSim().roundsFought);
    shot("military_battle_simulation_round", screenWidth / 2, 200);
    inGameSubSubTab = 0;
    battleSimState.fullScreenOpen = 0;
    // A longer game's list: seven generations of produced designs under the template.
    militaryTestSevenGenerations();
    ingameOpenScreen(INGAME_SCREEN_MILITARY, MILITARY_TAB_SQUADRONS_ID, 0);
    gameFrames(2);
    const CGUIElement* oldest = find(SQUADRONSID_CARD + owners[OWNER_EMPIRE].newestDesigns[SQUADRON_GENERATIONS - 1]);
    ASSERT_NE(oldest, nullptr);
    shot("military_squadrons_seven_generations", oldest->x + 300, oldest->y + 8);
}

TEST_F(ScreenshotsTool, MilitaryHighCommandFleetsAndPlanetPanels)
{
    highCommandTabReset();
    fleetsTabReset();
    game.treasury = 60000;
    game.adminPoints = 120;
    game.focusPoints = 6.0f;
    game.audienceDayFlag = 0;
    highCommand.producedLastTurn = 14;
    highCommand.decommissionedLastTurn = 3;
    const auto hoverShot = [&](const char* name, int32_t id) {
        const CGUIElement* e = find(id);
        ASSERT_NE(e, nullptr) << name;
        shot(name, e->x + e->w / 2, e->y + e->h / 2);
    };
    ingameOpenScreen(INGAME_SCREEN_MILITARY, MILITARY_TAB_HIGH_COMMAND_ID, 0);
    gameFrames(2);
    shot("military_highcommand_1_allocation", 10, 10);
    hoverShot("military_highcommand_1_directive_tooltip", HIGHCOMMAND_ID_DIRECTIVE + 1);
    highCommandPage = HIGHCOMMAND_PAGE_ORDERS;
    gameFrames(2);
    int32_t race = 0;
    for (int32_t o = 2; o < ownerCount && race == 0; ++o)
        if (owners[o].exists && owners[o].civilized) race = o;
    shot("military_highcommand_2_orders", 10, 10);
    hoverShot("military_highcommand_2_mopd_tooltip", MILITARY_ID_MOPD + race * 2 + 1);
    highCommandPage = HIGHCOMMAND_PAGE_CREWS;
    gameFrames(2);
    shot("military_highcommand_3_crews", 10, 10);
    highCommandPage = HIGHCOMMAND_PAGE_WEAPONS;
    gameFrames(2);
    shot("military_highcommand_4_weapons", 10, 10);
    hoverShot("military_highcommand_4_missiles_tooltip", HIGHCOMMAND_ID_WEAPON + 2);

    militaryFleets[6].underControl = 0;
    ingameOpenScreen(INGAME_SCREEN_MILITARY, MILITARY_TAB_FLEETS_ID, 0);
    gameFrames(2);
    shot("military_fleets_panels", 10, 10);
    hoverShot("military_fleets_sector_tooltip", FLEETS_ID_SECTOR + 1 * 10 + 1);
    hoverShot("military_fleets_focus_tooltip", FLEETS_ID_FOCUS + 2 * 4 + 0);
    fleetsTabState.selectedFleet = 1;
    gameFrames(2);
    shot("military_fleet_window", 10, 10);
    // Names at their longest: a realistic one in the title, then the rename field open with
    // the widest letters in the title and the realistic name typed.
    const std::string fleetName = militaryFleetName(1);
    militaryFleetRename(1, "The Glorious Imperial Home Defense Fleet");
    shot("military_fleet_window_long_name", 10, 10);
    militaryFleetRename(1, std::string(FLEET_NAME_SIZE, 'W').c_str());
    fleetsTabState.renaming = true;
    fleetsTabState.renameText = "The Glorious Imperial Home Defense Fleet";
    shot("military_fleet_window_rename", 10, 10);
    fleetsTabState.renaming = false;
    militaryFleetRename(1, fleetName.c_str());
    for (int32_t i = 1; i < personnelCount(); ++i) {
        const CPersonnel& p = personnel[static_cast<size_t>(i)];
        if (p.alive && p.fleet == 1 && p.office == OFFICE_ADMIRAL) fleetsTabState.selectedOfficer = i;
    }
    shot("military_fleet_officer", 10, 10);
    // Escape closes the officer's window, then the fleet window: the panels again.
    key(SDLK_ESCAPE);
    shot("military_fleet_officer_escape", 10, 10);
    key(SDLK_ESCAPE);
    shot("military_fleets_escape", 10, 10);
    fleetsTabReset();
    militaryFleets[6].underControl = 1;

    // The star map: a battle at the capital with its box and the starbase range icon.
    const int32_t capital = game.capitalPlanet;
    CPlanet& p = planets[capital];
    p.spaceBattle = 1;
    planetOwners[capital][OWNER_EMPIRE].groundForces = 40;
    if (race != 0) planetSfSet(capital, race, SPACEFORCE_OFFENSIVE, 9);
    inGameScreenId = INGAME_SCREEN_MAP;
    int32_t sx = 0, sy = 0;
    mapProject(p.x, p.y, &sx, &sy);
    shot("map_planet_battle_box", sx, sy);
    CRichText box;
    militaryPlanetBattleTooltip(box, capital);
    drawnShot(
        "military_planet_battle_box",
        [&] {
            tSetPosition(40, 40);
            richTextDraw(box);
            tSetPosition(40, 420);
            militaryPlanetDrawStarbaseRange(capital, 32);
        },
        48, 428);
    p.spaceBattle = 0;
}

TEST_F(ScreenshotsTool, LongestNames)
{
    // Every fleet and house named at its box's longest, as realistic names and in the
    // widest letters, where names show most: the Fleets tab, F.E.D. Income and the battle
    // simulator's fleet header.
    for (const CNameSet& names : NAME_SETS) {
        for (int32_t f = FLEET_FIRST; f <= FLEET_LAST; ++f)
            militaryFleetRename(f, names.at(FLEET_PHRASES, FLEET_NAME_LONGEST, f - FLEET_FIRST).c_str());
        for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h)
            houseRename(h, names.at(HOUSE_PHRASES, HOUSE_NAME_LONGEST, h - HOUSE_ROYAL));
        const std::string set = names.widest ? "names_widest_" : "names_longest_";
        ingameOpenScreen(INGAME_SCREEN_MILITARY, MILITARY_TAB_FLEETS_ID, 0);
        shot(set + "fleets", 10, 10);
        ingameOpenScreen(INGAME_SCREEN_FINANCES, FINANCES_TAB_FED, 0);
        shot(set + "fed_income", 10, 10);
        battleSimScreenReset();
        battleSimRecalculate = 1;
        ingameOpenScreen(INGAME_SCREEN_MILITARY, MILITARY_TAB_SQUADRONS_ID, SQUADRONS_BATTLE_SIMULATION);
        shot(set + "battle_simulator", 10, 10);
    }
    battleSimScreenReset();
}

TEST_F(ScreenshotsTool, ResearchFinancesAndIndustry)
{
    // Research: the overview with a laboratory tooltip, a field's tree with a queue and a
    // perk, the Bonuses tab.
    researchAllTechsUpToLevel(2);
    game.sciencePerkUnlocked[SCIENCEPERK_MINIATURIZATION] = 1;
    researchSelection = 0;
    ingameOpenScreen(INGAME_SCREEN_RESEARCH, RESEARCH_TAB_TECHNOLOGIES, 0);
    gameFrames(2);
    const CGUIElement* lab = find(RESEARCHID_LAB + 10 * RESEARCHFIELD_CONSTRUCTION + 3);
    ASSERT_NE(lab, nullptr);
    shot("research_overview", lab->x + 10, lab->y + 10);
    researchSelection = 3;
    for (size_t id = 1, n = 0; id < researchTechs.size() && n < 3; ++id)
        if (researchTechs[id].field == 3 && researchTechs[id].level == 3) {
            researchQueueAdd(static_cast<int32_t>(id));
            ++n;
        }
    gameFrames(2);
    shot("research_tree", 300, 230);
    shot("research_tree_effect", 120, 268);
    // The first perk card stands left of the Back button on the header's line.
    shot("research_tree_perk", iWindowContent.right - 36 - 60 + 18, iWindowContent.y + 6 + 18);
    // Scrolled down (the wheel over the list) until the frame shows a text.
    const auto scrollTo = [this](const char* text) {
        driver().mouseMove(iWindowContent.x + 600, iWindowContent.y + 300);
        for (int32_t step = 0; step < 30; ++step) {
            gameFrame();
            for (const CLayoutItem& i : layoutGuardRecord().items)
                if (i.text == text) return;
            driver().wheel(-1);
        }
        ADD_FAILURE() << "no " << text << " in the tree";
    };
    // The queued technologies of this field.
    scrollTo("Cancel");
    shot("research_tree_queued", 5, 5);
    // A field with nothing queued, scrolled down to its locked row and its hidden ones.
    researchSelection = 5;
    gameFrames(2);
    scrollTo("???");
    textShot("research_tree_locked_hidden", "???");
    researchSelection = 3;
    ingameOpenScreen(INGAME_SCREEN_RESEARCH, RESEARCH_TAB_BONUSES, 0);
    shot("research_bonuses", 200, 140);
    researchSelection = 0;

    // Finances: the four tabs, each with a tooltip.
    ingameOpenScreen(INGAME_SCREEN_FINANCES, FINANCES_TAB_TAXES, 0);
    gameFrames(2);
    const CGUIElement* tax = find(FINANCESID_TAX + TAX_INDUSTRY * 10 + 4);
    ASSERT_NE(tax, nullptr);
    shot("finances_taxes", tax->x + 20, tax->y + 10);
    shot("finances_taxes_corruption", tax->x - 100, tax->y + 190);
    ingameOpenScreen(INGAME_SCREEN_FINANCES, FINANCES_TAB_BUDGET, 0);
    gameFrames(2);
    const CGUIElement* budget = find(FINANCESID_BUDGET + BUDGET_ADMINISTRATION * 100 + 3);
    ASSERT_NE(budget, nullptr);
    shot("finances_budget", budget->x + 20, budget->y + 10);
    ingameOpenScreen(INGAME_SCREEN_FINANCES, FINANCES_TAB_TRADE, 0);
    shot("finances_trade", 10, 10);
    ingameOpenScreen(INGAME_SCREEN_FINANCES, FINANCES_TAB_FED, 0);
    gameFrames(2);
    shot("finances_fed_income", screenWidth / 2 - 300, 170);
    // Shareholders of 1,000 shares and more with large treasuries: each row on its line.
    {
        CHouse kept[HOUSE_SLOTS];
        std::copy(std::begin(houses), std::end(houses), std::begin(kept));
        const int32_t shares[] = {1000, 12345, 250000, 1234567, 9999, 100000, 54321};
        for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) {
            houses[h].attributes[HOUSEATTR_FED_SHARES] = shares[h - HOUSE_ROYAL];
            houses[h].wealth *= 1000;
        }
        gameFrames(2);
        shot("finances_fed_income_large_shares", 10, 10);
        std::copy(std::begin(kept), std::end(kept), std::begin(houses));
    }

    // Industry: production with an investment tooltip, rare resources, projects.
    ingameOpenScreen(INGAME_SCREEN_ECONOMY, ECONOMY_TAB_ECONOMY, 0);
    gameFrames(2);
    const CGUIElement* invest = find(ECONOMYID_INVEST + INVEST_FOOD_PROCESSORS);
    ASSERT_NE(invest, nullptr);
    shot("industry_production", invest->x + 20, invest->y + 10);
    // Two refineries bought this turn: the efficiency and the refined minerals move at once.
    const int32_t treasury = game.treasury, adminPoints = game.adminPoints;
    game.treasury = 1000000;
    game.adminPoints = 1000;
    economyInvest(INVEST_MINERAL_REFINERIES);
    economyInvest(INVEST_MINERAL_REFINERIES);
    gameFrames(2);
    textShot("industry_production_refineries", "Refined");
    game.treasury = treasury;
    game.adminPoints = adminPoints;
    // Twelve food processors and twelve refineries: both full rows inside their panels.
    {
        COwner& empire = owners[OWNER_EMPIRE];
        const COwner kept = empire;
        empire.foodProcessingInvestments = empire.mineralRefiningInvestments = 12;
        for (const int32_t s : {OSTAT_FOOD_PROCESSORS_MAX, OSTAT_MINERAL_REFINERIES_MAX}) empire.OSTAT[s] = 12;
        gameFrames(2);
        shot("industry_production_twelve_buildings", 10, 10);
        empire = kept;
    }
    ingameOpenScreen(INGAME_SCREEN_ECONOMY, ECONOMY_TAB_RARE, 0);
    shot("industry_rare_resources", screenWidth / 2 - 300, 190);
    projectStart(PROJECT_PROPAGANDA_CENTER);
    game.projectProgress[PROJECT_PROPAGANDA_CENTER] = 20;
    projectStart(PROJECT_PALACE_EXPANSION);
    game.projectProgress[PROJECT_PALACE_EXPANSION] = 12;
    projectPause(PROJECT_PALACE_EXPANSION);
    ingameOpenScreen(INGAME_SCREEN_ECONOMY, ECONOMY_TAB_PROJECTS, 0);
    gameFrames(2);
    const CGUIElement* boost = find(ECONOMYID_PROJECT + 2 * PROJECT_PROPAGANDA_CENTER + 1);
    ASSERT_NE(boost, nullptr);
    shot("industry_projects", boost->x - 400, boost->y + 2);

    // The top bar's rebels item.
    inGameScreenId = INGAME_SCREEN_MAP;
    gameFrames(2);
    int32_t rebelsX = 0;
    for (const auto& item : statusItems())
        if (item.first == "Rebels") rebelsX = item.second;
    ASSERT_GT(rebelsX, 0);
    shot("topbar_rebels", rebelsX, 12);
}

/** The top bar's status items with each tooltip, the Empire window's tabs and the
 *  Summary's pages, and the Tasks window's Victory tab (named victory_*). */
TEST_F(ScreenshotsTool, VictoryEmpireTasksAndStatusItems)
{
    empireWindowReset();
    topBarStatusReset();
    game.audienceNotViewed = 0;
    game.councilScreenPending = 0;
    game.customDynasty.dynastyPerkFlags[DYNASTYPERK_TRADERS] = 1;
    game.customDynasty.dynastyPerkFlags[DYNASTYPERK_GENERALS] = 1;
    for (int32_t id = 1, n = 0; id < MODIFIER_COUNT && n < 2; ++id)
        if (modifierTable[id].defined) {
            game.modifierActive[id] = 1;
            game.modifierEndTurn[id] = n == 0 ? -1 : game.turn + 9;
            ++n;
        }
    game.turnCounters.legislationFromEvents = 2.0f;
    game.scoreMultiplier = 1.2f;  // difficulty 4's (the tests read no balance file)
    scoreCompute();
    victoryCheck();

    const std::vector<std::pair<std::string, int32_t>> items = statusItems();
    int32_t n = 0;
    for (const auto& item : items) {
        std::string name = item.first;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        char prefix[32];
        std::snprintf(prefix, sizeof prefix, "victory_topbar_%02d_", ++n);
        shot(prefix + name, item.second, 11);
    }

    // The Empire window: its tabs, then the Summary's pages.
    const char* tabs[] = {"", "audience", "court", "ministries", "laws", "summary"};
    for (int32_t tab = INGAME_SUBTAB_EMPIRE_AUDIENCE; tab <= INGAME_SUBTAB_EMPIRE_SUMMARY; ++tab) {
        ingameOpenScreen(INGAME_SCREEN_EMPIRE, tab, 0);
        shot(std::string("victory_empire_") + std::to_string(tab) + "_" + tabs[tab], 10, 10);
    }
    const char* pages[] = {"", "overview", "governors", "courtiers", "officers", "bonuses"};
    ingameOpenScreen(INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_SUMMARY, 0);
    gameFrames(2);
    const IWindowRect c = iWindowContent;
    for (int32_t page = SUMMARY_OVERVIEW; page <= SUMMARY_BONUSES; ++page) {
        empireSummarySubTab = page;
        shot(std::string("victory_summary_") + std::to_string(page) + "_" + pages[page], 10, 10);
    }
    empireSummarySubTab = SUMMARY_OVERVIEW;
    shot("victory_summary_1_overview_planets_tooltip", c.x + 340, c.y + 40);
    shot("victory_summary_1_overview_modifier_tooltip", c.x + 740, c.y + 30);
    empireSummarySubTab = SUMMARY_OFFICERS;
    empireSummaryAttribute = SUMMARY_LOYALTY;
    shot("victory_summary_4_officers_loyalty", 10, 10);
    empireSummaryAttribute = SUMMARY_COMPETENCE;

    // The Tasks window: the achievements as evaluated, one hovered; a ceremony under way.
    ingameOpenScreen(INGAME_SCREEN_TASKS, INGAME_SUBTAB_TASKS_VICTORY, 0);
    gameFrames(2);
    const IWindowRect t = iWindowContent;
    const int32_t rightX = t.x + t.w / 2 - 53 + 40;
    shot("victory_tasks_1", 10, 10);
    shot("victory_tasks_2_achievement_tooltip", rightX, t.y + 70);
    shot("victory_tasks_3_score_tooltip", t.x + 30, t.bottom - 16);
    game.victoryCounters[VICTORYCOUNTER_CORONATION_POSSIBLE] = 1;
    game.victoryCounters[VICTORYCOUNTER_CORONATION_TURN] = 6;
    game.victoryCounters[VICTORYCOUNTER_POINTS] = rules.victoryPointsReq;
    shot("victory_tasks_4_coronation_under_way", 10, 10);
    rules.victoryConditionType = 0;
    shot("victory_tasks_5_no_victory_conditions", 10, 10);
    rules.victoryConditionType = VICTORYCONDITION_ACHIEVEMENTS;
    inGameScreenId = INGAME_SCREEN_MAP;
}

TEST_F(ScreenshotsTool, AliensScreen)
{
    aliensScreenReset();
    game.adminPoints = 300;
    game.treasury = 30000;
    int32_t race = 0, xeno = 0;
    for (int32_t o = 2; o < ownerCount; ++o) {
        const COwner& ow = owners[o];
        if (!ow.exists) continue;
        if (race == 0 && ow.civilized && ow.civilizedFlag && ow.aiActive && (ow.majorRace || ow.minorRace)) race = o;
        if (xeno == 0 && !ow.civilized) xeno = o;
    }
    ASSERT_NE(race, 0);
    const auto view = [&](int32_t owner, int32_t tab, const char* name) {
        ingameOpenScreen(INGAME_SCREEN_ALIENS, ALIENS_SUBTAB, tab);
        aliensSelectedRace = owner;
        gameFrames(2);
        shot(name, 10, 10);
    };
    view(0, 0, "aliens_race_list");
    view(race, ALIENS_TAB_OVERVIEW, "aliens_race_overview");
    owners[race].diplomacyProgress[DIPLOPROGRESS_TREATY] = 64.0f;
    owners[race].diplomacyProgress[DIPLOPROGRESS_INFLUENCE] = 30.0f;
    owners[race].treaty[TREATY_TRADE] = 1;
    view(race, ALIENS_TAB_DIPLOMACY, "aliens_race_diplomacy");
    diplomacy[OWNER_EMPIRE][race].war = diplomacy[race][OWNER_EMPIRE].war = 1;
    diplomacy[OWNER_EMPIRE][race].truce = diplomacy[race][OWNER_EMPIRE].truce = 1;
    view(race, ALIENS_TAB_DIPLOMACY, "aliens_race_diplomacy_truce");
    diplomacy[OWNER_EMPIRE][race].war = diplomacy[race][OWNER_EMPIRE].war = 0;
    diplomacy[OWNER_EMPIRE][race].truce = diplomacy[race][OWNER_EMPIRE].truce = 0;
    view(race, ALIENS_TAB_ESPIONAGE, "aliens_race_espionage");
    view(race, ALIENS_TAB_MASS_ORDERS, "aliens_race_mass_orders");
    view(race, ALIENS_TAB_RELATIONS, "aliens_race_relations");
    if (xeno != 0) view(xeno, ALIENS_TAB_OVERVIEW, "aliens_xeno_overview");
    // The developer's strip under the window, its treaty panels and the race's panel.
    ingameCheatPanel = 1;
    testerMode = 1;
    aliensScreenState.devViewMode = 1;
    view(race, ALIENS_TAB_DIPLOMACY, "aliens_race_dev_strip");
    aliensScreenState.devSelectedOwnerMode = 1;
    view(race, ALIENS_TAB_OVERVIEW, "aliens_race_dev_panel");
    ingameCheatPanel = 0;
    testerMode = 0;
    aliensScreenReset();
}

/** The politics screens: the Court and Ministries tabs with their windows, the Noble
 *  Houses window with a house, a member card and the rename dialog, the Great Council
 *  between councils and with an agenda, the law tree and the reforms. */
TEST_F(ScreenshotsTool, PoliticsScreens)
{
    politicsScreensReset();
    game.focusPoints = 14.0f;
    game.adminPoints = 2400;
    game.treasury = 60000;
    game.legislation = 27.5f;
    houseAddWealth(HOUSE_ROYAL, 50000);
    // The Court tab, its summary tooltip and a courtier's window.
    ingameOpenScreen(INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_COURT, 0);
    shot("politics_court_tab", 5, 5);
    shot("politics_court_summary_tooltip", iWindowContent.x + 60, iWindowContent.bottom - 8);
    int32_t holders[COURT_SEATS + 1];
    courtSeatHolders(holders);
    politicsScreens.courtSelectedCourtier = holders[5];
    shot("politics_courtier_window", 5, 5);
    politicsScreens.courtierWindowPage = COURTIERPAGE_MINISTRY;
    shot("politics_courtier_ministries", 5, 5);
    politicsScreens.courtSelectedCourtier = 0;
    // The Ministries tab, an efficiency tooltip and a minister's window.
    ingameOpenScreen(INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_MINISTRIES, 0);
    gameFrames(2);
    shot("politics_ministries_tab", 5, 5);
    shot("politics_ministries_efficiency_tooltip", iWindowContent.x + 50 + 200 + 60, iWindowContent.y + 8 + 196 + 12);
    politicsScreens.ministrySelectedMinister = departmentGetMinister(2);
    politicsScreens.ministerWindowPage = MINISTERPAGE_EXPANSION;
    shot("politics_minister_expansion", 5, 5);
    politicsScreens.ministrySelectedMinister = 0;
    // The Noble Houses window: the list, a house, its head's card, the rename dialog.
    ingameOpenScreen(INGAME_SCREEN_NOBLES, INGAME_SUBTAB_NOBLES_HOUSE, 0);
    shot("politics_houses_list", 5, 5);
    inGameSubSubTab = 3;
    shot("politics_house_screen", 5, 5);
    politicsScreens.houseSelectedMember = houses[3].head;
    shot("politics_house_member_head", 5, 5);
    politicsScreens.houseSelectedMember = houses[HOUSE_ROYAL].head;
    inGameSubSubTab = HOUSE_ROYAL;
    shot("politics_house_member_ruler", 5, 5);
    politicsScreens.houseSelectedMember = 0;
    // The Great Council between councils, then with its agenda open.
    ingameOpenScreen(INGAME_SCREEN_NOBLES, INGAME_SUBTAB_NOBLES_COUNCIL, 0);
    shot("politics_council_between", 5, 5);
    houses[4].attributes[HOUSEATTR_FAVORS] = 2;
    game.councilAgendaOpen = 1;
    councilPrepareAgenda();
    gameFrames(2);
    shot("politics_council_agenda", 5, 5);
    // The law tree, a law's tooltip and the reforms.
    ingameOpenScreen(INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_LAWS, 0);
    shot("politics_laws_tree", 5, 5);
    gameFrames(1);
    const CGUIElement* law = find(LAWID_LAW + 1);
    ASSERT_NE(law, nullptr);
    shot("politics_laws_tooltip", law->x - 20, law->y - 10);
    lawPass(2);  // the Reforms Act (slot 2 of the first row) when it stands there
    game.lawFlags[LAW_REFORMS_ACT] = 1;
    shot("politics_laws_tree_reforms_button", 5, 5);
    inGameSubSubTab = LAWPAGE_REFORMS;
    shot("politics_reforms", 5, 5);
    // The first reform under way for a turn with every house and the people behind it, and
    // the tooltip of its progress line.
    const int32_t reform = reformAtOrder(1);
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) reformSetHouseSupport(reform, h);
    reformSetPopularSupport(reform);
    ASSERT_TRUE(reformInitiate(reform));
    reformsTurn();
    inGameSubSubTab = LAWPAGE_TREE;
    shot("politics_laws_tree_reform_in_progress", 5, 5);
    inGameSubSubTab = LAWPAGE_REFORMS;
    shot("politics_reforms_in_progress", 5, 5);
    shot("politics_reforms_progress_tooltip", iWindowContent.x + 60, iWindowContent.y + 40 + 30 + 8);
    inGameSubSubTab = LAWPAGE_EDICTS;
    shot("politics_edicts", 5, 5);
}

/** The house screen's tooltips, its rename dialog and the member cards of the consort, a
 *  great house's spouse and a minor member; the courtier window's pages and its answer on
 *  an audience day; the minister window's transfer page and its rebellion variants. */
TEST_F(ScreenshotsTool, PoliticsTooltipsCardsAndPages)
{
    politicsScreensReset();
    game.focusPoints = 14.0f;
    game.adminPoints = 2400;
    game.treasury = 60000;
    houseAddWealth(HOUSE_ROYAL, 50000);
    int32_t agenda = AGENDA_FIRST;
    while (agenda < AGENDA_LAST && houseGetAttribute(3, agenda) != 1) ++agenda;
    if (houseGetAttribute(3, agenda) != 1) houses[3].attributes[agenda = AGENDA_FIRST] = 1;
    // The list of houses: Authority, Monarchism and the favors line of a house's card.
    ingameOpenScreen(INGAME_SCREEN_NOBLES, INGAME_SUBTAB_NOBLES_HOUSE, 0);
    gameFrames(2);
    textShot("politics_house_tooltip_authority", "Authority");
    textShot("politics_house_tooltip_monarchism", "Monarchism");
    textShot("politics_house_tooltip_favors", "Political");
    // A house's screen: relations, opinion and its agenda in full.
    ingameOpenScreen(INGAME_SCREEN_NOBLES, INGAME_SUBTAB_NOBLES_HOUSE, 3);
    gameFrames(2);
    textShot("politics_house_tooltip_relations", "Relations");
    textShot("politics_house_tooltip_opinion", "Opinion");
    textShot("politics_house_tooltip_agenda", houseAgendaGetName(agenda));
    // The rename dialog with a name as long as it takes.
    constexpr char RENAMED[] = "Armistar-Valdemont";
    static_assert(sizeof RENAMED - 1 == COMMON_RENAME_MAX, "the rename dialog's longest name");
    politicsScreens.houseRenaming = true;
    politicsScreens.houseRenameText = RENAMED;
    shot("politics_house_rename", 5, 5);
    politicsScreens.houseRenaming = false;
    const auto member = [](int32_t house, uint8_t role) {
        for (int32_t i = 1; i < static_cast<int32_t>(personnel.size()); ++i) {
            const CPersonnel& p = personnel[static_cast<size_t>(i)];
            if (p.alive && p.houseMember && p.house == house && p.memberRole == role) return i;
        }
        return 0;
    };
    const struct {
        int32_t house;
        uint8_t role;
        const char* name;
    } cards[] = {{HOUSE_ROYAL, MEMBERROLE_SPOUSE, "politics_house_member_consort"},
                 {3, MEMBERROLE_SPOUSE, "politics_house_member_spouse"},
                 {3, MEMBERROLE_MEMBER, "politics_house_member_minor"}};
    for (const auto& c : cards) {
        const int32_t person = member(c.house, c.role);
        ASSERT_NE(person, 0) << c.name;
        inGameSubSubTab = c.house;
        politicsScreens.houseSelectedMember = person;
        shot(c.name, 5, 5);
    }
    politicsScreens.houseSelectedMember = 0;

    // The courtier window's three pages, then its answer on an audience day.
    ingameOpenScreen(INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_COURT, 0);
    int32_t holders[COURT_SEATS + 1];
    courtSeatHolders(holders);
    politicsScreens.courtSelectedCourtier = holders[6];
    gameFrames(2);
    const int32_t pages[] = {COURTIERPAGE_MINISTRY, COURTIERPAGE_HOUSE, COURTIERPAGE_EMBASSY};
    for (int32_t page : pages) {
        politicsScreens.courtierWindowPage = page;
        shot("politics_courtier_page_" + std::to_string(page), 5, 5);
    }
    politicsScreens.courtierWindowPage = COURTIERPAGE_MAIN;
    game.audienceDayFlag = 1;
    shot("politics_courtier_audience_day", 5, 5);
    game.audienceDayFlag = 0;
    politicsScreens.courtSelectedCourtier = 0;

    // The minister window's transfer page; then, in a rebellion, a traitor minister's window.
    ingameOpenScreen(INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_MINISTRIES, 0);
    const int32_t minister = departmentGetMinister(3);
    politicsScreens.ministrySelectedMinister = minister;
    politicsScreens.ministerWindowPage = MINISTERPAGE_TRANSFER;
    shot("politics_minister_transfer", 5, 5);
    politicsScreens.ministerWindowPage = MINISTERPAGE_MAIN;
    game.rebellionActive = 1;
    shot("politics_minister_rebellion", 5, 5);
    personnel[static_cast<size_t>(minister)].traitor = 1;
    shot("politics_minister_rebellion_traitor", 5, 5);
    personnel[static_cast<size_t>(minister)].traitor = 0;
    game.rebellionActive = 0;
    politicsScreens.ministrySelectedMinister = 0;
}

TEST_F(ScreenshotsTool, PlanetScreensAndTheListOfPlanets)
{
    ASSERT_TRUE(planetScreensPrepare());
    ASSERT_TRUE(glFixtureOpenWindow(SHOT_W, SHOT_H));
    const auto& first = planetScreensFirst;
    const auto open = [this](int32_t planet, int32_t tab) {
        ingameOpenScreen(INGAME_SCREEN_PLANET, tab, 0);
        inGameSelectedPlanet = planet;
        gameFrames(2);
    };
    // The capital with markers, a hazard and a rare resource, as the overview shows them.
    const int32_t capital = game.capitalPlanet;
    CPlanet& c = planets[capital];
    c.markers[PLANETMARKER_POETS_SOCIETY] = c.markers[PLANETMARKER_DISSIDENTS] = c.markers[PLANETMARKER_ALIEN_AGENTS] =
        1;
    c.construction[CONSTRUCTION_STARBASE].setWanted(1);
    c.construction[CONSTRUCTION_COMMTOWER].setWanted(1);
    c.ruins = 2;
    c.rareResource = 3;
    c.moon = 1;
    c.satelliteLevel = 2;
    open(capital, PLANETTAB_OVERVIEW);
    shot("planet_overview_capital", 10, 10);
    const IWindowRect content = iWindowContent;
    shot("planet_tooltip_development", content.x + content.w / 2, content.y + 150 + 15);
    shot("planet_tooltip_loyalty", content.right - 200, content.y + 150 + 100 + 20);
    shot("planet_tooltip_sun", content.x + variableGet("planet-sun:x") + 20,
         content.y + variableGet("planet-sun:y") + 20);
    // Four, then all seven fleets operating in the capital's sector: their sponsors' crests
    // in the tactical box.
    {
        const std::vector<CFleet> keptFleets = militaryFleets;
        const int32_t sector = militaryPlanetSector(capital);
        for (const int32_t n : {4, FLEET_LAST}) {
            for (int32_t f = FLEET_FIRST; f <= FLEET_LAST; ++f) {
                CFleet& fleet = militaryFleets[static_cast<size_t>(f)];
                fleet.sponsorHouse = static_cast<int8_t>(f);
                fleet.sectors[sector] = f <= n ? 1 : 0;
            }
            open(capital, PLANETTAB_OVERVIEW);
            shot(n == 4 ? "planet_military_four_fleets" : "planet_military_seven_fleets", 10, 10);
        }
        militaryFleets = keptFleets;
    }

    // An imperial colony next to the capital: Make Core, the governor and the construction tab.
    const int32_t colony = planets[capital].lanes[0];
    CPlanet& k = planets[colony];
    k.owner = k.shownOwner = OWNER_EMPIRE;
    k.colonized = k.explored = 1;
    k.heavyRadiationTurns = 4;
    k.radiationTurns = 60;
    k.larvae = 9;
    open(colony, PLANETTAB_OVERVIEW);
    shot("planet_overview_colony", 10, 10);
    // The Star Base ordered this turn: its "Cancel Build" beside two "Build" buttons.
    k.construction[CONSTRUCTION_STARBASE].setWanted(1);
    open(colony, PLANETTAB_CONSTRUCTION);
    shot("planet_construction", 10, 10);
    k.construction[CONSTRUCTION_STARBASE].setWanted(0);
    open(capital, PLANETTAB_GOVERNOR);
    shot("planet_governor", 10, 10);
    open(capital, PLANETTAB_ORDERS);
    shot("planet_orders_empire", 10, 10);
    // An outpost of the Empire it has not claimed: Encourage colonization waits for the claim.
    const int32_t outpost = planets[capital].lanes[1];
    CPlanet& u = planets[outpost];
    const CPlanet outpostBefore = u;
    u.owner = u.shownOwner = OWNER_EMPIRE;
    u.colonized = u.claimed = 0;
    u.colonizationProgress = 0;
    u.explored = 1;
    open(outpost, PLANETTAB_OVERVIEW);
    for (const CGUIElement& e : placedElements)
        if (e.id == PLANETID_ENCOURAGE)
            shot("planet_outpost_unclaimed", e.x + 20, e.y + e.h / 2);  // Encourage colonization
    u = outpostBefore;

    // An alien planet with forces in orbit and on the ground, a battle and its orders.
    const int32_t alien = first([](const CPlanet& p) {
        return p.systemKind == SYSTEMKIND_NORMAL && p.owner > OWNER_REBELS && p.owner < OWNER_SLOTS;
    });
    ASSERT_NE(alien, 0);
    planets[alien].explored = planets[alien].recon = 1;
    planets[alien].spaceBattle = 1;
    planetSfAdd(alien, OWNER_EMPIRE, 0, 24);
    planetOwners[alien][OWNER_EMPIRE].groundForces = 40;
    open(alien, PLANETTAB_OVERVIEW);
    shot("planet_overview_alien", 10, 10);
    planets[alien].alienFortress = 0;
    planets[alien].jumpsToStarbase = 1;
    open(alien, PLANETTAB_STRATEGIC);
    for (const CGUIElement& e : placedElements)
        if (e.id == PLANETID_STRIKE_FIRST + SPECIALWEAPON_NUCLEAR * 2 + STRIKEDELIVERY_BOMBS)
            shot("planet_strategic", e.x + e.w / 2, e.y + e.h / 2);  // the nuclear bombs' button
    shot("planet_tooltip_tactical", content.x + 40, content.y + 150 + 100 + 2 + 209 + 2 + 20);
    open(alien, PLANETTAB_ORDERS);
    shot("planet_orders_alien", 10, 10);
    // An explored planet nobody holds: the orders for all uninhabited planets.
    const int32_t empty =
        first([](const CPlanet& p) { return p.systemKind == SYSTEMKIND_NORMAL && p.owner == OWNER_NONE; });
    ASSERT_NE(empty, 0);
    const uint8_t wasExplored = planets[empty].explored;
    planets[empty].explored = 1;
    open(empty, PLANETTAB_ORDERS);
    shot("planet_orders_uninhabited", 10, 10);
    planets[empty].explored = wasExplored;

    // An unexplored planet and a singularity.
    open(first([](const CPlanet& p) { return p.systemKind == SYSTEMKIND_NORMAL && !p.explored; }), 0);
    shot("planet_unexplored", 10, 10);
    open(first([](const CPlanet& p) { return p.systemKind == SYSTEMKIND_SPECIAL; }), 0);
    shot("planet_singularity", 10, 10);

    // The rename dialog and the developer inspector.
    open(capital, PLANETTAB_RENAME);
    shot("planet_rename", 10, 10);
    devMode = 1;
    open(capital, PLANETTAB_DEVELOPER);
    shot("planet_developer_inspector", 10, 10);
    devMode = 0;

    // The list of planets: all known, then the Empire's by population.
    ingameOpenScreen(INGAME_SCREEN_PLANET_LIST, 0, 0);
    gameFrames(2);
    shot("planet_list_all", 10, 10);
    planetListView.tab = PLANETLIST_TAB_EMPIRE;
    planetListView.sortKey = PLANETLIST_SORT_POPULATION;
    shot("planet_list_empire", 10, 10);
    // The capital's Terran population, in millions as on its screen, with its tooltip.
    textShot("planet_list_population", (formatThousands(planets[capital].population[1]) + "m").c_str());
    // The first letters of the capital's name typed into the search, the field focused.
    gameFrame();
    CLayoutItem input;
    for (const CLayoutItem& i : layoutGuardRecord().items)
        if (i.kind == LAYOUT_AREA && i.text == "text input") input = i;
    ASSERT_EQ(input.kind, LAYOUT_AREA);
    driver().click(input.x + input.w / 2, input.y + input.h / 2);
    gameFrame();
    for (const char letter : std::string(planets[capital].name).substr(0, 3)) {
        key(std::tolower(static_cast<unsigned char>(letter)));
        gameFrame();
    }
    shot("planet_list_search_typed");
    driver().click(10, 10);
    gameFrame();
    planetListReset();
    planetScreenReset();
}
