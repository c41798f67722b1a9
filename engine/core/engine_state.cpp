// engine_state.cpp: the engine's start-up globals (see engine.h).
#include "engine/core/engine.h"

#include <cstring>

char BasePath[ENGINE_PATH_MAX] = "";
char PrefPath[ENGINE_PATH_MAX] = "";
char SavePath[ENGINE_PATH_MAX] = "";
char TempPath[ENGINE_PATH_MAX] = "";
char ConfigFilePath[ENGINE_PATH_MAX] = "";
uint8_t safe_mode = 0;
uint8_t logsInGameFolder = 0;
uint8_t utf8FileNames = 0;
int32_t WV = 1;
float uiScale = 1.0f;
CEngineSettings engineSettings;

/** Clears the paths and flags back to their start values. */
void engineResetState()
{
    BasePath[0] = PrefPath[0] = SavePath[0] = TempPath[0] = ConfigFilePath[0] = '\0';
    safe_mode = 0;
    logsInGameFolder = 0;
    utf8FileNames = 0;
    WV = 1;
    uiScale = 1.0f;
    engineSettings = CEngineSettings();
}
