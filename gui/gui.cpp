// gui.cpp: the immediate-mode widget core (see gui.h): placing, drawing and hit-testing
// elements, the button style, the input blocks, panels and the end of the GUI frame.
#include "gui/gui.h"

#include "engine/core/color.h"
#include "engine/core/ini.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/gfx/audio.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/image.h"
#include "engine/gfx/layout_record.h"
#include "engine/gfx/text.h"
#include "gui/common.h"
#include "gui/gui_label.h"
#include "gui/iarea.h"
#include "gui/icon.h"
#include "gui/modal.h"
#include "gui/model/tooltip_model.h"
#include "gui/progress.h"
#include "gui/scroller.h"
#include "gui/textinput.h"
#include "gui/window.h"

#include <algorithm>
#include <functional>
#include <utility>

CGUIContext guiContext;
int32_t guiPanelBgR = 0, guiPanelBgG = 0, guiPanelBgB = 0;

/** Whether the one-time GUI_ALIGNTOBOTTOM warning was logged in this run. */
static bool alignBottomWarned = false;

// [SECTION] Helpers

/** The mouse from the engine's input record (left button only). */
GuiMouse guiMouse()
{
    GuiMouse m;
    m.x = engineInput.mouseX;
    m.y = engineInput.mouseY;
    m.pressX = engineInput.pressX;
    m.pressY = engineInput.pressY;
    m.held = engineInput.mouseButton == INPUT_BUTTON_LEFT;
    m.released = engineInput.mouseReleased == INPUT_BUTTON_LEFT;
    return m;
}

/** Draws fills in order; body fills switch the gradient mode on while they draw. */
void guiDrawFills(const std::vector<GuiFill>& fills, bool gradient)
{
    for (const GuiFill& f : fills) {
        const bool grad = gradient && f.gradient;
        if (grad) {
            EngineGraphics::setMode(GFX_MODE_GRADIENT, 1);
            gSetGradientColor(f.g.r, f.g.g, f.g.b);
        }
        gFill(f.r.x, f.r.y, f.r.w, f.r.h, f.c.r, f.c.g, f.c.b, f.a);
        if (grad) EngineGraphics::setMode(GFX_MODE_GRADIENT, 0);
    }
}

/** Width of a label in the current font (plain text, or the line with its amounts). */
int32_t guiLabelWidth(const CValueTextLine& label) { return guiValueLineWidth(label); }

/** Draws a label at the text cursor. */
void guiLabelDraw(const CValueTextLine& label) { guiValueLineDraw(label); }

/** Reads the selected colour into an RGB triple. */
static GuiRgb selectedColor() { return GuiRgb{colorCurrentR(), colorCurrentG(), colorCurrentB()}; }

/** Measuring hook of the label-shrinking loop: the label's width at a font size. */
static int32_t labelWidthAt(int32_t size, void* ctx)
{
    tSetFontSize(size);
    return guiLabelWidth(*static_cast<const CValueTextLine*>(ctx));
}

// [SECTION] Drawing and hit test

/** Draws a bevelled element's label: shrunk to fit, centred, then the cursor right of it.
 *  The label is drawn without effect; the caller keeps the text style around it. */
static void drawBevelLabel(const CGUIElement& e)
{
    const int32_t beforeY = tGetY();
    const int32_t beforeSize = tGetFontSize();
    tSetEffectPlain();
    const GuiRgb tc = guiContext.disabledLook ? guiContext.disabledText : guiContext.text;
    tSetColor(tc.r, tc.g, tc.b);
    const int32_t size = guiGeomFitFontSize(beforeSize, e.w, labelWidthAt, const_cast<CValueTextLine*>(&e.label));
    tSetFontSize(size);
    int32_t lx = 0, ly = 0;
    guiGeomCentreLabel(GuiRect{e.x, e.y, e.w, e.h}, guiLabelWidth(e.label), size, &lx, &ly);
    tSetCursor(lx, ly);
    guiLabelDraw(e.label);
    tSetCursor(e.x + e.w + 2, beforeY);
}

/** Draws an image button's image centred (own size or the image-size setting). */
static void drawElementImage(const CGUIElement& e, bool pressed)
{
    if (e.imageId <= 0) return;
    const GuiRgb t = guiContext.imageTint;
    gSetColor(t.r, t.g, t.b);
    if (pressed) gSetColorBrightness(0.8f);
    int32_t iw = guiContext.imageSize, ih = guiContext.imageSize;
    if (iw == 0) {
        iw = gGetImageVariable(IMAGE_VAR_WIDTH, e.imageId, 0, 0);
        ih = gGetImageVariable(IMAGE_VAR_HEIGHT, e.imageId, 0, 0);
    }
    gBlitScaled(e.imageId, e.x + (e.w - iw) / 2, e.y + (e.h - ih) / 2, iw, ih);
    gSetColor(255, 255, 255);
}

/** Draws and hit-tests one element (`guiElementDraw`). The text style (colour, effect,
 *  size) is put back as it was when the element is drawn: a label changes nothing of the
 *  texts around it. */
static void guiElementDraw(CGUIElement& e)
{
    CGUIContext& g = guiContext;
    const CTextStyleScope keepStyle;
    const bool disabled = g.disableNext;
    if (disabled) guiSetDisabledColor();
    const GuiHit hit = guiGeomHit(GuiRect{e.x, e.y, e.w, e.h}, guiMouse(), guiInputBlocked(), disabled);
    e.clicked = hit.clicked;
    e.hovered = hit.hovered;
    e.pressed = hit.pressed;
    if (e.clicked) {
        if (g.clickSound != 0) audioPlaySound(g.clickSound);
        if (e.type == GUI_TYPE_CHECKBOX) e.state = !e.state;
    }

    if (e.type == GUI_TYPE_LABEL) {
        const int32_t beforeY = tGetY();
        int32_t lx = 0, ly = 0;
        guiGeomCentreLabel(GuiRect{e.x, e.y, e.w, e.h}, guiLabelWidth(e.label), tGetFontSize(), &lx, &ly);
        tSetCursor(lx, ly);
        guiLabelDraw(e.label);
        tSetCursor(tGetX(), beforeY);
    } else if (e.type == GUI_TYPE_CHECKBOX) {
        const int32_t size = g.checkButtonSize;
        tSetColor(255, 255, 255);
        gBlitFileScaled(GUI_CHECKBOX_BG, e.x, e.y, size, size);
        if (e.state) gBlitFileScaled(GUI_CHECKBOX_TICK, e.x, e.y, size, size);
        tSetCursor(tGetX() + size, tGetY());
    } else if (e.type == GUI_TYPE_BUTTON || e.type == GUI_TYPE_IMAGEBUTTON) {
        guiGeomBevel(GuiRect{e.x, e.y, e.w, e.h}, g.button, hit.hovered, hit.pressed, &g.fills);
        guiDrawFills(g.fills, g.gradient);
        // Image buttons go through the label step too (their label is empty), so the
        // text cursor flows on to the right of every bevelled element.
        drawBevelLabel(e);
    }
    if (e.type == GUI_TYPE_IMAGEBUTTON || e.type == GUI_TYPE_IMAGE) drawElementImage(e, hit.pressed);

    if (disabled) {
        g.disableNext = false;
        g.button = g.styleButton;
        g.disabledLook = false;
    }
}

// [SECTION] Placing

/** Wraps a plain text into the scratch value line and places it. */
void guiElement(int32_t type, int32_t id, int32_t state, int32_t x, int32_t y, int32_t w, int32_t h, const char* text,
                int32_t imageId)
{
    static CValueTextLine scratch;  // reused so that steady frames allocate nothing
    scratch.clear();
    scratch.suffix.clear();
    if (text) scratch.appendText(text);
    guiElementPlace(type, id, state, x, y, w, h, scratch, imageId);
}

/** The element of an id, appended (or a spare slot reused) when it is new this frame. */
static CGUIElement& findOrCreate(int32_t id)
{
    CGUIContext& g = guiContext;
    const int32_t at = g.index.find(id);
    if (at >= 0) return g.elements[at];
    if (g.elementCount == static_cast<int32_t>(g.elements.size())) g.elements.emplace_back();
    CGUIElement& e = g.elements[g.elementCount];
    e.id = id;
    e.clicked = false;
    e.state = false;
    e.hovered = false;
    e.pressed = false;
    e.label.clear();
    e.label.suffix.clear();
    // The tooltip starts empty; the slot's earlier one is set aside for setTooltip to
    // copy over, so a steady frame that sets the same tooltip allocates nothing.
    std::swap(e.tooltip, e.spareTooltip);
    richTextClear(e.tooltip);
    g.index.put(id, g.elementCount);
    g.elementCount++;
    return e;
}

/** Resolves, stores and draws an element; the cursor flows on from it. */
void guiElementPlace(int32_t type, int32_t id, int32_t state, int32_t x, int32_t y, int32_t w, int32_t h,
                     const CValueTextLine& label, int32_t imageId)
{
    CGUIContext& g = guiContext;
    g.lastId = id;
    // A label that lives in another element of this frame would move when the list grows:
    // take a copy first.
    static CValueTextLine labelCopy;
    const CValueTextLine* src = &label;
    if (!g.elements.empty()) {
        const void* lo = g.elements.data();
        const void* hi = g.elements.data() + g.elements.size();
        const void* at = &label;
        const std::less<const void*> before;
        if (!before(at, lo) && before(at, hi)) {
            labelCopy.copy(label);
            src = &labelCopy;
        }
    }
    CGUIElement& e = findOrCreate(id);
    g.layoutX = tGetX() - 4;
    g.layoutY = tGetY();
    const int32_t beforeSize = tGetFontSize();
    if (g.fontSize != 0) tSetFontSize(g.fontSize);

    GuiPlaceInput in;
    in.type = type;
    in.x = x;
    in.y = y;
    in.w = w;
    in.h = h;
    in.cursorX = g.layoutX;
    in.cursorY = g.layoutY;
    in.labelWidth = w == GUI_AUTO ? guiLabelWidth(*src) : 0;
    in.fontSize = tGetFontSize();
    in.minWidth = g.minWidth;
    in.checkSize = g.checkButtonSize;
    const GuiPlaceResult r = guiGeomResolve(in);
    if (r.misusedRight) logError("[GUI] GUI_ALIGNTORIGHT can be set for x argument only!\n");
    if (r.misusedBottom) logError("[GUI] GUI_ALIGNTOBOTTOM can be set for y argument only!\n");
    if (r.alignedBottom && !alignBottomWarned) {
        alignBottomWarned = true;
        logWarning("[GUI] GUI_ALIGNTOBOTTOM not fully implemented! (this notice will be logged only once)\n");
    }

    e.x = r.r.x;
    e.y = r.r.y;
    e.w = r.r.w;
    e.h = r.r.h;
    e.type = type;
    if (&e.label != src) e.label.copy(*src);
    e.imageId = imageId;
    e.state = state != 0;
    g.layoutY = e.y;
    g.rowHeight = e.h;
    g.layoutX = e.x + e.w;

    if (layoutRecording()) {
        const int32_t at = layoutRecordAdd(LAYOUT_CONTROL, e.x, e.y, e.w, e.h, e.label.text.c_str(), id, type);
        layoutRecord->labelOf = at;
        guiElementDraw(e);
        layoutRecord->labelOf = -1;
    } else {
        guiElementDraw(e);
    }
    if (x == GUI_ALIGNTORIGHT) tSetPosition(e.x, tGetY());
    if (g.fontSize != 0) tSetFontSize(beforeSize);
}

/** Placement then the click of the same id. */
static bool placeButton(int32_t id, int32_t x, int32_t y, int32_t w, int32_t h, const char* text)
{
    guiElement(GUI_TYPE_BUTTON, id, 0, x, y, w, h, text, 0);
    return guiIsElementClicked(id);
}

/** Attaches a rich tooltip to an element placed in this frame (the tooltip kit's
 *  setTooltip does the registration; see gui/gui_label.h). */
static bool placeButtonRich(int32_t id, int32_t x, int32_t y, int32_t w, int32_t h, const char* text,
                            const CRichText& tooltip)
{
    guiElement(GUI_TYPE_BUTTON, id, 0, x, y, w, h, text, 0);
    guiAttachTooltipRich(id, tooltip);
    return guiIsElementClicked(id);
}

/** See gui.h. */
bool guiButton(int32_t id, int32_t x, int32_t y, int32_t w, int32_t h, const char* text)
{
    return placeButton(id, x, y, w, h, text);
}

/** See gui.h. */
bool guiButtonRich(int32_t id, int32_t x, int32_t y, int32_t w, int32_t h, const char* text, const CRichText& tooltip)
{
    return placeButtonRich(id, x, y, w, h, text, tooltip);
}

/** See gui.h. */
bool guiButtonValueLine(int32_t id, int32_t x, int32_t y, int32_t w, int32_t h, const CValueTextLine& label)
{
    guiElementPlace(GUI_TYPE_BUTTON, id, 0, x, y, w, h, label, 0);
    return guiIsElementClicked(id);
}

/** See gui.h. */
bool guiButtonId9(int32_t x, int32_t y, int32_t w, int32_t h, const char* text)
{
    return placeButton(GUI_ID_SCRATCH, x, y, w, h, text);
}

/** See gui.h. */
bool guiButtonId9Rich(int32_t x, int32_t y, int32_t w, int32_t h, const char* text, const CRichText& tooltip)
{
    return placeButtonRich(GUI_ID_SCRATCH, x, y, w, h, text, tooltip);
}

/** See gui.h. */
bool guiButtonAuto(int32_t id, const char* text)
{
    return placeButton(id, GUI_AUTO, GUI_AUTO, GUI_AUTO, GUI_AUTO, text);
}

/** See gui.h. */
bool guiButtonAutoTooltip(int32_t id, const char* text, const char* tooltip)
{
    guiElement(GUI_TYPE_BUTTON, id, 0, GUI_AUTO, GUI_AUTO, GUI_AUTO, GUI_AUTO, text, 0);
    guiAttachTooltipText(id, tooltip);
    return guiIsElementClicked(id);
}

/** See gui.h. */
bool guiButtonAutoRich(int32_t id, const char* text, const CRichText& tooltip)
{
    return placeButtonRich(id, GUI_AUTO, GUI_AUTO, GUI_AUTO, GUI_AUTO, text, tooltip);
}

/** See gui.h. */
bool guiButtonValueLineAuto(int32_t id, const CValueTextLine& label)
{
    return guiButtonValueLine(id, GUI_AUTO, GUI_AUTO, GUI_AUTO, GUI_AUTO, label);
}

/** See gui.h. */
bool guiButtonId9Auto(const char* text)
{
    return placeButton(GUI_ID_SCRATCH, GUI_AUTO, GUI_AUTO, GUI_AUTO, GUI_AUTO, text);
}

/** See gui.h. */
bool guiButtonId9AutoRich(const char* text, const CRichText& tooltip)
{
    return placeButtonRich(GUI_ID_SCRATCH, GUI_AUTO, GUI_AUTO, GUI_AUTO, GUI_AUTO, text, tooltip);
}

/** See gui.h. */
bool guiImageButton(int32_t id, int32_t x, int32_t y, int32_t w, int32_t h, int32_t imageId)
{
    guiElement(GUI_TYPE_IMAGEBUTTON, id, 0, x, y, w, h, "", imageId);
    return guiIsElementClicked(id);
}

/** The caller passes its state every frame and stores the result back. */
bool guiCheckbox(int32_t id, bool state)
{
    guiElement(GUI_TYPE_CHECKBOX, id, state ? 1 : 0, GUI_AUTO, GUI_AUTO, GUI_AUTO, GUI_AUTO, "", 0);
    return guiCheckboxState(id);
}

/** See gui.h. */
void guiLabelAt(int32_t id, int32_t x, int32_t y, int32_t w, int32_t h, const char* text)
{
    guiElement(GUI_TYPE_LABEL, id, 0, x, y, w, h, text, 0);
}

/** See gui.h. */
void guiLabel(int32_t id, const char* text)
{
    guiElement(GUI_TYPE_LABEL, id, 0, GUI_AUTO, GUI_AUTO, GUI_AUTO, GUI_AUTO, text, 0);
}

// [SECTION] Reading back

/** Hash lookup of this frame's element. */
CGUIElement* guiFindElement(int32_t id)
{
    const int32_t at = guiContext.index.find(id);
    return at >= 0 ? &guiContext.elements[at] : nullptr;
}

/** See gui.h. */
bool guiClicked(int32_t id)
{
    const CGUIElement* e = guiFindElement(id);
    return e && e->clicked;
}

/** See gui.h. */
bool guiIsElementClicked(int32_t id) { return guiClicked(id); }

/** See gui.h. */
bool guiLastClicked() { return guiIsElementClicked(guiContext.lastId); }

/** See gui.h. */
bool guiCheckboxState(int32_t id)
{
    const CGUIElement* e = guiFindElement(id);
    return e && e->state;
}

// [SECTION] Style and settings

/** See gui.h. */
void guiDisableNext() { guiContext.disableNext = true; }

/** See gui.h. */
void guiSetButtonColor(int32_t r, int32_t g, int32_t b)
{
    guiContext.button = GuiRgb{colorClampByte(r), colorClampByte(g), colorClampByte(b)};
}

/** See gui.h. */
void guiSetButtonColorByName(const char* name)
{
    colorSelectByName(name);
    guiContext.button = selectedColor();
}

/** See gui.h. */
void guiSetButtonColorById(int32_t colId)
{
    colorSelectById(colId);
    guiContext.button = selectedColor();
}

/** See gui.h. */
void guiSetDisabledColor()
{
    guiSetButtonColorByName("GUI-disabledbutton");
    guiContext.disabledLook = true;
}

/** See gui.h. */
void guiSetInactiveColor()
{
    guiSetButtonColorByName("GUI-inactivebutton");
    guiContext.disabledLook = false;
}

/** See gui.h. */
void guiButtonColorReset()
{
    guiContext.button = guiContext.styleButton;
    guiContext.disabledLook = false;
}

/** See gui.h. */
void guiSetMinWidth(int32_t w) { guiContext.minWidth = w; }

/** See gui.h. */
void guiSetFontSize(int32_t size) { guiContext.fontSize = size; }

/** New text line, then down by the spacing a row of elements needs. */
void guiNextLine()
{
    tNewLine();
    const int32_t y = guiGeomNextLineY(tGetY(), guiContext.rowHeight, tGetFontSize());
    tSetPosition(tGetX(), y);
}

/** See gui.h. */
void guiBlockInput(bool flag) { guiContext.modalBlock = flag; }

/** See gui.h. */
void guiBlockInputThisFrame() { guiContext.frameBlock = true; }

/** See gui.h. */
bool guiInputBlocked() { return guiContext.modalBlock || guiContext.frameBlock; }

/** Reads a colour section of the style file (missing keys read 0). */
static GuiRgb styleColor(const char* section)
{
    return GuiRgb{colorClampByte(iniGetInt(GUI_STYLE_FILE, section, "r", "0")),
                  colorClampByte(iniGetInt(GUI_STYLE_FILE, section, "g", "0")),
                  colorClampByte(iniGetInt(GUI_STYLE_FILE, section, "b", "0"))};
}

/** See gui.h. */
void guiLoadStyle()
{
    logNotice("GUI load style.\n");
    CGUIContext& g = guiContext;
    g.gradient = iniGetInt(GUI_STYLE_FILE, "style", "gradient", "0") != 0;
    g.checkButtonSize = iniGetInt(GUI_STYLE_FILE, "style", "checkButtonSize", "24");
    g.imageTint = GuiRgb{255, 255, 255};
    g.button = g.styleButton = styleColor("GUI-button");
    g.text = styleColor("GUI-buttontext");
    g.disabledText = GuiRgb{150, 150, 150};
    colorSelectByName("GUIlayout-bg");
    guiPanelBgR = colorCurrentR();
    guiPanelBgG = colorCurrentG();
    guiPanelBgB = colorCurrentB();
}

// [SECTION] Panels and frame

/** See gui.h. */
void guiPanelBackground(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    if (layoutRecording()) layoutRecordAdd(LAYOUT_PANEL, x1, y1, x2 - x1, y2 - y1, "panel background");
    gFill(x1, y1, x2 - x1, y2 - y1, guiPanelBgR, guiPanelBgG, guiPanelBgB, 255);
    gRectColor(x1, y1, x2 - x1, y2 - y1, 0, 0, 0, 100);
}

/** See gui.h. */
void guiPanel(int32_t x1, int32_t y1, int32_t x2, int32_t y2) { guiPanelDraw(x1, y1, x2, y2, 0); }

/** See gui.h. */
void guiPanelDraw(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t style)
{
    if (layoutRecording()) layoutRecordAdd(LAYOUT_PANEL, x1, y1, x2 - x1, y2 - y1, "panel");
    const GuiRgb c{colorClampByte(guiPanelBgR), colorClampByte(guiPanelBgG), colorClampByte(guiPanelBgB)};
    guiGeomPanel(x1, y1, x2, y2, style, c, &guiContext.fills);
    guiDrawFills(guiContext.fills, false);
}

namespace {
/** The style the kit's windows begin their texts from, as the frame's flow recorded it. */
CTextStyle textBase;
bool textBaseRecorded = false;
}  // namespace

/** See gui.h. */
void guiTextStyleBaseSet()
{
    textBase = tGetStyle();
    textBaseRecorded = true;
}

/** See gui.h. */
void guiTextStyleBaseClear() { textBaseRecorded = false; }

/** See gui.h. */
void guiTextStyleBegin()
{
    const uint64_t serial = tApplyStyle(textBaseRecorded ? textBase : CTextStyle());
    if (!textBaseRecorded) fontSizeSmall();
    if (layoutRecording()) layoutRecordStyleBegun(serial);
}

/** See gui.h. */
void guiTextStylePlain() { tApplyStyle(CTextStyle()); }

/** Forgets this frame's elements (their memory is kept for the next frame) and what was
 *  asked of an element of this frame that none took: the next frame starts on its own. */
void guiEndFrame()
{
    guiContext.elementCount = 0;
    guiContext.index.clear();
    guiContext.frameBlock = false;
    guiContext.disableNext = false;
    guiActionDisableReasonClear(guiContext.disableReason);
}

/** See gui.h. */
void guiResetAll()
{
    guiContext = CGUIContext();
    guiPanelBgR = guiPanelBgG = guiPanelBgB = 0;
    alignBottomWarned = false;
    guiCommonReset();
    iWindowResetAll();
    guiTextInputReset();
    guiScrollAreaReset();
    guiProgressBarReset();
    modalBoxState = CModalBoxState();
    tooltipReset();
    areaEditorReset();
    guiTextStyleBaseClear();
}
