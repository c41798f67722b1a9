// textinput_test.cpp: the text input in real frames: focus by click and Enter, typing
// through the engine's key events with Shift, refused characters and the cursor rule.
#include "tests/support/gl/gui_driver.h"

#include "engine/gfx/cursor.h"
#include "engine/gfx/draw.h"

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
    // A box of maximum 12 takes the 12th character and refuses the 13th.
    std::string text(11, 'a');
    auto screen = [&] { text = guiTextInput(100, 100, 200, text, 12); };
    driver().click(120, 110);
    driver().frame(screen);
    driver().key('b');
    driver().frame(screen);
    driver().key('c');
    driver().frame(screen);
    EXPECT_EQ(text, std::string(11, 'a') + "b");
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

TEST_F(TextInputTest, ATextWiderThanItsBoxShowsItsEndInsideTheBox)
{
    // Box (100, 100), 200 wide: a short text starts 2 in from the left; a text wider than the
    // box is moved left so that its end (and the caret after it) stand inside the right edge,
    // and what lies before the box's left is cut: nothing leaves the box, focused or not,
    // and a clip that was on around the box (a scroll area) is on again after it.
    constexpr int32_t boxX = 100, boxY = 100, boxW = 200;
    const int32_t right = boxX + boxW - GUI_TEXTINPUT_PAD - GUI_TEXTINPUT_CARET_W;
    layoutGuardInstall();
    const struct {
        const char* name;
        std::string text;
        bool focused;
        bool outerClip;
    } cases[] = {{"short", "Nova", false, false},
                 {"long", std::string(40, 'W') + " End", false, false},
                 {"long, typing", std::string(40, 'W') + " End", true, false},
                 {"long, in a clipped area", std::string(40, 'W') + " End", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        guiTextInputState.focus = c.focused;
        std::string text = c.text;
        int32_t clipAfter = -1, clipWAfter = -1;
        driver().frame([&] {
            layoutGuardClear();
            if (c.outerClip) {
                gClipping(0, 0, 400, 400);
                EngineGraphics::setMode(GFX_MODE_SCISSOR, 1);
            }
            text = guiTextInput(boxX, boxY, boxW, text, 999);
            clipAfter = EngineGraphics::getMode(GFX_MODE_SCISSOR);
            clipWAfter = renderer.clipW;
            EngineGraphics::setMode(GFX_MODE_SCISSOR, 0);
        });
        EXPECT_LAYOUT_CLEAN(c.name);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(clipAfter, c.outerClip ? 1 : 0);
        if (c.outerClip) {
            EXPECT_EQ(clipWAfter, 400);
        }
        tSetFontSize(16);
        const int32_t width = tGetStringLen(c.text.c_str());
        int32_t left = INT32_MAX, end = INT32_MIN;
        for (const CLayoutItem& item : layoutGuardRecord().items) {
            if (item.kind != LAYOUT_TEXT) continue;
            left = std::min(left, item.x);
            end = std::max(end, item.x + item.w);
        }
        ASSERT_NE(end, INT32_MIN) << "no text recorded";
        if (boxX + GUI_TEXTINPUT_PAD + width <= right) {
            EXPECT_EQ(left, boxX + GUI_TEXTINPUT_PAD);
        } else {
            EXPECT_GT(left, boxX) << "cut at the box's left";
            EXPECT_LE(end, right) << "its end inside the right edge";
            EXPECT_GE(end, right - 3) << "the box shows the text's end";
        }
    }
    guiTextInputState.focus = false;
    layoutGuardRemove();
}

TEST_F(TextInputTest, ABoxJustOpenedTakesTheKeysOnItsFirstFrame)
{
    // A box drawn after guiTextInputFocusWhenOpened has the focus on its first frame, even
    // when the click that opened it was released elsewhere in that frame; the usual rules
    // then hold (a click elsewhere takes it, it is not given again while the box stays).
    bool open = false;
    std::string name = "Nova";
    auto screen = [&] {
        if (!open) return;
        guiTextInputFocusWhenOpened();
        name = guiTextInput(100, 100, 200, name, 12);
    };
    driver().frame(screen);
    open = true;
    driver().click(600, 600);
    driver().frame(screen);
    EXPECT_TRUE(guiTextInputState.focus);
    EXPECT_TRUE(guiTextInputActive);
    driver().key('x');
    driver().frame(screen);
    EXPECT_EQ(name, "Novax");
    driver().click(600, 600);
    driver().frame(screen);
    driver().frame(screen);
    EXPECT_FALSE(guiTextInputState.focus);
    driver().key('y');
    driver().frame(screen);
    EXPECT_EQ(name, "Novax");

    // Closed and opened again: the focus again.
    open = false;
    driver().frame(screen);
    open = true;
    driver().frame(screen);
    EXPECT_TRUE(guiTextInputState.focus);

    // Closed while it has the keys (Escape went back): the next box drawn does not have them.
    open = false;
    driver().frame(screen);
    std::string other = "Search";
    auto another = [&] { other = guiTextInput(100, 200, 200, other, 12); };
    driver().frame(another);
    EXPECT_FALSE(guiTextInputState.focus);
    driver().key('z');
    driver().frame(another);
    EXPECT_EQ(other, "Search");
    EXPECT_FALSE(guiTextInputActive);
}
