// log.h: the program's one log ("logs.txt" plus the messages kept in memory).
//
// Every message is appended to "logs.txt" (emptied by the first message of the run,
// closed after every message so that the file is complete if the program dies) and
// kept in memory for the developer log viewer. The log never stops the program.
// The headless part lives here; drawing the stored messages and the level icon is
// done by the graphics side (engine/gfx/engine_log.h), which installs a printer.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#define VK_PRINTF(fmt, args) __attribute__((format(printf, fmt, args)))

/** Log levels; LOG_WRITE_FAILED is no message level but marks a failed log file. */
enum : int32_t {
    LOG_NOTICE = 0,
    LOG_DEV = 1,
    LOG_WARNING = 2,
    LOG_ERROR = 3,
    LOG_FATAL = 4,
    LOG_WRITE_FAILED = 5,
};

/** The line that stands for the repetitions of the message before it. */
constexpr const char* LOG_REPEAT_FORMAT = "(last line repeated x%d)\n";
/** Size of the buffer a message is formatted into; longer messages are cut. */
constexpr int32_t LOG_FORMAT_BUFFER = 256000;

/** One message kept in memory (text without the level prefix). */
struct CLogMessage {
    std::string text;
    int32_t level = 0;
};

/** The log of the run. */
struct CEngineLog {
    uint8_t closeAfterWrite = 1;   ///< close the file after every message
    int32_t highestLevel = 0;      ///< worst level logged (notices excluded); 5 after a write failure
    int32_t writeErrorStatus = 0;  ///< -1 emptying failed, -2 appending failed
    int32_t writeErrorDetail = 0;
    std::string path;     ///< fixed by the first message of the run
    uint8_t emptied = 0;  ///< the file was emptied this run (path fixed)
    uint8_t open = 0;
    FILE* file = nullptr;
    int32_t status = 0;        ///< 0 good; once non-zero it stays so for the run
    uint8_t failureShown = 0;  ///< the write failure was said on the standard error stream
    uint8_t memoryOnly = 0;    ///< keep messages in memory only: no file is touched (fuzzing)
    std::string lastText;      ///< the last message written, and its level (-1: none yet)
    int32_t lastLevel = -1;
    int32_t repeats = 0;  ///< times it came again since, not yet written
    std::vector<CLogMessage> stored;
};

/** The one log of the run. It is made on first use and never destroyed, so that code
 *  running during static destruction at exit can still log safely. */
CEngineLog& logState();
/** The one log of the run (the object logState returns). */
extern CEngineLog& engineLog;

/** Logs a printf-formatted message at notice level (no prefix; highestLevel unchanged). */
void logNotice(const char* format, ...) VK_PRINTF(1, 2);
/** Logs at dev level ("[dev] "). */
void logDev(const char* format, ...) VK_PRINTF(1, 2);
/** Logs at warning level ("[warning] "). */
void logWarning(const char* format, ...) VK_PRINTF(1, 2);
/** Logs at error level ("[error] "). */
void logError(const char* format, ...) VK_PRINTF(1, 2);
/** Logs at fatal-error level ("[fatal error] "); the program goes on. */
void logFatalError(const char* format, ...) VK_PRINTF(1, 2);
/** Formats and logs the result at notice level; the result is not read as a format again. */
void logPrintf(const char* format, ...) VK_PRINTF(1, 2);

/** The one writer behind the calls above: writes the level prefix and the text and
 *  stores the message; with closeFlag 1 and an empty text it only closes the file. A
 *  message carries its own line feed; one of the levels with a prefix (dev, warning,
 *  error, fatal error) that lacks it gets one, so that the next message starts a line of
 *  its own (notices add none: a line may be built of several of them). A
 *  message equal to the one before (text and level), as a loop logs it, is written to the
 *  file once: the repetitions are counted, and the count is written as a line of its own
 *  (LOG_REPEAT_FORMAT, at the message's level) before the next other message or when
 *  the file is closed. Every message is stored. */
void logWrite(const char* text, int32_t closeFlag, int32_t level);

/** The file prefix of a level ("[dev] ", ...; "" for notices). */
const char* logLevelPrefix(int32_t level);

/** Prints one stored line (tag without trailing blank, then the text); installed by the
 *  graphics side so that the log viewer's lines go to the text cursor. */
using LogPrintFn = void (*)(const char* tag, const char* text);
/** Installs the printer of logPrintStored (none: nothing is printed). */
void logSetPrinter(LogPrintFn printer);

/** Walks the stored messages for the log viewer: skips messages below minLevel (when
 *  above 0) and those not containing filter (case-insensitive); prints matching messages
 *  numbered first..last when print is set; after the walk, when the log file failed,
 *  prints "ERROR! LOGS WRITING ERROR! (status - detail)". Returns the number of
 *  matching messages. */
int32_t logPrintStored(bool print, int32_t first, int32_t last, int32_t minLevel, const char* filter);

/** Sets highestLevel back to 0 (the log viewer's clear button). */
void logClearHighestLevel();

/** Starts the log over as at program start (closes the file, forgets the path, the
 *  stored messages and the levels); used by tests that play several runs. A log kept in
 *  memory only stays so. */
void logResetRun();

/** Keeps every message in memory only, never opening "logs.txt" (on) or writes the file
 *  again (off). For harnesses that read thousands of inputs a second: the fuzz targets. */
void logSetMemoryOnly(bool on);
