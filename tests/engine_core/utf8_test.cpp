// utf8_test.cpp: a cut never splits a UTF-8 character, and a name copied into a fixed
// field keeps what its limit and the field allow, the rest of the field zeroed.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/core/utf8.h"

namespace {

TEST(Utf8Test, ACutBacksUpToTheStartOfTheCharacterItWouldSplit)
{
    const struct {
        const char* what;
        std::string text;
        size_t maxBytes;
        std::string kept;
    } cases[] = {
        {"ASCII", "Vaskaron", 5, "Vaska"},
        {"a two-byte character at the cut", "ab\xC3\xA9z", 3, "ab"},
        {"a two-byte character ending at the cut", "ab\xC3\xA9z", 4, "ab\xC3\xA9"},
        {"a three-byte character, one byte in", "ab\xE2\x82\xAC", 3, "ab"},
        {"a three-byte character, two bytes in", "ab\xE2\x82\xAC", 4, "ab"},
        {"a four-byte character, three bytes in", "a\xF0\x9F\x9A\x80z", 4, "a"},
        {"a four-byte character whole", "a\xF0\x9F\x9A\x80z", 5, "a\xF0\x9F\x9A\x80"},
        {"a cut of 0", "\xC3\xA9t\xC3\xA9", 0, ""},
        {"a text shorter than the cut", "\xC3\xA9t\xC3\xA9", 40, "\xC3\xA9t\xC3\xA9"},
        {"a text as long as the cut", "\xE2\x82\xAC", 3, "\xE2\x82\xAC"},
        {"an empty text", "", 3, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(utf8CutLength(c.text.data(), c.text.size(), c.maxBytes), c.kept.size());
        std::string cut = c.text;
        utf8Cut(cut, c.maxBytes);
        EXPECT_EQ(cut, c.kept);
    }
    EXPECT_EQ(utf8CutLength(nullptr, 5, 3), 0u);
}

TEST(Utf8Test, ANameCopiedIntoAFieldKeepsItsLimitAndTheFieldsSize)
{
    // A field of 21 bytes that keeps a terminator (a limit of 20), and one that may be
    // filled whole (a limit of its size).
    const struct {
        const char* what;
        const char* in;
        size_t maxBytes;
        std::string kept;
    } cases[] = {
        {"a short name", "Short", 20, "Short"},
        {"cut to the limit", "Abcdefghijklmnopqrstuvwxyz", 20, "Abcdefghijklmnopqrst"},
        {"eleven two-byte letters, ten kept",
         "\xC3\x84\xC3\x96\xC3\x9C\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F\xC3\x84\xC3\x96\xC3\x9C\xC3\xA4", 20,
         "\xC3\x84\xC3\x96\xC3\x9C\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F\xC3\x84\xC3\x96\xC3\x9C"},
        {"an accent across the limit", "aaaaaaaaaaaaaaaaaaa\xC3\xA9", 20, "aaaaaaaaaaaaaaaaaaa"},
        {"an empty name", "", 20, ""},
        {"a null name", nullptr, 20, ""},
        {"the whole field", "Abcdefghijklmnopqrstuvwxyz", 21, "Abcdefghijklmnopqrstu"},
        {"a limit beyond the field", "Abcdefghijklmnopqrstuvwxyz", 99, "Abcdefghijklmnopqrstu"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        char field[22];
        std::memset(field, 'x', sizeof field);
        utf8CopyName(field, 21, c.in, c.maxBytes);
        EXPECT_EQ(std::string(field, strnlen(field, 21)), c.kept);
        for (size_t i = c.kept.size(); i < 21; ++i) EXPECT_EQ(field[i], 0) << "byte " << i;
        EXPECT_EQ(field[21], 'x') << "the byte after the field";
    }
}

}  // namespace
