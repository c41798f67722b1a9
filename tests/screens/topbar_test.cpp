// topbar_test.cpp: the top bar in real offscreen frames: End Turn by click and Enter,
// its council and audience redirection, the automatic end-turn mode, the category
// buttons and F-keys (on their own screen with and without its selection), and the
// megalopolis buttons, and the happiness tooltip's effects against the planet rules.
#include "tests/screens/ingame_test_support.h"

#include "court/model/court.h"
#include "court/model/court_actions.h"
#include "court/model/court_services.h"
#include "empire/model/empire_services.h"
#include "empire/model/planet_actions.h"
#include "empire/ui/empire_screens.h"
#include "engine/gfx/text.h"
#include "game/ui/topbar_status.h"
#include "gui/model/tooltip_model.h"
#include "military/ui/aliens_screen.h"
#include "military/ui/military_screens.h"

#include <cstdio>
#include <string>

namespace {
/** What the turn's reports are, set right before the turn start reads them (the end of
 *  turn closes last turn's views just before reportsTurnStart). */
enum class ETurnReports { Natural, Event, Misc, None };
ETurnReports turnReports = ETurnReports::Natural;
/** The frame's own closer of last turn's views, run before the reports are replaced. */
void (*frameCloseTurnViews)() = nullptr;
/** Closes last turn's views as the frame does, then replaces the turn's reports by the
 *  chosen ones. */
void closeTurnViewsAndSetReports()
{
    if (frameCloseTurnViews != nullptr) frameCloseTurnViews();
    if (turnReports == ETurnReports::Natural) return;
    reportsClear();
    if (turnReports == ETurnReports::Event) reportAdd(REPORT_KIND_EVENT, "Event", "Something happened");
    if (turnReports == ETurnReports::Misc) reportAdd(1, "Misc", "Nothing much");
}
}  // namespace

class TopBarTest : public CIngameTest {
protected:
    void SetUp() override
    {
        CIngameTest::SetUp();
        game.audienceNotViewed = 0;
        game.councilScreenPending = 0;
        gameFrame();
    }
    /** Runs a frame of the End Turn corner alone; the text of the tooltip under the mouse. */
    std::string cornerTooltip()
    {
        std::string text;
        driver().frame([&text] {
            topBarAudienceButtons(screenWidth - 128, 0, screenWidth - 1, 58, 3);
            const CTooltipManager& m = tooltipManager();
            if (m.active)
                for (const CRichTextRun& r : m.text.runs) text += r.text;
            tooltipReset();
        });
        return text;
    }
    /** Clicks the End Turn button and runs the frame. */
    void clickEndTurn()
    {
        driver().click(screenWidth - 62, 20);
        gameFrame();
    }
};

TEST_F(TopBarTest, EndTurnAdvancesTheTurnAndShowsTheReportsWhenAnEventCame)
{
    struct Case {
        const char* how;
        ETurnReports reports;
        int32_t screenBefore;
        int32_t screenAfter;
    } cases[] = {
        {"click", ETurnReports::Event, INGAME_SCREEN_MAP, INGAME_SCREEN_REPORTS_TURN},
        {"enter", ETurnReports::Event, INGAME_SCREEN_MAP, INGAME_SCREEN_REPORTS_TURN},
        {"enter", ETurnReports::Misc, INGAME_SCREEN_MAP, INGAME_SCREEN_MAP},
        {"enter", ETurnReports::Misc, INGAME_SCREEN_REPORTS, INGAME_SCREEN_REPORTS},
        {"enter", ETurnReports::None, INGAME_SCREEN_REPORTS, INGAME_SCREEN_MAP},  // empty: closed
    };
    for (const Case& c : cases) {
        turnReports = c.reports;
        game.audienceNotViewed = 0;  // an audience day would hold the button
        game.councilScreenPending = 0;
        inGameScreenId = c.screenBefore;
        gameFrame();
        // The frame installs its hooks at its start: the turn is ended in a frame of the
        // top bar alone, with the frame's closer of last turn's views wrapped.
        CFlowHooks hooks = flowHooks();
        frameCloseTurnViews = hooks.closeTurnViews;
        hooks.closeTurnViews = closeTurnViewsAndSetReports;
        flowHooksSet(hooks);
        const int32_t turn = game.turn;
        if (std::string(c.how) == "click") driver().click(screenWidth - 62, 20);
        else key(SDLK_RETURN);
        driver().frame([] { topBarMenuButtons(); });
        EXPECT_EQ(game.turn, turn + 1) << c.how;
        EXPECT_EQ(inGameScreenId, c.screenAfter) << c.how << " " << static_cast<int>(c.reports);
        if (c.reports == ETurnReports::Event) {
            EXPECT_EQ(reportPage.selectedCategory, REPORT_CAT_EVENTS);
        }
    }
    // While typing, Enter does not end the turn.
    turnReports = ETurnReports::Natural;
    inGameScreenId = INGAME_SCREEN_MAP;
    const int32_t turn = game.turn;
    guiTextInputActive = true;
    key(SDLK_RETURN);
    gameFrame();
    EXPECT_EQ(game.turn, turn);
}

TEST_F(TopBarTest, NoTurnsBetweenAudiencesDividesByOneAndRepeatsTheDay)
{
    rules.audienceFrequency = 0;
    game.nextAudienceTurn = game.turn + 2;
    gameFrame();  // the bar divides by 1: no fault, and the frame runs on
    for (int32_t i = 0; i < 5; i++) {
        // The corner alone, with the mouse on the i-th audience day: its tooltip's text.
        driver().mouseMove(screenWidth - 121 + 26 * i + 7, 43 + 7);
        const std::string text = cornerTooltip();
        EXPECT_NE(text.find("2 turns from now"), std::string::npos) << i << ": " << text;
    }
}

TEST_F(TopBarTest, TheFrameThatEndsTheTurnShowsTheNewTurn)
{
    // The button acts before the corner draws its bar and days: with the mouse on the
    // next-audience bar, the Enter frame's tooltip counts from the new turn.
    rules.audienceFrequency = 12;
    game.nextAudienceTurn = game.turn + 5;
    const int32_t turn = game.turn;
    driver().mouseMove(screenWidth - 121 + 50, 39 + 3);
    key(SDLK_RETURN);
    const std::string text = cornerTooltip();
    EXPECT_EQ(game.turn, turn + 1);
    EXPECT_EQ(text, "Next audience in 4 turns");
}

TEST_F(TopBarTest, TurnStartOpensTheReaderOnTheFirstEventReport)
{
    reportsClear();
    reportAdd(REPORT_KIND_EXPLORATION, "Misc", "Nothing");
    reportAdd(REPORT_KIND_EVENT, "Event", "Something happened");
    reportsTurnStart();
    EXPECT_EQ(inGameScreenId, INGAME_SCREEN_REPORTS_TURN);
    EXPECT_EQ(reportPage.selectedCategory, REPORT_CAT_EVENTS);
    // An empty page closes an open reports window.
    reportsClear();
    reportsTurnStart();
    EXPECT_EQ(inGameScreenId, INGAME_SCREEN_MAP);
}

TEST_F(TopBarTest, CouncilAndAudienceRedirectTheButton)
{
    struct Case {
        uint8_t council, audience, councilFirst, audienceFirst;
        ETopBarTurnButton face;
        int32_t screen, subTab;
    } cases[] = {
        {1, 1, 1, 1, ETopBarTurnButton::Council, INGAME_SCREEN_NOBLES, INGAME_SUBTAB_NOBLES_COUNCIL},
        {0, 1, 1, 1, ETopBarTurnButton::Audience, INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_AUDIENCE},
        {1, 1, 0, 1, ETopBarTurnButton::Audience, INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_AUDIENCE},
        {1, 1, 0, 0, ETopBarTurnButton::EndTurn, -1, 0},
    };
    for (const Case& c : cases) {
        ingameOpenScreen(INGAME_SCREEN_MAP, 0, 0);
        game.councilScreenPending = c.council;
        game.audienceNotViewed = c.audience;
        ingameCouncilFirst = c.councilFirst;
        ingameAudienceFirst = c.audienceFirst;
        EXPECT_EQ(topBarTurnButtonFace(), c.face);
        const int32_t turn = game.turn;
        clickEndTurn();
        if (c.screen < 0) {
            EXPECT_EQ(game.turn, turn + 1);
        } else {
            EXPECT_EQ(game.turn, turn);
            EXPECT_EQ(inGameScreenId, c.screen);
            EXPECT_EQ(inGameSubTab, c.subTab);
            EXPECT_EQ(inGameSubSubTab, 0);
        }
    }
}

TEST_F(TopBarTest, AutoEndTurnStopsAtAPendingAudienceAndOnAnyKey)
{
    ingameAutoEndTurn = 1;
    const int32_t turn = game.turn;
    game.audienceNotViewed = 0;
    gameFrame();
    EXPECT_GE(game.turn, turn + 1);
    game.audienceNotViewed = 1;
    const int32_t held = game.turn;
    gameFrames(3);
    EXPECT_EQ(game.turn, held);
    EXPECT_EQ(inGameScreenId, INGAME_SCREEN_EMPIRE);
    EXPECT_EQ(inGameSubTab, INGAME_SUBTAB_EMPIRE_AUDIENCE);
    key(SDLK_k);
    gameFrame();
    EXPECT_EQ(ingameAutoEndTurn, 0);
}

TEST_F(TopBarTest, CategoryKeysToggleTheirScreens)
{
    // The screen opens on sub-tab 0, which the Empire, noble houses, finances, research,
    // industry, aliens and Tasks screens turn into their own first tab in the same frame.
    struct Case {
        int32_t key, screen, tab;
    } cases[] = {{SDLK_F1, INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_AUDIENCE},
                 {SDLK_F2, INGAME_SCREEN_NOBLES, INGAME_SUBTAB_NOBLES_HOUSE},
                 {SDLK_F3, INGAME_SCREEN_FINANCES, FINANCES_TAB_TAXES},
                 {SDLK_F4, INGAME_SCREEN_RESEARCH, RESEARCH_TAB_TECHNOLOGIES},
                 {SDLK_F5, INGAME_SCREEN_ECONOMY, ECONOMY_TAB_ECONOMY},
                 {SDLK_F6, INGAME_SCREEN_MILITARY, 0},
                 {SDLK_F7, INGAME_SCREEN_ALIENS, ALIENS_SUBTAB},
                 {SDLK_F8, INGAME_SCREEN_TASKS, INGAME_SUBTAB_TASKS_VICTORY}};
    for (const Case& c : cases) {
        inGameSubTab = 3;
        key(c.key);
        gameFrame();
        EXPECT_EQ(inGameScreenId, c.screen);
        EXPECT_EQ(inGameSubTab, c.tab);
        key(c.key);
        gameFrame();
        EXPECT_EQ(inGameScreenId, INGAME_SCREEN_MAP);
    }
    // The F-keys work while typing too; F9 needs tester mode.
    guiTextInputActive = true;
    key(SDLK_F3);
    gameFrame();
    EXPECT_EQ(inGameScreenId, INGAME_SCREEN_FINANCES);
    key(SDLK_F9);
    gameFrame();
    EXPECT_EQ(inGameScreenId, INGAME_SCREEN_FINANCES);
    // The developer test page: tester mode with the clean-screen mode off only.
    struct Dev {
        uint8_t tester, clean;
        int32_t screen;
    } devCases[] = {{1, 0, INGAME_SCREEN_DEV_TEST}, {1, 1, INGAME_SCREEN_MAP}, {0, 0, INGAME_SCREEN_MAP}};
    guiTextInputActive = false;
    for (const Dev& d : devCases) {
        ingameOpenScreen(INGAME_SCREEN_MAP, 0, 0);
        testerMode = d.tester;
        ingameCleanScreen = d.clean;
        key(SDLK_F9);
        gameFrame();
        EXPECT_EQ(inGameScreenId, d.screen) << int(d.tester) << int(d.clean);
    }
    testerMode = 0;
    ingameCleanScreen = 0;
}

TEST_F(TopBarTest, OnTheirOwnScreenOnlyResearchAndAliensClearTheSelectionFirst)
{
    // A button on its own screen goes back to the map (tabs 0) and leaves the screen's
    // selection as it is; Research and Aliens with a selection clear it and stay.
    int32_t holders[COURT_SEATS + 1];
    courtSeatHolders(holders);
    int32_t race = 0;
    for (int32_t o = 2; o < ownerCount && race == 0; ++o)
        if (owners[o].exists) race = o;
    constexpr int32_t HOUSE = 3;
    struct Case {
        int32_t button;  ///< 1..8
        int32_t key;
        int32_t screen, subTab, subSubTab;  ///< the screen as shown, its selection's tab
        int32_t (*selection)();
        void (*setSelection)(int32_t);
        int32_t value;
        bool clearsFirst;
    };
    const Case cases[] = {
        {1, SDLK_F1, INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_COURT, 0, courtierWindowSelection,
         courtierWindowSetSelection, holders[10], false},
        {2, SDLK_F2, INGAME_SCREEN_NOBLES, INGAME_SUBTAB_NOBLES_HOUSE, HOUSE, nobleHousesSelection,
         nobleHousesSetSelection, houses[HOUSE].head, false},
        {3, SDLK_F3, INGAME_SCREEN_FINANCES, FINANCES_TAB_TAXES, 0, nullptr, nullptr, 0, false},
        {4, SDLK_F4, INGAME_SCREEN_RESEARCH, RESEARCH_TAB_TECHNOLOGIES, 0, [] { return researchSelection; },
         [](int32_t v) { researchSelection = v; }, 2, true},
        {5, SDLK_F5, INGAME_SCREEN_ECONOMY, ECONOMY_TAB_ECONOMY, 0, nullptr, nullptr, 0, false},
        {6, SDLK_F6, INGAME_SCREEN_MILITARY, MILITARY_TAB_FLEETS_ID, 0, militaryFleetSelection,
         militaryFleetSetSelection, 1, false},
        {7, SDLK_F7, INGAME_SCREEN_ALIENS, ALIENS_SUBTAB, 0, [] { return aliensSelectedRace; },
         [](int32_t v) { aliensSelectedRace = v; }, race, true},
        {8, SDLK_F8, INGAME_SCREEN_TASKS, INGAME_SUBTAB_TASKS_VICTORY, 0, nullptr, nullptr, 0, false},
    };
    for (const Case& c : cases) {
        for (const bool click : {false, true}) {
            for (const bool selected : {false, true}) {
                if (selected && c.selection == nullptr) continue;
                SCOPED_TRACE(testing::Message() << "button " << c.button << (click ? " clicked" : " key")
                                                << (selected ? " with a selection" : ""));
                if (c.setSelection != nullptr) {
                    ASSERT_GT(c.value, 0);
                    c.setSelection(0);
                }
                ingameOpenScreen(c.screen, c.subTab, c.subSubTab);
                if (selected) c.setSelection(c.value);
                gameFrames(2);
                ASSERT_EQ(inGameScreenId, c.screen);
                ASSERT_EQ(inGameSubTab, c.subTab);
                if (selected) {
                    ASSERT_EQ(c.selection(), c.value);
                }
                if (click) driver().click(35 + 58 * (c.button - 1) + 20, 24 + 16);
                else key(c.key);
                gameFrame();
                const bool stays = selected && c.clearsFirst;
                EXPECT_EQ(inGameScreenId, stays ? c.screen : INGAME_SCREEN_MAP);
                EXPECT_EQ(inGameSubTab, stays ? c.subTab : 0);
                EXPECT_EQ(inGameSubSubTab, stays ? c.subSubTab : 0);
                if (selected) {
                    EXPECT_EQ(c.selection(), c.clearsFirst ? 0 : c.value);
                }
            }
        }
        if (c.setSelection != nullptr) c.setSelection(0);
    }
}

TEST_F(TopBarTest, CategoryButtonClickAndBadIdsAreLogged)
{
    driver().click(35 + 58 * 2 + 20, 24 + 16);  // Finances
    gameFrame();
    EXPECT_EQ(inGameScreenId, INGAME_SCREEN_FINANCES);
    driver().frame([] {
        drawButtonsLButton(0, "", nullptr, 0, 0, 56, 32);
        drawButtonsLButton(10, "", nullptr, 0, 0, 56, 32);
    });
    int32_t errors = 0;
    for (const CLogMessage& m : engineLog.stored)
        if (m.text.find("[drawButtonsLButton] Fatal Id range - ABORTED") != std::string::npos) errors++;
    EXPECT_EQ(errors, 2);
}

TEST_F(TopBarTest, OnlyTheEmpiresMegalopolisesGetButtons)
{
    int32_t empire = 0, other = 0;
    for (int32_t p = 1; p < PLANET_NUM; p++) {
        planets[p].megalopolis = 0;
        if (planets[p].systemKind != SYSTEMKIND_NORMAL) continue;
        if (planets[p].owner == OWNER_EMPIRE && empire == 0) empire = p;
        if (planets[p].owner > OWNER_EMPIRE && other == 0) other = p;
    }
    ASSERT_GT(empire, 0);
    ASSERT_GT(other, 0);
    planets[empire].megalopolis = 1;
    planets[other].megalopolis = 1;
    gameFrame();
    // One button only: the slot left of it opens nothing, the first opens the Empire's.
    const int32_t x = screenWidth - 128 - 33 - 6 * 32 - 33 + 10;
    driver().click(x - 26, 24 + 15);
    gameFrame();
    EXPECT_EQ(inGameScreenId, INGAME_SCREEN_MAP);
    driver().click(x, 24 + 15);
    gameFrame();
    EXPECT_EQ(inGameScreenId, INGAME_SCREEN_PLANET);
    EXPECT_EQ(inGameSelectedPlanet, empire);
}

TEST_F(TopBarTest, HouseButtonOpensTheHouseAndHelpToggles)
{
    // House 7 is the rightmost crest button.
    driver().click(screenWidth - 128 - 33 + 15, 24 + 15);
    gameFrame();
    EXPECT_EQ(inGameScreenId, INGAME_SCREEN_NOBLES);
    EXPECT_EQ(inGameSubTab, INGAME_SUBTAB_NOBLES_HOUSE);
    EXPECT_EQ(inGameSubSubTab, 7);
    key(SDLK_h);
    gameFrame();
    EXPECT_EQ(inGameWindowId, IWINDOW_ID_HELP_INDEX);
    driver().click(15, 40);
    gameFrame();
    EXPECT_EQ(inGameWindowId, 0);
}

TEST_F(TopBarTest, HappinessTooltipStatesWhatThePlanetRulesTakeFromIt)
{
    // Every planet's loyalty gets (happiness - 50) x 0.5, at most +20; every Empire planet's
    // cities output (happiness - 50) x 0.25, without a cap; both truncated toward zero.
    struct Case {
        int32_t happiness, loyalty, output;
    } cases[] = {{90, 20, 10}, {130, 20, 20}, {53, 1, 0}, {51, 0, 0}, {47, -1, 0}, {10, -20, -10}, {-100, -75, -37}};
    const int32_t capital = game.capitalPlanet;
    ASSERT_EQ(planets[capital].owner, OWNER_EMPIRE);
    const auto statusBar = [] {
        tSetFontSize(16);
        topBarEmpireStatus(screenWidth / 2 - 68, 3);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.happiness);
        game.happiness = c.happiness;
        std::string text;
        for (int32_t x = screenWidth / 2 - 520; x < screenWidth / 2 - 68 && text.rfind("Happiness\n", 0) != 0; x += 5)
            text = hoverTip(statusBar, x, 11);
        ASSERT_EQ(text.rfind("Happiness\n", 0), 0u) << "the happiness item's tooltip";
        // What the planets are given: the loyalty rule's happiness term and the cities-output
        // bonus's (term 9).
        endTurnPlanetStats();
        const int32_t loyalty = planetLoyaltyTerms(capital).happiness;
        const int32_t output = planets[capital].citiesOutputTerms[CITYTERM_HAPPINESS];
        EXPECT_EQ(loyalty, c.loyalty);
        EXPECT_EQ(output, c.output);
        char effects[96];
        std::snprintf(effects, sizeof effects, "\n Planets loyalty %+d%%\n Cities output %+d%%\n", loyalty, output);
        EXPECT_NE(text.find(effects), std::string::npos) << effects << "in:\n" << text;
    }
}
