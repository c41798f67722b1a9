// shuffle_seed.h: the seed the test programs, benchmarks and fuzz targets give the shuffle
// source at their start (tests/support/start/shuffle_seed.cpp), and a scope for the tests
// that look at the random device itself.
#pragma once
#include <cstdint>

#include "engine/core/shuffle.h"

/** The shuffle source's test seed. */
constexpr uint32_t TEST_SHUFFLE_SEED = 20260301u;

/** While it lives, the shuffle source draws from the system's random device as in the
 *  game; afterwards from the test seed again. */
class CShuffleDeviceScope {
public:
    CShuffleDeviceScope() { shuffleUseDevice(); }
    ~CShuffleDeviceScope() { shuffleSeedForTests(TEST_SHUFFLE_SEED); }
    CShuffleDeviceScope(const CShuffleDeviceScope&) = delete;
    CShuffleDeviceScope& operator=(const CShuffleDeviceScope&) = delete;
};
