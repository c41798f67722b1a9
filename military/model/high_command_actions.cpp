// high_command_actions.cpp: the military screen's actions and their prices (see
// high_command_actions.h).
#include "military/model/high_command_actions.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "court/model/court_services.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "game/model/records.h"
#include "gui/model/common_model.h"
#include "military/model/fleets.h"
#include "military/model/military_services.h"

namespace {

/** A 64-bit amount bounded to 0..INT32_MAX (prices never wrap into negatives). */
int32_t boundedPrice(int64_t v)
{
    // Clamping happens in 64 bits before the narrowing, so a sum or product too large for int32
    // ends at INT32_MAX and a negative one at 0. The arsenal count in militaryStrategicProduce
    // goes through here too, not only prices.
    return static_cast<int32_t>(std::clamp<int64_t>(v, 0, std::numeric_limits<int32_t>::max()));
}

/** Whether the race is an owner the orders page shows (2..30). */
bool raceValid(int32_t race) { return race >= 2 && race < OWNER_SLOTS; }

/** The fleet record of a fleet in use, or null. */
CFleet* fleetRecord(int32_t fleet)
{
    // The index is formed only after the validity check. Callers must test for null before they
    // use the record.
    return militaryFleetValid(fleet) ? &militaryFleets[static_cast<size_t>(fleet)] : nullptr;
}

}  // namespace

// [SECTION] Costs

/** See high_command_actions.h. */
bool militaryCostsPayable(int32_t money, int32_t admin)
{
    return guiCostCovered(money, game.treasury) && guiCostCovered(admin, game.adminPoints);
}

// [SECTION] Space Academy

/** See high_command_actions.h. */
int32_t militaryAcademyMoneyCost()
{
    // The cast widens the level before the multiplication. From level 214749 the product passes
    // INT32_MAX, and the price then stays at that bound.
    return boundedPrice(static_cast<int64_t>(game.spaceAcademyLevel) * ACADEMY_MONEY_PER_LEVEL);
}

/** See high_command_actions.h. */
int32_t militaryAcademyAdminCost()
{
    return boundedPrice(static_cast<int64_t>(game.spaceAcademyLevel) * ACADEMY_ADMIN_PER_LEVEL);
}

/** See high_command_actions.h. */
bool militaryAcademyAffordable()
{
    return militaryCostsPayable(militaryAcademyMoneyCost(), militaryAcademyAdminCost());
}

/** See high_command_actions.h. */
bool militaryAcademyEnlarge()
{
    if (!militaryAcademyAffordable()) return false;
    // Both prices are derived from the current level, so both payments must come before the level
    // rises. At level 3 this takes 30000 and 60; raising the level first would charge 40000 and
    // 80.
    game.treasury -= militaryAcademyMoneyCost();
    game.adminPoints -= militaryAcademyAdminCost();
    if (game.spaceAcademyLevel < std::numeric_limits<int32_t>::max()) ++game.spaceAcademyLevel;
    militaryCrewUpdate();
    return true;
}

// [SECTION] Strategic weapons

const CStrategicWeapon STRATEGIC_WEAPONS[STRATEGIC_KINDS] = {
    {SPECIALWEAPON_NUCLEAR, 6000, 2},
    {SPECIALWEAPON_BIOCHEMICAL, 5000, 3},
    {SPECIALWEAPON_MISSILE, 12000, 5},
};

/** See high_command_actions.h. */
int64_t militaryStrategicSurcharge(int32_t batches)
{
    const int64_t n = std::max(0, batches);
    // The bands add up instead of replacing each other, so each further batch weighs more. For 7
    // batches: 175, plus 50 x 5 = 250, plus 100 x 2 = 200, gives 625 percent.
    int64_t s = 25 * n;
    if (n >= 3) s += 50 * (n - 2);
    if (n >= 6) s += 100 * (n - 5);
    if (n >= 9) s += 150 * (n - 8);
    if (n >= 12) s += 200 * (n - 11);
    return s;
}

/** See high_command_actions.h. The factors (s + 100) / 100 and 1 + 0.2 z are applied as
 *  the exact fractions they are, so no rounding of a binary fraction moves a price. */
int32_t militaryStrategicBatchPrice(int32_t basePrice, int32_t batches, int32_t season)
{
    const int64_t limit = std::numeric_limits<int32_t>::max();
    const int64_t base = std::max(0, basePrice);
    const int64_t s = militaryStrategicSurcharge(batches);
    // Past the bound the price stays at it: no factor below can bring it back.
    if (base != 0 && s + 100 > limit * 100 / base) return static_cast<int32_t>(limit);
    // The bound test above keeps this product within INT32_MAX x 100, which fits in 64 bits.
    // Multiplying before dividing leaves a single truncation: base 6000 with a surcharge of 625
    // gives 725 x 6000 / 100 = 43500.
    const int64_t first = (s + 100) * base / 100;
    const int64_t z = std::max(0, season);
    // The season factor 1 + 0.2 z is written as (5 + z) / 5, and the limit is compared by division
    // so that the product is formed only once it is known to fit. With 43500 and season 2 the
    // result is 43500 x 7 / 5 = 60900.
    if (first != 0 && 5 + z > limit * 5 / first) return static_cast<int32_t>(limit);
    return boundedPrice(first * (5 + z) / 5);
}

/** See high_command_actions.h. */
int32_t militaryStrategicPrice(int32_t kind)
{
    if (kind < 0 || kind >= STRATEGIC_KINDS) return 0;
    return militaryStrategicBatchPrice(STRATEGIC_WEAPONS[kind].basePrice, game.strategicWeaponBatches, game.season);
}

/** See high_command_actions.h. */
bool militaryStrategicProduce(int32_t kind)
{
    // The kind is checked here as well because militaryStrategicPrice answers 0 for a bad one, and
    // a price of 0 would count as payable.
    if (kind < 0 || kind >= STRATEGIC_KINDS) {
        logError("militaryStrategicProduce invalid kind (%d) - ABORTED\n", kind);
        return false;
    }
    const int32_t price = militaryStrategicPrice(kind);
    if (!militaryCostsPayable(price, 0)) return false;
    game.treasury -= price;
    // The arsenal is indexed by the table's slot, not by kind, which is only the position in
    // STRATEGIC_WEAPONS.
    int32_t& arsenal = owners[OWNER_EMPIRE].specialWeapons[STRATEGIC_WEAPONS[kind].slot];
    arsenal = boundedPrice(static_cast<int64_t>(arsenal) + STRATEGIC_WEAPONS[kind].perBatch);
    // This count feeds the surcharge of the next batch, whichever kind it is. At season 0 and base
    // 6000, successive batches from a count of 0 cost 6000, 7500, 9000 and 13500.
    if (game.strategicWeaponBatches < std::numeric_limits<int32_t>::max()) ++game.strategicWeaponBatches;
    return true;
}

// [SECTION] Orders against a race

/** See high_command_actions.h. */
bool militarySetBorderPriority(int32_t race, int32_t value)
{
    if (!raceValid(race) || value < BORDER_PRIORITY_MIN || value > BORDER_PRIORITY_MAX) {
        logError("militarySetBorderPriority invalid race (%d) or value (%d) - ABORTED\n", race, value);
        return false;
    }
    CDiplomacy& d = diplomacy[OWNER_EMPIRE][race];
    // An unchanged value also returns false, so false does not by itself mean bad arguments.
    if (d.borderPriority == value) return false;
    // The range check above makes the narrowing to int8_t lossless. diplomacyBroken tests the same
    // limits on the stored value.
    d.borderPriority = static_cast<int8_t>(value);
    militaryDefensivePriorityUpdate();
    return true;
}

/** See high_command_actions.h. */
int32_t militaryMopdStep(int32_t race, int32_t direction)
{
    // The 0 returned here cannot be confused with a stored value, which is at least MOPD_MIN.
    if (!raceValid(race) || (direction != -1 && direction != 1)) {
        logError("militaryMopdStep invalid race (%d) or direction (%d) - ABORTED\n", race, direction);
        return 0;
    }
    int32_t& stored = diplomacy[OWNER_EMPIRE][race].minOffensivePowerDiff;
    const int64_t next = static_cast<int64_t>(stored) + static_cast<int64_t>(direction) * MOPD_STEP;
    // The clamp can shorten a step: 490 stepped up becomes 500, and the next step down gives 475.
    // At a limit the call simply returns that limit again.
    stored = static_cast<int32_t>(std::clamp<int64_t>(next, MOPD_MIN, MOPD_MAX));
    return stored;
}

// [SECTION] Fleets

/** See high_command_actions.h. */
int32_t militaryFleetSectorCount(int32_t fleet)
{
    const CFleet* f = fleetRecord(fleet);
    if (!f) return 0;
    int32_t n = 0;
    for (int32_t s = 0; s < FLEET_SECTORS; ++s)
        if (f->sectors[s] != 0) ++n;
    return n;
}

/** See high_command_actions.h. */
int32_t militaryFleetSectorCheck(int32_t fleet, int32_t sector)
{
    const CFleet* f = fleetRecord(fleet);
    if (!f || sector < 0 || sector >= FLEET_SECTORS) return FLEETSECTOR_BAD;
    if (!f->underControl) return FLEETSECTOR_LOST_CONTROL;
    // The maximum only stops additions. A fleet covering 3 sectors is refused a fourth but may
    // still switch off one of its own.
    if (f->sectors[sector] == 0 && militaryFleetSectorCount(fleet) >= FLEET_SECTORS_MAX) return FLEETSECTOR_TOO_MANY;
    return FLEETSECTOR_OK;
}

/** See high_command_actions.h. */
bool militaryFleetToggleSector(int32_t fleet, int32_t sector)
{
    if (militaryFleetSectorCheck(fleet, sector) != FLEETSECTOR_OK) return false;
    // The check has already proved both indexes valid, so the record is reached directly.
    uint8_t& b = militaryFleets[static_cast<size_t>(fleet)].sectors[sector];
    b = b != 0 ? 0 : 1;
    militaryStarbaseRangeUpdate();
    return true;
}

/** See high_command_actions.h. */
bool militaryFleetSetFocus(int32_t fleet, uint8_t focus)
{
    CFleet* f = fleetRecord(fleet);
    if (!f || !f->underControl) return false;
    if (focus != FLEETFOCUS_BALANCED && focus != FLEETFOCUS_ATTACK && focus != FLEETFOCUS_DEFEND) return false;
    f->focus = focus;
    return true;
}

/** See high_command_actions.h. */
bool militaryFleetRename(int32_t fleet, const char* name)
{
    CFleet* f = fleetRecord(fleet);
    // Unlike the sector and focus orders, renaming does not ask for underControl, so a fleet out
    // of control can still be renamed.
    if (!f || name == nullptr) return false;
    // The field keeps a whole name of FLEET_NAME_SIZE characters: the terminator only
    // follows a shorter one.
    utf8CopyMayFillField(f->name, name);
    return true;
}

/** See high_command_actions.h. */
int32_t militaryFleetStep(int32_t fleet, int32_t direction)
{
    const int32_t count = FLEET_LAST - FLEET_FIRST + 1;
    // The remainder of a negative number is negative in C++, hence the added count and second
    // remainder. Stepping back from fleet 1 gives -1, then 6, which is fleet 7.
    const int32_t k = ((fleet - FLEET_FIRST + direction) % count + count) % count;
    return FLEET_FIRST + k;
}

// [SECTION] Officers

/** See high_command_actions.h. */
int32_t militaryOfficersBlocked()
{
    if (game.rebellionActive) return OFFICERS_REBELLION;
    if (game.audienceDayFlag) return OFFICERS_AUDIENCE;
    return OFFICERS_FREE;
}

/** See high_command_actions.h. */
int32_t militaryOfficerDismissCost(int32_t person)
{
    if (!personnelIdValid(person)) return 0;
    const CPersonnel& p = personnel[static_cast<size_t>(person)];
    if (!p.isFleetOfficer()) return 0;
    // This returns before the doubling below, so a Political Officer costs 1 in every fleet.
    if (p.office == OFFICE_POLITICAL_OFFICER) return 1;
    const int32_t cost = p.office == OFFICE_ADMIRAL ? 3 : 2;
    // An Admiral thus costs 3 in fleet 1 and 6 elsewhere, another officer 2 or 4.
    return p.fleet == FLEET_FIRST ? cost : 2 * cost;
}

/** See high_command_actions.h. */
bool militaryOfficerDismissAllowed(int32_t person)
{
    if (!personnelIdValid(person)) return false;
    const CPersonnel& p = personnel[static_cast<size_t>(person)];
    if (!p.alive || !p.isFleetOfficer() || !militaryFleetValid(p.fleet)) return false;
    // This covers permission only; militaryOfficerDismiss adds the turn's blocks and the focus
    // points.
    return p.fleet == FLEET_FIRST || p.office == OFFICE_POLITICAL_OFFICER || isReform(REFORM_OFFICER_CORPS);
}

/** See high_command_actions.h. */
bool militaryOfficerDismiss(int32_t person)
{
    if (!militaryOfficerDismissAllowed(person) || militaryOfficersBlocked() != OFFICERS_FREE) return false;
    // The cost depends on the person's office and fleet, so it is taken before the removal from
    // office.
    const int32_t cost = militaryOfficerDismissCost(person);
    // Focus points are fractional: 2.5 does not pay a cost of 3.
    if (game.focusPoints < static_cast<float>(cost)) return false;
    game.focusPoints -= static_cast<float>(cost);
    personnelRemoveOfficial(person);
    // The averages are recomputed after the removal so that the dismissed officer no longer counts
    // in them.
    militaryFleetOfficersUpdate();
    return true;
}
