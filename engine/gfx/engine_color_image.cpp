// engine_color_image.cpp: colours by position from a colour image (see engine_color_image.h).
#include "engine/gfx/engine_color_image.h"

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/gfx/image.h"

namespace {
struct CColorImage {
    uint8_t loaded = 0;
    std::string file;
    int32_t imageId = 0;
    int32_t count = 0;
    int32_t selected = -1;
    std::vector<uint8_t> rgb;  ///< count * 3 bytes
};
/** The colour image, made on first use and never destroyed (safe during static
 *  destruction at exit). */
CColorImage& colorImageState()
{
    static CColorImage* const image = new CColorImage();
    return *image;
}

/** Component c (0 red, 1 green, 2 blue) of the selected position. */
uint8_t colorFromImageComponent(int32_t c)
{
    const CColorImage& ci = colorImageState();
    if (ci.selected < 0 || ci.selected >= ci.count) return 0;
    return ci.rgb[static_cast<size_t>(ci.selected) * 3 + static_cast<size_t>(c)];
}
}  // namespace

/** Loads the colour image when needed and selects a position. */
int32_t colorFromImage(const char* file, int32_t position)
{
    if (file == nullptr) file = "";
    CColorImage& ci = colorImageState();
    if (!ci.loaded || ci.file != file) {
        ci.loaded = 1;
        ci.file = file;
        ci.selected = -1;
        ci.imageId = gGetImageIdFromFilename(file);
        ci.count = ci.imageId != 0 ? gGetImageVariable(IMAGE_VAR_WIDTH, ci.imageId, 0, 0) : 0;
        if (ci.count < 0) ci.count = 0;
        ci.rgb.assign(static_cast<size_t>(ci.count) * 3, 0);
        for (int32_t x = 0; x < ci.count; ++x) {
            ci.rgb[static_cast<size_t>(x) * 3 + 0] =
                static_cast<uint8_t>(gGetImageVariable(IMAGE_VAR_RED, ci.imageId, x, 0));
            ci.rgb[static_cast<size_t>(x) * 3 + 1] =
                static_cast<uint8_t>(gGetImageVariable(IMAGE_VAR_GREEN, ci.imageId, x, 0));
            ci.rgb[static_cast<size_t>(x) * 3 + 2] =
                static_cast<uint8_t>(gGetImageVariable(IMAGE_VAR_BLUE, ci.imageId, x, 0));
        }
    }
    if (position < 0 || position >= ci.count) {
        logError("[colorFromImage][select] Invalid slot (%d)!\n", position);
        return ci.selected;
    }
    ci.selected = position;
    return ci.selected;
}

/** Red of the selected position. */
uint8_t colorFromImageGetR() { return colorFromImageComponent(0); }
/** Green of the selected position. */
uint8_t colorFromImageGetG() { return colorFromImageComponent(1); }
/** Blue of the selected position. */
uint8_t colorFromImageGetB() { return colorFromImageComponent(2); }

/** Forgets the loaded colour image. */
void colorFromImageReset() { colorImageState() = CColorImage(); }
