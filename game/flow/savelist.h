// savelist.h: the list of saved games behind the Load and Save screens: the ".sav" files
// of the save folder newest first, each with the header its probe read, the selection,
// the typed save name, and saving, loading and deleting through the list.
//
// The folder is scanned when the list is opened (refresh), after a save and after a
// delete; a scan probes only files whose name, size or modification time changed since
// the last one, and the frames between scans draw from the cached entries. The
// selection follows the file name across scans, so a rescan never moves it to another
// file. Names typed for a save are plain file names (no separators, "..", ":" or control
// characters); a failed save or load leaves the list's page as it is.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/flow/save.h"

/** Longest save name the Save screen takes. */
constexpr int32_t SAVELIST_NAME_MAX = 32;
/** Rows of the list shown at once, and their spacing. */
constexpr int32_t SAVELIST_VISIBLE_ROWS = 8;
/** Result of a save refused for its name (nothing written). */
constexpr int32_t SAVELIST_BAD_NAME = -100;
/** Purposes of the list's confirmation boxes. */
constexpr int32_t SAVELIST_PURPOSE_OVERWRITE = 3;
constexpr int32_t SAVELIST_PURPOSE_DELETE = 4;
/** Result of a load or delete without a selection. */
constexpr int32_t SAVELIST_NO_SELECTION = -101;

/** One listed file. */
struct CSaveListEntry {
    CSaveHeader header{};  ///< as the probe read it
    std::string fileName;  ///< with ".sav"
    int32_t probe = SAVEPROBE_NO_HEADER;
    int64_t size = -1;
    int64_t modified = -1;
};

/** The list's state; it lives for the whole run. */
struct CSaveListState {
    std::vector<CSaveListEntry> entries;
    int32_t scroll = 0;          ///< first visible entry
    int32_t selected = -1;       ///< index of the selected entry, -1 none
    std::string selectedName;    ///< file name of the selection ("" none)
    std::string saveName;        ///< the Save screen's name field
    uint8_t refresh = 0;         ///< set by whoever opens the list
    int32_t probesLastScan = 0;  ///< files probed by the last scan (the others were cached)
};
extern CSaveListState saveList;

/** Whether a ends before b: the later local time first (year, then month, day, hour,
 *  minute, second). */
bool saveListEntryNewer(const CSaveListEntry& a, const CSaveListEntry& b);
/** Scans the save folder (see the file comment). */
void saveListRescan();
/** Scans a folder (ending in '/'). */
void saveListRescanFolder(const std::string& folder);
/** Asks the list to reset its field and rescan when it is drawn next. */
void saveListRebuild();
/** Selects entry index (its file name); -1 or a bad index clears the selection. */
void saveListSelect(int32_t index);
/** The selected entry, or null. */
const CSaveListEntry* saveListSelected();

/** The button colour of a probe result: 0 (the normal look), 5 (red) for any result
 *  but loadable, 9 for a save of the other build kind. */
int32_t saveListProbeColour(int32_t probe);
/** The Load list's tooltip of a file that cannot be loaded. */
std::string saveListErrorTooltip(int32_t probe, bool devBuildRunning, int32_t storefront);
/** "Save files located at: " and the save folder. */
std::string saveListLocationTooltip();

/** Whether a typed name can be saved under: a safe file name of 1..32 characters. */
bool saveListNameAcceptable(const std::string& name);
/** The file of a typed name: the save folder, the name and ".sav". */
std::string saveListTargetPath(const std::string& name);
/** Saves the running game under the typed name (rescans after a save); the result of
 *  gameSave, or SAVELIST_BAD_NAME when the name is not acceptable. */
int32_t saveListSave(const std::string& name);
/** Loads the selected file; the result of gameLoad, or SAVELIST_NO_SELECTION. */
int32_t saveListLoadSelected();
/** Deletes the selected entry's file, clears the selection and rescans; false when
 *  nothing is selected. */
bool saveListDeleteSelected();

/** Empties the list and its state (tests). */
void saveListResetAll();
