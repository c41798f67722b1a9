// textinput.cpp: the single-line text input and its edit engine (see textinput.h).
#include "gui/textinput.h"

#include "engine/core/color.h"
#include "engine/core/color_ids.h"
#include "engine/core/input.h"
#include "engine/core/timing.h"
#include "engine/gfx/cursor.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/layout_record.h"
#include "engine/gfx/text.h"
#include "gui/gui.h"
#include "gui/model/gui_geom_textedit.h"

#include <SDL_keyboard.h>

#include <algorithm>

CGuiTextInputState guiTextInputState;
bool guiTextInputActive = false;

/** Half-period of the caret's blink in milliseconds. */
static constexpr int32_t CARET_BLINK_MS = 500;

/** See textinput.h. */
std::string guiTextInput(int32_t x, int32_t y, int32_t w, const std::string& text, int32_t maximum)
{
    CGuiTextInputState& s = guiTextInputState;
    tSetFontSize(16);
    const GuiMouse m = guiMouse();
    const bool hovered = m.x >= x && m.x <= x + w - 1 && m.y >= y && m.y <= y + GUI_TEXTINPUT_H - 1;
    if (hovered) s.hovered = true;
    if (engineInput.mouseReleased != 0) s.focus = hovered;
    if (engineInput.keyPressed == SDLK_RETURN) s.focus = false;
    // A box just opened takes the keys at once, whatever the click that opened it did.
    if (s.focusRequested) {
        s.focus = true;
        s.focusRequested = false;
    }
    cursorSelect(hovered ? CURSOR_TEXT_INPUT : CURSOR_ARROW);

    // The typed text is black and plain, whatever style the screen prints in; the screen's
    // colour and effect are back when the input is drawn (the font stays at 16).
    const CTextStyleScope keepStyle;
    if (layoutRecording()) layoutRecordStyleScope(LAYOUT_AREA, x, y, w, GUI_TEXTINPUT_H, "text input");
    gFill(x, y, w, GUI_TEXTINPUT_H, 0, 0, 0, 255);
    colorSelectById(COLID_GREY);
    gFill(x + 1, y + 1, w - 2, GUI_TEXTINPUT_H - 2, colorCurrentR(), colorCurrentG(), colorCurrentB(), 255);
    tSetEffectPlain();
    tSetColor(0, 0, 0);
    tSetAlpha(255);
    tSetCursor(x + GUI_TEXTINPUT_PAD, y + GUI_TEXTINPUT_PAD);
    s.boxX = x;
    s.boxY = y;
    s.boxW = w;
    guiTextInputEdit(GUI_TEXTEDIT_SETMAX, maximum, text, s.focus);
    guiTextInputEdit(GUI_TEXTEDIT_FILL, 0, text, s.focus);
    guiTextInputEdit(s.focus ? GUI_TEXTEDIT_TYPE : GUI_TEXTEDIT_PRINT, 0, text, s.focus);
    s.boxW = 0;
    gSetColor(255, 255, 255);
    return s.buffer;
}

/** See textinput.h. */
std::string guiTextInputAtCursor(const std::string& text, int32_t maximum, int32_t w)
{
    return guiTextInput(tGetX(), tGetY(), w, text, maximum);
}

/** See textinput.h. */
void guiTextInputFocusWhenOpened()
{
    CGuiTextInputState& s = guiTextInputState;
    const int32_t frame = s.updateCalls;
    if (s.openedFrame != frame && s.openedFrame != frame - 1) s.focusRequested = true;
    s.openedFrame = frame;
}

namespace {

/** Prints the buffer at the text cursor on one line, with the caret when focused. Inside a
 *  box, a text wider than the box is moved left so that its end and the caret stand inside
 *  the box's right edge, and is cut at the box's inner edges (within any clip already on). */
void printBuffer(const std::string& buffer, bool focused)
{
    const CGuiTextInputState& s = guiTextInputState;
    const int32_t right = s.boxX + s.boxW - GUI_TEXTINPUT_PAD - GUI_TEXTINPUT_CARET_W;
    const int32_t width = tGetStringLen(buffer.c_str());
    const bool clip = s.boxW > 0 && tGetX() + width > right;
    const int32_t clipWas = EngineGraphics::getMode(GFX_MODE_SCISSOR);
    const int32_t wasX = renderer.clipX, wasY = renderer.clipY, wasW = renderer.clipW, wasH = renderer.clipH;
    if (clip) {
        int32_t x1 = s.boxX + 1, y1 = s.boxY + 1;
        int32_t x2 = s.boxX + s.boxW - 1, y2 = s.boxY + GUI_TEXTINPUT_H - 1;
        if (clipWas == 1) {
            x1 = std::max(x1, wasX);
            y1 = std::max(y1, wasY);
            x2 = std::min(x2, wasX + wasW);
            y2 = std::min(y2, wasY + wasH);
        }
        gClipping(x1, y1, std::max(0, x2 - x1), std::max(0, y2 - y1));
        EngineGraphics::setMode(GFX_MODE_SCISSOR, 1);
        tSetCursor(right - width, tGetY());
    }
    // One line: the text never wraps at the edge of a block around the box.
    const uint8_t wrapWas = textCursor.wrapOn;
    textCursor.wrapOn = 0;
    tPrintString(buffer);
    textCursor.wrapOn = wrapWas;
    if (focused && (timerGetTicks() / CARET_BLINK_MS) % 2 == 0)
        gFill(tGetX() + 1, tGetY(), 1, tGetFontSize(), 0, 0, 0, 255);
    if (clip) {
        gClipping(wasX, wasY, wasW, wasH);
        EngineGraphics::setMode(GFX_MODE_SCISSOR, clipWas);
    }
}

}  // namespace

/** Modes set the limit, clear or fill the buffer, take a key and print. The buffer is
 *  printed as plain text, never as a format. */
void guiTextInputEdit(int32_t mode, int32_t value, const std::string& text, bool focused)
{
    CGuiTextInputState& s = guiTextInputState;
    if (focused) s.focusedDrawn = true;
    guiTextInputActive = focused;
    switch (mode) {
    case GUI_TEXTEDIT_SETMAX: s.maxLength = value; break;
    case GUI_TEXTEDIT_CLEAR:
        s.inUse = true;
        s.buffer.clear();
        break;
    case GUI_TEXTEDIT_FILL:
        s.inUse = true;
        s.buffer = guiTextEditRefill(text);
        break;
    default: break;
    }
    if (!s.inUse) return;
    if (mode == GUI_TEXTEDIT_TYPE) {
        const bool shift = (engineInput.modifiers & (KMOD_SHIFT | KMOD_CAPS)) != 0;
        guiTextEditKey(&s.buffer, engineInput.keyPressed, shift, s.maxLength);
    }
    if (mode == GUI_TEXTEDIT_TYPE || mode == GUI_TEXTEDIT_PRINT) printBuffer(s.buffer, focused);
}

/** The input cursor only while an input is hovered or focused; the per-frame flags are
 *  cleared after every frame that drew no focused input (from the second call on), and
 *  with them the focus: it belongs to a box on the screen, so a box that was closed while
 *  it had the keys does not hand them to the next box drawn. A focus request that no box
 *  took in its frame is dropped. */
void guiUpdateCursor()
{
    CGuiTextInputState& s = guiTextInputState;
    if (cursorGetCurrent() == CURSOR_TEXT_INPUT && !s.focusedDrawn && !s.hovered) cursorSelect(CURSOR_ARROW);
    s.updateCalls++;
    if (s.updateCalls > 1 && !s.focusedDrawn) {
        guiTextInputActive = false;
        s.hovered = false;
        s.focus = false;
    }
    s.focusedDrawn = false;
    s.focusRequested = false;
}

/** See textinput.h. */
void guiTextInputReset()
{
    guiTextInputState = CGuiTextInputState();
    guiTextInputActive = false;
}
