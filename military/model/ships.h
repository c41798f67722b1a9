// ships.h: every owner's ship models (CShip): a hull row as that owner has it, with its
// installed modernizations and its statistics after all bonuses. The Empire discovers
// hulls as blueprints, promotes and tests prototypes and modernizes its models through
// the Ship Design Bureau; every alien owner has one model per hull class of its style.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "military/model/ship_tables.h"

// [SECTION] The record

/** One ship model (2500 bytes; the byte image is the save format). */
struct CShip {
    char name[32];                  // 0: may fill all 32 bytes without a terminator
    int32_t hullRow;                // 32: index into shipKinds
    int32_t owner;                  // 36
    int32_t reserved40;             // 40
    uint8_t active;                 // 44: 1 for every ship model, 0 for the placeholder
    uint8_t ready;                  // 45: ready for production
    uint8_t promoted;               // 46: promoted to prototype
    uint8_t blueprintAvailable;     // 47
    int16_t testProgress;           // 48: prototype tests, percent
    int16_t blueprintId;            // 50: the id research unlocks, 0 none
    uint8_t favored;                // 52
    uint8_t obsolete;               // 53
    uint8_t pad54[2];               // 54
    int32_t reserved56[2];          // 56
    int32_t modernizationCount;     // 64: installations minus removals
    uint8_t modernizations[256];    // 68: by modernization id, 1 installed
    int32_t stats[SHIP_STATS];      // 324: SHIPSTAT_ slots
    int32_t systems[SHIP_SYSTEMS];  // 452: SHIPSYS_ and SHIPABILITY_ ids
    int32_t ownIndex;               // 1476: written when created; ignored when loaded
    int32_t reserved1480[255];      // 1480
};
static_assert(sizeof(CShip) == 2500, "CShip is a save record");
static_assert(offsetof(CShip, hullRow) == 32 && offsetof(CShip, active) == 44, "CShip layout");
static_assert(offsetof(CShip, testProgress) == 48 && offsetof(CShip, favored) == 52, "CShip layout");
static_assert(offsetof(CShip, modernizationCount) == 64 && offsetof(CShip, modernizations) == 68, "CShip layout");
static_assert(offsetof(CShip, stats) == 324 && offsetof(CShip, systems) == 452, "CShip layout");
static_assert(offsetof(CShip, ownIndex) == 1476 && offsetof(CShip, reserved1480) == 1480, "CShip layout");

/** The ship models in creation order; row 0 is the placeholder. */
extern std::vector<CShip> militaryShips;

/** Test progress a prototype gains per turn (tests take 20 turns). */
constexpr int32_t SHIP_TEST_PROGRESS_PER_TURN = 5;

// [SECTION] Access

/** The ship model at an index; the placeholder (all zero) for an index out of range. */
const CShip& shipGet(int32_t index);
/** The hull row of a ship model; the placeholder row for a bad index. */
const CShipKind& shipHull(int32_t index);
// shipIndexValid: military_services.h (the developer's saved view checks it too).
/** The ship model's name copied bounded (a saved name may fill all 32 bytes). */
std::string shipName(int32_t index);
/** An owner's ship model of a hull class (1..5), 0 when it has none. */
int32_t shipModelOfOwner(int32_t owner, int32_t hullClass);

// [SECTION] New game and the life of a ship model

/** Builds the tables and every owner's ship models, and seeds the hull preferences. */
void militaryShipNewGame();
/** Adds one alien ship model of the owner's style and class; returns its index or 0. */
int32_t militaryShipNewGameAddShip(int32_t owner, int32_t style, int32_t hullClass);
// shipUnlockHulls, research's unlock of a blueprint's hulls: military_services.h.
/** Whether an index is an imperial blueprint the Ships tab lists. */
bool shipIsImperialBlueprint(int32_t index);

// [SECTION] Modernizations

/** Recomputes a ship model's statistics and systems from its hull, modernizations and
 *  its owner's bonuses. */
void shipApplyModernizations(int32_t index);
/** Whether a modernization fits the ship model, its cost aside. */
bool checkShipUpgradeAllRequirementsExceptCost(int32_t index, int32_t upgrade);
/** Points a modernization costs the ship model (40 or 50, doubled for squadron abilities). */
int32_t shipModernizationCost(int32_t upgrade, int32_t index);
/** Points spent on a ship model's installed modernizations. */
int32_t shipModernizationPointsSpent(int32_t index);
/** Points the ship model has left (each model has the whole budget for itself). */
int32_t shipModernizationPointsLeft(int32_t index);
/** The fitting modernization the hull prefers most; 0 when none fits. */
int32_t shipChooseModernization(int32_t index);
/** Installs a modernization on a ship model (no checks of cost or fit) and recomputes it. */
void shipInstallModernization(int32_t index, int32_t upgrade);

// [SECTION] Turn

/** The Ship Design Bureau's turn: prototype tests, automatic modernization, design totals. */
void militaryShipDesignBureauTurn();

// [SECTION] Reset

/** Empties the ship models and the hull tables (game-state reset). */
void militaryShipsClear();
