// progress.h: the horizontal progress bar, its segmented variant and the bar style.
//
// The style (track, bar and border colours, bevels, border width) stays until changed
// and applies to every later bar. Percentages that are negative, not a number or above
// 100 are drawn as empty or full bars; tiny bars draw no negative rectangles.
#pragma once
#include <cstdint>

/** `guiProgressBarStyle`. */
struct CGuiProgressBarStyle {
    int32_t trackR = 0, trackG = 0, trackB = 0;
    int32_t barR = 0, barG = 0, barB = 0;
    int32_t borderR = 0, borderG = 0, borderB = 0;
    bool bevelBar = true;
    bool bevelTrack = false;
    int32_t borderWidth = 1;
};
extern CGuiProgressBarStyle guiProgressBarStyle;

/** Options of guiProgressBarOption. */
constexpr int32_t GUI_PROGRESS_OPT_BEVELBAR = 1;
constexpr int32_t GUI_PROGRESS_OPT_BEVELTRACK = 2;
constexpr int32_t GUI_PROGRESS_OPT_BORDER = 3;

/** A bar with the current style. */
void guiProgressBar(float percent, int32_t x, int32_t y, int32_t w, int32_t h);
/** The drawing of a bar. */
void guiProgressBarDraw(float percent, int32_t x, int32_t y, int32_t w, int32_t h);
/** Nine segments 3 pixels apart, the first n in the bar colour (w has no effect). */
void guiProgressBarSegments(int32_t n, int32_t x, int32_t y, int32_t w, int32_t h);

/** Bar colour from a named colour, track a third of it. */
void guiProgressBarColorByName(const char* name);
/** Bar colour from a palette colour, track a third of it. */
void guiProgressBarColorById(int32_t colId);
/** Bar colour (clamped). */
void guiProgressBarBarRgb(int32_t r, int32_t g, int32_t b);
/** Bar colour from a named colour. */
void guiProgressBarBarByName(const char* name);
/** Track colour (clamped). */
void guiProgressBarTrackRgb(int32_t r, int32_t g, int32_t b);
/** Track colour from a named colour. */
void guiProgressBarTrackByName(const char* name);
/** Track colour from a palette colour. */
void guiProgressBarTrackById(int32_t colId);
/** Border colour (clamped). */
void guiProgressBarBorderRgb(int32_t r, int32_t g, int32_t b);
/** Option 1 bevel on the bar, 2 bevel on the track, 3 border width; others ignored. */
void guiProgressBarOption(int32_t option, int32_t value);
/** The style back to its start (tests). */
void guiProgressBarReset();
