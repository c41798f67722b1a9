// engine_quit.cpp: engine shutdown (see engine_quit.h).
#include "engine/gfx/engine_quit.h"

#include <SDL2/SDL.h>

#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "engine/gfx/audio.h"
#include "engine/gfx/cursor.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/font.h"

/** Releases the engine in order and closes the log. */
void engineQuit()
{
    gLogStatistics();
    fontQuit();
    audioQuit();
    cursorFreeAll();
    iniFlush();
    SDL_Quit();
    logNotice("QUIT");
    logWrite("", 1, LOG_NOTICE);
}
