// window_geom.h: plain geometry of the in-game window frame, its tabs and sub-tabs.
//
// Pure functions (no GL, no globals) shared by gui/window.cpp and the headless tests:
// where a window opens on the layout, its content rectangle, the nine cells of a frame
// image, the close button's place, tab hotkeys and the sub-tab stepping.
#pragma once
#include "gui/model/gui_geom.h"

#include <cstdint>
#include <vector>

/** Size codes of `iWindowOpen`. */
constexpr int32_t IWINDOW_SIZE_STANDARD = -1;  ///< 1270 wide, 704 high
constexpr int32_t IWINDOW_SIZE_FULL = -2;      ///< layout width, layout height - 64
constexpr int32_t IWINDOW_SIZE_FULL_BAR = -3;  ///< layout width, layout height - 60
constexpr int32_t IWINDOW_STANDARD_W = 1270;
constexpr int32_t IWINDOW_STANDARD_H = 704;
/** Cell sides of the two frame images (each image is 3 x 3 cells). */
constexpr int32_t IWINDOW_BIG_CELL = 128;
constexpr int32_t IWINDOW_SMALL_CELL = 8;
/** Width of the small frame's border line (inside its outer edge; the content starts 6 in). */
constexpr int32_t IWINDOW_SMALL_BORDER = 2;
/** Width of the big frame's border line (its dark edge and light line, inside its outer edge). */
constexpr int32_t IWINDOW_BIG_BORDER = 5;
/** Side of the close button. */
constexpr int32_t IWINDOW_CLOSE_SIZE = 23;
/** The tab row starts 54 below the frame's top and the tab buttons are 26 high: they end 80
 *  below it, where the content of a window without tabs begins. Their bevel casts its
 *  shadow on the row under them, so a window with tabs begins its content GUI_BEVEL_ROOM_BELOW
 *  lower, 83 below the frame's top (CInterface::endTabs): a frame drawn at the content's top
 *  starts its border line clear of the tabs. */
constexpr int32_t IWINDOW_TAB_H = 26;
/** The title's place in the frame's top strip, from the frame's top left corner. */
constexpr int32_t IWINDOW_TITLE_DX = 24;
constexpr int32_t IWINDOW_TITLE_DY = 12;

/** A content rectangle: right and bottom inclusive, w = right - x, h = bottom - y. */
struct IWindowRect {
    int32_t x = 0, y = 0, right = 0, bottom = 0, w = 0, h = 0;
};

/** Makes an IWindowRect from its corners. */
IWindowRect iWindowGeomRect(int32_t x, int32_t y, int32_t right, int32_t bottom);

/** Outer rectangle (x, y, w, h) of `iWindowOpen` for an alignment and size codes on a
 *  layout of layoutW x layoutH. */
GuiRect iWindowGeomOpen(int32_t alignment, int32_t w, int32_t h, int32_t layoutW, int32_t layoutH);

/** Content rectangle of the big frame at (x, y, w, h). */
IWindowRect iWindowGeomBigContent(int32_t x, int32_t y, int32_t w, int32_t h);

/** The small frame: the rectangle actually framed (style 1 is inset), its content and
 *  the first text position. */
struct IWindowSmall {
    GuiRect frame;
    IWindowRect content;
    int32_t textX = 0, textY = 0;
};
/** The small frame at (x, y, w, h) in a style (1 is the inset one). */
IWindowSmall iWindowGeomSmall(int32_t style, int32_t x, int32_t y, int32_t w, int32_t h);

/** One of the nine parts of a frame image: destination rectangle and source cell. */
struct IWindowSlice {
    GuiRect dst;
    int32_t col = 0, row = 0;  ///< source cell (0..2, 0..2)
};

/** The parts of a nine-slice frame between the corners (x2, y2 inclusive) with cell side
 *  c; style 1 leaves out the top row. A frame smaller than two cells gets its corner
 *  cells narrowed to half its size and no middle, never negative sizes; an empty or
 *  inverted frame gives no parts. out is cleared first. */
void iWindowGeomSlices(int32_t style, int32_t c, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                       std::vector<IWindowSlice>* out);

/** Top-left of the close button of the big frame (x1, y1, x2 outer corners) with the
 *  interface-area offset (dx, dy). */
void iWindowGeomCloseButton(int32_t x1, int32_t y1, int32_t x2, int32_t dx, int32_t dy, int32_t* outX, int32_t* outY);

/** Hotkey character of the tab placed after `counter` others: '1'..'9', then '0'; 0 from
 *  the eleventh tab on. */
char iWindowGeomTabHotkey(int32_t counter);

/** True when the key pressed in this frame selects the tab placed after `counter` others:
 *  its hotkey, and only while no text input has the focus (a digit is typed then). */
bool iWindowGeomTabHotkeyHit(int32_t counter, int32_t key, bool textFocus);

/** The sub-tab step a key asks for: -1 for ",", +1 for ".", 0 for any other key and for
 *  every key while a text input has the focus. */
int32_t iWindowGeomSubTabKeyDelta(int32_t key, bool textFocus);

/** The sub-tab after stepping by delta (-1 ",", +1 "."), wrapping within 1..maximum. */
int32_t iWindowGeomSubTabStep(int32_t current, int32_t maximum, int32_t delta);
