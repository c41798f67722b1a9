// reload_screens_test.cpp: a load keeps nothing of what ran before it. Every in-game
// screen (the star map with the report categories, each tab of the planet, Empire, noble
// houses, finances, research, economy, military, aliens and Tasks windows, the reports
// window, the list of planets, the developer's pages) shows the same texts after a
// second load of a save, and after a new game of another galaxy followed by that load,
// as after a single load at the program's start.
#include "court/ui/audience_screen.h"
#include "empire/ui/empire_screens.h"
#include "empire/ui/planet_screen_parts.h"
#include "game/flow/endturn.h"
#include "game/flow/save.h"
#include "game/ui/empire_window.h"
#include "military/ui/aliens_screen.h"
#include "military/ui/military_screens.h"
#include "tests/screens/dev_panel_test_support.h"
#include "tests/screens/ingame_test_support.h"

#include <string>
#include <vector>

namespace {

/** One view: a screen, its tab and the tab's page. */
struct CReloadView {
    const char* name;
    int32_t screen, subTab, subSubTab;
};

const CReloadView RELOAD_VIEWS[] = {
    {"star map", INGAME_SCREEN_MAP, 0, 0},
    {"planet overview", INGAME_SCREEN_PLANET, PLANETTAB_OVERVIEW, 0},
    {"planet construction", INGAME_SCREEN_PLANET, PLANETTAB_CONSTRUCTION, 0},
    {"planet governor", INGAME_SCREEN_PLANET, PLANETTAB_GOVERNOR, 0},
    {"planet orders", INGAME_SCREEN_PLANET, PLANETTAB_ORDERS, 0},
    {"planet strategic", INGAME_SCREEN_PLANET, PLANETTAB_STRATEGIC, 0},
    {"Empire", INGAME_SCREEN_EMPIRE, 0, 0},
    {"audiences", INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_AUDIENCE, AUDIENCE_TAB_LIST},
    {"officials review", INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_AUDIENCE, AUDIENCE_TAB_REVIEW},
    {"banquet", INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_AUDIENCE, AUDIENCE_TAB_BANQUET},
    {"court", INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_COURT, 0},
    {"ministries", INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_MINISTRIES, 0},
    {"laws", INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_LAWS, 0},
    {"edicts", INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_LAWS, 1},
    {"reforms", INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_LAWS, 2},
    {"summary", INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_SUMMARY, 0},
    {"noble houses", INGAME_SCREEN_NOBLES, INGAME_SUBTAB_NOBLES_HOUSE, 0},
    {"Great Council", INGAME_SCREEN_NOBLES, INGAME_SUBTAB_NOBLES_COUNCIL, 0},
    {"finances 1", INGAME_SCREEN_FINANCES, FINANCES_TAB_TAXES, 0},
    {"finances 2", INGAME_SCREEN_FINANCES, FINANCES_TAB_BUDGET, 0},
    {"finances 3", INGAME_SCREEN_FINANCES, FINANCES_TAB_TRADE, 0},
    {"finances 4", INGAME_SCREEN_FINANCES, FINANCES_TAB_FED, 0},
    {"research", INGAME_SCREEN_RESEARCH, 0, 0},
    {"research 10", INGAME_SCREEN_RESEARCH, RESEARCH_TAB_TECHNOLOGIES, 0},
    {"research 11", INGAME_SCREEN_RESEARCH, RESEARCH_TAB_BONUSES, 0},
    {"economy 1", INGAME_SCREEN_ECONOMY, ECONOMY_TAB_ECONOMY, 0},
    {"economy 2", INGAME_SCREEN_ECONOMY, ECONOMY_TAB_RARE, 0},
    {"economy 3", INGAME_SCREEN_ECONOMY, ECONOMY_TAB_PROJECTS, 0},
    {"High Command", INGAME_SCREEN_MILITARY, MILITARY_TAB_HIGH_COMMAND_ID, 0},
    {"fleets", INGAME_SCREEN_MILITARY, MILITARY_TAB_FLEETS_ID, 0},
    {"squadrons", INGAME_SCREEN_MILITARY, MILITARY_TAB_SQUADRONS_ID, 0},
    {"ships", INGAME_SCREEN_MILITARY, MILITARY_TAB_SHIPS_ID, 0},
    {"race overview", INGAME_SCREEN_ALIENS, ALIENS_SUBTAB, ALIENS_TAB_OVERVIEW},
    {"race diplomacy", INGAME_SCREEN_ALIENS, ALIENS_SUBTAB, ALIENS_TAB_DIPLOMACY},
    {"race espionage", INGAME_SCREEN_ALIENS, ALIENS_SUBTAB, ALIENS_TAB_ESPIONAGE},
    {"race mass orders", INGAME_SCREEN_ALIENS, ALIENS_SUBTAB, ALIENS_TAB_MASS_ORDERS},
    {"race relations", INGAME_SCREEN_ALIENS, ALIENS_SUBTAB, ALIENS_TAB_RELATIONS},
    {"Tasks", INGAME_SCREEN_TASKS, 0, 0},
    {"victory", INGAME_SCREEN_TASKS, INGAME_SUBTAB_TASKS_VICTORY, 0},
    {"reports", INGAME_SCREEN_REPORTS, 0, 0},
    {"list of planets", INGAME_SCREEN_PLANET_LIST, 0, 0},
    {"developer test page", INGAME_SCREEN_DEV_TEST, 0, 0},
};

class ReloadScreensTest : public CIngameTest {
protected:
    /** Loads the save as the load screen does. */
    static void load(const std::vector<uint8_t>& bytes)
    {
        ASSERT_EQ(GAMELOAD_OK, gameLoadFromMemory(bytes.data(), bytes.size(), "reload"));
        appState = APPSTATE_INGAME;
    }
    /** The texts every view shows, each line after its view's name. The views are
     *  opened on the capital and on the first race in play with an ambassador. */
    std::vector<std::string> views()
    {
        const int32_t race = firstCivilizedRace();
        EXPECT_NE(race, 0) << "no race in play for the race window";
        std::vector<std::string> lines;
        driver().mouseMove(2, 760);
        // The camera is the player's (no load moves it): every pass starts from one.
        mapView.zoom = 1.0f;
        mapView.centreX = mapView.centreY = 0.0f;
        mapTextCacheEnabled = false;  // the map's names printed (and recorded) every frame
        const auto collect = [&](const char* name) {
            gameFrames(2);
            for (const std::string& line : layoutGuardTextLines()) lines.push_back(std::string(name) + ": " + line);
        };
        for (const CReloadView& v : RELOAD_VIEWS) {
            ingameOpenScreen(v.screen, v.subTab, v.subSubTab);
            inGameSelectedPlanet = game.capitalPlanet;
            aliensSelectedRace = v.screen == INGAME_SCREEN_ALIENS ? race : 0;
            collect(v.name);
        }
        for (const CDevPanelPage& p : DEV_PANEL_PAGES) {
            if (p.section == DEVPANEL_TOOLS || p.section == DEVPANEL_LOGS) continue;  // timings and the log
            inGameScreenId = INGAME_SCREEN_DEV_PANEL;
            inGameSubTab = p.section;
            inGameSubSubTab = p.page;
            collect(p.shot);
        }
        ingameOpenScreen(INGAME_SCREEN_MAP, 0, 0);
        return lines;
    }
};

/** The first line where two passes over the views differ; "" when they are the same. */
std::string reloadFirstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b)
{
    size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
    if (at == a.size() && at == b.size()) return "";
    const auto line = [](const std::vector<std::string>& v, size_t k) {
        return k < v.size() ? v[k] : "(no more lines)";
    };
    return "line " + std::to_string(at) + ": \"" + line(a, at) + "\" then \"" + line(b, at) + "\"";
}

TEST_F(ReloadScreensTest, ASecondLoadAndALoadAfterANewGameShowWhatASingleLoadShows)
{
    testerAccess = 1;  // the developer window's pages are among the views
    for (int32_t t = 0; t < 3; ++t) endTurn();
    ASSERT_GT(reportPage.count, 0);
    std::vector<uint8_t> saved;
    ASSERT_EQ(GAMESAVE_OK, gameSaveToMemory(saved));

    // The program started again (with the tester's access, read before the start-up's
    // definitions), then the save loaded once.
    programReset();
    testerAccess = 1;
    programStart();
    ASSERT_NO_FATAL_FAILURE(load(saved));
    const std::vector<std::string> single = views();
    // The report categories a load files are named in the panel.
    bool named = false;
    for (const std::string& line : single) named = named || line.rfind("star map: All", 0) == 0;
    EXPECT_TRUE(named) << "the category panel shows no \"All\"";

    ASSERT_NO_FATAL_FAILURE(load(saved));
    EXPECT_EQ(reloadFirstDifference(single, views()), "") << "a second load";

    galaxySize = 2;
    randomSetSeed(77);
    ASSERT_TRUE(newGame());
    endTurn();
    ASSERT_NO_FATAL_FAILURE(load(saved));
    EXPECT_EQ(reloadFirstDifference(single, views()), "") << "a load after a new game";
}

}  // namespace
