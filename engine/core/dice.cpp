// dice.cpp: the game's common dice (see dice.h).
#include "engine/core/dice.h"

#include <ctime>

namespace {
// Linear congruential generator with the classic 15-bit output.
uint32_t g_randomState = 1;

/** One step of the generator: advances the state and returns 0..32767. */
inline int32_t diceStep(uint32_t& state)
{
    state = state * 214013u + 2531011u;
    return static_cast<int32_t>((state >> 16) & 0x7fffu);
}

/** min + r mod (max - min + 1) in 64 bits; min > max gives min. A draw (0..32767) is
 *  its own remainder for a wider range, and narrower ranges take the 32-bit remainder. */
inline int32_t diceFit(int32_t min, int32_t max, int32_t r)
{
    const int64_t span = static_cast<int64_t>(max) - static_cast<int64_t>(min) + 1;
    if (span > RANDOM_MAX) return static_cast<int32_t>(static_cast<int64_t>(min) + r);
    return static_cast<int32_t>(static_cast<int64_t>(min) + static_cast<uint32_t>(r) % static_cast<uint32_t>(span));
}
}  // namespace

/** Sets the generator's state. */
void randomSetSeed(uint32_t seed) { g_randomState = seed; }

/** The generator's current state. */
uint32_t randomGetState() { return g_randomState; }

/** One draw in 0..32767. */
int32_t randomRand() { return diceStep(g_randomState); }

/** Integer in min..max, both included; min > max returns min without drawing.
 *  The range arithmetic is 64-bit, so min and max may span the whole int32 range
 *  (a range wider than 32768 values still never yields its upper part). */
int32_t randomRange(int32_t min, int32_t max)
{
    if (min > max) return min;
    return diceFit(min, max, randomRand());
}

/** Seeds the generator from the current time in seconds. */
void randomSeed() { randomSetSeed(static_cast<uint32_t>(std::time(nullptr))); }

/** Integer in min..max from the private generator; min > max returns min without drawing. */
int32_t CLocalDice::range(int32_t min, int32_t max)
{
    if (min > max) return min;
    return diceFit(min, max, diceStep(m_state));
}
