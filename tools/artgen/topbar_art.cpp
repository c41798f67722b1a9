// topbar_art.cpp: the in-game frame's art: the top bar's menu button, category icons
// (white, tinted in the game), F-key badges, button colours, the centre emblem and its
// background, the audience-day icons, the megalopolis rank icons, the minimap panel's
// background, and the report pictures with their background.
#include "tools/artgen/artgen.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr float PI = 3.14159265f;

/** A line of the stroke glyphs (coordinates in a 4 x 6 cell). */
struct Stroke {
    float x0, y0, x1, y1;
};

/** Strokes of "F" and the digits 1..9 (a small segment font). */
std::vector<Stroke> glyphStrokes(char c)
{
    switch (c) {
    case 'F': return {{0, 0, 0, 6}, {0, 0, 4, 0}, {0, 3, 3, 3}};
    case '1': return {{2, 0, 2, 6}, {1, 1, 2, 0}, {1, 6, 3, 6}};
    case '2': return {{0, 0, 4, 0}, {4, 0, 4, 3}, {4, 3, 0, 3}, {0, 3, 0, 6}, {0, 6, 4, 6}};
    case '3': return {{0, 0, 4, 0}, {4, 0, 4, 6}, {1, 3, 4, 3}, {0, 6, 4, 6}};
    case '4': return {{0, 0, 0, 3}, {0, 3, 4, 3}, {4, 0, 4, 6}};
    case '5': return {{4, 0, 0, 0}, {0, 0, 0, 3}, {0, 3, 4, 3}, {4, 3, 4, 6}, {4, 6, 0, 6}};
    case '6': return {{4, 0, 0, 0}, {0, 0, 0, 6}, {0, 6, 4, 6}, {4, 6, 4, 3}, {4, 3, 0, 3}};
    case '7': return {{0, 0, 4, 0}, {4, 0, 1, 6}};
    case '8': return {{0, 0, 4, 0}, {0, 3, 4, 3}, {0, 6, 4, 6}, {0, 0, 0, 6}, {4, 0, 4, 6}};
    case '9': return {{4, 3, 0, 3}, {0, 3, 0, 0}, {0, 0, 4, 0}, {4, 0, 4, 6}, {4, 6, 0, 6}};
    default: return {};
    }
}

/** Draws a text of stroke glyphs with the cell's top-left at (x, y), scale s per unit. */
void strokeText(ArtCanvas& c, const std::string& text, float x, float y, float s, float width, ArtColor color)
{
    for (char ch : text) {
        for (const Stroke& k : glyphStrokes(ch))
            artLine(c, x + k.x0 * s, y + k.y0 * s, x + k.x1 * s, y + k.y1 * s, width, color);
        x += 6.0f * s;
    }
}

/** The menu button: three bars on a raised navy square. */
ArtCanvas menuButton()
{
    ArtCanvas c = artCanvas(44, 44);
    artDrawPaint(c, artShapeRoundRect(1, 1, 42, 42, 7), artPaintLinear(0, 0, ART_NAVY_LIGHT, 0, 44, ART_NAVY_DEEP));
    artBevelFrame(c, 1, 1, 42, 42, 7, 2, ART_CYAN, ART_NAVY_DEEP);
    for (int i = 0; i < 3; i++) artRoundRect(c, 10, 12.0f + i * 8.0f, 24, 4, 2, ART_CYAN_PALE);
    return c;
}

/** The white category icons (100 x 50), tinted by the game. */
ArtCanvas categoryIcon(int id)
{
    ArtCanvas c = artCanvas(100, 50);
    const ArtColor w = ART_WHITE;
    const ArtColor soft = artAlpha(ART_WHITE, 150);
    switch (id) {
    case 1:  // Empire: a crown
        artPolygon(c, {{26, 40}, {22, 14}, {36, 26}, {50, 8}, {64, 26}, {78, 14}, {74, 40}}, w);
        artFillRect(c, 26, 41, 48, 5, soft);
        for (float x : {22.0f, 50.0f, 78.0f}) artDisc(c, x, x == 50.0f ? 8.0f : 14.0f, 4, w);
        break;
    case 2:  // Noble houses: a shield with a chevron
        artPolygon(c, {{32, 4}, {68, 4}, {68, 24}, {50, 46}, {32, 24}}, w);
        artLine(c, 38, 28, 50, 16, 5, artAlpha(ART_SPACE_BLACK, 200));
        artLine(c, 50, 16, 62, 28, 5, artAlpha(ART_SPACE_BLACK, 200));
        break;
    case 3:  // Finances: a stack of coins
        for (int i = 0; i < 4; i++) {
            const float y = 38.0f - i * 8.0f;
            artDraw(c, artShapeRoundRect(30, y - 5, 40, 10, 5), i % 2 ? soft : w);
        }
        artRing(c, 72, 16, 10, 3, w);
        break;
    case 4:  // Research: an atom
        for (int i = 0; i < 3; i++) {
            const float a = i * PI / 3.0f;
            std::vector<ArtPoint> ring;
            for (int k = 0; k <= 48; k++) {
                const float t = k * 2.0f * PI / 48.0f;
                const float ex = 30.0f * std::cos(t), ey = 10.0f * std::sin(t);
                ring.push_back({50 + ex * std::cos(a) - ey * std::sin(a), 25 + ex * std::sin(a) + ey * std::cos(a)});
            }
            for (size_t k = 1; k < ring.size(); k++)
                artLine(c, ring[k - 1].x, ring[k - 1].y, ring[k].x, ring[k].y, 2.5f, w);
        }
        artDisc(c, 50, 25, 5, w);
        break;
    case 5:  // Industry: a gear
        artDraw(c, artShapeStar(50, 25, 21, 16, 10), w);
        artDisc(c, 50, 25, 16, w);
        artDraw(c, artShapeDisc(50, 25, 7), artAlpha(ART_SPACE_BLACK, 230));
        break;
    case 6:  // Military: a starship in profile
        artPolygon(c, {{20, 30}, {62, 18}, {84, 25}, {62, 32}}, w);
        artPolygon(c, {{36, 26}, {48, 8}, {56, 22}}, soft);
        artPolygon(c, {{36, 30}, {48, 44}, {56, 30}}, soft);
        artDisc(c, 18, 30, 4, artAlpha(ART_WHITE, 190));
        break;
    case 7:  // Aliens: a ringed planet
        artDisc(c, 50, 25, 15, w);
        artRing(c, 50, 25, 24, 3, soft);
        artLine(c, 22, 34, 78, 16, 3, soft);
        break;
    case 8:  // Tasks & goals: a banner on a pole
        artLine(c, 34, 4, 34, 46, 4, w);
        artPolygon(c, {{36, 6}, {72, 12}, {62, 20}, {72, 28}, {36, 26}}, w);
        break;
    default:  // Developer test page: a wrench
        artLine(c, 30, 38, 62, 14, 7, w);
        artRing(c, 66, 12, 9, 5, w);
        break;
    }
    return c;
}

/** An F-key badge (32 x 32): "F" and the digit on a dark rounded plate. */
ArtCanvas fKeyBadge(int n)
{
    ArtCanvas c = artCanvas(32, 32);
    artDrawPaint(c, artShapeRoundRect(1, 1, 30, 30, 6), artPaintLinear(0, 0, ART_NAVY, 0, 32, ART_SPACE_BLACK));
    artRoundRectOutline(c, 1, 1, 30, 30, 6, 1.5f, ART_STEEL_LIGHT);
    strokeText(c, "F" + std::to_string(n), 5.5f, 9.0f, 2.2f, 2.2f, ART_WHITE);
    return c;
}

/** The nine tints of the category icons (pixel i is button i + 1). */
ArtCanvas buttonColours()
{
    const ArtColor colours[9] = {ART_GOLD_LIGHT, ART_VIOLET, ART_GOLD,      ART_CYAN,       ART_ORANGE,
                                 ART_RED,        ART_GREEN,  ART_CYAN_PALE, ART_STEEL_LIGHT};
    ArtCanvas c = artCanvas(9, 1);
    for (int i = 0; i < 9; i++) artSet(c, i, 0, artShade(colours[i], 1.15f));
    return c;
}

/** The plate behind the centre emblem (white, tinted with the bar colour). */
ArtCanvas centerBackground()
{
    ArtCanvas c = artCanvas(140, 60);
    artPolygon(c, {{0, 0}, {140, 0}, {124, 44}, {100, 58}, {40, 58}, {16, 44}}, ART_WHITE);
    artLine(c, 16, 44, 40, 58, 1.5f, artAlpha(ART_STEEL_LIGHT, 200));
    artLine(c, 100, 58, 124, 44, 1.5f, artAlpha(ART_STEEL_LIGHT, 200));
    return c;
}

/** The centre emblem: a winged star (white; the game outlines it in black). */
ArtCanvas centerEmblem()
{
    ArtCanvas c = artCanvas(140, 58);
    for (int side = -1; side <= 1; side += 2) {
        for (int f = 0; f < 4; f++) {
            const float y = 14.0f + f * 7.0f;
            const float len = 44.0f - f * 8.0f;
            artPolygon(c,
                       {{70.0f + side * 10.0f, y},
                        {70.0f + side * (10.0f + len), y - 6.0f + f * 1.5f},
                        {70.0f + side * (10.0f + len * 0.8f), y + 4.0f},
                        {70.0f + side * 10.0f, y + 6.0f}},
                       artAlpha(ART_WHITE, static_cast<uint8_t>(255 - f * 30)));
        }
    }
    artDraw(c, artShapeStar(70, 26, 17, 7, 4, PI / 4.0f), ART_WHITE);
    artDisc(c, 70, 26, 5, ART_GOLD_LIGHT);
    artPolygon(c, {{62, 44}, {78, 44}, {70, 56}}, ART_WHITE);
    return c;
}

/** An audience-day icon (14 x 14): an audience day, or a council day with a ring. */
ArtCanvas audienceDay(bool council)
{
    ArtCanvas c = artCanvas(14, 14);
    const ArtColor main = council ? ART_GOLD : ART_CYAN;
    artDrawPaint(c, artShapeDisc(7, 7, 6.2f), artPaintRadial(6, 5, 7, artShade(main, 1.3f), artShade(main, 0.6f)));
    artRing(c, 7, 7, 6.2f, 1.0f, ART_SPACE_BLACK);
    if (council) artDraw(c, artShapeStar(7, 7, 4.2f, 1.8f, 5, -PI / 2.0f), ART_WHITE);
    else artDisc(c, 7, 7, 2.2f, ART_WHITE);
    return c;
}

/** The rank icons of the megalopolis buttons (28 x 28). */
ArtCanvas rankIcon(bool capital)
{
    ArtCanvas c = artCanvas(28, 28);
    if (capital) {
        artPolygon(c, {{5, 22}, {3, 7}, {9, 13}, {14, 4}, {19, 13}, {25, 7}, {23, 22}}, ART_GOLD);
        artFillRect(c, 5, 22, 18, 3, ART_GOLD_DARK);
        artDisc(c, 14, 15, 2.5f, ART_RED);
    } else {
        for (int i = 0; i < 3; i++) {
            const float h = 10.0f + i * 5.0f;
            artFillRect(c, 4 + i * 7, static_cast<int>(25 - h), 6, static_cast<int>(h), i == 1 ? ART_CYAN : ART_TEAL);
        }
        artFillRect(c, 3, 25, 22, 2, ART_STEEL_LIGHT);
    }
    return c;
}

/** The minimap panel's background (256 x 256, drawn at the bottom-right corner). */
ArtCanvas minimapBackground()
{
    ArtCanvas c = artCanvas(256, 256);
    // The panel covers the zoom column (from x 24), the map-mode strip (from y 24) and
    // the minimap; the top-left corner is cut.
    const std::vector<ArtPoint> outline{{46, 22}, {258, 22}, {258, 258}, {22, 258}, {22, 172}, {44, 172}, {44, 24}};
    artDrawPaint(c, artShapePolygon(outline), artPaintLinear(0, 22, ART_NAVY, 0, 256, ART_NAVY_DEEP));
    artDraw(c, artShapeOutline(artShapePolygon(outline), 1.5f), artAlpha(ART_CYAN, 170));
    artFillRect(c, 46, 56, 210, 2, artAlpha(ART_TEAL, 200));
    artDrawPaint(c, artShapeRoundRect(48, 52, 206, 200, 4),
                 artPaintLinear(0, 52, ART_SPACE_BLACK, 0, 252, ART_NAVY_DEEP));
    artRoundRectOutline(c, 48, 52, 206, 200, 4, 1.0f, artAlpha(ART_STEEL, 160));
    return c;
}

/** The background of report pictures: a star field over a deep gradient. */
ArtCanvas reportBackground()
{
    ArtCanvas c = artCanvas(500, 200);
    artLinearGradient(c, 0, 0, 500, 200, ART_NAVY, ART_SPACE_BLACK, true);
    artRadialGradient(c, 380, 60, 180, artAlpha(ART_TEAL_DARK, 160), ART_TRANSPARENT);
    ArtRandom rnd(0x5eed7b);
    for (int i = 0; i < 260; i++) {
        const float x = rnd.between(0, 500), y = rnd.between(0, 200);
        artDisc(c, x, y, rnd.between(0.3f, 1.1f), artAlpha(ART_WHITE, static_cast<uint8_t>(rnd.range(60, 220))));
    }
    return c;
}

/** One report picture (500 x 200, transparent around its motif). */
ArtCanvas reportPicture(int kind, uint32_t seed)
{
    ArtCanvas c = artCanvas(500, 200);
    ArtRandom rnd(seed);
    const float cx = 250, cy = 100;
    switch (kind) {
    case 0:  // news: a broadcast beacon
        for (int i = 1; i <= 4; i++)
            artRing(c, cx, cy, 18.0f * i, 3, artAlpha(ART_CYAN, static_cast<uint8_t>(240 - i * 40)));
        artDisc(c, cx, cy, 10, ART_CYAN_PALE);
        break;
    case 1:  // research: an atom
        artComposite(c, categoryIcon(4), 150, 25, 1.0f);
        artComposite(c, categoryIcon(4), 200, 75, 0.6f);
        break;
    case 2:  // shipyard and designs: a ship over a dock
        artFillRect(c, 110, 150, 280, 8, ART_STEEL);
        artPolygon(c, {{140, 120}, {300, 80}, {380, 105}, {300, 130}}, ART_STEEL_LIGHT);
        artPolygon(c, {{200, 110}, {250, 60}, {270, 100}}, ART_STEEL);
        break;
    case 3:  // admiral: a rank star
        artDraw(c, artShapeStar(cx, cy, 70, 28, 5, -PI / 2.0f), ART_GOLD);
        artDraw(c, artShapeOutline(artShapeStar(cx, cy, 70, 28, 5, -PI / 2.0f), 2.0f), ART_GOLD_LIGHT);
        break;
    case 4:  // stability loss: a cracked pillar
    case 5:  // stability gain: a rising pillar
        artFillRect(c, 225, 40, 50, 130, kind == 4 ? ART_RED_DARK : ART_TEAL);
        artFillRect(c, 210, 170, 80, 12, ART_STEEL);
        artFillRect(c, 210, 30, 80, 12, ART_STEEL);
        if (kind == 4) {
            artLine(c, 240, 45, 258, 90, 3, ART_SPACE_BLACK);
            artLine(c, 258, 90, 236, 130, 3, ART_SPACE_BLACK);
        } else {
            artPolygon(c, {{330, 60}, {360, 100}, {340, 100}, {340, 150}, {320, 150}, {320, 100}, {300, 100}},
                       ART_GREEN);
        }
        break;
    case 6:  // audience: the throne
    case 7:  // council: the assembly
        artPolygon(c, {{210, 170}, {210, 60}, {250, 30}, {290, 60}, {290, 170}},
                   kind == 6 ? ART_GOLD_DARK : ART_NAVY_LIGHT);
        artFillRect(c, 200, 120, 100, 14, ART_GOLD);
        if (kind == 7)
            for (int i = 0; i < 7; i++) artDisc(c, 100.0f + i * 50.0f, 185, 9, ART_STEEL_LIGHT);
        break;
    default: {  // hostile fleets and monsters: a swarm in the faction's colour
        const ArtColor tint = kind == 8 ? ART_ORANGE : (kind == 9 ? ART_VIOLET : (kind == 10 ? ART_RED : ART_GREEN));
        for (int i = 0; i < 40; i++) {
            const float x = rnd.between(60, 440), y = rnd.between(30, 170), s = rnd.between(4, 12);
            artPolygon(c, {{x - s, y - s * 0.5f}, {x + s, y}, {x - s, y + s * 0.5f}},
                       artAlpha(tint, static_cast<uint8_t>(rnd.range(140, 255))));
        }
        break;
    }
    }
    return c;
}

}  // namespace

/** Writes the in-game frame's art below root. */
void artgenTopbar(const std::string& root)
{
    artSaveImage(root, "images/interface/menubutton.png", menuButton());
    artSaveImage(root, "images/interface/minimap-background.png", minimapBackground());
    const char* icons[9] = {"b-empire",   "b-noblehouse", "b-finances", "b-research", "b-industry",
                            "b-military", "b-alien",      "b-tasks",    "b-test"};
    for (int i = 0; i < 9; i++) {
        artSaveImage(root, std::string("images/interface/topbar/") + icons[i] + ".png", categoryIcon(i + 1));
        artSaveImage(root, "images/interface/topbar/F" + std::to_string(i + 1) + ".png", fKeyBadge(i + 1));
    }
    artSaveImage(root, "images/interface/topbar/colortopmenubuttons.png", buttonColours());
    artSaveImage(root, "images/interface/topbar/top-center-background.png", centerBackground());
    artSaveImage(root, "images/interface/topbar/top-center-eagle.png", centerEmblem());
    artSaveImage(root, "images/interface/topbar/audience0.png", audienceDay(false));
    artSaveImage(root, "images/interface/topbar/audience2.png", audienceDay(true));
    artSaveImage(root, "images/planet-rank-emperor.png", rankIcon(true));
    artSaveImage(root, "images/planet-megalopolis.png", rankIcon(false));

    artSaveImage(root, "images/reports/report-background.png", reportBackground());
    const struct {
        const char* file;
        int kind;
    } pictures[] = {
        {"report-news.png", 0},          {"report-research.png", 1}, {"report-shipyard.png", 2},
        {"report-design.png", 2},        {"report-admiral.png", 3},  {"report-stabilityloss.png", 4},
        {"report-stabilitygain.png", 5}, {"report-audience.png", 6}, {"report-council.png", 7},
        {"report-arachnids.png", 8},     {"report-hive.png", 9},     {"report-rebellion.png", 10},
        {"report-annihilators.png", 11}, {"report-pirates.png", 8},  {"report-armada.png", 10},
    };
    uint32_t seed = 101;
    for (const auto& p : pictures)
        artSaveImage(root, std::string("images/reports/") + p.file, reportPicture(p.kind, seed++));
}
