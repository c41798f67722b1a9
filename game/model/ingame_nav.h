// ingame_nav.h: how the game model asks the in-game screens to move: the model never
// includes the screens, so the in-game frame installs two functions here at start-up.
//
// ingameCloseTurnViews and ingameResetScreen (declared in game_services.h) call them;
// without an installed frame (headless tools and tests) they do nothing.
#pragma once

/** The frame's answers; a null entry does nothing. */
struct CIngameModelHooks {
    /** Closes the views that show last turn's state and the map's highlighted planet. */
    void (*closeTurnViews)() = nullptr;
    /** Back to the plain map with no window and no selections. */
    void (*resetScreen)() = nullptr;
};

/** Installs the frame's answers (copies the table). */
void ingameModelHooksSet(const CIngameModelHooks& hooks);
/** The answers in force. */
const CIngameModelHooks& ingameModelHooks();
