// military_screens_art.cpp: the pictures of the High Command and Fleets tabs, the planet
// military panels and the aliens screen:
//  - images/interface/military/1.png .. 4.png (48 x 48): the High Command's page buttons:
//    forces allocation (three fleet wedges), orders against a race (a target sight), crews
//    (a helmeted head) and strategic weapons (a missile);
//  - images/big/screen_highcommand.png (256 x 592): the High Command's war room: a star
//    chart table under a hanging holo-globe, officers' silhouettes along the table;
//  - images/interface/dot.png (12 x 12): the bullet of the screens' lines;
//  - images/interface/fleet_att.png, fleet_bal.png, fleet_def.png (40 x 40): the fleet
//    focus buttons (a spearhead, balanced scales, a shield);
//  - images/starbaserange0.png, 2.png, 3.png (32 x 32): the starbase range classes (a
//    station with no, one or two signal arcs), white so that the game tints them;
//  - images/militarypriority.png (42 x 42): the defensive priority mark, a dark shield
//    the priority number is printed on;
//  - images/interface/diplomacyyes.png, diplomacyno.png (24 x 24): a signed (green tick)
//    and an unsigned (red cross) treaty seal;
//  - images/interface/military/playergun.png, civilizedgun.png, xenogun.png,
//    playerarmy.png, civilizedarmy.png, xenoarmy.png (16 x 16): the defensive guns and
//    ground armies of the Empire, the civilized races and the xeno races, light so that
//    the game tints them in the owner's colour;
//  - images/interface/military/power.png (16 x 16): space power, a lightning bolt;
//  - images/icon/military.png (16 x 16): crossed blades, the military mark.
#include "tools/artgen/artgen.h"
#include "tools/artgen/artgen_shapes.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr float PI = 3.14159265f;
/** Rim drawn around every figure. */
constexpr ArtColor RIM{5, 7, 14, 210};

/** A figure: a dark rim around the shape, then the shape lit from the top. */
void fig(ArtCanvas& c, const ArtShape& s, ArtColor color)
{
    artDraw(c, artShapeGrow(s, 1.0f), RIM);
    artDrawPaint(c, s, artPaintLinear(0, s.y0, artShade(color, 1.25f), 0, s.y1, artShade(color, 0.8f)));
}

/** A ship silhouette pointing up with its nose at (x, y) and the given length. */
ArtShape ship(float x, float y, float len)
{
    const float w = len * 0.45f;
    return artShapePolygon({{x, y},
                            {x + w * 0.35f, y + len * 0.45f},
                            {x + w, y + len * 0.85f},
                            {x + w * 0.3f, y + len * 0.75f},
                            {x, y + len},
                            {x - w * 0.3f, y + len * 0.75f},
                            {x - w, y + len * 0.85f},
                            {x - w * 0.35f, y + len * 0.45f}});
}

/** The page button's backdrop: a rounded navy tile with a cyan bevel. */
ArtCanvas pageTile()
{
    ArtCanvas c = artCanvas(48, 48);
    artDrawPaint(c, artShapeRoundRect(1, 1, 46, 46, 7), artPaintLinear(0, 1, ART_NAVY_LIGHT, 0, 47, ART_NAVY_DEEP));
    artBevelFrame(c, 1, 1, 46, 46, 7, 1.5f, artAlpha(ART_CYAN, 200), artAlpha(ART_SPACE_BLACK, 220));
    return c;
}

ArtCanvas pageAllocation()
{
    ArtCanvas c = pageTile();
    fig(c, ship(24, 8, 16), ART_CYAN_PALE);
    fig(c, ship(13, 21, 14), ART_TEAL);
    fig(c, ship(35, 21, 14), ART_TEAL);
    artLine(c, 10, 40, 38, 40, 2.0f, ART_GOLD);
    artLine(c, 24, 26, 24, 40, 1.5f, artAlpha(ART_GOLD, 200));
    return c;
}

ArtCanvas pageOrders()
{
    ArtCanvas c = pageTile();
    artGlow(c, 24, 24, 18, artAlpha(ART_RED, 90));
    artRing(c, 24, 24, 14, 2.4f, ART_RED);
    artRing(c, 24, 24, 7, 2.0f, ART_ORANGE);
    for (int k = 0; k < 4; ++k) {
        const float a = static_cast<float>(k) * PI / 2.0f;
        artLine(c, 24 + std::cos(a) * 10, 24 + std::sin(a) * 10, 24 + std::cos(a) * 19, 24 + std::sin(a) * 19, 2.0f,
                ART_WHITE);
    }
    artDisc(c, 24, 24, 2.2f, ART_GOLD_LIGHT);
    return c;
}

ArtCanvas pageCrews()
{
    ArtCanvas c = pageTile();
    fig(c, artShapeDisc(24, 22, 9), ArtColor{226, 196, 168, 255});
    const ArtShape helmet = artShapeIntersect(artShapeDisc(24, 21, 11.5f), artShapeRect(10, 8, 28, 12));
    fig(c, helmet, ART_STEEL_LIGHT);
    artLine(c, 14, 20, 34, 20, 2.2f, ART_GOLD);
    fig(c, artShapePolygon({{10, 44}, {13, 33}, {24, 30}, {35, 33}, {38, 44}}), ART_NAVY_LIGHT);
    artDisc(c, 24, 37, 2.4f, ART_GOLD);
    return c;
}

ArtCanvas pageWeapons()
{
    ArtCanvas c = pageTile();
    const ArtShape body = artShapePolygon({{24, 5}, {29, 13}, {29, 33}, {19, 33}, {19, 13}});
    fig(c, body, ART_STEEL_LIGHT);
    fig(c, artShapePolygon({{19, 26}, {12, 36}, {19, 34}}), ART_RED);
    fig(c, artShapePolygon({{29, 26}, {36, 36}, {29, 34}}), ART_RED);
    artDisc(c, 24, 19, 3.0f, ART_GOLD);
    artGlow(c, 24, 40, 8, ART_ORANGE);
    artDraw(c, artShapePolygon({{20, 34}, {28, 34}, {24, 45}}), ART_GOLD_LIGHT);
    return c;
}

/** The war room: star chart table, holo-globe, officers. */
ArtCanvas highCommandPicture()
{
    const int W = 256, H = 592;
    ArtCanvas c = artCanvas(W, H, ART_SPACE_BLACK);
    artLinearGradient(c, 0, 0, W, H, ArtColor{14, 20, 40, 255}, ArtColor{4, 6, 12, 255}, true);
    // Tall windows with stars at the back wall.
    ArtRandom rnd(2611);
    for (int wnd = 0; wnd < 3; ++wnd) {
        const float x = 22.0f + wnd * 76.0f;
        artRoundRect(c, x, 30, 60, 210, 6, ArtColor{6, 10, 24, 255});
        for (int s = 0; s < 26; ++s)
            artDisc(c, x + rnd.between(4, 56), rnd.between(36, 234), rnd.between(0.4f, 1.2f),
                    artAlpha(ART_WHITE, static_cast<uint8_t>(rnd.range(90, 230))));
        artRoundRectOutline(c, x, 30, 60, 210, 6, 2, ART_NAVY_LIGHT);
        artLine(c, x + 30, 30, x + 30, 240, 2, ART_NAVY_LIGHT);
    }
    // The holo-globe above the table.
    const float gx = 128, gy = 300;
    artGlow(c, gx, gy, 90, artAlpha(ART_CYAN, 70));
    artRing(c, gx, gy, 52, 1.6f, artAlpha(ART_CYAN, 200));
    for (int k = 1; k <= 3; ++k) {
        const float r = 52.0f * std::sin(static_cast<float>(k) * PI / 8.0f * 2.0f);
        artLine(c, gx - r, gy - 52.0f + k * 26.0f, gx + r, gy - 52.0f + k * 26.0f, 1.0f, artAlpha(ART_CYAN, 150));
    }
    for (int k = 0; k < 6; ++k) {
        const float rx = 52.0f * std::cos(static_cast<float>(k) * PI / 6.0f);
        artDraw(
            c,
            artShapeOutline(
                artShapePolygon({{gx, gy - 52}, {gx + rx * 0.55f, gy}, {gx, gy + 52}, {gx - rx * 0.55f, gy}}), 1.0f),
            artAlpha(ART_CYAN, 110));
    }
    for (int k = 0; k < 9; ++k)
        artDisc(c, gx + rnd.between(-40, 40), gy + rnd.between(-40, 40), 2.0f, k % 3 == 0 ? ART_RED : ART_GOLD);
    artLine(c, gx, gy + 56, gx, 388, 3, artAlpha(ART_CYAN, 120));
    // The table with its lit star chart.
    const ArtShape table = artShapePolygon({{20, 400}, {236, 400}, {252, 452}, {4, 452}});
    artDrawPaint(c, table, artPaintLinear(0, 400, ART_TEAL_DARK, 0, 452, ART_NAVY_DEEP));
    artDraw(c, artShapeOutline(table, 2), ART_CYAN);
    for (int k = 0; k < 30; ++k)
        artDisc(c, rnd.between(24, 232), rnd.between(406, 446), 1.1f, artAlpha(ART_CYAN_PALE, 200));
    artFillRect(c, 4, 452, 248, 18, ART_NAVY);
    artFillRect(c, 4, 470, 248, 122, ArtColor{8, 12, 26, 255});
    // Officers along the table: dark silhouettes with gold epaulettes.
    const float xs[4] = {36, 94, 162, 220};
    for (int k = 0; k < 4; ++k) {
        const float x = xs[k];
        const float y = k == 1 || k == 2 ? 478.0f : 470.0f;
        artDisc(c, x, y, 13, ArtColor{16, 20, 30, 255});
        artDraw(c, artShapePolygon({{x - 26, 592}, {x - 22, y + 22}, {x, y + 12}, {x + 22, y + 22}, {x + 26, 592}}),
                ArtColor{20, 26, 40, 255});
        artLine(c, x - 20, y + 22, x - 10, y + 20, 3, ART_GOLD);
        artLine(c, x + 10, y + 20, x + 20, y + 22, 3, ART_GOLD);
    }
    artGlow(c, 128, 426, 110, artAlpha(ART_CYAN, 25));
    return c;
}

ArtCanvas dot()
{
    ArtCanvas c = artCanvas(12, 12);
    artDisc(c, 6, 6, 4.4f, RIM);
    artRadialGradient(c, 6, 6, 3.6f, ART_CYAN_PALE, ART_TEAL);
    return c;
}

/** A focus button's picture on a 40 x 40 canvas. */
ArtCanvas focusAttack()
{
    ArtCanvas c = artCanvas(40, 40);
    fig(c, artShapePolygon({{20, 3}, {28, 17}, {23, 16}, {23, 36}, {17, 36}, {17, 16}, {12, 17}}), ART_RED);
    fig(c, artShapePolygon({{7, 18}, {11, 22}, {4, 34}, {2, 32}}), ART_ORANGE);
    fig(c, artShapePolygon({{33, 18}, {29, 22}, {36, 34}, {38, 32}}), ART_ORANGE);
    return c;
}

ArtCanvas focusBalanced()
{
    ArtCanvas c = artCanvas(40, 40);
    fig(c, artShapeRect(18.5f, 6, 3, 28), ART_GOLD);
    fig(c, artShapeRect(6, 10, 28, 3), ART_GOLD);
    fig(c, artShapeIntersect(artShapeDisc(10, 18, 7), artShapeRect(2, 18, 16, 8)), ART_CYAN);
    fig(c, artShapeIntersect(artShapeDisc(30, 18, 7), artShapeRect(22, 18, 16, 8)), ART_CYAN);
    artLine(c, 10, 12, 5, 19, 1.0f, ART_GOLD_LIGHT);
    artLine(c, 10, 12, 15, 19, 1.0f, ART_GOLD_LIGHT);
    artLine(c, 30, 12, 25, 19, 1.0f, ART_GOLD_LIGHT);
    artLine(c, 30, 12, 35, 19, 1.0f, ART_GOLD_LIGHT);
    fig(c, artShapeRect(12, 33, 16, 3), ART_GOLD);
    return c;
}

ArtCanvas focusDefend()
{
    ArtCanvas c = artCanvas(40, 40);
    const ArtShape shield = artShapePolygon({{6, 5}, {34, 5}, {34, 19}, {20, 37}, {6, 19}});
    fig(c, shield, ART_TEAL);
    artDraw(c, artShapeOutline(shield, 2.0f), ART_CYAN_PALE);
    artLine(c, 20, 9, 20, 31, 2.4f, ART_GOLD);
    artLine(c, 10, 16, 30, 16, 2.4f, ART_GOLD);
    return c;
}

/** A starbase with n signal arcs (0: struck through), white for tinting. */
ArtCanvas starbaseRange(int arcs)
{
    ArtCanvas c = artCanvas(32, 32);
    const float cx = 11, cy = 21;
    artRing(c, cx, cy, 6.5f, 4.0f, RIM);
    artRing(c, cx, cy, 6.5f, 2.4f, ART_WHITE);
    artDisc(c, cx, cy, 2.6f, ART_WHITE);
    artLine(c, cx - 9.5f, cy, cx + 9.5f, cy, 1.6f, ART_STEEL_LIGHT);
    for (int k = 0; k < arcs; ++k) {
        const float r = 10.0f + 6.0f * static_cast<float>(k);
        const ArtShape arc = artShapeIntersect(artShapeRing(cx, cy, r, 2.4f), artShapeRect(cx + 1, 0, 32, cy - 1));
        artDraw(c, artShapeGrow(arc, 1.0f), RIM);
        artDraw(c, arc, ART_WHITE);
    }
    if (arcs == 0) {
        artLine(c, 19, 5, 29, 15, 3.4f, RIM);
        artLine(c, 29, 5, 19, 15, 3.4f, RIM);
        artLine(c, 19, 5, 29, 15, 2.0f, ART_WHITE);
        artLine(c, 29, 5, 19, 15, 2.0f, ART_WHITE);
    }
    return c;
}

ArtCanvas priorityMark()
{
    ArtCanvas c = artCanvas(42, 42);
    const ArtShape shield = artShapePolygon({{5, 3}, {37, 3}, {37, 21}, {21, 40}, {5, 21}});
    artDraw(c, artShapeGrow(shield, 1.0f), RIM);
    artDrawPaint(c, shield, artPaintLinear(0, 3, ART_TEAL_DARK, 0, 40, ART_NAVY_DEEP));
    artDraw(c, artShapeOutline(shield, 2.0f), ART_GOLD);
    artDraw(c, artShapeOutline(artShapePolygon({{9, 7}, {33, 7}, {33, 20}, {21, 35}, {9, 20}}), 1.0f),
            artAlpha(ART_GOLD_LIGHT, 120));
    return c;
}

/** A treaty seal: a wax disc with a tick (signed) or a cross (not signed). */
ArtCanvas treatySeal(bool signedSeal)
{
    ArtCanvas c = artCanvas(24, 24);
    const ArtColor wax = signedSeal ? ART_GREEN : ART_RED;
    fig(c, artShapeStar(12, 12, 10.5f, 9.0f, 12), wax);
    artRing(c, 12, 12, 7.0f, 1.0f, artShade(wax, 0.6f));
    if (signedSeal) {
        artLine(c, 7.5f, 12.5f, 10.8f, 15.8f, 2.4f, ART_WHITE);
        artLine(c, 10.8f, 15.8f, 16.8f, 8.2f, 2.4f, ART_WHITE);
    } else {
        artLine(c, 8.5f, 8.5f, 15.5f, 15.5f, 2.4f, ART_WHITE);
        artLine(c, 15.5f, 8.5f, 8.5f, 15.5f, 2.4f, ART_WHITE);
    }
    return c;
}

/** A defensive gun (light, for tinting): a turret; style 0 Empire, 1 civilized, 2 xeno. */
ArtCanvas gun(int style)
{
    ArtCanvas c = artCanvas(16, 16);
    if (style == 2) {
        fig(c, artShapeDisc(8, 11, 4.5f), ART_STEEL_LIGHT);
        fig(c, artShapePolygon({{6, 8}, {8, 1}, {10, 8}}), ART_WHITE);
        fig(c, artShapePolygon({{3, 9}, {1, 3}, {5, 8}}), ART_WHITE);
        fig(c, artShapePolygon({{13, 9}, {15, 3}, {11, 8}}), ART_WHITE);
        return c;
    }
    fig(c, artShapeRect(2, 11, 12, 3.5f), ART_STEEL_LIGHT);
    fig(c, artShapeIntersect(artShapeDisc(8, 11, 5), artShapeRect(2, 5, 12, 6)), ART_WHITE);
    artLine(c, 9, 8, 14.5f, 2.5f, 2.2f, RIM);
    artLine(c, 9, 8, 14.5f, 2.5f, 1.3f, ART_WHITE);
    if (style == 1) {
        artLine(c, 7, 8, 1.5f, 2.5f, 2.2f, RIM);
        artLine(c, 7, 8, 1.5f, 2.5f, 1.3f, ART_WHITE);
    }
    return c;
}

/** A ground army (light, for tinting): a helmet; style 0 Empire, 1 civilized, 2 xeno (a claw). */
ArtCanvas army(int style)
{
    ArtCanvas c = artCanvas(16, 16);
    if (style == 2) {
        for (int k = 0; k < 3; ++k) {
            const float x = 4.0f + 4.0f * static_cast<float>(k);
            fig(c, artShapePolygon({{x - 1.6f, 14.5f}, {x + 1.6f, 14.5f}, {x + 0.6f, 3.5f}, {x - 2.2f, 1.5f}}),
                ART_WHITE);
        }
        return c;
    }
    const ArtShape dome = artShapeIntersect(artShapeDisc(8, 10, 6.5f), artShapeRect(1, 2, 14, 8.5f));
    fig(c, dome, ART_WHITE);
    fig(c, artShapeRect(1, 10, 14, 2.2f), ART_STEEL_LIGHT);
    if (style == 0) artDisc(c, 8, 6.5f, 1.6f, ART_STEEL);
    if (style == 1) fig(c, artShapeRect(7, 0.8f, 2, 3), ART_STEEL_LIGHT);
    fig(c, artShapeRect(6, 12.5f, 4, 2.5f), ART_STEEL_LIGHT);
    return c;
}

ArtCanvas power()
{
    ArtCanvas c = artCanvas(16, 16);
    fig(c, artShapePolygon({{9.5f, 1}, {3, 9}, {7.5f, 9}, {5.5f, 15}, {13, 6.5f}, {8.5f, 6.5f}, {11, 1}}), ART_GOLD);
    return c;
}

ArtCanvas militaryMark()
{
    ArtCanvas c = artCanvas(16, 16);
    for (int side = 0; side < 2; ++side) {
        const float s = side == 0 ? 1.0f : -1.0f;
        artLine(c, 8 - s * 6, 2, 8 + s * 5, 13, 3.4f, RIM);
        artLine(c, 8 - s * 6, 2, 8 + s * 5, 13, 1.8f, ART_STEEL_LIGHT);
        artLine(c, 8 + s * 2.2f, 12.4f, 8 + s * 6.6f, 8.6f, 2.4f, ART_GOLD);
    }
    return c;
}

}  // namespace

/** Writes the pictures of the High Command and Fleets tabs, the planet military panels
 *  and the aliens screen. */
void artgenMilitaryScreens(const std::string& root)
{
    artSaveImage(root, "images/interface/military/1.png", pageAllocation());
    artSaveImage(root, "images/interface/military/2.png", pageOrders());
    artSaveImage(root, "images/interface/military/3.png", pageCrews());
    artSaveImage(root, "images/interface/military/4.png", pageWeapons());
    artSaveImage(root, "images/big/screen_highcommand.png", highCommandPicture());
    artSaveImage(root, "images/interface/dot.png", dot());
    artSaveImage(root, "images/interface/fleet_att.png", focusAttack());
    artSaveImage(root, "images/interface/fleet_bal.png", focusBalanced());
    artSaveImage(root, "images/interface/fleet_def.png", focusDefend());
    artSaveImage(root, "images/starbaserange0.png", starbaseRange(0));
    artSaveImage(root, "images/starbaserange2.png", starbaseRange(1));
    artSaveImage(root, "images/starbaserange3.png", starbaseRange(2));
    artSaveImage(root, "images/militarypriority.png", priorityMark());
    artSaveImage(root, "images/interface/diplomacyyes.png", treatySeal(true));
    artSaveImage(root, "images/interface/diplomacyno.png", treatySeal(false));
    const char* owners[3] = {"player", "civilized", "xeno"};
    for (int k = 0; k < 3; ++k) {
        artSaveImage(root, std::string("images/interface/military/") + owners[k] + "gun.png", gun(k));
        artSaveImage(root, std::string("images/interface/military/") + owners[k] + "army.png", army(k));
    }
    artSaveImage(root, "images/interface/military/power.png", power());
    artSaveImage(root, "images/icon/military.png", militaryMark());
}
