// planet_actions.cpp: the player's actions on one planet and the numbers the planet
// screens explain (see planet_actions.h).
#include "empire/model/planet_actions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "court/model/court_services.h"
#include "empire/model/empire_services.h"
#include "empire/model/planet_helpers.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "game/model/bonus_tables.h"
#include "game/model/deftables.h"
#include "game/model/planet_rules.h"
#include "game/model/records.h"
#include "game/model/rules.h"
#include "gui/model/richtext.h"
#include "military/model/military_services.h"

namespace {

/** Loyalty terms (the base, the fief's, the happiness's and the top are the base's,
 *  planet_rules.h): the perfect and good communication ranges and the Propaganda Center. */
constexpr int32_t LOYALTY_COMM_PERFECT = 10;
constexpr int32_t LOYALTY_COMM_GOOD = 3;
constexpr int32_t LOYALTY_PROPAGANDA = 5;
/** Communication classes that add loyalty. */
constexpr uint8_t COMMBAND_PERFECT = 1;
constexpr uint8_t COMMBAND_GOOD = 2;
/** Governor summons: focus and administrative points for a megalopolis and otherwise. */
constexpr float SUMMON_FOCUS_MEGALOPOLIS = 1.0f;
constexpr float SUMMON_FOCUS_OTHER = 2.0f;
constexpr int32_t SUMMON_ADMIN_OTHER = 100;
/** The summons topic of a governor's audience. */
constexpr int32_t SUMMON_TOPIC_GOVERNOR = 1;
/** Starbase jumps within which a strategic missile reaches. */
constexpr int32_t STRIKE_MISSILE_JUMPS = 2;

/** A planet id within 1..the last planet. */
bool valid(int32_t planet) { return planetIdValid(planet); }
/** A normal planet of the galaxy. */
bool normalPlanet(int32_t planet) { return valid(planet) && planets[planet].systemKind == SYSTEMKIND_NORMAL; }
/** The last planet a loop over the galaxy reaches (never beyond the slots). */
int32_t lastPlanetSlot() { return std::min(lastPlanet, PLANET_HARD_NUM - 1); }

/** Truncates a double into int32 (NaN gives 0). */
int32_t truncInt(double v) { return truncateToInt32(v); }

/** Whether a lane neighbour of the planet is a core world. */
bool neighbourIsCore(int32_t planet)
{
    const CPlanet& p = planets[planet];
    for (int32_t l = 0; l < p.laneCount && l < 8; ++l) {
        const int32_t q = p.lanes[l];
        if (q > 0 && q < PLANET_HARD_NUM && planets[q].coreWorld) return true;
    }
    return false;
}

/** An imperial core world the Empire controls (the governor tab's planets). */
bool administrable(const CPlanet& p) { return p.owner == OWNER_EMPIRE && !p.rebelHeld && p.coreWorld; }

/** The construction starbase ranges, communication bands and defensive priorities read. */
void constructionRefresh()
{
    militaryStarbaseRangeUpdate();
    planetsCommRangeBands();
    militaryDefensivePriorityUpdate();
}

}  // namespace

// [SECTION] Overview numbers

/** Productive population x 0.1 / (cities + 1), at most 40. */
int32_t planetLabourBonus(const CPlanet& planet)
{
    const int32_t cities = std::max(0, planet.cities);
    const float bonus = static_cast<float>(planet.labour) * 0.1f / static_cast<float>(int64_t{cities} + 1);
    return std::min(truncInt(static_cast<double>(bonus)), PLANET_LABOUR_BONUS_MAX);
}

/** Base output x development level x (100 + local bonus) / 100, truncated. */
int32_t planetOutputPerCity(const CPlanet& planet, int32_t baseCitiesOutput)
{
    const double v = static_cast<double>(baseCitiesOutput) * static_cast<double>(planet.developmentLevel) *
                     (100.0 + planet.citiesOutputBonus) / 100.0;
    return truncInt(v);
}

/** Fertility x development level. */
int32_t planetRawFood(const CPlanet& planet)
{
    return truncInt(static_cast<double>(planet.fertility) * static_cast<double>(planet.developmentLevel));
}

/** Ore deposits x development level. */
int32_t planetRawMinerals(const CPlanet& planet)
{
    return truncInt(static_cast<double>(planet.ore) * static_cast<double>(planet.developmentLevel));
}

/** 3 + 0.25 x (maximum infrastructure level - 1). */
float planetDevelopmentPotential(int32_t maxInfrastructureLevel)
{
    return 3.0f + 0.25f * static_cast<float>(maxInfrastructureLevel - 1);
}

/** Light blue; green below the potential; yellow below half of it; red below 1.0. */
int32_t planetDevelopmentColour(float level, int32_t maxInfrastructureLevel)
{
    const float potential = planetDevelopmentPotential(maxInfrastructureLevel);
    int32_t colour = COLID_LIGHTBLUE;
    if (level < potential) colour = COLID_GREEN;
    if (level < potential / 2.0f) colour = COLID_YELLOW;
    if (level < 1.0f) colour = COLID_RED;
    return colour;
}

/** "%d.%.2d" of floor(level x 100) (0.00 for a negative or unreadable level). */
void planetDevelopmentText(float level, char* out, int32_t size)
{
    if (out == nullptr || size <= 0) return;
    const int32_t hundredths = std::max(0, truncInt(std::floor(static_cast<double>(level) * 100.0)));
    std::snprintf(out, static_cast<size_t>(size), "%d.%.2d", hundredths / 100, hundredths % 100);
}

/** 5 x habitability - 45. */
int32_t planetHabitabilityOutputBonus(int32_t habitability) { return clampToInt32(5LL * habitability - 45); }

// [SECTION] Loyalty and tactical terms

/** The six loyalty terms of the planet and their sum, at most 100. */
CPlanetLoyaltyTerms planetLoyaltyTerms(int32_t planet)
{
    CPlanetLoyaltyTerms t;
    if (planet <= 0 || planet >= PLANET_HARD_NUM) return t;
    const CPlanet& p = planets[planet];
    t.base = PLANET_LOYALTY_BASE;
    t.happiness = planetHappinessLoyalty(game.happiness);
    if (p.commBand == COMMBAND_PERFECT) t.commRange = LOYALTY_COMM_PERFECT;
    if (p.commBand == COMMBAND_GOOD) t.commRange = LOYALTY_COMM_GOOD;
    t.governor = planetGovernorLoyaltyBonus(p);
    t.fiefCounts = p.coreWorld != 0;
    if (t.fiefCounts) {
        const int32_t relations = houseRelationsLevel(p.fiefHouse);
        if (relations > RELATIONS_NEUTRAL) t.fief = PLANET_LOYALTY_FIEF;
        if (relations < RELATIONS_NEUTRAL)
            t.fief = game.EMPIREPERK[EMPIREPERK_FIEFS_SUPERVISION] ? 0 : -PLANET_LOYALTY_FIEF;
    }
    if (game.projectState[PROJECT_PROPAGANDA_CENTER] == PROJECTSTATE_COMPLETED) t.other = LOYALTY_PROPAGANDA;
    const int64_t sum = static_cast<int64_t>(t.base) + t.happiness + t.commRange + t.governor + t.fief + t.other;
    t.total = static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, PLANET_LOYALTY_MAX));
    return t;
}

/** The military rule's terms, with the satellites' (always 0) and the sum. */
CPlanetTacticalTerms planetTacticalTerms(int32_t planet)
{
    CPlanetTacticalTerms t;
    if (planet <= 0 || planet >= PLANET_HARD_NUM) return t;
    const CMilitaryTacticalTerms m = militaryPlanetTacticalTerms(planet);
    t.ministry = m.ministry;
    t.starbase = m.starbase;
    t.commRange = m.commRange;
    t.fleets = m.fleets;
    t.satellites = 0;
    t.total = truncInt(static_cast<double>(t.ministry) + t.starbase + t.commRange + t.satellites + t.fleets);
    return t;
}

// [SECTION] Governor

/** The living governor of the planet (the court's record), 0 when vacant. */
int32_t planetGovernor(int32_t planet)
{
    if (planet <= 0 || planet >= PLANET_HARD_NUM) return 0;
    return personnelGovernorOfPlanet(planet);
}

// [SECTION] Make Core

/** Normal planets 1..the last planet flagged as core worlds. */
int32_t planetCountCoreWorlds()
{
    int32_t n = 0;
    for (int32_t i = 1; i <= lastPlanetSlot(); ++i)
        if (planets[i].systemKind == SYSTEMKIND_NORMAL && planets[i].coreWorld) ++n;
    return n;
}

/** Limit, then adjacency, then points; a later reason replaces an earlier one. */
int32_t planetMakeCoreRefusal(int32_t planet)
{
    if (!normalPlanet(planet)) return MAKECORE_NOT_A_COLONY;
    const CPlanet& p = planets[planet];
    const int32_t cost = planetMakeCoreCost(planet);
    if (p.owner != OWNER_EMPIRE || !p.colonized || p.coreWorld || cost <= 0) return MAKECORE_NOT_A_COLONY;
    int32_t reason = MAKECORE_OK;
    if (planetCountCoreWorlds() >= coreWorldsMax()) reason = MAKECORE_LIMIT;
    if (!neighbourIsCore(planet)) reason = MAKECORE_NOT_ADJACENT;
    if (game.adminPoints < cost) reason = MAKECORE_ADMIN;
    return reason;
}

/** Pays the administrative points and annexes the planet. */
bool planetMakeCore(int32_t planet)
{
    if (planetMakeCoreRefusal(planet) != MAKECORE_OK) return false;
    game.adminPoints = addSat(game.adminPoints, -static_cast<int64_t>(planetMakeCoreCost(planet)));
    planetAnnex(planet);
    return true;
}

// [SECTION] Constructions

const CPlanetConstructionDef PLANET_CONSTRUCTIONS[PLANET_CONSTRUCTION_COUNT] = {
    {CONSTRUCTION_COMMTOWER, "Communication tower", 1000, 80,
     "Broadcasts an imperial communication signal on a radius (not using starlanes) from the communication tower.",
     nullptr},
    {CONSTRUCTION_STARBASE, "Star Base", 5000, 100,
     "Imperial starbases are military installations which extend the range of effective military operation. All "
     "planets within the range will get a tactical bonus.",
     nullptr},
    {CONSTRUCTION_FORTRESS, "Fortress", 8000, 400,
     "Fortress Worlds are designated as heavy defensive installations. Best placed in choke points.",
     "The planet has x3 maximum defensive installations, x5 maximum ground troops and much faster reinforcements."},
};

/** The definition of a slot, null for a slot without one. */
const CPlanetConstructionDef* planetConstructionDef(int32_t slot)
{
    for (const CPlanetConstructionDef& d : PLANET_CONSTRUCTIONS)
        if (d.slot == slot) return &d;
    return nullptr;
}

/** The state from the slot's wanted and built flags. */
int32_t planetConstructionState(int32_t planet, int32_t slot)
{
    if (!valid(planet) || planetConstructionDef(slot) == nullptr) return CONSTRUCTIONSTATE_NONE;
    const CConstructionSlot& c = planets[planet].construction[slot];
    if (c.wanted()) return c.built() ? CONSTRUCTIONSTATE_STANDING : CONSTRUCTIONSTATE_ORDERED;
    return c.built() ? CONSTRUCTIONSTATE_DEMOLISHING : CONSTRUCTIONSTATE_NONE;
}

/** Colonized, and imperial or of a civilized owner with the Construction Treaty. */
bool planetConstructionAllowed(int32_t planet)
{
    if (!normalPlanet(planet)) return false;
    const CPlanet& p = planets[planet];
    if (!p.colonized) return false;
    if (p.owner == OWNER_EMPIRE) return true;
    if (!ownerIdValid(p.owner) || p.owner == OWNER_NONE) return false;
    const COwner& o = owners[p.owner];
    return o.civilized && o.treaty[TREATY_CONSTRUCTION];
}

/** Build: credits, points and not the capital; Demolish: not the capital; the cancels never. */
int32_t planetConstructionRefusals(int32_t planet, int32_t slot)
{
    const CPlanetConstructionDef* def = planetConstructionDef(slot);
    if (def == nullptr || !planetConstructionAllowed(planet)) return CONSTRUCTIONREFUSE_NOT_ALLOWED;
    const bool capital = planet == game.capitalPlanet;
    int32_t refusals = 0;
    switch (planetConstructionState(planet, slot)) {
    case CONSTRUCTIONSTATE_NONE:
        if (game.treasury < def->credits) refusals |= CONSTRUCTIONREFUSE_CREDITS;
        if (game.adminPoints < def->adminPoints) refusals |= CONSTRUCTIONREFUSE_ADMIN;
        if (capital) refusals |= CONSTRUCTIONREFUSE_CAPITAL;
        break;
    case CONSTRUCTIONSTATE_STANDING:
        if (capital) refusals |= CONSTRUCTIONREFUSE_CAPITAL;
        break;
    default: break;
    }
    return refusals;
}

/** Build pays, Cancel Build refunds, Demolish and Cancel Demolish are free. */
bool planetConstructionAct(int32_t planet, int32_t slot)
{
    if (planetConstructionRefusals(planet, slot) != 0) return false;
    const CPlanetConstructionDef* def = planetConstructionDef(slot);
    CConstructionSlot& c = planets[planet].construction[slot];
    switch (planetConstructionState(planet, slot)) {
    case CONSTRUCTIONSTATE_NONE:
        c.setWanted(1);
        game.treasury = addSat(game.treasury, -static_cast<int64_t>(def->credits));
        game.adminPoints = addSat(game.adminPoints, -static_cast<int64_t>(def->adminPoints));
        break;
    case CONSTRUCTIONSTATE_ORDERED:
        c.setWanted(0);
        game.treasury = addSat(game.treasury, def->credits);
        game.adminPoints = addSat(game.adminPoints, def->adminPoints);
        break;
    case CONSTRUCTIONSTATE_STANDING: c.setWanted(0); break;
    default: c.setWanted(1); break;
    }
    constructionRefresh();
    return true;
}

// [SECTION] Governor summons and megalopolis

/** 1 for a megalopolis, else 2. */
float planetSummonFocusCost(int32_t planet)
{
    return valid(planet) && planets[planet].megalopolis ? SUMMON_FOCUS_MEGALOPOLIS : SUMMON_FOCUS_OTHER;
}

/** 0 for a megalopolis, else 100. */
int32_t planetSummonAdminCost(int32_t planet)
{
    return valid(planet) && planets[planet].megalopolis ? 0 : SUMMON_ADMIN_OTHER;
}

/** Focus, points and a pending summons in this order (the later replaces); a vacant post
 *  is refused whatever else holds: there is nobody to summon. */
int32_t planetSummonGovernorRefusal(int32_t planet)
{
    if (!normalPlanet(planet) || !administrable(planets[planet])) return SUMMON_NOT_ADMINISTRABLE;
    const int32_t governor = planetGovernor(planet);
    if (governor == 0) return SUMMON_VACANT;
    int32_t reason = SUMMON_OK;
    if (planetSummonFocusCost(planet) > game.focusPoints) reason = SUMMON_FOCUS;
    const int32_t admin = planetSummonAdminCost(planet);
    if (admin > 0 && admin > game.adminPoints) reason = SUMMON_ADMIN;
    if (personnelIsSummoned(governor)) reason = SUMMON_ALREADY;
    return reason;
}

/** Pays both costs and summons the governor to the next audience. */
bool planetSummonGovernor(int32_t planet)
{
    if (planetSummonGovernorRefusal(planet) != SUMMON_OK) return false;
    game.focusPoints -= planetSummonFocusCost(planet);
    game.adminPoints = addSat(game.adminPoints, -static_cast<int64_t>(planetSummonAdminCost(planet)));
    personnelSetSummoned(planetGovernor(planet), SUMMON_TOPIC_GOVERNOR);
    return true;
}

/** Normal planets 1..the last planet flagged as megalopolises. */
int32_t planetCountMegalopolises()
{
    int32_t n = 0;
    for (int32_t i = 1; i <= lastPlanetSlot(); ++i)
        if (planets[i].systemKind == SYSTEMKIND_NORMAL && planets[i].megalopolis) ++n;
    return n;
}

/** Points, then habitability, then the limit; the last reason that holds wins. */
int32_t planetMegalopolisRefusal(int32_t planet)
{
    if (!normalPlanet(planet)) return MEGALOPOLIS_NOT_ALLOWED;
    const CPlanet& p = planets[planet];
    if (!administrable(p) || p.megalopolis) return MEGALOPOLIS_NOT_ALLOWED;
    int32_t reason = MEGALOPOLIS_OK;
    if (game.adminPoints < MEGALOPOLIS_ADMIN_COST) reason = MEGALOPOLIS_ADMIN;
    if (p.habitability < MEGALOPOLIS_MIN_HABITABILITY) reason = MEGALOPOLIS_HABITABILITY;
    if (planetCountMegalopolises() >= game.GBONUS[GBONUS_MEGALOPOLIS_MAX]) reason = MEGALOPOLIS_LIMIT;
    return reason;
}

/** Pays 500 administrative points; the core world becomes a megalopolis; houses refreshed. */
bool planetMakeMegalopolis(int32_t planet)
{
    if (planetMegalopolisRefusal(planet) != MEGALOPOLIS_OK) return false;
    game.adminPoints = addSat(game.adminPoints, -static_cast<int64_t>(MEGALOPOLIS_ADMIN_COST));
    planets[planet].coreWorld = 1;
    planets[planet].megalopolis = 1;
    houseUpdateAll();
    return true;
}

// [SECTION] Strategic weapons

/** Every blocking reason on the planet. */
int32_t planetStrikeReasons(int32_t planet)
{
    if (!normalPlanet(planet)) return STRIKEBLOCK_IMPERIAL;
    const CPlanet& p = planets[planet];
    if (p.owner <= OWNER_EMPIRE || !ownerIdValid(p.owner)) return STRIKEBLOCK_IMPERIAL;
    int32_t reasons = 0;
    if (owners[p.owner].civilized) reasons |= STRIKEBLOCK_CIVILIZED;
    if (planetSfTotal(planet, OWNER_EMPIRE) <= 0) reasons |= STRIKEBLOCK_NO_SQUADRONS;
    if (!planetStarbaseJumpsInRange(p.jumpsToStarbase, STRIKE_MISSILE_JUMPS)) reasons |= STRIKEBLOCK_OUT_OF_RANGE;
    if (p.alienFortress) reasons |= STRIKEBLOCK_FORTRESS;
    return reasons;
}

/** The reasons that concern the delivery. */
int32_t planetStrikeBlockers(int32_t planet, int32_t delivery)
{
    const int32_t both = STRIKEBLOCK_CIVILIZED | STRIKEBLOCK_FORTRESS | STRIKEBLOCK_IMPERIAL;
    const int32_t mask =
        both | (delivery == STRIKEDELIVERY_MISSILE ? STRIKEBLOCK_OUT_OF_RANGE : STRIKEBLOCK_NO_SQUADRONS);
    return planetStrikeReasons(planet) & mask;
}

/** The bombs of the weapon; for a missile the smaller of them and the missiles. */
int32_t planetStrikeAvailable(int32_t weapon, int32_t delivery)
{
    if (weapon != SPECIALWEAPON_NUCLEAR && weapon != SPECIALWEAPON_BIOCHEMICAL) return 0;
    const COwner& empire = owners[OWNER_EMPIRE];
    const int32_t bombs = std::max(0, empire.specialWeapons[weapon]);
    if (delivery == STRIKEDELIVERY_BOMBS) return bombs;
    if (delivery != STRIKEDELIVERY_MISSILE) return 0;
    return std::min(bombs, std::max(0, empire.specialWeapons[SPECIALWEAPON_MISSILE]));
}

/** Weapons left and nothing blocking. */
bool planetStrikeUsable(int32_t planet, int32_t weapon, int32_t delivery)
{
    return planetStrikeAvailable(weapon, delivery) > 0 && planetStrikeBlockers(planet, delivery) == 0;
}

/** One bomb (and one missile) used, then the strike by the Empire. */
bool planetStrategicStrike(int32_t planet, int32_t weapon, int32_t delivery)
{
    if (!planetStrikeUsable(planet, weapon, delivery)) return false;
    COwner& empire = owners[OWNER_EMPIRE];
    --empire.specialWeapons[weapon];
    if (delivery == STRIKEDELIVERY_MISSILE) --empire.specialWeapons[SPECIALWEAPON_MISSILE];
    planetApplyStrategicStrike(planet, weapon, OWNER_EMPIRE);
    return true;
}

// [SECTION] Military orders

/** Toggles the Empire's claim. */
void planetOrderToggleClaim(int32_t planet)
{
    if (valid(planet)) planets[planet].claimed = planets[planet].claimed ? 0 : 1;
}

/** Toggles high operational priority. */
void planetOrderTogglePriority(int32_t planet)
{
    if (valid(planet)) planets[planet].operationalPriority = planets[planet].operationalPriority ? 0 : 1;
}

/** Defend and Withdraw exclude each other. */
void planetOrderToggleDefend(int32_t planet)
{
    if (!valid(planet)) return;
    CPlanet& p = planets[planet];
    if (p.defendOrder) {
        p.defendOrder = 0;
    } else {
        p.defendOrder = 1;
        p.withdrawOrder = 0;
    }
}

/** Withdraw and Defend exclude each other. */
void planetOrderToggleWithdraw(int32_t planet)
{
    if (!valid(planet)) return;
    CPlanet& p = planets[planet];
    if (p.withdrawOrder) {
        p.withdrawOrder = 0;
    } else {
        p.withdrawOrder = 1;
        p.defendOrder = 0;
    }
}

/** Toggles the exploration priority. */
void planetToggleExplorationPriority(int32_t planet)
{
    if (valid(planet)) planets[planet].explorationPriority = planets[planet].explorationPriority ? 0 : 1;
}

/** The Empire claims it; an imperial outpost it holds without a claim waits for one too
 *  (the claim order stands on every planet's screen). */
bool planetEncourageColonizationAllowed(int32_t planet) { return normalPlanet(planet) && planets[planet].claimed; }

/** Sets the flag when allowed; clearing is always allowed. */
void planetSetEncourageColonization(int32_t planet, bool on)
{
    if (!valid(planet)) return;
    if (on && !planetEncourageColonizationAllowed(planet)) return;
    planets[planet].encourageColonization = on ? 1 : 0;
}

/** Orders 1, 2 for owner 0; 3 for the Empire; 4..9 for an alien race. */
bool planetMassOrderFits(int32_t owner, int32_t order)
{
    if (owner == OWNER_NONE) return order == MASSORDER_CLAIM_UNINHABITED || order == MASSORDER_ABANDON_UNINHABITED;
    if (owner == OWNER_EMPIRE) return order == MASSORDER_CANCEL_RETREAT;
    return owner > OWNER_EMPIRE && owner < ownerCount && owner < OWNER_SLOTS && order >= MASSORDER_CLAIM_FRONTIER &&
           order <= MASSORDER_GENERAL_RETREAT;
}

/** Loops over the normal planets 1..the last planet only (never slot 0 or unused slots). */
int32_t planetMassOrder(int32_t owner, int32_t order)
{
    if (!planetMassOrderFits(owner, order)) {
        logError("planetMassOrder: order %d does not fit owner %d - ABORTED\n", order, owner);
        return 0;
    }
    int32_t changed = 0;
    const auto set = [&changed](uint8_t& field, uint8_t value) {
        if (field != value) ++changed;
        field = value;
    };
    for (int32_t i = 1; i <= lastPlanetSlot(); ++i) {
        CPlanet& p = planets[i];
        if (p.systemKind != SYSTEMKIND_NORMAL) continue;
        const bool race = p.owner == owner;
        const int32_t raceBorder = planetOwners[i][owner].borderDistance;
        const int32_t empireBorder = planetOwners[i][OWNER_EMPIRE].borderDistance;
        switch (order) {
        case MASSORDER_CLAIM_UNINHABITED:
            if (p.explored && p.owner == OWNER_NONE) set(p.claimed, 1);
            break;
        case MASSORDER_ABANDON_UNINHABITED:
            if (p.owner == OWNER_NONE) set(p.claimed, 0);
            break;
        case MASSORDER_CANCEL_RETREAT:
            if (p.explored && p.owner == OWNER_EMPIRE) set(p.withdrawOrder, 0);
            break;
        case MASSORDER_CLAIM_FRONTIER:
            if (race && p.explored && raceBorder <= 1 && empireBorder <= 1) set(p.claimed, 1);
            break;
        case MASSORDER_CLAIM_NEARBY:
            if (race && p.explored && raceBorder <= 2 && empireBorder <= 2) set(p.claimed, 1);
            break;
        case MASSORDER_CLAIM_ALL:
            if (race && p.explored) set(p.claimed, 1);
            break;
        case MASSORDER_CLAIM_ALL_UNEXPLORED:
            if (race) set(p.claimed, 1);
            break;
        case MASSORDER_ABANDON_RACE:
            if (race) set(p.claimed, 0);
            break;
        default:  // MASSORDER_GENERAL_RETREAT
            if (p.explored && p.owner == OWNER_EMPIRE && !p.coreWorld && raceBorder <= 1) set(p.withdrawOrder, 1);
            break;
        }
    }
    return changed;
}

// [SECTION] Renaming

/** The name cut to fit the record on a character boundary; only the Empire's planets. */
bool planetRename(int32_t planet, const char* name)
{
    if (!valid(planet) || name == nullptr || name[0] == 0) return false;
    CPlanet& p = planets[planet];
    if (p.owner != OWNER_EMPIRE) return false;
    utf8CopyTerminated(p.name, name);
    return true;
}

// [SECTION] Developer marker

/** Whether the developer inspector marked the planet (its space battles log developer lines). */
bool planetDeveloperMarker(int32_t planet)
{
    return planet > 0 && planet < PLANET_HARD_NUM && planets[planet].devMarker != 0;
}
