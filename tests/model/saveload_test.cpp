// saveload_test.cpp: a played game survives save and load byte for byte; files of older
// save versions run their upgrade steps, and only theirs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/file.h"
#include "engine/core/ini.h"
#include "game/flow/newgame.h"
#include "military/model/military_services.h"
#include "military/model/space_battle.h"
#include "tests/model/court_test_support.h"
#include "tests/model/save_test_support.h"

namespace {

class SaveLoadTest : public SaveTest {};

/** Indices of the log's stored messages that contain the text, in order. */
std::vector<size_t> loggedAt(const char* text)
{
    std::vector<size_t> at;
    for (size_t i = 0; i < engineLog.stored.size(); ++i)
        if (engineLog.stored[i].text.find(text) != std::string::npos) at.push_back(i);
    return at;
}

}  // namespace

TEST_F(SaveLoadTest, PlayedGameSurvivesSaveAndLoadByteForByte)
{
    playGame(11, 4);
    const std::string path = folders->gameFolder() + "a.sav";
    ASSERT_EQ(GAMESAVE_OK, gameSave(path.c_str()));
    std::string fileA;
    ASSERT_TRUE(fileReadAll(path.c_str(), fileA));
    const std::vector<uint8_t> a(fileA.begin(), fileA.end());
    const int32_t reports = reportPage.count;
    ASSERT_GT(reports, 0);

    ASSERT_EQ(GAMELOAD_OK, gameLoad(path.c_str()));
    EXPECT_EQ(turnCheckInvariants(), "");
    EXPECT_EQ(reportPage.count, reports);
    EXPECT_EQ(reportPage.reports[reports].title, "Saved report");
    EXPECT_EQ(reportPage.reports[reports].text, "A report with a planet, 42");
    const std::vector<uint8_t> b = saveBytes();
    EXPECT_TRUE(saveTestSameButStamp(a, b));

    ASSERT_EQ(GAMELOAD_OK, loadBytes(b));
    const std::vector<uint8_t> c = saveBytes();
    EXPECT_TRUE(saveTestSameButStamp(b, c));
    saveTestWriteSeed("played", c);

    // The loaded game plays on.
    endTurn();
    EXPECT_EQ(turnCheckInvariants(), "");
}

TEST_F(SaveLoadTest, MilitaryBlockRoundTripAndRebuildsOnLoad)
{
    playGame(12, 2);
    highCommand.borderGuardHighPriority = 1;
    highCommand.producedLastTurn = 77;
    militaryFleets[5].focus = FLEETFOCUS_ATTACK;
    militaryFleets[5].mission = 2;
    aiPlans.clear();  // the plans the races made in the game played
    CAIplan plan{};
    plan.active = 1;
    plan.owner = 17;
    plan.target = 3;
    plan.power = 1.5f;
    plan.pad9[1] = 0x5A;  // padding is kept as it is
    aiPlans.push_back(plan);
    // A stale cached total in the records is recomputed after the load.
    planetOwners[3][OWNER_EMPIRE].spaceForces[SPACEFORCE_DEFENSIVE] = 9;
    planetOwners[3][OWNER_EMPIRE].sfDirty = 0;
    planetOwners[3][OWNER_EMPIRE].sfTotal = 4321;
    int64_t expectedTotal = 0;
    for (int32_t k = 0; k < 3; ++k) expectedTotal += planetOwners[3][OWNER_EMPIRE].spaceForces[k];
    for (int32_t f = 1; f <= 7; ++f) {
        const CPlanetFleetCounters& c = planets[3].fleets[f];
        expectedTotal += c.defensive + c.patrol + c.third + c.offensive;
    }
    const std::vector<uint8_t> a = saveBytes();
    const uint64_t hash = saveTestGameHash();
    // The staff table is not saved: every load rebuilds it.
    int32_t staff[2] = {0, 0};
    for (int32_t position = 1; position <= 2; ++position)
        staff[position - 1] = militaryHighCommandStaffMember(19, position);
    ASSERT_TRUE(personnelIdValid(staff[0]) && personnelIdValid(staff[1]));
    startAgain();
    ASSERT_EQ(GAMELOAD_OK, loadBytes(a));
    EXPECT_EQ(hash, saveTestGameHash());
    EXPECT_TRUE(saveTestSameButStamp(a, saveBytes()));
    EXPECT_EQ(highCommand.producedLastTurn, 77);
    EXPECT_EQ(militaryFleets[5].focus, FLEETFOCUS_ATTACK);
    ASSERT_EQ(aiPlans.size(), 1u);
    EXPECT_EQ(aiPlans[0].owner, 17);
    EXPECT_EQ(planetSfTotal(3, OWNER_EMPIRE), expectedTotal);
    EXPECT_EQ(militaryHighCommandStaffMember(19, 1), staff[0]);
    EXPECT_EQ(militaryHighCommandStaffMember(19, 2), staff[1]);
}

TEST_F(SaveLoadTest, TheSmallestGalaxiesSaveAndLoad)
{
    for (int32_t n : {SAVE_PLANETS_MIN, 40}) {
        SCOPED_TRACE(n);
        playGame(12, 1);
        saveTestShrinkGalaxy(n);
        const std::vector<uint8_t> a = saveBytes();
        startAgain();
        ASSERT_EQ(GAMELOAD_OK, loadBytes(a));
        EXPECT_EQ(PLANET_NUM, n);
        EXPECT_TRUE(saveTestSameButStamp(a, saveBytes()));
        saveTestWriteSeed(("planets" + std::to_string(n)).c_str(), a);
    }
    // The barest game: two planets and no ship models or designs (a seed on which the
    // loader's fuzzing runs fastest).
    playGame(12, 1);
    saveTestShrinkGalaxy(SAVE_PLANETS_MIN);
    saveTestClearShips();
    const std::vector<uint8_t> bare = saveBytes();
    ASSERT_EQ(GAMELOAD_OK, loadBytes(bare));
    EXPECT_TRUE(saveTestSameButStamp(bare, saveBytes()));
    saveTestWriteSeed("planets2-bare", bare);
    // Bare seeds of the older versions too, so that fuzzing reaches every upgrade step.
    for (int32_t version : {1000, 1150, 1160, 1165}) {
        std::vector<uint8_t> older = bare;
        saveTestSetInt(older, 20, version);
        older = saveTestResealed(older);
        ASSERT_EQ(GAMELOAD_OK, loadBytes(older)) << version;
        saveTestWriteSeed(("planets2-bare-version" + std::to_string(version)).c_str(), older);
    }
}

TEST_F(SaveLoadTest, OwnerDescriptionsFollowTheOwnerFileAtEveryLoad)
{
    playGame(13, 1);
    const std::vector<uint8_t> bytes = saveBytes();
    // A copy of the owner file that the test may change.
    const std::string copy = folders->gameFolder() + "owner-copy.ini";
    folders->writeFile(copy, folders->readFile("data/owner.ini"));
    const char* shipped = NEWGAME_OWNER_FILE;
    NEWGAME_OWNER_FILE = copy.c_str();
    ASSERT_EQ(GAMELOAD_OK, loadBytes(bytes));
    const std::string first = ownerDescriptions[16].texts[0];
    ASSERT_FALSE(first.empty());
    // A second load with the same file gives the same texts (also where the game had
    // changed them), and gives nothing to an owner the file names no race for.
    ownerDescriptions[16].texts[0] = "changed since";
    ownerDescriptions[0].texts[0] = "kept";
    ASSERT_EQ(GAMELOAD_OK, loadBytes(bytes));
    EXPECT_EQ(ownerDescriptions[16].texts[0], first);
    EXPECT_EQ(ownerDescriptions[0].texts[0], "kept");
    // A changed file (and a change the ini store has not written yet) is read again.
    iniSetString(copy.c_str(), "16", "description", "Written to the file.");
    iniFlush();
    ASSERT_EQ(GAMELOAD_OK, loadBytes(bytes));
    EXPECT_EQ(ownerDescriptions[16].texts[0], "Written to the file.");
    iniSetString(copy.c_str(), "16", "description", "Not written yet.");
    ASSERT_EQ(GAMELOAD_OK, loadBytes(bytes));
    EXPECT_EQ(ownerDescriptions[16].texts[0], "Not written yet.");
    iniResetStore();
    NEWGAME_OWNER_FILE = shipped;
}

TEST_F(SaveLoadTest, LoadReplacesAnotherRunningGame)
{
    playGame(3, 2);
    const std::vector<uint8_t> first = saveBytes();
    playGame(5, 1, 2);  // a different, larger galaxy
    ASSERT_NE(PLANET_NUM, saveTestInt(first, saveTestBlock(first, "planets").start));

    ASSERT_EQ(GAMELOAD_OK, loadBytes(first));
    EXPECT_EQ(PLANET_NUM, saveTestInt(first, saveTestBlock(first, "planets").start));
    EXPECT_EQ(lastPlanet, PLANET_NUM - 1);
    EXPECT_EQ(turnCheckInvariants(), "");
    // Slots beyond the loaded galaxy hold nothing of the larger one.
    for (int32_t i = PLANET_NUM; i < PLANET_HARD_NUM; ++i) ASSERT_EQ(planets[i].owner, 0) << i;
    EXPECT_TRUE(saveTestSameButStamp(first, saveBytes()));
}

TEST_F(SaveLoadTest, LoadKeepsTheRunningMusicAndSetsExpansions)
{
    playGame(2, 1);
    expansionActive[2] = 1;
    std::vector<uint8_t> bytes = saveBytes();
    EXPECT_EQ(bytes[24 + 2], 1);
    EXPECT_EQ(bytes[24 + 1], 0);
    expansionActive[2] = 0;
    game.music = 17;
    ASSERT_EQ(GAMELOAD_OK, loadBytes(bytes));
    EXPECT_EQ(game.musicSeen, 17);
    EXPECT_EQ(expansionActive[2], 1);
    EXPECT_EQ(expansionActive[1], 0);
    expansionActive[2] = 0;
}

TEST_F(SaveLoadTest, UpgradeStepsRunByFileVersion)
{
    playGame(9, 1);
    // Five civilized major races and a civilized minor one, none with a diplomat slot.
    for (int32_t o = 0; o < OWNER_SLOTS; ++o) owners[o].diplomatSlot = 0;
    for (int32_t o : {16, 17, 18, 19, 20, 21}) {
        owners[o].exists = 1;
        owners[o].civilizedFlag = 1;
        owners[o].majorRace = o <= 20 ? 1 : 0;
    }
    owners[OWNER_EMPIRE].diplomatSlot = 0;
    game.GBONUSDefault[14] = 7;
    const std::vector<uint8_t> saved = saveBytes();

    struct Case {
        int32_t version;
        bool departments, xeno, diplomats;
    };
    const Case cases[] = {
        {1000, true, true, true},   {1149, true, true, true},   {1150, false, true, true},
        {1160, false, false, true}, {1165, false, false, true}, {1170, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        std::vector<uint8_t> bytes = saved;
        saveTestSetInt(bytes, 20, c.version);
        bytes = saveTestResealed(bytes);
        logResetRun();
        ASSERT_EQ(GAMELOAD_OK, loadBytes(bytes));
        EXPECT_EQ(saveHeader.saveVersion, c.version);  // the shared header holds the loaded file's
        const std::vector<size_t> dep = loggedAt("ministries and High Command");
        const std::vector<size_t> xeno = loggedAt("xeno experts and laws");
        const std::vector<size_t> dip = loggedAt("diplomat positions");
        EXPECT_EQ(dep.size(), c.departments ? 1u : 0u);
        EXPECT_EQ(xeno.size(), c.xeno ? 1u : 0u);
        EXPECT_EQ(dip.size(), c.diplomats ? 1u : 0u);
        if (c.departments && c.xeno) {
            EXPECT_LT(dep[0], xeno[0]);
        }
        if (c.xeno && c.diplomats) {
            EXPECT_LT(xeno[0], dip[0]);
        }

        EXPECT_EQ(game.GBONUSDefault[14], c.xeno ? 3 : 7);
        if (c.diplomats) {
            EXPECT_EQ(owners[16].diplomatSlot, 2);
            EXPECT_EQ(owners[17].diplomatSlot, 3);
            EXPECT_EQ(owners[18].diplomatSlot, 4);
            EXPECT_EQ(owners[19].diplomatSlot, 1);  // out of positions: logged, keeps 1
            EXPECT_EQ(owners[20].diplomatSlot, 1);
            EXPECT_EQ(owners[21].diplomatSlot, 1);
            EXPECT_EQ(owners[OWNER_EMPIRE].diplomatSlot, 0);
            EXPECT_EQ(loggedAt("Too many major races!").size(), 2u);
        } else {
            EXPECT_EQ(owners[16].diplomatSlot, 0);
            EXPECT_EQ(owners[21].diplomatSlot, 0);
        }
    }
}

TEST_F(SaveLoadTest, CouncilBillsSurviveSaveAndLoad)
{
    playGame(17, 2);
    randomSetSeed(9);
    councilPrepareAgenda();
    councilBills[BILL_FAST_REFORMS].passed = 1;
    councilBills[BILL_TAXES_APPROVAL].passed = 0;
    CCouncilBill saved[COUNCIL_BILL_SLOTS];
    std::memcpy(saved, councilBills, sizeof saved);
    const std::vector<uint8_t> bytes = saveBytes();
    const CSaveTestBlock block = saveTestBlock(bytes, "council bills");
    ASSERT_EQ(block.end - block.start, 4u + sizeof saved);
    EXPECT_EQ(std::memcmp(bytes.data() + block.start + 4, saved, sizeof saved), 0);

    playGame(18, 1);  // another game with the bills of a new game
    ASSERT_EQ(GAMELOAD_OK, loadBytes(bytes));
    EXPECT_EQ(std::memcmp(councilBills, saved, sizeof saved), 0);
    EXPECT_TRUE(councilBillInEffect(BILL_FAST_REFORMS));
    EXPECT_FALSE(councilBillInEffect(BILL_TAXES_APPROVAL));

    // A file with fewer bill slots leaves the others zeroed.
    std::vector<uint8_t> shorter(bytes.begin(), bytes.begin() + static_cast<long>(block.start));
    CSaveWriter w;
    w.putInt(10);
    w.put(saved, 10 * sizeof(CCouncilBill));
    shorter.insert(shorter.end(), w.bytes.begin(), w.bytes.end());
    shorter.insert(shorter.end(), bytes.begin() + static_cast<long>(block.end), bytes.end());
    ASSERT_EQ(GAMELOAD_OK, loadBytes(saveTestResealed(shorter)));
    EXPECT_EQ(std::memcmp(councilBills, saved, 10 * sizeof(CCouncilBill)), 0);
    for (int32_t b = 10; b < COUNCIL_BILL_SLOTS; ++b) {
        EXPECT_EQ(councilBills[b].passed, 0) << b;
        EXPECT_EQ(councilBills[b].onAgenda, 0) << b;
    }
}

TEST_F(SaveLoadTest, HousesAndPersonsSurviveSaveAndLoad)
{
    playGame(13, 3);
    ASSERT_GT(personnelCount(), 100);
    personnel[5].summoned = 1;
    personnel[5].scandals = 3;
    houses[4].attributes[HOUSEATTR_GRUDGES_RESOLVED] = 2;
    const std::vector<CPersonnel> persons = personnel;
    CHouse saved[HOUSE_SLOTS];
    std::memcpy(saved, houses, sizeof houses);
    const std::vector<uint8_t> bytes = saveBytes();
    const CSaveTestBlock block = saveTestBlock(bytes, "personnel");
    EXPECT_EQ(saveTestInt(bytes, block.start), personnelCount());
    EXPECT_EQ(block.end - block.start, 4 + persons.size() * sizeof(CPersonnel));

    playGame(14, 1, 2);  // another game with other persons
    ASSERT_EQ(GAMELOAD_OK, loadBytes(bytes));
    ASSERT_EQ(personnel.size(), persons.size());
    EXPECT_EQ(std::memcmp(personnel.data(), persons.data(), sizeof(CPersonnel) * persons.size()), 0);
    EXPECT_EQ(std::memcmp(houses, saved, sizeof houses), 0);
    EXPECT_EQ(personnelLoadedCount(), 0);  // the staging copy went into the game
    endTurn();
    EXPECT_EQ(courtCheckInvariants(), "");
}

TEST_F(SaveLoadTest, ASecondLoadAndALoadAfterANewGamePlayOnAsASingleLoad)
{
    CAutoplaySetup setup;
    setup.seed = 808u;
    setup.galaxySize = 2;
    setup.gameMode = GAMEMODE_UNIFIER;
    setup.empireAge = EMPIREAGE_OLD;
    CAutoplay maker(5u);
    ASSERT_TRUE(maker.newGame(setup));
    maker.play(12);
    const std::vector<uint8_t> saved = maker.save();
    const uint32_t policy = maker.policyState();
    constexpr int32_t TURNS = 8;
    constexpr uint32_t DICE = 31u;
    // The page of a load names every category it files, as a draw would.
    const auto categoriesUnnamed = [] {
        reportPage.defineCategories();
        int32_t unnamed = 0;
        for (int32_t c = 0; c < REPORT_CATEGORY_NAMED; ++c) unnamed += reportPage.categories[c].name.empty() ? 1 : 0;
        return unnamed;
    };
    // Plays on from the load with the same dice and decisions; the save at the end.
    const auto playOn = [&] {
        EXPECT_EQ(categoriesUnnamed(), 0);
        CAutoplay driver(0u);
        driver.setPolicyState(policy);
        randomSetSeed(DICE);
        driver.play(TURNS);
        return autoplayComparableSave(driver.save());
    };

    // A single load, in a state as at the program's start.
    CAutoplay first(0u);
    ASSERT_TRUE(first.load(saved));
    const std::vector<uint8_t> single = playOn();
    // Loaded again over the game played on from the first load.
    ASSERT_EQ(GAMELOAD_OK, loadBytes(saved));
    EXPECT_EQ(saveTestDifferences(single, playOn()), "") << "a second load";
    // Loaded over a new game of another set-up, played a few turns.
    CAutoplaySetup other;
    other.seed = 99u;
    other.galaxySize = 1;
    other.difficulty = 8;
    CAutoplay another(3u);
    ASSERT_TRUE(another.newGame(other));
    another.play(3);
    ASSERT_EQ(GAMELOAD_OK, loadBytes(saved));
    EXPECT_EQ(saveTestDifferences(single, playOn()), "") << "a load after a new game";
}
