// modal.h: the one modal box (a confirmation with Yes and No, or a notification with OK)
// drawn over everything else at the end of the frame.
//
// While a box (or the quick menu) is up, the screens beneath are drawn as usual but get
// no mouse buttons; the box gets them. A caller asks by writing kind, purpose and the two
// lines and reads the answer in a later frame with confirmationBoxAnsweredYes. The input
// block a frame starts with is always released at its end.
#pragma once
#include "gui/model/gui_geom_modal.h"

#include <cstdint>

/** GUI ids of the box's buttons: Yes and No of a confirmation, OK of a notification. */
constexpr int32_t MODALBOX_ID_YES = 1;
constexpr int32_t MODALBOX_ID_NO = 2;
constexpr int32_t MODALBOX_ID_OK = 1;

/** `modalBoxState`: the one box. */
extern CModalBoxState modalBoxState;

/** Start of the frame: blocks the screens' mouse buttons while the quick menu (when
 *  allowed) or a box is up. */
void modalBoxInputBegin(bool quickMenuAllowed);
/** End of the frame: gives the mouse back and draws the quick menu and the box. */
void modalBoxFrame();
/** Kind 0, purpose 0, both lines empty. */
void modalBoxClear();
/** True while the box of this purpose waits answered Yes. */
bool confirmationBoxAnsweredYes(int32_t purpose);
/** Draws the confirmation box (a notification for kinds of 2 and more) and takes its clicks. */
void confirmationBox();
/** Draws the notification box and takes its OK. */
void notificationBox();
/** Closes the open in-game window; reopens the quick menu when the window came from it. */
void iWindowClose();
