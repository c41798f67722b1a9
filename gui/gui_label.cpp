// gui_label.cpp: label measuring and drawing and tooltip attachment of the widget core
// (see gui_label.h).
#include "gui/gui_label.h"

#include "engine/gfx/text.h"
#include "gui/gui.h"
#include "gui/tooltip.h"

/** Plain width of the line's pieces; icons count as 16 (their inline width). */
int32_t guiValueLineWidth(const CValueTextLine& line)
{
    if (!line.hasValues) return tGetStringLenString(line.text);
    int32_t w = 0;
    for (const CValueLinePiece& p : valueLinePieces(line)) w += p.isIcon ? 16 : tGetStringLenString(p.text);
    return w;
}

/** Prints the line's text (the pieces with amounts print their texts). */
void guiValueLineDraw(const CValueTextLine& line)
{
    if (!line.hasValues) {
        tPrintString(line.text);
        return;
    }
    for (const CValueLinePiece& p : valueLinePieces(line)) {
        if (p.isIcon) tSetCursor(tGetX() + 16, tGetY());
        else tPrintString(p.text);
    }
}

/** The tooltip kit's setTooltip: copies the text in and registers the area. */
void guiAttachTooltipRich(int32_t id, const CRichText& tooltip)
{
    setTooltip(id, tooltip);
}

/** The same with a plain text. */
void guiAttachTooltipText(int32_t id, const char* text)
{
    setTooltipText(id, text ? text : "");
}
