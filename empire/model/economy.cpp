// economy.cpp: economy points, taxes, trade, tribute, corruption, bureaucracy, salaries,
// upkeep, the money balance, the F.E.D. dividends, and the tax and budget levels.
//
// Money is whole credits in int32; every intermediate is 64-bit or double and every
// stored total saturates, so no term can wrap.
#include "empire/model/economy.h"

#include <algorithm>
#include <cmath>

#include "court/model/court_services.h"
#include "empire/model/projects.h"
#include "engine/core/dice.h"
#include "engine/core/log.h"
#include "game/model/bonus_tables.h"
#include "game/model/deftables.h"
#include "game/model/records.h"
#include "game/model/rules.h"
#include "military/model/military_services.h"

namespace {

/** Rank incomes of the F.E.D.: rank 2, 3, 4, any other. */
constexpr int32_t FED_RANK_INCOME[5] = {100, 100, 120, 140, 160};
/** Planets and cities beyond these add no bureaucracy. */
constexpr int32_t BUREAUCRACY_PLANETS_MAX = 500;
constexpr int32_t BUREAUCRACY_CITIES_MAX = 2000;
/** Turns after which the empire's age adds no more bureaucracy and corruption. */
constexpr int32_t ECONOMY_AGE_TURNS_MAX = 500;
/** Rampant bureaucracy doublings that count; more is out of range. */
constexpr int32_t RAMPANT_BUREAUCRACY_MAX = 3;
/** Budget levels of each budget (index 0 holds none). */
constexpr int32_t BUDGET_LEVEL_MAX[BUDGET_COUNT] = {0, 4, 4, 5, 3, 5, 6};
/** Army budget by level: maximum ground troops percent and reinforcement speed. */
constexpr int32_t ARMY_BUDGET_PERCENT[5] = {50, 80, 100, 120, 150};
constexpr int32_t ARMY_REINFORCEMENT_SPEED[5] = {1, 2, 2, 2, 4};
/** Fleet budget by level: change of the commanded squadrons. */
constexpr int32_t FLEET_BUDGET_SQUADRONS[5] = {-30, 0, 10, 20, 30};
/** Science budget by level: research points change. */
constexpr int32_t SCIENCE_BUDGET_PERCENT[4] = {-30, 0, 10, 20};

/** The Empire's turn count for the age of the empire (an old empire counts 100 more), at most 500. */
int32_t economyAgeTurns()
{
    int64_t t = game.turn;
    if (game.empireAge == EMPIREAGE_OLD) t += EMPIREAGE_OLD_TURNS;
    return static_cast<int32_t>(std::clamp<int64_t>(t, INT32_MIN, ECONOMY_AGE_TURNS_MAX));
}

/** Salary totals, corruption of persons and the bureaucrats' reduction, salaries refreshed. */
void economyPersonnelTotals()
{
    int64_t governors = 0, courtiers = 0, officers = 0;
    double cCourtiers = 0.0, cGovernors = 0.0, cOfficers = 0.0, cOthers = 0.0, bureaucrats = 0.0;
    const int32_t persons = personnelCount();
    for (int32_t i = 1; i < persons; ++i) {
        CPersonnel& person = personnel[static_cast<size_t>(i)];
        if (!person.alive) continue;
        person.updateSalary();
        const int32_t salary = person.salary;
        const bool governor = person.office == OFFICE_GOVERNOR;
        const bool courtier = person.courtier != 0;
        const bool officer = person.officer != 0;
        if (governor) governors += salary;
        if (courtier) courtiers += salary;
        if (officer) officers += salary;
        const double corruption = person.getCorruptionFactor();
        if (courtier) cCourtiers += corruption;
        else if (governor) cGovernors += corruption;
        else if (officer) cOfficers += corruption;
        else cOthers += corruption;
        bureaucrats -= person.getBureaucratBonus();
    }
    game.salaryGovernors = clampToInt32(governors);
    game.salaryCourtiers = clampToInt32(courtiers);
    game.salaryOfficers = clampToInt32(officers);
    game.corruptionFromCourtiers = static_cast<float>(cCourtiers);
    game.corruptionFromGovernors = static_cast<float>(cGovernors);
    game.corruptionFromOfficers = static_cast<float>(cOfficers);
    game.corruptionFromOthers = static_cast<float>(cOthers);
    game.bureaucracyFromOfficials = static_cast<float>(bureaucrats);
}

/** Bureaucracy upkeep from the size and age of the Empire (stored in bureaucracyCost). */
void economyBureaucracy()
{
    const COwner& empire = owners[OWNER_EMPIRE];
    const double base = economyBureaucracyBase(empire.planetCount, empire.cityCount, game.difficulty, economyAgeTurns(),
                                               game.rampantBureaucracyCount, isReform(REFORM_ADMINISTRATION));
    const double percent = ECONOMY_CENTRALIZATION_WEIGHT * static_cast<double>(gameCentralization()) +
                           empire.OSTAT[OSTAT_BUREAUCRACY] + static_cast<double>(game.bureaucracyFromOfficials) + 100.0;
    game.bureaucracyCost = std::max(0, truncateToInt32(percent * base / 100.0));
}

/** Total corruption percent from every source (stored in corruptionPercent). */
void economyCorruption()
{
    game.corruptionBase = economyCorruptionBase(economyAgeTurns(), isReform(REFORM_JUDICIAL));
    float total = game.corruptionFromCourtiers + game.corruptionFromGovernors + game.corruptionFromOfficers +
                  game.corruptionFromOthers + game.corruptionBase + game.justiceCorruption + game.corruptionFromLaws +
                  game.corruptionFromTechnologies + game.corruptionFromEvents + game.corruptionFromUnknown;
    if (councilBillInEffect(BILL_JUDICIAL_PREROGATIVES)) total += COUNCIL_CORRUPTION;
    game.corruptionPercent = std::isnan(total) ? 0.0f : std::max(0.0f, total);
}

}  // namespace

// [SECTION] Rules of their own inputs

/** age x difficulty x size, doubled per rampant bureaucracy (at most three times), halved by
 *  the Administration reform. */
double economyBureaucracyBase(int32_t planets, int32_t cities, int32_t difficulty, int32_t ageTurns, int32_t rampant,
                              bool administrationReform)
{
    const double p = std::clamp(planets, 0, BUREAUCRACY_PLANETS_MAX);
    const double c = std::clamp(cities, 0, BUREAUCRACY_CITIES_MAX);
    const double size = 2.0 * (c + 3.0 * p);
    const double difficultyFactor = 1.0 + (difficulty - 4) * 0.1;
    const double age = 1.0 + 0.007 * ageTurns;
    double base = age * difficultyFactor * size;
    if (rampant > RAMPANT_BUREAUCRACY_MAX)
        logFatalError("baseBureaucracy GVAL_BUREAUCRACY_RAMPARTBUREUCRACYINEFFECT_COUNT out of range!\n");
    for (int32_t k = 0; k < std::min(rampant, RAMPANT_BUREAUCRACY_MAX); ++k) base *= 2.0;
    if (administrationReform) base /= 2.0;
    return base;
}

/** 15 + 0.02 per turn of age, halved by the Judicial reform. */
float economyCorruptionBase(int32_t ageTurns, bool judicialReform)
{
    float base = 15.0f + 0.02f * static_cast<float>(ageTurns);
    if (judicialReform) base /= 2.0f;
    return base;
}

/** OSTAT 9, less 20 without the "Taxes approval" bill. */
int32_t economyTaxEfficiencyUncapped(int32_t taxEfficiency, bool taxesApproved)
{
    return clampToInt32(static_cast<int64_t>(taxEfficiency) + (taxesApproved ? 0 : COUNCIL_TAX_EFFICIENCY_PENALTY));
}

/** 70, or 100 with the Fiscal reform. */
int32_t economyTaxEfficiencyCap(bool fiscalReform)
{
    return fiscalReform ? ECONOMY_TAX_EFFICIENCY_CAP_REFORM : ECONOMY_TAX_EFFICIENCY_CAP;
}

/** A house's part of the pool: shares x pool / the positive shares of all houses (0 without shares). */
int32_t economyFedSharePart(int32_t shares, int32_t pool, int64_t sharesSum)
{
    if (sharesSum <= 0 || shares <= 0) return 0;
    return clampToInt32(static_cast<int64_t>(shares) * pool / sharesSum);
}

/** 120, 140, 160 for ranks 2, 3, 4; 100 for any other rank. */
int32_t economyFedRankIncome(int32_t rank)
{
    return (rank >= 2 && rank <= 4) ? FED_RANK_INCOME[rank] : FED_RANK_INCOME[0];
}

/** The chance in percent that the aristocracy tax costs a house 1 opinion: 0, 10, 20, 30, 40. */
int32_t economyAristocracyOpinionChance(int32_t level)
{
    return std::clamp(level, TAX_LEVEL_MIN, TAX_LEVEL_MAX) * 10 - 10;
}

// [SECTION] Income

/** Economy points of an output in tiers, truncated after each tier. */
int32_t economyPointsOf(int32_t output)
{
    struct Tier {
        int64_t from, to;
        double rate;
    };
    static const Tier TIERS[] = {
        {100000, 200000, 0.75}, {200000, 300000, 0.5}, {300000, 500000, 0.25}, {500000, INT64_MAX, 0.2}};
    const int64_t a = output;
    int64_t points = std::min<int64_t>(a, 100000);
    for (const Tier& t : TIERS) {
        if (a <= t.from) break;
        points = static_cast<int64_t>(static_cast<double>(points) +
                                      static_cast<double>(std::min(a, t.to) - t.from) * t.rate);
    }
    return clampToInt32(points);
}

/** Economy points of the Empire's economy output. */
int32_t economyPoints() { return economyPointsOf(owners[OWNER_EMPIRE].economyPoints); }

/** One tax's part at a level: trunc(trunc(trunc((level + 3) x E x f) x 0.007) x difficulty). */
int32_t economyBaseTaxPart(int32_t tax, int32_t level)
{
    static const double SHARE[3] = {0.5, 0.4, 0.3};
    if (tax < TAX_POPULATION || tax > TAX_ARISTOCRACY) return 0;
    const double t = std::trunc(
        static_cast<double>((std::clamp(level, TAX_LEVEL_MIN, TAX_LEVEL_MAX) + 3LL) * economyPoints()) * SHARE[tax]);
    const double scaled = std::trunc(t * ECONOMY_TAX_FACTOR);
    return truncateToInt32(scaled * (1.0 - (game.difficulty - 4) * ECONOMY_TAX_DIFFICULTY_STEP));
}

/** The three taxes of the economy points, scaled by 0.007 and by the difficulty. */
int32_t economyBaseTax()
{
    static const double SHARE[3] = {0.5, 0.4, 0.3};
    const int64_t E = economyPoints();
    double t = 0.0;
    for (int32_t tax = TAX_POPULATION; tax <= TAX_ARISTOCRACY; ++tax)
        t = std::trunc(t + static_cast<double>((economyTaxLevel(tax) + 3LL) * E) * SHARE[tax]);
    t = std::trunc(t * ECONOMY_TAX_FACTOR);
    return truncateToInt32(t * (1.0 - (game.difficulty - 4) * ECONOMY_TAX_DIFFICULTY_STEP));
}

/** Active, civilized, with relations with the Empire, a major or minor race, not the Empire. */
bool economyIsTradePartner(int32_t owner)
{
    if (owner < 0 || owner >= OWNER_SLOTS || owner == OWNER_EMPIRE) return false;
    const COwner& o = owners[owner];
    return ownerIsActive(o) && o.civilized && ownerHasRelationsWithEmpire(o) && (o.majorRace || o.minorRace);
}

namespace {
/** A partner's trade before truncation: output x 0.01 x trade value / 100. */
double economyTradeValueExact(int32_t owner)
{
    return static_cast<double>(owners[owner].economyPoints) * ECONOMY_TRADE_SCALE *
           (static_cast<double>(diplomacyTradeValuePercent(owner)) / 100.0);
}
}  // namespace

/** trunc(output x 0.01 x trade value / 100), as the Trade tab lists it. */
int32_t economyTradeValue(int32_t owner)
{
    if (owner < 0 || owner >= OWNER_SLOTS) return 0;
    return truncateToInt32(economyTradeValueExact(owner));
}

/** The running sum of the partners' trade values, truncated after each partner, times the
 *  trade efficiency. */
int32_t economyTradeIncome()
{
    double s = 0.0;
    for (int32_t o = 0; o < OWNER_SLOTS; ++o)
        if (economyIsTradePartner(o)) s = std::trunc(s + economyTradeValueExact(o));
    const double income = s * static_cast<double>(owners[OWNER_EMPIRE].OSTAT[OSTAT_TRADE_EFFICIENCY]) / 100.0;
    return std::max(0, truncateToInt32(income));
}

/** 5 % of the output of every partner paying tribute. */
int32_t economyTributeIncome()
{
    int64_t s = 0;
    for (int32_t o = 0; o < OWNER_SLOTS; ++o)
        if (economyIsTradePartner(o) && owners[o].payingTribute == 1)
            s += truncateToInt32(static_cast<double>(owners[o].economyPoints) * ECONOMY_TRIBUTE_RATE);
    return std::max(0, clampToInt32(s));
}

// [SECTION] Expenses

/** Buildings of the kind beyond the free ones, times the kind's upkeep. */
CEconomyUpkeep economyInfrastructureUpkeepOf(int32_t construction)
{
    CEconomyUpkeep u;
    int32_t each = 0;
    if (construction == CONSTRUCTION_STARBASE) each = ECONOMY_UPKEEP_STARBASE;
    if (construction == CONSTRUCTION_FORTRESS) each = ECONOMY_UPKEEP_FORTRESS;
    if (construction == CONSTRUCTION_COMMTOWER) each = ECONOMY_UPKEEP_COMMTOWER;
    if (each == 0) return u;
    u.count = game.pairs[construction].count;
    u.free = game.pairs[construction].freeUpkeep;
    u.cost = clampToInt32(std::max<int64_t>(0, static_cast<int64_t>(u.count) - u.free) * each);
    return u;
}

/** Fortress worlds, starbases and communication towers beyond the free ones. */
int32_t economyInfrastructureUpkeep()
{
    int64_t total = 0;
    for (int32_t kind : {CONSTRUCTION_FORTRESS, CONSTRUCTION_STARBASE, CONSTRUCTION_COMMTOWER})
        total += economyInfrastructureUpkeepOf(kind).cost;
    return clampToInt32(total);
}

// [SECTION] The balance

/** Every term of the balance from the state and the stored corruption, bureaucracy and salaries. */
void economyBalanceCompute(CEconomyBalance& b)
{
    const COwner& empire = owners[OWNER_EMPIRE];
    b = CEconomyBalance();
    b.economyPoints = economyPoints();
    b.baseTax = economyBaseTax();
    b.taxEfficiencyUncapped =
        economyTaxEfficiencyUncapped(empire.OSTAT[OSTAT_TAX_EFFICIENCY], councilBillInEffect(BILL_TAXES_APPROVAL));
    b.taxEfficiencyCap = economyTaxEfficiencyCap(isReform(REFORM_FISCAL));
    b.taxEfficiency = std::clamp(b.taxEfficiencyUncapped, 0, b.taxEfficiencyCap);
    b.effectiveTax = clampToInt32(static_cast<int64_t>(b.taxEfficiency) * b.baseTax / 100);
    b.trade = economyTradeIncome();
    b.tribute = economyTributeIncome();
    b.extraIncome = game.extraIncome;
    const int64_t gross = static_cast<int64_t>(b.effectiveTax) + b.trade + b.extraIncome + b.tribute;
    const int64_t kept = 100 - static_cast<int64_t>(truncateToInt32(game.corruptionPercent));
    const int64_t net = gross * kept / 100;
    b.grossIncome = clampToInt32(gross);
    b.netIncome = clampToInt32(net);
    b.corruptionLoss = clampToInt32(gross - net);

    b.budgetExerted = economyBudgetExertedCost();
    b.bureaucracy = game.bureaucracyCost;
    b.squadrons = std::max(0, game.activeSquadronsUpkeep);
    b.infrastructure = economyInfrastructureUpkeep();
    b.projects = projectsUpkeep();
    b.treaties = truncateToInt32(game.treatiesCost);
    const int64_t salaries = static_cast<int64_t>(game.salaryGovernors) + game.salaryCourtiers + game.salaryOfficers;
    b.salaries = clampToInt32(salaries);
    const int64_t expenses = static_cast<int64_t>(b.budgetExerted) + b.bureaucracy + b.squadrons + b.infrastructure +
                             b.projects + b.treaties + salaries;
    b.expenses = clampToInt32(expenses);
    b.balance = clampToInt32(net - expenses);
}

/** The money balance of the turn; refreshes and stores salaries, corruption, bureaucracy
 *  and the cost of the exerted budget first. */
int32_t economyTurnBalance()
{
    economyPersonnelTotals();
    economyBureaucracy();
    economyCorruption();
    game.budgetExertedCost = economyBudgetExertedCost();
    CEconomyBalance b;
    economyBalanceCompute(b);
    return b.balance;
}

/** The bureaucracy upkeep of the last balance. */
int32_t economyBureaucracyCost() { return game.bureaucracyCost; }

/** 2 % of the economy points. */
int32_t economyFedPool() { return truncateToInt32(static_cast<double>(economyPoints()) * ECONOMY_FED_RATE); }

/** Each house's share of the pool by its F.E.D. shares, and its rank income; paid into the
 *  houses' treasuries, not out of the Empire's. */
void economyFedDividendsTurn()
{
    const int32_t pool = economyFedPool();
    int64_t sum = 0;
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) sum += std::max(0, houseGetAttribute(h, HOUSEATTR_FED_SHARES));
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) {
        CHouse& house = houses[h];
        const int32_t sharePart = economyFedSharePart(houseGetAttribute(h, HOUSEATTR_FED_SHARES), pool, sum);
        const int32_t rankIncome = economyFedRankIncome(houseGetRank(h));
        house.fedDividend = sharePart;
        house.rankIncome = rankIncome;
        house.income = clampToInt32(static_cast<int64_t>(sharePart) + rankIncome);
        houseAddWealth(h, house.income);
    }
}

// [SECTION] Taxes and budget

/** The stored tax level, read within 1..5. */
int32_t economyTaxLevel(int32_t tax)
{
    if (tax < TAX_POPULATION || tax > TAX_ARISTOCRACY) return TAX_LEVEL_MIN;
    return std::clamp<int32_t>(game.taxLevels[tax], TAX_LEVEL_MIN, TAX_LEVEL_MAX);
}

/** Stores a tax level; taxes may change at any time. */
bool economySetTaxLevel(int32_t tax, int32_t level)
{
    if (tax < TAX_POPULATION || tax > TAX_ARISTOCRACY || level < TAX_LEVEL_MIN || level > TAX_LEVEL_MAX) {
        logError("economySetTaxLevel: bad tax (%d) or level (%d) - ABORTED\n", tax, level);
        return false;
    }
    game.taxLevels[tax] = static_cast<uint8_t>(level);
    return true;
}

/** The highest level of the budget. */
int32_t economyBudgetLevelMax(int32_t budget)
{
    if (budget < BUDGET_ARMY || budget >= BUDGET_COUNT) return 0;
    return BUDGET_LEVEL_MAX[budget];
}

/** The chosen level within 0..max. */
int32_t economyBudgetLevel(int32_t budget)
{
    return std::clamp<int32_t>(budget >= BUDGET_ARMY && budget < BUDGET_COUNT ? game.budgetLevels[budget] : 0, 0,
                               economyBudgetLevelMax(budget));
}

/** Army, administration, infrastructure and palace cost their level; fleet and science twice. */
int32_t economyBudgetLevelCost(int32_t budget, int32_t level)
{
    return (budget == BUDGET_FLEET || budget == BUDGET_SCIENCE) ? 2 * level : level;
}

/** The points of the six chosen levels. */
int32_t economyBudgetPointsUsed()
{
    int32_t used = 0;
    for (int32_t budget = BUDGET_ARMY; budget < BUDGET_COUNT; ++budget)
        used += economyBudgetLevelCost(budget, economyBudgetLevel(budget));
    return used;
}

/** 12, or 13 with the free-budget-point perk. */
int32_t economyBudgetPointsAvailable()
{
    return ECONOMY_BUDGET_POINTS + (game.EMPIREPERK[EMPIREPERK_FREE_BUDGET_POINT] ? 1 : 0);
}

/** u x excess, more from 4 and from 7 points over; halved by the Budget Accounting Bureau. */
int32_t economyBudgetExertedCost()
{
    const int64_t x = economyBudgetPointsUsed() - economyBudgetPointsAvailable();
    const int64_t u = 6LL * std::max(0, owners[OWNER_EMPIRE].planetCount) + 300;
    int64_t cost = u * x;
    if (x > 3) cost += u * (x - 3);
    if (x > 6) cost += u * (x - 6);
    cost = std::max<int64_t>(0, cost);
    if (game.projectState[PROJECT_BUDGET_ACCOUNTING] == PROJECTSTATE_COMPLETED) cost /= 2;
    return clampToInt32(cost);
}

/** Changes left this season, or a negative treasury. */
bool economyBudgetEditable()
{
    return int64_t{game.budgetChangesAllowed} - game.budgetChangesUsed > 0 || game.treasury < 0;
}

/** Chooses a level while editable and marks the budget changed when it differs from the applied levels. */
bool economySetBudgetLevel(int32_t budget, int32_t level)
{
    if (budget < BUDGET_ARMY || budget >= BUDGET_COUNT || level < 0 || level > economyBudgetLevelMax(budget)) {
        logError("economySetBudgetLevel: bad budget (%d) or level (%d) - ABORTED\n", budget, level);
        return false;
    }
    if (!economyBudgetEditable()) return false;
    game.budgetLevels[budget] = static_cast<uint8_t>(level);
    game.budgetChanged = 0;
    for (int32_t b = BUDGET_ARMY; b < BUDGET_COUNT; ++b)
        if (game.budgetLevels[b] != game.budgetLevelsApplied[b]) game.budgetChanged = 1;
    return true;
}

/** Puts the chosen levels into effect and derives their values. */
void economyApplyBudgetLevels()
{
    for (CGamePair& pair : game.pairs) pair.freeUpkeep = 0;
    std::copy(std::begin(game.budgetLevels), std::end(game.budgetLevels), std::begin(game.budgetLevelsApplied));
    if (game.budgetChanged) {
        if (game.budgetChangesUsed < INT32_MAX) ++game.budgetChangesUsed;
        game.budgetChanged = 0;
    }
    game.scienceBudgetPercent = SCIENCE_BUDGET_PERCENT[economyBudgetLevel(BUDGET_SCIENCE)];

    const int32_t army = economyBudgetLevel(BUDGET_ARMY);
    COwner& empire = owners[OWNER_EMPIRE];
    game.armyBudgetPercent = ARMY_BUDGET_PERCENT[army];
    game.armyReinforcementSpeed = ARMY_REINFORCEMENT_SPEED[army];
    empire.maxTroops = game.armyBudgetPercent;
    empire.maxTroopsHome = 3 * game.armyBudgetPercent;
    empire.maxDefencesHome = 10 * (army + 1);
    empire.maxDefences = 5 * (army + 1);
    game.invasionTroopsPerTurn = 5 * army + 10;
    game.maxDefenceInstallations = 5 * (army + 1);

    game.fleetBudgetSquadrons = FLEET_BUDGET_SQUADRONS[economyBudgetLevel(BUDGET_FLEET)];
    game.ministriesBudgetModifier = (economyBudgetLevel(BUDGET_ADMINISTRATION) - 1) * 8;
    game.heraldicBudgetPercent = economyBudgetLevel(BUDGET_PALACE) * 15;

    const int32_t infrastructure = economyBudgetLevel(BUDGET_INFRASTRUCTURE);
    game.infrastructureBudgetPercent = (infrastructure - 1) * 5;
    game.pairs[CONSTRUCTION_STARBASE].freeUpkeep = infrastructure + 2;
    game.pairs[CONSTRUCTION_COMMTOWER].freeUpkeep = 1 + infrastructure / 2;

    const int32_t P = economyTaxLevel(TAX_POPULATION);
    const int32_t I = economyTaxLevel(TAX_INDUSTRY);
    const int32_t A = economyTaxLevel(TAX_ARISTOCRACY);
    game.taxLocalBudgetPercent = 5 * (8 - P - 3 * I);
    game.happinessSources[HAPPINESSSOURCE_TAXES] = 2 * (20 - 5 * P - 4 * I - A);
}

/** The budget levels, then the aristocracy tax: each house 2..7 loses 1 opinion with a
 *  chance of 0, 10, 20, 30 or 40 % by the tax level (the Royal House never). */
void economyPoliciesTurn()
{
    economyApplyBudgetLevels();
    const int32_t chance = economyAristocracyOpinionChance(economyTaxLevel(TAX_ARISTOCRACY));
    for (int32_t h = HOUSE_FIRST_GREAT; h <= HOUSE_LAST; ++h)
        if (randomRange(1, 100) <= chance)
            houseSetAttribute(h, HOUSEATTR_OPINION_BASE, addSat(houseGetAttribute(h, HOUSEATTR_OPINION_BASE), -1));
}

// [SECTION] Manufacturing

/** trunc(economy output x 0.005). */
int32_t economyManufacturingCapacity()
{
    return truncateToInt32(static_cast<double>(owners[OWNER_EMPIRE].economyPoints) * ECONOMY_MANUFACTURING_FACTOR);
}

/** Refined minerals / capacity; 0 when there are no minerals or no capacity. */
float economyMineralsAvailability()
{
    const int32_t capacity = economyManufacturingCapacity();
    const int32_t refined = owners[OWNER_EMPIRE].refinedMinerals;
    if (capacity <= 0 || refined <= 0) return 0.0f;
    return static_cast<float>(static_cast<double>(refined) / capacity);
}
