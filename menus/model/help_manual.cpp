// help_manual.cpp: the manual's contents, pages, mark-up and word wrap (see help_manual.h).
#include "menus/model/help_manual.h"

#include "engine/core/file.h"
#include "engine/core/ini.h"
#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>

CHelpManual helpManuals[HELP_MANUAL_SLOTS];

// [SECTION] Mark-up

/** See help_manual.h: the plain walker drops every tag. */
void CFunctionExpRichText::onTag(const std::string& tag) { (void)tag; }

/** See help_manual.h. */
void CFunctionExpRichText::parse(const std::string& text, HelpStyledText& out)
{
    out.chars.reserve(out.chars.size() + text.size());
    out.colours.reserve(out.colours.size() + text.size());
    const size_t n = text.size();
    size_t i = 0;
    std::string tag;
    while (i < n) {
        const char c = text[i];
        if (c == '[') {
            // The tag runs to the next "]" on this line, or to the end of the line.
            size_t end = i + 1;
            while (end < n && text[end] != ']' && text[end] != '\n') end++;
            tag.assign(text, i + 1, end - i - 1);
            if (!tag.empty() && tag.back() == '\r') tag.pop_back();
            onTag(tag);
            i = end < n && text[end] == ']' ? end + 1 : end;
            continue;
        }
        i++;
        if (c == '\r') continue;
        out.chars.push_back(c == '\t' ? ' ' : c);
        out.colours.push_back(static_cast<uint8_t>(colour));
    }
}

/** See help_manual.h: headings and bold start a colour, the four closers end it. */
void CHelpRichText::onTag(const std::string& tag)
{
    if (tag == "h1") colour = HELP_COLOUR_HEADING;
    else if (tag == "b") colour = HELP_COLOUR_BOLD;
    else if (tag == "/h1" || tag == "\\h1" || tag == "/b" || tag == "\\b") colour = HELP_COLOUR_NORMAL;
}

/** See help_manual.h. */
bool helpTagKnown(const std::string& tag)
{
    return tag == "h1" || tag == "b" || tag == "/h1" || tag == "\\h1" || tag == "/b" || tag == "\\b";
}

namespace {
/** A walker that keeps the tags it is handed. */
class CTagCollector : public CFunctionExpRichText {
public:
    std::vector<std::string> tags;
    void onTag(const std::string& tag) override { tags.push_back(tag); }
};
}  // namespace

/** See help_manual.h. */
std::vector<std::string> helpTagsOf(const std::string& text)
{
    CTagCollector collector;
    HelpStyledText ignored;
    collector.parse(text, ignored);
    return collector.tags;
}

// [SECTION] Word wrap

namespace {
/** Appends the characters first..last of the text to a line, one span per colour run. */
void appendSpans(const HelpStyledText& text, size_t first, size_t last, HelpLine& line)
{
    for (size_t i = first; i < last;) {
        const uint8_t colour = text.colours[i];
        size_t j = i + 1;
        while (j < last && text.colours[j] == colour) j++;
        HelpSpan span;
        span.colour = colour;
        span.text.assign(text.chars, i, j - i);
        line.spans.push_back(std::move(span));
        i = j;
    }
}

/** Wraps one paragraph (first..last, no "\n" inside) into lines. */
void wrapParagraph(const HelpStyledText& text, size_t first, size_t last, const HelpGlyphWidths& widths, int32_t width,
                   std::vector<HelpLine>& out)
{
    if (first == last) {
        out.emplace_back();
        return;
    }
    size_t p = first;
    while (p < last) {
        // Take characters while they fit; the first one always.
        int64_t used = 0;
        size_t q = p;
        size_t lastBlank = 0;  // a blank after the line's first character (0 none)
        while (q < last && q - p < static_cast<size_t>(HELP_LINE_MAX)) {
            const int32_t w = widths[static_cast<uint8_t>(text.chars[q])];
            if (q > p && used + w > width) break;
            used += w;
            if (q > p && text.chars[q] == ' ') lastBlank = q;
            q++;
        }
        size_t end = q, next = q;
        if (q < last) {
            // Full: break at the blank that did not fit, else at the last blank, else inside the word.
            if (text.chars[q] == ' ') {
                end = q;
            } else if (lastBlank > p) {
                end = lastBlank;
                next = lastBlank;
            }
        }
        // Blanks at a break belong to neither line.
        while (end > p + 1 && text.chars[end - 1] == ' ' && q < last) end--;
        HelpLine line;
        appendSpans(text, p, end, line);
        out.push_back(std::move(line));
        p = next;
        while (p < last && text.chars[p] == ' ') p++;
    }
}
}  // namespace

/** See help_manual.h. */
void helpWrapLines(const HelpStyledText& text, const HelpGlyphWidths& widths, int32_t width, std::vector<HelpLine>& out)
{
    out.clear();
    const size_t n = std::min(text.chars.size(), text.colours.size());
    size_t start = 0;
    while (start < n) {
        size_t end = start;
        while (end < n && text.chars[end] != '\n') end++;
        wrapParagraph(text, start, end, widths, width, out);
        start = end + 1;  // past the "\n" (a final "\n" starts no further line)
    }
}

/** See help_manual.h. */
int32_t helpLineWidth(const HelpLine& line, const HelpGlyphWidths& widths)
{
    int32_t w = 0;
    for (const HelpSpan& s : line.spans)
        for (char c : s.text) w += widths[static_cast<uint8_t>(c)];
    return w;
}

// [SECTION] The manual

/** See help_manual.h. */
void CHelpManual::configure(const char* contents, const char* prefix)
{
    const std::string c = contents ? contents : "";
    const std::string p = prefix ? prefix : "";
    if (c == contentsPath && p == chapterPrefix) return;
    contentsPath = c;
    chapterPrefix = p;
    loaded = 0;
}

/** See help_manual.h. */
void CHelpManual::load()
{
    loaded = 1;
    int32_t chapters = 0;
    if (!contentsPath.empty() && fExists(contentsPath.c_str()))
        chapters = iniGetInt(contentsPath.c_str(), HELP_CONTENTS_SECTION, HELP_CONTENTS_CHAPTERS, "0");
    if (chapters < 0 || chapters > HELP_CHAPTERS_MAX) {
        logWarning("[CHelpManual] \"%s\" declares %d chapters; %d used.\n", contentsPath.c_str(), chapters,
                   std::clamp(chapters, 0, HELP_CHAPTERS_MAX));
        chapters = std::clamp(chapters, 0, HELP_CHAPTERS_MAX);
    }
    pageCount = chapters;
    pages.resize(static_cast<size_t>(chapters) + 1);
    for (int32_t i = 1; i <= chapters; i++) {
        char key[32];
        std::snprintf(key, sizeof key, "chapter%d", i);
        HelpManualPage& page = pages[static_cast<size_t>(i)];
        page.title = iniGetString(contentsPath.c_str(), HELP_CONTENTS_SECTION, key, "");
        page.textLoaded = 0;
        page.text.clear();
        page.wrapped = HelpWrapped();
    }
    logNotice("[CHelpManual] Loaded \"%s\" %d pages.\n", contentsPath.c_str(), chapters);
}

/** See help_manual.h. */
void CHelpManual::badPage(int32_t n)
{
    if (badPageLogged && lastBadPage == n) return;
    badPageLogged = true;
    lastBadPage = n;
    logError("[CHelpManual] page out of range (%d/%d) - Aborted\n", n, static_cast<int32_t>(pages.size()) - 1);
}

/** See help_manual.h. */
bool CHelpManual::pageValid(int32_t n)
{
    if (!loaded) load();
    return n > 0 && n < static_cast<int32_t>(pages.size());
}

/** See help_manual.h. */
const char* CHelpManual::getPageTitle(int32_t n)
{
    if (!pageValid(n)) {
        badPage(n);
        return "ERROR";
    }
    badPageLogged = false;
    return pages[static_cast<size_t>(n)].title.c_str();
}

/** See help_manual.h. */
const char* CHelpManual::getPageText(int32_t n)
{
    if (!pageValid(n)) {
        badPage(n);
        return "ERROR";
    }
    badPageLogged = false;
    HelpManualPage& page = pages[static_cast<size_t>(n)];
    if (!page.textLoaded) {
        page.textLoaded = 1;
        char path[1024];
        std::snprintf(path, sizeof path, "%s%d.txt", chapterPrefix.c_str(), n);
        const int32_t result = fileReadBounded(path, page.text, HELP_CHAPTER_BYTES_MAX);
        if (result != FILEREAD_OK && result != FILEREAD_MISSING)
            logError("[CHelpManual] \"%s\" not read (%s).\n", path, fileReadResultText(result));
        if (result != FILEREAD_OK) page.text.clear();
    }
    return page.text.c_str();
}

/** See help_manual.h. */
const std::vector<HelpLine>* CHelpManual::getPageLines(int32_t n, const char* font, int32_t fontSize, int32_t width,
                                                       const HelpGlyphWidths& widths)
{
    if (!pageValid(n)) {
        badPage(n);
        return nullptr;
    }
    getPageText(n);
    HelpManualPage& page = pages[static_cast<size_t>(n)];
    HelpWrapped& w = page.wrapped;
    const char* name = font ? font : "";
    if (w.made && w.fontSize == fontSize && w.width == width && w.font == name) return &w.lines;
    CHelpRichText walker;
    HelpStyledText styled;
    walker.parse(page.text, styled);
    helpWrapLines(styled, widths, width, w.lines);
    w.made = true;
    w.font = name;
    w.fontSize = fontSize;
    w.width = width;
    return &w.lines;
}

/** See help_manual.h. */
void CHelpManual::reset() { *this = CHelpManual(); }

/** See help_manual.h. */
void helpManualsResetAll()
{
    for (CHelpManual& m : helpManuals) m.reset();
}

/** See help_manual.h. */
CHelpManual& helpGameManual()
{
    CHelpManual& m = helpManuals[HELP_MANUAL_GAME];
    m.configure(HELP_CONTENTS_FILE, HELP_CHAPTER_PREFIX);
    return m;
}
