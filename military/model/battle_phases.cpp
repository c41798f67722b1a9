// battle_phases.cpp: the battle simulator's special phases: crew events, data-link
// decryption, shield-frequency decoding, the anti-shields pulse, the round-1 launch of
// fighters and missiles with jamming, tractor beams, fighter bomb runs and missiles.
#include <algorithm>

#include "game/model/records.h"
#include "game/model/rules.h"
#include "gui/model/icon_table.h"
#include "military/model/battle_sim.h"
#include "military/model/fleets.h"
#include "military/model/military_services.h"
#include "military/model/ship_tables.h"
#include "military/model/ships.h"
#include "military/model/squadrons.h"

namespace {

/** Tactical bonus of decrypted enemy communications. */
constexpr int32_t DECRYPTION_TACTICAL_BONUS = 50;

/** Appends a number in the hull colour, or the plain number colour when it is 0 or less. */
void appendDamage(CRichText& rt, int32_t value)
{
    richTextAppendIntColored(rt, value <= 0 ? BATTLECOLOR_NUMBER : BATTLECOLOR_HULL, value);
}

}  // namespace

// [SECTION] Crew events

/** Name of a crew event kind. */
const char* battleSimEventName(int32_t kind)
{
    switch (kind) {
    case 1: return "Outstanding crew performance";
    case 2: return "Excellent crew performance";
    case 3: return "Flawless crew performance";
    case 4: return "Brilliant maneuver";
    case 5: return "Brave charge";
    case 6: return "For the Empire!";
    default: return "???";
    }
}

/** Beam damage bonus of a crew event kind. */
int32_t battleSimEventBonus(int32_t kind)
{
    static const int32_t bonus[BATTLESIM_EVENT_KINDS + 1] = {0, 10, 25, 50, 10, 10, 20};
    // Slot 0 of the table is a filler so that a kind can be its own index; a kind out of range
    // yields no bonus.
    return kind >= 1 && kind <= BATTLESIM_EVENT_KINDS ? bonus[kind] : 0;
}

/** Chance of a crew event, clamped to 0..99; 0 unless the owner is the Empire. */
int32_t battleSimEventChance(int32_t kind, int32_t owner, int32_t fleet)
{
    if (owner != OWNER_EMPIRE) return 0;
    // Kinds 1 to 3 depend on crew skill alone, kinds 4 to 6 on the fleet's competence or charisma.
    // A skill of 80 gives chances of 80, 40 and 10.
    const int32_t c = game.averageCrewSkill;
    int32_t chance = 0;
    switch (kind) {
    case 1: chance = c; break;
    case 2: chance = c / 2; break;
    // A skill below 50 makes this negative, which the clamp at the end turns into no chance at
    // all.
    case 3: chance = (c - 50) / 3; break;
    // The subtracted number is the threshold to pass: competence 10 gives (10 - 8) x 8 = 16, while
    // 8 or less gives 0. Kinds 5 and 6 work the same way on charisma, so charisma 14 gives 20 and
    // 6.
    case 4: chance = trunc32((militaryFleetCompetence(fleet) - 8.0f) * 8.0f); break;
    case 5: chance = trunc32((militaryFleetCharisma(fleet) - 10.0f) * 5.0f); break;
    case 6: chance = trunc32((militaryFleetCharisma(fleet) - 12.0f) * 3.0f); break;
    default: return 0;
    }
    // The upper bound of 99 leaves a roll of 100 as a failure, however good the crew or the fleet.
    return std::clamp(chance, 0, 99);
}

/** Every round: the Empire's crew events of side s. */
void CBattleSim::tacticalEvents(int32_t s)
{
    CBattleSimSide& side = sides[s];
    // A side of another owner leaves before any dice are rolled, with the flags and the bonus
    // still at the zero that sideReset gave them.
    if (side.owner != OWNER_EMPIRE) return;
    auto chance = [&](int32_t k) { return battleSimEventChance(k, OWNER_EMPIRE, side.fleet); };
    // The three performance kinds exclude each other and are tried from the rarest down, each with
    // its own roll. At skill 80 that is 10% for kind 3, then 40% of the remaining 90%, then 80% of
    // what is left.
    if (roll(1, 100) <= chance(3)) side.eventFlags[3] = 1;
    else if (roll(1, 100) <= chance(2)) side.eventFlags[2] = 1;
    else if (roll(1, 100) <= chance(1)) side.eventFlags[1] = 1;
    // These kinds are rolled independently, so several can happen in one round beside a
    // performance event.
    for (int32_t k = 4; k <= BATTLESIM_EVENT_KINDS; ++k)
        if (roll(1, 100) <= chance(k)) side.eventFlags[k] = 1;
    // The bonuses add up, at most 50 + 10 + 10 + 20 = 90, and shipFire multiplies each salvo's
    // damage by (100 + bonus) / 100. The sum relies on sideReset having zeroed it at the start of
    // the round.
    for (int32_t k = 1; k <= BATTLESIM_EVENT_KINDS; ++k)
        if (side.eventFlags[k]) m_eventBonus[s] += battleSimEventBonus(k);
    // Everything that affects the battle is done above this line, so switching the log off does
    // not change the outcome.
    if (!logging) return;
    for (int32_t k = 1; k <= BATTLESIM_EVENT_KINDS; ++k) {
        if (!side.eventFlags[k]) continue;
        CBattleEvent e;
        richTextSetColorId(e.text, BATTLECOLOR_EVENT);
        richTextAppendOwnerCrest(e.text, side.owner);
        richTextAppend(e.text, "Battle Event! ");
        richTextAppend(e.text, " \"");
        richTextAppend(e.text, battleSimEventName(k));
        richTextAppend(e.text, "\" ");
        richTextPrintf(e.text, "%+d%%", battleSimEventBonus(k));
        richTextAppend(e.text, " beam damage");
        richTextAppend(e.text, " for this combat round.");
        logAdd(std::move(e));
    }
}

// [SECTION] Round-1 electronic warfare

/** Round 1: side s tries to decrypt the communications of side o. */
void CBattleSim::datalinkDecryption(int32_t s, int32_t o)
{
    CBattleSimSide& side = sides[s];
    const int32_t dl = squadronAbilityShare(sides[o].design, SHIPABILITY_DATALINK);
    // The chance is the share of data-link ships without encryption: 60% with data links and 25%
    // encrypted give 35, or 70 with double decryption.
    const int32_t d = dl - squadronAbilityShare(sides[o].design, SHIPABILITY_ENCRYPTED_DATALINK);
    const bool ownerValid = side.owner >= 0 && side.owner < OWNER_SLOTS;
    // An owner out of range has no record to read; the null pointer stands for that case and
    // forces the chance to 0 below.
    const COwner* ow = ownerValid ? &owners[side.owner] : nullptr;
    int32_t chance = d;
    if (ow != nullptr && ow->doubleDecryption) chance *= 2;
    if (ow == nullptr || !ow->canDecryptDataLinks || dl <= 0) chance = 0;
    // A roll is at least 1, so a chance of 0 or less ends the function here. That is also what
    // guarantees a non-null owner record for the detail event at the end.
    if (side.commsDecrypted || roll(1, 100) > chance) return;
    // sideReset leaves the tactical bonus alone, so it lasts for the rest of the battle. The
    // command check of this same round already counts it, because combatRound calls it later.
    side.tacticalBonus += DECRYPTION_TACTICAL_BONUS;
    side.commsDecrypted = 1;
    if (!logging) return;
    CBattleEvent e;
    richTextSetColorId(e.text, BATTLECOLOR_CHECK);
    richTextAppendOwnerCrestName(e.text, side.owner);
    richTextPrintf(e.text,
                   " decrypted enemy communications (Datalink vs Encrypted Datalink ratio check). Extra %+d%% Tactical "
                   "Bonus from now on.",
                   DECRYPTION_TACTICAL_BONUS);
    logAdd(std::move(e));
    CBattleEvent detail;
    richTextPrintf(detail.text, "%d %s can=%d, chance=%d", side.owner, ow->name, ow->canDecryptDataLinks ? 1 : 0,
                   chance);
    logAdd(std::move(detail));
}

/** Every round: side s may decode the enemy's shield frequency. */
void CBattleSim::shieldsDecoding(int32_t s)
{
    CBattleSimSide& side = sides[s];
    // The chance grows with the round number: 10, 20, 30 and so on without the decoder, and 30,
    // 60, 90 with it, which makes success certain from round 4.
    const int32_t chance = round * (designSystem(s, SHIPABILITY_SHIELDS_DECODER) ? 30 : 10);
    // A side that has succeeded rolls no more. The flag survives sideReset, and shipFire reads it
    // to double shield damage.
    if (side.shieldsDecoded || roll(1, 100) > chance) return;
    side.shieldsDecoded = 1;
    if (logging)
        logSideText(s, " decoded enemy shields frequency (double damage to shields from now on, except to targets with "
                       "Hardened Shields).");
}

/** Round 1: side s's Anti Shields Pulse halves the shields of o's ships. */
void CBattleSim::antiShieldsPulse(int32_t s, int32_t o)
{
    if (!designSystem(s, SHIPABILITY_ANTI_SHIELDS_PULSE)) return;
    // The pulse halves the current shields with whole-number division, so 5 becomes 2, and leaves
    // shieldsMax untouched. A ship with shields left can therefore still recharge towards its old
    // maximum.
    for (int32_t k = 0; k < BATTLESIM_SLOTS; ++k)
        if (!shipOwnAbility(o, k, SHIPABILITY_HARDENED_SHIELDS)) sides[o].ships[k].shields /= 2;
    if (logging)
        logSideText(s, " anti shields pulse executed (enemy lost 50% shields, except ships with Hardened Shields).");
}

/** Round 1: side s scrambles its fighters and launches its missiles; o's jamming
 *  downgrades some guided missiles. */
void CBattleSim::launch(int32_t s, int32_t o)
{
    CBattleSimSide& side = sides[s];
    if (logging) {
        CBattleEvent e;
        richTextAppendOwnerCrest(e.text, side.owner);
        richTextPrintf(e.text, "%d Fighters and %d Heavy Fighters have been scrambled.", side.fighters,
                       side.heavyFighters);
        logAdd(std::move(e));
    }
    // The counts before jamming are kept because the log reports what was launched, not what
    // remained guided.
    const int32_t M = side.missiles, G = side.guidedMissiles;
    // Jamming takes between a tenth and half of the guided missiles even without any special
    // equipment: 4 to 20 out of 40. The jamming ability adds a second roll of the same range.
    int32_t jammed = roll(G / 10, G / 2);
    if (designSystem(o, SHIPABILITY_MISSILE_JAMMING)) jammed += roll(G / 10, G / 2);
    jammed = std::min(jammed, G);
    // Jammed missiles are not lost but move to the unguided stock, so the total stays the same.
    side.guidedMissiles = G - jammed;
    side.missiles = M + jammed;
    // One third of the total, rounded down, plus one: 10 missiles give 4 per round and are gone
    // after 4 + 4 + 2. Three of the four missile rounds are enough for the whole stock if targets
    // can be found.
    side.missilesPerRound = (side.missiles + side.guidedMissiles) / 3 + 1;
    if (!logging) return;
    CBattleEvent e;
    richTextAppendOwnerCrest(e.text, side.owner);
    richTextPrintf(e.text, "Launched %d Missiles and %d Guided missiles. ", M, G);
    richTextPrintf(e.text, "Due to opponent's jamming %d Guided missiles were downgraded to Missiles. ", jammed);
    logAdd(std::move(e));
}

// [SECTION] Tractor beams

/** A side's tractor power in this round: int(int((bonus + 100) x beams / 100) x f) with the
 *  overheating factor f = 1 - (round - 1) x 0.1 taken in tenths, so that 15 beams in round 9
 *  give exactly 3 (a binary 0.2 would give 2). */
int32_t CBattleSim::tractorPower(int32_t side) const
{
    // The product is taken in 64 bits and divided before the overheating factor applies. With a
    // bonus of 20, 15 beams give 18 at full power and 18 x 7 / 10 = 12 in round 4.
    const int64_t base = (static_cast<int64_t>(combatBonus(side, COMBATBONUS_TRACTOR_BEAMS)) + 100) *
                         designSystem(side, SHIPSYS_TRACTOR_BEAMS) / 100;
    // Each round after the first costs one tenth, and the bound at 0 keeps a long battle from
    // producing negative power.
    const int64_t tenths = std::max(0, BATTLESIM_TRACTOR_TENTHS - (round - 1));
    return clampToInt32(base * tenths / BATTLESIM_TRACTOR_TENTHS);
}

/** Every round: side s's tractor beams immobilize o's ships its net power can hold. */
void CBattleSim::tractorBeams(int32_t s, int32_t o)
{
    const int32_t power = tractorPower(s);
    // The defender's own beams work against the attacker at half strength: power 18 against 10
    // leaves 18 - 5 = 13.
    const int32_t counter = tractorPower(o) / 2;
    int32_t net = power - counter;
    if (net <= 0) return;
    const int32_t thrusters = combatBonus(o, COMBATBONUS_THRUSTERS);
    CBattleEvent e;
    bool any = false;
    std::vector<int32_t> held;
    // The net power is spent in slot order, and a ship that is too heavy costs nothing, so a
    // lighter one further on can still be caught. With 13 left and resistances of 10, 5 and 2, the
    // first and the third are held.
    for (int32_t k = 0; k < BATTLESIM_SLOTS; ++k) {
        CBattleSimShip& ship = sides[o].ships[k];
        if (ship.hp <= 0 || shipOwnAbility(o, k, SHIPABILITY_TRACTOR_IMMUNITY)) continue;
        // A thruster bonus raises the effective tonnage: a bonus of 50 turns a tonnage of 4 into
        // 6.
        const int32_t resistance = (thrusters + 100) * shipKindTonnage(shipHull(ship.ship).hullClass) / 100;
        // Power that exactly equals the resistance is not enough; something must remain after the
        // ship is paid for.
        if (net - resistance <= 0) continue;
        // The flag lasts until sideReset in the next round. Until then the ship cannot evade
        // missiles and beams aim at it with doubled accuracy, which is why combatRound runs the
        // tractor beams before those phases.
        ship.immobilized = 1;
        net -= resistance;
        any = true;
        // The list serves the log text alone; the effect on the ship is already applied.
        if (logging) held.push_back(k);
    }
    if (!logging) return;
    richTextAppendOwnerCrestName(e.text, sides[s].owner);
    richTextPrintf(e.text, " is using tractor beams of total power %d", power);
    richTextAppendIcon(e.text, ICON_TONNAGE);
    richTextAppend(e.text, " to immobilize enemy ships. ");
    richTextAppendOwnerCrestName(e.text, sides[o].owner);
    richTextPrintf(e.text, " countered using reverse tractor beams of total power %d", counter);
    richTextAppendIcon(e.text, ICON_TONNAGE);
    richTextAppend(e.text, ". ");
    if (!any) {
        richTextAppend(e.text, "All enemy ships resisted the immobilization effect.");
    } else {
        richTextAppend(e.text, "Immobilized ships: ");
        for (size_t n = 0; n < held.size(); ++n) {
            if (n > 0) richTextAppend(e.text, ", ");
            shipLabel(e, o, held[n]);
        }
    }
    logAdd(std::move(e));
}

// [SECTION] Fighters and missiles

/** Rounds 2 to 9: one bomb run of side s's fighters on a ship of the other side whose
 *  shields are down. */
void CBattleSim::fighters(int32_t s)
{
    const int32_t o = 1 - s;
    CBattleSimSide& side = sides[s];
    // The counts are copied and never lowered: fighters that break off miss this run but fly again
    // in the next round.
    const int32_t F = side.fighters, H = side.heavyFighters;
    if (F < 1 && H < 1) return;
    int32_t target = -1, fallback = -1;
    // The search stops at the first unshielded ship not yet bombed this round. The first
    // unshielded ship of any kind is remembered as a fallback, so a run is not wasted when all of
    // them have been bombed.
    for (int32_t k = 0; k < BATTLESIM_SLOTS && target < 0; ++k) {
        const CBattleSimShip& t = sides[o].ships[k];
        if (!takesPart(o, k) || t.shields >= 1) continue;
        if (fallback < 0) fallback = k;
        if (t.bombRuns < 1) target = k;
    }
    if (target < 0) target = fallback;
    if (target < 0) {
        if (logging) {
            CBattleEvent e;
            richTextAppendOwnerCrest(e.text, side.owner);
            richTextAppend(e.text, "Fighters could not find a target with shields down.");
            logAdd(std::move(e));
        }
        return;
    }
    int32_t agility = combatBonus(s, COMBATBONUS_FIGHTER_AGILITY);
    if (designSystem(s, SHIPABILITY_FIGHTERS_COMMAND)) agility += 25;
    // This is the percentage of fighters turned back before bonuses and luck. Without bonuses and
    // with a random part of +10, an ordinary ship reaches 30%, one with extra point defense 50%.
    const float base = shipOwnAbility(o, target, SHIPABILITY_EXTRA_POINT_DEFENSE) ? 40.0f : 20.0f;
    float pd = static_cast<float>(roll(-25, 25)) +
               static_cast<float>(int64_t{combatBonus(o, COMBATBONUS_POINT_DEFENSE)} - agility + 100) / 100.0f * base;
    // A bad roll can push the value below zero, which must not add fighters to the attack.
    pd = std::max(0.0f, pd);
    const int32_t Fd = std::max(0, trunc32(pd / 100.0f * static_cast<float>(F)));
    // Heavy fighters suffer a third of the rate: at 30%, 100 fighters lose 30 and 40 heavy ones
    // lose 4.
    const int32_t Hd = std::max(0, trunc32(pd / 3.0f / 100.0f * static_cast<float>(H)));
    // Point defense above 100% would turn back more craft than there are, so each difference is
    // held at 0. The losses above leave 70 + 36 = 106 bombs.
    const int32_t bombs = std::max(0, F - Fd) + std::max(0, H - Hd);
    // Between half and all of the bombs hit, so even a poor roll does some damage when two or more
    // are dropped.
    const int32_t hits = roll(bombs / 2, bombs);
    // Each hit is worth 5 points before the bonus: 80 hits without one give 100 x 80 x 5 / 100 =
    // 400. Neither shields nor the ship's armour value reduce it.
    int64_t damage = (static_cast<int64_t>(combatBonus(s, COMBATBONUS_BOMB_DAMAGE)) + 100) * hits * 5 / 100;
    if (shipOwnAbility(o, target, SHIPABILITY_HARDENED_ARMOR)) damage /= 2;
    damage = std::clamp<int64_t>(damage, 0, INT32_MAX);
    CBattleSimShip& t = sides[o].ships[target];
    // HP may fall below zero here and stays so until regeneration has passed and sideHpSum lifts
    // it to 0.
    t.hp = static_cast<int32_t>(std::max<int64_t>(INT32_MIN, static_cast<int64_t>(t.hp) - damage));
    t.bombRuns += 1;
    if (!logging) return;
    CBattleEvent e;
    richTextAppendOwnerCrest(e.text, side.owner);
    richTextPrintf(e.text, "%d Fighters and %d Heavy fighters targeted ", F, H);
    shipLabel(e, o, target);
    richTextPrintf(e.text, ". %d Fighters and %d Heavy fighters broke the assault due to point defense fire. ", Fd, Hd);
    richTextPrintf(e.text, "%d bombs dropped, %d bombs hit the target and dealt ", bombs, hits);
    appendDamage(e.text, static_cast<int32_t>(damage));
    richTextAppend(e.text, " damage to the ship's hull. ");
    logAdd(std::move(e));
    if (t.hp < 1) logRound(BATTLELOG_DESTROYED, o, target);
}

/** Rounds 2, 4, 6 and 8: side s launches up to its missiles per round. */
void CBattleSim::missiles(int32_t s)
{
    const int32_t o = 1 - s;
    CBattleSimSide& side = sides[s];
    // The allowance is a per-round limit; the stock is checked anew for each missile because it
    // can run out earlier.
    for (int32_t n = 0; n < side.missilesPerRound; ++n) {
        if (side.missiles + side.guidedMissiles <= 0) break;
        int32_t target = -1, fallback = -1;
        // Missiles are spread out: a ship not yet targeted by one this round comes first. Once all
        // have been, the remaining missiles go to the first ship that takes part.
        for (int32_t k = 0; k < BATTLESIM_SLOTS && target < 0; ++k) {
            if (!takesPart(o, k)) continue;
            if (fallback < 0) fallback = k;
            if (sides[o].ships[k].missileHits <= 0) target = k;
        }
        if (target < 0) target = fallback;
        if (target < 0) {
            if (logging) {
                CBattleEvent e;
                richTextAppendOwnerCrest(e.text, side.owner);
                richTextAppend(e.text, "Missile could not find a valid target.");
                logAdd(std::move(e));
            }
            // Without a target no missile is used up, so the stock stays available for a later
            // round.
            continue;
        }
        // Guided missiles are spent first, while the plain ones wait for later launches.
        const bool guided = side.guidedMissiles > 0;
        if (guided) side.guidedMissiles -= 1;
        else side.missiles -= 1;
        CBattleSimShip& t = sides[o].ships[target];
        bool decoys = false, misled = false, evasionTried = false, evaded = false, pdFired = false, shotDown = false;
        // The defences act in sequence: decoys, then evasion, then point defense. Each is rolled
        // only if the missile got past the one before, so decoys that work save the ship the other
        // two.
        if (shipOwnAbility(o, target, SHIPABILITY_DECOYS)) {
            decoys = true;
            misled = roll(1, 100) <= (guided ? 10 : 50);
        }
        if (!misled) {
            evasionTried = true;
            // The starting chance is lowered in this order: halved by coordination, reduced by
            // scanner superiority but not below 0, then cancelled by immobilization. Coordination
            // alone turns 50 into 25.
            int32_t e = guided ? 20 : 50;
            if (designSystem(s, SHIPABILITY_MISSILES_COORDINATION)) e /= 2;
            if (side.scannerSuperiority) e = std::max(0, e - BATTLESIM_SCANNER_SUPERIORITY_BONUS);
            if (t.immobilized) e = 0;
            evaded = roll(1, 100) <= e;
            // A second attempt at the same chance: with 20% each, the ship escapes in 36% of
            // cases. An immobilized ship gains nothing, because the chance is 0 for both rolls.
            if (shipHasAbility(o, target, SHIPABILITY_MISSILE_TRAJECTORY) && roll(1, 100) <= e) evaded = true;
        }
        if (!misled && !evaded) {
            pdFired = true;
            float p = shipOwnAbility(o, target, SHIPABILITY_EXTRA_POINT_DEFENSE) ? 60.0f : 30.0f;
            if (guided) p *= 0.8f;
            // A bonus of 50 raises 30 to 45, and for a guided missile 24 to 36. At 100 or more
            // every missile that gets this far is shot down.
            p = p * static_cast<float>(int64_t{combatBonus(o, COMBATBONUS_POINT_DEFENSE)} + 100) / 100.0f;
            shotDown = static_cast<float>(roll(1, 100)) <= p;
        }
        // The value -1 marks a missile that did not explode, as distinct from an explosion with 0
        // damage, which is still logged.
        int32_t damage = -1;
        if (!misled && !evaded && !shotDown) {
            // Damage is a share of the target's full HP rather than of what it has left, so big
            // ships lose more points per hit and armour plays no part.
            damage =
                trunc32(static_cast<float>(BATTLESIM_MISSILE_DAMAGE_PERCENT) / 100.0f * static_cast<float>(t.hpMax));
            // Standing shields halve the damage to the hull but are not worn down themselves.
            if (t.shields != 0) damage /= 2;
            t.hp -= damage;
        }
        // The count goes up for misses as well, because the target search above uses it to move on
        // to the next ship.
        t.missileHits += 1;
        if (!logging) continue;
        CBattleEvent e;
        richTextAppendOwnerCrest(e.text, side.owner);
        richTextAppend(e.text, guided ? "Guided missile locked on " : "Missile locked on ");
        shipLabel(e, o, target);
        richTextAppend(e.text, ". ");
        if (decoys)
            richTextAppend(e.text, misled
                                       ? "Decoys were fired, the missile lost the lock on the ship and self exploded."
                                       : "Decoys were fired but failed to misguide the missile. ");
        if (evasionTried) {
            if (t.immobilized) richTextAppend(e.text, "The ship is immobilized, evasion maneuvers impossible. ");
            else
                richTextAppend(e.text, evaded ? "The ship's evasion maneuvers succeeded."
                                              : "The ship's evasion maneuvers failed. ");
        }
        if (pdFired)
            richTextAppend(e.text,
                           shotDown
                               ? "The ship's Point Defense system opened fire and shot down the missile."
                               : "The ship's Point Defense system opened fire but failed to shoot down the missile. ");
        if (damage >= 0) {
            richTextAppend(e.text, "The missile exploded dealing ");
            appendDamage(e.text, damage);
            richTextAppend(e.text, " damage to the ship's hull. ");
        }
        logAdd(std::move(e));
        if (damage >= 0 && t.hp < 1) logRound(BATTLELOG_DESTROYED, o, target);
    }
}
