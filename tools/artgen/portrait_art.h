// portrait_art.h: the portrait family's shared counts, palettes and drawing helpers.
//
// A portrait is a stack of 96 x 96 layers composed by the game at draw time: skin, hair
// and eye layers are drawn in white and greys (the game multiplies them by a palette
// colour), uniforms, hats, crowns and extras in full colour. The counts below are the
// one source of both the images written and the numbers in portrait.ini; the palettes
// are written as one-row colour strips from the same tables.
//
// Geometry (pixels of the 96 x 96 layer): the head is centred on x = 48 with the eyes on
// y = 41, the nose tip on y = 51, the mouth on y = 59 and the chin near y = 69; the neck
// runs down into the shoulders from y = 62 and the uniform starts at y = 72.
#pragma once
#include "game/model/record_ids.h"
#include "tools/artgen/artgen.h"

#include <string>
#include <vector>

// [SECTION] counts (written to portrait.ini)

/** Layer counts of one sex (portrait.ini keys of the same names). */
struct PortraitCounts {
    int base, ears, nose, mouth, eyes, eyecolor, eyebrows, hair, baseOld, hairOld, beardOld, uniformCivil, extras;
    int mustache, beard;  ///< men only (0 for women)
};

constexpr PortraitCounts PORTRAIT_MALE{6, 3, 5, 6, 5, 2, 5, 12, 4, 6, 3, 6, 5, 5, 5};
constexpr PortraitCounts PORTRAIT_FEMALE{6, 3, 4, 6, 5, 2, 4, 12, 4, 6, 0, 6, 5, 0, 0};

/** Styles of each sex that also come as a slim version (worn under the minister's hat). */
constexpr int PORTRAIT_SLIM_MALE[] = {3, 6, 8, 11, 12};
constexpr int PORTRAIT_SLIM_FEMALE[] = {2, 4, 5, 7, 9, 11};

/** Base and outline colours of the house colour schemes 1..HOUSE_COLOUR_SCHEMES (the
 *  game's count, game/model/record_ids.h: the dynasty page offers them and a house member
 *  wears the noble uniform of its scheme), in scheme order. */
extern const ArtColor HOUSE_SCHEME_BASE[HOUSE_COLOUR_SCHEMES];
extern const ArtColor HOUSE_SCHEME_OUTLINE[HOUSE_COLOUR_SCHEMES];

/** Vertical offsets of the rank badge on each kind of hat ([modifier] of portrait.ini). */
constexpr int PORTRAIT_OFFSET_HAT_SMALL = 0;
constexpr int PORTRAIT_OFFSET_HAT_REGULAR = -2;
constexpr int PORTRAIT_OFFSET_HELMET_A = 1;
constexpr int PORTRAIT_OFFSET_HELMET_B = 2;
constexpr int PORTRAIT_OFFSET_HELMET_C = -1;

// [SECTION] palettes (one pixel per colour)

extern const std::vector<ArtColor> PORTRAIT_SKIN;
extern const std::vector<ArtColor> PORTRAIT_HAIR;
extern const std::vector<ArtColor> PORTRAIT_HAIR_OLD;
extern const std::vector<ArtColor> PORTRAIT_EYES;

// [SECTION] drawing helpers

/** Side of every portrait layer. */
constexpr int PORTRAIT_SIZE = 96;
/** Centre line of the face. */
constexpr float PORTRAIT_CX = 48.0f;

/** A grey of the given level (0..255), opaque unless alpha is given. */
ArtColor portraitGrey(int level, int alpha = 255);
/** A smooth closed curve through the points (Catmull-Rom, samples per segment). */
std::vector<ArtPoint> portraitSpline(const std::vector<ArtPoint>& points, int samples = 8);
/** A closed shape symmetric about x = cx from the right half's points, listed from the
 *  top of the centre line down to the bottom of the centre line (smoothed). */
ArtShape portraitMirrored(const std::vector<ArtPoint>& rightHalf, float cx = PORTRAIT_CX);
/** The points mirrored about x = cx (order reversed, so a right half becomes a left half). */
std::vector<ArtPoint> portraitMirrorPoints(const std::vector<ArtPoint>& points, float cx = PORTRAIT_CX);
/** A smooth closed shape through the points. */
ArtShape portraitBlob(const std::vector<ArtPoint>& points);
/** An ellipse (approximate distance). */
ArtShape portraitEllipse(float cx, float cy, float rx, float ry);
/** A smooth open stroke through the points, width tapering from w0 to w1. */
void portraitStroke(ArtCanvas& c, const std::vector<ArtPoint>& points, float w0, float w1, ArtColor color);
/** A paint for a rounded volume: the centre level inside, falling to the rim level within
 *  rimWidth of the shape's edge, lit from (lightX, lightY) by up to `light` levels. */
ArtPaint portraitVolume(const ArtShape& shape, int centre, int rim, float rimWidth, float lightX, float lightY,
                        float light);
/** Colour paint version of portraitVolume: the colour shaded by the same rule. */
ArtPaint portraitVolumeColor(const ArtShape& shape, ArtColor colour, float rimShade, float rimWidth, float lightX,
                             float lightY, float light);
/** Writes a 96 x 96 layer below root. */
void portraitSave(const std::string& root, const std::string& rel, const ArtCanvas& c);

// [SECTION] writers (one file each)

/** Heads, features, hair and beards of one sex (portrait_face_art.cpp). */
void portraitWriteFaces(const std::string& root, bool female);
/** Uniforms, epaulets, hats and rank badges of one sex (portrait_dress_art.cpp). */
void portraitWriteDress(const std::string& root, bool female);
/** Crowns, the minister's hat and the shared overlays (portrait_dress_art.cpp). */
void portraitWriteShared(const std::string& root);
