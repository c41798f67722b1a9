// deftables.h: the fixed tables of game content defined once at start-up and never
// saved: rare resources (with their colours), megastructures and projects.
#pragma once
#include <cstdint>
#include <string>

/** Rare resource ids 0..23. */
constexpr int32_t RARERESOURCE_COUNT = 24;
/** Megastructure ids 0..31 (1..3 defined). */
constexpr int32_t MEGASTRUCTURE_COUNT = 32;
/** Project ids 0..255 (1..13 defined). */
constexpr int32_t PROJECT_COUNT = 256;
/** Effect slots of a project. */
constexpr int32_t PROJECT_EFFECTS = 5;

/** Rare resource kinds. */
constexpr int32_t RARERESOURCEKIND_FOOD = 1;
constexpr int32_t RARERESOURCEKIND_METAL = 2;
constexpr int32_t RARERESOURCEKIND_CRYSTAL = 3;

/** Rare resource ids with a rule of their own. */
constexpr int32_t RARERESOURCE_TRITANIUM = 10;

/** The projects. */
constexpr int32_t PROJECT_PALACE_EXPANSION = 1;
constexpr int32_t PROJECT_PROPAGANDA_CENTER = 2;
constexpr int32_t PROJECT_INDUSTRIAL_COMPLEX = 3;
constexpr int32_t PROJECT_CIVIL_SERVICE = 4;
constexpr int32_t PROJECT_WAR_COLLEGE = 5;
constexpr int32_t PROJECT_BUDGET_ACCOUNTING = 6;  ///< halves the cost of exerting the budget
constexpr int32_t PROJECT_IMPERIAL_UNIVERSITY = 7;
constexpr int32_t PROJECT_LEGISLATORS_BUREAU = 8;    ///< "Independent Legislators Bureau"
constexpr int32_t PROJECT_MODERNIZATION_CENTER = 9;  ///< "Ships Modernization Center"
constexpr int32_t PROJECT_CHAMBER_OF_ADVISORS = 10;
constexpr int32_t PROJECT_SYNTHETIC_TRITANIUM = 11;
constexpr int32_t PROJECT_LAW_ENFORCEMENT = 12;
constexpr int32_t PROJECT_ROBOTS_FACTORY = 13;

/** The colour image of the rare resources: pixel x of row 0 colours resource x. */
constexpr const char* RARERESOURCE_COLOUR_IMAGE = "data/images/res/colorresource.png";

/** One rare resource. */
struct CRareResource {
    std::string name;
    std::string text;
    std::string description;
    std::string image;  ///< "data/images/res/<file>"
    int32_t red = 255;
    int32_t green = 255;
    int32_t blue = 255;
    int32_t kind = 0;  ///< RARERESOURCEKIND_
    int32_t amount = 0;
    uint8_t defined = 0;
};

/** One megastructure. */
struct CMegastructure {
    int32_t enabled = 0;
    int32_t built = 0;
    int32_t cost = 0;
    int32_t effectiveCost = 0;  ///< set at every new game
    std::string name;
    std::string description;
};

/** One project definition. */
struct CProjectDefine {
    uint8_t defined = 0;
    uint8_t availableAtStart = 0;  ///< becomes available at every new game
    std::string name;
    std::string description;
    std::string text;
    int32_t kinds[PROJECT_EFFECTS] = {};
    int32_t subtypes[PROJECT_EFFECTS] = {};
    int32_t values[PROJECT_EFFECTS] = {};
};

extern CRareResource rareResources[RARERESOURCE_COUNT];
extern CMegastructure megastructures[MEGASTRUCTURE_COUNT];
extern CProjectDefine projectDefines[PROJECT_COUNT];

/** Defines one rare resource (colour white until the colour table is read). */
void rareResourceDefine(int32_t id, const char* image, const char* name, int32_t kind, int32_t amount, const char* text,
                        const char* description);
/** Colours the rare resources from row 0 of a PNG (one pixel per id); a missing or
 *  unreadable image leaves the colours as they are. */
void rareResourceColoursLoad(const char* path);
/** The nine rare resources in id order, then the colour table. */
void rareResourcesDefineAll();
/** The three megastructures. */
void megastructuresDefineAll();
/** The thirteen projects. */
void projectsDefineAll();
/** Empties the three tables (start-up state). */
void defTablesReset();
