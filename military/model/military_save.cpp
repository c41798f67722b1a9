// military_save.cpp: the military block of a saved game (see military_save.h): the High
// Command, the alien plans, the fleets, the squadron designs and the ship models, parsed
// into a staging copy, checked, and committed only when the whole file is sound.
#include "military/model/military_save.h"

#include <iterator>
#include <utility>
#include <vector>

#include "game/model/records.h"
#include "game/model/records_save.h"
#include "game/model/save_stream.h"
#include "military/model/ai_plans.h"
#include "military/model/fleets.h"
#include "military/model/military_services.h"
#include "military/model/military_turn.h"
#include "military/model/ships.h"
#include "military/model/ships_save.h"
#include "military/model/space_forces.h"
#include "military/model/squadrons.h"

std::vector<CAIplan> aiPlans;

namespace {

/** The staging copy of the last load. */
CHighCommand g_stagedHighCommand{};
std::vector<CAIplan> g_stagedPlans;
std::vector<CFleet> g_stagedFleets;

}  // namespace

/** Appends the block. */
void militarySave(CSaveWriter& out)
{
    out.putRecord(highCommand);
    out.putInt(static_cast<int32_t>(aiPlans.size()));
    for (const CAIplan& plan : aiPlans) out.putRecord(plan);
    out.putInt(static_cast<int32_t>(militaryFleets.size()));
    for (const CFleet& fleet : militaryFleets) out.putRecord(fleet);
    squadronSaveVector(out);
    shipSaveVector(out);
}

/** Parses the block into the staging copy; counts and the ids it can check alone. */
bool militaryLoad(CSaveReader& in)
{
    g_stagedPlans.clear();
    g_stagedFleets.clear();
    if (!in.getRecord(g_stagedHighCommand, "the High Command")) return false;
    int32_t n = 0;
    if (!in.getCount(n, sizeof(CAIplan), SAVEBLOCK_AIPLAN_MAX, "the AI plans")) return false;
    g_stagedPlans.resize(static_cast<size_t>(n));
    for (CAIplan& plan : g_stagedPlans)
        if (!in.getRecord(plan, "an AI plan")) return false;
    for (int32_t i = 0; i < n && in.ok(); ++i)
        in.checkRange(g_stagedPlans[static_cast<size_t>(i)].owner, 0, OWNER_SLOTS - 1, "AI plan owner", i);
    if (!in.getCount(n, sizeof(CFleet), SAVEBLOCK_FLEET_MAX, "the fleets")) return false;
    if (n != FLEET_RECORDS) return in.fail(GAMELOAD_BAD_COUNT, "the fleets: %d records, %d expected", n, FLEET_RECORDS);
    g_stagedFleets.resize(static_cast<size_t>(n));
    for (CFleet& fleet : g_stagedFleets)
        if (!in.getRecord(fleet, "a fleet")) return false;
    in.checkRange(g_stagedFleets[0].sponsorHouse, 0, FLEET_LAST, "placeholder fleet sponsor house", 0);
    for (int32_t f = FLEET_FIRST; f < n && in.ok(); ++f)
        in.checkRange(g_stagedFleets[static_cast<size_t>(f)].sponsorHouse, 1, FLEET_LAST, "fleet sponsor house", f);
    return in.ok() && squadronLoadVector(in) && shipLoadVector(in);
}

/** The checks against the other staged blocks: plan targets within the staged planets,
 *  the designs and ship models against the staged game and owners. */
void militaryLoadCheck(CSaveReader& in)
{
    const int32_t planetLast = saveStagedPlanetCount() > 0 ? saveStagedPlanetCount() - 1 : 0;
    for (size_t i = 0; i < g_stagedPlans.size() && in.ok(); ++i)
        in.checkRange(g_stagedPlans[i].target, 0, planetLast, "AI plan target", static_cast<int32_t>(i));
    if (in.ok()) militaryShipsLoadValidate(in, saveStagedGame(), saveStagedOwners());
}

/** The staged High Command. */
const CHighCommand& militaryLoadStagedHighCommand() { return g_stagedHighCommand; }
/** The staged AI plans. */
const std::vector<CAIplan>& militaryLoadStagedPlans() { return g_stagedPlans; }
/** The staged fleets. */
const std::vector<CFleet>& militaryLoadStagedFleets() { return g_stagedFleets; }

/** Fleet records of the block being loaded. */
int32_t militaryFleetLoadedCount() { return static_cast<int32_t>(g_stagedFleets.size()); }

/** Replaces the military records with the staging copy; every space-force total is
 *  recomputed on its next read. */
void militaryLoadCommit()
{
    highCommand = g_stagedHighCommand;
    aiPlans = std::move(g_stagedPlans);
    militaryFleets = std::move(g_stagedFleets);
    g_stagedPlans.clear();
    g_stagedFleets.clear();
    for (size_t f = 0; f < militaryFleets.size(); ++f) militaryFleets[f].index = static_cast<int32_t>(f);
    militaryShipsLoadCommit();
    planetSfMarkAllDirty();
}

/** Drops the staging copy. */
void militaryLoadDiscard()
{
    g_stagedHighCommand = CHighCommand{};
    std::vector<CAIplan>().swap(g_stagedPlans);
    std::vector<CFleet>().swap(g_stagedFleets);
    militaryShipsLoadDiscard();
}

/** The military block's upgrade steps: on every load the ship models, designs and the
 *  High Command staff are rebuilt. */
void militaryLoadUpgrade(int32_t step)
{
    if (step != SAVE_STEP_EVERY_LOAD) return;
    fixMilitaryShip_RedefineDefineAll();
    shipApplyModernizationsAll();
    squadronComputeStatsAll();
    militaryHighCommandAfterLoad();
}

// [SECTION] Record sizes

/** See military_services.h. */
bool militaryRecordSize(const char* record, int32_t* size, int64_t* count)
{
    const CRecordSizeRow rows[] = {
        {"CAIplan", sizeof(CAIplan), aiPlans.size()},
        {"CFleet", sizeof(CFleet), militaryFleets.size()},
        {"CSquadron", sizeof(CSquadron), militarySquadrons.size()},
        {"CShip", sizeof(CShip), militaryShips.size()},
    };
    return recordSizeFromTable(rows, std::size(rows), record, size, count);
}
