// planet_helpers.h: the rules on one planet record that the planet steps and screens share:
// governor bonuses, infrastructure points, robots quota, development level, habitability,
// the Make Core cost and strategic strikes; and three small vocabularies: sector names,
// planet type and star names, and the planet marker kinds.
//
// The computing functions are declared in empire_services.h (the turn steps call them);
// this header adds what the screens and tests read.
#pragma once
#include <cstdint>
#include <string>

#include "empire/model/empire_services.h"
#include "gui/model/richtext.h"

struct CPlanet;

// [SECTION] Constants

/** A governor's Competence or Loyalty when the planet has none. */
constexpr int32_t GOVERNOR_ABSENT_STAT = 1;
/** Competence at which a governor gives no output or infrastructure bonus. */
constexpr int32_t GOVERNOR_NEUTRAL_COMPETENCE = 10;

/** Only the best this many infrastructure units count toward the development level. */
constexpr int32_t DEVELOPMENT_COUNTED_UNITS = 100;

/** Highest habitability a planet can have. */
constexpr int32_t HABITABILITY_MAX = 18;

/** Administrative points per lane jump from the homeworld that Make Core costs. */
constexpr int32_t MAKECORE_COST_PER_JUMP = 20;

/** What one line of a strike does (CStrikeEffect::kind). */
constexpr int32_t STRIKEEFFECT_HEAVY_RADIATION = 1;  ///< heavy-radiation turns at least value
constexpr int32_t STRIKEEFFECT_RADIATION = 2;        ///< radiation turns at least value
constexpr int32_t STRIKEEFFECT_OVERMIND = 3;         ///< The Hive's overmind on the planet killed
constexpr int32_t STRIKEEFFECT_BIOHAZARD = 4;        ///< biohazard turns raised by value
constexpr int32_t STRIKEEFFECT_TROOPS = 5;           ///< value percent of every owner's ground troops killed
constexpr int32_t STRIKEEFFECT_DEFENCES = 6;         ///< value percent of the defensive installations destroyed
constexpr int32_t STRIKEEFFECT_INFRASTRUCTURE = 7;   ///< value percent of each infrastructure level, then one unit more
constexpr int32_t STRIKEEFFECT_POPULATION = 8;       ///< value percent of every race killed

/** One effect of a strategic weapon: a step of the strike and a line of its description. */
struct CStrikeEffect {
    int32_t weapon;    ///< SPECIALWEAPON_NUCLEAR or SPECIALWEAPON_BIOCHEMICAL
    int32_t kind;      ///< STRIKEEFFECT_
    int32_t value;     ///< turns or percent
    const char* text;  ///< the line, "%d" filled with the value
    bool gapBefore;    ///< an empty line before it in the description
};
/** Every effect of both weapons, in the order they are applied and described. The
 *  bio-chemical weapon leaves the defensive installations standing and destroys the
 *  infrastructure like the nuclear one. */
constexpr int32_t STRIKE_EFFECT_COUNT = 11;
extern const CStrikeEffect strikeEffects[STRIKE_EFFECT_COUNT];
/** The value of a weapon's effect of that kind; 0 when the weapon has none. */
int32_t strikeEffectValue(int32_t weapon, int32_t kind);
/** Appends "Effects:" and the weapon's effects as " - " points (from strikeEffects). */
void planetDescribeStrikeEffects(int32_t weapon, CRichText& rt);

/** Galaxy sectors of planetGetSectorName: 0 the centre, 1..8 by compass direction. */
constexpr int32_t SECTOR_COUNT = 9;

/** Planet marker kinds: 32 slots, 1..14 defined (1..8 favourable, 9..14 harmful). */
constexpr int32_t PLANETMARKER_COUNT = 32;
constexpr int32_t PLANETMARKER_PEACE_KEEPERS = 1;
constexpr int32_t PLANETMARKER_ALIEN_SECURITY = 2;
constexpr int32_t PLANETMARKER_PATRIOTIC_MILITIA = 3;
constexpr int32_t PLANETMARKER_IMPERIAL_AGENTS = 4;
constexpr int32_t PLANETMARKER_MILITIA = 5;
constexpr int32_t PLANETMARKER_POETS_SOCIETY = 6;
constexpr int32_t PLANETMARKER_TRADE_GUILD = 7;
constexpr int32_t PLANETMARKER_TRADE_CONSORTIUM = 8;
constexpr int32_t PLANETMARKER_RIOTS = 9;
constexpr int32_t PLANETMARKER_DISSIDENTS = 10;
constexpr int32_t PLANETMARKER_CRIME_SYNDICATE = 11;
constexpr int32_t PLANETMARKER_SMUGGLERS = 12;
constexpr int32_t PLANETMARKER_ALIEN_AGENTS = 13;
constexpr int32_t PLANETMARKER_ALIEN_SABOTEURS = 14;
constexpr int32_t PLANETMARKER_LAST_DEFINED = 14;
/** Folder of the marker pictures. */
constexpr const char* PLANETMARKER_IMAGE_FOLDER = "data/images/planet_marker/";

// [SECTION] Planet marker kinds

/** One planet marker kind: what the planet screens show for a marker flag. */
struct CPlanetMarker {
    std::string name;
    std::string image;   ///< full path under PLANETMARKER_IMAGE_FOLDER
    int16_t colour = 0;  ///< palette colour of the icon (7 favourable, 5 harmful)
    CRichText description;
    std::string note;  ///< empty when none
};

/** The 32 marker kinds, filled by planetDefineMarkers at start-up. */
extern CPlanetMarker planetMarkers[PLANETMARKER_COUNT];

/** Puts one marker kind in its constructed state (empty strings and text). */
void planetMarkerInit(CPlanetMarker& marker);
/** Releases one marker kind's texts. */
void planetMarkerFree(CPlanetMarker& marker);

// [SECTION] Planet rules

/** Administrative points that making the planet a core world costs; 0 when it cannot
 *  be made one (bad id, or the Empire's homeworld distance unknown). */
int32_t planetMakeCoreCost(int32_t planet);
/** Applies a nuclear (0) or bio-chemical (1) strike by the attacker to the planet. */
void planetApplyStrategicStrike(int32_t planet, int32_t weapon, int32_t attacker);
/** The star colour's name ("Brown Star", ...; "???" outside 1..6). */
std::string planetGetStarName(int32_t starColour);
