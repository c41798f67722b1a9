// starmap.h: the star map: the galaxy's planets and lanes over a star field, seen through
// a camera the player zooms and pans, and the same galaxy small on the minimap.
//
// mapScreen runs once per in-game frame: it applies the zoom, pan and drag input (only
// while the mouse is over the free map) and draws the full view; mapDrawMinimap draws the
// minimap panel's view and moves the camera while the minimap is pressed; mapHandleClick
// opens the planet screen for a clicked planet. One view object, `starmap` (CStarmap),
// runs the drawing passes: lanes and the hover search, planets, no-recon markers,
// noble-house crests and the planet-type lines of the hovered planet.
//
// Coordinates: planets stand at map coordinates; the world is the map times 4; zoom is
// screen units per world unit. Full view: screen x = trunc(trunc(x * 4 - centre x) * zoom)
// + W / 2 (W, H the layout size), likewise y.
//
// Drawing never changes the game: everything drawn from repeatable randomness (the star
// field and the nebulae) uses the map's own generator (CMapRandom), never the game's dice.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/ui/starmap_state.h"
#include "gui/model/richtext.h"

// [SECTION] Constants

constexpr float MAP_ZOOM_MIN = 0.1f;
constexpr float MAP_ZOOM_MAX = 3.0f;
/** Zoom at which names, badges and space-force lines appear. */
constexpr float MAP_ZOOM_LABELS = 0.35f;
/** mapCenterOnPlanet zooms in to at least this. */
constexpr float MAP_ZOOM_CENTRE_MIN = 1.2f;
/** World units per map unit (full view) and the minimap's scale. */
constexpr int32_t MAP_WORLD_SCALE = 4;
constexpr int32_t MAP_MINIMAP_SCALE = 3;
/** The zoom the minimap is drawn with. */
constexpr float MAP_MINIMAP_ZOOM = 0.035f;
/** Screen size of a planet at zoom 1. */
constexpr int32_t MAP_PLANET_SIZE = 30;
/** A click moved farther than this (either axis) since the press opens nothing. */
constexpr int32_t MAP_CLICK_MOVE_LIMIT = 30;
/** Seed of the star field and of the nebulae. */
constexpr uint32_t MAP_BACKGROUND_SEED = 1;
/** Nebula brightness. */
constexpr int32_t MAP_NEBULA_BRIGHTNESS = 2;

/** Images the view looks up once. */
constexpr const char* MAP_IMAGE_CIRCLE = "data/images/circle.png";
constexpr const char* MAP_IMAGE_WARNING = "data/images/outline_warning.png";
constexpr const char* MAP_IMAGE_RIFT = "data/images/outline_rift.png";

/** Lane styles of mapDrawLink. */
constexpr int32_t MAP_LANE_PLAIN = 0;
constexpr int32_t MAP_LANE_DASHED = 1;
constexpr int32_t MAP_LANE_WIDE = 2;

// [SECTION] View state

/** The camera and the mouse state of the map (globals of the view). */
struct CMapView {
    float zoom = 1.0f;     ///< screen units per world unit, 0.1 .. 3.0
    float centreX = 0.0f;  ///< world point at the screen centre
    float centreY = 0.0f;
    int32_t hovered = 0;          ///< planet under the mouse this frame
    int32_t previousHovered = 0;  ///< the hovered planet of the last frame
    int32_t mouseMapX = 0;        ///< the mouse in map coordinates
    int32_t mouseMapY = 0;
    int32_t lastCentred = 0;  ///< set by mapCenterOnPlanet
    uint8_t mapDrag = 0;      ///< a drag of the map is in progress
    uint8_t minimapDrag = 0;  ///< a drag on the minimap is in progress
    int32_t dragButton = 0;   ///< the button holding the map drag
    uint8_t imagesLoaded = 0;
};
extern CMapView mapView;

/** The map's own repeatable generator (the classic 15-bit linear congruential one), so
 *  that drawing never draws from the game's dice. */
struct CMapRandom {
    uint32_t state = MAP_BACKGROUND_SEED;
    /** Restarts the sequence. */
    void seed(uint32_t s) { state = s; }
    /** One draw in 0..32767. */
    int32_t rand()
    {
        state = state * 1103515245u + 12345u;
        return static_cast<int32_t>((state >> 16) & 0x7FFF);
    }
    /** Integer in lo..hi, both included (lo when hi < lo). */
    int32_t range(int32_t lo, int32_t hi)
    {
        if (hi < lo) return lo;
        return lo + rand() % (hi - lo + 1);
    }
};

/** One batched line vertex (layout units, colour bytes). */
struct CMapLineVertex {
    float x, y;
    uint8_t r, g, b, a;
};
/** Lines of one width and dash state, drawn together. */
struct CMapLineBatch {
    float width = 1.0f;
    bool dashed = false;
    std::vector<CMapLineVertex> vertices;
};

/** The one view object. */
class CStarmap {
public:
    int32_t mode = 0;  ///< 0 full view, 1 minimap
    int32_t offsetX = 0, offsetY = 0;
    int32_t originX = 0, originY = 0;  ///< the galaxy centre on the minimap
    int32_t scale = MAP_WORLD_SCALE;
    uint8_t ctrlMode = 0;     ///< a Ctrl key is held
    uint8_t hoveredHere = 0;  ///< the current planet is the hovered one (per planet)
    int32_t current = 0;      ///< current planet number
    int32_t imageCircle = 0, imageWarning = 0, imageRift = 0;
    int32_t labelSize = 0;    ///< size base of the current planet's outlines and markers
    float labelScale = 1.0f;  ///< scale of the battle marker
    char textBuffer[256] = {};
    /** The visible map rectangle of the running full view (map coordinates). */
    int32_t visibleX1 = 0, visibleY1 = 0, visibleX2 = 0, visibleY2 = 0;

    /** Draws the galaxy: mode 0 the full view, 1 the minimap (offsets place the minimap). */
    void draw(int32_t drawMode, int32_t offX, int32_t offY);
    /** Lanes of the current planet. */
    void drawPlanetLinks();
    /** The current planet at its screen position. */
    void drawPlanet(int32_t sx, int32_t sy);
    /** Base circle (and selection rings). */
    void drawPlanetBase(int32_t sx, int32_t sy, float factor, int32_t size);
    /** Sprite, hover outline and owner crest. */
    void drawPlanetImage(int32_t sx, int32_t sy, float factor, int32_t size);
    /** Battle, priority and order markers. */
    void drawPlanetMarkers();
    /** Name, badges, labels and icons of the current planet (full view). */
    void drawPlanetTooltip(int32_t sx, int32_t sy, int32_t size);
    /** Screen position of a map point in this draw's mode. */
    void project(int32_t mapX, int32_t mapY, int32_t* sx, int32_t* sy) const;

    /** Line batches of the lane pass (kept between frames for their memory). */
    std::vector<CMapLineBatch> lineBatches;
    /** Draws and empties the line batches. */
    void flushLines();

private:
    void passPlanets(int32_t pass, int32_t visX1, int32_t visY1, int32_t visX2, int32_t visY2);
    void drawNoRecon(int32_t p);
    void drawHouseCrest(int32_t p);
};
extern CStarmap starmap;

// [SECTION] View operations

/** Per-frame zoom, pan, drag and the full-view draw. */
void mapScreen();
/** One zoom step: direction -1 or +1 (others logged); fromWheel changes nothing. */
void mapZoomChangeByOneStep(int32_t direction, int32_t fromWheel);
/** mapZoomChangeByOneStep (direction, 0): the minimap panel's zoom buttons. */
void mapZoomStep(int32_t direction);
/** Centres the camera on the planet (zooming in to at least 1.2). */
void mapCenterOnPlanet(int32_t planet);
/** The minimap in the rectangle. */
void mapDrawMinimap(int32_t x, int32_t y, int32_t w, int32_t h);
/** The planet under the mouse in this frame (0 none). */
int32_t mapHoveredPlanet();
/** Opens the planet screen for a clicked planet (after the screen dispatch). */
void mapHandleClick();
/** Full-view screen position of a map point. */
void mapProject(int32_t mapX, int32_t mapY, int32_t* sx, int32_t* sy);
/** Draws an image of trunc(zoom x 30 x factor) square centred on the map point. */
void mapBlitAtMapPoint(int32_t image, int32_t mapX, int32_t mapY, float factor);
/** The view, the view object and the background cache back to their start (tests). */
void mapResetView();

// [SECTION] Elements (starmap_elements.cpp)

/** One lane between two screen points with a colour at each end; style 0 plain, 1 dashed, 2 wide. */
void mapDrawLink(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t r1, int32_t g1, int32_t b1, int32_t r2,
                 int32_t g2, int32_t b2, int32_t alpha, int32_t style);
/** One line of a width whose colour runs from colour 1 to colour 2 (components above 255 draw as 255). */
void mapDrawGradientLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t r1, int32_t g1, int32_t b1, int32_t r2,
                         int32_t g2, int32_t b2, int32_t alpha, float width);
/** Star field and nebulae of the full view (cached while the view and galaxy stay the same). */
void mapDrawBackground();
/** One nebula image centred on a map point (the picture drawn from the map's generator). */
void mapDrawNebulae(int32_t mapX, int32_t mapY, int32_t size);
/** An image as a square of trunc(size x 2.4) centred on the map point (zoom not applied). */
void mapBlitFixedAtMapPoint(int32_t image, int32_t mapX, int32_t mapY, float size);
/** A square of trunc(a x b) centred on the world point (map x 4 + offset x, map y 4 + offset y). */
void mapBlitAtMapPointOffset(int32_t image, int32_t mapX, int32_t mapY, float a, float b, int32_t offsetX,
                             int32_t offsetY);
/** Registers a rich tooltip of trunc(zoom x 30 x factor) square centred on the map point. */
void mapTooltipAtMapPoint(const CRichText& tooltip, int32_t mapX, int32_t mapY, float factor);
/** Forgets the cached background (the next full view draws it anew). */
void mapBackgroundInvalidate();
/** Frames whose background was drawn anew rather than from the cache (tests, benchmark). */
extern int32_t mapBackgroundRebuilds;
/** The image id of a file, looked up once per path (cached by the view). */
int32_t mapImage(const char* path);
/** gBlitScaled in the current colour, collected with the following quads of the same
 *  texture into one draw; mapBatchFlush draws them (before anything else is drawn). */
void mapBatchBlit(int32_t image, int32_t x, int32_t y, int32_t w, int32_t h);
void mapBatchFlush();
/** Forgets the ids mapImage remembered. */
void mapImageCacheClear();
/** One image or text the map drew: image id (0 for a text), text, screen rectangle and
 *  colour. */
struct CMapDrawRecord {
    int32_t image = 0;
    std::string text;
    int32_t x = 0, y = 0, w = 0, h = 0;
    uint8_t r = 0, g = 0, b = 0, a = 0;
};
/** While set, every image and text of the map is appended here (tests). */
extern std::vector<CMapDrawRecord>* mapDrawLog;

// [SECTION] Tooltips (starmap_tooltips.cpp)

/** The Overview block under a planet's name (starbase, fleets, space forces). */
void mapDrawStarbaseTooltip(int32_t sx, int32_t sy, int32_t r);
/** The explanation lines of the planet hovered in the previous frame. */
void mapPlanetTypeTooltip();
/** The effect text of a sun colour (CPlanet::starColour); for a blue sun the printf format
 *  that takes its research points. */
const char* mapSunEffectText(int32_t starColour);
/** Prints a one-line text at the text cursor as tPrint does; outlined texts are drawn
 *  from finished pictures kept on a text sheet. */
void mapPrintCached(const char* text);
/** Makes the pictures of the texts printed the slow way since the last call (the full
 *  view calls it before drawing anything). */
void mapTextCachePrepare();
/** Forgets the text pictures. */
void mapTextCacheClear();
/** Off: mapPrintCached always prints directly (tests compare both). */
extern bool mapTextCacheEnabled;
/** Text pictures made so far (tests, benchmark). */
extern int32_t mapTextCacheRendered;
