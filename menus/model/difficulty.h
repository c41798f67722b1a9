// difficulty.h: the difficulty bands every screen names a difficulty level by.
//
// Levels 1 to 9: "Easy" 1-2, "Normal" 3-5, "Hard" 6-7, "Insane" 8-9; any other level
// is "???". The new-game set-up, the high-score list and any later screen use these
// two functions, so that a level has one name everywhere.
#pragma once
#include <cstdint>

/** The band's word of a difficulty level ("???" outside 1..9). */
const char* difficultyWord(int32_t level);
/** The band's colour id: 7 Easy, 6 Normal, 8 Hard, 5 Insane, 3 (grey) outside 1..9. */
int32_t difficultyColour(int32_t level);
