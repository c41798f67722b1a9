// artgen_shapes.cpp: drawing helpers shared by several asset families (see artgen_shapes.h).
#include "tools/artgen/artgen_shapes.h"

/** See artgen_shapes.h. */
ArtShape artShapeGrow(const ArtShape& s, float d)
{
    ArtShape g = s;
    // Taking d off every distance moves the zero line outward: with d = 4, a point 3 pixels
    // outside s gets 3 - 4 = -1 and now counts as inside. The lambda holds its own copy of s, so
    // the result may outlive the argument.
    g.distance = [s, d](float x, float y) { return s.distance(x, y) - d; };
    // The box has to widen by the same d, since coverage is 0 outside it and the new rim would be
    // cut off.
    g.x0 -= d;
    g.y0 -= d;
    g.x1 += d;
    g.y1 += d;
    return g;
}

/** See artgen_shapes.h. */
ArtCanvas artCloseButton()
{
    ArtCanvas c = artCanvas(23, 23);
    artRoundRect(c, 0.5f, 0.5f, 22, 22, 3, ART_NAVY_DEEP);
    artRoundRectOutline(c, 0.5f, 0.5f, 22, 22, 3, 1.2f, ART_STEEL);
    // Both strokes run from 7 to 16, so they cross at 11.5, the middle of the 23 pixel canvas.
    artLine(c, 7, 7, 16, 16, 2.6f, ART_RED);
    artLine(c, 16, 7, 7, 16, 2.6f, ART_RED);
    return c;
}

/** See artgen_shapes.h. */
ArtPlanetLook artPlanetLook(int type)
{
    // Values follow the field order of ArtPlanetLook, ending in blotches, bands, lights, caps;
    // swapping two of the flags there would still compile but change the looks.
    switch (type) {
    case 1: return {{40, 96, 190, 255}, {70, 150, 80, 255}, {150, 210, 255, 255}, 9, false, false, true};      // Terran
    case 2: return {{150, 160, 80, 255}, {190, 176, 110, 255}, {220, 230, 170, 255}, 7, true, false, false};   // Steppe
    case 3: return {{30, 110, 50, 255}, {20, 70, 36, 255}, {140, 220, 150, 255}, 10, false, false, false};     // Jungle
    case 4: return {{86, 96, 52, 255}, {56, 70, 60, 255}, {170, 190, 140, 255}, 10, false, false, false};      // Swamp
    case 5: return {{214, 170, 100, 255}, {180, 130, 70, 255}, {250, 220, 170, 255}, 6, true, false, false};   // Desert
    case 6: return {{70, 24, 16, 255}, {250, 110, 30, 255}, {255, 140, 70, 255}, 8, false, false, false};      // Lava
    case 7: return {{130, 150, 140, 255}, {210, 220, 220, 255}, {210, 230, 240, 255}, 7, false, false, true};  // Tundra
    case 8: return {{176, 220, 240, 255}, {236, 248, 255, 255}, {200, 240, 255, 255}, 6, true, false, true};   // Ice
    case 9: return {{120, 116, 110, 255}, {80, 78, 76, 255}, {170, 170, 170, 255}, 12, false, false, false};   // Barren
    case 10: return {{150, 170, 40, 255}, {90, 110, 20, 255}, {210, 240, 90, 255}, 7, true, false, false};     // Toxic
    case 11: return {{44, 48, 64, 255}, {90, 96, 120, 255}, {255, 210, 120, 255}, 8, false, true, false};  // Mega City
    // Zero and negative types land here too.
    default: return {{120, 120, 130, 255}, {90, 90, 100, 255}, {180, 180, 190, 255}, 6, false, false, false};
    }
}
