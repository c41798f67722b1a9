// input_test.cpp: how events change the input record, frame by frame.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/input.h"

namespace {

/** A key event. */
SDL_Event keyEvent(Uint32 type, SDL_Keycode key, Uint8 repeat = 0)
{
    // SDL_Event is a union, and its type says which member counts. The helpers therefore set type
    // together with the matching member: key here, button and motion in the two below.
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

/** A mouse button event. */
SDL_Event buttonEvent(Uint32 type, Uint8 button, Uint8 clicks = 1)
{
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.clicks = clicks;
    return e;
}

/** A mouse motion event to window pixel (x, y). */
SDL_Event motionEvent(int x, int y)
{
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

/** A cleared input record at scale 1. */
class InputTest : public ::testing::Test {
protected:
    /** Clears the input record. */
    void SetUp() override
    {
        // engineInput and uiScale are globals shared by the tests, so keys, buttons or a scale
        // left by one test would otherwise leak into the next.
        inputReset();
        uiScale = 1.0f;
    }
    /** Puts the scale back. */
    void TearDown() override { uiScale = 1.0f; }
};

TEST_F(InputTest, KeyRepeatAndHeldKey)
{
    inputBeginPolling(0);
    inputApplyEvent(keyEvent(SDL_KEYDOWN, SDLK_a));
    EXPECT_EQ(engineInput.keyPressed, SDLK_a);
    EXPECT_EQ(inputIsKeyDown(SDLK_a), 1);
    // A new polling starts a frame. It clears keyPressed but not the key states, so SDLK_a still
    // counts as down further on without another press.
    inputBeginPolling(0);
    EXPECT_EQ(engineInput.keyPressed, 0);
    inputApplyEvent(keyEvent(SDL_KEYDOWN, SDLK_a, 1));  // auto-repeat
    // An auto-repeat event sets keyPressed again, so a held key reads as a fresh press in each
    // frame that brings a repeat.
    EXPECT_EQ(engineInput.keyPressed, SDLK_a);
    inputBeginPolling(0);
    inputApplyEvent(keyEvent(SDL_KEYUP, SDLK_b));  // releasing another key clears keyHeld
    EXPECT_EQ(engineInput.keyHeld, 0);
    EXPECT_EQ(inputIsKeyDown(SDLK_a), 1);
    EXPECT_EQ(inputIsKeyDown(SDLK_b), 0);
    EXPECT_EQ(inputIsKeyDown(SDLK_c), 0);  // never seen
    // The entries are a and b. Releasing b added one although it was never pressed, while asking
    // about c added none.
    EXPECT_EQ(engineInput.keyStates.size(), 2u);
}

TEST_F(InputTest, DoubleClickAndButtons)
{
    inputBeginPolling(0);
    inputApplyEvent(motionEvent(40, 50));
    inputApplyEvent(buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT));
    EXPECT_EQ(engineInput.mouseButton, INPUT_BUTTON_LEFT);
    // The double click is read from the clicks value of the release; the press before it carried
    // 1.
    inputApplyEvent(buttonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 2));
    EXPECT_EQ(engineInput.mouseReleased, INPUT_BUTTON_LEFT);
    EXPECT_EQ(engineInput.doubleClick, 1);
    EXPECT_EQ(engineInput.mouseButton, 0);
    inputBeginPolling(0);
    EXPECT_EQ(engineInput.mouseReleased, 0);
    EXPECT_EQ(engineInput.doubleClick, 0);
    // Polling copies the current position into the previous one, so 40 from the first frame is now
    // prevMouseX.
    EXPECT_EQ(engineInput.prevMouseX, 40);
    // The middle button only sets the press position.
    inputApplyEvent(motionEvent(70, 80));
    inputApplyEvent(buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE));
    inputApplyEvent(buttonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE));
    EXPECT_EQ(engineInput.mouseButton, 0);
    EXPECT_EQ(engineInput.mouseReleased, 0);
    // buttonEvent fills in no coordinates, so the press position must come from the last motion
    // event, (70, 80).
    EXPECT_EQ(engineInput.pressX, 70);
    EXPECT_EQ(engineInput.pressY, 80);
    inputApplyEvent(buttonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT));
    EXPECT_EQ(engineInput.mouseReleased, INPUT_BUTTON_RIGHT);
}

TEST_F(InputTest, MousePositionInLayoutUnits)
{
    // Layout units are window pixels divided by uiScale with the fraction dropped: 1001 / 2.5 =
    // 400.4 gives 400, and 1 / 1.4 = 0.71 gives 0, not 1.
    const struct {
        float scale;
        int pixels;
        int layout;
    } cases[] = {{1.0f, 700, 700}, {1.4f, 700, 500}, {2.5f, 1001, 400}, {1.4f, 1, 0}};
    for (const auto& c : cases) {
        uiScale = c.scale;
        inputApplyEvent(motionEvent(c.pixels, c.pixels));
        EXPECT_EQ(engineInput.mouseX, c.layout) << c.scale << " " << c.pixels;
        EXPECT_EQ(engineInput.mouseY, c.layout);
    }
}

TEST_F(InputTest, FingerLiftMovesTheMouseAwayAtTheNextPolling)
{
    inputApplyEvent(motionEvent(10, 10));
    SDL_Event up{};
    up.type = SDL_FINGERUP;
    inputApplyEvent(up);
    // The lift leaves the position alone until the next polling, so the frame that receives it can
    // still see where the finger was.
    EXPECT_EQ(engineInput.mouseX, 10);
    inputBeginPolling(0);
    EXPECT_EQ(engineInput.mouseX, INPUT_MOUSE_AWAY);
    EXPECT_EQ(engineInput.prevMouseX, 10);
    inputApplyEvent(motionEvent(5, 6));
    inputBeginPolling(KMOD_LSHIFT);
    // The move away happens once per lift. This polling has no new lift before it, so the position
    // 5 stays.
    EXPECT_EQ(engineInput.mouseX, 5);
    EXPECT_EQ(engineInput.modifiers, KMOD_LSHIFT);
}

TEST_F(InputTest, WheelIsPerFrame)
{
    SDL_Event w{};
    w.type = SDL_MOUSEWHEEL;
    w.wheel.y = -2;
    inputApplyEvent(w);
    EXPECT_EQ(engineInput.wheel, -2);
    inputBeginPolling(0);
    EXPECT_EQ(engineInput.wheel, 0);
}

}  // namespace
