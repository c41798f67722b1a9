// draw.h: immediate-mode 2D drawing through fixed-function OpenGL.
//
// Each frame starts with a 2D projection whose y axis points down and whose units are
// layout units (scaled by uiScale to window pixels). Images are drawn as textured quads
// tinted by the current colour, fills as coloured quads. The renderer keeps the current
// drawing colour, a table of numbered graphics modes, a texture-bind tracker that binds
// only on change and counts binds and triangles, and a switch that suppresses output
// while screens only measure their layout.
#pragma once
#include "engine/gfx/gl.h"

#include <cstdint>
#include <string>

/** Graphics modes (EngineGraphics::setMode / getMode), 1..GFX_MODE_COUNT. */
constexpr int32_t GFX_MODE_COUNT = 99;
constexpr int32_t GFX_MODE_FLIPHORIZONTAL = 1;      ///< flip images horizontally
constexpr int32_t GFX_MODE_FLIPVERTICAL = 2;        ///< flip images vertically
constexpr int32_t GFX_MODE_GRADIENT = 3;            ///< gFill: bottom edge in the gradient colour
constexpr int32_t GFX_MODE_SCISSOR = 5;             ///< 1 turns clipping on, 0 off
constexpr int32_t GFX_MODE_LINEARSCALE = 6;         ///< linear filtering when drawn at another width
constexpr int32_t GFX_MODE_COPYSKIPMAGENTA = 7;     ///< gCopyImageToImage skips 255,0,255 pixels
constexpr int32_t GFX_MODE_COPYSKIPCLEAR = 8;       ///< gCopyImageToImage skips alpha-0 pixels
constexpr int32_t GFX_MODE_COPYMAGENTATOALPHA = 9;  ///< gCopyImageToImage: 255,0,255 source -> alpha 0

/** gGetVariable commands. */
constexpr int32_t GFX_VAR_BINDS = 1000;
constexpr int32_t GFX_VAR_COLOR_R = 1001;
constexpr int32_t GFX_VAR_COLOR_G = 1002;
constexpr int32_t GFX_VAR_COLOR_B = 1003;
constexpr int32_t GFX_VAR_COLOR_A = 1004;

/** Number of bind trackers besides the total (ids 1..9). */
constexpr int32_t GFX_TRACKER_COUNT = 9;

/** Renderer state (one instance). */
struct CRendererState {
    uint8_t glfliporthomode = 1;  ///< the y-down 2D mode is active
    uint8_t rendering = 1;        ///< quads are emitted (off while measuring)
    uint8_t texturing = 0;        ///< GL_TEXTURE_2D enabled
    GLuint boundTexture = 0;
    int32_t colorR = 255, colorG = 255, colorB = 255, colorA = 255;
    int32_t gradientR = 0, gradientG = 0, gradientB = 0, gradientA = 255;
    int32_t lineWidth = 1;
    int32_t clipX = 0, clipY = 0, clipW = 0, clipH = 0;  ///< the last scissor rectangle (layout units)
    int32_t binds = 0;                                   ///< texture binds this frame
    int32_t bindsLastFrame = 0;
    int32_t trackerBinds[GFX_TRACKER_COUNT + 1] = {};
    int32_t trackerBindsLastFrame[GFX_TRACKER_COUNT + 1] = {};
    int32_t triangles = 0;
    int32_t trianglesLastFrame = 0;
    int32_t modes[GFX_MODE_COUNT + 1] = {};
};
extern CRendererState renderer;

namespace EngineGraphics {
/** Sets a graphics mode (1..99); mode 5 switches the scissor test. */
void setMode(int32_t mode, int32_t value);
/** A graphics mode's value (0 for an invalid mode). */
int32_t getMode(int32_t mode);
/** Binds a texture when it is not bound already, counting the bind (tracker 0 = total only). */
void bindTexture(GLuint texture, int32_t tracker);
/** The one textured-quad emitter: colour, texture, tracker, four vertices (u, v, x, y). */
void bindtexture2dtracker(int32_t r, int32_t g, int32_t b, int32_t a, GLuint texture, int32_t tracker, float u1,
                          float v1, int32_t x1, int32_t y1, float u2, float v2, int32_t x2, int32_t y2, float u3,
                          float v3, int32_t x3, int32_t y3, float u4, float v4, int32_t x4, int32_t y4);
}  // namespace EngineGraphics

/** 2D set-up of every frame: y-down projection in layout units, GL state reset. */
void gBeginFrame();
/** End-of-frame bookkeeping: counters, file-name index, atlas textures. */
void gEndFrame();
/** Clears colour and depth. */
void gClearScreen();

/** Draws an image at its own size; false when nothing was drawn. */
bool gBlit(int32_t id, int32_t x, int32_t y);
/** Draws an image into the rectangle, tinted by the current colour. */
bool gBlitScaled(int32_t id, int32_t x, int32_t y, int32_t w, int32_t h);
/** gBlit by file name. */
bool gBlitFile(const char* path, int32_t x, int32_t y);
/** gBlitScaled by file name. */
bool gBlitFileScaled(const char* path, int32_t x, int32_t y, int32_t w, int32_t h);
/** Draws the part of the image between corners (sx1, sy1) and (sx2, sy2) (image pixels,
 *  texture coordinates sx / width) into the rectangle. */
bool gBlitPart(int32_t id, int32_t x, int32_t y, int32_t w, int32_t h, int32_t sx1, int32_t sy1, int32_t sx2,
               int32_t sy2);
/** Part blit with inclusive corners from the nearest texture (the atlas draws with it). */
bool graphics_internal_gBlitPart(int32_t id, int32_t x, int32_t y, int32_t w, int32_t h, int32_t sx1, int32_t sy1,
                                 int32_t sx2, int32_t sy2);

/** Filled rectangle (vertical gradient to the gradient colour with mode 3). */
void gFill(int32_t x, int32_t y, int32_t w, int32_t h, int32_t r, int32_t g, int32_t b, int32_t a);
/** Filled rectangle in the current colour. */
void gFillCurrentColor(int32_t x, int32_t y, int32_t w, int32_t h);
/** One-unit outline in the current colour. */
void gRect(int32_t x, int32_t y, int32_t w, int32_t h);
/** One-unit outline in the given colour. */
void gRectColor(int32_t x, int32_t y, int32_t w, int32_t h, int32_t r, int32_t g, int32_t b, int32_t a);

/** Current colour (clamped), alpha 255. */
void gSetColor(int32_t r, int32_t g, int32_t b);
/** Current colour and alpha (clamped). */
void gSetColorRGBA(int32_t r, int32_t g, int32_t b, int32_t a);
/** Current colour from "data/color.ini" by name, alpha 255. */
void gSetColorByName(const char* name);
/** Current colour from the palette by colId, alpha 255. */
void gSetColorById(int32_t colId);
/** Multiplies the current red, green, blue by factor (truncated, clamped); alpha kept. */
void gSetColorBrightness(float factor);
/** Gradient colour (clamped), alpha 255. */
void gSetGradientColor(int32_t r, int32_t g, int32_t b);

/** Scissor rectangle in layout units (takes effect while mode 5 is 1). */
void gClipping(int32_t x, int32_t y, int32_t w, int32_t h);
/** 1000: binds this frame (argument 0 total, 1..9 a tracker); 1001..1004 current colour. */
int32_t gGetVariable(int32_t command, int32_t argument);

/** Switches quad output off (layout measuring). */
void gDisableRendering();
/** Switches quad output on again. */
void gEnableRendering();
/** Before drawing GL lines or points directly: texturing off, colour white. */
void gBeginRawDrawing();
/** After drawing directly: texturing off, colour white, line width restored, bound texture forgotten. */
void gEndRawDrawing();

/** The one untextured-quad emitter: vertices 1, 2 in colour 1, vertices 3, 4 in colour 2. */
void gDrawColorQuad(int32_t r1, int32_t g1, int32_t b1, int32_t a1, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                    int32_t r2, int32_t g2, int32_t b2, int32_t a2, int32_t x3, int32_t y3, int32_t x4, int32_t y4);

/** At quit: logs how many images were used, shuts the atlas and SDL_image down. */
void gLogStatistics();
/** Triangle and bind counts of the last frame, for the developer overlay. */
std::string gDevGetStatistics();
