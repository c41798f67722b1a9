// squadrons.h: squadron designs (CSquadron) and the Empire's shipyards. A design is up to
// 12 ship models with totals computed from them; every owner has a design template and
// produced designs. On audience days each owner gets a new design from its template, the
// Empire's shipyards build squadrons of the newest design every turn, old designs wear
// out, and the squadrons the command capacity allows are active, newest designs first.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "military/model/ship_tables.h"

// [SECTION] The record

/** Ship slots of a design. */
constexpr int32_t SQUADRON_SLOTS = 12;
/** Design number of templates and reset designs. */
constexpr int32_t SQUADRON_NUMBER_TEMPLATE = -99;
/** Generations of produced designs an owner keeps track of (0 the newest). */
constexpr int32_t SQUADRON_GENERATIONS = 7;
/** Ship slots an alien composition fills at most. */
constexpr int32_t SQUADRON_AI_SLOTS = 7;
/** Age in turns from which a design is decommissioned ("Old. "), and faster ("Very Old. "). */
constexpr int32_t SQUADRON_AGE_OLD = 45;
constexpr int32_t SQUADRON_AGE_VERY_OLD = 70;
/** The age of the oldest of the Empire's three first designs at a new game. */
constexpr int32_t SQUADRON_FIRST_DESIGN_AGE_MAX = 30;

/** One ship slot of a design: the hull class byte and the ship model (0 empty). */
struct CSquadronSlot {
    uint8_t hullClass;
    uint8_t pad[3];
    int32_t ship;
};

/** One squadron design (2224 bytes; the byte image is the save format). */
struct CSquadron {
    uint8_t isTemplate;                   // 0: 1 for an owner's template
    uint8_t pad1[3];                      // 1
    int32_t owner;                        // 4
    int32_t number;                       // 8: design counter when produced; -99 templates
    int32_t productionTurn;               // 12
    int32_t available;                    // 16: squadrons in service or storage
    int32_t active;                       // 20: squadrons in active duty
    float activeShare;                    // 24: percent of all active squadrons
    int32_t producedLastTurn;             // 28
    int32_t lossesTotal;                  // 32: lifetime combat losses
    int32_t lossesLastTurn;               // 36
    int32_t tonnage;                      // 40
    float cost;                           // 44: thousands (ship costs / 1000)
    float upkeep;                         // 48: thousands
    int32_t crew;                         // 52
    int32_t reserved56;                   // 56
    int32_t hp;                           // 60
    int32_t shields;                      // 64
    int32_t damageLow;                    // 68
    int32_t damageHigh;                   // 72: twice the ships' damage
    int32_t commandBonus;                 // 76
    int32_t systems[SHIP_SYSTEMS];        // 80: sums; Command Bridge and Scanners hold the best
    CSquadronSlot slots[SQUADRON_SLOTS];  // 1104
    int32_t decommissionedLastTurn;       // 1200
    int32_t reserved1204[255];            // 1204
};
static_assert(sizeof(CSquadron) == 2224, "CSquadron is a save record");
static_assert(offsetof(CSquadron, owner) == 4 && offsetof(CSquadron, activeShare) == 24, "CSquadron layout");
static_assert(offsetof(CSquadron, tonnage) == 40 && offsetof(CSquadron, hp) == 60, "CSquadron layout");
static_assert(offsetof(CSquadron, commandBonus) == 76 && offsetof(CSquadron, systems) == 80, "CSquadron layout");
static_assert(offsetof(CSquadron, slots) == 1104 && offsetof(CSquadron, decommissionedLastTurn) == 1200,
              "CSquadron layout");

/** The designs; row 0 is the placeholder. */
extern std::vector<CSquadron> militarySquadrons;

// [SECTION] Calls

/** The design at an index; the placeholder (all zero) for an index out of range. */
const CSquadron& squadronGet(int32_t design);
// squadronIndexValid: military_services.h (the developer's saved view checks it too).
/** Recomputes a design's totals, systems and command bonus from its slots. */
void squadronComputeStats(int32_t design);
/** squadronComputeStats on every design. */
void squadronComputeStatsAll();
/** The designs of a new game (templates, the aliens' first designs, the Empire's three). */
void militarySquadronNewGame();
/** Produces one new design for the owner from its template; returns its index (0 none:
 *  a bad owner, or every design row a save holds in use, SAVEBLOCK_SQUADRON_MAX). */
int32_t militarySquadronBuildDesign(int32_t owner);
/** The squadron turn: new designs on audience days, generations, production,
 *  decommissioning and active duty. */
void militarySquadronTurn();
/** Effective manufacturing output of the Empire's shipyards (diminishing above 1000). */
int32_t militaryShipyardsOutput();
/** The Empire's squadrons available in all its produced designs. */
int32_t militarySquadronCountActive();
/** Empties the designs (game-state reset). */
void militarySquadronsClear();

/** The alien owners' compositions. */
struct CMilitarySquadronAi {
    int32_t classModels[HULLCLASS_COUNT + 1] = {};  ///< the owner's model of class 1..5

    /** Composes the owner's design from its five class models by owner and game age. */
    void chooseComposition(int32_t owner, int32_t design);
    /** Fills the design with counts[1..5] ships of each class (at most 7 ships). */
    void newComposition(int32_t owner, int32_t design, const int32_t counts[HULLCLASS_COUNT + 1]);
    /** A ship model index checked against the tables; 0 (the empty model) when it is
     *  out of range, logged. */
    static int32_t validateShip(int32_t ship);
};
