// court_services.h: what the rest of the game calls of the court, politics and
// audiences model. Functions not built yet are stand-ins (court_standins.cpp).
#pragma once
#include <cstdint>

/** Whether the reform is implemented (in force). */
bool isReform(int32_t reform);

// [SECTION] Focus points (court/model/focus_points.cpp)

/** Reform that raises the focus points ("in force" through isReform). */
constexpr int32_t REFORM_FOCUS_POINTS = 7;
/** Dynasty perk that adds one focus point per audience. */
constexpr int32_t DYNASTYPERK_FOCUS_POINT = 11;
/** Focus points granted per audience: 7, +3 with the reform, +1 with the dynasty perk. */
int32_t focusPointsPerAudience();
/** Focus points that can be stored: 24, +6 with the reform. */
int32_t focusPointsMaxStored();

// [SECTION] Turn steps of the end of turn and the new game

/** Resolves every queued audience (at the next end of turn). */
void audienceResolveAll();
/** Begins an audience day: queues the day's audiences. */
void audienceDayBegin();
/** Holds the Great Council's gathering (also starts the new season). */
void councilGathering();
/** Starts a new season: counters cleared, the houses' seasonal gifts reset, relations
 *  recomputed (court/model/court_season.cpp). */
void seasonStart();
/** Draws the council agenda and rolls the votes. */
void councilPrepareAgenda();
/** Storylines advance by one turn. */
void storylineProgressTurn();
/** The heraldic bureau's turn. */
void heraldicBureauTurn();
/** The heraldic bureau's starting stock. */
void heraldicBureauNewGame();
/** Recomputes every person's statistics; returns the count. */
int32_t personnelUpdateStatsAll();
/** The court's turn. */
void courtEndTurn();
/** The ministries' turn. */
void departmentEndTurn();
/** The noble houses' turn. */
void houseEndTurn();
/** The legislation turn. */
void legislationTurn();
/** Reforms at new game. */
void reformNewGame();
/** Creates the houses at new game. */
void houseNewGame();
/** The starting court and diplomat positions. */
void personnelNewGame();
/** Scenario events and storylines at new game. */
void scenarioNewGame();
/** Recomputes the court and the ministries. */
void courtUpdate();
/** Court totals (after a load). */
void courtComputeTotals();
/** Creates a governor for the planet. */
void personnelCreateGovernor(int32_t planet);
/** Resets a house's seasonal gifts. */
void houseResetSeasonalGifts(int32_t house);
/** Shares the core worlds among the houses as fiefs. */
void houseDistributeFiefs();
/** Recomputes every derived house value. */
void houseUpdateAll();

// [SECTION] Court data the game core reads (until the court records exist)

/** The person serving as governor of the planet (office 1 assigned there), or 0. */
int32_t personnelGovernorOfPlanet(int32_t planet);
/** A person's effective charisma. */
int32_t personnelGetCharisma(int32_t person);
/** Empties the personnel list (entry 0 stays blank). */
void personnelClearAll();
/** Empties the audience queue. */
void audienceQueueClear();
/** Whether house 1..7 is active. */
bool houseIsActive(int32_t house);
/** The house's relations level with the Emperor (attribute 1, 1..7). */
int32_t houseRelationsLevel(int32_t house);
/** Sets the house's homeworld (CHouse value 84). */
void houseSetHomeworld(int32_t house, int32_t planet);
/** The house's name ("" for no house). */
const char* houseGetName(int32_t house);
/** The house's wealth (its private money; house 1 is the Royal House). */
int32_t houseGetWealth(int32_t house);
/** Adds to the house's wealth. */
void houseAddWealth(int32_t house, int32_t amount);
/** The most squadrons house 1..7 can command (written by the Command & Control step). */
int32_t houseGetCommandedSquadrons(int32_t house);
/** Whether the person is summoned to the next audience. */
bool personnelIsSummoned(int32_t person);
/** Summons the person to the next audience with a topic (the summons value). */
void personnelSetSummoned(int32_t person, int32_t topic);
/** The head of the Royal House (the ruler; personnel index, 0 none). */
int32_t royalHouseHead();
/** A person's first name ("" for no person). */
const char* personnelGetFirstName(int32_t person);
/** A person's surname ("" for no person). */
const char* personnelGetSurname(int32_t person);
/** Adds to the progress of every storyline (developer cheat). */
void storylineAddProgressAll(float progress);
/** Sets a storyline's value at 4 and float at 12 (scenario state). */
void storylineSetValues(int32_t storyline, int32_t value4, float value12);

// [SECTION] Start-up definitions (called by gameDefinitionsInit)

/** Defines the event modifiers 1 to 25 through the modifiers table. */
void modifierDefineEventModifiers();
/** Defines all laws and reforms. */
void reformDefineAll();
/** Defines the council bills, house perks and political agendas. */
void houseDefinitionsInit();
/** Defines the five court groups. */
void courtGroupsDefine();
/** Defines the scenario events. */
void scenarioDefineAll();
/** Defines the honorary titles. */
void honoraryTitleDefineAll();

// [SECTION] Upgrades of older saved games (called by gameLoad)

/** Recomputes every ministry from its minister and staff. */
void departmentUpdateAll();
/** Applies the effects of every law in force. */
void lawApplyEffects();
/** Removes from office every person who holds the office (personnelRemoveOfficial). */
void personnelRemoveOfficialsWithOffice(int32_t office);
/** Sets the reserved int32 at offset 88 of every person record to 0. */
void personnelClearReserved88();

// [SECTION] House data the star map reads (until the house records exist)

/** The house's rank (1 baron, 2 count, 3 duke, 4 none shown), 0 for no house. */
int32_t houseGetRank(int32_t house);
/** The house's crest number (the noble crest picture). */
int32_t houseGetCrestNumber(int32_t house);
/** The house's homeworld planet (CHouse value 84), 0 none. */
int32_t houseGetHomeworld(int32_t house);
/** One of the house's colours (0 base, 1 dark, 2 outline) as red, green, blue. */
void houseGetColour(int32_t house, int32_t which, int32_t rgb[3]);
/** Whether the house has joined the rebellion (house attribute 66). */
bool houseJoinedRebellion(int32_t house);
