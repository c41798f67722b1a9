// court_ui_util.h: small helpers the court's screens share: the mouse over a rectangle
// (tooltip texts are built only then), valid person indexes, honorary titles held and
// the components of a palette colour.
#pragma once
#include "court/model/court_services.h"
#include "engine/core/color.h"
#include "engine/core/input.h"
#include "engine/gfx/text.h"
#include "gui/model/richtext.h"
#include "gui/tooltip.h"

#include <cstdint>

/** True while the mouse lies in the rectangle (x..x + w - 1, y..y + h - 1). */
inline bool courtMouseIn(int32_t x, int32_t y, int32_t w, int32_t h)
{
    return engineInput.mouseX >= x && engineInput.mouseX < x + w && engineInput.mouseY >= y &&
           engineInput.mouseY < y + h;
}

/** Registers a tooltip over (x, y, w, h) whose text build(CRichText&) writes, built only
 *  while the mouse is there (screens draw many tooltips and show one). */
template <class Build> void courtTooltipLazy(int32_t x, int32_t y, int32_t w, int32_t h, Build build)
{
    if (!courtMouseIn(x, y, w, h)) return;
    CRichText rt;
    build(rt);
    tooltipAreaRich(x, y, w, h, rt);
}

/** courtTooltipLazy over what was printed on one line since (x0, y0). */
template <class Build> void courtTooltipSince(int32_t x0, int32_t y0, Build build)
{
    courtTooltipLazy(x0, y0, tGetX() > x0 ? tGetX() - x0 : 1, tGetLineHeight(), build);
}

/** Whether iPerson names a person (1..size - 1). */
inline bool courtPersonValid(int32_t iPerson)
{
    return iPerson > 0 && iPerson < static_cast<int32_t>(personnel.size());
}

/** The honorary titles a person holds (title flags 7..11). */
inline int32_t courtHonoraryTitlesHeld(const CPersonnel& p)
{
    int32_t n = 0;
    for (int32_t t = HONORARYTITLE_FIRST; t <= HONORARYTITLE_LAST; t++) n += p.titles[t] != 0;
    return n;
}

/** The red, green and blue of a palette colour id (selects it, as drawing by id does). */
inline void courtPaletteRgb(int32_t colorId, int32_t& r, int32_t& g, int32_t& b)
{
    colorSelectById(colorId);
    r = colorCurrentR();
    g = colorCurrentG();
    b = colorCurrentB();
}
