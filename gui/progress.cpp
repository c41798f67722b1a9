// progress.cpp: progress bars and their style (see progress.h).
#include "gui/progress.h"

#include "engine/core/color.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/layout_record.h"
#include "gui/model/gui_geom.h"
#include "gui/model/gui_geom_scroll.h"

#include <algorithm>

CGuiProgressBarStyle guiProgressBarStyle;

/** A colour times a factor, per channel (truncated, clamped). */
static GuiRgb shade(int32_t r, int32_t g, int32_t b, float f)
{
    return GuiRgb{guiGeomShade(r, f), guiGeomShade(g, f), guiGeomShade(b, f)};
}

/** Fills a rectangle with an RGB colour. */
static void fill(const GuiRect& r, GuiRgb c)
{
    if (r.w <= 0 || r.h <= 0) return;
    gFill(r.x, r.y, r.w, r.h, c.r, c.g, c.b, 255);
}

/** Light top line and dark bottom line of height b over a rectangle. */
static void bevelLines(const GuiRect& r, int32_t b, int32_t cr, int32_t cg, int32_t cb)
{
    if (b <= 0) return;
    fill(GuiRect{r.x, r.y, r.w, b}, shade(cr, cg, cb, 1.25f));
    fill(GuiRect{r.x, r.y + r.h - b, r.w, b}, shade(cr, cg, cb, 0.5f));
}

/** Stores an RGB colour with each channel clamped to 0..255. */
static void storeRgb(int32_t& dr, int32_t& dg, int32_t& db, int32_t r, int32_t g, int32_t b)
{
    dr = colorClampByte(r);
    dg = colorClampByte(g);
    db = colorClampByte(b);
}

/** One segment i of a segmented bar: its rim in the colour, its inside a little darker. */
static void segment(int32_t i, int32_t x, int32_t y, int32_t h, int32_t r, int32_t g, int32_t b)
{
    GuiRect outer, inner;
    guiGeomProgressSegment(i, x, y, h, &outer, &inner);
    fill(outer, shade(r, g, b, 1.0f));
    fill(inner, shade(r, g, b, 0.8f));
}

/** See progress.h. */
void guiProgressBar(float percent, int32_t x, int32_t y, int32_t w, int32_t h)
{
    guiProgressBarDraw(percent, x, y, w, h);
}

/** See progress.h. */
void guiProgressBarDraw(float percent, int32_t x, int32_t y, int32_t w, int32_t h)
{
    const CGuiProgressBarStyle& s = guiProgressBarStyle;
    if (layoutRecording()) layoutRecordAdd(LAYOUT_BAR, x, y, w, h, "progress bar");
    const GuiProgressGeom g = guiGeomProgress(percent, x, y, w, h, s.borderWidth);
    fill(g.outer, shade(s.borderR, s.borderG, s.borderB, 1.0f));
    fill(g.inner, shade(s.trackR, s.trackG, s.trackB, 1.0f));
    if (s.bevelBar && s.bevelTrack) bevelLines(g.inner, g.border, s.trackR, s.trackG, s.trackB);
    fill(g.bar, shade(s.barR, s.barG, s.barB, 1.0f));
    if (s.bevelBar && g.bar.w > 0) bevelLines(g.bar, g.border, s.barR, s.barG, s.barB);
}

/** See progress.h. */
void guiProgressBarSegments(int32_t n, int32_t x, int32_t y, int32_t w, int32_t h)
{
    (void)w;
    const CGuiProgressBarStyle& s = guiProgressBarStyle;
    n = std::clamp(n, 0, GUI_PROGRESS_SEGMENTS);
    if (layoutRecording()) {
        GuiRect first, last, inner;
        guiGeomProgressSegment(0, x, y, h, &first, &inner);
        guiGeomProgressSegment(GUI_PROGRESS_SEGMENTS - 1, x, y, h, &last, &inner);
        layoutRecordAdd(LAYOUT_BAR, first.x, first.y, last.x + last.w - first.x, h, "segmented bar");
    }
    for (int32_t i = 0; i < GUI_PROGRESS_SEGMENTS; i++) segment(i, x, y, h, s.trackR, s.trackG, s.trackB);
    for (int32_t i = 0; i < n; i++) segment(i, x, y, h, s.barR, s.barG, s.barB);
}

/** Bar = the selected colour, track = a third of it. */
static void barAndTrackFromSelected()
{
    CGuiProgressBarStyle& s = guiProgressBarStyle;
    s.barR = colorCurrentR();
    s.barG = colorCurrentG();
    s.barB = colorCurrentB();
    s.trackR = guiGeomShade(s.barR, 0.33f);
    s.trackG = guiGeomShade(s.barG, 0.33f);
    s.trackB = guiGeomShade(s.barB, 0.33f);
}

/** See progress.h. */
void guiProgressBarColorByName(const char* name)
{
    colorSelectByName(name);
    barAndTrackFromSelected();
}

/** See progress.h. */
void guiProgressBarColorById(int32_t colId)
{
    colorSelectById(colId);
    barAndTrackFromSelected();
}

/** See progress.h. */
void guiProgressBarBarRgb(int32_t r, int32_t g, int32_t b)
{
    CGuiProgressBarStyle& s = guiProgressBarStyle;
    storeRgb(s.barR, s.barG, s.barB, r, g, b);
}

/** See progress.h. */
void guiProgressBarBarByName(const char* name)
{
    colorSelectByName(name);
    guiProgressBarBarRgb(colorCurrentR(), colorCurrentG(), colorCurrentB());
}

/** See progress.h. */
void guiProgressBarTrackRgb(int32_t r, int32_t g, int32_t b)
{
    CGuiProgressBarStyle& s = guiProgressBarStyle;
    storeRgb(s.trackR, s.trackG, s.trackB, r, g, b);
}

/** See progress.h. */
void guiProgressBarTrackByName(const char* name)
{
    colorSelectByName(name);
    guiProgressBarTrackRgb(colorCurrentR(), colorCurrentG(), colorCurrentB());
}

/** See progress.h. */
void guiProgressBarTrackById(int32_t colId)
{
    colorSelectById(colId);
    guiProgressBarTrackRgb(colorCurrentR(), colorCurrentG(), colorCurrentB());
}

/** See progress.h. */
void guiProgressBarBorderRgb(int32_t r, int32_t g, int32_t b)
{
    CGuiProgressBarStyle& s = guiProgressBarStyle;
    storeRgb(s.borderR, s.borderG, s.borderB, r, g, b);
}

/** See progress.h. */
void guiProgressBarOption(int32_t option, int32_t value)
{
    CGuiProgressBarStyle& s = guiProgressBarStyle;
    if (option == GUI_PROGRESS_OPT_BEVELBAR) s.bevelBar = value != 0;
    else if (option == GUI_PROGRESS_OPT_BEVELTRACK) s.bevelTrack = value != 0;
    else if (option == GUI_PROGRESS_OPT_BORDER) s.borderWidth = value;
}

/** See progress.h. */
void guiProgressBarReset() { guiProgressBarStyle = CGuiProgressBarStyle(); }
