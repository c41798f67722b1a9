// planetsetup.h: the opening map of a new game.
//
// newgameSetupPlanets resets the planets, has the galaxy generator lay out systems and
// lanes, marks planets near singularities and on the rim, places the homeworlds with
// their starting zones, plays the short pre-game expansion of the owners (the Empire's
// growth to its starting size among it), names every planet, resets the diplomacy
// matrix, chooses the Empire's core worlds and megalopolises and rolls every planet's
// type, star, moon, cities, natives, features and rare resource. Every random number
// comes from the game's dice (randomRange) but the race order: the shuffles that choose
// which major and minor races take part and the order they are placed in come from the
// shuffle source (engine/core/shuffle.h), which draws nothing from the dice. One seed
// gives one galaxy of stars and lanes; which races settle where does not repeat with it
// (it does in the tests, which seed the shuffle source).
#pragma once
#include <cstdint>

/** Planets forced to Terran near the capital (at most this many). */
constexpr int32_t SETUP_TERRAN_NEAR_CAPITAL = 3;
/** Draws of findRandomEmptyPlanet per placed homeworld. */
constexpr int32_t SETUP_HOMEWORLD_DRAWS = 20;
/** Pre-game spread steps (the spread ends after this turn). */
constexpr int32_t SETUP_PREGAME_TURNS = 15;
/** The Empire's pre-game growth rule holds up to this turn. */
constexpr int32_t SETUP_EMPIRE_SPREAD_TURN_MAX = 50;
/** A minor race spreads while it holds fewer planets than this. */
constexpr int32_t SETUP_MINOR_RACE_PLANETS_MAX = 8;
/** Most core worlds chosen at the start. */
constexpr int32_t SETUP_CORE_WORLDS_MAX = 30;
/** Fortress World factors of the defence limits (planet phase). */
constexpr float SETUP_FORTRESS_DEFENCE_FACTOR = 3.0f;
constexpr float SETUP_FORTRESS_TROOPS_FACTOR = 5.0f;

/** Rare resource stock of a new galaxy by rare resource id (0 where none is dealt). */
int32_t setupRareResourceStock(int32_t id);

/** Builds the opening map; see the file comment. */
void newgameSetupPlanets(int32_t setupTurn, int32_t enableSpecialRaces, int32_t majorRaces, int32_t minorRaces);
/** Places every homeworld with its starting zone and plays the pre-game spread. */
void newgamePlaceHomeworldsAndPregame(int32_t setupTurn, int32_t enableSpecialRaces, int32_t majorRaces,
                                      int32_t minorRaces);
/** Places an owner's homeworld at the lowest-numbered free planet of the best distance
 *  band; returns the planet, 0 when none qualifies. */
int32_t newgameSetPlanetOwner(int32_t owner, int32_t nearDistance, int32_t farDistance, int32_t minJumps);
/** One pre-game turn of the spread. */
void newgameAutoConquestStep();
/** Resets the diplomacy matrix and sets the starting wars. */
void newgameResetDiplomacy();
/** Chooses the Empire's core worlds and its megalopolises. */
void newgamePlaceMegalopolis();
