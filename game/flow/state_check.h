// state_check.h: the check of the whole game state: every invariant the game keeps at any
// time between two turns, gathered from the base records (game/model/invariants.h) and
// each subsystem's part (courtStateBroken, empireStateBroken, militaryStateBroken in their
// services headers). The loader runs it on a staged file after every block's own checks
// and refuses the file when it fails, the running game kept (gameLoad, save.h); the soak
// runs it on the running game after every turn, so that what the game produces and what
// a load accepts are one and the same rule.
#pragma once
#include <cstdint>
#include <string>

#include "game/model/invariants.h"

/** The first invariant the game state breaks, as one line that starts with the check's
 *  name ("house relations: house 3 level 9 outside 1..7"), or "" when it keeps them all.
 *  copy is STATECOPY_LIVE (the running game) or STATECOPY_STAGED (the file being loaded,
 *  only while a load is in progress). */
std::string gameStateCheck(int32_t copy = STATECOPY_LIVE);
