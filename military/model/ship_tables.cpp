// ship_tables.cpp: definition of the ability, modernization and hull tables (see
// ship_tables.h). The order of the definitions below is part of the save format.
#include "military/model/ship_tables.h"

#include <cstdio>

#include "engine/core/dice.h"
#include "engine/core/log.h"
#include "game/model/app_values.h"
#include "game/model/bonus_tables.h"
#include "gui/model/util.h"

std::vector<CShipAbility> shipAbilities;
std::vector<CShipUpgrade> shipUpgrades;
std::vector<CShipKind> shipKinds;

namespace {

// [SECTION] Builder state

/** Pending parameter counters: 0 counts neutral design points, 1..17 change the row. */
constexpr int32_t HULLPARAM_COUNT = 18;

/** The state of the hull table while it is built. */
struct CShipKindBuilder {
    int32_t current = -1;  ///< row being defined (-1 none)
    int32_t stage = 0, field = 0, role = 0, blueprint = 0;
    int32_t counter = 0;   ///< index-in-group counter
    bool applied = true;
    int32_t params[HULLPARAM_COUNT] = {};
    int32_t scope = 0;     ///< scope of the abilities being defined
    CLocalDice dice{1};    ///< the generated hulls' own generator
};
CShipKindBuilder g_builder;

/** Per-class base values (index class - 1). */
constexpr int32_t HULL_BASE_COST[5] = {1000, 1500, 2000, 4000, 6000};
constexpr int32_t HULL_BASE_UPKEEP[5] = {20, 30, 40, 80, 120};
constexpr int32_t HULL_BASE_CLASS_VALUE[5] = {400, 600, 800, 1600, 2400};
constexpr int32_t HULL_BASE_HP[5] = {40, 60, 80, 160, 240};
constexpr int32_t HULL_BASE_SHIELDS[5] = {20, 30, 40, 80, 120};
constexpr int32_t HULL_BASE_DAMAGE[5] = {5, 7, 9, 17, 25};
constexpr int32_t HULL_BASE_SCANNERS = 10;
/** Step pairs (k, m) of the counted-system parameters by class. */
constexpr int32_t HULL_STEP_K[5] = {1, 2, 2, 3, 4};
constexpr int32_t HULL_STEP_M[5] = {2, 3, 5, 8, 12};
/** Class abbreviations of generated hull names. */
constexpr const char* HULL_ABBREVIATION[5] = {"CV", "FR", "DD", "CR", "BS"};


/** The row being defined. */
CShipKind& builderRow() { return shipKinds[static_cast<size_t>(g_builder.current)]; }

// [SECTION] Abilities

/** Defines one ability row with the current scope, growing the table when needed. */
void shipAbilityDefine(int32_t id, const char* name, const char* description)
{
    if (id < 0) return;
    if (static_cast<size_t>(id) >= shipAbilities.size()) shipAbilities.resize(static_cast<size_t>(id) + 32);
    CShipAbility& a = shipAbilities[static_cast<size_t>(id)];
    a.name = name;
    a.description = description;
    a.scope = g_builder.scope;
    a.id = id;
}

/** The 26 abilities in their definition order, scope by scope. */
void shipAbilitiesDefineAll()
{
    shipAbilities.clear();
    g_builder.scope = SHIPSCOPE_DATALINK;
    shipAbilityDefine(10, "Datalink", "Allows exchanging data with other ships (has access to abilities shared via Datalink and gets Command Bonus but is prone to communication being decoded by the enemy).");
    shipAbilityDefine(11, "Encrypted Datalink", "Allows exchanging data with other ships via a secure encrypted channel (ratio of DataLink to Encrypted Datalink determines how easy it is to decrypt communication of the squadron).");
    shipAbilityDefine(12, "Tactical Net", "Sophisticated system of sharing tactical data with other ships (even bigger Command Bonus).");
    g_builder.scope = SHIPSCOPE_SELF;
    shipAbilityDefine(13, "Tractor Beams Immunity", "This ship is immune to tractor beams.");
    shipAbilityDefine(14, "Hardened Shields", "This ship's shields are immune to all negative shield related effect.");
    shipAbilityDefine(15, "Extra Point Defense", "Additional Point Defense systems installed on this ship allow it to better fend off fighter assaults and better shoot down incoming missiles.");
    shipAbilityDefine(16, "Decoys", "This ship can launch small decoys which make enemy missiles lose their lock on it: unguided missiles often, guided missiles only rarely.");
    shipAbilityDefine(17, "Armor Piercing", "This ship will ignore enemy armor. Except for targets with Hardened Armor.");
    shipAbilityDefine(18, "Hardened Armor", "This ship is immune to armor piercing. Halved damage received from bombs.");
    shipAbilityDefine(19, "Auto Targeting", "This ship has double accuracy of beam weapons.");
    shipAbilityDefine(22, "Distance Targeting Correction", "This ship has no accuracy penalties for long range firing, all beam salvos are treated as if fired at short range.");
    const char* repair = "This ship will auto repair a portion of HPs each combat round as long as the ship is operational (HP above 0).";
    shipAbilityDefine(20, "Autorepair", repair);
    shipAbilityDefine(34, "Regenerating", repair);
    shipAbilityDefine(21, "Shields Recharge", "This ship will replenish a portion of shields each combat round as long as shields are up (Shields above 0).");
    shipAbilityDefine(32, "Masked Signature", "Immune to Signature Tracker ability.");
    g_builder.scope = SHIPSCOPE_SQUADRON;
    shipAbilityDefine(23, "Shields Booster", "All friendly ships get +20% to maximum shields.");
    shipAbilityDefine(24, "Fighters Command Station", "All friendly Fighters and Heavy Fighters get +25% to Agility (more resistant to Point Defense fire).");
    shipAbilityDefine(25, "Missiles Coordination", "All friendly Missiles and Guided Missiles are twice harder to outmaneuver.");
    shipAbilityDefine(26, "Phantom Signature", "Makes all friendly ship appear as triple targets on enemy targeting systems making targeting them harder. Enemy gets -50% to beam weapons accuracy. This bonus decreases by 10% each combat round.");
    shipAbilityDefine(35, "Repair Drones Station", "All friendly ships are repaired a bit each combat round (only ships that have HP above 0).");
    g_builder.scope = SHIPSCOPE_SHARED;
    shipAbilityDefine(31, "Signature Tracker", "Each friendly ship with access to Data Link gets +20% to Accuracy. This bonus does not work against targets with Masked Signature.");
    shipAbilityDefine(27, "Weakpoint Analyzer", "Scans enemy ships for potential weak points and shares the data via Data Link. Friendly ships with access to Data Link will deal +33% beam damage.");
    shipAbilityDefine(33, "Missile Trajectory Analyzer", "Each friendly ship with access to Data Link gets extra missile outmaneuver attempt when locked on by an enemy missile.");
    g_builder.scope = SHIPSCOPE_ENEMY;
    shipAbilityDefine(28, "Wide Area Missile Jamming", "Increases squadron's missile jamming capabilities (to jam enemy guided missiles and turn them into unguided missiles).");
    shipAbilityDefine(29, "Anti Shields Pulse", "Enemy ships start combat with 50% of maximum shields.");
    shipAbilityDefine(30, "Shields Frequency Decoder", "Makes decoding the frequency of enemy shields faster (when enemy shield frequency is decoded your weapons deal extra damage to enemy shields, does not affect ships with hardened shields).");
}

// [SECTION] Modernizations

/** Resets modernization row id (growing the table when needed) and sets up to three
 *  requirement flags; returns the row. */
CShipUpgrade& shipUpgradeDefine(int32_t id, const char* name, const char* description, int32_t flagA = 0,
                                int32_t flagB = 0, int32_t flagC = 0)
{
    if (static_cast<size_t>(id) >= shipUpgrades.size()) {
        logFatalError("shipUpgradeDefine - requested resize to %d, should never be needed?\n", id);
        const size_t old = shipUpgrades.size();
        shipUpgrades.resize(static_cast<size_t>(id) + 32);
        for (size_t k = old; k < shipUpgrades.size(); ++k) shipUpgrades[k].id = static_cast<int32_t>(k);
    }
    CShipUpgrade& u = shipUpgrades[static_cast<size_t>(id)];
    u = CShipUpgrade();
    u.id = id;
    u.defined = 1;
    u.name = name;
    u.description = description;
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
    if (u.grantAbility != 0) logError("shipUpgradeParamGrantAbility - already filled!\n");
    u.grantAbility = ability;
}

/** Makes the row add an amount to a counted system (a second grant replaces the first). */
void shipUpgradeParamGrantSS(CShipUpgrade& u, int32_t system, int32_t amount)
{
    if (u.grantSystem != 0) logError("shipUpgradeParamGrantSS - already filled!\n");
    u.grantSystem = system;
    u.grantAmount = amount;
}

/** The 26 modernizations in their definition order. */
void shipUpgradesDefineAll()
{
    shipUpgrades.clear();
    shipUpgrades.resize(SHIPUPGRADE_ROWS);
    for (size_t k = 0; k < shipUpgrades.size(); ++k) shipUpgrades[k].id = static_cast<int32_t>(k);

    shipUpgradeDefine(1, "Improved structural integrity", "Increased HP (Hit Points)").compatibleField[RESEARCHFIELD_CONSTRUCTION] = 1;
    shipUpgradeDefine(2, "Improved shields", "Increased Shields").compatibleField[RESEARCHFIELD_ENERGY] = 1;
    shipUpgradeDefine(4, "Bigger guns", "Increased beam weapons damage");
    shipUpgradeDefine(8, "Crew reduction", "Reduced required crew").compatibleField[RESEARCHFIELD_ELECTRONICS] = 1;
    shipUpgradeDefine(9, "Economic construction", "Reduced manufacturing cost and upkeep").compatibleField[RESEARCHFIELD_CONSTRUCTION] = 1;
    {
        CShipUpgrade& u = shipUpgradeDefineAbility(5, SHIPABILITY_DATALINK);
        shipUpgradeParamGrantAbility(u, SHIPABILITY_DATALINK);
        u.compatibleField[RESEARCHFIELD_ELECTRONICS] = 1;
    }
    {
        CShipUpgrade& u = shipUpgradeDefineAbility(6, SHIPABILITY_ENCRYPTED_DATALINK);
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
    shipUpgradeParamGrantSS(shipUpgradeDefine(64, "Additional Fighters", "+2 Fighters", SHIPREQ_SMALL, SHIPREQ_FIGHTERS), SHIPSYS_FIGHTERS, 2);
    shipUpgradeParamGrantSS(shipUpgradeDefine(65, "Additional Fighters", "+4 Fighters", SHIPREQ_LARGE, SHIPREQ_FIGHTERS), SHIPSYS_FIGHTERS, 4);
    shipUpgradeParamGrantSS(shipUpgradeDefine(66, "Additional Missiles", "+2 Missiles", SHIPREQ_SMALL, SHIPREQ_MISSILES), SHIPSYS_MISSILES, 2);
    shipUpgradeParamGrantSS(shipUpgradeDefine(67, "Additional Missiles", "+4 Missiles", SHIPREQ_LARGE, SHIPREQ_MISSILES), SHIPSYS_MISSILES, 4);
    shipUpgradeParamGrantSS(shipUpgradeDefine(68, "Additional Guided Missiles", "+3 Guided Missiles", SHIPREQ_LARGE, SHIPREQ_MISSILES), SHIPSYS_GUIDED_MISSILES, 3);

    /** Rows 69..79: (id, granted ability, requirement flag, required ability, compatible role, compatible field). */
    struct AbilityRow {
        int32_t id, ability, flag, required, role, field;
    };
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
        CShipUpgrade& u = shipUpgradeDefineAbility(r.id, r.ability, r.flag);
        u.requiredAbility = r.required;
        shipUpgradeParamGrantAbility(u, r.ability);
        if (r.role != 0) u.compatibleRole[r.role] = 1;
        if (r.field != 0) u.compatibleField[r.field] = 1;
        if (r.id >= 74) u.squadronAbility = 1;
    }
    {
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
    if (g_builder.applied) return;
    g_builder.applied = true;
    const int32_t* c = g_builder.params;
    int32_t* st = row.stats;
    int32_t* sy = row.systems;
    const float f = ((4 - c[1]) * 25 / 100.0f) * ((c[2] + 2) * 50 / 100.0f);
    st[SHIPSTAT_COST] = trunc32(st[SHIPSTAT_COST] * f);
    st[SHIPSTAT_UPKEEP] = trunc32(st[SHIPSTAT_UPKEEP] * f);
    st[SHIPSTAT_CREW] = trunc32(st[SHIPSTAT_CREW] * ((4 - c[3]) * 25 / 100.0f) * ((c[4] + 4) * 25 / 100.0f));
    st[SHIPSTAT_HP] = trunc32(st[SHIPSTAT_HP] * ((c[5] + 4) * 25 / 100.0f));
    st[SHIPSTAT_HP] = trunc32(st[SHIPSTAT_HP] * ((4 - c[6]) * 25 / 100.0f));
    st[SHIPSTAT_SHIELDS] = trunc32(st[SHIPSTAT_SHIELDS] * ((c[7] + 2) * 50 / 100.0f));
    st[SHIPSTAT_SHIELDS] = trunc32(st[SHIPSTAT_SHIELDS] * ((4 - c[8]) * 25 / 100.0f));
    st[SHIPSTAT_DAMAGE] = trunc32(st[SHIPSTAT_DAMAGE] * ((100 - 33 * c[10]) / 100.0f) * ((33 * c[9] + 100) / 100.0f));
    sy[SHIPSYS_COMMAND_BRIDGE] += c[12];
    sy[SHIPSYS_SCANNERS] = trunc32(sy[SHIPSYS_SCANNERS] * ((c[11] + 2) * 50 / 100.0f));
    if (row.hullClass >= 1 && row.hullClass <= HULLCLASS_COUNT) {
        const int32_t k = HULL_STEP_K[row.hullClass - 1], m = HULL_STEP_M[row.hullClass - 1];
        sy[SHIPSYS_FIGHTERS] += c[13] * m;
        sy[SHIPSYS_HEAVY_FIGHTERS] += c[14] * k;
        sy[SHIPSYS_MISSILES] += c[15] * m;
        sy[SHIPSYS_GUIDED_MISSILES] += c[16] * k;
        sy[SHIPSYS_TRACTOR_BEAMS] += c[17] * m;
    }
}

/** Finishes the previous row and appends a row with its class's base statistics. */
void shipKindDefine(int32_t hullClass, const std::string& name, const char* description, int32_t material,
                    int32_t beamKind)
{
    if (g_builder.current >= 0) shipKindApplyUpgradeParams(builderRow());
    g_builder.applied = false;
    for (int32_t& p : g_builder.params) p = 0;

    shipKinds.emplace_back();
    g_builder.current = static_cast<int32_t>(shipKinds.size()) - 1;
    CShipKind& row = builderRow();
    row.valid = 1;
    row.stage = g_builder.stage;
    row.field = g_builder.field;
    row.role = g_builder.role;
    row.blueprint = g_builder.blueprint;
    row.groupKind = HULLGROUP_NAMED;
    row.indexInGroup = ++g_builder.counter;
    row.hullClass = static_cast<uint8_t>(hullClass);
    row.name = name;
    row.description = description;
    if (hullClass < 1 || hullClass > HULLCLASS_COUNT) return;
    const int32_t i = hullClass - 1;
    const int32_t t = shipKindTonnage(hullClass);
    row.stats[SHIPSTAT_COST] = trunc32(shipsManufacturingCostMultiplier * 0.5f * static_cast<float>(HULL_BASE_COST[i]));
    row.stats[SHIPSTAT_UPKEEP] = trunc32(3.0f * static_cast<float>(HULL_BASE_UPKEEP[i]));
    row.stats[SHIPSTAT_CLASS_VALUE] = trunc32(1.0f * static_cast<float>(HULL_BASE_CLASS_VALUE[i]));
    row.stats[SHIPSTAT_CREW] = trunc32(1.0f * static_cast<float>(30 * hullClass + 10 * t));
    row.stats[SHIPSTAT_HP] = HULL_BASE_HP[i];
    row.stats[SHIPSTAT_SHIELDS] = HULL_BASE_SHIELDS[i];
    row.stats[SHIPSTAT_ARMOR] = trunc32(static_cast<float>(t) * 0.5f);
    row.stats[SHIPSTAT_DAMAGE] = HULL_BASE_DAMAGE[i];
    row.stats[SHIPSTAT_MATERIAL] = material;
    row.stats[SHIPSTAT_BEAM_KIND] = beamKind;
    row.systems[SHIPSYS_SCANNERS] = HULL_BASE_SCANNERS;
}

/** A named imperial hull: material 1, then the field and role adjustments. */
void shipKindDefineNamed(int32_t hullClass, const char* name, const char* description, int32_t beamKind)
{
    shipKindDefine(hullClass, name, description, 1, beamKind);
    CShipKind& row = builderRow();
    int32_t* st = row.stats;
    int32_t* sy = row.systems;
    const float t = static_cast<float>(shipKindTonnage(hullClass));
    if (row.field == RESEARCHFIELD_CONSTRUCTION) {
        st[SHIPSTAT_HP] = trunc32(st[SHIPSTAT_HP] * 1.1f);
    } else if (row.field == RESEARCHFIELD_ELECTRONICS) {
        sy[SHIPABILITY_DATALINK] = 1;
        sy[SHIPSYS_SCANNERS] = trunc32(sy[SHIPSYS_SCANNERS] * 1.25f);
        st[SHIPSTAT_CREW] = trunc32(st[SHIPSTAT_CREW] * 0.8f);
    } else if (row.field == RESEARCHFIELD_ENERGY) {
        st[SHIPSTAT_SHIELDS] = trunc32(st[SHIPSTAT_SHIELDS] * 1.5f);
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
        if (hullClass >= HULLCLASS_DESTROYER) st[SHIPSTAT_ARMOR] += 1;
        break;
    case HULLROLE_SUPPORT:
        st[SHIPSTAT_HP] = trunc32(st[SHIPSTAT_HP] * 0.9f);
        st[SHIPSTAT_SHIELDS] = trunc32(st[SHIPSTAT_SHIELDS] * 0.9f);
        st[SHIPSTAT_DAMAGE] = trunc32(st[SHIPSTAT_DAMAGE] - t * 0.5f);
        break;
    case HULLROLE_RECON:
        sy[SHIPSYS_SCANNERS] = trunc32(sy[SHIPSYS_SCANNERS] * 2.0f);
        st[SHIPSTAT_CREW] = trunc32(st[SHIPSTAT_CREW] * 0.7f);
        st[SHIPSTAT_HP] = trunc32(st[SHIPSTAT_HP] * 0.9f);
        break;
    default: break;
    }
    if (hullClass == HULLCLASS_CRUISER && row.field == RESEARCHFIELD_ELECTRONICS) sy[SHIPSYS_COMMAND_BRIDGE] = 1;
    if (row.role == HULLROLE_COMMAND) sy[SHIPSYS_COMMAND_BRIDGE] = 2;
    if (hullClass == HULLCLASS_BATTLESHIP) sy[SHIPSYS_COMMAND_BRIDGE] = 2;
    if (hullClass == HULLCLASS_BATTLESHIP && row.role == HULLROLE_COMMAND) sy[SHIPSYS_COMMAND_BRIDGE] = 3;
}

/** Sets the four values copied into each new row; the index-in-group counter restarts. */
void shipKindBuilderValues(int32_t stage, int32_t field, int32_t role, int32_t blueprint)
{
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
    if (p <= 0 || p >= HULLPARAM_COUNT) return;
    g_builder.params[p] += 1;
    g_builder.params[0] += 7;
}

/** One random ability of the generated hulls on the current row. */
void shipKindAddRandomAbility()
{
    CLocalDice& d = g_builder.dice;
    static const int32_t first[9] = {0, 15, 16, 13, 17, 22, 18, 14, 19};
    static const int32_t second[9] = {0, 31, 24, 25, 23, 27, 28, 30, 31};
    int32_t a = first[d.range(1, 8)];
    if (d.range(1, 100) < 50) a = second[d.range(1, 8)];
    builderRow().systems[a] = 1;
}

/** The extra traits and group rules of a generated row. */
void shipKindGeneratedExtras(int32_t traitA, int32_t traitB)
{
    CLocalDice& d = g_builder.dice;
    CShipKind& row = builderRow();
    int32_t* sy = row.systems;
    if (row.hullClass == HULLCLASS_CRUISER) sy[SHIPSYS_COMMAND_BRIDGE] = 1;
    if (row.hullClass == HULLCLASS_BATTLESHIP) sy[SHIPSYS_COMMAND_BRIDGE] = 2;
    if (traitA != 0 && d.range(1, 100) < 71) shipKindAddGeneratedParam(traitA);
    if (traitB != 0 && d.range(1, 100) < 51) shipKindAddGeneratedParam(traitB);
    const bool large = row.hullClass >= HULLCLASS_CRUISER;
    if (row.groupKind == HULLGROUP_A) {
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
        shipKindAddGeneratedParam(7);
        if (large) shipKindAddGeneratedParam(17);
        sy[SHIPSYS_SCANNERS] = 30;
        sy[SHIPABILITY_MASKED_SIGNATURE] = 1;
    }
    if (row.groupKind == HULLGROUP_XB) {
        sy[SHIPSYS_GUIDED_MISSILES] = sy[SHIPSYS_TRACTOR_BEAMS] = sy[SHIPSYS_DRONES] = 0;
        sy[SHIPABILITY_DATALINK] = sy[SHIPABILITY_ENCRYPTED_DATALINK] = sy[SHIPABILITY_TACTICAL_NET] = 0;
        sy[SHIPSYS_SCANNERS] = 50;
        sy[SHIPABILITY_REGENERATING] = 1;
    }
    if (sy[SHIPABILITY_DATALINK] == 0)
        for (int32_t a = SHIPABILITY_FIRST; a <= SHIPABILITY_LAST; ++a)
            if (shipAbilityScope(a) == SHIPSCOPE_SHARED) sy[a] = 0;
}

/** The five hulls (classes 1..5) of one generated group. */
void shipKindDefineGeneratedGroup(uint8_t groupKind, int32_t groupId, const char* prefix, int32_t traitA,
                                  int32_t traitB)
{
    CLocalDice& d = g_builder.dice;
    g_builder.counter = 0;
    const int32_t material = groupKind == HULLGROUP_XB ? 2 : 1;
    const int32_t beam = groupKind == HULLGROUP_XB ? 3 : (groupKind == HULLGROUP_XR ? 2 : 1);
    shipKindBuilderValues(0, 0, HULLROLE_ASSAULT, 0);
    const bool b1 = d.range(1, 100) < 51;
    const bool b3 = d.range(1, 100) < 51;
    const bool b2 = d.range(1, 100) < 11;
    const int32_t r4 = d.range(1, 100);
    char name[64];
    for (int32_t cls = 1; cls <= HULLCLASS_COUNT; ++cls) {
        std::snprintf(name, sizeof name, "%s-%s", prefix, HULL_ABBREVIATION[cls - 1]);
        shipKindDefine(cls, name, "", material, beam);
        CShipKind& row = builderRow();
        row.groupKind = groupKind;
        row.groupId = groupId;
        if (cls <= HULLCLASS_FRIGATE) {
            if (b2) shipKindAddGeneratedParam(13);
            if (r4 < 11) shipKindAddGeneratedParam(15);
            shipKindAddRandomAbility();
            if (d.range(1, 100) < 51) shipKindAddRandomAbility();
        } else if (cls == HULLCLASS_DESTROYER) {
            if (b1) shipKindAddGeneratedParam(13);
            if (b2) shipKindAddGeneratedParam(13);
            if (b3) shipKindAddGeneratedParam(15);
            if (r4 < 11) shipKindAddGeneratedParam(15);
            shipKindAddRandomAbility();
            if (d.range(1, 100) < 51) shipKindAddRandomAbility();
        } else {
            if (b1) shipKindAddGeneratedParam(13);
            if (b2) shipKindAddGeneratedParam(14);
            if (b3) shipKindAddGeneratedParam(15);
            if (r4 < 11) shipKindAddGeneratedParam(15);
            shipKindAddRandomAbility();
            shipKindAddRandomAbility();
            if (d.range(1, 100) < (cls == HULLCLASS_CRUISER ? 11 : 51)) shipKindAddRandomAbility();
            builderRow().systems[SHIPSYS_COMMAND_BRIDGE] = cls == HULLCLASS_CRUISER ? 1 : 3;
        }
        shipKindGeneratedExtras(traitA, traitB);
    }
}

// [SECTION] The named hulls

/** One named hull of the definition list. */
struct NamedHull {
    const char* name;
    int32_t hullClass, stage, field, role, blueprint, beam;
    bool proxy;
    int32_t params[8];     ///< parameter numbers, 0-terminated
    int32_t abilities[6];  ///< ability ids, 0-terminated
    const char* description;
};

// The named hulls in their definition order (rows marked proxy only with proxy hulls).
const NamedHull NAMED_HULLS[] = {
    {"Hawk Eye", 1, 1, 1, 4, 0, 1, false, {11, 15}, {31}, "Reconnaissance corvette with superb scanners."},
    {"Falcon", 2, 1, 1, 2, 0, 1, false, {1, 5, 11}, {18}, "Cheap assault frigate with better HPs and slightly enhanced scanners which can provide recon for squadrons without a dedicated recon ship."},
    {"Mini Hydra", 2, 1, 1, 2, 0, 1, false, {15, 16}, {14}, "Missile frigate that carries a great many missiles and nothing else worth mentioning."},
    {"Guardian", 3, 1, 1, 2, 0, 3, false, {13, 17}, {28, 16}, "Typical assault destroyer with extra tractor beams and missile jamming capabilities."},
    {"Assault Hydra", 3, 1, 1, 2, 0, 1, false, {15, 16}, {14}, "Destroyer focusing on one thing only, missiles."},
    {"Star Princess", 4, 1, 1, 1, 0, 1, false, {11, 11, 13, 14}, {20}, "Versatile command cruiser with extra scanners and a formidable component of on-board fighters."},
    {"Augen Star", 4, 1, 1, 3, 0, 2, false, {12, 15, 15}, {10, 27, 20}, "Support cruiser excellent for squadrons with high Data Link coverage, also has a backup command bridge."},
    {"Emperor's Fist", 5, 1, 1, 1, 0, 1, false, {4, 5, 12, 13, 15}, {18}, "The first true battleship invented by the imperial designers. An excellent command platform although without many technological innovations."},
    {"Space Mouse", 1, 2, 3, 2, 0, 1, false, {2, 3, 6, 7, 16}, {10, 12, 19, 22}, "Small corvette filled with electronics and requiring a smaller crew component. Quite expensive for its size."},
    {"Space Dragon", 4, 3, 1, 1, 11, 1, false, {}, {10, 28, 16, 22}, "Command cruiser with extra anti missiles capabilities."},
    {"Carrier Command", 5, 3, 1, 1, 11, 1, false, {13, 13}, {10, 24}, "Command battleship excellent for squadrons with lots of fighters."},
    {"3.PROXY-CON-H.CMD", 5, 3, 1, 1, 11, 1, true, {}, {}, ""},
    {"Viper", 2, 3, 1, 2, 12, 1, false, {9, 13}, {15, 16}, "Assault frigate with extra firepower, additional fighters and good anti missiles self defense."},
    {"Firebird", 3, 3, 1, 2, 12, 1, false, {6, 9, 9, 14}, {15, 22}, "Somewhat fragile destroyer with superior firepower."},
    {"3.PROXY-CON-L.ASSAULT", 3, 3, 1, 2, 12, 1, true, {}, {}, ""},
    {"Yelthys Carrier", 4, 3, 1, 2, 13, 1, false, {6, 7, 10, 13, 14, 14}, {24, 16}, "Agile fighter assault cruiser."},
    {"Imperial Tortoise", 5, 3, 1, 2, 13, 1, false, {5, 5, 7}, {18, 14}, "Battleship designed with one thing in mind, Hit Points. But just in case it was not enough it also got additional shields installed."},
    {"3.PROXY-CON-H.ASSAULT", 5, 3, 1, 2, 13, 1, true, {}, {}, ""},
    {"Space Fly", 1, 3, 1, 4, 14, 1, false, {1, 11}, {16}, "Basic recon corvette."},
    {"Combat Recon", 2, 3, 1, 4, 14, 1, false, {2, 4, 5, 7, 9, 11}, {16, 25, 31}, "Recon frigate with decent combat capabilities. Able to fill both roles effectively. In addition can coordinate missiles. Rather expensive and with high crew required."},
    {"3.PROXY-CON-L.RECON", 2, 3, 1, 4, 14, 1, true, {}, {}, ""},
    {"Zephyr", 2, 3, 2, 2, 21, 1, false, {6, 15}, {13, 16}, "Agile and fast frigate immune to tractor beams."},
    {"Radiator", 3, 3, 2, 2, 21, 1, false, {6, 7, 7}, {14}, "Destroyer with enormous shields installed which also are immune to all negative shield related effects."},
    {"3.PROXY-EN-L.ASSAULT", 3, 3, 2, 2, 21, 1, true, {}, {}, ""},
    {"Sword of Stars", 4, 3, 2, 2, 22, 1, false, {9, 9}, {17, 15}, "Assault cruisers with a huge reactor able to power enormous guns."},
    {"Tempest", 5, 3, 2, 2, 22, 1, false, {7, 9, 14}, {14, 21, 15}, "High energy assault battleship with extra guns and shields which also are immune to all negative shield related effects."},
    {"3.PROXY-EN-H.ASSAULT", 5, 3, 2, 2, 22, 1, true, {}, {}, ""},
    {"Shields Maker", 4, 3, 2, 3, 23, 1, false, {}, {23}, "Support cruiser specializing in restoring, strengthening and maintaining shields of all ships in the squadron."},
    {"Experimental Support Cruiser", 4, 3, 2, 3, 23, 1, false, {2, 4, 6, 6, 10, 10}, {29, 13, 35}, "An experiment of the imperial ship designers. They were able to make it quite expensive and make it require higher crew component. But they were able to install on in an experimental shields removing device plus a huge repair drones station."},
    {"3.PROXY-EN-H.SUP", 4, 3, 2, 3, 23, 1, true, {}, {}, ""},
    {"Zubbernaut", 5, 3, 3, 1, 31, 2, false, {13, 13}, {10, 12, 27}, "Command battleship with excellent communication systems and an impressive component of fighters on-board."},
    {"Automated Commander", 4, 3, 3, 1, 31, 1, false, {3, 3, 11}, {10, 11, 19, 33}, "Command cruiser with focus on automation and on-board crew size reduction."},
    {"3.PROXY-EL-H.CMD", 4, 3, 3, 1, 31, 1, true, {}, {}, ""},
    {"Eye of Nebula", 2, 3, 3, 3, 32, 1, false, {11}, {10, 11, 12, 27}, "Superior combat communication systems combined with decent scanners."},
    {"Raptor", 2, 3, 3, 3, 32, 2, false, {11, 16, 16}, {10, 11, 16}, "Electronics filled frigate with lots of guided missiles."},
    {"Lance of Stars", 3, 3, 3, 3, 32, 3, true, {9, 16}, {10, 15}, ""},
    {"Electronic Cruiser", 4, 3, 3, 3, 33, 1, false, {14, 16, 2}, {10, 11, 12, 27, 28}, "Cruiser which can be used as a basic command ship or as a support ship. Possesses a full fledged combat communications systems. Quite expensive."},
    {"Electronic Titan", 5, 3, 3, 3, 33, 3, false, {14, 16, 17}, {10, 12, 26, 28}, "Giant battleship filled with electronics."},
    {"3.PROXY-EL-H.SUP", 4, 3, 3, 3, 33, 1, true, {}, {}, ""},
    {"Space Fox", 2, 3, 3, 4, 34, 1, false, {11, 11}, {31, 16}, "Small frigate 100% dedicated to providing superior scanning ability to the squadron."},
    {"Recon Bot", 1, 3, 3, 4, 34, 1, false, {1, 11, 6, 3, 3, 3}, {31, 20, 19}, "Cheap recon corvette highly automatized with almost no crew on-board."},
    {"3.PROXY-EL-L.RECON", 2, 3, 3, 4, 34, 1, true, {}, {}, ""},
};

/** The generated groups in the order of the ship-style table. */
struct GeneratedGroup {
    uint8_t groupKind;
    int32_t groupId;
    const char* prefix;
    int32_t traitA, traitB;
};
const GeneratedGroup GENERATED_GROUPS[] = {
    {HULLGROUP_A, 2, "A", 0, 0},          {HULLGROUP_XB, 3, "XB", 0, 0},        {HULLGROUP_XR, 4, "XR", 0, 0},
    {HULLGROUP_XB, 31, "XBA", 0, 0},      {HULLGROUP_XB, 32, "XBH", 0, 0},      {HULLGROUP_XB, 33, "XBS", 0, 0},
    {HULLGROUP_XB, 34, "XBSB", 0, 0},     {HULLGROUP_XR, 41, "XRC", 0, 0},      {HULLGROUP_XR, 42, "XRM", 0, 0},
    {HULLGROUP_A, 21, "A-Dragon", 15, 9}, {HULLGROUP_A, 22, "A-Serpent", 13, 7}, {HULLGROUP_A, 23, "A-Lizard", 5, 17},
};

/** The named hulls, then the generated groups, then the last row's parameters. */
void shipKindsDefineAll(bool withProxyHulls)
{
    shipKinds.clear();
    shipKinds.emplace_back();  // the placeholder row 0
    g_builder = CShipKindBuilder();
    for (const NamedHull& h : NAMED_HULLS) {
        if (h.proxy && !withProxyHulls) continue;
        shipKindBuilderValues(h.stage, h.field, h.role, h.blueprint);
        shipKindDefineNamed(h.hullClass, h.name, h.description, h.beam);
        int32_t explicitPoints = 0;
        for (int32_t p : h.params) {
            if (p <= 0 || p >= HULLPARAM_COUNT) break;
            g_builder.params[p] += 1;
            ++explicitPoints;
        }
        g_builder.params[0] = 8 - explicitPoints;
        for (int32_t a : h.abilities) {
            if (a <= 0 || a >= SHIP_SYSTEMS) break;
            builderRow().systems[a] = 1;
        }
    }
    g_builder.dice = CLocalDice(1);
    shipKindBuilderValues(0, 0, HULLROLE_ASSAULT, 0);
    g_builder.counter = 0;
    for (const GeneratedGroup& g : GENERATED_GROUPS)
        shipKindDefineGeneratedGroup(g.groupKind, g.groupId, g.prefix, g.traitA, g.traitB);
    if (g_builder.current >= 0) shipKindApplyUpgradeParams(builderRow());
    g_builder.current = -1;
}

}  // namespace

// [SECTION] Public calls

/** Rebuilds the ability, modernization and hull tables. */
void militaryShipDefineAll(bool withProxyHulls)
{
    shipAbilitiesDefineAll();
    shipUpgradesDefineAll();
    shipKindsDefineAll(withProxyHulls);
}

/** Fills every hull row's modernization preferences from its own seeded generator. */
void shipKindSeedPreferences(int32_t gameSeed)
{
    for (size_t r = 0; r < shipKinds.size(); ++r) {
        CShipKind& row = shipKinds[r];
        CLocalDice d(static_cast<uint32_t>(gameSeed) + 10u * static_cast<uint32_t>(r));
        row.preferenceSeeded = 1;
        for (int32_t& p : row.preference) p = d.range(1, 100000);
    }
}

/** Empties the three tables. */
void shipTablesClear()
{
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
    static const int32_t tonnage[6] = {0, 2, 3, 4, 8, 12};
    return hullClass >= 1 && hullClass <= HULLCLASS_COUNT ? tonnage[hullClass] : 0;
}

/** Role and field of a hull row joined by " / ". */
std::string shipKindTypeName(int32_t row)
{
    static const char* roles[5] = {"???", "Command", "Assault", "Support", "Recon"};
    static const char* fields[4] = {"???", "Construction", "Energy", "Electronics"};
    int32_t role = 0, field = 0;
    if (row >= 0 && static_cast<size_t>(row) < shipKinds.size()) {
        role = shipKinds[static_cast<size_t>(row)].role;
        field = shipKinds[static_cast<size_t>(row)].field;
    }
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
    case 1: return "Composite";
    case 2: return "Biological";
    case 3: return "Exotic";
    default: return "???";
    }
}

/** Name of a beam weapon kind. */
const char* shipBeamKindName(int32_t beamKind)
{
    switch (beamKind) {
    case 1: return "Laser";
    case 2: return "Ion";
    case 3: return "Plasma";
    case 4: return "Singularity";
    default: return "???";
    }
}

/** Name of an ability. */
const char* shipAbilityName(int32_t id)
{
    if (id < 0 || static_cast<size_t>(id) >= shipAbilities.size() || shipAbilities[static_cast<size_t>(id)].scope == 0)
        return "???";
    return shipAbilities[static_cast<size_t>(id)].name.c_str();
}

/** Scope of an ability id. */
int32_t shipAbilityScope(int32_t id)
{
    if (id < 0 || static_cast<size_t>(id) >= shipAbilities.size()) return 0;
    return shipAbilities[static_cast<size_t>(id)].scope;
}
