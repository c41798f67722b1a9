// engine_art.cpp: the engine's own images: the log-level icons, the three mouse cursors
// and the window icon.
//
//  - images/system/notice.bmp, warning.bmp, error.bmp, fatalerror.bmp: 20 x 20 badges
//    shown near the lower right corner of the game screen for the worst log level met
//    (BMP with the magenta colour key, like every BMP the game loads);
//  - images/system/mouse.png (arrow, hot spot 0,0), mouse-input.png (text beam, hot spot
//    0,0: the beam's top end), mouse-hyperlink.png (pointing hand, hot spot 6,0: the
//    finger tip), 32 x 32;
//  - images/system/icon.png: the 64 x 64 window icon, a gold crown over a cyan star ring.
#include "tools/artgen/artgen.h"
#include "tools/artgen/artgen_shapes.h"

#include <cmath>

namespace {

/** A round badge: dark rim, coloured body with a soft top light. */
void badge(ArtCanvas& c, ArtColor body)
{
    artDisc(c, 10, 10, 9.5f, ART_SPACE_BLACK);
    artRadialGradient(c, 10, 8.5f, 8.5f, artShade(body, 1.35f), artShade(body, 0.7f));
    artRing(c, 10, 10, 8.6f, 1.0f, artAlpha(artShade(body, 1.6f), 150));
}

/** Notice: a cyan badge with an "i". */
ArtCanvas noticeIcon()
{
    ArtCanvas c = artCanvas(20, 20);
    badge(c, ART_TEAL);
    artDisc(c, 10, 5.8f, 1.6f, ART_WHITE);
    artRoundRect(c, 8.6f, 8.5f, 2.8f, 7.0f, 1.0f, ART_WHITE);
    return c;
}

/** Warning: a gold-orange triangle with an "!". */
ArtCanvas warningIcon()
{
    ArtCanvas c = artCanvas(20, 20);
    const std::vector<ArtPoint> outer = {{10, 0.8f}, {19.4f, 18.6f}, {0.6f, 18.6f}};
    const std::vector<ArtPoint> inner = {{10, 3.4f}, {17.2f, 17.2f}, {2.8f, 17.2f}};
    artPolygon(c, outer, ART_SPACE_BLACK);
    artDrawPaint(c, artShapePolygon(inner), artPaintLinear(0, 3, ART_GOLD_LIGHT, 0, 17, ART_ORANGE));
    artRoundRect(c, 8.9f, 7.0f, 2.2f, 6.2f, 1.0f, ART_SPACE_BLACK);
    artDisc(c, 10, 15.0f, 1.3f, ART_SPACE_BLACK);
    return c;
}

/** Error: a red badge with a white cross. */
ArtCanvas errorIcon()
{
    ArtCanvas c = artCanvas(20, 20);
    badge(c, ART_RED);
    artLine(c, 6.5f, 6.5f, 13.5f, 13.5f, 2.4f, ART_WHITE);
    artLine(c, 13.5f, 6.5f, 6.5f, 13.5f, 2.4f, ART_WHITE);
    return c;
}

/** Fatal error: a dark red octagon with a gold rim and a white cross. */
ArtCanvas fatalErrorIcon()
{
    ArtCanvas c = artCanvas(20, 20);
    artDraw(c, artShapeStar(10, 10, 10.0f, 0.0f, 8, 22.5f), ART_SPACE_BLACK);
    artDraw(c, artShapeStar(10, 10, 9.0f, 0.0f, 8, 22.5f), ART_GOLD);
    artDrawPaint(c, artShapeStar(10, 10, 7.6f, 0.0f, 8, 22.5f), artPaintLinear(0, 3, ART_RED, 0, 17, ART_RED_DARK));
    artLine(c, 7.0f, 7.0f, 13.0f, 13.0f, 2.2f, ART_WHITE);
    artLine(c, 13.0f, 7.0f, 7.0f, 13.0f, 2.2f, ART_WHITE);
    return c;
}

/** The arrow cursor, tip at (0, 0). */
ArtCanvas arrowCursor()
{
    ArtCanvas c = artCanvas(32, 32);
    const std::vector<ArtPoint> arrow = {{1.0f, 1.0f},   {1.0f, 19.0f}, {5.6f, 14.8f}, {9.0f, 22.0f},
                                         {12.0f, 20.6f}, {8.8f, 13.8f}, {14.6f, 13.4f}};
    const ArtShape shape = artShapePolygon(arrow);
    artDraw(c, artShapeGrow(shape, 1.2f), ART_SPACE_BLACK);
    artDrawPaint(c, shape, artPaintLinear(1, 1, ART_WHITE, 10, 20, ART_CYAN_PALE));
    artDraw(c, artShapeOutline(shape, 1.0f), artAlpha(ART_CYAN, 170));
    return c;
}

/** The text beam, its top end at (0, 0). */
ArtCanvas beamCursor()
{
    ArtCanvas c = artCanvas(32, 32);
    const ArtShape beam =
        artShapeUnion(artShapeUnion(artShapeRect(3.0f, 1.0f, 2.0f, 16.0f), artShapeRect(0.5f, 0.5f, 7.0f, 1.8f)),
                      artShapeRect(0.5f, 16.0f, 7.0f, 1.8f));
    artDraw(c, artShapeGrow(beam, 1.0f), ART_SPACE_BLACK);
    artDraw(c, beam, ART_CYAN_PALE);
    return c;
}

/** The pointing hand, finger tip at (6, 0). */
ArtCanvas handCursor()
{
    ArtCanvas c = artCanvas(32, 32);
    ArtShape hand = artShapeRoundRect(4.5f, 1.0f, 4.0f, 14.0f, 2.0f);  // index finger
    hand = artShapeUnion(hand, artShapeRoundRect(8.0f, 7.5f, 3.6f, 8.0f, 1.8f));
    hand = artShapeUnion(hand, artShapeRoundRect(11.2f, 8.5f, 3.6f, 7.5f, 1.8f));
    hand = artShapeUnion(hand, artShapeRoundRect(14.4f, 9.5f, 3.4f, 7.0f, 1.7f));
    hand = artShapeUnion(hand, artShapeLine(1.5f, 11.5f, 5.5f, 16.0f, 3.2f));       // thumb
    hand = artShapeUnion(hand, artShapeRoundRect(4.5f, 12.0f, 13.3f, 9.5f, 3.5f));  // palm
    artDraw(c, artShapeGrow(hand, 1.2f), ART_SPACE_BLACK);
    artDrawPaint(c, hand, artPaintLinear(4, 1, ART_WHITE, 14, 21, ART_CYAN_PALE));
    artLine(c, 8.2f, 13.0f, 8.2f, 15.0f, 0.8f, artAlpha(ART_STEEL, 200));
    artLine(c, 11.4f, 13.0f, 11.4f, 15.0f, 0.8f, artAlpha(ART_STEEL, 200));
    artLine(c, 14.6f, 13.5f, 14.6f, 15.5f, 0.8f, artAlpha(ART_STEEL, 200));
    return c;
}

/** The window icon: a gold crown over a cyan star ring on deep navy. */
ArtCanvas windowIcon()
{
    ArtCanvas c = artCanvas(64, 64);
    artRoundRect(c, 1, 1, 62, 62, 14, ART_SPACE_BLACK);
    artDrawPaint(c, artShapeRoundRect(3, 3, 58, 58, 12), artPaintRadial(32, 26, 40, ART_NAVY_LIGHT, ART_NAVY_DEEP));
    artGlow(c, 32, 34, 26, artAlpha(ART_CYAN, 90));
    artRing(c, 32, 34, 19, 2.5f, ART_CYAN);
    for (int i = 0; i < 12; i++) {
        // Small stars around the ring, every third one gold.
        const float angle = 6.2831853f * static_cast<float>(i) / 12.0f;
        const float x = 32.0f + 19.0f * std::cos(angle);
        const float y = 34.0f + 19.0f * std::sin(angle);
        artDraw(c, artShapeStar(x, y, 2.6f, 1.0f, 4, 0.0f), i % 3 == 0 ? ART_GOLD_LIGHT : ART_CYAN_PALE);
    }
    const std::vector<ArtPoint> crown = {{18, 40}, {16, 20}, {24, 29}, {32, 15}, {40, 29}, {48, 20}, {46, 40}};
    artDraw(c, artShapeGrow(artShapePolygon(crown), 1.2f), ART_SPACE_BLACK);
    artDrawPaint(c, artShapePolygon(crown), artPaintLinear(0, 15, ART_GOLD_LIGHT, 0, 40, ART_GOLD_DARK));
    artRoundRect(c, 17, 40, 30, 5, 1.5f, ART_GOLD);
    artDisc(c, 16, 20, 2.2f, ART_GOLD_LIGHT);
    artDisc(c, 32, 15, 2.4f, ART_CYAN_PALE);
    artDisc(c, 48, 20, 2.2f, ART_GOLD_LIGHT);
    artDisc(c, 32, 33, 2.6f, ART_CYAN);
    artBevelFrame(c, 3, 3, 58, 58, 12, 1.5f, artAlpha(ART_CYAN_PALE, 200), artAlpha(ART_TEAL_DARK, 220));
    return c;
}

}  // namespace

/** Writes the engine's images below root. */
void artgenEngine(const std::string& root)
{
    artSaveImage(root, "images/system/notice.bmp", noticeIcon());
    artSaveImage(root, "images/system/warning.bmp", warningIcon());
    artSaveImage(root, "images/system/error.bmp", errorIcon());
    artSaveImage(root, "images/system/fatalerror.bmp", fatalErrorIcon());
    artSaveImage(root, "images/system/mouse.png", arrowCursor());
    artSaveImage(root, "images/system/mouse-input.png", beamCursor());
    artSaveImage(root, "images/system/mouse-hyperlink.png", handCursor());
    artSaveImage(root, "images/system/icon.png", windowIcon());
}
