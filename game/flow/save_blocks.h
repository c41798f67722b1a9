// save_blocks.h: the save-block table: every block of a saved game after the header, in
// file order, with the calls that write it, parse it, check it against the other blocks,
// commit it, discard its staging copy and upgrade it. gameSave and gameLoad (save.cpp, save_load.cpp) only walk this
// table; the blocks themselves belong to their owners (the game records below, the
// subsystems' in court/model/court_save.h, empire/model/empire_save.h,
// military/model/military_save.h, the game records' in game/model/records_save.h).
//
// A load verifies the file's integrity trailer, parses every block into its owner's
// staging copy (nothing live is touched), runs every block's check of the ids that span
// blocks, then the check of the whole game state on the staged copies
// (game/flow/state_check.h), and only then commits every block in table order;
// after every load, refused or not, every block's staging copy is discarded. Once all
// blocks are committed, the upgrade steps run: SAVE_STEP_EVERY_LOAD, then each
// versioned step the file is older than (game/model/save_stream.h), each step over
// every block in table order.
//
// Adding a block: write its calls in the subsystem (declared in its _save.h), and
// insert one row in SAVE_BLOCKS at its place in the file. A new block changes the file
// format: raise SAVE_VERSION_WRITTEN and SAVE_VERSION_NEWEST and make the parse of older
// versions (CSaveReader::version) skip it.
#pragma once
#include <cstddef>
#include <cstdint>

struct CSaveWriter;
struct CSaveReader;

/** One block of a saved game. */
struct CSaveBlock {
    const char* name;                ///< names the block in log lines
    void (*save)(CSaveWriter& out);  ///< appends the block
    /** Parses the block into the owner's staging copy; a damaged block records its
     *  failure in the reader (the result is in.ok()). */
    bool (*parse)(CSaveReader& in);
    /** Checks, once every block is parsed, the stored ids that point into other blocks
     *  (they are staged: game/model/records_save.h, the subsystems' counts) and the
     *  values of the block's staged records that the game never holds (negative counts
     *  or stocks, floats that are no number: CSaveReader::checkFinite, fail; the
     *  invariants of the whole state run after every block's check, state_check.h);
     *  failures go to the reader. May be null. */
    void (*check)(CSaveReader& in);
    void (*commit)();               ///< replaces the live state with the staging copy
    void (*discard)();              ///< drops the staging copy
    void (*upgrade)(int32_t step);  ///< one upgrade step after the commit; may be null
};

/** The table, in file order. */
extern const CSaveBlock SAVE_BLOCKS[];
/** Rows of the table. */
extern const size_t SAVE_BLOCK_COUNT;
