// image_slicer_start_test.cpp: the whole program in developer mode with a hostile image
// slicer script: the script ends, the game reaches its main loop, and Ctrl+C (SIGINT)
// ends it through its normal shutdown, also when it came while the script ran.
#include <gtest/gtest.h>

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "game/app/app.h"
#include "tests/support/core/child_process.h"
#include "tests/support/core/temp_folders.h"

namespace {

/** Seconds a stage may take before the test gives up on the child (a hang). */
constexpr int32_t STAGE_SECONDS = 180;

/** Links every entry of the folder from into the folder to, but skip. */
void linkEntries(const std::string& from, const std::string& to, const char* skip)
{
    DIR* dir = opendir(from.c_str());
    ASSERT_NE(dir, nullptr) << from;
    while (const dirent* e = readdir(dir)) {
        const std::string name = e->d_name;
        if (name == "." || name == ".." || name == skip) continue;
        EXPECT_EQ(symlink((from + name).c_str(), (to + name).c_str()), 0) << name;
    }
    closedir(dir);
}

/** Waits until the file holds text; false after the stage's time. */
bool waitForText(const CTempFolders& folders, const std::string& file, const char* text)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(STAGE_SECONDS);
    while (std::chrono::steady_clock::now() < end) {
        if (folders.readFile(file).find(text) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

TEST(ImageSlicerStartTest, AHostileScriptEndsAndTheGameQuitsOnCtrlC)
{
    const std::string source = sourceFolder();
    ASSERT_FALSE(source.empty());
    const std::string data = source + "/data/";
    const struct {
        const char* name;
        const char* script;
        const char* signalAfter;  // the log text after which Ctrl+C comes
        const char* reason;
    } cases[] = {
        {"protected endless loop", "while true do pcall(function() while true do end end) end\n", "\nRUN\n",
         "attempt to call global 'pcall'"},
        {"endless loop, Ctrl+C while it runs", "while true do end\n", "toolSliceImages()", "instruction limit reached"},
    };
    for (const auto& c : cases) {
        CTempFolders folders(false);
        // The repository's data, but an images folder of its own that holds the script.
        linkEntries(data, folders.gameFolder() + "data/", "images");
        ASSERT_EQ(mkdir((folders.gameFolder() + "data/images").c_str(), 0755), 0);
        linkEntries(data + "images/", folders.gameFolder() + "data/images/", "imageslicer.lua");
        folders.writeFile("data/images/imageslicer.lua", c.script);
        folders.writeFile("launchsettings.ini", "[secret]\ntestermode = 31415926\ndevmode = 2718281\n");
        setenv(APP_TESTER_ACCESS_SETTING, "31415926", 1);
        setenv(APP_DEVELOPER_ACCESS_SETTING, "2718281", 1);
        const pid_t pid = childStart([] {
            signal(SIGINT, SIG_DFL);  // as main does
            appStepsReset();
            char name[] = "vaskaron2";
            char* argv[] = {name, nullptr};
            return appMain(1, argv);
        });
        ASSERT_GT(pid, 0);
        const std::string log = folders.prefFolder() + "logs.txt";
        const bool reached = waitForText(folders, log, c.signalAfter);
        EXPECT_TRUE(reached) << c.name;
        kill(pid, SIGINT);
        EXPECT_EQ(childWaitFor(pid, STAGE_SECONDS), 0) << c.name;
        const std::string text = folders.readFile(log);
        EXPECT_NE(text.find(c.reason), std::string::npos) << c.name << "\n" << text;
        EXPECT_NE(text.find("\nRUN\n"), std::string::npos) << c.name;
        EXPECT_EQ(text.size() >= 4 ? text.substr(text.size() - 4) : text, "QUIT") << c.name;
        unsetenv(APP_TESTER_ACCESS_SETTING);
        unsetenv(APP_DEVELOPER_ACCESS_SETTING);
    }
}

}  // namespace
