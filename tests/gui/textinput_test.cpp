// textinput_test.cpp: the text input in real frames: focus by click and Enter, typing
// through the engine's key events with Shift, refused characters and the cursor rule.
#include "tests/support/gl/gui_driver.h"

#include "engine/gfx/cursor.h"

#include <SDL2/SDL_keycode.h>

class TextInputTest : public CGuiDriverTest {};

TEST_F(TextInputTest, FocusTypingAndEnter)
{
    std::string name = "Nova";
    auto screen = [&] { name = guiTextInput(100, 100, 200, name, 12); };
    driver().frame(screen);
    // Unfocused: keys do nothing.
    driver().key('x');
    driver().frame(screen);
    EXPECT_EQ(name, "Nova");
    EXPECT_FALSE(guiTextInputActive);

    driver().click(150, 110);
    driver().frame(screen);
    EXPECT_TRUE(guiTextInputState.focus);
    const struct {
        int32_t key;
        uint16_t mods;
    } keys[] = {
        {' ', 0},      {'p', KMOD_LSHIFT},  {'r', 0},        {'/', 0}, {'\\', 0}, {'1', KMOD_LSHIFT}, {SDLK_KP_7, 0},
        {SDLK_TAB, 0}, {SDLK_BACKSPACE, 0}, {'x', KMOD_CAPS}};
    for (const auto& k : keys) {
        driver().key(k.key, k.mods);
        driver().frame(screen);
    }
    EXPECT_EQ(name, "Nova PrX");
    EXPECT_TRUE(guiTextInputActive);

    driver().key(SDLK_RETURN);
    driver().frame(screen);
    EXPECT_FALSE(guiTextInputState.focus);
    driver().frame(screen);
    driver().frame(screen);
    EXPECT_FALSE(guiTextInputActive);

    // A click elsewhere takes the focus away too.
    driver().click(150, 110);
    driver().frame(screen);
    driver().click(600, 600);
    driver().frame(screen);
    EXPECT_FALSE(guiTextInputState.focus);
}

TEST_F(TextInputTest, LimitAndCallerTextKeptAsPlainText)
{
    std::string text(12, 'a');
    auto screen = [&] { text = guiTextInput(100, 100, 200, text, 12); };
    driver().click(120, 110);
    driver().frame(screen);
    driver().key('b');
    driver().frame(screen);
    driver().key('c');
    driver().frame(screen);
    EXPECT_EQ(text, std::string(12, 'a') + "b");
    // Format-like text is shown and kept unchanged.
    text = "%s%d%n";
    driver().frame(screen);
    EXPECT_EQ(text, "%s%d%n");
}

TEST_F(TextInputTest, CursorRuleFollowsHoverAndFocus)
{
    std::string text;
    auto screen = [&] { text = guiTextInput(100, 100, 200, text, 20); };
    driver().mouseMove(150, 110);
    driver().frame(screen);
    EXPECT_EQ(cursorGetCurrent(), CURSOR_TEXT_INPUT);
    driver().mouseMove(600, 600);
    driver().frame(screen);
    EXPECT_EQ(cursorGetCurrent(), CURSOR_ARROW);
    // Leaving the screen (no input drawn) drops the input cursor at the frame's end.
    driver().mouseMove(150, 110);
    driver().frame(screen);
    driver().frame(nullptr);
    driver().frame(nullptr);
    EXPECT_EQ(cursorGetCurrent(), CURSOR_ARROW);
}
