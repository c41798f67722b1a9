// research.h: the Empire's research and the rebuild of its bonus tables.
//
// Five fields of science hold 138 technologies (ids 1-23 Construction, 51-78 Energy,
// 101-137 Electronics, 151-175 Bio-Chemistry, 201-225 Sociology; row 0 "Default" is
// researched from the start). Each technology owns up to five effects of five
// (kind, subtype, value) slots. Science perks scale with the fields' highest levels.
//
// researchRecalculate rebuilds every bonus table of bonus_tables.h from its default row
// and every source: budget levels, laws (lawApplyEffects through researchApplyEffect),
// dynasty perks, science perks, researched technologies, active event modifiers,
// completed great projects, ship component grades and rare resources. The rebuild is
// a plain pass that allocates nothing; other modules only read the tables.
//
// The field rows and the technology rows are saved as raw images (research_save.cpp);
// the effects, perks and tiers are rebuilt from the definitions at every new game and
// every load.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "game/model/bonus_tables.h"

// [SECTION] Counts and ids

/** Percent a field's technologies cost less for each TECHEFFECT_RESEARCHFIELD effect on it. */
constexpr int32_t RESEARCHFIELD_COST_STEP = 5;
/** Rows of researchFields (the fields of science RESEARCHFIELD_ of bonus_tables.h; row 0 is
 *  empty). */
constexpr int32_t RESEARCHFIELD_ROWS = 6;
/** Rows of researchTechs, by technology id (0 "Default", empty rows have field 0). */
constexpr int32_t RESEARCH_TECH_ROWS = 400;
/** Technologies of every field, and the first id of each field. */
constexpr int32_t RESEARCH_TECH_COUNT = 138;
constexpr int32_t RESEARCH_FIRST_ID[RESEARCHFIELD_ROWS] = {0, 1, 51, 101, 151, 201};
/** Technology levels 1..12. */
constexpr int32_t RESEARCH_LEVEL_MAX = 12;
/** Laboratories of one field (1..5); the Empire has 11 in all. */
constexpr int32_t RESEARCH_LABORATORIES_MAX = 5;
constexpr int32_t RESEARCH_LABORATORIES_TOTAL = 11;
/** Effects of one technology. */
constexpr int32_t RESEARCH_TECH_EFFECTS_MAX = 5;
/** Research points of the Empire before the planets (shown as "From Empire"). */
constexpr float RESEARCH_EMPIRE_POINTS = 20.0f;

/** Pictures of the effects (research-effect%d.png of the research screen, CTechEffect::icon)
 *  by what they show; TECHICON_NONE lets autoApplyTechEffectIconsAll choose by the kind. */
constexpr int32_t TECHICON_NONE = 0;
constexpr int32_t TECHICON_IMPERIAL = 1;
constexpr int32_t TECHICON_MILITARY = 2;
constexpr int32_t TECHICON_SHIP_COMPONENT = 4;
constexpr int32_t TECHICON_GROUND_COMBAT = 5;
constexpr int32_t TECHICON_PERSONNEL = 9;
constexpr int32_t TECHICON_MINERALS_REFINING = 10;  ///< given only to "Minerals refining"
constexpr int32_t TECHICON_ECONOMY = 11;
constexpr int32_t TECHICON_HAPPINESS = 12;
constexpr int32_t TECHICON_INFRASTRUCTURE = 14;
constexpr int32_t TECHICON_SCIENCE = 20;
constexpr int32_t TECHICON_SMALL_HULLS = 30;
constexpr int32_t TECHICON_LARGE_HULLS = 31;

/** Rows of sciencePerks after the definitions (ids 0..16). */
constexpr int32_t SCIENCEPERK_ROWS = 17;

/** Which source researchApplyTechEffect is applying (kinds 13 and 14 keep them apart). */
constexpr int32_t EFFECTSOURCE_TECHNOLOGY = 0;  ///< technologies and every other source
constexpr int32_t EFFECTSOURCE_LAW = 1;         ///< laws and budget levels
constexpr int32_t EFFECTSOURCE_PROJECT = 2;     ///< great projects
constexpr int32_t EFFECTSOURCE_MODIFIER = 3;    ///< event modifiers

// [SECTION] Records

/** One field of science (584 bytes, saved raw). */
struct CResearchField {
    char name[40] = {};             ///< 0: at most 39 characters
    char description[512] = {};     ///< 40: at most 511 characters
    int32_t accumulated = 0;        ///< 552: points towards the next technology
    int32_t highestLevel = 0;       ///< 556: highest level researched in the field
    int32_t viewLevel = 0;          ///< 560: deepest level the research screen shows
    int32_t reserved564 = 0;        ///< 564
    int32_t laboratories = 0;       ///< 568: laboratories working on the field (1..5)
    int32_t efficiencyPercent = 0;  ///< 572: 80 + 20 x laboratories
    int32_t pointsPerTurn = 0;      ///< 576: points the field gains each turn
    int32_t costPercent = 100;      ///< 580: applied to the price of its technologies
};

/** One technology (96 bytes, saved raw). */
struct CResearch {
    char name[64] = {};           ///< 0: at most 63 characters
    int32_t field = 0;            ///< 64: 0 for an empty row, else 1..5
    int32_t level = 0;            ///< 68: 1..12 (0 for row 0 and empty rows)
    uint8_t researched = 0;       ///< 72
    uint8_t enabled = 0;          ///< 73: 1 for every defined technology
    uint8_t appliedOnce = 0;      ///< 74: its one-time effects have fired
    uint8_t pad75 = 0;            ///< 75
    int32_t queuePosition = 0;    ///< 76: 0 not queued, 1 next in its field, 2, 3 ...
    int32_t cost = 0;             ///< 80: research points before the field's costPercent
    uint8_t reserved84[12] = {};  ///< 84
};

static_assert(sizeof(CResearchField) == 584, "CResearchField size");
static_assert(sizeof(CResearch) == 96, "CResearch size");
static_assert(std::is_trivially_copyable<CResearchField>::value, "CResearchField trivially copyable");
static_assert(std::is_trivially_copyable<CResearch>::value, "CResearch trivially copyable");
static_assert(offsetof(CResearchField, accumulated) == 552, "CResearchField::accumulated offset");
static_assert(offsetof(CResearchField, laboratories) == 568, "CResearchField::laboratories offset");
static_assert(offsetof(CResearchField, costPercent) == 580, "CResearchField::costPercent offset");
static_assert(offsetof(CResearch, field) == 64, "CResearch::field offset");
static_assert(offsetof(CResearch, researched) == 72, "CResearch::researched offset");
static_assert(offsetof(CResearch, appliedOnce) == 74, "CResearch::appliedOnce offset");
static_assert(offsetof(CResearch, queuePosition) == 76, "CResearch::queuePosition offset");
static_assert(offsetof(CResearch, cost) == 80, "CResearch::cost offset");

/** One effect of a technology: the line shown and up to five slots (never saved). */
struct CTechEffect {
    char name[64] = {};               ///< at most 63 characters
    char description[512] = {};       ///< at most 511 characters, often empty
    int32_t technology = 0;           ///< the owning technology
    uint8_t active = 0;               ///< 1 while the owning technology is researched
    int32_t icon = 0;                 ///< TECHICON_: picture research-effect%d.png (0 none)
    int32_t kind[EFFECT_SLOTS] = {};  ///< TECHEFFECT_; 0 marks an empty slot
    int32_t subtype[EFFECT_SLOTS] = {};
    int32_t value[EFFECT_SLOTS] = {};
    int32_t slotsUsed = 0;  ///< slots written by the definition
};

/** One science perk (never saved; unlocked flags live in CGame::sciencePerkUnlocked). */
struct CSciencePerk {
    std::string name;
    std::string image;         ///< image file name
    int32_t field = 0;         ///< the field whose level scales the perk
    int32_t levelDivisor = 1;  ///< one step per this many levels
    uint8_t unlockedAtStart = 0;
};

/** The level range the randomiser may give a technology (random-technologies rule). */
struct CTechLevelTier {
    int32_t minLevel = 0;
    int32_t maxLevel = 0;
    uint8_t placed = 0;
};

// [SECTION] The research state

extern std::vector<CResearchField> researchFields;  ///< RESEARCHFIELD_ROWS rows
extern std::vector<CResearch> researchTechs;        ///< RESEARCH_TECH_ROWS rows by id
extern std::vector<CTechEffect> techEffects;        ///< in technology order
extern std::vector<CSciencePerk> sciencePerks;      ///< by perk id
extern std::vector<CTechLevelTier> techLevelTiers;  ///< by technology id (random rule only)
/** Which source is being applied (EFFECTSOURCE_). */
extern int32_t researchEffectSource;

// [SECTION] Definitions (research_data.cpp, research_technologies.cpp)

/** Empties the field rows and pushes row 0 blank and the five fields. */
void researchDefineFields();
/** Defines a science perk (the vector grows as needed); unlockedAtStart also sets its
 *  flag in CGame::sciencePerkUnlocked. */
void defineSciencePerk(int32_t id, int32_t field, bool unlockedAtStart, const char* name, const char* image);
/** The perk's name ("???" for an id without a row). */
const char* sciencePerkGetName(int32_t id);
/** Defines technology id (grows researchTechs as needed) and makes it the current one. */
void defineTechnology(int32_t id, int32_t field, int32_t level, const char* name);
/** Sets the current technology's tier (only while the random-technologies rule is on). */
void defineTechTier(int32_t minLevel, int32_t maxLevel);
/** Appends an effect of the current technology and makes it the current effect. */
void defineTechEffect(int32_t icon, const char* name, const char* description);
/** Writes the next slot of the current effect; a sixth slot is dropped (logged). */
void defineTechEffectSlot(int32_t kind, int32_t subtype, int32_t value);
/** The field tables, each with its field and first id. */
void defineTechnologiesConstruction(int32_t field, int32_t firstId);
void defineTechnologiesEnergy(int32_t field, int32_t firstId);
void defineTechnologiesElectronics(int32_t field, int32_t firstId);
void defineTechnologiesBioChemistry(int32_t field, int32_t firstId);
void defineTechnologiesSociology(int32_t field, int32_t firstId);
/** Gives every effect without an icon the icon of its first slot's kind. */
void autoApplyTechEffectIconsAll();
/** Builds every research record from the definitions: fields, perks, technologies,
 *  effects and icons; every field gets one laboratory. Draws no dice. */
void researchDefineTechnologies();
/** The new-game laboratories: one per field, then 5 in one field and 3 in another
 *  (the game's dice). */
void researchDrawLaboratories();
/** Empties every research record (start-up state). */
void researchResetAll();

// [SECTION] Reading the state

/** Whether the field is 1..5 and defined. */
bool researchFieldValid(int32_t field);
/** Whether the technology id is defined (enabled, with a field). */
bool researchTechValid(int32_t tech);
/** The points a technology costs in its field: trunc(costPercent x cost / 100). */
int32_t researchTechPrice(int32_t tech);
/** The technology's effects: the first and how many (0 for an id without effects). */
const CTechEffect* researchTechEffects(int32_t tech, int32_t& count);

// [SECTION] The bonus rebuild (research_bonus.cpp)

/** Applies one triple to the Empire's tables; first is true only while a technology's
 *  effects apply for the first time (one-time kinds act only then). */
void researchApplyTechEffect(bool first, int32_t kind, int32_t subtype, int32_t value);
/** researchApplyTechEffect without the one-time effects (laws, projects, modifiers). */
void researchApplyEffect(int32_t kind, int32_t subtype, int32_t value);
/** Rebuilds every table from its default row and every source. grants: whether the
 *  one-time effects of newly researched technologies may fire (and the personnel
 *  grants be made); only the new game and the end of turn pass true. */
void researchRecalcEmpireBonuses(bool grants);
/** The rebuild without one-time effects, then the research points: for screens, loads,
 *  laws and investments. Calling it any number of times changes nothing more. */
void researchRecalculate();
/** The rebuild with the one-time effects, then the research points: the new game and
 *  the end of turn. */
void researchRecalculateTurn();

// [SECTION] The research turn (research_turn.cpp)

/** The Empire's research points and every field's share. */
void researchComputePoints();
/** Every technology's cost from its level. */
void researchComputeTechCosts();
/** Queues a technology in every field that has none, when the option or the rules say so. */
void researchAutoQueue();
/** One research turn: points, at most one completion per field, reports, rebuild. */
void researchEndTurn();
/** Marks a technology researched (raises its field's highest level, leaves the queue). */
void researchMarkResearched(int32_t tech);
/** Marks every enabled technology up to the level researched (no rebuild). */
void researchAllTechsUpToLevel(int32_t maxLevel);
/** Adds points to the accumulated points of fields 1..5. */
void researchAddFieldPoints(int32_t points);
/** Adds points to the accumulated points of one field 1..5. */
void researchAddPointsToField(int32_t field, int32_t points);
/** The research set-up of a new game. */
void researchNewGame();
/** The research records of a load before the saved rows replace the fields and
 *  technologies (no dice are drawn). */
void researchLoadReset();
/** Redraws every technology's level inside its tier (random-technologies rule): the
 *  levels are filled from technologies taken in an order of the shuffle source; one left
 *  without a level gets one drawn with the game's dice. */
void researchRandomizeTechs();
/** Puts every field's queue in order: researched technologies leave it, the rest are
 *  numbered 1, 2, 3 ... in their order. */
void researchQueueTidy();

// [SECTION] The research screen's rules (research_queue.cpp)

/** Laboratories not assigned to any field: 11 less the five fields' counts (never below 0). */
int32_t researchLaboratoriesFree();
/** Whether the laboratory button k (1..5) of a field may be pressed: k laboratories need
 *  k - current free ones (lowering is always allowed). */
bool researchLaboratoryButtonEnabled(int32_t field, int32_t k);
/** Sets a field's laboratories to k and recomputes the points; false (nothing changed)
 *  for a bad field or k, or too few free laboratories. */
bool researchSetLaboratories(int32_t field, int32_t k);
/** The deepest level the field's tree shows: the highest level researched or queued in
 *  the field (computed each time; nothing stored). */
int32_t researchViewLevel(int32_t field);
/** Whether the technology is out of reach: its level is beyond the view level + 1. */
bool researchTechLocked(int32_t tech);
/** Whether the tree hides the technology's name and effects: without the visible-
 *  technologies rule, levels beyond the highest researched + 2. */
bool researchTechHidden(int32_t tech);
/** The field's highest queue position (0 when nothing is queued). */
int32_t researchQueueLast(int32_t field);
/** Whether the player may queue or cancel by hand (off in Throne Mode). */
bool researchManualAllowed();
/** Queues a technology after the field's last one; false when it is not defined, already
 *  researched or queued, locked, or research is not manual. */
bool researchQueueAdd(int32_t tech);
/** Cancels a queued technology and every technology of its field queued after it; false
 *  when it is not queued or research is not manual. */
bool researchQueueCancel(int32_t tech);
/** Turns until the field's points reach the technology's price at the field's points per
 *  turn (1 when already reached); -1 while the field gains no points. */
int32_t researchTurnsToComplete(int32_t tech);
/** The technology of the field at queue position 1 (0 when none). */
int32_t researchQueueFirst(int32_t field);
