// window.h: the in-game window frame: a nine-part frame image, the close button, a row
// of tabs with digit hotkeys, an optional column of sub-tabs stepped with "," and ".",
// and the content rectangles every screen lays out in.
//
// A screen opens its window each frame (iWindowOpen or iWindowSmall), places its tabs
// between CInterface::beginTabs and CInterface::endTabs, draws its content and ends with
// iWindowEnd. The in-game frame calls CInterface::reset at the end of its frame.
#pragma once
#include "gui/model/window_geom.h"

#include <cstdint>

/** Frame images (".png" is appended when drawn) and the close button's image. */
constexpr const char* IWINDOW_IMAGE_BIG = "data/images/interface/iwindow/layout-big";
constexpr const char* IWINDOW_IMAGE_SMALL = "data/images/interface/iwindow/layout-small";
constexpr const char* IWINDOW_IMAGE_CLOSE = "data/images/interface/iwindow/iclose.bmp";
/** Id of the tab buttons and of the close button (their clicks are read at once). */
constexpr int32_t IWINDOW_ID_TAB = 100;
constexpr int32_t IWINDOW_ID_CLOSE = 100;
/** Id of the sub-tab buttons. */
constexpr int32_t IWINDOW_ID_SUBTAB = 1;

/** The big window's content rectangle. */
extern IWindowRect iWindowContent;
/** The content rectangle of the window opened last, big or small. */
extern IWindowRect iWindowCurrent;
/** Smaller font sizes for the tabs and the content (a developer switch). */
extern bool wideFontMode;

/** The frame's state (one static instance, `interfaceFrame`). */
class CInterface {
public:
    int32_t miniHelpId = 0;
    int32_t tabCounter = 0;
    int32_t pendingMiniHelpId = 0;
    int32_t frameX1 = 0, frameY1 = 0, frameX2 = 0, frameY2 = 0;
    int32_t tabRowX = 0, tabRowY = 0;
    int32_t maxSubTab = 0;
    int32_t currentSubTab = 1;
    int32_t subTabW = 0, subTabH = 0;
    bool bigWindowOpen = false;
    bool tabChangedFlag = false;
    bool subTabChangedFlag = false;

    /** Starts the tab row: font 18 (16 wide), cursor to the tab row, no change yet. */
    static void beginTabs();
    /** One tab: selects the sub-tab id on a click or its digit hotkey. */
    static void tab(int32_t subTabId, int32_t miniHelpId, const char* label);
    /** Same as tab. */
    static void addTab(int32_t subTabId, int32_t miniHelpId, const char* label);
    /** Ends the tab row: mini help taken over, font 16 (14 wide), cursor to the content. After
     *  a row of tabs the content begins GUI_BEVEL_ROOM_BELOW lower, clear of their shadow. */
    static void endTabs();
    /** A tab was selected in this frame. */
    static bool tabChanged();
    /** The sub-tab changed in this frame. */
    static bool subTabChanged();
    /** The current sub-tab (1..maximum). */
    static int32_t getSubTab();
    /** Starts a sub-tab column; "," and "." step the current sub-tab with wrapping. */
    static void beginSubTabs(int32_t maximum, int32_t current, int32_t w, int32_t h);
    /** One sub-tab button (text or image); a click selects it. */
    static void addSubTab(int32_t id, const char* label);
    /** The same with an image button. */
    static void addSubTabImage(int32_t id, int32_t imageId);
    /** Sets the window's mini-help page id. */
    static void setMiniHelp(int32_t id);
    /** End of the in-game frame: no big window, no mini help, no tabs. */
    static void reset();
};
extern CInterface interfaceFrame;

/** Registers a window's rectangle (corners inclusive) with the in-game frame and drops a
 *  tooltip under it: from the next frame on nothing under the window (the star map, its
 *  hover and zoom) reacts to the mouse. */
void iWindowRegisterArea(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
/** Registers a window drawn at the rectangle: iWindowRegisterArea with its corners, x, y
 *  and x + w - 1, y + h - 1 (its last column and row included). The big window does it on
 *  opening; the windows drawn without its frame (the options pages, the quick menu, the
 *  modal boxes) call it. */
void iWindowRegisterRect(const GuiRect& r);
/** Opens the big window by alignment and size codes (see window_geom.h). */
void iWindowOpen(int32_t alignment, int32_t frameKind, int32_t w, int32_t h);
/** Draws the big frame at a rectangle and sets the frame state and iWindowContent. */
void iWindowBig(int32_t frameKind, int32_t x, int32_t y, int32_t w, int32_t h);
/** Draws the small frame (style 1: inset, darker, no top row) and sets iWindowCurrent; its
 *  texts begin from the frame's style at the small font size (16, 14 with wideFontMode). */
void iWindowSmall(int32_t style, int32_t x, int32_t y, int32_t w, int32_t h);
/** Prints the big window's title in its top strip (text font, white) and leaves the text
 *  cursor right after it on that line, the font size as it was. */
void iWindowTitle(const char* title);
/** Ends the window: closes the small window's wrapped block, draws the close button. */
void iWindowEnd();
/** Draws the current frame image as nine parts between the corners. */
void iWindowDrawSlices(int32_t style, int32_t corner, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
/** The close button of the big window (drawn only while it is open). */
void iWindowCloseButton();
/** Puts the frame state and content rectangles back to their start (tests). */
void iWindowResetAll();
