// court_save_standins.cpp: the court's save blocks while their records do not exist
// yet (the houses', the personnel's and the council's are real: court_records_save.cpp,
// council_save.cpp). Each writes its block complete but empty (vectors with count 0, the
// scenario state zeroed) and reads a block by checking its counts and skipping
// its records, so the file layout is final now and each part of the court later fills
// its own block.
#include "court/model/court_save.h"

#include "game/model/save_stream.h"

// [SECTION] Audiences

/** Stand-in: an empty audience queue. */
void audienceSave(CSaveWriter& out) { out.putInt(0); }
/** Stand-in: checks and skips the audience queue. */
bool audienceLoad(CSaveReader& in)
{
    return in.skipCounted(SAVEBLOCK_AUDIENCE_SIZE, SAVEBLOCK_AUDIENCE_MAX, "the audience queue");
}
/** Stand-in: no audience records to replace. */
void audienceLoadCommit() {}
/** Stand-in: nothing staged. */
void audienceLoadDiscard() {}

// [SECTION] Reforms and scenario

/** Stand-in: no reforms. */
void reformSave(CSaveWriter& out) { out.putInt(0); }
/** Stand-in: checks and skips the reforms. */
bool reformLoad(CSaveReader& in) { return in.skipCounted(SAVEBLOCK_REFORM_SIZE, SAVEBLOCK_REFORM_MAX, "the reforms"); }
/** Stand-in: no reform records to replace. */
void reformLoadCommit() {}
/** Stand-in: nothing staged. */
void reformLoadDiscard() {}

/** Stand-in: a zeroed scenario state and no storylines. */
void scenarioSave(CSaveWriter& out)
{
    out.putZeros(SAVEBLOCK_SCENARIO_SIZE);
    out.putInt(0);
}
/** Stand-in: checks and skips the scenario state and the storylines. */
bool scenarioLoad(CSaveReader& in)
{
    return in.skip(SAVEBLOCK_SCENARIO_SIZE, "the scenario state") &&
           in.skipCounted(SAVEBLOCK_STORYLINE_SIZE, SAVEBLOCK_STORYLINE_MAX, "the storylines");
}
/** Stand-in: no scenario records to replace. */
void scenarioLoadCommit() {}
/** Stand-in: nothing staged. */
void scenarioLoadDiscard() {}
