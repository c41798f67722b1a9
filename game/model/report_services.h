// report_services.h: the turn-report adders and page operations that the game calls
// before the reports module exists; the stand-ins are in report_standins.cpp and are
// replaced by the real report.cpp. reportAddPicture is declared in game_services.h.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/model/game_services.h"

/** Adds a report (planet flag 0, values 0, picture 0). */
void reportAdd(int32_t kind, const char* title, const char* format, ...) VK_PRINTF(3, 4);
/** Adds a report with two values. */
void reportAddValues(int32_t kind, int32_t value, int32_t value2, const char* title, const char* format, ...)
    VK_PRINTF(5, 6);
/** Adds a report about a planet (planet flag 1, value = planet). */
void reportAddPlanet(int32_t kind, int32_t planet, const char* title, const char* format, ...) VK_PRINTF(4, 5);
/** Adds a report about a planet with a second value. */
void reportAddPlanetValue(int32_t kind, int32_t planet, int32_t value2, const char* title, const char* format, ...)
    VK_PRINTF(5, 6);
/** Clears the report page. */
void reportsClear();
/** Prepares the reports of the new turn (after the end of turn). */
void reportsTurnStart();

/** What the stand-ins keep of each report, so that tests can read the turn's reports. */
struct CReportStandin {
    int32_t kind;
    int32_t picture;
    int32_t planet;
    std::string title;
    std::string text;
};
/** Reports added since the last reportsClear (stand-in storage, at most 511). */
extern std::vector<CReportStandin> reportStandinPage;
