// ship_actions.h: what the player does to ship models and squadron design templates from
// the Ships and Squadrons tabs, as rules with their prices: blueprint promotions (used,
// bought, extra), ending prototype tests early, installing and removing modernizations
// (with the lock that keeps a required modernization installed), marks and names, the
// hull list's filter and order, the template's class and model steps, and the safe
// lookup of the developer design list. The screens only call these; every check that
// decides whether an action is allowed is made here again, so a click can never do what
// the button would not offer.
#pragma once
#include <cstdint>
#include <string>

// [SECTION] Blueprint promotions and prototype tests

/** Price of the first bought promotion; each one bought raises the next by half of it. */
constexpr int32_t SHIP_PROMOTION_BASE_PRICE = 50000;
/** Least price of ending tests early (before the factor), and the factor. */
constexpr int32_t SHIP_END_TESTS_MIN = 1000;
constexpr int32_t SHIP_END_TESTS_FACTOR = 5;

/** Promotions available: extra + game bonus (prototypes) - used. */
int32_t shipPromotionsAvailable();
/** Price of the next bought promotion: 50000 + 25000 x promotions bought. */
int32_t shipPromotionPrice();
/** Whether a ship model is an imperial blueprint waiting for its promotion. */
bool shipCanPromote(int32_t ship);
/** Promotes a blueprint to prototype when one is available (true when done). */
bool shipPromoteBlueprint(int32_t ship);
/** Buys one promotion when the treasury holds its price (true when bought). */
bool shipBuyPromotion();
/** Price of ending a prototype's tests now: max(1000, (250 - progress) x 20) x 5. */
int32_t shipEndTestsPrice(int32_t ship);
/** Makes a prototype ready and pays the price when the treasury holds it (true when done). */
bool shipEndTestsEarly(int32_t ship);

// [SECTION] Modernizations

/** Whether the modernization is installed on the ship model. */
bool shipModernizationInstalled(int32_t ship, int32_t upgrade);
/** Whether an installed modernization cannot be removed: another installed one requires
 *  the ability it grants. */
bool shipModernizationLocked(int32_t ship, int32_t upgrade);
/** Whether the modernization can be installed now: it fits and its cost is within the
 *  points left. */
bool shipModernizationInstallable(int32_t ship, int32_t upgrade);
/** Whether the ship model is ready and some fitting modernization costs no more than its
 *  points left (the hull list's "Modernization available"). */
bool shipModernizationAvailable(int32_t ship);
/** Whether the rules let the player choose modernizations (not in Throne Mode). */
bool shipManualModernizationAllowed();
/** The modernization button's click: removes an installed one unless locked, installs
 *  another when installable; true when the ship model changed. */
bool shipToggleModernization(int32_t ship, int32_t upgrade);
/** Removes every modernization (free) and recomputes the ship model. */
void shipResetModernizations(int32_t ship);

// [SECTION] Marks, names and the hull list

/** Sets the ship model's name (at most 32 bytes, cut on a character boundary). */
void shipRename(int32_t ship, const std::string& name);
/** Sets or clears the favored and obsolete marks. */
void shipSetFavored(int32_t ship, bool on);
void shipSetObsolete(int32_t ship, bool on);
/** Filters of the hull list (0 all, 1 light, 2 heavy, 3..7 one class). */
constexpr int32_t SHIPFILTER_COUNT = 8;
/** Whether a hull class passes a filter of the hull list. */
bool shipHullFilterPasses(int32_t filter, int32_t hullClass);
/** The previous (direction -1) or next (+1) imperial blueprint after the current one,
 *  wrapping; the current one when it is the only one, 0 when there is none. */
int32_t shipBlueprintStep(int32_t current, int32_t direction);

// [SECTION] Squadron design templates

/** Ready named ship models of a hull class (active, ready, group kind named). */
int32_t squadronReadyModelsOfClass(int32_t hullClass);
/** The previous (-1) or next (+1) ready named ship model of a class after current,
 *  wrapping around; 0 when the class has none. */
int32_t squadronShipOfClassStep(int32_t hullClass, int32_t current, int32_t direction);
/** Steps a template slot's class byte by -1 or +1 (0..5): the slot takes the newest ready named
 *  ship model of the new class, or is emptied; the design is recomputed. False (nothing
 *  changed) for a produced design, a bad slot or a step out of 0..5. */
bool squadronTemplateStepClass(int32_t design, int32_t slot, int32_t direction);
/** Steps a template slot's ship model within its class (squadronShipOfClassStep); the
 *  design is recomputed. False when nothing changed. */
bool squadronTemplateStepModel(int32_t design, int32_t slot, int32_t direction);
/** Ship slots the design view shows and edits (slots 7..11 never). */
constexpr int32_t SQUADRON_EDIT_SLOTS = 7;

// [SECTION] Squadron lists

/** Age classes of a design by turns since production. */
constexpr int32_t SQUADRONAGE_MODERN = 0;
constexpr int32_t SQUADRONAGE_OLD = 1;
constexpr int32_t SQUADRONAGE_VERY_OLD = 2;
/** The age class of an age in turns (45 old, 70 very old). */
int32_t squadronAgeClass(int32_t age);
/** Number of filled ship slots of a design. */
int32_t squadronShipCount(int32_t design);
/** The developer list's offset moved by a step, never below 0 nor past the designs. */
int32_t squadronDevListOffset(int32_t offset, int32_t step);
/** A design of the developer lists: index + offset when it names a produced design, else 0. */
int32_t squadronDevListDesign(int32_t index, int32_t offset);
/** "I" .. "V" for a Command Bridge grade, "NONE" for 0 or above 5. */
const char* squadronBridgeGradeName(int32_t grade);

// [SECTION] Developer actions

/** Every imperial model with its blueprint available becomes ready. */
void shipDevAllReady();
/** Every Empire model's blueprint (or with aliens every model's) becomes available. */
void shipDevUnlockAll(bool aliensToo);
/** Game bonus (modernization points) + 10000. */
void shipDevGainModernizationPoints();
