// icons_art.cpp: the interface icons of the kit and the small images of its common widgets.
//
//  - images/icon/*.png: 16 x 16 pictograms that sit inside lines of text (stability is
//    24 x 16, shares 18 x 16). Each is a simple figure in the palette's colours with a
//    thin dark rim, so that it reads on the dark panels and on the light buttons alike;
//  - images/interface/military/spaceforces.png: a light ship silhouette the game tints
//    with an owner's colour;
//  - images/crest/empty.png: the crest of "no owner", an empty shield outline;
//  - images/interface/back.png, find.png, rename.png, folder.png and iclose.bmp: the
//    Back, find-planet, rename, folder and close images of the common widgets.
#include "tools/artgen/artgen.h"
#include "tools/artgen/artgen_shapes.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// Draws small pictograms from geometric shapes and writes each one to an image file under the
// given root. Shape helpers build outlines that are not yet painted. The painting helpers put them
// on a canvas, usually as a dark rim with a shaded body on top, and a save call then writes the
// result. Nothing is kept between images except one canvas variable that the icon table reuses, so
// it has to be replaced before each new picture. Within a picture, later strokes cover earlier
// ones, so the order of the drawing calls is part of the design.
constexpr float PI = 3.14159265f;
/** Rim drawn around every figure. */
constexpr ArtColor RIM{5, 7, 14, 210};

/** A figure: a dark rim one pixel around the shape, then the shape in a top-lit gradient. */
void fig(ArtCanvas& c, const ArtShape& s, ArtColor color)
{
    // The grown copy goes down first, so the body then hides all of it but the outer one-pixel
    // band. A figure therefore needs about a pixel of room at the canvas edge: a disc of radius
    // 6.6 at 8 reaches 14.6, and its rim 15.6 of 16.
    artDraw(c, artShapeGrow(s, 1.0f), RIM);
    // The gradient follows the shape's own top and bottom, so a short figure gets the same
    // light-to-dark range as a tall one. Parts joined into one shape share a single gradient,
    // while parts drawn by separate calls each start again from light.
    artDrawPaint(c, s, artPaintLinear(0, s.y0, artShade(color, 1.25f), 0, s.y1, artShade(color, 0.8f)));
}

/** A figure in one flat colour (details drawn over other figures). */
void flat(ArtCanvas& c, const ArtShape& s, ArtColor color) { artDraw(c, s, color); }

/** A person: head and shoulders. */
ArtShape person(float cx, float top, float scale)
{
    // Scale changes the sizes and the offsets from top, but not cx or top themselves. With top 1.5
    // and scale 1 the head covers y 1.9 to 7.1 and the shoulders 7.9 to 14.5; the rim fills the
    // narrow gap between them.
    const ArtShape head = artShapeDisc(cx, top + 3.0f * scale, 2.6f * scale);
    const ArtShape body =
        artShapeRoundRect(cx - 4.6f * scale, top + 6.4f * scale, 9.2f * scale, 6.6f * scale, 3.0f * scale);
    // Returned as one shape, so that the caller's rim and gradient treat head and shoulders as a
    // single figure.
    return artShapeUnion(head, body);
}

/** A coin of a colour. */
void coin(ArtCanvas& c, ArtColor color)
{
    // Centred half a pixel low: the disc covers y 2.2 to 14.8, which leaves room for the rim. The
    // inner ring and the stroke use darker shades of the same colour, so another colour needs no
    // further changes.
    fig(c, artShapeDisc(8, 8.5f, 6.3f), color);
    artRing(c, 8, 8.5f, 4.6f, 0.9f, artShade(color, 0.65f));
    artLine(c, 8, 5.6f, 8, 11.4f, 1.5f, artShade(color, 0.6f));
}

/** A gear of n teeth. */
ArtShape gear(float cx, float cy, float r, int n)
{
    // The notches between the points go in to 0.72 r, and the disc of 0.78 r below fills them up
    // to its own edge. Only the part from 0.78 r to r stands out, which keeps the teeth short and
    // the body solid.
    const ArtShape teeth = artShapeStar(cx, cy, r, r * 0.72f, n * 2, 0.0f);
    const ArtShape body = artShapeDisc(cx, cy, r * 0.78f);
    // The hole is cut after the union, so it goes through both parts and the background shows in
    // the middle. For r = 6.8 it has a radius of about 2.2, and the rim drawn by fig takes some of
    // that.
    return artShapeSubtract(artShapeUnion(teeth, body), artShapeDisc(cx, cy, r * 0.32f));
}

/** A face with a mouth curved by mood (+1 smile, 0 straight, -1 frown). */
ArtCanvas face(ArtColor color, int mood)
{
    ArtCanvas c = artCanvas(16, 16);
    fig(c, artShapeDisc(8, 8, 6.6f), color);
    flat(c, artShapeDisc(5.8f, 6.4f, 1.0f), ART_SPACE_BLACK);
    flat(c, artShapeDisc(10.2f, 6.4f, 1.0f), ART_SPACE_BLACK);
    if (mood == 0) {
        artLine(c, 5.2f, 10.6f, 10.8f, 10.6f, 1.3f, ART_SPACE_BLACK);
    } else {
        // The mouth is two strokes that meet at x = 8, and y grows downwards. A smile has its
        // corners at 9.6 and its middle at 11.8; a frown has its corners at 11.8 and its middle at
        // 9.8. Only the sign of mood matters.
        const float y0 = mood > 0 ? 9.6f : 11.8f;
        const float y1 = mood > 0 ? 11.8f : 9.8f;
        artLine(c, 4.8f, y0, 8.0f, y1, 1.3f, ART_SPACE_BLACK);
        artLine(c, 8.0f, y1, 11.2f, y0, 1.3f, ART_SPACE_BLACK);
    }
    return c;
}

/** A ballot box, optionally with a gold star over it. */
ArtCanvas ballot(bool special)
{
    ArtCanvas c = artCanvas(16, 16);
    fig(c, artShapeRect(1.5f, 5.5f, 10.5f, 9.0f), ART_TEAL);
    artLine(c, 4.0f, 7.6f, 9.5f, 7.6f, 1.2f, ART_NAVY_DEEP);
    // Painted after the box, so the white slip, which ends at y 6.5, lies over the box's top edge
    // at 5.5 and seems to be going in.
    fig(c, artShapeRect(4.5f, 1.5f, 4.5f, 5.0f), ART_WHITE);
    // Both variants share the box and slip, and differ only in the badge at the upper right.
    if (special) fig(c, artShapeStar(12.5f, 4.0f, 3.4f, 1.5f, 5), ART_GOLD);
    else fig(c, artShapeDisc(12.8f, 4.2f, 2.0f), ART_CYAN);
    return c;
}

/** A filled or outlined crystal. */
ArtCanvas crystal(bool outline)
{
    ArtCanvas c = artCanvas(16, 16);
    const ArtShape gem = artShapePolygon({{8, 1.5f}, {13.5f, 6.5f}, {8, 14.5f}, {2.5f, 6.5f}});
    if (outline) {
        // Painted without fig, so the inside of the gem stays empty. The rim grows by 0.6 on both
        // sides of a 1.5 stroke, making a band 2.7 wide; a full pixel each way would crowd the
        // small opening.
        artDraw(c, artShapeGrow(artShapeOutline(gem, 1.5f), 0.6f), RIM);
        flat(c, artShapeOutline(gem, 1.5f), ART_STEEL_LIGHT);
    } else {
        fig(c, gem, ART_CYAN);
        artLine(c, 2.8f, 6.5f, 13.2f, 6.5f, 1.0f, ART_TEAL_DARK);
        artLine(c, 8, 1.8f, 8, 14.0f, 1.0f, artAlpha(ART_CYAN_PALE, 180));
    }
    return c;
}

/** A filled or outlined grain ear (food). */
ArtCanvas grain(bool outline)
{
    ArtCanvas c = artCanvas(16, 16);
    ArtShape ear = artShapeLine(8, 14.5f, 8, 3.0f, 1.6f);
    // The pairs of grains sit at y 5, 8.2 and 11.4. With radius 2 and a step of 3.2 they overlap
    // down each side, and the 1.6-wide stem bridges the gap from 7.6 to 8.4 between the columns,
    // so the ear is one connected shape.
    for (int i = 0; i < 3; ++i) {
        const float y = 4.0f + 3.2f * static_cast<float>(i);
        ear = artShapeUnion(ear, artShapeDisc(5.6f, y + 1.0f, 2.0f));
        ear = artShapeUnion(ear, artShapeDisc(10.4f, y + 1.0f, 2.0f));
    }
    ear = artShapeUnion(ear, artShapeDisc(8, 2.8f, 1.9f));
    // The outline is taken from the finished union, so it follows the outer silhouette and shows
    // no arcs where the grains overlap.
    if (outline) {
        artDraw(c, artShapeGrow(artShapeOutline(ear, 1.3f), 0.6f), RIM);
        flat(c, artShapeOutline(ear, 1.3f), ART_GREEN);
    } else {
        fig(c, ear, ART_GREEN);
    }
    return c;
}

// [SECTION] the icons of the table

/** Draws every 16-pixel icon into images/icon/. */
void drawIcons(const std::string& root)
{
    auto save = [&](const char* name, const ArtCanvas& c) {
        artSaveImage(root, std::string("images/icon/") + name, c);
    };

    // This variable is reused for most icons below. Each new picture must assign a fresh canvas
    // first, or it would be drawn over the last one and keep its size, which matters after the 24
    // and 18 pixel wide icons.
    ArtCanvas c = artCanvas(16, 16);
    coin(c, ART_GOLD);
    save("money.png", c);

    c = artCanvas(16, 16);
    // Smaller and lower than the plain coin, to leave room for the crown, which is painted second
    // and covers the coin's top edge.
    fig(c, artShapeDisc(8, 9.5f, 5.6f), ART_GOLD);
    artRing(c, 8, 9.5f, 3.9f, 0.9f, ART_GOLD_DARK);
    fig(c,
        artShapePolygon(
            {{3.5f, 5.0f}, {3.5f, 1.0f}, {5.8f, 3.0f}, {8, 0.6f}, {10.2f, 3.0f}, {12.5f, 1.0f}, {12.5f, 5.0f}}),
        ART_VIOLET);
    save("noblemoney.png", c);

    save("food-outline.png", grain(true));
    save("food.png", grain(false));

    c = artCanvas(16, 16);
    fig(c, artShapeRoundRect(3.0f, 2.5f, 10.0f, 12.0f, 1.5f), ART_GREEN);
    // The band runs from x 3 to 13, exactly the width of the body, so the rim on both sides stays
    // visible.
    artFillRect(c, 3, 6, 10, 5, ART_GOLD_LIGHT);
    artLine(c, 5.0f, 8.5f, 11.0f, 8.5f, 1.2f, ART_GOLD_DARK);
    save("foodprocessed.png", c);

    save("minerals-outline.png", crystal(true));
    save("minerals.png", crystal(false));

    c = artCanvas(16, 16);
    fig(c, artShapePolygon({{4.0f, 6.0f}, {12.0f, 6.0f}, {14.5f, 12.0f}, {1.5f, 12.0f}}), ART_STEEL_LIGHT);
    artLine(c, 4.5f, 7.6f, 11.5f, 7.6f, 1.0f, ART_WHITE);
    save("mineralsrefined.png", c);

    c = artCanvas(16, 16);
    fig(c, gear(8, 8, 6.8f, 8), ART_ORANGE);
    save("manufacturing.png", c);

    c = artCanvas(16, 16);
    // Smaller than the plain gear and moved down and left, which frees the upper right corner for
    // the plus sign.
    fig(c, gear(7, 9, 6.0f, 8), ART_ORANGE);
    // The two bars cross at (12.5, 3.5). They are joined before painting, since a second fig call
    // would draw its rim across the first bar.
    fig(c, artShapeUnion(artShapeRect(11.6f, 0.5f, 1.8f, 6.0f), artShapeRect(9.5f, 2.6f, 6.0f, 1.8f)), ART_GOLD_LIGHT);
    save("manufacturingmax.png", c);

    c = artCanvas(16, 16);
    fig(c,
        artShapeUnion(artShapeUnion(artShapeRect(2, 5, 2.5f, 9.5f), artShapeRect(11.5f, 5, 2.5f, 9.5f)),
                      artShapeRect(1, 3, 14, 2.5f)),
        ART_STEEL_LIGHT);
    artLine(c, 4.5f, 9.5f, 11.5f, 9.5f, 1.2f, ART_CYAN);
    save("infrastructure.png", c);

    c = artCanvas(16, 16);
    // The three blocks stand half a pixel apart, and their shared rim fills these gaps and
    // separates them. As one shape they also share one gradient from the tallest roof down.
    fig(c,
        artShapeUnion(artShapeUnion(artShapeRect(1.5f, 7, 4, 7.5f), artShapeRect(6, 2, 4, 12.5f)),
                      artShapeRect(10.5f, 5, 4, 9.5f)),
        ART_CYAN);
    // Gives three windows, at y 4, 7 and 10, on the middle block only.
    for (int y = 4; y < 13; y += 3) artFillRect(c, 7, y, 2, 1, ART_GOLD_LIGHT);
    save("city.png", c);

    c = artCanvas(16, 16);
    // Each bar's top and height add up to 14.5, so all three stand on one baseline; change both
    // numbers together.
    fig(c, artShapeRect(2, 9, 3, 5.5f), ART_TEAL);
    fig(c, artShapeRect(6.5f, 5.5f, 3, 9), ART_TEAL);
    fig(c, artShapeRect(11, 2, 3, 12.5f), ART_CYAN);
    save("economy_points.png", c);

    c = artCanvas(16, 16);
    fig(c, artShapeStar(8, 8, 6.8f, 0, 6, 30.0f), ART_TEAL);
    fig(c, artShapeStar(8, 8, 3.2f, 0, 6, 30.0f), ART_CYAN_PALE);
    save("economy_points_hex.png", c);

    c = artCanvas(16, 16);
    fig(c, artShapeRoundRect(3, 1.5f, 10, 13, 1.2f), ART_STEEL_LIGHT);
    for (int i = 0; i < 4; ++i)
        artLine(c, 5, 4.5f + 2.6f * static_cast<float>(i), 11, 4.5f + 2.6f * static_cast<float>(i), 1.0f, ART_NAVY);
    save("admpts.png", c);

    c = artCanvas(16, 16);
    fig(c, artShapeRoundRect(2, 2.5f, 12, 11, 1.0f), ART_GOLD);
    artLine(c, 8, 3, 8, 13, 1.2f, ART_GOLD_DARK);
    artLine(c, 3.5f, 5.5f, 6.5f, 5.5f, 0.9f, ART_GOLD_LIGHT);
    artLine(c, 9.5f, 5.5f, 12.5f, 5.5f, 0.9f, ART_GOLD_LIGHT);
    save("legislationpts.png", c);

    c = artCanvas(16, 16);
    // The ribbon comes first, so that the seal hides its upper end.
    fig(c, artShapePolygon({{5, 9}, {3, 15}, {6, 13.5f}, {8, 15}, {8, 9}}), ART_RED_DARK);
    fig(c, artShapeStar(8, 7, 6.2f, 5.0f, 12), ART_RED);
    flat(c, artShapeDisc(8, 7, 2.2f), ART_GOLD);
    save("edictpts.png", c);

    c = artCanvas(16, 16);
    fig(c, artShapeUnion(artShapeRoundRect(1, 2, 10, 7, 3), artShapePolygon({{3, 8}, {2, 12}, {6, 8.5f}})), ART_CYAN);
    fig(c, artShapeUnion(artShapeRoundRect(6, 6, 9, 6.5f, 3), artShapePolygon({{13, 12}, {14.5f, 15}, {10, 12}})),
        ART_GOLD);
    save("diplomaticpts.png", c);

    c = artCanvas(16, 16);
    fig(c, artShapeRing(8, 8, 5.6f, 1.6f), ART_VIOLET);
    for (int i = 0; i < 4; ++i) {
        // The strokes lie on the diagonals, starting at 45 degrees. The first runs from about
        // (13.1, 13.1) in to (10.5, 10.5), crossing the ring, whose middle radius is 5.6.
        const float a = PI / 4.0f + PI / 2.0f * static_cast<float>(i);
        artLine(c, 8 + 7.2f * std::cos(a), 8 + 7.2f * std::sin(a), 8 + 3.6f * std::cos(a), 8 + 3.6f * std::sin(a), 1.3f,
                ART_CYAN_PALE);
    }
    fig(c, artShapeDisc(8, 8, 1.8f), ART_GOLD);
    save("centralization.png", c);

    // Stability: a temple of columns, 24 x 16.
    c = artCanvas(24, 16);
    fig(c, artShapePolygon({{2, 5}, {12, 0.8f}, {22, 5}}), ART_GOLD);
    fig(c, artShapeRect(3, 13, 18, 2), ART_GOLD);
    // The columns start at x 4.5, 8.9, 13.3 and 17.7, and the last ends at 19.9, inside the base,
    // which ends at 21. Changing the count or step means checking that end again.
    for (int i = 0; i < 4; ++i) fig(c, artShapeRect(4.5f + 4.4f * static_cast<float>(i), 6, 2.2f, 6.5f), ART_WHITE);
    save("stability.png", c);

    c = artCanvas(16, 16);
    fig(c, artShapePolygon({{4, 1}, {7, 1}, {9, 7}, {6, 7}}), ART_TEAL);
    fig(c, artShapePolygon({{12, 1}, {9, 1}, {7, 7}, {10, 7}}), ART_CYAN);
    fig(c, artShapeStar(8, 10.5f, 4.8f, 2.1f, 5), ART_GOLD);
    save("favors.png", c);

    c = artCanvas(16, 16);
    // The overlap of two large discs makes the eye shape. Their centres are 10 apart and the
    // radius is 8.5, so the lens covers y 4.5 to 11.5 and reaches about 6.9 to each side of x = 8.
    fig(c, artShapeIntersect(artShapeDisc(8, 13, 8.5f), artShapeDisc(8, 3, 8.5f)), ART_STEEL_LIGHT);
    fig(c, artShapeDisc(8, 8, 2.8f), ART_VIOLET);
    flat(c, artShapeDisc(8, 8, 1.1f), ART_SPACE_BLACK);
    save("secrets.png", c);

    c = artCanvas(16, 16);
    fig(c, artShapePolygon({{2, 2}, {14, 2}, {14, 8}, {8, 15}, {2, 8}}), ART_RED_DARK);
    artLine(c, 9, 2.5f, 6.5f, 7.5f, 1.3f, ART_ORANGE);
    artLine(c, 6.5f, 7.5f, 9.5f, 9, 1.3f, ART_ORANGE);
    artLine(c, 9.5f, 9, 7.5f, 13.5f, 1.3f, ART_ORANGE);
    save("grudges.png", c);

    // Shares: a pie, 18 x 16.
    c = artCanvas(18, 16);
    fig(c, artShapeDisc(9, 8, 6.6f), ART_TEAL);
    // The polygon only cuts the upper right quarter out of the disc. Both use the centre (9.6,
    // 7.4) instead of the pie's (9, 8), so the slice looks pulled out a little; move the disc and
    // the polygon corner together.
    fig(c,
        artShapeIntersect(artShapeDisc(9.6f, 7.4f, 6.6f),
                          artShapePolygon({{9.6f, 7.4f}, {9.6f, 0}, {18, 0}, {18, 7.4f}})),
        ART_GOLD);
    save("shares.png", c);

    c = artCanvas(16, 16);
    fig(c,
        artShapeUnion(artShapeRect(2, 6, 12, 8.5f),
                      artShapeUnion(artShapeRect(2, 3, 3, 3.5f), artShapeRect(11, 3, 3, 3.5f))),
        ART_STEEL_LIGHT);
    fig(c, artShapeRoundRect(6.5f, 9, 3, 5.5f, 1.4f), ART_NAVY);
    save("estate.png", c);

    c = artCanvas(16, 16);
    fig(c, artShapePolygon({{8, 2}, {14.5f, 11}, {1.5f, 11}}), ART_GREEN);
    fig(c, artShapeRect(5.5f, 11, 5, 3.5f), ART_GREEN);
    save("votefor.png", c);

    c = artCanvas(16, 16);
    fig(c, artShapePolygon({{8, 14}, {14.5f, 5}, {1.5f, 5}}), ART_RED);
    fig(c, artShapeRect(5.5f, 1.5f, 5, 3.5f), ART_RED);
    save("voteagainst.png", c);

    save("votechanceregular.png", ballot(false));
    save("votechancespecial.png", ballot(true));

    c = artCanvas(16, 16);
    // Both dark strokes must come before both green ones, otherwise the second rim would cut
    // across the first green stroke at the bend. Widths of 4.2 and 2.4 leave a rim of 0.9 on each
    // side.
    artLine(c, 2.5f, 8.5f, 6.5f, 12.5f, 4.2f, RIM);
    artLine(c, 6.5f, 12.5f, 13.5f, 3.5f, 4.2f, RIM);
    artLine(c, 2.5f, 8.5f, 6.5f, 12.5f, 2.4f, ART_GREEN);
    artLine(c, 6.5f, 12.5f, 13.5f, 3.5f, 2.4f, ART_GREEN);
    save("tick-yes.png", c);

    c = artCanvas(16, 16);
    // Same order as the tick: a rim drawn between the red strokes would break the cross at its
    // centre.
    artLine(c, 3.5f, 3.5f, 12.5f, 12.5f, 4.2f, RIM);
    artLine(c, 12.5f, 3.5f, 3.5f, 12.5f, 4.2f, RIM);
    artLine(c, 3.5f, 3.5f, 12.5f, 12.5f, 2.4f, ART_RED);
    artLine(c, 12.5f, 3.5f, 3.5f, 12.5f, 2.4f, ART_RED);
    save("tick-no.png", c);

    c = artCanvas(16, 16);
    fig(c,
        artShapeUnion(artShapeRect(6, 1.5f, 4, 5.5f),
                      artShapePolygon({{6, 6}, {10, 6}, {14.5f, 14.5f}, {1.5f, 14.5f}})),
        ART_STEEL_LIGHT);
    // Painted flat and kept inside the sloping walls, so a strip of the glass shows around the
    // liquid. If the flask's outline changes, these corners must follow it.
    flat(c, artShapePolygon({{4.5f, 10}, {11.5f, 10}, {13.2f, 13.6f}, {2.8f, 13.6f}}), ART_CYAN);
    flat(c, artShapeDisc(8, 11.8f, 0.9f), ART_CYAN_PALE);
    save("respts.png", c);

    c = artCanvas(16, 16);
    fig(c, person(8, 1.5f, 1.0f), ART_STEEL_LIGHT);
    save("pop.png", c);
    c = artCanvas(16, 16);
    fig(c, person(8, 1.5f, 1.0f), ART_GOLD);
    save("popcitizens.png", c);
    c = artCanvas(16, 16);
    fig(c, person(8, 1.5f, 1.0f), ART_TEAL);
    save("popresidents.png", c);

    c = artCanvas(16, 16);
    fig(c, artShapeUnion(artShapeRoundRect(4, 2, 8, 6, 1.2f), artShapeRoundRect(3, 9, 10, 6, 1.5f)), ART_STEEL);
    artLine(c, 8, 0.8f, 8, 2.2f, 1.0f, ART_STEEL_LIGHT);
    flat(c, artShapeRect(5.5f, 4, 1.6f, 1.6f), ART_CYAN);
    flat(c, artShapeRect(8.9f, 4, 1.6f, 1.6f), ART_CYAN);
    save("poprobot.png", c);

    c = artCanvas(16, 16);
    fig(c, artShapeRect(3, 1.5f, 1.8f, 13.5f), ART_STEEL_LIGHT);
    fig(c, artShapePolygon({{4.8f, 2}, {14, 4.5f}, {4.8f, 8.5f}}), ART_RED);
    save("rebels.png", c);

    c = artCanvas(16, 16);
    fig(c, artShapeRing(8, 8, 5.2f, 1.5f), ART_VIOLET);
    fig(c, artShapeRect(7.2f, 0.8f, 1.6f, 14.4f), ART_VIOLET);
    fig(c, artShapeRect(0.8f, 7.2f, 14.4f, 1.6f), ART_VIOLET);
    flat(c, artShapeDisc(8, 8, 1.2f), ART_RED);
    save("specops.png", c);

    save("happy.png", face(ART_GREEN, 1));
    save("neutral.png", face(ART_GOLD, 0));
    save("unhappy.png", face(ART_RED, -1));

    c = artCanvas(16, 16);
    // At this scale each figure is about 7.2 wide, so the two overlap between x 6.9 and 9.1. The
    // second one is painted in front, and its rim keeps them apart.
    fig(c, person(5.5f, 3.0f, 0.78f), ART_TEAL);
    fig(c, person(10.5f, 3.0f, 0.78f), ART_CYAN);
    save("crew.png", c);

    c = artCanvas(16, 16);
    for (int i = 0; i < 3; ++i) {
        // The chevrons have their tips at y 3, 7 and 11. Here rim and gold can be painted together
        // for each one, because the step of 4 keeps the next rim off the gold above it.
        const float y = 3.0f + 4.0f * static_cast<float>(i);
        artLine(c, 3, y + 3, 8, y, 3.6f, RIM);
        artLine(c, 8, y, 13, y + 3, 3.6f, RIM);
        artLine(c, 3, y + 3, 8, y, 2.0f, ART_GOLD);
        artLine(c, 8, y, 13, y + 3, 2.0f, ART_GOLD);
    }
    save("crewskill.png", c);

    c = artCanvas(16, 16);
    fig(c, artShapeRing(8, 4, 2.2f, 1.4f), ART_STEEL_LIGHT);
    fig(c, artShapePolygon({{4, 6}, {12, 6}, {14.5f, 14.5f}, {1.5f, 14.5f}}), ART_STEEL);
    save("tonnage.png", c);

    c = artCanvas(16, 16);
    fig(c, artShapePolygon({{2, 2}, {14, 2}, {14, 8}, {8, 15}, {2, 8}}), ART_ORANGE);
    artLine(c, 8, 3.5f, 8, 12.5f, 1.6f, ART_WHITE);
    artLine(c, 5.5f, 6, 10.5f, 6, 1.4f, ART_WHITE);
    save("armypower.png", c);

    c = artCanvas(16, 16);
    fig(c, artShapeStar(8, 8, 7.2f, 3.2f, 8, 12.0f), ART_ORANGE);
    flat(c, artShapeStar(8, 8, 3.8f, 1.8f, 8, 12.0f), ART_GOLD_LIGHT);
    save("damage.png", c);

    c = artCanvas(16, 16);
    fig(c, artShapeDisc(8, 8, 6.6f), ART_WHITE);
    // The ring covers radii 3.6 to 5.2 and the centre dot reaches 1.8, leaving white bands between
    // them. Flat painting matters here, as one-pixel rims would use up most of the inner band.
    flat(c, artShapeRing(8, 8, 4.4f, 1.6f), ART_RED);
    flat(c, artShapeDisc(8, 8, 1.8f), ART_RED);
    save("accuracy.png", c);

    // The personnel icons: Competence, Loyalty, Charisma, corruption and bureaucracy.
    c = artCanvas(16, 16);
    fig(c,
        artShapeSubtract(artShapeUnion(artShapeStar(8, 8.5f, 6.5f, 4.6f, 12), artShapeDisc(8, 8.5f, 4.9f)),
                         artShapeDisc(8, 8.5f, 1.8f)),
        ArtColor{110, 200, 250, 255});
    save("competence.png", c);
    c = artCanvas(16, 16);
    fig(c, artShapePolygon({{2.5f, 3}, {13.5f, 3}, {13.5f, 8}, {8, 14.5f}, {2.5f, 8}}), ArtColor{120, 220, 130, 255});
    save("loyalty.png", c);
    c = artCanvas(16, 16);
    fig(c, artShapeStar(8, 8.5f, 6.8f, 2.8f, 6), ArtColor{250, 200, 90, 255});
    save("charisma.png", c);
    c = artCanvas(16, 16);
    fig(c, artShapeDisc(8, 8.5f, 6), ART_GOLD);
    artLine(c, 6, 3, 9, 8, 1.0f, ART_RED_DARK);
    artLine(c, 9, 8, 7, 14, 1.0f, ART_RED_DARK);
    save("corruption.png", c);
    c = artCanvas(16, 16);
    fig(c, artShapeRect(3, 5, 10, 9), ART_STEEL_LIGHT);
    // The front sheet is the same size, moved 1.5 right and 2 up, so the back one shows at the
    // left and bottom. The text lines are placed on this front sheet.
    fig(c, artShapeRect(4.5f, 3, 10, 9), ART_WHITE);
    for (int i = 0; i < 3; i++) artLine(c, 6.5f, 5.5f + i * 2.2f, 12.5f, 5.5f + i * 2.2f, 0.8f, ART_STEEL);
    save("bureaucracy.png", c);
}

// [SECTION] other images of the kit

/** The ship silhouette tinted by owner colour: drawn light so the tint shows. */
ArtCanvas spaceForces()
{
    ArtCanvas c = artCanvas(16, 16);
    const ArtShape hull = artShapePolygon(
        {{8, 1}, {10.5f, 7}, {14.5f, 12.5f}, {10, 11.5f}, {8, 14.8f}, {6, 11.5f}, {1.5f, 12.5f}, {5.5f, 7}});
    // Does the work of fig by hand, because the body needs a gradient between two light colours;
    // shading a single colour would darken the lower half and weaken the tint there.
    artDraw(c, artShapeGrow(hull, 1.0f), RIM);
    artDrawPaint(c, hull, artPaintLinear(0, 1, ART_WHITE, 0, 15, ART_STEEL_LIGHT));
    flat(c, artShapeDisc(8, 7, 1.2f), ART_STEEL);
    return c;
}

/** The crest of no owner: an empty shield outline. */
ArtCanvas emptyCrest()
{
    ArtCanvas c = artCanvas(64, 64);
    const ArtShape shield = artShapePolygon({{8, 6}, {56, 6}, {56, 30}, {32, 60}, {8, 30}});
    // The fill is partly transparent, so the panel behind shows through. The outline follows it,
    // so that the fill does not dull the line.
    artDraw(c, shield, artAlpha(ART_NAVY_DEEP, 160));
    artDraw(c, artShapeOutline(shield, 3.0f), ART_STEEL);
    return c;
}

/** The Back button: a left arrow in a round frame, 38 x 38. */
ArtCanvas backImage()
{
    ArtCanvas c = artCanvas(38, 38);
    artDrawPaint(c, artShapeDisc(19, 19, 17.5f), artPaintLinear(0, 2, ART_NAVY_LIGHT, 0, 36, ART_NAVY_DEEP));
    // The ring covers radii 16.0 to 17.6, just past the disc's 17.5, so the disc's edge is hidden
    // under it.
    artRing(c, 19, 19, 16.8f, 1.6f, ART_CYAN);
    artDraw(c, artShapePolygon({{9, 19}, {19, 10}, {19, 15.5f}, {29, 15.5f}, {29, 22.5f}, {19, 22.5f}, {19, 28}}),
            ART_CYAN_PALE);
    return c;
}

/** Find: a magnifying glass, 18 x 18. */
ArtCanvas findImage()
{
    ArtCanvas c = artCanvas(18, 18);
    // The handle begins inside the lens area, about 4.9 from its centre, and is painted first so
    // that the lens covers this end.
    artLine(c, 11, 11, 16, 16, 4.0f, RIM);
    artLine(c, 11, 11, 16, 16, 2.4f, ART_GOLD);
    artDisc(c, 7.5f, 7.5f, 6.6f, RIM);
    // The tint lies over the dark disc beneath it, so the glass looks dark blue rather than clear.
    // Its edge at 4.6 is tucked under the frame, which starts at 4.3.
    artDisc(c, 7.5f, 7.5f, 4.6f, artAlpha(ART_CYAN, 110));
    artRing(c, 7.5f, 7.5f, 5.2f, 1.8f, ART_STEEL_LIGHT);
    return c;
}

/** Rename: a pencil, 18 x 18. */
ArtCanvas renameImage()
{
    ArtCanvas c = artCanvas(18, 18);
    artLine(c, 4, 14, 14, 4, 5.6f, RIM);
    artLine(c, 5, 13, 14, 4, 3.6f, ART_GOLD);
    // Repaints the last part of the gold shaft, with the same width and end point, so the pencil's
    // end changes colour without a step.
    artLine(c, 12.2f, 5.8f, 14, 4, 3.6f, ART_RED);
    artPolygon(c, {{2, 16}, {3, 11.5f}, {6.5f, 15}}, ART_STEEL_LIGHT);
    return c;
}

/** Folder: a small folder, 16 x 16. */
ArtCanvas folderImage()
{
    ArtCanvas c = artCanvas(16, 16);
    // The tab reaches down to y 6 and the body starts at 4.5. This overlap makes the union one
    // piece, with no rim between tab and body.
    fig(c, artShapeUnion(artShapeRoundRect(1.5f, 4.5f, 13, 9.5f, 1.2f), artShapeRoundRect(1.5f, 2.5f, 6, 3.5f, 1.0f)),
        ART_GOLD);
    artLine(c, 2, 7, 14, 7, 1.0f, ART_GOLD_LIGHT);
    return c;
}

}  // namespace

/** Writes the kit's icons and small images. */
void artgenIcons(const std::string& root)
{
    // Each call writes its own files and uses nothing from the others, so the order here is free.
    drawIcons(root);
    artSaveImage(root, "images/interface/military/spaceforces.png", spaceForces());
    artSaveImage(root, "images/crest/empty.png", emptyCrest());
    artSaveImage(root, "images/interface/back.png", backImage());
    artSaveImage(root, "images/interface/find.png", findImage());
    artSaveImage(root, "images/interface/rename.png", renameImage());
    artSaveImage(root, "images/interface/folder.png", folderImage());
    artSaveImage(root, "images/interface/iclose.bmp", artCloseButton());
}
