// audience_queue.cpp: the audience queue: adding records, paging through the pending
// ones, the player's choice, the audience day, the resolution at end of turn and the
// queue's save block.
#include <cstring>
#include <vector>

#include "court/model/audience.h"
#include "court/model/audience_generate.h"
#include "court/model/court_save.h"
#include "court/model/court_services.h"
#include "engine/core/log.h"
#include "game/model/records.h"
#include "game/model/save_stream.h"

std::vector<CAudience> audienceQueue;
int32_t SELECTED_AUDIENCE = 0;

static_assert(sizeof(CAudience) == SAVEBLOCK_AUDIENCE_SIZE, "the audience block holds raw records");

namespace {

/** The staging copy of the last audienceLoad. */
std::vector<CAudience> g_audienceStaged;

/** Whether record i is offered to the player: queued, not chosen, its subject alive (an
 *  audience without a subject is always offered). */
bool audiencePending(int32_t i)
{
    const CAudience& a = audienceQueue[static_cast<size_t>(i)];
    if (!a.active || a.done) return false;
    if (a.iPerson == 0) return true;
    return personnelIdValid(a.iPerson) && personnel[static_cast<size_t>(a.iPerson)].alive != 0;
}

}  // namespace

// [SECTION] Queue

/** A queued record's start state. */
void audienceReset(CAudience& rec)
{
    std::memset(&rec, 0, sizeof rec);
    rec.active = 1;
}

/** Appends a record (see audience.h). */
int32_t audienceAddToQueue(int32_t type, int32_t subtype, int32_t value, int32_t iPerson, int32_t owner,
                           int32_t alienSubject, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5, int32_t a6,
                           int32_t a7)
{
    if (iPerson < 0) {
        logError("audienceAddToQueue iPerson illegal (%d) - CTD PROTECTION, ABORTED\n", iPerson);
        return 0;
    }
    if (audienceQueue.empty()) {
        CAudience blank;
        std::memset(&blank, 0, sizeof blank);
        blank.done = 1;
        audienceQueue.push_back(blank);
    }
    if (static_cast<int32_t>(audienceQueue.size()) >= SAVEBLOCK_AUDIENCE_MAX) {
        logError("audienceAddToQueue - queue full (%d) - ABORTED\n", static_cast<int32_t>(audienceQueue.size()));
        return 0;
    }
    CAudience rec;
    audienceReset(rec);
    rec.type = type;
    rec.subtype = subtype;
    rec.value = value;
    rec.iPerson = iPerson;
    rec.owner = owner;
    rec.alienSubject = alienSubject ? 1 : 0;
    const int32_t args[AUDIENCE_ARGS] = {a1, a2, a3, a4, a5, a6, a7};
    std::memcpy(rec.args, args, sizeof args);
    audienceQueue.push_back(rec);
    return static_cast<int32_t>(audienceQueue.size()) - 1;
}

int32_t audienceAdd(int32_t type, int32_t subtype, int32_t value, int32_t iPerson)
{
    return audienceAddToQueue(type, subtype, value, iPerson, OWNER_EMPIRE, 0);
}

int32_t audienceAddEx(int32_t type, int32_t subtype, int32_t value, int32_t iPerson, int32_t a1, int32_t a2, int32_t a3,
                      int32_t a4, int32_t a5, int32_t a6, int32_t a7)
{
    return audienceAddToQueue(type, subtype, value, iPerson, OWNER_EMPIRE, 0, a1, a2, a3, a4, a5, a6, a7);
}

int32_t audienceQueueCount() { return static_cast<int32_t>(audienceQueue.size()); }

bool audienceIdValid(int32_t i) { return i >= 1 && i < audienceQueueCount(); }

/** Empties the queue and the selection. */
void audienceQueueClear()
{
    audienceQueue.clear();
    SELECTED_AUDIENCE = 0;
}

/** The next pending audience in a direction, wrapping; 0 when none. */
int32_t audienceFindNextPending(int32_t direction)
{
    const int32_t count = audienceQueueCount();
    if (count <= 1) return 0;
    int32_t candidate = SELECTED_AUDIENCE;
    if (candidate < 0 || candidate >= count) {
        logError("audienceFindNextPending - Illegal audience id %d  (%d,%d)- zeroed\n", candidate, SELECTED_AUDIENCE,
                 count);
        candidate = 0;
    }
    for (int32_t k = 1; k < count; ++k) {
        candidate += direction >= 0 ? 1 : -1;
        if (candidate > count - 1) candidate = 1;
        if (candidate < 1) candidate = count - 1;
        if (audiencePending(candidate)) return candidate;
    }
    return 0;
}

/** The person holding the office, created when nobody does. */
int32_t audienceFindPersonByOffice(int32_t office) { return personnelFindOrCreateByOffice(office); }

/** Records the player's choice of option for audience i. */
bool audienceChoose(int32_t i, int32_t option)
{
    if (!audienceIdValid(i)) {
        logError("[audience] audienceChoose - invalid audience id (%d) - ABORTED\n", i);
        return false;
    }
    const CAudience rec = audienceQueue[static_cast<size_t>(i)];
    audienceCompose(rec);
    if (option < 1 || option > audienceCurrent.optionCount) {
        logError("[audience] audienceChoose(%d) - invalid option (%d) - ABORTED\n", i, option);
        return false;
    }
    CAudience& stored = audienceQueue[static_cast<size_t>(i)];
    stored.chosenOption = option;
    stored.done = 1;
    audienceRecordChoice(i);
    return true;
}

// [SECTION] Turn

/** The audience day (see audience.h). */
void audienceDayBegin()
{
    game.focusPoints += static_cast<float>(focusPointsPerAudience());
    const float cap = static_cast<float>(focusPointsMaxStored());
    if (game.focusPoints > cap) game.focusPoints = cap;
    ++game.audienceNumber;
    ++game.seasonAudience;
    audienceGenerateEvents();
    // Persons are only read here; audienceAdd creates nobody, so the vector stays put.
    for (int32_t i = 1; i < personnelCount(); ++i) {
        CPersonnel& p = personnel[static_cast<size_t>(i)];
        if (!p.alive) continue;
        if (p.summoned) {
            p.summoned = 0;
            audienceAdd(AUDIENCETYPE_SUMMONED, 2, p.summonValue, i);
        }
        CPersonnel& q = personnel[static_cast<size_t>(i)];
        if (q.requestPending) {
            q.requestPending = 0;
            audienceAdd(AUDIENCETYPE_SUMMONED, 3, q.requestValue, i);
        }
    }
    SELECTED_AUDIENCE = 0;
}

/** Resolves every queued audience, then empties the queue. */
void audienceResolveAll()
{
    logNotice(" Resolve audience Turn(%d) \n", game.turn);
    // The size is read again after every audience: effects may queue more.
    for (int32_t i = 0; i < audienceQueueCount(); ++i) {
        SELECTED_AUDIENCE = i;
        audiencePrepare(i);
        audienceRecordChoice(i);
        const CAudience rec = audienceQueue[static_cast<size_t>(i)];
        audienceExecuteEffects(rec);
        audienceTypeResolved(rec);
        if (rec.iPerson > 0 && personnelIdValid(rec.iPerson))
            personnel[static_cast<size_t>(rec.iPerson)].lastAudienceTurn = game.turn;
    }
    audienceQueueClear();
}

// [SECTION] Save block

/** The count, then every record raw. */
void audienceSave(CSaveWriter& out)
{
    out.putInt(audienceQueueCount());
    if (!audienceQueue.empty()) out.put(audienceQueue.data(), sizeof(CAudience) * audienceQueue.size());
}

/** Parses the queue into the staging copy and checks the numbers used as indexes. */
bool audienceLoad(CSaveReader& in)
{
    g_audienceStaged.clear();
    int32_t n = 0;
    if (!in.getCount(n, sizeof(CAudience), SAVEBLOCK_AUDIENCE_MAX, "the audience queue")) return false;
    g_audienceStaged.resize(static_cast<size_t>(n));
    if (n > 0 && !in.get(g_audienceStaged.data(), sizeof(CAudience) * g_audienceStaged.size(), "the audience queue")) {
        g_audienceStaged.clear();
        return false;
    }
    for (int32_t i = 0; i < n && in.ok(); ++i) audienceRecordCheck(in, g_audienceStaged[static_cast<size_t>(i)], i);
    return in.ok();
}

/** The flags and the numbers of a queue record that the game uses as indexes. */
void audienceRecordCheck(CSaveReader& in, const CAudience& a, int32_t i)
{
    in.checkRange(a.active, 0, 1, "audience active flag", i);
    in.checkRange(a.done, 0, 1, "audience done flag", i);
    in.checkRange(a.type, 0, AUDIENCE_TYPE_LAST, "audience type", i);
    in.checkRange(a.owner, 0, OWNER_SLOTS - 1, "audience owner", i);
    in.checkRange(a.alienSubject, 0, 1, "audience alien subject", i);
    in.checkRange(a.chosenOption, 0, AUDIENCE_OPTIONS_MAX, "audience chosen option", i);
    in.checkRange(a.defaultOption, 0, AUDIENCE_OPTIONS_MAX, "audience default option", i);
    in.checkRange(a.iPerson, 0, SAVEBLOCK_PERSONNEL_MAX - 1, "audience subject", i);
}

/** The subjects of the staged audiences lie within the staged persons. */
void audienceLoadCheck(CSaveReader& in)
{
    const int32_t count = personnelLoadedCount();
    const int32_t personLast = count > 0 ? count - 1 : 0;
    for (size_t i = 0; i < g_audienceStaged.size() && in.ok(); ++i)
        in.checkRange(g_audienceStaged[i].iPerson, 0, personLast, "audience subject", static_cast<int32_t>(i));
}

/** The staged queue. */
const std::vector<CAudience>& audienceLoadStaged() { return g_audienceStaged; }

/** The staged queue replaces the running one. */
void audienceLoadCommit()
{
    audienceQueue = std::move(g_audienceStaged);
    g_audienceStaged.clear();
    SELECTED_AUDIENCE = 0;
}

/** Drops the staged queue. */
void audienceLoadDiscard()
{
    g_audienceStaged.clear();
    g_audienceStaged.shrink_to_fit();
}
