// ship_tables.cpp: definition of the ability, modernization and hull tables (see
// ship_tables.h). The order of the definitions below is part of the save format.
#include "military/model/ship_tables.h"

#include <cstdio>

#include "engine/core/dice.h"
#include "engine/core/log.h"
#include "game/model/app_values.h"
#include "game/model/bonus_tables.h"
#include "gui/model/util.h"

// Builds the static tables of ship abilities, modernizations and hulls and answers simple lookups
// on them. militaryShipDefineAll fills them in that order, because modernization names and the
// generated hulls read the ability table. Hull rows go through the shared g_builder: a row is
// opened with base statistics, its design points are collected as pending counters, and these are
// applied only when the next row opens or the list ends. Named hulls come first from a fixed list,
// then random groups drawn from a generator with a fixed seed. Modernization preferences are drawn
// afterwards, from the game's seed.
std::vector<CShipAbility> shipAbilities;
// Indexed by modernization id and sized in advance to SHIPUPGRADE_ROWS. The ids used are sparse
// (the first ones, then 64 to 81), so a row between them carries its id but has no defined mark.
std::vector<CShipUpgrade> shipUpgrades;
// A hull is known by its index here, with row 0 as a placeholder. Indexes follow the definition
// order, so inserting or moving a hull renumbers the rows after it.
std::vector<CShipKind> shipKinds;

namespace {

// [SECTION] Builder state

/** Design parameters of a hull row: each one counted changes the row once (the steps of
 *  shipKindApplyUpgradeParams); HULLPARAM_NEUTRAL counts the design points that change
 *  nothing. */
constexpr int32_t HULLPARAM_NEUTRAL = 0;
// The percentages below hold for one point. Further points of the same kind add up linearly
// instead of compounding: two points of + 25 % HP give x 1.5, not x 1.5625.
constexpr int32_t HULLPARAM_CHEAPER = 1;          ///< cost and upkeep - 25 %
constexpr int32_t HULLPARAM_DEARER = 2;           ///< cost and upkeep + 50 %
constexpr int32_t HULLPARAM_LESS_CREW = 3;        ///< crew - 25 %
constexpr int32_t HULLPARAM_MORE_CREW = 4;        ///< crew + 25 %
constexpr int32_t HULLPARAM_MORE_HP = 5;          ///< HP + 25 %
constexpr int32_t HULLPARAM_LESS_HP = 6;          ///< HP - 25 %
constexpr int32_t HULLPARAM_MORE_SHIELDS = 7;     ///< shields + 50 %
constexpr int32_t HULLPARAM_LESS_SHIELDS = 8;     ///< shields - 25 %
constexpr int32_t HULLPARAM_MORE_DAMAGE = 9;      ///< beam damage + 33 %
constexpr int32_t HULLPARAM_LESS_DAMAGE = 10;     ///< beam damage - 33 %
constexpr int32_t HULLPARAM_SCANNERS = 11;        ///< scanners + 50 %
constexpr int32_t HULLPARAM_COMMAND_BRIDGE = 12;  ///< Command Bridge grade + 1
// From here on a point adds ship systems, by an amount that depends on the hull class. Fighters,
// missiles and tractor beams use HULL_STEP_M, heavy fighters and guided missiles the smaller
// HULL_STEP_K.
constexpr int32_t HULLPARAM_FIGHTERS = 13;
constexpr int32_t HULLPARAM_HEAVY_FIGHTERS = 14;
constexpr int32_t HULLPARAM_MISSILES = 15;
constexpr int32_t HULLPARAM_GUIDED_MISSILES = 16;
constexpr int32_t HULLPARAM_TRACTOR_BEAMS = 17;
/** Pending parameter counters, by HULLPARAM_. */
constexpr int32_t HULLPARAM_COUNT = 18;

/** The state of the hull table while it is built. */
struct CShipKindBuilder {
    // Kept as an index and not as a pointer, because shipKinds can move its rows in memory when it
    // grows.
    int32_t current = -1;  ///< row being defined (-1 none)
    // Values stamped on each row as it is opened. Changing them later does not touch a row already
    // open.
    int32_t stage = 0, field = 0, role = 0, blueprint = 0;
    // Raised before it is stored, so the first hull of a group gets 1.
    int32_t counter = 0;  ///< index-in-group counter
    // True when the open row's counters are already worked in. It starts true because no row is
    // open yet, and shipKindDefine clears it for the new row.
    bool applied = true;
    // Counters of the open row only; shipKindDefine zeroes them after the previous row has taken
    // its share.
    int32_t params[HULLPARAM_COUNT] = {};
    int32_t scope = 0;   ///< scope of the abilities being defined
    // One sequence serves all the generated groups, so an added, removed or reordered draw changes
    // the hulls that are generated after it.
    CLocalDice dice{1};  ///< the generated hulls' own generator
};
// Shared by the functions below, which pass the open row through it instead of as an argument. The
// ability definitions use its scope field alone.
CShipKindBuilder g_builder;

/** Per-class base values (index class - 1). */
constexpr int32_t HULL_BASE_COST[5] = {1000, 1500, 2000, 4000, 6000};
// Stored on the row times 3: a corvette starts with an upkeep of 60, a battleship with 360.
constexpr int32_t HULL_BASE_UPKEEP[5] = {20, 30, 40, 80, 120};
constexpr int32_t HULL_BASE_CLASS_VALUE[5] = {400, 600, 800, 1600, 2400};
constexpr int32_t HULL_BASE_HP[5] = {40, 60, 80, 160, 240};
constexpr int32_t HULL_BASE_SHIELDS[5] = {20, 30, 40, 80, 120};
// Small numbers on purpose of the later steps: class tonnage, role and design points are added or
// multiplied on top, and each step drops its fraction.
constexpr int32_t HULL_BASE_DAMAGE[5] = {5, 7, 9, 17, 25};
constexpr int32_t HULL_BASE_SCANNERS = 10;
/** Step pairs (k, m) of the counted-system parameters by class. */
constexpr int32_t HULL_STEP_K[5] = {1, 2, 2, 3, 4};
// One missile point on a cruiser adds 8 missiles (m), while one guided missile point adds 3 (k).
constexpr int32_t HULL_STEP_M[5] = {2, 3, 5, 8, 12};
/** Class abbreviations of generated hull names. */
constexpr const char* HULL_ABBREVIATION[5] = {"CV", "FR", "DD", "CR", "BS"};

/** The row being defined. */
CShipKind& builderRow() { return shipKinds[static_cast<size_t>(g_builder.current)]; }

// [SECTION] Abilities

/** Defines one ability row with the current scope, growing the table when needed. */
void shipAbilityDefine(int32_t id, const char* name, const char* description)
{
    // A negative id is dropped without a message, since it would turn into a huge index below.
    if (id < 0) return;
    // Growth goes 32 rows past the id, so that a run of rising ids does not resize each time. The
    // reference below has to be taken after this line, as a resize can move the rows.
    if (static_cast<size_t>(id) >= shipAbilities.size()) shipAbilities.resize(static_cast<size_t>(id) + 32);
    CShipAbility& a = shipAbilities[static_cast<size_t>(id)];
    a.name = name;
    a.description = description;
    // The scope is not an argument: whatever g_builder.scope holds at the call is stored, so it
    // must be set before the first ability of a scope. shipAbilityName treats a row with scope 0
    // as undefined.
    a.scope = g_builder.scope;
    a.id = id;
}

/** The 26 abilities in their definition order, scope by scope. */
void shipAbilitiesDefineAll()
{
    // Starting from an empty table drops the rows of an earlier build, so the function can be
    // called again.
    shipAbilities.clear();
    // Holds for the definitions that follow until the next assignment. A new ability therefore has
    // to be placed in the right block, or it gets its neighbour's scope.
    g_builder.scope = SHIPSCOPE_DATALINK;
    shipAbilityDefine(
        SHIPABILITY_DATALINK, "Datalink",
        "Allows exchanging data with other ships (has access to abilities shared via Datalink and gets Command Bonus but is prone to communication being decoded by the enemy).");
    shipAbilityDefine(
        SHIPABILITY_ENCRYPTED_DATALINK, "Encrypted Datalink",
        "Allows exchanging data with other ships via a secure encrypted channel (ratio of DataLink to Encrypted Datalink determines how easy it is to decrypt communication of the squadron).");
    shipAbilityDefine(SHIPABILITY_TACTICAL_NET, "Tactical Net",
                      "Sophisticated system of sharing tactical data with other ships (even bigger Command Bonus).");
    g_builder.scope = SHIPSCOPE_SELF;
    shipAbilityDefine(SHIPABILITY_TRACTOR_IMMUNITY, "Tractor Beams Immunity", "This ship is immune to tractor beams.");
    shipAbilityDefine(SHIPABILITY_HARDENED_SHIELDS, "Hardened Shields",
                      "This ship's shields are immune to all negative shield related effect.");
    shipAbilityDefine(
        SHIPABILITY_EXTRA_POINT_DEFENSE, "Extra Point Defense",
        "Additional Point Defense systems installed on this ship allow it to better fend off fighter assaults and better shoot down incoming missiles.");
    shipAbilityDefine(
        SHIPABILITY_DECOYS, "Decoys",
        "This ship can launch small decoys which make enemy missiles lose their lock on it: unguided missiles often, guided missiles only rarely.");
    shipAbilityDefine(SHIPABILITY_ARMOR_PIERCING, "Armor Piercing",
                      "This ship will ignore enemy armor. Except for targets with Hardened Armor.");
    shipAbilityDefine(SHIPABILITY_HARDENED_ARMOR, "Hardened Armor",
                      "This ship is immune to armor piercing. Halved damage received from bombs.");
    shipAbilityDefine(SHIPABILITY_AUTO_TARGETING, "Auto Targeting", "This ship has double accuracy of beam weapons.");
    shipAbilityDefine(
        SHIPABILITY_DISTANCE_TARGETING, "Distance Targeting Correction",
        "This ship has no accuracy penalties for long range firing, all beam salvos are treated as if fired at short range.");
    // Shared by the two abilities that follow; they differ in id and name but show the same text.
    const char* repair =
        "This ship will auto repair a portion of HPs each combat round as long as the ship is operational (HP above 0).";
    shipAbilityDefine(SHIPABILITY_AUTOREPAIR, "Autorepair", repair);
    shipAbilityDefine(SHIPABILITY_REGENERATING, "Regenerating", repair);
    shipAbilityDefine(
        SHIPABILITY_SHIELDS_RECHARGE, "Shields Recharge",
        "This ship will replenish a portion of shields each combat round as long as shields are up (Shields above 0).");
    shipAbilityDefine(SHIPABILITY_MASKED_SIGNATURE, "Masked Signature", "Immune to Signature Tracker ability.");
    g_builder.scope = SHIPSCOPE_SQUADRON;
    shipAbilityDefine(SHIPABILITY_SHIELDS_BOOSTER, "Shields Booster",
                      "All friendly ships get +20% to maximum shields.");
    shipAbilityDefine(
        SHIPABILITY_FIGHTERS_COMMAND, "Fighters Command Station",
        "All friendly Fighters and Heavy Fighters get +25% to Agility (more resistant to Point Defense fire).");
    shipAbilityDefine(SHIPABILITY_MISSILES_COORDINATION, "Missiles Coordination",
                      "All friendly Missiles and Guided Missiles are twice harder to outmaneuver.");
    shipAbilityDefine(
        SHIPABILITY_PHANTOM_SIGNATURE, "Phantom Signature",
        "Makes all friendly ship appear as triple targets on enemy targeting systems making targeting them harder. Enemy gets -50% to beam weapons accuracy. This bonus decreases by 10% each combat round.");
    shipAbilityDefine(SHIPABILITY_REPAIR_DRONES, "Repair Drones Station",
                      "All friendly ships are repaired a bit each combat round (only ships that have HP above 0).");
    // Abilities of this scope work over the datalink. shipKindGeneratedExtras removes them from a
    // generated hull that has none, so moving an ability in or out of this block also changes the
    // generated hulls.
    g_builder.scope = SHIPSCOPE_SHARED;
    shipAbilityDefine(
        SHIPABILITY_SIGNATURE_TRACKER, "Signature Tracker",
        "Each friendly ship with access to Data Link gets +20% to Accuracy. This bonus does not work against targets with Masked Signature.");
    shipAbilityDefine(
        SHIPABILITY_WEAKPOINT_ANALYZER, "Weakpoint Analyzer",
        "Scans enemy ships for potential weak points and shares the data via Data Link. Friendly ships with access to Data Link will deal +33% beam damage.");
    shipAbilityDefine(
        SHIPABILITY_MISSILE_TRAJECTORY, "Missile Trajectory Analyzer",
        "Each friendly ship with access to Data Link gets extra missile outmaneuver attempt when locked on by an enemy missile.");
    g_builder.scope = SHIPSCOPE_ENEMY;
    shipAbilityDefine(
        SHIPABILITY_MISSILE_JAMMING, "Wide Area Missile Jamming",
        "Increases squadron's missile jamming capabilities (to jam enemy guided missiles and turn them into unguided missiles).");
    shipAbilityDefine(SHIPABILITY_ANTI_SHIELDS_PULSE, "Anti Shields Pulse",
                      "Enemy ships start combat with 50% of maximum shields.");
    shipAbilityDefine(
        SHIPABILITY_SHIELDS_DECODER, "Shields Frequency Decoder",
        "Makes decoding the frequency of enemy shields faster (when enemy shield frequency is decoded your weapons deal extra damage to enemy shields, does not affect ships with hardened shields).");
}

// [SECTION] Modernizations

/** Resets modernization row id (growing the table when needed) and sets up to three
 *  requirement flags; returns the row. */
CShipUpgrade& shipUpgradeDefine(int32_t id, const char* name, const char* description, int32_t flagA = 0,
                                int32_t flagB = 0, int32_t flagC = 0)
{
    // shipUpgradesDefineAll sizes the table before the first definition, so growing here means an
    // id beyond SHIPUPGRADE_ROWS. It is logged as an error, but the row is still made.
    if (static_cast<size_t>(id) >= shipUpgrades.size()) {
        logFatalError("shipUpgradeDefine - requested resize to %d, should never be needed?\n", id);
        const size_t old = shipUpgrades.size();
        shipUpgrades.resize(static_cast<size_t>(id) + 32);
        // The rows added between the old end and the new one also get their own index as id, as in
        // the first sizing.
        for (size_t k = old; k < shipUpgrades.size(); ++k) shipUpgrades[k].id = static_cast<int32_t>(k);
    }
    CShipUpgrade& u = shipUpgrades[static_cast<size_t>(id)];
    // The row is wiped first, so defining an id twice leaves nothing of the first definition. The
    // fields that callers set through the returned reference must therefore be set after this
    // call.
    u = CShipUpgrade();
    u.id = id;
    u.defined = 1;
    u.name = name;
    u.description = description;
    // A flag of 0 means no requirement, which is why the three arguments can default to 0. Values
    // outside the flag range are skipped instead of writing past the array.
    for (int32_t f : {flagA, flagB, flagC})
        if (f > 0 && f < SHIPREQ_FLAGS) u.requirement[f] = 1;
    return u;
}

/** A modernization named after the ability it grants, with an empty description. */
CShipUpgrade& shipUpgradeDefineAbility(int32_t id, int32_t ability, int32_t flagA = 0, int32_t flagB = 0)
{
    return shipUpgradeDefine(id, textTranslate(shipAbilityName(ability)), "", flagA, flagB);
}

/** Makes the row grant an ability (a second grant replaces the first, logged). */
void shipUpgradeParamGrantAbility(CShipUpgrade& u, int32_t ability)
{
    // A row has room for one granted ability. The message marks a double grant in the definitions,
    // and the later one wins.
    if (u.grantAbility != 0) logError("shipUpgradeParamGrantAbility - already filled!\n");
    u.grantAbility = ability;
}

/** Makes the row add an amount to a counted system (a second grant replaces the first). */
void shipUpgradeParamGrantSS(CShipUpgrade& u, int32_t system, int32_t amount)
{
    // Same rule for the counted system: system and amount are replaced together, so the amount
    // always belongs to the system stored.
    if (u.grantSystem != 0) logError("shipUpgradeParamGrantSS - already filled!\n");
    u.grantSystem = system;
    u.grantAmount = amount;
}

/** The 26 modernizations in their definition order. */
void shipUpgradesDefineAll()
{
    shipUpgrades.clear();
    // All rows exist before the first definition, which keeps the references returned by
    // shipUpgradeDefine valid, as no resize happens for ids below SHIPUPGRADE_ROWS.
    shipUpgrades.resize(SHIPUPGRADE_ROWS);
    for (size_t k = 0; k < shipUpgrades.size(); ++k) shipUpgrades[k].id = static_cast<int32_t>(k);

    // The compatibility mark is set straight on the returned row. Bigger guns, below, is defined
    // without such a mark.
    shipUpgradeDefine(SHIPUPGRADE_STRUCTURE, "Improved structural integrity", "Increased HP (Hit Points)")
        .compatibleField[RESEARCHFIELD_CONSTRUCTION] = 1;
    shipUpgradeDefine(SHIPUPGRADE_SHIELDS, "Improved shields", "Increased Shields")
        .compatibleField[RESEARCHFIELD_ENERGY] = 1;
    shipUpgradeDefine(SHIPUPGRADE_GUNS, "Bigger guns", "Increased beam weapons damage");
    shipUpgradeDefine(SHIPUPGRADE_CREW, "Crew reduction", "Reduced required crew")
        .compatibleField[RESEARCHFIELD_ELECTRONICS] = 1;
    shipUpgradeDefine(SHIPUPGRADE_ECONOMIC, "Economic construction", "Reduced manufacturing cost and upkeep")
        .compatibleField[RESEARCHFIELD_CONSTRUCTION] = 1;
    {
        CShipUpgrade& u = shipUpgradeDefineAbility(5, SHIPABILITY_DATALINK);
        // Defining by ability sets only the name; the grant is a separate call. Without it the
        // modernization would carry the ability's name but grant nothing.
        shipUpgradeParamGrantAbility(u, SHIPABILITY_DATALINK);
        u.compatibleField[RESEARCHFIELD_ELECTRONICS] = 1;
    }
    {
        CShipUpgrade& u = shipUpgradeDefineAbility(6, SHIPABILITY_ENCRYPTED_DATALINK);
        // This link also drives removal: shipModernizationLocked finds that Encrypted Datalink
        // requires what Datalink grants, so Datalink cannot be taken out while row 6 is installed.
        // Tactical Net in row 7 holds it in the same way.
        u.requiredAbility = SHIPABILITY_DATALINK;
        shipUpgradeParamGrantAbility(u, SHIPABILITY_ENCRYPTED_DATALINK);
        u.compatibleField[RESEARCHFIELD_ELECTRONICS] = 1;
    }
    {
        CShipUpgrade& u = shipUpgradeDefineAbility(7, SHIPABILITY_TACTICAL_NET);
        u.requiredAbility = SHIPABILITY_DATALINK;
        shipUpgradeParamGrantAbility(u, SHIPABILITY_TACTICAL_NET);
        u.compatibleField[RESEARCHFIELD_ELECTRONICS] = 1;
        u.compatibleRole[HULLROLE_COMMAND] = 1;
    }
    // The fighter and missile modernizations come in pairs, one per size flag, with +2 for small
    // hulls and +4 for large ones. The second flag ties them to hulls meeting the fighters or
    // missiles requirement.
    shipUpgradeParamGrantSS(
        shipUpgradeDefine(64, "Additional Fighters", "+2 Fighters", SHIPREQ_SMALL, SHIPREQ_FIGHTERS), SHIPSYS_FIGHTERS,
        2);
    shipUpgradeParamGrantSS(
        shipUpgradeDefine(65, "Additional Fighters", "+4 Fighters", SHIPREQ_LARGE, SHIPREQ_FIGHTERS), SHIPSYS_FIGHTERS,
        4);
    shipUpgradeParamGrantSS(
        shipUpgradeDefine(66, "Additional Missiles", "+2 Missiles", SHIPREQ_SMALL, SHIPREQ_MISSILES), SHIPSYS_MISSILES,
        2);
    shipUpgradeParamGrantSS(
        shipUpgradeDefine(67, "Additional Missiles", "+4 Missiles", SHIPREQ_LARGE, SHIPREQ_MISSILES), SHIPSYS_MISSILES,
        4);
    // Large hulls only, and tied to the plain missiles flag although the system it adds is guided
    // missiles.
    shipUpgradeParamGrantSS(
        shipUpgradeDefine(68, "Additional Guided Missiles", "+3 Guided Missiles", SHIPREQ_LARGE, SHIPREQ_MISSILES),
        SHIPSYS_GUIDED_MISSILES, 3);

    /** Rows 69..79: (id, granted ability, requirement flag, required ability, compatible role, compatible field). */
    struct AbilityRow {
        // In flag, required, role and field a 0 stands for none.
        int32_t id, ability, flag, required, role, field;
    };
    // Signature Tracker and Missile Trajectory Analyzer name Datalink as required, so they too
    // keep an installed Datalink from being removed.
    static const AbilityRow rows[] = {
        {69, SHIPABILITY_DECOYS, 0, 0, 0, 0},
        {70, SHIPABILITY_EXTRA_POINT_DEFENSE, 0, 0, 0, RESEARCHFIELD_CONSTRUCTION},
        {71, SHIPABILITY_HARDENED_ARMOR, 0, 0, HULLROLE_ASSAULT, 0},
        {72, SHIPABILITY_ARMOR_PIERCING, 0, 0, HULLROLE_ASSAULT, 0},
        {73, SHIPABILITY_HARDENED_SHIELDS, 0, 0, HULLROLE_ASSAULT, 0},
        {74, SHIPABILITY_FIGHTERS_COMMAND, SHIPREQ_LARGE, 0, HULLROLE_COMMAND, 0},
        {75, SHIPABILITY_MISSILES_COORDINATION, SHIPREQ_LARGE, 0, 0, 0},
        {76, SHIPABILITY_MISSILE_JAMMING, SHIPREQ_LARGE, 0, 0, 0},
        {77, SHIPABILITY_SIGNATURE_TRACKER, 0, SHIPABILITY_DATALINK, HULLROLE_RECON, 0},
        {78, SHIPABILITY_DISTANCE_TARGETING, 0, 0, HULLROLE_ASSAULT, 0},
        {79, SHIPABILITY_MISSILE_TRAJECTORY, SHIPREQ_LARGE, SHIPABILITY_DATALINK, HULLROLE_RECON, 0},
    };
    for (const AbilityRow& r : rows) {
        // The flag can be passed on even when it is 0, since shipUpgradeDefine skips it.
        CShipUpgrade& u = shipUpgradeDefineAbility(r.id, r.ability, r.flag);
        u.requiredAbility = r.required;
        shipUpgradeParamGrantAbility(u, r.ability);
        // Role and field are array indexes here, so the test for 0 keeps a row without a
        // preference from marking element 0.
        if (r.role != 0) u.compatibleRole[r.role] = 1;
        if (r.field != 0) u.compatibleField[r.field] = 1;
        // The mark goes by the id and not by the ability's scope, so giving a row another number
        // can switch it on or off.
        if (r.id >= 74) u.squadronAbility = 1;
    }
    {
        // The two tractor beam rows stand outside the table above because they grant an amount of
        // a system, not an ability. They follow the same pairing of +2 for small and +4 for large
        // hulls.
        CShipUpgrade& u = shipUpgradeDefine(80, "Tractor Beams", "+2 Tractor Beams", SHIPREQ_SMALL);
        shipUpgradeParamGrantSS(u, SHIPSYS_TRACTOR_BEAMS, 2);
        u.compatibleField[RESEARCHFIELD_ENERGY] = 1;
    }
    {
        CShipUpgrade& u = shipUpgradeDefine(81, "Tractor Beams", "+4 Tractor Beams", SHIPREQ_LARGE);
        shipUpgradeParamGrantSS(u, SHIPSYS_TRACTOR_BEAMS, 4);
        u.compatibleField[RESEARCHFIELD_ENERGY] = 1;
    }
}

// [SECTION] Hull rows

/** Applies the pending parameter counts to a row once (float steps, truncated). */
void shipKindApplyUpgradeParams(CShipKind& row)
{
    // Applying twice would multiply the statistics again, so the mark makes a second call for the
    // same row do nothing.
    if (g_builder.applied) return;
    g_builder.applied = true;
    const int32_t* c = g_builder.params;
    int32_t* st = row.stats;
    int32_t* sy = row.systems;
    // n cheaper points give (4 - n) / 4 and n dearer points (n + 2) / 2; with no points both are
    // 1. Falcon has one cheaper point: its upkeep of 90 x 0.75 is 67.5 and is stored as 67.
    const float f = ((4 - c[HULLPARAM_CHEAPER]) * 25 / 100.0f) * ((c[HULLPARAM_DEARER] + 2) * 50 / 100.0f);
    st[SHIPSTAT_COST] = trunc32(st[SHIPSTAT_COST] * f);
    st[SHIPSTAT_UPKEEP] = trunc32(st[SHIPSTAT_UPKEEP] * f);
    // Recon Bot names the crew reduction three times, so (4 - 3) x 25 / 100 leaves a quarter of
    // its crew. A fourth point would bring the crew to 0, and a fifth below it.
    st[SHIPSTAT_CREW] = trunc32(st[SHIPSTAT_CREW] * ((4 - c[HULLPARAM_LESS_CREW]) * 25 / 100.0f) *
                                ((c[HULLPARAM_MORE_CREW] + 4) * 25 / 100.0f));
    // Works on the value already adjusted for field and role. Falcon arrives with 82 HP and one
    // point makes it 102.5, stored as 102. Gains and losses are cut to whole numbers one after the
    // other, so their order can matter by a point.
    st[SHIPSTAT_HP] = trunc32(st[SHIPSTAT_HP] * ((c[HULLPARAM_MORE_HP] + 4) * 25 / 100.0f));
    st[SHIPSTAT_HP] = trunc32(st[SHIPSTAT_HP] * ((4 - c[HULLPARAM_LESS_HP]) * 25 / 100.0f));
    st[SHIPSTAT_SHIELDS] = trunc32(st[SHIPSTAT_SHIELDS] * ((c[HULLPARAM_MORE_SHIELDS] + 2) * 50 / 100.0f));
    st[SHIPSTAT_SHIELDS] = trunc32(st[SHIPSTAT_SHIELDS] * ((4 - c[HULLPARAM_LESS_SHIELDS]) * 25 / 100.0f));
    // Two lowering points leave 34 %. Experimental Support Cruiser arrives with 17 damage and ends
    // with 17 x 0.34 = 5.78, stored as 5. Sword of Stars arrives with 25, and two raising points
    // give x 1.66, stored as 41.
    st[SHIPSTAT_DAMAGE] = trunc32(st[SHIPSTAT_DAMAGE] * ((100 - 33 * c[HULLPARAM_LESS_DAMAGE]) / 100.0f) *
                                  ((33 * c[HULLPARAM_MORE_DAMAGE] + 100) / 100.0f));
    // Added to the grade the row already has from its class and role: Emperor's Fist comes with 3
    // as a command battleship and its one point makes it 4.
    sy[SHIPSYS_COMMAND_BRIDGE] += c[HULLPARAM_COMMAND_BRIDGE];
    // Space Fox arrives with 24 as an electronics recon hull, and its two points give (2 + 2) x 50
    // / 100 = 2, so it ends with 48.
    sy[SHIPSYS_SCANNERS] = trunc32(sy[SHIPSYS_SCANNERS] * ((c[HULLPARAM_SCANNERS] + 2) * 50 / 100.0f));
    // The step tables are indexed by class - 1, so a row with another class gets no counted
    // systems.
    if (row.hullClass >= 1 && row.hullClass <= HULLCLASS_COUNT) {
        const int32_t k = HULL_STEP_K[row.hullClass - 1], m = HULL_STEP_M[row.hullClass - 1];
        // Added, not set, so anything already in the row stays. Carrier Command, a battleship with
        // two fighter points, gets 2 x 12 = 24 fighters.
        sy[SHIPSYS_FIGHTERS] += c[HULLPARAM_FIGHTERS] * m;
        sy[SHIPSYS_HEAVY_FIGHTERS] += c[HULLPARAM_HEAVY_FIGHTERS] * k;
        sy[SHIPSYS_MISSILES] += c[HULLPARAM_MISSILES] * m;
        sy[SHIPSYS_GUIDED_MISSILES] += c[HULLPARAM_GUIDED_MISSILES] * k;
        sy[SHIPSYS_TRACTOR_BEAMS] += c[HULLPARAM_TRACTOR_BEAMS] * m;
    }
}

/** Finishes the previous row and appends a row with its class's base statistics. */
void shipKindDefine(int32_t hullClass, const std::string& name, const char* description, int32_t material,
                    int32_t beamKind)
{
    // The previous row is finished here and not earlier because its field, role, abilities and
    // points are filled in after it was opened. This has to happen before the counters are cleared
    // and before current moves on.
    if (g_builder.current >= 0) shipKindApplyUpgradeParams(builderRow());
    g_builder.applied = false;
    for (int32_t& p : g_builder.params) p = 0;

    // Growing the table can move all rows, so a CShipKind reference obtained before a call of this
    // function must not be used after it.
    shipKinds.emplace_back();
    g_builder.current = static_cast<int32_t>(shipKinds.size()) - 1;
    CShipKind& row = builderRow();
    row.valid = 1;
    row.stage = g_builder.stage;
    row.field = g_builder.field;
    row.role = g_builder.role;
    row.blueprint = g_builder.blueprint;
    // The default for all rows; shipKindDefineGeneratedGroup overwrites it right after the call.
    row.groupKind = HULLGROUP_NAMED;
    row.indexInGroup = ++g_builder.counter;
    row.hullClass = static_cast<uint8_t>(hullClass);
    row.name = name;
    row.description = description;
    // An unknown class still leaves a row with its name and group values, but without base
    // statistics, as the base tables have no entry for it.
    if (hullClass < 1 || hullClass > HULLCLASS_COUNT) return;
    const int32_t i = hullClass - 1;
    const int32_t t = shipKindTonnage(hullClass);
    // The multiplier is read while the table is built, so a later change of it reaches the hulls
    // only after a rebuild. With a multiplier of 1 a corvette would start at 500.
    row.stats[SHIPSTAT_COST] = trunc32(shipsManufacturingCostMultiplier * 0.5f * static_cast<float>(HULL_BASE_COST[i]));
    row.stats[SHIPSTAT_UPKEEP] = trunc32(3.0f * static_cast<float>(HULL_BASE_UPKEEP[i]));
    row.stats[SHIPSTAT_CLASS_VALUE] = trunc32(1.0f * static_cast<float>(HULL_BASE_CLASS_VALUE[i]));
    // Grows with both class and tonnage: a corvette gets 30 + 20 = 50, a battleship 150 + 120 =
    // 270.
    row.stats[SHIPSTAT_CREW] = trunc32(1.0f * static_cast<float>(30 * hullClass + 10 * t));
    row.stats[SHIPSTAT_HP] = HULL_BASE_HP[i];
    row.stats[SHIPSTAT_SHIELDS] = HULL_BASE_SHIELDS[i];
    // Half the tonnage without the fraction: a frigate of 3 tons gets 1, a battleship of 12 gets
    // 6.
    row.stats[SHIPSTAT_ARMOR] = trunc32(static_cast<float>(t) * 0.5f);
    row.stats[SHIPSTAT_DAMAGE] = HULL_BASE_DAMAGE[i];
    row.stats[SHIPSTAT_MATERIAL] = material;
    row.stats[SHIPSTAT_BEAM_KIND] = beamKind;
    row.systems[SHIPSYS_SCANNERS] = HULL_BASE_SCANNERS;
}

/** A named imperial hull: a composite hull, then the field and role adjustments. */
void shipKindDefineNamed(int32_t hullClass, const char* name, const char* description, int32_t beamKind)
{
    shipKindDefine(hullClass, name, description, HULLMATERIAL_COMPOSITE, beamKind);
    // Taken after shipKindDefine, which is what makes the new row the open one.
    CShipKind& row = builderRow();
    int32_t* st = row.stats;
    int32_t* sy = row.systems;
    const float t = static_cast<float>(shipKindTonnage(hullClass));
    // The field is applied before the role, and each step is cut to a whole number. Falcon's 60 HP
    // become 66 for Construction and then 82 (from 82.5) for Assault, before its design points are
    // counted.
    if (row.field == RESEARCHFIELD_CONSTRUCTION) {
        st[SHIPSTAT_HP] = trunc32(st[SHIPSTAT_HP] * 1.1f);
    } else if (row.field == RESEARCHFIELD_ELECTRONICS) {
        // Abilities and counted systems share one array: an ability is stored as 1 at its id, a
        // system as an amount at its own index.
        sy[SHIPABILITY_DATALINK] = 1;
        // The base 10 becomes 12 (from 12.5); a recon role then doubles it to 24.
        sy[SHIPSYS_SCANNERS] = trunc32(sy[SHIPSYS_SCANNERS] * 1.25f);
        st[SHIPSTAT_CREW] = trunc32(st[SHIPSTAT_CREW] * 0.8f);
    } else if (row.field == RESEARCHFIELD_ENERGY) {
        st[SHIPSTAT_SHIELDS] = trunc32(st[SHIPSTAT_SHIELDS] * 1.5f);
        // Half the tonnage is added, and an assault role adds it once more with its own cut.
        // Zephyr, a frigate of 3 tons, goes from 7 to 8.5, kept as 8, then to 9.5, kept as 9, not
        // to 10.
        st[SHIPSTAT_DAMAGE] = trunc32(st[SHIPSTAT_DAMAGE] + t * 0.5f);
    }
    switch (row.role) {
    case HULLROLE_COMMAND:
        st[SHIPSTAT_CREW] = trunc32(st[SHIPSTAT_CREW] * 1.33f);
        st[SHIPSTAT_COST] = trunc32(st[SHIPSTAT_COST] * 1.25f);
        st[SHIPSTAT_UPKEEP] = trunc32(st[SHIPSTAT_UPKEEP] * 1.25f);
        break;
    case HULLROLE_ASSAULT:
        st[SHIPSTAT_HP] = trunc32(st[SHIPSTAT_HP] * 1.25f);
        st[SHIPSTAT_SHIELDS] = trunc32(st[SHIPSTAT_SHIELDS] * 1.1f);
        st[SHIPSTAT_DAMAGE] = trunc32(st[SHIPSTAT_DAMAGE] + t * 0.5f);
        // Lighter assault hulls keep the plain half tonnage. Guardian, a destroyer of 4 tons, has
        // 2 + 1 = 3.
        if (hullClass >= HULLCLASS_DESTROYER) st[SHIPSTAT_ARMOR] += 1;
        break;
    case HULLROLE_SUPPORT:
        st[SHIPSTAT_HP] = trunc32(st[SHIPSTAT_HP] * 0.9f);
        st[SHIPSTAT_SHIELDS] = trunc32(st[SHIPSTAT_SHIELDS] * 0.9f);
        // The support role loses what Energy or Assault would add: a support cruiser of the Energy
        // field is back at its base 17.
        st[SHIPSTAT_DAMAGE] = trunc32(st[SHIPSTAT_DAMAGE] - t * 0.5f);
        break;
    case HULLROLE_RECON:
        sy[SHIPSYS_SCANNERS] = trunc32(sy[SHIPSYS_SCANNERS] * 2.0f);
        st[SHIPSTAT_CREW] = trunc32(st[SHIPSTAT_CREW] * 0.7f);
        st[SHIPSTAT_HP] = trunc32(st[SHIPSTAT_HP] * 0.9f);
        break;
    default: break;
    }
    // The order decides here, as each line overwrites the one before. An electronics cruiser has
    // grade 1, but in the command role 2; a battleship has 2, and a command battleship 3. The
    // design points can still add to it.
    if (hullClass == HULLCLASS_CRUISER && row.field == RESEARCHFIELD_ELECTRONICS) sy[SHIPSYS_COMMAND_BRIDGE] = 1;
    if (row.role == HULLROLE_COMMAND) sy[SHIPSYS_COMMAND_BRIDGE] = 2;
    if (hullClass == HULLCLASS_BATTLESHIP) sy[SHIPSYS_COMMAND_BRIDGE] = 2;
    if (hullClass == HULLCLASS_BATTLESHIP && row.role == HULLROLE_COMMAND) sy[SHIPSYS_COMMAND_BRIDGE] = 3;
}

/** Sets the four values copied into each new row; the index-in-group counter restarts. */
void shipKindBuilderValues(int32_t stage, int32_t field, int32_t role, int32_t blueprint)
{
    // Only neighbouring hulls with the same four values are numbered together: Falcon, Mini Hydra,
    // Guardian and Assault Hydra get 1 to 4. A hull with other values between them would start the
    // numbering again.
    if (stage != g_builder.stage || field != g_builder.field || role != g_builder.role ||
        blueprint != g_builder.blueprint)
        g_builder.counter = 0;
    g_builder.stage = stage;
    g_builder.field = field;
    g_builder.role = role;
    g_builder.blueprint = blueprint;
}

/** Adds one pending parameter (each also counts 7 neutral points, as the generator does). */
void shipKindAddGeneratedParam(int32_t p)
{
    // The index goes straight into the counter array, so anything outside it is ignored. Nothing
    // changes on the row yet; the point takes effect in shipKindApplyUpgradeParams.
    if (p <= HULLPARAM_NEUTRAL || p >= HULLPARAM_COUNT) return;
    g_builder.params[p] += 1;
    g_builder.params[HULLPARAM_NEUTRAL] += 7;
}

/** One random ability of the generated hulls on the current row. */
void shipKindAddRandomAbility()
{
    CLocalDice& d = g_builder.dice;
    // Element 0 is a filler, because the draw starts at 1. These abilities serve the ship itself,
    // while those of the second list serve the squadron or act on the enemy.
    static const int32_t first[9] = {0,
                                     SHIPABILITY_EXTRA_POINT_DEFENSE,
                                     SHIPABILITY_DECOYS,
                                     SHIPABILITY_TRACTOR_IMMUNITY,
                                     SHIPABILITY_ARMOR_PIERCING,
                                     SHIPABILITY_DISTANCE_TARGETING,
                                     SHIPABILITY_HARDENED_ARMOR,
                                     SHIPABILITY_HARDENED_SHIELDS,
                                     SHIPABILITY_AUTO_TARGETING};
    // Signature Tracker stands in the list twice and so has double weight.
    static const int32_t second[9] = {0,
                                      SHIPABILITY_SIGNATURE_TRACKER,
                                      SHIPABILITY_FIGHTERS_COMMAND,
                                      SHIPABILITY_MISSILES_COORDINATION,
                                      SHIPABILITY_SHIELDS_BOOSTER,
                                      SHIPABILITY_WEAKPOINT_ANALYZER,
                                      SHIPABILITY_MISSILE_JAMMING,
                                      SHIPABILITY_SHIELDS_DECODER,
                                      SHIPABILITY_SIGNATURE_TRACKER};
    // This draw is made even when the second list replaces it. Skipping it would shift the
    // sequence for the hulls that follow.
    int32_t a = first[d.range(1, 8)];
    if (d.range(1, 100) < 50) a = second[d.range(1, 8)];
    // Setting a flag the row already has changes nothing, so a hull may end with fewer abilities
    // than it had draws.
    builderRow().systems[a] = 1;
}

/** The extra traits and group rules of a generated row. */
void shipKindGeneratedExtras(int32_t traitA, int32_t traitB)
{
    CLocalDice& d = g_builder.dice;
    CShipKind& row = builderRow();
    int32_t* sy = row.systems;
    // Grades by class alone; an XR hull gets higher ones further down.
    if (row.hullClass == HULLCLASS_CRUISER) sy[SHIPSYS_COMMAND_BRIDGE] = 1;
    if (row.hullClass == HULLCLASS_BATTLESHIP) sy[SHIPSYS_COMMAND_BRIDGE] = 2;
    // No number is drawn when the trait is 0, so giving a trait to a group that has none changes
    // the sequence for the groups after it. The chance is rolled anew for each of the five hulls.
    if (traitA != 0 && d.range(1, 100) < 71) shipKindAddGeneratedParam(traitA);
    if (traitB != 0 && d.range(1, 100) < 51) shipKindAddGeneratedParam(traitB);
    const bool large = row.hullClass >= HULLCLASS_CRUISER;
    if (row.groupKind == HULLGROUP_A) {
        // A chain of separate draws: the second is made only if the first fails, and the third
        // only if both fail. The link types exclude each other, but each of them comes with the
        // plain Datalink.
        if (d.range(1, 100) < 11) {
            sy[SHIPABILITY_DATALINK] = sy[SHIPABILITY_TACTICAL_NET] = 1;
        } else if (d.range(1, 100) < 11) {
            sy[SHIPABILITY_DATALINK] = sy[SHIPABILITY_ENCRYPTED_DATALINK] = 1;
        } else if (d.range(1, 100) < 51) {
            sy[SHIPABILITY_DATALINK] = 1;
        }
    }
    if (row.groupKind == HULLGROUP_XR) {
        sy[SHIPABILITY_DATALINK] = 1;
        if (large) sy[SHIPABILITY_ENCRYPTED_DATALINK] = 1;
        if (row.hullClass == HULLCLASS_CRUISER) sy[SHIPSYS_COMMAND_BRIDGE] = 2;
        if (row.hullClass == HULLCLASS_BATTLESHIP) sy[SHIPSYS_COMMAND_BRIDGE] = 4;
        // Pending like the other points. An XR battleship starts with 120 shields and ends with
        // 120 x 1.5 = 180, and its tractor beam point adds 12.
        shipKindAddGeneratedParam(HULLPARAM_MORE_SHIELDS);
        if (large) shipKindAddGeneratedParam(HULLPARAM_TRACTOR_BEAMS);
        // Replaces the base 10. The generated hulls get no scanner points, so this value stays.
        sy[SHIPSYS_SCANNERS] = 30;
        sy[SHIPABILITY_MASKED_SIGNATURE] = 1;
    }
    if (row.groupKind == HULLGROUP_XB) {
        // Biological hulls lose guided missiles, tractor beams, drones and every link type.
        // Fighter and missile points collected before are untouched and still get added when the
        // row is finished.
        sy[SHIPSYS_GUIDED_MISSILES] = sy[SHIPSYS_TRACTOR_BEAMS] = sy[SHIPSYS_DRONES] = 0;
        sy[SHIPABILITY_DATALINK] = sy[SHIPABILITY_ENCRYPTED_DATALINK] = sy[SHIPABILITY_TACTICAL_NET] = 0;
        sy[SHIPSYS_SCANNERS] = 50;
        sy[SHIPABILITY_REGENERATING] = 1;
    }
    // Shared abilities work through the datalink, so a hull without one loses those it drew. This
    // must stay last: the group rules above can still add or remove the datalink. The scopes come
    // from the ability table, which has to be filled by then.
    if (sy[SHIPABILITY_DATALINK] == 0)
        for (int32_t a = SHIPABILITY_FIRST; a <= SHIPABILITY_LAST; ++a)
            if (shipAbilityScope(a) == SHIPSCOPE_SHARED) sy[a] = 0;
}

/** The five hulls (classes 1..5) of one generated group. */
void shipKindDefineGeneratedGroup(uint8_t groupKind, int32_t groupId, const char* prefix, int32_t traitA,
                                  int32_t traitB)
{
    CLocalDice& d = g_builder.dice;
    // Needed although shipKindBuilderValues can also restart the counter: the four values are the
    // same for all generated groups, so that call would let the numbers run on from one group to
    // the next.
    g_builder.counter = 0;
    const int32_t material = groupKind == HULLGROUP_XB ? HULLMATERIAL_BIOLOGICAL : HULLMATERIAL_COMPOSITE;
    const int32_t beam =
        groupKind == HULLGROUP_XB ? BEAMKIND_PLASMA : (groupKind == HULLGROUP_XR ? BEAMKIND_ION : BEAMKIND_LASER);
    shipKindBuilderValues(0, 0, HULLROLE_ASSAULT, 0);
    // These four results are drawn once and shared by the five hulls, which gives a group a common
    // leaning to fighters or missiles. The order b1, b3, b2, r4 is part of the sequence and must
    // be kept.
    const bool b1 = d.range(1, 100) < 51;
    const bool b3 = d.range(1, 100) < 51;
    const bool b2 = d.range(1, 100) < 11;
    const int32_t r4 = d.range(1, 100);
    char name[64];
    for (int32_t cls = 1; cls <= HULLCLASS_COUNT; ++cls) {
        // Joins the prefix and the class, such as "XB-CV" for the corvette of group XB.
        std::snprintf(name, sizeof name, "%s-%s", prefix, HULL_ABBREVIATION[cls - 1]);
        shipKindDefine(cls, name, "", material, beam);
        CShipKind& row = builderRow();
        // Must be set before shipKindGeneratedExtras, whose rules depend on the group; until then
        // the row still counts as a named hull.
        row.groupKind = groupKind;
        row.groupId = groupId;
        // Corvettes and frigates have fighters or missiles only from the two rare results, and one
        // ability draw for certain.
        if (cls <= HULLCLASS_FRIGATE) {
            if (b2) shipKindAddGeneratedParam(HULLPARAM_FIGHTERS);
            if (r4 < 11) shipKindAddGeneratedParam(HULLPARAM_MISSILES);
            shipKindAddRandomAbility();
            if (d.range(1, 100) < 51) shipKindAddRandomAbility();
        } else if (cls == HULLCLASS_DESTROYER) {
            // Both results can hold at once; the two points then give a destroyer 2 x 5 = 10
            // fighters. The missile results below add up in the same way.
            if (b1) shipKindAddGeneratedParam(HULLPARAM_FIGHTERS);
            if (b2) shipKindAddGeneratedParam(HULLPARAM_FIGHTERS);
            if (b3) shipKindAddGeneratedParam(HULLPARAM_MISSILES);
            if (r4 < 11) shipKindAddGeneratedParam(HULLPARAM_MISSILES);
            shipKindAddRandomAbility();
            if (d.range(1, 100) < 51) shipKindAddRandomAbility();
        } else {
            if (b1) shipKindAddGeneratedParam(HULLPARAM_FIGHTERS);
            // On large hulls the rare result brings heavy fighters instead of more plain ones: 3
            // on a cruiser, 4 on a battleship.
            if (b2) shipKindAddGeneratedParam(HULLPARAM_HEAVY_FIGHTERS);
            if (b3) shipKindAddGeneratedParam(HULLPARAM_MISSILES);
            if (r4 < 11) shipKindAddGeneratedParam(HULLPARAM_MISSILES);
            shipKindAddRandomAbility();
            shipKindAddRandomAbility();
            // Large hulls have two sure ability draws; a third comes for a result below 11 on a
            // cruiser but below 51 on a battleship.
            if (d.range(1, 100) < (cls == HULLCLASS_CRUISER ? 11 : 51)) shipKindAddRandomAbility();
            builderRow().systems[SHIPSYS_COMMAND_BRIDGE] = cls == HULLCLASS_CRUISER ? 1 : 3;
        }
        // Runs after the random abilities because it may have to remove some of them.
        shipKindGeneratedExtras(traitA, traitB);
    }
}

// [SECTION] The named hulls

/** One named hull of the definition list. */
struct NamedHull {
    // A pointer to a literal; shipKindDefine copies it into the row.
    const char* name;
    int32_t hullClass, stage, field, role;
    int32_t blueprint;  ///< HULLBLUEPRINT_, 0 for the hulls of the start
    int32_t beam;       ///< BEAMKIND_
    // Skipped unless the build asks for proxy hulls. Most such rows are plain hulls without points
    // or abilities, but Lance of Stars has both.
    bool proxy;
    // Naming a parameter twice counts it twice, as Star Princess does with its scanners. The
    // unused rest is zero, and reading stops at the first zero, so a gap would hide what follows
    // it.
    int32_t params[8];     ///< HULLPARAM_ counted once each time named, 0-terminated
    int32_t abilities[6];  ///< SHIPABILITY_, 0-terminated
    const char* description;
};

// The named hulls in their definition order (rows marked proxy only with proxy hulls).
const NamedHull NAMED_HULLS[] = {
    {"Hawk Eye",
     HULLCLASS_CORVETTE,
     HULLSTAGE_READY,
     RESEARCHFIELD_CONSTRUCTION,
     HULLROLE_RECON,
     0,
     BEAMKIND_LASER,
     false,
     {HULLPARAM_SCANNERS, HULLPARAM_MISSILES},
     {SHIPABILITY_SIGNATURE_TRACKER},
     "Reconnaissance corvette with superb scanners."},
    {"Falcon",
     HULLCLASS_FRIGATE,
     HULLSTAGE_READY,
     RESEARCHFIELD_CONSTRUCTION,
     HULLROLE_ASSAULT,
     0,
     BEAMKIND_LASER,
     false,
     {HULLPARAM_CHEAPER, HULLPARAM_MORE_HP, HULLPARAM_SCANNERS},
     {SHIPABILITY_HARDENED_ARMOR},
     "Cheap assault frigate with better HPs and slightly enhanced scanners which can provide recon for squadrons without a dedicated recon ship."},
    {"Mini Hydra",
     HULLCLASS_FRIGATE,
     HULLSTAGE_READY,
     RESEARCHFIELD_CONSTRUCTION,
     HULLROLE_ASSAULT,
     0,
     BEAMKIND_LASER,
     false,
     {HULLPARAM_MISSILES, HULLPARAM_GUIDED_MISSILES},
     {SHIPABILITY_HARDENED_SHIELDS},
     "Missile frigate that carries a great many missiles and nothing else worth mentioning."},
    {"Guardian",
     HULLCLASS_DESTROYER,
     HULLSTAGE_READY,
     RESEARCHFIELD_CONSTRUCTION,
     HULLROLE_ASSAULT,
     0,
     BEAMKIND_PLASMA,
     false,
     {HULLPARAM_FIGHTERS, HULLPARAM_TRACTOR_BEAMS},
     {SHIPABILITY_MISSILE_JAMMING, SHIPABILITY_DECOYS},
     "Typical assault destroyer with extra tractor beams and missile jamming capabilities."},
    {"Assault Hydra",
     HULLCLASS_DESTROYER,
     HULLSTAGE_READY,
     RESEARCHFIELD_CONSTRUCTION,
     HULLROLE_ASSAULT,
     0,
     BEAMKIND_LASER,
     false,
     {HULLPARAM_MISSILES, HULLPARAM_GUIDED_MISSILES},
     {SHIPABILITY_HARDENED_SHIELDS},
     "Destroyer focusing on one thing only, missiles."},
    {"Star Princess",
     HULLCLASS_CRUISER,
     HULLSTAGE_READY,
     RESEARCHFIELD_CONSTRUCTION,
     HULLROLE_COMMAND,
     0,
     BEAMKIND_LASER,
     false,
     {HULLPARAM_SCANNERS, HULLPARAM_SCANNERS, HULLPARAM_FIGHTERS, HULLPARAM_HEAVY_FIGHTERS},
     {SHIPABILITY_AUTOREPAIR},
     "Versatile command cruiser with extra scanners and a formidable component of on-board fighters."},
    {"Augen Star",
     HULLCLASS_CRUISER,
     HULLSTAGE_READY,
     RESEARCHFIELD_CONSTRUCTION,
     HULLROLE_SUPPORT,
     0,
     BEAMKIND_ION,
     false,
     {HULLPARAM_COMMAND_BRIDGE, HULLPARAM_MISSILES, HULLPARAM_MISSILES},
     {SHIPABILITY_DATALINK, SHIPABILITY_WEAKPOINT_ANALYZER, SHIPABILITY_AUTOREPAIR},
     "Support cruiser excellent for squadrons with high Data Link coverage, also has a backup command bridge."},
    {"Emperor's Fist",
     HULLCLASS_BATTLESHIP,
     HULLSTAGE_READY,
     RESEARCHFIELD_CONSTRUCTION,
     HULLROLE_COMMAND,
     0,
     BEAMKIND_LASER,
     false,
     {HULLPARAM_MORE_CREW, HULLPARAM_MORE_HP, HULLPARAM_COMMAND_BRIDGE, HULLPARAM_FIGHTERS, HULLPARAM_MISSILES},
     {SHIPABILITY_HARDENED_ARMOR},
     "The first true battleship invented by the imperial designers. An excellent command platform although without many technological innovations."},
    {"Space Mouse",
     HULLCLASS_CORVETTE,
     HULLSTAGE_BLUEPRINT,
     RESEARCHFIELD_ELECTRONICS,
     HULLROLE_ASSAULT,
     0,
     BEAMKIND_LASER,
     false,
     {HULLPARAM_DEARER, HULLPARAM_LESS_CREW, HULLPARAM_LESS_HP, HULLPARAM_MORE_SHIELDS, HULLPARAM_GUIDED_MISSILES},
     {SHIPABILITY_DATALINK, SHIPABILITY_TACTICAL_NET, SHIPABILITY_AUTO_TARGETING, SHIPABILITY_DISTANCE_TARGETING},
     "Small corvette filled with electronics and requiring a smaller crew component. Quite expensive for its size."},
    {"Space Dragon",
     HULLCLASS_CRUISER,
     HULLSTAGE_RESEARCH,
     RESEARCHFIELD_CONSTRUCTION,
     HULLROLE_COMMAND,
     HULLBLUEPRINT_CONSTRUCTION_HEAVY_COMMAND,
     BEAMKIND_LASER,
     false,
     {},
     {SHIPABILITY_DATALINK, SHIPABILITY_MISSILE_JAMMING, SHIPABILITY_DECOYS, SHIPABILITY_DISTANCE_TARGETING},
     "Command cruiser with extra anti missiles capabilities."},
    {"Carrier Command",
     HULLCLASS_BATTLESHIP,
     HULLSTAGE_RESEARCH,
     RESEARCHFIELD_CONSTRUCTION,
     HULLROLE_COMMAND,
     HULLBLUEPRINT_CONSTRUCTION_HEAVY_COMMAND,
     BEAMKIND_LASER,
     false,
     {HULLPARAM_FIGHTERS, HULLPARAM_FIGHTERS},
     {SHIPABILITY_DATALINK, SHIPABILITY_FIGHTERS_COMMAND},
     "Command battleship excellent for squadrons with lots of fighters."},
    {"3.PROXY-CON-H.CMD",
     HULLCLASS_BATTLESHIP,
     HULLSTAGE_RESEARCH,
     RESEARCHFIELD_CONSTRUCTION,
     HULLROLE_COMMAND,
     HULLBLUEPRINT_CONSTRUCTION_HEAVY_COMMAND,
     BEAMKIND_LASER,
     true,
     {},
     {},
     ""},
    {"Viper",
     HULLCLASS_FRIGATE,
     HULLSTAGE_RESEARCH,
     RESEARCHFIELD_CONSTRUCTION,
     HULLROLE_ASSAULT,
     HULLBLUEPRINT_CONSTRUCTION_LIGHT_ASSAULT,
     BEAMKIND_LASER,
     false,
     {HULLPARAM_MORE_DAMAGE, HULLPARAM_FIGHTERS},
     {SHIPABILITY_EXTRA_POINT_DEFENSE, SHIPABILITY_DECOYS},
     "Assault frigate with extra firepower, additional fighters and good anti missiles self defense."},
    {"Firebird",
     HULLCLASS_DESTROYER,
     HULLSTAGE_RESEARCH,
     RESEARCHFIELD_CONSTRUCTION,
     HULLROLE_ASSAULT,
     HULLBLUEPRINT_CONSTRUCTION_LIGHT_ASSAULT,
     BEAMKIND_LASER,
     false,
     {HULLPARAM_LESS_HP, HULLPARAM_MORE_DAMAGE, HULLPARAM_MORE_DAMAGE, HULLPARAM_HEAVY_FIGHTERS},
     {SHIPABILITY_EXTRA_POINT_DEFENSE, SHIPABILITY_DISTANCE_TARGETING},
     "Somewhat fragile destroyer with superior firepower."},
    {"3.PROXY-CON-L.ASSAULT",
     HULLCLASS_DESTROYER,
     HULLSTAGE_RESEARCH,
     RESEARCHFIELD_CONSTRUCTION,
     HULLROLE_ASSAULT,
     HULLBLUEPRINT_CONSTRUCTION_LIGHT_ASSAULT,
     BEAMKIND_LASER,
     true,
     {},
     {},
     ""},
    {"Yelthys Carrier",
     HULLCLASS_CRUISER,
     HULLSTAGE_RESEARCH,
     RESEARCHFIELD_CONSTRUCTION,
     HULLROLE_ASSAULT,
     HULLBLUEPRINT_CONSTRUCTION_HEAVY_ASSAULT,
     BEAMKIND_LASER,
     false,
     {HULLPARAM_LESS_HP, HULLPARAM_MORE_SHIELDS, HULLPARAM_LESS_DAMAGE, HULLPARAM_FIGHTERS, HULLPARAM_HEAVY_FIGHTERS,
      HULLPARAM_HEAVY_FIGHTERS},
     {SHIPABILITY_FIGHTERS_COMMAND, SHIPABILITY_DECOYS},
     "Agile fighter assault cruiser."},
    {"Imperial Tortoise",
     HULLCLASS_BATTLESHIP,
     HULLSTAGE_RESEARCH,
     RESEARCHFIELD_CONSTRUCTION,
     HULLROLE_ASSAULT,
     HULLBLUEPRINT_CONSTRUCTION_HEAVY_ASSAULT,
     BEAMKIND_LASER,
     false,
     {HULLPARAM_MORE_HP, HULLPARAM_MORE_HP, HULLPARAM_MORE_SHIELDS},
     {SHIPABILITY_HARDENED_ARMOR, SHIPABILITY_HARDENED_SHIELDS},
     "Battleship designed with one thing in mind, Hit Points. But just in case it was not enough it also got additional shields installed."},
    {"3.PROXY-CON-H.ASSAULT",
     HULLCLASS_BATTLESHIP,
     HULLSTAGE_RESEARCH,
     RESEARCHFIELD_CONSTRUCTION,
     HULLROLE_ASSAULT,
     HULLBLUEPRINT_CONSTRUCTION_HEAVY_ASSAULT,
     BEAMKIND_LASER,
     true,
     {},
     {},
     ""},
    {"Space Fly",
     HULLCLASS_CORVETTE,
     HULLSTAGE_RESEARCH,
     RESEARCHFIELD_CONSTRUCTION,
     HULLROLE_RECON,
     HULLBLUEPRINT_CONSTRUCTION_LIGHT_RECON,
     BEAMKIND_LASER,
     false,
     {HULLPARAM_CHEAPER, HULLPARAM_SCANNERS},
     {SHIPABILITY_DECOYS},
     "Basic recon corvette."},
    {"Combat Recon",
     HULLCLASS_FRIGATE,
     HULLSTAGE_RESEARCH,
     RESEARCHFIELD_CONSTRUCTION,
     HULLROLE_RECON,
     HULLBLUEPRINT_CONSTRUCTION_LIGHT_RECON,
     BEAMKIND_LASER,
     false,
     {HULLPARAM_DEARER, HULLPARAM_MORE_CREW, HULLPARAM_MORE_HP, HULLPARAM_MORE_SHIELDS, HULLPARAM_MORE_DAMAGE,
      HULLPARAM_SCANNERS},
     {SHIPABILITY_DECOYS, SHIPABILITY_MISSILES_COORDINATION, SHIPABILITY_SIGNATURE_TRACKER},
     "Recon frigate with decent combat capabilities. Able to fill both roles effectively. In addition can coordinate missiles. Rather expensive and with high crew required."},
    {"3.PROXY-CON-L.RECON",
     HULLCLASS_FRIGATE,
     HULLSTAGE_RESEARCH,
     RESEARCHFIELD_CONSTRUCTION,
     HULLROLE_RECON,
     HULLBLUEPRINT_CONSTRUCTION_LIGHT_RECON,
     BEAMKIND_LASER,
     true,
     {},
     {},
     ""},
    {"Zephyr",
     HULLCLASS_FRIGATE,
     HULLSTAGE_RESEARCH,
     RESEARCHFIELD_ENERGY,
     HULLROLE_ASSAULT,
     HULLBLUEPRINT_ENERGY_LIGHT_ASSAULT,
     BEAMKIND_LASER,
     false,
     {HULLPARAM_LESS_HP, HULLPARAM_MISSILES},
     {SHIPABILITY_TRACTOR_IMMUNITY, SHIPABILITY_DECOYS},
     "Agile and fast frigate immune to tractor beams."},
    {"Radiator",
     HULLCLASS_DESTROYER,
     HULLSTAGE_RESEARCH,
     RESEARCHFIELD_ENERGY,
     HULLROLE_ASSAULT,
     HULLBLUEPRINT_ENERGY_LIGHT_ASSAULT,
     BEAMKIND_LASER,
     false,
     {HULLPARAM_LESS_HP, HULLPARAM_MORE_SHIELDS, HULLPARAM_MORE_SHIELDS},
     {SHIPABILITY_HARDENED_SHIELDS},
     "Destroyer with enormous shields installed which also are immune to all negative shield related effects."},
    {"3.PROXY-EN-L.ASSAULT",
     HULLCLASS_DESTROYER,
     HULLSTAGE_RESEARCH,
     RESEARCHFIELD_ENERGY,
     HULLROLE_ASSAULT,
     HULLBLUEPRINT_ENERGY_LIGHT_ASSAULT,
     BEAMKIND_LASER,
     true,
     {},
     {},
     ""},
    {"Sword of Stars",
     HULLCLASS_CRUISER,
     HULLSTAGE_RESEARCH,
     RESEARCHFIELD_ENERGY,
     HULLROLE_ASSAULT,
     HULLBLUEPRINT_ENERGY_HEAVY_ASSAULT,
     BEAMKIND_LASER,
     false,
     {HULLPARAM_MORE_DAMAGE, HULLPARAM_MORE_DAMAGE},
     {SHIPABILITY_ARMOR_PIERCING, SHIPABILITY_EXTRA_POINT_DEFENSE},
     "Assault cruisers with a huge reactor able to power enormous guns."},
    {"Tempest",
     HULLCLASS_BATTLESHIP,
     HULLSTAGE_RESEARCH,
     RESEARCHFIELD_ENERGY,
     HULLROLE_ASSAULT,
     HULLBLUEPRINT_ENERGY_HEAVY_ASSAULT,
     BEAMKIND_LASER,
     false,
     {HULLPARAM_MORE_SHIELDS, HULLPARAM_MORE_DAMAGE, HULLPARAM_HEAVY_FIGHTERS},
     {SHIPABILITY_HARDENED_SHIELDS, SHIPABILITY_SHIELDS_RECHARGE, SHIPABILITY_EXTRA_POINT_DEFENSE},
     "High energy assault battleship with extra guns and shields which also are immune to all negative shield related effects."},
    {"3.PROXY-EN-H.ASSAULT",
     HULLCLASS_BATTLESHIP,
     HULLSTAGE_RESEARCH,
     RESEARCHFIELD_ENERGY,
     HULLROLE_ASSAULT,
     HULLBLUEPRINT_ENERGY_HEAVY_ASSAULT,
     BEAMKIND_LASER,
     true,
     {},
     {},
     ""},
    {"Shields Maker",
     HULLCLASS_CRUISER,
     HULLSTAGE_RESEARCH,
     RESEARCHFIELD_ENERGY,
     HULLROLE_SUPPORT,
     HULLBLUEPRINT_ENERGY_HEAVY_SUPPORT,
     BEAMKIND_LASER,
     false,
     {},
     {SHIPABILITY_SHIELDS_BOOSTER},
     "Support cruiser specializing in restoring, strengthening and maintaining shields of all ships in the squadron."},
    {"Experimental Support Cruiser",
     HULLCLASS_CRUISER,
     HULLSTAGE_RESEARCH,
     RESEARCHFIELD_ENERGY,
     HULLROLE_SUPPORT,
     HULLBLUEPRINT_ENERGY_HEAVY_SUPPORT,
     BEAMKIND_LASER,
     false,
     {HULLPARAM_DEARER, HULLPARAM_MORE_CREW, HULLPARAM_LESS_HP, HULLPARAM_LESS_HP, HULLPARAM_LESS_DAMAGE,
      HULLPARAM_LESS_DAMAGE},
     {SHIPABILITY_ANTI_SHIELDS_PULSE, SHIPABILITY_TRACTOR_IMMUNITY, SHIPABILITY_REPAIR_DRONES},
     "An experiment of the imperial ship designers. They were able to make it quite expensive and make it require higher crew component. But they were able to install on in an experimental shields removing device plus a huge repair drones station."},
    {"3.PROXY-EN-H.SUP",
     HULLCLASS_CRUISER,
     HULLSTAGE_RESEARCH,
     RESEARCHFIELD_ENERGY,
     HULLROLE_SUPPORT,
     HULLBLUEPRINT_ENERGY_HEAVY_SUPPORT,
     BEAMKIND_LASER,
     true,
     {},
     {},
     ""},
    {"Zubbernaut",
     HULLCLASS_BATTLESHIP,
     HULLSTAGE_RESEARCH,
     RESEARCHFIELD_ELECTRONICS,
     HULLROLE_COMMAND,
     HULLBLUEPRINT_ELECTRONICS_HEAVY_COMMAND,
     BEAMKIND_ION,
     false,
     {HULLPARAM_FIGHTERS, HULLPARAM_FIGHTERS},
     {SHIPABILITY_DATALINK, SHIPABILITY_TACTICAL_NET, SHIPABILITY_WEAKPOINT_ANALYZER},
     "Command battleship with excellent communication systems and an impressive component of fighters on-board."},
    {"Automated Commander",
     HULLCLASS_CRUISER,
     HULLSTAGE_RESEARCH,
     RESEARCHFIELD_ELECTRONICS,
     HULLROLE_COMMAND,
     HULLBLUEPRINT_ELECTRONICS_HEAVY_COMMAND,
     BEAMKIND_LASER,
     false,
     {HULLPARAM_LESS_CREW, HULLPARAM_LESS_CREW, HULLPARAM_SCANNERS},
     {SHIPABILITY_DATALINK, SHIPABILITY_ENCRYPTED_DATALINK, SHIPABILITY_AUTO_TARGETING, SHIPABILITY_MISSILE_TRAJECTORY},
     "Command cruiser with focus on automation and on-board crew size reduction."},
    {"3.PROXY-EL-H.CMD",
     HULLCLASS_CRUISER,
     HULLSTAGE_RESEARCH,
     RESEARCHFIELD_ELECTRONICS,
     HULLROLE_COMMAND,
     HULLBLUEPRINT_ELECTRONICS_HEAVY_COMMAND,
     BEAMKIND_LASER,
     true,
     {},
     {},
     ""},
    {"Eye of Nebula",
     HULLCLASS_FRIGATE,
     HULLSTAGE_RESEARCH,
     RESEARCHFIELD_ELECTRONICS,
     HULLROLE_SUPPORT,
     HULLBLUEPRINT_ELECTRONICS_LIGHT_SUPPORT,
     BEAMKIND_LASER,
     false,
     {HULLPARAM_SCANNERS},
     {SHIPABILITY_DATALINK, SHIPABILITY_ENCRYPTED_DATALINK, SHIPABILITY_TACTICAL_NET, SHIPABILITY_WEAKPOINT_ANALYZER},
     "Superior combat communication systems combined with decent scanners."},
    {"Raptor",
     HULLCLASS_FRIGATE,
     HULLSTAGE_RESEARCH,
     RESEARCHFIELD_ELECTRONICS,
     HULLROLE_SUPPORT,
     HULLBLUEPRINT_ELECTRONICS_LIGHT_SUPPORT,
     BEAMKIND_ION,
     false,
     {HULLPARAM_SCANNERS, HULLPARAM_GUIDED_MISSILES, HULLPARAM_GUIDED_MISSILES},
     {SHIPABILITY_DATALINK, SHIPABILITY_ENCRYPTED_DATALINK, SHIPABILITY_DECOYS},
     "Electronics filled frigate with lots of guided missiles."},
    {"Lance of Stars",
     HULLCLASS_DESTROYER,
     HULLSTAGE_RESEARCH,
     RESEARCHFIELD_ELECTRONICS,
     HULLROLE_SUPPORT,
     HULLBLUEPRINT_ELECTRONICS_LIGHT_SUPPORT,
     BEAMKIND_PLASMA,
     true,
     {HULLPARAM_MORE_DAMAGE, HULLPARAM_GUIDED_MISSILES},
     {SHIPABILITY_DATALINK, SHIPABILITY_EXTRA_POINT_DEFENSE},
     ""},
    {"Electronic Cruiser",
     HULLCLASS_CRUISER,
     HULLSTAGE_RESEARCH,
     RESEARCHFIELD_ELECTRONICS,
     HULLROLE_SUPPORT,
     HULLBLUEPRINT_ELECTRONICS_HEAVY_SUPPORT,
     BEAMKIND_LASER,
     false,
     {HULLPARAM_HEAVY_FIGHTERS, HULLPARAM_GUIDED_MISSILES, HULLPARAM_DEARER},
     {SHIPABILITY_DATALINK, SHIPABILITY_ENCRYPTED_DATALINK, SHIPABILITY_TACTICAL_NET, SHIPABILITY_WEAKPOINT_ANALYZER,
      SHIPABILITY_MISSILE_JAMMING},
     "Cruiser which can be used as a basic command ship or as a support ship. Possesses a full fledged combat communications systems. Quite expensive."},
    {"Electronic Titan",
     HULLCLASS_BATTLESHIP,
     HULLSTAGE_RESEARCH,
     RESEARCHFIELD_ELECTRONICS,
     HULLROLE_SUPPORT,
     HULLBLUEPRINT_ELECTRONICS_HEAVY_SUPPORT,
     BEAMKIND_PLASMA,
     false,
     {HULLPARAM_HEAVY_FIGHTERS, HULLPARAM_GUIDED_MISSILES, HULLPARAM_TRACTOR_BEAMS},
     {SHIPABILITY_DATALINK, SHIPABILITY_TACTICAL_NET, SHIPABILITY_PHANTOM_SIGNATURE, SHIPABILITY_MISSILE_JAMMING},
     "Giant battleship filled with electronics."},
    {"3.PROXY-EL-H.SUP",
     HULLCLASS_CRUISER,
     HULLSTAGE_RESEARCH,
     RESEARCHFIELD_ELECTRONICS,
     HULLROLE_SUPPORT,
     HULLBLUEPRINT_ELECTRONICS_HEAVY_SUPPORT,
     BEAMKIND_LASER,
     true,
     {},
     {},
     ""},
    {"Space Fox",
     HULLCLASS_FRIGATE,
     HULLSTAGE_RESEARCH,
     RESEARCHFIELD_ELECTRONICS,
     HULLROLE_RECON,
     HULLBLUEPRINT_ELECTRONICS_LIGHT_RECON,
     BEAMKIND_LASER,
     false,
     {HULLPARAM_SCANNERS, HULLPARAM_SCANNERS},
     {SHIPABILITY_SIGNATURE_TRACKER, SHIPABILITY_DECOYS},
     "Small frigate 100% dedicated to providing superior scanning ability to the squadron."},
    {"Recon Bot",
     HULLCLASS_CORVETTE,
     HULLSTAGE_RESEARCH,
     RESEARCHFIELD_ELECTRONICS,
     HULLROLE_RECON,
     HULLBLUEPRINT_ELECTRONICS_LIGHT_RECON,
     BEAMKIND_LASER,
     false,
     {HULLPARAM_CHEAPER, HULLPARAM_SCANNERS, HULLPARAM_LESS_HP, HULLPARAM_LESS_CREW, HULLPARAM_LESS_CREW,
      HULLPARAM_LESS_CREW},
     {SHIPABILITY_SIGNATURE_TRACKER, SHIPABILITY_AUTOREPAIR, SHIPABILITY_AUTO_TARGETING},
     "Cheap recon corvette highly automatized with almost no crew on-board."},
    {"3.PROXY-EL-L.RECON",
     HULLCLASS_FRIGATE,
     HULLSTAGE_RESEARCH,
     RESEARCHFIELD_ELECTRONICS,
     HULLROLE_RECON,
     HULLBLUEPRINT_ELECTRONICS_LIGHT_RECON,
     BEAMKIND_LASER,
     true,
     {},
     {},
     ""},
};

/** The generated groups in the order of the ship-style table. */
struct GeneratedGroup {
    // Picks the rules: material, beam kind and the extras depend on this value, while groupId and
    // prefix only tell groups with the same rules apart.
    uint8_t groupKind;
    int32_t groupId;
    const char* prefix;
    // Design points that each hull of the group may get, or 0 for none; traitA is added for a draw
    // below 71, traitB for one below 51.
    int32_t traitA, traitB;
};
// The groups draw from one sequence in this order, so a new group at the end leaves the existing
// ones as they are, while one put in between changes those after it.
const GeneratedGroup GENERATED_GROUPS[] = {
    {HULLGROUP_A, SHIPSTYLE_A, "A", 0, 0},
    {HULLGROUP_XB, SHIPSTYLE_XB, "XB", 0, 0},
    {HULLGROUP_XR, SHIPSTYLE_XR, "XR", 0, 0},
    {HULLGROUP_XB, SHIPSTYLE_XBA, "XBA", 0, 0},
    {HULLGROUP_XB, SHIPSTYLE_XBH, "XBH", 0, 0},
    {HULLGROUP_XB, SHIPSTYLE_XBS, "XBS", 0, 0},
    {HULLGROUP_XB, SHIPSTYLE_XBSB, "XBSB", 0, 0},
    {HULLGROUP_XR, SHIPSTYLE_XRC, "XRC", 0, 0},
    {HULLGROUP_XR, SHIPSTYLE_XRM, "XRM", 0, 0},
    {HULLGROUP_A, SHIPSTYLE_A_DRAGON, "A-Dragon", HULLPARAM_MISSILES, HULLPARAM_MORE_DAMAGE},
    {HULLGROUP_A, SHIPSTYLE_A_SERPENT, "A-Serpent", HULLPARAM_FIGHTERS, HULLPARAM_MORE_SHIELDS},
    {HULLGROUP_A, SHIPSTYLE_A_LIZARD, "A-Lizard", HULLPARAM_MORE_HP, HULLPARAM_TRACTOR_BEAMS},
};

/** The named hulls, then the generated groups, then the last row's parameters. */
void shipKindsDefineAll(bool withProxyHulls)
{
    shipKinds.clear();
    shipKinds.emplace_back();  // the placeholder row 0
    // Sets current to -1, so the placeholder row is not taken for an open row and no leftover
    // points from an earlier build reach it.
    g_builder = CShipKindBuilder();
    for (const NamedHull& h : NAMED_HULLS) {
        // A skipped hull leaves no gap, so all rows after the first proxy hull have other indexes
        // depending on this switch. Row numbers from the two kinds of build cannot be mixed.
        if (h.proxy && !withProxyHulls) continue;
        shipKindBuilderValues(h.stage, h.field, h.role, h.blueprint);
        shipKindDefineNamed(h.hullClass, h.name, h.description, h.beam);
        int32_t explicitPoints = 0;
        for (int32_t p : h.params) {
            // Stops at the zero that ends the list, or at a value that does not fit the counter
            // array.
            if (p <= HULLPARAM_NEUTRAL || p >= HULLPARAM_COUNT) break;
            g_builder.params[p] += 1;
            ++explicitPoints;
        }
        g_builder.params[HULLPARAM_NEUTRAL] = 8 - explicitPoints;
        for (int32_t a : h.abilities) {
            if (a <= 0 || a >= SHIP_SYSTEMS) break;
            // Goes straight into the open row, unlike the points above. An electronics hull
            // already has its Datalink from its field, and naming it again changes nothing.
            builderRow().systems[a] = 1;
        }
    }
    // The named hulls draw nothing, and the seed is fixed, so the generated hulls come out the
    // same in each game and with or without proxy hulls; only their row numbers move.
    g_builder.dice = CLocalDice(1);
    shipKindBuilderValues(0, 0, HULLROLE_ASSAULT, 0);
    g_builder.counter = 0;
    for (const GeneratedGroup& g : GENERATED_GROUPS)
        shipKindDefineGeneratedGroup(g.groupKind, g.groupId, g.prefix, g.traitA, g.traitB);
    // Opening a row finishes the one before it, but the last row has no successor. Without this
    // call the last battleship would miss its fighters, missiles and traits.
    if (g_builder.current >= 0) shipKindApplyUpgradeParams(builderRow());
    g_builder.current = -1;
}

}  // namespace

// [SECTION] Public calls

/** Rebuilds the ability, modernization and hull tables. */
void militaryShipDefineAll(bool withProxyHulls)
{
    // The order matters: the modernizations take their names from the abilities, and the generated
    // hulls ask for ability scopes. Rebuilding makes new hull rows, so shipKindSeedPreferences has
    // to be called again afterwards.
    shipAbilitiesDefineAll();
    shipUpgradesDefineAll();
    shipKindsDefineAll(withProxyHulls);
}

/** Fills every hull row's modernization preferences from its own seeded generator. */
void shipKindSeedPreferences(int32_t gameSeed)
{
    for (size_t r = 0; r < shipKinds.size(); ++r) {
        CShipKind& row = shipKinds[r];
        // Each row has its own generator, so its values depend on the game seed and its index
        // alone, not on the other rows. With seed 1000, row 3 starts from 1030. The sum is
        // unsigned, so a negative or very large seed wraps around.
        CLocalDice d(static_cast<uint32_t>(gameSeed) + 10u * static_cast<uint32_t>(r));
        row.preferenceSeeded = 1;
        // Drawn for the placeholder row 0 as well, as the loop makes no exception for it.
        for (int32_t& p : row.preference) p = d.range(1, 100000);
    }
}

/** Empties the three tables. */
void shipTablesClear()
{
    // Afterwards the lookups by id or row answer with their defaults, and upgradeRow in the ship
    // actions finds no modernization, because they check against the table sizes.
    shipAbilities.clear();
    shipUpgrades.clear();
    shipKinds.clear();
}

/** Name of a hull class. */
const char* shipKindClassName(int32_t hullClass)
{
    static const char* names[6] = {"??", "Corvette", "Frigate", "Destroyer", "Cruiser", "Battleship"};
    return hullClass >= 1 && hullClass <= HULLCLASS_COUNT ? names[hullClass] : names[0];
}

/** Tonnage of a hull class. */
int32_t shipKindTonnage(int32_t hullClass)
{
    // These numbers feed the crew, the armor and the damage adjustments of the hull rows, so
    // changing one shifts all three for its class. An unknown class weighs 0.
    static const int32_t tonnage[6] = {0, 2, 3, 4, 8, 12};
    return hullClass >= 1 && hullClass <= HULLCLASS_COUNT ? tonnage[hullClass] : 0;
}

/** Role and field of a hull row joined by " / ". */
std::string shipKindTypeName(int32_t row)
{
    // The order of both lists has to match the numeric values of the role and field constants, as
    // these are used as indexes.
    static const char* roles[5] = {"???", "Command", "Assault", "Support", "Recon"};
    static const char* fields[4] = {"???", "Construction", "Energy", "Electronics"};
    int32_t role = 0, field = 0;
    // A row outside the table keeps role and field at 0, which gives the two unknown marks instead
    // of an error.
    if (row >= 0 && static_cast<size_t>(row) < shipKinds.size()) {
        role = shipKinds[static_cast<size_t>(row)].role;
        field = shipKinds[static_cast<size_t>(row)].field;
    }
    // Each part is translated by itself and then joined; Falcon gives "Assault / Construction" in
    // untranslated form.
    const char* r = textTranslate(role >= 1 && role <= 4 ? roles[role] : roles[0]);
    std::string out = r;
    out += " / ";
    out += textTranslate(field >= 1 && field <= 3 ? fields[field] : fields[0]);
    return out;
}

/** Name of a hull material. */
const char* shipMaterialName(int32_t material)
{
    switch (material) {
    case HULLMATERIAL_COMPOSITE: return "Composite";
    case HULLMATERIAL_BIOLOGICAL: return "Biological";
    case HULLMATERIAL_EXOTIC: return "Exotic";
    default: return "???";
    }
}

/** Name of a beam weapon kind. */
const char* shipBeamKindName(int32_t beamKind)
{
    switch (beamKind) {
    case BEAMKIND_LASER: return "Laser";
    case BEAMKIND_ION: return "Ion";
    case BEAMKIND_PLASMA: return "Plasma";
    case BEAMKIND_SINGULARITY: return "Singularity";
    default: return "???";
    }
}

/** Name of an ability. */
const char* shipAbilityName(int32_t id)
{
    // Scope 0 marks a row that exists only because the table was grown past the ids in use, so it
    // is reported like an id outside the table.
    if (id < 0 || static_cast<size_t>(id) >= shipAbilities.size() || shipAbilities[static_cast<size_t>(id)].scope == 0)
        return "???";
    // Points into the table row, so it must not be kept across a rebuild or clearing of the
    // tables.
    return shipAbilities[static_cast<size_t>(id)].name.c_str();
}

/** Scope of an ability id. */
int32_t shipAbilityScope(int32_t id)
{
    // The 0 for an unknown id equals no real scope, so callers can compare the result without
    // checking the id first.
    if (id < 0 || static_cast<size_t>(id) >= shipAbilities.size()) return 0;
    return shipAbilities[static_cast<size_t>(id)].scope;
}
