// military_screens.h: the military and aliens screens the in-game frame runs, the
// military pages of the report reader and the planet military panels of the star map:
// the military screen's frame (military_screen.cpp) and its tabs (high_command_tab.cpp,
// fleets_tab.cpp, squadrons_tab.cpp, ships_tab.cpp), the war report page (war_report.cpp),
// the planet panels (planet_military.cpp), the aliens screen (aliens_screen.cpp,
// aliens_diplomacy.cpp) and the alien AI's developer views (ai_dev_views.cpp).
#pragma once
#include <cstdint>

/** Pictures of the planets' military panels (the military's and the planet screen's). */
constexpr const char* MILITARY_SPACEFORCES_IMAGE = "data/images/interface/military/spaceforces.png";
constexpr const char* MILITARY_PRIORITY_IMAGE = "data/images/militarypriority.png";

/** The military screen's tabs (the in-game sub-tab; 0 shows High Command). */
constexpr int32_t MILITARY_TAB_HIGH_COMMAND_ID = 13;
constexpr int32_t MILITARY_TAB_FLEETS_ID = 14;
constexpr int32_t MILITARY_TAB_SQUADRONS_ID = 15;
constexpr int32_t MILITARY_TAB_SHIPS_ID = 16;

/** The military screen (in-game screen 16), once per frame: the window, its four tabs and
 *  the tab of the in-game sub-tab. */
void militaryScreen();
/** The High Command tab (sub-tab 13). */
void militaryHighCommandTab();
/** The Fleets tab (sub-tab 14). */
void fleetsScreen();
/** The border priority buttons and the M.O.P.D. control of a race at the text cursor (the
 *  planet screen's military section shows them for a neighbouring race). */
void militaryDrawBorderPriority(int32_t race);
void militaryDrawMopd(int32_t race);
/** The selection of the military screen's current tab (the Fleets tab's inspected fleet,
 *  the Squadrons tab's design, the Ships tab's ship model), 0 for none: the getter of the
 *  screen's row in the table of screens. The Escape rule and the developer's saved view
 *  read each tab's own selection (below); the top bar's Military button reads none. */
int32_t militarySelection();
/** Sets the current tab's selection; 0 on a tab without one (a reset sets the sub-tab to 0
 *  first) clears every tab's selection. */
void militarySetSelection(int32_t value);
/** The selections of the tabs, whichever tab is shown (the Escape rule reads and clears
 *  them through the frame's table of Escape views): the Fleets tab's inspected fleet
 *  (setting it closes the fleet's officer window and rename), the officer whose window is
 *  open over the fleet window (the fleet's second-level view), the Squadrons tab's design,
 *  the Ships tab's ship model; 0 none. */
int32_t militaryFleetSelection();
void militaryFleetSetSelection(int32_t fleet);
int32_t militaryOfficerSelection();
void militaryOfficerSetSelection(int32_t person);
int32_t militaryDesignSelection();
void militaryDesignSetSelection(int32_t design);
int32_t militaryShipSelection();
void militaryShipSetSelection(int32_t ship);
/** The aliens screen (in-game screen 17), once per frame. */
void runAliens();
/** The aliens screen's selected race (0 none); the top bar reads and clears it. */
extern int32_t aliensSelectedRace;
/** Width of the report reader's text column the war report's crest is centred in. */
constexpr int32_t WARREPORT_COLUMN_WIDTH = 500;
/** The war report page of an owner (a war report's value) at the text cursor: its crest
 *  centred over the column, the title, and this turn's attacks and losses against it. */
void militaryWarReport(int32_t owner);
/** The forces of a space or ground battle at the planet, at the text cursor. */
void militaryReportPlanetForces(int32_t planet);
/** The developer panel's viewer of the alien owners' military plans at the text cursor:
 *  every live plan of the owner (all owners when the filter is below 1), with a Find
 *  button that centres the star map on its target (ai_dev_views.cpp). */
void aiPlanViewer(int32_t ownerFilter = 0);
/** The developer print of a race's budget and offensive pools at the text cursor. */
void aiPrintBudget(int32_t owner);

// [SECTION] Star map tooltips and drawing
#include "gui/model/richtext.h"

/** Fills the rich text with the planet's battle box: the battles of this turn with the
 *  planet's and the orbit's controllers, then (with recon) every owner's space and ground
 *  forces there with their power. */
void militaryPlanetBattleTooltip(CRichText& rt, int32_t planet);
/** Fills the rich text with the imperial fleets operating in the planet's sector. */
void militaryPlanetFleetsTooltip(CRichText& rt, int32_t planet);
/** Fills the rich text with the owner's space forces on the planet. */
void militaryForcesTooltip(CRichText& rt, int32_t owner, int32_t planet);
/** Draws at the text cursor the planet's starbase-range icon and advances the cursor; the
 *  range class and its bonuses are its tooltip. */
void militaryPlanetDrawStarbaseRange(int32_t planet, int32_t size);
/** militaryForcesTooltip for the planet screen's space forces line. */
void militaryForcesTooltipForPlanet(CRichText& rt, int32_t owner, int32_t planet);
/** One line of an owner's forces: "\n * ", the fleet (1..7; 0 none) with its sponsor's
 *  crest, "label: ", the count or "count/maximum" (maximum >= 0) and the tinted icon. */
void militaryForcesTooltipLine(CRichText& rt, int32_t owner, int32_t fleet, const char* label, int32_t count,
                               int32_t maximum);
