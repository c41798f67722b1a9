// military_save.h: the military block of a saved game: the High Command, the AI plans,
// the fleets, the squadron designs and the ship models. The flow's save-block table
// (game/flow/save_blocks.cpp) lists it in file order; the calls are those of
// court/model/court_save.h.
#pragma once
#include <cstdint>
#include <vector>

struct CSaveWriter;
struct CSaveReader;
struct CAIplan;
struct CFleet;
struct CHighCommand;

/** Record sizes of the block (their byte images are the file format). */
constexpr int32_t SAVEBLOCK_HIGHCOMMAND_SIZE = 292;
constexpr int32_t SAVEBLOCK_AIPLAN_SIZE = 32;
constexpr int32_t SAVEBLOCK_FLEET_SIZE = 1412;
constexpr int32_t SAVEBLOCK_SQUADRON_SIZE = 2224;
constexpr int32_t SAVEBLOCK_SHIP_SIZE = 2500;
/** Most records a vector of the block may hold; a file with more is damaged. */
constexpr int32_t SAVEBLOCK_AIPLAN_MAX = 65536;
constexpr int32_t SAVEBLOCK_FLEET_MAX = 4096;
constexpr int32_t SAVEBLOCK_SQUADRON_MAX = 65536;
constexpr int32_t SAVEBLOCK_SHIP_MAX = 65536;

/** Block 14: the High Command, the AI plans, exactly eight fleet records (the placeholder
 *  and fleets 1..7), the squadron designs and the ship models. Its upgrade step rebuilds
 *  the ship models, the designs and the High Command staff on every load. */
void militarySave(CSaveWriter& out);
bool militaryLoad(CSaveReader& in);
void militaryLoadCommit();
void militaryLoadDiscard();
void militaryLoadUpgrade(int32_t step);
/** The military block's check: the plans' targets against the staged planets, the staged
 *  designs and ship models, and the staged owners' design and ship-model indexes
 *  (military/model/ships_save.h). */
void militaryLoadCheck(CSaveReader& in);
/** The staged High Command, AI plans and fleets of the load in progress, for the check
 *  of the whole state (militaryStateBroken). */
const CHighCommand& militaryLoadStagedHighCommand();
const std::vector<CAIplan>& militaryLoadStagedPlans();
const std::vector<CFleet>& militaryLoadStagedFleets();
