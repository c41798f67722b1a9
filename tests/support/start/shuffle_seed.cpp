// shuffle_seed.cpp: linked into every test program, benchmark and fuzz target: seeds the
// shuffle source (engine/core/shuffle.h) at program start, so that the shuffled tables of
// their games (the race order of a new game, the council's agenda, the random
// technologies) repeat with the game's seed as everything else does. A test of the random
// device itself turns the hook off with shuffleUseDevice and back on with
// shuffleSeedForTests(TEST_SHUFFLE_SEED).
#include "tests/support/start/shuffle_seed.h"

#include "engine/core/shuffle.h"

namespace {
/** Set before main: the shuffle source's hook holds only constant-initialized values. */
[[maybe_unused]] const bool g_shuffleSeeded = (shuffleSeedForTests(TEST_SHUFFLE_SEED), true);
}  // namespace
