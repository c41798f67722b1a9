// textinput.h: the single-line text input: one shared edit buffer and one keyboard focus.
//
// A screen passes its text every frame and stores the returned text back. A click on the
// box gives it the focus; a click elsewhere or Enter takes it away. While an input has
// the focus, screens read guiTextInputActive to ignore their hotkeys. Typed text never
// holds path separators or control characters, so it is safe to use as a name.
#pragma once
#include "gui/model/gui_geom_textedit.h"

#include <cstdint>
#include <string>

/** Edit-engine modes of guiTextInputEdit. */
constexpr int32_t GUI_TEXTEDIT_TYPE = 0;     ///< take this frame's key, then print
constexpr int32_t GUI_TEXTEDIT_CLEAR = -1;   ///< empty the buffer
constexpr int32_t GUI_TEXTEDIT_FILL = -2;    ///< buffer = the caller's text
constexpr int32_t GUI_TEXTEDIT_SETMAX = -3;  ///< maximum length = value
constexpr int32_t GUI_TEXTEDIT_PRINT = -5;   ///< print only
/** Height of the input box. */
constexpr int32_t GUI_TEXTINPUT_H = 22;

/** The text input state. */
struct CGuiTextInputState {
    std::string buffer;  ///< the text being edited
    bool inUse = false;  ///< the buffer was filled at least once
    int32_t maxLength = GUI_TEXTINPUT_DEFAULT_MAX;
    bool focus = false;
    bool hovered = false;       ///< the mouse was over a text input in this frame
    bool focusedDrawn = false;  ///< a focused input was drawn in this frame
    int32_t updateCalls = 0;    ///< calls of guiUpdateCursor so far
};
extern CGuiTextInputState guiTextInputState;
/** A text input had the focus in this frame (screens ignore their hotkeys then). */
extern bool guiTextInputActive;

/** A 22-pixel-high input box at (x, y) of width w showing the text; returns the edited
 *  text (a copy the caller owns), which the caller stores back every frame. */
std::string guiTextInput(int32_t x, int32_t y, int32_t w, const std::string& text, int32_t maximum);
/** The same at the text cursor. */
std::string guiTextInputAtCursor(const std::string& text, int32_t maximum, int32_t w);
/** The edit engine (GUI_TEXTEDIT_ modes). */
void guiTextInputEdit(int32_t mode, int32_t value, const std::string& text, bool focused);
/** End of a frame: the mouse cursor rule and the clearing of the per-frame flags. */
void guiUpdateCursor();
/** Puts the text input back to its start (tests). */
void guiTextInputReset();
