// window.cpp: the in-game window frame, its close button, tabs and sub-tabs (see window.h).
#include "gui/window.h"

#include "engine/core/color_ids.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/image.h"
#include "engine/gfx/layout_record.h"
#include "engine/gfx/text.h"
#include "engine/gfx/window.h"
#include "gui/gui.h"
#include "gui/gui_host.h"
#include "gui/icon.h"
#include "gui/model/iarea_store.h"
#include "gui/model/richtext.h"
#include "gui/model/tooltip_model.h"
#include "gui/textinput.h"

#include <algorithm>
#include <string>
#include <vector>

IWindowRect iWindowContent;
IWindowRect iWindowCurrent;
bool wideFontMode = false;
CInterface interfaceFrame;

/** The frame image the next iWindowDrawSlices draws (without ".png"). */
static const char* currentFrameImage = IWINDOW_IMAGE_BIG;
/** Scratch list of slices (reused every frame). */
static std::vector<IWindowSlice> slices;

// [SECTION] Frames

/** See window.h. */
void iWindowRegisterArea(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    if (guiHost().windowArea) guiHost().windowArea(x1, y1, x2, y2);
    const GuiMouse m = guiMouse();
    tooltipHoverCheckAt(m.x, m.y, x1, y1, x2, y2);
}

/** See window.h. */
void iWindowRegisterRect(const GuiRect& r) { iWindowRegisterArea(r.x, r.y, r.x + r.w - 1, r.y + r.h - 1); }

/** See window.h. */
void iWindowOpen(int32_t alignment, int32_t frameKind, int32_t w, int32_t h)
{
    const GuiRect r = iWindowGeomOpen(alignment, w, h, screenWidth, screenHeight);
    iWindowLastWidth = r.w;
    iWindowRegisterRect(r);
    const GuiMouse m = guiMouse();
    iWindowMouseInside = guiGeomInside(r, m.x, m.y);
    iWindowBig(frameKind, r.x, r.y, r.w, r.h);
    iWindowCurrent = iWindowContent;
}

/** See window.h. */
void iWindowBig(int32_t frameKind, int32_t x, int32_t y, int32_t w, int32_t h)
{
    (void)frameKind;  // every kind uses the same frame
    const int32_t x2 = x + w - 1, y2 = y + h - 1;
    areaSelectDomain("iWindow");
    CInterface& f = interfaceFrame;
    f.frameX1 = x;
    f.frameY1 = y;
    f.frameX2 = x2;
    f.frameY2 = y2;
    f.bigWindowOpen = true;
    // The window's room is what lies inside the frame's border line (title and tabs included).
    if (layoutRecording()) {
        const int32_t b = IWINDOW_BIG_BORDER;
        layoutRecordAdd(LAYOUT_WINDOW, x + b, y + b, w - 2 * b, h - 2 * b, "window");
    }
    currentFrameImage = IWINDOW_IMAGE_BIG;
    iWindowDrawSlices(0, IWINDOW_BIG_CELL, x, y, x2, y2);
    int32_t tabsY = 0;
    areaGetVariable("tabs:y", &tabsY);
    f.tabRowX = x + 13;
    f.tabRowY = y + 54 + tabsY;
    iWindowContent = iWindowGeomBigContent(x, y, w, h);
    tSetPosition(iWindowContent.x, iWindowContent.y);
    guiTextStyleBegin();
}

/** See window.h. */
void iWindowSmall(int32_t style, int32_t x, int32_t y, int32_t w, int32_t h)
{
    const IWindowSmall s = iWindowGeomSmall(style, x, y, w, h);
    currentFrameImage = IWINDOW_IMAGE_SMALL;
    if (layoutRecording()) {
        // What lies inside the frame's border line (the inset style draws no top row: it
        // shows from one cell down, and is named apart: it has no top border line).
        const int32_t top = style == 1 ? std::min(IWINDOW_SMALL_CELL, s.frame.h / 2) : 0;
        const int32_t b = IWINDOW_SMALL_BORDER;
        layoutRecordStyleScope(LAYOUT_PANEL, s.frame.x + b, s.frame.y + top + b, s.frame.w - 2 * b,
                               s.frame.h - top - 2 * b, style == 1 ? "inset small window" : "small window");
    }
    iWindowDrawSlices(style == 1 ? 1 : 0, IWINDOW_SMALL_CELL, s.frame.x, s.frame.y, s.frame.x + s.frame.w - 1,
                      s.frame.y + s.frame.h - 1);
    iWindowCurrent = s.content;
    tSetPosition(s.textX, s.textY);
    tBeginMeasure(s.content.x, s.content.right);
    guiTextStyleBegin();
    fontSizeSmall();  // whatever size the frame recorded: 16, 14 with wideFontMode
}

/** See window.h. */
void iWindowTitle(const char* title)
{
    const int32_t size = tGetFontSize();
    fontSizeText();
    tSetColorById(COLID_WHITE);
    tSetPosition(interfaceFrame.frameX1 + IWINDOW_TITLE_DX, interfaceFrame.frameY1 + IWINDOW_TITLE_DY);
    tPrint(title ? title : "");
    tSetFontSize(size);
}

/** See window.h. */
void iWindowEnd()
{
    tEndMeasure();
    // The close button lies in the frame's top strip, over whatever the window holds.
    if (layoutRecording() && interfaceFrame.bigWindowOpen)
        layoutRecordAdd(LAYOUT_LAYER, 0, 0, 0, 0, "close button", LAYOUT_LAYER_ON_TOP);
    iWindowCloseButton();
    if (layoutRecording()) layoutRecordAdd(LAYOUT_WINDOW_END, 0, 0, 0, 0, "window end");
}

/** Nine parts of the current frame image; filtering mode 6 is off while they draw. */
void iWindowDrawSlices(int32_t style, int32_t corner, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    static std::string path;
    path.assign(currentFrameImage);
    path += ".png";
    const int32_t id = gGetImageIdFromFilename(path.c_str());
    const int32_t mode6 = EngineGraphics::getMode(GFX_MODE_LINEARSCALE);
    EngineGraphics::setMode(GFX_MODE_LINEARSCALE, 0);
    if (style == 1) gSetColorBrightness(0.8f);
    iWindowGeomSlices(style, corner, x1, y1, x2, y2, &slices);
    for (const IWindowSlice& s : slices) {
        const int32_t sx = s.col * corner, sy = s.row * corner;
        gBlitPart(id, s.dst.x, s.dst.y, s.dst.w, s.dst.h, sx, sy, sx + corner, sy + corner);
    }
    EngineGraphics::setMode(GFX_MODE_LINEARSCALE, mode6);
    gSetColorById(COLID_WHITE);
}

/** Closes the window on a click: a help window alone, otherwise the screen. */
void iWindowCloseButton()
{
    CInterface& f = interfaceFrame;
    if (!f.bigWindowOpen) return;
    areaSelectDomain("iWindow");
    int32_t dx = 0, dy = 0;
    areaGetVariables2("exitButton:pos", &dx, &dy);
    guiButtonColorReset();
    int32_t bx = 0, by = 0;
    iWindowGeomCloseButton(f.frameX1, f.frameY1, f.frameX2, dx, dy, &bx, &by);
    const int32_t img = gGetImageIdFromFilename(IWINDOW_IMAGE_CLOSE);
    if (guiImageButton(IWINDOW_ID_CLOSE, bx, by, IWINDOW_CLOSE_SIZE, IWINDOW_CLOSE_SIZE, img)) {
        if (inGameWindowId != 0) inGameWindowId = 0;
        else inGameScreenId = 0;
        if (guiHost().titleMenuPageReset) guiHost().titleMenuPageReset();
        iWindowContent = IWindowRect();
    }
    guiButtonColorReset();
    tSetShadowColor(0, 0, 0);
}

/** See window.h. */
void iWindowResetAll()
{
    iWindowContent = IWindowRect();
    iWindowCurrent = IWindowRect();
    wideFontMode = false;
    interfaceFrame = CInterface();
    currentFrameImage = IWINDOW_IMAGE_BIG;
}

// [SECTION] Tabs

/** See window.h. */
void CInterface::beginTabs()
{
    tSetFontSize(wideFontMode ? 16 : 18);
    tSetPosition(interfaceFrame.tabRowX, interfaceFrame.tabRowY);
    interfaceFrame.tabChangedFlag = false;
}

/** See window.h. */
void CInterface::tab(int32_t subTabId, int32_t miniHelpId, const char* label) { addTab(subTabId, miniHelpId, label); }

/** A digit typed into a focused text input never switches tabs. */
void CInterface::addTab(int32_t subTabId, int32_t miniHelpId, const char* label)
{
    CInterface& f = interfaceFrame;
    if (inGameSubTab == subTabId) guiSetButtonColor(200, 200, 200);
    else guiSetButtonColor(100, 100, 100);
    static std::string caption;
    caption.assign(" ");
    caption += label ? label : "";
    caption += " ";
    // A tab is as wide as its caption in the tab row's font, whatever minimum width or
    // GUI font size the screen drawn before left set: tabs keep their places.
    const int32_t minWidth = guiContext.minWidth, guiFont = guiContext.fontSize;
    guiContext.minWidth = 0;
    guiContext.fontSize = 0;
    const bool clicked = guiButton(IWINDOW_ID_TAB, GUI_AUTO, GUI_AUTO, GUI_AUTO, IWINDOW_TAB_H, caption.c_str());
    guiContext.minWidth = minWidth;
    guiContext.fontSize = guiFont;
    const bool hot = iWindowGeomTabHotkeyHit(f.tabCounter, engineInput.keyPressed, guiTextInputActive);
    if (clicked || hot) {
        inGameSubTab = subTabId;
        inGameSubSubTab = 0;
        f.tabChangedFlag = true;
    }
    if (miniHelpId != 0 && inGameSubTab == subTabId) f.pendingMiniHelpId = miniHelpId;
    guiButtonColorReset();
    f.tabCounter++;
}

/** See window.h. */
void CInterface::endTabs()
{
    CInterface& f = interfaceFrame;
    if (f.tabCounter > 0) {
        // What the window holds begins clear of the tabs' shadow.
        const bool current = iWindowCurrent.x == iWindowContent.x && iWindowCurrent.y == iWindowContent.y &&
                             iWindowCurrent.right == iWindowContent.right &&
                             iWindowCurrent.bottom == iWindowContent.bottom;
        iWindowContent = iWindowGeomRect(iWindowContent.x, iWindowContent.y + GUI_BEVEL_ROOM_BELOW,
                                         iWindowContent.right, iWindowContent.bottom);
        if (current) iWindowCurrent = iWindowContent;
    }
    f.miniHelpId = f.pendingMiniHelpId;
    f.tabCounter = 0;
    f.pendingMiniHelpId = 0;
    guiButtonColorReset();
    tSetFontSize(wideFontMode ? 14 : 16);
    tSetPosition(iWindowContent.x, iWindowContent.y);
}

/** See window.h. */
bool CInterface::tabChanged() { return interfaceFrame.tabChangedFlag; }

/** See window.h. */
bool CInterface::subTabChanged() { return interfaceFrame.subTabChangedFlag; }

/** See window.h. */
int32_t CInterface::getSubTab() { return interfaceFrame.currentSubTab; }

/** The paging keys are ignored while the player types into a text input. */
void CInterface::beginSubTabs(int32_t maximum, int32_t current, int32_t w, int32_t h)
{
    CInterface& f = interfaceFrame;
    f.maxSubTab = maximum;
    f.subTabW = w;
    f.subTabH = h;
    f.subTabChangedFlag = false;
    const int32_t delta = iWindowGeomSubTabKeyDelta(engineInput.keyPressed, guiTextInputActive);
    if (delta != 0) f.subTabChangedFlag = true;
    f.currentSubTab = iWindowGeomSubTabStep(current, maximum, delta);
}

/** Warnings for ids outside 1..maximum; the button is placed anyway. */
static void subTabChecks(int32_t id)
{
    const CInterface& f = interfaceFrame;
    if (id < 1) logWarning("CInterface addSubTab invalid tab Id (minimum 1)\n");
    if (id > f.maxSubTab)
        logWarning("CInterface addSubTab invalid tab Id (exceeds requested maximum %d)\n", f.maxSubTab);
    if (id == f.currentSubTab) guiButtonColorReset();
    else guiSetInactiveColor();
}

/** Selects the sub-tab after a click. */
static void subTabClicked(int32_t id, bool clicked)
{
    if (clicked) {
        interfaceFrame.currentSubTab = id;
        interfaceFrame.subTabChangedFlag = true;
    }
    guiButtonColorReset();
}

/** See window.h. */
void CInterface::addSubTab(int32_t id, const char* label)
{
    subTabChecks(id);
    const bool clicked =
        guiButton(IWINDOW_ID_SUBTAB, GUI_AUTO, GUI_AUTO, interfaceFrame.subTabW, interfaceFrame.subTabH, label);
    guiNextLine();
    subTabClicked(id, clicked);
}

/** See window.h. */
void CInterface::addSubTabImage(int32_t id, int32_t imageId)
{
    subTabChecks(id);
    const bool clicked =
        guiImageButton(IWINDOW_ID_SUBTAB, GUI_AUTO, GUI_AUTO, interfaceFrame.subTabW, interfaceFrame.subTabH, imageId);
    guiNextLine();
    subTabClicked(id, clicked);
}

/** See window.h. */
void CInterface::setMiniHelp(int32_t id) { interfaceFrame.miniHelpId = id; }

/** See window.h. */
void CInterface::reset()
{
    interfaceFrame.bigWindowOpen = false;
    interfaceFrame.miniHelpId = 0;
    interfaceFrame.tabCounter = 0;
    interfaceFrame.pendingMiniHelpId = 0;
}
