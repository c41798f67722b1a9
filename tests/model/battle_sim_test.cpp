// battle_sim_test.cpp: the battle simulator with scripted dice: beam salvos and volleys,
// the checks, regeneration, each special phase, the run's end and ratios; then
// properties over many seeds and a bounded soak of random battles.
#include <cmath>
#include <cstdlib>

#include "tests/model/battle_test_support.h"

namespace {

class BattleSimTest : public BattleTest {
protected:
    /** Sets a simulator up for designs a and b and puts it in a round. */
    void prepare(CBattleSim& sim, int32_t a, int32_t b, int32_t round = 1)
    {
        sim.setup(a, b, CBattleSideParams{}, CBattleSideParams{});
        sim.round = round;
    }
};

TEST_F(BattleSimTest, SalvoSplitsDamageBetweenShieldsAndHullAndArmourTakesItsShare)
{
    const int32_t a = makeShip(1, 100, 0, 10, 0, {SHIPABILITY_DISTANCE_TARGETING});
    const int32_t t = makeShip(4, 100, 30, 0, 2);
    CScriptedDice dice;
    CBattleSim sim(dice);
    prepare(sim, makeDesign(1, {a}), makeDesign(4, {t}), 4);
    // Accuracy 50: a roll of 49 hits; damage 16 -> 8 to shields, 8 - 2 armour to the hull.
    dice.push({49, 16});
    sim.shipFire(0, 0, 1, 0);
    EXPECT_EQ(sim.sides[1].ships[0].shields, 22);
    EXPECT_EQ(sim.sides[1].ships[0].hp, 94);
    EXPECT_EQ(sim.sides[1].ships[0].timesTargeted, 1);
    // A roll of 50 misses (the roll must be below the accuracy); the damage roll still comes.
    dice.push({50, 20});
    sim.shipFire(0, 0, 1, 0);
    EXPECT_EQ(sim.sides[1].ships[0].hp, 94);
    EXPECT_EQ(sim.sides[1].ships[0].timesTargeted, 2);
    // Decoded shields take double; shields pushed below 0 pass nothing on to the hull.
    sim.sides[0].shieldsDecoded = 1;
    dice.push({1, 20});
    sim.shipFire(0, 0, 1, 0);
    EXPECT_EQ(sim.sides[1].ships[0].shields, 2);
    EXPECT_EQ(sim.sides[1].ships[0].hp, 86);
    dice.push({1, 20});
    sim.shipFire(0, 0, 1, 0);
    EXPECT_EQ(sim.sides[1].ships[0].shields, -18);
    EXPECT_EQ(sim.sides[1].ships[0].hp, 78);
    // With shields down the whole damage goes to the hull; a damaged attacker deals half.
    sim.sides[0].ships[0].hp = 99;
    dice.push({1, 20});
    sim.shipFire(0, 0, 1, 0);
    EXPECT_EQ(sim.sides[1].ships[0].hp, 70);
}

TEST_F(BattleSimTest, AccuracyModifiersByRoundAndAbility)
{
    const int32_t plain = makeShip(1, 100, 0, 10);
    const int32_t phantom = makeShip(4, 100, 0, 0, 0, {SHIPABILITY_PHANTOM_SIGNATURE});
    const int32_t sure = makeShip(1, 100, 0, 10, 0, {SHIPABILITY_AUTO_TARGETING, SHIPABILITY_DISTANCE_TARGETING});
    CScriptedDice dice;
    CBattleSim sim(dice);
    // Round 1 against Phantom Signature: 50 - 50 - 30 = -30, a roll of 1 misses.
    prepare(sim, makeDesign(1, {plain, sure}), makeDesign(4, {phantom}), 1);
    dice.push({1, 10});
    sim.shipFire(0, 0, 1, 0);
    EXPECT_EQ(sim.sides[1].ships[0].hp, 100);
    // Round 6: neither penalty: a roll of 49 hits.
    sim.round = 6;
    dice.push({49, 10});
    sim.shipFire(0, 0, 1, 0);
    EXPECT_EQ(sim.sides[1].ships[0].hp, 90);
    // Auto Targeting doubles before the range penalty: (50 - 50) x 2 in round 1 = 0.
    sim.round = 1;
    dice.push({1, 10});
    sim.shipFire(0, 1, 1, 0);
    EXPECT_EQ(sim.sides[1].ships[0].hp, 90);
    // An immobilized target is twice as easy to hit: round 4, (50 - 20) x 2 = 60.
    sim.round = 4;
    sim.sides[1].ships[0].immobilized = 1;
    dice.push({59, 10});
    sim.shipFire(0, 0, 1, 0);
    EXPECT_EQ(sim.sides[1].ships[0].hp, 80);
    // Scanner superiority adds its named bonus.
    sim.sides[1].ships[0].immobilized = 0;
    sim.sides[0].scannerSuperiority = 1;
    dice.push({50 + BATTLESIM_SCANNER_SUPERIORITY_BONUS - 1 - 20, 10});
    sim.shipFire(0, 0, 1, 0);
    EXPECT_EQ(sim.sides[1].ships[0].hp, 70);
}

TEST_F(BattleSimTest, CheckWinnerFiresAgainWithAboutHalfItsShips)
{
    const int32_t a = makeShip(1, 100, 0, 10, 0, {SHIPABILITY_DISTANCE_TARGETING});
    const int32_t b = makeShip(4, 100, 0, 10, 0, {SHIPABILITY_DISTANCE_TARGETING});
    CScriptedDice dice(CScriptedDice::HIGHEST);  // every other roll misses
    CBattleSim sim(dice);
    prepare(sim, makeDesign(1, {a, a}), makeDesign(4, {b, b}), 4);
    // The volley: A0, B0, A1, B1 fire; each side's second target is its second ship.
    sim.beamVolley(false, 0, 0);
    EXPECT_EQ(sim.sides[0].ships[0].shotsFired, 1);
    EXPECT_EQ(sim.sides[1].ships[1].timesTargeted, 1);
    const size_t before = dice.calls.size();
    // The extra volley: 12 rolls for side 0 (slot 0 passes, slot 1 fails), then one salvo.
    dice.push({50, 51, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100});
    sim.beamVolley(true, 0, 50);
    EXPECT_EQ(dice.calls.size() - before, 12u + 2u);
    EXPECT_EQ(sim.sides[0].ships[0].shotsFired, 1);
    EXPECT_EQ(sim.sides[1].ships[0].timesTargeted, 1);
    EXPECT_EQ(sim.sides[1].ships[1].timesTargeted, 0);
    // The command check: x = 0 + roll; side 1 wins with x < 0 and a roll below -x.
    dice.push({-30, 29});
    EXPECT_EQ(sim.commandCheck(), 1);
    dice.push({30, 30});
    EXPECT_EQ(sim.commandCheck(), -1);
    dice.push({0});
    EXPECT_EQ(sim.commandCheck(), -1);
}

TEST_F(BattleSimTest, RegenerationNeverRevivesAndNeverExceedsTheMaximum)
{
    const int32_t r = makeShip(1, 100, 50, 0, 0, {SHIPABILITY_AUTOREPAIR, SHIPABILITY_SHIELDS_RECHARGE});
    const int32_t g = makeShip(1, 100, 50, 0, 0, {SHIPABILITY_REGENERATING, SHIPABILITY_REPAIR_DRONES});
    CScriptedDice dice;
    CBattleSim sim(dice);
    prepare(sim, makeDesign(1, {r, g, r}), makeDesign(4, {makeShip(4, 10, 0, 0)}));
    sim.sides[0].ships[0].hp = 50;
    sim.sides[0].ships[0].shields = 10;
    sim.sides[0].ships[1].hp = 95;
    sim.sides[0].ships[2].hp = 0;
    sim.sides[0].ships[2].shields = 0;
    sim.regeneration();
    EXPECT_EQ(sim.sides[0].ships[0].hp, 65);       // +10 %, then drones +5 %
    EXPECT_EQ(sim.sides[0].ships[0].shields, 20);  // +20 % of 50
    EXPECT_EQ(sim.sides[0].ships[1].hp, 100);
    EXPECT_EQ(sim.sides[0].ships[2].hp, 0);
    EXPECT_EQ(sim.sides[0].ships[2].shields, 0);
}

TEST_F(BattleSimTest, CrewEventsOnlyForTheEmpireAndNeverCertain)
{
    game.averageCrewSkill = 300;
    EXPECT_EQ(battleSimEventChance(1, OWNER_EMPIRE, 0), 99);
    EXPECT_EQ(battleSimEventChance(3, OWNER_EMPIRE, 0), 83);
    EXPECT_EQ(battleSimEventChance(1, 4, 0), 0);
    EXPECT_EQ(battleSimEventChance(4, OWNER_EMPIRE, 0), 16);  // fleet averages 10: (10 - 8) x 8
    EXPECT_EQ(battleSimEventChance(6, OWNER_EMPIRE, 0), 0);
    EXPECT_EQ(battleSimEventChance(7, OWNER_EMPIRE, 0), 0);
    EXPECT_STREQ(battleSimEventName(6), "For the Empire!");
    EXPECT_STREQ(battleSimEventName(0), "???");
    CScriptedDice dice;
    CBattleSim sim(dice);
    const int32_t s = makeShip(1, 100, 0, 10);
    prepare(sim, makeDesign(1, {s}), makeDesign(4, {makeShip(4, 100, 0, 0)}));
    // Event 3 (83 %) missed at 100; event 2 (150 % clamped to 99) set at 99; then 4, 5, 6.
    dice.push({100, 99, 100, 17, 100});
    sim.tacticalEvents(0);
    EXPECT_FALSE(sim.sides[0].eventFlags[3]);
    EXPECT_TRUE(sim.sides[0].eventFlags[2]);
    EXPECT_FALSE(sim.sides[0].eventFlags[1]);
    EXPECT_FALSE(sim.sides[0].eventFlags[4]);
    EXPECT_FALSE(sim.sides[0].eventFlags[5]);
    const size_t before = dice.calls.size();
    sim.tacticalEvents(1);
    EXPECT_EQ(dice.calls.size(), before);  // an alien side rolls nothing
    // The set events raise the beam damage: +25 %.
    dice.push({1, 20});
    sim.round = 4;
    sim.shipFire(0, 0, 1, 0);
    EXPECT_EQ(sim.sides[1].ships[0].hp, 75);
}

TEST_F(BattleSimTest, DecryptionAndShieldDecoding)
{
    const int32_t linked = makeShip(4, 100, 0, 0, 0, {SHIPABILITY_DATALINK});
    const int32_t plain = makeShip(4, 100, 0, 0);
    const int32_t s = makeShip(1, 100, 0, 0, 0, {SHIPABILITY_SHIELDS_DECODER});
    CScriptedDice dice;
    CBattleSim sim(dice);
    const int32_t enemy = makeDesign(4, {linked, plain, plain, plain});
    EXPECT_EQ(squadronAbilityShare(enemy, SHIPABILITY_DATALINK), 25);
    prepare(sim, makeDesign(1, {s}), enemy);
    // Without the owner's flag nothing can be decrypted.
    dice.push({1});
    sim.datalinkDecryption(0, 1);
    EXPECT_FALSE(sim.sides[0].commsDecrypted);
    owners[OWNER_EMPIRE].canDecryptDataLinks = 1;
    dice.push({26});
    sim.datalinkDecryption(0, 1);
    EXPECT_FALSE(sim.sides[0].commsDecrypted);
    owners[OWNER_EMPIRE].doubleDecryption = 1;
    dice.push({50});
    sim.datalinkDecryption(0, 1);
    EXPECT_TRUE(sim.sides[0].commsDecrypted);
    EXPECT_EQ(sim.sides[0].tacticalBonus, 50);
    // Against a design without Datalink the chance is 0.
    prepare(sim, makeDesign(1, {s}), makeDesign(4, {plain}));
    dice.push({1});
    sim.datalinkDecryption(0, 1);
    EXPECT_FALSE(sim.sides[0].commsDecrypted);
    // Decoding: 10 x round, 30 x round with the decoder (certain from round 4).
    sim.round = 3;
    dice.push({31, 90});
    sim.shieldsDecoding(1);
    EXPECT_FALSE(sim.sides[1].shieldsDecoded);
    sim.shieldsDecoding(0);
    EXPECT_TRUE(sim.sides[0].shieldsDecoded);
}

TEST_F(BattleSimTest, AntiShieldsPulseAndScannerSuperiority)
{
    const int32_t pulse = makeShip(1, 100, 0, 0, 0, {SHIPABILITY_ANTI_SHIELDS_PULSE});
    militaryShips[static_cast<size_t>(pulse)].systems[SHIPSYS_SCANNERS] = 40;
    const int32_t soft = makeShip(4, 100, 31, 0);
    const int32_t hard = makeShip(4, 100, 31, 0, 0, {SHIPABILITY_HARDENED_SHIELDS});
    militaryShips[static_cast<size_t>(soft)].systems[SHIPSYS_SCANNERS] = 10;
    CScriptedDice dice;
    CBattleSim sim(dice);
    prepare(sim, makeDesign(1, {pulse}), makeDesign(4, {soft, hard}));
    sim.antiShieldsPulse(0, 1);
    EXPECT_EQ(sim.sides[1].ships[0].shields, 15);
    EXPECT_EQ(sim.sides[1].ships[1].shields, 31);
    sim.antiShieldsPulse(1, 0);  // side 1 has no pulse
    EXPECT_EQ(sim.sides[0].ships[0].shields, 0);
    // Scanners 40 against 10: d = 30; a roll of 29 wins superiority, 30 does not.
    dice.push({30});
    sim.scannerCheck();
    EXPECT_FALSE(sim.sides[0].scannerSuperiority);
    dice.push({29});
    sim.scannerCheck();
    EXPECT_TRUE(sim.sides[0].scannerSuperiority);
    EXPECT_FALSE(sim.sides[1].scannerSuperiority);
    // Equal scanners: no roll at all.
    prepare(sim, makeDesign(1, {soft}), makeDesign(4, {soft}));
    dice.calls.clear();
    sim.scannerCheck();
    EXPECT_TRUE(dice.calls.empty());
}

TEST_F(BattleSimTest, LaunchJammingDowngradesGuidedMissiles)
{
    const int32_t m = makeShip(1, 100, 0, 0);
    militaryShips[static_cast<size_t>(m)].systems[SHIPSYS_GUIDED_MISSILES] = 10;
    militaryShips[static_cast<size_t>(m)].systems[SHIPSYS_MISSILES] = 4;
    const int32_t j = makeShip(4, 100, 0, 0, 0, {SHIPABILITY_MISSILE_JAMMING});
    CScriptedDice dice;
    CBattleSim sim(dice);
    prepare(sim, makeDesign(1, {m}), makeDesign(4, {j}));
    dice.push({5, 5});
    sim.launch(0, 1);
    EXPECT_EQ(dice.calls[0], std::make_pair(1, 5));
    EXPECT_EQ(sim.sides[0].guidedMissiles, 0);
    EXPECT_EQ(sim.sides[0].missiles, 14);
    EXPECT_EQ(sim.sides[0].missilesPerRound, 5);
    // Fewer than 2 guided missiles: the draw is 0..0.
    dice.calls.clear();
    sim.launch(1, 0);
    EXPECT_EQ(dice.calls[0], std::make_pair(0, 0));
    EXPECT_EQ(sim.sides[1].missilesPerRound, 1);
}

TEST_F(BattleSimTest, TractorBeamsHoldWhatTheirNetPowerCan)
{
    const int32_t beams = makeShip(1, 100, 0, 0);
    militaryShips[static_cast<size_t>(beams)].systems[SHIPSYS_TRACTOR_BEAMS] = 11;
    // Hull rows: 8 Emperor's Fist (battleship, 12 t), 1 Hawk Eye (corvette, 2 t).
    const int32_t heavy = makeShip(4, 100, 0, 0, 0, {}, 8);
    const int32_t light = makeShip(4, 100, 0, 0, 0, {}, 1);
    const int32_t immune = makeShip(4, 100, 0, 0, 0, {SHIPABILITY_TRACTOR_IMMUNITY}, 1);
    CScriptedDice dice;
    CBattleSim sim(dice);
    prepare(sim, makeDesign(1, {beams}), makeDesign(4, {heavy, immune, light, light, light, light, light}));
    // Power 11, no counter: the battleship resists (11 - 12 <= 0), then 2 t ships: 9, 7, 5, 3, 1 left.
    sim.tractorBeams(0, 1);
    EXPECT_FALSE(sim.sides[1].ships[0].immobilized);
    EXPECT_FALSE(sim.sides[1].ships[1].immobilized);
    for (int32_t k = 2; k <= 6; ++k) EXPECT_TRUE(sim.sides[1].ships[k].immobilized) << k;
    // Round 9 overheats to 0.2: power int(11 x 0.2) = 2: nothing.
    for (CBattleSimShip& s : sim.sides[1].ships) s.immobilized = 0;
    sim.round = 9;
    sim.tractorBeams(0, 1);
    for (const CBattleSimShip& s : sim.sides[1].ships) EXPECT_FALSE(s.immobilized);
    // 15 beams in round 9: exactly 3, which holds the first 2-ton ship (3 - 2 > 0) only.
    militaryShips[static_cast<size_t>(beams)].systems[SHIPSYS_TRACTOR_BEAMS] = 15;
    prepare(sim, makeDesign(1, {beams}), makeDesign(4, {heavy, immune, light, light, light, light, light}), 9);
    EXPECT_EQ(sim.tractorPower(0), 3);
    sim.tractorBeams(0, 1);
    EXPECT_TRUE(sim.sides[1].ships[2].immobilized);
    EXPECT_FALSE(sim.sides[1].ships[3].immobilized);
    // A counter of half the enemy's power at least switches them off.
    militaryShips[static_cast<size_t>(beams)].systems[SHIPSYS_TRACTOR_BEAMS] = 11;
    militaryShips[static_cast<size_t>(heavy)].systems[SHIPSYS_TRACTOR_BEAMS] = 22;
    prepare(sim, makeDesign(1, {beams}), makeDesign(4, {heavy, light}));
    sim.tractorBeams(0, 1);
    EXPECT_FALSE(sim.sides[1].ships[1].immobilized);
    EXPECT_TRUE(dice.calls.empty());
}

TEST_F(BattleSimTest, TractorOverheatingLosesNoPointAtExactTenths)
{
    // Every base power 1..300 in every round where power x (1 - (round - 1) x 0.1) is whole:
    // that whole number (15 in round 9 is 3, 10 in round 7 is 4).
    const int32_t beams = makeShip(1, 100, 0, 0);
    const int32_t target = makeShip(4, 100, 0, 0);
    CScriptedDice dice;
    CBattleSim sim(dice);
    int32_t checked = 0;
    for (int32_t base = 1; base <= 300; ++base) {
        militaryShips[static_cast<size_t>(beams)].systems[SHIPSYS_TRACTOR_BEAMS] = base;
        prepare(sim, makeDesign(1, {beams}), makeDesign(4, {target}));
        for (int32_t round = 1; round <= BATTLESIM_ROUNDS; ++round) {
            const int32_t tenths = 11 - round;
            if (base * tenths % 10 != 0) continue;
            sim.round = round;
            EXPECT_EQ(sim.tractorPower(0), base * tenths / 10) << base << " beams, round " << round;
            ++checked;
        }
    }
    EXPECT_GT(checked, 600);
}

TEST_F(BattleSimTest, FightersBombOnlyShipsWithShieldsDown)
{
    const int32_t carrier = makeShip(1, 100, 0, 0);
    militaryShips[static_cast<size_t>(carrier)].systems[SHIPSYS_FIGHTERS] = 10;
    militaryShips[static_cast<size_t>(carrier)].systems[SHIPSYS_HEAVY_FIGHTERS] = 3;
    const int32_t shielded = makeShip(4, 100, 10, 0);
    const int32_t bare = makeShip(4, 100, 0, 0, 0, {SHIPABILITY_HARDENED_ARMOR});
    CScriptedDice dice;
    CBattleSim sim(dice);
    prepare(sim, makeDesign(1, {carrier}), makeDesign(4, {shielded, bare}), 2);
    // pd = 5 + 20 = 25: 2 fighters and 0 heavy shot down; 11 bombs, 10 hit: 50, halved.
    dice.push({5, 10});
    sim.fighters(0);
    EXPECT_EQ(sim.sides[1].ships[0].hp, 100);
    EXPECT_EQ(sim.sides[1].ships[1].hp, 75);
    EXPECT_EQ(sim.sides[1].ships[1].bombRuns, 1);
    // No target with shields down: no roll.
    prepare(sim, makeDesign(1, {carrier}), makeDesign(4, {shielded}), 2);
    dice.calls.clear();
    sim.fighters(0);
    EXPECT_TRUE(dice.calls.empty());
}

TEST_F(BattleSimTest, MissilesDecoysEvasionPointDefenceAndDamage)
{
    const int32_t launcher = makeShip(1, 100, 0, 0);
    militaryShips[static_cast<size_t>(launcher)].systems[SHIPSYS_MISSILES] = 3;
    const int32_t decoys = makeShip(4, 100, 0, 0, 0, {SHIPABILITY_DECOYS});
    const int32_t shielded = makeShip(4, 100, 10, 0);
    CScriptedDice dice;
    CBattleSim sim(dice);
    prepare(sim, makeDesign(1, {launcher}), makeDesign(4, {decoys, shielded}), 2);
    sim.sides[0].missilesPerRound = 3;
    // 1: decoys mislead (50 <= 50). 2: at the shielded ship, evasion fails (51), point
    // defence fails (31): 20 % of 100, halved by its shields. 3: back at the first
    // ship: decoys fail (51), it is immobilized so evasion cannot work (1), PD fails: 20.
    sim.sides[1].ships[0].immobilized = 1;
    dice.push({50, 51, 31, 51, 1, 31});
    sim.missiles(0);
    EXPECT_EQ(sim.sides[1].ships[1].hp, 90);
    EXPECT_EQ(sim.sides[1].ships[0].hp, 80);
    EXPECT_EQ(sim.sides[1].ships[0].missileHits, 2);
    EXPECT_EQ(sim.sides[0].missiles, 0);
    EXPECT_EQ(dice.scriptLeft(), 0u);
    // Out of missiles: nothing more is launched.
    dice.calls.clear();
    sim.missiles(0);
    EXPECT_TRUE(dice.calls.empty());
}

TEST_F(BattleSimTest, RunEndsWhenASideIsGoneAndLastsNineRoundsOtherwise)
{
    const int32_t harmless = makeShip(1, 100, 0, 0);
    const int32_t other = makeShip(4, 100, 0, 0);
    CScriptedDice dice(CScriptedDice::RANDOM, 5);
    float ra = -1, rb = -1;
    CBattleSim sim(dice);
    sim.run(makeDesign(1, {harmless}), makeDesign(4, {other}), CBattleSideParams{}, CBattleSideParams{}, ra, rb);
    EXPECT_EQ(sim.roundsFought, 9);
    EXPECT_FLOAT_EQ(ra, 1.0f);
    EXPECT_FLOAT_EQ(rb, 1.0f);
    // A side destroyed in round 1 ends the battle after it; its ratio is 0.
    const int32_t killer = makeShip(1, 100, 0, 1000, 0, {SHIPABILITY_AUTO_TARGETING, SHIPABILITY_DISTANCE_TARGETING});
    CScriptedDice low;
    CBattleSim quick(low);
    quick.run(makeDesign(1, {killer}), makeDesign(4, {other}), CBattleSideParams{}, CBattleSideParams{}, ra, rb);
    EXPECT_EQ(quick.roundsFought, 1);
    EXPECT_FLOAT_EQ(rb, 0.0f);
    EXPECT_EQ(quick.sides[1].hp, 0);
    // A side without ships has ratio 0, not 0 / 0.
    quick.run(makeDesign(1, {killer}), makeDesign(4, {}), CBattleSideParams{}, CBattleSideParams{}, ra, rb);
    EXPECT_EQ(rb, 0.0f);
    EXPECT_FALSE(std::isnan(ra));
    // A bad design index fights as the empty placeholder.
    quick.run(99999, -3, CBattleSideParams{}, CBattleSideParams{}, ra, rb);
    EXPECT_EQ(ra, 0.0f);
    EXPECT_EQ(rb, 0.0f);
    // HP multiplier and extra weapons of the side parameters.
    CBattleSideParams p;
    p.hpPercent = 150;
    p.extraWeapons = 7;
    p.tacticalBonus = 30;
    quick.setup(makeDesign(1, {harmless}), makeDesign(4, {other}), p, CBattleSideParams{});
    EXPECT_EQ(quick.sides[0].hpStart, 150);
    EXPECT_EQ(quick.sides[0].missiles, 7);
    EXPECT_EQ(quick.sides[0].fighters, 7);
    EXPECT_EQ(quick.sides[0].tacticalBonus, 30);
}

TEST_F(BattleSimTest, SuperiorityHitPointsAreExactWhereWhole)
{
    // HP x (1 + t x 0.01) for the hulls' base HP and 450, t = 1..60, wherever it is whole:
    // 450 x 1.04 is 468, not a point less.
    CScriptedDice dice;
    CBattleSim sim(dice);
    const int32_t other = makeDesign(4, {makeShip(4, 10, 0, 0)});
    int32_t checked = 0;
    for (int32_t hp : {40, 60, 80, 160, 240, 450}) {
        const int32_t design = makeDesign(1, {makeShip(1, hp, 0, 0)});
        for (int32_t t = 1; t <= 60; ++t) {
            if (hp * (100 + t) % 100 != 0) continue;
            CBattleSideParams p;
            p.hpPercent = 100 + t;
            sim.setup(design, other, p, CBattleSideParams{});
            EXPECT_EQ(sim.sides[0].ships[0].hpMax, hp * (100 + t) / 100) << hp << " HP, +" << t << "%";
            ++checked;
        }
    }
    EXPECT_GT(checked, 60);
}

TEST_F(BattleSimTest, LoggingWritesEventsOnlyWhenOn)
{
    const int32_t a = makeShip(1, 100, 20, 10);
    const int32_t b = makeShip(4, 100, 20, 10);
    CScriptedDice dice(CScriptedDice::RANDOM, 9);
    CBattleSim sim(dice);
    float ra = 0, rb = 0;
    sim.run(makeDesign(1, {a}), makeDesign(4, {b}), CBattleSideParams{}, CBattleSideParams{}, ra, rb);
    EXPECT_TRUE(sim.log.empty());
    sim.logging = true;
    sim.run(makeDesign(1, {a}), makeDesign(4, {b}), CBattleSideParams{}, CBattleSideParams{}, ra, rb);
    ASSERT_FALSE(sim.log.empty());
    EXPECT_EQ(sim.log.front().round, 1);
    EXPECT_NE(richTextPlain(sim.log.front().text).find("Round 1 has started."), std::string::npos);
    bool fires = false;
    for (const CBattleEvent& e : sim.log)
        if (richTextPlain(e.text).find(" fires at ") != std::string::npos) fires = !e.shipTooltips.empty();
    EXPECT_TRUE(fires);
    EXPECT_STREQ(battleSimOutcomeName(50), "Decisive Victory");
    EXPECT_STREQ(battleSimOutcomeName(-25), "Defeat");
    EXPECT_STREQ(battleSimOutcomeName(9.9f), "Stalemate");
    EXPECT_STREQ(battleSimOutcomeName(-10), "Marginal Defeat");
}

/** Random ship models and designs of two owners from a seeded generator. */
int32_t randomDesign(CLocalDice& g, int32_t owner, int32_t strength)
{
    CSquadron d{};
    d.owner = owner;
    const int32_t n = g.range(1, 12);
    for (int32_t k = 0; k < n; ++k) {
        CShip s{};
        s.owner = owner;
        s.active = 1;
        s.hullRow = g.range(1, 91);
        s.stats[SHIPSTAT_HP] = g.range(1, 300) * strength;
        s.stats[SHIPSTAT_SHIELDS] = g.range(0, 150);
        s.stats[SHIPSTAT_DAMAGE] = g.range(0, 30) * strength;
        s.stats[SHIPSTAT_ARMOR] = g.range(0, 6);
        for (int32_t id = 1; id <= 8; ++id) s.systems[id] = g.range(0, 3) == 0 ? g.range(0, 12) : 0;
        for (int32_t id = SHIPABILITY_FIRST; id <= SHIPABILITY_LAST; ++id) s.systems[id] = g.range(0, 5) == 0;
        s.ownIndex = static_cast<int32_t>(militaryShips.size());
        militaryShips.push_back(s);
        d.slots[k].ship = s.ownIndex;
    }
    militarySquadrons.push_back(d);
    const int32_t i = static_cast<int32_t>(militarySquadrons.size()) - 1;
    squadronComputeStats(i);
    return i;
}

/** A copy of a design whose ship models have twice the HP and beam damage. */
int32_t strongerTwin(int32_t design)
{
    CSquadron d = militarySquadrons[static_cast<size_t>(design)];
    for (CSquadronSlot& slot : d.slots) {
        if (slot.ship == 0) continue;
        CShip s = militaryShips[static_cast<size_t>(slot.ship)];
        s.stats[SHIPSTAT_HP] *= 2;
        s.stats[SHIPSTAT_DAMAGE] = s.stats[SHIPSTAT_DAMAGE] * 2 + 2;
        s.ownIndex = static_cast<int32_t>(militaryShips.size());
        militaryShips.push_back(s);
        slot.ship = s.ownIndex;
    }
    militarySquadrons.push_back(d);
    const int32_t i = static_cast<int32_t>(militarySquadrons.size()) - 1;
    squadronComputeStats(i);
    return i;
}

TEST_F(BattleSimTest, PropertiesOverManySeeds)
{
    game.averageCrewSkill = 80;
    owners[OWNER_EMPIRE].canDecryptDataLinks = 1;
    int32_t strongerWins = 0, weakerWins = 0;
    for (uint32_t seed = 1; seed <= 2000; ++seed) {
        militaryShips.assign(1, CShip{});
        militarySquadrons.assign(1, CSquadron{});
        CLocalDice g(seed);
        const int32_t weak = randomDesign(g, seed % 2 ? OWNER_EMPIRE : 4, 1);
        const int32_t strong = strongerTwin(weak);
        // The stronger twin fights on either side in turn (side 0 fires first).
        const bool strongFirst = seed % 4 < 2;
        CLocalDice dice(seed * 7 + 1);
        CBattleSim sim(dice);
        float r0 = -1, r1 = -1;
        CBattleSideParams p;
        p.fleet = static_cast<int32_t>(seed % 8);
        sim.run(strongFirst ? strong : weak, strongFirst ? weak : strong, p, CBattleSideParams{}, r0, r1);
        ASSERT_GE(r0, 0.0f);
        ASSERT_LE(r0, 1.0f);
        ASSERT_GE(r1, 0.0f);
        ASSERT_LE(r1, 1.0f);
        for (int32_t r = 1; r <= sim.roundsFought; ++r)
            for (const CBattleSimSide& s : sim.sides) {
                ASSERT_GE(s.rounds[r].hp, 0);
                for (const CBattleSimShip& ship : s.rounds[r].ships) ASSERT_GE(ship.hp, 0);
            }
        if (sim.sides[0].hp >= 1 && sim.sides[1].hp >= 1) {
            ASSERT_EQ(sim.roundsFought, 9) << seed;
        }
        const float rs = strongFirst ? r0 : r1, rw = strongFirst ? r1 : r0;
        if (rs > rw) ++strongerWins;
        if (rw > rs) ++weakerWins;
    }
    EXPECT_GT(strongerWins, 4 * weakerWins);
}

TEST_F(BattleSimTest, RandomBattlesSoak)
{
    // VK_BATTLE_SOAK raises the count (one million was run under the sanitizers).
    const char* env = std::getenv("VK_BATTLE_SOAK");
    const long count = env != nullptr ? std::atol(env) : 5000;
    CLocalDice g(12345);
    for (long n = 0; n < count; ++n) {
        if (militaryShips.size() > 5000) {
            militaryShips.assign(1, CShip{});
            militarySquadrons.assign(1, CSquadron{});
        }
        const int32_t a = randomDesign(g, g.range(0, 30), g.range(1, 3));
        const int32_t b = randomDesign(g, g.range(0, 30), g.range(1, 3));
        for (int32_t o = 0; o < OWNER_SLOTS; ++o)
            for (int32_t k = 1; k <= 11; ++k) owners[o].COMBATBONUS[k] = g.range(-150, 300);
        CBattleSideParams pa, pb;
        pa.hpPercent = g.range(50, 200);
        pa.extraWeapons = g.range(0, 50);
        pb.tacticalBonus = g.range(-100, 100);
        pb.fleet = g.range(0, 7);
        float ra = 0, rb = 0;
        battleSimRun(g, a, b, pa, pb, ra, rb);
        ASSERT_TRUE(ra >= 0.0f && ra <= 1.0f && rb >= 0.0f && rb <= 1.0f) << n;
    }
}

}  // namespace
