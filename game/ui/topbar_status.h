// topbar_status.h: the status items across the top centre of the in-game frame: left of
// the eagle centralization, stability, the rebels, population, happiness, the imperial
// treasury and the Royal House's treasury (right-aligned to the eagle); right of it the
// Emperor's focus points, the administrative points, the heraldic bureau's titles and the
// legislation points. Each item is an icon and a number whose tooltip explains where the
// number comes from and what it does.
//
// The items only read the game. A tooltip is built only in the frame the mouse is over
// its item (it is what that frame shows, whatever the other frames built), so the bar
// costs little more than its icons and numbers; the builders below are what the
// tooltips show and can be called without a window.
#pragma once
#include <cstdint>

struct CRichText;

/** Pictures of the population and happiness items. */
constexpr const char* TOPBAR_IMAGE_POPULATION = "data/images/icon/pop.png";
constexpr const char* TOPBAR_IMAGE_CITIZENS = "data/images/icon/popcitizens.png";
constexpr const char* TOPBAR_IMAGE_RESIDENTS = "data/images/icon/popresidents.png";
constexpr const char* TOPBAR_IMAGE_ROBOTS = "data/images/icon/poprobot.png";
constexpr const char* TOPBAR_IMAGE_UNHAPPY = "data/images/icon/unhappy.png";
constexpr const char* TOPBAR_IMAGE_NEUTRAL = "data/images/icon/neutral.png";
constexpr const char* TOPBAR_IMAGE_HAPPY = "data/images/icon/happy.png";

/** Happiness below the neutral point (HAPPINESS_NEUTRAL, game/model/planet_rules.h) is
 *  unhappy, above TOPBAR_HAPPY_ABOVE happy. */
constexpr int32_t TOPBAR_HAPPY_ABOVE = 100;

// [SECTION] The items
/** The left group, right-aligned so that its last item ends at x (measured first). */
void topBarEmpireStatus(int32_t x, int32_t y);
/** The right group, from x rightwards. */
void topBarRulerResources(int32_t x, int32_t y);

// [SECTION] What the items show
/** The happiness picture: unhappy below 50, happy above 100, neutral from 50 to 100. */
const char* topBarHappinessImage(int32_t happiness);
/** Population shown: citizens, residents, the fourth count and robots / 1000. */
int32_t topBarPopulation();
/** Processed food as the top bar counts it: raw food x (100 + food processing) / 100. */
int32_t topBarProcessedFood();
/** Percent of the food consumption the processed food covers; 100 when nothing is
 *  consumed (nothing goes hungry). */
int32_t topBarFoodCoverage(int32_t processed, int32_t consumption);
/** heraldicBureauTurnsToNext, asked again only when the bureau's progress, the palace
 *  budget's bonus, the stability or the turn has changed since the last answer. */
int32_t topBarHeraldryTurnsToNext();
/** How many times the estimate above was computed (tests). */
int32_t topBarHeraldryEstimates();

// [SECTION] Tooltips (each clears rt first)
void topBarCentralizationTooltip(CRichText& rt);
void topBarStabilityTooltip(CRichText& rt);
void topBarPopulationTooltip(CRichText& rt);
void topBarHappinessTooltip(CRichText& rt);
void topBarTreasuryTooltip(CRichText& rt);
void topBarRoyalTreasuryTooltip(CRichText& rt);
void topBarFocusPointsTooltip(CRichText& rt);
void topBarAdminPointsTooltip(CRichText& rt);
void topBarHeraldryTooltip(CRichText& rt);
void topBarLegislationTooltip(CRichText& rt);

/** Forgets the estimate of the heraldic bureau (game-state and frame resets). */
void topBarStatusReset();
