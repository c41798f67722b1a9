// dev_panel_test.cpp: the developer tools in real in-game frames: the keys do nothing
// without developer mode (a table of keys), every section and cheat tab of the window
// draws without an error, the "Silent audience & council" button, the fast-forward that
// stops when the game ends, the saved view with the screens' selections through a load
// and a new game, the log viewer's empty page, the graphics inspector below id 1, the
// overlay and the area editor's corner.
#include "court/model/scenario.h"
#include "court/ui/audience_screen.h"
#include "court/ui/court_screens.h"
#include "game/flow/save.h"
#include "game/ui/screens_table.h"
#include "military/ui/fleets_tab.h"
#include "military/ui/military_screens.h"
#include "military/ui/ships_tab.h"
#include "military/ui/squadrons_tab.h"
#include "military/ui/military_screens.h"
#include "game/flow/endturn.h"
#include "military/model/ai_plans.h"
#include "military/model/military_services.h"
#include "game/ui/starmap.h"
#include "game/model/app_values.h"
#include "gui/iarea.h"
#include "gui/model/iarea_store.h"
#include "menus/model/dev_data.h"
#include "menus/ui/dev_panel.h"
#include "menus/ui/menus_screens.h"
#include "tests/screens/dev_panel_test_support.h"
#include "tests/screens/ingame_test_support.h"

#include <cstring>

namespace {

/** The errors logged so far (error and fatal levels); the offscreen window has no mouse
 *  cursors, so the cursor's complaints are not counted. */
int32_t errorCount()
{
    int32_t n = 0;
    for (const CLogMessage& m : engineLog.stored)
        if (m.level >= LOG_ERROR && m.text.find("[cursor]") == std::string::npos) {
            n++;
            printf("error: %s", m.text.c_str());
        }
    return n;
}
}  // namespace

class DevPanelTest : public CIngameTest {
protected:
    void SetUp() override
    {
        CIngameTest::SetUp();
        devPanelTestBegin();
    }
    void TearDown() override
    {
        SDL_SetModState(KMOD_NONE);
        endTurnAiRunner = aiRunTurn;
        devPanelTestEnd();
        CIngameTest::TearDown();
    }
    /** Opens the window on a section for two frames. */
    void openPanel(int32_t section, int32_t page = 0)
    {
        inGameScreenId = INGAME_SCREEN_DEV_PANEL;
        inGameSubTab = section;
        inGameSubSubTab = page;
        gameFrame();
        gameFrame();
    }
};

/** Every developer key, with and without developer mode: what it changes. */
TEST_F(DevPanelTest, KeysActOnlyInDeveloperMode)
{
    struct Case {
        const char* name;
        int32_t key;
        uint16_t mods;
        std::function<bool()> acted;
    };
    const Case cases[] = {
        {"F10 reload", SDLK_F10, KMOD_NONE, [] { return logged("devReloadGFX() - Reload all GFX."); }},
        {"F11 live reload", SDLK_F11, KMOD_NONE, [] { return devPanel.liveReload != 0; }},
        {"Ctrl+D panel", SDLK_d, KMOD_LCTRL, [] { return inGameScreenId == INGAME_SCREEN_DEV_PANEL; }},
        {"Ctrl+S view", SDLK_s, KMOD_LCTRL, [] { return devSaveNeeded != 0; }},
        {"Ctrl+C clean", SDLK_c, KMOD_LCTRL, [] { return ingameCleanScreen != 0; }},
        {"Pause quits", SDLK_PAUSE, KMOD_NONE, [] { return engineInput.quitRequest != 0; }},
    };
    for (const uint8_t mode : {0, 1}) {
        for (const Case& c : cases) {
            logResetRun();
            devDataResetAll();
            devPanelResetAll();
            ingameCleanScreen = 0;
            inGameScreenId = INGAME_SCREEN_MAP;
            engineInput.quitRequest = 0;
            devMode = mode;
            testerMode = mode;
            gameFrame();
            keyFrame(c.key, c.mods);
            EXPECT_EQ(c.acted(), mode == 1) << c.name << " developer mode " << int(mode);
            engineInput.quitRequest = 0;
        }
    }
    // Without developer mode the window only says so, and the overlay draws nothing.
    devMode = 0;
    devData.showOverlay = 1;
    openPanel(DEVPANEL_CONTROL);
    EXPECT_TRUE(placed(DEVPANEL_ID_CLOSE));
    EXPECT_FALSE(placed(DEVPANEL_ID_SECTION + 1));
    EXPECT_EQ(labelled("NewGame"), nullptr);
    devTesterTab();  // neither developer nor tester access: nothing to click
    EXPECT_EQ(inGameScreenId, INGAME_SCREEN_DEV_PANEL);
}

/** Every section, tools page and cheat tab draws, and nothing is logged as an error. */
TEST_F(DevPanelTest, EverySectionAndTabDrawsWithoutErrors)
{
    ASSERT_TRUE(glFixtureOpenWindow(1280, 768));  // the game's own size: the windows fit
    layoutChecked = true;
    devMode = 1;
    testerMode = 1;
    testerAccess = 1;
    const int32_t before = errorCount();
    for (const CDevPanelPage& p : DEV_PANEL_PAGES) {
        openPanel(p.section, p.page);
        EXPECT_EQ(inGameSubTab, p.section);
        EXPECT_NE(labelled(p.label), nullptr) << p.label;
        EXPECT_EQ(devData.lastTab, p.section);
    }
    EXPECT_EQ(errorCount(), before);
    // The interface test page.
    inGameScreenId = INGAME_SCREEN_DEV_TEST;
    gameFrame();
    gameFrame();
    EXPECT_EQ(errorCount(), before);
    ASSERT_TRUE(glFixtureOpenWindow());
}

/** The AI plan viewer lists the live plans only, each with a Find button that centres the
 *  map on its target; viewing leaves the plans as they are. */
TEST_F(DevPanelTest, AiPlanViewerListsLivePlansAndFindsTheirTargets)
{
    devMode = 1;
    aiPlans.clear();
    CAIplan plan{};
    plan.active = 1;
    plan.owner = OWNER_MAJOR_FIRST;
    plan.type = 1;
    plan.attackTurn = game.turn;
    plan.target = 5;
    plan.power = 2.0f;
    aiPlans.push_back(plan);
    plan.active = 0;  // a free slot is not listed
    plan.target = 6;
    aiPlans.push_back(plan);
    const std::vector<CAIplan> before = aiPlans;
    openPanel(DEVCHEATS_AIPLANS);
    int32_t finds = 0;
    for (const CGUIElement& e : placedElements) finds += e.label.text == "Find";
    EXPECT_EQ(finds, 1);
    clickLabel("Find");
    EXPECT_EQ(mapView.lastCentred, 5);
    ASSERT_EQ(aiPlans.size(), before.size());
    EXPECT_EQ(std::memcmp(aiPlans.data(), before.data(), sizeof(CAIplan) * before.size()), 0);
    aiPlans.clear();
}

/** The window opens on the block's last section; the keys choose sections and tabs. */
TEST_F(DevPanelTest, SectionKeysAndRememberedSection)
{
    devMode = 1;
    testerMode = 1;
    devData.lastTab = DEVPANEL_LOGS;
    openPanel(0);
    EXPECT_EQ(inGameSubTab, DEVPANEL_LOGS);
    keyFrame(SDLK_v, KMOD_NONE);
    EXPECT_EQ(inGameSubTab, DEVPANEL_RELOAD);
    keyFrame(SDLK_TAB, KMOD_NONE);
    EXPECT_EQ(inGameSubTab, DEVCHEATS_ENABLE);
    keyFrame(SDLK_TAB, KMOD_LSHIFT);
    EXPECT_EQ(inGameSubTab, DEVPANEL_CHEAT_TABS);
    keyFrame(SDLK_3, KMOD_NONE);
    EXPECT_EQ(inGameSubTab, DEVCHEATS_MORE);
    gameFrame();
    EXPECT_EQ(devData.lastTab, DEVCHEATS_MORE);
    // A bad stored section opens Control.
    devData.lastTab = 42;
    openPanel(0);
    EXPECT_EQ(inGameSubTab, DEVPANEL_CONTROL);
}

/** "Silent audience & council" clears and sets both End Turn options. */
TEST_F(DevPanelTest, SilentAudienceAndCouncilButton)
{
    devMode = 1;
    testerMode = 1;
    ASSERT_EQ(ingameAudienceFirst, 1);
    openPanel(DEVCHEATS_ENABLE);
    clickLabel("Silent audience & council (-OFF)");
    EXPECT_EQ(ingameAudienceFirst, 0);
    EXPECT_EQ(ingameCouncilFirst, 0);
    gameFrame();
    clickLabel("Silent audience & council (+ON)");
    EXPECT_EQ(ingameAudienceFirst, 1);
    EXPECT_EQ(ingameCouncilFirst, 1);
}

/** The scenario events' page on the Audiences tab: fifteen ids a page, only defined ones
 *  listed, the step buttons move the page within 1..255, and "Trigger Event" brings the
 *  event to the next audience day. */
TEST_F(DevPanelTest, ScenarioEventsPageStepsAndTriggersForTheNextAudience)
{
    devMode = 1;
    testerMode = 1;
    const auto triggers = [this] {
        int32_t n = 0;
        for (const CGUIElement& e : placedElements) n += e.label.text == "Trigger Event" ? 1 : 0;
        return n;
    };
    openPanel(DEVCHEATS_AUDIENCES);
    EXPECT_EQ(triggers(), 15);  // events 1..15 are all defined
    const int16_t before = scenarioState.scheduledAudience[2];
    // The second line is event 2.
    int32_t seen = 0;
    const CGUIElement* second = nullptr;
    for (const CGUIElement& e : placedElements)
        if (e.label.text == "Trigger Event" && ++seen == 2) second = &e;
    ASSERT_NE(second, nullptr);
    driver().click(second->x + second->w / 2, second->y + second->h / 2);
    gameFrame();
    EXPECT_NE(before, game.audienceNumber + 1);
    EXPECT_EQ(scenarioState.scheduledAudience[2], game.audienceNumber + 1);
    EXPECT_EQ(scenarioState.triggeredTurn[2], 0);  // scheduled, not triggered now
    // Steps: 11..25 holds 14 events (18 is undefined), 111..125 none, back down to 1.
    const struct {
        const char* button;
        int32_t listed;
    } steps[] = {{" >> ", 14}, {" >>> ", 0}, {" <<< ", 14}, {" <<< ", 15}, {" < ", 15}, {" > ", 15}};
    for (const auto& st : steps) {
        clickLabel(st.button);
        gameFrame();
        EXPECT_EQ(triggers(), st.listed) << st.button;
    }
    for (int32_t i = 0; i < 4; ++i) {
        clickLabel(" >>> ");
        gameFrame();
    }
    EXPECT_EQ(triggers(), 0);  // 241..255: nothing defined, and no page beyond
}

/** "EndTurn(=500)" stops in the turn in which the game left the running state; the
 *  counted fast-forward runs its turns. */
TEST_F(DevPanelTest, FastForwardStopsWhenTheGameEnds)
{
    devMode = 1;
    testerMode = 1;
    const int32_t start = game.turn;
    EXPECT_EQ(devPanelEndTurns(2), 2);
    EXPECT_EQ(game.turn, start + 2);
    // The alien turn stands in for a defeat: the application leaves the running game.
    endTurnAiRunner = [](int32_t) { appState = APPSTATE_GAMEOVER; };
    openPanel(DEVPANEL_CONTROL);
    clickLabel("EndTurn(=500)");
    EXPECT_EQ(game.turn, start + 3);
    EXPECT_EQ(appState, APPSTATE_GAMEOVER);
    EXPECT_EQ(devPanelEndTurnsUntil(500), 0);
}

/** Ctrl+S on the planet screen, then a new game: the planet screen with that planet. */
TEST_F(DevPanelTest, SavedViewReturnsAfterNewGame)
{
    devMode = 1;
    testerMode = 1;
    gameFrame();  // the frame installs its hooks (the view is read through them)
    inGameScreenId = INGAME_SCREEN_PLANET;
    inGameSelectedPlanet = 5;
    keyFrame(SDLK_s, KMOD_LCTRL);
    EXPECT_EQ(devData.savedView[DEV_VIEW_SCREEN], INGAME_SCREEN_PLANET);
    EXPECT_EQ(devData.savedView[DEV_VIEW_PLANET], 5);
    inGameScreenId = INGAME_SCREEN_MAP;
    inGameSelectedPlanet = 0;
    newGame();
    EXPECT_EQ(inGameScreenId, INGAME_SCREEN_PLANET);
    EXPECT_EQ(inGameSelectedPlanet, 5);
}

/** Ctrl+S with a selection of the military and audience screens open, then a load of the
 *  game saved with it, and a new game after a program start: the same screen again with the
 *  selection shown. A new game holds no audience: its audience tab shows the card list. */
TEST_F(DevPanelTest, SavedViewKeepsTheScreensSelectionsThroughALoadAndANewGame)
{
    ASSERT_TRUE(glFixtureOpenWindow(1600, 900));
    devMode = 1;
    testerMode = 1;
    audienceTestQueueDay();
    engineLog.stored.clear();
    std::vector<uint8_t> start;
    ASSERT_EQ(gameSaveToMemory(start), GAMESAVE_OK);
    struct Case {
        const char* name;
        int32_t screen, subTab, subSubTab;
        int32_t value;  ///< DEV_VIEW_
        bool CGoBackState::*view;
        int32_t id;
        int32_t shown;   ///< an element drawn only while the view is open
        bool inNewGame;  ///< the new game has the record too
    };
    const Case cases[] = {
        {"fleet", INGAME_SCREEN_MILITARY, MILITARY_TAB_FLEETS_ID, 0, DEV_VIEW_FLEET, &CGoBackState::fleetSelected, 3,
         FLEETS_ID_RENAME, true},
        {"design", INGAME_SCREEN_MILITARY, MILITARY_TAB_SQUADRONS_ID, 0, DEV_VIEW_DESIGN, &CGoBackState::designSelected,
         1, SQUADRONSID_SLOT, true},
        {"ship", INGAME_SCREEN_MILITARY, MILITARY_TAB_SHIPS_ID, 0, DEV_VIEW_SHIP, &CGoBackState::shipSelected, 3,
         SHIPSID_RESET, true},
        {"audience", INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_AUDIENCE, AUDIENCE_TAB_LIST, DEV_VIEW_AUDIENCE,
         &CGoBackState::audienceDecisionOpen, 4, AUDIENCEID_DECISION_PREV, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(gameLoadFromMemory(start.data(), start.size(), "start"), GAMELOAD_OK);
        const CIngameEscapeView* view = ingameEscapeViewFind(c.view);
        ASSERT_NE(view, nullptr);
        ingameOpenScreen(c.screen, c.subTab, c.subSubTab);
        view->setSelection(c.id);
        gameFrame();
        gameFrame();
        ASSERT_TRUE(placed(c.shown));
        keyFrame(SDLK_s, KMOD_LCTRL);
        ASSERT_EQ(devData.savedView[c.value], c.id);
        std::vector<uint8_t> saved;
        ASSERT_EQ(gameSaveToMemory(saved), GAMESAVE_OK);
        const auto expectView = [&](bool open) {
            EXPECT_EQ(inGameScreenId, c.screen);
            EXPECT_EQ(inGameSubTab, c.subTab);
            EXPECT_EQ(inGameSubSubTab, c.subSubTab);
            EXPECT_EQ(view->selection(), open ? c.id : 0);
            gameFrame();
            gameFrame();
            EXPECT_EQ(placed(c.shown), open);
            EXPECT_EQ(view->selection(), open ? c.id : 0);
        };
        // A load.
        ingameOpenScreen(INGAME_SCREEN_MAP, 0, 0);
        view->setSelection(0);
        ASSERT_EQ(gameLoadFromMemory(saved.data(), saved.size(), "saved view"), GAMELOAD_OK);
        expectView(true);
        // A new game after a program start: nothing of a game exists when the view returns.
        gameStateResetAll();
        gameRulesStartup();
        newGame();
        expectView(c.inNewGame);
    }
    EXPECT_FALSE(logged("devRestoredViewCheck()"));
    EXPECT_TRUE(problems().empty()) << problems().front();
    ASSERT_TRUE(glFixtureOpenWindow());
}

/** An empty log is page 1 of 1; the inspector below id 1 reports no image. */
TEST_F(DevPanelTest, EmptyLogPageAndInspectorBelowFirstImage)
{
    devMode = 1;
    testerMode = 1;
    openPanel(DEVPANEL_LOGS);
    logResetRun();
    gameFrame();
    EXPECT_EQ(devPanel.logPage, 1);
    EXPECT_EQ(devPanel.logPageCount, 1);

    devPanel.inspectId = 0;
    openPanel(DEVPANEL_TOOLS, DEVTOOLS_GRAPHICS);
    clickLabel(" < ");
    EXPECT_EQ(devPanel.inspectId, -1);
    EXPECT_NE(devPanel.inspectText.find("imageId out or range!"), std::string::npos);
    // A step from a real image lands on the next one.
    devPanel.inspectId = 1;
    gameFrame();
    clickLabel(" > ");
    EXPECT_GE(devPanel.inspectId, 2);
}

/** The overlay's strip and log key, the area editor's corner written back. */
TEST_F(DevPanelTest, OverlayAndAreaEditor)
{
    devMode = 1;
    testerMode = 1;
    devData.showOverlay = 1;
    gameFrame(true);
    const CPixel strip = pixel(screenWidth - 3, 3);
    EXPECT_GT(strip.r, 90);
    EXPECT_EQ(strip.r, strip.g);
    keyFrame(SDLK_l, KMOD_NONE);
    EXPECT_EQ(devPanel.logOverlay, 1);
    keyFrame(SDLK_a, KMOD_NONE);
    EXPECT_EQ(devData.showAreaEditor, 1);
    devData.showOverlay = 0;  // the editor's top-left corner is free
    devSaveNeeded = 0;
    gameFrame();
    tSetFontSize(12);
    const int32_t relocateX = 2 + tGetStringLen("Area Editor ") + 12;
    driver().click(relocateX, 2 + 7);
    gameFrame();
    EXPECT_EQ(devData.areaEditorCorner, 1);
    EXPECT_EQ(devSaveNeeded, 1);
    // While it is shown the editor takes the keys it acts on from the screens.
    engineInput.keyPressed = SDLK_LEFT;
    EXPECT_TRUE(areaEditorTakeKey());
    EXPECT_EQ(engineInput.keyPressed, 0);
    engineInput.keyPressed = SDLK_ESCAPE;
    EXPECT_FALSE(areaEditorTakeKey());
    EXPECT_EQ(engineInput.keyPressed, SDLK_ESCAPE);
    engineInput.keyPressed = 0;
}

/** F10 drops the images; the next frames load them again and draw. */
TEST_F(DevPanelTest, GraphicsReloadKeepsDrawing)
{
    devMode = 1;
    testerMode = 1;
    gameFrame(true);
    const CPixel before = pixel(screenWidth / 2, 30);
    keyFrame(SDLK_F10, KMOD_NONE);
    EXPECT_EQ(devPanel.gfxReloaded, 1);
    gameFrame(true);
    EXPECT_EQ(devPanel.gfxReloaded, 0);
    const CPixel after = pixel(screenWidth / 2, 30);
    EXPECT_EQ(before.r, after.r);
    EXPECT_EQ(before.g, after.g);
    EXPECT_EQ(before.b, after.b);
}
