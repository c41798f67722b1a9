// portrait_dress_art.cpp: the full-colour layers of a portrait: civil, noble, court and
// military uniforms, epaulets, caps, helmets and their rank badges, the crowns of the
// nobility, the minister's hat, and the overlays for the dead and the dismissed.
//
// Uniforms cover the shoulders from y = 72 down and close around the neck; hats sit on
// the crown of the head (y = 4 to 26) and leave the eyes free.
#include "tools/artgen/portrait_art.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr float CX = PORTRAIT_CX;

// Each drawing function below starts from one of these and returns it with the art already in its
// final place, so layers of a portrait line up without offsets of their own. It also serves as
// scratch space for parts that are clipped before they are merged.
ArtCanvas layer() { return artCanvas(PORTRAIT_SIZE, PORTRAIT_SIZE); }

// Joins prefix, number and suffix with nothing in between, so a separator must be part of the
// prefix: "uniform_noble_" with 3 gives "uniform_noble_3.png", "uniform_civil" with 3 gives
// "uniform_civil3.png". The buffer holds 159 characters plus the terminator; snprintf cuts off
// anything longer, and the suffix would be the first thing lost.
std::string name(const std::string& prefix, int n, const char* suffix = ".png")
{
    char buf[160];
    std::snprintf(buf, sizeof(buf), "%s%d%s", prefix.c_str(), n, suffix);
    return buf;
}

// Cuts src in place to the shape by painting the shape in white on a scratch mask and limiting
// src's alpha to it. Everything on src is affected, so callers pass a separate canvas holding only
// the part to be cut and merge it afterwards.
void clipTo(ArtCanvas& src, const ArtShape& shape)
{
    ArtCanvas mask = layer();
    artDraw(mask, shape, ART_WHITE);
    artMaskAlpha(src, mask);
}

// [SECTION] the torso and its parts

/** Shoulders and chest, narrower for women. */
ArtShape torso(bool female)
{
    // Only the distances from the centre line shrink; the heights stay the same. The lowest corner
    // lies at 48 + 43 = 91 for men and at 48 + 37.84 = 85.84 for women. shoulderPiping and
    // epaulets repeat this 0.88, so a change here must be made there too or the trim will leave
    // the shoulders.
    const float s = female ? 0.88f : 1.0f;
    // The points run down the right half from centre line to centre line, as portraitMirrored
    // expects. The outline closes at y = 97, just past the 96-pixel layer, so the bottom edge of
    // the chest falls outside the picture.
    return portraitMirrored({{CX, 73.0f},
                             {CX + 9.0f * s, 72.0f},
                             {CX + 20.0f * s, 76.5f},
                             {CX + 34.0f * s, 80.5f},
                             {CX + 41.0f * s, 87.0f},
                             {CX + 43.0f * s, 97.0f},
                             {CX, 97.0f}});
}

/** The uniform's cloth with soft folds and a lit left side. */
void cloth(ArtCanvas& c, bool female, ArtColor colour)
{
    // The same shape is used for the fill, for the distance to the edge in the shading, and for
    // the clip below. Uniforms call this first because the fill covers the whole torso and would
    // hide anything drawn before it.
    const ArtShape t = torso(female);
    artDrawPaint(c, t, portraitVolumeColor(t, colour, 0.55f, 5.0f, 30.0f, 76.0f, 0.25f));
    // The folds go on their own canvas so that the clip trims them alone and not the neckwear or
    // cloth on c. Their positions are not scaled for women; the clip is what ties them to
    // whichever torso is in use.
    ArtCanvas folds = layer();
    for (int side = -1; side <= 1; side += 2) {
        portraitStroke(folds, {{CX + side * 18.0f, 82.0f}, {CX + side * 16.0f, 96.0f}}, 1.2f, 2.0f,
                       ArtColor{0, 0, 0, 45});
        portraitStroke(folds, {{CX + side * 30.0f, 82.0f}, {CX + side * 33.0f, 96.0f}}, 1.0f, 1.8f,
                       ArtColor{0, 0, 0, 35});
    }
    clipTo(folds, t);
    artComposite(c, folds, 0, 0);
}

/** A shirt front: a V of the given colour under the lapels. */
void shirtV(ArtCanvas& c, ArtColor colour, float depth)
{
    // The V is 16 pixels wide at the collar and 2 at its tip, which lies at 72.5 + depth, so depth
    // 16 ends at y = 88.5. Pass the same depth to lapels, whose inner edges run down to the same
    // tip.
    artDrawPaint(c,
                 artShapePolygon(
                     {{CX - 8.0f, 72.5f}, {CX + 8.0f, 72.5f}, {CX + 1.0f, 72.5f + depth}, {CX - 1.0f, 72.5f + depth}}),
                 artPaintLinear(CX, 72, artShade(colour, 1.1f), CX, 72 + depth, artShade(colour, 0.85f)));
}

/** Lapels of an open jacket. */
void lapels(ArtCanvas& c, ArtColor colour, float depth)
{
    // A side of -1 or +1 mirrors each x offset about the centre line, so one set of points gives
    // both lapels. Draw them after shirtV, since they overlap the slanted edges of the V.
    for (int side = -1; side <= 1; side += 2) {
        artDrawPaint(c,
                     artShapePolygon({{CX + side * 8.5f, 72.0f},
                                      {CX + side * 13.0f, 75.0f},
                                      {CX + side * 10.0f, 80.0f},
                                      {CX + side * 1.5f, 72.0f + depth}}),
                     artPaintLinear(CX, 72, artShade(colour, 1.15f), CX, 72 + depth, artShade(colour, 0.8f)));
        // The dark line follows the inner edge of the lapel, from the polygon's first point to its
        // last. It keeps the opening visible where shirt and coat have similar colours, as on the
        // laboratory coat.
        portraitStroke(c, {{CX + side * 8.5f, 72.0f}, {CX + side * 1.5f, 72.0f + depth}}, 0.7f, 0.7f,
                       artShade(colour, 0.5f));
    }
}

/** A tie or cravat. */
void tie(ArtCanvas& c, ArtColor colour, bool cravat)
{
    // The cravat ends at y = 82 and the long tie at y = 92.5, whatever the depth of the shirt
    // front. On a front only 10 deep, whose tip is at 82.5, the tie hangs on over the closed coat,
    // so it has to be drawn after the lapels.
    if (cravat) {
        artDrawPaint(c, portraitBlob({{CX - 4, 73}, {CX + 4, 73}, {CX + 3, 78}, {CX, 82}, {CX - 3, 78}}),
                     artPaintLinear(CX, 73, artShade(colour, 1.3f), CX, 82, colour));
        return;
    }
    // The knot comes first and reaches y = 75.5, while the blade starts at 75.3; the small overlap
    // leaves no gap between them.
    artDraw(c, artShapePolygon({{CX - 1.8f, 73.0f}, {CX + 1.8f, 73.0f}, {CX + 1.2f, 75.5f}, {CX - 1.2f, 75.5f}}),
            artShade(colour, 0.8f));
    artDrawPaint(
        c,
        artShapePolygon({{CX - 1.3f, 75.3f}, {CX + 1.3f, 75.3f}, {CX + 2.4f, 90.0f}, {CX, 92.5f}, {CX - 2.4f, 90.0f}}),
        artPaintLinear(CX - 2, 76, artShade(colour, 1.2f), CX + 2, 90, artShade(colour, 0.8f)));
}

/** A stand-up collar closing around the neck. */
void standCollar(ArtCanvas& c, bool female, ArtColor colour, ArtColor trim)
{
    // This is the half width at the top edge; the foot of the collar is one pixel wider on each
    // side. It has its own value for women and does not use the torso's 0.88 factor.
    const float w = female ? 8.0f : 9.5f;
    const ArtShape collar = portraitBlob(
        {{CX - w, 69.0f}, {CX, 71.0f}, {CX + w, 69.0f}, {CX + w + 1.0f, 74.5f}, {CX, 76.0f}, {CX - w - 1.0f, 74.5f}});
    artDrawPaint(c, collar, artPaintLinear(CX, 69, artShade(colour, 1.1f), CX, 76, artShade(colour, 0.7f)));
    // The trim runs about half a pixel inside the collar's lower edge, at 75.4 against 76 in the
    // middle, so it lies on the collar rather than on the cloth.
    portraitStroke(c, {{CX - w - 0.5f, 73.8f}, {CX, 75.4f}, {CX + w + 0.5f, 73.8f}}, 0.8f, 0.8f, trim);
}

/** A row of buttons down the front. */
void buttons(ArtCanvas& c, float x, int count, ArtColor colour, float step = 5.5f)
{
    for (int i = 0; i < count; i++) {
        // Buttons start at y = 79 and go down by step: three at the default step sit at 79, 84.5
        // and 90. A double-breasted front is two calls with x on either side of the centre line.
        const float y = 79.0f + i * step;
        // The radial paint is centred up and to the left of the disc, which puts the highlight on
        // the same side as the light in cloth.
        artDrawPaint(c, artShapeDisc(x, y, 1.2f),
                     artPaintRadial(x - 0.4f, y - 0.4f, 1.4f, artShade(colour, 1.5f), artShade(colour, 0.7f)));
    }
}

/** Piping along the shoulders. */
void shoulderPiping(ArtCanvas& c, bool female, ArtColor colour)
{
    // Must equal the factor in torso. The stroke's points lie up to a pixel inside the torso's own
    // shoulder points, for example (34, 81) against (34, 80.5), so the piping follows the seam.
    const float s = female ? 0.88f : 1.0f;
    for (int side = -1; side <= 1; side += 2)
        portraitStroke(c,
                       {{CX + side * 10.0f * s, 72.8f}, {CX + side * 21.0f * s, 77.0f}, {CX + side * 34.0f * s, 81.0f}},
                       0.8f, 0.8f, colour);
}

// [SECTION] uniforms

ArtCanvas civil(bool female, int v)
{
    ArtCanvas c = layer();
    static const ArtColor coats[] = {{28, 38, 70, 255},  {84, 88, 96, 255}, {92, 62, 44, 255},
                                     {110, 30, 44, 255}, {40, 84, 64, 255}, {26, 26, 32, 255}};
    // v is the layer number and counts from 1, while the table counts from 0. The clamp keeps a
    // number outside 1 to 6 within the table, and such a number gets the cut of the default
    // branch. If uniformCivil is raised, the table, the limit 5 and the switch have to grow with
    // it, or the new layers repeat the last coat.
    const ArtColor coat = coats[std::clamp(v - 1, 0, 5)];
    cloth(c, female, coat);
    switch (v) {
    case 1:
        shirtV(c, ART_WHITE, 16);
        lapels(c, coat, 16);
        // Women go without the tie in this cut and get the brooch below instead.
        if (!female) tie(c, ART_TEAL, false);
        break;
    case 2:
        shirtV(c, ArtColor{230, 226, 214, 255}, 12);
        lapels(c, coat, 12);
        tie(c, ArtColor{150, 40, 60, 255}, true);
        break;
    case 3:
        standCollar(c, female, artShade(coat, 0.9f), ART_GOLD_DARK);
        buttons(c, CX, 3, ART_GOLD_DARK);
        break;
    case 4:
        shirtV(c, ArtColor{240, 236, 226, 255}, 14);
        lapels(c, artShade(coat, 0.8f), 14);
        // Two short rows, each with buttons at y = 79 and 84.5, give the double-breasted front.
        buttons(c, CX - 5.0f, 2, ART_GOLD);
        buttons(c, CX + 5.0f, 2, ART_GOLD);
        break;
    case 5:
        standCollar(c, female, coat, ART_CYAN);
        portraitStroke(c, {{CX, 76}, {CX, 97}}, 0.8f, 0.8f, artShade(coat, 0.6f));
        break;
    default:
        standCollar(c, female, coat, ART_STEEL_LIGHT);
        shoulderPiping(c, female, ART_STEEL_LIGHT);
        break;
    }
    // The excluded cuts 3, 5 and 6 are those with a stand-up collar, which covers y = 69 to 76 and
    // would have the brooch on top of it. The open cuts 1, 2 and 4 get it. Keep this list in step
    // with the switch when a cut changes its collar.
    if (female && v != 3 && v != 5 && v != 6) {
        // A softer neckline with a brooch.
        artDrawPaint(c, artShapeDisc(CX, 74.5f, 1.6f), artPaintRadial(CX - 0.5f, 74.0f, 1.8f, ART_CYAN_PALE, ART_TEAL));
    }
    return c;
}

/** A noble's coat in the house's colours: a sash, high collar and gold. */
ArtCanvas noble(bool female, int scheme)
{
    ArtCanvas c = layer();
    // Schemes count from 1 and the tables from 0, so scheme 1 reads entry 0; the clamp holds other
    // values to the first or last scheme. Base and trim must use the same index to stay a matching
    // pair.
    const ArtColor base = HOUSE_SCHEME_BASE[std::clamp(scheme - 1, 0, HOUSE_COLOUR_SCHEMES - 1)];
    const ArtColor trim = HOUSE_SCHEME_OUTLINE[std::clamp(scheme - 1, 0, HOUSE_COLOUR_SCHEMES - 1)];
    // The coat takes the house colour darkened to 0.62, so the sash in the plain base colour
    // stands out against it.
    cloth(c, female, artShade(base, 0.62f));
    // The sash across the chest.
    ArtCanvas sash = layer();
    // The upper ends of sash and trim begin at the shoulder's edge and the stroke's width carries
    // them past it, so both are drawn apart and cut to the torso before they are merged. The
    // collar and piping follow afterwards and lie over the sash.
    portraitStroke(sash, {{CX - 26.0f, 78.0f}, {CX, 86.0f}, {CX + 22.0f, 97.0f}}, 5.5f, 6.5f, base);
    portraitStroke(sash, {{CX - 26.0f, 76.0f}, {CX, 83.5f}, {CX + 23.0f, 94.0f}}, 0.8f, 0.8f, trim);
    clipTo(sash, torso(female));
    artComposite(c, sash, 0, 0);
    standCollar(c, female, artShade(base, 0.8f), ART_GOLD);
    shoulderPiping(c, female, ART_GOLD);
    artDraw(c, artShapeStar(CX + 9.0f, 86.0f, 3.2f, 1.4f, 8), ART_GOLD_LIGHT);  // an order on the sash
    return c;
}

// The cravat ends at y = 82, just above the tip of the 10-deep shirt front, so the coat looks
// closed without lapels. The embroidery is two columns of four stars, 7 pixels either side of the
// centre, at y = 80, 84.5, 89 and 93.5.
ArtCanvas courtierRed(bool female)
{
    ArtCanvas c = layer();
    cloth(c, female, ArtColor{150, 28, 36, 255});
    shirtV(c, ArtColor{244, 238, 220, 255}, 10);
    tie(c, ArtColor{250, 246, 236, 255}, true);
    for (int side = -1; side <= 1; side += 2)  // embroidered fronts
        for (int i = 0; i < 4; i++)
            artDraw(c, artShapeStar(CX + side * 7.0f, 80.0f + i * 4.5f, 1.6f, 0.7f, 4), ART_GOLD);
    shoulderPiping(c, female, ART_GOLD);
    return c;
}

// A dark coat and gold-trimmed collar under a chain that is built from separate rings along half a
// sine wave, with a six-pointed badge at its lowest point.
ArtCanvas chancellor(bool female)
{
    ArtCanvas c = layer();
    cloth(c, female, ArtColor{30, 26, 46, 255});
    standCollar(c, female, ArtColor{60, 50, 90, 255}, ART_GOLD);
    // The chain of office.
    for (int i = 0; i <= 16; i++) {
        // t runs from 0 to 1 over 17 rings, two pixels apart from x = 32 to x = 64. The sine is 0
        // at both ends and 1 in the middle, so the chain hangs from y = 76 down to y = 84 at ring
        // 8. The badge, centred on 88 with radius 4, touches it there; move one and the other must
        // follow.
        const float t = i / 16.0f, x = CX - 16.0f + 32.0f * t, y = 76.0f + 8.0f * std::sin(t * 3.14159f);
        artRing(c, x, y, 1.1f, 0.6f, ART_GOLD);
    }
    artDrawPaint(c, artShapeStar(CX, 88.0f, 4.0f, 0, 6), artPaintLinear(CX, 84, ART_GOLD_LIGHT, CX, 92, ART_GOLD_DARK));
    return c;
}

// The two versions differ only in the shirt colour: teal when designer is set, a muted blue
// otherwise. Coat and lapels are nearly the same white, so the lapels show mainly through their
// gradient and dark edge.
ArtCanvas labCoat(bool female, bool designer)
{
    ArtCanvas c = layer();
    cloth(c, female, ArtColor{226, 232, 236, 255});
    shirtV(c, designer ? ART_TEAL : ArtColor{90, 110, 150, 255}, 16);
    lapels(c, ArtColor{236, 240, 244, 255}, 16);
    artDraw(c, artShapeRect(CX + 12.0f, 86.0f, 8.0f, 1.2f), ArtColor{60, 120, 200, 255});  // a pen in the pocket
    artDraw(c, artShapeRect(CX + 13.0f, 83.0f, 1.2f, 4.0f), ArtColor{40, 40, 50, 255});
    return c;
}

// The steel neck ring takes the place of a collar. It reaches 14 pixels either side of the centre
// and has the same size for both sexes; only the cloth beneath it narrows. The cyan strip is drawn
// after the chest panel because it lies on it.
ArtCanvas spacePilot(bool female)
{
    ArtCanvas c = layer();
    cloth(c, female, ArtColor{206, 108, 40, 255});
    const ArtShape ring =
        portraitBlob({{CX - 13, 70}, {CX, 72}, {CX + 13, 70}, {CX + 14, 76}, {CX, 78}, {CX - 14, 76}});
    artDrawPaint(c, ring, artPaintLinear(CX, 70, ART_STEEL_LIGHT, CX, 78, ArtColor{60, 70, 84, 255}));
    artDraw(c, artShapeRoundRect(CX + 8.0f, 82.0f, 9.0f, 6.0f, 1.0f), ART_NAVY_LIGHT);
    artDraw(c, artShapeRect(CX + 9.0f, 83.5f, 2.0f, 1.2f), ART_CYAN);
    return c;
}

/** A fleet tunic (four cuts). */
ArtCanvas fleet(bool female, int v)
{
    ArtCanvas c = layer();
    static const ArtColor cloths[] = {{22, 34, 72, 255}, {18, 22, 34, 255}, {222, 226, 232, 255}, {30, 54, 92, 255}};
    // The cut number counts from 1. Any number other than 1, 2 or 3 gets the default cut with the
    // slanted cyan seam, which is how cut 4 is drawn.
    const ArtColor col = cloths[std::clamp(v - 1, 0, 3)];
    cloth(c, female, col);
    switch (v) {
    case 1:
        standCollar(c, female, col, ART_GOLD);
        buttons(c, CX - 4.0f, 3, ART_GOLD);
        buttons(c, CX + 4.0f, 3, ART_GOLD);
        break;
    case 2:
        shirtV(c, ART_WHITE, 12);
        lapels(c, col, 12);
        tie(c, ArtColor{14, 16, 22, 255}, false);
        break;
    case 3:
        standCollar(c, female, col, ART_GOLD_DARK);
        buttons(c, CX, 3, ART_GOLD);
        break;
    default:
        standCollar(c, female, artShade(col, 0.8f), ART_CYAN);
        portraitStroke(c, {{CX - 12, 76}, {CX + 6, 97}}, 1.0f, 1.0f, ART_CYAN);
        break;
    }
    // Cut 3 is the near-white cloth and takes the darker gold, matching its collar trim.
    shoulderPiping(c, female, v == 3 ? ART_GOLD_DARK : ART_GOLD);
    return c;
}

// Shirt front, lapels and tie follow the usual order and share the depth 10. The pockets are 8
// wide and rectangles are placed by their left edge, so the fixed -4 centres them on CX - 13 and
// CX + 13; it must not be multiplied by side.
ArtCanvas army(bool female)
{
    ArtCanvas c = layer();
    const ArtColor olive{74, 84, 52, 255};
    cloth(c, female, olive);
    shirtV(c, ArtColor{170, 160, 120, 255}, 10);
    lapels(c, olive, 10);
    tie(c, ArtColor{60, 50, 30, 255}, false);
    for (int side = -1; side <= 1; side += 2)
        artDraw(c, artShapeRoundRect(CX + side * 13.0f - 4.0f, 84.0f, 8.0f, 5.0f, 1.0f), artShade(olive, 0.8f));
    return c;
}

/** Guard tunics: 3 the palace guard in red and black, 2 a captain's, 0 the plain black. */
ArtCanvas guard(bool female, int v)
{
    ArtCanvas c = layer();
    // Called cloth1 because a local named cloth would hide the function called on the next line.
    // Only v = 0 is black: 2 and 3 share the red cloth and differ just in the colour of the
    // frogging.
    const ArtColor cloth1 = v == 0 ? ArtColor{24, 24, 30, 255} : ArtColor{140, 24, 30, 255};
    cloth(c, female, cloth1);
    standCollar(c, female, ArtColor{20, 20, 24, 255}, v == 0 ? ART_STEEL_LIGHT : ART_GOLD);
    if (v != 0) {
        // Four bars at y = 79, 83, 87 and 91, each reaching 8 pixels to both sides of the centre.
        for (int i = 0; i < 4; i++)  // frogging across the chest
            artLine(c, CX - 8.0f, 79.0f + i * 4.0f, CX + 8.0f, 79.0f + i * 4.0f, 1.0f,
                    v == 3 ? ART_STEEL_LIGHT : ART_GOLD);
    } else {
        portraitStroke(c, {{CX - 18, 78}, {CX + 14, 97}}, 2.0f, 2.0f, ArtColor{70, 56, 40, 255});  // a baldric
    }
    shoulderPiping(c, female, v == 0 ? ART_STEEL : ART_GOLD);
    return c;
}

// The plainest of the uniforms: no shoulder piping, and pockets only slightly lighter than the
// cloth. As in army, the fixed -5 is half the pocket's width and centres it on CX - 12 or CX + 12.
ArtCanvas service(bool female)
{
    ArtCanvas c = layer();
    cloth(c, female, ArtColor{36, 40, 44, 255});
    standCollar(c, female, ArtColor{28, 30, 34, 255}, ArtColor{90, 96, 104, 255});
    for (int side = -1; side <= 1; side += 2)
        artDraw(c, artShapeRoundRect(CX + side * 12.0f - 5.0f, 81.0f, 10.0f, 7.0f, 1.5f), ArtColor{52, 56, 60, 255});
    artDraw(c, artShapeRect(CX - 22.0f, 80.0f, 6.0f, 3.0f), ART_RED_DARK);  // a unit flash
    return c;
}

// [SECTION] epaulets

ArtCanvas epaulets(bool female, ArtColor colour, int stars, bool fringe)
{
    ArtCanvas c = layer();
    const float s = female ? 0.88f : 1.0f;
    for (int side = -1; side <= 1; side += 2) {
        // The pad's centre moves with the torso's width: 48 + 27 = 75 for men, 48 + 23.76 = 71.76
        // for women. The pad itself keeps its size, 7 pixels to each side.
        const float x = CX + side * 27.0f * s, y = 79.0f;
        const ArtShape pad = portraitBlob(
            {{x - 7, y - 1.5f}, {x, y - 3.0f}, {x + 7, y - 1.0f}, {x + 7, y + 2.5f}, {x, y + 3.0f}, {x - 7, y + 2.0f}});
        artDrawPaint(c, pad, artPaintLinear(x, y - 3, artShade(colour, 1.3f), x, y + 3, artShade(colour, 0.7f)));
        // Seven threads start 2 pixels apart and end 2.1 apart, so the fringe spreads slightly:
        // the outer ones go from 6 to 6.3 pixels off the centre.
        if (fringe)
            for (int i = 0; i < 7; i++)
                artLine(c, x - 6.0f + i * 2.0f, y + 2.5f, x - 6.3f + i * 2.1f, y + 6.0f, 1.0f, artShade(colour, 0.9f));
        // Stars are 4 pixels apart and centred on the pad: one sits at 0, four at -6, -2, 2 and 6.
        // Four already fill the pad, so a fifth would hang over its ends.
        for (int i = 0; i < stars; i++)
            artDraw(c, artShapeStar(x - (stars - 1) * 2.0f + i * 4.0f, y, 1.7f, 0.7f, 5), ART_WHITE);
        // The white bar is drawn only when there are neither stars nor a fringe. A fringed pad
        // with no stars therefore stays blank, which is the lowest of the gold grades.
        if (stars == 0 && !fringe) artLine(c, x - 5.0f, y, x + 5.0f, y, 1.2f, ART_WHITE);
    }
    return c;
}

// [SECTION] hats and badges

/** A peaked cap: crown, band and visor. */
ArtCanvas cap(ArtColor crown, ArtColor band, ArtColor visor, float height)
{
    ArtCanvas c = layer();
    // height moves only the top of the crown: 9 puts it at y = 15, 12 at y = 12. Band and visor
    // stay where they are, so each cap sits on the head at the same place.
    const float top = 24.0f - height;
    const ArtShape body = portraitBlob({{CX - 21, 20},
                                        {CX - 18, top + 2},
                                        {CX, top},
                                        {CX + 18, top + 2},
                                        {CX + 22, 20},
                                        {CX + 20, 24},
                                        {CX - 20, 24}});
    artDrawPaint(c, body, portraitVolumeColor(body, crown, 0.6f, 4.0f, 36.0f, top, 0.2f));
    // The band covers the lower edge of the crown and the visor covers the lower edge of the band,
    // so these three must be drawn in this order.
    artDrawPaint(c, artShapeRoundRect(CX - 20.0f, 20.0f, 40.0f, 5.0f, 1.5f),
                 artPaintLinear(CX, 20, artShade(band, 1.1f), CX, 25, artShade(band, 0.7f)));
    const ArtShape peak =
        portraitBlob({{CX - 17, 24}, {CX, 23.5f}, {CX + 17, 24}, {CX + 14, 28.5f}, {CX, 29.5f}, {CX - 14, 28.5f}});
    artDrawPaint(c, peak, artPaintLinear(CX, 24, artShade(visor, 1.4f), CX, 29, artShade(visor, 0.6f)));
    return c;
}

/** A beret, tilted to the right. */
ArtCanvas beret(ArtColor colour)
{
    ArtCanvas c = layer();
    // The cloth reaches 26 pixels to the right but only 20 to the left, which gives the tilt. The
    // darker band drawn over its lower edge is symmetric and keeps the beret centred on the head.
    const ArtShape b = portraitBlob(
        {{CX - 20, 22}, {CX - 16, 11}, {CX + 2, 7}, {CX + 22, 12}, {CX + 26, 19}, {CX + 20, 23}, {CX, 24}});
    artDrawPaint(c, b, portraitVolumeColor(b, colour, 0.55f, 4.0f, 34.0f, 10.0f, 0.25f));
    artDrawPaint(c, artShapeRoundRect(CX - 20.0f, 21.0f, 40.0f, 3.5f, 1.5f), artPaintFlat(artShade(colour, 0.6f)));
    return c;
}

/** A helmet: shell, rim and an optional raised visor or crest. */
ArtCanvas helmet(ArtColor shell, ArtColor trim, int kind)
{
    ArtCanvas c = layer();
    // The last three points form the lower edge: it is at y = 25 in the middle and comes down to
    // 30 at the sides, so the shell arches over the brow and leaves the eyes free. The trim below
    // follows the same arch about a pixel higher.
    const ArtShape h = portraitBlob(
        {{CX - 22, 30}, {CX - 21, 14}, {CX, 4}, {CX + 21, 14}, {CX + 22, 30}, {CX + 18, 27}, {CX, 25}, {CX - 18, 27}});
    artDrawPaint(c, h, portraitVolumeColor(h, shell, 0.45f, 5.0f, 36.0f, 8.0f, 0.35f));
    portraitStroke(c, {{CX - 21, 28}, {CX - 18, 25.5f}, {CX, 24.0f}, {CX + 18, 25.5f}, {CX + 21, 28}}, 1.4f, 1.4f,
                   trim);
    // kind selects one ornament: 1 the ridge, 2 the visor, 3 the lamps. With any other value the
    // helmet keeps only its shell and trim.
    if (kind == 1) portraitStroke(c, {{CX, 5}, {CX, 22}}, 2.0f, 1.0f, trim);  // a ridge
    if (kind == 2) {                                                          // a visor raised over the brow
        const ArtShape v =
            portraitBlob({{CX - 18, 19}, {CX, 16}, {CX + 18, 19}, {CX + 17, 24}, {CX, 22.5f}, {CX - 17, 24}});
        artDrawPaint(c, v, artPaintLinear(CX, 16, ArtColor{140, 220, 250, 230}, CX, 24, ArtColor{20, 60, 90, 230}));
    }
    if (kind == 3) {  // side lamps
        artDisc(c, CX - 19.0f, 22.0f, 1.6f, ART_CYAN);
        artDisc(c, CX + 19.0f, 22.0f, 1.6f, ART_CYAN);
    }
    return c;
}

/** A tall guard's shako with a plume. */
ArtCanvas shako(ArtColor body, ArtColor trim, bool plume)
{
    ArtCanvas c = layer();
    // The shell is 32 wide at the foot and 28 at the top, and the two trim strips use those
    // widths, so a change of the outline needs the same change there. The visor comes last and
    // covers the lower strip's edge.
    const ArtShape s = artShapePolygon({{CX - 16, 25}, {CX - 14, 3}, {CX + 14, 3}, {CX + 16, 25}});
    artDrawPaint(c, s, portraitVolumeColor(s, body, 0.55f, 4.0f, 38.0f, 8.0f, 0.2f));
    artDraw(c, artShapeRect(CX - 16.0f, 22.0f, 32.0f, 3.5f), trim);
    artDraw(c, artShapeRect(CX - 14.0f, 3.0f, 28.0f, 2.0f), trim);
    if (plume) portraitStroke(c, {{CX + 10, 4}, {CX + 12, -4}, {CX + 8, -10}}, 3.5f, 1.0f, ART_WHITE);
    const ArtShape peak =
        portraitBlob({{CX - 15, 25}, {CX, 24.5f}, {CX + 15, 25}, {CX + 12, 28.5f}, {CX, 29}, {CX - 12, 28.5f}});
    artDraw(c, peak, ArtColor{16, 16, 20, 255});
    return c;
}

/** A rank badge on the hat front, placed for the small caps (offset 0). */
ArtCanvas badge(int kind)
{
    ArtCanvas c = layer();
    // The shared height of all badges. Hats of other heights shift it through the PORTRAIT_OFFSET
    // values, so raising or lowering y here moves the badge on each of them.
    const float y = 17.0f;
    switch (kind) {
    case 1:
    case 2:
    case 3: {  // one to three stars
        // kind is also the number of stars. They are 6 pixels apart and centred: one at 0, two at
        // -3 and 3, three at -6, 0 and 6.
        for (int i = 0; i < kind; i++)
            artDraw(c, artShapeStar(CX - (kind - 1) * 3.0f + i * 6.0f, y, 2.6f, 1.1f, 5), ART_WHITE);
        break;
    }
    case 4: {  // the eagle
        const ArtShape wings = artShapePolygon({{CX - 8, y - 2},
                                                {CX - 3, y},
                                                {CX, y - 3},
                                                {CX + 3, y},
                                                {CX + 8, y - 2},
                                                {CX + 4, y + 3},
                                                {CX, y + 4},
                                                {CX - 4, y + 3}});
        artDraw(c, wings, ART_WHITE);
        artDisc(c, CX, y - 3.5f, 1.4f, ART_WHITE);
        break;
    }
    // The caller asks for the roundel with 0; any number without a case of its own ends up here
    // too.
    default:
        artRing(c, CX, y, 2.8f, 1.4f, ART_WHITE);
        artDisc(c, CX, y, 1.0f, ART_WHITE);
        break;  // a roundel
    }
    return c;
}

// [SECTION] crowns and the minister's hat

/** A coronet: a band with points, each topped with a pearl or a leaf. */
ArtCanvas coronet(int points, float height, bool leaves, bool arches, ArtColor metal)
{
    ArtCanvas c = layer();
    // band is the y of the band's upper edge, not its height; the band fills 12.5 to 17.5. The
    // points rise from it to top, so height 7 puts their tips at y = 5.5.
    const float band = 12.5f, top = band - height;
    // The red cap and its arches go first, so that the points and the band drawn later cover their
    // lower ends.
    if (arches) {
        const ArtShape cap = portraitEllipse(CX, band - 2.0f, 14.0f, 8.0f);
        artDrawPaint(c, cap, portraitVolumeColor(cap, ArtColor{140, 20, 40, 255}, 0.5f, 4.0f, CX - 4, band - 8, 0.2f));
        portraitStroke(c,
                       {{CX - 14, band}, {CX - 8, band - 9}, {CX, band - 10.5f}, {CX + 8, band - 9}, {CX + 14, band}},
                       1.6f, 1.6f, metal);
        portraitStroke(c, {{CX, band}, {CX, band - 10.5f}}, 1.6f, 1.6f, metal);
        artDraw(c, artShapeStar(CX, band - 13.5f, 2.6f, 1.0f, 4), metal);
    }
    for (int i = 0; i < points; i++) {
        // Spreads the points evenly from CX - 14 to CX + 14: five stand at x = 34, 41, 48, 55 and
        // 62. points must be at least 2, because the spacing divides by points - 1. The outer ones
        // reach 16.6 pixels from the centre, still within the band's 17.
        const float x = CX - 14.0f + 28.0f * i / (points - 1);
        artDraw(c, artShapePolygon({{x - 2.6f, band}, {x, top}, {x + 2.6f, band}}), metal);
        if (leaves) artDraw(c, artShapeStar(x, top, 2.4f, 1.0f, 3), metal);
        else
            artDrawPaint(c, artShapeDisc(x, top - 1.0f, 1.4f),
                         artPaintRadial(x - 0.5f, top - 1.5f, 1.6f, ART_WHITE, ArtColor{190, 190, 200, 255}));
    }
    const ArtShape ring = artShapeRoundRect(CX - 17.0f, band, 34.0f, 5.0f, 1.5f);
    artDrawPaint(c, ring, artPaintLinear(CX, band, artShade(metal, 1.3f), CX, band + 5, artShade(metal, 0.65f)));
    artDisc(c, CX, band + 2.5f, 1.5f, ART_RED);
    artDisc(c, CX - 9.0f, band + 2.5f, 1.1f, ART_CYAN);
    artDisc(c, CX + 9.0f, band + 2.5f, 1.1f, ART_CYAN);
    return c;
}

// Both versions share the thin silver arc across the brow. The lady's rises to a peak at y = 9
// with a cyan stone, the other carries a small gold stud where the arc crosses the centre line.
ArtCanvas circlet(bool lady)
{
    ArtCanvas c = layer();
    const ArtColor silver = ART_STEEL_LIGHT;
    portraitStroke(c, {{CX - 18, 20}, {CX - 9, 17}, {CX, 16.5f}, {CX + 9, 17}, {CX + 18, 20}}, 1.4f, 1.4f, silver);
    if (lady) {  // a tiara's peak
        artDraw(c, artShapePolygon({{CX - 6, 17}, {CX, 9}, {CX + 6, 17}}), silver);
        artDisc(c, CX, 14.0f, 1.6f, ART_CYAN);
    } else {
        artDisc(c, CX, 16.8f, 1.5f, ART_GOLD);
    }
    return c;
}

/** The minister's hat: a brimless cap drawn in greys, tinted with the ministry's colour. */
ArtCanvas ministerHat(bool gold)
{
    ArtCanvas c = layer();
    const ArtShape hat = portraitBlob({{CX - 18, 24}, {CX - 16, 8}, {CX, 4}, {CX + 16, 8}, {CX + 18, 24}, {CX, 25.5f}});
    // The two results are separate layers. The grey cap is returned alone so that tinting does not
    // touch the gold; the other call leaves out the cap and draws only the ornaments on an empty
    // layer. Both rely on the same coordinates, so a new outline for the cap means moving the gold
    // band, star and top line as well.
    if (!gold) {
        // The grey is 236 inside and falls to 120 at the rim. The light adds at most 18, giving
        // 254, so the brightest spot stays just below pure white.
        artDrawPaint(c, hat, portraitVolume(hat, 236, 120, 5.0f, 38.0f, 8.0f, 18.0f));
        return c;
    }
    artDrawPaint(c, artShapeRoundRect(CX - 18.5f, 20.0f, 37.0f, 5.0f, 1.5f),
                 artPaintLinear(CX, 20, ART_GOLD_LIGHT, CX, 25, ART_GOLD_DARK));
    artDrawPaint(c, artShapeStar(CX, 13.0f, 4.5f, 2.0f, 8),
                 artPaintLinear(CX, 9, ART_GOLD_LIGHT, CX, 17, ART_GOLD_DARK));
    portraitStroke(c, {{CX, 4}, {CX, 8.5f}}, 1.2f, 1.2f, ART_GOLD);
    return c;
}

// [SECTION] overlays

/** Worn over the portrait of the dead: a dark veil and a mourning ribbon. */
ArtCanvas dead()
{
    ArtCanvas c = layer();
    // At alpha 190 of 255 the veil hides about three quarters of the portrait and lets the rest
    // show through. The ribbon over the top right corner is opaque and is drawn second, so the
    // veil does not dull it.
    artDraw(c, artShapeRect(0, 0, 96, 96), ArtColor{20, 22, 30, 190});
    artDraw(c, artShapePolygon({{60, 0}, {74, 0}, {96, 22}, {96, 36}}), ArtColor{10, 10, 12, 255});
    return c;
}

/** Worn over the portrait of someone leaving the court: a red "dismissed" band. */
ArtCanvas fire()
{
    ArtCanvas c = layer();
    // The picture is a red glow with flames along the bottom, not lettering. The glow starts fully
    // transparent at y = 56 and grows stronger towards the lower edge, so it has no visible upper
    // border.
    artDrawPaint(c, artShapeRect(0, 56, 96, 40),
                 artPaintLinear(0, 56, ArtColor{200, 40, 30, 0}, 0, 96, ArtColor{220, 60, 30, 170}));
    // The fixed seed gives the same flames on each run. Each flame draws its height first and the
    // sideways shift of its tip second; another draw in between would change all the flames after
    // it.
    ArtRandom rnd(77);
    for (int i = 0; i < 12; i++) {
        // Twelve flames stand 8 pixels apart from x = 4 to x = 92, each 8 wide at the foot, so
        // together they fill the bottom edge from 0 to 96. With a height between 12 and 26 the
        // tips lie between y = 84 and y = 70.
        const float x = 4.0f + i * 8.0f, h = rnd.between(12, 26);
        artDrawPaint(c,
                     portraitBlob({{x - 4, 96},
                                   {x - 2, 96 - h * 0.6f},
                                   {x + rnd.between(-2, 2), 96 - h},
                                   {x + 3, 96 - h * 0.5f},
                                   {x + 4, 96}}),
                     artPaintLinear(x, 96 - h, ArtColor{255, 220, 90, 220}, x, 96, ArtColor{220, 60, 20, 230}));
    }
    return c;
}

/** A portrait background: a dark room with a soft light behind the head. */
ArtCanvas background(ArtColor top, ArtColor bottom, ArtColor glow)
{
    // Unlike the other layers this one is opaque when top and bottom are, as both callers pass
    // them, so it belongs at the very back. The glow is centred behind the head, and the pillars
    // at alpha 10 add only about 4 percent white.
    ArtCanvas c = artCanvas(PORTRAIT_SIZE, PORTRAIT_SIZE);
    artDrawPaint(c, artShapeRect(0, 0, 96, 96), artPaintLinear(0, 0, top, 0, 96, bottom));
    artGlow(c, CX, 36.0f, 44.0f, glow);
    for (int i = 0; i < 6; i++)  // faint pillars
        artDraw(c, artShapeRect(4.0f + i * 17.0f, 0, 2.0f, 96), ArtColor{255, 255, 255, 10});
    return c;
}

}  // namespace

/** Writes the uniforms, epaulets and hats of one sex below root (see portrait_art.h). */
void portraitWriteDress(const std::string& root, bool female)
{
    // Both folder strings end in a slash because file names are appended directly. The sex chooses
    // the folder here and the torso width in the drawing functions.
    const std::string u = std::string("images/portrait/") + (female ? "f" : "m") + "/uniforms/";
    const std::string m = u + "military/";
    const PortraitCounts& n = female ? PORTRAIT_FEMALE : PORTRAIT_MALE;
    // The limit comes from the same table as the count in portrait.ini, so the images written and
    // the number announced agree.
    for (int v = 1; v <= n.uniformCivil; v++) portraitSave(root, name(u + "uniform_civil", v), civil(female, v));
    for (int s = 1; s <= HOUSE_COLOUR_SCHEMES; s++) portraitSave(root, name(u + "uniform_noble_", s), noble(female, s));
    portraitSave(root, u + "uniform_courtier_red.png", courtierRed(female));
    portraitSave(root, u + "uniform_imperial_chancellor.png", chancellor(female));
    portraitSave(root, u + "uniform_scientist.png", labCoat(female, false));
    portraitSave(root, u + "uniform_scientist_2.png", labCoat(female, true));
    portraitSave(root, u + "uniform_spacepilot.png", spacePilot(female));
    for (int v = 1; v <= 4; v++) portraitSave(root, name(m + "uniform_fleet", v), fleet(female, v));
    portraitSave(root, m + "uniform_army_4.png", army(female));
    portraitSave(root, m + "uniform_guard_3.png", guard(female, 3));
    portraitSave(root, m + "uniform_guard_2.png", guard(female, 2));
    portraitSave(root, m + "uniform_guard.png", guard(female, 0));
    portraitSave(root, m + "uniform_service_3.png", service(female));
    portraitSave(root, m + "uniform_addon_epaulets_bar_2.png", epaulets(female, ArtColor{60, 70, 90, 255}, 0, false));
    portraitSave(root, m + "uniform_addon_epaulets_silver_3.png", epaulets(female, ART_STEEL_LIGHT, 1, false));
    // g is both the number in the file name and the number of stars, from the plain fringed pad 0
    // to four stars.
    for (int g = 0; g <= 4; g++)
        portraitSave(root, name(m + "uniform_addon_epaulets_gold_", g), epaulets(female, ART_GOLD, g, true));

    // Nothing from here on depends on the sex: hats, helmets and badges come out identical and are
    // written once into each sex's folder.
    const ArtColor navy{22, 30, 60, 255}, black{18, 18, 22, 255}, white{230, 232, 236, 255};
    portraitSave(root, m + "hat_fleet_1.png", cap(navy, black, black, 9.0f));
    portraitSave(root, m + "hat_fleet_2.png", cap(white, navy, black, 10.0f));
    portraitSave(root, m + "hat_fleet_3.png", cap(navy, ART_GOLD_DARK, black, 12.0f));
    const ArtColor olive{74, 84, 52, 255};
    portraitSave(root, m + "hat_army_1.png", cap(olive, artShade(olive, 0.7f), ArtColor{40, 36, 24, 255}, 8.0f));
    portraitSave(root, m + "hat_army_2.png", beret(ArtColor{70, 96, 54, 255}));
    portraitSave(root, m + "hat_army_3.png", cap(olive, ArtColor{150, 30, 30, 255}, ArtColor{40, 36, 24, 255}, 11.0f));
    portraitSave(root, m + "hat_army_4.png", beret(ArtColor{120, 30, 36, 255}));
    portraitSave(root, m + "hat_army_5.png", cap(artShade(olive, 0.85f), ART_GOLD_DARK, black, 12.0f));
    portraitSave(root, m + "hat_guard_1.png", shako(ArtColor{150, 24, 30, 255}, ART_GOLD, true));
    portraitSave(root, m + "hat_guard_2.png", shako(black, ART_STEEL_LIGHT, false));
    portraitSave(root, m + "hat_service_1.png", beret(ArtColor{30, 32, 36, 255}));
    // For the first two families v is passed on as the helmet's kind, so 1 has the ridge, 2 the
    // visor and 3 the lamps.
    for (int v = 1; v <= 3; v++) {
        portraitSave(root, name(m + "helmet_fleet_black_", v),
                     helmet(ArtColor{30, 32, 40, 255}, v == 3 ? ART_GOLD : ART_STEEL, v));
        portraitSave(root, name(m + "helmet_regular_", v),
                     helmet(ArtColor{80, 90, 62, 255}, ArtColor{40, 44, 30, 255}, v));
        // The starship helmets are numbered differently: 1 maps to kind 2, the visor, 2 to kind 3,
        // the lamps, and 3 to kind 4, which has no ornament and leaves shell and trim alone.
        portraitSave(root, name(m + "helmet_starship_", v),
                     helmet(ArtColor{200, 206, 214, 255}, ART_CYAN, v == 1 ? 2 : v + 1));
    }
    portraitSave(root, m + "hat_addon_star1-2.png", badge(1));
    portraitSave(root, m + "hat_addon_star2-2.png", badge(2));
    portraitSave(root, m + "hat_addon_star3-2.png", badge(3));
    portraitSave(root, m + "hat_addon_eagle.png", badge(4));
    portraitSave(root, m + "hat_addon_circle.png", badge(0));
}

/** Writes the crowns, the minister's hat and the overlays shared by both sexes. */
void portraitWriteShared(const std::string& root)
{
    // These pieces have no sex in their path. They are drawn about the centre line of the head,
    // which is the same for men and women.
    const std::string u = "images/portrait/uniforms/";
    portraitSave(root, u + "crown_lord.png", circlet(false));
    portraitSave(root, u + "crown_lady.png", circlet(true));
    portraitSave(root, u + "crown_baron.png", coronet(4, 4.0f, false, false, ART_STEEL_LIGHT));
    portraitSave(root, u + "crown_count.png", coronet(7, 6.0f, false, false, ART_GOLD));
    portraitSave(root, u + "crown_duke.png", coronet(5, 7.0f, true, false, ART_GOLD));
    // Same points, height and leaves as the duke's; only the arches and the red cap set it apart.
    portraitSave(root, u + "crown_emperor.png", coronet(5, 7.0f, true, true, ART_GOLD));
    portraitSave(root, u + "hat_minister_bw.png", ministerHat(false));
    portraitSave(root, u + "hat_minister_gold.png", ministerHat(true));
    portraitSave(root, "images/portrait/dead.png", dead());
    portraitSave(root, "images/portrait/fire.png", fire());
    portraitSave(root, "images/portrait/alien/alien-empire-bg.png",
                 background(ArtColor{26, 40, 74, 255}, ArtColor{8, 12, 26, 255}, ArtColor{90, 150, 200, 70}));
    portraitSave(root, "images/portrait/alien/alien-empire-rebel-bg.png",
                 background(ArtColor{70, 20, 24, 255}, ArtColor{20, 6, 8, 255}, ArtColor{220, 80, 60, 70}));
}
