// diplomacy_test.cpp: relations and threat, decay, trade values, war, truce and peace on
// both sides of a pair, demolished constructions, the tension step, diplomats and the
// progress step with scripted dice, infiltration levels and perks, names and tooltips.
#include <gtest/gtest.h>

#include <cmath>

#include "gui/model/richtext.h"
#include "military/model/diplomacy.h"
#include "tests/model/battle_test_support.h"
#include "tests/model/military_test_support.h"

namespace {

// Fixture with TEST_RACE as a civilized major race beside the Empire. The tests write owners,
// diplomacy and personnel directly, run one step and read the records back; TEST_BUGS keeps what
// MilitaryTest gives it and serves as the third party.
class DiplomacyTest : public MilitaryTest {
protected:
    void SetUp() override
    {
        MilitaryTest::SetUp();
        owners[TEST_RACE].civilizedFlag = 1;
        owners[TEST_RACE].majorRace = 1;
        // The same slot as makeDiplomat's default position, so a person made without naming a
        // position becomes this race's diplomat.
        owners[TEST_RACE].diplomatSlot = DIPLOMATSLOT_FIRST_MAJOR;
        owners[TEST_RACE].stance = DIPLOSTANCE_COEXISTENCE;
        owners[OWNER_EMPIRE].majorRace = 1;
        // Occupies index 0, because ownerGetDiplomat returns 0 for "no diplomat"; real people
        // start at 1.
        personnel.assign(1, CPersonnel{});
    }
    /** A living person in the race's diplomat position with the given statistics. */
    static int32_t makeDiplomat(int32_t competence, int32_t charisma, uint8_t position = DIPLOMATSLOT_FIRST_MAJOR)
    {
        CPersonnel p{};
        p.alive = 1;
        p.diplomatPosition = position;
        p.competence = competence;
        p.charisma = charisma;
        personnel.push_back(p);
        // Hands out the index and not a reference, since a later push_back may move the whole
        // vector.
        return static_cast<int32_t>(personnel.size()) - 1;
    }
    /** The race's record towards the Empire and back. */
    static CDiplomacy& toEmpire() { return diplomacy[TEST_RACE][OWNER_EMPIRE]; }
    static CDiplomacy& fromEmpire() { return diplomacy[OWNER_EMPIRE][TEST_RACE]; }
};

// [SECTION] Threat and hostility

TEST_F(DiplomacyTest, ThreatFollowsTensionAngerAndRelations)
{
    struct Case {
        int32_t tension, anger, base, bonus, threat;
    };
    // The rows fit one rule with t = tension + anger and r = base + bonus: a positive t gives t x
    // (100 - r) / 100, a negative one t x (100 + r) / 100. So 6 + 4 with 25 + 25 gives 10 x 50 /
    // 100 = 5, and -10 with 50 gives -10 x 150 / 100 = -15.
    const Case cases[] = {
        {0, 0, 50, 20, 0},                        // no tension: no threat whatever the relations
        {-10, 0, 50, 0, -15},                     // negative tension pushed further down by good relations
        {10, 0, 150, 0, -5},                      // relations above 100 turn a positive threat negative
        {10, 0, 0, 0, 10},    {6, 4, 25, 25, 5},  // anger counts as tension; base and bonus relations add up
        {20, 0, -50, 0, 30},                      // bad relations raise the threat
    };
    for (const Case& c : cases) {
        CDiplomacy d{};
        d.tension = c.tension;
        d.recentAnger = c.anger;
        d.baseRelations = c.base;
        d.relationsBonusFromEvents = c.bonus;
        diplomacyRecompute(d);
        EXPECT_EQ(d.threat, c.threat) << c.tension << " " << c.base;
    }
}

TEST_F(DiplomacyTest, HostileOnlyAtWarAcrossABorderWithoutTruce)
{
    struct Case {
        int32_t border;
        uint8_t war, truce, hostile;
    };
    // Columns are border, war, truce and the expected result. The first row meets all the
    // conditions, and each of the others breaks exactly one.
    const Case cases[] = {{3, 1, 0, 1}, {3, 1, 1, 0}, {0, 1, 0, 0}, {3, 0, 0, 0}};
    for (const Case& c : cases) {
        CDiplomacy d{};
        d.borderTension = c.border;
        d.war = c.war;
        d.truce = c.truce;
        diplomacyRecompute(d);
        EXPECT_EQ(d.hostile, c.hostile) << c.border << c.war << c.truce;
    }
}

TEST_F(DiplomacyTest, BonusFromEventsDecaysTowardZeroOnEveryAudienceDay)
{
    toEmpire().relationsBonusFromEvents = 5;
    // A pair without the Empire and a negative value: the decay covers these too, and moves up
    // towards zero by 1 per call.
    diplomacy[TEST_BUGS][TEST_RACE].relationsBonusFromEvents = -5;
    diplomacyDecayAndRecompute();
    EXPECT_EQ(toEmpire().relationsBonusFromEvents, 4);
    EXPECT_EQ(diplomacy[TEST_BUGS][TEST_RACE].relationsBonusFromEvents, -4);
    diplomacyDecayAndRecompute();
    EXPECT_EQ(toEmpire().relationsBonusFromEvents, 3);
    EXPECT_EQ(diplomacy[TEST_BUGS][TEST_RACE].relationsBonusFromEvents, -3);
}

TEST_F(DiplomacyTest, BonusFromEventsStopsAtWhatALoadAccepts)
{
    // Both records of the pair move together; from 30 short of either bound an addition
    // of 50 stops at the bound, and a bad owner changes nothing.
    const int32_t limit = DIPLOMACY_RELATIONS_LIMIT;
    toEmpire().relationsBonusFromEvents = fromEmpire().relationsBonusFromEvents = limit - 30;
    // One call moves both directions of the pair, from limit - 30 to limit - 10.
    diplomacyRelationsBonusAdd(TEST_RACE, OWNER_EMPIRE, 20);
    EXPECT_EQ(toEmpire().relationsBonusFromEvents, limit - 10);
    EXPECT_EQ(fromEmpire().relationsBonusFromEvents, limit - 10);
    // The owners are swapped to show that their order does not matter. limit - 10 + 50 would pass
    // the bound, so both records stop at it.
    diplomacyRelationsBonusAdd(OWNER_EMPIRE, TEST_RACE, 50);
    EXPECT_EQ(toEmpire().relationsBonusFromEvents, limit);
    EXPECT_EQ(fromEmpire().relationsBonusFromEvents, limit);
    toEmpire().relationsBonusFromEvents = fromEmpire().relationsBonusFromEvents = 30 - limit;
    // The smallest int32_t: added to a value already below zero in plain 32-bit arithmetic it
    // would overflow, so the bound has to be applied without forming that sum.
    diplomacyRelationsBonusAdd(TEST_RACE, OWNER_EMPIRE, INT32_MIN);
    EXPECT_EQ(toEmpire().relationsBonusFromEvents, -limit);
    EXPECT_EQ(fromEmpire().relationsBonusFromEvents, -limit);
    // One below the first owner and one past the last. Had either been accepted with +50, the
    // value would have left the lower bound.
    for (const int32_t bad : {-1, OWNER_SLOTS}) diplomacyRelationsBonusAdd(bad, TEST_RACE, 50);
    EXPECT_EQ(toEmpire().relationsBonusFromEvents, -limit);
}

// [SECTION] Relations and trade

TEST_F(DiplomacyTest, TradeValueFromTreatiesAndConnectionsAndNoneAtWar)
{
    COwner& race = owners[TEST_RACE];
    ownerUpdateDiplomacyModifiers(race);
    // The parts add up: 30 without any treaty, 50 more for the trade agreement, 20 more for the
    // merchants.
    EXPECT_EQ(race.tradeValue, 30);
    race.treaty[TREATY_TRADE] = 1;
    ownerUpdateDiplomacyModifiers(race);
    EXPECT_EQ(race.tradeValue, 80);
    race.connections[CONNECTION_MERCHANTS] = 1;
    ownerUpdateDiplomacyModifiers(race);
    EXPECT_EQ(race.tradeValue, 100);
    EXPECT_EQ(diplomacyTradeValuePercent(TEST_RACE), 100);
    // Set in the Empire's record alone, which is enough to bring the race's trade value to 0
    // despite the treaty and the connection.
    fromEmpire().war = 1;
    ownerUpdateDiplomacyModifiers(race);
    EXPECT_EQ(race.tradeValue, 0);
}

TEST_F(DiplomacyTest, RelationsFromGameModeBonusAndTheRacesOwnTerms)
{
    game.gameMode = GAMEMODE_CONQUEROR;
    game.GBONUS[GBONUS_RELATIONS] = 5;
    COwner& race = owners[TEST_RACE];
    diplomacyRecomputeEmpireRelations();
    // The mode contributes -30 and the bonus 5, giving -25 in both directions.
    EXPECT_EQ(toEmpire().baseRelations, -25);
    EXPECT_EQ(fromEmpire().baseRelations, -25);
    EXPECT_EQ(diplomacy[TEST_BUGS][TEST_RACE].baseRelations, 0);  // neither side is the Empire

    race.connections[CONNECTION_POLITICAL] = 1;                      // +10
    race.infiltrationPerks[INFILTRATIONPERK_POLITICIAN] = 1;         // +20
    game.customDynasty.dynastyPerkFlags[DYNASTYPERK_DIPLOMATS] = 1;  // +20
    race.planetCount = 5;                                            // a major race bigger than the Empire: +10
    owners[OWNER_EMPIRE].planetCount = 4;
    game.gameMode = GAMEMODE_UNIFIER;  // +50
    diplomacyRecomputeEmpireRelations();
    // 50 for the mode, 5 for the bonus and 10 + 20 + 20 + 10 for the four terms set above.
    EXPECT_EQ(toEmpire().baseRelations, 50 + 5 + 60);
    EXPECT_EQ(fromEmpire().baseRelations, 50 + 5 + 60);
    EXPECT_EQ(diplomacy[TEST_BUGS][OWNER_EMPIRE].baseRelations, 55 + 20);  // the dynasty perk counts for every race
    EXPECT_EQ(game.treatiesCost, 0.0f);
}

// [SECTION] War, truce and peace

TEST_F(DiplomacyTest, WarTruceAndPeaceChangeBothRecordsOfThePair)
{
    // Hostility needs a border besides the war, so both directions get one; otherwise hostile
    // would stay 0 throughout.
    toEmpire().borderTension = 2;
    fromEmpire().borderTension = 2;
    owners[TEST_RACE].payingTribute = 1;
    // Two slots, one of them the bare number 11, so that the loop below shows war clearing the
    // whole treaty array and not just the named treaties.
    owners[TEST_RACE].treaty[TREATY_TRADE] = owners[TEST_RACE].treaty[11] = 1;
    game.turn = 42;

    diplomacyDeclareWar(OWNER_EMPIRE, TEST_RACE);
    for (const CDiplomacy* d : {&toEmpire(), &fromEmpire()}) {
        EXPECT_EQ(d->war, 1);
        EXPECT_EQ(d->warTurn, 42);
        EXPECT_EQ(d->hostile, 1);
    }
    EXPECT_EQ(owners[TEST_RACE].payingTribute, 0);
    for (int32_t k = 0; k < TREATY_SLOTS; ++k) EXPECT_EQ(owners[TEST_RACE].treaty[k], 0) << k;
    // No separate update is called here, so declaring war refreshes the trade value itself.
    EXPECT_EQ(owners[TEST_RACE].tradeValue, 0);

    game.turn = 43;
    diplomacySignTruce(TEST_RACE, OWNER_EMPIRE);
    for (const CDiplomacy* d : {&toEmpire(), &fromEmpire()}) {
        EXPECT_EQ(d->truce, 1);
        EXPECT_EQ(d->war, 1);  // a truce keeps the war
        EXPECT_EQ(d->truceTurn, 43);
        EXPECT_EQ(d->hostile, 0);
    }
    // The war flag was kept during the truce, so ending the truce makes both sides hostile again
    // without a new declaration.
    diplomacyEndTruce(OWNER_EMPIRE, TEST_RACE);
    EXPECT_EQ(toEmpire().hostile, 1);
    EXPECT_EQ(fromEmpire().hostile, 1);

    game.turn = 50;
    diplomacyMakePeace(OWNER_EMPIRE, TEST_RACE);
    for (const CDiplomacy* d : {&toEmpire(), &fromEmpire()}) {
        EXPECT_EQ(d->war, 0);
        EXPECT_EQ(d->peaceTurn, 50);
        EXPECT_EQ(d->hostile, 0);
    }
    // Back to the basic 30 and not 80, because peace does not bring back the trade agreement that
    // the war cancelled.
    EXPECT_EQ(owners[TEST_RACE].tradeValue, 30);

    // An owner number outside the table is refused, and the log line names both arguments; the
    // Empire is number 1.
    diplomacyDeclareWar(OWNER_EMPIRE, 31);
    EXPECT_TRUE(logged("diplomacyDeclareWar(1, 31) - invalid owner - ABORTED"));
}

TEST_F(DiplomacyTest, WarDemolishesTheEmpiresConstructionsOnceWithOneReport)
{
    own(3, TEST_RACE);
    own(4, TEST_RACE);
    // One construction is ordered and built, the other just ordered. War has to remove both, or an
    // order left standing would remain on an enemy planet.
    planets[3].construction[CONSTRUCTION_STARBASE].setWanted(1);
    planets[3].construction[CONSTRUCTION_STARBASE].setBuilt(1);
    planets[4].construction[CONSTRUCTION_COMMTOWER].setWanted(1);
    diplomacyDeclareWar(TEST_RACE, OWNER_EMPIRE);
    EXPECT_EQ(planets[3].construction[CONSTRUCTION_STARBASE].wanted(), 0);
    EXPECT_EQ(planets[3].construction[CONSTRUCTION_STARBASE].built(), 0);
    EXPECT_EQ(planets[4].construction[CONSTRUCTION_COMMTOWER].wanted(), 0);
    // Two planets lost constructions, but the report is written once for the whole demolition.
    // Reports are numbered from 1, so the first is reports[1].
    ASSERT_EQ(reportPage.count, 1);
    EXPECT_EQ(reportPage.reports[1].kind, REPORT_KIND_INTELLIGENCE);
    EXPECT_EQ(reportPage.reports[1].title, "Constructions demolished by alien government");
    EXPECT_NE(reportPage.reports[1].text.find("(Owner16)"), std::string::npos);
    // Nothing is left to demolish the second time, so no second report appears.
    diplomacyDeclareWar(TEST_RACE, OWNER_EMPIRE);
    EXPECT_EQ(reportPage.count, 1);
    // The planetary war's demolition by the aliens reports with its own title.
    planets[4].construction[CONSTRUCTION_FORTRESS].setWanted(1);
    diplomacyDemolishConstructions(TEST_RACE, false);
    ASSERT_EQ(reportPage.count, 2);
    EXPECT_EQ(reportPage.reports[2].title, "Constructions demolished by aliens");
    // Nothing happens to the Empire's own planets.
    own(5, OWNER_EMPIRE);
    planets[5].construction[CONSTRUCTION_STARBASE].setWanted(1);
    // Passing the Empire as the demolishing owner must leave its own orders alone.
    diplomacyDemolishConstructions(OWNER_EMPIRE, false);
    EXPECT_EQ(planets[5].construction[CONSTRUCTION_STARBASE].wanted(), 1);
}

// [SECTION] The tension step

TEST_F(DiplomacyTest, TensionFromBorderLanesClaimsAndDesiredPlanets)
{
    // Row 1-2-3-4-5: the race holds 2 and 3, the Empire 4 (not active), the bugs 1.
    own(1, TEST_BUGS);
    own(2, TEST_RACE);
    own(3, TEST_RACE);
    own(4, OWNER_EMPIRE);
    owners[OWNER_EMPIRE].aiActive = 0;
    // The lane 3-4 leads to the Empire and 2-1 to the bugs, so each neighbour gets a border
    // tension of 1, which enters the total tension as 3.
    planetOwners[2][TEST_RACE].borderDistance = 1;
    planetOwners[3][TEST_RACE].borderDistance = 1;
    planetOwners[4][TEST_RACE].claim = 2.5f;  // claims 6 x (2.5 - 0.5) on the Empire's planet
    planetOwners[4][OWNER_EMPIRE].claim = 0.5f;
    planetOwners[1][TEST_RACE].desireScore = 27;  // (27 - 20) / 2 = 3 on the bugs
    planetOwners[1][TEST_RACE].claim = 0.25f;
    // Starts at 2 because the turn takes one off before the threat is worked out: tension 15 plus
    // the remaining 1 gives 16.
    diplomacy[TEST_RACE][OWNER_EMPIRE].recentAnger = 2;
    diplomacyRunTurn();
    const CDiplomacy& e = diplomacy[TEST_RACE][OWNER_EMPIRE];
    EXPECT_EQ(e.borderTension, 1);
    EXPECT_FLOAT_EQ(e.claimsTension, 12.0f);
    EXPECT_EQ(e.tension, 3 + 12);
    EXPECT_EQ(e.recentAnger, 1);
    EXPECT_EQ(e.threat, 16);  // tension + the anger left
    const CDiplomacy& b = diplomacy[TEST_RACE][TEST_BUGS];
    EXPECT_EQ(b.borderTension, 1);
    EXPECT_FLOAT_EQ(b.desirePlanetsTension, 3.0f);
    EXPECT_FLOAT_EQ(b.claimsTension, 1.5f);
    // Border 3, desire 3 and claims 6 x 0.25 = 1.5 make 7.5; the fraction is dropped in the
    // whole-number tension.
    EXPECT_EQ(b.tension, 3 + 3 + 1);
    // The Empire's computer turn is off: its side gets no tension.
    EXPECT_EQ(diplomacy[OWNER_EMPIRE][TEST_RACE].borderTension, 0);
    EXPECT_EQ(diplomacy[OWNER_EMPIRE][TEST_RACE].tension, 0);
}

// [SECTION] Diplomats and the progress step

TEST_F(DiplomacyTest, DiplomatIsCachedAndFoundAgainWhenGone)
{
    EXPECT_EQ(ownerGetDiplomat(owners[TEST_RACE]), 0);
    // Someone in another position comes first in the list, so the search has to match the position
    // and not take the first living person.
    makeDiplomat(5, 5, DIPLOMATSLOT_FIRST_MAJOR + 1);
    const int32_t d = makeDiplomat(10, 7);
    EXPECT_EQ(ownerGetDiplomat(owners[TEST_RACE]), d);
    EXPECT_EQ(owners[TEST_RACE].diplomatCache, d);
    // (10 + 7) / 2 = 8; the ministry 10, the laws 20, the technologies 5, "Cultural
    // similarities" 25 and "Cultural exchange" 10: 8 x 170 / 100.
    game.diplomatEfficiencyMinistry = 10;
    // The bonuses are percentages added to each other before being applied once, not multiplied in
    // turn: 100 + 10 + 20 + 5 + 25 + 10 = 170.
    game.diplomatsFromLaws = 20;
    game.diplomatsEfficiencyBonus = 5;
    owners[TEST_RACE].connections[CONNECTION_CULTURAL] = 1;
    owners[TEST_RACE].treaty[TREATY_CULTURAL] = 1;
    EXPECT_FLOAT_EQ(diplomatEfficiency(TEST_RACE), 13.6f);
    // The cached index now points at a dead person, so a lookup has to check the person and not
    // trust the number.
    personnel[static_cast<size_t>(d)].alive = 0;
    const int32_t other = makeDiplomat(2, 2);
    // Screens read the new diplomat and his efficiency ((2 + 2) / 2 x 170 / 100) without
    // writing the saved cache; the turn's lookup refreshes it.
    EXPECT_EQ(ownerFindDiplomat(owners[TEST_RACE]), other);
    EXPECT_FLOAT_EQ(diplomatEfficiency(TEST_RACE), 3.4f);
    EXPECT_EQ(owners[TEST_RACE].diplomatCache, d);
    EXPECT_EQ(ownerGetDiplomat(owners[TEST_RACE]), other);
    EXPECT_EQ(owners[TEST_RACE].diplomatCache, other);
    // Without a slot the race has no diplomat, even though a living person still holds the old
    // position.
    owners[TEST_RACE].diplomatSlot = 0;
    EXPECT_EQ(ownerGetDiplomat(owners[TEST_RACE]), 0);
    EXPECT_FLOAT_EQ(diplomatEfficiency(TEST_RACE), 0.0f);
}

TEST_F(DiplomacyTest, ProgressStepWithScriptedDice)
{
    owners[TEST_BUGS].exists = 0;  // the race alone draws the dice
    makeDiplomat(10, 6);           // efficiency 8
    toEmpire().borderTension = 1;
    CScriptedDice dice;
    // The rolls are used in the order treaty, influence, infiltration.
    dice.push({2, 3, 1});
    diplomacyRunEspionageWith(dice);
    const float* p = owners[TEST_RACE].diplomacyProgress;
    // Roll 2, border 1 and efficiency 8 make 11, and 11 x 2 x 0.05 = 1.1. Influence follows the
    // same pattern with roll 3 for 1.2; infiltration leaves the border out, so 1 + 8 gives 0.9.
    EXPECT_NEAR(p[DIPLOPROGRESS_TREATY], (2 + 1 + 8) * 2 * 0.05, 1e-5);
    EXPECT_NEAR(p[DIPLOPROGRESS_INFLUENCE], (3 + 1 + 8) * 2 * 0.05, 1e-5);
    EXPECT_NEAR(p[DIPLOPROGRESS_INFILTRATION], (1 + 8) * 2 * 0.05, 1e-5);
    EXPECT_EQ(owners[TEST_RACE].treatyPoints, 2);

    // War preparations: negotiation at half the pace, infiltration doubled; at war there
    // is no negotiation nor influence and infiltration is halved. Relations +50 x1.5.
    for (float& f : owners[TEST_RACE].diplomacyProgress) f = 0.0f;
    owners[TEST_RACE].stance = DIPLOSTANCE_WAR_PREPARATIONS;
    toEmpire().baseRelations = 50;
    dice.push({2, 3, 1});
    diplomacyRunEspionageWith(dice);
    EXPECT_NEAR(p[DIPLOPROGRESS_TREATY], 1.5 * 11 * 2 * 0.05 * 0.5, 1e-5);
    // 1.5 for the relations times 9 x 2 x 0.05 times 2 for the stance gives 2.7.
    EXPECT_NEAR(p[DIPLOPROGRESS_INFILTRATION], 1.5 * 9 * 2 * 0.05 * 2, 1e-5);
    for (float& f : owners[TEST_RACE].diplomacyProgress) f = 0.0f;
    toEmpire().war = 1;
    // Three rolls are needed even at war. The expected infiltration uses the third one (1 + 8 =
    // 9), so the treaty and influence rolls are drawn although their progress stays at 0.
    dice.push({2, 3, 1});
    diplomacyRunEspionageWith(dice);
    EXPECT_EQ(p[DIPLOPROGRESS_TREATY], 0.0f);
    EXPECT_EQ(p[DIPLOPROGRESS_INFLUENCE], 0.0f);
    // The stance is still War Preparations, so its doubling and the halving by war both apply: 2.7
    // becomes 1.35.
    EXPECT_NEAR(p[DIPLOPROGRESS_INFILTRATION], 1.5 * 9 * 2 * 0.5 * 0.05 * 2, 1e-5);

    // Stance "Ignore": no negotiation. A race without diplomatic relations: no treaty
    // and no influence progress, infiltration still grows.
    toEmpire().war = 0;
    toEmpire().baseRelations = 0;
    for (float& f : owners[TEST_RACE].diplomacyProgress) f = 0.0f;
    owners[TEST_RACE].stance = DIPLOSTANCE_IGNORE;
    dice.push({2, 3, 1});
    diplomacyRunEspionageWith(dice);
    EXPECT_EQ(p[DIPLOPROGRESS_TREATY], 0.0f);
    EXPECT_GT(p[DIPLOPROGRESS_INFLUENCE], 0.0f);
    owners[TEST_RACE].civilizedFlag = 0;
    owners[TEST_RACE].stance = DIPLOSTANCE_COEXISTENCE;
    for (float& f : owners[TEST_RACE].diplomacyProgress) f = 0.0f;
    // No rolls are pushed for this step, so the checks ask just whether progress was made and not
    // how much.
    diplomacyRunEspionageWith(dice);
    EXPECT_EQ(p[DIPLOPROGRESS_TREATY], 0.0f);
    EXPECT_EQ(p[DIPLOPROGRESS_INFLUENCE], 0.0f);
    EXPECT_GT(p[DIPLOPROGRESS_INFILTRATION], 0.0f);
}

TEST_F(DiplomacyTest, UncivilizedRacesPrepareForWarAndMinorRacesEarnMorePoints)
{
    // A stance the step has to overwrite: these bugs are not civilized, so they end in War
    // Preparations.
    owners[TEST_BUGS].stance = DIPLOSTANCE_COEXISTENCE;
    owners[TEST_BUGS].minorRace = 1;
    diplomacy[TEST_BUGS][OWNER_EMPIRE].borderTension = 1;
    game.EMPIREPERK[EMPIREPERK_SUPPRESSION] = 1;
    CScriptedDice dice;
    diplomacyRunEspionageWith(dice);
    EXPECT_EQ(owners[TEST_BUGS].stance, DIPLOSTANCE_WAR_PREPARATIONS);
    // With minorRace and the perk both set the step gives 4 points, against 2 for the major race
    // in ProgressStepWithScriptedDice.
    EXPECT_EQ(owners[TEST_BUGS].treatyPoints, 4);
    EXPECT_EQ(owners[TEST_BUGS].infiltrationLevel, 0);  // only civilized races are infiltrated
}

TEST_F(DiplomacyTest, InfiltrationLevelActivatesAPerkWithItsReport)
{
    owners[TEST_BUGS].exists = 0;  // the race alone draws the dice
    COwner& race = owners[TEST_RACE];
    // 49.98 + 0.05 = 50.03 just passes the 50 needed for the first level. The excess of 0.03 is
    // carried over and not thrown away, as checked below.
    race.diplomacyProgress[DIPLOPROGRESS_INFILTRATION] = 49.98f;  // no diplomat: + 1 x 0.05
    CScriptedDice dice;
    dice.push({1, 1, 1, 2});  // the three progress rolls, then the perk
    diplomacyRunEspionageWith(dice);
    EXPECT_EQ(race.infiltrationLevel, 1);
    EXPECT_NEAR(race.diplomacyProgress[DIPLOPROGRESS_INFILTRATION], 0.03, 1e-4);
    EXPECT_EQ(race.infiltrationPerks[INFILTRATIONPERK_POLITICIAN], 1);
    // Relations are recomputed within the same step, so the perk's 20 does not wait for the next
    // season.
    EXPECT_EQ(toEmpire().baseRelations, 20);  // the bribed politician counts at once
    ASSERT_EQ(reportPage.count, 1);
    EXPECT_EQ(reportPage.reports[1].kind, REPORT_KIND_INFILTRATION);
    EXPECT_EQ(reportPage.reports[1].title, "Infiltration level");
    EXPECT_EQ(reportPage.reports[1].text,
              "Reached next infiltration level towards Owner16. Activated \"Bribed politician\".");
    // The next level needs 100.
    race.diplomacyProgress[DIPLOPROGRESS_INFILTRATION] = 99.0f;
    // The step adds a few hundredths to 99, which stays below 100. No fourth roll is scripted, as
    // no perk is drawn without a new level.
    dice.push({1, 1, 1});
    diplomacyRunEspionageWith(dice);
    EXPECT_EQ(race.infiltrationLevel, 1);
}

TEST_F(DiplomacyTest, PerkDrawsTakeTheFirstFreeAndEndSilentlyWhenAllAreActive)
{
    COwner& race = owners[TEST_RACE];
    race.infiltrationPerks[1] = race.infiltrationPerks[2] = 1;
    CScriptedDice dice;
    // Perks 1 and 2 are taken, so all three rolls miss and the search falls back to the lowest
    // free perk, 3.
    dice.push({1, 2, 1});
    EXPECT_EQ(diplomacyPickInfiltrationPerk(race, dice), 3);  // three misses: the first free
    // The second roll hits a free perk and ends the draw; the empty script afterwards proves that
    // no third roll was made.
    dice.push({2, 3});
    EXPECT_EQ(diplomacyPickInfiltrationPerk(race, dice), 3);
    EXPECT_EQ(dice.scriptLeft(), 0u);
    race.infiltrationPerks[3] = 1;
    // With perks 1 to 3 active the answer is 0, meaning no perk, and the caller has to handle it.
    dice.push({1, 2, 3});
    EXPECT_EQ(diplomacyPickInfiltrationPerk(race, dice), 0);

    race.diplomacyProgress[DIPLOPROGRESS_INFILTRATION] = 60.0f;
    diplomacyRunEspionageWith(dice);
    // The level still rises at 60, past the 50 needed; just the perk and its report are left out.
    EXPECT_EQ(race.infiltrationLevel, 1);
    EXPECT_EQ(reportPage.count, 0);
    // Higher slots stay untouched even when the first three are full, although the name table has
    // a perk 5.
    for (int32_t k = 4; k < 16; ++k) EXPECT_EQ(race.infiltrationPerks[k], 0) << k;
}

TEST_F(DiplomacyTest, SeasonStartClearsTheInvitations)
{
    owners[TEST_RACE].ambassadorInvitations = 3;
    // Recomputing everything also resets the count of invitations, so this call is not a pure
    // recalculation and should not be used just to refresh values.
    diplomacyRecomputeAll();
    EXPECT_EQ(owners[TEST_RACE].ambassadorInvitations, 0);
}

// [SECTION] Names and tooltips

TEST_F(DiplomacyTest, NamesOfTheTables)
{
    EXPECT_STREQ(diplomacyStanceName(1), "War Preparations");
    EXPECT_STREQ(diplomacyStanceName(6), "Cultural Unification");
    EXPECT_STREQ(diplomacyStanceName(7), "???");
    EXPECT_STREQ(diplomacyTreatyName(1), "Trade agreement");
    EXPECT_STREQ(diplomacyTreatyName(6), "Cultural exchange");
    EXPECT_STREQ(diplomacyTreatyName(7), "???");
    EXPECT_STREQ(diplomacyTreatyName(10), "PROTECTORATE");
    EXPECT_STREQ(diplomacyTreatyName(-1), "???");
    EXPECT_STREQ(diplomacyConnectionName(3), "Merchants connections");
    EXPECT_STREQ(diplomacyConnectionName(0), "???");
    EXPECT_EQ(diplomacyEffectText(1), "Diplomat's Efficiency +25%.");
    EXPECT_EQ(diplomacyEffectText(4), "???");
    EXPECT_STREQ(diplomacyInfiltrationPerkName(4), "???");
    EXPECT_STREQ(diplomacyInfiltrationPerkName(5), "Transponder codes");
    EXPECT_STREQ(diplomacyInfiltrationPerkText(1), "Recon on all planets of that race.");
    EXPECT_STREQ(diplomatGetPositionName(1), "All Minor Races");
    // Resolved at run time to the name of the race holding that slot, which SetUp gave to
    // TEST_RACE; it is not a fixed text.
    EXPECT_STREQ(diplomatGetPositionName(2), "Owner16");
    EXPECT_STREQ(diplomatGetPositionName(3), "?B");
    EXPECT_STREQ(diplomatGetPositionName(5), "???");
    EXPECT_TRUE(logged("[diplomatGetPositionName] - ???"));
}

TEST_F(DiplomacyTest, StanceAndTradeTooltips)
{
    CRichText rt;
    richTextInit(rt);
    diplomacyStanceTooltip(DIPLOSTANCE_TRADE, rt);
    const std::string trade = richTextPlain(rt);
    // Position 0 means the text starts with the stance's name; the other searches accept a match
    // anywhere.
    EXPECT_EQ(trade.find("Diplomatic stance: Trade Alliance"), 0u);
    EXPECT_NE(trade.find("trading related treaties first (\"Trade agreement\", \"Resources market\")"),
              std::string::npos);
    // A number without a stance still yields a tooltip, with a placeholder text.
    diplomacyStanceTooltip(9, rt);
    EXPECT_NE(richTextPlain(rt).find("Not implemented yet"), std::string::npos);

    COwner& race = owners[TEST_RACE];
    race.economyPoints = 12000;  // maximum 120
    race.treaty[TREATY_TRADE] = 1;
    ownerUpdateDiplomacyModifiers(race);  // 80
    owners[OWNER_EMPIRE].OSTAT[OSTAT_TRADE_EFFICIENCY] = 50;
    // Removes the stance text, so the searches below look at the trade tooltip alone.
    richTextClear(rt);
    EXPECT_EQ(diplomacyTradeTooltip(race, rt), 48);  // 80% of 120 = 96, half of it
    const std::string text = richTextPlain(rt);
    EXPECT_NE(text.find("Trade value from Trade agreement"), std::string::npos);
    // Sources that contribute nothing get no line: the race has the treaty but not the merchants.
    EXPECT_EQ(text.find("Merchant connections"), std::string::npos);
}

}  // namespace
