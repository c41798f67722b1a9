// common_model.cpp: costs, action-button plans, the pending disable reason's rules and
// the small decisions of the common widgets.
#include "gui/model/common_model.h"

#include <algorithm>

#include "engine/core/utf8.h"
#include "gui/model/gui_services.h"
#include "gui/model/util.h"

/** A zero cost, or one the stock holds. */
bool guiCostCovered(int64_t cost, int64_t stock) { return cost == 0 || cost <= stock; }

/** True unless a non-zero cost exceeds its stock. */
bool guiCostsAffordable(const CGuiCosts& costs)
{
    if (!guiCostCovered(costs.money, guiTreasury())) return false;
    if (!guiCostCovered(costs.noble, guiRoyalHouseMoney())) return false;
    if (costs.focus != 0 && static_cast<float>(costs.focus) > guiFocusPoints()) return false;
    if (!guiCostCovered(costs.admin, guiAdminPoints())) return false;
    return true;
}

/** Takes money and administration points from their stocks. */
void guiCostsPayMoneyAdmin(const CGuiCosts& costs)
{
    if (costs.money != 0) guiSetTreasury(guiTreasury() - costs.money);
    if (costs.admin != 0) guiSetAdminPoints(guiAdminPoints() - costs.admin);
}

/** Makes the reason pending (an empty reason leaves the tooltip alone). */
void guiActionDisableReasonSet(CGuiDisableReason& pending, const char* reason)
{
    if (!reason || !*reason) return;
    richTextSet(pending.text, reason);
    pending.pending = true;
}

/** Drops a pending reason. */
void guiActionDisableReasonClear(CGuiDisableReason& pending)
{
    if (!pending.pending) return;
    pending.pending = false;
    richTextClear(pending.text);
}

/** Plans an action button over an earlier plan's memory. */
void guiActionButtonPlanInto(CActionButtonPlan& plan, CGuiDisableReason& pending, const char* text,
                             const CGuiCosts& costs, const CRichText& tooltip, bool hasTooltip)
{
    plan.label.init();
    plan.label.setTextValues(text, costs.money, costs.noble, costs.focus, costs.admin);
    plan.disabled = !guiCostsAffordable(costs);
    if (pending.pending) {
        richTextCopy(plan.tooltip, pending.text);
        guiActionDisableReasonClear(pending);
        plan.attachTooltip = plan.tooltip.hasContent;
    } else {
        richTextCopy(plan.tooltip, tooltip);
        plan.attachTooltip = hasTooltip && tooltip.hasContent;
    }
}

/** Plans a cost button over an earlier plan's memory. */
void guiCostButtonPlanInto(CActionButtonPlan& plan, const char* label, const CRichText& tooltip, int32_t money,
                           int32_t admin)
{
    CGuiCosts costs;
    costs.money = money;
    costs.admin = admin;
    plan.label.init();
    plan.label.setTextValues(label, money, 0, 0, admin);
    plan.disabled = !guiCostsAffordable(costs);
    richTextCopy(plan.tooltip, tooltip);
    plan.attachTooltip = tooltip.hasContent;
}

/** Plans the summon-to-audience button. */
CSummonPlan guiSummonPlan(int32_t person, const char* label, const char* description, int32_t focusCost)
{
    CSummonPlan plan;
    if (guiPersonSummoned(person)) {
        plan.alreadySummoned = true;
        plan.disabled = true;
        plan.buttonText = textTranslate("Summoned to the audience");
        richTextSet(plan.tooltip, textTranslate("Will attend the next audience."));
        return plan;
    }
    plan.buttonText = label ? label : "";
    richTextSet(plan.tooltip, label);
    richTextAppend(plan.tooltip, "\n\n");
    richTextAppend(plan.tooltip, description);
    richTextAppend(plan.tooltip, "\n\n");
    richTextAppendColored(
        plan.tooltip, COLID_YELLOW,
        textTranslate("Summon to the next Audience - will attend the next audience to discuss the given topic."));
    richTextAppend(plan.tooltip, "\n\n");
    richTextAppendNote(plan.tooltip,
                       textTranslate("No one refuses the official 'summoned before the Imperial Throne' order."));
    if (focusCost != 0 && static_cast<float>(focusCost) > guiFocusPoints()) {
        plan.disabled = true;
        richTextSet(plan.tooltip, textTranslate("Insufficient Emperor's Focus points."));
    }
    return plan;
}

/** Carries out a summon. */
void guiSummonApply(int32_t person, int32_t topic, int32_t focusCost)
{
    guiSetFocusPoints(guiFocusPoints() - static_cast<float>(focusCost));
    guiPersonSummon(person, topic);
}

/** Next wins when both were pressed. */
int32_t guiPrevNextResolve(int32_t current, int32_t previous, int32_t next, bool previousPressed, bool nextPressed)
{
    int32_t result = current;
    if (previousPressed) result = previous;
    if (nextPressed) result = next;
    return result;
}

/** The next font size tried. */
int32_t textFitNextSize(int32_t size) { return size >= 20 ? size - 2 : size - 1; }

/** The size at which the text fits, after at most 11 reductions. */
int32_t textFitSize(int32_t width, int32_t size, const std::function<int32_t(int32_t)>& measure)
{
    for (int32_t tries = 0; tries < 11 && size > 1 && measure(size) > width; ++tries) size = textFitNextSize(size);
    return size;
}

/** Every step down to the smallest size, however large the size it starts from. */
int32_t textFitSizeToSmallest(int32_t size, const std::function<bool(int32_t)>& fits)
{
    while (size > TEXT_FIT_SMALLEST_SIZE && !fits(size)) size = std::max(TEXT_FIT_SMALLEST_SIZE, textFitNextSize(size));
    return size;
}

/** Shortens from the end, one character at a time (names are short). */
std::string textFitCut(const std::string& text, int32_t width,
                       const std::function<int32_t(const std::string&)>& measure)
{
    if (measure(text) <= width) return text;
    size_t n = text.size();
    while (n > 0) {
        n = utf8CutLength(text.data(), text.size(), n - 1);
        size_t end = n;
        while (end > 0 && text[end - 1] == ' ') --end;
        const std::string cut = text.substr(0, end) + TEXT_FIT_ELLIPSIS;
        if (measure(cut) <= width) return cut;
    }
    return measure(TEXT_FIT_ELLIPSIS) <= width ? TEXT_FIT_ELLIPSIS : "";
}

namespace {

/** The text's words, split at spaces (runs of spaces make no empty words). */
std::vector<std::string> wordsOf(const std::string& text)
{
    std::vector<std::string> words;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find(' ', start), text.size());
        if (end > start) words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

}  // namespace

/** Greedy: each line takes the words that fit after the ones before. */
bool textWrapWords(const std::string& text, int32_t width, size_t maxLines,
                   const std::function<int32_t(const std::string&)>& measure, std::vector<std::string>& lines)
{
    lines.clear();
    for (const std::string& word : wordsOf(text)) {
        if (!lines.empty() && measure(lines.back() + " " + word) <= width) {
            lines.back() += " " + word;
            continue;
        }
        if (lines.size() == maxLines || measure(word) > width) return false;
        lines.push_back(word);
    }
    return true;
}

/** The first lines whole, the rest cut on the last line. */
std::vector<std::string> textWrapCut(const std::string& text, int32_t width, size_t maxLines,
                                     const std::function<int32_t(const std::string&)>& measure)
{
    if (maxLines == 0) return {};
    const std::vector<std::string> words = wordsOf(text);
    std::vector<std::string> lines;
    size_t next = 0;
    while (next < words.size() && lines.size() + 1 < maxLines) {
        std::string line;
        for (; next < words.size(); ++next) {
            const std::string longer = line.empty() ? words[next] : line + " " + words[next];
            if (measure(longer) > width) break;
            line = longer;
        }
        if (line.empty()) break;  // a word wider than a line
        lines.push_back(line);
    }
    if (lines.empty()) return {textFitCut(text, width, measure)};
    std::string rest;
    for (; next < words.size(); ++next) rest += (rest.empty() ? "" : " ") + words[next];
    if (!rest.empty()) lines.push_back(textFitCut(rest, width, measure));
    return lines;
}
