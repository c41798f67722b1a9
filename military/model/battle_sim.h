// battle_sim.h: the space battle simulator. Two squadron designs (up to 12 ship slots a
// side) fight at most nine rounds in a fixed phase order: crew events, data-link
// decryption, the scanner and command checks, shield decoding, the anti-shields pulse,
// fighter and missile launch with jamming, tractor beams, bomb runs, missiles, beam
// volleys and regeneration. The result of a run is each side's HP survival ratio.
//
// CBattleSim is a value: it holds no global state and draws every roll from the dice
// source it is given. The end of turn passes the game's dice, tests a scripted source,
// and a screen its own private generator, so opening a screen never changes a battle of
// the turn. With logging on (a screen's choice, for one run) every step writes an event.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/color_ids.h"
#include "engine/core/dice.h"
#include "gui/model/richtext.h"
#include "military/model/ship_tables.h"
#include "military/model/ships.h"
#include "military/model/squadrons.h"

// [SECTION] Constants

/** Rounds a battle lasts at most. */
constexpr int32_t BATTLESIM_ROUNDS = 9;
/** Ship slots of a side. */
constexpr int32_t BATTLESIM_SLOTS = 12;
/** An owner's combat bonus counts as at most this many percent either way in a battle. */
constexpr int32_t BATTLESIM_COMBAT_BONUS_LIMIT = 1000000;
/** Beam accuracy points (and missile evasion points taken from the target) that the side
 *  with scanner superiority gains for the rest of the battle. */
constexpr int32_t BATTLESIM_SCANNER_SUPERIORITY_BONUS = 10;
/** Missile damage in percent of the target's HP at the start of the battle. */
constexpr int32_t BATTLESIM_MISSILE_DAMAGE_PERCENT = 20;
/** Turns of a beam volley at most (51 per side). */
constexpr int32_t BATTLESIM_VOLLEY_TURNS = 102;
/** Crew events (kind 1..6). */
constexpr int32_t BATTLESIM_EVENT_KINDS = 6;
/** Tractor beams overheat by a tenth of their power each round after the first. */
constexpr int32_t BATTLESIM_TRACTOR_TENTHS = 10;
/** Colour ids of the battle log. */
constexpr int32_t BATTLECOLOR_NUMBER = COLID_GREY;
constexpr int32_t BATTLECOLOR_HULL = COLID_RED;
constexpr int32_t BATTLECOLOR_SHIELDS = COLID_LIGHTBLUE;
constexpr int32_t BATTLECOLOR_IMMOBILIZED = COLID_YELLOW;
constexpr int32_t BATTLECOLOR_EVENT = COLID_JADE;  ///< tactical and crew events
constexpr int32_t BATTLECOLOR_CHECK = COLID_SAND;
/** Kinds of the standard log lines. */
constexpr int32_t BATTLELOG_ROUND_START = 1;
constexpr int32_t BATTLELOG_ROUND_END = 2;
constexpr int32_t BATTLELOG_DESTROYED = 3;

// [SECTION] Records

/** One ship slot in battle. */
struct CBattleSimShip {
    int32_t side = -1;  ///< side index of the slot (-1 never used)
    int32_t ship = 0;   ///< ship model; 0 an empty slot
    int32_t hp = 0;     ///< may go below 0 during a round
    int32_t hpMax = 0;
    int32_t shields = 0;  ///< may go below 0 during a round
    int32_t shieldsMax = 0;
    int32_t shotsFired = 0;     ///< beam salvos fired in the current volley
    int32_t timesTargeted = 0;  ///< beam salvos received in the current round
    int32_t missileHits = 0;    ///< missiles launched at it this round
    int32_t bombRuns = 0;       ///< bomb runs against it this round
    uint8_t immobilized = 0;    ///< held by tractor beams this round
};

/** Snapshot of a side after a round. */
struct CBattleSimRound {
    int32_t design = 0;
    CBattleSimShip ships[BATTLESIM_SLOTS];
    int32_t hp = 0;
    int32_t hpStart = 0;
};

/** One side of a battle. */
struct CBattleSimSide {
    CBattleSimRound rounds[BATTLESIM_ROUNDS + 1];  ///< 1..9 after each round; 0 unused
    int32_t sideIndex = 0;
    int32_t design = 0;
    int32_t owner = 0;
    int32_t fleet = 0;  ///< leading imperial fleet, 0 none
    CBattleSimShip ships[BATTLESIM_SLOTS];
    int32_t missiles = 0;  ///< unguided missiles left
    int32_t guidedMissiles = 0;
    int32_t fighters = 0;
    int32_t heavyFighters = 0;
    int32_t tacticalBonus = 0;
    uint8_t shieldsDecoded = 0;  ///< the enemy's shield frequency is decoded
    uint8_t commsDecrypted = 0;  ///< the enemy's communications are decrypted
    int32_t missilesPerRound = 0;
    uint8_t eventFlags[BATTLESIM_EVENT_KINDS + 1] = {};  ///< crew events of this round, 1..6
    uint8_t scannerSuperiority = 0;                      ///< won the round-1 scanner check
    int32_t hp = 0;                                      ///< sum of positive ship HP
    int32_t hpStart = 0;
    float survivalRatio = 0.0f;
};

/** The per-side input of a run. */
struct CBattleSideParams {
    int32_t hpPercent = 100;   ///< the ships' HP multiplier in percent (150 = x1.5)
    int32_t fleet = 0;         ///< leading imperial fleet, 0 none
    int32_t extraWeapons = 0;  ///< added to unguided missiles and to fighters
    int32_t tacticalBonus = 0;
};

/** One battle-log entry: its round, its text and the status tooltips of the ship labels in it. */
struct CBattleEvent {
    int32_t round = 0;
    CRichText text;
    std::vector<CRichText> shipTooltips;
};

// [SECTION] The simulator

/** A battle simulator with its dice source (see the file comment). */
class CBattleSim {
public:
    explicit CBattleSim(CDiceSource& dice) : m_dice(&dice) {}

    /** Runs a battle of design A (side 0) against design B (side 1); writes both HP
     *  survival ratios (0..1). A side without HP at the start has ratio 0. */
    void run(int32_t designA, int32_t designB, const CBattleSideParams& paramsA, const CBattleSideParams& paramsB,
             float& ratioA, float& ratioB);

    CBattleSimSide sides[2];
    int32_t roundsFought = 0;
    int32_t round = 0;
    /** When set, the run empties the log and writes every step into it. */
    bool logging = false;
    std::vector<CBattleEvent> log;

    // Steps of a round, public for the tests of each phase.
    void combatRound();
    void beamVolley(bool extra, int32_t side, int32_t chance);
    void shipFire(int32_t attackerSide, int32_t attackerSlot, int32_t targetSide, int32_t targetSlot);
    void scannerCheck();
    int32_t commandCheck();
    void regeneration();
    void tacticalEvents(int32_t s);
    void datalinkDecryption(int32_t s, int32_t o);
    void shieldsDecoding(int32_t s);
    void antiShieldsPulse(int32_t s, int32_t o);
    void launch(int32_t s, int32_t o);
    void tractorBeams(int32_t s, int32_t o);
    /** A side's tractor-beam power in the current round (overheated from round 2 on). */
    int32_t tractorPower(int32_t side) const;
    void fighters(int32_t s);
    void missiles(int32_t s);
    /** Sets up both sides from their designs and parameters (steps 1 to 4 of a run). */
    void setup(int32_t designA, int32_t designB, const CBattleSideParams& paramsA, const CBattleSideParams& paramsB);
    /** Whether a slot's side can use an ability (design sum; shared abilities need the
     *  slot's own Datalink). */
    bool shipHasAbility(int32_t side, int32_t slot, int32_t ability) const
    {
        const int32_t scope = abilityScope(ability);
        if (scope == SHIPSCOPE_SELF) logScopeMismatch(ability, false);
        if (designSystem(side, ability) == 0) return false;
        return scope != SHIPSCOPE_SHARED || model(side, slot).systems[SHIPABILITY_DATALINK] != 0;
    }
    /** Whether the slot's own ship model carries an ability. */
    bool shipOwnAbility(int32_t side, int32_t slot, int32_t ability) const
    {
        if (abilityScope(ability) != SHIPSCOPE_SELF) logScopeMismatch(ability, true);
        return model(side, slot).systems[ability] != 0;
    }
    /** Whether a slot takes part (started with HP and still has HP above 0). */
    bool takesPart(int32_t side, int32_t slot) const
    {
        const CBattleSimShip& s = sides[side].ships[slot];
        return s.hpMax != 0 && s.hp > 0;
    }

private:
    CDiceSource* m_dice;
    const CSquadron* m_design[2] = {nullptr, nullptr};
    const CShip* m_model[2][BATTLESIM_SLOTS] = {};

    int32_t m_scope[SHIPABILITY_LAST + 1] = {};  ///< ability scopes, read at setup
    float m_accuracy[2] = {};                    ///< base beam accuracy of each side's owner
    int32_t m_eventBonus[2] = {};                ///< beam damage bonus of the round's crew events

    int32_t roll(int32_t min, int32_t max) { return m_dice->range(min, max); }
    const CShip& model(int32_t side, int32_t slot) const { return *m_model[side][slot]; }
    int32_t designSystem(int32_t side, int32_t id) const { return m_design[side]->systems[id]; }
    int32_t abilityScope(int32_t id) const { return id >= 0 && id <= SHIPABILITY_LAST ? m_scope[id] : 0; }
    static void logScopeMismatch(int32_t ability, bool self);
    int32_t combatBonus(int32_t side, int32_t entry) const;
    void sideReset(int32_t side);
    void sideHpSum(int32_t side);
    float survivalPercent(int32_t side) const;
    // Battle log.
    void logAdd(CBattleEvent&& event);
    void logRound(int32_t kind, int32_t a, int32_t b);
    void shipLabel(CBattleEvent& event, int32_t side, int32_t slot) const;
    void logSideText(int32_t side, const char* text);
};

// [SECTION] Calls

/** One battle through a simulator of its own (no logging). */
void battleSimRun(CDiceSource& dice, int32_t designA, int32_t designB, const CBattleSideParams& paramsA,
                  const CBattleSideParams& paramsB, float& ratioA, float& ratioB);
/** The simulator screens' battle: both outputs zeroed, then a run with HP multiplier 1,
 *  no extra weapons and no tactical bonus; an imperial design's side is led by the fleet. */
void battleSimDesigns(CBattleSim& sim, int32_t fleet, int32_t designA, int32_t designB, float& ratioA, float& ratioB);
/** int(sum of an ability over the design's ships / max(1, ships) x 100). */
int32_t squadronAbilityShare(int32_t design, int32_t ability);
/** Name of a survival difference in percentage points ("Decisive Victory" .. "Stalemate"). */
const char* battleSimOutcomeName(float difference);
/** Name of a crew event kind ("???" for another kind). */
const char* battleSimEventName(int32_t kind);
/** Chance in percent (0..99) of a crew event for an owner led by a fleet; 0 unless the
 *  owner is the Empire. */
int32_t battleSimEventChance(int32_t kind, int32_t owner, int32_t fleet);
/** Beam damage bonus in percent of a crew event kind. */
int32_t battleSimEventBonus(int32_t kind);
