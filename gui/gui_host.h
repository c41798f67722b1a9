// gui_host.h: the in-game navigation values the kit reads and writes, and the few calls
// the window frame, the modal boxes and the quick menu make into the application.
//
// The kit sits below the game in the build, so the navigation values live here and the
// in-game frame and every screen use them from here; the application installs its
// functions with guiHostSet at start-up. Until then every hook does the least a caller
// needs (nothing, or a neutral answer), so the kit and its tests run on their own.
#pragma once
#include <cstdint>
#include <string>

// [SECTION] Navigation values

extern int32_t inGameScreenId;    ///< in-game screen (0 the plain star map)
extern int32_t inGameSubTab;      ///< tab of the current screen (written by the window tabs)
extern int32_t inGameSubSubTab;   ///< selector inside a tab
extern int32_t inGameWindowId;    ///< non-zero: a help window replaces the screen
extern int32_t quickMenuPage;     ///< quick menu: 0 closed, 1 open, 2 load, 3 save, 8 options
extern int32_t optionsTab;        ///< tab of the options pages
extern bool helpFromQuickMenu;    ///< the help window was opened from the quick menu
extern int32_t iWindowLastWidth;  ///< width of the window opened last (0 after the frame)
extern bool iWindowMouseInside;   ///< the mouse lies in the window opened last

// [SECTION] Application hooks

/** Functions of the application the kit calls; a null hook does the neutral thing. */
struct CGuiHost {
    /** The "Quick exit" option: leave without a confirmation box. */
    bool (*quickExit)() = nullptr;
    /** The program's version text (shown in the quick menu). */
    std::string (*versionText)() = nullptr;
    /** Asks the save-game list to rebuild itself. */
    void (*saveListRebuild)() = nullptr;
    /** Draws the load list (2), the save list (3) or the options (8) of the quick menu. */
    void (*quickMenuScreen)(int32_t page) = nullptr;
    /** Leaves the game for the title menu: application state, screen-entered flag and
     *  the rules record back to their start values. */
    void (*leaveToMainMenu)() = nullptr;
    /** Registers a window rectangle (corners inclusive) with the in-game frame. */
    void (*windowArea)(int32_t x1, int32_t y1, int32_t x2, int32_t y2) = nullptr;
    /** True while the mouse is over the free star map (scroll areas then ignore the wheel). */
    bool (*mouseOverFreeMap)() = nullptr;
    /** Sends the title menu back to its first page. */
    void (*titleMenuPageReset)() = nullptr;
};

/** Installs the application's hooks (copies the table). */
void guiHostSet(const CGuiHost& host);
/** The hooks in force. */
const CGuiHost& guiHost();
/** Clears the navigation values and the hooks (tests, restarts). */
void guiHostReset();
