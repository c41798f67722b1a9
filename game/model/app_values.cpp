// app_values.cpp: the application shell's game-wide values (see app_values.h).
#include "game/model/app_values.h"

#include <cstdio>

#include "engine/core/ini.h"
#include "engine/core/log.h"

int32_t appState = APPSTATE_INTRO;
uint8_t appScreenEntered = 0;
int32_t buildVersion[4] = {0, 0, 0, 0};
float difficultyFactor[10] = {};
float scoreMultiplier[10] = {};
/** The text gameVersionText holds before versionBuildString runs. */
static const char* const APP_VERSION_PLACEHOLDER = "MAJOR.MINOR.PATCH [SUFFIX1+2]";

/** The version text, made on first use and never destroyed. */
std::string& appVersionText()
{
    static std::string* const text = new std::string(APP_VERSION_PLACEHOLDER);
    return *text;
}

std::string& gameVersionText = appVersionText();
int32_t storefrontKind = STOREFRONT_NONE;
uint8_t testerAccess = 0;
uint8_t testerMode = 0;
uint8_t devMode = 0;
uint8_t engineStarted = 0;
float researchCostMultiplier = 1.0f;
float shipsManufacturingCostMultiplier = 1.0f;
CControlsSettings controlsSettings;

/** Reads the balance values in the file's order. */
void balanceLoad()
{
    char key[32];
    for (int32_t i = 1; i <= BALANCE_LEVELS; ++i) {
        snprintf(key, sizeof(key), "difficulty%d", i);
        difficultyFactor[i] = iniGetFloat(BALANCE_FILE, "balance", key);
    }
    for (int32_t i = 1; i <= BALANCE_LEVELS; ++i) {
        snprintf(key, sizeof(key), "scoremultiplier%d", i);
        scoreMultiplier[i] = iniGetFloat(BALANCE_FILE, "balance", key);
    }
    researchCostMultiplier = iniGetFloat(BALANCE_FILE, "balance", "researchCostMultiplier", "1.00");
    shipsManufacturingCostMultiplier = iniGetFloat(BALANCE_FILE, "balance", "shipsManufacturingCostMultiplier", "1.00");
}

/** Puts every value back to its start value. */
void appValuesReset()
{
    appState = APPSTATE_INTRO;
    appScreenEntered = 0;
    for (int32_t& v : buildVersion) v = 0;
    for (int32_t i = 0; i < 10; ++i) difficultyFactor[i] = scoreMultiplier[i] = 0.0f;
    appVersionText() = APP_VERSION_PLACEHOLDER;
    storefrontKind = STOREFRONT_NONE;
    testerAccess = testerMode = devMode = engineStarted = 0;
    researchCostMultiplier = shipsManufacturingCostMultiplier = 1.0f;
    controlsSettings = CControlsSettings();
}
