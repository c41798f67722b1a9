// autoplay.h: the headless autoplay driver of the tests and benchmarks (not a feature of
// the game). It builds a new game from set-up choices and a seed and plays turns: before
// each end of turn a seeded policy makes the player's decisions (audience options, the
// council's speech, favours and requested gatherings, laws and reforms, research queues and
// laboratories, taxes, budget levels, investments and great projects, the military
// orders of the High Command and the fleets, the aliens screen's ambassadors, embassy
// subsidies, truces and wars, and the planet screen's Make Core, constructions,
// governor summons, claims and priorities) through the
// same model functions the screens call, checking each refusal first as the screens do.
//
// The policy draws from a generator of its own (never the game's dice), so a game's dice
// sequence depends only on the game and the decisions taken; the same set-up, seed and
// policy seed play the same game while the shuffle source has its test seed (the test
// programs, benchmarks and fuzz targets set it at their start: tests/support/start). The
// policy's state can be read and set, so that a test that saves and loads a game in
// between continues with the same decisions.
//
// Needs the game's data folder in the current folder (as the model tests' fixtures and
// the benchmarks arrange).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/dice.h"

/** The set-up choices of a new game. */
struct CAutoplaySetup {
    uint32_t seed = 1;       ///< the game's dice before the new game
    int32_t galaxySize = 1;  ///< 1..GALAXY_SIZE_MAX
    int32_t gameMode = 1;
    int32_t empireAge = 1;  ///< EMPIREAGE_
    int32_t difficulty = 4;
    int32_t gameSpeed = 2;
    bool noDefeat = true;             ///< the developer's no-defeat switch: the game never ends
    std::vector<int32_t> extraRules;  ///< EXTRARULE_ ids switched on
    std::string royalHouseName;       ///< the dynasty page's Royal House name ("" the default)
    std::string rulerName;            ///< the dynasty page's first name of the ruler ("" a random one)
};

/** What the policy did: decisions taken by kind, over the driver's life. */
struct CAutoplayStats {
    int32_t turns = 0;
    int32_t audienceChoices = 0;
    int32_t speeches = 0;
    int32_t favours = 0;
    int32_t gatheringRequests = 0;
    int32_t lawsPassed = 0;
    int32_t reformsInitiated = 0;
    int32_t techsQueued = 0;
    int32_t techsCancelled = 0;
    int32_t laboratoryChanges = 0;
    int32_t taxChanges = 0;
    int32_t budgetChanges = 0;
    int32_t investments = 0;
    int32_t projectOrders = 0;
    int32_t militaryOrders = 0;
    int32_t diplomacyActions = 0;
    int32_t planetOrders = 0;
};

/** The driver: one game at a time in the game's global records. */
class CAutoplay {
public:
    explicit CAutoplay(uint32_t policySeed) : m_policy(policySeed) {}

    /** Resets the game state, runs the rules' start-up (gameRulesStartup: the balance
     *  values and every definition table, as the game's start-up does) and builds a new
     *  game from the set-up (autosave off). False when newGame refused. */
    bool newGame(const CAutoplaySetup& setup);
    /** The player's decisions of the current turn (no end of turn). */
    void decide();
    /** Decides, then ends the turn. */
    void playTurn();
    /** Plays n turns. */
    void play(int32_t turns);

    /** The running game saved to memory as the game writes its files. */
    std::vector<uint8_t> save() const;
    /** Loads a save into a state reset as at a program start (the rules' start-up run
     *  again), keeping the game's dice and the policy where they were, so that the loaded
     *  game goes on as the saved one would have. False when the load refused the bytes. */
    bool load(const std::vector<uint8_t>& bytes);

    /** The policy generator's state, to carry over a save and load. */
    uint32_t policyState() const { return m_policy.state(); }
    void setPolicyState(uint32_t state) { m_policy = CLocalDice(state); }

    const CAutoplayStats& stats() const { return m_stats; }

    /** With on, every playTurn checks the whole game state after the player's decisions,
     *  before the end of turn (a game may be saved then); the first failure is kept. */
    void checkDecisions(bool on) { m_checkDecisions = on; }
    /** "" or the first failure of the checks after the decisions ("turn 12: ..."). */
    const std::string& decisionsBroken() const { return m_decisionsBroken; }

private:
    /** True with the chance in percent (one policy draw). */
    bool chance(int32_t percent) { return m_policy.range(1, 100) <= percent; }
    void decideAudiences();
    void decideCouncil();
    void decideLaws();
    void decideResearch();
    void decideEconomy();
    void decideMilitary();
    void decideDiplomacy();
    void decidePlanets();

    /** The state reset and the rules' start-up. */
    void resetState();

    CLocalDice m_policy;
    CAutoplayStats m_stats;
    CAutoplaySetup m_setup;
    bool m_checkDecisions = false;
    std::string m_decisionsBroken;
};

/** The invariants the soak checks after each turn: the check of the whole game state
 *  that every load runs (gameStateCheck, game/flow/state_check.h), then what the
 *  driver's games keep besides: the owners' planet counts as the end of turn counted
 *  them, the court full after its turn and the report page (no cap exhausted, no line
 *  repeated past reason). Returns the first broken one, or "". */
std::string autoplayInvariantBroken();
/** The owners' planet counts (owners 1..30) agree with the planets as the last end of
 *  turn counted them (the driver keeps their owners at the count: the aliens' turn and
 *  the war change owners after it), or as they stand when the driver did not play the
 *  last turn; "" or what broke. */
std::string autoplayOwnerCountsBroken();
/** The court's part of the state check (persons, seats, ministries, houses, audiences),
 *  then the court full as its turn leaves it (24 living courtiers on the 24 seats); ""
 *  or what broke. */
std::string autoplayCourtBroken();
/** The court full as its turn leaves it: 24 living courtiers on the 24 seats; "" or what
 *  broke. */
std::string autoplayCourtFullBroken();

/** Bytes the heap holds now (the sanitizer's count under AddressSanitizer, else the C
 *  library's). */
size_t autoplayHeapBytes();
/** Bytes the game's growing record lists hold now (persons, audiences, ships, squadrons,
 *  fleets, AI plans, storylines, reforms, the report page's texts). */
size_t autoplayRecordBytes();

/** Save bytes as two runs of one game compare them: the time of saving, the run's
 *  highest log level and the integrity trailer (which covers the time) left out. */
std::vector<uint8_t> autoplayComparableSave(std::vector<uint8_t> bytes);
