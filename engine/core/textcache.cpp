// textcache.cpp: the text cache and translation lookup (see textcache.h).
#include "engine/core/textcache.h"

#include <cctype>
#include <cstring>

#include "engine/core/log.h"

/** The answer for text, cached. */
const char* CSimpleGetTextCache::findText(const char* text)
{
    if (text == nullptr || text[0] == '\0') return "";
    const size_t length = strlen(text);
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < keys_.size(); ++i) {
            const CEntry& k = keys_[i];
            if (static_cast<size_t>(k.length) == length && memcmp(k.text.data(), text, length) == 0)
                return answers_[i].text.c_str();
        }
        if (pass == 1) break;
        const std::string answer = textCacheLookupTrimmed(table, text);
        keys_.push_back(CEntry{static_cast<int32_t>(length), std::string(text, length)});
        answers_.push_back(CEntry{static_cast<int32_t>(answer.size()), answer});
    }
    logError("CSimpleGetTextCache::findText - error - ???\n");
    return "!ERROR!";
}

/** Forgets every cached text. */
void CSimpleGetTextCache::clear()
{
    keys_.clear();
    answers_.clear();
}

/** The one cache, made on first use and never destroyed (its texts stay valid until
 *  the process ends, also during static destruction at exit). */
CSimpleGetTextCache& textCacheGet()
{
    static CSimpleGetTextCache* const cache = new CSimpleGetTextCache();
    return *cache;
}

/** The one cache's findText. */
const char* textCacheFind(const char* text) { return textCacheGet().findText(text); }

/** The table key of a text. */
std::string textCacheNormalizeKey(const std::string& text)
{
    size_t begin = 0, end = text.size();
    while (begin < end && text[begin] == ' ') ++begin;
    while (end > begin && text[end - 1] == ' ') --end;
    std::string key = text.substr(begin, end - begin);
    for (char& c : key) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    return key;
}

/** The table's text for the normalised key with the blanks put back. */
std::string textCacheLookupTrimmed(const std::map<std::string, std::string>& table, const std::string& text)
{
    if (text.empty() || table.empty()) return text;
    const auto found = table.find(textCacheNormalizeKey(text));
    if (found == table.end()) return text;
    size_t lead = 0, trail = 0;
    while (lead < text.size() && text[lead] == ' ') ++lead;
    while (trail < text.size() - lead && text[text.size() - 1 - trail] == ' ') ++trail;
    return std::string(lead, ' ') + found->second + std::string(trail, ' ');
}
