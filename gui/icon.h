// icon.h: small pictures inside lines of text (interface icons, owner crests), pictures and
// image boxes placed by the screens, the standard font sizes of the interface, and printing
// numbers with separators. The pictures in lines draw at the engine's text cursor and
// advance it like text. The font sizes follow wideFontMode of the window frame (gui/window.h).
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
/** Draws an image file at (x, y, w, h) in the current colour as a picture that tells
 *  something on its own (an icon on a planet's picture, a building's picture): no text or
 *  other picture may cover it. Background art is blitted as it is. */
void iDrawPicture(const char* file, int32_t x, int32_t y, int32_t w, int32_t h);
/** Draws an image file at (x, y, w, h) as a box that holds what is drawn on it (a value's
 *  badge, the frame of a panel's section): what starts on it stays inside it. */
void iDrawImageBox(const char* file, int32_t x, int32_t y, int32_t w, int32_t h);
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
