// military_check.cpp: the military, aliens and diplomacy part of the check of the whole
// game state (see military_services.h), read from the running game or from the staging
// copies of a load.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "court/model/court_services.h"
#include "game/model/invariants.h"
#include "game/model/records.h"
#include "military/model/ai_plans.h"
#include "military/model/alien_ai.h"
#include "military/model/diplomacy.h"
#include "military/model/fleets.h"
#include "military/model/high_command_actions.h"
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
/** Room for the rounding of the float sums below (a few parts in a million at most). */
constexpr double MILITARYCHECK_ROUNDING = 1.01;
/** A pair's claims tension: 6 x (its claim - the holder's) per planet, a claim 0..5. */
constexpr double MILITARYCHECK_CLAIMS_TENSION_MAX =
    MILITARYCHECK_ROUNDING * DIPLOMACY_CLAIMS_TENSION * AI_CLAIM_MAX * PLANET_HARD_NUM;
/** A pair's desire tension: (desire score - 20) / 2 per planet, a desire score an int32. */
constexpr double MILITARYCHECK_DESIRE_TENSION_MAX = MILITARYCHECK_ROUNDING * (INT32_MAX / 2.0) * PLANET_HARD_NUM;
/** The strength multiplier the set-up gives (minor races 0.8, major 1.5, the Mechatrons
 *  1.8, others 1.0); nothing changes it later. */
constexpr float MILITARYCHECK_STRENGTH_MIN = 0.8f;
constexpr float MILITARYCHECK_STRENGTH_MAX = 1.8f;
/** A fleet's officer averages lie within its officers' effective attributes: the base
 *  range moved by the few points the stats update adds or takes (a traitor's Loyalty is
 *  0), or they are the 10 of a fleet without officers. */
constexpr float MILITARYCHECK_OFFICER_MIN = static_cast<float>(ATTRIBUTE_MIN - 10);
constexpr float MILITARYCHECK_OFFICER_MAX = static_cast<float>(ATTRIBUTE_MAX + 10);
/** A design's cost and upkeep: the thousandth of its ship models' values (int32, never
 *  negative) over its slots. */
constexpr double MILITARYCHECK_DESIGN_COST_MAX = MILITARYCHECK_ROUNDING * SQUADRON_SLOTS * (INT32_MAX / 1000.0);
/** A pair's border tension: the lanes from the owner's border planets to the other's,
 *  counted afresh every turn (at most every lane of every planet). */
constexpr int32_t MILITARYCHECK_BORDER_TENSION_MAX = PLANET_HARD_NUM * PLANET_LANES_MAX;
/** The earliest turn a design is produced on: the new game's oldest first design, made
 *  that many turns before the first turn. */
constexpr int32_t MILITARYCHECK_FIRST_DESIGN_TURN = GAME_FIRST_TURN - SQUADRON_FIRST_DESIGN_AGE_MAX;
/** The share of the active squadrons a design holds, percent. */
constexpr float MILITARYCHECK_SHARE_MAX = 100.0f;

/** Whether a float lies in lo..hi (false for a NaN). */
bool within(float v, double lo, double hi) { return static_cast<double>(v) >= lo && static_cast<double>(v) <= hi; }

/** Whether a flag byte holds 0 or 1. */
bool flagOk(uint8_t flag) { return flag <= 1; }

/** Both records of every pair agree on war and truce; the flags are 0 or 1; the turn
 *  stamps and counters lie where play keeps them. (The hostile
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
                return stateCheckFailed("diplomacy pairs", "pair %d-%d war or truce differs between the two sides", a,
                                        b);
            if (!std::isfinite(d.claimsTension) || !std::isfinite(d.desirePlanetsTension) ||
                !std::isfinite(d.specialTension))
                return stateCheckFailed("diplomacy numbers", "pair %d-%d tension is not a number", a, b);
            // The tension step sums them afresh every turn; no rule sets the special tension.
            if (!within(d.claimsTension, 0.0, MILITARYCHECK_CLAIMS_TENSION_MAX) ||
                !within(d.desirePlanetsTension, 0.0, MILITARYCHECK_DESIRE_TENSION_MAX) || d.specialTension != 0.0f)
                return stateCheckFailed("tension", "pair %d-%d claims %g, desire %g, special %g", a, b,
                                        static_cast<double>(d.claimsTension),
                                        static_cast<double>(d.desirePlanetsTension),
                                        static_cast<double>(d.specialTension));
            // Turns the game has played (0 none): war, truce and peace stamp the turn they
            // come on, and the turn never goes back.
            const int32_t turn = records.game->turn;
            const struct {
                const char* name;
                int32_t value;
            } stamps[] = {{"truce turn", d.truceTurn},
                          {"war turn", d.warTurn},
                          {"peace turn", d.peaceTurn},
                          {"last war-time ambassador turn", d.lastWarAmbassadorTurn},
                          {"last peace-time ambassador turn", d.lastPeaceAmbassadorTurn}};
            for (const auto& stamp : stamps)
                if (stamp.value < 0 || stamp.value > turn)
                    return stateCheckFailed("diplomacy turns", "pair %d-%d %s %d outside 0..%d (the turn)", a, b,
                                            stamp.name, stamp.value, turn);
            // Recent anger only fades toward 0; the border tension is counted every turn; the
            // High Command keeps the offensive power difference and the border priority in
            // their ranges (the other pairs keep the new game's 300 and 0).
            if (d.recentAnger < 0 || d.borderTension < 0 || d.borderTension > MILITARYCHECK_BORDER_TENSION_MAX ||
                d.minOffensivePowerDiff < MOPD_MIN || d.minOffensivePowerDiff > MOPD_MAX ||
                d.borderPriority < BORDER_PRIORITY_MIN || d.borderPriority > BORDER_PRIORITY_MAX)
                return stateCheckFailed("diplomacy counters",
                                        "pair %d-%d recent anger %d, border tension %d (0..%d), offensive power "
                                        "difference %d (%d..%d), border priority %d (%d..%d)",
                                        a, b, d.recentAnger, d.borderTension, MILITARYCHECK_BORDER_TENSION_MAX,
                                        d.minOffensivePowerDiff, MOPD_MIN, MOPD_MAX, d.borderPriority,
                                        BORDER_PRIORITY_MIN, BORDER_PRIORITY_MAX);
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
    const int32_t turn = records.game->turn;
    // A design's tonnage: its slots filled with the heaviest hull class.
    const double tonnageMax = static_cast<double>(SQUADRON_SLOTS) * shipKindTonnage(HULLCLASS_COUNT);
    for (int32_t o = 0; o < OWNER_SLOTS; ++o) {
        const COwner& ow = records.owners[o];
        if (ow.tradeValue < 0 || ow.tradeValue > MILITARYCHECK_PERCENT)
            return stateCheckFailed("trade value", "owner %d trade value %d outside 0..%d", o, ow.tradeValue,
                                    MILITARYCHECK_PERCENT);
        for (float p : ow.diplomacyProgress)
            if (!(p >= -DIPLOMACY_PROGRESS_LIMIT && p <= DIPLOMACY_PROGRESS_LIMIT))
                return stateCheckFailed("progress meters", "owner %d meter %g outside -%g..%g", o,
                                        static_cast<double>(p), static_cast<double>(DIPLOMACY_PROGRESS_LIMIT),
                                        static_cast<double>(DIPLOMACY_PROGRESS_LIMIT));
        // Each budget step adds at most the most offensives a budget buys; one step a turn
        // (the new game's included). The emergency pool only fills below its cap.
        const double stored =
            MILITARYCHECK_ROUNDING * (AI_OFFENSIVES_RESET + (std::max(turn, 0) + 1.0) * AI_OFFENSIVES_PER_TURN_MAX);
        const double emergency = static_cast<double>(AI_EMERGENCY_CAP_MAJOR) + AI_OFFENSIVES_PER_TURN_MAX;
        if (!within(ow.offensivesStored, 0.0, stored) || !within(ow.emergencyStored, 0.0, emergency))
            return stateCheckFailed("offensive pools", "owner %d offensives %g of at most %g, emergency %g of %g", o,
                                    static_cast<double>(ow.offensivesStored), stored,
                                    static_cast<double>(ow.emergencyStored), emergency);
        if (!within(ow.budget, 0.0, AI_BUDGET_MAX) || !within(ow.budgetCopy, 0.0, AI_BUDGET_MAX) ||
            !within(ow.offensivesLastTurn, 0.0, AI_OFFENSIVES_PER_TURN_MAX) ||
            !within(ow.emergencyLastTurn, 0.0, AI_OFFENSIVES_PER_TURN_MAX))
            return stateCheckFailed("military budget", "owner %d budget %g (copy %g), last turn %g and %g", o,
                                    static_cast<double>(ow.budget), static_cast<double>(ow.budgetCopy),
                                    static_cast<double>(ow.offensivesLastTurn),
                                    static_cast<double>(ow.emergencyLastTurn));
        if (!within(ow.militaryFactor, MILITARYCHECK_STRENGTH_MIN, MILITARYCHECK_STRENGTH_MAX))
            return stateCheckFailed("strength multiplier", "owner %d multiplier %g", o,
                                    static_cast<double>(ow.militaryFactor));
        if (!within(ow.averageSquadronTonnage, 0.0, tonnageMax))
            return stateCheckFailed("squadron tonnage", "owner %d average %g outside 0..%g", o,
                                    static_cast<double>(ow.averageSquadronTonnage), tonnageMax);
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

/** The AI plans: a living plan's owner, target, power and turn; a free slot keeps the
 *  power of the plan it held. */
std::string plansBroken(const CGameRecordsView& records, const std::vector<CAIplan>& plans)
{
    for (size_t k = 0; k < plans.size(); ++k) {
        const CAIplan& plan = plans[k];
        const int32_t id = static_cast<int32_t>(k);
        if (!within(plan.power, 0.0, AI_PLAN_POWER_MAX))
            return stateCheckFailed("AI plans", "plan %d power %g outside 0..%g", id, static_cast<double>(plan.power),
                                    static_cast<double>(AI_PLAN_POWER_MAX));
        if (!plan.active) continue;
        if (plan.owner < OWNER_REBELS || plan.owner >= OWNER_SLOTS || plan.target < 1 ||
            plan.target >= records.planetCount)
            return stateCheckFailed("AI plans", "plan %d of owner %d against planet %d", id, plan.owner, plan.target);
        if (!(plan.power > 0.0f) || !(plan.power <= AI_PLAN_POWER_MAX))
            return stateCheckFailed("AI plans", "plan %d power %g outside 0..%g", id, static_cast<double>(plan.power),
                                    static_cast<double>(AI_PLAN_POWER_MAX));
        if (plan.attackTurn < 0 || plan.attackTurn > records.game->turn)
            return stateCheckFailed("AI plans", "plan %d attacks on turn %d, outside 0..%d (the turn)", id,
                                    plan.attackTurn, records.game->turn);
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
                return stateCheckFailed("threat map", "planet %d owner %d claim %g", i, o,
                                        static_cast<double>(po.claim));
            if (po.spaceForces[0] < 0 || po.spaceForces[1] < 0 || po.spaceForces[2] < 0 || po.groundForces < 0)
                return stateCheckFailed("forces", "planet %d owner %d forces %d, %d, %d, ground %d", i, o,
                                        po.spaceForces[0], po.spaceForces[1], po.spaceForces[2], po.groundForces);
        }
    }
    return "";
}

/** The High Command's counts of squadrons and the designs' squadrons: never negative; the
 *  design counter within 0..the turn (a new design comes on an audience day, one a day);
 *  each design's production turn one the game has played. */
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
        const int32_t id = static_cast<int32_t>(k);
        if (d.available < 0 || d.active < 0)
            return stateCheckFailed("squadrons", "design %d: %d in service, %d active", id, d.available, d.active);
        // Designed on a turn played, or before the first turn for the new game's first designs.
        if (d.productionTurn < MILITARYCHECK_FIRST_DESIGN_TURN || d.productionTurn > records.game->turn)
            return stateCheckFailed("squadrons", "design %d produced on turn %d, outside %d..%d (the turn)", id,
                                    d.productionTurn, MILITARYCHECK_FIRST_DESIGN_TURN, records.game->turn);
        if (!within(d.activeShare, 0.0, MILITARYCHECK_SHARE_MAX) ||
            !within(d.cost, 0.0, MILITARYCHECK_DESIGN_COST_MAX) ||
            !within(d.upkeep, 0.0, MILITARYCHECK_DESIGN_COST_MAX))
            return stateCheckFailed("squadrons", "design %d: share %g percent, cost %g, upkeep %g", id,
                                    static_cast<double>(d.activeShare), static_cast<double>(d.cost),
                                    static_cast<double>(d.upkeep));
    }
    return "";
}

/** The fleets' officer averages. */
std::string fleetsBroken(const std::vector<CFleet>& fleets)
{
    for (size_t f = 0; f < fleets.size(); ++f) {
        const CFleet& fleet = fleets[f];
        for (float average : {fleet.competence, fleet.loyalty, fleet.charisma})
            if (!within(average, MILITARYCHECK_OFFICER_MIN, MILITARYCHECK_OFFICER_MAX))
                return stateCheckFailed("fleets", "fleet %d averages %g, %g, %g outside %g..%g",
                                        static_cast<int32_t>(f), static_cast<double>(fleet.competence),
                                        static_cast<double>(fleet.loyalty), static_cast<double>(fleet.charisma),
                                        static_cast<double>(MILITARYCHECK_OFFICER_MIN),
                                        static_cast<double>(MILITARYCHECK_OFFICER_MAX));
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
        if (broken.empty()) broken = fleetsBroken(militaryLoadStagedFleets());
        return broken.empty() ? shipsBroken(militaryLoadStagedShips()) : broken;
    }
    broken = squadronsBroken(records, highCommand, militarySquadrons);
    if (broken.empty()) broken = fleetsBroken(militaryFleets);
    return broken.empty() ? shipsBroken(militaryShips) : broken;
}
