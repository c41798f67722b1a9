// alien_ai.cpp: the alien races' turn, offensives, plans and combat bonuses (see
// alien_ai.h).
#include "military/model/alien_ai.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "engine/core/log.h"
#include "game/model/bonus_tables.h"
#include "game/model/invariants.h"
#include "game/model/records.h"
#include "game/model/report.h"
#include "game/model/rules.h"
#include "military/model/ai_plans.h"
#include "military/model/diplomacy.h"
#include "military/model/military_save.h"
#include "military/model/military_services.h"
#include "military/model/military_turn.h"
#include "military/model/space_battle.h"
#include "military/model/special_factions.h"
#include "military/model/threatmap.h"

namespace {

/** Weights of the alien combat bonuses by COMBATBONUS entry 1..11. */
constexpr float COMBAT_BONUS_WEIGHTS[12] = {0.0f, 7.5f, 11.0f, 15.0f, 8.0f, 2.5f, 3.0f, 13.0f, 10.0f, 6.0f, 3.5f, 4.0f};

/** The current turn as the age rules see it: an old empire counts 100 turns older. */
int32_t aiAgedTurn()
{
    return truncateToInt32(static_cast<double>(game.turn) +
                           (game.empireAge == EMPIREAGE_OLD ? EMPIREAGE_OLD_TURNS : 0));
}

/** Reserves mobilize below the threshold and demobilize at one and a half times it. */
void aiReservesCheck(int32_t o)
{
    COwner& ow = owners[o];
    const int32_t t = aiReserveThreshold(o);
    const std::string name = ownerNameOf(o);
    if (!ow.emergencyReserves && ow.planetCount < t) {
        ow.emergencyReserves = 1;
        reportAdd(REPORT_KIND_INTELLIGENCE, (name + " reserves mobilized").c_str(),
                  "Government of %s concluded the situation is grim and authorized use of emergency offense reserves.",
                  name.c_str());
        logNotice("[ai] %s Reserves mobilized (%d/%d planets).\n", name.c_str(), ow.planetCount, t);
    } else if (ow.emergencyReserves && static_cast<double>(ow.planetCount) >= 1.5 * t) {
        ow.emergencyReserves = 0;
        reportAdd(REPORT_KIND_INTELLIGENCE, (name + " reserves demobilized").c_str(),
                  "Government of %s announced the situation is stable and emergency offense reserves are to be "
                  "recalled. Also future offensives will be temporarily slowed down in order to restore emergency "
                  "forces.",
                  name.c_str());
        logNotice("[ai] %s Reserves demobilized (%d/%d planets).\n", name.c_str(), ow.planetCount, t);
    }
}

/** How many offensives a race plans this time. */
int32_t aiOffensiveCount(CDiceSource& dice, const COwner& ow)
{
    int32_t n = 1;
    if (ow.minorRace) {
        if (dice.range(1, 100) <= 33) n = 2;
    } else if (ow.majorRace) {
        if (dice.range(1, 100) <= 99) ++n;
        if (dice.range(1, 100) <= 33) ++n;
        if (dice.range(1, 100) <= 33) ++n;
        if (aiAgedTurn() >= AI_BIG_OFFENSIVE_TURN && dice.range(1, 100) <= 33) n += 3;
    }
    return n;
}

/** Planning of one race: as many offensives as drawn, each paid from the offensives
 *  stored (or the emergency pool while the reserves are mobilized) before its plan is
 *  made; an offensive that finds no target is spent all the same. */
void aiPlanOffensives(CDiceSource& dice, int32_t o)
{
    COwner& ow = owners[o];
    const int64_t since = static_cast<int64_t>(game.turn) - ow.lastOffensiveTurn;
    if (static_cast<int64_t>(dice.range(1, 100)) > AI_PLAN_CHANCE_PER_TURN * since) return;
    const int32_t n = aiOffensiveCount(dice, ow);
    for (int32_t k = 0; k < n; ++k) {
        const bool stored = ow.offensivesStored >= 1.0f;
        const bool emergency = !stored && ow.emergencyReserves && ow.emergencyStored >= 1.0f;
        if (!stored && !emergency) break;
        if (stored) ow.offensivesStored -= 1.0f;
        else ow.emergencyStored -= 1.0f;
        aiMakePlan(dice, o);
    }
    ow.lastOffensiveTurn = game.turn;
}

/** The budgets of every owner (the industry and budget of the Empire too). */
void aiBudgets()
{
    const int32_t n = std::min(ownerCount, OWNER_SLOTS);
    const int32_t aged = aiAgedTurn();
    for (int32_t o = 1; o < n; ++o) {
        COwner& ow = owners[o];
        const double perPlanet = std::min(ow.industryPerPlanet, 200);
        ow.industry = truncateToInt32((static_cast<double>(ow.planetCount) * perPlanet + ow.industryBase) *
                                      static_cast<double>(game.relativeDifficulty));
        const float luxury = static_cast<float>(100 - int64_t{ow.luxuryRatio}) / 100.0f;
        ow.budget = luxury * (static_cast<float>(ow.industry) / 100.0f * 0.05f + 0.05f);
        ow.budgetCopy = ow.budget;
        if (o == OWNER_EMPIRE || !ow.exists) continue;
        float x = ow.budget;
        if (aged >= AI_LATE_TURN) x *= 1.25f;
        if (aged >= AI_LATER_TURN) x *= 1.25f;
        const float cap = static_cast<float>(ow.majorRace ? AI_EMERGENCY_CAP_MAJOR : AI_EMERGENCY_CAP_OTHER);
        ow.emergencyLastTurn = 0.0f;
        const bool halved = ow.emergencyStored < cap;
        if (halved) {
            x *= 0.5f;
            ow.emergencyLastTurn = x;
        }
        ow.offensivesLastTurn = x;
        ow.emergencyStored = std::min(ow.emergencyStored, cap) + (halved ? x : 0.0f);
        ow.offensivesStored += x;
    }
}

/** The weighted pick of a target owner among those the race is hostile to; 0 (planets
 *  without owner) when the pick finds none. */
int32_t aiPickTargetOwner(CDiceSource& dice, int32_t o)
{
    const int32_t n = std::min(ownerCount, OWNER_SLOTS);
    int64_t sum = 0;
    for (int32_t k = 0; k < n; ++k)
        if (owners[k].exists && diplomacy[o][k].hostile) sum += diplomacy[o][k].threat;
    const int32_t r = sum < 1 ? 1 : dice.range(1, static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX)));
    int64_t a = 0;
    for (int32_t k = 0; k < n; ++k) {
        if (!owners[k].exists || !diplomacy[o][k].hostile) continue;
        const int64_t threat = diplomacy[o][k].threat;
        if (a <= r && r <= a + threat) return k;
        a += threat;
    }
    return OWNER_NONE;
}

/** Whether a live plan of the race already aims at the planet. */
bool aiPlanTargets(int32_t o, int32_t planet)
{
    for (const CAIplan& plan : aiPlans)
        if (plan.active && plan.owner == o && plan.target == planet) return true;
    return false;
}

/** Whether a lane of the planet leads to a planet the race owns and shows as its own. */
bool aiNextToOwn(int32_t o, int32_t planet)
{
    const CPlanet& p = planets[planet];
    for (int32_t l = 0; l < p.laneCount && l < 8; ++l) {
        const int32_t q = p.lanes[l];
        if (q > 0 && q < PLANET_HARD_NUM && planets[q].owner == o && planets[q].shownOwner == o) return true;
    }
    return false;
}

}  // namespace

// [SECTION] Queries

/** Whether a race plans offensives. */
bool aiPlansOffensives(int32_t owner)
{
    if (owner < 2 || owner >= ownerCount || owner >= OWNER_SLOTS) return false;
    const COwner& ow = owners[owner];
    return ow.exists && ow.aiActive && (ow.raceIndex == OWNERTYPE_MAJOR || ow.raceIndex == OWNERTYPE_MINOR);
}

/** The reserve threshold. */
int32_t aiReserveThreshold(int32_t owner)
{
    if (owner < 0 || owner >= OWNER_SLOTS) return 0;
    if (owners[owner].minorRace) return AI_RESERVE_MINOR;
    return std::min(PLANET_NUM / AI_RESERVE_DIVISOR, AI_RESERVE_MAX);
}

/** The military factor of an alien owner: 10, or 5 for a minor race kind; x1.5 for The
 *  Hive and x3 for the Mechatrons. */
float aiOwnerMilitaryFactor(int32_t owner)
{
    if (owner < 0 || owner >= OWNER_SLOTS) return 0.0f;
    float factor = owners[owner].raceIndex == OWNERTYPE_MINOR ? 5.0f : 10.0f;
    if (owner == OWNER_HIVE) factor *= 1.5f;
    if (owner == OWNER_MECHATRONS) factor *= 3.0f;
    return factor;
}

// [SECTION] Plans

/** One plan of the race against the best target found. */
bool aiMakePlan(CDiceSource& dice, int32_t o)
{
    if (o <= 0 || o >= OWNER_SLOTS || !owners[o].exists || !owners[o].aiActive) {
        logError("aiMakePlan(%d) owner should be disabled/inactive!\n", o);
        return false;
    }
    const bool anyOwner = dice.range(1, 100) <= AI_ANY_OWNER_CHANCE;
    const int32_t targetOwner = anyOwner ? -1 : aiPickTargetOwner(dice, o);

    int32_t target = 0;
    int64_t best = AI_SCORE_FLOOR;
    for (int32_t i = 1; i <= lastPlanet && i < PLANET_HARD_NUM; ++i) {
        const CPlanet& p = planets[i];
        const int32_t q = p.owner;
        if (p.systemKind != SYSTEMKIND_NORMAL || q == o || q < 0 || q >= OWNER_SLOTS) continue;
        if (targetOwner >= 0 && q != targetOwner) continue;
        if (q != OWNER_NONE && !diplomacy[o][q].hostile) continue;
        if (!militaryPlanetAttackAllowed(i, o) || aiPlanTargets(o, i)) continue;
        int64_t score = static_cast<int64_t>(planetOwners[i][o].desireScore) * dice.range(2, 5);
        if (aiNextToOwn(o, i)) score += AI_ADJACENT_BONUS;
        if (score > best) {
            best = score;
            target = i;
        }
    }
    if (target == 0) {
        logNotice("[ai] %s found no target for an offensive (target owner %d).\n", ownerNameOf(o).c_str(), targetOwner);
        return false;
    }

    float power = static_cast<float>(dice.range(1, 10)) * 0.3f;
    const int32_t victim = planets[target].owner;
    if (victim == OWNER_EMPIRE) power *= static_cast<float>(10 * game.difficulty + 60) / 100.0f;
    if (owners[o].majorRace && aiAgedTurn() >= AI_LATE_TURN && dice.range(1, 100) <= 20)
        power *= static_cast<float>(dice.range(2, 3));

    CAIplan plan{};
    plan.active = 1;
    plan.owner = o;
    plan.type = 1;
    plan.attackTurn = game.turn;
    plan.target = target;
    plan.power = power;
    bool placed = false;
    for (CAIplan& slot : aiPlans)
        if (!slot.active) {
            slot = plan;
            placed = true;
            break;
        }
    if (!placed) {
        // A save holds as many plans as it can load: a forged file that fills every slot
        // with a living plan gets no more.
        if (aiPlans.size() >= static_cast<size_t>(SAVEBLOCK_AIPLAN_MAX)) {
            logError("aiMakePlan(%d) - all %d plan slots in use - ABORTED\n", o, SAVEBLOCK_AIPLAN_MAX);
            return false;
        }
        aiPlans.push_back(plan);
    }
    reportAdd(REPORT_KIND_DEV, "[DEV] AIplan",
              "new plan by '%s' plotted to attack planet #%d %s owned by '%s'. Power %.2f.", ownerNameOf(o).c_str(),
              target, planetNameOf(target).c_str(), ownerNameOf(victim).c_str(), static_cast<double>(power));
    return true;
}

/** Executes, warns of and frees the plans in slot order. */
void aiExecutePlans()
{
    for (CAIplan& plan : aiPlans) {
        if (!plan.active) continue;
        if (plan.attackTurn < game.turn) {
            plan.active = 0;
            continue;
        }
        if (plan.target < 1 || plan.target >= PLANET_HARD_NUM || plan.owner < 1 || plan.owner >= OWNER_SLOTS) {
            plan.active = 0;
            continue;
        }
        if (plan.attackTurn == game.turn) {
            aiCreateMilitary(plan.owner, plan.target, plan.power, SPACEFORCE_OFFENSIVE);
        } else if (plan.attackTurn == game.turn + 1) {
            plan.warned = 1;
            const int32_t victim = planets[plan.target].owner;
            if (victim == OWNER_EMPIRE || victim == OWNER_REBELS)
                reportAddPlanet(REPORT_KIND_ATTACK_IMMINENT, plan.target, "Attack imminent!",
                                "Enemy forces (%s) are going to attack planet %s in the next turn! Estimated power %d.",
                                ownerNameOf(plan.owner).c_str(), planetNameOf(plan.target).c_str(),
                                truncateToInt32(static_cast<double>(plan.power)));
        }
    }
}

// [SECTION] The turn

/** Planning, execution and budgets. */
void aiRunOffensives(CDiceSource& dice, int32_t first)
{
    if (!game.newGameRunning && game.turn > game.startTurn) {
        for (int32_t o = 2; o < ownerCount && o < OWNER_SLOTS; ++o) {
            if (!aiPlansOffensives(o)) continue;
            aiReservesCheck(o);
            if (first == 0) aiPlanOffensives(dice, o);
        }
    }
    if (first == 0) aiExecutePlans();
    aiBudgets();
}

/** The tension step, then the offensives. */
void aiRunDiplomacyAndMilitary(CDiceSource& dice, int32_t first)
{
    diplomacyRunTurn();
    aiRunOffensives(dice, first);
}

/** The combat bonuses of every alien owner from the audience days held and the difficulty. */
void aiCombatBonusStep()
{
    for (int32_t o = 0; o < ownerCount && o < OWNER_SLOTS; ++o) {
        COwner& ow = owners[o];
        if (o == OWNER_EMPIRE || !ow.exists) continue;
        float d = static_cast<float>(int64_t{game.audienceDayCounter} - 1) * (0.5f + 0.5f * game.relativeDifficulty) *
                  ow.militaryFactor * 0.3f;
        if (game.gameMode == GAMEMODE_CONQUEROR) d *= 1.5f;
        for (int32_t k = 1; k <= 11; ++k)
            ow.COMBATBONUS[k] = truncateToInt32(static_cast<double>(d * COMBAT_BONUS_WEIGHTS[k]));
    }
}

/** The alien turn: threat map, tension and offensives, the special factions once the
 *  set-up is over, and the combat bonuses. */
void aiRunTurnWith(CDiceSource& dice, int32_t first)
{
    aiUpdateThreatMap();
    aiRunDiplomacyAndMilitary(dice, first);
    if (game.turn > game.startTurn) aiRunSpecialFactions(dice);
    aiCombatBonusStep();
}

/** The alien turn with the game's dice. */
void aiRunTurn(int32_t first)
{
    CGameDice dice;
    aiRunTurnWith(dice, first);
}

/** The combat bonus step alone (new game). */
void aiSetProductionDefaults() { aiCombatBonusStep(); }

/** New game: historical desire and claims from the owners' planets and homeworlds, then
 *  the threat map. */
void aiInitNewGame()
{
    const int32_t n = std::min(ownerCount, OWNER_SLOTS);
    for (int32_t i = 1; i <= lastPlanet && i < PLANET_HARD_NUM; ++i) {
        const CPlanet& p = planets[i];
        for (int32_t o = 0; o < n; ++o) {
            CPlanetOwner& po = planetOwners[i][o];
            po.historicalDesire = 0;
            if (p.owner != o || p.systemKind != SYSTEMKIND_NORMAL) continue;
            const int32_t v = po.standing;
            po.historicalDesire = v >= 10 ? v + 110 : v + 10;
            if (owners[o].civilized) po.claim = v >= 10 ? 5.0f : 2.0f;
        }
    }
    static int32_t jumps[PLANET_HARD_NUM];
    for (int32_t o = 0; o < n; ++o) {
        int32_t home = 0;
        for (int32_t i = 1; i <= lastPlanet && i < PLANET_HARD_NUM && home == 0; ++i)
            if (planets[i].systemKind == SYSTEMKIND_NORMAL && planets[i].owner == o &&
                planetOwners[i][o].standing == PLANETSTATUS_HOMEWORLD)
                home = i;
        if (home == 0) continue;
        threatmapJumpsFrom(home, jumps);
        for (int32_t i = 1; i <= lastPlanet && i < PLANET_HARD_NUM; ++i) {
            if (planets[i].systemKind != SYSTEMKIND_NORMAL) continue;
            const int32_t d = jumps[i];
            if (d < 1) continue;  // not reached from the homeworld: no desire, no claim
            CPlanetOwner& po = planetOwners[i][o];
            if (d < 30) po.historicalDesire += 30 - d;
            if (!owners[o].civilized) continue;
            if (d <= 2) po.claim = std::max(po.claim, 3.0f);
            if (d == 3) po.claim = std::max(po.claim, 1.0f);
        }
    }
    aiUpdateThreatMap();
}

/** Switches an owner's computer turn off. */
void aiDeactivateOwner(int32_t owner)
{
    if (owner < 0 || owner >= OWNER_SLOTS) {
        logError("aiDeactivateOwner(%d) - invalid owner - ABORTED\n", owner);
        return;
    }
    logNotice("aiDeactivateOwner(#%d - %s)\n", owner, ownerNameOf(owner).c_str());
    owners[owner].aiActive = 0;
}

// [SECTION] Developer views

/** The budget print of a race. */
std::string aiBudgetText(int32_t owner)
{
    if (owner < 0 || owner >= OWNER_SLOTS) return "???";
    const COwner& ow = owners[owner];
    char buf[320];
    std::snprintf(buf, sizeof buf,
                  "Budget: %.2f Offensives stored %.2f\nOffensives last turn +%.2f\nOffensives(Emergency) stored "
                  "%.2f\nOffensives(Emergency) last turn +%.2f\n",
                  static_cast<double>(ow.budget), static_cast<double>(ow.offensivesStored),
                  static_cast<double>(ow.offensivesLastTurn), static_cast<double>(ow.emergencyStored),
                  static_cast<double>(ow.emergencyLastTurn));
    return buf;
}
