// council_test.cpp: the Great Council: vote chances by bill type, relations, bonuses and
// speech; the Royal House's fixed votes; persuasion; the weighted count (a tie fails);
// the agenda's invariants over many seeds, its slot order from the shuffle source and its
// rolls from the dice; amendments; the gathering and seasons; the
// Emperor's actions with their costs and refusals; the council day in the end of turn;
// and an outcome that does not depend on the council screen.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

#include "court/model/council.h"
#include "court/model/court_services.h"
#include "engine/core/dice.h"
#include "tests/model/turn_test_support.h"
#include "tests/support/start/shuffle_seed.h"

namespace {

class CouncilTest : public TurnTest {
protected:
    void SetUp() override
    {
        TurnTest::SetUp();
        newGameWith(11, 1, 1);
        for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) setHouse(h, RELATIONS_NEUTRAL, 10);
        game.councilSpeech = COUNCILSPEECH_NONE;
    }
    /** A house's relations level, Authority (its weight) and vote bonuses. */
    static void setHouse(int32_t h, int32_t relations, int32_t authority, int32_t bill = 0, int32_t amendment = 0)
    {
        houses[h].attributes[HOUSEATTR_RELATIONS] = relations;
        houses[h].attributes[HOUSEATTR_AUTHORITY] = authority;
        houses[h].attributes[HOUSEATTR_PERSUADED] = 0;
        houses[h].billVoteBonus = bill;
        houses[h].amendmentVoteBonus = amendment;
    }
    /** Only the given bills on the agenda; every roll of every house := roll. */
    static void agendaOf(std::initializer_list<int32_t> bills, int32_t roll)
    {
        for (CCouncilBill& b : councilBills) b.onAgenda = 0;
        for (int32_t b : bills) councilBills[b].onAgenda = 1;
        for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h)
            for (int32_t b = 1; b < COUNCIL_BILL_SLOTS; ++b) houses[h].billVoteRoll[b] = static_cast<int8_t>(roll);
    }
    /** Bills on the agenda. */
    static std::vector<int32_t> agenda()
    {
        std::vector<int32_t> out;
        for (int32_t b = 0; b < COUNCIL_BILL_SLOTS; ++b)
            if (councilBills[b].onAgenda) out.push_back(b);
        return out;
    }
};

TEST_F(CouncilTest, VoteChanceByBillTypeRelationsBonusesAndSpeech)
{
    struct Case {
        int32_t bill, relations, billBonus, amendmentBonus, speech, chance;
    } cases[] = {
        // Desirable: 50 + c + 10 (r - 4); an even chance at relations 4 without bonuses.
        {BILL_FAST_REFORMS, 4, 0, 0, 0, 50},
        {BILL_FAST_REFORMS, 1, 0, 0, 0, 20},
        {BILL_FAST_REFORMS, 6, 40, 0, 0, 100},  // 110 clamped
        {BILL_FAST_REFORMS, 5, 0, 0, 2, 80},    // 50 + 20 + 10
        // Routine: 70 + c + 10 (r - 4).
        {BILL_TAXES_APPROVAL, 4, 0, 0, 0, 70},
        {BILL_TAXES_APPROVAL, 2, 0, 0, 0, 50},
        {BILL_TAXES_APPROVAL, 1, 0, 0, 2, 40},  // a hostile house is not moved by a speech
        // Undesirable: 50 + 10 (4 - r) - c: the bonuses lower the chance to vote FOR.
        {BILL_LEGISLATIVE_STOP, 4, 0, 0, 0, 50},
        {BILL_LEGISLATIVE_STOP, 6, 0, 0, 0, 30},
        {BILL_LEGISLATIVE_STOP, 4, 40, 0, 0, 10},
        {BILL_LEGISLATIVE_STOP, 2, 0, 0, 1, 60},  // 50 + 20 - 10
        {BILL_LEGISLATIVE_STOP, 1, 0, 0, 1, 80},  // hostile: no speech
        {BILL_LEGISLATIVE_STOP, 7, 60, 0, 0, 0},  // -40 clamped
        // Amendment: b + r - 4; at most 3% without an amendment bonus.
        {BILL_AMENDMENT, 7, 0, 0, 0, 3},
        {BILL_AMENDMENT, 4, 0, 0, 0, 0},
        {BILL_AMENDMENT, 1, 0, 0, 0, 0},  // -3 clamped
        {BILL_AMENDMENT, 5, 0, 20, 0, 21},
        {BILL_AMENDMENT, 5, 40, 20, 1, 31},  // the regular bonus does not count
        // A slot without a bill: 50 + c.
        {6, 4, 30, 0, 0, 80},
    };
    for (const Case& c : cases) {
        setHouse(3, c.relations, 10, c.billBonus, c.amendmentBonus);
        game.councilSpeech = c.speech;
        EXPECT_EQ(councilVoteChanceNow(3, c.bill), c.chance)
            << "bill " << c.bill << " relations " << c.relations << " bonus " << c.billBonus << "/" << c.amendmentBonus
            << " speech " << c.speech;
        councilHouseVoteIntentions();
        EXPECT_EQ(houses[3].billVoteChance[c.bill], c.chance) << "stored chance of bill " << c.bill;
    }
}

TEST_F(CouncilTest, TheRoyalHouseAlwaysVotesForTheEmperor)
{
    for (int32_t relations : {1, 4, 7}) {
        for (int32_t bonus : {-500, 0, 100}) {
            setHouse(HOUSE_ROYAL, relations, 20, bonus, bonus);
            for (int32_t roll : {1, 50, 100}) {
                agendaOf({}, roll);
                councilHouseVoteIntentions();
                councilHouseVotes();
                EXPECT_EQ(houses[HOUSE_ROYAL].billVoteBonus, COUNCIL_ROYAL_VOTE_BONUS);
                EXPECT_EQ(houses[HOUSE_ROYAL].amendmentVoteBonus, COUNCIL_ROYAL_VOTE_BONUS);
                for (int32_t bill : {BILL_TAXES_APPROVAL, BILL_FAST_REFORMS, BILL_AMENDMENT})
                    EXPECT_EQ(houses[HOUSE_ROYAL].billVote[bill], COUNCIL_VOTE_FOR) << bill << " roll " << roll;
                for (int32_t bill : {BILL_LEGISLATIVE_STOP, BILL_SLOW_REFORMS, BILL_LOCAL_ADMINISTRATORS})
                    EXPECT_EQ(houses[HOUSE_ROYAL].billVote[bill], COUNCIL_VOTE_AGAINST) << bill << " roll " << roll;
            }
        }
    }
}

TEST_F(CouncilTest, WeightedCountPassesOnlyAMajorityAndATieFails)
{
    // Royal House (weight 30) FOR every desirable bill; the six great houses against it
    // with weights 5 each (30 in all): a tie.
    setHouse(HOUSE_ROYAL, RELATIONS_UNION, 30);
    for (int32_t h = HOUSE_FIRST_GREAT; h <= HOUSE_LAST; ++h) setHouse(h, RELATIONS_HOSTILE, 5);
    agendaOf({BILL_FAST_REFORMS}, 100);                  // chance 20 at hostile relations: roll 100 votes AGAINST
    councilBills[BILL_IMPERIAL_LEGISLATORS].passed = 1;  // not on the agenda: goes out of effect
    int32_t forVotes = 0, againstVotes = 0;
    councilBillTally(BILL_FAST_REFORMS, forVotes, againstVotes);
    EXPECT_EQ(forVotes, 30);
    EXPECT_EQ(againstVotes, 30);
    EXPECT_FALSE(councilBillWinningNow(BILL_FAST_REFORMS));
    councilCountVotes();
    EXPECT_FALSE(councilBillInEffect(BILL_FAST_REFORMS));
    EXPECT_FALSE(councilBillInEffect(BILL_IMPERIAL_LEGISLATORS));

    // One more vote for the Royal House: the bill passes.
    setHouse(HOUSE_ROYAL, RELATIONS_UNION, 31);
    for (int32_t h = HOUSE_FIRST_GREAT; h <= HOUSE_LAST; ++h) setHouse(h, RELATIONS_HOSTILE, 5);
    agendaOf({BILL_FAST_REFORMS}, 100);
    EXPECT_TRUE(councilBillWinningNow(BILL_FAST_REFORMS));
    councilCountVotes();
    EXPECT_TRUE(councilBillInEffect(BILL_FAST_REFORMS));

    // The Royal House's weight doubles with "Votes counting procedure": 2 x 16 > 30.
    setHouse(HOUSE_ROYAL, RELATIONS_UNION, 16);
    for (int32_t h = HOUSE_FIRST_GREAT; h <= HOUSE_LAST; ++h) setHouse(h, RELATIONS_HOSTILE, 5);
    agendaOf({BILL_FAST_REFORMS}, 100);
    game.EMPIREPERK[EMPIREPERK_VOTES_COUNTING] = 1;
    councilCountVotes();
    EXPECT_TRUE(councilBillInEffect(BILL_FAST_REFORMS));
}

TEST_F(CouncilTest, APersuadedHouseVotesAsTheRoyalHouseUntilTheGathering)
{
    setHouse(HOUSE_ROYAL, RELATIONS_UNION, 10);
    setHouse(4, RELATIONS_NEUTRAL, 60);
    houses[4].attributes[HOUSEATTR_PERSUADED] = 1;
    agendaOf({BILL_FAST_REFORMS, BILL_LEGISLATIVE_STOP}, 100);
    for (int32_t b = 1; b < COUNCIL_BILL_SLOTS; ++b) houses[4].billVoteRoll[b] = 1;  // would vote FOR everything
    councilHouseVoteIntentions();
    councilHouseVotes();
    for (int32_t b = 1; b < COUNCIL_BILL_SLOTS; ++b) {
        EXPECT_EQ(houses[4].billVote[b], houses[HOUSE_ROYAL].billVote[b]) << b;
        EXPECT_EQ(councilVoteNow(4, b), houses[HOUSE_ROYAL].billVote[b]) << b;
    }
    EXPECT_EQ(houses[4].billVote[BILL_LEGISLATIVE_STOP], COUNCIL_VOTE_AGAINST);
    councilCountVotes();
    // House 4's 60 votes follow the Royal House: FOR the desirable bill, AGAINST the other.
    EXPECT_TRUE(councilBillInEffect(BILL_FAST_REFORMS));
    EXPECT_FALSE(councilBillInEffect(BILL_LEGISLATIVE_STOP));
    EXPECT_EQ(houses[4].attributes[HOUSEATTR_PERSUADED], 0);
}

TEST_F(CouncilTest, CountingClearsBonusesAndRecordsAmendments)
{
    setHouse(HOUSE_ROYAL, RELATIONS_UNION, 100);
    setHouse(2, RELATIONS_NEUTRAL, 10, 40, 20);
    agendaOf({BILL_AMENDMENT}, 1);
    game.amendmentsPassed[1] = 1;
    game.amendmentsPassed[3] = 1;
    councilCountVotes();
    EXPECT_TRUE(councilBillInEffect(BILL_AMENDMENT));
    const uint8_t expected[6] = {0, 1, 1, 1, 0, 0};  // the first free entry, 2
    EXPECT_EQ(std::memcmp(game.amendmentsPassed, expected, 6), 0);
    EXPECT_EQ(houses[2].billVoteBonus, 0);
    EXPECT_EQ(houses[2].amendmentVoteBonus, 0);

    // Without an amendment passing, the amendment bonus carries over.
    setHouse(2, RELATIONS_NEUTRAL, 10, 40, 20);
    agendaOf({BILL_TAXES_APPROVAL}, 1);
    councilCountVotes();
    EXPECT_EQ(houses[2].billVoteBonus, 0);
    EXPECT_EQ(houses[2].amendmentVoteBonus, 20);

    // With all five passed, bill 1 is no longer put on the agenda, and a passing bill 1
    // changes no entry.
    std::memset(game.amendmentsPassed + 1, 1, 5);
    randomSetSeed(3);
    councilPrepareAgenda();
    EXPECT_FALSE(councilBillOnAgenda(BILL_AMENDMENT));
    agendaOf({BILL_AMENDMENT}, 1);
    councilCountVotes();
    EXPECT_TRUE(councilBillInEffect(BILL_AMENDMENT));
    EXPECT_EQ(councilAmendmentsPassedCount(), 5);
    EXPECT_EQ(game.amendmentsPassed[0], 0);
}

TEST_F(CouncilTest, AgendaInvariantsOverAThousandSeeds)
{
    for (uint32_t seed = 1; seed <= 1000; ++seed) {
        SCOPED_TRACE(seed);
        const int32_t amendments = static_cast<int32_t>(seed % 6);
        std::memset(game.amendmentsPassed, 0, 6);
        for (int32_t k = 1; k <= amendments; ++k) game.amendmentsPassed[k] = 1;
        randomSetSeed(seed);
        councilPrepareAgenda();
        int32_t desirable = 0, undesirable = 0;
        for (int32_t b : agenda()) {
            ASSERT_TRUE(councilBillDefined(b)) << b;
            const int32_t linked = councilBillDefs[static_cast<size_t>(b)].linkedBill;
            if (linked != 0) {
                ASSERT_FALSE(councilBillOnAgenda(linked)) << b << " with " << linked;
            }
            desirable += councilBillGetType(b) == BILLTYPE_DESIRABLE;
            undesirable += councilBillGetType(b) == BILLTYPE_UNDESIRABLE;
        }
        ASSERT_TRUE(councilBillOnAgenda(BILL_TAXES_APPROVAL));
        ASSERT_TRUE(councilBillOnAgenda(BILL_MINISTERS_APPROVAL));
        ASSERT_EQ(councilBillOnAgenda(BILL_AMENDMENT), amendments < COUNCIL_AMENDMENTS);
        ASSERT_EQ(desirable, 2);
        ASSERT_EQ(undesirable, 2);
        ASSERT_FALSE(councilBillOnAgenda(0));
        for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h)
            for (int32_t b = 1; b < COUNCIL_BILL_SLOTS; ++b) {
                ASSERT_GE(houses[h].billVoteRoll[b], 1);
                ASSERT_LE(houses[h].billVoteRoll[b], 100);
                ASSERT_EQ(houses[h].billVote[b], councilVoteNow(h, b));
            }
    }
    // With the shuffle source's test seed: same dice, same agenda and rolls.
    randomSetSeed(77);
    councilPrepareAgenda();
    const std::vector<int32_t> first = agenda();
    int8_t rolls[32];
    std::memcpy(rolls, houses[5].billVoteRoll, 32);
    randomSetSeed(77);
    councilPrepareAgenda();
    EXPECT_EQ(agenda(), first);
    EXPECT_EQ(std::memcmp(rolls, houses[5].billVoteRoll, 32), 0);
}

TEST_F(CouncilTest, TheSlotOrderComesFromTheShuffleSourceAndTheRollsFromTheDice)
{
    // The vote rolls are the dice's first 7 x 31 draws from where the agenda began: the
    // shuffle of the slots draws nothing from the dice.
    randomSetSeed(77);
    councilPrepareAgenda();
    CLocalDice dice(77);
    int8_t rolls[HOUSE_LAST + 1][COUNCIL_BILL_SLOTS] = {};
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h)
        for (int32_t b = COUNCIL_BILL_FIRST; b <= COUNCIL_BILL_LAST; ++b) {
            rolls[h][b] = static_cast<int8_t>(dice.range(1, 100));
            ASSERT_EQ(houses[h].billVoteRoll[b], rolls[h][b]) << h << " " << b;
        }
    EXPECT_EQ(randomGetState(), dice.state());
    // With the slots shuffled from the system's random device, as in the game, the same dice
    // give other agendas, each with two desirable and two undesirable bills, and the same
    // rolls every time.
    std::set<std::vector<int32_t>> agendas;
    {
        const CShuffleDeviceScope device;
        for (int32_t n = 0; n < 20; ++n) {
            randomSetSeed(77);
            councilPrepareAgenda();
            agendas.insert(agenda());
            int32_t desirable = 0, undesirable = 0;
            for (int32_t b : agenda()) {
                desirable += councilBillGetType(b) == BILLTYPE_DESIRABLE;
                undesirable += councilBillGetType(b) == BILLTYPE_UNDESIRABLE;
            }
            ASSERT_EQ(desirable, 2);
            ASSERT_EQ(undesirable, 2);
            for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h)
                ASSERT_EQ(std::memcmp(houses[h].billVoteRoll, rolls[h], sizeof rolls[h]), 0) << h;
            ASSERT_EQ(randomGetState(), dice.state());
        }
    }
    EXPECT_GT(agendas.size(), 1u);
}

TEST_F(CouncilTest, TheOutcomeDoesNotDependOnTheCouncilScreen)
{
    randomSetSeed(5);
    game.councilAgendaOpen = 1;
    councilPrepareAgenda();
    // After the agenda: relations change, a house is persuaded, a speech is chosen.
    setHouse(2, RELATIONS_UNION, 10);
    setHouse(6, RELATIONS_HOSTILE, 25);
    houses[7].attributes[HOUSEATTR_PERSUADED] = 1;
    game.councilSpeech = COUNCILSPEECH_SUPERIOR;
    int32_t stale = 0;
    for (int32_t b = 1; b < COUNCIL_BILL_SLOTS; ++b)
        for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h)
            stale += councilBillOnAgenda(b) && houses[h].billVote[b] != councilVoteNow(h, b);
    ASSERT_GT(stale, 0) << "the changes must move some vote for this test to mean anything";
    std::vector<bool> predicted;
    for (int32_t b = 0; b < COUNCIL_BILL_SLOTS; ++b) predicted.push_back(councilBillWinningNow(b));

    // Once as if the screen had re-evaluated the votes every frame, once untouched.
    const CGame savedGame = game;
    CHouse savedHouses[HOUSE_SLOTS];
    std::memcpy(savedHouses, houses, sizeof houses);
    councilHouseVoteIntentions();
    councilHouseVotes();
    councilCountVotes();
    CCouncilBill seen[COUNCIL_BILL_SLOTS];
    std::memcpy(seen, councilBills, sizeof seen);

    game = savedGame;
    std::memcpy(houses, savedHouses, sizeof houses);
    for (int32_t b = 0; b < COUNCIL_BILL_SLOTS; ++b) councilBills[b].passed = 0;
    councilCountVotes();
    EXPECT_EQ(std::memcmp(seen, councilBills, sizeof seen), 0);
    for (int32_t b = 1; b < COUNCIL_BILL_SLOTS; ++b)
        EXPECT_EQ(councilBillInEffect(b), predicted[static_cast<size_t>(b)] && councilBillOnAgenda(b)) << b;
}

TEST_F(CouncilTest, SpeechIsChosenWithTheAgendaAndChargedAtTheGathering)
{
    game.councilAgendaOpen = 0;
    EXPECT_FALSE(councilSetSpeech(COUNCILSPEECH_SPEECH));
    EXPECT_EQ(councilSpeechRefusal(COUNCILSPEECH_SPEECH), COUNCILREFUSAL_NO_AGENDA);
    game.councilAgendaOpen = 1;
    EXPECT_EQ(councilSpeechRefusal(3), COUNCILREFUSAL_BAD_OPTION);
    EXPECT_FALSE(councilSetSpeech(-1));
    game.focusPoints = 2.0f;
    setHouse(3, 5, 10);
    agendaOf({BILL_FAST_REFORMS}, 71);  // chance 60 without a speech, 80 with the superior one
    councilHouseVoteIntentions();
    councilHouseVotes();
    EXPECT_EQ(houses[3].billVote[BILL_FAST_REFORMS], COUNCIL_VOTE_AGAINST);
    ASSERT_TRUE(councilSetSpeech(COUNCILSPEECH_SUPERIOR));
    EXPECT_EQ(houses[3].billVote[BILL_FAST_REFORMS], COUNCIL_VOTE_FOR);  // at once
    EXPECT_EQ(game.focusPoints, 2.0f);                                   // nothing taken yet
    councilCountVotes();
    EXPECT_EQ(game.focusPoints, -5.0f);  // charged even below zero
    EXPECT_EQ(game.councilSpeech, COUNCILSPEECH_NONE);
    EXPECT_EQ(councilSpeechCost(COUNCILSPEECH_SPEECH), 3);
    EXPECT_EQ(councilSpeechCost(COUNCILSPEECH_NONE), 0);
}

TEST_F(CouncilTest, CallingOnFavorsCostsByRelationsAndIsRefusedWhenItCannotBePaid)
{
    game.councilAgendaOpen = 0;
    struct Cost {
        int32_t relations, cost;
    } costs[] = {{1, 3}, {2, 2}, {3, 2}, {4, 1}, {7, 1}};
    for (const Cost& c : costs) {
        setHouse(5, c.relations, 10);
        EXPECT_EQ(councilFavorCost(5), c.cost) << c.relations;
    }
    setHouse(5, 2, 10, 5, 7);
    houses[5].attributes[HOUSEATTR_FAVORS] = 1;
    houses[6].attributes[HOUSEATTR_PERSUADED] = 1;
    houses[6].billVote[BILL_TAXES_APPROVAL] = COUNCIL_VOTE_AGAINST;
    houses[HOUSE_ROYAL].billVote[BILL_TAXES_APPROVAL] = COUNCIL_VOTE_FOR;
    game.focusPoints = 1.5f;
    EXPECT_EQ(councilFavorRefusal(5), COUNCILREFUSAL_FOCUS_POINTS);
    game.focusPoints = 2.0f;
    EXPECT_EQ(councilFavorRefusal(HOUSE_ROYAL), COUNCILREFUSAL_ROYAL_HOUSE);
    EXPECT_EQ(councilFavorRefusal(8), COUNCILREFUSAL_BAD_HOUSE);
    game.councilAgendaOpen = 1;
    EXPECT_EQ(councilFavorRefusal(5), COUNCILREFUSAL_AGENDA_OPEN);
    game.councilAgendaOpen = 0;
    ASSERT_TRUE(councilCallOnFavors(5));
    EXPECT_EQ(game.focusPoints, 0.0f);
    EXPECT_EQ(houses[5].attributes[HOUSEATTR_FAVORS], 0);
    EXPECT_EQ(houses[5].billVoteBonus, 45);
    EXPECT_EQ(houses[5].amendmentVoteBonus, 27);
    EXPECT_EQ(houses[6].billVote[BILL_TAXES_APPROVAL], COUNCIL_VOTE_FOR);  // the persuaded copy the Royal House
    game.focusPoints = 10.0f;
    EXPECT_EQ(councilFavorRefusal(5), COUNCILREFUSAL_NO_FAVORS);
    EXPECT_FALSE(councilCallOnFavors(5));
    EXPECT_EQ(game.focusPoints, 10.0f);
}

TEST_F(CouncilTest, RequestCostsFallWithTheTurnsSinceTheLastGathering)
{
    struct Case {
        int32_t turnsSince, focus, admin;
    } cases[] = {
        {1, 9, 187}, {10, 9, 160}, {24, 8, 118}, {25, 5, 95}, {49, 3, 23}, {50, 3, 20}, {400, 3, 20},
    };
    game.turn = 500;
    for (const Case& c : cases) {
        game.lastGatheringTurn = game.turn - c.turnsSince;
        int32_t focus = 0, admin = 0;
        councilRequestCost(focus, admin);
        EXPECT_EQ(focus, c.focus) << c.turnsSince;
        EXPECT_EQ(admin, c.admin) << c.turnsSince;
    }
    // A game without a gathering yet (-999) pays the lowest costs.
    game.turn = 3;
    game.lastGatheringTurn = -999;
    int32_t focus = 0, admin = 0;
    councilRequestCost(focus, admin);
    EXPECT_EQ(focus, 3);
    EXPECT_EQ(admin, 20);
}

TEST_F(CouncilTest, ARequestedGatheringIsPaidAndOpensNoSeason)
{
    game.turn = 40;
    game.lastGatheringTurn = 15;  // 25 turns: 5 focus and 95 administrative points
    game.focusPoints = 5.0f;
    game.adminPoints = 94;
    EXPECT_EQ(councilRequestRefusal(), COUNCILREFUSAL_ADMIN_POINTS);
    game.adminPoints = 95;
    game.focusPoints = 4.5f;
    EXPECT_EQ(councilRequestRefusal(), COUNCILREFUSAL_FOCUS_POINTS);
    EXPECT_FALSE(councilRequestGathering());
    game.focusPoints = 5.0f;
    ASSERT_TRUE(councilRequestGathering());
    EXPECT_EQ(game.focusPoints, 0.0f);
    EXPECT_EQ(game.adminPoints, 0);
    EXPECT_EQ(game.gatheringPending, 1);
    EXPECT_EQ(game.gatheringRequested, 1);
    EXPECT_EQ(game.councilAgendaOpen, 1);
    EXPECT_EQ(game.councilScreenPending, 1);
    EXPECT_TRUE(councilBillOnAgenda(BILL_TAXES_APPROVAL));
    EXPECT_EQ(councilRequestRefusal(), COUNCILREFUSAL_AGENDA_OPEN);

    const int32_t season = game.season;
    endTurn();
    EXPECT_EQ(game.season, season);  // a requested gathering opens no season
    EXPECT_EQ(game.lastGatheringTurn, 40);
    EXPECT_EQ(game.gatheringPending, 0);
    EXPECT_EQ(game.gatheringRequested, 0);
    EXPECT_EQ(game.councilAgendaOpen, 0);
}

TEST_F(CouncilTest, ACouncilDayOpensTheAgendaAndTheNextTurnGathers)
{
    game.nextAudienceTurn = game.turn + 1;
    game.audienceNumber = 3;
    game.councilReserved748 = 1;
    endTurn();
    EXPECT_EQ(game.gatheringPending, 1);
    EXPECT_EQ(game.councilAgendaOpen, 1);
    EXPECT_EQ(game.councilScreenPending, 1);
    EXPECT_EQ(game.councilReserved748, 0);
    EXPECT_TRUE(councilBillOnAgenda(BILL_MINISTERS_APPROVAL));
    const int32_t turn = game.turn;
    const int32_t season = game.season;
    endTurn();
    EXPECT_EQ(game.lastGatheringTurn, turn);
    EXPECT_EQ(game.season, season + 1);
    EXPECT_EQ(game.gatheringPending, 0);
    EXPECT_EQ(game.councilAgendaOpen, 0);
    // Only bills that were on the agenda can be in effect now.
    for (int32_t b = 0; b < COUNCIL_BILL_SLOTS; ++b)
        if (councilBillInEffect(b)) {
            EXPECT_TRUE(councilBillOnAgenda(b)) << b;
        }
}

TEST_F(CouncilTest, NewGameStartsWithTheRoutineBillsInEffect)
{
    for (int32_t b = 0; b < COUNCIL_BILL_SLOTS; ++b) {
        EXPECT_EQ(councilBills[b].passed, (b == BILL_TAXES_APPROVAL || b == BILL_MINISTERS_APPROVAL) ? 1 : 0) << b;
        EXPECT_EQ(councilBills[b].onAgenda, 0) << b;
        EXPECT_EQ(councilBills[b].reserved, 0) << b;
    }
    EXPECT_EQ(game.lastGatheringTurn, -999);
    EXPECT_EQ(houses[HOUSE_ROYAL].billVoteChance[BILL_TAXES_APPROVAL], 100);
}

TEST_F(CouncilTest, BillDefinitionsRefuseBadIdsAndLinks)
{
    EXPECT_EQ(councilBillDefs.size(), static_cast<size_t>(COUNCIL_BILL_SLOTS));
    int32_t defined = 0;
    for (int32_t b = 0; b < COUNCIL_BILL_SLOTS; ++b) defined += councilBillDefined(b);
    EXPECT_EQ(defined, 12);
    EXPECT_EQ(councilBillDefs[BILL_FAST_REFORMS].linkedBill, BILL_SLOW_REFORMS);
    EXPECT_EQ(councilBillDefs[BILL_LOCAL_LEGISLATORS].linkedBill, BILL_IMPERIAL_LEGISLATORS);
    EXPECT_EQ(councilBillDefs[BILL_IMPERIAL_ADMINISTRATORS].linkedBill, BILL_LOCAL_ADMINISTRATORS);
    EXPECT_EQ(richTextPlain(councilBillGetEffectText(BILL_IMPERIAL_LEGISLATORS)),
              "Legislation points gain per turn +2.00 till next Great Council.");
    EXPECT_EQ(richTextPlain(councilBillGetEffectText(BILL_TAXES_APPROVAL)),
              "Failure to pass the bill results in -20% Tax Efficiency till next Great Council.");
    EXPECT_STREQ(councilBillGetName(BILL_LOCAL_ADMINISTRATORS), "Local administrators");

    logResetRun();
    for (int32_t id : {32, 0, -1, 1000}) councilBillDefine(id, BILLTYPE_DESIRABLE, "Bad", "Bad", "Bad");
    EXPECT_TRUE(logged("[councilBillAdd] bill id 32 outside 1..31 - ABORTED"));
    EXPECT_TRUE(logged("[councilBillAdd] bill id 1000 outside 1..31 - ABORTED"));
    EXPECT_EQ(councilBillDefs.size(), static_cast<size_t>(COUNCIL_BILL_SLOTS));
    councilBillDefineLink(3, 40);
    EXPECT_TRUE(logged("councilBillDefineLink - invalid ids (one or more bills to link not defined yet) - SKIPPED!"));
    EXPECT_EQ(councilBillDefs[3].linkedBill, 0);
    EXPECT_STREQ(councilBillGetName(40), "???");
    EXPECT_FALSE(councilBillInEffect(32));
    EXPECT_FALSE(councilBillInEffect(-3));
}

}  // namespace
