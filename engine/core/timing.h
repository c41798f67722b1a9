// timing.h: frame timing, the start-up timer and the local date and time.
#pragma once
#include <cstdint>

/** Samples in the frames-per-second ring. */
constexpr int32_t TIMING_FPS_SAMPLES = 20;

/** Timing of the last frames. */
struct CFrameTiming {
    uint32_t previousTicks = 0;  ///< ticks of the previous timeUpdateFrame
    float frameDelta = 0.0f;     ///< milliseconds between the last two frames
    float frameDuration = 0.0f;  ///< milliseconds of the last frame
    float fps = 0.0f;            ///< instantaneous frames per second of the last two frames
    float samples[TIMING_FPS_SAMPLES] = {};
    int32_t samplePosition = 0;
    uint32_t lastUpdateTicks = 0;  ///< ticks at the end of the last update
};
extern CFrameTiming frameTiming;

/** Updates frameTiming once per frame. */
void timeUpdateFrame();
/** The same with a given tick count (tests). */
void timeUpdateFrameAt(uint32_t now);
/** The frames-per-second sample at ring position 0 (changes once every 20 frames). */
float timeGetFPS();
/** Milliseconds since the platform's start. */
int32_t timerGetTicks();
/** Starts the one start-up timer (tracker 0 only). */
void timerStart(int32_t tracker);
/** Milliseconds since timerStart. */
int32_t timerGetElapsed(int32_t tracker);
/** The local date and time now. */
void timeGetLocalDateTime(int32_t* year, int32_t* month, int32_t* day, int32_t* hour, int32_t* minute, int32_t* second);
