// gl_fixture.cpp: the offscreen window for drawing tests (see gl_fixture.h).
#include "tests/support/gl/gl_fixture.h"

#include "engine/core/engine.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/gl.h"
#include "engine/gfx/image.h"
#include "engine/gfx/window.h"

#include <SDL_image.h>

/** Prints a pixel in test failures. */
std::ostream& operator<<(std::ostream& os, const CPixel& p)
{
    return os << "(" << int(p.r) << "," << int(p.g) << "," << int(p.b) << ")";
}

/** Opens the window once per process, or changes its resolution. */
bool glFixtureOpenWindow(int32_t width, int32_t height)
{
    if (!gWindow) {
        if (!gInit(width, height, WINDOW_MODE_WINDOWED, false)) return false;
    } else if (windowWidth != width || windowHeight != height) {
        if (!gChangeResolution(width, height)) return false;
    } else {
        gScreenRescaleCalculations();
        gUpdateWindow();
    }
    return gWindow != nullptr && gGLContext != nullptr;
}

/** Puts the renderer back to its start state. */
void glFixtureResetRenderer()
{
    for (int32_t mode = 1; mode <= GFX_MODE_COUNT; mode++) EngineGraphics::setMode(mode, 0);
    gSetColorRGBA(255, 255, 255, 255);
    gSetGradientColor(0, 0, 0);
    gEnableRendering();
    glDisable(GL_SCISSOR_TEST);
    gClearScreen();
}

/** Starts a frame on a cleared screen. */
void glFixtureBeginFrame()
{
    gClearScreen();
    gBeginFrame();
}

/** Ends a frame as the main loop does. */
void glFixtureEndFrame()
{
    gEndFrame();
    gSwapWindow();
    gClearScreen();
}

/** Colour of one window pixel of the frame being drawn. */
CPixel glFixturePixel(int32_t x, int32_t y)
{
    uint8_t rgba[4] = {0, 0, 0, 0};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, windowHeight - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return CPixel{rgba[0], rgba[1], rgba[2]};
}

/** The whole window as RGB rows top to bottom. */
std::vector<uint8_t> glFixtureReadWindow()
{
    const size_t row = static_cast<size_t>(windowWidth) * 3;
    std::vector<uint8_t> bottomUp(row * static_cast<size_t>(windowHeight));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, windowWidth, windowHeight, GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<uint8_t> out(bottomUp.size());
    for (int32_t y = 0; y < windowHeight; y++) {
        std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(windowHeight - 1 - y)),
                    row, out.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(y)));
    }
    return out;
}

/** Writes an RGBA image as a 32-bit PNG or a 24-bit BMP. */
bool glFixtureWriteImage(const std::string& path, int32_t width, int32_t height, const std::vector<uint8_t>& rgba)
{
    const bool bmp = path.size() > 4 && path.compare(path.size() - 4, 4, ".bmp") == 0;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, bmp ? 24 : 32,
                                                    bmp ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    const int32_t bpp = bmp ? 3 : 4;
    for (int32_t y = 0; y < height; y++) {
        uint8_t* out = static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * static_cast<size_t>(s->pitch);
        for (int32_t x = 0; x < width; x++) {
            const uint8_t* in =
                rgba.data() + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
            for (int32_t c = 0; c < bpp; c++) out[x * bpp + c] = in[c];
        }
    }
    const int rc = bmp ? SDL_SaveBMP(s, path.c_str()) : IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return rc == 0;
}

/** Temp folders, window, reset renderer, frame begun. */
void CGLTest::SetUp()
{
    CTempFoldersTest::SetUp();
    ASSERT_TRUE(glFixtureOpenWindow()) << SDL_GetError();
    glFixtureResetRenderer();
    glFixtureBeginFrame();
}

/** Ends the frame in progress. */
void CGLTest::TearDown()
{
    glFixtureEndFrame();
    CTempFoldersTest::TearDown();
}
