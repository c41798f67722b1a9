// turnsteps.h: the step bodies of a turn that only the end of turn and the new game run.
//
// Exploration, outposts and colonization, population growth, cities and infrastructure,
// owner totals, happiness, recon, governors, planetary troops, quadrants and planet
// counts. They run over the global records; loops run over planets 1..lastPlanet and,
// unless said, only over ordinary systems.
//
// Planet rules that subsystems call as well live below the flow: the maximum cities and
// the communication bands in the base (game/model/planet_rules.h), the cities-output
// bonus, loyalty and annexation with the planets (empire/model/empire_services.h), the
// season start with the council (court/model/court_services.h).
#pragma once
#include <cstdint>

#include "empire/model/empire_services.h"
#include "game/model/planet_rules.h"
#include "game/model/rules.h"

// [SECTION] Food factors of the owner totals

/** The Empire's food need: the races' needs times this factor, then the extra rules'
 *  factors ("Big Belly Population": the people eat 50% more; "Tiny Belly Population":
 *  50% less). */
constexpr double FOOD_REQUIRED_FACTOR = 1.2;
constexpr double FOOD_BIG_BELLY_FACTOR = 1.5;
constexpr double FOOD_TINY_BELLY_FACTOR = 0.5;

// [SECTION] Planet phase steps

/** Explores one system: the frontier planet nearest the exploration centre. */
void exploreNextSystem();
/** Outposts, alien colonization and decay, then the Empire's colonization ships. */
void colonizationTurn();
/** Capacity, growth and decline of every race on every planet. */
void endTurnPopulationGrowth();
/** Maximum cities, cities, infrastructure and decay. */
void endTurnPlanetDevelopment();
/** Food, minerals, economy and manufacturing totals of every owner. */
void endTurnOwnerTotals();
/** Recomputes the happiness sources and the total happiness. */
void stabilityCompute();
/** Recon flags from owned planets and shared reconnaissance. */
void planetsUpdateReachable();
/** Gives a governor to every Empire planet that needs one. */
void governorsEnsureAssigned();
/** Ground troops and defensive installations grow on held planets. */
void endTurnPlanetOwners();
/** Distance from the centre, quadrant and sector of every planet slot. */
void planetsAssignQuadrants();
/** The same, at new game and after a load. */
void planetsAssignQuadrantsAll();
/** Planet counts, cities and population totals of owners 1..ownerCount-1. */
void ownersPlanetStats();
