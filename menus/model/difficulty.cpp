// difficulty.cpp: the difficulty bands (see difficulty.h).
#include "menus/model/difficulty.h"

#include "engine/core/color_ids.h"
#include "game/model/record_ids.h"

namespace {

/** One band: the highest level it holds, its word and its colour. */
struct CDifficultyBand {
    int32_t last;
    const char* word;
    int32_t colour;
};

constexpr CDifficultyBand DIFFICULTY_BANDS[] = {
    {2, "Easy", COLID_LIGHTBLUE},
    {GAME_DIFFICULTY_HARD - 1, "Normal", COLID_GREEN},
    {GAME_DIFFICULTY_INSANE - 1, "Hard", COLID_YELLOW},
    {GAME_DIFFICULTY_LAST, "Insane", COLID_RED},
};

/** The band of a level, or nullptr outside 1..9. */
const CDifficultyBand* difficultyBand(int32_t level)
{
    if (level < GAME_DIFFICULTY_FIRST) return nullptr;
    for (const CDifficultyBand& b : DIFFICULTY_BANDS)
        if (level <= b.last) return &b;
    return nullptr;
}

}  // namespace

/** The band's word. */
const char* difficultyWord(int32_t level)
{
    const CDifficultyBand* b = difficultyBand(level);
    return b != nullptr ? b->word : "???";
}

/** The band's colour. */
int32_t difficultyColour(int32_t level)
{
    const CDifficultyBand* b = difficultyBand(level);
    return b != nullptr ? b->colour : COLID_GREY;
}
