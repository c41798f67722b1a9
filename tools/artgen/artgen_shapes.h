// artgen_shapes.h: drawing helpers that several asset families share (on top of the
// primitives of artgen.h), so that a look drawn in two places stays one piece of code.
#pragma once
#include "tools/artgen/artgen.h"

/** The shape grown outward by d pixels: its distance less d, its box widened by d
 *  (for dark rims and outlines drawn under a figure). */
ArtShape artShapeGrow(const ArtShape& s, float d);

/** The 23 x 23 close button of the kit: a red cross on a dark square with a steel rim
 *  (the big window's close button and the common widgets' close image). */
ArtCanvas artCloseButton();

/** The colours and surface features of a planet type (the star map's sprites and the
 *  planet screen's large pictures share them). */
struct ArtPlanetLook {
    ArtColor base, detail, rim;
    int blotches;  ///< surface patches
    bool bands;    ///< banded (gas or dune) surface instead of patches
    bool lights;   ///< city lights on the night side
    bool caps;     ///< polar caps
};
/** The look of planet type 1..11 (a neutral grey rock for any other). */
ArtPlanetLook artPlanetLook(int type);
