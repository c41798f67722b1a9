// shuffle.cpp: the shuffle source (see shuffle.h).
#include "engine/core/shuffle.h"

#include <chrono>
#include <exception>
#include <utility>

#include "engine/core/dice.h"
#include "engine/core/log.h"

namespace {
// Constant-initialized, so a test program may set the hook from a static initializer.
bool g_shuffleSeeded = false;
uint32_t g_shuffleTestSeed = 0;
bool g_shuffleNoDeviceLogged = false;

/** A 32-bit value from the system's random device; from the clock when it has none. */
uint32_t shuffleDeviceSeed()
{
    try {
        std::random_device device;
        return static_cast<uint32_t>(device());
    } catch (const std::exception& e) {
        if (!g_shuffleNoDeviceLogged) {
            g_shuffleNoDeviceLogged = true;
            logWarning("shuffleTwister - no random device (%s): seeded from the clock\n", e.what());
        }
        const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
        return static_cast<uint32_t>(static_cast<uint64_t>(ticks) ^ (static_cast<uint64_t>(ticks) >> 32));
    }
}

/** The test seed and the dice state mixed into one seed (a 64-bit finalizer, so that
 *  neighbouring states give unrelated twisters). */
uint32_t shuffleTestSeed()
{
    uint64_t z = (static_cast<uint64_t>(g_shuffleTestSeed) << 32) | randomGetState();
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    z ^= z >> 31;
    return static_cast<uint32_t>(z ^ (z >> 32));
}
}  // namespace

/** A twister seeded from the random device, or from the test seed and the dice state. */
std::mt19937 shuffleTwister() { return std::mt19937(g_shuffleSeeded ? shuffleTestSeed() : shuffleDeviceSeed()); }

/** An unbiased draw in 0..bound-1: draws at or above the largest multiple of bound are
 *  drawn again. */
uint32_t shuffleBelow(std::mt19937& twister, uint32_t bound)
{
    if (bound <= 1) return 0;
    const uint32_t limit = UINT32_MAX - (UINT32_MAX % bound);
    uint32_t r = static_cast<uint32_t>(twister());
    while (r >= limit) r = static_cast<uint32_t>(twister());
    return r % bound;
}

/** Fisher-Yates from the front. */
void shuffleValues(std::mt19937& twister, int32_t* values, size_t count)
{
    if (values == nullptr) return;
    for (size_t i = 1; i < count; ++i) {
        const size_t j = shuffleBelow(twister, static_cast<uint32_t>(i + 1));
        if (j != i) std::swap(values[i], values[j]);
    }
}

/** Test hook: repeatable twisters from seed and the dice state. */
void shuffleSeedForTests(uint32_t seed)
{
    g_shuffleTestSeed = seed;
    g_shuffleSeeded = true;
}

/** Test hook: twisters from the random device again. */
void shuffleUseDevice() { g_shuffleSeeded = false; }

/** Whether a test seed is set. */
bool shuffleSeededForTests() { return g_shuffleSeeded; }
