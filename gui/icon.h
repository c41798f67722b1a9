// icon.h: small pictures inside lines of text (interface icons, owner crests), the
// standard font sizes of the interface, and printing numbers with separators.
// All of them draw at the engine's text cursor and advance it like text. The font sizes
// follow wideFontMode of the window frame (gui/window.h).
#pragma once
#include <cstdint>

/** Draws interface icon id at the text cursor (0 and unused ids draw nothing). */
void iDrawIcon(int32_t id);
/** Draws an image file at 16 x 16 at the text cursor. */
void iDrawImageSmall(const char* file);
/** The owner's small crest at 16 x 16; owner 0 draws the empty crest. */
void iDrawOwnerCrest(int32_t owner);
/** The owner's crest at size x size (0: the font size; above 32 the large crest). */
void iDrawOwnerCrestSized(int32_t owner, int32_t size);
/** Prints the value with thousands separators in colour id 4, then text colour id 2. */
void iPrintThousands(int32_t value);
/** Font size 18 (16 in wide font mode). */
void fontSizeText();
/** Font size 24. */
void fontSizeLarge();
/** Font size 16 (14 in wide font mode). */
void fontSizeSmall();
/** Font size 13 (10 in wide font mode). */
void fontSizeTiny();
