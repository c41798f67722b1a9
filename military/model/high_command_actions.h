// high_command_actions.h: what the player does on the military screen, as rules with
// their prices: the Space Academy, the strategic weapons and their seasonal surcharge,
// the border priority and the Minimum Offensive Power Difference toward a race, and on
// the Fleets tab a fleet's sectors, focus and name and the dismissal of its officers.
//
// Each action checks its own permission and price and changes the game only when it
// goes through; the screens show the same checks (the ...Allowed and ...Cost calls) so
// that a disabled button and a refused action never disagree.
#pragma once
#include <cstdint>

// [SECTION] Costs

/** Whether the treasury and the administrative points pay a money and an administrative
 *  cost, by the kit's cost-button rule: a zero cost never blocks, even against a stock
 *  below 0. The military and aliens screens' cost buttons and their actions all ask it. */
bool militaryCostsPayable(int32_t money, int32_t admin);

// [SECTION] Space Academy

/** Price of enlarging the Space Academy per level it has now. */
constexpr int32_t ACADEMY_MONEY_PER_LEVEL = 10000;
constexpr int32_t ACADEMY_ADMIN_PER_LEVEL = 20;

/** The money price of enlarging the academy: level x 10000 (bounded to int32). */
int32_t militaryAcademyMoneyCost();
/** The administrative-points price: level x 20 (bounded to int32). */
int32_t militaryAcademyAdminCost();
/** Whether the treasury and the administrative points pay both prices (militaryCostsPayable). */
bool militaryAcademyAffordable();
/** Pays both prices, raises the level by 1 and recomputes the crews; false (and nothing
 *  changed) when a price cannot be paid. */
bool militaryAcademyEnlarge();

// [SECTION] Strategic weapons

// The war laboratories produce the three weapons SPECIALWEAPON_ of game/model/record_ids.h.

/** One producible weapon: its arsenal slot, base price of a batch and weapons per batch. */
struct CStrategicWeapon {
    int32_t slot;
    int32_t basePrice;
    int32_t perBatch;
};
/** The three weapons in the order of the page: nuclear, bio-chemical, missiles. */
constexpr int32_t STRATEGIC_KINDS = 3;
extern const CStrategicWeapon STRATEGIC_WEAPONS[STRATEGIC_KINDS];

/** The surcharge in percent after n batches this season: 25n, + 50(n - 2) from 3,
 *  + 100(n - 5) from 6, + 150(n - 8) from 9, + 200(n - 11) from 12; 0 for n <= 0. */
int64_t militaryStrategicSurcharge(int32_t batches);
/** A batch's price: trunc(trunc((s + 100) / 100 x base) x (1 + 0.2 x season)) computed
 *  exactly in 64 bits, bounded to 0..INT32_MAX. */
int32_t militaryStrategicBatchPrice(int32_t basePrice, int32_t batches, int32_t season);
/** The price of the next batch of weapon kind 0..2 now. */
int32_t militaryStrategicPrice(int32_t kind);
/** Pays the next batch of weapon kind 0..2, adds its weapons to the Empire's arsenal
 *  and one batch to the season's count; false (nothing changed) when the treasury is
 *  short or the kind is bad. No administrative points are asked, whatever their stock. */
bool militaryStrategicProduce(int32_t kind);

// [SECTION] Orders against a race

/** Border priority range and the M.O.P.D. range and step (percent). */
constexpr int32_t BORDER_PRIORITY_MIN = -2;
constexpr int32_t BORDER_PRIORITY_MAX = 2;
constexpr int32_t MOPD_MIN = 25;
constexpr int32_t MOPD_MAX = 500;
constexpr int32_t MOPD_STEP = 25;

/** Stores the Empire's border priority toward the race (owner 2..30) and recomputes the
 *  defensive priorities; false (nothing run) when it is already that value or the
 *  arguments are bad. */
bool militarySetBorderPriority(int32_t race, int32_t value);
/** Steps the stored M.O.P.D. toward the race by direction x 25 (direction -1 or +1),
 *  kept within 25..500; returns the value stored (0 for bad arguments). */
int32_t militaryMopdStep(int32_t race, int32_t direction);

// [SECTION] Fleets

/** Most sectors a fleet may cover. */
constexpr int32_t FLEET_SECTORS_MAX = 3;
/** Why a fleet's sector button may not be used. */
constexpr int32_t FLEETSECTOR_OK = 0;
constexpr int32_t FLEETSECTOR_TOO_MANY = 1;      ///< "Maximum 3 sectors can be covered by a fleet."
constexpr int32_t FLEETSECTOR_LOST_CONTROL = 2;  ///< "Lost control of the fleet!"
constexpr int32_t FLEETSECTOR_BAD = 3;           ///< no such fleet or sector

/** Sectors the fleet operates in (0 for a bad fleet). */
int32_t militaryFleetSectorCount(int32_t fleet);
/** Whether the fleet may toggle the sector now (FLEETSECTOR_). */
int32_t militaryFleetSectorCheck(int32_t fleet, int32_t sector);
/** Toggles the sector and recomputes the starbase ranges and tactical bonuses; false
 *  (nothing changed) when the check refuses. */
bool militaryFleetToggleSector(int32_t fleet, int32_t sector);
/** Sets the fleet's focus (FLEETFOCUS_); false while control is lost or for bad values. */
bool militaryFleetSetFocus(int32_t fleet, uint8_t focus);
/** Copies the name into the fleet's name field: up to FLEET_NAME_SIZE characters (cut on a
 *  character boundary), zero-terminated only when shorter; false for a bad fleet or a null
 *  name. */
bool militaryFleetRename(int32_t fleet, const char* name);
/** The fleet after (+1) or before (-1) it, wrapping within 1..7. */
int32_t militaryFleetStep(int32_t fleet, int32_t direction);

// [SECTION] Officers

/** Why officers can't be acted on this turn. */
constexpr int32_t OFFICERS_FREE = 0;
constexpr int32_t OFFICERS_REBELLION = 1;  ///< a rebellion is in progress
constexpr int32_t OFFICERS_AUDIENCE = 2;   ///< an audience of this turn is in progress
/** OFFICERS_ for the game's state now (a rebellion first). */
int32_t militaryOfficersBlocked();
/** Focus points a dismissal costs: 1 for a Political Officer, else 3 for an Admiral and 2
 *  for any other officer, doubled outside fleet 1; 0 for a person who is no fleet officer. */
int32_t militaryOfficerDismissCost(int32_t person);
/** Whether the officer may be dismissed at all: officers of fleet 1, Political Officers,
 *  and anyone once the Officer corps reform is in force. */
bool militaryOfficerDismissAllowed(int32_t person);
/** Dismisses the officer: pays the focus points, removes the person from office and
 *  recomputes the fleets' averages; false (nothing changed) when not allowed, blocked
 *  or short of focus points. */
bool militaryOfficerDismiss(int32_t person);
