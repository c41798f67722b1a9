// military_test_support.h: game states of the military screens that a new game does not
// reach but a longer game does, shared by the screen tests and the review shots.
#pragma once
#include "game/model/records.h"
#include "military/model/military_services.h"
#include "military/model/squadrons.h"

/** Seven generations of the Empire's produced designs, as a game has them from its
 *  seventh design on: the new game's designs and further ones from the template, the
 *  newest 10 turns old and each older one 10 turns older (70 turns, "Very Old.", for the
 *  seventh); then the squadron turn of a day without audience assigns the generations,
 *  produces and commissions. */
inline void militaryTestSevenGenerations()
{
    for (int32_t built = 0; built < SQUADRON_GENERATIONS; ++built) {
        game.designCounter += 1;
        militarySquadronBuildDesign(OWNER_EMPIRE);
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
