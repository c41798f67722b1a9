// engine.h: engine start-up state: paths, flags and the screen/audio settings.
//
// engineInit (engine_init.cpp) fills the paths and flags once at start-up; the rest
// of the program reads them for the whole run. Paths use '/' and folder paths end in '/'.
#pragma once
#include <cstdint>

/** Size of the path buffers (511 characters and a terminator). */
constexpr int32_t ENGINE_PATH_MAX = 512;

/** The program title, also the name of the per-user folder (no organisation folder). */
constexpr const char* ENGINE_PROGRAM_TITLE = "Vaskaron 2";
/** The engine's version text in the log header. */
constexpr const char* ENGINE_VERSION_TEXT = "2023.11.17";

extern char BasePath[ENGINE_PATH_MAX];        ///< the game folder, ending in '/'
extern char PrefPath[ENGINE_PATH_MAX];        ///< the per-user folder, ending in '/'
extern char SavePath[ENGINE_PATH_MAX];        ///< saved games, ending in '/'
extern char TempPath[ENGINE_PATH_MAX];        ///< temporary files, ending in '/' (may be empty)
extern char ConfigFilePath[ENGINE_PATH_MAX];  ///< path of "config.ini"
/** The shipped configuration, copied to ConfigFilePath at the first start. */
constexpr const char* ENGINE_DEFAULT_CONFIG_FILE = "data/defaultconfig.ini";

extern uint8_t safe_mode;         ///< all files in the game folder, safe window size
extern uint8_t logsInGameFolder;  ///< "logs.txt" in the working folder instead of PrefPath
extern uint8_t utf8FileNames;     ///< file names are UTF-8
extern int32_t WV;                ///< system version code (see engineGetWindowsVersion)
extern float uiScale;             ///< window pixels per layout unit

/** The screen and audio settings read from "config.ini" by appMain. */
struct CEngineSettings {
    int32_t monitor = 0;
    int32_t fullscreen = 0;
    int32_t width = 1024;
    int32_t height = 768;
    uint8_t vsync = 1;
    uint8_t lowqualitymode = 0;
    uint8_t caching = 1;
    uint8_t basicoptimization = 1;
    uint8_t experimentaloptimization = 0;
    uint8_t enablescreenrescale = 0;
    uint8_t enablescreenrescale4k = 0;
    uint8_t mute = 0;
    uint8_t muteOnFocusLost = 1;
    uint8_t soundvolume = 100;
    uint8_t musicvolume = 100;
    uint8_t mastervolume = 100;
};
extern CEngineSettings engineSettings;

/** Starts the engine: command line, system version, launch settings, paths, log header,
 *  missing files and folders. Called once by appMain before any window exists. */
void engineInit(int32_t argc, char** argv, const char* programTitle, bool useTempFolder);

/** Sets WV and returns "major.minor (build) \"name\"" in a static buffer. */
const char* engineGetWindowsVersion();

/** Shows a simple modal message box (parent: the game window when there is one);
 *  without a display that can show it the box is logged instead. Returns 0 on success. */
int32_t engineMessageBox(const char* title, const char* message);

/** Opens an http or https link in the user's browser; anything else is refused and
 *  logged. Returns 0 on success, -1 on failure. */
int32_t engineOpenUrl(const char* link);

/** The launch settings file: "launchsettings.ini" in the game folder when it is there,
 *  else the shipped defaults "data/launchsettings.ini". */
const char* engineLaunchSettingsFile();

/** Clears the paths and flags back to their start values (tests that start the engine
 *  several times). */
void engineResetState();
