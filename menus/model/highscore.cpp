// highscore.cpp: the high-score list and "highscore.dat" (see highscore.h).
#include "menus/model/highscore.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "court/model/court_services.h"
#include "engine/core/engine.h"
#include "engine/core/file.h"
#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "engine/core/timing.h"
#include "engine/core/utf8.h"
#include "game/model/records.h"
#include "game/model/save_stream.h"
#include "menus/model/menus_services.h"

std::vector<HighScoreEntry> highScores;

namespace {

/** The game modes' names. */
constexpr const char* HIGHSCORE_GAMEMODE_FILE = "data/gamemode.ini";

/** The adder and the list screen each load the file once per run. */
bool g_addLoaded = false;
bool g_listLoaded = false;
/** The file found at the last load was refused: keep it as ".bak" before overwriting. */
bool g_keepRefusedFile = false;

/** The path of "highscore.dat" in the save folder. */
std::string highScoreFilePath() { return std::string(SavePath) + HIGHSCORE_FILE_NAME; }

/** Whether every text field of an entry holds its terminator. */
bool highScoreEntryTextsTerminated(const HighScoreEntry& e)
{
    return saveTextTerminated(e.gameModeName, sizeof(e.gameModeName)) &&
           saveTextTerminated(e.rulerFirstName, sizeof(e.rulerFirstName)) &&
           saveTextTerminated(e.rulerSurname, sizeof(e.rulerSurname));
}

}  // namespace

// [SECTION] File

/** The file's bytes. */
std::vector<uint8_t> highScoreSerialize(const std::vector<HighScoreEntry>& list)
{
    CSaveWriter out;
    const int32_t n = static_cast<int32_t>(list.size());
    out.putInt(HIGHSCORE_FILE_VERSION);
    out.putInt(n - 1);
    out.putInt(n);
    for (const HighScoreEntry& e : list) out.putRecord(e);
    return out.bytes;
}

/** Parses file bytes. */
int32_t highScoreParse(const uint8_t* bytes, size_t size, std::vector<HighScoreEntry>& list)
{
    CSaveReader in(bytes, size);
    int32_t version = 0;
    int32_t countMinusOne = 0;
    int32_t count = 0;
    if (!in.getInt(version, "version") || !in.getInt(countMinusOne, "count - 1")) return HIGHSCORE_LOAD_DAMAGED;
    if (version != HIGHSCORE_FILE_VERSION) return HIGHSCORE_LOAD_VERSION;
    if (!in.getCount(count, sizeof(HighScoreEntry), HIGHSCORE_MAX_ENTRIES, "entries")) return HIGHSCORE_LOAD_DAMAGED;
    std::vector<HighScoreEntry> staged(static_cast<size_t>(count));
    for (HighScoreEntry& e : staged) {
        if (!in.getRecord(e, "entry") || !highScoreEntryTextsTerminated(e)) return HIGHSCORE_LOAD_DAMAGED;
    }
    list.swap(staged);
    return HIGHSCORE_LOAD_OK;
}

/** Reads a file into the list. */
int32_t highScoreLoadFrom(const char* path)
{
    if (path == nullptr || !fExists(path)) return HIGHSCORE_LOAD_MISSING;
    std::string bytes;
    if (!fileReadAll(path, bytes)) {
        logWarning("Load highscore failed (damaged HS file '%s').\n", path);
        g_keepRefusedFile = true;
        return HIGHSCORE_LOAD_DAMAGED;
    }
    return highScoreLoadBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), path);
}

/** Reads a file's bytes into the list. */
int32_t highScoreLoadBytes(const uint8_t* bytes, size_t size, const char* path)
{
    if (path == nullptr) path = "";
    const int32_t result = highScoreParse(bytes, size, highScores);
    if (result == HIGHSCORE_LOAD_VERSION) {
        logWarning("Load highscore failed (wrong HS file version).\n");
    } else if (result == HIGHSCORE_LOAD_DAMAGED) {
        logWarning("Load highscore failed (damaged HS file '%s').\n", path);
    } else {
        logNotice("Load HighScore.dat\n");
    }
    g_keepRefusedFile = result != HIGHSCORE_LOAD_OK;
    return result;
}

/** Reads the save folder's file. */
int32_t highScoreLoad() { return highScoreLoadFrom(highScoreFilePath().c_str()); }

/** Writes the list; a refused file at the path is kept as ".bak" first. */
bool highScoreSaveTo(const char* path)
{
    if (g_keepRefusedFile && fExists(path)) {
        const std::string backup = std::string(path) + HIGHSCORE_BACKUP_SUFFIX;
        if (!fCopyFile(path, backup.c_str())) {
            logError("Save HighScore.dat refused: the old file could not be kept as '%s'\n", backup.c_str());
            return false;
        }
        logNotice("Old HighScore.dat kept as '%s'\n", backup.c_str());
    }
    const std::vector<uint8_t> bytes = highScoreSerialize(highScores);
    if (!fileWriteAtomic(path, bytes.data(), bytes.size())) return false;
    g_keepRefusedFile = false;
    logNotice("Save HighScore.dat\n");
    return true;
}

/** Writes the save folder's file. */
bool highScoreSave() { return highScoreSaveTo(highScoreFilePath().c_str()); }

/** The list screen's load. */
void highScoreListEnsureLoaded()
{
    if (g_listLoaded) return;
    g_listLoaded = true;
    highScoreLoad();
}

// [SECTION] Entries

/** Higher score first. */
bool highScoreCompare(const HighScoreEntry& a, const HighScoreEntry& b) { return a.score > b.score; }

/** Whether the entry holds an extra rule. */
bool highScoreEntryHasRule(const HighScoreEntry& entry, int32_t rule)
{
    if (rule < 1 || rule > HIGHSCORE_RULE_FLAGS) return false;
    return entry.extraRules[rule - 1] != 0;
}

/** The finished game's entry. */
void highScoreBuildEntry(HighScoreEntry& entry)
{
    std::memset(&entry, 0, sizeof(entry));
    entry.used = 1;
    for (int32_t i = 0; i < 3; ++i) entry.version[i] = game.buildVersion[i];
    entry.gameMode = game.gameMode;
    const std::string section = std::to_string(game.gameMode);
    utf8CopyTerminated(entry.gameModeName, iniGetString(HIGHSCORE_GAMEMODE_FILE, section.c_str(), "name", ""));
    timeGetLocalDateTime(&entry.year, &entry.month, &entry.day, &entry.hour, &entry.minute, &entry.second);
    entry.difficulty = game.difficulty;
    entry.customized = rules.customizedGame != 0 ? 1 : 0;
    // Byte k holds rule k + 1; rules beyond the game's own flags stay 0.
    for (int32_t k = 0; k < HIGHSCORE_RULE_FLAGS && k + 1 < EXTRARULE_COUNT; ++k)
        entry.extraRules[k] = rules.extraRules[k + 1];
    const int32_t ruler = royalHouseHead();
    if (ruler > 0) {
        utf8CopyTerminated(entry.rulerFirstName, personnelGetFirstName(ruler));
        utf8CopyTerminated(entry.rulerSurname, personnelGetSurname(ruler));
    }
    entry.score = game.score;
    entry.turn = game.turn;
}

/** Adds the finished game. */
void highScoreAdd()
{
    if (!g_addLoaded) {
        g_addLoaded = true;
        highScoreLoad();
    }
    HighScoreEntry entry;
    highScoreBuildEntry(entry);
    logNotice("HighScore added.\n");
    highScores.push_back(entry);
    std::stable_sort(highScores.begin(), highScores.end(), highScoreCompare);
    if (!highScoreSave()) logError("Save HighScore.dat failed; the entry is kept for this run only\n");
}

/** Everything back to the start of a run. */
void highScoreResetAll()
{
    highScores.clear();
    g_addLoaded = g_listLoaded = g_keepRefusedFile = false;
}
