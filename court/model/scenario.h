// scenario.h: the scenario events (one-time story events told as audiences of the scenario
// group, types 6 to 14) and the storylines (long-running progress counters).
//
// The 256 event definitions are built in code at start-up and never saved. The per-game
// state (the turn each event was triggered, the audience number each is scheduled for)
// and the storylines are saved as one block. An event becomes an audience when it is
// triggered now (scenarioTriggerEvent, once per game) or when the audience day reaches the
// audience number it is scheduled for (stage events at new game; effects, technologies and
// the throne room schedule events for the next audience).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "court/model/court_services.h"

/** Storyline speed of the game rules. */
constexpr float STORYLINE_SPEED = 7.0f;
/** The most progress a storyline may hold. The rules start a storyline at 0 or 500 and
 *  add at most twice its speed a turn (no rule raises a speed above STORYLINE_SPEED), so
 *  a game of a million turns stays below 1.5e7. The bound is far above that, and the
 *  turn's own arithmetic never passes it: from 2^27 up a float's step is more than twice
 *  the speed, so adding the speed leaves the progress where it is. */
constexpr float STORYLINE_PROGRESS_MAX = 1.0e9f;

/** Kinds of a scenario event. */
constexpr int32_t SCENARIOKIND_STATE = 1;  ///< triggered by a rule of the audience day
constexpr int32_t SCENARIOKIND_STAGE = 2;  ///< may be scheduled at new game
constexpr int32_t SCENARIOKIND_OTHER = 3;  ///< triggered otherwise
constexpr int32_t SCENARIOKIND_CHILD = 4;  ///< triggered by an option of its parent

/** Scenario events the rules name. */
constexpr int32_t SCENARIO_CENTRALIZATION_1 = 39;    ///< "Imperial Institutions"
constexpr int32_t SCENARIO_CENTRALIZATION_2 = 40;    ///< "Modern Aristocracy"
constexpr int32_t SCENARIO_CENTRALIZATION_3 = 41;    ///< "Absolute Monarchy"
constexpr int32_t SCENARIO_ARISTOCRACY_DUTIES = 42;  ///< queued directly as type 8
/** Centralization from which an audience day triggers each centralization event (the
 *  top bar's centralization tooltip announces them). */
constexpr int32_t SCENARIO_CENTRALIZATION_1_AT = 3;
constexpr int32_t SCENARIO_CENTRALIZATION_2_AT = 7;
constexpr int32_t SCENARIO_CENTRALIZATION_3_AT = 11;

/** One scenario event definition. */
struct CScenario {
    int32_t kind = 0;  ///< SCENARIOKIND_, 0 undefined
    uint8_t defined = 0;
    uint8_t scheduled = 0;  ///< already given an audience number at new game
    int32_t roll = 1;       ///< random priority of the stage scheduler (1..10000)
    int32_t stage = 0;      ///< 1, 2, 3; 0 any stage; -1 never scheduled
    int32_t parent = 0;     ///< the parent of a child event
    int32_t category = 0;   ///< 0..18
    int32_t type = 0;       ///< audience type 6..14
    int32_t office = 0;     ///< office of the subject; 0 the chancellor
    std::string name;
};

/** The definer: the event defined last (the parent of later child events) and the table. */
class CScenarioDefine {
public:
    int32_t current = 0;
    CScenario events[SCENARIO_EVENTS];

    /** Resets every entry and defines every event. */
    void defineAll();
    /** Defines an event with its office and type given. */
    void defineOneTimeEvent(int32_t stage, int32_t category, int32_t id, const char* name, int32_t office,
                            int32_t type);
    /** Defines an event with its office and type from its category. */
    void defineEvent(int32_t kind, int32_t stage, int32_t category, int32_t id, const char* name);
    /** Defines a child of the event defined last. */
    void defineChildEvent(int32_t id, const char* name);
    /** Whether id can be defined (0..255; logged otherwise). */
    static bool validateId(int32_t id);
};

/** The scenario definitions. */
extern CScenarioDefine scenarioDefines;

/** The per-game scenario state (1536 bytes, saved raw). */
struct CScenarioState {
    int32_t triggeredTurn[SCENARIO_EVENTS];      ///< 0 not triggered, else the turn it was
    int16_t scheduledAudience[SCENARIO_EVENTS];  ///< 0 none, else the audience number
};
static_assert(std::is_trivially_copyable<CScenarioState>::value && sizeof(CScenarioState) == 1536,
              "the scenario state is 1536 bytes in the save format");
extern CScenarioState scenarioState;

/** Queues event id now, once per game: false for an id already triggered or invalid. */
bool scenarioTriggerEvent(int32_t id);
/** Schedules the winning stage event for audience number n. */
void scenarioScheduleStageEvent(int32_t n);
/** The subject of an event's audience: the holder of its office, or the chancellor. */
int32_t scenarioEventSubject(int32_t id);
/** Queues every event scheduled for the current audience number. */
void scenarioQueueScheduled();
/** A storyline's stage, progress and speed per turn for the developer panel; false when
 *  there is no storyline of that number (the panel lists them from 1). */
bool storylineDevState(int32_t storyline, int32_t* stage, float* progress, float* speed);
/** The developer line of the schedule: "Events scheduled to auto trigger:" and one line
 *  per event scheduled at audience numbers 1..140. */
std::string scenarioDevScheduleText();
