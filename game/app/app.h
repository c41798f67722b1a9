// app.h: the application shell: start-up (appMain), the per-frame dispatch on the
// application state (appFrame), the build's version text, the start-up definitions
// and the game's own shutdown.
//
// appMain calls the engine and the game through appSteps, a table of the steps that
// need a window, audio or other subsystems; tests replace entries to record the order.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

/** Window size in safe mode. */
constexpr int32_t APP_SAFE_MODE_WIDTH = 1280;
constexpr int32_t APP_SAFE_MODE_HEIGHT = 768;
/** Build version. */
constexpr int32_t APP_VERSION_MAJOR = 1;
constexpr int32_t APP_VERSION_MINOR = 17;
constexpr int32_t APP_VERSION_PATCH = 0;
constexpr int32_t APP_VERSION_DEVBUILD = 0;
/** Storefront label of the version text and of [run] onlinestore. */
constexpr const char* APP_STOREFRONT_LABEL_1 = "Varnet";
constexpr const char* APP_STOREFRONT_LABEL_2 = "Nerrin";
/** Build date shown in the log. */
constexpr const char* APP_COMPILATION_DATE = "Dec 19 2023";
/** Environment settings holding the tester and developer access values. */
constexpr const char* APP_TESTER_ACCESS_SETTING = "VASKARON2_TESTER_ACCESS";
constexpr const char* APP_DEVELOPER_ACCESS_SETTING = "VASKARON2_DEVELOPER_ACCESS";

/** The file all "config.ini" keys are read from (copied from ConfigFilePath). */
extern char appConfigFile[512];

/** The data files start-up reads its tables, fonts and style from: without any of them
 *  the game does not start. */
extern const char* const APP_CORE_DATA_FILES[9];
/** appMain's result when the data folder or one of its core files is missing. */
constexpr int APP_EXIT_NO_DATA = 1;

/** The program: starts everything, runs the loop, shuts down. Returns 0, or
 *  APP_EXIT_NO_DATA (before the engine starts) when appMissingDataFiles finds a gap. */
int appMain(int argc, char** argv);
/** The data files the start-up cannot do without that are not regular files in the
 *  working folder's "data/" (the whole folder when it is missing), in a fixed order. */
std::vector<std::string> appMissingDataFiles();
/** One frame of the application: appFrameScreens, then the end of the GUI frame. */
void appFrame();
/** The frame's work before the GUI frame ends: the graphics mode, the developer reload
 *  keys, the achievements layer and the screen of appState (nothing for a state the game
 *  does not know). The screen tests run it between their frame's begin and the recording
 *  of its elements, so that they run the application's own dispatch. */
void appFrameScreens();
/** Sets buildVersion and gameVersionText. */
void versionBuildString();
/** The installations of start-up step 4 that need no window: the log's text printer, the
 *  colour ids, the kit's and the flow's hooks (appInstallServices), the in-game frame's
 *  hooks (ingameInstallHooks: also the reports' navigator and the developer's view hooks),
 *  the front end's hooks, the options the kit asks for and the sound of a refused load.
 *  The screenshot tool starts the same way. */
void appInstallHooks();
/** Takes away everything appInstallHooks installed, so that none of it is called after
 *  the program has shut down (appMain's last step) or after a test that installed it:
 *  the log's printer, the colour ids' selector, the kit's services and host hooks, the
 *  flow's hooks, the reports' navigator, the developer's view hooks and the sound of a
 *  refused load. The kit's navigation values are left as they are. */
void appRemoveHooks();
/** Logs the build date. */
void logCompilationDate();
/** The start-up definitions: the version line, the sound list, the gameplay options and
 *  the achievements, then the rules' start-up (gameRulesStartup, game/flow/startup.h). */
void gameDefinitionsInit();
/** The game's own shutdown: options, then the achievements layer. */
void gameShutdown();

/** The application state [config] skiptomode starts in: 1 to 4 as given (4 the running
 *  game, which makes a new game on its first frame), the intro for 0 and for any value
 *  the game does not know. */
int32_t appStartState(int32_t skipTo);
/** Whether a [config] load value is a bare file name inside the save folder: not
 *  empty, no folder separators, no "..", no control characters. */
bool appIsSafeSaveName(const char* name);
/** Whether a [secret] value grants the access value: both non-empty and equal as whole
 *  strings (an unset access value never matches). */
bool appAccessMatches(const char* given, const char* accessValue);

/** The steps appMain calls; entries default to the real functions. */
struct CAppSteps {
    bool (*gInit)(int32_t width, int32_t height, int32_t fullscreen, bool withAudio);
    void (*engineRenderFrame)();
    void (*fontInit)();
    void (*cursorSystemLoad)();
    void (*audioInit)();
    void (*audioApplyVolumes)();
    void (*devLoadData)();
    void (*gameDefinitionsInit)();
    void (*guiLoadStyle)();
    int32_t (*gameLoad)(const char* path);
    void (*engineLoop)();
    void (*gameShutdown)();
    void (*devSaveData)();
    void (*engineQuit)();
};
extern CAppSteps appSteps;
/** Puts the real functions back into appSteps. */
void appStepsReset();
