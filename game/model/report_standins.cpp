// report_standins.cpp: stand-ins of the report adders: each report is kept in a plain
// list (at most 511 per turn, like the real page) and logged at developer level.
#include "game/model/report_services.h"

#include <cstdarg>
#include <cstdio>

std::vector<CReportStandin> reportStandinPage;

namespace {

/** Most reports kept per turn. */
constexpr size_t REPORT_STANDIN_MAX = 511;

/** Formats and stores one report. */
void reportStandinStore(int32_t kind, int32_t picture, int32_t planet, const char* title, const char* format, va_list args)
{
    char text[1024];
    std::vsnprintf(text, sizeof(text), format ? format : "", args);
    if (reportStandinPage.size() >= REPORT_STANDIN_MAX) {
        logError("reportAdd: more than %d reports this turn - ABORTED\n", static_cast<int>(REPORT_STANDIN_MAX));
        return;
    }
    reportStandinPage.push_back({kind, picture, planet, title ? title : "", text});
}

}  // namespace

/** Stand-in: stores the report. */
void reportAdd(int32_t kind, const char* title, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    reportStandinStore(kind, 0, 0, title, format, args);
    va_end(args);
}

/** Stand-in: stores the report; the values are dropped. */
void reportAddValues(int32_t kind, int32_t /*value*/, int32_t /*value2*/, const char* title, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    reportStandinStore(kind, 0, 0, title, format, args);
    va_end(args);
}

/** Stand-in: stores the report with its planet. */
void reportAddPlanet(int32_t kind, int32_t planet, const char* title, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    reportStandinStore(kind, 0, planet, title, format, args);
    va_end(args);
}

/** Stand-in: stores the report with its planet; the second value is dropped. */
void reportAddPlanetValue(int32_t kind, int32_t planet, int32_t /*value2*/, const char* title, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    reportStandinStore(kind, 0, planet, title, format, args);
    va_end(args);
}

/** Stand-in: empties the list. */
void reportsClear() { reportStandinPage.clear(); }

/** Stand-in: nothing to prepare; no reports window exists yet. */
void reportsTurnStart() {}
