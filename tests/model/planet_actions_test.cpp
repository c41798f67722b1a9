// planet_actions_test.cpp: the player's actions on a planet and the numbers the planet
// screens explain, on a small hand-made map: the loyalty and tactical terms, Make Core and
// the megalopolis with their refusal orders, the construction states, summoning the
// governor, the strategic weapons, the military and mass orders, renaming, and the list of
// planets' filters, sort keys and search. Values are worked out by hand from the rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "court/model/court_services.h"
#include "empire/model/planet_actions.h"
#include "empire/model/planet_dev.h"
#include "empire/model/planet_helpers.h"
#include "empire/model/planet_list.h"
#include "game/model/deftables.h"
#include "gui/model/richtext.h"
#include "tests/model/military_test_support.h"

namespace {

/** Planets 1..5 in a row (lanes i - i+1), all in sector 1; the capital is planet 1. */
class PlanetActionsTest : public MilitaryTest {
protected:
    void SetUp() override
    {
        MilitaryTest::makeMap(6);
        personnel.clear();
        personnel.resize(1);  // the blank entry
    }
    /** An imperial colony. */
    static void colony(int32_t planet)
    {
        own(planet, OWNER_EMPIRE);
        planets[planet].colonized = 1;
    }
    /** A living governor of the planet with a Loyalty; returns its index. */
    static int32_t governor(int32_t planet, int32_t loyalty)
    {
        CPersonnel g{};
        g.reset();
        g.alive = 1;
        g.office = OFFICE_GOVERNOR;
        g.planet = planet;
        g.loyalty = loyalty;
        g.competence = 10;
        personnel.push_back(g);
        const int32_t index = static_cast<int32_t>(personnel.size()) - 1;
        planets[planet].governor = index;
        return index;
    }
};

// [SECTION] Overview numbers

TEST_F(PlanetActionsTest, LabourBonusAndTheDevelopmentBadge)
{
    CPlanet& p = planets[2];
    p.cities = 3;
    p.labour = 1000;
    EXPECT_EQ(planetLabourBonus(p), 25);  // 1000 x 0.1 / 4
    p.labour = 5000;
    EXPECT_EQ(planetLabourBonus(p), 40);  // capped

    // Potential with maximum infrastructure level 5: 3 + 0.25 x 4 = 4.0.
    const struct {
        float level;
        int32_t colour;
    } badge[] = {{2.5f, COLID_GREEN}, {1.9f, COLID_YELLOW}, {0.8f, COLID_RED}, {4.0f, COLID_LIGHTBLUE}};
    for (const auto& c : badge) EXPECT_EQ(planetDevelopmentColour(c.level, 5), c.colour) << c.level;
    char text[16];
    planetDevelopmentText(3.456f, text, sizeof text);
    EXPECT_STREQ(text, "3.45");
    planetDevelopmentText(0.05f, text, sizeof text);
    EXPECT_STREQ(text, "0.05");
    EXPECT_EQ(planetHabitabilityOutputBonus(14), 25);
    EXPECT_EQ(planetHabitabilityOutputBonus(0), -45);
}

// [SECTION] Loyalty and tactical terms

TEST_F(PlanetActionsTest, LoyaltyTermsOfTheWorkedExamples)
{
    colony(2);
    planets[2].coreWorld = 1;
    planets[2].fiefHouse = 2;
    houseSetAttribute(2, HOUSEATTR_RELATIONS, 6);
    game.happiness = 100;
    planets[2].commBand = 1;
    game.projectState[PROJECT_PROPAGANDA_CENTER] = PROJECTSTATE_COMPLETED;
    CPlanetLoyaltyTerms t = planetLoyaltyTerms(2);
    EXPECT_EQ(t.base, 30);
    EXPECT_EQ(t.happiness, 20);  // (100 - 50) x 0.5 = 25, at most 20
    EXPECT_EQ(t.commRange, 10);
    EXPECT_EQ(t.governor, 1);  // no governor: Loyalty 1
    EXPECT_EQ(t.fief, 10);
    EXPECT_EQ(t.other, 5);
    EXPECT_EQ(t.total, 76);

    // Happiness 0, no range, no governor, a colony: 30 - 25 + 0 + 1 = 6.
    colony(3);
    game.happiness = 0;
    game.projectState[PROJECT_PROPAGANDA_CENTER] = PROJECTSTATE_LOCKED;
    t = planetLoyaltyTerms(3);
    EXPECT_FALSE(t.fiefCounts);
    EXPECT_EQ(t.total, 6);

    // Terms above 100 show 100; the stored loyalty is the same number.
    game.happiness = 100;
    governor(2, 50);
    EXPECT_EQ(planetLoyaltyTerms(2).total, 100);
    planetComputeLoyalty(2);
    EXPECT_EQ(planets[2].loyalty, 100);

    // A fief house that dislikes the crown costs 10, unless the fiefs are supervised.
    houseSetAttribute(2, HOUSEATTR_RELATIONS, 2);
    EXPECT_EQ(planetLoyaltyTerms(2).fief, -10);
    game.EMPIREPERK[EMPIREPERK_FIEFS_SUPERVISION] = 1;
    EXPECT_EQ(planetLoyaltyTerms(2).fief, 0);
}

TEST_F(PlanetActionsTest, TheLowestLoyaltyAndHighestRebelSupportAnyGameGives)
{
    // Every term at its lowest: happiness -440 gives (-440 - 50) x 0.5 = -245, no range,
    // a governor of Loyalty -2 (base 1, a house at relations 1), a core world of a fief
    // house at relations 1 (-10), no Propaganda Center: 30 - 245 - 2 - 10 = -227; rebel
    // support int(0.85 x (100 + 227)) = 277.
    colony(2);
    planets[2].coreWorld = 1;
    planets[2].fiefHouse = 2;
    planets[2].commBand = COMMBAND_NONE;
    houseSetAttribute(2, HOUSEATTR_RELATIONS, 1);
    governor(2, -2);
    game.happiness = -440;
    planetComputeLoyalty(2);
    EXPECT_EQ(planets[2].loyalty, -227);
    EXPECT_EQ(planets[2].rebelSupport, 277);
    EXPECT_EQ(PLANET_LOYALTY_MIN, -227);
    EXPECT_EQ(PLANET_REBEL_SUPPORT_MAX, 277);
}

TEST_F(PlanetActionsTest, TacticalTermsExplainTheStoredBonus)
{
    makeFleets();
    game.warTacticalBonus = 7;
    const struct {
        int16_t jumps;
        uint8_t band;
        int32_t starbase, comm;
    } cases[] = {{0, 1, 60, 20}, {2, 5, 60, 0},  {3, 3, 30, 10},
                 {4, 5, 30, 0},  {7, 5, -10, 0}, {-1, 2, 60, 15}};  // -1: full range
    for (const auto& c : cases) {
        planets[3].jumpsToStarbase = c.jumps;
        planets[3].commBand = c.band;
        const CPlanetTacticalTerms t = planetTacticalTerms(3);
        EXPECT_EQ(t.starbase, c.starbase) << c.jumps;
        EXPECT_EQ(t.commRange, c.comm) << static_cast<int>(c.band);
        EXPECT_EQ(t.ministry, 7);
        EXPECT_EQ(t.satellites, 0);
        EXPECT_EQ(t.total, 7 + c.starbase + c.comm + t.fleets);
    }
    // Excessive fleets: -5 for each active fleet above 3 in the sector.
    for (int32_t f = FLEET_FIRST; f <= FLEET_LAST; ++f)
        std::memset(militaryFleets[static_cast<size_t>(f)].sectors, 0, FLEET_SECTORS);
    for (int32_t f = FLEET_FIRST; f < FLEET_FIRST + 3; ++f) militaryFleets[static_cast<size_t>(f)].sectors[1] = 1;
    EXPECT_EQ(planetTacticalTerms(3).fleets, 0);
    for (int32_t f = FLEET_FIRST + 3; f < FLEET_FIRST + 5; ++f) militaryFleets[static_cast<size_t>(f)].sectors[1] = 1;
    EXPECT_EQ(planetTacticalTerms(3).fleets, -10);

    // The terms add up to what the starbase-range step stores.
    planets[1].construction[CONSTRUCTION_STARBASE].setWanted(1);
    militaryStarbaseRangeUpdate();
    for (int32_t i = 1; i <= 5; ++i) EXPECT_EQ(planetTacticalTerms(i).total, planets[i].tacticalBonus) << i;
    EXPECT_EQ(planetTacticalTerms(0).total, 0);
}

// [SECTION] Make Core and the megalopolis

TEST_F(PlanetActionsTest, MakeCoreRefusalsInTheirOrder)
{
    for (int32_t i = 1; i <= 4; ++i) colony(i);
    planets[1].coreWorld = 1;
    for (int32_t i = 1; i <= 5; ++i) planetOwners[i][OWNER_EMPIRE].HWDistance = i - 1;
    planetOwners[3][OWNER_EMPIRE].HWDistance = 4;  // costs 80
    const struct {
        int32_t planet, empirePlanets, points, reason;
    } cases[] = {
        {2, 4, 100, MAKECORE_OK},            // room (limit 2), next to the capital, points enough
        {3, 4, 100, MAKECORE_NOT_ADJACENT},  // no core neighbour
        {3, 4, 79, MAKECORE_ADMIN},          // both: the points reason replaces the neighbour
        {2, 2, 100, MAKECORE_LIMIT},         // the limit is 1 core world
        {3, 2, 100, MAKECORE_NOT_ADJACENT},  // the neighbour replaces the limit
        {2, 2, 0, MAKECORE_ADMIN},           // the points replace both
        {1, 4, 100, MAKECORE_NOT_A_COLONY},  // a core world already
        {5, 4, 100, MAKECORE_NOT_A_COLONY},  // not imperial
    };
    for (const auto& c : cases) {
        owners[OWNER_EMPIRE].planetCount = c.empirePlanets;
        game.adminPoints = c.points;
        EXPECT_EQ(planetMakeCoreRefusal(c.planet), c.reason) << c.planet << " " << c.empirePlanets << " " << c.points;
    }
    planetOwners[2][OWNER_EMPIRE].HWDistance = -1;  // unknown distance: no price, refused
    EXPECT_EQ(planetMakeCoreRefusal(2), MAKECORE_NOT_A_COLONY);
    EXPECT_EQ(planetMakeCoreRefusal(0), MAKECORE_NOT_A_COLONY);

    // Make Core at distance 4 spends 80 points and annexes the planet.
    owners[OWNER_EMPIRE].planetCount = 4;
    planets[2].coreWorld = 1;  // now 3 is next to a core world
    owners[OWNER_EMPIRE].planetCount = 8;
    game.adminPoints = 100;
    EXPECT_TRUE(planetMakeCore(3));
    EXPECT_EQ(game.adminPoints, 20);
    EXPECT_EQ(planets[3].coreWorld, 1);
    EXPECT_FALSE(planetMakeCore(3));  // refused now: changes nothing
    EXPECT_EQ(game.adminPoints, 20);
}

TEST_F(PlanetActionsTest, MegalopolisRefusalsTheLastReasonWins)
{
    colony(2);
    planets[2].coreWorld = 1;
    game.GBONUS[GBONUS_MEGALOPOLIS_MAX] = 1;
    const struct {
        int32_t points, habitability, megalopolises, reason;
    } cases[] = {
        {500, 10, 0, MEGALOPOLIS_OK},          {499, 10, 0, MEGALOPOLIS_ADMIN},
        {500, 9, 0, MEGALOPOLIS_HABITABILITY},  // even with enough points
        {0, 9, 0, MEGALOPOLIS_HABITABILITY},    // habitability replaces the points
        {0, 9, 1, MEGALOPOLIS_LIMIT},           // the limit replaces both
        {500, 18, 1, MEGALOPOLIS_LIMIT},
    };
    for (const auto& c : cases) {
        game.adminPoints = c.points;
        planets[2].habitability = c.habitability;
        planets[4].megalopolis = c.megalopolises > 0 ? 1 : 0;
        EXPECT_EQ(planetMegalopolisRefusal(2), c.reason) << c.points << " " << c.habitability << " " << c.megalopolises;
    }
    planets[4].megalopolis = 0;
    planets[2].habitability = 12;
    game.adminPoints = 600;
    EXPECT_TRUE(planetMakeMegalopolis(2));
    EXPECT_EQ(game.adminPoints, 100);
    EXPECT_EQ(planets[2].megalopolis, 1);
    EXPECT_EQ(planetMegalopolisRefusal(2), MEGALOPOLIS_NOT_ALLOWED);  // one already
    colony(3);                                                        // not a core world
    EXPECT_EQ(planetMegalopolisRefusal(3), MEGALOPOLIS_NOT_ALLOWED);
}

// [SECTION] Constructions

TEST_F(PlanetActionsTest, ConstructionStatesPricesAndTheCapital)
{
    colony(1);
    colony(2);
    const int32_t base = CONSTRUCTION_STARBASE;
    game.treasury = 5000;
    game.adminPoints = 100;
    EXPECT_EQ(planetConstructionState(2, base), CONSTRUCTIONSTATE_NONE);
    EXPECT_EQ(planetConstructionRefusals(2, base), 0);
    EXPECT_TRUE(planetConstructionAct(2, base));  // Build
    EXPECT_EQ(game.treasury, 0);
    EXPECT_EQ(game.adminPoints, 0);
    EXPECT_EQ(planetConstructionState(2, base), CONSTRUCTIONSTATE_ORDERED);
    EXPECT_EQ(planets[2].jumpsToStarbase, 0);  // the ranges follow the order at once
    EXPECT_EQ(planets[4].jumpsToStarbase, 2);
    EXPECT_TRUE(planetConstructionAct(2, base));  // Cancel Build: both paid back
    EXPECT_EQ(game.treasury, 5000);
    EXPECT_EQ(game.adminPoints, 100);
    EXPECT_EQ(planetConstructionState(2, base), CONSTRUCTIONSTATE_NONE);
    EXPECT_EQ(planets[2].jumpsToStarbase, -1);

    EXPECT_TRUE(planetConstructionAct(2, base));
    planets[2].construction[base].setBuilt(1);  // the end of turn builds it
    EXPECT_EQ(planetConstructionState(2, base), CONSTRUCTIONSTATE_STANDING);
    EXPECT_TRUE(planetConstructionAct(2, base));  // Demolish: nothing back
    EXPECT_EQ(game.treasury, 0);
    EXPECT_EQ(planetConstructionState(2, base), CONSTRUCTIONSTATE_DEMOLISHING);
    EXPECT_TRUE(planetConstructionAct(2, base));  // Cancel Demolish: free
    EXPECT_EQ(planetConstructionState(2, base), CONSTRUCTIONSTATE_STANDING);
    EXPECT_EQ(game.treasury, 0);

    // Missing credits and points refuse a Build (each its own reason).
    EXPECT_EQ(planetConstructionRefusals(2, CONSTRUCTION_FORTRESS),
              CONSTRUCTIONREFUSE_CREDITS | CONSTRUCTIONREFUSE_ADMIN);
    EXPECT_FALSE(planetConstructionAct(2, CONSTRUCTION_FORTRESS));

    // The capital: no Build, no Demolish, but a Cancel Build still works.
    game.treasury = 100000;
    game.adminPoints = 1000;
    EXPECT_EQ(planetConstructionRefusals(1, CONSTRUCTION_COMMTOWER), CONSTRUCTIONREFUSE_CAPITAL);
    planets[1].construction[CONSTRUCTION_COMMTOWER].setWanted(1);
    EXPECT_EQ(planetConstructionRefusals(1, CONSTRUCTION_COMMTOWER), 0);
    EXPECT_TRUE(planetConstructionAct(1, CONSTRUCTION_COMMTOWER));
    EXPECT_EQ(game.treasury, 101000);
    planets[1].construction[base].setWanted(1);
    planets[1].construction[base].setBuilt(1);
    EXPECT_EQ(planetConstructionRefusals(1, base), CONSTRUCTIONREFUSE_CAPITAL);
    EXPECT_FALSE(planetConstructionAct(1, base));
    EXPECT_EQ(planetConstructionState(1, base), CONSTRUCTIONSTATE_STANDING);
}

TEST_F(PlanetActionsTest, ConstructionOnOtherOwnersPlanetsNeedsTheTreaty)
{
    own(3, TEST_RACE);
    planets[3].colonized = 1;
    EXPECT_FALSE(planetConstructionAllowed(3));
    owners[TEST_RACE].treaty[TREATY_CONSTRUCTION] = 1;
    EXPECT_TRUE(planetConstructionAllowed(3));
    own(4, TEST_BUGS);  // not civilized: never
    planets[4].colonized = 1;
    owners[TEST_BUGS].treaty[TREATY_CONSTRUCTION] = 1;
    EXPECT_FALSE(planetConstructionAllowed(4));
    own(5, OWNER_EMPIRE);  // an outpost: not colonized
    EXPECT_FALSE(planetConstructionAllowed(5));
    EXPECT_EQ(planetConstructionRefusals(5, CONSTRUCTION_STARBASE), CONSTRUCTIONREFUSE_NOT_ALLOWED);
    EXPECT_EQ(planetConstructionDef(0), nullptr);
    EXPECT_EQ(PLANET_CONSTRUCTIONS[0].slot, CONSTRUCTION_COMMTOWER);  // the tower's button comes first
}

// [SECTION] Governor summons

TEST_F(PlanetActionsTest, SummonGovernorCostsAndRefusals)
{
    colony(2);
    planets[2].coreWorld = 1;
    game.focusPoints = 5.0f;
    game.adminPoints = 500;
    // A vacant post is refused: nothing is paid, no record is written.
    const CPersonnel blank = personnel[0];
    EXPECT_EQ(planetSummonGovernorRefusal(2), SUMMON_VACANT);
    EXPECT_FALSE(planetSummonGovernor(2));
    EXPECT_EQ(game.focusPoints, 5.0f);
    EXPECT_EQ(game.adminPoints, 500);
    EXPECT_EQ(std::memcmp(&personnel[0], &blank, sizeof blank), 0);

    const int32_t g = governor(2, 10);
    game.focusPoints = 1.5f;
    EXPECT_EQ(planetSummonGovernorRefusal(2), SUMMON_FOCUS);
    game.focusPoints = 2.0f;
    game.adminPoints = 99;
    EXPECT_EQ(planetSummonGovernorRefusal(2), SUMMON_ADMIN);
    game.focusPoints = 0.0f;  // both missing: the points reason replaces the focus
    EXPECT_EQ(planetSummonGovernorRefusal(2), SUMMON_ADMIN);
    game.focusPoints = 2.0f;
    game.adminPoints = 100;
    EXPECT_TRUE(planetSummonGovernor(2));
    EXPECT_EQ(game.focusPoints, 0.0f);
    EXPECT_EQ(game.adminPoints, 0);
    EXPECT_TRUE(personnelIsSummoned(g));
    EXPECT_EQ(planetSummonGovernorRefusal(2), SUMMON_ALREADY);

    // A megalopolis governor costs 1 focus point and no administrative points.
    colony(3);
    planets[3].coreWorld = planets[3].megalopolis = 1;
    governor(3, 10);
    game.focusPoints = 1.0f;
    EXPECT_EQ(planetSummonGovernorRefusal(3), SUMMON_OK);
    EXPECT_TRUE(planetSummonGovernor(3));
    EXPECT_EQ(game.focusPoints, 0.0f);
    EXPECT_EQ(game.adminPoints, 0);

    colony(4);  // not a core world: not administrable
    EXPECT_EQ(planetSummonGovernorRefusal(4), SUMMON_NOT_ADMINISTRABLE);
}

// [SECTION] Strategic weapons

TEST_F(PlanetActionsTest, StrikeAvailabilityByDeliveryAndRange)
{
    own(3, TEST_BUGS);
    owners[OWNER_EMPIRE].specialWeapons[SPECIALWEAPON_NUCLEAR] = 2;
    owners[OWNER_EMPIRE].specialWeapons[SPECIALWEAPON_MISSILE] = 5;
    const struct {
        int32_t squadrons;
        int16_t jumps;
        bool bombs, missile;
    } cases[] = {
        {10, 0, true, true},  {10, 2, true, true},
        {10, 3, true, false},  // a missile 3 jumps from the nearest starbase is blocked
        {0, 2, false, true},   // bombs need squadrons in orbit
        {10, -1, true, true},  // no starbase reaches the planet: -1 is not above 2 jumps
    };
    for (const auto& c : cases) {
        planetSfClear(3, OWNER_EMPIRE);
        if (c.squadrons) planetSfAdd(3, OWNER_EMPIRE, SPACEFORCE_DEFENSIVE, c.squadrons);
        planets[3].jumpsToStarbase = c.jumps;
        EXPECT_EQ(planetStrikeUsable(3, SPECIALWEAPON_NUCLEAR, STRIKEDELIVERY_BOMBS), c.bombs)
            << c.squadrons << " " << c.jumps;
        EXPECT_EQ(planetStrikeUsable(3, SPECIALWEAPON_NUCLEAR, STRIKEDELIVERY_MISSILE), c.missile)
            << c.squadrons << " " << c.jumps;
    }
    // Reasons that block both deliveries.
    planets[3].jumpsToStarbase = 0;
    planets[3].alienFortress = 1;
    EXPECT_EQ(planetStrikeBlockers(3, STRIKEDELIVERY_MISSILE), STRIKEBLOCK_FORTRESS);
    planets[3].alienFortress = 0;
    own(4, TEST_RACE);
    planetSfAdd(4, OWNER_EMPIRE, SPACEFORCE_DEFENSIVE, 5);
    planets[4].jumpsToStarbase = 0;
    EXPECT_EQ(planetStrikeBlockers(4, STRIKEDELIVERY_BOMBS), STRIKEBLOCK_CIVILIZED);
    own(5, OWNER_EMPIRE);
    EXPECT_EQ(planetStrikeBlockers(5, STRIKEDELIVERY_BOMBS) & STRIKEBLOCK_IMPERIAL, STRIKEBLOCK_IMPERIAL);
    EXPECT_EQ(planetStrikeBlockers(1, STRIKEDELIVERY_MISSILE) & STRIKEBLOCK_IMPERIAL, STRIKEBLOCK_IMPERIAL);  // unowned

    // Missiles: the smaller of the bombs and the missiles; none of the bio-chemical bombs.
    EXPECT_EQ(planetStrikeAvailable(SPECIALWEAPON_NUCLEAR, STRIKEDELIVERY_MISSILE), 2);
    EXPECT_EQ(planetStrikeAvailable(SPECIALWEAPON_BIOCHEMICAL, STRIKEDELIVERY_MISSILE), 0);
    EXPECT_EQ(planetStrikeAvailable(7, STRIKEDELIVERY_BOMBS), 0);

    // Dropping one of two nuclear bombs leaves one and the radiation at once.
    planetSfAdd(3, OWNER_EMPIRE, SPACEFORCE_DEFENSIVE, 10);
    EXPECT_TRUE(planetStrategicStrike(3, SPECIALWEAPON_NUCLEAR, STRIKEDELIVERY_BOMBS));
    EXPECT_EQ(owners[OWNER_EMPIRE].specialWeapons[SPECIALWEAPON_NUCLEAR], 1);
    EXPECT_EQ(owners[OWNER_EMPIRE].specialWeapons[SPECIALWEAPON_MISSILE], 5);
    EXPECT_EQ(planets[3].radiationTurns, 100);
    EXPECT_TRUE(planetStrategicStrike(3, SPECIALWEAPON_NUCLEAR, STRIKEDELIVERY_MISSILE));  // one of each
    EXPECT_EQ(owners[OWNER_EMPIRE].specialWeapons[SPECIALWEAPON_NUCLEAR], 0);
    EXPECT_EQ(owners[OWNER_EMPIRE].specialWeapons[SPECIALWEAPON_MISSILE], 4);
    EXPECT_FALSE(planetStrategicStrike(3, SPECIALWEAPON_NUCLEAR, STRIKEDELIVERY_BOMBS));  // none left
}

TEST_F(PlanetActionsTest, TheStrikeDoesWhatItsDescriptionSays)
{
    // Each weapon's list names exactly the effects the strike applies, with their values.
    for (int32_t weapon : {SPECIALWEAPON_NUCLEAR, SPECIALWEAPON_BIOCHEMICAL}) {
        own(2, TEST_BUGS);
        planets[2].defences = 100;
        planets[2].infrastructure[5] = 10;
        planets[2].population[4] = 1000;
        planetOwners[2][TEST_BUGS].groundForces = 100;
        planets[2].radiationTurns = planets[2].heavyRadiationTurns = planets[2].biohazardTurns = 0;
        planetApplyStrategicStrike(2, weapon, OWNER_EMPIRE);
        const int32_t defencesCut = strikeEffectValue(weapon, STRIKEEFFECT_DEFENCES);
        EXPECT_EQ(planets[2].defences, 100 - defencesCut) << weapon;
        EXPECT_EQ(planetOwners[2][TEST_BUGS].groundForces, 100 - strikeEffectValue(weapon, STRIKEEFFECT_TROOPS));
        EXPECT_EQ(planets[2].population[4], 1000 * (100 - strikeEffectValue(weapon, STRIKEEFFECT_POPULATION)) / 100);
        EXPECT_EQ(planets[2].infrastructure[5], 7);  // 10 x 0.8 = 8, one unit more
        EXPECT_EQ(planets[2].radiationTurns, strikeEffectValue(weapon, STRIKEEFFECT_RADIATION));
        EXPECT_EQ(planets[2].biohazardTurns, strikeEffectValue(weapon, STRIKEEFFECT_BIOHAZARD));

        CRichText rt;
        planetDescribeStrikeEffects(weapon, rt);
        const std::string text = richTextPlain(rt);
        EXPECT_EQ(text.find("defensive installations destroyed") != std::string::npos, defencesCut > 0) << text;
        EXPECT_NE(text.find("20% of planetary infrastructure destroyed"), std::string::npos) << text;
        EXPECT_NE(text.find("30% of ground troops killed"), std::string::npos) << text;
        EXPECT_NE(text.find("25% of population annihilated"), std::string::npos) << text;
    }
    EXPECT_EQ(strikeEffectValue(SPECIALWEAPON_NUCLEAR, STRIKEEFFECT_DEFENCES), 50);
    EXPECT_EQ(strikeEffectValue(SPECIALWEAPON_BIOCHEMICAL, STRIKEEFFECT_DEFENCES), 0);
}

// [SECTION] Orders and mass orders

TEST_F(PlanetActionsTest, DefendAndWithdrawExcludeEachOther)
{
    CPlanet& p = planets[2];
    const struct {
        uint8_t defend, withdraw;
        bool pressDefend;
        uint8_t defendAfter, withdrawAfter;
    } cases[] = {
        {0, 1, true, 1, 0},   // Defend on a planet under Withdraw lifts it
        {1, 0, false, 0, 1},  // Withdraw on a defended planet lifts Defend
        {1, 0, true, 0, 0},   // a set order pressed again is cleared
        {0, 1, false, 0, 0}, {0, 0, true, 1, 0},
    };
    for (const auto& c : cases) {
        p.defendOrder = c.defend;
        p.withdrawOrder = c.withdraw;
        if (c.pressDefend) planetOrderToggleDefend(2);
        else planetOrderToggleWithdraw(2);
        EXPECT_EQ(p.defendOrder, c.defendAfter);
        EXPECT_EQ(p.withdrawOrder, c.withdrawAfter);
    }
    planetOrderToggleClaim(2);
    planetOrderTogglePriority(2);
    EXPECT_EQ(p.claimed, 1);
    EXPECT_EQ(p.operationalPriority, 1);
    planetOrderToggleClaim(0);  // no planet: nothing
    EXPECT_EQ(planets[0].claimed, 0);
}

TEST_F(PlanetActionsTest, MassOrdersOnSixPlanetsReachOnlyTheGalaxy)
{
    // Slot 0 and slot 6 (beyond the last planet) look like targets but are not planets.
    for (int32_t i : {0, 6}) {
        planetReset(planets[i], i);
        planets[i].systemKind = SYSTEMKIND_NORMAL;
        planets[i].explored = 1;
    }
    for (int32_t i = 1; i <= 5; ++i) planets[i].explored = 1;
    planets[5].explored = 0;
    colony(1);
    colony(2);
    planets[1].coreWorld = 1;
    own(3, TEST_RACE);
    planetOwners[1][TEST_RACE].borderDistance = 1;
    planetOwners[2][TEST_RACE].borderDistance = 1;
    planets[1].defendOrder = 1;

    EXPECT_EQ(planetMassOrder(OWNER_NONE, MASSORDER_CLAIM_UNINHABITED), 1);  // planet 4 only: 5 is unexplored
    EXPECT_EQ(planets[4].claimed, 1);
    EXPECT_EQ(planets[5].claimed, 0);
    EXPECT_EQ(planets[0].claimed, 0);
    EXPECT_EQ(planets[6].claimed, 0);
    planets[5].claimed = planets[6].claimed = 1;
    EXPECT_EQ(planetMassOrder(OWNER_NONE, MASSORDER_ABANDON_UNINHABITED), 2);  // 4 and the unexplored 5
    EXPECT_EQ(planets[5].claimed, 0);
    EXPECT_EQ(planets[6].claimed, 1);

    // A general retreat leaves the core world and its Defend order alone.
    EXPECT_EQ(planetMassOrder(TEST_RACE, MASSORDER_GENERAL_RETREAT), 1);
    EXPECT_EQ(planets[2].withdrawOrder, 1);
    EXPECT_EQ(planets[1].withdrawOrder, 0);
    EXPECT_EQ(planets[1].defendOrder, 1);
    planets[1].withdrawOrder = 1;  // set by hand on the planet screen
    EXPECT_EQ(planetMassOrder(OWNER_EMPIRE, MASSORDER_CANCEL_RETREAT), 2);
    EXPECT_EQ(planets[1].withdrawOrder + planets[2].withdrawOrder, 0);

    // Claims against the race by distance from both borders.
    planetOwners[3][TEST_RACE].borderDistance = 1;
    planetOwners[3][OWNER_EMPIRE].borderDistance = 2;
    EXPECT_EQ(planetMassOrder(TEST_RACE, MASSORDER_CLAIM_FRONTIER), 0);
    EXPECT_EQ(planetMassOrder(TEST_RACE, MASSORDER_CLAIM_NEARBY), 1);
    EXPECT_EQ(planetMassOrder(TEST_RACE, MASSORDER_ABANDON_RACE), 1);
    planets[3].explored = 0;
    EXPECT_EQ(planetMassOrder(TEST_RACE, MASSORDER_CLAIM_ALL), 0);
    EXPECT_EQ(planetMassOrder(TEST_RACE, MASSORDER_CLAIM_ALL_UNEXPLORED), 1);

    // An order of another panel does nothing.
    EXPECT_EQ(planetMassOrder(OWNER_EMPIRE, MASSORDER_CLAIM_ALL), 0);
    EXPECT_EQ(planetMassOrder(OWNER_NONE, MASSORDER_GENERAL_RETREAT), 0);
    EXPECT_TRUE(logged("planetMassOrder"));
}

TEST_F(PlanetActionsTest, EncourageColonizationNeedsAClaimAndRenameOnlyImperialPlanets)
{
    planetSetEncourageColonization(4, true);
    EXPECT_EQ(planets[4].encourageColonization, 0);
    planets[4].claimed = 1;
    planetSetEncourageColonization(4, true);
    EXPECT_EQ(planets[4].encourageColonization, 1);
    planets[4].claimed = 0;
    planetSetEncourageColonization(4, false);  // cancelling always works
    EXPECT_EQ(planets[4].encourageColonization, 0);
    // An imperial outpost the Empire holds without a claim waits for its claim as well.
    own(4, OWNER_EMPIRE);
    planetSetEncourageColonization(4, true);
    EXPECT_EQ(planets[4].encourageColonization, 0);
    planets[4].claimed = 1;
    planetSetEncourageColonization(4, true);
    EXPECT_EQ(planets[4].encourageColonization, 1);
    own(4, OWNER_NONE);

    EXPECT_FALSE(planetRename(4, "Nope"));
    colony(4);
    EXPECT_TRUE(planetRename(4, "New Haven"));
    EXPECT_STREQ(planets[4].name, "New Haven");
    EXPECT_FALSE(planetRename(4, ""));
    const std::string longName(60, 'x');
    EXPECT_TRUE(planetRename(4, longName.c_str()));
    EXPECT_EQ(std::strlen(planets[4].name), sizeof planets[4].name - 1);
}

// [SECTION] Developer inspector

TEST_F(PlanetActionsTest, DeveloperCheatsKeepTheirIndexesInRange)
{
    rareResourcesDefineAll();
    // "Add all features" writes the highest defined rare resource, never one beyond the table.
    EXPECT_TRUE(planetDevCheat(2, PLANETDEV_ALL_FEATURES, 0));
    const int32_t resource = planets[2].rareResource;
    EXPECT_GT(resource, 0);
    EXPECT_LT(resource, RARERESOURCE_COUNT);
    EXPECT_TRUE(rareResources[resource].defined);
    EXPECT_EQ(planets[2].larvae, 9);
    // A new owner takes planet and orbit; the old owner's forces go.
    own(3, TEST_BUGS);
    planetSfAdd(3, TEST_BUGS, SPACEFORCE_DEFENSIVE, 40);
    EXPECT_TRUE(planetDevCheat(3, PLANETDEV_OWNER_EMPIRE, 0));
    EXPECT_EQ(planets[3].owner, OWNER_EMPIRE);
    EXPECT_EQ(planets[3].shownOwner, OWNER_EMPIRE);
    EXPECT_EQ(planetSfTotal(3, TEST_BUGS), 0);
    EXPECT_EQ(planetSfTotal(3, OWNER_EMPIRE), 100);
    // Bad planets, cheats and focus owners are refused.
    EXPECT_FALSE(planetDevCheat(0, PLANETDEV_GENOCIDE, 0));
    EXPECT_FALSE(planetDevCheat(3, 99, 0));
    EXPECT_FALSE(planetDevCheat(3, PLANETDEV_OWNER_ALIENS, OWNER_SLOTS));
    EXPECT_EQ(planets[3].owner, OWNER_EMPIRE);
}

// [SECTION] List of planets

TEST_F(PlanetActionsTest, ListSearchMatchesTheBeginningOfNamesIgnoringCase)
{
    EXPECT_TRUE(planetNameHasPrefix("Terra", "ter"));
    EXPECT_TRUE(planetNameHasPrefix("TERMINUS", "ter"));
    EXPECT_FALSE(planetNameHasPrefix("Alterra", "ter"));
    EXPECT_FALSE(planetNameHasPrefix("Te", "ter"));  // a longer search never matches
    EXPECT_TRUE(planetNameHasPrefix("Te", ""));
    EXPECT_TRUE(planetNameHasPrefix("Terra", "TeRrA"));

    std::strcpy(planets[1].name, "Terra");
    std::strcpy(planets[2].name, "TERMINUS");
    std::strcpy(planets[3].name, "Alterra");
    for (int32_t i = 1; i <= 5; ++i) planets[i].explored = 1;
    std::vector<int32_t> rows;
    planetListCollect(PLANETLIST_TAB_ALL, "ter", PLANETLIST_SORT_RANGE, rows);
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (std::vector<int32_t>{1, 2}));
}

TEST_F(PlanetActionsTest, ListFiltersOfTheSixTabs)
{
    for (int32_t i = 1; i <= 5; ++i) planets[i].explored = 1;
    colony(1);
    planets[1].coreWorld = 1;
    colony(2);
    planets[2].rebelHeld = 1;  // rebel-held planets stay on the Empire tab
    own(3, OWNER_EMPIRE);      // an outpost being colonized
    own(4, TEST_RACE);
    planets[4].coreWorld = 1;  // core worlds of any owner
    planets[5].explored = 0;   // never listed
    planetOwners[4][OWNER_EMPIRE].borderDistance = 1;
    planetOwners[5][OWNER_EMPIRE].borderDistance = 1;
    const struct {
        int32_t tab;
        std::vector<int32_t> rows;
    } cases[] = {
        {0, {1, 2, 3, 4}},
        {PLANETLIST_TAB_ALL, {1, 2, 3, 4}},
        {PLANETLIST_TAB_EMPIRE, {1, 2, 3}},
        {PLANETLIST_TAB_CORE, {1, 4}},
        {PLANETLIST_TAB_NONCORE, {2, 3}},
        {PLANETLIST_TAB_FRONTIER, {4}},
        {PLANETLIST_TAB_COLONIZATION, {3}},
    };
    std::vector<int32_t> rows;
    for (const auto& c : cases) {
        planetListCollect(c.tab, "", PLANETLIST_SORT_OWNER, rows);
        std::sort(rows.begin(), rows.end());
        EXPECT_EQ(rows, c.rows) << c.tab;
    }
    planets[3].colonized = 1;  // every Empire planet colonized: an empty Colonization tab
    planetListCollect(PLANETLIST_TAB_COLONIZATION, "", PLANETLIST_SORT_OWNER, rows);
    EXPECT_TRUE(rows.empty());
}

TEST_F(PlanetActionsTest, ListSortKeysAreStrictWeakOrders)
{
    makeMap(13);
    // Twelve planets with repeated values, so that ties of every key occur.
    for (int32_t i = 1; i <= 12; ++i) {
        CPlanet& p = planets[i];
        p.explored = 1;
        p.commBand = static_cast<uint8_t>(1 + i % 3);
        p.x = (i * 37) % 7 * 100;
        p.y = (i * 11) % 5 * 100;
        p.population[1] = (i % 4) * 1000;
        p.loyalty = (i % 5) * 20;
        p.rareResource = static_cast<uint8_t>(i % 3);
        p.owner = (i % 4 == 0) ? OWNER_NONE : i % 3 + 1;
    }
    for (int32_t key : {PLANETLIST_SORT_RANGE, PLANETLIST_SORT_POPULATION, PLANETLIST_SORT_RARE,
                        PLANETLIST_SORT_LOYALTY, PLANETLIST_SORT_OWNER}) {
        const auto less = [key](int32_t a, int32_t b) { return planetListBefore(key, a, b); };
        const auto equiv = [&less](int32_t a, int32_t b) { return !less(a, b) && !less(b, a); };
        for (int32_t a = 1; a <= 12; ++a) {
            EXPECT_FALSE(less(a, a)) << key;
            for (int32_t b = 1; b <= 12; ++b) {
                if (less(a, b)) {
                    EXPECT_FALSE(less(b, a)) << key << " " << a << " " << b;
                }
                for (int32_t c = 1; c <= 12; ++c) {
                    if (less(a, b) && less(b, c)) {
                        EXPECT_TRUE(less(a, c)) << key << " " << a << b << c;
                    }
                    if (equiv(a, b) && equiv(b, c)) {
                        EXPECT_TRUE(equiv(a, c)) << key << " " << a << b << c;
                    }
                }
            }
        }
    }
    // Planets without an owner come last; the same range sorts by the distance to the capital.
    std::vector<int32_t> rows;
    planetListCollect(PLANETLIST_TAB_ALL, "", PLANETLIST_SORT_OWNER, rows);
    EXPECT_EQ(planets[rows.back()].owner, OWNER_NONE);
    EXPECT_NE(planets[rows.front()].owner, OWNER_NONE);
    game.capitalPlanet = 1;
    planets[1].x = planets[1].y = 0;
    planets[2].commBand = planets[3].commBand = 2;
    planets[2].x = 500;
    planets[3].x = 300;
    planets[2].y = planets[3].y = 0;
    EXPECT_TRUE(planetListBefore(PLANETLIST_SORT_RANGE, 3, 2));
    planets[2].commBand = 1;  // a better range wins over distance
    EXPECT_TRUE(planetListBefore(PLANETLIST_SORT_RANGE, 2, 3));
}

}  // namespace
