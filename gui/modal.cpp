// modal.cpp: the modal box and the frame rules that hand it the mouse (see modal.h).
#include "gui/modal.h"

#include "engine/core/input.h"
#include "engine/gfx/layout_record.h"
#include "engine/gfx/text.h"
#include "engine/gfx/window.h"
#include "gui/gui.h"
#include "gui/gui_host.h"
#include "gui/model/tooltip_model.h"
#include "gui/model/util.h"
#include "gui/quickmenu.h"
#include "gui/window.h"

#include <string>

CModalBoxState modalBoxState;

// [SECTION] Frame rules

/** Takes the mouse buttons away from the screens while a box or the quick menu is up. */
void modalBoxInputBegin(bool quickMenuAllowed)
{
    CModalBoxState& s = modalBoxState;
    s.quickMenuAllowed = quickMenuAllowed;
    s.stashedHeld = s.stashedReleased = 0;
    s.stashed = false;
    s.blocked = false;
    if (modalGeomBlocksAtBegin(s.kind, quickMenuAllowed, quickMenuPage)) {
        guiBlockInput(true);
        s.blocked = true;
        s.stashedHeld = engineInput.mouseButton;
        s.stashedReleased = engineInput.mouseReleased;
        s.stashed = true;
        engineInput.mouseButton = 0;
        engineInput.mouseReleased = 0;
    }
}

/** Puts back what the start of the frame took (only when it took something). */
static void restoreMouse()
{
    CModalBoxState& s = modalBoxState;
    if (!s.stashed) return;
    engineInput.mouseButton = s.stashedHeld;
    engineInput.mouseReleased = s.stashedReleased;
    s.stashed = false;
}

/** Quick menu first (blocked while a box or an answer is pending), then the box; the
 *  block set by the frame's start is released at the end whatever the flow did. */
void modalBoxFrame()
{
    CModalBoxState& s = modalBoxState;
    const ModalEndPlan menu = modalGeomEndPlan(s.kind, s.quickMenuAllowed, quickMenuPage);
    if (menu.drawQuickMenu) {
        if (menu.unblockForQuickMenu) guiBlockInput(false);
        restoreMouse();
        tooltipReset();
        quickMenu();
    } else if (menu.restoreMouse) {
        restoreMouse();
        tooltipReset();
    } else if (!s.quickMenuAllowed && s.kind == MODALBOX_NONE) {
        // A frame without the quick menu and without a box ends unblocked.
        guiBlockInput(false);
    }
    // The quick menu may have opened a box this frame; it is drawn at once.
    if (s.kind > MODALBOX_NONE) {
        guiBlockInput(false);
        restoreMouse();
        tooltipReset();
        confirmationBox();
    }
    // Whatever the flow did (an answer waiting, leaving the game from the quick menu),
    // the block this frame's start set ends with the frame.
    if (s.blocked) guiBlockInput(false);
    s.blocked = false;
}

/** See modal.h. */
void modalBoxClear()
{
    modalBoxState.kind = MODALBOX_NONE;
    modalBoxState.purpose = 0;
    modalBoxState.line1.clear();
    modalBoxState.line2.clear();
}

/** See modal.h. */
bool confirmationBoxAnsweredYes(int32_t purpose) { return modalGeomAnsweredYes(modalBoxState, purpose); }

// [SECTION] Boxes

/** Prints a text centred on cx at the cursor's y (as plain text, never a format). */
static void printCentred(const char* text, int32_t cx)
{
    tSetCursor(cx - tGetStringLen(text) / 2, tGetY());
    tPrint(text);
}

/** See modal.h. */
void confirmationBox()
{
    CModalBoxState& s = modalBoxState;
    if (s.kind >= MODALBOX_NOTIFY) {
        notificationBox();
        return;
    }
    if (s.kind != MODALBOX_CONFIRM) return;
    const GuiRect r = modalGeomBoxRect(s.kind, s.purpose, screenWidth, screenHeight);
    if (layoutRecording()) layoutRecordAdd(LAYOUT_WINDOW, r.x, r.y, r.w, r.h, "confirmation box");
    iWindowRegisterRect(r);
    guiTextStylePlain();
    tSetFontSize(16);
    guiPanelBackground(r.x, r.y, r.x + r.w, r.y + r.h);
    guiPanel(r.x + 5, r.y + 5, r.x + r.w - 5, r.y + r.h - 5);
    const int32_t cx = r.x + r.w / 2;
    tSetPosition(r.x, r.y + 10);
    printCentred(textTranslate("Confirmation box"), cx);
    tNewLine();
    tNewLine();
    printCentred(textTranslate("Are you sure?"), cx);
    tNewLine();
    tSetFontSize(12);
    if (!s.line1.empty()) printCentred(s.line1.c_str(), cx);
    tNewLine();
    if (!s.line2.empty()) printCentred(s.line2.c_str(), cx);
    tNewLine();
    tSetFontSize(16);
    tNewLine();
    static std::string yes, no;
    yes.assign(" ");
    yes += textTranslate("Yes");
    yes += " ";
    no.assign(" ");
    no += textTranslate("No");
    no += " ";
    tSetCursor(cx - tGetStringLen(yes.c_str()), tGetY());
    const bool yesClicked = guiButtonAuto(MODALBOX_ID_YES, yes.c_str());
    const bool noClicked = guiButtonAuto(MODALBOX_ID_NO, no.c_str());
    if (yesClicked) modalGeomAnswerYes(&s);
    else if (noClicked) modalGeomAnswerClose(&s);
}

/** See modal.h. */
void notificationBox()
{
    CModalBoxState& s = modalBoxState;
    const GuiRect r = modalGeomBoxRect(MODALBOX_NOTIFY, s.purpose, screenWidth, screenHeight);
    if (layoutRecording()) layoutRecordAdd(LAYOUT_WINDOW, r.x, r.y, r.w, r.h, "notification box");
    iWindowRegisterRect(r);
    guiTextStylePlain();
    tSetFontSize(16);
    guiPanelBackground(r.x, r.y, r.x + r.w, r.y + r.h);
    guiPanel(r.x + 5, r.y + 5, r.x + r.w - 5, r.y + r.h - 5);
    const int32_t cx = r.x + r.w / 2;
    tSetPosition(r.x + 10, r.y + 10);
    printCentred(textTranslate("Notification"), cx);
    tNewLine();
    tNewLine();
    tBeginMeasure(r.x + 10, r.x + r.w - 10);
    tPrintString(s.line1);
    tPrint(" ");
    tPrintString(s.line2);
    tEndMeasure();
    tNewLine();
    tNewLine();
    static std::string ok;
    ok.assign(" ");
    ok += textTranslate("OK");
    ok += " ";
    tSetCursor(cx - tGetStringLen(ok.c_str()) / 2, tGetY());
    if (guiButtonAuto(MODALBOX_ID_OK, ok.c_str())) modalGeomAnswerClose(&s);
}

/** See modal.h. */
void iWindowClose()
{
    inGameWindowId = 0;
    if (helpFromQuickMenu) {
        helpFromQuickMenu = false;
        quickMenuPage = QUICKMENU_OPEN;
    }
}
