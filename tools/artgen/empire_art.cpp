// empire_art.cpp: the pictures of the research, finances and industry screens:
//  - images/big/screen_finances.png, screen_production.png, screen_rareresources.png,
//    screen_projects.png: the 256 x 592 side pictures (a coin vault, a foundry, a crystal
//    cave, a construction tower), each on the navy panel with a gold rim;
//  - images/interface/research/: the tree row's bar (white, tinted by the row's state),
//    the queue marker, the laboratory flask, the effect icons research-effect0..31 (one
//    motif per icon id, white to take the row's tint), the science perk background and
//    the eleven perk glyphs scienceperk-F-N.png;
//  - images/interface/projects/building1.png, images/building/foodprocessor48.png and
//    mineralsprocessor48.png: the project and industry buildings;
//  - images/icon/techlevel.png and images/interface/dot-audiencetooltip.png: small marks
//    of the texts.
#include "tools/artgen/artgen.h"
#include "tools/artgen/artgen_shapes.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Paints the finance, production, research and project images from fixed coordinates, with no
// input beyond the root path and no random numbers. artgenEmpire hands root to one function per
// side picture and to two that each write a batch of small ones. Each image gets its own canvas,
// is painted from back to front, and then goes to artSaveImage with root and a relative path.
// Helpers such as coin, crystal and building draw onto a canvas the caller owns, over whatever is
// already there, so the order of calls decides what covers what. The functions share only
// constants, so the pictures do not depend on each other.
constexpr ArtColor RIM{5, 7, 14, 210};
// Used for angles in radians, as std::cos and std::sin expect; a step of PI / 4 puts eight spokes
// or gear teeth evenly round a circle.
constexpr float PI = 3.14159265f;

/** The navy side panel with a gold rim and a soft glow behind the motif. */
ArtCanvas sidePanel(ArtColor glow)
{
    ArtCanvas c = artCanvas(256, 592);
    artDrawPaint(c, artShapeRect(0, 0, 256, 592), artPaintLinear(0, 0, ART_NAVY, 0, 592, ART_SPACE_BLACK));
    artGlow(c, 128, 250, 150, artAlpha(glow, 90));
    // Scatters 40 dots without a random generator, so each run gives the same sky. The multipliers
    // share no factor with the moduli, so no two dots coincide: i = 3 gives x = 291 % 251 = 40 and
    // y = 633 % 587 = 46.
    for (int i = 0; i < 40; ++i) {
        const float x = static_cast<float>((i * 97) % 251), y = static_cast<float>((i * 211) % 587);
        artDisc(c, x, y, 0.8f, artAlpha(ART_CYAN_PALE, 90));
    }
    // The rims come after the dots because some dots land on the edge, the first at (0, 0). Motifs
    // are painted later still and would cover the rims, so they have to stay inside the inner
    // line, 3 pixels from each side.
    artRect(c, 0, 0, 256, 592, 2, ART_GOLD_DARK);
    artRect(c, 3, 3, 250, 586, 1, artAlpha(ART_GOLD, 120));
    return c;
}

/** A coin seen from the side or the front. */
void coin(ArtCanvas& c, float cx, float cy, float r, float squash)
{
    // The coin is flattened by cutting the disc with a centred band, not by scaling it. With r =
    // 22 and squash = 0.32 the band is about 14 pixels high and still 44 wide; from squash = 1 on,
    // the whole disc remains.
    const ArtShape body =
        artShapeIntersect(artShapeDisc(cx, cy, r), artShapeRect(cx - r, cy - r * squash, 2 * r, 2 * r * squash));
    artDraw(c, artShapeGrow(body, 1.2f), RIM);
    artDrawPaint(c, body, artPaintLinear(cx - r, cy - r, ART_GOLD_LIGHT, cx + r, cy + r, ART_GOLD_DARK));
    // The inner ring is a full circle, so it suits only the uncut coin; on a flat one with r = 22
    // its radius of about 16 would stick out of a body only 7 pixels high on each side of the
    // centre.
    if (squash >= 1.0f) artRing(c, cx, cy, r * 0.72f, 1.2f, artAlpha(ART_GOLD_DARK, 200));
}

void financesPicture(const std::string& root)
{
    ArtCanvas c = sidePanel(ART_GOLD);
    // A vault door with stacks of coins before it.
    artDisc(c, 128, 190, 92, RIM);
    artDrawPaint(c, artShapeDisc(128, 190, 88), artPaintRadial(110, 170, 110, ART_STEEL_LIGHT, ART_NAVY_LIGHT));
    artRing(c, 128, 190, 70, 4, ART_STEEL);
    // The spokes end at radius 60, short of the ring at 70. The hub is drawn after them and hides
    // the place where they cross.
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * PI / 4.0f;
        artLine(c, 128, 190, 128 + 60 * std::cos(a), 190 + 60 * std::sin(a), 5, ART_STEEL);
    }
    artDisc(c, 128, 190, 16, ART_GOLD);
    artRing(c, 128, 190, 16, 2, ART_GOLD_DARK);
    for (int stack = 0; stack < 4; ++stack) {
        const float x = 50 + 52 * static_cast<float>(stack);
        // The remainder varies the heights without a table: stacks 0 to 3 get 6, 11, 9 and 7
        // coins.
        const int n = 6 + (stack * 5) % 7;
        // Drawn from the bottom up, so each coin overlaps the one below it. The step of 9 is
        // smaller than the coin's height of about 14, which leaves no gaps in the stack.
        for (int k = 0; k < n; ++k) coin(c, x, 500 - 9 * static_cast<float>(k), 22, 0.32f);
    }
    coin(c, 128, 355, 30, 1.0f);
    artGlow(c, 128, 355, 40, artAlpha(ART_GOLD_LIGHT, 80));
    artSaveImage(root, "images/big/screen_finances.png", c);
}

void productionPicture(const std::string& root)
{
    ArtCanvas c = sidePanel(ART_ORANGE);
    // A foundry: chimneys, a hall and a glowing furnace.
    for (int i = 0; i < 3; ++i) {
        const float x = 50 + 60 * static_cast<float>(i);
        // Top and height change by the same 20 * i, so the chimneys step down to the right but all
        // end at y = 400. The hall starts at 380 and is painted later, hiding their feet.
        artFillRect(c, static_cast<int>(x), 150 + 20 * i, 24, 250 - 20 * i, ART_NAVY_LIGHT);
        artRect(c, static_cast<int>(x), 150 + 20 * i, 24, 250 - 20 * i, 1, ART_STEEL);
        // Four puffs per chimney, the first centred 20 pixels above its top. Each next one moves 6
        // right and 22 up and grows by 4, from radius 10 to 22, so the smoke seems to drift and
        // spread.
        for (int s = 0; s < 4; ++s)
            artDisc(c, x + 12 + 6 * static_cast<float>(s),
                    130 + 20 * static_cast<float>(i) - 22 * static_cast<float>(s), 10 + 4 * static_cast<float>(s),
                    artAlpha(ART_STEEL_LIGHT, 60));
    }
    artDrawPaint(c, artShapeRect(20, 380, 216, 150), artPaintLinear(0, 380, ART_NAVY_LIGHT, 0, 530, ART_NAVY_DEEP));
    artRect(c, 20, 380, 216, 150, 2, ART_STEEL);
    artDrawPaint(c, artShapeRoundRect(88, 430, 80, 100, 30), artPaintRadial(128, 500, 70, ART_GOLD_LIGHT, ART_ORANGE));
    artGlow(c, 128, 480, 80, artAlpha(ART_ORANGE, 120));
    for (int g = 0; g < 2; ++g) {
        const float gx = 60 + 136 * static_cast<float>(g), gy = 420;
        artDisc(c, gx, gy, 18, ART_STEEL);
        // The teeth are discs centred on the wheel's edge, so half of each shows outside it and
        // the gear reaches radius 18 + 5 = 23.
        for (int t = 0; t < 8; ++t) {
            const float a = static_cast<float>(t) * PI / 4.0f;
            artDisc(c, gx + 18 * std::cos(a), gy + 18 * std::sin(a), 5, ART_STEEL);
        }
        // The axle hole is painted in a dark colour over the wheel, not cut out of it, so it has
        // to follow the wheel and teeth.
        artDisc(c, gx, gy, 7, ART_NAVY_DEEP);
    }
    artSaveImage(root, "images/big/screen_production.png", c);
}

/** A crystal: a tall hexagonal prism. */
void crystal(ArtCanvas& c, float x, float y, float w, float h, ArtColor color)
{
    // y is the level of the lower side corners, not the lowest point: the bottom tip hangs w * 0.3
    // below it. For x = 128, y = 420, w = 60, h = 220 the top is at 200, the shoulders at 244 and
    // the bottom tip at 438, with sides at 98 and 158.
    const std::vector<ArtPoint> p = {{x, y - h},        {x + w * 0.5f, y - h * 0.8f},
                                     {x + w * 0.5f, y}, {x, y + w * 0.3f},
                                     {x - w * 0.5f, y}, {x - w * 0.5f, y - h * 0.8f}};
    const ArtShape s = artShapePolygon(p);
    artDraw(c, artShapeGrow(s, 1.2f), RIM);
    artDrawPaint(c, s, artPaintLinear(x - w, y - h, artShade(color, 1.5f), x + w, y, artShade(color, 0.6f)));
    // The pale line from tip to tip reads as the front edge between two faces and gives the flat
    // outline its depth.
    artLine(c, x, y - h, x, y + w * 0.3f, 1.2f, artAlpha(ART_WHITE, 120));
}

void rareResourcesPicture(const std::string& root)
{
    ArtCanvas c = sidePanel(ART_VIOLET);
    // The floor goes first. Its top edge at 430 lies above the bottom tip of each crystal, the
    // highest being at 438, so they seem to stand on it rather than float.
    artDrawPaint(c, artShapeRect(10, 430, 236, 150), artPaintLinear(0, 430, ART_NAVY_LIGHT, 0, 580, ART_SPACE_BLACK));
    crystal(c, 128, 420, 60, 220, ART_VIOLET);
    crystal(c, 70, 450, 40, 140, ART_CYAN);
    crystal(c, 190, 460, 44, 160, ART_TEAL);
    // The two small crystals slightly overlap their larger neighbours in x, so they are drawn
    // after them to appear in front.
    crystal(c, 40, 500, 24, 70, ART_GOLD);
    crystal(c, 220, 520, 26, 80, ART_GREEN);
    artGlow(c, 128, 330, 90, artAlpha(ART_VIOLET, 110));
    artSaveImage(root, "images/big/screen_rareresources.png", c);
}

void projectsPicture(const std::string& root)
{
    ArtCanvas c = sidePanel(ART_CYAN);
    // A tower under construction with a crane.
    artDrawPaint(c, artShapeRect(90, 200, 76, 360), artPaintLinear(90, 0, ART_NAVY_LIGHT, 166, 0, ART_NAVY_DEEP));
    // The last row starts at y = 556 and runs to 568, past the tower's foot at 560. The ground
    // strip painted at the end covers that overhang.
    for (int y = 220; y < 560; y += 28) artFillRect(c, 98, y, 60, 12, artAlpha(ART_CYAN, 160));
    // Four crossed braces, each 20 high, fill the open frame from 120 down to the tower's roof at
    // 200. The upright posts follow and cover the brace ends.
    for (int y = 120; y < 200; y += 20) {
        artLine(c, 96, static_cast<float>(y), 160, static_cast<float>(y + 20), 2, ART_STEEL);
        artLine(c, 160, static_cast<float>(y), 96, static_cast<float>(y + 20), 2, ART_STEEL);
    }
    artLine(c, 96, 120, 96, 200, 3, ART_STEEL_LIGHT);
    artLine(c, 160, 120, 160, 200, 3, ART_STEEL_LIGHT);
    artLine(c, 128, 60, 128, 200, 4, ART_GOLD);
    artLine(c, 30, 80, 230, 80, 5, ART_GOLD);
    artLine(c, 60, 80, 60, 150, 1.5f, ART_STEEL_LIGHT);
    // The load is centred on the cable at x = 60 and starts at y = 150, where the cable ends; move
    // both together.
    artFillRect(c, 50, 150, 20, 14, ART_ORANGE);
    artGlow(c, 128, 60, 30, artAlpha(ART_CYAN_PALE, 120));
    artFillRect(c, 10, 560, 236, 26, ART_NAVY_DEEP);
    artSaveImage(root, "images/big/screen_projects.png", c);
}

/** A white figure for the research effect icon id (tinted by the row's state). */
void effectGlyph(ArtCanvas& c, int id)
{
    const ArtColor w = ART_WHITE;
    // The remainder picks one of eight shapes and id / 8 sets the ring below, so ids sharing a
    // shape stay distinct. Id 10 gives shape 2, the hexagon, with the first ring.
    switch (id % 8) {
    case 0:
        artRing(c, 16, 16, 10, 3, w);
        artDisc(c, 16, 16, 4, w);
        break;                                                           // a target
    case 1: artDraw(c, artShapeStar(16, 16, 13, 5.5f, 5, 0), w); break;  // a star
    case 2:
        artPolygon(c, {{16, 3}, {28, 10}, {28, 22}, {16, 29}, {4, 22}, {4, 10}}, w);
        artPolygon(c, {{16, 9}, {22, 12}, {22, 20}, {16, 23}, {10, 20}, {10, 12}}, artAlpha(ART_NAVY, 200));
        break;
    case 3:
        // Top and height change together, so the bars of height 5, 12 and 19 share a base line at
        // y = 29.
        for (int i = 0; i < 3; ++i) artFillRect(c, 6 + 8 * i, 24 - 7 * i, 6, 5 + 7 * i, w);
        break;  // bars
    case 4:
        artRing(c, 16, 16, 11, 2.5f, w);  // an atom
        artLine(c, 6, 10, 26, 22, 2, w);
        artLine(c, 6, 22, 26, 10, 2, w);
        artDisc(c, 16, 16, 3, w);
        break;
    case 5: artPolygon(c, {{16, 4}, {27, 26}, {5, 26}}, w); break;  // a triangle
    case 6:
        artRoundRectOutline(c, 5, 7, 22, 18, 4, 3, w);
        artFillRect(c, 10, 12, 12, 3, w);
        break;
    default:
        artDisc(c, 11, 16, 6, w);
        artDisc(c, 21, 16, 6, w);
        artFillRect(c, 11, 14, 10, 4, w);
        break;
    }
    // Ids 0 to 7 have no ring. Integer division then makes it stronger for each group of eight:
    // alpha 65 from id 8, 90 from 16 and 115 from 24.
    if (id >= 8) artRing(c, 16, 16, 14.5f, 1.2f, artAlpha(w, 40 + 25 * (id / 8)));
}

/** A science perk glyph: a white emblem, tinted light blue when active. */
void perkGlyph(ArtCanvas& c, int field, int n)
{
    const ArtColor w = ART_WHITE;
    artRing(c, 18, 18, 12, 2, w);
    // Gives 3 to 6 points: field 1, n 1 has 5 and field 2, n 2 has 3. Up to four consecutive n
    // within a field get different counts; perks of different fields can share one, as 1-2 and 2-1
    // do, and are told apart by the dots.
    const int points = 3 + (field + n) % 4;
    artDraw(c, artShapeStar(18, 18, 9, 4, points, static_cast<float>(n) * 0.4f), w);
    // One dot per field number, set below the ring. Five dots end at x = 28, still well inside the
    // 36-pixel canvas.
    for (int i = 0; i < field; ++i) artDisc(c, 8 + 5 * static_cast<float>(i), 33, 1.4f, w);
}

void researchPictures(const std::string& root)
{
    ArtCanvas bar = artCanvas(512, 57);
    artDrawPaint(bar, artShapeRoundRect(1, 1, 510, 55, 8),
                 artPaintLinear(0, 0, artAlpha(ART_WHITE, 150), 0, 57, artAlpha(ART_STEEL, 90)));
    artRoundRectOutline(bar, 1, 1, 510, 55, 8, 1.5f, artAlpha(ART_WHITE, 220));
    artFillRect(bar, 8, 29, 496, 1, artAlpha(ART_WHITE, 70));
    artSaveImage(root, "images/interface/research/research-bar.png", bar);

    ArtCanvas queue = artCanvas(28, 28);
    artDraw(queue, artShapeGrow(artShapeDisc(14, 14, 11), 1.2f), RIM);
    artDrawPaint(queue, artShapeDisc(14, 14, 11), artPaintRadial(10, 9, 14, ART_CYAN_PALE, ART_TEAL));
    artRing(queue, 14, 14, 11, 1.4f, ART_CYAN);
    artSaveImage(root, "images/interface/research/research-queue.png", queue);

    ArtCanvas up = artCanvas(20, 20);
    artPolygon(up, {{10, 2}, {18, 12}, {13, 12}, {13, 18}, {7, 18}, {7, 12}, {2, 12}}, ART_GREEN);
    artSaveImage(root, "images/interface/research/research-up.png", up);

    ArtCanvas lab = artCanvas(36, 36);
    artDrawPaint(lab, artShapeRoundRect(1, 1, 34, 34, 6), artPaintLinear(0, 0, ART_NAVY_LIGHT, 0, 36, ART_NAVY_DEEP));
    // Neck and body overlap by one pixel, between y = 16 and 17, so they join into one shape and
    // the dark rim runs round the whole flask without a line across the joint.
    const ArtShape flask =
        artShapeUnion(artShapeRect(15, 6, 6, 11), artShapePolygon({{15, 16}, {21, 16}, {29, 30}, {7, 30}}));
    artDraw(lab, artShapeGrow(flask, 1.2f), RIM);
    artDrawPaint(lab, flask, artPaintLinear(0, 6, ART_CYAN_PALE, 0, 30, ART_TEAL));
    // The liquid follows the slanted walls a little inside them: at y = 24 the glass edge is at
    // about 10.4 and the liquid starts at 11, leaving a thin strip of glass visible.
    artPolygon(lab, {{11, 24}, {25, 24}, {28, 29}, {8, 29}}, ART_GREEN);
    artDisc(lab, 16, 21, 1.5f, ART_WHITE);
    artDisc(lab, 20, 19, 1.0f, ART_WHITE);
    artRoundRectOutline(lab, 1, 1, 34, 34, 6, 1.2f, ART_CYAN);
    artSaveImage(root, "images/interface/research/research-laboratory.png", lab);

    for (int id = 0; id <= 31; ++id) {
        ArtCanvas e = artCanvas(32, 32);
        effectGlyph(e, id);
        char name[96];
        std::snprintf(name, sizeof name, "images/interface/research/research-effect%d.png", id);
        artSaveImage(root, name, e);
    }

    ArtCanvas perkBack = artCanvas(36, 36);
    artDrawPaint(perkBack, artShapeDisc(18, 18, 17), artPaintRadial(14, 12, 22, ART_NAVY_LIGHT, ART_SPACE_BLACK));
    artRing(perkBack, 18, 18, 17, 1.5f, ART_GOLD_DARK);
    artSaveImage(root, "images/interface/research/scienceperk-background.png", perkBack);
    // Each pair is field and n, used both for the glyph and for the file name. The numbering has
    // gaps, such as no 4-2 or 5-2, so the pairs are listed instead of being made by two nested
    // loops.
    static const int PERKS[][2] = {{1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 1}, {3, 2},
                                   {3, 3}, {4, 1}, {5, 1}, {5, 3}, {5, 4}};
    for (const auto& p : PERKS) {
        ArtCanvas g = artCanvas(36, 36);
        perkGlyph(g, p[0], p[1]);
        char name[96];
        std::snprintf(name, sizeof name, "images/interface/research/scienceperk-%d-%d.png", p[0], p[1]);
        artSaveImage(root, name, g);
    }

    ArtCanvas level = artCanvas(16, 16);
    for (int i = 0; i < 3; ++i) {
        const float y = 12 - 4 * static_cast<float>(i);
        // Both dark strokes of a chevron come before the coloured ones; otherwise the rim of the
        // right arm would cut across the left arm's colour at the tip. The last chevron, i = 2, is
        // the top one and gets the gold.
        artLine(level, 3, y + 2.5f, 8, y - 1.5f, 2.2f, RIM);
        artLine(level, 8, y - 1.5f, 13, y + 2.5f, 2.2f, RIM);
        artLine(level, 3, y + 2.5f, 8, y - 1.5f, 1.4f, i == 2 ? ART_GOLD_LIGHT : ART_CYAN);
        artLine(level, 8, y - 1.5f, 13, y + 2.5f, 1.4f, i == 2 ? ART_GOLD_LIGHT : ART_CYAN);
    }
    artSaveImage(root, "images/icon/techlevel.png", level);
}

/** A small factory building on a 48 x 48 tile. */
void building(ArtCanvas& c, ArtColor accent, bool silo)
{
    artDrawPaint(c, artShapeRoundRect(2, 2, 44, 44, 6), artPaintLinear(0, 0, ART_NAVY_LIGHT, 0, 48, ART_NAVY_DEEP));
    artFillRect(c, 8, 22, 32, 20, ART_STEEL);
    // A saw-tooth roof of three teeth whose low points lie at y = 22, the top of the hall, so it
    // sits on the wall without a gap.
    artPolygon(c, {{8, 22}, {18, 14}, {18, 22}, {28, 14}, {28, 22}, {40, 14}, {40, 22}}, ART_STEEL_LIGHT);
    if (silo) {
        // The silo replaces the chimney. It covers most of the third roof tooth and ends at y =
        // 42, level with the hall's base.
        artDrawPaint(c, artShapeRoundRect(30, 8, 10, 34, 5),
                     artPaintLinear(30, 0, accent, 40, 0, artShade(accent, 0.6f)));
    } else {
        artFillRect(c, 11, 6, 5, 16, ART_STEEL_LIGHT);
        artDisc(c, 13.5f, 5, 3, artAlpha(ART_STEEL_LIGHT, 120));
    }
    // The third window spans x = 27 to 32 and so laps 2 pixels over the silo, whose gradient
    // starts with the same accent colour at that edge.
    for (int i = 0; i < 3; ++i) artFillRect(c, 11 + 8 * i, 30, 5, 5, accent);
    artRoundRectOutline(c, 2, 2, 44, 44, 6, 1.2f, accent);
}

void smallPictures(const std::string& root)
{
    ArtCanvas food = artCanvas(48, 48);
    building(food, ART_GREEN, true);
    artSaveImage(root, "images/building/foodprocessor48.png", food);
    ArtCanvas minerals = artCanvas(48, 48);
    building(minerals, ART_ORANGE, false);
    artSaveImage(root, "images/building/mineralsprocessor48.png", minerals);

    ArtCanvas project = artCanvas(38, 38);
    artDrawPaint(project, artShapeRoundRect(1, 1, 36, 36, 5),
                 artPaintLinear(0, 0, ART_NAVY_LIGHT, 0, 38, ART_NAVY_DEEP));
    artFillRect(project, 14, 10, 10, 24, ART_STEEL_LIGHT);
    // Four window rows, at y = 13, 18, 23 and 28; the limit of 32 keeps them above the tower's
    // foot at 34.
    for (int y = 13; y < 32; y += 5) artFillRect(project, 16, y, 6, 2, ART_CYAN);
    artLine(project, 19, 4, 19, 10, 1.5f, ART_GOLD);
    artLine(project, 6, 5, 32, 5, 2, ART_GOLD);
    artRoundRectOutline(project, 1, 1, 36, 36, 5, 1.2f, ART_GOLD_DARK);
    artSaveImage(root, "images/interface/projects/building1.png", project);

    ArtCanvas bullet = artCanvas(12, 12);
    artDraw(bullet, artShapeStar(6, 6, 5.2f, 2.3f, 4, 0), ART_GOLD);
    artSaveImage(root, "images/interface/dot-audiencetooltip.png", bullet);
}

}  // namespace

/** Writes the research, finances and industry screens' pictures. */
void artgenEmpire(const std::string& root)
{
    financesPicture(root);
    productionPicture(root);
    rareResourcesPicture(root);
    projectsPicture(root);
    researchPictures(root);
    smallPictures(root);
}
