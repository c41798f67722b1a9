// vk_assert.h: VK_ASSERT, for invariants of our own code that no input can break (a
// count we checked, a state our own calls keep). A broken one is a fault of the program:
// it is logged at fatal-error level with the condition and its place, and in Debug
// builds (the test builds) the program aborts at once, so tests and fuzzing stop on it.
// In other builds the caller goes on with its neutral result.
//
// Bad input (files, saves, the player) is never asserted: it is logged with the
// operation's name and refused.
#pragma once

/** Logs the broken invariant ("Broken invariant: <condition> at <file>:<line>: <message>")
 *  and aborts in Debug builds. */
void vkAssertFailed(const char* condition, const char* file, int line, const char* format, ...)
    __attribute__((format(printf, 4, 5)));

/** VK_ASSERT(condition, format, ...): the condition must hold; the message says what broke. */
#define VK_ASSERT(condition, ...)                                                                                      \
    do {                                                                                                               \
        if (!(condition)) vkAssertFailed(#condition, __FILE__, __LINE__, __VA_ARGS__);                                 \
    } while (0)
