// app_test.cpp: the application shell's start-up order and its settings, with
// recording steps in place of the window, audio, loop and subsystems.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/gfx/window.h"
#include "game/app/app.h"
#include "game/app/app_services.h"
#include "game/flow/flow_hooks.h"
#include "game/model/app_values.h"
#include "game/model/records.h"
#include "game/ui/ingame.h"
#include "gui/gui_host.h"
#include "gui/model/gui_services.h"
#include "tests/support/core/temp_folders.h"

#include <SDL2/SDL_keycode.h>
#include <climits>

namespace {

std::vector<std::string> g_steps;
std::vector<std::string> g_loaded;
struct {
    int32_t width = 0, height = 0, fullscreen = -1;
} g_window;
bool g_windowOpens = true;

/** Recording window step: stores the size and mode asked for; opens when g_windowOpens. */
bool recInit(int32_t w, int32_t h, int32_t f, bool)
{
    g_steps.push_back("gInit");
    g_window = {w, h, f};
    return g_windowOpens;
}
/** Recording steps: each notes its name. */
void recRender() { g_steps.push_back("engineRenderFrame"); }
void recFont() { g_steps.push_back("fontInit"); }
void recCursor() { g_steps.push_back("cursorSystemLoad"); }
void recAudio() { g_steps.push_back("audioInit"); }
void recVolumes() { g_steps.push_back("audioApplyVolumes"); }
void recDevLoad() { g_steps.push_back("devLoadData"); }
void recDefs() { g_steps.push_back("gameDefinitionsInit"); }
void recStyle() { g_steps.push_back("guiLoadStyle"); }
/** Recording load: notes the step and the path. */
int32_t recLoad(const char* path)
{
    g_steps.push_back("gameLoad");
    g_loaded.push_back(path);
    return 0;
}
void recLoop() { g_steps.push_back("engineLoop"); }
void recShutdown() { g_steps.push_back("gameShutdown"); }
void recDevSave() { g_steps.push_back("devSaveData"); }
/** Recording engine shutdown: closes the log as the real one does. */
void recQuit()
{
    g_steps.push_back("engineQuit");
    logNotice("QUIT");
    logWrite("", 1, LOG_NOTICE);
}

/** appMain with recording steps in a game folder of its own. */
class AppTest : public CTempFoldersTest {
protected:
    /** An own data folder: safe mode makes its temp folder inside data/. */
    bool linkData() const override { return false; }
    /** Writes the default config, resets the shell's values and installs the recording steps. */
    void SetUp() override
    {
        CTempFoldersTest::SetUp();
        folders().writeFile("data/defaultconfig.ini", "[screen]\nwidth = 1024\n[config]\nskiptomode = 0\n");
        for (const char* file : APP_CORE_DATA_FILES)  // the rest of the core files, empty
            if (!folders().exists(file)) folders().writeFile(file, "");
        appValuesReset();
        g_steps.clear();
        g_loaded.clear();
        g_windowOpens = true;
        appSteps = CAppSteps{recInit, recRender, recFont, recCursor, recAudio,    recVolumes, recDevLoad,
                             recDefs, recStyle,  recLoad, recLoop,   recShutdown, recDevSave, recQuit};
        unsetenv(APP_TESTER_ACCESS_SETTING);
        unsetenv(APP_DEVELOPER_ACCESS_SETTING);
    }
    /** Puts the real steps and the start values back. */
    void TearDown() override
    {
        appStepsReset();
        appValuesReset();
        unsetenv(APP_TESTER_ACCESS_SETTING);
        unsetenv(APP_DEVELOPER_ACCESS_SETTING);
        CTempFoldersTest::TearDown();
    }
    /** Writes the per-user config.ini before start-up (the first-run copy is skipped). */
    void writeConfig(const std::string& text)
    {
        mkdir(folders().prefFolder().c_str(), 0755);
        folders().writeFile(folders().prefFolder() + "config.ini", text);
    }
    /** Runs appMain with the program name only. */
    void run(const char* extraArg = nullptr)
    {
        char name[] = "vaskaron2";
        char* argv[3] = {name, const_cast<char*>(extraArg), nullptr};
        EXPECT_EQ(appMain(extraArg != nullptr ? 2 : 1, argv), 0);
    }
    /** The log file of the run. */
    std::string logText() { return folders().readFile(std::string(logsInGameFolder ? "" : PrefPath) + "logs.txt"); }
};

TEST_F(AppTest, StartUpRunsItsStepsInOrderAndShutsDown)
{
    run();
    const std::vector<std::string> expected{"gInit",        "engineRenderFrame", "fontInit",     "cursorSystemLoad",
                                            "audioInit",    "audioApplyVolumes", "devLoadData",  "gameDefinitionsInit",
                                            "guiLoadStyle", "engineLoop",        "gameShutdown", "devSaveData",
                                            "engineQuit"};
    EXPECT_EQ(g_steps, expected);
    EXPECT_EQ(g_window.width, 1024);
    EXPECT_EQ(g_window.height, 768);
    EXPECT_EQ(appState, APPSTATE_INTRO);
    EXPECT_EQ(engineStarted, 1);
    const std::string log = logText();
    EXPECT_EQ(log.rfind("INITIALIZE \"Pallendor Engine\"\n", 0), 0u);
    const size_t init = log.find("Init (game and custom systems)\nApp compilation date: Dec 19 2023\n");
    const size_t time = log.find("Initialization time: ");
    const size_t runAt = log.find("\nRUN\n");
    EXPECT_TRUE(init != std::string::npos && time > init && runAt > time) << log;
    EXPECT_EQ(log.substr(log.size() - 4), "QUIT");
    EXPECT_EQ(folders().readFile(folders().prefFolder() + "config.ini"), folders().readFile("data/defaultconfig.ini"));
}

TEST_F(AppTest, TheShutdownTakesAwayTheHooksTheStartUpInstalled)
{
    // Nothing the start-up installed is called after the program has shut down: the
    // flow's, the in-game frame's, the front end's and the kit's hooks are gone.
    run();
    const CFlowHooks& flow = flowHooks();
    EXPECT_EQ(flow.closeTurnViews, nullptr);
    EXPECT_EQ(flow.resetScreen, nullptr);
    EXPECT_EQ(flow.gameEnded, nullptr);
    EXPECT_EQ(flow.gameEntered, nullptr);
    const CGuiHost& host = guiHost();
    EXPECT_EQ(host.quickExit, nullptr);
    EXPECT_EQ(host.leaveToMainMenu, nullptr);
    EXPECT_EQ(host.windowArea, nullptr);
    EXPECT_EQ(host.saveListRebuild, nullptr);
    EXPECT_EQ(guiServices().ownerName, nullptr);
    EXPECT_EQ(guiServices().treasury, nullptr);
}

TEST_F(AppTest, WithoutItsDataTheGameSaysWhatIsMissingAndStopsBeforeTheWindow)
{
    struct Case {
        const char* what;
        const char* remove;    ///< removed from the data folder ("data" for all of it)
        const char* asFolder;  ///< made a folder instead of a file
        const char* missing;   ///< the list the message gives
    };
    const Case cases[] = {
        {"no data folder", "data", nullptr, "data/"},
        {"no game modes", "data/gamemode.ini", nullptr, "data/gamemode.ini"},
        {"a folder for the colours and no fonts", "data/fonts/fonts.ini", "data/color.ini",
         "data/color.ini, data/fonts/fonts.ini"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::error_code ec;
        std::filesystem::remove_all(folders().gameFolder() + c.remove, ec);
        if (c.asFolder != nullptr) {
            std::filesystem::remove(folders().gameFolder() + c.asFolder, ec);
            folders().writeFile(std::string(c.asFolder) + "/readme.txt", "not the table");
        }
        char name[] = "vaskaron2";
        char* argv[2] = {name, nullptr};
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(appMain(1, argv), APP_EXIT_NO_DATA);
        const std::string err = ::testing::internal::GetCapturedStderr();
        const std::string folder = std::filesystem::current_path().string() + "/data/";
        EXPECT_NE(err.find("Looked in: " + folder + "\nMissing: " + c.missing + "\n"), std::string::npos) << err;
        // Nothing ran: no engine, no window, no tables, no loop, no per-user folder.
        EXPECT_TRUE(g_steps.empty());
        EXPECT_FALSE(folders().exists(folders().prefFolder()));
        // The message box (its text in the game folder's log where no desktop can show it).
        const std::string log = folders().readFile("logs.txt");
        EXPECT_NE(log.find("Error (Initialization): The game's data folder is missing or incomplete.\n\nLooked in: " +
                           folder + "\nMissing: " + c.missing + "\n"),
                  std::string::npos)
            << log;
        TearDown();  // a fresh game folder for the next case
        SetUp();
    }
}

TEST_F(AppTest, FailedWindowSkipsTheGlStepsAndRequestsQuit)
{
    g_windowOpens = false;
    run();
    const std::vector<std::string> expected{
        "gInit",        "audioInit",  "audioApplyVolumes", "devLoadData", "gameDefinitionsInit",
        "guiLoadStyle", "engineLoop", "gameShutdown",      "devSaveData", "engineQuit"};
    EXPECT_EQ(g_steps, expected);
    EXPECT_EQ(engineInput.quitRequest, 1);
    EXPECT_NE(logText().find("[error] [engine] gInit failed. Quit App requested.\n"), std::string::npos);
    engineInput.quitRequest = 0;
}

TEST_F(AppTest, SkipToModeAndScreenSettings)
{
    writeConfig(
        "[screen]\nwidth = 1600\nheight = 900\nfullscreen = 1\nvsync = 0\ncaching = 258\nconfinemousetowindow = 1\n"
        "[audio]\nsoundvolume = 300\n[controls]\nzoomspeed = 150\ninvertmousewheel = 2\n[config]\nskiptomode = 4\n");
    confineMouseToWindow = 0;
    run();
    EXPECT_EQ(confineMouseToWindow, 1) << "the Video tab's lock of the mouse comes back at the next start";
    EXPECT_EQ(appState, APPSTATE_INGAME);
    EXPECT_EQ(appScreenEntered, 1);
    EXPECT_EQ(g_window.width, 1600);
    EXPECT_EQ(g_window.fullscreen, 1);
    EXPECT_EQ(engineSettings.vsync, 0);
    EXPECT_EQ(engineSettings.caching, 2);        // low byte
    EXPECT_EQ(engineSettings.soundvolume, 44);   // low byte of 300
    EXPECT_EQ(engineSettings.musicvolume, 100);  // default
    EXPECT_EQ(controlsSettings.zoomspeed, 150);
    EXPECT_EQ(controlsSettings.scrollspeed, 100);
    EXPECT_EQ(controlsSettings.invertmousewheel, 1);
}

TEST_F(AppTest, SafeModeWindowWhateverTheScreenSettingsSay)
{
    writeConfig("[screen]\nwidth = 1600\nheight = 900\nfullscreen = 2\nenablescreenrescale = 1\n");
    run("safemode");
    EXPECT_EQ(g_window.width, APP_SAFE_MODE_WIDTH);
    EXPECT_EQ(g_window.height, APP_SAFE_MODE_HEIGHT);
    EXPECT_EQ(g_window.fullscreen, 0);
    EXPECT_EQ(engineSettings.enablescreenrescale, 0);
    EXPECT_NE(logText().find("SAFE MODE is ON\n"), std::string::npos);
    EXPECT_TRUE(folders().exists("data/temp"));
}

TEST_F(AppTest, ConfigLoadAcceptsOnlyBareFileNamesInTheSaveFolder)
{
    const struct {
        const char* value;
        bool loads;
    } cases[] = {{"autosave.sav", true}, {"my game.sav", true}, {"../autosave.sav", false},
                 {"/etc/passwd", false}, {"sub/x.sav", false},  {"a\\b.sav", false},
                 {"..", false},          {"c:x.sav", false}};
    for (const auto& c : cases) {
        CTempFolders::resetEngineState();
        g_steps.clear();
        g_loaded.clear();
        writeConfig(std::string("[config]\nload = ") + c.value + "\n");
        run();
        if (c.loads) {
            ASSERT_EQ(g_loaded.size(), 1u) << c.value;
            EXPECT_EQ(g_loaded[0], std::string(SavePath) + c.value);
            EXPECT_NE(logText().find(std::string("Load \"") + c.value + "\"\n"), std::string::npos);
        } else {
            EXPECT_TRUE(g_loaded.empty()) << c.value;
            EXPECT_NE(logText().find("[error] [config] load refused"), std::string::npos) << c.value;
        }
    }
    CTempFolders::resetEngineState();
    g_loaded.clear();
    writeConfig("[config]\nload =\n");
    run();
    EXPECT_TRUE(g_loaded.empty());
    EXPECT_EQ(logText().find("Load \""), std::string::npos);
}

TEST_F(AppTest, OnlineStoreNeedsTheWholeLabel)
{
    const struct {
        const char* value;
        int32_t kind;
    } cases[] = {{"Nerrin", STOREFRONT_NERRIN},
                 {"Varnet", STOREFRONT_VARNET},
                 {"nerrin", STOREFRONT_NONE},
                 {"Nerrin2", STOREFRONT_NONE},
                 {"", STOREFRONT_NONE}};
    for (const auto& c : cases) {
        CTempFolders::resetEngineState();
        storefrontKind = STOREFRONT_NONE;
        folders().writeFile("launchsettings.ini", std::string("[run]\nonlinestore = ") + c.value + "\n");
        run();
        EXPECT_EQ(storefrontKind, c.kind) << c.value;
    }
}

TEST_F(AppTest, TesterAndDeveloperAccess)
{
    const struct {
        const char* testerSetting;  // nullptr: unset
        const char* devSetting;
        const char* secret;
        uint8_t tester, dev;
    } cases[] = {
        {nullptr, nullptr, "[secret]\ntestermode = 0\n", 0, 0},  // unset never matches, not even "0"
        {nullptr, nullptr, "", 0, 0},                            // missing key reads "0"
        {"", "", "[secret]\ntestermode = 0\n", 0, 0},            // empty setting never matches
        {"31415926", "2718281", "[secret]\ntestermode = 31415926\ndevmode = 2718281\n", 1, 1},
        {"31415926", "2718281", "[secret]\ntestermode = 31415926\ndevmode = 2718282\n", 1, 0},
        {"31415926", nullptr, "[secret]\ntestermode = 31415926\ndevmode = 0\n", 1, 0},
        {"31415926", "2718281", "[secret]\ntestermode = 31415926x\ndevmode = 2718281\n", 0, 0},  // whole string
        {"31415926", "2718281", "[secret]\ntestermode = 031415926\ndevmode = 2718281\n", 0, 0},
    };
    for (const auto& c : cases) {
        CTempFolders::resetEngineState();
        appValuesReset();
        if (c.testerSetting) setenv(APP_TESTER_ACCESS_SETTING, c.testerSetting, 1);
        else unsetenv(APP_TESTER_ACCESS_SETTING);
        if (c.devSetting) setenv(APP_DEVELOPER_ACCESS_SETTING, c.devSetting, 1);
        else unsetenv(APP_DEVELOPER_ACCESS_SETTING);
        folders().writeFile("launchsettings.ini", c.secret);
        run();
        EXPECT_EQ(testerAccess, c.tester) << c.secret;
        EXPECT_EQ(testerMode, c.tester) << c.secret;
        EXPECT_EQ(devMode, c.dev) << c.secret;
        // The values never reach the log.
        if (c.testerSetting && c.testerSetting[0]) {
            EXPECT_EQ(logText().find(c.testerSetting), std::string::npos);
        }
    }
}

TEST_F(AppTest, VersionText)
{
    versionBuildString();
    EXPECT_EQ(gameVersionText, "1.17.0 - Nerrin");
    EXPECT_EQ(buildVersion[0] * 100 + buildVersion[1], 117);
}

TEST_F(AppTest, FrameDispatchesOnTheState)
{
    appState = APPSTATE_TO_TITLE;
    appFrame();
    EXPECT_EQ(appState, APPSTATE_TITLE);
    EXPECT_EQ(appScreenEntered, 1);
    // The intro stays until its time is up or Space or Escape is pressed.
    appState = APPSTATE_INTRO;
    appScreenEntered = 1;
    appFrame();
    EXPECT_EQ(appState, APPSTATE_INTRO);
    engineInput.keyPressed = SDLK_ESCAPE;
    appFrame();
    EXPECT_EQ(appState, APPSTATE_TO_TITLE);
    EXPECT_EQ(engineInput.keyPressed, 0);  // the key is taken, so the title does not quit on it
    appState = 99;                         // unknown state: nothing runs
    appScreenEntered = 1;
    appFrame();
    EXPECT_EQ(appState, 99);
    EXPECT_EQ(appScreenEntered, 1);
}

TEST_F(AppTest, AGameStartedBeforeAnyInGameFrameStartsOnThePlainMap)
{
    flowHooksSet(CFlowHooks());
    appInstallHooks();
    // The title's help leaves its window id; the screen reset of a new game or a load
    // closes it before the first in-game frame.
    inGameScreenId = INGAME_SCREEN_MILITARY;
    inGameWindowId = IWINDOW_ID_HELP_INDEX;
    ingameResetScreen();
    EXPECT_EQ(inGameScreenId, INGAME_SCREEN_MAP);
    EXPECT_EQ(inGameWindowId, 0);
    appRemoveHooks();
}

TEST_F(AppTest, TheKitReadsAnOwnersNameAndCrestFilesWithinTheirBytes)
{
    // The record, the kit's services and the hooks are put back however the test ends.
    struct CRestore {
        COwner kept = owners[17];
        ~CRestore()
        {
            guiServicesReset();
            flowHooksSet(CFlowHooks());
            owners[17] = kept;
        }
    } restore;
    // Every byte of the name and of both crest files used, no terminating zero: the kit
    // gets them whole and nothing of the fields after them.
    std::memset(owners[17].name, 'N', sizeof owners[17].name);
    std::snprintf(owners[17].portrait, sizeof owners[17].portrait, "%s", "portrait.png");
    std::memset(owners[17].crest, 'C', sizeof owners[17].crest);
    owners[17].crestFixedColours = 1;
    std::memset(owners[17].crestSmall, 'S', sizeof owners[17].crestSmall);
    appInstallServices();
    EXPECT_EQ(guiOwnerName(17), std::string(32, 'N'));
    CGuiOwnerCrest crest;
    ASSERT_TRUE(guiOwnerCrest(17, crest));
    EXPECT_EQ(crest.largeFile, std::string(256, 'C'));
    EXPECT_EQ(crest.smallFile, std::string(256, 'S'));
    EXPECT_TRUE(crest.fullColor);
    EXPECT_EQ(guiOwnerName(OWNER_SLOTS), "");
}

TEST_F(AppTest, SkipToModeOutsideTheStartStatesShowsTheIntro)
{
    const struct {
        int32_t value;
        int32_t state;
    } CASES[] = {{0, APPSTATE_INTRO},  {1, APPSTATE_INTRO},        {2, APPSTATE_TO_TITLE}, {3, APPSTATE_TITLE},
                 {4, APPSTATE_INGAME}, {5, APPSTATE_INTRO},        {6, APPSTATE_INTRO},    {-1, APPSTATE_INTRO},
                 {99, APPSTATE_INTRO}, {INT32_MIN, APPSTATE_INTRO}};
    for (const auto& c : CASES) EXPECT_EQ(appStartState(c.value), c.state) << c.value;
    writeConfig("[config]\nskiptomode = 7\n");
    run();
    EXPECT_EQ(appState, APPSTATE_INTRO);
    EXPECT_EQ(appScreenEntered, 1);
}

TEST_F(AppTest, ZoomSpeedFromTheConfigIsCappedWhereZoomingOutWouldTurnTheViewOver)
{
    writeConfig("[controls]\nzoomspeed = 400\nscrollspeed = 900\n");
    run();
    EXPECT_EQ(controlsSettings.zoomspeed, 160);
    EXPECT_EQ(controlsSettings.scrollspeed, 900);  // no upper limit
}

/** "data/balance.ini" in a game folder of its own. */
class BalanceTest : public CTempFoldersTest {
protected:
    /** No repository data: each test writes its balance file or leaves it missing. */
    bool linkData() const override { return false; }
};

TEST_F(BalanceTest, MissingFileGivesZerosAndUnitCostMultipliers)
{
    logsInGameFolder = 1;
    difficultyFactor[3] = 5.0f;
    balanceLoad();
    for (int i = 1; i <= BALANCE_LEVELS; ++i) {
        EXPECT_EQ(difficultyFactor[i], 0.0f);
        EXPECT_EQ(scoreMultiplier[i], 0.0f);
    }
    EXPECT_EQ(researchCostMultiplier, 1.0f);
    EXPECT_EQ(shipsManufacturingCostMultiplier, 1.0f);
}

TEST_F(BalanceTest, FileValuesAreRead)
{
    logsInGameFolder = 1;
    folders().writeFile("data/balance.ini", "[balance]\ndifficulty1 = 0.5\ndifficulty9 = 1.75\nscoremultiplier5 = 1.0\n"
                                            "researchCostMultiplier = 1.25\n");
    balanceLoad();
    EXPECT_FLOAT_EQ(difficultyFactor[1], 0.5f);
    EXPECT_FLOAT_EQ(difficultyFactor[9], 1.75f);
    EXPECT_FLOAT_EQ(scoreMultiplier[5], 1.0f);
    EXPECT_FLOAT_EQ(researchCostMultiplier, 1.25f);
    EXPECT_FLOAT_EQ(shipsManufacturingCostMultiplier, 1.0f);
}

TEST(DefinitionsTest, VersionThenBalanceThenTheTables)
{
    CTempFolders folders;  // the repository's data
    logsInGameFolder = 1;
    appValuesReset();
    versionBuildString();
    gameDefinitionsInit();
    EXPECT_EQ(appScreenEntered, 1);
    const std::string log = folders.readFile("logs.txt");
    const size_t version = log.find("GameVersion: 1.17.0 - Nerrin\n");
    const size_t balance = log.find("Load balance.ini\n");
    EXPECT_NE(version, std::string::npos) << log;
    EXPECT_TRUE(balance != std::string::npos && balance > version) << log;
    EXPECT_GT(difficultyFactor[BALANCE_LEVELS], 0.0f);
    appValuesReset();
}

TEST(ShippedBalanceTest, DifficultyAndScoreRiseWithTheLevel)
{
    CTempFolders folders;  // the repository's data
    logsInGameFolder = 1;
    balanceLoad();
    for (int i = 2; i <= BALANCE_LEVELS; ++i) {
        EXPECT_GT(difficultyFactor[i], difficultyFactor[i - 1]) << i;
        EXPECT_GT(scoreMultiplier[i], scoreMultiplier[i - 1]) << i;
    }
    EXPECT_GT(difficultyFactor[1], 0.0f);
    EXPECT_FLOAT_EQ(researchCostMultiplier, 1.0f);
    appValuesReset();
}

}  // namespace
