// planet_dev.h: the developer inspector's cheats on one planet (developer mode only; the
// screen checks the mode): owner changes, colonization, planet type, radiation, features,
// development, population, military forces, claims and the conquest by a focus owner.
// Random amounts come from the game's dice, like every developer cheat.
#pragma once
#include <cstdint>

/** The cheats of the inspector (planetDevCheat). */
constexpr int32_t PLANETDEV_OWNER_ALIENS = 1;  ///< the focus owner takes planet and orbit, 100 squadrons
constexpr int32_t PLANETDEV_OWNER_EMPTY = 2;   ///< no owner
constexpr int32_t PLANETDEV_OWNER_EMPIRE = 3;  ///< the Empire, +10 Terrans, 100 squadrons
constexpr int32_t PLANETDEV_DECOLONIZE = 4;
constexpr int32_t PLANETDEV_COLONIZE = 5;
constexpr int32_t PLANETDEV_MAKE_BARREN = 6;
constexpr int32_t PLANETDEV_MAKE_TERRAN = 7;
constexpr int32_t PLANETDEV_RADIATE = 8;       ///< radiation + 3..5 turns
constexpr int32_t PLANETDEV_ALL_FEATURES = 9;  ///< moon, satellites, ruins, larvae, a rare resource
constexpr int32_t PLANETDEV_RANDOM_DEVELOPMENT = 10;
constexpr int32_t PLANETDEV_GENOCIDE = 11;
constexpr int32_t PLANETDEV_SPAWN_POPS = 12;
constexpr int32_t PLANETDEV_SPAWN_OVERMIND = 13;
constexpr int32_t PLANETDEV_SPAWN_HIVE_FORCES = 14;
constexpr int32_t PLANETDEV_PLAYER_MILITARY = 15;
constexpr int32_t PLANETDEV_REMOVE_MILITARY = 16;
constexpr int32_t PLANETDEV_RANDOM_CLAIMS = 17;
constexpr int32_t PLANETDEV_TAKEOVER = 18;  ///< the focus owner conquers it (with a developer report)

/** The rare resource "Add all features" puts on a planet: the highest defined resource
 *  (the table has RARERESOURCE_COUNT entries; a larger index is never written). */
int32_t planetDevFeatureResource();
/** Applies a cheat to a planet; focusOwner is the owner the ownership cheats use. False
 *  (logged) for a bad planet, cheat or focus owner. */
bool planetDevCheat(int32_t planet, int32_t cheat, int32_t focusOwner);
