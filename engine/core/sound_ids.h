// sound_ids.h: the game's sound slots by name (engine/gfx/audio.cpp defines their files
// at start-up with soundLoadList). Every caller that plays a sound uses these names; the
// headless layers (the rules, the flow) pass them to the player the application installs.
#pragma once
#include <cstdint>

constexpr int32_t SOUND_SCREEN_BANG = 2;              ///< distant bang (game-over / victory screens)
constexpr int32_t SOUND_PLANET_EXPLORED = 8;          ///< click on an explored foreign planet
constexpr int32_t SOUND_PLANET_EMPIRE = 9;            ///< click on an Empire planet
constexpr int32_t SOUND_PLANET_UNEXPLORED = 10;       ///< click on an unexplored planet
constexpr int32_t SOUND_CLICK_LIGHT = 11;             ///< light tick
constexpr int32_t SOUND_ENDTURN = 12;                 ///< end of turn fanfare
constexpr int32_t SOUND_CLICK = 13;                   ///< the interface click
constexpr int32_t SOUND_CLICK_COPY = 14;              ///< the interface click, own copy
constexpr int32_t SOUND_PLANET_UNEXPLORED_COPY = 15;  ///< the unexplored-planet click, own copy
constexpr int32_t SOUND_BANG = 16;                    ///< distant bang
constexpr int32_t SOUND_ERROR = 19;                   ///< refused action
