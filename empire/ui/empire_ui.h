// empire_ui.h: the small pieces the research, finances and economy screens share: lines
// of "label: value" with an icon and a tooltip built only while the mouse is over them,
// headings with tooltips, and the buttons' tooltips built on hover.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "gui/model/richtext.h"

/** Fills a tooltip (called only when it will be shown). */
using CEmpireTipFill = std::function<void(CRichText&)>;

/** True while the mouse lies in x..x + w - 1, y..y + h - 1. */
bool empireMouseIn(int32_t x, int32_t y, int32_t w, int32_t h);
/** Where a printed piece began. */
struct CEmpireTip {
    int32_t x = 0, y = 0;
};
/** Marks the text cursor. */
CEmpireTip empireTipBegin();
/** Attaches a tooltip to what was printed since the mark (one line: its width; more: the
 *  window's width); the text is built only while the mouse is over it. */
void empireTipEnd(const CEmpireTip& mark, const CEmpireTipFill& fill);
/** The tooltip of a rectangle, built only while the mouse is over it. */
void empireTipArea(int32_t x, int32_t y, int32_t w, int32_t h, const CEmpireTipFill& fill);
/** "label: " then the value in a colour and an icon (0 none), the tooltip over all of it,
 *  then a new line. */
void empireValueLine(const char* label, const std::string& value, int32_t colour, int32_t icon,
                     const CEmpireTipFill& fill);
/** A heading in the text font with its tooltip (none when null), then the small font on
 *  the next line. */
void empireHeading(const char* text, const char* tooltip = nullptr);
/** A tooltip for a button at a rectangle, built only while the mouse is over it (an empty
 *  text otherwise; the kit keeps one tooltip per id). */
const CRichText& empireButtonTip(int32_t x, int32_t y, int32_t w, int32_t h, const CEmpireTipFill& fill);
/** "%+d" or "%+d%%" as a string. */
std::string empireSigned(int32_t value, bool percent);
