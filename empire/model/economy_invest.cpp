// economy_invest.cpp: the rules of the economy tab: the food processor and mineral
// refinery investments, the minerals availability and the manufacturing output (see
// economy.h).
#include <algorithm>
#include <cstdint>

#include "empire/model/economy.h"
#include "empire/model/research.h"
#include "engine/core/color_ids.h"
#include "game/model/bonus_tables.h"
#include "game/model/records.h"
#include "game/model/rules.h"
#include "gui/model/richtext.h"

namespace {

/** The counter of a kind, or nullptr for a bad kind. */
int32_t* investCounter(int32_t kind)
{
    // The result points into the Empire's own record, so economyInvest can raise the counter
    // through it; check it for nullptr before use.
    COwner& empire = owners[OWNER_EMPIRE];
    if (kind == INVEST_FOOD_PROCESSORS) return &empire.foodProcessingInvestments;
    if (kind == INVEST_MINERAL_REFINERIES) return &empire.mineralRefiningInvestments;
    return nullptr;
}

// The thresholds must rise from row to row because the first match wins. The 0.0 of the last row
// is no threshold but marks the fallback word.
const CMineralsAvailability AVAILABILITY[] = {
    {0.15f, "Very Low", COLID_RED}, {0.3f, "Low", COLID_ORANGE},        {0.6f, "Moderate", COLID_YELLOW},
    {1.0f, "High", COLID_GREEN},    {0.0f, "Maximum", COLID_LIGHTBLUE},
};

}  // namespace

/** See economy.h. */
int32_t economyInvestCount(int32_t kind)
{
    const int32_t* c = investCounter(kind);
    return c != nullptr ? *c : 0;
}

/** See economy.h. */
int32_t economyInvestMax(int32_t kind)
{
    const COwner& empire = owners[OWNER_EMPIRE];
    if (kind == INVEST_FOOD_PROCESSORS) return empire.OSTAT[OSTAT_FOOD_PROCESSORS_MAX];
    if (kind == INVEST_MINERAL_REFINERIES) return empire.OSTAT[OSTAT_MINERAL_REFINERIES_MAX];
    return 0;
}

/** See economy.h. */
int32_t economyInvestPrice(int32_t kind)
{
    // Widened before the multiplication: a count of 214749 gives 2147490000, past INT32_MAX, and
    // is clamped instead of overflowing. A count of 0 makes the investment free.
    const int64_t price = int64_t{economyInvestCount(kind)} * INVEST_PRICE_PER_COUNT;
    return static_cast<int32_t>(std::clamp<int64_t>(price, 0, INT32_MAX));
}

/** See economy.h. */
const char* economyInvestRefusal(int32_t kind)
{
    // A bad kind must stop here, since economyInvest dereferences the counter once no refusal
    // comes back.
    if (investCounter(kind) == nullptr) return "Maximum allowed by our technology.";
    const char* reason = nullptr;
    // Each later check overwrites the reason, so their order decides which message is shown.
    if (economyInvestCount(kind) >= economyInvestMax(kind)) reason = "Maximum allowed by our technology.";
    if (game.treasury < economyInvestPrice(kind)) reason = "Not enough money";
    if (game.adminPoints < INVEST_ADMIN_POINTS) reason = "Not enough administrative points";
    return reason;
}

/** See economy.h. */
bool economyInvest(int32_t kind)
{
    if (economyInvestRefusal(kind) != nullptr) return false;
    // The price depends on the count, so it is read before the increment: from a count of 3 it is
    // 30000, afterwards it would be 40000.
    const int32_t price = economyInvestPrice(kind);
    *investCounter(kind) += 1;
    game.treasury -= price;
    game.adminPoints -= INVEST_ADMIN_POINTS;
    // Comes after the counter has changed, so that the rebuild sees the new count.
    researchRecalculate();
    return true;
}

/** See economy.h. */
const CMineralsAvailability& economyMineralsAvailabilityWord(float ratio)
{
    // The comparison is strict: 0.15 is already "Low", and 1.0 or more matches no row and falls to
    // "Maximum".
    for (const CMineralsAvailability& a : AVAILABILITY)
        if (a.below > 0.0f && ratio < a.below) return a;
    return AVAILABILITY[std::size(AVAILABILITY) - 1];
}

/** See economy.h. */
int32_t economyManufacturingOutputNow()
{
    return manufacturingOutputOf(owners[OWNER_EMPIRE].refinedMinerals, economyManufacturingCapacity());
}
