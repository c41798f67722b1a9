// gui_driver.h: runs real interface frames with injected mouse and keyboard input.
//
// Events are pushed into SDL's queue (SDL_PushEvent) and reach engineInput through the
// engine's own event handling, exactly as the main loop polls them: one poll before each
// frame. A frame then runs in the order of the in-game frame: gBeginFrame, the modal
// input block, the screen under test, the modal box and quick menu, an optional end hook
// (the active tooltip), the cursor rule; the frame's elements are recorded and its pixels
// read before the GUI frame ends and the buffers are swapped.
//
// Typical test:
//   class MyGuiTest : public CGuiDriverTest {};
//   TEST_F(MyGuiTest, ButtonClicks) {
//       bool clicked = false;
//       auto screen = [&] { clicked = guiButton(7, 100, 100, 80, 25, "Go"); };
//       driver().frame(screen);                       // lay it out once
//       driver().click(120, 110);                     // press and release in one frame
//       driver().frame(screen);
//       EXPECT_TRUE(clicked);
//       EXPECT_TRUE(driver().element(7)->clicked);
//   }
//
// The parts that call into the interface kit are defined inline here, so they are built
// into the test that uses them (the support library itself links only the engine).
#pragma once
#include "engine/core/input.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/font.h"
#include "engine/gfx/mainloop.h"
#include "engine/gfx/text.h"
#include "gui/gui.h"
#include "gui/gui_host.h"
#include "gui/modal.h"
#include "gui/model/tooltip_model.h"
#include "gui/progress.h"
#include "gui/scroller.h"
#include "gui/textinput.h"
#include "gui/window.h"
#include "tests/support/gl/gl_fixture.h"
#include "tests/support/gl/layout_guard.h"

#include <SDL2/SDL_events.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

/** One element as recorded at the end of a frame. */
struct CGuiDriverElement {
    int32_t id = 0;
    int32_t type = 0;
    int32_t x = 0, y = 0, w = 0, h = 0;
    bool clicked = false;
    bool state = false;
    bool hovered = false;
    bool pressed = false;
    std::string label;
};

/** Drives frames of the interface kit in the offscreen window. */
class CGuiDriver {
public:
    /** Resets the kit's state (GUI core, window frame, text input, scroller, progress
     *  style, modal box, navigation) and loads the style. Needs the window open. */
    CGuiDriver()
    {
        guiDriverResetKit();
        dropPendingEvents();
    }
    ~CGuiDriver()
    {
        dropPendingEvents();
        guiDriverResetKit();
    }

    // [SECTION] Input (delivered by the poll before the next frame; layout units)
    /** Moves the mouse there. */
    void mouseMove(int32_t x, int32_t y);
    /** Moves there, then presses the left button. */
    void mouseDown(int32_t x, int32_t y);
    /** Moves there, then releases the left button. */
    void mouseUp(int32_t x, int32_t y);
    /** Press and release in the same frame. */
    void click(int32_t x, int32_t y);
    /** A key pressed (and released) with the given modifier state (KMOD_ bits). */
    void key(int32_t keycode, uint16_t modifiers = 0);
    /** A key pressed, or let go, alone (a key held over frames lies between the two). */
    void keyDown(int32_t keycode, uint16_t modifiers = 0);
    void keyUp(int32_t keycode, uint16_t modifiers = 0);
    /** A wheel step (positive: away from the user). */
    void wheel(int32_t dy);

    // [SECTION] Frames
    /** Polls the pending events, then runs one frame with the screen. */
    void frame(const std::function<void()>& screen);
    /** Runs n frames of the same screen. */
    void frames(int32_t n, const std::function<void()>& screen)
    {
        for (int32_t i = 0; i < n; i++) frame(screen);
    }

    // [SECTION] Reading the last frame
    /** The element with that id as it was at the end of the last frame, or null. */
    const CGuiDriverElement* element(int32_t id) const;
    /** Every element of the last frame, in placement order. */
    const std::vector<CGuiDriverElement>& elements() const { return recorded; }
    /** Window pixel (layout units at uiScale 1) of the last frame. */
    CPixel pixel(int32_t x, int32_t y) const;
    /** Frames run so far. */
    int32_t frameCount() const { return frameNumber; }

    /** The in-game frame passes true (the title menu false). */
    bool quickMenuAllowed = true;
    /** Read the window's pixels every frame (off for speed when a test needs none). */
    bool capturePixels = true;
    /** Runs after the modal box, before the cursor rule (e.g. tooltipDrawActive). */
    std::function<void()> frameEnd;

    /** Every piece of the kit's state back to its start, and the style loaded. */
    static void guiDriverResetKit();

private:
    /** Stamps and pushes one event into SDL's queue. */
    void push(SDL_Event& e);
    /** The main loop's polling step (per-frame reset, then every pending event). */
    void pollEvents();
    /** Empties SDL's queue and the input record. */
    static void dropPendingEvents();
    /** Reads the window's pixels of the frame being drawn. */
    void capture();
    std::vector<CGuiDriverElement> recorded;
    std::vector<uint8_t> pixels;
    int32_t pixelsW = 0, pixelsH = 0;
    uint16_t pendingMods = 0;
    int32_t frameNumber = 0;
};

/** Fixture: temp folders, the window open, the renderer reset, fonts and style loaded, a
 *  fresh driver. Frames are begun and ended by the driver (not by the fixture). */
class CGuiDriverTest : public CTempFoldersTest {
protected:
    /** Folders, window, renderer, fonts and a fresh driver. */
    void SetUp() override
    {
        CTempFoldersTest::SetUp();
        ASSERT_TRUE(glFixtureOpenWindow()) << SDL_GetError();
        glFixtureResetRenderer();
        fontInit();
        tSetEffect(TEXT_EFFECT_NONE);
        tSetColor(255, 255, 255);
        tSetPosition(0, 0);
        driver_ = std::make_unique<CGuiDriver>();
    }
    /** The driver first (it resets the kit), then the fonts and folders. */
    void TearDown() override
    {
        driver_.reset();
        fontQuit();
        CTempFoldersTest::TearDown();
    }
    /** The test's driver. */
    CGuiDriver& driver() { return *driver_; }

private:
    std::unique_ptr<CGuiDriver> driver_;
};

// [SECTION] Inline parts (they call into the interface kit)

inline void CGuiDriver::guiDriverResetKit()
{
    guiResetAll();
    guiHostReset();
    guiLoadStyle();
}

/** gBeginFrame, modal block, screen, modal box and quick menu, end hook, cursor rule;
 *  then the elements are recorded and the pixels read before the frame ends. */
inline void CGuiDriver::frame(const std::function<void()>& screen)
{
    pollEvents();
    layoutGuardClear();
    gClearScreen();
    gBeginFrame();
    modalBoxInputBegin(quickMenuAllowed);
    if (screen) screen();
    modalBoxFrame();
    if (frameEnd) frameEnd();
    guiUpdateCursor();
    recorded.clear();
    for (int32_t i = 0; i < guiContext.elementCount; i++) {
        const CGUIElement& e = guiContext.elements[i];
        CGuiDriverElement r;
        r.id = e.id;
        r.type = e.type;
        r.x = e.x;
        r.y = e.y;
        r.w = e.w;
        r.h = e.h;
        r.clicked = e.clicked;
        r.state = e.state;
        r.hovered = e.hovered;
        r.pressed = e.pressed;
        r.label = e.label.text;
        recorded.push_back(r);
    }
    if (capturePixels) capture();
    guiEndFrame();
    CInterface::reset();
    engineRenderFrame();
    frameNumber++;
}
