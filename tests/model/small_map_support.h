// small_map_support.h: a fixture of small hand-made maps for the turn-step tests: a row
// of ordinary Terran planets 1..n-1, 100 map units apart, the Empire's capital and the
// exploration centre at planet 1, and lanes drawn by hand.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "game/flow/gamestate.h"
#include "game/model/planet_rules.h"
#include "game/model/records.h"

/** A clean game state holding a small map (8 slots unless makeMap is called again). */
class SmallMapTest : public ::testing::Test {
protected:
    void SetUp() override { makeMap(8); }
    void TearDown() override { gameStateResetAll(); }

    /** Resets the game and lays out planets 1..n-1 in a row (slot 0 is no planet). */
    void makeMap(int32_t n)
    {
        gameStateResetAll();
        PLANET_NUM = n;
        lastPlanet = n - 1;
        for (int32_t i = 0; i < n; ++i) {
            planetReset(planets[i], i);
            planets[i].systemKind = i > 0 ? SYSTEMKIND_NORMAL : 0;
            planets[i].x = 100 * i;
            planets[i].y = 0;
            planets[i].type = PLANETTYPE_TERRAN;
        }
        game.capitalPlanet = 1;
        game.explorationCentre = 1;
        owners[OWNER_EMPIRE].exists = 1;
        owners[OWNER_EMPIRE].civilized = 1;
        owners[OWNER_EMPIRE].race = 1;
    }
    /** Joins two planets by a lane. */
    static void lane(int32_t a, int32_t b)
    {
        planets[a].lanes[planets[a].laneCount++] = static_cast<int16_t>(b);
        planets[b].lanes[planets[b].laneCount++] = static_cast<int16_t>(a);
    }
    /** Whether the log of this run holds a message containing the text. */
    static bool logged(const char* text)
    {
        for (const CLogMessage& m : engineLog.stored)
            if (m.text.find(text) != std::string::npos) return true;
        return false;
    }
};
