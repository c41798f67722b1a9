// empire_check.cpp: the planets, economy and research part of the check of the whole game
// state (see empire_services.h), read from the running game or from the staging copies of
// a load.
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "empire/model/empire_save.h"
#include "empire/model/empire_services.h"
#include "empire/model/research.h"
#include "game/model/invariants.h"
#include "game/model/records.h"

namespace {

/** The economy's and the rebellion's values. */
std::string economyBroken(const CGameRecordsView& records)
{
    const CGame& g = *records.game;
    int32_t k = 0;
    for (float f : {g.corruptionPercent, g.corruptionBase, g.treatiesCost, g.planetsRebelSupport, g.rebelPrepLastTotal,
                    g.turnCounters.rebelEventsThisTurn, g.turnCounters.rebelSuppressionThisTurn,
                    g.bureaucracyFromOfficials, g.corruptionFromCourtiers, g.corruptionFromGovernors,
                    g.corruptionFromOfficers, g.corruptionFromOthers, g.justiceCorruption, g.corruptionFromLaws,
                    g.corruptionFromTechnologies, g.corruptionFromEvents, g.corruptionFromUnknown}) {
        if (!std::isfinite(f)) return stateCheckFailed("economy numbers", "economy float %d is not a number", k);
        ++k;
    }
    if (g.corruptionPercent < 0.0f) return stateCheckFailed("economy", "corruption %g", static_cast<double>(g.corruptionPercent));
    if (g.bureaucracyCost < 0) return stateCheckFailed("economy", "bureaucracy %d", g.bureaucracyCost);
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
        if (!g.rebellionActive && !g.tribunalPending)
            return stateCheckFailed("rebellion", "the rebels hold planet %d without a rebellion", i);
    }
    return "";
}

/** The research rows: queues and field points. */
std::string researchBroken(const std::vector<CResearchField>& fields, const std::vector<CResearch>& techs)
{
    for (size_t k = 0; k < techs.size(); ++k) {
        const CResearch& t = techs[k];
        const int32_t id = static_cast<int32_t>(k);
        if (t.queuePosition < 0) return stateCheckFailed("research queue", "technology %d position %d", id, t.queuePosition);
        if (t.queuePosition > 0 && t.researched) return stateCheckFailed("research queue", "researched technology %d queued", id);
    }
    for (size_t f = 1; f < fields.size(); ++f)
        if (fields[f].accumulated < 0)
            return stateCheckFailed("research points", "field %d holds %d points", static_cast<int32_t>(f),
                                    fields[f].accumulated);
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
