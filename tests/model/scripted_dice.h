// scripted_dice.h: dice that answer from a script, for tests of rules that take a dice
// source.
#pragma once
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/core/dice.h"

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
