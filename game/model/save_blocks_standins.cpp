// save_blocks_standins.cpp: the save blocks of subsystems whose records do not exist
// yet. Each writes its block complete but empty (vectors with count 0, fixed-size
// records and the fixed table of council bills zeroed) and reads a block by checking
// its counts and skipping its records, so the file layout is final now and each
// subsystem later fills its own block.
#include "game/model/save_blocks.h"

#include "game/model/save_stream.h"
#include "military/model/ships_save.h"

namespace {

/** Persons counted by the last personnelLoad. */
int32_t g_personnelStaged = 0;

/** Reads a count and skips that many records of a size; the count goes to counted. */
bool saveSkipVector(CSaveReader& in, size_t recordSize, int32_t cap, const char* what, int32_t* counted = nullptr)
{
    int32_t n = 0;
    if (!in.getCount(n, recordSize, cap, what)) return false;
    if (!in.skip(static_cast<size_t>(n) * recordSize, what)) return false;
    if (counted != nullptr) *counted = n;
    return true;
}

}  // namespace

// [SECTION] Houses

/** Stand-in: eight zeroed house records. */
void houseSave(CSaveWriter& out) { out.putZeros(static_cast<size_t>(SAVEBLOCK_HOUSE_SIZE) * SAVEBLOCK_HOUSE_COUNT); }
/** Stand-in: skips the eight house records. */
bool houseLoad(CSaveReader& in)
{
    return in.skip(static_cast<size_t>(SAVEBLOCK_HOUSE_SIZE) * SAVEBLOCK_HOUSE_COUNT, "the houses");
}
/** Stand-in: no house records to replace. */
void houseLoadCommit() {}

// [SECTION] Research

/** Stand-in: no research fields, no technologies. */
void researchSave(CSaveWriter& out)
{
    out.putInt(0);
    out.putInt(0);
}
/** Stand-in: checks and skips the research fields and technologies. */
bool researchLoad(CSaveReader& in)
{
    return saveSkipVector(in, SAVEBLOCK_RESEARCHFIELD_SIZE, SAVEBLOCK_RESEARCHFIELD_MAX, "the research fields") &&
           saveSkipVector(in, SAVEBLOCK_RESEARCH_SIZE, SAVEBLOCK_RESEARCH_MAX, "the technologies");
}
/** Stand-in: no research records to replace. */
void researchLoadCommit() {}

// [SECTION] Personnel

/** Stand-in: no persons. */
void personnelSave(CSaveWriter& out) { out.putInt(0); }
/** Stand-in: checks and skips the persons, keeping their count for the id checks. */
bool personnelLoad(CSaveReader& in)
{
    g_personnelStaged = 0;
    return saveSkipVector(in, SAVEBLOCK_PERSONNEL_SIZE, SAVEBLOCK_PERSONNEL_MAX, "the personnel", &g_personnelStaged);
}
/** Stand-in: no person records to replace. */
void personnelLoadCommit() {}
/** Persons counted by the last personnelLoad. */
int32_t personnelLoadedCount() { return g_personnelStaged; }

// [SECTION] Audiences and council

/** Stand-in: an empty audience queue. */
void audienceSave(CSaveWriter& out) { out.putInt(0); }
/** Stand-in: checks and skips the audience queue. */
bool audienceLoad(CSaveReader& in)
{
    return saveSkipVector(in, SAVEBLOCK_AUDIENCE_SIZE, SAVEBLOCK_AUDIENCE_MAX, "the audience queue");
}
/** Stand-in: no audience records to replace. */
void audienceLoadCommit() {}

/** Stand-in: the table of 32 bills, none passed or on the agenda. */
void councilSave(CSaveWriter& out)
{
    out.putInt(SAVEBLOCK_COUNCILBILL_COUNT);
    out.putZeros(static_cast<size_t>(SAVEBLOCK_COUNCILBILL_COUNT) * SAVEBLOCK_COUNCILBILL_SIZE);
}
/** Stand-in: checks and skips the council bills. */
bool councilLoad(CSaveReader& in)
{
    return saveSkipVector(in, SAVEBLOCK_COUNCILBILL_SIZE, SAVEBLOCK_COUNCILBILL_MAX, "the council bills");
}
/** Stand-in: no council records to replace. */
void councilLoadCommit() {}

// [SECTION] Military

/** Stand-in: a zeroed High Command, empty plans and fleets; the squadron designs and
 *  ship models are real. */
void militarySave(CSaveWriter& out)
{
    out.putZeros(SAVEBLOCK_HIGHCOMMAND_SIZE);
    for (int32_t k = 0; k < 2; ++k) out.putInt(0);
    squadronSaveVector(out);
    shipSaveVector(out);
}
/** Stand-in: checks and skips the High Command, plans and fleets; stages the designs
 *  and ship models. */
bool militaryLoad(CSaveReader& in)
{
    return in.skip(SAVEBLOCK_HIGHCOMMAND_SIZE, "the High Command") &&
           saveSkipVector(in, SAVEBLOCK_AIPLAN_SIZE, SAVEBLOCK_AIPLAN_MAX, "the AI plans") &&
           saveSkipVector(in, SAVEBLOCK_FLEET_SIZE, SAVEBLOCK_FLEET_MAX, "the fleets") && squadronLoadVector(in) &&
           shipLoadVector(in);
}
/** Stand-in: of the military records only the designs and ship models are replaced. */
void militaryLoadCommit() { militaryShipsLoadCommit(); }

// [SECTION] Reforms and scenario

/** Stand-in: no reforms. */
void reformSave(CSaveWriter& out) { out.putInt(0); }
/** Stand-in: checks and skips the reforms. */
bool reformLoad(CSaveReader& in) { return saveSkipVector(in, SAVEBLOCK_REFORM_SIZE, SAVEBLOCK_REFORM_MAX, "the reforms"); }
/** Stand-in: no reform records to replace. */
void reformLoadCommit() {}

/** Stand-in: a zeroed scenario state and no storylines. */
void scenarioSave(CSaveWriter& out)
{
    out.putZeros(SAVEBLOCK_SCENARIO_SIZE);
    out.putInt(0);
}
/** Stand-in: checks and skips the scenario state and the storylines. */
bool scenarioLoad(CSaveReader& in)
{
    return in.skip(SAVEBLOCK_SCENARIO_SIZE, "the scenario state") &&
           saveSkipVector(in, SAVEBLOCK_STORYLINE_SIZE, SAVEBLOCK_STORYLINE_MAX, "the storylines");
}
/** Stand-in: no scenario records to replace. */
void scenarioLoadCommit() {}
