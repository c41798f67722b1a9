// save_blocks.h: the blocks of a saved game that other subsystems own (houses, research
// fields and technologies, personnel, the audience queue, council bills, the military
// block, reforms, the scenario state and storylines).
//
// Each block has three calls: Save appends the block; Load parses it from the reader
// into the subsystem's staging copy, checking counts against its caps and the bytes
// left (damage is recorded in the reader); LoadCommit replaces the subsystem's state
// with the staging copy. gameLoad commits only after every block parsed cleanly, so a
// refused file leaves every subsystem untouched.
#pragma once
#include <cstdint>

struct CSaveWriter;
struct CSaveReader;

/** Record sizes of the blocks (their byte images are the file format). */
constexpr int32_t SAVEBLOCK_HOUSE_SIZE = 1236;
constexpr int32_t SAVEBLOCK_HOUSE_COUNT = 8;
constexpr int32_t SAVEBLOCK_RESEARCHFIELD_SIZE = 584;
constexpr int32_t SAVEBLOCK_RESEARCH_SIZE = 96;
constexpr int32_t SAVEBLOCK_PERSONNEL_SIZE = 404;
constexpr int32_t SAVEBLOCK_AUDIENCE_SIZE = 1988;
constexpr int32_t SAVEBLOCK_COUNCILBILL_SIZE = 3;
constexpr int32_t SAVEBLOCK_COUNCILBILL_COUNT = 32;  ///< the table always holds 32 (entry 0 no bill)
constexpr int32_t SAVEBLOCK_HIGHCOMMAND_SIZE = 292;
constexpr int32_t SAVEBLOCK_AIPLAN_SIZE = 32;
constexpr int32_t SAVEBLOCK_FLEET_SIZE = 1412;
constexpr int32_t SAVEBLOCK_SQUADRON_SIZE = 2224;
constexpr int32_t SAVEBLOCK_SHIP_SIZE = 2500;
constexpr int32_t SAVEBLOCK_REFORM_SIZE = 24;
constexpr int32_t SAVEBLOCK_SCENARIO_SIZE = 1536;
constexpr int32_t SAVEBLOCK_STORYLINE_SIZE = 468;

/** Most records a block may hold; a file with more is damaged. */
constexpr int32_t SAVEBLOCK_RESEARCHFIELD_MAX = 64;
constexpr int32_t SAVEBLOCK_RESEARCH_MAX = 4096;
constexpr int32_t SAVEBLOCK_PERSONNEL_MAX = 65536;
constexpr int32_t SAVEBLOCK_AUDIENCE_MAX = 4096;
constexpr int32_t SAVEBLOCK_COUNCILBILL_MAX = 256;
constexpr int32_t SAVEBLOCK_AIPLAN_MAX = 65536;
constexpr int32_t SAVEBLOCK_FLEET_MAX = 4096;
constexpr int32_t SAVEBLOCK_SQUADRON_MAX = 65536;
constexpr int32_t SAVEBLOCK_SHIP_MAX = 65536;
constexpr int32_t SAVEBLOCK_REFORM_MAX = 1024;
constexpr int32_t SAVEBLOCK_STORYLINE_MAX = 64;

/** Block 3: the eight house records. */
void houseSave(CSaveWriter& out);
bool houseLoad(CSaveReader& in);
void houseLoadCommit();
/** Blocks 9 and 10: research fields, then technologies. */
void researchSave(CSaveWriter& out);
bool researchLoad(CSaveReader& in);
void researchLoadCommit();
/** Block 11: personnel. */
void personnelSave(CSaveWriter& out);
bool personnelLoad(CSaveReader& in);
void personnelLoadCommit();
/** Persons in the staging copy of the last personnelLoad (ids 0..count-1 are valid). */
int32_t personnelLoadedCount();
/** Block 12: the audience queue. */
void audienceSave(CSaveWriter& out);
bool audienceLoad(CSaveReader& in);
void audienceLoadCommit();
/** Block 13: council bills. */
void councilSave(CSaveWriter& out);
bool councilLoad(CSaveReader& in);
void councilLoadCommit();
/** Block 14: the High Command, AI plans, fleets, squadrons and ships. */
void militarySave(CSaveWriter& out);
bool militaryLoad(CSaveReader& in);
void militaryLoadCommit();
/** Block 15: reforms. */
void reformSave(CSaveWriter& out);
bool reformLoad(CSaveReader& in);
void reformLoadCommit();
/** Block 16: scenario state and storylines. */
void scenarioSave(CSaveWriter& out);
bool scenarioLoad(CSaveReader& in);
void scenarioLoadCommit();
