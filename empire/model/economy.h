// economy.h: the Empire's money: economy points, taxes, trade and tribute, corruption,
// bureaucracy, salaries and the other expenses, the balance of each turn, the F.E.D.
// dividends of the noble houses, and the tax and budget levels with what they set.
//
// The end of turn calls economyPoliciesTurn early, and economyTurnBalance then
// economyFedDividendsTurn in its money step (empire_services.h). The finances and
// economy screens read the same terms through economyBalanceCompute and the helpers
// below, so a screen shows exactly what the turn will charge.
#pragma once
#include <cstdint>

#include "empire/model/empire_services.h"

// [SECTION] Constants

/** Base tax: scale, and the change per difficulty level away from 4. */
constexpr double ECONOMY_TAX_FACTOR = 0.007;
constexpr double ECONOMY_TAX_DIFFICULTY_STEP = 0.05;
/** Tax efficiency caps (without the "Taxes approval" bill it falls by
 *  COUNCIL_TAX_EFFICIENCY_PENALTY, the council's). */
constexpr int32_t ECONOMY_TAX_EFFICIENCY_CAP = 70;
constexpr int32_t ECONOMY_TAX_EFFICIENCY_CAP_REFORM = 100;
/** Bureaucracy percent per centralization point. */
constexpr int32_t ECONOMY_CENTRALIZATION_WEIGHT = 3;
/** Trade and tribute per unit of a partner's output; the F.E.D. pool per economy point. */
constexpr double ECONOMY_TRADE_SCALE = 0.01;
constexpr double ECONOMY_TRIBUTE_RATE = 0.05;
constexpr double ECONOMY_FED_RATE = 0.02;
/** Upkeep per turn beyond the free allowance. */
constexpr int32_t ECONOMY_UPKEEP_STARBASE = 25;
constexpr int32_t ECONOMY_UPKEEP_FORTRESS = 50;
constexpr int32_t ECONOMY_UPKEEP_COMMTOWER = 15;
// Great Council bills the economy reads: BILL_TAXES_APPROVAL, BILL_JUDICIAL_PREROGATIVES
// (with their COUNCIL_ constants), and the reforms REFORM_ADMINISTRATION, REFORM_FISCAL
// and REFORM_JUDICIAL: the court's, through its services.
// The project that halves the cost of exerting the budget: PROJECT_BUDGET_ACCOUNTING
// (game/model/deftables.h).
/** Budget points available, and with the free-budget-point perk. */
constexpr int32_t ECONOMY_BUDGET_POINTS = 12;
/** Manufacturing capacity per economy output point. */
constexpr double ECONOMY_MANUFACTURING_FACTOR = 0.005;
/** Tax levels 1 "Very low" .. 5 "Very high". */
constexpr int32_t TAX_LEVEL_MIN = 1;
constexpr int32_t TAX_LEVEL_MAX = 5;

// [SECTION] The balance

/** Every term of one money balance, in the order the turn adds them up. */
struct CEconomyBalance {
    int32_t economyPoints = 0;
    int32_t baseTax = 0;
    int32_t taxEfficiencyUncapped = 0;  ///< OSTAT 9, less 20 without the "Taxes approval" bill
    int32_t taxEfficiencyCap = 0;       ///< 70, or 100 with the Fiscal reform
    int32_t taxEfficiency = 0;          ///< clamped to 0..cap
    int32_t effectiveTax = 0;
    int32_t trade = 0;
    int32_t tribute = 0;
    int32_t extraIncome = 0;
    int32_t grossIncome = 0;
    int32_t corruptionLoss = 0;  ///< gross - net
    int32_t netIncome = 0;
    int32_t budgetExerted = 0;
    int32_t bureaucracy = 0;
    int32_t squadrons = 0;
    int32_t infrastructure = 0;
    int32_t projects = 0;
    int32_t treaties = 0;
    int32_t salaries = 0;
    int32_t expenses = 0;
    int32_t balance = 0;
};

/** One kind of infrastructure upkeep: buildings, how many are free, what the rest costs. */
struct CEconomyUpkeep {
    int32_t count = 0;
    int32_t free = 0;
    int32_t cost = 0;
};

/** Puts the chosen budget and tax levels into effect and derives their values (every turn,
 *  and every frame of the finances screen). */
void economyApplyBudgetLevels();
/** Fills the balance from the current state, with the corruption, bureaucracy and salaries
 *  stored by the last economyTurnBalance; writes nothing (what the finances screen shows). */
void economyBalanceCompute(CEconomyBalance& out);

/** Economy points of the Empire: its economy output in tiers (100 % of the first 100000,
 *  then 75, 50, 25 and 20 %). */
int32_t economyPoints();
/** Economy points of an output in tiers. */
int32_t economyPointsOf(int32_t output);
/** Base tax before efficiency and corruption. */
int32_t economyBaseTax();
/** One tax's part of the base tax at a level (the level buttons' tooltips). */
int32_t economyBaseTaxPart(int32_t tax, int32_t level);
/** Trade income of the turn, never negative. */
int32_t economyTradeIncome();
/** Tribute income of the turn, never negative. */
int32_t economyTributeIncome();
/** Whether an owner is a trade partner of the Empire. */
bool economyIsTradePartner(int32_t owner);
/** A partner's trade value before the trade efficiency. */
int32_t economyTradeValue(int32_t owner);
/** Upkeep of one construction kind (CONSTRUCTION_STARBASE, _FORTRESS, _COMMTOWER). */
CEconomyUpkeep economyInfrastructureUpkeepOf(int32_t construction);
/** Upkeep of all starbases, fortress worlds and communication towers. */
int32_t economyInfrastructureUpkeep();
/** The F.E.D. pool of the turn: 2 % of the economy points. */
int32_t economyFedPool();

// [SECTION] Rules of their own inputs (the turn passes the court's facts)

/** Bureaucracy base before the percent: size x age x difficulty, doubled per rampant
 *  bureaucracy (up to three; four or more is logged), halved by the Administration reform. */
double economyBureaucracyBase(int32_t planets, int32_t cities, int32_t difficulty, int32_t ageTurns, int32_t rampant,
                              bool administrationReform);
/** Base corruption percent: 15 + 0.02 per turn of age, halved by the Judicial reform. */
float economyCorruptionBase(int32_t ageTurns, bool judicialReform);
/** Tax efficiency before its cap: OSTAT 9, less 20 without the "Taxes approval" bill. */
int32_t economyTaxEfficiencyUncapped(int32_t taxEfficiency, bool taxesApproved);
/** Cap of the tax efficiency: 70, or 100 with the Fiscal reform. */
int32_t economyTaxEfficiencyCap(bool fiscalReform);
/** A house's F.E.D. dividend: shares x pool / the sum of positive shares (64-bit; 0 without shares). */
int32_t economyFedSharePart(int32_t shares, int32_t pool, int64_t sharesSum);
/** A house's F.E.D. rank income: 120, 140, 160 for ranks 2, 3, 4; 100 otherwise. */
int32_t economyFedRankIncome(int32_t rank);
/** Chance in percent that the aristocracy tax costs a house 1 opinion in a turn: 0, 10, 20,
 *  30, 40 for levels 1..5; a roll of 1..100 at or below it costs the opinion. */
int32_t economyAristocracyOpinionChance(int32_t level);

// [SECTION] Taxes and budget

/** A tax level in 1..5 (a stored value outside is read as the nearest level). */
int32_t economyTaxLevel(int32_t tax);
/** Sets a tax level (1..5); false for a bad tax or level. */
bool economySetTaxLevel(int32_t tax, int32_t level);
/** Highest level of a budget (army 4, fleet 4, administration 5, science 3,
 *  infrastructure 5, palace 6); 0 for a bad budget. */
int32_t economyBudgetLevelMax(int32_t budget);
/** A chosen budget level within 0..max. */
int32_t economyBudgetLevel(int32_t budget);
/** Budget points a level costs (fleet and science cost twice their level). */
int32_t economyBudgetLevelCost(int32_t budget, int32_t level);
/** Budget points used by the chosen levels. */
int32_t economyBudgetPointsUsed();
/** Budget points available (12, 13 with the free-budget-point perk). */
int32_t economyBudgetPointsAvailable();
/** Cost per turn of the points used beyond those available (halved by the Budget
 *  Accounting Bureau); computed from the chosen levels, never stored by a screen. */
int32_t economyBudgetExertedCost();
/** Whether the budget may be changed now (changes left this season, or a negative treasury). */
bool economyBudgetEditable();
/** Chooses a budget level while the budget is editable; sets budgetChanged when a chosen
 *  level differs from its applied copy. False when refused. */
bool economySetBudgetLevel(int32_t budget, int32_t level);
/** Manufacturing capacity of the Empire: its economy output x 0.005. */
int32_t economyManufacturingCapacity();
/** Refined minerals over the manufacturing capacity; 0 when either is 0. */
float economyMineralsAvailability();

// [SECTION] The economy tab's rules (economy_invest.cpp)

/** Investment kinds of the production tab. */
constexpr int32_t INVEST_FOOD_PROCESSORS = 1;
constexpr int32_t INVEST_MINERAL_REFINERIES = 2;
/** Price of the next investment: the current count x this many credits, and the points. */
constexpr int32_t INVEST_PRICE_PER_COUNT = 10000;
constexpr int32_t INVEST_ADMIN_POINTS = 50;
/** What one investment adds to OSTAT 2 or OSTAT 3 (percent; the bonus rebuild's numbers). */
constexpr int32_t INVEST_FOOD_PROCESSING_STEP = 20;
constexpr int32_t INVEST_MINERAL_REFINING_STEP = 10;

/** The investment counter of a kind (0 for a bad kind). */
int32_t economyInvestCount(int32_t kind);
/** The most the technology allows (OSTAT 12 or 13; 0 for a bad kind). */
int32_t economyInvestMax(int32_t kind);
/** Credits the next investment costs: count x 10000 (64-bit safe, clamped). */
int32_t economyInvestPrice(int32_t kind);
/** Why the next investment is refused, or nullptr when it may be made. Of "Maximum
 *  allowed by our technology.", "Not enough money" and "Not enough administrative points"
 *  the last that applies is given. */
const char* economyInvestRefusal(int32_t kind);
/** Makes one investment (count + 1, its price paid, the tables rebuilt); false when refused. */
bool economyInvest(int32_t kind);

/** The words of the minerals availability, lowest first. */
struct CMineralsAvailability {
    float below;  ///< the ratio this word stands below
    const char* word;
    int32_t colour;  ///< colour id
};
/** The availability's word and colour for refined minerals over the capacity. */
const CMineralsAvailability& economyMineralsAvailabilityWord(float ratio);
/** Manufacturing output of the Empire now: its refined minerals at its capacity. */
int32_t economyManufacturingOutputNow();
