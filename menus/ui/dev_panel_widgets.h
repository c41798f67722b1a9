// dev_panel_widgets.h: the small widgets the developer panels share: automatic-size
// buttons numbered in the order they are placed (each panel starts its own range every
// frame) and toggles over a byte.
#pragma once
#include <cstdint>

/** First ids of the panels' numbered buttons. */
constexpr int32_t DEVPANEL_ID_FIRST = 6000;
constexpr int32_t DEVPANEL_ID_CHECKBOX = 5990;
constexpr int32_t DEVTESTER_ID_FIRST = 7000;
constexpr int32_t DEVTESTER_ID_CHECKBOX = 6990;
constexpr int32_t DEVTEST_ID_FIRST = 8000;

/** The numbered buttons start again at firstId. */
void devWidgetsBegin(int32_t firstId);
/** An automatic-size button at the cursor followed by a new line; true when clicked. */
bool devButton(const char* text, const char* tooltip);
/** The same without the new line. */
bool devButtonInline(const char* text, const char* tooltip);
/** A button "caption (0 or 1)" that toggles the flag; true when clicked. */
bool devToggle(const char* caption, uint8_t& flag, const char* tooltip);
