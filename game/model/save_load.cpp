// save_load.cpp: gameLoad: reads a saved game whole, parses it into staging copies with
// a bounds-checked reader, checks every count, text and stored id, and only then
// replaces the running game in one step, runs the upgrades of older versions and
// rebuilds what the file does not hold.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "court/model/court_services.h"
#include "engine/core/file.h"
#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "game/model/newgame.h"
#include "game/model/records.h"
#include "game/model/report.h"
#include "game/model/save.h"
#include "game/model/save_blocks.h"
#include "military/model/military_services.h"
#include "military/model/ships_save.h"

namespace {

/** Diplomat slots of the first three major races (the others get 1). */
constexpr uint8_t SAVE_DIPLOMAT_SLOT_OTHER = 1;
constexpr uint8_t SAVE_DIPLOMAT_SLOT_FIRST_MAJOR = 2;
constexpr int32_t SAVE_DIPLOMAT_MAJOR_SLOTS = 3;
/** Offices removed by the upgrades. */
constexpr int32_t SAVE_OFFICE_DIPLOMAT = 3;
constexpr int32_t SAVE_OFFICE_XENO_EXPERT = 4;
/** The GBONUS default that saves before 1160 lack, and its value. */
constexpr int32_t SAVE_GBONUS_UPGRADED = 14;
constexpr int32_t SAVE_GBONUS_UPGRADED_VALUE = 3;
/** Highest house number a planet's fief may name. */
constexpr int32_t SAVE_HOUSE_LAST = 7;
/** Lanes a planet can hold. */
constexpr int32_t SAVE_LANES_MAX = 8;

/** Everything a file holds, parsed and checked before the game is touched. */
struct CSaveStaging {
    CSaveHeader header;
    CGame game;
    CRules rules;
    CPop pops[POP_SLOTS];
    COwner owners[OWNER_SLOTS];
    CDiplomacy diplomacy[OWNER_SLOTS][OWNER_SLOTS];
    int32_t planetCount = 0;
    std::vector<CPlanet> planets;
    std::vector<CPlanetOwner> planetOwners;  // planetCount rows of OWNER_SLOTS
    CReportPage reports;
    int32_t reportsResult = 1;
};

/** Checks a stored id; records the failure in the reader. */
bool saveCheckRange(CSaveReader& in, int32_t value, int32_t lo, int32_t hi, const char* what, int32_t where)
{
    if (value >= lo && value <= hi) return true;
    return in.fail(GAMELOAD_BAD_INDEX, "%s %d of record %d outside %d..%d", what, value, where, lo, hi);
}

/** Checks that a fixed text field is terminated; records the failure in the reader. */
bool saveCheckText(CSaveReader& in, const char* text, size_t size, const char* what, int32_t where)
{
    if (saveTextTerminated(text, size)) return true;
    return in.fail(GAMELOAD_BAD_TEXT, "%s of record %d is not terminated", what, where);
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

/** Parses the whole file into the staging copy. */
void saveParse(CSaveReader& in, CSaveStaging& s)
{
    if (in.size < static_cast<size_t>(SAVE_HEADER_SIZE)) {
        in.fail(GAMELOAD_TRUNCATED, "file of %zu bytes is shorter than the header", in.size);
        return;
    }
    in.getRecord(s.header, "the header");
    if (std::memcmp(s.header.magic, SAVE_MAGIC, sizeof s.header.magic) != 0) {
        in.fail(GAMELOAD_NOT_SAVE, "not a saved game (wrong magic)");
        return;
    }
    if (s.header.saveVersion < SAVE_VERSION_OLDEST || s.header.saveVersion > SAVE_VERSION_NEWEST) {
        in.fail(GAMELOAD_VERSION, "save version %d outside %d..%d", s.header.saveVersion, SAVE_VERSION_OLDEST,
                SAVE_VERSION_NEWEST);
        return;
    }

    in.getRecord(s.game, "the game record");
    in.getRecord(s.rules, "the rules");
    houseLoad(in);
    in.get(s.pops, sizeof s.pops, "the races");

    int32_t ownerSlots = 0;
    if (!in.getInt(ownerSlots, "the owner count")) return;
    if (ownerSlots != OWNER_SLOTS) {
        in.fail(GAMELOAD_BAD_COUNT, "owner count %d, the game holds exactly %d", ownerSlots, OWNER_SLOTS);
        return;
    }
    in.get(s.owners, sizeof s.owners, "the owners");
    in.get(s.diplomacy, sizeof s.diplomacy, "the diplomacy matrix");

    int32_t n = 0;
    if (!in.getInt(n, "the planet count")) return;
    if (n < SAVE_PLANETS_MIN || n > PLANET_HARD_NUM) {
        in.fail(GAMELOAD_BAD_COUNT, "planet count %d outside %d..%d", n, SAVE_PLANETS_MIN, PLANET_HARD_NUM);
        return;
    }
    const size_t rowBytes = sizeof(CPlanet) + sizeof(CPlanetOwner) * OWNER_SLOTS;
    if (static_cast<size_t>(n) > in.left() / rowBytes) {
        in.fail(GAMELOAD_TRUNCATED, "file ends inside the %d planets", n);
        return;
    }
    s.planetCount = n;
    s.planets.resize(static_cast<size_t>(n));
    s.planetOwners.resize(static_cast<size_t>(n) * OWNER_SLOTS);
    in.get(s.planets.data(), sizeof(CPlanet) * s.planets.size(), "the planets");
    in.get(s.planetOwners.data(), sizeof(CPlanetOwner) * s.planetOwners.size(), "the planet owners");

    researchLoad(in);
    personnelLoad(in);
    audienceLoad(in);
    councilLoad(in);
    militaryLoad(in);
    reformLoad(in);
    scenarioLoad(in);
    if (!in.ok()) return;
    s.reportsResult = s.reports.load(in);
    if (in.ok() && in.left() > 0) logWarning("[gameLoad] %zu bytes after the reports ignored\n", in.left());
}

/** Checks the texts and the stored ids that the game uses as indices. */
void saveValidate(CSaveReader& in, CSaveStaging& s)
{
    const int32_t planetLast = s.planetCount - 1;
    const int32_t personLast = personnelLoadedCount() > 0 ? personnelLoadedCount() - 1 : 0;

    const CGame& g = s.game;
    saveCheckText(in, g.customDynasty.houseName, sizeof g.customDynasty.houseName, "the dynasty name", 0);
    saveCheckText(in, g.customDynasty.rulerName, sizeof g.customDynasty.rulerName, "the ruler name", 0);
    saveCheckRange(in, g.difficulty, 1, 9, "difficulty", 0);
    saveCheckRange(in, g.capitalPlanet, 0, planetLast, "capital", 0);
    saveCheckRange(in, g.secondaryCapitalPlanet, 0, planetLast, "secondary capital", 0);
    saveCheckRange(in, g.explorationCentre, 0, planetLast, "exploration centre", 0);

    for (int32_t r = 0; r < POP_SLOTS; ++r) {
        saveCheckText(in, s.pops[r].name, sizeof s.pops[r].name, "race name", r);
        saveCheckText(in, s.pops[r].namePlural, sizeof s.pops[r].namePlural, "race plural", r);
    }
    for (int32_t o = 0; o < OWNER_SLOTS; ++o) {
        COwner& ow = s.owners[o];
        saveCheckText(in, ow.name, sizeof ow.name, "owner name", o);
        saveCheckText(in, ow.crest, sizeof ow.crest, "owner crest", o);
        saveCheckText(in, ow.crestSmall, sizeof ow.crestSmall, "owner small crest", o);
        saveCheckText(in, ow.portrait, sizeof ow.portrait, "owner portrait", o);
        saveCheckText(in, ow.portraitBackground, sizeof ow.portraitBackground, "owner portrait background", o);
        saveCheckRange(in, ow.race, 0, POP_SLOTS - 1, "owner race", o);
        saveCheckRange(in, ow.homePlanet, 0, planetLast, "owner home planet", o);
        saveCheckRange(in, ow.protectorOwner, 0, OWNER_SLOTS - 1, "owner protector", o);
        saveCheckRange(in, ow.diplomatCache, 0, personLast, "owner diplomat", o);
        if (!in.ok()) return;
    }
    for (int32_t i = 0; i < s.planetCount && in.ok(); ++i) {
        const CPlanet& p = s.planets[static_cast<size_t>(i)];
        saveCheckText(in, p.name, sizeof p.name, "planet name", i);
        saveCheckRange(in, p.id, i, i, "planet id", i);
        saveCheckRange(in, p.laneCount, 0, SAVE_LANES_MAX, "lane count", i);
        for (int32_t l = 0; l < p.laneCount && l < SAVE_LANES_MAX; ++l)
            saveCheckRange(in, p.lanes[l], 1, planetLast, "lane", i);
        saveCheckRange(in, p.owner, 0, OWNER_SLOTS - 1, "planet owner", i);
        saveCheckRange(in, p.shownOwner, 0, OWNER_SLOTS - 1, "shown owner", i);
        saveCheckRange(in, p.fiefHouse, 0, SAVE_HOUSE_LAST, "fief house", i);
        saveCheckRange(in, p.governor, 0, personLast, "governor", i);
    }
    if (!in.ok()) return;
    militaryShipsLoadValidate(in, s.game, s.owners);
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

/** Diplomat slots for saves before 1170: 1 for every civilized owner, 2..4 for the
 *  first three major races. */
void saveUpgradeDiplomatSlots()
{
    int32_t majors = 0;
    for (int32_t o = 0; o < OWNER_SLOTS; ++o) {
        COwner& ow = owners[o];
        if (o == OWNER_EMPIRE || !ow.exists || !ow.civilizedFlag) continue;
        ow.diplomatSlot = SAVE_DIPLOMAT_SLOT_OTHER;
        if (!ow.majorRace) continue;
        if (majors < SAVE_DIPLOMAT_MAJOR_SLOTS) {
            ow.diplomatSlot = static_cast<uint8_t>(SAVE_DIPLOMAT_SLOT_FIRST_MAJOR + majors);
            ++majors;
        } else {
            logFatalError("[personnelNewGame] Too many major races! - out of DIPLOMAT_ positions!\n");
        }
    }
}

/** The upgrade steps of a file older than the written version, in order. */
void saveUpgrade(int32_t version)
{
    if (version < SAVE_VERSION_DEPARTMENTS) {
        logNotice("[gameLoad] Upgrade of save version %d: ministries and High Command\n", version);
        departmentUpdateAll();
        militaryHighCommandAfterLoad();
    }
    if (version < SAVE_VERSION_XENO_EXPERTS) {
        logNotice("[gameLoad] Upgrade of save version %d: xeno experts and laws\n", version);
        personnelRemoveOfficialsWithOffice(SAVE_OFFICE_XENO_EXPERT);
        game.GBONUSDefault[SAVE_GBONUS_UPGRADED] = SAVE_GBONUS_UPGRADED_VALUE;
        lawApplyEffects();
    }
    if (version < SAVE_VERSION_DIPLOMATS) {
        logNotice("[gameLoad] Upgrade of save version %d: diplomat positions\n", version);
        saveUpgradeDiplomatSlots();
        personnelRemoveOfficialsWithOffice(SAVE_OFFICE_DIPLOMAT);
        personnelClearReserved88();
    }
}

/** Replaces the running game with the staging copy and rebuilds the derived state. */
int32_t saveCommit(CSaveStaging& s)
{
    const int32_t keptMusic = game.music;
    // The shared header holds the loaded file's summary, as after a probe.
    saveHeader = s.header;
    gameLoadResetResearch();
    for (int32_t i = 1; i <= 3; ++i) expansionActive[i] = s.header.expansion[i] ? 1 : 0;

    game = s.game;
    rules = s.rules;
    std::memcpy(pops, s.pops, sizeof pops);
    // The file holds every owner slot whole, so the saved images replace them all.
    std::memcpy(owners, s.owners, sizeof owners);
    std::memcpy(diplomacy, s.diplomacy, sizeof diplomacy);
    const int32_t n = s.planetCount;
    std::memcpy(planets, s.planets.data(), sizeof(CPlanet) * static_cast<size_t>(n));
    std::memcpy(planetOwners, s.planetOwners.data(), sizeof(CPlanetOwner) * s.planetOwners.size());
    // Slots beyond the loaded galaxy hold nothing of the previous game.
    for (int32_t i = n; i < PLANET_HARD_NUM; ++i) planetReset(planets[i], i);
    std::memset(planetOwners[n], 0, sizeof(planetOwners[0]) * static_cast<size_t>(PLANET_HARD_NUM - n));
    ownerCount = OWNER_SLOTS;
    PLANET_NUM = n;
    lastPlanet = n - 1;

    houseLoadCommit();
    researchLoadCommit();
    personnelLoadCommit();
    audienceLoadCommit();
    councilLoadCommit();
    militaryLoadCommit();
    reformLoadCommit();
    scenarioLoadCommit();
    reportPage = std::move(s.reports);

    fixMilitaryShip_RedefineDefineAll();
    shipApplyModernizationsAll();
    squadronComputeStatsAll();
    saveUpgrade(s.header.saveVersion);
    game.musicSeen = keptMusic;
    gameLoadRefreshDefinitions();
    return s.reportsResult == 1 ? GAMELOAD_OK : GAMELOAD_REPORTS;
}

}  // namespace

// [SECTION] Loading

/** Loads a saved game from bytes in memory. */
int32_t gameLoadFromMemory(const uint8_t* data, size_t size, const char* name)
{
    if (name == nullptr) name = "";
    std::unique_ptr<CSaveStaging> staging(new CSaveStaging());
    CSaveReader in(data, data != nullptr ? size : 0);
    saveParse(in, *staging);
    if (in.ok()) saveValidate(in, *staging);
    if (!in.ok()) {
        logError("[gameLoad] \"%s\" refused (%d): %s\n", name, in.error, in.reason.c_str());
        saveLoadErrorSound();
        return in.error;
    }
    return saveCommit(*staging);
}

/** Loads a saved game from a file. */
int32_t gameLoad(const char* path)
{
    const char* name = path != nullptr ? path : "";
    logNotice("[gameLoad] %s\n", name);
    std::string bytes;
    const int32_t read = fileReadBounded(name, bytes, SAVE_FILE_MAX);
    if (read == FILEREAD_TOO_LARGE) {
        logError("[gameLoad] \"%s\" refused (%d): larger than any saved game\n", name, GAMELOAD_TOO_LARGE);
        saveLoadErrorSound();
        return GAMELOAD_TOO_LARGE;
    }
    if (read != FILEREAD_OK) {
        logError("[gameLoad] Failed to open file \"%s\" (%s).\n", name, fileReadResultText(read));
        saveLoadErrorSound();
        return GAMELOAD_CANNOT_OPEN;
    }
    return gameLoadFromMemory(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), name);
}
