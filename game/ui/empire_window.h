// empire_window.h: the Empire window (in-game screen 11) with its tabs Audience, Court,
// Ministries, Laws and Summary, and the Tasks window (in-game screen 18) with its Victory
// tab. The Audience, Court, Ministries and Laws tabs are the court's screens; the Summary
// tab (overview of the Empire, the officials' attributes, the bonuses) and the Victory
// tab are drawn here. Both windows only read the game.
#pragma once
#include <cstdint>

// The tabs of both windows are the in-game sub-tabs INGAME_SUBTAB_EMPIRE_* and
// INGAME_SUBTAB_TASKS_VICTORY (game/ui/ingame.h).

/** Sub-tabs of the Summary tab (1-based; empireOverviewPanel takes them minus 1). */
constexpr int32_t SUMMARY_OVERVIEW = 1;
constexpr int32_t SUMMARY_GOVERNORS = 2;
constexpr int32_t SUMMARY_COURTIERS = 3;
constexpr int32_t SUMMARY_OFFICERS = 4;
constexpr int32_t SUMMARY_BONUSES = 5;
constexpr int32_t SUMMARY_SUBTABS = 5;
/** Attributes the officials' summaries count. */
constexpr int32_t SUMMARY_COMPETENCE = 1;
constexpr int32_t SUMMARY_LOYALTY = 2;
constexpr int32_t SUMMARY_CHARISMA = 3;
/** Values 1..26 each have a line; 26 stands for 26 or more. */
constexpr int32_t SUMMARY_VALUE_TOP = 26;

/** The Summary tab's sub-tab and the officials' attribute (kept for the whole run). */
extern int32_t empireSummarySubTab;
extern int32_t empireSummaryAttribute;

/** How the alive officials of a group (SUMMARY_GOVERNORS, _COURTIERS, _OFFICERS) are
 *  spread over the values of an attribute. */
struct CAttributeSpread {
    int32_t persons = 0;                        ///< the group
    int32_t count[SUMMARY_VALUE_TOP + 1] = {};  ///< by value 1..26 (26: 26 or more)
    double average = 0.0;                       ///< values above 26 count as 26; 0 for an empty group
};
CAttributeSpread empireAttributeSpread(int32_t group, int32_t attribute);
/** Percent of the group a line's count is (0 for an empty group). */
int32_t empireSpreadPercent(const CAttributeSpread& spread, int32_t value);

/** The Empire's planets, megalopolises and core worlds as the Overview counts them. */
struct CEmpirePlanetSummary {
    int32_t planets = 0;        ///< the Empire's planets (normal systems)
    int32_t galaxyPlanets = 0;  ///< normal systems in the galaxy
    float share = 0.0f;         ///< percent of the galaxy (0 for an empty galaxy)
    int32_t megalopolises = 0, megalopolisesMax = 0;
    int32_t coreWorlds = 0, coreWorldsMax = 0;
    int32_t nonCoreWorlds = 0;
};
CEmpirePlanetSummary empirePlanetSummary();

/** The Summary tab's frame: 0 Overview, 1..3 the officials' summaries, 4 Bonuses. */
void empireOverviewPanel(int32_t subTab);
/** The Victory tab. */
void victoryConditionsPanel();

/** Back to the start of the run (the Overview, Competence). */
void empireWindowReset();
