// fuzz_support.h: what every fuzz target does first for each input: the log kept in
// memory from the first input on (no file is written per input), and started over so
// that each input's messages stand alone.
#pragma once
#include "engine/core/log.h"

/** Starts an input: the first call turns the log's file off. Returns true on the first
 *  input, so that a target may set up its own state once. */
inline bool fuzzInputStart()
{
    static bool started = false;
    const bool first = !started;
    if (first) {
        started = true;
        logSetMemoryOnly(true);
    }
    logResetRun();
    return first;
}
