// ship_tables.h: the three fixed tables that describe every ship: the ship abilities,
// the hull modernizations and the hull kinds (named imperial hulls and generated alien
// hull groups), with their ids, names and the builder that defines them in code.
//
// None of the tables is saved: saved ship models refer to hull rows by index, so the
// definition order in ship_tables.cpp is part of the save format. The tables are
// rebuilt, never edited, at every new game and after every load.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/model/bonus_tables.h"
#include "game/model/rules.h"
#include "military/model/military_services.h"

// [SECTION] Ids

/** Entries of a ship's or hull's 256 systems: ids 1..8 count systems, 10..35 are abilities. */
constexpr int32_t SHIP_SYSTEMS = 256;
constexpr int32_t SHIPSYS_FIGHTERS = 1;
constexpr int32_t SHIPSYS_HEAVY_FIGHTERS = 2;
constexpr int32_t SHIPSYS_DRONES = 3;
constexpr int32_t SHIPSYS_MISSILES = 4;
constexpr int32_t SHIPSYS_GUIDED_MISSILES = 5;
constexpr int32_t SHIPSYS_TRACTOR_BEAMS = 6;
constexpr int32_t SHIPSYS_COMMAND_BRIDGE = 7;  ///< a grade, 0 none
constexpr int32_t SHIPSYS_SCANNERS = 8;        ///< scanner strength

/** Ability ids (system value 1 = present). */
constexpr int32_t SHIPABILITY_DATALINK = 10;
constexpr int32_t SHIPABILITY_ENCRYPTED_DATALINK = 11;
constexpr int32_t SHIPABILITY_TACTICAL_NET = 12;
constexpr int32_t SHIPABILITY_TRACTOR_IMMUNITY = 13;
constexpr int32_t SHIPABILITY_HARDENED_SHIELDS = 14;
constexpr int32_t SHIPABILITY_EXTRA_POINT_DEFENSE = 15;
constexpr int32_t SHIPABILITY_DECOYS = 16;
constexpr int32_t SHIPABILITY_ARMOR_PIERCING = 17;
constexpr int32_t SHIPABILITY_HARDENED_ARMOR = 18;
constexpr int32_t SHIPABILITY_AUTO_TARGETING = 19;
constexpr int32_t SHIPABILITY_AUTOREPAIR = 20;
constexpr int32_t SHIPABILITY_SHIELDS_RECHARGE = 21;
constexpr int32_t SHIPABILITY_DISTANCE_TARGETING = 22;
constexpr int32_t SHIPABILITY_SHIELDS_BOOSTER = 23;
constexpr int32_t SHIPABILITY_FIGHTERS_COMMAND = 24;
constexpr int32_t SHIPABILITY_MISSILES_COORDINATION = 25;
constexpr int32_t SHIPABILITY_PHANTOM_SIGNATURE = 26;
constexpr int32_t SHIPABILITY_WEAKPOINT_ANALYZER = 27;
constexpr int32_t SHIPABILITY_MISSILE_JAMMING = 28;
constexpr int32_t SHIPABILITY_ANTI_SHIELDS_PULSE = 29;
constexpr int32_t SHIPABILITY_SHIELDS_DECODER = 30;
constexpr int32_t SHIPABILITY_SIGNATURE_TRACKER = 31;
constexpr int32_t SHIPABILITY_MASKED_SIGNATURE = 32;
constexpr int32_t SHIPABILITY_MISSILE_TRAJECTORY = 33;
constexpr int32_t SHIPABILITY_REGENERATING = 34;
constexpr int32_t SHIPABILITY_REPAIR_DRONES = 35;
constexpr int32_t SHIPABILITY_FIRST = 10;
constexpr int32_t SHIPABILITY_LAST = 35;

/** Ability scopes. */
constexpr int32_t SHIPSCOPE_DATALINK = 1;  ///< data-link systems
constexpr int32_t SHIPSCOPE_SELF = 2;      ///< the ship's own ability
constexpr int32_t SHIPSCOPE_SQUADRON = 3;  ///< works for every ship of the squadron
constexpr int32_t SHIPSCOPE_SHARED = 4;    ///< works for every ship with Datalink
constexpr int32_t SHIPSCOPE_ENEMY = 5;     ///< acts on the enemy

/** Statistics slots of a hull or ship (32 int32). */
constexpr int32_t SHIP_STATS = 32;
constexpr int32_t SHIPSTAT_COST = 2;    ///< manufacturing cost, thousandths
constexpr int32_t SHIPSTAT_UPKEEP = 3;  ///< upkeep, thousandths
constexpr int32_t SHIPSTAT_CREW = 4;
constexpr int32_t SHIPSTAT_CLASS_VALUE = 5;  ///< read by no rule; kept in saved ships
constexpr int32_t SHIPSTAT_BEAM_KIND = 7;
constexpr int32_t SHIPSTAT_MATERIAL = 8;
constexpr int32_t SHIPSTAT_HP = 9;
constexpr int32_t SHIPSTAT_SHIELDS = 10;
constexpr int32_t SHIPSTAT_ARMOR = 11;
constexpr int32_t SHIPSTAT_DAMAGE = 12;

/** Hull classes; 4 and 5 are the large hulls. A hull's field of science (RESEARCHFIELD_),
 *  role (HULLROLE_), blueprint (HULLBLUEPRINT_), material (HULLMATERIAL_) and beam weapon
 *  kind (BEAMKIND_) are named in bonus_tables.h: the technologies unlock blueprints by
 *  them. */
constexpr int32_t HULLCLASS_CORVETTE = 1;
constexpr int32_t HULLCLASS_FRIGATE = 2;
constexpr int32_t HULLCLASS_DESTROYER = 3;
constexpr int32_t HULLCLASS_CRUISER = 4;
constexpr int32_t HULLCLASS_BATTLESHIP = 5;
constexpr int32_t HULLCLASS_COUNT = 5;

/** Hull stages: available and tested at the start, available untested, unlocked by research. */
constexpr int32_t HULLSTAGE_READY = 1;
constexpr int32_t HULLSTAGE_BLUEPRINT = 2;
constexpr int32_t HULLSTAGE_RESEARCH = 3;

/** Group kinds of hull rows. */
constexpr uint8_t HULLGROUP_NAMED = 1;
constexpr uint8_t HULLGROUP_A = 2;
constexpr uint8_t HULLGROUP_XB = 3;
constexpr uint8_t HULLGROUP_XR = 4;

/** Ship styles (generated group ids) chosen for alien owners. */
constexpr int32_t SHIPSTYLE_A = 2;
constexpr int32_t SHIPSTYLE_XB = 3;
constexpr int32_t SHIPSTYLE_XR = 4;
constexpr int32_t SHIPSTYLE_A_DRAGON = 21;
constexpr int32_t SHIPSTYLE_A_SERPENT = 22;
constexpr int32_t SHIPSTYLE_A_LIZARD = 23;
constexpr int32_t SHIPSTYLE_XBA = 31;
constexpr int32_t SHIPSTYLE_XBH = 32;
constexpr int32_t SHIPSTYLE_XBS = 33;
constexpr int32_t SHIPSTYLE_XBSB = 34;
constexpr int32_t SHIPSTYLE_XRC = 41;
constexpr int32_t SHIPSTYLE_XRM = 42;

/** Modernization ids with effects of their own, and the requirement flags. */
constexpr int32_t SHIPUPGRADE_STRUCTURE = 1;  ///< HP + 25 % of the hull's
constexpr int32_t SHIPUPGRADE_SHIELDS = 2;    ///< shields + 30 %
constexpr int32_t SHIPUPGRADE_GUNS = 4;       ///< beam damage + 20 %
constexpr int32_t SHIPUPGRADE_CREW = 8;       ///< crew - 20 %
constexpr int32_t SHIPUPGRADE_ECONOMIC = 9;   ///< cost and upkeep - 10 %
constexpr int32_t SHIPUPGRADE_ROWS = 256;
constexpr int32_t SHIPREQ_SMALL = 1;
constexpr int32_t SHIPREQ_LARGE = 2;
constexpr int32_t SHIPREQ_FIGHTERS = 3;
constexpr int32_t SHIPREQ_MISSILES = 4;
constexpr int32_t SHIPREQ_FLAGS = 64;

/** Hull rows: the named hulls are rows 1..31; the generated ones follow (32..91), or
 *  43..102 when a game of the first release needs the eleven stand-in rows. */
constexpr int32_t HULLROW_LAST = 91;
constexpr int32_t HULLROW_LAST_WITH_PROXIES = 102;

/** A float truncated toward zero into an int (the tables' and the battles' arithmetic),
 *  saturated at the int32 range: a loaded game's values may lie anywhere. */
inline int32_t trunc32(float v) { return truncateToInt32(static_cast<double>(v)); }

// [SECTION] Records

/** One ship ability (row index = id). */
struct CShipAbility {
    std::string name;
    std::string description;
    int32_t scope = 0;  ///< SHIPSCOPE_, 0 for an empty row
    int32_t id = 0;
};

/** One hull modernization (row index = id). */
struct CShipUpgrade {
    std::string name;
    std::string description;
    int32_t id = 0;
    uint8_t defined = 0;
    uint8_t squadronAbility = 0;              ///< doubles the cost (x 1.8 on Support hulls)
    int32_t requiredAbility = 0;              ///< ability or system the ship must have, 0 none
    int32_t prerequisite = 0;                 ///< modernization that must be installed, 0 none
    int32_t requirement[SHIPREQ_FLAGS] = {};  ///< by SHIPREQ_ flag, 1 set
    uint8_t compatibleRole[5] = {};           ///< by HULLROLE_: the role pays the reduced cost
    uint8_t compatibleField[4] = {};          ///< by RESEARCHFIELD_
    int32_t grantSystem = 0;                  ///< system id that grows by grantAmount, 0 none
    int32_t grantAmount = 0;
    int32_t grantAbility = 0;  ///< ability id set to 1, 0 none
};

/** One hull row. */
struct CShipKind {
    std::string name;
    std::string description;
    uint8_t valid = 0;          ///< 1 for every defined row, 0 for the placeholder row 0
    uint8_t groupKind = 0;      ///< HULLGROUP_
    int32_t groupId = 0;        ///< ship style of a generated group, 0 named
    uint8_t hullClass = 0;      ///< HULLCLASS_
    int32_t stage = 0;          ///< HULLSTAGE_, 0 generated
    int32_t field = 0;          ///< RESEARCHFIELD_, 0 generated
    int32_t role = 0;           ///< HULLROLE_
    int32_t blueprint = 0;      ///< id research unlocks, 0 none
    int32_t workBlueprint = 0;  ///< blueprint handed to the new game's ship (0 after the new game)
    int32_t workCounter = 0;
    int32_t indexInGroup = 0;  ///< 1-based position among rows of the same builder values
    int32_t stats[SHIP_STATS] = {};
    int32_t systems[SHIP_SYSTEMS] = {};
    uint8_t preferenceSeeded = 0;
    int32_t preference[SHIPUPGRADE_ROWS] = {};  ///< by modernization id, for the automatic choice
};

// [SECTION] The tables

/** Abilities by id (42 rows once defined). */
extern std::vector<CShipAbility> shipAbilities;
/** Modernizations by id (256 rows). */
extern std::vector<CShipUpgrade> shipUpgrades;
/** Hull rows; row 0 is the placeholder. */
extern std::vector<CShipKind> shipKinds;

/** Rebuilds the three tables in their definition order; with proxy hulls the eleven
 *  stand-in rows of the first release are defined among the named hulls. The generated
 *  alien hulls come from a private generator with the fixed seed 1, so they are the same
 *  in every game; the game's dice are not touched. */
void militaryShipDefineAll(bool withProxyHulls);
/** Fills every hull row's modernization preferences from a private generator seeded with
 *  the game seed + 10 x the row (the same hull prefers the same modernizations for the
 *  whole game). Run at new game and after a load, never from a screen. */
void shipKindSeedPreferences(int32_t gameSeed);
/** Empties the three tables (game-state reset). */
void shipTablesClear();

// [SECTION] Names

/** "Corvette" .. "Battleship"; "??" for another class. */
const char* shipKindClassName(int32_t hullClass);
/** Tonnage of a hull class (2, 3, 4, 8, 12); 0 for another class. */
int32_t shipKindTonnage(int32_t hullClass);
/** The role and field of a hull row joined by " / " ("???" for a part out of range). */
std::string shipKindTypeName(int32_t row);
// shipMaterialName ("Composite", "Biological", "Exotic") and shipBeamKindName ("Laser",
// "Ion", "Plasma", "Singularity"), "???" otherwise: military_services.h.
/** The ability's name, "???" for an id without one. */
const char* shipAbilityName(int32_t id);
/** The scope of an ability id (0 outside the table). */
int32_t shipAbilityScope(int32_t id);
