// menus_standins.cpp: stand-ins for menus, options and tools functions that other
// modules call before their real code exists. Each does the least its callers need.
#include "menus/model/menus_services.h"

#include "engine/core/log.h"

int32_t autosaveInterval = 5;

/** Stand-in: logs only; the high-score list does not exist yet. */
void highScoreAdd() { logDev("[highScoreAdd] stand-in: no high-score list yet\n"); }
/** Stand-in: logs only; no storefront layer yet. */
void achievementUnlock(int32_t id) { logDev("[achievementUnlock] stand-in: achievement %d\n", id); }
/** Stand-in: no developer view yet. */
void devRestoreViewState() {}
/** Stand-in: no developer cheats yet. */
void devNewGameApplyCheats() {}

/** Stand-in: no developer data yet. */
void devLoadData() {}
/** Stand-in: no developer data yet. */
void devSaveData() {}
/** Stand-in: no gameplay options yet (their defaults stay). */
void optionsLoadGameplay() {}
/** Stand-in: no options file yet. */
void optionsSave() {}
/** Stand-in: no storefront layer in this build. */
void achievementsInit() {}
/** Stand-in: no storefront layer in this build. */
void achievementsShutdown() {}
/** Stand-in: no dynasty perks yet. */
void dynastyPerksInit() {}

// [SECTION] Options and developer switches the star map reads
/** Stand-in: the option's default, on. */
bool optionScreenEdgePanning() { return true; }
/** Stand-in: off until the developer tools exist. */
bool devRevealSwitch() { return false; }
/** Stand-in: off until the developer tools exist. */
bool devMouseMarker() { return false; }
