// engine_init_test.cpp: start-up paths, launch settings, first run, the log header,
// the message box without a display and the web-link check.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/file.h"
#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "engine/core/platform.h"
#include "tests/support/core/temp_folders.h"

namespace {

/** engineInit in a game folder of its own. */
class EngineInitTest : public CTempFoldersTest {
protected:
    /** An own data folder: some cases make folders inside data/. */
    bool linkData() const override { return false; }
    /** Ships a small default config. */
    void SetUp() override
    {
        // The base class prepares the folders that the next line writes into, so it has to run
        // first.
        CTempFoldersTest::SetUp();
        folders().writeFile("data/defaultconfig.ini", "[screen]\nwidth = 1024\n");
    }
    /** Runs engineInit with the given extra arguments. */
    void start(std::vector<std::string> args = {}, bool useTemp = true)
    {
        // The program name takes argv[0] and is counted too: start({"x", "safemode"}) passes an
        // argument count of 3.
        args.insert(args.begin(), "vaskaron2");
        std::vector<char*> argv;
        // The pointers refer to the strings inside args, so args must not change from here until
        // engineInit returns.
        for (std::string& a : args) argv.push_back(&a[0]);
        // A null pointer ends the array, as in a C main; the count passed on comes from args and
        // leaves it out.
        argv.push_back(nullptr);
        engineInit(static_cast<int32_t>(args.size()), argv.data(), ENGINE_PROGRAM_TITLE, useTemp);
    }
};

TEST_F(EngineInitTest, FirstRunMakesTheUserFolderWithConfigSaveAndTemp)
{
    start();
    const std::string pref = folders().prefFolder();
    EXPECT_EQ(std::string(PrefPath), pref);
    EXPECT_EQ(std::string(BasePath), folders().gameFolder());
    EXPECT_EQ(std::string(ConfigFilePath), pref + "config.ini");
    EXPECT_EQ(std::string(SavePath), pref + "save/");
    EXPECT_EQ(std::string(TempPath), pref + "temp/");
    // The user's config must equal the default file from SetUp byte for byte.
    EXPECT_EQ(folders().readFile(pref + "config.ini"), folders().readFile("data/defaultconfig.ini"));
    EXPECT_TRUE(folders().exists(pref + "save"));
    EXPECT_TRUE(folders().exists(pref + "temp"));
    EXPECT_EQ(safe_mode, 0);
    EXPECT_EQ(utf8FileNames, 1);
    EXPECT_FLOAT_EQ(uiScale, 1.0f);
    const std::string log = folders().readFile(pref + "logs.txt");
    // rfind with position 0 can match at the very start only, so the log has to begin with this
    // header.
    EXPECT_EQ(log.rfind("INITIALIZE \"Pallendor Engine\"\n Engine version: 2023.11.17\n Windows version: ", 0), 0u)
        << log;
    EXPECT_NE(log.find(" Config file: \""), std::string::npos);
    EXPECT_EQ(engineLog.highestLevel, 0);
}

TEST_F(EngineInitTest, StartUpRemovesTheTemporaryFilesOfAKilledGame)
{
    start();
    const std::string pref = folders().prefFolder();
    // One leftover for each place that is cleaned: the user folder, save/, temp/ and data/. Each
    // name is a target name, eight characters and the suffix.
    const std::vector<std::string> stale = {pref + "config.ini.abcdefgh.vk-tmp",
                                            pref + "save/autosave.sav.12345678.vk-tmp",
                                            pref + "temp/DT.in.txt.zzzzzzzz.vk-tmp", "data/dev.dat.qwertyui.vk-tmp"};
    for (const std::string& f : stale) folders().writeFile(f, "half written");
    folders().writeFile(pref + "save/keep.sav", "a save");
    // Without this reset the second start would run on the state of the first one instead of like
    // a new process.
    CTempFolders::resetEngineState();
    start();
    for (const std::string& f : stale) EXPECT_FALSE(folders().exists(f)) << f;
    EXPECT_TRUE(folders().exists(pref + "save/keep.sav"));
    // A write beyond the file-size limit fails instead of ending the game.
    struct sigaction action {};
    // A null new action makes sigaction report the current handler without changing it.
    ASSERT_EQ(sigaction(SIGXFSZ, nullptr, &action), 0);
    EXPECT_EQ(action.sa_handler, SIG_IGN);
}

TEST_F(EngineInitTest, ExistingConfigIsKept)
{
    start();
    folders().writeFile(folders().prefFolder() + "config.ini", "[screen]\nwidth = 1600\n");
    // Dropping the ini store keeps a cached document from hiding the text just written to disk.
    logResetRun();
    iniResetStore();
    start();
    // The width 1600 differs from the shipped 1024, so a default config copied over the user's
    // file would show here.
    EXPECT_EQ(folders().readFile(folders().prefFolder() + "config.ini"), "[screen]\nwidth = 1600\n");
}

TEST_F(EngineInitTest, LaunchSettingsTable)
{
    struct Case {
        const char* settings;
        const char* save;  // relative to the game folder, or "~" for the per-user folder
        const char* config;
        uint8_t logsInGame;
        uint8_t safe;
    };
    // Each row gives the launch settings and the paths and flags they must lead to. The safemode
    // row has no [files] section and still moves saves, config and log into the game folder.
    const Case cases[] = {
        {"", "~save/", "~config.ini", 0, 0},
        {"[files]\nLogsFileInRootFolder = 1\n", "~save/", "~config.ini", 1, 0},
        {"[files]\nConfigFileInRootFolder = 1\n", "~save/", "config.ini", 0, 0},
        {"[files]\nSaveFilesInRootFolder = 1\n", "save/", "~config.ini", 0, 0},
        {"[files]\nSaveFilesInRootFolder = 1\nSaveFilesInRootFolderInLegacyDataSaveFolder = 1\n", "data/save/",
         "~config.ini", 0, 0},
        {"[run]\nsafemode = 1\n", "save/", "config.ini", 1, 1},
        {"[run]\nsafemode = 0\n[files]\nLogsFileInRootFolder = 0\n", "~save/", "~config.ini", 0, 0},
    };
    for (const Case& c : cases) {
        CTempFolders::resetEngineState();
        folders().writeFile("launchsettings.ini", c.settings);
        start();
        // A leading "~" is replaced by the per-user folder: "~save/" becomes prefFolder() +
        // "save/". Other paths are compared as they stand, relative to the game folder.
        auto where = [&](const char* p) { return p[0] == '~' ? folders().prefFolder() + (p + 1) : std::string(p); };
        EXPECT_EQ(std::string(SavePath), where(c.save)) << c.settings;
        EXPECT_EQ(std::string(ConfigFilePath), where(c.config)) << c.settings;
        EXPECT_EQ(logsInGameFolder, c.logsInGame) << c.settings;
        EXPECT_EQ(safe_mode, c.safe) << c.settings;
        if (c.safe) {
            EXPECT_EQ(std::string(TempPath), "data/temp/");
        }
        // Files that one row leaves in the game folder must not reach the next, such as the
        // config.ini made by the ConfigFileInRootFolder row. Removing a missing path is no error,
        // so one list serves all rows.
        fRemove("config.ini");
        fRemove("save");
        fRemove("logs.txt");
        fRemove("data/save");
    }
}

TEST_F(EngineInitTest, SafeModeArgumentIsExactAndCaseSensitive)
{
    // The upper-case word must not switch safe mode on.
    start({"SAFEMODE", "other"});
    EXPECT_EQ(safe_mode, 0);
    CTempFolders::resetEngineState();
    // The word comes second here, so looking at the first extra argument alone would not find it.
    start({"x", "safemode"});
    EXPECT_EQ(safe_mode, 1);
    EXPECT_EQ(std::string(ConfigFilePath), "config.ini");
    EXPECT_EQ(std::string(SavePath), "save/");
    EXPECT_EQ(std::string(TempPath), "data/temp/");
    const std::string log = folders().readFile("logs.txt");
    // The count of 3 includes the program name, while the listing starts at arg1.
    EXPECT_NE(log.find("Main arguments=3 arg1=x arg2=safemode \n"), std::string::npos);
}

TEST_F(EngineInitTest, NoTempFolderWhenNotAsked)
{
    start({}, false);
    EXPECT_STREQ(TempPath, "");
    EXPECT_FALSE(folders().exists(folders().prefFolder() + "temp"));
}

TEST_F(EngineInitTest, FailedFolderCreationIsReportedAndStartUpGoesOn)
{
    // The legacy save folder data/save/ cannot be made while data/ is missing.
    folders().writeFile("launchsettings.ini",
                        "[files]\nSaveFilesInRootFolderInLegacyDataSaveFolder = 1\nLogsFileInRootFolder = 1\n");
    fRemove("data/defaultconfig.ini");
    fRemove("data");  // the legacy save folder's parent is missing
    start();
    // The fatal level is read after start() has returned, which shows that the failure did not end
    // the process.
    EXPECT_EQ(engineLog.highestLevel, LOG_FATAL);
    const std::string log = folders().readFile("logs.txt");
    EXPECT_NE(log.find("[fatal error] [engine] Something went very wrong..."), std::string::npos);
    EXPECT_NE(log.find("[engineMessageBox] Warning (Initialization): Something went very wrong"), std::string::npos);
    // LogsFileInRootFolder = 1 puts the log in the game folder, so the message has to name that
    // path.
    EXPECT_NE(log.find("Logs can be found at: " + folders().gameFolder() + "logs.txt"), std::string::npos);
}

TEST_F(EngineInitTest, OpenUrlRefusesAnythingButWebLinks)
{
    // This case does not call start(), so the place of the log is set by hand.
    logsInGameFolder = 1;
    // Besides other schemes, a bare path and an empty text, the list has http and https links
    // holding a space or a line break: the right prefix alone is not enough.
    for (const char* link :
         {"file:///etc/passwd", "javascript:x", "ftp://host/", "/bin/sh", "", "https://a b", "http://x\n"})
        EXPECT_EQ(engineOpenUrl(link), -1) << link;
    EXPECT_EQ(engineOpenUrl(nullptr), -1);
}

TEST(PlatformTest, ReleaseTextsAndVersionLine)
{
    int32_t a, b, c;
    EXPECT_TRUE(platformParseRelease("6.1.0-18-amd64", &a, &b, &c));
    // Packs the three parts into one number: 6 * 10000 + 1 * 100 + 0 = 60100. The text after the
    // third number is ignored.
    EXPECT_EQ(a * 10000 + b * 100 + c, 60100);
    EXPECT_TRUE(platformParseRelease("5.15", &a, &b, &c));
    // A release with two numbers counts as success and sets the third to 0.
    EXPECT_EQ(c, 0);
    EXPECT_FALSE(platformParseRelease("linux", &a, &b, &c));
    // A failed parse must zero all three outputs; left untouched they would still add up to 5 + 15
    // + 0 = 20.
    EXPECT_EQ(a + b + c, 0);
    const std::string text = engineGetWindowsVersion();
    EXPECT_EQ(WV, WV_LINUX);
    EXPECT_NE(text.find("\"Linux\""), std::string::npos) << text;
}

}  // namespace
