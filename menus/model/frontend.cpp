// frontend.cpp: title pages, expansions, backgrounds, credits and the options tabs'
// small rules (see frontend.h).
#include "menus/model/frontend.h"

#include <cstdio>
#include <map>

#include "engine/core/ini.h"
#include "game/model/records.h"

int32_t titleMenuPage = TITLEPAGE_MAIN;

namespace {

/** Background names read so far, by key. */
std::map<std::string, std::string>& backgroundCache()
{
    static std::map<std::string, std::string>* cache = new std::map<std::string, std::string>();
    return *cache;
}

/** The credit texts and whether they were read. */
CCreditTexts g_credits;
bool g_creditsRead = false;

/** An ini text cut to the longest credit text. */
std::string creditText(const char* file, const char* key)
{
    std::string text = iniGetString(file, "credits", key, "");
    if (text.size() > static_cast<size_t>(CREDITS_TEXT_MAX)) text.resize(CREDITS_TEXT_MAX);
    return text;
}

}  // namespace

// [SECTION] Title pages

/** Pages with content of their own. */
bool titlePageKnown(int32_t page)
{
    switch (page) {
    case TITLEPAGE_MAIN_ENTRY:
    case TITLEPAGE_MAIN:
    case TITLEPAGE_NEWGAME:
    case TITLEPAGE_LOAD:
    case TITLEPAGE_CREDITS:
    case TITLEPAGE_OPTIONS:
    case TITLEPAGE_HELP:
    case TITLEPAGE_HIGHSCORE:
    case TITLEPAGE_DYNASTY: return true;
    default: return false;
    }
}

// [SECTION] Expansions

/** All three expansions are always present. */
bool expansionIsPresent(int32_t id) { return id >= 1 && id <= EXPANSION_COUNT; }

/** The content flag of the running or next game. */
bool expansionIsActive(int32_t id) { return expansionIsPresent(id) && expansionActive[id] != 0; }

/** Switches the content flag. */
void expansionSetActive(int32_t id, bool active)
{
    if (!expansionIsPresent(id)) return;
    expansionActive[id] = active ? 1 : 0;
}

/** The three names. */
const char* expansionName(int32_t id)
{
    switch (id) {
    case 1: return "Kalvire";
    case 2: return "???";
    default: return "";
    }
}

/** Present expansions. */
int32_t expansionPresentCount()
{
    int32_t n = 0;
    for (int32_t id = 1; id <= EXPANSION_COUNT; ++id)
        if (expansionIsPresent(id)) ++n;
    return n;
}

/** "data/expansion/<id>/vk2exp#<id>-icon-yes.png" or "-no.png". */
std::string expansionIconPath(int32_t id, bool active)
{
    char path[96];
    std::snprintf(path, sizeof path, "data/expansion/%d/%s#%d-icon-%s.png", id, EXPANSION_FILE_PREFIX, id,
                  active ? "yes" : "no");
    return path;
}

/** The "no" icon in a shared buffer. */
const char* expansionIconFile(int32_t id)
{
    static char buffer[96];
    if (id < 1 || id > 15) {
        std::snprintf(buffer, sizeof buffer, "??? Out of Range (%d) ???", id);
        return buffer;
    }
    std::snprintf(buffer, sizeof buffer, "%s", expansionIconPath(id, false).c_str());
    return buffer;
}

/** The tooltip of an expansion icon. */
std::string expansionTooltip(int32_t id, bool active)
{
    std::string text = "Expansion #" + std::to_string(id) + ": " + expansionName(id) + "\n---\n";
    text +=
        active ? "EXPANSION ACTIVE" : "EXPANSION DEACTIVATED\nYou can activate the expansion via Options/Expansions.";
    return text;
}

// [SECTION] Backgrounds and credits

/** Read once per key and run. */
const std::string& frontendBackground(const char* key)
{
    std::map<std::string, std::string>& cache = backgroundCache();
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    std::string name = iniGetString(FRONTEND_BACKGROUND_SET, "background", key, "");
    if (name.size() > 255) name.resize(255);
    // The value names a picture in the background folder, nothing else.
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
        name.find("..") != std::string::npos)
        name.clear();
    std::string path = name.empty() ? std::string() : std::string(FRONTEND_BACKGROUND_FOLDER) + name;
    return cache.emplace(key, path).first->second;
}

/** Any text of the group. */
bool CCreditTexts::groupShown(int32_t group) const
{
    if (group < 0 || group >= CREDITS_GROUPS) return false;
    for (const std::string& line : lines[group])
        if (!line.empty()) return true;
    return false;
}

/** Read on first use. */
const CCreditTexts& creditsTexts()
{
    if (g_creditsRead) return g_credits;
    g_creditsRead = true;
    char key[32];
    for (int32_t i = 0; i < CREDITS_LINES; ++i) {
        std::snprintf(key, sizeof key, "artist%d", i + 1);
        g_credits.lines[CREDITS_GRAPHICS][i] = creditText(FRONTEND_BACKGROUND_SET, key);
    }
    g_credits.lines[CREDITS_MUSIC][0] = creditText("data/music/musicset.ini", "musicians");
    for (int32_t i = 0; i < 4; ++i) {
        std::snprintf(key, sizeof key, "voiceover%d", i + 1);
        g_credits.lines[CREDITS_VOICEOVER][i] = creditText("data/credits.ini", key);
        std::snprintf(key, sizeof key, "special%d", i + 1);
        g_credits.lines[CREDITS_OTHER][i] = creditText("data/credits.ini", key);
    }
    return g_credits;
}

/** Forget what was read. */
void frontendResetAll()
{
    backgroundCache().clear();
    g_credits = CCreditTexts();
    g_creditsRead = false;
    titleMenuPage = TITLEPAGE_MAIN;
}

// [SECTION] Options tabs

/** Whole-number quotients must agree. */
const char* videoAspectTag(int32_t width, int32_t height)
{
    static const struct {
        int32_t a, b;
        const char* tag;
    } RATIOS[] = {{4, 3, "[4:3]"}, {5, 4, "[5:4]"}, {16, 9, "[16:9]"}, {16, 10, "[16:10]"}};
    const char* tag = "";
    for (const auto& r : RATIOS) {
        const int32_t wq = width / r.a;
        const int32_t hq = height / r.b;
        if (hq > 0 && wq == hq) tag = r.tag;
    }
    return tag;
}

/** Within 0..CONTROLS_ZOOMSPEED_MAX. */
int32_t controlsZoomSpeedChange(int32_t value, int32_t delta)
{
    int64_t v = static_cast<int64_t>(value) + delta;
    if (v < 0) v = 0;
    if (v > CONTROLS_ZOOMSPEED_MAX) v = CONTROLS_ZOOMSPEED_MAX;
    return static_cast<int32_t>(v);
}

/** Never below 0. */
int32_t controlsScrollSpeedChange(int32_t value, int32_t delta)
{
    int64_t v = static_cast<int64_t>(value) + delta;
    if (v < 0) v = 0;
    if (v > INT32_MAX) v = INT32_MAX;
    return static_cast<int32_t>(v);
}

/** Within 0..100. */
int32_t audioVolumeChange(int32_t value, int32_t delta)
{
    int64_t v = static_cast<int64_t>(value) + delta;
    if (v < 0) v = 0;
    if (v > 100) v = 100;
    return static_cast<int32_t>(v);
}
