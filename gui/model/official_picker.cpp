// official_picker.cpp: the decisions of the official-card picker (see official_picker.h).
#include "gui/model/official_picker.h"

/** See official_picker.h. */
void officialPickerInit(COfficialPicker& p, int32_t selected, int32_t cardMode)
{
    // Resets the whole record first, so no hover or pick from earlier use survives.
    p = COfficialPicker();
    p.selected = selected;
    p.cardMode = cardMode;
}

/** See official_picker.h. */
void officialPickerHoverTest(COfficialPicker& p, int32_t id, int32_t x, int32_t y, bool showVacant, int32_t mx,
                             int32_t my)
{
    if (id == 0 && !showVacant) return;
    // Both edges count: a card at x 100 takes 100 to 220. Where cards touch, the one tested last
    // wins.
    if (mx >= x && mx <= x + OFFICIAL_CARD_W && my >= y && my <= y + OFFICIAL_CARD_H) {
        p.hovered = id;
        p.hoverX = x - OFFICIAL_CARD_RAISE;
        p.hoverY = y - OFFICIAL_CARD_RAISE;
    }
}

/** See official_picker.h. */
bool officialPickerDrawnInRow(const COfficialPicker& p, int32_t id, bool showVacant)
{
    if (id == 0) return showVacant;
    // Relies on the hover tests of the whole row having already run.
    return !(id == p.hovered && p.selected == 0);
}

/** See official_picker.h. */
int32_t officialPickerEndDecide(COfficialPicker& p, bool mouseReleased, int32_t mx, int32_t my, bool* drawRaised,
                                int32_t* raisedId)
{
    p.picked = false;
    // Neither -1 nor a vacant card's 0 is raised.
    const bool raise = p.selected == 0 && p.hovered > 0;
    if (drawRaised) *drawRaised = raise;
    if (raisedId) *raisedId = raise ? p.hovered : 0;
    // Tests the raised rectangle, 95 to 215 for a card at x 100.
    if (raise && mouseReleased && mx >= p.hoverX && mx <= p.hoverX + OFFICIAL_CARD_W && my >= p.hoverY &&
        my <= p.hoverY + OFFICIAL_CARD_H) {
        p.selected = p.hovered;
        p.picked = true;
    }
    // The hover test only sets this field, so without the reset an old hover would persist.
    p.hovered = -1;
    return p.selected;
}
