// textinput.h: the single-line text input: one shared edit buffer and one keyboard focus.
//
// A screen passes its text every frame and stores the returned text back. A click on the
// box gives it the focus; a click elsewhere or Enter takes it away, and so does a frame
// that draws no focused input (the box was closed). A box the player has just opened (a
// rename) takes the focus on its first frame: guiTextInputFocusWhenOpened. While an input
// has the focus, screens read guiTextInputActive to ignore their hotkeys. Typed text never
// holds path separators or control characters, so it is safe to use as a name. The text
// stays inside its box: when it is wider, the box shows its end, where the caret is.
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
/** The text starts this far inside the box's left edge and ends at least this far (and the
 *  caret's width) inside its right edge. */
constexpr int32_t GUI_TEXTINPUT_PAD = 2;
/** Room the caret takes after the text: 1 unit of gap and the 1-unit bar. */
constexpr int32_t GUI_TEXTINPUT_CARET_W = 2;

/** The text input state. */
struct CGuiTextInputState {
    std::string buffer;  ///< the text being edited
    bool inUse = false;  ///< the buffer was filled at least once
    int32_t maxLength = GUI_TEXTINPUT_DEFAULT_MAX;
    bool focus = false;
    bool hovered = false;       ///< the mouse was over a text input in this frame
    bool focusedDrawn = false;  ///< a focused input was drawn in this frame
    int32_t updateCalls = 0;    ///< calls of guiUpdateCursor so far
    /** The frame (its count of guiUpdateCursor calls) in which guiTextInputFocusWhenOpened
     *  was last called; -2 never. */
    int32_t openedFrame = -2;
    bool focusRequested = false;  ///< the next input drawn in this frame takes the focus
    /** The box being drawn (its left, top and width; width 0 when the edit engine prints
     *  outside a box): the printed text is kept inside it. */
    int32_t boxX = 0, boxY = 0, boxW = 0;
};
extern CGuiTextInputState guiTextInputState;
/** A text input had the focus in this frame (screens ignore their hotkeys then). */
extern bool guiTextInputActive;

/** A 22-pixel-high input box at (x, y) of width w showing the text; returns the edited
 *  text (a copy the caller owns), which the caller stores back every frame. */
std::string guiTextInput(int32_t x, int32_t y, int32_t w, const std::string& text, int32_t maximum);
/** The same at the text cursor. */
std::string guiTextInputAtCursor(const std::string& text, int32_t maximum, int32_t w);
/** Called right before the guiTextInput of a box the player has just opened (a rename):
 *  on the first frame the box is drawn (no call in the frame before) it takes the keyboard
 *  focus, so that what the player types goes into it and not to the screen's hotkeys. Later
 *  frames follow the usual rules (a click elsewhere or Enter takes the focus away). */
void guiTextInputFocusWhenOpened();
/** The edit engine (GUI_TEXTEDIT_ modes). */
void guiTextInputEdit(int32_t mode, int32_t value, const std::string& text, bool focused);
/** End of a frame: the mouse cursor rule and the clearing of the per-frame flags. */
void guiUpdateCursor();
/** Puts the text input back to its start (tests). */
void guiTextInputReset();
