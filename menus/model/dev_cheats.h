// dev_cheats.h: what the buttons of the developer window's cheats panel and of the
// tester tab do to the running game. The panels (screens) draw the buttons and call
// these; each changes the game at once.
//
// Money and stock cheats saturate at the int32 range instead of overflowing. Cheats that
// act on other subsystems call them through their service headers.
#pragma once
#include <cstdint>

/** The tester tab's target owner (0..ownerCount; 16 at start; not stored). */
extern int32_t devTesterTarget;
/** "Fast Action AI": the special factions act faster (read by the aliens' turn). */
extern uint8_t devFastAI;

/** Moves the tester tab's target owner by a step, kept within 0..ownerCount. */
void devTesterTargetStep(int32_t step);

// [SECTION] Cheats panel, tab "Cheats" and "Enable / Disable"

/** "Kill (negative stability)": the first stability term becomes -9999. */
void devCheatKill();
/** "Become FEARSOME": the Empire gets the fearsome trait. */
void devCheatBecomeFearsome();
/** "Spawn overmind". */
void devCheatSpawnOvermind();
/** "ExploreALL - now": every planet is explored. */
void devCheatExploreAllNow();
/** "Disable expansions #1-#3": clears the three expansion content flags. */
void devCheatDisableExpansions();

// [SECTION] Cheats panel, tab "More" (map)

/** "CreateWithDefaultSeed (%d)": toggles the setting and writes config.ini [gameplay];
 *  returns the new value. */
int32_t devCheatToggleDefaultSeed();
/** "test - Pathfinding(capital)": jump distances from planet 1's position. */
void devCheatPathfindingFromCapital();
/** "Remove All Core": no planet is a core world. */
void devCheatRemoveAllCore();
/** "Remove All Core (except 3 jumps)": Empire planets more than 3 jumps from the capital
 *  stop being core worlds. */
void devCheatRemoveCoreBeyondJumps(int32_t jumps);
/** "Make All Core": every planet is a core world. */
void devCheatMakeAllCore();

// [SECTION] Cheats panel, tab "Audiences"

/** "Progress all storylines": +10000 progress on every storyline. */
void devCheatProgressStorylines();
/** "Audience next turn (%d)": the next audience day is the next turn. */
void devCheatAudienceNextTurn();
/** "Audience each turn (frequency=1)" (AUDIENCEFREQUENCY_EVERY_TURN) and the audience
 *  room's "Audience each turn (frequency=3)" (AUDIENCEFREQUENCY_THIRD_TURN): the next
 *  audience day is the next turn, then one every frequency turns. A frequency outside
 *  AUDIENCEFREQUENCY_EVERY_TURN..AUDIENCEFREQUENCY_LONG is logged and changes nothing. */
void devCheatAudienceEvery(int32_t frequency);
/** Turns until the next audience day (the "%d" of "Audience next turn (%d)"). */
int32_t devTurnsToNextAudience();

// [SECTION] Developer window, section "Control"

/** "+100 turns (counter only)": the turn number + 100, stopping at GAME_TURN_MAX. */
void devCheatAddTurns();

// [SECTION] Tester tab

/** "+1'000'000cr". */
void devCheatAddMoney();
/** "Add strategic weapons": +10 on each of the Empire's five stocks. */
void devCheatAddStrategicWeapons();
/** "+5,000 research points (each field)". */
void devCheatAddResearchPoints();
/** "Research all techs": every technology up to level 99, then the research step. */
void devCheatResearchAll();
/** "Centralization +1 (Base)" (set false) and "Centralization =11 (Base)" (set true):
 *  the first core-world counter. */
void devCheatCentralization(bool setTo11);
/** "Randomize Techs". */
void devCheatRandomizeTechs();
/** "Activate Rifts (invasion)" (true) and "Deactivate Rifts (stop invasion)" (false). */
void devCheatRifts(bool on);
/** "Seal all rifts": every open rift on a planet closes. */
void devCheatSealAllRifts();
/** "Get (own) and colonize ALL planets in the galaxy". */
void devCheatOwnAllPlanets();
/** "Activate all delayed races (aiStartTurn=NextTurn) (EXP#1 mostly)". */
void devCheatActivateDelayedRaces();
/** Whether "Total War (spawn forces randomly everywhere)" may be used for the target:
 *  the target owner exists and its computer turn is active. */
bool devCheatTotalWarAllowed(int32_t target);
/** "Total War (spawn forces randomly everywhere)": every named owner from 2 on gets, on
 *  each normal planet but the capital with a chance of 5 in 100, 10 to 200 offensive
 *  space forces. Nothing when not allowed for the target. */
void devCheatTotalWarSpawn(int32_t target);
/** "Rebellion begin (readiness =max)". */
void devCheatRebellionBegin();
/** "Rebel power +" (+10000) and "Rebel power -" (-10000). */
void devCheatRebelPower(bool add);
/** "Required Glorious Achievements=1". */
void devCheatRequireOneAchievement();

/** Puts the target owner and the fast-AI flag back to their start (tests). */
void devCheatsResetAll();
