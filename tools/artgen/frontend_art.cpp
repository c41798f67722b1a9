// frontend_art.cpp: the front end's pictures: the menu, game-over and victory
// backgrounds, the title lettering and its author line, the imperial emblem, the maker's
// logo and icon, the expansion icons and the developer-build save mark.
//
// Lettering is set in the game's own free font (data/fonts/DejaVuSans-Bold.ttf) through
// SDL_ttf and then painted here: a gradient fill, a dark outline and a soft glow, all
// made from the glyphs' coverage.
#include "tools/artgen/artgen.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// [SECTION] masks

/** A coverage mask (0..1), row-major. */
struct Mask {
    int w = 0;
    int h = 0;
    std::vector<float> a;
    float at(int x, int y) const
    {
        return x < 0 || y < 0 || x >= w || y >= h ? 0.0f : a[static_cast<size_t>(y) * w + x];
    }
};

/** An empty mask. */
Mask maskMake(int w, int h) { return Mask{w, h, std::vector<float>(static_cast<size_t>(w) * h, 0.0f)}; }

/** Renders text in the font at a pixel size into the mask with its top-left at (x, y);
 *  extra spacing between letters. Returns the width drawn. */
int maskText(Mask& m, const std::string& root, const std::string& text, int size, int x, int y, int spacing)
{
    TTF_Font* font = TTF_OpenFont((root + "/fonts/DejaVuSans-Bold.ttf").c_str(), size);
    if (font == nullptr) {
        artFailed("cannot open " + root + "/fonts/DejaVuSans-Bold.ttf");
        return 0;
    }
    int pen = x;
    for (char ch : text) {
        const char s[2] = {ch, 0};
        if (ch == ' ') {
            pen += size / 3 + spacing;
            continue;
        }
        SDL_Surface* g = TTF_RenderUTF8_Blended(font, s, SDL_Color{255, 255, 255, 255});
        if (g == nullptr) continue;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(g, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(g);
        if (rgba == nullptr) continue;
        for (int gy = 0; gy < rgba->h; ++gy) {
            const uint8_t* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(gy) * rgba->pitch;
            for (int gx = 0; gx < rgba->w; ++gx) {
                const int px = pen + gx, py = y + gy;
                if (px < 0 || py < 0 || px >= m.w || py >= m.h) continue;
                float& v = m.a[static_cast<size_t>(py) * m.w + px];
                v = std::max(v, row[gx * 4 + 3] / 255.0f);
            }
        }
        pen += rgba->w + spacing;
        SDL_FreeSurface(rgba);
    }
    TTF_CloseFont(font);
    return pen - x - spacing;
}

/** The width text would take. */
int textWidth(const std::string& root, const std::string& text, int size, int spacing)
{
    Mask probe = maskMake(4096, size * 2);
    return maskText(probe, root, text, size, 0, 0, spacing);
}

/** A box blur of the given radius, run passes times (close to a Gaussian). */
Mask maskBlur(const Mask& in, int radius, int passes)
{
    Mask m = in;
    Mask tmp = maskMake(in.w, in.h);
    const float k = 1.0f / static_cast<float>(2 * radius + 1);
    for (int p = 0; p < passes; ++p) {
        for (int y = 0; y < m.h; ++y) {
            float sum = 0;
            for (int x = -radius; x <= radius; ++x) sum += m.at(x, y);
            for (int x = 0; x < m.w; ++x) {
                tmp.a[static_cast<size_t>(y) * m.w + x] = sum * k;
                sum += m.at(x + radius + 1, y) - m.at(x - radius, y);
            }
        }
        for (int x = 0; x < m.w; ++x) {
            float sum = 0;
            for (int y = -radius; y <= radius; ++y) sum += tmp.at(x, y);
            for (int y = 0; y < m.h; ++y) {
                m.a[static_cast<size_t>(y) * m.w + x] = sum * k;
                sum += tmp.at(x, y + radius + 1) - tmp.at(x, y - radius);
            }
        }
    }
    return m;
}

/** The mask grown by r pixels (the largest coverage within a square of radius r). */
Mask maskDilate(const Mask& in, int r)
{
    Mask out = maskMake(in.w, in.h);
    for (int y = 0; y < in.h; ++y)
        for (int x = 0; x < in.w; ++x) {
            float best = 0;
            for (int dy = -r; dy <= r && best < 1.0f; ++dy)
                for (int dx = -r; dx <= r; ++dx)
                    if (dx * dx + dy * dy <= r * r) best = std::max(best, in.at(x + dx, y + dy));
            out.a[static_cast<size_t>(y) * in.w + x] = best;
        }
    return out;
}

/** Composites a paint over the canvas through the mask, with an opacity. */
void paintMask(ArtCanvas& c, const Mask& m, const ArtPaint& paint, float opacity = 1.0f)
{
    for (int y = 0; y < c.h && y < m.h; ++y)
        for (int x = 0; x < c.w && x < m.w; ++x) {
            const float v = m.a[static_cast<size_t>(y) * m.w + x] * opacity;
            if (v > 0.002f) artBlend(c, x, y, paint(x + 0.5f, y + 0.5f), std::min(1.0f, v));
        }
}

// [SECTION] space backgrounds

/** A field of stars: mostly faint points, a few bright ones with a glow. */
void starField(ArtCanvas& c, ArtRandom& rnd, int count, ArtColor tint)
{
    for (int i = 0; i < count; ++i) {
        const float x = rnd.between(0, static_cast<float>(c.w));
        const float y = rnd.between(0, static_cast<float>(c.h));
        const float b = rnd.uniform();
        const ArtColor col = artMix(ART_WHITE, tint, rnd.between(0.0f, 0.5f));
        if (b > 0.985f) {
            artGlow(c, x, y, rnd.between(6, 14), artAlpha(col, 150));
            artDisc(c, x, y, 1.4f, ART_WHITE);
        } else {
            artDisc(c, x, y, b > 0.8f ? 1.0f : 0.6f, artAlpha(col, static_cast<uint8_t>(60 + 170 * b)));
        }
    }
}

/** Soft clouds of colour around a few centres. */
void nebula(ArtCanvas& c, ArtRandom& rnd, const std::vector<ArtColor>& colours, int clouds, float scale)
{
    for (int i = 0; i < clouds; ++i) {
        const ArtColor col = colours[static_cast<size_t>(i) % colours.size()];
        const float x = rnd.between(-0.1f, 1.1f) * c.w;
        const float y = rnd.between(-0.1f, 0.9f) * c.h;
        artGlow(c, x, y, rnd.between(0.2f, 0.45f) * c.w * scale,
                artAlpha(col, static_cast<uint8_t>(rnd.range(28, 60))));
    }
}

/** A planet's limb rising from below the picture: a dark disc lit from above, faint
 *  cloud bands, a bright rim and a soft atmosphere fading outwards. */
void planetLimb(ArtCanvas& c, float cx, float cy, float r, ArtColor atmosphere, ArtColor surface, uint32_t seed)
{
    const float halo = 46.0f;
    artDrawPaint(c, artShapeRing(cx, cy, r + halo / 2, halo), [=](float px, float py) {
        const float d = std::sqrt((px - cx) * (px - cx) + (py - cy) * (py - cy)) - r;
        const float t = std::clamp(1.0f - d / halo, 0.0f, 1.0f);
        return artAlpha(atmosphere, static_cast<uint8_t>(150 * t * t * t));
    });
    artDrawPaint(c, artShapeDisc(cx, cy, r), artPaintRadial(cx, cy - r, r * 0.3f, surface, artShade(surface, 0.3f)));
    ArtRandom rnd(seed);
    for (int i = 0; i < 14; ++i) {
        const float rr = r - rnd.between(8, r * 0.06f);
        artDraw(c, artShapeIntersect(artShapeRing(cx, cy, rr, rnd.between(2, 7)), artShapeDisc(cx, cy, r - 2)),
                artAlpha(artMix(surface, ART_WHITE, 0.35f), static_cast<uint8_t>(rnd.range(10, 28))));
    }
    artDraw(c, artShapeRing(cx, cy, r - 1.0f, 2.5f), artAlpha(artMix(atmosphere, ART_WHITE, 0.5f), 230));
}

/** The title screen's background. */
void drawMenuBackground(const std::string& root)
{
    ArtCanvas c = artCanvas(1280, 720);
    artLinearGradient(c, 0, 0, 1280, 720, ART_SPACE_BLACK, ART_NAVY_DEEP, true);
    ArtRandom rnd(7101);
    nebula(c, rnd, {ART_VIOLET, ART_TEAL, ART_CYAN, ArtColor{60, 40, 130, 255}}, 12, 1.1f);
    starField(c, rnd, 1400, ART_CYAN_PALE);
    planetLimb(c, 640, 720 + 2300, 2400, ART_CYAN, ArtColor{24, 48, 80, 255}, 71011);
    artSaveImage(root, "images/background/menu.png", c);
}

/** The game-over background: a red, smoky sky over a dark world. */
void drawGameOverBackground(const std::string& root)
{
    ArtCanvas c = artCanvas(1280, 720);
    artLinearGradient(c, 0, 0, 1280, 720, ArtColor{8, 4, 6, 255}, ArtColor{30, 8, 10, 255}, true);
    ArtRandom rnd(7105);
    nebula(c, rnd, {ART_RED_DARK, ArtColor{140, 50, 20, 255}, ArtColor{70, 20, 40, 255}}, 8, 1.0f);
    starField(c, rnd, 600, ART_ORANGE);
    planetLimb(c, 260, 720 + 520, 700, ART_RED, ArtColor{48, 24, 20, 255}, 71051);
    artSaveImage(root, "images/background/gameover.png", c);
}

/** The victory background: a golden dawn with rays. */
void drawVictoryBackground(const std::string& root)
{
    ArtCanvas c = artCanvas(1280, 720);
    artLinearGradient(c, 0, 0, 1280, 720, ART_NAVY_DEEP, ArtColor{40, 28, 10, 255}, true);
    ArtRandom rnd(7106);
    nebula(c, rnd, {ART_GOLD_DARK, ART_VIOLET, ART_GOLD}, 8, 1.0f);
    starField(c, rnd, 900, ART_GOLD_LIGHT);
    const float sx = 900, sy = 260;
    for (int i = 0; i < 24; ++i) {
        const float a = static_cast<float>(i) * 3.14159265f * 2.0f / 24.0f;
        artLine(c, sx, sy, sx + std::cos(a) * 2400, sy + std::sin(a) * 2400, 18.0f, artAlpha(ART_GOLD_LIGHT, 14));
    }
    artGlow(c, sx, sy, 420, artAlpha(ART_GOLD, 150));
    artGlow(c, sx, sy, 90, ART_GOLD_LIGHT);
    artDisc(c, sx, sy, 26, ART_WHITE);
    planetLimb(c, 640, 720 + 2300, 2400, ART_GOLD, ArtColor{40, 44, 70, 255}, 71061);
    artSaveImage(root, "images/background/victory.png", c);
}

// [SECTION] title, author line and emblem

/** "VASKARON II" in gold with a dark outline and a cyan glow. */
void drawTitle(const std::string& root)
{
    ArtCanvas c = artCanvas(1024, 250);
    const int size = 100, spacing = 9;
    const std::string word = "VASKARON";
    const int wWord = textWidth(root, word, size, spacing);
    const int wTwo = textWidth(root, "II", size, spacing);
    const int x0 = (1024 - (wWord + 34 + wTwo)) / 2;
    const int y0 = 4;
    Mask letters = maskMake(1024, 250);
    maskText(letters, root, word, size, x0, y0, spacing);
    Mask two = maskMake(1024, 250);
    maskText(two, root, "II", size, x0 + wWord + 34, y0, spacing);
    Mask all = letters;
    for (size_t i = 0; i < all.a.size(); ++i) all.a[i] = std::max(all.a[i], two.a[i]);
    paintMask(c, maskBlur(maskDilate(all, 6), 8, 3), artPaintFlat(ART_CYAN), 0.55f);
    paintMask(c, maskDilate(all, 4), artPaintFlat(ART_SPACE_BLACK), 0.95f);
    paintMask(c, maskDilate(all, 1), artPaintFlat(ART_GOLD_DARK));
    paintMask(c, letters, artPaintLinear(0, y0 + 18, ART_GOLD_LIGHT, 0, y0 + 100, ART_GOLD_DARK));
    paintMask(c, two, artPaintLinear(0, y0 + 18, ART_CYAN_PALE, 0, y0 + 100, ART_TEAL));
    // A thin light line across the upper half of the letters, like polished metal.
    Mask shine = maskMake(1024, 250);
    for (int y = y0 + 38; y < y0 + 43; ++y)
        for (int x = 0; x < 1024; ++x) shine.a[static_cast<size_t>(y) * 1024 + x] = all.at(x, y) * 0.5f;
    paintMask(c, shine, artPaintFlat(ART_WHITE));
    artSaveImage(root, "images/background/title.png", c);
}

/** The author line drawn over the title picture. */
void drawTitleAuthor(const std::string& root)
{
    ArtCanvas c = artCanvas(1024, 250);
    const std::string line = "A  TORAVEL  GAME";
    const int size = 17, spacing = 4;
    const int w = textWidth(root, line, size, spacing);
    Mask m = maskMake(1024, 250);
    maskText(m, root, line, size, (1024 - w) / 2, 124, spacing);
    // A rule with a diamond each side of the line.
    const float ry = 134;
    const float half = static_cast<float>(w) / 2 + 18;
    artLine(c, 512 - half - 150, ry, 512 - half, ry, 1.5f, artAlpha(ART_GOLD, 200));
    artLine(c, 512 + half, ry, 512 + half + 150, ry, 1.5f, artAlpha(ART_GOLD, 200));
    for (float dx : {-half - 156, half + 156})
        artPolygon(c, {{512 + dx, ry - 5}, {517 + dx, ry}, {512 + dx, ry + 5}, {507 + dx, ry}}, ART_GOLD_LIGHT);
    paintMask(c, maskBlur(maskDilate(m, 2), 2, 2), artPaintFlat(ART_SPACE_BLACK), 0.9f);
    paintMask(c, m, artPaintFlat(ART_STEEL_LIGHT));
    artSaveImage(root, "images/background/title-author.png", c);
}

/** One feather of a wing: a tapered blade from the shoulder outwards. */
void feather(ArtCanvas& c, float sx, float sy, float angle, float length, float width, float side)
{
    const float dx = std::cos(angle), dy = std::sin(angle);
    const float nx = -dy, ny = dx;
    const float ex = sx + dx * length * side, ey = sy + dy * length;
    const std::vector<ArtPoint> blade{
        {sx + nx * width * 0.5f, sy + ny * width * 0.5f},
        {sx + dx * length * 0.7f * side + nx * width * 0.6f, sy + dy * length * 0.7f + ny * width * 0.6f},
        {ex, ey},
        {sx + dx * length * 0.7f * side - nx * width * 0.6f, sy + dy * length * 0.7f - ny * width * 0.6f},
        {sx - nx * width * 0.5f, sy - ny * width * 0.5f}};
    artDraw(c, artShapeOutline(artShapePolygon(blade), 2.5f), ART_GOLD_DARK);
    artDrawPaint(c, artShapePolygon(blade), artPaintLinear(sx, sy, ART_GOLD_LIGHT, ex, ey, ART_GOLD_DARK));
    artDraw(c, artShapeOutline(artShapePolygon(blade), 1.5f), artAlpha(ArtColor{60, 36, 8, 255}, 220));
}

/** The imperial emblem: two spread wings, a shield with a star, a crown above. */
void drawEmblem(const std::string& root)
{
    const int S = 512;
    ArtCanvas c = artCanvas(S, S);
    artGlow(c, 256, 260, 250, artAlpha(ART_CYAN, 40));
    artDraw(c, artShapeRing(256, 262, 200, 3), artAlpha(ART_GOLD, 110));
    artDraw(c, artShapeRing(256, 262, 214, 1.5f), artAlpha(ART_GOLD, 70));
    for (int side = -1; side <= 1; side += 2) {
        const float sx = 256 + side * 46.0f, sy = 230;
        for (int i = 0; i < 7; ++i) {
            const float a = (-0.95f + 0.24f * static_cast<float>(i)) * 1.0f;
            const float angle = side > 0 ? a : 3.14159265f - a;
            feather(c, sx, sy, angle, 230.0f - 14.0f * i, 30.0f - 1.5f * i, 1.0f);
        }
    }
    const std::vector<ArtPoint> shield{{196, 170}, {316, 170}, {316, 270}, {256, 340}, {196, 270}};
    artDraw(c, artShapeOutline(artShapePolygon(shield), 6), ART_GOLD);
    artDrawPaint(c, artShapePolygon(shield), artPaintLinear(0, 170, ART_NAVY_LIGHT, 0, 340, ART_NAVY_DEEP));
    artDraw(c, artShapeOutline(artShapePolygon(shield), 6), ART_GOLD);
    artGlow(c, 256, 245, 48, artAlpha(ART_CYAN, 170));
    artDraw(c, artShapeStar(256, 245, 40, 14, 8, 0), ART_CYAN_PALE);
    const std::vector<ArtPoint> crown{{206, 160}, {306, 160}, {318, 104}, {286, 132},
                                      {256, 92},  {226, 132}, {194, 104}};
    artDrawPaint(c, artShapePolygon(crown), artPaintLinear(0, 92, ART_GOLD_LIGHT, 0, 160, ART_GOLD_DARK));
    artDraw(c, artShapeOutline(artShapePolygon(crown), 2), artAlpha(ArtColor{60, 36, 8, 255}, 230));
    for (float x : {194.0f, 256.0f, 318.0f}) artDisc(c, x, x == 256.0f ? 88.0f : 100.0f, 8, ART_CYAN_PALE);
    // Slightly transparent, so that the title lettering stays clear over it.
    for (size_t i = 3; i < c.rgba.size(); i += 4) c.rgba[i] = static_cast<uint8_t>(c.rgba[i] * 0.82f);
    artSaveImage(root, "images/background/eagle.png", c);
}

// [SECTION] the maker's logo and icon

/** The maker's mark: a hexagon with a stylised tower. */
void makerMark(ArtCanvas& c, float cx, float cy, float r)
{
    artGlow(c, cx, cy, r * 1.3f, artAlpha(ART_CYAN, 70));
    artDrawPaint(c, artShapeStar(cx, cy, r, r, 6, 30),
                 artPaintLinear(cx, cy - r, ART_NAVY_LIGHT, cx, cy + r, ART_NAVY_DEEP));
    artDraw(c, artShapeOutline(artShapeStar(cx, cy, r, r, 6, 30), r * 0.08f), ART_CYAN);
    const float w = r * 0.16f;
    artDraw(c, artShapeRoundRect(cx - r * 0.5f, cy - r * 0.52f, r, w * 1.3f, w * 0.3f), ART_GOLD_LIGHT);
    artDraw(c, artShapeRoundRect(cx - w * 0.65f, cy - r * 0.52f, w * 1.3f, r * 1.05f, w * 0.3f), ART_GOLD);
    artDisc(c, cx, cy + r * 0.62f, w * 0.6f, ART_CYAN_PALE);
}

/** The logo of the intro's lower-left corner (drawn at its natural size). */
void drawMakerLogo(const std::string& root)
{
    ArtCanvas c = artCanvas(300, 128);
    makerMark(c, 62, 64, 52);
    Mask m = maskMake(300, 128);
    maskText(m, root, "TORAVEL", 30, 126, 44, 3);
    paintMask(c, maskBlur(maskDilate(m, 2), 3, 2), artPaintFlat(ART_SPACE_BLACK), 0.8f);
    paintMask(c, m, artPaintLinear(0, 44, ART_WHITE, 0, 80, ART_STEEL_LIGHT));
    artSaveImage(root, "images/background/logo-toravel.png", c);
    ArtCanvas icon = artCanvas(128, 128);
    makerMark(icon, 64, 64, 56);
    artSaveImage(root, "images/background/icon-toravel.png", icon);
}

// [SECTION] small marks

/** An expansion's icons: a numbered seal in gold (active) or grey (inactive). */
void drawExpansionIcons(const std::string& root)
{
    const char* numerals[4] = {"", "I", "II", "III"};
    for (int id = 1; id <= 3; ++id) {
        for (int active = 0; active <= 1; ++active) {
            ArtCanvas c = artCanvas(32, 32);
            const ArtColor rim = active ? ART_GOLD : ART_STEEL;
            const ArtColor face = active ? ART_NAVY_LIGHT : ArtColor{44, 48, 58, 255};
            artDrawPaint(c, artShapeStar(16, 16, 15, 15, 6, 30),
                         artPaintLinear(0, 1, artShade(face, 1.4f), 0, 31, face));
            artDraw(c, artShapeOutline(artShapeStar(16, 16, 15, 15, 6, 30), 2), rim);
            Mask m = maskMake(32, 32);
            const int w = textWidth(root, numerals[id], 13, 0);
            maskText(m, root, numerals[id], 13, 16 - w / 2, 7, 0);
            paintMask(c, m, artPaintFlat(active ? ART_GOLD_LIGHT : ART_STEEL_LIGHT));
            char rel[64];
            std::snprintf(rel, sizeof rel, "expansion/%d/vk2exp#%d-icon-%s.png", id, id, active ? "yes" : "no");
            artSaveImage(root, rel, c);
        }
    }
}

/** The mark of a save made by a developer build: an orange wrench-like "D" badge. */
void drawDevBuildMark(const std::string& root)
{
    ArtCanvas c = artCanvas(24, 24);
    artRoundRect(c, 1, 1, 22, 22, 5, ART_ORANGE);
    artRoundRectOutline(c, 1, 1, 22, 22, 5, 1.5f, artShade(ART_ORANGE, 0.5f));
    Mask m = maskMake(24, 24);
    const int w = textWidth(root, "D", 15, 0);
    maskText(m, root, "D", 15, 12 - w / 2, 2, 0);
    paintMask(c, m, artPaintFlat(ART_SPACE_BLACK));
    artSaveImage(root, "images/savedevbuild.png", c);
}

}  // namespace

void artgenFrontend(const std::string& root)
{
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        artFailed(std::string("cannot start the font renderer: ") + TTF_GetError());
        return;
    }
    drawMenuBackground(root);
    drawGameOverBackground(root);
    drawVictoryBackground(root);
    drawTitle(root);
    drawTitleAuthor(root);
    drawEmblem(root);
    drawMakerLogo(root);
    drawExpansionIcons(root);
    drawDevBuildMark(root);
}
