// gui_geom_modal.cpp: state rules of the modal boxes and the quick menu (see gui_geom_modal.h).
#include "gui/model/gui_geom_modal.h"

// [SECTION] Frame rules

/** Screens beneath an open quick menu or a box get no mouse buttons. */
bool modalGeomBlocksAtBegin(int32_t kind, bool quickMenuAllowed, int32_t quickMenuValue)
{
    return (quickMenuAllowed && quickMenuValue != QUICKMENU_CLOSED) || kind > MODALBOX_NONE;
}

/** The quick menu takes the clicks only while no box is up and no answer waits; a box
 *  always takes them. */
ModalEndPlan modalGeomEndPlan(int32_t kind, bool quickMenuAllowed, int32_t quickMenuValue)
{
    ModalEndPlan p;
    const bool qmOpen = quickMenuValue != QUICKMENU_CLOSED;
    if (quickMenuAllowed && qmOpen) {
        p.unblockForQuickMenu = kind == MODALBOX_NONE;
        p.restoreMouse = true;
        p.dropTooltip = true;
        p.drawQuickMenu = true;
    }
    if (!quickMenuAllowed && kind != MODALBOX_NONE) {
        p.restoreMouse = true;
        p.dropTooltip = true;
    }
    if (kind > MODALBOX_NONE) {
        p.unblockForBox = true;
        p.restoreMouse = true;
        p.dropTooltip = true;
        p.drawBox = true;
    }
    return p;
}

// [SECTION] Answers and quick-menu buttons

/** Answered; the purpose stays so that the asking code recognises its answer. */
void modalGeomAnswerYes(CModalBoxState* s)
{
    if (!s) return;
    s->kind = MODALBOX_ANSWERED_YES;
    s->line1.clear();
    s->line2.clear();
}

/** Closed without a Yes. */
void modalGeomAnswerClose(CModalBoxState* s)
{
    if (!s) return;
    s->kind = MODALBOX_NONE;
    s->line1.clear();
    s->line2.clear();
}

/** Answer check by purpose. */
bool modalGeomAnsweredYes(const CModalBoxState& s, int32_t purpose)
{
    return s.kind == MODALBOX_ANSWERED_YES && s.purpose == purpose;
}

/** The table of quick-menu buttons. */
QuickMenuEffect quickMenuGeomButton(int32_t id)
{
    QuickMenuEffect e;
    switch (id) {
    case QUICKMENU_BTN_RETURN: e.value = QUICKMENU_CLOSED; break;
    case QUICKMENU_BTN_LOAD:
        e.value = QUICKMENU_LOAD;
        e.rebuildSaveList = true;
        break;
    case QUICKMENU_BTN_SAVE:
        e.value = QUICKMENU_SAVE;
        e.rebuildSaveList = true;
        break;
    case QUICKMENU_BTN_HELP:
        e.windowId = IWINDOW_ID_HELP_INDEX;
        e.value = QUICKMENU_CLOSED;
        e.helpFromQuickMenu = true;
        break;
    case QUICKMENU_BTN_OPTIONS:
        e.value = QUICKMENU_OPTIONS;
        e.optionsTab = 1;
        break;
    case QUICKMENU_BTN_MAINMENU:
        e.kind = MODALBOX_CONFIRM;
        e.purpose = MODALPURPOSE_MAINMENU;
        break;
    case QUICKMENU_BTN_QUIT:
        e.kind = MODALBOX_CONFIRM;
        e.purpose = MODALPURPOSE_QUIT;
        break;
    default: break;
    }
    return e;
}

/** Main menu or quit after Yes, or at once with quick exit. */
int32_t quickMenuGeomLeave(const CModalBoxState& s, bool quickExit)
{
    for (int32_t purpose : {MODALPURPOSE_MAINMENU, MODALPURPOSE_QUIT}) {
        if (modalGeomAnsweredYes(s, purpose)) return purpose;
        if (quickExit && s.purpose == purpose && s.kind == MODALBOX_CONFIRM) return purpose;
    }
    return 0;
}

// [SECTION] Box geometry

/** Confirmation 400 x 150; notification 800 x 500, or 800 x 180 for a short note. */
GuiRect modalGeomBoxRect(int32_t kind, int32_t purpose, int32_t layoutW, int32_t layoutH)
{
    int32_t w = 400, h = 150;
    if (kind >= MODALBOX_NOTIFY) {
        w = 800;
        h = purpose == MODALPURPOSE_SHORTNOTE ? 180 : 500;
    }
    return GuiRect{(layoutW - w) / 2, (layoutH - h) / 2, w, h};
}

/** 380 x 300 centred. */
GuiRect quickMenuGeomRect(int32_t layoutW, int32_t layoutH)
{
    return GuiRect{(layoutW - 380) / 2, (layoutH - 300) / 2, 380, 300};
}
