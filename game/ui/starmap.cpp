// starmap.cpp: the star map view: camera, zoom, pan and drag input, the hover search,
// the order of the drawing passes, the minimap and the planet click.
#include "game/ui/starmap.h"

#include <SDL2/SDL_keyboard.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/color_ids.h"
#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/timing.h"
#include "engine/gfx/audio.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/text.h"
#include "engine/gfx/window.h"
#include "game/model/app_values.h"
#include "game/model/galaxy.h"
#include "game/model/records.h"
#include "game/ui/ingame.h"
#include "gui/gui_host.h"
#include "gui/modal.h"
#include "gui/textinput.h"
#include "menus/model/menus_services.h"

CMapView mapView;
CStarmap starmap;

// [SECTION] Projection

/** Full-view screen position of a map point. */
void mapProject(int32_t mapX, int32_t mapY, int32_t* sx, int32_t* sy)
{
    const float z = mapView.zoom;
    *sx = static_cast<int32_t>(std::trunc(static_cast<float>(mapX * MAP_WORLD_SCALE) - mapView.centreX) * z) +
          screenWidth / 2;
    *sy = static_cast<int32_t>(std::trunc(static_cast<float>(mapY * MAP_WORLD_SCALE) - mapView.centreY) * z) +
          screenHeight / 2;
}

/** Screen position of a map point in the mode of the draw running now. */
void CStarmap::project(int32_t mapX, int32_t mapY, int32_t* sx, int32_t* sy) const
{
    if (mode == 0) {
        mapProject(mapX, mapY, sx, sy);
        return;
    }
    const float f = static_cast<float>(scale) * MAP_MINIMAP_ZOOM;
    *sx = static_cast<int32_t>(static_cast<float>(mapX - galaxyCentreX) * f) + originX;
    *sy = static_cast<int32_t>(static_cast<float>(mapY - galaxyCentreY) * f) + originY;
}

/** Map coordinate of a screen coordinate on one axis (full view). */
static int32_t mapFromScreen(int32_t s, int32_t half, float centre)
{
    const float world = std::trunc(static_cast<float>(s - half) / mapView.zoom) + centre;
    return static_cast<int32_t>(world / static_cast<float>(MAP_WORLD_SCALE));
}

/** Draws an image of trunc(zoom x 30 x factor) square centred on the map point. */
void mapBlitAtMapPoint(int32_t image, int32_t mapX, int32_t mapY, float factor)
{
    if (image <= 0) return;
    const int32_t n = static_cast<int32_t>(mapView.zoom * static_cast<float>(MAP_PLANET_SIZE) * factor);
    if (n <= 0) return;
    int32_t sx = 0, sy = 0;
    mapProject(mapX, mapY, &sx, &sy);
    if (sx + n < 0 || sy + n < 0 || sx - n > screenWidth || sy - n > screenHeight) return;
    mapBatchBlit(image, sx - n / 2, sy - n / 2, n, n);
}

// [SECTION] Zoom and centring

/** One zoom step; the clamp follows in the next mapScreen. */
void mapZoomChangeByOneStep(int32_t direction, int32_t /*fromWheel*/)
{
    if (direction != -1 && direction != 1) logWarning("mapZoomChangeByOneStep invalid param %d\n", direction);
    float d = 0.0f;
    if (direction < 0) d = -0.1f;
    if (direction > 0) d = 0.1f;
    mapView.zoom += mapView.zoom * 6.0f * static_cast<float>(controlsSettings.zoomspeed) / 100.0f * d;
}

/** The planet under the mouse in this frame (0 none). */
int32_t mapHoveredPlanet() { return mapView.hovered; }

/** A zoom button of the minimap panel. */
void mapZoomStep(int32_t direction) { mapZoomChangeByOneStep(direction, 0); }

/** Centres the camera on the planet, leaving room for an open window on the left. */
void mapCenterOnPlanet(int32_t planet)
{
    if (planet < 0 || planet > PLANET_NUM - 1) {
        logError("mapCenterOnPlanet(%d) ID out of range - aborted\n", planet);
        return;
    }
    if (mapView.zoom < MAP_ZOOM_CENTRE_MIN) mapView.zoom = MAP_ZOOM_CENTRE_MIN;
    mapView.lastCentred = planet;
    const CPlanet& p = planets[planet];
    mapView.centreY = static_cast<float>(p.y * MAP_WORLD_SCALE);
    mapView.centreX =
        static_cast<float>(p.x * MAP_WORLD_SCALE) - static_cast<float>(iWindowLastWidth / 2) / mapView.zoom;
}

// [SECTION] Per-frame input

namespace {

/** The zoom sum of this frame's keys and wheel (-2 .. 2; 0 none). */
int32_t mapZoomInput()
{
    int32_t sum = 0;
    if (!guiTextInputActive) {
        const int32_t k = engineInput.keyPressed;
        if (k == SDLK_MINUS || k == SDLK_KP_MINUS || k == SDLK_PAGEDOWN) sum -= 1;
        if (k == SDLK_EQUALS || k == SDLK_KP_PLUS || k == SDLK_PAGEUP) sum += 1;
    }
    int32_t wheel = 0;
    if (engineInput.wheel > 0) wheel = 1;
    if (engineInput.wheel < 0) wheel = -1;
    if (controlsSettings.invertmousewheel) wheel = -wheel;
    return sum + wheel;
}

/** Keyboard panning: arrows and W A S D (an arrow and its letter together move twice). */
void mapPanKeys(float p)
{
    if (guiTextInputActive) return;
    if (inputIsKeyDown(SDLK_UP)) mapView.centreY -= 0.7f * p;
    if (inputIsKeyDown(SDLK_w)) mapView.centreY -= 0.7f * p;
    if (inputIsKeyDown(SDLK_DOWN)) mapView.centreY += 0.7f * p;
    if (inputIsKeyDown(SDLK_s)) mapView.centreY += 0.7f * p;
    if (inputIsKeyDown(SDLK_RIGHT)) mapView.centreX += p;
    if (inputIsKeyDown(SDLK_d)) mapView.centreX += p;
    if (inputIsKeyDown(SDLK_LEFT)) mapView.centreX -= p;
    if (inputIsKeyDown(SDLK_a)) mapView.centreX -= p;
}

/** Moves the camera while the mouse touches a screen edge. */
void mapPanEdges(float p)
{
    if (engineInput.mouseButton != 0 || mouseOverMapModeStrip) return;
    if (!(engineSettings.fullscreen != 0 || engineInput.mouseInside)) return;
    if (!optionScreenEdgePanning()) return;
    float e = 0.6f * p;
    if (mapView.zoom <= 0.5f) e *= 2.0f;
    const int32_t mx = engineInput.mouseX, my = engineInput.mouseY;
    if (mx <= 5) mapView.centreX -= e;
    if (mx >= screenWidth - 5) mapView.centreX += e;
    if (my <= 5) mapView.centreY -= 0.6f * e;
    if (my >= screenHeight - 5) mapView.centreY += 0.6f * e;
}

/** Starts, runs and ends the drag of the map with the left or the right button. */
void mapDragStep()
{
    if (mapView.mapDrag) {
        if (engineInput.mouseButton != mapView.dragButton) {
            mapView.mapDrag = 0;
            mapView.dragButton = 0;
            return;
        }
        const float dx = static_cast<float>(engineInput.mouseX - engineInput.prevMouseX);
        const float dy = static_cast<float>(engineInput.mouseY - engineInput.prevMouseY);
        mapView.centreX -= dx / mapView.zoom * 0.04f * 25.0f;
        mapView.centreY -= dy / mapView.zoom * 0.04f * 25.0f;
        return;
    }
    const int32_t b = engineInput.mouseButton;
    if (mouseOverFreeMap && (b == INPUT_BUTTON_LEFT || b == INPUT_BUTTON_RIGHT) && !mapView.minimapDrag) {
        mapView.mapDrag = 1;
        mapView.dragButton = b;
    }
}

}  // namespace

/** Zoom, pan and drag from this frame's input, then the full view. */
void mapScreen()
{
    if (mouseOverFreeMap) {
        const int32_t s = mapZoomInput();
        if (s != 0) mapZoomChangeByOneStep(s, 0);
    }
    if (mapView.zoom < MAP_ZOOM_MIN) mapView.zoom = MAP_ZOOM_MIN;
    if (mapView.zoom > MAP_ZOOM_MAX) mapView.zoom = MAP_ZOOM_MAX;

    // The "scrollspeed" setting (percent) scales the keyboard and edge panning.
    const float p = frameTiming.frameDelta / mapView.zoom * static_cast<float>(controlsSettings.scrollspeed) / 100.0f;
    mapPanKeys(p);
    mapPanEdges(p);
    mapDragStep();

    mapView.hovered = 0;
    EngineGraphics::setMode(GFX_MODE_SCISSOR, 1);
    gClipping(0, 0, screenWidth, screenHeight);
    starmap.draw(0, 0, 0);
    EngineGraphics::setMode(GFX_MODE_SCISSOR, 0);
    tSetFontSize(16);
    tSetColorById(COLID_WHITE);
    tSetAlpha(255);

    if (testerAccess && testerMode && !ingameCleanScreen) {
        tSetPosition(10, 70);
        tPrintf("MapCenter: [%.0f, %.0f] ", static_cast<double>(mapView.centreX), static_cast<double>(mapView.centreY));
        tPrintf("Zoom: %.2f", static_cast<double>(mapView.zoom));
    }
}

// [SECTION] Minimap and click

/** The minimap clipped to the rectangle, with its outline. */
void mapDrawMinimap(int32_t x, int32_t y, int32_t w, int32_t h)
{
    EngineGraphics::setMode(GFX_MODE_SCISSOR, 1);
    gClipping(x + 5, y + 5, w - 5, h - 5);
    starmap.draw(1, 0, screenHeight - 205);
    gRectColor(x, y, w, h, 0, 0, 0, 150);
    EngineGraphics::setMode(GFX_MODE_SCISSOR, 0);
}

/** Opens the planet screen for the planet clicked on the free map. */
void mapHandleClick()
{
    const bool moved = std::abs(engineInput.mouseX - engineInput.pressX) > MAP_CLICK_MOVE_LIMIT ||
                       std::abs(engineInput.mouseY - engineInput.pressY) > MAP_CLICK_MOVE_LIMIT;
    const int32_t h = mapView.hovered;
    if (mouseOverFreeMap && engineInput.mouseReleased == INPUT_BUTTON_LEFT && h > 0 && h < PLANET_HARD_NUM && !moved) {
        iWindowClose();
        if (inGameScreenId != INGAME_SCREEN_PLANET) inGameSubTab = 0;
        inGameScreenId = INGAME_SCREEN_PLANET;
        inGameSelectedPlanet = h;
        if (planets[h].owner == OWNER_EMPIRE) audioPlaySound(SOUND_PLANET_EMPIRE);
        else if (planets[h].explored) audioPlaySound(SOUND_PLANET_EXPLORED);
        else audioPlaySound(SOUND_PLANET_UNEXPLORED);
    }
    mapView.previousHovered = mapView.hovered;
}

// [SECTION] The drawing passes

namespace {
/** The nearest planet found by the hover search of pass 1 (fixed in pass 2). */
int32_t hoverCandidate = 0;
float hoverCandidateDistance = 0.0f;
}  // namespace

/** Runs one pass over the planets; passes 2 and later skip planets outside the visible
 *  map rectangle in the full view. */
void CStarmap::passPlanets(int32_t pass, int32_t visX1, int32_t visY1, int32_t visX2, int32_t visY2)
{
    const bool full = mode == 0;
    const bool hoverSearch = full && mouseOverFreeMap;
    const float z = mapView.zoom;
    const int32_t r = static_cast<int32_t>(z * static_cast<float>(MAP_PLANET_SIZE));
    const float hereRadius = 1.2f * static_cast<float>(r / 2);
    const float searchRadius = z < 1.0f ? 200.0f * z : 30.0f * z;
    int32_t& candidate = hoverCandidate;
    float& candidateDistance = hoverCandidateDistance;
    if (pass == 1) {
        candidate = 0;
        candidateDistance = 0.0f;
    }
    const int32_t mx = engineInput.mouseX, my = engineInput.mouseY;

    for (int32_t i = 1; i <= PLANET_NUM - 1 && i < PLANET_HARD_NUM; i++) {
        const CPlanet& p = planets[i];
        if (p.systemKind == 0) continue;
        current = i;
        hoveredHere = 0;
        if (p.owner < 0) {
            logFatalError("[error] map:Owner %d\n", p.owner);
            current = -1;
            return;
        }
        if (full && pass >= 2 && (p.x < visX1 || p.x > visX2 || p.y < visY1 || p.y > visY2)) continue;
        int32_t sx = 0, sy = 0;
        project(p.x, p.y, &sx, &sy);
        if (pass == 1) {
            if (hoverSearch) {
                const float dx = static_cast<float>(sx - mx), dy = static_cast<float>(sy - my);
                const float d = std::sqrt(dx * dx + dy * dy);
                if (d <= hereRadius) hoveredHere = 1;
                if (mapView.hovered == 0 && d < searchRadius && (candidate == 0 || d < candidateDistance)) {
                    candidate = i;
                    candidateDistance = d;
                }
            }
            drawPlanetLinks();
        } else if (pass == 2) {
            if (hoverSearch && candidate == i && mapView.hovered == 0) {
                hoveredHere = 1;
                mapView.hovered = i;
            }
            drawPlanet(sx, sy);
        } else if (pass == 3) {
            drawNoRecon(i);
        } else if (pass == 4) {
            drawHouseCrest(i);
        }
    }
    if (pass == 1) flushLines();
    mapBatchFlush();
}

/** Draws the galaxy in the full view (mode 0) or on the minimap (mode 1). */
void CStarmap::draw(int32_t drawMode, int32_t offX, int32_t offY)
{
    mode = drawMode;
    offsetX = offX;
    offsetY = offY;
    if (!mapView.imagesLoaded) {
        imageCircle = mapImage(MAP_IMAGE_CIRCLE);
        imageWarning = mapImage(MAP_IMAGE_WARNING);
        imageRift = mapImage(MAP_IMAGE_RIFT);
        mapView.imagesLoaded = 1;
    }
    ctrlMode = (inputIsKeyDown(SDLK_LCTRL) || inputIsKeyDown(SDLK_RCTRL)) ? 1 : 0;
    const float savedZoom = mapView.zoom;
    const int32_t W = screenWidth, H = screenHeight;
    if (mode == 1) {
        mapView.zoom = MAP_MINIMAP_ZOOM;
        originX = W - 105 + offsetX;
        originY = offsetY + 105;
        scale = MAP_MINIMAP_SCALE;
    } else {
        scale = MAP_WORLD_SCALE;
    }
    const float z = mapView.zoom;

    tSetEffect(TEXT_EFFECT_OUTLINE);
    tSetShadowColor(0, 0, 0);
    int32_t font = 16;
    if (z < 1.0f) font = 14;
    if (z < 0.75f) font = 12;
    tSetFontSize(font);

    int32_t visX1 = 0, visY1 = 0, visX2 = 0, visY2 = 0;
    if (mode == 0) {
        mapTextCachePrepare();
        mapView.mouseMapX = mapFromScreen(engineInput.mouseX, W / 2, mapView.centreX);
        mapView.mouseMapY = mapFromScreen(engineInput.mouseY, H / 2, mapView.centreY);
        if (devMouseMarker()) {
            gSetColorRGBA(255, 25, 255, 105);
            const int32_t n = static_cast<int32_t>(16.0f * z);
            int32_t sx = 0, sy = 0;
            mapProject(mapView.mouseMapX, mapView.mouseMapY, &sx, &sy);
            mapBatchBlit(imageCircle, sx - n / 2, sy - n / 2, n, n);
            mapBatchFlush();
            gSetColorRGBA(255, 255, 255, 255);
        }
        const int32_t margin = static_cast<int32_t>(60.0f * z);
        visX1 = mapFromScreen(-margin, W / 2, mapView.centreX);
        visY1 = mapFromScreen(-margin, H / 2, mapView.centreY);
        visX2 = mapFromScreen(W + margin, W / 2, mapView.centreX);
        visY2 = mapFromScreen(H + margin, H / 2, mapView.centreY);
        mapDrawBackground();
    }

    // Passes 1 to 4 walk the planets; pass 5 explains the planet hovered last frame,
    // which needs no walk.
    const int32_t passes = mode == 0 ? 4 : 2;
    bool aborted = false;
    for (int32_t pass = 1; pass <= passes && !aborted; pass++) {
        passPlanets(pass, visX1, visY1, visX2, visY2);
        if (current < 0) aborted = true;
    }
    if (!aborted && mode == 0) {
        visibleX1 = visX1;
        visibleY1 = visY1;
        visibleX2 = visX2;
        visibleY2 = visY2;
        mapPlanetTypeTooltip();
    }
    mapBatchFlush();
    if (aborted) lineBatches.clear();

    if (!aborted) {
        if (ctrlMode && mode == 0) {
            tSetFontSize(16);
            tSetColorById(COLID_ORANGE);
            tSetPosition(W / 2, H - 70);
            mapPrintCached("CTRL mode");
        }
        tSetEffect(TEXT_EFFECT_OUTLINE);
        tSetShadowColor(0, 0, 0);
        if (mode == 1) {
            // The minimap drag: the camera follows the mouse inside the minimap.
            if (engineInput.mouseButton == INPUT_BUTTON_LEFT && !mapView.mapDrag) mapView.minimapDrag = 1;
            if (engineInput.mouseButton != INPUT_BUTTON_LEFT) mapView.minimapDrag = 0;
            const int32_t mx = engineInput.mouseX, my = engineInput.mouseY;
            if (mapView.minimapDrag && mx >= W - 205 && mx <= W - 5 && my >= H - 205 && my <= H - 5) {
                mapView.centreX = static_cast<float>((mx - (W - 205)) * 10 * 3 - 1000 * 3) * 1.333f;
                mapView.centreY = static_cast<float>((my - (H - 205)) * 10 * 3 - 1000 * 3) * 1.333f;
            }
            // The view frame: where the full view looks.
            const int32_t cx =
                static_cast<int32_t>((std::trunc(mapView.centreX) - static_cast<float>(3 * galaxyCentreX)) *
                                     MAP_MINIMAP_ZOOM * 0.7f) +
                originX;
            const int32_t cy =
                static_cast<int32_t>((std::trunc(mapView.centreY) - static_cast<float>(3 * galaxyCentreY)) *
                                     MAP_MINIMAP_ZOOM * 0.7f) +
                originY;
            const int32_t hw = static_cast<int32_t>(static_cast<float>(W) * (10.0f / savedZoom) / 768.0f);
            const int32_t hh = static_cast<int32_t>(static_cast<float>(H) * (10.0f / savedZoom) / 768.0f);
            gRectColor(cx - hw - 1, cy - hh - 1, 2 * hw + 2, 2 * hh + 2, 255, 255, 255, 100);
            gRectColor(cx - hw, cy - hh, 2 * hw, 2 * hh, 255, 255, 255, 250);
            gRectColor(cx - hw + 1, cy - hh + 1, 2 * hw - 2, 2 * hh - 2, 255, 255, 255, 100);
        }
    }
    gSetColorRGBA(255, 255, 255, 255);
    tSetEffect(TEXT_EFFECT_NONE);
    mapView.zoom = savedZoom;
    if (current < 0) current = 0;
}

/** Everything of the view back to its start. */
void mapResetView()
{
    mapView = CMapView();
    starmap = CStarmap();
    mapBackgroundInvalidate();
    mapImageCacheClear();
    mapTextCacheClear();
    mapTextCacheEnabled = true;
}
