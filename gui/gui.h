// gui.h: the immediate-mode widget core: one GUI state, elements placed anew every
// frame under ids the caller chooses, their style, layout, drawing and clicks.
//
// A screen places its buttons, check boxes and labels each frame and reads the click
// back in the same frame (from the call's result, guiClicked or guiLastClicked). The
// frame's elements live in one list that guiEndFrame empties (keeping its memory), so
// an id needs to be unique only within a frame; placing an id again in the same frame
// moves and redraws the same element. Elements are found through a hash of ids, so a
// busy screen costs the same per element as a small one.
#pragma once
#include "gui/model/common_model.h"
#include "gui/model/gui_geom.h"
#include "gui/model/richtext.h"
#include "gui/model/value_line.h"

#include <cstdint>
#include <string>
#include <vector>

/** The style file. */
constexpr const char* GUI_STYLE_FILE = "data/gui_style.ini";
/** Scratch id of buttons whose click is read at once from the call's result. */
constexpr int32_t GUI_ID_SCRATCH = 9;
/** Images of the check box. */
constexpr const char* GUI_CHECKBOX_BG = "data/images/interface/checkbox-bg.png";
constexpr const char* GUI_CHECKBOX_TICK = "data/images/interface/checkbox-tick.png";

/** One element of this frame. */
struct CGUIElement {
    int32_t id = 0;
    bool clicked = false;  ///< clicked in this frame (set by the element's last draw)
    bool state = false;    ///< check-box state: from the caller, flipped by a click
    int32_t x = 0, y = 0, w = 0, h = 0;
    int32_t type = GUI_TYPE_BUTTON;
    int32_t imageId = 0;     ///< image of types 99 and 100
    CValueTextLine label;    ///< the text drawn on the element
    CRichText tooltip;       ///< copied in by setTooltip
    CRichText spareTooltip;  ///< the slot's earlier tooltip, kept so that copying the same one again reuses its memory
    bool hovered = false;    ///< the mouse was over it at its last draw
    bool pressed = false;    ///< drawn pressed at its last draw
};

/** The one GUI state. */
class CGUIContext {
public:
    GuiRgb button;  ///< fill colour of the next bevelled element
    GuiRgb text;    ///< label colour of bevelled elements
    GuiRgb disabledText{150, 150, 150};
    GuiRgb styleButton;               ///< what guiButtonColorReset restores
    GuiRgb imageTint{255, 255, 255};  ///< multiplied into the images of image buttons
    bool gradient = false;
    int32_t checkButtonSize = 24;
    int32_t clickSound = 0;  ///< sound slot played on every click; 0 silent
    int32_t fontSize = 0;    ///< placing and drawing font size; 0 keeps the current
    int32_t minWidth = 0;    ///< least width of automatic widths; 0 none
    int32_t imageSize = 0;   ///< image buttons draw their image at this square size
    bool disabledLook = false;
    bool disableNext = false;         ///< for the next element of this frame; guiEndFrame drops it
    CGuiDisableReason disableReason;  ///< the next action button's tooltip; guiEndFrame drops it
    int32_t lastId = 0;
    std::vector<CGUIElement> elements;  ///< the first elementCount are this frame's
    int32_t elementCount = 0;
    int32_t layoutX = 0, layoutY = 0;  ///< working copy of the placement cursor
    int32_t rowHeight = 0;
    bool modalBlock = false;     ///< set and cleared by guiBlockInput
    bool frameBlock = false;     ///< set by guiBlockInputThisFrame, cleared by guiEndFrame
    CGuiIdIndex index;           ///< id -> position in elements, for this frame
    std::vector<GuiFill> fills;  ///< scratch list of the bevel being drawn
};
extern CGUIContext guiContext;

/** Panel background colour (named colour "GUIlayout-bg", read by guiLoadStyle). */
extern int32_t guiPanelBgR, guiPanelBgG, guiPanelBgB;

// [SECTION] Placing

/** Places one element: wraps the text in a fresh value line and calls guiElementPlace. */
void guiElement(int32_t type, int32_t id, int32_t state, int32_t x, int32_t y, int32_t w, int32_t h, const char* text,
                int32_t imageId);
/** Finds or creates the element, resolves its rectangle, stores and draws it. */
void guiElementPlace(int32_t type, int32_t id, int32_t state, int32_t x, int32_t y, int32_t w, int32_t h,
                     const CValueTextLine& label, int32_t imageId);

// Buttons: each returns its element's click after its own draw. -1 for x, y, w or h is
// automatic; the Auto forms are automatic in all four; the Id9 forms use the scratch id.
/** A text button. */
bool guiButton(int32_t id, int32_t x, int32_t y, int32_t w, int32_t h, const char* text);
/** A text button with a rich tooltip. */
bool guiButtonRich(int32_t id, int32_t x, int32_t y, int32_t w, int32_t h, const char* text, const CRichText& tooltip);
/** A button labelled by a value line (text with amounts and their icons). */
bool guiButtonValueLine(int32_t id, int32_t x, int32_t y, int32_t w, int32_t h, const CValueTextLine& label);
/** guiButton under the scratch id. */
bool guiButtonId9(int32_t x, int32_t y, int32_t w, int32_t h, const char* text);
/** guiButtonRich under the scratch id. */
bool guiButtonId9Rich(int32_t x, int32_t y, int32_t w, int32_t h, const char* text, const CRichText& tooltip);
/** An automatic text button at the layout cursor. */
bool guiButtonAuto(int32_t id, const char* text);
/** An automatic text button with a plain-text tooltip. */
bool guiButtonAutoTooltip(int32_t id, const char* text, const char* tooltip);
/** An automatic text button with a rich tooltip. */
bool guiButtonAutoRich(int32_t id, const char* text, const CRichText& tooltip);
/** An automatic value-line button. */
bool guiButtonValueLineAuto(int32_t id, const CValueTextLine& label);
/** An automatic text button under the scratch id. */
bool guiButtonId9Auto(const char* text);
/** An automatic text button with a rich tooltip under the scratch id. */
bool guiButtonId9AutoRich(const char* text, const CRichText& tooltip);
/** A bevelled image button. */
bool guiImageButton(int32_t id, int32_t x, int32_t y, int32_t w, int32_t h, int32_t imageId);
/** A check box at the layout cursor; returns its state after this frame's click. */
bool guiCheckbox(int32_t id, bool state);
/** A label (text without a frame, still hit-tested) at a rectangle. */
void guiLabelAt(int32_t id, int32_t x, int32_t y, int32_t w, int32_t h, const char* text);
/** An automatic label at the layout cursor. */
void guiLabel(int32_t id, const char* text);

// [SECTION] Reading back

/** The clicked flag of the element with that id in this frame; false when there is none. */
bool guiClicked(int32_t id);
/** Same as guiClicked. */
bool guiIsElementClicked(int32_t id);
/** guiIsElementClicked of the last placed id. */
bool guiLastClicked();
/** The check-box state of the element with that id; false when there is none. */
bool guiCheckboxState(int32_t id);
/** The element with that id in this frame, or null. Valid until the next placement. */
CGUIElement* guiFindElement(int32_t id);

// [SECTION] Style and settings

/** The next placed element is drawn disabled and reports no click. */
void guiDisableNext();
/** Button colour, each value clamped to 0..255. */
void guiSetButtonColor(int32_t r, int32_t g, int32_t b);
/** Button colour from a named colour. */
void guiSetButtonColorByName(const char* name);
/** Button colour from a palette colour. */
void guiSetButtonColorById(int32_t colId);
/** Button colour "GUI-disabledbutton", disabled look on. */
void guiSetDisabledColor();
/** Button colour "GUI-inactivebutton", disabled look off. */
void guiSetInactiveColor();
/** Button colour back to the style's, disabled look off. */
void guiButtonColorReset();
/** Minimum width of automatically sized elements (0 none); stays until changed. */
void guiSetMinWidth(int32_t w);
/** Font size for placing and drawing elements (0 the current text size); stays until changed. */
void guiSetFontSize(int32_t size);
/** The text cursor to the next row of elements. */
void guiNextLine();
/** Sets or clears the modal input block. */
void guiBlockInput(bool flag);
/** Blocks input for the rest of this frame (after a Back or Close click). */
void guiBlockInputThisFrame();
/** True while either block is set. */
bool guiInputBlocked();
/** Reads the style from "data/gui_style.ini" and the panel background colour. */
void guiLoadStyle();

// [SECTION] Panels and frame

/** Panel background between two corners, outlined in black at alpha 100. */
void guiPanelBackground(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
/** Bevelled panel in the panel background colour, style 0. */
void guiPanel(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
/** Bevelled panel in the panel background colour with a style (0, 1, other). */
void guiPanelDraw(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t style);
/** Ends the GUI frame: forgets the elements (keeping memory), the frame input block, and
 *  a disable (guiDisableNext) and disable reason that no element of the frame used. */
void guiEndFrame();

// [SECTION] Text style

/** Records the current text style (colours, effect, font size) as the one the kit's windows
 *  begin their texts from: the flow that owns the frame calls it once it has set its style
 *  (the in-game frame after its top bar, the title screen at its start). */
void guiTextStyleBaseSet();
/** Forgets the recorded style: windows begin from the plain one at the small font size
 *  (fontSizeSmall) until a flow records one again. */
void guiTextStyleBaseClear();
/** Begins the texts of a big window, small window, popup box or the area editor from the
 *  recorded style, as a call of the window's own: nothing drawn before the window (another
 *  screen, the panels beside the map, a planet hovered) carries into its texts, and a text
 *  that sets no effect, colour or size of its own shows its frame's (iWindowSmall then
 *  sets the small font size). Dark text on a light box sets the plain style itself (a
 *  black outline smears black letters). */
void guiTextStyleBegin();
/** The plain style: no effect, black shadow, opaque white; the font size stays (the modal
 *  boxes and the quick menu draw their texts plain). */
void guiTextStylePlain();
/** Puts the whole interface state of the kit back to its start (tests, restarts): the
 *  context (style values included: guiLoadStyle reads them again), the panel colour, the
 *  one-time warning, the common widgets' tab bar and popup box, the windows, the text
 *  input, the scroll area, the progress bar style, the modal box, the active tooltip, the
 *  area editor and the text style a frame recorded for its windows. The hooks the game installs (guiHostReset, guiServicesReset) and the
 *  area store read from its file are not state of a run's screens and stay. */
void guiResetAll();

// [SECTION] Internal helpers shared by the kit's widget files

/** The mouse as the widgets read it from the engine's input record. */
GuiMouse guiMouse();
/** Draws a list of fills (gradient fills use the renderer's gradient mode when the style asks). */
void guiDrawFills(const std::vector<GuiFill>& fills, bool gradient);
/** Width of a value line in the current font. */
int32_t guiLabelWidth(const CValueTextLine& label);
/** Draws a value line at the text cursor. */
void guiLabelDraw(const CValueTextLine& label);
