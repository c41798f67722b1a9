// space_battle_test.cpp: space battle resolution: the ratio bonus, the loss table of
// calculateCombatLoses, the order in which losses leave a planet's forces, the Empire's
// losses taken from its designs, and whole battles through the war counters.
#include "military/model/space_battle.h"
#include "tests/model/battle_test_support.h"

namespace {

class SpaceBattleTest : public BattleTest {};

TEST_F(SpaceBattleTest, RatioBonusOfNumericalSuperiority)
{
    EXPECT_EQ(battleRatioBonus(10, 10), 0);
    EXPECT_EQ(battleRatioBonus(5, 10), 0);
    EXPECT_EQ(battleRatioBonus(15, 10), 15);
    EXPECT_EQ(battleRatioBonus(30, 10), 60);
    EXPECT_EQ(battleRatioBonus(400, 10), 60);
    EXPECT_EQ(battleRatioBonus(3, 0), 60);
    // Exact ratios give their exact bonus, never a point less.
    const struct {
        int32_t own, enemy, bonus;
    } exact[] = {{5, 3, 20}, {7, 6, 5}, {13, 10, 9}, {4, 3, 10}, {2, 1, 30}, {5, 2, 45}, {3, 1, 60}, {59, 30, 29}};
    for (const auto& c : exact) EXPECT_EQ(battleRatioBonus(c.own, c.enemy), c.bonus) << c.own << " v " << c.enemy;
    // Every pair of 1..60 squadrons whose (own - enemy) x 30 / enemy is whole below 3 : 1.
    int32_t checked = 0;
    for (int32_t own = 1; own <= 60; ++own)
        for (int32_t enemy = 1; enemy < own; ++enemy)
            if (own < 3 * enemy && (own - enemy) * 30 % enemy == 0) {
                EXPECT_EQ(battleRatioBonus(own, enemy), (own - enemy) * 30 / enemy) << own << " v " << enemy;
                ++checked;
            }
    EXPECT_GT(checked, 69);
}

TEST_F(SpaceBattleTest, LossTable)
{
    struct Case {
        int32_t nA, nD;
        float rA, rD;
        int32_t LA, LD, M;
    };
    const Case cases[] = {
        {1, 1, 0.0f, 1.0f, 1, 1, 1},         // 1 v 1: at most 1 each
        {1, 1, 1.0f, 1.0f, 1, 1, 1},         // the "+1" step applies to both
        {20, 20, 0.5f, 0.5f, 15, 15, 15},    // 7 + 1 + 7.5 each
        {20, 20, 1.0f, 0.0f, 1, 20, 15},     // M = 15, but the "+1 + M x s" step takes 31, bounded by 20
        {40, 40, 0.25f, 0.5f, 18, 12, 25},   // both at the cap of 10 or more: no extra step
        {5, 50, 1.0f, 0.9f, 5, 1, 5},        // under 10 against ten times as many: loses its maximum
        {8, 9, 0.25f, 0.5f, 8, 9, 8},        // the larger share over 0.6 with fewer than 10: its maximum
        {100, 100, 0.75f, 1.0f, 27, 1, 55},  // 13 + 1 + 13.75; the unharmed side still loses 1
        {100, 400, 1.0f, 0.99f, 1, 1, 55},  {0, 10, 0.5f, 0.5f, 0, 0, 0},
    };
    for (const Case& c : cases) {
        int32_t LA = -1, LD = -1, M = -1;
        combatLossesFromRatios(c.nA, c.nD, c.rA, c.rD, LA, LD, M);
        EXPECT_EQ(M, c.M) << c.nA << " v " << c.nD;
        EXPECT_EQ(LA, c.LA) << c.nA << " v " << c.nD << " " << c.rA << "/" << c.rD;
        EXPECT_EQ(LD, c.LD) << c.nA << " v " << c.nD << " " << c.rA << "/" << c.rD;
        EXPECT_LE(LA, c.nA);
        EXPECT_LE(LD, c.nD);
    }
}

TEST_F(SpaceBattleTest, MissingProductionDesignCountsAsEvenBattle)
{
    CScriptedDice dice;
    CCombatSide a, d;
    a.owner = OWNER_EMPIRE;
    d.owner = 4;
    a.squadrons = d.squadrons = 20;
    int32_t la = -1, ld = -1;
    calculateCombatLoses(dice, 0, a, d, la, ld, true);
    EXPECT_EQ(la, 15);
    EXPECT_EQ(ld, 15);
    EXPECT_TRUE(dice.calls.empty());
}

TEST_F(SpaceBattleTest, SuperiorityBecomesExtraHitPoints)
{
    // Two equal designs whose ships hit every time: the side with three times the
    // squadrons has 60 % more HP and keeps more of them.
    const int32_t a =
        makeShip(OWNER_EMPIRE, 100, 0, 30, 0, {SHIPABILITY_AUTO_TARGETING, SHIPABILITY_DISTANCE_TARGETING});
    const int32_t b = makeShip(4, 100, 0, 30, 0, {SHIPABILITY_AUTO_TARGETING, SHIPABILITY_DISTANCE_TARGETING});
    owners[OWNER_EMPIRE].productionDesign = makeDesign(OWNER_EMPIRE, {a, a});
    owners[4].productionDesign = makeDesign(4, {b, b});
    CCombatSide att, def;
    att.owner = OWNER_EMPIRE;
    def.owner = 4;
    att.squadrons = 30;
    def.squadrons = 10;
    att.ratioBonus = battleRatioBonus(30, 10);
    int32_t sumA = 0, sumD = 0;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        CLocalDice dice(seed);
        int32_t la = 0, ld = 0;
        calculateCombatLoses(dice, 0, att, def, la, ld, false);
        sumA += la;
        sumD += ld;
    }
    EXPECT_LT(sumA, sumD);
}

TEST_F(SpaceBattleTest, LossesLeaveThePlanetInTheirOrder)
{
    CPlanet& p = planets[5];
    CPlanetOwner& po = planetOwners[5][OWNER_EMPIRE];
    p.fleets[1] = CPlanetFleetCounters{1, 1, 1, 2};  // defensive, patrol, third, offensive
    p.fleets[2] = CPlanetFleetCounters{0, 0, 0, 1};
    po.spaceForces[SPACEFORCE_DEFENSIVE] = 2;
    po.spaceForces[SPACEFORCE_OFFENSIVE] = 2;
    po.spaceForces[SPACEFORCE_RESERVE] = 5;
    militarySquadronApplyCasualties(5, OWNER_EMPIRE, 4);
    EXPECT_EQ(p.fleets[1].offensive, 0);
    EXPECT_EQ(p.fleets[1].third, 0);
    EXPECT_EQ(p.fleets[1].patrol, 0);
    EXPECT_EQ(p.fleets[1].defensive, 1);
    militarySquadronApplyCasualties(5, OWNER_EMPIRE, 4);
    EXPECT_EQ(p.fleets[1].defensive, 0);
    EXPECT_EQ(p.fleets[2].offensive, 0);
    EXPECT_EQ(po.spaceForces[SPACEFORCE_OFFENSIVE], 0);
    EXPECT_EQ(po.spaceForces[SPACEFORCE_DEFENSIVE], 2);
    EXPECT_EQ(po.sfDirty, 1);
    militarySquadronApplyCasualties(5, OWNER_EMPIRE, 3);
    EXPECT_EQ(po.spaceForces[SPACEFORCE_DEFENSIVE], 0);
    EXPECT_EQ(po.spaceForces[SPACEFORCE_RESERVE], 4);
    // More losses than forces: the rest is dropped.
    militarySquadronApplyCasualties(5, OWNER_EMPIRE, 100);
    EXPECT_EQ(po.spaceForces[SPACEFORCE_RESERVE], 0);
    // Another owner has no fleets: offensive, defensive, then reserve.
    CPlanetOwner& alien = planetOwners[5][4];
    alien.spaceForces[SPACEFORCE_DEFENSIVE] = 3;
    alien.spaceForces[SPACEFORCE_RESERVE] = 3;
    militarySquadronApplyCasualties(5, 4, 4);
    EXPECT_EQ(alien.spaceForces[SPACEFORCE_DEFENSIVE], 0);
    EXPECT_EQ(alien.spaceForces[SPACEFORCE_RESERVE], 2);
}

TEST_F(SpaceBattleTest, EmpireLossesTakenFromActiveDesignsNewestFirst)
{
    const int32_t s = makeShip(OWNER_EMPIRE, 100, 0, 0);
    const int32_t old = makeDesign(OWNER_EMPIRE, {s});
    const int32_t mid = makeDesign(OWNER_EMPIRE, {s});
    const int32_t newest = makeDesign(OWNER_EMPIRE, {s});
    const int32_t alien = makeDesign(4, {s});
    const int32_t idle = makeDesign(OWNER_EMPIRE, {s});
    for (int32_t d : {old, mid, newest, alien}) design(d).available = 100;
    design(old).active = 20;
    design(mid).active = 30;
    design(newest).active = 50;
    design(alien).active = 50;
    design(idle).available = 80;
    militarySquadronApplyAllCasualtiesPlayer(25);
    EXPECT_EQ(design(newest).active, 41);
    EXPECT_EQ(design(mid).active, 22);
    EXPECT_EQ(design(old).active, 12);
    EXPECT_EQ(design(newest).available, 91);
    EXPECT_EQ(design(newest).lossesLastTurn, 9);
    EXPECT_EQ(design(newest).lossesTotal, 9);
    EXPECT_EQ(design(alien).active, 50);
    EXPECT_EQ(design(idle).available, 80);
    // More losses than active squadrons: all active are lost, the rest dropped.
    militarySquadronApplyAllCasualtiesPlayer(1000);
    EXPECT_EQ(design(newest).active + design(mid).active + design(old).active, 0);
    militarySquadronApplyAllCasualtiesPlayer(0);
}

TEST_F(SpaceBattleTest, BattleOnAPlanetCountsTheWar)
{
    const int32_t a =
        makeShip(OWNER_EMPIRE, 100, 0, 30, 0, {SHIPABILITY_AUTO_TARGETING, SHIPABILITY_DISTANCE_TARGETING});
    const int32_t b = makeShip(4, 100, 0, 0);
    owners[OWNER_EMPIRE].productionDesign = makeDesign(OWNER_EMPIRE, {a, a, a});
    owners[4].productionDesign = makeDesign(4, {b});
    planets[7].jumpsToStarbase = 1;
    planets[7].defences = 5;
    planetOwners[7][OWNER_EMPIRE].sfTotal = 12;
    planetOwners[7][OWNER_EMPIRE].spaceForces[SPACEFORCE_OFFENSIVE] = 12;
    planetOwners[7][4].sfTotal = 4;
    planetOwners[7][4].spaceForces[SPACEFORCE_DEFENSIVE] = 4;
    CScriptedDice dice;
    militarySpaceBattle(dice, 7, OWNER_EMPIRE, 4);
    const int32_t lostAlien = owners[4].warCounters[WARCOUNTER_LOST_AGAINST_EMPIRE];
    EXPECT_GT(lostAlien, 0);
    EXPECT_EQ(owners[4].warCounters[WARCOUNTER_LOST_ALL], lostAlien);
    EXPECT_EQ(owners[4].warCounters[WARCOUNTER_EMPIRE_LOST_AGAINST],
              owners[OWNER_EMPIRE].warCounters[WARCOUNTER_LOST_ALL]);
    EXPECT_EQ(planetOwners[7][4].spaceForces[SPACEFORCE_DEFENSIVE], 4 - lostAlien);
    // No forces at all: fought as one squadron each, logged.
    militarySpaceBattle(dice, 8, OWNER_EMPIRE, 4);
    militarySpaceBattle(dice, 0, OWNER_EMPIRE, 4);
    EXPECT_EQ(militaryBattleSelectFleet(dice, 7), 0);  // no fleet operates anywhere yet
}

}  // namespace
