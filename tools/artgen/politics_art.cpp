// politics_art.cpp: the pictures of the politics screens (ministries, the Great Council,
// the laws and reforms, the house screen).
//
//  - images/big/ministry.png (1240 x 300): the ministries' hall, six lit doorways under a
//    pediment, the banner under the Ministries tab's columns;
//  - images/big/grandcouncil.png (1260 x 660): the council chamber, tiers of benches round
//    a rostrum under a dome of stars, dark enough to write on;
//  - images/big/screen_law.png (256 x 592): the side picture of the law tree: a column
//    with the Great Imperial Charter, a quill and the scales;
//  - images/noblehouse/tradition/ornamentalbar.png (600 x 24): a light ornament the
//    house screen tints in the house's colour;
//  - images/interface/vote-for.png, vote-against.png (32 x 32);
//  - images/interface/law_background.png (256 x 80): a light plaque the law tree tints grey
//    for laws not passed; law_passed.png, law_locked.png, law_unlocked.png (32 x 32);
//  - images/interface/reform_initiate.png (102 x 34);
//  - images/icon/popularsupport.png (32 x 32).
#include "tools/artgen/artgen.h"
#include "tools/artgen/artgen_shapes.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr float PI = 3.14159265f;
const ArtColor WALL_TOP{14, 20, 42, 255};
const ArtColor WALL_BOTTOM{6, 10, 22, 255};
/** The six ministries' banner colours, in the order of the ministries (their palette
 *  colours 25, 19, 26, 13, 27 and 22, a little deeper). */
const ArtColor MINISTRY_COLOURS[6] = {{226, 218, 120, 255}, {221, 63, 78, 255},   {100, 200, 100, 255},
                                      {84, 184, 193, 255},  {190, 130, 190, 255}, {230, 190, 90, 255}};

/** A column with a gold capital and a steel base, lit from the left. */
void column(ArtCanvas& c, float x, float y, float w, float h)
{
    artDrawPaint(c, artShapeRect(x, y, w, h), artPaintLinear(x, 0, ART_NAVY_LIGHT, x + w, 0, ART_NAVY_DEEP));
    for (int k = 1; k < 4; k++)
        artLine(c, x + w * k / 4.0f, y + 10, x + w * k / 4.0f, y + h - 10, 1.0f, ArtColor{0, 0, 0, 60});
    artDrawPaint(c, artShapeRect(x - 5, y, w + 10, 9), artPaintLinear(0, y, ART_GOLD_LIGHT, 0, y + 9, ART_GOLD_DARK));
    artDrawPaint(c, artShapeRect(x - 6, y + h - 8, w + 12, 8),
                 artPaintLinear(0, y + h - 8, ART_STEEL, 0, y + h, ART_NAVY));
}

// [SECTION] the ministries' hall

ArtCanvas ministryHall()
{
    const int w = 1240, h = 300;
    ArtCanvas c = artCanvas(w, h);
    artLinearGradient(c, 0, 0, w, h, WALL_TOP, WALL_BOTTOM, true);
    ArtRandom rnd(1140);
    for (int i = 0; i < 160; i++)
        artDisc(c, rnd.between(0, w), rnd.between(0, 70), rnd.between(0.3f, 1.0f),
                ArtColor{210, 225, 255, static_cast<uint8_t>(rnd.range(60, 200))});
    // The pediment over the whole front, with the Empire's star.
    artDrawPaint(c, artShapePolygon({{40, 78}, {620, 16}, {1200, 78}}),
                 artPaintLinear(0, 16, ART_NAVY_LIGHT, 0, 78, ART_NAVY));
    artDraw(c, artShapeOutline(artShapePolygon({{40, 78}, {620, 16}, {1200, 78}}), 2.5f), ART_GOLD_DARK);
    artGlow(c, 620, 52, 60, ArtColor{60, 180, 220, 60});
    artDraw(c, artShapeStar(620, 54, 16, 6.5f, 8), ART_GOLD);
    artDrawPaint(c, artShapeRect(30, 78, 1180, 12), artPaintLinear(0, 78, ART_GOLD_LIGHT, 0, 90, ART_GOLD_DARK));
    // Six doorways, one per ministry, each lit and bannered in the ministry's colour.
    for (int d = 0; d < 6; d++) {
        const float cx = 111.0f + d * 200.0f;
        const ArtShape door = artShapeUnion(artShapeRect(cx - 44, 140, 88, 110), artShapeDisc(cx, 140, 44));
        artDrawPaint(c, door,
                     artPaintLinear(0, 96, artShade(MINISTRY_COLOURS[d], 0.35f), 0, 250, ArtColor{8, 10, 20, 255}));
        artGlow(c, cx, 200, 60, artAlpha(MINISTRY_COLOURS[d], 70));
        artDraw(c, artShapeOutline(door, 3.0f), ART_STEEL);
        // The banner hanging in the doorway.
        const ArtShape banner =
            artShapePolygon({{cx - 16, 106}, {cx + 16, 106}, {cx + 16, 196}, {cx, 210}, {cx - 16, 196}});
        artDrawPaint(c, banner,
                     artPaintLinear(cx - 16, 0, artShade(MINISTRY_COLOURS[d], 1.1f), cx + 16, 0,
                                    artShade(MINISTRY_COLOURS[d], 0.55f)));
        artDraw(c, artShapeOutline(banner, 1.5f), ART_GOLD);
        artDraw(c, artShapeStar(cx, 140, 9, 3.5f, d % 2 == 0 ? 8 : 6), artAlpha(ART_GOLD_LIGHT, 220));
    }
    for (int k = 0; k <= 6; k++) column(c, 4.0f + k * 200.0f, 90, 26, 170);
    // The steps in front.
    for (int s = 0; s < 4; s++) {
        const float y = 258.0f + s * 10.5f;
        artDrawPaint(c, artShapeRect(0, y, w, 10.5f),
                     artPaintLinear(0, y, artShade(ART_NAVY_LIGHT, 1.0f - s * 0.12f), 0, y + 10.5f, ART_NAVY_DEEP));
        artLine(c, 0, y, w, y, 1.0f, artAlpha(ART_GOLD_DARK, 160));
    }
    return c;
}

// [SECTION] the council chamber

ArtCanvas councilChamber()
{
    const int w = 1260, h = 660;
    const float cx = w / 2.0f;
    ArtCanvas c = artCanvas(w, h);
    artLinearGradient(c, 0, 0, w, h, ArtColor{12, 16, 34, 255}, ArtColor{4, 6, 14, 255}, true);
    // The dome: a field of stars behind ribs.
    ArtRandom rnd(1220);
    const ArtShape dome = artShapeDisc(cx, 330, 560);
    for (int i = 0; i < 420; i++) {
        const float x = rnd.between(0, w), y = rnd.between(0, 300);
        if (dome.distance(x, y) < 0)
            artDisc(c, x, y, rnd.between(0.3f, 1.1f),
                    ArtColor{200, 220, 255, static_cast<uint8_t>(rnd.range(50, 190))});
    }
    artGlow(c, cx - 260, 120, 260, ArtColor{90, 60, 170, 30});
    artGlow(c, cx + 300, 90, 220, ArtColor{30, 120, 170, 28});
    for (int k = -6; k <= 6; k++) {
        const float a = k * PI / 14.0f;
        artLine(c, cx, 330, cx + std::sin(a) * 640, 330 - std::cos(a) * 640, 3.0f, ArtColor{40, 52, 80, 200});
    }
    artRing(c, cx, 330, 300, 4, ArtColor{40, 52, 80, 220});
    artRing(c, cx, 330, 480, 5, ArtColor{40, 52, 80, 220});
    // The tiers of benches, curving round the rostrum.
    for (int t = 0; t < 6; t++) {
        const float r = 250.0f + t * 62.0f;
        const ArtShape tier = artShapeIntersect(artShapeRing(cx, 720, r, 40), artShapeRect(0, 330, w, h));
        artDrawPaint(c, tier, artPaintLinear(0, 330, artShade(ART_NAVY_LIGHT, 0.85f - t * 0.06f), 0, h, ART_NAVY_DEEP));
        artDraw(c, artShapeIntersect(artShapeRing(cx, 720, r - 19, 2), artShapeRect(0, 330, w, h)),
                artAlpha(ART_GOLD_DARK, 170));
        // Seat lights along the tier.
        for (int s = -9; s <= 9; s++) {
            const float a = s * PI / 22.0f;
            const float sx = cx + std::sin(a) * (r - 8), sy = 720 - std::cos(a) * (r - 8);
            if (sy > 336 && sy < h) artDisc(c, sx, sy, 2.0f, artAlpha(ART_CYAN, 90));
        }
    }
    // The imperial star over the floor of the chamber.
    artGlow(c, cx, 470, 110, ArtColor{60, 180, 220, 50});
    artDraw(c, artShapeStar(cx, 470, 26, 10, 8), artAlpha(ART_GOLD, 220));
    // Seven banners of the houses' seats round the chamber.
    for (int b = 0; b < 7; b++) {
        const float bx = 150.0f + b * 160.0f;
        const ArtShape banner =
            artShapePolygon({{bx - 14, 250}, {bx + 14, 250}, {bx + 14, 320}, {bx, 332}, {bx - 14, 320}});
        const ArtColor col = b == 3 ? ART_GOLD : artMix(ART_NAVY_LIGHT, ART_STEEL, 0.4f);
        artDrawPaint(c, banner, artPaintLinear(bx - 14, 0, artShade(col, 1.1f), bx + 14, 0, artShade(col, 0.6f)));
        artDraw(c, artShapeOutline(banner, 1.5f), artAlpha(ART_GOLD_DARK, 200));
    }
    // A dark veil over the lower half, where the agenda is written.
    artLinearGradient(c, 0, 300, w, 360, ArtColor{0, 0, 0, 0}, ArtColor{0, 0, 0, 90}, true);
    return c;
}

// [SECTION] the law tree's side picture

ArtCanvas lawPicture()
{
    const int w = 256, h = 592;
    ArtCanvas c = artCanvas(w, h);
    artLinearGradient(c, 0, 0, w, h, WALL_TOP, WALL_BOTTOM, true);
    ArtRandom rnd(1140);
    for (int i = 0; i < 90; i++)
        artDisc(c, rnd.between(0, w), rnd.between(0, 200), rnd.between(0.3f, 1.0f),
                ArtColor{210, 225, 255, static_cast<uint8_t>(rnd.range(60, 200))});
    artGlow(c, 128, 120, 140, ArtColor{60, 140, 220, 40});
    // The column carrying the charter.
    column(c, 84, 300, 88, 280);
    // The charter: an unrolled scroll with lines of text.
    const ArtShape sheet = artShapeRoundRect(58, 120, 140, 180, 4);
    artDrawPaint(c, sheet, artPaintLinear(0, 120, ArtColor{238, 226, 196, 255}, 0, 300, ArtColor{206, 188, 150, 255}));
    artDraw(c, artShapeOutline(sheet, 1.5f), ART_GOLD_DARK);
    for (float y : {112.0f, 296.0f}) {
        artDrawPaint(c, artShapeRoundRect(48, y, 160, 12, 6),
                     artPaintLinear(0, y, ArtColor{220, 200, 160, 255}, 0, y + 12, ArtColor{150, 120, 80, 255}));
        artDisc(c, 48, y + 6, 7, ART_GOLD_DARK);
        artDisc(c, 208, y + 6, 7, ART_GOLD_DARK);
    }
    for (int l = 0; l < 11; l++) {
        const float y = 140.0f + l * 13.0f;
        const float len = 96.0f - (l % 3) * 18.0f - (l == 10 ? 40.0f : 0.0f);
        artLine(c, 72, y, 72 + len, y, 1.6f, ArtColor{90, 70, 50, 200});
    }
    artDisc(c, 170, 276, 11, ArtColor{160, 30, 40, 255});
    artDraw(c, artShapeStar(170, 276, 7, 3, 8), artAlpha(ART_GOLD_LIGHT, 220));
    // The quill.
    const ArtShape feather = artShapePolygon({{214, 40}, {236, 60}, {168, 170}, {160, 178}, {164, 166}});
    artDrawPaint(c, feather, artPaintLinear(236, 40, ART_WHITE, 160, 178, ART_STEEL_LIGHT));
    artLine(c, 230, 52, 160, 178, 1.2f, ART_STEEL);
    // The scales above.
    artLine(c, 128, 30, 128, 96, 2.5f, ART_GOLD);
    artLine(c, 78, 44, 178, 44, 2.5f, ART_GOLD);
    for (float sx : {78.0f, 178.0f}) {
        artLine(c, sx, 44, sx - 14, 78, 1.0f, ART_GOLD_DARK);
        artLine(c, sx, 44, sx + 14, 78, 1.0f, ART_GOLD_DARK);
        artDrawPaint(c, artShapeIntersect(artShapeDisc(sx, 74, 18), artShapeRect(sx - 18, 76, 36, 18)),
                     artPaintFlat(ART_GOLD));
    }
    artDisc(c, 128, 28, 5, ART_GOLD_LIGHT);
    artRect(c, 0, 0, w, h, 1, ArtColor{0, 0, 0, 160});
    return c;
}

// [SECTION] small pictures

/** A light ornament: lines, diamonds and a star in the middle (tinted by the screen). */
ArtCanvas ornamentalBar()
{
    const int w = 600, h = 24;
    ArtCanvas c = artCanvas(w, h);
    const ArtColor light{236, 236, 236, 255};
    const ArtColor mid{170, 170, 170, 255};
    for (int side = -1; side <= 1; side += 2) {
        const float s = static_cast<float>(side);
        artDrawPaint(c, artShapePolygon({{300 + s * 26, 10}, {300 + s * 290, 12}, {300 + s * 26, 14}}),
                     artPaintFlat(light));
        artLine(c, 300 + s * 40, 5, 300 + s * 220, 5, 1.0f, mid);
        artLine(c, 300 + s * 40, 19, 300 + s * 220, 19, 1.0f, mid);
        for (int k = 0; k < 5; k++) {
            const float x = 300 + s * (60 + k * 40);
            artDraw(c, artShapeStar(x, 12, 5, 5, 4, 0), k % 2 == 0 ? light : mid);
        }
        artRing(c, 300 + s * 248, 12, 4, 1.5f, light);
    }
    artDraw(c, artShapeStar(300, 12, 11, 4.5f, 8), light);
    artRing(c, 300, 12, 15, 1.2f, mid);
    return c;
}

/** A round vote mark: a green tick or a red cross. */
ArtCanvas voteMark(bool favour)
{
    ArtCanvas c = artCanvas(32, 32);
    const ArtColor base = favour ? ART_GREEN : ART_RED;
    artDisc(c, 16, 16, 15, ArtColor{0, 0, 0, 200});
    artDrawPaint(c, artShapeDisc(16, 16, 14), artPaintRadial(12, 10, 18, artShade(base, 1.3f), artShade(base, 0.6f)));
    artRing(c, 16, 16, 13.2f, 1.4f, ArtColor{255, 255, 255, 90});
    if (favour) {
        artLine(c, 9, 16.5f, 14, 22, 3.2f, ART_WHITE);
        artLine(c, 14, 22, 23.5f, 10, 3.2f, ART_WHITE);
    } else {
        artLine(c, 10.5f, 10.5f, 21.5f, 21.5f, 3.2f, ART_WHITE);
        artLine(c, 21.5f, 10.5f, 10.5f, 21.5f, 3.2f, ART_WHITE);
    }
    return c;
}

/** The plaque behind a law: light silver with a gold rim and corner marks. */
ArtCanvas lawBackground()
{
    const int w = 256, h = 80;
    ArtCanvas c = artCanvas(w, h);
    const ArtShape plaque = artShapeRoundRect(1, 1, w - 2.0f, h - 2.0f, 7);
    artDrawPaint(c, plaque, artPaintLinear(0, 0, ArtColor{250, 246, 234, 255}, 0, h, ArtColor{214, 206, 186, 255}));
    artDraw(c, artShapeOutline(plaque, 2.0f), ArtColor{176, 140, 60, 255});
    artRoundRectOutline(c, 5, 5, w - 10.0f, h - 10.0f, 5, 1.0f, ArtColor{176, 140, 60, 150});
    for (float x : {14.0f, w - 14.0f})
        for (float y : {14.0f, h - 14.0f}) artDraw(c, artShapeStar(x, y, 4, 4, 4), ArtColor{176, 140, 60, 220});
    artLine(c, 40, 14, w - 40.0f, 14, 1.0f, ArtColor{176, 140, 60, 120});
    return c;
}

/** A passed law: a red wax seal with a gold tick. */
ArtCanvas lawPassed()
{
    ArtCanvas c = artCanvas(32, 32);
    artDraw(c, artShapeStar(16, 16, 15, 12.5f, 14), ArtColor{120, 18, 28, 255});
    artDrawPaint(c, artShapeDisc(16, 16, 11),
                 artPaintRadial(13, 12, 14, ArtColor{210, 50, 60, 255}, ArtColor{120, 18, 28, 255}));
    artLine(c, 10, 16.5f, 14.5f, 21, 2.8f, ART_GOLD_LIGHT);
    artLine(c, 14.5f, 21, 22.5f, 11, 2.8f, ART_GOLD_LIGHT);
    return c;
}

/** A locked law: a steel padlock. */
ArtCanvas lawLocked()
{
    ArtCanvas c = artCanvas(32, 32);
    artRing(c, 16, 12, 6.5f, 3.0f, ART_STEEL_LIGHT);
    artDraw(c, artShapeRect(9.5f, 12, 3, 4), ART_STEEL_LIGHT);
    artDraw(c, artShapeRect(19.5f, 12, 3, 4), ART_STEEL_LIGHT);
    artDraw(c, artShapeRoundRect(6, 14, 20, 15, 3), ArtColor{0, 0, 0, 160});
    artDrawPaint(c, artShapeRoundRect(7, 14, 18, 14, 3), artPaintLinear(0, 14, ART_STEEL_LIGHT, 0, 28, ART_STEEL));
    artDisc(c, 16, 20, 2.2f, ART_NAVY_DEEP);
    artDraw(c, artShapeRect(15.2f, 20, 1.6f, 5), ART_NAVY_DEEP);
    return c;
}

/** A law that can be passed: a gold quill over a green plus. */
ArtCanvas lawUnlocked()
{
    ArtCanvas c = artCanvas(32, 32);
    artDisc(c, 16, 16, 14, ArtColor{0, 0, 0, 150});
    artDrawPaint(c, artShapeDisc(16, 16, 13),
                 artPaintRadial(12, 11, 16, ArtColor{70, 200, 140, 255}, ArtColor{20, 100, 70, 255}));
    artLine(c, 16, 9, 16, 23, 3.2f, ART_WHITE);
    artLine(c, 9, 16, 23, 16, 3.2f, ART_WHITE);
    artRing(c, 16, 16, 12.5f, 1.2f, artAlpha(ART_GOLD_LIGHT, 200));
    return c;
}

/** The reform's initiate button: a plaque with a gear and an arrow. */
ArtCanvas reformInitiate()
{
    const int w = 102, h = 34;
    ArtCanvas c = artCanvas(w, h);
    const ArtShape plaque = artShapeRoundRect(1, 1, w - 2.0f, h - 2.0f, 6);
    artDrawPaint(c, plaque, artPaintLinear(0, 0, ArtColor{40, 150, 110, 255}, 0, h, ArtColor{14, 70, 52, 255}));
    artBevelFrame(c, 1, 1, w - 2.0f, h - 2.0f, 6, 1.5f, ArtColor{150, 230, 190, 255}, ArtColor{6, 30, 24, 255});
    // A gear on the left.
    artDraw(c, artShapeStar(24, 17, 10, 7.5f, 8), ART_GOLD);
    artDisc(c, 24, 17, 6.5f, ART_GOLD);
    artDisc(c, 24, 17, 3.0f, ArtColor{14, 70, 52, 255});
    // An arrow to the right.
    artDraw(c, artShapeRect(42, 14, 32, 6), ART_WHITE);
    artPolygon(c, {{72, 7}, {88, 17}, {72, 27}}, ART_WHITE);
    return c;
}

/** Popular support: three heads with a raised hand. */
ArtCanvas popularSupport()
{
    ArtCanvas c = artCanvas(32, 32);
    const ArtColor back{170, 190, 220, 255}, front{240, 220, 150, 255};
    for (float x : {8.0f, 24.0f}) {
        artDisc(c, x, 13, 4.2f, back);
        artDraw(c, artShapeRoundRect(x - 6, 18, 12, 12, 5), back);
    }
    artLine(c, 22, 14, 27, 3, 2.6f, front);
    artDisc(c, 27, 3, 2.0f, front);
    artDisc(c, 16, 11, 5.0f, ArtColor{0, 0, 0, 150});
    artDisc(c, 16, 11, 4.6f, front);
    artDraw(c, artShapeRoundRect(9, 17, 14, 14, 6), ArtColor{0, 0, 0, 150});
    artDraw(c, artShapeRoundRect(9.5f, 17.5f, 13, 13, 6), front);
    return c;
}

}  // namespace

/** Writes the pictures of the politics screens below root. */
void artgenPolitics(const std::string& root)
{
    artSaveImage(root, "images/big/ministry.png", ministryHall());
    artSaveImage(root, "images/big/grandcouncil.png", councilChamber());
    artSaveImage(root, "images/big/screen_law.png", lawPicture());
    artSaveImage(root, "images/noblehouse/tradition/ornamentalbar.png", ornamentalBar());
    artSaveImage(root, "images/interface/vote-for.png", voteMark(true));
    artSaveImage(root, "images/interface/vote-against.png", voteMark(false));
    artSaveImage(root, "images/interface/law_background.png", lawBackground());
    artSaveImage(root, "images/interface/law_passed.png", lawPassed());
    artSaveImage(root, "images/interface/law_locked.png", lawLocked());
    artSaveImage(root, "images/interface/law_unlocked.png", lawUnlocked());
    artSaveImage(root, "images/interface/reform_initiate.png", reformInitiate());
    artSaveImage(root, "images/icon/popularsupport.png", popularSupport());
}
