// court_art.cpp: the pieces around a portrait and the court's small pictures.
//
//  - images/portrait/portraitframe.png: the 122 x 166 card frame (face window at 13, 13);
//  - images/portrait/portraitminiframe.png: the 110 x 110 frame of a face in the reports;
//  - images/portrait/bar-default.bmp, bar-grey.bmp (tinted by the game), bar-red.bmp,
//    bar-yellow.bmp: the office bar over the frame's top edge;
//  - images/portrait/statsbox3.png (32 x 36), statsbox2.png (48 x 36) and
//    colorstatsbox.png (the five attribute colours, one pixel each);
//  - images/portrait/traits/: the six trait backgrounds, the white hexagon and the 18
//    trait icons (18 x 18);
//  - images/portrait/courtinfluence.bmp, courthonortitle.bmp, honorarytitle_x1..3.png,
//    governor_important.png;
//  - images/interface/tick.png: the "done" mark of an audience card (tinted green).
#include "tools/artgen/artgen.h"
#include "tools/artgen/artgen_shapes.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr ArtColor RIM{5, 7, 14, 220};

/** A figure with a dark rim under it. */
void fig(ArtCanvas& c, const ArtShape& s, ArtColor color)
{
    artDraw(c, artShapeGrow(s, 1.0f), RIM);
    artDrawPaint(c, s, artPaintLinear(0, s.y0, artShade(color, 1.25f), 0, s.y1, artShade(color, 0.8f)));
}

// [SECTION] frame and bars

ArtCanvas portraitFrame()
{
    const int w = 122, h = 166;
    ArtCanvas c = artCanvas(w, h);
    artDrawPaint(c, artShapeRoundRect(0.5f, 0.5f, w - 1.0f, h - 1.0f, 5),
                 artPaintLinear(0, 0, ART_NAVY, 0, h, ART_NAVY_DEEP));
    artBevelFrame(c, 0.5f, 0.5f, w - 1.0f, h - 1.0f, 5, 1.5f, ART_STEEL_LIGHT, ArtColor{20, 28, 48, 255});
    // The face window: a sunken rim around the 96 x 96 picture.
    artRoundRect(c, 10, 10, 102, 102, 3, ART_SPACE_BLACK);
    artBevelFrame(c, 10, 10, 102, 102, 3, 1.4f, ArtColor{14, 20, 40, 255}, ART_TEAL);
    artRoundRectOutline(c, 11.5f, 11.5f, 99, 99, 2, 0.8f, artAlpha(ART_GOLD, 160));
    // The name plate below it, and a gold hairline under the stats.
    artDrawPaint(c, artShapeRoundRect(6, 114, w - 12.0f, 10, 3),
                 artPaintLinear(0, 114, ART_NAVY_LIGHT, 0, 124, ART_NAVY));
    artLine(c, 14, 162, w - 14.0f, 162, 1.0f, artAlpha(ART_GOLD, 140));
    return c;
}

/** The small frame of a face in the report reader: the 96 x 96 face sits at (7, 7). */
ArtCanvas portraitMiniFrame()
{
    ArtCanvas c = artCanvas(110, 110);
    artDrawPaint(c, artShapeRoundRect(0.5f, 0.5f, 109, 109, 5), artPaintLinear(0, 0, ART_NAVY, 0, 110, ART_NAVY_DEEP));
    artBevelFrame(c, 0.5f, 0.5f, 109, 109, 5, 1.5f, ART_STEEL_LIGHT, ArtColor{20, 28, 48, 255});
    artRoundRect(c, 5, 5, 100, 100, 3, ART_SPACE_BLACK);
    artRoundRectOutline(c, 5.5f, 5.5f, 99, 99, 3, 1.0f, artAlpha(ART_GOLD, 170));
    return c;
}

/** An office bar: a slanted plate of one colour (the grey one is tinted by the game). */
ArtCanvas officeBar(ArtColor top, ArtColor bottom, ArtColor edge)
{
    ArtCanvas c = artCanvas(96, 13);
    const ArtShape plate = artShapePolygon({{6, 0.5f}, {95.5f, 0.5f}, {95.5f, 12.5f}, {0.5f, 12.5f}});
    artDrawPaint(c, plate, artPaintLinear(0, 0, top, 0, 13, bottom));
    artDraw(c, artShapeOutline(plate, 1.0f), edge);
    return c;
}

// [SECTION] stats boxes

ArtCanvas statsBox(int w)
{
    ArtCanvas c = artCanvas(w, 36);
    artDrawPaint(c, artShapeRoundRect(0.5f, 0.5f, w - 1.0f, 35, 4),
                 artPaintLinear(0, 0, ArtColor{60, 70, 90, 255}, 0, 36, ArtColor{16, 22, 36, 255}));
    artRoundRectOutline(c, 0.5f, 0.5f, w - 1.0f, 35, 4, 1.0f, ART_WHITE);
    artLine(c, 4, 2.5f, w - 4.0f, 2.5f, 1.0f, ArtColor{255, 255, 255, 90});
    return c;
}

ArtCanvas statsColours()
{
    ArtCanvas c = artCanvas(5, 1);
    artSet(c, 0, 0, ArtColor{110, 200, 250, 255});  // Competence
    artSet(c, 1, 0, ArtColor{120, 220, 130, 255});  // Loyalty
    artSet(c, 2, 0, ArtColor{250, 200, 90, 255});   // Charisma
    artSet(c, 3, 0, ArtColor{240, 120, 90, 255});   // Authority
    artSet(c, 4, 0, ArtColor{190, 140, 250, 255});  // Monarchism
    return c;
}

// [SECTION] traits

ArtCanvas traitBackground(ArtColor colour, bool hexagon)
{
    ArtCanvas c = artCanvas(18, 18);
    const ArtShape s = hexagon ? artShapeStar(9, 9, 9.2f, 0, 6, 30) : artShapeRoundRect(0.5f, 0.5f, 17, 17, 4);
    artDrawPaint(c, s, artPaintRadial(7, 6, 12, artShade(colour, 1.25f), artShade(colour, 0.7f)));
    artDraw(c, artShapeOutline(s, 1.0f), artShade(colour, 0.45f));
    return c;
}

/** The white pictogram of a trait icon number (with a dark rim). */
ArtCanvas traitIcon(int n)
{
    ArtCanvas c = artCanvas(18, 18);
    const ArtColor w = ART_WHITE;
    switch (n) {
    case 10:  // tied to a house: a small shield
        fig(c, artShapePolygon({{4, 3}, {14, 3}, {14, 9}, {9, 15}, {4, 9}}), w);
        break;
    case 15:  // courageous: a flame
        fig(c, artShapePolygon({{9, 2}, {13, 8}, {13.5f, 12}, {9, 16}, {4.5f, 12}, {5.5f, 8}, {7, 10}}), w);
        break;
    case 13: {  // cheerful: a smiling face
        fig(c, artShapeDisc(9, 9, 6), w);
        artDisc(c, 7, 7.5f, 0.9f, ART_NAVY_DEEP);
        artDisc(c, 11, 7.5f, 0.9f, ART_NAVY_DEEP);
        artDraw(c, artShapeSubtract(artShapeDisc(9, 10, 3.2f), artShapeRect(5, 6, 8, 4.5f)), ART_NAVY_DEEP);
        break;
    }
    case 12:  // stubborn and hard-working: a hammer
        fig(c, artShapeUnion(artShapeRect(4, 4, 10, 4), artShapeRect(8, 7, 2.5f, 9)), w);
        break;
    case 5:  // security: a shield with a bar
        fig(c, artShapePolygon({{4, 3}, {14, 3}, {14, 9}, {9, 15}, {4, 9}}), w);
        artLine(c, 9, 5, 9, 12, 1.6f, ART_NAVY_DEEP);
        break;
    case 1:  // civil defence: a tower
        fig(c,
            artShapeUnion(artShapeRect(5, 6, 8, 10),
                          artShapeUnion(artShapeRect(4, 3, 3, 4),
                                        artShapeUnion(artShapeRect(7.5f, 3, 3, 4), artShapeRect(11, 3, 3, 4)))),
            w);
        break;
    case 30:  // industry: a gear
        fig(c,
            artShapeSubtract(artShapeUnion(artShapeStar(9, 9, 7, 5.2f, 16), artShapeDisc(9, 9, 5.5f)),
                             artShapeDisc(9, 9, 2.2f)),
            w);
        break;
    case 34:  // farmer: an ear of wheat
        artLine(c, 9, 16, 9, 4, 1.6f, RIM);
        artLine(c, 9, 16, 9, 4, 1.0f, w);
        for (int i = 0; i < 4; i++) {
            fig(c, artShapeRoundRect(4.5f, 4.0f + i * 2.8f, 4, 2, 1), w);
            fig(c, artShapeRoundRect(9.5f, 4.0f + i * 2.8f, 4, 2, 1), w);
        }
        break;
    case 35:  // miner: a crystal
        fig(c, artShapePolygon({{9, 2}, {14, 7}, {12, 15}, {6, 15}, {4, 7}}), w);
        artLine(c, 9, 2, 9, 15, 0.8f, ART_STEEL);
        break;
    case 2: {  // corrupted: a coin in a grasping hand
        fig(c, artShapeDisc(9, 7, 4.2f), ART_GOLD_LIGHT);
        fig(c, artShapeRoundRect(3, 11, 12, 4.5f, 2), w);
        break;
    }
    case 18:  // easy to bribe: a purse
        fig(c, artShapeUnion(artShapeDisc(9, 11, 5), artShapePolygon({{6, 3}, {12, 3}, {10, 7}, {8, 7}})), w);
        artLine(c, 6.5f, 7, 11.5f, 7, 1.0f, ART_NAVY_DEEP);
        break;
    case 20:  // rich family: a gem
        fig(c, artShapePolygon({{4, 7}, {7, 3}, {11, 3}, {14, 7}, {9, 15}}), w);
        artLine(c, 4, 7, 14, 7, 0.8f, ART_STEEL);
        break;
    case 11:  // natural leader: a star
        fig(c, artShapeStar(9, 9.5f, 7, 3, 5), w);
        break;
    case 4:  // educated: a book
        fig(c, artShapeRoundRect(3, 4, 12, 10, 1.5f), w);
        artLine(c, 9, 4, 9, 14, 1.0f, ART_NAVY_DEEP);
        break;
    case 19:  // bureaucrat: a stamp
        fig(c,
            artShapeUnion(artShapeRoundRect(4, 11, 10, 4, 1),
                          artShapeUnion(artShapeRect(7.5f, 6, 3, 5), artShapeDisc(9, 5, 2.6f))),
            w);
        break;
    case 36:  // accountant: stacked coins
        for (int i = 0; i < 3; i++) fig(c, artShapeRoundRect(4, 12.0f - i * 3.5f, 10, 3, 1.5f), w);
        break;
    case 42: {  // scientist: a flask
        fig(c, artShapePolygon({{7.5f, 2}, {10.5f, 2}, {10.5f, 7}, {15, 15}, {3, 15}, {7.5f, 7}}), w);
        artDraw(c, artShapePolygon({{5.5f, 11}, {12.5f, 11}, {14, 14}, {4, 14}}), ART_CYAN);
        break;
    }
    default:  // intriguer (7): a mask
        fig(c,
            artShapeSubtract(artShapeRoundRect(2.5f, 6, 13, 6, 3),
                             artShapeUnion(artShapeDisc(6.5f, 9, 1.4f), artShapeDisc(11.5f, 9, 1.4f))),
            w);
        break;
    }
    return c;
}

// [SECTION] court markers

ArtCanvas courtInfluence()
{
    ArtCanvas c = artCanvas(28, 13);
    artDrawPaint(c, artShapeRoundRect(0.5f, 0.5f, 27, 12, 3),
                 artPaintLinear(0, 0, ArtColor{40, 50, 80, 255}, 0, 13, ArtColor{12, 16, 30, 255}));
    artRoundRectOutline(c, 0.5f, 0.5f, 27, 12, 3, 0.8f, ART_GOLD);
    artDraw(c, artShapeStar(6, 6.5f, 3.6f, 1.5f, 4), ART_GOLD_LIGHT);
    return c;
}

/** The honorary-title mark: a medal on a ribbon, white so the game can tint it. */
ArtCanvas courtHonorTitle()
{
    ArtCanvas c = artCanvas(14, 16);
    artDraw(c, artShapePolygon({{3, 0}, {11, 0}, {9, 7}, {5, 7}}), ArtColor{200, 200, 200, 255});
    artDraw(c, artShapeStar(7, 10.5f, 5, 2.4f, 8), ART_WHITE);
    artDisc(c, 7, 10.5f, 1.6f, ArtColor{180, 180, 180, 255});
    return c;
}

/** One to three medals in a row (honorary titles held). */
ArtCanvas honoraryTitles(int count)
{
    ArtCanvas c = artCanvas(32, 16);
    for (int i = 0; i < count; i++) {
        const float x = 27.0f - i * 9.5f;
        artDraw(c, artShapePolygon({{x - 3.5f, 0}, {x + 3.5f, 0}, {x + 2, 6}, {x - 2, 6}}), i % 2 ? ART_RED : ART_TEAL);
        artDrawPaint(c, artShapeStar(x, 10.5f, 4.8f, 2.3f, 8),
                     artPaintLinear(x, 6, ART_GOLD_LIGHT, x, 15, ART_GOLD_DARK));
    }
    return c;
}

ArtCanvas governorImportant()
{
    ArtCanvas c = artCanvas(18, 18);
    fig(c, artShapeStar(9, 9.5f, 6.5f, 2.8f, 5), ART_GOLD_LIGHT);
    return c;
}

ArtCanvas tick()
{
    ArtCanvas c = artCanvas(24, 24);
    const ArtShape mark = artShapeUnion(artShapeLine(5, 12.5f, 10, 18, 3.5f), artShapeLine(10, 18, 19.5f, 5.5f, 3.5f));
    artDraw(c, artShapeGrow(mark, 1.2f), RIM);
    artDraw(c, mark, ART_WHITE);
    return c;
}

}  // namespace

/** Writes the portrait frame, bars, stats boxes, traits and court markers below root. */
void artgenCourt(const std::string& root)
{
    const std::string p = "images/portrait/";
    artSaveImage(root, p + "portraitframe.png", portraitFrame());
    artSaveImage(root, p + "portraitminiframe.png", portraitMiniFrame());
    artSaveImage(root, p + "bar-default.bmp", officeBar(ART_NAVY_LIGHT, ART_NAVY_DEEP, ART_TEAL));
    artSaveImage(root, p + "bar-grey.bmp",
                 officeBar(ArtColor{236, 236, 236, 255}, ArtColor{150, 150, 150, 255}, ArtColor{90, 90, 90, 255}));
    artSaveImage(root, p + "bar-red.bmp",
                 officeBar(ArtColor{210, 50, 50, 255}, ArtColor{110, 16, 22, 255}, ART_RED_DARK));
    artSaveImage(root, p + "bar-yellow.bmp",
                 officeBar(ArtColor{250, 214, 90, 255}, ArtColor{180, 120, 20, 255}, ART_GOLD_DARK));
    artSaveImage(root, p + "statsbox3.png", statsBox(32));
    artSaveImage(root, p + "statsbox2.png", statsBox(48));
    artSaveImage(root, p + "colorstatsbox.png", statsColours());
    const std::string t = p + "traits/";
    artSaveImage(root, t + "trait_background_white.png", traitBackground(ArtColor{230, 234, 240, 255}, false));
    artSaveImage(root, t + "trait_background_yellow.png", traitBackground(ArtColor{200, 170, 40, 255}, false));
    artSaveImage(root, t + "trait_background_green.png", traitBackground(ArtColor{50, 150, 80, 255}, false));
    artSaveImage(root, t + "trait_background_orange.png", traitBackground(ArtColor{210, 110, 30, 255}, false));
    artSaveImage(root, t + "trait_background_red.png", traitBackground(ArtColor{180, 40, 40, 255}, false));
    artSaveImage(root, t + "trait_background_blue.png", traitBackground(ArtColor{40, 100, 190, 255}, false));
    artSaveImage(root, t + "trait_background_white_hexagon.png", traitBackground(ArtColor{230, 234, 240, 255}, true));
    const int icons[] = {1, 2, 4, 5, 7, 10, 11, 12, 13, 15, 18, 19, 20, 30, 34, 35, 36, 42};
    for (int n : icons) {
        char buf[64];
        std::snprintf(buf, sizeof(buf), "trait_%d.png", n);
        artSaveImage(root, t + buf, traitIcon(n));
    }
    artSaveImage(root, p + "courtinfluence.bmp", courtInfluence());
    artSaveImage(root, p + "courthonortitle.bmp", courtHonorTitle());
    for (int n = 1; n <= 3; n++) {
        char buf[64];
        std::snprintf(buf, sizeof(buf), "honorarytitle_x%d.png", n);
        artSaveImage(root, p + buf, honoraryTitles(n));
    }
    artSaveImage(root, p + "governor_important.png", governorImportant());
    artSaveImage(root, "images/interface/tick.png", tick());
}
