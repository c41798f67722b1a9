// ingame_test_support.h: a fixture that starts a new game in a temporary game folder and
// runs real in-game frames in the offscreen window, with input injected through SDL's
// event queue as the main loop polls it. The application's own wiring is installed
// (appInstallHooks) and taken away again by the application's own undo (appRemoveHooks),
// its start-up definitions run (gameDefinitionsInit) and its own per-frame dispatch runs
// (appFrameScreens), so a hook, a start-up step or an application state the application
// gains reaches these tests as it is.
#pragma once
#include "engine/core/dice.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/mainloop.h"
#include "engine/gfx/window.h"
#include "game/app/app.h"
#include "game/flow/flow_hooks.h"
#include "game/flow/save.h"
#include "game/flow/gamestate.h"
#include "game/flow/newgame.h"
#include "game/flow/startup.h"
#include "game/model/app_values.h"
#include "game/model/deftables.h"
#include "game/model/delaunay.h"
#include "game/model/records.h"
#include "game/model/report.h"
#include "game/ui/ingame.h"
#include "game/ui/ingame_util.h"
#include "game/ui/reports_window.h"
#include "game/ui/starmap.h"
#include "game/ui/topbar.h"
#include "military/model/aliens_actions.h"
#include "court/model/audience.h"
#include "court/model/court_services.h"
#include "court/model/house.h"
#include "court/ui/court_screens.h"
#include "gui/gui.h"
#include "gui/model/gui_services.h"
#include "gui/model/richtext.h"
#include "gui/model/tooltip_model.h"
#include "gui/modal.h"
#include "gui/model/util.h"
#include "gui/textinput.h"
#include "gui/tooltip.h"
#include "tests/support/gl/gui_driver.h"
#include "tests/support/gl/layout_guard.h"

#include <SDL2/SDL.h>

#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

/** A day of audiences as the throne room shows it: eleven of the court's and the houses'
 *  people visit (the fourth with the test audience), the queue emptied first. */
inline void audienceTestQueueDay()
{
    audienceTypesDefineAll();
    audienceQueueClear();
    int32_t queued = 0;
    for (int32_t i = 1; i < static_cast<int32_t>(personnel.size()) && queued < 11; i++) {
        const CPersonnel& p = personnel[static_cast<size_t>(i)];
        if (!p.alive || !(p.courtier || p.houseMember)) continue;
        audienceAdd(queued == 3 ? AUDIENCETYPE_TEST : AUDIENCETYPE_VISIT, 0, 0, i);
        queued++;
    }
}

/** A new game and real in-game frames. */
class CIngameTest : public CGuiDriverTest {
protected:
    void SetUp() override
    {
        CGuiDriverTest::SetUp();
        // The application's installations of its start-up: the log's printer, the colour
        // ids, the kit's, flow's, in-game and front-end hooks, the options the kit asks for
        // and the sound of a refused load.
        appInstallHooks();
        folders().writeFile("tmp/keep.txt", "");
        delaunaySetTempFolder(folders().gameFolder() + "tmp");
        programStart();
        randomSetSeed(4242);
        galaxySize = 1;
        newGame();
        layoutGuardInstall();
    }
    /** The game as the program starts it: the build's version text, the application's
     *  start-up definitions (the sound list, the gameplay options, the achievements and the
     *  rules' start-up), then the running game entered as the title enters it (the in-game
     *  state, just entered). */
    static void programStart()
    {
        versionBuildString();
        gameDefinitionsInit();
        appState = APPSTATE_INGAME;
        appScreenEntered = 1;
    }
    void TearDown() override
    {
        layoutGuardRemove();
        // The application's shutdown, then what appInstallHooks installed, taken away by
        // the application itself.
        gameShutdown();
        appRemoveHooks();
        delaunaySetTempFolder("");
        // So that the next test of the program starts as the program does.
        programReset();
        CGuiDriverTest::TearDown();
    }
    /** What a test left in the game, the in-game frame and the application values, back to
     *  what a program holds before its start-up; programStart then starts it again. */
    static void programReset()
    {
        gameStateResetAll();
        ingameResetAll();
        interfaceUtilReset();
        reportsWindowReset();
        topBarReloadColours();
        mapResetView();
        appValuesReset();
    }

    /** One frame as the main loop runs it: poll, begin, the application's frame (in the
     *  in-game state runGame), the frame's elements recorded, end of GUI frame, swap. With
     *  capture, the window's pixels are read before the swap. */
    void gameFrame(bool capture = false) { screenFrame(appFrameScreens, capture); }
    /** One frame of a screen function: poll, begin, the screen, the frame's elements
     *  recorded, end of GUI frame, swap (pixels read first with capture). This loop is the
     *  tests' own: the main loop's frame (appFrame) would end the GUI frame before its
     *  elements and pixels could be read. */
    void screenFrame(const std::function<void()>& screen, bool capture)
    {
        inputBeginPolling(static_cast<int32_t>(SDL_GetModState()));
        SDL_Event event;
        while (SDL_PollEvent(&event)) engineHandleEvent(event);
        layoutGuardClear();
        gClearScreen();
        gBeginFrame();
        EngineGraphics::setMode(GFX_MODE_LINEARSCALE, 1);
        screen();
        if (layoutChecked) {
            EXPECT_LAYOUT_CLEAN("a frame");
        }
        if (capture) pixels = glFixtureReadWindow();
        placedIds.clear();
        placedElements.clear();
        for (int32_t i = 0; i < guiContext.elementCount; i++) {
            placedIds.insert(guiContext.elements[i].id);
            placedElements.push_back(guiContext.elements[i]);
        }
        guiEndFrame();
        engineRenderFrame();
    }
    /** n frames. */
    void gameFrames(int32_t n)
    {
        for (int32_t i = 0; i < n; i++) gameFrame();
    }
    /** The plain text of the tooltip a frame of the screen shows with the mouse moved to
     *  (x, y) ("" when none); the tooltip is cleared for the next frame. */
    std::string hoverTip(const std::function<void()>& screen, int32_t x, int32_t y)
    {
        driver().mouseMove(x, y);
        std::string text;
        driver().frame([&] {
            screen();
            const CTooltipManager& m = tooltipManager();
            if (m.active) text = richTextPlain(m.text);
            tooltipReset();
        });
        return text;
    }
    /** A key in the next frame (pressed and released). */
    void key(int32_t keycode) { driver().key(keycode); }
    /** The pixel of the last captured frame. */
    CPixel pixel(int32_t x, int32_t y) const
    {
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(windowWidth) + static_cast<size_t>(x)) * 3;
        return CPixel{pixels[i], pixels[i + 1], pixels[i + 2]};
    }
    /** Whether the log of this test holds a message containing the text. */
    static bool logged(const char* text)
    {
        for (const CLogMessage& m : engineLog.stored)
            if (m.text.find(text) != std::string::npos) return true;
        return false;
    }
    /** Whether an element of that id was placed in the last frame. */
    bool placed(int32_t id) const { return placedIds.count(id) != 0; }
    /** The element placed last frame under the id, or null. */
    const CGUIElement* find(int32_t id) const
    {
        for (const CGUIElement& e : placedElements)
            if (e.id == id) return &e;
        return nullptr;
    }
    /** Clicks the middle of the element placed last frame under the id, then runs a frame.
     *  False (and a test failure) when there was none. */
    bool clickElement(int32_t id)
    {
        const CGUIElement* e = find(id);
        EXPECT_NE(e, nullptr) << "no element " << id;
        if (e == nullptr) return false;
        driver().click(e->x + e->w / 2, e->y + e->h / 2);
        gameFrame();
        return true;
    }
    /** The first control drawn last frame with that label, or null. It is looked up in
     *  the drawing record, which holds every control, also those that share an id (of
     *  those the kit keeps only the last element). */
    static const CLayoutItem* labelled(const std::string& label)
    {
        for (const CLayoutItem& item : layoutGuardRecord().items)
            if (item.kind == LAYOUT_CONTROL && item.text == label) return &item;
        return nullptr;
    }
    /** Clicks the middle of the control drawn last frame with that label, then runs a
     *  frame. */
    void clickLabel(const std::string& label)
    {
        const CLayoutItem* e = labelled(label);
        ASSERT_NE(e, nullptr) << "no control labelled \"" << label << "\"";
        driver().click(e->x + e->w / 2, e->y + e->h / 2);
        gameFrame();
    }
    /** A key pressed with the modifiers held, then one frame; the modifiers are let go
     *  after it. */
    void keyFrame(int32_t keycode, uint16_t mods)
    {
        SDL_SetModState(static_cast<SDL_Keymod>(mods));
        driver().key(keycode, mods);
        gameFrame();
        SDL_SetModState(KMOD_NONE);
    }
    /** The first race after the Empire that is in play, run by its AI and has an
     *  ambassador (its race window shows every tab); 0 when none has. */
    static int32_t firstCivilizedRace()
    {
        for (int32_t o = OWNER_EMPIRE + 1; o < ownerCount; ++o)
            if (aliensHasAmbassador(o) && owners[o].aiActive) return o;
        return 0;
    }
    /** The owner's lowest-numbered planet; 0 when it has none. */
    static int32_t firstPlanetOf(int32_t owner)
    {
        for (int32_t p = 1; p <= lastPlanet; ++p)
            if (planets[p].owner == owner) return p;
        return 0;
    }
    /** Warnings and errors logged since the test began; the fixture loads no mouse cursors,
     *  so the cursor's complaints are left out. */
    static std::vector<std::string> problems()
    {
        std::vector<std::string> out;
        for (const CLogMessage& m : engineLog.stored)
            if (m.level >= LOG_WARNING && m.text.rfind("[cursor]", 0) != 0) out.push_back(m.text);
        return out;
    }
    /** Appends the bytes of a record to a snapshot of the game. */
    static void snapshotAdd(std::vector<uint8_t>& bytes, const void* record, size_t size)
    {
        const uint8_t* q = static_cast<const uint8_t*>(record);
        bytes.insert(bytes.end(), q, q + size);
    }
    /** Every frame from now on is checked by the layout guard (the tests that open every
     *  window of a screen set it). */
    bool layoutChecked = false;
    std::vector<uint8_t> pixels;
    std::set<int32_t> placedIds;
    std::vector<CGUIElement> placedElements;
};
