// empire_screens_standins.cpp: stand-ins for the planet, economy and research screens
// until their real code exists. Each draws nothing.
#include "empire/ui/empire_screens.h"

int32_t researchSelection = 0;

/** Stand-in: draws nothing. */
void planetScreen() {}
/** Stand-in: draws nothing. */
void financesScreen() {}
/** Stand-in: draws nothing. */
void researchScreen() {}
/** Stand-in: draws nothing. */
void economyTab() {}
/** Stand-in: draws nothing. */
void planetListScreen() {}
/** Stand-in: draws nothing. */
void planetDrawFeatures(int32_t /*planet*/) {}
/** Stand-in: draws nothing. */
void researchDrawTechnologySummary(int32_t /*technology*/) {}
/** Stand-in: selects nothing. */
void researchScreenSelectField(int32_t /*field*/) {}
