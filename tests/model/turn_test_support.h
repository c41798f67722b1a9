// turn_test_support.h: a fixture that builds new games in a temporary game folder with
// the repository's data and the rules' start-up as the game runs it (the shipped balance
// values included), and the invariants every game must keep after set-up and after every
// turn.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/dice.h"
#include "engine/core/log.h"
#include "game/flow/endturn.h"
#include "game/flow/gamestate.h"
#include "game/flow/newgame.h"
#include "game/flow/startup.h"
#include "game/flow/turnsteps.h"
#include "game/model/app_values.h"
#include "game/model/deftables.h"
#include "game/model/delaunay.h"
#include "game/model/invariants.h"
#include "game/model/records.h"
#include "game/model/report.h"
#include "tests/support/autoplay/autoplay.h"
#include "tests/support/core/temp_folders.h"

/** A clean game state in a temporary game folder; newGameWith builds a game. */
class TurnTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folders = std::make_unique<CTempFolders>(true);
        folders->writeFile("tmp/keep.txt", "");
        delaunaySetTempFolder(folders->gameFolder() + "tmp");
        startAgain();
    }
    void TearDown() override
    {
        delaunaySetTempFolder("");
        gameStateResetAll();
        appValuesReset();
        folders.reset();
    }
    /** The state of a program just started: every piece of game state reset, then the
     *  rules' start-up (the tables a reset empties, the balance). Before a new game or a
     *  load that must find what the game's own start finds. */
    static void startAgain()
    {
        gameStateResetAll();
        gameRulesStartup();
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

/** Invariants of the records at any time in a game: those a load checks
 *  (game/model/invariants.h: ids in range, no negative populations or cities, no NaN),
 *  and in the games the tests play also a capital and a name for every planet. Returns
 *  the first broken one, or "". */
inline std::string turnCheckInvariants()
{
    if (lastPlanet != PLANET_NUM - 1) return "planet count";
    const std::string broken = gameRecordsInvariantBroken(gameRecordsLive());
    if (!broken.empty()) return broken;
    for (int32_t i = 1; i <= lastPlanet; ++i)
        if (planets[i].systemKind == SYSTEMKIND_NORMAL && std::string(planets[i].name) == "ERROR")
            return "planet named ERROR";
    if (game.capitalPlanet < 1) return "capital";
    return "";
}
