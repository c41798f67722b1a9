// court_save.h: the court's blocks of a saved game: the eight houses, the personnel, the
// audience queue, the council bills, the reforms and the scenario state with its
// storylines. The flow's save-block table (game/flow/save_blocks.cpp) lists them in file
// order.
//
// Each block has the calls of a table entry: Save appends the block; Load parses it
// into the court's own staging copy, checking counts against the caps below and the
// bytes left (damage is recorded in the reader); LoadCheck checks, once every block is
// parsed, the ids that point into other blocks; LoadCommit replaces the live records
// with the staging copy; LoadDiscard drops the staging copy (the loader calls it after
// every load, refused or not); LoadUpgrade runs one upgrade step of an older file
// (game/model/save_stream.h: SAVE_STEP_...) after every block is committed.
#pragma once
#include <cstdint>
#include <vector>

struct CSaveWriter;
struct CSaveReader;
struct CHouse;
struct CPersonnel;
struct CAudience;
struct CCouncilBill;
struct CReform;
struct CScenarioState;
struct CStoryline;

/** Record sizes of the blocks (their byte images are the file format). */
constexpr int32_t SAVEBLOCK_HOUSE_SIZE = 1236;
constexpr int32_t SAVEBLOCK_HOUSE_COUNT = 8;
constexpr int32_t SAVEBLOCK_PERSONNEL_SIZE = 404;
constexpr int32_t SAVEBLOCK_AUDIENCE_SIZE = 1988;
constexpr int32_t SAVEBLOCK_COUNCILBILL_SIZE = 3;
constexpr int32_t SAVEBLOCK_COUNCILBILL_COUNT = 32;  ///< the table always holds 32 (entry 0 no bill)
constexpr int32_t SAVEBLOCK_REFORM_SIZE = 24;
constexpr int32_t SAVEBLOCK_SCENARIO_SIZE = 1536;
constexpr int32_t SAVEBLOCK_STORYLINE_SIZE = 468;

/** Most records a block may hold; a file with more is damaged. */
constexpr int32_t SAVEBLOCK_PERSONNEL_MAX = 65536;
constexpr int32_t SAVEBLOCK_AUDIENCE_MAX = 4096;
constexpr int32_t SAVEBLOCK_STORYLINE_MAX = 64;

/** The rules of the blocks' records: the numbers the game uses as indexes, the flags,
 *  the texts and the floats, each within what play makes. A block's load runs them on
 *  the records it parses; the court's part of the check of the whole game state
 *  (courtStateBroken) runs the same functions on either copy of the game, so that the
 *  turn's check and the load are one rule and a game accepted by a load never saves a
 *  file its own load refuses. A failure is recorded in the reader (the state check gives
 *  them a reader of its own). */
void houseRecordCheck(CSaveReader& in, const CHouse& h, int32_t k);
void personRecordCheck(CSaveReader& in, const CPersonnel& p, int32_t i);
void audienceRecordCheck(CSaveReader& in, const CAudience& a, int32_t i);
void councilBillRecordCheck(CSaveReader& in, const CCouncilBill& b, int32_t i);
/** The reforms as one list: the flags of each, the list order a permutation of 1..n-1
 *  (reform 0 not placed) and at most one reform in progress. */
void reformsCheck(CSaveReader& in, const CReform* list, int32_t count);
/** A storyline: its active flag, its progress and speed numbers within what the rules
 *  make of them (see STORYLINE_PROGRESS_MAX). */
void storylineRecordCheck(CSaveReader& in, const CStoryline& s, int32_t i);

/** Block 3: the eight house records. */
void houseSave(CSaveWriter& out);
bool houseLoad(CSaveReader& in);
void houseLoadCommit();
void houseLoadDiscard();
/** Block 11: personnel. Its upgrade steps also recompute the ministries (before 1150)
 *  and remove the offices that older files still hold (before 1160 and 1170). */
void personnelSave(CSaveWriter& out);
bool personnelLoad(CSaveReader& in);
void personnelLoadCommit();
void personnelLoadDiscard();
void personnelLoadUpgrade(int32_t step);
/** The personnel's check: the person ids the staged planets (governors) and owners
 *  (diplomats) hold lie within the staged persons, and every person's fleet within the
 *  staged fleets. */
void personnelLoadCheck(CSaveReader& in);
/** Persons in the staging copy of the last personnelLoad (ids 0..count-1 are valid);
 *  the loader checks the stored person ids of the other blocks against it. */
int32_t personnelLoadedCount();
/** The staging copies of the houses, the persons, the audience queue and the scenario
 *  state of the load in progress, for the check of the whole state (courtStateBroken). */
const CHouse* houseLoadStaged();
const std::vector<CPersonnel>& personnelLoadStaged();
const std::vector<CAudience>& audienceLoadStaged();
const CScenarioState& scenarioLoadStaged();
/** The staging copies of the council bills (SAVEBLOCK_COUNCILBILL_COUNT slots), the
 *  reforms and the storylines of the load in progress. */
const CCouncilBill* councilLoadStaged();
const std::vector<CReform>& reformLoadStaged();
const std::vector<CStoryline>& storylineLoadStaged();
/** Block 12: the audience queue. */
void audienceSave(CSaveWriter& out);
bool audienceLoad(CSaveReader& in);
void audienceLoadCommit();
void audienceLoadDiscard();
/** The subjects of the staged audiences lie within the staged persons. */
void audienceLoadCheck(CSaveReader& in);
/** Block 13: council bills. */
void councilSave(CSaveWriter& out);
bool councilLoad(CSaveReader& in);
void councilLoadCommit();
void councilLoadDiscard();
/** Block 15: reforms. Its upgrade step applies the laws in force again (before 1160). */
void reformSave(CSaveWriter& out);
bool reformLoad(CSaveReader& in);
void reformLoadCommit();
void reformLoadDiscard();
void reformLoadUpgrade(int32_t step);
/** Block 16: scenario state and storylines. */
void scenarioSave(CSaveWriter& out);
bool scenarioLoad(CSaveReader& in);
void scenarioLoadCommit();
void scenarioLoadDiscard();
