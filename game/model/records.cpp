// records.cpp: the game-wide records, their counts and their initialisers.
//
// All records live here in zero-initialised static storage for the whole run. The
// initialisers write the documented defaults; bytes no initialiser writes stay zero.
#include "game/model/records.h"

#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "game/model/bonus_tables.h"
#include "game/model/rules.h"

#include <cstring>
#include <iterator>

// [SECTION] Storage

CGame game;
CRules rules;
COwner owners[OWNER_SLOTS];
CDiplomacy diplomacy[OWNER_SLOTS][OWNER_SLOTS];
CPlanet planets[PLANET_HARD_NUM];
CPlanetOwner planetOwners[PLANET_HARD_NUM][OWNER_SLOTS];
CPop pops[POP_SLOTS];

int32_t ownerCount = OWNER_SLOTS;
int32_t PLANET_NUM = 0;
int32_t lastPlanet = 0;
int32_t galaxySize = 3;
int32_t gameSpeed = GAMESPEED_STANDARD;
int32_t SetupTurn = 1;
int32_t eSR = 1;
int32_t cMaR = 3;
int32_t cMiR = 4;
uint8_t expansionActive[4] = {0, 0, 0, 0};
const char* NEWGAME_OWNER_FILE = "data/owner.ini";

// [SECTION] CGame

/** Writes the reset values of CGame; the set-up fields keep their values. */
void gameReset()
{
    // Keep the set-up fields (written by the set-up screens and newGame), clear the rest.
    int32_t buildVersion[4];
    std::memcpy(buildVersion, game.buildVersion, sizeof(buildVersion));
    const int32_t seed = game.seed;
    const int32_t difficulty = game.difficulty;
    const float relativeDifficulty = game.relativeDifficulty;
    const float scoreMultiplier = game.scoreMultiplier;
    const int32_t gameMode = game.gameMode;
    const int32_t empireAge = game.empireAge;
    const int32_t gameLength = game.gameLength;
    const int32_t ethnicGroup = game.ethnicGroup;
    const CCustomDynasty dynasty = game.customDynasty;
    const uint8_t rulerIsEmpress = game.rulerIsEmpress;
    int32_t departmentKept[7];
    for (int32_t d = 0; d < 7; d++) departmentKept[d] = game.departments[d].houseValues[0];

    std::memset(&game, 0, sizeof(game));

    std::memcpy(game.buildVersion, buildVersion, sizeof(buildVersion));
    game.seed = seed;
    game.difficulty = difficulty;
    game.relativeDifficulty = relativeDifficulty;
    game.scoreMultiplier = scoreMultiplier;
    game.gameMode = gameMode;
    game.empireAge = empireAge;
    game.gameLength = gameLength;
    game.ethnicGroup = ethnicGroup;
    game.customDynasty = dynasty;
    game.rulerIsEmpress = rulerIsEmpress;

    game.newGameRunning = 1;
    game.gameSpeed = GAMESPEED_STANDARD;
    game.audienceDayCounter = 1;
    for (CVictorySlot& slot : game.victorySlots) slot.reset();
    game.commRange = 80;
    game.focusPoints = 9.0f;
    game.adminPoints = 120;
    game.nextAudienceTurn = 2;
    game.lastGatheringTurn = -999;
    game.lastReviewAudience = -999;
    game.courtValue = 15.0f;
    for (int32_t d = 1; d <= 6; d++) {
        CDepartment& dep = game.departments[d];
        dep.efficiency = 16.0f;
        dep.expansionLevel = 1;
        dep.expansionCostPercent = 0;
        dep.eventChance = 50;
        for (int32_t h = 1; h < 8; ++h) dep.houseValues[h] = 10;
    }
    for (int32_t d = 0; d < 7; d++) game.departments[d].houseValues[0] = departmentKept[d];
    // Slot 0 holds no ministry: it stays zero.
    game.departments[0].houseValues[0] = 0;
    game.taxLevels[TAX_POPULATION] = 3;
    game.taxLevels[TAX_INDUSTRY] = 4;
    game.taxLevels[TAX_ARISTOCRACY] = 1;
    game.legislation = 3.0f;
    game.centralizationCounters[CENTRALIZATIONTERM_CHARTER] = 1;
    game.crewSkillElite = CREWSKILL_ELITE;
    game.crewSkillVeteran = CREWSKILL_VETERAN;
    game.crewSkillRegular = CREWSKILL_REGULAR;
    game.crewSkillGreen = CREWSKILL_GREEN;
    game.crewSkillUntrained = CREWSKILL_UNTRAINED;
}

/** Program-start initialisation: pairs cleared, gameReset, then the set-up defaults. */
void gameInitDefaults()
{
    std::memset(game.pairs, 0, sizeof(game.pairs));
    gameReset();
    game.difficulty = 4;
    game.relativeDifficulty = 1.0f;
    game.scoreMultiplier = 1.0f;
    game.gameMode = 0;
    game.empireAge = EMPIREAGE_OLD;
    game.gameLength = 2;
    game.ethnicGroup = 1;
    std::memset(&game.customDynasty, 0, sizeof(game.customDynasty));
    game.rulerIsEmpress = 0;
}

/** Sum of the terms, clamped to the int32 range. */
static int32_t sumClamped(const int32_t* terms, size_t count)
{
    int64_t sum = 0;
    for (size_t i = 0; i < count; i++) sum += terms[i];
    if (sum > INT32_MAX) return INT32_MAX;
    if (sum < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(sum);
}

/** The skill of a crew grade; 0 (logged) for another grade. */
int32_t gameCrewSkill(int32_t grade)
{
    switch (grade) {
    case CREWGRADE_ELITE: return game.crewSkillElite;
    case CREWGRADE_VETERAN: return game.crewSkillVeteran;
    case CREWGRADE_REGULAR: return game.crewSkillRegular;
    case CREWGRADE_GREEN: return game.crewSkillGreen;
    case CREWGRADE_UNTRAINED: return game.crewSkillUntrained;
    default: logError("gameCrewSkill - invalid grade (%d) - ABORTED\n", grade); return 0;
    }
}

/** The Empire's stability: the sum of the eight stability terms. */
int32_t gameStability() { return sumClamped(game.stabilityTerms, std::size(game.stabilityTerms)); }

/** The centralization: the sum of the five centralization terms. */
int32_t gameCentralization() { return sumClamped(game.centralizationCounters, std::size(game.centralizationCounters)); }

// [SECTION] COwner

/** Diplomat slots of the owners: 1 for every civilized owner but the Empire, 2..4 for
 *  the first three major races (a fourth is logged and keeps 1). Returns the number of
 *  major races given a slot of their own. */
int32_t ownersAssignDiplomatSlots()
{
    int32_t majors = 0;
    for (int32_t o = 0; o < OWNER_SLOTS; ++o) {
        COwner& ow = owners[o];
        if (o == OWNER_EMPIRE || !ow.exists || !ow.civilizedFlag) continue;
        ow.diplomatSlot = DIPLOMATSLOT_MINOR_RACES;
        if (!ow.majorRace) continue;
        if (majors < DIPLOMATSLOT_MAJOR_COUNT) {
            ow.diplomatSlot = static_cast<uint8_t>(DIPLOMATSLOT_FIRST_MAJOR + majors);
            ++majors;
        } else {
            logFatalError("[personnelNewGame] Too many major races! - out of DIPLOMAT_ positions!\n");
        }
    }
    return majors;
}

/** Writes the reset values of one owner; the fields read from the owner file stay. */
void ownerReset(COwner& o)
{
    // Fields 1088..4600 first.
    o.race = 0;
    o.growthFactor = 1.0f;
    o.homePlanet = 0;
    o.exists = 0;
    o.aiActive = 0;
    o.raceIndex = 0;
    o.civilized = 0;
    o.majorRace = 0;
    o.minorRace = 0;
    o.keepAlive = 0;
    o.ownerFlag1108 = 1;
    o.ownerFlag1109 = 0;
    o.aiStartTurn = 0;
    o.protectorOwner = 0;
    o.payingTribute = 0;
    o.planetCount = 0;
    o.cityCount = 0;
    o.populationOwnRace = 0;
    o.populationOtherRaces = 0;
    o.planetStatTotal = 0;
    o.populationRobots = 0;
    o.maxInfrastructureLevel = 0;
    o.cultureId = 0;
    o.ownerFactor = 1.0f;
    o.ownerTotal = 0;
    o.foodCoverage = 0;
    o.foodRequired = 0;
    o.populationTermPercent = 100;
    o.rawFood = 0;
    o.rawMinerals = 0;
    o.citiesOutput = 0;
    o.coreCitiesOutput = 0;
    o.processedFood = 0;
    o.refinedMinerals = 0;
    o.economyPoints = 0;
    o.coreOutput = 0;
    o.manufacturingOutput = 0;
    o.tradeValue = 0;
    o.diplomacy4416 = 0;
    std::memset(o.treaty, 0, sizeof(o.treaty));  // 4420..4431
    o.diplomatCache = 0;
    o.treatyPoints = 0;
    o.ambassadorInvited = 0;
    o.ambassadorInvitations = 0;
    o.espionage4464 = 1;
    o.espionage4468 = -99;
    o.stance = DIPLOSTANCE_COEXISTENCE;  // 4472..4474: stance 3, both levels 0
    o.influenceLevel = 0;
    o.infiltrationLevel = 0;
    for (float& f : o.diplomacyProgress) f = 0.0f;
    std::memset(o.connections, 0, sizeof(o.connections));
    std::memset(o.infiltrationPerks, 0, sizeof(o.infiltrationPerks));
    o.fleetCompetence = 0;
    o.militaryFactor = 1.0f;
    o.lastOffensiveTurn = -3;
    o.industry = 100;
    o.luxuryRatio = 50;
    o.industryBase = 100;
    o.industryPerPlanet = 10;
    o.budget = 0.0f;
    o.budgetCopy = 0.0f;
    o.offensivesStored = o.offensivesLastTurn = 3.0f;
    o.emergencyStored = o.emergencyLastTurn = 5.0f;
    o.emergencyReserves = 0;
    o.factionAwake = o.factionCycle = o.factionWarningStage = 0;
    for (int32_t& v : o.faction4588) v = 0;
    o.invasionTroopsPerTurn = 30;

    // Then the tables from 1308 onward, in record order. The owner's diplomacy modifiers
    // are not refreshed here: the callers that need them do it after the reset
    // (ownerUpdateDiplomacyModifiers, military/model/military_services.h).
    std::memset(o.reserved1308, 0, sizeof(o.reserved1308));
    o.culturalPower = 0.0f;
    o.culturalResistance = 0;
    std::memset(o.reserved1324, 0, sizeof(o.reserved1324));
    std::memset(o.OSTAT, 0, sizeof(o.OSTAT));
    std::memset(o.OSTATDefault, 0, sizeof(o.OSTATDefault));
    o.OSTATDefault[OSTAT_CITIES_OUTPUT] = 30;
    o.OSTATDefault[OSTAT_FOOD_PROCESSING] = 300;
    o.OSTATDefault[OSTAT_MINERAL_REFINING] = 25;
    o.OSTATDefault[OSTAT_4] = 100;
    o.OSTATDefault[OSTAT_MAX_SQUADRON_TONNAGE] = 25;
    o.OSTATDefault[OSTAT_TAX_EFFICIENCY] = 50;
    o.OSTATDefault[OSTAT_TRADE_EFFICIENCY] = 30;
    o.OSTATDefault[OSTAT_FOOD_PROCESSORS_MAX] = 6;
    o.OSTATDefault[OSTAT_MINERAL_REFINERIES_MAX] = 6;
    o.economy3388 = 0;
    o.foodProcessingInvestments = 1;
    o.mineralRefiningInvestments = 1;
    std::memset(o.economy3400, 0, sizeof(o.economy3400));
    std::memset(o.COMBATBONUS, 0, sizeof(o.COMBATBONUS));
    std::memset(o.COMBATPERK, 0, sizeof(o.COMBATPERK));
    std::memset(o.shipComponentGrade, 0, sizeof(o.shipComponentGrade));
    std::memset(o.damageVsHull, 0, sizeof(o.damageVsHull));
    std::memset(o.resistanceVsWeapon, 0, sizeof(o.resistanceVsWeapon));
    o.military5988 = 0;
    o.maxDefencesHome = 100;
    o.maxDefences = 50;
    o.maxTroopsHome = 300;
    o.maxTroops = 100;
    o.averageSquadronTonnage = 10.0f;
    o.designTemplate = o.shipStyle = o.productionDesign = o.knownDesign = o.squadronsLostLastTurn = 0;
    for (int32_t& v : o.newestDesigns) v = 0;
    for (int32_t& v : o.shipModelByClass) v = 0;
    std::memset(o.specialWeapons, 0, sizeof(o.specialWeapons));
    o.staffTacticalBonus = o.borderGuardInUse = o.strategicReserveInUse = 0;
    for (int32_t& v : o.warCounters) v = 0;
    o.canDecryptDataLinks = o.doubleDecryption = 0;
    o.pad6134[0] = o.pad6134[1] = 0;
    o.military6136 = 0;
    o.diplomatSlot = 0;
    std::memset(o.diplomacy6141, 0, sizeof(o.diplomacy6141));
}

// [SECTION] CPlanet

/** Writes the reset values of one planet slot with its id; position and loyalty stay. */
void planetReset(CPlanet& p, int32_t id)
{
    p.id = static_cast<int16_t>(id);
    p.systemKind = 0;
    p.laneCount = 0;
    std::memset(p.lanes, 0, sizeof(p.lanes));
    std::memset(p.laneSlots, 0, sizeof(p.laneSlots));
    std::memset(p.laneEnabled, 0, sizeof(p.laneEnabled));
    p.jumpsFromPlanet1 = 0;
    utf8CopyTerminated(p.name, "NoName");
    p.type = p.typeCopy = p.starColour = p.moon = 0;
    p.satelliteLevel = p.explored = p.recon = p.claimed = 0;
    p.devMarker = 0;
    std::memset(p.pad105, 0, sizeof(p.pad105));
    p.status = 0;
    p.owner = 0;
    p.shownOwner = 0;
    p.protectorateRace = p.value124 = 0;
    p.rebelHeld = p.colonized = 0;
    p.outpostProgress = p.colonizationProgress = 0;
    p.explorationPriority = p.expansionTarget = 0;
    p.encourageColonization = p.colonizationFirst = 0;
    std::memset(p.pad138, 0, sizeof(p.pad138));
    p.maxCities = 10;
    p.habitability = 9;
    p.popCapacity = 100;
    p.fertility = 0;
    p.ore = 0;
    p.rareResource = 0;
    p.radiationTurns = p.heavyRadiationTurns = p.biohazardTurns = 0;
    p.growthCounter = 0;
    std::memset(p.features, 0, sizeof(p.features));
    p.ruins = p.riftValue = p.larvae = p.alienEggs = 0;
    std::memset(p.markers, 0, sizeof(p.markers));
    std::memset(p.tables248, 0, sizeof(p.tables248));
    std::memset(p.citiesOutputTerms, 0, sizeof(p.citiesOutputTerms));
    std::memset(p.tables296, 0, sizeof(p.tables296));
    p.fiefHouse = 0;
    p.governor = 0;
    p.tacticalBonus = p.value1284 = 0;
    p.jumpsToStarbase = 0;
    p.flag1290 = p.flag1291 = 0;
    p.commBand = 5;
    p.alienFortress = p.coreWorld = p.megalopolis = 0;
    p.cities = p.abandonedCities = p.ruinedCities = 0;
    p.citiesOutputBonus = 0;
    p.developmentLevel = 0.1f;
    p.storedInfrastructure = 0.0f;
    std::memset(p.infrastructure, 0, sizeof(p.infrastructure));
    std::memset(p.construction, 0, sizeof(p.construction));
    std::memset(p.population, 0, sizeof(p.population));
    p.lastOccupationTurn = -99;
    p.spaceBattle = p.groundBattle = 0;
    p.maxDefences = 10;
    p.maxTroops = 100;
    p.defences = 10;
    p.borderGuardTarget = 0;
    p.defensivePriority = 0;
    p.conquestOrder = p.operationalPriority = p.withdrawOrder = p.defendOrder = 0;
    std::memset(p.pad1605, 0, sizeof(p.pad1605));
    std::memset(p.fleets, 0, sizeof(p.fleets));
    for (float& f : p.cultureShares) f = 0.0f;
    std::memset(p.values1764, 0, sizeof(p.values1764));
}

// [SECTION] CDiplomacy

/** Recomputes the derived relation value and hostile flag from their terms. */
void diplomacyRecomputeDerived(CDiplomacy& d)
{
    d.hostile = (d.borderTension > 0 && d.war && !d.truce) ? 1 : 0;
    const int64_t c = static_cast<int64_t>(d.tension) + d.recentAnger;
    const int64_t p = static_cast<int64_t>(d.baseRelations) + d.relationsBonusFromEvents;
    // The factor p / 100 is taken as a float, the rest in double precision, and the
    // result truncated toward zero (7 with p = 33 gives 4.69, so 4; 100 with p = 20
    // gives 79.9999997, so 79, because 0.2f lies a hair above 0.2).
    const double factor = static_cast<double>(static_cast<float>(p) / 100.0f);
    const double h = static_cast<double>(c);
    const double r = c >= 0 ? h - h * factor : h + h * factor;
    d.threat = truncateToInt32(r);
}

/** Clears every pair, sets the offensive-power difference to 300 and derives the rest. */
void diplomacyMatrixInit()
{
    std::memset(diplomacy, 0, sizeof(diplomacy));
    for (auto& row : diplomacy) {
        for (CDiplomacy& d : row) {
            d.minOffensivePowerDiff = 300;
            diplomacyRecomputeDerived(d);
        }
    }
}

// [SECTION] Record sizes

/** The row of the table with the name. */
bool recordSizeFromTable(const CRecordSizeRow* rows, size_t rowCount, const char* record, int32_t* size, int64_t* count)
{
    if (rows == nullptr || record == nullptr) return false;
    for (size_t i = 0; i < rowCount; ++i) {
        if (std::strcmp(record, rows[i].name) != 0) continue;
        if (size != nullptr) *size = static_cast<int32_t>(rows[i].bytes);
        if (count != nullptr) *count = static_cast<int64_t>(rows[i].count);
        return true;
    }
    return false;
}

// [SECTION] Whole state

/** Puts every record and count back to its program-start state. */
void recordsResetAll()
{
    std::memset(&game, 0, sizeof(game));
    gameInitDefaults();

    std::memset(&rules, 0, sizeof(rules));
    rules.version = 2;
    const uint8_t core[8] = {0, 1, 1, 1, 1, 0, 1, 0};
    std::memcpy(rules.coreRules, core, sizeof(core));
    rules.audienceFrequency = AUDIENCEFREQUENCY_STANDARD;
    rules.coronationLength = RULES_CORONATION_LENGTH;

    std::memset(owners, 0, sizeof(owners));
    for (COwner& o : owners) ownerReset(o);

    diplomacyMatrixInit();

    std::memset(planets, 0, sizeof(planets));
    std::memset(planetOwners, 0, sizeof(planetOwners));
    std::memset(pops, 0, sizeof(pops));

    ownerCount = OWNER_SLOTS;
    PLANET_NUM = 0;
    lastPlanet = 0;
    galaxySize = 3;
    gameSpeed = GAMESPEED_STANDARD;
    SetupTurn = GAME_FIRST_TURN;
    eSR = 1;
    cMaR = 3;
    cMiR = 4;
}

// The records are initialised before the program starts, as every static table is.
static const bool recordsStartupDone = (recordsResetAll(), true);
