// court_save.cpp: the upgrade steps of the court's save blocks: what a file of an older
// version lacks, made up once the whole file is committed (see court_save.h). The houses'
// and the personnel's blocks themselves are in court_records_save.cpp.
#include "court/model/court_save.h"

#include "court/model/court_services.h"
#include "game/model/records.h"
#include "game/model/save_stream.h"

/** The personnel's upgrade steps: the ministries (1150), the xeno experts (1160), the
 *  diplomats and the reserved person value (1170). */
void personnelLoadUpgrade(int32_t step)
{
    switch (step) {
    case SAVE_STEP_DEPARTMENTS: departmentUpdateAll(); break;
    case SAVE_STEP_XENO_EXPERTS: personnelRemoveOfficialsWithOffice(OFFICE_XENO_EXPERT); break;
    case SAVE_STEP_DIPLOMATS:
        personnelRemoveOfficialsWithOffice(OFFICE_DIPLOMAT);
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
