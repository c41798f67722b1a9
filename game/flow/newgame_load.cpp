// newgame_load.cpp: the data files of a new game: the game mode ("data/gamemode.ini"),
// the owners ("data/owner.ini") with their descriptions, and the races ("data/pop.ini").
// Every index read from these files is range-checked; a bad value is logged and
// replaced by a safe default.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "engine/core/file.h"
#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "game/flow/newgame.h"
#include "game/flow/turnsteps.h"
#include "game/model/rules.h"
#include "military/model/military_services.h"
#include "menus/model/menus_services.h"

namespace {

/** Military value given to owners of type 20. */
constexpr int32_t NEWGAME_MAJOR_ARMY_VALUE = 90;
/** Most installations or troops an owner's planets may be allowed ("standarddefence" and
 *  the other three limits): with the fortress and difficulty factors (x 7.5 at most) on
 *  every planet of the galaxy the totals stay inside int32. The shipped data uses 20..900. */
constexpr int32_t NEWGAME_PLANET_LIMIT_MAX = 100000;
/** Range of an owner's ground combat bonus in percent (the shipped data uses 0..40). */
constexpr int32_t NEWGAME_GROUND_BONUS_MIN = -100;
constexpr int32_t NEWGAME_GROUND_BONUS_MAX = 1000;

/** A value read from a data table's key, clamped to lo..hi; a value outside is logged. */
int32_t newgameBounded(int32_t v, const char* file, const char* section, const char* key, int32_t lo, int32_t hi)
{
    if (v >= lo && v <= hi) return v;
    const int32_t bounded = std::clamp(v, lo, hi);
    logError("[newgame] %s [%s] %s = %d outside %d..%d, using %d\n", file, section, key, v, lo, hi, bounded);
    return bounded;
}

/** An integer key of a data table, clamped to lo..hi; a value outside is logged. */
int32_t newgameBoundedInt(const char* file, const char* section, const char* key, const char* def, int32_t lo,
                          int32_t hi)
{
    return newgameBounded(iniGetInt(file, section, key, def), file, section, key, lo, hi);
}

/** A colour channel read from the file, clamped to 0..255. */
int32_t newgameChannel(const char* file, const char* section, const char* key)
{
    return std::clamp(iniGetInt(file, section, key, "0"), 0, 255);
}

}  // namespace

/** The owner sections of the file, slot by slot. */
void newgameLoadOwners(const char* file, bool loadAll)
{
    char section[16];
    for (int32_t o = 0; o < ownerCount && o < OWNER_SLOTS; ++o) {
        std::snprintf(section, sizeof(section), "%d", o);
        const int32_t type = iniGetInt(file, section, "type", "0");
        if (!loadAll && type == 0) {
            if (newgameVerbose) logNotice("[newgame] Skipped load race %d\n", o);
            continue;
        }
        COwner& ow = owners[o];
        COwnerDescription& desc = ownerDescriptions[o];
        ow.id = o;
        desc.texts[5] = iniGetString(file, section, "homeplanet", "");
        if (desc.texts[5].size() > 31) desc.texts[5].resize(31);
        desc.namedHomeworld = desc.texts[5].empty() ? 0 : 1;
        int32_t homeType = iniGetInt(file, section, "homeplanettype", "0");
        if (homeType < 0 || homeType > PLANETTYPE_LAST) {
            logError("newGame() invalid home planet type (%d)! owner:%d\n", homeType, o);
            homeType = 0;
        }
        desc.homeworldType = homeType;
        const std::string crest = iniGetString(file, section, "crest", "");
        utf8CopyTerminated(ow.crest, crest.c_str());
        utf8CopyTerminated(ow.crestSmall, iniGetString(file, section, "crest32", crest.c_str()));
        ow.crestFixedColours = iniGetInt(file, section, "crestfixedcolors", "0") != 0 ? 1 : 0;
        ow.colour[0][0] = newgameChannel(file, section, "r");
        ow.colour[0][1] = newgameChannel(file, section, "g");
        ow.colour[0][2] = newgameChannel(file, section, "b");
        ow.colour[1][0] = newgameChannel(file, section, "r2");
        ow.colour[1][1] = newgameChannel(file, section, "g2");
        ow.colour[1][2] = newgameChannel(file, section, "b2");
        utf8CopyTerminated(ow.name, iniGetString(file, section, "name", ""));
        ow.raceIndex = static_cast<uint8_t>(std::clamp(type, 0, 255));
        ow.keepAlive = iniGetInt(file, section, "cansurvivewithoutplanets", "0") != 0 ? 1 : 0;
        int32_t race = iniGetInt(file, section, "race", "0");
        if (race < 0 || race >= POP_SLOTS) {
            logError("newGame() invalid race id (%d)! owner:%d\n", race, o);
            race = 0;
        }
        ow.race = race;  // 0 stays: it means the owner's own id (ownerRaceOf resolves it)
        utf8CopyTerminated(ow.portrait, iniGetString(file, section, "raceportrait", NEWGAME_DEFAULT_PORTRAIT));
        const std::string bg = iniGetString(file, section, "raceportraitbackground", "");
        utf8CopyTerminated(ow.portraitBackground,
                           (!bg.empty() && fExists(bg.c_str())) ? bg.c_str() : NEWGAME_DEFAULT_PORTRAIT_BG);
        ow.cultureId = iniGetInt(file, section, "culture", "0");
        // The key says ground combat, but its value is written to OSTAT entry 1, the base
        // cities output: it lands in the cities' output, not in a combat bonus (until the end
        // of turn puts the owner's row back to its defaults).
        ow.OSTAT[OSTAT_CITIES_OUTPUT] =
            newgameBounded(truncateToInt32(iniGetFloat(file, section, "groundcombatbonus", "0")), file, section,
                           "groundcombatbonus", NEWGAME_GROUND_BONUS_MIN, NEWGAME_GROUND_BONUS_MAX);
        const int32_t limit = NEWGAME_PLANET_LIMIT_MAX;
        ow.maxDefences = newgameBoundedInt(file, section, "standarddefence", "20", 0, limit);
        ow.maxDefencesHome = newgameBoundedInt(file, section, "homeworlddefence", "50", 0, limit);
        ow.maxTroops = newgameBoundedInt(file, section, "standardinfantry", "100", 0, limit);
        ow.maxTroopsHome = newgameBoundedInt(file, section, "homeworldinfantry", "300", 0, limit);

        if (o == OWNER_REBELS) ow.civilized = 1;
        if (type == OWNERTYPE_MAJOR || o == OWNER_EMPIRE) {
            ow.civilized = 1;
            ow.majorRace = 1;
        }
        if (type == OWNERTYPE_MINOR) {
            ow.civilized = 1;
            ow.minorRace = 1;
        }
        if (type == OWNERTYPE_MAJOR_ARMY) {
            ow.civilized = 1;
            ow.majorRace = 1;
            ow.luxuryRatio = NEWGAME_MAJOR_ARMY_VALUE;
        }
        if (o == 0) {
            ow.civilized = 0;
            ow.name[0] = '\0';
        }
        if (ow.civilized) ow.civilizedFlag = (o == OWNER_REBELS) ? 0 : 1;
        if (o == OWNER_EMPIRE) ow.ownerFlag1109 = 1;
        if (o == OWNER_ANNIHILATORS) ow.ownerFlag1108 = 0;
        if ((o >= 4 && o <= 7) || o == 14) {
            ow.reserved1308[1] = 1;  // byte 1309
            ow.reserved1308[2] = 1;  // byte 1310: devastation
        }
        if (o >= 5 && o <= 7) ow.reserved1308[4] = 1;                        // byte 1312
        if (o == OWNER_ARACHNIDS) ow.reserved1308[3] = 1;                    // byte 1311
        if (ow.civilized || o == OWNER_SPREADING_B) ow.reserved1308[5] = 1;  // byte 1313
        if (o == OWNER_SPREADING_B) ow.reserved1308[6] = 1;                  // byte 1314
        if (game.difficulty > 4) {
            const int32_t d = game.difficulty - 4;
            ow.maxDefences = truncateToInt32((1.0f + 0.1f * d) * ow.maxDefences);
            ow.maxDefencesHome = truncateToInt32((1.0f + 0.05f * d) * ow.maxDefencesHome);
        }
        if (o == OWNER_EMPIRE) ow.maxInfrastructureLevel = 1;
        else if (ow.majorRace) ow.maxInfrastructureLevel = 3;
        else if (ow.civilized) ow.maxInfrastructureLevel = 1;
        else ow.maxInfrastructureLevel = 0;
        if (newgameVerbose) logNotice("[newgame] - load race: %s (status: %d)\n", ow.name, type);
    }
}

/** The owner descriptions as the owner file gave them last time, and the file's bytes
 *  then: a load whose owner file is byte for byte the same takes them from here instead
 *  of looking the 31 owners up again (the same texts, for a fraction of the time). */
struct COwnerDescriptionCache {
    bool valid = false;
    std::string fileBytes;
    int32_t ownerLimit = 0;            ///< the owner loop's bound then (ownerCount)
    bool described[OWNER_SLOTS] = {};  ///< the owner file gave the owner a race, so texts
    std::string texts[OWNER_SLOTS][NEWGAME_OWNER_DESCRIPTION_KEYS];
};

/** The five lore texts of every owner that names a race, read again from the owner
 *  file at every load. */
void ownerReloadDescriptions()
{
    const char* file = NEWGAME_OWNER_FILE;
    logNotice("Reload %s (partial, for description)\n", file);
    static const char* KEYS[NEWGAME_OWNER_DESCRIPTION_KEYS] = {
        "description", "description_biology", "description_society", "description_history", "description_technology"};
    static COwnerDescriptionCache* const cache = new COwnerDescriptionCache();
    const int32_t limit = std::min(ownerCount, OWNER_SLOTS);
    std::string bytes;
    const bool read = fileReadBounded(file, bytes, FILE_READ_MAX) == FILEREAD_OK;
    // Unsaved changes of the ini store to the owner file would not be in its bytes.
    const bool storeChanged = iniIsCurrentFile(file) && iniIsModified();
    if (read && !storeChanged && cache->valid && cache->ownerLimit == limit && cache->fileBytes == bytes) {
        for (int32_t o = 0; o < limit; ++o)
            if (cache->described[o])
                for (int32_t k = 0; k < NEWGAME_OWNER_DESCRIPTION_KEYS; ++k)
                    ownerDescriptions[o].texts[k] = cache->texts[o][k];
        return;
    }
    char section[16];
    for (int32_t o = 0; o < limit; ++o) {
        std::snprintf(section, sizeof(section), "%d", o);
        cache->described[o] = iniGetInt(file, section, "race", "0") != 0;
        if (!cache->described[o]) continue;
        for (int32_t k = 0; k < NEWGAME_OWNER_DESCRIPTION_KEYS; ++k) {
            ownerDescriptions[o].texts[k] = iniGetString(file, section, KEYS[k], "");
            cache->texts[o][k] = ownerDescriptions[o].texts[k];
        }
    }
    cache->valid = read && !storeChanged;
    cache->ownerLimit = limit;
    cache->fileBytes.swap(bytes);
}

/** Reads the game mode, sizes the galaxy, loads the owners and the races. */
void newgameLoadSetup()
{
    game.budgetChangesAllowed = budgetChangesAllowedAt(game.difficulty);

    logNotice("Load gamemode.ini\n");
    PLANET_NUM = newgamePlanetCountFor(galaxySize);
    if (PLANET_NUM > PLANET_HARD_NUM) {
        logError("[newgame] Number of planets exceeded %d/%d. Trimmed.\n", PLANET_NUM, PLANET_HARD_NUM);
        PLANET_NUM = PLANET_HARD_NUM;
    }
    lastPlanet = PLANET_NUM - 1;

    const char* gm = NEWGAME_GAMEMODE_FILE;
    char section[16];
    std::snprintf(section, sizeof(section), "%d", game.gameMode);
    game.rebellionReadiness = iniGetInt(gm, section, "rebelSetupReadiness", "0");
    annihilatorsStartTurn = truncateToInt32(iniGetFloat(gm, section, "annihilatorsstartturn", "500"));
    if (annihilatorsStartTurn != 0 && game.difficulty >= 7)
        annihilatorsStartTurn = game.gameMode == GAMEMODE_DEFENDER ? 450 : 300;
    eSR = iniGetInt(gm, section, "enableSpecialRaces", "1");
    cMaR = 3;
    cMiR = 4;
    testerGameMode = iniGetInt(gm, section, "testermode", "0");
    if (testerGameMode) logNotice("newGame - Tester game mode (might be unplayable).\n");
    game.treasury = iniGetInt(gm, section, "playermoney", "2000");
    // Each free exploration explores one more system: never more than the galaxy's planets.
    setupFreeExploration = newgameBoundedInt(gm, section, "setupFreeExploration", "20", 0, PLANET_HARD_NUM - 1);
    rules.victoryConditionType = iniGetInt(gm, section, "victoryConditionType", "1");
    rules.victoryPointsReq = newgameBoundedInt(gm, section, "victoryPointsReq", "15", 0, VICTORYSLOTS);
    researchlevel = iniGetInt(gm, section, "researchlevel", "0");
    researchpoints = newgameBoundedInt(gm, section, "researchpoints", "0", 0, INT32_MAX);

    rules.audienceFrequency = gameSpeed == GAMESPEED_QUICK  ? AUDIENCEFREQUENCY_QUICK
                              : gameSpeed == GAMESPEED_LONG ? AUDIENCEFREQUENCY_LONG
                                                            : AUDIENCEFREQUENCY_STANDARD;

    if (game.empireAge == EMPIREAGE_OLD) {
        pregamePlanets = 50;
        game.audienceDayCounter = 9;
    } else {
        pregamePlanets = 1;
        game.audienceDayCounter = 1;
    }
    if (devSwitchOn(DEVSWITCH_HALF_GALAXY)) pregamePlanets = static_cast<int32_t>(PLANET_NUM * 0.5);
    if (devSwitchOn(DEVSWITCH_MOST_GALAXY)) pregamePlanets = static_cast<int32_t>(PLANET_NUM * 0.9);

    SetupTurn = devSwitchOn(DEVSWITCH_START_TURN_300) ? GAME_FIRST_TURN_LATE : GAME_FIRST_TURN;
    game.turn = SetupTurn;
    game.nextAudienceTurn = SetupTurn + 2;

    for (int32_t o = 0; o < OWNER_SLOTS; ++o) {
        ownerReset(owners[o]);
        ownerUpdateDiplomacyModifiers(owners[o]);
        ownerDescriptions[o] = COwnerDescription{};
    }
    newgameLoadOwners(NEWGAME_OWNER_FILE, true);
    ownerReloadDescriptions();

    const char* popFile = NEWGAME_POP_FILE;
    logNotice("Load %s\n", popFile);
    for (int32_t r = 0; r < POP_SLOTS; ++r) {
        CPop& pop = pops[r];
        pop.exists = 0;
        std::memset(pop.classFlags, 0, sizeof(pop.classFlags));
        std::snprintf(section, sizeof(section), "%d", r);
        const std::string name = iniGetString(popFile, section, "racename", "");
        if (name.empty()) continue;
        pop.exists = 1;
        utf8CopyTerminated(pop.name, name.c_str());
        utf8CopyTerminated(pop.namePlural, iniGetString(popFile, section, "racenamepl", "Aliens"));
        if (r >= 1 && r <= 16) pop.classFlags[0] = pop.classFlags[2] = 1;
        if (r >= 17 && r <= 19) pop.classFlags[3] = 1;
        if ((r >= 20 && r <= 26) || r >= 30) pop.classFlags[1] = pop.classFlags[2] = 1;
        if (r >= 27 && r <= 29) pop.classFlags[1] = pop.classFlags[3] = 1;
        if (newgameVerbose) logNotice("[newgame] - load pop: #%d %s (status: %d)\n", r, pop.name, pop.exists);
    }
}
