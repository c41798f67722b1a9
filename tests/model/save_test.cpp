// save_test.cpp: the header a save writes, the header probe over good, short and
// foreign files, and the durable write that never destroys the previous file (a refused
// size, a save killed at any point, two games saving one file at once).
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/file.h"
#include "engine/core/sound_ids.h"
#include "game/model/app_values.h"
#include "tests/model/save_test_support.h"
#include "tests/support/core/child_process.h"

namespace {

class SaveFileTest : public SaveTest {
protected:
    /** Writes bytes to a file of the temporary game folder; returns its path. */
    std::string writeBytes(const char* name, const std::vector<uint8_t>& bytes)
    {
        const std::string path = folders->gameFolder() + name;
        EXPECT_TRUE(fileWriteAtomic(path.c_str(), bytes.data(), bytes.size()));
        return path;
    }
};

}  // namespace

TEST_F(SaveFileTest, HeaderSummarisesTheGame)
{
    playGame(13, 2);
    game.buildVersion[0] = 1;
    game.buildVersion[1] = 17;
    game.buildVersion[2] = 3;
    game.buildVersion[3] = 0;
    const std::vector<uint8_t> b = saveBytes();
    CSaveHeader h;
    std::memcpy(&h, b.data(), sizeof h);
    EXPECT_EQ(std::string(h.magic, 6), "VK2SAV");
    EXPECT_EQ(h.version[0], 1);
    EXPECT_EQ(h.version[1], 17);
    EXPECT_EQ(h.version[2], 3);
    EXPECT_EQ(h.saveVersion, SAVE_VERSION_WRITTEN);
    EXPECT_EQ(h.turn, game.turn);
    EXPECT_EQ(h.difficulty, game.difficulty);
    EXPECT_EQ(h.gameMode, game.gameMode);
    EXPECT_EQ(h.empirePlanets, owners[OWNER_EMPIRE].planetCount);
    EXPECT_EQ(h.stability, gameStability());
    EXPECT_GE(h.dateTime[0], 2000);
    EXPECT_GE(h.dateTime[1], 1);
    EXPECT_LE(h.dateTime[1], 12);
    // Reserved bytes are zero.
    for (size_t at : {6u, 7u, 41u, 42u, 43u}) EXPECT_EQ(b[at], 0) << at;
    for (size_t at = 88; at < 112; ++at) ASSERT_EQ(b[at], 0) << at;
    for (size_t at = 116; at < 208; ++at) ASSERT_EQ(b[at], 0) << at;
    // The owner count is 31 and the planet count PLANET_NUM.
    EXPECT_EQ(saveTestInt(b, saveTestBlock(b, "owners").start), OWNER_SLOTS);
    EXPECT_EQ(saveTestInt(b, saveTestBlock(b, "planets").start), PLANET_NUM);
    EXPECT_EQ(saveTestBlock(b, "planet owners").end - saveTestBlock(b, "planet owners").start,
              static_cast<size_t>(PLANET_NUM) * OWNER_SLOTS * sizeof(CPlanetOwner));
    // The council bills are a fixed table of 32 entries.
    const CSaveTestBlock bills = saveTestBlock(b, "council bills");
    EXPECT_EQ(saveTestInt(b, bills.start), SAVEBLOCK_COUNCILBILL_COUNT);
    EXPECT_EQ(bills.end - bills.start, 4u + 32u * 3u);
}

TEST_F(SaveFileTest, AGameWithoutPlanetsIsNotSaved)
{
    // The loader refuses fewer than two planet slots, so the saver never writes such a file.
    playGame(13, 1);
    PLANET_NUM = 1;
    std::vector<uint8_t> bytes(5, 1);
    EXPECT_EQ(GAMESAVE_WRITE_FAILED, gameSaveToMemory(bytes));
    EXPECT_TRUE(bytes.empty());
}

TEST_F(SaveFileTest, ProbeReadsOnlyLoadableHeaders)
{
    playGame(13, 1);
    game.buildVersion[3] = 0;
    const std::vector<uint8_t> good = saveBytes();
    const int32_t releaseBuild = buildVersion[3];
    buildVersion[3] = 0;

    struct Case {
        const char* what;
        int32_t result;
        std::vector<uint8_t> bytes;
    };
    auto withInt = [&](size_t at, int32_t v) {
        std::vector<uint8_t> b = good;
        saveTestSetInt(b, at, v);
        return b;
    };
    std::vector<uint8_t> foreign = good;
    foreign[1] = 'Q';
    const std::vector<Case> cases = {
        {"good", SAVEPROBE_OK, good},
        {"header only", SAVEPROBE_OK, std::vector<uint8_t>(good.begin(), good.begin() + SAVE_HEADER_SIZE)},
        {"empty", SAVEPROBE_NO_HEADER, {}},
        {"short", SAVEPROBE_NO_HEADER, std::vector<uint8_t>(good.begin(), good.begin() + SAVE_HEADER_SIZE - 1)},
        {"version 0", SAVEPROBE_NO_HEADER, withInt(20, 0)},
        {"wrong magic", SAVEPROBE_NOT_SAVE, foreign},
        {"version 999", SAVEPROBE_TOO_OLD, withInt(20, 999)},
        {"version 1000", SAVEPROBE_OK, withInt(20, 1000)},
        {"version 1171", SAVEPROBE_TOO_NEW, withInt(20, 1171)},
        {"developer file", SAVEPROBE_DEV_MISMATCH, withInt(112, 42)},
    };
    for (const Case& c : cases) {
        const std::string path = writeBytes("probe.sav", c.bytes);
        EXPECT_EQ(c.result, gameSaveProbe(path.c_str())) << c.what;
    }
    // A short file leaves no stale header behind: the summary is the running game's.
    const std::string full = writeBytes("full.sav", withInt(76, 999));
    EXPECT_EQ(SAVEPROBE_OK, gameSaveProbe(full.c_str()));
    EXPECT_EQ(saveHeader.turn, 999);
    const std::string shortFile = writeBytes("short.sav", std::vector<uint8_t>(good.begin(), good.begin() + 100));
    EXPECT_EQ(SAVEPROBE_NO_HEADER, gameSaveProbe(shortFile.c_str()));
    EXPECT_EQ(saveHeader.turn, game.turn);
    EXPECT_EQ(saveHeader.saveVersion, 0);
    EXPECT_EQ(SAVEPROBE_NO_HEADER, gameSaveProbe((folders->gameFolder() + "missing.sav").c_str()));

    // A release file in a developer build is a mismatch too; gameLoad does not care.
    buildVersion[3] = 5;
    const std::string release = writeBytes("release.sav", good);
    EXPECT_EQ(SAVEPROBE_DEV_MISMATCH, gameSaveProbe(release.c_str()));
    EXPECT_EQ(GAMELOAD_OK, gameLoad(release.c_str()));
    buildVersion[3] = releaseBuild;
}

TEST_F(SaveFileTest, FailedWriteKeepsThePreviousFile)
{
    playGame(15, 1);
    const std::string path = folders->gameFolder() + "autosave.sav";
    ASSERT_EQ(GAMESAVE_OK, gameSave(path.c_str()));
    std::string before;
    ASSERT_TRUE(fileReadAll(path.c_str(), before));
    EXPECT_TRUE(childFilesEndingWith(folders->gameFolder(), FILE_TEMP_SUFFIX).empty());

    // A disk that refuses the size (a file-size limit of the process): the save fails with
    // its code, the process lives on, the previous file is kept whole.
    endTurn();
    const pid_t pid = childStart([&] {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = before.size() / 2;
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 10;
        return gameSave(path.c_str()) == GAMESAVE_WRITE_FAILED ? 0 : 11;
    });
    EXPECT_EQ(childWait(pid), 0);
    std::string after;
    ASSERT_TRUE(fileReadAll(path.c_str(), after));
    EXPECT_EQ(before, after);
    EXPECT_TRUE(childFilesEndingWith(folders->gameFolder(), FILE_TEMP_SUFFIX).empty());

    EXPECT_EQ(GAMESAVE_WRITE_FAILED, gameSave((folders->gameFolder() + "no/such/folder/x.sav").c_str()));
    EXPECT_EQ(GAMESAVE_WRITE_FAILED, gameSave(""));
}

TEST_F(SaveFileTest, ASaveKilledAtAnyPointLeavesTheOldOrTheNewGame)
{
    playGame(16, 1);
    const std::string dir = folders->gameFolder();
    const std::string path = dir + "autosave.sav";
    const std::vector<uint8_t> game1 = saveBytes();
    ASSERT_EQ(GAMESAVE_OK, gameSave(path.c_str()));
    std::mt19937 random(16);
    for (int32_t round = 0; round < 10; ++round) {
        const pid_t pid = childStart([&] {
            for (;;)
                if (gameSave(path.c_str()) != GAMESAVE_OK) return 1;
        });
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + random() % 30000));
        EXPECT_EQ(childKill(pid), -SIGKILL);
        // Whatever the kill hit, the file is a whole save of the game (only the time of
        // saving in its header differs) and the next start leaves no temporary file.
        std::string now;
        ASSERT_TRUE(fileReadAll(path.c_str(), now));
        EXPECT_EQ(now.size(), game1.size()) << "round " << round;
        EXPECT_EQ(GAMELOAD_OK, gameLoad(path.c_str())) << "round " << round;
        fileRemoveStaleTemps(dir.c_str());
        EXPECT_TRUE(childFilesEndingWith(dir, FILE_TEMP_SUFFIX).empty());
    }
}

TEST_F(SaveFileTest, TwoGamesSavingOneFileNeverDamageIt)
{
    playGame(17, 1);
    const std::string path = folders->gameFolder() + "shared.sav";
    const auto saver = [&](int32_t turns) {
        for (int32_t t = 0; t < turns; ++t) endTurn();
        for (int32_t i = 0; i < 6; ++i)
            if (gameSave(path.c_str()) != GAMESAVE_OK) return 1;
        return 0;
    };
    const pid_t a = childStart([&] { return saver(0); });
    const pid_t b = childStart([&] { return saver(1); });
    EXPECT_EQ(childWait(a), 0);
    EXPECT_EQ(childWait(b), 0);
    EXPECT_EQ(GAMELOAD_OK, gameLoad(path.c_str()));
    EXPECT_TRUE(childFilesEndingWith(folders->gameFolder(), FILE_TEMP_SUFFIX).empty());
}

TEST_F(SaveFileTest, RefusedLoadPlaysTheErrorSound)
{
    static std::vector<int32_t> played;
    played.clear();
    saveSetSoundPlayer([](int32_t id) { played.push_back(id); });
    playGame(15, 1);
    EXPECT_EQ(GAMELOAD_CANNOT_OPEN, gameLoad("missing.sav"));
    const std::vector<uint8_t> foreign(300, 'x');
    EXPECT_EQ(GAMELOAD_NOT_SAVE, loadBytes(foreign));
    EXPECT_EQ(GAMELOAD_OK, loadBytes(saveBytes()));
    saveSetSoundPlayer(nullptr);
    EXPECT_EQ(played, (std::vector<int32_t>{SOUND_ERROR, SOUND_ERROR}));
}
