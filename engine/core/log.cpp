// log.cpp: the program's one log (see log.h).
#include "engine/core/log.h"

#include <cctype>
#include <cstdarg>
#include <cstring>

#include "engine/core/engine.h"

CEngineLog engineLog;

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
    if (level > LOG_NOTICE && engineLog.highestLevel < level) engineLog.highestLevel = level;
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
        while (k < n && toupper(static_cast<unsigned char>(haystack[i + k])) ==
                            toupper(static_cast<unsigned char>(needle[k])))
            ++k;
        if (k == n) return true;
    }
    return false;
}

/** Closes the log file; a failing close counts as a failed append. */
void logCloseFile()
{
    if (!engineLog.open) return;
    if (engineLog.file != nullptr && fclose(engineLog.file) != 0 && engineLog.status == 0)
        engineLog.status = -2;
    engineLog.file = nullptr;
    engineLog.open = 0;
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
    if (!engineLog.emptied) {
        engineLog.emptied = 1;
        engineLog.path = logsInGameFolder ? std::string("logs.txt") : std::string(PrefPath) + "logs.txt";
        FILE* f = fopen(engineLog.path.c_str(), "wb");
        if (f == nullptr || fclose(f) != 0) engineLog.status = -1;
    }
    if (!engineLog.open && engineLog.status == 0) {
        engineLog.file = fopen(engineLog.path.c_str(), "ab");
        if (engineLog.file == nullptr) engineLog.status = -2;
        else engineLog.open = 1;
    }
    if (engineLog.status != 0) {
        logCloseFile();
        if (engineLog.highestLevel < LOG_WRITE_FAILED) {
            engineLog.highestLevel = LOG_WRITE_FAILED;
            engineLog.writeErrorStatus = engineLog.status;
            engineLog.writeErrorDetail = 0;
        }
        return;
    }
    if (closeFlag == 0) {
        const char* prefix = logLevelPrefix(level);
        const size_t prefixLen = strlen(prefix);
        const size_t textLen = strlen(text);
        // A short write means the disk refused the message: the log is broken from here on.
        if (fwrite(prefix, 1, prefixLen, engineLog.file) != prefixLen ||
            fwrite(text, 1, textLen, engineLog.file) != textLen)
            engineLog.status = -2;
        engineLog.stored.push_back(CLogMessage{text, level});
    }
    if (engineLog.closeAfterWrite || closeFlag == 1) logCloseFile();
    if (engineLog.status != 0 && engineLog.highestLevel < LOG_WRITE_FAILED) {
        engineLog.highestLevel = LOG_WRITE_FAILED;
        engineLog.writeErrorStatus = engineLog.status;
        engineLog.writeErrorDetail = 0;
    }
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
    int32_t count = 0;
    for (const CLogMessage& m : engineLog.stored) {
        if (minLevel > 0 && m.level < minLevel) continue;
        if (filter[0] != '\0' && !logContainsNoCase(m.text, filter)) continue;
        if (print && count >= first && count <= last && g_logPrinter != nullptr)
            g_logPrinter(logLevelTag(m.level), m.text.c_str());
        ++count;
    }
    if (print && engineLog.highestLevel >= LOG_WRITE_FAILED && g_logPrinter != nullptr) {
        char line[128];
        snprintf(line, sizeof(line), "ERROR! LOGS WRITING ERROR! (%d - %d)", engineLog.writeErrorStatus,
                 engineLog.writeErrorDetail);
        g_logPrinter("", line);
    }
    return count;
}

/** Sets highestLevel back to 0. */
void logClearHighestLevel() { engineLog.highestLevel = 0; }

/** Starts the log over as at program start. */
void logResetRun()
{
    logCloseFile();
    engineLog = CEngineLog();
}
