// court_save.cpp: the upgrade steps of the court's save blocks: what a file of an older
// version lacks, made up once the whole file is committed (see court_save.h), and the
// sizes of the court's records for the developer's record-size analyser. The houses' and
// the personnel's blocks themselves are in court_records_save.cpp.
#include "court/model/court_save.h"

#include <iterator>

#include "court/model/audience.h"
#include "court/model/council.h"
#include "court/model/court_services.h"
#include "court/model/personnel.h"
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

/** The size and count of a court record by name. */
bool courtRecordSize(const char* record, int32_t* size, int64_t* count)
{
    const CRecordSizeRow rows[] = {
        {"CHouse", sizeof(CHouse), HOUSE_SLOTS},
        {"CPersonnel", sizeof(CPersonnel), personnel.size()},
        {"CAudience", sizeof(CAudience), audienceQueue.size()},
        {"CCouncilBill", sizeof(CCouncilBill), COUNCIL_BILL_SLOTS},
        {"CStoryline", sizeof(CStoryline), storylines.size()},
    };
    return recordSizeFromTable(rows, std::size(rows), record, size, count);
}
