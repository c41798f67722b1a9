// ingame_nav.cpp: the model's two calls into the in-game screens, through the hooks
// the frame installs.
#include "game/model/ingame_nav.h"

#include "game/model/game_services.h"

namespace {
CIngameModelHooks installedHooks;
}  // namespace

/** Copies the frame's answers. */
void ingameModelHooksSet(const CIngameModelHooks& hooks) { installedHooks = hooks; }

/** The answers in force. */
const CIngameModelHooks& ingameModelHooks() { return installedHooks; }

/** Asks the frame to close the views of last turn (end of turn). */
void ingameCloseTurnViews()
{
    if (installedHooks.closeTurnViews) installedHooks.closeTurnViews();
}

/** Asks the frame to go back to the plain map (new game). */
void ingameResetScreen()
{
    if (installedHooks.resetScreen) installedHooks.resetScreen();
}
