// game_standins.cpp: stand-ins for game-core functions whose real code is not there yet.
#include "game/model/game_services.h"
#include "game/model/records.h"

#include <cstdarg>
#include <cstdio>

/** Stand-in: no glorious achievements yet, so never a victory. */
bool victoryPointsUpdate() { return false; }
/** Stand-in: no glorious achievements yet. */
void victoryCheck() {}
/** Stand-in: no coronation yet. */
void coronationAdvance() {}
/** Stand-in with the whole rule (the victory module will own it): the score of the turn. */
void scoreCompute()
{
    const int32_t s = 10 * gameCentralization() + gameStability();
    int32_t score = static_cast<int32_t>(static_cast<float>(s) * game.scoreMultiplier);
    if (game.defeated) score /= 2;
    if (!game.newGameRunning && victoryPointsUpdate()) {
        const int32_t t = game.turn;
        score *= t <= 400 ? 4 : (t <= 500 ? 3 : (t <= 600 ? 2 : 1));
    }
    game.score = score;
}

// [SECTION] Interface kit hooks
// The kit sits below the game records in the build; this binds its hooks to them.
#include "court/model/court_services.h"
#include "game/model/records.h"
#include "gui/model/gui_services.h"

#include <cstring>

namespace {
/** A valid owner slot. */
bool guiOwnerValid(int32_t owner) { return owner >= 0 && owner < OWNER_SLOTS; }
}  // namespace

/** Installs the game's hooks into the interface kit. */
void gameGuiServicesInstall()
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
    s.mapCenterOnPlanet = guiServices().mapCenterOnPlanet;  // the screens install these
    s.drawHouseCrest = guiServices().drawHouseCrest;
    guiServicesSet(s);
}
