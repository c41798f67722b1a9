// map_art.cpp: the star map's art: planet and sun sprites, the black hole and the pulsar,
// the base circle, outlines and markers, the star field and nebula pictures, facility and
// rank icons, resource-mode icons, satellites and the noble-house shields and crests.
//
// Pictures the map tints (circle, outlines, nebulae, stars, crests, shields) are drawn in
// white and greys so that the drawing colour decides their hue; sprites are full colour.
// Planets are lit from the top left with a soft terminator so that a whole galaxy reads
// as one dark-space scene.
#include <cmath>
#include <string>

#include "tools/artgen/artgen.h"
#include "tools/artgen/artgen_shapes.h"

namespace {

constexpr float MAP_ART_PI = 3.14159265f;

/** A file name with one number: prefix, number, suffix. */
std::string numbered(const char* prefix, int a, const char* suffix)
{
    return std::string(prefix) + std::to_string(a) + suffix;
}

/** A file name with two numbers joined by a dash. */
std::string numbered2(const char* prefix, int a, int b, const char* suffix)
{
    return std::string(prefix) + std::to_string(a) + "-" + std::to_string(b) + suffix;
}

// [SECTION] planets and suns

/** A planet sprite of size n: surface, lighting, rim, terminator. */
ArtCanvas drawPlanetSprite(int n, int type)
{
    const ArtPlanetLook look = artPlanetLook(type);
    const float c = n / 2.0f, r = n * 0.40f;
    ArtRandom rnd(static_cast<uint32_t>(1000 + type * 7919));

    ArtCanvas surface = artCanvas(n, n);
    artDisc(surface, c, c, r, look.base);
    if (look.bands) {
        for (int i = 0; i < look.blotches; i++) {
            const float y = c - r + rnd.between(0.1f, 1.9f) * r;
            artLine(surface, c - r - 2, y, c + r + 2, y + rnd.between(-3, 3), rnd.between(1.5f, 4.0f) * n / 64.0f,
                    artAlpha(look.detail, static_cast<uint8_t>(rnd.range(110, 200))));
        }
    } else {
        for (int i = 0; i < look.blotches; i++) {
            const float a = rnd.between(0, 2 * MAP_ART_PI), d = rnd.between(0, r * 0.9f);
            artDisc(surface, c + std::cos(a) * d, c + std::sin(a) * d, rnd.between(0.12f, 0.3f) * r,
                    artAlpha(look.detail, static_cast<uint8_t>(rnd.range(140, 230))));
        }
    }
    if (look.caps) {
        artDisc(surface, c, c - r * 1.02f, r * 0.42f, artAlpha(ART_WHITE, 220));
        artDisc(surface, c, c + r * 1.05f, r * 0.32f, artAlpha(ART_WHITE, 200));
    }
    if (look.lights) {
        for (int i = 0; i < 40; i++) {
            const float a = rnd.between(0, 2 * MAP_ART_PI), d = rnd.between(0, r * 0.85f);
            artDisc(surface, c + std::cos(a) * d, c + std::sin(a) * d, n / 90.0f + 0.4f,
                    artAlpha(ART_GOLD_LIGHT, static_cast<uint8_t>(rnd.range(150, 255))));
        }
    }
    // Shading: light from the top left, night on the bottom right.
    artDrawPaint(
        surface, artShapeDisc(c, c, r),
        artPaintRadial(c - r * 0.45f, c - r * 0.45f, r * 1.7f, ArtColor{255, 255, 255, 40}, ArtColor{0, 0, 10, 190}));
    ArtCanvas mask = artCanvas(n, n);
    artDisc(mask, c, c, r, ART_WHITE);
    artMaskAlpha(surface, mask);

    ArtCanvas out = artCanvas(n, n);
    artGlow(out, c, c, r * 1.25f, artAlpha(look.rim, 90));
    artComposite(out, surface, 0, 0);
    artRing(out, c, c, r, std::max(1.0f, n / 48.0f), artAlpha(look.rim, 150));
    return out;
}

/** A black hole: a dark core inside a glowing accretion ring. */
ArtCanvas drawBlackHole(int n)
{
    const float c = n / 2.0f;
    ArtCanvas out = artCanvas(n, n);
    artGlow(out, c, c, n * 0.48f, ArtColor{120, 60, 200, 120});
    artRing(out, c, c, n * 0.28f, n * 0.08f, ArtColor{250, 170, 70, 230});
    artRing(out, c, c, n * 0.28f, n * 0.03f, ArtColor{255, 240, 200, 255});
    artDisc(out, c, c, n * 0.22f, ArtColor{0, 0, 0, 255});
    artRing(out, c, c, n * 0.22f, 1.5f, ArtColor{140, 90, 255, 200});
    return out;
}

/** A pulsar: a blue-white core with two beams. */
ArtCanvas drawPulsar(int n)
{
    const float c = n / 2.0f;
    ArtCanvas out = artCanvas(n, n);
    artGlow(out, c, c, n * 0.45f, ArtColor{120, 180, 255, 150});
    artLine(out, c - n * 0.42f, c + n * 0.30f, c + n * 0.42f, c - n * 0.30f, n * 0.05f, ArtColor{180, 220, 255, 150});
    artLine(out, c - n * 0.42f, c + n * 0.30f, c + n * 0.42f, c - n * 0.30f, n * 0.015f, ART_WHITE);
    artGlow(out, c, c, n * 0.16f, ART_WHITE);
    artDisc(out, c, c, n * 0.07f, ART_WHITE);
    return out;
}

/** Sun colours by star colour 1..6: red, brown, orange, yellow, white, blue. */
ArtColor sunColour(int colour)
{
    switch (colour) {
    case 1: return {230, 70, 50, 255};
    case 2: return {150, 90, 60, 255};
    case 3: return {250, 150, 50, 255};
    case 4: return {255, 230, 110, 255};
    case 5: return {245, 245, 255, 255};
    case 6: return {110, 170, 255, 255};
    default: return ART_WHITE;
    }
}

/** A sun: corona glow, bright disc, hot core. */
ArtCanvas drawSun(int n, int colour)
{
    const ArtColor col = sunColour(colour);
    const float c = n / 2.0f;
    const float size = colour == 2 ? 0.26f : 0.32f;  // brown dwarfs are small
    ArtCanvas out = artCanvas(n, n);
    artGlow(out, c, c, n * 0.48f, artAlpha(col, 150));
    artDrawPaint(out, artShapeDisc(c, c, n * size),
                 artPaintRadial(c - n * 0.06f, c - n * 0.06f, n * size * 1.2f, artMix(col, ART_WHITE, 0.7f), col));
    artRing(out, c, c, n * size, 1.0f, artAlpha(artShade(col, 1.3f), 200));
    return out;
}

// [SECTION] outlines and markers (white, tinted by the map)

ArtCanvas drawCircle(int n)
{
    ArtCanvas out = artCanvas(n, n);
    artDisc(out, n / 2.0f, n / 2.0f, n / 2.0f - 1, ART_WHITE);
    return out;
}

/** A thin ring with four ticks: the hover outline. */
ArtCanvas drawOutlinePlanet(int n)
{
    const float c = n / 2.0f, r = n * 0.42f;
    ArtCanvas out = artCanvas(n, n);
    artRing(out, c, c, r, n / 32.0f, ART_WHITE);
    for (int i = 0; i < 4; i++) {
        const float a = i * MAP_ART_PI / 2 + MAP_ART_PI / 4;
        artLine(out, c + std::cos(a) * (r - n * 0.06f), c + std::sin(a) * (r - n * 0.06f),
                c + std::cos(a) * (r + n * 0.06f), c + std::sin(a) * (r + n * 0.06f), n / 28.0f, ART_WHITE);
    }
    return out;
}

/** A dashed ring (expansion priority, claims). */
ArtCanvas drawDashedRing(int n, int dashes, float thickness)
{
    const float c = n / 2.0f, r = n * 0.42f;
    ArtCanvas out = artCanvas(n, n);
    for (int i = 0; i < dashes; i++) {
        const float a0 = i * 2 * MAP_ART_PI / dashes, a1 = a0 + MAP_ART_PI / dashes;
        const int steps = 6;
        for (int s = 0; s < steps; s++) {
            const float b0 = a0 + (a1 - a0) * s / steps, b1 = a0 + (a1 - a0) * (s + 1) / steps;
            artLine(out, c + std::cos(b0) * r, c + std::sin(b0) * r, c + std::cos(b1) * r, c + std::sin(b1) * r,
                    thickness, ART_WHITE);
        }
    }
    return out;
}

/** A triangle warning frame around the planet. */
ArtCanvas drawOutlineWarning(int n)
{
    const float c = n / 2.0f;
    ArtCanvas out = artCanvas(n, n);
    const float r = n * 0.46f;
    std::vector<ArtPoint> tri;
    for (int i = 0; i < 3; i++) {
        const float a = -MAP_ART_PI / 2 + i * 2 * MAP_ART_PI / 3;
        tri.push_back({c + std::cos(a) * r, c + 4 + std::sin(a) * r});
    }
    artDraw(out, artShapeOutline(artShapePolygon(tri), n / 18.0f), ART_WHITE);
    artRing(out, c, c + 2, n * 0.2f, n / 40.0f, artAlpha(ART_WHITE, 160));
    return out;
}

/** The rift outline: a jagged double ring. */
ArtCanvas drawOutlineRift(int n)
{
    const float c = n / 2.0f;
    ArtCanvas out = artCanvas(n, n);
    artDraw(out, artShapeOutline(artShapeStar(c, c, n * 0.47f, n * 0.40f, 16, 0), n / 40.0f), ART_WHITE);
    artRing(out, c, c, n * 0.36f, n / 64.0f, artAlpha(ART_WHITE, 170));
    return out;
}

/** The no-recon marker: an eye crossed out (b big, s small). */
ArtCanvas drawNoRecon(int n)
{
    const float c = n / 2.0f;
    ArtCanvas out = artCanvas(n, n);
    const float t = std::max(1.2f, n / 16.0f);
    std::vector<ArtPoint> eye;
    for (int i = 0; i <= 16; i++) {
        const float a = MAP_ART_PI * i / 16;
        eye.push_back({c - n * 0.38f * std::cos(a), c - n * 0.2f * std::sin(a)});
    }
    for (int i = 1; i < 16; i++) {
        const float a = MAP_ART_PI * i / 16;
        eye.push_back({c + n * 0.38f * std::cos(a), c + n * 0.2f * std::sin(a)});
    }
    artDraw(out, artShapePolygon(eye), ArtColor{40, 30, 30, 170});
    artDraw(out, artShapeOutline(artShapePolygon(eye), t * 0.8f), ArtColor{230, 120, 100, 255});
    artDisc(out, c, c, n * 0.09f, ArtColor{230, 120, 100, 255});
    artLine(out, c - n * 0.36f, c + n * 0.36f, c + n * 0.36f, c - n * 0.36f, t, ArtColor{240, 70, 60, 255});
    return out;
}

// [SECTION] facility, rank and resource icons

/** The military base: a ring station with docking spokes. */
ArtCanvas drawMilitaryBase(int n)
{
    const float c = n / 2.0f;
    ArtCanvas out = artCanvas(n, n);
    artRing(out, c, c, n * 0.40f, n / 22.0f, ArtColor{170, 200, 230, 255});
    for (int i = 0; i < 4; i++) {
        const float a = i * MAP_ART_PI / 2;
        artLine(out, c + std::cos(a) * n * 0.40f, c + std::sin(a) * n * 0.40f, c + std::cos(a) * n * 0.47f,
                c + std::sin(a) * n * 0.47f, n / 16.0f, ART_CYAN);
    }
    return out;
}

/** The fortress: a thick hexagonal shield ring. */
ArtCanvas drawFortress(int n)
{
    const float c = n / 2.0f;
    ArtCanvas out = artCanvas(n, n);
    artDraw(out, artShapeOutline(artShapeStar(c, c, n * 0.46f, 0, 6, 0), n / 14.0f), ArtColor{200, 180, 120, 255});
    artDraw(out, artShapeOutline(artShapeStar(c, c, n * 0.46f, 0, 6, 0), n / 40.0f), ART_GOLD_LIGHT);
    return out;
}

/** The communication tower: arcs radiating to the upper right. */
ArtCanvas drawCommTower(int n)
{
    const float c = n / 2.0f;
    ArtCanvas out = artCanvas(n, n);
    for (int k = 0; k < 3; k++) {
        const float r = n * (0.34f + 0.05f * k);
        for (int s = 0; s < 8; s++) {
            const float a0 = -MAP_ART_PI / 2 + s * (MAP_ART_PI / 2) / 8, a1 = a0 + (MAP_ART_PI / 2) / 8;
            artLine(out, c + std::cos(a0) * r, c + std::sin(a0) * r, c + std::cos(a1) * r, c + std::sin(a1) * r,
                    n / 40.0f + 0.5f, artAlpha(ArtColor{140, 255, 200, 255}, static_cast<uint8_t>(230 - 50 * k)));
        }
    }
    artDisc(out, c + n * 0.28f, c - n * 0.28f, n / 22.0f, ArtColor{140, 255, 200, 255});
    return out;
}

/** A rank badge: a small shield with 1..3 chevrons or a crown (emperor). */
ArtCanvas drawRankBadge(int n, int chevrons, bool crown, ArtColor colour)
{
    const float c = n / 2.0f;
    ArtCanvas out = artCanvas(n, n);
    const std::vector<ArtPoint> shield{{c - n * 0.38f, n * 0.12f},
                                       {c + n * 0.38f, n * 0.12f},
                                       {c + n * 0.38f, n * 0.55f},
                                       {c, n * 0.92f},
                                       {c - n * 0.38f, n * 0.55f}};
    artDrawPaint(out, artShapePolygon(shield),
                 artPaintLinear(0, 0, artShade(colour, 1.3f), 0, n, artShade(colour, 0.5f)));
    artDraw(out, artShapeOutline(artShapePolygon(shield), n / 16.0f), ART_SPACE_BLACK);
    if (crown) {
        const std::vector<ArtPoint> cr{
            {c - n * 0.24f, n * 0.58f}, {c - n * 0.24f, n * 0.30f}, {c - n * 0.12f, n * 0.44f}, {c, n * 0.24f},
            {c + n * 0.12f, n * 0.44f}, {c + n * 0.24f, n * 0.30f}, {c + n * 0.24f, n * 0.58f}};
        artPolygon(out, cr, ART_WHITE);
    }
    for (int i = 0; i < chevrons; i++) {
        const float y = n * (0.32f + 0.16f * i);
        artLine(out, c - n * 0.22f, y, c, y + n * 0.12f, n / 12.0f, ART_WHITE);
        artLine(out, c, y + n * 0.12f, c + n * 0.22f, y, n / 12.0f, ART_WHITE);
    }
    return out;
}

/** The megalopolis badge: three towers on a disc. */
ArtCanvas drawMegalopolis(int n)
{
    const float c = n / 2.0f;
    ArtCanvas out = artCanvas(n, n);
    artDisc(out, c, c, n * 0.44f, ART_NAVY);
    artRing(out, c, c, n * 0.44f, n / 16.0f, ART_GOLD);
    artFillRect(out, static_cast<int>(c - n * 0.24f), static_cast<int>(n * 0.42f), n / 7, static_cast<int>(n * 0.34f),
                ART_GOLD_LIGHT);
    artFillRect(out, static_cast<int>(c - n * 0.06f), static_cast<int>(n * 0.22f), n / 7, static_cast<int>(n * 0.54f),
                ART_WHITE);
    artFillRect(out, static_cast<int>(c + n * 0.12f), static_cast<int>(n * 0.34f), n / 7, static_cast<int>(n * 0.42f),
                ART_GOLD_LIGHT);
    return out;
}

/** Ruins: broken columns (variant 1..3). */
ArtCanvas drawRuins(int n, int variant)
{
    ArtCanvas out = artCanvas(n, n);
    ArtRandom rnd(static_cast<uint32_t>(77 + variant));
    artFillRect(out, n / 8, n * 3 / 4, n * 3 / 4, n / 10, ArtColor{200, 190, 160, 255});
    for (int i = 0; i < 3; i++) {
        const int h = rnd.range(n / 4, n / 2);
        const int x = n / 5 + i * n / 4;
        artFillRect(out, x, n * 3 / 4 - h, n / 8, h, ArtColor{220, 210, 180, 255});
        artRect(out, x, n * 3 / 4 - h, n / 8, h, 1, ArtColor{90, 80, 60, 255});
    }
    return out;
}

/** An alien egg: a glossy green ovoid with spots. */
ArtCanvas drawAlienEgg(int n)
{
    const float c = n / 2.0f;
    ArtCanvas out = artCanvas(n, n);
    std::vector<ArtPoint> egg;
    for (int i = 0; i < 24; i++) {
        const float a = i * 2 * MAP_ART_PI / 24;
        const float ry = n * (std::sin(a) < 0 ? 0.42f : 0.34f);
        egg.push_back({c + std::cos(a) * n * 0.3f, c + 4 + std::sin(a) * ry});
    }
    artDrawPaint(out, artShapePolygon(egg),
                 artPaintRadial(c - 4, c - 4, n * 0.5f, ArtColor{200, 255, 170, 255}, ArtColor{40, 110, 50, 255}));
    artDisc(out, c + 3, c + 6, n / 14.0f, ArtColor{30, 70, 40, 255});
    artDisc(out, c - 4, c + 10, n / 18.0f, ArtColor{30, 70, 40, 255});
    return out;
}

/** The Mechatron origin mark: a cog. */
ArtCanvas drawMechatrons(int n)
{
    const float c = n / 2.0f;
    ArtCanvas out = artCanvas(n, n);
    artDraw(out, artShapeSubtract(artShapeStar(c, c, n * 0.45f, n * 0.34f, 10, 0), artShapeDisc(c, c, n * 0.14f)),
            ArtColor{180, 200, 220, 255});
    artRing(out, c, c, n * 0.25f, 1.5f, ArtColor{220, 60, 60, 255});
    return out;
}

/** A satellite: a small grey moon (level 1..3 grows and gains a ring). */
ArtCanvas drawSatellite(int n, int level)
{
    const float c = n / 2.0f;
    ArtCanvas out = artCanvas(n, n);
    const float r = n * (0.18f + 0.06f * level);
    artDrawPaint(out, artShapeDisc(c, c, r),
                 artPaintRadial(c - r / 2, c - r / 2, r * 1.6f, ART_STEEL_LIGHT, ArtColor{40, 44, 54, 255}));
    if (level >= 3) artRing(out, c, c, r * 1.5f, 1.2f, artAlpha(ART_STEEL_LIGHT, 180));
    return out;
}

// [SECTION] star field and nebulae (white, tinted by the map)

ArtCanvas drawStar(int n, float core)
{
    ArtCanvas out = artCanvas(n, n);
    artGlow(out, n / 2.0f, n / 2.0f, n / 2.0f, ArtColor{255, 255, 255, 200});
    artDisc(out, n / 2.0f, n / 2.0f, core, ART_WHITE);
    return out;
}

/** A soft cloud of overlapping glows; each variant has its own shape. */
ArtCanvas drawNebula(int n, int variant)
{
    ArtCanvas out = artCanvas(n, n);
    ArtRandom rnd(static_cast<uint32_t>(4242 + variant * 131));
    const float c = n / 2.0f;
    const int puffs = 10 + variant * 2;
    for (int i = 0; i < puffs; i++) {
        const float a = rnd.between(0, 2 * MAP_ART_PI), d = rnd.between(0, n * 0.22f);
        artGlow(out, c + std::cos(a) * d, c + std::sin(a) * d, rnd.between(n * 0.12f, n * 0.28f),
                ArtColor{255, 255, 255, static_cast<uint8_t>(rnd.range(40, 90))});
    }
    // Fade everything out towards the border so scaled copies never show an edge.
    ArtCanvas mask = artCanvas(n, n);
    artGlow(mask, c, c, n * 0.5f, ART_WHITE);
    artMaskAlpha(out, mask);
    return out;
}

// [SECTION] noble-house shields and crests (grey, tinted by the house colours)

std::vector<ArtPoint> shieldShape(float n)
{
    return {{n * 0.12f, n * 0.08f},
            {n * 0.88f, n * 0.08f},
            {n * 0.88f, n * 0.52f},
            {n * 0.5f, n * 0.94f},
            {n * 0.12f, n * 0.52f}};
}

/** The shield base of a rank (the outline colour): rank adds points on the top edge. */
ArtCanvas drawNobleBase(int n, int rank)
{
    ArtCanvas out = artCanvas(n, n);
    const float f = static_cast<float>(n);
    artDraw(out, artShapeOutline(artShapePolygon(shieldShape(f)), std::max(1.5f, f / 14.0f)), ART_WHITE);
    for (int i = 0; i < rank; i++) {
        const float x = f * (0.5f + (i - (rank - 1) / 2.0f) * 0.18f);
        artPolygon(out, {{x - f * 0.07f, f * 0.09f}, {x, f * 0.0f + 1}, {x + f * 0.07f, f * 0.09f}}, ART_WHITE);
    }
    return out;
}

/** The shield's field (the base colour). */
ArtCanvas drawNobleRecolor(int n)
{
    ArtCanvas out = artCanvas(n, n);
    const float f = static_cast<float>(n);
    std::vector<ArtPoint> s = shieldShape(f);
    artDrawPaint(out, artShapePolygon(s), artPaintLinear(0, 0, ART_WHITE, 0, f, ArtColor{170, 170, 170, 255}));
    return out;
}

/** A house crest (the dark colour): a figure chosen by the crest number. */
ArtCanvas drawNobleCrest(int n, int crest)
{
    ArtCanvas out = artCanvas(n, n);
    const float f = static_cast<float>(n), c = f / 2.0f, cy = f * 0.46f;
    switch ((crest - 1) % 7) {
    case 0: artDraw(out, artShapeStar(c, cy, f * 0.24f, f * 0.1f, 5, 0), ART_WHITE); break;
    case 1: artDisc(out, c, cy, f * 0.18f, ART_WHITE); break;
    case 2: artDraw(out, artShapeStar(c, cy, f * 0.24f, 0, 4, 0), ART_WHITE); break;
    case 3: artDraw(out, artShapeStar(c, cy, f * 0.24f, 0, 3, 0), ART_WHITE); break;
    case 4:
        artLine(out, c, cy - f * 0.22f, c, cy + f * 0.22f, f / 10.0f, ART_WHITE);
        artLine(out, c - f * 0.18f, cy - f * 0.05f, c + f * 0.18f, cy - f * 0.05f, f / 10.0f, ART_WHITE);
        break;
    case 5: artRing(out, c, cy, f * 0.17f, f / 12.0f, ART_WHITE); break;
    default: artDraw(out, artShapeStar(c, cy, f * 0.24f, f * 0.12f, 8, 0), ART_WHITE); break;
    }
    if (crest > 7) artDisc(out, c, cy + f * 0.3f, f * 0.05f + 0.5f, ART_WHITE);
    return out;
}

}  // namespace

/** Writes every star-map image below root. */
void artgenMap(const std::string& root)
{
    for (int type = 1; type <= 11; type++)
        artSaveImage(root, numbered("images/planet/planet", type, "map.png"), drawPlanetSprite(64, type));
    artSaveImage(root, "images/planet/planet100map.png", drawBlackHole(128));
    artSaveImage(root, "images/planet/planet101map.png", drawPulsar(128));
    for (int colour = 1; colour <= 6; colour++)
        artSaveImage(root, numbered("images/planet/sun", colour, ".png"), drawSun(64, colour));

    artSaveImage(root, "images/circle.png", drawCircle(64));
    artSaveImage(root, "images/outline_planet.png", drawOutlinePlanet(96));
    artSaveImage(root, "images/outline_planet_expansion1.png", drawDashedRing(96, 12, 2.5f));
    artSaveImage(root, "images/outline_planet_expansion2.png", drawDashedRing(96, 6, 3.5f));
    artSaveImage(root, "images/outline_planet_2.png", drawDashedRing(96, 24, 3.0f));
    artSaveImage(root, "images/outline_warning.png", drawOutlineWarning(96));
    artSaveImage(root, "images/outline_rift.png", drawOutlineRift(128));
    artSaveImage(root, "images/noreconb.png", drawNoRecon(48));
    artSaveImage(root, "images/norecons.png", drawNoRecon(16));

    artSaveImage(root, "images/militarybase.png", drawMilitaryBase(96));
    artSaveImage(root, "images/fortress.png", drawFortress(96));
    artSaveImage(root, "images/commtower.png", drawCommTower(96));
    artSaveImage(root, "images/planet-rank-emperor.png", drawRankBadge(32, 0, true, ART_GOLD));
    artSaveImage(root, "images/planet-rank-duke.png", drawRankBadge(32, 3, false, ART_VIOLET));
    artSaveImage(root, "images/planet-rank-count.png", drawRankBadge(32, 2, false, ART_TEAL));
    artSaveImage(root, "images/planet-rank-baron.png", drawRankBadge(32, 1, false, ART_STEEL));
    artSaveImage(root, "images/planet-megalopolis.png", drawMegalopolis(32));
    artSaveImage(root, "images/origin-mechatrons.png", drawMechatrons(32));
    for (int v = 1; v <= 3; v++) artSaveImage(root, numbered("images/ruins", v, ".png"), drawRuins(32, v));
    artSaveImage(root, "images/alienegg.png", drawAlienEgg(32));
    for (int v = 1; v <= 3; v++)
        artSaveImage(root, numbered("expansion/1/images/satellite", v, ".png"), drawSatellite(32, v));

    artSaveImage(root, "images/nebula/star1.png", drawStar(2, 0.6f));
    artSaveImage(root, "images/nebula/star2.png", drawStar(3, 0.8f));
    artSaveImage(root, "images/nebula/star3.png", drawStar(5, 1.0f));
    for (int v = 1; v <= 6; v++) artSaveImage(root, numbered("images/nebula/nebula", v, ".png"), drawNebula(128, v));

    const int sizes[3] = {24, 32, 128};
    for (int n : sizes) {
        for (int rank = 0; rank <= 4; rank++)
            artSaveImage(root, numbered2("images/noblehouse/shield/noble-base-rank", rank, n, ".png"),
                         drawNobleBase(n, rank));
        artSaveImage(root, numbered("images/noblehouse/shield/noble-recolor-", n, ".png"), drawNobleRecolor(n));
        for (int crest = 1; crest <= 14; crest++)
            artSaveImage(root, numbered2("images/noblehouse/noble-crest", crest, n, ".png"), drawNobleCrest(n, crest));
    }
}
