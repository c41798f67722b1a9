// cursor.cpp: the mouse cursors (see cursor.h).
#include "engine/gfx/cursor.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/core/log.h"
#include "engine/gfx/image.h"

uint8_t cursorsEnabled = 1;

namespace {
struct CCursorEntry {
    SDL_Cursor* handle = nullptr;
    uint8_t loaded = 0;
    uint8_t failureLogged = 0;  ///< "not loaded" was logged for this id (logged once)
};
CCursorEntry g_cursors[ENGINE_CURSOR_MAX + 1];
int32_t g_requested = -1;
int32_t g_applied = -1;
int32_t g_outOfRangeLogged = -1;  ///< last out-of-range id logged by cursorApply
}  // namespace

/** Loads the three system cursors. */
void cursorSystemLoad()
{
    if (!cursorsEnabled) {
        logNotice("Mouse cursors disabled.\n");
        return;
    }
    cursorLoadFile(CURSOR_ARROW, "data/images/system/mouse.png", 0, 0);
    cursorLoadFile(CURSOR_TEXT_INPUT, "data/images/system/mouse-input.png", 0, 0);
    cursorLoadFile(CURSOR_HYPERLINK, "data/images/system/mouse-hyperlink.png", 6, 0);
    cursorSelect(CURSOR_ARROW);
    SDL_ShowCursor(SDL_ENABLE);
    logNotice("Default mouse cursors initialized.\n");
}

/** Loads a custom cursor after checking the id. */
void cursorLoad(int32_t id, const char* file, int32_t hotX, int32_t hotY)
{
    if (static_cast<uint32_t>(id) > static_cast<uint32_t>(ENGINE_CURSOR_MAX)) {
        logError("[cursor] Cursor ID out of range %d\n", id);
        return;
    }
    if (id < CURSOR_CUSTOM_FIRST) {
        logError("[cursor] Invalid ID. Custom Mouse Cursor must be defined with 10-ENGINE_CURSOR_MAX range (#%d) "
                 "(use cursorSystemLoad())\n",
                 id);
        return;
    }
    if (g_cursors[id].loaded) {
        logError("[cursor] Mouse Cursor (#%d) already loaded\n", id);
        return;
    }
    cursorLoadFile(id, file, hotX, hotY);
}

/** Loads an image into a cursor entry. */
bool cursorLoadFile(int32_t id, const char* file, int32_t hotX, int32_t hotY)
{
    if (!cursorsEnabled) return true;
    if (id < 1 || id > ENGINE_CURSOR_MAX) {
        logError("[cursor] Cursor ID out of range %d\n", id);
        return false;
    }
    SDL_Surface* surface = gLoadImageFile(file, "cursor");
    if (surface == nullptr) {
        logError("[cursor] load failed (#%d) - surface is NULL (file not found?)\n", id);
        return false;
    }
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface, hotX, hotY);
    SDL_FreeSurface(surface);
    if (cursor == nullptr) {
        logError("[cursor] load failed (#%d) - create cursor failed\n", id);
        return false;
    }
    if (g_cursors[id].handle != nullptr) SDL_FreeCursor(g_cursors[id].handle);
    g_cursors[id].handle = cursor;
    g_cursors[id].loaded = 1;
    g_cursors[id].failureLogged = 0;
    return true;
}

/** Requests a cursor for the next frame. */
void cursorSelect(int32_t id) { g_requested = id; }

/** The requested id. */
int32_t cursorGetCurrent() { return g_requested; }

/** Applies the requested cursor when it changed. A request that cannot be applied is
 *  logged once (not every frame) and keeps the old cursor. */
void cursorApply()
{
    if (!cursorsEnabled || g_requested == g_applied) return;
    if (static_cast<uint32_t>(g_requested) > static_cast<uint32_t>(ENGINE_CURSOR_MAX)) {
        if (g_outOfRangeLogged != g_requested) {
            logError("[cursor] Cursor ID out of range %d\n", g_requested);
            g_outOfRangeLogged = g_requested;
        }
        return;
    }
    CCursorEntry& e = g_cursors[g_requested];
    if (!e.loaded) {
        if (!e.failureLogged) {
            logError("[cursor] Cursor #%d not loaded!\n", g_requested);
            e.failureLogged = 1;
        }
        return;
    }
    SDL_SetCursor(e.handle);
    g_applied = g_requested;
}

/** Frees every loaded cursor. */
void cursorFreeAll()
{
    if (!cursorsEnabled) return;
    for (int32_t id = 1; id <= ENGINE_CURSOR_MAX; ++id) {
        if (g_cursors[id].handle != nullptr) SDL_FreeCursor(g_cursors[id].handle);
        g_cursors[id] = CCursorEntry();
    }
    g_applied = -1;
    g_outOfRangeLogged = -1;
}

/** Whether cursor id is loaded. */
bool cursorIsLoaded(int32_t id) { return id >= 1 && id <= ENGINE_CURSOR_MAX && g_cursors[id].loaded != 0; }
