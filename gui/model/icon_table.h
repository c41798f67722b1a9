// icon_table.h: the interface icons by id: file, width, brightness and tint.
//
// Icons sit inside lines of text at 16 pixels high; ids 1 to 58 are used by the program.
#pragma once
#include <cstdint>

/** Highest icon id the program uses. */
constexpr int32_t ICON_LAST = 58;
/** Icons the game's texts name by meaning. */
constexpr int32_t ICON_MONEY = 1;
constexpr int32_t ICON_NOBLE_MONEY = 2;
constexpr int32_t ICON_FOOD_PROCESSED = 5;
constexpr int32_t ICON_FOCUS_POINTS = 14;
constexpr int32_t ICON_ADMIN_POINTS = 15;
constexpr int32_t ICON_LEGISLATION_POINTS = 16;
constexpr int32_t ICON_HONORARY_TITLES = 17;
constexpr int32_t ICON_CENTRALIZATION = 19;
constexpr int32_t ICON_STABILITY = 20;
constexpr int32_t ICON_FAVORS = 21;
constexpr int32_t ICON_FED_SHARES = 24;
constexpr int32_t ICON_VOTE_FOR = 26;
constexpr int32_t ICON_VOTE_AGAINST = 27;
constexpr int32_t ICON_VOTE_CHANCE_REGULAR = 28;
constexpr int32_t ICON_VOTE_CHANCE_AMENDMENT = 29;
/** Icons of the planet screens. */
constexpr int32_t ICON_FOOD_OUTLINE = 3;
constexpr int32_t ICON_FOOD = 4;
constexpr int32_t ICON_MINERALS_OUTLINE = 6;
constexpr int32_t ICON_MINERALS = 7;
constexpr int32_t ICON_INFRASTRUCTURE = 11;
constexpr int32_t ICON_CITY = 12;
constexpr int32_t ICON_ECONOMY_POINTS = 13;
constexpr int32_t ICON_RESEARCH_POINTS = 34;
constexpr int32_t ICON_POPULATION = 35;
constexpr int32_t ICON_POP_CITIZENS = 36;
constexpr int32_t ICON_POP_RESIDENTS = 37;
constexpr int32_t ICON_POP_ROBOTS = 38;
constexpr int32_t ICON_ARMY_POWER = 49;
constexpr int32_t ICON_REBELS = 39;
constexpr int32_t ICON_HAPPINESS = 41;
/** The personnel icons (after the kit's own ids). */
constexpr int32_t ICON_COMPETENCE = 54;
constexpr int32_t ICON_LOYALTY = 55;
constexpr int32_t ICON_CHARISMA = 56;
constexpr int32_t ICON_CORRUPTION = 57;
constexpr int32_t ICON_BUREAUCRACY = 58;
/** Folder of the plain icons. */
constexpr const char* ICON_FOLDER = "data/images/icon/";
/** Crest drawn for owner 0 (no owner). */
constexpr const char* ICON_EMPTY_CREST = "data/images/crest/empty.png";

// How an icon is tinted before it is drawn.
constexpr int32_t ICON_TINT_NONE = 0;         // brightness only
constexpr int32_t ICON_TINT_EMPIRE = 1;       // the Empire's colour (owner 1)
constexpr int32_t ICON_TINT_RED = 2;          // colour id 5
constexpr int32_t ICON_TINT_SIZED = 3;        // untinted, drawn at its own width

/** One icon. */
struct CIconInfo {
    const char* file = "";   // full path below the game folder; "" for unused ids
    int32_t width = 16;      // height is always 16
    float brightness = 1.0f;
    int32_t tint = ICON_TINT_NONE;
};

/** The icon of an id; unused ids give an empty file name. */
CIconInfo iconInfo(int32_t id);
