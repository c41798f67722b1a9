// menus_standins.cpp: stand-ins for menus, options and tools functions that other
// modules call before their real code exists. Each does the least its callers need.
#include "menus/model/menus_services.h"

/** Stand-in: no dynasty perks yet. */
void dynastyPerksInit() {}
