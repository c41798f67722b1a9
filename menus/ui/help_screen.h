// help_screen.h: the help window ("How to Play"): the manual's index, the chapter viewer,
// the hot-keys page and the galaxy-map page, and the wrapped drawing of marked-up text.
//
// The window id (inGameWindowId, gui/gui_host.h) selects the page: 900 the index, 901..909
// the viewers of manuals 1..9 (only manual 1, the game's manual, has files), 800 the hot
// keys, 801 the galaxy map. The in-game frame runs helpWindow while a window id is set,
// and the title menu runs it on its "How to Play" page; the chapter shown is
// ingameHelpPage (game/ui/ingame.h). The index, the hot keys and the galaxy map are
// declared with the other front-end screens in menus_screens.h (helpWindow,
// helpHotkeysPrint).
#pragma once
#include "gui/model/gui_geom_modal.h"
#include "gui/scroller.h"
#include "menus/model/help_manual.h"

#include <cstdint>

// [SECTION] Window ids and layout

constexpr int32_t HELP_WINDOW_HOTKEYS = 800;
constexpr int32_t HELP_WINDOW_GALAXY_MAP = 801;
// The index is IWINDOW_ID_HELP_INDEX (900, the kit's: its quick menu opens it); the
// viewer of manual k is the index + k.
constexpr int32_t HELP_WINDOW_VIEWER_FIRST = IWINDOW_ID_HELP_INDEX + 1;
constexpr int32_t HELP_WINDOW_VIEWER_LAST = IWINDOW_ID_HELP_INDEX + 9;

/** The viewer's font sizes. */
constexpr int32_t HELP_FONT_DEFAULT = 20;
constexpr int32_t HELP_FONT_MIN = 12;
constexpr int32_t HELP_FONT_MAX = 26;
/** The viewer scrolls in steps of this many pixels; the wheel moves this many steps. */
constexpr int32_t HELP_SCROLL_UNIT = 10;
constexpr int32_t HELP_SCROLL_WHEEL_STEPS = 6;
/** The index: its box is 920 wide, 56 plus 30 per chapter high. */
constexpr int32_t HELP_INDEX_W = 920;
constexpr int32_t HELP_INDEX_FRAME_H = 56;
constexpr int32_t HELP_INDEX_ROW_H = 30;

/** The viewer's page title: font 22, shrunk in steps of 2 down to 12 while it does not
 *  fit between the " < " button (left) and the " > " button (right). */
constexpr int32_t HELP_TITLE_FONT = 22;
constexpr int32_t HELP_TITLE_FONT_MIN = 12;
constexpr int32_t HELP_TITLE_CLEARANCE_LEFT = 40;
constexpr int32_t HELP_TITLE_CLEARANCE_RIGHT = 150;

/** The chapter text ends this far left of the viewer's right edge (the scroller's room). */
constexpr int32_t HELP_TEXT_RIGHT_MARGIN = 28;

/** Element ids of the help pages. */
constexpr int32_t HELP_ID_CHAPTER_FIRST = 9100;  ///< + chapter number
constexpr int32_t HELP_ID_HOTKEYS = 9201;
constexpr int32_t HELP_ID_GALAXY_MAP = 9202;
constexpr int32_t HELP_ID_BACK = 9203;
constexpr int32_t HELP_ID_PREVIOUS = 9204;
constexpr int32_t HELP_ID_NEXT = 9205;
constexpr int32_t HELP_ID_FONT_DOWN = 9206;
constexpr int32_t HELP_ID_FONT_UP = 9207;

// [SECTION] State

/** The viewer's state for the run. */
struct CHelpViewState {
    int32_t fontSize = HELP_FONT_DEFAULT;
    int32_t scroll = 0;           ///< in HELP_SCROLL_UNIT steps
    int32_t scrollPage = 0;       ///< the page the scroll belongs to
    int32_t textHeight = 0;       ///< of the page shown last, in pixels
    int32_t areaHeight = 0;       ///< of the text area shown last, in pixels
    int32_t badWindowLogged = 0;  ///< the bad window id logged last (0 none)
    CGUIScrollerRenderer scroller;
};
extern CHelpViewState helpView;
/** The viewer's state and the manuals back to their start (tests). */
void helpResetAll();
/** The viewer draws its text glyph by glyph again from the next frame (the kept picture
 *  of the text area is dropped). */
void helpPictureForget();
/** True when the last frame drew the text area from its kept picture. */
bool helpPictureShown();

// [SECTION] Pages

/** Dispatches on the window id: index, viewers, hot keys, galaxy map. */
void helpHowToPlay();
/** The width the viewer's title may take between its page buttons, for a viewer from
 *  left to right, centred. */
int32_t helpViewerTitleRoom(int32_t left, int32_t right);
/** Sets the font of the viewer's title (HELP_TITLE_FONT, shrunk while wider than its
 *  room) and returns its size. */
int32_t helpViewerTitleFont(const char* title, int32_t left, int32_t right);
/** The chapter viewer of a manual at the page, in the rectangle. */
void helpManualViewer(CHelpManual& manual, int32_t page, int32_t left, int32_t top, int32_t right, int32_t bottom);
/** The hot-keys page. */
void helpHotkeysPage();
/** The galaxy-map navigation page. */
void helpGalaxyMapPage();
/** One hot-key line at the text cursor: " [key]", the context, the description; with a
 *  right edge the description wraps under itself within it (0: one line). */
void helpHotkeyLine(const char* key, const char* context, const char* description, int32_t wrapRight = 0);
/** A framed box with a centred title (font 20). */
void helpDrawBox(int32_t x, int32_t y, int32_t w, int32_t h, const char* title);
/** "Back" at the top right of the hot-keys and galaxy-map pages (Backspace too): the
 *  title menu's main page and the help index (in the game: the index). */
void helpBackButton();

// [SECTION] Wrapped text

/** Draws marked-up text at the text cursor wrapped at a width (nothing drawn when
 *  measuring); the cursor ends below it. Returns its height in pixels. Text before the
 *  first tag keeps the caller's colour. */
int32_t richTextDrawWrapped(const char* text, int32_t width, bool measureOnly);
/** The bytes the help measures: printable ASCII, and the typographic quotes (145 to 148)
 *  the font draws as plain ones. */
constexpr int32_t HELP_GLYPH_FIRST = 32;
constexpr int32_t HELP_GLYPH_LAST = 126;
constexpr int32_t HELP_GLYPH_QUOTES_FIRST = 145;
constexpr int32_t HELP_GLYPH_QUOTES_LAST = 148;
/** The advances of the current font's bytes (0 for bytes no text of the game holds). */
void helpCurrentGlyphWidths(HelpGlyphWidths& out);
