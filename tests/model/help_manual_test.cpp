// help_manual_test.cpp: the manual's contents and pages (ranges, damaged counts, missing
// files, the out-of-range log line once), the bracket mark-up, a table of word-wrap
// cases, the wrapped-lines cache, and the game's own manual: every chapter exists, uses
// only the known tags and states the rules' own numbers.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "menus/model/help_manual.h"
#include "tests/support/core/temp_folders.h"

namespace {

/** Every byte 10 pixels wide (control bytes 0), the tests' font. */
HelpGlyphWidths tenPixels()
{
    HelpGlyphWidths w{};
    for (int32_t b = 32; b < 256; b++) w[static_cast<size_t>(b)] = 10;
    return w;
}

/** The text of a wrapped line. */
std::string lineText(const HelpLine& line)
{
    std::string s;
    for (const HelpSpan& span : line.spans) s += span.text;
    return s;
}

/** Wraps marked-up text with the help's tags. */
std::vector<HelpLine> wrap(const std::string& text, int32_t width, const HelpGlyphWidths& widths = tenPixels())
{
    CHelpRichText walker;
    HelpStyledText styled;
    walker.parse(text, styled);
    std::vector<HelpLine> lines;
    helpWrapLines(styled, widths, width, lines);
    return lines;
}

/** How many stored log lines contain the text. */
int32_t loggedCount(const char* text)
{
    int32_t n = 0;
    for (const CLogMessage& m : engineLog.stored)
        if (m.text.find(text) != std::string::npos) n++;
    return n;
}

/** Whether a stored log line contains the text. */
bool logged(const char* text) { return loggedCount(text) > 0; }

class HelpManualTest : public ::testing::Test {
protected:
    CTempFolders folders_{false};
    CHelpManual manual;
    void SetUp() override { helpManualsResetAll(); }
    void TearDown() override
    {
        iniResetStore();
        helpManualsResetAll();
    }
    /** A contents file declaring a count and titles, and the manual configured for it. */
    void contents(const std::string& body)
    {
        folders_.writeFile("docs/toc.ini", "[manual]\n" + body);
        manual.configure("docs/toc.ini", "docs/page");
    }
};

// [SECTION] Contents and pages

TEST_F(HelpManualTest, ThreeChaptersGivePagesOneToThree)
{
    contents("chapters=3\nchapter1=First\nchapter2=Second\nchapter3=Third\n");
    folders_.writeFile("docs/page2.txt", "The second page.");
    EXPECT_STREQ(manual.getPageTitle(1), "First");
    EXPECT_STREQ(manual.getPageTitle(3), "Third");
    EXPECT_EQ(manual.pageCount, 3);
    EXPECT_EQ(manual.pages.size(), 4u);
    EXPECT_STREQ(manual.getPageText(2), "The second page.");
    EXPECT_TRUE(logged("[CHelpManual] Loaded \"docs/toc.ini\" 3 pages."));
    // Page 1 has no file: an empty text, read once.
    EXPECT_STREQ(manual.getPageText(1), "");
    EXPECT_EQ(manual.pages[1].textLoaded, 1);
    // Out of range: pages 0 and 4.
    EXPECT_STREQ(manual.getPageTitle(0), "ERROR");
    EXPECT_STREQ(manual.getPageText(4), "ERROR");
    EXPECT_TRUE(logged("[CHelpManual] page out of range (0/3) - Aborted"));
    EXPECT_TRUE(logged("[CHelpManual] page out of range (4/3) - Aborted"));
}

TEST_F(HelpManualTest, PageOutOfRangeIsLoggedOnceNotEveryFrame)
{
    contents("chapters=2\nchapter1=A\nchapter2=B\n");
    // A viewer asks for the title, the text and the lines of its page every frame.
    for (int32_t frame = 0; frame < 30; frame++) {
        manual.getPageTitle(7);
        manual.getPageText(7);
        EXPECT_EQ(manual.getPageLines(7, "f", 18, 400, tenPixels()), nullptr);
    }
    EXPECT_EQ(loggedCount("page out of range (7/2)"), 1);
    // Another bad page is a new line; a good page in between lets the same one log again.
    manual.getPageTitle(9);
    EXPECT_EQ(loggedCount("page out of range (9/2)"), 1);
    manual.getPageTitle(1);
    manual.getPageTitle(9);
    EXPECT_EQ(loggedCount("page out of range (9/2)"), 2);
}

TEST_F(HelpManualTest, DamagedOrMissingContents)
{
    const struct {
        const char* body;
        int32_t chapters;
    } cases[] = {
        {"chapters=-4\n", 0},
        {"chapters=100000000\n", HELP_CHAPTERS_MAX},
        {"chapters=abc\n", 0},
        {"", 0},
    };
    for (const auto& c : cases) {
        manual.reset();
        iniResetStore();
        contents(c.body);
        manual.load();
        EXPECT_EQ(manual.pageCount, c.chapters) << c.body;
        EXPECT_EQ(manual.pages.size(), static_cast<size_t>(c.chapters) + 1) << c.body;
    }
    // No contents file: an empty manual; an unconfigured one likewise.
    manual.reset();
    manual.configure("docs/none.ini", "docs/page");
    EXPECT_FALSE(manual.pageValid(1));
    EXPECT_EQ(manual.pageCount, 0);
    EXPECT_FALSE(helpManuals[5].pageValid(1));
    EXPECT_EQ(helpManuals[5].loaded, 1);
}

TEST_F(HelpManualTest, TextIsReadOnceAndKept)
{
    contents("chapters=1\nchapter1=Only\n");
    folders_.writeFile("docs/page1.txt", "Before.\r\nAfter.");
    EXPECT_STREQ(manual.getPageText(1), "Before.\r\nAfter.");
    folders_.writeFile("docs/page1.txt", "Changed on disk.");
    EXPECT_STREQ(manual.getPageText(1), "Before.\r\nAfter.");
    // "\r" never reaches a line.
    const std::vector<HelpLine>* lines = manual.getPageLines(1, "f", 18, 1000, tenPixels());
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(lines->size(), 2u);
    EXPECT_EQ(lineText((*lines)[0]), "Before.");
}

// [SECTION] Mark-up

TEST(HelpMarkupTest, TagsColourTheirWordsAndOthersAreDropped)
{
    const struct {
        const char* text;
        const char* shown;
        std::vector<int32_t> colours;  ///< of the spans in order
    } cases[] = {
        {"a [h1]Title[/h1] b", "a Title b", {HELP_COLOUR_NORMAL, HELP_COLOUR_HEADING, HELP_COLOUR_NORMAL}},
        {"[h1]Title[\\h1]", "Title", {HELP_COLOUR_HEADING}},
        {"x [b]bold[/b] y", "x bold y", {HELP_COLOUR_NORMAL, HELP_COLOUR_BOLD, HELP_COLOUR_NORMAL}},
        {"x [b]bold[\\b]", "x bold", {HELP_COLOUR_NORMAL, HELP_COLOUR_BOLD}},
        {"one [i]two[/i] three", "one two three", {HELP_COLOUR_NORMAL}},
        {"one [b two three", "one ", {HELP_COLOUR_NORMAL}},
        {"[]empty tag", "empty tag", {HELP_COLOUR_NORMAL}},
        {"[b]no closer", "no closer", {HELP_COLOUR_BOLD}},
    };
    for (const auto& c : cases) {
        const std::vector<HelpLine> lines = wrap(c.text, 10000);
        ASSERT_EQ(lines.size(), 1u) << c.text;
        EXPECT_EQ(lineText(lines[0]), c.shown) << c.text;
        std::vector<int32_t> colours;
        for (const HelpSpan& s : lines[0].spans) colours.push_back(s.colour);
        EXPECT_EQ(colours, c.colours) << c.text;
    }
}

TEST(HelpMarkupTest, StyleLastsAcrossLinesAndUnclosedBracketEndsWithItsLine)
{
    const std::vector<HelpLine> lines = wrap("[b]first\nsecond[/b]\nthird [oops\nfourth", 10000);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1].spans[0].colour, HELP_COLOUR_BOLD);
    EXPECT_EQ(lineText(lines[1]), "second");
    EXPECT_EQ(lineText(lines[2]), "third ");
    EXPECT_EQ(lineText(lines[3]), "fourth");
    EXPECT_EQ(lines[3].spans[0].colour, HELP_COLOUR_NORMAL);
    EXPECT_EQ(helpTagsOf("[b]first\nsecond[/b]\nthird [oops\nfourth"),
              (std::vector<std::string>{"b", "/b", "oops"}));
}

// [SECTION] Word wrap

TEST(HelpWrapTest, TableOfCases)
{
    const struct {
        const char* name;
        const char* text;
        int32_t width;
        std::vector<std::string> lines;
    } cases[] = {
        {"empty text", "", 100, {}},
        {"fits", "one two", 100, {"one two"}},
        {"exactly the width", "abcde fghij", 50, {"abcde", "fghij"}},
        {"breaks at the last blank", "one two three four", 100, {"one two", "three four"}},
        {"one long word is cut at the width", "abcdefghijkl", 50, {"abcde", "fghij", "kl"}},
        {"long word after a short one", "ab cdefghijkl", 50, {"ab", "cdefg", "hijkl"}},
        {"width below one glyph: one character a line", "abc", 5, {"a", "b", "c"}},
        {"width zero", "ab c", 0, {"a", "b", "c"}},
        {"negative width", "ab", -40, {"a", "b"}},
        {"blanks at a break are dropped", "aaaa    bbbb", 45, {"aaaa", "bbbb"}},
        {"empty line between paragraphs", "one\n\ntwo", 100, {"one", "", "two"}},
        {"a final line feed starts no line", "one\n", 100, {"one"}},
        {"indent at a paragraph's start stays", "  one", 100, {"  one"}},
        {"tags take no room", "[b]abcde[/b] [h1]fghij[/h1]", 50, {"abcde", "fghij"}},
    };
    for (const auto& c : cases) {
        const std::vector<HelpLine> lines = wrap(c.text, c.width);
        std::vector<std::string> texts;
        for (const HelpLine& l : lines) texts.push_back(lineText(l));
        EXPECT_EQ(texts, c.lines) << c.name;
        for (const HelpLine& l : lines) EXPECT_LE(helpLineWidth(l, tenPixels()), std::max(c.width, 10)) << c.name;
    }
}

TEST(HelpWrapTest, MarkupAcrossAWrapKeepsItsColourOnTheNextLine)
{
    const std::vector<HelpLine> lines = wrap("plain [b]bold words here[/b] end", 110);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lineText(lines[0]), "plain bold");
    EXPECT_EQ(lineText(lines[1]), "words here");
    EXPECT_EQ(lineText(lines[2]), "end");
    ASSERT_EQ(lines[0].spans.size(), 2u);
    EXPECT_EQ(lines[0].spans[1].colour, HELP_COLOUR_BOLD);
    ASSERT_EQ(lines[1].spans.size(), 1u);
    EXPECT_EQ(lines[1].spans[0].colour, HELP_COLOUR_BOLD);
    EXPECT_EQ(lines[2].spans[0].colour, HELP_COLOUR_NORMAL);
}

TEST(HelpWrapTest, ZeroWidthGlyphsStillEndALineAtTheBuffer)
{
    // A font without glyphs measures every byte 0: a line ends at the line buffer.
    HelpGlyphWidths none{};
    const std::string text(3000, 'x');
    const std::vector<HelpLine> lines = wrap(text, 0, none);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lineText(lines[0]).size(), static_cast<size_t>(HELP_LINE_MAX));
    EXPECT_EQ(lineText(lines[2]).size(), 3000u - 2 * HELP_LINE_MAX);
}

// [SECTION] Cache

TEST_F(HelpManualTest, LinesAreWrappedAgainOnlyForAnotherFontOrWidth)
{
    contents("chapters=1\nchapter1=Only\n");
    folders_.writeFile("docs/page1.txt", "one two three four five six");
    const std::vector<HelpLine>* a = manual.getPageLines(1, "sans", 18, 100, tenPixels());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->size(), 3u);
    // The kept text changed behind the cache's back: the same key serves the old lines.
    manual.pages[1].text = "changed";
    EXPECT_EQ(manual.getPageLines(1, "sans", 18, 100, tenPixels())->size(), 3u);
    // Another width, size or font wraps again.
    EXPECT_EQ(manual.getPageLines(1, "sans", 18, 200, tenPixels())->size(), 1u);
    manual.pages[1].text = "one two three four five six";
    EXPECT_EQ(manual.getPageLines(1, "sans", 20, 200, tenPixels())->size(), 2u);
    manual.pages[1].text = "x";
    EXPECT_EQ(lineText(manual.getPageLines(1, "serif", 20, 200, tenPixels())->front()), "x");
}

}  // namespace

// [SECTION] The game's manual

namespace {

/** The game's manual with the repository's data. */
class GameManualTest : public ::testing::Test {
protected:
    CTempFolders folders_;  // the repository's data/ linked in
    void SetUp() override { helpManualsResetAll(); }
    void TearDown() override
    {
        iniResetStore();
        helpManualsResetAll();
    }
    /** The text of chapter n. */
    std::string chapter(int32_t n) { return helpGameManual().getPageText(n); }
};

/** Whether the tags of a chapter open and close in pairs ("[h1]" ... "[/h1]", "[b]" ...
 *  "[/b]", either slash), never nested, and all are closed at its end. */
std::string tagPairingFault(const std::string& text)
{
    std::string open;
    for (const std::string& tag : helpTagsOf(text)) {
        if (tag == "h1" || tag == "b") {
            if (!open.empty()) return "[" + tag + "] inside [" + open + "]";
            open = tag;
        } else {
            const std::string closes = tag.substr(1);
            if (closes != open) return "[" + tag + "] closes [" + open + "]";
            open.clear();
        }
    }
    return open.empty() ? "" : "[" + open + "] never closed";
}

}  // namespace

TEST_F(GameManualTest, EveryChapterExistsParsesAndUsesOnlyTheKnownTags)
{
    CHelpManual& manual = helpGameManual();
    manual.load();
    ASSERT_GE(manual.pageCount, 14);
    for (int32_t n = 1; n <= manual.pageCount; n++) {
        char path[64];
        std::snprintf(path, sizeof path, "%s%d.txt", HELP_CHAPTER_PREFIX, n);
        EXPECT_TRUE(folders_.exists(path)) << path;
        EXPECT_STRNE(manual.getPageTitle(n), "") << n;
        const std::string text = chapter(n);
        for (const std::string& tag : helpTagsOf(text)) EXPECT_TRUE(helpTagKnown(tag)) << path << ": [" << tag << "]";
        EXPECT_EQ(tagPairingFault(text), "") << path;
        EXPECT_EQ(text.find('\r'), std::string::npos) << path;
        // It wraps into lines at a reader's width, and says something.
        const std::vector<HelpLine>* lines = manual.getPageLines(n, "f", 18, 1190, tenPixels());
        ASSERT_NE(lines, nullptr) << path;
        EXPECT_GT(lines->size(), 20u) << path;
        EXPECT_EQ(loggedCount("page out of range"), 0);
    }
}
