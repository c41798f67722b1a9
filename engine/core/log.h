// log.h: the program's one log ("logs.txt" plus the messages kept in memory).
//
// Declarations only for now; the implementation comes with the engine core.
#pragma once
#include <cstdint>

#define VK_PRINTF(fmt, args) __attribute__((format(printf, fmt, args)))

void logNotice(const char* format, ...) VK_PRINTF(1, 2);
void logDev(const char* format, ...) VK_PRINTF(1, 2);
void logWarning(const char* format, ...) VK_PRINTF(1, 2);
void logError(const char* format, ...) VK_PRINTF(1, 2);
void logFatalError(const char* format, ...) VK_PRINTF(1, 2);
void logPrintf(const char* format, ...) VK_PRINTF(1, 2);
