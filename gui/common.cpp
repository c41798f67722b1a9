// common.cpp: the common widgets (see common.h), drawn through the widget core.
#include "gui/common.h"

#include "engine/core/color_ids.h"
#include "engine/core/input.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/image.h"
#include "engine/gfx/layout_record.h"
#include "engine/gfx/text.h"
#include "gui/gui.h"
#include "gui/icon.h"
#include "gui/model/gui_services.h"
#include "gui/model/util.h"
#include "gui/textinput.h"
#include "gui/tooltip.h"
#include "gui/window.h"

#include <SDL2/SDL_keycode.h>

#include <algorithm>

CGuiTabBar guiTabBar;

namespace {
/** The rectangle of the last popup box. */
int32_t gPopupX = 0, gPopupY = 0, gPopupW = 0, gPopupH = 0;

/** The image id of a file, remembered in cache: drawn every frame, the Back, close and
 *  folder images are then found without building a lookup key (no allocation). A cached id
 *  counts only while its record still carries that file, so a freed image is looked up again. */
int32_t cachedImageId(const char* path, int32_t& cache)
{
    if (cache > 0 && cache < static_cast<int32_t>(engineImages.size())) {
        const CEngineImage& image = engineImages[static_cast<size_t>(cache)];
        if (image.status != IMAGE_STATUS_FREE && image.name == path) return cache;
    }
    cache = gGetImageIdFromFilename(path);
    return cache;
}

/** Text cursor and margin to (x, y). */
void cursorTo(int32_t x, int32_t y) { tSetPosition(x, y); }

/** The Back image button with its left edge at x. */
bool backButton(int32_t x, int32_t y)
{
    static int32_t backImage = 0;
    const bool clicked = guiImageButton(1, x, y, 38, 38, cachedImageId(COMMON_IMAGE_BACK, backImage));
    cursorTo(iWindowCurrent.x, iWindowCurrent.y + COMMON_BACK_ROOM);
    if (clicked) guiBlockInputThisFrame();
    return clicked;
}

/** Records the widgets below fill each time they are drawn: they keep their memory, so
 *  widgets drawn every frame allocate nothing once the buffers have grown. No widget here
 *  draws another while one of these is in use (setTooltip copies before it returns). */
CActionButtonPlan planBuffer;
CRichText tipBuffer;

/** True when the key was pressed in this frame. */
bool pressed(int32_t key) { return key != 0 && engineInput.keyPressed == key; }
}  // namespace

// [SECTION] tabs, back and close

/** Starts a tab bar over the current window's width. */
void guiTabBarBegin(int32_t current, int32_t count, int32_t height)
{
    guiTabBar.current = current;
    guiTabBar.width = count > 0 ? (iWindowCurrent.w - 2) / count : iWindowCurrent.w - 2;
    guiTabBar.height = height;
}

/** One tab; a click makes it current. */
void guiTabButton(int32_t id, const char* label)
{
    if (id != guiTabBar.current) guiSetInactiveColor();
    if (guiButton(1, GUI_AUTO, GUI_AUTO, guiTabBar.width, guiTabBar.height, label)) guiTabBar.current = id;
    guiButtonColorReset();
}

/** Ends the bar; returns the current tab. */
int32_t guiTabBarEnd()
{
    guiNextLine();
    return guiTabBar.current;
}

/** The Back button at the top right of the current window. */
bool guiBackButton() { return backButton(iWindowCurrent.right - COMMON_BACK_BUTTON_INSET, iWindowCurrent.y); }

/** The Back button with its right edge at x. */
bool guiBackButtonAt(int32_t x, int32_t y) { return backButton(x - 38, y); }

/** A popup box with cut corners. */
void guiPopupBox(int32_t x, int32_t y, int32_t w, int32_t h)
{
    if (layoutRecording()) layoutRecordAdd(LAYOUT_WINDOW, x, y, w, h, "popup box");
    tooltipHoverCheck(x, y, x + w, y + h);
    gFill(x + 1, y, w - 2, h, 0, 0, 0, 100);
    gFill(x, y + 1, w, h - 2, 0, 0, 0, 100);
    gFill(x + 1, y + 1, w - 2, h - 2, 0, 0, 0, 200);
    gFill(x + 2, y + 2, w - 4, h - 4, 150, 150, 150, 255);
    gSetColor(255, 255, 255);
    guiTextStyleBegin();
    gPopupX = x;
    gPopupY = y;
    gPopupW = w;
    gPopupH = h;
}

/** The close button of the last popup box. */
bool guiPopupBoxClose()
{
    static int32_t closeImage = 0;
    return guiImageButton(COMMON_ID_POPUPCLOSE, gPopupX + gPopupW - 29, gPopupY + 6, 23, 23,
                          cachedImageId(COMMON_IMAGE_CLOSE, closeImage));
}

/** See common.h. */
void guiCommonReset()
{
    guiTabBar = CGuiTabBar();
    gPopupX = gPopupY = gPopupW = gPopupH = 0;
}

// [SECTION] buttons on their own line

/** A button on its own line with a rich tooltip. */
bool guiLineButtonRich(const char* label, const CRichText& tooltip)
{
    guiButtonAuto(1, label);
    if (tooltip.hasContent) setTooltip(1, tooltip);
    const bool clicked = guiIsElementClicked(1);
    guiNextLine();
    return clicked;
}

/** A button on its own line with a plain tooltip. */
bool guiLineButton(const char* label, const char* tooltip)
{
    if (tooltip && *tooltip) richTextSet(tipBuffer, tooltip);
    else richTextClear(tipBuffer);
    return guiLineButtonRich(label, tipBuffer);
}

/** A value-line button over the current window's width. */
bool guiWideTextButton(const CValueTextLine& label, const CRichText& tooltip)
{
    guiButtonValueLine(1, iWindowCurrent.x, tGetY(), iWindowCurrent.w - 2, 32, label);
    if (tooltip.hasContent) setTooltip(1, tooltip);
    const bool clicked = guiIsElementClicked(1);
    guiNextLine();
    return clicked;
}

/** A button with a money and an administration cost; a click pays them. */
bool guiCostButton(const char* label, const CRichText& tooltip, int32_t money, int32_t admin)
{
    CActionButtonPlan& plan = planBuffer;
    guiCostButtonPlanInto(plan, label, tooltip, money, admin);
    if (plan.disabled) guiDisableNext();
    guiButtonValueLineAuto(1, plan.label);
    if (plan.attachTooltip) setTooltip(1, plan.tooltip);
    const bool clicked = guiIsElementClicked(1);
    guiNextLine();
    if (clicked) {
        CGuiCosts costs;
        costs.money = money;
        costs.admin = admin;
        guiCostsPayMoneyAdmin(costs);
    }
    return clicked;
}

// [SECTION] action buttons

/** A full-width action button with costs; clicks take nothing from the stocks. */
bool guiActionButton(const char* text, int32_t money, int32_t noble, int32_t focus, int32_t admin,
                     const CRichText& tooltip, bool hasTooltip, bool folderIcon)
{
    const int32_t x = tGetX();
    const int32_t y = tGetY();
    CGuiCosts costs;
    costs.money = money;
    costs.noble = noble;
    costs.focus = focus;
    costs.admin = admin;
    CActionButtonPlan& plan = planBuffer;
    guiActionButtonPlanInto(plan, guiContext.disableReason, text, costs, tooltip, hasTooltip);
    if (plan.disabled) guiDisableNext();
    guiButtonValueLine(COMMON_ID_ACTION, x, y, COMMON_ACTION_W, COMMON_ACTION_H, plan.label);
    static int32_t folderImage = 0;
    if (folderIcon) gBlit(cachedImageId(COMMON_IMAGE_FOLDER, folderImage), x + 5, y + 8);
    if (plan.attachTooltip) setTooltip(COMMON_ID_ACTION, plan.tooltip);
    cursorTo(x, y + COMMON_ACTION_STEP);
    return guiIsElementClicked(COMMON_ID_ACTION);
}

/** An action button with four costs and a rich tooltip. */
bool guiActionButtonCostsRich(const char* text, int32_t money, int32_t noble, int32_t focus, int32_t admin,
                              const CRichText& tooltip)
{
    return guiActionButton(text, money, noble, focus, admin, tooltip, true, false);
}

/** An action button with a money and an administration cost. */
bool guiActionButtonTwoCostsRich(const char* text, int32_t money, int32_t admin, const CRichText& tooltip)
{
    return guiActionButton(text, money, 0, 0, admin, tooltip, true, false);
}

/** An action button without costs. */
bool guiActionButtonRich(const char* text, const CRichText& tooltip)
{
    return guiActionButton(text, 0, 0, 0, 0, tooltip, true, false);
}

/** Makes a non-empty text into the tooltip. */
bool guiActionButtonBuild(const char* text, int32_t money, int32_t noble, int32_t focus, int32_t admin,
                          const char* tooltip, bool folderIcon)
{
    const bool has = tooltip && *tooltip;
    if (has) richTextSet(tipBuffer, tooltip);
    else richTextClear(tipBuffer);
    return guiActionButton(text, money, noble, focus, admin, tipBuffer, has, folderIcon);
}

/** An action button with four costs and a plain tooltip. */
bool guiActionButtonCosts(const char* text, int32_t money, int32_t noble, int32_t focus, int32_t admin,
                          const char* tooltip)
{
    return guiActionButtonBuild(text, money, noble, focus, admin, tooltip, false);
}

/** An action button without costs, with a plain tooltip. */
bool guiActionButtonText(const char* text, const char* tooltip)
{
    return guiActionButtonBuild(text, 0, 0, 0, 0, tooltip, false);
}

/** An action button with the folder icon. */
bool guiActionButtonFolder(const char* text, const char* tooltip)
{
    return guiActionButtonBuild(text, 0, 0, 0, 0, tooltip, true);
}

/** Disables the next action button; a non-empty reason becomes its tooltip. */
void guiActionButtonDisableNext(const char* reason)
{
    guiDisableNext();
    guiActionDisableReasonSet(guiContext.disableReason, reason);
}

/** The summon-to-audience action of a person. */
bool summonToAudienceButton(int32_t person, const char* label, const char* description, int32_t topic,
                            int32_t focusCost)
{
    const CSummonPlan plan = guiSummonPlan(person, label, description, focusCost);
    if (plan.disabled) guiDisableNext();
    if (plan.alreadySummoned) {
        guiActionButton(plan.buttonText.c_str(), 0, 0, 0, 0, plan.tooltip, true, false);
        return false;
    }
    const bool clicked = guiActionButton(plan.buttonText.c_str(), 0, 0, focusCost, 0, plan.tooltip, true, false);
    if (clicked) guiSummonApply(person, topic, focusCost);
    return clicked;
}

// [SECTION] icon buttons and navigation

/** An image button at the cursor with an optional hotkey. */
bool guiIconButton(const CRichText& tooltip, int32_t bw, int32_t bh, int32_t iw, int32_t ih, int32_t imageId,
                   int32_t tintColorId, int32_t hotkey, bool active)
{
    if (!active) guiSetInactiveColor();
    const int32_t x = tGetX();
    const int32_t y = tGetY();
    bool clicked = guiButton(1, GUI_AUTO, GUI_AUTO, bw, bh, "");
    if (tooltip.hasContent) setTooltip(1, tooltip);
    const CGUIElement* e = guiFindElement(1);
    const int32_t bx = e ? e->x : x;
    const int32_t by = e ? e->y : y;
    gSetColorById(tintColorId);
    gBlitScaled(imageId, bx + (bw - iw) / 2, by + (bh - ih) / 2, iw, ih);
    gSetColorById(COLID_WHITE);
    guiButtonColorReset();
    if (!guiTextInputActive && pressed(hotkey)) clicked = true;
    return clicked;
}

/** guiIconButton with a square button and image. */
bool guiIconButtonSquare(const CRichText& tooltip, int32_t size, int32_t imageSize, int32_t imageId,
                         int32_t tintColorId, int32_t hotkey, bool active)
{
    return guiIconButton(tooltip, size, size, imageSize, imageSize, imageId, tintColorId, hotkey, active);
}

/** The find-planet button; true when it (or its hotkey) centred the map. */
bool guiFindPlanetButton(int32_t planet, bool hotkeyOn)
{
    static int32_t findImage = 0;
    if (!findImage) findImage = gGetImageIdFromFilename(COMMON_IMAGE_FIND);
    CRichText& tip = tipBuffer;
    richTextSet(tip, textTranslate("Find this planet"));
    if (hotkeyOn) richTextAppendHotkey(tip, "F");
    bool used = guiImageButton(1, tGetX(), tGetY(), 18, 18, findImage);
    setTooltip(1, tip);
    if (hotkeyOn && !guiTextInputActive && pressed(SDLK_f)) used = true;
    if (used) guiMapCenterOnPlanet(planet);
    fontSizeSmall();
    return used;
}

/** Previous/next buttons and keys; next wins when both are used in one frame. */
int32_t guiPrevNextButtons(int32_t current, int32_t previous, int32_t next, int32_t x1, int32_t x2, int32_t y,
                           bool hotkeysOn)
{
    // The keys are the player's letters while he types in a text input.
    const bool keys = hotkeysOn && !guiTextInputActive;
    bool prevUsed = keys && (pressed(SDLK_COMMA) || pressed(SDLK_LEFTBRACKET));
    bool nextUsed = keys && (pressed(SDLK_PERIOD) || pressed(SDLK_RIGHTBRACKET));
    tSetFontSize(26);
    CRichText& tip = tipBuffer;
    richTextSet(tip, textTranslate("Previous"));
    if (hotkeysOn) {
        richTextNewLine(tip);
        richTextAppendHotkey(tip, "<");
    }
    if (guiButtonRich(1, x1, y, 26, 38, " < ", tip)) prevUsed = true;
    richTextSet(tip, textTranslate("Next"));
    if (hotkeysOn) {
        richTextNewLine(tip);
        richTextAppendHotkey(tip, ">");
    }
    if (guiButtonRich(1, x2 - 28, y, 26, 38, " > ", tip)) nextUsed = true;
    fontSizeSmall();
    cursorTo((x2 - x1) / 2 + x1, y);
    return guiPrevNextResolve(current, previous, next, prevUsed, nextUsed);
}

/** Previous/next buttons along the top of the current window, keys on. */
int32_t guiPrevNextButtonsInWindow(int32_t current, int32_t previous, int32_t next)
{
    return guiPrevNextButtons(current, previous, next, iWindowCurrent.x, iWindowCurrent.right - 40, iWindowCurrent.y,
                              true);
}

// [SECTION] renaming and text

/** The rename image button. */
bool guiRenameButton()
{
    static int32_t renameImage = 0;
    if (!renameImage) renameImage = gGetImageIdFromFilename(COMMON_IMAGE_RENAME);
    const bool clicked = guiImageButton(1, tGetX(), tGetY(), 18, 18, renameImage);
    guiSetTooltip(1, textTranslate("Rename"));
    return clicked;
}

/** The rename dialog: title, "Enter new name:", the input and "OK". */
bool guiRenameDialog(const char* title, std::string& name)
{
    iWindowSmall(0, iWindowContent.x, iWindowContent.y, iWindowContent.w, iWindowContent.h);
    tPrint(title ? title : "");
    tNewLine();
    tNewLine();
    fontSizeTiny();
    tPrint(textTranslate("Enter new name:"));
    tNewLine();
    tSetFontSize(16);
    const int32_t x = tGetX();
    const int32_t y = tGetY();
    // The dialog the player has just opened takes the keys at once.
    guiTextInputFocusWhenOpened();
    name = guiTextInput(x, y, 350, name, COMMON_RENAME_MAX);
    tSetColorById(COLID_WHITE);
    const bool ok = guiButtonId9(x + 358, y - 2, GUI_AUTO, GUI_AUTO, textTranslate("OK"));
    tNewLine();
    tNewLine();
    tNewLine();
    return ok;
}

/** Prints the text centred on the cursor x. */
void textPrintCentered(const char* text)
{
    if (!text) text = "";
    tSetCursor(tGetX() - tGetStringLen(text) / 2, tGetY());
    tPrint(text);
}

/** textPrintCentered with a tooltip over the printed text. */
void textPrintCenteredTooltip(const char* text, const CRichText& tooltip)
{
    if (!text) text = "";
    tSetCursor(tGetX() - tGetStringLen(text) / 2, tGetY());
    tooltipMarkOrigin();
    tPrint(text);
    tooltipAreaFromOriginRich(tooltip);
}

/** Sets the largest size at which the text fits. */
void textFitFontSize(const char* text, int32_t width, int32_t size)
{
    if (!text) text = "";
    const int32_t fitted = textFitSize(width, size, [text](int32_t s) {
        tSetFontSize(s);
        return tGetStringLen(text);
    });
    tSetFontSize(fitted);
}

/** See common.h. */
std::string textFitLine(const char* text, int32_t width, int32_t size)
{
    if (!text) text = "";
    tSetFontSize(textFitSizeToSmallest(size, [text, width](int32_t s) {
        tSetFontSize(s);
        return tGetStringLen(text) <= width;
    }));
    return textFitCut(text, width, [](const std::string& s) { return tGetStringLen(s.c_str()); });
}

/** See common.h. */
std::vector<std::string> textFitLines(const char* text, int32_t width, size_t maxLines, int32_t size)
{
    const std::string name = text ? text : "";
    const auto measure = [](const std::string& s) { return tGetStringLenString(s); };
    std::vector<std::string> lines;
    int32_t wrappedAt = 0;  // the size the lines were last wrapped at, when they fit
    const int32_t fitted = textFitSizeToSmallest(size, [&](int32_t s) {
        tSetFontSize(s);
        const bool fits = textWrapWords(name, width, maxLines, measure, lines);
        if (fits) wrappedAt = s;
        return fits;
    });
    tSetFontSize(fitted);
    // The smallest size is taken without a try: its lines are wrapped here.
    if (wrappedAt == fitted || textWrapWords(name, width, maxLines, measure, lines)) return lines;
    return textWrapCut(name, width, maxLines, measure);
}

/** See common.h. */
int32_t textFitFootY(int32_t lineY, int32_t lineSize) { return lineY + std::max(0, lineSize - tGetFontSize()); }

/** See common.h. */
void textPrintFitted(const char* text, int32_t width)
{
    const CTextStyleScope lineStyle;
    const int32_t y = tGetY(), size = tGetFontSize();
    const std::string fitted = textFitLine(text, width, size);
    tSetCursor(tGetX(), textFitFootY(y, size));
    tPrintString(fitted);
    tSetCursor(tGetX(), y);
}

/** The text's width + 12. */
int32_t guiButtonWidthForText(const char* text) { return tGetStringLen(text ? text : "") + 12; }
