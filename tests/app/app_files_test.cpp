// app_files_test.cpp: the whole program against hostile files: screen sizes in config.ini
// that no display can show, and folders in place of the game's data files. Each case
// starts the real program in an offscreen window, plays (ends a turn) and quits; without
// one of the core data files it stops before the window with APP_EXIT_NO_DATA.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/file.h"
#include "engine/core/input.h"
#include "engine/gfx/mainloop.h"
#include "engine/gfx/window.h"
#include "game/app/app.h"
#include "game/model/app_values.h"
#include "game/flow/endturn.h"
#include "game/model/records.h"
#include "tests/support/core/temp_folders.h"

namespace {

/** Frames the program runs; the turn ends in the middle one. */
constexpr int APP_FILES_FRAMES = 4;
constexpr int APP_FILES_END_TURN_FRAME = 2;

int g_frames = 0;
int32_t g_turnBefore = -1;

/** One frame of the program; ends a turn as the End Turn button does, then quits. */
void playingFrame()
{
    appFrame();
    ++g_frames;
    if (g_frames == APP_FILES_END_TURN_FRAME && appState == APPSTATE_INGAME) {
        g_turnBefore = game.turn;
        endTurn();
    }
    if (g_frames == APP_FILES_FRAMES) engineInput.quitRequest = 1;
}

/** The real loop with the playing frame. */
void playingLoop()
{
    engineSetFrameFunction(playingFrame);
    engineLoop();
}

/** Runs the whole program once; its result. */
int runProgram()
{
    g_frames = 0;
    g_turnBefore = -1;
    appValuesReset();
    appStepsReset();
    appSteps.engineLoop = playingLoop;
    char name[] = "vaskaron2";
    char* argv[] = {name, nullptr};
    const int result = appMain(1, argv);
    appStepsReset();
    return result;
}

/** Whether the log of the run holds the text. */
bool logHas(const std::string& log, const std::string& text) { return log.find(text) != std::string::npos; }

// [SECTION] screen sizes

struct CScreenCase {
    const char* name;
    const char* width;
    const char* height;
};
/** Names a case in test output. */
void PrintTo(const CScreenCase& c, std::ostream* os) { *os << c.name; }

/** The shipped config's start state changed to the running game (skiptomode 4). */
void appConfigSkipToGame(std::string& config)
{
    const size_t at = config.find("skiptomode = 0\n");
    ASSERT_NE(at, std::string::npos);
    config.replace(at, 15, "skiptomode = 4\n");
}

class AppScreenSizeTest : public ::testing::TestWithParam<CScreenCase> {};

TEST_P(AppScreenSizeTest, AbsurdSizesOpenTheSafeWindowAndThePlayerPlays)
{
    const CScreenCase& c = GetParam();
    CTempFolders folders;
    std::string config = folders.readFile("data/defaultconfig.ini");
    const size_t w = config.find("width = 1280\n");
    const size_t h = config.find("height = 768\n");
    ASSERT_NE(w, std::string::npos);
    ASSERT_NE(h, std::string::npos);
    config.replace(h, 13, std::string("height = ") + c.height + "\n");
    config.replace(w, 13, std::string("width = ") + c.width + "\n");
    appConfigSkipToGame(config);
    mkdir(folders.prefFolder().c_str(), 0755);
    folders.writeFile(folders.prefFolder() + "config.ini", config);

    EXPECT_EQ(runProgram(), 0);
    EXPECT_EQ(g_frames, APP_FILES_FRAMES);
    EXPECT_EQ(windowWidth, minWindowWidth);
    EXPECT_EQ(windowHeight, minWindowHeight);
    EXPECT_EQ(screenWidth, windowWidth);
    EXPECT_EQ(screenHeight, windowHeight);
    EXPECT_EQ(appState, APPSTATE_INGAME);
    EXPECT_EQ(game.turn, g_turnBefore + 1);
    const std::string log = folders.readFile(folders.prefFolder() + "logs.txt");
    EXPECT_FALSE(logHas(log, "Window size inconsistent"));
    EXPECT_TRUE(logHas(log, "Window size 1280x768\n"));
    EXPECT_EQ(log.substr(log.size() - 4), "QUIT");
    appValuesReset();
}

INSTANTIATE_TEST_SUITE_P(
    Config, AppScreenSizeTest,
    ::testing::Values(CScreenCase{"Shipped", "1280", "768"}, CScreenCase{"BelowTheSmallest", "1024", "768"},
                      CScreenCase{"Zero", "0", "0"}, CScreenCase{"Negative", "-1280", "768"},
                      CScreenCase{"IntMin", "-2147483648", "-2147483648"}, CScreenCase{"Huge", "100000", "100000"},
                      CScreenCase{"Digits", "99999999999999999999", "768"}, CScreenCase{"Text", "wide", "tall"}),
    [](const ::testing::TestParamInfo<CScreenCase>& p) { return p.param.name; });

// [SECTION] folders in place of data files

/** Every file below a folder, relative to it ("images/x.png"), sorted. */
void appListFiles(const std::string& root, const std::string& sub, std::vector<std::string>& out)
{
    DIR* dir = opendir((root + sub).c_str());
    if (dir == nullptr) return;
    while (const dirent* e = readdir(dir)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        const std::string rel = sub + name;
        struct stat st;
        if (stat((root + rel).c_str(), &st) != 0) continue;
        if (S_ISDIR(st.st_mode)) appListFiles(root, rel + "/", out);
        else out.push_back(rel);
    }
    closedir(dir);
    std::sort(out.begin(), out.end());
}

struct CDataCase {
    const char* name;
    std::function<bool(const std::string&)> replaced;  ///< which data files become folders
    bool playable;             ///< the game is still reached and a turn ends (not without its config)
    bool coreMissing = false;  ///< a file start-up cannot do without is gone: no start at all
};
/** Names a case in test output. */
void PrintTo(const CDataCase& c, std::ostream* os) { *os << c.name; }

class AppDataFolderTest : public ::testing::TestWithParam<CDataCase> {};

TEST_P(AppDataFolderTest, FoldersInPlaceOfDataFilesStopTheStartOnlyForCoreFiles)
{
    const CDataCase& c = GetParam();
    CTempFolders folders(false);
    const char* source = getenv("VK_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    const std::string repoData = std::string(source) + "/data/";
    std::vector<std::string> files;
    appListFiles(repoData, "", files);
    ASSERT_GT(files.size(), 100u);
    // A data folder of links to the repository's files, with the chosen files as folders
    // (each holding a file, as a folder that happens to carry a data file's name might).
    int32_t replaced = 0;
    for (const std::string& rel : files) {
        const std::string target = folders.gameFolder() + "data/" + rel;
        if (c.replaced(rel)) {
            folders.writeFile(target + "/readme.txt", "not a data file");
            ++replaced;
        } else {
            folders.writeFile(target, "");
            ASSERT_EQ(unlink(target.c_str()), 0);
            ASSERT_EQ(symlink((repoData + rel).c_str(), target.c_str()), 0) << rel;
        }
    }
    ASSERT_GT(replaced, 0);
    if (c.playable) {
        // Straight into a game (the shipped config starts with the intro).
        std::string config;
        ASSERT_TRUE(fileReadAll((repoData + "defaultconfig.ini").c_str(), config));
        appConfigSkipToGame(config);
        mkdir(folders.prefFolder().c_str(), 0755);
        folders.writeFile(folders.prefFolder() + "config.ini", config);
    }

    EXPECT_EQ(runProgram(), c.coreMissing ? APP_EXIT_NO_DATA : 0);
    EXPECT_EQ(g_frames, c.coreMissing ? 0 : APP_FILES_FRAMES);
    const std::string log = folders.readFile(folders.prefFolder() + "logs.txt");
    if (!log.empty()) {
        EXPECT_EQ(log.substr(log.size() - 4), "QUIT");
    }
    if (c.playable) {
        EXPECT_EQ(appState, APPSTATE_INGAME);
        EXPECT_EQ(game.turn, g_turnBefore + 1);
    }
    appValuesReset();
}

/** Whether a data file lies in one of the folders (prefixes of its path). */
std::function<bool(const std::string&)> appIn(std::vector<std::string> prefixes)
{
    return [prefixes](const std::string& rel) {
        for (const std::string& p : prefixes)
            if (rel.compare(0, p.size(), p) == 0) return true;
        return false;
    };
}

INSTANTIATE_TEST_SUITE_P(
    Data, AppDataFolderTest,
    ::testing::Values(
        // Without the shipped config the game starts with the intro: it starts, but no game.
        CDataCase{"DefaultConfig", appIn({"defaultconfig.ini"}), false, true},
        CDataCase{"TablesAndTexts",
                  [](const std::string& rel) {
                      return rel != "defaultconfig.ini" &&
                             (rel.find('/') == std::string::npos || rel.rfind("ng_", 0) == 0);
                  },
                  false, true},
        CDataCase{"Fonts", appIn({"fonts/"}), false, true}, CDataCase{"FontFiles", appIn({"fonts/DejaVu"}), true},
        CDataCase{"SoundsAndMusic", appIn({"sound/", "music/"}), true},
        CDataCase{"SystemAndInterfaceImages", appIn({"images/system/", "images/interface/"}), true},
        CDataCase{"OwnerAndHouseImages",
                  appIn({"images/owners/", "images/noblehouse/", "images/crest/", "images/portrait/"}), true},
        CDataCase{"OtherImages",
                  [](const std::string& rel) {
                      return rel.rfind("images/", 0) == 0 &&
                             !appIn({"images/system/", "images/interface/", "images/owners/", "images/noblehouse/",
                                     "images/crest/", "images/portrait/"})(rel);
                  },
                  true},
        CDataCase{"Expansion", appIn({"expansion/"}), true},
        CDataCase{"Everything", [](const std::string&) { return true; }, false, true}),
    [](const ::testing::TestParamInfo<CDataCase>& p) { return p.param.name; });

}  // namespace
