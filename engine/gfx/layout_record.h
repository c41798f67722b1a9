// layout_record.h: where a frame put its texts, controls, windows, panels and pictures,
// written down only while a test has installed a record (the game never does, so the
// drawing calls pay one pointer test).
//
// The drawing layers add what they draw as they draw it: the text cursor each printed
// run (the visible part, leading and trailing blanks left out, clipped to the scissor
// rectangle) with whether an automatic line break moved it off a row printed at set
// places, and every picture it draws in a line (an icon, a small crest); the outline
// call every box it frames with a border line; the interface kit its controls, window
// frames (what lies inside their border line), panels and the layers that are meant to
// lie over the rest (a window opened over the map, a modal box, the active tooltip); and
// the screens the pictures that tell something (the houses' crests, a reform's popular
// support, the icons on a planet's picture), the boxes drawn with an image that hold
// others and the bars that show a value. Background art (a window's or a box's image,
// the fill behind an icon, a planet's picture) is not a picture of the record. A text is recorded with its
// style (effect, colour, font size) and the serials of the calls that set that style
// (textStyleSerial), every item with the serial it was recorded at, and a window that
// began its texts from the style its frame gives with the serial of that beginning: so
// the checks tell a style a window set itself from one it kept from what was drawn before
// it, a text that sets no effect of its own from one that does, and a text drawn plain on
// purpose from one that a reset of the effect left plain. The screen
// tests read the record after a frame and check it (a text, a control or a picture must
// stay inside its window or panel and must not cover another; no letter lies partly on a
// bar).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

/** Kinds of recorded items. */
constexpr int32_t LAYOUT_TEXT = 1;        ///< a printed run of text
constexpr int32_t LAYOUT_CONTROL = 2;     ///< a placed widget (id, element type, label)
constexpr int32_t LAYOUT_WINDOW = 3;      ///< a window's frame: starts a layer over what was drawn before
constexpr int32_t LAYOUT_PANEL = 4;       ///< a frame or panel inside the current layer
constexpr int32_t LAYOUT_WINDOW_END = 5;  ///< the window of the current layer is finished
constexpr int32_t LAYOUT_LAYER = 6;       ///< starts a layer of its own; the id holds its LAYOUT_LAYER_ flags
constexpr int32_t LAYOUT_AREA = 7;        ///< a box drawn with the screen's own fills, as a container
constexpr int32_t LAYOUT_PICTURE = 8;     ///< a picture that tells something (a crest): no text may cover it
constexpr int32_t LAYOUT_BAR = 9;         ///< a bar that shows a value (a progress bar): no letter may lie on it
/** A box framed by a one-unit border line (a panel drawn with the screen's own fill and
 *  outline, a highlight around a button): a container whose line hides only what crosses it. */
constexpr int32_t LAYOUT_FRAME = 10;
/** Flags of a layer: its items are not checked (the star map's labels, the tooltip box). */
constexpr int32_t LAYOUT_LAYER_FREE = 1;
/** Flags of a layer: it is meant to lie over the windows (the tooltip, the status corner). */
constexpr int32_t LAYOUT_LAYER_ON_TOP = 2;

/** One recorded item, in drawing order. */
struct CLayoutItem {
    int32_t kind = 0;
    int32_t x = 0, y = 0, w = 0, h = 0;  ///< layout units
    int32_t id = 0;                      ///< a control's id
    int32_t type = 0;                    ///< a control's element type
    int32_t labelOf = -1;                ///< a text or picture: index of the control it labels, else -1
    bool free = false;                   ///< drawn over others on purpose: not checked
    std::string text;                    ///< the text, the control's label or the layer's name
    /** A window, small window or text input whose texts start from the style the kit sets
     *  where it begins (every LAYOUT_WINDOW is one). */
    bool styleScope = false;
    uint64_t styleSerial = 0;  ///< textStyleSerial when the item was recorded (where a window began)
    /** A style scope that began its texts from the style its frame gives (the kit's window,
     *  small window and popup box): the serial that style was put in force with; 0 for one
     *  that sets a style of its own (a modal box, a text input). */
    uint64_t beginSerial = 0;
    // A text's style:
    int32_t effect = 0;                                      ///< its effect (TEXT_EFFECT_)
    uint8_t red = 0, green = 0, blue = 0, alpha = 0;         ///< its colour
    uint8_t shadowRed = 0, shadowGreen = 0, shadowBlue = 0;  ///< the colour of its effect's copies
    int32_t size = 0;                                        ///< its font size
    int32_t inkTop = 0;                                      ///< the highest row its letters (and their effect) reach
    int32_t inkBottom = 0;                                   ///< one below the lowest row they reach
    uint64_t effectSet = 0, colorSet = 0, sizeSet = 0;       ///< serials of the calls that set its effect, colour, size
    /** A text without effect that is plain on purpose (tSetEffectPlain, a plain style),
     *  not one whose effect a tSetEffect (TEXT_EFFECT_NONE) reset dropped. */
    bool effectPlain = false;
    /** A text whose line an automatic line break of a wrapped block started (the run went
     *  on at the block's left edge, one line lower). */
    bool wrapped = false;
    /** A wrapped text whose broken line was a row printed at set places (the cursor was put
     *  at a column along it): its continuation left the row. */
    bool wrappedRow = false;
};

/** The record of one frame. */
struct CLayoutRecord {
    std::vector<CLayoutItem> items;
    int32_t labelOf = -1;   ///< index of the control whose label is being drawn, else -1
    int32_t freeDepth = 0;  ///< above 0 while a stretch drawn over itself on purpose runs
    /** The line (its y) on which the text cursor last printed, else INT32_MIN. */
    int32_t printedY = INT32_MIN;
    /** The line (its y) on which the text cursor was last put at a column (moved along it
     *  after something was printed on it), else INT32_MIN. */
    int32_t rowY = INT32_MIN;
    /** An automatic line break happened and the next recorded text starts the new line;
     *  wrapRow: the broken line was a row set at columns. */
    bool wrapPending = false, wrapRow = false;
    /** The next cursor move is the line break's own (to the block's left edge). */
    bool breakMove = false;
    /** The index of the picture the kit recorded last as it drew it (layoutRecordPicture),
     *  while it is the last item and no screen has named it yet, else -1. */
    int32_t kitPicture = -1;
};

/** The installed record; null (nothing recorded) unless a test installs one. */
extern CLayoutRecord* layoutRecord;

/** Whether a record is installed. */
inline bool layoutRecording() { return layoutRecord != nullptr; }
/** Adds an item; returns its index (-1 when nothing is recorded). A picture at the place of
 *  the picture the kit recorded just before it (layoutRecordPicture) is the screen naming
 *  that picture: the kit's item takes its text (and id) and no item is added; any other
 *  picture, a second one drawn at the same place included, is an item of its own. */
int32_t layoutRecordAdd(int32_t kind, int32_t x, int32_t y, int32_t w, int32_t h, const char* text, int32_t id = 0,
                        int32_t type = 0);
/** Adds a window, panel or text input that begins its texts' style itself (see styleScope);
 *  returns its index (-1 when nothing is recorded). */
int32_t layoutRecordStyleScope(int32_t kind, int32_t x, int32_t y, int32_t w, int32_t h, const char* text);
/** Notes that the style scope recorded last began its texts from its frame's style, put in
 *  force with this serial (see beginSerial); nothing when no record is installed. */
void layoutRecordStyleBegun(uint64_t serial);
/** Starts (true) or ends (false) a stretch of drawing that lies over itself on purpose
 *  (the developer's text benchmark); its items are left out of the checks. */
void layoutRecordFree(bool on);
/** Records a printed run at (x, y) in the current font and text style, without its outer
 *  blanks, clipped to the scissor rectangle while clipping is on; glyphTop is the row its
 *  glyph images are drawn from (y and the font's vertical offset), which gives the lowest
 *  row its letters reach. Nothing while output is switched off. */
void layoutRecordText(const char* run, int32_t x, int32_t y, int32_t glyphTop);
/** Records a picture that tells something (an icon, a crest) at (x, y, w, h), clipped to
 *  the scissor rectangle while clipping is on; nothing while output is switched off.
 *  Within a control's drawing it is that control's label (its face). */
void layoutRecordPicture(int32_t x, int32_t y, int32_t w, int32_t h, const char* what);
/** Records a box framed by a one-unit border line (LAYOUT_FRAME); nothing while output is
 *  switched off, for a box wholly outside the scissor rectangle, or for the box of the
 *  window or container recorded just before it (a panel drawing its own outline). */
void layoutRecordFrame(int32_t x, int32_t y, int32_t w, int32_t h);
/** The text cursor moves from (fromX, fromY) to (x, y): a move along a line on which it
 *  printed puts it at a column of a row, a move to another line ends the row. */
void layoutRecordCursorMove(int32_t fromX, int32_t fromY, int32_t x, int32_t y);
/** A wrapped block breaks the cursor's line at y automatically, before it moves the cursor
 *  to the next line's start: the next text recorded starts the new line (and left a row
 *  when y is the row's line). */
void layoutRecordLineBreak(int32_t y);
