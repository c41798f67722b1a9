// starmap_tooltips.cpp: the texts on the star map: planet names, rank badges, the
// Resources and Astronomy icons, the Overview starbase and space-force block, the
// facility labels, the Ctrl sector names, and the explanation lines of the planet under
// the mouse. Each registers its tooltip where it draws.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "court/model/court_services.h"
#include "court/ui/court_screens.h"
#include "empire/model/empire_services.h"
#include "engine/core/engine.h"
#include "engine/core/textcache.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/text.h"
#include "engine/gfx/window.h"
#include "game/model/deftables.h"
#include "game/model/records.h"
#include "game/ui/starmap.h"
#include "gui/model/format.h"
#include "gui/tooltip.h"
#include "menus/model/menus_services.h"
#include "military/model/military_services.h"
#include "military/ui/military_screens.h"

namespace {

/** z14: the larger of zoom x 14 and 9. */
float mapZ14() { return std::max(mapView.zoom * 14.0f, 9.0f); }

/** Whether a construction slot's first byte marks it built. */
bool slotBuilt(const CPlanet& p, int32_t slot) { return p.construction[slot].bytes[0] != 0; }

/** The construction slot of a depot. */
constexpr int32_t MAP_SLOT_DEPOT = 4;

/** Prints a text centred on x at the current y, leaving the cursor after it. */
void printCentred(int32_t x, int32_t y, const char* text)
{
    mapBatchFlush();
    const int32_t w = tGetStringLen(text);
    tSetPosition(x - w / 2, y);
    tPrint(text);
}

/** Draws an image square centred on the screen point of a map point (full view). */
void blitCentredAt(int32_t image, int32_t mapX, int32_t mapY, int32_t m)
{
    int32_t sx = 0, sy = 0;
    mapProject(mapX, mapY, &sx, &sy);
    mapBatchBlit(image, sx - m / 2, sy - m / 2, m, m);
}

/** Draws an owner's crest (small file, tinted unless full-colour) at a square. */
void drawOwnerCrest(int32_t owner, int32_t x, int32_t y, int32_t size)
{
    if (owner <= 0 || owner >= OWNER_SLOTS || !owners[owner].crestSmall[0]) return;
    if (owners[owner].crestFixedColours)
        gSetColorRGBA(255, 255, 255, 255);
    else
        gSetColorRGBA(owners[owner].colour[0][0], owners[owner].colour[0][1], owners[owner].colour[0][2], 255);
    mapBatchBlit(mapImage(owners[owner].crestSmall), x, y, size, size);
    gSetColorRGBA(255, 255, 255, 255);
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
            gSetColorById(2);
        }
        const bool mech = mechatronsPresent(planet);
        if (p.ruins || p.alienEggs || mech) {
            if (mech)
                std::snprintf(textBuffer, sizeof(textBuffer), "data/images/origin-mechatrons.png");
            else if (p.ruins)
                std::snprintf(textBuffer, sizeof(textBuffer), "data/images/ruins%d.png", p.ruins);
            else
                std::snprintf(textBuffer, sizeof(textBuffer), "data/images/alienegg.png");
            gSetColorRGBA(255, 255, 255, 255);
            blitCentredAt(mapImage(textBuffer), p.x, p.y - 8, static_cast<int32_t>(z * 24.0f));
        }
    }

    // Rank badge: capitals and homeworlds, megalopolises, house homeworlds.
    if (mapMode < MAPMODE_DEV_FIRST && z >= MAP_ZOOM_LABELS) {
        CRichText t;
        const char* badge = nullptr;
        const int32_t owner = p.owner;
        if (owner > 0 && owner < OWNER_SLOTS && planetOwners[planet][owner].standing == 10) {
            if (planet == game.capitalPlanet)
                richTextSet(t, "Capital of the Empire");
            else if (owner == OWNER_HIVE)
                richTextSet(t, "Overmind presence");
            else
                richTextSet(t, "Homeworld of an alien race");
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
                richTextAppendColored(t, 3, "primary fief");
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
    if (engineSettings.lowqualitymode) tSetEffect(TEXT_EFFECT_NONE);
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

    if (ctrlMode) {
        if (p.systemKind == SYSTEMKIND_NORMAL && (mapMode == MAPMODE_OVERVIEW || mapMode == MAPMODE_STARBASES)) {
            tSetFontSize(static_cast<int32_t>(z14 + 3.0f));
            tSetColorByIdAndShadow(2, 1.0f);
            const std::string sector = planetGetSectorName(planetGetSector(planet));
            const int32_t w = tGetStringLen(sector.c_str());
            printCentred(sx, cy, sector.c_str());
            CRichText t;
            richTextSet(t, "Sector (relative position to Terra): ");
            richTextSetColorId(t, 8);
            richTextAppendString(t, sector);
            tooltipAreaRich(sx - w / 2, cy, w, tGetFontSize(), t);
        }
    } else if (p.explored && p.systemKind == SYSTEMKIND_NORMAL) {
        if (engineSettings.lowqualitymode) tSetEffect(TEXT_EFFECT_NONE);
        if (mapMode == MAPMODE_STARBASES) {
            const char* label = nullptr;
            if (slotBuilt(p, CONSTRUCTION_STARBASE))
                label = textCacheFind("Base");
            else if (slotBuilt(p, MAP_SLOT_DEPOT))
                label = textCacheFind("Depot");
            if (label) {
                tSetFontSize(static_cast<int32_t>(z14));
                tSetColorByIdAndShadow((slotBuilt(p, CONSTRUCTION_STARBASE) && !empire) ? 8 : 6, 1.0f);
                printCentred(sx, cy, label);
            }
        } else if (mapMode == MAPMODE_COMMUNICATION) {
            if (slotBuilt(p, CONSTRUCTION_COMMTOWER)) {
                tSetFontSize(static_cast<int32_t>(z14));
                tSetColorByIdAndShadow(6, 1.0f);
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

    if (slotBuilt(p, CONSTRUCTION_STARBASE)) {
        tSetColorByIdAndShadow(empire ? 6 : 8, 1.0f);
        F = static_cast<int32_t>(z14);
        tSetFontSize(F);
        const char* label = textCacheFind("Base");
        const int32_t w = tGetStringLen(label);
        printCentred(sx, y, label);
        CRichText t;
        richTextSet(t, "Imperial Starbase");
        richTextAppend(t, " (");
        richTextAppendColored(t, 7, p.name);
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
    tSetColorById(2);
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
                tSetColorByIdAndShadow(2, 1.0f);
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
            drawOwnerCrest(o, sx - w / 2 - crest, y - 2, crest);
            tooltipAreaRich(sx - w / 2 - crest, y - 2, crest, crest, t);
        }
        mapBatchFlush();
        tSetPosition(sx - w / 2, y);
        tPrintString(text);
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
    const int32_t mapMode = mapModeCurrent();
    int32_t sx = 0, sy = 0;
    mapProject(p.x, p.y, &sx, &sy);
    char line[160];

    if (mapMode == MAPMODE_RESOURCES) {
        tSetColorById(9);
        if (!p.explored) {
            tSetColorById(5);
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
            tSetColorById(2);
            if (p.systemKind == SYSTEMKIND_SPECIAL) {
                printCentred(sx, y, "Singularity");
            } else {
                const std::string type = planetGetPlanetTypeName(p.type);
                std::snprintf(line, sizeof(line), p.moon ? "%s planet with a moon" : "%s planet", type.c_str());
                printCentred(sx, y, line);
            }
            y = sy + 30;
        }
        tSetColorById(3);
        if (p.starColour == STAR_BLUE) {
            const float research = game.EMPIREPERK[13] ? 0.4f : 0.2f;
            std::snprintf(line, sizeof(line), "+%.2f research points per turn generated.",
                          static_cast<double>(research));
            printCentred(sx, y, line);
            printCentred(sx, y + 18, "Communication degraded by one level due to local blue sun emission.");
        } else {
            printCentred(sx, y, mapSunEffectText(p.starColour));
        }
    }
}
