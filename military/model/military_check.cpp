// military_check.cpp: the military, aliens and diplomacy part of the check of the whole
// game state (see military_services.h), read from the running game or from the staging
// copies of a load.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "game/model/invariants.h"
#include "game/model/records.h"
#include "military/model/ai_plans.h"
#include "military/model/alien_ai.h"
#include "military/model/diplomacy.h"
#include "military/model/fleets.h"
#include "military/model/military_save.h"
#include "military/model/military_services.h"
#include "military/model/ships.h"
#include "military/model/ships_save.h"
#include "military/model/squadrons.h"

namespace {

/** Trade values with the Empire and the AI's luxury ratio: percent. */
constexpr int32_t MILITARYCHECK_PERCENT = 100;
/** Beyond the ground installations and troops any planet holds (limits of tens to
 *  hundreds from the budgets and the owner file, three- or fivefold with a fortress). */
constexpr int32_t MILITARYCHECK_INSTALLATIONS_LIMIT = 1000000;
/** An owner's limits of defences and troops: a planet holds them, up to fivefold with a
 *  fortress, within the limit above (the owner file gives at most 100000, half as much
 *  again for defences at difficulty 9; the budgets tens to hundreds). */
constexpr int32_t MILITARYCHECK_OWNER_LIMIT = MILITARYCHECK_INSTALLATIONS_LIMIT / 5;
/** The Mechatrons' warning stages. */
constexpr int32_t MILITARYCHECK_WARNING_STAGE_LAST = 3;

/** Whether a flag byte holds 0 or 1. */
bool flagOk(uint8_t flag) { return flag <= 1; }

/** Both records of every pair agree on war and truce; the flags are 0 or 1. (The hostile
 *  flag of an owner that left the game keeps its last value: only the pairs of owners in
 *  play are recomputed each turn.) */
std::string diplomacyBroken(const CGameRecordsView& records)
{
    for (int32_t a = 0; a < OWNER_SLOTS; ++a)
        for (int32_t b = 0; b < OWNER_SLOTS; ++b) {
            const CDiplomacy& d = records.pair(a, b);
            if (!flagOk(d.war) || !flagOk(d.truce) || !flagOk(d.hostile))
                return stateCheckFailed("diplomacy flags", "pair %d-%d war %d, truce %d, hostile %d", a, b, d.war,
                                        d.truce, d.hostile);
            const CDiplomacy& back = records.pair(b, a);
            if (d.war != back.war || d.truce != back.truce)
                return stateCheckFailed("diplomacy pairs", "pair %d-%d war or truce differs between the two sides", a, b);
            if (!std::isfinite(d.claimsTension) || !std::isfinite(d.desirePlanetsTension) ||
                !std::isfinite(d.specialTension))
                return stateCheckFailed("diplomacy numbers", "pair %d-%d tension is not a number", a, b);
            for (int32_t relations : {d.baseRelations, d.relationsBonusFromEvents})
                if (relations < -DIPLOMACY_RELATIONS_LIMIT || relations > DIPLOMACY_RELATIONS_LIMIT)
                    return stateCheckFailed("relations", "pair %d-%d relations %d percent outside -%d..%d", a, b,
                                            relations, DIPLOMACY_RELATIONS_LIMIT, DIPLOMACY_RELATIONS_LIMIT);
        }
    return "";
}

/** The owners' diplomacy and AI values. */
std::string ownersBroken(const CGameRecordsView& records)
{
    for (int32_t o = 0; o < OWNER_SLOTS; ++o) {
        const COwner& ow = records.owners[o];
        if (ow.tradeValue < 0 || ow.tradeValue > MILITARYCHECK_PERCENT)
            return stateCheckFailed("trade value", "owner %d trade value %d outside 0..%d", o, ow.tradeValue,
                                    MILITARYCHECK_PERCENT);
        for (float p : ow.diplomacyProgress)
            if (!(p >= -DIPLOMACY_PROGRESS_LIMIT && p <= DIPLOMACY_PROGRESS_LIMIT))
                return stateCheckFailed("progress meters", "owner %d meter %g outside -%g..%g", o, static_cast<double>(p),
                                        static_cast<double>(DIPLOMACY_PROGRESS_LIMIT),
                                        static_cast<double>(DIPLOMACY_PROGRESS_LIMIT));
        for (float pool : {ow.offensivesStored, ow.emergencyStored})
            if (!std::isfinite(pool) || pool < 0.0f)
                return stateCheckFailed("offensive pools", "owner %d pool %g", o, static_cast<double>(pool));
        if (ow.stance < DIPLOSTANCE_WAR_PREPARATIONS || ow.stance > DIPLOSTANCE_CULTURAL)
            return stateCheckFailed("stance", "owner %d stance %d", o, ow.stance);
        if (ow.factionWarningStage < 0 || ow.factionWarningStage > MILITARYCHECK_WARNING_STAGE_LAST)
            return stateCheckFailed("warning stage", "owner %d stage %d", o, ow.factionWarningStage);
        if (ow.luxuryRatio < 0 || ow.luxuryRatio > MILITARYCHECK_PERCENT)
            return stateCheckFailed("AI industry", "owner %d luxury ratio %d outside 0..%d", o, ow.luxuryRatio,
                                    MILITARYCHECK_PERCENT);
        if (ow.industryBase < 0 || ow.industryPerPlanet < 0)
            return stateCheckFailed("AI industry", "owner %d industry base %d, per planet %d", o, ow.industryBase,
                                    ow.industryPerPlanet);
        for (int32_t limit : {ow.maxDefences, ow.maxDefencesHome, ow.maxTroops, ow.maxTroopsHome})
            if (limit < 0 || limit > MILITARYCHECK_OWNER_LIMIT)
                return stateCheckFailed("forces", "owner %d limits of defences %d and %d, of troops %d and %d", o,
                                        ow.maxDefences, ow.maxDefencesHome, ow.maxTroops, ow.maxTroopsHome);
    }
    return "";
}

/** The AI plans: a living plan's owner, target, power and turn. */
std::string plansBroken(const CGameRecordsView& records, const std::vector<CAIplan>& plans)
{
    for (size_t k = 0; k < plans.size(); ++k) {
        const CAIplan& plan = plans[k];
        const int32_t id = static_cast<int32_t>(k);
        if (!plan.active) continue;
        if (plan.owner < OWNER_REBELS || plan.owner >= OWNER_SLOTS || plan.target < 1 || plan.target >= records.planetCount)
            return stateCheckFailed("AI plans", "plan %d of owner %d against planet %d", id, plan.owner, plan.target);
        if (!(plan.power > 0.0f) || !(plan.power <= AI_PLAN_POWER_MAX))
            return stateCheckFailed("AI plans", "plan %d power %g outside 0..%g", id, static_cast<double>(plan.power),
                                    static_cast<double>(AI_PLAN_POWER_MAX));
        if (plan.attackTurn > records.game->turn)
            return stateCheckFailed("AI plans", "plan %d attacks on turn %d, after turn %d", id, plan.attackTurn,
                                    records.game->turn);
    }
    return "";
}

/** The threat map's distances and claims and the forces on every planet. */
std::string planetOwnersBroken(const CGameRecordsView& records)
{
    const int32_t n = records.planetCount;
    for (int32_t i = 1; i < n; ++i) {
        const CPlanet& p = records.planets[i];
        for (int32_t v : {p.defences, p.maxDefences, p.maxTroops})
            if (v < 0 || v > MILITARYCHECK_INSTALLATIONS_LIMIT)
                return stateCheckFailed("forces", "planet %d defences %d of %d, troops up to %d", i, p.defences,
                                        p.maxDefences, p.maxTroops);
        for (const CPlanetFleetCounters& f : p.fleets)
            if (f.defensive < 0 || f.patrol < 0 || f.third < 0 || f.offensive < 0)
                return stateCheckFailed("forces", "planet %d fleet counters %d, %d, %d, %d", i, f.defensive, f.patrol,
                                        f.third, f.offensive);
        for (int32_t o = 0; o < OWNER_SLOTS; ++o) {
            const CPlanetOwner& po = records.planetOwner(i, o);
            if (po.borderDistance < 0 || po.borderDistance > n || po.HWDistance < -1 || po.HWDistance > n)
                return stateCheckFailed("threat map", "planet %d owner %d distances %d and %d outside the galaxy", i, o,
                                        po.borderDistance, po.HWDistance);
            if (!(po.claim >= 0.0f && po.claim <= AI_CLAIM_MAX))
                return stateCheckFailed("threat map", "planet %d owner %d claim %g", i, o, static_cast<double>(po.claim));
            if (po.spaceForces[0] < 0 || po.spaceForces[1] < 0 || po.spaceForces[2] < 0 || po.groundForces < 0)
                return stateCheckFailed("forces", "planet %d owner %d forces %d, %d, %d, ground %d", i, o,
                                        po.spaceForces[0], po.spaceForces[1], po.spaceForces[2], po.groundForces);
        }
    }
    return "";
}

/** The High Command's counts of squadrons and the designs' squadrons: never negative; the
 *  design counter within 0..the turn (a new design comes on an audience day, one a day). */
std::string squadronsBroken(const CGameRecordsView& records, const CHighCommand& command,
                            const std::vector<CSquadron>& designs)
{
    const int32_t counter = records.game->designCounter;
    if (counter < 0 || counter > records.game->turn)
        return stateCheckFailed("squadrons", "design counter %d outside 0..%d (the turn)", counter, records.game->turn);
    if (command.reserveDeployed < 0 || command.producedLastTurn < 0 || command.decommissionedLastTurn < 0)
        return stateCheckFailed("High Command", "reserve deployed %d, produced %d, decommissioned %d",
                                command.reserveDeployed, command.producedLastTurn, command.decommissionedLastTurn);
    for (size_t k = 0; k < designs.size(); ++k) {
        const CSquadron& d = designs[k];
        if (d.available < 0 || d.active < 0)
            return stateCheckFailed("squadrons", "design %d: %d in service, %d active", static_cast<int32_t>(k),
                                    d.available, d.active);
    }
    return "";
}

/** The placeholder ship model 0 (a design's empty slots count it) holds no stats and no
 *  systems: the load computes every other model's from its hull and modernizations. */
std::string shipsBroken(const std::vector<CShip>& ships)
{
    if (ships.empty()) return "";
    const CShip& blank = ships[0];
    const auto zero = [](int32_t v) { return v == 0; };
    if (!std::all_of(std::begin(blank.stats), std::end(blank.stats), zero) ||
        !std::all_of(std::begin(blank.systems), std::end(blank.systems), zero))
        return stateCheckFailed("ship models", "the placeholder model 0 holds stats or systems");
    return "";
}

}  // namespace

/** The military, aliens and diplomacy part of the check of the whole game state. */
std::string militaryStateBroken(int32_t copy)
{
    const CGameRecordsView records = gameRecordsOf(copy);
    std::string broken = diplomacyBroken(records);
    if (broken.empty()) broken = ownersBroken(records);
    if (broken.empty()) broken = plansBroken(records, copy == STATECOPY_STAGED ? militaryLoadStagedPlans() : aiPlans);
    if (broken.empty()) broken = planetOwnersBroken(records);
    if (!broken.empty()) return broken;
    if (copy == STATECOPY_STAGED) {
        broken = squadronsBroken(records, militaryLoadStagedHighCommand(), militaryLoadStagedSquadrons());
        return broken.empty() ? shipsBroken(militaryLoadStagedShips()) : broken;
    }
    broken = squadronsBroken(records, highCommand, militarySquadrons);
    return broken.empty() ? shipsBroken(militaryShips) : broken;
}
