// gui_art.cpp: the interface kit's widget images, in the game's dark space look.
//
//  - images/interface/iwindow/layout-big.png: 384 x 384, a 3 x 3 grid of 128-pixel cells
//    (corners, edges, centre) of the big in-game window: navy body, a title band at the
//    top, a thin cyan rim with gold corner studs. The centre and edge cells repeat cleanly
//    when stretched.
//  - images/interface/iwindow/layout-small.png: 24 x 24, 8-pixel cells of the small frame.
//  - images/interface/iwindow/iclose.bmp: the 23 x 23 close button of the big window, the
//    same image as the common widgets' close image (artCloseButton in artgen_shapes.cpp),
//    BMP with the magenta colour key.
//  - images/interface/checkbox-bg.png, checkbox-tick.png: 24 x 24 box and tick.
//  - images/interface/up.png, down.png: 14 x 14 scroller arrows.
#include "tools/artgen/artgen.h"
#include "tools/artgen/artgen_shapes.h"

namespace {

// [SECTION] Window frames

/** The nine cells of a frame image with cell side c (image 3c x 3c). The body fills the
 *  image; the rim runs around it at a fixed inset so every cell joins its neighbours. */
ArtCanvas frameImage(int c, bool big)
{
    const int n = 3 * c;
    const float fn = static_cast<float>(n);
    ArtCanvas img = artCanvas(n, n);
    const float inset = big ? 3.0f : 1.0f;
    const float radius = big ? 14.0f : 3.0f;
    // Body: a flat navy so stretched middle cells stay even.
    artRoundRect(img, 0, 0, fn, fn, radius + inset, ART_SPACE_BLACK);
    artRoundRect(img, inset, inset, fn - 2 * inset, fn - 2 * inset, radius, ART_NAVY_DEEP);
    if (big) {
        // Title band across the top row, above the tab row, with a faint lower edge.
        artLinearGradient(img, inset + 2, inset + 2, fn - 2 * inset - 4, 44, ART_NAVY_LIGHT, ART_NAVY, true);
        artFillRect(img, static_cast<int>(inset) + 2, 48, n - 2 * static_cast<int>(inset) - 4, 1,
                    artAlpha(ART_CYAN, 90));
    }
    // Rim: cyan outline lit from the top left.
    artBevelFrame(img, inset, inset, fn - 2 * inset, fn - 2 * inset, radius, big ? 2.0f : 1.0f, ART_CYAN,
                  ART_TEAL_DARK);
    if (big) {
        // Gold studs in the four corners.
        const float d = 12.0f;
        for (float sx : {d, fn - d})
            for (float sy : {d, fn - d}) {
                artDisc(img, sx, sy, 4.0f, ART_GOLD_DARK);
                artDisc(img, sx - 0.6f, sy - 0.6f, 2.6f, ART_GOLD);
                artDisc(img, sx - 1.2f, sy - 1.2f, 1.0f, ART_GOLD_LIGHT);
            }
    }
    return img;
}

// [SECTION] Small widgets

/** The check box's empty box: a sunken navy square with a cyan rim. */
ArtCanvas checkboxBackground()
{
    ArtCanvas c = artCanvas(24, 24);
    artRoundRect(c, 1, 1, 22, 22, 4, ART_SPACE_BLACK);
    artDrawPaint(c, artShapeRoundRect(2, 2, 20, 20, 3), artPaintLinear(0, 2, ART_NAVY_DEEP, 0, 22, ART_NAVY));
    artBevelFrame(c, 2, 2, 20, 20, 3, 1.2f, ART_TEAL_DARK, ART_CYAN);
    return c;
}

/** The tick drawn over the box. */
ArtCanvas checkboxTick()
{
    ArtCanvas c = artCanvas(24, 24);
    artGlow(c, 12, 13, 9, artAlpha(ART_CYAN, 120));
    artLine(c, 6.5f, 12.5f, 10.5f, 17, 3.0f, ART_CYAN_PALE);
    artLine(c, 10.5f, 17, 18, 6.5f, 3.0f, ART_CYAN_PALE);
    return c;
}

/** A scroller arrow pointing up or down. */
ArtCanvas arrow(bool up)
{
    ArtCanvas c = artCanvas(14, 14);
    const float tip = up ? 3.0f : 11.0f, base = up ? 10.5f : 3.5f;
    artPolygon(c, {{7, tip}, {12, base}, {2, base}}, ART_CYAN);
    artPolygon(c,
               {{7, tip + (up ? 2.2f : -2.2f)}, {9.6f, base + (up ? -0.8f : 0.8f)}, {4.4f, base + (up ? -0.8f : 0.8f)}},
               ART_CYAN_PALE);
    return c;
}

}  // namespace

/** Writes every image of the family. */
void artgenGui(const std::string& root)
{
    artSaveImage(root, "images/interface/iwindow/layout-big.png", frameImage(128, true));
    artSaveImage(root, "images/interface/iwindow/layout-small.png", frameImage(8, false));
    artSaveImage(root, "images/interface/iwindow/iclose.bmp", artCloseButton());
    artSaveImage(root, "images/interface/checkbox-bg.png", checkboxBackground());
    artSaveImage(root, "images/interface/checkbox-tick.png", checkboxTick());
    artSaveImage(root, "images/interface/up.png", arrow(true));
    artSaveImage(root, "images/interface/down.png", arrow(false));
}
