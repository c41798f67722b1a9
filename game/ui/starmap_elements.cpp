// starmap_elements.cpp: what the star map draws for each planet and lane and what lies
// behind them: lanes in owner colours, base circles, sprites, crests, markers, no-recon
// markers, noble-house crests, and the star field with its nebulae.
//
// The star field and the nebulae come from the map's own generator restarted at a fixed
// seed each time they are drawn, so they look the same in every frame and never touch
// the game's dice. Because they only move with the camera, the finished background is
// kept in a texture and drawn from it while the camera, the window and the galaxy stay
// the same.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "court/model/court_services.h"
#include "court/model/house.h"
#include "engine/core/color.h"
#include "engine/core/color_ids.h"
#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/gl.h"
#include "engine/gfx/image.h"
#include "engine/gfx/text.h"
#include "engine/gfx/window.h"
#include "game/model/galaxy.h"
#include "game/model/planet_rules.h"
#include "game/model/records.h"
#include "game/ui/starmap.h"
#include "gui/tooltip.h"
#include "menus/model/menus_services.h"
#include "military/model/military_services.h"
#include "military/model/military_turn.h"
#include "military/ui/military_screens.h"

namespace {

/** A colour as three components. */
struct CMapRgb {
    int32_t r = 0, g = 0, b = 0;
};
/** An owner's first (which 0) or second (1) colour; black for an owner out of range. */
CMapRgb ownerColour(int32_t owner, int32_t which)
{
    CMapRgb c;
    if (owner < 0 || owner >= OWNER_SLOTS) return c;
    c.r = owners[owner].colour[which][0];
    c.g = owners[owner].colour[which][1];
    c.b = owners[owner].colour[which][2];
    return c;
}

/** Whether one of the planet's lane neighbours belongs to the Empire. */
bool nextToEmpire(const CPlanet& p)
{
    for (int32_t k = 0; k < p.laneCount && k < 8; k++) {
        const int32_t b = p.lanes[k];
        if (b > 0 && b < PLANET_HARD_NUM && planets[b].owner == OWNER_EMPIRE) return true;
    }
    return false;
}

/** Whether the planet is seen (recon, or the developer reveal switch). */
bool planetSeen(const CPlanet& p) { return p.recon != 0 || devRevealSwitch(); }

/** Lane dash state while lanes are being appended. */
bool laneDashed = false;

/** Appends a line to the batch of its layer (0 dark underlay, 1 colour), width and dashing. */
void mapLineAppend(int32_t layer, float x1, float y1, float x2, float y2, const CMapLineVertex& c1,
                   const CMapLineVertex& c2, float width)
{
    std::vector<CMapLineBatch>& batches = starmap.lineBatches;
    const float key = width + static_cast<float>(layer) * 1000.0f;
    CMapLineBatch* batch = nullptr;
    for (CMapLineBatch& b : batches)
        if (b.width == key && b.dashed == laneDashed) batch = &b;
    if (!batch) {
        batches.push_back(CMapLineBatch());
        batch = &batches.back();
        batch->width = key;
        batch->dashed = laneDashed;
    }
    CMapLineVertex a = c1, b = c2;
    a.x = x1;
    a.y = y1;
    b.x = x2;
    b.y = y2;
    batch->vertices.push_back(a);
    batch->vertices.push_back(b);
}

/** A line vertex colour, each component clamped to 0..255. */
CMapLineVertex lineColour(int32_t r, int32_t g, int32_t b, int32_t a)
{
    CMapLineVertex v{};
    v.r = colorClampByte(r);
    v.g = colorClampByte(g);
    v.b = colorClampByte(b);
    v.a = colorClampByte(a);
    return v;
}

/** The line width of the lanes at this zoom. */
float laneBaseWidth()
{
    const float z = mapView.zoom;
    if (z < 0.6f) return 0.5f;
    if (z < 1.0f) return 0.75f;
    return 1.0f;
}

}  // namespace

// [SECTION] Image lookups

namespace {

/** One remembered path and its image id. */
struct CMapImageSlot {
    bool used = false;
    uint64_t hash = 0;
    std::string name;
    int32_t id = 0;
};
/** Open-addressed table of the paths the map has drawn (a power of two). */
constexpr size_t MAP_IMAGE_SLOTS = 2048;
std::vector<CMapImageSlot> mapImageSlots;
size_t mapImageCount = 0;

/** FNV-1a hash of a path. */
uint64_t pathHash(const char* path)
{
    uint64_t h = 1469598103934665603ull;
    for (const char* c = path; *c; c++) h = (h ^ static_cast<uint8_t>(*c)) * 1099511628211ull;
    return h;
}

}  // namespace

/** The image id of a path. The map names its images by formatted paths every frame, so
 *  it remembers each path's id in its own table and asks the image table only once. */
int32_t mapImage(const char* path)
{
    if (!path || !path[0]) return 0;
    if (mapImageSlots.empty()) mapImageSlots.resize(MAP_IMAGE_SLOTS);
    const uint64_t h = pathHash(path);
    for (size_t i = static_cast<size_t>(h) & (MAP_IMAGE_SLOTS - 1);; i = (i + 1) & (MAP_IMAGE_SLOTS - 1)) {
        CMapImageSlot& slot = mapImageSlots[i];
        if (slot.used && slot.hash == h && std::strcmp(slot.name.c_str(), path) == 0) return slot.id;
        if (!slot.used) {
            const int32_t id = gGetImageIdFromFilename(path);
            if (mapImageCount + 1 >= MAP_IMAGE_SLOTS * 3 / 4) return id;  // full: ask the image table
            slot.used = true;
            slot.hash = h;
            slot.name = path;
            slot.id = id;
            mapImageCount++;
            return id;
        }
    }
}

/** Forgets the remembered image ids. */
void mapImageCacheClear()
{
    mapImageSlots.clear();
    mapImageCount = 0;
}

// [SECTION] Quad batch and sprite sheet

namespace {

/** One textured quad waiting in the batch (screen rectangle, texture corners, colour). */
struct CMapQuad {
    int32_t x, y, w, h;
    float u0, v0, u1, v1;
    uint8_t r, g, b, a;
};
/** Quads of one texture drawn with one begin/end: the software renderer pays per draw,
 *  and a zoomed-out galaxy is thousands of tiny quads. */
struct CMapQuadBatch {
    GLuint texture = 0;
    std::vector<CMapQuad> quads;
};
CMapQuadBatch mapQuads;

/** The map's sprite sheet: the small images the map draws, copied side by side into one
 *  texture at their first draw, so that circles, sprites, crests and outlines of many
 *  planets go out in one batch. Images that do not fit draw from their own textures. */
constexpr int32_t MAP_SHEET_SIZE = 2048;
constexpr int32_t MAP_SHEET_MAX_IMAGE = 128;
constexpr int32_t MAP_SHEET_PAD = 2;
/** Where an image lies on the sheet (state 0 not tried, 1 placed, 2 left out). */
struct CMapSheetEntry {
    int32_t x = 0, y = 0, w = 0, h = 0;
    uint8_t state = 0;
};
struct CMapSheet {
    GLuint texture = 0;
    uint32_t context = 0;  ///< gContextGeneration the texture was made in
    int32_t size = 0;
    int32_t shelfX = 0, shelfY = 0, shelfH = 0;
    std::vector<CMapSheetEntry> entries;  ///< by image id
};
CMapSheet mapSheet;

/** Makes the sheet's texture (again, in a new context: the old name may belong to
 *  another texture there, so it is forgotten, not deleted). */
bool mapSheetReady()
{
    if (mapSheet.texture != 0 && mapSheet.context == gContextGeneration) return true;
    mapSheet = CMapSheet();
    mapSheet.context = gContextGeneration;
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    mapSheet.size = std::min(MAP_SHEET_SIZE, static_cast<int32_t>(maxSize));
    if (mapSheet.size < 256) return false;
    glGenTextures(1, &mapSheet.texture);
    if (mapSheet.texture == 0) return false;
    glBindTexture(GL_TEXTURE_2D, mapSheet.texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const std::vector<uint8_t> clear(static_cast<size_t>(mapSheet.size) * static_cast<size_t>(mapSheet.size) * 4, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, mapSheet.size, mapSheet.size, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    renderer.boundTexture = 0;
    return true;
}

/** The image's place on the sheet, copying it there on first use; null when it stays off. */
const CMapSheetEntry* mapSheetEntry(int32_t image)
{
    if (!mapSheetReady()) return nullptr;
    if (image >= static_cast<int32_t>(mapSheet.entries.size()))
        mapSheet.entries.resize(static_cast<size_t>(image) + 64);
    CMapSheetEntry& e = mapSheet.entries[static_cast<size_t>(image)];
    if (e.state == 1) return &e;
    if (e.state == 2) return nullptr;
    e.state = 2;
    const uint8_t* pixels = nullptr;
    int32_t w = 0, h = 0;
    if (!gGetImagePixels(image, &pixels, &w, &h) || !pixels || w <= 0 || h <= 0) return nullptr;
    if (w > MAP_SHEET_MAX_IMAGE || h > MAP_SHEET_MAX_IMAGE) return nullptr;
    if (mapSheet.shelfX + w + MAP_SHEET_PAD > mapSheet.size) {
        mapSheet.shelfX = 0;
        mapSheet.shelfY += mapSheet.shelfH;
        mapSheet.shelfH = 0;
    }
    if (mapSheet.shelfY + h + MAP_SHEET_PAD > mapSheet.size) return nullptr;
    e.x = mapSheet.shelfX + MAP_SHEET_PAD / 2;
    e.y = mapSheet.shelfY + MAP_SHEET_PAD / 2;
    e.w = w;
    e.h = h;
    mapSheet.shelfX += w + MAP_SHEET_PAD;
    mapSheet.shelfH = std::max(mapSheet.shelfH, h + MAP_SHEET_PAD);
    glBindTexture(GL_TEXTURE_2D, mapSheet.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, e.x, e.y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glBindTexture(GL_TEXTURE_2D, 0);
    renderer.boundTexture = 0;
    e.state = 1;
    return &e;
}

/** Copies the current drawing colour (kept within 0..255 by the renderer) into a record. */
template <typename TRecord> void mapTakeColour(TRecord* rec)
{
    rec->r = static_cast<uint8_t>(renderer.colorR);
    rec->g = static_cast<uint8_t>(renderer.colorG);
    rec->b = static_cast<uint8_t>(renderer.colorB);
    rec->a = static_cast<uint8_t>(renderer.colorA);
}

/** Appends a quad of the texture in the current drawing colour. */
void mapBatchAppend(GLuint texture, int32_t x, int32_t y, int32_t w, int32_t h, float u0, float v0, float u1, float v1)
{
    if (texture != mapQuads.texture) mapBatchFlush();
    mapQuads.texture = texture;
    CMapQuad q;
    q.x = x;
    q.y = y;
    q.w = w;
    q.h = h;
    q.u0 = u0;
    q.v0 = v0;
    q.u1 = u1;
    q.v1 = v1;
    mapTakeColour(&q);
    mapQuads.quads.push_back(q);
}

}  // namespace

/** Draws the quads waiting in the batch, in order, and empties it. */
void mapBatchFlush()
{
    if (mapQuads.quads.empty()) return;
    if (renderer.rendering) {
        if (!renderer.texturing) {
            glEnable(GL_TEXTURE_2D);
            renderer.texturing = 1;
        }
        EngineGraphics::bindTexture(mapQuads.texture, 0);
        glBegin(GL_QUADS);
        for (const CMapQuad& q : mapQuads.quads) {
            glColor4ub(q.r, q.g, q.b, q.a);
            // The renderer's winding (back faces are culled): bottom left first.
            glTexCoord2f(q.u0, q.v1);
            glVertex2i(q.x, q.y + q.h);
            glTexCoord2f(q.u1, q.v1);
            glVertex2i(q.x + q.w, q.y + q.h);
            glTexCoord2f(q.u1, q.v0);
            glVertex2i(q.x + q.w, q.y);
            glTexCoord2f(q.u0, q.v0);
            glVertex2i(q.x, q.y);
        }
        glEnd();
        renderer.triangles += static_cast<int32_t>(mapQuads.quads.size() * 2);
    }
    mapQuads.quads.clear();
}

/** gBlitScaled in the current colour through the batch: from the sprite sheet when the
 *  image is on it, else from its own texture. Falls back to gBlitScaled where the batch
 *  cannot draw the image the same way (not loaded yet, the engine's atlas, flips, the
 *  y-up mode). */
void mapBatchBlit(int32_t image, int32_t x, int32_t y, int32_t w, int32_t h)
{
    if (image <= 0 || w <= 0 || h <= 0) return;
    if (mapDrawLog) {
        CMapDrawRecord rec;
        rec.image = image;
        rec.x = x;
        rec.y = y;
        rec.w = w;
        rec.h = h;
        mapTakeColour(&rec);
        mapDrawLog->push_back(rec);
    }
    if (image >= static_cast<int32_t>(engineImages.size()) ||
        engineImages[static_cast<size_t>(image)].status != IMAGE_STATUS_LOADED || !renderer.glfliporthomode ||
        engineSettings.experimentaloptimization || EngineGraphics::getMode(GFX_MODE_FLIPHORIZONTAL) ||
        EngineGraphics::getMode(GFX_MODE_FLIPVERTICAL)) {
        mapBatchFlush();
        gBlitScaled(image, x, y, w, h);
        return;
    }
    if (x > screenWidth || y > screenHeight || x + w < 0 || y + h < 0) return;
    if (const CMapSheetEntry* e = mapSheetEntry(image)) {
        const float n = static_cast<float>(mapSheet.size);
        mapBatchAppend(mapSheet.texture, x, y, w, h, static_cast<float>(e->x) / n, static_cast<float>(e->y) / n,
                       static_cast<float>(e->x + e->w) / n, static_cast<float>(e->y + e->h) / n);
        return;
    }
    const bool linear = uiScale != 1.0f || (EngineGraphics::getMode(GFX_MODE_LINEARSCALE) != 0 &&
                                            w != engineImages[static_cast<size_t>(image)].width);
    const GLuint texture = graphics_internal_getTexture(image, linear);
    if (texture == 0) return;
    mapBatchAppend(texture, x, y, w, h, 0.0f, 0.0f, 1.0f, 1.0f);
}

// [SECTION] Lanes

/** Appends a gradient line (colour components above 255 draw as 255). */
void mapDrawGradientLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t r1, int32_t g1, int32_t b1, int32_t r2,
                         int32_t g2, int32_t b2, int32_t alpha, float width)
{
    mapLineAppend(1, static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2),
                  lineColour(r1, g1, b1, alpha), lineColour(r2, g2, b2, alpha), width);
}

/** One lane: a dark underlay (when zoomed in) and the gradient line, by style. */
void mapDrawLink(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t r1, int32_t g1, int32_t b1, int32_t r2,
                 int32_t g2, int32_t b2, int32_t alpha, int32_t style)
{
    // Both ends beyond the same screen edge: nothing of the lane can show.
    const int32_t m = 50;
    if ((x1 < -m && x2 < -m) || (y1 < -m && y2 < -m) || (x1 > screenWidth + m && x2 > screenWidth + m) ||
        (y1 > screenHeight + m && y2 > screenHeight + m))
        return;
    if (alpha <= 0) return;
    const float w = laneBaseWidth();
    const float z = mapView.zoom;
    const float fx1 = static_cast<float>(x1), fy1 = static_cast<float>(y1);
    const float fx2 = static_cast<float>(x2), fy2 = static_cast<float>(y2);
    const CMapLineVertex black = lineColour(0, 0, 0, alpha);
    if (style == MAP_LANE_PLAIN || style == MAP_LANE_DASHED) {
        laneDashed = style == MAP_LANE_DASHED;
        if (z > 0.6f) mapLineAppend(0, fx1, fy1, fx2, fy2, black, black, 4.5f * w);
        mapDrawGradientLine(x1, y1, x2, y2, r1, g1, b1, r2, g2, b2, alpha, 2.0f * w);
        laneDashed = false;
        return;
    }
    if (z > 0.4f) {
        laneDashed = true;
        if (z > 0.6f) mapLineAppend(0, fx1, fy1, fx2, fy2, black, black, 4.5f * w * 4.9f);
        mapDrawGradientLine(x1, y1, x2, y2, r1, g1, b1, r2, g2, b2, alpha, 2.0f * w * 3.5f);
        laneDashed = false;
    }
    const auto bright = [](int32_t c) { return static_cast<int32_t>(static_cast<float>(c) * 1.5f); };
    mapDrawGradientLine(x1, y1, x2, y2, bright(r1), bright(g1), bright(b1), bright(r2), bright(g2), bright(b2), alpha,
                        2.0f * w * 1.4f);
}

/** Draws the batched lines (underlay first, then colours) and empties the batches. */
void CStarmap::flushLines()
{
    if (!renderer.rendering) {
        for (CMapLineBatch& b : lineBatches) b.vertices.clear();
        return;
    }
    gBeginRawDrawing();
    for (int32_t layer = 0; layer < 2; layer++) {
        for (CMapLineBatch& b : lineBatches) {
            const bool colour = b.width >= 1000.0f;  // colour batches carry 1000 + width
            if ((layer == 1) != colour || b.vertices.empty()) continue;
            glLineWidth(b.width - (colour ? 1000.0f : 0.0f));
            if (b.dashed) {
                glEnable(GL_LINE_STIPPLE);
                glLineStipple(1, 0x00FF);
            }
            glBegin(GL_LINES);
            for (const CMapLineVertex& v : b.vertices) {
                glColor4ub(v.r, v.g, v.b, v.a);
                glVertex2f(v.x, v.y);
            }
            glEnd();
            if (b.dashed) glDisable(GL_LINE_STIPPLE);
            renderer.triangles += static_cast<int32_t>(b.vertices.size() / 2);
            b.vertices.clear();
        }
    }
    gEndRawDrawing();
    // The map leaves the line width at twice the lanes' base width.
    glLineWidth(2.0f * laneBaseWidth());
}

/** The lanes of the current planet, each from its lower-numbered end. */
void CStarmap::drawPlanetLinks()
{
    const int32_t a = current;
    const CPlanet& pa = planets[a];
    const int32_t mapMode = mapModeCurrent();
    const bool full = mode == 0;
    int32_t ax = 0, ay = 0;
    project(pa.x, pa.y, &ax, &ay);

    for (int32_t k = 0; k < pa.laneCount && k < 8; k++) {
        const int32_t b = pa.lanes[k];
        if (b < a || b < 1 || b >= PLANET_NUM || b >= PLANET_HARD_NUM) continue;
        const CPlanet& pb = planets[b];
        CMapRgb ends[2];
        const CPlanet* end[2] = {&pa, &pb};
        for (int32_t e = 0; e < 2; e++) {
            ends[e].r = ends[e].g = ends[e].b = 100;
            const CPlanet& p = *end[e];
            if (p.shownOwner != 0 && p.owner != 0) ends[e] = ownerColour(p.shownOwner, 0);
            if (p.owner == OWNER_EMPIRE && !p.coreWorld) ends[e] = ownerColour(p.shownOwner, 1);
        }
        int32_t alpha = 255;
        const bool bothCore = pa.coreWorld && pb.coreWorld;
        if (mapMode == MAPMODE_HOUSES && !bothCore)
            ends[0].r = ends[0].g = ends[0].b = ends[1].r = ends[1].g = ends[1].b = 155;
        if (mapMode <= MAPMODE_DEV_FIRST && !pa.explored && !pb.explored) {
            ends[0].r = ends[0].g = ends[0].b = ends[1].r = ends[1].g = ends[1].b = 60;
            alpha = 0;
        }
        for (CMapRgb& c : ends) {
            if (full) {
                c.r = static_cast<int32_t>(static_cast<float>(c.r) * 0.8f);
                c.g = static_cast<int32_t>(static_cast<float>(c.g) * 0.8f);
                c.b = static_cast<int32_t>(static_cast<float>(c.b) * 0.8f);
            } else {
                c.r /= 2;
                c.g /= 2;
                c.b /= 2;
            }
        }
        int32_t style = (pa.explored && pb.explored) ? MAP_LANE_PLAIN : MAP_LANE_DASHED;
        if (bothCore) style = MAP_LANE_WIDE;
        int32_t bx = 0, by = 0;
        project(pb.x, pb.y, &bx, &by);
        mapDrawLink(ax, ay, bx, by, ends[0].r, ends[0].g, ends[0].b, ends[1].r, ends[1].g, ends[1].b, alpha, style);
    }

    if (mapMode >= MAPMODE_DEV_FIRST) {
        for (int32_t k = 0; k < 8; k++) {
            const int32_t b = pa.laneSlots[k];
            if (b < a || b < 1 || b >= PLANET_NUM || b >= PLANET_HARD_NUM) continue;
            const CPlanet& pb = planets[b];
            const int32_t c = pa.laneEnabled[k] >= 1 ? 100 : 60;
            const int32_t alpha = pa.laneEnabled[k] >= 1 ? 255 : 50;
            const int32_t style = (pa.explored && pb.explored) ? MAP_LANE_PLAIN : MAP_LANE_DASHED;
            int32_t bx = 0, by = 0;
            project(pb.x, pb.y, &bx, &by);
            mapDrawLink(ax, ay, bx, by, c, c, c, c, c, c, alpha, style);
        }
    }
}

// [SECTION] Planets

/** Square of trunc(size x 2.4) centred on the map point (the zoom is not applied). */
void mapBlitFixedAtMapPoint(int32_t image, int32_t mapX, int32_t mapY, float size)
{
    const int32_t n = static_cast<int32_t>(size * 2.4f);
    int32_t sx = 0, sy = 0;
    mapProject(mapX, mapY, &sx, &sy);
    mapBatchBlit(image, sx - n / 2, sy - n / 2, n, n);
}

/** Square of trunc(a x b) centred on a world point offset from the map point. */
void mapBlitAtMapPointOffset(int32_t image, int32_t mapX, int32_t mapY, float a, float b, int32_t offsetX,
                             int32_t offsetY)
{
    const int32_t n = static_cast<int32_t>(a * b);
    const float wx = static_cast<float>(mapX * MAP_WORLD_SCALE + offsetX);
    const float wy = static_cast<float>(mapY * MAP_WORLD_SCALE + offsetY);
    const int32_t sx = static_cast<int32_t>(std::trunc(wx - mapView.centreX) * mapView.zoom) + screenWidth / 2;
    const int32_t sy = static_cast<int32_t>(std::trunc(wy - mapView.centreY) * mapView.zoom) + screenHeight / 2;
    mapBatchBlit(image, sx - n / 2, sy - n / 2, n, n);
}

/** A rich tooltip over a square centred on the map point. */
void mapTooltipAtMapPoint(const CRichText& tooltip, int32_t mapX, int32_t mapY, float factor)
{
    const int32_t n = static_cast<int32_t>(mapView.zoom * static_cast<float>(MAP_PLANET_SIZE) * factor);
    int32_t sx = 0, sy = 0;
    mapProject(mapX, mapY, &sx, &sy);
    tooltipRegisterAreaRich(sx - n / 2, sy - n / 2, n, n, tooltip);
}

/** The current planet: base circle, then (full view) facility icons, sprite, markers,
 *  texts and the developer numbers. */
void CStarmap::drawPlanet(int32_t sx, int32_t sy)
{
    const CPlanet& p = planets[current];
    const float z = mapView.zoom;
    const int32_t mapMode = mapModeCurrent();
    const int32_t s = static_cast<int32_t>(z * static_cast<float>(MAP_PLANET_SIZE));
    labelSize = s;
    labelScale = 1.0f;
    float f = 1.0f;
    if (mapMode == MAPMODE_ASTRONOMY) f = 1.5f;
    if (p.systemKind == SYSTEMKIND_SPECIAL) f = 6.0f;
    drawPlanetBase(sx, sy, f, s);
    if (mode != 0) return;

    gSetColorRGBA(255, 255, 255, 200);
    if ((mapMode == MAPMODE_OVERVIEW || mapMode == MAPMODE_STARBASES) &&
        planetConstructionWanted(p, CONSTRUCTION_STARBASE))
        mapBlitAtMapPoint(mapImage("data/images/militarybase.png"), p.x, p.y, 2.2f);
    if ((mapMode == MAPMODE_OVERVIEW || mapMode == MAPMODE_STARBASES) &&
        planetConstructionWanted(p, CONSTRUCTION_FORTRESS))
        mapBlitAtMapPoint(mapImage("data/images/fortress.png"), p.x, p.y, 2.2f);
    if ((mapMode == MAPMODE_OVERVIEW || mapMode == MAPMODE_COMMUNICATION) &&
        planetConstructionWanted(p, CONSTRUCTION_COMMTOWER))
        mapBlitAtMapPoint(mapImage("data/images/commtower.png"), p.x, p.y, 2.2f);

    drawPlanetImage(sx, sy, f, s);
    drawPlanetMarkers();
    drawPlanetTooltip(sx, sy, s);

    if (mapMode < MAPMODE_DEV_PATH || mapMode > MAPMODE_DEV_BORDER) return;
    const int32_t focus = mapFocusedOwner();
    int32_t value = 0;
    if (mapMode == MAPMODE_DEV_PATH) {
        value = p.scratch;
        if (p.frontier) tSetColor(255, 0, 0);
        else tSetColor(200, 255, 200);
    } else if (mapMode == MAPMODE_DEV_DESIRE) {
        value = planetOwners[current][focus].desireScore;
        tSetColor(200, 255, 200);
        if (value > 10) tSetColor(255, 250, 0);
        if (value >= 50) tSetColor(255, 150, 0);
        if (p.owner != focus) tSetColor(255, 0, 0);
    } else {
        value = planetOwners[current][focus].borderDistance;
        tSetFontSize(10);
        tSetColor(200, 255, 200);
        if (value == 2) {
            tSetFontSize(13);
            tSetColor(255, 50, 50);
        }
        if (value == 1) {
            tSetFontSize(17);
            tSetColor(255, 250, 0);
        }
        if (p.owner == focus) tSetColor(255, 250, 0);
        else tSetColor(255, 50, 50);
        if (value > 2) tSetColor(200, 255, 200);
    }
    mapBatchFlush();
    if (value != 0) {
        char number[16];
        std::snprintf(number, sizeof(number), "%d", value);
        mapPrintCached(number);
    }
    tSetFontSize(16);
}

/** Selection rings and the base circle in the colour of the owner or of the map mode. */
void CStarmap::drawPlanetBase(int32_t sx, int32_t sy, float factor, int32_t size)
{
    const CPlanet& p = planets[current];
    const float z = mapView.zoom;
    const int32_t mapMode = mapModeCurrent();
    const int32_t s = size;
    const int32_t x0 = sx - s / 2, y0 = sy - s / 2;
    if (mode == 0) {
        if (current == inGameSelectedPlanet) {
            int32_t t = static_cast<int32_t>(z * 5.0f * factor);
            gSetColorRGBA(255, 255, 255, 205);
            mapBatchBlit(imageCircle, x0 - t - 1, y0 - t - 1, s + 2 + 2 * t, s + 2 + 2 * t);
            if (z < 1.0f) t /= 2;
            gSetColorRGBA(0, 0, 0, 205);
            mapBatchBlit(imageCircle, x0 - t / 2, y0 - t / 2, s + t, s + t);
        }
        if (current == mapView.lastCentred) {
            const int32_t t = static_cast<int32_t>(z * 10.0f * factor);
            gSetColorRGBA(255, 255, 155, 205);
            mapBatchBlit(imageCircle, x0 - t - 1, y0 - t - 1, s + 2 + 2 * t, s + 2 + 2 * t);
            mapBatchBlit(imageCircle, x0 - t / 2, y0 - t / 2, s + t, s + t);
        }
    }
    CMapRgb c;
    c.r = c.g = c.b = 55;
    if (p.shownOwner > 0) c = ownerColour(p.shownOwner, 0);
    if (p.shownOwner == OWNER_EMPIRE && !p.coreWorld) c = ownerColour(OWNER_EMPIRE, 1);
    if (p.rebelHeld) c = ownerColour(OWNER_REBELS, 0);
    if (mapMode == MAPMODE_COMMUNICATION) {
        static const int32_t bands[6][3] = {{0, 0, 0},      {147, 234, 249}, {110, 255, 81},
                                            {255, 223, 43}, {228, 106, 33},  {255, 29, 25}};
        if (p.commBand >= 1 && p.commBand <= 5) {
            c.r = bands[p.commBand][0];
            c.g = bands[p.commBand][1];
            c.b = bands[p.commBand][2];
        }
    }
    if (mapMode == MAPMODE_STARBASES) {
        const int32_t j = p.jumpsToStarbase;
        if (j <= 0 || j > STARBASE_EXTENDED_RANGE_JUMPS) {
            c.r = c.g = c.b = 50;
        } else if (j > STARBASE_FULL_RANGE_JUMPS) {
            c.r = 255, c.g = 223, c.b = 43;
        } else {
            c.r = 147, c.g = 234, c.b = 249;
        }
    }
    int32_t alpha = 205;
    if (mode == 0 && !planetSeen(p)) alpha = 102;
    if (mapMode == MAPMODE_COMMUNICATION || mapMode == MAPMODE_STARBASES) alpha = 255;
    gSetColorRGBA(c.r, c.g, c.b, alpha);
    if (mode != 0) {
        mapBatchBlit(imageCircle, x0 - 1, y0 - 1, s + 2, s + 2);
        return;
    }
    if (p.systemKind == SYSTEMKIND_SPECIAL && !(p.type == PLANETTYPE_PULSAR && mapMode == MAPMODE_COMMUNICATION))
        return;
    mapBlitAtMapPoint(imageCircle, p.x, p.y, z < 0.15f ? 1.8f : factor * 1.25f);
}

/** The planet or sun sprite, the hover outline and the owner crest. */
void CStarmap::drawPlanetImage(int32_t /*sx*/, int32_t /*sy*/, float factor, int32_t size)
{
    const CPlanet& p = planets[current];
    const float z = mapView.zoom;
    const int32_t mapMode = mapModeCurrent();
    if (p.explored && mapMode != MAPMODE_ASTRONOMY) {
        gSetColorRGBA(255, 255, 255, 255);
        std::snprintf(textBuffer, sizeof(textBuffer), "data/images/planet/planet%dmap.png", p.type);
        mapBlitAtMapPoint(mapImage(textBuffer), p.x, p.y, factor);
    }
    if (mapMode == MAPMODE_ASTRONOMY) {
        gSetColorRGBA(255, 255, 255, 255);
        if (p.systemKind == SYSTEMKIND_SPECIAL)
            std::snprintf(textBuffer, sizeof(textBuffer), "data/images/planet/planet%dmap.png", p.type);
        else std::snprintf(textBuffer, sizeof(textBuffer), "data/images/planet/sun%d.png", p.starColour);
        mapBlitAtMapPoint(mapImage(textBuffer), p.x, p.y, factor);
    }
    if (hoveredHere) {
        labelSize = z >= 1.0f ? static_cast<int32_t>(z * 4.0f + static_cast<float>(size) + 6.0f) : size + 6;
        labelScale = 1.5f;
        if (z >= 1.0f) labelScale = 1.25f;
        if (z <= 0.5f) labelScale = 1.7f;
        gSetColorRGBA(255, 255, 255, 205);
        mapBlitAtMapPoint(mapImage("data/images/outline_planet.png"), p.x, p.y, factor * 2.0f);
    }
    if (p.owner > 0 && p.owner < OWNER_SLOTS && p.explored && !ctrlMode && mapMode != MAPMODE_RESOURCES) {
        const float brightness = planetSeen(p) ? 1.0f : 0.5f;
        const int32_t tint = p.rebelHeld ? OWNER_REBELS : p.owner;
        gSetColorRGBA(255, 255, 255, 255);
        if (!owners[tint].crestFixedColours) {
            const CMapRgb c = ownerColour(tint, 0);
            gSetColorRGBA(static_cast<int32_t>(static_cast<float>(c.r) * brightness),
                          static_cast<int32_t>(static_cast<float>(c.g) * brightness),
                          static_cast<int32_t>(static_cast<float>(c.b) * brightness), 255);
        }
        int32_t crestOwner = p.rebelHeld ? OWNER_REBELS : (p.shownOwner > 0 ? p.shownOwner : p.owner);
        if (crestOwner >= OWNER_SLOTS) crestOwner = p.owner;
        const char* file = z >= 2.0f ? owners[crestOwner].crest : owners[crestOwner].crestSmall;
        float f = 1.0f;
        if (p.owner == OWNER_EMPIRE && !p.coreWorld) f = 0.7f;
        if (p.owner == OWNER_EMPIRE && !p.colonized) gSetColorRGBA(255, 255, 255, 255);
        if (file[0]) mapBlitAtMapPoint(mapImage(file), p.x, p.y, f);
    }
    gSetColorRGBA(255, 255, 255, 255);
}

/** Battle marker, exploration and expansion outlines, claims and the order outlines. */
void CStarmap::drawPlanetMarkers()
{
    const CPlanet& p = planets[current];
    const int32_t mapMode = mapModeCurrent();
    const bool battle = p.spaceBattle || p.groundBattle;
    const bool empireForces = planetSfTotal(current, OWNER_EMPIRE) > 0;
    if (battle) {
        if (p.owner == OWNER_EMPIRE) gSetColorRGBA(255, 0, 0, 255);
        else gSetColorById(empireForces ? COLID_ORANGE : COLID_YELLOW);
        mapBlitAtMapPoint(imageWarning, p.x, p.y, labelScale * 2.0f);
        CRichText rt;
        militaryPlanetBattleTooltip(rt, current);
        mapTooltipAtMapPoint(rt, p.x, p.y, labelScale * 2.0f);
    }
    gSetColorRGBA(255, 255, 255, 255);
    const float ls = static_cast<float>(labelSize);
    if (p.explorationPriority && !p.explored) {
        gSetColorById(COLID_LIGHTGREY);
        mapBlitFixedAtMapPoint(mapImage("data/images/outline_planet_expansion1.png"), p.x, p.y, ls);
    }
    const bool nearEmpire = nextToEmpire(p);
    if (p.expansionTarget && p.owner == 0 && !p.claimed) {
        gSetColorById(COLID_LIGHTBLUE);
        if (!nearEmpire) gSetColorBrightness(0.6f);
        mapBlitFixedAtMapPoint(mapImage("data/images/outline_planet_expansion2.png"), p.x, p.y, ls);
    }
    if (p.claimed && p.owner == 0) {
        gSetColorById(COLID_LIGHTBLUE);
        gSetColorBrightness(0.9f);
        if (!nearEmpire) gSetColorBrightness(0.6f);
        mapBlitFixedAtMapPoint(mapImage("data/images/outline_planet_2.png"), p.x, p.y, ls * 0.8f);
    }
    gSetColorById(COLID_WHITE);
    if (mapMode != MAPMODE_OVERVIEW && mapMode != MAPMODE_STARBASES) return;
    const bool claimedForeign = p.claimed && p.owner != OWNER_EMPIRE && !p.withdrawOrder;
    if (!p.withdrawOrder && !p.defendOrder && !claimedForeign) return;

    const float k = p.operationalPriority ? 1.0f : 0.8f;
    const bool conquest = militaryPlanetConquestAllowed(current);
    const int32_t outer = imageRift;
    int32_t inner = imageRift;
    const char* colourName = "yellow";
    bool warning = false;
    if (p.claimed && p.owner != OWNER_EMPIRE && p.owner != 0 && !p.withdrawOrder) {
        gSetColorById(COLID_ORANGE);
        if (!conquest) gSetColorRGBA(100, 100, 100, 150);
        if (battle && empireForces) gSetColorById(COLID_LIGHTBLUE);
        inner = imageWarning;
        warning = true;
    }
    if (p.withdrawOrder) {
        colourName = "white";
        gSetColorById(COLID_WHITE);
    }
    if (p.defendOrder) {
        gSetColorById(COLID_LIGHTBLUE);
        colourName = "green";
        inner = mapImage("data/images/outline_planet_2.png");
    }
    if (!p.defendOrder && !warning && !p.withdrawOrder) return;
    mapBlitAtMapPointOffset(outer, p.x, p.y, ls, k * 3.0f, 0, 0);
    gSetColorRGBA(0, 0, 0, 150);
    mapBlitAtMapPointOffset(inner, p.x, p.y, ls, k * 2.8f, 0, 0);
    if (warning && !conquest) gSetColorRGBA(150, 150, 150, 150);
    else gSetColorByName(colourName);
    mapBlitAtMapPointOffset(inner, p.x, p.y, ls, k * 2.6f, 0, 0);
    if (conquest && owners[OWNER_EMPIRE].crest[0]) {
        gSetColorById(COLID_LIGHTBLUE);
        mapBlitAtMapPointOffset(mapImage(owners[OWNER_EMPIRE].crest), p.x, p.y, ls, k * 2.0f, 0, -25);
    }
    gSetColorById(COLID_WHITE);
}

/** Pass 3: the no-recon marker of a planet the Empire does not see. */
void CStarmap::drawNoRecon(int32_t planet)
{
    const CPlanet& p = planets[planet];
    if (p.recon || devRevealSwitch() || ctrlMode) return;
    const float z = mapView.zoom;
    const float v = std::max(z * 10.0f + 10.0f, z * 30.0f);
    float m = std::trunc(v) * 0.9f;
    if (planet == mapView.hovered) m *= 1.2f;
    int32_t cx = 0, cy = 0;
    mapProject(p.x - 4, p.y - 4, &cx, &cy);
    const int32_t x = static_cast<int32_t>(static_cast<float>(cx) - m / 2.0f);
    const int32_t y = static_cast<int32_t>(static_cast<float>(cy) - m / 2.0f);
    const int32_t n = static_cast<int32_t>(m);
    mapBatchBlit(mapImage(z > 0.6f ? "data/images/noreconb.png" : "data/images/norecons.png"), x, y, n, n);
    if (z >= 0.6f && mouseOverFreeMap) tooltipArea(x, y, n, n, p.explored ? "No recon" : "No recon\nUnexplored");
}

/** Pass 4 (Noble Houses mode): the crest of the house holding the planet as a fief. */
void CStarmap::drawHouseCrest(int32_t planet)
{
    const CPlanet& p = planets[planet];
    if (mapModeCurrent() != MAPMODE_HOUSES || p.fiefHouse <= 0) return;
    const int32_t house = p.fiefHouse;
    const float f = houseGetHomeworld(house) == planet ? 1.5f : 1.0f;
    const float fz = f * mapView.zoom;
    int32_t n = 128;
    if (fz < 0.9f) n = 32;
    if (fz < 0.5f) n = 24;
    int32_t rgb[3] = {255, 255, 255};
    houseGetColour(house, 2, rgb);
    gSetColorRGBA(rgb[0], rgb[1], rgb[2], 255);
    std::snprintf(textBuffer, sizeof(textBuffer), "data/images/noblehouse/shield/noble-base-rank%d-%d.png",
                  houseGetRank(house), n);
    mapBlitAtMapPoint(mapImage(textBuffer), p.x, p.y - 7, f);
    houseGetColour(house, 0, rgb);
    gSetColorRGBA(rgb[0], rgb[1], rgb[2], 255);
    std::snprintf(textBuffer, sizeof(textBuffer), "data/images/noblehouse/shield/noble-recolor-%d.png", n);
    mapBlitAtMapPoint(mapImage(textBuffer), p.x, p.y - 7, f);
    houseGetColour(house, 1, rgb);
    gSetColorRGBA(rgb[0], rgb[1], rgb[2], 255);
    std::snprintf(textBuffer, sizeof(textBuffer), "data/images/noblehouse/noble-crest%d-%d.png",
                  houseGetCrestNumber(house), n);
    mapBlitAtMapPoint(mapImage(textBuffer), p.x, p.y - 7, f);
    gSetColorById(COLID_WHITE);
}

// [SECTION] Star field and nebulae

namespace {

CMapRandom mapRandom;

/** What the background depends on; the cached picture is reused while it stays equal. */
struct CMapBackgroundKey {
    float centreX = 0, centreY = 0, zoom = 0;
    int32_t w = 0, h = 0, windowW = 0, windowH = 0;
    uint32_t galaxy = 0;
    bool operator==(const CMapBackgroundKey& o) const
    {
        return centreX == o.centreX && centreY == o.centreY && zoom == o.zoom && w == o.w && h == o.h &&
               windowW == o.windowW && windowH == o.windowH && galaxy == o.galaxy;
    }
};
CMapBackgroundKey backgroundKey;
bool backgroundValid = false;
GLuint backgroundTexture = 0;
uint32_t backgroundContext = 0;  ///< gContextGeneration the texture was made in
/** The key of the last drawn background, and how many frames in a row it changed: while the
 *  camera moves every frame the picture is drawn anew without being copied into the cache
 *  (the copy waits for the renderer to finish and is thrown away on the next move). */
CMapBackgroundKey previousKey;
int32_t changedFrames = 0;

/** A checksum of what the nebulae read of the planets. */
uint32_t galaxySignature()
{
    uint32_t h = 2166136261u;
    const auto mix = [&h](uint32_t v) { h = (h ^ v) * 16777619u; };
    mix(static_cast<uint32_t>(PLANET_NUM));
    mix(static_cast<uint32_t>(galaxyCentreX));
    mix(static_cast<uint32_t>(galaxyCentreY));
    for (int32_t i = 1; i < PLANET_NUM && i < PLANET_HARD_NUM; i++) {
        const CPlanet& p = planets[i];
        mix(static_cast<uint32_t>(p.x));
        mix(static_cast<uint32_t>(p.y));
        mix(static_cast<uint32_t>(p.systemKind | (p.type << 8) | (p.larvae << 16)));
    }
    return h;
}

/** Draws the background from the map's generator. */
void mapDrawBackgroundFresh()
{
    const float z = mapView.zoom;
    const int32_t W = screenWidth, H = screenHeight;
    mapRandom.seed(MAP_BACKGROUND_SEED);
    EngineGraphics::setMode(GFX_MODE_LINEARSCALE, 0);
    static const char* const stars[3] = {"data/images/nebula/star1.png", "data/images/nebula/star2.png",
                                         "data/images/nebula/star3.png"};
    for (const char* star : stars) {
        const int32_t id = mapImage(star);
        for (int32_t n = 0; n < 200; n++) {
            const int32_t a = mapRandom.range(30, 155);
            const int32_t x = mapRandom.range(0, W);
            const int32_t y = mapRandom.range(0, H);
            gSetColorRGBA(255, 255, 255, a);
            mapBatchBlit(id, x, y, gGetImageVariable(IMAGE_VAR_WIDTH, id, 0, 0),
                         gGetImageVariable(IMAGE_VAR_HEIGHT, id, 0, 0));
        }
    }
    mapBatchFlush();
    mapRandom.seed(MAP_BACKGROUND_SEED);
    const int32_t b = MAP_NEBULA_BRIGHTNESS;
    for (int32_t i = 1; i <= 275; i++) {
        const int32_t x = galaxyCentreX + (mapRandom.range(0, 200) - 100) * 10;
        const int32_t y = galaxyCentreY + (mapRandom.range(0, 200) - 100) * 10;
        if (getDistance(x, y, galaxyCentreX, galaxyCentreY) > 800) continue;
        float size = 0.0f;
        if (i <= 35) {
            size = static_cast<float>(mapRandom.range(1000, 1300) + 800) * z;
            const int32_t o = mapRandom.range(1, 100);
            const int32_t g = mapRandom.range(1, 150) + 25;
            gSetColorRGBA(255, g, 255 - o, static_cast<int32_t>(static_cast<float>(b) * 52.5f));
        } else {
            size = static_cast<float>(mapRandom.range(0, 400) + 400) * z;
            const int32_t o = mapRandom.range(1, 5);
            if (o == 1) {
                const int32_t p = mapRandom.range(200, 255);
                const int32_t q = mapRandom.range(150, 255);
                gSetColorRGBA(255, q / 5, p / 5, std::min(b * 150, 255));
            } else {
                const int32_t r = mapRandom.range(1, 100);
                const int32_t g = mapRandom.range(1, 150) + 25;
                gSetColorRGBA(255, g, 255 - r, std::min(b * 105, 255));
            }
        }
        mapDrawNebulae(x, y, static_cast<int32_t>(size));
    }
    for (int32_t i = 1; i < PLANET_NUM && i < PLANET_HARD_NUM; i++) {
        const CPlanet& p = planets[i];
        if (p.systemKind == SYSTEMKIND_SPECIAL) {
            if (p.type == PLANETTYPE_BLACKHOLE) {
                const int32_t pp = mapRandom.range(200, 255);
                const int32_t q = mapRandom.range(150, 255);
                gSetColorRGBA(15, q, pp, std::min(b * 150, 255));
            } else if (p.type == PLANETTYPE_PULSAR) {
                const int32_t pp = mapRandom.range(200, 255);
                const int32_t q = mapRandom.range(200, 255);
                const int32_t r = mapRandom.range(200, 255);
                gSetColorRGBA(r, q, pp, std::min(b * 180, 255));
            }
            const int32_t size = static_cast<int32_t>(static_cast<float>(mapRandom.range(800, 1200)) * z);
            mapDrawNebulae(p.x, p.y, size);
            for (int32_t n = 0; n < 3; n++) {
                const int32_t dy = mapRandom.range(-100, 100);
                const int32_t dx = mapRandom.range(-100, 100);
                mapDrawNebulae(p.x + dx, p.y + dy, size);
            }
        } else if (p.systemKind == SYSTEMKIND_NORMAL && p.larvae) {
            const int32_t size = static_cast<int32_t>(static_cast<float>(mapRandom.range(200, 400)) * z);
            const int32_t pp = mapRandom.range(200, 255);
            const int32_t q = mapRandom.range(150, 255);
            gSetColorRGBA(255, q / 5, pp / 5, std::min(b * 150, 255));
            if (p.larvae == 1) gSetColorRGBA(255, 255, mapRandom.range(200, 255) / 5, std::min(b * 150, 255));
            mapDrawNebulae(p.x, p.y, size);
        }
    }
}

/** Draws the cached background texture over the whole screen (rows are bottom-up in
 *  the texture, so v runs from 1 at the top to 0 at the bottom). */
void mapDrawBackgroundCached()
{
    const int32_t W = screenWidth, H = screenHeight;
    glEnable(GL_TEXTURE_2D);
    renderer.texturing = 1;
    glBindTexture(GL_TEXTURE_2D, backgroundTexture);
    renderer.boundTexture = 0;  // the tracker binds anew for the next image
    renderer.triangles += 2;
    glColor4ub(255, 255, 255, 255);
    // The same winding as every other quad of the renderer (back faces are culled).
    glBegin(GL_QUADS);
    glTexCoord2f(0.0f, 0.0f);
    glVertex2i(0, H);
    glTexCoord2f(1.0f, 0.0f);
    glVertex2i(W, H);
    glTexCoord2f(1.0f, 1.0f);
    glVertex2i(W, 0);
    glTexCoord2f(0.0f, 1.0f);
    glVertex2i(0, 0);
    glEnd();
    glBindTexture(GL_TEXTURE_2D, 0);
}

/** Copies the window's pixels (the background just drawn) into the cache texture. */
void mapBackgroundCapture(const CMapBackgroundKey& key)
{
    while (glGetError() != GL_NO_ERROR) {}
    if (backgroundTexture == 0 || backgroundContext != gContextGeneration) {
        glGenTextures(1, &backgroundTexture);
        backgroundContext = gContextGeneration;
    }
    if (backgroundTexture == 0) return;
    glBindTexture(GL_TEXTURE_2D, backgroundTexture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 0, 0, key.windowW, key.windowH, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    renderer.boundTexture = 0;
    backgroundKey = key;
    backgroundValid = glGetError() == GL_NO_ERROR;
}

}  // namespace

int32_t mapBackgroundRebuilds = 0;
std::vector<CMapDrawRecord>* mapDrawLog = nullptr;

/** Forgets the cached background. */
void mapBackgroundInvalidate()
{
    backgroundValid = false;
    changedFrames = 0;
}

/** Star field and nebulae: from the cache while nothing they depend on changed. */
void mapDrawBackground()
{
    CMapBackgroundKey key;
    key.centreX = mapView.centreX;
    key.centreY = mapView.centreY;
    key.zoom = mapView.zoom;
    key.w = screenWidth;
    key.h = screenHeight;
    key.windowW = windowWidth;
    key.windowH = windowHeight;
    key.galaxy = galaxySignature();
    changedFrames = previousKey == key ? 0 : std::min(changedFrames + 1, 2);
    previousKey = key;
    const bool usable =
        renderer.rendering && backgroundValid && backgroundKey == key && backgroundContext == gContextGeneration;
    if (usable) {
        mapDrawBackgroundCached();
    } else {
        mapDrawBackgroundFresh();
        mapBatchFlush();
        mapBackgroundRebuilds++;
        // Captured on the first frame of a change and on every still frame; not while the
        // camera keeps moving (the first still frame after the move captures it).
        if (renderer.rendering && changedFrames < 2) mapBackgroundCapture(key);
    }
    gSetColorById(COLID_WHITE);
    EngineGraphics::setMode(GFX_MODE_LINEARSCALE, 1);
}

/** One nebula: a picture chosen by the map's generator, scaled to size, centred on the map point. */
void mapDrawNebulae(int32_t mapX, int32_t mapY, int32_t size)
{
    const int32_t x =
        screenWidth / 2 +
        static_cast<int32_t>(std::trunc(static_cast<float>(mapX * MAP_WORLD_SCALE) - mapView.centreX) * mapView.zoom) -
        size / 2;
    const int32_t y =
        screenHeight / 2 +
        static_cast<int32_t>(std::trunc(static_cast<float>(mapY * MAP_WORLD_SCALE) - mapView.centreY) * mapView.zoom) -
        size / 2;
    char name[64];
    std::snprintf(name, sizeof(name), "data/images/nebula/nebula%d.png", mapRandom.range(1, 6));
    if (x + size < 0 || y + size < 0 || x > screenWidth || y > screenHeight) return;
    mapBatchBlit(mapImage(name), x, y, size, size);
}
