// scenario_dev.cpp: the scenario's developer views drawn into the developer panel: a page
// of fifteen event ids with a "Trigger Event" button each (the event comes to the next
// audience day), and the schedule of the events that trigger by themselves.
#include "court/model/court_services.h"
#include "court/model/scenario.h"
#include "court/ui/court_screens.h"
#include "engine/core/color_ids.h"
#include "engine/gfx/text.h"
#include "game/model/records.h"
#include "gui/gui.h"
#include "gui/model/richtext.h"

#include <algorithm>
#include <cstdio>

namespace {

/** GUI ids: the six step buttons, then one trigger button per line of the page. */
constexpr int32_t ID_STEP = 5800;
constexpr int32_t ID_TRIGGER = 5810;
/** Event ids on one page of the panel. */
constexpr int32_t PAGE_SIZE = 15;
/** The last event id the panel lists (no event is defined beyond it). */
constexpr int32_t LAST_LISTED = 60;

/** First event id of the page (not saved; at least 1). */
int32_t g_firstId = 1;

/** Number of defined child events of an event. */
int32_t childCount(int32_t id)
{
    int32_t n = 0;
    for (const CScenario& e : scenarioDefines.events)
        n += e.defined && e.kind == SCENARIOKIND_CHILD && e.parent == id ? 1 : 0;
    return n;
}

/** One event's line: its id, the trigger button, its name and its children. */
void eventLine(int32_t id, int32_t line)
{
    const CScenario& e = scenarioDefines.events[id];
    tPrintf("#%d ", id);
    const bool scheduledNext = scenarioState.scheduledAudience[id] == game.audienceNumber + 1;
    if (scheduledNext) guiDisableNext();
    if (guiButtonAuto(ID_TRIGGER + line, "Trigger Event") && !scheduledNext) scenarioTriggerNextAudience(id);
    tPrint(" ");
    if (e.kind == SCENARIOKIND_CHILD) {
        tPrint(" * ");
        tPrint(scenarioGetEventName(e.parent));
        tPrint(" > ");
    }
    if (e.kind == SCENARIOKIND_STAGE) tSetColorById(COLID_LIGHTBLUE);
    if (e.kind == SCENARIOKIND_OTHER) tSetColorById(COLID_YELLOW);
    tPrint(e.name.c_str());
    tSetColorById(COLID_WHITE);
    const int32_t children = childCount(id);
    if (children > 0) tPrintf(" (child: x%d)", children);
    guiNextLine();
}

}  // namespace

/** The page of events: the step buttons and range, then one line per defined event. */
void scenarioDevPanel()
{
    static const struct {
        const char* label;
        int32_t step;
    } BACK[] = {{" <<< ", -100}, {" << ", -10}, {" < ", -1}}, FORWARD[] = {{" > ", 1}, {" >> ", 10}, {" >>> ", 100}};
    int32_t step = 0, button = ID_STEP;
    for (const auto& b : BACK)
        if (guiButtonAuto(button++, b.label)) step = b.step;
    tPrintf(" %d - %d ", g_firstId, g_firstId + PAGE_SIZE - 1);
    for (const auto& b : FORWARD)
        if (guiButtonAuto(button++, b.label)) step = b.step;
    guiNextLine();
    for (int32_t line = 0; line < PAGE_SIZE; ++line) {
        const int32_t id = g_firstId + line;
        if (id <= LAST_LISTED && scenarioDefines.events[id].defined) eventLine(id, line);
    }
    // The page moves after this frame's lines, so a click never lands on a line it did not show.
    g_firstId = std::clamp(g_firstId + step, 1, SCENARIO_EVENTS - PAGE_SIZE);
}

/** Prints the events scheduled to trigger at audience numbers 1..140, one line each. */
void scenarioDevPrintSchedule() { tPrint(scenarioDevScheduleText().c_str()); }

/** See court_screens.h. */
void scenarioDevPanelReset() { g_firstId = 1; }
