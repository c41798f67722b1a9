// records_save.h: the game records' own blocks of a saved game (the game record, the
// rules, the races, the owners with the diplomacy matrix, the planets with their
// planet-owner rows, the reports), the checks of their texts and stored ids, and the
// staged records of the file being loaded. The flow's save-block table
// (game/flow/save_blocks.cpp) lists these blocks among the subsystems' in file order;
// the calls are those of court/model/court_save.h.
//
// The staged records (saveStaged...) let the checks of later blocks look at references
// into them (a planet's governor, an owner's designs): they hold the parsed file from
// the parse of their block until the load ends; reading them outside that is a fault.
#pragma once
#include <cstdint>

struct CSaveWriter;
struct CSaveReader;
struct CGame;
struct COwner;
struct CPlanet;
struct CGameRecordsView;

/** Block 1: the game record. Its check covers every block of this header (texts, ids,
 *  stored file names); its upgrade step sets the GBONUS default older files lack (1160). */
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
/** Block 17: the report page (reports it cannot keep are dropped, not a refusal). */
void reportsSave(CSaveWriter& out);
bool reportsLoad(CSaveReader& in);
void reportsLoadCommit();

/** Checks the texts and the stored ids of the staged records that the game uses as
 *  indices, and replaces stored owner file names that are not data files; failures are
 *  recorded in the reader. (Person ids are checked by the personnel block; the values
 *  the records hold, by the check of the whole state, game/model/invariants.h, which
 *  holds these texts and ids to the same ranges, so that the turns that check it prove
 *  that play keeps them.) */
void recordsLoadCheck(CSaveReader& in);
/** Drops the staging copy of all the blocks above (every one of them discards it). */
void recordsLoadDiscard();
/** 1 when the report block of the last save or load succeeded, -1 when reports were
 *  lost (GAMESAVE_REPORTS / GAMELOAD_REPORTS). */
int32_t reportsSaveResult();

/** The staged game record of the file being loaded. */
const CGame& saveStagedGame();
/** The staged owners (OWNER_SLOTS records). */
const COwner* saveStagedOwners();
/** The staged planet count, and the staged planets 0..count-1. */
int32_t saveStagedPlanetCount();
const CPlanet* saveStagedPlanets();
/** Every staged game record, as the state checks read them (game/model/invariants.h). */
CGameRecordsView saveStagedRecords();
