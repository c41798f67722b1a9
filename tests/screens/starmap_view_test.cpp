// starmap_view_test.cpp: the star map in real in-game frames with injected input: zoom
// keys, wheel and limits; centring and Home; hover and click on a system; panels keeping
// the mouse from the map; every map mode drawing without logged errors; the background
// repeating without touching the game's dice; what is drawn at a planet (circles,
// sprites, crests, labels, force totals, the hovered planet's lines) by map mode and
// zoom; cached text pictures matching directly printed text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "empire/model/empire_services.h"
#include "engine/core/timing.h"
#include "engine/gfx/image.h"
#include "game/ui/ingame.h"
#include "game/ui/starmap.h"
#include "gui/model/format.h"
#include "gui/model/tooltip_model.h"
#include "gui/model/util.h"
#include "tests/screens/ingame_test_support.h"

namespace {

// Drives the star map with injected input and whole frames, then checks the camera, the draw log,
// the engine log or the pixels read back. The tests write straight into shared globals (mapView,
// planets, planetOwners, inGameMapMode) and then draw, so the order matters: set the zoom, place
// the planet, ask for its screen point, move the mouse, draw. SetUp has already run two real
// frames by then. The helpers either draw the map alone and collect what it drew, or search such a
// log by image, text and position.
class StarmapTest : public CIngameTest {
protected:
    void SetUp() override
    {
        CIngameTest::SetUp();
        // The base SetUp and its frames may log on their own account; clearing here makes
        // problems() and logged() speak only for what the test itself does.
        engineLog.stored.clear();
        // Away from every panel, in the middle of the map.
        driver().mouseMove(screenWidth / 2 - 100, screenHeight / 2);
        // Panels register their areas in one frame and the mouse is checked against them in the
        // next, so a single frame would leave the test with an unsettled hover state.
        gameFrames(2);
    }
    /** The screen position of a planet now. */
    static void screenOf(int32_t planet, int32_t* sx, int32_t* sy)
    {
        // The result holds only for the camera as it is now. After a change of mapView's centre or
        // zoom the point has to be asked for again.
        mapProject(planets[planet].x, planets[planet].y, sx, sy);
    }
    /** Messages at warning level or worse since the test started. */
    static std::string problems()
    {
        std::string out;
        for (const CLogMessage& m : engineLog.stored)
            if (m.level >= LOG_WARNING) out += m.text;
        return out;
    }
    /** A checksum of a grid of pixels of the last driver frame (blank: of black pixels). */
    uint64_t frameChecksum(bool blank = false)
    {
        uint64_t h = 1469598103934665603ull;
        // Only a grid is sampled, each seventh row from 2 and each fifth column from 3. Equal
        // checksums therefore mean equal samples; a difference lying wholly between the grid
        // points goes unnoticed.
        for (int32_t y = 2; y < screenHeight; y += 7)
            for (int32_t x = 3; x < screenWidth; x += 5) {
                const CPixel p = blank ? CPixel{} : driver().pixel(x, y);
                // The colour is packed into 24 bits, so (1, 2, 3) becomes 66051, then mixed in by
                // xor and multiplication. The multiplication makes the result depend on where a
                // colour stands, not just on which colours occur; unsigned overflow simply wraps.
                h = (h ^ (static_cast<uint64_t>(p.r) << 16 | p.g << 8 | p.b)) * 1099511628211ull;
            }
        return h;
    }
    /** Images and texts the map drew in the last of n frames of the map alone (the
     *  background is cached by then, so only planets and their texts remain). */
    std::vector<CMapDrawRecord> drawnFrames(int32_t n)
    {
        std::vector<CMapDrawRecord> log;
        const auto screen = [] {
            mapScreen();
            mapHandleClick();
        };
        // The first n - 1 frames are drawn unlogged so that hover and background settle. With n =
        // 1 or less there is no settling and the very first frame is the logged one.
        for (int32_t i = 0; i < n - 1; i++) driver().frame(screen);
        mapDrawLog = &log;
        driver().frame(screen);
        // The map holds a bare pointer to the local vector, so it must be taken back before the
        // return; a later frame would otherwise write into a vector that no longer exists.
        mapDrawLog = nullptr;
        return log;
    }
    /** The images of that file drawn as a square centred on the screen point. */
    static std::vector<CMapDrawRecord> imagesAt(const std::vector<CMapDrawRecord>& log, const char* file, int32_t sx,
                                                int32_t sy)
    {
        std::vector<CMapDrawRecord> out;
        const int32_t id = mapImage(file);
        // One pixel of slack covers the integer halving of odd sizes: a 37 pixel picture has its
        // middle at 18. The size itself is not compared, so callers that care check w on the
        // records they get.
        for (const CMapDrawRecord& r : log)
            if (r.image == id && std::abs(r.x + r.w / 2 - sx) <= 1 && std::abs(r.y + r.h / 2 - sy) <= 1)
                out.push_back(r);
        return out;
    }
    /** The texts of that content drawn. */
    static std::vector<CMapDrawRecord> textsOf(const std::vector<CMapDrawRecord>& log, const std::string& text)
    {
        std::vector<CMapDrawRecord> out;
        // A record with image 0 is a text. The whole string must match, and the position is left
        // to the caller, since the same text can be drawn at several planets.
        for (const CMapDrawRecord& r : log)
            if (r.image == 0 && r.text == text) out.push_back(r);
        return out;
    }
    /** A normal planet next to the capital, explored, seen, with nobody's marks on it. */
    static int32_t neighbourOfCapital()
    {
        const CPlanet& c = planets[game.capitalPlanet];
        for (int32_t k = 0; k < c.laneCount; k++) {
            const int32_t b = c.lanes[k];
            // Takes the first lane in slot order that leads to a normal system; b > 0 skips empty
            // slots. The planet found is changed on the spot (explored and seen), and 0 comes back
            // when there is none, which is why callers assert a result above 0 before indexing
            // with it.
            if (b > 0 && b != game.capitalPlanet && planets[b].systemKind == SYSTEMKIND_NORMAL) {
                planets[b].explored = 1;
                planets[b].recon = 1;
                return b;
            }
        }
        return 0;
    }
    /** Puts the camera so that the planet lies at the screen point (zoom kept). */
    static void placePlanetAt(int32_t planet, int32_t x, int32_t y)
    {
        // Inverts the map's projection: the pixel offset from the middle of the window is divided
        // by the zoom to give world units. A planet wanted 100 pixels left of the middle at zoom 2
        // puts the camera 50 units to its right. Because the zoom enters here, it must be set
        // before the call.
        mapView.centreX = static_cast<float>(planets[planet].x * MAP_WORLD_SCALE) -
                          static_cast<float>(x - screenWidth / 2) / mapView.zoom;
        mapView.centreY = static_cast<float>(planets[planet].y * MAP_WORLD_SCALE) -
                          static_cast<float>(y - screenHeight / 2) / mapView.zoom;
    }
    /** Puts the planet at (420, 380) with the pointer away from it and draws two frames:
     *  gives the planet's screen position and the last frame's draw log. */
    std::vector<CMapDrawRecord> drawPlanetUnhovered(int32_t planet, int32_t* sx, int32_t* sy)
    {
        placePlanetAt(planet, 420, 380);
        // Read back after the camera has moved, so that the log is searched around the point the
        // map itself computes, whatever rounding the projection applies.
        screenOf(planet, sx, sy);
        driver().mouseMove(150, 600);
        // The first frame takes in the new camera and the new pointer position; the second, logged
        // one shows the planet without its hover lines and with the background already cached.
        return drawnFrames(2);
    }
};

TEST_F(StarmapTest, ZoomInputStaysWithinLimits)
{
    struct Case {
        const char* what;
        int32_t key;  // 0: the wheel instead
        int32_t wheel;
        uint8_t invert;
        float limit;  // where many steps end
    };
    const Case cases[] = {
        {"equals", SDLK_EQUALS, 0, 0, MAP_ZOOM_MAX},  {"page up", SDLK_PAGEUP, 0, 0, MAP_ZOOM_MAX},
        {"minus", SDLK_MINUS, 0, 0, MAP_ZOOM_MIN},    {"keypad minus", SDLK_KP_MINUS, 0, 0, MAP_ZOOM_MIN},
        {"wheel up", 0, 1, 0, MAP_ZOOM_MAX},          {"wheel down", 0, -1, 0, MAP_ZOOM_MIN},
        {"inverted wheel up", 0, 1, 1, MAP_ZOOM_MIN}, {"inverted wheel down", 0, -1, 1, MAP_ZOOM_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        controlsSettings.invertmousewheel = c.invert;
        mapView.zoom = 1.0f;
        // Twelve steps overshoot both limits by far: from 1.0, unclamped steps would end near 281
        // going in and near 0.00002 going out. Landing exactly on the limit thus shows that the
        // clamp works, and the checks inside the loop show it is applied in each frame and not
        // just at the end.
        for (int32_t i = 0; i < 12; i++) {
            if (c.key) driver().key(c.key);
            else driver().wheel(c.wheel);
            gameFrame();
            EXPECT_GE(mapView.zoom, MAP_ZOOM_MIN);
            EXPECT_LE(mapView.zoom, MAP_ZOOM_MAX);
        }
        EXPECT_FLOAT_EQ(mapView.zoom, c.limit);
    }
    // One step in multiplies by 1.6 at the default speed, one step out by 0.4.
    controlsSettings.invertmousewheel = 0;
    mapView.zoom = 1.0f;
    driver().wheel(1);
    gameFrame();
    EXPECT_NEAR(mapView.zoom, 1.6f, 1e-5);
    // The step out multiplies the 1.6 left by the wheel: 1.6 * 0.4 = 0.64. One step in and one
    // step out therefore do not lead back to 1.0.
    driver().key(SDLK_MINUS);
    gameFrame();
    EXPECT_NEAR(mapView.zoom, 0.64f, 1e-5);
}

TEST_F(StarmapTest, ZoomButtonStepIsClampedInTheNextFrame)
{
    mapView.zoom = 2.5f;
    // The button's step changes the zoom at once and without a limit, so between this call and the
    // next frame mapView.zoom may lie outside its range; the frame brings it back.
    mapZoomStep(1);
    EXPECT_GT(mapView.zoom, MAP_ZOOM_MAX);
    gameFrame();
    EXPECT_FLOAT_EQ(mapView.zoom, MAP_ZOOM_MAX);
    // The step count covers a single step in either direction. A 2 is reported in the log as an
    // invalid parameter.
    mapZoomChangeByOneStep(2, 0);
    EXPECT_TRUE(logged("mapZoomChangeByOneStep invalid param 2"));
}

TEST_F(StarmapTest, KeyAndWheelInOneFrameAddUp)
{
    struct Case {
        const char* what;
        int32_t key;
        int32_t wheel;
        float zoom;           // after the frame, from 1.0
        const char* warning;  // logged for a sum beyond one step ("" none)
    };
    // Key and wheel are summed into one step count before the zoom changes. Two steps in make 2,
    // which is logged as invalid yet still zooms by a single step, to 1.6 and not 2.56; a key in
    // and a wheel out make 0, so the zoom stays and nothing is logged.
    const Case cases[] = {
        {"both in", SDLK_EQUALS, 1, 1.6f, "mapZoomChangeByOneStep invalid param 2"},
        {"both out", SDLK_PAGEDOWN, -1, 0.4f, "mapZoomChangeByOneStep invalid param -2"},
        {"cancelling", SDLK_KP_PLUS, -1, 1.0f, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, or the warning of the first case would still be there to fail the
        // cancelling one, which expects an empty log.
        engineLog.stored.clear();
        mapView.zoom = 1.0f;
        driver().key(c.key);
        driver().wheel(c.wheel);
        gameFrame();
        EXPECT_NEAR(mapView.zoom, c.zoom, 1e-5);
        if (c.warning[0]) EXPECT_TRUE(logged(c.warning));
        else EXPECT_EQ(problems(), "");
    }
}

TEST_F(StarmapTest, CtrlShowsSectorNamesOnlyInTheOverviewAndStarbaseModes)
{
    const int32_t planet = game.capitalPlanet;
    // Gives the planet a "Comm Tower" label in the Communication mode, so that the second half of
    // the test has a text under the name to look for.
    planets[planet].construction[CONSTRUCTION_COMMTOWER].setWanted(1);
    mapView.zoom = 1.0f;
    placePlanetAt(planet, screenWidth / 2 - 100, screenHeight / 2);
    struct Case {
        int32_t mode;
        bool sector;  // the sector line (with its tooltip) under the name
    };
    const Case cases[] = {{MAPMODE_OVERVIEW, true},
                          {MAPMODE_STARBASES, true},
                          {MAPMODE_COMMUNICATION, false},
                          {MAPMODE_RESOURCES, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        inGameMapMode = c.mode;
        int32_t sx = 0, sy = 0;
        screenOf(planet, &sx, &sy);
        // Under the name: the name's line starts half a planet below the centre.
        driver().mouseMove(sx, sy + MAP_PLANET_SIZE / 2 + 27);
        std::string tip;
        const auto screen = [&tip] {
            // Ctrl is held only while the map draws: the key state is pushed inside the frame and
            // popped at its end, so push and pop must stay paired or the key would remain down for
            // later frames.
            engineInput.keyStates.push_back(CKeyState{SDLK_LCTRL, 1});
            // A tooltip left from before would be read as the map's own. The reset ahead of
            // mapScreen and the one after reading keep each frame's result separate.
            tooltipReset();
            mapScreen();
            tip.clear();
            if (tooltipManager().active)
                for (const CRichTextRun& r : tooltipManager().text.runs) tip += r.text;
            tooltipReset();
            engineInput.keyStates.pop_back();
        };
        // The tip is rebuilt in each frame, so only the second frame counts, the one drawn after
        // the first has seen the new pointer position and mode.
        driver().frame(screen);
        driver().frame(screen);
        EXPECT_EQ(tip.find("Sector (relative position to Terra): ") != std::string::npos, c.sector) << tip;
    }

    // Elsewhere the mode's own label stays: "Comm Tower" under the name with Ctrl held.
    inGameMapMode = MAPMODE_COMMUNICATION;
    int32_t sx = 0, sy = 0;
    screenOf(planet, &sx, &sy);
    // The pointer leaves the planet so that the two pictures compared below differ by the tower's
    // label and not by hover effects.
    driver().mouseMove(20, screenHeight / 2);
    const auto underName = [this, sx, sy] {
        const auto screen = [] {
            engineInput.keyStates.push_back(CKeyState{SDLK_LCTRL, 1});
            mapScreen();
            engineInput.keyStates.pop_back();
        };
        driver().frame(screen);
        std::vector<CPixel> out;
        // Reads a strip of 80 by 22 pixels under the name, 1760 in all, taken from the frame just
        // drawn; it has to be copied before the next frame replaces it.
        for (int32_t y = sy + MAP_PLANET_SIZE / 2 + 18; y < sy + MAP_PLANET_SIZE / 2 + 40; y++)
            for (int32_t x = sx - 40; x < sx + 40; x++) out.push_back(driver().pixel(x, y));
        return out;
    };
    const std::vector<CPixel> withTower = underName();
    planets[planet].construction[CONSTRUCTION_COMMTOWER].setWanted(0);
    const std::vector<CPixel> withoutTower = underName();
    // Counts pixels whose red or green changed when the tower was taken away. If Ctrl had replaced
    // the label with the sector line, both pictures would show the same and the count would stay
    // near zero.
    size_t differing = 0;
    for (size_t i = 0; i < withTower.size(); i++)
        if (withTower[i].r != withoutTower[i].r || withTower[i].g != withoutTower[i].g) differing++;
    EXPECT_GT(differing, 20u);
}

TEST_F(StarmapTest, NeitherWheelNorKeysZoomOverAPanel)
{
    // The minimap panel in the bottom-right corner registered its area last frame.
    driver().mouseMove(screenWidth - 100, screenHeight - 100);
    gameFrame();
    // An assertion and not an expectation: if the pointer were over the free map, the unchanged
    // zoom checked below would mean nothing.
    ASSERT_EQ(mouseOverFreeMap, 0);
    const float before = mapView.zoom;
    driver().wheel(1);
    gameFrame();
    driver().key(SDLK_EQUALS);
    gameFrame();
    EXPECT_FLOAT_EQ(mapView.zoom, before);
}

TEST_F(StarmapTest, CentringZoomsInAndLeavesRoomForTheWindow)
{
    const int32_t planet = 5;
    mapView.zoom = 0.5f;
    // Centring shifts the camera by half the width of the last window, so a width of 0 puts the
    // planet exactly in the middle.
    iWindowLastWidth = 0;
    mapCenterOnPlanet(planet);
    // The zoom of 0.5 lies below the minimum for centring and is raised to it. The second part
    // starts at 2.0, which is above the minimum and is kept.
    EXPECT_FLOAT_EQ(mapView.zoom, MAP_ZOOM_CENTRE_MIN);
    EXPECT_EQ(mapView.lastCentred, planet);
    EXPECT_FLOAT_EQ(mapView.centreX, static_cast<float>(planets[planet].x * 4));
    EXPECT_FLOAT_EQ(mapView.centreY, static_cast<float>(planets[planet].y * 4));

    mapView.zoom = 2.0f;
    iWindowLastWidth = 600;
    mapCenterOnPlanet(planet);
    EXPECT_FLOAT_EQ(mapView.zoom, 2.0f);
    // Half of the 600 pixel window is 300 pixels, which at zoom 2 is 150 world units. The camera
    // moves that far left, so the planet appears 300 pixels right of the middle.
    EXPECT_FLOAT_EQ(mapView.centreX, static_cast<float>(planets[planet].x * 4) - 300.0f / 2.0f);
    iWindowLastWidth = 0;

    // Out of range: logged, nothing changes.
    const CMapView kept = mapView;
    // PLANET_NUM and -1 test the range from both sides. Both calls must leave the camera alone,
    // though the log is checked only for the second.
    mapCenterOnPlanet(PLANET_NUM);
    mapCenterOnPlanet(-1);
    EXPECT_TRUE(logged("mapCenterOnPlanet(-1) ID out of range - aborted"));
    EXPECT_EQ(mapView.lastCentred, kept.lastCentred);
    EXPECT_FLOAT_EQ(mapView.centreX, kept.centreX);
}

TEST_F(StarmapTest, HomeCentresOnTheCapital)
{
    mapView.centreX = 5000.0f;
    mapView.zoom = 0.3f;
    driver().key(SDLK_HOME);
    gameFrame();
    EXPECT_EQ(mapView.lastCentred, game.capitalPlanet);
    EXPECT_FLOAT_EQ(mapView.zoom, MAP_ZOOM_CENTRE_MIN);
    // The vertical position is compared because the horizontal one also depends on
    // iWindowLastWidth, which shifts the camera sideways to leave room for a window.
    EXPECT_FLOAT_EQ(mapView.centreY, static_cast<float>(planets[game.capitalPlanet].y * 4));
}

TEST_F(StarmapTest, HoverAndClickOpenThePlanetScreen)
{
    const int32_t planet = game.capitalPlanet;
    mapView.zoom = 1.0f;
    placePlanetAt(planet, 400, 380);
    // The pointer is 3 pixels right of the planet's centre and 2 below it, so hovering has to work
    // within a distance and not only on the exact point.
    driver().mouseMove(403, 382);
    gameFrame();
    EXPECT_EQ(mapView.hovered, planet);
    EXPECT_EQ(mapHoveredPlanet(), planet);

    // The click is injected after a frame that already found the planet under the mouse. It goes
    // to the same point, so press and release involve no drag.
    driver().click(403, 382);
    gameFrame();
    EXPECT_EQ(inGameScreenId, INGAME_SCREEN_PLANET);
    EXPECT_EQ(inGameSelectedPlanet, planet);
    EXPECT_EQ(inGameSubTab, 0);
}

TEST_F(StarmapTest, ADragThatEndsOnAPlanetOpensNothing)
{
    const int32_t planet = game.capitalPlanet;
    mapView.zoom = 1.0f;
    placePlanetAt(planet, 400, 380);
    // The press lands on the free map 100 pixels left of the planet, which starts a drag of the
    // map.
    driver().mouseDown(300, 380);
    gameFrame();
    EXPECT_EQ(mapView.mapDrag, 1);
    // The map follows the mouse: the planet moves with it, so release where it now lies.
    driver().mouseMove(340, 380);
    gameFrame();
    int32_t sx = 0, sy = 0;
    screenOf(planet, &sx, &sy);
    // The mouse moved 40 pixels right and the map with it, so the planet went from 400 to 440.
    // Releasing there ends the drag right on a planet, the one place where it could be mistaken
    // for a click.
    EXPECT_EQ(sx, 440);
    driver().mouseUp(sx, sy);
    gameFrame();
    EXPECT_EQ(inGameScreenId, 0);
    EXPECT_EQ(mapView.mapDrag, 0);
}

TEST_F(StarmapTest, APanelOverAPlanetKeepsTheMouseFromIt)
{
    const int32_t planet = game.capitalPlanet;
    mapView.zoom = 1.0f;
    const int32_t x = screenWidth - 100, y = screenHeight - 100;  // inside the minimap panel
    placePlanetAt(planet, x, y);
    driver().mouseMove(x, y);
    // The first frame registers the panel's area and the second tests the pointer against it. The
    // planet lies exactly under the pointer, so only the panel can keep it from being hovered.
    gameFrames(2);
    EXPECT_EQ(mouseOverFreeMap, 0);
    EXPECT_EQ(mapView.hovered, 0);
    driver().click(x, y);
    gameFrame();
    EXPECT_NE(inGameScreenId, INGAME_SCREEN_PLANET);
}

TEST_F(StarmapTest, AnEqualDistanceTieGoesToTheLowerPlanet)
{
    // Two planets mirrored around the mouse.
    mapView.zoom = 1.0f;
    const int32_t a = 7, b = 9;
    planets[a].x = planets[a].x;  // keep a where it is
    // Ten planet units are 40 pixels at zoom 1, the world being four times as large as the planet
    // coordinates. With a at 400, b lies at 440 and the pointer at 420 is equally far from both.
    planets[b].x = planets[a].x + 10;
    planets[b].y = planets[a].y;
    placePlanetAt(a, 400, 380);
    driver().mouseMove(420, 380);  // 20 pixels from each (b lies at 440)
    gameFrame();
    EXPECT_EQ(mapView.hovered, a);
}

TEST_F(StarmapTest, EveryMapModeDrawsWithoutErrors)
{
    // Give the planets every marker the map draws.
    for (int32_t i = 1; i <= lastPlanet; i++) {
        CPlanet& p = planets[i];
        p.explored = 1;
        p.recon = static_cast<uint8_t>(i % 2);
        if (i % 5 == 0) p.spaceBattle = 1;
        if (i % 7 == 0) p.explorationPriority = 1;
        if (i % 11 == 0 && p.owner == 0) p.expansionTarget = 1;
        if (i % 13 == 0) p.claimed = 1;
        if (i % 17 == 0) p.withdrawOrder = 1;
        if (i % 19 == 0) p.defendOrder = 1;
        if (i % 3 == 0) p.construction[CONSTRUCTION_STARBASE].setWanted(1);
        if (i % 4 == 0) p.construction[CONSTRUCTION_FORTRESS].setWanted(1);
        if (i % 6 == 0) p.construction[CONSTRUCTION_COMMTOWER].setWanted(1);
        // The house number stays within 1 to 7, as i % 7 gives 0 to 6: planet 8 gets house 2,
        // planet 48 gets house 7.
        if (i % 8 == 0) p.fiefHouse = static_cast<int8_t>(1 + i % 7);
        p.commBand = static_cast<uint8_t>(1 + i % 5);
        p.jumpsToStarbase = static_cast<int16_t>(i % 6);
        if (i % 9 == 0) p.satelliteLevel = static_cast<uint8_t>(1 + i % 3);
        if (i % 10 == 0) p.ruins = 1;
        if (i % 12 == 0) p.alienEggs = 1;
        if (i % 14 == 0) p.larvae = 1;
        planetOwners[i][OWNER_EMPIRE].sfTotal = i % 4 == 0 ? 1500 : 0;
        planetOwners[i][OWNER_EMPIRE].borderDistance = i % 3;
    }
    engineLog.stored.clear();
    const int32_t modes[] = {MAPMODE_OVERVIEW,  MAPMODE_COMMUNICATION, MAPMODE_RESOURCES,
                             MAPMODE_ASTRONOMY, MAPMODE_STARBASES,     MAPMODE_HOUSES,
                             MAPMODE_DEV_PATH,  MAPMODE_DEV_DESIRE,    MAPMODE_DEV_BORDER};
    const float zooms[] = {0.1f, 0.5f, 1.0f, 2.5f};
    for (int32_t mode : modes) {
        for (float zoom : zooms) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " zoom " << zoom);
            inGameMapMode = mode;
            // Centring must come before the zoom is set, as it raises a low zoom to its own
            // minimum and would undo the 0.1 and 0.5 cases. Placing the planet comes last because
            // it divides by the final zoom.
            mapCenterOnPlanet(game.capitalPlanet);
            mapView.zoom = zoom;
            placePlanetAt(game.capitalPlanet, 420, 380);
            driver().mouseMove(420, 380);
            // The map alone (the frame's own art is not the map's to check).
            const auto screen = [] {
                mapScreen();
                mapDrawMinimap(screenWidth - 208, screenHeight - 204, 203, 198);
                mapHandleClick();
                tooltipDrawActive();
            };
            // Nine modes at four zooms make 36 passes of two frames. The planet sits under the
            // pointer, so by the second frame the hover lines are drawn as well.
            driver().frames(2, screen);
            EXPECT_EQ(mapView.previousHovered, game.capitalPlanet);
            EXPECT_EQ(problems(), "");
        }
    }
}

TEST_F(StarmapTest, BackgroundRepeatsFromTheCacheAndLeavesTheDiceAlone)
{
    // With the text cache on, names are printed in one frame and drawn from pictures in a later
    // one. These differ slightly in rounding, enough to change a checksum that must match exactly.
    mapTextCacheEnabled = false;  // the names come from their own cache (tested below)
    mapView.zoom = 0.4f;
    mapView.centreX = 0.0f;
    mapView.centreY = 0.0f;
    driver().mouseMove(screenWidth / 2, screenHeight / 2);
    mapBackgroundInvalidate();
    // Counted after the invalidation, so the first frame below accounts for one rebuild; the later
    // checks add one for each further redraw that is expected.
    const int32_t rebuilds = mapBackgroundRebuilds;
    driver().frame([] { mapScreen(); });
    const uint64_t first = frameChecksum();
    EXPECT_NE(first, frameChecksum(true));  // not a black screen

    // The same view again: drawn from the cache, the same picture, the dice untouched.
    const uint32_t dice = randomGetState();
    driver().frame([] { mapScreen(); });
    EXPECT_EQ(randomGetState(), dice);
    EXPECT_EQ(mapBackgroundRebuilds, rebuilds + 1);
    EXPECT_EQ(frameChecksum(), first);

    // Drawn anew (cache dropped): the same picture again.
    mapBackgroundInvalidate();
    driver().frame([] { mapScreen(); });
    EXPECT_EQ(mapBackgroundRebuilds, rebuilds + 2);
    EXPECT_EQ(randomGetState(), dice);
    EXPECT_EQ(frameChecksum(), first);

    // Moving the camera draws it anew.
    mapView.centreX += 40.0f;
    driver().frame([] { mapScreen(); });
    EXPECT_EQ(mapBackgroundRebuilds, rebuilds + 3);
    EXPECT_NE(frameChecksum(), first);
}

TEST_F(StarmapTest, BackgroundWhilePanningLooksLikeAFreshDrawAndIsCachedOnceStill)
{
    mapTextCacheEnabled = false;
    mapView.zoom = 0.4f;
    mapView.centreX = 0.0f;
    mapView.centreY = 0.0f;
    driver().mouseMove(screenWidth / 2, screenHeight / 2);
    mapBackgroundInvalidate();
    driver().frame([] { mapScreen(); });
    const int32_t rebuilds = mapBackgroundRebuilds;
    const uint32_t dice = randomGetState();

    // The camera moves every frame: each frame draws the background anew.
    for (int32_t i = 1; i <= 4; i++) {
        // At zoom 0.4 these 25 world units are 10 pixels, a visible shift in each frame, so a
        // background reused from the frame before would show up in the checksum.
        mapView.centreX += 25.0f;
        driver().frame([] { mapScreen(); });
    }
    EXPECT_EQ(mapBackgroundRebuilds, rebuilds + 4);
    const uint64_t moving = frameChecksum();

    // The camera stops: the first still frame draws it once more (and keeps it), the next
    // comes from the cache; every one looks like the last moving frame.
    driver().frame([] { mapScreen(); });
    EXPECT_EQ(mapBackgroundRebuilds, rebuilds + 5);
    EXPECT_EQ(frameChecksum(), moving);
    driver().frame([] { mapScreen(); });
    EXPECT_EQ(mapBackgroundRebuilds, rebuilds + 5);
    EXPECT_EQ(frameChecksum(), moving);

    // The same view drawn fresh after dropping the cache: the same picture, dice untouched.
    mapBackgroundInvalidate();
    driver().frame([] { mapScreen(); });
    EXPECT_EQ(frameChecksum(), moving);
    EXPECT_EQ(randomGetState(), dice);
}

TEST_F(StarmapTest, CachedTextsLookLikePrintedTexts)
{
    // Names, labels and force totals of the Overview at a zoom with every text shown.
    inGameMapMode = MAPMODE_OVERVIEW;
    mapView.zoom = 1.0f;
    placePlanetAt(game.capitalPlanet, screenWidth / 2 - 100, screenHeight / 2);
    const auto grab = [this] {
        std::vector<CPixel> out;
        for (int32_t y = 0; y < screenHeight; y++)
            for (int32_t x = 0; x < screenWidth; x++) out.push_back(driver().pixel(x, y));
        return out;
    };
    mapTextCacheEnabled = false;
    driver().frame([] { mapScreen(); });
    const std::vector<CPixel> printed = grab();

    mapTextCacheEnabled = true;
    // Starts with an empty cache, since the frames of SetUp may have filled it. The count of
    // rendered texts is read just after, as the base for the check below.
    mapTextCacheClear();
    const int32_t rendered = mapTextCacheRendered;
    driver().frame([] { mapScreen(); });  // texts printed directly, their pictures queued
    EXPECT_EQ(grab().size(), printed.size());
    driver().frame([] { mapScreen(); });  // pictures made, then drawn from the sheet
    EXPECT_GT(mapTextCacheRendered, rendered + 10);
    const std::vector<CPixel> cached = grab();
    driver().frame([] { mapScreen(); });  // from the sheet with nothing left to make
    const int32_t afterSteady = mapTextCacheRendered;
    driver().frame([] { mapScreen(); });
    // An unchanged view must need no new text pictures. A rising count here would mean that texts
    // are rendered again in each frame, which defeats the cache.
    EXPECT_EQ(mapTextCacheRendered, afterSteady);

    ASSERT_EQ(cached.size(), printed.size());
    int32_t worst = 0;
    for (size_t i = 0; i < cached.size(); i++) {
        // Takes the largest difference of the three colour channels at each pixel over the whole
        // window, so a single badly placed glyph is enough to exceed the limit.
        const int32_t d = std::max({std::abs(cached[i].r - printed[i].r), std::abs(cached[i].g - printed[i].g),
                                    std::abs(cached[i].b - printed[i].b)});
        worst = std::max(worst, d);
    }
    // Only the rounding of the blend differs.
    EXPECT_LE(worst, 3);
    EXPECT_EQ(problems(), "");
}

TEST_F(StarmapTest, AfterAResolutionChangeTheMapAndItsTextsLookAsInAFreshWindow)
{
    // Another screen drawn first after a change: its pictures and glyphs take the texture
    // names of the new context, among them the names the map's sheets had in the old one.
    static std::vector<int32_t> pictures;
    // The list is static, so the 200 pictures are made once per process even when the test is
    // repeated. Each holds 130 * 130 * 4 = 67600 bytes, filled with its own index, which stays
    // below 256.
    if (pictures.empty())
        for (int32_t i = 0; i < 200; i++) {
            const int32_t id = gCreateNewImage(130, 130, "");
            gSetImagePixels(id, 130, 130, std::vector<uint8_t>(130 * 130 * 4, static_cast<uint8_t>(i)));
            pictures.push_back(id);
        }
    const auto otherScreen = [this] {
        screenFrame(
            [] {
                for (int32_t id : pictures) gBlit(id, 0, 0);
                tSetFontSize(16);
                tPrint("0123456789");
            },
            false);
    };
    // The Overview with names and labels, the top bar with its numbers, as the window
    // was opened; then the same after the resolution went to another size and back.
    const auto mapFrame = [this] {
        inGameMapMode = MAPMODE_OVERVIEW;
        mapView.zoom = 1.0f;
        placePlanetAt(game.capitalPlanet, screenWidth / 2 - 100, screenHeight / 2);
        driver().mouseMove(5, screenHeight - 5);
        // Three frames let the background and text caches fill before the captured one. Both sides
        // of the comparison are then drawn from the caches, so they can be required to match
        // exactly and not just within a rounding limit.
        gameFrames(3);
        gameFrame(true);
    };
    otherScreen();
    mapFrame();
    const std::vector<uint8_t> fresh = pixels;
    // The window goes to 1280 wide and back to the fixture's width. The picture taken at 1280 is
    // overwritten by the second pass; only the one at the original size can be compared with the
    // first.
    for (const int32_t w : {1280, GL_FIXTURE_WIDTH}) {
        ASSERT_TRUE(glFixtureOpenWindow(w, GL_FIXTURE_HEIGHT));
        otherScreen();
        mapFrame();
    }
    ASSERT_EQ(fresh.size(), pixels.size());
    int32_t differing = 0;
    for (size_t i = 0; i < fresh.size(); i += 3)
        if (fresh[i] != pixels[i] || fresh[i + 1] != pixels[i + 1] || fresh[i + 2] != pixels[i + 2]) differing++;
    EXPECT_EQ(0, differing);
    EXPECT_EQ(problems(), "");
}

TEST_F(StarmapTest, SpecialSystemsShowTheirCircleOnlyWhereTheyShould)
{
    const int32_t planet = neighbourOfCapital();
    ASSERT_GT(planet, 0);
    mapView.zoom = 1.0f;
    struct Case {
        const char* what;
        uint8_t kind, type;
        int32_t mode;
        bool circle;
        int32_t sprite;  // sprite square (0: not a special picture)
    };
    // Black holes show no circle in either mode tested, while a pulsar shows one in the
    // Communication mode only. The last case is a normal system and has sprite 0, which skips the
    // sprite check.
    const Case cases[] = {
        {"black hole, Overview", SYSTEMKIND_SPECIAL, PLANETTYPE_BLACKHOLE, MAPMODE_OVERVIEW, false, 180},
        {"black hole, Communication", SYSTEMKIND_SPECIAL, PLANETTYPE_BLACKHOLE, MAPMODE_COMMUNICATION, false, 180},
        {"pulsar, Overview", SYSTEMKIND_SPECIAL, PLANETTYPE_PULSAR, MAPMODE_OVERVIEW, false, 180},
        {"pulsar, Communication", SYSTEMKIND_SPECIAL, PLANETTYPE_PULSAR, MAPMODE_COMMUNICATION, true, 180},
        {"pulsar, Astronomy", SYSTEMKIND_SPECIAL, PLANETTYPE_PULSAR, MAPMODE_ASTRONOMY, false, 180},
        {"normal, Overview", SYSTEMKIND_NORMAL, 3, MAPMODE_OVERVIEW, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        planets[planet].systemKind = c.kind;
        planets[planet].type = c.type;
        inGameMapMode = c.mode;
        // The planet is neither the last centred nor the selected one, so its circle is checked in
        // its plain state in each case.
        mapView.lastCentred = 0;
        inGameSelectedPlanet = 0;
        mapBackgroundInvalidate();
        int32_t sx = 0, sy = 0;
        const std::vector<CMapDrawRecord> log = drawPlanetUnhovered(planet, &sx, &sy);
        const float f = c.kind == SYSTEMKIND_SPECIAL ? 6.0f : (c.mode == MAPMODE_ASTRONOMY ? 1.5f : 1.0f);
        const std::vector<CMapDrawRecord> circles = imagesAt(log, MAP_IMAGE_CIRCLE, sx, sy);
        bool baseCircle = false;
        for (const CMapDrawRecord& r : circles)
            if (r.w == static_cast<int32_t>(30.0f * f * 1.25f)) baseCircle = true;
        EXPECT_EQ(baseCircle, c.circle);
        if (c.sprite) {
            const std::string file = "data/images/planet/planet" + std::to_string(c.type) + "map.png";
            const std::vector<CMapDrawRecord> sprites = imagesAt(log, file.c_str(), sx, sy);
            ASSERT_EQ(sprites.size(), 1u);
            EXPECT_EQ(sprites[0].w, c.sprite);  // six times the normal 30
        }
    }
    EXPECT_EQ(problems(), "");
}

TEST_F(StarmapTest, StarbaseModeColoursByJumpsWhateverTheOwner)
{
    const int32_t planet = neighbourOfCapital();
    ASSERT_GT(planet, 0);
    inGameMapMode = MAPMODE_STARBASES;
    mapView.zoom = 1.0f;
    struct Case {
        int16_t jumps;
        uint8_t r, g, b;
    };
    // Jumps 1 and 2 share one colour and 3 and 4 another. Outside that range, at -1, 0, 5 and 40,
    // the circle is grey, so both edges of each band are covered.
    const Case cases[] = {{-1, 50, 50, 50},  {0, 50, 50, 50},   {1, 147, 234, 249}, {2, 147, 234, 249},
                          {3, 255, 223, 43}, {4, 255, 223, 43}, {5, 50, 50, 50},    {40, 50, 50, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.jumps);
        planets[planet].jumpsToStarbase = c.jumps;
        mapView.lastCentred = 0;
        inGameSelectedPlanet = 0;
        int32_t sx = 0, sy = 0;
        const std::vector<CMapDrawRecord> log = drawPlanetUnhovered(planet, &sx, &sy);
        const std::vector<CMapDrawRecord> circles = imagesAt(log, MAP_IMAGE_CIRCLE, sx, sy);
        ASSERT_EQ(circles.size(), 1u);
        EXPECT_EQ(circles[0].r, c.r);
        EXPECT_EQ(circles[0].g, c.g);
        EXPECT_EQ(circles[0].b, c.b);
        EXPECT_EQ(circles[0].a, 255);
    }
}

TEST_F(StarmapTest, OwnerCrestTurnsLargeAtZoomTwo)
{
    const int32_t planet = game.capitalPlanet;
    inGameMapMode = MAPMODE_OVERVIEW;
    // The crest follows the owner shown to the player when there is one, and the real owner
    // otherwise; the expected file names must be chosen in the same way.
    const int32_t crestOwner = planets[planet].shownOwner > 0 ? planets[planet].shownOwner : planets[planet].owner;
    // If both crests were the same file, the counts below could not tell the large one from the
    // small one.
    ASSERT_STRNE(owners[crestOwner].crest, owners[crestOwner].crestSmall);
    struct Case {
        float zoom;
        bool large;
    };
    // The switch is inclusive: 1.99 still draws the small crest and exactly 2.0 the large one. The
    // 0.5 case comes last, so the map must also return to the small crest.
    for (const Case& c : {Case{1.99f, false}, Case{2.0f, true}, Case{3.0f, true}, Case{0.5f, false}}) {
        SCOPED_TRACE(c.zoom);
        mapView.zoom = c.zoom;
        int32_t sx = 0, sy = 0;
        const std::vector<CMapDrawRecord> log = drawPlanetUnhovered(planet, &sx, &sy);
        EXPECT_EQ(imagesAt(log, owners[crestOwner].crest, sx, sy).size(), c.large ? 1u : 0u);
        EXPECT_EQ(imagesAt(log, owners[crestOwner].crestSmall, sx, sy).size(), c.large ? 0u : 1u);
    }
}

TEST_F(StarmapTest, NamesNeedZoomPointThreeFiveWhileResourceIconsStay)
{
    const int32_t planet = neighbourOfCapital();
    ASSERT_GT(planet, 0);
    planets[planet].ruins = 1;
    inGameMapMode = MAPMODE_RESOURCES;
    struct Case {
        float zoom;
        bool name;
    };
    // The limit is inclusive, with 0.34 hiding the name and 0.35 showing it. The ruins icon is
    // expected at each of these zooms.
    for (const Case& c : {Case{0.2f, false}, Case{0.34f, false}, Case{0.35f, true}, Case{1.0f, true}}) {
        SCOPED_TRACE(c.zoom);
        mapView.zoom = c.zoom;
        int32_t sx = 0, sy = 0;
        const std::vector<CMapDrawRecord> log = drawPlanetUnhovered(planet, &sx, &sy);
        EXPECT_EQ(textsOf(log, planets[planet].name).size(), c.name ? 1u : 0u);
        int32_t ix = 0, iy = 0;
        // The icon hangs 8 planet units above the planet, so its distance on the screen scales
        // with the zoom: 32 pixels at 1.0 but only about 6 at 0.2.
        mapProject(planets[planet].x, planets[planet].y - 8, &ix, &iy);
        EXPECT_EQ(imagesAt(log, "data/images/ruins1.png", ix, iy).size(), 1u);
    }
}

TEST_F(StarmapTest, AstronomyLinesOfTheHoveredPlanet)
{
    const int32_t planet = neighbourOfCapital();
    ASSERT_GT(planet, 0);
    inGameMapMode = MAPMODE_ASTRONOMY;
    mapView.zoom = 1.0f;
    struct Case {
        const char* what;
        uint8_t explored, star;
        std::vector<std::pair<std::string, int32_t>> lines;  // text, y below the planet
    };
    const std::string type = planetGetPlanetTypeName(planets[planet].type);
    const std::string typeLine = type + (planets[planet].moon ? " planet with a moon" : " planet");
    // Lines stack from 12 pixels below the planet in steps of 18. An unexplored planet has no type
    // line, so the effect of its star moves up from 30 to 12; a blue star brings two lines of its
    // own.
    const Case cases[] = {
        {"unexplored, yellow", 0, STAR_YELLOW, {{"Habitability of the planet +2.", 12}}},
        {"explored, yellow", 1, STAR_YELLOW, {{typeLine, 12}, {"Habitability of the planet +2.", 30}}},
        {"unexplored, blue",
         0,
         STAR_BLUE,
         {{"+0.20 research points per turn generated.", 12},
          {"Communication degraded by one level due to local blue sun emission.", 30}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        planets[planet].explored = c.explored;
        planets[planet].starColour = c.star;
        placePlanetAt(planet, 420, 380);
        int32_t sx = 0, sy = 0;
        screenOf(planet, &sx, &sy);
        driver().mouseMove(sx, sy);
        // Hover lines depend on the planet found in an earlier frame, so two frames pass before
        // the logged one. The assertion that follows makes sure the hover took hold before any
        // text is looked for.
        const std::vector<CMapDrawRecord> log = drawnFrames(3);
        ASSERT_EQ(mapView.previousHovered, planet);
        for (const auto& line : c.lines) {
            const std::vector<CMapDrawRecord> found = textsOf(log, line.first);
            ASSERT_EQ(found.size(), 1u) << line.first;
            EXPECT_EQ(found[0].y, sy + line.second) << line.first;
            EXPECT_LE(std::abs(found[0].x + found[0].w / 2 - sx), 1) << line.first;
        }
        // Nothing else of the hovered planet's lines: the second line only when listed.
        if (c.lines.size() == 1) {
            for (const CMapDrawRecord& r : log)
                if (r.image == 0 && r.y == sy + 30) ADD_FAILURE() << "unexpected line " << r.text;
        }
    }
}

TEST_F(StarmapTest, SpaceForceTotalOfAnEmpirePlanet)
{
    const int32_t planet = neighbourOfCapital();
    ASSERT_GT(planet, 0);
    CPlanet& p = planets[planet];
    p.owner = OWNER_EMPIRE;
    p.shownOwner = OWNER_EMPIRE;
    p.recon = 1;
    inGameMapMode = MAPMODE_OVERVIEW;
    mapView.zoom = 1.0f;
    tSetColorById(2);
    // The expected colour is read from the text cursor after choosing colour 2, so the test
    // follows the colour table and holds no values of its own.
    const uint8_t white[3] = {textCursor.red, textCursor.green, textCursor.blue};
    struct Case {
        const char* what;
        int32_t guard, forces;
        bool grey;
    };
    const Case cases[] = {{"no guard target, no forces", 0, 0, true},
                          {"guard target, no forces", 5, 0, false},
                          {"no guard target, forces", 0, 1500, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        p.borderGuardTarget = c.guard;
        // Totals of other owners at this planet could be drawn in the same place with the same
        // digits; clearing them leaves the Empire's figure as the one to find.
        for (int32_t o = 0; o < OWNER_SLOTS; o++) planetOwners[planet][o].sfTotal = 0;
        planetOwners[planet][OWNER_EMPIRE].sfTotal = c.forces;
        int32_t sx = 0, sy = 0;
        const std::vector<CMapDrawRecord> found =
            textsOf(drawPlanetUnhovered(planet, &sx, &sy), formatThousands(c.forces));
        ASSERT_FALSE(found.empty());
        const CMapDrawRecord* mine = nullptr;
        for (const CMapDrawRecord& r : found)
            if (std::abs(r.x + r.w / 2 - sx) <= 1 && r.y > sy) mine = &r;
        ASSERT_NE(mine, nullptr);
        // The total is grey only when both the guard target and the forces are zero. A target of 5
        // without forces keeps the normal colour.
        if (c.grey) {
            EXPECT_EQ(mine->r, 100);
            EXPECT_EQ(mine->g, 100);
            EXPECT_EQ(mine->b, 100);
        } else {
            EXPECT_EQ(mine->r, white[0]);
            EXPECT_EQ(mine->g, white[1]);
            EXPECT_EQ(mine->b, white[2]);
        }
    }
}

TEST_F(StarmapTest, BorderDistanceModeColoursAndSizes)
{
    const int32_t planet = neighbourOfCapital();
    ASSERT_GT(planet, 0);
    inGameMapMode = MAPMODE_DEV_BORDER;
    mapView.zoom = 1.0f;
    struct Case {
        int32_t distance;
        bool focusOwns;  // the planet belongs to the focused owner (the Empire)
        int32_t font;
        uint8_t r, g, b;
    };
    // Size depends on distance alone: 17 for 1, 13 for 2 and 10 otherwise. Colour depends on the
    // owner at 1, 2 and -1, but from 3 up it is the same pale green for both kinds of planet.
    const Case cases[] = {
        {1, true, 17, 255, 250, 0},  {1, false, 17, 255, 50, 50},  {2, true, 13, 255, 250, 0},
        {2, false, 13, 255, 50, 50}, {3, true, 10, 200, 255, 200}, {7, false, 10, 200, 255, 200},
        {-1, true, 10, 255, 250, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.distance << (c.focusOwns ? " own" : " other"));
        planets[planet].owner = c.focusOwns ? OWNER_EMPIRE : 0;
        planetOwners[planet][OWNER_EMPIRE].borderDistance = c.distance;
        int32_t sx = 0, sy = 0;
        const std::vector<CMapDrawRecord> found =
            textsOf(drawPlanetUnhovered(planet, &sx, &sy), std::to_string(c.distance));
        const CMapDrawRecord* mine = nullptr;
        for (const CMapDrawRecord& r : found)
            if (r.y > sy && std::abs(r.x - sx) <= 1) mine = &r;
        ASSERT_NE(mine, nullptr);
        EXPECT_EQ(mine->h, c.font);
        EXPECT_EQ(mine->r, c.r);
        EXPECT_EQ(mine->g, c.g);
        EXPECT_EQ(mine->b, c.b);
    }
}

TEST_F(StarmapTest, MinimapPressMovesTheCamera)
{
    const int32_t W = screenWidth, H = screenHeight;
    driver().mouseDown(W - 105, H - 105);
    gameFrame();
    EXPECT_EQ(mapView.minimapDrag, 1);
    // The press is 100 pixels into the minimap, counted from W - 205, and 100 * 10 * 3 - 3000 is
    // 0, the middle of the map. Fifty pixels further right gives 1500 * 1.333 = 1999.5.
    EXPECT_FLOAT_EQ(mapView.centreX, static_cast<float>((100 * 10 * 3 - 3000)) * 1.333f);
    driver().mouseMove(W - 55, H - 105);
    gameFrame();
    EXPECT_FLOAT_EQ(mapView.centreX, static_cast<float>((150 * 10 * 3 - 3000)) * 1.333f);
    driver().mouseUp(W - 55, H - 105);
    gameFrame();
    EXPECT_EQ(mapView.minimapDrag, 0);
    // A drag begun on the minimap must not also count as a drag of the map, or the camera would be
    // moved twice by one gesture.
    EXPECT_EQ(mapView.mapDrag, 0);
}

TEST_F(StarmapTest, LaneStylesFollowExplorationCoreWorldsAndMode)
{
    // A lane from its lower-numbered end, that end on the screen.
    int32_t a = 0, b = 0;
    for (int32_t i = 1; i <= lastPlanet && !a; i++)
        for (int32_t k = 0; k < planets[i].laneCount; k++)
            if (planets[i].lanes[k] > i && planets[i].systemKind == SYSTEMKIND_NORMAL) {
                a = i;
                b = planets[i].lanes[k];
                break;
            }
    ASSERT_GT(a, 0);
    // Only this one lane: the other slots of a are emptied.
    for (int32_t k = 0; k < 8; k++) {
        // The lane is described in three parallel arrays, which have to agree with each other and
        // with laneCount. Slot 0 keeps the one lane and the other seven are emptied.
        planets[a].lanes[k] = k == 0 ? static_cast<int16_t>(b) : 0;
        planets[a].laneSlots[k] = k == 0 ? static_cast<int16_t>(b) : 0;
        planets[a].laneEnabled[k] = k == 0 ? 1 : 0;
    }
    planets[a].laneCount = 1;
    mapView.zoom = 1.0f;
    placePlanetAt(a, 400, 380);

    struct Line {
        float width;
        bool dashed;
        int32_t red;
    };
    struct Case {
        const char* what;
        int32_t mode;
        uint8_t exploredA, exploredB, coreA, coreB;
        std::vector<Line> lines;
    };
    // This gives 124. In the expected lines a red of -1 stands for a colour that is not checked.
    const int32_t grey = static_cast<int32_t>(155 * 0.8f);
    // Batch widths: the dark underlay at its width, the colour lines at 1000 + width.
    const Case cases[] = {
        {"unexplored ends are invisible", MAPMODE_OVERVIEW, 0, 0, 0, 0, {}},
        {"developer modes dash every slot", MAPMODE_DEV_PATH, 0, 0, 0, 0, {{4.5f, true, 0}, {1002.0f, true, -1}}},
        {"explored ends are plain", MAPMODE_OVERVIEW, 1, 1, 0, 0, {{4.5f, false, 0}, {1002.0f, false, -1}}},
        {"one unexplored end dashes", MAPMODE_OVERVIEW, 1, 0, 0, 0, {{4.5f, true, 0}, {1002.0f, true, -1}}},
        {"core worlds are wide even with an unexplored end",
         MAPMODE_OVERVIEW,
         1,
         0,
         1,
         1,
         {{4.5f * 4.9f, true, 0}, {1007.0f, true, -1}, {1002.8f, false, -1}}},
        {"noble houses mode greys other lanes", MAPMODE_HOUSES, 1, 1, 0, 0, {{4.5f, false, 0}, {1002.0f, false, grey}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        inGameMapMode = c.mode;
        planets[a].explored = c.exploredA;
        planets[b].explored = c.exploredB;
        planets[a].coreWorld = c.coreA;
        planets[b].coreWorld = c.coreB;
        // drawPlanetLinks adds to the batches, so lines left from the case before would be counted
        // as drawn in this one.
        for (CMapLineBatch& batch : starmap.lineBatches) batch.vertices.clear();
        starmap.mode = 0;
        // The drawing step is called directly for one planet, outside a frame, so the batches hold
        // just this planet's lines and can be read before anything is sent to the screen.
        starmap.current = a;
        starmap.drawPlanetLinks();
        std::vector<Line> got;
        for (const CMapLineBatch& batch : starmap.lineBatches)
            if (!batch.vertices.empty()) got.push_back({batch.width, batch.dashed, batch.vertices[0].r});
        // Both lists are sorted by width, widest first, so the order in which the map fills its
        // batches does not matter. For the core worlds this gives 1007, 1002.8 and 22.05.
        std::sort(got.begin(), got.end(), [](const Line& x, const Line& y) { return x.width > y.width; });
        std::vector<Line> want = c.lines;
        std::sort(want.begin(), want.end(), [](const Line& x, const Line& y) { return x.width > y.width; });
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < got.size(); i++) {
            EXPECT_NEAR(got[i].width, want[i].width, 1e-3) << i;
            EXPECT_EQ(got[i].dashed, want[i].dashed) << i;
            if (want[i].red >= 0) {
                EXPECT_EQ(got[i].red, want[i].red) << i;
            }
        }
    }
    // starmap is shared, so lines left in its batches would still be there for the next drawing.
    for (CMapLineBatch& batch : starmap.lineBatches) batch.vertices.clear();
}

TEST_F(StarmapTest, ANegativeOwnerEndsTheDrawWithAFatalError)
{
    planets[3].owner = -2;
    driver().frame([] { mapScreen(); });
    EXPECT_TRUE(logged("[error] map:Owner -2"));
    // The planets outlive this test's frame; a valid owner goes back so that later drawing does
    // not run into the same error.
    planets[3].owner = 0;
}

TEST_F(StarmapTest, KeysPanTheCameraByFrameTimeAndScrollSpeed)
{
    mapView.zoom = 2.0f;
    frameTiming.frameDelta = 10.0f;
    controlsSettings.scrollspeed = 100;
    // Sends raw key events so that a key stays down until its release is sent. Each press
    // therefore needs the matching release at the end of the test, or the camera would keep
    // moving.
    const auto held = [](int32_t key, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = key;
        inputApplyEvent(e);
    };
    const float x0 = mapView.centreX, y0 = mapView.centreY;
    held(SDLK_RIGHT, true);
    held(SDLK_d, true);
    held(SDLK_UP, true);
    driver().frame([] {
        // Set again inside the frame, just before the map reads it, so the distance is computed
        // from 10.0 and not from the time the frame really took.
        frameTiming.frameDelta = 10.0f;
        mapScreen();
    });
    // Each key moves by the frame time divided by the zoom, 10 / 2 = 5 units, so two make 10.
    // Vertical movement is slower by a factor of 0.7, giving 3.5 units for the line below.
    EXPECT_FLOAT_EQ(mapView.centreX, x0 + 2 * 10.0f / 2.0f);  // arrow and letter together move twice
    EXPECT_FLOAT_EQ(mapView.centreY, y0 - 0.7f * 10.0f / 2.0f);
    held(SDLK_RIGHT, false);
    held(SDLK_d, false);
    held(SDLK_UP, false);
}

TEST_F(StarmapTest, MapModeKeysSwitchTheColouring)
{
    const struct {
        int32_t key, mode;
    } cases[] = {{SDLK_x, MAPMODE_STARBASES}, {SDLK_c, MAPMODE_COMMUNICATION}, {SDLK_v, MAPMODE_HOUSES},
                 {SDLK_b, MAPMODE_RESOURCES}, {SDLK_n, MAPMODE_ASTRONOMY},     {SDLK_z, MAPMODE_OVERVIEW}};
    for (const auto& c : cases) {
        driver().key(c.key);
        gameFrame();
        EXPECT_EQ(mapModeCurrent(), c.mode) << c.key;
    }
    EXPECT_EQ(problems(), "");
}

// Needs no window or game state, so it runs without the fixture. Colours without an effect, and
// the value 0, give the text "None" and not an empty string or null.
TEST(StarmapSunTest, SunEffectsFollowTheStarColours)
{
    EXPECT_STREQ(mapSunEffectText(STAR_RED), "Habitability of the planet -1.");
    EXPECT_STREQ(mapSunEffectText(STAR_BROWN), "None");
    EXPECT_STREQ(mapSunEffectText(STAR_YELLOW), "Habitability of the planet +2.");
    EXPECT_STREQ(mapSunEffectText(0), "None");
}

}  // namespace
