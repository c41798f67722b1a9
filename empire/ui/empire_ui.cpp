// empire_ui.cpp: the shared pieces of the empire's screens (see empire_ui.h).
#include "empire/ui/empire_ui.h"

#include <cstdio>

#include "engine/core/input.h"
#include "engine/gfx/text.h"
#include "game/ui/ingame_util.h"
#include "gui/icon.h"
#include "gui/model/util.h"
#include "gui/tooltip.h"
#include "gui/window.h"

namespace {
/** The one tooltip text of a frame's hovered line (only one is ever shown). */
CRichText g_tip;
/** The tooltip of a hovered button, and the empty one of the others. */
CRichText g_buttonTip;
const CRichText g_empty;
}  // namespace

/** See empire_ui.h. */
bool empireMouseIn(int32_t x, int32_t y, int32_t w, int32_t h)
{
    return engineInput.mouseX >= x && engineInput.mouseX < x + w && engineInput.mouseY >= y &&
           engineInput.mouseY < y + h;
}

/** See empire_ui.h. */
CEmpireTip empireTipBegin() { return CEmpireTip{tGetX(), tGetY()}; }

/** See empire_ui.h. */
void empireTipEnd(const CEmpireTip& mark, const CEmpireTipFill& fill)
{
    int32_t w = tGetX() - mark.x, h = tGetLineHeight();
    if (tGetY() > mark.y) {
        w = iWindowCurrent.right - mark.x;
        h = tGetY() - mark.y;
    }
    empireTipArea(mark.x, mark.y, w, h, fill);
}

/** See empire_ui.h. */
void empireTipArea(int32_t x, int32_t y, int32_t w, int32_t h, const CEmpireTipFill& fill)
{
    if (w <= 0 || h <= 0 || !empireMouseIn(x, y, w, h)) return;
    richTextClear(g_tip);
    fill(g_tip);
    tooltipAreaRich(x, y, w, h, g_tip);
}

/** See empire_ui.h. */
void empireValueLine(const char* label, const std::string& value, int32_t colour, int32_t icon,
                     const CEmpireTipFill& fill)
{
    const CEmpireTip mark = empireTipBegin();
    tPrintf("%s: ", textTranslate(label));
    tSetColorById(colour);
    tPrintString(value);
    tSetColorById(COLID_WHITE);
    if (icon != 0) iDrawIcon(icon);
    empireTipEnd(mark, fill);
    tNewLine();
}

/** See empire_ui.h. */
void empireHeading(const char* text, const char* tooltip)
{
    fontSizeText();
    const CEmpireTip mark = empireTipBegin();
    tPrint(textTranslate(text));
    if (tooltip != nullptr)
        empireTipEnd(mark, [tooltip](CRichText& rt) { richTextAppend(rt, textTranslate(tooltip)); });
    tNewLine();
    fontSizeSmall();
}

/** See empire_ui.h. */
const CRichText& empireButtonTip(int32_t x, int32_t y, int32_t w, int32_t h, const CEmpireTipFill& fill)
{
    if (!empireMouseIn(x, y, w, h)) return g_empty;
    richTextClear(g_buttonTip);
    fill(g_buttonTip);
    return g_buttonTip;
}

/** See empire_ui.h. */
std::string empireSigned(int32_t value, bool percent)
{
    char buf[24];
    snprintf(buf, sizeof buf, percent ? "%+d%%" : "%+d", value);
    return buf;
}
