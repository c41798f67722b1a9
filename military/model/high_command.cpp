// high_command.cpp: the Imperial High Command's turn: the capacities scaled to the
// squadrons in service, the Border Guard targets, garrisons and fleet counters moved
// toward them, conquest orders, Strategic Reserve reinforcements and fleet offensives;
// the alien owners' garrisons follow the same target rule (see military_turn.h).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "court/model/court_services.h"
#include "engine/core/log.h"
#include "game/model/records.h"
#include "game/model/report.h"
#include "game/model/rules.h"
#include "military/model/alien_ai.h"
#include "military/model/fleets.h"
#include "military/model/military_services.h"
#include "military/model/military_turn.h"
#include "military/model/space_battle.h"
#include "military/model/space_forces.h"
#include "military/model/squadrons.h"

namespace {

/** Border Guard target per planet at most; fleet defensive or patrol target at most. */
constexpr int32_t BORDERGUARD_TARGET_MAX = 100;
constexpr int32_t FLEET_PLANET_TARGET_MAX = 50;
/** Fleet counters move this much per turn toward their targets; lose this outside. */
constexpr int32_t FLEET_COUNTER_STEP = 5;
constexpr int32_t FLEET_COUNTER_DECAY = 10;
/** Garrison steps per turn: trunc(100 x 10 / 50) for the Empire, trunc(60 x 10 / 50) else. */
constexpr int32_t GARRISON_STEP_EMPIRE = 100 * 10 / 50;
// The integer arithmetic gives 12 squadrons a turn here against 20 for the Empire. The step bounds
// growth only; highCommandGarrison takes off a surplus in one turn.
constexpr int32_t GARRISON_STEP_OTHERS = 60 * 10 / 50;
/** Fewest squadrons an offensive asks for. */
constexpr int32_t OFFENSIVE_MINIMUM = 10;
/** Score terms of an offensive candidate. */
constexpr int32_t OFFENSIVE_SCORE_BASE = 100;
// These bonuses work together with offensiveThreshold: 1000 and 100000 are far larger than the
// usual distance and neighbour terms, so they decide in which round a planet is tried.
constexpr int32_t OFFENSIVE_SCORE_ONE_FOREIGN = 100;
constexpr int32_t OFFENSIVE_SCORE_ENCLOSED = 1000;
constexpr int32_t OFFENSIVE_SCORE_HIGH_PRIORITY = 100000;
constexpr int32_t OFFENSIVE_ROUNDS = 20;
/** Attack and defence shares of the fleet focuses. */
constexpr double FOCUS_MAJOR_SHARE = 0.7;
constexpr double FOCUS_MINOR_SHARE = 0.3;
// The attack and defence shares add up to 1 for each focus (0.7 + 0.3 or 0.5 + 0.5), so a fleet
// without a mission splits its whole size between the two targets.
constexpr double FOCUS_BALANCED_SHARE = 0.5;

/** Moves a fleet target toward T by a fifth of T per turn (both directions). */
int32_t moveTargetToward(int32_t current, double T)
{
    // Example with T = 50: 20 becomes 30, 45 would become 55 and is held at 50, and 75 becomes 65.
    // The step is a fifth of T, not of the remaining gap.
    double c = current;
    if (T > c) {
        c = std::trunc(c + T / 5.0);
        if (c > T) c = std::trunc(T);
    }
    // After a rise c is at most T, so this branch does not undo the step above.
    if (c > T) {
        c = std::trunc(c - T / 5.0);
        if (T > c) c = std::trunc(T);
    }
    return truncateToInt32(c);
}

/** The threshold of an offensive round k (1..20). */
int64_t offensiveThreshold(int32_t k)
{
    // The thresholds run 99990, 980, then 170 down to 10 in steps of 10 for rounds 3 to 19. The
    // last round's huge negative value lets in the remaining candidates, whatever their distance
    // has cost them.
    if (k == 1) return OFFENSIVE_SCORE_HIGH_PRIORITY - 10 * k;
    if (k == 2) return OFFENSIVE_SCORE_ENCLOSED - 10 * k;
    if (k < OFFENSIVE_ROUNDS) return 200 - 10 * k;
    return -9999999;
}

/** A fleet's offensive squadrons not yet deployed (never below 0). */
int32_t fleetAvailable(const CFleet& f)
{
    // The subtraction is done in double so that it cannot overflow int32_t. A fleet whose target
    // has dropped below what it already has on planets yields 0, not a negative number of
    // squadrons.
    return std::max(0, truncateToInt32(static_cast<double>(f.targets[FLEETFORCE_OFFENSIVE]) - f.offensiveDeployed));
}

/** Strategic Reserve squadrons still free this turn (never below 0). */
int32_t reserveFree()
{
    // reserveDeployed changes during the turn as reinforcements and offensives draw on the
    // reserve, so the result must be asked for anew before each use and not kept.
    return std::max(0, truncateToInt32(static_cast<double>(owners[OWNER_EMPIRE].strategicReserveInUse) -
                                       highCommand.reserveDeployed));
}

/** Whether a fleet may take part in an offensive in the sector. */
bool fleetCanAttack(int32_t f, int32_t sector)
{
    // The validity check has to come before the vector is indexed. A traitor fleet is refused both
    // as the leader of an offensive and as a helper.
    if (!militaryFleetValid(f)) return false;
    const CFleet& fleet = militaryFleets[static_cast<size_t>(f)];
    return fleet.operatesIn(sector) && !fleet.traitor;
}

/** Lane neighbours of a planet owned by the Empire and by anybody else. */
void countNeighbours(const CPlanet& p, int32_t& imperial, int32_t& other)
{
    imperial = other = 0;
    // The second bound keeps the index within eight lanes even if laneCount holds more. Lanes that
    // lead to no valid planet number count for neither side, while an unowned neighbour counts as
    // other.
    for (int32_t l = 0; l < p.laneCount && l < 8; ++l) {
        const int32_t q = p.lanes[l];
        if (q <= 0 || q >= PLANET_HARD_NUM) continue;
        if (planets[q].owner == OWNER_EMPIRE) ++imperial;
        else ++other;
    }
}

/** Step 2a-2c: garrisons: the reserve and the fleets' offensive counters on a secure
 *  planet join its Border Guard, which moves toward its target. */
void highCommandGarrison(int32_t i, int32_t o, bool secure)
{
    CPlanet& p = planets[i];
    int32_t step = GARRISON_STEP_OTHERS;
    if (o == OWNER_EMPIRE) {
        // The reserve is added to the defensive force before it is zeroed; the other order would
        // lose the squadrons. This merging happens whether or not the planet is secure, as secure
        // is tested only for the step toward the target at the end.
        planetSfAdd(i, o, SPACEFORCE_DEFENSIVE, planetSfGet(i, o, SPACEFORCE_RESERVE));
        planetSfSet(i, o, SPACEFORCE_RESERVE, 0);
        const int32_t sector = militaryPlanetSector(i);
        for (int32_t f = FLEET_FIRST; f <= FLEET_LAST; ++f) {
            CPlanetFleetCounters& c = p.fleets[f];
            // A fleet without defensive squadrons on this planet is passed over, so its offensive
            // squadrons stay offensive.
            if (!militaryFleetValid(f) || !militaryFleets[static_cast<size_t>(f)].operatesIn(sector) ||
                c.defensive == 0)
                continue;
            // The offensive squadrons join the same fleet's defensive counter, not the Border
            // Guard's own force, so they still belong to the fleet.
            c.defensive = truncateToInt32(static_cast<double>(c.defensive) + c.offensive);
            c.offensive = 0;
            // The counters were written directly and not through planetSfAdd, so the Empire's
            // forces on the planet must be marked as changed here.
            planetSfMarkDirty(i, OWNER_EMPIRE);
        }
        step = GARRISON_STEP_EMPIRE;
    } else {
        // Other owners have no fleet counters to fold in, so both their reserve and their
        // offensive force go straight into the defensive force.
        planetSfAdd(i, o, SPACEFORCE_DEFENSIVE, planetSfGet(i, o, SPACEFORCE_RESERVE));
        planetSfSet(i, o, SPACEFORCE_RESERVE, 0);
        planetSfAdd(i, o, SPACEFORCE_DEFENSIVE, planetSfGet(i, o, SPACEFORCE_OFFENSIVE));
        planetSfSet(i, o, SPACEFORCE_OFFENSIVE, 0);
    }
    // 64-bit values keep g + step from overflowing. With the Empire's step of 20 and a target of
    // 50, a garrison of 10 gains 20, one of 45 gains 5, and one of 70 loses 20 at once.
    const int64_t t = p.borderGuardTarget, g = planetSfGet(i, o, SPACEFORCE_DEFENSIVE);
    const int64_t move = t >= g + step ? step : t - g;
    if (secure && move != 0) planetSfAdd(i, o, SPACEFORCE_DEFENSIVE, truncateToInt32(static_cast<double>(move)));
}

/** Step 2d: the fleets' defensive and patrol counters on an imperial planet. */
void highCommandFleetCounters(int32_t i, bool secure)
{
    CPlanet& p = planets[i];
    const int32_t sector = militaryPlanetSector(i);
    for (int32_t f = FLEET_FIRST; f <= FLEET_LAST; ++f) {
        if (!militaryFleetValid(f)) continue;
        const CFleet& fleet = militaryFleets[static_cast<size_t>(f)];
        CPlanetFleetCounters& c = p.fleets[f];
        planetSfMarkDirty(i, OWNER_EMPIRE);
        if (!fleet.operatesIn(sector)) {
            // Outside its sectors a fleet loses 10 from each of the three counters a turn, down to
            // 0, secure planet or not. Its offensive counter is left alone.
            for (int32_t* counter : {&c.defensive, &c.patrol, &c.third})
                if (*counter != 0) *counter = std::max(0, addSat(*counter, -FLEET_COUNTER_DECAY));
            continue;
        }
        // prioritySum must already be this turn's sum from militaryHighCommandPrepareTurn. The
        // planet gets its share of the fleet's target: priority 4 of a sum of 40 with a target of
        // 200 gives 20, and no planet is assigned more than 50. A sum of 0 gives 0 and avoids the
        // division.
        const double P = p.defensivePriority, S = fleet.prioritySum;
        const int32_t targets[2] = {
            S != 0 ? std::min(FLEET_PLANET_TARGET_MAX, truncateToInt32(P * fleet.targets[FLEETFORCE_DEFENSIVE] / S))
                   : 0,
            S != 0 ? std::min(FLEET_PLANET_TARGET_MAX, truncateToInt32(P * fleet.targets[FLEETFORCE_PATROL] / S)) : 0};
        int32_t* counters[2] = {&c.defensive, &c.patrol};
        for (int32_t k = 0; k < 2; ++k) {
            int32_t& n = *counters[k];
            // Growth needs a secure planet and stops at the target; the reduction on the next line
            // happens even on a planet that is not secure.
            if (secure && n < targets[k]) n = std::min(n + FLEET_COUNTER_STEP, targets[k]);
            if (n > targets[k]) n = std::max(0, addSat(n, -FLEET_COUNTER_STEP));
        }
    }
}

/** Step 2e-2g: conquest orders and the reinforcement request. */
void highCommandOrders(int32_t i, int32_t o)
{
    CPlanet& p = planets[i];
    // A new order needs a foreign owner, so an unowned planet gets none here. Testing
    // conquestOrder first keeps the report from being filed again each turn while the order
    // stands.
    if (o != OWNER_NONE && o != OWNER_EMPIRE && p.claimed && !p.conquestOrder && !p.withdrawOrder &&
        militaryPlanetConquestAllowed(i)) {
        p.conquestOrder = 1;
        // The name may fill its whole field without a terminator, so its length is bounded by the
        // field size.
        const std::string name(p.name, strnlen(p.name, sizeof p.name));
        char title[96];
        std::snprintf(title, sizeof title, "Conquest of %s ordered", name.c_str());
        reportAddPlanet(REPORT_KIND_ORDERS, i, title,
                        "Imperial High Command ordered conquest of %s since this planet is claimed by the Empire.",
                        name.c_str());
    }
    // An order lapses as soon as the claim is dropped, a withdrawal is ordered or the permission
    // ends, for example through a truce. Squadrons of the Empire on the planet also end the
    // permission, except on planet 1, so the order for a planet just attacked is dropped in a
    // later turn.
    if (p.conquestOrder && (!p.claimed || p.withdrawOrder || !militaryPlanetConquestAllowed(i))) p.conquestOrder = 0;
    // This records the request only. highCommandReinforcements decides on it after all planets
    // have been passed, when the garrisons have their new strength.
    militaryPlanetTurn[i].reinforcementRequest = highCommand.borderGuardRequestReinforcements && o == OWNER_EMPIRE &&
                                                 !p.withdrawOrder && (p.spaceBattle || p.groundBattle);
}

/** Step 3: Strategic Reserve reinforcements for imperial planets under attack. */
void highCommandReinforcements()
{
    for (int32_t i = 1; i <= lastPlanet && i < PLANET_HARD_NUM; ++i) {
        CMilitaryPlanetTurn& ts = militaryPlanetTurn[i];
        if (!ts.reinforcementRequest) continue;
        // The request is cleared before the decision, so one that is turned down does not linger.
        ts.reinforcementRequest = 0;
        const int64_t E = planetSfTotal(i, OWNER_EMPIRE);
        // M is the strongest single presence among the owners with aiActive set, not the sum of
        // them all.
        int64_t M = 0;
        for (int32_t o = 1; o < OWNER_SLOTS; ++o)
            if (owners[o].aiActive) M = std::max<int64_t>(M, planetSfTotal(i, o));
        int64_t need = E < 3 * M ? M - E : 0;
        if (highCommand.borderGuardHighPriority) need = E < M ? M - E : 0;
        // A request above the free reserve is turned down as a whole; no smaller force is sent
        // instead.
        if (need == 0 || need > reserveFree()) continue;
        const int32_t n = static_cast<int32_t>(need);
        // The count changes at once, so reserveFree() already reflects it for the next planet.
        // Planets are served in index order.
        highCommand.reserveDeployed += n;
        planetSfAdd(i, OWNER_EMPIRE, SPACEFORCE_RESERVE, n);
        const std::string name(planets[i].name, strnlen(planets[i].name, sizeof planets[i].name));
        char title[96];
        std::snprintf(title, sizeof title, "Reinforcements for %s", name.c_str());
        reportAddPlanet(
            REPORT_KIND_REINFORCEMENTS, i, title,
            "The Imperial High Command decided to send %d squadrons from the strategic reserve to reinforce "
            "%s.",
            n, name.c_str());
    }
}

/** Steps 4 and 5: offensive candidates by score, attacked in twenty rounds. */
void highCommandOffensives()
{
    std::vector<int32_t> candidates;
    for (int32_t i = 1; i <= lastPlanet && i < PLANET_HARD_NUM; ++i) {
        const CPlanet& p = planets[i];
        CMilitaryPlanetTurn& ts = militaryPlanetTurn[i];
        // The flag is reset before the filter below, so that planets which are no candidates this
        // turn do not keep last turn's value.
        ts.offensiveLaunched = 0;
        if (p.systemKind != SYSTEMKIND_NORMAL || !p.conquestOrder || p.owner == OWNER_EMPIRE ||
            planetSfTotal(i, OWNER_EMPIRE) > 0 || !militaryPlanetConquestAllowed(i))
            continue;
        int32_t imperial = 0, other = 0;
        countNeighbours(p, imperial, other);
        const int32_t hw = planetOwners[i][OWNER_EMPIRE].HWDistance;
        // Example: distance 30, four imperial neighbours and one other give 100 - 30 + 12 - 1 =
        // 81, and the bonus for a single foreign neighbour makes it 181. That misses 980 in round
        // 2 and passes 170 in round 3.
        int64_t score = OFFENSIVE_SCORE_BASE - static_cast<int64_t>(hw) + 3 * imperial - other;
        if (other == 1) score += OFFENSIVE_SCORE_ONE_FOREIGN;
        // A planet without any valid lane also has no foreign neighbour and gets this bonus.
        if (other == 0) score += OFFENSIVE_SCORE_ENCLOSED;
        if (p.operationalPriority == 1) score += OFFENSIVE_SCORE_HIGH_PRIORITY;
        ts.offensiveScore = truncateToInt32(static_cast<double>(score));
        candidates.push_back(i);
    }
    // A fleet leads at most one offensive a turn, so the planets tried in early rounds have the
    // first choice of fleets, helpers and reserve.
    for (int32_t k = 1; k <= OFFENSIVE_ROUNDS; ++k) {
        const int64_t threshold = offensiveThreshold(k);
        // Within a round the planets are taken in index order, not by score; the score only
        // decides the round.
        for (int32_t i : candidates) {
            CMilitaryPlanetTurn& ts = militaryPlanetTurn[i];
            if (ts.offensiveLaunched || ts.offensiveScore < threshold) continue;
            militaryFleetOffensive(i);
            // The planet is marked whatever militaryFleetOffensive returned, so a failed attempt
            // is not repeated in a later round of the same turn.
            ts.offensiveLaunched = 1;
        }
    }
}

}  // namespace

// [SECTION] Permission checks

/** Whether an owner may attack the planet. */
bool militaryPlanetAttackAllowed(int32_t planet, int32_t attacker)
{
    if (planet < 1 || planet >= PLANET_HARD_NUM || attacker < 1 || attacker >= OWNER_SLOTS) return false;
    const CPlanet& p = planets[planet];
    if (!militaryOnBorder(planetOwners[planet][attacker].borderDistance)) return false;
    const int32_t o = p.owner;
    // The owner must be at war with the attacker and have no truce with it. An unowned planet
    // skips this test.
    if (o > 0 && o < OWNER_SLOTS && !(diplomacy[o][attacker].war && !diplomacy[o][attacker].truce)) return false;
    // Squadrons of the Empire on somebody else's planet protect it too: the attacker must then
    // also be at war with the Empire. Planet 1 is exempt.
    if (planet != 1 && planetSfTotal(planet, OWNER_EMPIRE) > 0 &&
        !(diplomacy[OWNER_EMPIRE][attacker].war && !diplomacy[OWNER_EMPIRE][attacker].truce))
        return false;
    return true;
}

/** Whether the Empire may attack the planet. */
bool militaryPlanetConquestAllowed(int32_t planet)
{
    if (planet < 1 || planet >= PLANET_HARD_NUM) return false;
    const CPlanet& p = planets[planet];
    if (!militaryOnBorder(planetOwners[planet][OWNER_EMPIRE].borderDistance)) return false;
    const int32_t o = p.owner;
    if (o > 0 && o < OWNER_SLOTS && !(diplomacy[o][OWNER_EMPIRE].war && !diplomacy[o][OWNER_EMPIRE].truce))
        return false;
    // Unlike the check for other attackers, this one refuses a planet where the Empire already has
    // squadrons, so no second offensive is piled on the first. Planet 1 is exempt here as well.
    if (planet != 1 && planetSfTotal(planet, OWNER_EMPIRE) > 0) return false;
    return true;
}

// [SECTION] Allocation and preparation

/** Capacities scaled to the squadrons in service; fleet sizes and targets. */
void militaryHighCommandAllocateForces()
{
    // With 300 active squadrons and a capacity of 400 the factor is 0.75, so a Border Guard
    // capacity of 200 counts as 150. The factor never exceeds 1, and a capacity of 0 leaves it at
    // 1 instead of dividing by zero.
    const double A = militarySquadronCountActive(), C = game.commandCapacityTotal;
    const double c = A < C && C != 0.0 ? A / C : 1.0;
    owners[OWNER_EMPIRE].borderGuardInUse = truncateToInt32(game.borderGuardCapacity * c);
    owners[OWNER_EMPIRE].strategicReserveInUse = truncateToInt32(game.strategicReserveCapacity * c);
    // The sizes must be set before the loop below, which derives the targets from them.
    for (size_t f = 1; f < militaryFleets.size(); ++f) {
        CFleet& fleet = militaryFleets[f];
        if (fleet.inUse) fleet.size = truncateToInt32(houseGetCommandedSquadrons(fleet.sponsorHouse) * c);
    }
    for (int32_t f = FLEET_FIRST; f <= FLEET_LAST; ++f) {
        if (!militaryFleetValid(f)) continue;
        CFleet& fleet = militaryFleets[static_cast<size_t>(f)];
        double a = FOCUS_BALANCED_SHARE, d = FOCUS_BALANCED_SHARE;
        if (fleet.focus == FLEETFOCUS_ATTACK) {
            a = FOCUS_MAJOR_SHARE;
            d = FOCUS_MINOR_SHARE;
        } else if (fleet.focus == FLEETFOCUS_DEFEND) {
            a = FOCUS_MINOR_SHARE;
            d = FOCUS_MAJOR_SHARE;
        }
        // A mission takes half of the fleet and halves both shares. Size 100 with attack focus
        // gives 50 squadrons on mission, 35 offensive and 15 defensive.
        fleet.squadronsOnMission = 0;
        if (fleet.mission != 0) {
            fleet.squadronsOnMission = truncateToInt32(fleet.size * 0.5);
            a *= 0.5;
            d *= 0.5;
        }
        // The targets approach the new share over several turns, so a change of focus or size does
        // not take full effect at once. The patrol and third targets are not touched here.
        fleet.targets[FLEETFORCE_OFFENSIVE] = moveTargetToward(fleet.targets[FLEETFORCE_OFFENSIVE], fleet.size * a);
        fleet.targets[FLEETFORCE_DEFENSIVE] = moveTargetToward(fleet.targets[FLEETFORCE_DEFENSIVE], fleet.size * d);
    }
}

/** Priorities, Border Guard targets and the fleets' sums. */
void militaryHighCommandPrepareTurn()
{
    // The priorities must be refreshed first, since the sums and targets below are all built from
    // them.
    militaryDefensivePriorityUpdate();
    // The Border Guard's capacity shared out by the Empire's defensive priorities.
    int32_t prioritySum = 0;
    for (int32_t i = 1; i <= lastPlanet && i < PLANET_HARD_NUM; ++i)
        if (planets[i].owner == OWNER_EMPIRE) prioritySum += planets[i].defensivePriority;
    // The double quotient keeps fractions: 150 squadrons over a sum of 60 give 2.5 per point, so a
    // planet of priority 8 aims at 20. The maximum guards against dividing by zero when the
    // Empire's priorities sum to 0.
    const double borderGuardPerPoint =
        static_cast<double>(owners[OWNER_EMPIRE].borderGuardInUse) / std::max(1, prioritySum);
    for (int32_t f = FLEET_FIRST; f <= FLEET_LAST; ++f) {
        if (!militaryFleetValid(f)) continue;
        CFleet& fleet = militaryFleets[static_cast<size_t>(f)];
        // These are per-turn figures and are built anew below; without the reset they would grow
        // from turn to turn.
        fleet.offensiveDeployed = fleet.prioritySum = fleet.planetCount = 0;
        fleet.offensiveLaunched = 0;
    }
    highCommand.reserveDeployed = 0;
    int64_t reserve = 0;
    int64_t deployed[FLEET_RECORDS] = {};
    for (int32_t i = 1; i <= lastPlanet && i < PLANET_HARD_NUM; ++i) {
        CPlanet& p = planets[i];
        if (p.systemKind != SYSTEMKIND_NORMAL) continue;
        const int32_t o = p.owner;
        if (o == OWNER_EMPIRE) {
            p.borderGuardTarget =
                std::min(BORDERGUARD_TARGET_MAX, truncateToInt32(p.defensivePriority * borderGuardPerPoint));
            const int32_t sector = militaryPlanetSector(i);
            for (int32_t f = FLEET_FIRST; f <= FLEET_LAST; ++f) {
                if (!militaryFleetValid(f) || !militaryFleets[static_cast<size_t>(f)].operatesIn(sector)) continue;
                CFleet& fleet = militaryFleets[static_cast<size_t>(f)];
                // A planet counts for each fleet that operates in its sector, so fleets with
                // overlapping sectors both include it in their sums.
                ++fleet.planetCount;
                fleet.prioritySum += p.defensivePriority;
            }
        } else if (o > OWNER_NONE && o < OWNER_SLOTS && owners[o].aiActive) {
            // The added 2 keeps a planet of priority 0 from having a base of nothing. The cap of
            // 100 applies to the Empire's planets only.
            p.borderGuardTarget =
                truncateToInt32((p.defensivePriority + 2) * static_cast<double>(aiOwnerMilitaryFactor(o)));
        }
        // Deployed squadrons are counted on planets of any owner, since the Empire's reserve and
        // offensive forces may stand on foreign planets. The sums are 64-bit and are narrowed
        // after the loop.
        reserve += planetOwners[i][OWNER_EMPIRE].spaceForces[SPACEFORCE_RESERVE];
        for (int32_t f = FLEET_FIRST; f <= FLEET_LAST && f < FLEET_RECORDS; ++f) deployed[f] += p.fleets[f].offensive;
    }
    highCommand.reserveDeployed = truncateToInt32(static_cast<double>(reserve));
    for (int32_t f = FLEET_FIRST; f <= FLEET_LAST; ++f)
        if (militaryFleetValid(f))
            militaryFleets[static_cast<size_t>(f)].offensiveDeployed =
                truncateToInt32(static_cast<double>(deployed[f]));
}

// [SECTION] The turn

/** The High Command turn. */
void militaryHighCommandTurn()
{
    // The allocation comes first because the preparation shares out the borderGuardInUse it sets.
    // Both run before the garrisons merge, so reserve squadrons absorbed into a Border Guard this
    // turn still count as deployed until the next recount.
    militaryHighCommandAllocateForces();
    militaryHighCommandPrepareTurn();
    for (int32_t i = 1; i <= lastPlanet && i < PLANET_HARD_NUM; ++i) {
        const CPlanet& p = planets[i];
        if (p.systemKind != SYSTEMKIND_NORMAL) continue;
        // An owner number out of range is treated as no owner, so it never reaches the arrays
        // indexed by owner.
        const int32_t o = p.owner >= 0 && p.owner < OWNER_SLOTS ? p.owner : OWNER_NONE;
        const bool secure = o != OWNER_NONE && p.shownOwner == o && !p.spaceBattle;
        if (o != OWNER_NONE) highCommandGarrison(i, o, secure);
        if (o == OWNER_EMPIRE) highCommandFleetCounters(i, secure);
        // Planets without an owner are passed too, because a standing order on them may have to be
        // cancelled.
        highCommandOrders(i, o);
    }
    // Reinforcements and offensives draw on the same reserve, so this order serves the defence
    // first.
    highCommandReinforcements();
    highCommandOffensives();
}

namespace {

/** A fleet could not launch its offensive: its own report (a fleet tries once a turn, so a
 *  turn files at most one such report per fleet). */
void reportUnableToConquer(int32_t planet, int32_t fleet, const std::string& name, const std::string& ownerName)
{
    reportAddPlanetValue(REPORT_KIND_ADMIRAL, planet, fleet, "Unable to Conquer",
                         "Fleet #%d planned to launch an attack on %s, currently held by %s but had not enough forces "
                         "and sufficient strategic reserve reinforcements were denied.",
                         fleet, name.c_str(), ownerName.c_str());
}

}  // namespace

/** A fleet offensive against a planet with a conquest order. */
bool militaryFleetOffensive(int32_t planet)
{
    if (planet < 1 || planet >= PLANET_HARD_NUM) return false;
    CPlanet& p = planets[planet];
    const int32_t o = p.owner;
    if (!p.conquestOrder || !militaryPlanetConquestAllowed(planet) || o == OWNER_EMPIRE || o < 0 || o >= OWNER_SLOTS ||
        planetSfTotal(planet, OWNER_EMPIRE) > 0)
        return false;
    const int64_t defenders = planetSfTotal(planet, o);
    // The required strength is a percentage of the defenders: 33 defenders at 150 need 49, as the
    // integer division drops the fraction. Few or no defenders still call for at least 10
    // squadrons.
    const int64_t mopd = static_cast<int64_t>(diplomacy[OWNER_EMPIRE][o].minOffensivePowerDiff) + game.mopdModifier;
    const int32_t required =
        truncateToInt32(std::max<double>(OFFENSIVE_MINIMUM, static_cast<double>(defenders * mopd / 100)));
    const int32_t sector = militaryPlanetSector(planet);
    const std::string name(p.name, strnlen(p.name, sizeof p.name));
    const std::string ownerName(owners[o].name, strnlen(owners[o].name, sizeof owners[o].name));
    for (int32_t f = FLEET_FIRST; f <= FLEET_LAST; ++f) {
        if (!fleetCanAttack(f, sector) || militaryFleets[static_cast<size_t>(f)].offensiveLaunched) continue;
        CFleet& fleet = militaryFleets[static_cast<size_t>(f)];
        int32_t need = required;
        const int32_t sent = std::min(fleetAvailable(fleet), need);
        need -= sent;
        int32_t helper = 0, assist = 0, reserve = 0;
        if (need >= 1) {
            for (int32_t g = FLEET_FIRST; g <= FLEET_LAST; ++g) {
                if (g == f || !fleetCanAttack(g, sector)) continue;
                const int32_t available = fleetAvailable(militaryFleets[static_cast<size_t>(g)]);
                // A helper must either cover the whole gap or have at least 10 squadrons free.
                // With 25 missing, a fleet with 12 is taken and one with 8 is not; with 6 missing,
                // 8 is enough. The first fleet that fits is the only helper, and having led an
                // offensive this turn does not rule it out.
                if (available < need && available < OFFENSIVE_MINIMUM) continue;
                helper = g;
                assist = std::min(available, need);
                need -= assist;
                break;
            }
        }
        // The reserve is asked last, for what the fleet and its helper leave open, and only if the
        // player's directive allows it.
        if (need >= 1 && highCommand.admiralsRequestReinforcements) {
            reserve = std::min(reserveFree(), need);
            need -= reserve;
        }
        // The flag is set before the outcome is known, so a fleet that falls short has also used
        // its attempt for this turn. Up to here no squadrons have been booked, so giving up needs
        // nothing undone, and the next fleet may try.
        fleet.offensiveLaunched = 1;
        if (need > 0) {
            reportUnableToConquer(planet, f, name, ownerName);
            continue;
        }
        p.fleets[f].offensive = truncateToInt32(static_cast<double>(p.fleets[f].offensive) + sent);
        // The fleet's total must rise with the planet's counter, or fleetAvailable would offer the
        // same squadrons again this turn.
        fleet.offensiveDeployed = truncateToInt32(static_cast<double>(fleet.offensiveDeployed) + sent);
        highCommand.reserveDeployed = truncateToInt32(static_cast<double>(highCommand.reserveDeployed) + reserve);
        if (reserve > 0) planetSfAdd(planet, OWNER_EMPIRE, SPACEFORCE_RESERVE, reserve);
        if (helper != 0) {
            CFleet& other = militaryFleets[static_cast<size_t>(helper)];
            p.fleets[helper].offensive = truncateToInt32(static_cast<double>(p.fleets[helper].offensive) + assist);
            other.offensiveDeployed = truncateToInt32(static_cast<double>(other.offensiveDeployed) + assist);
        }
        planetSfMarkDirty(planet, OWNER_EMPIRE);
        std::string text;
        char part[320];
        std::snprintf(part, sizeof part,
                      "Fleet #%d commenced an attack on %s, currently held by %s, as instructed by the imperial order.",
                      f, name.c_str(), ownerName.c_str());
        text += part;
        // The number sent covers the leading fleet alone; the reserve and the helper are reported
        // in their own sentences below.
        std::snprintf(part, sizeof part, "\n\nEnemy presence (%d squadrons). We have sent (%d squadrons).",
                      truncateToInt32(static_cast<double>(defenders)), sent);
        text += part;
        if (reserve > 0) {
            std::snprintf(part, sizeof part,
                          " Since the fleet offensive forces were insufficient for this offensive, imperial strategic "
                          "reserves were requested to assist (%+d squadrons).",
                          reserve);
            text += part;
        }
        if (helper != 0) {
            std::snprintf(part, sizeof part,
                          " In addition fleet #%d assisted us with additional forces (%+d squadrons).", helper, assist);
            text += part;
        }
        // The finished text is passed as an argument to "%s", so a percent sign in a planet or
        // owner name is not read as a format.
        reportAddPlanetValue(REPORT_KIND_ADMIRAL, planet, f, "Conquest ordered", "%s", text.c_str());
        return true;
    }
    return false;
}
