// ships_art.cpp: the ship pictures of the military screens: for each of the four hull
// families (standard imperial, robot, civilized and bio), each hull class 1 to 5 and the
// two sizes 32 and 64, "images/unit/<family>/<size>/ship<class>.png" (the hull in the
// palette's neutral tones) and "ship<class>_mask.png" (the parts the game tints with the
// owner's colour, in white). Ships point to the right; bigger classes fill more of the frame.
#include "tools/artgen/artgen.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

/** The four hull families (folder names the game reads). */
enum class ShipFamily { Standard, Robot, Civilized, Bio };

/** The hull outline of a family and class, in a unit box (x 0..1 left to right, y 0..1). */
std::vector<ArtPoint> hullOutline(ShipFamily f, int cls)
{
    const float len = 0.55f + 0.09f * static_cast<float>(cls);  // class 5 fills the frame
    const float half = 0.10f + 0.035f * static_cast<float>(cls);
    const float x0 = 0.5f - len / 2, x1 = 0.5f + len / 2;
    switch (f) {
    case ShipFamily::Standard:  // a long wedge with a stepped stern
        return {{x1, 0.5f},
                {x0 + len * 0.35f, 0.5f - half},
                {x0, 0.5f - half * 0.8f},
                {x0 + len * 0.08f, 0.5f},
                {x0, 0.5f + half * 0.8f},
                {x0 + len * 0.35f, 0.5f + half}};
    case ShipFamily::Robot:  // a blocky frame with cut corners
        return {{x1, 0.5f - half * 0.4f}, {x1 - len * 0.2f, 0.5f - half}, {x0, 0.5f - half},
                {x0, 0.5f + half},        {x1 - len * 0.2f, 0.5f + half}, {x1, 0.5f + half * 0.4f}};
    case ShipFamily::Civilized: {  // a smooth teardrop
        std::vector<ArtPoint> pts;
        for (int k = 0; k < 24; ++k) {
            const float t = static_cast<float>(k) / 24.0f * 6.2831853f;
            const float c = std::cos(t), s = std::sin(t);
            const float r = c > 0 ? 1.0f : 0.75f;
            pts.push_back({0.5f + c * len / 2 * r, 0.5f + s * half * (0.6f + 0.4f * (1 - c * c))});
        }
        return pts;
    }
    case ShipFamily::Bio: {  // a lumpy organic body
        std::vector<ArtPoint> pts;
        ArtRandom rnd(static_cast<uint32_t>(97 + cls));
        for (int k = 0; k < 20; ++k) {
            const float t = static_cast<float>(k) / 20.0f * 6.2831853f;
            const float wobble = rnd.between(0.82f, 1.12f);
            pts.push_back({0.5f + std::cos(t) * len / 2 * wobble, 0.5f + std::sin(t) * half * 1.2f * wobble});
        }
        return pts;
    }
    }
    return {};
}

/** Scales unit-box points to a canvas of size s. */
std::vector<ArtPoint> scaled(const std::vector<ArtPoint>& pts, float s)
{
    std::vector<ArtPoint> out;
    for (const ArtPoint& p : pts) out.push_back({p.x * s, p.y * s});
    return out;
}

/** Draws one ship and its mask. */
void drawShip(const std::string& root, const char* folder, ShipFamily f, int cls, int size)
{
    const float s = static_cast<float>(size);
    const float u = s / 64.0f;  // stroke unit
    const std::vector<ArtPoint> hull = scaled(hullOutline(f, cls), s);
    const float len = (0.55f + 0.09f * cls) * s, x0 = s / 2 - len / 2;
    ArtCanvas body = artCanvas(size, size);
    ArtCanvas mask = artCanvas(size, size);

    const ArtColor dark = f == ShipFamily::Bio ? ArtColor{70, 84, 60, 255} : ART_STEEL;
    const ArtColor light = f == ShipFamily::Bio ? ArtColor{150, 170, 120, 255} : ART_STEEL_LIGHT;
    artDrawPaint(body, artShapePolygon(hull), artPaintLinear(0, s * 0.3f, light, 0, s * 0.7f, dark));
    artDraw(body, artShapeOutline(artShapePolygon(hull), 1.0f * u + 0.5f), artShade(dark, 0.55f));

    // Engines at the stern, a cockpit glint at the bow.
    const float ey = s / 2;
    const int engines = cls >= 4 ? 2 : 1;
    for (int e = 0; e < engines; ++e) {
        const float dy = engines == 1 ? 0.0f : (e == 0 ? -1.0f : 1.0f) * (3.0f + cls) * u;
        artGlow(body, x0 + 2 * u, ey + dy, 5.0f * u + 1.0f, f == ShipFamily::Bio ? ART_GREEN : ART_CYAN);
    }
    artDisc(body, x0 + len * 0.78f, ey, 1.6f * u + 0.6f, ART_CYAN_PALE);
    if (f == ShipFamily::Robot)
        for (int k = 1; k <= cls; ++k)
            artLine(body, x0 + len * k / (cls + 1.0f), ey - 6 * u, x0 + len * k / (cls + 1.0f), ey + 6 * u,
                    0.8f * u + 0.4f, artShade(ART_STEEL, 0.6f));

    // The owner's colour: a band along the spine (and wing tips on the larger hulls).
    const ArtShape band = artShapeIntersect(
        artShapePolygon(hull), artShapeRect(x0 + len * 0.2f, ey - 2.2f * u - 0.5f, len * 0.5f, 4.4f * u + 1.0f));
    artDraw(mask, band, ART_WHITE);
    if (cls >= 3) {
        const float half = (0.10f + 0.035f * cls) * s;
        const ArtShape tips = artShapeIntersect(
            artShapePolygon(hull), artShapeUnion(artShapeRect(x0, ey - half, len * 0.4f, half * 0.35f),
                                                 artShapeRect(x0, ey + half * 0.65f, len * 0.4f, half * 0.35f)));
        artDraw(mask, tips, ART_WHITE);
    }
    char rel[96];
    std::snprintf(rel, sizeof rel, "images/unit/%s/%d/ship%d.png", folder, size, cls);
    artSaveImage(root, rel, body);
    std::snprintf(rel, sizeof rel, "images/unit/%s/%d/ship%d_mask.png", folder, size, cls);
    artSaveImage(root, rel, mask);
}

}  // namespace

void artgenShips(const std::string& root)
{
    const struct {
        const char* folder;
        ShipFamily family;
    } families[] = {{"standard", ShipFamily::Standard},
                    {"robot", ShipFamily::Robot},
                    {"civilized", ShipFamily::Civilized},
                    {"bio", ShipFamily::Bio}};
    for (const auto& f : families)
        for (int size : {32, 64})
            for (int cls = 1; cls <= 5; ++cls) drawShip(root, f.folder, f.family, cls, size);
}
