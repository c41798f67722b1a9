// records_save.cpp: the game records' own blocks of a saved game, parsed into one
// staging copy, checked once every block is parsed, and committed block by block (see
// records_save.h and the flow's save-block table).
#include "game/model/records_save.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "engine/core/vk_assert.h"
#include "game/model/invariants.h"
#include "game/model/records.h"
#include "game/model/report.h"
#include "game/model/save_stream.h"

namespace {

/** The GBONUS default that saves before 1160 lack, and its value. */
constexpr int32_t SAVE_GBONUS_UPGRADED = GBONUS_MEGALOPOLIS_MAX;
constexpr int32_t SAVE_GBONUS_UPGRADED_VALUE = 3;

/** Everything the game records' blocks hold, parsed and checked before the game is
 *  touched. One copy serves every load: a parse overwrites whatever it reads, so the
 *  records are never cleared, and its planet rows only grow (to the largest galaxy
 *  loaded), so that a load neither allocates nor zero-fills what it is about to
 *  overwrite. The report page is the exception: it holds more than the file gives (its
 *  category names, the reader's place), so each load parses into a new page. */
struct CRecordsStaging {
    CGame game;
    CRules rules;
    CPop pops[POP_SLOTS];
    COwner owners[OWNER_SLOTS];
    CDiplomacy diplomacy[OWNER_SLOTS][OWNER_SLOTS];
    int32_t planetCount = 0;
    std::vector<CPlanet> planets;            // at least planetCount
    std::vector<CPlanetOwner> planetOwners;  // at least planetCount rows of OWNER_SLOTS
    CReportPage reports;
};

/** Whether the staging copy holds a file being loaded (from the first parse of a load
 *  until its discard). */
bool g_stagingInUse = false;
/** The report block's result of the last save or load. */
int32_t g_reportsResult = 1;

/** The one staging copy, made on first use and never destroyed. */
CRecordsStaging& recordsStagingStore()
{
    static CRecordsStaging* const staging = new CRecordsStaging();
    return *staging;
}

/** The staging copy, for the parse of a block of the load in progress. */
CRecordsStaging& recordsStaging()
{
    g_stagingInUse = true;
    return recordsStagingStore();
}

/** The staging copy of a parsed file: it is read only after its blocks were parsed. */
CRecordsStaging& recordsStagingParsed()
{
    VK_ASSERT(g_stagingInUse, "the game records read before their blocks were parsed");
    return recordsStagingStore();
}

/** Whether a stored file name names a file inside the game's data folder: relative,
 *  under "data/", no parent steps, only plain file-name characters. Empty is allowed. */
bool saveDataPathValid(const char* path)
{
    if (path[0] == '\0') return true;
    if (std::strncmp(path, "data/", 5) != 0) return false;
    if (std::strstr(path, "..") != nullptr || std::strstr(path, "//") != nullptr) return false;
    for (const char* p = path; *p != '\0'; ++p) {
        const char c = *p;
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                           c == '-' || c == '.' || c == '/' || c == ' ';
        if (!plain) return false;
    }
    return true;
}

/** Replaces a stored owner file name that is not a data file by the owner file's value
 *  (key, else fallbackKey, else fallbackPath; empty when none of them is a data file). */
template <size_t N>
void saveOwnerDataPath(char (&field)[N], int32_t owner, const char* key, const char* fallbackKey,
                       const char* fallbackPath = "")
{
    if (saveDataPathValid(field)) return;
    logWarning("[gameLoad] Owner %d: stored %s is not a data file; taken from %s\n", owner, key, NEWGAME_OWNER_FILE);
    char section[16];
    std::snprintf(section, sizeof section, "%d", owner);
    std::string value = iniGetString(NEWGAME_OWNER_FILE, section, key, "");
    if (value.empty() && fallbackKey != nullptr) value = iniGetString(NEWGAME_OWNER_FILE, section, fallbackKey, "");
    if (value.empty()) value = fallbackPath;
    if (value.size() >= N || !saveDataPathValid(value.c_str())) value.clear();
    std::memset(field, 0, N);
    std::memcpy(field, value.data(), value.size());
}

}  // namespace

// [SECTION] The game record and the rules

/** Writes the game record. */
void gameRecordSave(CSaveWriter& out) { out.putRecord(game); }
/** Parses the game record. */
bool gameRecordLoad(CSaveReader& in) { return in.getRecord(recordsStaging().game, "the game record"); }
/** Replaces the game record. */
void gameRecordLoadCommit() { game = recordsStagingParsed().game; }
/** Files before 1160 lack the GBONUS default of entry 14. */
void gameRecordLoadUpgrade(int32_t step)
{
    if (step == SAVE_STEP_XENO_EXPERTS) game.GBONUSDefault[SAVE_GBONUS_UPGRADED] = SAVE_GBONUS_UPGRADED_VALUE;
}

/** Writes the rules. */
void rulesRecordSave(CSaveWriter& out) { out.putRecord(rules); }
/** Parses the rules. */
bool rulesRecordLoad(CSaveReader& in) { return in.getRecord(recordsStaging().rules, "the rules"); }
/** Replaces the rules. */
void rulesRecordLoadCommit() { rules = recordsStagingParsed().rules; }

// [SECTION] Races, owners and diplomacy

/** Writes the 32 races. */
void racesSave(CSaveWriter& out) { out.put(pops, sizeof pops); }
/** Parses the 32 races. */
bool racesLoad(CSaveReader& in) { return in.get(recordsStaging().pops, sizeof recordsStaging().pops, "the races"); }
/** Replaces the races. */
void racesLoadCommit() { std::memcpy(pops, recordsStagingParsed().pops, sizeof pops); }

/** Writes the owner count (always every slot: the loader expects 31), the owners and
 *  the diplomacy matrix. */
void ownersSave(CSaveWriter& out)
{
    out.putInt(OWNER_SLOTS);
    out.put(owners, sizeof owners);
    out.put(diplomacy, sizeof diplomacy);
}
/** Parses the owner count, the owners and the diplomacy matrix. */
bool ownersLoad(CSaveReader& in)
{
    CRecordsStaging& s = recordsStaging();
    int32_t ownerSlots = 0;
    if (!in.getInt(ownerSlots, "the owner count")) return false;
    if (ownerSlots != OWNER_SLOTS)
        return in.fail(GAMELOAD_BAD_COUNT, "owner count %d, the game holds exactly %d", ownerSlots, OWNER_SLOTS);
    in.get(s.owners, sizeof s.owners, "the owners");
    return in.get(s.diplomacy, sizeof s.diplomacy, "the diplomacy matrix");
}
/** Replaces every owner slot whole and the diplomacy matrix. */
void ownersLoadCommit()
{
    const CRecordsStaging& s = recordsStagingParsed();
    std::memcpy(owners, s.owners, sizeof owners);
    std::memcpy(diplomacy, s.diplomacy, sizeof diplomacy);
    ownerCount = OWNER_SLOTS;
}
/** Files before 1170 get their diplomat slots. */
void ownersLoadUpgrade(int32_t step)
{
    if (step == SAVE_STEP_DIPLOMATS) ownersAssignDiplomatSlots();
}

// [SECTION] Planets

/** Writes the planet count, the planets and their planet-owner rows. */
void planetsSave(CSaveWriter& out)
{
    const int32_t planetCount = PLANET_NUM;
    out.putInt(planetCount);
    out.put(planets, sizeof(CPlanet) * static_cast<size_t>(planetCount));
    out.put(planetOwners, sizeof(planetOwners[0]) * static_cast<size_t>(planetCount));
}
/** Parses the planet count, the planets and their planet-owner rows. */
bool planetsLoad(CSaveReader& in)
{
    CRecordsStaging& s = recordsStaging();
    int32_t n = 0;
    if (!in.getInt(n, "the planet count")) return false;
    if (n < SAVE_PLANETS_MIN || n > PLANET_HARD_NUM)
        return in.fail(GAMELOAD_BAD_COUNT, "planet count %d outside %d..%d", n, SAVE_PLANETS_MIN, PLANET_HARD_NUM);
    const size_t rowBytes = sizeof(CPlanet) + sizeof(CPlanetOwner) * OWNER_SLOTS;
    if (static_cast<size_t>(n) > in.left() / rowBytes)
        return in.fail(GAMELOAD_TRUNCATED, "file ends inside the %d planets", n);
    s.planetCount = n;
    const size_t rows = static_cast<size_t>(n);
    if (s.planets.size() < rows) s.planets.resize(rows);
    if (s.planetOwners.size() < rows * OWNER_SLOTS) s.planetOwners.resize(rows * OWNER_SLOTS);
    in.get(s.planets.data(), sizeof(CPlanet) * rows, "the planets");
    return in.get(s.planetOwners.data(), sizeof(CPlanetOwner) * rows * OWNER_SLOTS, "the planet owners");
}
/** Replaces the planets; slots beyond the loaded galaxy hold nothing of the previous game. */
void planetsLoadCommit()
{
    const CRecordsStaging& s = recordsStagingParsed();
    const int32_t n = s.planetCount;
    std::memcpy(planets, s.planets.data(), sizeof(CPlanet) * static_cast<size_t>(n));
    std::memcpy(planetOwners, s.planetOwners.data(), sizeof(planetOwners[0]) * static_cast<size_t>(n));
    for (int32_t i = n; i < PLANET_HARD_NUM; ++i) planetReset(planets[i], i);
    std::memset(planetOwners[n], 0, sizeof(planetOwners[0]) * static_cast<size_t>(PLANET_HARD_NUM - n));
    PLANET_NUM = n;
    lastPlanet = n - 1;
}

// [SECTION] Reports

/** Writes the report page; its result is kept for reportsSaveResult. */
void reportsSave(CSaveWriter& out) { g_reportsResult = reportPage.save(out); }
/** Parses the report page (reports it cannot keep are dropped, not a refusal) into a
 *  page as the program starts it: the page of an earlier load was moved out by its
 *  commit (its category names with it) and must leave nothing to this one. */
bool reportsLoad(CSaveReader& in)
{
    CReportPage& page = recordsStaging().reports;
    page = CReportPage();
    g_reportsResult = page.load(in);
    return in.ok();
}
/** Replaces the report page. */
void reportsLoadCommit() { reportPage = std::move(recordsStagingParsed().reports); }

// [SECTION] Staging, checks and results

/** Ends the load's use of the staging copy (its memory is kept for the next load). */
void recordsLoadDiscard() { g_stagingInUse = false; }

/** The report block's result of the last save or load. */
int32_t reportsSaveResult() { return g_reportsResult; }

/** The staged game record. */
const CGame& saveStagedGame() { return recordsStagingParsed().game; }
/** The staged owners. */
const COwner* saveStagedOwners() { return recordsStagingParsed().owners; }
/** The staged planet count. */
int32_t saveStagedPlanetCount() { return recordsStagingParsed().planetCount; }
/** The staged planets. */
const CPlanet* saveStagedPlanets() { return recordsStagingParsed().planets.data(); }

/** Every staged game record. */
CGameRecordsView saveStagedRecords()
{
    CRecordsStaging& s = recordsStagingParsed();
    CGameRecordsView v;
    v.game = &s.game;
    v.rules = &s.rules;
    v.pops = s.pops;
    v.owners = s.owners;
    v.diplomacy = &s.diplomacy[0][0];
    v.planets = s.planets.data();
    v.planetOwners = s.planetOwners.data();
    v.planetCount = s.planetCount;
    return v;
}

/** Checks the texts and the stored ids that the game uses as indices. */
void recordsLoadCheck(CSaveReader& in)
{
    CRecordsStaging& s = recordsStagingParsed();
    const int32_t planetLast = s.planetCount - 1;

    const CGame& g = s.game;
    in.checkText(g.customDynasty.houseName, sizeof g.customDynasty.houseName, "the dynasty name", 0);
    in.checkText(g.customDynasty.rulerName, sizeof g.customDynasty.rulerName, "the ruler name", 0);
    in.checkRange(g.difficulty, GAME_DIFFICULTY_FIRST, GAME_DIFFICULTY_LAST, "difficulty", 0);
    in.checkRange(g.capitalPlanet, 0, planetLast, "capital", 0);
    in.checkRange(g.secondaryCapitalPlanet, 0, planetLast, "secondary capital", 0);
    in.checkRange(g.explorationCentre, 0, planetLast, "exploration centre", 0);

    for (int32_t r = 0; r < POP_SLOTS; ++r) {
        in.checkText(s.pops[r].name, sizeof s.pops[r].name, "race name", r);
        in.checkText(s.pops[r].namePlural, sizeof s.pops[r].namePlural, "race plural", r);
    }
    for (int32_t o = 0; o < OWNER_SLOTS; ++o) {
        COwner& ow = s.owners[o];
        in.checkText(ow.name, sizeof ow.name, "owner name", o);
        in.checkText(ow.crest, sizeof ow.crest, "owner crest", o);
        in.checkText(ow.crestSmall, sizeof ow.crestSmall, "owner small crest", o);
        in.checkText(ow.portrait, sizeof ow.portrait, "owner portrait", o);
        in.checkText(ow.portraitBackground, sizeof ow.portraitBackground, "owner portrait background", o);
        in.checkRange(ow.race, 0, POP_SLOTS - 1, "owner race", o);
        in.checkRange(ow.homePlanet, 0, planetLast, "owner home planet", o);
        in.checkRange(ow.protectorOwner, 0, OWNER_SLOTS - 1, "owner protector", o);
        if (!in.ok()) return;
    }
    for (int32_t i = 0; i < s.planetCount && in.ok(); ++i) {
        const CPlanet& p = s.planets[static_cast<size_t>(i)];
        in.checkText(p.name, sizeof p.name, "planet name", i);
        in.checkRange(p.id, i, i, "planet id", i);
        in.checkRange(p.laneCount, 0, PLANET_LANES_MAX, "lane count", i);
        for (int32_t l = 0; l < p.laneCount && l < PLANET_LANES_MAX; ++l)
            in.checkRange(p.lanes[l], 1, planetLast, "lane", i);
        in.checkRange(p.owner, 0, OWNER_SLOTS - 1, "planet owner", i);
        in.checkRange(p.shownOwner, 0, OWNER_SLOTS - 1, "shown owner", i);
        in.checkRange(p.fiefHouse, 0, HOUSE_LAST, "fief house", i);
    }
    if (!in.ok()) return;
    // Stored file names are used as paths: only files of the data folder are kept.
    for (int32_t o = 0; o < OWNER_SLOTS; ++o) {
        COwner& ow = s.owners[o];
        saveOwnerDataPath(ow.crest, o, "crest", nullptr);
        saveOwnerDataPath(ow.crestSmall, o, "crest32", "crest");
        saveOwnerDataPath(ow.portrait, o, "raceportrait", nullptr, NEWGAME_DEFAULT_PORTRAIT);
        saveOwnerDataPath(ow.portraitBackground, o, "raceportraitbackground", nullptr, NEWGAME_DEFAULT_PORTRAIT_BG);
    }
}
