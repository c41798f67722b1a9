// aliens_screen.h: the aliens screen ("Diplomacy & Intelligence"): the list of every race,
// the race window with its overview, lore, diplomacy, espionage and mass-orders tabs, the
// relations panel, the race card of the planet screen, and the developer panel and action
// strip of a race. The selected race is aliensSelectedRace (military_screens.h).
#pragma once
#include <cstdint>

#include "gui/model/richtext.h"

/** The race window's tabs (the in-game sub-sub-tab; -1 shows the relations panel). */
constexpr int32_t ALIENS_TAB_OVERVIEW = 1;
constexpr int32_t ALIENS_TAB_DIPLOMACY = 2;
constexpr int32_t ALIENS_TAB_ESPIONAGE = 3;
constexpr int32_t ALIENS_TAB_MASS_ORDERS = 4;
constexpr int32_t ALIENS_TAB_RELATIONS = -1;
/** The aliens screen's in-game sub-tab and mini-help page. */
constexpr int32_t ALIENS_SUBTAB = 17;
constexpr int32_t ALIENS_MINIHELP = 1710;

/** The screen's own state (kept while the program runs). */
struct CAliensScreenState {
    uint8_t devSelectedOwnerMode = 0;  ///< the race window shows only the developer panel
    uint8_t devViewMode = 0;           ///< treaty rows show the sign/cancel panels
};
extern CAliensScreenState aliensScreenState;
/** Back to the list, developer modes off (tests). */
void aliensScreenReset();

/** GUI ids of the screen (tests click them). */
constexpr int32_t ALIENS_ID_RACE = 1800;  ///< + owner: the list's race buttons
constexpr int32_t ALIENS_ID_BACK = 1840;
constexpr int32_t ALIENS_ID_PREV = 1841;
constexpr int32_t ALIENS_ID_NEXT = 1842;
constexpr int32_t ALIENS_ID_TAB = 1850;  ///< + tab 1..4
constexpr int32_t ALIENS_ID_STANCE_PREV = 1860;
constexpr int32_t ALIENS_ID_STANCE_NEXT = 1861;
constexpr int32_t ALIENS_ID_FIND_HOME = 1862;
constexpr int32_t ALIENS_ID_INVITE = 1870;
constexpr int32_t ALIENS_ID_WAR = 1871;
constexpr int32_t ALIENS_ID_CANCEL_TRUCE = 1872;
constexpr int32_t ALIENS_ID_SUBSIDY = 1873;
constexpr int32_t ALIENS_ID_TREATY = 1880;  ///< + treaty (developer sign/cancel)
/** The developer panel's buttons. */
constexpr int32_t ALIENS_ID_DEV_COLOUR = 1890;
constexpr int32_t ALIENS_ID_DEV_ACTIVE_OFF = 1891;
constexpr int32_t ALIENS_ID_DEV_ACTIVE_ON = 1892;
constexpr int32_t ALIENS_ID_DEV_RESISTANCE_NONE = 1893;
constexpr int32_t ALIENS_ID_DEV_RESISTANCE_HIGH = 1894;
constexpr int32_t ALIENS_ID_DEV_CULTURAL_POWER = 1895;
constexpr int32_t ALIENS_ID_DEV_FOCUS = 1896;
/** The developer action strip's buttons. */
constexpr int32_t ALIENS_ID_DEV_OWNER_MODE = 1900;
constexpr int32_t ALIENS_ID_DEV_VIEW_MODE = 1901;
constexpr int32_t ALIENS_ID_DEV_PROTECTORATE = 1902;
constexpr int32_t ALIENS_ID_DEV_TRIBUTE = 1903;
constexpr int32_t ALIENS_ID_DEV_PROGRESS = 1904;
constexpr int32_t ALIENS_ID_DEV_RELATIONS = 1905;
constexpr int32_t ALIENS_ID_DEV_WAR = 1906;
constexpr int32_t ALIENS_ID_DEV_TRUCE = 1907;
constexpr int32_t ALIENS_ID_DEV_PEACE = 1908;
constexpr int32_t ALIENS_ID_DEV_CANCEL_TRUCE = 1909;

// [SECTION] The screen and its parts
void aliensDrawRaceList();
void aliensDrawWindow();
void aliensDrawOverviewTab(int32_t x, int32_t y);
void aliensDrawRaceLore(int32_t x, int32_t y, int32_t width, int32_t titleSize, int32_t textSize);
void aliensDrawMilitaryEconomy();
void aliensDrawDevPanel();
void aliensDrawDiplomacyTab();
void aliensInviteAmbassador();
void aliensDrawTreatyRow(int32_t treaty, const char* tooltip, int32_t minimumRelations, int32_t treatyPointCost,
                         int32_t costPerTurn);
void aliensDrawTreatyRowFree(int32_t treaty, const char* tooltip);
void aliensDrawTreaty(int32_t treaty, const char* name, const char* tooltip, int32_t minimumRelations,
                      int32_t treatyPointCost, int32_t costPerTurn);
void aliensDrawRelations();
void aliensDrawActions();
/** The owner of the planet as a card (name, status, class, trade), for the planet screen. */
void aliensDrawRaceCard(int32_t planet, int32_t x, int32_t y, int32_t width, int32_t height);
void aliensDrawRaceCardForPlanet(int32_t planet, int32_t x, int32_t y, int32_t width, int32_t height);

// [SECTION] Line widgets
/** A dot, the label, the icon (not 0), a tooltip over the line, a new line. */
void aliensDrawInfoLine(const char* label, const CRichText& tooltip, int32_t icon);
void aliensDrawInfoLineNoIcon(const char* label, const CRichText& tooltip);
void aliensDrawInfoLineText(const char* label, const char* tooltip, int32_t icon);
/** A dot, the label, the value with thousands separators, the icon, the tooltip. */
void aliensDrawValueLine(const char* label, int32_t value, const CRichText& tooltip, int32_t icon);
