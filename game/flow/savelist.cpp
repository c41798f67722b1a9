// savelist.cpp: the cached list of saved games (see savelist.h).
#include "game/flow/savelist.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "engine/core/color_ids.h"
#include "engine/core/engine.h"
#include "engine/core/file.h"
#include "engine/core/log.h"
#include "game/model/app_values.h"
#include "game/model/save_stream.h"

// Keeps one global list state that the other functions here read and change. A rescan moves the
// old entries into a map by file name, lists the folder, takes back the entries whose size and
// time still match, probes the rest and sorts the result. The indexes change with each scan, so
// the selection is found again by its stored file name once the sort is done. Saving, loading and
// deleting build their path from SavePath and a file name; saving and deleting settle the selected
// name first and then rescan.
CSaveListState saveList;

namespace {

/** The file ending listed. */
constexpr const char* SAVELIST_SUFFIX = ".sav";

/** Whether a name ends in ".sav" (and has something before it). */
bool hasSaveSuffix(const std::string& name)
{
    // The length test is strict, so a file named just ".sav" (4 characters) is refused while
    // "a.sav" passes. The comparison is case-sensitive: "a.SAV" is not listed.
    const size_t n = std::char_traits<char>::length(SAVELIST_SUFFIX);
    return name.size() > n && name.compare(name.size() - n, n, SAVELIST_SUFFIX) == 0;
}

/** The selection's index from its name. */
void reselectByName()
{
    saveList.selected = -1;
    if (saveList.selectedName.empty()) return;
    for (size_t i = 0; i < saveList.entries.size(); ++i)
        if (saveList.entries[i].fileName == saveList.selectedName) {
            saveList.selected = static_cast<int32_t>(i);
            return;
        }
    // The selected file is gone. Its name is dropped too, so a file that later appears under the
    // same name is not selected by surprise.
    saveList.selectedName.clear();
}

}  // namespace

/** Later local time first. */
bool saveListEntryNewer(const CSaveListEntry& a, const CSaveListEntry& b)
{
    // The first field that differs decides: with the same year, month 5 comes before month 4
    // whatever the days are.
    for (int32_t k = 0; k < 6; ++k)
        if (a.header.dateTime[k] != b.header.dateTime[k]) return a.header.dateTime[k] > b.header.dateTime[k];
    // Equal times must give false both ways, since the sort needs a strict ordering.
    return false;
}

/** The save folder. */
void saveListRescan() { saveListRescanFolder(SavePath); }

/** Lists, reuses unchanged entries, probes the rest, sorts. */
void saveListRescanFolder(const std::string& folder)
{
    std::map<std::string, CSaveListEntry> cached;
    // The key is copied before the entry is moved from, so the name is still there to copy. The
    // old entries are hollow afterwards and are cleared next.
    for (CSaveListEntry& e : saveList.entries) cached.emplace(e.fileName, std::move(e));
    saveList.entries.clear();
    saveList.probesLastScan = 0;
    fListDirectory(folder.c_str());
    std::vector<std::string> names = fDirectoryList;
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        if (!hasSaveSuffix(name)) continue;
        const std::string path = folder + name;
        CSaveListEntry e;
        e.fileName = name;
        if (!fStat(path.c_str(), &e.size, &e.modified)) continue;
        auto it = cached.find(name);
        // Both size and time must match for the old header and probe result to be reused without
        // opening the file.
        if (it != cached.end() && it->second.size == e.size && it->second.modified == e.modified) {
            saveList.entries.push_back(std::move(it->second));
            continue;
        }
        // The probe leaves the header it read in the shared saveHeader, which the next probe
        // overwrites, so it is copied into the entry at once.
        e.probe = gameSaveProbe(path.c_str());
        // A file whose header could not be read shows nothing of the running game.
        if (e.probe == SAVEPROBE_NO_HEADER) std::memset(&e.header, 0, sizeof e.header);
        else e.header = saveHeader;
        ++saveList.probesLastScan;
        saveList.entries.push_back(std::move(e));
    }
    // The entries were added in name order and the sort is stable, so files with equal times stay
    // in name order.
    std::stable_sort(saveList.entries.begin(), saveList.entries.end(), saveListEntryNewer);
    reselectByName();
    const int32_t count = static_cast<int32_t>(saveList.entries.size());
    // Pulls the page back when the list got shorter: 10 entries allow a scroll of at most 2, and 8
    // or fewer allow only 0.
    if (saveList.scroll > count - SAVELIST_VISIBLE_ROWS) saveList.scroll = std::max(0, count - SAVELIST_VISIBLE_ROWS);
}

/** The next draw resets the field and rescans. */
void saveListRebuild() { saveList.refresh = 1; }

/** By index. */
void saveListSelect(int32_t index)
{
    if (index < 0 || index >= static_cast<int32_t>(saveList.entries.size())) {
        saveList.selected = -1;
        saveList.selectedName.clear();
        return;
    }
    saveList.selected = index;
    saveList.selectedName = saveList.entries[static_cast<size_t>(index)].fileName;
}

/** The selected entry. */
const CSaveListEntry* saveListSelected()
{
    // The pointer returned below points into the entries vector, so it holds only until the next
    // rescan.
    if (saveList.selected < 0 || saveList.selected >= static_cast<int32_t>(saveList.entries.size())) return nullptr;
    return &saveList.entries[static_cast<size_t>(saveList.selected)];
}

/** 0, 5 or 9. */
int32_t saveListProbeColour(int32_t probe)
{
    if (probe == SAVEPROBE_OK) return 0;
    if (probe == SAVEPROBE_DEV_MISMATCH) return COLID_ORANGE;
    return COLID_RED;
}

/** The Load list's error tooltip. */
std::string saveListErrorTooltip(int32_t probe, bool devBuildRunning, int32_t storefront)
{
    std::string text = "Error loading save file.";
    if (probe == SAVEPROBE_TOO_OLD) {
        text += "\n- the file is from an old version of the game";
        if (storefront == STOREFRONT_VARNET)
            text +=
                "\n\nYou can switch to a Varnet Beta branch if you wish to continue your old game in progress (note "
                "that when an incompatible version is introduced the older one is moved to Beta branch so you can "
                "always finish your game in progress).";
    } else if (probe == SAVEPROBE_DEV_MISMATCH) {
        text += "\n\n";
        text += devBuildRunning
                    ? "This is a save from a RELEASE game build, while you are on a DEV build. Unable to load."
                    : "This is a save from a DEV build. Unable to load saves from DEV branch since those are "
                      "unreliable and most likely will crash the game.";
    } else {
        text += "\nPossible cause:";
        text += "\n- the file is from an incompatible version of the game\n- it's not Vaskaron 2 .sav file";
    }
    return text;
}

/** The real save folder. */
std::string saveListLocationTooltip() { return std::string("Save files located at: \n") + SavePath; }

/** A safe file name of 1..32 characters. */
bool saveListNameAcceptable(const std::string& name)
{
    return !name.empty() && name.size() <= static_cast<size_t>(SAVELIST_NAME_MAX) && saveNameIsSafe(name.c_str());
}

/** SavePath + name + ".sav". */
std::string saveListTargetPath(const std::string& name) { return std::string(SavePath) + name + SAVELIST_SUFFIX; }

/** Saves and rescans. */
int32_t saveListSave(const std::string& name)
{
    // The name is checked before any path is built from it, so a refused name never reaches the
    // disk.
    if (!saveListNameAcceptable(name)) {
        logError("[saveList] save name \"%s\" is not a file name - ABORTED\n", name.c_str());
        return SAVELIST_BAD_NAME;
    }
    const int32_t result = gameSave(saveListTargetPath(name).c_str());
    // Set before the rescan, which then selects the saved file at its new place. After a failed
    // write the earlier selection stays.
    if (result != GAMESAVE_WRITE_FAILED) saveList.selectedName = name + SAVELIST_SUFFIX;
    saveListRescan();
    return result;
}

/** Loads the selection. */
int32_t saveListLoadSelected()
{
    const CSaveListEntry* e = saveListSelected();
    if (e == nullptr) return SAVELIST_NO_SELECTION;
    return gameLoad((std::string(SavePath) + e->fileName).c_str());
}

/** Deletes the selection. */
bool saveListDeleteSelected()
{
    const CSaveListEntry* e = saveListSelected();
    if (e == nullptr) return false;
    // The path is built while e is still valid; the rescan below empties the vector it points
    // into.
    fRemove((std::string(SavePath) + e->fileName).c_str());
    saveListSelect(-1);
    saveListRescan();
    return true;
}

/** Start state. */
void saveListResetAll() { saveList = CSaveListState(); }
