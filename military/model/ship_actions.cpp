// ship_actions.cpp: the player's actions on ship models and design templates (see
// ship_actions.h).
#include "game/model/rules.h"
#include "military/model/ship_actions.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "game/model/bonus_tables.h"
#include "game/model/records.h"
#include "military/model/ships.h"
#include "military/model/squadrons.h"

namespace {

/** The ship model for writing, or null for a bad index. */
CShip* shipEdit(int32_t ship) { return shipIndexValid(ship) ? &militaryShips[static_cast<size_t>(ship)] : nullptr; }

/** The modernization row, or null outside the table. */
const CShipUpgrade* upgradeRow(int32_t upgrade)
{
    if (upgrade <= 0 || upgrade >= SHIPUPGRADE_ROWS || static_cast<size_t>(upgrade) >= shipUpgrades.size())
        return nullptr;
    return &shipUpgrades[static_cast<size_t>(upgrade)];
}

/** Pays a price from the treasury when it holds it. */
bool treasuryPay(int32_t price)
{
    if (price < 0 || game.treasury < price) return false;
    game.treasury -= price;
    return true;
}

/** a + 1 without passing INT32_MAX. */
int32_t plusOne(int32_t a) { return a == INT32_MAX ? a : a + 1; }

/** Whether a ship model counts for the design templates: active, ready, a named hull. */
bool templateModel(int32_t ship, int32_t hullClass)
{
    if (!shipIndexValid(ship)) return false;
    const CShip& s = shipGet(ship);
    const CShipKind& k = shipHull(ship);
    return s.active && s.ready && k.groupKind == HULLGROUP_NAMED && k.hullClass == hullClass;
}

/** The template for writing, or null for a bad index or a produced design. */
CSquadron* templateEdit(int32_t design)
{
    if (!squadronIndexValid(design)) return nullptr;
    CSquadron& d = militarySquadrons[static_cast<size_t>(design)];
    return d.isTemplate ? &d : nullptr;
}

}  // namespace

// [SECTION] Blueprint promotions and prototype tests

/** Promotions available. */
int32_t shipPromotionsAvailable()
{
    const int64_t n = static_cast<int64_t>(game.promotionsExtra) + game.GBONUS[GBONUS_PROTOTYPES] - game.promotionsUsed;
    return clampToInt32(n);
}

/** Price of the next bought promotion. */
int32_t shipPromotionPrice()
{
    const int64_t price = SHIP_PROMOTION_BASE_PRICE +
                          static_cast<int64_t>(std::max(0, game.promotionsBought)) * (SHIP_PROMOTION_BASE_PRICE / 2);
    return static_cast<int32_t>(std::min<int64_t>(price, INT32_MAX));
}

/** Whether a ship model is a blueprint waiting for its promotion. */
bool shipCanPromote(int32_t ship)
{
    if (!shipIndexValid(ship)) return false;
    const CShip& s = shipGet(ship);
    return s.active && s.owner == OWNER_EMPIRE && s.blueprintAvailable && !s.ready && !s.promoted;
}

/** Promotes a blueprint to prototype. */
bool shipPromoteBlueprint(int32_t ship)
{
    if (!shipCanPromote(ship) || shipPromotionsAvailable() < 1) return false;
    shipEdit(ship)->promoted = 1;
    game.promotionsUsed = plusOne(game.promotionsUsed);
    return true;
}

/** Buys one promotion. */
bool shipBuyPromotion()
{
    if (!treasuryPay(shipPromotionPrice())) return false;
    game.promotionsBought = plusOne(game.promotionsBought);
    game.promotionsExtra = plusOne(game.promotionsExtra);
    return true;
}

/** Price of ending a prototype's tests now. */
int32_t shipEndTestsPrice(int32_t ship)
{
    const int32_t progress = shipGet(ship).testProgress;
    return std::max(SHIP_END_TESTS_MIN, (250 - progress) * 20) * SHIP_END_TESTS_FACTOR;
}

/** Makes a prototype ready and pays for it. */
bool shipEndTestsEarly(int32_t ship)
{
    CShip* s = shipEdit(ship);
    if (!s || !s->active || s->owner != OWNER_EMPIRE || !s->promoted || s->ready) return false;
    if (!treasuryPay(shipEndTestsPrice(ship))) return false;
    s->ready = 1;
    return true;
}

// [SECTION] Modernizations

/** Whether the modernization is installed. */
bool shipModernizationInstalled(int32_t ship, int32_t upgrade)
{
    return upgradeRow(upgrade) != nullptr && shipGet(ship).modernizations[upgrade] != 0;
}

/** Whether another installed modernization requires the ability this one grants. */
bool shipModernizationLocked(int32_t ship, int32_t upgrade)
{
    const CShipUpgrade* u = upgradeRow(upgrade);
    if (!u || !shipModernizationInstalled(ship, upgrade) || u->grantAbility <= 0) return false;
    const CShip& s = shipGet(ship);
    const int32_t rows = std::min<int32_t>(SHIPUPGRADE_ROWS, static_cast<int32_t>(shipUpgrades.size()));
    for (int32_t m = 1; m < rows; ++m)
        if (m != upgrade && s.modernizations[m] &&
            shipUpgrades[static_cast<size_t>(m)].requiredAbility == u->grantAbility)
            return true;
    return false;
}

/** Whether the modernization fits and is paid for by the points left. */
bool shipModernizationInstallable(int32_t ship, int32_t upgrade)
{
    if (!upgradeRow(upgrade) || !checkShipUpgradeAllRequirementsExceptCost(ship, upgrade)) return false;
    return shipModernizationCost(upgrade, ship) <= shipModernizationPointsLeft(ship);
}

/** Whether a ready model can take some fitting modernization now. */
bool shipModernizationAvailable(int32_t ship)
{
    if (!shipIndexValid(ship) || !shipGet(ship).ready) return false;
    int32_t cheapest = INT32_MAX;
    const int32_t rows = std::min<int32_t>(SHIPUPGRADE_ROWS, static_cast<int32_t>(shipUpgrades.size()));
    for (int32_t m = 1; m < rows; ++m)
        if (checkShipUpgradeAllRequirementsExceptCost(ship, m))
            cheapest = std::min(cheapest, shipModernizationCost(m, ship));
    return cheapest != INT32_MAX && cheapest <= shipModernizationPointsLeft(ship);
}

/** Whether the rules let the player choose modernizations. */
bool shipManualModernizationAllowed() { return rules.coreRules[CORERULE_HULL_MODERNIZATION] != 0; }

/** Removes or installs a modernization. */
bool shipToggleModernization(int32_t ship, int32_t upgrade)
{
    CShip* s = shipEdit(ship);
    if (!s || !upgradeRow(upgrade)) return false;
    if (s->modernizations[upgrade]) {
        if (shipModernizationLocked(ship, upgrade)) return false;
        s->modernizations[upgrade] = 0;
        s->modernizationCount = std::max(0, s->modernizationCount - 1);
        shipApplyModernizations(ship);
        return true;
    }
    if (!shipModernizationInstallable(ship, upgrade)) return false;
    shipInstallModernization(ship, upgrade);
    return true;
}

/** Removes every modernization. */
void shipResetModernizations(int32_t ship)
{
    CShip* s = shipEdit(ship);
    if (!s) return;
    s->modernizationCount = 0;
    std::memset(s->modernizations, 0, sizeof s->modernizations);
    shipApplyModernizations(ship);
}

// [SECTION] Marks, names and the hull list

/** Sets the name, cut to 32 bytes on a character boundary. */
void shipRename(int32_t ship, const std::string& name)
{
    CShip* s = shipEdit(ship);
    if (!s) return;
    // The field may be filled whole, without a terminator.
    utf8CopyMayFillField(s->name, name.c_str());
}

void shipSetFavored(int32_t ship, bool on)
{
    if (CShip* s = shipEdit(ship)) s->favored = on ? 1 : 0;
}

void shipSetObsolete(int32_t ship, bool on)
{
    if (CShip* s = shipEdit(ship)) s->obsolete = on ? 1 : 0;
}

/** Whether a hull class passes a filter. */
bool shipHullFilterPasses(int32_t filter, int32_t hullClass)
{
    switch (filter) {
    case 0: return true;
    case 1: return hullClass >= HULLCLASS_CORVETTE && hullClass <= HULLCLASS_DESTROYER;
    case 2: return hullClass >= HULLCLASS_CRUISER && hullClass <= HULLCLASS_BATTLESHIP;
    default: return filter >= 3 && filter < SHIPFILTER_COUNT && hullClass == filter - 2;
    }
}

/** The previous or next imperial blueprint, wrapping. */
int32_t shipBlueprintStep(int32_t current, int32_t direction)
{
    const int32_t n = static_cast<int32_t>(militaryShips.size());
    if (n <= 1) return 0;
    const int32_t step = direction < 0 ? -1 : 1;
    int32_t i = std::clamp(current, 1, n - 1);
    for (int32_t k = 0; k < n - 1; ++k) {
        i += step;
        if (i < 1) i = n - 1;
        if (i > n - 1) i = 1;
        if (shipIsImperialBlueprint(i)) return i;
    }
    return shipIsImperialBlueprint(current) ? current : 0;
}

// [SECTION] Squadron design templates

/** Ready named models of a class. */
int32_t squadronReadyModelsOfClass(int32_t hullClass)
{
    int32_t n = 0;
    for (int32_t i = 1; i < static_cast<int32_t>(militaryShips.size()); ++i) n += templateModel(i, hullClass) ? 1 : 0;
    return n;
}

/** The previous or next ready named model of a class, wrapping. */
int32_t squadronShipOfClassStep(int32_t hullClass, int32_t current, int32_t direction)
{
    int32_t below = 0, highest = 0, above = 0, lowest = 0;
    for (int32_t i = 1; i < static_cast<int32_t>(militaryShips.size()); ++i) {
        if (!templateModel(i, hullClass)) continue;
        if (lowest == 0) lowest = i;
        highest = i;
        if (i < current) below = i;
        if (i > current && above == 0) above = i;
    }
    if (direction < 0) return below != 0 ? below : highest;
    return above != 0 ? above : lowest;
}

/** Steps a template slot's class. */
bool squadronTemplateStepClass(int32_t design, int32_t slot, int32_t direction)
{
    CSquadron* d = templateEdit(design);
    if (!d || slot < 0 || slot >= SQUADRON_SLOTS || (direction != -1 && direction != 1)) return false;
    // An emptied slot keeps its class, so that the arrows go on from where the player was.
    const int32_t cls = d->slots[slot].hullClass + direction;
    if (cls < 0 || cls > HULLCLASS_COUNT) return false;
    int32_t newest = 0;
    for (int32_t i = 1; i < static_cast<int32_t>(militaryShips.size()); ++i)
        if (templateModel(i, cls)) newest = i;
    d->slots[slot].ship = newest;
    d->slots[slot].hullClass = static_cast<uint8_t>(cls);
    squadronComputeStats(design);
    return true;
}

/** Steps a template slot's model within its class. */
bool squadronTemplateStepModel(int32_t design, int32_t slot, int32_t direction)
{
    CSquadron* d = templateEdit(design);
    if (!d || slot < 0 || slot >= SQUADRON_SLOTS) return false;
    // From an empty slot (ship 0) the step gives the highest model of the class going
    // down and the lowest going up.
    const int32_t next = squadronShipOfClassStep(d->slots[slot].hullClass, d->slots[slot].ship, direction);
    if (next == 0 || next == d->slots[slot].ship) return false;
    d->slots[slot].ship = next;
    squadronComputeStats(design);
    return true;
}

// [SECTION] Squadron lists

/** The age class of an age. */
int32_t squadronAgeClass(int32_t age)
{
    if (age >= SQUADRON_AGE_VERY_OLD) return SQUADRONAGE_VERY_OLD;
    return age >= SQUADRON_AGE_OLD ? SQUADRONAGE_OLD : SQUADRONAGE_MODERN;
}

/** Filled ship slots of a design. */
int32_t squadronShipCount(int32_t design)
{
    int32_t n = 0;
    for (const CSquadronSlot& s : squadronGet(design).slots) n += s.ship != 0 ? 1 : 0;
    return n;
}

/** The developer list's offset moved by a step. */
int32_t squadronDevListOffset(int32_t offset, int32_t step)
{
    const int64_t last = std::max<int64_t>(0, static_cast<int64_t>(militarySquadrons.size()) - 1);
    return static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(offset) + step, 0, last));
}

/** A produced design of the developer lists, or 0. */
int32_t squadronDevListDesign(int32_t index, int32_t offset)
{
    const int64_t i = static_cast<int64_t>(index) + offset;
    if (i <= 0 || i >= static_cast<int64_t>(militarySquadrons.size())) return 0;
    return militarySquadrons[static_cast<size_t>(i)].isTemplate ? 0 : static_cast<int32_t>(i);
}

/** The name of a Command Bridge grade. */
const char* squadronBridgeGradeName(int32_t grade)
{
    static const char* const NAMES[] = {"NONE", "I", "II", "III", "IV", "V"};
    return grade >= 1 && grade <= 5 ? NAMES[grade] : NAMES[0];
}

// [SECTION] Developer actions

void shipDevAllReady()
{
    for (size_t i = 1; i < militaryShips.size(); ++i)
        if (militaryShips[i].owner == OWNER_EMPIRE && militaryShips[i].blueprintAvailable) militaryShips[i].ready = 1;
}

void shipDevUnlockAll(bool aliensToo)
{
    for (size_t i = 1; i < militaryShips.size(); ++i)
        if (aliensToo || militaryShips[i].owner == OWNER_EMPIRE) militaryShips[i].blueprintAvailable = 1;
}

void shipDevGainModernizationPoints()
{
    game.GBONUS[GBONUS_MODERNIZATION_POINTS] = static_cast<int32_t>(
        std::min<int64_t>(static_cast<int64_t>(game.GBONUS[GBONUS_MODERNIZATION_POINTS]) + 10000, INT32_MAX));
}
