// startup.cpp: the start-up of the rules (see startup.h).
#include "game/flow/startup.h"

#include "court/model/court_services.h"
#include "empire/model/empire_services.h"
#include "engine/core/log.h"
#include "game/model/app_values.h"
#include "game/model/deftables.h"
#include "game/model/planet_rules.h"
#include "menus/model/menus_services.h"

/** The balance, then the tables; megastructures and projects after the event modifiers
 *  and the planet markers. */
void gameRulesStartup()
{
    logNotice("Load balance.ini\n");
    balanceLoad();
    dynastyPerksInit();
    planetRatingTableInit();
    rareResourcesDefineAll();
    modifierDefineEventModifiers();
    planetDefineMarkers();
    megastructuresDefineAll();
    projectsDefineAll();
    researchDefineFields();
    reformDefineAll();
    houseDefinitionsInit();
    courtGroupsDefine();
    scenarioDefineAll();
    honoraryTitleDefineAll();
}
