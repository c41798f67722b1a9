// audience_queue_test.cpp: the queue and the current audience: the blank entry 0, the
// limits of twelve options and 24 effects, costs and rounding, the table forms of the
// builder vocabulary, preparing without writing, the choice, paging through pending
// audiences with wrap-around, the audience day and the resolution with the default.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/model/audience_test_support.h"

namespace {

// Checks the audience functions against shared global state: calls fill audienceQueue,
// audienceCurrent, SELECTED_AUDIENCE and game, and the tests read those globals and the engine log
// afterwards. A record's path runs from adding, which returns its index, through preparing, which
// composes title, text and options in audienceCurrent, and choosing, which marks the record done,
// to resolving, which applies effects to game and empties the queue. Options are numbered from 1
// and effect slots from 0, so index 0 can stand for none among audiences and options. The fixture
// adds a known treasury to the world of the base class.
class AudienceQueueTest : public AudienceTest {
protected:
    void SetUp() override
    {
        // The base world has to exist first; the treasury is set after it so that the amounts
        // checked after a resolution count down from exactly 10000.
        AudienceTest::SetUp();
        game.treasury = 10000;
    }
    /** The queue's bytes. */
    static std::vector<uint8_t> queueBytes()
    {
        // Raw bytes let one comparison cover all fields of all records, and the copy stays
        // unchanged when the queue is written later.
        const uint8_t* p = reinterpret_cast<const uint8_t*>(audienceQueue.data());
        return std::vector<uint8_t>(p, p + sizeof(CAudience) * audienceQueue.size());
    }
};

}  // namespace

TEST_F(AudienceQueueTest, TheFirstAudienceGetsIndexOneAfterTheBlankEntry)
{
    EXPECT_EQ(audienceQueueCount(), 0);
    // The first add creates two entries, the blank and the record, so the count goes from 0 to 2
    // while the returned index is 1.
    EXPECT_EQ(audienceAdd(AUDIENCETYPE_CORONATION, 1, 0, governor), 1);
    ASSERT_EQ(audienceQueueCount(), 2);
    const CAudience& blank = audienceQueue[0];
    EXPECT_EQ(blank.active, 0);
    EXPECT_EQ(blank.done, 1);
    EXPECT_EQ(blank.type, 0);
    const CAudience& a = audienceQueue[1];
    EXPECT_EQ(a.active, 1);
    EXPECT_EQ(a.done, 0);
    EXPECT_EQ(a.owner, OWNER_EMPIRE);
    // The fifth argument onwards fills the record's args, so the 3 in sixth place is read back
    // from args[1].
    EXPECT_EQ(audienceAddEx(AUDIENCETYPE_ARCHAEOLOGY, 0, 2, 0, 7, 3, 4), 2);
    EXPECT_EQ(audienceQueue[2].args[1], 3);
    // The longer form takes the owner and the alien flag explicitly, where the plain add above
    // left the owner at OWNER_EMPIRE.
    EXPECT_EQ(audienceAddToQueue(AUDIENCETYPE_AMBASSADOR, 251, 0, 0, 21, 1), 3);
    EXPECT_EQ(audienceQueue[3].owner, 21);
    EXPECT_EQ(audienceQueue[3].alienSubject, 1);
    // A negative person is refused with 0, the index of the blank entry, which no real audience
    // can have. The count stays at 4: the blank and three records.
    EXPECT_EQ(audienceAdd(AUDIENCETYPE_COURT, 101, 0, -1), 0);
    EXPECT_TRUE(logged("audienceAddToQueue iPerson illegal (-1) - CTD PROTECTION, ABORTED"));
    EXPECT_EQ(audienceQueueCount(), 4);
}

TEST_F(AudienceQueueTest, TheThirteenthOptionAndTheTwentyFifthEffectAreDropped)
{
    audienceCompositionReset();
    audienceSetCostsFromEffects(true);
    for (int32_t k = 1; k <= 12; ++k) audienceAddOptionf(k == 12, "Option %d", k);
    // The amounts run from -1 to -25, so each slot can be recognised by its value: slot 23 must
    // hold -24, and -25 finds no slot.
    for (int32_t k = 1; k <= 25; ++k) audienceOptionEffect(AE_MONEY, -k);
    EXPECT_TRUE(logged("[audience] audienceOptionEffect(0) effect option slot out of range [24] 6"));
    const CAudienceOption& twelfth = audienceCurrent.options[12];
    EXPECT_EQ(twelfth.effectKinds[23], AE_MONEY);
    EXPECT_EQ(twelfth.effectParams[23][0], -24);
    // The cost is not a running sum, which would give 1 + 2 + ... + 24 = 300, and the dropped
    // effect must not raise it to 25.
    EXPECT_EQ(twelfth.costs[AUDIENCE_COST_MONEY], 24);
    // A 13th option is logged and dropped with its tooltip and effects: options 1-12 stay
    // intact (the twelfth keeps its 24 money effects, its cost and its plain tooltip).
    int32_t kinds[AUDIENCE_EFFECTS_MAX], params[AUDIENCE_EFFECTS_MAX][AUDIENCE_EFFECT_PARAMS];
    // twelfth is a reference into audienceCurrent and would show any damage on both sides of a
    // comparison, so its arrays are copied before the next option is tried.
    std::memcpy(kinds, twelfth.effectKinds, sizeof kinds);
    std::memcpy(params, twelfth.effectParams, sizeof params);
    const std::string tooltip = richTextPlain(twelfth.tooltip);
    const size_t before = engineLog.stored.size();
    audienceAddOptionf(true, "Option %d", 13);
    EXPECT_TRUE(logged("audienceAddOption(13,Option 13) invalid id (?too many options)"));
    // After a refused option the calls that normally extend the latest option must do nothing.
    // Were they still aimed at option 12, this text would set its tooltipHasText.
    audienceOptionTooltip("The thirteenth");
    audienceOptionEffect(AE_STABILITY, 5);
    // If this effect reached option 12, its money cost would no longer be 24.
    audienceOptionEffect(AE_MONEY, -99);
    audienceOptionOfficials(AUDIENCE_GROUP_COURTIERS, 5, AUDIENCE_ACTION_LOYALTY, 1);
    EXPECT_EQ(engineLog.stored.size(), before + 1) << "one line for the dropped option";
    EXPECT_EQ(audienceCurrent.optionCount, 12);
    EXPECT_EQ(audienceCurrent.defaultOption, 12);
    EXPECT_EQ(twelfth.text, "Option 12");
    EXPECT_EQ(std::memcmp(kinds, twelfth.effectKinds, sizeof kinds), 0);
    EXPECT_EQ(std::memcmp(params, twelfth.effectParams, sizeof params), 0);
    EXPECT_EQ(twelfth.costs[AUDIENCE_COST_MONEY], 24);
    EXPECT_EQ(twelfth.tooltipHasText, 0);
    EXPECT_EQ(richTextPlain(twelfth.tooltip), tooltip);
    // The effect slot counter starts again with the next option.
    audienceCompositionReset();
    audienceAddOption("A", false);
    // Officials effects take slots from the same counter as plain effects, so 24 of them fill the
    // option and the extended call after them is refused.
    for (int32_t k = 0; k < 24; ++k) audienceOptionOfficials(AUDIENCE_GROUP_COURTIERS, 5, AUDIENCE_ACTION_LOYALTY, 1);
    audienceOptionEffectEx(AE_OFFICIALS, AUDIENCE_ACTION_LOYALTY, 1, AUDIENCE_GROUP_COURTIERS, 0);
    EXPECT_TRUE(logged("[audience] audienceOptionEffectEx(0) effect option slot out of range [24] 1"));
    audienceAddOption("B", false);
    audienceOptionEffect(AE_STABILITY, 1);
    EXPECT_EQ(audienceCurrent.options[2].effectKinds[0], AE_STABILITY);
}

TEST_F(AudienceQueueTest, CostsAndRoundingOfTheOptions)
{
    audienceCompositionReset();
    audienceSetCostsFromEffects(true);
    // Rounding cuts toward zero and keeps the two leading digits in the amounts here: 12345
    // becomes 12000, 4567 becomes 4500 and 377 becomes 370, while 15, 3 and 1 stay as they are.
    audienceSetRoundEffects(true);
    audienceAddOption("Pay", false);
    audienceOptionEffect(AE_MONEY, -12345);
    audienceOptionEffect(AE_ROYALMONEY, -1);
    audienceOptionEffect(AE_FOCUSPOINTS, -3);
    audienceOptionEffect(AE_ADMINPOINTS, -377);
    // The amount is the second parameter here, after the 2, so the cost of 15 has to be taken from
    // there and not from the first parameter.
    audienceOptionEffect(AE_DIPLOMATICPOINTS, 2, -15);
    audienceOptionEffect(AE_HOUSEX_MONEYTOROYAL, 3, 4567);
    audienceOptionEffect(AE_STABILITY, -5);
    const CAudienceOption& o = audienceCurrent.options[1];
    EXPECT_EQ(o.effectParams[0][0], -12000);
    // The cost is the positive form of the rounded amount, so the player pays what the effect
    // takes: 12000, not 12345.
    EXPECT_EQ(o.costs[AUDIENCE_COST_MONEY], 12000);
    EXPECT_EQ(o.costs[AUDIENCE_COST_ROYALMONEY], 1);
    EXPECT_EQ(o.costs[AUDIENCE_COST_FOCUS], 3);
    EXPECT_EQ(o.costs[AUDIENCE_COST_ADMIN], 370);
    EXPECT_EQ(o.costs[AUDIENCE_COST_DIPLOMATIC], 15);
    EXPECT_EQ(o.effectParams[5][1], 4500);
    EXPECT_EQ(o.effectParams[6][0], -5);  // not a currency: neither rounded nor a cost
    // Gains are no costs.
    audienceAddOption("Gain", false);
    audienceOptionEffect(AE_MONEY, 500);
    EXPECT_EQ(audienceCurrent.options[2].costs[AUDIENCE_COST_MONEY], 0);
    // Every effect writes a tooltip line; the extended block carries the officials system.
    EXPECT_TRUE(o.tooltip.hasContent);
    audienceOptionOfficialsIf(AUDIENCE_GROUP_GOVERNORS, 50, AUDIENCE_COND_HAS_TRAIT, TRAIT_CORRUPTED,
                              AUDIENCE_ACTION_FIRE, 0);
    // Slot 0 of this option holds the money gain, so the officials effect is in slot 1.
    const int32_t* ex = audienceCurrent.options[2].effectEx[1];
    // Words 6 and 7 carry the 50 and the trait from the call. The zeros are compared too, so a
    // value written into the wrong word fails the test.
    const int32_t expected[AUDIENCE_EFFECT_EX_WORDS] = {200, 300, 308, 0, 0, 0, 50, TRAIT_CORRUPTED, 0, 0, 100, 0, 0};
    for (int32_t w = 0; w < AUDIENCE_EFFECT_EX_WORDS; ++w) EXPECT_EQ(ex[w], expected[w]) << "word " << w;
}

TEST_F(AudienceQueueTest, TablesOfOptionsScaleTheirMarkedAmounts)
{
    static const CAudienceOptionDef ROWS[] = {
        {"One",
         false,
         {{AE_MONEY, -100, 0, 0, 0, AUDIENCE_SCALE_A}, {AE_HOUSEX_OPINION, 2, 10, 0, 0, AUDIENCE_SCALE_B}}},
        {"Two", true, {{AE_STABILITY, 1}}, "A tooltip."},
    };
    audienceCompositionReset();
    audienceSetCostsFromEffects(true);
    // The 2 is the number of rows and the 3 the factor. SCALE_A multiplies an effect's first
    // parameter, -100 to -300, and SCALE_B its second, 10 to 30; the unmarked stability effect
    // keeps its 1.
    audienceAddOptionsScaled(ROWS, 2, 3);
    EXPECT_EQ(audienceCurrent.optionCount, 2);
    EXPECT_EQ(audienceCurrent.defaultOption, 2);
    EXPECT_EQ(audienceCurrent.options[1].effectParams[0][0], -300);
    EXPECT_EQ(audienceCurrent.options[1].effectParams[1][1], 30);
    // The cost follows the scaled amount: 100 times 3.
    EXPECT_EQ(audienceCurrent.options[1].costs[AUDIENCE_COST_MONEY], 300);
    EXPECT_EQ(audienceCurrent.options[2].effectParams[0][0], 1);
    EXPECT_EQ(audienceCurrent.options[2].tooltipHasText, 1);
}

TEST_F(AudienceQueueTest, PreparingWritesNothingAndGivesTheSameAudienceTwice)
{
    const int32_t i = audienceAddEx(AUDIENCETYPE_ARCHAEOLOGY, 0, 2, 0, 5, 1, 3);
    const std::vector<uint8_t> before = queueBytes();
    const CGame g = game;
    ASSERT_TRUE(audiencePrepare(i));
    // The second preparation overwrites audienceCurrent, so the first result is kept as a copy.
    const CAudienceComposition first = audienceCurrent;
    // Preparing again must start from an empty composition; options appended to the old ones would
    // make 8 instead of 4.
    ASSERT_TRUE(audiencePrepare(i));
    EXPECT_EQ(queueBytes(), before);
    EXPECT_EQ(std::memcmp(&g, &game, sizeof game), 0);
    EXPECT_EQ(audienceCurrent.title, "Archaeology");
    ASSERT_EQ(audienceCurrent.optionCount, first.optionCount);
    EXPECT_EQ(audienceCurrent.optionCount, 4);
    for (int32_t k = 1; k <= first.optionCount; ++k) {
        EXPECT_EQ(audienceCurrent.options[k].text, first.options[k].text);
        EXPECT_EQ(std::memcmp(audienceCurrent.options[k].effectParams, first.options[k].effectParams,
                              sizeof first.options[k].effectParams),
                  0);
    }
    // Rarity 2: analysis gives 200 points, study 120 and 80 in the record's two fields.
    EXPECT_EQ(audienceCurrent.options[1].effectParams[0][0], 200);
    EXPECT_EQ(audienceCurrent.defaultOption, 2);
    // Each pair is a field and its points. Fields 1 and 3 are the last two arguments given when
    // the audience was added, and 120 + 80 equals the 200 of the analysis.
    const int32_t study[2][2] = {{1, 120}, {3, 80}};
    for (int32_t k = 0; k < 2; ++k) {
        EXPECT_EQ(audienceCurrent.options[2].effectParams[k][0], study[k][0]);
        EXPECT_EQ(audienceCurrent.options[2].effectParams[k][1], study[k][1]);
    }
    // The queue holds only entries 0 and 1, so 7 is refused and logged.
    EXPECT_FALSE(audiencePrepare(7));
    EXPECT_TRUE(logged("audiencePrepare - invalid audience id (7)"));
}

TEST_F(AudienceQueueTest, TypesWithoutContentAndLabels)
{
    const int32_t i = audienceAdd(AUDIENCETYPE_SHIP_DESIGNER, 0, 1, 0);
    audiencePrepare(i);
    // A type without content still gets its label as title, with a placeholder text and no options
    // to choose from.
    EXPECT_EQ(audienceCurrent.title, "Ship Designer");
    EXPECT_EQ(audienceCurrent.text, "-NULL-");
    EXPECT_EQ(audienceCurrent.optionCount, 0);
    EXPECT_STREQ(audienceTypeLabel(AUDIENCETYPE_SUMMONED), "Summoned");
    EXPECT_STREQ(audienceTypeLabel(24), "Internal Affairs");
    EXPECT_STREQ(audienceTypeLabel(AUDIENCETYPE_BOUNTY_HUNTER), "Bounty Hunter");
    EXPECT_STREQ(audienceTypeLabel(49), "Ship Designer");
    // 50 lies just past the last label checked, 49, and 0 is the type of the blank entry; both
    // fall back to the question marks.
    EXPECT_STREQ(audienceTypeLabel(50), "???");
    EXPECT_STREQ(audienceTypeLabel(0), "???");
}

TEST_F(AudienceQueueTest, NextAndPreviousWrapAndSkipWhatIsNotPending)
{
    // On an empty queue the search returns 0, meaning nothing is pending.
    EXPECT_EQ(audienceFindNextPending(1), 0);
    for (int32_t k = 0; k < 5; ++k) audienceAdd(AUDIENCETYPE_COURT, 101, 0, courtiers[k % 3]);
    audienceQueue[2].done = 1;
    const int32_t dead = audienceAdd(AUDIENCETYPE_COURT, 101, 0, diplomat);  // 6
    // The person dies after being queued, so entry 6 exists and is not done, yet must be skipped.
    // With entry 2 done, the pending ones are 1, 3, 4 and 5.
    person(diplomat).alive = 0;
    struct Case {
        int32_t selected, direction, next;
    };
    // Each case is start, direction and expected result. From 5 forward the search passes the dead
    // 6 and the blank 0 and arrives at 1; from 1 backward it passes 0 and 6 and arrives at 5.
    for (const Case& c :
         {Case{0, 1, 1}, Case{1, 1, 3}, Case{5, 1, 1}, Case{0, -1, 5}, Case{1, -1, 5}, Case{3, -1, 1}, Case{6, 1, 1}}) {
        SELECTED_AUDIENCE = c.selected;
        EXPECT_EQ(audienceFindNextPending(c.direction), c.next) << c.selected << " " << c.direction;
    }
    EXPECT_NE(dead, 0);
    // 40 is outside the seven entries, so the search begins from 0 as if nothing were selected and
    // finds 1.
    SELECTED_AUDIENCE = 40;
    EXPECT_EQ(audienceFindNextPending(1), 1);
    EXPECT_TRUE(logged("audienceFindNextPending - Illegal audience id 40  (40,7)- zeroed"));
    // Entry 6 remains not done, but its subject is dead, so the search must end with 0 instead of
    // circling on.
    for (int32_t k = 1; k <= 5; ++k) audienceQueue[static_cast<size_t>(k)].done = 1;
    SELECTED_AUDIENCE = 0;
    EXPECT_EQ(audienceFindNextPending(1), 0);
}

TEST_F(AudienceQueueTest, ResolutionAppliesTheChoiceOrTheDefaultAndEmptiesTheQueue)
{
    const int32_t chosen = audienceAdd(AUDIENCETYPE_EXPLORER, 0, 1, 0);
    const int32_t unchosen = audienceAdd(AUDIENCETYPE_EXPLORER, 0, 1, 0);
    const int32_t noDefault = audienceAdd(AUDIENCETYPE_CORONATION, 1, 0, 0);
    const int32_t subject = audienceAdd(AUDIENCETYPE_SUMMONED, 2, 0, governor);  // default: no effect
    (void)unchosen;
    (void)subject;
    // Refused choices return false: the explorer has no option 4, and the queue has no entry 9.
    EXPECT_FALSE(audienceChoose(chosen, 4));
    EXPECT_FALSE(audienceChoose(9, 1));
    ASSERT_TRUE(audienceChoose(chosen, 3));
    EXPECT_EQ(audienceQueue[static_cast<size_t>(chosen)].done, 1);
    // Choosing for one audience leaves the others alone; 0 means that no option was picked.
    EXPECT_EQ(audienceQueue[static_cast<size_t>(noDefault)].chosenOption, 0);
    game.turn = 77;
    audienceResolveAll();
    // Option 3 costs 8000, the default option 2 of the other explorer 500; the coronation
    // without a default and without a choice changes nothing.
    EXPECT_EQ(game.treasury, 10000 - 8000 - 500);
    // The default option alone leaves 4 turns, as the next test shows, so the chosen option 3
    // accounts for the other 6.
    EXPECT_EQ(game.extraExplorationTurns, 10);
    EXPECT_EQ(game.victoryCounters[VICTORYCOUNTER_CORONATION_TURN], 0);
    EXPECT_EQ(person(governor).lastAudienceTurn, 77);
    // Resolving removes the blank entry as well, so the count is 0 and not 1.
    EXPECT_EQ(audienceQueueCount(), 0);
    EXPECT_EQ(SELECTED_AUDIENCE, 0);
    EXPECT_TRUE(logged(" Resolve audience Turn(77) "));
}

TEST_F(AudienceQueueTest, AnAudienceWhoseSubjectDiedIsStillResolvedWithItsDefault)
{
    audienceAdd(AUDIENCETYPE_EXPLORER, 0, 1, governor);
    person(governor).alive = 0;
    SELECTED_AUDIENCE = 0;
    // The dead governor hides the audience from paging, but the resolution below still charges the
    // default's 500: 10000 - 500 = 9500.
    EXPECT_EQ(audienceFindNextPending(1), 0);
    audienceResolveAll();
    EXPECT_EQ(game.treasury, 9500);
    EXPECT_EQ(game.extraExplorationTurns, 4);
}

TEST_F(AudienceQueueTest, TheAudienceDayGivesFocusAndQueuesTheSummoned)
{
    game.focusPoints = 20.0f;
    game.audienceNumber = 4;
    game.seasonAudience = 1;
    person(governor).summoned = 1;
    person(governor).summonValue = 9;
    person(diplomat).requestPending = 1;
    person(diplomat).requestValue = 4;
    SELECTED_AUDIENCE = 3;
    // A fixed seed makes any random draws of the audience day repeatable.
    randomSetSeed(5);
    audienceDayBegin();
    EXPECT_FLOAT_EQ(game.focusPoints, 24.0f);  // 20 + 7, capped at 24
    EXPECT_EQ(game.audienceNumber, 5);
    EXPECT_EQ(game.seasonAudience, 2);
    EXPECT_EQ(SELECTED_AUDIENCE, 0);
    EXPECT_EQ(person(governor).summoned, 0);
    EXPECT_EQ(person(diplomat).requestPending, 0);
    // Reading from the back keeps the checks independent of how many entries come before these
    // two: the summoned governor is second to last, the diplomat's request last.
    const CAudience& last = audienceQueue.back();
    const CAudience& before = audienceQueue[audienceQueue.size() - 2];
    EXPECT_EQ(before.type, AUDIENCETYPE_SUMMONED);
    // Both records carry the person's stored value, and the subtype tells them apart: 2 for a
    // summons, 3 for a person's own request.
    EXPECT_EQ(before.subtype, 2);
    EXPECT_EQ(before.value, 9);
    EXPECT_EQ(before.iPerson, governor);
    EXPECT_EQ(last.subtype, 3);
    EXPECT_EQ(last.value, 4);
    EXPECT_EQ(last.iPerson, diplomat);
}
