// portrait_face_art.cpp: the tinted layers of a face: neck, heads young and old, ears,
// eyes and irises, noses, mouths, eyebrows, hair (front, back and slim), moustaches and
// beards, and the untinted extras (glasses, scars, jewellery, make-up).
//
// Tinted layers are white and greys: the game multiplies them by a skin, hair or eye
// colour, so 255 is the palette colour itself and darker greys are its shadows. Every
// layer keeps the shared geometry of portrait_art.h so any combination lines up.
#include "tools/artgen/portrait_art.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// CX is the mirror axis of the face. Paired features sit at CX + side * offset, with side -1 on
// the viewer's left and +1 on the right, so one outward offset serves both halves. Some numbers
// are absolute pixels instead, such as the ponytail outline and the ranges of the stubble dots,
// and do not move with CX.
constexpr float CX = PORTRAIT_CX;
// Sockets, lids, irises, the nose bridge, glasses and eye patch are placed from this height.
// Eyebrows, hairlines and the mouth have fixed heights of their own, so moving the eyes means
// moving those by hand.
constexpr float EYE_Y = 41.0f;
// This is the distance of each eye centre from the axis, so the two centres lie 17 pixels apart.
// Brows, lenses, monocle and eye patch use it too and so stay in line with the eyes.
constexpr float EYE_DX = 8.5f;

/** "prefix%d.png" style names. */
std::string name(const std::string& prefix, int n, const char* suffix = ".png")
{
    // The prefix already holds the folder, so "images/portrait/f/face/hair", 3 and "slim.png" give
    // "images/portrait/f/face/hair3slim.png". A result of 160 characters or more would be cut
    // short, though still terminated, and several layers could then end up with the same name.
    char buf[160];
    std::snprintf(buf, sizeof(buf), "%s%d%s", prefix.c_str(), n, suffix);
    return buf;
}

/** A canvas of one layer. */
ArtCanvas layer() { return artCanvas(PORTRAIT_SIZE, PORTRAIT_SIZE); }

/** Keeps only the part of src inside the shape (alpha multiplied by coverage). */
void clipTo(ArtCanvas& src, const ArtShape& shape)
{
    // The mask replaces nothing in src outside its alpha, so callers can let strokes and glows run
    // past an edge and trim them here. It affects the whole canvas, which is why details are
    // collected on a canvas of their own and clipped before they are composited.
    ArtCanvas mask = layer();
    artDraw(mask, shape, ART_WHITE);
    artMaskAlpha(src, mask);
}

// [SECTION] heads

/** The outline numbers of one head. */
struct HeadForm {
    // The first four are half widths measured from CX. The last two are y coordinates, and y grows
    // downwards, so a smaller top gives a higher skull and a larger chinY a longer face.
    float temple, cheek, jaw, chin, chinY, top;
};

// Looks up the outline numbers for a variant counted from 1. The young and the old head of the
// same number get the same row, so they share one outline.
HeadForm headForm(bool female, int v)
{
    // Rows can differ in very little: the second has the temples, cheeks and height of the first,
    // but its jaw grows from 16.0 to 17.8 and its chin from 7.0 to 9.5, which makes the face
    // square.
    static const HeadForm male[] = {
        {18.5f, 19.5f, 16.0f, 7.0f, 71.0f, 15.0f}, {18.5f, 19.5f, 17.8f, 9.5f, 71.0f, 15.0f},
        {17.5f, 18.5f, 14.8f, 6.0f, 72.5f, 14.0f}, {19.0f, 20.0f, 17.5f, 8.0f, 70.0f, 15.5f},
        {18.0f, 19.5f, 15.5f, 8.5f, 72.0f, 14.5f}, {19.5f, 20.5f, 18.2f, 9.0f, 70.5f, 15.0f},
    };
    // Row by row the jaw is narrower than the male one, and the chins end between 69.0 and 70.5
    // instead of 70.0 and 72.5.
    static const HeadForm fem[] = {
        {18.0f, 18.5f, 14.5f, 5.5f, 69.5f, 15.5f}, {18.5f, 19.0f, 13.5f, 5.0f, 69.5f, 15.0f},
        {17.5f, 18.5f, 14.5f, 6.0f, 70.0f, 15.0f}, {18.5f, 19.5f, 16.0f, 6.5f, 69.0f, 15.5f},
        {17.0f, 17.8f, 13.5f, 5.5f, 70.5f, 14.5f}, {18.0f, 19.0f, 15.5f, 7.0f, 69.5f, 15.0f},
    };
    // Numbers outside 1 to 6 fall back to the nearest row, so variant 7 repeats head 6 instead of
    // reading past the table. The limit 5 is the last index of both tables and has to grow
    // together with them.
    const int i = std::clamp(v - 1, 0, 5);
    return female ? fem[i] : male[i];
}

/** The right half of a head outline, top centre to chin. */
std::vector<ArtPoint> headHalf(const HeadForm& f)
{
    // The first and last points lie on the axis, so the mirrored half joins without a gap. The
    // heights from temple to jaw are fixed and the form changes the widths there. With chin 7.0
    // and chinY 71.0 the outline ends through (CX + 10.2, 66.0), (CX + 7.0, 69.6) and (CX, 71.0).
    return {{CX, f.top},
            {CX + f.temple * 0.72f, f.top + 2.6f},
            {CX + f.temple, 28.0f},
            {CX + f.cheek, 40.0f},
            {CX + f.cheek - 0.6f, 48.0f},
            {CX + f.jaw, 58.5f},
            {CX + f.chin + 3.2f, 66.0f},
            {CX + f.chin, f.chinY - 1.4f},
            {CX, f.chinY}};
}

// drawHead uses this one outline both to fill the face and to clip its shading and wrinkles, so
// the three end at exactly the same edge.
ArtShape headShape(bool female, int v) { return portraitMirrored(headHalf(headForm(female, v))); }

/** The neck and the top of the chest (mostly hidden by the uniform). */
ArtCanvas drawNeck(bool female)
{
    ArtCanvas c = layer();
    const float w = female ? 7.2f : 8.6f;
    // The neck starts at y 56, well above the highest chin at 69, so head and neck overlap for
    // every head variant. Below y 78 it widens to 30 pixels each side of the axis to form the top
    // of the chest.
    const ArtShape neck = portraitMirrored({{CX, 56.0f},
                                            {CX + w, 57.0f},
                                            {CX + w + 0.4f, 70.0f},
                                            {CX + w + 6.0f, 78.0f},
                                            {CX + 30.0f, 86.0f},
                                            {CX + 30.0f, 97.0f},
                                            {CX, 97.0f}});
    artDrawPaint(c, neck, [](float, float y) {
        // The grey climbs from 168 at y 60 to 230 at y 78, with 199 halfway at y 69. The clamp
        // keeps it flat beyond those heights; without it the bottom at y 97 would compute to about
        // 295, above the range of a grey.
        const float t = std::clamp((y - 60.0f) / 18.0f, 0.0f, 1.0f);
        return portraitGrey(static_cast<int>(168 + 62 * t));
    });
    // The shadow the jaw casts, and the line of the throat.
    artGlow(c, CX, 64.0f, 10.0f, portraitGrey(120, 110));
    // The line on the viewer's right is darker and stronger than its twin on the left, which
    // agrees with light from the upper left.
    portraitStroke(c, {{CX + w - 1.5f, 64.0f}, {CX + w - 0.5f, 72.0f}}, 1.4f, 0.4f, portraitGrey(150, 90));
    portraitStroke(c, {{CX - w + 1.5f, 64.0f}, {CX - w + 0.5f, 72.0f}}, 1.4f, 0.4f, portraitGrey(170, 70));
    return c;
}

/** Soft shading shared by all faces: sockets, cheeks, temples, chin and jaw. */
void faceModelling(ArtCanvas& c, const ArtShape& head, const HeadForm& f, bool female)
{
    // The glows are gathered on a separate canvas because they reach over the outline: the cheek
    // shadow is centred 4 pixels inside the cheek with a radius of 7, so about 3 pixels would
    // spill past the face if it went straight onto c.
    ArtCanvas shade = layer();
    for (int side = -1; side <= 1; side += 2) {
        const float ex = CX + side * EYE_DX;
        artGlow(shade, ex + side * 0.8f, EYE_Y - 1.0f, 8.0f, portraitGrey(150, 70));
        // Cheek and temple shadows are placed from the head's own widths, so they follow narrow
        // and broad faces. The weaker value for women gives a less hollow cheek.
        artGlow(shade, CX + side * (f.cheek - 4.0f), 51.0f, 7.0f, portraitGrey(165, female ? 35 : 55));
        artGlow(shade, CX + side * (f.temple - 1.5f), 30.0f, 7.0f, portraitGrey(175, 50));
        // Cheek light.
        artGlow(shade, CX + side * 10.0f, 48.0f, 6.0f, portraitGrey(255, 70));
    }
    artGlow(shade, CX - 2.0f, 27.0f, 10.0f, portraitGrey(255, 80));   // forehead light
    artGlow(shade, CX, f.chinY - 4.0f, 4.5f, portraitGrey(255, 60));  // chin light
    // Under the jaw it turns away from the light.
    artDrawPaint(shade, artShapeRect(0, 60, 96, 20), [f](float, float y) {
        // The jaw shadow fades in over the last 8 pixels above the chin. For chinY 71 its alpha is
        // 0 at y 63, 45 at y 67 and 90 at y 71. The painted band from y 60 to 80 covers all chin
        // heights in the tables, and clipping removes what lies below the face.
        const float t = std::clamp((y - (f.chinY - 8.0f)) / 8.0f, 0.0f, 1.0f);
        return portraitGrey(140, static_cast<int>(90 * t));
    });
    clipTo(shade, head);
    artComposite(c, shade, 0, 0);
}

/** A head: the face volume with its shading; old heads get lines and hollows. */
ArtCanvas drawHead(bool female, int v, bool old)
{
    ArtCanvas c = layer();
    const HeadForm f = headForm(female, v);
    const ArtShape head = headShape(female, v);
    // The order matters: the rounded volume fills the whole outline, the modelling goes over it,
    // and the age lines come last so that the soft shading does not wash them out.
    artDrawPaint(c, head, portraitVolume(head, 246, 188, 8.0f, 40.0f, 32.0f, 9.0f));
    faceModelling(c, head, f, female);
    if (old) {
        // Wrinkles are drawn on their own canvas and clipped to the head, since the crow's feet
        // reach 17 pixels from the axis, close to the edge of a narrow temple.
        ArtCanvas lines = layer();
        const ArtColor crease = portraitGrey(150, 150);
        for (int i = 0; i < 2; i++) {  // forehead
            // The two creases lie at y 25.5 and 28.7, with their ends 0.8 lower than the middle so
            // they bow upwards like the forehead.
            const float y = 25.5f + i * 3.2f;
            portraitStroke(lines, {{CX - 9, y + 0.8f}, {CX, y}, {CX + 9, y + 0.8f}}, 0.7f, 0.5f, crease);
        }
        for (int side = -1; side <= 1; side += 2) {
            // Lines from the nose to the mouth corners.
            portraitStroke(lines, {{CX + side * 5.5f, 50.5f}, {CX + side * 8.0f, 55.5f}, {CX + side * 8.2f, 60.5f}},
                           1.1f, 0.5f, portraitGrey(140, 170));
            // Crow's feet.
            const float ex = CX + side * (EYE_DX + 6.0f);
            portraitStroke(lines, {{ex, EYE_Y - 1.0f}, {ex + side * 2.5f, EYE_Y - 2.2f}}, 0.6f, 0.3f, crease);
            portraitStroke(lines, {{ex, EYE_Y + 0.6f}, {ex + side * 2.5f, EYE_Y + 1.4f}}, 0.6f, 0.3f, crease);
            // Bags under the eyes and hollow cheeks.
            portraitStroke(lines,
                           {{CX + side * (EYE_DX - 3.5f), EYE_Y + 3.6f},
                            {CX + side * EYE_DX, EYE_Y + 4.6f},
                            {CX + side * (EYE_DX + 3.5f), EYE_Y + 3.4f}},
                           0.7f, 0.4f, portraitGrey(160, 130));
            artGlow(lines, CX + side * (f.cheek - 5.0f), 54.0f, 6.0f, portraitGrey(150, 70));
            // Jowls.
            portraitStroke(lines, {{CX + side * (f.jaw - 2.0f), 60.0f}, {CX + side * (f.chin + 2.5f), 66.5f}}, 0.8f,
                           0.4f, portraitGrey(160, 110));
        }
        clipTo(lines, head);
        artComposite(c, lines, 0, 0);
    }
    return c;
}

// [SECTION] ears

ArtCanvas drawEars(bool female, int v)
{
    ArtCanvas c = layer();
    // Variant 2 starts a pixel higher and stands out furthest, and variant 3 has a long lobe but
    // lies closest to the head. Any other number gets the plain ear, so no clamp is needed.
    const float top = v == 2 ? 37.0f : 38.0f, bottom = v == 3 ? 54.0f : 52.5f;
    const float out = v == 2 ? 4.8f : (v == 3 ? 4.0f : 4.4f);
    for (int side = -1; side <= 1; side += 2) {
        // The inner edge at 17 pixels lies inside even the narrowest cheek half width of 17.8, so
        // the ear overlaps the head at eye height and leaves no gap. For the plain ear the outer
        // edge is at 19.0 + 4.4 = 23.4. On the left side x1 is smaller than x0, so the points run
        // round the other way.
        const float x0 = CX + side * 17.0f, x1 = CX + side * (19.0f + out);
        const std::vector<ArtPoint> pts = {{x0, top + 1.0f},
                                           {(x0 + x1) * 0.5f + side * 1.0f, top - 0.8f},
                                           {x1, top + 3.0f},
                                           {x1 - side * 0.4f, (top + bottom) * 0.5f},
                                           {x1 - side * 1.6f, bottom - 2.5f},
                                           {(x0 + x1) * 0.5f, bottom},
                                           {x0, bottom - 1.5f}};
        const ArtShape ear = portraitBlob(pts);
        artDrawPaint(c, ear, portraitVolume(ear, 232, 176, 2.6f, CX + side * 17.0f, 40.0f, 8.0f));
        // The inner fold.
        portraitStroke(c,
                       {{x1 - side * 1.4f, top + 3.0f},
                        {x1 - side * 1.6f, (top + bottom) * 0.5f},
                        {x1 - side * 2.8f, bottom - 3.5f}},
                       1.0f, 0.5f, portraitGrey(150, 200));
        artGlow(c, (x0 + x1) * 0.5f, (top + bottom) * 0.5f, 2.2f, portraitGrey(140, 120));
        // On the plain ear this dot lands at 20.2 - 0.2 = 20.0 pixels from the axis, which is
        // exactly where drawExtras hangs the earrings.
        if (female) artDisc(c, (x0 + x1) * 0.5f - side * 0.2f, bottom - 1.0f, 1.1f, portraitGrey(238));
    }
    return c;
}

// [SECTION] eyes and irises

/** The shape numbers of an eye variant: height, outer-corner lift, lid weight. */
struct EyeForm {
    // A positive lift raises the outer corner and a negative one lowers it. The hood value moves
    // the crease down towards the lid and darkens it; it does not change the opening itself.
    float height, lift, hood;
};

EyeForm eyeForm(int v)
{
    static const EyeForm forms[] = {
        {4.2f, 0.3f, 0.0f}, {4.8f, 0.0f, 0.0f}, {3.6f, 0.2f, 1.0f}, {4.0f, 1.1f, 0.0f}, {4.2f, -0.9f, 0.6f}};
    // Five forms exist, so larger numbers repeat the fifth. That one has a lift of -0.9, which
    // puts the outer corner at y 41.9, lower than the inner corner at 41.4.
    return forms[std::clamp(v - 1, 0, 4)];
}

/** The opening of one eye (side -1 viewer's left, +1 right). */
std::vector<ArtPoint> eyeOpening(int side, const EyeForm& f)
{
    const float cx = CX + side * EYE_DX;
    // Multiplying by side keeps "inner" towards the nose for both eyes. Each opening is 9.8 pixels
    // wide and begins 3.6 pixels from the axis.
    const float inner = cx - side * 4.9f, outer = cx + side * 4.9f;
    // The order of the points is relied on by drawEyes, which picks them by index: 0 is the inner
    // corner, 1 and 2 the upper lid, 3 the outer corner, and 4 and 5 the lower lid running back
    // towards the nose. Adding or reordering points shifts the lid lines there.
    return {{inner, EYE_Y + 0.4f},
            {cx - side * 2.2f, EYE_Y - f.height * 0.5f - 0.1f},
            {cx + side * 1.2f, EYE_Y - f.height * 0.5f - 0.2f - f.lift * 0.4f},
            {outer, EYE_Y - f.lift},
            {cx + side * 1.6f, EYE_Y + f.height * 0.5f - 0.1f},
            {cx - side * 1.8f, EYE_Y + f.height * 0.5f}};
}

ArtCanvas drawEyes(bool female, int v)
{
    ArtCanvas c = layer();
    const EyeForm f = eyeForm(v);
    for (int side = -1; side <= 1; side += 2) {
        const float cx = CX + side * EYE_DX;
        const std::vector<ArtPoint> open = eyeOpening(side, f);
        // A socket shadow makes the white read against the skin.
        artGlow(c, cx, EYE_Y - 0.5f, 6.5f, portraitGrey(160, 120));
        artDraw(c, portraitBlob(open), portraitGrey(255));
        // Upper lid: a dark line over the top of the opening, thicker outside.
        const float top = EYE_Y - f.height * 0.5f;
        // The lid follows the top of the opening slightly raised, then runs on past the outer
        // corner. For women it goes further out and up, 1.4 and 0.9 pixels against 0.6 and 0.3,
        // and ends thicker and darker, which reads as eyeliner.
        portraitStroke(c,
                       {{open[0].x, open[0].y},
                        {open[1].x, open[1].y - 0.2f},
                        {open[2].x, open[2].y - 0.2f},
                        {open[3].x + side * (female ? 1.4f : 0.6f), open[3].y - (female ? 0.9f : 0.3f)}},
                       0.8f, female ? 1.9f : 1.2f, portraitGrey(female ? 40 : 64));
        if (female) {  // lashes
            // The lashes stand at 1.0, 2.5 and 4.0 pixels outward from the eye centre, so they
            // stay on the outer half of the lid.
            for (int i = 0; i < 3; i++) {
                const float x = cx + side * (1.0f + i * 1.5f);
                portraitStroke(c, {{x, top - 0.3f}, {x + side * 0.8f, top - 1.5f}}, 0.5f, 0.3f, portraitGrey(50, 170));
            }
        }
        // The crease above the lid and the soft lower lid.
        const float crease = top - 2.0f + f.hood * 0.9f;
        // The crease lies 2 pixels above the lid, less 0.9 per unit of hood. Eye 1 has its lid top
        // at y 38.9 and the crease at 36.9; the hooded eye 3 has them at 39.2 and 38.1, with the
        // alpha raised from 140 to 200.
        portraitStroke(c, {{cx - side * 3.8f, crease + 1.0f}, {cx, crease}, {cx + side * 4.2f, crease + 0.9f}}, 0.8f,
                       0.6f, portraitGrey(140, 140 + static_cast<int>(f.hood * 60)));
        // Points 5, 4 and 3 are taken in that order so the stroke runs from the inner side to the
        // outer corner and thins out there.
        portraitStroke(c, {{open[5].x - side * 1.5f, open[5].y + 0.1f}, {open[4].x, open[4].y + 0.2f}, open[3]}, 0.7f,
                       0.4f, portraitGrey(130, 120));
        artDisc(c, open[0].x + side * 0.6f, open[0].y, 0.7f, portraitGrey(200));  // tear duct
    }
    return c;
}

ArtCanvas drawIris(int v)
{
    ArtCanvas c = layer();
    const float r = v == 2 ? 2.5f : 2.2f;
    for (int side = -1; side <= 1; side += 2) {
        // Both irises sit 0.3 pixels outward of the eye centre. With cy at 41.2 and radius 2.2 the
        // iris would start at y 39.0, but the clip below begins at 39.7, so the lid hides its top
        // 0.7 pixels.
        const float cx = CX + side * EYE_DX + side * 0.3f, cy = EYE_Y + 0.2f;
        // Each eye needs a canvas of its own because the lid clip works on the whole canvas.
        // Clipping c directly would erase the first iris while the second is being trimmed.
        ArtCanvas eye = layer();
        const ArtShape iris = artShapeDisc(cx, cy, r);
        artDrawPaint(eye, iris, artPaintRadial(cx - 0.4f, cy - 0.4f, r, portraitGrey(255), portraitGrey(170)));
        artRing(eye, cx, cy, r - 0.3f, 0.6f, portraitGrey(70, 200));
        artDisc(eye, cx, cy, r * 0.42f, portraitGrey(10));
        // The glint is drawn after gradient, rim and pupil so it stays on top. Its offset has no
        // side factor: both eyes catch the light at the upper left, and mirroring it would make
        // the gaze look wrong.
        artDisc(eye, cx - 0.8f, cy - 0.8f, 0.55f, ArtColor{255, 255, 255, 230});
        // The upper lid covers the top of the iris.
        clipTo(eye, artShapeRect(cx - 4, EYE_Y - 1.3f, 8, 8));
        artComposite(c, eye, 0, 0);
    }
    return c;
}

// [SECTION] noses and mouths

ArtCanvas drawNose(bool female, int v)
{
    ArtCanvas c = layer();
    static const float wingsW[] = {3.8f, 4.6f, 3.4f, 4.2f, 5.0f};
    static const float tipYs[] = {51.0f, 52.0f, 50.5f, 51.5f, 51.0f};
    const int i = std::clamp(v - 1, 0, 4);
    // Women's noses are half a pixel narrower and shorter, so female variant 2 has w 4.1 and its
    // tip at y 51.5. Everything below is placed from these two numbers and so follows the variant.
    const float w = wingsW[i] - (female ? 0.5f : 0.0f), tip = tipYs[i] - (female ? 0.5f : 0.0f);
    // The shadow side of the bridge (the light comes from the upper left) and its highlight.
    portraitStroke(c, {{CX + 2.2f, EYE_Y + 0.5f}, {CX + 2.6f, tip - 5.0f}, {CX + w * 0.7f, tip - 1.0f}}, 1.6f, 2.2f,
                   portraitGrey(150, 110));
    portraitStroke(c, {{CX - 0.6f, EYE_Y + 2.0f}, {CX - 0.8f, tip - 2.5f}}, 1.2f, 1.6f, portraitGrey(255, 130));
    // This tests the number that was passed in, while the tables use the clamped index i. The bump
    // therefore belongs to variant 4, which is table entry 3.
    if (v == 4) {  // a bump on the bridge
        portraitStroke(c, {{CX + 0.5f, 44.0f}, {CX + 1.4f, 46.5f}, {CX + 0.8f, 48.5f}}, 1.0f, 0.6f,
                       portraitGrey(170, 140));
    }
    // Tip and wings.
    const ArtShape tipShape = portraitEllipse(CX, tip - 0.8f, w * 0.62f, 2.1f);
    artDrawPaint(c, tipShape, portraitVolume(tipShape, 252, 205, 1.6f, CX - 1.5f, tip - 2.5f, 4.0f));
    for (int side = -1; side <= 1; side += 2) {
        const ArtShape wing = portraitEllipse(CX + side * (w - 0.6f), tip + 0.2f, 1.6f, 1.5f);
        // Both wings are shaded from one light point left of the axis, so the left wing comes out
        // brighter instead of being a mirror image.
        artDrawPaint(c, wing, portraitVolume(wing, 236, 195, 1.2f, CX - 3.0f, tip - 2.0f, 3.0f));
        // The nostrils stay 1.9 pixels from the axis whatever the width, so a broad nose spreads
        // its wings and not its nostrils.
        artDraw(c, portraitEllipse(CX + side * 1.9f, tip + 1.2f, 1.2f, 0.65f), portraitGrey(80, 220));
    }
    artGlow(c, CX, tip + 2.8f, 3.2f, portraitGrey(150, 90));  // shadow under the nose
    return c;
}

ArtCanvas drawMouth(bool female, int v)
{
    ArtCanvas c = layer();
    // This is the line between the lips. The beard shapes cut their mouth opening around y 59.3
    // and the lip colour in drawExtras is centred at 59.8, so a change here has to be carried over
    // to both.
    const float y = 59.0f;
    static const float halfW[] = {5.0f, 5.5f, 4.8f, 5.3f, 5.0f, 5.2f};
    static const float upperH[] = {1.3f, 1.2f, 0.8f, 1.7f, 1.1f, 1.2f};
    static const float lowerH[] = {1.9f, 1.8f, 1.3f, 2.5f, 1.7f, 1.9f};
    // The value is added to y, so a negative one lifts the mouth corners and a positive one lets
    // them droop: variant 2 smiles with -0.9 and variant 5 frowns with 0.8.
    static const float corner[] = {0.0f, -0.9f, 0.0f, 0.0f, 0.8f, 0.0f};
    const int i = std::clamp(v - 1, 0, 5);
    const float w = halfW[i] - (female ? 0.4f : 0.0f);
    const float up = upperH[i] + (female ? 0.5f : 0.0f), low = lowerH[i] + (female ? 0.6f : 0.0f);
    // Variant 6 raises the corner on the viewer's left by 0.8 and leaves the other level, which
    // gives a lopsided smile.
    const float cl = corner[i] + (v == 6 ? -0.8f : 0.0f), cr = corner[i];
    const ArtColor lip = portraitGrey(female ? 186 : 204);
    // Upper lip with its bow, lower lip, the line between.
    const ArtShape upper = portraitBlob({{CX - w, y + cl},
                                         {CX - w * 0.45f, y - up},
                                         {CX, y - up + 0.5f},
                                         {CX + w * 0.45f, y - up},
                                         {CX + w, y + cr},
                                         {CX, y + 0.3f}});
    // The top of the lower lip at y + 0.2 reaches just above the bottom of the upper lip at y +
    // 0.3, so no skin shows between them. The corners are drawn in by 0.4 to keep the lower lip
    // inside the upper one.
    const ArtShape lower = portraitBlob({{CX - w + 0.4f, y + cl + 0.1f},
                                         {CX, y + 0.2f},
                                         {CX + w - 0.4f, y + cr + 0.1f},
                                         {CX + w * 0.5f, y + low * 0.85f},
                                         {CX, y + low},
                                         {CX - w * 0.5f, y + low * 0.85f}});
    artDraw(c, upper, artShade(lip, 0.9f));
    artDrawPaint(c, lower, portraitVolume(lower, female ? 206 : 222, 176, 1.2f, CX - 1.0f, y + 0.8f, 8.0f));
    // Drawn after both lips so it covers the seam, and 0.3 pixels longer at each end so the
    // corners of the mouth end in a dark point.
    portraitStroke(c,
                   {{CX - w - 0.3f, y + cl - 0.1f},
                    {CX - w * 0.4f, y + 0.3f},
                    {CX, y + 0.4f},
                    {CX + w * 0.4f, y + 0.3f},
                    {CX + w + 0.3f, y + cr - 0.1f}},
                   0.8f, 0.8f, portraitGrey(78));
    artGlow(c, CX, y + low + 1.8f, 3.4f, portraitGrey(150, 80));  // under the lower lip
    // The groove above the upper lip.
    portraitStroke(c, {{CX - 0.9f, y - up - 0.3f}, {CX - 0.8f, y - up - 3.0f}}, 0.6f, 0.4f, portraitGrey(175, 110));
    portraitStroke(c, {{CX + 0.9f, y - up - 0.3f}, {CX + 0.8f, y - up - 3.0f}}, 0.6f, 0.4f, portraitGrey(160, 110));
    return c;
}

// [SECTION] eyebrows

ArtCanvas drawEyebrows(bool female, int v)
{
    ArtCanvas c = layer();
    static const float thick[] = {1.8f, 2.4f, 1.3f, 2.0f, 2.0f};
    static const float arch[] = {0.6f, 0.3f, 1.2f, 1.0f, -0.2f};
    const int i = std::clamp(v - 1, 0, 4);
    // Men's brows gain 0.3 pixels while women's are scaled to three quarters: the first entry,
    // 1.8, becomes 2.1 or 1.35. All widths below are fractions of t, so the taper stays in
    // proportion.
    const float t = thick[i] * (female ? 0.75f : 1.0f) + (female ? 0.0f : 0.3f);
    const float a = arch[i] + (female ? 0.6f : 0.0f);
    const float y = 35.6f + (v == 5 ? 0.5f : 0.0f);
    for (int side = -1; side <= 1; side += 2) {
        const float cx = CX + side * EYE_DX;
        // The points run from the nose outward. A larger a lifts the two middle points while the
        // ends stay put, and variant 4 also has its outer end 0.6 higher.
        const std::vector<ArtPoint> line = {{cx - side * 4.8f, y + 0.7f},
                                            {cx - side * 1.0f, y - a * 0.7f},
                                            {cx + side * 2.4f, y - a},
                                            {cx + side * 5.6f, y + 0.9f + (v == 4 ? -0.6f : 0.0f)}};
        portraitStroke(c, line, t, t * 0.45f, portraitGrey(205));
        // A lighter line along the top gives the brow its texture.
        portraitStroke(
            c,
            {{line[0].x, line[0].y - t * 0.25f}, {line[1].x, line[1].y - t * 0.3f}, {line[2].x, line[2].y - t * 0.25f}},
            t * 0.35f, 0.2f, portraitGrey(255, 150));
    }
    return c;
}

// [SECTION] hair

/** How the hairline runs: its centre height, the temple height and the sideburn bottom. */
struct Hairline {
    // Heights grow downwards, so a larger centre or temple means hair lower on the forehead; 31
    // makes a fringe. Styles set just the fields they change and rely on these defaults for the
    // rest.
    float centre = 24.0f;
    float temple = 27.0f;
    float templeX = 15.5f;
    float sideburn = 44.0f;
    float recede = 0.0f;  ///< how far the temples recede (an M-shaped line)
};

/** The face window under a hairline: everything the front hair must leave free. */
ArtShape faceWindow(const Hairline& h)
{
    // With the defaults the edge runs from (CX, 24) over (CX + 11, 26) and (CX + 15.5, 28) down to
    // (CX + 17.3, 44), then turns outward to CX + 24 at y 46. That turn cuts off the hair below
    // the sideburns, so a style with long side hair has to set a low sideburn.
    std::vector<ArtPoint> half = {{CX, h.centre},
                                  {CX + 6.0f, h.centre + 0.4f + h.recede * 0.2f},
                                  {CX + 11.0f, h.temple - 1.0f - h.recede},
                                  {CX + h.templeX, h.temple + 1.0f},
                                  {CX + h.templeX + 1.5f, h.sideburn - 4.0f},
                                  {CX + h.templeX + 1.8f, h.sideburn},
                                  {CX + 24.0f, h.sideburn + 2.0f},
                                  {CX + 30.0f, 110.0f},
                                  {CX, 110.0f}};
    std::vector<ArtPoint> all = half;
    std::vector<ArtPoint> left = portraitMirrorPoints(half);
    // The first and last mirrored points lie on the axis and are already in the list, so they are
    // skipped. The others are appended as they come, which needs them to run from the bottom back
    // to the top or the outline would cross itself. Writing i + 1 < size avoids the unsigned wrap
    // that size - 1 has on an empty list.
    for (size_t i = 1; i + 1 < left.size(); i++) all.push_back(left[i]);
    return artShapePolygon(all);  // kept angular: the window's corners sit outside the hair
}

/** Paints a hair mass: a rounded volume with strands flowing away from a parting point. */
void paintHair(ArtCanvas& c, const ArtShape& mass, float partX, float partY, uint32_t seed, int strands, float curl,
               int centre = 236, int rim = 140)
{
    // Volume and strands share one scratch canvas, so strands may run freely over the edge of the
    // mass and are trimmed in one go at the end.
    ArtCanvas h = layer();
    artDrawPaint(h, mass, portraitVolume(mass, centre, rim, 5.5f, partX - 6.0f, partY + 2.0f, 16.0f));
    // The generator is local and seeded by the caller, so a style does not depend on which layers
    // were drawn before it. Any extra draw inside the loop shifts all later strands and changes
    // the look of every style.
    ArtRandom rnd(seed);
    for (int i = 0; i < strands; i++) {
        const float a = rnd.between(-3.05f, 0.1f) + (rnd.uniform() < 0.5f ? 0.0f : 0.0f);
        const float len = rnd.between(14.0f, 40.0f);
        const float sx = partX + rnd.between(-3.0f, 3.0f), sy = partY + rnd.between(-1.0f, 4.0f);
        std::vector<ArtPoint> pts;
        // With y pointing down, -1.57 is straight up. Strands left of it are turned 0.3 further
        // left and the others 0.3 further right, which opens the parting: -2.0 becomes -2.3 and
        // -1.0 becomes -0.7.
        float x = sx, y = sy, dir = a < -1.57f ? a - 0.3f : a + 0.3f;
        for (int k = 0; k < 5; k++) {
            // The point is stored before the step, so the root comes first and five points span
            // four steps of a quarter length each.
            pts.push_back({x, y});
            // Strands fall: the direction bends down as they go, with a little curl.
            dir += (dir < -1.57f ? -0.28f : 0.28f) + rnd.between(-curl, curl);
            // A strand starting at -0.7 with no curl takes its four visible steps at -0.42, -0.14,
            // 0.14 and 0.42, so it rises, levels out and falls. The added len * 0.05 pulls it down
            // further: at length 40, each step is 10 pixels long plus 2 down.
            x += std::cos(dir) * len / 4.0f;
            y += std::sin(dir) * len / 4.0f + len * 0.05f;
        }
        // Somewhat under half of the strands are highlights at full grey with varying alpha, and
        // the rest are dark. Both have to be partly transparent so the rounded volume stays
        // visible beneath.
        const bool light = rnd.uniform() < 0.45f;
        portraitStroke(h, pts, rnd.between(0.5f, 1.1f), 0.3f,
                       light ? portraitGrey(255, rnd.range(90, 170))
                             : portraitGrey(rnd.range(95, 150), rnd.range(90, 160)));
    }
    clipTo(h, mass);
    artComposite(c, h, 0, 0);
}

/** Paints curly hair: many small rings inside the mass. */
void paintCurls(ArtCanvas& c, const ArtShape& mass, uint32_t seed, float size)
{
    ArtCanvas h = layer();
    artDrawPaint(h, mass, portraitVolume(mass, 226, 130, 6.0f, 38.0f, 12.0f, 18.0f));
    ArtRandom rnd(seed);
    // This counts attempts, not rings. Points are drawn from the bounding box and dropped when
    // they miss the mass, so a shape that fills little of its box gets fewer curls.
    for (int i = 0; i < 220; i++) {
        const float x = rnd.between(mass.x0, mass.x1), y = rnd.between(mass.y0, mass.y1);
        // Centres up to half a pixel outside are accepted, so curls also break across the edge.
        // The clip after the loop trims what sticks out.
        if (mass.distance(x, y) > 0.5f) continue;
        artRing(h, x, y, size * rnd.between(0.7f, 1.2f), 0.7f, portraitGrey(rnd.range(90, 140), 150));
        artDisc(h, x - size * 0.4f, y - size * 0.4f, size * 0.35f, portraitGrey(255, 110));
    }
    clipTo(h, mass);
    artComposite(c, h, 0, 0);
}

/** A hair mass: the outer outline minus the face window. */
ArtShape hairMass(const std::vector<ArtPoint>& outerHalf, const Hairline& h)
{
    // Cutting the face window out of the whole cap is what makes the hairline, so a style is
    // defined by two things: the outer half outline and the Hairline values.
    return artShapeSubtract(portraitMirrored(outerHalf), faceWindow(h));
}

/** An outer outline around the skull, `lift` pixels above the head top, reaching down
 *  to `bottom` at a half width of `side`. */
std::vector<ArtPoint> skullCap(float lift, float side, float bottom, float width = 21.5f)
{
    // The lift counts fully at the crown, at 0.8 next to it and at 0.3 by the temples, so more
    // volume swells the top and leaves the sides alone. A lift of 2.5 puts these points at y 12.5,
    // 14.0 and 25.25. A negative lift sinks the cap into the skull.
    return {{CX, 15.0f - lift},
            {CX + width * 0.55f, 16.0f - lift * 0.8f},
            {CX + width, 26.0f - lift * 0.3f},
            {CX + side, bottom - 6.0f},
            {CX + side - 1.0f, bottom},
            {CX, bottom}};
}

/** The male front hair styles (old when old is set: thinner and receding). */
ArtCanvas drawMaleHair(int v, bool old, bool slim)
{
    ArtCanvas c = layer();
    // Each style has its own strand pattern, and old styles a different one: style 1 uses seed 937
    // young and 1437 old. The slim flag is left out, so it does not change the seed.
    const uint32_t seed = static_cast<uint32_t>(900 + v * 37 + (old ? 500 : 0));
    // This value serves the old styles. Among the young ones, cases 3, 6, 8 and 11 and the flat
    // top test slim themselves, and the remaining cases draw the same hair with or without it. A
    // style that needs a flatter slim form has to react to the flag in its own case.
    const float lift = slim ? 0.0f : 1.0f;
    Hairline h;
    // Every old case returns, so the switch further down handles young hair and both can use the
    // same style numbers for different cuts.
    if (old) {
        switch (v) {
        case 1: {  // bald crown, hair left at the sides and back
            h.centre = 40.0f;
            h.temple = 40.0f;
            h.templeX = 17.0f;
            ArtShape sides = artShapeSubtract(portraitMirrored(skullCap(-1.0f, 20.5f, 44.0f)),
                                              portraitEllipse(CX, 20.0f, 17.5f, 14.0f));
            // The ellipse clears the crown from y 6 to 34 up to 17.5 pixels out, and the cap is
            // 20.5 wide, so a band about 3 pixels thick remains at the sides. The window then
            // removes the hair in front of the face.
            paintHair(c, artShapeSubtract(sides, faceWindow(h)), CX, 24.0f, seed, 40, 0.2f, 225, 150);
            return c;
        }
        case 2:  // thin, combed over
            h.centre = 23.0f;
            h.recede = 3.0f;
            paintHair(c, hairMass(skullCap(1.0f * lift, 20.5f, 40.0f), h), CX - 7.0f, 13.0f, seed, 60, 0.1f, 228, 160);
            return c;
        case 3:  // receding, swept back
            h.centre = 21.0f;
            h.temple = 27.0f;
            h.recede = 6.0f;
            paintHair(c, hairMass(skullCap(2.0f * lift, 20.5f, 40.0f), h), CX, 16.0f, seed, 70, 0.08f);
            return c;
        case 4:  // short white crop
            h.centre = 23.5f;
            h.recede = 2.0f;
            paintHair(c, hairMass(skullCap(0.8f * lift, 20.0f, 38.0f), h), CX + 4.0f, 12.0f, seed, 50, 0.15f, 232, 165);
            return c;
        case 5: {  // a fringe of hair around a high, bald dome
            h.centre = 30.0f;
            h.temple = 33.0f;
            h.recede = 8.0f;
            ArtShape mass =
                artShapeSubtract(hairMass(skullCap(0.5f, 20.8f, 42.0f), h), portraitEllipse(CX, 17.0f, 13.5f, 9.5f));
            // The bald dome is a second cut on top of the hairline, reaching down to y 26.5, and
            // what is left of the mass is the thin fringe around it.
            paintHair(c, mass, CX, 18.0f, seed, 45, 0.3f, 226, 150);
            return c;
        }
        default:  // wispy and long at the back
            h.centre = 22.0f;
            h.recede = 5.0f;
            h.sideburn = 50.0f;
            paintHair(c, hairMass(skullCap(2.5f * lift, 21.5f, 54.0f, 22.5f), h), CX + 2.0f, 13.0f, seed, 80, 0.35f,
                      224, 150);
            return c;
        }
    }
    switch (v) {
    case 1:  // short crop
        paintHair(c, hairMass(skullCap(1.5f, 20.0f, 38.0f), h), CX + 3.0f, 12.0f, seed, 60, 0.12f);
        break;
    case 2:  // side part
        h.centre = 23.5f;
        // The parting point 8 pixels left of the axis is what makes the side part, because strands
        // lean away from it on either side.
        paintHair(c, hairMass(skullCap(2.5f, 20.5f, 40.0f, 22.0f), h), CX - 8.0f, 12.5f, seed, 80, 0.08f);
        break;
    case 3:  // swept-back pompadour
        h.centre = 22.5f;
        h.recede = 1.0f;
        // The crown rises to y 8, or stays at 15 for the slim form, while the sides are equal in
        // both, so the two forms match below the temples.
        paintHair(c,
                  hairMass({{CX, 15.0f - (slim ? 0.0f : 7.0f)},
                            {CX + 12.0f, 14.0f - (slim ? 0.0f : 5.0f)},
                            {CX + 21.0f, 24.0f},
                            {CX + 21.0f, 34.0f},
                            {CX + 20.0f, 40.0f},
                            {CX, 40.0f}},
                           h),
                  CX - 2.0f, 20.0f, seed, 90, 0.05f);
        break;
    case 4: {  // buzz cut: a short, even stubble
        h.centre = 24.5f;
        const ArtShape mass = hairMass(skullCap(0.3f, 19.6f, 36.0f, 20.0f), h);
        ArtCanvas s = layer();
        artDrawPaint(s, mass, portraitVolume(mass, 200, 150, 4.0f, 40.0f, 14.0f, 14.0f));
        ArtRandom rnd(seed);
        // The dots are scattered over a fixed rectangle around the skull without testing the
        // shape. Those that miss the mass are removed by the clip, so the 500 is an upper limit
        // and not the number that shows.
        for (int i = 0; i < 500; i++)
            artSet(s, rnd.range(20, 76), rnd.range(6, 40), portraitGrey(rnd.range(90, 150), 150));
        clipTo(s, mass);
        artComposite(c, s, 0, 0, 0.9f);
        break;
    }
    case 5:  // receding hairline
        h.centre = 22.0f;
        // Receding lifts the temple point to 27 - 1 - 5 = 21, above the centre at 22, while the
        // point between them drops to 23.4. That gives the M-shaped line.
        h.recede = 5.0f;
        paintHair(c, hairMass(skullCap(1.5f, 20.5f, 39.0f), h), CX, 14.0f, seed, 70, 0.1f);
        break;
    case 6: {  // curly volume
        h.centre = 23.5f;
        const float up = slim ? 1.0f : 6.0f, wide = slim ? 21.5f : 25.0f;
        paintCurls(c,
                   hairMass({{CX, 15.0f - up},
                             {CX + 14.0f, 14.0f - up * 0.8f},
                             {CX + wide, 25.0f},
                             {CX + wide - 1.0f, 38.0f},
                             {CX + 20.0f, 42.0f},
                             {CX, 42.0f}},
                            h),
                   seed, 1.8f);
        break;
    }
    case 7:  // fringe over the forehead
        // Lowering both heights to 31 moves the hairline 7 pixels below the default centre, and
        // the extra hair is the fringe.
        h.centre = 31.0f;
        h.temple = 31.0f;
        paintHair(c, hairMass(skullCap(2.5f, 21.0f, 40.0f), h), CX + 1.0f, 12.0f, seed, 90, 0.06f);
        break;
    case 8:  // long, to the jaw
        h.centre = 23.0f;
        // The low sideburn keeps the window narrow down to y 62, so hair survives beside the
        // cheeks. The cap has to end below that, here at 68, to have hair there at all.
        h.sideburn = 62.0f;
        h.templeX = 16.5f;
        paintHair(c, hairMass(skullCap(slim ? 0.5f : 3.0f, 23.0f, 68.0f, 22.5f), h), CX, 12.0f, seed, 110, 0.1f);
        break;
    case 9:  // slicked back with shine
        h.centre = 23.0f;
        h.recede = 2.5f;
        // The strands start at y 30, below the hairline, so their roots are clipped away with the
        // face window and the visible parts sweep over the head. Greys of 242 and 120 are further
        // apart than the defaults, and that contrast makes the shine.
        paintHair(c, hairMass(skullCap(0.8f, 20.0f, 38.0f), h), CX, 30.0f, seed, 80, 0.02f, 242, 120);
        break;
    case 10: {  // spiky
        h.centre = 24.5f;
        paintHair(c, hairMass(skullCap(2.0f, 20.5f, 38.0f), h), CX + 2.0f, 14.0f, seed, 50, 0.2f);
        // The spikes have a generator of their own, so changing the number of strands above leaves
        // them as they are.
        ArtRandom rnd(seed + 3);
        for (int i = 0; i < 9; i++) {
            // The middle spike, i = 4, stands at (CX, 12.0) and the outer ones at 16 pixels either
            // side and y 17.6, so the row follows the curve of the skull. They are painted
            // straight onto c without a clip because they must stick out of the hair mass.
            const float x = CX - 16.0f + i * 4.0f, y = 12.0f + std::fabs(i - 4.0f) * 1.4f;
            const ArtShape spike =
                artShapePolygon({{x - 2.5f, y + 4.0f}, {x + rnd.between(-1.0f, 1.0f), y - 4.5f}, {x + 2.5f, y + 4.0f}});
            artDrawPaint(c, spike, artPaintLinear(x, y - 4.5f, portraitGrey(255), x, y + 4.0f, portraitGrey(200)));
        }
        break;
    }
    case 11:  // wavy, medium length
        h.centre = 24.0f;
        h.sideburn = 48.0f;
        paintHair(c, hairMass(skullCap(slim ? 0.5f : 4.0f, 22.5f, 52.0f, slim ? 21.5f : 23.5f), h), CX - 4.0f, 12.0f,
                  seed, 110, 0.35f);
        break;
    default:  // flat top
        h.centre = 24.5f;
        // The crown drops just half a pixel over the first 17 pixels, which gives the flat plane;
        // the slim form has the same plane 7 to 7.5 pixels lower.
        paintHair(c,
                  hairMass({{CX, slim ? 14.0f : 7.0f},
                            {CX + 17.0f, slim ? 15.0f : 7.5f},
                            {CX + 20.5f, 22.0f},
                            {CX + 20.0f, 36.0f},
                            {CX + 19.5f, 38.0f},
                            {CX, 38.0f}},
                           h),
                  CX, 20.0f, seed, 60, 0.05f);
        break;
    }
    return c;
}

/** A long fall of hair behind the head (women's back hair). */
ArtShape backFall(float halfW, float bottom, float flare)
{
    // For a half width of 24, bottom 96 and flare 3, the fall is 24 wide at y 28, 25.5 at y 62 and
    // 27 at y 92. No face window is cut here, so this layer has to lie behind the head.
    return portraitMirrored({{CX, 8.0f},
                             {CX + halfW * 0.7f, 10.0f},
                             {CX + halfW, 28.0f},
                             {CX + halfW + flare * 0.5f, (28.0f + bottom) * 0.5f},
                             {CX + halfW + flare, bottom - 4.0f},
                             {CX + halfW * 0.6f, bottom},
                             {CX, bottom - 1.0f}});
}

/** Back hair of a woman's style (drawn first, behind the neck), or nothing. */
ArtCanvas drawFemaleBack(int v)
{
    ArtCanvas c = layer();
    const uint32_t seed = static_cast<uint32_t>(4100 + v * 53);
    // The numbers match the front styles in drawFemaleHair. Paired styles share an outline but not
    // a seed, so their strands differ. The greys, centre 200 or 210 and rim 110, are darker than
    // the front hair's defaults, which sets this layer back in depth.
    switch (v) {
    case 1:
    case 10: paintHair(c, backFall(24.0f, 96.0f, 3.0f), CX, 10.0f, seed, 120, 0.05f, 200, 110); break;
    case 2:
    case 11: paintHair(c, backFall(23.0f, 70.0f, 1.5f), CX, 10.0f, seed, 80, 0.05f, 200, 110); break;
    case 3:
    case 8: break;  // hair up: nothing behind
    case 4: {       // a ponytail falling behind one shoulder
        // These are absolute pixels and the tail is on one side alone, so it is not mirrored. The
        // strands start at its top end, (68, 26), and fall along it.
        const ArtShape tail =
            portraitBlob({{66, 26}, {72, 34}, {74, 52}, {71, 72}, {67, 80}, {64, 70}, {66, 50}, {63, 32}});
        paintHair(c, tail, 68.0f, 26.0f, seed, 70, 0.05f, 210, 110);
        break;
    }
    case 5:
    case 9: paintHair(c, backFall(27.0f, 92.0f, 6.0f), CX, 10.0f, seed, 140, 0.4f, 200, 110); break;
    // Styles 3, 6 and 8 return the blank layer. portraitWriteFaces passes that to portraitSave as
    // well, so each style number gets a back layer.
    case 6: break;  // pixie
    case 7:
    case 12: paintHair(c, backFall(24.5f, 84.0f, 3.0f), CX, 10.0f, seed, 110, 0.1f, 200, 110); break;
    default: break;
    }
    return c;
}

/** The female front hair styles (old: thinner, lying closer, some pinned up). */
ArtCanvas drawFemaleHair(int v, bool old, bool slim)
{
    ArtCanvas c = layer();
    const uint32_t seed = static_cast<uint32_t>(2300 + v * 41 + (old ? 700 : 0));
    // Slim hair lies flat on the skull, old hair rises 1 pixel and young hair 2.5. Styles that are
    // pinned up use their own small lift instead.
    const float lift = slim ? 0.0f : (old ? 1.0f : 2.5f);
    Hairline h;
    h.centre = old ? 23.0f : 24.0f;
    h.templeX = 15.0f;
    // Draws hair that frames the face down to the given bottom. It captures h by reference and
    // copies it at the call, so a case has to change h before calling, and the changes made in
    // here do not leak back.
    auto framing = [&](float bottom, float side, float partX, int strands, float curl) {
        Hairline fh = h;
        // Ending the sideburn 4 pixels above the bottom keeps the lock beside the face almost to
        // its tip. With the window 17.3 wide there and side 23.5, the lock is roughly 6 pixels
        // thick.
        fh.sideburn = bottom - 4.0f;
        fh.templeX = 15.5f;
        paintHair(c, hairMass(skullCap(lift, side, bottom, side - 0.5f), fh), partX, 11.0f, seed, strands, curl);
    };
    switch (v) {
    case 1: framing(old ? 64.0f : 76.0f, 23.5f, CX, 120, 0.05f); break;         // long, centre part
    case 2: framing(old ? 58.0f : 64.0f, 23.0f, CX - 7.0f, 100, 0.05f); break;  // bob
    case 3: {                                                                   // high bun
        paintHair(c, hairMass(skullCap(0.8f, 20.0f, 38.0f), h), CX, 22.0f, seed, 70, 0.04f);
        // The bun reaches up to y 1, far above the skull, so the slim form leaves it out entirely.
        // It is painted over the cap, with its own seed so the strands do not repeat.
        if (!slim) {
            const ArtShape bun = portraitEllipse(CX, 7.5f, 8.5f, 6.5f);
            paintHair(c, bun, CX - 4.0f, 4.0f, seed + 1, 40, 0.6f);
        }
        break;
    }
    case 4:
        paintHair(c, hairMass(skullCap(0.8f * (slim ? 0.0f : 1.0f), 20.0f, 38.0f), h), CX, 23.0f, seed, 70, 0.04f);
        break;                                                                  // pulled back
    case 5: framing(old ? 62.0f : 74.0f, 25.5f, CX - 5.0f, 140, 0.45f); break;  // long waves
    case 6: {                                                                   // pixie
        h.centre = 28.0f;
        paintHair(c, hairMass(skullCap(lift, 20.5f, 40.0f), h), CX + 6.0f, 12.0f, seed, 90, 0.15f);
        break;
    }
    case 7: {  // swept to one side
        h.centre = 26.0f;
        Hairline fh = h;
        // The sideburn is set first because the cap bottom is derived from it: 70 gives hair to y
        // 74, and the old form ends at 62.
        fh.sideburn = old ? 58.0f : 70.0f;
        paintHair(c, hairMass(skullCap(lift, 24.0f, fh.sideburn + 4.0f, 23.0f), fh), CX + 10.0f, 11.0f, seed, 120,
                  0.08f);
        break;
    }
    case 8: {  // a braided crown
        paintHair(c, hairMass(skullCap(0.8f, 20.0f, 38.0f), h), CX, 22.0f, seed, 60, 0.04f);
        for (int i = 0; i < 9; i++) {
            // Nine knots are spread over an arc from 18 to 162 degrees. The middle one, i = 4, is
            // at (CX, 11.5) and the first about 16.2 pixels left at y 18.1, so the braid follows
            // the top of the head and stops short of the temples.
            const float a = 3.14159f * (0.1f + 0.8f * i / 8.0f);
            const float x = CX - std::cos(a) * 17.0f, y = 21.0f - std::sin(a) * 9.5f;
            const ArtShape knot = portraitEllipse(x, y, 3.0f, 2.3f);
            artDrawPaint(c, knot, portraitVolume(knot, 245, 150, 1.6f, x - 1, y - 1, 6.0f));
        }
        break;
    }
    case 9: {  // curls
        Hairline fh = h;
        fh.sideburn = old ? 54.0f : 64.0f;
        const float up = slim ? 0.5f : 5.0f, wide = slim ? 23.0f : 27.0f;
        paintCurls(c,
                   hairMass({{CX, 15.0f - up},
                             {CX + 15.0f, 14.0f - up},
                             {CX + wide, 28.0f},
                             {CX + wide, fh.sideburn},
                             {CX + 22.0f, fh.sideburn + 5.0f},
                             {CX, fh.sideburn + 5.0f}},
                            fh),
                   seed, 2.0f);
        break;
    }
    case 10: {  // long with a straight fringe
        // Both heights have to be set before framing is called, since it takes its copy of h at
        // that moment. They lower the hairline to y 31 for the straight fringe.
        h.centre = 31.0f;
        h.temple = 31.0f;
        framing(old ? 62.0f : 76.0f, 23.5f, CX, 130, 0.04f);
        break;
    }
    case 11: framing(old ? 50.0f : 54.0f, 22.0f, CX + 6.0f, 90, 0.1f); break;   // low chignon
    default: framing(old ? 60.0f : 68.0f, 24.5f, CX - 3.0f, 120, 0.2f); break;  // layered
    }
    if (old) {
        // Fine silver strands over the whole style.
        ArtCanvas silver = layer();
        ArtRandom rnd(seed + 99);
        for (int i = 0; i < 40; i++) {
            const float x = rnd.between(28, 68), y = rnd.between(8, 30);
            portraitStroke(silver, {{x, y}, {x + rnd.between(-4, 4), y + 8}}, 0.5f, 0.3f, portraitGrey(255, 150));
        }
        // The finished hair serves as the mask, so silver strands that fall on the open forehead
        // vanish. This has to come after the switch, when bun, braid and curls are already part of
        // the alpha. The copy keeps the mask apart from c, which is the target of the next
        // composite.
        ArtCanvas mask = c;
        artMaskAlpha(silver, mask);
        artComposite(c, silver, 0, 0);
    }
    return c;
}

// [SECTION] moustaches and beards

ArtCanvas drawMustache(int v)
{
    ArtCanvas c = layer();
    // The moustache sits between the nose tip, at y 52 or above, and the mouth line at 59. All
    // shapes are offsets from this height.
    const float y = 56.0f;
    ArtShape m;
    switch (v) {
    case 1:
        m = portraitMirrored(
            {{CX, y - 1.6f}, {CX + 4.0f, y - 1.8f}, {CX + 7.0f, y + 1.2f}, {CX + 4.0f, y + 1.2f}, {CX, y + 0.6f}});
        break;
    case 2:
        m = portraitMirrored({{CX, y - 0.6f}, {CX + 5.5f, y - 0.2f}, {CX + 6.0f, y + 0.6f}, {CX, y + 0.5f}});
        break;  // pencil
    case 3:
        // The fourth point jumps up to y - 2.5 while its neighbours stay lower, and that makes the
        // turned-up end.
        m = portraitMirrored({{CX, y - 1.6f},
                              {CX + 5.0f, y - 1.4f},
                              {CX + 9.0f, y + 0.5f},
                              {CX + 10.5f, y - 2.5f},
                              {CX + 9.5f, y + 1.8f},
                              {CX + 4.0f, y + 1.2f},
                              {CX, y + 0.6f}});
        break;  // handlebar
    case 4:
        m = portraitMirrored({{CX, y - 2.2f},
                              {CX + 5.0f, y - 2.0f},
                              {CX + 7.5f, y + 2.5f},
                              {CX + 6.5f, y + 4.5f},
                              {CX + 3.0f, y + 2.6f},
                              {CX, y + 2.2f}});
        break;  // walrus
    default:
        m = portraitMirrored({{CX, y - 1.4f}, {CX + 3.5f, y - 1.2f}, {CX + 4.5f, y + 1.0f}, {CX, y + 0.8f}});
        break;  // short
    }
    // The strands start 3 pixels above the shape and are clipped to it, so the visible hair
    // already flows down and outward over the lip. The strands thus come from one root point in
    // the middle, for thin and thick shapes alike.
    paintHair(c, m, CX, y - 3.0f, static_cast<uint32_t>(600 + v), 30, 0.05f, 230, 150);
    return c;
}

/** A beard mass around the jaw with the mouth left free. */
ArtShape beardMass(float cheekY, float bottom, float width, float mouthRx)
{
    // The upper edge climbs from cheekY at 10 pixels out to cheekY - 4 at the full width, where it
    // meets the sideburns. A smaller cheekY therefore means a beard reaching higher up the cheek,
    // and bottom alone decides how far it hangs below the chin.
    ArtShape outer = portraitMirrored({{CX, 52.0f},
                                       {CX + 10.0f, cheekY},
                                       {CX + width, cheekY - 4.0f},
                                       {CX + width + 0.5f, 48.0f},
                                       {CX + width - 1.0f, 60.0f},
                                       {CX + 9.0f, bottom - 2.0f},
                                       {CX, bottom}});
    // The opening spans y 56.7 to 61.9 around the mouth line at 59. Its width is passed in because
    // it must stay wide enough for the lips, whose half width goes up to 5.5.
    return artShapeSubtract(outer, portraitEllipse(CX, 59.3f, mouthRx, 2.6f));
}

ArtCanvas drawBeard(int v, bool old)
{
    ArtCanvas c = layer();
    const uint32_t seed = static_cast<uint32_t>(700 + v * 13 + (old ? 50 : 0));
    // Old beards return from here, so the same number means a different beard for old and young
    // men: 2 is a full beard here and a goatee below.
    if (old) {
        switch (v) {
        case 1:
            paintHair(c, beardMass(53.0f, 88.0f, 20.0f, 5.5f), CX, 52.0f, seed, 140, 0.15f, 232, 150);
            break;  // long
        case 2:
            paintHair(c, beardMass(51.0f, 76.0f, 20.5f, 5.5f), CX, 52.0f, seed, 120, 0.2f, 232, 150);
            break;  // full
        default: {  // long goatee
            const ArtShape g = artShapeSubtract(
                portraitMirrored(
                    {{CX, 55.0f}, {CX + 7.0f, 57.0f}, {CX + 7.0f, 66.0f}, {CX + 3.0f, 80.0f}, {CX, 82.0f}}),
                portraitEllipse(CX, 59.3f, 5.8f, 2.6f));
            paintHair(c, g, CX, 60.0f, seed, 60, 0.1f, 232, 150);
            break;
        }
        }
        return c;
    }
    switch (v) {
    case 1: paintHair(c, beardMass(51.0f, 75.0f, 20.0f, 5.2f), CX, 52.0f, seed, 110, 0.25f, 226, 140); break;  // full
    case 2: {                                                                                                  // goatee
        // This goatee starts below the mouth, at y 61, and the ellipse trims its top edge down to
        // 61.8 in the middle so the lower lip stays clear.
        const ArtShape g = artShapeSubtract(
            portraitMirrored({{CX, 61.0f}, {CX + 5.5f, 61.5f}, {CX + 5.0f, 68.0f}, {CX + 2.0f, 72.5f}, {CX, 73.0f}}),
            portraitEllipse(CX, 59.3f, 5.5f, 2.5f));
        paintHair(c, g, CX, 62.0f, seed, 40, 0.1f, 228, 150);
        break;
    }
    case 3: {  // chin strap along the jaw
        // Taking an inner chin shape away from a full beard leaves a band along the jaw. On the
        // axis the beard ends at y 73 and the cut at 69.5, so the strap is 3.5 pixels thick there.
        const ArtShape strap =
            artShapeSubtract(beardMass(56.0f, 73.0f, 20.0f, 5.4f), portraitMirrored({{CX, 58.0f},
                                                                                     {CX + 12.0f, 58.0f},
                                                                                     {CX + 16.0f, 52.0f},
                                                                                     {CX + 15.0f, 60.0f},
                                                                                     {CX + 8.0f, 68.5f},
                                                                                     {CX, 69.5f}}));
        paintHair(c, strap, CX, 60.0f, seed, 60, 0.1f, 226, 150);
        break;
    }
    case 4: {  // stubble
        const ArtShape mass = beardMass(50.0f, 73.0f, 20.0f, 5.4f);
        ArtCanvas s = layer();
        // An even, thin grey goes under the dots so the shadow of the beard holds together between
        // them. The dots cover a fixed rectangle and are clipped to the mass afterwards.
        artDraw(s, mass, portraitGrey(150, 95));
        ArtRandom rnd(seed);
        for (int i = 0; i < 500; i++)
            artSet(s, rnd.range(26, 70), rnd.range(46, 74), portraitGrey(rnd.range(60, 120), 140));
        clipTo(s, mass);
        artComposite(c, s, 0, 0);
        break;
    }
    default: paintHair(c, beardMass(52.0f, 72.5f, 19.5f, 5.4f), CX, 54.0f, seed, 90, 0.1f, 224, 140); break;  // short
    }
    return c;
}

// [SECTION] extras (untinted)

void glasses(ArtCanvas& c, bool round, ArtColor frame, float thickness)
{
    for (int side = -1; side <= 1; side += 2) {
        const float cx = CX + side * EYE_DX, cy = EYE_Y + 0.5f;
        const ArtShape lens =
            round ? artShapeDisc(cx, cy, 5.0f) : artShapeRoundRect(cx - 5.5f, cy - 3.6f, 11.0f, 7.4f, 2.0f);
        artDraw(c, lens, ArtColor{200, 230, 250, 50});
        artDraw(c, artShapeOutline(lens, thickness), frame);
        // The arms run outward to 8.5 + 10.5 = 19 pixels from the axis, past the inner edge of the
        // ears at 17, so the glasses appear to hook onto them.
        artLine(c, cx + side * 5.2f, cy - 1.5f, cx + side * 10.5f, cy - 2.5f, thickness, frame);
    }
    // The bridge starts 3.2 pixels from the axis, which lies between the inner edges of the two
    // lens shapes, 3.0 for the rectangular and 3.5 for the round ones, so one curve suits both.
    portraitStroke(c, {{CX - 3.2f, EYE_Y}, {CX, EYE_Y - 1.2f}, {CX + 3.2f, EYE_Y}}, thickness, thickness, frame);
}

ArtCanvas drawExtras(bool female, int v)
{
    ArtCanvas c = layer();
    const ArtColor gold = ART_GOLD, darkFrame{36, 32, 40, 255};
    // The variant numbers mean different things for men and women, and the male branch returns
    // before the female switch. Since this layer is not tinted, the colours here are the final
    // ones.
    if (!female) {
        switch (v) {
        case 1: glasses(c, true, darkFrame, 1.1f); break;
        case 2: {  // monocle on a chain
            const float cx = CX + EYE_DX, cy = EYE_Y + 0.6f;
            artDraw(c, artShapeDisc(cx, cy, 5.2f), ArtColor{210, 235, 250, 45});
            artRing(c, cx, cy, 5.0f, 1.1f, gold);
            portraitStroke(c, {{cx + 4.0f, cy + 3.2f}, {cx + 7.0f, 58.0f}, {cx + 9.0f, 74.0f}}, 0.7f, 0.7f,
                           artShade(gold, 0.8f));
            break;
        }
        case 3:  // a duelling scar across the cheek
            // The same line is drawn twice: first wide and dark red, then thin and pale on top,
            // which looks like healed skin between reddened edges. Both strokes need the same
            // points to stay centred on each other.
            portraitStroke(c, {{CX - 15.0f, 42.0f}, {CX - 11.0f, 48.0f}, {CX - 8.0f, 53.0f}}, 1.6f, 0.8f,
                           ArtColor{150, 70, 70, 150});
            portraitStroke(c, {{CX - 15.0f, 42.0f}, {CX - 11.0f, 48.0f}, {CX - 8.0f, 53.0f}}, 0.6f, 0.3f,
                           ArtColor{240, 200, 190, 120});
            break;
        case 4: {  // eye patch
            const float cx = CX - EYE_DX;
            // The strap is drawn before the patch so the patch covers it where they meet. The
            // patch belongs to the eye on the viewer's left, as its centre is CX - EYE_DX.
            portraitStroke(c, {{CX - 21.0f, 33.0f}, {CX, 35.0f}, {CX + 20.0f, 30.0f}}, 1.0f, 1.0f,
                           ArtColor{20, 20, 24, 255});
            artDrawPaint(c, portraitEllipse(cx, EYE_Y + 0.5f, 5.5f, 4.6f),
                         artPaintLinear(cx, 36, ArtColor{50, 50, 58, 255}, cx, 46, ArtColor{14, 14, 18, 255}));
            break;
        }
        default: glasses(c, false, ArtColor{150, 160, 176, 255}, 0.9f); break;  // steel-rimmed
        }
        return c;
    }
    switch (v) {
    case 1:  // gold earrings
        for (int side = -1; side <= 1; side += 2) {
            // At 20 pixels out and from y 52.5 down, the earring hangs from the lobe of the plain
            // ear, which ends at that height. Changing the ear geometry in drawEars would leave it
            // floating.
            const float x = CX + side * 20.0f;
            artLine(c, x, 52.5f, x, 56.0f, 0.7f, gold);
            artDrawPaint(c, artShapeStar(x, 58.5f, 2.2f, 0, 4),
                         artPaintLinear(x, 56, ART_GOLD_LIGHT, x, 61, ART_GOLD_DARK));
        }
        break;
    case 2: glasses(c, false, ArtColor{120, 60, 70, 255}, 0.8f); break;
    case 3: {  // a pearl necklace over the collar
        for (int i = 0; i <= 14; i++) {
            // Half a sine wave makes the string sag: the fifteen pearls start and end at y 74.5,
            // and the middle one, t = 0.5, hangs at 78.5.
            const float t = i / 14.0f, x = CX - 12.0f + 24.0f * t, y = 74.5f + 4.0f * std::sin(t * 3.14159f);
            artDrawPaint(c, artShapeDisc(x, y, 1.3f),
                         artPaintRadial(x - 0.4f, y - 0.4f, 1.4f, ART_WHITE, ArtColor{190, 190, 205, 255}));
        }
        break;
    }
    case 4:  // lip colour and blush
        // The low alpha lets the lip shading of the mouth layer show through, so one ellipse can
        // serve every mouth shape.
        artDraw(c, portraitEllipse(CX, 59.8f, 5.0f, 2.4f), ArtColor{190, 40, 60, 95});
        artGlow(c, CX - 11.0f, 50.0f, 5.0f, ArtColor{230, 90, 100, 60});
        artGlow(c, CX + 11.0f, 50.0f, 5.0f, ArtColor{230, 90, 100, 60});
        break;
    default:  // eye shadow and a beauty mark
        for (int side = -1; side <= 1; side += 2)
            artGlow(c, CX + side * (EYE_DX + 1.0f), EYE_Y - 2.5f, 4.5f, ArtColor{90, 70, 150, 80});
        artDisc(c, CX + 7.5f, 56.0f, 0.7f, ArtColor{60, 40, 36, 220});
        break;
    }
    return c;
}

bool contains(const int* list, size_t n, int v)
{
    for (size_t i = 0; i < n; i++)
        if (list[i] == v) return true;
    return false;
}

}  // namespace

/** Writes every face layer of one sex below root (see portrait_art.h). */
void portraitWriteFaces(const std::string& root, bool female)
{
    // The counts decide how many numbered files of each kind are written, starting from 1. The
    // drawing functions clamp the number or have a default case, so a count above the number of
    // designs gives repeated designs and not an error.
    const PortraitCounts& n = female ? PORTRAIT_FEMALE : PORTRAIT_MALE;
    const std::string p = std::string("images/portrait/") + (female ? "f" : "m") + "/";
    const std::string face = p + "face/";
    portraitSave(root, face + "neck1.png", drawNeck(female));
    for (int v = 1; v <= n.base; v++) portraitSave(root, name(face + "base", v), drawHead(female, v, false));
    // Old heads take their outline from the same row as the young head of that number, so a face
    // keeps its shape when it ages.
    for (int v = 1; v <= n.baseOld; v++) portraitSave(root, name(face + "baseOld", v), drawHead(female, v, true));
    for (int v = 1; v <= n.ears; v++) portraitSave(root, name(face + "ears", v), drawEars(female, v));
    for (int v = 1; v <= n.eyes; v++) portraitSave(root, name(face + "eyes", v), drawEyes(female, v));
    for (int v = 1; v <= n.eyecolor; v++) portraitSave(root, name(face + "eyecolor", v), drawIris(v));
    for (int v = 1; v <= n.nose; v++) portraitSave(root, name(face + "nose", v), drawNose(female, v));
    for (int v = 1; v <= n.mouth; v++) portraitSave(root, name(face + "mouth", v), drawMouth(female, v));
    for (int v = 1; v <= n.eyebrows; v++) portraitSave(root, name(face + "eyebrows", v), drawEyebrows(female, v));
    // The list and its length are picked separately because the pointer no longer knows the array
    // size. The same list is used for the young and the old styles below.
    const int* slim = female ? PORTRAIT_SLIM_FEMALE : PORTRAIT_SLIM_MALE;
    const size_t slimCount = female ? std::size(PORTRAIT_SLIM_FEMALE) : std::size(PORTRAIT_SLIM_MALE);
    for (int v = 1; v <= n.hair; v++) {
        portraitSave(root, name(face + "hair", v),
                     female ? drawFemaleHair(v, false, false) : drawMaleHair(v, false, false));
        if (contains(slim, slimCount, v))
            portraitSave(root, name(face + "hair", v, "slim.png"),
                         female ? drawFemaleHair(v, false, true) : drawMaleHair(v, false, true));
    }
    for (int v = 1; v <= n.hairOld; v++) {
        portraitSave(root, name(face + "hairOld", v),
                     female ? drawFemaleHair(v, true, false) : drawMaleHair(v, true, false));
        if (contains(slim, slimCount, v))
            portraitSave(root, name(face + "hairOld", v, "slim.png"),
                         female ? drawFemaleHair(v, true, true) : drawMaleHair(v, true, true));
    }
    // Just the women's styles have a back layer. The loop runs to the larger of the two counts,
    // since young and old hair of one number share the same back file, and stopping at the smaller
    // count would leave some styles without one.
    if (female) {
        // The back hair is chosen by the style number, of the young or the old styles.
        for (int v = 1; v <= std::max(n.hair, n.hairOld); v++)
            portraitSave(root, name(face + "hair", v, "back.png"), drawFemaleBack(v));
    }
    // The facial hair loops run for both sexes, and neither drawing function knows the sex. The
    // counts alone decide, so a count of zero writes no files.
    for (int v = 1; v <= n.mustache; v++) portraitSave(root, name(face + "mustache", v), drawMustache(v));
    for (int v = 1; v <= n.beard; v++) portraitSave(root, name(face + "beard", v), drawBeard(v, false));
    for (int v = 1; v <= n.beardOld; v++) portraitSave(root, name(face + "beardOld", v), drawBeard(v, true));
    for (int v = 1; v <= n.extras; v++) portraitSave(root, name(p + "extras/extras", v), drawExtras(female, v));
}
