// engine_log.cpp: the level icon and the log viewer's printer (see engine_log.h).
#include "engine/gfx/engine_log.h"

#include "engine/core/log.h"
#include "engine/gfx/image.h"
#include "engine/gfx/text.h"

namespace {
/** Prints one stored log line at the text cursor. */
void logPrintAtTextCursor(const char* tag, const char* text) { tPrintf("%s%s", tag, text); }
}  // namespace

/** The image file of a highestLevel value. */
const char* logLevelIconFile(int32_t highestLevel)
{
    switch (highestLevel) {
    case 0: return "";
    case 1: return "data/images/system/notice.bmp";
    case 2: return "data/images/system/warning.bmp";
    case 3: return "data/images/system/error.bmp";
    default: return highestLevel > 3 ? "data/images/system/fatalerror.bmp" : "";
    }
}

/** Icon of the worst level logged so far. */
int32_t logGetLevelIcon()
{
    const char* file = logLevelIconFile(engineLog.highestLevel);
    return file[0] != '\0' ? gGetImageIdFromFilename(file) : 0;
}

/** Installs the printer of logPrintStored. */
void logInstallTextPrinter() { logSetPrinter(logPrintAtTextCursor); }
