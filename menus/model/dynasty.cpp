// dynasty.cpp: dynasty perks, the points pool, the choosers, the ethnic example names
// and the start of a game with the custom dynasty (see dynasty.h).
#include "menus/model/dynasty.h"

#include <cstdio>
#include <cstring>
#include <map>

#include "court/model/court_services.h"
#include "engine/core/ini.h"
#include "engine/core/utf8.h"
#include "game/model/namegen.h"
#include "game/model/records.h"
#include "game/model/rules.h"
#include "menus/model/newgame_setup.h"

CDynastyPerkRow dynastyPerkRows[DYNASTYPERK_ROWS];
int32_t dynastyPerkRowCount = 0;
int32_t dynastyPointsLeft = 0;
int32_t ethnicGroupSetting = 1;

namespace {

bool g_perksDefinedOnce = false;

/** Research levels read per game mode. */
std::map<int32_t, int32_t>& researchLevelCache()
{
    static std::map<int32_t, int32_t>* cache = new std::map<int32_t, int32_t>();
    return *cache;
}

/** Example names per group (cached: they are the same on every call). */
std::map<int32_t, std::vector<std::string>>& exampleCache()
{
    static std::map<int32_t, std::vector<std::string>>* cache = new std::map<int32_t, std::vector<std::string>>();
    return *cache;
}

/** A small generator of the page's own (xorshift), so the game's dice are never used. */
struct CPageDice {
    uint32_t state;
    explicit CPageDice(uint32_t seed) : state(seed != 0 ? seed : 0x9e3779b9u) {}
    /** Integer in lo..hi, both included; lo when hi < lo. */
    int32_t range(int32_t lo, int32_t hi)
    {
        if (hi <= lo) return lo;
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo + 1);
        return static_cast<int32_t>(lo + static_cast<int64_t>(state % span));
    }
};

/** The seed generator of the Ruler tab's "Random look" (never the game's dice). */
CPageDice g_seedDice(0x5eedu);

/** Appends one row. */
void perkDefine(int32_t id, int32_t cost, const char* name, const char* effect, const char* description)
{
    if (dynastyPerkRowCount + 1 >= DYNASTYPERK_ROWS) return;
    CDynastyPerkRow& r = dynastyPerkRows[++dynastyPerkRowCount];
    r.enabled = 1;
    r.id = id;
    r.cost = cost;
    r.name = name;
    r.effect = effect;
    r.description = description;
}

/** The row of a perk id, or null. */
const CDynastyPerkRow* perkRow(int32_t id)
{
    for (int32_t i = 1; i <= dynastyPerkRowCount && i < DYNASTYPERK_ROWS; ++i)
        if (dynastyPerkRows[i].id == id) return &dynastyPerkRows[i];
    return nullptr;
}

/** The people of one example line for a group: group 0 picks a group first; a group's
 *  dominant people half the time, else any of its range. */
int32_t examplePeople(int32_t group, CPageDice& dice)
{
    int32_t g = group;
    if (g == 0) g = dice.range(1, NAMEGEN_GROUPS - 1);
    if (g < 1 || g >= NAMEGEN_GROUPS) return 1;
    const CNameGroup& ng = nameGen.groups[g];
    if (ng.dominant > 0 && dice.range(1, 100) <= 50) return ng.dominant;
    if (ng.end < ng.start || ng.start <= 0) return 1;
    return dice.range(ng.start, ng.end);
}

}  // namespace

// [SECTION] Perks

/** The ten perks, in table order. */
void dynastyPerkDefineAll()
{
    for (CDynastyPerkRow& r : dynastyPerkRows) r = CDynastyPerkRow();
    dynastyPerkRowCount = 0;
    perkDefine(
        DYNASTYPERK_REFORMERS, 5, "Reformers", "Reforms take half the time to be adopted.",
        "Reforms are powerful legislation acts, halving their time is a significant boost to the overall imperial "
        "legislation.");
    perkDefine(DYNASTYPERK_HARD_WORKING, 2, "Hard working", "Additional +1 Emperor's focus point per audience.",
               "More focus points means more imperial duties can be done by the Emperor personally.");
    perkDefine(DYNASTYPERK_PROPAGANDISTS, 3, "Propagandists", "All imperial officials start with loyalty +2.",
               "Higher loyalty means less internal problems. Note it affects only commoners, not nobles.");
    perkDefine(DYNASTYPERK_RESEARCHERS, 2, "Researchers", "+5% research points per turn.",
               "Research points are used to discover new technologies.");
    perkDefine(DYNASTYPERK_SOCIOLOGISTS, 4, "Sociologists", "All Sociology technologies level 1-3 researched.",
               "You start will all level 1,2,3 technologies from the Sociology field.\nSociology field is the most "
               "generic field with various technologies.");
    perkDefine(DYNASTYPERK_TAX_COLLECTORS, 1, "Tax collectors", "+10% tax efficiency bonus.",
               "Tax efficiency determines how effectively taxes can be collected.");
    perkDefine(DYNASTYPERK_GENERALS, 2, "Generals", "+10% to ground combat.",
               "Ground combat bonus affects invasion speed.");
    perkDefine(DYNASTYPERK_TRADERS, 2, "Traders", "+20% trade efficiency bonus.",
               "Trade efficiency determines how profitable trading with civilized aliens is.");
    perkDefine(
        DYNASTYPERK_DIPLOMATS, 2, "Diplomats", "+20% to relations with all civilized races.",
        "All civilized races like Empire more. It means they perceive us as a lower threat and tend to attack us "
        "less.");
    perkDefine(DYNASTYPERK_WEALTHY, 1, "Wealthy", "Start with additional 20,000cr in the house private treasury.",
               "Instant money upon game start.");
}

/** Start-up entry of the game definitions. */
void dynastyPerksInit() { dynastyPerkDefineAll(); }

/** Once per run. */
void dynastyPerkDefineOnce()
{
    if (g_perksDefinedOnce) return;
    g_perksDefinedOnce = true;
    dynastyPerkDefineAll();
}

/** See dynasty.h. */
const char* dynastyPerkGetName(int32_t id)
{
    const CDynastyPerkRow* r = perkRow(id);
    return r != nullptr ? r->name : "???";
}

/** See dynasty.h. */
const char* dynastyPerkGetEffect(int32_t id)
{
    const CDynastyPerkRow* r = perkRow(id);
    return r != nullptr ? r->effect : "???";
}

/** Read once per mode. */
int32_t gameModeResearchLevel(int32_t mode)
{
    std::map<int32_t, int32_t>& cache = researchLevelCache();
    auto it = cache.find(mode);
    if (it != cache.end()) return it->second;
    char section[16];
    std::snprintf(section, sizeof section, "%d", mode);
    const int32_t level = iniGetInt(gameModeFile, section, "researchlevel", "0");
    cache[mode] = level;
    return level;
}

/** Sociologists only below research level 3. */
bool dynastyPerkOffered(const CDynastyPerkRow& row, int32_t mode)
{
    if (!row.enabled) return false;
    if (row.id == DYNASTYPERK_SOCIOLOGISTS) return gameModeResearchLevel(mode) < DYNASTY_SOCIOLOGISTS_MAX_LEVEL;
    return true;
}

// [SECTION] Pool and record

/** 12 - difficulty / 2. */
int32_t dynastyPointsPool(int32_t difficulty) { return 12 - difficulty / 2; }

/** Drops perks not offered, then the pool minus the taken costs. */
int32_t dynastyPointsLeftCompute(int32_t pool)
{
    uint8_t* flags = game.customDynasty.dynastyPerkFlags;
    int64_t left = pool;
    for (int32_t i = 1; i <= dynastyPerkRowCount && i < DYNASTYPERK_ROWS; ++i) {
        const CDynastyPerkRow& r = dynastyPerkRows[i];
        if (r.id < 0 || r.id >= DYNASTYPERK_IDS) continue;
        if (!dynastyPerkOffered(r, game.gameMode)) {
            flags[r.id] = 0;
            continue;
        }
        if (flags[r.id]) left -= r.cost;
    }
    dynastyPointsLeft = static_cast<int32_t>(left);
    return dynastyPointsLeft;
}

/** Everything of the record cleared. */
void dynastyRecordReset()
{
    CCustomDynasty& d = game.customDynasty;
    d.houseName[0] = '\0';
    d.crestId = 0;
    d.colourIndex = 0;
    d.reserved144 = 0;
    d.rulerName[0] = '\0';
    d.old = 0;
    d.portraitSeed = 0;
    std::memset(d.reserved188, 0, sizeof d.reserved188);
    std::memset(d.dynastyPerkFlags, 0, sizeof d.dynastyPerkFlags);
}

/** At most 31 characters and the terminator. */
void dynastySetName(char (&field)[32], const std::string& name) { utf8CopyTerminated(field, name.c_str()); }

// [SECTION] Choosers

/** 0 becomes max, max + 1 becomes 1. */
int32_t dynastyWrap(int32_t value, int32_t max)
{
    if (max < 1) return 1;
    if (value < 1) return max;
    if (value > max) return 1;
    return value;
}

/** "data/images/noblehouse/noble-crest<id>-128.png". */
std::string dynastyCrestFile(int32_t crestId)
{
    char path[80];
    std::snprintf(path, sizeof path, "data/images/noblehouse/noble-crest%d-128.png",
                  dynastyWrap(crestId, HOUSE_CRESTS));
    return path;
}

/** From the record. */
CRulerPreview dynastyRulerPreview()
{
    CRulerPreview p;
    p.sex = game.rulerIsEmpress ? 1 : 0;
    p.ageGroup = game.customDynasty.old ? 2 : 1;
    p.portraitSeed = game.customDynasty.portraitSeed;
    p.houseScheme = dynastyWrap(game.customDynasty.colourIndex, HOUSE_COLOUR_SCHEMES);
    return p;
}

/** 1..65535 from the page's generator. */
int32_t dynastyRandomSeed() { return g_seedDice.range(1, DYNASTY_SEED_MAX); }

// [SECTION] Ethnic groups

/** The four names. */
const char* ethnicGroupName(int32_t group)
{
    switch (group) {
    case 0: return "Mixed";
    case 1: return "Western";
    case 2: return "Eastern";
    case 3: return "Oriental";
    default: return "???";
    }
}

/** The four descriptions. */
const char* ethnicGroupDescription(int32_t group)
{
    switch (group) {
    case 0: return "Names from all ethnic groups present.";
    case 1: return "Western sounding names (Anglo-saxon, Germanic, Frankish, Iberian, etc)";
    case 2: return "Eastern sounding names (Slavic, Magyar, etc) ";
    case 3: return "Oriental sounding names (Chinese, Japanese, etc)";
    default: return "???";
    }
}

/** 15 male and 15 female names, each pair redrawn until it is short enough. */
const std::vector<std::string>& dynastyExampleNames(int32_t group)
{
    std::map<int32_t, std::vector<std::string>>& cache = exampleCache();
    auto it = cache.find(group);
    if (it != cache.end()) return it->second;
    if (!nameGen.loaded) nameGen.init();
    CPageDice dice(1);
    const auto range = [&dice](int32_t lo, int32_t hi) { return dice.range(lo, hi); };
    std::vector<std::string> names;
    for (int32_t gender = 0; gender <= 1; ++gender) {
        for (int32_t line = 0; line < 15; ++line) {
            const int32_t people = examplePeople(group, dice);
            std::string first, last;
            for (int32_t attempt = 1; attempt <= 30; ++attempt) {
                first = nameGeneratorWith(gender, people, 1, range);
                last = nameGeneratorWith(gender, people, 2, range);
                const size_t limit = attempt >= 21 ? 16 : 14;
                if (first.size() + last.size() <= limit) break;
            }
            names.push_back(first + " " + last);
        }
    }
    return cache.emplace(group, names).first->second;
}

// [SECTION] Starting the game

/** After newGame (whose house set-up has already read the record: the Royal House's name,
 *  crest and colours, the ruler's sex, age, name and look): stability and money. */
void dynastyApplyToNewGame(int32_t pointsLeft)
{
    const CCustomDynasty& d = game.customDynasty;
    game.stabilityTerms[STABILITYTERM_BASE] =
        truncateToInt32(static_cast<double>(game.stabilityTerms[STABILITYTERM_BASE]) + pointsLeft);
    if (d.dynastyPerkFlags[DYNASTYPERK_WEALTHY]) houseAddWealth(1, DYNASTY_WEALTHY_MONEY);
}

/** Start state. */
void dynastyResetAll()
{
    for (CDynastyPerkRow& r : dynastyPerkRows) r = CDynastyPerkRow();
    dynastyPerkRowCount = 0;
    dynastyPointsLeft = 0;
    ethnicGroupSetting = 1;
    g_perksDefinedOnce = false;
    g_seedDice = CPageDice(0x5eedu);
    researchLevelCache().clear();
    exampleCache().clear();
}
