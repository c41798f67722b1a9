// cursor.h: the mouse cursors: three system cursors (ids 1-3) and custom ones (10-32).
//
// Screens request a cursor while they draw (cursorSelect); the loop applies the request
// once per frame after drawing, and only when it changed.
#pragma once
#include <cstdint>

/** Highest cursor id. */
constexpr int32_t ENGINE_CURSOR_MAX = 32;
/** System cursors. */
constexpr int32_t CURSOR_ARROW = 1;
constexpr int32_t CURSOR_TEXT_INPUT = 2;
constexpr int32_t CURSOR_HYPERLINK = 3;
/** First id of the custom cursors. */
constexpr int32_t CURSOR_CUSTOM_FIRST = 10;

/** Cursors are used at all (off: every cursor call does nothing). */
extern uint8_t cursorsEnabled;

/** Loads the three system cursors and requests the arrow. */
void cursorSystemLoad();
/** Loads a custom cursor (id 10..32) from an image with a hot spot. */
void cursorLoad(int32_t id, const char* file, int32_t hotX, int32_t hotY);
/** Loads an image into cursor id; true when loaded (or cursors are disabled). */
bool cursorLoadFile(int32_t id, const char* file, int32_t hotX, int32_t hotY);
/** Requests a cursor for the next frame. */
void cursorSelect(int32_t id);
/** The requested id. */
int32_t cursorGetCurrent();
/** Applies the requested cursor when it changed (once per frame). */
void cursorApply();
/** Frees every loaded cursor. */
void cursorFreeAll();
/** Whether cursor id is loaded. */
bool cursorIsLoaded(int32_t id);
