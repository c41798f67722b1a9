// artgen.h: the game's own art and sound generator, and its small drawing library.
//
// Every image and sound the game ships is drawn here from code, deterministically
// (no clocks, no unseeded randomness), so the same sources always give the same
// bytes. Each family of assets lives in its own file and writes below the data
// folder given on the command line.
//
// Drawing model: an ArtCanvas holds straight (non-premultiplied) RGBA bytes, rows top to
// bottom. Coordinates are floats in pixels with (0, 0) at the top-left corner of the
// top-left pixel; pixel (x, y) has its centre at (x + 0.5, y + 0.5). Shapes are signed
// distance functions (negative inside), which gives every edge one pixel of
// anti-aliasing; paints give the colour at a point (flat, linear or radial gradients).
// Everything composites with source-over alpha.
//
// Look: one palette (ART_* colours below): deep navy and near-black backgrounds, cyan
// and teal accents, gold highlights, clean shapes. Use ArtRandom (seeded) when a family
// needs repeatable variation, never noise for its own sake.
//
// Example:
//   ArtCanvas c = artCanvas(64, 64);
//   artDrawPaint(c, artShapeRoundRect(2, 2, 60, 60, 8), artPaintLinear(0, 2, ART_NAVY, 0, 62, ART_NAVY_DEEP));
//   artBevelFrame(c, 2, 2, 60, 60, 8, 2, ART_CYAN, ART_NAVY_DEEP);
//   artGlow(c, 32, 32, 20, ART_CYAN);
//   artDisc(c, 32, 32, 6, ART_GOLD);
//   artSaveImage(root, "images/example.png", c);
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// [SECTION] colours and palette

/** A colour with straight alpha. */
struct ArtColor {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;
};

constexpr ArtColor ART_TRANSPARENT{0, 0, 0, 0};
constexpr ArtColor ART_SPACE_BLACK{5, 7, 14, 255};   ///< deepest background
constexpr ArtColor ART_NAVY_DEEP{10, 16, 34, 255};   ///< panel background
constexpr ArtColor ART_NAVY{18, 30, 60, 255};        ///< raised panel
constexpr ArtColor ART_NAVY_LIGHT{34, 54, 96, 255};  ///< highlights on navy
constexpr ArtColor ART_STEEL{92, 112, 140, 255};     ///< neutral metal / disabled
constexpr ArtColor ART_STEEL_LIGHT{168, 184, 204, 255};
constexpr ArtColor ART_TEAL_DARK{8, 72, 84, 255};
constexpr ArtColor ART_TEAL{20, 150, 160, 255};        ///< secondary accent
constexpr ArtColor ART_CYAN{56, 212, 236, 255};        ///< main accent
constexpr ArtColor ART_CYAN_PALE{176, 240, 252, 255};  ///< glints on cyan
constexpr ArtColor ART_GOLD_DARK{138, 96, 24, 255};
constexpr ArtColor ART_GOLD{222, 176, 64, 255};  ///< highlights, important items
constexpr ArtColor ART_GOLD_LIGHT{252, 228, 150, 255};
constexpr ArtColor ART_WHITE{240, 246, 252, 255};
constexpr ArtColor ART_GREEN{64, 200, 120, 255};   ///< good / positive
constexpr ArtColor ART_ORANGE{236, 140, 40, 255};  ///< warning
constexpr ArtColor ART_RED{220, 56, 56, 255};      ///< error / negative
constexpr ArtColor ART_RED_DARK{110, 20, 28, 255};
constexpr ArtColor ART_VIOLET{128, 92, 210, 255};  ///< rare / special
/** The colour key of BMP images: pixels of exactly this colour are transparent in the game. */
constexpr ArtColor ART_KEY_MAGENTA{255, 0, 255, 255};

/** The colour with another alpha. */
ArtColor artAlpha(ArtColor c, uint8_t alpha);
/** Linear mix of two colours (t = 0 gives a, 1 gives b), alpha mixed too. */
ArtColor artMix(ArtColor a, ArtColor b, float t);
/** Colour scaled towards black (factor < 1) or white (factor > 1: 2 is white); alpha kept. */
ArtColor artShade(ArtColor c, float factor);

// [SECTION] canvas

/** An RGBA image being drawn (row-major, 8 bits per channel, straight alpha). */
struct ArtCanvas {
    int w = 0;
    int h = 0;
    std::vector<uint8_t> rgba;
};

/** A canvas of the given size filled with one colour (transparent by default). */
ArtCanvas artCanvas(int w, int h, ArtColor fill = ART_TRANSPARENT);
/** The pixel at (x, y); transparent outside the canvas. */
ArtColor artGet(const ArtCanvas& c, int x, int y);
/** Overwrites the pixel at (x, y) (ignored outside the canvas). */
void artSet(ArtCanvas& c, int x, int y, ArtColor color);
/** Composites a colour over the pixel at (x, y) with a coverage of 0..1. */
void artBlend(ArtCanvas& c, int x, int y, ArtColor color, float coverage = 1.0f);
/** Overwrites the whole canvas with one colour. */
void artClear(ArtCanvas& c, ArtColor color);
/** Composites src over dst with its top-left at (dx, dy) and an extra opacity. */
void artComposite(ArtCanvas& dst, const ArtCanvas& src, int dx, int dy, float opacity = 1.0f);
/** Multiplies every pixel's alpha by the coverage of a mask canvas's alpha (same size). */
void artMaskAlpha(ArtCanvas& c, const ArtCanvas& mask);
/** Writes a canvas as PNG (32-bit with alpha) or, for names ending ".bmp", as a 24-bit
 *  BMP for the game's colour key: pixels with alpha below 128 become ART_KEY_MAGENTA and
 *  the others are made opaque over ART_NAVY_DEEP. Creates folders; a file that cannot be
 *  written is reported through artFailed. */
bool artSaveImage(const std::string& root, const std::string& rel, const ArtCanvas& canvas);
/** Counts a failure (a file that could not be written, a font that could not be opened)
 *  and prints it on the standard error stream; the generator then exits with status 1. */
void artFailed(const std::string& message);
/** Failures reported so far. */
int artFailures();

// [SECTION] shapes and paints

/** A point in canvas coordinates. */
struct ArtPoint {
    float x = 0;
    float y = 0;
};

/** A shape: signed distance in pixels (negative inside) and a bounding box. */
struct ArtShape {
    std::function<float(float, float)> distance;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  ///< bounding box (outside it coverage is 0)
};

/** A paint: the colour at a point. */
using ArtPaint = std::function<ArtColor(float, float)>;

/** An axis-aligned rectangle. */
ArtShape artShapeRect(float x, float y, float w, float h);
/** A rectangle with rounded corners of the given radius. */
ArtShape artShapeRoundRect(float x, float y, float w, float h, float radius);
/** A filled circle. */
ArtShape artShapeDisc(float cx, float cy, float r);
/** A ring of the given thickness centred on the circle of radius r. */
ArtShape artShapeRing(float cx, float cy, float r, float thickness);
/** A line of the given width with round ends. */
ArtShape artShapeLine(float x0, float y0, float x1, float y1, float width);
/** A simple polygon (even-odd inside test), points in order. */
ArtShape artShapePolygon(const std::vector<ArtPoint>& points);
/** A regular polygon or star: n outer points at radius r (inner radius 0 or equal to r
 *  gives a plain polygon), turned by rotation degrees (0: first point straight up). */
ArtShape artShapeStar(float cx, float cy, float r, float innerR, int n, float rotation = 0.0f);
/** Everything inside a or b. */
ArtShape artShapeUnion(const ArtShape& a, const ArtShape& b);
/** Only what is inside both a and b. */
ArtShape artShapeIntersect(const ArtShape& a, const ArtShape& b);
/** a with b cut out of it. */
ArtShape artShapeSubtract(const ArtShape& a, const ArtShape& b);
/** The shape's outline band of the given thickness (inside the edge). */
ArtShape artShapeOutline(const ArtShape& s, float thickness);

/** One colour everywhere. */
ArtPaint artPaintFlat(ArtColor c);
/** Linear gradient from c0 at (x0, y0) to c1 at (x1, y1), clamped beyond the ends. */
ArtPaint artPaintLinear(float x0, float y0, ArtColor c0, float x1, float y1, ArtColor c1);
/** Radial gradient from c0 at the centre to c1 at radius r and beyond. */
ArtPaint artPaintRadial(float cx, float cy, float r, ArtColor c0, ArtColor c1);

/** Fills a shape with a colour (anti-aliased edge). */
void artDraw(ArtCanvas& c, const ArtShape& shape, ArtColor color);
/** Fills a shape with a paint (anti-aliased edge). */
void artDrawPaint(ArtCanvas& c, const ArtShape& shape, const ArtPaint& paint);

// [SECTION] convenience primitives

/** Pixel-aligned rectangle fill (composited, no anti-aliasing). */
void artFillRect(ArtCanvas& c, int x, int y, int w, int h, ArtColor color);
/** Pixel-aligned rectangle outline of the given thickness. */
void artRect(ArtCanvas& c, int x, int y, int w, int h, int thickness, ArtColor color);
/** A filled rounded rectangle. */
void artRoundRect(ArtCanvas& c, float x, float y, float w, float h, float radius, ArtColor color);
/** A rounded rectangle outline of the given thickness (inside the edge). */
void artRoundRectOutline(ArtCanvas& c, float x, float y, float w, float h, float radius, float thickness,
                         ArtColor color);
/** A bevelled frame: a rounded outline lit from the top left (light) and shaded at the
 *  bottom right (dark); swap the colours for a sunken look. */
void artBevelFrame(ArtCanvas& c, float x, float y, float w, float h, float radius, float thickness, ArtColor light,
                   ArtColor dark);
/** A line of the given width with round ends. */
void artLine(ArtCanvas& c, float x0, float y0, float x1, float y1, float width, ArtColor color);
/** A filled circle. */
void artDisc(ArtCanvas& c, float cx, float cy, float r, ArtColor color);
/** A ring of the given thickness centred on the circle of radius r. */
void artRing(ArtCanvas& c, float cx, float cy, float r, float thickness, ArtColor color);
/** A filled simple polygon, points in order. */
void artPolygon(ArtCanvas& c, const std::vector<ArtPoint>& points, ArtColor color);
/** Linear gradient over a rectangle, vertical (top to bottom) or horizontal (left to right). */
void artLinearGradient(ArtCanvas& c, float x, float y, float w, float h, ArtColor from, ArtColor to, bool vertical);
/** A disc filled with a radial gradient. */
void artRadialGradient(ArtCanvas& c, float cx, float cy, float r, ArtColor inner, ArtColor outer);
/** A soft glow: the colour fading out from the centre to radius r (smooth falloff). */
void artGlow(ArtCanvas& c, float cx, float cy, float r, ArtColor color);

// [SECTION] repeatable variation

/** A tiny seeded generator (xorshift) for repeatable patterns. */
struct ArtRandom {
    uint32_t state;
    explicit ArtRandom(uint32_t seed) : state(seed ? seed : 0x9e3779b9u) {}
    /** Next 32-bit value. */
    uint32_t next();
    /** Uniform float in [0, 1). */
    float uniform();
    /** Float in [lo, hi). */
    float between(float lo, float hi);
    /** Integer in lo..hi, both included. */
    int range(int lo, int hi);
};

// [SECTION] asset families, one file each
/** Writes log icons, cursors, window icon (engine_art.cpp). */
void artgenEngine(const std::string& root);
/** Writes sounds and music (audio_art.cpp). */
void artgenAudio(const std::string& root);
/** Writes widgets, frames, icons (gui_art.cpp). */
void artgenGui(const std::string& root);
/** Writes owners, races, resources (game_art.cpp). */
void artgenGame(const std::string& root);
/** Writes planets, suns, nebulae, map icons (map_art.cpp). */
void artgenMap(const std::string& root);
/** Writes interface icons of the kit (icons_art.cpp). */
void artgenIcons(const std::string& root);
/** Writes owner crests and pictures, race images (owners_art.cpp). */
void artgenOwners(const std::string& root);
/** Writes top bar, minimap panel, report pictures (topbar_art.cpp). */
void artgenTopbar(const std::string& root);
/** Writes portrait layers, portrait.ini, palettes, house colours (portrait_art.cpp and the
 *  portrait_*_art.cpp files). */
void artgenPortraits(const std::string& root);
/** Writes the portrait frame, office bars, stats boxes, traits, court markers (court_art.cpp). */
void artgenCourt(const std::string& root);
/** Writes the throne room and the audience screen's icons (throne_art.cpp). */
void artgenThrone(const std::string& root);
/** Writes the ship pictures and their owner-colour masks (ships_art.cpp). */
void artgenShips(const std::string& root);
/** Writes the front end's backgrounds, title, emblem, logos and small marks (frontend_art.cpp). */
void artgenFrontend(const std::string& root);
/** Writes the favorite mark and the crew-grade badges of the military screens (military_art.cpp). */
void artgenMilitary(const std::string& root);
/** Writes the High Command's pages and picture, the fleet focus, starbase range, priority,
 *  treaty, gun, army, power and military-mark images (military_screens_art.cpp). */
void artgenMilitaryScreens(const std::string& root);
/** The research, finances and industry screens' pictures (empire_art.cpp). */
void artgenEmpire(const std::string& root);
/** Writes the ministries' hall, the council chamber, the law pictures, the house ornament,
 *  the vote marks and the reform button (politics_art.cpp). */
void artgenPolitics(const std::string& root);
/** Writes the planet screen's pictures, icons, buildings and markers (planet_screens_art.cpp). */
void artgenPlanetScreens(const std::string& root);
/** Writes the Victory tab's headings, achievement marks and the Empire's crest (victory_art.cpp). */
void artgenVictory(const std::string& root);
