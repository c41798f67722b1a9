// screens_table.cpp: the table of the in-game screens (see screens_table.h), the one
// place of the frame that knows every subsystem's screens.
#include "game/ui/screens_table.h"

#include <iterator>

#include "court/ui/court_screens.h"
#include "empire/ui/empire_screens.h"
#include "game/ui/game_screens.h"
#include "game/ui/ingame.h"
#include "game/ui/reports_window.h"
#include "menus/ui/menus_screens.h"
#include "military/ui/military_screens.h"

namespace {
/** The research screen's selected field. */
int32_t researchSelected() { return researchSelection; }
void researchSelect(int32_t value) { researchSelection = value; }
/** The aliens screen's selected race. */
int32_t aliensSelected() { return aliensSelectedRace; }
void aliensSelect(int32_t value) { aliensSelectedRace = value; }
}  // namespace

/** Screen id, screen, selection, set selection. */
const CIngameScreen INGAME_SCREENS[] = {
    {INGAME_SCREEN_PLANET, planetScreen, nullptr, nullptr},
    {INGAME_SCREEN_EMPIRE, empireWindow, empireWindowSelection, empireWindowSetSelection},
    {INGAME_SCREEN_NOBLES, noblesTabScreen, nobleHousesSelection, nobleHousesSetSelection},
    {INGAME_SCREEN_FINANCES, financesScreen, nullptr, nullptr},
    {INGAME_SCREEN_RESEARCH, researchScreen, researchSelected, researchSelect},
    {INGAME_SCREEN_ECONOMY, economyTab, nullptr, nullptr},
    {INGAME_SCREEN_MILITARY, militaryScreen, militarySelection, militarySetSelection},
    {INGAME_SCREEN_ALIENS, runAliens, aliensSelected, aliensSelect},
    {INGAME_SCREEN_TASKS, tasksWindow, nullptr, nullptr},
    {INGAME_SCREEN_REPORTS, reportsWindow, nullptr, nullptr},
    {INGAME_SCREEN_REPORTS_TURN, reportsWindow, nullptr, nullptr},
    {INGAME_SCREEN_PLANET_LIST, planetListScreen, nullptr, nullptr},
    {INGAME_SCREEN_DEV_TEST, devInterfaceTestPage, nullptr, nullptr},
    {INGAME_SCREEN_DEV_PANEL, devPanelWindow, nullptr, nullptr},
};
const size_t INGAME_SCREEN_COUNT = std::size(INGAME_SCREENS);

/** Flag of the Escape rule, the view's selection, its setter, closed at the end of a turn. */
const CIngameEscapeView INGAME_ESCAPE_VIEWS[] = {
    {&CGoBackState::audienceDecisionOpen, audienceDecisionSelection, audienceDecisionSetSelection, true},
    {&CGoBackState::courtierWindowOpen, courtierWindowSelection, courtierWindowSetSelection, true},
    {&CGoBackState::ministerWindowOpen, ministerWindowSelection, ministerWindowSetSelection, true},
    {&CGoBackState::houseMemberCardOpen, nobleHousesSelection, nobleHousesSetSelection, true},
    {&CGoBackState::fleetSecondLevelOpen, militaryOfficerSelection, militaryOfficerSetSelection, true},
    {&CGoBackState::technologySelected, researchSelected, researchSelect, false},
    {&CGoBackState::fleetSelected, militaryFleetSelection, militaryFleetSetSelection, false},
    {&CGoBackState::designSelected, militaryDesignSelection, militaryDesignSetSelection, false},
    {&CGoBackState::shipSelected, militaryShipSelection, militaryShipSetSelection, false},
    {&CGoBackState::raceSelected, aliensSelected, aliensSelect, false},
};
const size_t INGAME_ESCAPE_VIEW_COUNT = std::size(INGAME_ESCAPE_VIEWS);

/** The row of a flag of the Escape rule. */
const CIngameEscapeView* ingameEscapeViewFind(bool CGoBackState::*flag)
{
    for (const CIngameEscapeView& v : INGAME_ESCAPE_VIEWS)
        if (v.flag == flag) return &v;
    return nullptr;
}

const CIngameFrameParts INGAME_FRAME_PARTS = {helpWindow, devPanelOverlay, rebellionDrawPanel};

/** The row of a screen id. */
const CIngameScreen* ingameScreenFind(int32_t id)
{
    for (const CIngameScreen& s : INGAME_SCREENS)
        if (s.id == id) return &s;
    return nullptr;
}

/** The selection of a screen. */
int32_t ingameScreenSelection(int32_t id)
{
    const CIngameScreen* s = ingameScreenFind(id);
    return s != nullptr && s->selection != nullptr ? s->selection() : 0;
}

/** Sets the selection of a screen. */
void ingameScreenSetSelection(int32_t id, int32_t value)
{
    const CIngameScreen* s = ingameScreenFind(id);
    if (s != nullptr && s->setSelection != nullptr) s->setSelection(value);
}

/** Clears every screen's selection. */
void ingameScreensClearSelections()
{
    for (const CIngameScreen& s : INGAME_SCREENS)
        if (s.setSelection != nullptr) s.setSelection(0);
}
