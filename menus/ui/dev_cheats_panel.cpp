// dev_cheats_panel.cpp: the developer window's six cheat tabs (switches, cheats, map
// tools, the alien plans, the record-size analyser, audiences and storylines) and the
// tester tab. The buttons call the cheats of menus/model/dev_cheats.h and the switches of
// menus/model/dev_data.h; drawing alone changes nothing.
#include "menus/ui/dev_panel.h"

#include "court/model/scenario.h"
#include "court/ui/court_screens.h"
#include "engine/core/engine.h"
#include "engine/core/ini.h"
#include "engine/gfx/text.h"
#include "game/model/app_values.h"
#include "game/model/galaxy.h"
#include "game/model/records.h"
#include "gui/gui.h"
#include "gui/model/richtext.h"
#include "gui/tooltip.h"
#include "gui/window.h"
#include "menus/model/dev_cheats.h"
#include "menus/model/dev_data.h"
#include "menus/ui/dev_panel_widgets.h"
#include "military/ui/military_screens.h"

#include <cstdio>
#include <string>

namespace {
/** A switch name as shown: the "%%" of the stored names is one "%". */
std::string shownName(const char* name)
{
    // Precondition: name is a terminated, non-null string, since the loop dereferences it at once.
    // An empty name gives an empty result.
    std::string out;
    for (const char* p = name; *p != '\0'; ++p) {
        out += *p;
        // Copying one '%' and stepping over its twin halves each pair: "x%%y" becomes "x%y". A
        // lone '%' is kept, and looking at p[1] stays in bounds because p[0] is not the
        // terminator, so at worst p[1] is.
        if (p[0] == '%' && p[1] == '%') ++p;
    }
    return out;
}

/** "%s (%s)": a switch button; off in the inactive colour. */
bool switchButton(const char* name, bool on, const char* onText, const char* offText, const char* tooltip)
{
    char text[160];
    // The name goes in as an argument, not as the format, so a '%' left by shownName is plain text
    // here. A label longer than 159 characters is cut, not overrun.
    snprintf(text, sizeof text, "%s (%s)", shownName(name).c_str(), on ? onText : offText);
    if (!on) guiSetInactiveColor();
    const bool clicked = devButton(text, tooltip);
    // The reset runs for both states and after the button is drawn; without it the inactive colour
    // of an off switch would carry over to the widgets that follow. The click is held in a local
    // for that reason.
    guiButtonColorReset();
    return clicked;
}

// [SECTION] Tabs

/** Tab 1: the cheat switches. */
void tabEnable()
{
    tPrint("Enable/Disable special mechanic\n");
    // The array fixes the order on screen, independent of the numeric values of the switches. A
    // new switch stays invisible on this tab until it is listed here.
    static const int32_t ORDER[] = {CHEATSWITCH_NO_AUDIENCE,    CHEATSWITCH_NO_EVENTS,
                                    CHEATSWITCH_NO_COMBAT,      CHEATSWITCH_SILENT_AUDIENCE_COUNCIL,
                                    CHEATSWITCH_SILENT_REPORTS, CHEATSWITCH_AUDIENCE_ONLY};
    // Label and state are read before the click is known, so a toggled switch shows its new state
    // at the next draw.
    for (const int32_t index : ORDER)
        if (switchButton(devCheatSwitchName(index), devCheatSwitchOn(index), "+ON", "-OFF",
                         devCheatSwitchTooltip(index)))
            devCheatSwitchToggle(index);
    if (devButton("Disable expansions #1-#3", nullptr)) devCheatDisableExpansions();
}

/** Tab 2: the developer switches, game actions and the tester tab beside them. */
void tabCheats()
{
    // The corner is remembered before anything is printed, because the tester tab is later placed
    // relative to it and the text position moves with each line.
    const int32_t x = tGetX();
    const int32_t top = tGetY();
    tSetFontSize(11);
    tPrint("Cheats (toggle):\n");
    // Display order by switch id: 1 to 13 each appear once, with 5, 6 and 7 moved between the
    // first ones. The ids go straight to devSwitchName, devSwitchOn and devSwitchToggle, so
    // reordering the list changes only the layout.
    static const int32_t ORDER[] = {5, 1, 6, 2, 7, 3, 4, 8, 9, 10, 11, 12, 13};
    for (const int32_t id : ORDER) {
        const char* tooltip = nullptr;
        if (id == DEVSWITCH_TOTAL_WAR) tooltip = "All races start with WAR with each other.";
        if (id == DEVSWITCH_FAST_PROGRESS) tooltip = "x10 to various variables (mechanic specific, any can use it)";
        if (switchButton(devSwitchName(id), devSwitchOn(id), "ON", "OFF", tooltip)) devSwitchToggle(id);
    }
    tPrint("Game states, actions\n");
    if (devButton("Kill (negative stability)", nullptr)) devCheatKill();
    if (devButton("Become FEARSOME", "OWNER:Player gets FEARSOME trait\n(for example it affect The Hive)"))
        devCheatBecomeFearsome();
    if (devButton("Spawn overmind", nullptr)) devCheatSpawnOvermind();
    if (devButton("ExploreALL - now", nullptr)) devCheatExploreAllNow();
    // devTesterTab takes the current position as its own origin, so this must come before the
    // call. The column starts 350 to the right, level with the top of the cheats.
    tSetPosition(x + 350, top);
    devTesterTab();
}

/** Tab 3: map generator passes, core worlds and the rules in force. */
void tabMore()
{
    tPrint("Tests\n");
    tPrint("Map generator\n");
    // The key is read anew at each draw instead of being cached, so the label follows the
    // configuration file. Without a configuration file the label shows 0.
    const int32_t seed =
        ConfigFilePath[0] != '\0' ? iniGetInt(ConfigFilePath, "gameplay", "CreateWithDefaultSeed", "0") : 0;
    char text[64];
    snprintf(text, sizeof text, "CreateWithDefaultSeed (%d)", seed);
    if (devButton(text, nullptr)) devCheatToggleDefaultSeed();
    // These buttons run the generator passes directly on a click, one pass per click, and the
    // passes can be combined in whatever order they are pressed.
    if (devButton("Remove some connections between planets", nullptr)) genStarmapPruneRandomLinks();
    if (devButton("Add connections between low connection planets (3 min)", nullptr)) genStarmapAddLinks(3);
    if (devButton("Add connections between low connection planets (2 min)", nullptr)) genStarmapAddLinks(2);
    if (devButton("*Add Random Wild connections between planets (!)", nullptr)) genStarmapConnectNear();
    if (devButton("Connect all orphaned planets", nullptr)) genStarmapConnectOrphaned();
    if (devButton("Tidy map (starmap)", nullptr)) genStarmapTidy();
    if (devButton("test - Pathfinding(capital)", nullptr)) devCheatPathfindingFromCapital();
    if (devButton("Remove All Core", nullptr)) devCheatRemoveAllCore();
    if (devButton("Remove All Core (except 3 jumps)", nullptr)) devCheatRemoveCoreBeyondJumps(3);
    if (devButton("Make All Core", nullptr)) devCheatMakeAllCore();
    tPrint("RULES:\n");
    tPrint("CoreRules: ");
    // The bound is a size in bytes, which equals the number of rules only while an element is one
    // byte wide; a wider element type would need a division. Only rules in force are printed, by
    // index.
    for (int32_t i = 0; i < static_cast<int32_t>(sizeof rules.coreRules); i++)
        if (rules.coreRules[i] != 0) tPrintf("#%d ", i);
    tNewLine();
    if (rules.customizedGame) tPrint("isCustomized\n");
    tPrint("ExtraRules: ");
    for (int32_t i = 0; i < EXTRARULE_COUNT; i++)
        if (rules.extraRules[i] != 0) tPrintf("#%d ", i);
    tNewLine();
}

/** One analyser row. */
void analyserRow(const DevDataSizeRow& row, int32_t reference)
{
    tPrint("sizeof(");
    tSetColorById(COLID_GREY);
    tPrintString(row.name);
    tSetColorById(COLID_WHITE);
    tPrint(") =");
    // Yellow marks a size of -1, which is not compared at all; otherwise green means equal to the
    // reference and red means different.
    tSetColorById(row.size == -1 ? COLID_YELLOW : (row.size == reference ? COLID_GREEN : COLID_RED));
    tPrintf(" %d ", row.size);
    tSetColorById(COLID_WHITE);
    tPrintf("(should be %d)", reference);
    if (row.size != -1 && row.size != reference) {
        const int32_t diff = row.size - reference;
        // The sign is always printed, so growth and shrinkage are told apart: size 120 against 112
        // gives "+8 bytes (+2 int)". The division drops a remainder, so a difference of 6 bytes
        // reads as +1 int.
        tPrintf("  %+d bytes (%+d int)", diff, diff / 4);
    }
    if (row.count > 0) {
        tPrintf(" items: x%lld  ", static_cast<long long>(row.count));
        tPrint("  memory ");
        // The size is widened before the multiplication, so the product is formed in 64 bits:
        // 50,000 bytes times 100,000 items is 5,000,000,000, more than 32 bits hold.
        const int64_t bytes = static_cast<int64_t>(row.size) * row.count;
        if (bytes < 2 * 1024) {
            tSetColorById(COLID_GREEN);
            tPrintf("(%lld bytes)", static_cast<long long>(bytes));
        } else if (bytes < 2 * 1024 * 1024) {
            // The KB range runs from 2,048 bytes to just under 2 MB and turns yellow from 102,400
            // bytes. For example, 500 items of 300 bytes are 150,000 bytes, shown as a yellow
            // "(146 KB)".
            tSetColorById(bytes < 100 * 1024 ? COLID_GREEN : COLID_YELLOW);
            tPrintf("(%lld KB)", static_cast<long long>(bytes / 1024));
        } else {
            // Whole megabytes are shown, rounded down, while the colour is chosen from the exact
            // byte count: 3,000,000 bytes read "(2 MB)" in colour 9, and red starts above
            // 5,242,880 bytes.
            tSetColorById(bytes > 5 * 1024 * 1024 ? COLID_RED : 9);
            tPrintf("(%lld MB)", static_cast<long long>(bytes / (1024 * 1024)));
        }
        tSetColorById(COLID_WHITE);
    }
    tNewLine();
}

/** Tab 5: the record sizes. */
void tabData()
{
    tPrint("Data stats\n");
    tPrint("DataSize Analyser\n");
    // Row and reference are paired by position, so the order of the rows must match that of
    // devData.sizeReference. The second bound keeps the index below DEV_SIZE_ROWS even if the
    // analyser holds more rows.
    for (size_t i = 0; i < devSizeAnalyser.rows.size() && i < static_cast<size_t>(DEV_SIZE_ROWS); i++)
        analyserRow(devSizeAnalyser.rows[i], devData.sizeReference[i]);
    if (devButton("Invalidate", "Overwrite all DataSize with the current one.")) devSizeAnalyserInvalidate();
    tPrintf("Planets: %d\n", lastPlanet);
}

/** Tab 6: storylines and the audience day. */
void tabAudiences()
{
    // Saved before the first line is printed so that the events column can start level with this
    // one.
    const int32_t top = tGetY();
    tPrint("Audience\n");
    tPrint("Storylines\n");
    for (int32_t s = 1; s <= 32; s++) {
        int32_t stage = 0;
        float progress = 0.0f, speed = 0.0f;
        // The list ends at the first number without a state, so storylines must be numbered
        // without gaps to be shown; 32 is the upper limit.
        if (!storylineDevState(s, &stage, &progress, &speed)) break;
        tPrintf("#%d Stage: %d progress: %.2f (speed: +%.2f per turn)\n", s, stage, static_cast<double>(progress),
                static_cast<double>(speed));
    }
    if (devButton("Progress all storylines", nullptr)) devCheatProgressStorylines();
    char text[64];
    snprintf(text, sizeof text, "Audience next turn (%d)", devTurnsToNextAudience());
    if (devButton(text, nullptr)) devCheatAudienceNextTurn();
    if (devButton("Audience each turn (frequency=1)", nullptr)) devCheatAudienceEvery(AUDIENCEFREQUENCY_EVERY_TURN);
    tPrintf("Gamerules.audienceFrequency =%d\n", rules.audienceFrequency);
    scenarioDevPrintSchedule();
    // The events with their trigger buttons take the right half: one column is taller
    // than the window.
    tSetPosition(iWindowContent.x + iWindowContent.w / 2, top);
    scenarioDevPanel();
}
}  // namespace

/** The panel of a cheat tab, the analyser refilled first. */
void devCheatsPanel(int32_t tab)
{
    // Runs on each call, whichever tab is open, and must precede tabData, which reads the rows.
    devSizeAnalyser();
    // A common starting size for the tabs; tabCheats sets its own smaller one afterwards.
    tSetFontSize(12);
    switch (tab) {
    case DEVCHEATS_ENABLE: tabEnable(); break;
    case DEVCHEATS_CHEATS: tabCheats(); break;
    case DEVCHEATS_MORE: tabMore(); break;
    case DEVCHEATS_AIPLANS: aiPlanViewer(); break;
    case DEVCHEATS_DATA: tabData(); break;
    case DEVCHEATS_AUDIENCES: tabAudiences(); break;
    default: tPrint("ERROR! invalid id\n"); break;
    }
}

// [SECTION] Tester tab

/** The tester's cheats. */
void devTesterTab()
{
    // Developer mode is enough alone, while tester mode counts only together with tester access.
    // The test sits here, not in the callers, so it also covers the column that tabCheats embeds.
    if (!(devMode || (testerMode && testerAccess))) {
        tPrint("??? disabled ???");
        return;
    }
    devWidgetsBegin(DEVTESTER_ID_FIRST);
    tSetFontSize(12);
    // Origin of both columns, taken from wherever the caller left the text position.
    const int32_t x0 = tGetX(), y0 = tGetY();
    tooltipMarkOrigin();
    tPrint("Target Owner/race: ");
    tooltipAreaFromOrigin("Might be used by some options below");
    if (devButtonInline(" < ", nullptr)) devTesterTargetStep(-1);
    // Copied after the "<" button and before the ">" button: a step back already shows in this
    // draw, a step forward in the next one.
    const int32_t target = devTesterTarget;
    const bool valid = target >= 0 && target < ownerCount;
    // The range test comes first and short-circuits, so owners is not indexed with a bad target.
    // Red is only a hint: an owner without an active AI can still be selected.
    if (!valid || !owners[target].aiActive) tSetColorById(COLID_RED);
    tPrintf("#%d \"%s\"", target, valid ? owners[target].name : "");
    tSetColorById(COLID_WHITE);
    if (devButtonInline(" > ", nullptr)) devTesterTargetStep(1);
    guiNextLine();

    tPrint("\nCheats:\n");
    if (devButton("+1'000'000cr", nullptr)) devCheatAddMoney();
    if (devButton("Add strategic weapons", nullptr)) devCheatAddStrategicWeapons();
    if (devButton("+5,000 research points (each field)", nullptr)) devCheatAddResearchPoints();
    if (devButton("Research all techs", nullptr)) devCheatResearchAll();
    // Both buttons share one function; by their labels, false adds one step and true sets the
    // value to 11.
    if (devButton("Centralization +1 (Base)", nullptr)) devCheatCentralization(false);
    if (devButton("Centralization =11 (Base)", nullptr)) devCheatCentralization(true);
    tPrint("\nMisc:\n");
    if (devButton("Randomize Techs", "Might not work if researchNewGame() was not called (like auto load)."))
        devCheatRandomizeTechs();
    // The controls make a second column: one column is taller than the game's window.
    tSetPosition(x0 + DEVTESTER_COLUMN_W, y0);
    tPrint("\nControl (misc):\n");
    if (devButton("Activate Rifts (invasion)", nullptr)) devCheatRifts(true);
    if (devButton("Deactivate Rifts (stop invasion)", nullptr)) devCheatRifts(false);
    if (devButton("Seal all rifts", nullptr)) devCheatSealAllRifts();
    if (devButton("Get (own) and colonize ALL planets in the galaxy", nullptr)) devCheatOwnAllPlanets();
    tPrint("\nControl (races):\n");
    if (devButton("Activate all delayed races (aiStartTurn=NextTurn) (EXP#1 mostly)", nullptr))
        devCheatActivateDelayedRaces();
    // Must stay directly ahead of the Total War button, the widget it is meant for. The global
    // target is read again here, so a ">" click earlier in this draw already counts.
    if (!devCheatTotalWarAllowed(devTesterTarget)) guiDisableNext();
    if (devButton("Total War (spawn forces randomly everywhere)", nullptr)) devCheatTotalWarSpawn(devTesterTarget);
    if (devButton("Rebellion begin (readiness =max)", nullptr)) devCheatRebellionBegin();
    if (devButton("Rebel power +", nullptr)) devCheatRebelPower(true);
    if (devButton("Rebel power -", nullptr)) devCheatRebelPower(false);
    // The checkbox returns the state to keep, so the result is written back at each draw, clicked
    // or not, and normalised to 0 or 1.
    devFastAI = guiCheckbox(DEVTESTER_ID_CHECKBOX, devFastAI != 0) ? 1 : 0;
    // The tooltip is tied to the checkbox by its id, so both calls must use the same one.
    guiSetTooltip(DEVTESTER_ID_CHECKBOX, "Makes AI act fasted (send waves, etc), useful for testing.");
    tPrint(" Fast Action AI");
    guiNextLine();
    tPrint("\nControl:\n");
    if (devButton("Required Glorious Achievements=1", nullptr)) devCheatRequireOneAchievement();
    char text[64];
    snprintf(text, sizeof text, "Audience next turn (%d)", devTurnsToNextAudience());
    if (devButton(text, nullptr)) devCheatAudienceNextTurn();
    tPrintf("Game:speed %d, Audience Frequency: %d\n", game.gameSpeed, rules.audienceFrequency);
}
