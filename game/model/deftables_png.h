// deftables_png.h: a small, bounds-checked PNG reader for the first pixel row of an
// image, so that headless game code can read colour tables without the graphics side.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

/** Reads the PNG's width and the red, green and blue of its first maxPixels pixels of
 *  row 0 (fewer when the image is narrower). Supports 8-bit grey, grey+alpha, RGB,
 *  RGBA and palette images, not interlaced. Returns false (width 0, rgb empty) for
 *  data that is not such a PNG or is cut short. */
bool pngReadFirstRow(const uint8_t* data, size_t size, int32_t maxPixels, int32_t& width, std::vector<uint8_t>& rgb);
