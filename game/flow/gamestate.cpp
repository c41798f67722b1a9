// gamestate.cpp: the complete reset of the game state (see gamestate.h).
//
// Modules that keep game state add their reset call at the end of gameStateResetAll.
#include "game/flow/gamestate.h"

#include "court/model/court_services.h"
#include "empire/model/empire_services.h"
#include "game/flow/endturn.h"
#include "game/flow/newgame.h"
#include "game/flow/victory.h"
#include "game/model/deftables.h"
#include "game/model/modifiers.h"
#include "game/model/namegen.h"
#include "game/model/records.h"
#include "military/model/military_services.h"

/** Resets every piece of game state to its program-start state. */
void gameStateResetAll()
{
    recordsResetAll();
    modifiersResetDefinitions();
    defTablesReset();
    nameGen.reset();
    newgameResetSettings();
    endTurnResetState();
    militaryShipsResetAll();
    personnelClearAll();
    houseResetAll();
    researchResetAll();
    councilResetAll();
    audienceQueueClear();
    audienceDevSwitchesReset();
    scenarioResetState();
    empireModelReset();
    reformResetAll();
    victoryResetAll();
}
