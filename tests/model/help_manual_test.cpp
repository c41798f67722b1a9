// help_manual_test.cpp: the manual's contents and pages (ranges, damaged counts, missing
// files, the out-of-range log line once), the bracket mark-up, a table of word-wrap
// cases, the wrapped-lines cache, and the game's own manual: every chapter exists, uses
// only the known tags and states the rules' own numbers.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "court/model/council.h"
#include "court/model/court.h"
#include "court/model/court_actions.h"
#include "court/model/court_services.h"
#include "court/model/house.h"
#include "court/model/house_actions.h"
#include "court/model/laws.h"
#include "court/model/reforms.h"
#include "empire/model/economy.h"
#include "empire/model/planet_actions.h"
#include "empire/model/planet_helpers.h"
#include "empire/model/projects.h"
#include "empire/model/rebellion.h"
#include "empire/model/research.h"
#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "game/flow/gamestate.h"
#include "game/flow/newgame.h"
#include "game/model/report.h"
#include "menus/model/dynasty.h"
#include "menus/model/help_manual.h"
#include "menus/model/newgame_setup.h"
#include "military/model/aliens_actions.h"
#include "military/model/battle_sim.h"
#include "military/model/diplomacy.h"
#include "military/model/military_turn.h"
#include "military/model/ship_actions.h"
#include "military/model/ships.h"
#include "military/model/special_factions.h"
#include "military/model/squadrons.h"
#include "tests/support/core/temp_folders.h"

namespace {

/** Every byte 10 pixels wide (control bytes 0), the tests' font. */
HelpGlyphWidths tenPixels()
{
    // Value-initialising the table gives every entry 0, so the control bytes below 32 keep no
    // width and the loop has just the rest to fill.
    HelpGlyphWidths w{};
    // The table is indexed by byte, not by character: a two-byte UTF-8 letter would measure 20
    // here. With plain ASCII text a width of 100 therefore means ten characters, which is how the
    // wrap cases below can be counted by hand.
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
    // Layout takes two steps: the walker first turns the tags into coloured runs of text, then
    // helpWrapLines cuts those runs to the width. Tags are gone by the time anything is measured,
    // so they take no room on a line.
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
    // The search is by substring over everything the log has stored, so a test has to look for
    // text specific to its own case, such as "(7/2)", for an exact count to mean anything.
    for (const CLogMessage& m : engineLog.stored)
        if (m.text.find(text) != std::string::npos) n++;
    return n;
}

/** Whether a stored log line contains the text. */
bool logged(const char* text) { return loggedCount(text) > 0; }

// GoogleTest builds a new fixture object for each test, so the manual member starts unconfigured
// every time. The global manuals and the ini store outlive the object, which is why they are reset
// explicitly.
class HelpManualTest : public ::testing::Test {
protected:
    // Passing false leaves out the repository's data/ that the default constructor links in for
    // the game manual's fixture further down; these tests see just the files they write
    // themselves.
    CTempFolders folders_{false};
    CHelpManual manual;
    void SetUp() override { helpManualsResetAll(); }
    void TearDown() override
    {
        // The tests rewrite the same path, docs/toc.ini, with different contents. Dropping the
        // store makes the next test read its own file rather than values kept from this one.
        iniResetStore();
        helpManualsResetAll();
    }
    /** A contents file declaring a count and titles, and the manual configured for it. */
    void contents(const std::string& body)
    {
        // The body must hold bare key lines, since the section header is put in front of it here.
        // The file is written before the manual is configured, so it is in place whenever the
        // first access loads it.
        folders_.writeFile("docs/toc.ini", "[manual]\n" + body);
        // The second argument is a prefix, not a folder: the page number and ".txt" are appended,
        // so page 2 is read from docs/page2.txt.
        manual.configure("docs/toc.ini", "docs/page");
    }
};

// [SECTION] Contents and pages

TEST_F(HelpManualTest, ThreeChaptersGivePagesOneToThree)
{
    contents("chapters=3\nchapter1=First\nchapter2=Second\nchapter3=Third\n");
    // Page 2 alone gets a file, so one manual covers both a page that can be read and one that is
    // declared in the contents but missing on disk.
    folders_.writeFile("docs/page2.txt", "The second page.");
    // This getter is the first access and loads the contents. The checks of pageCount and pages
    // below read plain fields, which load nothing, so they have to come after it.
    EXPECT_STREQ(manual.getPageTitle(1), "First");
    EXPECT_STREQ(manual.getPageTitle(3), "Third");
    EXPECT_EQ(manual.pageCount, 3);
    // Pages are indexed by their own number, so three chapters need four entries and entry 0
    // stands for no page.
    EXPECT_EQ(manual.pages.size(), 4u);
    EXPECT_STREQ(manual.getPageText(2), "The second page.");
    EXPECT_TRUE(logged("[CHelpManual] Loaded \"docs/toc.ini\" 3 pages."));
    // Page 1 has no file: an empty text, read once.
    EXPECT_STREQ(manual.getPageText(1), "");
    // The flag records that reading was tried, not that it succeeded. A missing file is thus not
    // looked for again on each request.
    EXPECT_EQ(manual.pages[1].textLoaded, 1);
    // Out of range: pages 0 and 4.
    EXPECT_STREQ(manual.getPageTitle(0), "ERROR");
    // The title and the text share the same range check and the same "ERROR" answer, so a caller
    // gets a printable string and not a null pointer.
    EXPECT_STREQ(manual.getPageText(4), "ERROR");
    // The brackets hold the page asked for and the page count. Page 0 is refused although pages[0]
    // exists in the vector.
    EXPECT_TRUE(logged("[CHelpManual] page out of range (0/3) - Aborted"));
    EXPECT_TRUE(logged("[CHelpManual] page out of range (4/3) - Aborted"));
}

// The manual remembers the bad page it reported last and stays silent while the same one is asked
// for again. Title, text and lines share that memory, and a valid page clears it.
TEST_F(HelpManualTest, PageOutOfRangeIsLoggedOnceNotEveryFrame)
{
    contents("chapters=2\nchapter1=A\nchapter2=B\n");
    // A viewer asks for the title, the text and the lines of its page every frame.
    for (int32_t frame = 0; frame < 30; frame++) {
        manual.getPageTitle(7);
        manual.getPageText(7);
        // For a bad page the lines come back as a null pointer, unlike the "ERROR" strings of the
        // other two getters, so callers must test the result before using it.
        EXPECT_EQ(manual.getPageLines(7, "f", 18, 400, tenPixels()), nullptr);
    }
    // Thirty frames with three requests each make 90 requests for page 7 and one log line.
    EXPECT_EQ(loggedCount("page out of range (7/2)"), 1);
    // Another bad page is a new line; a good page in between lets the same one log again.
    manual.getPageTitle(9);
    EXPECT_EQ(loggedCount("page out of range (9/2)"), 1);
    // The valid page 1 makes the manual forget page 9, so the next request for 9 is reported anew
    // and the count goes from 1 to 2.
    manual.getPageTitle(1);
    manual.getPageTitle(9);
    EXPECT_EQ(loggedCount("page out of range (9/2)"), 2);
}

TEST_F(HelpManualTest, DamagedOrMissingContents)
{
    // The declared count is clamped, not rejected: -4 becomes 0 and 100000000 becomes
    // HELP_CHAPTERS_MAX, which bounds the size of the page vector. Text that is no number and a
    // missing key both count as 0.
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
        // Both resets are needed between rows: the manual would otherwise keep its loaded pages,
        // and the store the values of the previous row's docs/toc.ini, which has the same path.
        iniResetStore();
        contents(c.body);
        // Loading is asked for explicitly because the next lines read the fields directly, without
        // a getter that would do it.
        manual.load();
        EXPECT_EQ(manual.pageCount, c.chapters) << c.body;
        // Even a manual with no chapters keeps its entry 0, so the vector holds one element and
        // not none.
        EXPECT_EQ(manual.pages.size(), static_cast<size_t>(c.chapters) + 1) << c.body;
    }
    // No contents file: an empty manual; an unconfigured one likewise.
    manual.reset();
    manual.configure("docs/none.ini", "docs/page");
    // pageValid loads the manual on demand, so the page count checked next is the result of trying
    // to read a file that does not exist.
    EXPECT_FALSE(manual.pageValid(1));
    EXPECT_EQ(manual.pageCount, 0);
    // SetUp has reset this global manual and nothing configured it, so it has no contents path at
    // all when the load is attempted.
    EXPECT_FALSE(helpManuals[5].pageValid(1));
    // An attempt without contents still marks the manual as loaded.
    EXPECT_EQ(helpManuals[5].loaded, 1);
}

TEST_F(HelpManualTest, TextIsReadOnceAndKept)
{
    contents("chapters=1\nchapter1=Only\n");
    folders_.writeFile("docs/page1.txt", "Before.\r\nAfter.");
    // The kept text is the file's content byte for byte, carriage return included; it is removed
    // later, on the way to the wrapped lines.
    EXPECT_STREQ(manual.getPageText(1), "Before.\r\nAfter.");
    folders_.writeFile("docs/page1.txt", "Changed on disk.");
    // The second write to disk goes unnoticed because the text was kept at the first request.
    // Edits to a page show up after a reset of the manual, not while it is in use.
    EXPECT_STREQ(manual.getPageText(1), "Before.\r\nAfter.");
    // "\r" never reaches a line.
    const std::vector<HelpLine>* lines = manual.getPageLines(1, "f", 18, 1000, tenPixels());
    ASSERT_NE(lines, nullptr);
    // At 1000 pixels a line has room for 100 characters, so the two lines come from the line feed
    // alone and not from wrapping.
    ASSERT_EQ(lines->size(), 2u);
    EXPECT_EQ(lineText((*lines)[0]), "Before.");
}

// [SECTION] Mark-up

TEST(HelpMarkupTest, TagsColourTheirWordsAndOthersAreDropped)
{
    // Tags that are not known vanish without splitting the text: "one [i]two[/i] three" stays a
    // single span. A bracket that is never closed swallows the rest of its line, so "one [b two
    // three" shows "one " and bold is not switched on. In the C++ strings "\\b" is one backslash
    // and a b, the other accepted form of a closing tag.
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
        // A width of 10000 holds 1000 characters, far more than any row, so wrapping cannot add
        // lines or split spans and the colours depend on the mark-up alone.
        const std::vector<HelpLine> lines = wrap(c.text, 10000);
        ASSERT_EQ(lines.size(), 1u) << c.text;
        EXPECT_EQ(lineText(lines[0]), c.shown) << c.text;
        std::vector<int32_t> colours;
        for (const HelpSpan& s : lines[0].spans) colours.push_back(s.colour);
        // Comparing the whole list also checks the number of spans: neighbouring text of one
        // colour must be joined, and a closing tag at the end must not leave an empty span behind.
        EXPECT_EQ(colours, c.colours) << c.text;
    }
}

TEST(HelpMarkupTest, StyleLastsAcrossLinesAndUnclosedBracketEndsWithItsLine)
{
    // Two different lifetimes meet in this text: the bold style runs on over the line feed until
    // its closing tag, while the open bracket of "[oops" is given up at the line feed, so "fourth"
    // is shown whole.
    const std::vector<HelpLine> lines = wrap("[b]first\nsecond[/b]\nthird [oops\nfourth", 10000);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1].spans[0].colour, HELP_COLOUR_BOLD);
    EXPECT_EQ(lineText(lines[1]), "second");
    // The blank before the swallowed bracket stays, since this line ends at a line feed. Blanks
    // are dropped where wrapping breaks a line, not here.
    EXPECT_EQ(lineText(lines[2]), "third ");
    EXPECT_EQ(lineText(lines[3]), "fourth");
    EXPECT_EQ(lines[3].spans[0].colour, HELP_COLOUR_NORMAL);
    // The list of tags also contains unknown and unclosed ones, here "oops". The check of the
    // game's chapters relies on this to find a mistyped tag that the display would silently drop.
    EXPECT_EQ(helpTagsOf("[b]first\nsecond[/b]\nthird [oops\nfourth"), (std::vector<std::string>{"b", "/b", "oops"}));
}

// [SECTION] Word wrap

TEST(HelpWrapTest, TableOfCases)
{
    // At ten pixels a character, "one two three" would need 130 of 100, so the line goes back to
    // the blank after "two"; "three four" is exactly 100 and still fits. A word longer than a line
    // has no blank to go back to and is cut: twelve letters at width 50 give 5, 5 and 2. Below one
    // glyph's width, zero and negative included, a line still takes one character, or wrapping
    // would make no progress.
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
        // The limit is at least 10 because a line holds one glyph even when the width is smaller:
        // with widths 5, 0 and -40 a line of 10 pixels is correct.
        for (const HelpLine& l : lines) EXPECT_LE(helpLineWidth(l, tenPixels()), std::max(c.width, 10)) << c.name;
    }
}

TEST(HelpWrapTest, MarkupAcrossAWrapKeepsItsColourOnTheNextLine)
{
    // The width holds eleven characters. "plain bold" takes ten and " words" no longer fits, so
    // the break falls inside the bold run; "words here" again takes ten, which leaves "end" for
    // the third line.
    const std::vector<HelpLine> lines = wrap("plain [b]bold words here[/b] end", 110);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lineText(lines[0]), "plain bold");
    EXPECT_EQ(lineText(lines[1]), "words here");
    EXPECT_EQ(lineText(lines[2]), "end");
    // The first line changes colour halfway and so has two spans, "plain " in the normal colour
    // and "bold" in bold.
    ASSERT_EQ(lines[0].spans.size(), 2u);
    EXPECT_EQ(lines[0].spans[1].colour, HELP_COLOUR_BOLD);
    // The blank after the closing tag belongs to the normal run, but it lies at the break and is
    // dropped. It must not remain as a second, empty-looking span.
    ASSERT_EQ(lines[1].spans.size(), 1u);
    EXPECT_EQ(lines[1].spans[0].colour, HELP_COLOUR_BOLD);
    EXPECT_EQ(lines[2].spans[0].colour, HELP_COLOUR_NORMAL);
}

TEST(HelpWrapTest, ZeroWidthGlyphsStillEndALineAtTheBuffer)
{
    // A font without glyphs measures every byte 0: a line ends at the line buffer.
    HelpGlyphWidths none{};
    const std::string text(3000, 'x');
    // With all glyphs 0 wide the sum never exceeds the width, not even a width of 0, so the pixel
    // limit cannot end a line and HELP_LINE_MAX has to.
    const std::vector<HelpLine> lines = wrap(text, 0, none);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lineText(lines[0]).size(), static_cast<size_t>(HELP_LINE_MAX));
    // The third line holds what two full ones leave, so no character is lost at a cut. Three lines
    // from 3000 characters require HELP_LINE_MAX to lie from 1000 to 1499; another limit needs
    // another text length here.
    EXPECT_EQ(lineText(lines[2]).size(), 3000u - 2 * HELP_LINE_MAX);
}

// [SECTION] Cache

TEST_F(HelpManualTest, LinesAreWrappedAgainOnlyForAnotherFontOrWidth)
{
    contents("chapters=1\nchapter1=Only\n");
    folders_.writeFile("docs/page1.txt", "one two three four five six");
    const std::vector<HelpLine>* a = manual.getPageLines(1, "sans", 18, 100, tenPixels());
    ASSERT_NE(a, nullptr);
    // At ten characters a line the text splits into "one two", "three four" and "five six".
    EXPECT_EQ(a->size(), 3u);
    // The kept text changed behind the cache's back: the same key serves the old lines.
    manual.pages[1].text = "changed";
    // Writing to the text field does not invalidate the lines, because the cache is keyed by font
    // name, size and width. Code that replaces a page's text has to drop its lines too.
    EXPECT_EQ(manual.getPageLines(1, "sans", 18, 100, tenPixels())->size(), 3u);
    // Another width, size or font wraps again.
    EXPECT_EQ(manual.getPageLines(1, "sans", 18, 200, tenPixels())->size(), 1u);
    manual.pages[1].text = "one two three four five six";
    // The size alone differs from the previous call. "one two three four" takes 180 of 200 pixels
    // and "five six" moves to a second line; the lines cached for "changed" would have given 1.
    // The glyph widths are passed in, so the size acts here purely as part of the key.
    EXPECT_EQ(manual.getPageLines(1, "sans", 20, 200, tenPixels())->size(), 2u);
    manual.pages[1].text = "x";
    // This time the font name alone changes. The text was replaced first so that old lines would
    // be recognised by their content.
    EXPECT_EQ(lineText(manual.getPageLines(1, "serif", 20, 200, tenPixels())->front()), "x");
}

}  // namespace

// [SECTION] The game's manual

namespace {

/** The game's manual with the repository's data. */
class GameManualTest : public ::testing::Test {
protected:
    CTempFolders folders_;  // the repository's data/ linked in
    // Resetting before the test as well drops whatever an earlier test in the same process loaded
    // into the global manual, which helpGameManual returns by reference.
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
    // Holds the name of the tag now open, or nothing. One string is enough because nesting is a
    // fault in itself, so no stack is needed.
    std::string open;
    for (const std::string& tag : helpTagsOf(text)) {
        if (tag == "h1" || tag == "b") {
            // Opening a tag inside the same tag is refused too: "[b]one[b]" reports "[b] inside
            // [b]".
            if (!open.empty()) return "[" + tag + "] inside [" + open + "]";
            open = tag;
        } else {
            // Dropping the first character makes "/b" and "\b" the same name, so either slash
            // closes. Every tag other than the two openers lands here; whether a tag is known at
            // all is tested separately by the caller.
            const std::string closes = tag.substr(1);
            // A closing tag with nothing open fails as well: "/b" gives "b", which differs from
            // the empty name.
            if (closes != open) return "[" + tag + "] closes [" + open + "]";
            open.clear();
        }
    }
    // An empty result means the pairs are in order; otherwise the text names the first fault
    // found, and the test prints it.
    return open.empty() ? "" : "[" + open + "] never closed";
}

}  // namespace

TEST_F(GameManualTest, EveryChapterExistsParsesAndUsesOnlyTheKnownTags)
{
    CHelpManual& manual = helpGameManual();
    // The loop and the next check read pageCount directly, so the contents have to be loaded by
    // then.
    manual.load();
    // This is a lower bound, so adding chapters needs no change here, and the loop below checks
    // the new ones as well.
    ASSERT_GE(manual.pageCount, 14);
    for (int32_t n = 1; n <= manual.pageCount; n++) {
        char path[64];
        std::snprintf(path, sizeof path, "%s%d.txt", HELP_CHAPTER_PREFIX, n);
        // The file is checked on its own because a missing chapter raises no error when read: its
        // text would just be empty, and an empty text has no bad tags.
        EXPECT_TRUE(folders_.exists(path)) << path;
        EXPECT_STRNE(manual.getPageTitle(n), "") << n;
        const std::string text = chapter(n);
        for (const std::string& tag : helpTagsOf(text)) EXPECT_TRUE(helpTagKnown(tag)) << path << ": [" << tag << "]";
        EXPECT_EQ(tagPairingFault(text), "") << path;
        EXPECT_EQ(text.find('\r'), std::string::npos) << path;
        // It wraps into lines at a reader's width, and says something.
        const std::vector<HelpLine>* lines = manual.getPageLines(n, "f", 18, 1190, tenPixels());
        ASSERT_NE(lines, nullptr) << path;
        // A width of 1190 is 119 characters a line. More than 20 lines at that width rules out an
        // empty or stub chapter.
        EXPECT_GT(lines->size(), 20u) << path;
        EXPECT_EQ(loggedCount("page out of range"), 0);
    }
}

namespace {
/** A number as the manual writes it: thousands separated by commas. */
std::string thousands(int64_t n)
{
    // The digits are taken without the sign, which is put back at the end, so that -100 does not
    // become "-,100".
    std::string digits = std::to_string(n < 0 ? -n : n);
    // Commas are inserted from the right, so an insertion does not move the places still to come:
    // 1234567 gets one at 4, then one at 1, giving "1,234,567". Stopping above 0 keeps "100" free
    // of a leading comma.
    for (int32_t i = static_cast<int32_t>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<size_t>(i), ",");
    return (n < 0 ? "-" : "") + digits;
}
}  // namespace

TEST_F(GameManualTest, ChaptersStateTheNumbersOfTheRules)
{
    gameStateResetAll();  // no reform in force, no dynasty perk: the plain rules
    // The perk rows must be filled before the table below is built, because its texts read the
    // costs at that moment and not when they are searched for.
    dynastyPerkDefineAll();
    // The glorious achievements every game mode asks for (one number for all of them).
    const int32_t pointsRequired = iniGetInt("data/gamemode.ini", "1", "victoryPointsReq", "0");
    // Mode 1 supplied the reference value, so the comparison starts at 2. The manual prints one
    // number for all modes, which holds as long as these entries agree.
    for (int32_t mode = 2; mode <= 4; mode++)
        EXPECT_EQ(iniGetInt("data/gamemode.ini", std::to_string(mode).c_str(), "victoryPointsReq", "0"), pointsRequired)
            << mode;
    // Each row is a piece of a chapter's sentence with the numbers taken from the rules'
    // constants, so changing a constant fails the test until the manual is rewritten. The match is
    // literal, mark-up, commas and punctuation included: "Reformers[/b] (" needs the closing tag.
    // Costs and penalties stored as negative numbers are negated here because the manual states
    // them as a loss.
    const struct {
        int32_t chapter;
        std::string text;
    } cases[] = {
        // Victory.
        {1, "(" + std::to_string(pointsRequired) + " in every game mode of the standard rules)"},
        {1, "The ceremony lasts " + std::to_string(rules.coronationLength) + " turns"},
        // The interface and the turn.
        {2, std::to_string(REPORT_MAX) + " reports"},
        {3, "every " + std::to_string(gameSpeedAudienceInterval(GAMESPEED_QUICK)) + " turns in a Quick game, every " +
                std::to_string(gameSpeedAudienceInterval(GAMESPEED_STANDARD)) + " in a Standard one and every " +
                std::to_string(gameSpeedAudienceInterval(GAMESPEED_LONG)) + " in a Long one"},
        {3, "gains " + std::to_string(focusPointsPerAudience()) + " focus points, up to a store of " +
                std::to_string(focusPointsMaxStored())},
        {1, "from " + std::to_string(newgamePlanetCountFor(1)) + " to " +
                thousands(newgamePlanetCountFor(GALAXY_SIZE_MAX)) + " systems"},
        // The Emperor and the court.
        {4, "(10 at difficulty 4, 8 at difficulty 9)"},
        {4, "Reformers[/b] (" + std::to_string(dynastyPerkRows[1].cost) + " points)"},
        {6, std::to_string(COURT_SEATS) + " seats"},
        {6, "speech[/b] (" + std::to_string(COUNCIL_SPEECH_COST) + " focus points) or a [b]superior speech[/b] (" +
                std::to_string(COUNCIL_SUPERIOR_SPEECH_COST) + ")"},
        {6, "tax efficiency falls by " + std::to_string(-COUNCIL_TAX_EFFICIENCY_PENALTY) + " %"},
        {6, "every ministry loses " + std::to_string(-COUNCIL_MINISTRIES_PENALTY) + " %"},
        {6, "The law tree has " + std::to_string(LAW_TREE_LAST) + " laws"},
        {6, "costs " + std::to_string(LAW_COST_PER_LAW) + " points for every law passed so far plus " +
                std::to_string(LAW_COST_BASE)},
        {6, "needs " + thousands(REFORM_COMPLETE_POINTS) + " progress points. It gains " +
                thousands(REFORM_POINTS_PER_TURN)},
        {6, "adds 1 centralization and " + std::to_string(REFORM_STABILITY) + " stability"},
        {6, std::to_string(REFORM_EDUCATION_RESEARCH) + " % more research points"},
        {5, "The Royal House gains " + std::to_string(HOUSE_ROYAL_STABILITY_AUTHORITY) + " more while stability is " +
                std::to_string(HOUSE_ROYAL_STABILITY_THRESHOLD)},
        // The court's and the houses' actions.
        {6, "appointed to a vacant ministry (" + std::to_string(COURT_MINISTER_FOCUS) + " focus points and " +
                std::to_string(COURT_MINISTER_ADMIN) + " administrative points; " +
                std::to_string(COURT_REPLACE_FOCUS) + " and " + std::to_string(COURT_REPLACE_ADMIN) +
                " more to replace a sitting minister)"},
        {6, "stripped of either post (" + std::to_string(COURT_POSITION_FOCUS) + " and " +
                std::to_string(COURT_POSITION_ADMIN) + ")"},
        {6, "moves his court influence by " + std::to_string(COURT_INFLUENCE_STEP)},
        {6, "expanded (" + std::to_string(MINISTRY_EXPANSION_PERCENT) + " % efficiency a level)"},
        {6, "transferred (" + std::to_string(MINISTRY_TRANSFER_FOCUS) + " and " +
                std::to_string(MINISTRY_TRANSFER_ADMIN) + ") or dismissed (" + std::to_string(MINISTRY_FIRE_FOCUS) +
                " and " + std::to_string(MINISTRY_FIRE_ADMIN) + ")"},
        {6, "purged, at a cost of " + std::to_string(-MINISTRY_PURGE_STABILITY) + " stability"},
        {5, "a personal letter (" + std::to_string(HOUSE_GIFTS[HOUSEGIFT_LETTER].focus) + " focus point, +" +
                std::to_string(HOUSE_GIFTS[HOUSEGIFT_LETTER].opinion) + " opinion), a small gift (+" +
                std::to_string(HOUSE_GIFTS[HOUSEGIFT_SMALL_GIFT].opinion) + ")"},
        {5,
         "up to a hunt or a sightseeing of the stars (+" + std::to_string(HOUSE_GIFTS[HOUSEGIFT_HUNT].opinion) + ")"},
        {5, "Each house accepts " + std::to_string(HOUSE_GIFTS_PER_SEASON) + " a season"},
        {5, "trades " + std::to_string(HOUSE_SECRETS_PER_FAVOR) + " of the house's secrets for a favor"},
        {5, "(+" + std::to_string(HOUSE_MARRIAGE_OPINION) + " opinion, +" + std::to_string(HOUSE_MARRIAGE_AUTHORITY) +
                " authority, +" + std::to_string(HOUSE_MARRIAGE_MONARCHISM) + " monarchism)"},
        {5, "(at most " + std::to_string(HOUSE_TITLES_PER_NOBLE) + " titles to a noble)"},
        {5, "searched for a scandal (" + thousands(HOUSE_SCANDAL_COST) + " from the Royal House's purse)"},
        {5, "(" + thousands(HOUSE_ESTATE_COST) + " for every level it will have)"},
        {5, "may make an extraordinary effort for " + std::to_string(static_cast<int32_t>(HOUSE_EFFORT_FOCUS)) +
                " focus points at once"},
        {5, "each worth " + std::to_string(static_cast<int32_t>(HOUSE_RELIEF_FOCUS)) + " focus point"},
        // The planet screen.
        {7, "a habitability of at least " + std::to_string(MEGALOPOLIS_MIN_HABITABILITY) + " into a megalopolis for " +
                std::to_string(MEGALOPOLIS_ADMIN_COST) + " administrative points"},
        {7, "a communication tower (" + thousands(PLANET_CONSTRUCTIONS[0].credits) + " credits and " +
                std::to_string(PLANET_CONSTRUCTIONS[0].adminPoints) + " administrative points), a Star Base (" +
                thousands(PLANET_CONSTRUCTIONS[1].credits) + " and " +
                std::to_string(PLANET_CONSTRUCTIONS[1].adminPoints) + ") or a Fortress (" +
                thousands(PLANET_CONSTRUCTIONS[2].credits) + " and " +
                std::to_string(PLANET_CONSTRUCTIONS[2].adminPoints) + ")"},
        // Planets, stability, economy.
        {7, std::to_string(MAKECORE_COST_PER_JUMP) + " for every jump from the homeworld"},
        {7, "(0 to " + std::to_string(HABITABILITY_MAX) + ")"},
        {7, std::to_string(ECONOMY_UPKEEP_STARBASE) + " credits for a starbase"},
        {7, std::to_string(ECONOMY_UPKEEP_FORTRESS) + " for a fortress"},
        {7, std::to_string(ECONOMY_UPKEEP_COMMTOWER) + " for a tower"},
        {8, thousands(REBELLION_THRESHOLD) + " points (" + thousands(REBELLION_THRESHOLD_EVERYWHERE) +
                " with the extra rule Rebels Everywhere)"},
        {8, thousands(REBELLION_PIVOT_POWER) + " or more they keep taking planets"},
        {9, std::to_string(ECONOMY_BUDGET_POINTS) + " are available"},
        {9, "never above " + std::to_string(ECONOMY_TAX_EFFICIENCY_CAP) + " %"},
        {9, "takes " + std::to_string(PROJECT_STEPS) + " steps: one step a turn for " + thousands(PROJECT_COST) +
                " credits, or two steps a turn for " + thousands(PROJECT_COST_BOOSTED)},
        // Research and the military.
        {10, std::to_string(RESEARCH_TECH_COUNT) + " technologies"},
        {10, "level from 1 to " + std::to_string(RESEARCH_LEVEL_MAX)},
        {10, "a fixed " + std::to_string(static_cast<int32_t>(RESEARCH_EMPIRE_POINTS)) + " points"},
        {10, "The Empire owns " + std::to_string(RESEARCH_LABORATORIES_TOTAL) + " laboratories"},
        {11, "so the tests take " + std::to_string(100 / SHIP_TEST_PROGRESS_PER_TURN) + " turns"},
        {11, "the first for " + thousands(SHIP_PROMOTION_BASE_PRICE) + " credits"},
        {11, "A squadron is up to " + std::to_string(SQUADRON_SLOTS) + " ships"},
        {11, "more than " + std::to_string(SQUADRON_AGE_OLD) + " turns old"},
        {11, "more than " + std::to_string(SQUADRON_AGE_VERY_OLD) + " turns old much faster"},
        {11, "up to " + std::to_string(BATTLESIM_ROUNDS) + " rounds"},
        {11, "hit for " + std::to_string(BATTLESIM_MISSILE_DAMAGE_PERCENT) + " % of a target's hit points"},
        {11, "within " + std::to_string(STARBASE_FULL_RANGE_JUMPS) + " jumps of a starbase lies in its full range: +" +
                 std::to_string(STARBASE_FULL_RANGE_TACTICAL) + " % tactical bonus in battle and +" +
                 std::to_string(STARBASE_FULL_RANGE_TROOPS) + " % troops"},
        {11, "Within " + std::to_string(STARBASE_EXTENDED_RANGE_JUMPS) + " jumps it lies in the extended range: +" +
                 std::to_string(STARBASE_EXTENDED_RANGE_TACTICAL) + " % and +" +
                 std::to_string(STARBASE_EXTENDED_RANGE_TROOPS) + " %"},
        // Aliens, diplomacy and espionage.
        {12, "(" + std::to_string(DIPLOMACY_RELATIONS_CONQUEROR) + " for a Conqueror of Stars, +" +
                 std::to_string(DIPLOMACY_RELATIONS_UNIFIER) + " for an Unifier of the Empire)"},
        {12, "the dynasty perk Diplomats (+" + std::to_string(DIPLOMACY_RELATIONS_DIPLOMATS_PERK) +
                 "), the race's connections and bribed politicians (+" + std::to_string(DIPLOMACY_RELATIONS_POLITICAL) +
                 " and +" + std::to_string(DIPLOMACY_RELATIONS_POLITICIAN) + ", below)"},
        {12, "holds more planets than the Empire (+" + std::to_string(DIPLOMACY_RELATIONS_BIGGER_MAJOR) + ")"},
        {12, "(" + std::to_string(DIPLOMACY_BORDER_TENSION) + " for each lane)"},
        {12, "The trade value starts at " + std::to_string(DIPLOMACY_TRADE_BASE) + " %; a trade agreement adds " +
                 std::to_string(DIPLOMACY_TRADE_AGREEMENT) + " % and merchants connections " +
                 std::to_string(DIPLOMACY_TRADE_MERCHANTS) + " %"},
        {12, "cultural similarities (+" + std::to_string(DIPLOMACY_EFFICIENCY_CULTURAL) +
                 " %) and by a cultural exchange (+" + std::to_string(DIPLOMACY_EFFICIENCY_EXCHANGE) + " %)"},
        {12, "Diplomats Academy Act (" + std::to_string(LAW_DIPLOMATS_ACADEMY_EFFICIENCY) + " %, or " +
                 std::to_string(LAW_DIPLOMATS_ACADEMY_EDUCATION) + " % with the Education reform)"},
        {12, "The first level needs " + std::to_string(DIPLOMACY_LEVEL_STEP) + " points of progress, the next " +
                 std::to_string(2 * DIPLOMACY_LEVEL_STEP)},
        {12, "adds " + std::to_string(DIPLOMACY_TREATY_POINTS) + " treaty points a turn"},
        {12, "Diplomacy tab for " + std::to_string(ALIENS_WAR_ADMIN) + " administrative points (\"Declare War\")"},
        {12, thousands(ALIENS_SUBSIDY_MONEY) + " credits and " + std::to_string(ALIENS_SUBSIDY_ADMIN) +
                 " administrative points add " + std::to_string(static_cast<int32_t>(ALIENS_SUBSIDY_PROGRESS)) +
                 " to the treaty negotiation"},
        // Special factions.
        {13, std::to_string(ARACHNIDS_FIRST_WAKE) + " turns after the game begins"},
        {13, "whenever they have slept " + std::to_string(ARACHNIDS_SLEEP_TURNS) + " turns while holding the nest"},
        {13, "After " + std::to_string(ARACHNIDS_AWAKE_TURNS) + " turns they go back to sleep"},
        {13, "a chance of " + std::to_string(HIVE_SPAWN_CHANCE) + " % every turn"},
        {13, "The Hive wakes every " + std::to_string(HIVE_PERIOD) + " turns and stays awake " +
                 std::to_string(HIVE_AWAKE_TURNS) + " turns; while awake, each of its worlds within " +
                 std::to_string(HIVE_RANGE) + " jumps of an overmind"},
        {13, "On each of the " + std::to_string(MECHATRONS_FIRST_INVASION) + "th to " +
                 std::to_string(MECHATRONS_LAST_FIRST_WAVE) + "th turns after the waking, and from then on every " +
                 std::to_string(MECHATRONS_PERIOD) + "th turn of the game"},
        {13, "lives within " + std::to_string(FACTION_ZONE_RADIUS) + " jumps of its homeworld"},
    };
    // The texts above read these tables by position while their wording names the entry. These
    // checks tie the two together, so a reordered table is reported as such and not as a puzzling
    // wrong number in a chapter.
    ASSERT_EQ(dynastyPerkRows[1].id, DYNASTYPERK_REFORMERS);
    ASSERT_EQ(PLANET_CONSTRUCTIONS[0].slot, CONSTRUCTION_COMMTOWER);
    ASSERT_EQ(PLANET_CONSTRUCTIONS[1].slot, CONSTRUCTION_STARBASE);
    ASSERT_EQ(PLANET_CONSTRUCTIONS[2].slot, CONSTRUCTION_FORTRESS);
    // The row for chapter 4 spells out "10 at difficulty 4, 8 at difficulty 9" as fixed text, so
    // the two numbers are compared with the rule here.
    EXPECT_EQ(dynastyPointsPool(4), 10);
    EXPECT_EQ(dynastyPointsPool(9), 8);
    // A missing piece does not stop the loop, so one run lists all the sentences that no longer
    // agree with the rules.
    for (const auto& c : cases)
        EXPECT_NE(chapter(c.chapter).find(c.text), std::string::npos) << "chapter " << c.chapter << ": " << c.text;

    // The ambassador's prices as the aliens chapter states them: 10, 50, 200, then 200 for
    // each invitation already made plus 300; a minor race's half.
    COwner& race = owners[2];
    // The price depends on the kind of race, so the owner is set up as an existing, civilized
    // major race first; the minor race's price is taken from the same owner afterwards.
    race.exists = 1;
    race.civilized = 1;
    race.minorRace = 0;
    race.raceIndex = 0;
    int32_t prices[4] = {};
    for (int32_t n = 0; n < 4; n++) {
        // The price follows from the invitations already made, so n = 0 gives the first
        // invitation's price and n = 3 the fourth's.
        race.ambassadorInvitations = n;
        prices[n] = aliensAmbassadorCost(2);
    }
    EXPECT_NE(chapter(12).find("The first invitation of a season costs " + std::to_string(prices[0]) +
                               " administrative points, the second " + std::to_string(prices[1]) + ", the third " +
                               std::to_string(prices[2]) +
                               ", and every further one 200 for each invitation already made "
                               "plus 300; a minor race's ambassador costs half"),
              std::string::npos);
    // The sentence states the later prices as a formula in fixed text, so the formula is checked
    // against the code here: after three invitations, 200 x 3 + 300 = 900.
    EXPECT_EQ(prices[3], 200 * 3 + 300);
    race.minorRace = 1;
    // The count is still 3 from the loop's last pass, so the minor race pays half of 900, which is
    // 450.
    EXPECT_EQ(aliensAmbassadorCost(2), prices[3] / 2);
    // The owners are global, so the race set up here is cleared again for the tests that follow.
    gameStateResetAll();
}
