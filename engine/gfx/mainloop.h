// mainloop.h: the engine's one loop: draw a frame through the application's frame
// function, then collect all pending events into engineInput for the next frame.
#pragma once
#include <SDL2/SDL_events.h>

/** The application's per-frame function (appFrame). */
using EngineFrameFn = void (*)();

/** Sets the function engineLoop calls once per frame. */
void engineSetFrameFunction(EngineFrameFn frame);
/** Runs frames until the window is closed or engineInput.quitRequest is set; returns at
 *  once when a quit was requested before the first frame (no window to draw into). */
void engineLoop();
/** One frame without application code and without polling: timing, cursor, end of
 *  frame, swap, clear (shows a cleared window during start-up). */
void engineRenderFrame();
/** Applies one event as the loop does; returns true for the quit event. */
bool engineHandleEvent(const SDL_Event& event);
/** Logs the platform's pending error text with the loop's check-point tag and clears
 *  it; an error text equal to the last one logged is not logged again. */
void engineCheckPlatformError(const char* checkPoint);
