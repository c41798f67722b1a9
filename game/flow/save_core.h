// save_core.h: the game records' own blocks of a saved game (the game record, the rules,
// the races, the owners with the diplomacy matrix, the planets with their planet-owner
// rows, the reports), the checks of the stored ids that span blocks, and the result of
// the report block. Only the save-block table and the loader use these.
#pragma once
#include <cstdint>

struct CSaveWriter;
struct CSaveReader;

/** Block 1: the game record. Its upgrade step sets the GBONUS default older files lack
 *  (1160). */
void gameRecordSave(CSaveWriter& out);
bool gameRecordLoad(CSaveReader& in);
void gameRecordLoadCommit();
void gameRecordLoadUpgrade(int32_t step);
/** Block 2: the rules. */
void rulesRecordSave(CSaveWriter& out);
bool rulesRecordLoad(CSaveReader& in);
void rulesRecordLoadCommit();
/** Block 4: the 32 races. */
void racesSave(CSaveWriter& out);
bool racesLoad(CSaveReader& in);
void racesLoadCommit();
/** Blocks 5 and 6: the owner count and the 31 owners, then the diplomacy matrix. Its
 *  upgrade step gives older files their diplomat slots (1170). */
void ownersSave(CSaveWriter& out);
bool ownersLoad(CSaveReader& in);
void ownersLoadCommit();
void ownersLoadUpgrade(int32_t step);
/** Blocks 7 and 8: the planet count, the planets and their planet-owner rows. */
void planetsSave(CSaveWriter& out);
bool planetsLoad(CSaveReader& in);
void planetsLoadCommit();
/** Block 17: the report page. */
void reportsSave(CSaveWriter& out);
bool reportsLoad(CSaveReader& in);
void reportsLoadCommit();

/** Drops the staging copies of all the blocks above (every one of them discards it). */
void saveCoreLoadDiscard();
/** Checks the texts and the stored ids of the parsed records that the game uses as
 *  indices, and replaces stored file names that are not data files; failures are
 *  recorded in the reader. Runs after every block is parsed (person ids need the
 *  personnel block). */
void saveCoreValidate(CSaveReader& in);
/** 1 when the report block of the last save or load succeeded, -1 when reports were
 *  lost (GAMESAVE_REPORTS / GAMELOAD_REPORTS). */
int32_t saveCoreReportsResult();
