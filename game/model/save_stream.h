// save_stream.h: the byte streams of saved games: a writer that builds the file in
// memory and a bounds-checked reader over a file read whole into memory.
//
// Values are little-endian; records are copied as raw byte images (the build only
// targets little-endian machines, checked below). The reader never reads past its
// data: the first failure records a result code and a reason, and every later read
// fails, so a parser can read a whole block and check once.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/log.h"

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "saved games are raw little-endian images");

// [SECTION] Versions and upgrade steps

/** Save-format versions: the oldest and newest a load accepts, and the one written. */
constexpr int32_t SAVE_VERSION_OLDEST = 1000;
constexpr int32_t SAVE_VERSION_NEWEST = 1170;
constexpr int32_t SAVE_VERSION_WRITTEN = 1170;

/** Fewest planet slots a saved game holds (planet 0 and one planet); the saver and
 *  the loader both refuse fewer. */
constexpr int32_t SAVE_PLANETS_MIN = 2;

/** Upgrade steps of a load, in the order the loader runs them once every block is
 *  committed (each step over every block of the save-block table, in file order).
 *  SAVE_STEP_EVERY_LOAD runs on every load and rebuilds what the file does not hold; a
 *  versioned step runs when the file's version is below it. */
constexpr int32_t SAVE_STEP_EVERY_LOAD = 0;
constexpr int32_t SAVE_STEP_DEPARTMENTS = 1150;   ///< ministries and High Command
constexpr int32_t SAVE_STEP_XENO_EXPERTS = 1160;  ///< xeno experts and laws
constexpr int32_t SAVE_STEP_DIPLOMATS = 1170;     ///< diplomat positions
/** The versioned steps in order. */
constexpr int32_t SAVE_UPGRADE_STEPS[] = {SAVE_STEP_DEPARTMENTS, SAVE_STEP_XENO_EXPERTS, SAVE_STEP_DIPLOMATS};

// [SECTION] Result codes of gameLoad

constexpr int32_t GAMELOAD_OK = 0;
constexpr int32_t GAMELOAD_NOT_SAVE = -1;     ///< wrong magic
constexpr int32_t GAMELOAD_VERSION = -2;      ///< save version outside the loadable range
constexpr int32_t GAMELOAD_CANNOT_OPEN = -4;  ///< the file cannot be opened or read
constexpr int32_t GAMELOAD_REPORTS = -10;     ///< loaded, but reports were lost
constexpr int32_t GAMELOAD_TRUNCATED = -11;   ///< the file ends inside the header or a block
constexpr int32_t GAMELOAD_BAD_COUNT = -12;   ///< a record count the game cannot hold
constexpr int32_t GAMELOAD_BAD_TEXT = -13;    ///< a text without terminator or of a bad length
constexpr int32_t GAMELOAD_BAD_INDEX = -14;   ///< a stored id outside its table
constexpr int32_t GAMELOAD_TOO_LARGE = -15;   ///< the file is larger than any save can be
constexpr int32_t GAMELOAD_CHECKSUM = -16;    ///< the integrity trailer does not match the file
constexpr int32_t GAMELOAD_TRAILING = -17;    ///< bytes after the reports that are no integrity trailer
constexpr int32_t GAMELOAD_BAD_VALUE = -18;   ///< a value the game never holds (a negative population, NaN)

// [SECTION] Integrity trailer

/** The integrity trailer that ends every saved game after the reports: a tag, the length
 *  of everything before it and the CRC-32 of those bytes (engine/core/checksum.h), both
 *  little-endian. Files of older builds end with the reports; they load unverified. */
struct CSaveTrailer {
    char tag[8];      // "VK2CHECK"
    uint32_t length;  // bytes before the trailer
    uint32_t crc;     // their CRC-32
};
static_assert(sizeof(CSaveTrailer) == 16, "CSaveTrailer size");
/** The trailer's tag. */
constexpr char SAVE_TRAILER_TAG[8] = {'V', 'K', '2', 'C', 'H', 'E', 'C', 'K'};
/** Results of saveFindTrailer. */
constexpr int32_t SAVE_TRAILER_NONE = 0;  ///< the file does not end with a trailer
constexpr int32_t SAVE_TRAILER_OK = 1;    ///< it does, and it matches the bytes before it
constexpr int32_t SAVE_TRAILER_BAD = -1;  ///< it does, and length or CRC do not match

/** Appends the integrity trailer of the bytes so far. */
void saveAppendTrailer(std::vector<uint8_t>& bytes);
/** Looks for the trailer at the end of a file: SAVE_TRAILER_NONE (bodySize = size),
 *  SAVE_TRAILER_OK (bodySize = the bytes before it) or SAVE_TRAILER_BAD (reason says
 *  what does not match). */
int32_t saveFindTrailer(const uint8_t* data, size_t size, size_t& bodySize, std::string& reason);

/** Builds a file in memory. */
struct CSaveWriter {
    std::vector<uint8_t> bytes;

    /** Appends raw bytes. */
    void put(const void* data, size_t size);
    /** Appends a little-endian int32. */
    void putInt(int32_t value);
    /** Appends zero bytes. */
    void putZeros(size_t size);
    /** Appends a record's byte image. */
    template <typename T> void putRecord(const T& record) { put(&record, sizeof(T)); }
};

/** Reads a file held in memory, never beyond its end. */
struct CSaveReader {
    const uint8_t* data = nullptr;
    size_t size = 0;
    size_t pos = 0;
    int32_t version = 0;  ///< the file's save version, once the header is read
    int32_t error = 0;    ///< first failure's result code; 0 while all is well
    std::string reason;   ///< what the first failure was

    CSaveReader(const uint8_t* bytes, size_t length) : data(bytes), size(length) {}

    /** Bytes not read yet. */
    size_t left() const { return size - pos; }
    /** Whether no failure happened. */
    bool ok() const { return error == 0; }
    /** Records the first failure (later ones are ignored); always false. */
    bool fail(int32_t code, const char* format, ...) VK_PRINTF(3, 4);
    /** Copies size bytes out; a failure when fewer are left. */
    bool get(void* out, size_t length, const char* what);
    /** Reads a little-endian int32. */
    bool getInt(int32_t& value, const char* what);
    /** Skips bytes; a failure when fewer are left. */
    bool skip(size_t length, const char* what);
    /** Reads a record count: refused when negative, above cap, or when that many
     *  records of recordSize bytes cannot be in the bytes left. */
    bool getCount(int32_t& count, size_t recordSize, int32_t cap, const char* what);
    /** Checks a stored id of record where against lo..hi; a failure is recorded as
     *  GAMELOAD_BAD_INDEX. */
    bool checkRange(int32_t value, int32_t lo, int32_t hi, const char* what, int32_t where);
    /** Checks that a fixed text field of record where holds its terminating zero; a
     *  failure is recorded as GAMELOAD_BAD_TEXT. */
    bool checkText(const char* text, size_t fieldSize, const char* what, int32_t where);
    /** Checks that a stored float of record where is a number (not NaN or infinite); a
     *  failure is recorded as GAMELOAD_BAD_VALUE. */
    bool checkFinite(float value, const char* what, int32_t where);
    /** Reads a record's byte image. */
    template <typename T> bool getRecord(T& record, const char* what) { return get(&record, sizeof(T), what); }
};

/** Whether a fixed-size text field holds its terminating zero. */
bool saveTextTerminated(const char* text, size_t fieldSize);
