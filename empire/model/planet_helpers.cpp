// planet_helpers.cpp: the rules on one planet record (governor bonuses, infrastructure
// points, robots quota, development level, habitability, Make Core cost, strategic
// strikes) and the planet vocabularies (sectors, planet types, stars, marker kinds).
#include "empire/model/planet_helpers.h"

#include <algorithm>

#include "court/model/court_services.h"
#include "game/model/bonus_tables.h"
#include "engine/core/log.h"
#include "game/model/deftables.h"
#include "game/model/records.h"
#include "game/model/planet_rules.h"
#include "game/model/rules.h"
#include "gui/model/format.h"
#include "gui/model/util.h"
#include "military/model/military_services.h"

CPlanetMarker planetMarkers[PLANETMARKER_COUNT];

namespace {

/** Base infrastructure points per turn; an imperial planet that is not a core world earns half. */
constexpr float INFRASTRUCTURE_BASE_POINTS = 100.0f;
/** Infrastructure points per productive inhabitant. */
constexpr float INFRASTRUCTURE_POINTS_PER_LABOUR = 0.01f;
/** Robots and androids allowed per city, and with the Robots Factory. */
constexpr int32_t ROBOTS_PER_CITY = 20;
constexpr int32_t ROBOTS_PER_CITY_FACTORY = 40;
/** Habitability terms of the star colour, cosmic radiation and the three hazards. */
constexpr int32_t HABITABILITY_COSMIC_RADIATION = -2;
constexpr int32_t HABITABILITY_RADIATION = -3;
constexpr int32_t HABITABILITY_HEAVY_RADIATION = -4;
constexpr int32_t HABITABILITY_BIOHAZARD = -5;
/** Palette colours of the favourable and harmful markers, and of an undefined one. */
constexpr int16_t MARKER_COLOUR_GOOD = 7;
constexpr int16_t MARKER_COLOUR_BAD = 5;
constexpr int16_t MARKER_COLOUR_DEFAULT = 8;

/** The governor's effective Competence or Loyalty, or the absent value without a governor. */
int32_t governorStat(const CPlanet& planet, int32_t CPersonnel::*stat)
{
    if (!personnelIdValid(planet.governor)) return GOVERNOR_ABSENT_STAT;
    return personnel[static_cast<size_t>(planet.governor)].*stat;
}

/** Truncates a product toward zero, for the strike's percentages. */
int32_t percentOf(int32_t value, int32_t percent)
{
    return static_cast<int32_t>(static_cast<int64_t>(value) * percent / 100);
}

/** Defines one marker kind; description lines are joined by line breaks. */
void markerDefine(int32_t kind, const char* name, const char* image, int16_t colour, const char* description,
                  const char* note, const char* secondLine = nullptr)
{
    CPlanetMarker& m = planetMarkers[kind];
    m.name = name;
    m.image = std::string(PLANETMARKER_IMAGE_FOLDER) + image;
    m.colour = colour;
    if (description) {
        richTextSet(m.description, description);
        if (secondLine) {
            richTextNewLine(m.description);
            richTextAppend(m.description, secondLine);
        }
    }
    m.note = note ? note : "";
}

}  // namespace

// [SECTION] Governor bonuses

/** Percent added to the output of the planet's cities: (Competence - 10) x 4. */
int32_t planetGovernorOutputBonus(const CPlanet& planet)
{
    return mulSat(addSat(governorStat(planet, &CPersonnel::competence), -GOVERNOR_NEUTRAL_COMPETENCE), 4);
}

/** Percent added to the planet's infrastructure points: (Competence - 10) x 2. */
int32_t planetGovernorInfrastructureBonus(const CPlanet& planet)
{
    return mulSat(addSat(governorStat(planet, &CPersonnel::competence), -GOVERNOR_NEUTRAL_COMPETENCE), 2);
}

/** Loyalty points from the planet's governor: its Loyalty. */
int32_t planetGovernorLoyaltyBonus(const CPlanet& planet)
{
    return truncateToInt32(static_cast<float>(governorStat(planet, &CPersonnel::loyalty)) * 1.0f);
}

// [SECTION] Infrastructure, robots, development, habitability

/** Infrastructure points the planet earns this turn. */
int32_t planetComputeInfrastructurePoints(const CPlanet& planet)
{
    const bool imperial = planet.owner == OWNER_EMPIRE;
    float points = INFRASTRUCTURE_BASE_POINTS;
    if (imperial && !planet.coreWorld) points = INFRASTRUCTURE_BASE_POINTS / 2.0f;
    points += static_cast<float>(truncateToInt32(static_cast<float>(planet.labour) * INFRASTRUCTURE_POINTS_PER_LABOUR));
    if (!imperial) return truncateToInt32(points);
    const int32_t percent = clampToInt32(int64_t{100} + planetGovernorInfrastructureBonus(planet) +
                                         game.taxLocalBudgetPercent + game.infrastructureBudgetPercent);
    return truncateToInt32(points * static_cast<float>(percent) / 100.0f);
}

/** Robots and androids allowed per city: 0 unless the planet is imperial and robots are allowed. */
int32_t planetRobotsPerCityMax(const CPlanet& planet)
{
    if (planet.owner != OWNER_EMPIRE || !game.EMPIREPERK[EMPIREPERK_ROBOTS_ALLOWED]) return 0;
    const int32_t q =
        game.projectState[PROJECT_ROBOTS_FACTORY] == PROJECTSTATE_COMPLETED ? ROBOTS_PER_CITY_FACTORY : ROBOTS_PER_CITY;
    return static_cast<int32_t>(static_cast<int64_t>(q) * (100 + game.GBONUS[GBONUS_ROBOTS_PER_CITY]) / 100);
}

/** Development level from the best 100 infrastructure units: a unit of level i is worth
 *  3 + 0.25 x (i - 1); level-0 units never count. */
void planetComputeDevelopmentLevel(CPlanet& planet)
{
    int32_t counted[10] = {};
    int32_t remaining = DEVELOPMENT_COUNTED_UNITS;
    for (int32_t i = 9; i >= 1 && remaining > 0; --i) {
        const int32_t units = std::max<int32_t>(0, planet.infrastructure[i]);
        counted[i] = std::min(units, remaining);
        remaining -= units;
    }
    float level = 0.0f;
    for (int32_t i = 1; i <= 9; ++i)
        level += (3.0f + 0.25f * static_cast<float>(i - 1)) * static_cast<float>(counted[i]) / 100.0f;
    planet.developmentLevel = level;
}

/** Habitability from the planet type, its star, cosmic radiation and the three hazards, in 0..18. */
void planetComputeHabitability(CPlanet& planet)
{
    int32_t h = planetTypeRow(planet.type).baseHabitability;
    switch (planet.starColour) {
    case STAR_RED: h -= 1; break;
    case STAR_ORANGE: h += 1; break;
    case STAR_YELLOW: h += 2; break;
    case STAR_WHITE: h += 1; break;
    default: break;
    }
    if (planet.features[PLANETFEATURE_COSMIC_RADIATION]) h += HABITABILITY_COSMIC_RADIATION;
    if (planet.radiationTurns > 0) h += HABITABILITY_RADIATION;
    if (planet.heavyRadiationTurns > 0) h += HABITABILITY_HEAVY_RADIATION;
    if (planet.biohazardTurns > 0) h += HABITABILITY_BIOHAZARD;
    planet.habitability = std::clamp(h, 0, HABITABILITY_MAX);
}

// [SECTION] Make Core, starbase range

/** 20 administrative points per jump from the Empire's homeworld; 0 (refused) for a bad
 *  id or a distance that is unknown (-1) or 0, so Make Core is never free or paid back. */
int32_t planetMakeCoreCost(int32_t planet)
{
    if (planet < 1 || planet >= PLANET_HARD_NUM) {
        logError("planetMakeCoreCost: bad planet (%d) - ABORTED\n", planet);
        return 0;
    }
    const int32_t jumps = planetOwners[planet][OWNER_EMPIRE].HWDistance;
    if (jumps <= 0) return 0;
    return static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(jumps) * MAKECORE_COST_PER_JUMP, INT32_MAX));
}

// [SECTION] Strategic strike

const CStrikeEffect strikeEffects[STRIKE_EFFECT_COUNT] = {
    {SPECIALWEAPON_NUCLEAR, STRIKEEFFECT_HEAVY_RADIATION, 10,
     "Heavy radiation for %d turns (reduced habitability, reinforcements of defender's ground troops and defensive "
     "installations impossible)",
     false},
    {SPECIALWEAPON_NUCLEAR, STRIKEEFFECT_RADIATION, 100, "Radiation for %d turns (reduced habitability)", false},
    {SPECIALWEAPON_NUCLEAR, STRIKEEFFECT_OVERMIND, 0, "Any local Hive Overmind is killed (if present on the planet)",
     false},
    {SPECIALWEAPON_NUCLEAR, STRIKEEFFECT_TROOPS, 30, "%d%% of ground troops killed", true},
    {SPECIALWEAPON_NUCLEAR, STRIKEEFFECT_DEFENCES, 50, "%d%% of defensive installations destroyed", false},
    {SPECIALWEAPON_NUCLEAR, STRIKEEFFECT_INFRASTRUCTURE, 20, "%d%% of planetary infrastructure destroyed", false},
    {SPECIALWEAPON_NUCLEAR, STRIKEEFFECT_POPULATION, 25, "%d%% of population annihilated", false},
    {SPECIALWEAPON_BIOCHEMICAL, STRIKEEFFECT_BIOHAZARD, 10, "Biohazard for %d turns (reduced habitability)", false},
    {SPECIALWEAPON_BIOCHEMICAL, STRIKEEFFECT_TROOPS, 30, "%d%% of ground troops killed", false},
    {SPECIALWEAPON_BIOCHEMICAL, STRIKEEFFECT_INFRASTRUCTURE, 20, "%d%% of planetary infrastructure destroyed", false},
    {SPECIALWEAPON_BIOCHEMICAL, STRIKEEFFECT_POPULATION, 25, "%d%% of population annihilated", false},
};

/** The weapon's value for the kind (0 when it has no such effect). */
int32_t strikeEffectValue(int32_t weapon, int32_t kind)
{
    for (const CStrikeEffect& e : strikeEffects)
        if (e.weapon == weapon && e.kind == kind) return e.value;
    return 0;
}

/** "Effects:" and one " - " point per effect of the weapon, in table order. */
void planetDescribeStrikeEffects(int32_t weapon, CRichText& rt)
{
    richTextAppend(rt, textTranslate("Effects:"));
    for (const CStrikeEffect& e : strikeEffects) {
        if (e.weapon != weapon) continue;
        if (e.gapBefore) richTextNewLine(rt);
        richTextNewLine(rt);
        richTextAppend(rt, " - ");
        richTextAppendString(rt, textWithInt(textTranslate(e.text), e.value));
    }
}

/** A nuclear or bio-chemical strike: each effect of the weapon in table order, then the
 *  development level (after the infrastructure) and the habitability recomputed. */
void planetApplyStrategicStrike(int32_t planet, int32_t weapon, int32_t attacker)
{
    if (planet < 1 || planet >= PLANET_HARD_NUM ||
        (weapon != SPECIALWEAPON_NUCLEAR && weapon != SPECIALWEAPON_BIOCHEMICAL)) {
        logError("planetApplyStrategicStrike: bad planet (%d) or weapon (%d) - ABORTED\n", planet, weapon);
        return;
    }
    CPlanet& p = planets[planet];
    for (const CStrikeEffect& e : strikeEffects) {
        if (e.weapon != weapon) continue;
        switch (e.kind) {
        case STRIKEEFFECT_HEAVY_RADIATION: p.heavyRadiationTurns = std::max(p.heavyRadiationTurns, e.value); break;
        case STRIKEEFFECT_RADIATION: p.radiationTurns = std::max(p.radiationTurns, e.value); break;
        case STRIKEEFFECT_OVERMIND:
            if (planetOwners[planet][OWNER_HIVE].standing == PLANETSTATUS_HOMEWORLD)
                aliensOvermindKilled(planet, attacker);
            break;
        case STRIKEEFFECT_BIOHAZARD:
            p.biohazardTurns =
                static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(p.biohazardTurns) + e.value, INT32_MAX));
            break;
        case STRIKEEFFECT_TROOPS:
            for (int32_t o = 0; o < OWNER_SLOTS; ++o) {
                int32_t& troops = planetOwners[planet][o].groundForces;
                troops = percentOf(troops, 100 - e.value);
            }
            break;
        case STRIKEEFFECT_DEFENCES: p.defences = percentOf(p.defences, 100 - e.value); break;
        case STRIKEEFFECT_INFRASTRUCTURE:
            for (int16_t& units : p.infrastructure) {
                int32_t kept = percentOf(units, 100 - e.value);
                if (kept > 0) --kept;
                units = static_cast<int16_t>(kept);
            }
            planetComputeDevelopmentLevel(p);
            break;
        case STRIKEEFFECT_POPULATION:
            for (int32_t& count : p.population) count = percentOf(count, 100 - e.value);
            break;
        default: break;
        }
    }
    planetComputeHabitability(p);
}

// [SECTION] Names

/** The sector's compass name: 0 "Center", 1..8 "N" clockwise to "NW"; "???" otherwise. */
std::string planetGetSectorName(int32_t sector)
{
    static const char* const NAMES[SECTOR_COUNT] = {"Center", "N", "NE", "E", "SE", "S", "SW", "W", "NW"};
    if (sector < 0 || sector >= SECTOR_COUNT) return "???";
    if (sector == 0) return textTranslate(NAMES[0]);
    return NAMES[sector];
}

/** The planet's sector (0 the home system, 1..8 by compass direction), 0 for a bad id. */
int32_t planetGetSector(int32_t planet)
{
    if (planet < 0 || planet >= PLANET_HARD_NUM) return 0;
    return planetGeometry[planet].sector;
}

/** The planet type's name; a code without a name logs and gives " ??? ". */
std::string planetGetPlanetTypeName(int32_t type)
{
    static const char* const NAMES[PLANETTYPE_LAST + 1] = {"",     "Terran", "Steppe", "Jungle", "Swamp", "Desert",
                                                           "Lava", "Tundra", "Ice",    "Barren", "Toxic", "Mega City"};
    if (type >= 1 && type <= PLANETTYPE_LAST) return NAMES[type];
    if (type == PLANETTYPE_BLACKHOLE) return "Black Hole";
    if (type == PLANETTYPE_PULSAR) return "Pulsar";
    logError("planetGetPlanetTypeName wrong type! (type:%d)\n", type);
    return " ??? ";
}

/** The star colour's name ("???" outside the six colours). */
std::string planetGetStarName(int32_t starColour)
{
    switch (starColour) {
    case STAR_BROWN: return "Brown Star";
    case STAR_RED: return "Red Star";
    case STAR_ORANGE: return "Orange Star";
    case STAR_YELLOW: return "Yellow Star";
    case STAR_WHITE: return "White Star";
    case STAR_BLUE: return "Blue Star";
    default: return "???";
    }
}

// [SECTION] Planet marker kinds

/** Empty strings and an empty description. */
void planetMarkerInit(CPlanetMarker& marker)
{
    marker.name.clear();
    marker.image.clear();
    marker.colour = 0;
    richTextInit(marker.description);
    marker.note.clear();
}

/** Releases the marker's texts (it is empty afterwards). */
void planetMarkerFree(CPlanetMarker& marker)
{
    std::string().swap(marker.name);
    std::string().swap(marker.image);
    std::string().swap(marker.note);
    richTextClear(marker.description);
    marker.description.runs.shrink_to_fit();
}

/** Every kind gets the defaults, then kinds 1..14 are defined. */
void planetDefineMarkers()
{
    for (CPlanetMarker& m : planetMarkers) {
        planetMarkerInit(m);
        m.name = "-??"
                 "?-";  // split so that it is not read as a trigraph
        m.image = std::string(PLANETMARKER_IMAGE_FOLDER) + "generic_personnel.png";
        m.colour = MARKER_COLOUR_DEFAULT;
        richTextSet(m.description, "(no description)");
    }
    markerDefine(
        PLANETMARKER_PEACE_KEEPERS, "Peace Keepers", "peacekeepers.png", MARKER_COLOUR_GOOD,
        "Chance each turn to remove an illegal marker (dissidents, smugglers, crime syndicate) from this planet.",
        nullptr);
    markerDefine(PLANETMARKER_ALIEN_SECURITY, "Alien Security Agency", "counterintelligence.png", MARKER_COLOUR_GOOD,
                 "Chance each turn to remove alien agents or alien saboteurs from this planet.", nullptr);
    markerDefine(PLANETMARKER_PATRIOTIC_MILITIA, "Imperial Patriotic Militia", "patriots.png", MARKER_COLOUR_GOOD,
                 "...", "Military order made up of vigilant citizens who swore to protect the Emperor.");
    markerDefine(PLANETMARKER_IMPERIAL_AGENTS, "Imperial Agents", "agents.png", MARKER_COLOUR_GOOD, "...", "...");
    markerDefine(PLANETMARKER_MILITIA, "Militia", "militia.png", MARKER_COLOUR_GOOD, "...", "...");
    markerDefine(PLANETMARKER_POETS_SOCIETY, "Patriotic Poets' Society", "press.png", MARKER_COLOUR_GOOD,
                 "+10% to the planet's loyalty", "...");
    markerDefine(PLANETMARKER_TRADE_GUILD, "Trade Guild Representative", "generic_personnel.png", MARKER_COLOUR_GOOD,
                 "Small chance each turn to spawn a trade type marker (trade consortium, etc) on this planet.",
                 "The trading guild will send their representatives to further expand the commercial reach of their "
                 "ventures.");
    markerDefine(PLANETMARKER_TRADE_CONSORTIUM, "Trade Consortium", "tradeguild.png", MARKER_COLOUR_GOOD,
                 "If at least 25% imperial planets have Trade Consortium the empire gets +10% to Trade efficiency.",
                 nullptr,
                 "If at least 50% imperial planets have Trade Consortium the empire gets +15% to Trade efficiency.");
    markerDefine(PLANETMARKER_RIOTS, "Riots", "riots.png", MARKER_COLOUR_BAD, nullptr, nullptr);
    markerDefine(PLANETMARKER_DISSIDENTS, "Dissidents", "dissidents.png", MARKER_COLOUR_BAD,
                 "-15% to the planet's loyalty", "...");
    markerDefine(PLANETMARKER_CRIME_SYNDICATE, "Crime Syndicate", "crime.png", MARKER_COLOUR_BAD, "...", nullptr);
    markerDefine(PLANETMARKER_SMUGGLERS, "Smugglers", "smugglers.png", MARKER_COLOUR_BAD, nullptr, nullptr);
    markerDefine(PLANETMARKER_ALIEN_AGENTS, "Alien Agents", "alien.png", MARKER_COLOUR_BAD,
                 "Hostile alien governments planted here their agents.", nullptr);
    markerDefine(PLANETMARKER_ALIEN_SABOTEURS, "Alien Saboteurs", "alien_saboteur.png", MARKER_COLOUR_BAD, nullptr,
                 nullptr);
}
