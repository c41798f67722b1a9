// reports_window.h: the turn reports as the player reads them: the "Reports" window
// (in-game screens 54 and 55), a reader that steps through the reports of one category
// with a list of category buttons above it, and the category panel at the right edge of
// the star map. The reports themselves are the model's page (game/model/report.h).
#pragma once
#include <cstdint>

/** Width of the reports window. */
constexpr int32_t REPORTS_WINDOW_W = 550;
/** Background of report pictures. */
constexpr const char* REPORTS_PICTURE_BACKGROUND = "data/images/reports/report-background.png";
/** The small frame of a person's face (reports of kind 34). */
constexpr const char* REPORTS_PORTRAIT_MINIFRAME = "data/images/portrait/portraitminiframe.png";
/** Height of one row of the category panel and of its buttons. */
constexpr int32_t REPORTS_PANEL_ROW = 38;
constexpr int32_t REPORTS_PANEL_BUTTON_H = 36;
/** The reader's category buttons: their GUI ids (the first plus the category) and widths,
 *  171 in the grid of three a row, 128 in the tight grid of four a row, which a report
 *  takes only when it would not fit under the first. The grid of three sets them 174
 *  apart: the room between two buttons (their shadow and clear room) is the step less the
 *  width, and the tight grid keeps the same room, along a row and between the rows. */
constexpr int32_t REPORTS_READER_ID_CATEGORY = 200;
constexpr int32_t REPORTS_READER_BUTTON_W = 171;
constexpr int32_t REPORTS_READER_BUTTON_STEP = 174;
constexpr int32_t REPORTS_READER_TIGHT_BUTTON_W = 128;

/** The planet of the report the reader shows (0 none); the star map may mark it. */
extern int32_t reportsReaderPlanet;

/** The "Reports" window with the reader. */
void reportsWindow();
/** The reader inside the window. */
void reportsList();
/** The category panel in the rectangle (x0, y0)-(x1, y1). */
void reportsCategoryPanel(int32_t x0, int32_t y0, int32_t x1, int32_t y1);
/** One button of the panel: the category's name and count; a click opens the reader on
 *  it, a right click hides the category until its next report. */
void reportsCategoryButton(int32_t category, int32_t row, int32_t x0, int32_t y0, int32_t x1, const char* label,
                           int32_t count);
/** A reader button (" label "), centred in the window when asked; with the space key
 *  allowed it also acts on Space. The next line begins below it. True when used. */
bool reportsActionButton(bool centre, bool spaceKey, const char* label);
/** The reader's wheel accumulator and panel rectangle back to their start (tests). */
void reportsWindowReset();
