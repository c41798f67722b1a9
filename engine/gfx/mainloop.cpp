// mainloop.cpp: the main loop and its event handling (see mainloop.h).
#include "engine/gfx/mainloop.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/timing.h"
#include "engine/gfx/audio.h"
#include "engine/gfx/cursor.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/window.h"

namespace {
EngineFrameFn g_frame = nullptr;
/** Performance-counter value when the last frame's pacing ended (0: no frame yet). */
uint64_t g_paceLast = 0;
/** The last platform error logged: the same error every frame is logged once. Made on
 *  first use and never destroyed (safe during static destruction at exit). */
std::string& engineLastPlatformError()
{
    static std::string* const last = new std::string();
    return *last;
}

/** Applies a window event (resize, focus, enter/leave). */
void engineHandleWindowEvent(const SDL_WindowEvent& w)
{
    switch (w.event) {
    case SDL_WINDOWEVENT_RESIZED:
        if (engineSettings.fullscreen == WINDOW_MODE_BORDERLESS ||
            engineSettings.fullscreen == WINDOW_MODE_FULLSCREEN) {
            logNotice("[system] Window resize event ignored (because fullscreen mode is on)\n");
            break;
        }
        logNotice("[system] Window #%d resized to %dx%d\n", static_cast<int>(w.windowID), w.data1, w.data2);
        windowWidth = w.data1;
        windowHeight = w.data2;
        gUpdateWindow();
        break;
    case SDL_WINDOWEVENT_ENTER: engineInput.mouseInside = 1; break;
    case SDL_WINDOWEVENT_LEAVE: engineInput.mouseInside = 0; break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        logNotice("[system] Window %d gained keyboard focus\n", static_cast<int>(w.windowID));
        windowFocusLost = 0;
        audioApplyVolumes();
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        logNotice("[system] Window %d lost keyboard focus\n", static_cast<int>(w.windowID));
        windowFocusLost = 1;
        audioApplyVolumes();
        break;
    default: break;
    }
}
}  // namespace

/** Sets the per-frame function. */
void engineSetFrameFunction(EngineFrameFn frame) { g_frame = frame; }

/** Logs and clears the platform's pending error text. */
void engineCheckPlatformError(const char* checkPoint)
{
    const char* error = SDL_GetError();
    if (error == nullptr || error[0] == '\0') return;
    std::string& last = engineLastPlatformError();
    if (last != error) {
        last = error;
        logNotice("[engineLoop][%s] error: '%s'\n", checkPoint, error);
    }
    SDL_ClearError();
}

/** Applies one event; true for the quit event. */
bool engineHandleEvent(const SDL_Event& event)
{
    if (event.type == SDL_QUIT) return true;
    if (event.type == SDL_WINDOWEVENT) {
        engineHandleWindowEvent(event.window);
        return false;
    }
    inputApplyEvent(event);
    return false;
}

/** One frame without application code and without polling. */
void engineRenderFrame()
{
    timeUpdateFrame();
    cursorApply();
    gEndFrame();
    gSwapWindow();
    gClearScreen();
}

/** Milliseconds left of the refresh period, or 0 when too little is left. */
int32_t enginePaceDelayMs(double elapsedMs, int32_t refreshRate)
{
    const double period = 1000.0 / static_cast<double>(refreshRate > 0 ? refreshRate : WINDOW_REFRESH_DEFAULT);
    const double left = period - elapsedMs;
    if (!(left >= ENGINE_PACE_MIN_SLEEP_MS)) return 0;  // also NaN
    return static_cast<int32_t>(std::ceil(left));       // a frame never shorter than the period
}

/** Sleeps out the rest of the refresh period after an early swap. */
void enginePaceFrame()
{
    const uint64_t now = SDL_GetPerformanceCounter();
    const uint64_t frequency = SDL_GetPerformanceFrequency();
    if (g_paceLast != 0 && frequency != 0 && now >= g_paceLast) {
        const double elapsedMs = static_cast<double>(now - g_paceLast) * 1000.0 / static_cast<double>(frequency);
        const int32_t delay = enginePaceDelayMs(elapsedMs, windowRefreshRate);
        if (delay > 0) SDL_Delay(static_cast<Uint32>(delay));
    }
    g_paceLast = SDL_GetPerformanceCounter();
}

/** Runs frames until a quit. */
void engineLoop()
{
    if (engineInput.quitRequest) return;
    bool last = false;
    g_paceLast = 0;
    while (!last) {
        gBeginFrame();
        engineCheckPlatformError("A");
        if (g_frame != nullptr) g_frame();
        engineCheckPlatformError("B");
        engineRenderFrame();
        enginePaceFrame();
        engineCheckPlatformError("C");
        if (engineInput.quitRequest) last = true;
        inputBeginPolling(static_cast<int32_t>(SDL_GetModState()));
        SDL_Event event;
        while (SDL_PollEvent(&event))
            if (engineHandleEvent(event)) last = true;
    }
}
