// escape_test.cpp: Escape and the end of a turn on the in-game screens' views in real
// frames. Each rule of the step back, tried in its order, reads the screens' own views
// (the audience decision, the courtier and minister windows, the house member card, the
// fleet's officer window, the inspected fleet, the research screen's field, the squadron
// design, the ship model, the race) and closes only the one it names, staying where the
// rule says; the audience decision and the inspected fleet with its officer are also
// opened by clicks. The end of a turn closes the views of last turn's state (the
// decision, the person windows, the member card, the officer window) and keeps the
// selections.
#include "court/model/audience.h"
#include "court/model/court.h"
#include "court/model/court_actions.h"
#include "court/model/court_services.h"
#include "court/model/laws.h"
#include "court/model/throne_room.h"
#include "court/ui/audience_screen.h"
#include "court/ui/court_screens.h"
#include "court/ui/politics_screens.h"
#include "empire/ui/empire_screens.h"
#include "empire/ui/planet_screen_parts.h"
#include "engine/core/color.h"
#include "game/model/rules.h"
#include "game/ui/screens_table.h"
#include "gui/model/gui_services.h"
#include "gui/window.h"
#include "military/model/fleets.h"
#include "military/ui/aliens_screen.h"
#include "military/ui/fleets_tab.h"
#include "military/ui/military_screens.h"
#include "military/ui/squadrons_tab.h"
#include "tests/screens/ingame_test_support.h"

#include <utility>
#include <vector>

namespace {

using Flag = bool CGoBackState::*;

/** The row of the table of Escape views that answers to a flag. */
const CIngameEscapeView* escapeView(Flag flag) { return ingameEscapeViewFind(flag); }

/** The queue index of the day's test audience (audienceTestQueueDay: the fourth). */
constexpr int32_t TEST_AUDIENCE = 4;
/** The house whose screen the member card cases show. */
constexpr int32_t HOUSE = 3;

class EscapeTest : public CIngameTest {
protected:
    void SetUp() override
    {
        CIngameTest::SetUp();
        ASSERT_TRUE(glFixtureOpenWindow(1600, 900));
        audienceTestQueueDay();
        audienceScreenReset();
        closeEveryView();
        inGameSelectedPlanet = game.capitalPlanet;
        game.lawFlags[LAW_REFORMS_ACT] = 1;  // the Laws tab's reforms page is shown
        engineLog.stored.clear();
    }
    void TearDown() override
    {
        closeEveryView();
        audienceQueueClear();
        guiServicesReset();
        glFixtureOpenWindow();
        CIngameTest::TearDown();
    }
    /** Every view of the table closed, every screen's selection cleared. */
    static void closeEveryView()
    {
        for (size_t i = 0; i < INGAME_ESCAPE_VIEW_COUNT; ++i) INGAME_ESCAPE_VIEWS[i].setSelection(0);
        ingameScreensClearSelections();
    }
    /** Escape pressed in the next frame. */
    void escape()
    {
        key(SDLK_ESCAPE);
        gameFrame();
    }
    /** The first living officer of the office in the fleet. */
    static int32_t officer(int32_t fleet, int32_t office)
    {
        for (int32_t i = 1; i < personnelCount(); ++i) {
            const CPersonnel& p = personnel[static_cast<size_t>(i)];
            if (p.alive && p.fleet == fleet && p.office == office) return i;
        }
        return 0;
    }
    /** The first alien race that exists. */
    static int32_t firstRace()
    {
        for (int32_t o = 2; o < ownerCount; ++o)
            if (owners[o].exists) return o;
        return 0;
    }
};

TEST_F(EscapeTest, EachRuleReadsTheScreensViewsAndClosesOnlyItsOwn)
{
    int32_t holders[COURT_SEATS + 1];
    courtSeatHolders(holders);
    const int32_t courtier = holders[10];
    const int32_t minister = departmentGetMinister(2);
    const int32_t member = houses[HOUSE].head;
    const int32_t admiral = officer(1, OFFICE_ADMIRAL);
    const int32_t design = owners[OWNER_EMPIRE].designTemplate;
    const int32_t race = firstRace();
    for (int32_t v : {courtier, minister, member, admiral, design, race}) ASSERT_GT(v, 0);

    struct Case {
        int32_t rule;                                 ///< the rule that acts
        int32_t screen, subTab, subSubTab;            ///< before
        std::vector<std::pair<Flag, int32_t>> views;  ///< opened, in this order
        int32_t screenAfter, subTabAfter, subSubTabAfter;
        Flag closed;  ///< the view the rule closes; null: none
    };
    constexpr int32_t MAP = INGAME_SCREEN_MAP, EMPIRE = INGAME_SCREEN_EMPIRE, MILITARY = INGAME_SCREEN_MILITARY;
    constexpr int32_t AUDIENCE = INGAME_SUBTAB_EMPIRE_AUDIENCE, LAWS = INGAME_SUBTAB_EMPIRE_LAWS;
    constexpr int32_t HOUSES = INGAME_SUBTAB_NOBLES_HOUSE;
    const Case cases[] = {
        // 1: the decision closes; the Empire window stays on its Audience tab, also when
        // the review page hides the decision (the rule comes before the sub-sub-tab's).
        {1,
         EMPIRE,
         AUDIENCE,
         AUDIENCE_TAB_LIST,
         {{&CGoBackState::audienceDecisionOpen, TEST_AUDIENCE}},
         EMPIRE,
         AUDIENCE,
         AUDIENCE_TAB_LIST,
         &CGoBackState::audienceDecisionOpen},
        {1,
         EMPIRE,
         AUDIENCE,
         AUDIENCE_TAB_REVIEW,
         {{&CGoBackState::audienceDecisionOpen, TEST_AUDIENCE}},
         EMPIRE,
         AUDIENCE,
         AUDIENCE_TAB_REVIEW,
         &CGoBackState::audienceDecisionOpen},
        // 2, 3: the person window of the tab closes, the tab stays.
        {2,
         EMPIRE,
         INGAME_SUBTAB_EMPIRE_COURT,
         0,
         {{&CGoBackState::courtierWindowOpen, courtier}},
         EMPIRE,
         INGAME_SUBTAB_EMPIRE_COURT,
         0,
         &CGoBackState::courtierWindowOpen},
        {3,
         EMPIRE,
         INGAME_SUBTAB_EMPIRE_MINISTRIES,
         0,
         {{&CGoBackState::ministerWindowOpen, minister}},
         EMPIRE,
         INGAME_SUBTAB_EMPIRE_MINISTRIES,
         0,
         &CGoBackState::ministerWindowOpen},
        // 4: the member card closes, the house stays shown.
        {4,
         INGAME_SCREEN_NOBLES,
         HOUSES,
         HOUSE,
         {{&CGoBackState::houseMemberCardOpen, member}},
         INGAME_SCREEN_NOBLES,
         HOUSES,
         HOUSE,
         &CGoBackState::houseMemberCardOpen},
        // 5: the High Command tab keeps no selection: Escape goes to the map (rule 15).
        {15, MILITARY, MILITARY_TAB_HIGH_COMMAND_ID, 0, {}, MAP, MILITARY_TAB_HIGH_COMMAND_ID, 0, nullptr},
        // 6: the officer window over the inspected fleet closes; the fleet stays inspected.
        {6,
         MILITARY,
         MILITARY_TAB_FLEETS_ID,
         0,
         {{&CGoBackState::fleetSelected, 1}, {&CGoBackState::fleetSecondLevelOpen, admiral}},
         MILITARY,
         MILITARY_TAB_FLEETS_ID,
         0,
         &CGoBackState::fleetSecondLevelOpen},
        // 6 on another tab: continue at rule 9; the Squadrons tab's design is cleared (12).
        {12,
         MILITARY,
         MILITARY_TAB_SQUADRONS_ID,
         0,
         {{&CGoBackState::fleetSecondLevelOpen, admiral}, {&CGoBackState::designSelected, design}},
         MILITARY,
         MILITARY_TAB_SQUADRONS_ID,
         0,
         &CGoBackState::designSelected},
        // 7: a planet screen's tab back to 1.
        {7,
         INGAME_SCREEN_PLANET,
         PLANETTAB_CONSTRUCTION,
         0,
         {},
         INGAME_SCREEN_PLANET,
         PLANETTAB_OVERVIEW_ALIAS,
         0,
         nullptr},
        // 8: the audience tab's review and banquet pages, the Laws tab's Edicts and reforms.
        {8, EMPIRE, AUDIENCE, AUDIENCE_TAB_REVIEW, {}, EMPIRE, AUDIENCE, AUDIENCE_TAB_LIST, nullptr},
        {8, EMPIRE, AUDIENCE, AUDIENCE_TAB_BANQUET, {}, EMPIRE, AUDIENCE, AUDIENCE_TAB_LIST, nullptr},
        {8, EMPIRE, LAWS, LAWPAGE_EDICTS, {}, EMPIRE, LAWS, LAWPAGE_TREE, nullptr},
        {8, EMPIRE, LAWS, LAWPAGE_REFORMS, {}, EMPIRE, LAWS, LAWPAGE_TREE, nullptr},
        {15, EMPIRE, LAWS, LAWPAGE_TREE, {}, MAP, LAWS, LAWPAGE_TREE, nullptr},
        // 9: the house screen back to the list of houses.
        {9, INGAME_SCREEN_NOBLES, HOUSES, HOUSE, {}, INGAME_SCREEN_NOBLES, HOUSES, 0, nullptr},
        // 10: the research screen's field.
        {10,
         INGAME_SCREEN_RESEARCH,
         RESEARCH_TAB_TECHNOLOGIES,
         0,
         {{&CGoBackState::technologySelected, 2}},
         INGAME_SCREEN_RESEARCH,
         RESEARCH_TAB_TECHNOLOGIES,
         0,
         &CGoBackState::technologySelected},
        // 11: the inspected fleet; the Fleets tab stays.
        {11,
         MILITARY,
         MILITARY_TAB_FLEETS_ID,
         0,
         {{&CGoBackState::fleetSelected, 1}},
         MILITARY,
         MILITARY_TAB_FLEETS_ID,
         0,
         &CGoBackState::fleetSelected},
        // An inspected fleet on another tab is no view of that tab: the map.
        {15,
         MILITARY,
         MILITARY_TAB_SQUADRONS_ID,
         0,
         {{&CGoBackState::fleetSelected, 1}},
         MAP,
         MILITARY_TAB_SQUADRONS_ID,
         0,
         nullptr},
        // 12, 13, 14: the design, the ship model, the race.
        {12,
         MILITARY,
         MILITARY_TAB_SQUADRONS_ID,
         0,
         {{&CGoBackState::designSelected, design}},
         MILITARY,
         MILITARY_TAB_SQUADRONS_ID,
         0,
         &CGoBackState::designSelected},
        {13,
         MILITARY,
         MILITARY_TAB_SHIPS_ID,
         0,
         {{&CGoBackState::shipSelected, 3}},
         MILITARY,
         MILITARY_TAB_SHIPS_ID,
         0,
         &CGoBackState::shipSelected},
        {14,
         INGAME_SCREEN_ALIENS,
         ALIENS_SUBTAB,
         0,
         {{&CGoBackState::raceSelected, race}},
         INGAME_SCREEN_ALIENS,
         ALIENS_SUBTAB,
         0,
         &CGoBackState::raceSelected},
        // 15: any other screen.
        {15, INGAME_SCREEN_FINANCES, FINANCES_TAB_TAXES, 0, {}, MAP, FINANCES_TAB_TAXES, 0, nullptr},
        {15, INGAME_SCREEN_ALIENS, ALIENS_SUBTAB, 0, {}, MAP, ALIENS_SUBTAB, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rule " << c.rule << " on " << c.screen << "/" << c.subTab << "/"
                                        << c.subSubTab);
        closeEveryView();
        ingameOpenScreen(c.screen, c.subTab, c.subSubTab);
        for (const auto& [flag, value] : c.views) {
            const CIngameEscapeView* v = escapeView(flag);
            ASSERT_NE(v, nullptr);
            v->setSelection(value);
        }
        gameFrames(2);
        // The screen shows what the case opened.
        ASSERT_EQ(inGameScreenId, c.screen);
        ASSERT_EQ(inGameSubTab, c.subTab);
        ASSERT_EQ(inGameSubSubTab, c.subSubTab);
        for (const auto& [flag, value] : c.views) ASSERT_EQ(escapeView(flag)->selection(), value);
        escape();
        EXPECT_EQ(inGameScreenId, c.screenAfter);
        EXPECT_EQ(inGameSubTab, c.subTabAfter);
        EXPECT_EQ(inGameSubSubTab, c.subSubTabAfter);
        for (const auto& [flag, value] : c.views)
            EXPECT_EQ(escapeView(flag)->selection(), flag == c.closed ? 0 : value);
    }
    EXPECT_TRUE(problems().empty()) << problems().front();
}

TEST_F(EscapeTest, AnAudienceDecisionOpenedByAClickClosesAloneThenTheWindow)
{
    ingameOpenScreen(INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_AUDIENCE, AUDIENCE_TAB_LIST);
    gameFrame();
    const int32_t n = audienceQueueCount() - 1;
    int32_t x = 0, y = 0;
    audienceCardPlace(TEST_AUDIENCE - 1, n, iWindowContent.x, iWindowContent.y + variableGet("audiencezone:sy"), &x,
                      &y);
    driver().click(x + 20, y + 60);
    gameFrame();
    ASSERT_EQ(SELECTED_AUDIENCE, TEST_AUDIENCE);
    gameFrame();
    EXPECT_TRUE(placed(AUDIENCEID_DECISION_PREV));
    escape();
    EXPECT_EQ(SELECTED_AUDIENCE, 0);
    EXPECT_EQ(inGameScreenId, INGAME_SCREEN_EMPIRE);
    EXPECT_EQ(inGameSubTab, INGAME_SUBTAB_EMPIRE_AUDIENCE);
    EXPECT_FALSE(placed(AUDIENCEID_DECISION_PREV));   // the card list again
    EXPECT_EQ(audienceQueue[TEST_AUDIENCE].done, 0);  // nothing chosen
    escape();
    EXPECT_EQ(inGameScreenId, INGAME_SCREEN_MAP);
    EXPECT_TRUE(problems().empty()) << problems().front();
}

TEST_F(EscapeTest, AFleetInspectedByClicksClosesItsOfficerThenItselfThenTheWindow)
{
    ingameOpenScreen(INGAME_SCREEN_MILITARY, MILITARY_TAB_FLEETS_ID, 0);
    gameFrames(2);
    clickElement(FLEETS_ID_INSPECT + 1);
    ASSERT_EQ(fleetsTabState.selectedFleet, 1);
    gameFrame();
    clickElement(FLEETS_ID_PORTRAIT);  // the upper row starts with the Admiral
    ASSERT_EQ(fleetsTabState.selectedOfficer, officer(1, OFFICE_ADMIRAL));
    escape();
    EXPECT_EQ(fleetsTabState.selectedOfficer, 0);
    EXPECT_EQ(fleetsTabState.selectedFleet, 1);
    EXPECT_TRUE(placed(FLEETS_ID_RENAME));  // the fleet window's "Rename Fleet"
    escape();
    EXPECT_EQ(fleetsTabState.selectedFleet, 0);
    EXPECT_EQ(inGameScreenId, INGAME_SCREEN_MILITARY);
    EXPECT_EQ(inGameSubTab, MILITARY_TAB_FLEETS_ID);
    EXPECT_TRUE(placed(FLEETS_ID_INSPECT + 1));  // the seven panels again
    escape();
    EXPECT_EQ(inGameScreenId, INGAME_SCREEN_MAP);
    EXPECT_TRUE(problems().empty()) << problems().front();
}

TEST_F(EscapeTest, TheEndOfATurnClosesTheViewsOfLastTurnAndKeepsTheSelections)
{
    int32_t holders[COURT_SEATS + 1];
    courtSeatHolders(holders);
    const int32_t design = owners[OWNER_EMPIRE].designTemplate;
    // Every view open at once, the fleet before its officer (inspecting a fleet closes
    // the officer window).
    const std::pair<Flag, int32_t> views[] = {
        {&CGoBackState::audienceDecisionOpen, TEST_AUDIENCE},
        {&CGoBackState::courtierWindowOpen, holders[10]},
        {&CGoBackState::ministerWindowOpen, departmentGetMinister(2)},
        {&CGoBackState::houseMemberCardOpen, houses[HOUSE].head},
        {&CGoBackState::fleetSelected, 1},
        {&CGoBackState::fleetSecondLevelOpen, officer(1, OFFICE_ADMIRAL)},
        {&CGoBackState::technologySelected, 2},
        {&CGoBackState::designSelected, design},
        {&CGoBackState::shipSelected, 3},
        {&CGoBackState::raceSelected, firstRace()},
    };
    // The views that show last turn's state (the High Command tab keeps no selection).
    const Flag lastTurns[] = {&CGoBackState::audienceDecisionOpen, &CGoBackState::courtierWindowOpen,
                              &CGoBackState::ministerWindowOpen, &CGoBackState::houseMemberCardOpen,
                              &CGoBackState::fleetSecondLevelOpen};
    const auto ofLastTurn = [&lastTurns](Flag flag) {
        for (const Flag f : lastTurns)
            if (f == flag) return true;
        return false;
    };
    struct Case {
        int32_t screen, subTab, subSubTab;  ///< the screen shown while the turn ends
        int32_t shownBefore;                ///< an element of a view shown before the turn; 0 none
        bool shownAfter;                    ///< and whether it is shown after it
    };
    const Case cases[] = {
        {INGAME_SCREEN_MAP, 0, 0, 0, false},
        {INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_AUDIENCE, AUDIENCE_TAB_LIST, AUDIENCEID_DECISION_PREV, false},
        {INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_COURT, 0, 0, false},
        {INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_MINISTRIES, 0, 0, false},
        {INGAME_SCREEN_NOBLES, INGAME_SUBTAB_NOBLES_HOUSE, HOUSE, 0, false},
        // The officer window closes, the fleet window stays ("Rename Fleet").
        {INGAME_SCREEN_MILITARY, MILITARY_TAB_FLEETS_ID, 0, FLEETS_ID_RENAME, true},
        {INGAME_SCREEN_MILITARY, MILITARY_TAB_SQUADRONS_ID, 0, 0, false},
        {INGAME_SCREEN_MILITARY, MILITARY_TAB_SHIPS_ID, 0, 0, false},
        {INGAME_SCREEN_RESEARCH, RESEARCH_TAB_TECHNOLOGIES, 0, 0, false},
        {INGAME_SCREEN_ALIENS, ALIENS_SUBTAB, 0, 0, false},
    };
    for (const auto& view : views) ASSERT_GT(view.second, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "turn ended on " << c.screen << "/" << c.subTab << "/" << c.subSubTab);
        closeEveryView();
        ingameOpenScreen(c.screen, c.subTab, c.subSubTab);
        for (const auto& [flag, value] : views) escapeView(flag)->setSelection(value);
        // No rule of the turn empties the audience queue (no pending audience, no audience
        // day): only the frame closes the decision. The End Turn button is not held.
        game.audiencePending = 0;
        game.audienceNotViewed = 0;
        game.councilScreenPending = 0;
        game.nextAudienceTurn = game.turn + 10;
        gameFrames(2);
        ASSERT_EQ(inGameScreenId, c.screen);
        for (const auto& [flag, value] : views) ASSERT_EQ(escapeView(flag)->selection(), value);
        if (c.shownBefore != 0) {
            ASSERT_TRUE(placed(c.shownBefore));
        }
        const int32_t turn = game.turn;
        key(SDLK_RETURN);
        gameFrame();
        ASSERT_EQ(game.turn, turn + 1);
        for (const auto& [flag, value] : views) EXPECT_EQ(escapeView(flag)->selection(), ofLastTurn(flag) ? 0 : value);
        // The turn start may have opened the reports: the screen again.
        ingameOpenScreen(c.screen, c.subTab, c.subSubTab);
        gameFrame();
        if (c.shownBefore != 0) {
            EXPECT_EQ(placed(c.shownBefore), c.shownAfter);
        }
    }
    EXPECT_TRUE(problems().empty()) << problems().front();
}

}  // namespace
