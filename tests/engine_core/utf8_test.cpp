// utf8_test.cpp: a cut never splits a UTF-8 character, and a text copied into a fixed
// field keeps what its limit, the field and its terminator rule allow, the rest zeroed.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/core/utf8.h"

namespace {

// A cut is good when the byte just after it starts a character. In "ab\xC3\xA9z" a cut at 3 would
// leave \xA9, a continuation byte, behind it, so it backs up to 2; a cut at 4 has z behind it and
// stands. The four-byte case cut at 4 steps back over three bytes to 1.
TEST(Utf8Test, ACutBacksUpToTheStartOfTheCharacterItWouldSplit)
{
    const struct {
        const char* what;
        std::string text;
        size_t maxBytes;
        // Its size is also the length expected from utf8CutLength, so one column checks both
        // functions.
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
    // A null text yields 0 even when the length passed with it is 5.
    EXPECT_EQ(utf8CutLength(nullptr, 5, 3), 0u);
}

TEST(Utf8Test, ATextCopiedIntoAFieldKeepsItsLimitAndItsTerminatorRule)
{
    // A field of 21 bytes. The copy that keeps a terminator is given maxBytes (20 is the
    // field's size - 1); the one that may fill the field has no limit but its 21 bytes.
    const struct {
        const char* what;
        const char* in;
        // Used by the terminated copy only. The effective limit is the smaller of this and 20, so
        // 99 still keeps 20 bytes.
        size_t maxBytes;
        std::string terminated;
        // May differ from terminated by more than one byte: 19 letters and a two-byte accent fill
        // all 21 bytes here, but the limit of 20 falls inside the accent and leaves 19.
        std::string mayFill;
    } cases[] = {
        {"a short name", "Short", 20, "Short", "Short"},
        {"cut to the limit", "Abcdefghijklmnopqrstuvwxyz", 20, "Abcdefghijklmnopqrst", "Abcdefghijklmnopqrstu"},
        {"as long as the field's size - 1", "Abcdefghijklmnopqrst", 20, "Abcdefghijklmnopqrst", "Abcdefghijklmnopqrst"},
        {"as long as the field", "Abcdefghijklmnopqrstu", 20, "Abcdefghijklmnopqrst", "Abcdefghijklmnopqrstu"},
        {"eleven two-byte letters, ten kept",
         "\xC3\x84\xC3\x96\xC3\x9C\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F\xC3\x84\xC3\x96\xC3\x9C\xC3\xA4", 20,
         "\xC3\x84\xC3\x96\xC3\x9C\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F\xC3\x84\xC3\x96\xC3\x9C",
         "\xC3\x84\xC3\x96\xC3\x9C\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F\xC3\x84\xC3\x96\xC3\x9C"},
        {"an accent across the limit, ending at the field's end", "aaaaaaaaaaaaaaaaaaa\xC3\xA9", 20,
         "aaaaaaaaaaaaaaaaaaa", "aaaaaaaaaaaaaaaaaaa\xC3\xA9"},
        {"a three-byte character across the field's end", "aaaaaaaaaaaaaaaaaaa\xE2\x82\xAC", 20, "aaaaaaaaaaaaaaaaaaa",
         "aaaaaaaaaaaaaaaaaaa"},
        {"an empty name", "", 20, "", ""},
        {"a null name", nullptr, 20, "", ""},
        {"a limit below the field", "Abcdefghijklmnopqrstuvwxyz", 5, "Abcde", "Abcdefghijklmnopqrstu"},
        {"a limit below the field, inside a character",
         "ab\xC3\xA9"
         "cd",
         3, "ab",
         "ab\xC3\xA9"
         "cd"},
        {"a limit beyond the field", "Abcdefghijklmnopqrstuvwxyz", 99, "Abcdefghijklmnopqrst", "Abcdefghijklmnopqrstu"},
    };
    // Both members are char arrays or chars, so no padding separates them and a write one byte too
    // far lands in after.
    struct Field {
        char bytes[21];
        char after;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool terminated : {true, false}) {
            SCOPED_TRACE(terminated ? "keeps its terminator" : "may fill the field");
            Field f;
            // Filling with x first makes every byte the copy fails to zero visible, and gives
            // after a known value to compare.
            std::memset(&f, 'x', sizeof f);
            if (terminated) utf8CopyTerminated(f.bytes, c.in, c.maxBytes);
            else utf8CopyMayFillField(f.bytes, c.in);
            const std::string& kept = terminated ? c.terminated : c.mayFill;
            // A completely filled field has no terminator, so the read is bounded by strnlen; a
            // plain C string read would run on into after.
            EXPECT_EQ(std::string(f.bytes, strnlen(f.bytes, sizeof f.bytes)), kept);
            // Checks the whole rest of the field, not just one terminator: "Short" must be
            // followed by 16 zero bytes. With 21 bytes kept the loop has nothing to check.
            for (size_t i = kept.size(); i < sizeof f.bytes; ++i) EXPECT_EQ(f.bytes[i], 0) << "byte " << i;
            EXPECT_EQ(f.after, 'x') << "the byte after the field";
        }
    }
}

}  // namespace
