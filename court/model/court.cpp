// court.cpp: the Imperial Court (seats, totals, dominant personality, the houses' court
// influence, the court's turn) and the six ministries (efficiency, contributions, the
// ministries' turn). See court.h.
#include "court/model/court.h"

#include <algorithm>
#include <cstring>

#include "court/model/card_rules.h"
#include "court/model/court_actions.h"
#include "court/model/court_services.h"
#include "court/model/house.h"
#include "court/model/personnel.h"
#include "empire/model/empire_services.h"
#include "engine/core/color_ids.h"
#include "engine/core/dice.h"
#include "engine/core/log.h"
#include "game/model/records.h"
#include "game/model/rules.h"

namespace {

/** Influences at or below this are never given a seat. */
constexpr int32_t COURT_INFLUENCE_UNSEATABLE = -9999999;
/** Game constants of the court's Loyalty and Charisma terms. */
constexpr double COURT_LOYALTY_FACTOR = 2.0;
constexpr double COURT_CHARISMA_FACTOR = 1.0;

/** The ministries' names and palette colours. */
struct CDepartmentRow {
    int32_t id;
    const char* name;
    int32_t colorId;
};
constexpr CDepartmentRow DEPARTMENT_ROWS[] = {
    {DEPARTMENT_TREASURY, "Treasury", COLID_PALEYELLOW},
    {DEPARTMENT_WAR, "War", COLID_CRIMSON},
    {DEPARTMENT_INTERNAL_AFFAIRS, "Internal Affairs", COLID_PALEGREEN},
    {DEPARTMENT_FOREIGN_AFFAIRS, "Foreign Affairs", COLID_CYAN},
    {DEPARTMENT_JUSTICE, "Justice", COLID_LILAC},
    {DEPARTMENT_PROTOCOL, "Protocol", COLID_SAND},
};

/** The row of a ministry 1..6 (nullptr for other ids). */
const CDepartmentRow* departmentRow(int32_t id)
{
    for (const CDepartmentRow& r : DEPARTMENT_ROWS)
        if (r.id == id) return &r;
    return nullptr;
}

/** Whether id is a ministry 1..6. */
bool departmentIdValid(int32_t id) { return id >= DEPARTMENT_FIRST && id <= DEPARTMENT_LAST; }

/** Number of alive courtiers. */
int32_t courtCountCourtiers()
{
    int32_t n = 0;
    for (size_t i = 1; i < personnel.size(); ++i)
        if (personnel[i].alive && personnel[i].courtier) ++n;
    return n;
}

/** Creates courtiers until 24 alive courtiers exist. */
void courtCreateMissing()
{
    for (int32_t n = courtCountCourtiers(); n < COURT_SEATS; ++n) {
        const int32_t id = personnelCreateByOffice(OFFICE_COURTIER);
        const int32_t influence = randomRange(8, 12);
        const int32_t house = randomRange(HOUSE_ROYAL, HOUSE_LAST);
        CPersonnel& p = personnel[static_cast<size_t>(id)];
        p.courtier = 1;
        p.influence = p.influenceTurnStart = influence;
        p.house = static_cast<int8_t>(house);
    }
}

/** The five court groups: names and descriptions (no rule reads or applies them). */
struct CCourtGroup {
    const char* name;
    const char* bonus;
    const char* description;
};
const CCourtGroup COURT_GROUPS[6] = {
    {"???", "", ""},
    {"Administration", "", "Officials who keep the imperial offices running."},
    {"Economy", " * tax income increased by +10%", "Courtiers with a head for trade, taxes and money."},
    {"Law", "", "Jurists and judges of the imperial courts."},
    {"Warfare", "", "Veterans and strategists of the imperial forces."},
    {"Science", "", "Scholars and patrons of the academies."},
};

}  // namespace

// [SECTION] The court

/** Appends courtiers until 24 alive courtiers exist, then assigns the seats. */
void courtFill()
{
    courtCreateMissing();
    courtAssignPositions();
}

/** Seats 1..24 by descending influence (ties: the first in vector order). */
void courtAssignPositions()
{
    for (size_t i = 1; i < personnel.size(); ++i) {
        CPersonnel& p = personnel[i];
        p.courtSeat = 0;
        if (p.influence < p.influenceFloor) p.influence = p.influenceFloor;
    }
    for (int32_t seat = 1; seat <= COURT_SEATS; ++seat) {
        size_t best = 0;
        for (size_t i = 1; i < personnel.size(); ++i) {
            const CPersonnel& p = personnel[i];
            if (!p.alive || !p.courtier || p.courtSeat != 0 || p.influence <= COURT_INFLUENCE_UNSEATABLE) continue;
            if (best == 0 || p.influence > personnel[best].influence) best = i;
        }
        if (best == 0) return;
        personnel[best].courtSeat = seat;
    }
}

/** The dominant personality, the weighted attributes and the terms from them. */
void courtComputeTotals()
{
    int32_t weights[5] = {};  // by personality 2..4; 0 collects courtiers without one
    for (size_t i = 1; i < personnel.size(); ++i) {
        const CPersonnel& p = personnel[i];
        if (!p.alive || !p.courtier) continue;
        int32_t bucket = 0;
        if (p.hasTrait(TRAIT_STUBBORN)) bucket = TRAIT_STUBBORN;
        else if (p.hasTrait(TRAIT_EASYGOING)) bucket = TRAIT_EASYGOING;
        else if (p.hasTrait(TRAIT_COURAGEOUS)) bucket = TRAIT_COURAGEOUS;
        weights[bucket] = truncateToInt32(weights[bucket] + static_cast<double>(p.getCourtRankWeight()));
    }
    const int32_t w2 = weights[TRAIT_COURAGEOUS], w3 = weights[TRAIT_EASYGOING], w4 = weights[TRAIT_STUBBORN];
    int32_t dominant = TRAIT_COURAGEOUS;
    if (w3 > w2 && w3 > w4) dominant = TRAIT_EASYGOING;
    if (w4 > w2 && w4 > w3) dominant = TRAIT_STUBBORN;
    game.courtDominantPersonality = dominant;
    game.courtPersonalityWeights[0] = w2;
    game.courtPersonalityWeights[1] = w3;
    game.courtPersonalityWeights[2] = w4;

    int32_t competence = 0, loyalty = 0, charisma = 0;
    for (size_t i = 1; i < personnel.size(); ++i) {
        CPersonnel& p = personnel[i];
        if (!p.alive || !p.courtier) continue;
        p.updateStats();
        const double w = p.getCourtWeight();
        competence = truncateToInt32(competence + p.competence * w);
        loyalty = truncateToInt32(loyalty + p.loyalty * w);
        charisma = truncateToInt32(charisma + p.charisma * w);
    }
    game.courtCompetence = competence;
    game.courtLoyalty = loyalty;
    game.courtCharisma = charisma;
    game.courtCompetenceTerm = 0;
    game.adminPointsCourt = truncateToInt32((competence - 1100.0) * 0.1 + 30);
    game.rebelPrepCourt = truncateToInt32(-((loyalty - 1000.0) * COURT_LOYALTY_FACTOR / 40));
    game.happinessSources[HAPPINESSSOURCE_COURTIERS] =
        truncateToInt32((charisma - 900.0) * COURT_CHARISMA_FACTOR * 0.2);
}

/** Each house's court influence and the houses' stability term. */
void courtComputeHouseInfluence()
{
    int64_t influence[HOUSE_SLOTS] = {};
    for (size_t i = 1; i < personnel.size(); ++i) {
        const CPersonnel& p = personnel[i];
        if (p.alive && p.courtier && houseIdValid(p.house)) influence[p.house] += courtInfluenceForHouse(p.courtSeat);
    }
    int64_t term = 0;
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) {
        CHouse& house = houses[h];
        house.courtInfluence = truncateToInt32(static_cast<double>(influence[h]));
        term += courtHouseStabilityContribution(h);
    }
    game.stabilityTerms[STABILITYTERM_IMPERIAL_COURT] = truncateToInt32(static_cast<double>(term));
}

/** Seats, totals, the houses' court influence, then every ministry. */
void courtUpdate()
{
    courtAssignPositions();
    courtComputeTotals();
    courtComputeHouseInfluence();
    departmentUpdateAll();
}

/** Administrative points a turn from the Administration budget: (level - 1) x 5. */
int32_t courtAdminPointsFromBudget()
{
    return (game.budgetLevels[BUDGET_ADMINISTRATION] - 1) * COURT_ADMIN_POINTS_PER_BUDGET_LEVEL;
}

/** The court's turn. */
void courtEndTurn()
{
    for (size_t i = 1; i < personnel.size(); ++i) {
        CPersonnel& p = personnel[i];
        p.influenceTurnStart = p.influence;
        if (!p.leaving) continue;
        p.courtier = 0;
        p.leaving = 0;
        std::memset(p.titles, 0, sizeof p.titles);
        p.alive = 0;
        if (p.ministry == 0) continue;
        const int32_t ministry = p.ministry;
        p.ministry = 0;
        departmentUpdate(ministry);
    }
    courtCreateMissing();
    courtAssignPositions();
    courtAssignPositions();
    courtComputeTotals();
    courtComputeHouseInfluence();
    departmentUpdateAll();

    game.adminPointsBills = (councilBillInEffect(BILL_IMPERIAL_ADMINISTRATORS) ? COUNCIL_ADMIN_POINTS_IMPERIAL : 0) +
                            (councilBillInEffect(BILL_LOCAL_ADMINISTRATORS) ? COUNCIL_ADMIN_POINTS_LOCAL : 0);
    game.adminPointsStability = gameStability() >= COURT_STABILITY_THRESHOLD ? COURT_STABILITY_POINTS : 0;
    const double gain = static_cast<double>(courtAdminPointsFromBudget()) + game.adminPointsCourt +
                        game.adminPointsTechnologies + game.adminPointsStability + game.adminPointsBills;
    game.adminPoints = truncateToInt32(game.adminPoints + gain);
}

/** Court rank of a seat. */
int32_t courtRankOfSeat(int32_t seat)
{
    if (seat < 1 || seat > COURT_SEATS) return 0;
    if (seat <= 7) return 1;
    if (seat <= 15) return 2;
    return 3;
}

/** Name of a court rank. */
const char* courtRankGetName(int32_t rank)
{
    switch (rank) {
    case 1: return "1st Rank Elder Courtier";
    case 2: return "2nd Rank Senior Courtier";
    case 3: return "3rd Rank Junior Courtier";
    default: return "???";
    }
}

/** The court groups are a fixed table; defining them checks it is complete. */
void courtGroupsDefine()
{
    for (int32_t g = 1; g <= 5; ++g)
        if (COURT_GROUPS[g].name[0] == '\0') logError("[courtGroupsDefine] group %d has no name\n", g);
}

/** Name of court group 1..5. */
const char* courtGroupGetName(int32_t group) { return (group >= 1 && group <= 5) ? COURT_GROUPS[group].name : "???"; }

// [SECTION] The ministries

/** The lowest index of an alive person heading the ministry. */
int32_t departmentGetMinister(int32_t id)
{
    if (!departmentIdValid(id)) return 0;
    for (size_t i = 1; i < personnel.size(); ++i)
        if (personnel[i].alive && personnel[i].ministry == id) return static_cast<int32_t>(i);
    return 0;
}

/** Recomputes one ministry and the ministries' contributions. */
void departmentUpdate(int32_t id)
{
    if (!departmentIdValid(id)) {
        logError("[departmentUpdate] wrong ID %d - IGNORED\n", id);
        return;
    }
    CDepartment& d = game.departments[id];
    d.efficiency = departmentEfficiencyNow(id).efficiency;
    d.eventChance =
        std::clamp(truncateToInt32(d.efficiency * 3.0), DEPARTMENT_EVENT_CHANCE_MIN, DEPARTMENT_EVENT_CHANCE_MAX);
    courtComputeTotals();

    const double treasury = game.departments[DEPARTMENT_TREASURY].efficiency;
    const double bureaucracy = economyBureaucracyCost();
    game.treasurySavings = truncateToInt32(treasury * 50 + std::min(bureaucracy * 0.5, bureaucracy * treasury * 0.02));
    game.warTacticalBonus = truncateToInt32(game.departments[DEPARTMENT_WAR].efficiency);
    const double internal = game.departments[DEPARTMENT_INTERNAL_AFFAIRS].efficiency;
    game.rebelPrepMinistryPercent = truncateToInt32(-internal * 1.25);
    game.rebelSuppressMinistryPercent = truncateToInt32(internal * 2);
    game.diplomatEfficiencyMinistry = truncateToInt32(game.departments[DEPARTMENT_FOREIGN_AFFAIRS].efficiency * 5.0);
    float justice = -game.departments[DEPARTMENT_JUSTICE].efficiency * 0.5f;
    if (rules.extraRules[EXTRARULE_SURROUNDED_BY_THIEVES]) justice *= 0.5f;
    game.justiceCorruption = justice;
}

/** departmentUpdate for ministries 1..6. */
void departmentUpdateAll()
{
    for (int32_t id = DEPARTMENT_FIRST; id <= DEPARTMENT_LAST; ++id) departmentUpdate(id);
}

/** The ministries' turn. */
void departmentEndTurn()
{
    departmentUpdateAll();
    game.extraIncome = game.treasurySavings;
}

/** The minister of a ministry loses it. */
void departmentFireMinister(int32_t id)
{
    if (!departmentIdValid(id)) {
        logError("[departmentFireMinister] wrong ID %d - IGNORED\n", id);
        return;
    }
    const int32_t minister = departmentGetMinister(id);
    if (minister != 0) {
        CPersonnel& p = personnel[static_cast<size_t>(minister)];
        p.ministry = 0;
        if (!isReform(REFORM_ADMINISTRATION)) p.addBaseStats(0, -1, 0);
        p.updateStats();
    }
    departmentUpdate(id);
}

/** Name of a ministry. */
const char* departmentGetName(int32_t id)
{
    const CDepartmentRow* row = departmentRow(id);
    if (row == nullptr) {
        logError("[departmentGetName] wrong ID %d\n", id);
        return "ERROR";
    }
    return row->name;
}

/** Palette colour id of a ministry. */
int32_t departmentGetColor(int32_t id)
{
    const CDepartmentRow* row = departmentRow(id);
    if (row == nullptr) {
        logError("[departmentGetColor] wrong ID %d\n", id);
        return COLID_BLACK;
    }
    return row->colorId;
}
