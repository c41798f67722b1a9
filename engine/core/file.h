// file.h: the file layer: two file slots for raw bytes, existence tests, folders,
// copying, listing, and the atomic write used for every file the game writes.
//
// A caller selects a slot (slot 0 general, slot 1 the ini store's), opens one file in
// it, reads or writes raw bytes and closes it. Errors are logged with the tag "[CFile]"
// and reported as false results; a slot stops logging after 2047 errors.
//
// Every file the game keeps (saves, configuration, everything the player keeps) is written
// durably and atomically: into a temporary file of a unique name in the target's folder
// ("<target>.XXXXXX.vk-tmp", locked while it is written), flushed and synced, renamed over
// the target, and the folder synced. A failed, interrupted or killed write never leaves a
// half-written target, and two writers of one target (two game processes) each replace it
// whole. Scratch files, which the game makes again whenever it needs them (the galaxy
// generator's node and triangle files), are replaced the same way but not synced
// (fileWriteScratch): a power loss may lose them, nothing else. Temporary files left by a
// killed process are removed at the next start (fileRemoveStaleTemps). Reading opens regular
// files only (a folder, pipe or device named like a data file is refused, never waited on).
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

/** Errors a slot reports before it goes quiet (the last one logs the notice). */
constexpr int32_t FILE_MAX_ERRORS = 2048;
/** Number of file slots. */
constexpr int32_t FILE_SLOT_COUNT = 2;
/** The slot the ini store uses. */
constexpr int32_t FILE_SLOT_INI = 1;
/** Ending of the temporary files of atomic writes (what the start-up clean-up removes). */
constexpr const char* FILE_TEMP_SUFFIX = ".vk-tmp";
/** Largest file fileReadAll reads (far above any data file of the game). */
constexpr size_t FILE_READ_MAX = 64u * 1024u * 1024u;

/** Results of fileReadBounded. */
enum : int32_t {
    FILEREAD_OK = 0,
    FILEREAD_MISSING = -1,      ///< no such file (or an empty name)
    FILEREAD_NOT_REGULAR = -2,  ///< a folder, pipe, device or socket
    FILEREAD_TOO_LARGE = -3,    ///< larger than the caller's cap
    FILEREAD_FAILED = -4,       ///< no access, or a read error
};

/** Results of the calls on files below a trusted folder (fileReadBelow, fileWriteBelow,
 *  fileMakeDirBelow). The negative values below -4 add to those of fileReadBounded. */
enum : int32_t {
    FILEBELOW_OK = 0,
    FILEBELOW_EXISTS = 1,                          ///< fileMakeDirBelow: the folder was there already
    FILEBELOW_MISSING = FILEREAD_MISSING,          ///< no such file, or a folder on the way is missing
    FILEBELOW_NOT_REGULAR = FILEREAD_NOT_REGULAR,  ///< a folder, pipe, device or socket where a file belongs
    FILEBELOW_TOO_LARGE = FILEREAD_TOO_LARGE,      ///< larger than the caller's cap
    FILEBELOW_FAILED = FILEREAD_FAILED,            ///< the system refused (its text in fileBelowResultText)
    FILEBELOW_LINK = -5,                           ///< a symbolic link on the way, or the name itself is one
    FILEBELOW_BAD_PATH = -6,                       ///< empty, absolute, or with a ".." part
    FILEBELOW_NOT_FOLDER = -7,                     ///< a part of the path (or the folder to make) is no folder
};

/** One file slot. */
struct CFile {
    int32_t maxErrors = FILE_MAX_ERRORS;
    int32_t errorCount = 0;  ///< errors reported so far (never reset)
    FILE* stream = nullptr;
    uint8_t error = 0;  ///< the last open failed, or a read/write of this file failed
    uint8_t openRead = 0;
    uint8_t openWrite = 0;
    int32_t size = 0;      ///< size of the file opened for reading
    std::string path;      ///< target of the file opened for writing
    std::string tempPath;  ///< temporary file being written (unique, locked)

    /** Counts an error and logs it while below the cap. */
    void reportError(const char* message, const char* text, const char* detail);
};

/** The two slots (FILE_SLOT_COUNT entries). They are made on first use and never
 *  destroyed, so that files can still be used during static destruction at exit. */
extern CFile* const fileSlot;
/** Names filled by fListDirectory (never destroyed either). */
extern std::vector<std::string>& fDirectoryList;

/** Selects slot 0 or 1 for the following calls. */
void fEngineOnly_SetFilePointerId(int32_t id);
/** The selected slot's index. */
int32_t fGetFilePointerId();

/** Opens a regular file for reading in the current slot. */
bool fOpenRead(const char* path);
/** Opens a file for writing in the current slot (written to a unique temporary file
 *  that fClose syncs and renames over the target). */
bool fOpenWrite(const char* path);
/** Reads exactly count bytes; fewer (end of file or an error) is a failure. */
bool fRead(void* buffer, int32_t count);
/** Writes count bytes; a short write is a failure. */
bool fWrite(const void* buffer, int32_t count);
/** Writes the first count bytes (1..4, little-endian) of the value. */
bool fWriteValue(int32_t value, int32_t count);
/** Size of the file opened for reading in the current slot. */
int32_t fGetSize();
/** Closes the current slot's file. For a written file: syncs it and renames it over the
 *  target when every write succeeded; otherwise the target is left as it was. */
bool fClose();

/** Whether a file or folder of that name exists. */
bool fExists(const char* path);
/** The standard existence test (access with mode F_OK). */
bool fAccess(const char* path);
/** Creates one folder (the parent must exist); false and logged otherwise. */
bool fMakeDir(const char* path);
/** Deletes a file or an empty folder; a missing path is no error. */
void fRemove(const char* path);
/** Copies a file (the destination is written atomically). */
bool fCopyFile(const char* source, const char* destination);
/** Fills fDirectoryList with the names in a folder ("." and ".." included). */
void fListDirectory(const char* folder);

/** Size in bytes and modification time (nanoseconds since the epoch) of a regular file;
 *  false (values untouched) when there is none or it cannot be read. */
bool fStat(const char* path, int64_t* size, int64_t* modified);
/** Writes bytes durably over path through a unique temporary file (see above); false
 *  (and logged, target untouched) on any failure, a file-size limit included. For files
 *  the game writes outside the slots. */
bool fileWriteAtomic(const char* path, const void* bytes, size_t size);
/** Writes bytes over path as fileWriteAtomic does (a unique temporary file renamed over
 *  the target: never half a file) but syncs neither the file nor its folder; false (and
 *  logged, target untouched) on any failure. Only for scratch files the game makes again
 *  whenever it needs them, never for what the player keeps. */
bool fileWriteScratch(const char* path, const void* bytes, size_t size);
/** Why the last fileWriteAtomic or fileWriteScratch that failed did (the platform's text,
 *  such as "No space left on device"); "" before any failure. */
const char* fileLastWriteError();
/** The syncs (fsync of a file or a folder) the file layer has made since the start: what
 *  the writes cost the disk. Only tests read it, to check how many syncs a write makes. */
int64_t fileSyncCount();
/** Reads a whole regular file of at most FILE_READ_MAX bytes into out; false (out empty)
 *  when it cannot be read completely. A missing file is not logged (callers say what
 *  it means); anything else that is refused is. */
bool fileReadAll(const char* path, std::string& out);
/** Reads a whole regular file of at most maxSize bytes into out without logging:
 *  a FILEREAD_ result (out empty unless FILEREAD_OK). */
int32_t fileReadBounded(const char* path, std::string& out, size_t maxSize);
/** What a FILEREAD_ result means, for log lines ("file not found", "not a regular file",
 *  ...; the platform's text for FILEREAD_FAILED when it gave one). */
const char* fileReadResultText(int32_t result);

/** Files below a trusted folder: root is opened as it is (it may itself be reached through
 *  a link, as the game folder's data link), every part of relative below it is opened
 *  relative to its parent's descriptor and never through a symbolic link, so a name
 *  checked as text cannot lead outside root. relative is a plain relative path ("a/b.png";
 *  empty and "." parts are skipped, ".." is refused). Nothing here logs: callers say what
 *  a refusal means.
 *
 *  Reads a whole regular file of at most maxSize bytes into out (out empty unless
 *  FILEBELOW_OK). */
int32_t fileReadBelow(const char* root, const char* relative, std::string& out, size_t maxSize);
/** Writes bytes durably over the file as fileWriteAtomic does (a unique temporary file in
 *  the same folder, synced, renamed over the target); a target that is a link or no
 *  regular file is refused and left as it was. A FILEBELOW_ result. */
int32_t fileWriteBelow(const char* root, const char* relative, const void* bytes, size_t size);
/** Creates the folder when nothing of that name exists (its parent must exist):
 *  FILEBELOW_OK when made, FILEBELOW_EXISTS when a folder was there already. */
int32_t fileMakeDirBelow(const char* root, const char* relative);
/** What a FILEBELOW_ result means, for log lines (the system's text for FILEBELOW_FAILED). */
const char* fileBelowResultText(int32_t result);

/** Removes the temporary files of atomic writes in a folder that no writer holds any
 *  more (left by a process that was killed or lost power); returns how many. */
int32_t fileRemoveStaleTemps(const char* folder);
/** Makes writes beyond the process's file-size limit fail with EFBIG instead of killing
 *  the process (the signal is ignored). Called by engineInit and every atomic write. */
void fileIgnoreSizeLimitSignal();

/** Closes both slots and clears their counters and the current slot (tests). */
void fileResetSlots();
