// vk_assert.cpp: the failure path of VK_ASSERT (see vk_assert.h).
#include "engine/core/vk_assert.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "engine/core/log.h"

/** Logs the broken invariant and aborts in Debug builds. */
void vkAssertFailed(const char* condition, const char* file, int line, const char* format, ...)
{
    char message[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof message, format, args);
    va_end(args);
    logFatalError("Broken invariant: %s at %s:%d: %s\n", condition, file, line, message);
#ifdef VK_ASSERT_ABORTS
    std::abort();
#endif
}
