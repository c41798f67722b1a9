// official_cards.h: people shown as cards of 120 x 168: the official card (portrait,
// honorary-title marker, court influence, audience crest), the race card of an alien owner,
// the picker that chooses one official from a row of cards, and the salary box.
//
// The picker's decisions are gui/model/official_picker.h; this file draws. The current
// picker is one record (officialPicker), started by officialPickerInit when a screen opens
// its row; its card loop runs twice per frame (pass 1 finds the hovered card, pass 2
// draws), then officialPickerEnd draws the raised card and takes the click.
#pragma once
#include "gui/model/official_picker.h"

#include <cstdint>

/** Card modes the cards treat apart. */
constexpr int32_t OFFICIALCARD_MODE_AUDIENCE = 1;  ///< audience cards: no influence box, large crests
constexpr int32_t OFFICIALCARD_MODE_OFFICIALS_A = 7;
constexpr int32_t OFFICIALCARD_MODE_OFFICIALS_B = 8;
constexpr int32_t OFFICIALCARD_MODE_SPEAKER = 10;  ///< the person box of the throne room

/** The picker in use. */
extern COfficialPicker officialPicker;

/** Starts the picker: selected and mode set, nothing hovered, not picked. */
void officialPickerInit(int32_t selected, int32_t cardMode);
/** One card of the row in pass 1 (hover) or pass 2 (draw). */
void officialPickerCard(int32_t id, int32_t pass, int32_t x, int32_t y, bool showVacant);
/** Draws the raised card and takes the click; returns the chosen id, picked in *picked. */
int32_t officialPickerEnd(bool* picked);
/** Draws one official card. */
void officialCard(int32_t iPerson, int32_t x, int32_t y, int32_t mode, bool highlighted = false,
                  bool showVacant = false);
/** The salary popup: a card, its salary and a text; true when its close button was clicked. */
bool officialSalaryBox(int32_t iPerson, int32_t mode, const char* title, const char* text);
/** The race card of an owner at (x, y). */
void raceTypeLabel(int32_t owner, int32_t x, int32_t y, int32_t mode);
/** Where the race card prints the owner's name (below the card's top) and its largest size. */
constexpr int32_t RACE_NAME_Y = 114;
constexpr int32_t RACE_NAME_SIZE = 14;
/** Least lightness (0-255, weighted red, green, blue) of the name on the card's dark bar. */
constexpr float RACE_NAME_LIGHTNESS = 170.0f;
/** The race card's name colour: the owner's colour, lightened towards white just enough to
 *  reach RACE_NAME_LIGHTNESS (a light colour is kept as it is). */
void raceNameColour(int32_t r, int32_t g, int32_t b, int32_t* outR, int32_t* outG, int32_t* outB);
/** The owner's small crest on a card, with its name as tooltip. */
void raceCardCrest(int32_t owner, int32_t x, int32_t y);
/** The owner's large crest on a card, at the current drawing alpha. */
void raceCardLargeCrest(int32_t owner, int32_t x, int32_t y);
