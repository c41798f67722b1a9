// empire_check.cpp: the planets, economy and research part of the check of the whole game
// state (see empire_services.h), read from the running game or from the staging copies of
// a load.
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "empire/model/empire_save.h"
#include "empire/model/empire_services.h"
#include "empire/model/projects.h"
#include "empire/model/research.h"
#include "game/model/invariants.h"
#include "game/model/planet_rules.h"
#include "game/model/records.h"
#include "game/model/save_stream.h"

namespace {

/** The corruption of persons by class and their bureaucracy reductions: sums over at most
 *  65,536 persons (the most a saved game holds), each adding at most 103 % (a corrupt
 *  governor of the Empire's only planet with 100,000 cities: (cities x 0.001 + 3) / 1;
 *  a courtier adds 0.4 and takes 0.5 per point of court weight, at most 7). */
constexpr float ECONOMYCHECK_PERSONS_LIMIT = 1.0e7f;
/** Corruption percent from the effect totals of laws, technologies, projects and modifiers:
 *  the definitions' values (a few percent each) over every source. */
constexpr float ECONOMYCHECK_EFFECTS_LIMIT = 1.0e5f;
/** The base corruption: 15 + 0.02 x the empire's age in turns (at most 500). */
constexpr float ECONOMYCHECK_BASE_MAX = 100.0f;
/** The Ministry of Justice's corruption term: minus half its efficiency (the game record's
 *  ministries keep at most 1000). */
constexpr float ECONOMYCHECK_JUSTICE_LIMIT = 1000.0f;
/** The total corruption: never below 0, at most the sum of the terms' bounds. */
constexpr float ECONOMYCHECK_CORRUPTION_MAX =
    4 * ECONOMYCHECK_PERSONS_LIMIT + ECONOMYCHECK_BASE_MAX + 3 * ECONOMYCHECK_EFFECTS_LIMIT + STATEFLOAT_STOCK_LIMIT;
/** The recurring cost of the treaties in force (credits a turn; the diplomacy turn sets it to 0). */
constexpr float ECONOMYCHECK_TREATIES_MAX = 1.0e6f;
/** The planets' rebel support: at most PLANET_REBEL_SUPPORT_MAX on each planet. */
constexpr float ECONOMYCHECK_REBEL_SUPPORT_MAX = static_cast<float>(PLANET_REBEL_SUPPORT_MAX) * PLANET_HARD_NUM;
/** The happiness sources the sum reads as they stand (the base, decadence, consumer goods
 *  and luxuries it works out itself): food, taxes, courtiers, governors, other. */
constexpr int32_t ECONOMYCHECK_HAPPINESS_STORED[] = {HAPPINESSSOURCE_FOOD, HAPPINESSSOURCE_TAXES,
                                                     HAPPINESSSOURCE_COURTIERS, HAPPINESSSOURCE_GOVERNORS,
                                                     HAPPINESSSOURCE_OTHER};

/** The happiness and its stored sources: never below the lowest play gives, which the
 *  planets' loyalty (and so its check) is worked out from. */
std::string happinessBroken(const CGame& g)
{
    for (const int32_t k : ECONOMYCHECK_HAPPINESS_STORED)
        if (g.happinessSources[k] < happinessSourceMin(k))
            return stateCheckFailed("happiness", "source %d at %d below %d", k, g.happinessSources[k],
                                    happinessSourceMin(k));
    if (g.happiness < HAPPINESS_MIN) return stateCheckFailed("happiness", "%d below %d", g.happiness, HAPPINESS_MIN);
    return "";
}

/** The economy's and the rebellion's values. */
std::string economyBroken(const CGameRecordsView& records)
{
    const CGame& g = *records.game;
    const float persons = ECONOMYCHECK_PERSONS_LIMIT;
    const float effects = ECONOMYCHECK_EFFECTS_LIMIT;
    const float stock = STATEFLOAT_STOCK_LIMIT;
    const float rebels = STATEFLOAT_REBEL_POINTS_LIMIT;
    const std::string numbers =
        stateFloatsBroken("economy numbers", nullptr, 0,
                          {{"corruption", g.corruptionPercent, 0.0f, ECONOMYCHECK_CORRUPTION_MAX},
                           {"base corruption", g.corruptionBase, 0.0f, ECONOMYCHECK_BASE_MAX},
                           {"corruption from courtiers", g.corruptionFromCourtiers, 0.0f, persons},
                           {"corruption from governors", g.corruptionFromGovernors, 0.0f, persons},
                           {"corruption from officers", g.corruptionFromOfficers, 0.0f, persons},
                           {"corruption from others", g.corruptionFromOthers, 0.0f, persons},
                           {"bureaucracy from officials", g.bureaucracyFromOfficials, -persons, 0.0f},
                           {"corruption from Justice", g.justiceCorruption, -ECONOMYCHECK_JUSTICE_LIMIT, 0.0f},
                           {"corruption from laws", g.corruptionFromLaws, -effects, effects},
                           {"corruption from technologies", g.corruptionFromTechnologies, -effects, effects},
                           {"corruption from events", g.corruptionFromEvents, -stock, stock},
                           {"corruption from other sources", g.corruptionFromUnknown, -effects, effects},
                           {"treaties cost", g.treatiesCost, 0.0f, ECONOMYCHECK_TREATIES_MAX},
                           {"planets' rebel support", g.planetsRebelSupport, 0.0f, ECONOMYCHECK_REBEL_SUPPORT_MAX},
                           {"rebel preparation", g.rebelPrepLastTotal, -rebels, rebels},
                           {"rebel points from events", g.turnCounters.rebelEventsThisTurn, -rebels, rebels},
                           {"rebel suppression", g.turnCounters.rebelSuppressionThisTurn, -rebels, rebels}});
    if (!numbers.empty()) return numbers;
    const std::string happiness = happinessBroken(g);
    if (!happiness.empty()) return happiness;
    if (g.bureaucracyCost < 0) return stateCheckFailed("economy", "bureaucracy %d", g.bureaucracyCost);
    // The season's budget changes count up from 0 (the finances screen subtracts them
    // from those allowed).
    if (g.budgetChangesUsed < 0)
        return stateCheckFailed("budget changes", "%d used this season, below 0", g.budgetChangesUsed);
    // A project's steps: 0 at a new game, one or two a turn while it runs (the tab
    // subtracts them from the steps that complete it).
    for (int32_t id = 0; id < static_cast<int32_t>(std::size(g.projectProgress)); ++id)
        if (g.projectProgress[id] < 0 || g.projectProgress[id] > PROJECT_PROGRESS_MAX)
            return stateCheckFailed("project progress", "project %d at %d steps outside 0..%d", id,
                                    g.projectProgress[id], PROJECT_PROGRESS_MAX);
    if (g.rebellionActive > 1 || g.tribunalPending > 1)
        return stateCheckFailed("rebellion", "rebellion flag %d, tribunal flag %d", g.rebellionActive,
                                g.tribunalPending);
    if (g.rebellionReadiness < 0 || g.rebelPower < 0)
        return stateCheckFailed("rebellion", "readiness %d, rebel power %d", g.rebellionReadiness, g.rebelPower);
    const COwner& empire = records.owners[OWNER_EMPIRE];
    if (empire.foodProcessingInvestments < 0 || empire.mineralRefiningInvestments < 0)
        return stateCheckFailed("investments", "food processors %d, mineral refineries %d",
                                empire.foodProcessingInvestments, empire.mineralRefiningInvestments);
    for (int32_t i = 1; i < records.planetCount; ++i) {
        const CPlanet& p = records.planets[i];
        if (p.fertility < 0 || p.ore < 0)
            return stateCheckFailed("planet resources", "planet %d fertility %d, ore %d", i, p.fertility, p.ore);
    }
    const int32_t capital = g.capitalPlanet;
    if (capital >= 1 && capital < records.planetCount && records.planets[capital].rebelHeld)
        return stateCheckFailed("rebellion", "the capital %d is held by the rebels", capital);
    for (int32_t i = 1; i < records.planetCount; ++i) {
        const CPlanet& p = records.planets[i];
        if (!p.rebelHeld) continue;
        if (p.owner != OWNER_EMPIRE && g.rebellionActive)
            return stateCheckFailed("rebellion", "rebel planet %d of owner %d", i, p.owner);
        // The rebels take planets only while a rebellion runs; its end frees them all.
        if (!g.rebellionActive)
            return stateCheckFailed("rebellion", "the rebels hold planet %d without a rebellion", i);
    }
    return "";
}

/** The research rows as a load takes them: every row there, texts with their ends, levels,
 *  laboratories, fields and queue positions in range, no researched technology queued,
 *  no negative field points. */
std::string researchBroken(const std::vector<CResearchField>& fields, const std::vector<CResearch>& techs)
{
    if (fields.size() != static_cast<size_t>(RESEARCHFIELD_ROWS) ||
        techs.size() != static_cast<size_t>(RESEARCH_TECH_ROWS))
        return stateCheckFailed("research rows", "%d fields, %d technologies", static_cast<int32_t>(fields.size()),
                                static_cast<int32_t>(techs.size()));
    for (size_t k = 0; k < techs.size(); ++k) {
        const CResearch& t = techs[k];
        const int32_t id = static_cast<int32_t>(k);
        if (!saveTextTerminated(t.name, sizeof t.name))
            return stateCheckFailed("research texts", "technology %d name without its end", id);
        if (t.field < 0 || t.field > RESEARCHFIELD_LAST || t.level < 0 || t.level > RESEARCH_LEVEL_MAX)
            return stateCheckFailed("technologies", "technology %d field %d, level %d", id, t.field, t.level);
        if (t.queuePosition < 0 || t.queuePosition > RESEARCH_TECH_ROWS)
            return stateCheckFailed("research queue", "technology %d position %d", id, t.queuePosition);
        if (t.queuePosition > 0 && t.researched)
            return stateCheckFailed("research queue", "researched technology %d queued", id);
    }
    for (size_t k = 0; k < fields.size(); ++k) {
        const CResearchField& f = fields[k];
        const int32_t id = static_cast<int32_t>(k);
        if (!saveTextTerminated(f.name, sizeof f.name) || !saveTextTerminated(f.description, sizeof f.description))
            return stateCheckFailed("research texts", "field %d name or description without its end", id);
        if (f.highestLevel < 0 || f.highestLevel > RESEARCH_LEVEL_MAX || f.viewLevel < 0 ||
            f.viewLevel > RESEARCH_LEVEL_MAX)
            return stateCheckFailed("research levels", "field %d highest level %d, view level %d", id, f.highestLevel,
                                    f.viewLevel);
        if (f.laboratories < 0 || f.laboratories > RESEARCH_LABORATORIES_MAX)
            return stateCheckFailed("laboratories", "field %d holds %d laboratories", id, f.laboratories);
        if (k > 0 && f.accumulated < 0)
            return stateCheckFailed("research points", "field %d holds %d points", id, f.accumulated);
    }
    return "";
}

}  // namespace

/** The planets, economy and research part of the check of the whole game state. */
std::string empireStateBroken(int32_t copy)
{
    std::string broken = economyBroken(gameRecordsOf(copy));
    if (!broken.empty()) return broken;
    if (copy == STATECOPY_STAGED) return researchBroken(researchLoadStagedFields(), researchLoadStagedTechs());
    return researchBroken(researchFields, researchTechs);
}
