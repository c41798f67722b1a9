// screen_sweep_support.h: every in-game screen of a running game drawn under the layout
// guard, one view after the other: every tab and sub-tab of the in-game screens, the
// courtiers' and ministers' windows with their pages, every house with its head's card,
// the fleets with each fleet's window and its admiral's, the squadron designs and ship
// models the lists show, every race of the aliens screen, the day's audiences, the planet
// screens of the capital and of the imperial planets with the most fleets operating in
// their sector, and every report of the turn in the reports reader. The long game's test
// and the longest names' test sweep their games with it.
//
// The drawing changes nothing of the game: what the player's viewing sets as in play (the
// flags of the audience and council seen, the reader's places) is put back after the
// sweep, and sweepUnchanged checks the save and the dice after it against those before.
#pragma once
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
#include "military/model/ships.h"
#include "military/model/squadrons.h"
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

/** One view: its name in a fault line and how it is opened. */
struct CSweepView {
    std::string name;
    std::function<void()> open;
};

/** Planets drawn besides the capital: the imperial planets whose sectors hold the most
 *  fleets. */
constexpr int32_t SWEEP_FLEET_PLANETS = 2;

/** A running game's screens, drawn view by view under the layout guard. */
class CScreenSweepTest : public CGameSizeScreensTest {
protected:
    /** Opens the view, runs two frames with the mouse in a corner (no tooltip) and checks
     *  the second: "<view> (turn t)". */
    void check(const CSweepView& v)
    {
        v.open();
        driver().mouseMove(2, screenHeight - 2);
        gameFrames(2);
        EXPECT_LAYOUT_CLEAN((v.name + " (turn " + std::to_string(game.turn) + ")").c_str());
        drawnScreens.insert(inGameScreenId);
        viewChecked(v);
    }
    /** Called after each view was checked, the view still open (a fixture's own checks). */
    virtual void viewChecked(const CSweepView&) {}
    void checkAll(const std::vector<CSweepView>& views)
    {
        for (const CSweepView& v : views) check(v);
    }
    /** The element ids placed in the last frame within (base, base + count), less base. */
    std::vector<int32_t> placedIn(int32_t base, int32_t count) const
    {
        std::vector<int32_t> out;
        for (const int32_t id : placedIds)
            if (id > base && id < base + count) out.push_back(id - base);
        return out;
    }
    static std::function<void()> screen(int32_t id, int32_t tab, int32_t subSubTab = 0)
    {
        return [id, tab, subSubTab] { ingameOpenScreen(id, tab, subSubTab); };
    }
    /** The living Admiral of a fleet with the lowest personnel index; 0 when none. */
    static int32_t fleetAdmiral(int32_t fleet)
    {
        for (int32_t i = 1; i < personnelCount(); ++i) {
            const CPersonnel& p = personnel[static_cast<size_t>(i)];
            if (p.alive && p.fleet == fleet && p.office == OFFICE_ADMIRAL) return i;
        }
        return 0;
    }

    // [SECTION] The views of the turn

    void drawFrameAndEmpire()
    {
        std::vector<CSweepView> views = {
            {"star map", screen(INGAME_SCREEN_MAP, 0)},
            {"Empire: court", screen(INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_COURT)},
            {"Empire: ministries", screen(INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_MINISTRIES)},
            {"Noble houses", screen(INGAME_SCREEN_NOBLES, INGAME_SUBTAB_NOBLES_HOUSE)},
            {"Great Council", screen(INGAME_SCREEN_NOBLES, INGAME_SUBTAB_NOBLES_COUNCIL)},
            {"Tasks: victory", screen(INGAME_SCREEN_TASKS, INGAME_SUBTAB_TASKS_VICTORY)},
        };
        for (int32_t page = LAWPAGE_TREE; page <= LAWPAGE_REFORMS; ++page)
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
        for (int32_t ministry = DEPARTMENT_FIRST; ministry <= DEPARTMENT_LAST; ++ministry) {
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
        std::vector<CSweepView> views = {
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
        std::vector<CSweepView> views = {
            {"Research overview", screen(INGAME_SCREEN_RESEARCH, RESEARCH_TAB_TECHNOLOGIES)},
            {"Research bonuses", screen(INGAME_SCREEN_RESEARCH, RESEARCH_TAB_BONUSES)},
        };
        for (int32_t f = 1; f <= RESEARCHFIELD_LAST; ++f)
            views.push_back({"Research tree " + std::to_string(f), [f] {
                                 ingameOpenScreen(INGAME_SCREEN_RESEARCH, RESEARCH_TAB_TECHNOLOGIES, 0);
                                 researchSelection = f;
                             }});
        for (int32_t tab = FINANCES_TAB_TAXES; tab <= FINANCES_TAB_FED; ++tab)
            views.push_back({"Finances tab " + std::to_string(tab), screen(INGAME_SCREEN_FINANCES, tab)});
        for (int32_t tab = ECONOMY_TAB_ECONOMY; tab <= ECONOMY_TAB_PROJECTS; ++tab)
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
        std::vector<CSweepView> views;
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
            const int32_t admiral = fleetAdmiral(f);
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
        for (const int32_t design : placedIn(SQUADRONSID_CARD, static_cast<int32_t>(militarySquadrons.size())))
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
        for (const int32_t ship : placedIn(SHIPSID_CELL, static_cast<int32_t>(militaryShips.size())))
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
        std::vector<CSweepView> views = {{"Aliens: race list", screen(INGAME_SCREEN_ALIENS, ALIENS_SUBTAB, 0)}};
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

    /** The capital and the imperial planets whose sectors hold the most fleets, with what
     *  a view calls them. */
    static std::vector<std::pair<std::string, int32_t>> sweptPlanets()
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
        for (size_t i = 0; i < byFleets.size() && static_cast<int32_t>(i) < SWEEP_FLEET_PLANETS; ++i)
            shown.push_back({"planet " + std::to_string(byFleets[i].second) + " with " +
                                 std::to_string(-byFleets[i].first) + " fleets in its sector",
                             byFleets[i].second});
        return shown;
    }

    /** The planet screens of the capital and of the imperial planets whose sectors hold the
     *  most fleets, every tab. */
    void drawPlanets()
    {
        const struct {
            const char* name;
            int32_t tab;
        } tabs[] = {{"overview", PLANETTAB_OVERVIEW},
                    {"construction", PLANETTAB_CONSTRUCTION},
                    {"governor", PLANETTAB_GOVERNOR},
                    {"orders", PLANETTAB_ORDERS},
                    {"strategic actions", PLANETTAB_STRATEGIC}};
        std::vector<CSweepView> views;
        for (const auto& planet : sweptPlanets())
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

    /** Every view of the turn, then the star map; what the player's viewing sets (the
     *  flags of the audience and council seen, the reader's places) is put back
     *  afterwards. more draws a fixture's own views after the shared ones. */
    void drawTurn(const std::function<void()>& more = nullptr)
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
        if (more) more();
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

    /** drawTurn over the autoplay's running game, which it leaves as it was: the save and
     *  the dice after it are those before it, nothing was logged, every screen of the
     *  frame's table was drawn (but the developer's pages, which the layout guard's own
     *  test draws, and the reader opened at a turn's start, the same window as the
     *  player's), and the game goes on from the drawn turn. */
    void sweepUnchanged(CAutoplay& autoplay, const std::function<void()>& more = nullptr)
    {
        const int32_t turn = game.turn;
        engineLog.stored.clear();
        const std::vector<uint8_t> before = autoplayComparableSave(autoplay.save());
        ASSERT_FALSE(before.empty());
        const uint32_t dice = randomGetState();
        drawTurn(more);
        for (size_t i = 0; i < INGAME_SCREEN_COUNT; ++i) {
            const int32_t id = INGAME_SCREENS[i].id;
            if (id == INGAME_SCREEN_DEV_TEST || id == INGAME_SCREEN_DEV_PANEL || id == INGAME_SCREEN_REPORTS_TURN)
                continue;
            EXPECT_EQ(drawnScreens.count(id), 1u) << "in-game screen " << id << " was not drawn";
        }
        EXPECT_TRUE(autoplayComparableSave(autoplay.save()) == before) << "drawing the screens changed the game";
        EXPECT_EQ(randomGetState(), dice) << "drawing the screens drew from the game's dice";
        for (const std::string& line : problems()) ADD_FAILURE() << "logged while drawing: " << line;
        autoplay.playTurn();
        EXPECT_EQ(game.turn, turn + 1);
    }

    /** The in-game screens the views showed. */
    std::set<int32_t> drawnScreens;
};
