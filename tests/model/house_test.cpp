// house_test.cpp: the noble houses: opinion and relations levels with grudges, agendas
// and rebels; Authority and Monarchism with their caps; the stability and rebel terms;
// wealth and estates; the sharing of fiefs; the houses at new game; the leaders'
// replacement; and the queries.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "court/model/court_services.h"
#include "court/model/house.h"
#include "court/model/personnel.h"
#include "tests/model/court_test_support.h"

namespace {

// Shared starting state for the tests below: seven active houses whose numbers equal their
// indexes, a small galaxy and one clerk. Most tests write raw fields such as opinion bases, fief
// owners or persons, run houseUpdateAll, and then read the derived attributes, so a value set by
// hand in a derived field lasts only until the next update.
class HouseTest : public TurnTest {
protected:
    // The base set-up runs first, and the house ranks, counters and planets are then written on
    // top of it.
    void SetUp() override
    {
        TurnTest::SetUp();
        for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) {
            houses[h].active = 1;
            houses[h].number = static_cast<uint8_t>(h);
        }
        houses[HOUSE_ROYAL].rank = HOUSERANK_EMPEROR;
        houses[2].rank = HOUSERANK_DUKE;
        houses[3].rank = HOUSERANK_COUNT;
        // With the counters and terms at zero, centralization takes nothing from opinion and the
        // Royal House gets no Authority from stability, so each test sees just the terms it sets
        // itself.
        std::fill(std::begin(game.centralizationCounters), std::end(game.centralizationCounters), 0);
        std::fill(std::begin(game.stabilityTerms), std::end(game.stabilityTerms), 0);
        // A small galaxy: planet 1 the capital, no persons.
        PLANET_NUM = 40;
        // Planet ids run from 1 to 39 and equal their index; entry 0 stays unused, which lets
        // fiefs be checked by plain planet number.
        lastPlanet = 39;
        for (int32_t i = 1; i <= lastPlanet; ++i) planets[i].id = i;
        game.capitalPlanet = 1;
        courtAppend(courtPlainPerson(OFFICE_CLERK));  // the blank entry and one person
    }

    /** Makes planets first..last core worlds of the Empire without fief. */
    static void coreWorlds(int32_t first, int32_t last)
    {
        // The flags on the planets and the count in game.coreWorlds are separate data. The count
        // is overwritten and not added to, so coreWorlds(1, 10) leaves 10 whatever was there
        // before, and a test may later change the count alone to move the quotas. The range must
        // stay within 1 to lastPlanet.
        for (int32_t i = first; i <= last; ++i) {
            planets[i].coreWorld = 1;
            planets[i].owner = OWNER_EMPIRE;
            planets[i].fiefHouse = 0;
        }
        game.coreWorlds = last - first + 1;
    }
};

}  // namespace

TEST_F(HouseTest, RelationsLevelFromOpinion)
{
    // Opinion = base + 3 x Monarchism (1 after the update, no members) + agendas (none).
    struct Case {
        int32_t opinion, level;
    } cases[] = {{-150, 1}, {0, 1},   {99, 1},  {100, 2}, {199, 2}, {200, 3}, {300, 4},
                 {399, 4},  {400, 5}, {500, 6}, {599, 6}, {600, 7}, {5000, 7}};
    for (const Case& c : cases) {
        // With a Monarchism base of 0 the total is raised to its minimum of 1, which adds 3 x 1 to
        // the opinion. For a wanted opinion of 100 the base is therefore 97, and the cases land
        // exactly on the level borders, such as 99 for level 1 and 100 for level 2.
        houses[5].attributes[HOUSEATTR_OPINION_BASE] = c.opinion - 3;
        houseUpdateAll();
        EXPECT_EQ(houseGetOpinion(5), c.opinion);
        EXPECT_EQ(houseRelationsLevel(5), c.level) << c.opinion;
        EXPECT_EQ(houses[5].attributes[HOUSEATTR_HOSTILE], c.level == 1 ? 1 : 0) << c.opinion;
    }
}

TEST_F(HouseTest, OpinionTermsAndAgendas)
{
    CHouse& h = houses[6];
    int32_t* a = h.attributes;
    a[HOUSEATTR_OPINION_BASE] = 1000;
    a[HOUSEATTR_MONARCHISM_BASE] = 10;
    game.centralizationCounters[0] = 2;
    a[HOUSEATTR_GRUDGES] = 1;
    houseUpdateAll();
    // Starting from 1000, the centralization counter at 2 and the single grudge take 30 each, and
    // Monarchism 10 gives back 3 x 10, so the result is 970.
    EXPECT_EQ(houseGetOpinion(6), 1000 - 30 - 30 + 30);

    // Each case sets the house field that its agenda looks at. Ministers bring 20 each and 60 more
    // from the second on: 2 give 40 + 60 = 100 and 3 give 60 + 60 = 120. Court influence brings 5
    // a point (12 gives 60) and honorary titles 2 each (3 give 6), while having none of the wanted
    // thing turns the bonus into a penalty.
    struct Case {
        int32_t agenda;
        void (*set)(CHouse&);
        int32_t bonus;
    } cases[] = {
        {AGENDA_RULING_DYNASTY, [](CHouse&) {}, 0},
        {AGENDA_DESIRES_THRONE, [](CHouse&) {}, -100},
        {AGENDA_RIVAL, [](CHouse&) {}, -100},
        {AGENDA_FEUD, [](CHouse&) {}, -100},
        {AGENDA_ALLY, [](CHouse&) {}, 100},
        {AGENDA_MINISTRIES, [](CHouse& x) { x.ministers = 0; }, -100},
        {AGENDA_MINISTRIES, [](CHouse& x) { x.ministers = 1; }, 20},
        {AGENDA_MINISTRIES, [](CHouse& x) { x.ministers = 2; }, 100},
        {AGENDA_MINISTRIES, [](CHouse& x) { x.ministers = 3; }, 120},
        {AGENDA_COURT_INFLUENCE, [](CHouse& x) { x.courtInfluence = 0; }, -100},
        {AGENDA_COURT_INFLUENCE, [](CHouse& x) { x.courtInfluence = 12; }, 60},
        {AGENDA_HONORARY_TITLES, [](CHouse& x) { x.honoraryTitles = 0; }, -50},
        {AGENDA_HONORARY_TITLES, [](CHouse& x) { x.honoraryTitles = 3; }, 6},
        {36, [](CHouse&) {}, 0},
    };
    for (const Case& c : cases) {
        // The whole record is saved and put back, because h refers to the entry in houses and a
        // leftover agenda would be added to the next case's total. No update runs inside the loop:
        // it would recount ministers and honorary titles from the persons and wipe out what the
        // setter wrote.
        CHouse saved = h;
        c.set(h);
        // An agenda that is not held gives 0 even when its condition is already met, so the flag
        // is tested before the amount.
        EXPECT_EQ(houseAgendaOpinionBonus(c.agenda, 6), 0) << "not held";
        h.attributes[c.agenda] = 1;
        EXPECT_EQ(houseAgendaOpinionBonus(c.agenda, 6), c.bonus) << c.agenda;
        EXPECT_EQ(houseAgendaOpinionTotal(6), c.bonus) << c.agenda;
        h = saved;
    }
}

TEST_F(HouseTest, RelationsCapFromGrudgesAgendasAndRebellion)
{
    // Grudges lower the cap from 7 by one each but not below 2, so 5, 6 and 40 grudges all give 2.
    // Agendas 29, 30 and 31 set caps of 5, 4 and 2, and the lowest cap wins instead of the
    // reductions adding up: 4 grudges with agenda 29 give min(7 - 4, 5) = 3. Negative grudges
    // raise the cap past 7, as -3 gives 10.
    struct Case {
        int32_t grudges;
        int32_t agendas[2];
        int32_t cap;
    } cases[] = {
        {0, {0, 0}, 7},  {1, {0, 0}, 6},  {5, {0, 0}, 2},   {6, {0, 0}, 2},  {40, {0, 0}, 2},  {0, {29, 0}, 5},
        {0, {30, 0}, 4}, {0, {31, 0}, 2}, {0, {30, 31}, 2}, {4, {29, 0}, 3}, {-3, {0, 0}, 10},
    };
    for (const Case& c : cases) {
        CHouse& h = houses[4];
        // Clearing all attributes drops the grudges and agendas of the previous case. The opinion
        // base of 2000 then puts the opinion far above the 600 needed for level 7, so the cap
        // alone decides the level.
        std::memset(h.attributes, 0, sizeof h.attributes);
        h.attributes[HOUSEATTR_OPINION_BASE] = 2000;
        h.attributes[HOUSEATTR_GRUDGES] = c.grudges;
        for (int32_t ag : c.agendas)
            if (ag) h.attributes[ag] = 1;
        EXPECT_EQ(houseRelationsCap(4), c.cap) << c.grudges << " " << c.agendas[0] << " " << c.agendas[1];
        houseUpdateAll();
        // The cap may be above 7, but the level itself ends at 7, hence the min for the case with
        // cap 10.
        EXPECT_EQ(houseRelationsLevel(4), std::min(7, c.cap));
    }
    // The last case left a cap of 10 and a very high opinion, so level 1 here comes from the
    // rebellion alone, which overrides both.
    houses[4].attributes[HOUSEATTR_JOINED_REBELS] = 1;
    houseUpdateAll();
    EXPECT_EQ(houseRelationsLevel(4), 1);
    EXPECT_TRUE(houseJoinedRebellion(4));
    // Reasonable agendas clear 29..31 at every update, also ones gained later.
    houses[4].attributes[HOUSEATTR_JOINED_REBELS] = 0;
    game.EMPIREPERK[EMPIREPERK_REASONABLE_AGENDAS] = 1;
    houses[4].attributes[AGENDA_FEUD] = 1;
    houses[4].attributes[AGENDA_RIVAL] = 1;
    houses[4].attributes[AGENDA_ALLY] = 1;
    houseUpdateAll();
    EXPECT_EQ(houses[4].attributes[AGENDA_FEUD], 0);
    EXPECT_EQ(houses[4].attributes[AGENDA_RIVAL], 0);
    EXPECT_EQ(houses[4].attributes[AGENDA_ALLY], 1);
    // The perk was in force before this agenda was set, so the clearing has to happen on each
    // update and not once when the perk is gained. The ally agenda lies outside the cleared range
    // and survives.
    houses[4].attributes[AGENDA_DESIRES_THRONE] = 1;
    houseUpdateAll();
    EXPECT_EQ(houses[4].attributes[AGENDA_DESIRES_THRONE], 0);
}

TEST_F(HouseTest, RoyalHouseKeepsItsLevelAndOpinionBase)
{
    houses[HOUSE_ROYAL].attributes[HOUSEATTR_RELATIONS] = 7;
    houses[HOUSE_ROYAL].attributes[HOUSEATTR_OPINION_BASE] = 999;
    // Six grudges would cap another house at level 2. The Royal House keeps its 7, so neither the
    // opinion nor the cap is applied to its stored level.
    houses[HOUSE_ROYAL].attributes[HOUSEATTR_GRUDGES] = 6;
    houseUpdateAll();
    EXPECT_EQ(houseRelationsLevel(HOUSE_ROYAL), 7);
    EXPECT_EQ(houses[HOUSE_ROYAL].attributes[HOUSEATTR_OPINION_BASE], 999);
}

TEST_F(HouseTest, AuthorityAndMonarchismWithTheirCaps)
{
    // House 5: 4 ministers (counted 3), 30 Empire-owned fiefs (counted 24), estate 3,
    // court influence 9, members adding Authority 4 and Monarchism 2; the head adds nothing.
    for (int32_t k = 0; k < 4; ++k) {
        CPersonnel p = courtPlainPerson(OFFICE_COURTIER);
        p.courtier = 1;
        p.ministry = static_cast<uint8_t>(k + 1);
        p.house = 5;
        courtAppend(p);
    }
    CPersonnel member = courtPlainPerson(OFFICE_NOBLE);
    member.house = 5;
    member.houseMember = 1;
    member.memberRole = MEMBERROLE_MEMBER;
    member.addNobleStats(4, 2);
    // Three title flags are set, yet the house is expected to have 2 honorary titles, so not every
    // title flag a person holds is counted.
    member.titles[8] = member.titles[11] = member.titles[TITLE_ADVISOR] = 1;
    courtAppend(member);
    // The head and the dead person are copies of the member with the same 4 Authority and 2
    // Monarchism. If either were added in, the member terms would read 8 and 4 instead of 4 and 2.
    CPersonnel head = member;
    head.memberRole = MEMBERROLE_HEAD;
    courtAppend(head);
    CPersonnel gone = member;
    gone.alive = 0;
    courtAppend(gone);
    for (int32_t i = 1; i <= 30; ++i) {
        planets[i].fiefHouse = 5;
        planets[i].owner = OWNER_EMPIRE;
        planets[i].cities = 2;
    }
    planets[31].fiefHouse = 5;  // not the Empire's: not counted
    planets[31].owner = 17;
    houses[5].estateLevel = 3;
    houses[5].courtInfluence = 9;
    houses[5].attributes[HOUSEATTR_AUTHORITY_BASE] = 12;
    houses[5].attributes[HOUSEATTR_MONARCHISM_BASE] = 10;
    houseUpdateAll();
    const CHouse& h = houses[5];
    // The plain counts are stored without limits, while the points use the limited ones: 3
    // ministers give 3 x 5 = 15 Authority and 3 x 3 = 9 Monarchism, and 24 fiefs give half their
    // number, 12, to both. The estate gives 2 a level, and court influence 9 is halved and rounded
    // down to 4.
    EXPECT_EQ(h.ministers, 4);
    EXPECT_EQ(h.fiefsHeld, 30);
    EXPECT_EQ(h.fiefCities, 60);
    EXPECT_EQ(h.honoraryTitles, 2);
    EXPECT_EQ(h.attributes[HOUSEATTR_AUTHORITY_MEMBERS], 4);
    EXPECT_EQ(h.attributes[HOUSEATTR_MONARCHISM_MEMBERS], 2);
    EXPECT_EQ(h.attributes[HOUSEATTR_AUTHORITY_MINISTRIES], 15);
    EXPECT_EQ(h.attributes[HOUSEATTR_MONARCHISM_MINISTRIES], 9);
    EXPECT_EQ(h.attributes[HOUSEATTR_AUTHORITY_FIEFS], 12);
    EXPECT_EQ(h.attributes[HOUSEATTR_MONARCHISM_FIEFS], 12);
    EXPECT_EQ(h.attributes[HOUSEATTR_AUTHORITY_ESTATE], 6);
    EXPECT_EQ(h.attributes[HOUSEATTR_AUTHORITY_COURT], 4);
    EXPECT_EQ(h.attributes[HOUSEATTR_AUTHORITY], 12 + 4 + 15 + 12 + 6 + 4);
    EXPECT_EQ(h.attributes[HOUSEATTR_MONARCHISM], 10 + 2 + 9 + 12);
    // The vote weight of a house is its total Authority, here 12 + 4 + 15 + 12 + 6 + 4 = 53.
    EXPECT_EQ(houseVoteWeight(5), 53);

    // Recomputing changes nothing.
    const CHouse before = houses[5];
    const CGame gameBefore = game;
    houseUpdateAll();
    EXPECT_EQ(std::memcmp(&before, &houses[5], sizeof before), 0);
    EXPECT_EQ(std::memcmp(&gameBefore, &game, sizeof game), 0);
}

TEST_F(HouseTest, TotalsAreAtLeastOneAndTheRoyalHouseGainsFromStability)
{
    houses[6].attributes[HOUSEATTR_AUTHORITY_BASE] = -40;
    houses[6].attributes[HOUSEATTR_MONARCHISM_BASE] = -40;
    // The update reads stability before it writes the nobles' new term. The first run sees 89 and
    // gives nothing, then stores (1 + 1 + 1 + 1 + 1 + 1) / 5 = 1 as that term.
    game.stabilityTerms[STABILITYTERM_BASE] = 89;
    houseUpdateAll();
    EXPECT_EQ(houses[6].attributes[HOUSEATTR_AUTHORITY], 1);
    EXPECT_EQ(houses[6].attributes[HOUSEATTR_MONARCHISM], 1);
    EXPECT_EQ(houses[HOUSE_ROYAL].attributes[HOUSEATTR_AUTHORITY_STABILITY], 0);
    // The nobles' term (house 1..6 Monarchism / 5) is part of the stability read next.
    game.stabilityTerms[STABILITYTERM_BASE] = 90 - game.stabilityTerms[STABILITYTERM_NOBLE_MONARCHISM];
    houseUpdateAll();
    EXPECT_EQ(houses[HOUSE_ROYAL].attributes[HOUSEATTR_AUTHORITY_STABILITY], 9);
    houses[2].attributes[HOUSEATTR_AUTHORITY_STABILITY] = 5;  // only the Royal House's is recomputed
    houseUpdateAll();
    EXPECT_EQ(houses[2].attributes[HOUSEATTR_AUTHORITY_STABILITY], 5);
    houses[HOUSE_ROYAL].attributes[HOUSEATTR_MONARCHISM_BASE] = 24;
    houseUpdateAll();
    EXPECT_EQ(game.stabilityTerms[STABILITYTERM_NOBLE_MONARCHISM], (24 + 1 + 1 + 1 + 1 + 1) / 5);
    houses[7].attributes[HOUSEATTR_MONARCHISM_BASE] = 500;  // house 7 is not counted
    houseUpdateAll();
    EXPECT_EQ(game.stabilityTerms[STABILITYTERM_NOBLE_MONARCHISM], 29 / 5);
}

TEST_F(HouseTest, NoblesSecretlySupportingRebels)
{
    // Levels of houses 2..7: 1, 2, 3, 4, 5, 7 give 5 x (3 + 2 + 1) = 30.
    const int32_t opinions[6] = {0, 100, 200, 300, 400, 600};
    // Only levels below Neutral (4) add to the rebels, 5 for each step under it: level 1 gives 15,
    // level 2 gives 10 and level 3 gives 5. The 3 taken off each base makes up for the minimum
    // Monarchism.
    for (int32_t h = 2; h <= 7; ++h) houses[h].attributes[HOUSEATTR_OPINION_BASE] = opinions[h - 2] - 3;
    houseUpdateAll();
    EXPECT_EQ(game.rebelPrepNobles, 30);
}

TEST_F(HouseTest, WealthAndEstates)
{
    struct Case {
        int32_t wealth, estate;
        int32_t wealthMin, wealthMax, estateAfter;
    } cases[] = {
        {5000, 3, 5000, 5000, 3},       {5001, 3, 4901, 5001, 3}, {64000, 3, 63900, 64000, 3},
        {65100, 3, 25000, 25100, 4},     // 65000 or more after spending: the estate costs 40000
        {200000, 1, 179900, 180000, 2},  // 35000 reached: costs 20000, one step a turn
    };
    for (const Case& c : cases) {
        // Yearly spending is random, between 0 and 100, so each case is tried with 20 seeds and
        // checked against a range. Wealth and estate are set again for every seed, since the turn
        // changes both.
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            randomSetSeed(seed);
            houses[4].wealth = c.wealth;
            houses[4].estateLevel = c.estate;
            houseEndTurn();
            EXPECT_GE(houses[4].wealth, c.wealthMin) << c.wealth;
            EXPECT_LE(houses[4].wealth, c.wealthMax) << c.wealth;
            EXPECT_EQ(houses[4].estateLevel, c.estateAfter) << c.wealth;
        }
    }
    // The Royal House neither spends nor builds here.
    houses[HOUSE_ROYAL].wealth = 900000;
    houses[HOUSE_ROYAL].estateLevel = 3;
    houseEndTurn();
    EXPECT_EQ(houses[HOUSE_ROYAL].wealth, 900000);
    EXPECT_EQ(houses[HOUSE_ROYAL].estateLevel, 3);
}

// The quotas are cut down to whole worlds first and the remainder is handed out from house 1 on,
// so that their sum equals the number of core worlds: 3 + 2 + 1 + 1 + 1 + 1 + 1 = 10.
TEST_F(HouseTest, FiefQuotasByRank)
{
    // 10 core worlds: 20% 2, 17% 1, 15% 1, 12% 1 each; the 2 left go to houses 1 and 2.
    coreWorlds(1, 10);
    houseUpdateAll();
    houseDistributeFiefs();
    const int32_t want[8] = {0, 3, 2, 1, 1, 1, 1, 1};
    for (int32_t h = 1; h <= 7; ++h) {
        EXPECT_EQ(houses[h].attributes[HOUSEATTR_FIEF_QUOTA], want[h]) << h;
        EXPECT_EQ(houses[h].fiefsHeld, want[h]) << h;
    }
    // Every core world went to a house, in planet order.
    EXPECT_EQ(planets[1].fiefHouse, 1);
    EXPECT_EQ(planets[3].fiefHouse, 1);
    EXPECT_EQ(planets[4].fiefHouse, 2);
    EXPECT_EQ(planets[10].fiefHouse, 7);
    // Counting again from the planets must agree with the numbers the distribution left in
    // fiefsHeld.
    houseUpdateAll();
    for (int32_t h = 1; h <= 7; ++h) EXPECT_EQ(houses[h].fiefsHeld, want[h]);

    // Extra fiefs granted and revoked shift the target, never below 0.
    houses[5].attributes[HOUSEATTR_EXTRA_FIEFS] = 2;
    houses[6].attributes[HOUSEATTR_EXTRA_FIEFS] = -9;
    // The target is the quota plus the extra fiefs, cut off at 0: house 5 gets 1 + 2 = 3, and
    // house 6 gets 1 - 9 = -8, which becomes 0. The stored extra value stays at -9.
    EXPECT_EQ(houseGetFiefTarget(5), 3);
    EXPECT_EQ(houseGetFiefTarget(6), 0);
    EXPECT_EQ(houseGetExtraFiefs(6), -9);

    // No core worlds: quotas 0.
    game.coreWorlds = 0;
    houseDistributeFiefs();
    for (int32_t h = 1; h <= 7; ++h) EXPECT_EQ(houses[h].attributes[HOUSEATTR_FIEF_QUOTA], 0);
}

TEST_F(HouseTest, HomeworldAndCapitalAreNeverRevoked)
{
    coreWorlds(1, 10);
    game.coreWorlds = 0;  // every target 0
    for (int32_t i = 1; i <= 10; ++i) planets[i].fiefHouse = static_cast<int8_t>(i <= 5 ? 1 : 3);
    houses[HOUSE_ROYAL].homeworld = 1;
    houses[3].homeworld = 8;
    // The fiefs were assigned by hand, so the update brings fiefsHeld in line with the planets
    // before the distribution runs.
    houseUpdateAll();
    houseDistributeFiefs();
    EXPECT_EQ(planets[1].fiefHouse, 1);  // the capital and homeworld
    for (int32_t i = 2; i <= 5; ++i) EXPECT_EQ(planets[i].fiefHouse, 0) << i;
    EXPECT_EQ(planets[8].fiefHouse, 3);
    EXPECT_EQ(planets[6].fiefHouse, 0);
    EXPECT_EQ(houses[HOUSE_ROYAL].fiefsHeld, 1);
    EXPECT_EQ(houses[3].fiefsHeld, 1);

    // The capital is kept by the Royal House even when it is not its homeworld.
    houses[HOUSE_ROYAL].homeworld = 2;
    planets[2].fiefHouse = 1;
    houseUpdateAll();
    houseDistributeFiefs();
    EXPECT_EQ(planets[1].fiefHouse, 1);
    EXPECT_EQ(planets[2].fiefHouse, 1);
}

TEST_F(HouseTest, RevocationsHappenBeforeGrants)
{
    // Houses 2 and 3 hold too many, house 1 too few: the worlds revoked from houses 2
    // and 3 (lower in planet order) are granted to house 1, which comes first.
    coreWorlds(1, 10);
    // All ten worlds are taken, so house 1 could get nothing if grants came first. Revoking frees
    // 1 to 3 from house 2 and 6 to 9 from house 3; house 1 then takes the three lowest, and the
    // other four fill the single places of houses 4 to 7.
    for (int32_t i = 1; i <= 10; ++i) planets[i].fiefHouse = static_cast<int8_t>(i <= 5 ? 2 : 3);
    houses[2].homeworld = 5;
    houses[3].homeworld = 10;
    houseUpdateAll();
    houseDistributeFiefs();
    // Targets 3, 2, 1, 1, 1, 1, 1: house 2 keeps 4 and 5, house 3 keeps 10.
    EXPECT_EQ(planets[4].fiefHouse, 2);
    EXPECT_EQ(planets[5].fiefHouse, 2);
    EXPECT_EQ(planets[10].fiefHouse, 3);
    EXPECT_EQ(planets[1].fiefHouse, 1);
    EXPECT_EQ(planets[2].fiefHouse, 1);
    EXPECT_EQ(planets[3].fiefHouse, 1);
    for (int32_t h = 1; h <= 7; ++h) EXPECT_EQ(houses[h].fiefsHeld, houseGetFiefTarget(h)) << h;
}

TEST_F(HouseTest, QueriesAndTheirRefusals)
{
    houses[2].attributes[HOUSEATTR_FED_SHARES] = 300;
    houses[3].attributes[HOUSEATTR_FED_SHARES] = 100;
    EXPECT_FLOAT_EQ(houseFedSharePercent(2), 75.0f);
    // With no shares held at all, the result is 0 and no division by the zero total takes place.
    houses[2].attributes[HOUSEATTR_FED_SHARES] = houses[3].attributes[HOUSEATTR_FED_SHARES] = 0;
    EXPECT_EQ(houseFedSharePercent(2), 0.0f);
    for (int32_t h = 1; h <= 7; ++h) houses[h].income = 700;
    houses[1].income = 1400;
    // The average covers all seven houses: (1400 + 6 x 700) / 7 = 800, times 2 gives 1600.
    EXPECT_EQ(houseAverageIncomeTimes(2.0f), 1600);
    // Difficulty 5 leaves income unchanged and each step away from it shifts it by 15%: level 3
    // gives 1400 x 0.7 = 980 and level 7 gives 1400 x 1.3 = 1820.
    game.difficulty = 3;
    EXPECT_EQ(houseIncomeScaled(1, 1.0f), 980);
    game.difficulty = 7;
    EXPECT_EQ(houseIncomeScaled(1, 1.0f), 1820);
    game.difficulty = 5;
    EXPECT_EQ(houseIncomeScaled(1, 1.0f), 1400);
    houses[HOUSE_ROYAL].attributes[HOUSEATTR_AUTHORITY] = 30;
    EXPECT_EQ(houseVoteWeight(HOUSE_ROYAL), 30);
    game.EMPIREPERK[EMPIREPERK_VOTES_COUNTING] = 1;
    EXPECT_EQ(houseVoteWeight(HOUSE_ROYAL), 60);

    EXPECT_STREQ(houseRelationLevelName(1), "Hostile");
    EXPECT_STREQ(houseRelationLevelName(7), "Union");
    EXPECT_STREQ(houseRelationLevelName(0), "???");
    EXPECT_STREQ(houseRelationLevelName(8), "???");
    EXPECT_EQ(houseRelationLevelColor(1), 5);
    EXPECT_EQ(houseRelationLevelColor(3), 9);
    EXPECT_EQ(houseRelationLevelColor(4), 8);
    EXPECT_EQ(houseRelationLevelColor(6), 6);
    EXPECT_EQ(houseRelationLevelColor(7), 7);
    EXPECT_EQ(houseRelationLevelColor(0), 2);
    EXPECT_EQ(houseFiefSharePercent(HOUSE_ROYAL), 20);
    EXPECT_EQ(houseFiefSharePercent(0), 0);

    // House numbers and attribute indexes out of range are refused: getters return a neutral
    // value, and setters are called to show that they return normally.
    logResetRun();
    EXPECT_STREQ(houseGetName(9), "???");
    EXPECT_EQ(houseGetWealth(-1), 0);
    houseAddWealth(8, 100);
    houseResetSeasonalGifts(8);
    EXPECT_EQ(houseGetAttribute(2, 224), 0);
    houseSetAttribute(2, -1, 5);
    EXPECT_TRUE(logged("houseGetName"));
    EXPECT_EQ(houseRelationsLevel(0), RELATIONS_NEUTRAL);
    // The sum would exceed the largest 32-bit signed value, so wealth stops at 2147483647 instead
    // of wrapping to a negative amount.
    houses[4].wealth = 2147483000;
    houseAddWealth(4, 1000000);
    EXPECT_EQ(houses[4].wealth, 2147483647);

    // The agenda and perk lookups below read tables that this call fills, so it has to come first.
    // An agenda number without a definition, such as 27, is named with question marks.
    houseDefinitionsInit();
    EXPECT_STREQ(houseAgendaGetName(30), "Rival of the Royal House");
    EXPECT_STREQ(houseAgendaGetName(27), "???");
    EXPECT_EQ(houseAgendaGetColor(28), 26);
    EXPECT_EQ(houseAgendaGetColor(34), 25);
    EXPECT_EQ(houseAgendaGetColor(31), 23);
    EXPECT_STREQ(housePerks[3].name, "Military Instructors");
    EXPECT_EQ(housePerks[3].count, 2);
    EXPECT_EQ(housePerks[3].kinds[1], 25);
    EXPECT_EQ(housePerks[3].subtypes[1], 6);
    EXPECT_FALSE(houseHasPerk(2, 4));
    logResetRun();
    // Effects go to the perk begun last, without naming it again. A perk has room for 12, so the
    // thirteenth is dropped with a log message and the count stays at 12.
    housePerkBegin(5, "Full", "x.png");
    for (int32_t k = 0; k < 13; ++k) housePerkAddEffect(1, k, 1);
    EXPECT_EQ(housePerks[5].count, 12);
    EXPECT_TRUE(logged("[housePerkDefineTechEffect] out of effect Ids!\n"));
}

TEST_F(HouseTest, ReplacingTheLeaders)
{
    std::strcpy(houses[3].name, "Armistar");
    randomSetSeed(9);
    // The ids are kept because the old leaders remain in the table after their replacement, marked
    // as not alive, and are looked up again by id.
    const int32_t head = personnelCreateRandomHouseNoble(3, 0, AGECLASS_OLD);
    personnel[static_cast<size_t>(head)].office = OFFICE_NOBLE_COUNT;
    personnel[static_cast<size_t>(head)].memberRole = MEMBERROLE_HEAD;
    houses[3].head = head;
    const int32_t spouse = personnelCreateRandomHouseNoble(3, 1, AGECLASS_OLD);
    personnel[static_cast<size_t>(spouse)].office = OFFICE_NOBLE_LORD;
    personnel[static_cast<size_t>(spouse)].memberRole = MEMBERROLE_SPOUSE;
    logResetRun();
    houseReplaceLeaders(3);
    EXPECT_TRUE(logged("houseReplaceLeaders(3) Armistar\n"));
    EXPECT_EQ(personnel[static_cast<size_t>(head)].alive, 0);
    EXPECT_EQ(personnel[static_cast<size_t>(spouse)].alive, 0);
    const int32_t newHead = houses[3].head;
    ASSERT_TRUE(personnelIdValid(newHead));
    EXPECT_NE(newHead, head);
    const CPersonnel& h = personnel[static_cast<size_t>(newHead)];
    EXPECT_EQ(h.office, OFFICE_NOBLE_COUNT);
    EXPECT_EQ(h.memberRole, MEMBERROLE_HEAD);
    EXPECT_EQ(h.sex, 0);
    EXPECT_EQ(h.ageClass, AGECLASS_ADULT);
    // One head and one spouse means that the replaced pair no longer counts as family, although
    // their entries still exist.
    const CHouseFamily f = courtHouseFamily(3);
    EXPECT_EQ(f.heads, 1);
    EXPECT_EQ(f.spouses, 1);

    // Each call has a single thing wrong, so the message shows which check stopped it: the house
    // number, the member rank, or a valid request for a house that has no such person.
    logResetRun();
    houseReplaceLeaders(0);
    EXPECT_TRUE(logged("[houseReplaceLeaders] Invalid house Id! - ABORTED\n"));
    houseReplaceMemberByRank(3, 1);
    EXPECT_TRUE(logged("[houseReplaceMemberByRank] MemberRank not supported! - ABORTED\n"));
    houseReplaceMemberByRank(8, 3);
    EXPECT_TRUE(logged("[houseReplaceMemberByRank] Invalid house Id! - ABORTED\n"));
    houseReplaceMemberByRank(6, 3);
    EXPECT_TRUE(logged("[houseReplaceMemberByRank] Not found! - ???\n"));
}

TEST_F(HouseTest, MinistersOfNoHouseAreCountedFromScratch)
{
    CPersonnel minister = courtPlainPerson(OFFICE_COURTIER);
    minister.courtier = 1;
    minister.ministry = 4;
    minister.house = 0;
    courtAppend(minister);
    // Persons without a house are tallied in entry 0, which must be cleared at each update like
    // the real houses; if it were skipped, the second update would leave 2 ministers there.
    houseUpdateAll();
    houseUpdateAll();
    EXPECT_EQ(houses[0].ministers, 1);
    for (int32_t h = 1; h <= 7; ++h) EXPECT_EQ(houses[h].ministers, 0);
}
