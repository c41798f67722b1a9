// owners_art.cpp: owner crests, race pictures and their portrait backgrounds.
//
// Every owner of data/owner.ini gets a crest (64 and 32 pixels: a steel-rimmed shield in
// the interface's navy with the owner's emblem in its colour) and a race picture
// (128 x 160, a stylised bust lit in the owner's colour) on one of three portrait
// backgrounds; the aliens screen's default picture and background are drawn here too.
// Drawn with the shared shape primitives of artgen.h; no randomness beyond ArtRandom
// with fixed seeds, so the bytes repeat.
#include "tools/artgen/artgen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// [SECTION] Owner table

/** Art of one owner: its two colours (as in data/owner.ini), emblem and background. */
struct OwnArt {
    int owner;
    uint8_t r, g, b, r2, g2, b2;
    int emblem;      ///< symbol on the crest (0..11)
    int background;  ///< 0 empire, 1 alien, 2 faction
};

/** The owners 1..30; colours repeat the values of data/owner.ini. */
const OwnArt OWN_ART[] = {
    {1, 214, 176, 74, 70, 40, 120, 0, 0},  {2, 200, 60, 50, 40, 20, 20, 1, 2},
    {3, 150, 20, 170, 20, 0, 30, 2, 2},    {4, 120, 160, 40, 30, 40, 10, 3, 1},
    {5, 200, 150, 40, 60, 40, 0, 4, 1},    {6, 90, 130, 110, 20, 30, 25, 5, 1},
    {7, 140, 140, 200, 30, 30, 60, 6, 1},  {8, 190, 90, 40, 50, 20, 10, 7, 1},
    {9, 150, 180, 200, 30, 40, 60, 8, 2},  {10, 100, 110, 130, 20, 25, 30, 9, 1},
    {11, 210, 60, 90, 40, 10, 20, 10, 2},  {12, 160, 140, 100, 40, 35, 20, 11, 1},
    {13, 120, 210, 220, 20, 50, 60, 5, 1}, {14, 170, 40, 40, 40, 10, 10, 3, 1},
    {15, 90, 200, 150, 10, 40, 30, 8, 2},  {16, 80, 140, 220, 20, 30, 70, 6, 1},
    {17, 190, 110, 50, 60, 30, 10, 1, 1},  {18, 80, 180, 120, 15, 50, 30, 9, 1},
    {19, 150, 160, 190, 30, 30, 50, 7, 1}, {20, 170, 90, 200, 40, 20, 50, 4, 1},
    {21, 220, 200, 90, 55, 50, 22, 11, 1}, {22, 90, 160, 160, 22, 40, 40, 10, 1},
    {23, 200, 220, 240, 50, 55, 60, 0, 1}, {24, 170, 120, 70, 42, 30, 17, 2, 1},
    {25, 230, 120, 150, 57, 30, 37, 6, 1}, {26, 130, 110, 90, 32, 27, 22, 3, 1},
    {27, 240, 230, 180, 60, 57, 45, 9, 1}, {28, 200, 80, 40, 50, 20, 10, 4, 1},
    {29, 150, 230, 200, 37, 57, 50, 5, 1}, {30, 110, 130, 220, 27, 32, 55, 7, 1},
};

/** The owner's first and second colours. */
ArtColor ownMain(const OwnArt& o) { return ArtColor{o.r, o.g, o.b, 255}; }
ArtColor ownDark(const OwnArt& o) { return ArtColor{o.r2, o.g2, o.b2, 255}; }

// [SECTION] Shapes of our own (on the shared shape type)

/** A shape from a distance function, with the whole canvas as its box. */
ArtShape ownShape(std::function<float(float, float)> distance, float w, float h)
{
    ArtShape s;
    s.distance = std::move(distance);
    s.x0 = 0.0f;
    s.y0 = 0.0f;
    s.x1 = w;
    s.y1 = h;
    return s;
}

/** A heraldic shield: a box top narrowing to a point at the bottom. */
ArtShape ownShield(float cx, float top, float hw, float height, float w, float h)
{
    return ownShape(
        [=](float x, float y) {
            const float mid = top + height * 0.5f;
            const float dx = std::fabs(x - cx) - hw, dyTop = top - y, dyMid = y - mid;
            const float upper = std::max(dx, std::max(dyTop, dyMid));
            const float tip = top + height;
            const float t = std::clamp((y - mid) / (tip - mid), 0.0f, 1.0f);
            const float halfAt = hw * std::sqrt(std::max(0.0f, 1.0f - t * t));
            const float lower = std::max(std::fabs(x - cx) - halfAt, std::max(mid - y, y - tip));
            return std::min(upper, lower);
        },
        w, h);
}

/** An ellipse (approximate distance). */
ArtShape ownEllipse(float cx, float cy, float rx, float ry, float w, float h)
{
    return ownShape(
        [=](float x, float y) {
            const float dx = (x - cx) / rx, dy = (y - cy) / ry;
            return (std::sqrt(dx * dx + dy * dy) - 1.0f) * std::min(rx, ry);
        },
        w, h);
}

/** A cog wheel with eight teeth and a hole. */
ArtShape ownGear(float cx, float cy, float r, float w, float h)
{
    return ownShape(
        [=](float x, float y) {
            const float a = std::atan2(y - cy, x - cx);
            const float outer = r * 0.8f + (std::cos(a * 8.0f) > 0.3f ? r * 0.2f : 0.0f);
            const float d = std::hypot(x - cx, y - cy);
            return std::max(d - outer, r * 0.3f - d);
        },
        w, h);
}

// [SECTION] Crests

/** Draws emblem e in colour c, centred at (cx, cy) within size s. */
void ownDrawEmblem(ArtCanvas& c, int e, float cx, float cy, float s, ArtColor col)
{
    const float w = static_cast<float>(c.w), h = static_cast<float>(c.h);
    switch (e) {
    case 0:  // crowned star: the throne
        artDraw(c, artShapeStar(cx, cy + s * 0.08f, s * 0.42f, s * 0.18f, 5), col);
        artDraw(c, artShapeRect(cx - s * 0.22f, cy - s * 0.47f, s * 0.44f, s * 0.1f), col);
        break;
    case 1:  // broken chevron
        artLine(c, cx - s * 0.35f, cy + s * 0.2f, cx - s * 0.05f, cy - s * 0.25f, s * 0.16f, col);
        artLine(c, cx + s * 0.05f, cy - s * 0.12f, cx + s * 0.35f, cy + s * 0.2f, s * 0.16f, col);
        break;
    case 2:  // void ring struck through
        artRing(c, cx, cy, s * 0.3f, s * 0.14f, col);
        artLine(c, cx - s * 0.38f, cy + s * 0.38f, cx + s * 0.38f, cy - s * 0.38f, s * 0.1f, col);
        break;
    case 3:  // eight legs
        for (int i = 0; i < 8; ++i) {
            const float a = 0.35f + static_cast<float>(i) * 0.785f;
            artLine(c, cx, cy, cx + std::cos(a) * s * 0.42f, cy + std::sin(a) * s * 0.42f, s * 0.08f, col);
        }
        artDisc(c, cx, cy, s * 0.16f, col);
        break;
    case 4:  // honeycomb
        for (int i = 0; i < 7; ++i) {
            const float ox = i == 0 ? 0.0f : std::cos(static_cast<float>(i) * 1.0472f) * s * 0.27f;
            const float oy = i == 0 ? 0.0f : std::sin(static_cast<float>(i) * 1.0472f) * s * 0.27f;
            artDraw(c, artShapeStar(cx + ox, cy + oy, s * 0.13f, 0.0f, 6, 30.0f), col);
        }
        break;
    case 5:  // spore cluster
        for (int i = 0; i < 6; ++i) {
            const float a = static_cast<float>(i) * 1.0472f;
            artDisc(c, cx + std::cos(a) * s * 0.24f, cy + std::sin(a) * s * 0.24f, s * 0.1f, col);
        }
        artDisc(c, cx, cy, s * 0.14f, col);
        break;
    case 6:  // crescent and dot
        artDraw(
            c,
            artShapeSubtract(artShapeDisc(cx, cy, s * 0.36f), artShapeDisc(cx + s * 0.14f, cy - s * 0.08f, s * 0.3f)),
            col);
        artDisc(c, cx + s * 0.2f, cy - s * 0.05f, s * 0.07f, col);
        break;
    case 7:  // diamond with a bar
        artDraw(c, artShapeStar(cx, cy, s * 0.36f, 0.0f, 4), col);
        artDraw(c, artShapeRect(cx - s * 0.44f, cy - s * 0.03f, s * 0.88f, s * 0.06f), col);
        break;
    case 8:  // gear
        artDraw(c, ownGear(cx, cy, s * 0.4f, w, h), col);
        break;
    case 9:  // eye
        artDraw(
            c,
            artShapeIntersect(artShapeDisc(cx, cy + s * 0.35f, s * 0.5f), artShapeDisc(cx, cy - s * 0.35f, s * 0.5f)),
            col);
        artDisc(c, cx, cy, s * 0.1f, ART_NAVY_DEEP);
        break;
    case 10:  // crossed blades
        artLine(c, cx - s * 0.34f, cy - s * 0.34f, cx + s * 0.34f, cy + s * 0.34f, s * 0.1f, col);
        artLine(c, cx + s * 0.34f, cy - s * 0.34f, cx - s * 0.34f, cy + s * 0.34f, s * 0.1f, col);
        artDisc(c, cx, cy, s * 0.09f, col);
        break;
    default:  // a world and its ring
        artDisc(c, cx, cy, s * 0.2f, col);
        artDraw(c, artShapeOutline(ownEllipse(cx, cy, s * 0.42f, s * 0.14f, w, h), s * 0.03f), col);
        break;
    }
}

/** One owner's crest at n x n pixels. */
ArtCanvas ownCrest(const OwnArt& o, int n)
{
    ArtCanvas c = artCanvas(n, n);
    const float s = static_cast<float>(n);
    const float cx = s * 0.5f, top = s * 0.06f, hw = s * 0.4f, height = s * 0.88f;
    artDrawPaint(c, ownShield(cx, top, hw, height, s, s), artPaintLinear(0, 0, ART_STEEL_LIGHT, 0, s, ART_STEEL));
    const float inset = std::max(1.5f, s * 0.05f);
    artDrawPaint(c, ownShield(cx, top + inset, hw - inset, height - inset * 2.2f, s, s),
                 artPaintLinear(0, 0, artMix(ownDark(o), ART_NAVY, 0.5f), 0, s, ART_NAVY_DEEP));
    artDraw(c,
            artShapeOutline(ownShield(cx, top + inset * 2.0f, hw - inset * 2.0f, height - inset * 4.4f, s, s),
                            std::max(0.6f, s * 0.012f)),
            artAlpha(ART_GOLD, 150));
    ownDrawEmblem(c, o.emblem, cx, top + height * 0.45f, s * 0.56f, artShade(ownMain(o), 1.1f));
    return c;
}

// [SECTION] Race pictures and backgrounds

/** A portrait background: deep space with a nebula glow and stars. */
ArtCanvas ownBackground(int kind, int w, int h)
{
    ArtCanvas c = artCanvas(w, h, ART_SPACE_BLACK);
    const ArtColor tint = kind == 0 ? ART_VIOLET : (kind == 1 ? ART_TEAL : ART_RED_DARK);
    artLinearGradient(c, 0, 0, static_cast<float>(w), static_cast<float>(h), ART_NAVY_DEEP, ART_SPACE_BLACK, true);
    artGlow(c, w * 0.35f, h * 0.3f, w * 0.8f, artAlpha(tint, 150));
    ArtRandom rnd(1000u + static_cast<uint32_t>(kind));
    for (int i = 0; i < 60; ++i) {
        const float x = rnd.between(0.0f, static_cast<float>(w)), y = rnd.between(0.0f, static_cast<float>(h));
        const float r = rnd.between(0.4f, 1.3f);
        artDisc(c, x, y, r, artAlpha(ART_STEEL_LIGHT, static_cast<uint8_t>(rnd.range(90, 255))));
    }
    return c;
}

/** A race picture: a bust whose head, horns and eyes follow the owner's number. */
ArtCanvas ownRacePicture(const OwnArt& o, int w, int h)
{
    ArtCanvas c = artCanvas(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h), cx = fw * 0.5f;
    ArtRandom rnd(77u * static_cast<uint32_t>(o.owner) + 5u);
    const float headW = fw * rnd.between(0.18f, 0.28f);
    const float headH = fh * rnd.between(0.17f, 0.24f);
    const int feature = rnd.range(0, 3);
    const float headY = fh * 0.42f;
    const ArtColor skin = ownMain(o);
    // Robe and shoulders, a gold seam down the front.
    artDrawPaint(c, ownEllipse(cx, fh * 1.02f, fw * 0.42f, fh * 0.38f, fw, fh),
                 artPaintLinear(0, fh * 0.6f, artShade(ownDark(o), 1.6f), 0, fh, ART_NAVY_DEEP));
    artLine(c, cx, fh * 0.68f, cx, fh * 0.98f, fw * 0.02f, artAlpha(ART_GOLD, 160));
    artDraw(c, artShapeRect(cx - headW * 0.38f, headY + headH * 0.55f, headW * 0.76f, headH * 0.8f),
            artShade(skin, 0.6f));
    if (feature == 1) {
        for (int sg = -1; sg <= 1; sg += 2)
            artLine(c, cx + sg * headW * 0.4f, headY - headH * 0.7f, cx + sg * headW * 1.1f, headY - headH * 1.5f,
                    fw * 0.025f, artShade(skin, 0.8f));
    } else if (feature == 2) {
        for (int sg = -1; sg <= 1; sg += 2)
            artLine(c, cx + sg * headW * 0.7f, headY - headH * 0.3f, cx + sg * headW * 1.25f, headY - headH * 0.9f,
                    fw * 0.06f, ART_STEEL);
    }
    artDrawPaint(c, ownEllipse(cx, headY, headW, headH, fw, fh),
                 artPaintRadial(cx - headW * 0.35f, headY - headH * 0.35f, headW * 2.0f, artShade(skin, 1.3f),
                                artShade(skin, 0.55f)));
    const int eyes = feature == 3 ? 3 : 2;
    for (int i = 0; i < eyes; ++i) {
        const float ex = eyes == 2 ? cx + (i == 0 ? -1.0f : 1.0f) * headW * 0.4f : cx + (i - 1) * headW * 0.45f;
        const float ey = headY - headH * (eyes == 3 && i == 1 ? 0.2f : 0.05f);
        artGlow(c, ex, ey, headW * 0.35f, artAlpha(ART_GOLD_LIGHT, 90));
        artDraw(c, ownEllipse(ex, ey, headW * 0.2f, headH * 0.1f, fw, fh), ART_GOLD_LIGHT);
    }
    artRect(c, 0, 0, w, h, 1, ART_STEEL);
    return c;
}

}  // namespace

/** Writes the owners' crests, race pictures and portrait backgrounds. */
void artgenOwners(const std::string& root)
{
    char name[96];
    for (const OwnArt& o : OWN_ART) {
        std::snprintf(name, sizeof(name), "images/owners/crest%02d.png", o.owner);
        artSaveImage(root, name, ownCrest(o, 64));
        std::snprintf(name, sizeof(name), "images/owners/crest%02d_32.png", o.owner);
        artSaveImage(root, name, ownCrest(o, 32));
        std::snprintf(name, sizeof(name), "images/owners/race%02d.png", o.owner);
        artSaveImage(root, name, ownRacePicture(o, 128, 160));
    }
    static const char* BACKGROUNDS[] = {"images/owners/bg_empire.png", "images/owners/bg_alien.png",
                                        "images/owners/bg_faction.png"};
    for (int k = 0; k < 3; ++k) artSaveImage(root, BACKGROUNDS[k], ownBackground(k, 128, 160));
    // The aliens screen's defaults for owners without pictures of their own.
    const OwnArt unknown = {0, 120, 128, 140, 30, 32, 40, 9, 1};
    artSaveImage(root, "images/portrait/alien/alien-default.png", ownRacePicture(unknown, 128, 160));
    artSaveImage(root, "images/portrait/alien/default-bg.png", ownBackground(1, 128, 160));
}
