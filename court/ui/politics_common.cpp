// politics_common.cpp: the state of the politics screens, their reset and the parts they
// share (see politics_screens.h).
#include "court/model/court_actions.h"
#include "court/ui/court_screens.h"
#include "court/ui/politics_screens.h"
#include "game/ui/ingame.h"
#include "gui/common.h"

CPoliticsScreensState politicsScreens;

/** Closes every window and card. */
void politicsScreensReset()
{
    const bool testMode = politicsScreens.councilTestMode;
    politicsScreens = CPoliticsScreensState();
    politicsScreens.councilTestMode = testMode;  // a developer switch: lives for the run
}

/** An action button for a listed action. */
bool politicsActionButton(const char* label, const CCourtAction& action, const CRichText& tooltip, bool folder)
{
    if (action.refusal != COURTREFUSAL_NONE)
        guiActionButtonDisableNext(courtRefusalText(action.refusal, action.value).c_str());
    return guiActionButton(label, action.money, action.noble, action.focus, action.admin, tooltip, tooltip.hasContent,
                           folder);
}

/** The Back button of a window page. */
bool politicsBackButton() { return guiActionButtonText("Back", ""); }

// [SECTION] Selections the frame reads

/** The open person of the Empire window's current tab. */
int32_t empireWindowSelection()
{
    if (inGameSubTab == INGAME_SUBTAB_EMPIRE_COURT) return courtierWindowSelection();
    if (inGameSubTab == INGAME_SUBTAB_EMPIRE_MINISTRIES) return ministerWindowSelection();
    return 0;
}

/** Opens (or with 0 closes) the person window of the Empire window's current tab. */
void empireWindowSetSelection(int32_t person)
{
    if (inGameSubTab == INGAME_SUBTAB_EMPIRE_COURT) courtierWindowSetSelection(person);
    if (inGameSubTab == INGAME_SUBTAB_EMPIRE_MINISTRIES) ministerWindowSetSelection(person);
}

/** The courtier of the Court tab's window. */
int32_t courtierWindowSelection() { return politicsScreens.courtSelectedCourtier; }

/** Opens or closes the courtier window. */
void courtierWindowSetSelection(int32_t person)
{
    politicsScreens.courtSelectedCourtier = person;
    politicsScreens.courtierWindowPage = 0;
}

/** The minister of the Ministries tab's window. */
int32_t ministerWindowSelection() { return politicsScreens.ministrySelectedMinister; }

/** Opens or closes the minister window. */
void ministerWindowSetSelection(int32_t person)
{
    politicsScreens.ministrySelectedMinister = person;
    politicsScreens.ministerWindowPage = 0;
}

/** The selected member of the house screen. */
int32_t nobleHousesSelection() { return politicsScreens.houseSelectedMember; }

/** Sets the selected member; 0 also ends a rename. */
void nobleHousesSetSelection(int32_t person)
{
    politicsScreens.houseSelectedMember = person;
    if (person == 0) politicsScreens.houseRenaming = false;
}
