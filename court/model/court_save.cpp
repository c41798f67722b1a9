// court_save.cpp: the checks and upgrade steps of the court's save blocks: the person ids
// other blocks hold, and what a file of an older version lacks, made up once the whole
// file is committed (see court_save.h).
#include "court/model/court_save.h"

#include "court/model/court_services.h"
#include "game/model/records.h"
#include "game/model/records_save.h"
#include "game/model/save_stream.h"

namespace {
/** Offices that older files still hold and the upgrades remove. */
constexpr int32_t SAVE_OFFICE_DIPLOMAT = 3;
constexpr int32_t SAVE_OFFICE_XENO_EXPERT = 4;
}  // namespace

/** Person ids held by the staged owners and planets within the staged persons. */
void personnelLoadCheck(CSaveReader& in)
{
    const int32_t count = personnelLoadedCount();
    const int32_t personLast = count > 0 ? count - 1 : 0;
    const COwner* stagedOwners = saveStagedOwners();
    for (int32_t o = 0; o < OWNER_SLOTS && in.ok(); ++o)
        in.checkRange(stagedOwners[o].diplomatCache, 0, personLast, "owner diplomat", o);
    const CPlanet* stagedPlanets = saveStagedPlanets();
    for (int32_t i = 0; i < saveStagedPlanetCount() && in.ok(); ++i)
        in.checkRange(stagedPlanets[i].governor, 0, personLast, "governor", i);
}

/** The personnel's upgrade steps: the ministries (1150), the xeno experts (1160), the
 *  diplomats and the reserved person value (1170). */
void personnelLoadUpgrade(int32_t step)
{
    switch (step) {
    case SAVE_STEP_DEPARTMENTS: departmentUpdateAll(); break;
    case SAVE_STEP_XENO_EXPERTS: personnelRemoveOfficialsWithOffice(SAVE_OFFICE_XENO_EXPERT); break;
    case SAVE_STEP_DIPLOMATS:
        personnelRemoveOfficialsWithOffice(SAVE_OFFICE_DIPLOMAT);
        personnelClearReserved88();
        break;
    default: break;
    }
}

/** The reforms' upgrade step: the laws in force are applied again (1160). */
void reformLoadUpgrade(int32_t step)
{
    if (step == SAVE_STEP_XENO_EXPERTS) lawApplyEffects();
}
