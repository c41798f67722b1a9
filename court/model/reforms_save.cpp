// reforms_save.cpp: the save block of the reforms: a count, then the reform state of
// every reform raw (see reforms.h). A load parses it into a staging copy and checks the
// count, every flag and the list order (a permutation of 1..7 with at most one reform in
// progress); only a clean file is committed, and the committed list is normalized. A
// file of an older version without reforms starts every reform idle in its own place.
#include <vector>

#include "court/model/court_save.h"
#include "court/model/court_services.h"
#include "court/model/reforms.h"
#include "game/model/save_stream.h"

static_assert(sizeof(CReform) == SAVEBLOCK_REFORM_SIZE, "the reform block holds raw records");

namespace {

/** The staging copy of the last parse. */
std::vector<CReform> g_reformsStaged;

}  // namespace

/** The flags and the order of the reforms. */
void reformsCheck(CSaveReader& in, const CReform* list, int32_t count)
{
    const int32_t n = count > 0 ? count : 0;
    std::vector<int32_t> seen(static_cast<size_t>(n), 0);
    int32_t inProgress = 0;
    for (int32_t k = 0; k < n && in.ok(); ++k) {
        const CReform& r = list[k];
        in.checkRange(r.implemented, 0, 1, "reform implemented flag", k);
        in.checkRange(r.inProgress, 0, r.implemented ? 0 : 1, "reform in-progress flag", k);
        in.checkRange(r.popularSupport, 0, 1, "reform popular support", k);
        for (uint8_t s : r.houseSupport) in.checkRange(s, 0, 1, "reform house support", k);
        if (k == 0) continue;
        if (in.checkRange(r.order, 1, n - 1, "reform order", k) && seen[static_cast<size_t>(r.order)]++ != 0)
            in.fail(GAMELOAD_BAD_INDEX, "reform order %d given twice", r.order);
        inProgress += r.inProgress;
    }
    if (in.ok() && inProgress > 1) in.fail(GAMELOAD_BAD_INDEX, "%d reforms in progress", inProgress);
}

/** The count, then every reform raw. */
void reformSave(CSaveWriter& out)
{
    out.putInt(static_cast<int32_t>(reforms.size()));
    if (!reforms.empty()) out.put(reforms.data(), sizeof(CReform) * reforms.size());
}

/** Parses the reforms into the staging copy and checks them. */
bool reformLoad(CSaveReader& in)
{
    g_reformsStaged.clear();
    int32_t n = 0;
    if (!in.getCount(n, sizeof(CReform), REFORM_SLOTS, "the reforms")) return false;
    if (n != 0 && n != REFORM_SLOTS) return in.fail(GAMELOAD_BAD_COUNT, "%d reforms (%d expected)", n, REFORM_SLOTS);
    g_reformsStaged.resize(static_cast<size_t>(n));
    if (n > 0 && !in.get(g_reformsStaged.data(), sizeof(CReform) * g_reformsStaged.size(), "the reforms")) return false;
    reformsCheck(in, g_reformsStaged.data(), n);
    return in.ok();
}

/** The staged reforms. */
const std::vector<CReform>& reformLoadStaged() { return g_reformsStaged; }

/** The staged reforms replace the running ones, in list order. */
void reformLoadCommit()
{
    if (g_reformsStaged.empty()) {
        // A file from before the reforms: every reform idle in its own place.
        g_reformsStaged.assign(REFORM_SLOTS, CReform{});
        for (int32_t k = 0; k < REFORM_SLOTS; ++k) g_reformsStaged[static_cast<size_t>(k)].order = k;
    }
    reforms = std::move(g_reformsStaged);
    g_reformsStaged.clear();
    reformNormalizeOrder();
}

/** Drops the staged reforms. */
void reformLoadDiscard() { g_reformsStaged.clear(); }
