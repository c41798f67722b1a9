// threatmap.h: the alien threat map.
//
// For every existing owner: the jumps of every planet from the owner's homeworlds
// (CPlanetOwner::HWDistance, -1 unreached) and the border level
// (CPlanetOwner::borderDistance: 1 on both sides of the owner's frontier, d + 1 at d
// jumps from such a planet, 0 unreached). Then for every planet and owner the desire,
// danger and defence scores (aiUpdateThreatMap, military_services.h, runs all of it).
// The floods use their own queue and leave the planets' scratch values alone.
#pragma once
#include <cstdint>

/** Jump levels from one planet along the lanes into level[0..PLANET_HARD_NUM): 1 on the
 *  planet, d + 1 at d jumps, 0 unreached. */
void threatmapJumpsFrom(int32_t planet, int32_t* level);
