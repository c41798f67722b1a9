// help_manual.h: the game's manual: its table of contents and chapter pages, the bracket
// mark-up of the pages and their word wrap at a pixel width.
//
// Files: the table of contents is an ini file (section "manual": "chapters" = the number
// of chapters, "chapter1".."chapterN" = their titles); chapter N is the plain text file
// named by the chapter prefix, N and ".txt" ("data/docs/manual_chapter3.txt"), read whole
// on first use and kept for the run.
//
// Mark-up: a tag is the text between "[" and the next "]" on the same line (a "[" without
// "]" takes the rest of the line). "[h1]" starts the heading colour, "[b]" the bold colour,
// "[/h1]", "[\h1]", "[/b]" and "[\b]" return to the normal colour; other tags are dropped.
// A colour lasts until changed, across lines, to the end of the page.
//
// Word wrap: each line ("\n" ends one) is broken at its last blank that keeps the line
// within the width, or at the width inside a word longer than a line; every line takes
// at least one character, so a width narrower than one glyph still ends. Tags take no
// room. The wrapped lines of a page are kept with the font and width they were made for,
// so that a page is wrapped again only when one of them changes.
//
// Plain data and rules: no window. The screens (menus/ui/help_screen.cpp) hand in the
// glyph widths of the font they draw with.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/color_ids.h"

// [SECTION] Files and limits

/** The game's manual: contents file and chapter prefix of manual 1. */
constexpr const char* HELP_CONTENTS_FILE = "data/docs/manual_tableofcontent.ini";
constexpr const char* HELP_CHAPTER_PREFIX = "data/docs/manual_chapter";
/** Section and keys of the contents file. */
constexpr const char* HELP_CONTENTS_SECTION = "manual";
constexpr const char* HELP_CONTENTS_CHAPTERS = "chapters";
/** Manual slots: slot k serves help window 900 + k (slot 0 and 2..9 are not configured). */
constexpr int32_t HELP_MANUAL_SLOTS = 10;
/** The game's manual. */
constexpr int32_t HELP_MANUAL_GAME = 1;
/** Most chapters a contents file may declare (more are refused as damage). */
constexpr int32_t HELP_CHAPTERS_MAX = 99;
/** Largest chapter file read (a bigger one reads as empty). */
constexpr size_t HELP_CHAPTER_BYTES_MAX = 1u << 20;
/** Most characters of one wrapped line. */
constexpr int32_t HELP_LINE_MAX = 1023;

// [SECTION] Colours of the mark-up (palette colour ids)

constexpr int32_t HELP_COLOUR_NORMAL = COLID_WHITE;
constexpr int32_t HELP_COLOUR_HEADING = COLID_GREEN;
constexpr int32_t HELP_COLOUR_BOLD = COLID_PALEGREEN;

// [SECTION] Marked-up text

/** A page's visible characters, each with the colour the mark-up gave it. */
struct HelpStyledText {
    std::string chars;
    std::vector<uint8_t> colours;  ///< one per character
};

/** The walker of a marked-up text: text is kept in the current colour, each tag is handed
 *  to onTag (which may change the colour) and takes no room. */
class CFunctionExpRichText {
public:
    virtual ~CFunctionExpRichText() = default;
    /** A tag between "[" and "]" (without them). The walker itself drops every tag. */
    virtual void onTag(const std::string& tag);
    /** Appends the visible text of a marked-up text to out, in the colour of the tags
     *  before it; "\r" is dropped and a tab is a blank. The colour carries on to the next
     *  call. */
    void parse(const std::string& text, HelpStyledText& out);
    /** The colour in force. */
    int32_t colour = HELP_COLOUR_NORMAL;
};

/** The help's walker: the six tags of the manual's mark-up. */
class CHelpRichText : public CFunctionExpRichText {
public:
    void onTag(const std::string& tag) override;
};

/** True for a tag the help's mark-up knows ("h1", "b" and their four closers). */
bool helpTagKnown(const std::string& tag);
/** The tags of a marked-up text in order (what the walker hands to onTag). */
std::vector<std::string> helpTagsOf(const std::string& text);

// [SECTION] Word wrap

/** Advance in pixels of every byte of a font. */
using HelpGlyphWidths = std::array<int32_t, 256>;

/** One run of a wrapped line in one colour. */
struct HelpSpan {
    int32_t colour = HELP_COLOUR_NORMAL;
    std::string text;
};
/** One wrapped line (no spans: an empty line). */
struct HelpLine {
    std::vector<HelpSpan> spans;
};

/** Wraps styled text at a width in pixels (see the file comment); out is cleared first.
 *  An empty text gives no lines; "\n\n" gives an empty line between two. */
void helpWrapLines(const HelpStyledText& text, const HelpGlyphWidths& widths, int32_t width,
                   std::vector<HelpLine>& out);
/** Width in pixels of a wrapped line. */
int32_t helpLineWidth(const HelpLine& line, const HelpGlyphWidths& widths);

// [SECTION] The manual

/** The wrapped lines of a page and what they were made for. */
struct HelpWrapped {
    bool made = false;
    std::string font;  ///< font name
    int32_t fontSize = 0;
    int32_t width = 0;
    std::vector<HelpLine> lines;
};

/** One chapter. */
struct HelpManualPage {
    std::string title;
    std::string text;
    int32_t textLoaded = 0;  ///< the file was read (set even when it is missing)
    HelpWrapped wrapped;
};

/** One manual: its files, chapter titles and pages. */
class CHelpManual {
public:
    int32_t loaded = 0;                 ///< set by the first load
    std::string contentsPath;           ///< the contents file ("" not configured: no chapters)
    std::string chapterPrefix;          ///< chapter files are prefix + number + ".txt"
    int32_t pageCount = 0;              ///< chapters
    std::vector<HelpManualPage> pages;  ///< 0 holds no page; 1..pageCount the chapters
    int32_t lastBadPage = -1;           ///< the out-of-range page logged last (-1 none)
    bool badPageLogged = false;

    /** Sets the files (once; the same files again change nothing). */
    void configure(const char* contents, const char* prefix);
    /** Reads the contents file: the chapter count (0..HELP_CHAPTERS_MAX; a count out of
     *  that range is logged and gives 0) and the titles; the pages are resized to
     *  chapters + 1 and their texts read again on use. */
    void load();
    /** True for 1..pageCount (loading first). */
    bool pageValid(int32_t n);
    /** The title of page n, or "ERROR" (logged once for a page in a row) out of range. */
    const char* getPageTitle(int32_t n);
    /** The text of page n (its file read on first use; a missing file is empty), or "ERROR". */
    const char* getPageText(int32_t n);
    /** The wrapped lines of page n for a font and width, wrapped again only when one of
     *  them changed; null (logged as getPageTitle) out of range. */
    const std::vector<HelpLine>* getPageLines(int32_t n, const char* font, int32_t fontSize, int32_t width,
                                              const HelpGlyphWidths& widths);
    /** Back to an unconfigured, unloaded manual. */
    void reset();

private:
    /** Logs an out-of-range page once until another page is asked. */
    void badPage(int32_t n);
};

/** The manuals (slot k serves help window 900 + k). */
extern CHelpManual helpManuals[HELP_MANUAL_SLOTS];
/** Every manual back to its start (tests, restarts). */
void helpManualsResetAll();
/** The game's manual, configured with its files. */
CHelpManual& helpGameManual();
