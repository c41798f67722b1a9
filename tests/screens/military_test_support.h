// military_test_support.h: game states of the military screens that a new game does not
// reach but a longer game does, shared by the screen tests and the review shots.
#pragma once
#include "game/model/records.h"
#include "military/model/military_services.h"
#include "military/model/squadrons.h"

/** Seven generations of the Empire's produced designs, as a game has them from its
 *  seventh design on: seven more designs from the template, the older ones with squadrons
 *  left in storage (60 for the oldest, 10 more for each newer one), the newest 10 turns
 *  old and each older one 10 turns older (70 turns, "Very Old.", for the seventh); then
 *  the squadron turn of a day without audience assigns the generations, produces and
 *  commissions. */
inline void militaryTestSevenGenerations()
{
    for (int32_t built = 0; built < SQUADRON_GENERATIONS; ++built) {
        game.designCounter += 1;
        const int32_t d = militarySquadronBuildDesign(OWNER_EMPIRE);
        if (squadronIndexValid(d) && built + 1 < SQUADRON_GENERATIONS)
            militarySquadrons[static_cast<size_t>(d)].available = 60 + 10 * built;
    }
    const uint8_t audienceDay = game.audienceDayFlag;
    game.audienceDayFlag = 0;
    militarySquadronTurn();
    game.audienceDayFlag = audienceDay;
    for (int32_t k = 0; k < SQUADRON_GENERATIONS; ++k) {
        const int32_t d = owners[OWNER_EMPIRE].newestDesigns[k];
        if (squadronIndexValid(d)) militarySquadrons[static_cast<size_t>(d)].productionTurn = game.turn - 10 * (k + 1);
    }
}
