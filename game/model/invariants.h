// invariants.h: the invariants the game records keep at any time in a game: no negative
// populations, cities or stocks, counts consistent with the records, every stored float a
// number within the range play gives it, every stored id and text as a load accepts it,
// and every flag, set-up choice and constant of the records at the values play holds it
// at between two turns (the new-game flag, for one, is set only while newGame runs).
// They are the base's part of the check of the whole game state (the flow's
// gameStateCheck, game/flow/state_check.h), which the loader runs on a staged file before
// it replaces the running game and the soak runs after every turn; each subsystem adds
// its own part through its services header.
//
// A check reads either copy of the game state: the running game, or the staging copy of
// a load in progress (STATECOPY_). Its result is "" or the first broken invariant as one
// line that starts with the check's name: "population: planet 5 race 3 population -16".
#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "engine/core/log.h"
#include "game/model/records.h"

/** Which copy of the game state a check reads. */
constexpr int32_t STATECOPY_LIVE = 0;    ///< the running game
constexpr int32_t STATECOPY_STAGED = 1;  ///< the staging copies of the load in progress (after every block parsed)

/** The game records the invariants are checked on: the running game or the staging
 *  copy of a load. */
struct CGameRecordsView {
    const CGame* game = nullptr;
    const CRules* rules = nullptr;
    const CPop* pops = nullptr;                  ///< POP_SLOTS records
    const COwner* owners = nullptr;              ///< OWNER_SLOTS records
    const CDiplomacy* diplomacy = nullptr;       ///< OWNER_SLOTS x OWNER_SLOTS, row-major [a][b]
    const CPlanet* planets = nullptr;            ///< planetCount records, planet 0 included
    const CPlanetOwner* planetOwners = nullptr;  ///< planetCount rows of OWNER_SLOTS
    int32_t planetCount = 0;                     ///< PLANET_NUM

    /** The record of owner a towards owner b (both 0..OWNER_SLOTS-1). */
    const CDiplomacy& pair(int32_t a, int32_t b) const { return diplomacy[a * OWNER_SLOTS + b]; }
    /** Planet i as owner o sees it (i 0..planetCount-1, o 0..OWNER_SLOTS-1). */
    const CPlanetOwner& planetOwner(int32_t i, int32_t o) const { return planetOwners[i * OWNER_SLOTS + o]; }
};

// [SECTION] The ranges of the saved floats

/** The saved stocks that the rules leave unclamped: the Emperor's focus points, the
 *  legislation points with their gain, corruption from events. Audience effects, actions
 *  and the turns move them by at most some hundreds a turn, so that no game comes near
 *  this; their additions stop at it (floatAddSat, game/model/rules.h). */
constexpr float STATEFLOAT_STOCK_LIMIT = 1.0e7f;
/** A turn's rebel points (the preparation change of the turn, the points of its audience
 *  events, its Spec Ops suppression): an int32 change, int32 audience amounts added up
 *  (stopped here), or a suppression percent at the int32 limit times a base of at most
 *  300 (7.7e9). */
constexpr float STATEFLOAT_REBEL_POINTS_LIMIT = 1.0e10f;

/** The owners' cultural power: 0 in play; the developer's aliens screen adds one a press
 *  and stops here. */
constexpr float STATEFLOAT_CULTURAL_POWER_MAX = 1.0e6f;

/** A saved float, its name and the range the game keeps it in. */
struct CStateFloat {
    const char* name;
    float value;
    float lo;
    float hi;
};

/** "" when every float of the list lies in its range, else the line of the first that does
 *  not (NaN and the infinities lie in none): "<check>: <name> <value> outside <lo>..<hi>",
 *  the name after the record's ("planet 5 stored infrastructure ...") when record is not
 *  null. */
std::string stateFloatsBroken(const char* check, const char* record, int32_t index,
                              std::initializer_list<CStateFloat> floats);

// [SECTION] The values play holds a field at

/** A saved integer, its name and the range the game keeps it in (lo == hi for a value
 *  play never changes). */
struct CStateInt {
    const char* name;
    int32_t value;
    int32_t lo;
    int32_t hi;
};

/** "" when every integer of the list lies in its range, else the line of the first that
 *  does not, as stateFloatsBroken gives it. */
std::string stateIntsBroken(const char* check, const char* record, int32_t index,
                            std::initializer_list<CStateInt> ints);
/** "" when every byte of a table of flags is 0 or 1, else the line of the first that is
 *  not: "<check>: <record> <index> <table> <entry> is <value>, not 0 or 1" (the record
 *  left out when null). */
std::string stateFlagsBroken(const char* check, const char* record, int32_t index, const char* table,
                             const uint8_t* flags, size_t count);

/** The view of the running game. */
CGameRecordsView gameRecordsLive();
/** The view of either copy (the staged one exists only while a load is in progress). */
CGameRecordsView gameRecordsOf(int32_t copy);
/** The first invariant the records break, as a line for the log ("population: planet 5
 *  race 3 population -16777216"), or "" when they keep them all. */
std::string gameRecordsInvariantBroken(const CGameRecordsView& records);

/** The line of a broken invariant: the check's name, ": ", then the formatted detail. */
std::string stateCheckFailed(const char* check, const char* format, ...) VK_PRINTF(2, 3);
