// aliens_actions.cpp: the aliens screen's actions and their prices (see aliens_actions.h).
#include "military/model/aliens_actions.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "empire/model/empire_services.h"
#include "engine/core/log.h"
#include "game/model/invariants.h"
#include "game/model/records.h"
#include "game/model/rules.h"
#include "military/model/diplomacy.h"
#include "military/model/high_command_actions.h"
#include "military/model/military_services.h"

namespace {

/** Whether the race is an alien owner record (2..30). */
bool raceValid(int32_t race) { return race >= 2 && race < OWNER_SLOTS; }

/** A 64-bit amount bounded to 0..INT32_MAX. */
int32_t bounded(int64_t v)
{
    // Clamping in 64 bits before the cast keeps the narrowing lossless: a sum past INT32_MAX stays
    // at the maximum, and a negative one becomes 0 instead of wrapping.
    return static_cast<int32_t>(std::clamp<int64_t>(v, 0, std::numeric_limits<int32_t>::max()));
}

/** Adds to the three progress meters of a race. */
void addProgress(int32_t race, float amount)
{
    for (int32_t meter : {DIPLOPROGRESS_INFLUENCE, DIPLOPROGRESS_INFILTRATION, DIPLOPROGRESS_TREATY})
        diplomacyProgressAdd(race, meter, amount);
}

}  // namespace

// [SECTION] Prices

/** See aliens_actions.h. */
int32_t aliensAmbassadorCost(int32_t race)
{
    if (!raceValid(race)) return 0;
    const COwner& o = owners[race];
    // A negative stored count is priced like 0, and the 64-bit type keeps 200 * n from overflowing
    // for a huge count.
    const int64_t n = std::max(0, o.ambassadorInvitations);
    // Counts 0, 1, 2, 3 and 4 give 10, 50, 200, 900 and 1100, so the price jumps at the fourth
    // invitation. All these bases are even, so halving them for a minor race loses nothing.
    int64_t cost = n == 0 ? 10 : n == 1 ? 50 : n == 2 ? 200 : 200 * n + 300;
    if (o.minorRace) cost /= 2;
    if (o.raceIndex == ALIENS_COSTLY_AMBASSADOR_KIND) cost *= 5;
    return bounded(cost);
}

/** See aliens_actions.h. */
bool aliensHasAmbassador(int32_t race)
{
    return raceValid(race) && owners[race].exists && owners[race].civilized && owners[race].civilizedFlag;
}

/** See aliens_actions.h. */
bool aliensAmbassadorInvite(int32_t race)
{
    if (!aliensHasAmbassador(race)) return false;
    COwner& o = owners[race];
    // The price is read before the count goes up below; read afterwards, the first invitation
    // would already cost 50 instead of 10.
    const int32_t cost = aliensAmbassadorCost(race);
    if (o.ambassadorInvited || !militaryCostsPayable(0, cost)) return false;
    game.adminPoints -= cost;
    o.ambassadorInvited = 1;
    // The count stops at the int32 maximum, since a wrap to negative would bring the price back to
    // that of a first invitation.
    if (o.ambassadorInvitations < std::numeric_limits<int32_t>::max()) ++o.ambassadorInvitations;
    return true;
}

/** See aliens_actions.h. */
bool aliensDeclareWar(int32_t race)
{
    // The range check has to stand first because it guards the index into the diplomacy table. The
    // points are checked before anything is written, so a refusal leaves no trace.
    if (!raceValid(race) || diplomacy[OWNER_EMPIRE][race].war || !militaryCostsPayable(0, ALIENS_WAR_ADMIN))
        return false;
    game.adminPoints -= ALIENS_WAR_ADMIN;
    diplomacyDeclareWar(OWNER_EMPIRE, race);
    return true;
}

/** See aliens_actions.h. */
bool aliensCancelTruce(int32_t race)
{
    if (!raceValid(race) || !diplomacy[OWNER_EMPIRE][race].truce) return false;
    diplomacyEndTruce(OWNER_EMPIRE, race);
    return true;
}

/** See aliens_actions.h. */
bool aliensSubsidizeEmbassy(int32_t race)
{
    // Money and points are tested together before either is deducted, so a race is never half paid
    // for.
    if (!raceValid(race) || !militaryCostsPayable(ALIENS_SUBSIDY_MONEY, ALIENS_SUBSIDY_ADMIN)) return false;
    game.treasury -= ALIENS_SUBSIDY_MONEY;
    game.adminPoints -= ALIENS_SUBSIDY_ADMIN;
    addProgress(race, ALIENS_SUBSIDY_PROGRESS);
    return true;
}

// [SECTION] Developer actions

/** See aliens_actions.h. */
void aliensDevMakeProtectorate(int32_t race)
{
    if (!raceValid(race)) return;
    owners[race].protectorOwner = OWNER_EMPIRE;
    for (int32_t i = 1; i <= lastPlanet && i < PLANET_HARD_NUM; ++i) {
        CPlanet& p = planets[i];
        // The planet's two autonomy fields (protectorateRace and value124) name the race it is an
        // autonomy of; an Empire planet whose first one names a race has an alien governor.
        if (p.protectorateRace == race) p.protectorateRace = 0;
        // The autonomy field is cleared above for planets of any owner; from here on just the
        // race's own normal systems change hands, and they get the field set again.
        if (p.systemKind != SYSTEMKIND_NORMAL || p.owner != race) continue;
        p.owner = OWNER_EMPIRE;
        p.shownOwner = OWNER_EMPIRE;
        p.explored = 1;
        p.protectorateRace = race;
        p.value124 = race;
        CPlanetOwner& theirs = planetOwners[i][race];
        CPlanetOwner& ours = planetOwners[i][OWNER_EMPIRE];
        // The troops are added in 64 bits and bounded, and the race's count is emptied afterwards
        // so that no unit is counted twice.
        ours.groundForces = bounded(static_cast<int64_t>(ours.groundForces) + theirs.groundForces);
        theirs.groundForces = 0;
        // Half of the race's claim is added before that claim is halved on the next line; the
        // other order would hand over a quarter. With 4.0 and 3.0 the Empire gets min(5.0, 5.5) =
        // 5.0 and the race keeps 1.5.
        ours.claim = std::min(5.0f, ours.claim + theirs.claim / 2.0f);
        theirs.claim /= 2.0f;
        // Loyalty comes last for the planet, once owner, autonomy, troops and claims all hold
        // their new values.
        planetComputeLoyalty(i);
    }
}

/** See aliens_actions.h. */
void aliensDevSetTribute(int32_t race, bool paying)
{
    if (!raceValid(race)) return;
    owners[race].payingTribute = paying ? 1 : 0;
    diplomacyRecomputeEmpireRelations();
}

/** See aliens_actions.h. */
void aliensDevAddProgress(int32_t race)
{
    if (raceValid(race)) addProgress(race, 100.0f);
}

/** See aliens_actions.h. */
void aliensDevAddRelations(int32_t race)
{
    if (!raceValid(race)) return;
    diplomacyRelationsBonusAdd(OWNER_EMPIRE, race, ALIENS_DEV_RELATIONS);
}

/** See aliens_actions.h. */
void aliensDevAddCulturalPower(int32_t owner)
{
    if (owner < 0 || owner >= OWNER_SLOTS) return;
    float& power = owners[owner].culturalPower;
    power = floatAddSat(power, ALIENS_DEV_CULTURAL_POWER, STATEFLOAT_CULTURAL_POWER_MAX);
}

/** See aliens_actions.h. */
void aliensDevSetTreaty(int32_t race, int32_t treaty, bool active, int32_t treatyPointCost)
{
    if (!raceValid(race) || treaty < TREATY_FIRST || treaty > TREATY_LAST) return;
    COwner& o = owners[race];
    if (active) {
        // Nothing stops the balance from going below zero: 3 points and a cost of 10 leave -7. The
        // difference is taken in 64 bits and clamped. Cancelling, in the other branch, gives no
        // points back.
        o.treatyPoints = static_cast<int32_t>(
            std::clamp<int64_t>(static_cast<int64_t>(o.treatyPoints) - treatyPointCost, INT32_MIN, INT32_MAX));
        o.treaty[treaty] = 1;
    } else {
        o.treaty[treaty] = 0;
    }
    diplomacyRecomputeEmpireRelations();
}
