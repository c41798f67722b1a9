// engine_color_image.h: colours taken by position from a colour image (a strip whose
// first row is a list of colours).
#pragma once
#include <cstdint>

/** Loads the colour image when it is not the loaded one and selects position; an
 *  invalid position is logged and keeps the previous selection. Returns the selected
 *  position (-1 none). */
int32_t colorFromImage(const char* file, int32_t position);
/** Components of the selected position; 0 when none is selected. */
uint8_t colorFromImageGetR();
uint8_t colorFromImageGetG();
uint8_t colorFromImageGetB();
/** Forgets the loaded colour image (tests). */
void colorFromImageReset();
