// engine_log.h: the drawing side of the log: the level icon and the printer that sends
// the log viewer's lines to the text cursor.
#pragma once
#include <cstdint>

/** Icon of the worst level logged so far: 0 none; notice, warning, error or fatal-error icon. */
int32_t logGetLevelIcon();
/** The image file of a highestLevel value ("" for 0). */
const char* logLevelIconFile(int32_t highestLevel);
/** Installs the printer of logPrintStored: each line goes to tPrintf as "%s%s". */
void logInstallTextPrinter();
