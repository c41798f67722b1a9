// official_picker.h: the picker of official cards: a row of 120 x 168 cards in which the
// hovered card is raised by 5 pixels and highlighted, and a click on it chooses it.
//
// The caller keeps the record and runs its card loop twice per frame: pass 1 finds the
// hovered card, pass 2 draws the row (leaving out the hovered card while nothing is
// chosen), and the end of the frame draws the raised card on top and takes the click.
// Only the decisions are here; court/ui/official_cards.cpp draws the cards.
#pragma once
#include <cstdint>

/** Size of an official card. */
constexpr int32_t OFFICIAL_CARD_W = 120;
constexpr int32_t OFFICIAL_CARD_H = 168;
/** How far the hovered card is raised (up and left). */
constexpr int32_t OFFICIAL_CARD_RAISE = 5;

/** A picker (kept by the caller). */
struct COfficialPicker {
    bool picked = false;   ///< a card was chosen in this frame
    int32_t cardMode = 0;  ///< passed to the card drawing
    int32_t selected = 0;  ///< chosen person; 0 while nothing is chosen
    int32_t hoverX = 0;    ///< raised position of the hovered card
    int32_t hoverY = 0;
    int32_t hovered = -1;  ///< person of the hovered card; -1 none
};

/** Starts a picker: selected and mode set, nothing hovered, not picked. */
void officialPickerInit(COfficialPicker& picker, int32_t selected, int32_t cardMode);
/** Pass 1 for one card: it becomes the hovered card when the mouse lies on it (x..x + 120,
 *  y..y + 168). Cards of id 0 take part only with show vacant. */
void officialPickerHoverTest(COfficialPicker& picker, int32_t id, int32_t x, int32_t y, bool showVacant, int32_t mouseX,
                             int32_t mouseY);
/** Pass 2 for one card: whether it is drawn in the row (not the hovered card while nothing
 *  is chosen; a vacant card shown is always drawn). */
bool officialPickerDrawnInRow(const COfficialPicker& picker, int32_t id, bool showVacant);
/** The end of the frame: whether the raised card is drawn (something above 0 hovered and
 *  nothing chosen), and the click: a mouse button released over the raised card chooses
 *  it and sets picked. Forgets the hovered card for the next frame. Returns the chosen id. */
int32_t officialPickerEndDecide(COfficialPicker& picker, bool mouseReleased, int32_t mouseX, int32_t mouseY,
                                bool* drawRaised, int32_t* raisedId);
