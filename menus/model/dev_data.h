// dev_data.h: the developer's persistent state: the developer block kept in
// "data/dev.dat", the tuning values of "data/dev_variable.ini", the fourteen developer
// switches read when a new game is built, the six cheat switches turned into game flags,
// the saved view and the record-size analyser.
//
// All of it acts in developer mode only: "data/dev.dat" is read and written only then
// (a player's game never writes into the game's data folder), so outside developer mode
// every switch stays off. The block is read once at start-up and written at shutdown
// only when something in it changed.
//
// "data/dev.dat" (little-endian): int32 version (2 written; 1 and 2 read), int32 size
// (336), then the 336-byte block. A file of another version or size, a short one, or
// one whose saved view or area-editor corner is out of range is ignored with a warning.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "menus/model/menus_services.h"  // DEVSWITCH_ ids, devSwitchOn

/** The developer block's file and its version. */
constexpr const char* DEV_DATA_FILE = "data/dev.dat";
constexpr int32_t DEV_DATA_VERSION = 2;
/** The developer tuning values. */
constexpr const char* DEV_VARIABLE_FILE = "data/dev_variable.ini";

/** Values of the saved view, in this order. */
constexpr int32_t DEV_VIEW_SCREEN = 0;  ///< in-game screen id
constexpr int32_t DEV_VIEW_SUBTAB = 1;
constexpr int32_t DEV_VIEW_SUBSUBTAB = 2;
constexpr int32_t DEV_VIEW_PLANET = 3;  ///< selected planet
constexpr int32_t DEV_VIEW_RACE = 4;    ///< selected alien race (owner)
constexpr int32_t DEV_VIEW_FLEET = 5;
constexpr int32_t DEV_VIEW_DESIGN = 6;  ///< selected squadron design
constexpr int32_t DEV_VIEW_SHIP = 7;
constexpr int32_t DEV_VIEW_RESEARCH = 8;
constexpr int32_t DEV_VIEW_AUDIENCE = 9;
constexpr int32_t DEV_VIEW_VALUES = 10;

/** Cheat switches (indexes 0..31; 1..6 used). */
constexpr int32_t CHEATSWITCH_COUNT = 32;
constexpr int32_t CHEATSWITCH_NO_AUDIENCE = 1;
constexpr int32_t CHEATSWITCH_NO_EVENTS = 2;
constexpr int32_t CHEATSWITCH_NO_COMBAT = 3;
constexpr int32_t CHEATSWITCH_SILENT_AUDIENCE_COUNCIL = 4;
constexpr int32_t CHEATSWITCH_AUDIENCE_ONLY = 5;
constexpr int32_t CHEATSWITCH_SILENT_REPORTS = 6;

/** Rows of the record-size analyser. */
constexpr int32_t DEV_SIZE_ROWS = 32;

/** The developer block: the same 336 bytes in memory and in the file. */
struct CDevData {
    int32_t startCounter;                      // 0: +1 at every start of the program
    int32_t lastTab;                           // 4: the developer window's last section (1)
    uint8_t pauseQuit;                         // 8: the Pause key quits (developer mode) (1)
    uint8_t savedViewFlag;                     // 9: restore the saved view (1)
    uint8_t reserved10[2];                     // 10
    int32_t savedView[DEV_VIEW_VALUES];        // 12: DEV_VIEW_
    uint8_t reserved52[100];                   // 52
    uint8_t showOverlay;                       // 152: the developer overlay
    uint8_t showAreaEditor;                    // 153: the area editor
    uint8_t reserved154[2];                    // 154
    int32_t areaEditorCorner;                  // 156: 0 top left, 1 top right, 2 bottom right, 3 bottom left
    uint8_t cheatSwitches[CHEATSWITCH_COUNT];  // 160: CHEATSWITCH_
    uint8_t devSwitchesCopy[DEVSWITCH_COUNT];  // 192: the developer switches as saved
    uint8_t reserved206[2];                    // 206
    int32_t sizeReference[DEV_SIZE_ROWS];      // 208: the analyser's reference sizes
};
static_assert(sizeof(CDevData) == 336, "the developer block is 336 bytes in the file");
static_assert(offsetof(CDevData, savedView) == 12, "saved view at 12");
static_assert(offsetof(CDevData, showOverlay) == 152, "overlay flag at 152");
static_assert(offsetof(CDevData, areaEditorCorner) == 156, "editor corner at 156");
static_assert(offsetof(CDevData, cheatSwitches) == 160, "cheat switches at 160");
static_assert(offsetof(CDevData, devSwitchesCopy) == 192, "switch copy at 192");
static_assert(offsetof(CDevData, sizeReference) == 208, "size references at 208");

/** The block of the run. */
extern CDevData devData;
/** The developer switches of the run (the block keeps the copy that was saved). */
extern uint8_t devSwitches[DEVSWITCH_COUNT];
/** Forces the next devSaveData to write (saved view, area editor moved, window shown). */
extern uint8_t devSaveNeeded;

/** The game flags the cheat switches set (devApplyCheatSwitches). */
struct CDevCheatFlags {
    uint8_t noAudience = 0;  ///< the politics step holds no audience day
    uint8_t noEvents = 0;    ///< kept only: no rule reads it
    uint8_t noCombat = 0;    ///< kept only: no rule reads it
};
extern CDevCheatFlags devCheatFlags;

/** The tuning values of "data/dev_variable.ini" (no rule reads them). */
struct CDevVariables {
    float var[8] = {};     ///< [variables_float] var1..var8
    float colour[4] = {};  ///< [color] colr, colg, colb, cola
    int32_t sw[3] = {};    ///< [switch] switch1..switch3
};
extern CDevVariables devVariables;

/** One row of the record-size analyser. */
struct DevDataSizeRow {
    uint8_t used = 0;
    std::string name;
    int32_t size = 0;   ///< bytes of one record; -1 when unknown here
    int64_t count = 0;  ///< instances in the game
};

/** The record-size analyser: refilled on every call. */
class CDevDataSizeAnalyser {
public:
    /** Refills the table. */
    void operator()();
    std::vector<DevDataSizeRow> rows;

private:
    /** Adds a row unless the table is full. */
    void add(const char* name, int32_t size, int64_t count);
    /** Adds the row of a record another subsystem holds, asked by name. */
    void addFrom(const char* name, bool (*sizeOf)(const char*, int32_t*, int64_t*));
};
extern CDevDataSizeAnalyser devSizeAnalyser;

/** What the in-game frame does for the developer data: it restores and captures the
 *  saved view and sets its two End Turn options. A null entry does nothing. */
struct CDevFrameHooks {
    /** Writes the ten view values (within the block's ranges) into the navigation state. */
    void (*restoreView)(const int32_t view[DEV_VIEW_VALUES]) = nullptr;
    /** Reads the ten view values from the navigation state. */
    void (*captureView)(int32_t view[DEV_VIEW_VALUES]) = nullptr;
    /** Sets both End Turn options that lead to a pending audience or council first. */
    void (*setEndTurnLeadOptions)(bool on) = nullptr;
};
/** Installs the frame's hooks (copies the table). */
void devFrameHooksSet(const CDevFrameHooks& hooks);

// [SECTION] Start-up and shutdown

/** Reads "data/dev_variable.ini" and, in developer mode, "data/dev.dat"; counts the
 *  start; refills the analyser; loads the interface areas when their editing is on. */
void devLoadData();
/** Writes "data/dev.dat" in developer mode when the save-needed flag is set or a
 *  developer switch differs from the block's copy. */
void devSaveData();
/** Reads a developer block file into devData and the switches; false (block and
 *  switches unchanged) when refused. */
bool devLoadDataFrom(const char* path);
/** Reads a developer block file's bytes, as devLoadDataFrom once the file at path is
 *  read (the path only names it in the log). */
bool devLoadDataBytes(const uint8_t* bytes, size_t size, const char* path);
/** Writes the block to a file atomically. */
bool devSaveDataTo(const char* path);
/** The bytes devSaveDataTo writes. */
std::vector<uint8_t> devDataSerialize();

// [SECTION] Switches and the view

/** Turns the cheat switches into game flags. */
void devApplyCheatSwitches();
/** Restores the saved view when its flag is set (each value within the block's ranges),
 *  then applies the cheat switches. A new game restores it before the game is built, so
 *  the selections are checked against the game by devRestoredViewCheck. */
void devRestoreViewState();
/** When the saved view was restored: every selection (planet, race, fleet, squadron
 *  design, ship, research field, audience) that names no record of the running game is
 *  set to 0 through the frame's hooks and logged. The end of a new game and of a load;
 *  nothing of the game changes. */
void devRestoredViewCheck();
/** The end of a new game: applies the cheat switches. */
void devNewGameApplyCheats();
/** Toggles a cheat switch (0..31) and applies the switches; false for a bad index. */
bool devCheatSwitchToggle(int32_t index);
/** Whether a cheat switch is on (false for a bad index). */
bool devCheatSwitchOn(int32_t index);
/** Toggles a developer switch (0..13); false for a bad id. */
bool devSwitchToggle(int32_t id);
/** A developer switch's name as the cheats panel shows it ("ERROR! invalid id\n" for a
 *  bad id). */
const char* devSwitchName(int32_t id);
/** A cheat switch's name and tooltip ("ERROR! invalid id\n" and "" for a bad index). */
const char* devCheatSwitchName(int32_t index);
const char* devCheatSwitchTooltip(int32_t index);
/** Saves the current view into the block (the saved-view key). */
void devSaveView();
/** Whether the Pause key quits the program: developer mode and the block's flag. */
bool devPauseKeyQuits();

// [SECTION] Tuning values and the analyser

/** Re-reads every key of "data/dev_variable.ini" (a missing key reads 0). */
void devVariablesReload();
/** Writes var1..var8 and switch1..switch3 to "data/dev_variable.ini" (not the colours). */
void devVariablesWrite();
/** Adds to a float value (1..8) and writes the file. */
void devVariableAdd(int32_t index, float delta);
/** Sets a switch value (1..3) and writes the file. */
void devVariableSwitchSet(int32_t index, int32_t value);
/** Copies the analyser's current sizes into the block's reference ("Invalidate"). */
void devSizeAnalyserInvalidate();

/** Puts the block, the switches, the flags, the values and the hooks back to their
 *  program-start state (tests). */
void devDataResetAll();
