// modifiers_test.cpp: modifier definition, activation with its duration, and expiry.
#include "engine/core/log.h"
#include "game/flow/gamestate.h"
#include "game/model/modifiers.h"
#include "game/model/records.h"
#include "tests/support/core/temp_folders.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The tests drive the shared modifierTable, the activation arrays in game and the stored log
// directly, so a reset around each test keeps definitions and messages from leaking into the next.
// A test defines a modifier, activates it, moves game.turn by hand and then calls modifiersExpire,
// because time passes here only when the test sets it.
class ModifiersTest : public ::testing::Test {
protected:
    CTempFolders folders_{false};
    /** Each test starts and ends with a clean game state. */
    void SetUp() override { gameStateResetAll(); }
    void TearDown() override { gameStateResetAll(); }

    /** Whether a stored log message contains text. */
    static bool logged(const std::string& text)
    {
        for (const CLogMessage& m : engineLog.stored)
            if (m.text.find(text) != std::string::npos) return true;
        return false;
    }
};

}  // namespace

TEST_F(ModifiersTest, DefinitionStoresFieldsAndUpToFiveEffects)
{
    modifierDefine(3, 't', 1.5f, "Plague", "A plague spreads.");
    // The calls carry no modifier id: effects go to the modifier defined last, here 3. The sixth
    // effect (6, 16, 106) finds no free slot and is only logged.
    for (int i = 1; i <= 6; i++) modifierDefineAddEffect(i, 10 + i, 100 + i);
    const CModifierDefine& m = modifierTable[3];
    EXPECT_EQ(1, m.defined);
    EXPECT_EQ(0, m.permanent);
    EXPECT_FLOAT_EQ(1.5f, m.value);
    EXPECT_EQ("Plague", m.name);
    EXPECT_STREQ("Plague", modifierName(3));
    EXPECT_EQ("A plague spreads.", m.description);
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(i + 1, m.kinds[i]);
        EXPECT_EQ(11 + i, m.subtypes[i]);
        EXPECT_EQ(101 + i, m.values[i]);
    }
    EXPECT_TRUE(logged("modifierDefineAddEffect out of tech effect slots - ABORTED"));
}

TEST_F(ModifiersTest, InvalidTypeLogsAndKeepsThePermanentFlag)
{
    modifierDefine(4, 'p', 0.0f, "A", "");
    // The unknown type letter does not abort the definition: name and value are replaced, while
    // the permanent flag set by 'p' stays 1.
    modifierDefine(4, 'x', 2.0f, "B", "second");
    EXPECT_TRUE(logged("modifierDefine invalid type!"));
    // Reads the last stored message, so the fatal entry must also be the final thing the second
    // definition logs.
    EXPECT_EQ(LOG_FATAL, engineLog.stored.back().level);
    EXPECT_EQ(1, modifierTable[4].permanent);
    EXPECT_EQ("B", modifierTable[4].name);
    EXPECT_FLOAT_EQ(2.0f, modifierTable[4].value);
}

TEST_F(ModifiersTest, TemporaryDurationScalesWithGameSpeed)
{
    struct Case {
        int32_t speed;
        float value;
        int32_t turn;
        int32_t endTurn;
    };
    // The expected end turns fit turn + value * (20 + 5 * speed) with the fraction dropped: speed
    // 1 and value 0.5 give 12.5, so 12; speed 3 and value 2 from turn 5 give 5 + 70 = 75.
    const Case cases[] = {
        {2, 1.0f, 40, 70},         {1, 0.5f, 0, 12},
        {1, 1.0f, 10, 35},         {3, 1.0f, 0, 35},
        {3, 2.0f, 5, 75},          {2, 1e30f, 0, INT32_MAX},         // clamped, no overflow
        {2, -1e30f, 0, INT32_MIN}, {INT32_MAX, 1.0f, 0, INT32_MAX},  // a damaged game speed
    };
    // Id 9 is reused without a reset, so each activation must overwrite the end turn of the case
    // before.
    for (const Case& c : cases) {
        game.gameSpeed = c.speed;
        game.turn = c.turn;
        modifierDefine(9, 't', c.value, "T", "");
        modifierActivate(9);
        EXPECT_EQ(1, game.modifierActive[9]);
        EXPECT_EQ(c.endTurn, game.modifierEndTurn[9]) << c.speed << " " << c.value;
    }
}

TEST_F(ModifiersTest, TemporaryModifierExpiresWhenItsEndTurnComes)
{
    game.gameSpeed = GAMESPEED_STANDARD;
    game.turn = 40;
    modifierDefine(5, 't', 1.0f, "T", "");
    modifierActivate(5);
    // Standard speed gives 30 turns, so the end turn is 40 + 30 = 70. Turn 69 is the last active
    // one; on 70 itself the modifier is gone.
    game.turn = 69;
    modifiersExpire();
    EXPECT_EQ(1, game.modifierActive[5]);
    game.turn = 70;
    modifiersExpire();
    EXPECT_EQ(0, game.modifierActive[5]);

    // Activating again restarts the duration from the current turn.
    modifierActivate(5);
    EXPECT_EQ(100, game.modifierEndTurn[5]);
}

TEST_F(ModifiersTest, PermanentModifierNeverExpires)
{
    modifierDefine(6, 'p', 0.0f, "P", "");
    modifierActivate(6);
    // -1 marks a modifier without an end. Expiry must test for it, since a plain comparison with
    // the turn would end it at once.
    EXPECT_EQ(-1, game.modifierEndTurn[6]);
    game.turn = 100000;
    modifiersExpire();
    EXPECT_EQ(1, game.modifierActive[6]);
}

TEST_F(ModifiersTest, IdsOutsideTheTableAreRefused)
{
    // The refused id must not become the modifier being defined, or the effect added next would
    // have a target.
    modifierDefine(256, 'p', 0.0f, "X", "");
    modifierDefineAddEffect(1, 2, 3);  // nothing being defined
    modifierActivate(-1);
    modifierActivate(256);
    EXPECT_STREQ("???", modifierName(1000));
    EXPECT_TRUE(logged("modifierDefine id (=256) out of range - ABORTED"));
    EXPECT_TRUE(logged("modifierDefineAddEffect no modifier being defined - ABORTED"));
}

TEST_F(ModifiersTest, GameResetClearsTheModifierState)
{
    modifierDefine(7, 'p', 0.0f, "P", "");
    modifierActivate(7);
    // The end turn was -1 before this call, so reading 0 afterwards shows that it was really
    // cleared.
    gameReset();
    EXPECT_EQ(0, game.modifierActive[7]);
    EXPECT_EQ(0, game.modifierEndTurn[7]);
    EXPECT_EQ(1, modifierTable[7].defined);  // definitions stay for the run
}
