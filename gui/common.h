// common.h: small composite widgets many screens share: tab bars, Back and Close buttons,
// buttons on their own line, full-width action buttons with costs (disabled when a cost
// cannot be paid), the summon-to-audience button, icon buttons with hotkeys, find-planet
// and previous/next buttons, renaming, and a few text operations.
//
// Each draws itself at the text cursor or at a position derived from the current
// window (iWindowCurrent) and returns its click. The decisions behind them (costs,
// disable reasons, summon rules) are plain functions in gui/model/common_model.h.
#pragma once
#include "gui/model/common_model.h"
#include "gui/model/richtext.h"
#include "gui/model/value_line.h"

#include <cstdint>
#include <string>
#include <vector>

/** Images of the common widgets. */
constexpr const char* COMMON_IMAGE_BACK = "data/images/interface/back.png";
constexpr const char* COMMON_IMAGE_FIND = "data/images/interface/find.png";
constexpr const char* COMMON_IMAGE_RENAME = "data/images/interface/rename.png";
constexpr const char* COMMON_IMAGE_FOLDER = "data/images/interface/folder.png";
constexpr const char* COMMON_IMAGE_CLOSE = "data/images/interface/iclose.bmp";
/** Height the Back button takes at the top of a window (content below starts there). */
constexpr int32_t COMMON_BACK_ROOM = 40;
/** The Back button (guiBackButton) stands this far in from the current window's right. */
constexpr int32_t COMMON_BACK_BUTTON_INSET = 40;
/** Id of the action buttons (their click is read at once). */
constexpr int32_t COMMON_ID_ACTION = 999;
/** Id of the popup box's close button. */
constexpr int32_t COMMON_ID_POPUPCLOSE = 100;
/** Width and height of an action button; the next one starts this far below. */
constexpr int32_t COMMON_ACTION_W = 610;
constexpr int32_t COMMON_ACTION_H = 32;
constexpr int32_t COMMON_ACTION_STEP = 35;
/** Longest name the rename dialog's input takes. */
constexpr int32_t COMMON_RENAME_MAX = 18;

/** The tab bar being drawn. */
struct CGuiTabBar {
    int32_t current = 0;
    int32_t width = 0;
    int32_t height = 0;
};
extern CGuiTabBar guiTabBar;

// [SECTION] tabs, back and close
/** Starts a tab bar over the current window's width. */
void guiTabBarBegin(int32_t current, int32_t count, int32_t height);
/** One tab; a click makes it current. */
void guiTabButton(int32_t id, const char* label);
/** Ends the bar (next line); returns the current tab. */
int32_t guiTabBarEnd();
/** The Back button at the top right of the current window; a click blocks input for the frame. */
bool guiBackButton();
/** The Back button with its right edge at x. */
bool guiBackButtonAt(int32_t x, int32_t y);
/** A popup box (cancels a tooltip beneath it); remembers its rectangle for its close button. */
void guiPopupBox(int32_t x, int32_t y, int32_t w, int32_t h);
/** The close button of the last popup box. */
bool guiPopupBoxClose();
/** The tab bar and the popup box's rectangle back to their start (part of guiResetAll). */
void guiCommonReset();

// [SECTION] buttons on their own line
bool guiLineButtonRich(const char* label, const CRichText& tooltip);
bool guiLineButton(const char* label, const char* tooltip);
/** A value-line button over the current window's width. */
bool guiWideTextButton(const CValueTextLine& label, const CRichText& tooltip);
/** A button with a money and an administration cost; a click pays them. */
bool guiCostButton(const char* label, const CRichText& tooltip, int32_t money, int32_t admin);

// [SECTION] action buttons
/** A full-width action button with up to four costs; disabled when a cost cannot be paid. */
bool guiActionButton(const char* text, int32_t money, int32_t noble, int32_t focus, int32_t admin,
                     const CRichText& tooltip, bool hasTooltip, bool folderIcon);
/** An action button with four costs and a rich tooltip. */
bool guiActionButtonCostsRich(const char* text, int32_t money, int32_t noble, int32_t focus, int32_t admin,
                              const CRichText& tooltip);
/** An action button with a money and an administration cost. */
bool guiActionButtonTwoCostsRich(const char* text, int32_t money, int32_t admin, const CRichText& tooltip);
/** An action button without costs. */
bool guiActionButtonRich(const char* text, const CRichText& tooltip);
/** An action button whose plain tooltip (when not empty) is made rich. */
bool guiActionButtonBuild(const char* text, int32_t money, int32_t noble, int32_t focus, int32_t admin,
                          const char* tooltip, bool folderIcon);
/** An action button with four costs and a plain tooltip. */
bool guiActionButtonCosts(const char* text, int32_t money, int32_t noble, int32_t focus, int32_t admin,
                          const char* tooltip);
/** An action button without costs, with a plain tooltip. */
bool guiActionButtonText(const char* text, const char* tooltip);
/** An action button with the folder icon. */
bool guiActionButtonFolder(const char* text, const char* tooltip);
/** Disables the next action button; a non-empty reason becomes its tooltip. */
void guiActionButtonDisableNext(const char* reason);
/** The summon-to-audience action of a person; a click pays the Focus points and summons. */
bool summonToAudienceButton(int32_t person, const char* label, const char* description, int32_t topic,
                            int32_t focusCost);

// [SECTION] icon buttons and navigation
/** An image button at the cursor; also true when its hotkey was pressed (no text input focused). */
bool guiIconButton(const CRichText& tooltip, int32_t bw, int32_t bh, int32_t iw, int32_t ih, int32_t imageId,
                   int32_t tintColorId, int32_t hotkey, bool active);
/** guiIconButton with a square button and image. */
bool guiIconButtonSquare(const CRichText& tooltip, int32_t size, int32_t imageSize, int32_t imageId,
                         int32_t tintColorId, int32_t hotkey, bool active);
/** The button that centres the star map on the planet ("f" with the hotkey on); true when used. */
bool guiFindPlanetButton(int32_t planet, bool hotkeyOn);
/** Previous/next buttons (and keys); returns previous, next or current. */
int32_t guiPrevNextButtons(int32_t current, int32_t previous, int32_t next, int32_t x1, int32_t x2, int32_t y,
                           bool hotkeysOn);
int32_t guiPrevNextButtonsInWindow(int32_t current, int32_t previous, int32_t next);

// [SECTION] renaming and text
bool guiRenameButton();
/** The rename dialog over the big window; edits name in place; true when "OK" is clicked. */
bool guiRenameDialog(const char* title, std::string& name);
/** Prints the text centred on the cursor x. */
void textPrintCentered(const char* text);
/** textPrintCentered with a tooltip over the printed text. */
void textPrintCenteredTooltip(const char* text, const CRichText& tooltip);
/** Sets the largest size (from size down, at most 11 steps) at which the text fits the width. */
void textFitFontSize(const char* text, int32_t width, int32_t size);
/** A name in a width: sets the largest size from size down to TEXT_FIT_SMALLEST_SIZE at which
 *  the text fits (textFitSizeToSmallest), and returns the text to print at it: the text whole, or
 *  cut with an ellipsis where it does not fit even at the smallest size. The caller keeps
 *  its own size around it (CTextStyleScope). */
std::string textFitLine(const char* text, int32_t width, int32_t size);
/** A name in at most maxLines lines of a width: sets the largest size from size down to
 *  TEXT_FIT_SMALLEST_SIZE at which its words wrap into them (textWrapWords), and returns the
 *  lines to print at it; where they do not wrap even at the smallest size, the words that
 *  fit fill the first lines and the rest is cut with an ellipsis on the last (textWrapCut).
 *  The caller keeps its own size around it (CTextStyleScope). */
std::vector<std::string> textFitLines(const char* text, int32_t width, size_t maxLines, int32_t size);
/** Where a text made smaller than its line's size (the current size is the text's) stands
 *  on the line: lowered from the line's top by the sizes' difference, on the line's foot. */
int32_t textFitFootY(int32_t lineY, int32_t lineSize);
/** textFitLine from the current size, printed at the text cursor: a name made smaller stands
 *  on the foot of the line (textFitFootY), and the line goes on after it at its own height,
 *  in the style it had. */
void textPrintFitted(const char* text, int32_t width);
/** The text's width + 12. */
int32_t guiButtonWidthForText(const char* text);
