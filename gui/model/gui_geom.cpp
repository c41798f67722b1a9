// gui_geom.cpp: plain geometry and click rules of the immediate-mode widgets (see gui_geom.h).
#include "gui/model/gui_geom.h"

#include <cmath>

// [SECTION] Rectangles and layout

/** Resolves x, y, w, h in the fixed order: automatic values, check-box width, right and
 *  bottom alignment; misused codes are reported and left as resolved. */
GuiPlaceResult guiGeomResolve(const GuiPlaceInput& in)
{
    GuiPlaceResult out;
    int32_t x = in.x, y = in.y, w = in.w, h = in.h;
    if (x == GUI_AUTO) x = in.cursorX + 4;
    if (y == GUI_AUTO) y = in.cursorY;
    if (w == GUI_AUTO) {
        w = in.labelWidth < 1 ? 0 : in.labelWidth + 10;
        if (in.minWidth > 0 && w < in.minWidth) w = in.minWidth;
    }
    if (h == GUI_AUTO) h = in.fontSize + 7;
    // A check box is as wide as its image unless a minimum width already widened it.
    if (in.type == GUI_TYPE_CHECKBOX && (w == GUI_AUTO || w == 0)) w = in.checkSize;
    if (x == GUI_ALIGNTORIGHT) x = in.cursorX - w;
    if (y == GUI_ALIGNTORIGHT || w == GUI_ALIGNTORIGHT || h == GUI_ALIGNTORIGHT) out.misusedRight = true;
    if (y == GUI_ALIGNTOBOTTOM) {
        y = in.cursorY - h;
        out.alignedBottom = true;
    }
    if (x == GUI_ALIGNTOBOTTOM || w == GUI_ALIGNTOBOTTOM || h == GUI_ALIGNTOBOTTOM) out.misusedBottom = true;
    out.r = GuiRect{x, y, w, h};
    return out;
}

/** Half-open containment test. */
bool guiGeomInside(const GuiRect& r, int32_t px, int32_t py)
{
    return px >= r.x && px < r.x + r.w && py >= r.y && py < r.y + r.h;
}

/** Row spacing of `guiNextLine`. */
int32_t guiGeomNextLineY(int32_t newLineY, int32_t rowHeight, int32_t fontSize)
{
    return newLineY + 2 + rowHeight - fontSize;
}

/** Centred label position with integer halves rounded toward zero. */
void guiGeomCentreLabel(const GuiRect& r, int32_t labelWidth, int32_t fontSize, int32_t* outX, int32_t* outY)
{
    if (outX) *outX = r.x + (r.w - labelWidth) / 2;
    if (outY) *outY = r.y + (r.h - fontSize) / 2;
}

/** Shrinks by 2 per step until the label fits, at most the allowed steps, never below
 *  the minimum size. */
int32_t guiGeomFitFontSize(int32_t fontSize, int32_t w, int32_t (*widthAt)(int32_t size, void* ctx), void* ctx)
{
    int32_t size = fontSize;
    if (!widthAt) return size;
    for (int32_t step = 0; step < GUI_FONT_SHRINK_STEPS; step++) {
        if (widthAt(size, ctx) <= w - 10) break;
        if (size - 2 < GUI_FONT_MIN) break;
        size -= 2;
    }
    return size;
}

// [SECTION] Mouse and clicks

/** Hover needs only the position; press and click need an unblocked input and a press
 *  that started inside too. */
GuiHit guiGeomHit(const GuiRect& r, const GuiMouse& m, bool inputBlocked, bool disableNext)
{
    GuiHit hit;
    hit.hovered = guiGeomInside(r, m.x, m.y);
    if (hit.hovered && !inputBlocked && guiGeomInside(r, m.pressX, m.pressY)) {
        hit.pressed = m.held;
        hit.clicked = m.released && !disableNext;
    }
    return hit;
}

// [SECTION] Shades

/** Channel x factor, truncated toward zero and clamped. NaN gives 0. */
uint8_t guiGeomShade(int32_t channel, float factor)
{
    // Single-precision product, as the renderer's colour maths does it (80 x 1.4 is 112).
    const float v = static_cast<float>(channel) * factor;
    if (!(v > 0.0f)) return 0;
    if (v >= 255.0f) return 255;
    return static_cast<uint8_t>(static_cast<int32_t>(v));
}

/** Per-channel shade of a colour. */
GuiRgb guiGeomShadeRgb(GuiRgb c, float factor)
{
    return GuiRgb{guiGeomShade(c.r, factor), guiGeomShade(c.g, factor), guiGeomShade(c.b, factor)};
}

/** Appends one fill. */
static void addFill(std::vector<GuiFill>* out, int32_t x, int32_t y, int32_t w, int32_t h, GuiRgb c, uint8_t a = 255)
{
    GuiFill f;
    f.r = GuiRect{x, y, w, h};
    f.c = c;
    f.a = a;
    out->push_back(f);
}

/** Appends one gradient-capable fill of the body. */
static void addBodyFill(std::vector<GuiFill>* out, const GuiRect& r, GuiRgb c, GuiRgb g)
{
    GuiFill f;
    f.r = r;
    f.c = c;
    f.gradient = true;
    f.g = g;
    out->push_back(f);
}

/** The bevel: black base, soft shadow (from inside the base's edge to GUI_BEVEL_SHADOW past
 *  the right and bottom edges), body (plus hover and press shades), light top-left edges
 *  with brighter corner strokes, darker bottom-right edges. Edge unit 1. */
void guiGeomBevel(const GuiRect& r, GuiRgb c, bool hovered, bool pressed, std::vector<GuiFill>* out)
{
    if (!out) return;
    out->clear();
    const int32_t x = r.x, y = r.y, w = r.w, h = r.h, s = 1;
    const GuiRgb black{0, 0, 0};
    addFill(out, x, y, w, h, black);
    addFill(out, x + 2 * s, y + 2 * s, w - 2 * s + GUI_BEVEL_SHADOW, h - 2 * s + GUI_BEVEL_SHADOW, black, 100);
    const GuiRect inner{x + s, y + s, w - 2 * s, h - 2 * s};
    addBodyFill(out, inner, c, guiGeomShadeRgb(c, 0.8f));
    if (hovered) {
        const GuiRgb hc = guiGeomShadeRgb(c, 1.2f);
        addBodyFill(out, inner, hc, guiGeomShadeRgb(hc, 0.8f));
    }
    if (pressed) {
        const GuiRgb pc = guiGeomShadeRgb(c, 1.4f);
        addBodyFill(out, inner, pc, guiGeomShadeRgb(pc, 0.8f));
    }
    const GuiRgb l3 = guiGeomShadeRgb(c, 1.3f), l5 = guiGeomShadeRgb(c, 1.5f), l7 = guiGeomShadeRgb(c, 1.7f);
    addFill(out, x + s, y + s, w - 2 * s, s, l3);
    addFill(out, x + s, y + s, s, h - 2 * s, l3);
    addFill(out, x + s, y + s, 4 * s, s, l5);
    addFill(out, x + s, y + s, s, 4 * s, l5);
    addFill(out, x + s, y + s, 2 * s, s, l7);
    addFill(out, x + s, y + s, s, 2 * s, l7);
    const GuiRgb d9 = guiGeomShadeRgb(c, 0.9f);
    addFill(out, x + 2 * s, y + h - 2 * s, w - 3 * s, s, d9);
    addFill(out, x + w - 2 * s, y + s, s, h - 2 * s, d9);
}

/** Five nested fills of a panel; the last one's shade depends on the style. */
void guiGeomPanel(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t style, GuiRgb c, std::vector<GuiFill>* out)
{
    if (!out) return;
    out->clear();
    const int32_t w = x2 - x1, h = y2 - y1;
    addFill(out, x1, y1, w, h, guiGeomShadeRgb(c, 0.8f));
    addFill(out, x1 + 1, y1 + 1, w - 1, h - 1, guiGeomShadeRgb(c, 0.4f));
    addFill(out, x1 + 2, y1 + 2, w - 2, h - 2, guiGeomShadeRgb(c, 1.5f));
    addFill(out, x1 + 2, y1 + 2, w - 3, h - 3, guiGeomShadeRgb(c, 1.35f));
    const float last = style == 0 ? 0.8f : (style == 1 ? 1.1f : 1.35f);
    addFill(out, x1 + 2, y1 + 2, w - 4, h - 4, guiGeomShadeRgb(c, last));
}

// [SECTION] Id lookup

/** Integer hash spreading nearby ids over the table. */
static uint32_t hashId(int32_t id)
{
    uint32_t v = static_cast<uint32_t>(id);
    v ^= v >> 16;
    v *= 0x7feb352dU;
    v ^= v >> 15;
    v *= 0x846ca68bU;
    v ^= v >> 16;
    return v;
}

/** Linear probing over slots stamped with the current generation. */
int32_t CGuiIdIndex::find(int32_t id) const
{
    if (slots.empty()) return -1;
    const uint32_t mask = static_cast<uint32_t>(slots.size()) - 1;
    for (uint32_t i = hashId(id) & mask;; i = (i + 1) & mask) {
        const Slot& s = slots[i];
        if (s.gen != generation) return -1;
        if (s.id == id) return s.index;
    }
}

/** Inserts or replaces; grows at half load. */
void CGuiIdIndex::put(int32_t id, int32_t index)
{
    if (static_cast<size_t>(count + 1) * 2 > slots.size()) grow();
    const uint32_t mask = static_cast<uint32_t>(slots.size()) - 1;
    for (uint32_t i = hashId(id) & mask;; i = (i + 1) & mask) {
        Slot& s = slots[i];
        if (s.gen != generation) {
            s = Slot{id, index, generation};
            count++;
            return;
        }
        if (s.id == id) {
            s.index = index;
            return;
        }
    }
}

/** A new generation makes every slot empty without touching the memory. */
void CGuiIdIndex::clear()
{
    count = 0;
    generation++;
    if (generation == 0) {
        // After 4 billion frames the stamps wrap: wipe once so no old stamp matches.
        for (Slot& s : slots) s.gen = 0;
        generation = 1;
    }
}

/** Doubles the table and re-inserts the live entries. */
void CGuiIdIndex::grow()
{
    std::vector<Slot> old;
    old.swap(slots);
    slots.assign(old.empty() ? 64 : old.size() * 2, Slot{});
    const uint32_t oldGen = generation;
    count = 0;
    for (const Slot& s : old)
        if (s.gen == oldGen) put(s.id, s.index);
}
