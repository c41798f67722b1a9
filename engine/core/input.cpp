// input.cpp: the input record and how events change it (see input.h).
#include "engine/core/input.h"

#include "engine/core/engine.h"

/** The one input record, made on first use and never destroyed. */
CEngineInput& inputState()
{
    static CEngineInput* const input = new CEngineInput();
    return *input;
}

CEngineInput& engineInput = inputState();
uint8_t windowFocusLost = 0;

namespace {

/** A finger was lifted during the last polling: move the mouse away at the next one. */
bool g_fingerLifted = false;

/** Window pixels to layout units, truncated toward zero. */
int32_t inputToLayout(int32_t pixels)
{
    const float scale = uiScale > 0.0f ? uiScale : 1.0f;
    return static_cast<int32_t>(static_cast<float>(pixels) * (1.0f / scale));
}

/** Sets the down flag of a key, adding the key when first seen. */
void inputSetKey(int32_t key, uint8_t down)
{
    CEngineInput& in = inputState();
    for (CKeyState& k : in.keyStates) {
        if (k.key == key) {
            k.down = down;
            return;
        }
    }
    in.keyStates.push_back(CKeyState{key, down});
}

}  // namespace

/** The down flag of the first entry for the key. */
uint8_t inputIsKeyDown(int32_t key)
{
    const CEngineInput& in = inputState();
    for (const CKeyState& k : in.keyStates)
        if (k.key == key) return k.down;
    return 0;
}

/** Resets the per-frame fields before polling. */
void inputBeginPolling(int32_t modifierState)
{
    CEngineInput& in = inputState();
    in.prevMouseX = in.mouseX;
    in.prevMouseY = in.mouseY;
    in.wheel = 0;
    in.mouseReleased = 0;
    in.doubleClick = 0;
    in.keyPressed = 0;
    if (g_fingerLifted) {
        in.mouseX = INPUT_MOUSE_AWAY;
        in.mouseY = INPUT_MOUSE_AWAY;
        g_fingerLifted = false;
    }
    in.modifiers = modifierState;
}

/** Applies one input event. */
bool inputApplyEvent(const SDL_Event& event)
{
    CEngineInput& in = inputState();
    switch (event.type) {
    case SDL_KEYDOWN:
        in.keyPressed = event.key.keysym.sym;
        in.keyHeld = event.key.keysym.sym;
        inputSetKey(event.key.keysym.sym, 1);
        return true;
    case SDL_KEYUP:
        in.keyHeld = 0;
        inputSetKey(event.key.keysym.sym, 0);
        return true;
    case SDL_MOUSEMOTION:
        in.mouseX = inputToLayout(event.motion.x);
        in.mouseY = inputToLayout(event.motion.y);
        return true;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) in.mouseButton = INPUT_BUTTON_LEFT;
        if (event.button.button == SDL_BUTTON_RIGHT) in.mouseButton = INPUT_BUTTON_RIGHT;
        in.pressX = in.mouseX;
        in.pressY = in.mouseY;
        return true;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            in.mouseReleased = INPUT_BUTTON_LEFT;
            in.mouseButton = 0;
            in.doubleClick = event.button.clicks >= 2 ? 1 : 0;
        } else if (event.button.button == SDL_BUTTON_RIGHT) {
            in.mouseReleased = INPUT_BUTTON_RIGHT;
            in.mouseButton = 0;
        }
        return true;
    case SDL_MOUSEWHEEL: in.wheel = event.wheel.y; return true;
    case SDL_FINGERUP: g_fingerLifted = true; return true;
    default: return false;
    }
}

/** Clears the input record. */
void inputReset()
{
    inputState() = CEngineInput();
    windowFocusLost = 0;
    g_fingerLifted = false;
}
