// options.cpp: the stored settings: "options.cfg" and the [gameplay] keys (see options.h).
#include "menus/model/options.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/file.h"
#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "game/model/app_values.h"
#include "game/model/records.h"
#include "game/model/report.h"
#include "game/model/save_stream.h"
#include "menus/model/menus_services.h"

COptionsCustom optionsCustom;
CGameplaySettings gameplaySettings;
CTestingOptions testingOptions;
int32_t autosaveInterval = 5;

namespace {

/** The path of "options.cfg" in the per-user folder. */
std::string optionsFilePath() { return std::string(PrefPath) + OPTIONS_FILE_NAME; }

/** A "config.ini" [gameplay] integer; the default when no configuration file is set. */
int32_t gameplayInt(const char* key, const char* def)
{
    if (ConfigFilePath[0] == '\0') return std::atoi(def);
    return iniGetInt(ConfigFilePath, "gameplay", key, def);
}

/** Writes a "config.ini" [gameplay] integer (nothing without a configuration file). */
void gameplaySetInt(const char* key, int32_t value)
{
    if (ConfigFilePath[0] == '\0') return;
    iniSetInt(ConfigFilePath, "gameplay", key, value);
}

/** The warning of a refused file (the file name in the text is the historical one). */
void optionsRefused()
{
    logWarning("COptionsCustom::load() invalid version or size of 'option.cfg', file invalidated safely.\n");
}

}  // namespace

// [SECTION] The options block

/** The defaults of the block. */
void COptionsCustom::reset() { *this = COptionsCustom(); }

/** Whether an option is on. */
bool COptionsCustom::on(int32_t option) const
{
    if (option < 0 || option >= OPTIONS_BLOCK_SIZE) return false;
    return optionsBlock[option] != 0;
}

/** Sets an option. */
void COptionsCustom::set(int32_t option, bool value)
{
    if (option < 0 || option >= OPTIONS_BLOCK_SIZE) {
        logError("COptionsCustom::set() invalid option %d - ABORTED\n", option);
        return;
    }
    optionsBlock[option] = value ? 1 : 0;
}

/** Reads "options.cfg" of the per-user folder. */
bool COptionsCustom::load() { return loadFrom(optionsFilePath().c_str()); }

/** Reads an options file: version 2 and a block size of at most 32 that the file holds. */
bool COptionsCustom::loadFrom(const char* path)
{
    std::string bytes;
    if (path == nullptr || !fExists(path) || !fileReadAll(path, bytes)) return false;
    return loadFromBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

/** Reads an options file's bytes. */
bool COptionsCustom::loadFromBytes(const uint8_t* bytes, size_t byteCount)
{
    CSaveReader in(bytes, byteCount);
    int32_t fileVersion = 0;
    int32_t size = 0;
    in.getInt(fileVersion, "version");
    in.getInt(size, "block size");
    // A file cut inside its head or its block is refused like a foreign one: nothing of
    // it is taken (the defaults stay).
    if (!in.ok() || fileVersion != OPTIONS_FILE_VERSION || size < 0 || size > OPTIONS_BLOCK_SIZE ||
        in.left() < static_cast<size_t>(size)) {
        optionsRefused();
        return false;
    }
    if (size > 0) in.get(optionsBlock, static_cast<size_t>(size), "block");
    return true;
}

/** The file's bytes. */
std::vector<uint8_t> COptionsCustom::serialize() const
{
    CSaveWriter out;
    out.putInt(OPTIONS_FILE_VERSION);
    out.putInt(OPTIONS_BLOCK_SIZE);
    out.put(optionsBlock, sizeof(optionsBlock));
    return out.bytes;
}

/** Writes the block atomically. */
bool COptionsCustom::saveTo(const char* path) const
{
    const std::vector<uint8_t> bytes = serialize();
    return fileWriteAtomic(path, bytes.data(), bytes.size());
}

// [SECTION] Start-up and shutdown

/** The [gameplay] keys, then "options.cfg". */
void optionsLoadGameplay()
{
    reportsShowDevReports = gameplayInt("devshowdevreports", "0") != 0;
    testerMode = (gameplayInt("testermode", "0") != 0 && testerAccess) ? 1 : 0;
    gameplaySettings.experimentalFeatures = gameplayInt("enableexperimentalfeatures", "0");
    gameplaySettings.showFps = gameplayInt("showfps", "0") != 0 ? 1 : 0;
    gameplaySettings.quickExit = gameplayInt("quickexit", "0") != 0 ? 1 : 0;
    autosaveInterval = gameplayInt("autosave", "5");
    gameplaySettings.enableAudienceTip = gameplayInt("enableaudiencetip", "0");
    gameplaySettings.enableTutorial = gameplayInt("enabletutorial", "0");
    optionsCustom.load();
}

/** Writes "options.cfg". */
void optionsSave()
{
    const std::string path = optionsFilePath();
    if (!optionsCustom.saveTo(path.c_str())) logError("optionsSave() could not write '%s'\n", path.c_str());
}

/** The seven keys the Gameplay tab writes. */
void optionsGameplayWrite()
{
    gameplaySetInt("showfps", gameplaySettings.showFps);
    gameplaySetInt("autosave", autosaveInterval);
    gameplaySetInt("quickexit", gameplaySettings.quickExit);
    gameplaySetInt("testermode", testerMode);
    gameplaySetInt("enableexperimentalfeatures", gameplaySettings.experimentalFeatures);
    gameplaySetInt("enableaudiencetip", gameplaySettings.enableAudienceTip);
    gameplaySetInt("enabletutorial", gameplaySettings.enableTutorial);
}

/** The remembered difficulty, clamped. */
int32_t optionsConfigDifficulty()
{
    return std::clamp(gameplayInt("difficulty", "4"), GAME_DIFFICULTY_FIRST, GAME_DIFFICULTY_LAST);
}

/** The remembered game mode, clamped. */
int32_t optionsConfigGameMode() { return std::clamp(gameplayInt("gamemode", "1"), 1, GAMEMODE_SECTION_LAST); }

/** Everything back to the defaults. */
void optionsResetAll()
{
    optionsCustom.reset();
    gameplaySettings = CGameplaySettings();
    testingOptions = CTestingOptions();
    autosaveInterval = 5;
}

// [SECTION] Options other modules read

/** "Screen edge panning". */
bool optionScreenEdgePanning() { return optionsCustom.on(OPTION_SCREEN_EDGE_PANNING); }
/** The option "Auto modernize ship hulls". */
bool optionAutoModernizeShipHulls() { return optionsCustom.on(OPTION_AUTO_MODERNIZE_HULLS); }
/** The option "Auto queue technologies". */
bool optionAutoQueueTechnologies() { return optionsCustom.on(OPTION_AUTO_QUEUE_TECHNOLOGIES); }
/** The option "Disable research queue warning". */
bool optionResearchQueueWarningDisabled() { return optionsCustom.on(OPTION_NO_RESEARCH_QUEUE_WARNING); }

/** The option "Disable 'Ready to pass another law' notice.". */
bool optionNewLawNoticeDisabled() { return optionsCustom.on(OPTION_NO_NEW_LAW_NOTICE); }

/** "Draw mouse marker (mouse problems)". */
bool devMouseMarker() { return testingOptions.mouseMarker != 0; }
