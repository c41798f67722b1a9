// save_blocks.cpp: the save-block table (see save_blocks.h): every block after the
// header, in the order of the file.
#include "game/flow/save_blocks.h"

#include <iterator>

#include "court/model/court_save.h"
#include "empire/model/empire_save.h"
#include "game/model/records_save.h"
#include "military/model/military_save.h"

/** The blocks in file order: name, save, parse, check, commit, discard, upgrade. */
const CSaveBlock SAVE_BLOCKS[] = {
    {"game record", gameRecordSave, gameRecordLoad, recordsLoadCheck, gameRecordLoadCommit, recordsLoadDiscard,
     gameRecordLoadUpgrade},
    {"rules", rulesRecordSave, rulesRecordLoad, nullptr, rulesRecordLoadCommit, recordsLoadDiscard, nullptr},
    {"houses", houseSave, houseLoad, nullptr, houseLoadCommit, houseLoadDiscard, nullptr},
    {"races", racesSave, racesLoad, nullptr, racesLoadCommit, recordsLoadDiscard, nullptr},
    {"owners", ownersSave, ownersLoad, nullptr, ownersLoadCommit, recordsLoadDiscard, ownersLoadUpgrade},
    {"planets", planetsSave, planetsLoad, nullptr, planetsLoadCommit, recordsLoadDiscard, nullptr},
    {"research", researchSave, researchLoad, nullptr, researchLoadCommit, researchLoadDiscard, nullptr},
    {"personnel", personnelSave, personnelLoad, personnelLoadCheck, personnelLoadCommit, personnelLoadDiscard,
     personnelLoadUpgrade},
    {"audiences", audienceSave, audienceLoad, audienceLoadCheck, audienceLoadCommit, audienceLoadDiscard, nullptr},
    {"council bills", councilSave, councilLoad, nullptr, councilLoadCommit, councilLoadDiscard, nullptr},
    {"military", militarySave, militaryLoad, militaryLoadCheck, militaryLoadCommit, militaryLoadDiscard,
     militaryLoadUpgrade},
    {"reforms", reformSave, reformLoad, nullptr, reformLoadCommit, reformLoadDiscard, reformLoadUpgrade},
    {"scenario", scenarioSave, scenarioLoad, nullptr, scenarioLoadCommit, scenarioLoadDiscard, nullptr},
    {"reports", reportsSave, reportsLoad, nullptr, reportsLoadCommit, recordsLoadDiscard, nullptr},
};

// Taken from the table itself, so a new row is counted without a second edit; std::size needs the
// complete array, which is why this stands below the initialiser. gameSaveToMemory uses it as its
// loop bound: with the 14 rows above, b runs from 0 to 13, writing the game record straight after
// the header and the reports last, before the trailer is appended. That loop calls each row's save
// pointer without a null test, so a row may leave its check or upgrade null but never its save.
// Inserting or moving a row shifts the bytes of the blocks behind it.
const size_t SAVE_BLOCK_COUNT = std::size(SAVE_BLOCKS);
