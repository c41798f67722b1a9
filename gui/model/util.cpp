// util.cpp: translation markers, CMiniText, prevNextFinder, CRandomPicker, lineSideTest
// and the built-in colour table.
#include "gui/model/util.h"

#include "engine/core/color.h"
#include "engine/core/log.h"
#include "engine/core/shuffle.h"
#include "engine/core/textcache.h"

#include <utility>

// [SECTION] translation

/** The text to show for a literal, through the text cache. */
const char* textTranslate(const char* text) { return textCacheFind(text ? text : ""); }

/** Returns its argument. */
const char* textNoTranslate(const char* text) { return text ? text : ""; }

// [SECTION] CMiniText

/** True while errors may still be logged; every error counts. */
bool CMiniText::countError()
{
    const bool log = errorCount < MINITEXT_MAX_ERRORS;
    if (errorCount < INT32_MAX) ++errorCount;
    return log;
}

/** Removes all entries; nothing selected. */
void CMiniText::clear()
{
    entries.clear();
    selected = -1;
}

/** Sets entry id, growing the table. */
void CMiniText::create(int32_t id, const char* title, const char* text)
{
    if (id < 0 || id > MINITEXT_MAX_ID) {
        if (countError()) logError("CMiniText::create(%d) invalid id\n", id);
        return;
    }
    if (static_cast<size_t>(id) >= entries.size()) entries.resize(static_cast<size_t>(id) + 1);
    Entry& e = entries[static_cast<size_t>(id)];
    e.inUse = true;
    e.title = title ? title : "";
    e.text = text ? text : "";
}

/** Selects an entry in use. */
void CMiniText::select(int32_t id)
{
    if (errorCount >= MINITEXT_MAX_ERRORS && !errorCapNoticed) {
        errorCapNoticed = true;
        logError("CMiniText exceeded number of errors, no new errors will be logged.\n");
    }
    if (id < 0 || id >= static_cast<int32_t>(entries.size())) {
        if (countError()) logError("CMiniText::select(%d) id out or range\n", id);
        selected = -1;
        return;
    }
    if (!entries[static_cast<size_t>(id)].inUse) {
        if (countError()) logError("CMiniText::select(%d) id status=0\n", id);
        selected = -1;
        return;
    }
    selected = id;
}

/** The selected entry's title. */
std::string CMiniText::getTitle() const
{
    if (selected < 0 || selected >= static_cast<int32_t>(entries.size())) return "???";
    return entries[static_cast<size_t>(selected)].title;
}

/** The selected entry's text. */
std::string CMiniText::getText() const
{
    if (selected < 0 || selected >= static_cast<int32_t>(entries.size())) return "???";
    return entries[static_cast<size_t>(selected)].text;
}

// [SECTION] previous/next finder

/** The next or previous accepted index, wrapping round; 0 when there is none. */
int32_t prevNextFinder(int32_t direction, int32_t current, int32_t first, int32_t last,
                       const std::function<bool(int32_t)>& predicate)
{
    if (first < 1) {
        logFatalError("prevNextFinder - accepted first parameter must be higher than 1.\n");
        return 0;
    }
    if (last < first) {
        logError("prevNextFinder - last is higher than first.\n");
        return 0;
    }
    if (current == first && current == last) return current;
    auto accepts = [&](int32_t i) { return predicate ? predicate(i) : true; };
    int32_t result = 0;
    if (direction == -1) {
        for (int64_t i = static_cast<int64_t>(current) - 1; i >= first && !result; --i)
            if (i <= last && accepts(static_cast<int32_t>(i))) result = static_cast<int32_t>(i);
        for (int64_t i = last; i >= static_cast<int64_t>(current) + 1 && !result; --i)
            if (i >= first && accepts(static_cast<int32_t>(i))) result = static_cast<int32_t>(i);
    } else if (direction == 1) {
        for (int64_t i = static_cast<int64_t>(current) + 1; i <= last && !result; ++i)
            if (i >= first && accepts(static_cast<int32_t>(i))) result = static_cast<int32_t>(i);
        for (int64_t i = first; i <= static_cast<int64_t>(current) - 1 && !result; ++i)
            if (i <= last && accepts(static_cast<int32_t>(i))) result = static_cast<int32_t>(i);
    } else {
        return 0;
    }
    if (result != 0 && result == current) {
        logError("prevNextFinder - algorithm error! should not be identical!\n");
        return 0;
    }
    return result;
}

/** prevNextFinder with direction +1. */
int32_t prevNextFinderNext(int32_t current, int32_t first, int32_t last, const std::function<bool(int32_t)>& predicate)
{
    return prevNextFinder(1, current, first, last, predicate);
}

/** prevNextFinder with direction -1. */
int32_t prevNextFinderPrev(int32_t current, int32_t first, int32_t last, const std::function<bool(int32_t)>& predicate)
{
    return prevNextFinder(-1, current, first, last, predicate);
}

// [SECTION] CRandomPicker

/** Adds a candidate. */
void CRandomPicker::add(int32_t value) { candidates.push_back(value); }

/** Removes all candidates. */
void CRandomPicker::clear() { candidates.clear(); }

/** Shuffles the candidates with a fresh twister of the shuffle source (Fisher-Yates from
 *  the front) and hands out the first n. */
void CRandomPicker::draw(int32_t n, int32_t (&out)[9])
{
    std::mt19937 twister = shuffleTwister();
    shuffleValues(twister, candidates.data(), candidates.size());
    for (int32_t k = 0; k < 9; ++k)
        out[k] = (k < n && static_cast<size_t>(k) < candidates.size()) ? candidates[static_cast<size_t>(k)] : 0;
}

/** draw with five outputs. */
void CRandomPicker::draw5(int32_t n, int32_t (&out)[5])
{
    int32_t all[9];
    draw(n, all);
    for (int k = 0; k < 5; ++k) out[k] = all[k];
}

/** draw with three outputs. */
void CRandomPicker::draw3(int32_t n, int32_t (&out)[3])
{
    int32_t all[9];
    draw(n, all);
    for (int k = 0; k < 3; ++k) out[k] = all[k];
}

// [SECTION] geometry and colours

/** (by - ay) cx - (bx - ax) cy + bx ay - ax by > 0, computed wide enough for any int32 input. */
bool lineSideTest(int32_t ax, int32_t ay, int32_t bx, int32_t by, int32_t cx, int32_t cy)
{
    using wide = __int128;
    const wide v = (static_cast<wide>(by) - ay) * cx - (static_cast<wide>(bx) - ax) * cy + static_cast<wide>(bx) * ay -
                   static_cast<wide>(ax) * by;
    return v > 0;
}

namespace {
const uint8_t BUILTIN_COLORS[COLID_BUILTIN_COUNT][3] = {
    {0, 0, 0},       {255, 255, 255}, {150, 150, 150}, {180, 180, 180}, {255, 29, 25},  {110, 255, 81},
    {110, 220, 255}, {255, 223, 43},  {228, 106, 33},  {200, 100, 0},   {0, 123, 255},  {0, 145, 160},
    {84, 184, 193},  {1, 148, 119},   {188, 218, 120}, {238, 161, 135}, {255, 224, 1},  {86, 24, 125},
    {221, 63, 78},   {185, 22, 86},   {222, 201, 144}, {230, 205, 105}, {255, 105, 97}, {255, 105, 79},
    {253, 253, 150}, {119, 221, 119}, {203, 153, 201}, {131, 105, 83},  {255, 106, 1},  {84, 209, 190},
    {239, 192, 33},  {130, 201, 33},  {215, 165, 243}, {67, 147, 154},
};
}  // namespace

/** The built-in colour of a colour id 1..34. */
bool colorBuiltinById(int32_t id, uint8_t& r, uint8_t& g, uint8_t& b)
{
    if (id < 1 || id > COLID_BUILTIN_COUNT) {
        r = g = b = 0;
        return false;
    }
    r = BUILTIN_COLORS[id - 1][0];
    g = BUILTIN_COLORS[id - 1][1];
    b = BUILTIN_COLORS[id - 1][2];
    return true;
}

/** Defines the built-in colour in the palette, which selects it. */
void CEngineColorString::selectByColId(int32_t id)
{
    uint8_t r = 0, g = 0, b = 0;
    if (!colorBuiltinById(id, r, g, b)) {
        logError("CEngineColorString::selectByColId - unimplemented color #%d\n", id);
        return;
    }
    colorDefine(id, r, g, b);
}

/** Makes the built-in colours the palette's fallback. */
void colorBuiltinInstall() { colorSetFallbackSelector(&CEngineColorString::selectByColId); }
