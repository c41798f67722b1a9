// app_services.cpp: the application's start-up installation of the kit's hooks and the
// flow's application hooks (see app_services.h). The kit sits below the game records in
// the build; this binds its hooks to them and to the court's answers.
#include "game/app/app_services.h"

#include <cstring>
#include <string>

#include "court/model/court_services.h"
#include "court/model/house.h"
#include "court/ui/court_screens.h"
#include "engine/core/log.h"
#include "game/flow/flow_hooks.h"
#include "game/model/app_values.h"
#include "game/model/records.h"
#include "game/ui/game_screens.h"
#include "gui/model/gui_services.h"

// The kit sits below the records and keeps its own copies of their counts; they are the
// game's.
static_assert(GUI_OWNER_SLOTS == OWNER_SLOTS, "the kit's owner slots are the game's");
static_assert(GUI_HOUSE_LAST == HOUSE_LAST, "the kit's last house is the game's");

namespace {
/** A valid owner slot. */
bool guiOwnerValid(int32_t owner) { return owner >= 0 && owner < OWNER_SLOTS; }
}  // namespace

/** Installs the kit's hooks, then the flow's. */
void appInstallServices()
{
    CGuiServices s;
    s.ownerName = [](int32_t owner) {
        if (!guiOwnerValid(owner)) return std::string();
        const COwner& o = owners[owner];
        return std::string(o.name, strnlen(o.name, sizeof o.name));
    };
    s.ownerCrest = [](int32_t owner, CGuiOwnerCrest& out) {
        if (!guiOwnerValid(owner)) return false;
        const COwner& o = owners[owner];
        out.r = static_cast<uint8_t>(o.colour[0][0] & 0xff);
        out.g = static_cast<uint8_t>(o.colour[0][1] & 0xff);
        out.b = static_cast<uint8_t>(o.colour[0][2] & 0xff);
        out.fullColor = o.crestFixedColours != 0;
        out.smallFile.assign(o.crestSmall, strnlen(o.crestSmall, sizeof o.crestSmall));
        out.largeFile.assign(o.crest, strnlen(o.crest, sizeof o.crest));
        return true;
    };
    s.houseName = [](int32_t house) {
        const char* name = houseGetName(house);
        return std::string(name ? name : "");
    };
    s.treasury = [] { return game.treasury; };
    s.setTreasury = [](int32_t v) { game.treasury = v; };
    s.royalHouseMoney = [] { return houseGetWealth(1); };
    s.focusPoints = [] { return game.focusPoints; };
    s.setFocusPoints = [](float v) { game.focusPoints = v; };
    s.adminPoints = [] { return game.adminPoints; };
    s.setAdminPoints = [](int32_t v) { game.adminPoints = v; };
    s.personSummoned = [](int32_t person) { return personnelIsSummoned(person); };
    s.personSummon = [](int32_t person, int32_t topic) { personnelSetSummoned(person, topic); };
    s.mapCenterOnPlanet = mapCenterOnPlanet;
    s.drawHouseCrest = houseDrawCrestPlain;
    guiServicesSet(s);

    CFlowHooks hooks = flowHooks();
    hooks.gameEnded = appGameEnded;
    hooks.gameEntered = appGameEntered;
    flowHooksSet(hooks);
}

/** A finished game leaves for its screen from the next frame. */
void appGameEnded(int32_t outcome)
{
    if (outcome != GAMEEND_DEFEAT && outcome != GAMEEND_VICTORY) {
        logError("[appGameEnded] unknown outcome %d - ABORTED\n", outcome);
        return;
    }
    appState = outcome == GAMEEND_DEFEAT ? APPSTATE_GAMEOVER : APPSTATE_VICTORY;
    appScreenEntered = 1;
}

/** A loaded game runs from the next frame. */
void appGameEntered()
{
    appState = APPSTATE_INGAME;
    appScreenEntered = 1;
}
