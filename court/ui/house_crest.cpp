// house_crest.cpp: a noble house's crest drawn as three tinted layers (the shield's field
// in the base colour, the rank's outline in the outline colour and the crest figure in the
// dark colour), with or without a tooltip, and the favors icon in the house's colour.
#include "court/model/card_rules.h"
#include "court/model/court_services.h"
#include "court/model/house.h"
#include "court/ui/court_screens.h"
#include "engine/core/log.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/image.h"
#include "engine/gfx/layout_record.h"
#include "gui/tooltip.h"

#include <cstdarg>
#include <cstdio>

namespace {

/** Crest figures and house ranks with pictures. */
constexpr int32_t CREST_FIGURES = 14;
constexpr int32_t CREST_RANKS = 4;
constexpr const char* FAVORS_ICON = "data/images/icon/favors.png";

/** Image ids of the crest pictures, looked up once per file. */
struct CCrestImages {
    int32_t recolor[3] = {};
    int32_t base[CREST_RANKS + 1][3] = {};
    int32_t figure[CREST_FIGURES + 1][3] = {};
};
CCrestImages g_crest;

/** Index of a picture size: 24, 32, 128. */
int32_t sizeIndex(int32_t s) { return s == 24 ? 0 : (s == 32 ? 1 : 2); }

/** The id of a picture whose path is printed from the format, registered on first use. */
int32_t cachedId(int32_t& slot, const char* format, ...) VK_PRINTF(2, 3);
int32_t cachedId(int32_t& slot, const char* format, ...)
{
    if (slot == 0) {
        char path[128];
        va_list args;
        va_start(args, format);
        std::vsnprintf(path, sizeof(path), format, args);
        va_end(args);
        slot = gGetImageIdFromFilename(path);
        if (slot == 0) slot = -1;  // failed: not asked again
    }
    return slot;
}

/** Draws a picture scaled into the square in a house colour. */
void blitTinted(int32_t id, int32_t house, int32_t which, int32_t x, int32_t y, int32_t size)
{
    if (id <= 0) return;
    int32_t rgb[3] = {255, 255, 255};
    houseGetColour(house, which, rgb);
    gSetColor(rgb[0], rgb[1], rgb[2]);
    gBlitScaled(id, x, y, size, size);
}

}  // namespace

/** Draws the house's crest into the square (x, y, size, size); with hasTooltip the square
 *  carries the tooltip. Nothing for a house outside 1..7. */
void houseDrawCrest(int32_t house, int32_t x, int32_t y, int32_t size, const CRichText& tooltip, bool hasTooltip)
{
    if (house < 1 || house > 7) return;
    const int32_t s = houseCrestImageSize(size), k = sizeIndex(s);
    int32_t rank = houseGetRank(house);
    if (rank < 0 || rank > CREST_RANKS) rank = 0;
    const int32_t crest = houseGetCrestNumber(house);
    blitTinted(cachedId(g_crest.recolor[k], "data/images/noblehouse/shield/noble-recolor-%d.png", s), house, 0, x, y,
               size);
    blitTinted(cachedId(g_crest.base[rank][k], "data/images/noblehouse/shield/noble-base-rank%d-%d.png", rank, s),
               house, 2, x, y, size);
    if (crest >= 1 && crest <= CREST_FIGURES)
        blitTinted(cachedId(g_crest.figure[crest][k], "data/images/noblehouse/noble-crest%d-%d.png", crest, s), house,
                   1, x, y, size);
    gSetColor(255, 255, 255);
    if (layoutRecording()) layoutRecordAdd(LAYOUT_PICTURE, x, y, size, size, "crest", house);
    if (hasTooltip) tooltipAreaRich(x, y, size, size, tooltip);
}

/** houseDrawCrest with the text as tooltip when the text is not empty. */
void houseDrawCrestWithTooltip(int32_t house, int32_t x, int32_t y, int32_t size, const CRichText& text)
{
    houseDrawCrest(house, x, y, size, text, !text.runs.empty());
}

/** The crest without a tooltip (the finances and military screens, rich-text crests). */
void houseDrawCrestPlain(int32_t house, int32_t x, int32_t y, int32_t size)
{
    static const CRichText none;
    houseDrawCrest(house, x, y, size, none, false);
}

/** The favors icon scaled into the square in the house's base colour. */
void houseDrawFavorsIcon(int32_t house, int32_t x, int32_t y, int32_t size)
{
    static int32_t icon = 0;
    if (icon == 0) icon = gGetImageIdFromFilename(FAVORS_ICON);
    if (house >= 1 && house <= 7) blitTinted(icon, house, 0, x, y, size);
    gSetColor(255, 255, 255);
}
