// menus_services.h: what the rest of the game calls of the menus, options, help and
// tools.
#pragma once
#include <cstdint>

/** Builds a high-score entry from the finished game and saves the list (highscore.h). */
void highScoreAdd();
/** Hands an achievement to the storefront once per run; false for an unregistered id or
 *  one already handed over in this run (achievements.h). */
bool achievementUnlock(int32_t id);
/** Achievement ids the rules unlock (achievements.h names the ones only registered). */
constexpr int32_t ACHIEVEMENT_VICTORY = 1;
constexpr int32_t ACHIEVEMENT_VICTORY_HARD = 2;        ///< won at difficulty 6 or more
constexpr int32_t ACHIEVEMENT_VICTORY_SCENARIO_1 = 3;  ///< won in game mode 1; 2 and 3 follow
constexpr int32_t ACHIEVEMENT_VICTORY_SCENARIO_2 = 4;
constexpr int32_t ACHIEVEMENT_VICTORY_SCENARIO_3 = 5;
constexpr int32_t ACHIEVEMENT_REBELLION = 6;            ///< a rebellion has happened
constexpr int32_t ACHIEVEMENT_SCIENCE_LEVEL_6 = 7;      ///< every field of science at level 6
constexpr int32_t ACHIEVEMENT_SCIENCE_LEVEL_12 = 8;     ///< every field at level 12
constexpr int32_t ACHIEVEMENT_ALL_REFORMS = 9;          ///< all seven reforms implemented
constexpr int32_t ACHIEVEMENT_ALL_LAWS = 10;            ///< all 18 law slots passed
constexpr int32_t ACHIEVEMENT_CENTRALIZATION = 11;      ///< centralization 11
constexpr int32_t ACHIEVEMENT_STABILITY = 12;           ///< stability 90
constexpr int32_t ACHIEVEMENT_POLITICAL_MARRIAGE = 13;  ///< a political marriage arranged
/** Restores the developer's saved view, then applies the cheat switches (new game,
 *  after a load; dev_data.h). */
void devRestoreViewState();
/** Drops the restored view's selections that name no record of the running game (the
 *  end of a new game and of a load; dev_data.h). */
void devRestoredViewCheck();
/** Applies the developer cheat switches at the end of a new game. */
void devNewGameApplyCheats();
/** The autosave interval in turns (5; 0 switches autosave off), set by the options. */
extern int32_t autosaveInterval;

// [SECTION] Start-up, shutdown and the frame (called by the application shell)

/** Reads "data/dev_variable.ini" and, in developer mode, "data/dev.dat" at start-up. */
void devLoadData();
/** Writes "data/dev.dat" at shutdown when it changed (developer mode). */
void devSaveData();
/** Reads "config.ini" [gameplay] and "options.cfg" at start-up. */
void optionsLoadGameplay();
/** Writes "options.cfg" at shutdown. */
void optionsSave();
/** Registers the achievements and starts the storefront sign-in. */
void achievementsInit();
/** The storefront's pending results, once per frame. */
void achievementsFrame();
/** Stops the storefront layer. */
void achievementsShutdown();
/** Defines the dynasty perks at start-up. */
void dynastyPerksInit();

// [SECTION] Settings the new game reads

/** Developer switches (ids 0..13) read when a new game is built; all off outside
 *  developer mode. */
constexpr int32_t DEVSWITCH_TREASURE_CHEST = 1;  ///< rich start
constexpr int32_t DEVSWITCH_EXPLORE_ALL = 2;
constexpr int32_t DEVSWITCH_TOTAL_WAR = 3;
constexpr int32_t DEVSWITCH_ENABLE_REFORMS = 4;
constexpr int32_t DEVSWITCH_FAST_PROGRESS = 5;
constexpr int32_t DEVSWITCH_ALL_SEEING_EYE = 6;
constexpr int32_t DEVSWITCH_INFINITE_RECON = 7;
constexpr int32_t DEVSWITCH_HALF_GALAXY = 8;
constexpr int32_t DEVSWITCH_MOST_GALAXY = 9;
constexpr int32_t DEVSWITCH_START_TURN_300 = 10;
constexpr int32_t DEVSWITCH_UNLOCK_PROJECTS = 11;
constexpr int32_t DEVSWITCH_COUNT = 14;
/** Whether a developer switch is on (false for a bad id). */
bool devSwitchOn(int32_t id);
/** The cheat switch "No Audience": the politics step holds no audience day. */
bool devNoAudience();
/** The tester switch "Fast Action AI": the special factions act faster. */
bool devFastAIOn();
/** The difficulty remembered in "config.ini" [gameplay] (default 4), clamped to 1..9. */
int32_t optionsConfigDifficulty();
/** The game mode remembered in "config.ini" [gameplay] (default 1), clamped to 1..9. */
int32_t optionsConfigGameMode();

// [SECTION] Options and developer switches the star map reads

/** The option "Screen edge panning" (on by default). */
bool optionScreenEdgePanning();
/** The option "Auto queue technologies" (options block byte 3, off by default). */
bool optionAutoQueueTechnologies();
/** The option "Disable research queue warning" (options block byte 2, off by default). */
bool optionResearchQueueWarningDisabled();
/** The option "Disable 'Ready to pass another law' notice." (options block byte 5, off by
 *  default). */
bool optionNewLawNoticeDisabled();
/** Developer switch "Infinite Recon": reveal everything. */
bool devRevealSwitch();
/** The tester switch "Draw mouse marker (mouse problems)". */
bool devMouseMarker();
/** The option "Auto modernize ship hulls" (off by default). */
bool optionAutoModernizeShipHulls();
