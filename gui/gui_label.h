// gui_label.h: how the widget core measures and draws its labels and attaches tooltips.
//
// The core's labels are value lines (a text with optional amounts and their icons) and
// its tooltips rich texts; drawing those belongs to the icon and tooltip parts of the
// kit. These few calls are the core's one doorway to them.
#pragma once
#include "gui/model/richtext.h"
#include "gui/model/value_line.h"

#include <cstdint>

/** Width of a value line in the current font. */
int32_t guiValueLineWidth(const CValueTextLine& line);
/** Draws a value line at the text cursor, advancing it. */
void guiValueLineDraw(const CValueTextLine& line);
/** Copies a rich tooltip into this frame's element with the id and registers its area. */
void guiAttachTooltipRich(int32_t id, const CRichText& tooltip);
/** The same with a plain text. */
void guiAttachTooltipText(int32_t id, const char* text);
