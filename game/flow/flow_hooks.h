// flow_hooks.h: how the flow tells the layers above it what happened. The flow never
// includes screens or the application shell and never writes the application state:
// the in-game frame and the application install these functions at start-up.
//
// Without installed functions (headless tools and tests) the calls do nothing.
#pragma once
#include <cstdint>

/** How a game ended in the end of turn (the argument of CFlowHooks::gameEnded). */
constexpr int32_t GAMEEND_DEFEAT = 1;
constexpr int32_t GAMEEND_VICTORY = 2;

/** The answers of the layers above; a null entry does nothing. */
struct CFlowHooks {
    /** The in-game frame: closes the views that show last turn's state and the map's
     *  highlighted planet. */
    void (*closeTurnViews)() = nullptr;
    /** The in-game frame: back to the plain map with no window and no selections. */
    void (*resetScreen)() = nullptr;
    /** The application: the end of turn decided a defeat or a victory that leaves the
     *  game (GAMEEND_DEFEAT, GAMEEND_VICTORY); called at once, within the end of turn. */
    void (*gameEnded)(int32_t outcome) = nullptr;
    /** The application: a load replaced the game; the running game is shown. */
    void (*gameEntered)() = nullptr;
};

/** Installs the answers (copies the table; install over flowHooks() to change one). */
void flowHooksSet(const CFlowHooks& hooks);
/** The answers in force. */
const CFlowHooks& flowHooks();

/** Asks the frame to close the views of last turn (end of turn). */
void ingameCloseTurnViews();
/** Asks the frame to go back to the plain map (new game, load). */
void ingameResetScreen();
/** Tells the application that the game ended (defeat or victory). */
void flowGameEnded(int32_t outcome);
/** Tells the application that a loaded game is running. */
void flowGameEntered();
