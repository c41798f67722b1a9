// military_screens.h: the military and aliens screens the in-game frame runs, and the
// military pages of the report reader. The war report page is built (war_report.cpp);
// the rest are stand-ins (military_screens_standins.cpp).
#pragma once
#include <cstdint>

/** The military screen (in-game screen 16), once per frame. */
void militaryScreen();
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

// [SECTION] Star map tooltips and drawing
#include "gui/model/richtext.h"

/** Fills the rich text with the planet's battle report of this turn. */
void militaryPlanetBattleTooltip(CRichText& rt, int32_t planet);
/** Fills the rich text with the imperial fleets operating in the planet's sector. */
void militaryPlanetFleetsTooltip(CRichText& rt, int32_t planet);
/** Fills the rich text with the owner's space forces on the planet. */
void militaryForcesTooltip(CRichText& rt, int32_t owner, int32_t planet);
/** Draws at the text cursor the planet's starbase-range icon and advances the cursor. */
void militaryPlanetDrawStarbaseRange(int32_t planet, int32_t size);
