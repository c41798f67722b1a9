// temp_folders.h: a throw-away game folder and per-user folder for tests.
//
// CTempFolders makes <tmp>/vk-XXXXXX/ with:
//   game/   the game folder; the test's working folder while the object lives
//   game/data -> the repository's data/ (VK_SOURCE_DIR, else found above the test
//             executable) when linkData is true,
//             else an empty real folder that the test fills with writeFile
//   home/   XDG_DATA_HOME while the object lives, so the per-user folder of the game
//           is home/"Vaskaron 2"/ (prefFolder(); made by engineInit, not here)
// It resets the engine's headless state (log, file slots, ini store, paths and flags,
// colours and variables, input, text cache) when made and again when destroyed, then
// restores the working folder and XDG_DATA_HOME and deletes the whole tree.
//
// Usage:
//   CTempFolders folders;                       // repository data linked in
//   CTempFolders folders(false);                // own data: folders.writeFile("data/color.ini", "...")
//   engineInit(1, argv, ENGINE_PROGRAM_TITLE, true);
//   EXPECT_TRUE(folders.exists(folders.prefFolder() + "config.ini"));
// Or derive a test fixture from CTempFoldersTest (makes a CTempFolders per test, data
// linked) and use folders().
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

/** The repository: VK_SOURCE_DIR, else the first folder above the test executable that
 *  holds data/defaultconfig.ini. Empty when none is found. */
std::string sourceFolder();

/** A temporary game folder (the working folder) and per-user folder. */
class CTempFolders {
public:
    explicit CTempFolders(bool linkData = true);
    ~CTempFolders();
    CTempFolders(const CTempFolders&) = delete;
    CTempFolders& operator=(const CTempFolders&) = delete;

    /** The temporary root, ending in '/'. */
    const std::string& root() const { return root_; }
    /** The game folder (working folder), ending in '/'. */
    const std::string& gameFolder() const { return game_; }
    /** XDG_DATA_HOME, ending in '/'. */
    const std::string& userHome() const { return home_; }
    /** The game's per-user folder, ending in '/'. */
    std::string prefFolder() const;
    /** Writes a text file relative to the game folder (or absolute), making its parent
     *  folders. Refuses (test failure) paths inside a linked data folder. */
    void writeFile(const std::string& path, const std::string& text) const;
    /** Reads a file relative to the game folder (or absolute); "" when missing. */
    std::string readFile(const std::string& path) const;
    /** Whether a file or folder exists (relative to the game folder or absolute). */
    bool exists(const std::string& path) const;
    /** Resets the engine's headless state (what the constructor does). */
    static void resetEngineState();

private:
    std::string resolve(const std::string& path) const;
    std::string root_, game_, home_;
    std::string oldCwd_;
    std::string oldXdg_;
    bool hadXdg_ = false;
    bool linkData_ = true;
};

/** Test fixture: a fresh CTempFolders (repository data linked) for every test. */
class CTempFoldersTest : public ::testing::Test {
protected:
    /** Makes the folders. */
    void SetUp() override { folders_ = std::make_unique<CTempFolders>(linkData()); }
    /** Deletes the folders. */
    void TearDown() override { folders_.reset(); }
    /** Override to return false for an empty data folder. */
    virtual bool linkData() const { return true; }
    /** The folders of this test. */
    CTempFolders& folders() { return *folders_; }

private:
    std::unique_ptr<CTempFolders> folders_;
};
