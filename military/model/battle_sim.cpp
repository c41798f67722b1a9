// battle_sim.cpp: the battle simulator's run, combat round, checks, beam fire,
// regeneration and battle log (see battle_sim.h); the special phases are in
// battle_phases.cpp.
#include "game/model/rules.h"
#include "military/model/battle_sim.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/model/records.h"
#include "military/model/ship_tables.h"
#include "military/model/ships.h"
#include "military/model/squadrons.h"

// [SECTION] Side helpers

/** Logs an ability check of the wrong kind (the check goes on). */
void CBattleSim::logScopeMismatch(int32_t ability, bool self)
{
    if (self) logError("[BattleSim] invalid SELF ability check! (Ability:#%d)\n", ability);
    else logError("[BattleSim] invalid squadron (NOT SELF) ability check! (Ability:#%d)\n", ability);
}

/** A combat bonus of the side's owner (0 for an owner out of range). */
int32_t CBattleSim::combatBonus(int32_t side, int32_t entry) const
{
    const int32_t o = sides[side].owner;
    // A loaded game's bonus may lie anywhere: the battle's sums and products with it stay
    // inside int32 within +-BATTLESIM_COMBAT_BONUS_LIMIT (far beyond what play reaches).
    return o >= 0 && o < OWNER_SLOTS
               ? std::clamp(owners[o].COMBATBONUS[entry], -BATTLESIM_COMBAT_BONUS_LIMIT, BATTLESIM_COMBAT_BONUS_LIMIT)
               : 0;
}

/** Clears the crew-event flags and every slot's round counters. */
void CBattleSim::sideReset(int32_t side)
{
    CBattleSimSide& s = sides[side];
    for (uint8_t& f : s.eventFlags) f = 0;
    // The bonus and flags are per round and go back to zero here. Decoded shields, decrypted
    // communications, scanner superiority and the tactical bonus are left alone, because they hold
    // for the whole battle.
    m_eventBonus[side] = 0;
    for (CBattleSimShip& ship : s.ships) {
        // The target searches and the beam volley depend on these counters starting at 0; without
        // the reset no ship would fire after its first round.
        ship.shotsFired = ship.timesTargeted = ship.missileHits = ship.bombRuns = 0;
        ship.immobilized = 0;
    }
}

/** Negative HP and shields become 0; the side's HP is the sum of its ships' HP. */
void CBattleSim::sideHpSum(int32_t side)
{
    CBattleSimSide& s = sides[side];
    int64_t sum = 0;
    for (CBattleSimShip& ship : s.ships) {
        // Overkill leaves negative HP during a round. Lifting it to 0 before adding matters: ships
        // at 100 and -40 make 100, not 60.
        ship.hp = std::max(0, ship.hp);
        ship.shields = std::max(0, ship.shields);
        sum += ship.hp;
    }
    // The sum is built in 64 bits because the ships together can exceed what one int32 holds.
    s.hp = static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX));
}

/** The side's HP in percent of its start (0 for a side that started without HP). */
float CBattleSim::survivalPercent(int32_t side) const
{
    const CBattleSimSide& s = sides[side];
    return s.hpStart > 0 ? static_cast<float>(s.hp) / static_cast<float>(s.hpStart) * 100.0f : 0.0f;
}

// [SECTION] The run

/** Sets up both sides from their designs and parameters. */
void CBattleSim::setup(int32_t designA, int32_t designB, const CBattleSideParams& paramsA,
                       const CBattleSideParams& paramsB)
{
    for (int32_t id = 0; id <= SHIPABILITY_LAST; ++id) m_scope[id] = shipAbilityScope(id);
    const int32_t designs[2] = {designA, designB};
    const CBattleSideParams* params[2] = {&paramsA, &paramsB};
    for (int32_t k = 0; k < 2; ++k) {
        CBattleSimSide& s = sides[k];
        // An invalid design or ship index falls back to record 0, so the lookups that follow get
        // an index in range.
        const int32_t design = squadronIndexValid(designs[k]) ? designs[k] : 0;
        // This pointer and those in m_model refer to the stored records, not to copies, so the
        // records must stay in place and unchanged until the battle is over.
        m_design[k] = &squadronGet(design);
        s.sideIndex = k;
        s.design = design;
        // The owner has to be set before the accuracy below is computed, since combatBonus looks
        // it up in the side.
        s.owner = m_design[k]->owner;
        s.fleet = params[k]->fleet;
        s.hp = s.hpStart = 0;
        s.missiles = s.guidedMissiles = s.fighters = s.heavyFighters = 0;
        s.tacticalBonus = 0;
        s.shieldsDecoded = s.commsDecrypted = s.scannerSuperiority = 0;
        s.missilesPerRound = 0;
        s.survivalRatio = 0.0f;
        sideReset(k);
        // The base accuracy is 50 with no bonus and 60 with a bonus of 20. It is fixed for the
        // battle; shipFire adds the situational changes to a copy.
        m_accuracy[k] = static_cast<float>(int64_t{combatBonus(k, COMBATBONUS_BEAM_ACCURACY)} + 100) * 50.0f / 100.0f;
        const bool booster = m_design[k]->systems[SHIPABILITY_SHIELDS_BOOSTER] != 0;
        int64_t hp = 0;
        for (int32_t slot = 0; slot < BATTLESIM_SLOTS; ++slot) {
            CBattleSimShip& ship = s.ships[slot];
            const int32_t index = shipIndexValid(m_design[k]->slots[slot].ship) ? m_design[k]->slots[slot].ship : 0;
            const CShip& m = shipGet(index);
            m_model[k][slot] = &m;
            // The slot is cleared as a whole so that nothing from an earlier battle of the same
            // simulator remains.
            ship = CBattleSimShip{};
            ship.side = k;
            ship.ship = index;
            // A ship of 250 HP at 80% starts with 200, and that is also its maximum here. A
            // weakened fleet thus starts undamaged in the eyes of shipFire, and repairs cannot
            // lift it above this start value. A negative percentage counts as 0.
            ship.hp = ship.hpMax =
                clampToInt32(static_cast<int64_t>(m.stats[SHIPSTAT_HP]) * std::max(0, params[k]->hpPercent) / 100);
            // The booster raises shields by a fifth, from 50 to 60, and the raised value is also
            // the limit for recharging.
            ship.shields = ship.shieldsMax =
                booster ? trunc32(static_cast<float>(m.stats[SHIPSTAT_SHIELDS]) * 1.2f) : m.stats[SHIPSTAT_SHIELDS];
            hp += ship.hp;
        }
        s.missiles = m_design[k]->systems[SHIPSYS_MISSILES];
        s.guidedMissiles = m_design[k]->systems[SHIPSYS_GUIDED_MISSILES];
        s.fighters = m_design[k]->systems[SHIPSYS_FIGHTERS];
        s.heavyFighters = m_design[k]->systems[SHIPSYS_HEAVY_FIGHTERS];
        s.hp = s.hpStart = static_cast<int32_t>(std::clamp<int64_t>(hp, 0, INT32_MAX));
        s.tacticalBonus += params[k]->tacticalBonus;
        // Extra weapons go in equal number to plain missiles and ordinary fighters; the guided
        // missiles and heavy fighters stay as the design has them.
        s.missiles += params[k]->extraWeapons;
        s.fighters += params[k]->extraWeapons;
        // Clearing every round's snapshot matters when a battle ends early, as the later rounds
        // would otherwise still show the previous battle. Index 0 is not used.
        for (int32_t r = 1; r <= BATTLESIM_ROUNDS; ++r) {
            s.rounds[r] = CBattleSimRound{};
            s.rounds[r].design = design;
        }
    }
    if (logging) log.clear();
}

/** Runs one battle. */
void CBattleSim::run(int32_t designA, int32_t designB, const CBattleSideParams& paramsA,
                     const CBattleSideParams& paramsB, float& ratioA, float& ratioB)
{
    setup(designA, designB, paramsA, paramsB);
    roundsFought = 0;
    for (int32_t r = 1; r <= BATTLESIM_ROUNDS; ++r) {
        round = r;
        combatRound();
        roundsFought = r;
        // The snapshot is taken after the round has closed, when sideHpSum has already removed
        // negative HP and shields.
        for (CBattleSimSide& s : sides) {
            CBattleSimRound& snap = s.rounds[r];
            snap.hp = s.hp;
            snap.hpStart = s.hpStart;
            std::copy(std::begin(s.ships), std::end(s.ships), std::begin(snap.ships));
        }
        // The test comes after a complete round, so both sides can be destroyed together;
        // roundsFought then holds the number of that last round.
        if (sides[0].hp < 1 || sides[1].hp < 1) break;
    }
    for (CBattleSimSide& s : sides) {
        s.hp = std::max(0, s.hp);
        // A side that brought no HP has nothing left to lose: ratio 0, never 0 / 0.
        s.survivalRatio = s.hpStart > 0 ? static_cast<float>(s.hp) / static_cast<float>(s.hpStart) : 0.0f;
    }
    ratioA = sides[0].survivalRatio;
    ratioB = sides[1].survivalRatio;
}

/** One combat round in its fixed phase order. */
void CBattleSim::combatRound()
{
    // Both sides are reset before anything else, because the events that follow set the flags and
    // bonuses a later reset would wipe out.
    sideReset(0);
    sideReset(1);
    logRound(BATTLELOG_ROUND_START, 0, 0);
    tacticalEvents(0);
    tacticalEvents(1);
    if (round == 1) {
        datalinkDecryption(0, 1);
        datalinkDecryption(1, 0);
        scannerCheck();
    }
    // The check runs after the decryption so that a bonus won in round 1 counts at once. Its
    // winner is kept until the end of the round, where it earns the extra volley.
    const int32_t advantage = commandCheck();
    shieldsDecoding(0);
    shieldsDecoding(1);
    if (round == 1) {
        antiShieldsPulse(0, 1);
        antiShieldsPulse(1, 0);
        launch(0, 1);
        launch(1, 0);
    }
    // Tractor beams come before missiles and beams because both of those phases read the
    // immobilized flag.
    tractorBeams(0, 1);
    tractorBeams(1, 0);
    if (round >= 2) {
        fighters(0);
        fighters(1);
    }
    if (round == 2 || round == 4 || round == 6 || round == 8) {
        missiles(0);
        missiles(1);
    }
    // In the normal volley the side and chance arguments are not read, so the zeros have no
    // meaning.
    beamVolley(false, 0, 0);
    // Each ship of the winning side gets a 50% chance to fire again, after the normal volley has
    // finished for both sides.
    if (advantage >= 0) beamVolley(true, advantage, 50);
    // Repairs come before the HP sum, so a side's total for the round includes them, while ships
    // already at 0 or below stay lost.
    regeneration();
    sideHpSum(0);
    sideHpSum(1);
    logRound(BATTLELOG_ROUND_END, 0, 0);
}

// [SECTION] Checks

/** Round 1: the side with clearly better scanners may gain superiority for the battle. */
void CBattleSim::scannerCheck()
{
    const int32_t d = designSystem(0, SHIPSYS_SCANNERS) - designSystem(1, SHIPSYS_SCANNERS);
    int32_t winner = -1;
    // The lead in scanners is itself the percentage, less one because of the strict comparison: a
    // lead of 30 wins on rolls of 1 to 29, and a lead of 1 never does.
    if (d >= 1 && roll(1, 100) < d) winner = 0;
    else if (d < 0 && roll(1, 100) < -d) winner = 1;
    if (winner >= 0) sides[winner].scannerSuperiority = 1;
    if (!logging) return;
    if (winner >= 0) {
        logSideText(winner, " achieved scanners superiority (bonus to accuracy of beam weapons and missiles).");
    } else {
        CBattleEvent e;
        richTextAppendColored(
            e.text, BATTLECOLOR_CHECK,
            "No side was able to achieve a decisive scanners superiority (no bonuses from scanners).");
        logAdd(std::move(e));
    }
}

/** Every round: the command and tactics check; returns the winning side or -1. */
int32_t CBattleSim::commandCheck()
{
    // The random part can overturn a moderate lead. Decryption's 50 points with a roll of -20
    // leave 30, so side 0 wins on 1 to 29; with a roll of -50 nobody wins.
    const int32_t x = sides[0].tacticalBonus - sides[1].tacticalBonus + m_design[0]->commandBonus -
                      m_design[1]->commandBonus + roll(-50, 50);
    int32_t winner = -1;
    if (x >= 1 && roll(1, 100) < x) winner = 0;
    else if (x < 0 && roll(1, 100) < -x) winner = 1;
    if (logging) {
        if (winner >= 0) {
            logSideText(winner, " gained a tactical advantage due to superior command & tactics this round (chance for "
                                "extra ship maneuvers).");
        } else {
            CBattleEvent e;
            richTextAppendColored(e.text, BATTLECOLOR_CHECK,
                                  "No side was able to achieve command & tactics advantage this round (no bonuses from "
                                  "tactics).");
            logAdd(std::move(e));
        }
    }
    return winner;
}

// [SECTION] Beams

/** A beam volley of both sides; with extra set, an extra volley of the given side. */
void CBattleSim::beamVolley(bool extra, int32_t side, int32_t chance)
{
    // The extra volley needs fresh counters: targets are marked untouched on both sides, and ships
    // of the given side that pass their roll may fire again. The other side's shot counts stay as
    // they are.
    if (extra) {
        for (CBattleSimSide& s : sides)
            for (CBattleSimShip& ship : s.ships) ship.timesTargeted = 0;
        for (CBattleSimShip& ship : sides[side].ships)
            if (roll(1, 100) <= chance) ship.shotsFired = 0;
    }
    // Within a volley shots and hits only grow and ships only drop out, so each search
    // can start where the last one of the same side found its slot.
    int32_t fireFrom[2] = {0, 0}, freshFrom[2] = {0, 0}, anyFrom[2] = {0, 0};
    // Counts turns in a row without a shot. One blocked side does not end the volley, since the
    // other may still have ships to fire; two such turns in a row do.
    int32_t passed = 0;
    for (int32_t turn = 0; turn < BATTLESIM_VOLLEY_TURNS && passed < 2; ++turn) {
        // The sides take turns ship by ship, beginning with side 0, so a ship destroyed early can
        // lose its chance to shoot back.
        const int32_t a = turn % 2, t = 1 - a;
        int32_t& k = fireFrom[a];
        while (k < BATTLESIM_SLOTS && !(takesPart(a, k) && sides[a].ships[k].shotsFired < 1)) ++k;
        // This position belongs to the target side and is a reference, so the progress of the
        // search carries over to the next turn.
        int32_t& f = freshFrom[t];
        while (f < BATTLESIM_SLOTS && !(takesPart(t, f) && sides[t].ships[f].timesTargeted <= 0)) ++f;
        int32_t& any = anyFrom[t];
        while (any < BATTLESIM_SLOTS && !takesPart(t, any)) ++any;
        const int32_t attacker = k < BATTLESIM_SLOTS ? k : -1;
        // Fire goes first to a ship not yet targeted in this volley; when there is none, all
        // further shots go to the first ship still taking part.
        const int32_t target = f < BATTLESIM_SLOTS ? f : (any < BATTLESIM_SLOTS ? any : -1);
        if (attacker < 0 || target < 0) {
            ++passed;
            continue;
        }
        passed = 0;
        sides[a].ships[attacker].shotsFired += 1;
        shipFire(a, attacker, t, target);
    }
}

/** One beam salvo. */
void CBattleSim::shipFire(int32_t as, int32_t ak, int32_t ts, int32_t tk)
{
    CBattleSimShip& A = sides[as].ships[ak];
    CBattleSimShip& T = sides[ts].ships[tk];
    // The order of the changes matters, because what is added before a doubling is doubled too. A
    // base of 50 with the tracker becomes 70, auto-targeting makes it 140, and the distance
    // penalty of round 1 then takes off just 30, leaving 110.
    float a = m_accuracy[as];
    if (shipHasAbility(as, ak, SHIPABILITY_SIGNATURE_TRACKER) && !shipOwnAbility(ts, tk, SHIPABILITY_MASKED_SIGNATURE))
        a += 20.0f;
    // The penalty is -50 in round 1, shrinks by 10 each round and is gone from round 6.
    if (shipHasAbility(ts, tk, SHIPABILITY_PHANTOM_SIGNATURE)) a += static_cast<float>(std::min(0, (round - 6) * 10));
    if (shipOwnAbility(as, ak, SHIPABILITY_AUTO_TARGETING)) a *= 2.0f;
    if (T.immobilized) a *= 2.0f;
    // The distance penalty is -30 in round 1 and reaches 0 in round 4; being applied after the
    // doublings, it counts in full.
    if (!shipOwnAbility(as, ak, SHIPABILITY_DISTANCE_TARGETING)) a += static_cast<float>(std::min(0, (round - 4) * 10));
    if (sides[as].scannerSuperiority) a += static_cast<float>(BATTLESIM_SCANNER_SUPERIORITY_BONUS);
    // The strict comparison makes an accuracy of 50 hit on rolls of 1 to 49. The damage below is
    // rolled even for a miss, so each salvo uses the same number of dice rolls.
    const bool hit = static_cast<float>(roll(1, 100)) < a;

    const int32_t D = model(as, ak).stats[SHIPSTAT_DAMAGE];
    float d = static_cast<float>(roll(D, 2 * D));
    if (m_eventBonus[as] != 0) d = d * static_cast<float>(100 + m_eventBonus[as]) / 100.0f;
    if (shipHasAbility(as, ak, SHIPABILITY_WEAKPOINT_ANALYZER)) d *= 1.33f;
    // An attacker that has lost any HP at all does half damage, whether it is scratched or nearly
    // destroyed.
    if (A.hp < A.hpMax) d *= 0.5f;
    int32_t s = 0, h = 0;
    // Standing shields take half of the damage and the hull the other half; without shields the
    // hull takes everything. Damage of 30 against armour 5 costs 15 shields and 10 HP in the first
    // case, and 25 HP in the second.
    if (T.shields > 0) {
        s = h = trunc32(d * 0.5f);
    } else {
        h = trunc32(d);
    }
    int32_t armour = model(ts, tk).stats[SHIPSTAT_ARMOR];
    if (shipOwnAbility(as, ak, SHIPABILITY_ARMOR_PIERCING) && !shipOwnAbility(ts, tk, SHIPABILITY_HARDENED_ARMOR))
        armour = 0;
    // Armour protects the hull alone and can reduce the damage to nothing, but never turn it into
    // repair.
    h = std::max(0, h - armour);
    // This comes after the split, so decoding raises the shield loss without touching the hull
    // damage. With shields already down s is 0 and doubling changes nothing.
    if (sides[as].shieldsDecoded && !shipOwnAbility(ts, tk, SHIPABILITY_HARDENED_SHIELDS)) s *= 2;
    if (hit) {
        // Either value can drop below zero; shield damage beyond what was left is not passed on to
        // the hull.
        T.hp -= h;
        T.shields -= s;
    }
    // Misses count too, so that the next attacker in the volley looks for another ship.
    T.timesTargeted += 1;
    if (!logging) return;
    CBattleEvent e;
    shipLabel(e, as, ak);
    richTextAppend(e.text, " fires at ");
    shipLabel(e, ts, tk);
    if (!hit) {
        richTextAppend(e.text, " but misses.");
    } else {
        richTextAppend(e.text, " and deals ");
        if (s != 0) {
            richTextAppendIntColored(e.text, s <= 0 ? BATTLECOLOR_NUMBER : BATTLECOLOR_SHIELDS, s);
            richTextAppend(e.text, " damage to shields and ");
            richTextAppendIntColored(e.text, h <= 0 ? BATTLECOLOR_NUMBER : BATTLECOLOR_HULL, h);
            richTextAppend(e.text, " to the ship's hull.");
        } else {
            richTextAppendIntColored(e.text, h <= 0 ? BATTLECOLOR_NUMBER : BATTLECOLOR_HULL, h);
            richTextAppend(e.text, " damage to the ship's hull.");
        }
    }
    logAdd(std::move(e));
    if (hit && T.hp < 1) logRound(BATTLELOG_DESTROYED, ts, tk);
}

// [SECTION] Regeneration

/** Autorepair, Regenerating, Shields Recharge and Repair Drones on every slot. */
void CBattleSim::regeneration()
{
    for (int32_t side = 0; side < 2; ++side) {
        for (int32_t k = 0; k < BATTLESIM_SLOTS; ++k) {
            CBattleSimShip& s = sides[side].ships[k];
            const float hpMax = static_cast<float>(s.hpMax);
            // The repairs build on each other and each stops at hpMax. A ship at 100 of 200 HP
            // with all three goes to 120, then 160, then 170. The test for positive HP keeps a
            // destroyed ship from coming back.
            if (s.hp > 0 && shipOwnAbility(side, k, SHIPABILITY_AUTOREPAIR))
                s.hp = std::min(s.hpMax, trunc32(static_cast<float>(s.hp) + hpMax * 0.1f));
            if (s.hp > 0 && shipOwnAbility(side, k, SHIPABILITY_REGENERATING))
                s.hp = std::min(s.hpMax, trunc32(static_cast<float>(s.hp) + hpMax * 0.2f));
            // Shields that are completely down stay down for the rest of the battle; recharging
            // works on those still standing.
            if (s.shields > 0 && shipOwnAbility(side, k, SHIPABILITY_SHIELDS_RECHARGE))
                s.shields = std::min(s.shieldsMax,
                                     trunc32(static_cast<float>(s.shields) + static_cast<float>(s.shieldsMax) * 0.2f));
            if (s.hp > 0 && shipHasAbility(side, k, SHIPABILITY_REPAIR_DRONES))
                s.hp = std::min(s.hpMax, trunc32(static_cast<float>(s.hp) + hpMax * 0.05f));
        }
    }
}

// [SECTION] Battle log

/** Appends an event with the current round (only while logging). */
void CBattleSim::logAdd(CBattleEvent&& event)
{
    if (!logging) return;
    // The round is stamped here, so callers do not have to fill it in.
    event.round = round;
    log.push_back(std::move(event));
}

/** An event of a side's crest and name followed by a text, in the checks' colour. */
void CBattleSim::logSideText(int32_t side, const char* text)
{
    // The event is built before logAdd looks at the logging flag, which is why the callers test
    // the flag first and avoid needless text work.
    CBattleEvent e;
    richTextSetColorId(e.text, BATTLECOLOR_CHECK);
    richTextAppendOwnerCrestName(e.text, sides[side].owner);
    richTextAppend(e.text, text);
    logAdd(std::move(e));
}

/** The standard lines: round started or ended (with both survival percentages), destroyed. */
void CBattleSim::logRound(int32_t kind, int32_t a, int32_t b)
{
    if (!logging) return;
    CBattleEvent e;
    // For a destroyed ship, a is the side and b the slot; the round lines ignore both.
    if (kind == BATTLELOG_DESTROYED) {
        shipLabel(e, a, b);
        richTextAppend(e.text, " was destroyed.");
    } else {
        richTextPrintf(e.text, "Round %d", round);
        richTextAppend(e.text, kind == BATTLELOG_ROUND_START ? " has started. " : " has ended. ");
        richTextAppend(e.text, "Ships' survival ratio ");
        richTextAppendOwnerCrest(e.text, sides[0].owner);
        // The percentage uses the HP from the last sideHpSum. The line opening a round therefore
        // repeats the value that closed the previous one, and round 1 opens at 100% for a side
        // that has HP.
        richTextPrintf(e.text, "%.2f%%", static_cast<double>(survivalPercent(0)));
        richTextAppend(e.text, " ");
        richTextAppendOwnerCrest(e.text, sides[1].owner);
        richTextPrintf(e.text, "%.2f%%", static_cast<double>(survivalPercent(1)));
    }
    logAdd(std::move(e));
}

/** A ship's label (owner crest, name, class) and its status tooltip. */
void CBattleSim::shipLabel(CBattleEvent& event, int32_t side, int32_t slot) const
{
    const CBattleSimShip& s = sides[side].ships[slot];
    const CShip& m = model(side, slot);
    const std::string name = shipName(s.ship);
    const char* cls = shipKindClassName(shipHull(s.ship).hullClass);
    CRichText header;
    richTextAppendOwnerCrest(header, m.owner);
    richTextAppendString(header, name);
    richTextAppend(header, " (");
    richTextAppendColored(header, BATTLECOLOR_NUMBER, cls);
    richTextAppend(header, ")");
    richTextAppendRich(event.text, header);
    // The tooltip begins with the same header as the visible label. It records the ship at the
    // moment of the call, so an event built after a hit shows the reduced values.
    CRichText tip = header;
    richTextAppend(tip, "\n\n");
    richTextPrintf(tip, "%s: %d / %d\n", "HP", s.hp, s.hpMax);
    richTextPrintf(tip, "%s: %d / %d\n", "Shields", s.shields, s.shieldsMax);
    richTextPrintf(tip, "%s: %d\n", "Armor", m.stats[SHIPSTAT_ARMOR]);
    richTextPrintf(tip, "%s: %d-%d", "Damage", m.stats[SHIPSTAT_DAMAGE], 2 * m.stats[SHIPSTAT_DAMAGE]);
    if (s.immobilized) {
        richTextAppend(tip, "\n");
        richTextAppendColored(tip, BATTLECOLOR_IMMOBILIZED, "Immobilized");
    }
    // Tooltips are stored in the order in which the labels are written into the event, so the
    // first belongs to the first ship named.
    event.shipTooltips.push_back(std::move(tip));
}

// [SECTION] Calls

/** One battle through a simulator of its own. */
void battleSimRun(CDiceSource& dice, int32_t designA, int32_t designB, const CBattleSideParams& paramsA,
                  const CBattleSideParams& paramsB, float& ratioA, float& ratioB)
{
    // The simulator lives for this one call, so of the battle itself just the two ratios reach the
    // caller, along with the advance of the dice source.
    CBattleSim sim(dice);
    sim.run(designA, designB, paramsA, paramsB, ratioA, ratioB);
}

/** The simulator screens' battle. */
void battleSimDesigns(CBattleSim& sim, int32_t fleet, int32_t designA, int32_t designB, float& ratioA, float& ratioB)
{
    ratioA = ratioB = 0.0f;
    CBattleSideParams a, b;
    // The fleet feeds the competence and charisma checks of the crew events, which apply to the
    // Empire alone. If both designs are the Empire's, both sides use the same fleet.
    a.fleet = squadronGet(designA).owner == OWNER_EMPIRE ? fleet : 0;
    b.fleet = squadronGet(designB).owner == OWNER_EMPIRE ? fleet : 0;
    sim.run(designA, designB, a, b, ratioA, ratioB);
}

/** The share in percent of a design's ships carrying an ability. */
int32_t squadronAbilityShare(int32_t design, int32_t ability)
{
    if (ability < 0 || ability >= SHIP_SYSTEMS) return 0;
    const CSquadron& d = squadronGet(design);
    int32_t ships = 0;
    // Empty slots do not count as ships: an ability count of 3 in a design of 8 ships gives 37,
    // the fraction being dropped.
    for (const CSquadronSlot& s : d.slots)
        if (s.ship != 0) ++ships;
    // A design without ships is divided by 1 instead of 0.
    return trunc32(static_cast<float>(d.systems[ability]) / static_cast<float>(std::max(1, ships)) * 100.0f);
}

/** Name of a survival difference. */
const char* battleSimOutcomeName(float x)
{
    // The tests run from the extremes inward, so the first match is the strongest name that
    // applies: 30 fails the first two and becomes a Victory. Values strictly between -10 and 10
    // fall through to the end.
    if (x >= 50) return "Decisive Victory";
    if (x <= -50) return "Decisive Defeat";
    if (x >= 25) return "Victory";
    if (x <= -25) return "Defeat";
    if (x >= 10) return "Marginal Victory";
    if (x <= -10) return "Marginal Defeat";
    return "Stalemate";
}
