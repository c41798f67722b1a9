// special_factions.cpp: the special factions' turns, the spreading and invasion
// routines, overminds and rifts (see special_factions.h).
#include "military/model/special_factions.h"

#include <algorithm>

#include "court/model/court_services.h"
#include "engine/core/log.h"
#include "game/model/planet_rules.h"
#include "game/model/records.h"
#include "game/model/report.h"
#include "game/model/rules.h"
#include "menus/model/menus_services.h"
#include "military/model/alien_ai.h"
#include "military/model/diplomacy.h"
#include "military/model/military_services.h"
#include "military/model/space_battle.h"
#include "military/model/space_forces.h"

namespace {

/** The factions' power multipliers (all 1.0; kept by name for the rules that read them). */
constexpr float POWER_RIFTS = 1.0f;
constexpr float POWER_HIVE = 1.0f;
constexpr float POWER_OWNER_6 = 1.0f;
constexpr float POWER_ARACHNIDS = 1.0f;
constexpr float POWER_OWNER_11 = 1.0f;
constexpr float POWER_OWNER_8 = 1.0f;
/** Stability the sealing of the rifts gives. */
constexpr int32_t RIFTS_SEALED_STABILITY = 10;

/** Whether the faction takes part: it exists and its computer turn is on. */
bool factionActive(int32_t owner) { return owners[owner].exists && owners[owner].aiActive; }

/** Whether the owner's forces may leave from the planet (bio ships need a living world). */
bool spreadSourceOk(int32_t owner, int32_t planet)
{
    const CPlanet& p = planets[planet];
    if (!owners[owner].reserved1308[OWNERTRAIT_BIO_SHIPS]) return true;
    return p.type != PLANETTYPE_BARREN && p.type != PLANETTYPE_TOXIC && p.radiationTurns <= 0;
}

/** Whether a neighbour is a target of the owner's forces. */
bool neighbourEligible(int32_t owner, int32_t q)
{
    const int32_t qo = planets[q].owner;
    if (qo == owner) return false;
    if (owners[owner].reserved1308[OWNERTRAIT_AVOIDS_FEARSOME] && qo >= 0 && qo < OWNER_SLOTS &&
        owners[qo].reserved1308[OWNERTRAIT_FEARSOME])
        return false;
    if (owner == OWNER_SPREADING_B && planetOwners[q][OWNER_SPREADING_B].standing < 1) return false;
    return true;
}

/** The eligible neighbours of a planet in lane order; returns their count. */
int32_t eligibleNeighbours(int32_t owner, int32_t planet, int32_t (&out)[8])
{
    int32_t count = 0;
    if (!spreadSourceOk(owner, planet)) return 0;
    const CPlanet& p = planets[planet];
    for (int32_t l = 0; l < p.laneCount && l < 8; ++l) {
        const int32_t q = p.lanes[l];
        if (q <= 0 || q > lastPlanet || q >= PLANET_HARD_NUM) continue;
        if (neighbourEligible(owner, q)) out[count++] = q;
    }
    return count;
}

/** Whether the planet is an ordinary one the owner holds and shows as its own. */
bool heldAndShown(int32_t owner, int32_t planet)
{
    const CPlanet& p = planets[planet];
    return p.systemKind == SYSTEMKIND_NORMAL && p.owner == owner && p.shownOwner == owner;
}

/** The Arachnids' power on a planet at homeworld jumps hd that they do not own (their
 *  own planets would count half). A planet the nest's fill never reached holds -1 and
 *  counts as the nearest of all (its power above the nest's own, doubled). */
float arachnidPower(float g, int32_t hd)
{
    float power = (1.0f - 0.15f * static_cast<float>(hd)) * g;
    if (hd <= 2) power *= 2.0f;
    return power;
}

}  // namespace

// [SECTION] Forces and owners

/** int(power x 30) squadrons of the owner's space-force kind on the planet; nothing at 0. */
void aiCreateMilitary(int32_t owner, int32_t planet, float power, int32_t kind)
{
    if (owner <= 0 || owner >= OWNER_SLOTS || planet < 1 || planet >= PLANET_HARD_NUM || kind < 0 || kind > 2) {
        logError("aiCreateMilitary(%d, %d, %d) - invalid arguments - ABORTED\n", owner, planet, kind);
        return;
    }
    const int32_t squadrons = truncateToInt32(static_cast<double>(power) * AI_SQUADRONS_PER_POWER);
    if (squadrons <= 0) return;
    planetSfAdd(planet, owner, kind, squadrons);
}

// [SECTION] Shared routines

/** One random eligible neighbour, or 0 (no draw then). */
int32_t aiPickNeighbourTarget(CDiceSource& dice, int32_t owner, int32_t planet)
{
    if (owner <= 0 || owner >= OWNER_SLOTS || planet < 1 || planet >= PLANET_HARD_NUM) return 0;
    int32_t list[8];
    const int32_t count = eligibleNeighbours(owner, planet, list);
    if (count == 0) return 0;
    return list[dice.range(1, count) - 1];
}

/** Forces on every eligible neighbour, doubled (by the record) with its chance. */
void aiInvadeNeighbours(CDiceSource& dice, const CFactionTarget& record, int32_t planet, float power)
{
    const int32_t owner = record.owner;
    if (owner <= 0 || owner >= OWNER_SLOTS || planet < 1 || planet >= PLANET_HARD_NUM) return;
    int32_t list[8];
    const int32_t count = eligibleNeighbours(owner, planet, list);
    for (int32_t k = 0; k < count; ++k) {
        float p = power;
        if (record.doubleChance != 0 && dice.range(1, 100) <= record.doubleChance) p *= record.multiplier;
        aiCreateMilitary(owner, list[k], p, SPACEFORCE_OFFENSIVE);
    }
}

/** The periodic spread: a cycle that attacks on its 1st, 2nd (half power) and 8th turn and
 *  ends at random from its 12th. */
void aiSpreadFromPlanets(CDiceSource& dice, int32_t owner, float power)
{
    if (owner <= 0 || owner >= OWNER_SLOTS) return;
    COwner& ow = owners[owner];
    ow.factionCycle = addSat(ow.factionCycle, 1);
    if (ow.factionCycle >= 12 && dice.range(1, 100) <= ow.factionCycle) {
        ow.factionCycle = 0;
        return;
    }
    float p = 0.0f;
    if (ow.factionCycle == 1 || ow.factionCycle == 8) p = power;
    if (ow.factionCycle == 2) p = power * 0.5f;
    if (p <= 0.0f) return;
    for (int32_t i = 1; i <= lastPlanet && i < PLANET_HARD_NUM; ++i) {
        if (!heldAndShown(owner, i)) continue;
        const int32_t t = aiPickNeighbourTarget(dice, owner, i);
        if (t != 0) aiCreateMilitary(owner, t, p, SPACEFORCE_OFFENSIVE);
    }
}

// [SECTION] Spreading owners and raiders

/** Owner 8: its zone within four jumps of its homeworld (a planet its homeworld's fill
 *  never reached holds -1 and lies in the zone too), then the spread while it holds its
 *  home planet. */
void aiRunSpecialOwner8(CDiceSource& dice)
{
    if (!factionActive(OWNER_SPREADING_B)) return;
    const float power = game.relativeDifficulty * POWER_OWNER_8;
    for (int32_t i = 1; i <= lastPlanet && i < PLANET_HARD_NUM; ++i) {
        CPlanetOwner& po = planetOwners[i][OWNER_SPREADING_B];
        if (po.standing != 0 && po.standing != 1) continue;
        po.standing = po.HWDistance <= FACTION_ZONE_RADIUS ? 1 : 0;
    }
    const int32_t home = owners[OWNER_SPREADING_B].homePlanet;
    if (home > 0 && home < PLANET_HARD_NUM && planets[home].owner == OWNER_SPREADING_B)
        aiSpreadFromPlanets(dice, OWNER_SPREADING_B, power);
}

/** Owner 6: the spread at a fifth of the power, then its planets grow. */
void aiRunSpecialOwner6(CDiceSource& dice)
{
    if (!factionActive(OWNER_SPREADING_A)) return;
    aiSpreadFromPlanets(dice, OWNER_SPREADING_A, game.relativeDifficulty * POWER_OWNER_6 * 0.2f);
    for (int32_t i = 1; i <= lastPlanet && i < PLANET_HARD_NUM; ++i) {
        CPlanet& p = planets[i];
        if (p.owner != OWNER_SPREADING_A || p.growthCounter >= 100) continue;
        p.growthCounter += p.growthCounter < 50 ? 5 : 1;
        if (p.growthCounter < 100) ++p.growthCounter;
    }
}

/** Owner 11: raids on the Empire's far planets under cosmic radiation. */
void aiRunSpecialOwner11(CDiceSource& dice)
{
    COwner& ow = owners[OWNER_RAIDERS];
    if (!factionActive(OWNER_RAIDERS)) return;
    ow.factionCycle = addSat(ow.factionCycle, 1);
    if (dice.range(1, 100) <= static_cast<int64_t>(ow.factionCycle) + 10) {
        ow.factionAwake = 1;
        ow.factionCycle = 0;
    } else if (ow.factionCycle > 2) {
        ow.factionAwake = 0;
        return;
    } else if (ow.factionAwake != 1) {
        return;
    }
    if (dice.range(1, 100) <= 25) return;
    const float g = game.relativeDifficulty * POWER_OWNER_11;
    for (int32_t i = 1; i <= lastPlanet && i < PLANET_HARD_NUM; ++i) {
        const CPlanet& p = planets[i];
        if (p.systemKind != SYSTEMKIND_NORMAL || p.owner != OWNER_EMPIRE || !p.features[PLANETFEATURE_COSMIC_RADIATION])
            continue;
        if (dice.range(1, 100) > 50) continue;
        const int32_t power =
            dice.range(truncateToInt32(static_cast<double>(0.5f * g)), truncateToInt32(static_cast<double>(2.0f * g)));
        aiCreateMilitary(OWNER_RAIDERS, i, static_cast<float>(power), SPACEFORCE_OFFENSIVE);
    }
}

// [SECTION] The Arachnids

/** The Arachnids: hibernation and breeding sprees from their nest. */
void aiRunArachnids(CDiceSource& dice)
{
    if (!factionActive(OWNER_ARACHNIDS)) return;
    COwner& ow = owners[OWNER_ARACHNIDS];
    const float g = 6.0f * POWER_ARACHNIDS * game.relativeDifficulty;
    ow.factionCycle = addSat(ow.factionCycle, 1);
    const int32_t home = ow.homePlanet;
    const bool nest =
        home > 0 && home <= lastPlanet && home < PLANET_HARD_NUM && planets[home].owner == OWNER_ARACHNIDS;
    const std::string name = ownerNameOf(OWNER_ARACHNIDS);
    if ((nest && ow.factionCycle >= ARACHNIDS_SLEEP_TURNS && !ow.factionAwake) ||
        game.turn == game.startTurn + ARACHNIDS_FIRST_WAKE) {
        ow.factionAwake = 1;
        ow.factionCycle = 0;
        reportAddPicture(
            REPORT_KIND_EVENT_ALERT, REPORT_PIC_ARACHNIDS, "Arachnians wake up",
            "%s have awoken from their hibernation and they are hungry. They are a cyclic race, most of the "
            "time they hibernate on their homeplanet but once in a while they wake up and go on a breeding "
            "spree infesting nearby planets. Then they go back to their nest.",
            name.c_str());
    }
    if (ow.factionCycle >= ARACHNIDS_AWAKE_TURNS && ow.factionAwake) {
        ow.factionAwake = 0;
        ow.factionCycle = 0;
        reportAddPicture(REPORT_KIND_EVENT_ALERT, REPORT_PIC_ARACHNIDS, "Arachnians hibernated",
                         "%s have gone into hibernation again.", name.c_str());
    }
    if (!nest || !ow.factionAwake) {
        for (int32_t i = 1; i <= lastPlanet && i < PLANET_HARD_NUM; ++i) {
            CPlanet& p = planets[i];
            if (p.systemKind != SYSTEMKIND_NORMAL || i == home) continue;
            planetSfSet(i, OWNER_ARACHNIDS, SPACEFORCE_OFFENSIVE, 0);
            planetSfSet(i, OWNER_ARACHNIDS, SPACEFORCE_DEFENSIVE, 0);
            planetOwners[i][OWNER_ARACHNIDS].groundForces = 0;
            if (p.owner != OWNER_ARACHNIDS) continue;
            const int32_t bd = planetOwners[i][OWNER_ARACHNIDS].borderDistance;
            const int32_t chance = bd == 1 ? 50 : (bd == 2 ? 10 : 0);
            if (chance > 0 && dice.range(1, 100) <= chance) {
                p.owner = OWNER_NONE;
                p.shownOwner = OWNER_NONE;
            }
        }
        return;
    }
    for (int32_t i = 1; i <= lastPlanet && i < PLANET_HARD_NUM; ++i) {
        CPlanet& p = planets[i];
        if (p.systemKind != SYSTEMKIND_NORMAL) continue;
        const CPlanetOwner& po = planetOwners[i][OWNER_ARACHNIDS];
        if (i != home && po.borderDistance != 1) {
            planetSfSet(i, OWNER_ARACHNIDS, SPACEFORCE_OFFENSIVE, 0);
            continue;
        }
        if (p.owner == OWNER_ARACHNIDS) continue;
        bool infested = false;
        for (int32_t l = 0; l < p.laneCount && l < 8 && !infested; ++l) {
            const int32_t q = p.lanes[l];
            if (q <= 0 || q >= PLANET_HARD_NUM) continue;
            const CPlanet& n = planets[q];
            infested = n.owner == OWNER_ARACHNIDS && n.type != PLANETTYPE_BARREN && n.type != PLANETTYPE_TOXIC &&
                       n.radiationTurns <= 0;
        }
        if (!infested) continue;
        if (p.owner == OWNER_NONE) {
            p.owner = OWNER_ARACHNIDS;
            continue;
        }
        const float power = arachnidPower(g, po.HWDistance);
        if (power >= 1.0f && planetSfTotal(i, OWNER_ARACHNIDS) == 0)
            aiCreateMilitary(OWNER_ARACHNIDS, i, power, SPACEFORCE_OFFENSIVE);
    }
}

// [SECTION] The Hive

/** Spawns an overmind on the best free or Hive planet; the threat map is rebuilt. */
int32_t aliensSpawnOvermindAt()
{
    int32_t best = 0;
    int32_t bestScore = -999999;
    for (int32_t i = 1; i <= lastPlanet && i < PLANET_HARD_NUM; ++i) {
        const CPlanet& p = planets[i];
        if (p.systemKind != SYSTEMKIND_NORMAL || p.type == PLANETTYPE_BARREN || p.type == PLANETTYPE_TOXIC) continue;
        if (p.owner != OWNER_NONE && p.owner != OWNER_HIVE) continue;
        const CPlanetOwner& po = planetOwners[i][OWNER_HIVE];
        if (p.owner == OWNER_HIVE && po.standing >= 9) continue;
        int32_t score = po.borderDistance;
        if (p.owner == OWNER_HIVE) score += (-5 - po.standing) * 100;
        const int32_t d = planetGeometry[i].distance;
        if (d > 800) score -= 8;
        if (d < 200) score -= 3;
        if (d < 300) score -= 2;
        if (score > bestScore) {
            bestScore = score;
            best = i;
        }
    }
    if (best > 0) {
        CPlanet& p = planets[best];
        p.owner = OWNER_HIVE;
        p.shownOwner = OWNER_HIVE;
        planetOwners[best][OWNER_HIVE].standing = FACTION_OVERMIND_STANDING;
        p.status = PLANETSTATUS_HOMEWORLD;
        reportAddPicture(REPORT_KIND_EVENT_ALERT, REPORT_PIC_HIVE, "Young overmind spawned",
                         "Your scientists determined, using sophisticated long range bio scanners, that a new overmind "
                         "(The Hive) has been spawned somewhere in the galaxy.");
    }
    aiUpdateThreatMap();
    return best;
}

/** Spawns an overmind (also the developer cheat). */
void aliensSpawnOvermind() { aliensSpawnOvermindAt(); }

/** An overmind was killed: report, mark cleared, threat map rebuilt. */
void aliensOvermindKilled(int32_t planet, int32_t killer)
{
    if (planet < 1 || planet >= PLANET_HARD_NUM || killer < 0 || killer >= OWNER_SLOTS) {
        logError("aliensOvermindKilled(%d, %d) - invalid arguments - ABORTED\n", planet, killer);
        return;
    }
    reportAddPlanet(REPORT_KIND_EVENT_ALERT, planet, "Overmind killed", "%s have eradicated the overmind on planet %s.",
                    ownerNameOf(killer).c_str(), planetNameOf(planet).c_str());
    planetOwners[planet][OWNER_HIVE].standing = 0;
    aiUpdateThreatMap();
}

/** The Hive: overminds, waking every fifth turn, attacks from planets near an overmind. */
void aiRunTheHive(CDiceSource& dice)
{
    if (!factionActive(OWNER_HIVE)) return;
    COwner& ow = owners[OWNER_HIVE];
    const float g = 2.0f * POWER_HIVE * game.relativeDifficulty;
    int32_t overminds = 0;
    for (int32_t i = 1; i <= lastPlanet && i < PLANET_HARD_NUM; ++i)
        if (planets[i].systemKind == SYSTEMKIND_NORMAL && planets[i].owner == OWNER_HIVE &&
            planetOwners[i][OWNER_HIVE].standing == FACTION_OVERMIND_STANDING)
            ++overminds;
    const int32_t limit = game.difficulty / 3 + 3;
    if (overminds < limit && dice.range(1, 100) <= HIVE_SPAWN_CHANCE) aliensSpawnOvermindAt();
    if (game.turn % HIVE_PERIOD == 0) {
        ow.factionAwake = 1;
        ow.factionCycle = 0;
        for (int32_t i = 1; i <= lastPlanet && i < PLANET_HARD_NUM; ++i)
            planetSfSet(i, OWNER_HIVE, SPACEFORCE_OFFENSIVE, 0);
    }
    if (!ow.factionAwake) return;
    ow.factionCycle = addSat(ow.factionCycle, 1);
    if (ow.factionCycle >= HIVE_AWAKE_TURNS) ow.factionAwake = 0;
    for (int32_t i = 1; i <= lastPlanet && i < PLANET_HARD_NUM; ++i) {
        if (!heldAndShown(OWNER_HIVE, i)) continue;
        const int32_t t = aiPickNeighbourTarget(dice, OWNER_HIVE, i);
        if (t == 0) continue;
        const int32_t od = planetOwners[i][OWNER_HIVE].HWDistance;
        const float base = (1.0f - 0.15f * static_cast<float>(od)) * g * 100.0f;
        // Saturated bounds: a huge stored relative difficulty gives the largest draw.
        float power = static_cast<float>(dice.range(truncateToInt32(static_cast<double>(0.5f * base)),
                                                    truncateToInt32(static_cast<double>(1.5f * base)))) /
                      100.0f;
        if (od > HIVE_RANGE) power = 0.0f;  // -1 (no overmind reaches it) is in range
        aiCreateMilitary(OWNER_HIVE, t, power, SPACEFORCE_OFFENSIVE);
    }
}

// [SECTION] The Mechatrons

/** Whether the turn is an invasion turn: W + 5 .. W + 8, then every turn divisible by the
 *  period. */
bool mechatronsInvasionTurn(int32_t turn, int32_t wakeTurn)
{
    const int64_t first = static_cast<int64_t>(wakeTurn) + MECHATRONS_FIRST_INVASION;
    const int64_t last = static_cast<int64_t>(wakeTurn) + MECHATRONS_LAST_FIRST_WAVE;
    if (turn >= first && turn <= last) return true;
    const int32_t period = devFastAIOn() ? MECHATRONS_PERIOD_FAST : MECHATRONS_PERIOD;
    return turn > last && turn % period == 0;
}

/** The Mechatrons: warnings while asleep, the wake with forces on every burrow, then
 *  invasions of the burrows' neighbours. */
void aiRunMechatrons(CDiceSource& dice)
{
    COwner& ow = owners[OWNER_MECHATRONS];
    if (!ow.exists) return;
    const float p = 3.0f * game.relativeDifficulty;
    const int32_t wake = ow.aiStartTurn;
    if (!ow.aiActive) {
        const int64_t d = static_cast<int64_t>(wake) - game.turn;
        if (ow.factionWarningStage == 0 && d <= 100 && (dice.range(1, 100) <= 2 || d <= 50)) {
            ow.factionWarningStage = 1;
            reportAdd(REPORT_KIND_EVENT, "Mechatrons about to activate?",
                      "Our scientists detected suspicious signals on the planets with ancient Mechatrons structures. "
                      "It's is speculated those might be about to wake up. Yet the signal is faint and might be an "
                      "error. There is a disagreement about it in the scientific community.");
        }
        if (ow.factionWarningStage == 1 && d <= 30 && (dice.range(1, 100) <= 20 || d < 10)) {
            ow.factionWarningStage = 2;
            reportAdd(REPORT_KIND_EVENT, "Mechatrons are almost ready to activate!",
                      "The signal from the ancient Mechatrons structures became stronger. There is no doubt, "
                      "Mechatrons are about to wake up soon, surely bringing chaos and destruction. There is an "
                      "agreement about it in the scientific community.");
        }
        if (game.turn < wake) return;
        ow.aiActive = 1;
        reportAdd(REPORT_KIND_EVENT, "Mechatrons wake up!",
                  "An ancient race of mechanic constructs have woken up. There are reports all over the galaxy of "
                  "those mechatrons coming up from deep below and attacking cities.");
        for (int32_t i = 1; i <= lastPlanet && i < PLANET_HARD_NUM; ++i) {
            if (planetOwners[i][OWNER_MECHATRONS].standing < FACTION_BURROW_STANDING) continue;
            aiCreateMilitary(OWNER_MECHATRONS, i, 3.0f * p, SPACEFORCE_OFFENSIVE);
            if (planets[i].owner == OWNER_EMPIRE)
                reportAddPlanet(REPORT_KIND_BATTLE, i, "Mechatrons!",
                                "Mechatrons emerged on %s. They were burred there for eons it seems!",
                                planetNameOf(i).c_str());
        }
    }
    if (!mechatronsInvasionTurn(game.turn, wake)) return;
    const float power = (1.0f - 0.1f * static_cast<float>(ow.factionWarningStage)) * p;
    if (ow.factionWarningStage < 3) {
        ow.factionWarningStage = 3;
        reportAdd(REPORT_KIND_EVENT, "Mechatrons are preparing to invade nearby planets!",
                  "Mechatrons are about to launched an invasion from the planets they originated from. While it is a "
                  "significant threat, out scientists assure that due to their poor logistical capabilities they will "
                  "be able to invade only planets neighboring the planets they unburrow from. So, the invasion will be "
                  "very limited in range.");
    }
    const CFactionTarget record{OWNER_MECHATRONS, 25, 2.0f};
    for (int32_t i = 1; i <= lastPlanet && i < PLANET_HARD_NUM; ++i)
        if (planets[i].owner == OWNER_MECHATRONS &&
            planetOwners[i][OWNER_MECHATRONS].standing >= FACTION_BURROW_STANDING)
            aiInvadeNeighbours(dice, record, i, power);
}

// [SECTION] Rifts

/** The transdimensional invasion begins: report, the Annihilators take part, the rift
 *  state for the rift storyline. */
void aliensOpenRifts()
{
    reportAddPicture(REPORT_KIND_EVENT_ALERT, REPORT_PIC_INVASION, "Transdimensional invasion started!",
                     "Rifts to another dimension have opened. We detect a large fleet of 'Annihilators' entering our "
                     "galaxy. Our intelligence estimates their goal to be a total cleansing of all life, not conquest. "
                     "They must be stopped at all cost.");
    owners[OWNER_ANNIHILATORS].exists = 1;
    owners[OWNER_ANNIHILATORS].aiActive = 1;
    game.riftState[0] = 1;
    game.riftState[1] = 0;
    game.riftState[2] = 0;
    game.riftState[3] = 999;
    logNotice("Trans dimensional aliens: base spawn power %d (other factors not included), spawn squadrons limit %d\n",
              static_cast<int32_t>(POWER_RIFTS), RIFTS_SQUADRON_LIMIT);
}

/** Every rift sealed: report, the rift storyline ends, stability +10, the achievement flag. */
void aliensSealRifts()
{
    reportAddPicture(
        REPORT_KIND_EVENT_ALERT, REPORT_PIC_STABILITY_GAIN, "All Transdimensional rifts sealed!",
        "We have saved the galaxy! Gained +10 stability and 'Defender of the Galaxy' glorious achievement.");
    if (storylines.size() > static_cast<size_t>(STORYLINE_RIFTS)) storylines[STORYLINE_RIFTS].active = 0;
    game.stabilityTerms[STABILITYTERM_BASE] =
        truncateToInt32(static_cast<double>(game.stabilityTerms[STABILITYTERM_BASE]) + RIFTS_SEALED_STABILITY);
    game.riftsSealed = 1;
}

/** Every open rift on a planet closes (the developer cheat). */
void aliensSealAllRiftPlanets()
{
    for (int32_t i = 1; i <= lastPlanet && i < PLANET_HARD_NUM; ++i)
        if (planets[i].riftValue >= RIFT_OPEN) planets[i].riftValue = 1;
}

/** The rift faction's squadron limit. */
int32_t aliensRiftSquadronLimit() { return RIFTS_SQUADRON_LIMIT; }
/** Whether the transdimensional rifts are open (the invasion started). */
bool aliensRiftsOpen() { return game.riftState[0] != 0 || game.riftState[1] != 0; }
/** Whether every rift was sealed. */
bool aliensRiftsSealed() { return game.riftsSealed != 0; }
/** Planets with an open rift. */
int32_t aliensOpenRiftPlanets()
{
    int32_t n = 0;
    for (int32_t i = 1; i <= lastPlanet && i < PLANET_HARD_NUM; ++i)
        if (planets[i].riftValue >= RIFT_OPEN) ++n;
    return n;
}

// [SECTION] The factions' turn

/** Every faction in its order. */
void aiRunSpecialFactions(CDiceSource& dice)
{
    aiRunTheHive(dice);
    aiRunSpecialOwner6(dice);
    aiRunArachnids(dice);
    aiRunSpecialOwner11(dice);
    aiRunSpecialOwner8(dice);
    aiRunMechatrons(dice);
}
