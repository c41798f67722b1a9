// save.h: saved games: one file of raw bytes, a 208-byte header followed by the game's
// records in a fixed order, the blocks the subsystems write themselves and an integrity
// trailer (game/model/save_stream.h) that lets a load tell a damaged file.
//
// gameSave builds the whole file in memory and writes it durably through a temporary
// file renamed over the target, so an interrupted or failed write never destroys the
// previous file (the autosave included). gameLoad reads the whole file, verifies its
// trailer, checks every count, text, stored id and value against what the game can
// hold while it parses into staging copies, and replaces the running game in one step
// only when the whole file is sound; a refused file leaves the running game untouched.
// Files of older builds, without the trailer, load unverified (logged). gameSaveProbe
// reads the header alone, for the save and load lists.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/model/save_stream.h"

// [SECTION] Sizes and result codes (the versions are in game/model/save_stream.h)

/** Size of the header. */
constexpr int32_t SAVE_HEADER_SIZE = 208;
/** The header's magic. */
constexpr const char* SAVE_MAGIC = "VK2SAV";
/** Largest file the loader reads (far above the largest game). */
constexpr size_t SAVE_FILE_MAX = 256u * 1024u * 1024u;

/** Results of gameSave. */
constexpr int32_t GAMESAVE_OK = 0;
constexpr int32_t GAMESAVE_WRITE_FAILED = -7;  ///< nothing written; the target is as it was
constexpr int32_t GAMESAVE_REPORTS = -10;      ///< written, but the report block failed

/** Results of gameSaveProbe. */
constexpr int32_t SAVEPROBE_OK = 1;
constexpr int32_t SAVEPROBE_NOT_SAVE = -1;
constexpr int32_t SAVEPROBE_TOO_OLD = -2;
constexpr int32_t SAVEPROBE_TOO_NEW = -3;
constexpr int32_t SAVEPROBE_DEV_MISMATCH = -5;  ///< developer build file in a release build, or the reverse
constexpr int32_t SAVEPROBE_NO_HEADER = -9;     ///< missing, unreadable or shorter than the header

// [SECTION] Header

/** The header of a saved game (208 bytes). */
struct CSaveHeader {
    char magic[6];          // 0: "VK2SAV"
    uint8_t zero6[2];       // 6
    int32_t version[3];     // 8: major, minor, patch of the build that started the game
    int32_t saveVersion;    // 20
    uint8_t expansion[16];  // 24: byte i is 1 when expansion content i (1..3) is active
    uint8_t logLevel;       // 40: the run's highest log level
    uint8_t zero41[3];      // 41
    int32_t dateTime[6];    // 44: year, month, day, hour, minute, second of saving
    int32_t gameMode;       // 68
    int32_t difficulty;     // 72
    int32_t turn;           // 76
    int32_t empirePlanets;  // 80
    int32_t stability;      // 84
    uint8_t zero88[24];     // 88
    int32_t devBuild;       // 112: developer build number; 0 for a release build
    uint8_t zero116[92];    // 116
};
static_assert(sizeof(CSaveHeader) == SAVE_HEADER_SIZE, "CSaveHeader size");
static_assert(offsetof(CSaveHeader, saveVersion) == 20, "CSaveHeader::saveVersion offset");
static_assert(offsetof(CSaveHeader, logLevel) == 40, "CSaveHeader::logLevel offset");
static_assert(offsetof(CSaveHeader, dateTime) == 44, "CSaveHeader::dateTime offset");
static_assert(offsetof(CSaveHeader, stability) == 84, "CSaveHeader::stability offset");
static_assert(offsetof(CSaveHeader, devBuild) == 112, "CSaveHeader::devBuild offset");

/** The one header shared by the three operations; the save and load lists read the
 *  summary of the file probed last here. */
extern CSaveHeader saveHeader;

// [SECTION] Operations

/** Fills the shared header from the running game. */
void saveHeaderInit();
/** Saves the game to a file: GAMESAVE_OK, GAMESAVE_REPORTS or GAMESAVE_WRITE_FAILED. */
int32_t gameSave(const char* path);
/** Why the last gameSave that gave GAMESAVE_WRITE_FAILED failed, for the player ("No
 *  space left on device", ...); "" before any failure. */
const char* gameSaveFailureReason();
/** Loads a saved game: GAMELOAD_OK or GAMELOAD_REPORTS when the game was replaced, any
 *  other GAMELOAD_ code when the file was refused and the running game kept. */
int32_t gameLoad(const char* path);
/** Reads a file's header: SAVEPROBE_OK when it can be loaded, else a SAVEPROBE_ code. */
int32_t gameSaveProbe(const char* path);

/** Whether a name is a bare file name for the save folder: not empty, no folder
 *  separators, no "..", no ":" and no control characters. */
bool saveNameIsSafe(const char* name);

/** Builds the save file of the running game in memory (gameSave without the file); out
 *  is replaced (its memory is reused). */
int32_t gameSaveToMemory(std::vector<uint8_t>& out);
/** gameLoad from bytes in memory; name is used in the log lines. */
int32_t gameLoadFromMemory(const uint8_t* data, size_t size, const char* name);

/** Plays a sound by id; the application installs the engine's player. Without one a
 *  refused load is silent. */
using SaveSoundFn = void (*)(int32_t soundId);
void saveSetSoundPlayer(SaveSoundFn player);
/** Plays SOUND_ERROR through the installed player (a refused load). */
void saveLoadErrorSound();
