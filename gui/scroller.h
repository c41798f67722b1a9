// scroller.h: the vertical scroller (thumb drag, arrows, wheel, paging keys) and the
// scrollable, clipped area that uses one program-wide scroller.
//
// Every offset is clamped to the content and safe for empty or tiny views; the content
// of a scroll area is produced by a draw function that runs twice per frame (measure,
// then draw).
#pragma once
#include <cstdint>
#include <functional>

/** The only scroller type. */
constexpr int32_t GUI_SCROLLER_TYPE_PNG = -900;
/** Arrow images. */
constexpr const char* GUI_SCROLLER_UP = "data/images/interface/up.png";
constexpr const char* GUI_SCROLLER_DOWN = "data/images/interface/down.png";
/** Ids of the scroller's arrows and thumb (the thumb uses the scratch id). */
constexpr int32_t GUI_SCROLLER_ID_UP = 1;
constexpr int32_t GUI_SCROLLER_ID_DOWN = 2;

/** Drag state of one scroller. */
struct CGuiScrollDrag {
    bool dragging = false;
    bool grabbed = false;
    int32_t grabOffset = 0;
};

/** A scroller owned by its caller. */
class CGUIScrollerRenderer {
public:
    CGuiScrollDrag drag;
    /** Draws the scroller (when visible) and applies wheel and keys by the step (each when
     *  enabled); returns the new offset, clamped to minimum..max(total - view, minimum). */
    int32_t render(int32_t type, float scale, int32_t x, int32_t y1, int32_t y2, int32_t current, int32_t minimum,
                   int32_t total, int32_t view, int32_t step, bool keys, bool wheel, bool sounds, bool visible);
};

/** The scroll area's one scroller and its offset. */
struct CGuiScrollArea {
    int32_t offset = 0;
    int32_t contentHeight = 0;
    int32_t viewHeight = 0;
    CGuiScrollDrag drag;
};
extern CGuiScrollArea guiScrollAreaState;

/** Draws a scroller with the drag state of the scroll area; returns the new offset. */
int32_t guiScrollerPng(int32_t x, int32_t y1, int32_t y2, int32_t current, int32_t minimum, int32_t total, int32_t view,
                       int32_t step, bool sounds);
/** The same with a caller's drag state. */
int32_t guiScrollerDraw(CGuiScrollDrag& drag, int32_t x, int32_t y1, int32_t y2, int32_t current, int32_t minimum,
                        int32_t total, int32_t view, int32_t step, bool sounds);
/** A scrollable area between the corners whose content the draw function prints at the
 *  text cursor; reset returns the view to the top. */
void guiScrollArea(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const std::function<void()>& draw, bool reset);
/** Puts the scroll area back to its start (tests). */
void guiScrollAreaReset();
