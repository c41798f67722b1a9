// victory.h: victory, the glorious achievements, the coronation and the score.
//
// In the standard rules (victory condition 1) the Emperor collects glorious achievements
// (victory points); once they reach the number the game mode requires, the coronation
// becomes possible, an audience offers to start the ceremony, and the game is won when
// the ceremony has lasted the coronation length. Losing an achievement while the
// ceremony runs cancels it.
//
// What persists lives in CGame (saved): the three bytes of each achievement slot (points,
// achieved, listed), the victory points, the coronation-possible flag and the ceremony's
// turn counter. The table of names and current-state texts is rebuilt at every
// evaluation and read by the Tasks window; drawing never evaluates.
#pragma once
#include "game/model/records.h"

#include <cstdint>
#include <string>

/** The victory condition of the standard rules (CRules::victoryConditionType). */
constexpr int32_t VICTORYCONDITION_ACHIEVEMENTS = 1;

/** One glorious achievement as the Tasks window shows it (rebuilt at every evaluation). */
struct CGloriousAchievement {
    std::string name;   ///< "" for an id without an achievement ("NULL" for id 0)
    std::string state;  ///< the current value in words; may be ""
};

/** The table of names and current-state texts, by id 0..99. */
extern CGloriousAchievement gloriousAchievements[VICTORYSLOTS];
/** The current-state texts of the achievements from the game as it is now, by id (those of
 *  the table are as the last evaluation found them); reads only. */
void victoryCurrentStateTexts(std::string (&out)[VICTORYSLOTS]);

/** Rebuilds the table, evaluates every defined achievement, sums the victory points and
 *  updates the coronation (a lost achievement cancels a running ceremony with a report),
 *  unlocks storefront achievements; true when the game is won (victory condition 1 and
 *  the ceremony has lasted the coronation length). */
bool victoryPointsUpdate();
/** victoryPointsUpdate (a new game and after a load refresh the table). */
void victoryCheck();
/** victoryPointsUpdate, then one more turn of a running ceremony. Once per end of turn. */
void coronationAdvance();
/** The score: (10 x centralization + stability) x the score multiplier, halved after a
 *  defeat, then, outside the pre-game turns and when the game is won, multiplied by the
 *  victory bonus of the turn (victoryScoreFactor); written to the game record. */
void scoreCompute();
/** The victory bonus of a win at this turn: x4 up to turn 400, x3 up to 500, x2 up to
 *  600, else x1. */
int32_t victoryScoreFactor(int32_t turn);

/** The victory points collected, the coronation flag and the ceremony's turn. */
int32_t victoryPoints();
bool coronationPossible();
int32_t coronationTurn();
/** Whether achievement id (0..99) counts as achieved / is listed (false outside 0..99). */
bool gloriousAchievementAchieved(int32_t id);
bool gloriousAchievementListed(int32_t id);

/** Planets of the galaxy held by civilized owners: counts of the normal systems 1..S-1
 *  (S the planet slots in use) and the percentage (0 when either count is 0). */
struct CCivilizedShare {
    int32_t civilized = 0;
    int32_t planets = 0;
    int32_t percent = 0;
};
CCivilizedShare victoryCivilizedShare();
/** Rebellions so far: the crushed ones, plus one while a rebellion runs. */
int32_t victoryRebellionsSoFar();

/** Empties the table (program start, game-state reset). */
void victoryResetAll();
