// ingame_util.h: small drawing and input services shared by the in-game frame and the
// screens of every module: the end of a front-end frame, numbered scrollers kept from
// frame to frame by call order, word-wrapped text, owner crests, the framed text area,
// the big side picture, the notice for unfinished sections, the developer's mini cheat
// panel, the window end and screenshots.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

/** Scroller instances per frame. */
constexpr int32_t INTERFACE_SCROLLERS = 10;
/** interfaceScroller's reset value: only resets the instance counter. */
constexpr int32_t INTERFACE_SCROLLER_RESET = 1024;
/** Longest line interfaceTextWrapped builds (characters). */
constexpr int32_t INTERFACE_WRAP_LINE_MAX = 1023;
/** Most numbered screenshots of one version. */
constexpr int32_t INTERFACE_SCREENSHOTS_MAX = 100;
/** Product prefix of screenshot names. */
constexpr const char* INTERFACE_SCREENSHOT_PREFIX = "vaskaron2";
/** The bullet dot of the screens' lists and lines. */
constexpr const char* INTERFACE_DOT_IMAGE = "data/images/interface/dot.png";
/** The big mouse cursor and the window width from which it replaces the arrow. */
constexpr const char* INTERFACE_BIG_CURSOR_FILE = "data/images/system/mouse-big.png";
constexpr int32_t INTERFACE_BIG_CURSOR_ID = 10;
constexpr int32_t INTERFACE_BIG_CURSOR_WIDTH = 2000;

/** The developer cheat panel option (off by default). */
extern uint8_t ingameCheatPanel;
/** The developer's "show all unfinished sections" switch. */
extern uint8_t ingameShowAllUnfinished;
/** The scroller instance counter (-1 at the start of every frame). */
extern int32_t interfaceScrollerCounter;

/** A named colour of the interface. */
struct CIngameRgb {
    int32_t r = 0, g = 0, b = 0;
};
/** The named colour from "data/color.ini"; names the interface needs but the file does
 *  not define fall back to the interface's own dark blue scheme. Cached per name. */
CIngameRgb ingameColour(const char* name);
/** ingameColour as the button colour, the drawing colour or the text colour. */
void ingameSetButtonColour(const char* name);
void ingameSetDrawColour(const char* name);
void ingameSetTextColour(const char* name);

/** The cursor to show with the big cursor loaded: on a window at least 2000 real pixels
 *  wide the arrow becomes the big cursor, on a narrower one the big cursor the arrow;
 *  any other cursor stays. */
int32_t interfaceBigCursorChoice(int32_t current, int32_t windowPixelWidth);
/** End of a front-end frame: tooltip, screenshot key, text state, cursor, scrollers. */
void interfaceFrameEnd();
/** A scroller's current value clamped with the minimum, maximum and visible amount of
 *  its previous use: at least the minimum, then at most max(0, maximum - visible). */
int32_t interfaceScrollerClamp(int32_t current, int32_t minimum, int32_t maximum, int32_t visible);
/** The next numbered scroller of this frame; reset = 1024 only resets the counter. */
int32_t interfaceScroller(int32_t p1, int32_t p2, int32_t p3, int32_t current, int32_t minimum, int32_t maximum,
                          int32_t visible, int32_t step, bool wheel, bool keys, int32_t reset);
/** Prints text broken into lines no wider than width (measure only: nothing printed,
 *  the cursor still moves line by line). The text always ends with a new line. */
void interfaceTextWrapped(const char* text, int32_t width, bool measureOnly);
/** The owner's crest at the text cursor; size 0 is the font size. */
void interfaceDrawOwnerCrest(int32_t owner, int32_t size);
/** A framed box with cut corners; the text cursor is left inside it. */
void interfaceImportantTextArea(int32_t x, int32_t y, int32_t w, int32_t h);
/** The tall picture "data/images/big/<name>" at the right of the open window. */
void interfaceDrawBigPicture(const char* name);
/** The notice for a section of the game that is not finished. */
void interfaceUnfinishedNotice(const char* text, const char* secondText);
/** The line spacing the in-game frame sets for its texts (interfaceDraw). */
constexpr int32_t INGAME_LINE_SPACING = 3;
/** The developer's mini cheat panel: it starts this far below the open window's content
 *  and, unless it takes the full height, is this many lines and the pad high. */
constexpr int32_t CHEATPANEL_GAP = 30;
constexpr int32_t CHEATPANEL_LINES = 4;
constexpr int32_t CHEATPANEL_PAD = 12;
/** The frame's developer status lines (tester mode) take the screen's bottom this high,
 *  from 600 to about 360 left of its right edge. */
constexpr int32_t INGAME_DEV_STATUS_H = 22;
/** Whether the mini cheat panel is drawn (tester mode, the panel on, no clean screen). */
bool devMiniCheatPanelShown();
/** The developer's mini cheat panel under the open window; true when the caller draws
 *  its buttons. */
bool devMiniCheatPanel(bool fullHeight);
/** Ends the open window (the kit's iWindowEnd). */
void interfaceWindowEnd();
/** The file name a screenshot takes: prefix_vA.B.C.png, then _2 .. _100 when taken;
 *  "" when all of them exist. */
std::string interfaceScreenshotName(const std::string& prefix, const std::function<bool(const std::string&)>& exists);
/** Saves the frame drawn so far in the current folder under the next free name. */
void interfaceScreenshot(const char* prefix);
/** Puts the scrollers and the big cursor state back to their start (tests). */
void interfaceUtilReset();
