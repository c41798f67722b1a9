// highscore_test.cpp: the high-score list: entries built from the finished game, the
// byte layout of "highscore.dat", damaged and foreign files refused with the list kept
// (and the foreign file kept as ".bak" when the next entry is saved), and the
// difficulty words.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "game/flow/gamestate.h"
#include "game/model/records.h"
#include "menus/model/difficulty.h"
#include "menus/model/highscore.h"
#include "tests/support/core/temp_folders.h"

namespace {

// Checks that a finished game becomes a list entry, that the list reaches disk in a fixed byte
// layout, and that a bad file never replaces the list in memory. Each fixture test gets a
// temporary game folder, sets values in the global game through finish, calls the high-score
// functions and then examines the file bytes, the list or the log. SetUp must point SavePath at
// that folder before anything is saved or loaded. To prove that data comes from disk, tests call
// highScoreResetAll between saving and loading. The difficulty test at the end stands apart and
// needs none of this state.
class HighScoreTest : public ::testing::Test {
protected:
    CTempFolders folders_{false};
    void SetUp() override
    {
        // Mode 1 has a name, mode 2 has only a description, and mode 3 has a name of 80
        // characters, longer than an entry can hold. EntryFieldsFromTheGame relies on modes 2 and
        // 3.
        folders_.writeFile(
            "data/gamemode.ini",
            "[1]\nname=Enlightened Ruler\n[2]\ndescription=no name here\n[3]\nname=" + std::string(80, 'M') + "\n");
        // Makes sure the save folder is there before the first entry is written; no test reads
        // this file.
        folders_.writeFile("save/keep.txt", "");
        std::snprintf(SavePath, sizeof(SavePath), "%ssave/", folders_.gameFolder().c_str());
        gameStateResetAll();
        highScoreResetAll();
    }
    void TearDown() override
    {
        // The ini store, the list and the game are global, so what one test leaves in them would
        // reach the next.
        iniResetStore();
        highScoreResetAll();
        gameStateResetAll();
    }
    /** A finished game's values. */
    static void finish(int32_t score, int32_t turn, int32_t mode = 1, int32_t difficulty = 4)
    {
        game.score = score;
        game.turn = turn;
        game.gameMode = mode;
        game.difficulty = difficulty;
        game.buildVersion[0] = 1;
        game.buildVersion[1] = 17;
        game.buildVersion[2] = 3;
    }
    std::string fileBytes() const { return folders_.readFile("save/highscore.dat"); }
    // Copies the bytes because an offset in a string need not be aligned for an int32_t. Past the
    // end it returns 0, so an expected 0 proves nothing unless the size is asserted first.
    static int32_t intAt(const std::string& bytes, size_t offset)
    {
        int32_t v = 0;
        if (offset + 4 <= bytes.size()) std::memcpy(&v, bytes.data() + offset, 4);
        return v;
    }
    // Matches part of any stored message, including those from earlier steps. A check that a
    // message is absent therefore needs logResetRun before the step in question.
    static bool logged(const char* text)
    {
        for (const CLogMessage& m : engineLog.stored)
            if (m.text.find(text) != std::string::npos) return true;
        return false;
    }
};

// Follows the struct, whereas the field offsets in the tests are literal numbers: moving a field
// in HighScoreEntry fails them, as it would make existing files unreadable.
constexpr size_t ENTRY = sizeof(HighScoreEntry);

}  // namespace

TEST_F(HighScoreTest, FirstEntryCreatesTheFileWithCountFieldZero)
{
    finish(1234, 88);
    highScoreAdd();
    const std::string bytes = fileBytes();
    // The head is three ints of 4 bytes: version, count less one, and count. Entry k therefore
    // starts at 12 + k * ENTRY.
    ASSERT_EQ(bytes.size(), 12 + ENTRY);
    EXPECT_EQ(intAt(bytes, 0), 2);
    EXPECT_EQ(intAt(bytes, 4), 0);
    EXPECT_EQ(intAt(bytes, 8), 1);
    EXPECT_EQ(bytes[12], 1) << "used byte";
    EXPECT_EQ(intAt(bytes, 12 + 4), 1);
    EXPECT_EQ(intAt(bytes, 12 + 8), 17);
    EXPECT_EQ(intAt(bytes, 12 + 12), 3);
    EXPECT_EQ(intAt(bytes, 12 + 16), 1);
    EXPECT_STREQ(bytes.c_str() + 12 + 20, "Enlightened Ruler");
    EXPECT_EQ(intAt(bytes, 12 + 108), 4);
    EXPECT_EQ(intAt(bytes, 12 + 308), 1234);
    EXPECT_EQ(intAt(bytes, 12 + 312), 88);
    // The clock is real, so only a lower bound can be checked. The year follows the 64-byte mode
    // name: 20 + 64 = 84.
    EXPECT_GE(intAt(bytes, 12 + 84), 2023) << "year of the local time";
    EXPECT_TRUE(logged("HighScore added.\n"));
    EXPECT_TRUE(logged("Save HighScore.dat\n"));
}

TEST_F(HighScoreTest, ThreeEntriesRoundTripByteExactSortedByScore)
{
    // Added out of order, with turns 10, 11 and 12 as tags. Score 300 comes second, so turn 11
    // must lead the sorted file, which shows that whole entries move and not just scores.
    const int32_t scores[3] = {50, 300, 120};
    for (int32_t i = 0; i < 3; ++i) {
        finish(scores[i], 10 + i);
        highScoreAdd();
    }
    const std::string bytes = fileBytes();
    ASSERT_EQ(bytes.size(), 12 + 3 * ENTRY);
    EXPECT_EQ(intAt(bytes, 4), 2) << "count - 1";
    EXPECT_EQ(intAt(bytes, 8), 3);
    const int32_t sorted[3] = {300, 120, 50};
    const int32_t turns[3] = {11, 12, 10};
    for (int32_t k = 0; k < 3; ++k) {
        EXPECT_EQ(intAt(bytes, 12 + k * ENTRY + 308), sorted[k]);
        EXPECT_EQ(intAt(bytes, 12 + k * ENTRY + 312), turns[k]);
    }

    highScoreResetAll();
    EXPECT_EQ(highScoreLoad(), HIGHSCORE_LOAD_OK);
    ASSERT_EQ(highScores.size(), 3u);
    // Writing the loaded list again and comparing all bytes also covers the fields that no offset
    // check names.
    const std::vector<uint8_t> again = highScoreSerialize(highScores);
    EXPECT_EQ(std::string(again.begin(), again.end()), bytes);
    EXPECT_TRUE(logged("Load HighScore.dat\n"));
}

TEST_F(HighScoreTest, EntryFieldsFromTheGame)
{
    rules.customizedGame = 1;
    // The game's flags are indexed by rule number and the entry's from 0, so rule 14 lands in
    // extraRules[13]. highScoreEntryHasRule takes the rule number and answers false outside 1 to
    // 64.
    rules.extraRules[1] = 1;
    rules.extraRules[14] = 1;
    rules.extraRules[63] = 1;
    HighScoreEntry e;
    finish(10, 5, 2, 9);
    highScoreBuildEntry(e);
    EXPECT_EQ(e.customized, 1);
    EXPECT_EQ(e.extraRules[0], 1);
    EXPECT_EQ(e.extraRules[13], 1);
    EXPECT_EQ(e.extraRules[62], 1);
    EXPECT_EQ(e.extraRules[63], 0) << "rule 64 is beyond the game's flags";
    EXPECT_TRUE(highScoreEntryHasRule(e, 14));
    EXPECT_FALSE(highScoreEntryHasRule(e, 2));
    EXPECT_FALSE(highScoreEntryHasRule(e, 0));
    EXPECT_FALSE(highScoreEntryHasRule(e, 65));
    EXPECT_STREQ(e.gameModeName, "") << "a mode without a name";
    EXPECT_STREQ(e.rulerFirstName, "") << "no ruler yet";
    EXPECT_STREQ(e.rulerSurname, "");
    EXPECT_EQ(e.difficulty, 9);

    // Reuses e, so the empty name from mode 2 must be overwritten: 63 of the 80 letters stay and
    // the last of the 64 bytes is the terminator.
    finish(10, 5, 3);
    highScoreBuildEntry(e);
    EXPECT_EQ(std::strlen(e.gameModeName), 63u) << "a long name is cut so its terminator fits";
    EXPECT_EQ(e.gameModeName[63], '\0');
}

TEST_F(HighScoreTest, DamagedFilesAreRefusedAndTheListKept)
{
    HighScoreEntry good;
    finish(77, 3);
    highScoreBuildEntry(good);
    // Serializes a valid list first, then overwrites the version at byte 0 and the count at byte
    // 8. The count can thus disagree with the entries that follow; cut drops bytes from the end.
    auto file = [&](int32_t version, int32_t count, int32_t entries, size_t cut, bool unterminated) {
        std::vector<HighScoreEntry> list(static_cast<size_t>(entries), good);
        if (unterminated && !list.empty()) std::memset(list[0].rulerSurname, 'x', sizeof(list[0].rulerSurname));
        std::vector<uint8_t> b = highScoreSerialize(list);
        std::memcpy(b.data(), &version, 4);
        std::memcpy(b.data() + 8, &count, 4);
        if (cut > 0) b.resize(b.size() - cut);
        return std::string(b.begin(), b.end());
    };
    struct Case {
        const char* name;
        std::string bytes;
        int32_t result;
    };
    // The cut head passes its length 5 explicitly, since a string built from the literal alone
    // would stop at the first zero byte.
    const Case cases[] = {
        {"huge count", file(2, 1000000, 1, 0, false), HIGHSCORE_LOAD_DAMAGED},
        {"count one above the entries", file(2, 3, 2, 0, false), HIGHSCORE_LOAD_DAMAGED},
        {"negative count", file(2, -1, 1, 0, false), HIGHSCORE_LOAD_DAMAGED},
        {"no terminator", file(2, 1, 1, 0, true), HIGHSCORE_LOAD_DAMAGED},
        {"cut inside an entry", file(2, 2, 2, 100, false), HIGHSCORE_LOAD_DAMAGED},
        {"cut inside the head", std::string("\x02\x00\x00\x00\x00", 5), HIGHSCORE_LOAD_DAMAGED},
        {"version 3", file(3, 1, 1, 0, false), HIGHSCORE_LOAD_VERSION},
        {"version 1", file(1, 1, 1, 0, false), HIGHSCORE_LOAD_VERSION},
    };
    for (const Case& c : cases) {
        highScoreResetAll();
        highScores.assign(2, good);
        // Score 5 marks the old list: the entries in the files score 77, so even a partly applied
        // load would show.
        highScores[1].score = 5;
        folders_.writeFile("save/highscore.dat", c.bytes);
        logResetRun();
        EXPECT_EQ(highScoreLoad(), c.result) << c.name;
        ASSERT_EQ(highScores.size(), 2u) << c.name;
        EXPECT_EQ(highScores[1].score, 5) << c.name;
        // Comparing with the expected result checks both ways: the right message is logged and the
        // other one is not.
        EXPECT_EQ(logged("Load highscore failed (wrong HS file version).\n"), c.result == HIGHSCORE_LOAD_VERSION)
            << c.name;
        EXPECT_EQ(logged("Load highscore failed (damaged HS file"), c.result == HIGHSCORE_LOAD_DAMAGED) << c.name;
    }
    // A file of three entries cut at every field of its head and at every entry's fields
    // (its texts, numbers and the zero tail) is refused as damaged, the list kept.
    const std::vector<uint8_t> three = highScoreSerialize(std::vector<HighScoreEntry>(3, good));
    std::vector<size_t> cuts;
    // Cut 0 is an empty buffer, which counts as damaged; HIGHSCORE_LOAD_MISSING is for a file that
    // does not exist.
    for (size_t k = 0; k < 12; ++k) cuts.push_back(k);
    // Offset 0 cuts exactly between entries, where only the count of 3 reveals the loss. The last
    // cut is a single byte short of the whole file.
    for (size_t e = 0; e < 3; ++e)
        for (size_t field : {size_t{0}, size_t{4}, size_t{20}, size_t{84}, size_t{116}, size_t{180}, size_t{308},
                             size_t{316}, sizeof(HighScoreEntry) - 1})
            cuts.push_back(12 + e * sizeof(HighScoreEntry) + field);
    for (size_t cut : cuts) {
        highScoreResetAll();
        highScores.assign(2, good);
        highScores[1].score = 5;
        logResetRun();
        EXPECT_EQ(highScoreLoadBytes(three.data(), cut, "cut"), HIGHSCORE_LOAD_DAMAGED) << "cut at " << cut;
        ASSERT_EQ(highScores.size(), 2u) << "cut at " << cut;
        EXPECT_EQ(highScores[1].score, 5) << "cut at " << cut;
        EXPECT_TRUE(logged("Load highscore failed (damaged HS file 'cut')")) << "cut at " << cut;
    }
    // The uncut bytes load, so the refusals above come from the cuts. Three entries, not five,
    // show that a load replaces the list.
    EXPECT_EQ(highScoreLoadBytes(three.data(), three.size(), "whole"), HIGHSCORE_LOAD_OK);
    EXPECT_EQ(highScores.size(), 3u);
    highScoreResetAll();
    std::remove((folders_.gameFolder() + "save/highscore.dat").c_str());
    EXPECT_EQ(highScoreLoad(), HIGHSCORE_LOAD_MISSING);
    EXPECT_TRUE(highScores.empty());
}

TEST_F(HighScoreTest, ForeignFileIsKeptAsBackupWhenTheNextEntryIsSaved)
{
    // Version 3 makes the load fail, and the 40 letters let the backup be compared byte for byte.
    const std::string foreign = std::string("\x03\x00\x00\x00", 4) + std::string(40, 'q');
    folders_.writeFile("save/highscore.dat", foreign);
    finish(500, 42);
    highScoreAdd();
    EXPECT_EQ(folders_.readFile("save/highscore.dat.bak"), foreign);
    const std::string bytes = fileBytes();
    ASSERT_EQ(bytes.size(), 12 + ENTRY);
    EXPECT_EQ(intAt(bytes, 0), 2);
    EXPECT_EQ(intAt(bytes, 12 + 308), 500);

    // The next entry finds a good file: no second backup over the first.
    folders_.writeFile("save/highscore.dat.bak", "first backup");
    finish(700, 43);
    highScoreAdd();
    EXPECT_EQ(folders_.readFile("save/highscore.dat.bak"), "first backup");
    EXPECT_EQ(intAt(fileBytes(), 8), 2);
    EXPECT_EQ(intAt(fileBytes(), 12 + 308), 700);
}

TEST_F(HighScoreTest, UnwritableFolderKeepsTheEntryInMemory)
{
    // This folder is never created, so the save cannot open its file.
    std::snprintf(SavePath, sizeof(SavePath), "%snowhere/", folders_.gameFolder().c_str());
    finish(99, 9);
    highScoreAdd();
    ASSERT_EQ(highScores.size(), 1u);
    EXPECT_EQ(highScores[0].score, 99);
    EXPECT_TRUE(logged("the entry is kept for this run only"));
    EXPECT_FALSE(logged("Save HighScore.dat\n"));
}

TEST_F(HighScoreTest, ListScreenLoadsOncePerRun)
{
    finish(10, 1);
    highScoreAdd();
    highScoreResetAll();
    highScoreListEnsureLoaded();
    ASSERT_EQ(highScores.size(), 1u);
    // Empties only the vector, leaving the file on disk, so a second read would bring the entry
    // back.
    highScores.clear();
    highScoreListEnsureLoaded();
    EXPECT_TRUE(highScores.empty()) << "the second use does not read the file again";
}

TEST(DifficultyTest, WordsAndColoursOfTheBands)
{
    struct Case {
        int32_t level;
        const char* word;
        int32_t colour;
    };
    const Case cases[] = {
        {-1, "???", 3},   {0, "???", 3},  {1, "Easy", 7}, {2, "Easy", 7},   {3, "Normal", 6}, {4, "Normal", 6},
        {5, "Normal", 6}, {6, "Hard", 8}, {7, "Hard", 8}, {8, "Insane", 5}, {9, "Insane", 5}, {10, "???", 3},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(difficultyWord(c.level), c.word) << c.level;
        EXPECT_EQ(difficultyColour(c.level), c.colour) << c.level;
    }
}
