// galaxy.h: the galaxy generator and the star-lane graph toolkit.
//
// genStarmap scatters the star systems over the map, turns a few into black holes and
// pulsars, joins the ordinary systems by lanes taken from the Delaunay triangulation of
// all positions (game/model/delaunay.h), thins and repairs the lane graph with a fixed
// sequence of passes, stores every planet's lane list and its jumps from planet 1.
// Every random draw goes through randomRange in a fixed order, so one seed gives one
// galaxy. The toolkit (distance, jump floods, route search, lane operations, random
// empty planet) works on the planet records (game/model/records.h) of the current map.
#pragma once
#include <cstdint>

struct CPlanet;

// [SECTION] Settings and constants

/** Galaxy centre in map units; read by generation, the lane pruning and everything that
 *  measures from the centre. Never changed by the program. */
extern int32_t galaxyCentreX;
extern int32_t galaxyCentreY;
/** Lane style selecting the final lane passes (1, the only one in use; 2 and 3 exist). */
extern int32_t galaxyLaneStyle;
/** Developer switch: log the links genStarmapConnectPlanet fails to make. */
extern uint8_t galaxyDevLog;

/** Link slots of a planet. */
constexpr int32_t GALAXY_LINK_SLOTS = 8;
/** Placement: the square drawn in (centre +- this on each axis). */
constexpr int32_t GALAXY_DRAW_HALF = 990;
/** Placement rings: always kept / coin / percent and coin / refused beyond. */
constexpr int32_t GALAXY_RING_INNER = 300;
constexpr int32_t GALAXY_RING_MIDDLE = 700;
constexpr int32_t GALAXY_RING_OUTER = 900;
/** Special systems stand between these distances from the centre. */
constexpr int32_t GALAXY_SPECIAL_MIN = 200;
constexpr int32_t GALAXY_SPECIAL_MAX = 850;
/** Tries to place one system. */
constexpr int32_t GALAXY_PLACE_TRIES = 1000;
/** Ordinary systems keep at least this distance from planet 1. */
constexpr int32_t GALAXY_CENTRAL_SPACING = 30;
/** Systems at least this far from the centre lose two random links after triangulation. */
constexpr int32_t GALAXY_FAR_DISTANCE = 500;
/** Repeats of genStarmapConnectOrphaned before it gives up. */
constexpr int32_t GALAXY_ORPHAN_REPEATS = 1000;

// [SECTION] Generation

/** Generates the whole galaxy into planets 1..PLANET_NUM-1. Expects PLANET_NUM set and
 *  the generator seeded. */
void genStarmap();

/** Triangle callback of the triangulator: links planets a+1, b+1, c+1 pairwise in the
 *  order (a,b), (b,c), (c,a). The triangle index is not used. */
void delaunayLinkTriangle(int32_t index, int32_t a, int32_t b, int32_t c);

// [SECTION] Lane operations and passes

/** Makes a new link between ordinary planets a and b in the first free slot of each. */
void genStarmapConnectPlanet(int32_t a, int32_t b);
/** Re-enables an existing link between ordinary planets a and b (both directions). */
void genStarmapEnableLink(int32_t a, int32_t b);
/** Disables the link between a and b in both directions (every slot holding the other). */
void genStarmapDisableLink(int32_t a, int32_t b);
/** Disables one random link slot of about half the planets 2..PLANET_NUM-1. */
void genStarmapPruneRandomLinks();
/** Disables links longer than minLength of planets at least minCentreDistance from the centre. */
void genStarmapPruneLongLinks(int32_t minLength, int32_t minCentreDistance);
/** Re-enables links of planets with fewer than minimum enabled links (10 passes). */
void genStarmapAddLinks(int32_t minimum);
/** Joins planets unreachable from planet 1 through links the triangulation made. */
void genStarmapConnectOrphaned();
/** Developer pass: random extra links between near planets. */
void genStarmapConnectNear();
/** Developer pass: moves enabled links to the front of the slots and rebuilds the lanes
 *  from them (genStarmapBuildLaneList), so that the lane count never counts more lanes
 *  than the list holds. */
void genStarmapTidy();
/** The planet's lane list and count rebuilt from its enabled link slots, in slot order. */
void genStarmapBuildLaneList(CPlanet& p);

// [SECTION] Searches

/** Euclidean distance, the square root of the 64-bit integer sum of squares, truncated. */
int32_t getDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
/** Jump levels (CPlanet::scratch) of all planets from the ordinary planet at (x, y):
 *  1 there, d+1 at d jumps, 0 unreached. */
void starmapJumpDistances(int32_t x, int32_t y);
/** Floods jump levels along the lane lists from every planet whose level is 1. */
void starmapFloodJumps();
/** As starmapJumpDistances, over the enabled link slots instead of the lane lists. */
void starmapFloodEnabledLinks(int32_t x, int32_t y);
/** Marks (CPlanet::frontier = 1) the route between the planets at the two positions. */
void starmapFindRoute(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
/** A random ordinary planet without owner, or 0 when there is none. */
int32_t findRandomEmptyPlanet();
