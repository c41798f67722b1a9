// starmap_tooltips.cpp: the texts on the star map: planet names, rank badges, the
// Resources and Astronomy icons, the Overview starbase and space-force block, the
// facility labels, the Ctrl sector names, and the explanation lines of the planet under
// the mouse. Each registers its tooltip where it draws.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "court/model/court_services.h"
#include "court/model/house.h"
#include "court/ui/court_screens.h"
#include "empire/model/empire_services.h"
#include "engine/core/color_ids.h"
#include "engine/core/engine.h"
#include "engine/core/textcache.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/gl.h"
#include "engine/gfx/text.h"
#include "engine/gfx/window.h"
#include "game/model/deftables.h"
#include "game/model/planet_rules.h"
#include "game/model/records.h"
#include "game/ui/ingame_util.h"
#include "game/ui/starmap.h"
#include "gui/model/format.h"
#include "gui/tooltip.h"
#include "menus/model/menus_services.h"
#include "military/model/military_services.h"
#include "military/ui/military_screens.h"

namespace {

/** z14: the larger of zoom x 14 and 9. */
float mapZ14() { return std::max(mapView.zoom * 14.0f, 9.0f); }

/** Prints a text centred on x at the current y, leaving the cursor after it. */
void printCentred(int32_t x, int32_t y, const char* text)
{
    mapBatchFlush();
    const int32_t w = tGetStringLen(text);
    tSetPosition(x - w / 2, y);
    mapPrintCached(text);
}

/** Draws an image square centred on the screen point of a map point (full view). */
void blitCentredAt(int32_t image, int32_t mapX, int32_t mapY, int32_t m)
{
    int32_t sx = 0, sy = 0;
    mapProject(mapX, mapY, &sx, &sy);
    mapBatchBlit(image, sx - m / 2, sy - m / 2, m, m);
}

/** Whether the Mechatrons are present on the planet. */
bool mechatronsPresent(int32_t planet) { return planetOwners[planet][OWNER_MECHATRONS].standing >= 1; }

}  // namespace

// [SECTION] Planet texts

/** Name, badges, icons and the mode's labels of the current planet (full view). */
void CStarmap::drawPlanetTooltip(int32_t sx, int32_t sy, int32_t s)
{
    const int32_t planet = current;
    const CPlanet& p = planets[planet];
    const float z = mapView.zoom;
    const int32_t mapMode = mapModeCurrent();
    const float z14 = mapZ14();
    const int32_t r = static_cast<int32_t>(z * static_cast<float>(MAP_PLANET_SIZE));
    int32_t cy = sy - s / 2;
    tSetPosition(sx - s / 2 - 10, cy);

    if (mapMode == MAPMODE_ASTRONOMY && p.explored && p.satelliteLevel) {
        std::snprintf(textBuffer, sizeof(textBuffer), "data/expansion/1/images/satellite%d.png", p.satelliteLevel);
        const int32_t m = static_cast<int32_t>(std::max(z * 24.0f, 15.0f));
        gSetColorRGBA(255, 255, 255, 255);
        blitCentredAt(mapImage(textBuffer), p.x, p.y + 12, m);
    }
    if (mapMode == MAPMODE_RESOURCES && p.explored) {
        if (p.rareResource > 0 && p.rareResource < RARERESOURCE_COUNT && !rareResources[p.rareResource].image.empty()) {
            const CRareResource& rr = rareResources[p.rareResource];
            gSetColorRGBA(rr.red, rr.green, rr.blue, 255);
            blitCentredAt(mapImage(rr.image.c_str()), p.x, p.y + 12, static_cast<int32_t>(std::max(z * 24.0f, 15.0f)));
            gSetColorById(COLID_WHITE);
        }
        const bool mech = mechatronsPresent(planet);
        if (p.ruins || p.alienEggs || mech) {
            if (mech) std::snprintf(textBuffer, sizeof(textBuffer), "data/images/origin-mechatrons.png");
            else if (p.ruins) std::snprintf(textBuffer, sizeof(textBuffer), "data/images/ruins%d.png", p.ruins);
            else std::snprintf(textBuffer, sizeof(textBuffer), "data/images/alienegg.png");
            gSetColorRGBA(255, 255, 255, 255);
            blitCentredAt(mapImage(textBuffer), p.x, p.y - 8, static_cast<int32_t>(z * 24.0f));
        }
    }

    // Rank badge: capitals and homeworlds, megalopolises, house homeworlds.
    if (mapMode < MAPMODE_DEV_FIRST && z >= MAP_ZOOM_LABELS) {
        CRichText t;
        const char* badge = nullptr;
        const int32_t owner = p.owner;
        if (owner > 0 && owner < OWNER_SLOTS && planetOwners[planet][owner].standing == PLANETSTATUS_HOMEWORLD) {
            if (planet == game.capitalPlanet) richTextSet(t, "Capital of the Empire");
            else if (owner == OWNER_HIVE) richTextSet(t, "Overmind presence");
            else richTextSet(t, "Homeworld of an alien race");
            richTextAppend(t, " ");
            richTextAppendOwnerCrest(t, owner);
            badge = "data/images/planet-rank-emperor.png";
        } else if (planet == game.secondaryCapitalPlanet) {
            badge = "data/images/planet-megalopolis.png";
        } else if (p.megalopolis) {
            richTextSet(t, "Megalopolis");
            badge = "data/images/planet-megalopolis.png";
        }
        if (p.fiefHouse > 0) {
            for (int32_t h = 1; h <= 7; h++) {
                if (houseGetHomeworld(h) != planet) continue;
                if (badge) {
                    richTextNewLine(t);
                } else {
                    const int32_t rank = houseGetRank(h);
                    if (rank == 3) badge = "data/images/planet-rank-duke.png";
                    if (rank == 2) badge = "data/images/planet-rank-count.png";
                    if (rank == 1) badge = "data/images/planet-rank-baron.png";
                }
                richTextAppend(t, "Homeworld (");
                richTextAppendColored(t, COLID_GREY, "primary fief");
                richTextAppend(t, ") of house ");
                richTextAppendHouseCrest(t, h);
                richTextAppendString(t, houseGetName(h));
            }
        }
        if (badge) {
            const int32_t by = static_cast<int32_t>(std::trunc(static_cast<float>(p.y) - 6.8f));
            gSetColorRGBA(255, 255, 255, 255);
            mapBlitAtMapPoint(mapImage(badge), p.x, by, 0.6f);
            if (t.hasContent) mapTooltipAtMapPoint(t, p.x, by, 0.6f);
        }
    }

    if (z < MAP_ZOOM_LABELS) {
        tSetShadowColor(0, 0, 0);
        tSetFontSize(16);
        return;
    }

    // Name label.
    const bool empire = p.owner == OWNER_EMPIRE;
    const bool capital = planet == game.capitalPlanet;
    int32_t cr = 155, cg = 155, cb = 155;
    if (p.owner > 0 && p.owner < OWNER_SLOTS) {
        const int32_t which = (empire && !p.coreWorld) ? 1 : 0;
        cr = owners[p.owner].colour[which][0];
        cg = owners[p.owner].colour[which][1];
        cb = owners[p.owner].colour[which][2];
        if (empire && p.megalopolis) {
            cr = std::min(cr * 2, 255);
            cg = std::min(cg * 2, 255);
            cb = std::min(cb * 2, 255);
        }
        if (empire && capital) cr = cg = cb = 255;
    }
    tSetColor(cr, cg, cb);
    if (engineSettings.lowqualitymode) tSetEffectPlain();  // low quality: the labels plain
    int32_t f = static_cast<int32_t>(z14);
    if (empire && !p.coreWorld) f -= 2;
    if (p.coreWorld) f += 2;
    if (p.megalopolis) f += 3;
    if (capital) f += 4;
    if (p.systemKind == SYSTEMKIND_SPECIAL) f += 5;
    if (p.explored) {
        tSetFontSize(f);
        cy = static_cast<int32_t>(static_cast<float>(sy) + static_cast<float>(r) * 0.5f);
        printCentred(sx, cy, p.name);
    }
    cy += f;
    tSetPosition(sx, cy);

    if (ctrlMode && p.systemKind == SYSTEMKIND_NORMAL &&
        (mapMode == MAPMODE_OVERVIEW || mapMode == MAPMODE_STARBASES)) {
        tSetFontSize(static_cast<int32_t>(z14 + 3.0f));
        tSetColorByIdAndShadow(COLID_WHITE, 1.0f);
        const std::string sector = planetGetSectorName(planetGetSector(planet));
        const int32_t w = tGetStringLen(sector.c_str());
        printCentred(sx, cy, sector.c_str());
        CRichText t;
        richTextSet(t, "Sector (relative position to Terra): ");
        richTextSetColorId(t, COLID_YELLOW);
        richTextAppendString(t, sector);
        tooltipAreaRich(sx - w / 2, cy, w, tGetFontSize(), t);
    } else if (p.explored && p.systemKind == SYSTEMKIND_NORMAL) {
        if (engineSettings.lowqualitymode) tSetEffectPlain();  // low quality: the labels plain
        if (mapMode == MAPMODE_STARBASES) {
            const char* label = nullptr;
            if (planetConstructionWanted(p, CONSTRUCTION_STARBASE)) label = textCacheFind("Base");
            else if (planetConstructionWanted(p, CONSTRUCTION_DEPOT)) label = textCacheFind("Depot");
            if (label) {
                tSetFontSize(static_cast<int32_t>(z14));
                tSetColorByIdAndShadow(
                    (planetConstructionWanted(p, CONSTRUCTION_STARBASE) && !empire) ? COLID_YELLOW : COLID_GREEN, 1.0f);
                printCentred(sx, cy, label);
            }
        } else if (mapMode == MAPMODE_COMMUNICATION) {
            if (planetConstructionWanted(p, CONSTRUCTION_COMMTOWER)) {
                tSetFontSize(static_cast<int32_t>(z14));
                tSetColorByIdAndShadow(COLID_GREEN, 1.0f);
                printCentred(sx, cy, textCacheFind("Comm Tower"));
            }
        } else if (mapMode == MAPMODE_OVERVIEW) {
            mapDrawStarbaseTooltip(sx, sy, r);
        }
    }
    tSetShadowColor(0, 0, 0);
    tSetFontSize(16);
}

/** The Overview block: starbase label, starbase range, fleet crests, space forces. */
void mapDrawStarbaseTooltip(int32_t sx, int32_t /*sy*/, int32_t /*r*/)
{
    const int32_t planet = starmap.current;
    const CPlanet& p = planets[planet];
    const float z14 = mapZ14();
    int32_t F = static_cast<int32_t>(z14 + 3.0f);
    int32_t y = tGetY();
    const bool empire = p.owner == OWNER_EMPIRE;

    if (planetConstructionWanted(p, CONSTRUCTION_STARBASE)) {
        tSetColorByIdAndShadow(empire ? COLID_GREEN : COLID_YELLOW, 1.0f);
        F = static_cast<int32_t>(z14);
        tSetFontSize(F);
        const char* label = textCacheFind("Base");
        const int32_t w = tGetStringLen(label);
        printCentred(sx, y, label);
        CRichText t;
        richTextSet(t, "Imperial Starbase");
        richTextAppend(t, " (");
        richTextAppendColored(t, COLID_LIGHTBLUE, p.name);
        richTextAppend(t, ")");
        richTextNewLine(t);
        richTextNewLine(t);
        richTextAppendNote(t,
                           "Extends the range of operations of imperial fleets. All space units within the range get "
                           "a substantial Tactical bonus.");
        tooltipAreaRich(sx - w / 2, y, w, F, t);
        y += F;
    }
    mapBatchFlush();
    tSetPosition(sx - F / 2, y);
    militaryPlanetDrawStarbaseRange(planet, F);

    if (planetOwners[planet][OWNER_EMPIRE].borderDistance <= 1) {
        const int32_t size = F - 2;
        const int32_t sector = planetGetSector(planet);
        int32_t x = tGetX();
        const int32_t x0 = x;
        for (int32_t fleet = 1; fleet <= 7; fleet++) {
            const int32_t house = militaryFleetHouseInSector(fleet, sector);
            if (house <= 0) continue;
            houseDrawCrestPlain(house, x, y, size);
            x += size + 6;
        }
        if (x > x0) {
            CRichText t;
            militaryPlanetFleetsTooltip(t, planet);
            tooltipAreaRich(x0, y, x - x0, size, t);
        }
    }
    tSetColorById(COLID_WHITE);
    y += F;
    tSetPosition(sx, y);

    if (!(p.recon || devRevealSwitch())) return;
    const int32_t font = static_cast<int32_t>(z14);
    const int32_t crest = static_cast<int32_t>(static_cast<float>(font) * 1.5f);
    for (int32_t o = 1; o < ownerCount && o < OWNER_SLOTS; o++) {
        const int32_t total = planetSfTotal(planet, o);
        if (total == 0 && p.owner != o) continue;
        tSetColorAndShadow(owners[o].colour[0][0], owners[o].colour[0][1], owners[o].colour[0][2], 1.0f);
        if (o == p.owner) {
            if (empire) {
                tSetColorByIdAndShadow(COLID_WHITE, 1.0f);
                if (p.borderGuardTarget == 0 && planetSfTotal(planet, OWNER_EMPIRE) == 0)
                    tSetColorAndShadow(100, 100, 100, 1.0f);
            } else if (p.borderGuardTarget == 0) {
                tSetColorAndShadow(100, 100, 100, 1.0f);
            }
        }
        CRichText t;
        militaryForcesTooltip(t, o, planet);
        const std::string text = formatThousands(total);
        tSetFontSize(font);
        const int32_t w = tGetStringLen(text.c_str());
        if (total != 0) {
            mapBatchFlush();
            tSetPosition(sx - w / 2 - crest, y - 2);
            interfaceDrawOwnerCrest(o, crest);
            tooltipAreaRich(sx - w / 2 - crest, y - 2, crest, crest, t);
        }
        mapBatchFlush();
        tSetPosition(sx - w / 2, y);
        mapPrintCached(text.c_str());
        tooltipAreaRich(sx - w / 2, y, w, font, t);
        y += font;
        tSetPosition(sx, y);
    }
}

// [SECTION] Lines of the hovered planet

/** The effect text of a sun colour. */
const char* mapSunEffectText(int32_t starColour)
{
    switch (starColour) {
    case STAR_BROWN: return "None";
    case STAR_RED: return "Habitability of the planet -1.";
    case STAR_ORANGE: return "Habitability of the planet +1.";
    case STAR_YELLOW: return "Habitability of the planet +2.";
    case STAR_WHITE: return "Habitability of the planet +1.";
    case STAR_BLUE: return "+%.2f research points per turn generated.";
    default: return "None";
    }
}

/** The explanation lines of the planet hovered at the end of the previous frame. */
void mapPlanetTypeTooltip()
{
    mapBatchFlush();
    tSetFontSize(16);
    tSetEffect(TEXT_EFFECT_OUTLINE);
    const int32_t planet = mapView.previousHovered;
    if (planet <= 0 || planet >= PLANET_NUM || planet >= PLANET_HARD_NUM) return;
    const CPlanet& p = planets[planet];
    // Like every later pass, only a planet of the galaxy inside the visible rectangle.
    const CStarmap& v = starmap;
    if (p.systemKind == 0 || p.x < v.visibleX1 || p.x > v.visibleX2 || p.y < v.visibleY1 || p.y > v.visibleY2) return;
    const int32_t mapMode = mapModeCurrent();
    int32_t sx = 0, sy = 0;
    mapProject(p.x, p.y, &sx, &sy);
    char line[160];

    if (mapMode == MAPMODE_RESOURCES) {
        tSetColorById(COLID_ORANGE);
        if (!p.explored) {
            tSetColorById(COLID_RED);
            printCentred(sx, sy + 8, "Unexplored");
            return;
        }
        int32_t y = sy + 8;
        const auto next = [&](const char* text) {
            printCentred(sx, y, text);
            y += 18;
        };
        if (p.ruins) next("Ruins");
        if (mechatronsPresent(planet)) next("Mechatrons");
        if (p.alienEggs) next("Alien eggs");
        if (p.larvae) next("Ogg larvae");
        if (p.rareResource > 0 && p.rareResource < RARERESOURCE_COUNT) {
            std::snprintf(line, sizeof(line), "Rare resource: %s",
                          textCacheFind(rareResources[p.rareResource].name.c_str()));
            next(line);
        }
        return;
    }
    if (mapMode == MAPMODE_ASTRONOMY) {
        int32_t y = sy + 12;
        if (p.explored) {
            tSetColorById(COLID_WHITE);
            if (p.systemKind == SYSTEMKIND_SPECIAL) {
                printCentred(sx, y, "Singularity");
            } else {
                const std::string type = planetGetPlanetTypeName(p.type);
                std::snprintf(line, sizeof(line), p.moon ? "%s planet with a moon" : "%s planet", type.c_str());
                printCentred(sx, y, line);
            }
            y = sy + 30;
        }
        tSetColorById(COLID_GREY);
        if (p.starColour == STAR_BLUE) {
            const float research = game.EMPIREPERK[EMPIREPERK_BLUE_STARS] ? 0.4f : 0.2f;
            std::snprintf(line, sizeof(line), "+%.2f research points per turn generated.",
                          static_cast<double>(research));
            printCentred(sx, y, line);
            printCentred(sx, y + 18, "Communication degraded by one level due to local blue sun emission.");
        } else {
            printCentred(sx, y, mapSunEffectText(p.starColour));
        }
    }
}

// [SECTION] Outlined text cache

namespace {

/** One finished text picture on the text sheet: where it lies, where it goes relative to
 *  the text cursor, and how far it moves the cursor. */
struct CMapTextEntry {
    int32_t sheetX = 0, sheetY = 0, w = 0, h = 0;
    int32_t offsetX = 0, offsetY = 0;
    int32_t advance = 0;
    uint8_t ready = 0;  ///< 0 waiting to be rendered, 1 on the sheet
    std::string text, fontName;
    int32_t fontSize = 0;
    CTextCursor state;  ///< colours, alpha and effect the text is drawn with
};

/** The text sheet: one texture holding the finished pictures, packed in shelves. */
constexpr int32_t MAP_TEXT_SHEET_W = 2048;
constexpr int32_t MAP_TEXT_SHEET_H = 1024;
/** Texts waiting for their picture at most (the rest are drawn the slow way meanwhile). */
constexpr size_t MAP_TEXT_PENDING_MAX = 512;
struct CMapTextSheet {
    GLuint texture = 0;
    uint32_t context = 0;  ///< gContextGeneration the texture was made in
    int32_t shelfX = 0, shelfY = 0, shelfH = 0;
    std::unordered_map<std::string, CMapTextEntry> entries;
    std::vector<std::string> pending;  ///< keys of the entries waiting
    std::string key;                   ///< lookup buffer (keeps its memory)
};
CMapTextSheet mapTextSheet;

/** Whether the cache can stand in for tPrint now: outlined one-line text drawn 1:1 in
 *  the y-down 2D mode. Anything else is printed directly. */
bool mapTextCacheUsable(const char* text)
{
    return mapTextCacheEnabled && renderer.rendering && renderer.glfliporthomode && uiScale == 1.0f &&
           windowWidth == screenWidth && windowHeight == screenHeight && textCursor.effect != TEXT_EFFECT_NONE &&
           !textCursor.wrapOn && text[0] != '\0' && std::strchr(text, '\n') == nullptr &&
           !EngineGraphics::getMode(GFX_MODE_FLIPHORIZONTAL) && !EngineGraphics::getMode(GFX_MODE_FLIPVERTICAL);
}

/** Builds the lookup key of a text in the current font, colours and effect. */
const std::string& mapTextKey(const char* text)
{
    const CTextCursor& c = textCursor;
    char head[96];
    std::snprintf(head, sizeof(head), "%d|%u,%u,%u,%u|%u,%u,%u,%u|%d,%d|", tGetFontSize(), c.red, c.green, c.blue,
                  c.alpha, c.shadowRed, c.shadowGreen, c.shadowBlue, c.shadowAlpha, c.effect, c.effectDistance);
    std::string& k = mapTextSheet.key;
    k.assign(head);
    k.append(tGetFontName());
    k.push_back('|');
    k.append(text);
    return k;
}

/** Makes the sheet's texture (again, in a new context: the old name may belong to
 *  another texture there, so it is forgotten, not deleted); false when it cannot. */
bool mapTextSheetReady()
{
    if (mapTextSheet.texture != 0 && mapTextSheet.context == gContextGeneration) return true;
    mapTextSheet.entries.clear();
    mapTextSheet.pending.clear();
    mapTextSheet.shelfX = mapTextSheet.shelfY = mapTextSheet.shelfH = 0;
    mapTextSheet.texture = 0;
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (maxSize < MAP_TEXT_SHEET_W) return false;
    glGenTextures(1, &mapTextSheet.texture);
    if (mapTextSheet.texture == 0) return false;
    mapTextSheet.context = gContextGeneration;
    glBindTexture(GL_TEXTURE_2D, mapTextSheet.texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, MAP_TEXT_SHEET_W, MAP_TEXT_SHEET_H, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);
    renderer.boundTexture = 0;
    return true;
}

/** Draws a screen rectangle from a texture, texture corners (u0, v0) top left to (u1, v1)
 *  bottom right, in white; the caller chooses the blending. */
void mapTextQuad(GLuint texture, int32_t x, int32_t y, int32_t w, int32_t h, float u0, float v0, float u1, float v1)
{
    if (!renderer.texturing) {
        glEnable(GL_TEXTURE_2D);
        renderer.texturing = 1;
    }
    EngineGraphics::bindTexture(texture, 0);
    glColor4ub(255, 255, 255, 255);
    // The renderer's winding (back faces are culled): bottom left first.
    glBegin(GL_QUADS);
    glTexCoord2f(u0, v1);
    glVertex2i(x, y + h);
    glTexCoord2f(u1, v1);
    glVertex2i(x + w, y + h);
    glTexCoord2f(u1, v0);
    glVertex2i(x + w, y);
    glTexCoord2f(u0, v0);
    glVertex2i(x, y);
    glEnd();
    renderer.triangles += 2;
}

/** Where one waiting text is rendered in the scratch area, and its margins. */
struct CMapTextSlot {
    CMapTextEntry* entry = nullptr;
    int32_t x = 0, y = 0, w = 0, h = 0, padX = 0, padY = 0;
};

/** Renders the slots' texts over the scratch area cleared to one grey level and reads
 *  the area back (rows top first, RGBA). */
void mapTextRenderScratch(const std::vector<CMapTextSlot>& slots, int32_t areaW, int32_t areaH, float level,
                          std::vector<uint8_t>& out)
{
    glScissor(0, windowHeight - areaH, areaW, areaH);
    glClearColor(level, level, level, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    for (const CMapTextSlot& s : slots) {
        const CMapTextEntry& e = *s.entry;
        tSetFont(e.fontName.c_str(), e.fontSize);
        textCursor.red = e.state.red;
        textCursor.green = e.state.green;
        textCursor.blue = e.state.blue;
        textCursor.alpha = e.state.alpha;
        textCursor.shadowRed = e.state.shadowRed;
        textCursor.shadowGreen = e.state.shadowGreen;
        textCursor.shadowBlue = e.state.shadowBlue;
        textCursor.shadowAlpha = e.state.shadowAlpha;
        textCursor.effect = e.state.effect;
        textCursor.effectDistance = e.state.effectDistance;
        textCursor.wrapOn = 0;
        tSetPosition(s.x + s.padX, s.y + s.padY);
        tPrint(e.text.c_str());
    }
    glFlush();
    out.assign(static_cast<size_t>(areaW) * static_cast<size_t>(areaH) * 4, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, windowHeight - areaH, areaW, areaH, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    // GL rows run bottom-up: turn them top first.
    const size_t row = static_cast<size_t>(areaW) * 4;
    for (int32_t y = 0; y < areaH / 2; y++)
        std::swap_ranges(out.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * row),
                         out.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y + 1) * row),
                         out.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(areaH - 1 - y) * row));
}

/** Puts one rendered text on the sheet: from its pictures over black and over white it
 *  takes the colour (premultiplied) and the coverage, trims the empty margin and stores
 *  where the picture sits relative to the text cursor. False when the sheet is full. */
bool mapTextStore(const CMapTextSlot& s, const std::vector<uint8_t>& overBlack, const std::vector<uint8_t>& overWhite,
                  int32_t areaW)
{
    CMapTextEntry& e = *s.entry;
    std::vector<uint8_t> pixels(static_cast<size_t>(s.w) * static_cast<size_t>(s.h) * 4, 0);
    int32_t x0 = s.w, y0 = s.h, x1 = -1, y1 = -1;
    for (int32_t y = 0; y < s.h; y++) {
        for (int32_t x = 0; x < s.w; x++) {
            const size_t src =
                (static_cast<size_t>(s.y + y) * static_cast<size_t>(areaW) + static_cast<size_t>(s.x + x)) * 4;
            const size_t dst = (static_cast<size_t>(y) * static_cast<size_t>(s.w) + static_cast<size_t>(x)) * 4;
            // Over black the picture leaves its premultiplied colour; over white each
            // channel keeps 255 x (1 - coverage) more.
            int32_t through = 0;
            for (int32_t c = 0; c < 3; c++) through += overWhite[src + c] - overBlack[src + c];
            const int32_t alpha = std::clamp(255 - (through + 1) / 3, 0, 255);
            if (alpha == 0) continue;
            for (int32_t c = 0; c < 3; c++)
                pixels[dst + c] = static_cast<uint8_t>(std::min<int32_t>(overBlack[src + c], alpha));
            pixels[dst + 3] = static_cast<uint8_t>(alpha);
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x);
            y1 = std::max(y1, y);
        }
    }
    e.ready = 1;
    if (x1 < 0) {  // nothing visible (blanks)
        e.w = e.h = 0;
        return true;
    }
    const int32_t w = x1 - x0 + 1, h = y1 - y0 + 1;
    CMapTextSheet& sh = mapTextSheet;
    if (sh.shelfX + w + 1 > MAP_TEXT_SHEET_W) {
        sh.shelfX = 0;
        sh.shelfY += sh.shelfH;
        sh.shelfH = 0;
    }
    if (w + 1 > MAP_TEXT_SHEET_W || sh.shelfY + h + 1 > MAP_TEXT_SHEET_H) {
        e.ready = 0;
        return false;
    }
    e.sheetX = sh.shelfX;
    e.sheetY = sh.shelfY;
    e.w = w;
    e.h = h;
    e.offsetX = x0 - s.padX;
    e.offsetY = y0 - s.padY;
    sh.shelfX += w + 1;
    sh.shelfH = std::max(sh.shelfH, h + 1);
    glBindTexture(GL_TEXTURE_2D, sh.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, s.w);
    glTexSubImage2D(GL_TEXTURE_2D, 0, e.sheetX, e.sheetY, w, h, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.data() + (static_cast<size_t>(y0) * static_cast<size_t>(s.w) + static_cast<size_t>(x0)) * 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glBindTexture(GL_TEXTURE_2D, 0);
    renderer.boundTexture = 0;
    return true;
}

}  // namespace

bool mapTextCacheEnabled = true;
int32_t mapTextCacheRendered = 0;

/** Prints a one-line text at the text cursor exactly as tPrint would. An outlined text
 *  costs the engine nine passes per glyph, so its finished picture is kept on the text
 *  sheet and drawn with one quad; a text seen for the first time is printed directly and
 *  its picture made at the start of the next full view. */
void mapPrintCached(const char* text)
{
    if (text == nullptr) return;
    if (mapDrawLog) {
        CMapDrawRecord rec;
        rec.text = text;
        rec.x = textCursor.x;
        rec.y = textCursor.y;
        rec.w = tGetStringLen(text);
        rec.h = tGetFontSize();
        rec.r = textCursor.red;
        rec.g = textCursor.green;
        rec.b = textCursor.blue;
        rec.a = textCursor.alpha;
        mapDrawLog->push_back(rec);
    }
    if (!mapTextCacheUsable(text)) {
        tPrint(text);
        return;
    }
    const std::string& key = mapTextKey(text);
    auto it = mapTextSheet.entries.find(key);
    if (it == mapTextSheet.entries.end() || !it->second.ready || mapTextSheet.texture == 0 ||
        mapTextSheet.context != gContextGeneration) {
        if (it == mapTextSheet.entries.end() && mapTextSheet.pending.size() < MAP_TEXT_PENDING_MAX) {
            CMapTextEntry e;
            e.text = text;
            e.fontName = tGetFontName();
            e.fontSize = tGetFontSize();
            e.state = textCursor;
            e.advance = tGetStringLen(text);
            mapTextSheet.pending.push_back(key);
            mapTextSheet.entries.emplace(key, std::move(e));
        }
        tPrint(text);
        return;
    }
    const CMapTextEntry& e = it->second;
    if (e.w > 0) {
        mapBatchFlush();
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);  // the picture is premultiplied
        const float sw = static_cast<float>(MAP_TEXT_SHEET_W), shh = static_cast<float>(MAP_TEXT_SHEET_H);
        mapTextQuad(mapTextSheet.texture, textCursor.x + e.offsetX, textCursor.y + e.offsetY, e.w, e.h,
                    static_cast<float>(e.sheetX) / sw, static_cast<float>(e.sheetY) / shh,
                    static_cast<float>(e.sheetX + e.w) / sw, static_cast<float>(e.sheetY + e.h) / shh);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    textCursor.x += e.advance;
    textCursor.widestX = std::max(textCursor.widestX, textCursor.x);
}

/** Makes the pictures of the texts the last full view printed the slow way. They are
 *  rendered twice into the top left of the back buffer, over black and over white, read
 *  back, and the area is put back as it was; called before the full view draws anything. */
void mapTextCachePrepare()
{
    CMapTextSheet& sh = mapTextSheet;
    if (sh.texture != 0 && sh.context != gContextGeneration) {
        sh.texture = 0;  // the context went away: every picture goes with it
        mapTextCacheClear();
    }
    if (sh.pending.empty()) return;
    const bool usable = renderer.rendering && renderer.glfliporthomode && uiScale == 1.0f &&
                        windowWidth == screenWidth && windowHeight == screenHeight;
    if (!usable || !mapTextSheetReady()) {
        for (const std::string& k : sh.pending) sh.entries.erase(k);
        sh.pending.clear();
        return;
    }
    // Lay the waiting texts out in rows over the screen.
    std::vector<CMapTextSlot> slots;
    int32_t rowX = 0, rowY = 0, rowH = 0, areaW = 0, areaH = 0;
    for (const std::string& k : sh.pending) {
        auto it = sh.entries.find(k);
        if (it == sh.entries.end()) continue;
        CMapTextSlot s;
        s.entry = &it->second;
        const int32_t size = s.entry->fontSize;
        const int32_t d = std::abs(s.entry->state.effectDistance);
        s.padX = 2 + 2 * d + size / 2;
        s.padY = 2 + 2 * d + size / 2;
        s.w = s.entry->advance + 2 * s.padX;
        s.h = size * 2 + 2 * s.padY;
        if (s.w > screenWidth) continue;
        if (rowX + s.w > screenWidth) {
            rowX = 0;
            rowY += rowH;
            rowH = 0;
        }
        if (rowY + s.h > screenHeight) break;
        s.x = rowX;
        s.y = rowY;
        rowX += s.w;
        rowH = std::max(rowH, s.h);
        areaW = std::max(areaW, s.x + s.w);
        areaH = std::max(areaH, s.y + s.h);
        slots.push_back(s);
    }
    if (slots.empty()) {
        for (const std::string& k : sh.pending) sh.entries.erase(k);
        sh.pending.clear();
        return;
    }
    mapBatchFlush();

    // Keep what the area held, and the state the rendering changes.
    GLint scissorBox[4] = {0, 0, 0, 0};
    GLfloat clearColour[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_SCISSOR_BOX, scissorBox);
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColour);
    const GLboolean scissorOn = glIsEnabled(GL_SCISSOR_TEST);
    const CTextCursor savedCursor = textCursor;
    const std::string savedFont = tGetFontName();
    const int32_t savedSize = tGetFontSize();
    const int32_t r = renderer.colorR, g = renderer.colorG, b = renderer.colorB, a = renderer.colorA;
    std::vector<uint8_t> saved(static_cast<size_t>(areaW) * static_cast<size_t>(areaH) * 4, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, windowHeight - areaH, areaW, areaH, GL_RGBA, GL_UNSIGNED_BYTE, saved.data());
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glEnable(GL_SCISSOR_TEST);

    std::vector<uint8_t> overBlack, overWhite;
    mapTextRenderScratch(slots, areaW, areaH, 0.0f, overBlack);
    mapTextRenderScratch(slots, areaW, areaH, 1.0f, overWhite);

    // Put the area back: the saved pixels as an opaque copy.
    GLuint restore = 0;
    glGenTextures(1, &restore);
    if (restore != 0) {
        glBindTexture(GL_TEXTURE_2D, restore);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, areaW, areaH, 0, GL_RGBA, GL_UNSIGNED_BYTE, saved.data());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        renderer.boundTexture = 0;
        // The saved rows run bottom-up, so the texture's first row is the area's bottom.
        mapTextQuad(restore, 0, 0, areaW, areaH, 0.0f, 1.0f, 1.0f, 0.0f);
        glBindTexture(GL_TEXTURE_2D, 0);
        glDeleteTextures(1, &restore);
        renderer.boundTexture = 0;
    }
    glClearColor(clearColour[0], clearColour[1], clearColour[2], clearColour[3]);
    glScissor(scissorBox[0], scissorBox[1], scissorBox[2], scissorBox[3]);
    if (!scissorOn) glDisable(GL_SCISSOR_TEST);
    tSetFont(savedFont.c_str(), savedSize);
    textCursor = savedCursor;
    gSetColorRGBA(r, g, b, a);

    for (const CMapTextSlot& s : slots) {
        if (!mapTextStore(s, overBlack, overWhite, areaW)) {
            // The sheet is full: start it afresh; the texts come back as they are printed.
            mapTextCacheClear();
            return;
        }
        mapTextCacheRendered++;
    }
    std::vector<std::string> left;
    for (const std::string& k : sh.pending) {
        auto it = sh.entries.find(k);
        if (it != sh.entries.end() && !it->second.ready) left.push_back(k);
    }
    sh.pending.swap(left);
}

/** Forgets every cached text picture (the sheet's texture stays for reuse). */
void mapTextCacheClear()
{
    mapTextSheet.entries.clear();
    mapTextSheet.pending.clear();
    mapTextSheet.shelfX = mapTextSheet.shelfY = mapTextSheet.shelfH = 0;
}
