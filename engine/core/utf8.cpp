// utf8.cpp: cuts between UTF-8 characters and names copied into fixed fields (see utf8.h).
#include "engine/core/utf8.h"

#include <algorithm>
#include <cstring>

namespace {

/** A byte that goes on a character begun before it (10xxxxxx). */
bool continuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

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
void utf8CopyName(char* field, size_t fieldSize, const char* text, size_t maxBytes)
{
    if (field == nullptr || fieldSize == 0) return;
    if (text == nullptr) text = "";
    const size_t n = utf8CutLength(text, std::strlen(text), std::min(maxBytes, fieldSize));
    std::memset(field, 0, fieldSize);
    std::memcpy(field, text, n);
}
