// menus_screens_standins.cpp: stand-ins for the front-end screens and developer tools
// until their real code exists. Each does the least the application shell needs.
#include "menus/ui/menus_screens.h"

#include "game/model/app_values.h"

/** Stand-in: no intro yet; goes on to the title at once. */
void screenIntro()
{
    appState = APPSTATE_TO_TITLE;
    appScreenEntered = 1;
}

/** Switches to the title menu. */
void screenGotoTitle()
{
    appState = APPSTATE_TITLE;
    appScreenEntered = 1;
}

/** Stand-in: the title menu draws nothing yet. */
void screenTitle() { appScreenEntered = 0; }

/** Stand-in: the game-over screen draws nothing yet. */
void screenGameOver() { appScreenEntered = 0; }

/** Stand-in: the victory screen draws nothing yet. */
void screenVictory() { appScreenEntered = 0; }

/** Stand-in: no developer reload keys yet. The real reload also calls
 *  topBarReloadColours (game/ui/topbar.h): the top bar's button colours are read again. */
void devReloadGFX() {}

/** Stand-in: no image slicer yet. */
void toolSliceImages() {}

/** Stand-in: no help window yet; draws nothing. */
void helpWindow() {}
/** Stand-in: draws nothing. */
void devInterfaceTestPage() {}
/** Stand-in: draws nothing. */
void devPanelWindow() {}
/** Stand-in: draws nothing. */
void devPanelOverlay() {}
