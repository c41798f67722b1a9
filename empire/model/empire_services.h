// empire_services.h: what the rest of the game calls of the planets, economy and
// research model.
#pragma once
#include <cstdint>
#include <string>

struct CPlanet;

/** Puts the model's own state (marker table, rebellion threshold) back to program start. */
void empireModelReset();

// [SECTION] The check of the whole game state (empire/model/empire_check.cpp)

/** The planets, economy and research part of the check of the whole game state
 *  (game/flow/state_check.h) on either copy (STATECOPY_, game/model/invariants.h): the
 *  economy's and the rebellion's values (numbers, never negative: corruption,
 *  bureaucracy, investments, the planets' fertility and ore; the happiness and the
 *  sources it sums as stored never below the lowest play gives; the rebels hold only
 *  imperial planets, never the capital, and only while a rebellion runs or its tribunal
 *  waits) and the research rows (queues, field points). "" or the first broken
 *  invariant. */
std::string empireStateBroken(int32_t copy);

// [SECTION] Turn steps of the end of turn and the new game

/** Economy policies of the turn (aristocracy tax and house opinion). */
void economyPoliciesTurn();
/** The money balance of the turn in credits. */
int32_t economyTurnBalance();
/** The bureaucracy upkeep of the last money balance (credits per turn). */
int32_t economyBureaucracyCost();
/** F.E.D. dividends and rank incomes of the houses. */
void economyFedDividendsTurn();
/** One research turn (research.h). */
void researchEndTurn();
/** Rebuilds every bonus table without the one-time effects (screens, loads, laws). */
void researchRecalculate();
/** Applies one effect triple to the Empire's bonus tables without the one-time effects
 *  (laws, projects, modifiers; research.h). */
void researchApplyEffect(int32_t kind, int32_t subtype, int32_t value);
/** Rebuilds every bonus table with the one-time effects (new game, end of turn). */
void researchRecalculateTurn();
/** The Empire's research points and every field's share, from the current counts. */
void researchComputePoints();
/** The research set-up of a new game. */
void researchNewGame();
/** The research records of a load, before the saved rows are put in. */
void researchLoadReset();
/** Empties every research record (start-up state). */
void researchResetAll();
/** Marks every technology up to the level as researched. */
void researchAllTechsUpToLevel(int32_t maxLevel);
/** Every level the developer buttons "Research all techs" research. */
constexpr int32_t RESEARCH_DEV_ALL_LEVELS = 99;
/** The developer buttons' research (the research screen, the Ships tab, the developer
 *  panel): every enabled technology up to the level researched, then one research turn,
 *  whose rebuild gives the bonus tables the new technologies at once. */
void researchDevResearchUpToLevel(int32_t maxLevel);
/** Adds points to the accumulated research points of each of the five fields. */
void researchAddFieldPoints(int32_t points);
/** Advances the projects in progress. */
void projectsTurn();
/** Every defined project still locked becomes available (developer switch and button). */
void projectSyncUnlocked();
/** Rebellion preparation of the turn. */
void rebellionPreparationTurn();
/** The last turn's preparation total made again from the terms as they stand now (after
 *  the court or the houses were recomputed outside the turn); the readiness is untouched.
 *  Nothing while a rebellion runs. */
void rebellionPreparationRecount();
/** The per-turn rebellion driver. */
void rebellionTurn();
/** The audience-day check: starts a rebellion at the threshold, ends one whose power is gone. */
void rebellionCrushed();
/** Raises the rebels' readiness to its maximum (developer cheat). */
void rebellionSetReadinessMax();
/** Adds to the rebel power (negative lowers it; developer cheat). */
void rebellionAddPower(int32_t power);
/** Shuffles the technologies among the levels (developer cheat). */
void researchRandomizeTechs();
/** The readiness at which an audience day starts a rebellion (not saved; recomputed by
 *  rebellionResetThreshold). */
extern int32_t rebellionThreshold;
/** Recomputes the rebellion threshold: 5000 (2500 with "Rebels Everywhere"), x3 in game
 *  mode 2, x2 once a rebellion was crushed (new game, after a load, a crushed rebellion). */
void rebellionResetThreshold();
/** Rebel points of an audience effect: to the readiness while no rebellion runs, else to
 *  the rebel power; counted in the turn's events either way. */
void rebellionAddEventPoints(int32_t points);
/** A ministry's weight against the rebels: 20 War (2), 40 Internal Affairs (3), 0 Protocol
 *  (6), 10 the others; positive when its minister is a traitor, negative otherwise. */
int32_t rebellionMinistryModifier(int32_t ministry, bool traitor);

// [SECTION] Planet computations (members of the planet in the design; free functions
// over the record here because the record is a plain struct)

/** Recomputes the planet's habitability from its type, star and features. */
void planetComputeHabitability(CPlanet& planet);
/** Recomputes the planet's development level. */
void planetComputeDevelopmentLevel(CPlanet& planet);
/** The planet's infrastructure points of the turn. */
int32_t planetComputeInfrastructurePoints(const CPlanet& planet);
/** Robots and androids allowed per city. */
int32_t planetRobotsPerCityMax(const CPlanet& planet);
/** Cities-output bonus from the planet's governor. */
int32_t planetGovernorOutputBonus(const CPlanet& planet);
/** Loyalty bonus from the planet's governor. */
int32_t planetGovernorLoyaltyBonus(const CPlanet& planet);
/** Infrastructure points bonus (percent) from the planet's governor. */
int32_t planetGovernorInfrastructureBonus(const CPlanet& planet);

// [SECTION] Planet rules of the turn that other subsystems call too
// (empire/model/planet_stats.cpp)

/** The cities-output bonus of every planet: 100 by default, a sum of terms on Empire
 *  planets (CPlanet::citiesOutputTerms), at least -90. */
void endTurnPlanetStats();
/** What a happiness adds to every planet's loyalty, in percent points:
 *  (happiness - HAPPINESS_NEUTRAL) x HAPPINESS_LOYALTY_FACTOR, at most
 *  HAPPINESS_LOYALTY_MAX, truncated (game/model/planet_rules.h). The loyalty rule and the
 *  top bar's happiness tooltip both take it from here. */
int32_t planetHappinessLoyalty(int32_t happiness);
/** What a happiness adds to every Empire planet's cities-output bonus, in percent:
 *  (happiness - HAPPINESS_NEUTRAL) x HAPPINESS_OUTPUT_FACTOR, truncated, no cap. */
int32_t planetHappinessCitiesOutput(int32_t happiness);
/** Loyalty, rebel support and governor value of an Empire planet. */
void planetComputeLoyalty(int32_t planet);

// [SECTION] Start-up definitions

/** Defines the planet marker kinds at start-up. */
void planetDefineMarkers();
/** Defines the fields of science at start-up. */
void researchDefineFields();

// [SECTION] Names shown on the star map

/** The sector number of the planet (0 when sectors are not known). */
int32_t planetGetSector(int32_t planet);
/** The sector's compass name ("???" outside 0..8). */
std::string planetGetSectorName(int32_t sector);
/** The planet type's name ("Terran", ...; " ??? ", logged, for a code without a name). */
std::string planetGetPlanetTypeName(int32_t type);

// [SECTION] Research names shown in the report reader

/** The field of science's translated name ("" when the field is not defined). */
std::string researchFieldName(int32_t field);
/** The technology's translated name ("" when it is not defined). */
std::string researchTechnologyName(int32_t technology);
/** The last queued technology of the field (0 none). */
int32_t researchFieldLastQueued(int32_t field);
/** Whether the developer planet inspector marked the planet (its battles then log developer lines). */
bool planetDeveloperMarker(int32_t planet);
/** Whether the field is 1..5 and defined (the developer's saved view checks its field). */
bool researchFieldValid(int32_t field);
/** The highest level researched in a field of science (0 none or a bad field). */
int32_t researchFieldHighestLevel(int32_t field);
/** The lowest of the five fields' highest levels researched (the glorious achievement of
 *  the sciences and the storefront achievements read it). */
int32_t researchLowestFieldLevel();
/** The size in bytes of a research record and how many the game holds, for the developer's
 *  record-size analyser: "CResearchField" (the five fields) and "CResearch" (the length of
 *  the technology rows). False, and nothing written, for another name. */
bool empireRecordSize(const char* record, int32_t* size, int64_t* count);

// [SECTION] What the audience effects change

/** Adds research points to the accumulated points of field 1..5. */
void researchAddPointsToField(int32_t field, int32_t points);

// [SECTION] Effect texts

struct CRichText;
/** The one-line description of an audience effect (kind and parameters) preceded by the
 *  audience bullet, on a new line when flag is set. */
void tooltipAutoAudienceEffectBulleted(bool flag, int32_t zero, CRichText& rt, int32_t effect, int32_t a, int32_t b,
                                       int32_t c, int32_t d);
/** The description of an officials-system effect (group, conditions and action) with the
 *  audience bullet, on a new line when newLine is set. */
void tooltipAutoOfficialsSystemEffect(bool newLine, int32_t index, CRichText& rt, int32_t action, int32_t actionValue,
                                      int32_t who, int32_t whoValue, int32_t c1, int32_t v1, int32_t c2, int32_t v2,
                                      int32_t c3, int32_t v3, int32_t c4, int32_t v4);
/** Appends the automatic text of an effect triple (the laws' descriptions). */
void tooltipAutoTechEffect(CRichText& rt, int32_t kind, int32_t subtype, int32_t value);
