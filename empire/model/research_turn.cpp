// research_turn.cpp: the research turn: the Empire's research points and each field's
// share, the technologies' costs, the queues and the automatic queueing, the
// completions with their reports, the research set-up of a new game and of a load,
// and the randomiser that redraws the technologies' levels inside their tiers.
#include "empire/model/research.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/dice.h"
#include "engine/core/log.h"
#include "engine/core/shuffle.h"
#include "engine/core/utf8.h"
#include "game/model/app_values.h"
#include "game/model/records.h"
#include "game/model/report.h"
#include "game/model/rules.h"
#include "menus/model/menus_services.h"

namespace {

/** Planet term of the research points. */
constexpr int32_t POINTS_PLANETS_CAP = 300;
constexpr float POINTS_PER_PLANET = 0.01f;
constexpr int32_t POINTS_CORE_WORLDS_CAP = 100;
constexpr float POINTS_PER_CORE_WORLD = 0.1f;
constexpr int32_t POINTS_CITIES_FLAT = 10000;  // above this many cities the city term is flat
constexpr float POINTS_CITIES_FLAT_VALUE = 110.0f;
constexpr float POINTS_PER_CITY = 0.01f;
constexpr int32_t POINTS_CITIES_DOUBLE = 1000;  // cities up to this count twice
constexpr int32_t POINTS_POPULATION_CAP = 100000;
constexpr int32_t POINTS_POPULATION_STEP = 10000;
constexpr float POINTS_PLANET_SCALE = 0.25f;
/** Laboratory efficiency: base + per laboratory, percent. */
constexpr int32_t EFFICIENCY_BASE = 80;
constexpr int32_t EFFICIENCY_PER_LABORATORY = 20;
/** Cost of a level: (2 x level + 3) x 100 research points. */
constexpr float COST_PER_STEP = 100.0f;
/** Sociology levels researched by the dynasty perk "Sociologists". */
constexpr int32_t SOCIOLOGISTS_LEVEL = 3;
/** The randomiser: redraws of one technology before it is given up. */
constexpr int32_t RANDOMIZE_TRIES_MAX = 10000;
/** Energy levels that only the three theories may hold. */
constexpr int32_t ENERGY_THEORY_LEVELS[] = {1, 4, 8};
/** Length of the "No research queued" text. */
constexpr size_t NO_QUEUE_TEXT_MAX = 1023;

/** A float truncated toward zero into int32 (clamped; NaN gives 0). */
int32_t researchTruncate(float v)
{
    if (!(v == v)) return 0;
    if (v >= 2147483520.0f) return INT32_MAX;
    if (v <= -2147483648.0f) return INT32_MIN;
    return static_cast<int32_t>(v);
}

/** Whether the level is one that only an Energy theory may hold. */
bool researchIsTheoryLevel(int32_t level)
{
    for (int32_t l : ENERGY_THEORY_LEVELS)
        if (l == level) return true;
    return false;
}

/** Whether tier row may take level j in field f (the Energy theory levels only go to a
 *  tier of exactly that level). */
bool researchTierTakes(const CTechLevelTier& tier, int32_t field, int32_t j)
{
    if (j < tier.minLevel || j > tier.maxLevel) return false;
    if (field == RESEARCHFIELD_ENERGY && researchIsTheoryLevel(j)) return tier.minLevel == j && tier.maxLevel == j;
    return true;
}

/** Removes a technology from its field's queue: the ones after it move up by one. */
void researchDequeue(CResearch& tech)
{
    const int32_t position = tech.queuePosition;
    if (position <= 0) {
        tech.queuePosition = 0;
        return;
    }
    for (CResearch& t : researchTechs)
        if (t.field == tech.field && t.queuePosition > position) --t.queuePosition;
    tech.queuePosition = 0;
}

/** Whether the auto-queue may fill empty queues: the option, or no manual research. */
bool researchAutoQueueAllowed() { return optionAutoQueueTechnologies() || !rules.coreRules[CORERULE_MANUAL_RESEARCH]; }

/** One field's step of the research turn; sets queued and open as the scan saw them. */
void researchFieldTurn(int32_t f, bool& queued, bool& open)
{
    CResearchField& field = researchFields[static_cast<size_t>(f)];
    field.accumulated = static_cast<int32_t>(
        std::clamp<int64_t>(int64_t{field.accumulated} + field.pointsPerTurn, INT32_MIN, INT32_MAX));
    queued = open = false;
    for (size_t id = 0; id < researchTechs.size(); ++id) {
        CResearch& t = researchTechs[id];
        if (t.field != f) continue;
        if (t.queuePosition > 0) queued = true;
        if (t.enabled && !t.researched) open = true;
        if (t.queuePosition != 1) continue;
        const int32_t price = researchTechPrice(static_cast<int32_t>(id));
        if (field.accumulated < price) continue;
        field.accumulated -= price;
        researchMarkResearched(static_cast<int32_t>(id));
        researchRecalcEmpireBonuses(true);
        researchComputePoints();
        reportAddPictureValues(REPORT_KIND_RESEARCH, REPORT_PIC_RESEARCH, f, static_cast<int32_t>(id), "Research",
                               "New technology '%s' from the %s field has been researched.", t.name, field.name);
        break;
    }
}

}  // namespace

// [SECTION] Points and costs

/** The Empire's research points and every field's share. */
void researchComputePoints()
{
    CGame& g = game;
    const COwner& empire = owners[OWNER_EMPIRE];
    const int32_t P = std::max(0, empire.planetCount);
    const int32_t K = std::max(0, g.coreWorlds);
    const int32_t C = std::max(0, empire.cityCount);
    const int32_t Q = std::max(0, empire.populationOwnRace);

    g.empirePoints = RESEARCH_EMPIRE_POINTS;
    float x = static_cast<float>(std::min(P, POINTS_PLANETS_CAP)) * POINTS_PER_PLANET +
              static_cast<float>(std::min({P, K, POINTS_CORE_WORLDS_CAP})) * POINTS_PER_CORE_WORLD;
    if (C > POINTS_CITIES_FLAT) x += POINTS_CITIES_FLAT_VALUE;
    else
        x += static_cast<float>(C) * POINTS_PER_CITY +
             static_cast<float>(std::min(C, POINTS_CITIES_DOUBLE)) * POINTS_PER_CITY;
    x += static_cast<float>(std::min(Q, POINTS_POPULATION_CAP) / POINTS_POPULATION_STEP);
    g.planetPoints = x * POINTS_PLANET_SCALE;

    const float base = g.planetPoints + RESEARCH_EMPIRE_POINTS + g.researchFromBlueSuns + g.researchFromBlackHoles;
    const float percent =
        100.0f + static_cast<float>(g.scienceBudgetPercent) + static_cast<float>(g.researchBonusPercent);
    g.researchPointsPerTurn = researchTruncate(base * percent / 100.0f);

    for (int32_t f = 1; f <= RESEARCHFIELD_LAST && static_cast<size_t>(f) < researchFields.size(); ++f) {
        CResearchField& field = researchFields[static_cast<size_t>(f)];
        field.efficiencyPercent = EFFICIENCY_BASE + EFFICIENCY_PER_LABORATORY * field.laboratories;
        field.pointsPerTurn = researchTruncate(static_cast<float>(field.efficiencyPercent) / 100.0f *
                                               static_cast<float>(g.researchPointsPerTurn));
    }
}

/** Every technology's cost: trunc((2 x level + 3) x 100 x researchCostMultiplier). */
void researchComputeTechCosts()
{
    for (CResearch& t : researchTechs)
        t.cost = researchTruncate(static_cast<float>(2 * t.level + 3) * COST_PER_STEP * researchCostMultiplier);
}

// [SECTION] Queues

/** Queues, in every field without a queue and with open technologies, the deepest
 *  reachable one (level at most highestLevel + 1; the first by id among equals). */
void researchAutoQueue()
{
    if (!researchAutoQueueAllowed()) return;
    for (int32_t f = 1; f <= RESEARCHFIELD_LAST && static_cast<size_t>(f) < researchFields.size(); ++f) {
        bool queued = false;
        for (const CResearch& t : researchTechs)
            if (t.field == f && t.enabled && t.queuePosition > 0) queued = true;
        if (queued) continue;
        const int32_t reach = researchFields[static_cast<size_t>(f)].highestLevel + 1;
        CResearch* pick = nullptr;
        for (CResearch& t : researchTechs) {
            if (t.field != f || !t.enabled || t.researched || t.level > reach) continue;
            if (pick == nullptr || t.level > pick->level) pick = &t;
        }
        if (pick != nullptr) pick->queuePosition = 1;
    }
}

/** Researched technologies and rows without a field leave the queues; the rest are
 *  numbered 1, 2, 3 ... in their order (ties by id). */
void researchQueueTidy()
{
    for (CResearch& t : researchTechs)
        if (t.queuePosition < 0 || t.researched || t.field < 1 || t.field > RESEARCHFIELD_LAST) t.queuePosition = 0;
    for (int32_t f = 1; f <= RESEARCHFIELD_LAST; ++f) {
        // Positions already renumbered are kept negative until the field is done.
        int32_t next = 1;
        for (;;) {
            int32_t lowest = 0;
            for (const CResearch& t : researchTechs)
                if (t.field == f && t.queuePosition > 0 && (lowest == 0 || t.queuePosition < lowest))
                    lowest = t.queuePosition;
            if (lowest == 0) break;
            for (CResearch& t : researchTechs)
                if (t.field == f && t.queuePosition == lowest) t.queuePosition = -(next++);
        }
        for (CResearch& t : researchTechs)
            if (t.field == f && t.queuePosition < 0) t.queuePosition = -t.queuePosition;
    }
}

// [SECTION] The turn

/** One research turn. */
void researchEndTurn()
{
    if (researchFields.size() < static_cast<size_t>(RESEARCHFIELD_ROWS)) {
        logFatalError("researchEndTurn - research not set up - ABORTED\n");
        return;
    }
    researchQueueTidy();
    researchComputePoints();
    researchComputeTechCosts();
    researchAutoQueue();

    bool queued[RESEARCHFIELD_ROWS] = {};
    bool open[RESEARCHFIELD_ROWS] = {};
    for (int32_t f = 1; f <= RESEARCHFIELD_LAST; ++f) researchFieldTurn(f, queued[f], open[f]);

    researchAutoQueue();

    bool warn = false;
    for (int32_t f = 1; f <= RESEARCHFIELD_LAST; ++f) warn = warn || (open[f] && !queued[f]);
    if (warn && !optionResearchQueueWarningDisabled()) {
        std::string text = "No research queued in fields: ";
        for (int32_t f = 1; f <= RESEARCHFIELD_LAST; ++f) {
            if (!open[f] || queued[f]) continue;
            text += " ";
            text += researchFields[static_cast<size_t>(f)].name;
        }
        text += ".\n\nYou can disable this notice in options.";
        if (text.size() > NO_QUEUE_TEXT_MAX) utf8Cut(text, NO_QUEUE_TEXT_MAX);
        reportAdd(REPORT_KIND_RESEARCH, "No research queued", "%s", text.c_str());
    }

    researchRecalcEmpireBonuses(true);
}

/** Marks a technology researched: its field's highest level rises, it leaves the queue. */
void researchMarkResearched(int32_t tech)
{
    if (!researchTechValid(tech)) {
        logError("researchMarkResearched - invalid technology (%d) - ABORTED\n", tech);
        return;
    }
    CResearch& t = researchTechs[static_cast<size_t>(tech)];
    t.researched = 1;
    if (researchFieldValid(t.field)) {
        CResearchField& field = researchFields[static_cast<size_t>(t.field)];
        field.highestLevel = std::max(field.highestLevel, t.level);
    }
    researchDequeue(t);
}

/** Marks every enabled technology of level at most maxLevel researched. */
void researchAllTechsUpToLevel(int32_t maxLevel)
{
    for (size_t id = 1; id < researchTechs.size(); ++id) {
        const CResearch& t = researchTechs[id];
        if (t.enabled && t.level <= maxLevel && researchTechValid(static_cast<int32_t>(id)))
            researchMarkResearched(static_cast<int32_t>(id));
    }
}

/** Every technology up to the level, then a research turn (its rebuild). */
void researchDevResearchUpToLevel(int32_t maxLevel)
{
    researchAllTechsUpToLevel(maxLevel);
    researchEndTurn();
}

/** Adds points to the accumulated points of fields 1..5. */
void researchAddFieldPoints(int32_t points)
{
    for (int32_t f = 1; f <= RESEARCHFIELD_LAST && static_cast<size_t>(f) < researchFields.size(); ++f) {
        CResearchField& field = researchFields[static_cast<size_t>(f)];
        field.accumulated = clampToInt32(int64_t{field.accumulated} + points);
    }
}

/** Adds points to the accumulated points of one field 1..5 (logged and ignored otherwise). */
void researchAddPointsToField(int32_t field, int32_t points)
{
    if (field < 1 || field > RESEARCHFIELD_LAST || static_cast<size_t>(field) >= researchFields.size()) {
        logError("[research] researchAddPointsToField - invalid field (%d) - ABORTED\n", field);
        return;
    }
    CResearchField& f = researchFields[static_cast<size_t>(field)];
    f.accumulated = clampToInt32(int64_t{f.accumulated} + points);
}

// [SECTION] New game and load

/** The research set-up of a new game. */
void researchNewGame()
{
    researchDefineTechnologies();
    researchDrawLaboratories();
    if (rules.coreRules[CORERULE_RANDOM_TECHNOLOGIES]) researchRandomizeTechs();
    if (game.customDynasty.dynastyPerkFlags[DYNASTYPERK_SOCIOLOGISTS]) {
        for (size_t id = 0; id < researchTechs.size(); ++id) {
            const CResearch& t = researchTechs[id];
            if (t.enabled && t.field == RESEARCHFIELD_SOCIOLOGY && t.level <= SOCIOLOGISTS_LEVEL)
                researchMarkResearched(static_cast<int32_t>(id));
        }
    }
    researchComputePoints();
    researchComputeTechCosts();
}

/** The research records of a load, before the saved rows replace fields and technologies. */
void researchLoadReset() { researchDefineTechnologies(); }

// [SECTION] The randomiser

/** Redraws every technology's level inside its tier; the Energy theories keep 1, 4, 8. */
void researchRandomizeTechs()
{
    const size_t rows = std::min(researchTechs.size(), techLevelTiers.size());
    if (rows < 2) {
        logError("researchRandomizeTechs() no tiers defined - SKIPPED\n");
        return;
    }
    int32_t order[RESEARCH_TECH_ROWS];
    int32_t n = 0;
    for (int32_t id = 1; id < RESEARCH_TECH_ROWS; ++id) order[n++] = id;
    // The order comes from the shuffle source, not from the game's seed: the same seed may
    // give another tree, and only the unplaced technologies below draw from the dice.
    std::mt19937 twister = shuffleTwister();
    shuffleValues(twister, order, static_cast<size_t>(n));

    for (int32_t f = 1; f <= RESEARCHFIELD_LAST; ++f) {
        for (size_t id = 0; id < rows; ++id) {
            CResearch& t = researchTechs[id];
            if (t.enabled && t.field == f) {
                techLevelTiers[id].placed = 0;
                t.level = 0;
            }
        }
        for (int32_t pass = 0; pass < 2; ++pass) {
            for (int32_t j = 1; j <= RESEARCH_LEVEL_MAX; ++j) {
                for (int32_t k = 0; k < n; ++k) {
                    const size_t id = static_cast<size_t>(order[k]);
                    if (id >= rows) continue;
                    CResearch& t = researchTechs[id];
                    CTechLevelTier& tier = techLevelTiers[id];
                    if (!t.enabled || t.field != f || tier.placed || !researchTierTakes(tier, f, j)) continue;
                    t.level = j;
                    tier.placed = 1;
                    break;
                }
            }
        }
        for (size_t id = 0; id < rows; ++id) {
            CResearch& t = researchTechs[id];
            CTechLevelTier& tier = techLevelTiers[id];
            if (!t.enabled || t.field != f || tier.placed) continue;
            int32_t level = randomRange(tier.minLevel, tier.maxLevel);
            int32_t tries = 1;
            while (!researchTierTakes(tier, f, level) && tries < RANDOMIZE_TRIES_MAX) {
                level = randomRange(tier.minLevel, tier.maxLevel);
                ++tries;
            }
            if (!researchTierTakes(tier, f, level)) {
                logError("researchRandomizeTechs() too many tries! - tech SKIPPED\n");
                level = tier.minLevel;
                for (int32_t j = tier.minLevel; j <= tier.maxLevel; ++j) {
                    if (researchTierTakes(tier, f, j)) {
                        level = j;
                        break;
                    }
                }
            }
            t.level = level;
            tier.placed = 1;
        }
    }
}
