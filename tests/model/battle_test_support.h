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
#include "game/flow/gamestate.h"
#include "game/model/records.h"
#include "military/model/battle_sim.h"
#include "military/model/ships.h"
#include "military/model/squadrons.h"

/** Dice that answer from a script, then with a fixed rule: the lowest value of the range
 *  (every roll "succeeds"), the highest (every roll fails) or a private generator. Every
 *  call is recorded with its range. */
class CScriptedDice final : public CDiceSource {
public:
    enum Fallback { LOWEST, HIGHEST, RANDOM };
    explicit CScriptedDice(Fallback f = LOWEST, uint32_t seed = 1) : m_fallback(f), m_random(seed) {}
    /** Queues values (each is clamped into the range asked for). */
    void push(std::initializer_list<int32_t> values)
    {
        for (int32_t v : values) m_script.push_back(v);
    }
    int32_t range(int32_t min, int32_t max) override
    {
        calls.emplace_back(min, max);
        if (min > max) return min;
        if (!m_script.empty()) {
            const int32_t v = m_script.front();
            m_script.pop_front();
            return v < min ? min : (v > max ? max : v);
        }
        if (m_fallback == LOWEST) return min;
        if (m_fallback == HIGHEST) return max;
        return m_random.range(min, max);
    }
    size_t scriptLeft() const { return m_script.size(); }
    std::vector<std::pair<int32_t, int32_t>> calls;

private:
    Fallback m_fallback;
    CLocalDice m_random;
    std::deque<int32_t> m_script;
};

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
        std::strncpy(s.name, "Test", sizeof s.name);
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
