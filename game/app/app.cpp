// app.cpp: the application shell (see app.h).
#include "game/app/app.h"
#include "game/app/app_services.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/engine.h"
#include "engine/core/ini.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/timing.h"
#include "engine/gfx/audio.h"
#include "engine/gfx/cursor.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/engine_log.h"
#include "engine/gfx/engine_quit.h"
#include "engine/gfx/font.h"
#include "engine/gfx/mainloop.h"
#include "engine/gfx/window.h"
#include "game/flow/flow_hooks.h"
#include "game/flow/newgame.h"
#include "game/flow/save.h"
#include "game/flow/startup.h"
#include "game/model/app_values.h"
#include "game/model/report.h"
#include "game/ui/game_screens.h"
#include "game/ui/ingame.h"
#include "gui/gui.h"
#include "gui/gui_host.h"
#include "gui/model/gui_services.h"
#include "gui/model/util.h"
#include "menus/model/dev_data.h"
#include "menus/model/menus_services.h"
#include "menus/model/options.h"
#include "menus/model/frontend.h"
#include "menus/ui/frontend_screens.h"
#include "menus/ui/menus_screens.h"

char appConfigFile[512] = "";

namespace {

/** The real steps. */
const CAppSteps APP_REAL_STEPS = {
    gInit,       engineRenderFrame,   fontInit,     cursorSystemLoad, audioInit,  audioApplyVolumes,
    devLoadData, gameDefinitionsInit, guiLoadStyle, gameLoad,         engineLoop, gameShutdown,
    devSaveData, engineQuit,
};

/** A "config.ini" integer. */
int32_t appConfigInt(const char* section, const char* key, const char* def)
{
    return iniGetInt(appConfigFile, section, key, def);
}

/** A "config.ini" flag (non-zero integer). */
uint8_t appConfigFlag(const char* section, const char* key, const char* def)
{
    return appConfigInt(section, key, def) != 0 ? 1 : 0;
}

/** An access value from the environment ("" when unset). */
const char* appAccessValue(const char* setting)
{
    const char* v = getenv(setting);
    return v != nullptr ? v : "";
}

/** Says where the data was looked for and what is missing: on the standard error stream
 *  and in a message box (no window exists yet; where no desktop can show the box, its
 *  text goes to the log in the game folder). */
void appReportMissingData(const std::vector<std::string>& missing)
{
    std::error_code ec;
    std::string folder = std::filesystem::current_path(ec).string();
    if (ec) folder = ".";
    folder += "/data/";
    std::string list;
    for (const std::string& m : missing) list += (list.empty() ? "" : ", ") + m;
    const std::string text = "The game's data folder is missing or incomplete.\n\nLooked in: " + folder +
                             "\nMissing: " + list + "\n\nInstall the game again, or start it from its own folder.";
    fprintf(stderr, "%s: %s\n", ENGINE_PROGRAM_TITLE, text.c_str());
    engineMessageBox("Error (Initialization)", text.c_str());
}

/** Step 10: the tester and developer switches from launchsettings.ini [secret]. */
void appReadAccess()
{
    const char* launch = engineLaunchSettingsFile();
    const std::string tester = iniGetString(launch, "secret", "testermode", "0");
    if (appAccessMatches(tester.c_str(), appAccessValue(APP_TESTER_ACCESS_SETTING))) {
        testerAccess = 1;
        testerMode = 1;
        const std::string dev = iniGetString(launch, "secret", "devmode", "0");
        devMode = appAccessMatches(dev.c_str(), appAccessValue(APP_DEVELOPER_ACCESS_SETTING)) ? 1 : 0;
    } else {
        testerAccess = 0;
    }
}

/** The options the interface kit asks for: "Quick exit". */
void appInstallOptionHooks()
{
    CGuiHost host = guiHost();
    host.quickExit = [] { return gameplaySettings.quickExit != 0; };
    guiHostSet(host);
}

}  // namespace

CAppSteps appSteps = APP_REAL_STEPS;

/** Puts the real functions back. */
void appStepsReset() { appSteps = APP_REAL_STEPS; }

/** 1..4 as given, else the intro. */
int32_t appStartState(int32_t skipTo)
{
    if (skipTo >= APPSTATE_INTRO && skipTo <= APPSTATE_INGAME) return skipTo;
    if (skipTo != 0) logWarning("[config] skiptomode %d is not a start state; the intro is shown\n", skipTo);
    return APPSTATE_INTRO;
}

/** Whether the value is a bare file name. */
bool appIsSafeSaveName(const char* name) { return saveNameIsSafe(name); }

/** Whole-string comparison with an access value that must be set. */
bool appAccessMatches(const char* given, const char* accessValue)
{
    if (given == nullptr || accessValue == nullptr || accessValue[0] == '\0' || given[0] == '\0') return false;
    return strcmp(given, accessValue) == 0;
}

/** Sets buildVersion and the version text ("1.17.0 - Nerrin"). */
void versionBuildString()
{
    buildVersion[0] = APP_VERSION_MAJOR;
    buildVersion[1] = APP_VERSION_MINOR;
    buildVersion[2] = APP_VERSION_PATCH;
    buildVersion[3] = APP_VERSION_DEVBUILD;
    char text[64];
    int n = snprintf(text, sizeof(text), "%d.%d.%d", buildVersion[0], buildVersion[1], buildVersion[2]);
    if (buildVersion[3] != 0 && n > 0 && n < static_cast<int>(sizeof(text)))
        snprintf(text + n, sizeof(text) - static_cast<size_t>(n), ".%d", buildVersion[3]);
    gameVersionText = std::string(text) + " - " + APP_STOREFRONT_LABEL_2;
}

/** See app.h. */
void appInstallHooks()
{
    logInstallTextPrinter();
    colorBuiltinInstall();
    appInstallServices();
    // The in-game frame's hooks from the start, not only from its first frame: a game
    // started or loaded from the title before any in-game frame ran starts on the plain
    // map too, with no window the title left open (the help's window id).
    ingameInstallHooks();
    frontendInstallHooks();
    appInstallOptionHooks();
    saveSetSoundPlayer(audioPlaySound);  // a refused load plays the error sound
}

/** See app.h. */
void appRemoveHooks()
{
    logSetPrinter(nullptr);
    colorSetFallbackSelector(nullptr);
    guiServicesReset();
    guiHostSet(CGuiHost());
    flowHooksSet(CFlowHooks());
    reportsSetNavigator(nullptr);
    devFrameHooksSet(CDevFrameHooks());
    saveSetSoundPlayer(nullptr);
}

/** Logs the build date. */
void logCompilationDate() { logNotice("App compilation date: %s\n", APP_COMPILATION_DATE); }

/** The application's own start-up steps, then the rules' start-up. */
void gameDefinitionsInit()
{
    logNotice("GameVersion: %s\n", gameVersionText.c_str());
    appScreenEntered = 1;
    if (devMode) toolSliceImages();
    soundLoadList();
    optionsLoadGameplay();
    achievementsInit();
    gameRulesStartup();
}

/** The game's own shutdown. */
void gameShutdown()
{
    optionsSave();
    achievementsShutdown();
}

/** See app.h. */
void appFrameScreens()
{
    EngineGraphics::setMode(GFX_MODE_LINEARSCALE, 1);
    devReloadGFX();
    achievementsFrame();
    switch (appState) {
    case APPSTATE_INTRO: screenIntro(); break;
    case APPSTATE_TO_TITLE: screenGotoTitle(); break;
    case APPSTATE_TITLE: screenTitle(); break;
    case APPSTATE_INGAME: runGame(); break;
    case APPSTATE_GAMEOVER: screenGameOver(); break;
    case APPSTATE_VICTORY: screenVictory(); break;
    default: break;
    }
}

/** One frame: the screen of the application state, then the end of the GUI frame. */
void appFrame()
{
    appFrameScreens();
    guiEndFrame();
}

/** See app.h. */
const char* const APP_CORE_DATA_FILES[9] = {
    ENGINE_DEFAULT_CONFIG_FILE, COLOR_FILE,         VARIABLE_FILE,    FONT_INI_FILE, GUI_STYLE_FILE, BALANCE_FILE,
    NEWGAME_GAMEMODE_FILE,      NEWGAME_OWNER_FILE, NEWGAME_POP_FILE,
};

/** See app.h. */
std::vector<std::string> appMissingDataFiles()
{
    std::error_code ec;
    if (!std::filesystem::is_directory("data", ec)) return {"data/"};
    std::vector<std::string> missing;
    for (const char* file : APP_CORE_DATA_FILES)
        if (!std::filesystem::is_regular_file(file, ec)) missing.push_back(file);
    return missing;
}

/** The program, start to end. */
int appMain(int argc, char** argv)
{
    // 1-3. Timer, version, safe-mode window size (also the smallest window size).
    timerStart(0);
    versionBuildString();
    minWindowWidth = APP_SAFE_MODE_WIDTH;
    minWindowHeight = APP_SAFE_MODE_HEIGHT;

    // 4. Engine: paths, launch settings, log header.
    // Without its data the game would run on with no fonts, pictures or tables: stop before
    // the engine starts (whose first run would copy the default config from there), and say why.
    const std::vector<std::string> missing = appMissingDataFiles();
    if (!missing.empty()) {
        appReportMissingData(missing);
        return APP_EXIT_NO_DATA;
    }
    engineInit(argc, argv, ENGINE_PROGRAM_TITLE, true);
    snprintf(appConfigFile, sizeof(appConfigFile), "%s", ConfigFilePath);
    engineSetFrameFunction(appFrame);
    appInstallHooks();

    // 5-6. Screen settings.
    CEngineSettings& s = engineSettings;
    s.monitor = appConfigInt("screen", "monitor", "0");
    s.fullscreen = appConfigInt("screen", "fullscreen", "0");
    s.width = appConfigInt("screen", "width", "1024");
    s.height = appConfigInt("screen", "height", "768");
    s.vsync = appConfigFlag("screen", "vsync", "1");
    s.lowqualitymode = appConfigFlag("screen", "lowqualitymode", "0");
    // Written by the Video tab's "Apply"; the window confines the mouse in full-screen modes.
    confineMouseToWindow = appConfigFlag("screen", "confinemousetowindow", "0");
    s.caching = static_cast<uint8_t>(appConfigInt("screen", "caching", "1") & 0xff);
    s.basicoptimization = appConfigFlag("screen", "basicoptimization", "1");
    s.experimentaloptimization = appConfigFlag("screen", "experimentaloptimization", "0");
    s.enablescreenrescale = appConfigFlag("screen", "enablescreenrescale", "0");
    s.enablescreenrescale4k = appConfigFlag("screen", "enablescreenrescale4k", "0");
    if (safe_mode) {
        logNotice("SAFE MODE is ON\n");
        s.width = minWindowWidth;
        s.height = minWindowHeight;
        s.enablescreenrescale = 0;
        s.enablescreenrescale4k = 0;
        s.fullscreen = 0;
    }

    // 7-8. Window, one cleared frame, fonts and cursors (these need the GL context).
    windowProgramTitle = ENGINE_PROGRAM_TITLE;
    windowVersionText = gameVersionText;
    const bool windowOpen = appSteps.gInit(s.width, s.height, s.fullscreen, true);
    if (!windowOpen) {
        logError("[engine] gInit failed. Quit App requested.\n");
        engineInput.quitRequest = 1;
    } else {
        appSteps.engineRenderFrame();
        appSteps.fontInit();
        appSteps.cursorSystemLoad();
    }

    // 9. Audio.
    s.mute = appConfigFlag("audio", "mute", "0");
    s.muteOnFocusLost = appConfigFlag("audio", "muteOnFocusLost", "1");
    s.soundvolume = static_cast<uint8_t>(appConfigInt("audio", "soundvolume", "100") & 0xff);
    s.musicvolume = static_cast<uint8_t>(appConfigInt("audio", "musicvolume", "100") & 0xff);
    s.mastervolume = static_cast<uint8_t>(appConfigInt("audio", "mastervolume", "100") & 0xff);
    appSteps.audioInit();
    appSteps.audioApplyVolumes();

    // 10-11. Tester and developer switches.
    appReadAccess();
    engineStarted = 1;
    logNotice("\n\n");

    // 12-13. Controls and the start state.
    controlsSettings.zoomspeed = appConfigInt("controls", "zoomspeed", "100");
    controlsSettings.scrollspeed = appConfigInt("controls", "scrollspeed", "100");
    controlsSettings.invertmousewheel = appConfigFlag("controls", "invertmousewheel", "0");
    controlsSettings.zoomspeed = controlsZoomSpeedChange(controlsSettings.zoomspeed, 0);
    appState = appStartState(appConfigInt("config", "skiptomode", "0"));
    appScreenEntered = 1;

    // 14-15. Developer data, storefront.
    appSteps.devLoadData();
    const std::string store = iniGetString(engineLaunchSettingsFile(), "run", "onlinestore", "");
    if (store == APP_STOREFRONT_LABEL_1) storefrontKind = STOREFRONT_VARNET;
    else if (store == APP_STOREFRONT_LABEL_2) storefrontKind = STOREFRONT_NERRIN;

    // 16-19. Definitions and style.
    logNotice("Init (game and custom systems)\n");
    logCompilationDate();
    appSteps.gameDefinitionsInit();
    appSteps.guiLoadStyle();
    logNotice("Initialization time: %dms (approximate, some operations omitted)\n", timerGetElapsed(0));

    // 20. A save named in the config, from the save folder only.
    const std::string load = iniGetString(appConfigFile, "config", "load", "");
    if (!load.empty()) {
        if (!appIsSafeSaveName(load.c_str())) {
            logError("[config] load refused: \"%s\" is not a file name in the save folder\n", load.c_str());
        } else {
            logNotice("Load \"%s\"\n", load.c_str());
            appSteps.gameLoad((std::string(SavePath) + load).c_str());
        }
    }

    // 21-22. Run, then shut down; the hooks of step 4 go last.
    logNotice("\nRUN\n");
    appSteps.engineLoop();
    appSteps.gameShutdown();
    appSteps.devSaveData();
    appSteps.engineQuit();
    appRemoveHooks();
    return 0;
}
