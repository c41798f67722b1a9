// dev_panel.h: the developer's in-game tools. All of them do nothing unless developer
// mode is on (devMode, app_values.h); only the Pause key's fast quit is read outside the
// running game.
//
//   devReloadGFX        the per-frame keys: Pause fast quit, F10 reload all images,
//                       F11 live reload, Ctrl+D the panel, Ctrl+S save the view,
//                       Ctrl+C clean screen; hands the area editor its keys
//   devPanelOverlay     the grey strip across the top, the log overlay, the area editor
//   devPanelWindow      "Dev.Panel" (in-game screen 97): sections Control, Reload & vars,
//                       Tools, Logs and the six cheat tabs (devCheatsPanel)
//   devInterfaceTestPage  the interface kit's test page (in-game screen 96)
//   devTesterTab        the tester tab (also the Options' "Tester" tab)
//
// The window keeps its section in the in-game sub-tab id (negative: a section, 1..6: a
// cheat tab) and its Tools page in the sub-sub-tab id. Nothing here draws from the
// game's dice or changes the game unless a button says so.
#pragma once
#include <cstdint>
#include <string>

/** Sections of the developer window (in-game sub-tab id); 1..6 are the cheat tabs. */
constexpr int32_t DEVPANEL_CONTROL = -1;
constexpr int32_t DEVPANEL_RELOAD = -3;
constexpr int32_t DEVPANEL_TOOLS = -5;
constexpr int32_t DEVPANEL_LOGS = -6;
constexpr int32_t DEVPANEL_CHEAT_TABS = 6;
/** Cheat tabs. */
constexpr int32_t DEVCHEATS_ENABLE = 1;
constexpr int32_t DEVCHEATS_CHEATS = 2;
constexpr int32_t DEVCHEATS_MORE = 3;
constexpr int32_t DEVCHEATS_AIPLANS = 4;
constexpr int32_t DEVCHEATS_DATA = 5;
constexpr int32_t DEVCHEATS_AUDIENCES = 6;
/** Pages of the Tools section (in-game sub-sub-tab id). */
constexpr int32_t DEVTOOLS_GRAPHICS = 0;
constexpr int32_t DEVTOOLS_PERFORMANCE = 1;
constexpr int32_t DEVTOOLS_COLOR = 2;
/** The tools' version date in the window's title. */
constexpr const char* DEVPANEL_VERSION = "2023.11.03";
/** Ids of the window's own buttons. */
constexpr int32_t DEVPANEL_ID_CLOSE = 5099;    ///< 99 is the frame's "D" button
constexpr int32_t DEVPANEL_ID_SECTION = 5000;  ///< + 1..4
constexpr int32_t DEVPANEL_ID_TAB = 5010;      ///< + 1..6
/** Fast-forward targets and steps of the Control section. */
constexpr int32_t DEVPANEL_TURN_LOOP_MAX = 1000;

/** The tools' state for the run (nothing of it is stored). */
struct CDevPanelState {
    uint8_t logOverlay = 0;   ///< the overlay lists the warning and error lines
    uint8_t liveReload = 0;   ///< settings reloaded every frame (F11)
    uint8_t gfxReloaded = 0;  ///< all images were dropped in this frame
    // Log viewer.
    int32_t logMinLevel = 0;
    std::string logSearch;
    int32_t logPage = 1;
    int32_t logPageCount = 1;
    // Graphics inspector.
    int32_t inspectId = 0;
    int32_t inspectStep = 1;
    int32_t inspectFilter = 0;  ///< 0 all, 1 except glyphs, 2 atlas only
    std::string inspectText;
    // Performance test and colour editor.
    int32_t perfVariant = 0;
    uint8_t colorDefined = 0;
    int32_t color[3] = {200, 100, 100};
    /** The fourth tracked value of the Reload section (the frame tracks three). */
    float trackFloat4 = 0.0f;
};
extern CDevPanelState devPanel;

// [SECTION] Frame parts the application and the in-game frame call

/** The per-frame developer keys (every application state, before the screens). */
void devReloadGFX();
/** The developer overlay of the running game. */
void devPanelOverlay();
/** The "Dev.Panel" window (in-game screen 97). */
void devPanelWindow();
/** The interface test page (in-game screen 96). */
void devInterfaceTestPage();

// [SECTION] Parts of the window

/** The row of the six cheat tabs (keys 1 to 6). */
void devPanelTabs();
/** The cheats panel of a tab 1..6 at the text cursor. */
void devCheatsPanel(int32_t tab);
/** Width of the tester tab's first column; its controls make the second. */
constexpr int32_t DEVTESTER_COLUMN_W = 350;
/** The tester tab at the text cursor, in two columns. */
void devTesterTab();
/** The log viewer down to the bottom of the window. */
void devLogViewer(int32_t bottom);
/** The graphics inspector in the rectangle. */
void devGraphicsInspector(int32_t x, int32_t y, int32_t right, int32_t bottom);
/** The time-of-day tracker at the text cursor. */
void devTimeManager();
/** One bar of the tracker: the period start to end (hours) at (x, y). */
void devTimeBar(int32_t x, int32_t y, int32_t startHour, int32_t endHour, int32_t hour, int32_t minute, int32_t r,
                int32_t g, int32_t b);
/** The colour editor of palette colour 0, its frame at the right edge. */
void devColorEdit(int32_t right);
/** The text performance test. */
void devPerformanceTest();
/** The interface kit's sample content of the test page. */
void devInterfaceTest();

// [SECTION] Actions (the buttons call these; tests too)

/** Drops every image so that it loads again, re-reads the top bar's colours, plays the
 *  reload sound and sets the graphics-reloaded flag. */
void devReloadAllGraphics();
/** Reloads the developer values, the palette, the variable and text caches and the GUI
 *  style (F11 and the live-reload flag). */
void devReloadSettings();
/** Re-reads the owners' crests and colours from "data/owner.ini". */
void devReloadOwnerVisuals();
/** Runs the end of turn count times; stops as soon as the game is no longer running.
 *  Returns the turns run. */
int32_t devPanelEndTurns(int32_t count);
/** Runs the end of turn until the turn number reaches the target, with the same stop.
 *  Returns the turns run. */
int32_t devPanelEndTurnsUntil(int32_t turn);
/** The section the window shows on its first frame: the block's, when it is valid. */
int32_t devPanelValidSection(int32_t section);

/** Puts the tools' state back to its start (tests). */
void devPanelResetAll();
