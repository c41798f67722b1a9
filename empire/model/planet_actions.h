// planet_actions.h: what the player does to one planet and what the planet screens explain,
// as plain rules over the game records: the overview's derived numbers (labour bonus,
// output per city, raw food and minerals, the development badge), the loyalty and tactical
// terms, Make Core, the three constructions with their four states, summoning the governor,
// the megalopolis, the strategic weapons, the military orders and the mass orders.
//
// Every action is two calls: a refusal (a reason code, 0 when the action may be taken) that
// the screen shows as its disabled tooltip, and the action itself, which checks the same
// refusal again and changes nothing when refused. Reading never changes the game.
#pragma once
#include <cstdint>

struct CPlanet;

// [SECTION] Overview numbers

/** The labour bonus cap in percent. */
constexpr int32_t PLANET_LABOUR_BONUS_MAX = 40;
/** The productive population x 0.1 / (cities + 1), at most 40, truncated. */
int32_t planetLabourBonus(const CPlanet& planet);
/** Output per city: base cities output x development level x (100 + local bonus) / 100,
 *  truncated (int32-safe). */
int32_t planetOutputPerCity(const CPlanet& planet, int32_t baseCitiesOutput);
/** Raw food: fertility x development level, truncated. */
int32_t planetRawFood(const CPlanet& planet);
/** Raw minerals: ore deposits x development level, truncated. */
int32_t planetRawMinerals(const CPlanet& planet);
/** The development level an owner can reach: 3 + 0.25 x (maximum infrastructure level - 1). */
float planetDevelopmentPotential(int32_t maxInfrastructureLevel);
/** The badge colour of a development level: light blue, green below the potential, yellow
 *  below half of it, red below 1.0 (the last test that holds wins). */
int32_t planetDevelopmentColour(float level, int32_t maxInfrastructureLevel);
/** The badge text "%d.%.2d" of floor(level x 100). */
void planetDevelopmentText(float level, char* out, int32_t size);
/** The cities output bonus of a habitability: 5 x habitability - 45 percent. */
int32_t planetHabitabilityOutputBonus(int32_t habitability);

// [SECTION] Loyalty and tactical terms

/** The terms of an imperial planet's loyalty (percent points). */
struct CPlanetLoyaltyTerms {
    int32_t base = 0;
    int32_t happiness = 0;    ///< planetHappinessLoyalty: (happiness - 50) x 0.5, at most 20
    int32_t commRange = 0;    ///< +10 perfect, +3 good
    int32_t governor = 0;     ///< the governor's Loyalty
    int32_t fief = 0;         ///< the fief house's relations (core worlds only)
    int32_t other = 0;        ///< the Propaganda Center
    bool fiefCounts = false;  ///< a core world: the fief term is shown
    int32_t total = 0;        ///< the sum, at most 100
};
/** The loyalty terms of a planet as if it were imperial (the loyalty rule stores their
 *  total, which has no floor: PLANET_LOYALTY_MIN is the lowest play gives). */
CPlanetLoyaltyTerms planetLoyaltyTerms(int32_t planet);

/** The terms of a planet's tactical bonus (percent points). */
struct CPlanetTacticalTerms {
    int32_t ministry = 0;    ///< the Ministry of War
    int32_t starbase = 0;    ///< +60 within 2 jumps, +30 within 4, else -10
    int32_t commRange = 0;   ///< (5 - class) x 5
    int32_t satellites = 0;  ///< always 0
    int32_t fleets = 0;      ///< -5 per active fleet above 3 in the planet's sector
    int32_t total = 0;       ///< the sum (the military rule's tactical bonus)
};
/** The tactical terms of a planet (zeros for a bad id). */
CPlanetTacticalTerms planetTacticalTerms(int32_t planet);

// [SECTION] Governor and people

/** The planet's governor: the living person in office 1 for this planet (of several, the
 *  last in the personnel vector), 0 when vacant or for a bad id. */
int32_t planetGovernor(int32_t planet);

// [SECTION] Make Core

/** Why Make Core is refused; a later reason replaces an earlier one. */
constexpr int32_t MAKECORE_OK = 0;
constexpr int32_t MAKECORE_NOT_A_COLONY = 1;  ///< not a colonized imperial non-core planet, or no cost known
constexpr int32_t MAKECORE_LIMIT = 2;         ///< the core worlds reach the limit
constexpr int32_t MAKECORE_NOT_ADJACENT = 3;  ///< no lane neighbour is a core world
constexpr int32_t MAKECORE_ADMIN = 4;         ///< too few administrative points
/** Normal planets flagged as core worlds. */
int32_t planetCountCoreWorlds();
/** The reason Make Core is refused on the planet (MAKECORE_OK when it may be done). */
int32_t planetMakeCoreRefusal(int32_t planet);
/** Pays the cost and annexes the planet as a core world; false (nothing changed) when refused. */
bool planetMakeCore(int32_t planet);
/** Makes a planet a core world; the houses share the fiefs again and the planet's
 *  rating and every planet's statistics are recomputed (empire/model/planet_stats.cpp). */
void planetAnnex(int32_t planet);

// [SECTION] Constructions

/** One construction the player can order. */
struct CPlanetConstructionDef {
    int32_t slot;  ///< CONSTRUCTION_ slot of CPlanet::construction
    const char* name;
    int32_t credits;
    int32_t adminPoints;
    const char* description;
    const char* secondLine;  ///< after an empty line; null when none
};
/** The constructions in button order: communication tower, Star Base, Fortress. */
constexpr int32_t PLANET_CONSTRUCTION_COUNT = 3;
extern const CPlanetConstructionDef PLANET_CONSTRUCTIONS[PLANET_CONSTRUCTION_COUNT];
/** The definition of a slot; null for a slot without one. */
const CPlanetConstructionDef* planetConstructionDef(int32_t slot);

/** The four states of a construction slot (wanted flag, built flag). */
constexpr int32_t CONSTRUCTIONSTATE_NONE = 0;         ///< neither: "Build"
constexpr int32_t CONSTRUCTIONSTATE_ORDERED = 1;      ///< wanted, not built: "Cancel Build"
constexpr int32_t CONSTRUCTIONSTATE_STANDING = 2;     ///< wanted and built: "Demolish"
constexpr int32_t CONSTRUCTIONSTATE_DEMOLISHING = 3;  ///< built, not wanted: "Cancel Demolish"
/** The state of a slot of the planet (NONE for bad ids). */
int32_t planetConstructionState(int32_t planet, int32_t slot);

/** Reasons (bits) that refuse the action of a construction's current state. */
constexpr int32_t CONSTRUCTIONREFUSE_CREDITS = 1;
constexpr int32_t CONSTRUCTIONREFUSE_ADMIN = 2;
constexpr int32_t CONSTRUCTIONREFUSE_CAPITAL = 4;
constexpr int32_t CONSTRUCTIONREFUSE_NOT_ALLOWED = 8;  ///< no buttons on this planet
/** Whether the construction buttons are shown on the planet: colonized, and imperial or
 *  of a civilized owner with a signed Construction Treaty. */
bool planetConstructionAllowed(int32_t planet);
/** The reasons refusing the current state's action (0 when it may be taken). */
int32_t planetConstructionRefusals(int32_t planet, int32_t slot);
/** Takes the current state's action (pays or refunds), then refreshes the starbase ranges,
 *  the communication bands and the defensive priorities; false when refused. */
bool planetConstructionAct(int32_t planet, int32_t slot);

// [SECTION] Governor summons and megalopolis

/** Focus and administrative costs of summoning a governor: 1 and 0 for a megalopolis,
 *  2 and 100 otherwise. */
float planetSummonFocusCost(int32_t planet);
int32_t planetSummonAdminCost(int32_t planet);
/** Why summoning the governor is refused; a later reason replaces an earlier one. */
constexpr int32_t SUMMON_OK = 0;
constexpr int32_t SUMMON_NOT_ADMINISTRABLE = 1;  ///< not a core world of the Empire under its control
constexpr int32_t SUMMON_VACANT = 2;             ///< no governor (nobody to summon)
constexpr int32_t SUMMON_FOCUS = 3;
constexpr int32_t SUMMON_ADMIN = 4;
constexpr int32_t SUMMON_ALREADY = 5;
int32_t planetSummonGovernorRefusal(int32_t planet);
/** Pays the costs and summons the governor to the next audience; false when refused. */
bool planetSummonGovernor(int32_t planet);

/** Administrative points and least habitability of a megalopolis. */
constexpr int32_t MEGALOPOLIS_ADMIN_COST = 500;
constexpr int32_t MEGALOPOLIS_MIN_HABITABILITY = 10;
/** Why Make Megalopolis is refused; the last reason that holds wins. */
constexpr int32_t MEGALOPOLIS_OK = 0;
constexpr int32_t MEGALOPOLIS_NOT_ALLOWED = 1;  ///< not an imperial core world, or one already
constexpr int32_t MEGALOPOLIS_ADMIN = 2;
constexpr int32_t MEGALOPOLIS_HABITABILITY = 3;
constexpr int32_t MEGALOPOLIS_LIMIT = 4;
/** Normal planets flagged as megalopolises. */
int32_t planetCountMegalopolises();
int32_t planetMegalopolisRefusal(int32_t planet);
/** Pays 500 administrative points and makes the core world a megalopolis; false when refused. */
bool planetMakeMegalopolis(int32_t planet);

// [SECTION] Strategic weapons

/** Deliveries of a strategic weapon. */
constexpr int32_t STRIKEDELIVERY_BOMBS = 0;
constexpr int32_t STRIKEDELIVERY_MISSILE = 1;
/** Reasons (bits) that block a strike; each blocks the deliveries named. */
constexpr int32_t STRIKEBLOCK_CIVILIZED = 1;     ///< both
constexpr int32_t STRIKEBLOCK_NO_SQUADRONS = 2;  ///< bombs
constexpr int32_t STRIKEBLOCK_OUT_OF_RANGE = 4;  ///< missiles
constexpr int32_t STRIKEBLOCK_FORTRESS = 8;      ///< both
constexpr int32_t STRIKEBLOCK_IMPERIAL = 16;     ///< both: never against imperial or unowned planets
/** Every reason that holds on the planet (all deliveries). */
int32_t planetStrikeReasons(int32_t planet);
/** The reasons that block the delivery. */
int32_t planetStrikeBlockers(int32_t planet, int32_t delivery);
/** Weapons available for the delivery: the bombs of the weapon, for a missile the smaller
 *  of those bombs and the missiles. */
int32_t planetStrikeAvailable(int32_t weapon, int32_t delivery);
/** Whether the strike can be launched (weapons left, nothing blocks). */
bool planetStrikeUsable(int32_t planet, int32_t weapon, int32_t delivery);
/** Uses one bomb (and one missile) and strikes the planet as the Empire; false when not usable. */
bool planetStrategicStrike(int32_t planet, int32_t weapon, int32_t delivery);

// [SECTION] Military orders

/** Claim: toggles the Empire's claim. */
void planetOrderToggleClaim(int32_t planet);
/** Operational priority: toggles high priority. */
void planetOrderTogglePriority(int32_t planet);
/** Defend: clears it when set; else sets it and lifts Withdraw. */
void planetOrderToggleDefend(int32_t planet);
/** Withdraw: clears it when set; else sets it and lifts Defend. */
void planetOrderToggleWithdraw(int32_t planet);
/** Exploration priority of an unexplored planet: toggles it. */
void planetToggleExplorationPriority(int32_t planet);
/** Whether the Encourage colonization button may set the flag: only while the Empire
 *  claims the planet (an imperial outpost without a claim waits for one too). */
bool planetEncourageColonizationAllowed(int32_t planet);
/** Sets (when allowed) or clears the encourage-colonization flag. */
void planetSetEncourageColonization(int32_t planet, bool on);

/** Mass orders (planetMassOrder). */
constexpr int32_t MASSORDER_CLAIM_UNINHABITED = 1;     ///< owner 0: claim every explored unowned planet
constexpr int32_t MASSORDER_ABANDON_UNINHABITED = 2;   ///< owner 0: unclaim every unowned planet
constexpr int32_t MASSORDER_CANCEL_RETREAT = 3;        ///< the Empire: clear every withdraw order
constexpr int32_t MASSORDER_CLAIM_FRONTIER = 4;        ///< a race: its planets within 1 jump of both borders
constexpr int32_t MASSORDER_CLAIM_NEARBY = 5;          ///< a race: within 2 jumps
constexpr int32_t MASSORDER_CLAIM_ALL = 6;             ///< a race: its explored planets
constexpr int32_t MASSORDER_CLAIM_ALL_UNEXPLORED = 7;  ///< a race: all its planets
constexpr int32_t MASSORDER_ABANDON_RACE = 8;          ///< a race: unclaim its planets
constexpr int32_t MASSORDER_GENERAL_RETREAT = 9;  ///< a race: withdraw from imperial non-core planets on its border
/** Whether the order belongs to the owner's panel (0, the Empire, or an alien race). */
bool planetMassOrderFits(int32_t owner, int32_t order);
/** Applies a mass order for the owner to the normal planets 1..the last planet; returns
 *  how many planets changed (0, logged, for an order that does not fit the owner). */
int32_t planetMassOrder(int32_t owner, int32_t order);

// [SECTION] Renaming

/** Longest planet name the rename dialog accepts (characters). */
constexpr int32_t PLANET_RENAME_MAX = 18;
/** Renames an imperial planet (cut on a character boundary to fit the record); false for
 *  a bad id, another owner's planet or an empty name. */
bool planetRename(int32_t planet, const char* name);
