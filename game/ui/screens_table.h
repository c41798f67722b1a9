// screens_table.h: the table of the in-game screens. The in-game frame and the top bar
// reach every subsystem's screens through it, never by including their headers: a
// screen id runs its screen; a screen with a selection (the research screen's
// technology, the aliens screen's race) lets the frame read and clear it for the Escape
// rule, a new game and the developer's saved view.
//
// Adding a screen: give it an id in game/ui/ingame.h (INGAME_SCREEN_...), declare its
// function in its subsystem's ui header, and add one row to INGAME_SCREENS
// (screens_table.cpp, the only file of the frame that includes the subsystems' screen
// headers). The frame dispatches on the row from then on.
#pragma once
#include <cstddef>
#include <cstdint>

/** One in-game screen. */
struct CIngameScreen {
    int32_t id;                         ///< the in-game screen id it answers to
    void (*run)();                      ///< the screen, once per frame
    int32_t (*selection)();             ///< its selection, 0 for none; null without one
    void (*setSelection)(int32_t value);  ///< sets (0 clears) its selection; null without one
};

/** The screens, by id. */
extern const CIngameScreen INGAME_SCREENS[];
extern const size_t INGAME_SCREEN_COUNT;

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
