// special_factions.h: the special alien factions with fixed owner numbers and rules of
// their own: the Annihilators and their rifts (3), the Arachnids (4), The Hive with its
// overminds (5), the spreading owners (6 and 8), the Mechatrons (9) and the raiders (11);
// the shared spreading and invasion routines and the creation of forces on a planet.
//
// Every force lands in the faction's offensive space forces on the target planet
// (aiCreateMilitary); the planetary war fights it. A distance of the threat map that the
// flood did not reach (-1 homeworld jumps) counts as out of range: no force is sent from
// or to there.
#pragma once
#include <cstdint>

#include "engine/core/dice.h"
#include "game/model/record_ids.h"

// [SECTION] Constants

/** The spread radius of owner 8's zone (homeworld jumps). */
constexpr int32_t FACTION_ZONE_RADIUS = 4;
/** Standing of a Mechatron burrow (owner 9's row), of an overmind (owner 5's row). */
constexpr int32_t FACTION_BURROW_STANDING = 3;
constexpr int8_t FACTION_OVERMIND_STANDING = PLANETSTATUS_HOMEWORLD;  // the Hive's homeworld
/** The Arachnids: wake after this many turns asleep while holding the nest, sleep after
 *  this many awake, and wake at the game's start turn + 5. */
constexpr int32_t ARACHNIDS_SLEEP_TURNS = 50;
constexpr int32_t ARACHNIDS_AWAKE_TURNS = 25;
constexpr int32_t ARACHNIDS_FIRST_WAKE = 5;
/** The Hive wakes every fifth turn for two turns; overminds up to difficulty / 3 + 3. */
constexpr int32_t HIVE_PERIOD = 5;
constexpr int32_t HIVE_AWAKE_TURNS = 2;
constexpr int32_t HIVE_SPAWN_CHANCE = 33;
constexpr int32_t HIVE_RANGE = 4;
/** The Mechatrons invade on turns W + 5 .. W + 8 and then every 50 turns (8 with the
 *  developer switch "Fast Action AI"). */
constexpr int32_t MECHATRONS_FIRST_INVASION = 5;
constexpr int32_t MECHATRONS_LAST_FIRST_WAVE = 8;
constexpr int32_t MECHATRONS_PERIOD = 50;
constexpr int32_t MECHATRONS_PERIOD_FAST = 8;
/** The rift invasion's squadron limit. */
constexpr int32_t RIFTS_SQUADRON_LIMIT = 120;

/** The target record of the spreading routines: whose forces, the chance of double
 *  strength and its multiplier. */
struct CFactionTarget {
    int32_t owner = 0;
    int32_t doubleChance = 0;
    float multiplier = 1.0f;
};

// [SECTION] Shared routines

/** One random eligible neighbour of the planet for the owner's forces, or 0. */
int32_t aiPickNeighbourTarget(CDiceSource& dice, int32_t owner, int32_t planet);
/** Forces of the given power on every eligible neighbour (some doubled by the record). */
void aiInvadeNeighbours(CDiceSource& dice, const CFactionTarget& record, int32_t planet, float power);
/** The periodic spread of owners 6 and 8 from their planets. */
void aiSpreadFromPlanets(CDiceSource& dice, int32_t owner, float power);
/** int(power x 30) squadrons of the owner's space-force kind (SPACEFORCE_) on the planet;
 *  nothing below one squadron. */
void aiCreateMilitary(int32_t owner, int32_t planet, float power, int32_t kind);

// [SECTION] The factions' turns

/** Every faction in its order: The Hive, owner 6, the Arachnids, owner 11, owner 8, the
 *  Mechatrons. */
void aiRunSpecialFactions(CDiceSource& dice);
void aiRunTheHive(CDiceSource& dice);
void aiRunSpecialOwner6(CDiceSource& dice);
void aiRunArachnids(CDiceSource& dice);
void aiRunSpecialOwner11(CDiceSource& dice);
void aiRunSpecialOwner8(CDiceSource& dice);
void aiRunMechatrons(CDiceSource& dice);
/** Spawns an overmind of The Hive; returns its planet (0 when no planet qualifies). */
int32_t aliensSpawnOvermindAt();
/** Seals every transdimensional rift (report, stability, rift storyline off). */
void aliensSealRifts();
/** Whether the turn is a Mechatron invasion turn for wake turn W. */
bool mechatronsInvasionTurn(int32_t turn, int32_t wakeTurn);
