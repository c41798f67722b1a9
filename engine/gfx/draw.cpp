// draw.cpp: the 2D renderer: frame set-up, textured and coloured quads, colours,
// graphics modes, clipping and the texture-bind tracker.
#include "engine/gfx/draw.h"

#include "engine/core/color.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/gfx/atlas.h"
#include "engine/gfx/image.h"
#include "engine/gfx/layout_record.h"
#include "engine/gfx/window.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>

CRendererState renderer;

namespace {

/** glColor4ub with clamped components. */
void setGlColor(int32_t r, int32_t g, int32_t b, int32_t a)
{
    glColor4ub(colorClampByte(r), colorClampByte(g), colorClampByte(b), colorClampByte(a));
}

/** Whether id addresses a record of the image table. */
bool validImageId(int32_t id) { return id > 0 && id < static_cast<int32_t>(engineImages.size()); }

/** Whether an image is drawn with linear filtering at this size. */
bool wantsLinear(int32_t drawnWidth, int32_t imageWidth)
{
    if (uiScale != 1.0f) return true;
    return EngineGraphics::getMode(GFX_MODE_LINEARSCALE) != 0 && drawnWidth != imageWidth;
}

/** Emits a textured quad for rectangle x, y, w, h with texture corners (u1, v1)-(u2, v2),
 *  converting to GL's bottom-up pixels outside the y-down mode. */
void emitTexturedRect(GLuint tex, int32_t x, int32_t y, int32_t w, int32_t h, float u1, float v1, float u2, float v2)
{
    int32_t top = y;
    int32_t bottom = y + h;
    if (!renderer.glfliporthomode) {
        top = windowHeight - y;
        bottom = windowHeight - (y + h);
    }
    EngineGraphics::bindtexture2dtracker(renderer.colorR, renderer.colorG, renderer.colorB, renderer.colorA, tex, 0, u1,
                                         v2, x, bottom, u2, v2, x + w, bottom, u2, v1, x + w, top, u1, v1, x, top);
}

/** Shared body of the part blits; inclusive corners for the atlas's form. */
bool blitPart(const char* tag, int32_t id, int32_t x, int32_t y, int32_t w, int32_t h, int32_t sx1, int32_t sy1,
              int32_t sx2, int32_t sy2, bool inclusive)
{
    if (id <= 0) return false;
    if (!validImageId(id)) {
        if (inclusive) logError("%s - invalid id #%d (%d,%d)\n", tag, id, x, y);
        else logError("gBlitPart - invalid id #%d (%d,%d)\n", id, x, y);
        return false;
    }
    if (!renderer.glfliporthomode) {
        logError("%s This function works with glfliporthomode only.\n", tag);
        return false;
    }
    if (EngineGraphics::getMode(GFX_MODE_FLIPHORIZONTAL))
        logError("%s FLIPHORIZONTAL not implemented. Rendered incorrectly (no flip).\n", tag);
    if (EngineGraphics::getMode(GFX_MODE_FLIPVERTICAL))
        logError("%s FLIPVERTICAL not implemented. Rendered incorrectly (no flip).\n", tag);
    GLuint tex = 0;
    if (inclusive) {
        const int8_t status = engineImages[static_cast<size_t>(id)].status;
        if (status != IMAGE_STATUS_LOADED && status != IMAGE_STATUS_DEFINED) {
            logError("graphics_internal_gBlitPart(#%d) invalid status! (S:%d)\n", id, status);
            return false;
        }
        if (!graphics_internal_assureImageIsLoaded(id)) {
            logError("graphics_internal_gBlitPart(#%d) failed to propagate to status OK3!\n", id);
            return false;
        }
        tex = graphics_internal_getTexture(id, false);
        if (tex == 0) {
            logError("graphics_internal_gBlitPart(#%d) textureNearest==0!\n", id);
            return false;
        }
    } else {
        if (!graphics_internal_assureImageIsLoaded(id)) {
            logError("gBlitPart - error!\n");
            return false;
        }
        tex = graphics_internal_getTexture(id, wantsLinear(w, engineImages[static_cast<size_t>(id)].width));
        if (tex == 0) return false;
    }
    const CEngineImage& img = engineImages[static_cast<size_t>(id)];
    const float iw = static_cast<float>(img.width);
    const float ih = static_cast<float>(img.height);
    const int32_t extra = inclusive ? 1 : 0;
    emitTexturedRect(tex, x, y, w, h, static_cast<float>(sx1) / iw, static_cast<float>(sy1) / ih,
                     static_cast<float>(sx2 + extra) / iw, static_cast<float>(sy2 + extra) / ih);
    return true;
}

}  // namespace

// [SECTION] modes and the bind tracker

namespace EngineGraphics {

/** Sets a graphics mode; mode 5 switches the scissor test. */
void setMode(int32_t mode, int32_t value)
{
    if (mode < 1 || mode > GFX_MODE_COUNT) {
        logFatalError("EngineGraphics::setMode(%d,%d) Invalid mode\n", mode, value);
        return;
    }
    renderer.modes[mode] = value;
    if (mode == GFX_MODE_SCISSOR) {
        if (value == 1) glEnable(GL_SCISSOR_TEST);
        if (value == 0) glDisable(GL_SCISSOR_TEST);
    }
}

/** A graphics mode's value. */
int32_t getMode(int32_t mode)
{
    if (mode < 1 || mode > GFX_MODE_COUNT) {
        logFatalError("EngineGraphics::getMode(%d) Invalid mode\n", mode);
        return 0;
    }
    return renderer.modes[mode];
}

/** Binds a texture when it is not bound already, counting the bind. */
void bindTexture(GLuint texture, int32_t tracker)
{
    if (texture == renderer.boundTexture) return;
    glBindTexture(GL_TEXTURE_2D, texture);
    renderer.boundTexture = texture;
    renderer.binds++;
    if (tracker >= 1 && tracker <= GFX_TRACKER_COUNT) {
        renderer.trackerBinds[tracker]++;
    } else if (tracker > GFX_TRACKER_COUNT) {
        logError("EngineGraphics::bindtexture2dtracker invalid tracker id %d\n", tracker);
    }
}

/** The one textured-quad emitter. */
void bindtexture2dtracker(int32_t r, int32_t g, int32_t b, int32_t a, GLuint texture, int32_t tracker, float u1,
                          float v1, int32_t x1, int32_t y1, float u2, float v2, int32_t x2, int32_t y2, float u3,
                          float v3, int32_t x3, int32_t y3, float u4, float v4, int32_t x4, int32_t y4)
{
    if (!renderer.rendering) return;
    if (!renderer.texturing) {
        glEnable(GL_TEXTURE_2D);
        renderer.texturing = 1;
    }
    bindTexture(texture, tracker);
    renderer.triangles += 2;
    setGlColor(r, g, b, a);
    glBegin(GL_QUADS);
    glTexCoord2f(u1, v1);
    glVertex2i(x1, y1);
    glTexCoord2f(u2, v2);
    glVertex2i(x2, y2);
    glTexCoord2f(u3, v3);
    glVertex2i(x3, y3);
    glTexCoord2f(u4, v4);
    glVertex2i(x4, y4);
    glEnd();
}

}  // namespace EngineGraphics

/** The one untextured-quad emitter. */
void gDrawColorQuad(int32_t r1, int32_t g1, int32_t b1, int32_t a1, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                    int32_t r2, int32_t g2, int32_t b2, int32_t a2, int32_t x3, int32_t y3, int32_t x4, int32_t y4)
{
    if (!renderer.rendering) return;
    if (renderer.texturing) {
        glDisable(GL_TEXTURE_2D);
        renderer.texturing = 0;
    }
    renderer.triangles += 2;
    glBegin(GL_QUADS);
    setGlColor(r1, g1, b1, a1);
    glVertex2i(x1, y1);
    glVertex2i(x2, y2);
    setGlColor(r2, g2, b2, a2);
    glVertex2i(x3, y3);
    glVertex2i(x4, y4);
    glEnd();
}

// [SECTION] frames

/** 2D set-up of every frame. */
void gBeginFrame()
{
    GLint vp[4] = {0, 0, windowWidth, windowHeight};
    glGetIntegerv(GL_VIEWPORT, vp);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0.0, vp[2], 0.0, vp[3], -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(0.375f, 0.375f, 0.0f);
    if (renderer.glfliporthomode) {
        glRotatef(180.0f, 1.0f, 0.0f, 0.0f);
        glTranslatef(0.0f, static_cast<float>(-windowHeight), 0.0f);
    }
    glScalef(uiScale, uiScale, uiScale);
    glColor4ub(255, 255, 255, 255);
    glLineWidth(static_cast<GLfloat>(renderer.lineWidth));
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_FOG);
    glDisable(GL_LIGHTING);
    glDisable(GL_COLOR_LOGIC_OP);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_TEXTURE_1D);
    glDisable(GL_TEXTURE_2D);
    renderer.glfliporthomode = 1;
    renderer.texturing = 0;
    renderer.boundTexture = 0;
    renderer.lineWidth = 1;
    imagePreload = 1;
}

/** End-of-frame bookkeeping. */
void gEndFrame()
{
    renderer.trianglesLastFrame = renderer.triangles;
    renderer.bindsLastFrame = renderer.binds;
    for (int32_t i = 0; i <= GFX_TRACKER_COUNT; i++) {
        renderer.trackerBindsLastFrame[i] = renderer.trackerBinds[i];
        renderer.trackerBinds[i] = 0;
    }
    renderer.triangles = 0;
    renderer.binds = 0;
    renderer.glfliporthomode = 1;
    renderer.texturing = 0;
    renderer.boundTexture = 0;
    renderer.lineWidth = 1;
    imagePreload = 1;
    gImageEndFrame();
    if (engineSettings.basicoptimization) textureAtlasEndFrame();
}

/** Clears colour and depth. */
void gClearScreen() { glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT); }

// [SECTION] images

/** Draws an image at its own size. */
bool gBlit(int32_t id, int32_t x, int32_t y)
{
    if (id <= 0) return false;
    if (!validImageId(id)) {
        logError("gBlit - invalid Id #%d (%d,%d)\n", id, x, y);
        return false;
    }
    if (engineImages[static_cast<size_t>(id)].status == IMAGE_STATUS_DEFINED) gLoad(id, "gBlit");
    if (engineImages[static_cast<size_t>(id)].status != IMAGE_STATUS_LOADED) return false;
    const CEngineImage& img = engineImages[static_cast<size_t>(id)];
    return gBlitScaled(id, x, y, img.width, img.height);
}

/** Draws an image into the rectangle. */
bool gBlitScaled(int32_t id, int32_t x, int32_t y, int32_t w, int32_t h)
{
    if (id <= 0) return false;
    if (!validImageId(id)) {
        logError("gBlit - invalid Id #%d (%d,%d)\n", id, x, y);
        return false;
    }
    if (engineImages[static_cast<size_t>(id)].status == IMAGE_STATUS_DEFINED) gLoad(id, "gBlit");
    if (engineImages[static_cast<size_t>(id)].status != IMAGE_STATUS_LOADED) return false;

    const bool linear = wantsLinear(w, engineImages[static_cast<size_t>(id)].width);
    const uint8_t type = engineImages[static_cast<size_t>(id)].specialType;
    // Glyph images enter the atlas as well as standard images: text makes up most of the
    // draws of a busy frame, and only with it does the atlas save most of the binds.
    if (engineSettings.experimentaloptimization && !linear && type != IMAGE_SPECIAL_ATLAS && textureAtlasActive()) {
        if (engineImages[static_cast<size_t>(id)].atlasId == 0) {
            textureAtlasManager.add(textureAtlasManager.currentAtlas, id);
            if (engineImages[static_cast<size_t>(id)].atlasId == 0)
                logError("gBlit - atlasId still invalid after adding (TA.D:%d)!\n", textureAtlasManager.currentAtlas);
        }
        const CEngineImage& placed = engineImages[static_cast<size_t>(id)];
        if (placed.atlasId != 0 && textureAtlasManager.blit(placed.atlasId, placed.atlasSlot, x, y, w, h)) return true;
    }

    const GLuint tex = graphics_internal_getTexture(id, linear);
    if (tex == 0) return false;
    float u1 = 0.0f, u2 = 1.0f, v1 = 0.0f, v2 = 1.0f;
    const bool flipH = EngineGraphics::getMode(GFX_MODE_FLIPHORIZONTAL) != 0;
    const bool flipV = EngineGraphics::getMode(GFX_MODE_FLIPVERTICAL) != 0;
    if (renderer.glfliporthomode) {
        if (flipH) std::swap(u1, u2);
        if (flipV) std::swap(v1, v2);
    } else if (flipH || flipV) {
        if (flipH) logError("gBlit FLIP only supported in glfliporthomode mode. Rendered incorrectly (no flip).\n");
        if (flipV) logError("gBlit FLIP only supported in glfliporthomode mode. Rendered incorrectly (no flip).\n");
    }
    emitTexturedRect(tex, x, y, w, h, u1, v1, u2, v2);
    return true;
}

/** gBlit by file name. */
bool gBlitFile(const char* path, int32_t x, int32_t y) { return gBlit(gGetImageIdFromFilename(path), x, y); }

/** gBlitScaled by file name. */
bool gBlitFileScaled(const char* path, int32_t x, int32_t y, int32_t w, int32_t h)
{
    return gBlitScaled(gGetImageIdFromFilename(path), x, y, w, h);
}

/** Draws part of an image (corner sx2, sy2 exclusive in texture terms). */
bool gBlitPart(int32_t id, int32_t x, int32_t y, int32_t w, int32_t h, int32_t sx1, int32_t sy1, int32_t sx2,
               int32_t sy2)
{
    return blitPart("gBlitPart", id, x, y, w, h, sx1, sy1, sx2, sy2, false);
}

/** Part blit with inclusive corners from the nearest texture. */
bool graphics_internal_gBlitPart(int32_t id, int32_t x, int32_t y, int32_t w, int32_t h, int32_t sx1, int32_t sy1,
                                 int32_t sx2, int32_t sy2)
{
    return blitPart("graphics_internal_gBlitPart", id, x, y, w, h, sx1, sy1, sx2, sy2, true);
}

// [SECTION] fills and outlines

/** Filled rectangle, optionally a vertical gradient (mode 3). */
void gFill(int32_t x, int32_t y, int32_t w, int32_t h, int32_t r, int32_t g, int32_t b, int32_t a)
{
    const bool gradient = EngineGraphics::getMode(GFX_MODE_GRADIENT) != 0;
    if (renderer.glfliporthomode) {
        const int32_t br = gradient ? renderer.gradientR : r;
        const int32_t bg = gradient ? renderer.gradientG : g;
        const int32_t bb = gradient ? renderer.gradientB : b;
        const int32_t ba = gradient ? renderer.gradientA : a;
        gDrawColorQuad(br, bg, bb, ba, x, y + h, x + w, y + h, r, g, b, a, x + w, y, x, y);
        return;
    }
    if (gradient) logError("gFill gradient supported only in glfliporthomode, rendered incorrectly.");
    const int32_t top = windowHeight - y;
    const int32_t bottom = windowHeight - (y + h);
    gDrawColorQuad(r, g, b, a, x, bottom, x + w, bottom, r, g, b, a, x + w, top, x, top);
}

/** Filled rectangle in the current colour. */
void gFillCurrentColor(int32_t x, int32_t y, int32_t w, int32_t h)
{
    gFill(x, y, w, h, renderer.colorR, renderer.colorG, renderer.colorB, renderer.colorA);
}

/** One-unit outline in the given colour (four fills); the layout record notes the framed box. */
void gRectColor(int32_t x, int32_t y, int32_t w, int32_t h, int32_t r, int32_t g, int32_t b, int32_t a)
{
    if (layoutRecording()) layoutRecordFrame(x, y, w, h);
    gFill(x, y, w, 1, r, g, b, a);
    gFill(x, y + h - 1, w, 1, r, g, b, a);
    gFill(x, y, 1, h, r, g, b, a);
    gFill(x + w - 1, y, 1, h, r, g, b, a);
}

/** One-unit outline in the current colour. */
void gRect(int32_t x, int32_t y, int32_t w, int32_t h)
{
    gRectColor(x, y, w, h, renderer.colorR, renderer.colorG, renderer.colorB, renderer.colorA);
}

// [SECTION] colours

/** Current colour, alpha 255. */
void gSetColor(int32_t r, int32_t g, int32_t b) { gSetColorRGBA(r, g, b, 255); }

/** Current colour and alpha. */
void gSetColorRGBA(int32_t r, int32_t g, int32_t b, int32_t a)
{
    renderer.colorR = colorClampByte(r);
    renderer.colorG = colorClampByte(g);
    renderer.colorB = colorClampByte(b);
    renderer.colorA = colorClampByte(a);
}

/** Current colour by name from "data/color.ini". */
void gSetColorByName(const char* name)
{
    colorSelectByName(name);
    gSetColor(colorCurrentR(), colorCurrentG(), colorCurrentB());
}

/** Current colour from the palette. */
void gSetColorById(int32_t colId)
{
    colorSelectById(colId);
    gSetColor(colorCurrentR(), colorCurrentG(), colorCurrentB());
}

/** Multiplies the current colour by a factor. */
void gSetColorBrightness(float factor)
{
    auto scale = [factor](int32_t c) {
        const double v = static_cast<double>(c) * static_cast<double>(factor);
        if (!(v > 0.0)) return 0;
        if (v >= 255.0) return 255;
        return static_cast<int32_t>(v);
    };
    renderer.colorR = scale(renderer.colorR);
    renderer.colorG = scale(renderer.colorG);
    renderer.colorB = scale(renderer.colorB);
}

/** Gradient colour, alpha 255. */
void gSetGradientColor(int32_t r, int32_t g, int32_t b)
{
    renderer.gradientR = colorClampByte(r);
    renderer.gradientG = colorClampByte(g);
    renderer.gradientB = colorClampByte(b);
    renderer.gradientA = 255;
}

// [SECTION] clipping, queries and switches

/** Scissor rectangle in layout units. */
void gClipping(int32_t x, int32_t y, int32_t w, int32_t h)
{
    if (!renderer.glfliporthomode) {
        logError("gClipping() - supports glfliporthomode only.\n");
        return;
    }
    renderer.clipX = x;
    renderer.clipY = y;
    renderer.clipW = w;
    renderer.clipH = h;
    if (uiScale != 1.0f) {
        x = static_cast<int32_t>(static_cast<float>(x) * uiScale);
        y = static_cast<int32_t>(static_cast<float>(y) * uiScale);
        w = static_cast<int32_t>(static_cast<float>(w) * uiScale);
        h = static_cast<int32_t>(static_cast<float>(h) * uiScale);
    }
    glScissor(x, windowHeight - y - h, std::max(w, 0), std::max(h, 0));
}

/** Bind counts and the current colour. */
int32_t gGetVariable(int32_t command, int32_t argument)
{
    switch (command) {
    case GFX_VAR_BINDS:
        if (argument == 0) return renderer.binds;
        if (argument >= 1 && argument <= GFX_TRACKER_COUNT) return renderer.trackerBinds[argument];
        return -1;
    case GFX_VAR_COLOR_R: return renderer.colorR;
    case GFX_VAR_COLOR_G: return renderer.colorG;
    case GFX_VAR_COLOR_B: return renderer.colorB;
    case GFX_VAR_COLOR_A: return renderer.colorA;
    default: logError("gGetVariable: invalid command (%d)\n", command); return 0;
    }
}

/** Switches quad output off. */
void gDisableRendering() { renderer.rendering = 0; }

/** Switches quad output on. */
void gEnableRendering() { renderer.rendering = 1; }

/** Before drawing GL lines or points directly. */
void gBeginRawDrawing()
{
    glDisable(GL_TEXTURE_2D);
    renderer.texturing = 0;
    glColor4ub(255, 255, 255, 255);
}

/** After drawing directly. */
void gEndRawDrawing()
{
    glDisable(GL_TEXTURE_2D);
    renderer.texturing = 0;
    glColor4ub(255, 255, 255, 255);
    glLineWidth(static_cast<GLfloat>(renderer.lineWidth));
    renderer.boundTexture = 0;
}

// [SECTION] statistics

/** At quit: image count, atlas and SDL_image shut down. */
void gLogStatistics()
{
    logNotice("[graphics] statistics - images used total:%d\n", HighestImageIDUsed);
    if (engineSettings.basicoptimization && textureAtlasActive()) textureAtlasQuit();
    IMG_Quit();
    const char* err = SDL_GetError();
    if (err && err[0]) {
        logError("[graphics] error: %s\n", err);
        SDL_ClearError();
    }
}

/** Triangle and bind counts of the last frame. */
std::string gDevGetStatistics()
{
    char text[160];
    std::snprintf(text, sizeof text, "Tris:%d (opt:%d) Binds:%d (Binds1:%d Binds2:%d) ", renderer.trianglesLastFrame,
                  renderer.trianglesLastFrame, renderer.bindsLastFrame, renderer.trackerBindsLastFrame[1],
                  renderer.trackerBindsLastFrame[2]);
    return text;
}
