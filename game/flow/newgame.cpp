// newgame.cpp: newGame, the counters reset and the refresh after a load.
#include "game/flow/newgame.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "court/model/court_services.h"
#include "empire/model/empire_services.h"
#include "engine/core/dice.h"
#include "engine/core/engine.h"
#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "engine/core/vk_assert.h"
#include "game/flow/endturn.h"
#include "game/flow/flow_hooks.h"
#include "game/flow/planetsetup.h"
#include "game/flow/turnsteps.h"
#include "game/flow/victory.h"
#include "game/model/app_values.h"
#include "game/model/deftables.h"
#include "game/model/modifiers.h"
#include "game/model/report.h"
#include "game/model/rules.h"
#include "menus/model/menus_services.h"
#include "military/model/military_services.h"

// [SECTION] Settings

int32_t pregamePlanets = 1;
int32_t setupFreeExploration = 20;
int32_t researchlevel = 0;
int32_t researchpoints = 0;
int32_t testerGameMode = 0;
int32_t annihilatorsStartTurn = 500;
bool newgameVerbose = false;
bool newgameUsedDefaultSeed = false;
COwnerDescription ownerDescriptions[OWNER_SLOTS];

const char* NEWGAME_GAMEMODE_FILE = "data/gamemode.ini";
const char* NEWGAME_POP_FILE = "data/pop.ini";

namespace {

/** Budget levels 0..6 at the start of a game. */
const uint8_t NEWGAME_BUDGET_LEVELS[7] = {0, 3, 1, 2, 1, 1, 2};
/** Victory condition that switches on the larvae storyline. */
constexpr int32_t VICTORYCONDITION_LARVAE = 11;
/** Default difficulty when none is chosen or the chosen one is out of range. */
constexpr int32_t NEWGAME_DEFAULT_DIFFICULTY = 4;

/** Reads an int from config.ini [gameplay]; def when there is no config file. */
int32_t newgameConfigInt(const char* key, const char* def)
{
    if (ConfigFilePath[0] == '\0') return def ? std::atoi(def) : 0;
    return iniGetInt(ConfigFilePath, "gameplay", key, def);
}

/** Places the homeworlds of houses 2..7 among the Empire's core worlds. */
void newgamePlaceHouseHomeworlds()
{
    const int32_t cap = game.capitalPlanet;
    houseSetHomeworld(1, cap);
    if (cap > 0 && cap < PLANET_HARD_NUM) planets[cap].fiefHouse = 1;
    for (int32_t h = 2; h <= 7; ++h) {
        if (!houseIsActive(h)) continue;
        int32_t best = 0;
        int32_t bestScore = 0;
        for (int32_t i = 1; i <= lastPlanet; ++i) {
            const CPlanet& p = planets[i];
            if (p.systemKind != SYSTEMKIND_NORMAL || p.owner != OWNER_EMPIRE || !p.coreWorld) continue;
            int32_t score = p.fiefHouse ? -9999999 : 0;
            if (p.megalopolis) score += 100;
            for (int32_t l = 0; l < p.laneCount && l < 8; ++l) {
                const int32_t q = p.lanes[l];
                if (q <= 0 || q >= PLANET_HARD_NUM) continue;
                if (planets[q].fiefHouse) score -= 10;
                if (!planets[q].coreWorld) score -= 1;
                if (planets[q].owner != OWNER_EMPIRE) score -= 1;
            }
            if (best == 0 || score > bestScore) {
                best = i;
                bestScore = score;
            }
        }
        if (best <= 0) continue;
        houseSetHomeworld(h, best);
        planets[best].fiefHouse = static_cast<int8_t>(h);
        if (newgameVerbose)
            logNotice("[newgame] House Homeworld placement: %s score:%d\n", planets[best].name, bestScore);
    }
}

/** Starting population, infrastructure and cities of every planet. */
void newgameSettlePlanets()
{
    for (int32_t i = 1; i <= lastPlanet; ++i) {
        CPlanet& p = planets[i];
        const int32_t o = ownerIdValid(p.owner) ? p.owner : 0;
        const int32_t slots = std::min(owners[o].maxInfrastructureLevel, 9);
        for (int32_t s = 0; s <= slots; ++s) p.infrastructure[s] = 80;
        planetComputeDevelopmentLevel(p);
        if (p.systemKind != SYSTEMKIND_NORMAL || o == 0) continue;
        const int32_t race = ownerRaceOf(o);
        p.population[race] += static_cast<int32_t>(p.popCapacity * 2 * 0.8);
        if (planetOwners[i][o].standing == PLANETSTATUS_HOMEWORLD) p.population[race] = 10000;
        if (owners[o].civilized) p.cities = static_cast<int32_t>(p.maxCities * 0.7);
    }
}

/** The developer switches of the new game. */
void newgameApplyDevSwitches()
{
    reformSpeedFactor = devSwitchOn(DEVSWITCH_FAST_PROGRESS) ? 10.0f : 1.0f;
    if (devSwitchOn(DEVSWITCH_TREASURE_CHEST)) {
        game.focusPoints += 100.0f;
        game.treasury = truncateToInt32(static_cast<double>(game.treasury) + 1000000);
        houseAddWealth(1, 100000);
        game.adminPoints = truncateToInt32(static_cast<double>(game.adminPoints) + 2000);
        game.legislation += 500.0f;
    }
    if (devSwitchOn(DEVSWITCH_TOTAL_WAR))
        for (int32_t a = 0; a < OWNER_SLOTS; ++a)
            for (int32_t b = 0; b < OWNER_SLOTS; ++b) diplomacy[a][b].war = 1;
    if (devSwitchOn(DEVSWITCH_UNLOCK_PROJECTS)) projectSyncUnlocked();
}

}  // namespace

// [SECTION] Operations

/** Planets a galaxy size gives before trimming. */
int32_t newgamePlanetCountFor(int32_t size)
{
    const int64_t n = static_cast<int64_t>(size) * 150 + 250;
    return static_cast<int32_t>(std::clamp<int64_t>(n, -2147483647, 2147483647));
}

/** Settings back to their program-start values. */
void newgameResetSettings()
{
    pregamePlanets = 1;
    setupFreeExploration = 20;
    researchlevel = researchpoints = 0;
    testerGameMode = 0;
    annihilatorsStartTurn = 500;
    newgameVerbose = false;
    newgameUsedDefaultSeed = false;
    reformSpeedFactor = 1.0f;
    for (COwnerDescription& d : ownerDescriptions) d = COwnerDescription{};
}

/** Every megastructure's effective cost from its cost (factor 1.0: no discount yet). */
static void newgameMegastructureCosts()
{
    for (CMegastructure& m : megastructures) m.effectiveCost = static_cast<int32_t>(m.cost * 1.0);
}

/** Screen selections cleared; the rebellion threshold for the rules in force. */
void newgameResetCounters()
{
    ingameResetScreen();
    rebellionResetThreshold();
}

/** The research reset of a load. */
void gameLoadResetResearch() { researchLoadReset(); }

/** Derived state after a load. */
void gameLoadRefreshDefinitions()
{
    flowGameEntered();
    newgameResetCounters();
    ownerReloadDescriptions();
    planetsAssignQuadrantsAll();
    devRestoreViewState();
    devRestoredViewCheck();
    researchRecalculate();
    courtComputeTotals();
    audienceSpeakersEnsure();
    victoryCheck();
    newgameMegastructureCosts();
}

/** Builds a new game. */
bool newGame()
{
    // A set-up that cannot be built is refused here, before any record is touched.
    int32_t planetCount = newgamePlanetCountFor(galaxySize);
    if (planetCount < 2) {
        logError("[newgame] Galaxy size %d gives no planets - ABORTED\n", galaxySize);
        return false;
    }
    if (planetCount > PLANET_HARD_NUM) {
        // newgameLoadSetup trims it with its message; nothing beyond the slots is built.
        planetCount = PLANET_HARD_NUM;
    }

    std::memcpy(game.buildVersion, buildVersion, sizeof(game.buildVersion));
    newgameResetCounters();
    devRestoreViewState();

    game.seed = randomRange(GAMESEED_MIN, GAMESEED_MAX);
    newgameUsedDefaultSeed = newgameConfigInt("CreateWithDefaultSeed", "0") != 0;
    if (newgameUsedDefaultSeed) game.seed = 1;

    if (game.difficulty == 0) game.difficulty = optionsConfigDifficulty();
    if (game.difficulty < GAME_DIFFICULTY_FIRST || game.difficulty > GAME_DIFFICULTY_LAST) {
        logError("[newgame] Invalid difficulty (%d), %d used\n", game.difficulty, NEWGAME_DEFAULT_DIFFICULTY);
        game.difficulty = NEWGAME_DEFAULT_DIFFICULTY;
    }
    game.relativeDifficulty = difficultyFactor[game.difficulty];
    if (game.difficulty >= GAME_DIFFICULTY_LAST && game.extraDifficulty != 0) {
        switch (game.extraDifficulty) {
        case 1: break;
        case 2: game.relativeDifficulty *= 2.0f; break;
        case 3: game.relativeDifficulty *= 4.0f; break;
        case 4: game.relativeDifficulty *= 8.0f; break;
        case 5: game.relativeDifficulty *= 16.0f; break;
        default: logError("[newgame] Invalid extraDifficulty (at difficulty 9) =%d\n", game.extraDifficulty); break;
        }
    }
    game.scoreMultiplier = scoreMultiplier[game.difficulty];
    if (game.gameMode == 0) game.gameMode = optionsConfigGameMode();

    gameReset();
    // The threshold computed with the screen reset above still saw the previous game (its
    // crushed rebellions, a game mode not chosen yet): compute it for this game.
    rebellionResetThreshold();
    game.gameSpeed = gameSpeed;
    game.newGameRunning = 1;
    rules.customizedGame = 0;
    for (int32_t k = 1; k < EXTRARULE_COUNT; ++k)
        if (rules.extraRules[k]) rules.customizedGame = 1;

    logNotice(
        "New Game (seed: %d, difficulty: %d (rd: %.1f, sm: %.1f, customized:%d, game mode: %d, empire age/ideology: "
        "%d-%d)\n",
        game.seed, game.difficulty, static_cast<double>(game.relativeDifficulty),
        static_cast<double>(game.scoreMultiplier), rules.customizedGame, game.gameMode, game.empireAge,
        game.gameLength);

    newgameLoadSetup();
    randomSetSeed(static_cast<uint32_t>(game.seed));
    if (PLANET_NUM > PLANET_HARD_NUM || PLANET_NUM != planetCount) {
        // Cannot happen: the count was checked before the reset.
        VK_ASSERT(false, "PLANET_NUM %d, %d expected (at most %d)", PLANET_NUM, planetCount, PLANET_HARD_NUM);
        return false;
    }

    game.turn = 1;
    game.startTurn = SetupTurn;
    newgameSetupPlanets(SetupTurn, eSR, cMaR, cMiR);
    game.turn = game.startTurn;

    for (int32_t b = 0; b < 7; ++b) game.budgetLevels[b] = game.budgetLevelsApplied[b] = NEWGAME_BUDGET_LEVELS[b];
    for (int32_t w : {SPECIALWEAPON_NUCLEAR, SPECIALWEAPON_BIOCHEMICAL, SPECIALWEAPON_MISSILE})
        owners[OWNER_EMPIRE].specialWeapons[w] = 2;
    game.spaceAcademyLevel = 1;
    game.GBONUSDefault[GBONUS_ADVISORS] = 2;
    game.GBONUSDefault[GBONUS_MEGALOPOLIS_MAX] = 3;

    game.rebellionReadiness =
        static_cast<int32_t>(rebellionThreshold * (rules.extraRules[EXTRARULE_BRINK_OF_REBELLION] ? 0.9 : 0.25));
    game.stabilityTerms[STABILITYTERM_BASE] = game.gameMode == GAMEMODE_CONQUEROR ? 30 : 10;

    personnelClearAll();
    audienceQueueClear();
    reformNewGame();
    houseNewGame();
    newgamePlaceHouseHomeworlds();
    personnelNewGame();
    scenarioNewGame(newgameVerbose);
    militaryNewGame();
    researchNewGame();
    if (researchlevel != 0) researchAllTechsUpToLevel(researchlevel);
    if (researchpoints != 0) researchAddFieldPoints(researchpoints);
    heraldicBureauNewGame();
    reportsClear();
    aiInitNewGame();

    if (devSwitchOn(DEVSWITCH_EXPLORE_ALL))
        for (int32_t i = 1; i <= lastPlanet; ++i) planets[i].explored = 1;
    for (int32_t n = 0; n < setupFreeExploration; ++n) exploreNextSystem();

    endTurnPopulationGrowth();
    endTurnPlanetDevelopment();
    newgameSettlePlanets();

    game.turn = SetupTurn;
    if (game.nextAudienceTurn < game.turn) game.nextAudienceTurn = game.turn + 1;
    if (rules.victoryConditionType == VICTORYCONDITION_LARVAE) {
        game.EMPIREPERK[EMPIREPERK_LARVAE_ERADICATION] = 1;
        storylineSetValues(STORYLINE_LARVAE, 5, 500.0f);
    }
    if (game.empireAge == EMPIREAGE_OLD && game.gameMode != GAMEMODE_CONQUEROR)
        for (int32_t o = 1; o < ownerCount && o < OWNER_SLOTS; ++o)
            if (owners[o].civilized && owners[o].civilizedFlag) owners[o].treaty[TREATY_TRADE] = 1;
    for (int32_t id = 0; id < PROJECT_COUNT; ++id)
        if (projectDefines[id].availableAtStart) game.projectState[id] = PROJECTSTATE_AVAILABLE;
    modifierActivate(MODIFIER_NEW_DYNASTY_CELEBRATION);
    if (game.empireAge == EMPIREAGE_YOUNG) modifierActivate(MODIFIER_YOUNG_STARFARING_RACE);
    newgameApplyDevSwitches();

    game.newGameRunning = 1;
    planetsAssignQuadrantsAll();
    planetsUpdateReachable();
    aiSetProductionDefaults();
    governorsEnsureAssigned();
    ownersPlanetStats();
    aiRunTurn(1);

    int32_t cores = 0;
    for (int32_t i = 1; i <= lastPlanet; ++i)
        if (planets[i].systemKind == SYSTEMKIND_NORMAL && planets[i].coreWorld) ++cores;
    game.coreWorlds = cores;
    courtUpdate();

    game.newGameRunning = 1;
    endTurn();
    game.turn -= 1;

    researchRecalculateTurn();
    for (int32_t i = 0; i < PLANET_NUM && i < PLANET_HARD_NUM; ++i) planetComputeLoyalty(i);
    // The first turn shows what the rules hold: the averages of the loyalty just computed
    // and the houses' derived values made again from what the whole set-up turn left (its
    // politics phase, run without the storylines and the audience day, made them before
    // the turn's later steps).
    endTurnEmpireAverages();
    houseUpdateAll();
    courtUpdate();
    // The court's and the nobles' terms of the rebels' preparation were just made again;
    // the first turn's total is the one they make (the readiness keeps the set-up turn's).
    rebellionPreparationRecount();
    audienceSpeakersEnsure();

    const char* ruler = game.rulerIsEmpress ? "Empress" : "Emperor";
    reportAddPicture(
        REPORT_KIND_MISC, REPORT_PIC_NEWS, game.rulerIsEmpress ? "Hail the new Empress!" : "Hail the new Emperor!",
        "You are the newly crowned %s of the Terran race and the head of the %s house. Representatives of all "
        "noble houses pledged the traditional oath of loyalty which they should follow at least for now. The "
        "courters, admiralition and planetary governors pledged the loyalty as well, although their true "
        "loyalty might be with houses they support.",
        ruler, houseGetName(1));
    victoryCheck();
    newgameMegastructureCosts();

    game.newGameRunning = 0;
    logNotice(
        "Finished New Game (DONE) (seed: %d, difficulty: %d (relative difficulty: %.2f), game mode: %d, age: %d)\n",
        game.seed, game.difficulty, static_cast<double>(game.relativeDifficulty), game.gameMode, game.empireAge);
    devRestoredViewCheck();
    devNewGameApplyCheats();
    return true;
}
