// throne_art.cpp: the throne room of the audience screen and its two action icons.
//
//  - images/big/audience/audience_bg.png (1260 x 600): the hall: star windows between
//    pillars, banners, a tiled floor running to a dais, and a carpet to the throne;
//  - eleven figure pictures of 1260 x 256: the throne, the Emperor and the Empress
//    seated, the two near guards of audience days and of other days, and the sentinels
//    with and without their shields. The screen crops each picture to the room's width
//    (1260 less twice e columns) and puts its left edge at a fixed offset from the room's
//    centre; every figure is therefore drawn in the 236 columns that start at
//    THRONE_FIGURE_X, which is e for the standard Empire window (W = 1236);
//  - images/big/audience/audiencebutton_manage.png, audiencebutton_feast.png (48 x 48).
#include "tools/artgen/artgen.h"
#include "tools/artgen/artgen_shapes.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr int ROOM_W = 1260;
constexpr int ROOM_H = 600;
constexpr int FIGURE_H = 256;
/** First column of the figures: (1260 - 1236) / 2 for the standard window. */
constexpr float THRONE_FIGURE_X = 12.0f;
/** Where the figures stand (the dais floor), in picture rows. */
constexpr float FLOOR_Y = 246.0f;

const ArtColor WALL_TOP{14, 20, 42, 255};
const ArtColor WALL_BOTTOM{6, 10, 22, 255};
const ArtColor CARPET{120, 22, 34, 255};

// [SECTION] the hall

void pillar(ArtCanvas& c, float x, float w)
{
    artDrawPaint(c, artShapeRect(x, 0, w, 300), artPaintLinear(x, 0, ART_NAVY_LIGHT, x + w, 0, ART_NAVY_DEEP));
    artDraw(c, artShapeRect(x + w * 0.3f, 0, 2, 300), ArtColor{255, 255, 255, 25});
    artDrawPaint(c, artShapeRect(x - 6, 0, w + 12, 14), artPaintLinear(0, 0, ART_GOLD_LIGHT, 0, 14, ART_GOLD_DARK));
    artDrawPaint(c, artShapeRect(x - 8, 288, w + 16, 14), artPaintLinear(0, 288, ART_STEEL, 0, 302, ART_NAVY));
    artLine(c, x + 3, 40, x + 3, 280, 1.0f, artAlpha(ART_CYAN, 90));
    artLine(c, x + w - 3, 40, x + w - 3, 280, 1.0f, artAlpha(ART_CYAN, 60));
}

void starWindow(ArtCanvas& c, float x, float w, ArtRandom& rnd)
{
    const ArtShape win = artShapeUnion(artShapeRect(x, 60, w, 200), artShapeDisc(x + w / 2, 60, w / 2));
    artDrawPaint(c, win, artPaintLinear(0, 20, ArtColor{10, 24, 60, 255}, 0, 260, ArtColor{4, 8, 20, 255}));
    for (int i = 0; i < 40; i++) {
        const float sx = rnd.between(x + 3, x + w - 3), sy = rnd.between(30, 255);
        if (win.distance(sx, sy) < -1.0f)
            artDisc(c, sx, sy, rnd.between(0.4f, 1.2f),
                    ArtColor{220, 235, 255, static_cast<uint8_t>(rnd.range(120, 255))});
    }
    artGlow(c, x + w * 0.3f, 140, w * 0.6f, ArtColor{80, 60, 160, 40});
    artDraw(c, artShapeOutline(win, 3.0f), ART_STEEL);
    artLine(c, x + w / 2, 30, x + w / 2, 260, 2.0f, ART_STEEL);
    artLine(c, x, 160, x + w, 160, 2.0f, ART_STEEL);
}

void banner(ArtCanvas& c, float x, ArtColor colour)
{
    const ArtShape b = artShapePolygon({{x - 22, 20}, {x + 22, 20}, {x + 22, 190}, {x, 210}, {x - 22, 190}});
    artDrawPaint(c, b, artPaintLinear(x - 22, 0, artShade(colour, 1.1f), x + 22, 0, artShade(colour, 0.6f)));
    artDraw(c, artShapeOutline(b, 2.0f), ART_GOLD);
    artDraw(c, artShapeStar(x, 90, 16, 6.5f, 8), ART_GOLD);
    artDraw(c, artShapeRect(x - 26, 16, 52, 5), ART_GOLD_DARK);
}

ArtCanvas hall()
{
    ArtCanvas c = artCanvas(ROOM_W, ROOM_H);
    artDrawPaint(c, artShapeRect(0, 0, ROOM_W, 300), artPaintLinear(0, 0, WALL_TOP, 0, 300, WALL_BOTTOM));
    ArtRandom rnd(1260);
    for (int i = 0; i < 8; i++) {
        const float x = 50.0f + i * 150.0f + (i >= 4 ? 10.0f : 0.0f);
        if (std::fabs(x + 30 - 630) < 120) continue;  // the throne's wall stays plain
        starWindow(c, x, 60, rnd);
    }
    for (int i = 0; i <= 8; i++) pillar(c, 10.0f + i * 150.0f + (i >= 4 ? 10.0f : 0.0f), 28);
    // The wall behind the throne: a raised panel with the Empire's star.
    artDrawPaint(c, artShapeRoundRect(500, 20, 260, 280, 10), artPaintLinear(0, 20, ART_NAVY, 0, 300, ART_NAVY_DEEP));
    artRoundRectOutline(c, 500, 20, 260, 280, 10, 3, ART_GOLD_DARK);
    artGlow(c, 630, 110, 120, ArtColor{60, 180, 220, 45});
    artDraw(c, artShapeStar(630, 70, 34, 14, 8), artAlpha(ART_GOLD, 200));
    banner(c, 430, ArtColor{30, 60, 130, 255});
    banner(c, 830, ArtColor{30, 60, 130, 255});
    banner(c, 130, CARPET);
    banner(c, 1130, CARPET);
    // The floor: tiles running to a vanishing point behind the throne.
    artDrawPaint(c, artShapeRect(0, 300, ROOM_W, 300),
                 artPaintLinear(0, 300, ArtColor{16, 22, 40, 255}, 0, 600, ArtColor{6, 8, 16, 255}));
    for (int i = -12; i <= 12; i++)
        artLine(c, 630 + i * 20.0f, 300, 630 + i * 140.0f, 600, 1.0f, artAlpha(ART_TEAL, 50));
    for (int i = 0; i < 8; i++) {
        const float y = 300 + 300 * std::pow(i / 8.0f, 1.6f);
        artLine(c, 0, y, ROOM_W, y, 1.0f, artAlpha(ART_TEAL, 40));
    }
    // The dais and its steps, and the carpet down the middle of the hall.
    for (int s = 0; s < 4; s++) {
        const float y = 236.0f + s * 16.0f, half = 230.0f + s * 40.0f;
        artDrawPaint(c, artShapeRect(630 - half, y, half * 2, 16),
                     artPaintLinear(0, y, ART_NAVY_LIGHT, 0, y + 16, ART_NAVY_DEEP));
        artLine(c, 630 - half, y, 630 + half, y, 1.5f, ART_GOLD_DARK);
    }
    artDrawPaint(c, artShapePolygon({{590, 236}, {670, 236}, {760, 600}, {500, 600}}),
                 artPaintLinear(0, 236, artShade(CARPET, 1.2f), 0, 600, artShade(CARPET, 0.7f)));
    artLine(c, 594, 236, 508, 600, 3.0f, ART_GOLD_DARK);
    artLine(c, 666, 236, 752, 600, 3.0f, ART_GOLD_DARK);
    return c;
}

// [SECTION] figures

/** A figure canvas and the point that local x = 0 maps to. */
ArtCanvas figureCanvas() { return artCanvas(ROOM_W, FIGURE_H); }

/** A local x (0..236 across the figure's place) in picture columns, mirrored for the
 *  pictures that face the other way. */
float lx(float x, bool mirror) { return THRONE_FIGURE_X + (mirror ? 236.0f - x : x); }

/** A polygon in local coordinates. */
ArtShape localPoly(std::vector<ArtPoint> p, bool mirror)
{
    for (ArtPoint& q : p) q.x = lx(q.x, mirror);
    return artShapePolygon(p);
}

void throne(ArtCanvas& c)
{
    const float x = lx(118, false);
    const ArtShape back = artShapeUnion(artShapeRoundRect(x - 52, 30, 104, 150, 18), artShapeStar(x, 34, 30, 12, 8));
    artDrawPaint(c, back, artPaintLinear(0, 20, ART_GOLD_LIGHT, 0, 190, ART_GOLD_DARK));
    artDrawPaint(c, artShapeRoundRect(x - 40, 48, 80, 126, 12),
                 artPaintLinear(0, 48, artShade(CARPET, 1.3f), 0, 174, artShade(CARPET, 0.7f)));
    artDraw(c, artShapeStar(x, 34, 14, 6, 8), ART_CYAN_PALE);
    // Seat, armrests and the base on the dais.
    artDrawPaint(c, artShapeRoundRect(x - 62, 150, 124, 34, 8),
                 artPaintLinear(0, 150, ART_GOLD, 0, 184, ART_GOLD_DARK));
    artDrawPaint(c, artShapeRoundRect(x - 46, 158, 92, 20, 6),
                 artPaintLinear(0, 158, artShade(CARPET, 1.2f), 0, 178, CARPET));
    for (int side = -1; side <= 1; side += 2) {
        artDrawPaint(c, artShapeRoundRect(x + side * 56 - 9, 120, 18, 64, 6),
                     artPaintLinear(0, 120, ART_GOLD_LIGHT, 0, 184, ART_GOLD_DARK));
        artDisc(c, x + side * 56, 120, 10, ART_GOLD_LIGHT);
        artDisc(c, x + side * 56, 120, 4, ART_CYAN);
    }
    artDrawPaint(c, artShapeRect(x - 50, 184, 100, FLOOR_Y - 184),
                 artPaintLinear(0, 184, ART_GOLD_DARK, 0, FLOOR_Y, ArtColor{70, 48, 14, 255}));
    artDrawPaint(c, artShapeRoundRect(x - 70, FLOOR_Y - 12, 140, 12, 3),
                 artPaintLinear(0, FLOOR_Y - 12, ART_GOLD, 0, FLOOR_Y, ART_GOLD_DARK));
}

/** The ruler seated on the throne (robe, cape, crown); the Empress has long hair. */
void ruler(ArtCanvas& c, bool empress)
{
    const float x = lx(118, false);
    const ArtColor skin{232, 190, 156, 255}, robe{70, 30, 110, 255}, cape{150, 24, 36, 255};
    // Cape behind, robe, and the legs down to the dais.
    artDrawPaint(c, artShapePolygon({{x - 40, 92}, {x + 40, 92}, {x + 56, 186}, {x - 56, 186}}),
                 artPaintLinear(0, 92, artShade(cape, 1.2f), 0, 186, artShade(cape, 0.6f)));
    const ArtShape body = artShapePolygon({{x - 22, 88}, {x + 22, 88}, {x + 30, 160}, {x - 30, 160}});
    artDrawPaint(c, body, artPaintLinear(x - 30, 0, artShade(robe, 1.3f), x + 30, 0, artShade(robe, 0.7f)));
    artDrawPaint(c,
                 artShapePolygon({{x - 30, 160},
                                  {x + 30, 160},
                                  {x + (empress ? 34 : 24), FLOOR_Y - 14},
                                  {x - (empress ? 34 : 24), FLOOR_Y - 14}}),
                 artPaintLinear(0, 160, artShade(robe, 1.1f), 0, FLOOR_Y, artShade(robe, 0.5f)));
    artLine(c, x, 92, x, 158, 3.0f, ART_GOLD);  // the robe's gold front
    for (int side = -1; side <= 1; side += 2) {
        // Arms on the armrests, and the hands.
        artLine(c, x + side * 20, 96, x + side * 48, 126, 13.0f, artShade(robe, 0.9f));
        artDisc(c, x + side * 52, 128, 6, skin);
        artDrawPaint(c, artShapeRoundRect(x + side * 20 - 9, 90, 18, 10, 4),
                     artPaintLinear(0, 90, ART_GOLD_LIGHT, 0, 100, ART_GOLD_DARK));
    }
    if (!empress)
        artDrawPaint(c, artShapeRoundRect(x - 14, FLOOR_Y - 16, 12, 6, 2), artPaintFlat(ArtColor{30, 20, 20, 255}));
    if (!empress)
        artDrawPaint(c, artShapeRoundRect(x + 2, FLOOR_Y - 16, 12, 6, 2), artPaintFlat(ArtColor{30, 20, 20, 255}));
    // Head, hair and crown.
    const ArtColor hair = empress ? ArtColor{90, 52, 30, 255} : ArtColor{60, 44, 34, 255};
    if (empress)
        artDrawPaint(c, artShapeRoundRect(x - 17, 56, 34, 46, 12),
                     artPaintLinear(0, 56, artShade(hair, 1.3f), 0, 100, hair));
    artLine(c, x, 80, x, 90, 10.0f, artShade(skin, 0.85f));
    artDrawPaint(c, artShapeRoundRect(x - 12, 58, 24, 30, 11),
                 artPaintRadial(x - 4, 66, 20, skin, artShade(skin, 0.8f)));
    artDrawPaint(c, artShapeRoundRect(x - 13, 55, 26, 10, 5), artPaintFlat(hair));
    artDisc(c, x - 5, 72, 1.5f, ArtColor{40, 30, 30, 255});
    artDisc(c, x + 5, 72, 1.5f, ArtColor{40, 30, 30, 255});
    artDrawPaint(c, artShapeRect(x - 13, 48, 26, 8), artPaintLinear(0, 48, ART_GOLD_LIGHT, 0, 56, ART_GOLD_DARK));
    for (int i = 0; i < 5; i++) artDraw(c, artShapeStar(x - 12 + i * 6.0f, 46, 3.5f, 1.5f, 4), ART_GOLD_LIGHT);
    artDisc(c, x, 52, 2, ART_RED);
}

/** A guard with an energy pike; at attention (audience days) or at ease. */
void guardFigure(ArtCanvas& c, float cx, bool mirror, bool attention, ArtColor cloak)
{
    const ArtColor armour{120, 136, 160, 255}, dark{30, 36, 50, 255};
    auto X = [&](float x) { return lx(x, mirror); };
    const float lean = attention ? 0.0f : 4.0f;
    // Cloak, legs, torso armour.
    artDrawPaint(c, localPoly({{cx - 22, 96}, {cx + 22, 96}, {cx + 30, 226}, {cx - 30, 226}}, mirror),
                 artPaintLinear(0, 96, artShade(cloak, 1.1f), 0, 226, artShade(cloak, 0.6f)));
    artDrawPaint(
        c,
        localPoly({{cx - 14, 170}, {cx - 3, 170}, {cx - 4 - lean, FLOOR_Y - 4}, {cx - 15 - lean, FLOOR_Y - 4}}, mirror),
        artPaintFlat(dark));
    artDrawPaint(c, localPoly({{cx + 3, 170}, {cx + 14, 170}, {cx + 15, FLOOR_Y - 4}, {cx + 4, FLOOR_Y - 4}}, mirror),
                 artPaintFlat(dark));
    artDrawPaint(c, localPoly({{cx - 20, 96}, {cx + 20, 96}, {cx + 16, 174}, {cx - 16, 174}}, mirror),
                 artPaintLinear(X(cx - 20), 0, artShade(armour, 1.3f), X(cx + 20), 0, artShade(armour, 0.6f)));
    artDraw(c, localPoly({{cx - 6, 110}, {cx + 6, 110}, {cx, 130}}, mirror), ART_CYAN);
    artLine(c, X(cx - 16), 150, X(cx + 16), 150, 4.0f, ART_GOLD_DARK);
    // Helmet with a visor slit.
    artDrawPaint(c, artShapeRoundRect(X(cx) - 12, 62, 24, 34, 10),
                 artPaintLinear(0, 62, artShade(armour, 1.3f), 0, 96, artShade(armour, 0.6f)));
    artDraw(c, artShapeRect(X(cx) - 9, 76, 18, 4), ART_CYAN);
    artLine(c, X(cx), 52, X(cx), 66, 4.0f, cloak);
    // The pike: held upright on the outer side (attention) or leaning (at ease).
    const float px = cx - 26;
    const float tipX = attention ? px : px - 14;
    artLine(c, X(px), FLOOR_Y - 2, X(tipX), 30, 3.0f, ART_STEEL_LIGHT);
    artDraw(c, artShapeUnion(artShapeDisc(X(tipX), 30, 5), artShapeLine(X(tipX), 30, X(tipX), 12, 4)), ART_CYAN_PALE);
    artGlow(c, X(tipX), 24, 14, artAlpha(ART_CYAN, 120));
    artLine(c, X(cx - 16), 120, X(px), 128, 8.0f, artShade(armour, 0.8f));  // the arm holding it
}

/** A sentinel machine; its tower shield raised in front on audience days. */
void sentinel(ArtCanvas& c, bool mirror, bool shield)
{
    const float cx = 118.0f;
    auto X = [&](float x) { return lx(x, mirror); };
    const ArtColor hull{70, 82, 104, 255}, joint{24, 28, 40, 255};
    artDrawPaint(c, localPoly({{cx - 16, 180}, {cx - 4, 180}, {cx - 6, FLOOR_Y - 2}, {cx - 22, FLOOR_Y - 2}}, mirror),
                 artPaintFlat(joint));
    artDrawPaint(c, localPoly({{cx + 4, 180}, {cx + 16, 180}, {cx + 22, FLOOR_Y - 2}, {cx + 6, FLOOR_Y - 2}}, mirror),
                 artPaintFlat(joint));
    const ArtShape torso = artShapeRoundRect(X(cx) - 34, 78, 68, 108, 14);
    artDrawPaint(c, torso, artPaintLinear(X(cx) - 34, 0, artShade(hull, 1.4f), X(cx) + 34, 0, artShade(hull, 0.6f)));
    artLine(c, X(cx) - 24, 120, X(cx) + 24, 120, 2.0f, artAlpha(ART_CYAN, 160));
    artDrawPaint(c, artShapeRoundRect(X(cx) - 20, 44, 40, 38, 12),
                 artPaintLinear(0, 44, artShade(hull, 1.5f), 0, 82, artShade(hull, 0.7f)));
    artDraw(c, artShapeRoundRect(X(cx) - 14, 58, 28, 5, 2), ART_CYAN);
    artGlow(c, X(cx), 60, 18, artAlpha(ART_CYAN, 90));
    for (int side = -1; side <= 1; side += 2) {
        artDrawPaint(c, artShapeDisc(X(cx + side * 38), 92, 14),
                     artPaintRadial(X(cx + side * 38) - 4, 88, 16, artShade(hull, 1.5f), artShade(hull, 0.6f)));
        artLine(c, X(cx + side * 40), 100, X(cx + side * 44), 168, 16.0f, artShade(hull, 0.8f));
    }
    if (shield) {
        const ArtShape s =
            localPoly({{cx - 30, 100}, {cx + 30, 100}, {cx + 30, 190}, {cx, 224}, {cx - 30, 190}}, mirror);
        artDrawPaint(c, s, artPaintLinear(0, 100, ART_NAVY_LIGHT, 0, 224, ART_NAVY_DEEP));
        artDraw(c, artShapeOutline(s, 4.0f), ART_GOLD);
        artDraw(c, artShapeStar(X(cx), 150, 20, 8, 8), ART_GOLD);
    }
}

// [SECTION] action icons

ArtCanvas iconManage()
{
    ArtCanvas c = artCanvas(48, 48);
    artDrawPaint(c, artShapeRoundRect(10, 4, 28, 38, 3),
                 artPaintLinear(0, 4, ArtColor{240, 232, 210, 255}, 0, 42, ArtColor{200, 186, 150, 255}));
    artRoundRectOutline(c, 10, 4, 28, 38, 3, 1.5f, ART_GOLD_DARK);
    for (int i = 0; i < 4; i++) {
        artLine(c, 15, 12.0f + i * 7, 19, 16.0f + i * 7, 2.0f, ART_GREEN);
        artLine(c, 19, 16.0f + i * 7, 24, 9.0f + i * 7, 2.0f, ART_GREEN);
        artLine(c, 26, 13.0f + i * 7, 34, 13.0f + i * 7, 1.5f, ART_STEEL);
    }
    artRing(c, 33, 33, 7, 3, ART_CYAN);
    artLine(c, 38, 38, 45, 45, 4, ART_CYAN);
    return c;
}

ArtCanvas iconFeast()
{
    ArtCanvas c = artCanvas(48, 48);
    artDrawPaint(c, artShapePolygon({{8, 8}, {26, 8}, {23, 22}, {11, 22}}),
                 artPaintLinear(0, 8, ART_GOLD_LIGHT, 0, 22, ART_GOLD_DARK));
    artDraw(c, artShapePolygon({{10, 10}, {24, 10}, {22.5f, 16}, {11.5f, 16}}), ArtColor{150, 20, 40, 255});
    artLine(c, 17, 22, 17, 34, 3, ART_GOLD);
    artDrawPaint(c, artShapeRoundRect(10, 34, 14, 4, 2), artPaintFlat(ART_GOLD_DARK));
    artDrawPaint(c, artShapeUnion(artShapeRoundRect(22, 32, 24, 8, 4), artShapeDisc(34, 32, 9)),
                 artPaintLinear(0, 22, ART_STEEL_LIGHT, 0, 40, ART_STEEL));
    artDisc(c, 34, 28, 3, ART_ORANGE);
    return c;
}

}  // namespace

/** Writes the throne room's background, figures and action icons below root. */
void artgenThrone(const std::string& root)
{
    const std::string a = "images/big/audience/";
    artSaveImage(root, a + "audience_bg.png", hall());
    ArtCanvas c = figureCanvas();
    throne(c);
    artSaveImage(root, a + "audience_throne.png", c);
    for (int e = 0; e < 2; e++) {
        ArtCanvas r = figureCanvas();
        ruler(r, e == 1);
        artSaveImage(root, a + (e == 1 ? "audience_emperor_f.png" : "audience_emperor_m.png"), r);
    }
    const ArtColor red{140, 22, 30, 255}, blue{30, 50, 110, 255};
    for (int side = 0; side < 2; side++) {
        const bool right = side == 1;
        const char* suffix = right ? "_right.png" : "_left.png";
        // The near guards stand 108 pixels from the throne's centre (128 at ease).
        ArtCanvas g6 = figureCanvas();
        guardFigure(g6, 130, right, true, red);
        artSaveImage(root, a + "audience_guard_6" + suffix, g6);
        ArtCanvas g1 = figureCanvas();
        guardFigure(g1, 130, right, false, blue);
        artSaveImage(root, a + "audience_guard_1" + suffix, g1);
        ArtCanvas s = figureCanvas();
        sentinel(s, right, true);
        artSaveImage(root, a + "audience_guard_golem_1" + suffix, s);
        ArtCanvas n = figureCanvas();
        sentinel(n, right, false);
        artSaveImage(root, a + "audience_guard_golem_no_shield_1" + suffix, n);
    }
    artSaveImage(root, a + "audiencebutton_manage.png", iconManage());
    artSaveImage(root, a + "audiencebutton_feast.png", iconFeast());
}
