// planet_features.cpp: the planet picture panel on top of every tab of the planet screen
// and in the report reader (the picture, the star, moon and satellite, communication range
// and its neighbours, owner and orbit, importance, food and ore, size and habitability, and
// the column of special features and hazards), and the compact strip of special features
// the list of planets shows. Icon positions come from "data/variable.ini".
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "empire/model/effect_texts.h"
#include "empire/model/empire_services.h"
#include "empire/model/planet_actions.h"
#include "empire/model/planet_helpers.h"
#include "empire/ui/empire_screens.h"
#include "empire/ui/planet_screen_parts.h"
#include "engine/core/color.h"
#include "engine/core/color_ids.h"
#include "engine/core/file.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/layout_record.h"
#include "engine/gfx/text.h"
#include "game/model/bonus_tables.h"
#include "game/model/deftables.h"
#include "game/model/planet_rules.h"
#include "game/model/records.h"
#include "game/model/rules.h"
#include "gui/icon.h"
#include "gui/model/format.h"
#include "gui/model/gui_geom_scroll.h"
#include "gui/model/icon_table.h"
#include "gui/model/util.h"
#include "gui/progress.h"
#include "gui/tooltip.h"
#include "gui/window.h"

namespace {

/** The panel and its picture. */
constexpr int32_t PANEL_W = 523;
constexpr int32_t PANEL_H = 146;
constexpr int32_t PICTURE_W = 516;
constexpr int32_t PICTURE_H = 139;
// The inset is used on both axes: 3 + 516 leaves 4 units of the panel's 523 at the right, and 3 +
// 139 leaves 4 of its 146 at the bottom.
constexpr int32_t PICTURE_INSET = 3;
/** Icon sizes. */
constexpr int32_t SUN_SIZE = 48;
constexpr int32_t MOON_SIZE = 32;
constexpr int32_t SATELLITE_SIZE = 24;
constexpr int32_t COMM_SIZE = 32;
// The step is the icon's 32 units and a gap of 2.
constexpr int32_t COMM_STEP = 34;
constexpr int32_t OWNER_SIZE = 64;
constexpr int32_t ORBIT_SIZE = 32;
constexpr int32_t FEATURE_SIZE = 24;
constexpr int32_t RESOURCE_SIZE = 20;
/** The habitability bar beside the size icon: its segments 12 units high, 4 units from the
 *  icon; habitability up to 9 fills them on red, the rest on yellow. */
constexpr int32_t HABITABILITY_BAR_H = 12;
// The bar thus begins 24 + 4 = 28 units right of the size icon's left edge; sizeBoxRight and
// sizeAndHabitability must both use this sum, or the food and ore row would be kept clear of the
// wrong place.
constexpr int32_t SIZE_BAR_GAP = 4;
// Two runs of 9 make up the scale of 18 that the tooltip names.
constexpr int32_t HABITABILITY_LOW_MAX = 9;
/** At most this many food and ore icons each; the row keeps this gap to the icons beside it. */
constexpr int32_t FOOD_ORE_ICONS_MAX = 12;
// The same gap also separates the food and ore row from the orbit row below it when the row has to
// move up.
constexpr int32_t ICON_GAP = 8;
/** Where the satellite stands when the planet has no moon (from the panel's corner). */
constexpr int32_t SATELLITE_NO_MOON_X = 180;
// With a moon the satellite's place comes from the variables instead, see moonAndSatellite.
constexpr int32_t SATELLITE_NO_MOON_Y = 32;
/** The Cyber March mark stands this far left of an importance icon. */
constexpr int32_t MATRIX_SHIFT = 36;
/** Importance bytes from which the picture shows an importance icon (a capital or an
 *  overmind is PLANETSTATUS_HOMEWORLD). */
constexpr int8_t IMPORTANCE_SHOWN = 9;
// The standing of OWNER_MECHATRONS is compared with this as a lower bound, so 3 and higher values
// count and 1 or 2 do not.
constexpr int8_t MECHATRONS_DORMANT = 3;
/** Larvae states: 1..8 remains, from 9 unhatched. */
constexpr uint8_t LARVAE_UNHATCHED = 9;
/** Research points of a blue star (doubled by the perk) and of a black hole nearby. */
constexpr float BLUE_STAR_RESEARCH = 0.2f;
constexpr float BLACK_HOLE_RESEARCH = 0.5f;
/** Communication classes. */
constexpr int32_t COMM_CLASSES = 5;
/** Images of the panel. */
constexpr const char* IMAGE_UNEXPLORED = "data/images/planet/unexplored.png";
// This picture serves for any system that is not normal and whose type is not the pulsar.
constexpr const char* IMAGE_BLACKHOLE = "data/images/planet/blackhole.png";
constexpr const char* IMAGE_PULSAR = "data/images/planet/pulsar.png";
constexpr const char* IMAGE_COMMSOURCE = "data/images/interface/commrangesource.png";
// This and the next image are small markers for a planet near such a body, while the two pictures
// above fill the whole panel.
constexpr const char* IMAGE_NEAR_PULSAR = "data/images/interface/pulsar.png";
constexpr const char* IMAGE_NEAR_BLACKHOLE = "data/images/interface/blackhole.png";
constexpr const char* IMAGE_COSMIC = "data/images/interface/cosmicradiation.png";
constexpr const char* IMAGE_FRONTIER = "data/images/interface/frontierplanet.png";
// The plate is drawn at an icon's place before the icon itself, so that the icon lies on top of
// it.
constexpr const char* IMAGE_BGRES = "data/images/interface/bgres.png";
constexpr const char* IMAGE_SIZE = "data/images/interface/planetsize.png";
constexpr const char* IMAGE_CAPITAL = "data/images/capital.png";
constexpr const char* IMAGE_SECONDARY = "data/images/planet-megalopolis.png";
constexpr const char* IMAGE_OVERMIND = "data/images/capital-hive.png";
constexpr const char* IMAGE_MATRIX = "data/images/node-cybermarch.png";
constexpr const char* IMAGE_LARVAE = "data/images/larvae.png";
constexpr const char* IMAGE_EGGS = "data/images/alienegg.png";
constexpr const char* IMAGE_MECHATRONS = "data/images/origin-mechatrons.png";
constexpr const char* IMAGE_RADIATION = "data/images/icon/radiation1.png";
constexpr const char* IMAGE_HEAVY_RADIATION = "data/images/icon/radiation2.png";
constexpr const char* IMAGE_BIOHAZARD = "data/images/icon/biohazard.png";

// The variable is looked up on each call and nothing is kept here, so positions are read anew with
// each draw.
int32_t var(const char* name) { return variableGet(name); }

/** The name of a communication class. */
const char* commClassName(int32_t band)
{
    // Classes run from 1 (best) to 5 (none), and entry 0 answers for a number outside that range.
    static const char* const NAMES[COMM_CLASSES + 1] = {"???", "Perfect", "Good", "Adequate", "Poor", "None"};
    return band >= 1 && band <= COMM_CLASSES ? NAMES[band] : NAMES[0];
}

/** The palette colour name of a communication class. */
std::string commColourName(int32_t band) { return "commrange" + std::to_string(std::clamp(band, 1, COMM_CLASSES)); }

/** A row of icons (the food and ore deposits) as the box that holds them: the checks see
 *  the row cover nothing drawn before it, and each of its icons stay in it. */
void recordRow(int32_t x, int32_t y, int32_t w, int32_t h, const char* what)
{
    // The box is noted only while a layout recording runs; it draws nothing.
    if (layoutRecording()) layoutRecordAdd(LAYOUT_AREA, x, y, w, h, what);
}

/** An image with its tooltip at (x, y), size x size, optionally tinted. */
void iconAt(const char* path, int32_t x, int32_t y, int32_t size, const std::function<void(CRichText&)>& fill)
{
    // The picture takes the colour that is current, so a caller that wants a tint sets it
    // immediately before the call. White is restored right after, which keeps the tint off
    // whatever is drawn next.
    iDrawPicture(path, x, y, size, size);
    gSetColorById(COLID_WHITE);
    planetTipArea(x, y, size, size, fill);
}

/** "Habitability of the planet " and a red penalty. */
void habitabilityPenalty(CRichText& rt, int32_t value)
{
    // The value is appended with its own sign, so callers pass the penalty as a negative number,
    // such as -3.
    richTextAppend(rt, textTranslate(" Habitability of the planet "));
    richTextAppendIntColored(rt, COLID_RED, value);
}

// [SECTION] Tooltips of the special features (shared with the list's strip)

void ruinsTooltip(CRichText& rt)
{
    richTextAppend(rt, textTranslate("Ancient ruins."));
    richTextAppend(rt, "\n\n");
    richTextAppend(rt,
                   textTranslate("The more ruins you control the higher chance and rarity of an archaeology event."));
    planetTipNote(rt, "Incredibly old ruins, remains of some unknown alien race.");
}

// Both callers work out the flag as larvae >= LARVAE_UNHATCHED: a state of 8 gives the text on
// remains, 9 the one on unhatched larvae.
void larvaeTooltip(CRichText& rt, bool unhatched)
{
    richTextAppend(rt, textTranslate(unhatched ? "Unhatched Oog larvae" : "Remains of eradicated Ogg larvae"));
    richTextAppend(rt, "\n\n");
    richTextAppend(rt, textTranslate("Dormant hostile lifeforms."));
    planetTipNote(rt,
                  "Bioscientists detected here dormant Oog larvae. Those vicious creatures are at least 10000 years "
                  "old, currently dormant and unhatched. If or when those hatch they will pose an immense threat. "
                  "It's strongly advised to eradicate the larvae by any means possible before that happens.");
}

void eggsTooltip(CRichText& rt)
{
    richTextAppend(rt, textTranslate("Alien eggs."));
    richTextAppend(rt, "\n\n");
    richTextAppend(rt, textTranslate("The planet has an abundance of strange eggs of an alien origin."));
    planetTipNote(rt, "???");
}

void mechatronsTooltip(CRichText& rt)
{
    richTextAppend(rt, textTranslate("Mechatrons."));
    richTextAppend(rt, "\n\n");
    richTextAppend(rt, textTranslate("Deep underground scanners detect an ancient structure containing dormant "
                                     "'Mechatrons'."));
    planetTipNote(rt, "Very, very old machines, remains of some long extinct civilization. Some scientists speculate "
                      "those can be still operational and ready to activate at an unspecified point of time. Evaluated "
                      "as highly dangerous and technologically advanced.");
}

// The index is used without a test here, so a caller must have passed it through rareResourceShown
// first, as leftColumn and planetDrawRareResourceIcon do.
void rareResourceTooltip(CRichText& rt, int32_t resource)
{
    const CRareResource& r = rareResources[resource];
    richTextAppendColored(rt, COLID_DARKCYAN, textTranslate(r.name.c_str()));
    richTextAppend(rt, " (");
    richTextAppend(rt, textTranslate("rare resource"));
    richTextAppend(rt, ")\n\n");
    tooltipRareResourceEffect(rt, resource);
    planetTipNote(rt, "Rare Resources can be found on some planets. Once Colonized the planetary governor will make "
                      "sure those are extracted, properly packaged and sent to the central imperial resources "
                      "warehouse for further processing.");
}

/** Whether the planet holds dormant Mechatrons. */
bool hasMechatrons(int32_t planet) { return planetOwners[planet][OWNER_MECHATRONS].standing >= MECHATRONS_DORMANT; }

/** Whether the rare resource index names a defined resource. */
bool rareResourceShown(int32_t resource)
{
    // Index 0 stands for no resource. The bounds are tested before the table is read, so the order
    // of the conditions matters.
    return resource > 0 && resource < RARERESOURCE_COUNT && rareResources[resource].defined;
}

// [SECTION] Parts of the panel

/** The planet's picture (type beyond the pictures: picture 0). */
void picture(const CPlanet& p, int32_t x, int32_t y)
{
    std::string path;
    // Being unexplored hides a normal system only. A pulsar or another special system falls
    // through to the next branch and shows its picture whether explored or not.
    if (!p.explored && p.systemKind == SYSTEMKIND_NORMAL) {
        path = IMAGE_UNEXPLORED;
    } else if (p.systemKind != SYSTEMKIND_NORMAL) {
        path = p.type == PLANETTYPE_PULSAR ? IMAGE_PULSAR : IMAGE_BLACKHOLE;
    } else {
        char name[48];
        std::snprintf(name, sizeof name, "data/images/planet/planet%d.png", p.type);
        path = name;
        // A type without a picture file falls back to picture 0, so a new planet type can be shown
        // before it has its own image.
        if (!fExists(path.c_str())) path = "data/images/planet/planet0.png";
    }
    gBlitFileScaled(path.c_str(), x + PICTURE_INSET, y + PICTURE_INSET, PICTURE_W, PICTURE_H);
}

// Draws the star with a tooltip of its effects. The texts describe effects and apply none, so a
// changed rule must be changed here as well.
void sun(const CPlanet& p, int32_t x, int32_t y)
{
    // A colour outside 1 to 6 draws nothing, neither icon nor tooltip, and no file name is built
    // from it.
    if (p.starColour < 1 || p.starColour > 6) return;
    char path[40];
    std::snprintf(path, sizeof path, "data/images/planet/sun%d.png", p.starColour);
    // The colour is copied so that the tooltip function holds the value itself and does not depend
    // on the planet record.
    const uint8_t colour = p.starColour;
    iconAt(path, x + var("planet-sun:x"), y + var("planet-sun:y"), SUN_SIZE, [colour](CRichText& rt) {
        richTextAppend(rt, textTranslate("Sun - "));
        richTextAppendString(rt, planetGetStarName(colour));
        richTextAppend(rt, "\n\n");
        richTextAppend(rt, textTranslate("Effects:"));
        switch (colour) {
        case STAR_BROWN: richTextAppend(rt, textTranslate(" None.")); break;
        case STAR_RED: richTextAppend(rt, textTranslate(" Habitability of the planet -1.")); break;
        case STAR_ORANGE:
        case STAR_WHITE: richTextAppend(rt, textTranslate(" Habitability of the planet +1.")); break;
        case STAR_YELLOW: richTextAppend(rt, textTranslate(" Habitability of the planet +2.")); break;
        // The default takes the star colour not named above, the one that gives research. The
        // bonus shown is 0.2, or 0.4 with the perk.
        default: {
            const float research = BLUE_STAR_RESEARCH * (game.EMPIREPERK[EMPIREPERK_BLUE_STARS] ? 2.0f : 1.0f);
            richTextAppend(rt, " ");
            richTextAppendFloatSigned(rt, research);
            richTextAppendIcon(rt, ICON_RESEARCH_POINTS);
            richTextAppend(rt, textTranslate(" per turn."));
            richTextNewLine(rt);
            richTextAppend(rt, textTranslate(" Degrades communication by one level."));
            break;
        }
        }
    });
}

// The moon is drawn only on an explored planet, the satellite on an unexplored one as well. The
// moon comes first because its presence decides where the satellite stands.
void moonAndSatellite(const CPlanet& p, int32_t x, int32_t y)
{
    const bool moon = p.explored && p.moon > 0;
    if (moon) {
        char path[40];
        std::snprintf(path, sizeof path, "data/images/planet/moon%d.png", p.moon);
        // A moon number without an image of its own uses the first moon's image.
        if (!fExists(path)) std::snprintf(path, sizeof path, "data/images/planet/moon1.png");
        iconAt(path, x + var("planet-moon:x"), y + var("planet-moon:y"), MOON_SIZE,
               [](CRichText& rt) { richTextAppend(rt, textTranslate("Moon\n +1 maximum city if core world")); });
    }
    if (p.satelliteLevel == 0) return;
    // The clamp picks one of three images, while the tooltip names the real level: level 5 draws
    // satellite3.png and still reads 5.
    const int32_t level = std::clamp<int32_t>(p.satelliteLevel, 1, 3);
    char path[48];
    std::snprintf(path, sizeof path, "expansion/1/images/satellite%d.png", level);
    // The same flag that drew the moon is used here, so a moon hidden on an unexplored planet does
    // not move the satellite.
    const int32_t sx = moon ? x + var("planet-satellite:x") : x + SATELLITE_NO_MOON_X;
    const int32_t sy = moon ? y + var("planet-satellite:y") : y + SATELLITE_NO_MOON_Y;
    const bool imperial = p.owner == OWNER_EMPIRE;
    const int32_t shown = p.satelliteLevel;
    iconAt(path, sx, sy, SATELLITE_SIZE, [shown, imperial](CRichText& rt) {
        richTextPrintf(rt, "%s%d)\n%s\n", textTranslate("Satellite (level: "), shown,
                       textTranslate("We have a satellite on orbit of this planet."));
        // The ground combat line is for the Empire's own planets; the perk lines below depend on
        // the perks alone and can appear together.
        if (imperial) richTextAppend(rt, textTranslate("\n+5% ground combat per satellite level.\n"));
        if (game.EMPIREPERK[EMPIREPERK_WEATHER_SATELLITES])
            richTextAppend(rt, textTranslate("\n * Weather Satellite: +1 base food on any planet capable of food "
                                             "production."));
        if (game.EMPIREPERK[EMPIREPERK_SATELLITE_SUPPRESSION])
            richTextAppend(rt, textTranslate("\n * Surveillance Satellite: +5 to planet security rating per satellite "
                                             "level."));
        if (game.EMPIREPERK[EMPIREPERK_RESEARCH_SATELLITES])
            richTextAppend(rt, textTranslate("\n * Research Satellite: +0.1 research points per turn."));
    });
}

// Builds the text in the order of class, tower, causes of a worse signal, and effects. The two
// causes are tested apart from each other, so a planet with a blue star near a pulsar lists both.
void commTooltip(CRichText& rt, const CPlanet& p, bool tower)
{
    const int32_t band = p.commBand;
    richTextAppendString(rt,
                         textWithInt(textWithString("%s: %d (", textTranslate("Communication range")).c_str(), band));
    // The class colour is selected by name, read back as red, green and blue, and given to the
    // rich text. It is reset after the class name so that the closing bracket has the normal
    // colour.
    colorSelectByName(commColourName(band).c_str());
    richTextAppendColor(rt, colorCurrentR(), colorCurrentG(), colorCurrentB());
    richTextAppend(rt, textTranslate(commClassName(band)));
    richTextColorReset(rt);
    richTextAppend(rt, ")\n");
    if (tower) {
        richTextAppendColored(rt, COLID_YELLOW, textTranslate("Communication Tower "));
        richTextAppend(rt, textTranslate("is located here. It provides/extends the imperial communication signal."));
        richTextNewLine(rt);
    }
    if (p.features[PLANETFEATURE_NEAR_PULSAR]) {
        richTextAppendColored(rt, COLID_RED, textTranslate("Communication degraded by one level "));
        richTextAppend(rt, textTranslate("due to presence of a nearby pulsar interference."));
        richTextNewLine(rt);
    }
    if (p.starColour == STAR_BLUE) {
        richTextAppendColored(rt, COLID_RED, textTranslate("Communication degraded by one level "));
        richTextAppend(rt, textTranslate("due to local blue sun emission."));
        richTextNewLine(rt);
    }
    richTextNewLine(rt);
    richTextAppend(rt, textTranslate("Communication range affects:"));
    for (const char* point : {"Cities output bonus", "Tactical bonus during combat on this planet",
                              "Planet's loyalty if within perfect or good communication range",
                              "Some technologies/projects might grant additional effects depending on the "
                              "communication range"})
        richTextPrintf(rt, "\n * %s", textTranslate(point));
    planetTipNote(rt, "Distance from the nearest imperial communication broadcast tower.");
}

// Draws the communication icon and then, to its right, a marker for each of three conditions:
// pulsar, black hole, cosmic radiation.
void commRange(const CPlanet& p, int32_t x, int32_t y)
{
    // The tower counts as present when wanted() of its construction entry is not zero; this
    // chooses the image, the tint and the extra tooltip line.
    const bool tower = p.construction[CONSTRUCTION_COMMTOWER].wanted() != 0;
    int32_t cx = x + var("planet-commrange:x");
    const int32_t cy = y + var("planet-commrange:y");
    if (tower) {
        gSetColorById(COLID_WHITE);
    } else {
        colorSelectByName(commColourName(p.commBand).c_str());
        gSetColor(colorCurrentR(), colorCurrentG(), colorCurrentB());
    }
    iconAt(tower ? IMAGE_COMMSOURCE : PLANET_COMMRANGE_IMAGE, cx, cy, COMM_SIZE,
           [&p, tower](CRichText& rt) { commTooltip(rt, p, tower); });
    if (p.features[PLANETFEATURE_NEAR_PULSAR]) {
        // The position moves on only when a marker is drawn, so the row has no holes: a black hole
        // alone stands 34 units right of the range icon, but 68 when the pulsar marker is there
        // too.
        cx += COMM_STEP;
        gSetColorById(COLID_RED);
        iconAt(IMAGE_NEAR_PULSAR, cx, cy, COMM_SIZE, [](CRichText& rt) {
            richTextAppend(rt, textTranslate("Pulsar interference\n\n"));
            richTextAppendColored(rt, COLID_RED, textTranslate("Communication degraded by one level"));
            planetTipNote(rt, "Pulsars are celestial bodies that emit a huge amount of radio waves which disrupts the "
                              "imperial communication signal.");
        });
    }
    if (p.features[PLANETFEATURE_NEAR_BLACKHOLE]) {
        cx += COMM_STEP;
        gSetColor(100, 100, 100);
        iconAt(IMAGE_NEAR_BLACKHOLE, cx, cy, COMM_SIZE, [](CRichText& rt) {
            richTextAppend(rt, textTranslate("Black Hole proximity"));
            richTextAppend(rt, "\n\n");
            richTextAppendFloatSigned(rt, BLACK_HOLE_RESEARCH);
            richTextAppend(rt, textTranslate(" research points"));
            richTextAppendIcon(rt, ICON_RESEARCH_POINTS);
            richTextAppend(rt, textTranslate(" per turn"));
            planetTipNote(rt, "The planet is in a proximity of a black hole.");
        });
    }
    if (p.features[PLANETFEATURE_COSMIC_RADIATION]) {
        cx += COMM_STEP;
        colorSelectByName("orange");
        gSetColor(colorCurrentR(), colorCurrentG(), colorCurrentB());
        iconAt(IMAGE_COSMIC, cx, cy, COMM_SIZE, [](CRichText& rt) {
            richTextAppend(rt, textTranslate("Cosmic radiation"));
            richTextAppend(rt, "\n * ");
            // The -2 is text for the tooltip; nothing is subtracted from the planet here.
            habitabilityPenalty(rt, -2);
            richTextPrintf(rt, "\n * %s", textTranslate("Attracts hostile space borne creatures"));
            richTextPrintf(rt, "\n * %s",
                           textTranslate("The Imperial High Command considers this planet vulnerable "
                                         "to attack and will station here space forces"));
            planetTipNote(rt, "Strange cosmic radiation from the galactic void can be detected on the galactic rim "
                              "systems. Races that were not born on the rim suffer from it. It also attracts various "
                              "strange spaceborne creatures.");
        });
    }
}

/** Whether a lane neighbour belongs to neither the Empire nor the rebels. */
bool frontierWorld(const CPlanet& p)
{
    // Only worlds of the Empire or the rebels can be frontier worlds; the two count as one side,
    // so a lane between them makes no frontier.
    if (p.owner != OWNER_EMPIRE && p.owner != OWNER_REBELS) return false;
    for (int32_t l = 0; l < p.laneCount && l < 8; ++l) {
        const int32_t q = p.lanes[l];
        // The index is tested before the neighbour is read, which also skips a lane entry of 0. A
        // neighbour with owner 0 is neither of the two owners and so makes this a frontier world.
        if (q > 0 && q < PLANET_HARD_NUM && planets[q].owner != OWNER_EMPIRE && planets[q].owner != OWNER_REBELS)
            return true;
    }
    return false;
}

/** An owner's crest with a tooltip at (x, y). */
void crestAt(int32_t owner, int32_t x, int32_t y, int32_t size, const std::function<void(CRichText&)>& fill)
{
    // The crest is drawn at the text cursor, so the cursor has to be set first; the tooltip area
    // takes its position directly.
    tSetPosition(x, y);
    iDrawOwnerCrestSized(owner, size);
    // The kit recorded the crest as an icon: the layout checks know it as a crest.
    if (layoutRecording()) layoutRecordAdd(LAYOUT_PICTURE, x, y, size, size, "crest");
    planetTipArea(x, y, size, size, fill);
}

/** The owner's name as a string (bounded). */
std::string ownerName(int32_t owner)
{
    // An owner number out of range gives an empty name instead of reading past the table.
    if (owner < 0 || owner >= OWNER_SLOTS) return std::string();
    // The length is bounded by the field's size, so a name that fills the whole field without an
    // ending zero is still read correctly.
    return std::string(owners[owner].name, strnlen(owners[owner].name, sizeof owners[owner].name));
}

/** The owner's crest, and the row of the orbit controller that goes leftwards from beside
 *  it; returns the left edge of that row (the owner's position when there is none). */
int32_t ownership(const CPlanet& p, int32_t x, int32_t y)
{
    // The orbit row's variables are offsets from this owner position and not from the panel, so
    // moving the owner's crest moves the row with it.
    const int32_t ox = x + var("planet-owner:x"), oy = y + var("planet-owner:y");
    if (p.owner > 0 && p.owner < OWNER_SLOTS) {
        const int32_t owner = p.owner;
        crestAt(owner, ox, oy, OWNER_SIZE, [owner](CRichText& rt) {
            richTextAppendString(rt, textWithString(textTranslate("Planet owned by %s"), ownerName(owner)));
        });
    }
    const int32_t orbit = p.shownOwner;
    // Without an orbit owner, or on an unexplored planet, there is no row, and with it no
    // protectorate, rebel or frontier mark. The owner's own position is then the left edge.
    if (orbit <= 0 || orbit >= OWNER_SLOTS || !p.explored) return ox;
    int32_t sx = ox + var("planet-spaceowner:x");
    const int32_t sy = oy + var("planet-spaceowner:y");
    // When orbit and planet have different owners, the tooltip adds what this means for an
    // invasion.
    const bool held = orbit == p.owner;
    crestAt(orbit, sx, sy, ORBIT_SIZE, [orbit, held](CRichText& rt) {
        if (held) {
            richTextAppendString(rt, textWithString(textTranslate("Orbit controlled by %s"), ownerName(orbit)));
        } else {
            richTextAppendString(rt,
                                 textWithString(textTranslate("Orbit controlled by %s\n* Ground invasion possible\n* "
                                                              "Planet owner will not get any ground reinforcements "
                                                              "(some races are an exception)"),
                                                ownerName(orbit)));
        }
    });
    const int32_t protector = p.protectorateRace;
    // The mark needs a race above the Empire's number whose protector is the Empire right now; a
    // race that has since left the protectorate shows none.
    if (protector > OWNER_EMPIRE && protector < OWNER_SLOTS && owners[protector].protectorOwner == OWNER_EMPIRE) {
        // Each further mark first steps 32 units left and then draws, so sx is at all times the
        // left edge of the row. With a protectorate and a frontier mark the result is 64 units
        // left of the orbit crest.
        sx -= ORBIT_SIZE;
        crestAt(protector, sx, sy, ORBIT_SIZE, [protector](CRichText& rt) {
            richTextAppendString(rt,
                                 textWithString(textTranslate("By the imperial protectorate charter this planet is an "
                                                              "autonomy self governed by\nthe people of %s"),
                                                ownerName(protector)));
        });
    }
    if (p.rebelHeld) {
        sx -= ORBIT_SIZE;
        crestAt(OWNER_REBELS, sx, sy, ORBIT_SIZE, [](CRichText& rt) {
            richTextAppend(rt, textTranslate("Planet under rebel control"));
            richTextAppend(rt, "\n\n");
            richTextAppend(rt,
                           textTranslate("The planet is mostly under rebel control with exception of a few military "
                                         "installations and other critical facilities. The imperial space forces "
                                         "will defend the planet from alien threat. The planet economic output is "
                                         "severely limited due to rebel activity (penalty to cities output)."));
        });
    }
    if (frontierWorld(p)) {
        sx -= ORBIT_SIZE;
        // The frontier icon is 24 units wide in a place of 32, so (32 - 24) / 2 = 4 centres it
        // both ways.
        iconAt(IMAGE_FRONTIER, sx + (ORBIT_SIZE - FEATURE_SIZE) / 2, sy + (ORBIT_SIZE - FEATURE_SIZE) / 2, FEATURE_SIZE,
               [](CRichText& rt) { richTextAppend(rt, textTranslate("Frontier world")); });
    }
    // foodAndOre takes this edge as the limit of its own row, so a new mark must move sx as the
    // others do.
    return sx;
}

// Shows at most one of three marks (overmind, secondary capital, capital) and, apart from them,
// the mark of the Cyber March matrix.
void importance(int32_t planet, const CPlanet& p, int32_t x, int32_t y)
{
    int32_t ix = x + var("planet-importance:x");
    const int32_t iy = y + var("planet-importance:y");
    bool shown = false;
    // The plate takes its x as an argument because ix may still move left before the matrix mark
    // is drawn.
    const auto background = [iy](int32_t at) { gBlitFileScaled(IMAGE_BGRES, at, iy, FEATURE_SIZE, FEATURE_SIZE); };
    const int32_t owner = p.owner;
    const bool ownerValid = owner > 0 && owner < OWNER_SLOTS;
    // The chain's order settles which mark wins. The overmind is tested first and without regard
    // to the planet's owner, so it hides a capital mark on the same planet.
    if (planetOwners[planet][OWNER_HIVE].standing == PLANETSTATUS_HOMEWORLD) {
        background(ix);
        iconAt(IMAGE_OVERMIND, ix, iy, FEATURE_SIZE, [](CRichText& rt) {
            richTextAppend(rt, textTranslate("Overmind (The Hive)\n\nAll nearby Hive planets are controlled by this "
                                             "Overmind."));
        });
        shown = true;
    } else if (planet == game.secondaryCapitalPlanet && owner == OWNER_EMPIRE) {
        background(ix);
        iconAt(IMAGE_SECONDARY, ix, iy, FEATURE_SIZE,
               [](CRichText& rt) { richTextAppend(rt, textTranslate("Secondary Imperial Capital")); });
        shown = true;
    } else if (ownerValid && planetOwners[planet][owner].standing >= IMPORTANCE_SHOWN &&
               planetOwners[planet][owner].standing == PLANETSTATUS_HOMEWORLD) {
        background(ix);
        iconAt(IMAGE_CAPITAL, ix, iy, FEATURE_SIZE, [owner](CRichText& rt) {
            // The Empire's capital has a text of its own; any other owner's name is put into the
            // general one.
            if (owner == OWNER_EMPIRE)
                richTextAppend(rt,
                               textTranslate("Capital of the Terran Empire.\n\nIf it falls the Empire will instantly "
                                             "fall as well. Protect at all cost!"));
            else richTextAppendString(rt, textWithString(textTranslate("Capital of %s"), ownerName(owner)));
        });
        shown = true;
    }
    if (planetOwners[planet][OWNER_SPREADING_B].standing > 0) {
        // The matrix mark steps aside only if one of the marks above was drawn; otherwise it
        // stands in their place. The step of 36 leaves 12 units between two icons of 24.
        if (shown) ix -= MATRIX_SHIFT;
        background(ix);
        iconAt(IMAGE_MATRIX, ix, iy, FEATURE_SIZE, [](CRichText& rt) {
            richTextAppend(rt, textTranslate("Within Cyber March matrix"));
            richTextAppend(rt, textTranslate("\n\nCyber March AI algorithms consider this world as vital to their "
                                             "mysterious plans and therefore valid for conquest."));
        });
    }
}

/** The right edge of the size icon and its habitability bar of a panel at x. */
int32_t sizeBoxRight(int32_t x)
{
    GuiRect last;
    // The bar's last segment is asked of the progress bar's own geometry, so the edge follows its
    // segment widths. Only x matters here, hence the y of 0.
    guiGeomProgressSegment(GUI_PROGRESS_SEGMENTS - 1, x + var("planet-size:x") + FEATURE_SIZE + SIZE_BAR_GAP, 0,
                           HABITABILITY_BAR_H, &last, nullptr);
    return last.x + last.w;
}

/** The food and ore row, right-aligned near the picture's lower right: on the picture's
 *  bottom line it ends a gap left of the orbit controller's row (orbitLeft, where that row
 *  begins); where it would reach the size and habitability bar there, it stands on the line
 *  above the orbit's row and ends a gap left of the owner's crest. */
void foodAndOre(const CPlanet& p, int32_t x, int32_t y, int32_t orbitLeft)
{
    // The clamp limits the icons and the row's width, not the figures: a fertility of 15 draws 12
    // icons while the tooltip reads 15, and a negative value draws none.
    const int32_t fertility = std::clamp(p.fertility, 0, FOOD_ORE_ICONS_MAX);
    const int32_t ore = std::clamp(p.ore, 0, FOOD_ORE_ICONS_MAX);
    // This must be the same text as the one printed between the two groups below, measured in the
    // same font, or the row would not end where it was planned to.
    const int32_t gapW = tGetStringLen("   ");
    // With a fertility of 5 and ore of 3 the row is eight icons wide plus the gap.
    const int32_t w = (fertility + ore) * ICON_SIZE + gapW;
    const int32_t sizeRight = sizeBoxRight(x);
    int32_t right = orbitLeft - ICON_GAP;
    int32_t fy = y + PICTURE_H - ICON_SIZE - 4;
    // The row's left edge would be right - w. If that comes closer than 8 units to the
    // habitability bar, both the right end and the line are changed, since the lower line has no
    // room for the row.
    if (right - w < sizeRight + ICON_GAP) {
        right = x + var("planet-owner:x") - ICON_GAP;
        // The two variables add up to the top of the orbit row; the gap and the icon's height are
        // taken off to stand above it.
        fy = y + var("planet-owner:y") + var("planet-spaceowner:y") - ICON_GAP - ICON_SIZE;
    }
    const int32_t left = right - w;
    // The icons stand one unit higher in the small font (iDrawIcon): the row holds either.
    if (fertility + ore > 0) recordRow(left, fy - 1, w, ICON_SIZE + 1, "food and ore");
    tSetPosition(left, fy);
    // The first function draws the icons, the second fills the tooltip that belongs to them. The
    // drawing starts at the cursor set just before and leaves it where the gap and the ore icons
    // go on.
    planetTip(
        [fertility] {
            for (int32_t i = 0; i < fertility; ++i) iDrawIcon(ICON_FOOD_OUTLINE);
        },
        [&p](CRichText& rt) {
            richTextAppend(rt, textTranslate("Fertility affects efficiency of Farms (raw food)."));
            richTextNewLine(rt);
            richTextAppend(rt, textTranslate(" Fertility (food): "));
            richTextAppendInt(rt, p.fertility);
            richTextAppendIcon(rt, ICON_FOOD);
            planetTipNote(rt, "Raw food is harvested, then processed. Processed food is consumed by population.");
        });
    tPrint("   ");
    planetTip(
        [ore] {
            for (int32_t i = 0; i < ore; ++i) iDrawIcon(ICON_MINERALS_OUTLINE);
        },
        [&p](CRichText& rt) {
            richTextAppend(rt, textTranslate("Ore deposits affect efficiency of Mines (raw minerals)."));
            richTextNewLine(rt);
            richTextAppend(rt, textTranslate(" Ore deposits (minerals): "));
            richTextAppendInt(rt, p.ore);
            richTextAppendIcon(rt, ICON_MINERALS);
            planetTipNote(rt, "Raw minerals are extracted, then refined. Refined minerals are used by industry for "
                              "manufacturing.");
        });
}

// Draws the size icon with the habitability bar and lays one tooltip over both.
void sizeAndHabitability(const CPlanet& p, int32_t x, int32_t y)
{
    const int32_t sx = x + var("planet-size:x"), sy = y + var("planet-size:y");
    const int32_t h = p.habitability;
    iDrawPicture(IMAGE_SIZE, sx, sy, FEATURE_SIZE, FEATURE_SIZE);
    // The bar is 12 units high beside an icon of 24, so an offset of 6 centres it.
    const int32_t bx = sx + FEATURE_SIZE + SIZE_BAR_GAP, by = sy + 6;
    if (h <= HABITABILITY_LOW_MAX) {
        guiProgressBarBarByName("yellow");
        guiProgressBarTrackByName("red");
        // Up to 9 the bar counts from zero, yellow on red: 4 gives four segments, and a negative
        // value gives an empty red bar.
        guiProgressBarSegments(std::max(h, 0), bx, by, 0, HABITABILITY_BAR_H);
    } else {
        guiProgressBarBarByName("green");
        guiProgressBarTrackByName("yellow");
        // Above 9 the count begins again, green on yellow: 12 gives three green segments. The min
        // stops at nine, so a value of 20 looks like 18, although the tooltip prints the real
        // number.
        guiProgressBarSegments(std::min(h - HABITABILITY_LOW_MAX, HABITABILITY_LOW_MAX), bx, by, 0, HABITABILITY_BAR_H);
    }
    planetTipArea(sx, sy, sizeBoxRight(x) - sx, FEATURE_SIZE, [&p](CRichText& rt) {
        richTextAppendString(rt, planetGetPlanetTypeName(p.type));
        // The former type is named only if it differs from the present one and is not 0.
        if (p.typeCopy != p.type && p.typeCopy != 0) {
            richTextAppend(rt, textTranslate("  (terraformed from: "));
            richTextAppendString(rt, planetGetPlanetTypeName(p.typeCopy));
            richTextAppend(rt, ")");
        }
        richTextNewLine(rt);
        richTextAppend(rt, textTranslate(" Maximum number of cities "));
        // The first number is the base of the planet's type, the second the planet's own maximum
        // with bonuses and moon included, so the two may differ.
        richTextAppendInt(rt, planetTypeRow(p.type).baseCities);
        richTextAppend(rt, textTranslate(", including owner bonuses and moon city "));
        richTextAppendInt(rt, p.maxCities);
        richTextAppend(rt, ".\n");
        richTextAppend(rt, textTranslate("Habitability "));
        char text[16];
        std::snprintf(text, sizeof text, "%d/18", p.habitability);
        richTextAppendColored(rt, COLID_GREY, text);
        richTextNewLine(rt);
        richTextAppend(rt, textTranslate(" Cities output bonus "));
        richTextAppendPercentSigned(rt, planetHabitabilityOutputBonus(p.habitability));
        richTextNewLine(rt);
        richTextAppend(rt, textTranslate(" Maximum Citizens population "));
        richTextAppendIcon(rt, ICON_POP_CITIZENS);
        richTextAppendInt(rt, p.popCapacity);
        richTextAppendColored(rt, COLID_GREY, "m");
        richTextNewLine(rt);
        richTextAppend(rt, textTranslate(" Maximum Residents population "));
        richTextAppendIcon(rt, ICON_POP_RESIDENTS);
        // Residents may reach a quarter of the citizens' capacity, with the fraction cut off: 50
        // gives 12.5 and shows 12.
        richTextAppendInt(rt, truncateToInt32(static_cast<float>(p.popCapacity) * 0.25f));
        richTextAppendColored(rt, COLID_GREY, "m");
        planetTipNote(rt, "Habitability of a planet determines how many people can live on it and provide a bonus or a "
                          "penalty to cities output.");
    });
}

/** The column of special features and hazards at the left of the picture. */
void leftColumn(int32_t planet, const CPlanet& p, int32_t x, int32_t y)
{
    const int32_t lx = x + var("planet-iconleft:x");
    int32_t ly = y + var("planet-iconleft:y");
    const int32_t step = var("planet-iconleft:space");
    // The slot function holds ly by reference, so each call moves the column down for the next
    // one. A feature the planet lacks makes no call and leaves no gap.
    const auto slot = [&ly, lx, step](const char* path, const std::function<void(CRichText&)>& fill) {
        gBlitFileScaled(IMAGE_BGRES, lx, ly, FEATURE_SIZE, FEATURE_SIZE);
        iconAt(path, lx, ly, FEATURE_SIZE, fill);
        ly += step;
    };
    const int32_t resource = p.rareResource;
    if (rareResourceShown(resource)) {
        const CRareResource& r = rareResources[resource];
        // This icon is drawn by hand and not through slot because it is tinted: the plate must be
        // drawn before the tint is set, or it would be coloured too.
        gBlitFileScaled(IMAGE_BGRES, lx, ly, FEATURE_SIZE, FEATURE_SIZE);
        gSetColor(r.red, r.green, r.blue);
        // (24 - 20) / 2 = 2 units on each side centre the smaller picture on its plate.
        const int32_t inset = (FEATURE_SIZE - RESOURCE_SIZE) / 2;
        iconAt(r.image.c_str(), lx + inset, ly + inset, RESOURCE_SIZE,
               [resource](CRichText& rt) { rareResourceTooltip(rt, resource); });
        ly += step;
    }
    if (p.ruins > 0) {
        char path[32];
        // Three images exist for the ruins, so a higher value such as 5 uses ruins3.png.
        std::snprintf(path, sizeof path, "data/images/ruins%d.png", std::clamp<int32_t>(p.ruins, 1, 3));
        slot(path, ruinsTooltip);
    }
    if (p.larvae > 0) {
        const bool unhatched = p.larvae >= LARVAE_UNHATCHED;
        // Plate first, then tint, for the same reason as with the rare resource. Yellow marks
        // unhatched larvae, green their remains.
        gBlitFileScaled(IMAGE_BGRES, lx, ly, FEATURE_SIZE, FEATURE_SIZE);
        gSetColorById(unhatched ? COLID_YELLOW : COLID_GREEN);
        iconAt(IMAGE_LARVAE, lx, ly, FEATURE_SIZE, [unhatched](CRichText& rt) { larvaeTooltip(rt, unhatched); });
        ly += step;
    }
    if (p.alienEggs) slot(IMAGE_EGGS, eggsTooltip);
    // The Mechatrons are not a field of the planet: they are read from the standing of their owner
    // slot for this planet.
    if (hasMechatrons(planet)) slot(IMAGE_MECHATRONS, mechatronsTooltip);
    if (p.heavyRadiationTurns > 0) {
        // The turns are copied so that the tooltip function carries the number itself; the two
        // hazards below do the same.
        const int32_t turns = p.heavyRadiationTurns;
        slot(IMAGE_HEAVY_RADIATION, [turns](CRichText& rt) {
            richTextPrintf(rt, "%s%d%s\n", textTranslate("Heavy radiation: "), turns, textTranslate(" turns"));
            habitabilityPenalty(rt, -4);
            richTextPrintf(rt, "\n%s", textTranslate(" Reinforcements of defender's ground troops impossible"));
            richTextPrintf(rt, "\n%s",
                           textTranslate(" Reinforcements of defender's defensive installations impossible"));
            planetTipNote(rt, "Heavy radiation is caused by nuclear weapons.");
        });
    }
    // This is tested apart from the heavy radiation, so a planet with both shows two icons, one
    // with -4 and one with -3.
    if (p.radiationTurns > 0) {
        const int32_t turns = p.radiationTurns;
        slot(IMAGE_RADIATION, [turns](CRichText& rt) {
            richTextPrintf(rt, "%s%d%s\n", textTranslate("Radiation: "), turns, textTranslate(" turns"));
            habitabilityPenalty(rt, -3);
            planetTipNote(rt, "Radiation is caused by nuclear weapons and sometimes by local planetary conditions.");
        });
    }
    if (p.biohazardTurns > 0) {
        const int32_t turns = p.biohazardTurns;
        slot(IMAGE_BIOHAZARD, [turns](CRichText& rt) {
            richTextPrintf(rt, "%s%d%s\n", textTranslate("Biohazard: "), turns, textTranslate(" turns"));
            habitabilityPenalty(rt, -5);
            planetTipNote(rt,
                          "Biohazard is spread by Slugs and by bio-chemical weapons. Over time the planet will heal "
                          "itself and get rid of biohazard.");
        });
    }
}

/** One 24-pixel icon at the text cursor with its tooltip; the cursor moves 24 pixels right. */
void planetDrawFeatureIcon(const char* path, const std::function<void(CRichText&)>& fill)
{
    // The position is read before drawing and the cursor is set from it afterwards, so the step is
    // exactly 24 units whatever the drawing does to the cursor.
    const int32_t x = tGetX(), y = tGetY();
    iconAt(path, x, y, FEATURE_SIZE, fill);
    tSetCursor(x + FEATURE_SIZE, y);
}

}  // namespace

/** See planet_screen_parts.h. */
void planetDrawFeaturesAt(int32_t planet, int32_t x, int32_t y)
{
    // Planet numbers begin at 1; 0 and numbers beyond the array draw nothing, not even the window.
    if (planet <= 0 || planet >= PLANET_HARD_NUM) return;
    const CPlanet& p = planets[planet];
    iWindowSmall(0, x, y, PANEL_W, PANEL_H);
    picture(p, x, y);
    // A pulsar or black hole has just the window and its picture, since the parts below describe
    // an ordinary planet.
    if (p.systemKind != SYSTEMKIND_NORMAL) return;
    // The small font has to be set before foodAndOre measures its gap.
    fontSizeSmall();
    sun(p, x, y);
    moonAndSatellite(p, x, y);
    commRange(p, x, y);
    // The ownership row must be laid out before the food and ore row, which ends where this one
    // begins.
    const int32_t orbitLeft = ownership(p, x, y);
    importance(planet, p, x, y);
    // An unexplored planet still shows its star, satellite, communication range, owner and
    // importance; its resources, size and special features stay hidden.
    if (!p.explored) return;
    foodAndOre(p, x, y, orbitLeft);
    sizeAndHabitability(p, x, y);
    leftColumn(planet, p, x, y);
    gSetColorById(COLID_WHITE);
}

/** See empire_screens.h. */
void planetDrawSpecialFeatures(int32_t planet)
{
    // The strip draws at the text cursor, each icon moving it on, so the caller sets the cursor
    // beforehand. It does not test whether the planet is explored.
    if (planet <= 0 || planet >= PLANET_HARD_NUM) return;
    const CPlanet& p = planets[planet];
    if (p.ruins > 0) {
        char path[32];
        std::snprintf(path, sizeof path, "data/images/ruins%d.png", std::clamp<int32_t>(p.ruins, 1, 3));
        planetDrawFeatureIcon(path, ruinsTooltip);
    }
    if (p.larvae > 0) {
        const bool unhatched = p.larvae >= LARVAE_UNHATCHED;
        // The state is told by the tooltip here: unlike the panel, the strip sets no yellow or
        // green tint.
        planetDrawFeatureIcon(IMAGE_LARVAE, [unhatched](CRichText& rt) { larvaeTooltip(rt, unhatched); });
    }
    if (p.alienEggs) planetDrawFeatureIcon(IMAGE_EGGS, eggsTooltip);
    if (hasMechatrons(planet)) planetDrawFeatureIcon(IMAGE_MECHATRONS, mechatronsTooltip);
}

/** See empire_screens.h. */
void planetDrawRareResourceIcon(int32_t resource, int32_t size)
{
    if (!rareResourceShown(resource)) return;
    const CRareResource& r = rareResources[resource];
    // The position is kept before the image is drawn at the cursor, because the tooltip area needs
    // the place where the image began.
    const int32_t x = tGetX(), y = tGetY();
    gSetColor(r.red, r.green, r.blue);
    tDrawImageFile(r.image.c_str(), size);
    // White is restored so that the resource's tint does not colour what the caller draws next.
    gSetColorById(COLID_WHITE);
    planetTipArea(x, y, size, size, [resource](CRichText& rt) { rareResourceTooltip(rt, resource); });
}
