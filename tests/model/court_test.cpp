// court_test.cpp: the Imperial Court and the ministries: seats by influence with ties,
// the dominant personality, the weighted totals and their terms, the houses' court
// influence, the court's turn, and the ministries' efficiency, event chance and
// contributions.
#include <gtest/gtest.h>

#include <cstring>

#include "court/model/council.h"
#include "court/model/court.h"
#include "court/model/court_services.h"
#include "court/model/personnel.h"
#include "tests/model/court_test_support.h"

namespace {

// Sets up small courts in the global personnel vector, runs the court and ministry updates on
// them, and compares what these leave in game, houses and the persons. The usual path is to append
// courtiers, seat them by influence, compute the weighted totals from the seats, and then derive
// the ministries' efficiency from the totals' side effects on the persons. Seats have to be
// assigned before totals, because a seat decides a courtier's weight. The tests name persons by
// index: courtAppend puts a blank record at index 0 of an empty vector, so the first courtier is
// person 1.
class CourtTest : public TurnTest {
protected:
    void SetUp() override
    {
        TurnTest::SetUp();
        // The stability terms are summed up by the court's turn, so they start at zero and a test
        // sees just the terms it sets or causes itself.
        std::fill(std::begin(game.stabilityTerms), std::end(game.stabilityTerms), 0);
        // With 100 planet slots the empire size in percent equals its planet count, which keeps
        // the efficiency sums below easy to follow.
        PLANET_NUM = 100;
        lastPlanet = 99;
        game.difficulty = 4;
        game.turn = 10;
        game.newGameRunning = 0;
    }

    /** A courtier with an influence, a personality and attributes 10. */
    static int32_t courtier(int32_t influence, int32_t personality = TRAIT_COURAGEOUS, int32_t house = 0)
    {
        // The record is filled in as a local copy first. courtAppend then stores a copy of it, so
        // later changes have to go through person(id).
        CPersonnel p = courtPlainPerson(OFFICE_COURTIER);
        p.courtier = 1;
        p.influence = influence;
        p.traits[personality] = 1;
        p.house = static_cast<int8_t>(house);
        return courtAppend(p);
    }
    // Looks the record up anew on each call. A reference held across a courtier() call could
    // dangle, because appending may move the vector's storage; the index stays valid.
    static CPersonnel& person(int32_t id) { return personnel[static_cast<size_t>(id)]; }
};

}  // namespace

TEST_F(CourtTest, SeatsGoByInfluenceWithTiesInVectorOrder)
{
    // Expected order: b and c tie at 9 and b was appended first, then a with 5, then e, whose -20
    // is raised to -3.
    const int32_t a = courtier(5);
    const int32_t b = courtier(9);
    const int32_t c = courtier(9);
    const int32_t d = courtier(-10000000);  // never seated (its floor let it fall that low)
    // Seating first raises an influence to its floor, as person e shows, so d's floor must lie
    // below -10000000 for d to keep that influence.
    person(d).influenceFloor = -20000000;
    const int32_t e = courtier(-20);
    CPersonnel gone = courtPlainPerson(OFFICE_COURTIER);
    gone.courtier = 1;
    gone.influence = 100;
    // With influence 100 this person would take seat 1 if the dead were seated.
    gone.alive = 0;
    const int32_t f = courtAppend(gone);
    person(e).influenceFloor = -3;  // raised to its floor first
    courtAssignPositions();
    EXPECT_EQ(person(b).courtSeat, 1);
    EXPECT_EQ(person(c).courtSeat, 2);
    EXPECT_EQ(person(a).courtSeat, 3);
    EXPECT_EQ(person(e).courtSeat, 4);
    EXPECT_EQ(person(e).influence, -3);
    EXPECT_EQ(person(d).courtSeat, 0);
    EXPECT_EQ(person(f).courtSeat, 0);
}

TEST_F(CourtTest, SurplusCourtiersKeepSeatZero)
{
    // Influences run from 100 down to 71, so the seat order equals the append order: person 24
    // with 77 takes the last seat, and person 25 with 76 gets none.
    for (int32_t k = 0; k < 30; ++k) courtier(100 - k);
    courtAssignPositions();
    for (int32_t k = 0; k < 30; ++k) EXPECT_EQ(person(k + 1).courtSeat, k < 24 ? k + 1 : 0);
}

TEST_F(CourtTest, DominantPersonalityAndItsBonus)
{
    // A personality has to lead alone to dominate; a tie for the lead gives TRAIT_COURAGEOUS. In
    // {0, 2, 2} the weights are 0, 8 and 8, so it wins although no courtier has it. An empty court
    // gives the same result.
    struct Case {
        int32_t counts[3];  // courtiers of personality 2, 3, 4 (all in seats 1..7: weight 4)
        int32_t dominant;
    } cases[] = {
        {{1, 1, 1}, TRAIT_COURAGEOUS}, {{0, 2, 2}, TRAIT_COURAGEOUS}, {{0, 2, 1}, TRAIT_EASYGOING},
        {{1, 1, 2}, TRAIT_STUBBORN},   {{2, 1, 2}, TRAIT_COURAGEOUS}, {{0, 0, 0}, TRAIT_COURAGEOUS},
    };
    for (const Case& c : cases) {
        // SetUp runs once per test, not per case, so the courtiers of the previous case have to go
        // here.
        personnelClearAll();
        // 0 stands for no such courtier, which works because index 0 holds the blank record. It
        // stays 0 in {0, 2, 2} and {0, 0, 0}, where nobody has the dominant personality and there
        // is no bonus to check.
        int32_t first = 0;
        for (int32_t k = 0; k < 3; ++k)
            for (int32_t n = 0; n < c.counts[k]; ++n) {
                const int32_t id = courtier(50, TRAIT_COURAGEOUS + k);
                if (first == 0 && TRAIT_COURAGEOUS + k == c.dominant) first = id;
            }
        courtAssignPositions();
        courtComputeTotals();
        EXPECT_EQ(game.courtDominantPersonality, c.dominant);
        EXPECT_EQ(game.courtPersonalityWeights[0], 4 * c.counts[0]);
        EXPECT_EQ(game.courtPersonalityWeights[1], 4 * c.counts[1]);
        EXPECT_EQ(game.courtPersonalityWeights[2], 4 * c.counts[2]);
        if (first != 0) {
            // Base Competence 10 plus 2 for sharing the dominant personality.
            EXPECT_EQ(person(first).competence, 12);
        }
    }
}

TEST_F(CourtTest, TotalsAndTheirTerms)
{
    // 24 courtiers of attributes 10: seats 1..7 weigh 4, 8..15 2, 16..24 1; one
    // minister (+3) and one diplomat (+1.5, cut after each addition).
    for (int32_t k = 0; k < 24; ++k) courtier(100 - k, TRAIT_STUBBORN);
    // Persons 1 and 2 also hold seats 1 and 2, so their role weight comes on top of the seat
    // weight 4: the minister counts 7 times, the diplomat 5.5 times.
    person(1).ministry = 1;
    person(2).diplomatPosition = 1;
    courtAssignPositions();
    courtComputeTotals();
    // Everyone shares the dominant personality (4): Competence 12.
    const int32_t weight = 7 * 4 + 8 * 2 + 9 * 1;  // 53
    EXPECT_EQ(game.courtDominantPersonality, TRAIT_STUBBORN);
    // 12 x 53 = 636 from the seats, 36 from the minister and 18 from the diplomat give 690.
    // Loyalty and Charisma get no personality bonus: 530 + 30 + 15 = 575.
    EXPECT_EQ(game.courtCompetence, 12 * weight + 12 * 3 + 18);  // 5.5 x 12 = 66: 12 x 4 + 18
    EXPECT_EQ(game.courtLoyalty, 10 * weight + 30 + 15);
    EXPECT_EQ(game.courtCharisma, 10 * weight + 30 + 15);
    EXPECT_EQ(game.courtCompetence, 690);
    EXPECT_EQ(game.courtLoyalty, 575);
    EXPECT_EQ(game.adminPointsCourt, -11);                             // (690 - 1100) x 0.1 + 30
    EXPECT_EQ(game.rebelPrepCourt, 21);                                // -((575 - 1000) x 2.0 / 40) = 21.25
    EXPECT_EQ(game.happinessSources[HAPPINESSSOURCE_COURTIERS], -65);  // (575 - 900) x 1.0 x 0.2
    EXPECT_EQ(game.courtCompetenceTerm, 0);
}

TEST_F(CourtTest, HouseInfluenceAndTheStabilityTerm)
{
    houses[2].attributes[HOUSEATTR_RELATIONS] = 6;
    houses[3].attributes[HOUSEATTR_RELATIONS] = 2;
    houses[4].attributes[HOUSEATTR_RELATIONS] = 4;
    // The houses change exactly where the seat weights change: 7 courtiers of house 2, 8 of house
    // 3 and 9 of house 4, in falling influence.
    for (int32_t k = 0; k < 24; ++k) courtier(100 - k, TRAIT_COURAGEOUS, k < 7 ? 2 : (k < 15 ? 3 : 4));
    courtUpdate();
    EXPECT_EQ(houses[2].courtInfluence, 21);  // seats 1..7: 3 each
    EXPECT_EQ(houses[3].courtInfluence, 16);  // seats 8..15: 2 each
    EXPECT_EQ(houses[4].courtInfluence, 9);   // seats 16..24: 1 each
    EXPECT_EQ(houses[5].courtInfluence, 0);
    // Half a house's court influence counts for stability when its relations are 6 and against it
    // when they are 2. Integer division cuts 21 / 2 to 10.
    EXPECT_EQ(game.stabilityTerms[STABILITYTERM_IMPERIAL_COURT], 10 - 8);  // +21/2, -16/2, house 4 neutral
}

TEST_F(CourtTest, DepartmentEfficiencyAndEventChance)
{
    const int32_t minister = courtier(50, TRAIT_COURAGEOUS);
    person(minister).ministry = DEPARTMENT_WAR;
    // Adds to the attributes of 10 that courtPlainPerson gave, so base Competence becomes 20.
    person(minister).addBaseStats(10, 0, 0);  // Competence 20
    owners[OWNER_EMPIRE].planetCount = 10;    // empire size 10 of 100 slots: -10
    courtComputeTotals();                     // the only courtier: dominant personality, +2
    // The percentage starts at 100 and adds 5 per expansion level, the empire size, the budget and
    // the difficulty, with -25 unless the ministers are approved. The sum is held within -70 and
    // +70, hence the factors 0.30 and 1.70. The expected chances fit three times the efficiency,
    // cut to a whole number and held between 10 and 90: 20.9 gives 62, 37.4 gives 90.
    struct Case {
        const char* what;
        int32_t expansion, budget, difficulty;
        bool approved, traitor;
        float efficiency;
        int32_t chance;
    } cases[] = {
        // 5 - 10 + 0 + 0 - 25 = -30: 70% of 22 (Competence 20 + 2 dominant personality).
        {"plain", 1, 0, 4, false, false, 0.70f * 22, 46},
        {"approved", 1, 0, 4, true, false, 0.95f * 22, 62},
        {"clamped high", 20, 30, 1, true, false, 1.70f * 22, 90},
        {"clamped low", 1, -90, 9, false, false, 0.30f * 22, 19},
        {"traitor", 1, 0, 4, true, true, 0.0f, 10},
    };
    for (const Case& c : cases) {
        // Each case sets all its inputs again, because the game state carries over from the case
        // before.
        game.departments[DEPARTMENT_WAR].expansionLevel = c.expansion;
        game.ministriesBudgetModifier = c.budget;
        game.difficulty = c.difficulty;
        person(minister).traitor = c.traitor ? 1 : 0;
        councilBills[BILL_MINISTERS_APPROVAL].passed = c.approved ? 1 : 0;
        departmentUpdate(DEPARTMENT_WAR);
        EXPECT_NEAR(game.departments[DEPARTMENT_WAR].efficiency, c.efficiency, 1e-4) << c.what;
        EXPECT_EQ(game.departments[DEPARTMENT_WAR].eventChance, c.chance) << c.what;
        // The bonus is the whole part of the efficiency: 15.4 gives 15. The small addition keeps a
        // float just below a whole number from being cut to one less.
        EXPECT_EQ(game.warTacticalBonus, static_cast<int32_t>(c.efficiency + 1e-4f)) << c.what;
    }
    // A vacant ministry: efficiency 0, event chance 10.
    departmentUpdate(DEPARTMENT_JUSTICE);
    EXPECT_EQ(game.departments[DEPARTMENT_JUSTICE].efficiency, 0.0f);
    EXPECT_EQ(game.departments[DEPARTMENT_JUSTICE].eventChance, 10);
    EXPECT_EQ(departmentGetMinister(DEPARTMENT_JUSTICE), 0);
    EXPECT_EQ(departmentGetMinister(DEPARTMENT_WAR), minister);
}

TEST_F(CourtTest, DepartmentContributions)
{
    // Entry 0 is a filler, since departments are numbered from 1 to 6.
    const float eff[7] = {0, 20.0f, 11.5f, 10.0f, 3.3f, 8.0f, 5.0f};
    for (int32_t d = 1; d <= 6; ++d) game.departments[d].efficiency = eff[d];
    // A vacant Protocol is recomputed to 0; the others keep their stored efficiency.
    departmentUpdate(DEPARTMENT_PROTOCOL);
    // Updating one department recomputes the contributions of them all from the stored
    // efficiencies, which is why values of other ministries can be checked after this single call.
    EXPECT_EQ(game.treasurySavings, 1000);  // 20 x 50 + min(0, 0): no bureaucracy cost yet
    EXPECT_EQ(game.warTacticalBonus, 11);
    EXPECT_EQ(game.rebelPrepMinistryPercent, -12);  // -10 x 1.25 = -12.5
    EXPECT_EQ(game.rebelSuppressMinistryPercent, 20);
    EXPECT_EQ(game.diplomatEfficiencyMinistry, 16);  // 3.3 x 5 = 16.5
    // Efficiency 8.0 x -0.5. The extra rule set next halves the effect to -2.0.
    EXPECT_FLOAT_EQ(game.justiceCorruption, -4.0f);
    rules.extraRules[EXTRARULE_SURROUNDED_BY_THIEVES] = 1;
    departmentUpdate(DEPARTMENT_PROTOCOL);
    EXPECT_FLOAT_EQ(game.justiceCorruption, -2.0f);
    departmentEndTurn();
    EXPECT_EQ(game.extraIncome, 0);  // every ministry vacant now: Treasury 0
}

TEST_F(CourtTest, FiringAMinister)
{
    const int32_t m = courtier(50);
    person(m).ministry = DEPARTMENT_TREASURY;
    // Taken before the dismissal, because the check is on the drop by 1 and not on a fixed value.
    const int32_t loyalty = person(m).baseLoyalty;
    departmentFireMinister(DEPARTMENT_TREASURY);
    EXPECT_EQ(person(m).ministry, 0);
    EXPECT_EQ(person(m).baseLoyalty, loyalty - 1);
    EXPECT_EQ(departmentGetMinister(DEPARTMENT_TREASURY), 0);
    EXPECT_EQ(game.departments[DEPARTMENT_TREASURY].efficiency, 0.0f);
    departmentFireMinister(DEPARTMENT_TREASURY);  // vacant: nothing more
    EXPECT_EQ(person(m).baseLoyalty, loyalty - 1);
}

TEST_F(CourtTest, CourtTurnReplacesLeaversAndGrowsAdministrativePoints)
{
    for (int32_t k = 0; k < 24; ++k) courtier(100 - k);
    // Person 3 leaves while holding a ministry and a title, so the turn has to clear both and the
    // ministry has to end up vacant. Person 5 leaves without an office.
    person(3).ministry = DEPARTMENT_JUSTICE;
    person(3).leaving = 1;
    person(3).titles[TITLE_ADVISOR] = 1;
    person(5).leaving = 1;
    game.budgetLevels[BUDGET_ADMINISTRATION] = 3;
    game.adminPointsTechnologies = 7;
    game.stabilityTerms[STABILITYTERM_BASE] = 30;
    for (CHouse& h : houses) h.attributes[HOUSEATTR_RELATIONS] = RELATIONS_NEUTRAL;  // no court term
    game.adminPoints = 100;
    // Newcomers are drawn at random; a fixed seed makes the run repeatable, and the checks below
    // use ranges instead of exact values.
    randomSetSeed(12);
    courtEndTurn();
    EXPECT_EQ(person(3).alive, 0);
    EXPECT_EQ(person(3).courtier, 0);
    EXPECT_EQ(person(3).ministry, 0);
    EXPECT_EQ(person(3).titles[TITLE_ADVISOR], 0);
    EXPECT_EQ(person(5).alive, 0);
    EXPECT_EQ(departmentGetMinister(DEPARTMENT_JUSTICE), 0);
    EXPECT_EQ(game.departments[DEPARTMENT_JUSTICE].efficiency, 0.0f);
    // The blank record, 24 courtiers and 2 newcomers. Leavers stay in the vector as dead records,
    // so the indexes of the others do not shift.
    ASSERT_EQ(personnel.size(), 27u);  // two new courtiers
    for (size_t i = 25; i < 27; ++i) {
        EXPECT_EQ(personnel[i].courtier, 1);
        EXPECT_GE(personnel[i].influence, 8);
        EXPECT_LE(personnel[i].influence, 12);
        EXPECT_EQ(personnel[i].influenceTurnStart, personnel[i].influence);
        EXPECT_GE(personnel[i].house, 1);
        EXPECT_LE(personnel[i].house, 7);
        // The remaining courtiers have at least 77, so newcomers with 8 to 12 rank last, yet both
        // are seated because two seats came free.
        EXPECT_GT(personnel[i].courtSeat, 0);  // the two lowest seats
    }
    EXPECT_EQ(person(1).influenceTurnStart, 100);
    EXPECT_EQ(game.adminPointsStability, 10);
    EXPECT_EQ(game.adminPointsBills, 0);
    // The turn's points are added to the stock of 100 and do not replace it.
    EXPECT_EQ(game.adminPoints, 100 + 10 + game.adminPointsCourt + 7 + 10);
    // Stability 29 gives no points.
    game.stabilityTerms[STABILITYTERM_BASE] = 29 - game.stabilityTerms[STABILITYTERM_IMPERIAL_COURT];
    // The base term was set to 29 less the court's term, so the sum is exactly 29, one below the
    // 30 that gave 10 points.
    courtEndTurn();
    EXPECT_EQ(game.adminPointsStability, 0);
    int32_t alive = 0;
    for (const CPersonnel& p : personnel) alive += p.alive && p.courtier;
    // The dead leavers still in the vector do not count, and a full court takes in nobody new.
    EXPECT_EQ(alive, 24);
}

TEST_F(CourtTest, NamesColoursAndRanks)
{
    EXPECT_STREQ(departmentGetName(3), "Internal Affairs");
    EXPECT_EQ(departmentGetColor(6), 22);
    logResetRun();
    // Department ids run from 1 to 6. A wrong id is logged and gets a fallback, "ERROR" for the
    // name and 1 for the colour.
    EXPECT_STREQ(departmentGetName(7), "ERROR");
    EXPECT_TRUE(logged("[departmentGetName] wrong ID 7\n"));
    EXPECT_EQ(departmentGetColor(0), 1);
    EXPECT_TRUE(logged("[departmentGetColor] wrong ID 0\n"));
    EXPECT_STREQ(courtRankGetName(1), "1st Rank Elder Courtier");
    EXPECT_STREQ(courtRankGetName(3), "3rd Rank Junior Courtier");
    EXPECT_STREQ(courtRankGetName(4), "???");
    // Ranks change at the same seats as the weights: 1 to 7, 8 to 15, and 16 upwards. Seat 0,
    // unseated, has rank 0.
    EXPECT_EQ(courtRankOfSeat(7), 1);
    EXPECT_EQ(courtRankOfSeat(8), 2);
    EXPECT_EQ(courtRankOfSeat(16), 3);
    EXPECT_EQ(courtRankOfSeat(0), 0);
    EXPECT_STREQ(courtGroupGetName(2), "Economy");
}

TEST_F(CourtTest, UpdatesAreIdempotent)
{
    // Two more courtiers than seats, with mixed personalities and houses, so unseated persons are
    // covered too. Influences fall from 60 to 10.
    for (int32_t k = 0; k < 26; ++k) courtier(60 - 2 * k, TRAIT_COURAGEOUS + k % 3, 1 + k % 7);
    person(2).ministry = 1;
    person(4).ministry = 5;
    courtUpdate();
    // The snapshot is taken after the first update. A second one must change nothing; the +2 of
    // the dominant personality, for example, must not be added again.
    const CGame before = game;
    const std::vector<CPersonnel> persons = personnel;
    courtUpdate();
    departmentUpdateAll();
    EXPECT_EQ(std::memcmp(&before, &game, sizeof game), 0);
    // Has to stop the test on a difference, since the byte comparison below would otherwise read
    // past the shorter vector.
    ASSERT_EQ(persons.size(), personnel.size());
    EXPECT_EQ(std::memcmp(persons.data(), personnel.data(), sizeof(CPersonnel) * persons.size()), 0);
}
