// save_stream.cpp: the in-memory writer and the bounds-checked reader of saved games.
#include "game/model/save_stream.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "engine/core/checksum.h"

/** Appends raw bytes. */
void CSaveWriter::put(const void* data, size_t size)
{
    if (size == 0) return;
    const uint8_t* p = static_cast<const uint8_t*>(data);
    bytes.insert(bytes.end(), p, p + size);
}

/** Appends a little-endian int32. */
void CSaveWriter::putInt(int32_t value)
{
    const uint32_t v = static_cast<uint32_t>(value);
    const uint8_t b[4] = {static_cast<uint8_t>(v & 0xff), static_cast<uint8_t>((v >> 8) & 0xff),
                          static_cast<uint8_t>((v >> 16) & 0xff), static_cast<uint8_t>(v >> 24)};
    put(b, sizeof b);
}

/** Appends zero bytes. */
void CSaveWriter::putZeros(size_t size) { bytes.insert(bytes.end(), size, 0); }

/** Records the first failure. */
bool CSaveReader::fail(int32_t code, const char* format, ...)
{
    if (error != 0) return false;
    error = code;
    char buffer[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    reason = buffer;
    return false;
}

/** Copies bytes out when enough are left. */
bool CSaveReader::get(void* out, size_t length, const char* what)
{
    if (error != 0) return false;
    if (length > left()) return fail(GAMELOAD_TRUNCATED, "file ends inside %s", what);
    if (length > 0) std::memcpy(out, data + pos, length);
    pos += length;
    return true;
}

/** Reads a little-endian int32. */
bool CSaveReader::getInt(int32_t& value, const char* what)
{
    uint8_t b[4] = {0, 0, 0, 0};
    if (!get(b, sizeof b, what)) return false;
    value = static_cast<int32_t>(static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
                                 (static_cast<uint32_t>(b[2]) << 16) | (static_cast<uint32_t>(b[3]) << 24));
    return true;
}

/** Skips bytes when enough are left. */
bool CSaveReader::skip(size_t length, const char* what)
{
    if (error != 0) return false;
    if (length > left()) return fail(GAMELOAD_TRUNCATED, "file ends inside %s", what);
    pos += length;
    return true;
}

/** Reads and checks a record count. */
bool CSaveReader::getCount(int32_t& count, size_t recordSize, int32_t cap, const char* what)
{
    count = 0;
    int32_t n = 0;
    if (!getInt(n, what)) return false;
    if (n < 0 || n > cap) return fail(GAMELOAD_BAD_COUNT, "%s count %d outside 0..%d", what, n, cap);
    if (recordSize > 0 && static_cast<size_t>(n) > left() / recordSize)
        return fail(GAMELOAD_TRUNCATED, "%s count %d exceeds the bytes left", what, n);
    count = n;
    return true;
}

/** Whether a fixed-size text field holds its terminating zero. */
bool saveTextTerminated(const char* text, size_t fieldSize) { return std::memchr(text, 0, fieldSize) != nullptr; }

/** A stored id within lo..hi, else a recorded failure. */
bool CSaveReader::checkRange(int32_t value, int32_t lo, int32_t hi, const char* what, int32_t where)
{
    if (value >= lo && value <= hi) return true;
    return fail(GAMELOAD_BAD_INDEX, "%s %d of record %d outside %d..%d", what, value, where, lo, hi);
}

/** A terminated text field, else a recorded failure. */
bool CSaveReader::checkText(const char* text, size_t fieldSize, const char* what, int32_t where)
{
    if (saveTextTerminated(text, fieldSize)) return true;
    return fail(GAMELOAD_BAD_TEXT, "%s of record %d is not terminated", what, where);
}

/** Checks that a float is a number. */
bool CSaveReader::checkFinite(float value, const char* what, int32_t where)
{
    if (std::isfinite(value)) return true;
    return fail(GAMELOAD_BAD_VALUE, "%s of record %d is not a number", what, where);
}

// [SECTION] Integrity trailer

namespace {

/** A little-endian uint32 of the data. */
uint32_t saveLe32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

}  // namespace

/** Appends the trailer of the bytes so far. */
void saveAppendTrailer(std::vector<uint8_t>& bytes)
{
    const size_t length = bytes.size();
    const uint32_t crc = crc32Update(0, bytes.data(), length);
    CSaveWriter w;
    w.bytes.swap(bytes);
    w.put(SAVE_TRAILER_TAG, sizeof SAVE_TRAILER_TAG);
    w.putInt(static_cast<int32_t>(static_cast<uint32_t>(length)));
    w.putInt(static_cast<int32_t>(crc));
    bytes.swap(w.bytes);
}

/** Looks for the trailer at the end of a file. */
int32_t saveFindTrailer(const uint8_t* data, size_t size, size_t& bodySize, std::string& reason)
{
    bodySize = size;
    const size_t trailerSize = sizeof(CSaveTrailer);
    if (data == nullptr || size < trailerSize) return SAVE_TRAILER_NONE;
    const uint8_t* t = data + size - trailerSize;
    if (std::memcmp(t, SAVE_TRAILER_TAG, sizeof SAVE_TRAILER_TAG) != 0) return SAVE_TRAILER_NONE;
    const uint32_t length = saveLe32(t + 8);
    const uint32_t crc = saveLe32(t + 12);
    char text[160];
    if (length != size - trailerSize) {
        std::snprintf(text, sizeof text, "the integrity trailer counts %u bytes before it, the file holds %zu", length,
                      size - trailerSize);
        reason = text;
        return SAVE_TRAILER_BAD;
    }
    const uint32_t actual = crc32Update(0, data, length);
    if (actual != crc) {
        std::snprintf(text, sizeof text, "the file's checksum %08x does not match its integrity trailer's %08x", actual,
                      crc);
        reason = text;
        return SAVE_TRAILER_BAD;
    }
    bodySize = length;
    return SAVE_TRAILER_OK;
}
