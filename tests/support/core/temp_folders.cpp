// temp_folders.cpp: the temporary game and per-user folders of the tests (see temp_folders.h).
#include "tests/support/core/temp_folders.h"

#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/color.h"
#include "engine/core/engine.h"
#include "engine/core/file.h"
#include "engine/core/ini.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/textcache.h"

namespace {

/** nftw callback: removes one entry (links are removed, never followed). */
int removeEntry(const char* path, const struct stat*, int, struct FTW*) { return remove(path); }

/** Makes every missing parent folder of a file path. */
void makeParents(const std::string& file)
{
    for (size_t at = file.find('/', 1); at != std::string::npos; at = file.find('/', at + 1))
        mkdir(file.substr(0, at).c_str(), 0755);
}

}  // namespace

/** See temp_folders.h. */
std::string sourceFolder()
{
    const char* env = getenv("VK_SOURCE_DIR");
    if (env != nullptr && env[0] != '\0') return env;
    char exe[4096];
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof(exe) - 1);
    if (n <= 0) return std::string();
    std::string dir(exe, static_cast<size_t>(n));
    struct stat st;
    for (size_t at = dir.rfind('/'); at != std::string::npos && at > 0; at = dir.rfind('/')) {
        dir.erase(at);
        if (stat((dir + "/data/defaultconfig.ini").c_str(), &st) == 0 &&
            stat((dir + "/CMakeLists.txt").c_str(), &st) == 0)
            return dir;
    }
    return std::string();
}

/** Resets the engine's headless state. */
void CTempFolders::resetEngineState()
{
    logResetRun();
    fileResetSlots();
    iniResetStore();
    engineResetState();
    colorResetAll();
    inputReset();
    textCacheGet().clear();
}

/** Makes the folders, links the data, enters the game folder. */
CTempFolders::CTempFolders(bool linkData) : linkData_(linkData)
{
    resetEngineState();
    const char* tmp = getenv("TMPDIR");
    std::string pattern = std::string(tmp != nullptr && tmp[0] != '\0' ? tmp : "/tmp") + "/vk-XXXXXX";
    if (mkdtemp(&pattern[0]) == nullptr) {
        ADD_FAILURE() << "mkdtemp failed";
        return;
    }
    root_ = pattern + "/";
    game_ = root_ + "game/";
    home_ = root_ + "home/";
    mkdir(game_.c_str(), 0755);
    mkdir(home_.c_str(), 0755);
    const std::string source = sourceFolder();
    if (linkData_ && !source.empty()) {
        if (symlink((source + "/data").c_str(), (game_ + "data").c_str()) != 0)
            ADD_FAILURE() << "cannot link the data folder";
    } else {
        linkData_ = false;
        mkdir((game_ + "data").c_str(), 0755);
    }
    char cwd[4096];
    if (getcwd(cwd, sizeof(cwd)) != nullptr) oldCwd_ = cwd;
    const char* xdg = getenv("XDG_DATA_HOME");
    hadXdg_ = xdg != nullptr;
    if (hadXdg_) oldXdg_ = xdg;
    setenv("XDG_DATA_HOME", home_.c_str(), 1);
    if (chdir(game_.c_str()) != 0) ADD_FAILURE() << "cannot enter " << game_;
}

/** Leaves and deletes the folders, restores the environment. */
CTempFolders::~CTempFolders()
{
    resetEngineState();
    if (!oldCwd_.empty() && chdir(oldCwd_.c_str()) != 0) ADD_FAILURE() << "cannot go back to " << oldCwd_;
    if (hadXdg_) setenv("XDG_DATA_HOME", oldXdg_.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
    if (!root_.empty()) nftw(root_.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
}

/** The game's per-user folder. */
std::string CTempFolders::prefFolder() const { return home_ + ENGINE_PROGRAM_TITLE + "/"; }

/** Absolute form of a path relative to the game folder. */
std::string CTempFolders::resolve(const std::string& path) const
{
    return !path.empty() && path[0] == '/' ? path : game_ + path;
}

/** Writes a text file, making its parent folders. */
void CTempFolders::writeFile(const std::string& path, const std::string& text) const
{
    const std::string full = resolve(path);
    if (linkData_ && full.compare(0, game_.size() + 5, game_ + "data/") == 0) {
        ADD_FAILURE() << "writeFile into the linked repository data: " << path;
        return;
    }
    makeParents(full);
    std::ofstream out(full, std::ios::binary);
    out << text;
    if (!out) ADD_FAILURE() << "cannot write " << full;
}

/** Reads a file. */
std::string CTempFolders::readFile(const std::string& path) const
{
    std::ifstream in(resolve(path), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

/** Whether a path exists. */
bool CTempFolders::exists(const std::string& path) const
{
    struct stat st;
    return stat(resolve(path).c_str(), &st) == 0;
}
