// military_test_support.h: what the military turn tests share: a small hand-made galaxy
// of planets in a row, the Empire and two alien owners, the fleets of a new game, and
// helpers that place forces and read the reports.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "court/model/court_services.h"
#include "engine/core/log.h"
#include "game/model/planet_rules.h"
#include "game/model/records.h"
#include "game/model/report.h"
#include "military/model/fleets.h"
#include "military/model/military_services.h"
#include "military/model/military_turn.h"
#include "military/model/space_battle.h"
#include "tests/model/small_map_support.h"

/** Alien owners of the fixture: a civilized major race and the Arachnids. */
constexpr int32_t TEST_RACE = OWNER_MAJOR_FIRST;
constexpr int32_t TEST_BUGS = OWNER_ARACHNIDS;

/** Planets 1..n-1 in a row (lanes i - i+1), all in sector 1, owned by nobody; the
 *  Empire and two alien owners active. */
class MilitaryTest : public SmallMapTest {
protected:
    void SetUp() override { makeMap(6); }

    void makeMap(int32_t n)
    {
        SmallMapTest::makeMap(n);
        for (int32_t i = 0; i < n; ++i) {
            std::snprintf(planets[i].name, sizeof planets[i].name, "P%d", i);
            planetGeometry[i].sector = 1;
        }
        for (int32_t i = 1; i + 1 < n; ++i) lane(i, i + 1);
        for (int32_t o : {OWNER_EMPIRE, TEST_RACE, TEST_BUGS}) {
            owners[o].exists = owners[o].aiActive = 1;
            owners[o].invasionTroopsPerTurn = 30;
            std::snprintf(owners[o].name, sizeof owners[o].name, "Owner%d", o);
        }
        owners[TEST_RACE].civilized = 1;
        for (auto& row : diplomacy)
            for (CDiplomacy& d : row) d.minOffensivePowerDiff = 300;
        game.turn = 10;
    }
    /** War (both directions) between two owners, optionally with a truce. */
    static void war(int32_t a, int32_t b, bool truce = false)
    {
        diplomacy[a][b].war = diplomacy[b][a].war = 1;
        diplomacy[a][b].truce = diplomacy[b][a].truce = truce ? 1 : 0;
    }
    /** A planet owned by an owner, who also holds its orbit. */
    static void own(int32_t planet, int32_t owner)
    {
        planets[planet].owner = owner;
        planets[planet].shownOwner = owner;
    }
    /** The fleets of a new game with their officers (the court creates the persons). */
    static void makeFleets()
    {
        personnelClearAll();
        militaryFleetNewGame();
    }
    /** Titles of the reports of the page, in order. */
    static std::vector<std::string> reportTitles()
    {
        std::vector<std::string> out;
        for (int32_t n = 1; n <= reportPage.count && n < REPORT_SLOTS; ++n) out.push_back(reportPage.reports[n].title);
        return out;
    }
    /** The first report of a kind, or an empty one. */
    static Report reportOfKind(int32_t kind)
    {
        for (int32_t n = 1; n <= reportPage.count && n < REPORT_SLOTS; ++n)
            if (reportPage.reports[n].kind == kind) return reportPage.reports[n];
        return Report{};
    }
};
