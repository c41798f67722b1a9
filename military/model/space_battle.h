// space_battle.h: space battles of the planetary war. One simulated battle between the
// two owners' production designs, with bonuses for numerical superiority, starbase
// range, staff and the leading fleet's officers, decides how many squadrons each side
// loses; the losses are taken from the owners' forces on the planet, counted in the war
// counters, and the Empire's losses of the turn are taken from its squadron designs.
#pragma once
#include <cstdint>

#include "engine/core/dice.h"
#include "military/model/battle_sim.h"

/** Imperial fleets 1..7. */
constexpr int32_t BATTLE_FLEETS = 7;
/** Numerical superiority counts up to 3 : 1, 30 % of HP per step of the ratio above 1. */
constexpr int32_t BATTLE_RATIO_CAP = 3;
constexpr int32_t BATTLE_RATIO_BONUS_PER_STEP = 30;

// The space-force kinds SPACEFORCE_ of an owner on a planet are in game/model/record_ids.h.
/** Counters of an imperial fleet on a planet. */
constexpr int32_t FLEETFORCE_DEFENSIVE = 0;
constexpr int32_t FLEETFORCE_PATROL = 1;
constexpr int32_t FLEETFORCE_THIRD = 2;
constexpr int32_t FLEETFORCE_OFFENSIVE = 3;

/** One side of calculateCombatLoses. */
struct CCombatSide {
    int32_t owner = 0;
    int32_t squadrons = 0;     ///< its space forces on the planet
    int32_t ratioBonus = 0;    ///< percent, from numerical superiority
    CBattleSideParams params;  ///< the HP percentage is set by calculateCombatLoses
};

/** Ratio bonus of numerical superiority: int((min(own / enemy, 3) - 1) x 30) above 1:1,
 *  else 0; computed exactly (5 v 3 is 20, 7 v 6 is 5). */
int32_t battleRatioBonus(int32_t own, int32_t enemy);
/** The imperial fleet (1..7) that leads a battle on the planet, or 0. */
int32_t militaryBattleSelectFleet(CDiceSource& dice, int32_t planet);
/** Resolves one space battle on a planet between an attacker and a defender. */
void militarySpaceBattle(CDiceSource& dice, int32_t planet, int32_t attacker, int32_t defender);
/** The losses of two sides of nA and nD squadrons with HP survival ratios rA and rD;
 *  maxLoss receives the computed maximum loss min(m, m / 2 + 5) of m = min(nA, nD). The
 *  rule that adds 1 + maxLoss x share again while a loss is below min(10, maxLoss) may
 *  take a loss above maxLoss; only the side's own squadrons bound it. */
void combatLossesFromRatios(int32_t nA, int32_t nD, float rA, float rD, int32_t& LA, int32_t& LD, int32_t& maxLoss);
/** Turns one simulated battle of the two owners' production designs into squadron losses. */
void calculateCombatLoses(CDiceSource& dice, int32_t relativeBonus, CCombatSide attacker, CCombatSide defender,
                          int32_t& lossesAttacker, int32_t& lossesDefender, bool logFlag);
/** Removes an owner's lost squadrons from the planet (imperial fleets first; surplus dropped). */
void militarySquadronApplyCasualties(int32_t planet, int32_t owner, int32_t losses);
/** Removes the Empire's losses of the turn from its squadron designs in active duty,
 *  newest first, a tenth per pass. */
void militarySquadronApplyAllCasualtiesPlayer(int32_t losses);
