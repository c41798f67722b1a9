// planet_screens_art.cpp: the art of the planet screen and the list of planets.
//
//  - images/planet/planet0..11.png, unexplored.png, blackhole.png, pulsar.png: the 516 x
//    139 pictures of the picture panel: the planet seen from orbit over the star field,
//    in the star map's planet colours (artPlanetLook), lit from the top left;
//  - images/planet/moon1..3.png: moons; images/interface/*: the panel's and the military
//    section's icons and frames; images/icon/radiation1, radiation2, biohazard, labour,
//    pophostile: small pictograms; images/capital*.png, node-cybermarch.png, larvae.png;
//  - images/building/*.png: the six 48-pixel construction pictures;
//  - images/planet_marker/*.png: the marker pictograms, drawn light so that the game tints
//    them in the marker's colour (light blue favourable, red harmful).
// Pictures the game tints (communication range, pulsar, black hole, cosmic radiation, the
// claim, defend and withdraw orders, larvae, markers) are drawn in whites and greys.
#include "tools/artgen/artgen.h"
#include "tools/artgen/artgen_shapes.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr float PI = 3.14159265f;
constexpr int BANNER_W = 516;
constexpr int BANNER_H = 139;
/** Rim drawn around the small figures. */
constexpr ArtColor RIM{5, 7, 14, 210};
/** The light grey the tinted pictures are drawn in. */
constexpr ArtColor TINTABLE{236, 240, 246, 255};

/** A figure: a dark rim one pixel around the shape, then the shape in a top-lit gradient. */
void fig(ArtCanvas& c, const ArtShape& s, ArtColor color)
{
    artDraw(c, artShapeGrow(s, 1.0f), RIM);
    artDrawPaint(c, s, artPaintLinear(0, s.y0, artShade(color, 1.2f), 0, s.y1, artShade(color, 0.8f)));
}

/** An ellipse (approximate distance, exact on its axes). */
ArtShape ellipse(float cx, float cy, float rx, float ry)
{
    ArtShape s;
    s.distance = [cx, cy, rx, ry](float x, float y) {
        const float dx = (x - cx) / rx, dy = (y - cy) / ry;
        return (std::sqrt(dx * dx + dy * dy) - 1.0f) * std::min(rx, ry);
    };
    s.x0 = cx - rx - 1;
    s.y0 = cy - ry - 1;
    s.x1 = cx + rx + 1;
    s.y1 = cy + ry + 1;
    return s;
}

/** A file name with one number. */
std::string numbered(const char* prefix, int n, const char* suffix)
{
    return std::string(prefix) + std::to_string(n) + suffix;
}

// [SECTION] The large pictures

/** The star field behind every large picture: deep navy to black, faint dust, stars. */
ArtCanvas starField(uint32_t seed, ArtColor dust)
{
    ArtCanvas c = artCanvas(BANNER_W, BANNER_H);
    artLinearGradient(c, 0, 0, BANNER_W, BANNER_H, ArtColor{10, 15, 32, 255}, ArtColor{3, 4, 10, 255}, true);
    ArtRandom rnd(seed);
    for (int i = 0; i < 5; i++)
        artGlow(c, rnd.between(0, BANNER_W), rnd.between(0, BANNER_H), rnd.between(40, 110), artAlpha(dust, 22));
    for (int i = 0; i < 170; i++) {
        const float x = rnd.between(0, BANNER_W), y = rnd.between(0, BANNER_H);
        const uint8_t a = static_cast<uint8_t>(rnd.range(60, 230));
        const ArtColor tint = rnd.range(0, 5) == 0 ? ArtColor{190, 210, 255, a} : ArtColor{255, 250, 240, a};
        if (rnd.range(0, 12) == 0) {
            artGlow(c, x, y, 3.5f, artAlpha(tint, 120));
            artDisc(c, x, y, 0.9f, tint);
        } else {
            artBlend(c, static_cast<int>(x), static_cast<int>(y), tint);
        }
    }
    return c;
}

/** A planet seen from orbit: its surface by type, lit from the top left, with its rim. */
void bigPlanet(ArtCanvas& c, int type, float cx, float cy, float r)
{
    const ArtPlanetLook look = artPlanetLook(type);
    ArtRandom rnd(static_cast<uint32_t>(7000 + type * 131));
    ArtCanvas surface = artCanvas(c.w, c.h);
    artDisc(surface, cx, cy, r, look.base);
    if (look.bands) {
        for (int i = 0; i < look.blotches * 4; i++) {
            const float y = cy - r + rnd.between(0.0f, 2.0f) * r;
            artLine(surface, cx - r - 4, y, cx + r + 4, y + rnd.between(-10, 10), rnd.between(3.0f, 12.0f),
                    artAlpha(look.detail, static_cast<uint8_t>(rnd.range(60, 150))));
        }
    } else {
        for (int i = 0; i < look.blotches * 6; i++) {
            const float a = rnd.between(0, 2 * PI), d = rnd.between(0, r * 0.95f);
            const float bx = cx + std::cos(a) * d, by = cy + std::sin(a) * d;
            const float br = rnd.between(0.04f, 0.16f) * r;
            artDrawPaint(surface, ellipse(bx, by, br * rnd.between(1.0f, 2.2f), br),
                         artPaintRadial(bx, by, br * 1.6f, artAlpha(look.detail, 230), artAlpha(look.detail, 80)));
        }
    }
    if (look.caps)
        artDrawPaint(surface, ellipse(cx, cy - r * 0.96f, r * 0.55f, r * 0.16f),
                     artPaintLinear(0, cy - r, artAlpha(ART_WHITE, 235), 0, cy - r * 0.8f, artAlpha(ART_WHITE, 120)));
    // Clouds: soft pale streaks over living worlds.
    if (type == 1 || type == 3 || type == 4 || type == 7)
        for (int i = 0; i < 24; i++) {
            const float y = cy - r + rnd.between(0.1f, 1.9f) * r, x = cx + rnd.between(-0.9f, 0.9f) * r;
            artDrawPaint(surface, ellipse(x, y, rnd.between(20, 60), rnd.between(2.5f, 6.0f)),
                         artPaintFlat(artAlpha(ART_WHITE, static_cast<uint8_t>(rnd.range(50, 110)))));
        }
    // Light from the top left, night toward the bottom right.
    artDrawPaint(
        surface, artShapeDisc(cx, cy, r),
        artPaintRadial(cx - r * 0.55f, cy - r * 0.75f, r * 1.9f, ArtColor{255, 255, 255, 50}, ArtColor{0, 0, 12, 215}));
    if (look.lights) {
        // City grids and lights, brighter toward the night side on the right.
        for (int i = 0; i < 40; i++) {
            const float y = rnd.between(0, static_cast<float>(c.h)), x = cx + rnd.between(-1.0f, 1.0f) * r;
            artLine(surface, x - 30, y, x + 30, y, 0.8f, artAlpha(look.rim, 60));
            artLine(surface, x, y - 12, x, y + 12, 0.8f, artAlpha(look.rim, 60));
        }
        for (int i = 0; i < 900; i++) {
            const float x = cx + rnd.between(-1.0f, 1.0f) * r, y = rnd.between(0, static_cast<float>(c.h));
            const float night = std::clamp((x - (cx - r)) / (2 * r), 0.0f, 1.0f);
            artDisc(surface, x, y, rnd.between(0.5f, 1.2f),
                    artAlpha(ART_GOLD_LIGHT, static_cast<uint8_t>(rnd.range(60, 140) + 110 * night)));
        }
    }
    ArtCanvas mask = artCanvas(c.w, c.h);
    artDisc(mask, cx, cy, r, ART_WHITE);
    artMaskAlpha(surface, mask);
    artGlow(c, cx, cy, r * 1.12f, artAlpha(look.rim, 70));
    artComposite(c, surface, 0, 0);
    artRing(c, cx, cy, r, 2.5f, artAlpha(look.rim, 140));
    artRing(c, cx, cy, r + 2.0f, 1.5f, artAlpha(look.rim, 60));
}

/** Planet type 0..11 over the star field, the planet's top rising from the lower edge. */
ArtCanvas drawBanner(int type)
{
    const ArtPlanetLook look = artPlanetLook(type);
    ArtCanvas c = starField(static_cast<uint32_t>(300 + type * 17), look.rim);
    bigPlanet(c, type, 278, 200, 178);
    return c;
}

/** An unexplored system: a dark silhouette behind scan lines and a question mark. */
ArtCanvas drawUnexplored()
{
    ArtCanvas c = starField(4711, ART_STEEL);
    artDisc(c, 278, 200, 178, ArtColor{6, 8, 16, 255});
    artRing(c, 278, 200, 178, 2.0f, artAlpha(ART_STEEL, 110));
    for (int y = 30; y < BANNER_H; y += 6) artLine(c, 100, y, 456, y, 1.0f, artAlpha(ART_CYAN, 18));
    // The question mark: an arc, a stem and a dot.
    const float qx = 278, qy = 58;
    for (int i = 0; i < 14; i++) {
        const float a0 = PI * (1.0f + i / 10.0f), a1 = PI * (1.0f + (i + 1) / 10.0f);
        artLine(c, qx + std::cos(a0) * 18, qy + std::sin(a0) * 18, qx + std::cos(a1) * 18, qy + std::sin(a1) * 18, 6,
                artAlpha(ART_CYAN_PALE, 170));
    }
    artLine(c, qx + 6, qy + 16, qx, qy + 26, 6, artAlpha(ART_CYAN_PALE, 170));
    artLine(c, qx, qy + 26, qx, qy + 34, 6, artAlpha(ART_CYAN_PALE, 170));
    artDisc(c, qx, qy + 46, 4, artAlpha(ART_CYAN_PALE, 190));
    return c;
}

/** A black hole: a tilted accretion disk round a black core, with its lensed glow. */
ArtCanvas drawBlackHoleBanner()
{
    ArtCanvas c = starField(9001, ART_VIOLET);
    const float cx = 258, cy = 70;
    artGlow(c, cx, cy, 130, ArtColor{120, 60, 200, 70});
    artDrawPaint(c, artShapeSubtract(ellipse(cx, cy, 200, 30), ellipse(cx, cy, 70, 12)),
                 artPaintRadial(cx, cy, 200, ArtColor{255, 240, 200, 240}, ArtColor{200, 80, 30, 40}));
    artRing(c, cx, cy, 44, 10, ArtColor{250, 170, 70, 200});
    artRing(c, cx, cy, 44, 3, ArtColor{255, 240, 210, 255});
    artDisc(c, cx, cy, 38, ArtColor{0, 0, 0, 255});
    artRing(c, cx, cy, 38, 1.5f, ArtColor{150, 100, 255, 220});
    // The near half of the disk passes in front of the core.
    artDrawPaint(c,
                 artShapeSubtract(artShapeIntersect(ellipse(cx, cy, 200, 30), artShapeRect(cx - 200, cy + 6, 400, 40)),
                                  ellipse(cx, cy, 46, 10)),
                 artPaintRadial(cx, cy, 200, ArtColor{255, 230, 180, 150}, ArtColor{200, 80, 30, 20}));
    artDrawPaint(c, artShapeIntersect(ellipse(cx, cy, 60, 12), artShapeRect(cx - 60, cy + 2, 120, 14)),
                 artPaintFlat(ArtColor{255, 225, 170, 120}));
    return c;
}

/** A pulsar: a blue-white core sweeping two beams across the field. */
ArtCanvas drawPulsarBanner()
{
    ArtCanvas c = starField(9002, ArtColor{110, 170, 255, 255});
    const float cx = 258, cy = 70;
    artGlow(c, cx, cy, 110, ArtColor{120, 180, 255, 130});
    artLine(c, cx - 260, cy + 110, cx + 260, cy - 110, 22, ArtColor{150, 200, 255, 60});
    artLine(c, cx - 260, cy + 110, cx + 260, cy - 110, 8, ArtColor{190, 225, 255, 140});
    artLine(c, cx - 260, cy + 110, cx + 260, cy - 110, 2, ART_WHITE);
    for (int i = 1; i <= 3; i++)
        artRing(c, cx, cy, 14.0f * i + 6, 1.2f, artAlpha(ART_CYAN_PALE, static_cast<uint8_t>(140 / i)));
    artGlow(c, cx, cy, 22, ART_WHITE);
    artDisc(c, cx, cy, 7, ART_WHITE);
    return c;
}

/** A moon: a grey cratered disc lit from the top left (variant 1..3 in tone). */
ArtCanvas drawMoon(int variant)
{
    ArtCanvas c = artCanvas(32, 32);
    const ArtColor tone = variant == 2   ? ArtColor{176, 160, 140, 255}
                          : variant == 3 ? ArtColor{150, 170, 190, 255}
                                         : ArtColor{170, 172, 178, 255};
    artDrawPaint(c, artShapeDisc(16, 16, 12), artPaintRadial(11, 10, 20, artShade(tone, 1.3f), artShade(tone, 0.35f)));
    ArtRandom rnd(static_cast<uint32_t>(50 + variant));
    for (int i = 0; i < 6; i++) {
        const float a = rnd.between(0, 2 * PI), d = rnd.between(0, 8);
        artRing(c, 16 + std::cos(a) * d, 16 + std::sin(a) * d, rnd.between(1.2f, 2.8f), 0.8f,
                artAlpha(artShade(tone, 0.5f), 170));
    }
    artRing(c, 16, 16, 12, 1.0f, artAlpha(ART_WHITE, 60));
    return c;
}

// [SECTION] Icons of the picture panel

/** The communication range: a dish with three arcs (light, tinted by the range class). */
ArtCanvas drawCommRange(bool source)
{
    ArtCanvas c = artCanvas(32, 32);
    const ArtColor body = source ? ART_STEEL_LIGHT : TINTABLE;
    const ArtColor waves = source ? ART_GOLD : TINTABLE;
    if (source) {
        fig(c, artShapePolygon({{12, 30}, {16, 12}, {20, 30}}), ART_STEEL);
        artLine(c, 13.5f, 24, 18.5f, 24, 1.2f, ART_STEEL_LIGHT);
    } else {
        fig(c, artShapePolygon({{9, 22}, {20, 11}, {22, 13}, {11, 24}}), body);
        artLine(c, 14, 19, 10, 29, 2.2f, body);
        artLine(c, 6, 29, 16, 29, 2.2f, body);
    }
    for (int k = 0; k < 3; k++) {
        const float r = 6.0f + 4.5f * k;
        for (int s = 0; s < 6; s++) {
            const float a0 = -PI / 2 + s * (PI / 2) / 6, a1 = a0 + (PI / 2) / 6;
            const float ox = source ? 16 : 19, oy = source ? 12 : 13;
            artLine(c, ox + std::cos(a0) * r, oy + std::sin(a0) * r, ox + std::cos(a1) * r, oy + std::sin(a1) * r, 1.6f,
                    artAlpha(waves, static_cast<uint8_t>(255 - 50 * k)));
        }
    }
    return c;
}

/** A pulsar nearby: a star with two beams (light, tinted red). */
ArtCanvas drawNearPulsar()
{
    ArtCanvas c = artCanvas(32, 32);
    artLine(c, 3, 29, 29, 3, 3.0f, artAlpha(TINTABLE, 150));
    artLine(c, 3, 29, 29, 3, 1.2f, TINTABLE);
    artGlow(c, 16, 16, 9, TINTABLE);
    artDisc(c, 16, 16, 3.5f, TINTABLE);
    return c;
}

/** A black hole nearby: a ring round a dark core (light, tinted grey). */
ArtCanvas drawNearBlackHole()
{
    ArtCanvas c = artCanvas(32, 32);
    artDrawPaint(c, artShapeSubtract(ellipse(16, 16, 15, 6), ellipse(16, 16, 7, 3)),
                 artPaintFlat(artAlpha(TINTABLE, 190)));
    artRing(c, 16, 16, 8, 2.4f, TINTABLE);
    artDisc(c, 16, 16, 6.5f, ArtColor{10, 10, 14, 255});
    return c;
}

/** Cosmic radiation: waves falling from the upper left (light, tinted orange). */
ArtCanvas drawCosmicRadiation()
{
    ArtCanvas c = artCanvas(32, 32);
    for (int k = 0; k < 3; k++) {
        const float y = 8.0f + 8.0f * k;
        for (int s = 0; s < 8; s++) {
            const float x0 = 3.0f + 3.3f * s, x1 = x0 + 3.3f;
            artLine(c, x0, y + (s % 2 ? 2.5f : -2.5f), x1, y + (s % 2 ? -2.5f : 2.5f), 1.8f, TINTABLE);
        }
    }
    artDisc(c, 27, 27, 3.2f, TINTABLE);
    return c;
}

/** The frontier world: a flag on a border post. */
ArtCanvas drawFrontier()
{
    ArtCanvas c = artCanvas(24, 24);
    artLine(c, 2, 20, 22, 20, 1.6f, artAlpha(ART_STEEL_LIGHT, 200));
    artLine(c, 7, 21, 7, 3, 1.8f, ART_STEEL_LIGHT);
    fig(c, artShapePolygon({{8, 3}, {20, 6.5f}, {8, 11}}), ART_GOLD);
    return c;
}

/** The dark rounded square behind the small feature icons. */
ArtCanvas drawIconBackground()
{
    ArtCanvas c = artCanvas(24, 24);
    artRoundRect(c, 0.5f, 0.5f, 23, 23, 4, artAlpha(ART_NAVY_DEEP, 220));
    artRoundRectOutline(c, 0.5f, 0.5f, 23, 23, 4, 1.0f, artAlpha(ART_TEAL, 200));
    return c;
}

/** The planet size: a planet inside a measuring ring. */
ArtCanvas drawPlanetSize()
{
    ArtCanvas c = artCanvas(24, 24);
    artDrawPaint(c, artShapeDisc(12, 12, 7),
                 artPaintRadial(9, 9, 10, ArtColor{120, 180, 255, 255}, ArtColor{20, 50, 110, 255}));
    artRing(c, 12, 12, 10, 1.2f, ART_STEEL_LIGHT);
    for (int i = 0; i < 4; i++) {
        const float a = i * PI / 2;
        artLine(c, 12 + std::cos(a) * 9, 12 + std::sin(a) * 9, 12 + std::cos(a) * 11.5f, 12 + std::sin(a) * 11.5f, 1.2f,
                ART_STEEL_LIGHT);
    }
    return c;
}

/** The development badge behind its number. */
ArtCanvas drawDevBadge()
{
    ArtCanvas c = artCanvas(64, 26);
    artDrawPaint(c, artShapeRoundRect(1, 1, 62, 24, 7), artPaintLinear(0, 1, ART_NAVY_LIGHT, 0, 25, ART_NAVY_DEEP));
    artBevelFrame(c, 1, 1, 62, 24, 7, 1.5f, ART_GOLD_LIGHT, ART_GOLD_DARK);
    return c;
}

/** The military section's box behind the tactical bonus. */
ArtCanvas drawMilitaryBox()
{
    ArtCanvas c = artCanvas(100, 129);
    artDrawPaint(c, artShapeRoundRect(1, 1, 98, 127, 6),
                 artPaintLinear(0, 0, ArtColor{22, 30, 52, 240}, 0, 129, ArtColor{8, 12, 24, 240}));
    artBevelFrame(c, 1, 1, 98, 127, 6, 1.5f, ART_STEEL, ART_NAVY_DEEP);
    artLine(c, 8, 42, 92, 42, 1.0f, artAlpha(ART_TEAL, 120));
    return c;
}

/** A capital: a gold crown over a star. */
ArtCanvas drawCapital()
{
    ArtCanvas c = artCanvas(24, 24);
    fig(c, artShapePolygon({{4, 18}, {4, 8}, {8.5f, 12}, {12, 5}, {15.5f, 12}, {20, 8}, {20, 18}}), ART_GOLD);
    artDisc(c, 12, 14.5f, 1.6f, ART_RED);
    artLine(c, 5, 19.5f, 19, 19.5f, 1.5f, ART_GOLD_LIGHT);
    return c;
}

/** The Hive's overmind: a pulsing violet brain-node with tendrils. */
ArtCanvas drawOvermind()
{
    ArtCanvas c = artCanvas(24, 24);
    for (int i = 0; i < 6; i++) {
        const float a = i * PI / 3 + 0.3f;
        artLine(c, 12, 12, 12 + std::cos(a) * 11, 12 + std::sin(a) * 11, 1.6f, ArtColor{180, 90, 220, 220});
    }
    fig(c, artShapeDisc(12, 12, 6.5f), ArtColor{150, 60, 200, 255});
    artDisc(c, 10, 10, 2, ArtColor{240, 190, 255, 230});
    return c;
}

/** The Cyber March matrix node: a circuit hub. */
ArtCanvas drawMatrixNode()
{
    ArtCanvas c = artCanvas(24, 24);
    for (int i = 0; i < 4; i++) {
        const float a = i * PI / 2;
        artLine(c, 12, 12, 12 + std::cos(a) * 10, 12 + std::sin(a) * 10, 1.4f, ART_CYAN);
        artDisc(c, 12 + std::cos(a) * 10, 12 + std::sin(a) * 10, 1.8f, ART_CYAN_PALE);
    }
    fig(c, artShapeRoundRect(7, 7, 10, 10, 2), ArtColor{70, 90, 110, 255});
    artRect(c, 9, 9, 6, 6, 1, ART_CYAN);
    return c;
}

/** Oog larvae: a segmented grub (light, tinted yellow or green). */
ArtCanvas drawLarvae()
{
    ArtCanvas c = artCanvas(24, 24);
    for (int i = 0; i < 5; i++) {
        const float x = 5.0f + 3.4f * i, y = 14.0f - std::sin(i * 0.8f) * 3.0f;
        fig(c, artShapeDisc(x, y, 3.6f - 0.25f * i), TINTABLE);
    }
    artDisc(c, 4, 13, 0.9f, ART_SPACE_BLACK);
    return c;
}

// [SECTION] Small pictograms (16 pixels)

/** A radiation trefoil on a coloured disc. */
ArtCanvas drawTrefoil(ArtColor disc, ArtColor blades)
{
    ArtCanvas c = artCanvas(16, 16);
    fig(c, artShapeDisc(8, 8, 7), disc);
    for (int i = 0; i < 3; i++) {
        const float a = -PI / 2 + i * 2 * PI / 3;
        std::vector<ArtPoint> blade{{8, 8}};
        for (int s = 0; s <= 4; s++) {
            const float b = a - 0.5f + s * 0.25f;
            blade.push_back({8 + std::cos(b) * 6.0f, 8 + std::sin(b) * 6.0f});
        }
        artPolygon(c, blade, blades);
    }
    artDisc(c, 8, 8, 2.2f, disc);
    artDisc(c, 8, 8, 1.2f, blades);
    return c;
}

/** The biohazard mark: three green rings round a centre. */
ArtCanvas drawBiohazard()
{
    ArtCanvas c = artCanvas(16, 16);
    fig(c, artShapeDisc(8, 8, 7), ArtColor{30, 60, 30, 255});
    for (int i = 0; i < 3; i++) {
        const float a = -PI / 2 + i * 2 * PI / 3;
        artRing(c, 8 + std::cos(a) * 3.0f, 8 + std::sin(a) * 3.0f, 2.8f, 1.4f, ART_GREEN);
    }
    artRing(c, 8, 8, 2.0f, 1.0f, ArtColor{190, 255, 190, 255});
    return c;
}

/** Labour: a hammer over a cog. */
ArtCanvas drawLabour()
{
    ArtCanvas c = artCanvas(16, 16);
    fig(c, artShapeSubtract(artShapeStar(8, 9, 6.5f, 5.0f, 12, 0), artShapeDisc(8, 9, 2.0f)), ART_STEEL_LIGHT);
    artLine(c, 4, 3, 12, 11, 1.8f, ART_GOLD_DARK);
    fig(c, artShapeRoundRect(1.5f, 1.5f, 6, 3.2f, 1), ART_GOLD);
    return c;
}

/** A hostile population: a red alien head. */
ArtCanvas drawHostilePop()
{
    ArtCanvas c = artCanvas(16, 16);
    fig(c, ellipse(8, 7.5f, 5.5f, 6.5f), ArtColor{200, 70, 60, 255});
    artDrawPaint(c, ellipse(5.6f, 7, 1.6f, 2.4f), artPaintFlat(ART_SPACE_BLACK));
    artDrawPaint(c, ellipse(10.4f, 7, 1.6f, 2.4f), artPaintFlat(ART_SPACE_BLACK));
    artLine(c, 6.5f, 11.5f, 9.5f, 11.5f, 1.0f, ART_SPACE_BLACK);
    return c;
}

// [SECTION] Order buttons and the mass orders

/** The claim flag (light, tinted light blue or grey). */
ArtCanvas drawClaim()
{
    ArtCanvas c = artCanvas(32, 32);
    artLine(c, 8, 29, 8, 3, 2.4f, TINTABLE);
    fig(c, artShapePolygon({{9, 3}, {27, 6}, {22, 10.5f}, {27, 15}, {9, 16}}), TINTABLE);
    artLine(c, 3, 29, 14, 29, 2.0f, TINTABLE);
    return c;
}

/** Operational priority: a gold chevron and an exclamation mark. */
ArtCanvas drawPriorityOrder()
{
    ArtCanvas c = artCanvas(32, 32);
    fig(c, artShapePolygon({{4, 24}, {16, 6}, {28, 24}, {22, 24}, {16, 15}, {10, 24}}), ART_GOLD);
    fig(c, artShapeRoundRect(14, 17, 4, 8, 1.5f), ART_WHITE);
    fig(c, artShapeDisc(16, 28, 2), ART_WHITE);
    return c;
}

/** Defend: a shield (light, tinted green or grey). */
ArtCanvas drawDefend()
{
    ArtCanvas c = artCanvas(32, 32);
    const std::vector<ArtPoint> shield{{5, 5}, {27, 5}, {27, 16}, {16, 29}, {5, 16}};
    fig(c, artShapePolygon(shield), TINTABLE);
    artDraw(c, artShapeOutline(artShapePolygon({{9, 9}, {23, 9}, {23, 16}, {16, 24.5f}, {9, 16}}), 1.4f),
            artAlpha(ART_STEEL, 200));
    return c;
}

/** Withdraw: an arrow turning back (light, tinted). */
ArtCanvas drawWithdraw()
{
    ArtCanvas c = artCanvas(32, 32);
    for (int s = 0; s < 10; s++) {
        const float a0 = -PI / 2 + s * PI / 10, a1 = a0 + PI / 10;
        artLine(c, 16 + std::cos(a0) * 9, 15 + std::sin(a0) * 9, 16 + std::cos(a1) * 9, 15 + std::sin(a1) * 9, 3.2f,
                TINTABLE);
    }
    artLine(c, 16, 24, 9, 24, 3.2f, TINTABLE);
    fig(c, artShapePolygon({{3, 24}, {10, 18}, {10, 30}}), TINTABLE);
    return c;
}

/** Strategic weapons: a missile with a radiation mark. */
ArtCanvas drawStrategic()
{
    ArtCanvas c = artCanvas(32, 32);
    fig(c, artShapePolygon({{6, 26}, {22, 10}, {27, 5}, {26, 12}, {10, 28}}), ART_STEEL_LIGHT);
    fig(c, artShapePolygon({{6, 22}, {3, 29}, {10, 26}}), ART_RED);
    artComposite(c, drawTrefoil(ArtColor{230, 200, 40, 255}, ART_SPACE_BLACK), 15, 15);
    return c;
}

/** Mass orders: three flags in a row over a list. */
ArtCanvas drawMassOrders()
{
    ArtCanvas c = artCanvas(36, 36);
    artRoundRect(c, 1, 1, 34, 34, 5, artAlpha(ART_NAVY, 230));
    artRoundRectOutline(c, 1, 1, 34, 34, 5, 1.2f, ART_TEAL);
    const ArtColor flags[3] = {ART_CYAN, ART_GOLD, ART_GREEN};
    for (int i = 0; i < 3; i++) {
        const float x = 8.0f + 9.0f * i;
        artLine(c, x, 28, x, 8, 1.6f, ART_STEEL_LIGHT);
        fig(c, artShapePolygon({{x + 0.5f, 8}, {x + 7, 10.5f}, {x + 0.5f, 14}}), flags[i]);
    }
    artLine(c, 5, 30, 31, 30, 1.4f, ART_STEEL_LIGHT);
    return c;
}

// [SECTION] Buildings (48 pixels)

/** The ground line and sky of a building picture. */
ArtCanvas buildingBase(ArtColor glow)
{
    ArtCanvas c = artCanvas(48, 48);
    artRoundRect(c, 0.5f, 0.5f, 47, 47, 6, artAlpha(ART_NAVY_DEEP, 230));
    artGlow(c, 24, 30, 22, artAlpha(glow, 60));
    artRoundRectOutline(c, 0.5f, 0.5f, 47, 47, 6, 1.2f, artAlpha(ART_STEEL, 220));
    artFillRect(c, 4, 40, 40, 3, ArtColor{60, 70, 90, 255});
    return c;
}

/** Construct: a crane lifting a block. */
ArtCanvas drawConstruct()
{
    ArtCanvas c = buildingBase(ART_GOLD);
    artLine(c, 14, 40, 14, 9, 2.6f, ART_GOLD);
    artLine(c, 8, 10, 38, 10, 2.6f, ART_GOLD);
    for (int i = 0; i < 5; i++) artLine(c, 14, 12 + 6 * i, 14 + 2.5f, 9 + 6 * i, 1.0f, ART_GOLD_DARK);
    artLine(c, 32, 10, 32, 22, 1.0f, ART_STEEL_LIGHT);
    fig(c, artShapeRect(27, 22, 10, 8), ART_TEAL);
    fig(c, artShapeRect(22, 32, 18, 8), ART_STEEL);
    artLine(c, 31, 33, 31, 39, 1.5f, ART_WHITE);
    artLine(c, 28, 36, 34, 36, 1.5f, ART_WHITE);
    return c;
}

/** The capital's academy: a domed palace with columns. */
ArtCanvas drawAcademy()
{
    ArtCanvas c = buildingBase(ART_GOLD);
    fig(c, artShapeRect(8, 24, 32, 16), ArtColor{220, 210, 180, 255});
    fig(c, artShapeIntersect(artShapeDisc(24, 24, 10), artShapeRect(12, 12, 24, 12)), ART_GOLD);
    artLine(c, 24, 14, 24, 8, 1.4f, ART_GOLD_LIGHT);
    for (int i = 0; i < 5; i++) artFillRect(c, 10 + 6 * i, 27, 2, 12, ArtColor{150, 140, 120, 255});
    fig(c, artShapePolygon({{6, 25}, {24, 19}, {42, 25}}), ArtColor{200, 190, 160, 255});
    return c;
}

/** The starbase: a ring station over the planet's horizon. */
ArtCanvas drawStarbaseBuilding()
{
    ArtCanvas c = buildingBase(ART_CYAN);
    artRing(c, 24, 21, 13, 3.0f, ART_STEEL_LIGHT);
    artRing(c, 24, 21, 13, 1.0f, ART_CYAN);
    for (int i = 0; i < 4; i++) {
        const float a = i * PI / 2 + PI / 4;
        artLine(c, 24, 21, 24 + std::cos(a) * 12, 21 + std::sin(a) * 12, 1.6f, ART_STEEL);
    }
    fig(c, artShapeDisc(24, 21, 4.5f), ART_TEAL);
    artDisc(c, 24, 21, 1.6f, ART_CYAN_PALE);
    return c;
}

/** The fortress: battlements and a gate. */
ArtCanvas drawFortressBuilding()
{
    ArtCanvas c = buildingBase(ART_RED);
    fig(c, artShapeRect(7, 20, 34, 20), ArtColor{140, 130, 120, 255});
    for (int i = 0; i < 5; i++) fig(c, artShapeRect(7 + 7.5f * i, 15, 4, 6), ArtColor{160, 150, 140, 255});
    fig(c, artShapeRect(4, 12, 9, 28), ArtColor{120, 112, 104, 255});
    fig(c, artShapeRect(35, 12, 9, 28), ArtColor{120, 112, 104, 255});
    artDraw(c, artShapeUnion(artShapeRect(20, 30, 8, 10), artShapeDisc(24, 30, 4)), ART_SPACE_BLACK);
    return c;
}

/** The communication tower: a lattice mast radiating arcs. */
ArtCanvas drawTowerBuilding()
{
    ArtCanvas c = buildingBase(ArtColor{140, 255, 200, 255});
    artLine(c, 18, 40, 24, 8, 2.0f, ART_STEEL_LIGHT);
    artLine(c, 30, 40, 24, 8, 2.0f, ART_STEEL_LIGHT);
    for (int i = 0; i < 4; i++) artLine(c, 19.5f + i * 1.2f, 36 - 7 * i, 28.5f - i * 1.2f, 36 - 7 * i, 1.2f, ART_STEEL);
    artDisc(c, 24, 8, 2.4f, ArtColor{140, 255, 200, 255});
    for (int k = 1; k <= 3; k++)
        for (int s = 0; s < 6; s++) {
            const float a0 = -PI * 0.9f + s * 0.3f, a1 = a0 + 0.3f, r = 5.0f * k;
            artLine(c, 24 + std::cos(a0) * r, 8 + std::sin(a0) * r * 0.8f + 4, 24 + std::cos(a1) * r,
                    8 + std::sin(a1) * r * 0.8f + 4, 1.2f,
                    artAlpha(ArtColor{140, 255, 200, 255}, static_cast<uint8_t>(240 - 60 * k)));
        }
    return c;
}

/** The alien fortress: a spiked organic citadel. */
ArtCanvas drawAlienFortress()
{
    ArtCanvas c = buildingBase(ART_VIOLET);
    fig(c, artShapeStar(24, 28, 16, 8, 7, 0), ArtColor{110, 60, 140, 255});
    fig(c, ellipse(24, 30, 11, 9), ArtColor{80, 140, 70, 255});
    artDisc(c, 24, 30, 3.5f, ArtColor{220, 240, 100, 255});
    artDisc(c, 24, 30, 1.5f, ART_SPACE_BLACK);
    return c;
}

// [SECTION] Marker pictograms (32 pixels, light: tinted by the marker's colour)

/** A head and shoulders. */
ArtShape bust(float cx, float top, float s)
{
    return artShapeUnion(artShapeDisc(cx, top + 5 * s, 4.6f * s),
                         artShapeRoundRect(cx - 8 * s, top + 11 * s, 16 * s, 12 * s, 5 * s));
}

ArtCanvas markerCanvas() { return artCanvas(32, 32); }

ArtCanvas drawMarker(const std::string& name)
{
    ArtCanvas c = markerCanvas();
    const ArtColor L = TINTABLE;
    if (name == "peacekeepers") {  // a shield with an olive branch
        fig(c, artShapePolygon({{6, 5}, {26, 5}, {26, 15}, {16, 29}, {6, 15}}), L);
        artLine(c, 11, 20, 21, 10, 1.6f, ART_NAVY);
        for (int i = 0; i < 3; i++) artDisc(c, 13.0f + 3 * i, 17.0f - 3 * i, 1.4f, ART_NAVY);
    } else if (name == "counterintelligence") {  // an open eye
        fig(c, ellipse(16, 16, 13, 7.5f), L);
        artDisc(c, 16, 16, 4.5f, ART_NAVY);
        artDisc(c, 17.5f, 14.5f, 1.3f, L);
    } else if (name == "patriots") {  // a raised banner with a star
        artLine(c, 8, 30, 8, 3, 2.2f, L);
        fig(c, artShapeRect(9, 4, 18, 12), L);
        artDraw(c, artShapeStar(18, 10, 4.5f, 2, 5, 0), ART_NAVY);
    } else if (name == "agents") {  // a hooded figure
        fig(c, artShapeUnion(artShapePolygon({{16, 3}, {25, 14}, {24, 29}, {8, 29}, {7, 14}}), artShapeDisc(16, 12, 6)),
            L);
        artDraw(c, ellipse(16, 14, 4.5f, 3.5f), ART_NAVY);
    } else if (name == "militia") {  // crossed spears
        artLine(c, 6, 28, 24, 6, 2.2f, L);
        artLine(c, 26, 28, 8, 6, 2.2f, L);
        fig(c, artShapePolygon({{24, 6}, {28, 2}, {27, 9}}), L);
        fig(c, artShapePolygon({{8, 6}, {4, 2}, {5, 9}}), L);
    } else if (name == "press") {  // a quill over a scroll
        fig(c, artShapeRoundRect(5, 15, 22, 13, 3), L);
        for (int i = 0; i < 3; i++) artLine(c, 8, 19.0f + 3 * i, 22, 19.0f + 3 * i, 1.0f, ART_NAVY);
        fig(c, artShapePolygon({{26, 2}, {20, 16}, {18, 15}, {23, 3}}), L);
    } else if (name == "generic_personnel") {
        fig(c, bust(16, 3, 1.1f), L);
    } else if (name == "tradeguild") {  // stacked coins and scales
        for (int i = 0; i < 3; i++) fig(c, ellipse(11, 25.0f - 4 * i, 7, 2.8f), L);
        artLine(c, 23, 28, 23, 8, 1.8f, L);
        artLine(c, 17, 10, 29, 10, 1.8f, L);
        fig(c, ellipse(18, 16, 3, 1.5f), L);
        fig(c, ellipse(28, 16, 3, 1.5f), L);
    } else if (name == "riots") {  // a raised fist
        fig(c, artShapeRoundRect(9, 8, 14, 12, 4), L);
        fig(c, artShapeRect(12, 19, 9, 11), L);
        for (int i = 0; i < 3; i++) artLine(c, 12.5f + 3.5f * i, 9, 12.5f + 3.5f * i, 14, 1.0f, ART_NAVY);
    } else if (name == "dissidents") {  // a megaphone
        fig(c, artShapePolygon({{6, 13}, {12, 13}, {26, 5}, {26, 27}, {12, 19}, {6, 19}}), L);
        artLine(c, 9, 20, 11, 28, 2.0f, L);
    } else if (name == "crime") {  // a masked face
        fig(c, ellipse(16, 16, 11, 13), L);
        fig(c, artShapeRoundRect(4, 10, 24, 7, 3), ART_NAVY);
        artDisc(c, 11, 13.5f, 1.8f, L);
        artDisc(c, 21, 13.5f, 1.8f, L);
    } else if (name == "smugglers") {  // a crate with straps
        fig(c, artShapeRect(6, 9, 20, 18), L);
        artLine(c, 6, 18, 26, 18, 1.2f, ART_NAVY);
        artLine(c, 12, 9, 12, 27, 1.2f, ART_NAVY);
        artLine(c, 20, 9, 20, 27, 1.2f, ART_NAVY);
    } else if (name == "alien" || name == "alien_saboteur") {  // an alien head (with a fused bomb)
        fig(c, ellipse(name == "alien" ? 16 : 13, 14, 9, 11), L);
        const float cx = name == "alien" ? 16 : 13;
        artDrawPaint(c, ellipse(cx - 4, 13, 2.6f, 4), artPaintFlat(ART_NAVY));
        artDrawPaint(c, ellipse(cx + 4, 13, 2.6f, 4), artPaintFlat(ART_NAVY));
        if (name == "alien_saboteur") {
            fig(c, artShapeDisc(24, 24, 6), L);
            artLine(c, 27, 19, 30, 15, 1.4f, L);
            artDisc(c, 30.5f, 14, 1.6f, ART_NAVY);
        }
    }
    return c;
}

}  // namespace

/** Writes every picture of the planet screen and the list of planets below root. */
void artgenPlanetScreens(const std::string& root)
{
    for (int type = 0; type <= 11; type++)
        artSaveImage(root, numbered("images/planet/planet", type, ".png"), drawBanner(type));
    artSaveImage(root, "images/planet/unexplored.png", drawUnexplored());
    artSaveImage(root, "images/planet/blackhole.png", drawBlackHoleBanner());
    artSaveImage(root, "images/planet/pulsar.png", drawPulsarBanner());
    for (int v = 1; v <= 3; v++) artSaveImage(root, numbered("images/planet/moon", v, ".png"), drawMoon(v));

    artSaveImage(root, "images/interface/commrange.png", drawCommRange(false));
    artSaveImage(root, "images/interface/commrangesource.png", drawCommRange(true));
    artSaveImage(root, "images/interface/pulsar.png", drawNearPulsar());
    artSaveImage(root, "images/interface/blackhole.png", drawNearBlackHole());
    artSaveImage(root, "images/interface/cosmicradiation.png", drawCosmicRadiation());
    artSaveImage(root, "images/interface/frontierplanet.png", drawFrontier());
    artSaveImage(root, "images/interface/bgres.png", drawIconBackground());
    artSaveImage(root, "images/interface/planetsize.png", drawPlanetSize());
    artSaveImage(root, "images/interface/planet-dev-level.png", drawDevBadge());
    artSaveImage(root, "images/interface/planet-military-box.png", drawMilitaryBox());
    artSaveImage(root, "images/interface/claim_yes_big.png", drawClaim());
    artSaveImage(root, "images/interface/order_priority.png", drawPriorityOrder());
    artSaveImage(root, "images/interface/order_defend.png", drawDefend());
    artSaveImage(root, "images/interface/order_withdraw.png", drawWithdraw());
    artSaveImage(root, "images/interface/military-strategic.png", drawStrategic());
    artSaveImage(root, "images/interface/massorders.png", drawMassOrders());

    artSaveImage(root, "images/capital.png", drawCapital());
    artSaveImage(root, "images/capital-hive.png", drawOvermind());
    artSaveImage(root, "images/node-cybermarch.png", drawMatrixNode());
    artSaveImage(root, "images/larvae.png", drawLarvae());

    artSaveImage(root, "images/icon/radiation1.png", drawTrefoil(ArtColor{230, 200, 40, 255}, ART_SPACE_BLACK));
    artSaveImage(root, "images/icon/radiation2.png", drawTrefoil(ArtColor{236, 90, 40, 255}, ART_SPACE_BLACK));
    artSaveImage(root, "images/icon/biohazard.png", drawBiohazard());
    artSaveImage(root, "images/icon/labour.png", drawLabour());
    artSaveImage(root, "images/icon/pophostile.png", drawHostilePop());

    artSaveImage(root, "images/building/construct.png", drawConstruct());
    artSaveImage(root, "images/building/academy1_48.png", drawAcademy());
    artSaveImage(root, "images/building/lab1_48.png", drawStarbaseBuilding());
    artSaveImage(root, "images/building/building_test3.png", drawFortressBuilding());
    artSaveImage(root, "images/building/factory2_48.png", drawTowerBuilding());
    artSaveImage(root, "images/building/alien_fortress.png", drawAlienFortress());

    for (const char* name :
         {"peacekeepers", "counterintelligence", "patriots", "agents", "militia", "press", "generic_personnel",
          "tradeguild", "riots", "dissidents", "crime", "smugglers", "alien", "alien_saboteur"})
        artSaveImage(root, std::string("images/planet_marker/") + name + ".png", drawMarker(name));
}
