// fleets_test.cpp: the fleets of a new game, their officers and averages, Command &
// Control, the crew grades, the High Command staff and the fleet targets' casualties.
#include <algorithm>
#include <cmath>

#include "tests/model/military_test_support.h"

namespace {

// The tests here build their state by hand in the game's global tables (personnel, militaryFleets,
// houses, game), call one military function and compare the tables afterwards, so the order of
// setup steps within a test matters.
class FleetsTest : public MilitaryTest {};

/** Creates a living person of an office in a fleet with the given Competence, Loyalty and
 *  Charisma; returns its index. */
int32_t officer(int32_t fleet, int32_t office, int32_t competence, int32_t loyalty = 10, int32_t charisma = 10)
{
    // Fleet and the three attributes are overwritten after creation, so the averages the tests
    // expect depend only on the arguments and not on what creation filled in.
    const int32_t p = personnelCreateByOffice(office);
    CPersonnel& r = personnel[static_cast<size_t>(p)];
    r.fleet = fleet;
    r.competence = competence;
    r.loyalty = loyalty;
    r.charisma = charisma;
    return p;
}

TEST_F(FleetsTest, NewGameFleetsNamesSectorsAndOfficers)
{
    makeFleets();
    // Fleet numbers run from 1 to 7; entry 0 is a placeholder that is never in use, which is why
    // the name and sector tables below also start with an empty entry.
    ASSERT_EQ(militaryFleets.size(), 8u);
    EXPECT_EQ(militaryFleets[0].inUse, 0);
    const char* names[] = {"",
                           "Emperor's Dogs",
                           "Duke's Finest",
                           "Space Knights",
                           "Imperial Guardians",
                           "Space Lancers",
                           "Baron's Grenadiers",
                           "Brave Spacefarers"};
    const std::vector<int32_t> sectors[] = {{}, {0, 3, 7}, {1, 2, 8}, {4, 5, 6}, {1, 2}, {3, 4}, {5, 6}, {7, 8}};
    for (int32_t f = 1; f <= 7; ++f) {
        const CFleet& fleet = militaryFleets[static_cast<size_t>(f)];
        EXPECT_STREQ(militaryFleetName(f), names[f]);
        EXPECT_EQ(fleet.sponsorHouse, f);
        EXPECT_EQ(fleet.index, f);
        EXPECT_EQ(fleet.underControl, 1);
        EXPECT_EQ(fleet.focus, FLEETFOCUS_BALANCED);
        // Created at 100 and raised by the first upkeep, which stops at 100.
        EXPECT_EQ(fleet.readiness, 100);
        EXPECT_EQ(fleet.morale, 100);
        // Both directions are checked: fleet 1 must operate in sectors 0, 3 and 7 and must not in
        // any other.
        for (int32_t s = 0; s < FLEET_SECTORS; ++s) {
            const bool in = std::find(sectors[f].begin(), sectors[f].end(), s) != sectors[f].end();
            EXPECT_EQ(fleet.operatesIn(s), in) << "fleet " << f << " sector " << s;
        }
        // One Admiral, one Vice Admiral, three Commodores, a Colonel and a Political Officer.
        int32_t count[18] = {};
        // The tally is indexed by office and has 18 entries, so it stays in range only while
        // people assigned to a fleet hold offices 0 to 17.
        for (const CPersonnel& p : personnel)
            if (p.alive && p.fleet == f) ++count[p.office];
        EXPECT_EQ(count[OFFICE_ADMIRAL], 1);
        EXPECT_EQ(count[OFFICE_VICE_ADMIRAL], 1);
        EXPECT_EQ(count[OFFICE_COMMODORE], 3);
        EXPECT_EQ(count[OFFICE_COLONEL], 1);
        EXPECT_EQ(count[OFFICE_POLITICAL_OFFICER], 1);
        const int32_t admiral = militaryFleetFindOfficer(f);
        ASSERT_TRUE(personnelIdValid(admiral));
        EXPECT_EQ(personnel[static_cast<size_t>(admiral)].office, OFFICE_ADMIRAL);
        EXPECT_EQ(personnel[static_cast<size_t>(admiral)].house, f);
        EXPECT_TRUE(personnel[static_cast<size_t>(admiral)].hasTrait(TRAIT_AFFILIATED));
    }
    // House 9 sponsors none of the fleets 1 to 7 checked above, yet the lookup by house still has
    // a name for it.
    EXPECT_STREQ(militaryFleetNameForHouse(9), "Warriors");
}

TEST_F(FleetsTest, DismissedOfficersAreReplacedAtTheNextUpkeep)
{
    makeFleets();
    for (CPersonnel& p : personnel)
        if (p.fleet == 3) p.alive = 0;
    const int32_t before = personnelCount();
    militaryFleetMissionsTurn();
    // The new officers are added as new records: the seven dead ones are neither removed nor
    // reused, so the count grows by a full complement of 1 + 1 + 3 + 1 + 1.
    EXPECT_EQ(personnelCount(), before + 7);
    int32_t living = 0;
    // The dead officers still carry fleet number 3, so without the test of alive this would count
    // 14.
    for (const CPersonnel& p : personnel) living += p.alive && p.fleet == 3;
    EXPECT_EQ(living, 7);
}

TEST_F(FleetsTest, CommanderIsTheFirstAdmiralElseTheLastViceAdmiral)
{
    militaryFleets.assign(8, CFleet{});
    personnelClearAll();
    personnelCreateByOffice(OFFICE_COURTIER);  // entry 0 and someone else
    // The creation order is the point of the test: Vice Admiral, Admiral, Vice Admiral, Admiral. A
    // search that took the first officer of either office would return vice1.
    const int32_t vice1 = officer(2, OFFICE_VICE_ADMIRAL, 10);
    const int32_t admiral = officer(2, OFFICE_ADMIRAL, 10);
    officer(2, OFFICE_VICE_ADMIRAL, 10);
    officer(2, OFFICE_ADMIRAL, 10);
    EXPECT_EQ(militaryFleetFindOfficer(2), admiral);
    for (CPersonnel& p : personnel)
        if (p.office == OFFICE_ADMIRAL) p.alive = 0;
    // The last record is the second Admiral, so the one before it is the second Vice Admiral. This
    // holds only while nobody is created after the four officers.
    const int32_t vice2 = personnelCount() - 2;
    EXPECT_GT(vice2, vice1);
    EXPECT_EQ(militaryFleetFindOfficer(2), vice2);
    // A fleet without officers gives 0, the index of the filler person created first, so 0 can
    // stand for no commander.
    EXPECT_EQ(militaryFleetFindOfficer(5), 0);
}

TEST_F(FleetsTest, OfficerAveragesAreWeightedAndAnEmptyFleetKeepsTen)
{
    militaryFleets.assign(8, CFleet{});
    for (CFleet& f : militaryFleets) f.reset();
    personnelClearAll();
    personnelCreateByOffice(OFFICE_COURTIER);
    // Admiral weight 5, Vice Admiral 2, Commodore 1: (5 x 20 + 2 x 10 + 1 x 4) / 8 = 15.5.
    officer(1, OFFICE_ADMIRAL, 20, 12, 8);
    officer(1, OFFICE_VICE_ADMIRAL, 10, 12, 8);
    officer(1, OFFICE_COMMODORE, 4, 12, 8);
    militaryFleetOfficersUpdate();
    EXPECT_FLOAT_EQ(militaryFleets[1].competence, 15.5f);
    // All three officers share the same Loyalty and Charisma, so the weights cancel out: (5 + 2 +
    // 1) x 12 / 8 = 12.
    EXPECT_FLOAT_EQ(militaryFleets[1].loyalty, 12.0f);
    EXPECT_FLOAT_EQ(militaryFleets[1].charisma, 8.0f);
    for (int32_t f = 2; f <= 7; ++f) {
        // With no officers the sum of weights is zero, and dividing by it would give NaN; the
        // value has to stay at 10 instead.
        EXPECT_FLOAT_EQ(militaryFleets[static_cast<size_t>(f)].competence, 10.0f);
        EXPECT_FALSE(std::isnan(militaryFleets[static_cast<size_t>(f)].loyalty));
    }
    // Mean Loyalty (12 + 6 x 10) / 7 = 10.29: trunc(15 - 10.29) = 4 rebellion points.
    EXPECT_EQ(game.rebelPrepOfficers, 4);
    EXPECT_FLOAT_EQ(militaryFleetCompetence(1), 15.5f);
    // A fleet number beyond the table gives the same neutral 10 as an empty fleet.
    EXPECT_FLOAT_EQ(militaryFleetCompetence(99), 10.0f);
}

TEST_F(FleetsTest, CommandAndControlCapacities)
{
    EXPECT_EQ(militaryBaseCommandedSquadrons(0), 90);
    EXPECT_EQ(militaryBaseCommandedSquadrons(24), 90);
    EXPECT_EQ(militaryBaseCommandedSquadrons(100), 96);
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) {
        // Equal Authority and fief cities give every house the same capacity, so the average
        // behind the two reserves is exact and needs no rounding.
        houses[h].attributes[HOUSEATTR_AUTHORITY] = 10;
        houses[h].fiefCities = 4;
    }
    game.turn = 0;
    militaryCommandControlCapacity();
    EXPECT_EQ(game.baseCommandedSquadrons, 90);
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) EXPECT_EQ(houseGetCommandedSquadrons(h), 106);
    // Average 106: Border Guard 3 x 106, Strategic Reserve 2 x 106.
    EXPECT_EQ(game.borderGuardCapacity, 318);
    EXPECT_EQ(game.strategicReserveCapacity, 212);
    // A bonus of 25 % (what the Officer corps reform adds to a Fleet budget at level 1): 132.
    game.fleetBudgetSquadrons = 25;
    militaryCommandControlCapacity();
    // 106 x 1.25 = 132.5, cut to 132.
    EXPECT_EQ(houseGetCommandedSquadrons(3), 132);
    // The bonus applies to the uncut product, 397.5; tripling the already cut 132 would give 396.
    EXPECT_EQ(game.borderGuardCapacity, 397);  // trunc(106 x 3 x 1.25)
}

TEST_F(FleetsTest, CrewGradesFillFromTheBest)
{
    struct Case {
        int32_t needed, academy, citizens, recruits;
        int32_t counts[5];
        int32_t percents[5];
        int32_t skill;
    };
    // Recruits R = trunc((academy x 0.1 + 1) x trunc(citizens x 7)).
    const Case cases[] = {
        // 1.1 x 273 = 300.3.
        {100, 1, 39, 300, {30, 70, 0, 0, 0}, {30, 70, 0, 0, 0}, (30 * 200 + 70 * 90) / 100},
        // 1.5 x 7 = 10.5; 33 + 66 = 99: the walk from Untrained up gives Veteran the missing percent.
        {3, 5, 1, 10, {1, 2, 0, 0, 0}, {33, 67, 0, 0, 0}, (200 + 2 * 90) / 3},
        // 1.1 x 91 = 100.1; too few recruits: the rest are Untrained, who get the missing percent.
        {1000,
         1,
         13,
         100,
         {10, 25, 50, 100, 815},
         {1, 2, 5, 10, 82},
         (10 * 200 + 25 * 90 + 50 * 50 + 100 * 20 + 815 * 10) / 1000},
        // No crew needed counts as one.
        {0, 1, 0, 0, {0, 0, 0, 0, 1}, {0, 0, 0, 0, 100}, 10},
    };
    // Grades are filled from the best down, with at most 10, 25, 50 and 100 percent of R, each
    // limited to the crew still needed; Untrained takes the rest. With R = 300 and 100 needed, the
    // best grade takes 30 and the next, allowed 75, takes the remaining 70. The average skill is
    // cut to a whole number: 16900 / 1000 gives 16.
    for (const Case& c : cases) {
        game.crewRequired = c.needed;
        game.spaceAcademyLevel = c.academy;
        // The bonuses are cleared so that R follows from the academy level and the citizens alone.
        game.recruitBonus[0] = game.recruitBonus[1] = 0;
        owners[OWNER_EMPIRE].populationOwnRace = c.citizens;
        militaryCrewUpdate();
        EXPECT_EQ(game.crewPool[CREWGRADE_GREEN], c.recruits) << c.needed;
        for (int32_t g = 0; g < CREWGRADE_COUNT; ++g) {
            EXPECT_EQ(game.crewCount[g], c.counts[g]) << c.needed << " grade " << g;
            EXPECT_EQ(game.crewPercent[g], c.percents[g]) << c.needed << " grade " << g;
        }
        EXPECT_EQ(game.averageCrewSkill, c.skill) << c.needed;
    }
}

TEST_F(FleetsTest, LargePopulationsDoNotOverflowTheCrews)
{
    // 2000000000 x 7 is already over six times the int32 top, before the academy factor of 30 x
    // 0.1 + 1 = 4, so the intermediate products need a wider type.
    owners[OWNER_EMPIRE].populationOwnRace = 2000000000;
    game.spaceAcademyLevel = 30;
    game.crewRequired = 2000000000;
    militaryCrewUpdate();
    // Summed in 64 bits, so that counts that came out too large fail the comparison below instead
    // of overflowing here.
    int64_t sum = 0;
    for (int32_t g = 0; g < CREWGRADE_COUNT; ++g) {
        EXPECT_GE(game.crewCount[g], 0);
        sum += game.crewCount[g];
    }
    EXPECT_EQ(sum, 2000000000);
    EXPECT_GT(game.averageCrewSkill, 0);
}

TEST_F(FleetsTest, StaffOfANewGameAndItsTableAfterALoad)
{
    // An office takes three staff members at most, so people left from before could push it over
    // the limit.
    personnelClearAll();
    militaryHighCommandNewGame();
    EXPECT_EQ(highCommand.admiralsRequestReinforcements, 1);
    EXPECT_EQ(highCommand.borderGuardRequestReinforcements, 1);
    EXPECT_EQ(highCommand.borderGuardHighPriority, 0);
    militaryHighCommandUpdateStaff();
    for (int32_t office = OFFICE_STAFF_FIRST; office <= OFFICE_STAFF_LAST; ++office)
        for (int32_t position = 1; position <= 3; ++position) {
            const int32_t p = militaryHighCommandStaffMember(office, position);
            ASSERT_TRUE(personnelIdValid(p));
            // Positions 1, 2 and 3 hold ranks 13, 12 and 11, so the table runs from the highest
            // rank down.
            EXPECT_EQ(personnel[static_cast<size_t>(p)].rank, 14 - position);
            EXPECT_EQ(personnel[static_cast<size_t>(p)].staffGroup, position);
        }
    // Promote the third of office 19 over the others: the table sorts by rank.
    const int32_t third = militaryHighCommandStaffMember(19, 3);
    // Rank 14 is above the 13 of the current first, so the order has to change.
    personnel[static_cast<size_t>(third)].rank = 14;
    militaryHighCommandAfterLoad();
    EXPECT_EQ(militaryHighCommandStaffMember(19, 1), third);
    // The rebuilt table also writes the new position back to the person.
    EXPECT_EQ(personnel[static_cast<size_t>(third)].staffGroup, 1);
    // A fourth member of one office is an error and stops the filling.
    logResetRun();
    personnelCreateByOffice(20);
    militaryHighCommandUpdateStaff();
    EXPECT_TRUE(logged("militaryHighCommandUpdateStaff() - invalid number (4) of staff members!"));
}

TEST_F(FleetsTest, CasualtiesNeverPushFleetTargetsBelowZero)
{
    makeFleets();
    militaryFleets[2].targets[FLEETFORCE_OFFENSIVE] = 5;
    militaryFleetAddForce(2, FLEETFORCE_OFFENSIVE, -8);
    // 5 - 8 would be -3; the target stops at zero.
    EXPECT_EQ(militaryFleets[2].targets[FLEETFORCE_OFFENSIVE], 0);
    militaryFleetAddForce(2, FLEETFORCE_PATROL, 7);
    EXPECT_EQ(militaryFleets[2].targets[FLEETFORCE_PATROL], 7);
    militaryFleetAddForce(2, 9, 1);  // a bad kind is refused
    militaryFleetAddForce(40, FLEETFORCE_PATROL, 1);
    EXPECT_EQ(militaryFleets[2].targets[FLEETFORCE_PATROL], 7);
}

TEST_F(FleetsTest, FleetNamesAreReadBounded)
{
    makeFleets();
    std::memset(militaryFleets[4].name, 'X', sizeof militaryFleets[4].name);  // no terminator
    // The name fills its whole field, so reading has to stop at the field's size, 40 characters,
    // and not search on for a zero byte.
    EXPECT_EQ(std::string(militaryFleetName(4)), std::string(40, 'X'));
    EXPECT_STREQ(militaryFleetName(12), "");
}

TEST_F(FleetsTest, MissionsReturnWithAReport)
{
    makeFleets();
    militaryFleets[5].mission = 3;
    // A mission ends in the upkeep of its return turn itself; fleet 6, due one turn later, stays
    // out.
    militaryFleets[5].missionReturnTurn = game.turn;
    militaryFleets[6].mission = 3;
    militaryFleets[6].missionReturnTurn = game.turn + 1;
    reportsClear();
    militaryFleetMissionsTurn();
    EXPECT_EQ(militaryFleets[5].mission, 0);
    EXPECT_EQ(militaryFleets[6].mission, 3);
    // Exactly one title is expected, so a report for the fleet still away would fail here too.
    EXPECT_EQ(reportTitles(), std::vector<std::string>{"Mission"});
}

}  // namespace
