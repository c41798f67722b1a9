// engine_init.cpp: engine start-up: command line, system version, launch settings,
// paths, log header, missing files and folders; the message box and web links.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/dice.h"
#include "engine/core/engine.h"
#include "engine/core/file.h"
#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "engine/core/platform.h"

namespace {

const char* const INIT_WARNING_TITLE = "Warning (Initialization)";

/** Copies text into a path buffer; false (buffer emptied) when it does not fit. */
bool engineSetPath(char* buffer, const std::string& text)
{
    if (text.size() >= static_cast<size_t>(ENGINE_PATH_MAX)) {
        buffer[0] = '\0';
        return false;
    }
    memcpy(buffer, text.c_str(), text.size() + 1);
    return true;
}

/** Replaces every doubled separator by a single one, repeatedly. */
std::string engineCollapseSeparators(std::string path)
{
    for (const char* twice : {"\\\\", "//"}) {
        size_t at;
        while ((at = path.find(twice)) != std::string::npos) path.erase(at, 1);
    }
    return path;
}

/** Removes the temporary files of interrupted writes from the folders the game writes
 *  to (the per-user, save and temp folders, the config file's folder and the data
 *  folder); files another running game is writing are kept. */
void engineRemoveStaleTemps()
{
    const std::string config = ConfigFilePath;
    const size_t slash = config.rfind('/');
    const std::string folders[] = {PrefPath, SavePath, TempPath,
                                   slash == std::string::npos ? std::string("./") : config.substr(0, slash + 1),
                                   std::string(BasePath) + "data/"};
    std::vector<std::string> done;
    for (const std::string& folder : folders) {
        if (folder.empty() || std::find(done.begin(), done.end(), folder) != done.end()) continue;
        done.push_back(folder);
        fileRemoveStaleTemps(folder.c_str());
    }
}

}  // namespace

/** The launch settings file (game folder first, then the shipped defaults). */
const char* engineLaunchSettingsFile()
{
    return fExists("launchsettings.ini") ? "launchsettings.ini" : "data/launchsettings.ini";
}

/** Sets WV and returns "major.minor (build) \"name\"" (static buffer). */
const char* engineGetWindowsVersion()
{
    static char text[256];
    const CPlatformVersion v = platformGetVersion();
    WV = v.code;
    snprintf(text, sizeof(text), "%d.%d (%d) \"%s\"", v.major, v.minor, v.build, v.name.c_str());
    return text;
}

/** Starts the engine (see engine.h). Nothing here stops the program. */
void engineInit(int32_t argc, char** argv, const char* programTitle, bool useTempFolder)
{
    // A write beyond the file-size limit fails (and is reported) instead of ending the game.
    fileIgnoreSizeLimitSignal();
    if (programTitle == nullptr || programTitle[0] == '\0') programTitle = ENGINE_PROGRAM_TITLE;
    // 1. Command line.
    for (int32_t i = 1; i < argc; ++i)
        if (argv != nullptr && argv[i] != nullptr && strcmp(argv[i], "safemode") == 0) safe_mode = 1;

    // 2-3. System version and file-name encoding.
    engineGetWindowsVersion();
    if (WV < 10) {
        utf8FileNames = 0;
    } else if (platformEnableUtf8Locale()) {
        utf8FileNames = 1;
    } else {
        utf8FileNames = 0;
        logWarning("[engine] locale problem! UTF-8 not enabled.\n");
    }

    // 4. Launch settings (a key can only switch a flag on).
    const char* const LAUNCH_SETTINGS_FILE = engineLaunchSettingsFile();
    // A missing file means the defaults; it is not read, so that no error line fixes the
    // log's place before the per-user folder is known.
    const bool haveLaunch = fExists(LAUNCH_SETTINGS_FILE);
    auto launchFlag = [&](const char* section, const char* key) {
        return haveLaunch && iniGetInt(LAUNCH_SETTINGS_FILE, section, key, "0") != 0;
    };
    const bool logsInRoot = launchFlag("files", "LogsFileInRootFolder");
    bool configInRoot = launchFlag("files", "ConfigFileInRootFolder");
    bool savesInRoot = launchFlag("files", "SaveFilesInRootFolder");
    const bool savesInLegacy = launchFlag("files", "SaveFilesInRootFolderInLegacyDataSaveFolder");
    if (launchFlag("run", "safemode")) safe_mode = 1;
    if (logsInRoot) logsInGameFolder = 1;

    // 5. Game folder (the working folder: main changes to the executable's folder) and
    //    per-user folder.
    engineSetPath(BasePath, platformGetWorkingFolder());
    bool prefOk = false;
    if (char* pref = SDL_GetPrefPath("", programTitle)) {
        prefOk = engineSetPath(PrefPath, engineCollapseSeparators(pref));
        SDL_free(pref);
    } else {
        PrefPath[0] = '\0';
    }

    // 6. The per-user folder must exist; otherwise everything goes to the game folder.
    if (prefOk) prefOk = utf8FileNames ? fExists(PrefPath) : fAccess(PrefPath);
    if (!prefOk) {
        logsInGameFolder = 1;
        logWarning("PrefPath problems '%s', ENABLED safe_mode.\n", PrefPath);
        safe_mode = 1;
        engineMessageBox(INIT_WARNING_TITLE, "Problem with PrefPath, the game will attempt to run in safe_mode.");
    }

    // 7. Safe mode keeps every file in the game folder.
    if (safe_mode) {
        savesInRoot = true;
        configInRoot = true;
        logsInGameFolder = 1;
        logNotice("safe_mode, overrode launchsetings.ini (all files in local game folder).\n");
    }

    // 8. Arguments.
    if (argc > 1 && argv != nullptr) {
        logNotice("Main arguments=%d ", argc);
        for (int32_t i = 1; i < argc; ++i) logNotice("arg%d=%s ", i, argv[i] != nullptr ? argv[i] : "");
        logNotice("\n");
    }

    // 9-12. Save, temp and config paths.
    std::string save = std::string(PrefPath) + "save/";
    if (savesInRoot) save = "save/";
    if (savesInLegacy) save = "data/save/";
    engineSetPath(SavePath, save);
    TempPath[0] = '\0';
    if (useTempFolder) engineSetPath(TempPath, std::string(PrefPath) + "temp/");
    engineSetPath(ConfigFilePath, configInRoot ? std::string("config.ini") : std::string(PrefPath) + "config.ini");
    if (safe_mode) {
        engineSetPath(TempPath, "data/temp/");
        logNotice("safe_mode - override settings, temp folder in app folder.\n");
    }

    // 13. Log header.
    logNotice("INITIALIZE \"Pallendor Engine\"\n");
    logNotice(" Engine version: %s\n", ENGINE_VERSION_TEXT);
    const std::string version = engineGetWindowsVersion();
    logNotice(" Windows version: %s (WV:%d)\n", version.c_str(), WV);
    logNotice(" CPU frequency: %.2f GHz\n", static_cast<double>(static_cast<float>(platformGetCpuMhz()) / 1000.0f));
    logNotice(" Number of logical CPU cores: %d\n System Memory: %d MB\n", SDL_GetCPUCount(), SDL_GetSystemRAM());
    logNotice("Paths:\n");
    if (!utf8FileNames) logNotice("Unsupported UTF-8 filenames!\n");
    logNotice(" BasePath: \"%s\"\n PrefPath: \"%s\"\n", BasePath, PrefPath);
    logNotice(" Save files location: \"%s\"\n", SavePath);
    if (useTempFolder) logNotice(" Temp folder location: \"%s\"\n", TempPath);
    logNotice(" Config file: \"%s\"\n", ConfigFilePath);

    // 14. Files and folders.
    bool ok = true;
    if (!fExists(ConfigFilePath) && !fCopyFile(ENGINE_DEFAULT_CONFIG_FILE, ConfigFilePath)) ok = false;
    if (!fExists(SavePath) && !fMakeDir(SavePath)) ok = false;
    if (useTempFolder && TempPath[0] != '\0' && !fExists(TempPath) && !fMakeDir(TempPath)) ok = false;

    // 15. Tell the player where to look when the file system failed.
    if (!ok) {
        logFatalError("[engine] Something went very wrong... (paths, files and folders initialization failed).\n");
        std::string text =
            "Something went very wrong during initialization (file system).\n\nIt's suggested to run the game in "
            "safe_mode (check launchsettings.ini or use Varnet \"safe_mode launch option\").";
        text += "\n\nLogs can be found at: ";
        text += std::string(logsInGameFolder ? BasePath : PrefPath) + "logs.txt";
        text += "\n\nGame folder can be found at: ";
        text += BasePath;
        engineMessageBox(INIT_WARNING_TITLE, text.c_str());
    }

    // Temporary files of writes that a killed process left behind, in every folder the
    // game writes to.
    engineRemoveStaleTemps();

    // 16-18. Dice, display scaling.
    randomSeed();
    if (platformSetDpiAware()) logNotice("Set DPI Aware.\n");
    uiScale = 1.0f;
}

/** Shows a simple message box, or logs it when no display can show one. */
int32_t engineMessageBox(const char* title, const char* message)
{
    if (title == nullptr) title = "";
    if (message == nullptr) message = "";
    if (!platformCanShowMessageBox()) {
        logNotice("[engineMessageBox] %s: %s\n", title, message);
        return -1;
    }
    // The window with the current GL context is the game window (none before it opens).
    return SDL_ShowSimpleMessageBox(0, title, message, SDL_GL_GetCurrentWindow());
}

/** Opens an http or https link in the browser; other links are refused. */
int32_t engineOpenUrl(const char* link)
{
    if (link == nullptr) link = "";
    const bool web = strncmp(link, "https://", 8) == 0 || strncmp(link, "http://", 7) == 0;
    bool clean = web;
    for (const char* c = link; clean && *c != '\0'; ++c)
        if (static_cast<unsigned char>(*c) <= ' ' || *c == 0x7f) clean = false;
    if (!clean) {
        logError("[engineOpenUrl] refused link (only http and https links are opened).\n");
        return -1;
    }
    if (SDL_OpenURL(link) != 0) {
        logError("[engineOpenUrl] could not open the link: %s\n", SDL_GetError());
        SDL_ClearError();
        return -1;
    }
    return 0;
}
