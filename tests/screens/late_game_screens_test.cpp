// late_game_screens_test.cpp: a long game on the largest galaxy, played on headless by the
// autoplay driver, with every in-game screen drawn under the layout guard at a few turns of
// it: every tab and sub-tab of the in-game screens, the planet screens of the capital and
// of the imperial planets with the most fleets operating in their sector, every race of the
// aliens screen, the day's audiences and the council, and every report of the turn in the
// reports reader. A late game holds what the fixtures' new games don't (seven generations
// of produced designs, many report categories, long reports, houses with thousands of
// shares, crowded sectors), so these states stay covered.
//
// Each turn of the list is a test of its own (ctest runs them side by side); each plays the
// same seeded game from its start to that turn. The drawing happens at the start of the
// turn, before the player's decisions, and changes nothing of the game: the save and the
// dice after it are those before it (the flags of what the player has seen, which viewing
// sets as in play, put back first), so the game goes on as it would have undrawn.
#include "court/model/court_actions.h"
#include "court/model/court_services.h"
#include "court/ui/audience_screen.h"
#include "court/ui/politics_screens.h"
#include "empire/model/planet_list.h"
#include "empire/ui/empire_screens.h"
#include "empire/ui/planet_screen_parts.h"
#include "engine/core/dice.h"
#include "game/ui/empire_window.h"
#include "game/ui/screens_table.h"
#include "military/model/aliens_actions.h"
#include "military/model/fleets.h"
#include "military/model/military_services.h"
#include "military/model/military_turn.h"
#include "military/ui/aliens_screen.h"
#include "military/ui/battle_sim_screen.h"
#include "military/ui/fleets_tab.h"
#include "military/ui/high_command_tab.h"
#include "military/ui/military_screens.h"
#include "military/ui/ships_tab.h"
#include "military/ui/squadrons_tab.h"
#include "tests/screens/ingame_test_support.h"
#include "tests/screens/screens_reset_support.h"
#include "tests/screens/planet_screens_test_support.h"
#include "tests/support/autoplay/autoplay.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

/** The game: the largest galaxy, seeded, played by a seeded policy. */
constexpr uint32_t LATE_GAME_SEED = 77u;
constexpr uint32_t LATE_GAME_POLICY = 11u;
/** The review shots' window (the planet screen's standard window fits it). */
constexpr int32_t LATE_GAME_W = 1280;
constexpr int32_t LATE_GAME_H = 768;
/** Planets drawn besides the capital: the imperial planets whose sectors hold the most
 *  fleets. */
constexpr int32_t LATE_GAME_FLEET_PLANETS = 2;
/** The research screen's tabs (research_screen.cpp). */
constexpr int32_t RESEARCH_TAB_TECHNOLOGIES = 10;
constexpr int32_t RESEARCH_TAB_BONUSES = 11;
/** The tabs of the finances and industry windows (1..n). */
constexpr int32_t FINANCES_TABS = 4;
constexpr int32_t ECONOMY_TABS = 3;
/** The law screen's pages (sub-sub-tabs 0..2: the laws, the tree, the reforms). */
constexpr int32_t LAW_PAGES = 3;
/** GUI id ranges of the hull list's cells and the squadron design cards (ships_tab.cpp,
 *  squadrons_tab.cpp): id = base + ship model or design. */
constexpr int32_t SHIPS_ID_CELL = 1000;
constexpr int32_t SQUADRONS_ID_CARD = 2000;
constexpr int32_t ID_RANGE = 1000;

/** One view: its name in a fault line and how it is opened. */
struct CLateView {
    std::string name;
    std::function<void()> open;
};

class LateGameScreensTest : public CIngameTest, public ::testing::WithParamInterface<int32_t> {
protected:
    void SetUp() override
    {
        CIngameTest::SetUp();
        ASSERT_TRUE(glFixtureOpenWindow(LATE_GAME_W, LATE_GAME_H));
        layoutGuardExpectBaseEffect(TEXT_EFFECT_OUTLINE);  // the in-game frame outlines its windows' texts
        screensReset();
    }
    void TearDown() override
    {
        screensReset();
        inGameWindowId = 0;
        glFixtureOpenWindow();
        CIngameTest::TearDown();
    }
    /** The screens' own states (selections, pages) back to their start. */
    static void screensReset() { screensViewStatesReset(); }

    /** Opens the view, runs two frames with the mouse in a corner (no tooltip) and checks
     *  the second: "<view> (turn t)". */
    void check(const CLateView& v)
    {
        v.open();
        driver().mouseMove(2, screenHeight - 2);
        gameFrames(2);
        EXPECT_LAYOUT_CLEAN((v.name + " (turn " + std::to_string(game.turn) + ")").c_str());
        drawnScreens.insert(inGameScreenId);
    }
    void checkAll(const std::vector<CLateView>& views)
    {
        for (const CLateView& v : views) check(v);
    }
    /** The element ids placed in the last frame within [base, base + ID_RANGE), less base. */
    std::vector<int32_t> placedIn(int32_t base) const
    {
        std::vector<int32_t> out;
        for (const int32_t id : placedIds)
            if (id > base && id < base + ID_RANGE) out.push_back(id - base);
        return out;
    }
    static std::function<void()> screen(int32_t id, int32_t tab, int32_t subSubTab = 0)
    {
        return [id, tab, subSubTab] { ingameOpenScreen(id, tab, subSubTab); };
    }

    // [SECTION] The views of the turn

    void drawFrameAndEmpire()
    {
        std::vector<CLateView> views = {
            {"star map", screen(INGAME_SCREEN_MAP, 0)},
            {"Empire: court", screen(INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_COURT)},
            {"Empire: ministries", screen(INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_MINISTRIES)},
            {"Noble houses", screen(INGAME_SCREEN_NOBLES, INGAME_SUBTAB_NOBLES_HOUSE)},
            {"Great Council", screen(INGAME_SCREEN_NOBLES, INGAME_SUBTAB_NOBLES_COUNCIL)},
            {"Tasks: victory", screen(INGAME_SCREEN_TASKS, INGAME_SUBTAB_TASKS_VICTORY)},
        };
        for (int32_t page = 0; page < LAW_PAGES; ++page)
            views.push_back({"Empire: laws page " + std::to_string(page),
                             screen(INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_LAWS, page)});
        for (int32_t page = SUMMARY_OVERVIEW; page <= SUMMARY_BONUSES; ++page)
            views.push_back({"Empire: summary page " + std::to_string(page), [page] {
                                 ingameOpenScreen(INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_SUMMARY, 0);
                                 empireSummarySubTab = page;
                             }});
        for (int32_t attribute = SUMMARY_COMPETENCE; attribute <= SUMMARY_CHARISMA; ++attribute)
            views.push_back({"Empire: summary officers by attribute " + std::to_string(attribute), [attribute] {
                                 ingameOpenScreen(INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_SUMMARY, 0);
                                 empireSummarySubTab = SUMMARY_OFFICERS;
                                 empireSummaryAttribute = attribute;
                             }});
        // The courtiers' and ministers' windows with their pages.
        int32_t holders[COURT_SEATS + 1];
        courtSeatHolders(holders);
        for (int32_t seat = 1; seat <= COURT_SEATS; ++seat) {
            const int32_t courtier = holders[seat];
            if (courtier <= 0) continue;
            for (int32_t page = COURTIERPAGE_MAIN; page <= COURTIERPAGE_EMBASSY; ++page)
                views.push_back({"courtier window of seat " + std::to_string(seat) + " page " + std::to_string(page),
                                 [courtier, page] {
                                     ingameOpenScreen(INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_COURT, 0);
                                     politicsScreens.courtSelectedCourtier = courtier;
                                     politicsScreens.courtierWindowPage = page;
                                 }});
            break;  // one courtier shows the window's pages
        }
        for (int32_t ministry = 1; ministry <= 5; ++ministry) {
            const int32_t minister = departmentGetMinister(ministry);
            if (minister <= 0) continue;
            for (int32_t page = MINISTERPAGE_MAIN; page <= MINISTERPAGE_TRANSFER; ++page)
                views.push_back(
                    {"minister window of ministry " + std::to_string(ministry) + " page " + std::to_string(page),
                     [minister, page] {
                         ingameOpenScreen(INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_MINISTRIES, 0);
                         politicsScreens.ministrySelectedMinister = minister;
                         politicsScreens.ministerWindowPage = page;
                     }});
        }
        // Every house, and the card of its head.
        for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) {
            views.push_back(
                {"Noble house " + std::to_string(h), screen(INGAME_SCREEN_NOBLES, INGAME_SUBTAB_NOBLES_HOUSE, h)});
            const int32_t head = houses[h].head;
            if (head > 0)
                views.push_back({"Noble house " + std::to_string(h) + ": the head's card", [h, head] {
                                     ingameOpenScreen(INGAME_SCREEN_NOBLES, INGAME_SUBTAB_NOBLES_HOUSE, h);
                                     politicsScreens.houseSelectedMember = head;
                                 }});
        }
        checkAll(views);
        politicsScreensReset();
    }

    /** The Audience tab: the day's cards, the review and the banquet, and the decision panel
     *  of every audience still waiting for its answer. */
    void drawAudiences()
    {
        std::vector<CLateView> views = {
            {"Audience: the day's cards",
             screen(INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_AUDIENCE, AUDIENCE_TAB_LIST)},
            {"Audience: officials review",
             screen(INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_AUDIENCE, AUDIENCE_TAB_REVIEW)},
            {"Audience: banquet", screen(INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_AUDIENCE, AUDIENCE_TAB_BANQUET)},
        };
        for (int32_t i = 1; i < audienceQueueCount(); ++i) {
            if (!audienceIdValid(i) || audienceQueue[static_cast<size_t>(i)].done) continue;
            views.push_back({"Audience: decision of audience " + std::to_string(i) + " (type " +
                                 std::to_string(audienceQueue[static_cast<size_t>(i)].type) + ")",
                             [i] {
                                 ingameOpenScreen(INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_AUDIENCE,
                                                  AUDIENCE_TAB_LIST);
                                 audienceDecisionSetSelection(i);
                             }});
        }
        checkAll(views);
        audienceDecisionSetSelection(0);
        audienceScreenReset();
    }

    void drawResearchFinancesIndustry()
    {
        std::vector<CLateView> views = {
            {"Research overview", screen(INGAME_SCREEN_RESEARCH, RESEARCH_TAB_TECHNOLOGIES)},
            {"Research bonuses", screen(INGAME_SCREEN_RESEARCH, RESEARCH_TAB_BONUSES)},
        };
        for (int32_t f = 1; f <= RESEARCHFIELD_LAST; ++f)
            views.push_back({"Research tree " + std::to_string(f), [f] {
                                 ingameOpenScreen(INGAME_SCREEN_RESEARCH, RESEARCH_TAB_TECHNOLOGIES, 0);
                                 researchSelection = f;
                             }});
        for (int32_t tab = 1; tab <= FINANCES_TABS; ++tab)
            views.push_back({"Finances tab " + std::to_string(tab), screen(INGAME_SCREEN_FINANCES, tab)});
        for (int32_t tab = 1; tab <= ECONOMY_TABS; ++tab)
            views.push_back({"Industry tab " + std::to_string(tab), screen(INGAME_SCREEN_ECONOMY, tab)});
        for (int32_t tab = PLANETLIST_TAB_EMPIRE; tab <= PLANETLIST_TAB_COLONIZATION; ++tab)
            views.push_back({"List of planets tab " + std::to_string(tab), [tab] {
                                 ingameOpenScreen(INGAME_SCREEN_PLANET_LIST, 0, 0);
                                 planetListView.tab = tab;
                             }});
        checkAll(views);
        researchSelection = 0;
        planetListReset();
    }

    /** The military screen: the High Command's pages, the fleets with each fleet's window and
     *  its admiral's, the squadrons with every listed design and the simulator, the hull list
     *  with every listed ship model. */
    void drawMilitary()
    {
        std::vector<CLateView> views;
        for (int32_t page = HIGHCOMMAND_PAGE_ALLOCATION; page <= HIGHCOMMAND_PAGE_WEAPONS; ++page)
            views.push_back({"High Command page " + std::to_string(page), [page] {
                                 ingameOpenScreen(INGAME_SCREEN_MILITARY, MILITARY_TAB_HIGH_COMMAND_ID, 0);
                                 highCommandPage = page;
                             }});
        views.push_back({"Fleets", screen(INGAME_SCREEN_MILITARY, MILITARY_TAB_FLEETS_ID)});
        for (int32_t f = FLEET_FIRST; f <= FLEET_LAST; ++f) {
            views.push_back({"Fleet window " + std::to_string(f), [f] {
                                 ingameOpenScreen(INGAME_SCREEN_MILITARY, MILITARY_TAB_FLEETS_ID, 0);
                                 fleetsTabState.selectedFleet = f;
                                 fleetsTabState.selectedOfficer = 0;
                             }});
            int32_t admiral = 0;
            for (int32_t i = 1; i < personnelCount() && admiral == 0; ++i) {
                const CPersonnel& p = personnel[static_cast<size_t>(i)];
                if (p.alive && p.fleet == f && p.office == OFFICE_ADMIRAL) admiral = i;
            }
            if (admiral != 0)
                views.push_back({"Fleet window " + std::to_string(f) + ": the admiral's window", [f, admiral] {
                                     ingameOpenScreen(INGAME_SCREEN_MILITARY, MILITARY_TAB_FLEETS_ID, 0);
                                     fleetsTabState.selectedFleet = f;
                                     fleetsTabState.selectedOfficer = admiral;
                                 }});
        }
        checkAll(views);
        fleetsTabReset();
        highCommandPage = HIGHCOMMAND_PAGE_ALLOCATION;

        check({"Squadrons", screen(INGAME_SCREEN_MILITARY, MILITARY_TAB_SQUADRONS_ID)});
        views.clear();
        for (const int32_t design : placedIn(SQUADRONS_ID_CARD))
            views.push_back({"Squadron design " + std::to_string(design), [design] {
                                 ingameOpenScreen(INGAME_SCREEN_MILITARY, MILITARY_TAB_SQUADRONS_ID, 0);
                                 squadronsTabState.selectedDesign = design;
                             }});
        views.push_back({"Battle simulation",
                         screen(INGAME_SCREEN_MILITARY, MILITARY_TAB_SQUADRONS_ID, SQUADRONS_BATTLE_SIMULATION)});
        checkAll(views);
        squadronsTabReset();
        battleSimScreenReset();

        check({"Ships: hull list", screen(INGAME_SCREEN_MILITARY, MILITARY_TAB_SHIPS_ID)});
        views.clear();
        for (const int32_t ship : placedIn(SHIPS_ID_CELL))
            views.push_back({"Ship model " + std::to_string(ship), [ship] {
                                 ingameOpenScreen(INGAME_SCREEN_MILITARY, MILITARY_TAB_SHIPS_ID, 0);
                                 shipsTabState.selectedShip = ship;
                             }});
        checkAll(views);
        shipsTabReset();
    }

    /** The race list and every race in it: a race with an ambassador with each tab, the
     *  others with their overview. */
    void drawAliens()
    {
        std::vector<CLateView> views = {{"Aliens: race list", screen(INGAME_SCREEN_ALIENS, ALIENS_SUBTAB, 0)}};
        for (int32_t o = OWNER_EMPIRE + 1; o < ownerCount; ++o) {
            if (!owners[o].exists) continue;
            std::vector<int32_t> tabs = {ALIENS_TAB_OVERVIEW};
            if (aliensHasAmbassador(o))
                tabs = {ALIENS_TAB_OVERVIEW, ALIENS_TAB_DIPLOMACY, ALIENS_TAB_ESPIONAGE, ALIENS_TAB_MASS_ORDERS,
                        ALIENS_TAB_RELATIONS};
            for (const int32_t tab : tabs)
                views.push_back({"Aliens: race " + std::to_string(o) + " tab " + std::to_string(tab), [o, tab] {
                                     ingameOpenScreen(INGAME_SCREEN_ALIENS, ALIENS_SUBTAB, tab);
                                     aliensSelectedRace = o;
                                 }});
        }
        checkAll(views);
        aliensScreenReset();
        aliensSelectedRace = 0;
    }

    /** The planet screens of the capital and of the imperial planets whose sectors hold the
     *  most fleets, every tab. */
    void drawPlanets()
    {
        std::vector<std::pair<int32_t, int32_t>> byFleets;  // (fleets in the sector, planet)
        for (int32_t p = 1; p <= lastPlanet; ++p) {
            if (planets[p].owner != OWNER_EMPIRE || p == game.capitalPlanet) continue;
            const int32_t sector = militaryPlanetSector(p);
            int32_t fleets = 0;
            for (int32_t f = FLEET_FIRST; f <= FLEET_LAST; ++f)
                fleets += militaryFleetHouseInSector(f, sector) > 0 ? 1 : 0;
            if (fleets > 0) byFleets.push_back({-fleets, p});
        }
        std::sort(byFleets.begin(), byFleets.end());
        std::vector<std::pair<std::string, int32_t>> shown = {{"the capital", game.capitalPlanet}};
        for (size_t i = 0; i < byFleets.size() && static_cast<int32_t>(i) < LATE_GAME_FLEET_PLANETS; ++i)
            shown.push_back({"planet " + std::to_string(byFleets[i].second) + " with " +
                                 std::to_string(-byFleets[i].first) + " fleets in its sector",
                             byFleets[i].second});
        const struct {
            const char* name;
            int32_t tab;
        } tabs[] = {{"overview", PLANETTAB_OVERVIEW},
                    {"construction", PLANETTAB_CONSTRUCTION},
                    {"governor", PLANETTAB_GOVERNOR},
                    {"orders", PLANETTAB_ORDERS},
                    {"strategic actions", PLANETTAB_STRATEGIC}};
        std::vector<CLateView> views;
        for (const auto& planet : shown)
            for (const auto& tab : tabs) {
                const int32_t p = planet.second, t = tab.tab;
                views.push_back({std::string("Planet ") + tab.name + " of " + planet.first, [p, t] {
                                     ingameOpenScreen(INGAME_SCREEN_PLANET, t, 0);
                                     inGameSelectedPlanet = p;
                                 }});
            }
        checkAll(views);
        planetScreenReset();
    }

    /** Every report of the turn in the reader, on the category of all reports. */
    void drawReports()
    {
        const int32_t count = reportPage.count;
        for (int32_t n = 1; n <= count; ++n) {
            const Report& r = reportPage.reports[n];
            check({"Report " + std::to_string(n) + " of " + std::to_string(count) + " (kind " + std::to_string(r.kind) +
                       ", \"" + r.title + "\")",
                   [n] {
                       inGameScreenId = INGAME_SCREEN_REPORTS;
                       reportPage.selectedCategory = REPORT_CAT_ALL;
                       reportPage.readerPosition = n;
                   }});
            // The reader's counter: it showed this report.
            EXPECT_TRUE(layoutGuardShowsLine(std::to_string(n) + "/" + std::to_string(count))) << "report " << n;
        }
        inGameScreenId = INGAME_SCREEN_MAP;
    }

    /** Every view of the turn; what the player's viewing sets (the flags of the audience and
     *  council seen, the reader's places) is put back afterwards. */
    void drawTurn()
    {
        const uint8_t audienceNotViewed = game.audienceNotViewed;
        const uint8_t councilScreenPending = game.councilScreenPending;
        const int32_t selectedCategory = reportPage.selectedCategory, readerPosition = reportPage.readerPosition;
        const uint8_t changed = reportPage.changed;
        std::vector<int32_t> positions;
        for (const ReportCategory& c : reportPage.categories) positions.push_back(c.position);

        drawFrameAndEmpire();
        drawAudiences();
        drawResearchFinancesIndustry();
        drawMilitary();
        drawAliens();
        drawPlanets();
        drawReports();
        screensReset();
        ingameOpenScreen(INGAME_SCREEN_MAP, 0, 0);
        gameFrame();

        game.audienceNotViewed = audienceNotViewed;
        game.councilScreenPending = councilScreenPending;
        reportPage.selectedCategory = selectedCategory;
        reportPage.readerPosition = readerPosition;
        reportPage.changed = changed;
        for (size_t c = 0; c < positions.size(); ++c) reportPage.categories[c].position = positions[c];
    }

    /** The in-game screens the views showed. */
    std::set<int32_t> drawnScreens;
};

}  // namespace

TEST_P(LateGameScreensTest, EveryScreenTabRaceAudienceAndReportStaysInItsPanel)
{
    const int32_t turn = GetParam();
    CAutoplaySetup setup;
    setup.seed = LATE_GAME_SEED;
    setup.galaxySize = GALAXY_SIZE_MAX;
    setup.empireAge = EMPIREAGE_OLD;
    CAutoplay autoplay(LATE_GAME_POLICY);
    ASSERT_TRUE(autoplay.newGame(setup));
    while (game.turn < turn) autoplay.playTurn();
    ASSERT_EQ(game.turn, turn);
    engineLog.stored.clear();

    const std::vector<uint8_t> before = autoplayComparableSave(autoplay.save());
    ASSERT_FALSE(before.empty());
    const uint32_t dice = randomGetState();
    drawTurn();
    // Every screen of the frame's table was drawn, but the developer's pages (the layout
    // guard's own test draws those) and the reader opened at a turn's start (the same window
    // as the player's).
    for (size_t i = 0; i < INGAME_SCREEN_COUNT; ++i) {
        const int32_t id = INGAME_SCREENS[i].id;
        if (id == INGAME_SCREEN_DEV_TEST || id == INGAME_SCREEN_DEV_PANEL || id == INGAME_SCREEN_REPORTS_TURN) continue;
        EXPECT_EQ(drawnScreens.count(id), 1u) << "in-game screen " << id << " was not drawn";
    }
    EXPECT_TRUE(autoplayComparableSave(autoplay.save()) == before) << "drawing the screens changed the game";
    EXPECT_EQ(randomGetState(), dice) << "drawing the screens drew from the game's dice";
    for (const std::string& line : problems()) ADD_FAILURE() << "logged while drawing: " << line;
    // The game goes on from the drawn turn.
    autoplay.playTurn();
    EXPECT_EQ(game.turn, turn + 1);
}

// The first turn, then audience days (every twelfth turn from the third: the turns with the
// most report categories, and the day's audiences to answer): a council day by which the
// seventh generation of produced designs has come, a council day of a crowded middle game
// (four fleets in a sector, thirteen report categories, the longest admiral's report), a
// dozen categories in a rebellion, and a late day with the newest ship models.
INSTANTIATE_TEST_SUITE_P(Turns, LateGameScreensTest, ::testing::Values(1, 39, 135, 171, 291),
                         [](const ::testing::TestParamInfo<int32_t>& turn) {
                             return "Turn" + std::to_string(turn.param);
                         });
