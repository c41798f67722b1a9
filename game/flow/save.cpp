// save.cpp: the header, the writer of saved games and the header probe. The loader is
// in save_load.cpp.
#include "game/flow/save.h"

#include <cstring>
#include <string>

#include "engine/core/file.h"
#include "engine/core/log.h"
#include "engine/core/sound_ids.h"
#include "engine/core/timing.h"
#include "game/model/app_values.h"
#include "game/flow/save_blocks.h"
#include "game/model/records.h"
#include "game/model/records_save.h"
#include "game/model/report.h"

CSaveHeader saveHeader;

namespace {

SaveSoundFn g_soundPlayer = nullptr;
/** Why the last failed save failed. */
std::string g_saveFailure;

/** Bytes of the fixed part of a file with n planets (for the writer's reservation). */
size_t saveEstimateSize(int32_t planetCount)
{
    const size_t n = static_cast<size_t>(planetCount);
    return SAVE_HEADER_SIZE + sizeof(CGame) + sizeof(CRules) + sizeof(pops) + 4 + sizeof(owners) + sizeof(diplomacy) +
           4 + n * sizeof(CPlanet) + n * OWNER_SLOTS * sizeof(CPlanetOwner) + 64 * 1024;
}

}  // namespace

// [SECTION] Header

/** Fills the shared header from the running game. */
void saveHeaderInit()
{
    CSaveHeader& h = saveHeader;
    std::memset(&h, 0, sizeof h);
    std::memcpy(h.magic, SAVE_MAGIC, sizeof h.magic);
    h.saveVersion = SAVE_VERSION_WRITTEN;
    h.logLevel = static_cast<uint8_t>(engineLog.highestLevel & 0xff);
    h.gameMode = game.gameMode;
    h.difficulty = game.difficulty;
    h.turn = game.turn;
    h.empirePlanets = owners[OWNER_EMPIRE].planetCount;
    h.stability = gameStability();
    timeGetLocalDateTime(&h.dateTime[0], &h.dateTime[1], &h.dateTime[2], &h.dateTime[3], &h.dateTime[4],
                         &h.dateTime[5]);
}

/** A bare file name. */
bool saveNameIsSafe(const char* name)
{
    if (name == nullptr || name[0] == '\0') return false;
    if (std::strstr(name, "..") != nullptr) return false;
    for (const char* c = name; *c != '\0'; ++c)
        if (*c == '/' || *c == '\\' || *c == ':' || static_cast<unsigned char>(*c) < 0x20 || *c == 0x7f) return false;
    return true;
}

/** Installs the sound player of refused loads. */
void saveSetSoundPlayer(SaveSoundFn player) { g_soundPlayer = player; }

/** Plays the error sound of a refused load (when a player is installed). */
void saveLoadErrorSound()
{
    if (g_soundPlayer != nullptr) g_soundPlayer(SOUND_ERROR);
}

// [SECTION] Saving

/** Builds the save file in memory. */
int32_t gameSaveToMemory(std::vector<uint8_t>& out)
{
    CSaveWriter w;
    const int32_t planetCount = PLANET_NUM;
    if (planetCount < SAVE_PLANETS_MIN || planetCount > PLANET_HARD_NUM) {
        logError("[gameSave] Planet count %d outside %d..%d - ABORTED\n", planetCount, SAVE_PLANETS_MIN,
                 PLANET_HARD_NUM);
        out.clear();
        return GAMESAVE_WRITE_FAILED;
    }
    w.bytes.swap(out);  // the caller's buffer is reused: no new allocation per save
    w.bytes.clear();
    w.bytes.reserve(saveEstimateSize(planetCount));

    saveHeaderInit();
    for (int32_t k = 0; k < 3; ++k) saveHeader.version[k] = game.buildVersion[k];
    saveHeader.devBuild = game.buildVersion[3];
    for (int32_t i = 1; i <= 3; ++i) saveHeader.expansion[i] = expansionActive[i] ? 1 : 0;
    w.putRecord(saveHeader);

    for (size_t b = 0; b < SAVE_BLOCK_COUNT; ++b) SAVE_BLOCKS[b].save(w);
    const int32_t reports = reportsSaveResult();
    saveAppendTrailer(w.bytes);

    out.swap(w.bytes);
    return reports == 1 ? GAMESAVE_OK : GAMESAVE_REPORTS;
}

/** Saves the game: built in memory, then written through a temporary file. */
int32_t gameSave(const char* path)
{
    const char* name = path != nullptr ? path : "";
    logNotice("[gameSave] %s\n", name);
    std::vector<uint8_t> bytes;
    const int32_t result = gameSaveToMemory(bytes);
    if (result == GAMESAVE_WRITE_FAILED) {
        g_saveFailure = "the game could not be put into a save";
        return result;
    }
    if (!fileWriteAtomic(name, bytes.data(), bytes.size())) {
        logError("[gameSave] Failed to write \"%s\" - the previous file is kept\n", name);
        g_saveFailure = fileLastWriteError();
        return GAMESAVE_WRITE_FAILED;
    }
    return result;
}

/** See save.h. */
const char* gameSaveFailureReason() { return g_saveFailure.c_str(); }

// [SECTION] Probe

/** Reads the header of a file into the shared header and tells whether it loads. */
int32_t gameSaveProbe(const char* path)
{
    saveHeaderInit();
    saveHeader.saveVersion = 0;
    const int32_t slot = fGetFilePointerId();
    fEngineOnly_SetFilePointerId(0);
    bool read = false;
    if (path != nullptr && path[0] != '\0' && fOpenRead(path)) {
        CSaveHeader h;
        read = fGetSize() >= SAVE_HEADER_SIZE && fRead(&h, SAVE_HEADER_SIZE);
        fClose();
        if (read) saveHeader = h;
    }
    fEngineOnly_SetFilePointerId(slot);

    const CSaveHeader& h = saveHeader;
    if (!read || h.saveVersion == 0) return SAVEPROBE_NO_HEADER;
    if (std::memcmp(h.magic, SAVE_MAGIC, sizeof h.magic) != 0) return SAVEPROBE_NOT_SAVE;
    if (h.saveVersion < SAVE_VERSION_OLDEST) return SAVEPROBE_TOO_OLD;
    if (h.saveVersion > SAVE_VERSION_NEWEST) return SAVEPROBE_TOO_NEW;
    if ((h.devBuild != 0) != (buildVersion[3] != 0)) return SAVEPROBE_DEV_MISMATCH;
    return SAVEPROBE_OK;
}
