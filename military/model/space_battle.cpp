// space_battle.cpp: space battle resolution and casualties (see space_battle.h).
#include "military/model/space_battle.h"

#include <algorithm>

#include "empire/model/empire_services.h"
#include "engine/core/log.h"
#include "game/model/records.h"
#include "game/model/rules.h"
#include "military/model/fleets.h"
#include "military/model/military_services.h"
#include "military/model/military_turn.h"
#include "military/model/squadrons.h"

/** Ratio bonus of numerical superiority, int((min(own / enemy, 3) - 1) x 30) above 1, in
 *  integers: a binary fraction would drop a point where the ratio is exact (5 v 3 is 20). */
int32_t battleRatioBonus(int32_t own, int32_t enemy)
{
    // Widened to 64 bits because three times the enemy count, or the difference times 30, can pass
    // the int32 limit. An enemy count below 1 is taken as 1, so the division below cannot fail.
    const int64_t o = own, e = std::max(1, enemy);
    if (o <= e) return 0;
    // From 3 : 1 upwards the bonus stays at 60. Just below, 8 v 3 gives 5 x 30 / 3 = 50.
    if (o >= BATTLE_RATIO_CAP * e) return (BATTLE_RATIO_CAP - 1) * BATTLE_RATIO_BONUS_PER_STEP;
    return static_cast<int32_t>((o - e) * BATTLE_RATIO_BONUS_PER_STEP / e);
}

/** The imperial fleet leading a battle on the planet. */
int32_t militaryBattleSelectFleet(CDiceSource& dice, int32_t planet)
{
    const int32_t sector = militaryPlanetSector(planet);
    // Fleets in the sector roll in number order and the first roll of 33 or more leads, so low
    // numbers are favoured. An absent fleet uses up no dice roll, because the presence test comes
    // first.
    for (int32_t f = 1; f <= BATTLE_FLEETS; ++f)
        if (militaryFleetHouseInSector(f, sector) != 0 && dice.range(1, 100) >= 33) return f;
    // Every present fleet failed its roll: the lowest-numbered one leads, so 0 is returned only
    // when no fleet is in the sector.
    for (int32_t f = 1; f <= BATTLE_FLEETS; ++f)
        if (militaryFleetHouseInSector(f, sector) != 0) return f;
    return 0;
}

/** Resolves one space battle on a planet. */
void militarySpaceBattle(CDiceSource& dice, int32_t planet, int32_t attacker, int32_t defender)
{
    // Owner 0 is refused as well as ids out of range; both ids index the owner records below.
    if (planet < 1 || planet >= PLANET_HARD_NUM || attacker < 1 || attacker >= OWNER_SLOTS || defender < 1 ||
        defender >= OWNER_SLOTS) {
        logError("militarySpaceBattle - invalid planet (%d) or owners (%d, %d) - ABORTED\n", planet, attacker,
                 defender);
        return;
    }
    const CPlanet& p = planets[planet];
    CCombatSide sides[2];
    sides[0].owner = attacker;
    sides[1].owner = defender;
    const int32_t range = militaryStarbaseRangeTactical(p.jumpsToStarbase);
    for (int32_t k = 0; k < 2; ++k) {
        CCombatSide& s = sides[k];
        const int32_t enemy = sides[1 - k].owner;
        if (s.owner == OWNER_EMPIRE) {
            s.params.fleet = militaryBattleSelectFleet(dice, planet);
            // The fleet's Competence is a stored average: its term saturates, and so does the sum.
            const int32_t competence = trunc32((militaryFleetCompetence(s.params.fleet) - 13.0f) * 4.0f);
            // Only the Empire's bonus varies with starbase range, staff and officers. A fleet
            // Competence of 15.5 adds (15.5 - 13) x 4 = 10 points, and one below 13 subtracts.
            s.params.tacticalBonus = addSat(addSat(range, owners[enemy].staffTacticalBonus), competence);
        } else {
            s.params.tacticalBonus = STARBASE_EXTENDED_RANGE_TACTICAL;
        }
        s.squadrons = planetSfTotal(planet, s.owner);
        if (s.squadrons < 1) {
            logError("militarySpaceBattle - no combat units! - PARANOIA CHECK - CRASH PROTECT\n");
            // Keeps the ratios in the log line below from dividing by zero. A loss charged to this
            // assumed squadron finds nothing to remove on the planet, since the casualty step
            // takes no more than its counters hold.
            s.squadrons = 1;
        }
    }
    // Needs its own loop: each bonus compares both squadron counts, and the loop above has them
    // both only when it ends.
    for (int32_t k = 0; k < 2; ++k) sides[k].ratioBonus = battleRatioBonus(sides[k].squadrons, sides[1 - k].squadrons);
    const bool devLog = planetDeveloperMarker(planet);
    if (devLog)
        logDev("militarySpaceBattle #%d vs #%d on %s - Squadrons: %d/%d, SquadronsRatio: %.2f / %.2f (%+d%% / %+d%%), "
               "Relative bonus (for Att) %+d%%\n",
               attacker, defender, p.name, sides[0].squadrons, sides[1].squadrons,
               static_cast<double>(sides[0].squadrons) / sides[1].squadrons,
               static_cast<double>(sides[1].squadrons) / sides[0].squadrons, sides[0].ratioBonus, sides[1].ratioBonus,
               0);
    sides[0].params.extraWeapons = 0;
    // The planet's defences fight as extra weapons for the defender alone.
    sides[1].params.extraWeapons = p.defences;
    int32_t lost[2] = {0, 0};
    calculateCombatLoses(dice, 0, sides[0], sides[1], lost[0], lost[1], devLog);
    for (int32_t k = 0; k < 2; ++k) {
        const int32_t owner = sides[k].owner, enemy = sides[1 - k].owner;
        militarySquadronApplyCasualties(planet, owner, lost[k]);
        // Summed over the turn's battles: saturated, as the squadrons a save holds may be many.
        int32_t* counters = owners[owner].warCounters;
        if (enemy == OWNER_EMPIRE)
            counters[WARCOUNTER_LOST_AGAINST_EMPIRE] = addSat(counters[WARCOUNTER_LOST_AGAINST_EMPIRE], lost[k]);
        if (owner == OWNER_EMPIRE) {
            // The Empire's losses are also kept in the enemy's record, so they can be told apart
            // by opponent.
            int32_t& againstEnemy = owners[enemy].warCounters[WARCOUNTER_EMPIRE_LOST_AGAINST];
            againstEnemy = addSat(againstEnemy, lost[k]);
        }
        counters[WARCOUNTER_LOST_ALL] = addSat(counters[WARCOUNTER_LOST_ALL], lost[k]);
    }
}

/** Turns one simulated battle into squadron losses. */
void calculateCombatLoses(CDiceSource& dice, int32_t relativeBonus, CCombatSide A, CCombatSide D,
                          int32_t& lossesAttacker, int32_t& lossesDefender, bool logFlag)
{
    // Net advantage of the attacker in percent. With 8 v 3 squadrons and no relative bonus it is
    // 50, so A fights at 150 % HP and D at 100 %. A negative value raises D instead; neither side
    // goes below 100.
    const int32_t t = relativeBonus + A.ratioBonus - D.ratioBonus;
    // The HP multiplier 1 + t x 0.01 as the percentage 100 + t.
    A.params.hpPercent = t > 0 ? 100 + t : 100;
    D.params.hpPercent = t < 0 ? 100 - t : 100;
    const int32_t designA = A.owner >= 0 && A.owner < OWNER_SLOTS ? owners[A.owner].productionDesign : 0;
    const int32_t designD = D.owner >= 0 && D.owner < OWNER_SLOTS ? owners[D.owner].productionDesign : 0;
    const int32_t count = static_cast<int32_t>(militarySquadrons.size());
    // Equal ratios stand when a design is missing, so both sides then lose the same share and only
    // the squadron counts make a difference.
    float rA = 0.5f, rD = 0.5f;
    // Design 0 counts as none, which is also what an owner id out of range yields above.
    if (designA <= 0 || designA >= count || designD <= 0 || designD >= count) {
        logWarning("[battle] calculateCombatLoses: one or more squadrons not found - simulate the result instead - "
                   "RESULTS PROTECT\n");
    } else {
        battleSimRun(dice, designA, designD, A.params, D.params, rA, rD);
    }
    const int32_t nA = std::max(0, A.squadrons), nD = std::max(0, D.squadrons);
    int32_t LA = 0, LD = 0, M = 0;
    combatLossesFromRatios(nA, nD, rA, rD, LA, LD, M);
    lossesAttacker = LA;
    lossesDefender = LD;
    if (!logFlag) return;
    logDev(" calculateCombatLoses - SquadronsStart: %d/%d (%+d%%/%+d%%) SquadronsLost: %d/%d\n", nA, nD, A.ratioBonus,
           D.ratioBonus, LA, LD);
    logDev("  Total bonus (for Att): %+d%%\n", t);
    logDev("  HP survival ratio: %.2f / %.2f, MaxLoses:%d, ShareOfMaxLoses: x%.2f / x%.2f\n", static_cast<double>(rA),
           static_cast<double>(rD), M, static_cast<double>(1.0f - rA), static_cast<double>(1.0f - rD));
}

/** The losses of two sides from their survival ratios. */
void combatLossesFromRatios(int32_t nA, int32_t nD, float rA, float rD, int32_t& LA, int32_t& LD, int32_t& maxLoss)
{
    // The clamps at the end need an upper bound of at least 0.
    nA = std::max(0, nA);
    nD = std::max(0, nD);
    const int32_t m = std::min(nA, nD);
    // The smaller side sets the scale: up to 10 squadrons all of them can be lost, beyond that
    // half plus 5. For 30 v 20, m is 20 and M is 15.
    const int32_t M = std::min(m, m / 2 + 5);
    const int32_t cap = std::min(10, M);
    const float sA = 1.0f - rA, sD = 1.0f - rD;
    maxLoss = M;
    // Saturated: with squadron counts near the int32 limit the second sum passes it.
    LA = trunc32(static_cast<float>(M) * sA);
    LD = trunc32(static_cast<float>(M) * sD);
    // One small loss raises both sides. With 30 v 20 and ratios 0.75 and 0.5, the first sums are 3
    // and 7, both below the cap of 10; they become 3 + 1 + 3.75, cut to 7, and 7 + 1 + 7.5, cut to
    // 15.
    if (LA < cap || LD < cap) {
        LA = trunc32(static_cast<float>(LA) + 1.0f + static_cast<float>(M) * sA);
        LD = trunc32(static_cast<float>(LD) + 1.0f + static_cast<float>(M) * sD);
    }
    // An attacker of fewer than 10 squadrons facing ten times its number is wiped out, as M then
    // equals nA: 3 v 30 loses 3. The defender has no such rule.
    if (nA < 10 && static_cast<int64_t>(nD) >= 10LL * nA) LA = M;
    // The harder-hit side, if small and past 60 % HP loss, loses M in place of the sum above. M
    // follows the smaller side, so 8 v 3 costs the attacker 3 and leaves it 5.
    if (sA > sD && sA > 0.6f && nA < 10) LA = M;
    if (sD > sA && sD > 0.6f && nD < 10) LD = M;
    if (sA > sD) LA = std::max(LA, 1);
    if (sD > sA) {
        LD = std::max(LD, 1);
        if (LA < 1 && static_cast<int64_t>(nA) < 3LL * nD) LA = 1;
    }
    if (sA > sD && LD < 1 && static_cast<int64_t>(nD) < 3LL * nA) LD = 1;
    // Must come last, as the sums and minimums above can pass a side's strength. In 4 v 4 with
    // ratios 0.25 and 0.5 the defender's sum is 2 + 1 + 2 = 5, cut here to 4.
    LA = std::clamp(LA, 0, nA);
    LD = std::clamp(LD, 0, nD);
}

/** Removes an owner's lost squadrons from the planet. */
void militarySquadronApplyCasualties(int32_t planet, int32_t owner, int32_t losses)
{
    if (planet < 1 || planet >= PLANET_HARD_NUM || owner < 0 || owner >= OWNER_SLOTS || losses <= 0) return;
    CPlanet& p = planets[planet];
    CPlanetOwner& po = planetOwners[planet][owner];
    int32_t left = losses;
    // Takes what it can from one counter and lowers the remaining losses by the same amount. A
    // counter at or below zero is left alone.
    auto take = [&](int32_t& counter) {
        const int32_t k = std::max(0, std::min(left, counter));
        counter -= k;
        left -= k;
        return k;
    };
    if (owner == OWNER_EMPIRE) {
        for (int32_t f = 1; f <= BATTLE_FLEETS && left > 0; ++f) {
            CPlanetFleetCounters& c = p.fleets[f];
            // The two arrays run in parallel, so their order must match. Each fleet is emptied in
            // this order before the next is touched: 7 losses against 4 offensive, 2 third and 5
            // patrol take 4, 2 and 1.
            int32_t* counters[4] = {&c.offensive, &c.third, &c.patrol, &c.defensive};
            const int32_t kinds[4] = {FLEETFORCE_OFFENSIVE, FLEETFORCE_THIRD, FLEETFORCE_PATROL, FLEETFORCE_DEFENSIVE};
            for (int32_t n = 0; n < 4; ++n) {
                const int32_t k = take(*counters[n]);
                // The fleet's own force count has to follow the planet counter, or the two would
                // drift apart.
                if (k > 0) militaryFleetAddForce(f, kinds[n], -k);
                // These counters are changed directly, so without the mark planetSfTotal would
                // return the old total to the next battle here.
                po.sfDirty = 1;
            }
        }
    }
    // Reached by the Empire only with what its fleets could not cover; reserves go last.
    for (int32_t kind : {SPACEFORCE_OFFENSIVE, SPACEFORCE_DEFENSIVE, SPACEFORCE_RESERVE}) {
        take(po.spaceForces[kind]);
        po.sfDirty = 1;
    }
}

/** Removes the Empire's losses of the turn from its squadron designs. */
void militarySquadronApplyAllCasualtiesPlayer(int32_t losses)
{
    if (militarySquadrons.empty() || losses <= 0) return;
    const int32_t chunk = losses / 10;
    int32_t left = losses;
    // Each pass takes up to a tenth of the losses from every design, which spreads them. With 35
    // losses and three designs of 20 active, a pass takes 3 from each until the fourth finishes
    // the last 8 as 3, 3 and 2. The twelfth pass drops the limit and takes whatever the designs
    // still have.
    for (int32_t pass = 0; pass < 12; ++pass) {
        int32_t take = pass == 11 ? left : std::max(1, chunk);
        take = std::min(take, left);
        if (take < 1) break;
        for (int32_t i = static_cast<int32_t>(militarySquadrons.size()) - 1; i >= 1; --i) {
            // The remainder shrinks within a pass, so the share is cut again before each design;
            // otherwise the pass could remove more than was lost.
            take = std::min(take, left);
            CSquadron& d = militarySquadrons[static_cast<size_t>(i)];
            if (d.isTemplate || d.owner != OWNER_EMPIRE || d.active <= 0) continue;
            const int32_t k = std::min(d.active, take);
            d.lossesTotal = addSat(d.lossesTotal, k);  // lifetime counters of a design
            d.lossesLastTurn = addSat(d.lossesLastTurn, k);
            // Available and active fall together, by no more than the active count.
            d.available -= k;
            d.active -= k;
            left -= k;
        }
    }
}
