// council_save.cpp: the save block of the Great Council: a count (32), then the council
// state of every bill slot raw (see council.h). A load parses it into a staging copy and
// checks the count and every flag; only a clean file is committed. A file with fewer
// slots leaves the missing ones zeroed.
#include <cstring>

#include "court/model/council.h"
#include "court/model/court_save.h"
#include "game/model/save_stream.h"

static_assert(sizeof(CCouncilBill) == SAVEBLOCK_COUNCILBILL_SIZE, "the council block holds raw records");
static_assert(COUNCIL_BILL_SLOTS == SAVEBLOCK_COUNCILBILL_COUNT, "the council block holds every bill slot");

namespace {

/** The staging copy of the last parse. */
CCouncilBill g_billsStaged[COUNCIL_BILL_SLOTS];

}  // namespace

/** The 32 bill slots, raw. */
void councilSave(CSaveWriter& out)
{
    out.putInt(COUNCIL_BILL_SLOTS);
    out.put(councilBills, sizeof councilBills);
}

/** Parses the bill slots into the staging copy and checks them. */
bool councilLoad(CSaveReader& in)
{
    std::memset(g_billsStaged, 0, sizeof g_billsStaged);
    int32_t n = 0;
    if (!in.getCount(n, sizeof(CCouncilBill), COUNCIL_BILL_SLOTS, "the council bills")) return false;
    if (n > 0 && !in.get(g_billsStaged, sizeof(CCouncilBill) * static_cast<size_t>(n), "the council bills"))
        return false;
    for (int32_t b = 0; b < n && in.ok(); ++b) councilBillRecordCheck(in, g_billsStaged[b], b);
    return in.ok();
}

/** The two flags of a bill slot and its reserved byte. */
void councilBillRecordCheck(CSaveReader& in, const CCouncilBill& b, int32_t i)
{
    in.checkRange(b.passed, 0, 1, "council bill passed flag", i);
    in.checkRange(b.onAgenda, 0, 1, "council bill agenda flag", i);
    in.checkRange(b.reserved, 0, 0, "council bill reserved byte", i);
}

/** The staged bills. */
const CCouncilBill* councilLoadStaged() { return g_billsStaged; }

/** The staged bills replace the running ones. */
void councilLoadCommit() { std::memcpy(councilBills, g_billsStaged, sizeof councilBills); }

/** Drops the staged bills. */
void councilLoadDiscard() { std::memset(g_billsStaged, 0, sizeof g_billsStaged); }
