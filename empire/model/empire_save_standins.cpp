// empire_save_standins.cpp: the research block of a saved game while the research
// records do not exist yet: written complete but empty (no fields, no technologies) and
// read by checking its counts and skipping its records, so the file layout is final now.
#include "empire/model/empire_save.h"

#include "game/model/save_stream.h"

/** Stand-in: no research fields, no technologies. */
void researchSave(CSaveWriter& out)
{
    out.putInt(0);
    out.putInt(0);
}
/** Stand-in: checks and skips the research fields and technologies. */
bool researchLoad(CSaveReader& in)
{
    return in.skipCounted(SAVEBLOCK_RESEARCHFIELD_SIZE, SAVEBLOCK_RESEARCHFIELD_MAX, "the research fields") &&
           in.skipCounted(SAVEBLOCK_RESEARCH_SIZE, SAVEBLOCK_RESEARCH_MAX, "the technologies");
}
/** Stand-in: no research records to replace. */
void researchLoadCommit() {}
/** Stand-in: nothing staged. */
void researchLoadDiscard() {}
