// court_newgame_test.cpp: the court of a new game: seven houses with their families and
// servants, 24 seated courtiers, the first ministers, Advisors and diplomats, the
// houses' opinions and agendas by game mode, the set-up of the Royal House, and the
// invariants over many seeds; the same seed gives the same court.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "court/model/court_services.h"
#include "court/model/house.h"
#include "tests/model/court_test_support.h"

namespace {

// Both helpers work on the global tables, so a test can rebuild the court many times without a new
// galaxy. courtAgain does the rebuild and expectNewGameCourt only checks the result, whatever the
// seed or game mode.
class CourtNewGameTest : public TurnTest {
protected:
    /** The houses and the court again on the galaxy of the running game, from a seed. */
    static void courtAgain(uint32_t seed)
    {
        // Persons are cleared before the governors, because a planet names its governor by person
        // number and an old number would point into the new list. The seed is set after the
        // clearing and before houseNewGame, so the houses and the court draw from the start of
        // that seed's sequence.
        personnelClearAll();
        for (int32_t i = 0; i < PLANET_HARD_NUM; ++i) planets[i].governor = 0;
        randomSetSeed(seed);
        houseNewGame();
        personnelNewGame();
        governorsEnsureAssigned();
        courtUpdate();
        houseUpdateAll();
        houseDistributeFiefs();
    }

    /** Checks the court as a new game leaves it. */
    static void expectNewGameCourt()
    {
        // An empty string means that no invariant is broken; otherwise the text appears in the
        // failure message.
        EXPECT_EQ(courtCheckInvariants(), "");
        for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) {
            SCOPED_TRACE(h);
            const CHouseFamily f = courtHouseFamily(h);
            EXPECT_EQ(f.heads, 1);
            EXPECT_EQ(f.spouses, 1);
            // The Royal House must have exactly 4 members, while a great house may have 4 or 6.
            EXPECT_TRUE(f.members == 4 || (h != HOUSE_ROYAL && f.members == 6)) << f.members;
            EXPECT_EQ(f.servants, 9);
            const CPersonnel& head = personnel[static_cast<size_t>(houses[h].head)];
            EXPECT_EQ(head.sex, houses[h].headIsWoman);
            const int32_t rank = houses[h].rank;
            // The head's office follows the house's rank: rank 3 gives 10, rank 2 gives 9 and the
            // rest 8. The Royal House is decided first, so its rank plays no part.
            const int32_t office = h == HOUSE_ROYAL ? OFFICE_EMPEROR : (rank == 3 ? 10 : (rank == 2 ? 9 : 8));
            EXPECT_EQ(head.office, office);
            EXPECT_STREQ(head.surname, houses[h].name);
        }
        int32_t ministers = 0, advisors = 0, diplomats = 0, courtiers = 0;
        // Starts at 1 because person 0 stands for nobody: a planet's governor or a department's
        // minister of 0 means the post is empty.
        for (size_t i = 1; i < personnel.size(); ++i) {
            const CPersonnel& p = personnel[i];
            if (!p.alive || !p.courtier) continue;
            ++courtiers;
            EXPECT_GE(p.house, HOUSE_ROYAL);
            EXPECT_LE(p.house, HOUSE_LAST);
            if (p.ministry) {
                ++ministers;
                // Each ministry belongs to a fixed house, one number higher: the minister of
                // ministry 3 comes from house 4. As ministry 0 means none, no minister comes from
                // house 1.
                EXPECT_EQ(p.house, p.ministry + 1);
                EXPECT_TRUE(p.traits[TRAIT_AFFILIATED]);
            }
            if (p.titles[TITLE_ADVISOR]) {
                ++advisors;
                EXPECT_EQ(p.house, HOUSE_ROYAL);
            }
            if (p.diplomatPosition) ++diplomats;
            // A new court starts with no difference between current influence and the value kept
            // for the start of the turn.
            EXPECT_EQ(p.influenceTurnStart, p.influence);
        }
        EXPECT_EQ(courtiers, 24);
        EXPECT_EQ(ministers, 6);
        EXPECT_EQ(advisors, 2);
        EXPECT_GE(diplomats, 1);
        // The count of six ministers alone would still pass if two held the same ministry, so each
        // department is asked for its own.
        for (int32_t d = DEPARTMENT_FIRST; d <= DEPARTMENT_LAST; ++d) EXPECT_NE(departmentGetMinister(d), 0) << d;
    }
};

}  // namespace

TEST_F(CourtNewGameTest, EveryGameModeGivesTheWholeCourt)
{
    for (int32_t mode = 1; mode <= 4; ++mode) {
        SCOPED_TRACE(mode);
        startAgain();
        // The seeds are 101 to 104, one for each mode, and only mode 2 plays with the old empire.
        newGameWith(100 + static_cast<uint32_t>(mode), 1, mode, mode == 2 ? EMPIREAGE_OLD : EMPIREAGE_YOUNG);
        expectNewGameCourt();
        // Every Empire planet of kind 1 has its governor.
        for (int32_t i = 1; i <= lastPlanet; ++i)
            if (planets[i].owner == OWNER_EMPIRE && planets[i].systemKind == SYSTEMKIND_NORMAL &&
                planets[i].protectorateRace <= 1) {
                EXPECT_NE(planets[i].governor, 0) << i;
                // The link must hold in both directions: the planet names the person, and the
                // search by planet finds that same person.
                EXPECT_EQ(personnelGovernorOfPlanet(i), planets[i].governor) << i;
            }
        // The fiefs follow the quotas after the first turn's distribution.
        for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) EXPECT_LE(houses[h].fiefsHeld, game.coreWorlds);
        EXPECT_EQ(houses[HOUSE_ROYAL].attributes[HOUSEATTR_RELATIONS], RELATIONS_UNION);
    }
}

TEST_F(CourtNewGameTest, InvariantsHoldOverTwoHundredSeeds)
{
    // The galaxy is made once; the loop replaces only houses, persons and governors, which keeps
    // 200 rounds affordable.
    newGameWith(7, 1, 1);
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        // Cycles through the modes: seed 1 gives mode 2, seed 3 gives mode 4 and seed 4 gives mode
        // 1, so each mode gets 50 seeds.
        game.gameMode = 1 + static_cast<int32_t>(seed % 4);
        courtAgain(seed);
        expectNewGameCourt();
        // Stops at the first bad seed, which the trace names, instead of repeating the failure for
        // the seeds after it.
        if (HasFailure()) break;
    }
}

TEST_F(CourtNewGameTest, SameSeedSameCourt)
{
    newGameWith(31, 1, 1);
    // Both tables are copied before startAgain, since the second game is built in the same
    // globals.
    const std::vector<CPersonnel> persons = personnel;
    std::vector<uint8_t> houseBytes(sizeof houses);
    std::memcpy(houseBytes.data(), houses, sizeof houses);
    startAgain();
    newGameWith(31, 1, 1);
    // Must stop the test on a difference, because the memcmp below reads as many records from the
    // second list as the first one holds.
    ASSERT_EQ(persons.size(), personnel.size());
    EXPECT_EQ(std::memcmp(persons.data(), personnel.data(), sizeof(CPersonnel) * persons.size()), 0);
    EXPECT_EQ(std::memcmp(houseBytes.data(), houses, sizeof houses), 0);
}

TEST_F(CourtNewGameTest, OpinionsAndAgendasByGameMode)
{
    newGameWith(5, 1, 1);
    for (int32_t mode : {1, 2, 3}) {
        for (uint32_t seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE(std::to_string(mode) + " seed " + std::to_string(seed));
            game.gameMode = mode;
            courtAgain(seed);
            // The mode moves the opinion bases of the great houses by a fixed amount. Taking it
            // off again lets one set of numbers serve all modes: a friend stored as 750 in mode 2
            // or 450 in mode 3 comes out as 550.
            const int32_t shift = mode == 2 ? 200 : (mode == 3 ? -100 : 0);
            // The barons: one friend (550), one rival (250), one aggrieved (300, 2 grudges).
            int32_t friends = 0, rivals = 0, aggrieved = 0;
            for (int32_t h = 4; h <= 7; ++h) {
                const int32_t* a = houses[h].attributes;
                const int32_t base = a[HOUSEATTR_OPINION_BASE] - shift;
                if (base == 550) ++friends;
                if (base == 250 && a[AGENDA_RIVAL] == 1) ++rivals;
                if (base == 300 && a[HOUSEATTR_GRUDGES] == 2) {
                    ++aggrieved;
                    // Only mode 3 makes the aggrieved baron a rival too. The rival counted above
                    // stays distinct, as its base is 250 and not 300.
                    EXPECT_EQ(a[AGENDA_RIVAL], mode == 3 ? 1 : 0);
                }
            }
            EXPECT_EQ(friends, 1);
            EXPECT_EQ(rivals, 1);
            EXPECT_EQ(aggrieved, 1);
            // The Duke and the Count: one 200..300 with a grudge, the other 300..400.
            const int32_t* duke = houses[2].attributes;
            const int32_t* count = houses[3].attributes;
            EXPECT_EQ(duke[HOUSEATTR_GRUDGES] + count[HOUSEATTR_GRUDGES], 1);
            // The grudge tells the two houses apart, not the opinion, because 300 is allowed in
            // both ranges. The sum of 1 checked above means that one of them has it.
            const int32_t* grudging = duke[HOUSEATTR_GRUDGES] ? duke : count;
            const int32_t* other = duke[HOUSEATTR_GRUDGES] ? count : duke;
            EXPECT_GE(grudging[HOUSEATTR_OPINION_BASE] - shift, 200);
            EXPECT_LE(grudging[HOUSEATTR_OPINION_BASE] - shift, 300);
            EXPECT_GE(other[HOUSEATTR_OPINION_BASE] - shift, 300);
            EXPECT_LE(other[HOUSEATTR_OPINION_BASE] - shift, 400);
            // Every great house desires something; the Royal House holds the mandate.
            for (int32_t h = 2; h <= 7; ++h) {
                const int32_t* a = houses[h].attributes;
                EXPECT_GE(a[AGENDA_MINISTRIES] + a[AGENDA_COURT_INFLUENCE] + a[AGENDA_HONORARY_TITLES], 1);
                EXPECT_EQ(a[AGENDA_RULING_DYNASTY], 0);
                // The value scales with rank: a house of rank 3 lies between 15 and 45, and its
                // shares below are 400 + 300 = 700.
                EXPECT_GE(a[HOUSEATTR_NEWGAME_VALUE], 5 * houses[h].rank);
                EXPECT_LE(a[HOUSEATTR_NEWGAME_VALUE], 15 * houses[h].rank);
                EXPECT_EQ(a[HOUSEATTR_FED_SHARES], 400 + 100 * houses[h].rank);
            }
            EXPECT_EQ(houses[HOUSE_ROYAL].attributes[AGENDA_RULING_DYNASTY], 1);
            // The Royal House's base is compared without the shift, so it is 999 in all three
            // modes.
            EXPECT_EQ(houses[HOUSE_ROYAL].attributes[HOUSEATTR_OPINION_BASE], 999);
            EXPECT_EQ(houses[HOUSE_ROYAL].attributes[HOUSEATTR_FED_SHARES], 800);
            EXPECT_GE(houses[HOUSE_ROYAL].attributes[HOUSEATTR_NEWGAME_VALUE], 20 + 90);
        }
    }
}

TEST_F(CourtNewGameTest, ServantsBribedAndRecruited)
{
    newGameWith(5, 1, 1);
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        courtAgain(seed);
        for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) {
            int32_t bribed = 0, spies = 0;
            for (const CPersonnel& p : personnel) {
                if (!p.alive || p.house != h) continue;
                if (!p.houseServant) {
                    // Family members and others who are not servants carry neither flag; the sum
                    // tests both at once.
                    EXPECT_EQ(p.eventFlags[PERSONEVENT_BRIBED] + p.eventFlags[PERSONEVENT_SPY], 0);
                    continue;
                }
                bribed += p.eventFlags[PERSONEVENT_BRIBED];
                spies += p.eventFlags[PERSONEVENT_SPY];
            }
            EXPECT_EQ(bribed, h == HOUSE_ROYAL ? 0 : 1) << h;
            // A great house has one or two spies among its servants but exactly one bribed
            // servant; the Royal House has neither.
            EXPECT_GE(spies, h == HOUSE_ROYAL ? 0 : 1) << h;
            EXPECT_LE(spies, h == HOUSE_ROYAL ? 0 : 2) << h;
        }
    }
}

TEST_F(CourtNewGameTest, RoyalHouseFromTheSetUp)
{
    // The set-up has to be filled in before newGameWith, which builds the Royal House from it.
    std::strcpy(game.customDynasty.houseName, "Vantoria");
    std::strcpy(game.customDynasty.rulerName, "Aurelianamaximilliana");  // 21 letters: cut to 20
    game.customDynasty.crestId = 5;                                      // house 2's crest
    game.customDynasty.colourIndex = 7;                                  // house 7's colour scheme
    game.customDynasty.portraitSeed = 40000;
    game.customDynasty.old = 1;
    game.rulerIsEmpress = 1;
    newGameWith(12, 1, 1);
    const CHouse& royal = houses[HOUSE_ROYAL];
    EXPECT_STREQ(royal.name, "Vantoria");
    EXPECT_EQ(royal.crest, 5);
    EXPECT_EQ(royal.colourScheme, 7);
    // House 2 gives up crest 5 to the Royal House and gets 8, so the two don't share one. House 7
    // likewise gives up colour scheme 7 and gets 1, the scheme the Royal House has when nothing is
    // entered.
    EXPECT_EQ(houses[2].crest, 8);
    EXPECT_EQ(houses[7].colourScheme, 1);
    EXPECT_EQ(houses[7].uniformColour, 1);
    const CPersonnel& ruler = personnel[static_cast<size_t>(royal.head)];
    EXPECT_STREQ(ruler.firstName, "Aurelianamaximillian");
    EXPECT_STREQ(ruler.surname, "Vantoria");
    EXPECT_EQ(ruler.portraitSeed, 40000);
    EXPECT_EQ(ruler.ageClass, AGECLASS_OLD);
    EXPECT_EQ(ruler.sex, 1);
    EXPECT_EQ(royalHouseHead(), royal.head);
    // The spouse is stored directly after the head, so head + 1 finds the consort.
    const CPersonnel& consort = personnel[static_cast<size_t>(royal.head + 1)];
    EXPECT_EQ(consort.memberRole, MEMBERROLE_SPOUSE);
    EXPECT_EQ(consort.sex, 0);
    EXPECT_EQ(consort.ageClass, AGECLASS_OLD);
    EXPECT_STREQ(houseGetName(1), "Vantoria");

    // Nothing entered: "Celestio", crest 9, colour scheme 1 (house 2 keeps its own).
    startAgain();
    newGameWith(12, 1, 1);
    EXPECT_STREQ(houses[HOUSE_ROYAL].name, "Celestio");
    EXPECT_EQ(houses[HOUSE_ROYAL].crest, 9);
    EXPECT_EQ(houses[HOUSE_ROYAL].colourScheme, 1);
    EXPECT_EQ(houses[2].crest, 5);
    EXPECT_EQ(houses[2].colourScheme, 2);
    EXPECT_EQ(houses[4].headIsWoman, 1);
    EXPECT_EQ(houses[3].headIsWoman, 0);
    // Colours from the strips by colour scheme; the dark colour is 0.6 of the base.
    for (int32_t h = 1; h <= 7; ++h) {
        const CHouse& house = houses[h];
        EXPECT_NE(house.baseColour[0] + house.baseColour[1] + house.baseColour[2], 0) << h;
        // The cast drops the fraction: a base of 101 gives 60.6 and is stored as 60.
        for (int32_t k = 0; k < 3; ++k) EXPECT_EQ(house.darkColour[k], static_cast<uint8_t>(house.baseColour[k] * 0.6));
    }
    EXPECT_EQ(std::memcmp(houses[1].baseColour, houses[2].baseColour, 3) != 0, true);
}

TEST_F(CourtNewGameTest, DiplomatPositions)
{
    newGameWith(5, 1, 1);
    // Three major races and the minor races get positions: the courtiers of seats 9..12
    // when the court is founded (the pre-game turn may reseat them by influence).
    int32_t majors = 0;
    for (int32_t o = 2; o < OWNER_SLOTS; ++o)
        if (owners[o].exists && owners[o].civilizedFlag && owners[o].majorRace) ++majors;
    // With more than three major races the extra one would fall back to position 1, and the count
    // below would no longer speak of the minor races alone.
    ASSERT_LE(majors, 3);
    int32_t minorDiplomats = 0;
    for (size_t i = 1; i < personnel.size(); ++i) {
        const CPersonnel& p = personnel[i];
        if (p.diplomatPosition == 1) {
            ++minorDiplomats;
            EXPECT_TRUE(p.courtier) << i;
        }
    }
    EXPECT_EQ(minorDiplomats, 1);
    // A fourth major race keeps position 1 and no courtier is its diplomat.
    for (int32_t o : {16, 17, 18, 19}) {
        // courtAgain leaves the owners alone, so these four forced major races are still there
        // when the positions are handed out.
        owners[o].exists = 1;
        owners[o].civilizedFlag = 1;
        owners[o].majorRace = 1;
    }
    // Clears the log first, so the message can only come from the rebuild that follows.
    logResetRun();
    courtAgain(3);
    EXPECT_TRUE(logged("[personnelNewGame] Too many major races! - out of DIPLOMAT_ positions!\n"));
    // Positions go out in order of owner slot, starting at 2. Slots 16 to 18 use up 2, 3 and 4,
    // and slot 19 is left with 1.
    EXPECT_EQ(owners[16].diplomatSlot, 2);
    EXPECT_EQ(owners[17].diplomatSlot, 3);
    EXPECT_EQ(owners[18].diplomatSlot, 4);
    EXPECT_EQ(owners[19].diplomatSlot, 1);
    EXPECT_EQ(owners[OWNER_EMPIRE].diplomatSlot, 0);
    // Index 0 collects the courtiers without a position, and index 5 shows that nobody got one
    // past the last.
    int32_t positions[6] = {};
    for (const CPersonnel& p : personnel)
        if (p.alive && p.courtier && p.diplomatPosition < 6) ++positions[p.diplomatPosition];
    EXPECT_EQ(positions[1], 1);
    EXPECT_EQ(positions[2], 1);
    EXPECT_EQ(positions[3], 1);
    EXPECT_EQ(positions[4], 1);
    EXPECT_EQ(positions[5], 0);
}
