// scenario_dev.cpp: the scenario's developer views drawn into the developer panel and the
// throne room's developer strip: a page of fifteen event ids with a "Trigger Event" button
// each (the event comes to the next audience day), in columns where the window has no room
// for them one under the other, and the schedule of the events that trigger by themselves.
#include "court/model/court_services.h"
#include "court/model/scenario.h"
#include "court/ui/court_screens.h"
#include "engine/core/color_ids.h"
#include "engine/gfx/text.h"
#include "game/model/records.h"
#include "gui/common.h"
#include "gui/gui.h"
#include "gui/model/richtext.h"
#include "gui/window.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

/** GUI ids: the six step buttons, then one trigger button per line of the page. */
constexpr int32_t ID_STEP = 5800;
constexpr int32_t ID_TRIGGER = 5810;
/** Event ids on one page of the panel. */
constexpr int32_t PAGE_SIZE = 15;
/** The last event id the panel lists (no event is defined beyond it). */
constexpr int32_t LAST_LISTED = 60;
/** The label of an event's trigger button, and the room between two columns of lines. */
constexpr const char* TRIGGER_LABEL = "Trigger Event";
constexpr int32_t COLUMN_GAP = 16;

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

/** The texts of an event's line: its id, then after the trigger button the parent's name
 *  of a child event, its name and the count of its children. */
struct CEventLineTexts {
    char id[16] = "";
    std::string parent;
    char children[32] = "";
    /** What follows the button, in one string. */
    std::string afterButton(const CScenario& e) const { return " " + parent + e.name + children; }
};

CEventLineTexts eventLineTexts(int32_t id)
{
    const CScenario& e = scenarioDefines.events[id];
    CEventLineTexts t;
    std::snprintf(t.id, sizeof t.id, "#%d ", id);
    if (e.kind == SCENARIOKIND_CHILD) t.parent = std::string(" * ") + scenarioGetEventName(e.parent) + " > ";
    const int32_t count = childCount(id);
    if (count > 0) std::snprintf(t.children, sizeof t.children, " (child: x%d)", count);
    return t;
}

/** The width an event's line takes at the current size. */
int32_t eventLineWidth(int32_t id)
{
    const CEventLineTexts t = eventLineTexts(id);
    return tGetStringLen(t.id) + guiButtonWidthForText(TRIGGER_LABEL) +
           tGetStringLen(t.afterButton(scenarioDefines.events[id]).c_str());
}

/** One event's line at the text cursor, within right: its id, the trigger button, its name
 *  and its children (the texts after the button in a smaller size where they are wider
 *  than the room left of right). */
void eventLine(int32_t id, int32_t line, int32_t right)
{
    const CScenario& e = scenarioDefines.events[id];
    const CEventLineTexts t = eventLineTexts(id);
    tPrint(t.id);
    const bool scheduledNext = scenarioState.scheduledAudience[id] == game.audienceNumber + 1;
    if (scheduledNext) guiDisableNext();
    if (guiButtonAuto(ID_TRIGGER + line, TRIGGER_LABEL) && !scheduledNext) scenarioTriggerNextAudience(id);
    const CTextStyleScope keepStyle;
    textFitFontSize(t.afterButton(e).c_str(), right - tGetX(), tGetFontSize());
    tPrint(" ");
    tPrint(t.parent.c_str());
    if (e.kind == SCENARIOKIND_STAGE) tSetColorById(COLID_LIGHTBLUE);
    if (e.kind == SCENARIOKIND_OTHER) tSetColorById(COLID_YELLOW);
    tPrint(e.name.c_str());
    tSetColorById(COLID_WHITE);
    tPrint(t.children);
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
    const int32_t left = tGetX(), stepsTop = tGetY();
    for (const auto& b : BACK)
        if (guiButtonAuto(button++, b.label)) step = b.step;
    tPrintf(" %d - %d ", g_firstId, g_firstId + PAGE_SIZE - 1);
    for (const auto& b : FORWARD)
        if (guiButtonAuto(button++, b.label)) step = b.step;
    guiNextLine();
    // The page's lines, one step of a line of buttons apart, fill the room under the step
    // buttons down to the window's bottom, in as many columns side by side as that needs (a
    // developer strip under a window has room for a few lines only). A column is as wide
    // as its widest line; when the columns are wider than the window together, each gives
    // up its share and the lines too wide for it print smaller.
    int32_t lines[PAGE_SIZE];
    int32_t n = 0;
    for (int32_t line = 0; line < PAGE_SIZE; ++line) {
        const int32_t id = g_firstId + line;
        if (id <= LAST_LISTED && scenarioDefines.events[id].defined) lines[n++] = line;
    }
    const int32_t top = tGetY(), lineStep = std::max(1, top - stepsTop);
    const int32_t rows = std::max(1, (iWindowCurrent.bottom - top) / lineStep);
    const int32_t columns = std::min(PAGE_SIZE, std::max(1, (n + rows - 1) / rows));
    int32_t widths[PAGE_SIZE] = {};
    int32_t total = 0;
    for (int32_t k = 0; k < n; ++k)
        widths[k / rows] = std::max(widths[k / rows], eventLineWidth(g_firstId + lines[k]) + COLUMN_GAP);
    for (int32_t c = 0; c < columns; ++c) total += widths[c];
    const int32_t room = std::max(1, iWindowCurrent.right - left);
    if (total > room)
        for (int32_t c = 0; c < columns; ++c) widths[c] = static_cast<int32_t>(int64_t{widths[c]} * room / total);
    int32_t x = left;
    for (int32_t k = 0; k < n; ++k) {
        if (k > 0 && k % rows == 0) x += widths[k / rows - 1];
        tSetPosition(x, top + k % rows * lineStep);
        eventLine(g_firstId + lines[k], lines[k], x + widths[k / rows] - COLUMN_GAP);
    }
    tSetPosition(left, top + std::min(n, rows) * lineStep);
    // The page moves after this frame's lines, so a click never lands on a line it did not show.
    g_firstId = std::clamp(g_firstId + step, 1, SCENARIO_EVENTS - PAGE_SIZE);
}

/** Prints the events scheduled to trigger at audience numbers 1..140, one line each. */
void scenarioDevPrintSchedule() { tPrint(scenarioDevScheduleText().c_str()); }

/** See court_screens.h. */
void scenarioDevPanelReset() { g_firstId = 1; }
