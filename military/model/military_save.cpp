// military_save.cpp: the check and upgrade steps of the military block: the designs and
// ship models against the staged owners; the ship models and squadron designs are
// rebuilt on every load, and files before 1150 get the High Command's newer fields (see
// military_save.h).
#include "military/model/military_save.h"

#include "game/model/records_save.h"
#include "game/model/save_stream.h"
#include "military/model/military_services.h"
#include "military/model/ships_save.h"

/** The military block's upgrade steps. */
void militaryLoadUpgrade(int32_t step)
{
    if (step == SAVE_STEP_EVERY_LOAD) {
        fixMilitaryShip_RedefineDefineAll();
        shipApplyModernizationsAll();
        squadronComputeStatsAll();
    } else if (step == SAVE_STEP_DEPARTMENTS) {
        militaryHighCommandAfterLoad();
    }
}

/** The staged designs and ship models against the staged game and owners. */
void militaryLoadCheck(CSaveReader& in) { militaryShipsLoadValidate(in, saveStagedGame(), saveStagedOwners()); }
