// canvas.cpp: the generator's drawing library (see artgen.h) and saving images.
#include "tools/artgen/artgen.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace {

// Drawing here rests on signed distances: shape builders return a function giving the distance to
// the edge (negative inside) plus a bounding box, and paint builders return a colour for a
// position. artDrawPaint joins the two, walking the box, turning the distance at each pixel centre
// into coverage and handing the result to artBlend, which also clips to the canvas. The named
// primitives are mostly thin wrappers that build a shape and pass it on. Pixels are straight, not
// premultiplied, RGBA bytes in tightly packed rows from the top. Saving reports failures through a
// shared counter, and ArtRandom supplies numbers that depend only on its state.
constexpr float ART_PI = 3.14159265358979323846f;

/** Clamps to 0..1. */
float clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

/** Rounds a 0..255 float to a byte. */
uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f))); }

/** Coverage of a pixel centre at signed distance d (one pixel of anti-aliasing). */
float coverage(float d) { return clamp01(0.5f - d); }

/** Length of a 2D vector. */
float length2(float x, float y) { return std::sqrt(x * x + y * y); }

/** Distance from p to the segment a-b. */
float segmentDistance(float px, float py, float ax, float ay, float bx, float by)
{
    const float vx = bx - ax, vy = by - ay;
    const float wx = px - ax, wy = py - ay;
    // Projects p onto the line and clamps to the segment, so beyond an end the distance is to that
    // end point, which is what gives lines round caps. For a=(0,0), b=(4,0), p=(5,3), t is 20/16
    // clamped to 1 and the distance is that of (1,3), about 3.16. When a equals b, t stays 0 and
    // the distance to that point is returned.
    const float len2 = vx * vx + vy * vy;
    const float t = len2 > 0.0f ? clamp01((wx * vx + wy * vy) / len2) : 0.0f;
    return length2(wx - vx * t, wy - vy * t);
}

}  // namespace

// [SECTION] colours

/** The colour with another alpha. */
ArtColor artAlpha(ArtColor c, uint8_t alpha)
{
    c.a = alpha;
    return c;
}

/** Linear mix of two colours. */
ArtColor artMix(ArtColor a, ArtColor b, float t)
{
    // Callers such as the gradient paints pass t unclamped and rely on this to hold the end
    // colours beyond either end.
    t = clamp01(t);
    // Alpha is mixed on its own like the other channels, without weighting the colours by it.
    // Mixing 0 and 255 at 0.5 gives 127.5, which rounds to 128.
    auto mix = [t](uint8_t x, uint8_t y) { return toByte(static_cast<float>(x) + (static_cast<float>(y) - x) * t); };
    return ArtColor{mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

/** Colour towards black (factor < 1) or white (factor > 1). */
ArtColor artShade(ArtColor c, float factor)
{
    if (factor <= 1.0f) {
        const float f = std::max(factor, 0.0f);
        return ArtColor{toByte(c.r * f), toByte(c.g * f), toByte(c.b * f), c.a};
    }
    // White takes the alpha of c so that the mix changes only the colour. A factor of 1.5 moves
    // each channel halfway to white, 100 becoming 178, and 2 or more gives pure white.
    const ArtColor white{255, 255, 255, c.a};
    return artMix(c, white, std::min(factor - 1.0f, 1.0f));
}

// [SECTION] canvas

/** A canvas filled with one colour. */
ArtCanvas artCanvas(int w, int h, ArtColor fill)
{
    ArtCanvas c;
    // Negative sizes become 0, giving an empty canvas on which every later read or write falls
    // outside and is ignored.
    c.w = std::max(w, 0);
    c.h = std::max(h, 0);
    c.rgba.resize(static_cast<size_t>(c.w) * static_cast<size_t>(c.h) * 4);
    artClear(c, fill);
    return c;
}

/** The pixel at (x, y). */
ArtColor artGet(const ArtCanvas& c, int x, int y)
{
    // Reading outside is allowed and yields ART_TRANSPARENT, which artMaskAlpha relies on when the
    // mask is smaller than the canvas.
    if (x < 0 || y < 0 || x >= c.w || y >= c.h) return ART_TRANSPARENT;
    const uint8_t* p = &c.rgba[(static_cast<size_t>(y) * static_cast<size_t>(c.w) + static_cast<size_t>(x)) * 4];
    return ArtColor{p[0], p[1], p[2], p[3]};
}

/** Overwrites the pixel at (x, y). */
void artSet(ArtCanvas& c, int x, int y, ArtColor color)
{
    if (x < 0 || y < 0 || x >= c.w || y >= c.h) return;
    uint8_t* p = &c.rgba[(static_cast<size_t>(y) * static_cast<size_t>(c.w) + static_cast<size_t>(x)) * 4];
    p[0] = color.r;
    p[1] = color.g;
    p[2] = color.b;
    p[3] = color.a;
}

/** Source-over composite of one pixel with a coverage. */
void artBlend(ArtCanvas& c, int x, int y, ArtColor color, float cov)
{
    if (x < 0 || y < 0 || x >= c.w || y >= c.h) return;
    // Coverage scales the source alpha, so anti-aliased edges and the opacity of artComposite go
    // through the same formula.
    const float sa = static_cast<float>(color.a) / 255.0f * clamp01(cov);
    if (sa <= 0.0f) return;
    uint8_t* p = &c.rgba[(static_cast<size_t>(y) * static_cast<size_t>(c.w) + static_cast<size_t>(x)) * 4];
    const float da = static_cast<float>(p[3]) / 255.0f;
    // The result alpha is the source plus whatever of the destination still shows through. Colours
    // are weighted by their alpha and divided by this sum because the canvas stores straight
    // colour. An opaque red at coverage 0.5 over an empty pixel thus stays full red with alpha
    // 128, instead of turning dark.
    const float oa = sa + da * (1.0f - sa);
    if (oa <= 0.0f) return;
    auto ch = [&](uint8_t s, uint8_t d) {
        return toByte((static_cast<float>(s) * sa + static_cast<float>(d) * da * (1.0f - sa)) / oa);
    };
    p[0] = ch(color.r, p[0]);
    p[1] = ch(color.g, p[1]);
    p[2] = ch(color.b, p[2]);
    p[3] = toByte(oa * 255.0f);
}

/** Overwrites the whole canvas. */
void artClear(ArtCanvas& c, ArtColor color)
{
    for (size_t i = 0; i + 3 < c.rgba.size(); i += 4) {
        c.rgba[i] = color.r;
        c.rgba[i + 1] = color.g;
        c.rgba[i + 2] = color.b;
        c.rgba[i + 3] = color.a;
    }
}

/** Composites src over dst at (dx, dy). */
void artComposite(ArtCanvas& dst, const ArtCanvas& src, int dx, int dy, float opacity)
{
    // Offsets may be negative or run past dst, since artBlend drops the pixels that land outside.
    for (int y = 0; y < src.h; y++) {
        for (int x = 0; x < src.w; x++) artBlend(dst, dx + x, dy + y, artGet(src, x, y), opacity);
    }
}

/** Multiplies alpha by a mask's alpha. */
void artMaskAlpha(ArtCanvas& c, const ArtCanvas& mask)
{
    // The mask is laid on the canvas from the top left, pixel for pixel, without scaling. Only its
    // alpha counts: 128 masked by 128 gives 64, and the canvas colours stay as they are.
    for (int y = 0; y < c.h; y++) {
        for (int x = 0; x < c.w; x++) {
            ArtColor p = artGet(c, x, y);
            p.a = toByte(static_cast<float>(p.a) * static_cast<float>(artGet(mask, x, y).a) / 255.0f);
            artSet(c, x, y, p);
        }
    }
}

namespace {

/** Failures reported so far. */
int g_failures = 0;

/** Writes a canvas as PNG, or as a colour-keyed 24-bit BMP; false when it could not. */
bool saveImage(const std::filesystem::path& path, const std::string& rel, const ArtCanvas& canvas)
{
    // The error code overload keeps a failed directory creation from throwing a filesystem error.
    // The code is not examined, as a missing directory then shows up as a failed save below.
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    // The format follows the suffix of rel, compared case-sensitively, and anything other than
    // .bmp is written as PNG.
    const bool bmp = rel.size() > 4 && rel.compare(rel.size() - 4, 4, ".bmp") == 0;
    if (!bmp) {
        // The surface borrows the canvas memory instead of copying it, so freeing it leaves the
        // pixels alone and the canvas must outlive it. RGBA32 names the byte order r, g, b, a on
        // any endianness, matching the canvas layout.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(canvas.rgba.data()), canvas.w,
                                                            canvas.h, 32, canvas.w * 4, SDL_PIXELFORMAT_RGBA32);
        if (!s) return false;
        const int rc = IMG_SavePNG(s, path.string().c_str());
        SDL_FreeSurface(s);
        return rc == 0;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, canvas.w, canvas.h, 24, SDL_PIXELFORMAT_RGB24);
    if (!s) return false;
    for (int y = 0; y < canvas.h; y++) {
        // Rows are reached through the pitch because SDL may pad them beyond three bytes per
        // pixel.
        uint8_t* row = static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * static_cast<size_t>(s->pitch);
        for (int x = 0; x < canvas.w; x++) {
            const ArtColor p = artGet(canvas, x, y);
            ArtColor out = ART_KEY_MAGENTA;
            // The 24-bit file has no alpha, so each pixel becomes either the key colour or opaque.
            // Alpha 127 is keyed out, while 128 and above is blended over ART_NAVY_DEEP, which at
            // alpha 200 contributes about 22 percent.
            if (p.a >= 128) {
                ArtCanvas one = artCanvas(1, 1, ART_NAVY_DEEP);
                artBlend(one, 0, 0, p);
                out = artGet(one, 0, 0);
                // Never produce the key colour by accident.
                if (out.r == 255 && out.g == 0 && out.b == 255) out.g = 1;
            }
            row[x * 3 + 0] = out.r;
            row[x * 3 + 1] = out.g;
            row[x * 3 + 2] = out.b;
        }
    }
    const int rc = SDL_SaveBMP(s, path.string().c_str());
    SDL_FreeSurface(s);
    return rc == 0;
}

}  // namespace

/** Counts and prints a failure. */
void artFailed(const std::string& message)
{
    ++g_failures;
    std::fprintf(stderr, "vk_artgen: %s\n", message.c_str());
}

/** See artgen.h. */
int artFailures() { return g_failures; }

/** Writes a canvas as PNG, or as a colour-keyed 24-bit BMP. */
bool artSaveImage(const std::string& root, const std::string& rel, const ArtCanvas& canvas)
{
    // The path operator drops root when rel is absolute, so rel has to be a relative path.
    const bool ok = saveImage(std::filesystem::path(root) / rel, rel, canvas);
    if (!ok) artFailed("cannot write " + rel);
    return ok;
}

// [SECTION] shapes

/** Axis-aligned rectangle. */
ArtShape artShapeRect(float x, float y, float w, float h) { return artShapeRoundRect(x, y, w, h, 0.0f); }

/** Rectangle with rounded corners. */
ArtShape artShapeRoundRect(float x, float y, float w, float h, float radius)
{
    const float hx = w * 0.5f, hy = h * 0.5f;
    const float cx = x + hx, cy = y + hy;
    // The radius cannot exceed half the shorter side: a 10 by 4 rectangle with radius 9 gets 2 and
    // becomes a capsule.
    const float r = std::clamp(radius, 0.0f, std::min(hx, hy));
    ArtShape s;
    s.distance = [=](float px, float py) {
        // Measures from an inner box shrunk by r, then takes r off again, which rounds the
        // corners. For a 10 by 10 box at the origin with r 2, the point (12,5) gives qx 4 and qy
        // -3, so 4 - 2 = 2 outside. The centre gives -3 for both, so -3 - 2 = -5 inside.
        const float qx = std::fabs(px - cx) - (hx - r);
        const float qy = std::fabs(py - cy) - (hy - r);
        const float outside = length2(std::max(qx, 0.0f), std::max(qy, 0.0f));
        return outside + std::min(std::max(qx, qy), 0.0f) - r;
    };
    // The box must enclose the whole shape, because artDrawPaint looks at nothing beyond it except
    // a small margin.
    s.x0 = x;
    s.y0 = y;
    s.x1 = x + w;
    s.y1 = y + h;
    return s;
}

/** Filled circle. */
ArtShape artShapeDisc(float cx, float cy, float r)
{
    ArtShape s;
    s.distance = [=](float px, float py) { return length2(px - cx, py - cy) - r; };
    s.x0 = cx - r;
    s.y0 = cy - r;
    s.x1 = cx + r;
    s.y1 = cy + r;
    return s;
}

/** Ring centred on the circle of radius r. */
ArtShape artShapeRing(float cx, float cy, float r, float thickness)
{
    const float half = thickness * 0.5f;
    ArtShape s;
    // The band lies half on each side of radius r. With r 10 and thickness 4, a point 11 from the
    // centre gives 1 - 2 = -1, inside, and one at 13 gives 1, outside.
    s.distance = [=](float px, float py) { return std::fabs(length2(px - cx, py - cy) - r) - half; };
    s.x0 = cx - r - half;
    s.y0 = cy - r - half;
    s.x1 = cx + r + half;
    s.y1 = cy + r + half;
    return s;
}

/** Line with round ends. */
ArtShape artShapeLine(float x0, float y0, float x1, float y1, float width)
{
    const float half = width * 0.5f;
    ArtShape s;
    s.distance = [=](float px, float py) { return segmentDistance(px, py, x0, y0, x1, y1) - half; };
    s.x0 = std::min(x0, x1) - half;
    s.y0 = std::min(y0, y1) - half;
    s.x1 = std::max(x0, x1) + half;
    s.y1 = std::max(y0, y1) + half;
    return s;
}

/** Simple polygon. */
ArtShape artShapePolygon(const std::vector<ArtPoint>& points)
{
    ArtShape s;
    if (points.size() < 3) {
        // Fewer than three points enclose no area; the huge distance gives zero coverage
        // everywhere, so nothing is drawn.
        s.distance = [](float, float) { return 1e9f; };
        return s;
    }
    // The points are captured by value, so the shape stays valid after the caller's vector is
    // gone.
    s.distance = [points](float px, float py) {
        float best = 1e9f;
        bool inside = false;
        const size_t n = points.size();
        // Starting j at the last point includes the closing edge, so callers need not repeat the
        // first point.
        for (size_t i = 0, j = n - 1; i < n; j = i++) {
            const ArtPoint& a = points[i];
            const ArtPoint& b = points[j];
            best = std::min(best, segmentDistance(px, py, a.x, a.y, b.x, b.y));
            // Even-odd test: each edge crossed by a ray to the right flips the state. Comparing
            // both ends with the same strict test counts a shared vertex consistently and skips
            // horizontal edges, which also keeps the division away from zero.
            if ((a.y > py) != (b.y > py) && px < (b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x) inside = !inside;
        }
        return inside ? -best : best;
    };
    s.x0 = s.x1 = points[0].x;
    s.y0 = s.y1 = points[0].y;
    for (const ArtPoint& p : points) {
        s.x0 = std::min(s.x0, p.x);
        s.y0 = std::min(s.y0, p.y);
        s.x1 = std::max(s.x1, p.x);
        s.y1 = std::max(s.y1, p.y);
    }
    return s;
}

/** Regular polygon or star. */
ArtShape artShapeStar(float cx, float cy, float r, float innerR, int n, float rotation)
{
    std::vector<ArtPoint> pts;
    // An inner radius of zero or less, or equal to r, gives a plain polygon with n corners.
    // Otherwise inner corners are placed between the outer ones, so n = 5 yields 10 points, 36
    // degrees apart.
    const bool star = innerR > 0.0f && innerR != r;
    const int count = std::max(n, 3) * (star ? 2 : 1);
    for (int i = 0; i < count; i++) {
        const float radius = (star && (i % 2 == 1)) ? innerR : r;
        // Rotation is in degrees. Since y grows downwards, the -90 puts the first corner at the
        // top and positive rotation turns clockwise.
        const float angle = (rotation - 90.0f) * ART_PI / 180.0f + 2.0f * ART_PI * static_cast<float>(i) / count;
        pts.push_back(ArtPoint{cx + radius * std::cos(angle), cy + radius * std::sin(angle)});
    }
    return artShapePolygon(pts);
}

/** Union of two shapes. */
ArtShape artShapeUnion(const ArtShape& a, const ArtShape& b)
{
    ArtShape s;
    s.distance = [a, b](float px, float py) { return std::min(a.distance(px, py), b.distance(px, py)); };
    s.x0 = std::min(a.x0, b.x0);
    s.y0 = std::min(a.y0, b.y0);
    s.x1 = std::max(a.x1, b.x1);
    s.y1 = std::max(a.y1, b.y1);
    return s;
}

/** Intersection of two shapes. */
ArtShape artShapeIntersect(const ArtShape& a, const ArtShape& b)
{
    ArtShape s;
    s.distance = [a, b](float px, float py) { return std::max(a.distance(px, py), b.distance(px, py)); };
    // Only the overlap of both boxes can hold covered pixels. For shapes that lie apart the box
    // may come out inverted, and the distance function still rejects any pixel visited.
    s.x0 = std::max(a.x0, b.x0);
    s.y0 = std::max(a.y0, b.y0);
    s.x1 = std::min(a.x1, b.x1);
    s.y1 = std::min(a.y1, b.y1);
    return s;
}

/** a with b cut out. */
ArtShape artShapeSubtract(const ArtShape& a, const ArtShape& b)
{
    ArtShape s;
    // Negating b's distance swaps its inside and outside, so the result is a intersected with
    // everything outside b. It can never reach beyond a, which is why a's box is enough.
    s.distance = [a, b](float px, float py) { return std::max(a.distance(px, py), -b.distance(px, py)); };
    s.x0 = a.x0;
    s.y0 = a.y0;
    s.x1 = a.x1;
    s.y1 = a.y1;
    return s;
}

/** The band just inside a shape's edge. */
ArtShape artShapeOutline(const ArtShape& inner, float thickness)
{
    ArtShape s = inner;
    s.distance = [inner, thickness](float px, float py) {
        const float d = inner.distance(px, py);
        // Keeps points that are inside the shape but no deeper than thickness. With thickness 3, d
        // = -1 gives -1, inside the band, while d = -5 gives 2, in the hole. The outer edge does
        // not move, so the copied box still fits.
        return std::max(d, -d - thickness);
    };
    return s;
}

// [SECTION] paints

/** One colour everywhere. */
ArtPaint artPaintFlat(ArtColor c)
{
    return [c](float, float) { return c; };
}

/** Linear gradient. */
ArtPaint artPaintLinear(float x0, float y0, ArtColor c0, float x1, float y1, ArtColor c1)
{
    const float dx = x1 - x0, dy = y1 - y0;
    const float len2 = dx * dx + dy * dy;
    return [=](float px, float py) {
        // Projects the point onto the gradient line, 0 at the first end and 1 at the second;
        // artMix clamps the rest. When both ends coincide the paint is c0 throughout.
        const float t = len2 > 0.0f ? ((px - x0) * dx + (py - y0) * dy) / len2 : 0.0f;
        return artMix(c0, c1, t);
    };
}

/** Radial gradient. */
ArtPaint artPaintRadial(float cx, float cy, float r, ArtColor c0, ArtColor c1)
{
    return [=](float px, float py) {
        const float t = r > 0.0f ? length2(px - cx, py - cy) / r : 1.0f;
        return artMix(c0, c1, t);
    };
}

/** Fills a shape with a colour. */
void artDraw(ArtCanvas& c, const ArtShape& shape, ArtColor color) { artDrawPaint(c, shape, artPaintFlat(color)); }

/** Fills a shape with a paint. */
void artDrawPaint(ArtCanvas& c, const ArtShape& shape, const ArtPaint& paint)
{
    if (!shape.distance) return;
    // The extra pixel on each side leaves room for the half pixel of coverage that falls outside
    // the edge. Clipping to the canvas here saves visiting pixels artBlend would drop, and an
    // empty canvas gives an upper limit of -1, so the loops do not run.
    const int x0 = std::max(0, static_cast<int>(std::floor(shape.x0)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(shape.y0)) - 1);
    const int x1 = std::min(c.w - 1, static_cast<int>(std::ceil(shape.x1)) + 1);
    const int y1 = std::min(c.h - 1, static_cast<int>(std::ceil(shape.y1)) + 1);
    for (int y = y0; y <= y1; y++) {
        for (int x = x0; x <= x1; x++) {
            // Sampling at pixel centres keeps edges on whole coordinates sharp. With a right edge
            // at 10, pixel 9 is at distance -0.5 and fully covered, and pixel 10 is at 0.5 and
            // untouched.
            const float px = static_cast<float>(x) + 0.5f;
            const float py = static_cast<float>(y) + 0.5f;
            const float cov = coverage(shape.distance(px, py));
            if (cov > 0.0f) artBlend(c, x, y, paint(px, py), cov);
        }
    }
}

// [SECTION] convenience primitives

/** Pixel-aligned rectangle fill. */
void artFillRect(ArtCanvas& c, int x, int y, int w, int h, ArtColor color)
{
    // The far edges are exclusive, and a zero or negative size draws nothing. Translucent colours
    // are blended with what is there, unlike artSet and artClear, which overwrite.
    for (int j = std::max(y, 0); j < std::min(y + h, c.h); j++) {
        for (int i = std::max(x, 0); i < std::min(x + w, c.w); i++) artBlend(c, i, j, color);
    }
}

/** Pixel-aligned rectangle outline. */
void artRect(ArtCanvas& c, int x, int y, int w, int h, int thickness, ArtColor color)
{
    // A thickness below 1 is raised to 1, and a large one is capped from the shorter side.
    const int t = std::max(1, std::min(thickness, std::min(w, h) / 2 + 1));
    artFillRect(c, x, y, w, t, color);
    artFillRect(c, x, y + h - t, w, t, color);
    // The sides cover only the rows between the top and bottom bands, so a translucent colour is
    // not blended twice in the corners. A 10 by 10 outline of thickness 2 has bands at rows 0-1
    // and 8-9, leaving six rows here.
    artFillRect(c, x, y + t, t, h - 2 * t, color);
    artFillRect(c, x + w - t, y + t, t, h - 2 * t, color);
}

/** Filled rounded rectangle. */
void artRoundRect(ArtCanvas& c, float x, float y, float w, float h, float radius, ArtColor color)
{
    artDraw(c, artShapeRoundRect(x, y, w, h, radius), color);
}

/** Rounded rectangle outline. */
void artRoundRectOutline(ArtCanvas& c, float x, float y, float w, float h, float radius, float thickness,
                         ArtColor color)
{
    artDraw(c, artShapeOutline(artShapeRoundRect(x, y, w, h, radius), thickness), color);
}

/** Bevelled frame lit from the top left. */
void artBevelFrame(ArtCanvas& c, float x, float y, float w, float h, float radius, float thickness, ArtColor light,
                   ArtColor dark)
{
    const ArtShape band = artShapeOutline(artShapeRoundRect(x, y, w, h, radius), thickness);
    const float cx = x + w * 0.5f, cy = y + h * 0.5f;
    // Sets the width of the light-to-dark transition, with a floor that keeps the division below
    // off zero. For a 40 by 40 frame it is 20, so the blend runs while the summed x and y offsets
    // from the centre go from -10 to 10.
    const float span = std::max(w + h, 1.0f) * 0.25f;
    artDrawPaint(c, band, [=](float px, float py) {
        // Above the anti-diagonal through the centre is lit, below it shaded, blended over a
        // narrow band so the corners turn smoothly.
        const float t = ((px - cx) + (py - cy)) / span;
        return artMix(light, dark, clamp01(0.5f + t));
    });
}

/** Anti-aliased line with round ends. */
void artLine(ArtCanvas& c, float x0, float y0, float x1, float y1, float width, ArtColor color)
{
    artDraw(c, artShapeLine(x0, y0, x1, y1, width), color);
}

/** Anti-aliased disc. */
void artDisc(ArtCanvas& c, float cx, float cy, float r, ArtColor color) { artDraw(c, artShapeDisc(cx, cy, r), color); }

/** Anti-aliased ring. */
void artRing(ArtCanvas& c, float cx, float cy, float r, float thickness, ArtColor color)
{
    artDraw(c, artShapeRing(cx, cy, r, thickness), color);
}

/** Anti-aliased polygon. */
void artPolygon(ArtCanvas& c, const std::vector<ArtPoint>& points, ArtColor color)
{
    artDraw(c, artShapePolygon(points), color);
}

/** Linear gradient over a rectangle. */
void artLinearGradient(ArtCanvas& c, float x, float y, float w, float h, ArtColor from, ArtColor to, bool vertical)
{
    // The gradient runs from edge to edge while pixels are sampled at their centres, so over a
    // height of 10 the first row is at 0.05 and the last at 0.95.
    const ArtPaint paint =
        vertical ? artPaintLinear(x, y, from, x, y + h, to) : artPaintLinear(x, y, from, x + w, y, to);
    artDrawPaint(c, artShapeRect(x, y, w, h), paint);
}

/** Disc with a radial gradient. */
void artRadialGradient(ArtCanvas& c, float cx, float cy, float r, ArtColor inner, ArtColor outer)
{
    artDrawPaint(c, artShapeDisc(cx, cy, r), artPaintRadial(cx, cy, r, inner, outer));
}

/** Soft glow fading out to radius r. */
void artGlow(ArtCanvas& c, float cx, float cy, float r, ArtColor color)
{
    if (r <= 0.0f) return;
    artDrawPaint(c, artShapeDisc(cx, cy, r), [=](float px, float py) {
        // Squaring the falloff makes the glow drop quickly and end softly: full alpha at the
        // centre, a quarter at half the radius, none at r. The early return above keeps r from
        // being a zero divisor.
        const float t = clamp01(1.0f - length2(px - cx, py - cy) / r);
        return artAlpha(color, toByte(static_cast<float>(color.a) * t * t));
    });
}

// [SECTION] repeatable variation

/** Next 32-bit value (xorshift32). */
uint32_t ArtRandom::next()
{
    // The same state always yields the same sequence, so changing a shift or the order of draws
    // changes everything derived from it. The state must not be zero, since zero maps to itself
    // and would repeat forever.
    uint32_t x = state;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    state = x;
    return x;
}

/** Uniform float in [0, 1). */
float ArtRandom::uniform() { return static_cast<float>(next() >> 8) / 16777216.0f; }

/** Float in [lo, hi). */
float ArtRandom::between(float lo, float hi) { return lo + (hi - lo) * uniform(); }

/** Integer in lo..hi. */
int ArtRandom::range(int lo, int hi)
{
    // An empty or single-value range returns without drawing a number, so it does not advance the
    // sequence for later calls.
    if (hi <= lo) return lo;
    // The added 1 makes hi reachable: for 3..5 the span is 3 and the remainder 0 to 2 gives 3, 4
    // or 5.
    const uint32_t span = static_cast<uint32_t>(hi - lo) + 1u;
    return lo + static_cast<int>(next() % span);
}
