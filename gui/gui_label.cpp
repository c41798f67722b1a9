// gui_label.cpp: label measuring and drawing and tooltip attachment of the widget core
// (see gui_label.h).
#include "gui/gui_label.h"

#include "engine/gfx/text.h"
#include "gui/gui.h"
#include "gui/tooltip.h"

/** The line's own measure (plain text, or drawn off-screen with its icons). */
int32_t guiValueLineWidth(const CValueTextLine& line) { return line.getWidth(); }

/** The line's own drawing (text, amounts and their icons); a plain label (the common
 *  case) is printed directly so that steady frames allocate nothing for it. */
void guiValueLineDraw(const CValueTextLine& line)
{
    if (!line.hasValues && line.style != VALUELINE_STYLE_SUFFIX) tPrintString(line.text);
    else line.draw();
}

/** The tooltip kit's setTooltip: copies the text in and registers the area. */
void guiAttachTooltipRich(int32_t id, const CRichText& tooltip) { setTooltip(id, tooltip); }

/** The same with a plain text. */
void guiAttachTooltipText(int32_t id, const char* text) { setTooltipText(id, text ? text : ""); }
