// victory_art.cpp: the pictures of the Tasks window's Victory tab:
//  - images/interface/victoryconditions.png (48 x 48): a gold laurel wreath around a crown,
//    the heading of the victory conditions;
//  - images/interface/failureconditions.png (48 x 48): a red shield split by a crack, the
//    heading of the defeat conditions;
//  - images/interface/achievementyes.png and achievementno.png (32 x 32): a gold star on a
//    disc for an achievement reached, a dim hollow star for one not reached yet;
//  - images/crest/empire.png (128 x 128): the Empire's crest in white and greys (the game
//    tints it), a shield with a crowned star.
#include "tools/artgen/artgen.h"

#include <cmath>
#include <vector>

namespace {

constexpr float PI = 3.14159265f;

/** A crown of three points on a band, its base centred at (cx, y) and w wide. */
std::vector<ArtPoint> crownPoints(float cx, float y, float w, float h)
{
    const float l = cx - w / 2, r = cx + w / 2;
    return {{l, y},
            {l, y - h * 0.55f},
            {l + w * 0.22f, y - h * 0.3f},
            {cx, y - h},
            {r - w * 0.22f, y - h * 0.3f},
            {r, y - h * 0.55f},
            {r, y}};
}

/** One leaf of the wreath: an ellipse-like lens along the angle at (x, y). */
void leaf(ArtCanvas& c, float x, float y, float angle, float length, ArtColor colour)
{
    const float dx = std::cos(angle), dy = std::sin(angle);
    const float nx = -dy, ny = dx;
    const float half = length / 2, width = length * 0.28f;
    artPolygon(c,
               {{x - dx * half, y - dy * half},
                {x + nx * width, y + ny * width},
                {x + dx * half, y + dy * half},
                {x - nx * width, y - ny * width}},
               colour);
}

/** The victory heading: a laurel wreath and a crown. */
ArtCanvas victoryConditions()
{
    ArtCanvas c = artCanvas(48, 48);
    artGlow(c, 24, 26, 22, artAlpha(ART_GOLD, 90));
    // Leaves along a circle, from the bottom up each side (angles in screen space, y down).
    for (int side = -1; side <= 1; side += 2) {
        for (int k = 0; k < 6; ++k) {
            const float phi = PI / 2 + side * (0.2f + 0.42f * k);
            const float x = 24 + 18 * std::cos(phi), y = 26 + 18 * std::sin(phi);
            leaf(c, x, y, phi + PI / 2, 10, k % 2 ? ART_GOLD : ART_GOLD_DARK);
        }
    }
    artPolygon(c, crownPoints(24, 30, 20, 14), ART_GOLD_LIGHT);
    artFillRect(c, 14, 30, 20, 4, ART_GOLD);
    artDisc(c, 24, 17, 2, ART_WHITE);
    artDisc(c, 15, 22, 1.5f, ART_CYAN_PALE);
    artDisc(c, 33, 22, 1.5f, ART_CYAN_PALE);
    return c;
}

/** A shield outline centred at cx: flat top at y, point at y + h. */
ArtShape shieldShape(float cx, float y, float w, float h)
{
    const float l = cx - w / 2, r = cx + w / 2;
    return artShapePolygon({{l, y}, {r, y}, {r, y + h * 0.55f}, {cx, y + h}, {l, y + h * 0.55f}});
}

/** The defeat heading: a red shield split by a crack. */
ArtCanvas failureConditions()
{
    ArtCanvas c = artCanvas(48, 48);
    artGlow(c, 24, 24, 22, artAlpha(ART_RED, 70));
    artDrawPaint(c, shieldShape(24, 6, 32, 38), artPaintLinear(0, 6, ART_RED, 0, 44, ART_RED_DARK));
    artDraw(c, artShapeOutline(shieldShape(24, 6, 32, 38), 2), ART_STEEL_LIGHT);
    const std::vector<ArtPoint> crack = {{26, 6}, {21, 16}, {27, 22}, {20, 31}, {25, 37}, {23, 44}};
    for (size_t i = 1; i < crack.size(); ++i)
        artLine(c, crack[i - 1].x, crack[i - 1].y, crack[i].x, crack[i].y, 2.2f, ART_SPACE_BLACK);
    return c;
}

/** An achievement's mark: a gold star on a navy disc, or a dim hollow star. */
ArtCanvas achievementMark(bool reached)
{
    ArtCanvas c = artCanvas(32, 32);
    artDisc(c, 16, 16, 14, reached ? ART_NAVY_LIGHT : ART_NAVY_DEEP);
    artRing(c, 16, 16, 14, 1.5f, reached ? ART_GOLD : ART_STEEL);
    const ArtShape star = artShapeStar(16, 16.5f, 10, 4.2f, 5, -PI / 2);
    if (reached) {
        artGlow(c, 16, 16, 12, artAlpha(ART_GOLD_LIGHT, 80));
        artDrawPaint(c, star, artPaintLinear(0, 6, ART_GOLD_LIGHT, 0, 26, ART_GOLD));
    } else {
        artDraw(c, artShapeOutline(star, 1.2f), ART_STEEL);
    }
    return c;
}

/** The Empire's crest in white and greys (tinted by the game): a shield, a crowned star. */
ArtCanvas empireCrest()
{
    const ArtColor white{255, 255, 255, 255};
    const ArtColor light{215, 215, 215, 255};
    const ArtColor mid{150, 150, 150, 255};
    ArtCanvas c = artCanvas(128, 128);
    const ArtShape shield = shieldShape(64, 18, 92, 104);
    artDrawPaint(c, shield, artPaintLinear(0, 18, light, 0, 122, mid));
    artDraw(c, artShapeOutline(shield, 5), white);
    artDraw(c, artShapeOutline(shieldShape(64, 27, 74, 86), 2), white);
    artDraw(c, artShapeStar(64, 72, 27, 11, 8, -PI / 2), white);
    artDisc(c, 64, 72, 6, mid);
    artPolygon(c, crownPoints(64, 20, 44, 18), white);
    artFillRect(c, 42, 16, 44, 6, light);
    return c;
}

}  // namespace

/** See artgen.h. */
void artgenVictory(const std::string& root)
{
    artSaveImage(root, "images/interface/victoryconditions.png", victoryConditions());
    artSaveImage(root, "images/interface/failureconditions.png", failureConditions());
    artSaveImage(root, "images/interface/achievementyes.png", achievementMark(true));
    artSaveImage(root, "images/interface/achievementno.png", achievementMark(false));
    artSaveImage(root, "images/crest/empire.png", empireCrest());
}
