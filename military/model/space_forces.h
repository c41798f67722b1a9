// space_forces.h: the calls on an owner's space forces on a planet that only the military
// itself makes (military/model/space_forces.cpp). What the other subsystems and the flow
// call (planetSfAdd, planetSfClear, planetSfTotal) is in military_services.h, with the
// kinds and the rule they share: every change marks the cached total for recomputation,
// and a bad kind is logged at fatal level and changes nothing.
#pragma once
#include <cstdint>

/** One kind of the owner's space forces on the planet; 0 for bad arguments. */
int32_t planetSfGet(int32_t planet, int32_t owner, int32_t kind);
/** Sets one kind. */
void planetSfSet(int32_t planet, int32_t owner, int32_t kind, int32_t value);
/** Marks the owner's cached total on the planet for recomputation (after a direct change
 *  of a fleet counter in CPlanet::fleets). */
void planetSfMarkDirty(int32_t planet, int32_t owner);
/** Every cached total is recomputed on its next read (after a load or a reset; the saved
 *  bytes are left as they are). */
void planetSfMarkAllDirty();
