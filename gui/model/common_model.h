// common_model.h: the decisions behind the common widgets, without drawing: whether a
// cost can be paid, what an action button shows and whether it is disabled, the pending
// disable reason, the summon-to-audience button, previous/next keys and font fitting.
#pragma once
#include "gui/model/richtext.h"
#include "gui/model/value_line.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

/** The four costs of an action, in the order money, noble money, focus points, administration points. */
struct CGuiCosts {
    int32_t money = 0;
    int32_t noble = 0;  // the Royal House's money
    int32_t focus = 0;  // the Emperor's Focus points
    int32_t admin = 0;
};

/** Whether a stock pays a cost: true unless the cost is non-zero and exceeds the stock, so
 *  a zero cost never blocks, whatever the stock (a treasury or administrative points below
 *  0 included). Cost buttons and the rules behind them both ask this. */
bool guiCostCovered(int64_t cost, int64_t stock);
/** True unless a non-zero cost exceeds its stock (guiCostCovered on each of the four). */
bool guiCostsAffordable(const CGuiCosts& costs);
/** Takes the money and administration points of a cost button from their stocks. */
void guiCostsPayMoneyAdmin(const CGuiCosts& costs);

/** What an action button shows. */
struct CActionButtonPlan {
    CValueTextLine label;   // the text with the four costs
    bool disabled = false;  // a cost cannot be paid
    bool attachTooltip = false;
    CRichText tooltip;
};

/** The reason the next action button is disabled, shown as its tooltip. The interface
 *  context keeps the one the widgets use (CGUIContext::disableReason), and the end of the
 *  frame drops it: a reason no button of its frame used belongs to no later button. */
struct CGuiDisableReason {
    bool pending = false;
    CRichText text;
};

/** Makes the disable reason pending: the next action button shows it (empty: nothing pending). */
void guiActionDisableReasonSet(CGuiDisableReason& pending, const char* reason);
/** Drops a pending reason (its text keeps its memory). */
void guiActionDisableReasonClear(CGuiDisableReason& pending);
/** Plans an action button into plan, whose texts keep their memory (buttons drawn every
 *  frame plan into one record without allocating); a pending disable reason replaces the
 *  tooltip and is used up. */
void guiActionButtonPlanInto(CActionButtonPlan& plan, CGuiDisableReason& pending, const char* text,
                             const CGuiCosts& costs, const CRichText& tooltip, bool hasTooltip);
/** Plans a cost button into plan, whose texts keep their memory (money as value 1,
 *  administration points as value 4). */
void guiCostButtonPlanInto(CActionButtonPlan& plan, const char* label, const CRichText& tooltip, int32_t money,
                           int32_t admin);

/** What the summon-to-audience button shows. */
struct CSummonPlan {
    bool alreadySummoned = false;
    bool disabled = false;  // summoned already, or the focus cost cannot be paid
    std::string buttonText;
    CRichText tooltip;
};

/** Plans the summon-to-audience button of a person. */
CSummonPlan guiSummonPlan(int32_t person, const char* label, const char* description, int32_t focusCost);
/** Carries out a summon: Focus points down by the cost, the person summoned with the topic. */
void guiSummonApply(int32_t person, int32_t topic, int32_t focusCost);

/** Result of the previous/next buttons: next wins when both were pressed in one frame. */
int32_t guiPrevNextResolve(int32_t current, int32_t previous, int32_t next, bool previousPressed, bool nextPressed);

/** The next font size tried when a text is too wide: -2 from 20 up, -1 below. */
int32_t textFitNextSize(int32_t size);
/** The font size at which the text fits the width (at most 11 reductions); measure(size) gives its width. */
int32_t textFitSize(int32_t width, int32_t size, const std::function<int32_t(int32_t)>& measure);
/** The smallest font size the game's texts are printed in: a name is made smaller down to
 *  this size, and what still does not fit is cut with an ellipsis. */
constexpr int32_t TEXT_FIT_SMALLEST_SIZE = 10;
/** The largest size from size down (textFitNextSize's steps, as many as it takes) to
 *  TEXT_FIT_SMALLEST_SIZE at which fits(size) holds; the smallest size when it holds at
 *  none, and size itself when it starts below the smallest. */
int32_t textFitSizeToSmallest(int32_t size, const std::function<bool(int32_t)>& fits);
/** What a cut text ends with. */
constexpr const char* TEXT_FIT_ELLIPSIS = "...";
/** The text whole when measure(text) fits the width, else its longest start (cut between
 *  UTF-8 characters, trailing spaces dropped) followed by the ellipsis that fits; "" when not
 *  even the ellipsis fits. measure(s) gives the width of s. */
std::string textFitCut(const std::string& text, int32_t width,
                       const std::function<int32_t(const std::string&)>& measure);
/** The text's words (split at spaces) broken into at most maxLines lines of the width, each
 *  as many words as it holds; false when a word is wider than a line or the words need more
 *  lines. measure(s) gives the width of s. */
bool textWrapWords(const std::string& text, int32_t width, size_t maxLines,
                   const std::function<int32_t(const std::string&)>& measure, std::vector<std::string>& lines);
/** The text in at most maxLines lines of the width when its words do not wrap into them:
 *  the words that fit fill the first lines and the rest is cut with the ellipsis
 *  (textFitCut) on the last; a first word wider than a line is cut on one line. */
std::vector<std::string> textWrapCut(const std::string& text, int32_t width, size_t maxLines,
                                     const std::function<int32_t(const std::string&)>& measure);
