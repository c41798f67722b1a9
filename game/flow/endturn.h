// endturn.h: the end of turn.
//
// endTurn advances the game by one turn, calling every subsystem in a fixed order with
// three phases of its own: planets (endTurnPlanets), politics (endTurnPolitics) and
// decision (endTurnCheckVictory: treasury, defeat, victory, score, high score,
// autosave). Later steps read what earlier steps wrote. A trace hook records the names
// of the steps as they are called (tests, developer tools).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// [SECTION] Settings (program settings, not saved)

/** Verbose end-of-turn log: the "[endturn]" timing and balance lines. */
extern bool endTurnVerbose;
/** Developer switch: stability and capital losses do not end the game. */
extern bool devNoDefeat;
/** Developer switch: the politics phase skips the storylines and the audience day, as in
 *  the set-up turn of a new game. */
extern bool devPoliticsOff;

/** Name of the autosave file in the save folder. */
constexpr const char* ENDTURN_AUTOSAVE_FILE = "autosave.sav";
/** Title of the alert report of an autosave that could not be written. */
constexpr const char* ENDTURN_AUTOSAVE_FAILED_TITLE = "Autosave failed!";

// [SECTION] Step trace

/** When set, the name of every step is appended as it starts (tests, developer tools). */
extern std::vector<std::string>* endTurnTrace;

// [SECTION] Step timers

/** How long one end-of-turn step took. */
struct CEndTurnStepTime {
    const char* name;  ///< the step's name, as in the step trace
    int64_t micros;    ///< wall time in microseconds
    int32_t depth;     ///< 0 a step of the turn, 1 a step run inside one (the military turn's)
};
/** The steps of the last end of turn with their times, in the order they ran (a step run
 *  inside another is listed before the enclosing step ends). With the verbose log each
 *  step also writes "[endturn] step <name>: <micros>us", and the turn ends with the
 *  slowest steps of the turn and their shares of it: "[endturn] slowest steps: <name>
 *  <micros>us (<percent>%), ..." (steps of the turn only, not those run inside one). */
const std::vector<CEndTurnStepTime>& endTurnStepTimes();

// [SECTION] Operations

/** Advances the game by one turn. */
void endTurn();
/** The planet phase. */
void endTurnPlanets();
/** The politics phase. */
void endTurnPolitics();
/** Treasury, defeat, victory, score, high score and autosave. */
void endTurnCheckVictory();
/** Runs the alien races' turn (endTurnAiRunner) with the turn number one lower; the
 *  turn number is restored on every path. */
void endTurnRunAiTurn(int32_t first);
/** The alien races' turn that endTurnRunAiTurn calls: aiRunTurn, unless a test or a
 *  developer tool installs another (put back by endTurnResetState). */
extern void (*endTurnAiRunner)(int32_t first);
/** Defence limits and loyalty of every planet and the Empire's averages of loyalty, rebel
 *  support and the governors' happiness source (a step of the planet phase). */
void endTurnDefenceAndLoyalty();
/** The Empire's averages of its planets' loyalty and rebel support, its planets' summed
 *  rebel support and the governors' happiness source, from the planets as they are now. */
void endTurnEmpireAverages();
/** Planet and city totals of every owner slot (owner 0 included) and the OSTAT rows
 *  back to their defaults. */
void endTurnCountPlanets();
/** Puts the end-of-turn settings, the trace, the planet geometry and the report page
 *  back to their program-start state (part of gameStateResetAll). */
void endTurnResetState();
