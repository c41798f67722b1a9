// log.cpp: the program's one log (see log.h).
#include "engine/core/log.h"

#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <cstring>

#include "engine/core/engine.h"

/** The one log, made on first use and never destroyed. */
CEngineLog& logState()
{
    static CEngineLog* const state = new CEngineLog();
    return *state;
}

CEngineLog& engineLog = logState();

namespace {

/** Formatting buffer of the level calls (one thread; the log never calls itself). */
char g_logBuffer[LOG_FORMAT_BUFFER];

/** Installed printer of logPrintStored; none prints nothing. */
LogPrintFn g_logPrinter = nullptr;

/** Formats into the shared buffer and writes at the level; raises highestLevel. */
void logFormatted(int32_t level, const char* format, va_list args)
{
    if (format == nullptr) return;
    vsnprintf(g_logBuffer, sizeof(g_logBuffer), format, args);
    logWrite(g_logBuffer, 0, level);
    CEngineLog& L = logState();
    if (level > LOG_NOTICE && L.highestLevel < level) L.highestLevel = level;
}

/** The tag of a level as printed by the viewer (prefix without the trailing blank). */
const char* logLevelTag(int32_t level)
{
    switch (level) {
    case LOG_DEV: return "[dev]";
    case LOG_WARNING: return "[warning]";
    case LOG_ERROR: return "[error]";
    case LOG_FATAL: return "[fatal error]";
    default: return "";
    }
}

/** Case-insensitive search of needle in haystack (both compared in upper case). */
bool logContainsNoCase(const std::string& haystack, const char* needle)
{
    const size_t n = strlen(needle);
    if (n == 0) return true;
    if (haystack.size() < n) return false;
    for (size_t i = 0; i + n <= haystack.size(); ++i) {
        size_t k = 0;
        while (k < n &&
               toupper(static_cast<unsigned char>(haystack[i + k])) == toupper(static_cast<unsigned char>(needle[k])))
            ++k;
        if (k == n) return true;
    }
    return false;
}

/** Closes the log file; a failing close counts as a failed append. */
void logCloseFile()
{
    CEngineLog& L = logState();
    if (!L.open) return;
    if (L.file != nullptr && fclose(L.file) != 0 && L.status == 0) L.status = -2;
    L.file = nullptr;
    L.open = 0;
}

/** Raises highestLevel to the write-failure level and records the failure code, once
 *  per failure (a later message never lowers it). The first failure of the run is also
 *  said on the standard error stream: nobody would learn of it otherwise. */
void logNoteWriteFailure(CEngineLog& L, int errorNumber)
{
    if (L.status != 0 && !L.failureShown) {
        L.failureShown = 1;
        fprintf(stderr, "%s: the log file %s cannot be written (%s); this run keeps no log.\n", ENGINE_PROGRAM_TITLE,
                L.path.c_str(), errorNumber != 0 ? strerror(errorNumber) : "write failed");
    }
    if (L.status != 0 && L.highestLevel < LOG_WRITE_FAILED) {
        L.highestLevel = LOG_WRITE_FAILED;
        L.writeErrorStatus = L.status;
        L.writeErrorDetail = 0;
    }
}

/** Writes prefix and text to the open file (and stores the message when store is set);
 *  false (the log broken from here on) when the disk refused it. */
bool logAppend(CEngineLog& L, const char* text, int32_t level, bool store)
{
    const char* prefix = logLevelPrefix(level);
    const size_t prefixLen = strlen(prefix);
    const size_t textLen = strlen(text);
    if (store) L.stored.push_back(CLogMessage{text, level});
    if (fwrite(prefix, 1, prefixLen, L.file) != prefixLen || fwrite(text, 1, textLen, L.file) != textLen) {
        L.status = -2;
        return false;
    }
    return true;
}

}  // namespace

/** The file prefix of a level. */
const char* logLevelPrefix(int32_t level)
{
    switch (level) {
    case LOG_DEV: return "[dev] ";
    case LOG_WARNING: return "[warning] ";
    case LOG_ERROR: return "[error] ";
    case LOG_FATAL: return "[fatal error] ";
    default: return "";
    }
}

/** The one writer: fixes the path and empties the file on the first call of the run,
 *  appends prefix and text, stores the message, closes the file. */
void logWrite(const char* text, int32_t closeFlag, int32_t level)
{
    if (text == nullptr) text = "";
    // A message with a level prefix begins a line and ends it: without its own line feed
    // the next message would run on behind it. Notices may build one line of several.
    std::string ended;
    if (closeFlag == 0 && level > LOG_NOTICE && level < LOG_WRITE_FAILED) {
        const size_t length = strlen(text);
        if (length == 0 || text[length - 1] != '\n') {
            ended.assign(text, length);
            ended += '\n';
            text = ended.c_str();
        }
    }
    CEngineLog& L = logState();
    if (L.memoryOnly) {
        if (closeFlag == 0) L.stored.push_back(CLogMessage{text, level});
        return;
    }
    if (closeFlag == 0 && L.status == 0 && level == L.lastLevel && L.lastText == text) {
        // Kept in memory as every message; in the file only counted.
        L.stored.push_back(CLogMessage{text, level});
        if (L.repeats < INT32_MAX) ++L.repeats;
        return;
    }
    int failure = 0;
    if (!L.emptied) {
        L.emptied = 1;
        L.path = logsInGameFolder ? std::string("logs.txt") : std::string(PrefPath) + "logs.txt";
        FILE* f = fopen(L.path.c_str(), "wb");
        if (f == nullptr || fclose(f) != 0) {
            L.status = -1;
            failure = errno;
        }
    }
    if (!L.open && L.status == 0) {
        L.file = fopen(L.path.c_str(), "ab");
        if (L.file == nullptr) {
            L.status = -2;
            failure = errno;
        } else {
            L.open = 1;
        }
    }
    if (L.status != 0) {
        logCloseFile();
        logNoteWriteFailure(L, failure);
        return;
    }
    if (L.repeats > 0) {
        char line[64];
        snprintf(line, sizeof line, LOG_REPEAT_FORMAT, L.repeats);
        L.repeats = 0;
        if (!logAppend(L, line, L.lastLevel, false)) failure = errno;
    }
    if (closeFlag == 0 && L.status == 0) {
        if (!logAppend(L, text, level, true)) failure = errno;
        L.lastText = text;
        L.lastLevel = level;
    }
    if (L.closeAfterWrite || closeFlag == 1) logCloseFile();
    logNoteWriteFailure(L, failure);
}

/** Logs at notice level. */
void logNotice(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    logFormatted(LOG_NOTICE, format, args);
    va_end(args);
}

/** Logs at dev level. */
void logDev(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    logFormatted(LOG_DEV, format, args);
    va_end(args);
}

/** Logs at warning level. */
void logWarning(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    logFormatted(LOG_WARNING, format, args);
    va_end(args);
}

/** Logs at error level. */
void logError(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    logFormatted(LOG_ERROR, format, args);
    va_end(args);
}

/** Logs at fatal-error level (the program goes on). */
void logFatalError(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    logFormatted(LOG_FATAL, format, args);
    va_end(args);
}

/** Formats and logs the result at notice level; the result is not read as a format again. */
void logPrintf(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    logFormatted(LOG_NOTICE, format, args);
    va_end(args);
}

/** Installs the printer used by logPrintStored. */
void logSetPrinter(LogPrintFn printer) { g_logPrinter = printer; }

/** Walks the stored messages for the log viewer (see log.h). */
int32_t logPrintStored(bool print, int32_t first, int32_t last, int32_t minLevel, const char* filter)
{
    if (filter == nullptr) filter = "";
    const CEngineLog& L = logState();
    int32_t count = 0;
    for (const CLogMessage& m : L.stored) {
        if (minLevel > 0 && m.level < minLevel) continue;
        if (filter[0] != '\0' && !logContainsNoCase(m.text, filter)) continue;
        if (print && count >= first && count <= last && g_logPrinter != nullptr)
            g_logPrinter(logLevelTag(m.level), m.text.c_str());
        ++count;
    }
    // The write-failure line follows every walk, also one that only counts.
    if (L.highestLevel >= LOG_WRITE_FAILED && g_logPrinter != nullptr) {
        char line[128];
        snprintf(line, sizeof(line), "ERROR! LOGS WRITING ERROR! (%d - %d)", L.writeErrorStatus, L.writeErrorDetail);
        g_logPrinter("", line);
    }
    return count;
}

/** Sets highestLevel back to 0. */
void logClearHighestLevel() { logState().highestLevel = 0; }

/** Starts the log over as at program start. */
void logResetRun()
{
    logCloseFile();
    const uint8_t memoryOnly = logState().memoryOnly;
    logState() = CEngineLog();
    logState().memoryOnly = memoryOnly;
}

/** Memory only, or the file again. */
void logSetMemoryOnly(bool on)
{
    logCloseFile();
    logState().memoryOnly = on ? 1 : 0;
}
