// menus_screens.h: the front-end screens and developer tools the application shell
// runs: the front-end screens (frontend_screens.cpp), the developer tools (dev_keys.cpp,
// dev_panel.cpp, dev_tools.cpp, dev_cheats_panel.cpp, image_slicer.cpp) and the help
// window (help_screen.cpp).
#pragma once
#include <cstdint>

/** The intro screen (application state 1), once per frame. */
void screenIntro();
/** Switches to the title menu: sets state 3 and raises appScreenEntered. */
void screenGotoTitle();
/** The title menu (state 3), once per frame. */
void screenTitle();
/** The game-over screen (state 5), once per frame. */
void screenGameOver();
/** The victory screen (state 6), once per frame. */
void screenVictory();
/** Ids of the game-over and victory screens' buttons: back to the title ("Game Over",
 *  "The End"), and back to the game (the tester's cheat, "But I still want to play!"). */
constexpr int32_t ENDSCREEN_BTN_TITLE = 1;
constexpr int32_t ENDSCREEN_BTN_GAME = 2;
/** The developer graphics-reload keys, handled every frame. */
void devReloadGFX();
/** The developer image-slicer tool, run at start-up in developer mode. */
void toolSliceImages();

/** The help and manual window (window ids 800, 801 and 900..909), once per frame. */
void helpWindow();
/** The help's list of hot keys at the text cursor (the Controls tab shows it); with a
 *  right edge the descriptions wrap within it (0: one line each). */
void helpHotkeysPrint(int32_t wrapRight = 0);
/** The Tester tab of the Options (tester mode), at the text cursor. */
void devTesterTab();
/** The developer's interface test page (in-game screen 96). */
void devInterfaceTestPage();
/** The developer panel (in-game screen 97). */
void devPanelWindow();
/** The developer overlay of the in-game frame (developer mode). */
void devPanelOverlay();
