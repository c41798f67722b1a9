// shuffle.h: the shuffle source: the Mersenne twister (mt19937) that the game's shuffled
// tables are shuffled with (the race order of the planet set-up, the council's agenda slots,
// the random technologies' order, the random picker). It is seeded from the system's random
// device, so these orders are not reproducible from the game's seed, and a shuffle never
// draws from the game's dice (engine/core/dice.h): the draws after it stay where they are.
//
// A test hook makes it repeatable: after shuffleSeedForTests every twister is seeded from
// the test's seed and the game's dice state at that moment (read, never drawn), so the same
// seed and the same game give the same shuffles, whatever ran before in the process. The
// test programs, the benchmarks and the fuzz targets set it at their start
// (tests/support/start); the game itself never does.
#pragma once
#include <cstddef>
#include <cstdint>
#include <random>

/** A twister for one shuffle, or for the shuffles of one step that share a generator:
 *  seeded from the system's random device (from the clock when there is none), or, while
 *  a test seed is set, from that seed and the game's dice state. */
std::mt19937 shuffleTwister();

/** An unbiased draw in 0..bound-1 from the twister (0 for a bound of 0 or 1, without a draw). */
uint32_t shuffleBelow(std::mt19937& twister, uint32_t bound);

/** Shuffles values[0..count-1] uniformly (Fisher-Yates from the front: for each position i
 *  from 1 on, a uniform j in 0..i, then i and j exchanged when they differ). The same twister
 *  state gives the same order with every standard library. */
void shuffleValues(std::mt19937& twister, int32_t* values, size_t count);

/** Test hook: every later twister is seeded from seed and the game's dice state instead of
 *  the random device. Not a setting: only tests, benchmarks and fuzz targets call it. */
void shuffleSeedForTests(uint32_t seed);

/** Test hook: the twisters are seeded from the random device again (as in the game). */
void shuffleUseDevice();

/** Whether a test seed is set. */
bool shuffleSeededForTests();
