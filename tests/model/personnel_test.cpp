// personnel_test.cpp: the creation of persons (ranges, offices, traits, names, the rules
// and perks that shift attributes), the derived values (effective attributes, salary,
// weights, corruption), the official tests, the rank steps and the removal of officials.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "court/model/court_services.h"
#include "court/model/personnel.h"
#include "tests/model/court_test_support.h"

namespace {

// Checks how persons are created, rated, paid, tested and removed, working on the global personnel
// list and on the game, house, planet and owner globals. Creation tests seed the random generator,
// create persons and look them up by the returned id, where 0 stands for nobody. The formula tests
// build a plain person instead, change a few fields, call the update or query method and compare
// the result with a table. The fixture adds a fixed turn and some existing owners to the set-up of
// its base class.
class PersonnelTest : public TurnTest {
protected:
    void SetUp() override
    {
        // Runs first, so that the values below stand whatever the base set-up writes.
        TurnTest::SetUp();
        // The expected birth and creation turns are counted back from this 40.
        game.turn = 40;
        game.newGameRunning = 0;
        // A few existing owners for the staff officers' analysed owners.
        for (int32_t o : {3, 4, 9, 16, 17, 21}) owners[o].exists = 1;
    }
};

/** Whether a person holds any trait other than the personalities. */
bool hasOtherTraits(const CPersonnel& p)
{
    // Index 0 is skipped as the blank trait. The personalities are left out as one run from
    // TRAIT_COURAGEOUS to TRAIT_STUBBORN, so their values must stay next to each other.
    for (int32_t t = 1; t < TRAIT_COUNT; ++t)
        if (p.traits[t] && (t < TRAIT_COURAGEOUS || t > TRAIT_STUBBORN)) return true;
    return false;
}

/** Number of personality traits (2..4) a person holds. */
int32_t personalities(const CPersonnel& p)
{
    // The flags are added up, so a result of 1 means exactly one personality as long as the flags
    // hold 0 or 1.
    return p.traits[TRAIT_COURAGEOUS] + p.traits[TRAIT_EASYGOING] + p.traits[TRAIT_STUBBORN];
}

}  // namespace

TEST_F(PersonnelTest, FirstPersonIsIndexOneAfterTheBlankEntry)
{
    EXPECT_TRUE(personnel.empty());
    randomSetSeed(5);
    // The first creation also adds the blank entry at index 0, hence id 1 and a list of two. This
    // keeps 0 free to mean "nobody".
    EXPECT_EQ(personnelCreateByOffice(OFFICE_CLERK), 1);
    ASSERT_EQ(personnel.size(), 2u);
    EXPECT_EQ(personnel[0].alive, 0);
    EXPECT_EQ(personnel[0].office, 0);
    EXPECT_EQ(personnel[0].influenceFloor, INFLUENCE_FLOOR_NONE);
    EXPECT_EQ(personnelCreateByOffice(OFFICE_CLERK), 2);
    // With three entries in the list the valid ids are 1 and 2: the blank entry is refused just
    // like the index past the end.
    EXPECT_FALSE(personnelIdValid(0));
    EXPECT_FALSE(personnelIdValid(3));
    EXPECT_TRUE(personnelIdValid(2));
}

TEST_F(PersonnelTest, CreatedPersonsKeepTheirRangesForEveryOffice)
{
    randomSetSeed(77);
    // Attributes, ranks and traits are drawn at random, so each office is created twelve times to
    // try its ranges with different draws; the fixed seed makes a failure repeatable.
    for (int32_t round = 0; round < 12; ++round) {
        for (int32_t office = 1; office <= OFFICE_SPECIAL_LAST; ++office) {
            SCOPED_TRACE(office);
            const int32_t id = personnelCreateByOffice(office);
            const CPersonnel& p = personnel[static_cast<size_t>(id)];
            EXPECT_EQ(p.alive, 1);
            EXPECT_EQ(p.office, office);
            EXPECT_TRUE(p.sex == 0 || p.sex == 1);
            EXPECT_TRUE(p.ageClass == AGECLASS_ADULT || p.ageClass == AGECLASS_OLD);
            EXPECT_GE(p.portraitSeed, 0);
            EXPECT_LE(p.portraitSeed, 32767);
            // With turn 40 the birth turn lies between 15 and 20.
            EXPECT_GE(p.birthTurn, 40 - 25);
            EXPECT_LE(p.birthTurn, 40 - 20);
            EXPECT_GE(p.randomValue, 30);
            EXPECT_LE(p.randomValue, 70);
            EXPECT_EQ(p.creationTurn, 40);
            EXPECT_EQ(p.lastAudienceTurn, 40);
            for (int32_t v : {p.baseCompetence, p.baseLoyalty, p.baseCharisma}) {
                EXPECT_GE(v, 1);
                EXPECT_LE(v, 25);
            }
            EXPECT_GT(std::strlen(p.firstName), 0u);
            EXPECT_LE(std::strlen(p.firstName), PERSON_NAME_MAX);
            EXPECT_LE(std::strlen(p.surname), PERSON_NAME_MAX);
            // Offices from 26 up are special persons: they get no personality and no other trait.
            const bool special = office >= 26;
            EXPECT_EQ(p.special, special ? 1 : 0);
            if (special) {
                EXPECT_EQ(personalities(p), 0);
                EXPECT_FALSE(hasOtherTraits(p));
                // With no personality flag set, personalityOf() falls back to this value, so its
                // result alone does not prove that the person holds the trait.
                EXPECT_EQ(p.personalityOf(), TRAIT_COURAGEOUS);
            } else {
                EXPECT_EQ(personalities(p), 1);
            }
            // These offices still get their one personality, as checked above, but nothing beyond
            // it.
            const bool noTraits = office == 3 || office == 4 || office == 17 || (office >= 18 && office <= 20);
            if (noTraits) {
                EXPECT_FALSE(hasOtherTraits(p));
            }
            if (office == OFFICE_GOVERNOR) {
                EXPECT_FALSE(p.traits[TRAIT_RICH_FAMILY]);
                EXPECT_FALSE(p.traits[TRAIT_NATURAL_LEADER]);
            }
            if (office != OFFICE_COURTIER) {
                EXPECT_FALSE(p.traits[TRAIT_EDUCATED]);
                EXPECT_FALSE(p.traits[TRAIT_BUREAUCRAT]);
            }
            // Ranks and the officer flag by office.
            if (office == OFFICE_VICE_ADMIRAL) {
                EXPECT_EQ(p.rank, 9);
            }
            if (office == OFFICE_ADMIRAL || office == OFFICE_GENERAL || (office >= 18 && office <= 20)) {
                EXPECT_GE(p.rank, 11);
                EXPECT_LE(p.rank, 14);
            }
            if (office == OFFICE_COMMODORE || office == OFFICE_COLONEL || office == OFFICE_POLITICAL_OFFICER ||
                office == OFFICE_XENO_EXPERT) {
                EXPECT_GE(p.rank, 1);
                EXPECT_LE(p.rank, 2);
            }
            // The flag covers the whole run of offices 12 to 20, including the political officer
            // and the staff offices.
            EXPECT_EQ(p.officer, (office >= 12 && office <= 20) ? 1 : 0);
            if (office == OFFICE_POLITICAL_OFFICER) {
                EXPECT_LE(p.baseCompetence, 10);
                EXPECT_GE(p.baseLoyalty, 16);
            }
            if (office >= 18 && office <= 20) {
                // The three owners must differ pairwise and exist; the six owners marked in
                // SetUp() leave enough to choose from.
                EXPECT_NE(p.staffOwners[0], p.staffOwners[1]);
                EXPECT_NE(p.staffOwners[1], p.staffOwners[2]);
                EXPECT_NE(p.staffOwners[0], p.staffOwners[2]);
                for (int16_t o : p.staffOwners) EXPECT_TRUE(owners[o].exists) << o;
            }
        }
    }
}

TEST_F(PersonnelTest, PreGameCreationIsFiveTurnsEarlier)
{
    game.newGameRunning = 1;
    const int32_t id = personnelCreateByOffice(OFFICE_CLERK);
    // While a new game is being set up, creation is dated five turns back: 40 - 5 = 35.
    EXPECT_EQ(personnel[static_cast<size_t>(id)].creationTurn, 35);
    EXPECT_EQ(personnel[static_cast<size_t>(id)].lastAudienceTurn, 35);
}

TEST_F(PersonnelTest, RulesAndPerksShiftLoyaltyWithoutChangingTheDraws)
{
    // The same seed draws the same person; these switches change only the sum.
    struct Case {
        const char* what;
        int32_t office;
        // Plain function pointers are enough here, because the lambdas capture nothing and write
        // only globals.
        void (*set)();
        // Gives the expected loyalty for a plain one, limits included. With +2, 24 becomes 26 and
        // is cut to 25; with -3, 2 becomes -1 and is raised to 1; for a loyal courtier 2 + 1 = 3
        // is raised to 5.
        int32_t (*expect)(int32_t plain);
    } cases[] = {
        {"Propagandists", OFFICE_CLERK, [] { game.customDynasty.dynastyPerkFlags[DYNASTYPERK_PROPAGANDISTS] = 1; },
         [](int32_t l) { return std::min(l + 2, 25); }},
        {"Surrounded by Traitors", OFFICE_CLERK, [] { rules.extraRules[EXTRARULE_SURROUNDED_BY_TRAITORS] = 1; },
         [](int32_t l) { return std::max(l - 3, 1); }},
        {"loyal courtiers", OFFICE_COURTIER, [] { game.personnelUnlocked[PERSONNELEFFECT_LOYAL_COURTIERS] = 1; },
         [](int32_t l) { return std::min(std::max(l + 1, 5), 25); }},
    };
    for (const Case& c : cases) {
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE(std::string(c.what) + " seed " + std::to_string(seed));
            // The switches are turned off one by one for every seed, since the previous round left
            // its own switched on and the plain person must be made without them.
            personnelClearAll();
            game.customDynasty.dynastyPerkFlags[DYNASTYPERK_PROPAGANDISTS] = 0;
            rules.extraRules[EXTRARULE_SURROUNDED_BY_TRAITORS] = 0;
            game.personnelUnlocked[PERSONNELEFFECT_LOYAL_COURTIERS] = 0;
            randomSetSeed(seed);
            // Taken as a copy, because the list is cleared before the two persons are compared.
            const CPersonnel plain = personnel[static_cast<size_t>(personnelCreateByOffice(c.office))];
            personnelClearAll();
            c.set();
            // Seeding again with the same number replays the same draws, so a difference can come
            // only from the switch.
            randomSetSeed(seed);
            const CPersonnel shifted = personnel[static_cast<size_t>(personnelCreateByOffice(c.office))];
            // Equal competence, charisma and first name show that the switch neither took nor
            // skipped a draw.
            EXPECT_EQ(shifted.baseCompetence, plain.baseCompetence);
            EXPECT_EQ(shifted.baseCharisma, plain.baseCharisma);
            EXPECT_STREQ(shifted.firstName, plain.firstName);
            // The plain value was clamped too: only compare where it was not cut at 1 or 25.
            if (plain.baseLoyalty > 1 && plain.baseLoyalty < 25) {
                EXPECT_EQ(shifted.baseLoyalty, c.expect(plain.baseLoyalty));
            }
        }
    }
}

TEST_F(PersonnelTest, SexAndPeopleArgumentsAreUsedAsGiven)
{
    randomSetSeed(3);
    for (int32_t n = 0; n < 20; ++n) {
        // Sex, age class and people are passed in here, and the person must carry them unchanged.
        const CPersonnel& woman = personnel[static_cast<size_t>(personnelCreate(OFFICE_CLERK, 1, AGECLASS_OLD, 2))];
        EXPECT_EQ(woman.sex, 1);
        EXPECT_EQ(woman.ageClass, AGECLASS_OLD);
        EXPECT_EQ(woman.people, 2);
    }
    // Governors and courtiers are women in about a quarter of the draws; clerks never.
    int32_t women = 0, clerkWomen = 0;
    for (int32_t n = 0; n < 400; ++n) {
        women += personnel[static_cast<size_t>(personnelCreateByOffice(OFFICE_COURTIER))].sex;
        clerkWomen += personnel[static_cast<size_t>(personnelCreateByOffice(OFFICE_CLERK))].sex;
    }
    // A quarter of 400 is 100, and the limits leave 40 on either side, more than four standard
    // deviations (about 8.7 each).
    EXPECT_GT(women, 60);
    EXPECT_LT(women, 140);
    EXPECT_EQ(clerkWomen, 0);
}

TEST_F(PersonnelTest, SalaryTable)
{
    struct Case {
        const char* what;
        int32_t office;
        void (*set)(CPersonnel&);
        int32_t salary;
    } cases[] = {
        {"governor", OFFICE_GOVERNOR, [](CPersonnel&) {}, 2},
        {"governor from a rich family", OFFICE_GOVERNOR, [](CPersonnel& p) { p.traits[TRAIT_RICH_FAMILY] = 1; }, 0},
        {"clerk", OFFICE_CLERK, [](CPersonnel&) {}, 0},
        {"courtier", OFFICE_COURTIER, [](CPersonnel& p) { p.courtier = 1; }, 10},
        {"minister", OFFICE_COURTIER,
         [](CPersonnel& p) {
             p.courtier = 1;
             p.ministry = 2;
         },
         50},
        {"rich minister", OFFICE_COURTIER,
         [](CPersonnel& p) {
             p.courtier = 1;
             p.ministry = 2;
             // A rich family lowers the pay: 50 becomes 16 here, and the governor's 2 becomes 0.
             // Both fit a third with the fraction dropped.
             p.traits[TRAIT_RICH_FAMILY] = 1;
         },
         16},
        {"Advisor and Inspector", OFFICE_COURTIER,
         [](CPersonnel& p) {
             p.courtier = 1;
             // Two titles are held at once, and the expected pay covers both.
             p.titles[TITLE_ADVISOR] = p.titles[TITLE_INSPECTOR] = 1;
         },
         40},
        {"diplomat", OFFICE_COURTIER,
         [](CPersonnel& p) {
             p.courtier = 1;
             p.diplomatPosition = 2;
         },
         20},
        {"Admiral", OFFICE_ADMIRAL, [](CPersonnel& p) { p.officer = 1; }, 16},
        {"General", OFFICE_GENERAL, [](CPersonnel& p) { p.officer = 1; }, 16},
        {"Vice Admiral", OFFICE_VICE_ADMIRAL, [](CPersonnel& p) { p.officer = 1; }, 10},
        {"Commodore", OFFICE_COMMODORE, [](CPersonnel& p) { p.officer = 1; }, 6},
        {"staff", 19, [](CPersonnel& p) { p.officer = 1; }, 6},
    };
    for (const Case& c : cases) {
        // A fresh person per case, so that no flag or title carries over to the next row.
        CPersonnel p = courtPlainPerson(c.office);
        c.set(p);
        // The salary is a stored field: it follows a change of office, title or trait only once
        // this has run.
        p.updateSalary();
        EXPECT_EQ(p.salary, c.salary) << c.what;
    }
}

TEST_F(PersonnelTest, EffectiveAttributes)
{
    // The house's relations move the loyalty of its people. The expected values fit relations
    // minus 4: 6 gives +2 and so 12, 1 gives -3 and so 7.
    houses[3].attributes[HOUSEATTR_RELATIONS] = 6;
    houses[4].attributes[HOUSEATTR_RELATIONS] = 1;
    // A courtier who shares this personality gains 2 competence; one with another personality gets
    // neither bonus nor penalty.
    game.courtDominantPersonality = TRAIT_EASYGOING;
    struct Case {
        const char* what;
        int32_t office;
        void (*set)(CPersonnel&);
        int32_t competence, loyalty, charisma;
    } cases[] = {
        {"plain", OFFICE_CLERK, [](CPersonnel&) {}, 10, 10, 10},
        {"friendly house", OFFICE_CLERK, [](CPersonnel& p) { p.house = 3; }, 10, 12, 10},
        {"hostile house", OFFICE_CLERK, [](CPersonnel& p) { p.house = 4; }, 10, 7, 10},
        {"traitor of a friendly house", OFFICE_CLERK,
         [](CPersonnel& p) {
             p.house = 3;
             // Being a traitor overrides the house bonus: the loyalty is 0, not 12.
             p.traitor = 1;
         },
         10, 0, 10},
        {"courtier of the dominant personality", OFFICE_COURTIER,
         [](CPersonnel& p) {
             p.courtier = 1;
             p.traits[TRAIT_EASYGOING] = 1;
         },
         12, 10, 10},
        {"courtier of another personality", OFFICE_COURTIER,
         [](CPersonnel& p) {
             p.courtier = 1;
             p.traits[TRAIT_STUBBORN] = 1;
         },
         10, 10, 10},
        {"educated minister", OFFICE_COURTIER,
         [](CPersonnel& p) {
             p.courtier = 1;
             p.traits[TRAIT_STUBBORN] = p.traits[TRAIT_EDUCATED] = 1;
             // Education is worth 1 competence to a minister but 2 to the Advisor in the next row,
             // so the post decides the size of the bonus.
             p.ministry = 1;
         },
         11, 10, 10},
        {"educated Advisor", OFFICE_COURTIER,
         [](CPersonnel& p) {
             p.courtier = 1;
             p.traits[TRAIT_STUBBORN] = p.traits[TRAIT_EDUCATED] = 1;
             p.titles[1] = 1;
         },
         12, 10, 10},
        {"leading minister", OFFICE_COURTIER,
         [](CPersonnel& p) {
             p.courtier = 1;
             p.traits[TRAIT_STUBBORN] = p.traits[TRAIT_NATURAL_LEADER] = 1;
             p.ministry = 1;
         },
         10, 10, 12},
        {"leading General", OFFICE_GENERAL,
         [](CPersonnel& p) {
             p.officer = 1;
             // The leader trait adds 2 charisma for a General, while the Commodore below, also an
             // officer, gets nothing from it.
             p.traits[TRAIT_NATURAL_LEADER] = 1;
         },
         10, 10, 12},
        {"leading Commodore", OFFICE_COMMODORE,
         [](CPersonnel& p) {
             p.officer = 1;
             p.traits[TRAIT_NATURAL_LEADER] = 1;
         },
         10, 10, 10},
    };
    for (const Case& c : cases) {
        CPersonnel p = courtPlainPerson(c.office);
        c.set(p);
        p.updateStats();
        EXPECT_EQ(p.competence, c.competence) << c.what;
        EXPECT_EQ(p.loyalty, c.loyalty) << c.what;
        EXPECT_EQ(p.charisma, c.charisma) << c.what;
        // Bonuses go into the effective values only. If they reached the base, each further update
        // would add them again.
        EXPECT_EQ(p.baseCompetence, 10) << c.what;
    }
    // The colleges: governors +1 on all three, officers +2 Competence.
    game.projectState[PROJECT_CIVIL_SERVICE] = PROJECTSTATE_COMPLETED;
    // The projects are completed only after the table has run, since they would shift the governor
    // and officer figures.
    game.projectState[PROJECT_WAR_COLLEGE] = PROJECTSTATE_COMPLETED;
    CPersonnel governor = courtPlainPerson(OFFICE_GOVERNOR);
    governor.updateStats();
    // Three attributes of 10 + 1 make 33.
    EXPECT_EQ(governor.competence + governor.loyalty + governor.charisma, 33);
    CPersonnel officer = courtPlainPerson(OFFICE_COLONEL);
    officer.officer = 1;
    officer.updateStats();
    EXPECT_EQ(officer.competence, 12);
}

TEST_F(PersonnelTest, WeightsAndFactors)
{
    // The seats are taken at the edges of the weight bands: 7 still weighs 4, 8 drops to 2 and 16
    // to 1. Seat 0 weighs as much as seat 1. The weights are exact in binary, so comparing them
    // for equality holds.
    for (auto [seat, weight] :
         {std::pair{0, 4.0f}, {1, 4.0f}, {7, 4.0f}, {8, 2.0f}, {15, 2.0f}, {16, 1.0f}, {24, 1.0f}}) {
        CPersonnel p = courtPlainPerson(OFFICE_COURTIER);
        p.courtSeat = seat;
        EXPECT_EQ(p.getCourtRankWeight(), weight) << seat;
    }
    CPersonnel p = courtPlainPerson(OFFICE_COURTIER);
    EXPECT_EQ(p.getOfficeWeight(), 0.0f);
    p.diplomatPosition = 1;
    EXPECT_EQ(p.getOfficeWeight(), 1.5f);
    // Posts add up: 1.5 for the diplomat and as much again for the Advisor title.
    p.titles[TITLE_ADVISOR] = 1;
    EXPECT_EQ(p.getOfficeWeight(), 3.0f);

    // Corruption: 0 without the trait; by position with it.
    PLANET_NUM = 10;
    lastPlanet = 9;
    // A governor's corruption is spread over the planets the empire owns; four of them give the
    // factor 0.25 below.
    owners[OWNER_EMPIRE].planetCount = 4;
    planets[5].cities = 500;
    planets[5].megalopolis = 1;
    CPersonnel courtier = courtPlainPerson(OFFICE_COURTIER);
    courtier.courtier = 1;
    courtier.courtSeat = 3;
    courtier.ministry = 1;
    // The trait is the gate: without it seat and ministry count for nothing.
    EXPECT_EQ(courtier.getCorruptionFactor(), 0.0f);
    courtier.traits[TRAIT_CORRUPTED] = 1;
    // Seat 3 brings 4 and the ministry the other 3, so 7 x 0.4 = 2.8.
    EXPECT_FLOAT_EQ(courtier.getCorruptionFactor(), 7.0f * 0.4f);
    CPersonnel governor = courtPlainPerson(OFFICE_GOVERNOR);
    governor.traits[TRAIT_CORRUPTED] = 1;
    governor.planet = 5;
    // The cities and the megalopolis together make 0.5 + 3.0 = 3.5, and a quarter of that is
    // 0.875.
    EXPECT_FLOAT_EQ(governor.getCorruptionFactor(), 0.25f * (0.5f + 3.0f));
    // With no owned planet there is nothing to divide by, and the result is the small fixed value
    // 0.01.
    owners[OWNER_EMPIRE].planetCount = 0;
    EXPECT_FLOAT_EQ(governor.getCorruptionFactor(), 0.01f);
    CPersonnel admiral = courtPlainPerson(OFFICE_ADMIRAL);
    admiral.officer = 1;
    admiral.traits[TRAIT_CORRUPTED] = 1;
    EXPECT_FLOAT_EQ(admiral.getCorruptionFactor(), 0.5f);
    EXPECT_EQ(admiral.getMilitaryRankWeight(), 5);
    // Bureaucracy: the courtier's court weight x 0.5, anyone else 0.01.
    courtier.traits[TRAIT_BUREAUCRAT] = 1;
    // The same court weight of 7 as in the corruption check, halved.
    EXPECT_FLOAT_EQ(courtier.getBureaucratBonus(), 3.5f);
    admiral.traits[TRAIT_BUREAUCRAT] = 1;
    EXPECT_FLOAT_EQ(admiral.getBureaucratBonus(), 0.01f);
}

TEST_F(PersonnelTest, CourtierTestMovesInfluenceByTheRoll)
{
    struct Case {
        int32_t value, roll;
        bool educated;
        // Expected change of influence, made of a step of 1 for missing or beating the roll and a
        // further 3 for a clear gap. For 1 against 25, 0.75 x 25 = 18.75 lies above 1, so -1 and
        // -3 give -4; for 25 against 1, 25 lies above 1.5, so +1 and +3 give 4.
        int32_t change;
    } cases[] = {
        {10, 20, false, -4},                                         // 0.75 x 20 = 15 > 10: -3; below the roll: -1
        {14, 20, false, -4}, {15, 20, false, -1},                    // 15 is not above 15: only the -1
        {20, 10, false, 4},                                          // above the roll: +1; 20 > 1.5 x 10: +3
        {15, 10, false, 1},                                          // 15 is not above 15: only the +1
        {16, 10, false, 4},  {10, 10, false, 0},  {7, 10, true, 0},  // Educated: 10 against 10
        {1, 25, false, -4},  {25, 1, false, 4},
    };
    for (const Case& c : cases) {
        CPersonnel p = courtPlainPerson(OFFICE_COURTIER);
        // Starting at 50 leaves room for a change in both directions.
        p.influence = 50;
        if (c.educated) p.traits[TRAIT_EDUCATED] = 1;
        // Sets the generator so that the next draw from 1 to 25 gives the wanted roll. It has to
        // stand right before the test, because a draw in between would use that roll up.
        courtSeedForRoll(1, 25, c.roll);
        EXPECT_EQ(p.courtierTest(c.value), c.roll);
        EXPECT_EQ(p.influence, 50 + c.change) << c.value << " against " << c.roll;
    }
    // The official test: the value (+3 educated) against the roll.
    CPersonnel q = courtPlainPerson(OFFICE_GOVERNOR);
    courtSeedForRoll(1, 25, 12);
    // A roll equal to the value still passes; 13 against 12 is the first to fail.
    EXPECT_TRUE(q.passOfficialTest(12));
    courtSeedForRoll(1, 25, 13);
    EXPECT_FALSE(q.passOfficialTest(12));
    q.traits[TRAIT_EDUCATED] = 1;
    courtSeedForRoll(1, 25, 15);
    // Education lifts 12 to 15, which just reaches the roll.
    EXPECT_TRUE(q.passOfficialTest(12));
}

TEST_F(PersonnelTest, MilitaryRankStepsStayWithinElevenToFourteen)
{
    randomSetSeed(11);
    // A copy, so the rank steps below leave the entry in the list untouched.
    CPersonnel vice = personnel[static_cast<size_t>(personnelCreateByOffice(OFFICE_VICE_ADMIRAL))];
    ASSERT_EQ(vice.rank, 9);
    logResetRun();
    // Rank 9 lies outside the 11 to 14 range. A step up would give 10, so it is refused and
    // logged, and the step down is refused too; the rank stays 9 both times.
    EXPECT_FALSE(vice.increaseMilitaryRankByOne());
    EXPECT_TRUE(logged("CPersonnel::increaseOrDecreaseMilitaryRankByOne - Rank #10 unsupported!\n"));
    EXPECT_FALSE(vice.decreaseMilitaryRankByOne());
    EXPECT_EQ(vice.rank, 9);
    CPersonnel admiral = courtPlainPerson(OFFICE_ADMIRAL);
    admiral.rank = 11;
    // 11 is the lower end, so the step down is refused; three steps up then reach 14, where the
    // next one is refused without changing the rank.
    EXPECT_FALSE(admiral.decreaseMilitaryRankByOne());
    EXPECT_TRUE(admiral.increaseMilitaryRankByOne());
    EXPECT_TRUE(admiral.increaseMilitaryRankByOne());
    EXPECT_TRUE(admiral.increaseMilitaryRankByOne());
    EXPECT_EQ(admiral.rank, 14);
    EXPECT_FALSE(admiral.increaseMilitaryRankByOne());
    EXPECT_EQ(admiral.rank, 14);
    EXPECT_STREQ(admiral.militaryOfficeName(), "Admiral");
    EXPECT_STREQ(courtPlainPerson(OFFICE_POLITICAL_OFFICER).militaryOfficeName(), "Political Officer");
    // An office outside the military yields a placeholder text, so the result can be printed as it
    // is.
    EXPECT_STREQ(courtPlainPerson(OFFICE_GOVERNOR).militaryOfficeName(), "???");
    // Fleet officers are not one unbroken run: 15 is left out between 14 and 16, and the staff
    // offices 18 to 20 do not count either.
    for (int32_t office = 1; office <= 30; ++office)
        EXPECT_EQ(courtPlainPerson(office).isFleetOfficer(),
                  office == 12 || office == 13 || office == 14 || office == 16 || office == 17)
            << office;
}

TEST_F(PersonnelTest, OfficerUpdateRaisesCompetenceOnceForOfficesTwelveToSixteen)
{
    int32_t ids[7];
    // Offices 11 to 17 put one office on each side of the 12 to 16 range that gets the raise.
    for (int32_t k = 0; k < 7; ++k) ids[k] = courtAppend(courtPlainPerson(11 + k, 10));
    // The result is 8 for seven persons, which matches the list size with the blank entry counted.
    EXPECT_EQ(personnelUpdateAll(PERSONNELUPDATE_OFFICER_COMPETENCE), 8);
    for (int32_t k = 0; k < 7; ++k) {
        const int32_t office = 11 + k;
        EXPECT_EQ(personnel[static_cast<size_t>(ids[k])].baseCompetence, (office >= 12 && office <= 16) ? 11 : 10)
            << office;
    }
    EXPECT_EQ(personnelUpdateStatsAll(), 8);
    // ids[1] holds office 12 and was raised from 10 to 11. The plain update recalculates without
    // raising the base again, so the raise depends on the flag passed above.
    EXPECT_EQ(personnel[static_cast<size_t>(ids[1])].baseCompetence, 11);
    // The blank entry is never written.
    EXPECT_EQ(personnel[0].salary, 0);
    EXPECT_EQ(personnel[0].competence, 0);
}

TEST_F(PersonnelTest, FindOrCreateReturnsTheLatestHolderEvenWhenGone)
{
    randomSetSeed(8);
    const int32_t a = personnelCreateByOffice(40);
    const int32_t b = personnelCreateByOffice(40);
    personnel[static_cast<size_t>(b)].alive = 0;
    // The search goes by office alone and takes the latest match, so a caller can get a person who
    // is no longer alive and must check that himself.
    EXPECT_EQ(personnelFindOrCreateByOffice(40), b);
    EXPECT_NE(a, b);
    const size_t before = personnel.size();
    const int32_t c = personnelFindOrCreateByOffice(41);
    // Nobody held office 41, so one person is created; the blank entry exists already and the list
    // grows by just one.
    EXPECT_EQ(personnel.size(), before + 1);
    EXPECT_EQ(personnel[static_cast<size_t>(c)].office, 41);
}

TEST_F(PersonnelTest, RemovingOfficials)
{
    PLANET_NUM = 10;
    lastPlanet = 9;
    randomSetSeed(21);
    const int32_t governor = personnelCreateGovernor(4);
    ASSERT_GT(governor, 0);
    // Creation links both ways: the person is given the planet, and the planet stores his id.
    EXPECT_EQ(planets[4].governor, governor);
    EXPECT_EQ(personnelGovernorOfPlanet(4), governor);
    EXPECT_EQ(personnelCreateGovernor(10), 0);  // outside the galaxy
    // Valid planets run from 1 to 9 here; 0 and 10 give id 0.
    EXPECT_EQ(personnelCreateGovernor(0), 0);

    const int32_t diplomat = personnelCreateByOffice(OFFICE_DIPLOMAT);
    // Set by hand, so that the removal below has a cached id to clear.
    owners[17].diplomatCache = diplomat;
    const int32_t seed = personnel[static_cast<size_t>(diplomat)].portraitSeed;

    EXPECT_TRUE(personnelRemoveOfficial(governor));
    // Removal has to undo the link on the planet as well, or it would keep pointing at a person
    // without office.
    EXPECT_EQ(planets[4].governor, 0);
    EXPECT_EQ(personnelGovernorOfPlanet(4), 0);
    const CPersonnel& g = personnel[static_cast<size_t>(governor)];
    // The entry stays in the list with its fields reset, so the ids of all other persons remain
    // valid.
    EXPECT_EQ(g.alive, 0);
    EXPECT_EQ(g.office, 0);
    EXPECT_EQ(g.planet, 0);

    EXPECT_TRUE(personnelRemoveOfficial(diplomat));
    EXPECT_EQ(owners[17].diplomatCache, 0);
    EXPECT_EQ(personnel[static_cast<size_t>(diplomat)].portraitSeed, seed);  // the reset keeps the looks

    logResetRun();
    // 0 is refused along with the negative and the too large id, which protects the blank entry.
    EXPECT_FALSE(personnelRemoveOfficial(0));
    EXPECT_FALSE(personnelRemoveOfficial(-1));
    EXPECT_FALSE(personnelRemoveOfficial(999));
    EXPECT_TRUE(logged("personnelRemoveOfficial invalid iPerson (out of range)\n"));
    EXPECT_EQ(personnel[0].alive, 0);
}

TEST_F(PersonnelTest, OfSeveralGovernorsOfAPlanetTheLastLivingOneGoverns)
{
    PLANET_NUM = 10;
    lastPlanet = 9;
    randomSetSeed(22);
    const int32_t first = personnelCreateGovernor(4);
    const int32_t other = personnelCreateGovernor(5);
    const int32_t last = personnelCreateGovernor(4);
    // The order of the ids is what "last" refers to, so it is made sure of before the lookups.
    ASSERT_LT(first, other);
    ASSERT_LT(other, last);
    EXPECT_EQ(personnelGovernorOfPlanet(4), last);
    EXPECT_EQ(personnelGovernorOfPlanet(5), other);
    // A dead person still written in the office governs nothing: the one before him does.
    personnel[static_cast<size_t>(last)].alive = 0;
    // The lookup checks that the governor is alive, unlike personnelFindOrCreateByOffice(), which
    // also returns the dead.
    EXPECT_EQ(personnelGovernorOfPlanet(4), first);
    personnel[static_cast<size_t>(first)].alive = 0;
    // With both gone the answer is 0, although their entries still name the planet.
    EXPECT_EQ(personnelGovernorOfPlanet(4), 0);
}

TEST_F(PersonnelTest, HouseNoblesAndServants)
{
    std::strcpy(houses[3].name, "Armistar");
    // The noble takes his people from this field of the house, as checked below.
    houses[3].namingPeople = 2;
    randomSetSeed(31);
    const int32_t noble = personnelCreateRandomHouseNoble(3, 1, AGECLASS_OLD);
    const CPersonnel& n = personnel[static_cast<size_t>(noble)];
    EXPECT_EQ(n.house, 3);
    EXPECT_EQ(n.houseMember, 1);
    EXPECT_EQ(n.memberRole, MEMBERROLE_MEMBER);
    EXPECT_EQ(n.office, OFFICE_NOBLE);
    EXPECT_EQ(n.people, 2);
    EXPECT_EQ(n.sex, 1);
    EXPECT_STREQ(n.surname, "Armistar");
    // First name and surname share 16 characters; "Armistar" uses eight, which leaves eight for
    // the first name.
    EXPECT_LE(std::strlen(n.firstName) + std::strlen(n.surname), 16u);
    // House nobles hold no trait at all, not even the personality that ordinary offices are given.
    for (int32_t t = 0; t < TRAIT_COUNT; ++t) EXPECT_EQ(n.traits[t], 0);

    const int32_t servant = personnelCreateHouseAffiliate(3, 0, OFFICE_SPYMASTER);
    const CPersonnel& s = personnel[static_cast<size_t>(servant)];
    // Servant and member exclude each other, though both carry the house number.
    EXPECT_EQ(s.houseServant, 1);
    EXPECT_EQ(s.houseMember, 0);
    EXPECT_EQ(s.house, 3);
    EXPECT_EQ(s.office, OFFICE_SPYMASTER);
    for (int32_t t = 0; t < TRAIT_COUNT; ++t) EXPECT_EQ(s.traits[t], 0);

    // Royal servants are loyal, others not: the same draws, Loyalty 8 up or 8 down.
    personnelClearAll();
    randomSetSeed(90);
    const int32_t royal = personnelCreateHouseAffiliate(1, 0, OFFICE_SERVANT);
    // The number is copied out because the list is cleared before the second person is made.
    const int32_t royalLoyalty = personnel[static_cast<size_t>(royal)].baseLoyalty;
    personnelClearAll();
    randomSetSeed(90);
    const int32_t other = personnelCreateHouseAffiliate(3, 0, OFFICE_SERVANT);
    // The full gap would be 16, but limits on loyalty can shrink it: with a range of 1 to 25, a
    // drawn 20 would give 25 and 12. Only the order is certain.
    EXPECT_GT(royalLoyalty, personnel[static_cast<size_t>(other)].baseLoyalty);

    logResetRun();
    // An invalid house gives id 0, so callers have to test the result before using it as a person.
    EXPECT_EQ(personnelCreateRandomHouseNoble(8, 0, 1), 0);
    EXPECT_TRUE(logged("personnelCreateRandomHouseNoble invalid house!\n"));
    EXPECT_EQ(personnelCreateHouseAffiliate(-1, 0, OFFICE_SERVANT), 0);
}

TEST_F(PersonnelTest, NoblesOfAHouseGetDistinctFirstNames)
{
    std::strcpy(houses[2].name, "Landurcan");
    randomSetSeed(44);
    std::set<std::string> names;
    for (int32_t n = 0; n < 12; ++n) {
        const CPersonnel& p = personnel[static_cast<size_t>(personnelCreateRandomHouseNoble(2, 0, 1))];
        // insert() reports false in its second part when the name is already in the set, so a
        // repeated first name fails at once.
        EXPECT_TRUE(names.insert(p.firstName).second) << p.firstName;
    }
}

TEST_F(PersonnelTest, SummonsAndQueriesRefuseNobody)
{
    const int32_t id = courtAppend(courtPlainPerson(OFFICE_COURTIER, 10, 10, 17));
    EXPECT_FALSE(personnelIsSummoned(id));
    personnelSetSummoned(id, 5);
    EXPECT_TRUE(personnelIsSummoned(id));
    EXPECT_EQ(personnel[static_cast<size_t>(id)].summonValue, 5);
    // Ids that name nobody are ignored: neither the blank entry nor memory past the end of the
    // list may be written.
    personnelSetSummoned(0, 5);
    personnelSetSummoned(77, 5);
    EXPECT_FALSE(personnelIsSummoned(0));
    EXPECT_EQ(personnel[0].summoned, 0);
    EXPECT_EQ(personnelGetCharisma(id), 17);
    // For an invalid id the query answers 0, which lies below the 1 to 25 range of a created
    // person's base charisma.
    EXPECT_EQ(personnelGetCharisma(0), 0);
    EXPECT_EQ(personnelGetCharisma(-4), 0);
}

TEST_F(PersonnelTest, TraitTable)
{
    EXPECT_STREQ(traitGetDefine(14).name, "Educated");
    EXPECT_EQ(traitGetDefine(14).icon, 4);
    EXPECT_EQ(traitGetDefine(10).kind, 2);
    EXPECT_STREQ(traitGetDefine(3).description,
                 "Characters work together better with other characters of the same personality.");
    // An index without a trait, even a negative one, still yields an entry with an empty name and
    // never a null text, so the name can be read without a check.
    EXPECT_STREQ(traitGetDefine(18).name, "");
    EXPECT_STREQ(traitGetDefine(0).name, "");
    EXPECT_STREQ(traitGetDefine(64).name, "");
    EXPECT_STREQ(traitGetDefine(-1).name, "");
}
