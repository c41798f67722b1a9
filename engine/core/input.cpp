// input.cpp: the input record and how events change it (see input.h).
#include "engine/core/input.h"

#include "engine/core/engine.h"

CEngineInput engineInput;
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
    for (CKeyState& k : engineInput.keyStates) {
        if (k.key == key) {
            k.down = down;
            return;
        }
    }
    engineInput.keyStates.push_back(CKeyState{key, down});
}

}  // namespace

/** The down flag of the first entry for the key. */
uint8_t inputIsKeyDown(int32_t key)
{
    for (const CKeyState& k : engineInput.keyStates)
        if (k.key == key) return k.down;
    return 0;
}

/** Resets the per-frame fields before polling. */
void inputBeginPolling(int32_t modifierState)
{
    engineInput.prevMouseX = engineInput.mouseX;
    engineInput.prevMouseY = engineInput.mouseY;
    engineInput.wheel = 0;
    engineInput.mouseReleased = 0;
    engineInput.doubleClick = 0;
    engineInput.keyPressed = 0;
    if (g_fingerLifted) {
        engineInput.mouseX = INPUT_MOUSE_AWAY;
        engineInput.mouseY = INPUT_MOUSE_AWAY;
        g_fingerLifted = false;
    }
    engineInput.modifiers = modifierState;
}

/** Applies one input event. */
bool inputApplyEvent(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_KEYDOWN:
        engineInput.keyPressed = event.key.keysym.sym;
        engineInput.keyHeld = event.key.keysym.sym;
        inputSetKey(event.key.keysym.sym, 1);
        return true;
    case SDL_KEYUP:
        engineInput.keyHeld = 0;
        inputSetKey(event.key.keysym.sym, 0);
        return true;
    case SDL_MOUSEMOTION:
        engineInput.mouseX = inputToLayout(event.motion.x);
        engineInput.mouseY = inputToLayout(event.motion.y);
        return true;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) engineInput.mouseButton = INPUT_BUTTON_LEFT;
        if (event.button.button == SDL_BUTTON_RIGHT) engineInput.mouseButton = INPUT_BUTTON_RIGHT;
        engineInput.pressX = engineInput.mouseX;
        engineInput.pressY = engineInput.mouseY;
        return true;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            engineInput.mouseReleased = INPUT_BUTTON_LEFT;
            engineInput.mouseButton = 0;
            engineInput.doubleClick = event.button.clicks >= 2 ? 1 : 0;
        } else if (event.button.button == SDL_BUTTON_RIGHT) {
            engineInput.mouseReleased = INPUT_BUTTON_RIGHT;
            engineInput.mouseButton = 0;
        }
        return true;
    case SDL_MOUSEWHEEL:
        engineInput.wheel = event.wheel.y;
        return true;
    case SDL_FINGERUP:
        g_fingerLifted = true;
        return true;
    default:
        return false;
    }
}

/** Clears the input record. */
void inputReset()
{
    engineInput = CEngineInput();
    windowFocusLost = 0;
    g_fingerLifted = false;
}
