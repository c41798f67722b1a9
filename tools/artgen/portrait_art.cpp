// portrait_art.cpp: the portrait family: its palettes, its portrait.ini files, the
// shared drawing helpers of portrait_art.h, and the family's entry point.
//
// portrait.ini and the colour strips are written here from the same tables the layer
// writers use, so the counts the game reads always match the files on disk.
#include "tools/artgen/portrait_art.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

// [SECTION] palettes and house colours

const std::vector<ArtColor> PORTRAIT_SKIN = {
    {255, 226, 208, 255}, {250, 214, 190, 255}, {244, 204, 176, 255}, {236, 196, 164, 255},
    {228, 186, 150, 255}, {218, 172, 132, 255}, {204, 158, 116, 255}, {188, 140, 100, 255},
    {170, 122, 86, 255},  {150, 104, 72, 255},  {128, 88, 62, 255},   {246, 210, 178, 255},
};
// Position in the table is position in the image: colourStrip writes entry i as pixel i of
// colorhair.png, so inserting or reordering colours moves those after it to other pixels.
const std::vector<ArtColor> PORTRAIT_HAIR = {
    {40, 34, 32, 255},  {72, 50, 36, 255},   {106, 74, 48, 255},   {134, 84, 48, 255},   {152, 74, 42, 255},
    {180, 96, 50, 255}, {170, 136, 88, 255}, {214, 182, 118, 255}, {236, 222, 186, 255}, {120, 102, 86, 255},
};
const std::vector<ArtColor> PORTRAIT_HAIR_OLD = {
    {156, 156, 158, 255}, {192, 192, 196, 255}, {234, 234, 230, 255}, {116, 114, 112, 255}, {212, 210, 204, 255},
};
const std::vector<ArtColor> PORTRAIT_EYES = {
    {112, 72, 42, 255},  {76, 48, 30, 255},    {146, 114, 62, 255},  {84, 146, 96, 255},
    {72, 134, 206, 255}, {128, 176, 224, 255}, {132, 142, 154, 255}, {186, 136, 54, 255},
};

// Entry i belongs with entry i of HOUSE_SCHEME_OUTLINE. Both tables are saved as strips of
// HOUSE_COLOUR_SCHEMES pixels, so a change of order here has to be made there too. The numbers in
// the comments count from 1, the pixels from 0.
const ArtColor HOUSE_SCHEME_BASE[HOUSE_COLOUR_SCHEMES] = {
    {214, 176, 64, 255},  // 1 imperial gold
    {60, 110, 200, 255},  // 2 royal blue
    {190, 50, 56, 255},   // 3 crimson
    {60, 160, 96, 255},   // 4 emerald
    {140, 84, 200, 255},  // 5 violet
    {30, 160, 170, 255},  // 6 teal
    {220, 120, 40, 255},  // 7 amber
};
const ArtColor HOUSE_SCHEME_OUTLINE[HOUSE_COLOUR_SCHEMES] = {
    {252, 236, 170, 255}, {200, 220, 250, 255}, {240, 200, 120, 255}, {210, 240, 200, 255},
    {230, 200, 250, 255}, {190, 250, 250, 255}, {250, 226, 180, 255},
};

// [SECTION] drawing helpers

/** See portrait_art.h. */
ArtColor portraitGrey(int level, int alpha)
{
    // Clamping has to come before the narrowing cast: a level of 270 becomes 255 here, while a
    // bare cast to uint8_t would wrap it round to 14.
    const uint8_t v = static_cast<uint8_t>(std::clamp(level, 0, 255));
    return ArtColor{v, v, v, static_cast<uint8_t>(std::clamp(alpha, 0, 255))};
}

namespace {

/** One Catmull-Rom point between p1 and p2 at t. */
ArtPoint catmull(const ArtPoint& p0, const ArtPoint& p1, const ArtPoint& p2, const ArtPoint& p3, float t)
{
    const float t2 = t * t, t3 = t2 * t;
    // At t = 0 this reduces to b and at t = 1 to c, so the curve passes through p1 and p2
    // themselves; p0 and p3 only bend it on the way.
    auto f = [&](float a, float b, float c, float d) {
        return 0.5f * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
    };
    return ArtPoint{f(p0.x, p1.x, p2.x, p3.x), f(p0.y, p1.y, p2.y, p3.y)};
}

/** An open Catmull-Rom curve through all points (ends repeated). */
std::vector<ArtPoint> splineOpen(const std::vector<ArtPoint>& p, int samples)
{
    std::vector<ArtPoint> out;
    const size_t n = p.size();
    if (n < 2) return p;
    for (size_t i = 0; i + 1 < n; i++) {
        // The first and last segments lack an outer neighbour, so their own end point stands in
        // for it. The checks also keep both indexes within the list.
        const ArtPoint& a = p[i == 0 ? 0 : i - 1];
        const ArtPoint& d = p[i + 2 < n ? i + 2 : n - 1];
        // s / samples stops short of 1, because the next segment begins with that very point. Only
        // the last point has no successor and is added after the loop: 3 points at 6 samples give
        // 2 * 6 + 1 = 13.
        for (int s = 0; s < samples; s++) out.push_back(catmull(a, p[i], p[i + 1], d, static_cast<float>(s) / samples));
    }
    out.push_back(p.back());
    return out;
}

/** Distance from p to the segment a-b and the segment parameter. */
float segmentT(float px, float py, const ArtPoint& a, const ArtPoint& b, float* tOut)
{
    const float vx = b.x - a.x, vy = b.y - a.y, wx = px - a.x, wy = py - a.y;
    const float len2 = vx * vx + vy * vy;
    // The clamp holds the nearest point between a and b, which rounds off the ends of a stroke. A
    // segment of zero length takes t = 0 and is measured as the point a, avoiding a division by
    // zero.
    const float t = len2 > 0 ? std::clamp((wx * vx + wy * vy) / len2, 0.0f, 1.0f) : 0.0f;
    *tOut = t;
    return std::hypot(wx - vx * t, wy - vy * t);
}

}  // namespace

/** See portrait_art.h. */
std::vector<ArtPoint> portraitSpline(const std::vector<ArtPoint>& p, int samples)
{
    std::vector<ArtPoint> out;
    const size_t n = p.size();
    // Fewer than three points enclose no area, so they come back unsmoothed.
    if (n < 3) return p;
    for (size_t i = 0; i < n; i++) {
        // Adding n before subtracting 1 keeps the unsigned index from wrapping below zero at i =
        // 0, where the neighbour is the last point. The curve is closed, so the result holds n *
        // samples points and doesn't repeat the first.
        const ArtPoint& a = p[(i + n - 1) % n];
        const ArtPoint& b = p[i];
        const ArtPoint& c = p[(i + 1) % n];
        const ArtPoint& d = p[(i + 2) % n];
        for (int s = 0; s < samples; s++) out.push_back(catmull(a, b, c, d, static_cast<float>(s) / samples));
    }
    return out;
}

/** See portrait_art.h. */
std::vector<ArtPoint> portraitMirrorPoints(const std::vector<ArtPoint>& points, float cx)
{
    std::vector<ArtPoint> out;
    // Walking backwards lets the mirrored points continue an outline where the original half
    // ended. With cx = 100, a point at x = 130 lands at x = 70.
    for (auto it = points.rbegin(); it != points.rend(); ++it) out.push_back(ArtPoint{2 * cx - it->x, it->y});
    return out;
}

/** See portrait_art.h. */
ArtShape portraitMirrored(const std::vector<ArtPoint>& rightHalf, float cx)
{
    // The half must begin and end on the centre line, as those two points are used once for both
    // sides: 5 points give an outline of 5 + 3 = 8 before smoothing.
    std::vector<ArtPoint> all = rightHalf;
    std::vector<ArtPoint> left = portraitMirrorPoints(rightHalf, cx);
    // The centre-line points are shared: skip the mirrored copies of the first and last.
    for (size_t i = 1; i + 1 < left.size(); i++) all.push_back(left[i]);
    return artShapePolygon(portraitSpline(all));
}

/** See portrait_art.h. */
ArtShape portraitBlob(const std::vector<ArtPoint>& points) { return artShapePolygon(portraitSpline(points)); }

/** See portrait_art.h. */
ArtShape portraitEllipse(float cx, float cy, float rx, float ry)
{
    ArtShape s;
    s.distance = [=](float x, float y) {
        const float dx = (x - cx) / rx, dy = (y - cy) / ry;
        // The sign is exact but the size is true only for a circle. With rx = 20 and ry = 10, a
        // point 10 beyond the right end gives (1.5 - 1) * 10 = 5. Both radii must be above zero,
        // since they divide.
        return (std::sqrt(dx * dx + dy * dy) - 1.0f) * std::min(rx, ry);
    };
    s.x0 = cx - rx;
    s.x1 = cx + rx;
    s.y0 = cy - ry;
    s.y1 = cy + ry;
    return s;
}

/** See portrait_art.h. */
void portraitStroke(ArtCanvas& c, const std::vector<ArtPoint>& points, float w0, float w1, ArtColor color)
{
    const std::vector<ArtPoint> p = splineOpen(points, 6);
    if (p.size() < 2) return;
    // Arc length of each point, to taper the width along the stroke.
    std::vector<float> at(p.size(), 0.0f);
    for (size_t i = 1; i < p.size(); i++) at[i] = at[i - 1] + std::hypot(p[i].x - p[i - 1].x, p[i].y - p[i - 1].y);
    // The lower bound prevents a division by zero when all points coincide.
    const float total = std::max(at.back(), 0.001f);
    ArtShape s;
    s.distance = [p, at, total, w0, w1](float x, float y) {
        float best = 1e9f;
        for (size_t i = 0; i + 1 < p.size(); i++) {
            float t = 0;
            const float d = segmentT(x, y, p[i], p[i + 1], &t);
            const float u = (at[i] + (at[i + 1] - at[i]) * t) / total;
            // Half the local width is taken off the distance to the centre line, so the result is
            // negative inside the stroke. From w0 = 4 to w1 = 2, the half width midway is 1.5. The
            // smallest value over the segments joins them into one shape.
            best = std::min(best, d - (w0 + (w1 - w0) * u) * 0.5f);
        }
        return best;
    };
    s.x0 = s.x1 = p[0].x;
    s.y0 = s.y1 = p[0].y;
    for (const ArtPoint& q : p) {
        s.x0 = std::min(s.x0, q.x);
        s.x1 = std::max(s.x1, q.x);
        s.y0 = std::min(s.y0, q.y);
        s.y1 = std::max(s.y1, q.y);
    }
    // The points bound only the centre line. The stroke reaches half its width beyond them, so
    // growing by the full larger width leaves a margin.
    const float grow = std::max(w0, w1);
    s.x0 -= grow;
    s.y0 -= grow;
    s.x1 += grow;
    s.y1 += grow;
    artDraw(c, s, color);
}

/** See portrait_art.h. */
ArtPaint portraitVolume(const ArtShape& shape, int centre, int rim, float rimWidth, float lightX, float lightY,
                        float light)
{
    // The paint captures its own copy of the shape, so it stays usable after the caller's shape is
    // gone.
    return [=](float x, float y) {
        // Distances are negative inside the shape, hence the minus sign. With rimWidth 16, a point
        // 4 inside gives 0.25, and its square root 0.5 puts the tone halfway from rim to centre:
        // brightness changes fast at the edge and flattens inwards. rimWidth must be above zero.
        const float inside = std::clamp(-shape.distance(x, y) / rimWidth, 0.0f, 1.0f);
        const float round = std::sqrt(inside);
        // The light falls off linearly and ends 60 pixels from its centre; at 30 pixels half of it
        // is added.
        const float lit = std::clamp(1.0f - std::hypot(x - lightX, y - lightY) / 60.0f, 0.0f, 1.0f);
        const float v = rim + (centre - rim) * round + light * lit;
        return portraitGrey(static_cast<int>(std::lround(v)));
    };
}

/** See portrait_art.h. */
ArtPaint portraitVolumeColor(const ArtShape& shape, ArtColor colour, float rimShade, float rimWidth, float lightX,
                             float lightY, float light)
{
    return [=](float x, float y) {
        const float inside = std::clamp(-shape.distance(x, y) / rimWidth, 0.0f, 1.0f);
        const float round = std::sqrt(inside);
        const float lit = std::clamp(1.0f - std::hypot(x - lightX, y - lightY) / 60.0f, 0.0f, 1.0f);
        // The same falloff as in portraitVolume, but as a factor on the colour: rimShade at the
        // edge, 1 from rimWidth inwards, plus the light.
        return artShade(colour, rimShade + (1.0f - rimShade) * round + light * lit);
    };
}

/** See portrait_art.h. */
void portraitSave(const std::string& root, const std::string& rel, const ArtCanvas& c) { artSaveImage(root, rel, c); }

// [SECTION] ini and colour strips

namespace {

/** A one-row strip with one pixel per colour. */
ArtCanvas colourStrip(const std::vector<ArtColor>& colours)
{
    ArtCanvas c = artCanvas(static_cast<int>(colours.size()), 1);
    for (size_t i = 0; i < colours.size(); i++) artSet(c, static_cast<int>(i), 0, colours[i]);
    return c;
}

/** Writes portrait.ini of one sex from the counts. */
void writeIni(const std::string& root, bool female)
{
    const PortraitCounts& n = female ? PORTRAIT_FEMALE : PORTRAIT_MALE;
    const std::string sex = female ? "f" : "m";
    const std::filesystem::path file = std::filesystem::path(root) / "images" / "portrait" / sex / "portrait.ini";
    // The stream creates the file but not its directories, so these must exist first.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << "; Layer counts of the " << (female ? "women's" : "men's")
        << " portraits (written by tools/artgen with the images).\n";
    out << "[" << sex << "]\n";
    // Keys land in whichever section header was written last, so the order of the calls below
    // decides where each belongs.
    auto key = [&out](const char* name, int value) { out << name << " = " << value << "\n"; };
    key("base", n.base);
    key("ears", n.ears);
    key("nose", n.nose);
    key("mouth", n.mouth);
    key("eyes", n.eyes);
    key("eyecolor", n.eyecolor);
    key("eyebrows", n.eyebrows);
    key("hair", n.hair);
    key("baseOld", n.baseOld);
    key("hairOld", n.hairOld);
    key("beardOld", n.beardOld);
    key("uniform_civil", n.uniformCivil);
    key("extras", n.extras);
    // Only the men's file gets these two keys; beardOld is written for both sexes.
    if (!female) {
        key("mustache", n.mustache);
        key("beard", n.beard);
    }
    out << "\n; Vertical offset of the rank badge on each kind of hat.\n[modifier]\n";
    key("hat_small", PORTRAIT_OFFSET_HAT_SMALL);
    key("hat_regular", PORTRAIT_OFFSET_HAT_REGULAR);
    key("helmet_a", PORTRAIT_OFFSET_HELMET_A);
    key("helmet_b", PORTRAIT_OFFSET_HELMET_B);
    key("helmet_c", PORTRAIT_OFFSET_HELMET_C);
    // Closing first flushes the buffer, so the check below also catches a write that fails only at
    // the end, as well as a file that never opened.
    out.close();
    if (!out) artFailed("cannot write images/portrait/" + sex + "/portrait.ini");
}

}  // namespace

/** Writes every portrait layer, the portrait.ini files and the palettes below root. */
void artgenPortraits(const std::string& root)
{
    for (int sex = 0; sex < 2; sex++) {
        const bool female = sex == 1;
        const std::string p = female ? "images/portrait/f/" : "images/portrait/m/";
        writeIni(root, female);
        artSaveImage(root, p + "colorskin.png", colourStrip(PORTRAIT_SKIN));
        artSaveImage(root, p + "colorhair.png", colourStrip(PORTRAIT_HAIR));
        artSaveImage(root, p + "colorhairOld.png", colourStrip(PORTRAIT_HAIR_OLD));
        artSaveImage(root, p + "coloreye.png", colourStrip(PORTRAIT_EYES));
        portraitWriteFaces(root, female);
        portraitWriteDress(root, female);
    }
    portraitWriteShared(root);
    std::vector<ArtColor> base(HOUSE_SCHEME_BASE, HOUSE_SCHEME_BASE + HOUSE_COLOUR_SCHEMES);
    std::vector<ArtColor> outline(HOUSE_SCHEME_OUTLINE, HOUSE_SCHEME_OUTLINE + HOUSE_COLOUR_SCHEMES);
    artSaveImage(root, "images/noblehouse/color-noble-base.png", colourStrip(base));
    artSaveImage(root, "images/noblehouse/color-noble-outline.png", colourStrip(outline));
}
