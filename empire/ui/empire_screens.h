// empire_screens.h: the planet, finances, research, economy and planet-list screens the
// in-game frame runs. Not built yet: stand-ins (empire_screens_standins.cpp).
#pragma once
#include <cstdint>

/** The planet screen (in-game screen 1) for the selected planet, once per frame. */
void planetScreen();
/** The finances screen (in-game screen 13), once per frame. */
void financesScreen();
/** The research screen (in-game screen 14), once per frame. */
void researchScreen();
/** The economy screen (in-game screen 15), once per frame. */
void economyTab();
/** The list of planets (in-game screen 56), once per frame. */
void planetListScreen();
/** The research screen's selection (0 nothing selected); the top bar reads and clears it. */
extern int32_t researchSelection;
/** The space forces line of a planet at the text cursor: each owner's squadrons there. */
void planetDrawSpaceForces(int32_t planet);
/** The ground forces line of a planet at the text cursor: each owner's troops there. */
void planetDrawGroundForces(int32_t planet);
/** The mass-orders panel against an owner (the aliens screen's Mass Orders tab). */
void planetDrawMassOrdersForRace(int32_t owner);
/** The planet picture panel of a planet at the text cursor (the report reader). */
void planetDrawFeatures(int32_t planet);
/** The technology's name and its effects as a list at the text cursor (the report reader). */
void researchDrawTechnologySummary(int32_t technology);
/** The research screen selects a field of science when it opens next. */
void researchScreenSelectField(int32_t field);
