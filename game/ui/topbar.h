// topbar.h: the strip across the top of the in-game screen: the menu and help buttons,
// the eight category buttons with their F-key badges, the centre eagle between the two
// status displays, the house crest and megalopolis buttons, and the End Turn corner with
// the turn number and the coming audience days. Every piece registers its rectangle as a
// mouse-capture area, so the star map never reacts under it.
#pragma once
#include "gui/model/richtext.h"

#include <cstdint>

/** Images of the bar. */
constexpr const char* TOPBAR_BUTTON_COLOURS = "data/images/interface/topbar/colortopmenubuttons.png";
constexpr const char* TOPBAR_MENU_BUTTON = "data/images/interface/menubutton.png";
constexpr const char* TOPBAR_CENTER_BACKGROUND = "data/images/interface/topbar/top-center-background.png";
constexpr const char* TOPBAR_CENTER_EAGLE = "data/images/interface/topbar/top-center-eagle.png";
constexpr const char* TOPBAR_AUDIENCE_DAY = "data/images/interface/topbar/audience0.png";
constexpr const char* TOPBAR_COUNCIL_DAY = "data/images/interface/topbar/audience2.png";
constexpr const char* TOPBAR_RANK_CAPITAL = "data/images/planet-rank-emperor.png";
constexpr const char* TOPBAR_RANK_MEGALOPOLIS = "data/images/planet-megalopolis.png";

/** Element ids of the bar. */
constexpr int32_t TOPBAR_ID_MENU = 81;
constexpr int32_t TOPBAR_ID_HELP = 85;
constexpr int32_t TOPBAR_ID_ENDTURN = 20;
/** Category buttons 1..9 (9 is the developer test page). */
constexpr int32_t TOPBAR_CATEGORIES = 9;

/** The face of the End Turn button. */
enum class ETopBarTurnButton { EndTurn, Council, Audience };
/** Which face the End Turn button shows now (council first, then audience). */
ETopBarTurnButton topBarTurnButtonFace();
/** What the End Turn button does: open the council or audience tab, or end the turn. */
void topBarTurnButtonAct();

/** The whole bar. */
void topBarMenuButtons();
/** The category buttons at (x, y) and their F-keys. */
void topBarCategoryTooltips(int32_t x, int32_t y);
/** One category button: icon tinted in its colour and the F-key badge; the tooltip (may
 *  be null) is attached only on the plain map. */
void drawButtonsLButton(int32_t id, const char* icon, const CRichText* tooltip, int32_t x, int32_t y, int32_t w,
                        int32_t h);
/** The house crest buttons and the megalopolis buttons, leftwards from x. */
void topBarHouseButtons(int32_t x, int32_t y);
/** The End Turn corner. */
void topBarAudienceButtons(int32_t x, int32_t y, int32_t w, int32_t h, int32_t margin);
/** One audience-day icon with its tooltip. */
void topBarAudienceDayIcon(int32_t x, int32_t y, bool councilDay, int32_t number, int32_t turns);
/** The button colours are read again on their next use (graphics reload). */
void topBarReloadColours();
