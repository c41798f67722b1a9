// gui_driver.cpp: real interface frames with injected input (see gui_driver.h).
#include "tests/support/gl/gui_driver.h"

#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/gfx/mainloop.h"
#include "engine/gfx/window.h"

#include <SDL2/SDL.h>

/** Layout units to window pixels. */
static int32_t toWindow(int32_t v) { return static_cast<int32_t>(static_cast<float>(v) * uiScale); }

/** See gui_driver.h. */
void CGuiDriver::dropPendingEvents()
{
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_SetModState(KMOD_NONE);
    inputReset();
}

// [SECTION] Input

/** See gui_driver.h. */
void CGuiDriver::push(SDL_Event& e)
{
    e.common.timestamp = SDL_GetTicks();
    SDL_PushEvent(&e);
}

/** See gui_driver.h. */
void CGuiDriver::mouseMove(int32_t x, int32_t y)
{
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = gWindow ? SDL_GetWindowID(gWindow) : 0;
    e.motion.x = toWindow(x);
    e.motion.y = toWindow(y);
    push(e);
}

/** One button event of the left button at the current mouse position. */
static SDL_Event buttonEvent(uint32_t type, int32_t x, int32_t y)
{
    SDL_Event e{};
    e.type = type;
    e.button.windowID = gWindow ? SDL_GetWindowID(gWindow) : 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = toWindow(x);
    e.button.y = toWindow(y);
    return e;
}

/** See gui_driver.h. */
void CGuiDriver::mouseDown(int32_t x, int32_t y)
{
    mouseMove(x, y);
    SDL_Event e = buttonEvent(SDL_MOUSEBUTTONDOWN, x, y);
    push(e);
}

/** See gui_driver.h. */
void CGuiDriver::mouseUp(int32_t x, int32_t y)
{
    mouseMove(x, y);
    SDL_Event e = buttonEvent(SDL_MOUSEBUTTONUP, x, y);
    push(e);
}

/** See gui_driver.h. */
void CGuiDriver::click(int32_t x, int32_t y)
{
    mouseDown(x, y);
    SDL_Event e = buttonEvent(SDL_MOUSEBUTTONUP, x, y);
    push(e);
}

namespace {
/** A key event of the window. */
SDL_Event keyEvent(bool down, int32_t keycode, uint16_t modifiers)
{
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = gWindow ? SDL_GetWindowID(gWindow) : 0;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = keycode;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(keycode);
    e.key.keysym.mod = modifiers;
    return e;
}
}  // namespace

/** See gui_driver.h. */
void CGuiDriver::key(int32_t keycode, uint16_t modifiers)
{
    keyDown(keycode, modifiers);
    keyUp(keycode, modifiers);
}

/** See gui_driver.h. */
void CGuiDriver::keyDown(int32_t keycode, uint16_t modifiers)
{
    pendingMods = modifiers;
    SDL_Event e = keyEvent(true, keycode, modifiers);
    push(e);
}

/** See gui_driver.h. */
void CGuiDriver::keyUp(int32_t keycode, uint16_t modifiers)
{
    pendingMods = modifiers;
    SDL_Event e = keyEvent(false, keycode, modifiers);
    push(e);
}

/** See gui_driver.h. */
void CGuiDriver::wheel(int32_t dy)
{
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.windowID = gWindow ? SDL_GetWindowID(gWindow) : 0;
    e.wheel.y = dy;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    push(e);
}

/** The main loop's polling step: per-frame reset with the platform's modifier state,
 *  then every pending event through the engine's handler. */
void CGuiDriver::pollEvents()
{
    SDL_SetModState(static_cast<SDL_Keymod>(pendingMods));
    inputBeginPolling(static_cast<int32_t>(SDL_GetModState()));
    SDL_Event event;
    while (SDL_PollEvent(&event)) engineHandleEvent(event);
    pendingMods = 0;
    SDL_SetModState(KMOD_NONE);
}

// [SECTION] Reading back

/** See gui_driver.h. */
void CGuiDriver::capture()
{
    pixels = glFixtureReadWindow();
    pixelsW = windowWidth;
    pixelsH = windowHeight;
}

/** See gui_driver.h. */
const CGuiDriverElement* CGuiDriver::element(int32_t id) const
{
    for (const CGuiDriverElement& e : recorded)
        if (e.id == id) return &e;
    return nullptr;
}

/** See gui_driver.h. */
CPixel CGuiDriver::pixel(int32_t x, int32_t y) const
{
    const int32_t px = toWindow(x), py = toWindow(y);
    if (px < 0 || py < 0 || px >= pixelsW || py >= pixelsH) return CPixel{};
    const size_t at = (static_cast<size_t>(py) * pixelsW + px) * 3;
    if (at + 2 >= pixels.size()) return CPixel{};
    return CPixel{pixels[at], pixels[at + 1], pixels[at + 2]};
}
