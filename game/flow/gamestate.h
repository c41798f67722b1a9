// gamestate.h: one call that puts every piece of game state back to its program-start
// state, so that tests start from a clean game and stay isolated from each other.
#pragma once

/** Resets ALL game state: records, counts, modifiers, definition tables, name tables.
 *  Each module that keeps game state appends its own reset call to it. */
void gameStateResetAll();
