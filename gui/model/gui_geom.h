// gui_geom.h: plain geometry and click rules of the immediate-mode widgets.
//
// Everything here is a pure function of its arguments (no GL, no globals), so the
// widget core in gui/gui.cpp and the headless tests share one definition of how a
// rectangle is resolved, when an element is hovered, pressed or clicked, how the
// bevel and panel shades are made and how the frame's id lookup works.
#pragma once
#include <cstdint>
#include <vector>

// [SECTION] Codes and element types

/** Coordinate codes of the placing operations. */
constexpr int32_t GUI_AUTO = -1;           ///< automatic position or size
constexpr int32_t GUI_ALIGNTORIGHT = -2;   ///< x only: right edge 4 pixels left of the text cursor
constexpr int32_t GUI_ALIGNTOBOTTOM = -3;  ///< y only: bottom edge at the cursor y

/** Element types (`guiElementType`). */
constexpr int32_t GUI_TYPE_LABEL = -1;        ///< text only, no frame (still hit-tested)
constexpr int32_t GUI_TYPE_BUTTON = 1;        ///< bevelled text button
constexpr int32_t GUI_TYPE_IMAGEBUTTON = 99;  ///< bevelled image button
constexpr int32_t GUI_TYPE_IMAGE = 100;       ///< plain image button
constexpr int32_t GUI_TYPE_CHECKBOX = 180;    ///< check box

/** Smallest font size the label-shrinking loop goes down to. */
constexpr int32_t GUI_FONT_MIN = 6;
/** How many 2-point steps a too-wide button label may shrink. */
constexpr int32_t GUI_FONT_SHRINK_STEPS = 3;

// [SECTION] Rectangles and layout

/** A rectangle in layout units: [x, x + w) x [y, y + h). */
struct GuiRect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t w = 0;
    int32_t h = 0;
};

/** What the placement of one element depends on. */
struct GuiPlaceInput {
    int32_t type = GUI_TYPE_BUTTON;
    int32_t x = GUI_AUTO, y = GUI_AUTO, w = GUI_AUTO, h = GUI_AUTO;  ///< the caller's arguments
    int32_t cursorX = 0;                                             ///< layout cursor x (text cursor x - 4)
    int32_t cursorY = 0;                                             ///< layout cursor y (text cursor y)
    int32_t labelWidth = 0;                                          ///< width of the label in the placing font
    int32_t fontSize = 16;                                           ///< font size while placing
    int32_t minWidth = 0;                                            ///< minimum width of automatic widths (0 none)
    int32_t checkSize = 24;                                          ///< side of a check box
};

/** The resolved rectangle and the misuse of the alignment codes found on the way. */
struct GuiPlaceResult {
    GuiRect r;
    bool misusedRight = false;   ///< -2 given for y, w or h
    bool misusedBottom = false;  ///< -3 given for x, w or h
    bool alignedBottom = false;  ///< y was -3
};

/** Resolves an element's rectangle from the caller's arguments and the layout cursor. */
GuiPlaceResult guiGeomResolve(const GuiPlaceInput& in);

/** True when (px, py) lies in [x, x + w) x [y, y + h). */
bool guiGeomInside(const GuiRect& r, int32_t px, int32_t py);

/** Text cursor y after `guiNextLine`: the new text line's y + 2 + row height - font size. */
int32_t guiGeomNextLineY(int32_t newLineY, int32_t rowHeight, int32_t fontSize);

/** Top-left text position that centres a label of the given width and font size. */
void guiGeomCentreLabel(const GuiRect& r, int32_t labelWidth, int32_t fontSize, int32_t* outX, int32_t* outY);

/** Font size at which a button label fits into w - 10: the size is lowered by 2 at most
 *  GUI_FONT_SHRINK_STEPS times and never below GUI_FONT_MIN. widthAt(size, ctx) measures
 *  the label at a size. A size already at or below the minimum is kept. */
int32_t guiGeomFitFontSize(int32_t fontSize, int32_t w, int32_t (*widthAt)(int32_t size, void* ctx), void* ctx);

// [SECTION] Mouse and clicks

/** The mouse as the widgets read it (layout units). */
struct GuiMouse {
    int32_t x = -1000, y = -1000;            ///< current position
    int32_t pressX = -1000, pressY = -1000;  ///< where the last button press happened
    bool held = false;                       ///< left button held now
    bool released = false;                   ///< left button released in this frame
};

/** Hover, press and click of one element in one frame. */
struct GuiHit {
    bool hovered = false;
    bool pressed = false;
    bool clicked = false;
};

/** The click rule: hovered when the mouse is inside; pressed and clicked only when input
 *  is not blocked and the press also started inside; disableNext suppresses the click. */
GuiHit guiGeomHit(const GuiRect& r, const GuiMouse& m, bool inputBlocked, bool disableNext);

// [SECTION] Shades

/** An opaque colour. */
struct GuiRgb {
    uint8_t r = 0, g = 0, b = 0;
};

/** One channel times a factor, truncated toward zero and clamped to 0..255. */
uint8_t guiGeomShade(int32_t channel, float factor);
/** A colour times a factor, per channel (see guiGeomShade). */
GuiRgb guiGeomShadeRgb(GuiRgb c, float factor);

/** One coloured fill of a bevel or panel. */
struct GuiFill {
    GuiRect r;
    GuiRgb c;
    uint8_t a = 255;
    bool gradient = false;  ///< drawn with the renderer's gradient mode when that is on
    GuiRgb g;               ///< the gradient's second colour
};

/** How far a bevel's shadow reaches past its right and bottom edges: the row under the
 *  bevel and the column right of it. */
constexpr int32_t GUI_BEVEL_SHADOW = 1;
/** The rows kept clear past a bevel's shadow where a frame's border line begins under the
 *  bevel (a small window under a window's tabs). */
constexpr int32_t GUI_BEVEL_SHADOW_CLEAR = 2;
/** The room under a bevel before a frame's border line may begin: its shadow, then the
 *  clear rows. */
constexpr int32_t GUI_BEVEL_ROOM_BELOW = GUI_BEVEL_SHADOW + GUI_BEVEL_SHADOW_CLEAR;

/** The fills of a bevelled element in drawing order (shadow, body, hover/press shade,
 *  light and dark edges); the shadow reaches GUI_BEVEL_SHADOW past the right and bottom
 *  edges. out is cleared first; its capacity is reused. */
void guiGeomBevel(const GuiRect& r, GuiRgb c, bool hovered, bool pressed, std::vector<GuiFill>* out);

/** The five fills of `guiPanelDraw` between two corners; style 0, 1 or other. */
void guiGeomPanel(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t style, GuiRgb c, std::vector<GuiFill>* out);

// [SECTION] Id lookup

/** Maps a caller's id to its element's index in this frame's list. Open addressing with
 *  a generation stamp, so clearing it at the end of a frame is O(1) and a steady frame
 *  allocates nothing. */
class CGuiIdIndex {
public:
    /** The index stored for an id, or -1. */
    int32_t find(int32_t id) const;
    /** Stores (or replaces) the index of an id. */
    void put(int32_t id, int32_t index);
    /** Forgets every id (keeps the memory). */
    void clear();
    /** Number of ids stored. */
    int32_t size() const { return count; }

private:
    struct Slot {
        int32_t id = 0;
        int32_t index = -1;
        uint32_t gen = 0;
    };
    /** Doubles the table (64 slots at first) and re-inserts this frame's ids. */
    void grow();
    std::vector<Slot> slots;
    uint32_t generation = 1;
    int32_t count = 0;
};
