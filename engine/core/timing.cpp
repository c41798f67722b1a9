// timing.cpp: frame timing, the start-up timer and the local date and time (see timing.h).
#include "engine/core/timing.h"

#include <SDL2/SDL_timer.h>

#include <ctime>

#include "engine/core/log.h"

CFrameTiming frameTiming;

namespace {
uint32_t g_timerStartTicks = 0;

/** Logs a tracker other than 0 (there is only one timer). */
void timerCheckTracker(int32_t tracker)
{
    if (tracker != 0) logError("[Timer] Timer does not support multiple trackers! id:%d\n", tracker);
}
}  // namespace

/** Updates frameTiming with the given ticks. */
void timeUpdateFrameAt(uint32_t now)
{
    CFrameTiming& t = frameTiming;
    t.frameDelta = static_cast<float>(now - t.previousTicks);
    t.previousTicks = now;
    const int64_t elapsed = static_cast<int64_t>(now) - static_cast<int64_t>(t.lastUpdateTicks);
    const float previousFps = t.fps;
    if (elapsed > 0) {
        t.frameDuration = static_cast<float>(elapsed);
        t.fps = static_cast<float>(1000 / elapsed);
    } else {
        t.fps = 0.0f;
    }
    // The sample is the previous call's value, one frame late.
    t.samplePosition = (t.samplePosition + 1) % TIMING_FPS_SAMPLES;
    t.samples[t.samplePosition] = previousFps;
    t.lastUpdateTicks = now;
}

/** Updates frameTiming once per frame. */
void timeUpdateFrame() { timeUpdateFrameAt(SDL_GetTicks()); }

/** The sample at ring position 0. */
float timeGetFPS() { return frameTiming.samples[0]; }

/** Milliseconds since the platform's start. */
int32_t timerGetTicks() { return static_cast<int32_t>(SDL_GetTicks()); }

/** Starts the start-up timer. */
void timerStart(int32_t tracker)
{
    timerCheckTracker(tracker);
    g_timerStartTicks = SDL_GetTicks();
}

/** Milliseconds since timerStart. */
int32_t timerGetElapsed(int32_t tracker)
{
    timerCheckTracker(tracker);
    return static_cast<int32_t>(SDL_GetTicks() - g_timerStartTicks);
}

/** The local date and time now. */
void timeGetLocalDateTime(int32_t* year, int32_t* month, int32_t* day, int32_t* hour, int32_t* minute, int32_t* second)
{
    const time_t now = time(nullptr);
    struct tm local {};
    localtime_r(&now, &local);
    if (year) *year = local.tm_year + 1900;
    if (month) *month = local.tm_mon + 1;
    if (day) *day = local.tm_mday;
    if (hour) *hour = local.tm_hour;
    if (minute) *minute = local.tm_min;
    if (second) *second = local.tm_sec;
}
