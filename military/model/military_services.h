// military_services.h: what the rest of the game calls of the military, aliens and
// diplomacy model.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct COwner;

// [SECTION] The check of the whole game state (military/model/military_check.cpp)

/** The military, aliens and diplomacy part of the check of the whole game state
 *  (game/flow/state_check.h) on either copy (STATECOPY_, game/model/invariants.h): both
 *  records of a pair agree on war and truce, the flags are 0 or 1 and the relations
 *  percentages within any game's reach; the owners' trade values, progress meters
 *  (negative too: relations below -100 percent turn them back), offensive pools,
 *  stances, warning stages, industry and limits of troops and defences (within what a
 *  planet holds); the AI plans; the threat map's distances and claims, the forces on the
 *  planets and the squadrons in service (never negative); the squadron design counter
 *  (0..the turn) and the placeholder ship model 0 (no stats, no systems). "" or the first
 *  broken invariant. */
std::string militaryStateBroken(int32_t copy);

/** Rebuilds the race's trade value with the Empire: 30, +50 with a trade agreement, +20
 *  with merchants connections; 0 at war with the Empire, else within 0..100. */
void ownerUpdateDiplomacyModifiers(COwner& owner);

/** Makes the Empire's ship models of the blueprint available as blueprints, each with its
 *  report (a technology's hull unlock: both hulls of a block; heavy 0 small classes, 1
 *  large; the role and the count are read by its text, a count other than 2 is logged). */
void shipUnlockHulls(int32_t blueprint, int32_t heavy, int32_t role, int32_t count);

/** Starts the transdimensional invasion (report, owner 3 activated, rift state). */
void aliensOpenRifts();
/** Switches the transdimensional invasion off (the developer tools): no rift is sealed, no
 *  report, no stability; the Annihilators keep what they have (military/model/rifts.cpp). */
void aliensStopRiftInvasion();
/** Closes every open rift on the planets (rift value 9 or more becomes 1). */
void aliensSealAllRiftPlanets();
/** Spawns an overmind of The Hive on the best free or Hive planet (report), then
 *  rebuilds the threat map. */
void aliensSpawnOvermind();
/** Whether the transdimensional rifts are open (the invasion started). */
bool aliensRiftsOpen();
/** Whether every transdimensional rift was sealed ("Defender of the Galaxy"). */
bool aliensRiftsSealed();
/** Planets with an open transdimensional rift (rift value 9 or more). */
int32_t aliensOpenRiftPlanets();

// [SECTION] Space forces on a planet (military/model/space_forces.cpp)
//
// An owner's squadrons on a planet are of three kinds (SPACEFORCE_: 0 Border Guard or
// defensive, 1 offensive, 2 Strategic Reserve); the Empire's fleets 1..7 also keep four
// counters each there (CPlanet::fleets). Read and change them only through these calls
// and those of military/model/space_forces.h (what only the military calls): each change
// marks the cached total for recomputation. A bad kind is logged at fatal level and
// changes nothing.

/** Adds n (may be negative) to one kind; returns n. */
int32_t planetSfAdd(int32_t planet, int32_t owner, int32_t kind, int32_t amount);
/** Zeroes the owner's ground forces and space forces on the planet (for the Empire also
 *  its fleets' counters there). */
void planetSfClear(int32_t planet, int32_t owner);
/** The owner's space forces on the planet (CPlanet::sfTotal in the design); 0 for bad ids. */
int32_t planetSfTotal(int32_t planet, int32_t owner);
/** Action 1 opens the transdimensional rifts (with its report), 2 seals them; other
 *  values do nothing (military/model/rifts.cpp). */
void actionOpenRifts(int32_t action);

// [SECTION] Turn steps of the end of turn and the new game

/** The alien races' turn: the threat map, the tension step, the races' offensives and
 *  budgets, the special factions (after the set-up) and the combat bonuses. Argument 1
 *  at new game (no plans are made or executed), 0 in the end of turn. */
void aiRunTurn(int32_t first);
/** Recomputes the houses' commandable squadrons and the command capacities. */
void militaryCommandControlCapacity();
/** Border levels, homeworld jumps, desire, danger and defence of every owner and planet. */
void aiUpdateThreatMap();
/** New-game historical desire and claims of the owners, then the threat map. */
void aiInitNewGame();
/** The alien owners' combat bonuses from the audience days held and the difficulty. */
void aiSetProductionDefaults();
/** Switches an owner's computer turn off (logged). */
void aiDeactivateOwner(int32_t owner);
/** Audience day: every pair's relations bonus from events x 0.9, then the relations. */
void diplomacyDecayAndRecompute();
/** The progress step: treaty negotiation, diplomatic influence and infiltration of every
 *  race, infiltration levels and perks, treaty points. */
void diplomacyRunEspionage();
/** Season start: the ambassador invitations of the season cleared, then the relations. */
void diplomacyRecomputeAll();
/** Adds to one of an owner's progress meters (DIPLOPROGRESS_), saturated at the limit no
 *  game reaches (DIPLOMACY_PROGRESS_LIMIT either way): a meter a save brings near it can
 *  never leave what a load accepts. A bad owner or meter is logged and ignored. */
void diplomacyProgressAdd(int32_t owner, int32_t meter, float amount);
/** Adds to the relations bonus from events of both records of the pair a, b (owners
 *  0..30), saturated at the relations a load accepts (DIPLOMACY_RELATIONS_LIMIT either
 *  way). A bad owner is logged and ignored. */
void diplomacyRelationsBonusAdd(int32_t a, int32_t b, int64_t amount);
/** One step of the military turn: its name (as the end of turn's trace shows it) and call. */
struct CMilitaryTurnStep {
    const char* name;
    void (*run)();
};
/** The steps of the military turn in their order: the construction-slot history, starbase
 *  ranges, fleet upkeep, squadron turn, Ship Design Bureau, crews, High Command, and last
 *  the planetary war. The end of turn runs them one by one (traced). */
const std::vector<CMilitaryTurnStep>& militaryTurnSteps();
/** Military set-up of a new game: High Command, fleets, ships, designs, starbase cover. */
void militaryNewGame();
/** Starbase jumps and tactical bonus of every planet (also after construction changes). */
void militaryStarbaseRangeUpdate();
/** The defensive priority of every planet (also after border priority, war or peace). */
void militaryDefensivePriorityUpdate();
/** A planet changes owner outside the war (developer inspector): installations and
 *  fortress gone, the old owner's troops cut to a third. */
void militaryPlanetOwnerChanged(int32_t planet, int32_t newOwner);
/** Image paths of an owner's defensive-installations gun and ground army. */
const char* militaryGroundForcesGunIcon(int32_t owner);
const char* militaryGroundForcesArmyIcon(int32_t owner);

// [SECTION] The aliens as a change of owner reaches them

/** An overmind of The Hive on the planet was killed by the owner (report, mark cleared,
 *  threat map rebuilt). */
void aliensOvermindKilled(int32_t planet, int32_t killer);

// [SECTION] Diplomacy (the audiences, the economy and the aliens screen)
//
// War, peace and truce take the two owners of a pair (the audiences pass the Empire and
// a race) and change both records of the pair; each then refreshes both owners' trade
// values, the relations and every planet's defensive priority.

/** War between owners a and b; a war with the Empire clears the race's treaties and
 *  tribute and its government demolishes the Empire's constructions on its planets. */
void diplomacyDeclareWar(int32_t a, int32_t b);
/** Peace between owners a and b. */
void diplomacyMakePeace(int32_t a, int32_t b);
/** A truce between owners a and b (the war flag stays; the pair is not hostile). */
void diplomacySignTruce(int32_t a, int32_t b);
/** The truce between owners a and b ends. */
void diplomacyEndTruce(int32_t a, int32_t b);
/** Rebuilds every pair's base relations (game mode, relations bonus, the races' treaties,
 *  connections and perks) and every hostile flag and threat; run after any change of a
 *  relations bonus, treaty, connection or perk. */
void diplomacyRecomputeEmpireRelations();
/** The race's trade value with the Empire in percent (0 at war). */
int32_t diplomacyTradeValuePercent(int32_t owner);
/** "Trade agreement" .. "Cultural exchange" for treaties 1..6, "ALLIANCE" 9,
 *  "PROTECTORATE" 10; "???" otherwise. */
const char* diplomacyTreatyName(int32_t treaty);
/** "Cultural similarities", "Political connections", "Merchants connections" for 1..3;
 *  "???" otherwise. */
const char* diplomacyConnectionName(int32_t connection);
/** Whether the owner's space has a direct route to the Empire (lanes between its border
 *  planets and the Empire's). */
bool diplomacyRouteToEmpire(int32_t owner);
/** The person who is the Empire's diplomat to the race, or 0; reads the cache and never
 *  writes it (for screens). */
int32_t ownerFindDiplomat(const COwner& owner);

// [SECTION] What the court's loader checks

/** Fleet records of the military block being loaded (checks of the persons' fleets). */
int32_t militaryFleetLoadedCount();

// [SECTION] The game-state reset

/** Puts the ship models, designs, fleets, High Command and plans back to their
 *  program-start state (empty). */
void militaryShipsResetAll();

// [SECTION] Star map queries

/** Whether the Empire may attack the planet now (war and truce with its owner). */
bool militaryPlanetConquestAllowed(int32_t planet);
/** The house whose crest stands for imperial fleet 1..7 when it operates in the sector, else 0. */
int32_t militaryFleetHouseInSector(int32_t fleet, int32_t sector);

// [SECTION] Tactical bonus terms (military/model/military_turn.cpp)

/** The terms of a planet's tactical bonus in percent; their sum is the planet's tactical
 *  bonus as the starbase-range step writes it. */
struct CMilitaryTacticalTerms {
    int32_t ministry = 0;   ///< the Ministry of War's tactical bonus
    int32_t starbase = 0;   ///< +60 within 2 jumps of a starbase (none in reach too), +30 within 4, else -10
    int32_t commRange = 0;  ///< 5 per communication class better than none
    int32_t fleets = 0;     ///< -5 per imperial fleet above 3 active in the planet's sector
};
/** The tactical terms of a planet from its stored starbase jumps (zeros for a bad id). */
CMilitaryTacticalTerms militaryPlanetTacticalTerms(int32_t planet);

// [SECTION] Court cards

/** The admiral (office 12) of imperial fleet 1..7; 0 when it has none. */
int32_t militaryFleetAdmiral(int32_t fleet);
/** The Empire's total tactical bonus against the owner from all High Command staff officers. */
int32_t militaryStaffTacticalBonus(int32_t owner);
/** The name of diplomat position 1..4: "All Minor Races", or the major race holding it. */
const char* diplomatGetPositionName(int32_t position);

// [SECTION] Names the effect texts read, and the rifts as the audiences reach them

/** The connection's effect text ("Diplomat's Efficiency +25%." ...); "???" otherwise. */
std::string diplomacyEffectText(int32_t connection);
/** The name and the description of infiltration perk 1..6 ("???" for 4 and other ids). */
const char* diplomacyInfiltrationPerkName(int32_t perk);
const char* diplomacyInfiltrationPerkText(int32_t perk);
/** The name of a hull material ("???" for 0 or an unknown id). */
const char* shipMaterialName(int32_t material);
/** The name of a beam weapon kind ("???" for 0 or an unknown id). */
const char* shipBeamKindName(int32_t beamKind);
/** The rift faction's squadron limit (120; the rift storyline runs while it is not 0). */
int32_t aliensRiftSquadronLimit();

// [SECTION] What the economy and the rebellion read

/** Loyalty of imperial fleet 1..7 (12 is neutral toward the rebels); 12 for a fleet that
 *  does not exist. */
float fleetGetLoyalty(int32_t fleet);

// [SECTION] The developer's record-size analyser (military/model/military_save.cpp)

/** The size in bytes of a military record and how many the game holds (the length of its
 *  vector): "CAIplan", "CFleet", "CSquadron", "CShip". False, and nothing written, for
 *  another name. */
bool militaryRecordSize(const char* record, int32_t* size, int64_t* count);

// [SECTION] What the developer's saved view checks (fleets.cpp, squadrons.cpp, ships.cpp)

/** Whether a fleet number names one of the fleets in use (1..size-1). */
bool militaryFleetValid(int32_t fleet);
/** Whether an index names a squadron design other than the placeholder. */
bool squadronIndexValid(int32_t design);
/** Whether an index names a ship model other than the placeholder. */
bool shipIndexValid(int32_t index);
