// victory.h: victory, the coronation and the score of the end of turn. Not built yet:
// stand-ins (victory_standins.cpp); the victory module replaces them.
#pragma once
#include <cstdint>

/** Evaluates the glorious achievements; true when the game is won. */
bool victoryPointsUpdate();
/** victoryPointsUpdate (new game, after a load). */
void victoryCheck();
/** Advances the coronation. */
void coronationAdvance();
/** The score: (10 x centralization + stability) x the score multiplier, halved after a
 *  defeat, multiplied by the victory bonus of the turn; written to the game record. */
void scoreCompute();
