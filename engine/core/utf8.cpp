// utf8.cpp: cuts between UTF-8 characters and texts copied into fixed fields (see utf8.h).
#include "engine/core/utf8.h"

#include <algorithm>
#include <cstring>

namespace {

/** A byte that goes on a character begun before it (10xxxxxx). */
bool continuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

/** Copies at most limit bytes of the text, cut between two characters, into a field of
 *  fieldSize bytes (limit at most fieldSize) and zeroes the rest of it. The text is read no
 *  further than the byte after the limit, so a field without its terminator can be copied
 *  from too. */
void copyCut(char* field, size_t fieldSize, const char* text, size_t limit)
{
    if (text == nullptr) text = "";
    const size_t n = utf8CutLength(text, strnlen(text, limit + 1), limit);
    std::memset(field, 0, fieldSize);
    std::memcpy(field, text, n);
}

}  // namespace

/** See utf8.h. */
size_t utf8CutLength(const char* text, size_t length, size_t maxBytes)
{
    if (text == nullptr) return 0;
    if (length <= maxBytes) return length;
    size_t n = maxBytes;
    while (n > 0 && continuationByte(text[n])) --n;
    return n;
}

/** See utf8.h. */
void utf8Cut(std::string& text, size_t maxBytes) { text.resize(utf8CutLength(text.data(), text.size(), maxBytes)); }

/** See utf8.h. */
void utf8CopyTerminated(char* field, size_t fieldSize, const char* text, size_t maxBytes)
{
    if (field == nullptr || fieldSize == 0) return;
    copyCut(field, fieldSize, text, std::min(maxBytes, fieldSize - 1));
}

/** See utf8.h. */
void utf8CopyMayFillField(char* field, size_t fieldSize, const char* text)
{
    if (field == nullptr || fieldSize == 0) return;
    copyCut(field, fieldSize, text, fieldSize);
}
