// rules.h: small rule functions over the game records that many modules share:
// game mode names, council days, the core-world limit, turn scaling and rounding,
// the ruler's title, difficulty and the Escape rule. (The focus points are the court's,
// court/model/court_services.h; the rift action is the aliens', military_services.h.)
//
// None of them fails: out-of-range inputs give a defined result, never an overflow.
#pragma once
#include <cmath>
#include <cstdint>

/** A number truncated toward zero into int32, clamped at both ends; NaN gives 0. Inline:
 *  the threat map calls it for every planet and owner. */
inline int32_t truncateToInt32(double v)
{
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return INT32_MAX;
    if (v <= -2147483648.0) return INT32_MIN;
    return static_cast<int32_t>(v);
}

/** v clamped to the int32 range: sums and products of stored values that no range check
 *  bounds are done in 64 bits and brought back with this. */
inline int32_t clampToInt32(int64_t v)
{
    return v > INT32_MAX ? INT32_MAX : (v < INT32_MIN ? INT32_MIN : static_cast<int32_t>(v));
}

/** a + b saturated at the int32 range. */
inline int32_t addSat(int32_t a, int64_t b) { return clampToInt32(static_cast<int64_t>(a) + b); }

/** a + b kept within -limit..limit (limit at least 0): the int counterpart of floatAddSat
 *  below, for the values a tool adds to and the check of the game state bounds. */
inline int32_t addSatWithin(int32_t a, int64_t b, int32_t limit)
{
    const int64_t sum = static_cast<int64_t>(a) + b;
    return static_cast<int32_t>(sum > limit ? limit : (sum < -static_cast<int64_t>(limit) ? -limit : sum));
}

/** a x b saturated at the int32 range. */
inline int32_t mulSat(int32_t a, int32_t b) { return clampToInt32(static_cast<int64_t>(a) * b); }

/** v + delta kept within -limit..limit: the saved stocks that the rules leave unclamped
 *  (focus points, legislation, ...) stop at the bound the check of the game state holds
 *  them to (game/model/invariants.h), far beyond any game, so that no turn carries a
 *  loaded value out of what a load accepts or to infinity. A delta that is not a number
 *  leaves v as it was. */
inline float floatAddSat(float v, double delta, float limit)
{
    const double sum = static_cast<double>(v) + delta;
    if (std::isnan(sum)) return v;
    if (sum > limit) return limit;
    if (sum < -static_cast<double>(limit)) return -limit;
    return static_cast<float>(sum);
}

/** Translated name of a game mode 1..4; any other value gives "GameMode:%d" in one
 *  shared buffer that the next such call overwrites. */
const char* gameModeGetName(int32_t mode);
/** Audience days per council day: every fourth audience day is one. */
constexpr int32_t COUNCIL_DAY_EVERY = 4;
/** True when the remainder of n divided by COUNCIL_DAY_EVERY (truncated) is 3. */
bool audienceIsCouncilDay(int32_t n);
/** Core worlds allowed per point of centralization (and per 10 below it). */
constexpr int32_t CORE_WORLDS_PER_CENTRALIZATION = 3;
/** The smaller of 3 x (10 + centralization) and the Empire's planet count / 2. */
int32_t coreWorldsMax();
/** int(v x (1 + 0.003 x min(turn, 300))) in single precision, clamped to int32. */
int32_t scaleByTurn(int32_t v);
/** scaleByTurn, then roundToSignificant. */
int32_t scaleByTurnRounded(int32_t v);
/** The early-game economy output every owner gets: (10 - difficulty) x (101 - T) x 100,
 *  T the turn (+100 for an old empire), never below 0. */
int32_t ownerEarlyGameBonus();
/** Manufacturing output of refined minerals R at capacity C: (2 min(R, C) + min(1.5 R, C) +
 *  min(2 R, C) + min(5 R, C)) / 5, the sum truncated first (the turn and the economy tab). */
int32_t manufacturingOutputOf(int32_t refined, int32_t capacity);
/** Keeps two significant digits for |v| >= 100 (three above 99999 is one in 10000):
 *  truncated toward zero, sign kept. */
int32_t roundToSignificant(int32_t v);
/** Translated "Empress" or "Emperor". */
const char* rulerGetTitle();
/** True at difficulty 6 or more. */
bool difficultyIsHard();
/** The budget changes a season allows at a difficulty: 9 up to 3, 4 up to 6, else 2 (a
 *  new game sets them; nothing changes them in a game). */
int32_t budgetChangesAllowedAt(int32_t difficulty);

/** What the Escape rule reads and changes: the in-game navigation (screen S, sub-tab T,
 *  sub-sub-tab U) and the open windows and selections of the screens. */
struct CGoBackState {
    int32_t screen = 0;
    int32_t subTab = 0;
    int32_t subSubTab = 0;
    bool audienceDecisionOpen = false;
    bool courtierWindowOpen = false;
    bool ministerWindowOpen = false;
    bool houseMemberCardOpen = false;
    bool highCommandSelectionOpen = false;
    bool fleetSecondLevelOpen = false;
    bool fleetSelected = false;
    bool technologySelected = false;
    bool designSelected = false;
    bool shipSelected = false;
    bool raceSelected = false;
};

/** Applies the first Escape rule that fits to the state and returns its number (1..15);
 *  a rule that closes a view clears its flag. The in-game frame's screenGoBack fills the
 *  state from the screens' views at each Escape, calls this, writes the navigation back
 *  and closes the view whose flag was cleared. */
int32_t screenGoBackRule(CGoBackState& s);
