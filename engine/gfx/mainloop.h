// mainloop.h: the engine's one loop: draw a frame through the application's frame
// function, then collect all pending events into engineInput for the next frame.
//
// With working vertical synchronisation the buffer swap waits for the display and paces
// the loop. When it returns early (vsync off or not available, as under a virtual display
// or software OpenGL, or a hidden window) the loop sleeps out the rest of the display's
// refresh period, so that an idle game does not spin at hundreds of frames a second.
#pragma once
#include <SDL2/SDL_events.h>

#include <cstdint>

/** A frame that ends less than this before its refresh period is not slept on (ms):
 *  the swap waited for the display, or sleeping would risk missing its next refresh. */
constexpr double ENGINE_PACE_MIN_SLEEP_MS = 2.0;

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
/** Milliseconds to sleep after a frame that took elapsedMs (from the end of the previous
 *  frame's pacing to the end of this frame's swap) on a display of refreshRate Hz
 *  (WINDOW_REFRESH_DEFAULT when 0 or less): the rest of the refresh period rounded up,
 *  or 0 when less than ENGINE_PACE_MIN_SLEEP_MS is left. */
int32_t enginePaceDelayMs(double elapsedMs, int32_t refreshRate);
/** Sleeps out the rest of the refresh period when the frame's swap returned early;
 *  called by engineLoop after each frame. */
void enginePaceFrame();
/** Logs the platform's pending error text with the loop's check-point tag and clears
 *  it; an error text equal to the last one logged is not logged again. */
void engineCheckPlatformError(const char* checkPoint);
