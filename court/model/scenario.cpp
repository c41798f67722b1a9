// scenario.cpp: the scenario event definitions, triggering and scheduling them as
// audiences, the storylines, and the save block of the scenario state and storylines.
#include "court/model/scenario.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "court/model/audience.h"
#include "court/model/court_save.h"
#include "court/model/court_services.h"
#include "engine/core/dice.h"
#include "engine/core/log.h"
#include "game/model/records.h"
#include "game/model/save_stream.h"
#include "military/model/military_services.h"

// Defines the court's scenario events from a fixed table, brings them into the audience queue and
// advances the storylines. scenarioDefineAll fills scenarioDefines at start-up; scenarioNewGame
// needs those definitions, because it rolls the dice over them and writes audience numbers into
// scenarioState. An event is then queued either at once by scenarioTriggerEvent or when
// scenarioQueueScheduled finds its number equal to game.audienceNumber. Saving writes the state
// and the storylines raw, while the definitions are rebuilt by code. Loading goes through staged
// copies, so the running game changes only in scenarioLoadCommit.
CScenarioDefine scenarioDefines;
// Cleared with memset and saved as raw bytes, so it must stay a plain record without pointers or
// owning members, and a change of its layout changes the save format.
CScenarioState scenarioState;
// Empty until a new game or a load fills it. The turn loops then do nothing, and the functions
// that take a storyline index refuse every index.
std::vector<CStoryline> storylines;

namespace {

/** The staged copies of the last scenarioLoad. */
CScenarioState g_stateStaged;
// Filled by scenarioLoad and emptied by both the commit and the discard.
std::vector<CStoryline> g_storylinesStaged;

/** Office and audience type of an event by its category. */
void categoryOfficeType(int32_t category, int32_t* office, int32_t* type)
{
    struct Row {
        int32_t category, office, type;
    };
    // A category without a row here, such as 3, 4, 5, 12 or 18, keeps the default set below: the
    // chancellor with a plain event audience.
    static const Row ROWS[] = {
        {1, OFFICE_CHANCELLOR, AUDIENCETYPE_REFORM},
        {2, OFFICE_SPACE_MARSHAL, AUDIENCETYPE_REFORM},
        {6, OFFICE_REPORTER, AUDIENCETYPE_DEBATE},
        {7, OFFICE_INVESTIGATOR, AUDIENCETYPE_EVENT},
        {8, OFFICE_PALACE_GUARD, AUDIENCETYPE_SCENARIO_ASSASSIN},
        {9, OFFICE_PALACE_GUARD, AUDIENCETYPE_SCENARIO_SABOTAGE},
        {10, OFFICE_SCIENTIST, AUDIENCETYPE_EVENT},
        {11, OFFICE_REPORTER, AUDIENCETYPE_REPORTER},
        {13, OFFICE_CHANCELLOR, AUDIENCETYPE_SPECIAL},
        {14, OFFICE_CHANCELLOR, AUDIENCETYPE_SCENARIO_MANAGEMENT},
        {15, OFFICE_IOPG, AUDIENCETYPE_SCENARIO_MANAGEMENT},
        {16, OFFICE_CODC, AUDIENCETYPE_SCENARIO_MANAGEMENT},
        {17, OFFICE_SPACE_MARSHAL, AUDIENCETYPE_SCENARIO_MANAGEMENT},
    };
    *office = OFFICE_CHANCELLOR;
    *type = AUDIENCETYPE_EVENT;
    // The loop runs on after a match, so a second row with the same category would override the
    // first. The categories in the table are distinct.
    for (const Row& r : ROWS)
        if (r.category == category) {
            *office = r.office;
            *type = r.type;
        }
}

/** One row of the event table: id, name, kind, stage, category, office, type, parent. */
struct CScenarioRow {
    // A parent of 0 means the event has none, and a stage of -1 means it is not bound to a stage.
    // In a child row, office and type are not read by defineAll: the child gets both from its
    // category.
    int32_t id;
    const char* name;
    int32_t kind, stage, category, office, type, parent;
};

// A parent's row must stand before the rows of its children, because defineAll reads the parent's
// category from the entry already defined. Ids must be distinct and below SCENARIO_EVENTS: a
// repeated id would overwrite the earlier entry, and one out of range is logged and left out, or
// for a row that is not defined through its category, still indexed for its kind.
const CScenarioRow SCENARIO_ROWS[] = {
    {1, "The need for Advanced Military Doctrines", SCENARIOKIND_STATE, -1, 2, OFFICE_SPACE_MARSHAL,
     AUDIENCETYPE_REFORM, 0},
    {2, "Military drills", SCENARIOKIND_STATE, -1, 2, OFFICE_SPACE_MARSHAL, AUDIENCETYPE_REFORM, 0},
    {3, "Galactic exchange", SCENARIOKIND_STATE, -1, 1, OFFICE_CHANCELLOR, AUDIENCETYPE_REFORM, 0},
    {4, "Galactic bank", SCENARIOKIND_STATE, -1, 1, OFFICE_CHANCELLOR, AUDIENCETYPE_REFORM, 0},
    {5, "Space Academy restructurisation", SCENARIOKIND_CHILD, -1, 2, OFFICE_SPACE_MARSHAL, AUDIENCETYPE_REFORM, 1},
    {6, "People want reforms", SCENARIOKIND_OTHER, -1, 4, OFFICE_CHANCELLOR, AUDIENCETYPE_EVENT, 0},
    {7, "Desire to colonize new worlds", SCENARIOKIND_OTHER, -1, 11, OFFICE_REPORTER, AUDIENCETYPE_REPORTER, 0},
    {8, "Test event #1", SCENARIOKIND_OTHER, -1, 0, OFFICE_CHANCELLOR, AUDIENCETYPE_EVENT, 0},
    {9, "Test event #2", SCENARIOKIND_OTHER, -1, 6, OFFICE_REPORTER, AUDIENCETYPE_DEBATE, 0},
    {10, "Test event #3", SCENARIOKIND_OTHER, -1, 7, OFFICE_INVESTIGATOR, AUDIENCETYPE_EVENT, 0},
    {11, "Assassination attempt!", SCENARIOKIND_OTHER, -1, 8, OFFICE_PALACE_GUARD, AUDIENCETYPE_SCENARIO_ASSASSIN, 0},
    {12, "Incompetent assassin", SCENARIOKIND_OTHER, -1, 8, OFFICE_PALACE_GUARD, AUDIENCETYPE_SCENARIO_ASSASSIN, 0},
    {13, "Strike", SCENARIOKIND_OTHER, -1, 4, OFFICE_CHANCELLOR, AUDIENCETYPE_EVENT, 0},
    {14, "Massive strike", SCENARIOKIND_OTHER, -1, 4, OFFICE_CHANCELLOR, AUDIENCETYPE_EVENT, 0},
    {15, "Ancient alien vessel", SCENARIOKIND_STAGE, 2, 10, OFFICE_SCIENTIST, AUDIENCETYPE_EVENT, 0},
    {16, "Alien electronics", SCENARIOKIND_CHILD, -1, 10, OFFICE_SCIENTIST, AUDIENCETYPE_EVENT, 15},
    {17, "Alien power sources", SCENARIOKIND_CHILD, -1, 10, OFFICE_SCIENTIST, AUDIENCETYPE_EVENT, 15},
    {19, "Mysterious mining accident", SCENARIOKIND_STAGE, 1, 7, OFFICE_INVESTIGATOR, AUDIENCETYPE_EVENT, 0},
    {20, "Alien plot uncovered", SCENARIOKIND_CHILD, -1, 7, OFFICE_INVESTIGATOR, AUDIENCETYPE_EVENT, 19},
    {21, "Troublesome findings", SCENARIOKIND_CHILD, -1, 7, OFFICE_INVESTIGATOR, AUDIENCETYPE_EVENT, 19},
    {22, "Debate regarding the alien threat", SCENARIOKIND_CHILD, -1, 6, OFFICE_REPORTER, AUDIENCETYPE_DEBATE, 19},
    {23, "Hidden chamber in the palace", SCENARIOKIND_STAGE, 1, 5, OFFICE_PALACE_GUARD, AUDIENCETYPE_EVENT, 0},
    {24, "The secret of the hidden chamber", SCENARIOKIND_CHILD, -1, 5, OFFICE_CHANCELLOR, AUDIENCETYPE_EVENT, 23},
    {25, "Constructor's mistake", SCENARIOKIND_CHILD, -1, 5, OFFICE_CHANCELLOR, AUDIENCETYPE_EVENT, 23},
    {28, "Missing freighter", SCENARIOKIND_STAGE, 1, 5, OFFICE_CHANCELLOR, AUDIENCETYPE_EVENT, 0},
    {29, "Incompetent courtiers", SCENARIOKIND_CHILD, -1, 5, OFFICE_CHANCELLOR, AUDIENCETYPE_EVENT, 28},
    {30, "Plot of a noble house", SCENARIOKIND_CHILD, -1, 5, OFFICE_CHANCELLOR, AUDIENCETYPE_EVENT, 28},
    {31, "Alien robotic recon probe", SCENARIOKIND_STAGE, 2, 10, OFFICE_SCIENTIST, AUDIENCETYPE_EVENT, 0},
    {32, "Invention of a mysterious substance", SCENARIOKIND_STAGE, 1, 10, OFFICE_SCIENTIST, AUDIENCETYPE_EVENT, 0},
    {33, "Two noble houses", SCENARIOKIND_STAGE, 1, 4, OFFICE_CHANCELLOR, AUDIENCETYPE_EVENT, 0},
    {34, "Traveling musician", SCENARIOKIND_STAGE, 2, 12, OFFICE_MUSICIAN, AUDIENCETYPE_EVENT, 0},
    {35, "Space music band", SCENARIOKIND_STAGE, 1, 12, OFFICE_MUSICIAN, AUDIENCETYPE_EVENT, 0},
    {36, "Musician guild services", SCENARIOKIND_STAGE, 1, 12, OFFICE_MUSICIAN, AUDIENCETYPE_EVENT, 0},
    {37, "Famous cook Le'Taste", SCENARIOKIND_STAGE, 2, 12, OFFICE_COOK, AUDIENCETYPE_EVENT, 0},
    {38, "Impoverished poet", SCENARIOKIND_STAGE, 2, 12, OFFICE_POET, AUDIENCETYPE_EVENT, 0},
    {39, "Imperial Institutions", SCENARIOKIND_STATE, -1, 13, OFFICE_CHANCELLOR, AUDIENCETYPE_SPECIAL, 0},
    {40, "Modern Aristocracy", SCENARIOKIND_STATE, -1, 13, OFFICE_CHANCELLOR, AUDIENCETYPE_SPECIAL, 0},
    {41, "Absolute Monarchy", SCENARIOKIND_STATE, -1, 13, OFFICE_CHANCELLOR, AUDIENCETYPE_SPECIAL, 0},
    {43, "Review of courtiers", SCENARIOKIND_OTHER, -1, 14, OFFICE_CHANCELLOR, AUDIENCETYPE_SCENARIO_MANAGEMENT, 0},
    {44, "Review of governors", SCENARIOKIND_OTHER, -1, 15, OFFICE_IOPG, AUDIENCETYPE_SCENARIO_MANAGEMENT, 0},
    {45, "Review of diplomats", SCENARIOKIND_OTHER, -1, 16, OFFICE_CODC, AUDIENCETYPE_SCENARIO_MANAGEMENT, 0},
    {46, "Review of officers", SCENARIOKIND_OTHER, -1, 17, OFFICE_SPACE_MARSHAL, AUDIENCETYPE_SCENARIO_MANAGEMENT, 0},
    {47, "Rampart Bureaucracy", SCENARIOKIND_STATE, -1, 0, OFFICE_CHANCELLOR, AUDIENCETYPE_EVENT, 0},
    {48, "Rampart Bureaucracy is Back!", SCENARIOKIND_STATE, -1, 0, OFFICE_CHANCELLOR, AUDIENCETYPE_EVENT, 0},
    {49, "#3", SCENARIOKIND_STATE, -1, 0, OFFICE_CHANCELLOR, AUDIENCETYPE_EVENT, 0},
    {50, "#4", SCENARIOKIND_STATE, -1, 0, OFFICE_CHANCELLOR, AUDIENCETYPE_EVENT, 0},
    {51, "#5", SCENARIOKIND_STATE, -1, 0, OFFICE_CHANCELLOR, AUDIENCETYPE_EVENT, 0},
    {52, "Barons vs higher nobles", SCENARIOKIND_STAGE, 1, 4, OFFICE_CHANCELLOR, AUDIENCETYPE_EVENT, 0},
    {53, "F.E.D. Directorship meeting", SCENARIOKIND_STAGE, 1, 18, OFFICE_FED, AUDIENCETYPE_EVENT, 0},
    {54, "F.E.D. Directorship meeting", SCENARIOKIND_STAGE, 2, 18, OFFICE_FED, AUDIENCETYPE_EVENT, 0},
    {55, "F.E.D. Directorship meeting", SCENARIOKIND_STAGE, 3, 18, OFFICE_FED, AUDIENCETYPE_EVENT, 0},
    {56, "F.E.D. Directorship meeting", SCENARIOKIND_STAGE, -1, 18, OFFICE_FED, AUDIENCETYPE_EVENT, 0},
    {57, "Corruption goes rampart", SCENARIOKIND_STAGE, 2, 3, OFFICE_CHANCELLOR, AUDIENCETYPE_EVENT, 0},
    {58, "Corruption goes rampart", SCENARIOKIND_STAGE, 3, 3, OFFICE_CHANCELLOR, AUDIENCETYPE_EVENT, 0},
    {59, "Dissidents on the move", SCENARIOKIND_STAGE, 2, 3, OFFICE_CHANCELLOR, AUDIENCETYPE_EVENT, 0},
    {60, "Dissidents on the move", SCENARIOKIND_STAGE, 3, 3, OFFICE_CHANCELLOR, AUDIENCETYPE_EVENT, 0},
};

/** Whether id names an event slot; logs "CScenario - invalid eventId!" otherwise. */
bool scenarioIdOk(int32_t id)
{
    // Tests the slot number only. Gaps in the table, such as 18 or 42, pass although no event is
    // defined there.
    if (id >= 0 && id < SCENARIO_EVENTS) return true;
    logError("CScenario - invalid eventId!\n");
    return false;
}

}  // namespace

// [SECTION] Definitions

/** Whether id can be defined. */
bool CScenarioDefine::validateId(int32_t id)
{
    if (id >= 0 && id < SCENARIO_EVENTS) return true;
    logError("CScenarioDefine::validateId failed! eventId out of range (%d)\n", id);
    return false;
}

/** Defines an event with the office and type given. */
void CScenarioDefine::defineOneTimeEvent(int32_t stage, int32_t category, int32_t id, const char* name, int32_t office,
                                         int32_t type)
{
    // A refused id leaves both the entries and current as they were.
    if (!validateId(id)) return;
    // A type outside the scenario group is only reported; the event is still defined with it.
    if (type < AUDIENCETYPE_SCENARIO_FIRST || type > AUDIENCETYPE_SCENARIO_LAST)
        logError("[scenario] defineOneTimeEvent - invalid AUDIENCETYPE_ (%d)! Not in the audience SCENARIO event "
                 "group code.\n",
                 type);
    // Kind and parent are not set here. Callers that need them write them after this returns, as
    // defineEvent does.
    CScenario& e = events[id];
    e.defined = 1;
    e.stage = stage;
    e.category = category;
    e.office = office;
    e.type = type;
    e.name = name ? name : "";
    // The new event becomes the parent of a child defined next, unless the caller restores
    // current.
    current = id;
}

/** Defines an event with its office and type from its category. */
void CScenarioDefine::defineEvent(int32_t kind, int32_t stage, int32_t category, int32_t id, const char* name)
{
    // Checked here as well as in defineOneTimeEvent, because kind and parent are written to
    // events[id] after that call, whether or not it accepted the id.
    if (!validateId(id)) return;
    // Category 0 on a child means "same as the parent". Event 5 under event 1 arrives with 0 and
    // takes category 2, which gives it the space marshal and a reform audience.
    if (kind == SCENARIOKIND_CHILD && category == 0 && validateId(current)) category = events[current].category;
    int32_t office = 0, type = 0;
    categoryOfficeType(category, &office, &type);
    // Must be read before defineOneTimeEvent, which moves current to the new event; otherwise a
    // child would be recorded as its own parent.
    const int32_t parent = current;
    defineOneTimeEvent(stage, category, id, name, office, type);
    events[id].kind = kind;
    if (kind == SCENARIOKIND_CHILD) {
        events[id].parent = parent;
        current = parent;  // later children still belong to the same parent
    }
}

/** Defines a child of the event defined last. */
void CScenarioDefine::defineChildEvent(int32_t id, const char* name)
{
    // Relies on current, so it has to follow the definition of the parent or of one of its other
    // children.
    defineEvent(SCENARIOKIND_CHILD, -1, 0, id, name);
}

/** Resets every entry and defines the events. */
void CScenarioDefine::defineAll()
{
    // This also clears each event's roll and scheduled flag, so scenarioNewGame has to run
    // afterwards before stage events can be drawn by chance.
    for (CScenario& e : events) e = CScenario{};
    current = 0;
    for (const CScenarioRow& r : SCENARIO_ROWS) {
        if (r.kind == SCENARIOKIND_CHILD) {
            // Set from the row rather than left from the previous definition, so a child need not
            // stand directly below its parent in the table.
            current = r.parent;
            // A child of another category than its parent's names it.
            const int32_t category = r.category == events[r.parent].category ? 0 : r.category;
            // Event 22 has category 6 under parent 19 of category 7, so 6 is passed on and gives
            // the reporter and a debate. Event 20 shares category 7 with its parent, so 0 is
            // passed and inherited as 7.
            defineEvent(SCENARIOKIND_CHILD, -1, category, r.id, r.name);
        } else {
            // The category's own office and type are worked out first to see whether the row
            // departs from them.
            int32_t office = 0, type = 0;
            categoryOfficeType(r.category, &office, &type);
            if (office == r.office && type == r.type) defineEvent(r.kind, r.stage, r.category, r.id, r.name);
            else {
                // Taken by rows whose office or type differs from the category's. Event 23 has
                // category 5, which would give the chancellor, but its row names the palace guard.
                defineOneTimeEvent(r.stage, r.category, r.id, r.name, r.office, r.type);
                // defineOneTimeEvent leaves the kind alone, and without it
                // scenarioScheduleStageEvent would not recognise these rows as stage events.
                events[r.id].kind = r.kind;
            }
        }
    }
}

/** Defines the scenario events (start-up). */
void scenarioDefineAll() { scenarioDefines.defineAll(); }

/** The event's name. */
const char* scenarioGetEventName(int32_t id)
{
    // Both failures answer with a printable text, so callers can pass the result straight to a
    // format string argument. For a defined event the pointer refers to the entry's own string and
    // holds until the events are defined again.
    if (id >= SCENARIO_EVENTS || id < 0) {
        logError("CScenario - invalid eventId!\n");
        return "ERROR";
    }
    const CScenario& e = scenarioDefines.events[id];
    return e.defined ? e.name.c_str() : "?UNDEFINED EVENT?";
}

// [SECTION] Triggering and scheduling

/** The subject of an event's audience. */
int32_t scenarioEventSubject(int32_t id)
{
    // An id out of range is not logged here; it counts as office 0 and, like an event without an
    // office, falls back to the chancellor.
    const int32_t office = id >= 0 && id < SCENARIO_EVENTS ? scenarioDefines.events[id].office : 0;
    return audienceFindPersonByOffice(office > 0 ? office : OFFICE_CHANCELLOR);
}

/** Queues event id now, once per game. */
bool scenarioTriggerEvent(int32_t id)
{
    if (!scenarioIdOk(id)) return false;
    // The mark is a turn number, and anything above 0 means already triggered. It lies in the
    // saved state, so the once-per-game rule survives a load.
    if (scenarioState.triggeredTurn[id] > 0) return false;
    // Turn 0 would read as "never": the mark is at least 1.
    scenarioState.triggeredTurn[id] = game.turn > 0 ? game.turn : 1;
    const int32_t subject = scenarioEventSubject(id);
    audienceAdd(scenarioDefines.events[id].type, 0, id, subject);
    return true;
}

/** Schedules event id for the next audience day. */
void scenarioTriggerNextAudience(int32_t id)
{
    if (!scenarioIdOk(id)) return;
    // Each event holds a single date, so this replaces an earlier one. With audience number 11 the
    // event is set for 12; the limit below keeps the number from wrapping negative in the 16-bit
    // field.
    const int32_t n = game.audienceNumber + 1;
    scenarioState.scheduledAudience[id] = static_cast<int16_t>(n > INT16_MAX ? INT16_MAX : n);
    logDev("[scenarioTriggerNextAudience] event #%d for the next audience\n", id);
}

/** Schedules the stage event with the highest roll for audience number n. */
void scenarioScheduleStageEvent(int32_t n)
{
    // Audiences 1 to 8 draw from stage 1, 9 to 24 from stage 2, and 25 onwards from stage 3.
    const int32_t stage = n < 9 ? 1 : (n < 25 ? 2 : 3);
    // Rolls start at 1, so -1 lets any candidate win. Winner 0 means no candidate was found, which
    // is why slot 0 cannot be drawn.
    int32_t best = -1, winner = 0;
    for (int32_t id = 0; id < SCENARIO_EVENTS; ++id) {
        const CScenario& e = scenarioDefines.events[id];
        if (!e.defined || e.scheduled || e.kind != SCENARIOKIND_STAGE) continue;
        // An event of stage 0 would fit every audience.
        if (e.stage != 0 && e.stage != stage) continue;
        // The strict comparison gives a tie to the lower id; the other event stays available for
        // the next draw.
        if (e.roll > best) {
            best = e.roll;
            winner = id;
        }
    }
    if (winner > 0) {
        // Takes the event out of later draws, so repeated calls hand out events of a stage in
        // falling order of their rolls.
        scenarioDefines.events[winner].scheduled = 1;
        scenarioState.scheduledAudience[winner] = static_cast<int16_t>(n);
    }
}

/** Queues every event scheduled for the current audience number. */
void scenarioQueueScheduled()
{
    for (int32_t id = 0; id < SCENARIO_EVENTS; ++id) {
        // 0 means no date. Without the first test, every unscheduled event would match while the
        // audience number is still 0.
        if (scenarioState.scheduledAudience[id] == 0 || scenarioState.scheduledAudience[id] != game.audienceNumber)
            continue;
        // The date is not cleared after queueing, so a second call at the same audience number
        // would queue the events again: call this once per audience.
        const CScenario& e = scenarioDefines.events[id];
        if (!e.defined) {
            logWarning("[scenario] event #%d scheduled but not defined - skipped\n", id);
            continue;
        }
        const int32_t type = e.type;
        audienceAdd(type, 0, id, scenarioEventSubject(id));
    }
}

// [SECTION] New game and storylines

/** The constructed record. */
void CStoryline::reset()
{
    // Clearing the whole record is valid only while CStoryline stays a plain data type, which the
    // raw save block needs as well.
    std::memset(this, 0, sizeof *this);
    speed = 1.0f;
}

/** The state and storylines back to program start. */
void scenarioResetState()
{
    // The definitions keep their rolls and scheduled flags; scenarioNewGame renews those.
    std::memset(&scenarioState, 0, sizeof scenarioState);
    storylines.clear();
}

/** The scenario state and storylines of a new game. */
void scenarioNewGame(bool verboseLog)
{
    // Has to come before the draws below, which write their audience numbers into this state.
    std::memset(&scenarioState, 0, sizeof scenarioState);
    for (CScenario& e : scenarioDefines.events) {
        e.scheduled = 0;
        // Every slot gets a roll, defined or not, so the number of dice drawn here does not depend
        // on the table.
        e.roll = randomRange(1, 10000);
    }
    // Eight draws for the nine stage 1 events of the table: the highest roll goes to audience 1,
    // the next to audience 2, and the lowest roll is left out of this game.
    for (int32_t n = 1; n <= 8; ++n) scenarioScheduleStageEvent(n);
    // Audiences 9, 11 and so on to 23 make eight draws, which place all eight stage 2 events.
    for (int32_t n = 9; n <= 23; n += 2) scenarioScheduleStageEvent(n);
    // Audiences 25, 28, 31, 34, 37 and 40 make six draws for three stage 3 events, so the last
    // three find no candidate and schedule nothing.
    for (int32_t n = 25; n <= 40; n += 3) scenarioScheduleStageEvent(n);
    storylines.assign(STORYLINE_COUNT, CStoryline{});
    for (CStoryline& s : storylines) {
        s.reset();
        s.speed = STORYLINE_SPEED;
    }
    storylines[STORYLINE_LARVAE].active = 1;
    // The limit is asked once, here; a limit of 0 starts the game with this storyline inactive.
    storylines[STORYLINE_RIFTS].active = aliensRiftSquadronLimit() != 0 ? 1 : 0;
    // The halving must follow the loop above, which sets every speed to STORYLINE_SPEED. Half of
    // it also stays within the range storylineRecordCheck accepts.
    storylines[STORYLINE_RIFTS].speed *= 0.5f;
    storylines[STORYLINE_LARVAE].speed *= 0.5f;
    if (verboseLog) logNotice("[newgame] Gamerules.storylinespeed=%f\n", static_cast<double>(STORYLINE_SPEED));
}

/** Every storyline, active or not, advances by one turn. */
void storylineProgressTurn()
{
    for (CStoryline& s : storylines) {
        // Each test below sees the progress already raised by the steps before it. At speed 1 a
        // storyline gains 2.0 a turn well below 100, then 1.5 up to 200, 1.2 up to 300, and 1.0
        // beyond. At a threshold the bonus drops at once: 99.5 becomes 100.5, misses the 0.5, and
        // ends the turn at 101.0.
        s.progress += s.speed;
        if (s.progress < 100.0f) s.progress += 0.5f * s.speed;
        if (s.progress < 200.0f) s.progress += 0.3f * s.speed;
        if (s.progress < 300.0f) s.progress += 0.2f * s.speed;
    }
}

/** Adds to the progress of every storyline, up to the most a storyline may hold. */
void storylineAddProgressAll(float progress)
{
    // The cap matters for saving, since storylineRecordCheck refuses progress above this maximum.
    for (CStoryline& s : storylines) s.progress = std::min(s.progress + progress, STORYLINE_PROGRESS_MAX);
}

/** A storyline's stage, progress and speed per turn; false past the last storyline. */
bool storylineDevState(int32_t storyline, int32_t* stage, float* progress, float* speed)
{
    // On false the three outputs are left untouched, so the caller must not read them.
    if (storyline < 0 || storyline >= static_cast<int32_t>(storylines.size())) return false;
    const CStoryline& s = storylines[static_cast<size_t>(storyline)];
    *stage = s.stage;
    *progress = s.progress;
    *speed = s.speed;
    return true;
}

/** Sets a storyline's stage and progress. */
void storylineSetValues(int32_t storyline, int32_t stage, float progress)
{
    if (storyline < 0 || storyline >= static_cast<int32_t>(storylines.size())) {
        logError("[storyline] storylineSetValues - invalid storyline (%d) - ABORTED\n", storyline);
        return;
    }
    // Both values are stored as given. Progress has to lie within 0..STORYLINE_PROGRESS_MAX, the
    // range the load check demands.
    storylines[static_cast<size_t>(storyline)].stage = stage;
    storylines[static_cast<size_t>(storyline)].progress = progress;
}

/** The developer schedule text. */
std::string scenarioDevScheduleText()
{
    std::string out = "Events scheduled to auto trigger:\n";
    char line[160];
    // Going through audience numbers on the outside sorts the text by audience, then by event id.
    // Dates above 140 are not listed, while dates already past still are, because queueing does
    // not clear them.
    for (int32_t n = 1; n <= 140; ++n)
        for (int32_t id = 0; id < SCENARIO_EVENTS; ++id)
            if (scenarioState.scheduledAudience[id] == n) {
                // snprintf cuts a line that does not fit the 160 bytes, so a very long event name
                // cannot overrun the buffer.
                std::snprintf(line, sizeof line, " Event #%d \"%s\" will trigger on audience #%d.\n", id,
                              scenarioGetEventName(id), n);
                out += line;
            }
    return out;
}

// [SECTION] Save block

/** The state, the storyline count, then the storylines raw. */
void scenarioSave(CSaveWriter& out)
{
    // scenarioLoad reads in exactly this order, so the two must change together.
    out.put(&scenarioState, sizeof scenarioState);
    out.putInt(static_cast<int32_t>(storylines.size()));
    if (!storylines.empty()) out.put(storylines.data(), sizeof(CStoryline) * storylines.size());
}

/** Parses the state and the storylines into the staging copy. */
bool scenarioLoad(CSaveReader& in)
{
    // Emptied first, so a load that fails early cannot leave the storylines of a previous one
    // staged.
    g_storylinesStaged.clear();
    if (!in.get(&g_stateStaged, sizeof g_stateStaged, "the scenario state")) return false;
    int32_t n = 0;
    // The count is bounded before the resize, so a damaged file cannot ask for a huge allocation.
    if (!in.getCount(n, sizeof(CStoryline), SAVEBLOCK_STORYLINE_MAX, "the storylines")) return false;
    g_storylinesStaged.resize(static_cast<size_t>(n));
    if (n > 0 && !in.get(g_storylinesStaged.data(), sizeof(CStoryline) * g_storylinesStaged.size(), "the storylines")) {
        g_storylinesStaged.clear();
        return false;
    }
    // Stops at the first record that fails. The staged copy stays filled then, so the caller must
    // discard it rather than commit.
    for (int32_t i = 0; i < n && in.ok(); ++i) storylineRecordCheck(in, g_storylinesStaged[static_cast<size_t>(i)], i);
    return in.ok();
}

/** The active flag; progress 0..STORYLINE_PROGRESS_MAX and speed 0..STORYLINE_SPEED (a
 *  NaN lies in neither). Within them the turn keeps both: a game that passes this rule
 *  never saves a storyline its load refuses. */
void storylineRecordCheck(CSaveReader& in, const CStoryline& s, int32_t i)
{
    in.checkRange(s.active, 0, 1, "storyline active flag", i);
    // Written as a negated "inside" test on purpose: comparisons with a NaN are false, so the
    // negation catches it, whereas testing for below 0 or above the maximum would let it through.
    if (!(s.progress >= 0.0f && s.progress <= STORYLINE_PROGRESS_MAX))
        in.fail(GAMELOAD_BAD_VALUE, "storyline %d progress %g outside 0..%g", i, static_cast<double>(s.progress),
                static_cast<double>(STORYLINE_PROGRESS_MAX));
    if (!(s.speed >= 0.0f && s.speed <= STORYLINE_SPEED))
        in.fail(GAMELOAD_BAD_VALUE, "storyline %d speed %g outside 0..%g", i, static_cast<double>(s.speed),
                static_cast<double>(STORYLINE_SPEED));
}

/** The staged storylines. */
const std::vector<CStoryline>& storylineLoadStaged() { return g_storylinesStaged; }

/** The staged state. */
const CScenarioState& scenarioLoadStaged() { return g_stateStaged; }

/** The staged state and storylines replace the running ones. */
void scenarioLoadCommit()
{
    // Call this only after scenarioLoad has returned true, as nothing is checked again here.
    scenarioState = g_stateStaged;
    storylines = std::move(g_storylinesStaged);
    // A moved-from vector is valid but its content is unspecified; clearing makes it certainly
    // empty.
    g_storylinesStaged.clear();
}

/** Drops the staged copy. */
void scenarioLoadDiscard()
{
    std::memset(&g_stateStaged, 0, sizeof g_stateStaged);
    g_storylinesStaged.clear();
}
