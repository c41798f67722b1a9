// textcache.h: the lookup every text shown to the player passes through.
//
// textCacheFind returns the text to display for a source text and caches every answer.
// The game ships no translation table, so every text comes back unchanged.
#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

/** The text cache: keys and answers in order of first request. */
class CSimpleGetTextCache {
public:
    /** The answer for text (stays valid for the run); "" for an empty text. */
    const char* findText(const char* text);
    /** Number of distinct texts asked for. */
    int32_t size() const { return static_cast<int32_t>(keys_.size()); }
    /** Forgets every cached text (tests). */
    void clear();
    /** The translation table (normalised key -> text); empty in this game. */
    std::map<std::string, std::string> table;

private:
    struct CEntry {
        int32_t length = 0;
        std::string text;
    };
    // Deques keep every text in place as entries are added, so answers stay valid.
    std::deque<CEntry> keys_;
    std::deque<CEntry> answers_;
};

/** The one cache's findText. */
const char* textCacheFind(const char* text);
/** The one cache. */
CSimpleGetTextCache& textCacheGet();
/** The table's text for a key without leading/trailing blanks in lower case, with the
 *  blanks put back; the text itself when the table has none. */
std::string textCacheLookupTrimmed(const std::map<std::string, std::string>& table, const std::string& text);
/** The table key of a text: no leading/trailing blanks, lower case. */
std::string textCacheNormalizeKey(const std::string& text);
