// format_test.cpp: thousands separators over the whole integer range and printf-style text.
#include "gui/model/format.h"

#include <gtest/gtest.h>

#include <climits>

// Checks digit grouping for 32-bit and 64-bit integers up to both ends of each range, and a
// printf-style string builder. Results are compared as whole strings, so a lost sign or a
// misplaced comma fails the case. The later tests cover lifetime and appending: a returned string
// must outlive further calls, and appended digits must leave earlier text alone.
TEST(FormatThousands, Int32Values)
{
    const struct {
        int32_t value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {-999, "-999"},
        {-1000, "-1,000"},
        {-1234567, "-1,234,567"},
        {100000, "100,000"},
        {INT32_MAX, "2,147,483,647"},
        {INT32_MIN, "-2,147,483,648"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatThousands(c.value), c.text) << c.value;
}

// INT64_MIN has no positive counterpart in 64 bits, so negating it before grouping would overflow;
// this case guards against that.
TEST(FormatThousands, Int64ValuesIncludingTheExtremes)
{
    const struct {
        int64_t value;
        const char* text;
    } cases[] = {
        {1234567890123LL, "1,234,567,890,123"},        {999999999999LL, "999,999,999,999"},
        {1000000000000000LL, "1,000,000,000,000,000"}, {INT64_MAX, "9,223,372,036,854,775,807"},
        {INT64_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatThousands64(c.value), c.text) << c.value;
}

TEST(FormatThousands, ResultsStayValidIndependently)
{
    // Many results alive at once: each is its own string, none is overwritten later.
    std::vector<std::string> kept;
    for (int i = 0; i < 300; ++i) kept.push_back(formatThousands(i * 1000));
    EXPECT_EQ(kept[1], "1,000");
    EXPECT_EQ(kept[299], "299,000");
}

TEST(FormatThousands, AppendsAfterExistingText)
{
    std::string out = "Cost ";
    formatThousandsAppend(out, -1234567);
    formatThousandsAppend(out, 0);
    // The second append puts its 0 straight after the 7, with no regrouping across calls.
    EXPECT_EQ(out, "Cost -1,234,5670");
}

TEST(TextFormat, FormatsAndKeepsArgumentsLiteral)
{
    EXPECT_EQ(textFormat(nullptr), "");
    // The percent signs inside the argument come through unchanged because only the first string
    // is read as a format.
    EXPECT_EQ(textFormat("%s has %d%%", "100% %n %s", 5), "100% %n %s has 5%");
    const std::string a = textFormat("%d", 1);
    for (int i = 0; i < 40; ++i) (void)textFormat("%d", i);
    EXPECT_EQ(a, "1");
    const std::string big(5000, 'x');
    EXPECT_EQ(textFormat("<%s>", big.c_str()).size(), 5002u);
}
