// ingame_test.cpp: the in-game frame in real offscreen frames: mouse-capture areas, the
// missing-game repair, Escape and R, the screen ids without map, the map-mode strip, the
// panels hidden by a wide window, and that drawing never changes the game.
#include "tests/screens/ingame_test_support.h"

#include "empire/ui/empire_screens.h"
#include "empire/ui/planet_screen_parts.h"
#include "engine/gfx/cursor.h"
#include "gui/icon.h"
#include "game/flow/endturn.h"
#include "military/ui/military_screens.h"

#include <cstring>
#include <set>
#include <vector>

namespace {
/** Places the mouse for the area store (no frame needed). */
void mouseAt(int32_t x, int32_t y)
{
    engineInput.mouseX = x;
    engineInput.mouseY = y;
}
}  // namespace

// [SECTION] Mouse-capture areas (store only)

TEST(IngameAreasTest, AnAreaDecidesTheFlagsOfTheNextFrameOnly)
{
    ingameResetAll();
    mouseAt(50, 50);
    interfaceAreasUpdate();  // frame n starts
    interfaceAreaAdd(0, 0, 100, 100, IAREA_KIND_PANEL);
    EXPECT_EQ(mouseOverFreeMap, 1);  // registered in n: not yet in force
    interfaceAreasUpdate();          // frame n + 1
    EXPECT_EQ(mouseOverFreeMap, 0);
    EXPECT_EQ(mouseOverWindow, 0);
    interfaceAreasUpdate();  // frame n + 2: nobody registered it again
    EXPECT_EQ(mouseOverFreeMap, 1);
    ingameResetAll();
}

TEST(IngameAreasTest, WindowAreasRaiseTheWindowFlagAndEntriesAreReused)
{
    ingameResetAll();
    mouseAt(10, 10);
    for (int32_t frame = 0; frame < 5; frame++) {
        interfaceAreasUpdate();
        interfaceAreaAdd(0, 0, 10, 10, IAREA_KIND_PANEL);  // corners included
        interfaceAreaAdd(5, 5, 20, 20, IAREA_KIND_WINDOW);
    }
    interfaceAreasUpdate();
    EXPECT_EQ(mouseOverFreeMap, 0);
    EXPECT_EQ(mouseOverWindow, 1);
    // Two areas a frame live two frames: the store never needs more than four entries.
    EXPECT_LE(ingameAreas.areas.size(), 4u);
    ingameResetAll();
}

TEST(IngameAreasTest, MouseInRectIncludesBothEnds)
{
    struct Case {
        int32_t mx, my;
        int32_t expected;
    } cases[] = {{10, 20, 1}, {15, 25, 1}, {9, 20, 0}, {16, 20, 0}, {10, 26, 0}};
    for (const Case& c : cases) {
        mouseAt(c.mx, c.my);
        EXPECT_EQ(interfaceMouseInRect(10, 20, 5, 5), c.expected) << c.mx << "," << c.my;
    }
    mouseAt(0, 0);
}

// [SECTION] Frames

class IngameFrameTest : public CIngameTest {
protected:
    /** The map turned so that the capital lies under the mouse at (x, y), two frames drawn. */
    void capitalUnderMouse(int32_t x, int32_t y)
    {
        const int32_t capital = game.capitalPlanet;
        mapView.zoom = 1.0f;
        mapView.centreX = static_cast<float>(planets[capital].x * 4 - (x - screenWidth / 2));
        mapView.centreY = static_cast<float>(planets[capital].y * 4 - (y - screenHeight / 2));
        driver().mouseMove(x, y);
        gameFrames(2);
    }
};

TEST_F(IngameFrameTest, MissingGameIsReplacedByANewGame)
{
    gameStateResetAll();
    gameRulesStartup();
    ASSERT_EQ(owners[OWNER_EMPIRE].race, 0);
    gameFrame();
    EXPECT_TRUE(logged("Detected no game data while in runGame"));
    EXPECT_NE(owners[OWNER_EMPIRE].race, 0);
    EXPECT_GT(PLANET_NUM, 1);
    // An Empire whose race is 0 ("its own id") in a galaxy is a game: no new game.
    logResetRun();
    owners[OWNER_EMPIRE].race = 0;
    const int32_t seed = game.seed;
    gameFrame();
    EXPECT_FALSE(logged("Detected no game data while in runGame"));
    EXPECT_EQ(game.seed, seed);
}

TEST_F(IngameFrameTest, EndOfTurnClearsTheHighlightedPlanetAndClosesTheViews)
{
    mapCenterOnPlanet(game.capitalPlanet);
    ASSERT_EQ(mapView.lastCentred, game.capitalPlanet);
    inGameSelectedPlanet = game.capitalPlanet;  // the planet screen's planet stays
    militaryFleetSetSelection(1);
    militaryOfficerSetSelection(houses[1].head);  // any person: the window's value
    endTurn();
    EXPECT_EQ(mapView.lastCentred, 0);
    EXPECT_EQ(inGameSelectedPlanet, game.capitalPlanet);
    EXPECT_EQ(militaryOfficerSelection(), 0);  // the fleet's officer window closes
    EXPECT_EQ(militaryFleetSelection(), 1);    // the inspected fleet stays
    militaryFleetSetSelection(0);
}

TEST_F(IngameFrameTest, FunctionKeysOpenNothingUnderTheQuickMenuOrABox)
{
    struct Case {
        int32_t quickMenu, box;
    };
    for (const Case c : {Case{QUICKMENU_OPEN, MODALBOX_NONE}, Case{QUICKMENU_CLOSED, MODALBOX_NOTIFY}}) {
        for (const int32_t k : {SDLK_F1, SDLK_F2, SDLK_F3}) {
            inGameScreenId = INGAME_SCREEN_MAP;
            quickMenuPage = c.quickMenu;
            modalBoxState.kind = c.box;
            gameFrame();
            key(k);
            gameFrame();
            EXPECT_EQ(INGAME_SCREEN_MAP, inGameScreenId) << k;
        }
    }
    quickMenuPage = 0;
    modalBoxState.kind = MODALBOX_NONE;
    // Without them the keys open their windows.
    key(SDLK_F2);
    gameFrame();
    EXPECT_EQ(INGAME_SCREEN_NOBLES, inGameScreenId);
}

TEST_F(IngameFrameTest, EscapeFollowsModalBoxWindowQuickMenuAndGoBack)
{
    gameFrame();
    // A modal box only: the window and the quick menu stay.
    modalBoxState.kind = MODALBOX_NOTIFY;
    inGameWindowId = IWINDOW_ID_HELP_INDEX;
    key(SDLK_ESCAPE);
    gameFrame();
    EXPECT_EQ(modalBoxState.kind, MODALBOX_NONE);
    EXPECT_EQ(inGameWindowId, IWINDOW_ID_HELP_INDEX);
    // On the map: the window closes first.
    key(SDLK_ESCAPE);
    gameFrame();
    EXPECT_EQ(inGameWindowId, 0);
    // Then the quick menu: open, closed; a sub-page goes back to the main page.
    key(SDLK_ESCAPE);
    gameFrame();
    EXPECT_EQ(quickMenuPage, QUICKMENU_OPEN);
    key(SDLK_ESCAPE);
    gameFrame();
    EXPECT_EQ(quickMenuPage, QUICKMENU_CLOSED);
    quickMenuPage = QUICKMENU_OPTIONS;
    key(SDLK_ESCAPE);
    gameFrame();
    EXPECT_EQ(quickMenuPage, QUICKMENU_OPEN);
    quickMenuPage = QUICKMENU_CLOSED;
    // On another screen: one step back (planet screen tab 3 -> tab 1, the overview -> map).
    ingameOpenScreen(INGAME_SCREEN_PLANET, 3, 0);
    key(SDLK_ESCAPE);
    gameFrame();
    EXPECT_EQ(inGameScreenId, INGAME_SCREEN_PLANET);
    EXPECT_EQ(inGameSubTab, PLANETTAB_OVERVIEW_ALIAS);
    key(SDLK_ESCAPE);
    gameFrame();
    EXPECT_EQ(inGameScreenId, INGAME_SCREEN_MAP);
}

TEST_F(IngameFrameTest, RTogglesTheReportsUnlessTyping)
{
    gameFrame();
    key(SDLK_r);
    gameFrame();
    EXPECT_EQ(inGameScreenId, INGAME_SCREEN_REPORTS);
    key(SDLK_r);
    gameFrame();
    EXPECT_EQ(inGameScreenId, INGAME_SCREEN_MAP);
    guiTextInputActive = true;  // a text field has the keyboard
    key(SDLK_r);
    gameFrame();
    EXPECT_EQ(inGameScreenId, INGAME_SCREEN_MAP);
}

TEST_F(IngameFrameTest, ScreensFrom98HideMapAndInterface99LeavesForTitle)
{
    inGameScreenId = INGAME_SCREEN_NO_MAP;
    gameFrame(true);
    EXPECT_FALSE(placed(TOPBAR_ID_ENDTURN));
    // Nothing drawn at the top bar or the minimap.
    EXPECT_EQ(pixel(screenWidth - 60, 20), (CPixel{0, 0, 0}));
    EXPECT_EQ(pixel(screenWidth - 100, screenHeight - 100), (CPixel{0, 0, 0}));
    inGameScreenId = INGAME_SCREEN_TO_TITLE;
    gameFrame();
    EXPECT_EQ(appState, APPSTATE_TITLE);
    EXPECT_EQ(appScreenEntered, 1);
    // Coming back into the game starts on the plain map.
    EXPECT_EQ(inGameScreenId, INGAME_SCREEN_MAP);
}

TEST_F(IngameFrameTest, HomeCentresOnTheCapitalOnlyOverTheFreeMapAndNotWhileTyping)
{
    struct Case {
        int32_t x, y;
        bool typing;
        bool centres;
    } cases[] = {
        {400, 400, false, true},                                // open map
        {400, 400, true, false},                                // a text field has the keyboard
        {screenWidth - 100, screenHeight - 100, false, false},  // over the minimap panel
        {100, 40, false, false},                                // over the category buttons
    };
    for (const Case& c : cases) {
        driver().mouseMove(c.x, c.y);
        gameFrames(2);
        mapView.lastCentred = 0;
        guiTextInputActive = c.typing;
        key(SDLK_HOME);
        gameFrame();
        EXPECT_EQ(mapView.lastCentred, c.centres ? game.capitalPlanet : 0) << c.x << "," << c.y << " " << c.typing;
        guiTextInputActive = false;
    }
}

TEST_F(IngameFrameTest, ZoomButtonsZoomKeysAndThePlanetList)
{
    const int32_t W = screenWidth;
    const int32_t H = screenHeight;
    driver().mouseMove(400, 400);
    gameFrames(2);
    // The panel's buttons and the keys step the zoom; typing blocks the keys.
    struct Step {
        int32_t x, y;  // a button to click, or x < 0 for the key
        int32_t key;
        bool typing;
        int32_t direction;  // expected: +1 in, -1 out, 0 unchanged
    } steps[] = {
        {W - 227 + 9, H - 49 + 9, 0, false, +1},  // "+"
        {W - 227 + 9, H - 72 + 9, 0, false, -1},  // "-"
        {-1, 0, SDLK_EQUALS, false, +1},         {-1, 0, SDLK_MINUS, false, -1}, {-1, 0, SDLK_PAGEUP, false, +1},
        {-1, 0, SDLK_PAGEDOWN, false, -1},       {-1, 0, SDLK_EQUALS, true, 0},
    };
    for (const Step& s : steps) {
        const float before = mapView.zoom;
        if (s.x >= 0) {
            driver().click(s.x, s.y);
        } else {
            driver().mouseMove(400, 400);
            gameFrame();
            guiTextInputActive = s.typing;
            key(s.key);
        }
        gameFrame();
        guiTextInputActive = false;
        if (s.direction > 0) {
            EXPECT_GT(mapView.zoom, before) << s.key << " at " << s.x;
        } else if (s.direction < 0) {
            EXPECT_LT(mapView.zoom, before) << s.key << " at " << s.x;
        } else {
            EXPECT_FLOAT_EQ(mapView.zoom, before) << s.key;
        }
    }
    // P: the list of planets and back, by key and by button; not while typing. On a narrow
    // screen the list's window hides the minimap's buttons and key: Escape closes it there.
    key(SDLK_p);
    gameFrame();
    EXPECT_EQ(inGameScreenId, INGAME_SCREEN_PLANET_LIST);
    key(SDLK_ESCAPE);
    gameFrame();
    EXPECT_EQ(inGameScreenId, INGAME_SCREEN_MAP);
    gameFrame();  // the minimap panel's capture area is back from the next frame
    driver().click(W - 227 + 9, H - 26 + 9);
    gameFrame();
    EXPECT_EQ(inGameScreenId, INGAME_SCREEN_PLANET_LIST);
    key(SDLK_ESCAPE);
    gameFrame();
    EXPECT_EQ(inGameScreenId, INGAME_SCREEN_MAP);
    guiTextInputActive = true;
    key(SDLK_p);
    gameFrame();
    EXPECT_EQ(inGameScreenId, INGAME_SCREEN_MAP);
}

TEST_F(IngameFrameTest, MapModeKeysAndButtons)
{
    struct Case {
        int32_t key;
        int32_t mode;
    } cases[] = {{SDLK_x, MAPMODE_STARBASES}, {SDLK_c, MAPMODE_COMMUNICATION}, {SDLK_v, MAPMODE_HOUSES},
                 {SDLK_b, MAPMODE_RESOURCES}, {SDLK_n, MAPMODE_ASTRONOMY},     {SDLK_z, MAPMODE_OVERVIEW}};
    gameFrame();
    for (const Case& c : cases) {
        key(c.key);
        gameFrame();
        EXPECT_EQ(inGameMapMode, c.mode) << c.key;
    }
    // The second button of the strip ("B", Starbases) by a click.
    const int32_t x = screenWidth - 206 + 32 + 16;
    const int32_t y = screenHeight - 228 + 8;
    driver().click(x, y);
    gameFrame();
    EXPECT_EQ(inGameMapMode, MAPMODE_STARBASES);
    // Typing: the keys do nothing.
    guiTextInputActive = true;
    key(SDLK_z);
    gameFrame();
    EXPECT_EQ(inGameMapMode, MAPMODE_STARBASES);
}

TEST_F(IngameFrameTest, PanelsCaptureTheMouseFromTheNextFrame)
{
    struct Case {
        int32_t x, y;
        int32_t free;
    } cases[] = {
        {screenWidth / 2, screenHeight / 2, 1},      // open map
        {screenWidth - 60, 20, 0},                   // End Turn corner
        {100, 40, 0},                                // category buttons
        {screenWidth - 100, screenHeight - 100, 0},  // minimap
        {screenWidth - 60, 80, 0},                   // report panel ("All")
    };
    for (const Case& c : cases) {
        driver().mouseMove(c.x, c.y);
        gameFrames(2);
        EXPECT_EQ(mouseOverFreeMap, c.free) << c.x << "," << c.y;
    }
}

TEST_F(IngameFrameTest, PressingOnAPanelStartsNoMapDrag)
{
    gameFrame();
    driver().mouseMove(screenWidth - 100, screenHeight - 120);
    gameFrames(2);
    const float cx = mapView.centreX;
    driver().mouseDown(100, 40);  // on the category buttons
    gameFrame();
    driver().mouseMove(300, 300);
    gameFrame();
    EXPECT_EQ(mapView.mapDrag, 0);
    driver().mouseUp(300, 300);
    gameFrame();
    EXPECT_FLOAT_EQ(mapView.centreX, cx);
}

TEST_F(IngameFrameTest, AClickOnAPlanetUnderAPanelDoesNotOpenIt)
{
    const int32_t capital = game.capitalPlanet;
    ASSERT_GT(capital, 0);
    struct Case {
        int32_t x, y;  // where the capital is put on the screen and clicked
        bool opens;
    } cases[] = {
        {400, 400, true},  // free map
        {300, 10, false},  // the empty strip along the top
        {15, 45, false},   // the left box, below the "?" button
    };
    for (const Case& c : cases) {
        ingameOpenScreen(INGAME_SCREEN_MAP, 0, 0);
        inGameSelectedPlanet = 0;
        // Camera so that the capital lies at (x, y) (zoom 1).
        mapView.zoom = 1.0f;
        mapView.centreX = static_cast<float>(planets[capital].x * 4 - (c.x - screenWidth / 2));
        mapView.centreY = static_cast<float>(planets[capital].y * 4 - (c.y - screenHeight / 2));
        driver().mouseMove(c.x, c.y);
        gameFrames(2);
        int32_t sx = 0, sy = 0;
        mapProject(planets[capital].x, planets[capital].y, &sx, &sy);
        ASSERT_NEAR(sx, c.x, 1);
        ASSERT_NEAR(sy, c.y, 1);
        driver().click(c.x, c.y);
        gameFrame();
        EXPECT_EQ(inGameScreenId == INGAME_SCREEN_PLANET, c.opens) << c.x << "," << c.y;
        EXPECT_EQ(inGameSelectedPlanet == capital, c.opens) << c.x << "," << c.y;
    }
}

TEST_F(IngameFrameTest, NothingUnderTheQuickMenuItsPagesHelpOrABoxReactsToTheMouse)
{
    // Over each overlay the capital under the mouse is not hovered (no planet box above
    // the minimap, no ring) and the wheel does not zoom the map; beside it, with the
    // overlay still up, the map hovers the capital as before.
    ASSERT_TRUE(glFixtureOpenWindow(1920, 1080));
    const int32_t capital = game.capitalPlanet;
    ASSERT_GT(capital, 0);
    const int32_t cx = screenWidth / 2, cy = screenHeight / 2;
    struct Case {
        const char* what;
        int32_t quickMenu, windowId, boxKind;
        int32_t insideX, insideY;    // on the overlay, off its controls
        int32_t outsideX, outsideY;  // free map beside it
    } cases[] = {
        {"load list", QUICKMENU_LOAD, 0, MODALBOX_NONE, cx - 297, cy, cx - 400, cy},
        {"save list", QUICKMENU_SAVE, 0, MODALBOX_NONE, cx - 297, cy, cx - 400, cy},
        {"options", QUICKMENU_OPTIONS, 0, MODALBOX_NONE, cx - 297, cy, cx - 400, cy},
        {"quick menu", QUICKMENU_OPEN, 0, MODALBOX_NONE, cx - 187, cy, cx - 250, cy},
        {"help", QUICKMENU_CLOSED, IWINDOW_ID_HELP_INDEX, MODALBOX_NONE, cx - 630, cy + 200, cx - 700, cy},
        {"confirmation box", QUICKMENU_CLOSED, 0, MODALBOX_CONFIRM, cx - 197, cy, cx - 300, cy},
        {"notification box", QUICKMENU_CLOSED, 0, MODALBOX_NOTIFY, cx - 397, cy, cx - 500, cy},
    };
    for (const Case& c : cases) {
        ingameOpenScreen(INGAME_SCREEN_MAP, 0, 0);
        quickMenuPage = c.quickMenu;
        optionsTab = 0;  // the Gameplay tab
        inGameWindowId = c.windowId;
        modalBoxState.kind = c.boxKind;
        modalBoxState.purpose = 0;
        capitalUnderMouse(c.insideX, c.insideY);
        EXPECT_EQ(mouseOverFreeMap, 0) << c.what;
        EXPECT_EQ(mapView.hovered, 0) << c.what;
        EXPECT_EQ(mapView.previousHovered, 0) << c.what;
        const float zoom = mapView.zoom;
        driver().wheel(1);
        gameFrame();
        EXPECT_FLOAT_EQ(mapView.zoom, zoom) << c.what;
        capitalUnderMouse(c.outsideX, c.outsideY);
        EXPECT_EQ(mouseOverFreeMap, 1) << c.what;
        EXPECT_EQ(mapView.hovered, capital) << c.what;
        modalBoxClear();
        quickMenuPage = QUICKMENU_CLOSED;
        inGameWindowId = 0;
        optionsTab = 0;
    }
    ASSERT_TRUE(glFixtureOpenWindow());
}

TEST_F(IngameFrameTest, AnOverlaysAreaIsItsRectangleToItsLastColumnAndRow)
{
    // Each overlay registers the rectangle it draws (its window in the drawing record) as
    // its area, corners included: with the capital under the box's last column and row
    // the map neither hovers it nor zooms; one unit past the box's right edge it hovers.
    ASSERT_TRUE(glFixtureOpenWindow(1920, 1080));
    const int32_t capital = game.capitalPlanet;
    ASSERT_GT(capital, 0);
    struct Case {
        const char* window;  // its name in the drawing record
        int32_t quickMenu, boxKind;
    } cases[] = {
        {"confirmation box", QUICKMENU_CLOSED, MODALBOX_CONFIRM},
        {"notification box", QUICKMENU_CLOSED, MODALBOX_NOTIFY},
        {"quick menu", QUICKMENU_OPEN, MODALBOX_NONE},
        {"options window", QUICKMENU_OPTIONS, MODALBOX_NONE},
    };
    layoutGuardInstall();
    for (const Case& c : cases) {
        ingameOpenScreen(INGAME_SCREEN_MAP, 0, 0);
        quickMenuPage = c.quickMenu;
        optionsTab = 0;
        modalBoxState.kind = c.boxKind;
        modalBoxState.purpose = 0;
        gameFrame();
        CLayoutItem box;
        for (const CLayoutItem& i : layoutGuardRecord().items)
            if (i.kind == LAYOUT_WINDOW && i.text == c.window) box = i;
        ASSERT_EQ(box.kind, LAYOUT_WINDOW) << c.window;
        const int32_t lastX = box.x + box.w - 1, lastY = box.y + box.h - 1;
        bool stored = false;
        for (const CIngameArea& a : ingameAreas.areas)
            stored = stored || (a.active && a.kind == IAREA_KIND_WINDOW && a.x1 == box.x && a.y1 == box.y &&
                                a.x2 == lastX && a.y2 == lastY);
        EXPECT_TRUE(stored) << c.window;
        capitalUnderMouse(lastX, lastY);
        EXPECT_EQ(mapView.hovered, 0) << c.window;
        const float zoom = mapView.zoom;
        driver().wheel(1);
        gameFrame();
        EXPECT_FLOAT_EQ(mapView.zoom, zoom) << c.window;
        capitalUnderMouse(lastX + 1, lastY);
        EXPECT_EQ(mapView.hovered, capital) << c.window;
        modalBoxClear();
        quickMenuPage = QUICKMENU_CLOSED;
    }
    layoutGuardRemove();
    ASSERT_TRUE(glFixtureOpenWindow());
}

TEST_F(IngameFrameTest, WindowsOutsideTheGameLeaveTheAreaStoreAlone)
{
    // The title's windows (its help, options, load list) run no area store frame: were
    // they registered, the store would grow by one entry a frame.
    const auto active = [] {
        size_t n = 0;
        for (const CIngameArea& a : ingameAreas.areas) n += a.active ? 1 : 0;
        return n;
    };
    gameFrames(2);
    const size_t before = active();
    appState = APPSTATE_TITLE;
    for (int32_t frame = 0; frame < 5; frame++) iWindowRegisterArea(0, 0, 100, 100);
    EXPECT_EQ(active(), before);
    appState = APPSTATE_INGAME;
    iWindowRegisterArea(0, 0, 100, 100);
    EXPECT_EQ(active(), before + 1);
}

TEST_F(IngameFrameTest, AWideWindowHidesThePanelsFromTheNextFrame)
{
    // At 900 pixels the centred reports window reaches into the right 230 pixels (the
    // window may be that small here: the smallest window size is lowered for the test).
    const int32_t minW = minWindowWidth, minH = minWindowHeight;
    minWindowWidth = 800;
    minWindowHeight = 600;
    ASSERT_TRUE(glFixtureOpenWindow(900, 700));
    minWindowWidth = minW;
    minWindowHeight = minH;
    reportAdd(1, "Title", "Text");
    gameFrame();
    EXPECT_TRUE(placed(INGAME_ID_ZOOM_OUT));  // the minimap panel's zoom button
    inGameScreenId = INGAME_SCREEN_REPORTS;
    gameFrame();
    EXPECT_TRUE(placed(INGAME_ID_ZOOM_OUT));  // the window of this frame counts from the next one
    gameFrame();
    EXPECT_FALSE(placed(INGAME_ID_ZOOM_OUT));
    inGameScreenId = INGAME_SCREEN_MAP;
    gameFrame();
    EXPECT_FALSE(placed(INGAME_ID_ZOOM_OUT));
    gameFrame();
    EXPECT_TRUE(placed(INGAME_ID_ZOOM_OUT));
    ASSERT_TRUE(glFixtureOpenWindow());
}

TEST_F(IngameFrameTest, TheLogIconMarksTheMapCornerButNotAnOpenWindow)
{
    ASSERT_TRUE(glFixtureOpenWindow(1280, 768));
    logError("[test] an error for the status corner\n");
    const int32_t x = screenWidth - 250 + 8, y = screenHeight - 10 - 7 + 8;  // the icon's middle
    driver().mouseMove(5, screenHeight / 2);
    gameFrame();
    gameFrame(true);
    const CPixel onMap = pixel(x, y);
    inGameScreenId = INGAME_SCREEN_TASKS;
    gameFrame();
    gameFrame(true);
    const CPixel onWindow = pixel(x, y);
    inGameScreenId = INGAME_SCREEN_MAP;
    gameFrame();
    gameFrame(true);
    EXPECT_EQ(pixel(x, y), onMap);
    EXPECT_GT(onMap.r, 150);  // the error icon's red
    EXPECT_LT(onWindow.r, 150);
    ASSERT_TRUE(glFixtureOpenWindow());
}

TEST_F(IngameFrameTest, DrawingNeverChangesTheGame)
{
    // A report naming a planet: the reader shows its find button and centres the map.
    reportsClear();
    reportAddPlanet(6, game.capitalPlanet, "Planet", "a planet report");
    gameFrame();  // the first frame takes the music value
    const uint32_t dice = randomGetState();
    std::vector<uint8_t> before(sizeof(CGame) + sizeof(CPlanet) * PLANET_NUM);
    std::memcpy(before.data(), &game, sizeof(CGame));
    std::memcpy(before.data() + sizeof(CGame), planets, sizeof(CPlanet) * PLANET_NUM);
    // Hover planets and panels, open the reports, switch map modes: drawing only.
    const int32_t points[][2] = {{400, 300}, {screenWidth - 60, 20}, {screenWidth - 100, screenHeight - 100}};
    for (const auto& p : points) {
        driver().mouseMove(p[0], p[1]);
        gameFrames(2);
    }
    key(SDLK_r);
    gameFrames(2);
    ASSERT_EQ(reportsReaderPlanet, game.capitalPlanet);
    key(SDLK_c);
    gameFrames(2);
    EXPECT_EQ(randomGetState(), dice);
    EXPECT_EQ(std::memcmp(before.data(), &game, sizeof(CGame)), 0);
    EXPECT_EQ(std::memcmp(before.data() + sizeof(CGame), planets, sizeof(CPlanet) * PLANET_NUM), 0);
}

// [SECTION] Interface utilities

class IngameUtilTest : public CGuiDriverTest {};

TEST_F(IngameUtilTest, TextWrappedLines)
{
    tSetFont("arial", 16);
    // A width one pixel more than "aaaa " measured character by character: four letters
    // and the blank fit, the fifth character ends the line at the blank.
    int32_t unit = 0;
    for (const char* c : {"a", "a", "a", "a", " "}) unit += tGetStringLen(c);
    struct Case {
        const char* text;
        int32_t width;
        int32_t lines;
    } cases[] = {
        {"", 500, 1},                           // an empty text is one empty line
        {"short text", 500, 1},                 // shorter than the width
        {"aaaa bbbb cccc dddd", unit + 1, 4},   // broken at blanks
        {"first\nsecond", 500, 2},              // a line feed ends a line
        {"aaaaaaaaaaaaaaaaaaaa", unit + 1, 4},  // a long word is broken inside
        {"\n\nabc", 500, 3},                    // blank lines count when measured too
    };
    for (const Case& c : cases)
        for (const bool measure : {true, false}) {
            int32_t lines = 0;
            driver().frame([&] {
                tSetPosition(10, 100);
                interfaceTextWrapped(c.text, c.width, measure);
                lines = (tGetY() - 100) / tGetLineHeight();
            });
            EXPECT_EQ(lines, c.lines) << c.text << (measure ? " measured" : " printed");
        }
}

TEST_F(IngameUtilTest, EleventhScrollerOfAFrameReturnsZeroAndLogs)
{
    interfaceUtilReset();
    driver().frame([] {
        for (int32_t i = 0; i < INTERFACE_SCROLLERS; i++)
            interfaceScroller(500, 100, 300, 0, 0, 100, 50, 10, true, true, 0);
        EXPECT_EQ(interfaceScroller(500, 100, 300, 5, 0, 100, 50, 10, true, true, 0), 0);
    });
    bool found = false;
    for (const CLogMessage& m : engineLog.stored)
        if (m.text.find("scroller instance limit exceeded") != std::string::npos) found = true;
    EXPECT_TRUE(found);
    EXPECT_EQ(interfaceScroller(0, 0, 0, 0, 0, 0, 0, 0, false, false, INTERFACE_SCROLLER_RESET), 0);
    EXPECT_EQ(interfaceScrollerCounter, -1);
}

TEST(IngameUtilPureTest, ScrollerClampsWithThePreviousUseMinimumFirstThenTheTop)
{
    struct Case {
        int32_t current, minimum, maximum, visible;  // the minimum .. visible of the previous use
        int32_t expected;
    } cases[] = {
        {7, 0, 0, 0, 0},                           // first use: everything 0
        {-3, 0, 0, 0, 0},   {95, 0, 100, 10, 90},  // above the top
        {2, 5, 100, 10, 5},                        // below the minimum
        {0, 8, 10, 6, 4},                          // the minimum lies above the top: the top wins
        {50, 0, 5, 10, 0},                         // fewer items than visible: the top is 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(interfaceScrollerClamp(c.current, c.minimum, c.maximum, c.visible), c.expected)
            << c.current << " in " << c.minimum << ".." << c.maximum << " - " << c.visible;
}

TEST(IngameUtilPureTest, BigCursorReplacesTheArrowOnlyOnWideWindows)
{
    struct Case {
        int32_t current, width, expected;
    } cases[] = {
        {CURSOR_ARROW, 2000, INTERFACE_BIG_CURSOR_ID},
        {CURSOR_ARROW, 1999, CURSOR_ARROW},
        {INTERFACE_BIG_CURSOR_ID, 1999, CURSOR_ARROW},  // made narrower: back to the arrow
        {INTERFACE_BIG_CURSOR_ID, 2560, INTERFACE_BIG_CURSOR_ID},
        {CURSOR_ARROW + 1, 2560, CURSOR_ARROW + 1},  // other cursors stay
    };
    for (const Case& c : cases)
        EXPECT_EQ(interfaceBigCursorChoice(c.current, c.width), c.expected) << c.current << " " << c.width;
}

TEST(IngameScreenshotTest, NamesCountUpAndStopAtOneHundred)
{
    buildVersion[0] = 1;
    buildVersion[1] = 17;
    buildVersion[2] = 0;
    std::set<std::string> present;
    const auto exists = [&](const std::string& n) { return present.count(n) != 0; };
    EXPECT_EQ(interfaceScreenshotName("vaskaron2", exists), "vaskaron2_v1.17.0.png");
    present.insert("vaskaron2_v1.17.0.png");
    EXPECT_EQ(interfaceScreenshotName("vaskaron2", exists), "vaskaron2_v1.17.0_2.png");
    for (int32_t n = 2; n <= 99; n++) present.insert("vaskaron2_v1.17.0_" + std::to_string(n) + ".png");
    EXPECT_EQ(interfaceScreenshotName("vaskaron2", exists), "vaskaron2_v1.17.0_100.png");
    present.insert("vaskaron2_v1.17.0_100.png");
    EXPECT_EQ(interfaceScreenshotName("vaskaron2", exists), "");
}

TEST_F(IngameUtilTest, OwnerCrestOutOfRangeLogsAndDrawsNothing)
{
    driver().frame([] {
        interfaceDrawOwnerCrest(0, 16);
        interfaceDrawOwnerCrest(31, 16);
    });
    int32_t errors = 0;
    for (const CLogMessage& m : engineLog.stored)
        if (m.text.find("interfaceDrawOwnerCrest owner ID out or range") != std::string::npos) errors++;
    EXPECT_EQ(errors, 2);
}

// [SECTION] Model calls into the screens

TEST_F(IngameFrameTest, EndTurnClosesTurnViewsAndNewGameResetsTheScreen)
{
    const int32_t member = houses[3].head;
    ASSERT_GT(member, 0);
    nobleHousesSetSelection(member);
    game.audienceNotViewed = 0;
    game.councilScreenPending = 0;
    gameFrame();
    const int32_t turn = game.turn;
    key(SDLK_RETURN);
    gameFrame();
    EXPECT_EQ(game.turn, turn + 1);
    EXPECT_EQ(nobleHousesSelection(), 0);  // the member card closed with the turn
    ingameOpenScreen(INGAME_SCREEN_FINANCES, FINANCES_TAB_BUDGET, 3);
    inGameWindowId = IWINDOW_ID_HELP_INDEX;
    inGameSelectedPlanet = 5;
    newGame();
    EXPECT_EQ(inGameScreenId, INGAME_SCREEN_MAP);
    EXPECT_EQ(inGameSubTab, 0);
    EXPECT_EQ(inGameWindowId, 0);
    EXPECT_EQ(inGameSelectedPlanet, 0);
}

TEST_F(IngameFrameTest, CtrlFSwitchesTheWideFontModeWithDeveloperAccessOnly)
{
    gameFrame();
    const auto ctrlF = [this] { keyFrame(SDLK_f, KMOD_LCTRL); };
    devMode = 0;
    ctrlF();
    EXPECT_FALSE(wideFontMode);
    devMode = 1;
    ctrlF();
    EXPECT_TRUE(wideFontMode);
    fontSizeText();
    EXPECT_EQ(tGetFontSize(), 16);  // the wide font's text size
    ctrlF();
    EXPECT_FALSE(wideFontMode);
    fontSizeText();
    EXPECT_EQ(tGetFontSize(), 18);
}
