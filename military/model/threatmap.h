// threatmap.h: the lane-distance floods of the alien threat map.
//
// For every existing owner: the jumps of every planet from the owner's homeworlds
// (CPlanetOwner::HWDistance, -1 unreached) and the border level
// (CPlanetOwner::borderDistance: 1 on the owner's planets that have a lane across its
// frontier, d + 1 at d jumps from such a planet, 0 unreached). The flood uses its own
// queue and leaves the planets' scratch values alone.
#pragma once
#include <cstdint>

/** Recomputes both distances for every existing owner 1..ownerCount-1; owners that do
 *  not exist get 0 border levels and -1 homeworld jumps. */
void threatmapUpdateDistances();
/** Recomputes both distances of one owner. */
void threatmapUpdateOwner(int32_t owner);
