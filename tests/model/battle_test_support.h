// battle_test_support.h: what the battle tests share: a scripted dice source and a small
// world of hand-made ship models and designs.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/core/dice.h"
#include "engine/core/utf8.h"
#include "tests/model/scripted_dice.h"
#include "game/flow/gamestate.h"
#include "game/model/records.h"
#include "military/model/battle_sim.h"
#include "military/model/ships.h"
#include "military/model/squadrons.h"

/** A world with the Empire (owner 1) and owner 4, the hull tables, and hand-made ships. */
class BattleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gameStateResetAll();
        owners[OWNER_EMPIRE].exists = owners[4].exists = 1;
        militaryShipDefineAll(false);
        militaryShips.assign(1, CShip{});
        militarySquadrons.assign(1, CSquadron{});
    }
    void TearDown() override { gameStateResetAll(); }

    /** A ship model of an owner on a hull row with the given statistics and abilities. */
    static int32_t makeShip(int32_t owner, int32_t hp, int32_t shields, int32_t damage, int32_t armour = 0,
                            std::initializer_list<int32_t> abilities = {}, int32_t hullRow = 1)
    {
        CShip s{};
        s.owner = owner;
        s.active = 1;
        s.hullRow = hullRow;
        utf8CopyMayFillField(s.name, "Test");
        s.stats[SHIPSTAT_HP] = hp;
        s.stats[SHIPSTAT_SHIELDS] = shields;
        s.stats[SHIPSTAT_DAMAGE] = damage;
        s.stats[SHIPSTAT_ARMOR] = armour;
        for (int32_t a : abilities) s.systems[a] = 1;
        s.ownIndex = static_cast<int32_t>(militaryShips.size());
        militaryShips.push_back(s);
        return s.ownIndex;
    }
    /** A produced design of an owner with ship models in its first slots, computed. */
    static int32_t makeDesign(int32_t owner, std::initializer_list<int32_t> ships)
    {
        CSquadron d{};
        d.owner = owner;
        int32_t k = 0;
        for (int32_t s : ships) d.slots[k++].ship = s;
        militarySquadrons.push_back(d);
        const int32_t i = static_cast<int32_t>(militarySquadrons.size()) - 1;
        squadronComputeStats(i);
        return i;
    }
    static CSquadron& design(int32_t i) { return militarySquadrons[static_cast<size_t>(i)]; }
};
