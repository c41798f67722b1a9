// gui_geom_modal.h: the state rules of the modal boxes and the quick menu, as plain data.
//
// gui/modal.cpp and gui/quickmenu.cpp draw the boxes; what a frame blocks, what the end
// of a frame does, what an answer or a quick-menu button changes and where a box sits
// are decided here so that every flow can be tested without a window.
#pragma once
#include "gui/model/gui_geom.h"

#include <cstdint>
#include <string>

// [SECTION] Kinds, purposes, quick-menu pages

constexpr int32_t MODALBOX_NONE = 0;
constexpr int32_t MODALBOX_CONFIRM = 1;
constexpr int32_t MODALBOX_NOTIFY = 2;         ///< and any kind above
constexpr int32_t MODALBOX_ANSWERED_YES = -9;  ///< the confirmation was answered Yes

constexpr int32_t MODALPURPOSE_QUIT = 1;
constexpr int32_t MODALPURPOSE_MAINMENU = 2;
constexpr int32_t MODALPURPOSE_SHORTNOTE = 10;  ///< a notification only 180 high

constexpr int32_t QUICKMENU_CLOSED = 0;
constexpr int32_t QUICKMENU_OPEN = 1;
constexpr int32_t QUICKMENU_LOAD = 2;
constexpr int32_t QUICKMENU_SAVE = 3;
constexpr int32_t QUICKMENU_OPTIONS = 8;

/** Quick-menu button ids. */
constexpr int32_t QUICKMENU_BTN_RETURN = 1;
constexpr int32_t QUICKMENU_BTN_LOAD = 2;
constexpr int32_t QUICKMENU_BTN_SAVE = 3;
constexpr int32_t QUICKMENU_BTN_MAINMENU = 7;
constexpr int32_t QUICKMENU_BTN_OPTIONS = 8;
constexpr int32_t QUICKMENU_BTN_QUIT = 9;
constexpr int32_t QUICKMENU_BTN_HELP = 10;

/** In-game window id (inGameWindowId) of the help index: the one name of it for the
 *  quick menu, the top bar, the title menu and the help window itself. */
constexpr int32_t IWINDOW_ID_HELP_INDEX = 900;

/** `modalBoxState`: the one modal box. */
struct CModalBoxState {
    int32_t kind = MODALBOX_NONE;
    int32_t purpose = 0;
    std::string line1;
    std::string line2;
    bool quickMenuAllowed = false;
    int32_t stashedHeld = 0;      ///< mouse button taken away from the screens this frame
    int32_t stashedReleased = 0;  ///< mouse release taken away from the screens this frame
    bool stashed = false;         ///< the two values above hold something to put back
    bool blocked = false;         ///< this frame's start blocked the GUI input
};

// [SECTION] Frame rules

/** True when the frame's screens must not get mouse buttons: the quick menu is allowed
 *  and open, or a box is up. */
bool modalGeomBlocksAtBegin(int32_t kind, bool quickMenuAllowed, int32_t quickMenuValue);

/** What the end of a frame does, in order. The block the frame's start set is always
 *  released at the very end, so no flow leaves the next frame (or the next application
 *  state) blocked. */
struct ModalEndPlan {
    bool unblockForQuickMenu = false;  ///< the quick menu gets the clicks (no box, no answer)
    bool restoreMouse = false;
    bool dropTooltip = false;
    bool drawQuickMenu = false;
    bool unblockForBox = false;
    bool drawBox = false;
};
/** The end-of-frame plan for a box kind, the menu's permission and its value. */
ModalEndPlan modalGeomEndPlan(int32_t kind, bool quickMenuAllowed, int32_t quickMenuValue);

// [SECTION] Answers and quick-menu buttons

/** Yes on a confirmation: answered (-9), lines emptied, purpose kept. */
void modalGeomAnswerYes(CModalBoxState* s);
/** No on a confirmation or OK on a notification: closed, lines emptied, purpose kept. */
void modalGeomAnswerClose(CModalBoxState* s);
/** True when the kind is "answered Yes" and the purpose matches. */
bool modalGeomAnsweredYes(const CModalBoxState& s, int32_t purpose);

/** What a quick-menu button changes (-1 fields stay as they are). */
struct QuickMenuEffect {
    int32_t value = -1;       ///< new quick-menu value
    int32_t windowId = -1;    ///< new in-game window id
    int32_t optionsTab = -1;  ///< new options tab
    bool helpFromQuickMenu = false;
    bool rebuildSaveList = false;
    int32_t kind = -1;     ///< opens a box of this kind
    int32_t purpose = -1;  ///< with this purpose
};
/** What the quick-menu button with this id changes. */
QuickMenuEffect quickMenuGeomButton(int32_t id);

/** What the quick menu does after its buttons: 0 nothing, MODALPURPOSE_QUIT quit,
 *  MODALPURPOSE_MAINMENU leave to the main menu. Leaving happens on an answered Yes of
 *  that purpose, or at once with the quick-exit option while that purpose is asked. */
int32_t quickMenuGeomLeave(const CModalBoxState& s, bool quickExit);

// [SECTION] Box geometry

/** The rectangle of a box of this kind and purpose, centred on the layout. */
GuiRect modalGeomBoxRect(int32_t kind, int32_t purpose, int32_t layoutW, int32_t layoutH);
/** The quick menu's rectangle, centred on the layout. */
GuiRect quickMenuGeomRect(int32_t layoutW, int32_t layoutH);
