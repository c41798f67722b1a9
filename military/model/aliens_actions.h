// aliens_actions.h: what the player does on the aliens screen toward a race, as rules with
// their prices: inviting the race's ambassador, declaring war, cancelling a truce and
// subsidizing the embassy; and the developer's actions of the screen (protectorate,
// tribute, progress, relations, signing and cancelling treaties, truce and peace).
//
// War, truce and peace go through the diplomacy rules (diplomacy.h), which change both
// records of the pair and recompute what follows from them.
#pragma once
#include <cstdint>

#include "game/model/record_ids.h"

// [SECTION] Prices

/** Administrative points of declaring war; money and points of subsidizing an embassy,
 *  and what it adds to each of the three progress meters. */
constexpr int32_t ALIENS_WAR_ADMIN = 25;
constexpr int32_t ALIENS_SUBSIDY_MONEY = 25000;
constexpr int32_t ALIENS_SUBSIDY_ADMIN = 100;
constexpr float ALIENS_SUBSIDY_PROGRESS = 20.0f;
/** The race kind (COwner::raceIndex) whose ambassador costs five times as much. */
constexpr int32_t ALIENS_COSTLY_AMBASSADOR_KIND = OWNERTYPE_MAJOR_ARMY;

/** The administrative points of the race's next ambassador invitation: 10, 50, 200 for the
 *  first three of the season, then 200 x n + 300; halved (whole points) for a minor race;
 *  x5 for race kind 20. Bounded to int32; 0 for a bad race. */
int32_t aliensAmbassadorCost(int32_t race);
/** Whether the race has an ambassador the Empire may invite (civilized, with diplomatic
 *  relations, not the Empire). */
bool aliensHasAmbassador(int32_t race);
/** Invites the ambassador to the next audience: pays the points, marks the invitation
 *  pending and counts it for the season; false (nothing changed) when one is pending,
 *  the race has none or the points are short. */
bool aliensAmbassadorInvite(int32_t race);
/** Declares war on the race for 25 administrative points; false (nothing changed) at war
 *  already, for a bad race or when the points are short. */
bool aliensDeclareWar(int32_t race);
/** Ends the truce with the race; false when there is none. */
bool aliensCancelTruce(int32_t race);
/** Subsidizes the embassy: pays 25000 and 100 points, adds 20 to the race's treaty
 *  negotiation, diplomatic influence and infiltration progress; false when short. */
bool aliensSubsidizeEmbassy(int32_t race);

// [SECTION] Developer actions

/** What "[dev] Relations +50%" adds to the relations bonus from events, and what "Cultural
 *  Power (+1.0)" adds to a race's cultural power. */
constexpr int32_t ALIENS_DEV_RELATIONS = 50;
constexpr float ALIENS_DEV_CULTURAL_POWER = 1.0f;

/** Makes the race the Empire's protectorate: its planets become the Empire's with the
 *  race's autonomy, its troops there the Empire's, half its claims the Empire's. */
void aliensDevMakeProtectorate(int32_t race);
/** Sets or clears the race's paying-tribute flag, then the relations recompute. */
void aliensDevSetTribute(int32_t race, bool paying);
/** +100 to the three progress meters of the race. */
void aliensDevAddProgress(int32_t race);
/** +50 to the relations bonus from events of both pairs between the Empire and the race,
 *  stopping at the relations a load accepts (DIPLOMACY_RELATIONS_LIMIT). */
void aliensDevAddRelations(int32_t race);
/** +1.0 to the race's cultural power (owner 0 and the Empire too: the developer panel
 *  shows any owner), stopping at what a load accepts (STATEFLOAT_CULTURAL_POWER_MAX). */
void aliensDevAddCulturalPower(int32_t owner);
/** Signs (paying the treaty points, no checks) or cancels treaty 1..6 with the race, then
 *  the relations recompute. */
void aliensDevSetTreaty(int32_t race, int32_t treaty, bool active, int32_t treatyPointCost);
