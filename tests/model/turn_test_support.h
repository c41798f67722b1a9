// turn_test_support.h: a fixture that builds new games in a temporary game folder with
// the repository's data, and the invariants every game must keep after set-up and
// after every turn.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/dice.h"
#include "engine/core/log.h"
#include "court/model/court_services.h"
#include "game/flow/endturn.h"
#include "game/flow/gamestate.h"
#include "game/flow/newgame.h"
#include "game/flow/turnsteps.h"
#include "game/model/deftables.h"
#include "game/model/delaunay.h"
#include "game/model/records.h"
#include "game/model/report.h"
#include "tests/support/core/temp_folders.h"

/** A clean game state in a temporary game folder; newGameWith builds a game. */
class TurnTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folders = std::make_unique<CTempFolders>(true);
        folders->writeFile("tmp/keep.txt", "");
        delaunaySetTempFolder(folders->gameFolder() + "tmp");
        gameStateResetAll();
        rareResourcesDefineAll();
        megastructuresDefineAll();
        projectsDefineAll();
        reformDefineAll();
        houseDefinitionsInit();
        honoraryTitleDefineAll();
    }
    void TearDown() override
    {
        delaunaySetTempFolder("");
        gameStateResetAll();
        folders.reset();
    }
    /** Builds a new game from a seed and the main set-up choices. */
    void newGameWith(uint32_t seed, int32_t size, int32_t mode, int32_t age = EMPIREAGE_YOUNG, int32_t difficulty = 4)
    {
        galaxySize = size;
        game.gameMode = mode;
        game.empireAge = age;
        game.difficulty = difficulty;
        randomSetSeed(seed);
        newGame();
    }
    /** Whether the log of this test holds a message containing the text. */
    static bool logged(const char* text)
    {
        for (const CLogMessage& m : engineLog.stored)
            if (m.text.find(text) != std::string::npos) return true;
        return false;
    }
    std::unique_ptr<CTempFolders> folders;
};

/** The reports of the turn (slots 1..count of the page). */
inline std::vector<Report> turnReports()
{
    std::vector<Report> out;
    for (int32_t n = 1; n <= reportPage.count && n < REPORT_SLOTS; ++n) out.push_back(reportPage.reports[n]);
    return out;
}

/** Invariants of the records at any time in a game: ids in range, counts consistent,
 *  no NaN, no negative populations. Returns the first broken one, or "". */
inline std::string turnCheckInvariants()
{
    char buf[256];
    if (PLANET_NUM < 2 || PLANET_NUM > PLANET_HARD_NUM || lastPlanet != PLANET_NUM - 1) return "planet count";
    int32_t counted[OWNER_SLOTS] = {};
    for (int32_t i = 1; i <= lastPlanet; ++i) {
        const CPlanet& p = planets[i];
        if (p.id != i) return "planet id";
        if (p.owner < 0 || p.owner >= OWNER_SLOTS) {
            std::snprintf(buf, sizeof(buf), "planet %d owner %d", i, p.owner);
            return buf;
        }
        if (p.shownOwner < 0 || p.shownOwner >= OWNER_SLOTS) return "shown owner";
        for (int32_t l = 0; l < p.laneCount; ++l)
            if (p.lanes[l] <= 0 || p.lanes[l] > lastPlanet) return "lane id";
        for (int32_t r = 0; r < POP_SLOTS; ++r)
            if (p.population[r] < 0) {
                std::snprintf(buf, sizeof(buf), "planet %d race %d population %d", i, r, p.population[r]);
                return buf;
            }
        if (std::isnan(p.developmentLevel) || std::isnan(p.storedInfrastructure)) return "NaN on planet";
        for (float c : p.cultureShares)
            if (std::isnan(c)) return "NaN culture";
        if (p.commBand < 1 || p.commBand > 5) return "comm band";
        if (p.loyalty < 0 && p.owner == OWNER_EMPIRE) return "negative loyalty";
        if (p.rebelSupport < 0) return "negative rebel support";
        if (p.systemKind == SYSTEMKIND_NORMAL) {
            if (p.type < 1 || p.type > PLANETTYPE_LAST) {
                std::snprintf(buf, sizeof(buf), "planet %d type %d", i, p.type);
                return buf;
            }
            if (std::string(p.name) == "ERROR") return "planet named ERROR";
            if (p.cities < 0 || p.abandonedCities < 0 || p.ruinedCities < 0) return "negative cities";
            ++counted[p.owner];
        }
    }
    for (int32_t o = 1; o < OWNER_SLOTS; ++o) {
        const COwner& ow = owners[o];
        if (ow.race < 0 || ow.race >= POP_SLOTS) return "owner race";
        if (ow.homePlanet < 0 || ow.homePlanet > lastPlanet) return "home planet";
        if (std::isnan(ow.growthFactor) || std::isnan(ow.militaryFactor)) return "NaN owner";
    }
    if (std::isnan(game.avgLoyalty) || std::isnan(game.avgRebelSupport) || std::isnan(game.focusPoints)) return "NaN game";
    if (game.capitalPlanet < 1 || game.capitalPlanet > lastPlanet) return "capital";
    (void)counted;
    return "";
}

/** Owner counts after ownersPlanetStats agree with the planets (owners 1..30). */
inline std::string turnCheckOwnerCounts()
{
    int32_t counted[OWNER_SLOTS] = {};
    for (int32_t i = 1; i <= lastPlanet; ++i)
        if (planets[i].systemKind == SYSTEMKIND_NORMAL) ++counted[planets[i].owner];
    for (int32_t o = 1; o < OWNER_SLOTS; ++o)
        if (owners[o].planetCount != counted[o]) {
            char buf[96];
            std::snprintf(buf, sizeof(buf), "owner %d count %d, planets %d", o, owners[o].planetCount, counted[o]);
            return buf;
        }
    return "";
}
