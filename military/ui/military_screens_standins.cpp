// military_screens_standins.cpp: stand-ins for the military and aliens screens until
// their real code exists. Each draws nothing.
#include "military/ui/military_screens.h"

#include "engine/gfx/text.h"

int32_t aliensSelectedRace = 0;

/** Stand-in: the High Command tab draws nothing yet. */
void militaryHighCommandTab() {}
/** Stand-in: the Fleets tab draws nothing yet. */
void fleetsScreen() {}
/** Stand-in: draws nothing. */
void runAliens() {}
/** Stand-in: draws nothing. */
void militaryReportPlanetForces(int32_t /*planet*/) {}
/** Stand-in: no alien plans yet; says so. */
void aiPlanViewer() { tPrint("No AI plans yet.\n"); }

// [SECTION] Star map tooltips and drawing
#include "military/model/military_services.h"

/** Stand-in: a one-line battle note. */
void militaryPlanetBattleTooltip(CRichText& rt, int32_t /*planet*/) { richTextSet(rt, "Battle"); }
/** Stand-in: no imperial fleets yet. */
void militaryPlanetFleetsTooltip(CRichText& rt, int32_t /*planet*/) { richTextClear(rt); }
/** Stand-in: the owner's space-force total. */
void militaryForcesTooltip(CRichText& rt, int32_t owner, int32_t planet)
{
    richTextSet(rt, "Space forces: ");
    richTextAppendInt(rt, planetSfTotal(planet, owner));
}
/** Stand-in: no starbase ranges yet; draws nothing and leaves the cursor. */
void militaryPlanetDrawStarbaseRange(int32_t /*planet*/, int32_t /*size*/) {}
