// icon_table.h: the interface icons by id: file, width, brightness and tint.
//
// Icons sit inside lines of text at 16 pixels high; ids 1 to 58 are used by the program.
#pragma once
#include <cstdint>

/** Highest icon id the program uses. */
constexpr int32_t ICON_LAST = 58;
/** Side of an icon in a line of text; pictures drawn inline with the text use it too. */
constexpr int32_t ICON_SIZE = 16;

// The icon ids by meaning (the file each one draws is in icon_table.cpp).
constexpr int32_t ICON_MONEY = 1;                   // money.png: credits, costs and upkeep
constexpr int32_t ICON_NOBLE_MONEY = 2;             // noblemoney.png: a house's wealth
constexpr int32_t ICON_FOOD_OUTLINE = 3;            // food-outline.png
constexpr int32_t ICON_FOOD = 4;                    // food.png
constexpr int32_t ICON_FOOD_PROCESSED = 5;          // foodprocessed.png
constexpr int32_t ICON_MINERALS_OUTLINE = 6;        // minerals-outline.png
constexpr int32_t ICON_MINERALS = 7;                // minerals.png
constexpr int32_t ICON_MINERALS_REFINED = 8;        // mineralsrefined.png
constexpr int32_t ICON_MANUFACTURING = 9;           // manufacturing.png
constexpr int32_t ICON_MANUFACTURING_MAX = 10;      // manufacturingmax.png, drawn darker
constexpr int32_t ICON_INFRASTRUCTURE = 11;         // infrastructure.png
constexpr int32_t ICON_CITY = 12;                   // city.png
constexpr int32_t ICON_ECONOMY_POINTS = 13;         // economy_points.png
constexpr int32_t ICON_FOCUS_POINTS = 14;           // economy_points_hex.png: the Emperor's focus points
constexpr int32_t ICON_ADMIN_POINTS = 15;           // admpts.png
constexpr int32_t ICON_LEGISLATION_POINTS = 16;     // legislationpts.png
constexpr int32_t ICON_HONORARY_TITLES = 17;        // edictpts.png
constexpr int32_t ICON_DIPLOMATIC_POINTS = 18;      // diplomaticpts.png
constexpr int32_t ICON_CENTRALIZATION = 19;         // centralization.png
constexpr int32_t ICON_STABILITY = 20;              // stability.png, 24 wide
constexpr int32_t ICON_FAVORS = 21;                 // favors.png
constexpr int32_t ICON_SECRETS = 22;                // secrets.png
constexpr int32_t ICON_GRUDGES = 23;                // grudges.png
constexpr int32_t ICON_FED_SHARES = 24;             // shares.png, 18 wide
constexpr int32_t ICON_ESTATE = 25;                 // estate.png
constexpr int32_t ICON_VOTE_FOR = 26;               // votefor.png
constexpr int32_t ICON_VOTE_AGAINST = 27;           // voteagainst.png
constexpr int32_t ICON_VOTE_CHANCE_REGULAR = 28;    // votechanceregular.png
constexpr int32_t ICON_VOTE_CHANCE_AMENDMENT = 29;  // votechancespecial.png
constexpr int32_t ICON_TICK = 32;                   // tick-yes.png
constexpr int32_t ICON_RESEARCH_POINTS = 34;        // respts.png
constexpr int32_t ICON_POPULATION = 35;             // pop.png
constexpr int32_t ICON_POP_CITIZENS = 36;           // popcitizens.png
constexpr int32_t ICON_POP_RESIDENTS = 37;          // popresidents.png
constexpr int32_t ICON_POP_ROBOTS = 38;             // poprobot.png
constexpr int32_t ICON_REBELS = 39;                 // rebels.png
constexpr int32_t ICON_SPEC_OPS = 40;               // specops.png
constexpr int32_t ICON_HAPPINESS = 41;              // happy.png
constexpr int32_t ICON_NEUTRAL = 42;                // neutral.png
constexpr int32_t ICON_UNHAPPY = 43;                // unhappy.png
constexpr int32_t ICON_CREW = 44;                   // crew.png
constexpr int32_t ICON_CREW_SKILL = 45;             // crewskill.png
constexpr int32_t ICON_TONNAGE = 46;                // tonnage.png: a ship's weight
constexpr int32_t ICON_SPACE_FORCES = 47;           // spaceforces.png in the Empire's colour
constexpr int32_t ICON_SPACE_FORCES_RED = 48;       // spaceforces.png in red
constexpr int32_t ICON_ARMY_POWER = 49;             // armypower.png
/** The personnel icons (after the kit's own ids). */
constexpr int32_t ICON_COMPETENCE = 54;
constexpr int32_t ICON_LOYALTY = 55;
constexpr int32_t ICON_CHARISMA = 56;
constexpr int32_t ICON_CORRUPTION = 57;
constexpr int32_t ICON_BUREAUCRACY = 58;
/** Crest drawn for owner 0 (no owner). */
constexpr const char* ICON_EMPTY_CREST = "data/images/crest/empty.png";

// How an icon is tinted before it is drawn.
constexpr int32_t ICON_TINT_NONE = 0;    // brightness only
constexpr int32_t ICON_TINT_EMPIRE = 1;  // the Empire's colour (owner 1)
constexpr int32_t ICON_TINT_RED = 2;     // colour id 5
constexpr int32_t ICON_TINT_SIZED = 3;   // untinted, drawn at its own width

/** One icon. */
struct CIconInfo {
    const char* file = "";      // full path below the game folder; "" for unused ids
    int32_t width = ICON_SIZE;  // height is always ICON_SIZE
    float brightness = 1.0f;
    int32_t tint = ICON_TINT_NONE;
};

/** The icon of an id; unused ids give an empty file name. */
CIconInfo iconInfo(int32_t id);
