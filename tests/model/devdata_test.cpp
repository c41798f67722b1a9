// devdata_test.cpp: the developer data: "data/dev.dat" read only in developer mode and
// refused when foreign, short or out of range; written only when something changed;
// the cheat switches as game flags; the saved view through the frame's hooks, its
// selections checked against the game once it is built; the tuning values; the
// record-size analyser; and the developer switches a new game reads.
#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <cstring>
#include <string>
#include <vector>

#include "court/model/audience.h"
#include "court/model/court_services.h"
#include "engine/core/dice.h"
#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "game/model/app_values.h"
#include "game/model/report.h"
#include "game/model/save_stream.h"
#include "menus/model/dev_data.h"
#include "empire/model/research.h"
#include "military/model/ai_plans.h"
#include "military/model/fleets.h"
#include "military/model/ships.h"
#include "military/model/squadrons.h"
#include "tests/model/save_test_support.h"
#include "tests/model/turn_test_support.h"

namespace {

/** What the frame hooks saw. */
struct CHookLog {
    // The view handed over by the last restoreView call, overwritten by the next one.
    int32_t restored[DEV_VIEW_VALUES] = {};
    int32_t restoreCalls = 0;
    int32_t leadOptions = -1;  ///< last value of setEndTurnLeadOptions, -1 never called
    // What the simulated frame shows. A test writes it directly to play a developer's current
    // screen, restoreView replaces it, and captureView reads it back.
    int32_t current[DEV_VIEW_VALUES] = {};
};
// The hook lambdas capture nothing, so they reach their record through this global.
CHookLog g_hooks;

/** Installs hooks that record into g_hooks. */
void installRecordingHooks()
{
    // Clearing the record first lets a test install the hooks again in mid-course and count from
    // zero, with leadOptions back at -1.
    g_hooks = CHookLog();
    CDevFrameHooks h;
    h.restoreView = [](const int32_t view[DEV_VIEW_VALUES]) {
        // The size comes from the member because view, declared as an array parameter, is really a
        // pointer; sizeof(view) would copy just a pointer's worth of bytes.
        std::memcpy(g_hooks.restored, view, sizeof(g_hooks.restored));
        std::memcpy(g_hooks.current, view, sizeof(g_hooks.current));  // the frame shows it
        ++g_hooks.restoreCalls;
    };
    h.captureView = [](int32_t view[DEV_VIEW_VALUES]) { std::memcpy(view, g_hooks.current, sizeof(g_hooks.current)); };
    // Stored as 0 or 1, so a call with false stays distinct from the initial -1.
    h.setEndTurnLeadOptions = [](bool on) { g_hooks.leadOptions = on ? 1 : 0; };
    devFrameHooksSet(h);
}

// Fixture for the developer data without a running game. The block, the switches, the game state
// and the ini store are globals, so they are put back around each test; otherwise a cheat or a
// devMode set in one test would change the next.
class DevDataTest : public ::testing::Test {
protected:
    CTempFolders folders_{false};
    void SetUp() override
    {
        // Puts a file into the folder of dev.dat, since some tests call devSaveData without having
        // written anything there themselves.
        folders_.writeFile("data/keep.txt", "");
        devDataResetAll();
        appValuesReset();
        gameStateResetAll();
        reportsKeepWindowClosed = false;
        // Comes after the resets, so g_hooks starts from its defaults whatever the resets did.
        installRecordingHooks();
    }
    void TearDown() override
    {
        // TuningValuesReadAndWrittenBack leaves its variables in the ini store, which outlives the
        // fixture object.
        iniResetStore();
        devDataResetAll();
        appValuesReset();
        gameStateResetAll();
        reportsKeepWindowClosed = false;
    }
    /** A dev.dat file from a head and a block (cut to keep bytes of the block). */
    void writeDevFile(int32_t version, int32_t size, const CDevData& block, size_t keep = sizeof(CDevData))
    {
        // The layout is two four-byte integers followed by the first keep bytes of the block. The
        // size field is written as given and not derived from keep, so a test can make the two
        // disagree: size 336 with keep 100 gives a file of 108 bytes that promises 344.
        CSaveWriter w;
        w.putInt(version);
        w.putInt(size);
        w.put(&block, keep);
        // Built from a pair of iterators, so the zero bytes inside the block do not end the
        // content early.
        folders_.writeFile(DEV_DATA_FILE, std::string(w.bytes.begin(), w.bytes.end()));
    }
    /** A block a developer could have saved. */
    static CDevData savedBlock()
    {
        // Starts from the live block, so a caller that wants defaults in the other fields has to
        // reset devData first. The changes are made on the copy, and devData itself stays as it
        // is.
        CDevData d = devData;
        // A plain load leaves 41, while devLoadData counts the start on top and gives 42; the
        // tests tell the two paths apart by this value.
        d.startCounter = 41;
        d.savedView[DEV_VIEW_SCREEN] = 13;
        d.savedView[DEV_VIEW_PLANET] = 7;
        d.areaEditorCorner = 2;
        // Set in the block's copy, not in the live switches, so devSwitchOn turning true shows
        // that a load has carried the copy over.
        d.devSwitchesCopy[DEVSWITCH_EXPLORE_ALL] = 1;
        d.cheatSwitches[CHEATSWITCH_SILENT_REPORTS] = 1;
        return d;
    }
    static bool logged(const char* text)
    {
        // Looks for the text anywhere inside a message, so a fragment is enough. Messages stay
        // stored until logResetRun, which a loop has to call per case or an earlier case's message
        // would satisfy a later one.
        for (const CLogMessage& m : engineLog.stored)
            if (m.text.find(text) != std::string::npos) return true;
        return false;
    }
    static int32_t intAt(const std::string& bytes, size_t offset)
    {
        // An offset too near the end gives 0 instead of reading past the bytes; memcpy is used
        // because the offset need not be aligned for an int32_t.
        int32_t v = 0;
        if (offset + 4 <= bytes.size()) std::memcpy(&v, bytes.data() + offset, 4);
        return v;
    }
};

}  // namespace

TEST_F(DevDataTest, DevFileTable)
{
    struct Case {
        const char* name;
        int32_t version;
        int32_t size;
        size_t keep;
        int32_t viewScreen;
        int32_t corner;
        const char* warning;  ///< nullptr: accepted
    };
    // The first two rows are accepted. The next four break the header or the length and keep good
    // values; the last three have a good header and a single value out of range. The size column
    // is what the header claims, keep is how much of the block is really there.
    const Case cases[] = {
        {"version 2", 2, 336, 336, 13, 2, nullptr},
        {"version 1 with size 336", 1, 336, 336, 13, 2, nullptr},
        {"version 3", 3, 336, 336, 13, 2, "Failed - invalid version.\n"},
        {"version 0", 0, 336, 336, 13, 2, "Failed - invalid version.\n"},
        {"size 335", 2, 335, 336, 13, 2, "Failed - invalid size.\n"},
        {"cut short", 2, 336, 100, 13, 2, "Failed - invalid size.\n"},
        {"corner 4", 2, 336, 336, 13, 4, "out of range"},
        {"screen 99 leaves the game", 2, 336, 336, 99, 0, "out of range"},
        {"negative screen", 2, 336, 336, -1, 0, "out of range"},
    };
    // Taken right after the reset in SetUp; a refused file must leave devData equal to it byte for
    // byte.
    const CDevData initial = devData;
    for (const Case& c : cases) {
        // Each row starts from defaults and an empty log. Without this the accepted rows would
        // leave counter 41 behind, and the "version 3" row's message would let the "version 0" row
        // pass.
        devDataResetAll();
        logResetRun();
        CDevData block = savedBlock();
        block.savedView[DEV_VIEW_SCREEN] = c.viewScreen;
        block.areaEditorCorner = c.corner;
        writeDevFile(c.version, c.size, block, c.keep);
        const bool accepted = devLoadDataFrom(DEV_DATA_FILE);
        EXPECT_EQ(accepted, c.warning == nullptr) << c.name;
        if (c.warning != nullptr) {
            EXPECT_TRUE(logged(c.warning)) << c.name;
            // Comparing the whole block shows that nothing is copied before all checks have
            // passed, not even when just the last checked value is bad.
            EXPECT_EQ(std::memcmp(&devData, &initial, sizeof(CDevData)), 0) << c.name;
            EXPECT_FALSE(devSwitchOn(DEVSWITCH_EXPLORE_ALL)) << c.name;
        } else {
            EXPECT_TRUE(logged("[dev] devLoadData() - OK\n")) << c.name;
            // This entry point loads without counting a start, so the number is the file's own.
            EXPECT_EQ(devData.startCounter, 41) << c.name;
            EXPECT_TRUE(devSwitchOn(DEVSWITCH_EXPLORE_ALL)) << c.name;
        }
    }
}

TEST_F(DevDataTest, FileCutAtEveryByteIsRefused)
{
    // Cut inside the version, the size or anywhere in the block: refused with the reason
    // of the part it ends in, the block and the switches as they were.
    devData = savedBlock();
    // The test block holds the switch in devSwitchesCopy alone, and the final load expects it on,
    // so serialising has to write the copy as it stands.
    const std::vector<uint8_t> whole = devDataSerialize();
    // The eight bytes are the version and the size; the boundary in the loop below rests on them.
    ASSERT_EQ(whole.size(), 8u + sizeof(CDevData));
    devDataResetAll();
    const CDevData initial = devData;
    // The loop ends one byte before the full length, so all its lengths are incomplete, starting
    // with no bytes at all.
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        logResetRun();
        EXPECT_FALSE(devLoadDataBytes(whole.data(), cut, "cut")) << "cut at " << cut;
        EXPECT_EQ(std::memcmp(&devData, &initial, sizeof(CDevData)), 0) << "cut at " << cut;
        EXPECT_FALSE(devSwitchOn(DEVSWITCH_EXPLORE_ALL)) << "cut at " << cut;
        // A header of fewer than eight bytes is reported as a bad version, even at 4 to 7 where
        // the version is whole and the size is cut. From 8 on the header can be read and the block
        // is what is too short.
        EXPECT_TRUE(logged(cut < 8 ? "[dev] Load Dev File Data (cut) Failed - invalid version.\n"
                                   : "[dev] Load Dev File Data (cut) Failed - invalid size.\n"))
            << "cut at " << cut;
    }
    // The full bytes load after all the refusals, so a refusal leaves nothing behind that blocks a
    // later good load.
    EXPECT_TRUE(devLoadDataBytes(whole.data(), whole.size(), "whole"));
    EXPECT_TRUE(devSwitchOn(DEVSWITCH_EXPLORE_ALL));
}

TEST_F(DevDataTest, FileIsReadInDeveloperModeOnly)
{
    writeDevFile(2, 336, savedBlock());
    devLoadData();
    EXPECT_TRUE(logged("[dev] Init\n"));
    EXPECT_EQ(devData.startCounter, 1) << "a player's start counts, the file is not read";
    EXPECT_FALSE(devSwitchOn(DEVSWITCH_EXPLORE_ALL));
    EXPECT_FALSE(logged("arLoad")) << "no tuned interface areas is no error";

    // Drops the start counted by the first load, so that the next value comes from the file.
    devDataResetAll();
    devMode = 1;
    devLoadData();
    // The file's 41 plus this start.
    EXPECT_EQ(devData.startCounter, 42);
    EXPECT_TRUE(devSwitchOn(DEVSWITCH_EXPLORE_ALL));
    EXPECT_EQ(devData.areaEditorCorner, 2);
}

TEST_F(DevDataTest, FirstStartWritesNothingUntilSomethingChanges)
{
    devMode = 1;
    devLoadData();
    EXPECT_EQ(devData.startCounter, 1);
    EXPECT_TRUE(devPauseKeyQuits());
    // The start counter has gone up to 1, but that alone does not count as a change, so no file
    // appears.
    devSaveData();
    EXPECT_FALSE(folders_.exists(DEV_DATA_FILE));

    ASSERT_TRUE(devSwitchToggle(DEVSWITCH_TREASURE_CHEST));
    devSaveData();
    const std::string bytes = folders_.readFile(DEV_DATA_FILE);
    // Eight bytes of header and a block of 336. The offsets below are the block's fixed positions
    // plus 8; moving a field in CDevData breaks these lines and the reading of files already
    // saved.
    ASSERT_EQ(bytes.size(), 8u + 336u);
    EXPECT_EQ(intAt(bytes, 0), 2);
    EXPECT_EQ(intAt(bytes, 4), 336);
    EXPECT_EQ(intAt(bytes, 8 + 0), 1) << "the start counter goes with the change";
    EXPECT_EQ(intAt(bytes, 8 + 4), 1) << "last tab";
    EXPECT_EQ(bytes[8 + 8], 1) << "pause quits";
    // The switch copies begin at byte 192 of the block, one byte per switch, indexed by the switch
    // number.
    EXPECT_EQ(bytes[8 + 192 + DEVSWITCH_TREASURE_CHEST], 1);
    EXPECT_TRUE(logged("[dev] devSaveData() - OK\n"));

    // Outside developer mode nothing is written, and the Pause key never quits.
    devMode = 0;
    EXPECT_FALSE(devPauseKeyQuits());
    // Removes the file written above; otherwise its mere presence would fail the check at the end.
    std::remove(DEV_DATA_FILE);
    devSwitchToggle(DEVSWITCH_TOTAL_WAR);
    // Raised by hand so that devMode is the one thing left holding back the write.
    devSaveNeeded = 1;
    devSaveData();
    EXPECT_FALSE(folders_.exists(DEV_DATA_FILE));
}

TEST_F(DevDataTest, SavedViewForcesAWrite)
{
    devMode = 1;
    // The frame's state is set here, and devSaveView picks it up through the captureView hook.
    g_hooks.current[DEV_VIEW_SCREEN] = 16;
    g_hooks.current[DEV_VIEW_SUBTAB] = 14;
    g_hooks.current[DEV_VIEW_RACE] = 40;  // out of range: saved as 0
    devSaveView();
    EXPECT_EQ(devData.savedView[DEV_VIEW_SCREEN], 16);
    EXPECT_EQ(devData.savedView[DEV_VIEW_SUBTAB], 14);
    EXPECT_EQ(devData.savedView[DEV_VIEW_RACE], 0);
    // Saving the view requests a write by itself, without any switch having been toggled.
    EXPECT_EQ(devSaveNeeded, 1);
    devSaveData();
    EXPECT_TRUE(folders_.exists(DEV_DATA_FILE));
    // A successful write clears the request.
    EXPECT_EQ(devSaveNeeded, 0);
    EXPECT_TRUE(devLoadDataFrom(DEV_DATA_FILE));
    EXPECT_EQ(devData.savedView[DEV_VIEW_SCREEN], 16);
}

TEST_F(DevDataTest, CheatSwitchesBecomeGameFlags)
{
    struct Case {
        int32_t index;
        uint8_t noAudience, noEvents, noCombat;
        int32_t leadOptions;
        bool reportsClosed;
    };
    // Each row is the full state expected after turning on one switch from defaults. Audience Only
    // is a combination: it stops combat, closes the reports window and takes away the lead
    // options, but leaves audiences and events running.
    const Case cases[] = {
        {CHEATSWITCH_NO_AUDIENCE, 1, 0, 0, 1, false},   {CHEATSWITCH_NO_EVENTS, 0, 1, 0, 1, false},
        {CHEATSWITCH_NO_COMBAT, 0, 0, 1, 1, false},     {CHEATSWITCH_SILENT_AUDIENCE_COUNCIL, 0, 0, 0, 0, false},
        {CHEATSWITCH_SILENT_REPORTS, 0, 0, 0, 1, true}, {CHEATSWITCH_AUDIENCE_ONLY, 0, 0, 1, 0, true},
    };
    // The Audience Only row has to stay last, because the toggle after the loop turns off what
    // that row left on.
    for (const Case& c : cases) {
        devDataResetAll();
        // Puts leadOptions back to -1, so the 0 or 1 checked below proves that this toggle called
        // the hook.
        installRecordingHooks();
        // Turn 30, frequency 12 and next audience 40 differ from what Audience Only sets, which is
        // frequency 1 and the current turn as the next audience.
        game.turn = 30;
        rules.audienceFrequency = 12;
        game.nextAudienceTurn = 40;
        ASSERT_TRUE(devCheatSwitchToggle(c.index));
        EXPECT_EQ(devCheatFlags.noAudience, c.noAudience) << c.index;
        EXPECT_EQ(devCheatFlags.noEvents, c.noEvents) << c.index;
        EXPECT_EQ(devCheatFlags.noCombat, c.noCombat) << c.index;
        EXPECT_EQ(g_hooks.leadOptions, c.leadOptions) << c.index;
        EXPECT_EQ(reportsKeepWindowClosed, c.reportsClosed) << c.index;
        const bool audienceOnly = c.index == CHEATSWITCH_AUDIENCE_ONLY;
        EXPECT_EQ(rules.audienceFrequency, audienceOnly ? 1 : 12) << c.index;
        EXPECT_EQ(game.nextAudienceTurn, audienceOnly ? 30 : 40) << c.index;
    }
    // "Audience Only" off again: the flags clear, the frequency stays 1.
    ASSERT_TRUE(devCheatSwitchToggle(CHEATSWITCH_AUDIENCE_ONLY));
    EXPECT_EQ(devCheatFlags.noCombat, 0);
    EXPECT_EQ(g_hooks.leadOptions, 1);
    EXPECT_FALSE(reportsKeepWindowClosed);
    EXPECT_EQ(rules.audienceFrequency, 1);

    // Indices outside the table are refused with false, and the name functions answer with an
    // error text that can still be printed.
    EXPECT_FALSE(devCheatSwitchToggle(32));
    EXPECT_FALSE(devCheatSwitchToggle(-1));
    EXPECT_STREQ(devCheatSwitchName(32), "ERROR! invalid id\n");
    EXPECT_STREQ(devSwitchName(14), "ERROR! invalid id\n");
    EXPECT_STREQ(devSwitchName(DEVSWITCH_INFINITE_RECON), "Infinite Recon");
    EXPECT_STREQ(devCheatSwitchName(CHEATSWITCH_SILENT_REPORTS), "Silent reports");
    EXPECT_STREQ(devCheatSwitchTooltip(CHEATSWITCH_SILENT_REPORTS), "No reports popups.");
}

TEST_F(DevDataTest, RestoreViewChecksTheValuesAgainstTheRunningGame)
{
    PLANET_NUM = 100;
    lastPlanet = 99;
    devData.savedView[DEV_VIEW_SCREEN] = 16;
    devData.savedView[DEV_VIEW_PLANET] = 500;  // in the block's range, beyond this galaxy
    devData.savedView[DEV_VIEW_RACE] = 17;
    devData.savedView[DEV_VIEW_FLEET] = 9;  // beyond the block's seven fleets
    devData.savedView[DEV_VIEW_SHIP] = 2;   // no ship model in this game
    devData.cheatSwitches[CHEATSWITCH_SILENT_REPORTS] = 1;
    // This first step checks against the block's fixed ranges, not the galaxy: fleet 9 becomes 0,
    // while planet 500 passes although lastPlanet is 99.
    devRestoreViewState();
    EXPECT_EQ(g_hooks.restoreCalls, 1);
    EXPECT_EQ(g_hooks.restored[DEV_VIEW_SCREEN], 16);
    EXPECT_EQ(g_hooks.restored[DEV_VIEW_PLANET], 500) << "a new game restores it before its galaxy is built";
    EXPECT_EQ(g_hooks.restored[DEV_VIEW_FLEET], 0);
    EXPECT_TRUE(reportsKeepWindowClosed) << "the cheat switches follow";
    // The check against the game sets what it lacks to 0.
    devRestoredViewCheck();
    // The check hands the corrected view to the frame through restoreView again, hence the second
    // call.
    EXPECT_EQ(g_hooks.restoreCalls, 2);
    EXPECT_EQ(g_hooks.current[DEV_VIEW_SCREEN], 16);
    EXPECT_EQ(g_hooks.current[DEV_VIEW_PLANET], 0);
    EXPECT_EQ(g_hooks.current[DEV_VIEW_RACE], 17);
    EXPECT_EQ(g_hooks.current[DEV_VIEW_SHIP], 0);
    EXPECT_TRUE(logged("devRestoredViewCheck() the saved planet 500 is not in this game - 0 used\n"));
    EXPECT_TRUE(logged("devRestoredViewCheck() the saved ship 2 is not in this game - 0 used\n"));

    // With the flag off neither function touches the frame, so the count stays at 2, but the cheat
    // switches are still applied. The window flag is cleared first to make that visible.
    devData.savedViewFlag = 0;
    reportsKeepWindowClosed = false;
    devRestoreViewState();
    devRestoredViewCheck();
    EXPECT_EQ(g_hooks.restoreCalls, 2);
    EXPECT_TRUE(reportsKeepWindowClosed);
}

TEST_F(DevDataTest, TuningValuesReadAndWrittenBack)
{
    iniResetStore();
    folders_.writeFile(DEV_VARIABLE_FILE, "[variables_float]\nvar1=1.5\nvar8=-2\n[color]\ncolr=0.25\ncola=1\n"
                                          "[switch]\nswitch2=7\n");
    devVariablesReload();
    // File names count from 1 and the arrays from 0: var1 is var[0], var8 is var[7] and switch2 is
    // sw[1]. A name missing from the file, such as var2, reads as 0.
    EXPECT_FLOAT_EQ(devVariables.var[0], 1.5f);
    EXPECT_FLOAT_EQ(devVariables.var[1], 0.0f);
    EXPECT_FLOAT_EQ(devVariables.var[7], -2.0f);
    EXPECT_FLOAT_EQ(devVariables.colour[0], 0.25f);
    EXPECT_FLOAT_EQ(devVariables.colour[3], 1.0f);
    EXPECT_EQ(devVariables.sw[1], 7);

    devVariables.colour[1] = 0.5f;  // colours are not written
    // The function takes the file's numbering, so this adds to var1: 1.5 + 10 = 11.5, checked
    // after the reload.
    devVariableAdd(1, 10.0f);
    devVariableSwitchSet(3, 1);
    devVariableAdd(9, 1.0f);
    EXPECT_TRUE(logged("devVariableAdd() invalid index 9 - ABORTED"));
    ASSERT_TRUE(iniFlush());
    // Both the store and the struct are emptied after the flush, so the values checked below can
    // come from nowhere but the file.
    iniResetStore();
    devVariables = CDevVariables();
    devVariablesReload();
    EXPECT_FLOAT_EQ(devVariables.var[0], 11.5f);
    EXPECT_EQ(devVariables.sw[2], 1);
    EXPECT_FLOAT_EQ(devVariables.colour[1], 0.0f);
}

TEST_F(DevDataTest, SizeAnalyserRowsAndInvalidate)
{
    // Vectors of known lengths: every row counts its vector (sizes are the save format's).
    PLANET_NUM = 400;
    // The lengths of the eight vectors all differ, so a row that counts the wrong vector shows up.
    researchTechs.assign(251, CResearch{});
    personnel.assign(37, CPersonnel{});
    audienceQueue.assign(4, CAudience{});
    aiPlans.assign(3, CAIplan{});
    militaryFleets.assign(8, CFleet{});
    militarySquadrons.assign(5, CSquadron{});
    militaryShips.assign(9, CShip{});
    storylines.assign(6, CStoryline{});
    devSizeAnalyser();
    // Rows are compared by position, so the order matters. Some counts are products: 961 is 31 x
    // 31 pairs of owners, and 400 x 31 is one record per planet and owner. The last three rows
    // have no size, shown as -1 with count 0, yet are marked as used.
    const struct {
        const char* name;
        int32_t size;
        int64_t count;
    } ROWS[] = {
        {"CGame", 13584, 1},        {"CRules", 920, 1},       {"CHouse", 1236, 8},     {"CPop", 69, 32},
        {"COwner", 6652, 31},       {"CDiplomacy", 128, 961}, {"CPlanet", 1884, 400},  {"CPlanetOwner", 132, 400 * 31},
        {"CResearchField", 584, 5}, {"CResearch", 96, 251},   {"CPersonnel", 404, 37}, {"CAudience", 1988, 4},
        {"CCouncilBill", 3, 32},    {"CAIplan", 32, 3},       {"CFleet", 1412, 8},     {"CSquadron", 2224, 5},
        {"CShip", 2500, 9},         {"CStoryline", 468, 6},   {"CReform", -1, 0},      {"CScenario", -1, 0},
        {"Report", -1, 0},
    };
    // Stops the test here on a mismatch, since the loop would otherwise index past the end of
    // rows.
    ASSERT_EQ(devSizeAnalyser.rows.size(), std::size(ROWS));
    for (size_t i = 0; i < std::size(ROWS); ++i) {
        SCOPED_TRACE(ROWS[i].name);
        EXPECT_EQ(devSizeAnalyser.rows[i].name, ROWS[i].name);
        EXPECT_EQ(devSizeAnalyser.rows[i].size, ROWS[i].size);
        EXPECT_EQ(devSizeAnalyser.rows[i].count, ROWS[i].count);
        EXPECT_EQ(devSizeAnalyser.rows[i].used, 1);
    }
    // Takes the measured sizes over as the new reference, in row order (CGame at 0, CRules at 1),
    // and requests a write to keep them.
    devSizeAnalyserInvalidate();
    EXPECT_EQ(devData.sizeReference[0], 13584);
    EXPECT_EQ(devData.sizeReference[1], static_cast<int32_t>(sizeof(CRules)));
    EXPECT_EQ(devSaveNeeded, 1);
}

// [SECTION] The switches in a game

class DevSwitchGameTest : public TurnTest {
protected:
    void SetUp() override
    {
        TurnTest::SetUp();
        // The switches are globals that a new game reads, so they are cleared before a test
        // creates one.
        devDataResetAll();
    }
    void TearDown() override
    {
        devDataResetAll();
        reportsKeepWindowClosed = false;
        TurnTest::TearDown();
    }
};

TEST_F(DevSwitchGameTest, TreasureChestAndExploreAllActAtNewGame)
{
    // A game without switches supplies the treasury to compare with; the second game uses the same
    // seed and arguments, so the chest is the difference.
    newGameWith(77u, 1, 1);
    const int32_t plainTreasury = game.treasury;
    int32_t unexplored = 0;
    for (int32_t i = 1; i <= lastPlanet; ++i)
        if (!planets[i].explored) ++unexplored;
    // If all planets were explored already, the Explore All check below would prove nothing.
    ASSERT_GT(unexplored, 0);

    devSwitches[DEVSWITCH_TREASURE_CHEST] = 1;
    devSwitches[DEVSWITCH_EXPLORE_ALL] = 1;
    startAgain();
    newGameWith(77u, 1, 1);
    EXPECT_EQ(game.treasury, plainTreasury + 1000000);
    for (int32_t i = 1; i <= lastPlanet; ++i) EXPECT_EQ(planets[i].explored, 1) << i;
}

TEST_F(DevSwitchGameTest, NoAudienceCheatSkipsTheAudienceDay)
{
    newGameWith(2024u, 1, 1);
    devCheatSwitchToggle(CHEATSWITCH_NO_AUDIENCE);
    // Makes the coming endTurn reach the audience day.
    game.nextAudienceTurn = game.turn + 1;
    endTurn();
    EXPECT_EQ(game.audiencePending, 0);
    // With the cheat off again the next turn brings the audience, so the day passed over under the
    // cheat is not lost.
    devCheatSwitchToggle(CHEATSWITCH_NO_AUDIENCE);
    endTurn();
    EXPECT_EQ(game.audiencePending, 1);
}

// [SECTION] The saved view in a game

/** Each selection of the saved view against a built game: one naming a record of the game
 *  is kept, one beyond what the game holds is set to 0 and logged; restoring and checking
 *  change nothing of the game (its saved bytes, the dice). */
TEST_F(DevSwitchGameTest, RestoredSelectionsNameRecordsOfTheRunningGame)
{
    newGameWith(77u, 1, 1);
    // Installed after the game is built, so the record holds nothing from its creation.
    installRecordingHooks();
    audienceAdd(AUDIENCETYPE_SHIP_DESIGNER, 0, 1, 0);
    audienceAdd(AUDIENCETYPE_SHIP_DESIGNER, 0, 1, 0);  // audiences 1 and 2
    // Fleet 6 is within the number range but unused, so its refusal shows that the check looks at
    // the record and not just at the number.
    militaryFleets[6].inUse = 0;                       // fleet 6 out of use
    const int32_t designs = static_cast<int32_t>(militarySquadrons.size());
    const int32_t ships = static_cast<int32_t>(militaryShips.size());
    struct Case {
        int32_t value;  ///< DEV_VIEW_
        int32_t id;
        const char* refused;  ///< the log line; null when kept
    };
    // Kept and refused ids come in pairs. For most values they are the last id and the one after
    // it, for example audiences 2 and 3 with two in the queue; fleets pair 7, in use, with 6.
    const Case cases[] = {
        {DEV_VIEW_PLANET, lastPlanet, nullptr},
        {DEV_VIEW_PLANET, lastPlanet + 1, "the saved planet"},
        {DEV_VIEW_FLEET, 7, nullptr},
        {DEV_VIEW_FLEET, 6, "the saved fleet 6 "},
        {DEV_VIEW_DESIGN, designs - 1, nullptr},
        {DEV_VIEW_DESIGN, designs, "the saved squadron design"},
        {DEV_VIEW_SHIP, ships - 1, nullptr},
        {DEV_VIEW_SHIP, ships, "the saved ship"},
        {DEV_VIEW_RESEARCH, 5, nullptr},
        {DEV_VIEW_RESEARCH, 6, "the saved research field 6 "},
        {DEV_VIEW_AUDIENCE, 2, nullptr},
        {DEV_VIEW_AUDIENCE, 3, "the saved audience 3 "},
    };
    std::vector<uint8_t> before, after;
    // Saved after the audiences and the fleet were changed, so those edits do not count as
    // differences.
    ASSERT_EQ(gameSaveToMemory(before), GAMESAVE_OK);
    const uint32_t dice = randomGetState();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "value " << c.value << " id " << c.id);
        logResetRun();
        // Clears the selections of the previous case, so just the screen and one id are at stake;
        // a kept case may then demand that the check logs nothing.
        std::memset(devData.savedView, 0, sizeof(devData.savedView));
        devData.savedView[DEV_VIEW_SCREEN] = 16;
        devData.savedView[c.value] = c.id;
        devRestoreViewState();
        devRestoredViewCheck();
        EXPECT_EQ(g_hooks.current[DEV_VIEW_SCREEN], 16);
        EXPECT_EQ(g_hooks.current[c.value], c.refused ? 0 : c.id);
        if (c.refused) {
            EXPECT_TRUE(logged((std::string("devRestoredViewCheck() ") + c.refused).c_str()));
        } else {
            EXPECT_FALSE(logged("devRestoredViewCheck()"));
        }
    }
    ASSERT_EQ(gameSaveToMemory(after), GAMESAVE_OK);
    EXPECT_TRUE(saveTestSameButStamp(before, after)) << "restoring the view changed the game";
    // Drawing a random number here would make a seeded game run differently depending on the saved
    // view.
    EXPECT_EQ(randomGetState(), dice);
}

/** The first new game of a run restores the view before anything of a game exists: the
 *  selections are checked once the game is built, and kept. */
TEST_F(DevSwitchGameTest, TheFirstNewGameOfARunKeepsTheSavedSelections)
{
    installRecordingHooks();
    devData.savedView[DEV_VIEW_SCREEN] = 16;
    devData.savedView[DEV_VIEW_SUBTAB] = 14;
    devData.savedView[DEV_VIEW_PLANET] = 5;
    devData.savedView[DEV_VIEW_FLEET] = 3;
    devData.savedView[DEV_VIEW_DESIGN] = 1;
    devData.savedView[DEV_VIEW_SHIP] = 1;
    devData.savedView[DEV_VIEW_RESEARCH] = 2;
    // Confirms the starting point the test needs: no planets and no fleets, so a check made too
    // early would set the selections to 0.
    ASSERT_EQ(lastPlanet, 0);
    ASSERT_TRUE(militaryFleets.empty());
    newGameWith(77u, 1, 1);
    EXPECT_FALSE(logged("devRestoredViewCheck()"));
    for (int32_t i = 0; i < DEV_VIEW_VALUES; ++i) EXPECT_EQ(g_hooks.current[i], devData.savedView[i]) << i;
}
