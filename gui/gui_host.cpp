// gui_host.cpp: navigation values and application hooks of the kit (see gui_host.h).
#include "gui/gui_host.h"

int32_t inGameScreenId = 0;
int32_t inGameSubTab = 0;
int32_t inGameSubSubTab = 0;
int32_t inGameWindowId = 0;
int32_t quickMenuPage = 0;
int32_t optionsTab = 0;
bool helpFromQuickMenu = false;
int32_t iWindowLastWidth = 0;
bool iWindowMouseInside = false;

static CGuiHost hostHooks;

/** See gui_host.h. */
void guiHostSet(const CGuiHost& host) { hostHooks = host; }

/** See gui_host.h. */
const CGuiHost& guiHost() { return hostHooks; }

/** See gui_host.h. */
void guiHostReset()
{
    hostHooks = CGuiHost();
    inGameScreenId = inGameSubTab = inGameSubSubTab = inGameWindowId = 0;
    quickMenuPage = optionsTab = 0;
    helpFromQuickMenu = false;
    iWindowLastWidth = 0;
    iWindowMouseInside = false;
}
