// victory_standins.cpp: stand-ins for victory, the coronation and the score until the
// victory module exists.
#include "game/flow/victory.h"

#include "game/model/records.h"

/** Stand-in: no glorious achievements yet, so never a victory. */
bool victoryPointsUpdate() { return false; }
/** Stand-in: no glorious achievements yet. */
void victoryCheck() {}
/** Stand-in: no coronation yet. */
void coronationAdvance() {}
/** Stand-in with the whole rule (the victory module will own it): the score of the turn. */
void scoreCompute()
{
    const int32_t s = 10 * gameCentralization() + gameStability();
    int32_t score = static_cast<int32_t>(static_cast<float>(s) * game.scoreMultiplier);
    if (game.defeated) score /= 2;
    if (!game.newGameRunning && victoryPointsUpdate()) {
        const int32_t t = game.turn;
        score *= t <= 400 ? 4 : (t <= 500 ? 3 : (t <= 600 ? 2 : 1));
    }
    game.score = score;
}
