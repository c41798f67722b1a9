// save_load.cpp: gameLoad: reads a saved game whole, verifies its integrity trailer
// (files of older builds have none and load unverified), parses every block of the
// save-block table into its owner's staging copy with a bounds-checked reader, runs
// every block's check of the counts, texts and stored ids, then the check of the whole
// game state on the staged copies (state_check.h), and only then replaces the running
// game in one step (every block committed in table order), runs the upgrade steps of
// older versions and rebuilds what the file does not hold. A refused file leaves the
// running game untouched; every staging copy is dropped after every load.
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/file.h"
#include "engine/core/log.h"
#include "game/flow/flow_hooks.h"
#include "game/flow/newgame.h"
#include "game/flow/save.h"
#include "game/flow/save_blocks.h"
#include "game/flow/state_check.h"
#include "game/model/records.h"
#include "game/model/records_save.h"

namespace {

/** Reads and checks the header; the file's version goes to the reader. */
bool saveParseHeader(CSaveReader& in, CSaveHeader& header)
{
    if (in.size < static_cast<size_t>(SAVE_HEADER_SIZE))
        return in.fail(GAMELOAD_TRUNCATED, "file of %zu bytes is shorter than the header", in.size);
    in.getRecord(header, "the header");
    if (std::memcmp(header.magic, SAVE_MAGIC, sizeof header.magic) != 0)
        return in.fail(GAMELOAD_NOT_SAVE, "not a saved game (wrong magic)");
    if (header.saveVersion < SAVE_VERSION_OLDEST || header.saveVersion > SAVE_VERSION_NEWEST)
        return in.fail(GAMELOAD_VERSION, "save version %d outside %d..%d", header.saveVersion, SAVE_VERSION_OLDEST,
                       SAVE_VERSION_NEWEST);
    in.version = header.saveVersion;
    return true;
}

/** Parses every block of the table, stopping at the first damage. The reports end the
 *  file (or what the integrity trailer covers): bytes after them are damage, such as a
 *  block shifted by inserted bytes. (A report block given up as a whole leaves its own
 *  bytes unread: the load goes on without the reports, GAMELOAD_REPORTS.) */
void saveParseBlocks(CSaveReader& in)
{
    for (size_t b = 0; b < SAVE_BLOCK_COUNT && in.ok(); ++b) SAVE_BLOCKS[b].parse(in);
    if (in.ok() && in.left() > 0 && reportsSaveResult() == 1)
        in.fail(GAMELOAD_TRAILING, "%zu bytes after the reports", in.left());
}

/** Every block's check of the ids that span blocks, stopping at the first damage. */
void saveCheckBlocks(CSaveReader& in)
{
    for (size_t b = 0; b < SAVE_BLOCK_COUNT && in.ok(); ++b)
        if (SAVE_BLOCKS[b].check != nullptr) SAVE_BLOCKS[b].check(in);
}

/** The check of the whole game state on the staged file: what no game holds is refused
 *  with the failing check named. */
void saveCheckState(CSaveReader& in)
{
    const std::string broken = gameStateCheck(STATECOPY_STAGED);
    if (!broken.empty()) in.fail(GAMELOAD_BAD_VALUE, "the game state fails its check (%s)", broken.c_str());
}

/** Drops every block's staging copy. */
void saveDiscardBlocks()
{
    for (size_t b = 0; b < SAVE_BLOCK_COUNT; ++b) SAVE_BLOCKS[b].discard();
}

/** One upgrade step over every block, in table order. */
void saveUpgradeStep(int32_t step)
{
    for (size_t b = 0; b < SAVE_BLOCK_COUNT; ++b)
        if (SAVE_BLOCKS[b].upgrade != nullptr) SAVE_BLOCKS[b].upgrade(step);
}

/** What a versioned upgrade step brings (its log line). */
const char* saveUpgradeStepName(int32_t step)
{
    switch (step) {
    case SAVE_STEP_DEPARTMENTS: return "ministries and High Command";
    case SAVE_STEP_XENO_EXPERTS: return "xeno experts and laws";
    case SAVE_STEP_DIPLOMATS: return "diplomat positions";
    default: return "???";
    }
}

/** The upgrade steps of a file: the step of every load, then the versioned steps the
 *  file is older than, in order. */
void saveUpgrade(int32_t version)
{
    saveUpgradeStep(SAVE_STEP_EVERY_LOAD);
    for (const int32_t step : SAVE_UPGRADE_STEPS) {
        if (version >= step) continue;
        logNotice("[gameLoad] Upgrade of save version %d: %s\n", version, saveUpgradeStepName(step));
        saveUpgradeStep(step);
    }
}

/** Replaces the running game with the staged blocks and rebuilds the derived state. */
int32_t saveCommit(const CSaveHeader& header)
{
    const int32_t keptMusic = game.music;
    // The shared header holds the loaded file's summary, as after a probe.
    saveHeader = header;
    gameLoadResetResearch();
    for (int32_t i = 1; i <= 3; ++i) expansionActive[i] = header.expansion[i] ? 1 : 0;

    for (size_t b = 0; b < SAVE_BLOCK_COUNT; ++b) SAVE_BLOCKS[b].commit();
    saveDiscardBlocks();

    saveUpgrade(header.saveVersion);
    game.musicSeen = keptMusic;
    gameLoadRefreshDefinitions();
    return reportsSaveResult() == 1 ? GAMELOAD_OK : GAMELOAD_REPORTS;
}

}  // namespace

// [SECTION] Loading

/** Loads a saved game from bytes in memory. */
int32_t gameLoadFromMemory(const uint8_t* data, size_t size, const char* name)
{
    if (name == nullptr) name = "";
    if (data == nullptr) size = 0;
    // A file with an integrity trailer is verified whole before anything is parsed.
    size_t body = size;
    std::string damage;
    const int32_t trailer = saveFindTrailer(data, size, body, damage);
    CSaveHeader header;
    CSaveReader in(data, body);
    if (trailer == SAVE_TRAILER_BAD) in.fail(GAMELOAD_CHECKSUM, "%s", damage.c_str());
    else if (saveParseHeader(in, header)) saveParseBlocks(in);
    if (in.ok()) saveCheckBlocks(in);
    if (in.ok()) saveCheckState(in);
    if (!in.ok()) {
        saveDiscardBlocks();
        logError("[gameLoad] \"%s\" refused (%d): %s\n", name, in.error, in.reason.c_str());
        saveLoadErrorSound();
        return in.error;
    }
    if (trailer == SAVE_TRAILER_NONE)
        logNotice("[gameLoad] \"%s\" has no integrity trailer (a save of an older build): loaded unverified\n", name);
    return saveCommit(header);
}

/** Loads a saved game from a file. */
int32_t gameLoad(const char* path)
{
    const char* name = path != nullptr ? path : "";
    logNotice("[gameLoad] %s\n", name);
    std::string bytes;
    const int32_t read = fileReadBounded(name, bytes, SAVE_FILE_MAX);
    if (read == FILEREAD_TOO_LARGE) {
        logError("[gameLoad] \"%s\" refused (%d): larger than any saved game\n", name, GAMELOAD_TOO_LARGE);
        saveLoadErrorSound();
        return GAMELOAD_TOO_LARGE;
    }
    if (read != FILEREAD_OK) {
        logError("[gameLoad] Failed to open file \"%s\" (%s).\n", name, fileReadResultText(read));
        saveLoadErrorSound();
        return GAMELOAD_CANNOT_OPEN;
    }
    return gameLoadFromMemory(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), name);
}
