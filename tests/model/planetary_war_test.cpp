// planetary_war_test.cpp: the space-force counters and their cached totals, starbase
// ranges and tactical bonuses, defensive priorities, and the planetary war on small
// hand-made galaxies: forces an owner may not keep, the space battle for the orbit,
// dropships, attrition, installations, a capture with its owner change and reports.
#include "game/model/report.h"
#include "military/model/ai_plans.h"
#include "military/model/space_forces.h"
#include "military/model/squadrons.h"
#include "tests/model/battle_test_support.h"
#include "tests/model/military_test_support.h"

namespace {

class PlanetaryWarTest : public MilitaryTest {
protected:
    /** The planetary war with dice whose every roll is the lowest (no designs: even battles). */
    void runWar()
    {
        CScriptedDice dice;
        reportsClear();
        militaryPlanetBattlesWith(dice);
    }
    /** Ground forces of an owner on a planet. */
    static int32_t& ground(int32_t planet, int32_t owner) { return planetOwners[planet][owner].groundForces; }
};

TEST_F(PlanetaryWarTest, SpaceForceCountersAndTheirCachedTotal)
{
    makeFleets();
    EXPECT_EQ(planetSfAdd(2, OWNER_EMPIRE, SPACEFORCE_DEFENSIVE, 7), 7);
    planetSfSet(2, OWNER_EMPIRE, SPACEFORCE_RESERVE, 4);
    planets[2].fleets[3].patrol = 5;
    planets[2].fleets[0].patrol = 100;  // the placeholder fleet never counts
    planetSfMarkDirty(2, OWNER_EMPIRE);
    EXPECT_EQ(planetSfTotal(2, OWNER_EMPIRE), 16);
    // A direct change not marked keeps the cached total; marking it recounts.
    planets[2].fleets[3].patrol = 6;
    EXPECT_EQ(planetSfTotal(2, OWNER_EMPIRE), 16);
    planetSfMarkDirty(2, OWNER_EMPIRE);
    EXPECT_EQ(planetSfTotal(2, OWNER_EMPIRE), 17);
    // Other owners count their three kinds only.
    planets[2].fleets[3].offensive = 50;
    planetSfAdd(2, TEST_RACE, SPACEFORCE_OFFENSIVE, 9);
    EXPECT_EQ(planetSfTotal(2, TEST_RACE), 9);
    // A stale total in the records is not trusted after a load.
    planetOwners[2][TEST_RACE].sfTotal = 1234;
    planetSfMarkAllDirty();
    EXPECT_EQ(planetSfTotal(2, TEST_RACE), 9);
    EXPECT_EQ(planetOwners[2][TEST_RACE].sfDirty, 0);
    // A bad kind is logged at fatal level and changes nothing.
    logResetRun();
    EXPECT_EQ(planetSfAdd(2, TEST_RACE, 3, 5), 0);
    planetSfSet(2, TEST_RACE, -1, 5);
    EXPECT_EQ(planetSfGet(2, TEST_RACE, 7), 0);
    EXPECT_TRUE(logged("CPlanet::sfGet/Add/Set - invalid sf"));
    EXPECT_EQ(planetSfTotal(2, TEST_RACE), 9);
    EXPECT_EQ(planetSfTotal(2000, TEST_RACE), 0);
    // Clearing takes the ground forces and, for the Empire, the fleets' counters too.
    ground(2, OWNER_EMPIRE) = 40;
    planetSfClear(2, OWNER_EMPIRE);
    EXPECT_EQ(planetSfTotal(2, OWNER_EMPIRE), 0);
    EXPECT_EQ(ground(2, OWNER_EMPIRE), 0);
    EXPECT_EQ(planets[2].fleets[3].offensive, 0);
    EXPECT_EQ(planetSfTotal(2, TEST_RACE), 9);
}

TEST_F(PlanetaryWarTest, StarbaseRangesAndTacticalBonus)
{
    makeMap(9);
    makeFleets();
    for (int32_t i = 1; i < 9; ++i) planets[i].commBand = 5;
    // No starbase anywhere: every planet has -1 jumps and counts as full range.
    militaryStarbaseRangeUpdate();
    for (int32_t i = 1; i < 9; ++i) {
        EXPECT_EQ(planets[i].jumpsToStarbase, -1);
        EXPECT_EQ(planets[i].tacticalBonus, STARBASE_FULL_RANGE_TACTICAL);
    }
    planets[1].construction[CONSTRUCTION_STARBASE].setWanted(1);
    planets[4].commBand = 2;
    game.warTacticalBonus = 7;
    militaryStarbaseRangeUpdate();
    const int32_t expected[] = {0, 60, 60, 60, 30, 30, -10, -10, -10};
    for (int32_t i = 1; i < 9; ++i) {
        EXPECT_EQ(planets[i].jumpsToStarbase, i - 1);
        EXPECT_EQ(planets[i].tacticalBonus, 7 + expected[i] + (i == 4 ? 15 : 0)) << "planet " << i;
    }
    // Sector 1 holds fleets 2 and 4; two more make four (-5), three more five (-10).
    for (int32_t f : {5, 6}) militaryFleets[static_cast<size_t>(f)].sectors[1] = 1;
    militaryStarbaseRangeUpdate();
    EXPECT_EQ(planets[2].tacticalBonus, 7 + 60 - 5);
    militaryFleets[7].sectors[1] = 1;
    militaryStarbaseRangeUpdate();
    EXPECT_EQ(planets[2].tacticalBonus, 7 + 60 - 10);
}

TEST_F(PlanetaryWarTest, RangeClassesOfTheBattlesAndTheInvasionTroops)
{
    // Full range up to 2 jumps (-1, no starbase in reach, among them), extended up to 4.
    const struct {
        int32_t jumps, tactical, troops;
    } cases[] = {{-1, 60, 200}, {0, 60, 200}, {2, 60, 200}, {3, 30, 50}, {4, 30, 50}, {5, -10, 0}, {32767, -10, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(militaryStarbaseRangeTactical(c.jumps), c.tactical) << c.jumps;
        EXPECT_EQ(militaryStarbaseRangeTroops(c.jumps), c.troops) << c.jumps;
    }
}

TEST_F(PlanetaryWarTest, DefensivePriorities)
{
    for (int32_t i = 1; i <= 3; ++i) own(i, OWNER_EMPIRE);
    own(4, TEST_RACE);
    own(5, OWNER_SPREADING_B);
    auto& e = planetOwners;
    for (int32_t i = 1; i <= 5; ++i) e[i][OWNER_EMPIRE].HWDistance = 5;
    e[3][OWNER_EMPIRE].borderDistance = 1;
    e[2][OWNER_EMPIRE].borderDistance = 2;
    e[1][OWNER_EMPIRE].borderDistance = 3;
    e[4][TEST_RACE].borderDistance = 1;
    e[4][TEST_RACE].HWDistance = 1;
    e[5][OWNER_SPREADING_B].borderDistance = 2;
    e[5][OWNER_SPREADING_B].HWDistance = -1;  // not reached: -1 is at most 2
    diplomacy[OWNER_EMPIRE][TEST_RACE].borderPriority = 2;
    war(OWNER_EMPIRE, TEST_RACE);
    planets[3].construction[CONSTRUCTION_STARBASE].setWanted(1);
    militaryDefensivePriorityUpdate();
    // Border 4, + 2 + 2 (border priority), + 2 (war), + 2 (starbase).
    EXPECT_EQ(planets[3].defensivePriority, 12);
    // No alien neighbour: border term + 2 - 2.
    EXPECT_EQ(planets[2].defensivePriority, 2);
    EXPECT_EQ(planets[1].defensivePriority, 1);
    EXPECT_EQ(planets[4].defensivePriority, 5);
    EXPECT_EQ(planets[5].defensivePriority, 7);  // border 2, + 5 within 2 of the home
    e[5][OWNER_SPREADING_B].HWDistance = 3;
    militaryDefensivePriorityUpdate();
    EXPECT_EQ(planets[5].defensivePriority, 2);
    e[5][OWNER_SPREADING_B].HWDistance = 0;
    militaryDefensivePriorityUpdate();
    EXPECT_EQ(planets[5].defensivePriority, 19);  // 9 + 5 + 5
    planets[2].defendOrder = 1;
    planets[1].features[PLANETFEATURE_COSMIC_RADIATION] = 1;
    militaryDefensivePriorityUpdate();
    EXPECT_EQ(planets[2].defensivePriority, 21);
    EXPECT_EQ(planets[1].defensivePriority, 3);
    planets[2].withdrawOrder = 1;
    militaryDefensivePriorityUpdate();
    EXPECT_EQ(planets[2].defensivePriority, 0);
}

TEST_F(PlanetaryWarTest, ForcesWithoutWarOrInTruceAreLostBeforeAnyBattle)
{
    own(1, OWNER_EMPIRE);
    own(3, TEST_RACE);
    planetSfAdd(1, TEST_RACE, SPACEFORCE_OFFENSIVE, 20);
    ground(1, TEST_RACE) = 50;
    war(TEST_BUGS, TEST_RACE, true);  // at war, but in truce
    planetSfAdd(3, TEST_BUGS, SPACEFORCE_OFFENSIVE, 20);
    // An inactive owner loses its forces everywhere, ground forces too.
    owners[9].exists = 1;
    ground(3, 9) = 10;
    runWar();
    EXPECT_EQ(planetSfTotal(1, TEST_RACE), 0);
    EXPECT_EQ(ground(1, TEST_RACE), 0);
    EXPECT_EQ(planetSfTotal(3, TEST_BUGS), 0);
    EXPECT_EQ(ground(3, 9), 0);
    EXPECT_EQ(planets[1].spaceBattle, 0);
    EXPECT_EQ(reportPage.count, 0);
}

TEST_F(PlanetaryWarTest, AttritionOfTroopsWithoutOrbitOrSquadronsAndInstallations)
{
    struct Case {
        int32_t troops, afterwards, installations, installationsAfter;
    };
    const Case cases[] = {{100, 70, 25, 23}, {7, 0, 9, 9}, {5, 0, 10, 9}};
    for (const Case& c : cases) {
        makeMap(6);
        own(1, OWNER_EMPIRE);
        war(OWNER_EMPIRE, TEST_RACE);
        ground(1, TEST_RACE) = c.troops;
        ground(1, OWNER_EMPIRE) = 2 * c.troops - 1;  // the attacker's power is more than half
        planets[1].defences = c.installations;
        runWar();
        EXPECT_EQ(ground(1, TEST_RACE), c.afterwards) << c.troops;
        EXPECT_EQ(planets[1].defences, c.installationsAfter) << c.troops;
        EXPECT_EQ(planets[1].owner, OWNER_EMPIRE);
        EXPECT_EQ(planets[1].groundBattle, 0) << "nobody with squadrons fights there";
    }
}

TEST_F(PlanetaryWarTest, DropshipsAtAQuarterNeedTwiceTheDefenders)
{
    // Even battles: 200 against 100 lose 27 each (M = 55): 173 against 73, twice is 146.
    // 150 against 100 leaves 123, too few.
    struct Case {
        int32_t attackers, landed;
    };
    for (const Case& c : {Case{200, 7}, Case{150, 0}}) {
        makeMap(6);
        own(1, OWNER_EMPIRE);
        war(OWNER_EMPIRE, TEST_RACE);
        planetSfAdd(1, OWNER_EMPIRE, SPACEFORCE_DEFENSIVE, 100);
        planetSfAdd(1, TEST_RACE, SPACEFORCE_OFFENSIVE, c.attackers);
        ground(1, OWNER_EMPIRE) = 1000;
        runWar();
        EXPECT_EQ(planetSfTotal(1, TEST_RACE), c.attackers - 27);
        EXPECT_EQ(planetSfTotal(1, OWNER_EMPIRE), 73);
        EXPECT_EQ(planets[1].shownOwner, OWNER_EMPIRE);
        EXPECT_EQ(ground(1, TEST_RACE), c.landed) << c.attackers;  // int(30 x 0.25)
        EXPECT_EQ(planets[1].spaceBattle, 1);
        // One report: the space battle comes before the dropships.
        EXPECT_EQ(reportOfKind(REPORT_KIND_SPACE_BATTLE).title, "Space Battle on P1");
        EXPECT_EQ(reportOfKind(REPORT_KIND_SPACE_BATTLE).text, "Enemy forces are trying to take over orbit control.");
        EXPECT_EQ(reportOfKind(REPORT_KIND_INVASION).title, "");
        // War counters and the war report of the turn.
        EXPECT_EQ(owners[TEST_RACE].warCounters[WARCOUNTER_ATTACKS_ON_EMPIRE], 1);
        EXPECT_EQ(owners[TEST_RACE].warCounters[WARCOUNTER_EMPIRE_LOST_AGAINST], 27);
        EXPECT_EQ(owners[TEST_RACE].warCounters[WARCOUNTER_LOST_AGAINST_EMPIRE], 27);
        EXPECT_EQ(owners[OWNER_EMPIRE].squadronsLostLastTurn, 27);
        const Report warReport = reportOfKind(REPORT_KIND_WAR);
        EXPECT_EQ(warReport.value, TEST_RACE);
    }
}

TEST_F(PlanetaryWarTest, CaptureOfAnUndefendedOrbitChangesTheOwnerWithItsReport)
{
    // Planets 1..5: the Empire holds 1 and 2, the race 3 and 4.
    own(1, OWNER_EMPIRE);
    own(2, OWNER_EMPIRE);
    own(3, TEST_RACE);
    own(4, TEST_RACE);
    war(OWNER_EMPIRE, TEST_RACE);
    game.invasionTroopsPerTurn = 30;
    planets[3].jumpsToStarbase = 3;  // extended range: +50 % troops
    planets[3].defences = 12;
    planets[3].conquestOrder = 1;
    planets[3].rebelHeld = 1;
    planets[3].alienFortress = 1;
    planets[3].fleets[2].offensive = 50;
    planetSfMarkDirty(3, OWNER_EMPIRE);
    ground(3, TEST_RACE) = 7;
    owners[TEST_RACE].COMBATBONUS[COMBATBONUS_GROUND] = 100;  // defender power 14
    logResetRun();
    runWar();
    // Nobody defends the orbit: the battle is fought against one squadron (logged). Even
    // battle, 50 against 1: M = 1, each side loses 1 (the defender's from nothing).
    EXPECT_TRUE(logged("militarySpaceBattle - no combat units! - PARANOIA CHECK - CRASH PROTECT"));
    EXPECT_EQ(planets[3].fleets[2].offensive, 49);
    EXPECT_EQ(owners[TEST_RACE].warCounters[WARCOUNTER_EMPIRE_LOST_AGAINST], 1);
    EXPECT_EQ(owners[TEST_RACE].warCounters[WARCOUNTER_LOST_AGAINST_EMPIRE], 1);
    EXPECT_EQ(owners[TEST_RACE].warCounters[WARCOUNTER_LOST_ALL], 1);
    EXPECT_EQ(owners[OWNER_EMPIRE].squadronsLostLastTurn, 1);
    EXPECT_EQ(planets[3].owner, OWNER_EMPIRE);
    EXPECT_EQ(planets[3].shownOwner, OWNER_EMPIRE);
    EXPECT_EQ(ground(3, OWNER_EMPIRE), 45);  // int(150 x 30 / 100) at full rate
    // The defenders' 7 troops are cut to 2; holding neither orbit nor squadrons, those
    // then suffer the attrition of the same turn (trunc(1.5) - 5).
    EXPECT_EQ(ground(3, TEST_RACE), 0);
    EXPECT_EQ(planets[3].defences, 0);
    EXPECT_EQ(planets[3].rebelHeld, 0);
    EXPECT_EQ(planets[3].alienFortress, 0);
    EXPECT_EQ(planets[3].conquestOrder, 0);
    EXPECT_EQ(planets[3].spaceBattle, 0);
    EXPECT_EQ(planets[3].groundBattle, 0);
    EXPECT_EQ(owners[TEST_RACE].warCounters[WARCOUNTER_ATTACKED_BY_EMPIRE], 1);
    const Report r = reportOfKind(REPORT_KIND_PLANET_WON);
    EXPECT_EQ(r.title, "Liberated P3");
    EXPECT_EQ(r.text, "Imperial ground forces took full control of the planet.");
    EXPECT_EQ(r.value, 3);
    // The planet's one report is the capture; the war report counts the battle.
    EXPECT_EQ(reportTitles().size(), 2u);
    EXPECT_EQ(reportOfKind(REPORT_KIND_WAR).value, TEST_RACE);
}

TEST_F(PlanetaryWarTest, AnOrbitHolderWithoutSquadronsIsFoughtAsOneSquadron)
{
    own(2, OWNER_EMPIRE);
    war(OWNER_EMPIRE, TEST_RACE);
    planetSfAdd(2, TEST_RACE, SPACEFORCE_OFFENSIVE, 20);
    ground(2, OWNER_EMPIRE) = 1000;  // the planet holds
    logResetRun();
    runWar();
    EXPECT_TRUE(logged("militarySpaceBattle - no combat units!"));
    // Even battle, 20 against 1: M = 1, each side loses 1; the race takes the orbit.
    EXPECT_EQ(planetSfTotal(2, TEST_RACE), 19);
    EXPECT_EQ(planets[2].shownOwner, TEST_RACE);
    EXPECT_EQ(planets[2].owner, OWNER_EMPIRE);
    EXPECT_EQ(planets[2].spaceBattle, 0);
    EXPECT_EQ(owners[TEST_RACE].warCounters[WARCOUNTER_ATTACKS_ON_EMPIRE], 1);
    EXPECT_EQ(owners[TEST_RACE].warCounters[WARCOUNTER_EMPIRE_LOST_AGAINST], 1);
    EXPECT_EQ(owners[TEST_RACE].warCounters[WARCOUNTER_LOST_AGAINST_EMPIRE], 1);
    EXPECT_EQ(owners[OWNER_EMPIRE].squadronsLostLastTurn, 1);
    const Report battle = reportOfKind(REPORT_KIND_SPACE_BATTLE);
    EXPECT_EQ(battle.title, "Space Battle on P2");
    EXPECT_EQ(battle.text, "Enemy forces are trying to take over orbit control.");
    EXPECT_EQ(reportOfKind(REPORT_KIND_WAR).value, TEST_RACE);
}

TEST_F(PlanetaryWarTest, APlanetFallsOnlyToTheOrbitHolderWithEnoughPowerBeforeAttrition)
{
    own(1, OWNER_EMPIRE);
    own(3, TEST_RACE);
    war(OWNER_EMPIRE, TEST_RACE);
    war(TEST_BUGS, TEST_RACE);
    war(TEST_BUGS, OWNER_EMPIRE);
    // The Arachnids land troops but never hold the orbit: their attrition follows.
    ground(3, TEST_BUGS) = 100;
    // The Empire takes the orbit from the race's squadron-less defence (a battle against one
    // squadron); its 30 troops plus 30 dropped are short of the 91 defenders.
    planetSfAdd(3, OWNER_EMPIRE, SPACEFORCE_OFFENSIVE, 20);
    game.invasionTroopsPerTurn = 30;
    planets[3].jumpsToStarbase = 5;  // outside starbase range: no troops bonus
    ground(3, OWNER_EMPIRE) = 30;
    ground(3, TEST_RACE) = 91;
    runWar();
    EXPECT_EQ(planets[3].owner, TEST_RACE);
    EXPECT_EQ(ground(3, OWNER_EMPIRE), 60);
    EXPECT_EQ(ground(3, TEST_BUGS), 70);
    EXPECT_EQ(planets[3].shownOwner, OWNER_EMPIRE);
    EXPECT_EQ(reportOfKind(REPORT_KIND_SPACE_BATTLE).title, "Space Battle on P3");
    EXPECT_EQ(reportOfKind(REPORT_KIND_SPACE_BATTLE).text,
              "Imperial forces attacked the planet and are fighting over orbit control.");
    // Holding the orbit, the next turn has no battle: the dropships make the report; 90
    // troops are still one short.
    runWar();
    EXPECT_EQ(reportOfKind(REPORT_KIND_INVASION).title, "Imperial invasion on P3");
    EXPECT_EQ(planets[3].owner, TEST_RACE);
    EXPECT_EQ(ground(3, OWNER_EMPIRE), 90);
    // 120 troops: the planet falls; the defenders' 91 troops are cut to 30, which then lose
    // a quarter and 5 (17); the Arachnids keep wearing down (70 -> 47 -> 30).
    runWar();
    EXPECT_EQ(planets[3].owner, OWNER_EMPIRE);
    EXPECT_EQ(ground(3, TEST_RACE), 17);
    EXPECT_EQ(ground(3, TEST_BUGS), 30);
    EXPECT_EQ(reportOfKind(REPORT_KIND_PLANET_WON).title, "Liberated P3");
}

TEST_F(PlanetaryWarTest, TheEmpireLosesAPlanetWithItsReport)
{
    own(2, OWNER_EMPIRE);
    war(OWNER_EMPIRE, TEST_RACE);
    planetSfAdd(2, TEST_RACE, SPACEFORCE_OFFENSIVE, 40);
    ground(2, TEST_RACE) = 200;
    ground(2, OWNER_EMPIRE) = 10;
    owners[TEST_RACE].invasionTroopsPerTurn = 5;
    runWar();
    EXPECT_EQ(planets[2].owner, TEST_RACE);
    EXPECT_EQ(ground(2, OWNER_EMPIRE), 3);
    const Report r = reportOfKind(REPORT_KIND_PLANET_LOST);
    EXPECT_EQ(r.title, "Lost P2");
    EXPECT_EQ(r.text, "We lost control of the planet.");
}

TEST_F(PlanetaryWarTest, PlanetNamesWithoutTerminatorReachTheReportsBounded)
{
    own(2, OWNER_EMPIRE);
    war(OWNER_EMPIRE, TEST_RACE);
    std::memset(planets[2].name, 'N', sizeof planets[2].name);
    planetSfAdd(2, TEST_RACE, SPACEFORCE_OFFENSIVE, 40);
    ground(2, TEST_RACE) = 200;
    runWar();
    EXPECT_EQ(reportOfKind(REPORT_KIND_PLANET_LOST).title, "Lost " + std::string(32, 'N'));
}

TEST_F(PlanetaryWarTest, ConstructionsOfRacesAtWarAreDemolishedEveryTurn)
{
    own(4, TEST_RACE);
    planets[4].construction[CONSTRUCTION_COMMTOWER].setWanted(1);
    runWar();
    EXPECT_EQ(planets[4].construction[CONSTRUCTION_COMMTOWER].wanted(), 1);
    war(OWNER_EMPIRE, TEST_RACE);
    runWar();
    EXPECT_EQ(planets[4].construction[CONSTRUCTION_COMMTOWER].wanted(), 0);
    EXPECT_EQ(reportOfKind(24).title, "Constructions demolished by aliens");
}

TEST_F(PlanetaryWarTest, NewGameCoversEveryImperialPlanetWithAStarbase)
{
    makeMap(10);
    for (int32_t i = 1; i < 10; ++i) own(i, OWNER_EMPIRE);
    planets[1].construction[CONSTRUCTION_STARBASE].setWanted(1);
    personnelClearAll();
    militaryNewGame();
    // Planet 6 was the first beyond 4 jumps: its neighbour 5 got the starbase.
    EXPECT_EQ(planets[5].construction[CONSTRUCTION_STARBASE].wanted(), 1);
    for (int32_t i = 1; i < 10; ++i)
        EXPECT_TRUE(planetStarbaseJumpsInRange(planets[i].jumpsToStarbase, STARBASE_EXTENDED_RANGE_JUMPS)) << i;
    EXPECT_EQ(militaryFleets.size(), 8u);
    EXPECT_TRUE(aiPlans.empty());

    // Without any starbase every planet has -1 jumps, which is not beyond 4: none is placed.
    makeMap(10);
    for (int32_t i = 1; i < 10; ++i) own(i, OWNER_EMPIRE);
    militaryNewGame();
    for (int32_t i = 1; i < 10; ++i) {
        EXPECT_EQ(planets[i].construction[CONSTRUCTION_STARBASE].wanted(), 0) << i;
        EXPECT_EQ(planets[i].jumpsToStarbase, -1) << i;
    }
}

}  // namespace
