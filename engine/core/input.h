// input.h: the one input record the main loop fills from the window system's events.
//
// Screens read engineInput during their frame; the loop resets the per-frame fields
// before it polls the next events. Mouse positions are in layout units (window pixels
// divided by uiScale, truncated toward zero).
#pragma once
#include <SDL2/SDL_events.h>

#include <cstdint>
#include <vector>

/** Mouse buttons as stored in mouseButton / mouseReleased. */
constexpr int32_t INPUT_BUTTON_LEFT = 1;
constexpr int32_t INPUT_BUTTON_RIGHT = 3;
/** Mouse position after a touch finger was lifted (nothing stays hovered). */
constexpr int32_t INPUT_MOUSE_AWAY = -1000;

/** One key ever seen and whether it is down. */
struct CKeyState {
    int32_t key = 0;
    uint8_t down = 0;
};

/** The input of one frame. */
struct CEngineInput {
    uint8_t quitRequest = 0;  ///< any code that wants the program to end sets it
    int32_t keyPressed = 0;   ///< last key-down of this frame (repeats included); reset each frame
    int32_t modifiers = 0;    ///< modifier state at the start of polling
    int32_t keyHeld = 0;      ///< last key-down; 0 after any key-up
    int32_t mouseX = 0;
    int32_t mouseY = 0;
    int32_t mouseButton = 0;    ///< held: 1 left, 3 right
    int32_t mouseReleased = 0;  ///< released this frame; reset each frame
    int32_t doubleClick = 0;    ///< left release of a multi-click this frame; reset each frame
    int32_t wheel = 0;          ///< vertical wheel of this frame; reset each frame
    int32_t prevMouseX = 0;
    int32_t prevMouseY = 0;
    int32_t mouseInside = 0;
    int32_t pressX = 0;  ///< position of the last button-down
    int32_t pressY = 0;
    std::vector<CKeyState> keyStates;
};

/** The one input record; made on first use and never destroyed (safe during static
 *  destruction at exit). */
CEngineInput& inputState();
/** The one input record (the object inputState returns). */
extern CEngineInput& engineInput;
/** 1 while the window has lost the keyboard focus (the audio reads it). */
extern uint8_t windowFocusLost;

/** The down flag of a key; 0 for a key never seen. */
uint8_t inputIsKeyDown(int32_t key);
/** Resets the per-frame fields before polling (copies the mouse to prevMouse, applies a
 *  finger lift seen in the previous polling, reads the modifier state). */
void inputBeginPolling(int32_t modifierState);
/** Applies one input event (keys, mouse, wheel, touch) to engineInput; window events
 *  are the loop's. Returns true when the event was an input event. */
bool inputApplyEvent(const SDL_Event& event);
/** Clears the input record (tests, restarts). */
void inputReset();
