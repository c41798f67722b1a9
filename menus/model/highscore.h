// highscore.h: the high-score list: one entry per finished game (defeat or victory),
// kept sorted by score in "highscore.dat" in the save folder.
//
// "highscore.dat" (little-endian): int32 version 2, int32 number of entries minus 1
// (ignored when reading), int32 number of entries n, then n entries of 4412 bytes,
// highest score first. A file is read whole and checked before it replaces the list:
// the count must fit the file's size and every text must hold its terminator. A file of
// another version, or a damaged one, leaves the list as it was and is kept beside the
// new list as "highscore.dat.bak" when the next entry is saved; the list is written
// atomically, so an interrupted save never leaves half a file.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

/** The file's version. */
constexpr int32_t HIGHSCORE_FILE_VERSION = 2;
/** The file's name in the save folder, and the name its refused predecessor is kept as. */
constexpr const char* HIGHSCORE_FILE_NAME = "highscore.dat";
constexpr const char* HIGHSCORE_BACKUP_SUFFIX = ".bak";
/** Bytes of a text field of an entry (the text and its terminator). */
constexpr int32_t HIGHSCORE_TEXT_BYTES = 64;
/** Extra-rule flags an entry holds (byte k is rule k + 1). */
constexpr int32_t HIGHSCORE_RULE_FLAGS = 64;
/** Most entries a file may hold (about 289 MB). */
constexpr int32_t HIGHSCORE_MAX_ENTRIES = 65536;

// highScoreLoad results.
constexpr int32_t HIGHSCORE_LOAD_OK = 0;
constexpr int32_t HIGHSCORE_LOAD_VERSION = -1;  ///< another version; the list is unchanged
constexpr int32_t HIGHSCORE_LOAD_MISSING = -2;  ///< no file; the list is unchanged
constexpr int32_t HIGHSCORE_LOAD_DAMAGED = -3;  ///< cut short or malformed; the list is unchanged

/** One entry: the same 4412 bytes in memory and in the file. */
struct HighScoreEntry {
    uint8_t used;                                    // 0: 1
    uint8_t zero1[3];                                // 1
    int32_t version[3];                              // 4: major, minor, patch of the finished game
    int32_t gameMode;                                // 16: game mode id
    char gameModeName[HIGHSCORE_TEXT_BYTES];         // 20: "data/gamemode.ini" name
    int32_t year, month, day, hour, minute, second;  // 84: local time of the entry
    int32_t difficulty;                              // 108: 1..9
    int32_t customized;                              // 112: 0 or 1
    uint8_t extraRules[HIGHSCORE_RULE_FLAGS];        // 116: byte k is extra rule k + 1
    char rulerFirstName[HIGHSCORE_TEXT_BYTES];       // 180
    char rulerSurname[HIGHSCORE_TEXT_BYTES];         // 244
    int32_t score;                                   // 308
    int32_t turn;                                    // 312: the turn the game ended on
    uint8_t zero316[4096];                           // 316
};
static_assert(sizeof(HighScoreEntry) == 4412, "a high-score entry is 4412 bytes in the file");
static_assert(offsetof(HighScoreEntry, gameModeName) == 20, "game mode name at 20");
static_assert(offsetof(HighScoreEntry, year) == 84, "date at 84");
static_assert(offsetof(HighScoreEntry, difficulty) == 108, "difficulty at 108");
static_assert(offsetof(HighScoreEntry, extraRules) == 116, "extra rules at 116");
static_assert(offsetof(HighScoreEntry, rulerFirstName) == 180, "first name at 180");
static_assert(offsetof(HighScoreEntry, rulerSurname) == 244, "surname at 244");
static_assert(offsetof(HighScoreEntry, score) == 308, "score at 308");
static_assert(offsetof(HighScoreEntry, turn) == 312, "turn at 312");

/** The list, highest score first. */
extern std::vector<HighScoreEntry> highScores;

/** Builds the entry of the finished game, appends it, sorts and saves the list; the
 *  file is loaded first on the first call of the run. */
void highScoreAdd();
/** Reads "highscore.dat" of the save folder into the list: HIGHSCORE_LOAD_. */
int32_t highScoreLoad();
/** Reads a high-score file into the list (the list changes only on success). */
int32_t highScoreLoadFrom(const char* path);
/** Reads a high-score file's bytes into the list, as highScoreLoadFrom once the file at
 *  path is read (the path only names it in the log). */
int32_t highScoreLoadBytes(const uint8_t* bytes, size_t size, const char* path);
/** Writes the list to "highscore.dat" of the save folder; false when it could not. */
bool highScoreSave();
/** Writes the list to a path (a refused file there is kept as path + ".bak" first). */
bool highScoreSaveTo(const char* path);
/** The list screen's first use in a run: loads the file once (its own loaded flag). */
void highScoreListEnsureLoaded();
/** The sort order: true when a scores higher than b. */
bool highScoreCompare(const HighScoreEntry& a, const HighScoreEntry& b);
/** Fills an entry from the finished game (records, rules, the ruler, the local time). */
void highScoreBuildEntry(HighScoreEntry& entry);
/** Whether the entry was made with extra rule id set (false for ids it cannot hold). */
bool highScoreEntryHasRule(const HighScoreEntry& entry, int32_t rule);
/** The file's bytes for a list. */
std::vector<uint8_t> highScoreSerialize(const std::vector<HighScoreEntry>& list);
/** Parses file bytes into a list: HIGHSCORE_LOAD_OK, _VERSION or _DAMAGED. */
int32_t highScoreParse(const uint8_t* bytes, size_t size, std::vector<HighScoreEntry>& list);
/** Empties the list and forgets the loaded flags and a refused file (tests). */
void highScoreResetAll();
