// game_art.cpp: the rare-resource art: the colour table "images/res/colorresource.png"
// (pixel x of row 0 is the colour of rare resource x) and the three resource icons,
// drawn in light greys so that the game can tint them with each resource's colour.
#include "tools/artgen/artgen.h"

namespace {

/** Colours of the rare resources by id 0..23; ids without a resource get a neutral steel. */
ArtColor resourceColour(int id)
{
    switch (id) {
    case 1: return ArtColor{232, 96, 48, 255};     // a hot spice
    case 2: return ArtColor{196, 150, 78, 255};    // nuts
    case 3: return ArtColor{120, 200, 96, 255};    // roots
    case 4: return ArtColor{214, 110, 196, 255};   // mushrooms
    case 10: return ArtColor{150, 180, 220, 255};  // pale blue metal
    case 11: return ArtColor{214, 124, 72, 255};   // copper-red metal
    case 12: return ArtColor{222, 186, 84, 255};   // golden metal
    case 16: return ART_CYAN;                      // energy crystal
    case 17: return ART_VIOLET;                    // energy crystal
    default: return ART_STEEL;
    }
}

/** The colour table: 24 columns, 4 rows that repeat row 0 so the strip can be viewed. */
void drawColourTable(const std::string& root)
{
    ArtCanvas c = artCanvas(24, 4);
    for (int x = 0; x < 24; x++)
        for (int y = 0; y < 4; y++) artSet(c, x, y, resourceColour(x));
    artSaveImage(root, "images/res/colorresource.png", c);
}

/** Food: a seed pod with a leaf. */
void drawFoodIcon(const std::string& root)
{
    ArtCanvas c = artCanvas(64, 64);
    artGlow(c, 32, 36, 30, artAlpha(ART_WHITE, 60));
    artDrawPaint(c, artShapeDisc(30, 38, 17), artPaintRadial(24, 32, 22, ART_WHITE, ART_STEEL_LIGHT));
    artRing(c, 30, 38, 17, 2, artShade(ART_STEEL_LIGHT, 0.7f));
    const std::vector<ArtPoint> leaf{{32, 22}, {42, 8}, {56, 10}, {48, 20}};
    artPolygon(c, leaf, ART_STEEL_LIGHT);
    artLine(c, 32, 22, 50, 12, 1.5f, artShade(ART_STEEL_LIGHT, 0.7f));
    artDisc(c, 24, 32, 4, artAlpha(ART_WHITE, 200));
    artSaveImage(root, "images/res/resL1.png", c);
}

/** Rare metal: a stacked pair of ingots. */
void drawMetalIcon(const std::string& root)
{
    ArtCanvas c = artCanvas(64, 64);
    artGlow(c, 32, 34, 30, artAlpha(ART_WHITE, 50));
    const std::vector<ArtPoint> lower{{6, 52}, {58, 52}, {50, 38}, {14, 38}};
    artDrawPaint(c, artShapePolygon(lower), artPaintLinear(0, 38, ART_WHITE, 0, 52, ART_STEEL));
    const std::vector<ArtPoint> upper{{14, 36}, {50, 36}, {43, 22}, {21, 22}};
    artDrawPaint(c, artShapePolygon(upper), artPaintLinear(0, 22, ART_WHITE, 0, 36, ART_STEEL_LIGHT));
    artLine(c, 16, 39, 48, 39, 1.0f, artAlpha(ART_WHITE, 220));
    artLine(c, 22, 23, 42, 23, 1.0f, artAlpha(ART_WHITE, 220));
    artSaveImage(root, "images/res/resM1.png", c);
}

/** Energy crystal: a faceted shard with a bright core. */
void drawCrystalIcon(const std::string& root)
{
    ArtCanvas c = artCanvas(64, 64);
    artGlow(c, 32, 32, 30, artAlpha(ART_WHITE, 80));
    const std::vector<ArtPoint> shard{{32, 4}, {46, 24}, {40, 58}, {24, 58}, {18, 24}};
    artDrawPaint(c, artShapePolygon(shard), artPaintLinear(18, 4, ART_WHITE, 46, 58, ART_STEEL));
    artLine(c, 32, 4, 32, 58, 1.0f, artAlpha(ART_WHITE, 200));
    artLine(c, 18, 24, 46, 24, 1.0f, artAlpha(ART_STEEL_LIGHT, 200));
    artGlow(c, 32, 30, 8, ART_WHITE);
    artSaveImage(root, "images/res/resE1.png", c);
}

}  // namespace

void artgenGame(const std::string& root)
{
    drawColourTable(root);
    drawFoodIcon(root);
    drawMetalIcon(root);
    drawCrystalIcon(root);
}
