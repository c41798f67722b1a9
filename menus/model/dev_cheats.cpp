// dev_cheats.cpp: the developer and tester cheats (see dev_cheats.h).
#include "menus/model/dev_cheats.h"

#include <algorithm>
#include <cstdint>

#include "court/model/court_services.h"
#include "empire/model/empire_services.h"
#include "engine/core/dice.h"
#include "engine/core/engine.h"
#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "game/model/galaxy.h"
#include "game/model/records.h"
#include "game/model/rules.h"
#include "menus/model/menus_services.h"
#include "military/model/military_services.h"

int32_t devTesterTarget = 16;
uint8_t devFastAI = 0;

namespace {

/** "+1'000'000cr". */
constexpr int32_t DEVCHEAT_MONEY = 1000000;
/** Strategic weapons per stock. */
constexpr int32_t DEVCHEAT_WEAPONS = 10;
/** Research points per field. */
constexpr int32_t DEVCHEAT_RESEARCH_POINTS = 5000;
/** Rebel power of "Rebel power +" and "-". */
constexpr int32_t DEVCHEAT_REBEL_POWER = 10000;
/** Turns of "+100 turns (counter only)". */
constexpr int32_t DEVCHEAT_TURNS = 100;
/** Storyline progress of "Progress all storylines". */
constexpr float DEVCHEAT_STORYLINE_PROGRESS = 10000.0f;
/** "Get (own) and colonize ALL planets": forces of kinds 0 and 2, ground forces. */
constexpr int32_t DEVCHEAT_OWN_SPACE_FORCES = 500;
constexpr int32_t DEVCHEAT_OWN_GROUND_FORCES = 1000;
/** "Total War": chance in 100 per planet and owner, and the forces spawned. */
constexpr int32_t DEVCHEAT_WAR_CHANCE = 5;
constexpr int32_t DEVCHEAT_WAR_FORCES_MIN = 10;
constexpr int32_t DEVCHEAT_WAR_FORCES_MAX = 200;

/** Whether a planet id is a normal planet of the running galaxy. */
bool normalPlanet(int32_t i) { return i >= 1 && i <= lastPlanet && planets[i].systemKind == SYSTEMKIND_NORMAL; }

}  // namespace

/** "Fast Action AI". */
bool devFastAIOn() { return devFastAI != 0; }

/** The target within 0..ownerCount. */
void devTesterTargetStep(int32_t step) { devTesterTarget = std::clamp(addSat(devTesterTarget, step), 0, ownerCount); }

// [SECTION] Cheats panel

/** Negative stability ends the game at the next turn. */
void devCheatKill() { game.stabilityTerms[STABILITYTERM_BASE] = -9999; }

/** The Empire becomes fearsome. */
void devCheatBecomeFearsome() { owners[OWNER_EMPIRE].reserved1308[OWNERTRAIT_FEARSOME] = 1; }

/** An overmind. */
void devCheatSpawnOvermind() { aliensSpawnOvermind(); }

/** Every planet explored. */
void devCheatExploreAllNow()
{
    for (int32_t i = 1; i <= lastPlanet; ++i) planets[i].explored = 1;
}

/** No expansion content. */
void devCheatDisableExpansions()
{
    for (int32_t i = 1; i <= 3; ++i) expansionActive[i] = 0;
}

/** Toggles "CreateWithDefaultSeed". */
int32_t devCheatToggleDefaultSeed()
{
    if (ConfigFilePath[0] == '\0') return 0;
    const int32_t value = iniGetInt(ConfigFilePath, "gameplay", "CreateWithDefaultSeed", "0") != 0 ? 0 : 1;
    iniSetInt(ConfigFilePath, "gameplay", "CreateWithDefaultSeed", value);
    return value;
}

/** Jump distances from planet 1. */
void devCheatPathfindingFromCapital()
{
    if (lastPlanet < 1) return;
    starmapJumpDistances(planets[1].x, planets[1].y);
}

/** No core worlds. */
void devCheatRemoveAllCore()
{
    for (int32_t i = 1; i <= lastPlanet; ++i) planets[i].coreWorld = 0;
}

/** Core worlds only near the capital. */
void devCheatRemoveCoreBeyondJumps(int32_t jumps)
{
    const int32_t cap = game.capitalPlanet;
    if (!normalPlanet(cap)) return;
    // The fill puts 1 on the capital and level + 1 on each ring; 0 is out of reach.
    starmapJumpDistances(planets[cap].x, planets[cap].y);
    for (int32_t i = 1; i <= lastPlanet; ++i) {
        CPlanet& p = planets[i];
        if (p.owner != OWNER_EMPIRE) continue;
        const bool reached = p.scratch > 0;
        if (!reached || p.scratch - 1 > jumps) p.coreWorld = 0;
    }
}

/** Every planet a core world. */
void devCheatMakeAllCore()
{
    for (int32_t i = 1; i <= lastPlanet; ++i) planets[i].coreWorld = 1;
}

/** Storylines forward. */
void devCheatProgressStorylines() { storylineAddProgressAll(DEVCHEAT_STORYLINE_PROGRESS); }

/** An audience day next turn. */
void devCheatAudienceNextTurn() { game.nextAudienceTurn = addSat(game.turn, 1); }

/** Audience days from the next turn on, every frequency turns. */
void devCheatAudienceEvery(int32_t frequency)
{
    if (frequency < AUDIENCEFREQUENCY_EVERY_TURN || frequency > AUDIENCEFREQUENCY_LONG) {
        logError("devCheatAudienceEvery: frequency %d outside %d..%d\n", frequency, AUDIENCEFREQUENCY_EVERY_TURN,
                 AUDIENCEFREQUENCY_LONG);
        return;
    }
    devCheatAudienceNextTurn();
    rules.audienceFrequency = frequency;
}

/** Turns until the next audience day. */
int32_t devTurnsToNextAudience() { return addSat(game.nextAudienceTurn, -static_cast<int64_t>(game.turn)); }

// [SECTION] Developer window

/** The turn counter forward. */
void devCheatAddTurns() { game.turn = std::min(addSat(game.turn, DEVCHEAT_TURNS), GAME_TURN_MAX); }

// [SECTION] Tester tab

/** Money. */
void devCheatAddMoney() { game.treasury = addSat(game.treasury, DEVCHEAT_MONEY); }

/** Strategic weapons. */
void devCheatAddStrategicWeapons()
{
    for (int32_t& stock : owners[OWNER_EMPIRE].specialWeapons) stock = addSat(stock, DEVCHEAT_WEAPONS);
}

/** Research points. */
void devCheatAddResearchPoints() { researchAddFieldPoints(DEVCHEAT_RESEARCH_POINTS); }

/** Every technology. */
void devCheatResearchAll() { researchDevResearchUpToLevel(RESEARCH_DEV_ALL_LEVELS); }

/** The first centralization term (the Great Imperial Charter's). */
void devCheatCentralization(bool setTo11)
{
    int32_t& counter = game.centralizationCounters[CENTRALIZATIONTERM_CHARTER];
    counter = setTo11 ? 11 : addSat(counter, 1);
}

/** Technologies shuffled. */
void devCheatRandomizeTechs() { researchRandomizeTechs(); }

/** The rift invasion on (opened, with its report) or switched off (nothing sealed). */
void devCheatRifts(bool on)
{
    if (on) aliensOpenRifts();
    else aliensStopRiftInvasion();
}

/** Every open rift closed. */
void devCheatSealAllRifts() { aliensSealAllRiftPlanets(); }

/** The whole galaxy the Empire's. */
void devCheatOwnAllPlanets()
{
    for (int32_t i = 1; i <= lastPlanet; ++i) {
        if (!normalPlanet(i)) continue;
        CPlanet& p = planets[i];
        p.explored = 1;
        p.recon = 1;
        p.owner = OWNER_EMPIRE;
        p.shownOwner = OWNER_EMPIRE;
        p.colonized = 1;
        p.colonizationProgress = 100;
        planetSfAdd(i, OWNER_EMPIRE, 0, DEVCHEAT_OWN_SPACE_FORCES);
        planetSfAdd(i, OWNER_EMPIRE, 2, DEVCHEAT_OWN_SPACE_FORCES);
        CPlanetOwner& po = planetOwners[i][OWNER_EMPIRE];
        po.groundForces = addSat(po.groundForces, DEVCHEAT_OWN_GROUND_FORCES);
    }
}

/** Every owner wakes next turn. */
void devCheatActivateDelayedRaces()
{
    for (int32_t o = 1; o < ownerCount && o < OWNER_SLOTS; ++o) owners[o].aiStartTurn = addSat(game.turn, 1);
}

/** The target is a live computer owner. */
bool devCheatTotalWarAllowed(int32_t target)
{
    if (target < 0 || target >= ownerCount || target >= OWNER_SLOTS) return false;
    return owners[target].aiActive != 0 && owners[target].exists != 0;
}

/** Forces everywhere. */
void devCheatTotalWarSpawn(int32_t target)
{
    if (!devCheatTotalWarAllowed(target)) return;
    for (int32_t o = 2; o < ownerCount && o < OWNER_SLOTS; ++o) {
        if (owners[o].name[0] == '\0') continue;
        for (int32_t i = 1; i <= lastPlanet; ++i) {
            if (!normalPlanet(i) || i == game.capitalPlanet) continue;
            if (randomRange(1, 100) > DEVCHEAT_WAR_CHANCE) continue;
            planetSfAdd(i, o, 1, randomRange(DEVCHEAT_WAR_FORCES_MIN, DEVCHEAT_WAR_FORCES_MAX));
        }
    }
}

/** The rebellion starts. */
void devCheatRebellionBegin() { rebellionSetReadinessMax(); }

/** Rebel power up or down. */
void devCheatRebelPower(bool add) { rebellionAddPower(add ? DEVCHEAT_REBEL_POWER : -DEVCHEAT_REBEL_POWER); }

/** One glorious achievement wins. */
void devCheatRequireOneAchievement() { rules.victoryPointsReq = 1; }

/** Start values. */
void devCheatsResetAll()
{
    devTesterTarget = 16;
    devFastAI = 0;
}
