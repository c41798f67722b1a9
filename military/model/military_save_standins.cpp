// military_save_standins.cpp: the military block of a saved game while part of the
// military records do not exist yet: a zeroed High Command and empty plans and fleets
// are written and skipped; the squadron designs and ship models are real
// (military/model/ships_save.cpp).
#include "military/model/military_save.h"

#include "game/model/save_stream.h"
#include "military/model/ships_save.h"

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
           in.skipCounted(SAVEBLOCK_AIPLAN_SIZE, SAVEBLOCK_AIPLAN_MAX, "the AI plans") &&
           in.skipCounted(SAVEBLOCK_FLEET_SIZE, SAVEBLOCK_FLEET_MAX, "the fleets") && squadronLoadVector(in) &&
           shipLoadVector(in);
}
/** Stand-in: of the military records only the designs and ship models are replaced. */
void militaryLoadCommit() { militaryShipsLoadCommit(); }
/** Stand-in: of the military records only the designs and ship models are staged. */
void militaryLoadDiscard() { militaryShipsLoadDiscard(); }
