// dev_data.cpp: the developer block, switches, cheat switches, tuning values and the
// record-size analyser (see dev_data.h).
#include "menus/model/dev_data.h"

#include <algorithm>
#include <cstring>

#include "engine/core/file.h"
#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "game/model/app_values.h"
#include "game/model/records.h"
#include "game/model/report.h"
#include "game/model/save_stream.h"
#include "gui/model/iarea_store.h"
#include "court/model/court_services.h"
#include "empire/model/empire_services.h"
#include "menus/model/menus_services.h"
#include "military/model/military_services.h"

namespace {
/** The block's start values. */
CDevData devDataInitial()
{
    CDevData d;
    std::memset(&d, 0, sizeof(d));
    d.lastTab = 1;
    d.pauseQuit = 1;
    d.savedViewFlag = 1;
    return d;
}
}  // namespace

CDevData devData = devDataInitial();
uint8_t devSwitches[DEVSWITCH_COUNT] = {};
uint8_t devSaveNeeded = 0;
CDevCheatFlags devCheatFlags;
CDevVariables devVariables;
CDevDataSizeAnalyser devSizeAnalyser;

namespace {

/** Upper bounds of the saved view's values (all start at 0), checked when the file is
 *  read, the view restored and the view saved; the selections are checked against the
 *  running game once it is built (devRestoredViewCheck). Screens from 98 on hide the map
 *  or leave the game, so a saved view never restores them. */
constexpr int32_t DEV_VIEW_MAX[DEV_VIEW_VALUES] = {
    97,                   // screen
    999,                  // sub-tab
    999,                  // sub-sub-tab
    PLANET_HARD_NUM - 1,  // planet
    OWNER_SLOTS - 1,      // race
    7,                    // fleet
    65535,                // squadron design
    65535,                // ship
    65535,                // research field
    65535,                // audience
};
/** A selection of the saved view: its value, its name in the log, and whether an id
 *  names a record of the running game (as the screen showing it checks). */
struct CDevViewSelection {
    int32_t value;  ///< DEV_VIEW_
    const char* name;
    bool (*exists)(int32_t id);
};
const CDevViewSelection DEV_VIEW_SELECTIONS[] = {
    {DEV_VIEW_PLANET, "planet", [](int32_t planet) { return planet >= 1 && planet <= lastPlanet; }},
    {DEV_VIEW_RACE, "race", [](int32_t owner) { return owner >= 1 && owner < ownerCount; }},
    {DEV_VIEW_FLEET, "fleet", militaryFleetValid},
    {DEV_VIEW_DESIGN, "squadron design", squadronIndexValid},
    {DEV_VIEW_SHIP, "ship", shipIndexValid},
    {DEV_VIEW_RESEARCH, "research field", researchFieldValid},
    {DEV_VIEW_AUDIENCE, "audience", audienceIdValid},
};
/** Corners of the area editor. */
constexpr int32_t DEV_EDITOR_CORNER_MAX = 3;
/** Oldest readable file version. */
constexpr int32_t DEV_DATA_OLDEST_VERSION = 1;

/** Names of the developer switches as the cheats panel shows them. */
constexpr const char* DEVSWITCH_NAMES[DEVSWITCH_COUNT] = {
    "",
    "Treasure Chest",
    "Explore All",
    "Total War",
    "Enable Reforms (always)",
    "Fast progress",
    "All Seeing Eye",
    "Infinite Recon",
    "Start with 50%% galaxy owned (planets)",
    "Start with 90%% galaxy owned (planets)",
    "Start turn=300",
    "Unlock all projects",
    "X2 (unused)",
    "X3 (unused)",
};

/** Names and tooltips of the cheat switches 1..6. */
constexpr const char* CHEATSWITCH_NAMES[7] = {
    "", "No Audience", "No Events", "No Combat", "Silent audience & council", "Audience Only", "Silent reports",
};
constexpr const char* CHEATSWITCH_TOOLTIPS[7] = {
    "",
    "",
    "",
    "",
    "No popups/block endturn by Audience or Council.",
    "- Audience frequency=1\n- [ON] Silent Audience & Council (so council does not pop up).\n- [ON] Silent Reports (no "
    "popups).\n- [ON] No Combat.",
    "No reports popups.",
};
constexpr const char* DEV_INVALID_ID = "ERROR! invalid id\n";

CDevFrameHooks g_frameHooks;

/** Whether a block's saved view and editor corner are in range. */
bool devDataInRange(const CDevData& d)
{
    for (int32_t i = 0; i < DEV_VIEW_VALUES; ++i)
        if (d.savedView[i] < 0 || d.savedView[i] > DEV_VIEW_MAX[i]) return false;
    return d.areaEditorCorner >= 0 && d.areaEditorCorner <= DEV_EDITOR_CORNER_MAX;
}

/** Whether the switches equal the block's copy. */
bool devSwitchesSaved()
{
    for (int32_t i = 0; i < DEVSWITCH_COUNT; ++i)
        if ((devSwitches[i] != 0) != (devData.devSwitchesCopy[i] != 0)) return false;
    return true;
}

/** A [section] key of the tuning file as a float. */
float devIniFloat(const char* section, const char* key) { return iniGetFloat(DEV_VARIABLE_FILE, section, key, "0"); }

/** "var1".."var8", "switch1".."switch3". */
std::string devKey(const char* prefix, int32_t n) { return std::string(prefix) + std::to_string(n); }

}  // namespace

// [SECTION] File

/** Reads a block file. */
bool devLoadDataFrom(const char* path)
{
    std::string bytes;
    if (path == nullptr || !fileReadAll(path, bytes)) {
        logWarning("[dev] Load Dev File Data (%s) Failed - file not found?\n", path != nullptr ? path : "");
        return false;
    }
    return devLoadDataBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), path);
}

/** Reads a block file's bytes. */
bool devLoadDataBytes(const uint8_t* bytes, size_t byteCount, const char* path)
{
    if (path == nullptr) path = "";
    CSaveReader in(bytes, byteCount);
    int32_t version = 0;
    int32_t size = 0;
    in.getInt(version, "version");
    in.getInt(size, "size");
    if (!in.ok() || version < DEV_DATA_OLDEST_VERSION || version > DEV_DATA_VERSION) {
        logWarning("[dev] Load Dev File Data (%s) Failed - invalid version.\n", path);
        return false;
    }
    CDevData staged;
    if (size != static_cast<int32_t>(sizeof(CDevData)) || !in.getRecord(staged, "block")) {
        logWarning("[dev] Load Dev File Data (%s) Failed - invalid size.\n", path);
        return false;
    }
    if (!devDataInRange(staged)) {
        logWarning("[dev] Load Dev File Data (%s) Failed - saved view or editor corner out of range.\n", path);
        return false;
    }
    devData = staged;
    for (int32_t i = 0; i < DEVSWITCH_COUNT; ++i) devSwitches[i] = devData.devSwitchesCopy[i] != 0 ? 1 : 0;
    logNotice("[dev] devLoadData() - OK\n");
    return true;
}

/** Writes a block file. */
bool devSaveDataTo(const char* path)
{
    const std::vector<uint8_t> bytes = devDataSerialize();
    return fileWriteAtomic(path, bytes.data(), bytes.size());
}

/** The block file's bytes. */
std::vector<uint8_t> devDataSerialize()
{
    CSaveWriter out;
    out.putInt(DEV_DATA_VERSION);
    out.putInt(static_cast<int32_t>(sizeof(CDevData)));
    out.putRecord(devData);
    return out.bytes;
}

/** Start-up. */
void devLoadData()
{
    logNotice("[dev] Init\n");
    devVariablesReload();
    if (devMode && fExists(DEV_DATA_FILE)) devLoadDataFrom(DEV_DATA_FILE);
    if (devData.startCounter < INT32_MAX) ++devData.startCounter;
    devSizeAnalyser();
    // A game without tuned areas has no file: that is no error.
    if (areaStore().editingEnabled && fExists(AREA_FILE)) areaLoad();
}

/** Shutdown. */
void devSaveData()
{
    if (!devMode) return;
    if (!devSaveNeeded && devSwitchesSaved()) return;
    for (int32_t i = 0; i < DEVSWITCH_COUNT; ++i) devData.devSwitchesCopy[i] = devSwitches[i];
    if (!devSaveDataTo(DEV_DATA_FILE)) {
        logError("[dev] devSaveData() could not write '%s'\n", DEV_DATA_FILE);
        return;
    }
    devSaveNeeded = 0;
    logNotice("[dev] devSaveData() - OK\n");
}

// [SECTION] Switches and the view

/** The cheat switches as game flags. */
void devApplyCheatSwitches()
{
    const bool audienceOnly = devCheatSwitchOn(CHEATSWITCH_AUDIENCE_ONLY);
    if (audienceOnly) {
        game.nextAudienceTurn = game.turn;
        rules.audienceFrequency = AUDIENCEFREQUENCY_EVERY_TURN;
    }
    devCheatFlags.noAudience = devCheatSwitchOn(CHEATSWITCH_NO_AUDIENCE) ? 1 : 0;
    devCheatFlags.noEvents = devCheatSwitchOn(CHEATSWITCH_NO_EVENTS) ? 1 : 0;
    devCheatFlags.noCombat = (devCheatSwitchOn(CHEATSWITCH_NO_COMBAT) || audienceOnly) ? 1 : 0;
    const bool silent = devCheatSwitchOn(CHEATSWITCH_SILENT_AUDIENCE_COUNCIL) || audienceOnly;
    if (g_frameHooks.setEndTurnLeadOptions != nullptr) g_frameHooks.setEndTurnLeadOptions(!silent);
    reportsKeepWindowClosed = devCheatSwitchOn(CHEATSWITCH_SILENT_REPORTS) || audienceOnly;
}

/** The saved view, then the cheat switches. */
void devRestoreViewState()
{
    if (devData.savedViewFlag && g_frameHooks.restoreView != nullptr) {
        int32_t view[DEV_VIEW_VALUES];
        for (int32_t i = 0; i < DEV_VIEW_VALUES; ++i)
            view[i] = (devData.savedView[i] >= 0 && devData.savedView[i] <= DEV_VIEW_MAX[i]) ? devData.savedView[i] : 0;
        g_frameHooks.restoreView(view);
    }
    devApplyCheatSwitches();
}

/** The restored selections against the running game. */
void devRestoredViewCheck()
{
    if (!devData.savedViewFlag || g_frameHooks.restoreView == nullptr || g_frameHooks.captureView == nullptr) return;
    int32_t view[DEV_VIEW_VALUES] = {};
    g_frameHooks.captureView(view);
    bool refused = false;
    for (const CDevViewSelection& s : DEV_VIEW_SELECTIONS) {
        int32_t& id = view[s.value];
        if (id == 0 || s.exists(id)) continue;
        logWarning("devRestoredViewCheck() the saved %s %d is not in this game - 0 used\n", s.name, id);
        id = 0;
        refused = true;
    }
    if (refused) g_frameHooks.restoreView(view);
}

/** The end of a new game. */
void devNewGameApplyCheats() { devApplyCheatSwitches(); }

/** Whether a cheat switch is on. */
bool devCheatSwitchOn(int32_t index)
{
    if (index < 0 || index >= CHEATSWITCH_COUNT) return false;
    return devData.cheatSwitches[index] != 0;
}

/** Toggles a cheat switch. */
bool devCheatSwitchToggle(int32_t index)
{
    if (index < 0 || index >= CHEATSWITCH_COUNT) {
        logError("devCheatSwitchToggle() invalid index %d - ABORTED\n", index);
        return false;
    }
    devData.cheatSwitches[index] = devData.cheatSwitches[index] != 0 ? 0 : 1;
    devApplyCheatSwitches();
    return true;
}

/** Toggles a developer switch. */
bool devSwitchToggle(int32_t id)
{
    if (id < 0 || id >= DEVSWITCH_COUNT) {
        logError("devSwitchToggle() invalid id %d - ABORTED\n", id);
        return false;
    }
    devSwitches[id] = devSwitches[id] != 0 ? 0 : 1;
    return true;
}

/** Whether a developer switch is on. */
bool devSwitchOn(int32_t id)
{
    if (id < 0 || id >= DEVSWITCH_COUNT) return false;
    return devSwitches[id] != 0;
}

/** A developer switch's name. */
const char* devSwitchName(int32_t id)
{
    if (id < 0 || id >= DEVSWITCH_COUNT) return DEV_INVALID_ID;
    return DEVSWITCH_NAMES[id];
}

/** A cheat switch's name. */
const char* devCheatSwitchName(int32_t index)
{
    if (index < 0 || index >= CHEATSWITCH_COUNT) return DEV_INVALID_ID;
    return index < 7 ? CHEATSWITCH_NAMES[index] : "";
}

/** A cheat switch's tooltip. */
const char* devCheatSwitchTooltip(int32_t index)
{
    if (index < 0 || index >= 7) return "";
    return CHEATSWITCH_TOOLTIPS[index];
}

/** The saved-view key. */
void devSaveView()
{
    if (g_frameHooks.captureView == nullptr) return;
    int32_t view[DEV_VIEW_VALUES] = {};
    g_frameHooks.captureView(view);
    for (int32_t i = 0; i < DEV_VIEW_VALUES; ++i)
        devData.savedView[i] = (view[i] >= 0 && view[i] <= DEV_VIEW_MAX[i]) ? view[i] : 0;
    devData.savedViewFlag = 1;
    devSaveNeeded = 1;
}

/** Developer mode and the block's flag. */
bool devPauseKeyQuits() { return devMode && devData.pauseQuit != 0; }

/** "Infinite Recon". */
bool devRevealSwitch() { return devSwitchOn(DEVSWITCH_INFINITE_RECON); }

/** The no-audience cheat flag. */
bool devNoAudience() { return devCheatFlags.noAudience != 0; }

/** Installs the frame's hooks. */
void devFrameHooksSet(const CDevFrameHooks& hooks) { g_frameHooks = hooks; }

// [SECTION] Tuning values

/** Re-reads the tuning file. */
void devVariablesReload()
{
    for (int32_t i = 0; i < 8; ++i) devVariables.var[i] = devIniFloat("variables_float", devKey("var", i + 1).c_str());
    const char* colourKeys[4] = {"colr", "colg", "colb", "cola"};
    for (int32_t i = 0; i < 4; ++i) devVariables.colour[i] = devIniFloat("color", colourKeys[i]);
    for (int32_t i = 0; i < 3; ++i)
        devVariables.sw[i] = iniGetInt(DEV_VARIABLE_FILE, "switch", devKey("switch", i + 1).c_str(), "0");
}

/** Writes the floats and the switches. */
void devVariablesWrite()
{
    for (int32_t i = 0; i < 8; ++i)
        iniSetFloat(DEV_VARIABLE_FILE, "variables_float", devKey("var", i + 1).c_str(), devVariables.var[i]);
    for (int32_t i = 0; i < 3; ++i)
        iniSetInt(DEV_VARIABLE_FILE, "switch", devKey("switch", i + 1).c_str(), devVariables.sw[i]);
}

/** A float row's button. */
void devVariableAdd(int32_t index, float delta)
{
    if (index < 1 || index > 8) {
        logError("devVariableAdd() invalid index %d - ABORTED\n", index);
        return;
    }
    devVariables.var[index - 1] += delta;
    devVariablesWrite();
}

/** A switch row's button. */
void devVariableSwitchSet(int32_t index, int32_t value)
{
    if (index < 1 || index > 3) {
        logError("devVariableSwitchSet() invalid index %d - ABORTED\n", index);
        return;
    }
    devVariables.sw[index - 1] = value;
    devVariablesWrite();
}

// [SECTION] Record-size analyser

/** Adds a row. */
void CDevDataSizeAnalyser::add(const char* name, int32_t size, int64_t count)
{
    if (static_cast<int32_t>(rows.size()) >= DEV_SIZE_ROWS) {
        logFatalError("[CDevDataSizeAnalyser] Too many items!\n");
        return;
    }
    DevDataSizeRow row;
    row.used = 1;
    row.name = name;
    row.size = size;
    row.count = count;
    rows.push_back(row);
}

namespace {
/** The size of one record as an analyser row. */
template <typename T> int32_t recordBytes() { return static_cast<int32_t>(sizeof(T)); }
}  // namespace

/** Refills the table: the records in their order, each with its size and how many the game
 *  holds; the last three have no size here (-1, none counted). */
void CDevDataSizeAnalyser::operator()()
{
    rows.clear();
    const int64_t planetsInUse = PLANET_NUM;
    add("CGame", recordBytes<CGame>(), 1);
    add("CRules", recordBytes<CRules>(), 1);
    addFrom("CHouse", courtRecordSize);
    add("CPop", recordBytes<CPop>(), POP_SLOTS);
    add("COwner", recordBytes<COwner>(), ownerCount);
    add("CDiplomacy", recordBytes<CDiplomacy>(), 961);
    add("CPlanet", recordBytes<CPlanet>(), planetsInUse);
    add("CPlanetOwner", recordBytes<CPlanetOwner>(), planetsInUse * ownerCount);
    for (const char* name : {"CResearchField", "CResearch"}) addFrom(name, empireRecordSize);
    for (const char* name : {"CPersonnel", "CAudience", "CCouncilBill"}) addFrom(name, courtRecordSize);
    for (const char* name : {"CAIplan", "CFleet", "CSquadron", "CShip"}) addFrom(name, militaryRecordSize);
    addFrom("CStoryline", courtRecordSize);
    for (const char* name : {"CReform", "CScenario", "Report"}) add(name, -1, 0);
}

/** Adds the row a subsystem answers for; -1 and 0 when it does not know the record. */
void CDevDataSizeAnalyser::addFrom(const char* name, bool (*sizeOf)(const char*, int32_t*, int64_t*))
{
    int32_t size = -1;
    int64_t count = 0;
    if (!sizeOf(name, &size, &count)) {
        size = -1;
        count = 0;
    }
    add(name, size, count);
}

/** "Invalidate". */
void devSizeAnalyserInvalidate()
{
    devSizeAnalyser();
    for (size_t i = 0; i < devSizeAnalyser.rows.size() && i < static_cast<size_t>(DEV_SIZE_ROWS); ++i)
        devData.sizeReference[i] = devSizeAnalyser.rows[i].size;
    devSaveNeeded = 1;
}

/** Everything back to the start of a run. */
void devDataResetAll()
{
    devData = devDataInitial();
    std::memset(devSwitches, 0, sizeof(devSwitches));
    devSaveNeeded = 0;
    devCheatFlags = CDevCheatFlags();
    devVariables = CDevVariables();
    devSizeAnalyser.rows.clear();
    g_frameHooks = CDevFrameHooks();
}
