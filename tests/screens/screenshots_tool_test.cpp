// screenshots_tool_test.cpp: writes review screenshots of a new game: the star map in
// every map mode, the top bar's tooltips and the reports window. It writes files only
// when VK_SCREENSHOT_DIR names a folder (tools/screenshots.sh sets it); otherwise the
// test only checks that the frames run.
#include "court/model/court_services.h"
#include "court/model/throne_room.h"
#include "court/ui/audience_screen.h"
#include "court/ui/official_cards.h"
#include "court/ui/portrait.h"
#include "gui/model/gui_services.h"
#include "gui/window.h"
#include "tests/screens/ingame_test_support.h"

#include <cstdio>
#include <functional>
#include <cstdlib>
#include <string>

namespace {
/** The folder to write into, or "" (no files). */
std::string screenshotFolder()
{
    const char* dir = std::getenv("VK_SCREENSHOT_DIR");
    return dir ? std::string(dir) : std::string();
}
}  // namespace

class ScreenshotsTool : public CIngameTest {
protected:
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
    void writePixels(const std::string& name)
    {
        const std::string dir = screenshotFolder();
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
};

TEST_F(ScreenshotsTool, NewGameMapModesTooltipsAndReports)
{
    gameStateResetAll();
    rareResourcesDefineAll();
    megastructuresDefineAll();
    projectsDefineAll();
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
    } modes[] = {{MAPMODE_OVERVIEW, "map_1_overview"},    {MAPMODE_COMMUNICATION, "map_3_communication"},
                 {MAPMODE_RESOURCES, "map_4_resources"},  {MAPMODE_ASTRONOMY, "map_6_astronomy"},
                 {MAPMODE_STARBASES, "map_8_starbases"},  {MAPMODE_HOUSES, "map_9_houses"}};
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
        if (personnel[static_cast<size_t>(i)].alive && (personnel[static_cast<size_t>(i)].houseMember ||
                                                        personnel[static_cast<size_t>(i)].houseServant))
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
        if (p.alive && p.courtier && p.courtSeat >= 1 && p.courtSeat <= COURT_SEATS) court[static_cast<size_t>(p.courtSeat)] = i;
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
    // The Empire window needs a wider layout than the tests' default window.
    ASSERT_TRUE(glFixtureOpenWindow(1600, 900));
    courtTestInstallStocks();  // the stocks the action buttons check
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
    inGameSubSubTab = AUDIENCE_TAB_LIST;
    guiServicesReset();
    ASSERT_TRUE(glFixtureOpenWindow());
}
