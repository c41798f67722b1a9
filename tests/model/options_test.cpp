// options_test.cpp: the stored options: "options.cfg" read and written (foreign versions,
// short and long blocks, files cut short), the [gameplay] keys of "config.ini" read,
// written back and clamped, and the tester-mode key honoured only with tester access.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "game/model/app_values.h"
#include "game/model/report.h"
#include "game/model/save_stream.h"
#include "menus/model/menus_services.h"
#include "menus/model/options.h"
#include "tests/support/core/temp_folders.h"

namespace {

// Checks that the stored options survive the trip to disk and back: a block of 32 flag bytes
// behind an eight-byte head, and integer settings kept as ini text. The fixture points the global
// path buffers at a temporary folder and resets the option, app and report globals around a test,
// because the code under test keeps its state there. A typical test writes a file through the
// helpers, calls a loader, then compares the global block or settings and searches the stored log.
class OptionsTest : public ::testing::Test {
protected:
    CTempFolders folders_{false};
    /** The game folder is the per-user folder; config.ini lies in it. */
    void SetUp() override
    {
        std::snprintf(PrefPath, sizeof(PrefPath), "%s", folders_.gameFolder().c_str());
        // Folder and file name are joined without a separator, so the folder string has to end in
        // one.
        std::snprintf(ConfigFilePath, sizeof(ConfigFilePath), "%sconfig.ini", folders_.gameFolder().c_str());
        optionsResetAll();
        appValuesReset();
        reportsShowDevReports = false;
    }
    void TearDown() override
    {
        // The parsed ini document is global and outlives the test; kept, it could hand this test's
        // keys to the next one.
        iniResetStore();
        optionsResetAll();
        appValuesReset();
        reportsShowDevReports = false;
    }
    /** Writes "options.cfg" from a head and block bytes. */
    void writeOptions(int32_t version, int32_t size, const std::vector<uint8_t>& block)
    {
        // The size field is written as given and not derived from the block, so a case can claim
        // 33 or -1 bytes, or claim 32 and supply 16.
        CSaveWriter w;
        w.putInt(version);
        w.putInt(size);
        w.put(block.data(), block.size());
        folders_.writeFile("options.cfg", std::string(w.bytes.begin(), w.bytes.end()));
    }
    /** Writes config.ini and forgets the cached document. */
    void writeConfig(const std::string& text)
    {
        iniResetStore();
        folders_.writeFile("config.ini", text);
    }
    static bool logged(const char* text)
    {
        // Searches the whole stored log, so a check that a text is absent means something only
        // after logResetRun().
        for (const CLogMessage& m : engineLog.stored)
            if (m.text.find(text) != std::string::npos) return true;
        return false;
    }
    /** The default block. */
    static std::vector<uint8_t> defaults()
    {
        // Built by hand instead of read back from the options object, so it stays an independent
        // expectation.
        std::vector<uint8_t> b(OPTIONS_BLOCK_SIZE, 0);
        b[OPTION_REPORTS_AUTO_FIND] = 1;
        b[OPTION_SCREEN_EDGE_PANNING] = 1;
        return b;
    }
    static std::vector<uint8_t> block()
    {
        return std::vector<uint8_t>(optionsCustom.optionsBlock, optionsCustom.optionsBlock + OPTIONS_BLOCK_SIZE);
    }
};

// Has to match the logged text character for character, since logged() does a plain substring
// search.
const char* const REFUSED =
    "COptionsCustom::load() invalid version or size of 'option.cfg', file invalidated safely.\n";

}  // namespace

TEST_F(OptionsTest, DefaultsAreAutoFindAndEdgePanning)
{
    EXPECT_EQ(block(), defaults());
    EXPECT_TRUE(optionScreenEdgePanning());
    // Valid indexes run from 0 to 31; on either side of them on() answers false, while set() logs
    // the index and changes nothing.
    EXPECT_FALSE(optionsCustom.on(-1));
    EXPECT_FALSE(optionsCustom.on(OPTIONS_BLOCK_SIZE));
    optionsCustom.set(OPTIONS_BLOCK_SIZE, true);
    EXPECT_TRUE(logged("COptionsCustom::set() invalid option 32 - ABORTED"));
    EXPECT_EQ(block(), defaults());
}

TEST_F(OptionsTest, OptionsFileTable)
{
    std::vector<uint8_t> ones(OPTIONS_BLOCK_SIZE, 1);
    std::vector<uint8_t> sixteen(16, 1);
    std::vector<uint8_t> firstSixteen = defaults();
    for (int32_t i = 0; i < 16; ++i) firstSixteen[i] = 1;
    std::vector<uint8_t> longer = ones;
    // Five extra bytes make 37, so the case with size 33 has enough data and is refused for its
    // size field alone.
    longer.insert(longer.end(), {7, 7, 7, 7, 7});
    struct Case {
        const char* name;
        int32_t version;
        int32_t size;
        std::vector<uint8_t> bytes;
        bool read;
        std::vector<uint8_t> expected;
    };
    const Case cases[] = {
        {"version 2, whole block", 2, 32, ones, true, ones},
        {"version 3 ignored", 3, 32, ones, false, defaults()},
        {"version 1 ignored", 1, 32, ones, false, defaults()},
        {"16-byte block sets bytes 0..15", 2, 16, sixteen, true, firstSixteen},
        {"trailing bytes ignored", 2, 32, longer, true, ones},
        {"size above 32 refused", 2, 33, longer, false, defaults()},
        {"negative size refused", 2, -1, ones, false, defaults()},
        {"shorter than its size field", 2, 32, sixteen, false, defaults()},
        {"size 0 reads nothing", 2, 0, {}, true, defaults()},
    };
    for (const Case& c : cases) {
        // Each case starts from the defaults, which is why a refused file is expected to show
        // defaults().
        optionsResetAll();
        logResetRun();
        writeOptions(c.version, c.size, c.bytes);
        EXPECT_EQ(optionsCustom.load(), c.read) << c.name;
        EXPECT_EQ(block(), c.expected) << c.name;
        // The warning and the return value go together: it is logged exactly when load() answers
        // false.
        EXPECT_EQ(logged(REFUSED), !c.read) << c.name;
    }

    // The file cut at every byte (inside the head or the block) is refused with the
    // warning and leaves the block as it was; the whole file reads.
    optionsCustom.set(OPTION_AUTO_MODERNIZE_HULLS, true);
    // The option set just before makes this block differ from the defaults, so a refused read that
    // fell back to them would be noticed.
    const std::vector<uint8_t> kept = block();
    const std::vector<uint8_t> whole = optionsCustom.serialize();
    ASSERT_EQ(whole.size(), 8u + OPTIONS_BLOCK_SIZE);
    // Cuts 0 to 7 end inside the head, cuts 8 to 39 inside the block.
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        logResetRun();
        EXPECT_FALSE(optionsCustom.loadFromBytes(whole.data(), cut)) << "cut at " << cut;
        EXPECT_EQ(block(), kept) << "cut at " << cut;
        EXPECT_TRUE(logged(REFUSED)) << "cut at " << cut;
    }
    EXPECT_TRUE(optionsCustom.loadFromBytes(whole.data(), whole.size()));

    // A head cut short and a missing file leave the defaults; only the cut one warns.
    optionsResetAll();
    logResetRun();
    // The explicit length keeps the two zero bytes; without it the string would end after the
    // first byte.
    folders_.writeFile("options.cfg", std::string("\x02\x00\x00", 3));
    EXPECT_FALSE(optionsCustom.load());
    EXPECT_TRUE(logged(REFUSED));
    std::remove((folders_.gameFolder() + "options.cfg").c_str());
    // Clears the warning of the cut file, which would otherwise still be found below.
    logResetRun();
    EXPECT_FALSE(optionsCustom.load());
    EXPECT_FALSE(logged(REFUSED));
    EXPECT_EQ(block(), defaults());
}

TEST_F(OptionsTest, SaveWritesVersionSizeAndBlockAndReadsBack)
{
    optionsCustom.set(OPTION_AUTO_MODERNIZE_HULLS, true);
    optionsCustom.set(OPTION_SCREEN_EDGE_PANNING, false);
    optionsSave();
    const std::string bytes = folders_.readFile("options.cfg");
    // Two four-byte integers and 32 option bytes make 40.
    ASSERT_EQ(bytes.size(), 40u);
    int32_t head[2];
    std::memcpy(head, bytes.data(), 8);
    EXPECT_EQ(head[0], 2);
    EXPECT_EQ(head[1], 32);
    EXPECT_EQ(bytes[8 + OPTION_AUTO_MODERNIZE_HULLS], 1);
    EXPECT_EQ(bytes[8 + OPTION_SCREEN_EDGE_PANNING], 0);
    EXPECT_EQ(bytes[8 + OPTION_REPORTS_AUTO_FIND], 1);
    EXPECT_FALSE(folders_.exists("options.cfg.tmp"));

    const std::vector<uint8_t> saved = block();
    // Without this reset the comparison would pass even if load() did nothing.
    optionsResetAll();
    EXPECT_TRUE(optionsCustom.load());
    EXPECT_EQ(block(), saved);
    EXPECT_FALSE(optionScreenEdgePanning());
}

TEST_F(OptionsTest, GameplayKeysAreReadWithTheirDefaults)
{
    writeConfig("[gameplay]\n");
    optionsLoadGameplay();
    EXPECT_EQ(autosaveInterval, 5);
    EXPECT_EQ(gameplaySettings.showFps, 0);
    EXPECT_EQ(gameplaySettings.quickExit, 0);
    EXPECT_EQ(gameplaySettings.experimentalFeatures, 0);
    EXPECT_FALSE(reportsShowDevReports);
    EXPECT_EQ(testerMode, 0);

    // Values above 1 show that these settings are taken as integers and not folded to 0 or 1.
    writeConfig("[gameplay]\nautosave=10\nshowfps=1\nquickexit=1\nenableexperimentalfeatures=2\n"
                "devshowdevreports=1\ntestermode=1\nenableaudiencetip=3\nenabletutorial=4\n");
    optionsLoadGameplay();
    EXPECT_EQ(autosaveInterval, 10);
    EXPECT_EQ(gameplaySettings.showFps, 1);
    EXPECT_EQ(gameplaySettings.quickExit, 1);
    EXPECT_EQ(gameplaySettings.experimentalFeatures, 2);
    EXPECT_EQ(gameplaySettings.enableAudienceTip, 3);
    EXPECT_EQ(gameplaySettings.enableTutorial, 4);
    EXPECT_TRUE(reportsShowDevReports);
    EXPECT_EQ(testerMode, 0) << "tester mode needs tester access";

    // The ini text stays the same; only the access flag changes, and the next load then accepts
    // the key.
    testerAccess = 1;
    optionsLoadGameplay();
    EXPECT_EQ(testerMode, 1);
}

TEST_F(OptionsTest, GameplayWriteStoresTheSevenKeysOnly)
{
    writeConfig("[gameplay]\ndevshowdevreports=1\n");
    autosaveInterval = 3;
    gameplaySettings.showFps = 1;
    gameplaySettings.quickExit = 1;
    gameplaySettings.experimentalFeatures = 1;
    gameplaySettings.enableAudienceTip = 0;
    gameplaySettings.enableTutorial = 1;
    testerMode = 1;
    // The global says false while the file says 1. The file must keep its 1, which shows that the
    // write leaves this key alone.
    reportsShowDevReports = false;
    optionsGameplayWrite();
    ASSERT_TRUE(iniFlush());
    // Drops the cached document after the flush; the text checked next comes from the disk.
    iniResetStore();
    const std::string text = folders_.readFile("config.ini");
    for (const char* line : {"autosave=3", "showfps=1", "quickexit=1", "enableexperimentalfeatures=1", "testermode=1",
                             "enableaudiencetip=0", "enabletutorial=1", "devshowdevreports=1"}) {
        std::string compact = text;
        // Spaces are stripped so that "autosave = 3" and "autosave=3" both match.
        compact.erase(std::remove(compact.begin(), compact.end(), ' '), compact.end());
        EXPECT_NE(compact.find(line), std::string::npos) << line << " in\n" << text;
    }
}

TEST_F(OptionsTest, RememberedDifficultyAndModeAreClamped)
{
    struct Case {
        const char* config;
        int32_t difficulty;
        int32_t mode;
    };
    // Missing keys give difficulty 4 and mode 1; present ones are held within 1 to 9, so 12
    // becomes 9 and -3 becomes 1.
    const Case cases[] = {
        {"[gameplay]\n", 4, 1},
        {"[gameplay]\ndifficulty=7\ngamemode=3\n", 7, 3},
        {"[gameplay]\ndifficulty=0\ngamemode=0\n", 1, 1},
        {"[gameplay]\ndifficulty=12\ngamemode=40\n", 9, 9},
        {"[gameplay]\ndifficulty=-3\ngamemode=-2147483648\n", 1, 1},
    };
    for (const Case& c : cases) {
        writeConfig(c.config);
        EXPECT_EQ(optionsConfigDifficulty(), c.difficulty) << c.config;
        EXPECT_EQ(optionsConfigGameMode(), c.mode) << c.config;
    }
}
