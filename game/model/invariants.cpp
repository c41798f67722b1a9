// invariants.cpp: the invariants of the game records (see invariants.h).
#include "game/model/invariants.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <initializer_list>

#include "game/model/planet_rules.h"
#include "game/model/records_save.h"

namespace {

/** Communication bands: 1 perfect .. 5 none. */
constexpr int32_t INVARIANT_COMMBAND_FIRST = 1;
constexpr int32_t INVARIANT_COMMBAND_LAST = 5;
/** Lanes a planet can hold. */
constexpr int32_t INVARIANT_LANES_MAX = 8;
/** Beyond the turns of any game (the counters that count from the turn stay far from
 *  their limits below it). */
constexpr int32_t INVARIANT_TURN_MAX = 1000000;

/** The first float of the list that is not a number: its index, or -1. */
int32_t firstNotNumber(std::initializer_list<float> values)
{
    int32_t i = 0;
    for (float v : values) {
        if (!std::isfinite(v)) return i;
        ++i;
    }
    return -1;
}

/** The invariants of one planet. */
std::string planetBroken(const CPlanet& p, int32_t i, int32_t planetCount)
{
    if (p.id != i) return stateCheckFailed("planet id", "planet %d holds id %d", i, p.id);
    if (p.owner < 0 || p.owner >= OWNER_SLOTS) return stateCheckFailed("planet owner", "planet %d owner %d", i, p.owner);
    if (p.shownOwner < 0 || p.shownOwner >= OWNER_SLOTS)
        return stateCheckFailed("planet owner", "planet %d shown owner %d", i, p.shownOwner);
    if (p.laneCount > INVARIANT_LANES_MAX) return stateCheckFailed("lanes", "planet %d holds %d lanes", i, p.laneCount);
    for (int32_t l = 0; l < p.laneCount; ++l)
        if (p.lanes[l] <= 0 || p.lanes[l] >= planetCount)
            return stateCheckFailed("lanes", "planet %d lane to %d", i, p.lanes[l]);
    for (int32_t r = 0; r < POP_SLOTS; ++r)
        if (p.population[r] < 0)
            return stateCheckFailed("population", "planet %d race %d population %d", i, r, p.population[r]);
    if (p.cities < 0 || p.abandonedCities < 0 || p.ruinedCities < 0)
        return stateCheckFailed("cities", "planet %d cities %d, abandoned %d, ruined %d", i, p.cities,
                                p.abandonedCities, p.ruinedCities);
    if (p.rebelSupport < 0) return stateCheckFailed("rebel support", "planet %d rebel support %d", i, p.rebelSupport);
    if (p.loyalty < 0 && p.owner == OWNER_EMPIRE) return stateCheckFailed("loyalty", "planet %d loyalty %d", i, p.loyalty);
    if (p.commBand < INVARIANT_COMMBAND_FIRST || p.commBand > INVARIANT_COMMBAND_LAST)
        return stateCheckFailed("communication band", "planet %d band %d", i, p.commBand);
    const int32_t nan = firstNotNumber({p.developmentLevel, p.storedInfrastructure, p.cultureShares[0],
                                        p.cultureShares[1], p.cultureShares[2], p.cultureShares[3],
                                        p.cultureShares[4], p.cultureShares[5], p.cultureShares[6]});
    if (nan >= 0) return stateCheckFailed("planet numbers", "planet %d float %d is not a number", i, nan);
    if (p.systemKind == SYSTEMKIND_NORMAL && (p.type < 1 || p.type > PLANETTYPE_LAST))
        return stateCheckFailed("planet type", "planet %d type %d", i, p.type);
    return "";
}

/** The invariants of one owner. */
std::string ownerBroken(const COwner& ow, int32_t o, int32_t planetCount)
{
    if (ow.race < 0 || ow.race >= POP_SLOTS) return stateCheckFailed("owner race", "owner %d race %d", o, ow.race);
    if (ow.homePlanet < 0 || ow.homePlanet >= planetCount)
        return stateCheckFailed("home planet", "owner %d home planet %d", o, ow.homePlanet);
    if (ow.planetCount < 0 || ow.planetCount >= planetCount)
        return stateCheckFailed("owner planets", "owner %d holds %d planets of %d", o, ow.planetCount, planetCount - 1);
    if (ow.populationOwnRace < 0 || ow.populationOtherRaces < 0 || ow.populationRobots < 0)
        return stateCheckFailed("owner population", "owner %d population %d, %d, %d", o, ow.populationOwnRace,
                                ow.populationOtherRaces, ow.populationRobots);
    for (int32_t k = 0; k < BONUSTABLE_SIZE; ++k)
        if (ow.OSTATDefault[k] < -BONUSTABLE_DEFAULT_LIMIT || ow.OSTATDefault[k] > BONUSTABLE_DEFAULT_LIMIT)
            return stateCheckFailed("bonus tables", "owner %d default %d of %d", o, k, ow.OSTATDefault[k]);
    const int32_t nan = firstNotNumber({ow.growthFactor, ow.ownerFactor, ow.militaryFactor, ow.diplomacyProgress[0],
                                        ow.diplomacyProgress[1], ow.diplomacyProgress[2], ow.offensivesStored,
                                        ow.offensivesLastTurn, ow.emergencyStored, ow.emergencyLastTurn,
                                        ow.averageSquadronTonnage, ow.budget, ow.budgetCopy, ow.culturalPower});
    if (nan >= 0) return stateCheckFailed("owner numbers", "owner %d float %d is not a number", o, nan);
    return "";
}

}  // namespace

/** The line of a broken invariant. */
std::string stateCheckFailed(const char* check, const char* format, ...)
{
    char detail[192];
    va_list args;
    va_start(args, format);
    std::vsnprintf(detail, sizeof detail, format, args);
    va_end(args);
    return std::string(check) + ": " + detail;
}

/** The view of the running game. */
CGameRecordsView gameRecordsLive()
{
    CGameRecordsView v;
    v.game = &game;
    v.rules = &rules;
    v.owners = owners;
    v.diplomacy = &diplomacy[0][0];
    v.planets = planets;
    v.planetOwners = &planetOwners[0][0];
    v.planetCount = PLANET_NUM;
    return v;
}

/** The view of either copy. */
CGameRecordsView gameRecordsOf(int32_t copy) { return copy == STATECOPY_STAGED ? saveStagedRecords() : gameRecordsLive(); }

/** The first broken invariant of the records, or "". */
std::string gameRecordsInvariantBroken(const CGameRecordsView& records)
{
    const int32_t n = records.planetCount;
    if (records.game == nullptr || records.owners == nullptr || records.planets == nullptr) return "records: none";
    if (n < 2 || n > PLANET_HARD_NUM) return stateCheckFailed("planet count", "%d", n);
    for (int32_t i = 1; i < n; ++i) {
        std::string broken = planetBroken(records.planets[i], i, n);
        if (!broken.empty()) return broken;
    }
    for (int32_t o = 1; o < OWNER_SLOTS; ++o) {
        std::string broken = ownerBroken(records.owners[o], o, n);
        if (!broken.empty()) return broken;
    }
    const CGame& g = *records.game;
    if (g.capitalPlanet < 0 || g.capitalPlanet >= n) return stateCheckFailed("capital", "planet %d", g.capitalPlanet);
    if (g.seed < GAMESEED_MIN || g.seed > GAMESEED_MAX)
        return stateCheckFailed("game seed", "%d outside %d..%d", g.seed, GAMESEED_MIN, GAMESEED_MAX);
    if (g.turn < 0 || g.turn > INVARIANT_TURN_MAX)
        return stateCheckFailed("turn", "%d outside 0..%d", g.turn, INVARIANT_TURN_MAX);
    for (int32_t k = 0; k < BONUSTABLE_SIZE; ++k)
        if (g.GBONUSDefault[k] < -BONUSTABLE_DEFAULT_LIMIT || g.GBONUSDefault[k] > BONUSTABLE_DEFAULT_LIMIT)
            return stateCheckFailed("bonus tables", "game default %d of %d", k, g.GBONUSDefault[k]);
    if (records.rules != nullptr) {
        const int32_t frequency = records.rules->audienceFrequency;
        if (frequency < AUDIENCEFREQUENCY_QUICK || frequency > AUDIENCEFREQUENCY_LONG)
            return stateCheckFailed("audience frequency", "every %d turns outside %d..%d", frequency,
                                    AUDIENCEFREQUENCY_QUICK, AUDIENCEFREQUENCY_LONG);
    }
    const int32_t nan = firstNotNumber({g.relativeDifficulty, g.scoreMultiplier, g.focusPoints, g.researchFromBlueSuns,
                                        g.researchFromBlackHoles, g.courtValue, g.legislation, g.legislationGain,
                                        g.avgRebelSupport, g.avgLoyalty});
    if (nan >= 0) return stateCheckFailed("game numbers", "float %d is not a number", nan);
    // The difficulty's factor and the research of blue suns and black holes (sums of
    // positive shares) are never negative.
    if (g.relativeDifficulty < 0.0f || g.researchFromBlueSuns < 0.0f || g.researchFromBlackHoles < 0.0f)
        return stateCheckFailed("game numbers", "relative difficulty %g, research from blue suns %g, black holes %g",
                                static_cast<double>(g.relativeDifficulty), static_cast<double>(g.researchFromBlueSuns),
                                static_cast<double>(g.researchFromBlackHoles));
    return "";
}
