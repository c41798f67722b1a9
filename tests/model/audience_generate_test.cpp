// audience_generate_test.cpp: the audience day's generators with scripted dice (the
// banquet, the caps of the court and management audiences, house politics by game mode,
// the rebellion, ministries, aliens and treaties, archaeology), the scenario schedule and
// triggers, the storylines, the save blocks of the queue and the scenario, and a played
// game that repeats itself from its seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "court/model/audience.h"
#include "court/model/audience_generate.h"
#include "court/model/court_services.h"
#include "court/model/house.h"
#include "court/model/scenario.h"
#include "game/flow/gamestate.h"
#include "tests/model/audience_test_support.h"
#include "tests/model/save_test_support.h"

namespace {

class AudienceGenerateTest : public AudienceTest {
protected:
    void SetUp() override
    {
        AudienceTest::SetUp();
        game.audienceNumber = 3;
        for (int32_t d = 1; d <= 6; ++d) game.departments[d].eventChance = 50;
        // Nobody queues by chance unless a test says so: every roll fails.
    }
    /** The records of the queue of one type. */
    static std::vector<CAudience> ofType(int32_t type)
    {
        std::vector<CAudience> out;
        for (const CAudience& a : audienceQueue)
            if (a.type == type) out.push_back(a);
        return out;
    }
};

}  // namespace

TEST_F(AudienceGenerateTest, TheBanquetBringsOneGuestOfEveryHouseAndSparesTheFavors)
{
    game.banquetOrganized = 1;
    game.banquetGrandness = 6;  // c = 6 / 3 + 3 = 5
    CScriptedDice dice(CScriptedDice::HIGHEST);
    audienceGenerateBanquet(dice);
    const std::vector<CAudience> guests = ofType(AUDIENCETYPE_BANQUET);
    ASSERT_EQ(guests.size(), 7u);
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) {
        const CAudience& g = guests[static_cast<size_t>(h - 1)];
        EXPECT_EQ(g.subtype, h == HOUSE_ROYAL ? 1 : 2);
        EXPECT_EQ(g.iPerson, houses[h].head);
        // Highest rolls: 5 + 5 = 10, no disappointment roll below 10, clamped to 9.
        EXPECT_EQ(g.args[0], 9);
        EXPECT_EQ(g.args[1], 9);
        // The highest roll is house 7: the first gossip is 7 (none for house 7 itself, after
        // a hundred draws), the second never differs from it.
        EXPECT_EQ(g.args[2], h == HOUSE_LAST ? 0 : HOUSE_LAST);
        EXPECT_EQ(g.args[3], 0);
    }
    EXPECT_EQ(game.banquetOrganized, 0);
    // Impressed: c + randomRange (trunc (0.1 c), c) - randomRange (1, 3) when r100 < 10.
    audienceQueueClear();
    game.banquetOrganized = 1;
    game.banquetGrandness = 0;  // c = 3
    CScriptedDice scripted(CScriptedDice::HIGHEST);
    scripted.push({4, 0, 9, 3});  // v 4, extra 0, a disappointment roll of 9, minus 3
    audienceGenerateBanquet(scripted);
    EXPECT_EQ(audienceQueue[1].args[0], 1);  // 3 + 0 - 3 = 0, clamped to 1
    EXPECT_EQ(audienceQueue[1].args[1], 4);
    EXPECT_EQ(scripted.calls[1], std::make_pair(0, 3));

    // With the banquet organized the nobles' day has no favors, noble or family visits.
    audienceQueueClear();
    game.banquetOrganized = 1;
    game.audienceNumber = 20;
    CScriptedDice lowest(CScriptedDice::LOWEST);
    audienceGenerateNobles(lowest);
    EXPECT_EQ(ofType(AUDIENCETYPE_BANQUET).size(), 7u);
    EXPECT_TRUE(ofType(AUDIENCETYPE_HOUSE_FAVOR).empty());
    EXPECT_TRUE(ofType(AUDIENCETYPE_NOBLE).empty());
    EXPECT_TRUE(ofType(AUDIENCETYPE_FAMILY).empty());
}

TEST_F(AudienceGenerateTest, DuringARebellionTheBanquetIsPostponedAndStaysOrganized)
{
    game.banquetOrganized = 1;
    game.rebellionActive = 1;
    CScriptedDice dice;
    audienceGenerateBanquet(dice);
    ASSERT_EQ(ofType(AUDIENCETYPE_BANQUET).size(), 1u);
    EXPECT_EQ(ofType(AUDIENCETYPE_BANQUET)[0].value, 0);
    EXPECT_EQ(game.banquetOrganized, 1);
}

TEST_F(AudienceGenerateTest, CourtAndManagementAudiencesStopAtTenQueueEntries)
{
    for (int32_t k = 0; k < 8; ++k) audienceAdd(AUDIENCETYPE_SHIP_DESIGNER, 0, 1, 0);
    ASSERT_EQ(audienceQueueCount(), 9);  // the blank entry counts
    game.lastCourtEventKind = 1;
    CScriptedDice dice(CScriptedDice::LOWEST);
    dice.push({1, 2});
    audienceGenerateCourt(dice);
    ASSERT_EQ(ofType(AUDIENCETYPE_COURT).size(), 1u);
    EXPECT_EQ(ofType(AUDIENCETYPE_COURT)[0].subtype, 101);
    EXPECT_EQ(ofType(AUDIENCETYPE_COURT)[0].value, 1);  // kind 2 draws a value 1..5
    EXPECT_EQ(audienceQueueCount(), 10);
    audienceGenerateManagement(dice);
    audienceGenerateCourt(dice);
    EXPECT_TRUE(ofType(AUDIENCETYPE_MANAGEMENT).empty());
    EXPECT_EQ(ofType(AUDIENCETYPE_COURT).size(), 1u);
    audienceQueue.pop_back();
    audienceGenerateManagement(dice);
    EXPECT_EQ(ofType(AUDIENCETYPE_MANAGEMENT).size(), 1u);
    EXPECT_EQ(ofType(AUDIENCETYPE_MANAGEMENT)[0].subtype, 101);
}

TEST_F(AudienceGenerateTest, TheCourtAudienceNeverRepeatsTheLastKind)
{
    game.lastCourtEventKind = 2;
    CScriptedDice dice(CScriptedDice::LOWEST);
    dice.push({1, 2, 2, 2, 3});  // the roll, three draws of the last kind, then kind 3
    audienceGenerateCourt(dice);
    ASSERT_FALSE(ofType(AUDIENCETYPE_COURT).empty());
    EXPECT_EQ(ofType(AUDIENCETYPE_COURT)[0].subtype, 102);
    EXPECT_EQ(game.lastCourtEventKind, 3);
}

TEST_F(AudienceGenerateTest, HousePoliticsNeverInGameModeTwo)
{
    for (int32_t mode : {1, 2, 3}) {
        SCOPED_TRACE(mode);
        game.gameMode = mode;
        game.housePoliticsAudiences = 0;
        audienceQueueClear();
        CScriptedDice dice(CScriptedDice::RANDOM, 9);
        for (int32_t n = 1; n <= 60; ++n) {
            game.audienceNumber = n;
            audienceGenerateHousePolitics(dice);
        }
        const size_t politics = ofType(AUDIENCETYPE_GRAND_POLITICS).size();
        if (mode == 2) EXPECT_EQ(politics, 0u);
        else EXPECT_GT(politics, 0u);
    }
    // Mode 1 opens with kind 1 (an ally); mode 3 waits for audience 5 and kind 3.
    game.gameMode = GAMEMODE_ENLIGHTENED;
    game.housePoliticsAudiences = 0;
    game.audienceNumber = 1;
    audienceQueueClear();
    CScriptedDice dice;
    audienceGenerateHousePolitics(dice);
    ASSERT_EQ(audienceQueueCount(), 2);
    EXPECT_EQ(audienceQueue[1].subtype, 1);
    EXPECT_EQ(game.housePoliticsAudiences, 1);
}

TEST_F(AudienceGenerateTest, PickedHousesRespectTheAgendas)
{
    attr(2, AGENDA_ALLY) = 1;
    attr(3, AGENDA_RIVAL) = 1;
    for (int32_t seed = 1; seed <= 20; ++seed) {
        CScriptedDice dice(CScriptedDice::RANDOM, static_cast<uint32_t>(seed));
        int32_t h[3];
        audiencePickHouses(AGENDA_ALLY, &h[0], &h[1], &h[2], dice);
        for (int32_t x : h) EXPECT_TRUE(x != 2 && x != 3) << x;
        audiencePickHouses(AGENDA_DESIRES_THRONE, &h[0], &h[1], &h[2], dice);
        for (int32_t x : h) EXPECT_NE(x, 2);
        EXPECT_TRUE(h[0] != h[1] && h[1] != h[2] && h[0] != h[2]);
    }
    EXPECT_EQ(houseGetAgendaAudience(3), AGENDA_RIVAL);
    attr(3, AGENDA_FEUD) = 1;
    EXPECT_EQ(houseGetAgendaAudience(3), AGENDA_FEUD);
    EXPECT_EQ(houseGetAgendaAudience(9), 0);
}

TEST_F(AudienceGenerateTest, RebellionAudiencesFirstDayAndTribunal)
{
    game.rebellionActive = 1;
    attr(5, AGENDA_DESIRES_THRONE) = 1;
    attr(5, HOUSEATTR_RELATIONS) = 1;
    CScriptedDice dice(CScriptedDice::HIGHEST);  // every join roll fails: the best score joins
    audienceGenerateRebellion(dice);
    EXPECT_EQ(game.rebellionAudienceFlag, 1);
    EXPECT_EQ(attr(5, HOUSEATTR_JOINED_REBELS), 1);
    EXPECT_EQ(attr(5, HOUSEATTR_USURPER), 1);
    EXPECT_EQ(rebellionGetLeadingHouse(), 5);
    EXPECT_EQ(ofType(AUDIENCETYPE_REBEL).size(), 1u);
    EXPECT_EQ(ofType(AUDIENCETYPE_LOYALIST).size(), 5u);
    EXPECT_EQ(person(members[5]).traitor, 1);
    // 39/0/1, 39/0/3, four every day, 39/5/1; the bounty hunter's roll fails.
    EXPECT_EQ(ofType(AUDIENCETYPE_REBELLION).size(), 7u);
    EXPECT_TRUE(ofType(AUDIENCETYPE_BOUNTY_HUNTER).empty());

    // After the rebellion: the tribunal, the rebel house and the traitors who are no members.
    audienceQueueClear();
    game.rebellionActive = 0;
    game.tribunalPending = 1;
    person(courtiers[1]).traitor = 1;
    audienceGenerateRebellion(dice);
    EXPECT_EQ(ofType(AUDIENCETYPE_TRIBUNAL).size(), 1u);
    ASSERT_EQ(ofType(AUDIENCETYPE_TRIBUNAL_HOUSE).size(), 1u);
    EXPECT_EQ(ofType(AUDIENCETYPE_TRIBUNAL_HOUSE)[0].args[0], 5);
    ASSERT_EQ(ofType(AUDIENCETYPE_PRISONER).size(), 1u);
    EXPECT_EQ(ofType(AUDIENCETYPE_PRISONER)[0].iPerson, courtiers[1]);
}

TEST_F(AudienceGenerateTest, NoMinistryEventsFavorsOrNobleVisitsDuringARebellion)
{
    game.rebellionActive = 1;
    game.audienceNumber = 4;  // the royal dynasty visit is certain from audience 4
    CScriptedDice dice(CScriptedDice::LOWEST);
    audienceGenerateEvents(dice);
    for (int32_t t = AUDIENCETYPE_MINISTRY_FIRST; t <= AUDIENCETYPE_MINISTRY_LAST; ++t) EXPECT_TRUE(ofType(t).empty());
    EXPECT_TRUE(ofType(AUDIENCETYPE_HOUSE_FAVOR).empty());
    EXPECT_TRUE(ofType(AUDIENCETYPE_NOBLE).empty());
    EXPECT_TRUE(ofType(AUDIENCETYPE_SPY).empty());
    EXPECT_EQ(ofType(AUDIENCETYPE_FAMILY).size(), 2u);  // the dynasty visit and the member visit
}

TEST_F(AudienceGenerateTest, OutsideARebellionMinistriesFavorsAndVisitsCome)
{
    game.audienceNumber = 4;
    CScriptedDice dice(CScriptedDice::RANDOM, 4);
    dice.push({});
    CScriptedDice lowest(CScriptedDice::LOWEST);
    audienceGenerateEvents(lowest);
    // Every roll of 1: ministry 1 is drawn, then 1 again a hundred times: the second is lost.
    EXPECT_EQ(ofType(AUDIENCETYPE_MINISTRY_FIRST).size(), 1u);
    EXPECT_EQ(ofType(AUDIENCETYPE_MINISTRY_FIRST)[0].subtype, 101);
    EXPECT_EQ(ofType(AUDIENCETYPE_MINISTRY_FIRST)[0].value, -1);
    EXPECT_TRUE(logged("[audience] invalid event departments"));
    EXPECT_FALSE(ofType(AUDIENCETYPE_HOUSE_FAVOR).empty());
    ASSERT_EQ(ofType(AUDIENCETYPE_NOBLE).size(), 1u);
    EXPECT_EQ(person(ofType(AUDIENCETYPE_NOBLE)[0].iPerson).nobleAudienceCounter, 1);
    EXPECT_EQ(game.nobleVisits, 1);
    EXPECT_EQ(ofType(AUDIENCETYPE_SPY).size(), 1u);
    ASSERT_EQ(ofType(AUDIENCETYPE_GRAND_POLITICS).size(), 1u);  // the first one: a house may become an ally
    EXPECT_EQ(ofType(AUDIENCETYPE_GRAND_POLITICS)[0].subtype, 1);
}

TEST_F(AudienceGenerateTest, ANobleVisitWithNobodyToSendLogsTheVisitsAndTheRoll)
{
    // Every percent roll is 37, every other draw its lowest value.
    class CRoll37 final : public CDiceSource {
    public:
        int32_t range(int32_t min, int32_t max) override { return min == 1 && max == 100 ? 37 : min; }
    } dice;
    for (CPersonnel& p : personnel) p.nobleAudienceCounter = 1;  // everybody has been received
    game.nobleVisits = 2;                                        // the chance of the third visit: 80 - 5 x 2 = 70
    audienceGenerateNobles(dice);
    EXPECT_TRUE(logged("audience noble not found! (3,37)"));  // the great houses' visit
    EXPECT_TRUE(logged("audience noble not found! (0,37)"));  // the Royal House member's
    EXPECT_TRUE(ofType(AUDIENCETYPE_NOBLE).empty());
    for (const CAudience& a : ofType(AUDIENCETYPE_FAMILY)) EXPECT_NE(a.subtype, 0);
    EXPECT_EQ(game.royalMemberVisits, 0);
}

TEST_F(AudienceGenerateTest, ArchaeologyNeedsRuins)
{
    CScriptedDice dice(CScriptedDice::LOWEST);
    for (int32_t n = 0; n < 20; ++n) audienceGenerateEvents(dice);
    EXPECT_TRUE(ofType(AUDIENCETYPE_ARCHAEOLOGY).empty());
    game.researchSource700 = 2;  // n = 2; v = 10 + 4 + 10 = 24
    audienceQueueClear();
    game.lastArchaeologyAudience = 3;  // k = 0: 20% chance first
    CScriptedDice rolls(CScriptedDice::LOWEST);
    rolls.push({21});
    audienceGenerateEvents(rolls);
    EXPECT_TRUE(ofType(AUDIENCETYPE_ARCHAEOLOGY).empty());
    CScriptedDice pass(CScriptedDice::LOWEST);
    pass.push({20, 40, 300, 2, 2, 3, 7});  // chance, t = 40, value (300 + 24) / 100 = 3, d1, d2 drawn again, a1
    audienceGenerateEvents(pass);
    const std::vector<CAudience> found = ofType(AUDIENCETYPE_ARCHAEOLOGY);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].value, 3);
    EXPECT_EQ(found[0].args[0], 7);
    EXPECT_EQ(found[0].args[1], 2);
    EXPECT_EQ(found[0].args[2], 3);
    EXPECT_EQ(game.lastArchaeologyAudience, 3);
}

TEST_F(AudienceGenerateTest, TreatiesFollowTheStanceAndNeverUnderIgnore)
{
    owners[2].diplomacyProgress[DIPLOPROGRESS_TREATY] = 150.0f;
    owners[2].stance = DIPLOSTANCE_IGNORE;
    CScriptedDice dice(CScriptedDice::HIGHEST);  // no ambassador comes
    audienceGenerateAliens(dice);
    EXPECT_TRUE(ofType(AUDIENCETYPE_DIPLOMACY).empty());
    EXPECT_FLOAT_EQ(owners[2].diplomacyProgress[DIPLOPROGRESS_TREATY], 50.0f);
    // Military alliance: treaties 2 and 3 first; with 2 signed and the roll failing, 3.
    owners[2].diplomacyProgress[DIPLOPROGRESS_TREATY] = 100.0f;
    owners[2].stance = DIPLOSTANCE_MILITARY;
    owners[2].treaty[2] = 1;
    CScriptedDice fail(CScriptedDice::HIGHEST);
    audienceGenerateAliens(fail);
    std::vector<CAudience> t = ofType(AUDIENCETYPE_DIPLOMACY);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].subtype, 300);
    EXPECT_EQ(t[0].owner, 2);
    EXPECT_EQ(t[0].args[0], 3);
    // Diplomatic level: 50 points reach level 1 and offer the connections not held.
    audienceQueueClear();
    owners[3].diplomacyProgress[DIPLOPROGRESS_INFLUENCE] = 60.0f;
    owners[3].connections[1] = 1;
    audienceGenerateAliens(fail);
    t = ofType(AUDIENCETYPE_DIPLOMACY);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].subtype, 400);
    EXPECT_EQ(owners[3].influenceLevel, 1);
    EXPECT_NE(t[0].args[0], 1);
    EXPECT_NE(t[0].args[0], 0);
    EXPECT_EQ(t[0].args[2], 0);
    // An invited ambassador comes; an inactive race loses its invitation.
    audienceQueueClear();
    owners[21].ambassadorInvited = 1;
    owners[22].exists = 1;
    owners[22].ambassadorInvited = 1;
    audienceGenerateAliens(fail);
    ASSERT_EQ(ofType(AUDIENCETYPE_AMBASSADOR).size(), 1u);
    EXPECT_EQ(ofType(AUDIENCETYPE_AMBASSADOR)[0].owner, 21);
    EXPECT_EQ(owners[22].ambassadorInvited, 0);
}

TEST_F(AudienceGenerateTest, AnAmbassadorOfARaceAtWarNeedsThirtyTurns)
{
    diplomacy[2][1].war = 1;
    diplomacy[2][1].baseRelations = 100;
    CScriptedDice dice(CScriptedDice::LOWEST);
    EXPECT_FALSE(audienceAmbassadorCheck(2, dice));  // never had a war-time audience
    diplomacy[2][1].lastWarAmbassadorTurn = game.turn - 29;
    EXPECT_FALSE(audienceAmbassadorCheck(2, dice));
    diplomacy[2][1].lastWarAmbassadorTurn = game.turn - 30;
    EXPECT_TRUE(audienceAmbassadorCheck(2, dice));
    ASSERT_EQ(ofType(AUDIENCETYPE_AMBASSADOR_WAR).size(), 1u);
    EXPECT_EQ(ofType(AUDIENCETYPE_AMBASSADOR_WAR)[0].subtype, 100);
    EXPECT_FALSE(audienceAmbassadorCheck(OWNER_EMPIRE, dice));
}

TEST_F(AudienceGenerateTest, StageTwoEventsAreNeverScheduledForTheFirstEightAudiences)
{
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        randomSetSeed(seed);
        scenarioNewGame();
        for (int32_t id = 0; id < SCENARIO_EVENTS; ++id) {
            const int32_t n = scenarioState.scheduledAudience[id];
            if (n == 0) continue;
            const CScenario& e = scenarioDefines.events[id];
            EXPECT_EQ(e.kind, SCENARIOKIND_STAGE) << id;
            const int32_t stage = n < 9 ? 1 : (n < 25 ? 2 : 3);
            EXPECT_TRUE(e.stage == 0 || e.stage == stage) << "event " << id << " at audience " << n;
        }
    }
    // Fewer eligible stage-3 events than calls: later calls schedule nothing.
    int32_t atThree = 0;
    for (int32_t id = 0; id < SCENARIO_EVENTS; ++id) atThree += scenarioState.scheduledAudience[id] >= 25;
    EXPECT_EQ(atThree, 3);  // events 55, 58 and 60
}

TEST_F(AudienceGenerateTest, ScenarioEventsTriggerOnceAndCentralizationMovesOn)
{
    game.centralizationCounters[0] = 8;
    CScriptedDice dice(CScriptedDice::HIGHEST);
    audienceGenerateScenario(dice);
    audienceGenerateScenario(dice);
    const std::vector<CAudience> special = ofType(AUDIENCETYPE_SPECIAL);
    ASSERT_EQ(special.size(), 2u);
    EXPECT_EQ(special[0].value, 39);
    EXPECT_EQ(special[1].value, 40);
    EXPECT_FALSE(scenarioTriggerEvent(39));
    EXPECT_FALSE(scenarioTriggerEvent(300));
    EXPECT_TRUE(logged("CScenario - invalid eventId!"));
    // A scheduled event comes on its audience number with the holder of its office.
    audienceQueueClear();
    scenarioTriggerNextAudience(23);
    EXPECT_EQ(scenarioState.scheduledAudience[23], 4);
    game.audienceNumber = 4;
    audienceGenerateScenario(dice);
    ASSERT_EQ(audienceQueueCount(), 2);
    EXPECT_EQ(audienceQueue[1].type, 7);
    EXPECT_EQ(audienceQueue[1].value, 23);
    EXPECT_EQ(person(audienceQueue[1].iPerson).office, OFFICE_PALACE_GUARD);
    EXPECT_STREQ(scenarioGetEventName(22), "Debate regarding the alien threat");
    EXPECT_EQ(scenarioDefines.events[22].parent, 19);
    EXPECT_EQ(scenarioDefines.events[22].type, 12);
    EXPECT_EQ(scenarioDefines.events[5].parent, 1);
    EXPECT_STREQ(scenarioGetEventName(18), "?UNDEFINED EVENT?");
    EXPECT_STREQ(scenarioGetEventName(256), "ERROR");
}

TEST_F(AudienceGenerateTest, StorylinesAdvanceAndStartWithTheGame)
{
    randomSetSeed(3);
    scenarioNewGame();
    ASSERT_EQ(storylines.size(), 6u);
    EXPECT_EQ(storylines[STORYLINE_LARVAE].active, 1);
    EXPECT_EQ(storylines[STORYLINE_RIFTS].active, 1);  // the rift faction's squadron limit is 120
    EXPECT_FLOAT_EQ(storylines[3].speed, 7.0f);
    EXPECT_FLOAT_EQ(storylines[STORYLINE_LARVAE].speed, 3.5f);
    storylineProgressTurn();
    EXPECT_FLOAT_EQ(storylines[3].progress, 14.0f);  // 7 + 3.5 + 2.1 + 1.4
    storylines[4].progress = 250.0f;
    storylineProgressTurn();
    EXPECT_FLOAT_EQ(storylines[4].progress, 250.0f + 7.0f + 1.4f);
    // A second new game starts with empty tables.
    scenarioState.triggeredTurn[5] = 9;
    scenarioNewGame();
    EXPECT_EQ(scenarioState.triggeredTurn[5], 0);
    EXPECT_FLOAT_EQ(storylines[3].progress, 0.0f);
}

// [SECTION] Saved games

namespace {

class AudienceSaveTest : public SaveTest {};

/** The bytes of a named block of a save. */
std::vector<uint8_t> blockBytes(const std::vector<uint8_t>& save, const char* name)
{
    const CSaveTestBlock b = saveTestBlock(save, name);
    return std::vector<uint8_t>(save.begin() + static_cast<long>(b.start), save.begin() + static_cast<long>(b.end));
}

}  // namespace

TEST_F(AudienceSaveTest, QueueAndScenarioSurviveByteForByteAndDamageIsRefused)
{
    playGame(13, 1);
    audienceAddToQueue(AUDIENCETYPE_AMBASSADOR, 252, 0, 1, 21, 1, 4, 5);
    audienceAddEx(AUDIENCETYPE_ARCHAEOLOGY, 0, 2, 0, 5, 1, 3);
    ASSERT_TRUE(audienceChoose(audienceQueueCount() - 1, 3));
    storylines[2].progress = 42.5f;
    scenarioState.triggeredTurn[7] = 12;
    const std::vector<uint8_t> a = saveBytes();
    const uint64_t hash = saveTestGameHash();
    audienceQueueClear();
    storylines.clear();
    ASSERT_EQ(GAMELOAD_OK, loadBytes(a));
    EXPECT_EQ(saveTestGameHash(), hash);
    const std::vector<uint8_t> b = saveBytes();
    for (const char* name : {"audiences", "scenario", "storylines"})
        EXPECT_EQ(blockBytes(a, name), blockBytes(b, name)) << name;
    EXPECT_EQ(audienceQueue.back().chosenOption, 3);

    const CSaveTestBlock q = saveTestBlock(a, "audiences");
    const CSaveTestBlock s = saveTestBlock(a, "storylines");
    const auto rec = [&](size_t i, size_t field) { return q.start + 4 + sizeof(CAudience) * i + field; };
    struct Case {
        const char* what;
        int32_t code;
        size_t at;
        int32_t value;
    };
    const Case cases[] = {
        {"audience count negative", GAMELOAD_BAD_COUNT, q.start, -1},
        {"audience count above the cap", GAMELOAD_BAD_COUNT, q.start, SAVEBLOCK_AUDIENCE_MAX + 1},
        {"audience count beyond the bytes", GAMELOAD_TRUNCATED, q.start, 4000},
        {"audience type 50", GAMELOAD_BAD_INDEX, rec(1, 4), 50},
        {"audience owner 31", GAMELOAD_BAD_INDEX, rec(1, 20), 31},
        {"audience subject beyond the persons", GAMELOAD_BAD_INDEX, rec(2, 16), personnelCount()},
        {"audience subject negative", GAMELOAD_BAD_INDEX, rec(2, 16), -2},
        {"audience chosen option 13", GAMELOAD_BAD_INDEX, rec(2, 56), 13},
        {"audience default option -1", GAMELOAD_BAD_INDEX, rec(2, 60), -1},
        {"storyline count above the cap", GAMELOAD_BAD_COUNT, s.start, SAVEBLOCK_STORYLINE_MAX + 1},
        {"storyline progress not a number", GAMELOAD_BAD_VALUE, s.start + 4 + 12, 0x7fc00000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> bytes = a;
        saveTestSetInt(bytes, c.at, c.value);
        audienceAdd(AUDIENCETYPE_COURT, 101, 0, 0);  // the running game differs from the file
        const uint64_t before = saveTestGameHash();
        // Sealed again over the damage: the checks refuse it, not the integrity trailer.
        EXPECT_EQ(c.code, loadBytes(saveTestResealed(bytes)));
        EXPECT_EQ(before, saveTestGameHash());
    }
    std::vector<uint8_t> flag = a;
    flag[rec(1, 0)] = 2;
    EXPECT_EQ(GAMELOAD_BAD_INDEX, loadBytes(saveTestResealed(flag)));
}

TEST_F(AudienceSaveTest, TheSameSeedAndChoicesGiveTheSameAudiencesAndGame)
{
    const auto play = [this]() {
        newGameWith(77, 1, 1);
        devNoDefeat = true;
        std::vector<std::vector<uint8_t>> queues;
        for (int32_t t = 0; t < 100; ++t) {
            // The player picks the last option of every pending audience.
            for (int32_t i = 1; i < audienceQueueCount(); ++i) {
                audiencePrepare(i);
                if (audienceCurrent.optionCount > 0) audienceChoose(i, audienceCurrent.optionCount);
            }
            if (!audienceQueue.empty()) {
                const uint8_t* p = reinterpret_cast<const uint8_t*>(audienceQueue.data());
                queues.emplace_back(p, p + sizeof(CAudience) * audienceQueue.size());
            }
            endTurn();
        }
        devNoDefeat = false;
        // The parts of the game, each hashed, so that a difference names its record.
        const uint64_t h0 = 14695981039346656037ull;
        const std::vector<uint64_t> parts = {saveTestHash(h0, &game, sizeof game),
                                             saveTestHash(h0, houses, sizeof houses),
                                             saveTestHash(h0, owners, sizeof owners),
                                             saveTestHash(h0, diplomacy, sizeof diplomacy),
                                             saveTestHash(h0, planets, sizeof planets),
                                             saveTestHash(h0, personnel.data(), sizeof(CPersonnel) * personnel.size()),
                                             saveTestHash(h0, &scenarioState, sizeof scenarioState),
                                             saveTestGameHash()};
        return std::make_pair(queues, parts);
    };
    const auto first = play();
    startAgain();  // as the fixture starts: the start-up tables again
    const auto second = play();
    EXPECT_GT(first.first.size(), 5u);
    EXPECT_EQ(first.first, second.first);
    const char* names[] = {"game", "houses", "owners", "diplomacy", "planets", "personnel", "scenario", "all"};
    for (size_t k = 0; k < first.second.size(); ++k) EXPECT_EQ(first.second[k], second.second[k]) << names[k];
}
