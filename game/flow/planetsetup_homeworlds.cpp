// planetsetup_homeworlds.cpp: homeworld placement with starting zones (the races in the
// shuffle source's order), the pre-game spread of the owners (the Empire's growth to its
// starting size among it) and the Empire's final conquest passes.
#include <algorithm>
#include <vector>

#include "engine/core/dice.h"
#include "engine/core/log.h"
#include "engine/core/shuffle.h"
#include "game/flow/newgame.h"
#include "game/flow/planetsetup.h"
#include "game/flow/turnsteps.h"
#include "game/model/galaxy.h"

namespace {

/** Passes of the final conquest loop. */
constexpr int32_t SETUP_CONQUEST_PASSES = 100;
/** Most pre-game spread steps (the spread normally ends after SETUP_PREGAME_TURNS). */
constexpr int32_t SETUP_SPREAD_STEPS_MAX = 100;

/** Owner and status of a homeworld. */
void setupMakeHomeworld(int32_t planet, int32_t owner)
{
    planets[planet].owner = owner;
    planets[planet].status = PLANETSTATUS_HOMEWORLD;
}

/** The owner exists and its computer turn is active. */
void setupActivate(int32_t owner)
{
    owners[owner].exists = 1;
    owners[owner].aiActive = 1;
}

/** Jump levels (planet scratch) from a homeworld. */
void setupJumpsFrom(int32_t planet) { starmapJumpDistances(planets[planet].x, planets[planet].y); }

/** Zone: every ordinary planet without owner at jump level <= maxLevel (unreached
 *  included) gets the owner; with setStatus its status becomes 11 - level. */
void setupZone(int32_t home, int32_t owner, int32_t maxLevel, bool setStatus)
{
    setupJumpsFrom(home);
    for (int32_t i = 1; i <= lastPlanet; ++i) {
        CPlanet& p = planets[i];
        if (p.systemKind != SYSTEMKIND_NORMAL || p.owner != 0 || p.scratch > maxLevel) continue;
        p.owner = owner;
        if (setStatus) p.status = 11 - p.scratch;
    }
}

/** Best of SETUP_HOMEWORLD_DRAWS draws of a random empty planet under a score; the first
 *  draw with the highest score wins. Returns 0 when every draw found nothing. */
template <typename Score> int32_t setupBestDraw(Score score)
{
    int32_t best = 0;
    int32_t bestScore = 0;
    for (int32_t n = 0; n < SETUP_HOMEWORLD_DRAWS; ++n) {
        const int32_t p = findRandomEmptyPlanet();
        if (p <= 0) continue;
        const int32_t s = score(p, planetGeometry[p].distance, planets[p].jumpsFromPlanet1);
        if (best == 0 || s > bestScore) {
            best = p;
            bestScore = s;
        }
    }
    return best;
}

/** Makes home race o's homeworld with its zone up to maxLevel; home 0 (no draw found a
 *  planet) is logged and nothing is written. */
void setupSettleRace(int32_t o, int32_t home, int32_t maxLevel, bool setStatus)
{
    if (home == 0) {
        logFatalError("newGame: set invalid planet (0) owner #%d.\n", o);
        return;
    }
    owners[o].homePlanet = home;
    setupMakeHomeworld(home, o);
    setupZone(home, o, maxLevel, setStatus);
}

/** Spreads planet q of owner c: every lane neighbour without owner is marked -c with
 *  status one below q's. */
void setupSpread(int32_t q, int32_t c)
{
    const CPlanet& p = planets[q];
    for (int32_t l = 0; l < p.laneCount && l < 8; ++l) {
        const int32_t n = p.lanes[l];
        if (n <= 0 || n >= PLANET_HARD_NUM || planets[n].systemKind != SYSTEMKIND_NORMAL || planets[n].owner != 0)
            continue;
        planets[n].owner = -c;
        planets[n].status = p.status - 1;
    }
}

/** Activates a special owner and places count homeworlds, each the best of several draws:
 *  planets within three jumps of planet 1 are shunned, planets nearer than D + 800 to the
 *  centre are preferred unless nearer than D + tooClose. */
void setupPlaceSpecialHomeworlds(int32_t owner, int32_t count, int32_t D, int32_t tooClose)
{
    setupActivate(owner);
    for (int32_t n = 0; n < count; ++n) {
        const int32_t home = setupBestDraw([D, tooClose](int32_t, int32_t d, int32_t jumps) {
            int32_t s = jumps <= 3 ? -100 : 0;
            if (d < D + 800) s += 1;
            if (d < D + tooClose) s -= 2;
            return s;
        });
        if (home == 0) {
            logFatalError("newGame: set invalid planet (0) owner #%d (possible on a small map).\n", owner);
            continue;
        }
        setupMakeHomeworld(home, owner);
        setupZone(home, owner, 3, false);
    }
}

}  // namespace

/** Places an owner's homeworld in the best distance band (lowest id wins ties). */
int32_t newgameSetPlanetOwner(int32_t owner, int32_t nearDistance, int32_t farDistance, int32_t minJumps)
{
    int32_t best = 0;
    int32_t bestScore = 0;
    for (int32_t i = 1; i <= lastPlanet; ++i) {
        const CPlanet& p = planets[i];
        if (p.systemKind != SYSTEMKIND_NORMAL || p.owner != 0 || p.jumpsFromPlanet1 < minJumps) continue;
        const int32_t d = planetGeometry[i].distance;
        const int32_t score = d < nearDistance ? -1 : (d < farDistance ? 1 : 0);
        if (best == 0 || score > bestScore) {
            best = i;
            bestScore = score;
        }
    }
    if (best == 0) {
        // Planet 0 is never a planet: nothing is written to it.
        logFatalError("newGame: set invalid planet (0) owner #%d.\n", owner);
        return 0;
    }
    owners[owner].homePlanet = best;
    setupMakeHomeworld(best, owner);
    return best;
}

/** One pre-game turn: owners spread into free neighbours, then the marks resolve. */
void newgameAutoConquestStep()
{
    ++game.turn;
    const int32_t t = game.turn;
    for (int32_t o = 0; o < OWNER_SLOTS; ++o) owners[o].planetCount = 0;
    for (int32_t i = 1; i <= lastPlanet; ++i) {
        const CPlanet& p = planets[i];
        if (p.systemKind == SYSTEMKIND_NORMAL && p.owner > 0 && p.owner < OWNER_SLOTS) ++owners[p.owner].planetCount;
    }
    for (int32_t q = 1; q <= lastPlanet; ++q) {
        const CPlanet& p = planets[q];
        const int32_t c = p.owner;
        if (p.systemKind != SYSTEMKIND_NORMAL || c <= 0 || c >= OWNER_SLOTS) continue;
        const bool exists = owners[c].exists != 0;
        if (c == OWNER_EMPIRE && t <= SETUP_EMPIRE_SPREAD_TURN_MAX &&
            owners[OWNER_EMPIRE].planetCount < pregamePlanets) {
            for (int32_t l = 0; l < p.laneCount && l < 8; ++l) {
                const int32_t n = p.lanes[l];
                if (owners[OWNER_EMPIRE].planetCount >= pregamePlanets) break;
                if (n <= 0 || n >= PLANET_HARD_NUM || planets[n].systemKind != SYSTEMKIND_NORMAL ||
                    planets[n].owner != 0)
                    continue;
                planets[n].owner = -OWNER_EMPIRE;
                ++owners[OWNER_EMPIRE].planetCount;
            }
        }
        if (c == OWNER_FACTION_15 && p.status > 3 && exists) setupSpread(q, c);
        if (c == OWNER_ARACHNIDS && exists) {
            for (int32_t l = 0; l < p.laneCount && l < 8; ++l) {
                const int32_t n = p.lanes[l];
                if (n <= 0 || n >= PLANET_HARD_NUM || planets[n].systemKind != SYSTEMKIND_NORMAL) continue;
                CPlanet& np = planets[n];
                if (np.owner != OWNER_ARACHNIDS && np.owner != OWNER_EMPIRE && np.status < 8)
                    np.owner = -OWNER_ARACHNIDS;
            }
        }
        if (c == OWNER_SPREADING_B && p.status > 7 && exists) setupSpread(q, c);
        if (c == OWNER_HIVE && p.status > 5 && exists) setupSpread(q, c);
        if (c == OWNER_SPREADING_A && p.status > 2 && exists) setupSpread(q, c);
        if (c >= OWNER_MAJOR_FIRST && c <= OWNER_MAJOR_LAST && p.status > 4 && exists) setupSpread(q, c);
        if (c >= OWNER_MINOR_FIRST && c <= OWNER_MINOR_LAST && p.status > 8 &&
            owners[c].planetCount < SETUP_MINOR_RACE_PLANETS_MAX && exists)
            setupSpread(q, c);
    }
    for (int32_t i = 1; i <= lastPlanet; ++i) {
        CPlanet& p = planets[i];
        if (p.systemKind != SYSTEMKIND_NORMAL || p.owner >= 0) continue;
        const int32_t m = -p.owner;
        if (m == OWNER_EMPIRE) {
            p.owner = OWNER_EMPIRE;
            p.status = 1;
            p.explored = 1;
        } else if (m == OWNER_ARACHNIDS) {
            p.owner = OWNER_ARACHNIDS;
            p.status = 0;
        } else if ((m >= 5 && m <= 9) || m == OWNER_FACTION_15) {
            p.owner = m;
        } else if (m >= OWNER_MAJOR_FIRST && m < OWNER_SLOTS) {
            if (randomRange(1, 100) <= 50) p.owner = m;
        }
        if (p.owner < 0) p.owner = 0;
    }
    if (t % 10 == 0 || t > SETUP_PREGAME_TURNS)
        for (int32_t i = 1; i <= lastPlanet; ++i) {
            CPlanet& p = planets[i];
            if (p.systemKind == SYSTEMKIND_NORMAL && p.owner == OWNER_ARACHNIDS && p.status < PLANETSTATUS_HOMEWORLD)
                p.owner = 0;
        }
    for (int32_t i = 1; i <= lastPlanet; ++i) {
        const CPlanet& p = planets[i];
        if (p.systemKind == SYSTEMKIND_NORMAL && p.owner > 0 && p.owner < OWNER_SLOTS)
            planetOwners[i][p.owner].standing = static_cast<int8_t>(std::clamp(p.status, -128, 127));
    }
    if (t > SETUP_PREGAME_TURNS) {
        game.newGameRunning = 0;
        game.turn = 1;
    }
}

/** Homeworlds of every owner with their zones, the pre-game spread and the conquest passes. */
void newgamePlaceHomeworldsAndPregame(int32_t setupTurn, int32_t enableSpecialRaces, int32_t majorRaces,
                                      int32_t minorRaces)
{
    if (newgameVerbose)
        logNotice("newgamePlaceHomeworldsAndPregame(SetupTurn:%d,eSR:%d,cMaR:%d,cMiR:%d)\n", setupTurn,
                  enableSpecialRaces, majorRaces, minorRaces);
    planetsAssignQuadrants();
    if (PLANET_NUM < 101) logFatalError("PLANET_NUM<101 (but was not terminated)\n");
    const int32_t D = pregamePlanets >= 100 ? 500 : 0;

    // The Empire at planet 1.
    setupActivate(OWNER_EMPIRE);
    owners[OWNER_EMPIRE].homePlanet = 1;
    game.capitalPlanet = 1;
    game.explorationCentre = 1;
    setupMakeHomeworld(1, OWNER_EMPIRE);
    setupZone(1, OWNER_EMPIRE, 6, true);

    if (enableSpecialRaces) {
        setupActivate(OWNER_RAIDERS);
        owners[OWNER_MECHATRONS].exists = 1;
        owners[OWNER_MECHATRONS].aiActive = 0;
        if (game.gameMode == GAMEMODE_UNIFIER) {
            owners[OWNER_ARACHNIDS].exists = 0;
        } else {
            setupActivate(OWNER_ARACHNIDS);
            const int32_t h = newgameSetPlanetOwner(OWNER_ARACHNIDS, D + 200, D + 700, 5);
            if (h > 0) planets[h].alienFortress = 1;
        }
        setupActivate(OWNER_SPREADING_B);
        const int32_t h8 = newgameSetPlanetOwner(OWNER_SPREADING_B, D + 300, D + 700, 5);
        if (h8 > 0) {
            planets[h8].alienFortress = 1;
            setupZone(h8, OWNER_SPREADING_B, 6, true);
        }
    }

    // Major races, in an order shuffled by the shuffle source (not the game's dice: the race
    // order does not repeat with the seed, and the shuffle takes no draw from the dice).
    std::mt19937 raceOrder = shuffleTwister();
    int32_t majors[5] = {16, 17, 18, 19, 20};
    shuffleValues(raceOrder, majors, 5);
    for (int32_t k = 0; k < std::min(majorRaces, 5); ++k) {
        const int32_t o = majors[k];
        if (newgameVerbose) logNotice("[newgame] Major race: #%d\n", o);
        if (!owners[o].majorRace) continue;
        setupActivate(o);
        const int32_t home = setupBestDraw([D](int32_t, int32_t d, int32_t jumps) {
            int32_t s = 0;
            if (jumps <= 2) s = -30000;
            else if (jumps <= 5) s = -10000;
            if (d < D + 800) s += 1;
            if (d < D + 600) s += 1;
            if (d < D + 400) s -= 1;
            if (d < D + 200) s -= 2;
            return s;
        });
        setupSettleRace(o, home, 6, true);
    }

    for (int32_t i = 1; i <= lastPlanet; ++i)
        if (planets[i].status <= 4 && planets[i].owner != 0) planets[i].owner = 0;

    // Minor races, shuffled with the same twister.
    int32_t minors[8] = {21, 22, 23, 24, 25, 26, 27, 28};
    shuffleValues(raceOrder, minors, 8);
    for (int32_t k = 0; k < std::min(minorRaces, 8); ++k) {
        const int32_t o = minors[k];
        if (newgameVerbose) logNotice("[newgame] Minor race #%d\n", o);
        if (!owners[o].minorRace) continue;
        setupActivate(o);
        const int32_t home = setupBestDraw([D](int32_t, int32_t d, int32_t jumps) {
            int32_t s = jumps <= 2 ? -10000 : 0;
            if (d < D + 600) s += 1;
            if (d < D + 400) s += 1;
            if (d < D + 200) s -= 2;
            if (d < D + 800) s += 1;
            return s;
        });
        setupSettleRace(o, home, 3, false);
    }

    if (enableSpecialRaces) {
        setupPlaceSpecialHomeworlds(OWNER_SPREADING_A, 3, D, 300);
        setupPlaceSpecialHomeworlds(OWNER_HIVE, 5, D, 200);
        owners[OWNER_MECHATRONS].exists = 1;
        int32_t wake = randomRange(100, 500);
        if (randomRange(1, 100) <= 10) wake += 200;
        if (wake < 150 && randomRange(1, 100) <= 50) wake += 50;
        owners[OWNER_MECHATRONS].aiStartTurn = wake;
        const int32_t limit = 2 * (PLANET_NUM / 100) + 1;
        int32_t sites = 0;
        for (int32_t i = 1; i <= lastPlanet && sites < limit; ++i) {
            CPlanet& p = planets[i];
            if (p.systemKind != SYSTEMKIND_NORMAL || p.status >= 9 || p.jumpsFromPlanet1 <= 3) continue;
            const int32_t d = planetGeometry[i].distance;
            if (d < 150 || d > 500) continue;
            bool nearSite = false;
            for (int32_t l = 0; l < p.laneCount && l < 8; ++l) {
                const int32_t q = p.lanes[l];
                if (q > 0 && q < PLANET_HARD_NUM &&
                    planetOwners[q][OWNER_MECHATRONS].standing == PLANETSTATUS_MECHATRON_SITE)
                    nearSite = true;
            }
            if (nearSite) continue;
            planetOwners[i][OWNER_MECHATRONS].standing = PLANETSTATUS_MECHATRON_SITE;
            p.ruins = 1;
            ++sites;
        }
    }

    for (int32_t i = 1; i <= lastPlanet; ++i)
        if (planets[i].status != PLANETSTATUS_HOMEWORLD) planets[i].owner = 0;

    for (int32_t n = 0; n < SETUP_SPREAD_STEPS_MAX && game.newGameRunning; ++n) newgameAutoConquestStep();

    int32_t held = 0;
    for (int32_t i = 1; i <= lastPlanet; ++i)
        if (planets[i].systemKind == SYSTEMKIND_NORMAL && planets[i].owner == OWNER_EMPIRE) ++held;
    if (held < pregamePlanets) {
        logDev("newgameAutoConquest('%s',%d) owned:%d\n", owners[OWNER_EMPIRE].name, pregamePlanets - held, held);
        int32_t passes = 0;
        while (passes < SETUP_CONQUEST_PASSES && held < pregamePlanets) {
            ++passes;
            std::vector<int32_t> marked;
            for (int32_t i = 1; i <= lastPlanet && held + static_cast<int32_t>(marked.size()) < pregamePlanets; ++i) {
                const CPlanet& p = planets[i];
                if (p.systemKind != SYSTEMKIND_NORMAL || p.owner != OWNER_EMPIRE) continue;
                for (int32_t l = 0; l < p.laneCount && l < 8; ++l) {
                    if (held + static_cast<int32_t>(marked.size()) >= pregamePlanets) break;
                    const int32_t n = p.lanes[l];
                    if (n <= 0 || n >= PLANET_HARD_NUM) continue;
                    CPlanet& np = planets[n];
                    if (np.systemKind != SYSTEMKIND_NORMAL || np.owner == OWNER_EMPIRE || np.owner == -1) continue;
                    np.owner = -1;
                    marked.push_back(n);
                }
            }
            for (int32_t n : marked) {
                planets[n].owner = OWNER_EMPIRE;
                planets[n].explored = 1;
            }
            held += static_cast<int32_t>(marked.size());
        }
        ownersPlanetStats();
        logDev("newgameAutoConquest() loops: x%d, left to conquer: %d\n", passes, std::max(0, pregamePlanets - held));
    }
}
