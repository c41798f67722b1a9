// save_blocks.cpp: the save-block table (see save_blocks.h): every block after the
// header, in the order of the file.
#include "game/flow/save_blocks.h"

#include <iterator>

#include "court/model/court_save.h"
#include "empire/model/empire_save.h"
#include "game/flow/save_core.h"
#include "military/model/military_save.h"

/** The blocks in file order: name, save, parse, commit, discard, upgrade. */
const CSaveBlock SAVE_BLOCKS[] = {
    {"game record", gameRecordSave, gameRecordLoad, gameRecordLoadCommit, saveCoreLoadDiscard, gameRecordLoadUpgrade},
    {"rules", rulesRecordSave, rulesRecordLoad, rulesRecordLoadCommit, saveCoreLoadDiscard, nullptr},
    {"houses", houseSave, houseLoad, houseLoadCommit, houseLoadDiscard, nullptr},
    {"races", racesSave, racesLoad, racesLoadCommit, saveCoreLoadDiscard, nullptr},
    {"owners", ownersSave, ownersLoad, ownersLoadCommit, saveCoreLoadDiscard, ownersLoadUpgrade},
    {"planets", planetsSave, planetsLoad, planetsLoadCommit, saveCoreLoadDiscard, nullptr},
    {"research", researchSave, researchLoad, researchLoadCommit, researchLoadDiscard, nullptr},
    {"personnel", personnelSave, personnelLoad, personnelLoadCommit, personnelLoadDiscard, personnelLoadUpgrade},
    {"audiences", audienceSave, audienceLoad, audienceLoadCommit, audienceLoadDiscard, nullptr},
    {"council bills", councilSave, councilLoad, councilLoadCommit, councilLoadDiscard, nullptr},
    {"military", militarySave, militaryLoad, militaryLoadCommit, militaryLoadDiscard, militaryLoadUpgrade},
    {"reforms", reformSave, reformLoad, reformLoadCommit, reformLoadDiscard, reformLoadUpgrade},
    {"scenario", scenarioSave, scenarioLoad, scenarioLoadCommit, scenarioLoadDiscard, nullptr},
    {"reports", reportsSave, reportsLoad, reportsLoadCommit, saveCoreLoadDiscard, nullptr},
};

const size_t SAVE_BLOCK_COUNT = std::size(SAVE_BLOCKS);
