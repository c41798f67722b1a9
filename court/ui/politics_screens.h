// politics_screens.h: the screens of the empire's politics: the Court and Ministries tabs
// with their courtier and minister windows, the Noble Houses window with each house's
// screen and the member card, the Great Council tab, and the law tree with the reforms.
//
// Immediate mode: each frame the screens are drawn from the records and their clicks read
// back. Viewing changes nothing of the game: the ministries' efficiency and the council's
// votes are read through functions that write nothing (departmentEfficiencyNow,
// councilVoteNow); the only fields a screen clears by being seen are the End Turn
// button's "not seen" flags (the council's councilScreenPending). Every action goes through
// the court model's action functions (court_actions.h, house_actions.h, council.h,
// laws.h, reforms.h), which check and pay.
#pragma once
#include "gui/model/richtext.h"

#include <cstdint>
#include <string>

// [SECTION] State (program-wide, not saved)

/** The screens' state: the open windows and their pages. */
struct CPoliticsScreensState {
    int32_t courtSelectedCourtier = 0;     ///< the courtier whose window is open; 0 none
    int32_t courtierWindowPage = 0;        ///< COURTIERPAGE_
    int32_t ministrySelectedMinister = 0;  ///< the minister whose window is open; 0 none
    int32_t ministerWindowPage = 0;        ///< MINISTERPAGE_
    int32_t houseSelectedMember = 0;       ///< the member whose card is open; 0 none
    bool houseRenaming = false;            ///< the rename dialog of the shown house is up
    std::string houseRenameText;           ///< the name being typed
    bool councilTestMode = false;          ///< developer: councils come each audience day
};
extern CPoliticsScreensState politicsScreens;

/** Closes every window and card and forgets the pages (the screens' tests start from it;
 *  a new game and the end of a turn close the views through the frame's table of views). */
void politicsScreensReset();

// [SECTION] Court tab (court_tab.cpp)

/** The summary line at the bottom of the Court tab. */
void courtSummaryPanel();
/** The courtier window of the selected courtier; justClicked in the frame of the click. */
void courtierWindow(bool justClicked);
/** The tester buttons of the Court tab (inside the developer cheat panel). */
void courtDevPanel();

// [SECTION] Ministries tab (ministries_tab.cpp)

/** The column under ministry d's card: its efficiency, event chance and contribution. */
void ministryEfficiencyPanel(int32_t ministry, int32_t minister);
/** The minister window of the selected minister. */
void ministerWindow(bool justClicked);

// [SECTION] Noble Houses window (nobles_screen.cpp, house_member_card.cpp)

/** GUI ids of the house cards' buttons, 20 + house. */
constexpr int32_t NOBLESID_OPEN_HOUSE = 20;
/** One house card of the list, inside its small window (its button: NOBLESID_OPEN_HOUSE + house). */
void royalHousePanel(int32_t house);
/** The screen of one house. */
void nobleHouseScreen(int32_t house);
/** The political agendas block of a house. */
void housePoliticalAgendasPanel(int32_t house);
/** One agenda line with its full tooltip (nothing when the house does not hold it). */
void housePoliticalAgendaEntry(int32_t house, int32_t agenda);
/** Prints the house's relations level name in its colour with a shadow at the cursor. */
void housePrintRelations(int32_t house);
/** The card of the selected member with its actions. */
void houseMemberCard();

// [SECTION] Great Council tab (council_screen.cpp)

/** GUI ids of the council tab's speech buttons, 3 + option. */
constexpr int32_t COUNCILID_SPEECH = 3;
/** The council tab: the council window, then the developer panel. */
void councilTab();
/** The council window. */
void councilScreen();
/** One agenda row with its votes. */
void councilDrawVotes(int32_t bill);
/** The house columns between councils. */
void councilDrawHouseVotes();
/** A button with a cost line; true when it was clicked (the caller pays). */
bool councilCostButton(const char* label, const CRichText& tooltip, int32_t focusCost, int32_t adminCost,
                       int32_t height, bool enabled);
/** One speech option button; true when clicked. */
bool councilSpeechButton(int32_t option, int32_t current, const char* label, const CRichText& tooltip);
/** The tooltip of a speech option. */
void councilSpeechTooltip(CRichText& rt, const char* text, int32_t cost);

// [SECTION] Laws tab (law_screen.cpp)

/** Sub-sub-tabs of the Laws tab. */
constexpr int32_t LAWPAGE_TREE = 0;
constexpr int32_t LAWPAGE_EDICTS = 1;
constexpr int32_t LAWPAGE_REFORMS = 2;
/** GUI ids of the Laws tab: the law buttons 10 + slot (10..27), the way into the reforms,
 *  and the reforms' buttons + reform: initiate, move up, move down. */
constexpr int32_t LAWID_LAW = 10;
constexpr int32_t LAWID_REFORMS = 30;
constexpr int32_t LAWID_INITIATE = 40;
constexpr int32_t LAWID_UP = 50;
constexpr int32_t LAWID_DOWN = 60;
/** The reforms page of the Laws tab. */
void reformsPanel();
/** What a law's button shows: its picture and whether and why it is disabled. */
struct CLawButtonState {
    int32_t law = 0;
    bool passed = false;
    bool locked = false;      ///< its row is locked
    bool hiddenName = false;  ///< "???" instead of the name
    bool disabled = false;
    std::string reason;  ///< the disabling tooltip ("" keeps the cost line)
    int32_t cost = 0;
};
/** The state of the law button of tree slot 1..18 (laws.h's refusals in words). */
CLawButtonState lawButtonState(int32_t slot);

// [SECTION] Shared parts (politics_common.cpp)

struct CCourtAction;
/** An action button for a listed action: its costs, its refusal (a reason with a text
 *  replaces the tooltip, a silent one only disables it), the folder icon for page links.
 *  True when clicked. */
bool politicsActionButton(const char* label, const CCourtAction& action, const CRichText& tooltip, bool folder = false);
/** The Back button of a window page (no tooltip); true when clicked. */
bool politicsBackButton();
