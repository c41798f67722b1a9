// dice.h: the game's common dice.
//
// One project-owned generator with the classic 15-bit range (0..32767), so that a
// seed gives the same sequence of draws on every platform. Code that needs a
// repeatable sub-sequence draws a number, reseeds with a fixed or derived seed, does its
// work, and reseeds with the number drawn. The shuffled tables (the race order of a new
// game, the council's agenda slots, the random technologies' order) do not draw from
// these dice: they come from the shuffle source (engine/core/shuffle.h), so in the game a
// seed replays the galaxy, but neither where the races settle nor the council's agendas
// (nor what follows from them).
#pragma once
#include <cstdint>

/** Largest value randomRand returns. */
constexpr int32_t RANDOM_MAX = 32767;

/** Sets the generator's state (the counterpart of the C library's srand). */
void randomSetSeed(uint32_t seed);
/** The generator's current state, for tests and for saving a sub-sequence. */
uint32_t randomGetState();
/** One draw in 0..RANDOM_MAX. */
int32_t randomRand();
/** Integer in min..max, both included; min > max returns min without drawing. */
int32_t randomRange(int32_t min, int32_t max);
/** Seeds the generator from the current time in seconds (called once at start-up). */
void randomSeed();

// [SECTION] Dice as values

/** A source of dice rolls that rules take as an argument, so that a caller decides
 *  whether they come from the game's dice, a private generator or a test script. */
class CDiceSource {
public:
    virtual ~CDiceSource() = default;
    /** Integer in min..max, both included; min > max returns min. */
    virtual int32_t range(int32_t min, int32_t max) = 0;
};

/** The game's common dice (randomRange) as a source. */
class CGameDice final : public CDiceSource {
public:
    int32_t range(int32_t min, int32_t max) override { return randomRange(min, max); }
};

/** A generator of its own with the same sequence as the game's dice for the same seed:
 *  rules seed one for a repeatable sub-sequence, screens and tools use one privately,
 *  and neither touches the game's dice. */
class CLocalDice final : public CDiceSource {
public:
    explicit CLocalDice(uint32_t seed = 1) : m_state(seed) {}
    int32_t range(int32_t min, int32_t max) override;
    /** The current state (the seed before the first draw). */
    uint32_t state() const { return m_state; }

private:
    uint32_t m_state;
};
