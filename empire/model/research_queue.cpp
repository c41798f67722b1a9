// research_queue.cpp: the rules behind the research screen: laboratories, the view level,
// locked and hidden technologies, the queue by hand and the turns estimate (see
// research.h). The screen only draws what these say and calls them on a click.
#include <algorithm>
#include <cstdint>

#include "empire/model/research.h"
#include "engine/core/log.h"
#include "game/model/records.h"

namespace {

/** The technology's row (the caller checked the id). */
const CResearch& tech(int32_t id) { return researchTechs[static_cast<size_t>(id)]; }

/** Whether the technology's field is a real field. */
bool techInField(int32_t id) { return researchTechValid(id) && researchFieldValid(tech(id).field); }

}  // namespace

/** See research.h. */
int32_t researchLaboratoriesFree()
{
    int32_t used = 0;
    for (int32_t f = 1; f <= RESEARCHFIELD_LAST; ++f)
        if (researchFieldValid(f)) used += std::max(0, researchFields[static_cast<size_t>(f)].laboratories);
    return std::max(0, RESEARCH_LABORATORIES_TOTAL - used);
}

/** See research.h. */
bool researchLaboratoryButtonEnabled(int32_t field, int32_t k)
{
    if (!researchFieldValid(field) || k < 1 || k > RESEARCH_LABORATORIES_MAX) return false;
    return researchLaboratoriesFree() >= k - researchFields[static_cast<size_t>(field)].laboratories;
}

/** See research.h. */
bool researchSetLaboratories(int32_t field, int32_t k)
{
    if (!researchLaboratoryButtonEnabled(field, k)) return false;
    researchFields[static_cast<size_t>(field)].laboratories = k;
    researchComputePoints();
    return true;
}

/** See research.h. */
int32_t researchViewLevel(int32_t field)
{
    if (!researchFieldValid(field)) return 0;
    int32_t level = researchFields[static_cast<size_t>(field)].highestLevel;
    for (const CResearch& t : researchTechs)
        if (t.field == field && t.queuePosition > 0 && !t.researched) level = std::max(level, t.level);
    return level;
}

/** See research.h. */
bool researchTechLocked(int32_t id)
{
    if (!techInField(id)) return true;
    return tech(id).level > researchViewLevel(tech(id).field) + 1;
}

/** See research.h. */
bool researchTechHidden(int32_t id)
{
    if (!techInField(id)) return true;
    if (rules.extraRules[EXTRARULE_VISIBLE_TECHNOLOGIES] != 0) return false;
    return tech(id).level > researchFields[static_cast<size_t>(tech(id).field)].highestLevel + 2;
}

/** See research.h. */
int32_t researchQueueLast(int32_t field)
{
    int32_t last = 0;
    for (const CResearch& t : researchTechs)
        if (t.field == field) last = std::max(last, t.queuePosition);
    return last;
}

/** See research.h. */
int32_t researchQueueFirst(int32_t field)
{
    for (size_t id = 0; id < researchTechs.size(); ++id)
        if (researchTechs[id].field == field && researchTechs[id].queuePosition == 1) return static_cast<int32_t>(id);
    return 0;
}

/** See research.h. */
bool researchManualAllowed() { return rules.coreRules[CORERULE_MANUAL_RESEARCH] != 0; }

/** See research.h. */
bool researchQueueAdd(int32_t id)
{
    if (!techInField(id) || !researchManualAllowed()) return false;
    const CResearch& t = tech(id);
    if (t.researched || t.queuePosition > 0 || researchTechLocked(id)) return false;
    researchTechs[static_cast<size_t>(id)].queuePosition = researchQueueLast(t.field) + 1;
    return true;
}

/** See research.h. */
bool researchQueueCancel(int32_t id)
{
    if (!techInField(id) || !researchManualAllowed()) return false;
    const int32_t position = tech(id).queuePosition;
    if (position <= 0) return false;
    const int32_t field = tech(id).field;
    for (CResearch& t : researchTechs)
        if (t.field == field && t.queuePosition >= position) t.queuePosition = 0;
    return true;
}

/** See research.h. */
int32_t researchTurnsToComplete(int32_t id)
{
    if (!techInField(id)) return -1;
    const CResearchField& f = researchFields[static_cast<size_t>(tech(id).field)];
    const int64_t remaining = int64_t{researchTechPrice(id)} - f.accumulated;
    // The turn adds the points first and then tests the price: what is reached completes
    // at the next turn.
    if (remaining <= 0) return 1;
    if (f.pointsPerTurn <= 0) return -1;
    const int64_t turns = (remaining + f.pointsPerTurn - 1) / f.pointsPerTurn;
    return static_cast<int32_t>(std::min<int64_t>(turns, INT32_MAX));
}
