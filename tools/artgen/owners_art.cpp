// owners_art.cpp: owner crests, race pictures and their backgrounds.
//
// Every owner of data/owner.ini gets a crest (64 and 32 pixels) and a race picture
// (128 x 160) on one of three portrait backgrounds; the aliens screen's defaults are
// drawn here too. Shapes are drawn as signed distance fields with analytic edge
// coverage, so edges are smooth without any randomness. The palette is the game's dark
// space interface: deep navy grounds, steel rims, pale gold highlights, tinted by the
// owner's two colours.
#include "tools/artgen/artgen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

// [SECTION] Palette and owner table

/** One RGB colour in 0..1. */
struct OwnRgb {
    float r, g, b;
};

/** Builds a colour from bytes. */
OwnRgb ownRgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f}; }

const OwnRgb OWN_NAVY = ownRgb(11, 16, 32);
const OwnRgb OWN_NAVY_LIGHT = ownRgb(28, 38, 66);
const OwnRgb OWN_STEEL = ownRgb(120, 138, 168);
const OwnRgb OWN_STEEL_DARK = ownRgb(52, 62, 86);
const OwnRgb OWN_GOLD = ownRgb(226, 196, 120);

/** Art of one owner: its two colours (as in owner.ini), emblem and picture style. */
struct OwnArt {
    int owner;
    int r, g, b, r2, g2, b2;
    int emblem;      ///< which symbol the crest carries (0..11)
    int background;  ///< 0 empire, 1 alien, 2 faction
};

/** The owners 1..30; colours repeat the values of data/owner.ini. */
const OwnArt OWN_ART[] = {
    {1, 214, 176, 74, 70, 40, 120, 0, 0},     {2, 200, 60, 50, 40, 20, 20, 1, 2},
    {3, 150, 20, 170, 20, 0, 30, 2, 2},       {4, 120, 160, 40, 30, 40, 10, 3, 1},
    {5, 200, 150, 40, 60, 40, 0, 4, 1},       {6, 90, 130, 110, 20, 30, 25, 5, 1},
    {7, 140, 140, 200, 30, 30, 60, 6, 1},     {8, 190, 90, 40, 50, 20, 10, 7, 1},
    {9, 150, 180, 200, 30, 40, 60, 8, 2},     {10, 100, 110, 130, 20, 25, 30, 9, 1},
    {11, 210, 60, 90, 40, 10, 20, 10, 2},     {12, 160, 140, 100, 40, 35, 20, 11, 1},
    {13, 120, 210, 220, 20, 50, 60, 5, 1},    {14, 170, 40, 40, 40, 10, 10, 3, 1},
    {15, 90, 200, 150, 10, 40, 30, 8, 2},     {16, 80, 140, 220, 20, 30, 70, 6, 1},
    {17, 190, 110, 50, 60, 30, 10, 1, 1},     {18, 80, 180, 120, 15, 50, 30, 9, 1},
    {19, 150, 160, 190, 30, 30, 50, 7, 1},    {20, 170, 90, 200, 40, 20, 50, 4, 1},
    {21, 220, 200, 90, 55, 50, 22, 11, 1},    {22, 90, 160, 160, 22, 40, 40, 10, 1},
    {23, 200, 220, 240, 50, 55, 60, 0, 1},    {24, 170, 120, 70, 42, 30, 17, 2, 1},
    {25, 230, 120, 150, 57, 30, 37, 6, 1},    {26, 130, 110, 90, 32, 27, 22, 3, 1},
    {27, 240, 230, 180, 60, 57, 45, 9, 1},    {28, 200, 80, 40, 50, 20, 10, 4, 1},
    {29, 150, 230, 200, 37, 57, 50, 5, 1},    {30, 110, 130, 220, 27, 32, 55, 7, 1},
};

// [SECTION] Drawing helpers

/** Mixes two colours (t = 0 gives a, 1 gives b). */
OwnRgb ownMix(OwnRgb a, OwnRgb b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

/** Scales a colour's brightness. */
OwnRgb ownShade(OwnRgb c, float f)
{
    return {std::min(1.0f, c.r * f), std::min(1.0f, c.g * f), std::min(1.0f, c.b * f)};
}

/** A float canvas with alpha, converted to bytes at the end. */
struct OwnImage {
    int w, h;
    std::vector<float> px;  // r, g, b, a per pixel

    OwnImage(int width, int height) : w(width), h(height), px(static_cast<size_t>(width) * height * 4, 0.0f) {}

    /** Blends colour c with coverage a over pixel (x, y). */
    void blend(int x, int y, OwnRgb c, float a)
    {
        if (a <= 0.0f || x < 0 || y < 0 || x >= w || y >= h) return;
        a = std::min(a, 1.0f);
        float* p = &px[(static_cast<size_t>(y) * w + x) * 4];
        const float outA = a + p[3] * (1.0f - a);
        if (outA <= 0.0f) return;
        p[0] = (c.r * a + p[0] * p[3] * (1.0f - a)) / outA;
        p[1] = (c.g * a + p[1] * p[3] * (1.0f - a)) / outA;
        p[2] = (c.b * a + p[2] * p[3] * (1.0f - a)) / outA;
        p[3] = outA;
    }

    /** Fills the shape given by a signed distance (pixels, negative inside), with a
     *  colour that may vary over the image. */
    void fill(const std::function<float(float, float)>& sdf, const std::function<OwnRgb(float, float)>& colour,
              float alpha = 1.0f)
    {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const float fx = x + 0.5f, fy = y + 0.5f;
                const float d = sdf(fx, fy);
                const float cov = std::clamp(0.5f - d, 0.0f, 1.0f);
                if (cov > 0.0f) blend(x, y, colour(fx, fy), cov * alpha);
            }
    }

    /** Fills a shape with one colour. */
    void fill(const std::function<float(float, float)>& sdf, OwnRgb c, float alpha = 1.0f)
    {
        fill(sdf, [c](float, float) { return c; }, alpha);
    }

    /** Converts to an 8-bit canvas. */
    ArtCanvas canvas() const
    {
        ArtCanvas out;
        out.w = w;
        out.h = h;
        out.rgba.resize(px.size());
        for (size_t i = 0; i < px.size(); ++i)
            out.rgba[i] = static_cast<uint8_t>(std::lround(std::clamp(px[i], 0.0f, 1.0f) * 255.0f));
        return out;
    }
};

/** Distance to a circle. */
float sdCircle(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }

/** Distance to an axis-aligned box (centre, half sizes). */
float sdBox(float x, float y, float cx, float cy, float hw, float hh)
{
    const float dx = std::fabs(x - cx) - hw, dy = std::fabs(y - cy) - hh;
    return std::hypot(std::max(dx, 0.0f), std::max(dy, 0.0f)) + std::min(std::max(dx, dy), 0.0f);
}

/** Distance to a line segment of the given half thickness. */
float sdSegment(float x, float y, float ax, float ay, float bx, float by, float r)
{
    const float px = x - ax, py = y - ay, vx = bx - ax, vy = by - ay;
    const float t = std::clamp((px * vx + py * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
    return std::hypot(px - vx * t, py - vy * t) - r;
}

/** Approximate distance to a convex polygon (max of the edge half-planes). */
float sdConvex(float x, float y, const std::vector<float>& pts)
{
    float d = -1e9f;
    const size_t n = pts.size() / 2;
    // The sign of the area tells the winding, so the normals can point outward either way.
    float area = 0.0f;
    for (size_t i = 0; i < n; ++i)
        area += pts[2 * i] * pts[2 * ((i + 1) % n) + 1] - pts[2 * ((i + 1) % n)] * pts[2 * i + 1];
    const float sign = area > 0.0f ? 1.0f : -1.0f;
    for (size_t i = 0; i < n; ++i) {
        const float ax = pts[2 * i], ay = pts[2 * i + 1];
        const float bx = pts[2 * ((i + 1) % n)], by = pts[2 * ((i + 1) % n) + 1];
        const float ex = bx - ax, ey = by - ay, len = std::hypot(ex, ey);
        if (len <= 0.0f) continue;
        const float nx = sign * ey / len, ny = -sign * ex / len;
        d = std::max(d, (x - ax) * nx + (y - ay) * ny);
    }
    return d;
}

/** Regular polygon/star points around (cx, cy). */
std::vector<float> ownStarPoints(float cx, float cy, float rOuter, float rInner, int spikes, float turn)
{
    std::vector<float> pts;
    const int n = rInner > 0.0f ? spikes * 2 : spikes;
    for (int i = 0; i < n; ++i) {
        const float r = (rInner > 0.0f && (i % 2)) ? rInner : rOuter;
        const float a = turn + static_cast<float>(i) * 6.2831853f / static_cast<float>(n);
        pts.push_back(cx + r * std::sin(a));
        pts.push_back(cy - r * std::cos(a));
    }
    return pts;
}

/** Distance to a star shape built of triangles from the centre (non-convex). */
float sdStar(float x, float y, float cx, float cy, float rOuter, float rInner, int spikes, float turn)
{
    const std::vector<float> p = ownStarPoints(cx, cy, rOuter, rInner, spikes, turn);
    const size_t n = p.size() / 2;
    float d = 1e9f;
    for (size_t i = 0; i < n; i += 2) {
        // Each spike: the inner point before, the tip, the inner point after, and the centre.
        const size_t prev = (i + n - 1) % n, next = (i + 1) % n;
        std::vector<float> tri = {p[2 * prev], p[2 * prev + 1], p[2 * i], p[2 * i + 1], p[2 * next], p[2 * next + 1], cx, cy};
        d = std::min(d, sdConvex(x, y, tri));
    }
    return d;
}

/** Shield outline: a box top with a pointed bottom (centre, half width, height). */
float sdShield(float x, float y, float cx, float top, float hw, float height)
{
    const float mid = top + height * 0.5f;
    const float upper = sdBox(x, y, cx, top + height * 0.25f, hw, height * 0.25f);
    // Lower half: a triangle-like region narrowing to the tip, rounded through a circle.
    const float tipY = top + height;
    const float t = std::clamp((y - mid) / (tipY - mid), 0.0f, 1.0f);
    const float halfAt = hw * std::sqrt(std::max(0.0f, 1.0f - t * t));
    const float lower = std::max(std::fabs(x - cx) - halfAt, std::max(mid - y, y - tipY));
    return std::min(upper, lower);
}

/** Small deterministic hash in 0..1. */
float ownHash(int a, int b, int c)
{
    uint32_t h = static_cast<uint32_t>(a) * 73856093u ^ static_cast<uint32_t>(b) * 19349663u ^ static_cast<uint32_t>(c) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xffffu) / 65535.0f;
}

// [SECTION] Crests

/** Draws the emblem symbol e in colour c within a box of size s at (cx, cy). */
void ownDrawEmblem(OwnImage& img, int e, float cx, float cy, float s, OwnRgb c)
{
    switch (e) {
    case 0:  // crowned star: the throne
        img.fill([=](float x, float y) { return sdStar(x, y, cx, cy + s * 0.08f, s * 0.42f, s * 0.18f, 5, 0.0f); }, c);
        img.fill([=](float x, float y) { return sdBox(x, y, cx, cy - s * 0.42f, s * 0.22f, s * 0.05f); }, c);
        break;
    case 1:  // broken chevron
        img.fill([=](float x, float y) {
            return std::min(sdSegment(x, y, cx - s * 0.35f, cy + s * 0.2f, cx - s * 0.05f, cy - s * 0.25f, s * 0.08f),
                            sdSegment(x, y, cx + s * 0.05f, cy - s * 0.12f, cx + s * 0.35f, cy + s * 0.2f, s * 0.08f));
        }, c);
        break;
    case 2:  // void ring with a slash
        img.fill([=](float x, float y) { return std::fabs(sdCircle(x, y, cx, cy, s * 0.3f)) - s * 0.07f; }, c);
        img.fill([=](float x, float y) { return sdSegment(x, y, cx - s * 0.38f, cy + s * 0.38f, cx + s * 0.38f, cy - s * 0.38f, s * 0.05f); }, c);
        break;
    case 3:  // eight legs
        for (int i = 0; i < 8; ++i) {
            const float a = 0.35f + i * 0.785f;
            img.fill([=](float x, float y) {
                return sdSegment(x, y, cx, cy, cx + std::cos(a) * s * 0.42f, cy + std::sin(a) * s * 0.42f, s * 0.04f);
            }, c);
        }
        img.fill([=](float x, float y) { return sdCircle(x, y, cx, cy, s * 0.16f); }, c);
        break;
    case 4:  // honeycomb
        for (int i = 0; i < 7; ++i) {
            const float ox = i == 0 ? 0.0f : std::cos(i * 1.0472f) * s * 0.27f;
            const float oy = i == 0 ? 0.0f : std::sin(i * 1.0472f) * s * 0.27f;
            const std::vector<float> hex = ownStarPoints(cx + ox, cy + oy, s * 0.13f, 0.0f, 6, 0.5236f);
            img.fill([=](float x, float y) { return sdConvex(x, y, hex); }, c);
        }
        break;
    case 5:  // spore cluster
        for (int i = 0; i < 6; ++i) {
            const float a = i * 1.0472f;
            img.fill([=](float x, float y) { return sdCircle(x, y, cx + std::cos(a) * s * 0.24f, cy + std::sin(a) * s * 0.24f, s * 0.1f); }, c);
        }
        img.fill([=](float x, float y) { return sdCircle(x, y, cx, cy, s * 0.14f); }, c);
        break;
    case 6:  // crescent and dot
        img.fill([=](float x, float y) {
            return std::max(sdCircle(x, y, cx, cy, s * 0.36f), -sdCircle(x, y, cx + s * 0.14f, cy - s * 0.08f, s * 0.3f));
        }, c);
        img.fill([=](float x, float y) { return sdCircle(x, y, cx + s * 0.2f, cy - s * 0.05f, s * 0.07f); }, c);
        break;
    case 7:  // diamond with bars
    {
        const std::vector<float> d = ownStarPoints(cx, cy, s * 0.36f, 0.0f, 4, 0.0f);
        img.fill([=](float x, float y) { return sdConvex(x, y, d); }, c);
        img.fill([=](float x, float y) { return sdBox(x, y, cx, cy, s * 0.44f, s * 0.03f); }, c);
        break;
    }
    case 8:  // gear
        img.fill([=](float x, float y) {
            const float a = std::atan2(y - cy, x - cx);
            const float teeth = s * 0.32f + (std::cos(a * 8.0f) > 0.3f ? s * 0.08f : 0.0f);
            return std::max(std::hypot(x - cx, y - cy) - teeth, -sdCircle(x, y, cx, cy, s * 0.12f));
        }, c);
        break;
    case 9:  // eye
        img.fill([=](float x, float y) {
            return std::max(sdCircle(x, y, cx, cy + s * 0.35f, s * 0.5f), sdCircle(x, y, cx, cy - s * 0.35f, s * 0.5f));
        }, c);
        img.fill([=](float x, float y) { return sdCircle(x, y, cx, cy, s * 0.1f); }, OWN_NAVY);
        break;
    case 10:  // crossed blades
        img.fill([=](float x, float y) {
            return std::min(sdSegment(x, y, cx - s * 0.34f, cy - s * 0.34f, cx + s * 0.34f, cy + s * 0.34f, s * 0.05f),
                            sdSegment(x, y, cx + s * 0.34f, cy - s * 0.34f, cx - s * 0.34f, cy + s * 0.34f, s * 0.05f));
        }, c);
        img.fill([=](float x, float y) { return sdCircle(x, y, cx, cy, s * 0.09f); }, c);
        break;
    default:  // orbit: a planet and its ring
        img.fill([=](float x, float y) { return sdCircle(x, y, cx, cy, s * 0.2f); }, c);
        img.fill([=](float x, float y) {
            const float dx = (x - cx) / 1.0f, dy = (y - cy) * 3.0f;
            return std::fabs(std::hypot(dx, dy) - s * 0.42f) - s * 0.03f;
        }, c);
        break;
    }
}

/** Draws one owner's crest at size n (pixels). */
OwnImage ownCrest(const OwnArt& o, int n)
{
    OwnImage img(n, n);
    const float s = static_cast<float>(n);
    const OwnRgb main = ownRgb(o.r, o.g, o.b), dark = ownRgb(o.r2, o.g2, o.b2);
    const float cx = s * 0.5f, top = s * 0.06f, hw = s * 0.4f, height = s * 0.88f;
    // Rim, field with a soft vertical light, inner line.
    img.fill([=](float x, float y) { return sdShield(x, y, cx, top, hw, height); },
             [=](float, float y) { return ownMix(OWN_STEEL, OWN_STEEL_DARK, y / s); });
    const float inset = std::max(1.5f, s * 0.05f);
    img.fill([=](float x, float y) { return sdShield(x, y, cx, top + inset, hw - inset, height - inset * 2.2f); },
             [=](float, float y) { return ownMix(ownMix(dark, OWN_NAVY_LIGHT, 0.35f), OWN_NAVY, y / s); });
    img.fill([=](float x, float y) {
        return std::fabs(sdShield(x, y, cx, top + inset * 2.0f, hw - inset * 2.0f, height - inset * 4.4f)) - s * 0.008f;
    }, OWN_GOLD, 0.55f);
    ownDrawEmblem(img, o.emblem, cx, top + height * 0.45f, s * 0.56f, ownShade(main, 1.1f));
    return img;
}

// [SECTION] Race pictures and backgrounds

/** Draws a portrait background: gradient, nebula tint and stars. */
OwnImage ownBackground(int kind, int w, int h)
{
    OwnImage img(w, h);
    const OwnRgb tint = kind == 0 ? ownRgb(70, 50, 110) : kind == 1 ? ownRgb(30, 80, 90) : ownRgb(100, 30, 40);
    img.fill([](float, float) { return -1.0f; }, [=](float x, float y) {
        const float nx = x / w - 0.35f, ny = y / h - 0.3f;
        const float glow = std::exp(-(nx * nx + ny * ny) * 6.0f);
        return ownMix(OWN_NAVY, tint, glow * 0.7f);
    });
    for (int i = 0; i < 60; ++i) {
        const float sx = ownHash(kind, i, 1) * w, sy = ownHash(kind, i, 2) * h;
        const float r = 0.4f + ownHash(kind, i, 3) * 0.9f;
        const float a = 0.35f + ownHash(kind, i, 4) * 0.65f;
        img.fill([=](float x, float y) { return sdCircle(x, y, sx, sy, r); }, ownMix(OWN_STEEL, ownRgb(255, 255, 255), 0.6f), a);
    }
    return img;
}

/** Draws a race picture: a stylised bust whose shape follows the owner's number. */
OwnImage ownRacePicture(const OwnArt& o, int w, int h)
{
    OwnImage img(w, h);
    const OwnRgb skin = ownRgb(o.r, o.g, o.b), dark = ownRgb(o.r2, o.g2, o.b2);
    const float cx = w * 0.5f;
    const float headW = w * (0.18f + ownHash(o.owner, 1, 0) * 0.1f);
    const float headH = h * (0.17f + ownHash(o.owner, 2, 0) * 0.07f);
    const float headY = h * 0.4f;
    // Shoulders and robe.
    img.fill([=](float x, float y) {
        const float dx = (x - cx) / (w * 0.42f), dy = (y - h * 1.02f) / (h * 0.38f);
        return (std::sqrt(dx * dx + dy * dy) - 1.0f) * w * 0.3f;
    }, [=](float, float y) { return ownMix(ownShade(dark, 1.6f), OWN_NAVY, (y / h - 0.6f) * 1.5f); });
    img.fill([=](float x, float y) { return sdSegment(x, y, cx, h * 0.66f, cx, h * 0.98f, w * 0.012f); }, OWN_GOLD, 0.6f);
    // Neck.
    img.fill([=](float x, float y) { return sdBox(x, y, cx, headY + headH * 0.95f, headW * 0.38f, headH * 0.4f); },
             ownShade(skin, 0.6f));
    // Horns or antennae for some races.
    const int feature = static_cast<int>(ownHash(o.owner, 3, 0) * 4.0f);
    if (feature == 1) {
        for (int sgn = -1; sgn <= 1; sgn += 2)
            img.fill([=](float x, float y) {
                return sdSegment(x, y, cx + sgn * headW * 0.4f, headY - headH * 0.7f, cx + sgn * headW * 1.1f, headY - headH * 1.5f, w * 0.012f);
            }, ownShade(skin, 0.8f));
    } else if (feature == 2) {
        for (int sgn = -1; sgn <= 1; sgn += 2)
            img.fill([=](float x, float y) {
                return sdSegment(x, y, cx + sgn * headW * 0.7f, headY - headH * 0.3f, cx + sgn * headW * 1.25f, headY - headH * 0.9f, w * 0.03f);
            }, OWN_STEEL);
    }
    // Head: an ellipse, lit from the upper left.
    img.fill([=](float x, float y) {
        const float dx = (x - cx) / headW, dy = (y - headY) / headH;
        return (std::sqrt(dx * dx + dy * dy) - 1.0f) * std::min(headW, headH);
    }, [=](float x, float y) {
        const float l = std::clamp(1.15f - ((x - cx) / headW + (y - headY) / headH) * 0.35f, 0.5f, 1.3f);
        return ownShade(skin, l);
    });
    // Eyes: two, or three for some races; they glow in the gold of the interface.
    const int eyes = feature == 3 ? 3 : 2;
    for (int i = 0; i < eyes; ++i) {
        const float ex = eyes == 2 ? cx + (i == 0 ? -1 : 1) * headW * 0.4f : cx + (i - 1) * headW * 0.45f;
        const float ey = headY - headH * (eyes == 3 && i == 1 ? 0.2f : 0.05f);
        img.fill([=](float x, float y) {
            const float dx = (x - ex) / (headW * 0.2f), dy = (y - ey) / (headH * 0.1f);
            return (std::sqrt(dx * dx + dy * dy) - 1.0f) * headH * 0.1f;
        }, ownMix(OWN_GOLD, ownRgb(255, 255, 255), 0.3f));
    }
    // A thin steel frame keeps the pictures coherent with the interface panels.
    img.fill([=](float x, float y) { return std::fabs(sdBox(x, y, w * 0.5f, h * 0.5f, w * 0.5f - 1.5f, h * 0.5f - 1.5f)) - 0.75f; },
             OWN_STEEL_DARK);
    return img;
}

/** Shrinks an image by an integer factor (box filter on premultiplied colour). */
OwnImage ownShrink(const OwnImage& src, int f)
{
    OwnImage out(src.w / f, src.h / f);
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int j = 0; j < f; ++j)
                for (int i = 0; i < f; ++i) {
                    const float* p = &src.px[(static_cast<size_t>(y * f + j) * src.w + (x * f + i)) * 4];
                    r += p[0] * p[3];
                    g += p[1] * p[3];
                    b += p[2] * p[3];
                    a += p[3];
                }
            float* q = &out.px[(static_cast<size_t>(y) * out.w + x) * 4];
            q[3] = a / (f * f);
            if (a > 0.0f) {
                q[0] = r / a;
                q[1] = g / a;
                q[2] = b / a;
            }
        }
    return out;
}

}  // namespace

/** Writes the owners' crests, race pictures and portrait backgrounds. */
void artgenOwners(const std::string& root)
{
    char name[96];
    for (const OwnArt& o : OWN_ART) {
        const OwnImage big = ownCrest(o, 128);
        std::snprintf(name, sizeof(name), "images/owners/crest%02d.png", o.owner);
        artSaveImage(root, name, ownShrink(big, 2).canvas());
        std::snprintf(name, sizeof(name), "images/owners/crest%02d_32.png", o.owner);
        artSaveImage(root, name, ownShrink(big, 4).canvas());
        std::snprintf(name, sizeof(name), "images/owners/race%02d.png", o.owner);
        artSaveImage(root, name, ownShrink(ownRacePicture(o, 256, 320), 2).canvas());
    }
    static const char* BACKGROUNDS[] = {"images/owners/bg_empire.png", "images/owners/bg_alien.png", "images/owners/bg_faction.png"};
    for (int k = 0; k < 3; ++k) artSaveImage(root, BACKGROUNDS[k], ownBackground(k, 128, 160).canvas());
    // The aliens screen's defaults for owners without pictures of their own.
    const OwnArt unknown = {0, 120, 128, 140, 30, 32, 40, 9, 1};
    artSaveImage(root, "images/portrait/alien/alien-default.png", ownShrink(ownRacePicture(unknown, 256, 320), 2).canvas());
    artSaveImage(root, "images/portrait/alien/default-bg.png", ownBackground(1, 128, 160).canvas());
}
