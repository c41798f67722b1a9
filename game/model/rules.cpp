// rules.cpp: shared rule functions over the game records (see rules.h).
#include "game/model/rules.h"

#include "engine/core/log.h"
#include "engine/core/textcache.h"
#include "game/model/records.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

/** See rules.h. */
int32_t ownerEarlyGameBonus()
{
    int32_t t = game.turn;
    if (game.empireAge == EMPIREAGE_OLD) t += 100;
    const int64_t v = static_cast<int64_t>(10 - game.difficulty) * (101 - int64_t{t}) * 100;
    return static_cast<int32_t>(std::clamp<int64_t>(v, 0, 2147483647));
}

/** See rules.h. */
int32_t manufacturingOutputOf(int32_t refined, int32_t capacity)
{
    const double g = capacity;
    const double f = refined;
    const double sum = 2.0 * std::min(g, f) + std::min(g, 1.5 * f) + std::min(g, 2.0 * f) + std::min(g, 5.0 * f);
    return truncateToInt32(std::trunc(sum)) / 5;
}

/** Translated name of a game mode, or "GameMode:%d" in a shared buffer. */
const char* gameModeGetName(int32_t mode)
{
    switch (mode) {
    case 1: return textCacheFind("Enlightened Ruler");
    case 2: return textCacheFind("Conqueror of Stars");
    case 3: return textCacheFind("Unifier of the Empire");
    case 4: return textCacheFind("Defender of the Galaxy");
    default: break;
    }
    static char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "GameMode:%d", mode);
    return buffer;
}

/** True when n modulo COUNCIL_DAY_EVERY (truncated) is the period's last day. */
bool audienceIsCouncilDay(int32_t n) { return n % COUNCIL_DAY_EVERY == COUNCIL_DAY_EVERY - 1; }

/** The smaller of 3 x (10 + centralization) and half the Empire's planets. */
int32_t coreWorldsMax()
{
    const int64_t byCentralization = CORE_WORLDS_PER_CENTRALIZATION * (10 + static_cast<int64_t>(gameCentralization()));
    const int64_t byPlanets = owners[OWNER_EMPIRE].planetCount / 2;
    const int64_t result = byCentralization < byPlanets ? byCentralization : byPlanets;
    return truncateToInt32(static_cast<double>(result));
}

/** v scaled by 1 + 0.003 per turn up to turn 300, in single precision. */
int32_t scaleByTurn(int32_t v)
{
    const int32_t turn = game.turn < 300 ? game.turn : 300;
    const float factor = 1.0f + 0.003f * static_cast<float>(turn);
    const float scaled = static_cast<float>(v) * factor;
    return truncateToInt32(static_cast<double>(scaled));
}

/** scaleByTurn, rounded to its significant digits. */
int32_t scaleByTurnRounded(int32_t v) { return roundToSignificant(scaleByTurn(v)); }

/** Truncates v toward zero to a multiple of 10, 100, 1000 or 10000 by its size. */
int32_t roundToSignificant(int32_t v)
{
    const int64_t m = v < 0 ? -static_cast<int64_t>(v) : static_cast<int64_t>(v);
    int64_t step = 1;
    if (m > 99999) step = 10000;
    else if (m > 9999) step = 1000;
    else if (m >= 1000) step = 100;
    else if (m >= 100) step = 10;
    // Integer division truncates toward zero and keeps the sign.
    return static_cast<int32_t>(static_cast<int64_t>(v) / step * step);
}

/** Translated "Empress" or "Emperor". */
const char* rulerGetTitle() { return textCacheFind(game.rulerIsEmpress ? "Empress" : "Emperor"); }

/** True at difficulty 6 or more. */
bool difficultyIsHard() { return game.difficulty >= GAME_DIFFICULTY_HARD; }

/** The budget changes of a season at a difficulty. */
int32_t budgetChangesAllowedAt(int32_t difficulty) { return difficulty <= 3 ? 9 : (difficulty <= 6 ? 4 : 2); }

/** Applies the first Escape rule that fits and returns its number. */
int32_t screenGoBackRule(CGoBackState& s)
{
    const int32_t S = s.screen;
    const int32_t T = s.subTab;
    if (s.audienceDecisionOpen && S == 11 && T == 1) {
        s.audienceDecisionOpen = false;
        return 1;
    }
    if (s.courtierWindowOpen && S == 11 && T == 2) {
        s.courtierWindowOpen = false;
        return 2;
    }
    if (s.ministerWindowOpen && S == 11 && T == 3) {
        s.ministerWindowOpen = false;
        return 3;
    }
    if (s.houseMemberCardOpen && S == 12 && T == 6) {
        s.houseMemberCardOpen = false;
        return 4;
    }
    if (s.highCommandSelectionOpen && S == 16 && T == 13) {
        s.highCommandSelectionOpen = false;
        return 5;
    }
    bool skipToNine = false;
    if (s.fleetSecondLevelOpen && S == 16) {
        if (T == 14 && s.fleetSelected) {
            s.fleetSecondLevelOpen = false;
            return 6;
        }
        skipToNine = true;
    }
    if (!skipToNine) {
        if (S == 1 && T > 1) {
            s.subTab = 1;
            return 7;
        }
        if (S == 11) {
            if (T == 1 && s.subSubTab != 0) {
                s.subSubTab = 0;
                return 8;
            }
            if (T == 4 && (s.subSubTab == 1 || s.subSubTab == 2)) {
                s.subSubTab = 0;
                return 8;
            }
        }
    }
    if (s.subSubTab != 0 && S == 12 && T == 6) {
        s.subSubTab = 0;
        return 9;
    }
    if (s.technologySelected && S == 14 && T == 10) {
        s.technologySelected = false;
        return 10;
    }
    if (s.fleetSelected && S == 16 && T == 14) {
        s.fleetSelected = false;
        return 11;
    }
    if (s.designSelected && S == 16 && T == 15) {
        s.designSelected = false;
        return 12;
    }
    if (s.shipSelected && S == 16 && T == 16) {
        s.shipSelected = false;
        return 13;
    }
    if (s.raceSelected && S == 17 && T == 17) {
        s.raceSelected = false;
        return 14;
    }
    s.screen = 0;
    return 15;
}
