// flow_hooks.cpp: the flow's calls into the layers above it, through the functions they
// install (see flow_hooks.h).
#include "game/flow/flow_hooks.h"

namespace {
CFlowHooks installedHooks;
}  // namespace

/** Copies the answers. */
void flowHooksSet(const CFlowHooks& hooks) { installedHooks = hooks; }

/** The answers in force. */
const CFlowHooks& flowHooks() { return installedHooks; }

/** Asks the frame to close the views of last turn. */
void ingameCloseTurnViews()
{
    if (installedHooks.closeTurnViews) installedHooks.closeTurnViews();
}

/** Asks the frame to go back to the plain map. */
void ingameResetScreen()
{
    if (installedHooks.resetScreen) installedHooks.resetScreen();
}

/** Tells the application that the game ended. */
void flowGameEnded(int32_t outcome)
{
    if (installedHooks.gameEnded) installedHooks.gameEnded(outcome);
}

/** Tells the application that a loaded game is running. */
void flowGameEntered()
{
    if (installedHooks.gameEntered) installedHooks.gameEntered();
}
