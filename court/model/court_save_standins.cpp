// court_save_standins.cpp: the court's save blocks while their records do not exist
// yet (the houses', the personnel's, the council's, the audience queue's and the
// scenario's are real: court_records_save.cpp, council_save.cpp, audience_queue.cpp,
// scenario.cpp). Each writes its block complete but empty (vectors with count 0) and
// reads a block by checking its counts and skipping
// its records, so the file layout is final now and each part of the court later fills
// its own block.
#include "court/model/court_save.h"

#include "game/model/save_stream.h"

// [SECTION] Reforms

/** Stand-in: no reforms. */
void reformSave(CSaveWriter& out) { out.putInt(0); }
/** Stand-in: checks and skips the reforms. */
bool reformLoad(CSaveReader& in) { return in.skipCounted(SAVEBLOCK_REFORM_SIZE, SAVEBLOCK_REFORM_MAX, "the reforms"); }
/** Stand-in: no reform records to replace. */
void reformLoadCommit() {}
/** Stand-in: nothing staged. */
void reformLoadDiscard() {}

