// artgen_shapes.cpp: drawing helpers shared by several asset families (see artgen_shapes.h).
#include "tools/artgen/artgen_shapes.h"

/** See artgen_shapes.h. */
ArtShape artShapeGrow(const ArtShape& s, float d)
{
    ArtShape g = s;
    g.distance = [s, d](float x, float y) { return s.distance(x, y) - d; };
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
    artLine(c, 7, 7, 16, 16, 2.6f, ART_RED);
    artLine(c, 16, 7, 7, 16, 2.6f, ART_RED);
    return c;
}
