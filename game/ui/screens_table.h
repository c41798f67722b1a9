// screens_table.h: the table of the in-game screens. The in-game frame and the top bar
// run and read every subsystem's screens through it: a screen id runs its screen; a
// screen with a selection lets the frame read and clear it (a new game clears them all;
// the top bar's Research and Aliens buttons read those of the research and aliens
// screens); the views that Escape closes (the audience decision, the person windows, the
// fleet views, the selections of the research, military and aliens screens) are rows of
// the table of Escape views, which also marks the ones the end of a turn closes. The
// developer's saved view reads and sets its selections through the rows of that table.
//
// Adding a screen: give it an id in game/ui/ingame.h (INGAME_SCREEN_...), declare its
// function in its subsystem's ui header, and add one row to INGAME_SCREENS
// (screens_table.cpp; the frame's dispatch includes no subsystem's screen header, and the
// few frame windows that draw parts of them are listed in docs/layers.md). The frame
// dispatches on the row from then on.
#pragma once
#include "game/model/rules.h"

#include <cstddef>
#include <cstdint>

/** One in-game screen. */
struct CIngameScreen {
    int32_t id;                           ///< the in-game screen id it answers to
    void (*run)();                        ///< the screen, once per frame
    int32_t (*selection)();               ///< its selection, 0 for none; null without one
    void (*setSelection)(int32_t value);  ///< sets (0 clears) its selection; null without one
};

/** The screens, by id. */
extern const CIngameScreen INGAME_SCREENS[];
extern const size_t INGAME_SCREEN_COUNT;

/** A view of a screen that the Escape rule (screenGoBackRule, game/model/rules.h) reads
 *  and closes: the flag of the rule's state it answers to, and the screen's own accessors
 *  of the view (open while the selection is not 0; setting 0 closes it). The frame fills
 *  the rule's state from these at each Escape and closes the view whose flag the rule
 *  cleared, so the screens' state is the only record of what is open. The end of a turn
 *  closes, through the same setters, the views that show last turn's state (closedAtTurnEnd:
 *  the audience decision, the courtier and minister windows, the house member card and the
 *  fleet's officer window); the selections of the screens (the inspected fleet, the
 *  research field, the design, the ship model, the race) stay. */
struct CIngameEscapeView {
    bool CGoBackState::*flag;
    int32_t (*selection)();
    void (*setSelection)(int32_t value);
    bool closedAtTurnEnd;
};
/** The views, one row per flag of CGoBackState but the High Command selection: the High
 *  Command tab keeps none (its page is no view), so that rule never finds one open and
 *  the end of a turn has none to close. */
extern const CIngameEscapeView INGAME_ESCAPE_VIEWS[];
extern const size_t INGAME_ESCAPE_VIEW_COUNT;
/** The row of the table of Escape views that answers to a flag; null when none does. */
const CIngameEscapeView* ingameEscapeViewFind(bool CGoBackState::*flag);

/** The parts of the frame that are no screen id: the help window (window ids 900..999),
 *  the developer overlay of the status corner and the top bar's rebels item. */
struct CIngameFrameParts {
    void (*helpWindow)();
    void (*devOverlay)();
    void (*rebelsItem)();
};
extern const CIngameFrameParts INGAME_FRAME_PARTS;

/** The row of a screen id; null when no screen answers to it. */
const CIngameScreen* ingameScreenFind(int32_t id);
/** The selection of a screen (0 when it has none). */
int32_t ingameScreenSelection(int32_t id);
/** Sets the selection of a screen (nothing when it has none). */
void ingameScreenSetSelection(int32_t id, int32_t value);
/** Clears the selection of every screen. */
void ingameScreensClearSelections();
