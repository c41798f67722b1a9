// scroller.cpp: the vertical scroller and the scroll area (see scroller.h).
#include "gui/scroller.h"

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/gfx/audio.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/image.h"
#include "engine/gfx/layout_record.h"
#include "engine/gfx/text.h"
#include "engine/gfx/window.h"
#include "gui/gui.h"
#include "gui/gui_host.h"
#include "gui/model/gui_geom_scroll.h"

#include <SDL_keycode.h>

#include <algorithm>

// Draws a vertical scroller and turns thumb drags, arrow clicks, the wheel and paging keys into a
// scroll offset. The offset travels through the calls as an argument and a result, while the drag
// state must survive between frames and belongs either to a CGUIScrollerRenderer or to this shared
// state. Both routes draw through guiScrollerDraw first and apply the wheel and keys afterwards.
// The scroll area also runs its draw function twice, once to measure and once clipped and shifted
// by the offset, so both runs must lay out the same content.
CGuiScrollArea guiScrollAreaState;

/** Arrow image ids, looked up once per run. */
static int32_t upImage = 0, downImage = 0;

// [SECTION] Scroller drawing

/** Starts, follows and ends a thumb drag; returns the offset it sets (or cur). */
static int32_t scrollerDrag(CGuiScrollDrag& drag, const GuiScrollerGeom& g, int32_t x, int32_t cur, int32_t min,
                            int32_t total, int32_t view)
{
    const GuiMouse m = guiMouse();
    // Releasing the button ends the drag and forgets the grab, so the next drag needs a new press
    // on the rail.
    if (!m.held) {
        drag.dragging = false;
        drag.grabbed = false;
        return cur;
    }
    const int32_t T = g.travelTop, L = g.travelLen;
    // Blocked input only stops a drag from starting; one already running goes on, even when the
    // mouse leaves the rail.
    if (!drag.dragging && !guiInputBlocked() && L > 0) {
        // Both the press point and the current position must lie on the rail, so a press made
        // elsewhere and pulled onto it starts nothing. With T = 100 and L = 200 the press must be
        // at y 100 to 299.
        const bool pressIn = m.pressX >= x + 1 && m.pressX <= x + 20 && m.pressY >= T && m.pressY <= T + L - 1;
        const bool mouseIn = m.x >= x + 1 && m.x <= x + 21 && m.y >= T && m.y <= T + L;
        if (pressIn && mouseIn) {
            drag.dragging = true;
            // A press on the rail beside the thumb also drags, but with offset 0. A thumb at 120
            // taken at y = 130 keeps an offset of 10.
            drag.grabbed = g.thumbShown && m.y >= g.thumbTop && m.y < g.thumbTop + g.thumbH;
            // The thumb stays under the mouse where it was taken, without a jump.
            drag.grabOffset = drag.grabbed ? m.y - g.thumbTop : 0;
        }
    }
    if (!drag.dragging) return cur;
    return guiGeomScrollDrag(m.y, T, L, drag.grabbed ? drag.grabOffset : 0, min, total, view);
}

/** See scroller.h: track, thumb drag, thumb button and the two arrows. */
int32_t guiScrollerDraw(CGuiScrollDrag& drag, int32_t x, int32_t y1, int32_t y2, int32_t cur, int32_t min,
                        int32_t total, int32_t view, int32_t step, bool sounds)
{
    if (upImage == 0) upImage = gGetImageIdFromFilename(GUI_SCROLLER_UP);
    if (downImage == 0) downImage = gGetImageIdFromFilename(GUI_SCROLLER_DOWN);
    // The text cursor is put back at the end, so the caller's printing continues where it was.
    const int32_t textX = tGetX(), textY = tGetY();
    CGUIContext& gui = guiContext;

    // Computed from the incoming offset, because the drag has to test against the thumb's position
    // before it moves; it is computed again below so that the thumb is drawn at its new place in
    // this frame.
    GuiScrollerGeom g = guiGeomScroller(x, y1, y2, cur, min, total, view);
    gSetColorByName("GUI-scroller");
    gFillCurrentColor(g.track.x, g.track.y, g.track.w, g.track.h);
    // The rail's outline frames no room: the thumb, wider than the rail, runs over it.
    layoutRecordFree(true);
    gRectColor(g.track.x, g.track.y, g.track.w, g.track.h, 0, 0, 0, 255);
    layoutRecordFree(false);

    cur = scrollerDrag(drag, g, x, cur, min, total, view);
    cur = guiGeomScrollClamp(cur, min, total, view);
    g = guiGeomScroller(x, y1, y2, cur, min, total, view);

    if (g.thumbShown) {
        if (sounds) gui.clickSound = 0;
        // The button's result is ignored: it only shows the thumb, and scrollerDrag does the
        // moving.
        guiButtonId9(x + 1, g.thumbTop, 20, g.thumbH, "");
    }
    const int32_t hi = guiGeomScrollMax(min, total, view);
    const int32_t imageSize = gui.imageSize;
    gui.imageSize = 14;
    // An arrow at its end is drawn disabled and gets another sound, but its click still counts
    // below.
    const bool upAtEnd = cur <= min, downAtEnd = cur >= hi;
    if (upAtEnd) guiSetDisabledColor();
    if (sounds) gui.clickSound = upAtEnd ? SOUND_PLANET_UNEXPLORED_COPY : SOUND_CLICK_COPY;
    const bool up = guiImageButton(GUI_SCROLLER_ID_UP, g.up.x, g.up.y, g.up.w, g.up.h, upImage);
    guiButtonColorReset();
    if (downAtEnd) guiSetDisabledColor();
    if (sounds) gui.clickSound = downAtEnd ? SOUND_PLANET_UNEXPLORED_COPY : SOUND_CLICK_COPY;
    const bool down = guiImageButton(GUI_SCROLLER_ID_DOWN, g.down.x, g.down.y, g.down.w, g.down.h, downImage);
    gui.imageSize = imageSize;
    // The step is not clamped here: at offset 0 with step 20 this returns -20, so callers must
    // clamp the result.
    if (up) cur -= step;
    if (down) cur += step;
    if (sounds) gui.clickSound = SOUND_CLICK;

    gSetColor(255, 255, 255);
    guiButtonColorReset();
    tSetCursor(textX, textY);
    return cur;
}

/** See scroller.h: the scroll area's drag state. */
int32_t guiScrollerPng(int32_t x, int32_t y1, int32_t y2, int32_t current, int32_t minimum, int32_t total, int32_t view,
                       int32_t step, bool sounds)
{
    return guiScrollerDraw(guiScrollAreaState.drag, x, y1, y2, current, minimum, total, view, step, sounds);
}

/** This frame's wheel and paging keys. */
static GuiScrollInput frameScrollInput()
{
    GuiScrollInput in;
    in.wheel = engineInput.wheel;
    in.pageUp = engineInput.keyPressed == SDLK_PAGEUP;
    in.pageDown = engineInput.keyPressed == SDLK_PAGEDOWN;
    in.home = engineInput.keyPressed == SDLK_HOME;
    in.end = engineInput.keyPressed == SDLK_END;
    return in;
}

/** See scroller.h: logs negative offsets on entry, after the minimum and after the clamp. */
int32_t CGUIScrollerRenderer::render(int32_t type, float scale, int32_t x, int32_t y1, int32_t y2, int32_t current,
                                     int32_t minimum, int32_t total, int32_t view, int32_t step, bool keys, bool wheel,
                                     bool sounds, bool visible)
{
    (void)scale;  // the only type draws at its own size
    if (type != GUI_SCROLLER_TYPE_PNG) {
        logFatalError("[GUIScroller] renderer - invalid type (%d)\n", type);
        return current;
    }
    if (current < 0)
        logFatalError("[CGUIScrollerRenderer] [Entry] Invalid current! %d (min:%d, max:%d)\n", current, minimum, total);
    int32_t cur = current;
    // A hidden scroller skips the drag and arrows, yet the wheel and keys below still work.
    if (visible) cur = guiScrollerDraw(drag, x, y1, y2, cur, minimum, total, view, step, sounds);
    // Lifts an arrow step that went below the minimum, so the next check can only fire when the
    // minimum itself is negative.
    cur = std::max(cur, minimum);
    if (cur < 0)
        logFatalError("[CGUIScrollerRenderer] [A] Invalid current! %d (min;%d, max:%d)\n", cur, minimum, total);
    cur = guiGeomScrollApply(cur, minimum, total, view, step, frameScrollInput(), wheel, keys);
    if (cur < 0)
        logFatalError("[CGUIScrollerRenderer] [B] Invalid current! %d (min;%d, max:%d)\n", cur, minimum, total);
    return cur;
}

// [SECTION] Scroll area

/** See scroller.h. */
void guiScrollArea(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const std::function<void()>& draw, bool reset)
{
    CGuiScrollArea& a = guiScrollAreaState;
    const int32_t H = std::max(0, y2 - y1);
    const int32_t lineH = tGetLineHeight();
    const int32_t step = 8 * lineH;

    // Measure with drawing off: the content height is what the draw function writes.
    const uint8_t wasRendering = renderer.rendering;
    gDisableRendering();
    const int32_t measureTop = screenHeight + 10;
    tSetPosition(x1 + 25, measureTop);
    tBeginMeasure(x1 + 25, x2);
    if (draw) draw();
    tEndMeasure();
    if (wasRendering) gEnableRendering();
    // The cursor's travel plus one line, for the line it stands on: a travel of 400 with line
    // height 20 gives 420. Even empty content counts as one line.
    const int32_t C = std::max(0, tGetY() - measureTop) + lineH;
    a.contentHeight = C;
    a.viewHeight = H;

    if (reset) a.offset = 0;
    a.offset = guiScrollerPng(x1, y1, y2, a.offset, 0, C, H, step, false);
    a.offset = std::max(0, a.offset);
    const bool overMap = guiHost().mouseOverFreeMap && guiHost().mouseOverFreeMap();
    // Over the free map or with input blocked, the wheel and keys are left alone; the scroller
    // above has already handled its arrows and thumb.
    if (!overMap && !guiInputBlocked())
        a.offset = guiGeomScrollApply(a.offset, 0, C, H, step, frameScrollInput(), true, true);
    // Needed even when the block above is skipped, since an arrow click may have passed the
    // bottom: with content 420 and view 200, an offset of 380 returns to 220.
    a.offset = guiGeomScrollClamp(a.offset, 0, C, H);

    gClipping(x1, y1, x2 - x1, H);
    // Content starts above the area by the offset, and the clip hides what sticks out: y1 = 100
    // with offset 60 starts at 40.
    tSetPosition(x1 + 25, y1 - a.offset);
    EngineGraphics::setMode(GFX_MODE_SCISSOR, 1);
    tBeginMeasure(x1 + 25, x2);
    if (draw) draw();
    tEndMeasure();
    EngineGraphics::setMode(GFX_MODE_SCISSOR, 0);
}

/** See scroller.h. */
void guiScrollAreaReset()
{
    guiScrollAreaState = CGuiScrollArea();
    // Zero means "not looked up", so the next draw fetches both arrow images again.
    upImage = downImage = 0;
}
