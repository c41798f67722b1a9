// military_art.cpp: the small pictures of the military screens:
//  - images/interface/mark_favorite.png: the 16 x 16 gold star that marks a favored hull;
//  - images/icon/crew0.png .. crew4.png: the 16 x 16 crew-grade badges, from Untrained (0:
//    a plain steel disc) through Green, Regular and Veteran (one to three chevrons on a
//    disc in the grade's colour) to Elite (4: a gold star on a cyan disc).
#include "tools/artgen/artgen.h"
#include "tools/artgen/artgen_shapes.h"

#include <cstdio>
#include <string>

namespace {

/** Rim drawn around every figure (the interface icons' rim). */
constexpr ArtColor RIM{5, 7, 14, 210};

/** A badge disc in a colour, lit from the top, with a dark rim. */
void badge(ArtCanvas& c, ArtColor color)
{
    const ArtShape disc = artShapeDisc(8, 8, 6.6f);
    artDraw(c, artShapeGrow(disc, 1.0f), RIM);
    artDrawPaint(c, disc, artPaintLinear(0, 1.5f, artShade(color, 1.3f), 0, 14.5f, artShade(color, 0.7f)));
    artRing(c, 8, 8, 5.8f, 0.8f, artShade(color, 0.55f));
}

/** n chevrons stacked in the badge's middle. */
void chevrons(ArtCanvas& c, int n)
{
    const float step = 3.0f;
    const float top = 8.0f - step * static_cast<float>(n - 1) / 2.0f - 1.5f;
    for (int i = 0; i < n; ++i) {
        const float y = top + step * static_cast<float>(i);
        artLine(c, 4.6f, y + 2.6f, 8, y, 2.6f, RIM);
        artLine(c, 8, y, 11.4f, y + 2.6f, 2.6f, RIM);
        artLine(c, 4.6f, y + 2.6f, 8, y, 1.4f, ART_GOLD_LIGHT);
        artLine(c, 8, y, 11.4f, y + 2.6f, 1.4f, ART_GOLD_LIGHT);
    }
}

/** A five-pointed star with a dark rim and a top-lit gold paint. */
void star(ArtCanvas& c, float cx, float cy, float r, ArtColor color)
{
    const ArtShape s = artShapeStar(cx, cy, r, r * 0.45f, 5, 0.0f);
    artDraw(c, artShapeGrow(s, 1.0f), RIM);
    artDrawPaint(c, s, artPaintLinear(0, cy - r, artShade(color, 1.25f), 0, cy + r, artShade(color, 0.8f)));
}

}  // namespace

/** Writes the military screens' pictures. */
void artgenMilitary(const std::string& root)
{
    ArtCanvas mark = artCanvas(16, 16);
    star(mark, 8, 8.6f, 7.2f, ART_GOLD);
    artDisc(mark, 8, 8.4f, 1.2f, ART_GOLD_LIGHT);
    artSaveImage(root, "images/interface/mark_favorite.png", mark);

    const ArtColor grades[5] = {ART_STEEL, ART_GREEN, ART_TEAL, ART_NAVY_LIGHT, ART_CYAN};
    for (int g = 0; g < 5; ++g) {
        ArtCanvas c = artCanvas(16, 16);
        badge(c, grades[g]);
        if (g >= 1 && g <= 3) chevrons(c, g);
        if (g == 4) star(c, 8, 8.4f, 4.8f, ART_GOLD);
        char name[48];
        std::snprintf(name, sizeof name, "images/icon/crew%d.png", g);
        artSaveImage(root, name, c);
    }
}
