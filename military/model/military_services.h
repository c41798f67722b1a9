// military_services.h: what the rest of the game calls of the military, aliens and
// diplomacy model. Functions not built yet are stand-ins (military_standins.cpp).
#pragma once
#include <cstdint>

struct COwner;

/** Recomputes the owner's diplomacy modifiers from its traits (each 0..100). */
void ownerUpdateDiplomacyModifiers(COwner& owner);

/** Makes the Empire's ship models of the blueprint available as blueprints (a technology's
 *  hull unlock; heavy 0 small classes, 1 large; style and count are read by its text). */
void shipUnlockHulls(int32_t blueprint, int32_t heavy, int32_t style, int32_t count);

/** Starts the transdimensional invasion (report, owner 3 activated, rift state). */
void aliensOpenRifts();
/** Seals every transdimensional rift (report, stability, rift storyline off). */
void aliensSealRifts();
/** Closes every open rift on the planets (rift value 9 or more becomes 1). */
void aliensSealAllRiftPlanets();
/** Spawns an overmind of The Hive. */
void aliensSpawnOvermind();
/** Adds an owner's space forces of a kind (0 Border Guard or defensive, 1 offensive,
 *  2 Strategic Reserve) on a planet (CPlanet::sfAdd in the design). */
void planetSfAdd(int32_t planet, int32_t owner, int32_t kind, int32_t amount);
/** Action 1 opens the transdimensional rifts (with its report), 2 seals them; other
 *  values do nothing (military/model/rifts.cpp). */
void actionOpenRifts(int32_t action);

// [SECTION] Turn steps of the end of turn and the new game

/** The alien races' turn: argument 1 at new game, 0 in the end of turn. */
void aiRunTurn(int32_t first);
/** Recomputes the houses' commandable squadrons and the command capacities. */
void militaryCommandControlCapacity();
/** Border levels, homeworld jumps and threat values of every owner and planet. */
void aiUpdateThreatMap();
/** New-game set-up of the alien planet-owner values, then the threat map. */
void aiInitNewGame();
/** Per-owner military production values from difficulty and galaxy size. */
void aiSetProductionDefaults();
/** Switches an owner's computer turn off. */
void aiDeactivateOwner(int32_t owner);
/** Relations decay and recompute of an audience day. */
void diplomacyDecayAndRecompute();
/** Espionage and diplomacy progress of the turn. */
void diplomacyRunEspionage();
/** The season-start recompute of all relations. */
void diplomacyRecomputeAll();
/** The military turn, ending with the planetary battles. */
void militaryEndTurn();
/** Military set-up of a new game. */
void militaryNewGame();

// [SECTION] After a load (called by gameLoad)

/** Redefines every owner's ship models from the hull tables. */
void fixMilitaryShip_RedefineDefineAll();
/** shipApplyModernizations on every ship model. */
void shipApplyModernizationsAll();
/** squadronComputeStats on every squadron design. */
void squadronComputeStatsAll();
/** Upgrade of a save older than version 1150: the High Command's new fields. */
void militaryHighCommandAfterLoad();

// [SECTION] Ships, designs and the High Command's shipyard counts

/** Puts the ship models and designs back to their program-start state (empty). */
void militaryShipsResetAll();
/** Records the squadrons the shipyards built last turn in the High Command record. */
void militaryHighCommandSetProduced(int32_t squadrons);
/** Records the squadrons decommissioned last turn in the High Command record. */
void militaryHighCommandSetDecommissioned(int32_t squadrons);

// [SECTION] Fleets read by the battles

/** The average Competence of a fleet's officers (fleet 0 the placeholder record). */
float militaryFleetCompetence(int32_t fleet);
/** The average Charisma of a fleet's officers (fleet 0 the placeholder record). */
float militaryFleetCharisma(int32_t fleet);
/** Adds to a fleet's total of a force kind (FLEETFORCE_) after a change on a planet. */
void militaryFleetAddForce(int32_t fleet, int32_t kind, int32_t delta);

// [SECTION] Star map queries

/** The owner's space forces on the planet (CPlanet::sfTotal in the design); 0 for bad ids. */
int32_t planetSfTotal(int32_t planet, int32_t owner);
/** Whether the Empire may attack the planet now (war and truce with its owner). */
bool militaryPlanetConquestAllowed(int32_t planet);
/** The house whose crest stands for imperial fleet 1..7 when it operates in the sector, else 0. */
int32_t militaryFleetHouseInSector(int32_t fleet, int32_t sector);

// [SECTION] Court cards

/** The admiral (office 12) of imperial fleet 1..7; 0 when it has none. */
int32_t militaryFleetAdmiral(int32_t fleet);
/** The Empire's total tactical bonus against the owner from all High Command staff officers. */
int32_t militaryStaffTacticalBonus(int32_t owner);
/** The name of diplomat position 1..4: "All Minor Races", or the major race holding it. */
const char* diplomatGetPositionName(int32_t position);
