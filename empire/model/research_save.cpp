// research_save.cpp: the research rows of a saved game: the field rows, then the
// technology rows, each as an int32 count followed by the raw records. A load parses
// and checks them into a staging copy (the check of the whole state, empire_check.cpp,
// holds the rows to the same ranges); the commit puts them over the rows that
// researchLoadReset built from the definitions (the effects, perks and tiers are not
// saved and stay as built).
#include <vector>

#include "empire/model/research.h"
#include "empire/model/empire_save.h"
#include "game/model/save_stream.h"

static_assert(sizeof(CResearchField) == SAVEBLOCK_RESEARCHFIELD_SIZE, "research field record of the save");
static_assert(sizeof(CResearch) == SAVEBLOCK_RESEARCH_SIZE, "technology record of the save");

namespace {

/** The rows of the last researchLoad, until the commit. */
std::vector<CResearchField> g_stagedFields;
std::vector<CResearch> g_stagedTechs;

/** Reads a counted vector of records that must hold exactly rows records. */
template <typename T>
bool researchLoadRows(CSaveReader& in, std::vector<T>& out, int32_t rows, int32_t cap, const char* what)
{
    int32_t n = 0;
    if (!in.getCount(n, sizeof(T), cap, what)) return false;
    if (n != rows) return in.fail(GAMELOAD_BAD_COUNT, "%s: %d rows, the game holds exactly %d", what, n, rows);
    out.resize(static_cast<size_t>(n));
    return in.get(out.data(), sizeof(T) * out.size(), what);
}

}  // namespace

/** Writes the field rows, then the technology rows. */
void researchSave(CSaveWriter& out)
{
    out.putInt(static_cast<int32_t>(researchFields.size()));
    if (!researchFields.empty()) out.put(researchFields.data(), sizeof(CResearchField) * researchFields.size());
    out.putInt(static_cast<int32_t>(researchTechs.size()));
    if (!researchTechs.empty()) out.put(researchTechs.data(), sizeof(CResearch) * researchTechs.size());
}

/** Parses and checks the field and technology rows into the staging copy. */
bool researchLoad(CSaveReader& in)
{
    g_stagedFields.clear();
    g_stagedTechs.clear();
    if (!researchLoadRows(in, g_stagedFields, RESEARCHFIELD_ROWS, SAVEBLOCK_RESEARCHFIELD_MAX, "the research fields"))
        return false;
    if (!researchLoadRows(in, g_stagedTechs, RESEARCH_TECH_ROWS, SAVEBLOCK_RESEARCH_MAX, "the technologies"))
        return false;
    for (int32_t f = 0; f < RESEARCHFIELD_ROWS && in.ok(); ++f) {
        const CResearchField& row = g_stagedFields[static_cast<size_t>(f)];
        in.checkText(row.name, sizeof row.name, "field name", f);
        in.checkText(row.description, sizeof row.description, "field description", f);
        in.checkRange(row.highestLevel, 0, RESEARCH_LEVEL_MAX, "highest level", f);
        in.checkRange(row.viewLevel, 0, RESEARCH_LEVEL_MAX, "view level", f);
        in.checkRange(row.laboratories, 0, RESEARCH_LABORATORIES_MAX, "laboratories", f);
    }
    for (int32_t t = 0; t < RESEARCH_TECH_ROWS && in.ok(); ++t) {
        const CResearch& row = g_stagedTechs[static_cast<size_t>(t)];
        in.checkText(row.name, sizeof row.name, "technology name", t);
        in.checkRange(row.field, 0, RESEARCHFIELD_LAST, "field", t);
        in.checkRange(row.level, 0, RESEARCH_LEVEL_MAX, "level", t);
        in.checkRange(row.queuePosition, 0, RESEARCH_TECH_ROWS, "queue position", t);
    }
    return in.ok();
}

/** The staged field rows. */
const std::vector<CResearchField>& researchLoadStagedFields() { return g_stagedFields; }
/** The staged technology rows. */
const std::vector<CResearch>& researchLoadStagedTechs() { return g_stagedTechs; }

/** Puts the staged rows in place of the built ones. */
void researchLoadCommit()
{
    if (g_stagedFields.size() != static_cast<size_t>(RESEARCHFIELD_ROWS) ||
        g_stagedTechs.size() != static_cast<size_t>(RESEARCH_TECH_ROWS))
        return;
    researchFields.swap(g_stagedFields);
    researchTechs.swap(g_stagedTechs);
    researchLoadDiscard();
    researchQueueTidy();
}

/** Drops the staged rows (after every load, refused or not). */
void researchLoadDiscard()
{
    g_stagedFields.clear();
    g_stagedTechs.clear();
}
