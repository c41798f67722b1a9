// gui_shell_standins.cpp: stand-ins for interface-kit calls of the application shell.
#include "gui/gui_shell_standins.h"

#include "engine/core/color.h"
#include "engine/core/log.h"

/** Stand-in: ids 1 to 34 are defined as white until the fixed table exists; other ids
 *  are logged once each. */
void CEngineColorString::selectByColId(int32_t id)
{
    if (id >= 1 && id <= 34) {
        colorDefine(id, 255, 255, 255);
        return;
    }
    static int32_t lastLogged = -1;
    if (id != lastLogged) {
        logError("[CEngineColorString::selectByColId] colId %d is not in the fixed table\n", id);
        lastLogged = id;
    }
}
