// dynasty.h: the dynasty and ruler chosen before a game starts: the dynasty perk table,
// the points pool and what is left of it, the Royal House's crest and colour choosers,
// the ruler's look, the ethnic groups with their example names, and what the start of
// a game with a custom dynasty writes into the game.
//
// The choices live in CGame::customDynasty (saved with the game) and the Empress flag
// beside it. The set-up page only edits that record; nothing here creates a person or
// touches the game's dice: the ruler on the Ruler tab is a preview, and the example
// names come from a generator of the page's own.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "court/model/court_services.h"  // DYNASTYPERK_FOCUS_POINT, DYNASTYPERK_PROPAGANDISTS
#include "game/model/records.h"

// [SECTION] Perks

/** Perk ids (CCustomDynasty::dynastyPerkFlags is indexed by them): game/model/record_ids.h
 *  names them, but Propagandists (1) and Hard working (11), which the court names. */
constexpr int32_t DYNASTYPERK_HARD_WORKING = DYNASTYPERK_FOCUS_POINT;
/** Rows of the table (1..99; row 0 unused). */
constexpr int32_t DYNASTYPERK_ROWS = 100;
/** Money the Wealthy perk puts into the Royal House's treasury at the start. */
constexpr int32_t DYNASTY_WEALTHY_MONEY = 20000;
/** Research level of the game mode from which Sociologists is not offered. */
constexpr int32_t DYNASTY_SOCIOLOGISTS_MAX_LEVEL = 3;

/** One row of the table. */
struct CDynastyPerkRow {
    uint8_t enabled = 0;
    int32_t id = 0;
    int32_t cost = 0;
    const char* name = "";
    const char* effect = "";
    const char* description = "";
};

/** The table: rows 1..dynastyPerkRowCount. */
extern CDynastyPerkRow dynastyPerkRows[DYNASTYPERK_ROWS];
extern int32_t dynastyPerkRowCount;

/** Defines the ten rows (defining again rebuilds the same rows). */
void dynastyPerkDefineAll();
/** dynastyPerkDefineAll once per run (the title screen and quick start call it). */
void dynastyPerkDefineOnce();
/** The perk's name, or "???" when no row has the id. */
const char* dynastyPerkGetName(int32_t id);
/** The perk's effect text, or "???" when no row has the id. */
const char* dynastyPerkGetEffect(int32_t id);
/** Whether the set-up offers the row's perk in game mode mode (Sociologists only while
 *  the mode's research level is below 3). */
bool dynastyPerkOffered(const CDynastyPerkRow& row, int32_t mode);
/** The research level of a game mode ("data/gamemode.ini" "researchlevel", 0 missing);
 *  read once per mode and run. */
int32_t gameModeResearchLevel(int32_t mode);

// [SECTION] Pool and record

/** The pool of a difficulty: 12 - difficulty / 2 (whole numbers). */
int32_t dynastyPointsPool(int32_t difficulty);
/** The start of a frame of the page: clears a taken perk the mode does not offer, then
 *  returns the pool minus the cost of every taken perk of an enabled row. */
int32_t dynastyPointsLeftCompute(int32_t pool);
/** The points left, computed at the start of every frame of the page. */
extern int32_t dynastyPointsLeft;
/** Clears the record: names, crest, colour, seed, the reserved values and all perks. */
void dynastyRecordReset();
/** Longest name the page's two fields (the Royal House and the ruler) take; the records
 *  keep up to 31 characters. */
constexpr int32_t DYNASTY_FIELD_MAX = 12;
/** The Royal House name started with when the field is empty. */
constexpr const char* DYNASTY_DEFAULT_HOUSE = "Celestio";
/** Copies a name into a record field of 32 bytes (at most 31 characters). */
void dynastySetName(char (&field)[32], const std::string& name);

// [SECTION] Choosers

/** Portrait seeds 1..65535 of the ruler. */
constexpr int32_t DYNASTY_SEED_MAX = 65535;
/** value wrapped into 1..max (0 becomes max, max + 1 becomes 1). */
int32_t dynastyWrap(int32_t value, int32_t max);
/** The palette image whose pixels 0..6 are the Royal House colours. */
constexpr const char* DYNASTY_COLOUR_PALETTE = "data/images/noblehouse/color-noble-base.png";
/** The crest picture of a crest id. */
std::string dynastyCrestFile(int32_t crestId);

/** The ruler as the Ruler tab shows it: never a person record. */
struct CRulerPreview {
    int32_t sex = 0;       ///< 1 female
    int32_t ageGroup = 1;  ///< 1 middle aged, 2 old
    int32_t portraitSeed = 0;
    int32_t houseScheme = 1;  ///< the Royal House's colour scheme (its uniform)
};
/** The preview from the record and the Empress flag. */
CRulerPreview dynastyRulerPreview();
/** A new portrait seed 1..65535 from the page's own generator. */
int32_t dynastyRandomSeed();

// [SECTION] Ethnic groups

/** Groups 0 "Mixed" to 3 "Oriental". */
constexpr int32_t ETHNIC_GROUP_MAX = 3;
/** The ethnic-group setting copied into CGame on the dynasty page (1 Western). */
extern int32_t ethnicGroupSetting;
/** The group's name and description ("???" outside 0..3). */
const char* ethnicGroupName(int32_t group);
const char* ethnicGroupDescription(int32_t group);
/** Example names of a group: 15 male then 15 female "first last" pairs, the same on
 *  every call (a generator of the page's own, seeded with 1). */
const std::vector<std::string>& dynastyExampleNames(int32_t group);

// [SECTION] Starting the game

/** What the start of a game with the custom dynasty adds after the new game stands
 *  (the new game's house set-up reads the rest of the record): the unspent points as
 *  starting stability and the Wealthy money in the Royal House's treasury. */
void dynastyApplyToNewGame(int32_t pointsLeft);

/** Puts the table, the pool, the setting and the caches back to their start (tests). */
void dynastyResetAll();
