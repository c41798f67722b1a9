// state_check.cpp: the check of the whole game state (see state_check.h).
#include "game/flow/state_check.h"

#include "court/model/court_services.h"
#include "empire/model/empire_services.h"
#include "military/model/military_services.h"

/** The base records first (every later part indexes by their counts), then the court,
 *  the planets, economy and research, and the military. */
std::string gameStateCheck(int32_t copy)
{
    std::string broken = gameRecordsInvariantBroken(gameRecordsOf(copy));
    if (broken.empty()) broken = courtStateBroken(copy);
    if (broken.empty()) broken = empireStateBroken(copy);
    if (broken.empty()) broken = militaryStateBroken(copy);
    return broken;
}
